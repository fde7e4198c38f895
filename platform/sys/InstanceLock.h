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
// A process that may run a program but whose program cannot be read
// (another user's, or one the system keeps from being looked at): its id,
// the name the system shows for it and its owner.
struct UnseenProcess {
  int pid = 0;
  std::string name, owner;
};
// What the system shows of the games of one program file, whoever runs
// them, whatever their environment and however far they have started.
struct ProgramLookout {
  // Processes running the file (a hard link, a path through a link), or
  // started from its path whose file has since gone.
  std::vector<int> running;
  // A game of the file holds it (HoldProgramFile): seen whatever the
  // look over the processes cannot see (another user's game, another PID
  // namespace, a /proc that hides processes or none at all).
  bool held = false;
  // Processes named as the program whose program could not be read.
  std::vector<UnseenProcess> unseen;
  // Why the processes could not be looked at at all ("" when they could).
  std::string blind;
};
ProgramLookout LookForProgram(const std::string& program);
// For a game at start: holds a shared lock on the running program file for
// as long as it runs, so that an uninstaller of any user sees it. False
// when it cannot, `why` then saying why.
bool HoldProgramFile(std::string& why);

// The uninstaller's mark that the install in a folder is being removed: a
// lock file in that folder, held from before its last look for a running
// game until the install's files are gone. A game started from the folder
// meanwhile refuses to start rather than run on without its files.
inline constexpr const char* kRemovalLockName = "unLurnRemoving.lock";
// Takes the mark in `folder` (never through a link, nor a FIFO or a folder
// at its name), readable by every user whatever the umask: the descriptor,
// or -1 with `why` naming the place and the reason.
int TakeRemovalLock(const std::string& folder, std::string& why);
// Removes the mark's file and lets go of it.
void DropRemovalLock(const std::string& folder, int fd);
// Whether a plain mark file lies in `folder` that no uninstaller holds: a
// removal that was interrupted.
bool RemovalMarkLeft(const std::string& folder);
// For a game at start: whether the install in `folder` (its program's) is
// being removed, or its program file is already gone; `why` then names it.
// CannotTell when a mark is there that cannot be looked at (one this user
// may not read): a removal may be under way.
enum class RemovalLook { None, UnderWay, CannotTell };
RemovalLook LookForRemoval(const std::string& folder, std::string& why);

// Asks the holder to restore and raise its window.
bool RequestRaise(int pid);
// True once after another instance asked this one to come forward.
bool TakeRaiseRequest();
}  // namespace tavo::sys
