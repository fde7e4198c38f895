// A game whose display goes away ends at once: one line, status 1, the
// gathered settings on disk, and none of the clean-up that would talk to
// the dead display.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/backend/Backend.h"
#include "platform/sys/Registry.h"
#include "tests/platform/WinTestSupport.h"

namespace {

using LostDisplay = PlatformTest;

std::string ReadAll(int fd) {
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

std::string g_marker;

TEST_F(LostDisplay, EndsAtOnceWithOneLineAndTheSettingsWritten) {
  g_marker = root_ + "/clean-up-ran";
  int err[2];
  ASSERT_EQ(::pipe(err), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    // Clean-up at exit is what hangs or double-frees on a dead display.
    std::atexit([] { std::ofstream(g_marker) << "ran"; });
    tavo::sys::DeferRegistryWrites(true);
    HKEY key;
    DWORD v = 7;
    if (RegCreateKey(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", &key) != ERROR_SUCCESS ||
        RegSetValueEx(key, "Rand", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) != ERROR_SUCCESS)
      ::_exit(99);
    tavo::backend::EndOnLostDisplay(":95");
  }
  ::close(err[1]);
  const std::string said = ReadAll(err[0]);
  ::close(err[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line
  EXPECT_NE(said.find("the display :95 is gone"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(g_marker));
  std::ifstream in(tavo::sys::RegistryPath());
  std::stringstream store;
  store << in.rdbuf();
  EXPECT_NE(store.str().find("\"Rand\"=dword:00000007"), std::string::npos) << store.str();
}

}  // namespace
