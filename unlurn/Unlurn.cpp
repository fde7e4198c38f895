#include "unlurn/Unlurn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The second stage into a fresh private folder; the copy's path, or empty
// (`missing` then telling whether the install has none at all).
std::string CopyRemover(const std::string& root, std::string& folder, bool& missing) {
  missing = !SafeFolder(root).Exists({kRemoverName});
  folder = TempBase() + "/unlurn-XXXXXX";
  std::vector<char> name(folder.begin(), folder.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    folder.clear();
    return "";
  }
  folder = name.data();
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

void RemoveTempFolder(const std::string& folder) {
  if (folder.empty()) return;
  ::unlink((folder + "/" + kRemoverCopyName).c_str());
  ::rmdir(folder.c_str());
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
// Whether a game may be running, told in a box: the game's window in this
// home; a game of this session with a home of its own (TAVO_HOME), seen by
// its session marker; or any process of any user running the install's
// game, or holding its program file, whatever its environment and however
// far it has started (a game at its first start-up box holds no marker
// yet). Where the processes cannot be looked at, or one that may be the
// game cannot be read, it cannot tell: that is named, and nothing goes.
bool GameMayRun(const std::string& root, UnlurnUi& ui) {
  std::string unseen;
  const tavo::sys::SessionLookout lookout = tavo::sys::LookForInstanceInSession(kGameWindowClass, unseen);
  tavo::sys::ProgramLookout look;
  if (!root.empty()) look = tavo::sys::LookForProgram(root + "/" + kGameProgramName);
  if (::FindWindow(kGameWindowClass, nullptr) || lookout == tavo::sys::SessionLookout::Runs || look.held ||
      !look.running.empty()) {
    ui.Box(Big5(texts::kGameRunning), Big5(texts::kCaption), MB_OK | MB_ICONERROR | kTaskModal);
    return true;
  }
  // Something else where the game's marker should be: a game may run that
  // this run cannot see, so nothing is removed, as when the uninstaller's
  // own lock cannot be used; the box names the place, so it can be cleared.
  if (lookout == tavo::sys::SessionLookout::CannotTell) {
    ShowApiError(ui, ("FindWindow: " + unseen).c_str());
    return true;
  }
  if (!look.blind.empty() || !look.unseen.empty()) {
    std::string text = Big5(texts::kCannotTell);
    if (!look.blind.empty()) text += Format(texts::kProgramsUnseen, look.blind.c_str());
    for (const tavo::sys::UnseenProcess& p : look.unseen)
      text += Format(texts::kProcessUnseen, p.pid, p.name.c_str(), p.owner.c_str());
    ui.Box(text, Big5(texts::kCaption), MB_OK | MB_ICONERROR);
    return true;
  }
  return false;
}

// A hook for the tests alone: with UNLURN_HOLD_BEFORE_REMOVAL naming a
// FIFO, the run waits here, after its last look and before the install's
// files go, until the FIFO's writer closes it. A test starts a game from
// the install meanwhile, or ends the run, without any timing of its own.
void HoldBeforeRemoval() {
  const char* fifo = std::getenv("UNLURN_HOLD_BEFORE_REMOVAL");
  struct stat st{};
  if (!fifo || *fifo != '/' || ::lstat(fifo, &st) != 0 || !S_ISFIFO(st.st_mode)) return;
  const int fd = ::open(fifo, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  for (char buffer[64]; ::read(fd, buffer, sizeof buffer) > 0;) {
  }
  ::close(fd);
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
  const std::string title = info.title ? *info.title : Big5(texts::kUntitled);
  if (ui.Box(Format(texts::kConfirm, title.c_str()), caption, MB_YESNO | MB_ICONWARNING) == IDNO) {
    FreeUninstallInfo(info);
    return 0;
  }

  ui.BeginProgress();
  // The mark of a run that ended before the install's files were gone (it
  // was killed, or the machine stopped).
  const bool interrupted = tavo::sys::RemovalMarkLeft(root);
  // From here a game started from the install refuses to start, so the look
  // right before removing is the last one needed. Nothing is removed
  // without the mark: a game could start unwarned.
  std::string unmarked;
  int removal = tavo::sys::TakeRemovalLock(root, unmarked);
  if (removal < 0) {
    FreeUninstallInfo(info);
    ShowApiError(ui, ("CreateMutex: " + unmarked).c_str());
    ui.EndProgress();
    return 0;
  }
  const auto dropMark = [&] {
    tavo::sys::DropRemovalLock(root, removal);
    removal = -1;
  };
  std::string tempFolder;
  bool noRemover = false;
  const std::string copy = CopyRemover(root, tempFolder, noRemover);
  const std::string remover = root + "/" + kRemoverName;
  if (copy.empty()) RemoveTempFolder(tempFolder);
  // The second stage goes before the install's other files, so a run ended
  // after that finds none to copy. Where its mark shows such a run, this
  // one finishes the removal without a second stage rather than refuse for
  // ever; a fresh install without one still removes nothing.
  const bool finishing = copy.empty() && noRemover && interrupted;
  if (copy.empty() && !finishing) {
    dropMark();
    FreeUninstallInfo(info);
    std::string text = Big5(texts::kCopyFailed);
    if (noRemover) text += "\n" + Format(texts::kFileNotFound, remover.c_str());
    ui.Box(text, caption, MB_OK | MB_ICONERROR);
    ui.EndProgress();
    return 0;
  }
  // A game started while the question stood, or since.
  if (GameMayRun(root, ui)) {
    RemoveTempFolder(tempFolder);
    dropMark();
    FreeUninstallInfo(info);
    ui.EndProgress();
    return 0;
  }
  if (finishing) ui.Box(Format(texts::kFinishingRemoval, remover.c_str()), caption, MB_OK | MB_ICONINFORMATION);
  SafeFolder(root).RemoveFile({kRemoverName});
  HoldBeforeRemoval();
  // The uninstaller and its list go last of the files, so that a run ended
  // while files go can be run again.
  places.lastFiles = {run.ownPath, infoPath};
  for (std::string& last : places.lastFiles)
    if (char real[PATH_MAX]; ::realpath(last.c_str(), real)) last = real;
  // The mark goes with the install's files, before its folders, so that
  // the emptied install root can go too.
  UninstallAll(info, places, ui, dropMark);
  dropMark();
  const int depth = info.dirDepth;
  FreeUninstallInfo(info);
  if (finishing) {
    ui.EndProgress();
    return 0;
  }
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
  ui.EndProgress();
  return 0;
}

}  // namespace unlurn
