/*
 * Carries a wake-up from a signal handler to a waiting loop through a non-blocking pipe, whose
 * ends are kept in atomics.
 */
#include "platform/sys/SignalWake.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tavo::sys {

namespace {
std::atomic<int> wakeRead{-1}, wakeWrite{-1};
}  // namespace

int SignalWakeFd() {
  if (wakeRead.load() >= 0) return wakeRead.load();
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
  // Stored before the read end, so once wakeRead is set WakeFromSignal can already write.
  wakeWrite.store(fds[1]);
  wakeRead.store(fds[0]);
  return fds[0];
}

void WakeFromSignal() {
  const int fd = wakeWrite.load();
  if (fd < 0) return;
  // The handler may interrupt code that is about to read errno, so the write must not change it.
  const int saved = errno;
  // A full pipe already wakes the wait: the byte may be dropped.
  [[maybe_unused]] const ssize_t n = ::write(fd, "", 1);
  errno = saved;
}

void DrainSignalWake() {
  const int fd = wakeRead.load();
  if (fd < 0) return;
  char buf[64];
  while (::read(fd, buf, sizeof buf) > 0) {
  }
}

}  // namespace tavo::sys
