#include "platform/sys/InstanceLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <signal.h>
#include <sys/auxv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "platform/sys/Files.h"
#include "platform/sys/SignalWake.h"

namespace tavo::sys {

namespace {
std::atomic<bool> raiseRequested{false};

void OnRaiseSignal(int) {
  raiseRequested.store(true);
  WakeFromSignal();  // a window waiting for input sees the request at once
}

std::string SafeName(const std::string& className) {
  std::string safe;
  for (char c : className) safe += ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) ? c : '_';
  return safe;
}

std::string LockPath(const std::string& className) { return ConfigFolder() + SafeName(className) + kLockFileSuffix; }

// Opens the lock file itself, never what a link in its place names: the lock
// is written (truncated, a pid put in it) and its pid is signalled, so a link
// to a player's file or a FIFO must not stand in for it. -1 when it cannot be
// opened; `refused` then says why (nothing for a name that is not there),
// and `notAFile` whether something other than a plain file stands there.
int OpenLockFile(const std::string& path, int flags, std::string& refused, bool* notAFile = nullptr) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (notAFile) *notAFile = false;
  if (fd < 0) {
    const int err = errno;
    if (notAFile) *notAFile = err == ELOOP || err == EISDIR || err == ENXIO;
    refused = err == ELOOP    ? "it is a symbolic link"
              : err == EISDIR ? "it is a folder"
              : err == ENOENT ? ""
                              : std::strerror(err);
    return -1;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    if (notAFile) *notAFile = true;
    ::close(fd);
    return -1;
  }
  return fd;
}

// The folder of this login session: the runtime folder, else a private
// folder of the user's in the temporary folder, made when it is missing and
// `make`. A game and an uninstaller of one session see the same folder.
// Empty when it cannot be used, `why` then naming the place and the reason;
// `missing` tells whether it is simply not there.
std::string SessionFolder(bool make, std::string& why, bool* missing = nullptr) {
  if (missing) *missing = false;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  const char* tmp = std::getenv("TMPDIR");
  const bool runtime = run && *run == '/';
  std::string folder = runtime ? std::string(run)
                               : std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/lurn-" + std::to_string(::getuid());
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The runtime folder is the system's to make; the private one is ours.
  if (!runtime && make) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = folder + ": " + std::strerror(errno);
      return "";
    }
  }
  // The runtime folder is the system's and may be reached through a link;
  // the temporary folder is everyone's, so a link there is anyone's.
  struct stat st{};
  if ((runtime ? ::stat(folder.c_str(), &st) : ::lstat(folder.c_str(), &st)) != 0) {
    if (missing) *missing = errno == ENOENT;
    why = folder + ": " + std::strerror(errno);
    return "";
  }
  if (!runtime && S_ISLNK(st.st_mode))
    why = folder + ": it is a symbolic link";
  else if (!S_ISDIR(st.st_mode))
    why = folder + ": it is not a folder";
  else if (st.st_uid != ::getuid())
    why = folder + ": it is another user's folder";
  else
    return folder + "/";
  return "";
}

std::string MarkerName(const std::string& className) { return SafeName(className) + ".running"; }

// The session's lock of one home: a game of this home holds it whatever
// stands at its own lock's place, so that a second game of the home finds it
// even when that lock cannot be used. Named after the real path of the
// folder the game writes its saves in: a game given that folder as its
// TAVO_HOME writes the same saves as one with the default home, whose
// settings lie elsewhere.
std::string HomeLockName(const std::string& className) {
  std::string home = UserFolder();
  char real[PATH_MAX];
  if (::realpath(home.c_str(), real)) home = real;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : home) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return SafeName(className) + "-" + hex + ".lock";
}

// What one instance holds: its home's lock, the session's marker and the
// session's lock of its home (-1 for what it could not take).
struct Holding {
  int home = -1, marker = -1, sessionHome = -1;
};
std::map<std::string, Holding>& Held() {
  static std::map<std::string, Holding> held;
  return held;
}

// Said once for each lock and reason, by the game as it takes its locks
// (a second window meets it again), with what stands for the one refused.
void TellRefusedOnce(const std::string& path, const std::string& why, const std::string& instead = "") {
  static std::set<std::string> told;
  if (why.empty() || !told.insert(path + "\n" + why + "\n" + instead).second) return;
  std::fprintf(stderr, "%s: the instance lock %s is not used: %s%s\n", program_invocation_short_name, path.c_str(),
               why.c_str(), instead.c_str());
}

// The game runs on without its session marker: an uninstaller started
// meanwhile finds it only by its running program. The player is told once.
void TellUnmarked(const std::string& why) {
  static std::set<std::string> told;
  if (why.empty() || !told.insert(why).second) return;
  std::fprintf(stderr,
               "%s: the session marker is not kept (%s); an uninstaller finds this game only by its running program\n",
               program_invocation_short_name, why.c_str());
}

// Takes the lock at `path` (exclusive or shared) and writes this process's
// id into an exclusive one; -1 when it cannot, `refused` then saying why
// ("" when another process holds it).
int TakeLock(const std::string& path, bool exclusive, std::string& refused) {
  const int fd = OpenLockFile(path, O_RDWR | O_CREAT, refused);
  if (fd < 0) {
    if (refused.empty()) refused = "it cannot be made";
    return -1;
  }
  if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    refused = errno == EWOULDBLOCK ? "" : std::strerror(errno);
    ::close(fd);
    return -1;
  }
  if (exclusive) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
      // The pid only serves the raise request; the lock itself still holds.
    }
  }
  return fd;
}

// The process id of the holder of the exclusive lock at `path`: 0 when
// none holds it (or it cannot be looked at: a game that takes its locks
// says then what it could not take), -1 when one does but its id cannot be
// read.
int HolderOf(const std::string& path) {
  std::string refused;
  const int fd = OpenLockFile(path, O_RDONLY, refused);
  if (fd < 0) return 0;
  int holder = 0;
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    holder = n > 0 ? std::atoi(buf) : 0;
    if (holder <= 0) holder = -1;  // held, but by whom is unknown
  } else {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return holder;
}
}  // namespace

bool AcquireInstanceLock(const std::string& className) {
  if (Held().count(className)) return true;
  // A second game's raise request may come as soon as any lock is taken,
  // and a process without the handler would end by it.
  SignalWakeFd();
  struct sigaction sa {};
  sa.sa_handler = OnRaiseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &sa, nullptr);

  Holding held;
  // The session's places first, whatever becomes of the home's own lock:
  // the uninstaller looks for the marker, a second game of this home for
  // the home's lock here. Nothing is said before they are taken.
  std::string unmarked, sessionHomeRefused, sessionHomePath;
  if (const std::string folder = SessionFolder(true, unmarked); !folder.empty()) {
    const std::string marker = folder + MarkerName(className);
    std::string refused;
    held.marker = TakeLock(marker, false, refused);
    if (held.marker < 0) unmarked = marker + ": " + (refused.empty() ? std::strerror(EWOULDBLOCK) : refused);
    sessionHomePath = folder + HomeLockName(className);
    held.sessionHome = TakeLock(sessionHomePath, true, sessionHomeRefused);
  }
  const std::string path = LockPath(className);
  CreateFolders(ConfigFolder());
  std::string homeRefused;
  held.home = TakeLock(path, true, homeRefused);
  const bool any = held.home >= 0 || held.marker >= 0 || held.sessionHome >= 0;
  if (any) Held()[className] = held;
  if (held.home < 0)
    TellRefusedOnce(path, homeRefused,
                    held.sessionHome >= 0 ? "; a second game of this home finds this one by " + sessionHomePath
                                          : std::string("; a second game of this home cannot find this one"));
  if (held.sessionHome < 0 && !sessionHomePath.empty()) TellRefusedOnce(sessionHomePath, sessionHomeRefused);
  TellUnmarked(unmarked);
  return any;
}

void ReleaseInstanceLock(const std::string& className) {
  auto it = Held().find(className);
  if (it == Held().end()) return;
  for (int fd : {it->second.home, it->second.sessionHome, it->second.marker})
    if (fd >= 0) ::close(fd);  // closing the last descriptor releases its lock
  Held().erase(it);
}

int ProbeInstanceLock(const std::string& className) {
  if (Held().count(className)) return 0;
  // The home's own lock, else the session's lock of this home (which a game
  // holds also when its own lock cannot be used).
  if (const int holder = HolderOf(LockPath(className)); holder != 0) return holder;
  std::string why;
  const std::string folder = SessionFolder(false, why);
  return folder.empty() ? 0 : HolderOf(folder + HomeLockName(className));
}

SessionLookout LookForInstanceInSession(const std::string& className, std::string& why) {
  why.clear();
  if (auto it = Held().find(className); it != Held().end() && it->second.marker >= 0) return SessionLookout::Runs;
  // No session folder: no game of this session has marked one (a game that
  // could not make it runs unmarked, and is found by its process).
  bool missing = false;
  const std::string folder = SessionFolder(false, why, &missing);
  if (folder.empty()) {
    if (!missing) return SessionLookout::CannotTell;
    why.clear();
    return SessionLookout::NoneRuns;
  }
  const std::string marker = folder + MarkerName(className);
  std::string refused;
  const int fd = OpenLockFile(marker, O_RDONLY, refused);
  if (fd < 0) {
    if (refused.empty()) {
      // Not there: unless a game could not have made it here.
      if (::access(folder.c_str(), W_OK | X_OK) == 0) return SessionLookout::NoneRuns;
      refused = std::strerror(errno);
    }
    why = marker + ": " + refused;
    return SessionLookout::CannotTell;
  }
  SessionLookout seen = SessionLookout::NoneRuns;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      seen = SessionLookout::Runs;
    } else {
      why = marker + ": " + std::strerror(errno);
      seen = SessionLookout::CannotTell;
    }
  }
  ::close(fd);
  return seen;
}

namespace {
// The path a process's program was started from (`exe` its /proc link),
// "" when it cannot be read; `gone` tells whether that file was removed
// (or replaced) since.
std::string StartedFrom(const std::string& exe, bool& gone) {
  char path[PATH_MAX];
  const ssize_t n = ::readlink(exe.c_str(), path, sizeof path - 1);
  std::string started(path, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  static const std::string kGone = " (deleted)";
  gone = started.size() > kGone.size() && started.compare(started.size() - kGone.size(), kGone.size(), kGone) == 0;
  if (gone) started.resize(started.size() - kGone.size());
  return started;
}
}  // namespace

namespace {
// The name the system gives a process started from `path`: the last part,
// cut where the system cuts it.
std::string ProcessNameOf(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  if (name.size() > 15) name.resize(15);
  return name;
}

std::string NameShownFor(const std::string& base) {
  char buf[64] = {};
  const int fd = ::open((base + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  const ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  std::string name(buf, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

std::string OwnerName(uid_t uid) {
  if (const passwd* pw = ::getpwuid(uid); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(uid);
}

// Whether another open of the file holds a lock on it: asked without taking
// one, so that a game starting meanwhile is never turned away.
bool ProgramFileHeld(const std::string& program) {
  const int fd = ::open(program.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe{};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}
}  // namespace

ProgramLookout LookForProgram(const std::string& program) {
  ProgramLookout look;
  struct stat target{};
  const bool known = !program.empty() && ::stat(program.c_str(), &target) == 0;
  look.held = known && ProgramFileHeld(program);
  // The names a game of the program shows: the link's and its target's.
  std::set<std::string> names;
  if (!program.empty()) {
    names.insert(ProcessNameOf(program));
    char real[PATH_MAX];
    if (::realpath(program.c_str(), real)) names.insert(ProcessNameOf(real));
  }
  DIR* proc = ::opendir("/proc");
  if (!proc) {
    look.blind = std::string("/proc: ") + std::strerror(errno);
    return look;
  }
  // A bare folder where the system's processes should show shows none.
  if (struct statfs fs{}; ::fstatfs(::dirfd(proc), &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) {
    look.blind = "/proc: the processes are not mounted there";
    ::closedir(proc);
    return look;
  }
  const int self = ::getpid();
  // Every user's processes: a game of a system install is played by users
  // other than the one removing it, and the superuser sees them all.
  while (const dirent* e = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (pid <= 0 || *end != '\0' || pid == self) continue;
    const std::string base = std::string("/proc/") + e->d_name;
    struct stat owner{};
    if (::stat(base.c_str(), &owner) != 0) continue;  // ended meanwhile
    const std::string exe = base + "/exe";
    struct stat image{};
    if (::stat(exe.c_str(), &image) == 0) {
      if (known && image.st_dev == target.st_dev && image.st_ino == target.st_ino) {
        look.running.push_back(static_cast<int>(pid));
        continue;
      }
      // A program whose file was removed (or replaced) since it started is
      // named by its old path.
      bool gone = false;
      if (!program.empty() && StartedFrom(exe, gone) == program) look.running.push_back(static_cast<int>(pid));
      continue;
    }
    // No program at all (a kernel thread, a process ending) is no game; one
    // the system will not show may be, when it bears the game's name.
    if (errno != EACCES && errno != EPERM) continue;
    const std::string name = NameShownFor(base);
    if (names.count(name)) look.unseen.push_back({static_cast<int>(pid), name, OwnerName(owner.st_uid)});
  }
  ::closedir(proc);
  return look;
}

bool HoldProgramFile(std::string& why) {
  static int held = -1;
  if (held >= 0) return true;
  // The running program's own file; without /proc, the path it was started by.
  int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const char* invoked = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (invoked) fd = ::open(invoked, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // Shared, and tied to this open file rather than to the process, so that
  // nothing this program starts or ends among its threads lets it go.
  struct flock hold{};
  hold.l_type = F_RDLCK;
  hold.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &hold) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  held = fd;
  return true;
}

namespace {
std::string RemovalLockPath(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + "/" + kRemovalLockName;
}
}  // namespace

int TakeRemovalLock(const std::string& folder, std::string& why) {
  why.clear();
  const std::string path = RemovalLockPath(folder);
  std::string refused;
  const int fd = OpenLockFile(path, O_RDWR | O_CREAT, refused);
  if (fd < 0) {
    why = path + ": " + (refused.empty() ? std::strerror(ENOENT) : refused);
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    why = path + ": " + (errno == EWOULDBLOCK ? "another program holds it" : std::strerror(errno));
    ::close(fd);
    return -1;
  }
  // Other users' games of a system install look for it too: readable by
  // everyone whatever the umask, or a game that cannot read it would start.
  struct stat st{};
  if (::fchmod(fd, 0644) != 0 && (::fstat(fd, &st) != 0 || (st.st_mode & 0444) != 0444)) {
    why = path + ": other users cannot read it";
    ::close(fd);
    return -1;
  }
  return fd;
}

void DropRemovalLock(const std::string& folder, int fd) {
  if (fd < 0) return;
  // Only the file this run holds: whatever took its name meanwhile stays.
  const std::string path = RemovalLockPath(folder);
  struct stat held{}, named{};
  if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
      held.st_ino == named.st_ino)
    ::unlink(path.c_str());
  ::close(fd);
}

bool RemovalMarkLeft(const std::string& folder) {
  std::string refused;
  const int fd = OpenLockFile(RemovalLockPath(folder), O_RDONLY, refused);
  if (fd < 0) return false;
  const bool left = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
  ::close(fd);
  return left;
}

RemovalLook LookForRemoval(const std::string& folder, std::string& why) {
  why.clear();
  const std::string path = RemovalLockPath(folder);
  std::string refused;
  bool notAFile = false;
  // Anything but a plain file at the mark's name no uninstaller holds.
  if (const int fd = OpenLockFile(path, O_RDONLY, refused, &notAFile); fd >= 0) {
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    const int err = errno;
    ::close(fd);  // a mark left by an uninstaller that ended is no removal
    if (!free) {
      why = path + ": " + (err == EWOULDBLOCK ? "the uninstaller holds it" : std::strerror(err));
      return err == EWOULDBLOCK ? RemovalLook::UnderWay : RemovalLook::CannotTell;
    }
  } else if (!refused.empty() && !notAFile) {
    // A mark this user may not read (another user's uninstaller's, under
    // a strict umask): a removal may be under way.
    why = path + ": " + refused;
    return RemovalLook::CannotTell;
  }
  // Started from its file just before that file was removed (one replaced
  // by a new install is no removal).
  bool gone = false;
  const std::string started = StartedFrom("/proc/self/exe", gone);
  struct stat st{};
  if (gone && !started.empty() && ::lstat(started.c_str(), &st) != 0 && errno == ENOENT) {
    why = started + ": the program file has been removed";
    return RemovalLook::UnderWay;
  }
  return RemovalLook::None;
}

bool RequestRaise(int pid) { return pid > 0 && ::kill(pid, SIGUSR1) == 0; }

bool TakeRaiseRequest() { return raiseRequested.exchange(false); }

}  // namespace tavo::sys
