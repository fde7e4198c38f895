#include "unlurn/Unlurn.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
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

std::string TempBase() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp == '/' ? tmp : "/tmp";
}

void ShowApiError(UnlurnUi& ui, const char* name) { ui.Box(name, Big5(texts::kApiErrorCaption), MB_OK); }

// The private folder of the second stage's copy is noted in this user's
// own lock file (the run holds it) from before the folder is made until the
// copy is handed over or gone, so that the next run clears what a run
// killed meanwhile left behind.
void NoteTempFolder(const std::string& folder) {
  if (lockFd < 0) return;
  if (::ftruncate(lockFd, 0) == 0 && !folder.empty() &&
      ::pwrite(lockFd, folder.data(), folder.size(), 0) != static_cast<ssize_t>(folder.size())) {
    // Unnoted, a killed run's copy stays where it is; nothing else depends on it.
  }
}

constexpr const char* kTempPrefix = "unlurn-";

void RemoveTempFolder(const std::string& folder) {
  if (folder.empty()) return;
  ::unlink((folder + "/" + kRemoverCopyName).c_str());
  ::rmdir(folder.c_str());
  NoteTempFolder("");
}

// What a killed run left: only a folder of this user's of the name this
// program gives, in the temporary folder, and only the copy in it.
void ClearLeftTempFolder() {
  if (lockFd < 0) return;
  char noted[PATH_MAX] = {};
  const ssize_t n = ::pread(lockFd, noted, sizeof noted - 1, 0);
  if (n <= 0) return;
  const std::string folder(noted, static_cast<std::size_t>(n));
  const std::string base = TempBase() + "/";
  struct stat st{};
  if (folder.rfind(base + kTempPrefix, 0) == 0 && folder.find('/', base.size()) == std::string::npos &&
      ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
      ::unlinkat(dir, kRemoverCopyName, 0);
      ::close(dir);
      ::rmdir(folder.c_str());
    }
  }
  NoteTempFolder("");
}

// A fresh private folder for the copy, noted before it is made.
std::string MakeTempFolder() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return "";
    std::string folder = TempBase() + "/" + kTempPrefix;
    for (unsigned char r : random) folder += kLetters[r % (sizeof kLetters - 1)];
    NoteTempFolder(folder);
    if (::mkdir(folder.c_str(), 0700) == 0) return folder;
    if (errno != EEXIST) break;
  }
  NoteTempFolder("");
  return "";
}

// The second stage into a fresh private folder; the copy's path, or empty
// (`missing` then telling whether the install has none at all).
std::string CopyRemover(const std::string& root, std::string& folder, bool& missing) {
  missing = !SafeFolder(root).Exists({kRemoverName});
  folder = MakeTempFolder();
  if (folder.empty()) return "";
  const SafeFolder install(root);
  const int in = install.OpenFile({kRemoverName});
  if (in < 0) return "";
  const std::string copy = folder + "/" + kRemoverCopyName;
  const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
  bool ok = out >= 0;
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) break;
    ok = n > 0 && ::write(out, buffer, static_cast<std::size_t>(n)) == n;
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0) ok = false;
  if (!ok) {
    ::unlink(copy.c_str());
    return "";
  }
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

bool StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int r = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return r == 0;
}

namespace {
// One line for each process holding a lock, as the system shows it; a
// holder it will not name (another PID namespace) is said once.
std::string HolderLines(const std::vector<tavo::sys::LockHolder>& holders) {
  std::string lines;
  bool unnamed = false;
  for (const tavo::sys::LockHolder& h : holders) {
    if (h.pid <= 0)
      unnamed = true;
    else if (h.game)
      lines += Format(texts::kHolderGame, h.pid, h.owner.c_str());
    else
      lines += Format(texts::kHolderProcess, h.pid, h.name.c_str(), h.owner.c_str());
  }
  if (unnamed || lines.empty()) lines += Big5(texts::kHolderUnnamed);
  return lines;
}

// Whether a game may be running, told in a box that names what was seen:
// the game's window in this home, a game of this session with a home of
// its own (TAVO_HOME) by its session marker, or any process of any user
// holding the install folder (every game of the install holds it while it
// runs, whatever its environment and however far it has started). With
// `hold` the folder's lock is taken and kept there; without, it is only
// tried. A lock held by something that is not the install's game is named
// as such, and nothing goes; so does a folder that cannot be locked.
bool GameMayRun(const std::string& root, UnlurnUi& ui, int* hold = nullptr) {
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
  if (root.empty()) return false;
  bool held = false;
  std::string why;
  const int fd = tavo::sys::TakeInstallFolder(root, held, why);
  if (fd >= 0) {
    if (hold)
      *hold = fd;
    else
      ::close(fd);
    return false;
  }
  if (!held) {
    ui.Box(Format(texts::kInstallUnlockable, why.c_str()), Big5(texts::kCaption), MB_OK | MB_ICONERROR);
    return true;
  }
  const auto holders = tavo::sys::LockHolders(root, game);
  const bool aGame = std::any_of(holders.begin(), holders.end(), [](const auto& h) { return h.game; });
  const std::string lead = aGame ? Big5(texts::kGameRunning) + "\n\n" : Format(texts::kInstallHeld, root.c_str());
  ui.Box(lead + HolderLines(holders), Big5(texts::kCaption), MB_OK | MB_ICONERROR | kTaskModal);
  return true;
}

// A hook for the tests alone: with UNLURN_HOLD_BEFORE_REMOVAL naming a FIFO
// of this user's that a test holds open for reading, the run writes one
// byte into it after its last look, before the install's files go, and
// waits until that reader closes it. With no reader there it does not wait
// at all, so a FIFO nobody reads cannot keep a run waiting; the wait lasts
// as long as the reader it waits for, and no longer.
void HoldBeforeRemoval() {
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

// Whether the list names anything inside the install root: another
// install's list, an empty one, or one whose root its lines cannot hold (a
// newline in it), names nothing of this install, and this run removes
// nothing on its word, not even its own second stage.
bool ListIsThisInstalls(const UninstallInfo& info, const std::string& root) {
  std::vector<std::string> parts;
  return std::any_of(info.files.begin(), info.files.end(),
                     [&](const std::string& file) { return PathBelow(root, file, parts) && !parts.empty(); });
}
}  // namespace

int RunUnlurn(const UnlurnRun& run, UnlurnUi& ui) {
  const std::string caption = Big5(texts::kCaption);
  char real[PATH_MAX];
  const std::string root = run.ownPath.empty() ? std::string()
                           : FolderOf(::realpath(run.ownPath.c_str(), real) ? std::string(real) : run.ownPath);
  if (GameMayRun(root, ui)) return 0;
  if (run.ownPath.empty()) {
    ShowApiError(ui, "GetModuleFileName");
    return 0;
  }
  if (int err = 0; !AcquireUnlurnLock(&err)) {
    // Another uninstaller runs: it speaks, this one ends silently. Anything
    // else at the lock's name (a folder, a link, a FIFO) cannot keep a second
    // run out, so nothing is removed; and it is not ours to remove or
    // replace (a link may name a player's file). It is named, as a failed
    // system call is, so that the player can clear it.
    if (err != 0) {
      const std::string why = err == ELOOP ? "a symbolic link" : err == EINVAL ? "not a plain file" : std::strerror(err);
      ShowApiError(ui, ("CreateMutex: " + UnlurnLockPath() + ": " + why).c_str());
    }
    return 0;
  }
  struct Unlock {
    ~Unlock() { ReleaseUnlurnLock(); }
  } unlock;
  ClearLeftTempFolder();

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
  // The install folder, locked alone from here to the end: a game started
  // from the install meanwhile cannot take its share and refuses to start,
  // so this look is the last one needed. A game started while the question
  // stood is found here.
  int hold = -1;
  if (GameMayRun(root, ui, &hold)) {
    FreeUninstallInfo(info);
    ui.EndProgress();
    return 0;
  }
  struct LetGo {
    int& fd;
    ~LetGo() { ::close(fd); }
  } letGo{hold};
  std::string tempFolder;
  bool noRemover = false;
  const std::string copy = CopyRemover(root, tempFolder, noRemover);
  const std::string remover = root + "/" + kRemoverName;
  if (copy.empty()) {
    RemoveTempFolder(tempFolder);
    FreeUninstallInfo(info);
    std::string text = Big5(texts::kCopyFailed);
    if (noRemover) text += "\n" + Format(texts::kFileNotFound, remover.c_str());
    ui.Box(text, caption, MB_OK | MB_ICONERROR);
    ui.EndProgress();
    return 0;
  }
  HoldBeforeRemoval();
  // The list, the uninstaller and the second stage go last of the files,
  // in that order: a run ended before then leaves all three, so that the
  // next run does the whole removal again, second stage and all; one ended
  // after the list went leaves at least the uninstaller.
  places.lastFiles = {infoPath, run.ownPath, remover};
  for (std::string& last : places.lastFiles)
    if (char real[PATH_MAX]; ::realpath(last.c_str(), real)) last = real;
  // The second stage goes whether the list names it or not.
  UninstallAll(info, places, ui, [&] { SafeFolder(root).RemoveFile({kRemoverName}); });
  const int depth = info.dirDepth;
  FreeUninstallInfo(info);
  // The copy removes itself and its folder when it is done, so nothing waits
  // for a restart. It works from that temporary folder: what matters is a
  // working folder outside the game's, which is being removed, and here a
  // process's working folder can itself be removed under it.
  const std::vector<std::string> args{copy, std::to_string(depth), run.ownPath};
  const bool started = run.start ? run.start(copy, args, tempFolder) : StartProgram(copy, args, tempFolder);
  if (!started) {
    RemoveTempFolder(tempFolder);
    // The box names the system call that failed, and on this system the
    // program is started by posix_spawn.
    ShowApiError(ui, "posix_spawn");
  }
  // Handed over: the copy is the second stage's to remove.
  NoteTempFolder("");
  ui.EndProgress();
  return 0;
}

}  // namespace unlurn
