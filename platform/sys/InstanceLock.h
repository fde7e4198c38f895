#pragma once
// One running game per user: the first top-level window of an application
// class takes a lock file named after the class in the configuration folder;
// another process that holds no such window sees the lock and treats the
// holder as the running instance (FindWindow), and can ask it to come forward.
#include <string>

namespace tavo::sys {
bool AcquireInstanceLock(const std::string& className);
void ReleaseInstanceLock(const std::string& className);
// The process id of another process holding the lock, 0 when none does.
int ProbeInstanceLock(const std::string& className);
// Whether an instance of the class runs in this login session, whatever
// folder holds its instance lock (a game started with its own TAVO_HOME):
// each instance also holds a shared lock on a marker in the session's
// runtime folder. CannotTell when something else stands where the marker or
// its folder should be (a link, a FIFO, a folder, another user's folder):
// a game may then run unseen, and `why` names the place and the reason.
enum class SessionLookout { NoneRuns, Runs, CannotTell };
SessionLookout LookForInstanceInSession(const std::string& className, std::string& why);
// Asks the holder to restore and raise its window.
bool RequestRaise(int pid);
// True once after another instance asked this one to come forward.
bool TakeRaiseRequest();
}  // namespace tavo::sys
