#include "unlurn/Unlurn.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/sys/Files.h"
#include "platform/sys/InstanceLock.h"
#include "platform/win/Window.h"
#include "unlurn/SafeRemove.h"
#include "unlurn/Uninstall.h"
#include "unlurn/UninstallInfo.h"

extern char** environ;

// Older C libraries do not name the kernel's flag for a memory file that
// may be run as a program.
#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U
#endif

namespace unlurn {

namespace {
// Its lock file is named as the game's are, so a file the player names never takes it.
const std::string kLockName = std::string("unLurnMutex") + tavo::sys::kLockFileSuffix;
constexpr UINT kTaskModal = 0x2000;
int lockFd = -1;

std::string RuntimeFolder() {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (run && *run == '/') return run;
  // Without a runtime folder the settings folder is private to the user too.
  std::string config = tavo::sys::ConfigFolder();
  tavo::sys::CreateFolders(config);
  return config;
}

void ShowApiError(UnlurnUi& ui, const char* name) { ui.Box(name, Big5(texts::kApiErrorCaption), MB_OK); }

// Closes its descriptor when it goes.
struct OwnedFd {
  int fd = -1;
  OwnedFd() = default;
  explicit OwnedFd(int f) : fd(f) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  ~OwnedFd() {
    if (fd >= 0) ::close(fd);
  }
};

// The second stage copied into a file of no name in memory: nothing is made
// in any folder, so nobody can put anything in its place, and nothing is
// left behind by a run that is killed. -1 when it cannot be copied
// (`missing` then telling whether the install has none at all, `why` what
// refused the file in memory).
int CopyRemover(int rootFd, bool& missing, std::string* why = nullptr) {
  missing = false;
  OwnedFd in(::openat(rootFd, kRemoverName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (in.fd < 0) {
    missing = errno == ENOENT;
    return -1;
  }
  struct stat st{};
  if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  // Asked for as a file to be run: where the system makes memory files
  // unrunnable by default (vm.memfd_noexec), one asked for plainly could
  // be written but never started. A kernel that does not know the flag
  // refuses it, and runs any memory file.
  OwnedFd out(::memfd_create(kRemoverCopyName, MFD_CLOEXEC | MFD_EXEC));
  if (out.fd < 0 && errno == EINVAL) out.fd = ::memfd_create(kRemoverCopyName, MFD_CLOEXEC);
  if (out.fd < 0) {
    if (why) *why = std::string("memfd_create: ") + std::strerror(errno);
    return -1;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 || ::write(out.fd, buffer, static_cast<std::size_t>(n)) != n) return -1;
  }
  const int copy = out.fd;
  out.fd = -1;
  return copy;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

std::string UnlurnLockPath() { return RuntimeFolder() + "/" + kLockName; }

bool AcquireUnlurnLock(int* error) {
  if (error) *error = 0;
  if (lockFd >= 0) return true;
  const std::string path = UnlurnLockPath();
  // Non-blocking: a FIFO of that name is refused at once, not waited on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    // ELOOP is a link: it is never followed.
    if (error) *error = errno;
    return false;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = EINVAL;
    ::close(fd);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    // Held by another run: the one case that is not a fault.
    if (error && err != EWOULDBLOCK) *error = err;
    return false;
  }
  lockFd = fd;
  return true;
}

void ReleaseUnlurnLock() {
  if (lockFd < 0) return;
  ::flock(lockFd, LOCK_UN);
  ::close(lockFd);
  lockFd = -1;
}

bool StartProgram(int program, int wait, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The child says on this pipe why it could not run the program; closed
  // unsaid when it could (the pipe ends with the child's own program).
  int told[2];
  if (::pipe2(told, O_CLOEXEC) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    int err = 0;
    if (::chdir("/") != 0 || ::dup2(wait, 0) < 0) err = errno;
    if (err == 0) {
      ::syscall(SYS_execveat, program, "", argv.data(), environ, AT_EMPTY_PATH);
      err = errno;
    }
    if (::write(told[1], &err, sizeof err) < 0) {
    }
    ::_exit(127);
  }
  const int forkErr = errno;
  ::close(told[1]);
  int err = 0;
  ssize_t n = 0;
  while (pid > 0 && (n = ::read(told[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(told[0]);
  if (pid < 0) {
    errno = forkErr;
    return false;
  }
  if (n > 0) {
    ::waitpid(pid, nullptr, 0);
    errno = err;
    return false;
  }
  return true;
}

namespace {
// What an unnamed holder holds, in the player's words.
const char* LockKindText(const tavo::sys::LockHolder& h) {
  if (h.kind == "POSIX") return h.write ? texts::kLockRecordWrite : texts::kLockRecordRead;
  if (h.kind == "OFDLCK") return h.write ? texts::kLockOpenFileWrite : texts::kLockOpenFileRead;
  return texts::kLockWholeFile;
}

// One line for each process holding a lock, as the system shows it. A
// holder it will not name (another PID namespace, another user's open
// file, a descriptor in flight on a socket) is said by what it holds on
// `file`, once for each kind of lock; without a file, once.
std::string HolderLines(const std::vector<tavo::sys::LockHolder>& holders, const std::string& file = "") {
  std::string lines, unnamedLines;
  bool unnamed = false;
  for (const tavo::sys::LockHolder& h : holders) {
    if (h.pid > 0 && h.game)
      lines += Format(texts::kHolderGame, h.pid, h.owner.c_str());
    else if (h.pid > 0)
      lines += Format(texts::kHolderProcess, h.pid, h.name.c_str(), h.owner.c_str());
    else if (!file.empty() && !h.kind.empty())
      unnamedLines += Format(texts::kHolderUnnamedLock, file.c_str(), Big5(LockKindText(h)).c_str());
    else
      unnamed = true;
  }
  lines += unnamedLines;
  if (unnamed || lines.empty()) lines += Big5(texts::kHolderUnnamed);
  return lines;
}

std::string UserName(uid_t uid) {
  if (const passwd* pw = ::getpwuid(uid); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(uid);
}

// Whether a game may be running in this session, told in a box that names
// what was seen: the game's window in this home, or a game of this session
// with a home of its own (TAVO_HOME) by its session marker.
bool SessionGameRuns(const std::string& root, UnlurnUi& ui) {
  const std::string game = root.empty() ? std::string() : root + "/" + kGameProgramName;
  std::string unseen;
  const tavo::sys::SessionLookout lookout = tavo::sys::LookForInstanceInSession(kGameWindowClass, unseen);
  if (::FindWindow(kGameWindowClass, nullptr) || lookout == tavo::sys::SessionLookout::Runs) {
    const auto holders = tavo::sys::InstanceHolders(kGameWindowClass, game);
    ui.Box(Big5(texts::kGameRunning) + (holders.empty() ? "" : "\n\n" + HolderLines(holders)), Big5(texts::kCaption),
           MB_OK | MB_ICONERROR | kTaskModal);
    return true;
  }
  // Something else where the game's marker should be: a game may run that
  // this run cannot see, so nothing is removed, as when the uninstaller's
  // own lock cannot be used; the box names the place, so it can be cleared.
  if (lookout == tavo::sys::SessionLookout::CannotTell) {
    ShowApiError(ui, ("FindWindow: " + unseen).c_str());
    return true;
  }
  return false;
}

enum class Use { Free, InUse, AnotherRemoval };
// Whether a game of the install may run, by one of its witnesses (the list
// or the pin): every game of the install, of any user and however started,
// holds each shared while it runs (and so does one whose data folder lies
// inside the install). With `hold` the witness's removal lock is taken and
// kept there; without, it is only tried, and a list that is not there is
// left for the hold to tell (the list named may be another file, which
// says first why it cannot be read). Whatever holds a witness for reading
// holds it as a game does, and is named after the words for a game; any
// other holder is named as such, and nothing goes; so does a witness that
// cannot be locked. Another uninstaller of this install removing it is no
// refusal: this run ends without a word, as a second run of the same user
// does; anything else holding the uninstaller's byte is named.
Use WitnessInUse(int rootFd, const std::string& root, const char* name, const std::string& ownName, UnlurnUi& ui,
                 int* hold) {
  const std::string path = root + "/" + name;
  bool held = false;
  std::string why;
  const int fd = tavo::sys::TakeInstallWitness(rootFd, root, name, held, why);
  if (fd >= 0) {
    if (hold)
      *hold = fd;
    else
      ::close(fd);
    return Use::Free;
  }
  // Another run's removal lock is looked for first, through a descriptor
  // of its own: a user who may not write the list still sees it. Its byte
  // held by anything but an uninstaller of this install (as far as the
  // system shows it) is no removal: the holder is named.
  OwnedFd list(::openat(rootFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (list.fd >= 0 && tavo::sys::RemovalLocked(list.fd)) {
    const auto holders = tavo::sys::WitnessHolders(list.fd, rootFd, ownName.c_str());
    if (std::none_of(holders.begin(), holders.end(), [](const auto& h) { return h.pid > 0 && !h.game; }))
      return Use::AnotherRemoval;
    ui.Box(Format(texts::kInstallHeld, root.c_str()) + HolderLines(holders, path), Big5(texts::kCaption),
           MB_OK | MB_ICONERROR | kTaskModal);
    return Use::InUse;
  }
  struct stat st{};
  if (!held && !hold && ::fstatat(rootFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
    return Use::Free;
  if (!held) {
    ui.Box(Format(texts::kInstallUnlockable, why.c_str()), Big5(texts::kCaption), MB_OK | MB_ICONERROR);
    return Use::InUse;
  }
  const auto holders = list.fd >= 0 ? tavo::sys::WitnessHolders(list.fd, rootFd, kGameProgramName)
                                    : std::vector<tavo::sys::LockHolder>{tavo::sys::LockHolder{}};
  // A read lock is what a game takes, wherever its program lies (a copy, a
  // program replaced since it started, another user's the system shows
  // only by its id).
  const bool aGame = std::any_of(holders.begin(), holders.end(),
                                 [](const auto& h) { return h.game || (!h.kind.empty() && !h.write); });
  const std::string lead = aGame ? Big5(texts::kGameRunning) + "\n\n" : Format(texts::kInstallHeld, root.c_str());
  ui.Box(lead + HolderLines(holders, path), Big5(texts::kCaption), MB_OK | MB_ICONERROR | kTaskModal);
  return Use::InUse;
}

// Whether a game of the install may run, by each of its witnesses: the pin
// first (an install made before it has none), then the list. With `holds`
// every removal lock is taken and its descriptor kept there; none is kept
// when any cannot be taken.
Use InstallInUse(int rootFd, const std::string& root, const std::string& ownName, UnlurnUi& ui,
                 std::vector<int>* holds = nullptr) {
  // The games' own rule: a witness they would not hold tells nothing of
  // them (the list named first, as the player knows it).
  struct stat dir{};
  if (::fstat(rootFd, &dir) == 0)
    for (const char* name : {tavo::sys::kInstallWitnessName, tavo::sys::kInstallPinName}) {
      struct stat file{};
      if (::fstatat(rootFd, name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode) ||
          tavo::sys::CountsAsWitness(dir, file))
        continue;
      ui.Box(dir.st_mode & S_IWOTH ? Format(texts::kRootWritableByAll, root.c_str(), name)
                                   : Format(texts::kWitnessNotTheOwners, (root + "/" + name).c_str(),
                                            UserName(file.st_uid).c_str(), UserName(dir.st_uid).c_str()),
             Big5(texts::kCaption), MB_OK | MB_ICONERROR);
      return Use::InUse;
    }
  for (const char* name : {tavo::sys::kInstallPinName, tavo::sys::kInstallWitnessName}) {
    struct stat st{};
    if (std::strcmp(name, tavo::sys::kInstallPinName) == 0 && ::fstatat(rootFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT)
      continue;
    int fd = -1;
    const Use use = WitnessInUse(rootFd, root, name, ownName, ui, holds ? &fd : nullptr);
    if (use != Use::Free) {
      if (holds) {
        for (int held : *holds) ::close(held);
        holds->clear();
      }
      return use;
    }
    if (holds && fd >= 0) holds->push_back(fd);
  }
  return Use::Free;
}

// The install folder, held open from before anything is read in it to the
// end of the run: every file, folder and lock of the install is reached
// from this descriptor downwards, never by the folder's name again, so a
// folder or a link put at that name meanwhile is never entered. It must
// hold this very program, so that a folder put there before it was opened
// is not taken for the install either. -1 with `why` when it cannot be.
int OpenInstallRoot(const UnlurnRun& run, const std::string& root, const std::string& ownName, std::string& why) {
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // A folder this user may only search is still held, unread.
  if (fd < 0 && errno == EACCES) fd = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = root + ": " + (errno == ELOOP || errno == ENOTDIR ? std::string("it is not a folder") : std::strerror(errno));
    return -1;
  }
  struct stat named{}, image{};
  bool same = ::fstatat(fd, ownName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
  if (same && run.imageKnown)
    same = named.st_dev == run.imageDev && named.st_ino == run.imageIno;
  else if (same)
    same = ::stat(run.ownPath.c_str(), &image) == 0 && named.st_dev == image.st_dev && named.st_ino == image.st_ino;
  if (!same) {
    ::close(fd);
    why = root + ": it does not hold this uninstaller";
    return -1;
  }
  return fd;
}

// Whether `infoPath` names the list of the install held as `rootFd`,
// however it is written: relative to the working folder, through a link
// to the root, with "." or "..". The list may be gone, so its folder is
// what is compared, as the file it resolves to, with the root held.
bool NamesTheRootsList(int rootFd, const std::string& infoPath) {
  const std::size_t slash = infoPath.rfind('/');
  const std::string name = slash == std::string::npos ? infoPath : infoPath.substr(slash + 1);
  if (name != tavo::sys::kInstallWitnessName) return false;
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : infoPath.substr(0, slash);
  const OwnedFd named(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat there{}, held{};
  return named.fd >= 0 && ::fstat(named.fd, &there) == 0 && ::fstat(rootFd, &held) == 0 &&
         there.st_dev == held.st_dev && there.st_ino == held.st_ino;
}

// A run ended after the list went leaves only the uninstaller, and the
// second stage if it had not gone yet: the root holds nothing else, and
// the list named is its own. Such a run is finished without a list.
bool LeftByAnEndedRun(int rootFd, const std::string& infoPath, const std::string& ownName) {
  struct stat st{};
  if (!NamesTheRootsList(rootFd, infoPath) ||
      ::fstatat(rootFd, tavo::sys::kInstallWitnessName, &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
    return false;
  const int listing = ::openat(rootFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (!dir) {
    if (listing >= 0) ::close(listing);
    return false;
  }
  bool onlyLast = true;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != ".." && name != ownName && name != kRemoverName) onlyLast = false;
  }
  ::closedir(dir);
  return onlyLast;
}

// The tests' look-out, and nothing for a player's run: with
// UNLURN_HOLD_BEFORE_REMOVAL naming a FIFO of this user's that a test holds
// open for reading, the run writes one byte into it after its last look,
// before anything goes (or, with UNLURN_HOLD_AFTER_REMOVALS=N, once it has
// removed N entries), and waits until that reader closes it. With no
// reader there it does not wait at all, so a FIFO nobody reads cannot keep
// a run waiting; the wait lasts as long as the reader it waits for.
void HoldForTheTests() {
  const char* fifo = std::getenv("UNLURN_HOLD_BEFORE_REMOVAL");
  struct stat named{}, opened{};
  if (!fifo || *fifo != '/' || ::lstat(fifo, &named) != 0 || !S_ISFIFO(named.st_mode) || named.st_uid != ::geteuid())
    return;
  // Opening for writing without a reader fails at once (ENXIO).
  const int fd = ::open(fifo, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
      ::write(fd, "h", 1) == 1) {
    // POLLERR comes when no reader is left.
    pollfd p{fd, 0, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
  }
  ::close(fd);
}

long removalsBeforeHold = 0;
void CountRemoval() {
  if (--removalsBeforeHold == 0) HoldForTheTests();
}

void HoldBeforeRemoval() {
  const char* after = std::getenv("UNLURN_HOLD_AFTER_REMOVALS");
  removalsBeforeHold = after ? std::atol(after) : 0;
  if (removalsBeforeHold > 0)
    SetRemovalWatch(&CountRemoval);
  else
    HoldForTheTests();
}

// Whether the list names anything inside the install root: another
// install's list, an empty one, or one whose root its lines cannot hold (a
// newline in it), names nothing of this install, and this run removes
// nothing on its word, not even its own second stage.
bool ListIsThisInstalls(const UninstallInfo& info, const std::string& root) {
  std::vector<std::string> parts;
  return std::any_of(info.files.begin(), info.files.end(),
                     [&](const std::string& file) { return PathBelow(root, file, parts) && !parts.empty(); });
}

// The second stage, started before anything goes and waiting until the
// removal is done: a copy the system will not run is found while the
// install still stands, not after it is gone. It waits on its standard
// input, and goes on only for the byte sent once the removal is done; a
// run that ends before then (refused, killed) closes its end unsaid, and
// the second stage ends doing nothing. -1 when it could not be started, a
// box then naming why, and nothing has been removed.
int StartSecondStage(const UnlurnRun& run, int copy, int depth, UnlurnUi& ui) {
  const std::vector<std::string> args{kRemoverCopyName, std::to_string(depth), run.ownPath};
  // A socket, not a pipe: the byte sent to a second stage that has ended
  // meanwhile raises no signal that would end this run.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    ShowApiError(ui, (std::string("socketpair: ") + std::strerror(errno)).c_str());
    return -1;
  }
  const OwnedFd waitEnd(ends[0]);
  const bool started = run.start ? run.start(copy, waitEnd.fd, args) : StartProgram(copy, waitEnd.fd, args);
  if (!started) {
    // The box names the system call that failed (on this system the
    // program is started by its descriptor), and why.
    const int err = errno;
    ::close(ends[1]);
    ShowApiError(ui, ("execveat: " + std::string(kRemoverName) + ": " + std::strerror(err)).c_str());
    return -1;
  }
  return ends[1];
}

// Lets the second stage go on, the removal done.
void ReleaseSecondStage(int go) {
  if (go < 0) return;
  if (::send(go, "g", 1, MSG_NOSIGNAL) < 0) {
    // It ended meanwhile: there is nothing left for it to do here.
  }
  ::close(go);
}

// Finishes the removal an ended run left: the second stage, the
// uninstaller and the root, after the question.
void FinishEndedRun(const UnlurnRun& run, int rootFd, const std::string& root, const std::string& ownName,
                    UnlurnUi& ui) {
  if (ui.Box(Format(texts::kConfirm, Big5(texts::kUntitled).c_str()), Big5(texts::kCaption),
             MB_YESNO | MB_ICONWARNING) == IDNO)
    return;
  ui.BeginProgress();
  bool missing = false;
  OwnedFd copy(CopyRemover(rootFd, missing));
  // Its second stage may be gone already: there is none to start then.
  const int go = copy.fd >= 0 ? StartSecondStage(run, copy.fd, 0, ui) : -1;
  if (copy.fd >= 0 && go < 0) {
    ui.EndProgress();
    return;
  }
  HoldBeforeRemoval();
  const SafeFolder folder(root, rootFd);
  folder.RemoveFile({kRemoverName});
  folder.RemoveFile({ownName});
  if (folder.RemoveFolder({}) == SafeFolder::Outcome::Refused)
    ui.Box(Format(texts::kOutsideInstall, root.c_str()), Big5(texts::kCaption), MB_OK | MB_ICONERROR);
  ReleaseSecondStage(go);
  ui.EndProgress();
}
}  // namespace

int RunUnlurn(const UnlurnRun& run, UnlurnUi& ui) {
  const std::string caption = Big5(texts::kCaption);
  char real[PATH_MAX];
  const std::string ownReal =
      run.ownPath.empty() ? std::string() : (::realpath(run.ownPath.c_str(), real) ? std::string(real) : run.ownPath);
  const std::string root = ownReal.empty() ? std::string() : FolderOf(ownReal);
  const std::string ownName = ownReal.substr(ownReal.rfind('/') + 1);
  if (SessionGameRuns(root, ui)) return 0;
  if (run.ownPath.empty()) {
    ShowApiError(ui, "GetModuleFileName");
    return 0;
  }
  UninstallPlaces places = UserPlaces(root);
  if (places.fontsFolder.empty()) {
    // No home: nowhere to look for the user's fonts and menu entries.
    ui.Box(Big5(texts::kNoWindowsFolder), caption, MB_OK);
    return 0;
  }
  if (!IsUsableInstallRoot(root)) {
    ui.Box(Format(texts::kUnsafeRoot, root.c_str()), caption, MB_OK | MB_ICONERROR);
    return 0;
  }

  std::string why;
  const OwnedFd rootFd(OpenInstallRoot(run, root, ownName, why));
  if (rootFd.fd < 0) {
    ui.Box(Format(texts::kInstallUnlockable, why.c_str()), caption, MB_OK | MB_ICONERROR);
    return 0;
  }
  // A game of the install is looked for before anything else is read in it.
  if (const Use use = InstallInUse(rootFd.fd, root, ownName, ui); use != Use::Free) return 0;
  if (int err = 0; !AcquireUnlurnLock(&err)) {
    // Another uninstaller of this user runs: it speaks, this one ends
    // silently, before its command line is looked at (a second run started
    // bare says nothing either). Anything else at the lock's name (a
    // folder, a link, a FIFO) cannot keep a second run out, so nothing is
    // removed; and it is not ours to remove or replace (a link may name a
    // player's file). It is named, as a failed system call is, so that the
    // player can clear it.
    if (err != 0) {
      const std::string reason =
          err == ELOOP ? "a symbolic link" : err == EINVAL ? "not a plain file" : std::strerror(err);
      ShowApiError(ui, ("CreateMutex: " + UnlurnLockPath() + ": " + reason).c_str());
    }
    return 0;
  }
  struct Unlock {
    ~Unlock() { ReleaseUnlurnLock(); }
  } unlock;

  // The system folder of shared libraries is the install root's lib/, which
  // can always be named: there is no lookup here that could fail.
  std::size_t skip = 0;
  const std::string& line = run.commandLine;
  while (skip < line.size() && (line[skip] == '\t' || line[skip] == ' ' || line[skip] == '*')) ++skip;
  // A line of blanks and "*" alone names no file either: it is told where the
  // uninstaller is started from, rather than that a file of no name cannot be
  // read.
  if (skip >= line.size()) {
    ui.Box(Big5(texts::kNoCommandLine), caption, MB_OK);
    return 0;
  }
  const std::string infoPath = line.substr(skip);

  if (LeftByAnEndedRun(rootFd.fd, infoPath, ownName)) {
    FinishEndedRun(run, rootFd.fd, root, ownName, ui);
    return 0;
  }

  UninstallInfo info;
  if (ReadUninstallInfo(infoPath, info, ui) != ReadResult::Read) return 0;
  if (!ListIsThisInstalls(info, root)) {
    FreeUninstallInfo(info);
    ui.Box(Format(texts::kForeignList, infoPath.c_str(), root.c_str()), caption, MB_OK | MB_ICONERROR);
    return 0;
  }
  const std::string title = info.title ? *info.title : Big5(texts::kUntitled);
  if (ui.Box(Format(texts::kConfirm, title.c_str()), caption, MB_YESNO | MB_ICONWARNING) == IDNO) {
    FreeUninstallInfo(info);
    return 0;
  }

  ui.BeginProgress();
  // The install's pin and list, locked from here to the end: a game
  // started from the install meanwhile cannot take its share and refuses to
  // start, so this look is the last one needed. A game started while the
  // question stood is found here.
  std::vector<int> held;
  if (InstallInUse(rootFd.fd, root, ownName, ui, &held) != Use::Free) {
    FreeUninstallInfo(info);
    ui.EndProgress();
    return 0;
  }
  struct Holds {
    std::vector<int>& fds;
    ~Holds() {
      for (int fd : fds) ::close(fd);
    }
  } holds{held};
  bool noRemover = false;
  std::string copyRefused;
  const OwnedFd copy(CopyRemover(rootFd.fd, noRemover, &copyRefused));
  const std::string remover = root + "/" + kRemoverName;
  if (copy.fd < 0) {
    FreeUninstallInfo(info);
    std::string text = Big5(texts::kCopyFailed);
    if (noRemover) text += "\n" + Format(texts::kFileNotFound, remover.c_str());
    if (!copyRefused.empty()) text += "\n" + copyRefused;
    ui.Box(text, caption, MB_OK | MB_ICONERROR);
    ui.EndProgress();
    return 0;
  }
  const int depth = info.dirDepth;
  const int go = StartSecondStage(run, copy.fd, depth, ui);
  if (go < 0) {
    FreeUninstallInfo(info);
    ui.EndProgress();
    return 0;
  }
  HoldBeforeRemoval();
  places.rootFd = rootFd.fd;
  // The pin, the list, the second stage and the uninstaller go last of
  // all, in that order, just before the root: a run ended before the list
  // went leaves the list (which the games then hold alone, where the pin
  // went), the second stage and the uninstaller, so that the next run does
  // the whole removal again; one ended after the list went leaves only the
  // uninstaller (and the second stage), which the next run finishes. The
  // pin goes whether the list names it or not.
  const std::string pin = root + "/" + tavo::sys::kInstallPinName;
  if (struct stat st{}; ::fstatat(rootFd.fd, tavo::sys::kInstallPinName, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                        std::find(info.files.begin(), info.files.end(), pin) == info.files.end())
    info.files.push_back(pin);
  places.lastFiles = {pin, infoPath, remover, ownReal};
  places.lastGoAfter = 1;
  for (std::string& last : places.lastFiles)
    if (char realLast[PATH_MAX]; ::realpath(last.c_str(), realLast)) last = realLast;
  // The second stage goes whether the list names it or not.
  UninstallAll(info, places, ui, [&] { SafeFolder(root, rootFd.fd).RemoveFile({kRemoverName}); });
  FreeUninstallInfo(info);
  ReleaseSecondStage(go);
  ui.EndProgress();
  return 0;
}

}  // namespace unlurn
