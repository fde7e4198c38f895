// The uninstaller run as a program in a temporary home with a generated
// install tree: only what the information file lists inside its places goes,
// and everything else stays byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/null/NullBackend.h"
#include "platform/sys/Files.h"
#include "platform/sys/InstanceLock.h"
#include "platform/sys/Registry.h"
#include "platform/win/Window.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TestServices.h"
#include "tests/unlurn/UnlurnTestSupport.h"
#include "unlurn/Uninstall.h"
#include "unlurn/Unlurn.h"

extern char** environ;

namespace unlurn {
namespace {

namespace fs = std::filesystem;
using test::ScriptedUi;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Fnv(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return std::to_string(h);
}

// Every entry below `top` by its path: the kind and a hash of the bytes (a
// link by the text it holds, never followed).
std::map<std::string, std::string> Manifest(const std::string& top, const std::set<std::string>& skip) {
  std::map<std::string, std::string> out;
  std::function<void(const std::string&)> walk = [&](const std::string& rel) {
    for (const auto& e : fs::directory_iterator(top + "/" + rel)) {
      const std::string name = (rel.empty() ? "" : rel + "/") + e.path().filename().string();
      if (skip.count(name)) continue;
      struct stat st;
      ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
      if (S_ISLNK(st.st_mode)) {
        out[name] = "link " + fs::read_symlink(e.path()).string();
      } else if (S_ISDIR(st.st_mode)) {
        out[name] = "folder";
        walk(name);
      } else {
        out[name] = "file " + Fnv(ReadAll(e.path()));
      }
    }
  };
  walk("");
  return out;
}

// A temporary home: the install root at home/games/tavo, the user's folders
// under home/.local/share and home/.config, the runtime folder and TMPDIR.
class Sandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/unlurn-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    char real[PATH_MAX];
    ASSERT_NE(::realpath(tmpl, real), nullptr);
    top_ = real;
    home_ = top_ + "/home";
    root_ = home_ + "/games/tavo";
    share_ = home_ + "/.local/share";
    for (const std::string& d : {root_, share_, home_ + "/.config", top_ + "/run", top_ + "/tmp"})
      fs::create_directories(d);
    ::chmod((top_ + "/run").c_str(), 0700);
    env_ = {{"HOME", home_},
            {"XDG_DATA_HOME", share_},
            {"XDG_CONFIG_HOME", home_ + "/.config"},
            {"XDG_RUNTIME_DIR", top_ + "/run"},
            {"TMPDIR", top_ + "/tmp"},
            {"RMLURN_RECORD", top_ + "/record.txt"},
            {"TAVO_BACKEND", "null"}};
    for (const auto& [k, v] : env_) ::setenv(k.c_str(), v.c_str(), 1);
    ::unsetenv("TAVO_HOME");
    ::unsetenv("TAVO_DATA");
    ::unsetenv("XDG_STATE_HOME");
    tavo::sys::ReloadRegistry();
    tavo::win::ResetWindowSystem();
    backend_ = &tavo::backend::null::Install();
  }
  void TearDown() override {
    ReleaseUnlurnLock();
    tavo::win::ResetWindowSystem();
    tavo::sys::ReloadRegistry();
    std::error_code ec;
    fs::remove_all(top_, ec);
  }

  void CopyProgram(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    ::chmod(to.c_str(), 0755);
  }
  void InstallPrograms() {
    CopyProgram(UNLURN_PROGRAM, root_ + "/unlurn");
    CopyProgram(RMLURN_PROGRAM, root_ + "/rmLurn.bin");
  }

  // The variables a program of this sandbox starts with: this process's,
  // but the sandbox's own in place of its places and of the game's.
  std::vector<std::string> Environment() const {
    static const std::set<std::string> kSandboxKeys = {"HOME",      "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                                       "XDG_RUNTIME_DIR", "XDG_STATE_HOME", "TMPDIR",
                                                       "TAVO_HOME", "TAVO_DATA",     "TAVO_BACKEND"};
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      const std::string key = kv.substr(0, kv.find('='));
      if (!env_.count(key) && !kSandboxKeys.count(key)) envText.push_back(kv);
    }
    for (const auto& [k, v] : env_) envText.push_back(k + "=" + v);
    return envText;
  }

  // Runs the installed unlurn with `args`; what it says on standard error
  // (its boxes, headless), once it and the second stage it started are done.
  // With a file-size limit (bytes) as `ulimit -f` sets one.
  // With `atFirstWord`, the run is held at the first thing it says (its
  // stream is full until then) while `atFirstWord` runs.
  // With `wrapper`, the program is started by it (another user, another
  // namespace). With `atHold`, the run is held after its last look for a
  // game, before the install's files go, while `atHold` runs with its id.
  std::string RunProgram(const std::vector<std::string>& args, int* status = nullptr,
                         rlim_t fileSizeLimit = RLIM_INFINITY, const std::function<void()>& atFirstWord = {},
                         const std::vector<std::string>& wrapper = {},
                         const std::function<void(pid_t)>& atHold = {}) {
    std::vector<std::string> envText = Environment();
    const std::string hold = top_ + "/hold.fifo";
    // The run holds while this end is open: it says so by one byte.
    int holdFd = -1;
    if (atHold) {
      ::unlink(hold.c_str());
      EXPECT_EQ(::mkfifo(hold.c_str(), 0600), 0);
      // The run may be another user's: the FIFO is its.
      if (holdOwner_ >= 0) {
        EXPECT_EQ(::chown(hold.c_str(), holdOwner_, holdOwner_), 0);
      }
      holdFd = ::open(hold.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      EXPECT_GE(holdFd, 0);
      envText.push_back("UNLURN_HOLD_BEFORE_REMOVAL=" + hold);
    }
    std::vector<char*> envp;
    for (std::string& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string program = wrapper.empty() ? root_ + "/unlurn" : wrapper[0];
    std::vector<std::string> argText = wrapper;
    argText.push_back(root_ + "/unlurn");
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argText) argv.push_back(s.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    // Filled to the brim, so that the program's first write waits.
    std::size_t filled = 0;
    if (atFirstWord) {
      const int flags = ::fcntl(pipeFds[1], F_GETFL);
      ::fcntl(pipeFds[1], F_SETFL, flags | O_NONBLOCK);
      const std::string page(4096, '.');
      for (const std::size_t size : {page.size(), std::size_t{1}})
        for (ssize_t n; (n = ::write(pipeFds[1], page.data(), size)) > 0;) filled += static_cast<std::size_t>(n);
      ::fcntl(pipeFds[1], F_SETFL, flags);  // the program's copy shares these
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    pid_t pid = 0;
    // The child takes the limit from this process, set only while it starts.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = std::min(fileSizeLimit, old.rlim_max);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int r = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::setrlimit(RLIMIT_FSIZE, &old);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string said;
    if (r == 0 && atFirstWord) {
      // It waits in a write to its standard error.
      const std::string syscall = "/proc/" + std::to_string(pid) + "/syscall";
      const std::string writing = std::to_string(SYS_write) + " 0x2 ";
      while (ReadAll(syscall).rfind(writing, 0) != 0) {
        if (::waitpid(pid, nullptr, WNOHANG) != 0) {
          ADD_FAILURE() << "the program ended before it said anything";
          return "";
        }
        ::poll(nullptr, 0, 10);
      }
      atFirstWord();
    }
    int st = 0;
    if (r == 0 && atHold) {
      // Held once it writes into the FIFO; a run that ends first closes its
      // stream and never is. What it says meanwhile is taken in.
      for (char buf[4096];;) {
        pollfd p[2] = {{holdFd, POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) continue;
        if (p[0].revents & POLLIN) {
          atHold(pid);
          break;
        }
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<std::size_t>(n));
      }
    }
    if (holdFd >= 0) ::close(holdFd);
    if (r == 0) {
      // The second stage inherits the stream: its end means both are done.
      char buf[4096];
      for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
      ::waitpid(pid, &st, 0);
      if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    ::close(pipeFds[0]);
    EXPECT_EQ(r, 0);
    return said.substr(std::min(filled, said.size()));
  }

  // An install whose list names one file, data/a.dat.
  void InstallWithOneFile() {
    InstallPrograms();
    Put(root_ + "/data/a.dat", "a");
    Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  }
  // So that this process can play the game: its main window's class.
  static bool RegisterGamesClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kGameWindowClass;
    return RegisterClass(&wc) != 0;
  }

  static int Count(const std::string& said, const std::string& what) {
    int n = 0;
    for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
    return n;
  }

  void SetValue(HKEY root, const char* key, const char* name, const char* value) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyEx(root, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), ERROR_SUCCESS);
    RegSetValueEx(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(std::strlen(value)));
    RegCloseKey(h);
  }
  static bool KeyExists(HKEY root, const char* key) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(root, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
  }
  static bool ValueExists(HKEY root, const char* key, const char* name) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(root, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    DWORD size = 0;
    const bool found = RegQueryValueEx(h, name, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
    RegCloseKey(h);
    return found;
  }

  std::map<std::string, std::string> env_;
  std::string top_, home_, root_, share_;
  // The user who runs the uninstaller when another does (-1: this one).
  int holdOwner_ = -1;
  tavo::backend::null::NullBackend* backend_ = nullptr;
};

TEST_F(Sandbox, RemovesOnlyWhatItInstalledAndNeverFollowsLinks) {
  InstallPrograms();
  const std::string R = root_;
  // The install tree.
  Put(R + "/tavo", "game program");
  Put(R + "/data/a.dat", "a");
  Put(R + "/data/b.dat", "b");
  Put(R + "/data/keep.dat", "not listed");
  Put(R + "/data/?.dat", "a name with a question mark");
  Put(R + "/lib/liblurnsnd.so", "shared");
  fs::create_directories(R + "/empty/deeper");
  // Beside and above it, and outside the home.
  Put(home_ + "/games/beside.txt", "beside");
  Put(home_ + "/games/tavo2/x.dat", "another game");
  Put(home_ + "/secret.txt", "above");
  Put(top_ + "/outside/target.txt", "outside file");
  Put(top_ + "/outside/dir/victim.txt", "outside folder");
  fs::create_symlink(top_ + "/outside/target.txt", R + "/link-file");
  fs::create_symlink(top_ + "/outside/dir", R + "/link-dir");
  fs::create_symlink(top_ + "/outside/dir", R + "/link-folder");
  // A music folder linked elsewhere: one refusal for the folder.
  Put(top_ + "/outside/music/Track02.wav", "a player's music");
  Put(top_ + "/outside/music/Track03.wav", "more of it");
  fs::create_symlink(top_ + "/outside/music", R + "/Music");
  // The game's saves, in the user folder.
  Put(share_ + "/tavo/Save/slot1.sav", "a saved game");
  // Fonts and menu entries.
  Put(share_ + "/fonts/GDGAIJI.TTE", "extra characters");
  Put(share_ + "/fonts/other.ttf", "someone else's font");
  Put(share_ + "/evil.ttf", "beside the font folder");
  Put(share_ + "/applications/Lurn/Tavo.desktop", "[Desktop Entry]\nExec=" + R + "/tavo\n");
  Put(share_ + "/applications/Lurn/Unlurn.desktop", "[Desktop Entry]\nExec=\"" + R + "/unlurn\" x.inf\n");
  Put(share_ + "/applications/Lurn/Else.desktop", "[Desktop Entry]\nExec=/usr/bin/else\n");
  Put(share_ + "/applications/Other/x.desktop", "[Desktop Entry]");
  // Registry keys of two applications.
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", "Path", "/x");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Settings\\Deep", "Level", "1");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Other", "Path", "/y");
  SetValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Lurn\\Tavo", "Version", "1");
  SetValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavo", "Name", "Tavo");
  SetValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Else", "Name", "Else");
  SetValue(HKEY_CURRENT_USER, "EUDC\\932", "SystemDefaultEUDCFont", (R + "/GDGAIJI.TTE").c_str());
  // The install's own copy of the font it placed in the user's font folder.
  Put(R + "/GDGAIJI.TTE", "extra characters");

  const std::string info = R + "/unlurn.inf";
  Put(info, "; what the install put in place\n[Uninstall]\nTITLE=Tavo\nAPPREGISTRY=Tavo\nUNREGISTRY=Tavo\n"
            "ADDGAIJI=GDGAIJI.TTE\nMENUGROUP=Lurn\nMENUITEM=Tavo\nMENUITEM=Unlurn\nMENUITEM=../Other/x\n"
            "MENUITEM=Else\nFONT=GDGAIJI.TTE,Extra\nFONT=../evil.ttf,Evil\nFONT=other.ttf,Other\n"
            "DLL=liblurnsnd.so\nDLL=absent.so\nDLL=../lib/liblurnsnd.so\nDIRECTORY=" + R + "/Music\n"
            "DIRECTORY=" + R + "/empty/deeper/\nDIRECTORY=" + R + "/empty\nDIRECTORY=" + R + "/data\n"
            "DIRECTORY=" + R + "/link-folder\nDIRECTORY=/tmp\nDIRECTORY= \t\nADDDIR=" + R + "\n"
            "[Files]\n   \n" + R + "/tavo\n" + R + "/data/a.dat,1\n" + R + "/data/b.dat\n" + R + "/data/*.dat\n" +
            R + "/data/?.dat\n" + R + "/link-file\n" + R + "/link-dir/victim.txt\n" + R + "/data/../../beside.txt\n" +
            home_ + "/games/beside.txt\n" + home_ + "/secret.txt\n" + "data/keep.dat\n" + R + "/missing.dat\n" +
            share_ + "/tavo/Save/slot1.sav\n" + R + "/unlurn\n" + info + "\n" + R + "/GDGAIJI.TTE\n" + R +
            "/Music/Track01.wav\n" + R + "/Music/Track02.wav\n" + R + "/Music/Track03.wav\n");

  const std::set<std::string> skip{"run", "tmp", "record.txt", "home/.config/lurn"};
  const auto before = Manifest(top_, skip);
  int status = -1;
  const std::string said = RunProgram({info}, &status);
  EXPECT_EQ(status, 0);

  auto expected = before;
  for (const char* gone :
       {"home/games/tavo/tavo", "home/games/tavo/data/a.dat", "home/games/tavo/data/b.dat",
        "home/games/tavo/data/?.dat", "home/games/tavo/link-file", "home/games/tavo/empty/deeper",
        "home/games/tavo/empty", "home/games/tavo/unlurn", "home/games/tavo/rmLurn.bin",
        "home/games/tavo/unlurn.inf", "home/games/tavo/GDGAIJI.TTE", "home/.local/share/fonts/GDGAIJI.TTE",
        "home/.local/share/applications/Lurn/Tavo.desktop", "home/.local/share/applications/Lurn/Unlurn.desktop"})
    EXPECT_EQ(expected.erase(gone), 1u) << gone;
  EXPECT_EQ(Manifest(top_, skip), expected) << said;

  // Each refused entry is named once.
  for (const std::string& refused : {R + "/link-dir", R + "/Music", std::string("other.ttf"), std::string("Else"),
                                     R + "/data/../../beside.txt", home_ + "/games/beside.txt", home_ + "/secret.txt",
                                     std::string("data/keep.dat"), share_ + "/tavo/Save/slot1.sav", R + "/link-folder",
                                     std::string("/tmp"), std::string("../evil.ttf"), std::string("../Other/x"),
                                     std::string("../lib/liblurnsnd.so")})
    EXPECT_EQ(Count(said, "「" + refused + "」不在安裝目錄內，未刪除。"), 1) << refused << "\n" << said;
  EXPECT_EQ(Count(said, "不在安裝目錄內"), 14) << said;
  // The shared library is reported, never removed; the absent one is not named.
  EXPECT_EQ(Count(said, "下列的檔案可能被其他應用程式使用中，因此無法刪除。\n\n" + R + "/lib/liblurnsnd.so\n"), 1) << said;
  EXPECT_EQ(Count(said, "absent.so"), 0);
  EXPECT_EQ(Count(said, "下列的檔案可能被其他翠嶺應用程式使用中。可以刪除嗎？"), 1);

  // The registry: this application's keys go, the other's stay, and with
  // them the maker's key; the extra-character font value goes.
  tavo::sys::ReloadRegistry();
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"));
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, "Software\\Lurn\\Other", "Path"));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Lurn"));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavo"));
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Else"));
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, "EUDC\\932", "SystemDefaultEUDCFont"));

  // The second stage ran from its own copy, in memory, with the
  // depth 0 (no DIRDEPTH line) and the uninstaller's path, and cleaned up.
  const std::string record = ReadAll(top_ + "/record.txt");
  std::vector<std::string> args;
  std::istringstream lines(record);
  for (std::string l; std::getline(lines, l);) args.push_back(l);
  ASSERT_EQ(args.size(), 3u) << record;
  // A copy of no name: nothing was made in any folder for it.
  EXPECT_EQ(args[0], "~rmLurn.~");
  EXPECT_EQ(args[1], "0");
  EXPECT_EQ(args[2], R + "/unlurn");
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
}

// The game runs in this session, with the default home or one of its own
// (TAVO_HOME, where its lock lies): either way the uninstaller, started from
// the menu without TAVO_HOME, refuses.
TEST_F(Sandbox, RunningGameBlocksTheRun) {
  InstallWithOneFile();
  ASSERT_TRUE(RegisterGamesClass());
  for (const std::string& gameHome : {std::string(), top_ + "/own home"}) {
    SCOPED_TRACE(gameHome);
    // This process plays the game: its main window is up.
    if (!gameHome.empty()) ::setenv("TAVO_HOME", gameHome.c_str(), 1);
    HWND frame = CreateWindowEx(0, kGameWindowClass, "Tavo", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                nullptr, nullptr, nullptr);
    ::unsetenv("TAVO_HOME");
    ASSERT_NE(frame, nullptr);
    const std::string said = RunProgram({root_ + "/unlurn.inf"});
    EXPECT_NE(said.find("請結束應用程式後執行。"), std::string::npos) << said;
    EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
    EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
    DestroyWindow(frame);
  }
  // Once the game has ended, the same run goes through.
  RunProgram({root_ + "/unlurn.inf"});
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
}

// Without a display nobody can answer the question: it is said on standard
// error and taken as No, so nothing goes.
TEST_F(Sandbox, WithoutADisplayTheQuestionIsAnsweredNo) {
  InstallPrograms();
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\nAPPREGISTRY=Tavo\n" + root_ + "/data/a.dat\n");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo", "Path", "/x");
  env_.erase("TAVO_BACKEND");
  env_["DISPLAY"] = "";
  env_["WAYLAND_DISPLAY"] = "";
  ::unsetenv("TAVO_BACKEND");
  int status = -1;
  const std::string said = RunProgram({root_ + "/unlurn.inf"}, &status);
  ::setenv("TAVO_BACKEND", "null", 1);
  EXPECT_EQ(status, 0);
  EXPECT_NE(said.find("[翠嶺解除安裝程式] 要刪除Tavo嗎？\n(answered No: without a display nobody can answer)\n"),
            std::string::npos)
      << said;
  // Its own boxes only: no note of the missing display.
  EXPECT_EQ(said.find("no display"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
  tavo::sys::ReloadRegistry();
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"));
  EXPECT_FALSE(fs::exists(top_ + "/record.txt"));
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
}

// A file-size limit smaller than the second stage fails its copy as a full
// disk would: the run says so and ends by itself, nothing removed and no
// half copy left. The limit falls on a whole block of the copy, so the write
// after it is refused outright rather than cut short.
TEST_F(Sandbox, AFileSizeLimitFailsTheCopyWithAWord) {
  InstallPrograms();
  // Two blocks at least whatever the build makes of the second stage (a
  // release build's is far smaller than the limit); the copy fails before
  // it could ever run.
  fs::resize_file(root_ + "/rmLurn.bin", std::max<std::uintmax_t>(fs::file_size(root_ + "/rmLurn.bin"), 3 * 65536));
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  int status = -1;
  const std::string said = RunProgram({root_ + "/unlurn.inf"}, &status, 65536);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("檔案複製失敗。"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
}

// The tests' hold is no wait for a player's run: with the hook's variable
// naming a FIFO nobody reads, the run goes through without waiting on it.
TEST_F(Sandbox, TheTestHoldNeverKeepsARunWaitingOnAFifoNobodyReads) {
  InstallWithOneFile();
  const std::string fifo = top_ + "/nobody.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> envText = Environment();
  envText.push_back("UNLURN_HOLD_BEFORE_REMOVAL=" + fifo);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = root_ + "/unlurn", list = root_ + "/unlurn.inf";
  char* argv[] = {program.data(), list.data(), nullptr};
  int err[2];
  ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(err[1]);
  // Until it ends; the system shows a program waiting for the other end
  // of a FIFO, and one found so is let go and fails the test.
  const std::string wchan = "/proc/" + std::to_string(pid) + "/wchan";
  std::string said;
  bool waited = false;
  for (char buf[4096];;) {
    pollfd p{err[0], POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
      const ssize_t n = ::read(err[0], buf, sizeof buf);
      if (n <= 0) break;
      said.append(buf, static_cast<std::size_t>(n));
    } else if (ReadAll(wchan) == "wait_for_partner") {
      waited = true;
      ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    }
  }
  ::close(err[0]);
  ::waitpid(pid, nullptr, 0);
  EXPECT_FALSE(waited) << said;
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
}

// A second uninstaller ends without a word while one runs: one of this
// user's finds the first's lock, one of another user's (a lock of its own
// elsewhere) the first's hold on the install; neither removes anything.
TEST_F(Sandbox, SecondUninstallerEndsSilently) {
  InstallPrograms();
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  ASSERT_TRUE(AcquireUnlurnLock());  // as the first uninstaller would
  int status = -1;
  EXPECT_EQ(RunProgram({root_ + "/unlurn.inf"}, &status), "");
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  EXPECT_FALSE(fs::exists(top_ + "/record.txt"));
  ReleaseUnlurnLock();
  // A real first run, held before anything goes.
  const bool root = ::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0;
  if (root) {
    ::chmod(top_.c_str(), 0755);
    fs::create_directories(top_ + "/other/run");
    ::chmod((top_ + "/other/run").c_str(), 0700);
    ASSERT_EQ(::chown((top_ + "/other").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((top_ + "/other/run").c_str(), 65534, 65534), 0);
  }
  std::string second, bare, other;
  int secondStatus = -1;
  RunProgram({root_ + "/unlurn.inf"}, &status, RLIM_INFINITY, {}, {}, [&](pid_t) {
    second = RunProgram({root_ + "/unlurn.inf"}, &secondStatus);
    // One started bare ends as silently: the first run's lock is looked
    // for before its command line is.
    bare = RunProgram({});
    if (!root) return;
    const auto saved = env_;
    for (const char* key : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"}) env_[key] = top_ + "/other";
    env_["XDG_RUNTIME_DIR"] = top_ + "/other/run";
    other = RunProgram({root_ + "/unlurn.inf"}, nullptr, RLIM_INFINITY, {},
                       {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    env_ = saved;
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  });
  EXPECT_EQ(second, "");
  EXPECT_EQ(secondStatus, 0);
  EXPECT_EQ(bare, "");
  EXPECT_EQ(other, "");
  if (!root) std::printf("[  SKIPPED ] another user's second run: only the superuser can start one\n");
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
}

// Something other than the lock file at its name cannot keep a second run
// out, nor something other than the removal mark at its name a game: the
// run names it and removes nothing; what it is stays untouched.
TEST_F(Sandbox, ALockNameThatIsNotALockFileIsNamedAndStopsTheRun) {
  InstallPrograms();
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  const std::string lock = top_ + "/run/unLurnMutex.lock";
  const std::string players = home_ + "/letter.txt";
  const struct {
    const char* what;
    std::function<void()> make;
    const char* why;
  } cases[] = {
      {"a folder", [&] { fs::create_directories(lock + "/inside"); }, "Is a directory"},
      {"a link to a player's file", [&] { Put(players, "a letter"), fs::create_symlink(players, lock); },
       "a symbolic link"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "not a plain file"},
  };
  for (const auto& c : cases) {
    c.make();
    int status = -1;
    const std::string said = RunProgram({root_ + "/unlurn.inf"}, &status);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_NE(said.find("CreateMutex: " + lock + ": " + c.why), std::string::npos) << c.what << "\n" << said;
    EXPECT_EQ(said.find("要刪除"), std::string::npos) << c.what << "\n" << said;
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat")) << c.what;
    EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin")) << c.what;
    EXPECT_FALSE(fs::exists(top_ + "/record.txt")) << c.what;
    std::error_code ec;
    if (fs::is_symlink(lock)) {
      EXPECT_EQ(ReadAll(players), "a letter");
      fs::remove(lock);
    } else {
      EXPECT_TRUE(fs::exists(lock)) << c.what;
      fs::remove_all(lock, ec);
    }
  }
}

TEST_F(Sandbox, WithoutTheSecondStageNothingIsRemoved) {
  InstallPrograms();
  fs::remove(root_ + "/rmLurn.bin");
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\nAPPREGISTRY=Tavo\n" + root_ + "/data/a.dat\n");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo", "Path", "/x");
  const std::string said = RunProgram({"  *\t" + root_ + "/unlurn.inf"});
  EXPECT_NE(said.find("檔案複製失敗。\n找不到「" + root_ + "/rmLurn.bin」。"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  tavo::sys::ReloadRegistry();
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"));
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
}

TEST_F(Sandbox, ALinkToTheSecondStageIsNotCopied) {
  InstallPrograms();
  fs::rename(root_ + "/rmLurn.bin", top_ + "/rmLurn.bin");
  fs::create_symlink(top_ + "/rmLurn.bin", root_ + "/rmLurn.bin");
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_NE(said.find("檔案複製失敗。"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_symlink(root_ + "/rmLurn.bin"));
}

// A font or an icon outside the root goes only when the root holds a copy of
// the font or the program the icon is named after: list lines that name
// files the root does not hold make nothing of the user's the install's.
TEST_F(Sandbox, AListLineAloneMakesNoFontOrIconOfTheUsersTheInstalls) {
  InstallPrograms();
  const std::string R = root_;
  const std::string icons = share_ + "/icons/hicolor/48x48/apps";
  Put(share_ + "/fonts/user-font.ttf", "the player's font");
  Put(icons + "/notes.png", "the player's notes icon");
  Put(R + "/tavo", "game program");
  Put(icons + "/tavo.png", "the game's icon");
  Put(R + "/unlurn.inf",
      "TITLE=Tavo\nFONT=user-font.ttf,User Font\nICON=hicolor/48x48/apps/notes.png\n"
      "ICON=hicolor/48x48/apps/tavo.png\n[Files]\n" +
          R + "/user-font.ttf\n" + R + "/notes\n" + R + "/tavo\n");
  const std::string said = RunProgram({R + "/unlurn.inf"});
  EXPECT_EQ(ReadAll(share_ + "/fonts/user-font.ttf"), "the player's font") << said;
  EXPECT_EQ(ReadAll(icons + "/notes.png"), "the player's notes icon") << said;
  EXPECT_FALSE(fs::exists(icons + "/tavo.png")) << said;
  for (const char* refused : {"user-font.ttf", "hicolor/48x48/apps/notes.png"})
    EXPECT_EQ(Count(said, std::string("「") + refused + "」不在安裝目錄內，未刪除。"), 1) << said;
  EXPECT_EQ(Count(said, "可以刪除嗎"), 0) << said;
}

// A font outside the root goes only when the root holds a copy with its
// very bytes (compared after the root's own files are gone), an icon only
// when it is named after a program of the root. What is not there is
// passed over without a word; a link in their place, whatever it names, is
// named and left, as a menu entry is.
TEST_F(Sandbox, FontsGoOnlyAsCopiesOfTheRootsAndLinksInTheirPlaceStay) {
  InstallPrograms();
  const std::string R = root_, fonts = share_ + "/fonts", icons = share_ + "/icons/hicolor/48x48/apps";
  const std::string elsewhere = top_ + "/elsewhere";
  Put(elsewhere + "/linked.ttf", "the install's font");
  Put(elsewhere + "/linked.png", "an icon elsewhere");
  Put(R + "/tavo", "game program");
  struct Case {
    const char* what;
    std::string line;  // FONT=... or ICON=...
    std::function<void()> make;
    std::string place;  // what the player has, or would have
    bool stays, named;
  };
  const Case cases[] = {
      {"a font whose root copy holds other bytes", "FONT=other.ttf,Other",
       [&] { Put(R + "/sub/other.ttf", "the install's font"), Put(fonts + "/other.ttf", "the player's font"); },
       fonts + "/other.ttf", true, true},
      {"a font whose root copy holds the same bytes", "FONT=same.ttf,Same",
       [&] { Put(R + "/fonts/same.ttf", "the install's font"), Put(fonts + "/same.ttf", "the install's font"); },
       fonts + "/same.ttf", false, false},
      {"a font that is nowhere", "FONT=gone.ttf,Gone", [] {}, fonts + "/gone.ttf", false, false},
      {"a font the player does not have", "FONT=unplaced.ttf,Unplaced", [&] { Put(R + "/unplaced.ttf", "x"); },
       fonts + "/unplaced.ttf", false, false},
      {"a font that is a link to a copy elsewhere", "FONT=linked.ttf,Linked",
       [&] {
         Put(R + "/linked.ttf", "the install's font");
         fs::create_symlink(elsewhere + "/linked.ttf", fonts + "/linked.ttf");
       },
       fonts + "/linked.ttf", true, true},
      {"a font that is a dangling link", "FONT=dangling.ttf,Dangling",
       [&] {
         Put(R + "/dangling.ttf", "x");
         fs::create_symlink(top_ + "/never-made.ttf", fonts + "/dangling.ttf");
       },
       fonts + "/dangling.ttf", true, true},
      {"an icon of a program of the root", "ICON=hicolor/48x48/apps/tavo.png",
       [&] { Put(icons + "/tavo.png", "the game's icon"); }, icons + "/tavo.png", false, false},
      {"an icon of a program of the root that is a link", "ICON=hicolor/48x48/apps/linked.png",
       [&] {
         Put(R + "/linked", "a program");
         fs::create_symlink(elsewhere + "/linked.png", icons + "/linked.png");
       },
       icons + "/linked.png", true, true},
      {"an icon that is nowhere", "ICON=hicolor/48x48/apps/absent.png", [] {}, icons + "/absent.png", false, false},
      // A folder of the player's at the name is no font or icon of the
      // install's: named and left with what it holds.
      {"a font that is a folder", "FONT=folder.ttf,Folder",
       [&] { Put(R + "/folder.ttf", "x"), Put(fonts + "/folder.ttf/inside", "the player's"); },
       fonts + "/folder.ttf/inside", true, true},
      {"an icon that is a folder", "ICON=hicolor/48x48/apps/tavo-folder.png",
       [&] { Put(R + "/tavo-folder", "a program"), Put(icons + "/tavo-folder.png/inside", "the player's"); },
       icons + "/tavo-folder.png/inside", true, true},
  };
  std::string info = "TITLE=Tavo\n", files = "[Files]\n" + R + "/tavo\n" + R + "/linked\n" + R + "/tavo-folder\n";
  for (const Case& c : cases) {
    c.make();
    info += c.line + "\n";
  }
  for (const char* f : {"/sub/other.ttf", "/fonts/same.ttf", "/unplaced.ttf", "/linked.ttf", "/dangling.ttf",
                        "/folder.ttf"})
    files += R + f + "\n";
  Put(R + "/unlurn.inf", info + files);
  const std::string said = RunProgram({R + "/unlurn.inf"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fs::exists(fs::symlink_status(c.place)), c.stays) << said;
    const std::string name = c.line.substr(c.line.find('=') + 1, c.line.find(',') - c.line.find('=') - 1);
    EXPECT_EQ(Count(said, "「" + name + "」不在安裝目錄內，未刪除。"), c.named ? 1 : 0) << said;
  }
  // Asked once, for the one copy of the install's.
  EXPECT_EQ(Count(said, "可以刪除嗎"), 1) << said;
  EXPECT_NE(said.find("可以刪除嗎？\n\n" + fonts + "/same.ttf\n"), std::string::npos) << said;
  EXPECT_EQ(ReadAll(fonts + "/other.ttf"), "the player's font");
  EXPECT_EQ(ReadAll(elsewhere + "/linked.ttf"), "the install's font");
  EXPECT_EQ(ReadAll(elsewhere + "/linked.png"), "an icon elsewhere");
  // The root's own files went first, all the same.
  EXPECT_FALSE(fs::exists(R + "/fonts/same.ttf"));
  EXPECT_FALSE(fs::exists(R + "/sub/other.ttf"));
}

// A line far longer than any path is one refusal, not a box for each piece
// of it; and no piece of it is taken for a file to remove.
TEST_F(Sandbox, AnOverlongListLineIsRefusedOnce) {
  InstallPrograms();
  Put(root_ + "/data/keep.dat", "kept");
  Put(root_ + "/data/a.dat", "a");
  Put(root_ + "/unlurn.inf",
      "TITLE=Tavo\n" + std::string(200000, 'x') + "=" + root_ + "/data/keep.dat\n" + root_ + "/data/a.dat\n");
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_EQ(Count(said, "解除安裝程式的情報檔案不正確。"), 2)
      << said.substr(0, 2000);  // the box and the caption of the next
  EXPECT_EQ(Count(said, "不在安裝目錄內"), 0) << said.substr(0, 2000);
  EXPECT_LT(said.size(), 2000u);
  EXPECT_EQ(ReadAll(root_ + "/data/keep.dat"), "kept");
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
}

// The game program as a player starts it, beside the uninstaller: a window
// of its own, on SDL's dummy display so that it waits for the player as a
// shown window does (a headless game ends as soon as its title waits for
// input), started in this sandbox's session with these variables changed
// ("" removes one). It is waited for until it says `awaited` on standard
// error, and ended by its id when the object goes.
class GameBeside {
 public:
  // `awaited` "" waits for nothing; `program` is the game program started
  // (the build's, or the install's).
  // `wrapper` starts it (as another user, say).
  GameBeside(std::vector<std::string> envText, const std::string& awaited,
             const std::string& program = TAVO_PROGRAM, const std::vector<std::string>& wrapper = {}) {
    // A variable the row set already stands (the first of a name counts).
    envText.insert(envText.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    pid_ = Spawn(envText, pipe_, program, wrapper);
    if (awaited.empty()) return;
    const auto heard = [&] {
      const std::size_t at = said_.find(awaited);
      return at != std::string::npos && said_.find('\n', at) != std::string::npos;
    };
    for (char buf[4096]; pid_ > 0 && !heard();) {
      const ssize_t n = ::read(pipe_, buf, sizeof buf);
      if (n <= 0) break;  // it ended without saying it
      said_.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Waits until `seen` holds, taking in what the game says meanwhile; false
  // when the game ends first. Each look comes after the game said something
  // or a moment passed: what is looked for is a file's or a lock's state.
  bool WaitUntil(const std::function<bool()>& seen) {
    for (char buf[4096];;) {
      if (seen()) return true;
      if (pid_ <= 0) return false;
      if (::waitpid(pid_, &status_, WNOHANG) != 0) {
        pid_ = -1;  // ended and reaped: its id is no longer ours to signal
        return false;
      }
      pollfd p{pipe_, POLLIN, 0};
      if (::poll(&p, 1, 10) > 0) {
        const ssize_t n = ::read(pipe_, buf, sizeof buf);
        if (n > 0) said_.append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  ~GameBeside() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    for (char buf[4096]; pipe_ >= 0 && ::read(pipe_, buf, sizeof buf) > 0;) {
    }
    if (pipe_ >= 0) ::close(pipe_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  GameBeside(const GameBeside&) = delete;
  GameBeside& operator=(const GameBeside&) = delete;
  const std::string& Said() const { return said_; }
  pid_t Pid() const { return pid_; }
  // Waits for the game to end by itself; its exit status (-1 for a signal).
  int Ended() {
    for (char buf[4096]; pipe_ >= 0;) {
      const ssize_t n = ::read(pipe_, buf, sizeof buf);
      if (n <= 0) break;
      said_.append(buf, static_cast<std::size_t>(n));
    }
    if (pid_ > 0) ::waitpid(pid_, &status_, 0);
    pid_ = -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

  // Starts the game with `envText`, its standard error into `readEnd`. It
  // ends with this program, however this one ends: a game waiting for a
  // player would otherwise wait on after it.
  static pid_t Spawn(const std::vector<std::string>& envText, int& readEnd,
                     const std::string& programPath = TAVO_PROGRAM, const std::vector<std::string>& wrapper = {}) {
    std::vector<std::string> envCopy = envText;
    std::vector<char*> envp;
    for (std::string& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText = wrapper;
    argText.insert(argText.end(), {programPath, "/MW"});
    std::vector<char*> argv;
    for (std::string& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string program = argText[0];
    int fds[2];
    readEnd = -1;
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(127);
      const int devNull = ::open("/dev/null", O_WRONLY);
      if (devNull < 0 || ::dup2(devNull, 1) < 0 || ::dup2(fds[1], 2) < 0) ::_exit(127);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
  }

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  int status_ = 0;
  std::string said_;
};

// The start-up data set the test programs share, drawn by a process of its
// own: drawing needs the game's services, which this program (the
// uninstaller's, below them) does not place. Its folder, or "" when it
// could not be made.
TEST(SandboxKit, DISABLED_DrawTheStartupKit) {
  UseHeadlessServices();
  std::filesystem::path folder;
  const std::string why = tavo::test::SharedStartupKit(&folder);
  std::fprintf(stderr, "%s\n", why.c_str());
  std::exit(why.empty() ? 0 : 1);
}

std::string StartupKit() {
  std::string self = fs::read_symlink("/proc/self/exe");
  std::string filter = "--gtest_filter=SandboxKit.DISABLED_DrawTheStartupKit", also = "--gtest_also_run_disabled_tests";
  char* argv[] = {self.data(), filter.data(), also.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return "";
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) && WEXITSTATUS(st) == 0 ? std::string(TAVO_TEST_BINARY_DIR) + "/sample-data" : "";
}

// A user's name as the system gives it, else its number.
std::string OtherUsersName(uid_t uid) {
  const passwd* pw = ::getpwuid(uid);
  return pw ? pw->pw_name : std::to_string(uid);
}

// A game runs in this session while the uninstaller starts from the menu.
// Whatever stands at the game's own lock, the game keeps its session marker
// and the uninstaller sees it (a second game of the home finds it too); and
// wherever the uninstaller's look-out for that marker fails, the game may
// run unseen: it names the place and removes nothing. The game says on
// standard error, as its window comes, what it could not take.
TEST_F(Sandbox, ARunningGameIsSeenOrTheRunStopsWhateverStandsInTheWay) {
  InstallWithOneFile();
  const std::string data = StartupKit();
  ASSERT_FALSE(data.empty());
  const std::string runtime = top_ + "/run";
  const std::string own = home_ + "/.local/state/lurn/session";
  fs::create_directories(home_ + "/.local/state/lurn");
  const std::string marker = std::string("/") + kGameWindowClass + ".running";
  const std::string lock = home_ + "/.config/lurn/" + kGameWindowClass + ".lock";
  const std::string players = home_ + "/letter.txt";
  Put(players, "a letter");
  const bool root = ::geteuid() == 0;
  struct Row {
    const char* what;
    std::function<void()> make;
    // Variables of the session for this row; "" removes one.
    std::map<std::string, std::string> session;
    // What the game says as its window comes: the place and the reason.
    std::string place, why;
    // Whether the uninstaller still sees the game (else it cannot tell).
    bool seen;
  };
  std::vector<Row> rows = {
      // The game's own lock cannot be used: the session's places hold.
      {"the lock is a link to a player's file", [&] { fs::create_symlink(players, lock); }, {}, lock,
       "it is a symbolic link", true},
      {"the lock is a dangling link", [&] { fs::create_symlink(top_ + "/never-made", lock); }, {}, lock,
       "it is a symbolic link", true},
      {"the lock is a folder", [&] { fs::create_directories(lock + "/in"); }, {}, lock, "it is a folder", true},
      {"the lock is a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, {}, lock,
       "it is not a regular file", true},
      // (A settings folder that cannot be read is told in a box before the
      // window comes, which no one here answers: this one is merely absent.)
      {"the settings folder cannot be made", [] {}, {{"XDG_CONFIG_HOME", "/proc"}},
       std::string("/proc/lurn/") + kGameWindowClass + ".lock", "it cannot be made", true},
      // Something else stands where the folder or the marker should be.
      {"the private folder is a link", [&] { fs::create_symlink(runtime, own); }, {{"XDG_RUNTIME_DIR", ""}}, own,
       "it is a symbolic link", false},
      {"the private folder is a file", [&] { Put(own, "x"); }, {{"XDG_RUNTIME_DIR", ""}}, own, "it is not a folder",
       false},
      {"the marker is a link", [&] { fs::create_symlink(players, runtime + marker); }, {}, runtime + marker,
       "it is a symbolic link", false},
      {"the marker is a FIFO", [&] { ASSERT_EQ(::mkfifo((runtime + marker).c_str(), 0600), 0); }, {},
       runtime + marker, "it is not a regular file", false},
      {"the marker is a folder", [&] { fs::create_directories(runtime + marker + "/in"); }, {}, runtime + marker,
       "it is a folder", false},
  };
  // The superuser reads and writes whatever the modes say, and alone can
  // give a folder to another user.
  if (root) {
    rows.push_back({"the private folder is another user's",
                    [&] {
                      fs::create_directories(own);
                      ASSERT_EQ(::chown(own.c_str(), 4242, 4242), 0);
                    },
                    {{"XDG_RUNTIME_DIR", ""}}, own, "it is another user's folder (" + OtherUsersName(4242) + ")",
                    false});
  } else {
    // A home the game cannot write at all is told in a box before its
    // window comes, which no one here can answer; the settings folder
    // alone holds the lock.
    rows.push_back({"the settings folder cannot be written",
                    [&] {
                      fs::create_directories(home_ + "/.config/lurn");
                      ::chmod((home_ + "/.config/lurn").c_str(), 0555);
                    },
                    {}, lock, std::strerror(EACCES), true});
    rows.push_back({"the runtime folder cannot be written", [&] { ::chmod(runtime.c_str(), 0500); }, {},
                    runtime + marker, std::strerror(EACCES), false});
    rows.push_back({"the runtime folder cannot be read", [&] { ::chmod(runtime.c_str(), 0); }, {}, runtime + marker,
                    std::strerror(EACCES), false});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const auto saved = env_;
    for (const auto& [k, v] : row.session) {
      if (v.empty())
        env_.erase(k);
      else
        env_[k] = v;
    }
    fs::create_directories(home_ + "/.config/lurn");
    row.make();
    // The game, with the data set and a window of its own.
    std::vector<std::string> gameEnv = Environment();
    gameEnv.erase(std::remove(gameEnv.begin(), gameEnv.end(), "TAVO_BACKEND=null"), gameEnv.end());
    gameEnv.push_back("TAVO_DATA=" + data);
    // Where the look-out fails, the game has a home of its own: its lock
    // there shows it to no uninstaller of the default home, and only the
    // session's marker could.
    if (!row.seen) gameEnv.push_back("TAVO_HOME=" + top_ + "/own home");
    // Said as its window comes, once what it could take is taken; the line
    // is waited for by its start alone, so that a game that says it
    // otherwise fails the row rather than leaving it waiting.
    const std::string gameSays = row.seen ? "the instance lock " + row.place + " is not used: "
                                          : std::string("the session marker is not kept (");
    const std::string gameLine =
        row.seen ? gameSays + row.why + "; a second game of this home finds this one by " + runtime + "/"
                 : gameSays + row.place + ": " + row.why;
    {
      GameBeside game(gameEnv, gameSays);
      ASSERT_NE(game.Said().find(gameLine), std::string::npos) << game.Said();
      // The uninstaller, started meanwhile, removes nothing.
      int status = -1;
      const std::string said = RunProgram({root_ + "/unlurn.inf"}, &status);
      EXPECT_EQ(status, 0);
      if (row.seen)
        EXPECT_NE(said.find("請結束應用程式後執行。"), std::string::npos) << said;
      else
        EXPECT_NE(said.find("[API 錯誤] FindWindow: " + row.place + ": " + row.why), std::string::npos) << said;
      EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
      EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
      EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
      // A second game of the same home finds the first and leaves at once.
      if (row.seen) {
        std::vector<std::string> second = gameEnv;
        second.push_back("TAVO_BACKEND=null");
        int errFd = -1;
        const pid_t pid = GameBeside::Spawn(second, errFd);
        ASSERT_GT(pid, 0);
        std::string told;
        for (char buf[4096]; errFd >= 0;) {
          const ssize_t n = ::read(errFd, buf, sizeof buf);
          if (n <= 0) break;
          told.append(buf, static_cast<std::size_t>(n));
        }
        ::close(errFd);
        int st = -1;
        ::waitpid(pid, &st, 0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << told;
        EXPECT_EQ(told.find("waiting in"), std::string::npos) << told;
      }
    }
    ::chmod(runtime.c_str(), 0700);
    ::chmod((home_ + "/.config/lurn").c_str(), 0700);
    std::error_code ec;
    for (const std::string& made : {own, runtime + marker, lock})
      fs::remove_all(made, ec);
    env_ = saved;
  }
  EXPECT_EQ(ReadAll(players), "a letter");
  EXPECT_FALSE(fs::exists(top_ + "/never-made"));
}

// A system tool by its full path, "" when this machine has none.
std::string Tool(const std::string& name) {
  for (const char* folder : {"/usr/bin/", "/usr/sbin/", "/bin/", "/sbin/"})
    if (::access((folder + name).c_str(), X_OK) == 0) return folder + name;
  return "";
}

// Whether a process holds a lock (shared or not) on the file at `path`.
bool LockHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// The install's own game beside the uninstaller: a copy of the build's
// program, installed in the root as the install places it.
class InstalledGame : public Sandbox {
 protected:
  void SetUp() override {
    Sandbox::SetUp();
    InstallWithOneFile();
    // A copy, not a link: the build's own program, which other tests run
    // meanwhile, is not the install's game.
    CopyProgram(TAVO_PROGRAM, root_ + "/tavo");
    data_ = StartupKit();
    ASSERT_FALSE(data_.empty());
  }
  // The variables of a game with `changes` to the session's ("" removes
  // one), a window of its own and the data set.
  std::vector<std::string> GameEnvironment(const std::map<std::string, std::string>& changes) {
    const auto saved = env_;
    for (const auto& [k, v] : changes) {
      if (v.empty())
        env_.erase(k);
      else
        env_[k] = v;
    }
    std::vector<std::string> envText = Environment();
    env_ = saved;
    envText.erase(std::remove(envText.begin(), envText.end(), "TAVO_BACKEND=null"), envText.end());
    envText.push_back("TAVO_DATA=" + data_);
    return envText;
  }
  // The session marker a game with these variables holds.
  static std::string MarkerOf(const std::vector<std::string>& envText) {
    std::string run, state, home;
    for (const std::string& kv : envText) {
      if (run.empty() && kv.rfind("XDG_RUNTIME_DIR=", 0) == 0) run = kv.substr(16);
      if (state.empty() && kv.rfind("XDG_STATE_HOME=", 0) == 0) state = kv.substr(15);
      if (home.empty() && kv.rfind("HOME=", 0) == 0) home = kv.substr(5);
    }
    const std::string folder = !run.empty() && run[0] == '/' ? run
                               : (!state.empty() && state[0] == '/' ? state : home + "/.local/state") + "/lurn/session";
    return folder + "/" + kGameWindowClass + ".running";
  }
  // Nothing of the install went, and the run left nothing behind.
  void ExpectTheInstallStands(const std::string& said) {
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat")) << said;
    EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin")) << said;
    EXPECT_FALSE(fs::exists(top_ + "/record.txt"));
    for (const auto& e : fs::directory_iterator(top_ + "/tmp"))
      EXPECT_EQ(e.path().filename().string().rfind("unlurn-", 0), std::string::npos) << e.path();
  }
  // The dynamic loader this program (and so the game) is started by, ""
  // when it names none.
  static std::string Loader() {
    std::string interpreter;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
          for (int i = 0; i < info->dlpi_phnum; ++i)
            if (info->dlpi_phdr[i].p_type == PT_INTERP)
              *static_cast<std::string*>(out) =
                  reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
          return 1;  // the program itself comes first
        },
        &interpreter);
    return interpreter;
  }
  static std::string OwnerName() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? pw->pw_name : std::to_string(::geteuid());
  }
  // Starts a program as another user, who has none of this one's groups.
  static std::vector<std::string> AsPlayer() {
    return {Tool("setpriv"), "--reuid=" + std::to_string(kPlayer), "--regid=" + std::to_string(kPlayer),
            "--clear-groups", "--pdeathsig=KILL"};
  }
  // Whether another user's programs can be run here (as the superuser with
  // setpriv), else why not.
  static std::string WhyNoOtherUser() {
    if (::geteuid() != 0) return "only the superuser can start a program as another user";
    if (Tool("setpriv").empty()) return "setpriv is not installed";
    return "";
  }
  // The variables of the other user's game: a home of its own that it may
  // write, and the data set. Its home lock tells that it has started.
  std::vector<std::string> PlayerEnvironment() {
    const std::string player = top_ + "/player";
    for (const std::string& d : {player + "/run", player + "/tmp", player + "/home"}) fs::create_directories(d);
    ::chmod((player + "/run").c_str(), 0700);
    ChownAll(player, kPlayer);
    return GameEnvironment({{"HOME", player},
                            {"XDG_DATA_HOME", player + "/share"},
                            {"XDG_CONFIG_HOME", player + "/config"},
                            {"XDG_RUNTIME_DIR", player + "/run"},
                            {"TMPDIR", player + "/tmp"},
                            {"TAVO_HOME", player + "/home"}});
  }
  std::string PlayerLock() const { return top_ + "/player/home/" + kGameWindowClass + ".lock"; }
  static void ChownAll(const std::string& top, uid_t uid) {
    ::lchown(top.c_str(), uid, uid);
    for (const auto& e : fs::recursive_directory_iterator(top)) ::lchown(e.path().c_str(), uid, uid);
  }
  static constexpr uid_t kPlayer = 65534;
  std::string data_;
};

// However the game was started, and however far it has come, the
// uninstaller finds it as the system sees it (a process running the
// install's game) and removes nothing: the two need not agree on their
// session's folder, the marker may be gone or replaced, the game may hold
// none yet, and a game started while the question stands is found when it
// is answered.
TEST_F(InstalledGame, TheInstallsGameIsFoundHoweverItRuns) {
  const std::string game = root_ + "/tavo";
  // The game has a home of its own: its lock there shows it to no
  // uninstaller of the default home.
  const std::string ownHome = top_ + "/own home";
  const std::string homeLock = ownHome + "/" + kGameWindowClass + ".lock";
  for (const std::string& d : {top_ + "/run2", top_ + "/tmp2"}) fs::create_directories(d);
  ::chmod((top_ + "/run2").c_str(), 0700);
  struct Row {
    const char* what;
    // Changes to the session's variables ("" removes one) for each program.
    std::map<std::string, std::string> game, uninstaller;
    // Done once the game holds its marker.
    std::function<void(const std::string& marker)> meanwhile;
    // The game stops before its window: what it says there.
    std::string stopsAt;
    // The game starts while the uninstaller's question stands.
    bool atTheQuestion;
  };
  const auto none = [](const std::string&) {};
  const Row rows[] = {
      {"the game without a runtime folder, the uninstaller with one", {{"XDG_RUNTIME_DIR", ""}}, {}, none, "", false},
      {"the game with a runtime folder, the uninstaller without", {}, {{"XDG_RUNTIME_DIR", ""}}, none, "", false},
      {"the game's runtime folder relative", {{"XDG_RUNTIME_DIR", "run"}}, {}, none, "", false},
      {"two runtime folders", {{"XDG_RUNTIME_DIR", top_ + "/run2"}}, {}, none, "", false},
      {"two temporary folders", {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", top_ + "/tmp2"}}, {{"XDG_RUNTIME_DIR", ""}},
       none, "", false},
      {"a missing runtime folder", {{"XDG_RUNTIME_DIR", top_ + "/no-run"}}, {{"XDG_RUNTIME_DIR", top_ + "/no-run"}},
       none, "", false},
      {"a missing temporary folder", {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", top_ + "/no-tmp"}},
       {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", top_ + "/no-tmp"}}, none, "", false},
      {"the marker deleted while the game runs", {}, {}, [](const std::string& m) { fs::remove(m); }, "", false},
      {"the marker replaced while the game runs", {}, {}, [](const std::string& m) { fs::remove(m), Put(m, ""); },
       "", false},
      // Where no session folder can be made, none marks the game.
      {"a temporary folder nobody can write in", {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", "/sys"}},
       {{"XDG_RUNTIME_DIR", ""}}, none, "", false},
      {"the game at its first start-up box", {{"SDL_AUDIODRIVER", "none-such"}}, {}, none, "但遊戲仍可進行", false},
      {"the game started while the question stands", {}, {}, none, "", true},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::map<std::string, std::string> gameSession = row.game;
    gameSession["TAVO_HOME"] = ownHome;
    const std::vector<std::string> gameEnv = GameEnvironment(gameSession);
    const std::string marker = MarkerOf(gameEnv);
    const auto saved = env_;
    for (const auto& [k, v] : row.uninstaller) {
      if (v.empty())
        env_.erase(k);
      else
        env_[k] = v;
    }
    std::string said;
    std::optional<GameBeside> beside;
    // The game has come as far as the row takes it.
    const auto started = [&] {
      beside.emplace(gameEnv, row.stopsAt, game);
      if (row.stopsAt.empty()) {
        // The home's lock is taken last, after the marker where it can be.
        ASSERT_TRUE(beside->WaitUntil([&] { return LockHeld(homeLock); })) << beside->Said();
      } else {
        ASSERT_NE(beside->Said().find(row.stopsAt), std::string::npos) << beside->Said();
        EXPECT_FALSE(fs::exists(marker));
      }
      row.meanwhile(marker);
    };
    if (row.atTheQuestion) {
      said = RunProgram({root_ + "/unlurn.inf"}, nullptr, RLIM_INFINITY, started);
      EXPECT_LT(said.find("要刪除Tavo嗎？"), said.find("請結束應用程式後執行。")) << said;
    } else {
      started();
      said = RunProgram({root_ + "/unlurn.inf"});
      EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
    }
    EXPECT_NE(said.find("請結束應用程式後執行。"), std::string::npos) << said;
    EXPECT_EQ(said.find("API 錯誤"), std::string::npos) << said;
    ExpectTheInstallStands(said);
    beside.reset();
    env_ = saved;
    std::error_code ec;
    fs::remove_all(MarkerOf(Environment()), ec);
    fs::remove_all(marker, ec);
  }
}

// Whoever runs the game of the install, however it was started, and
// wherever the uninstaller runs, it removes nothing while the game runs:
// the game holds the install folder, and the refusal names what holds it
// as far as the system shows it. A game it does not hold the folder for
// (another program of the game's name) keeps nothing, and nor does a
// missing /proc: the folder's lock needs none.
TEST_F(InstalledGame, TheInstallsGameIsSeenWhoeverRunsItHoweverItWasStarted) {
  if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  ::chmod(top_.c_str(), 0755);
  const std::string game = root_ + "/tavo", elsewhere = top_ + "/elsewhere/tavo";
  fs::create_directories(top_ + "/elsewhere");
  CopyProgram(TAVO_PROGRAM, elsewhere);
  const std::string ownHome = top_ + "/own home";
  const std::string ownLock = ownHome + "/" + kGameWindowClass + ".lock";
  fs::create_directories(top_ + "/run2");
  ::chmod((top_ + "/run2").c_str(), 0700);
  const std::string unshare = Tool("unshare"), sh = Tool("sh"), loader = Loader();
  const std::vector<std::string> noProc = {unshare, "--mount", "--propagation", "private", sh, "-c",
                                           "umount -l /proc && exec \"$0\" \"$@\""};
  const std::vector<std::string> ownPids = {unshare, "--pid", "--fork", "--mount-proc"};
  // A game ends with what started it, as one started directly does.
  const std::vector<std::string> gameOwnPids = {unshare, "--pid", "--fork", "--kill-child", "--mount-proc"};
  enum class Player { None, Superuser, Other };
  struct Row {
    const char* what;
    Player game;
    std::string program;
    bool userInstall;      // the install and the uninstaller are the other user's
    bool setGroupId;       // the install's game carries a set-group-id bit
    bool executeOnly;      // the install's game is mode 0111
    std::vector<std::string> gameStarter, uninstaller;  // what starts each
    // What the refusal says, by the game's process id; "" when the run
    // goes through.
    std::function<std::string(pid_t)> said;
  };
  const auto theGame = [](const char* owner) {
    return [owner](pid_t pid) {
      return "請結束應用程式後執行。\n\n遊戲（行程 " + std::to_string(pid) + "，使用者 " + owner + "）\n";
    };
  };
  // A process holding the list for reading is a game, whatever the system
  // shows of its program.
  const auto aProcess = [](const char* owner) {
    return [owner](pid_t pid) {
      return "請結束應用程式後執行。\n\n行程 " + std::to_string(pid) + "（tavo，使用者 " + owner + "）\n";
    };
  };
  // One the system does not name (another PID namespace, no /proc) is told
  // by what it holds.
  const auto unnamedReader = [this](pid_t) {
    return "請結束應用程式後執行。\n\n無法得知名稱的程式（系統沒有顯示它的行程）持有「" + root_ +
           "/unlurn.inf」的讀取鎖（行程的記錄鎖）\n";
  };
  const std::function<std::string(pid_t)> goesThrough = [](pid_t) { return std::string(); };
  const std::vector<std::string> none;
  const std::vector<std::string> asPlayerThroughTheLoader = [&] {
    std::vector<std::string> w = AsPlayer();
    w.push_back(loader);
    return w;
  }();
  const Row rows[] = {
      {"a system install, the game another user's, the uninstaller the superuser's", Player::Other, game, false, false,
       false, AsPlayer(), none, theGame("nobody")},
      // The superuser's program cannot be looked at by the user: named as it shows.
      {"a user's install, the game the superuser's, the uninstaller the user's", Player::Superuser, game, true, false,
       false, none, AsPlayer(), aProcess("root")},
      {"a set-group-id game of the uninstaller's own user", Player::Other, game, true, true, false, AsPlayer(),
       AsPlayer(), aProcess("nobody")},
      {"the game started through the dynamic loader", Player::Superuser, game, false, false, false, {loader}, none,
       theGame("root")},
      {"another user's game started through the dynamic loader", Player::Other, game, false, false, false,
       asPlayerThroughTheLoader, none, theGame("nobody")},
      {"another user's game whose program cannot be read", Player::Other, game, false, false, true, AsPlayer(), none,
       theGame("nobody")},
      {"the uninstaller started through the dynamic loader", Player::Superuser, game, false, false, false, none,
       {loader}, theGame("root")},
      {"the uninstaller in a PID namespace of its own", Player::Superuser, game, false, false, false, none, ownPids,
       unnamedReader},
      // The game's own id is its namespace's: the system names the one it has here.
      {"the game in a PID namespace of its own", Player::Superuser, game, false, false, false, gameOwnPids, none,
       [](pid_t) { return std::string("請結束應用程式後執行。\n\n遊戲（行程 "); }},
      {"the uninstaller in a PID namespace of its own, the game's program unreadable", Player::Other, game, false,
       false, true, AsPlayer(), ownPids, unnamedReader},
      {"the uninstaller without /proc, the game running", Player::Superuser, game, false, false, false, none, noProc,
       unnamedReader},
      {"the uninstaller without /proc", Player::None, "", false, false, false, none, noProc, goesThrough},
      {"the uninstaller started through the dynamic loader, no game", Player::None, "", false, false, false, none,
       {loader}, goesThrough},
      {"another user's program of the game's name that cannot be read", Player::Superuser, elsewhere, true, false,
       false, none, AsPlayer(), goesThrough},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    bool allowed = true;
    for (const std::vector<std::string>* starter : {&row.gameStarter, &row.uninstaller}) {
      if (starter->size() > 1 && (*starter)[0] == unshare) {
        // Only a new namespace of the kind the row needs tells whether the
        // machine allows them.
        GameBeside check({"PATH=/usr/bin:/bin"}, "", "/bin/true", *starter);
        const int status = check.Ended();
        if (unshare.empty() || status != 0) {
          std::printf("[  SKIPPED ] %s: this machine does not allow it (%s)\n", row.what, check.Said().c_str());
          allowed = false;
        }
      }
      if (std::find(starter->begin(), starter->end(), loader) != starter->end() && loader.empty()) {
        std::printf("[  SKIPPED ] %s: this program names no dynamic loader\n", row.what);
        allowed = false;
      }
    }
    if (!allowed) continue;
    // Each row with the install whole.
    fs::remove(top_ + "/record.txt");
    InstallWithOneFile();
    CopyProgram(TAVO_PROGRAM, game);
    if (row.userInstall) ChownAll(top_, kPlayer);
    holdOwner_ = row.userInstall ? static_cast<int>(kPlayer) : -1;
    if (row.setGroupId) {
      ASSERT_EQ(::chown(game.c_str(), kPlayer, 0), 0);
      ASSERT_EQ(::chmod(game.c_str(), 02755), 0);
    }
    if (row.executeOnly) {
      ASSERT_EQ(::chmod(game.c_str(), 0111), 0);
    }
    std::optional<GameBeside> beside;
    if (row.game == Player::Other) {
      beside.emplace(PlayerEnvironment(), "", row.program, row.gameStarter);
      ASSERT_TRUE(beside->WaitUntil([&] { return LockHeld(PlayerLock()); })) << beside->Said();
    } else if (row.game == Player::Superuser) {
      // A session of its own: only the install shows the game.
      beside.emplace(GameEnvironment({{"TAVO_HOME", ownHome}, {"XDG_RUNTIME_DIR", top_ + "/run2"}}), "", row.program,
                     row.gameStarter);
      ASSERT_TRUE(beside->WaitUntil([&] { return LockHeld(ownLock); })) << beside->Said();
    }
    const std::string said = RunProgram({root_ + "/unlurn.inf"}, nullptr, RLIM_INFINITY, {}, row.uninstaller);
    const std::string expected = row.said(beside ? beside->Pid() : 0);
    EXPECT_EQ(said.find("API 錯誤"), std::string::npos) << said;
    if (expected.empty()) {
      EXPECT_NE(said.find("要刪除"), std::string::npos) << said;
      EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
      EXPECT_TRUE(fs::exists(top_ + "/record.txt")) << said;
    } else {
      EXPECT_NE(said.find(expected), std::string::npos) << said;
      EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
      ExpectTheInstallStands(said);
    }
    // unshare lets a game of its namespace end only with itself, and ends
    // only by a signal it cannot ignore.
    if (beside && row.gameStarter == gameOwnPids) ::kill(beside->Pid(), SIGKILL);
    beside.reset();
    holdOwner_ = -1;
    fs::create_directories(root_);
    ChownAll(top_, 0);
    if (fs::exists(game)) ::chmod(game.c_str(), 0755);
    std::error_code ec;
    fs::remove_all(ownHome, ec);
    fs::remove_all(top_ + "/player", ec);
  }
}

// What a test lets hold a lock: a program of the system's (Python) holding
// `path` as `wrapper` starts it, until the object goes, in one of these
// ways.
enum class LockKind {
  FlockShared,         // flock(2), shared
  FlockExclusive,      // flock(2), exclusive: a reader may take it
  RecordShared,        // a shared record lock, on a descriptor open for reading
  RecordExclusive,     // an exclusive record lock, on one open for writing
  RecordExclusiveRead, // an exclusive record lock tried on one open for reading
  HandedOn,            // a shared lock of the open file, taken by a process
                       // that hands the file to a child and ends
  RemovalByte,         // a write record lock on the uninstaller's byte alone
  RemovalByteOfOpenFile,  // the same, a lock of the open file
  PassedOn,            // a shared lock of the open file, its descriptor sent
                       // on a socket nobody reads and closed
};
class ForeignLock {
 public:
  ForeignLock(const std::string& path, LockKind kind, const std::vector<std::string>& wrapper) {
    static const char* const kScript =
        "import fcntl, os, struct, sys\n"
        "path, kind = sys.argv[1], sys.argv[2]\n"
        "fd = os.open(path, os.O_RDWR if kind in ('record-ex', 'removal', 'removal-ofd') else os.O_RDONLY)\n"
        "try:\n"
        "  if kind == 'flock-sh': fcntl.flock(fd, fcntl.LOCK_SH)\n"
        "  elif kind == 'flock-ex': fcntl.flock(fd, fcntl.LOCK_EX)\n"
        "  elif kind == 'record-sh': fcntl.lockf(fd, fcntl.LOCK_SH)\n"
        "  elif kind in ('record-ex', 'record-ex-read'): fcntl.lockf(fd, fcntl.LOCK_EX)\n"
        "  elif kind == 'removal': fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, int(sys.argv[3]))\n"
        "  elif kind == 'removal-ofd':\n"
        "    fcntl.fcntl(fd, 37, struct.pack('hhqqi', fcntl.F_WRLCK, 0, int(sys.argv[3]), 1, 0))\n"
        "  else: fcntl.fcntl(fd, 37, struct.pack('hhqqi', fcntl.F_RDLCK, 0, 0, 0, 0))\n"
        "except OSError as e:\n"
        "  print('refused', e.errno, flush=True)\n"
        "  sys.stdin.read()\n"
        "  sys.exit(0)\n"
        "if kind == 'handed-on' and os.fork() != 0: os._exit(0)\n"
        "if kind == 'passed-on':\n"
        "  import socket\n"
        "  ends = socket.socketpair()\n"
        "  socket.send_fds(ends[0], [b'x'], [fd])\n"
        "  os.close(fd)\n"
        "print('held', os.getpid(), flush=True)\n"
        "sys.stdin.read()\n";
    static const char* const kKinds[] = {"flock-sh",  "flock-ex", "record-sh",   "record-ex", "record-ex-read",
                                         "handed-on", "removal",  "removal-ofd", "passed-on"};
    std::vector<std::string> argText = wrapper;
    argText.insert(argText.end(), {Tool("python3"), "-c", kScript, path, kKinds[static_cast<int>(kind)],
                                   std::to_string(tavo::sys::kRemovalLockByte)});
    std::vector<char*> argv;
    for (std::string& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    std::string heard;
    for (char c; heard.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1;) heard += c;
    held_ = heard.rfind("held ", 0) == 0;
    if (held_) holder_ = std::atoi(heard.c_str() + 5);
    ::close(out[0]);
  }
  ~ForeignLock() {
    if (input_ >= 0) ::close(input_);  // it reads to the end, and ends
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;
  bool Held() const { return held_; }
  // The process holding the lock now (for HandedOn, the child).
  pid_t Holder() const { return holder_; }

 private:
  pid_t pid_ = -1, holder_ = -1;
  int input_ = -1;
  bool held_ = false;
};

// Whether the system shows any lock on the file or folder at `path`.
bool AnyLockOn(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return false;
  char id[64];
  std::snprintf(id, sizeof id, " %02x:%02x:%llu ", ::major(st.st_dev), ::minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return ReadAll("/proc/locks").find(id) != std::string::npos;
}

// A lock some other program holds, with no game running. On the install's
// list, where a game holds it, it keeps the removal off: a read lock is
// what a game holds, and the refusal asks for the application to end; any
// other holder is named as a program using the install. Each is named as
// it holds the list now, even when the process that took the lock has
// handed it to a child and ended; a lock whose holder the system does not
// show (its descriptor sent on a socket and closed) is told by its kind
// and its file. The uninstaller's own byte held by the owner's program is
// no second uninstaller, so no silence: it is named. A whole-file lock of
// any user's (on the folder or the list), or a record lock on the game's
// program file, is nothing to the uninstaller.
TEST_F(InstalledGame, AnyHolderOfTheListIsNamedAndAReaderAsAGame) {
  if (Tool("python3").empty()) GTEST_SKIP() << "python3 is not installed";
  ::chmod(top_.c_str(), 0755);
  const bool otherUser = WhyNoOtherUser().empty();
  const std::string list = root_ + "/unlurn.inf";
  struct Row {
    const char* what;
    std::string locked;
    LockKind kind;
    bool byOwner;  // this user, the install's owner, holds it; else another user where one can be had
    // What the refusal says, by the process holding the lock and its
    // owner; "" when the run goes through.
    std::function<std::string(pid_t, const std::string&)> said;
  };
  const auto asAGame = [](pid_t pid, const std::string& owner) {
    return "請結束應用程式後執行。\n\n行程 " + std::to_string(pid) + "（python3，使用者 " + owner + "）\n";
  };
  const auto inUse = [this](pid_t pid, const std::string& owner) {
    return "安裝目錄「" + root_ + "」正被下列程式使用，因此未刪除任何檔案：\n\n行程 " + std::to_string(pid) +
           "（python3，使用者 " + owner + "）\n";
  };
  const auto goesThrough = [](pid_t, const std::string&) { return std::string(); };
  const Row rows[] = {
      {"the install folder held exclusive by another user", root_, LockKind::FlockExclusive, false, goesThrough},
      {"the install's list held exclusive (flock) by another user", list, LockKind::FlockExclusive, false,
       goesThrough},
      {"the game's program file held by a record lock", root_ + "/tavo", LockKind::RecordShared, false, goesThrough},
      {"the install's list held by a reader's record lock", list, LockKind::RecordShared, false, asAGame},
      {"the install's list held by a child of the process that locked it", list, LockKind::HandedOn, false, asAGame},
      {"the install's list held through a descriptor sent on a socket and closed", list, LockKind::PassedOn, false,
       [&](pid_t, const std::string&) {
         return "請結束應用程式後執行。\n\n無法得知名稱的程式（系統沒有顯示它的行程）持有「" + list +
                "」的讀取鎖（已開啟檔案的鎖，其檔案代碼可能已交給其他程式或仍在傳送中）\n";
       }},
      {"the uninstaller's byte held by the owner's record lock", list, LockKind::RemovalByte, true, inUse},
      {"the uninstaller's byte held by the owner's lock of an open file", list, LockKind::RemovalByteOfOpenFile, true,
       inUse},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove(top_ + "/record.txt");
    fs::create_directories(root_);
    InstallWithOneFile();
    CopyProgram(TAVO_PROGRAM, root_ + "/tavo");
    const bool other = otherUser && !row.byOwner;
    ForeignLock lock(row.locked, row.kind, other ? AsPlayer() : std::vector<std::string>{});
    ASSERT_TRUE(lock.Held());
    const std::string said = RunProgram({list});
    const std::string expected = row.said(lock.Holder(), other ? "nobody" : OwnerName());
    if (!expected.empty()) {
      EXPECT_NE(said.find(expected), std::string::npos) << said;
      if (expected.find("無法得知名稱") == std::string::npos) {
        EXPECT_EQ(said.find("無法得知名稱"), std::string::npos) << said;
      }
      ExpectTheInstallStands(said);
    } else {
      EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
      EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
    }
  }
}

// Only a removal keeps a player's game from starting with the words of a
// removal. Another user may lock the install folder or its list as a reader
// can (flock, even exclusive), and cannot take the list's write lock on a
// descriptor open for reading: the game starts all the same. The install's
// owner may hold the list for writing with another program: the game then
// refuses, names that program and speaks of no removal.
TEST_F(InstalledGame, OnlyARemovalKeepsAPlayerOutAndAnyOtherHolderIsNamed) {
  if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  if (Tool("python3").empty()) GTEST_SKIP() << "python3 is not installed";
  ::chmod(top_.c_str(), 0755);
  struct Row {
    const char* what;
    std::string locked;
    LockKind kind;
    bool byOwner;  // the install's owner (this user) locks it, else another user
    bool takes;    // the lock is taken
    bool refused;  // the game refuses
  };
  const Row rows[] = {
      {"another user's exclusive flock on the install folder", root_, LockKind::FlockExclusive, false, true, false},
      {"another user's exclusive flock on the list", root_ + "/unlurn.inf", LockKind::FlockExclusive, false, true,
       false},
      {"another user's exclusive record lock on the list open for reading", root_ + "/unlurn.inf",
       LockKind::RecordExclusiveRead, false, false, false},
      {"the owner's exclusive record lock on the list", root_ + "/unlurn.inf", LockKind::RecordExclusive, true, true,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ForeignLock lock(row.locked, row.kind, row.byOwner ? std::vector<std::string>{} : AsPlayer());
    ASSERT_EQ(lock.Held(), row.takes);
    std::vector<std::string> envText = PlayerEnvironment();
    envText.push_back("TAVO_BACKEND=null");
    GameBeside game(envText, "", root_ + "/tavo", AsPlayer());
    const int status = game.Ended();
    EXPECT_EQ(game.Said().find("解除安裝中"), std::string::npos) << game.Said();
    EXPECT_EQ(game.Said().find("being removed"), std::string::npos) << game.Said();
    if (row.refused) {
      EXPECT_EQ(status, 1) << game.Said();
      EXPECT_NE(game.Said().find("tavo: the install's list is held by another program (" + root_ +
                                 "/unlurn.inf)\n" +
                                 std::to_string(lock.Holder()) + " (python3, " + OwnerName() + ")"),
                std::string::npos)
          << game.Said();
      // The box names the list in the player's words.
      EXPECT_NE(game.Said().find("正被其他程式鎖定，因此無法啟動。\n\n「" + root_ + "/unlurn.inf」"), std::string::npos)
          << game.Said();
    } else {
      EXPECT_EQ(status, 3) << game.Said();
      EXPECT_NE(game.Said().find("waiting in"), std::string::npos) << game.Said();
    }
    fs::remove_all(top_ + "/player");
  }
}

// A game started from the install after the uninstaller's last look, while
// its files go, refuses to start, whoever starts it and however its program
// is placed or started: the uninstaller holds the install folder alone, and
// the game cannot take its share of it.
TEST_F(InstalledGame, AGameStartedAfterTheLastLookRefusesToStart) {
  ::chmod(top_.c_str(), 0755);
  const std::string game = root_ + "/tavo", real = top_ + "/elsewhere/tavo";
  const std::string sh = Tool("sh"), loader = Loader();
  struct Row {
    const char* what;
    bool linked;  // the install's game is a link to a program elsewhere
    bool otherUser;
    std::vector<std::string> gameStarter, uninstaller;
  };
  const Row rows[] = {
      {"the install's program a link to one elsewhere", true, false, {}, {}},
      {"another user's game, the uninstaller under a strict umask", false, true, {},
       {sh, "-c", "umask 077 && exec \"$0\" \"$@\""}},
      {"the game started through the dynamic loader", false, false, {loader}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (const std::string why = WhyNoOtherUser(); row.otherUser && !why.empty()) {
      std::printf("[  SKIPPED ] %s: %s\n", row.what, why.c_str());
      continue;
    }
    if (!row.gameStarter.empty() && loader.empty()) {
      std::printf("[  SKIPPED ] %s: this program names no dynamic loader\n", row.what);
      continue;
    }
    InstallWithOneFile();
    Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n" + game + "\n");
    fs::remove(game);
    if (row.linked) {
      fs::create_directories(top_ + "/elsewhere");
      CopyProgram(TAVO_PROGRAM, real);
      fs::create_symlink(real, game);
    } else {
      CopyProgram(TAVO_PROGRAM, game);
    }
    std::string told;
    int status = 0;
    const auto startTheGame = [&](pid_t) {
      std::vector<std::string> envText = row.otherUser ? PlayerEnvironment() : GameEnvironment({});
      // Its refusal is said on standard error, not in a box it would wait at.
      envText.push_back("TAVO_BACKEND=null");
      std::vector<std::string> starter = row.otherUser ? AsPlayer() : std::vector<std::string>{};
      starter.insert(starter.end(), row.gameStarter.begin(), row.gameStarter.end());
      GameBeside beside(envText, "", game, starter);
      const std::string ownLock = home_ + "/.config/lurn/" + kGameWindowClass + ".lock";
      const bool ranOn = beside.WaitUntil([&] { return LockHeld(PlayerLock()) || LockHeld(ownLock); });
      EXPECT_FALSE(ranOn) << "the game started: " << beside.Said();
      status = ranOn ? -2 : beside.Ended();
      told = beside.Said();
    };
    const std::string said =
        RunProgram({root_ + "/unlurn.inf"}, nullptr, RLIM_INFINITY, {}, row.uninstaller, startTheGame);
    EXPECT_EQ(status, 1) << told;
    EXPECT_NE(told.find("tavo: the install is being removed (" + root_ + "/unlurn.inf: the uninstaller holds it)"),
              std::string::npos)
        << told;
    EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
    std::error_code ec;
    fs::remove_all(top_ + "/player", ec);
    fs::remove_all(top_ + "/elsewhere", ec);
    fs::create_directories(root_);
  }
}

// A player who may only search the install folder (mode 0711), or who
// starts the game through a link in such a folder on his path, plays: the
// game opens the install's list by its name, as such a folder allows, and
// holds nothing outside the install (not the link's folder).
TEST_F(InstalledGame, ExecuteOnlyFoldersKeepNoPlayerOut) {
  if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  ::chmod(top_.c_str(), 0755);
  const std::string bin = top_ + "/bin";
  fs::create_directories(bin);
  fs::create_symlink(root_ + "/tavo", bin + "/tavo");
  struct Row {
    const char* what;
    std::string program, executeOnly;
  };
  const Row rows[] = {
      {"an execute-only install folder", root_ + "/tavo", root_},
      {"a link to the game in an execute-only folder", bin + "/tavo", bin},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_EQ(::chmod(row.executeOnly.c_str(), 0711), 0);
    std::vector<std::string> envText = PlayerEnvironment();
    envText.push_back("TAVO_BACKEND=null");
    {
      GameBeside game(envText, "", row.program, AsPlayer());
      // A game that refuses would wait at its box, shown in a window.
      ASSERT_EQ(game.Ended(), 3) << game.Said();
      EXPECT_NE(game.Said().find("waiting in"), std::string::npos) << game.Said();
    }
    // Running, it holds the install's list and nothing of the link's folder.
    GameBeside game(PlayerEnvironment(), "", row.program, AsPlayer());
    ASSERT_TRUE(game.WaitUntil([&] { return LockHeld(PlayerLock()); })) << game.Said();
    EXPECT_TRUE(AnyLockOn(root_ + "/unlurn.inf"));
    EXPECT_FALSE(AnyLockOn(bin));
    EXPECT_FALSE(AnyLockOn(root_));
    ::chmod(row.executeOnly.c_str(), 0755);
  }
}

// A copy of the program elsewhere whose data folder lies inside the install
// holds the install's list as the install's own game does: the uninstaller
// sees it, asks for it to end, names it and removes nothing.
TEST_F(InstalledGame, AGameWhoseDataFolderIsInsideTheInstallIsSeen) {
  const std::string elsewhere = top_ + "/elsewhere/tavo", sub = root_ + "/sub";
  fs::create_directories(top_ + "/elsewhere");
  CopyProgram(TAVO_PROGRAM, elsewhere);
  fs::copy(data_, sub, fs::copy_options::recursive);
  // A session of its own: only the install shows the game.
  const std::string ownHome = top_ + "/own home";
  fs::create_directories(top_ + "/run2");
  ::chmod((top_ + "/run2").c_str(), 0700);
  GameBeside game(
      GameEnvironment({{"TAVO_DATA", sub}, {"TAVO_HOME", ownHome}, {"XDG_RUNTIME_DIR", top_ + "/run2"}}), "",
      elsewhere);
  ASSERT_TRUE(game.WaitUntil([&] { return LockHeld(ownHome + "/" + kGameWindowClass + ".lock"); })) << game.Said();
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_NE(said.find("請結束應用程式後執行。\n\n行程 " + std::to_string(game.Pid()) + "（tavo，使用者 " +
                      OwnerName() + "）\n"),
            std::string::npos)
      << said;
  ExpectTheInstallStands(said);
}

// Root's second stage goes through no folder another user may write: its
// copy is a file of no name in memory, run by its descriptor. With TMPDIR
// another user's folder, nothing is made there while the run goes on, and
// a program that user put there in the name the copy had is never run.
TEST_F(Sandbox, TheSecondStageGoesThroughNoFolderAnotherUserCanWrite) {
  InstallWithOneFile();
  const std::string theirs = top_ + "/their tmp";
  const std::string decoy = theirs + "/unlurn-AAAAAA/~rmLurn.~", ran = top_ + "/decoy-ran";
  Put(decoy, "#!/bin/sh\necho ran > '" + ran + "'\n");
  ::chmod(decoy.c_str(), 0755);
  if (::geteuid() == 0) {
    ::chmod(top_.c_str(), 0755);
    for (const std::string& p : {theirs, theirs + "/unlurn-AAAAAA", decoy}) {
      ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0);
    }
  } else {
    std::printf("[  SKIPPED ] the folder as another user's: only the superuser can give it away\n");
  }
  env_["TMPDIR"] = theirs;
  bool held = false;
  const std::string said = RunProgram({root_ + "/unlurn.inf"}, nullptr, RLIM_INFINITY, {}, {}, [&](pid_t) {
    held = true;
    // What that user would swap for a link to his own folder: there is none.
    std::vector<std::string> made;
    for (const auto& e : fs::directory_iterator(theirs)) made.push_back(e.path().filename());
    EXPECT_EQ(made, std::vector<std::string>{"unlurn-AAAAAA"});
  });
  EXPECT_TRUE(held) << said;
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
  EXPECT_FALSE(fs::exists(ran)) << said;
  EXPECT_NE(ReadAll(top_ + "/record.txt").find("~rmLurn.~\n0\n" + root_ + "/unlurn\n"), std::string::npos) << said;
  EXPECT_EQ(ReadAll(decoy).find("#!/bin/sh"), 0u);
}

// The second stage is started before anything goes, and waits for the
// removal: where the system runs a program from a file in memory only when
// it was made as one (vm.memfd_noexec 1), the copy is made so, and the run
// goes through to the second stage's own work; where it runs none (2), the
// run says why and nothing goes. The setting is a PID namespace's own, so
// only the run's namespace sees it.
TEST_F(Sandbox, TheSecondStageStartsBeforeAnythingGoes) {
  if (::geteuid() != 0 || Tool("unshare").empty() || ::access("/proc/sys/vm/memfd_noexec", F_OK) != 0)
    GTEST_SKIP() << "needs the superuser, unshare and a kernel that knows vm.memfd_noexec";
  const std::string record = top_ + "/record.txt";
  for (const bool runnable : {true, false}) {
    const std::string setting = runnable ? "1" : "2";
    SCOPED_TRACE("vm.memfd_noexec " + setting);
    InstallWithOneFile();
    fs::remove(record);
    const std::vector<std::string> inItsNamespace = {
        Tool("unshare"), "--pid", "--fork", "/bin/sh", "-c",
        "echo " + setting + " > /proc/sys/vm/memfd_noexec && exec \"$@\"", "sh"};
    int status = -1;
    const std::string said = RunProgram({root_ + "/unlurn.inf"}, &status, RLIM_INFINITY, {}, inItsNamespace);
    EXPECT_EQ(status, 0) << said;
    EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
    if (runnable) {
      EXPECT_EQ(said.find("錯誤"), std::string::npos) << said;
      EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
      EXPECT_FALSE(fs::exists(root_ + "/rmLurn.bin")) << said;
      EXPECT_EQ(ReadAll(record), "~rmLurn.~\n0\n" + root_ + "/unlurn\n") << said;
    } else {
      EXPECT_NE(said.find("檔案複製失敗。\nmemfd_create: " + std::string(std::strerror(EACCES))), std::string::npos)
          << said;
      for (const char* kept : {"/data/a.dat", "/rmLurn.bin", "/unlurn.inf", "/unlurn"})
        EXPECT_TRUE(fs::exists(root_ + kept)) << kept << "\n" << said;
      EXPECT_FALSE(fs::exists(record)) << said;
    }
  }
}

// The folder emptied is the folder held: every removal goes through the
// install folder's descriptor, opened once, downwards. The install folder
// exchanged for a link to another folder after the first removal (as the
// user owning the folder above it may do) is emptied all the same, wherever
// its name now is, and every file of the other folder stays; the root's
// name, which now names the link, is named and left.
TEST_F(Sandbox, TheFolderEmptiedIsTheFolderHeld) {
  InstallPrograms();
  const std::string R = root_, games = home_ + "/games", victim = top_ + "/victim";
  const std::vector<std::string> names = {"tavo", "a.dat", "b.dat", "c.dat", "data/d.dat", "data/e.dat"};
  std::string list = "TITLE=Tavo\nDIRECTORY=" + R + "/data\nADDDIR=" + R + "\n";
  for (const std::string& n : names) {
    Put(R + "/" + n, "the install's");
    list += R + "/" + n + "\n";
  }
  list += R + "/unlurn\n" + R + "/rmLurn.bin\n" + R + "/unlurn.inf\n";
  Put(R + "/unlurn.inf", list);
  std::vector<std::string> all = names;
  all.insert(all.end(), {"unlurn", "rmLurn.bin", "unlurn.inf"});
  for (const std::string& n : all) Put(victim + "/" + n, "another folder's");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(games.c_str(), 65534, 65534), 0);
  }
  fs::create_symlink(victim, games + "/swap");
  env_["UNLURN_HOLD_AFTER_REMOVALS"] = "1";
  bool held = false;
  const std::string said = RunProgram({R + "/unlurn.inf"}, nullptr, RLIM_INFINITY, {}, {}, [&](pid_t) {
    held = true;
    EXPECT_EQ(::renameat2(AT_FDCWD, R.c_str(), AT_FDCWD, (games + "/swap").c_str(), RENAME_EXCHANGE), 0);
  });
  env_.erase("UNLURN_HOLD_AFTER_REMOVALS");
  EXPECT_TRUE(held) << said;
  for (const std::string& n : all) EXPECT_EQ(ReadAll(victim + "/" + n), "another folder's") << n << "\n" << said;
  // The install folder, now at the link's old name, was emptied.
  EXPECT_TRUE(fs::is_directory(games + "/swap")) << said;
  EXPECT_TRUE(fs::is_empty(games + "/swap")) << said;
  EXPECT_TRUE(fs::is_symlink(R));
  EXPECT_EQ(Count(said, "「" + R + "」不在安裝目錄內，未刪除。"), 1) << said;
}

// An uninstaller ended after any removal it makes (killed, or hung up) is
// finished by the next run, whatever was left: the outside entries go
// before the root's files (the list alone could not find them again), the
// list, the second stage and the uninstaller last, then the root. Nothing
// is left anywhere, the second stage's copy included; only an end between
// the uninstaller's own removal and its emptied root's leaves the empty
// root, with no program left in it to finish. The next run finishes it
// however its command is written: as installed, relative in the root, or
// through a link to the root.
TEST_F(Sandbox, ARunEndedAfterAnyRemovalIsFinishedByTheNextRun) {
  const std::string R = root_, apps = share_ + "/applications", icon = share_ + "/icons/hicolor/48x48/apps/tavo.png";
  const std::string font = share_ + "/fonts/extra.ttf";
  const std::string list = "TITLE=Tavo\nMENUITEM=tavo\nICON=hicolor/48x48/apps/tavo.png\nFONT=extra.ttf,Extra\n"
                           "DIRECTORY=" + R + "/data\nADDDIR=" + R + "\n" + R + "/unlurn\n" + R + "/tavo\n" + R +
                           "/data/a.dat\n" + R + "/extra.ttf\n" + R + "/rmLurn.bin\n" + R + "/unlurn.lock\n" + R +
                           "/unlurn.inf\n";
  const auto install = [&] {
    fs::create_directories(R);
    InstallPrograms();
    Put(R + "/tavo", "game program");
    Put(R + "/data/a.dat", "a");
    Put(R + "/extra.ttf", "a font");
    Put(font, "a font");
    Put(apps + "/tavo.desktop", "[Desktop Entry]\nExec=" + R + "/tavo\n");
    Put(icon, "an icon");
    Put(R + "/unlurn.lock", "");
    Put(R + "/unlurn.inf", list);
  };
  const auto nothingLeft = [&](const std::string& said) {
    EXPECT_FALSE(fs::exists(R)) << said;
    for (const std::string& outside : {font, apps + "/tavo.desktop", icon})
      EXPECT_FALSE(fs::exists(outside)) << outside << "\n" << said;
    EXPECT_TRUE(fs::is_empty(top_ + "/tmp")) << said;
  };
  // The next run, however its command is written.
  struct Form {
    const char* what;
    std::vector<std::string> wrapper, args;
  };
  const std::string link = top_ + "/rootlink";
  fs::create_directory_symlink(R, link);
  const std::vector<Form> forms = {
      {"the command as installed", {}, {R + "/unlurn.inf"}},
      {"a relative command in the root", {"/bin/sh", "-c", "cd \"${1%/*}\" && exec ./unlurn unlurn.inf", "sh"}, {}},
      {"a command through a link to the root", {"/bin/sh", "-c", "exec \"$0/unlurn\" \"$0/unlurn.inf\"", link}, {}},
  };
  int ended = 0;
  bool through = false;
  for (int after = 1; !through; ++after) {
    // A run that holds at every count never reaches its end.
    ASSERT_LT(after, 30) << "the run was held after more removals than the install has";
    // Each form finishes a run ended after the list went; one, in turn,
    // any other.
    for (std::size_t f = 0; f < forms.size(); ++f) {
      const Form& form = forms[(static_cast<std::size_t>(after) + f) % forms.size()];
      SCOPED_TRACE("ended after removal " + std::to_string(after) + ", then " + form.what);
      install();
      fs::remove(top_ + "/record.txt");
      env_["UNLURN_HOLD_AFTER_REMOVALS"] = std::to_string(after);
      const int signal = after % 2 ? SIGKILL : SIGHUP;
      bool held = false;
      int status = 0;
      std::string said = RunProgram({R + "/unlurn.inf"}, &status, RLIM_INFINITY, {}, {}, [&](pid_t pid) {
        held = true;
        ::kill(pid, signal);
      });
      env_.erase("UNLURN_HOLD_AFTER_REMOVALS");
      if (!held) {
        // Past the last removal: the run went through.
        EXPECT_EQ(status, 0) << said;
        nothingLeft(said);
        through = true;
        break;
      }
      if (f == 0) ++ended;
      EXPECT_EQ(status, -1);
      // The second stage, started before anything went, did nothing for a
      // run that never let it go on.
      EXPECT_FALSE(fs::exists(top_ + "/record.txt")) << said;
      if (!fs::exists(R + "/unlurn")) {
        // Its own removal was its last but the root's: the empty root stays.
        if (fs::exists(R)) {
          EXPECT_TRUE(fs::is_directory(R) && fs::is_empty(R)) << said;
          fs::remove(R);
        }
        nothingLeft(said);
        break;
      }
      const bool listWent = !fs::exists(R + "/unlurn.inf");
      // The next run asks and removes what is left, as a first run does.
      said = RunProgram(form.args, &status, RLIM_INFINITY, {}, form.wrapper);
      EXPECT_EQ(status, 0);
      EXPECT_NE(said.find("要刪除"), std::string::npos) << said;
      EXPECT_EQ(said.find("檔案複製失敗"), std::string::npos) << said;
      EXPECT_EQ(said.find("無法讀取"), std::string::npos) << said;
      nothingLeft(said);
      if (!listWent) break;
    }
  }
  // The font, the menu entry, the icon, three files, the data folder, the
  // pin, the list, the second stage, the uninstaller, the root.
  EXPECT_EQ(ended, 12);
}

// A list that names nothing of this install (another install's, an empty
// one, or one whose lines cannot hold the root: a newline in it) is refused
// before anything goes, second stage and all; the install's own list then
// removes the install as a first run does.
TEST_F(Sandbox, AListNotOfThisInstallRemovesNothing) {
  const std::string other = top_ + "/other/tavo", ownRoot = root_;
  Put(other + "/data/b.dat", "b");
  Put(other + "/unlurn.inf", "TITLE=Other\n" + other + "/data/b.dat\n" + other + "/unlurn.inf\n");
  struct Row {
    const char* what;
    std::string root;
    std::string list;  // "" the root's own unlurn.inf, written below
  };
  const Row rows[] = {
      {"another install's list", ownRoot, other + "/unlurn.inf"},
      {"a list of no file", ownRoot, ownRoot + "/empty.inf"},
      {"a root whose name holds a newline", top_ + "/new\nline/tavo", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    root_ = row.root;
    fs::create_directories(root_);
    fs::remove(top_ + "/record.txt");
    InstallWithOneFile();
    Put(ownRoot + "/empty.inf", "TITLE=Tavo\n");
    const std::string list = row.list.empty() ? root_ + "/unlurn.inf" : row.list;
    if (row.list.empty()) Put(list, "TITLE=Tavo\n" + root_ + "/data/a.dat\n" + root_ + "/unlurn\n");
    std::string said = RunProgram({list});
    EXPECT_NE(said.find("「" + list + "」沒有列出「" + root_ +
                        "」內的任何檔案，不是這個安裝的解除安裝情報檔案，因此未刪除任何檔案。"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin")) << said;
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat")) << said;
    EXPECT_TRUE(fs::exists(other + "/data/b.dat")) << said;
    EXPECT_FALSE(fs::exists(top_ + "/record.txt")) << said;
    if (row.list.empty()) continue;
    // The install's own list, run after: nothing stands in its way.
    said = RunProgram({root_ + "/unlurn.inf"});
    EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
    EXPECT_TRUE(fs::exists(top_ + "/record.txt")) << said;
  }
  root_ = ownRoot;
}

// A file of someone else's linked into the install under any name (the
// name an uninstaller once gave its mark, say) is nothing the uninstaller
// opens, makes or changes: its mode, owner and bytes stay.
TEST_F(Sandbox, AHardLinkIntoTheInstallLeavesTheFileItNames) {
  InstallWithOneFile();
  const std::string outside = top_ + "/shared/notes.txt";
  Put(outside, "shared notes");
  ASSERT_EQ(::chmod(outside.c_str(), 0660), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(outside.c_str(), 0, 4242), 0);
  }
  fs::create_hard_link(outside, root_ + "/unLurnRemoving.lock");
  struct stat before{}, after{};
  ASSERT_EQ(::stat(outside.c_str(), &before), 0);
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
  ASSERT_EQ(::stat(outside.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode) << said;
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(ReadAll(outside), "shared notes");
}

// A game started from the install while the uninstaller removes it refuses
// to start, rather than run on without its files; once the removal is done
// the mark is gone with the install.
TEST_F(InstalledGame, AGameStartedDuringTheRemovalRefusesToStart) {
  const std::string outside = top_ + "/elsewhere/kept.txt";
  Put(outside, "kept");
  // The first listed file lies outside the root: its refusal comes before
  // anything is removed, and the game is started there.
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + outside + "\n" + root_ + "/tavo\n" + root_ + "/data/a.dat\n");
  struct StartsTheGame : test::ScriptedUi {
    std::function<void()> atRefusal;
    int Box(const std::string& text, const std::string& caption, UINT type) override {
      if (::text::Big5ToUtf8(text).find("不在安裝目錄內") != std::string::npos && atRefusal) atRefusal();
      return ScriptedUi::Box(text, caption, type);
    }
  } ui;
  int status = -1;
  std::string told;
  ui.atRefusal = [&] {
    std::vector<std::string> envText = GameEnvironment({});
    envText.push_back("TAVO_BACKEND=null");
    GameBeside game(envText, "", root_ + "/tavo");
    status = game.Ended();
    told = game.Said();
  };
  UnlurnRun run;
  run.ownPath = root_ + "/unlurn";
  run.commandLine = root_ + "/unlurn.inf";
  run.start = [](int, int, const std::vector<std::string>&) { return true; };
  EXPECT_EQ(RunUnlurn(run, ui), 0);
  EXPECT_NE(told.find("遊戲正在解除安裝中，無法啟動。"), std::string::npos) << told;
  EXPECT_NE(told.find("tavo: the install is being removed (" + root_ + "/unlurn.inf: the uninstaller holds it)"),
            std::string::npos)
      << told;
  EXPECT_EQ(status, 1) << told;
  EXPECT_EQ(told.find("waiting in"), std::string::npos) << told;
  EXPECT_EQ(ReadAll(outside), "kept");
  EXPECT_FALSE(fs::exists(root_ + "/tavo"));
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
}

// Without a runtime folder, in a session where no game has run (no private
// folder in the temporary folder either), nothing stands in the way: the
// run asks and removes, and leaves no folder behind.
TEST_F(Sandbox, WithoutARuntimeFolderAndNoGameTheRunGoesThrough) {
  InstallWithOneFile();
  env_.erase("XDG_RUNTIME_DIR");
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_EQ(said.find("API 錯誤"), std::string::npos) << said;
  EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
  EXPECT_FALSE(fs::exists(top_ + "/tmp/lurn-" + std::to_string(::getuid())));
  EXPECT_FALSE(fs::exists(home_ + "/.local/state/lurn/session"));
}

// Without a runtime folder the session's places lie in the user's own
// home, where no other user can make anything: a folder another user made
// first in the shared temporary folder, at the name the session's folder
// could have there, keeps neither the game's marker nor the uninstaller
// out. A game of the session with a home of its own is seen by its marker;
// once it has ended, the run goes through; their folder stays as it was.
TEST_F(Sandbox, AFolderAnotherUserMadeFirstKeepsNoSessionOut) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  InstallWithOneFile();
  const std::string data = StartupKit();
  ASSERT_FALSE(data.empty());
  env_.erase("XDG_RUNTIME_DIR");
  const std::string theirs = top_ + "/tmp/lurn-" + std::to_string(::getuid());
  fs::create_directories(theirs);
  ASSERT_EQ(::chmod(theirs.c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
  std::vector<std::string> gameEnv = Environment();
  gameEnv.erase(std::remove(gameEnv.begin(), gameEnv.end(), "TAVO_BACKEND=null"), gameEnv.end());
  gameEnv.insert(gameEnv.end(), {"TAVO_DATA=" + data, "TAVO_HOME=" + top_ + "/own home"});
  const std::string marker = home_ + "/.local/state/lurn/session/" + kGameWindowClass + ".running";
  {
    GameBeside game(gameEnv, "");
    // Marked, or said at its start why not.
    ASSERT_TRUE(game.WaitUntil([&] {
      return LockHeld(marker) || game.Said().find("the session marker is not kept") != std::string::npos;
    })) << game.Said();
    EXPECT_EQ(game.Said().find("the session marker is not kept"), std::string::npos) << game.Said();
    const std::string said = RunProgram({root_ + "/unlurn.inf"});
    EXPECT_NE(said.find("請結束應用程式後執行。"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(root_ + "/data/a.dat")) << said;
  }
  const std::string said = RunProgram({root_ + "/unlurn.inf"});
  EXPECT_EQ(said.find("API 錯誤"), std::string::npos) << said;
  EXPECT_NE(said.find("要刪除Tavo嗎？"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat")) << said;
  struct stat st{};
  ASSERT_EQ(::lstat(theirs.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode) && st.st_uid == 4242u);
}

// A game given the save folder of the default home as its own home writes
// the same saves as a game of the default home: the second to start finds
// the first and leaves, whichever way round.
TEST_F(InstalledGame, TwoGamesNeverShareOneSaveFolder) {
  const std::string saves = share_ + "/tavo";
  fs::create_directories(saves);
  for (bool defaultFirst : {true, false}) {
    SCOPED_TRACE(defaultFirst ? "the default home first" : "the save folder as a home first");
    const std::map<std::string, std::string> firstHome =
        defaultFirst ? std::map<std::string, std::string>{} : std::map<std::string, std::string>{{"TAVO_HOME", saves}};
    const std::map<std::string, std::string> secondHome =
        defaultFirst ? std::map<std::string, std::string>{{"TAVO_HOME", saves}} : std::map<std::string, std::string>{};
    const std::string firstLock =
        (defaultFirst ? home_ + "/.config/lurn/" : saves + "/") + std::string(kGameWindowClass) + ".lock";
    GameBeside first(GameEnvironment(firstHome), "", root_ + "/tavo");
    ASSERT_TRUE(first.WaitUntil([&] { return LockHeld(firstLock); })) << first.Said();
    std::vector<std::string> envText = GameEnvironment(secondHome);
    envText.push_back("TAVO_BACKEND=null");
    GameBeside second(envText, "", root_ + "/tavo");
    EXPECT_EQ(second.Ended(), 0) << second.Said();
    EXPECT_EQ(second.Said().find("waiting in"), std::string::npos) << second.Said();
  }
}

// ---------------------------------------------------------------- in-process runs

struct Started {
  std::string bytes;  // the program started
  std::vector<std::string> args;
};

class Flow : public Sandbox {
 protected:
  UnlurnRun Run(const std::string& commandLine) {
    UnlurnRun run;
    run.ownPath = root_ + "/unlurn";
    run.commandLine = commandLine;
    run.start = [this](int program, int, const std::vector<std::string>& a) {
      std::string bytes;
      char buf[4096];
      for (ssize_t n; (n = ::pread(program, buf, sizeof buf, static_cast<off_t>(bytes.size()))) > 0;)
        bytes.append(buf, static_cast<std::size_t>(n));
      started_.push_back({bytes, a});
      return true;
    };
    return run;
  }
  void SetUp() override {
    Sandbox::SetUp();
    Put(root_ + "/unlurn", "program");
    Put(root_ + "/rmLurn.bin", "second stage");
    Put(root_ + "/data/a.dat", "a");
  }
  std::vector<Started> started_;
};

TEST_F(Flow, NoToTheQuestionRemovesNothing) {
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\nAPPREGISTRY=Tavo\n" + root_ + "/data/a.dat\n");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo", "Path", "/x");
  ScriptedUi ui;
  ui.answers = {IDNO};
  RunUnlurn(Run(root_ + "/unlurn.inf"), ui);
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"要刪除Tavo嗎？"});
  EXPECT_EQ(ui.progressShown, 0);
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"));
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
}

// The uninstaller and its list go last of the listed files, whatever their
// place in the list: a run ended while files go can be run again.
TEST_F(Flow, TheUninstallerAndItsListGoLastOfTheFiles) {
  const std::string outside = top_ + "/elsewhere.txt";
  Put(outside, "kept");
  // The refusal of the last line comes once every other file has gone.
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/unlurn\n" + root_ + "/unlurn.inf\n" + root_ +
                                 "/data/a.dat\n" + outside + "\n");
  struct Watches : test::ScriptedUi {
    std::function<void()> atRefusal;
    int Box(const std::string& text, const std::string& caption, UINT type) override {
      if (::text::Big5ToUtf8(text).find("不在安裝目錄內") != std::string::npos && atRefusal) atRefusal();
      return ScriptedUi::Box(text, caption, type);
    }
  } ui;
  bool seen = false;
  ui.atRefusal = [&] {
    seen = true;
    EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
    EXPECT_TRUE(fs::exists(root_ + "/unlurn"));
    EXPECT_TRUE(fs::exists(root_ + "/unlurn.inf"));
  };
  RunUnlurn(Run(root_ + "/unlurn.inf"), ui);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(fs::exists(root_ + "/unlurn"));
  EXPECT_FALSE(fs::exists(root_ + "/unlurn.inf"));
  EXPECT_EQ(ReadAll(outside), "kept");
}

// Ended after the list went, a run leaves the uninstaller, which finishes
// what is left.
TEST_F(Flow, TheListTheUninstallerAndTheSecondStageGoLastInThatOrder) {
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/rmLurn.bin\n" + root_ + "/unlurn\n" + root_ +
                                 "/unlurn.inf\n" + root_ + "/data/a.dat\n");
  std::vector<std::string> order;
  const std::vector<std::string> watched{"unlurn.inf", "unlurn", "rmLurn.bin", "data/a.dat"};
  struct Watches : test::ScriptedUi {
    std::function<void()> atQuestion;
    int Box(const std::string& text, const std::string& caption, UINT type) override {
      if (atQuestion) atQuestion();
      return ScriptedUi::Box(text, caption, type);
    }
  } ui;
  // Each removal is seen by the folder's change: a watch on the root.
  int watch = -1;
  ui.atQuestion = [&] {
    if (watch >= 0) return;
    watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(watch, root_.c_str(), IN_DELETE);
    ::inotify_add_watch(watch, (root_ + "/data").c_str(), IN_DELETE);
  };
  RunUnlurn(Run(root_ + "/unlurn.inf"), ui);
  ASSERT_GE(watch, 0);
  alignas(inotify_event) char buf[8192];
  for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
    for (char* at = buf; at < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(at);
      if (e->len > 0 && std::find(watched.begin(), watched.end(), std::string(e->name)) != watched.end())
        order.push_back(e->name);
      else if (e->len > 0 && std::string(e->name) == "a.dat")
        order.push_back("data/a.dat");
      at += sizeof(inotify_event) + e->len;
    }
  ::close(watch);
  EXPECT_EQ(order, (std::vector<std::string>{"data/a.dat", "unlurn.inf", "rmLurn.bin", "unlurn"}));
}

TEST_F(Flow, HandsTheDepthAndItsPathToTheCopy) {
  Put(root_ + "/unlurn.inf", "DIRDEPTH=2\n" + root_ + "/data/a.dat\n");
  ScriptedUi ui;
  RunUnlurn(Run(root_ + "/unlurn.inf"), ui);
  // Without a title the question names the application plainly.
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"要刪除這個應用程式嗎？"});
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].args, (std::vector<std::string>{"~rmLurn.~", "2", root_ + "/unlurn"}));
  EXPECT_EQ(started_[0].bytes, "second stage");
  EXPECT_TRUE(fs::is_empty(top_ + "/tmp"));
  EXPECT_FALSE(fs::exists(root_ + "/rmLurn.bin"));
  EXPECT_FALSE(fs::exists(root_ + "/data/a.dat"));
}

TEST_F(Flow, EmptyCommandLineAndUnreadableFileEndTheRun) {
  ScriptedUi ui;
  RunUnlurn(Run(" * \t"), ui);
  RunUnlurn(Run(root_ + "/none.inf"), ui);
  EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"如果要刪除應用程式，請從\n控制台的「新增／移除程式」中執行。",
                                                  "無法讀取解除安裝程式的情報檔案'" + root_ + "/none.inf'。"}));
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
}

TEST_F(Flow, NoMemoryEndsTheRunBeforeAnythingGoes) {
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n" + root_ + "/unlurn\n");
  ScriptedUi ui;
  FailCopyAt(3);
  RunUnlurn(Run(root_ + "/unlurn.inf"), ui);
  FailCopyAt(0);
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"記憶體不足。"});
  EXPECT_TRUE(fs::exists(root_ + "/data/a.dat"));
  EXPECT_TRUE(fs::exists(root_ + "/rmLurn.bin"));
}

// A second stage that cannot be started is found before anything goes,
// and named with the reason.
TEST_F(Flow, ASecondStageThatWillNotStartStopsTheRunBeforeAnythingGoes) {
  Put(root_ + "/unlurn.inf", "TITLE=Tavo\n" + root_ + "/data/a.dat\n");
  UnlurnRun run = Run(root_ + "/unlurn.inf");
  run.start = [](int, int, const std::vector<std::string>&) {
    errno = EACCES;
    return false;
  };
  ScriptedUi ui;
  RunUnlurn(run, ui);
  EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"要刪除Tavo嗎？", "execveat: rmLurn.bin: " +
                                                                       std::string(std::strerror(EACCES))}));
  for (const char* kept : {"/data/a.dat", "/rmLurn.bin", "/unlurn.inf"}) EXPECT_TRUE(fs::exists(root_ + kept)) << kept;
}

TEST_F(Flow, UnsafeInstallRootsStopTheRun) {
  for (const std::string& root : {std::string("/"), std::string("/usr"), std::string("/tmp"), home_, share_,
                                  home_ + "/.local"})
    EXPECT_FALSE(IsUsableInstallRoot(root)) << root;
  EXPECT_TRUE(IsUsableInstallRoot(root_));
  EXPECT_TRUE(IsUsableInstallRoot("/opt/tavo"));
  // A run from the home folder itself names it and removes nothing.
  Put(home_ + "/unlurn.inf", home_ + "/secret.txt\n");
  Put(home_ + "/secret.txt", "s");
  Put(home_ + "/rmLurn.bin", "second stage");
  UnlurnRun run = Run(home_ + "/unlurn.inf");
  run.ownPath = home_ + "/unlurn";
  ScriptedUi ui;
  RunUnlurn(run, ui);
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"「" + home_ + "」不是可以解除安裝的目錄，未刪除任何檔案。"});
  EXPECT_TRUE(fs::exists(home_ + "/secret.txt"));
  EXPECT_TRUE(started_.empty());
}

TEST_F(Flow, FontAnswersDecideItsRemoval) {
  Put(share_ + "/fonts/a.ttf", "a");
  Put(share_ + "/fonts/b.ttf", "b");
  fs::create_directories(share_ + "/fonts/folder.ttf");
  UninstallInfo info;
  info.fontFiles = {"a.ttf", "b.ttf", "missing.ttf", "folder.ttf"};
  // The install's copies of the fonts, byte for byte.
  for (const std::string& font : info.fontFiles) {
    info.files.push_back(root_ + "/fonts/" + font);
    Put(root_ + "/fonts/" + font, font.substr(0, 1));
  }
  info.fontValues = {"A", "B", "M", "F"};
  ScriptedUi ui;
  ui.answers = {IDNO, IDYES};
  UninstallAll(info, UserPlaces(root_), ui);
  // A missing font and a folder are not asked about; the folder is named.
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[2].text, "「folder.ttf」不在安裝目錄內，未刪除。");
  EXPECT_EQ(ui.boxes[0].text, "下列的檔案可能被其他翠嶺應用程式使用中。可以刪除嗎？\n\n" + share_ + "/fonts/a.ttf\n");
  EXPECT_EQ(ui.boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_TRUE(fs::exists(share_ + "/fonts/a.ttf"));
  EXPECT_FALSE(fs::exists(share_ + "/fonts/b.ttf"));
  EXPECT_TRUE(fs::exists(share_ + "/fonts/folder.ttf"));
}

TEST_F(Flow, MakerKeyGoesOnlyWithItsLastApplication) {
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", "Path", "/x");
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Other", "Path", "/y");
  SetValue(HKEY_CURRENT_USER, "EUDC\\932", "SystemDefaultEUDCFont", "/somewhere/else.TTE");
  UninstallInfo info;
  info.appRegistry = "Tavo";
  info.addGaiji = "GDGAIJI.TTE";
  ScriptedUi ui;
  DeleteRegistryEntries(info, ui);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn"));
  // Another font's value stays.
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, "EUDC\\932", "SystemDefaultEUDCFont"));
  info.appRegistry = "Other";
  DeleteRegistryEntries(info, ui);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn"));
  // Names that would reach the maker's key itself or beside it are refused.
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Keep", "Path", "/z");
  SetValue(HKEY_CURRENT_USER, "Software\\Elsewhere", "Path", "/w");
  for (const char* name : {"", "..\\Elsewhere", "Keep\\..", "\\", "Keep\\\\"}) {
    info.appRegistry = name;
    DeleteRegistryEntries(info, ui);
  }
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Keep"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Elsewhere"));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Flow, ASubkeyThatWillNotGoIsTriedAThousandTimes) {
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Stuck", "Path", "/x");
  // Exactly a thousand failed writes: fewer tries would leave a fault for the
  // write after, more would delete the key.
  CWriteFaultsTwin faults;
  faults.Inject(tavo::sys::WriteFaultPoint::Create, EROFS, kMaxSubkeyDeletions);
  EXPECT_EQ(DeleteRegKeyTree(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"), 0);
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Stuck"));
  SetValue(HKEY_CURRENT_USER, "Software\\Lurn\\Other", "Path", "/y");
  tavo::sys::ReloadRegistry();
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Lurn\\Other"));
  EXPECT_EQ(DeleteRegKeyTree(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo"), 1);
}

TEST_F(Flow, MenuEntriesThatCannotGoAreNamed) {
  // A folder where the entry should be is no entry of the install's: it is
  // named and left, and the group stays.
  fs::create_directories(share_ + "/applications/Lurn/Tavo.desktop");
  Put(share_ + "/applications/Lurn/Help.desktop", "[Desktop Entry]\nExec=" + root_ + "/tavo --help\n");
  UninstallInfo info;
  info.menuGroup = "Lurn";
  info.menuItems = {"Tavo", "Help", "Absent"};
  ScriptedUi ui;
  RemoveMenuItems(info, UserPlaces(root_), ui);
  EXPECT_EQ(ui.Texts(), std::vector<std::string>{"「Tavo」不在安裝目錄內，未刪除。"});
  EXPECT_TRUE(fs::is_directory(share_ + "/applications/Lurn/Tavo.desktop"));
  EXPECT_FALSE(fs::exists(share_ + "/applications/Lurn/Help.desktop"));
  EXPECT_TRUE(fs::exists(share_ + "/applications/Lurn"));
  // A group that is a link is never entered.
  fs::create_directories(top_ + "/outside/apps");
  Put(top_ + "/outside/apps/Tavo.desktop", "[Desktop Entry]");
  fs::create_symlink(top_ + "/outside/apps", share_ + "/applications/Linked");
  info.menuGroup = "Linked";
  info.menuItems = {"Tavo"};
  RemoveMenuItems(info, UserPlaces(root_), ui);
  EXPECT_TRUE(fs::exists(top_ + "/outside/apps/Tavo.desktop"));
  EXPECT_TRUE(fs::is_symlink(share_ + "/applications/Linked"));
}

// An entry of a listed name that cannot be shown to run a program of the
// install (a link, a FIFO, a folder, one that cannot be read) is named and
// left.
TEST_F(Flow, MenuEntriesNotShownToBeTheInstallsAreNamedAndLeft) {
  const std::string apps = share_ + "/applications";
  Put(apps + "/real-app.desktop", "[Desktop Entry]\nExec=/usr/bin/real-app\n");
  // Even a link to an entry that runs the install's program is not entered.
  Put(top_ + "/outside/ours.desktop", "[Desktop Entry]\nExec=" + root_ + "/tavo\n");
  fs::create_symlink(apps + "/real-app.desktop", apps + "/linked-app.desktop");
  fs::create_symlink(top_ + "/outside/ours.desktop", apps + "/linked-ours.desktop");
  ASSERT_EQ(::mkfifo((apps + "/fifo.desktop").c_str(), 0600), 0);
  Put(apps + "/folder.desktop/inside", "the player's");
  Put(apps + "/locked.desktop", "[Desktop Entry]\nExec=" + root_ + "/tavo\n");
  ::chmod((apps + "/locked.desktop").c_str(), 0);
  // Root reads a file of mode 000 all the same: then it is the install's.
  const bool lockedOut = ::geteuid() != 0;
  Put(apps + "/tavo.desktop", "[Desktop Entry]\nExec=" + root_ + "/tavo\n");
  UninstallInfo info;
  info.menuItems = {"linked-app", "linked-ours", "fifo", "folder", "locked", "tavo"};
  ScriptedUi ui;
  RemoveMenuItems(info, UserPlaces(root_), ui);
  std::vector<std::string> named;
  for (const char* item : {"linked-app", "linked-ours", "fifo", "folder"})
    named.push_back(std::string("「") + item + "」不在安裝目錄內，未刪除。");
  if (lockedOut) named.push_back("「locked」不在安裝目錄內，未刪除。");
  EXPECT_EQ(ui.Texts(), named);
  EXPECT_TRUE(fs::is_symlink(apps + "/linked-app.desktop"));
  EXPECT_TRUE(fs::is_symlink(apps + "/linked-ours.desktop"));
  EXPECT_TRUE(fs::is_fifo(apps + "/fifo.desktop"));
  EXPECT_EQ(ReadAll(apps + "/folder.desktop/inside"), "the player's");
  EXPECT_EQ(fs::exists(apps + "/locked.desktop"), lockedOut);
  EXPECT_EQ(ReadAll(apps + "/real-app.desktop"), "[Desktop Entry]\nExec=/usr/bin/real-app\n");
  EXPECT_FALSE(fs::exists(apps + "/tavo.desktop"));
}

// A [Files] line outside the install root makes no icon or font of its
// name the install's.
TEST_F(Flow, IconsAndFontsAreMatchedOnlyAgainstFilesInsideTheRoot) {
  const std::string icons = share_ + "/icons/hicolor/48x48/apps";
  Put(icons + "/other.png", "another program's icon");
  Put(icons + "/tavo.png", "the game's icon");
  Put(share_ + "/fonts/user-font.ttf", "the player's font");
  Put(root_ + "/tavo", "game program");
  UninstallInfo info;
  info.files = {top_ + "/elsewhere/other", home_ + "/user-font.ttf", root_ + "/../user-font.ttf",
                share_ + "/fonts/user-font.ttf", root_ + "/tavo"};
  info.icons = {"hicolor/48x48/apps/other.png", "hicolor/48x48/apps/tavo.png"};
  info.fontFiles = {"user-font.ttf"};
  info.fontValues = {"User"};
  ScriptedUi ui;
  const UninstallPlaces places = UserPlaces(root_);
  UninstallAll(info, places, ui);
  EXPECT_TRUE(fs::exists(icons + "/other.png"));
  EXPECT_FALSE(fs::exists(icons + "/tavo.png"));
  EXPECT_EQ(ReadAll(share_ + "/fonts/user-font.ttf"), "the player's font");
  const auto texts = ui.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "「hicolor/48x48/apps/other.png」不在安裝目錄內，未刪除。"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "「user-font.ttf」不在安裝目錄內，未刪除。"), 1);
  // Never asked about: it is not the install's to offer.
  for (const std::string& t : texts) EXPECT_EQ(t.find("可以刪除嗎"), std::string::npos) << t;
}

}  // namespace
}  // namespace unlurn

namespace unlurn {
namespace {

// Runs a program to its end; its exit status.
int RunToEnd(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  for (std::string& s : copy) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST_F(Sandbox, TheInstallStepsListTakesTheWholeInstallAway) {
  InstallPrograms();
  const std::string R = root_;
  Put(R + "/tavo", "game program");
  Put(R + "/lib/liblurnsnd.so", "sound library");
  Put(R + "/data/maps/field.dat", "field");
  Put(home_ + "/games/beside.txt", "beside");
  // The menu entries and icons the install placed for this user, beside
  // another program's.
  const std::string apps = share_ + "/applications", icons = share_ + "/icons/hicolor";
  for (const std::string& f : {apps + "/tavo.desktop", apps + "/tavo-unlurn.desktop", icons + "/48x48/apps/tavo.png",
                               icons + "/256x256/apps/tavo.png", apps + "/other.desktop",
                               icons + "/48x48/apps/other.png", share_ + "/evil.png", share_ + "/tavo/Save/1.sav"})
    Put(f, "[Desktop Entry]\nExec=" + (f.find("other") == std::string::npos ? R + "/tavo\n" : "/usr/bin/other\n"));
  std::string installed;
  for (const char* f : {"/./unlurn", "/./rmLurn.bin", "/./tavo", "/lib/liblurnsnd.so", "/data/maps/field.dat"})
    installed += (installed.empty() ? "" : ";") + R + f;
  // What lies outside the root is listed by the menu and icon lines alone.
  installed += ";" + apps + "/tavo.desktop";
  ASSERT_EQ(RunToEnd({CMAKE_PROGRAM, "-DCMAKE_INSTALL_PREFIX=" + R, "-DCMAKE_INSTALL_MANIFEST_FILES=" + installed,
                      "-DTAVO_PLACED_MENU_ITEMS=tavo;tavo-unlurn;other",
                      "-DTAVO_PLACED_ICONS=hicolor/48x48/apps/tavo.png;hicolor/256x256/apps/tavo.png;../evil.png;"
                      "hicolor/48x48/apps/other.png",
                      "-P", std::string(TAVO_SOURCE_DIR) + "/cmake/install/WriteUninstallInfo.cmake"}),
            0);
  const std::string info = ReadAll(R + "/unlurn.inf");
  EXPECT_NE(info.find("DIRECTORY=" + R + "/data/maps\nDIRECTORY=" + R + "/data\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\n" + R + "/unlurn\n"), std::string::npos) << info;
  // Settings are the player's: no registry key of the game is listed.
  EXPECT_EQ(info.find("REGISTRY"), std::string::npos) << info;

  const auto before = Manifest(share_, {});
  const std::string said = RunProgram({R + "/unlurn.inf"});
  EXPECT_NE(said.find("要刪除天樞記擴充強化版嗎？"), std::string::npos) << said;
  // Another program's entry and icon of a listed name stay, each named once.
  EXPECT_EQ(Count(said, "不在安裝目錄內"), 3) << said;
  for (const char* refused : {"../evil.png", "other", "hicolor/48x48/apps/other.png"})
    EXPECT_EQ(Count(said, std::string("「") + refused + "」不在安裝目錄內，未刪除。"), 1) << said;
  EXPECT_FALSE(fs::exists(R)) << said;
  EXPECT_EQ(ReadAll(home_ + "/games/beside.txt"), "beside");
  EXPECT_NE(ReadAll(top_ + "/record.txt").find("\n1\n" + R + "/unlurn\n"), std::string::npos);
  // Exactly the entries and icons go; the theme's folders stay.
  auto expected = before;
  for (const char* gone : {"applications/tavo.desktop", "applications/tavo-unlurn.desktop",
                           "icons/hicolor/48x48/apps/tavo.png", "icons/hicolor/256x256/apps/tavo.png"})
    EXPECT_EQ(expected.erase(gone), 1u) << gone;
  EXPECT_EQ(Manifest(share_, {}), expected);
}

// The install writes a new list and renames it over the old one, as an
// editor may save it too: a game started before holds the old list, and
// the install's pin beside it, which no install replaces. The uninstaller
// locks the pin and finds the game, whoever runs it, and removes nothing.
TEST_F(InstalledGame, AListReplacedUnderARunningGameHidesItFromNoUninstaller) {
  ::chmod(top_.c_str(), 0755);
  const std::string list = root_ + "/unlurn.inf";
  // The install's own last step, as cmake --install runs it, the same
  // command each time.
  std::string placed;
  for (const char* f : {"/unlurn", "/rmLurn.bin", "/tavo", "/data/a.dat"})
    placed += (placed.empty() ? "" : ";") + root_ + f;
  const std::vector<std::string> install = {CMAKE_PROGRAM, "-DCMAKE_INSTALL_PREFIX=" + root_,
                                            "-DCMAKE_INSTALL_MANIFEST_FILES=" + placed, "-P",
                                            std::string(TAVO_SOURCE_DIR) + "/cmake/install/WriteUninstallInfo.cmake"};
  const auto reinstall = [&] { EXPECT_EQ(RunToEnd(install), 0); };
  const auto edit = [&] {
    Put(list + ".new", ReadAll(list) + "; edited\n");
    fs::rename(list + ".new", list);
  };
  const std::string ownHome = top_ + "/own home";
  fs::create_directories(top_ + "/run2");
  ::chmod((top_ + "/run2").c_str(), 0700);
  struct Row {
    const char* what;
    bool otherUser;  // the game is another user's
    std::function<void()> replace;
  };
  const Row rows[] = {
      {"the install run again over it", false, reinstall},
      {"another user's game, the install run again over it", true, reinstall},
      {"the list saved by an editor as a new file renamed over it", false, edit},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (const std::string why = WhyNoOtherUser(); row.otherUser && !why.empty()) {
      std::printf("[  SKIPPED ] %s: %s\n", row.what, why.c_str());
      continue;
    }
    fs::remove(top_ + "/record.txt");
    fs::create_directories(root_);
    fs::remove(root_ + "/unlurn.lock");
    InstallWithOneFile();
    CopyProgram(TAVO_PROGRAM, root_ + "/tavo");
    ASSERT_EQ(RunToEnd(install), 0);
    struct stat before{};
    ASSERT_EQ(::stat(list.c_str(), &before), 0);
    std::optional<GameBeside> game;
    if (row.otherUser) {
      game.emplace(PlayerEnvironment(), "", root_ + "/tavo", AsPlayer());
      ASSERT_TRUE(game->WaitUntil([&] { return LockHeld(PlayerLock()); })) << game->Said();
    } else {
      // A session of its own: only the install shows the game.
      game.emplace(GameEnvironment({{"TAVO_HOME", ownHome}, {"XDG_RUNTIME_DIR", top_ + "/run2"}}), "",
                   root_ + "/tavo");
      ASSERT_TRUE(game->WaitUntil([&] { return LockHeld(ownHome + "/" + kGameWindowClass + ".lock"); }))
          << game->Said();
    }
    row.replace();
    // The list the game holds is no longer the install's.
    struct stat after{};
    ASSERT_EQ(::stat(list.c_str(), &after), 0);
    ASSERT_NE(after.st_ino, before.st_ino);
    const std::string said = RunProgram({list});
    EXPECT_NE(said.find("請結束應用程式後執行。\n\n遊戲（行程 " + std::to_string(game->Pid()) + "，使用者 " +
                        (row.otherUser ? std::string("nobody") : OwnerName()) + "）\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
    ExpectTheInstallStands(said);
    game.reset();
    std::error_code ec;
    fs::remove_all(top_ + "/player", ec);
    fs::remove_all(ownHome, ec);
  }
}

// An install root the superuser made for a group (2775 root:GROUP) and a
// member installed into: the list and the pin are the member's, which no
// game holds, for the folder is another user's. Nor does a game hold the
// list of a folder every user may write. The uninstaller goes by the
// games' rule: it says that it cannot tell whether a game runs, and why,
// and removes nothing, whether one runs or not.
TEST_F(InstalledGame, AListTheGamesWouldNotHoldStopsTheRun) {
  if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  ::chmod(top_.c_str(), 0755);
  const std::string list = root_ + "/unlurn.inf";
  const std::string membersList = "「" + list +
                                  "」屬於使用者 nobody，而安裝目錄屬於使用者 root：遊戲執行時不會鎖定這個檔案，"
                                  "因此無法得知是否有遊戲正在執行，未刪除任何檔案。";
  const std::string everyones = "安裝目錄「" + root_ +
                                "」任何使用者都可以寫入：遊戲執行時不會鎖定其中的「unlurn.inf」，"
                                "因此無法得知是否有遊戲正在執行，未刪除任何檔案。";
  struct Row {
    const char* what;
    bool membersInstall;  // else a folder every user may write
    bool gameRuns;
    std::string said;
  };
  const Row rows[] = {
      {"a member's install in the group's folder, another user's game running", true, true, membersList},
      {"a member's install in the group's folder, no game", true, false, membersList},
      {"an install folder every user may write, another user's game running", false, true, everyones},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove(top_ + "/record.txt");
    fs::create_directories(root_);
    InstallWithOneFile();
    CopyProgram(TAVO_PROGRAM, root_ + "/tavo");
    Put(root_ + "/unlurn.lock", "");
    if (row.membersInstall) {
      for (const auto& e : fs::recursive_directory_iterator(root_)) ::lchown(e.path().c_str(), kPlayer, kPlayer);
      ASSERT_EQ(::chown(root_.c_str(), 0, kPlayer), 0);
      ASSERT_EQ(::chmod(root_.c_str(), 02775), 0);
    } else {
      ASSERT_EQ(::chmod(root_.c_str(), 0777), 0);
    }
    std::optional<GameBeside> game;
    if (row.gameRuns) {
      game.emplace(PlayerEnvironment(), "", root_ + "/tavo", AsPlayer());
      ASSERT_TRUE(game->WaitUntil([&] { return LockHeld(PlayerLock()); })) << game->Said();
    }
    const std::string said = RunProgram({list});
    EXPECT_NE(said.find(row.said), std::string::npos) << said;
    EXPECT_EQ(said.find("要刪除"), std::string::npos) << said;
    ExpectTheInstallStands(said);
    game.reset();
    ChownAll(root_, 0);
    ::chmod(root_.c_str(), 0755);
    std::error_code ec;
    fs::remove_all(top_ + "/player", ec);
  }
}

// A process holding the install's list for reading is a game wherever its
// program lies: a copy in a folder of the install, or the install's game
// replaced by a new program since it started (as `install` replaces it).
// The uninstaller asks for it to end and names it.
TEST_F(InstalledGame, AGameIsAskedToEndWhereverItsProgramLies) {
  const std::string ownHome = top_ + "/own home";
  fs::create_directories(top_ + "/run2");
  ::chmod((top_ + "/run2").c_str(), 0700);
  struct Row {
    const char* what;
    std::string program;
    bool replaced;
  };
  const Row rows[] = {
      {"a copy of the game in the install's bin folder", root_ + "/bin/tavo", false},
      {"the install's game replaced since it started", root_ + "/tavo", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove(top_ + "/record.txt");
    fs::create_directories(root_ + "/bin");
    InstallWithOneFile();
    CopyProgram(TAVO_PROGRAM, root_ + "/tavo");
    CopyProgram(TAVO_PROGRAM, root_ + "/bin/tavo");
    GameBeside game(GameEnvironment({{"TAVO_HOME", ownHome}, {"XDG_RUNTIME_DIR", top_ + "/run2"}}), "", row.program);
    ASSERT_TRUE(game.WaitUntil([&] { return LockHeld(ownHome + "/" + kGameWindowClass + ".lock"); })) << game.Said();
    if (row.replaced) {
      CopyProgram(TAVO_PROGRAM, root_ + "/tavo.new");
      fs::rename(root_ + "/tavo.new", root_ + "/tavo");
    }
    const std::string said = RunProgram({root_ + "/unlurn.inf"});
    EXPECT_NE(said.find("請結束應用程式後執行。\n\n行程 " + std::to_string(game.Pid()) + "（tavo，使用者 " +
                        OwnerName() + "）\n"),
              std::string::npos)
        << said;
    ExpectTheInstallStands(said);
  }
}

}  // namespace
}  // namespace unlurn

namespace unlurn {
namespace {

// The removal turns no message loop: the progress window is on the screen
// as soon as it is begun, and again as soon as a box over it is answered.
TEST_F(Sandbox, ProgressWindowReachesTheScreenAndGoesAtTheEnd) {
  backend_->SetDrawsMessageBoxes(true);
  SystemUi ui;
  const int framesBefore = backend_->Frames();
  ui.BeginProgress();
  HWND progress = FindWindow("UnlurnProgress", nullptr);
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(IsWindowVisible(progress));
  RECT r;
  GetWindowRect(progress, &r);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2);
  char title[64] = {};
  GetWindowText(progress, title, sizeof title);
  EXPECT_EQ(::text::Big5ToUtf8(title), "翠嶺解除安裝程式");
  const auto presented = [&] {
    for (const RECT& p : backend_->LastPresentedRects())
      if (p.left <= r.left && p.top <= r.top && p.right >= r.right && p.bottom >= r.bottom) return true;
    return backend_->LastPresentedRects().empty();
  };
  const auto picture = [&] {
    const Surface& screen = tavo::win::GetScreenSurface();
    std::vector<std::uint16_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) pixels.push_back(screen.pixels[y * (screen.pitchBytes / 2) + x]);
    return pixels;
  };
  EXPECT_GT(backend_->Frames(), framesBefore);
  EXPECT_TRUE(presented());
  const auto shown = picture();
  // Its texts are drawn: black strokes on the face.
  EXPECT_NE(std::count(shown.begin(), shown.end(), std::uint16_t{0}), 0);

  // A box drawn over it, answered with Enter.
  bool boxUp = false;
  backend_->SetStuckHandler([&] {
    if (boxUp) return false;
    boxUp = true;
    EXPECT_NE(picture(), shown);
    backend_->PressKey(VK_RETURN);
    return true;
  });
  const int framesAtBox = backend_->Frames();
  EXPECT_EQ(ui.Box(Big5("下列的檔案可能被其他應用程式使用中，因此無法刪除。"), Big5("翠嶺解除安裝程式"),
                   MB_OK | MB_ICONINFORMATION),
            IDOK);
  EXPECT_TRUE(boxUp);
  EXPECT_GT(backend_->Frames(), framesAtBox);
  EXPECT_TRUE(presented());
  EXPECT_EQ(picture(), shown);
  ui.EndProgress();
  EXPECT_FALSE(IsWindow(progress));
}

}  // namespace
}  // namespace unlurn
