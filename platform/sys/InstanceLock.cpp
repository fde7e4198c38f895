#include "platform/sys/InstanceLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// The user's name for what `uid` owns, or its number when it has none.
std::string NameOfUser(uid_t uid) {
  if (const passwd* pw = ::getpwuid(uid); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  return std::to_string(uid);
}

// Where a session without a runtime folder keeps its places: a folder of
// the user's own home. A fixed name in the shared temporary folder could be
// made first by any other user, and would keep this user's programs out for
// good; nobody else can make anything in the user's home. Empty when the
// user has no home to name.
std::string PrivateSessionFolder() {
  std::string state;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') {
    state = xdg;
  } else {
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h == '/')
      home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/')
      home = pw->pw_dir;
    if (home.empty()) return "";
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    state = (home == "/" ? "" : home) + "/.local/state";
  }
  while (state.size() > 1 && state.back() == '/') state.pop_back();
  return (state == "/" ? "" : state) + "/lurn/session";
}

// The folder of this login session: the runtime folder, else a private
// folder of the user's below the home, made when it is missing and `make`.
// A game and an uninstaller of one session see the same folder. Empty when
// it cannot be used, `why` then naming the place and the reason (the owner
// of a folder that is another user's); `missing` tells whether it is simply
// not there (nor could a game of this session have made it).
std::string SessionFolder(bool make, std::string& why, bool* missing = nullptr) {
  if (missing) *missing = false;
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  const bool runtime = run && *run == '/';
  std::string folder = runtime ? std::string(run) : PrivateSessionFolder();
  if (folder.empty()) {
    if (missing) *missing = true;
    why = "no home folder for the session's places";
    return "";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The runtime folder is the system's to make; the private one is ours.
  if (!runtime && make) {
    CreateFolders(folder.substr(0, folder.rfind('/')) + "/");
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      why = folder + ": " + std::strerror(errno);
      return "";
    }
  }
  // The runtime folder is the system's and may be reached through a link;
  // the private one is ours to make, so a link in its place is not it.
  struct stat st{};
  if ((runtime ? ::stat(folder.c_str(), &st) : ::lstat(folder.c_str(), &st)) != 0) {
    if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
    why = folder + ": " + std::strerror(errno);
    return "";
  }
  if (!runtime && S_ISLNK(st.st_mode))
    why = folder + ": it is a symbolic link";
  else if (!S_ISDIR(st.st_mode))
    why = folder + ": it is not a folder";
  else if (st.st_uid != ::getuid())
    why = folder + ": it is another user's folder (" + NameOfUser(st.st_uid) + ")";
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

// Whether the process at `base` (/proc/PID) runs the program file
// `program`: as its program, or mapped as one started through the dynamic
// loader is (its program file is then the loader's).
bool RunsProgram(const std::string& base, const struct stat& program) {
  struct stat image{};
  if (::stat((base + "/exe").c_str(), &image) != 0) return false;
  if (image.st_dev == program.st_dev && image.st_ino == program.st_ino) return true;
  FILE* maps = std::fopen((base + "/maps").c_str(), "re");
  if (!maps) return false;
  bool mapped = false;
  for (char line[1024]; !mapped && std::fgets(line, sizeof line, maps);) {
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    mapped = std::sscanf(line, "%*s %*s %*s %x:%x %llu", &major, &minor, &inode) == 3 && inode == program.st_ino &&
             major == ::major(program.st_dev) && minor == ::minor(program.st_dev);
  }
  std::fclose(maps);
  return mapped;
}

// A lock the file system does not keep (some network file systems).
bool NoLocksKept(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == EINVAL || err == EBADF; }

std::string Unslashed(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// One lock as the system shows it, in /proc/locks and after "lock:" in a
// process's fdinfo: "1: POSIX  ADVISORY  READ 1234 fe:00:5678 0 EOF".
// A waiter's line ("->") does not parse.
struct LockLine {
  char kind[16] = {}, access[16] = {};
  long pid = 0;
  unsigned major = 0, minor = 0;
  unsigned long long inode = 0, start = 0;
  long long last = 0;  // LLONG_MAX: to the end
};
bool ParseLockLine(const char* text, LockLine& lock) {
  char mode[16] = {}, endText[32] = {};
  if (std::sscanf(text, "%*[^:]: %15s %15s %15s %ld %x:%x:%llu %llu %31s", lock.kind, mode, lock.access, &lock.pid,
                  &lock.major, &lock.minor, &lock.inode, &lock.start, endText) != 9)
    return false;
  lock.last = std::strcmp(endText, "EOF") == 0 ? LLONG_MAX : std::atoll(endText);
  return true;
}

// The processes whose open files hold a lock of an open file ("FLOCK",
// "OFDLCK") on the file `dev`:`ino` now, that `counts`, with the first
// such lock each holds: such a lock belongs to an open file, which a
// process may have handed to a child before it ended, so the id it was
// taken by says nothing. Each process's open files tell what they hold
// (/proc/PID/fdinfo); `unseen` is set when some process could not be
// looked at.
std::map<int, LockLine> HoldersByOpenFiles(dev_t dev, ino_t ino, const std::function<bool(const LockLine&)>& counts,
                                           bool& unseen) {
  std::map<int, LockLine> pids;
  DIR* proc = ::opendir("/proc");
  if (!proc) {
    unseen = true;
    return pids;
  }
  while (const dirent* e = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    if (pid <= 0 || *end) continue;
    const std::string base = std::string("/proc/") + e->d_name + "/fdinfo";
    DIR* fds = ::opendir(base.c_str());
    if (!fds) {
      if (errno == EACCES) unseen = true;
      continue;
    }
    bool holds = false;
    LockLine held;
    while (const dirent* f = holds ? nullptr : ::readdir(fds)) {
      if (f->d_name[0] == '.') continue;
      FILE* info = std::fopen((base + "/" + f->d_name).c_str(), "re");
      if (!info) continue;
      for (char line[512]; !holds && std::fgets(line, sizeof line, info);) {
        LockLine lock;
        holds = std::strncmp(line, "lock:", 5) == 0 && ParseLockLine(line + 5, lock) &&
                std::strcmp(lock.kind, "POSIX") != 0 && lock.major == ::major(dev) && lock.minor == ::minor(dev) &&
                lock.inode == ino && counts(lock);
        if (holds) held = lock;
      }
      std::fclose(info);
    }
    ::closedir(fds);
    if (holds) pids[static_cast<int>(pid)] = held;
  }
  ::closedir(proc);
  return pids;
}

// What a lock is, as a holder's.
LockHolder Holding(const LockLine& lock) {
  LockHolder holder;
  holder.kind = lock.kind;
  holder.write = std::strcmp(lock.access, "WRITE") == 0;
  return holder;
}

LockHolder Described(int pid, const LockLine& lock, const struct stat* program) {
  LockHolder holder = Holding(lock);
  const std::string base = "/proc/" + std::to_string(pid);
  struct stat owner{};
  if (::stat(base.c_str(), &owner) != 0) return LockHolder{};
  holder.pid = pid;
  holder.name = NameShownFor(base);
  holder.owner = OwnerName(owner.st_uid);
  holder.game = program && RunsProgram(base, *program);
  return holder;
}

// The holders of every lock on `target` (only those that keep a write lock
// of `range` off, when given); a holder the system does not show stands
// unnamed, once for each kind of lock so held, which it still tells. Empty
// when nothing holds it, or when the system shows no locks at all (no
// /proc).
std::vector<LockHolder> HoldersOf(const struct stat& target, const struct stat* program,
                                  const std::pair<long long, long long>* range = nullptr) {
  std::vector<LockHolder> holders;
  FILE* locks = std::fopen("/proc/locks", "re");
  if (!locks) return holders;
  const auto counts = [&](const LockLine& lock) {
    // A whole-file lock (flock) never meets a record lock.
    return !range || (std::strcmp(lock.kind, "FLOCK") != 0 && static_cast<long long>(lock.start) <= range->second &&
                      lock.last >= range->first);
  };
  // A record lock's id is its holder, which it never outlives; a holder the
  // system will not name (another PID namespace) shows as 0, an open file's
  // lock as -1.
  std::set<int> seen;
  std::vector<LockLine> unnamed, byOpenFiles;
  for (char line[512]; std::fgets(line, sizeof line, locks);) {
    LockLine lock;
    if (!ParseLockLine(line, lock) || lock.major != ::major(target.st_dev) || lock.minor != ::minor(target.st_dev) ||
        lock.inode != target.st_ino || !counts(lock))
      continue;
    if (std::strcmp(lock.kind, "POSIX") != 0) {
      byOpenFiles.push_back(lock);
    } else if (lock.pid <= 0) {
      unnamed.push_back(lock);
    } else if (seen.insert(static_cast<int>(lock.pid)).second) {
      const LockHolder h = Described(static_cast<int>(lock.pid), lock, program);
      if (h.pid > 0) holders.push_back(h);
    }
  }
  std::fclose(locks);
  if (!byOpenFiles.empty()) {
    bool unseen = false;
    const std::map<int, LockLine> pids = HoldersByOpenFiles(target.st_dev, target.st_ino, counts, unseen);
    // A lock of an open file no process shows holding: its descriptor is
    // another user's, or in flight on a socket nobody has taken it from.
    for (const LockLine& lock : byOpenFiles)
      if (std::none_of(pids.begin(), pids.end(), [&](const auto& p) {
            return std::strcmp(p.second.kind, lock.kind) == 0 && std::strcmp(p.second.access, lock.access) == 0;
          }))
        unnamed.push_back(lock);
    for (const auto& [pid, lock] : pids)
      if (seen.insert(pid).second) {
        const LockHolder h = Described(pid, lock, program);
        if (h.pid > 0) holders.push_back(h);
      }
  }
  std::set<std::pair<std::string, bool>> told;
  for (const LockLine& lock : unnamed) {
    const LockHolder h = Holding(lock);
    if (told.insert({h.kind, h.write}).second) holders.push_back(h);
  }
  return holders;
}

// The lists a game holds, by file: closing any descriptor of a file this
// process holds a record lock on lets the lock go, so none is ever closed.
std::map<std::pair<dev_t, ino_t>, int>& HeldLists() {
  static std::map<std::pair<dev_t, ino_t>, int> held;
  return held;
}

// Holds the witness `name` (the list or the pin) in the folder open as
// `dirFd`, if there is one.
InstallHold HoldListIn(int dirFd, const std::string& folder, const char* name, std::string& why,
                       std::vector<LockHolder>* holders) {
  const std::string path = (folder == "/" ? "" : folder) + "/" + name;
  struct stat dir{}, named{};
  if (::fstat(dirFd, &dir) != 0 || ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      !CountsAsWitness(dir, named))
    return InstallHold::Held;  // no list of this folder's
  if (HeldLists().count({named.st_dev, named.st_ino})) return InstallHold::Held;
  const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat list{};
  if (fd < 0 || ::fstat(fd, &list) != 0) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    if (err == ENOENT) return InstallHold::Held;  // gone meanwhile: told by the program file's look
    why = path + ": " + std::strerror(err);
    return InstallHold::Unheld;
  }
  if (!CountsAsWitness(dir, list)) {
    ::close(fd);
    return InstallHold::Held;
  }
  HeldLists()[{list.st_dev, list.st_ino}] = fd;  // never closed, even when refused
  struct flock shared{};
  shared.l_type = F_RDLCK;
  shared.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &shared) != 0) {
    const int err = errno;
    if (err != EAGAIN && err != EACCES) {
      why = path + ": " + std::strerror(err);
      return NoLocksKept(err) ? InstallHold::NoLocks : InstallHold::Unheld;
    }
    // The uninstaller's byte, or another holder's lock.
    if (RemovalLocked(fd)) {
      why = path + ": the uninstaller holds it";
      return InstallHold::BeingRemoved;
    }
    // The box names the list and its holders in the player's words; the
    // caller says in its own what the holding means.
    why = path;
    if (holders) {
      *holders = HoldersOf(list, nullptr);
      if (holders->empty()) holders->push_back(LockHolder{});
    }
    return InstallHold::HeldByOther;
  }
  if (::fstat(fd, &list) == 0 && list.st_nlink == 0) {
    why = path + ": the list has been removed";
    return InstallHold::BeingRemoved;
  }
  return InstallHold::Held;
}
}  // namespace

bool CountsAsWitness(const struct stat& folder, const struct stat& file) {
  return S_ISREG(file.st_mode) && (file.st_uid == folder.st_uid || file.st_uid == 0) && !(folder.st_mode & S_IWOTH);
}

bool RemovalLocked(int fd) {
  struct flock probe{};
  probe.l_type = F_RDLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kRemovalLockByte;
  probe.l_len = 1;
  return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_WRLCK && probe.l_start == kRemovalLockByte &&
         probe.l_len == 1;
}

InstallHold HoldInstallOf(const std::string& folderIn, std::string& why, std::vector<LockHolder>* holders) {
  why.clear();
  // The folder and each folder above it, as far as they can be searched;
  // opened to be searched only, as an execute-only folder allows.
  for (std::string folder = Unslashed(folderIn); !folder.empty() && folder[0] == '/';) {
    const int dirFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) break;
    // The pin, which no reinstall replaces, and the list, which an install
    // made before the pin has alone: a game holds each that is there.
    InstallHold hold = InstallHold::Held;
    for (const char* name : {kInstallPinName, kInstallWitnessName})
      if (hold == InstallHold::Held) hold = HoldListIn(dirFd, folder, name, why, holders);
    ::close(dirFd);
    if (hold != InstallHold::Held) return hold;
    if (folder == "/") break;
    const std::size_t slash = folder.rfind('/');
    folder = slash == 0 ? "/" : folder.substr(0, slash);
  }
  return InstallHold::Held;
}

int TakeInstallWitness(int rootFd, const std::string& root, const char* name, bool& held, std::string& why) {
  held = false;
  why.clear();
  const std::string path = Unslashed(root) + "/" + name;
  const int fd = ::openat(rootFd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat st{};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = path + ": " + (fd < 0 ? (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno))
                                : std::string("it is not a regular file"));
    if (fd >= 0) ::close(fd);
    return -1;
  }
  // A lock of the open file, not of this process: no other descriptor of
  // the list this run opens or closes lets it go.
  struct flock removal{};
  removal.l_type = F_WRLCK;
  removal.l_whence = SEEK_SET;
  removal.l_start = kRemovalLockByte;
  removal.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &removal) != 0) {
    const int err = errno;
    held = err == EAGAIN || err == EACCES;
    why = path + ": " + (held ? std::string("another program holds it") : std::strerror(err));
    ::close(fd);
    return -1;
  }
  return fd;
}

std::vector<LockHolder> WitnessHolders(int fd, int rootFd, const char* programName) {
  struct stat list{}, program{};
  std::vector<LockHolder> holders;
  const bool known = ::fstatat(rootFd, programName, &program, 0) == 0;
  const std::pair<long long, long long> range{kRemovalLockByte, kRemovalLockByte};
  if (::fstat(fd, &list) == 0) holders = HoldersOf(list, known ? &program : nullptr, &range);
  if (!holders.empty()) return holders;
  // Something holds it that the system's list of locks does not show (no
  // /proc, another PID namespace's): the file itself still tells what kind
  // of lock keeps the byte off, with no holder.
  struct flock probe{};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kRemovalLockByte;
  probe.l_len = 1;
  LockHolder unnamed;
  if (::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
    unnamed.kind = probe.l_pid == -1 ? "OFDLCK" : "POSIX";
    unnamed.write = probe.l_type == F_WRLCK;
  }
  holders.push_back(unnamed);
  return holders;
}

std::vector<LockHolder> LockHolders(const std::string& path, const std::string& game) {
  struct stat target{}, program{};
  if (::stat(path.c_str(), &target) != 0) return {};
  const bool known = !game.empty() && ::stat(game.c_str(), &program) == 0;
  return HoldersOf(target, known ? &program : nullptr);
}

std::vector<LockHolder> InstanceHolders(const std::string& className, const std::string& game) {
  std::vector<std::string> paths{LockPath(className)};
  std::string why;
  if (const std::string folder = SessionFolder(false, why); !folder.empty())
    paths.insert(paths.end(), {folder + HomeLockName(className), folder + MarkerName(className)});
  std::vector<LockHolder> holders;
  std::set<int> seen;
  for (const std::string& path : paths)
    for (const LockHolder& h : LockHolders(path, game))
      if (h.pid <= 0 || seen.insert(h.pid).second) holders.push_back(h);
  return holders;
}

bool RequestRaise(int pid) { return pid > 0 && ::kill(pid, SIGUSR1) == 0; }

bool TakeRaiseRequest() { return raiseRequested.exchange(false); }

}  // namespace tavo::sys
