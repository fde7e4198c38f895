#pragma once
// One running game per home: the first top-level window of an application
// class takes a lock file named after the class in the configuration folder,
// and a lock of that home in the session's folder, which it holds also when
// something else stands at its own lock's place; another process that holds
// no such window sees either lock and treats the holder as the running
// instance (FindWindow), and can ask it to come forward.
#include <string>
#include <vector>

namespace tavo::sys {
// True when anything was taken (the home's lock, the session's marker or
// the session's lock of the home); what was not is told on standard error.
bool AcquireInstanceLock(const std::string& className);
void ReleaseInstanceLock(const std::string& className);
// The process id of another process holding the lock, 0 when none does.
int ProbeInstanceLock(const std::string& className);
// Whether an instance of the class runs in this login session, whatever
// folder holds its instance lock (a game started with its own TAVO_HOME):
// each instance also holds a shared lock on a marker in the session's
// runtime folder. NoneRuns when that folder is missing (no game of the
// session has made it). CannotTell when something else stands where the
// marker or its folder should be (a link, a FIFO, a folder, another user's
// folder), when the folder cannot be read, or when the marker cannot be
// looked at: a game may then run unseen, and `why` names the place and the
// reason.
enum class SessionLookout { NoneRuns, Runs, CannotTell };
SessionLookout LookForInstanceInSession(const std::string& className, std::string& why);
// The install's own witness, which the kernel keeps: a lock on the install
// folder itself. Every game holds a shared one on each folder it runs from
// (the one it was started from, its program's own, its data's) for as long
// as it runs; the uninstaller takes it alone before it removes anything and
// keeps it until it ends. There is nothing to make and nothing to name, so
// nothing another user may put in its place, whoever runs either program,
// in whatever namespace, and nothing is left behind by a program killed.
enum class InstallHold {
  Held,          // this game holds the folder
  BeingRemoved,  // an uninstaller holds it, or it is gone
  NoLocks,       // its file system keeps no locks: nor can an uninstaller take one
  Unheld,        // it cannot be opened: an uninstaller could remove it unseen
};
// For a game at start; `why` names the folder and the reason when not Held.
InstallHold HoldInstallFolder(const std::string& folder, std::string& why);
// For the uninstaller: the folder opened and locked alone, as long as the
// descriptor stays open; -1 when another process holds it (`held` true) or
// it cannot be taken (`why` naming the folder and the reason).
int TakeInstallFolder(const std::string& folder, bool& held, std::string& why);
// A process holding a lock as the system shows it (/proc/locks): its id (0
// where the system will not say: another PID namespace, no /proc), its name
// and owner, and whether it runs `game`.
struct LockHolder {
  int pid = 0;
  std::string name, owner;
  bool game = false;
};
std::vector<LockHolder> LockHolders(const std::string& path, const std::string& game);
// The holders of the locks a game of the class holds in this home and this
// session (its home's lock, the session's lock of the home, its marker).
std::vector<LockHolder> InstanceHolders(const std::string& className, const std::string& game);

// Asks the holder to restore and raise its window.
bool RequestRaise(int pid);
// True once after another instance asked this one to come forward.
bool TakeRaiseRequest();
}  // namespace tavo::sys
