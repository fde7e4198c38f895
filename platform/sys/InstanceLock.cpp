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

std::string LockPath(const std::string& className) { return ConfigFolder() + SafeName(className) + ".lock"; }

// Opens the lock file itself, never what a link in its place names: the lock
// is written (truncated, a pid put in it) and its pid is signalled, so a link
// to a player's file or a FIFO must not stand in for it. -1 when the name is
// not a plain file; `refused` then says why.
int OpenLockFile(const std::string& path, int flags, std::string& refused) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    if (errno == ELOOP) refused = "it is a symbolic link";
    return -1;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// The folder of this login session: the runtime folder, else a private
// folder of the user's in /tmp. Empty when that folder is not the user's own.
std::string SessionFolder() {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (run && *run == '/') return std::string(run) + (std::string(run).back() == '/' ? "" : "/");
  const std::string folder = "/tmp/lurn-" + std::to_string(::getuid());
  ::mkdir(folder.c_str(), 0700);
  struct stat st{};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return "";
  return folder + "/";
}

std::string SessionMarkerPath(const std::string& className) {
  const std::string folder = SessionFolder();
  return folder.empty() ? "" : folder + SafeName(className) + ".running";
}

std::map<std::string, int>& SessionHeld() {
  static std::map<std::string, int> held;
  return held;
}

// Said once for each lock name: a second window or a probe meets it again.
void TellRefusedOnce(const std::string& path, const std::string& why) {
  static std::set<std::string> told;
  if (why.empty() || !told.insert(path).second) return;
  std::fprintf(stderr, "tavo: the instance lock %s is not used: %s\n", path.c_str(), why.c_str());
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
  // The session's marker, held shared by every instance of any home; a
  // failure leaves only the uninstaller's look-out without this instance.
  if (const std::string marker = SessionMarkerPath(className); !marker.empty()) {
    std::string markerRefused;
    const int m = OpenLockFile(marker, O_RDWR | O_CREAT, markerRefused);
    if (m >= 0 && ::flock(m, LOCK_SH | LOCK_NB) == 0)
      SessionHeld()[className] = m;
    else if (m >= 0)
      ::close(m);
    TellRefusedOnce(marker, markerRefused);
  }
  SignalWakeFd();
  struct sigaction sa{};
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

bool InstanceRunsInSession(const std::string& className) {
  if (SessionHeld().count(className)) return true;
  const std::string marker = SessionMarkerPath(className);
  if (marker.empty()) return false;
  std::string refused;
  const int fd = OpenLockFile(marker, O_RDONLY, refused);
  if (fd < 0) {
    TellRefusedOnce(marker, refused);
    return false;
  }
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool RequestRaise(int pid) { return pid > 0 && ::kill(pid, SIGUSR1) == 0; }

bool TakeRaiseRequest() { return raiseRequested.exchange(false); }

}  // namespace tavo::sys
