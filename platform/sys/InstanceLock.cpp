#include "platform/sys/InstanceLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "platform/sys/Files.h"
#include "platform/sys/SignalWake.h"

namespace tavo::sys {

namespace {
std::map<std::string, int>& Held() {
  static std::map<std::string, int> held;
  return held;
}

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
// opened; `refused` then says why (nothing for a name that is not there).
int OpenLockFile(const std::string& path, int flags, std::string& refused) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    const int err = errno;
    refused = err == ELOOP    ? "it is a symbolic link"
              : err == EISDIR ? "it is a folder"
              : err == ENOENT ? ""
                              : std::strerror(err);
    return -1;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// The folder of this login session: the runtime folder, else a private
// folder of the user's in the temporary folder, made when `make`. Empty when
// it cannot be used, `why` then saying why (nothing when it is merely not
// there). A game and an uninstaller of one session see the same folder.
std::string SessionFolder(bool make, std::string& why) {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  const char* tmp = std::getenv("TMPDIR");
  const bool runtime = run && *run == '/';
  std::string folder = runtime ? std::string(run)
                               : std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/lurn-" + std::to_string(::getuid());
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (make && !runtime) ::mkdir(folder.c_str(), 0700);
  // The runtime folder is the system's and may be reached through a link;
  // the temporary folder is everyone's, so a link there is anyone's.
  struct stat st{};
  if ((runtime ? ::stat(folder.c_str(), &st) : ::lstat(folder.c_str(), &st)) != 0) {
    why = errno == ENOENT ? "" : folder + ": " + std::strerror(errno);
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

std::map<std::string, int>& SessionHeld() {
  static std::map<std::string, int> held;
  return held;
}

// Said once for each lock and reason: a second window or a probe meets it
// again. The program that meets it speaks: the game, or the uninstaller
// looking for the game.
void TellRefusedOnce(const std::string& path, const std::string& why) {
  static std::set<std::string> told;
  if (why.empty() || !told.insert(path + "\n" + why).second) return;
  std::fprintf(stderr, "%s: the instance lock %s is not used: %s\n", program_invocation_short_name, path.c_str(),
               why.c_str());
}

// The game runs on without its session marker, but an uninstaller started
// meanwhile cannot see it: the player is told once.
void TellUnmarked(const std::string& why) {
  static std::set<std::string> told;
  if (why.empty() || !told.insert(why).second) return;
  std::fprintf(stderr,
               "%s: the session marker is not kept (%s); an uninstaller started while this game runs cannot see it\n",
               program_invocation_short_name, why.c_str());
}
}  // namespace

bool AcquireInstanceLock(const std::string& className) {
  if (Held().count(className)) return true;
  std::string path = LockPath(className);
  CreateFolders(ConfigFolder());
  std::string refused;
  int fd = OpenLockFile(path, O_RDWR | O_CREAT, refused);
  if (fd < 0) {
    TellRefusedOnce(path, refused);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The pid only serves the raise request; the lock itself still holds.
  }
  Held()[className] = fd;
  // The session's marker, held shared by every instance of any home; the
  // uninstaller looks for it. A failure leaves the game running unseen by
  // the uninstaller's look-out, and is told.
  std::string why;
  if (const std::string folder = SessionFolder(true, why); !folder.empty()) {
    const std::string marker = folder + MarkerName(className);
    std::string markerRefused;
    const int m = OpenLockFile(marker, O_RDWR | O_CREAT, markerRefused);
    if (m >= 0 && ::flock(m, LOCK_SH | LOCK_NB) == 0) {
      SessionHeld()[className] = m;
    } else {
      if (m >= 0) {
        markerRefused = std::strerror(errno);
        ::close(m);
      }
      why = marker + ": " + (markerRefused.empty() ? std::string("it cannot be made") : markerRefused);
    }
  } else if (why.empty()) {
    why = "no folder of this session";
  }
  TellUnmarked(why);
  SignalWakeFd();
  struct sigaction sa {};
  sa.sa_handler = OnRaiseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &sa, nullptr);
  return true;
}

void ReleaseInstanceLock(const std::string& className) {
  auto it = Held().find(className);
  if (it == Held().end()) return;
  ::flock(it->second, LOCK_UN);
  ::close(it->second);
  Held().erase(it);
  if (auto m = SessionHeld().find(className); m != SessionHeld().end()) {
    ::close(m->second);
    SessionHeld().erase(m);
  }
}

int ProbeInstanceLock(const std::string& className) {
  if (Held().count(className)) return 0;
  const std::string path = LockPath(className);
  std::string refused;
  int fd = OpenLockFile(path, O_RDONLY, refused);
  if (fd < 0) {
    TellRefusedOnce(path, refused);
    return 0;
  }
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

SessionLookout LookForInstanceInSession(const std::string& className, std::string& why) {
  why.clear();
  if (SessionHeld().count(className)) return SessionLookout::Runs;
  const std::string folder = SessionFolder(false, why);
  // No folder yet: no game of this session has made its marker.
  if (folder.empty()) return why.empty() ? SessionLookout::NoneRuns : SessionLookout::CannotTell;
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

bool RequestRaise(int pid) { return pid > 0 && ::kill(pid, SIGUSR1) == 0; }

bool TakeRaiseRequest() { return raiseRequested.exchange(false); }

}  // namespace tavo::sys
