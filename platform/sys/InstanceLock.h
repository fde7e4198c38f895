#pragma once
// One running game per home: the first top-level window of an application
// class takes a lock file named after the class in the configuration folder,
// and a lock of that home in the session's folder, which it holds also when
// something else stands at its own lock's place; another process that holds
// no such window sees either lock and treats the holder as the running
// instance (FindWindow), and can ask it to come forward.
#include <sys/stat.h>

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
// The install's own witness, which the kernel keeps: a lock on the install's
// list of what it placed (`unlurn.inf`, in the install root, readable by
// all). Every game holds a shared record lock on the list of each install
// it runs from (the one holding its program, and the one holding its data
// folder, found by looking upwards from each) for as long as it runs; the
// uninstaller takes a write lock on a byte of its own, far past any list's
// end, before it removes anything and keeps it until it ends. A write lock
// needs the list open for writing: only who could remove the install may
// hold a game off, and a game tells the uninstaller's byte from anything
// else that holds it off. A list is the install's only when it belongs to
// the owner of its folder (or the superuser) and the folder is not open to
// every user's writing: a list placed in a folder of everyone's is nobody's
// witness.
inline constexpr const char* kInstallWitnessName = "unlurn.inf";
// The install's pin: an empty file beside the list, made once by the first
// install and never replaced by a later one, which writes a new list and
// renames it over the old. Games hold it as they hold the list, and the
// uninstaller locks both: a list replaced by a reinstall or an editor while
// a game runs leaves the game holding the pin the uninstaller locks. An
// install made before the pin existed has none, and its list alone counts.
inline constexpr const char* kInstallPinName = "unlurn.lock";
// Whether a file counts as its install's witness in the folder it lies in:
// a plain file of the folder's owner or of the superuser, in a folder not
// open to every user's writing. Games hold only such files, so the
// uninstaller refuses to go by any other: it could not see the games.
bool CountsAsWitness(const struct stat& folder, const struct stat& file);
// The uninstaller's byte of the list: what a game looks at to know that a
// lock holding it off is a removal's.
inline constexpr long long kRemovalLockByte = 0x756E6C75726E;  // "unlurn"
// A process holding a lock as the system shows it: its id (0 where the
// system will not say: another PID namespace, no /proc, a process this user
// may not look at), its name and owner, and whether it runs `game`.
// `write` tells a write lock from a read lock (the kind a game holds), and
// `kind` how the system keeps it: "POSIX" (a process's record lock),
// "OFDLCK" (a lock of an open file, wherever its descriptors went) or
// "FLOCK"; for a holder the system does not name, they say what is held.
struct LockHolder {
  int pid = 0;
  std::string name, owner;
  bool game = false;
  bool write = false;
  std::string kind;
};
enum class InstallHold {
  Held,          // every list found is held (or there is none: no install)
  BeingRemoved,  // an uninstaller holds a list, or the list has been removed
  HeldByOther,   // something else holds a list for writing (named)
  NoLocks,       // its file system keeps no locks: nor can an uninstaller take one
  Unheld,        // a list of the install cannot be opened: removable unseen
};
// For a game at start: the lists of the installs holding `folder` and each
// folder above it, held shared for as long as the process runs. `why` names
// the list and the reason when not Held; `holders` the holders when
// HeldByOther.
InstallHold HoldInstallOf(const std::string& folder, std::string& why, std::vector<LockHolder>* holders = nullptr);
// For the uninstaller: the witness `name` (the list or the pin) in the
// install folder open as `rootFd` (never through a link), opened for
// writing and its removal byte locked,
// as long as the descriptor stays open; -1 when another process holds the
// list (`held` true) or it cannot be taken (`why` naming the list and the
// reason).
int TakeInstallWitness(int rootFd, const std::string& root, const char* name, bool& held, std::string& why);
// Whether an uninstaller holds the removal byte of the list open as `fd`.
bool RemovalLocked(int fd);
// Whether any process holds a lock on the list open as `fd` that keeps the
// removal byte from being locked, and who: every process holding such a
// lock now, found by what each holds (never by an id a lock was taken by,
// which may since have ended and been given to another process).
// `program` names the program in the install folder whose processes are
// marked as `game`.
std::vector<LockHolder> WitnessHolders(int fd, int rootFd, const char* program);
// The processes holding a lock on the file at `path` now, as above.
std::vector<LockHolder> LockHolders(const std::string& path, const std::string& game);
// The holders of the locks a game of the class holds in this home and this
// session (its home's lock, the session's lock of the home, its marker).
std::vector<LockHolder> InstanceHolders(const std::string& className, const std::string& game);

// Asks the holder to restore and raise its window.
bool RequestRaise(int pid);
// True once after another instance asked this one to come forward.
bool TakeRaiseRequest();
}  // namespace tavo::sys
