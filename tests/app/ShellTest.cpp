// The game program on the sample data: start-up, the environment report, the
// single instance, the switches, the launcher, the main sequence through the
// logo to the title, and the start-up failures.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>

#include "app/GameProcess.h"
#include "app/LogoView.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/sys/System.h"
#include "resources/AppResources.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/PlatformTwins.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string RegistryString(const char* keyPath, const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
  char buffer[512] = {};
  DWORD size = sizeof buffer, type = 0;
  const LONG r = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  return r == ERROR_SUCCESS ? std::string(buffer, strnlen(buffer, size)) : "<no value>";
}

TEST(ShellSwitches, TableOfSwitches) {
  struct Case {
    std::vector<const char*> args;
    int size;
    BOOL windowed, careful, noMovies;
  } cases[] = {
      {{"/mw", "/m800"}, 1, TRUE, FALSE, FALSE},
      {{"-MW", "-M1024"}, 0, TRUE, FALSE, FALSE},
      {{"/M800", "/M1024"}, 0, FALSE, FALSE, FALSE},  // the later size wins
      {{"/M1024", "/m800"}, 1, FALSE, FALSE, FALSE},
      {{"/MC", "/nm"}, 2, FALSE, TRUE, TRUE},
      {{"/NP", "/MWX", "/M", "MW", "M800"}, 2, FALSE, FALSE, FALSE},  // unknown switches and plain words change nothing
      {{}, 2, FALSE, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    CWinApp app("Tavo");
    std::vector<char*> argv{const_cast<char*>("tavo")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    app.m_argc = static_cast<int>(argv.size());
    app.m_argv = argv.data();
    CTavoCommandLineInfo info;
    app.ParseCommandLine(info);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(info.m_screenSize, c.size);
    EXPECT_EQ(info.m_windowed, c.windowed);
    EXPECT_EQ(info.m_carefulMode, c.careful);
    EXPECT_EQ(info.m_noMovies, c.noMovies);
  }
}

using ShellProfile = PlatformTest;

TEST_F(ShellProfile, BitSetsPackingsAndDefaults) {
  CTavoApp app;
  app.m_pszProfileName = "Tavo";
  app.SetRegistryKey("Lurn");
  EXPECT_EQ(app.GetConfigFlags(), 3u);  // music and sound effects on by default
  EXPECT_EQ(app.GetMessageSpeed(), 7);

  EXPECT_TRUE(app.SetItemFlag(95));
  EXPECT_EQ(static_cast<std::uint32_t>(app.GetDataValue("Item2", 0)), 0x80000000u);
  EXPECT_NE(app.TestItemFlag(95), 0);
  EXPECT_FALSE(app.SetItemFlag(122));
  EXPECT_EQ(app.GetDataValue("Item3", -5), -5);
  EXPECT_TRUE(app.ClearItemFlag(95));
  EXPECT_EQ(app.TestItemFlag(95), 0);
  EXPECT_FALSE(app.SetEventFlag(75));
  EXPECT_TRUE(app.SetEventFlag(74));
  EXPECT_NE(app.TestEventFlag(74), 0);

  app.WriteDataValue("MessageSpeed", 20);
  EXPECT_EQ(app.GetMessageSpeed(), 7);
  app.SetMessageSpeed(0);
  EXPECT_EQ(app.GetMessageSpeed(), 0);

  EXPECT_FALSE(app.SetGameClear(3));
  EXPECT_EQ(app.GetDataValue("GameClear", -1), -1);
  app.SetGameClear(1);
  app.SetGameClear(2);
  EXPECT_EQ(app.TestGameClear(3), 3);
  EXPECT_EQ(app.TestGameClear(4), 0);

  app.SetConfigFlags(0x12345);
  EXPECT_EQ(app.GetConfigFlags(), 0x2345u);
  app.ClearConfigBits(1);
  EXPECT_EQ(app.TestConfigBits(0x10001), 0u);
  app.SetConfigBits(0x100);
  EXPECT_EQ(app.TestConfigBits(0x100), 0x100u);

  EXPECT_TRUE(app.WritePos("Frame", RUNTIME_CLASS(CMainFrame), POINT{-8, 10}));
  EXPECT_EQ(static_cast<std::uint32_t>(app.GetProfileInt("Frame", "CMainFrame Pos", 0)), 0x000AFFF8u);
  const POINT p = app.GetPos("Frame", RUNTIME_CLASS(CMainFrame));
  EXPECT_EQ(p.x, -8);
  EXPECT_EQ(p.y, 10);
  app.WriteSize("Frame", RUNTIME_CLASS(CMainFrame), SIZE{1024, 768});
  const SIZE s = app.GetSize("Frame", RUNTIME_CLASS(CMainFrame));
  EXPECT_EQ(s.cx, 1024);
  EXPECT_EQ(s.cy, 768);
  EXPECT_FALSE(app.WriteWindowValue("Frame", nullptr, "Pos", 1));
  EXPECT_EQ(app.GetWindowValue("Frame", nullptr, "Pos", 9), 9);
}

TEST_F(ShellTest, StartsWindowedWritesTheReportAndStepsThroughTheLogoToTheTitle) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_NE(app_->GetMainFrame(), nullptr);
  EXPECT_EQ(app_->m_screenSize, 1);
  EXPECT_TRUE(app_->m_windowed);
  EXPECT_EQ(backend_->MessageBoxCount(), 0);

  // The report: readable Big5 text, CR LF line ends, no NUL bytes.
  const std::string report = ReadFile(tavo::sys::UserFilePath("tavouser.txt"));
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.find('\0'), std::string::npos);
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\n') {
      ASSERT_TRUE(i > 0 && report[i - 1] == '\r') << "bare LF at " << i;
    }
  }
  // The real system and processor, never the version the game checks against.
  EXPECT_NE(report.find("\r\nOS : " + tavo::sys::SystemName() + "\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nCPU : " + tavo::sys::ProcessorName() + "\r\n"), std::string::npos);
  EXPECT_EQ(report.find("WindowsNT"), std::string::npos);
  EXPECT_NE(report.find("\r\n\xA1\xB8  1024\xA1\xD1 768 True Color(32bit)"), std::string::npos);  // ☆ the mode in use
  EXPECT_NE(report.find("\r\n\r\n\xB5"
                        "e\xAD\xB1\xBC\xD2\xA6\xA1: \xB5\xF8\xB5\xA1"),
            std::string::npos);  // 畫面模式: 視窗
  EXPECT_NE(report.find(": 800\xA1\xD1"
                        "600"),
            std::string::npos);

  // The extra-character font path is in our registry store while the game runs.
  EXPECT_NE(RegistryString("EUDC\\932", "SystemDefaultEUDCFont").find("GDGAIJI.TTE"), std::string::npos);

  // Movie and title stand-ins, the start-up controller's "quit", the logo,
  // then the title again.
  CTavoDoc* doc = app_->GetTavoDoc();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<CLogoView*>(doc->GetMainView()) != nullptr; }, 5000));
  EXPECT_EQ(GetPhaseLog(), (std::vector<std::string>{"movie", "title", "startup"}));
  const std::uint32_t logoShown = backend_->Ticks();
  RunUntil([] { return false; }, 500);
  EXPECT_EQ(GetPhaseLog().size(), 3u);  // the logo still shows

  // The logo is centred on its background colour.
  const std::string shot = (std::filesystem::path(root_) / "logo.png").string();
  ASSERT_TRUE(tavo::backend::null::NullBackend::SaveScreenshot(tavo::win::GetScreenSurface(), shot));
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
  EXPECT_EQ(tavo::win::GetScreenSurface().width, 800);
  const COLORREF corner = ScreenAt(2, 2);
  EXPECT_EQ(ScreenAt(797, 597), corner);
  EXPECT_NE(ScreenAt(400, 300), corner);

  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().size() == 4; }, 5000));
  EXPECT_EQ(GetPhaseLog().back(), "title");
  const std::uint32_t shown = backend_->Ticks() - logoShown;
  EXPECT_GE(shown, 2000u);
  EXPECT_LT(shown, 2300u);

  EXPECT_EQ(Exit(), 0);
  EXPECT_EQ(RegistryString("EUDC\\932", "SystemDefaultEUDCFont"), "<no value>");
  EXPECT_NE(RegistryString("Software\\Lurn\\Tavo\\Frame", "CMainFrame Size"), "<no key>");
}

TEST_F(ShellTest, AKeyEndsTheLogoAtOnce) {
  ASSERT_TRUE(Start({"/MW"}));
  CTavoDoc* doc = app_->GetTavoDoc();
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<CLogoView*>(doc->GetMainView()) != nullptr; }, 5000));
  const std::uint32_t logoShown = backend_->Ticks();
  backend_->PressKey(VK_SPACE);
  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().size() == 4; }, 5000));
  EXPECT_LT(backend_->Ticks() - logoShown, 500u);
  EXPECT_EQ(app_->m_screenSize, 0);  // windowed without a size: 1024×768 on this desktop
}

// A wait is bounded by the game's steps: the headless clock moves only when
// the loop waits, and a loop kept busy at one instant, which never lets it
// move, gives up after a number of passes instead of spinning for ever.
TEST_F(ShellTest, ALoopKeptBusyAtOneInstantGivesUp) {
  ASSERT_TRUE(Start({"/MW"}));
  const std::uint32_t at = backend_->Ticks();
  int passes = 0;
  EXPECT_FALSE(RunUntil(
      [&] {
        ++passes;
        ::PostMessage(app_->m_pMainWnd->m_hWnd, WM_NULL, 0, 0);
        return false;
      },
      1000));
  EXPECT_EQ(backend_->Ticks(), at);
  EXPECT_GT(passes, CTavoApp::kPassesAtOneInstant);
  EXPECT_EQ(Exit(), 0);
}

TEST(ShellSeed, OnlyAPlainThirtyTwoBitNumberIsASeed) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> seed;
  } cases[] = {
      {"0", 0u},          {"42", 42u},    {"4294967295", 4294967295u},
      {"4294967296", {}}, {"-1", {}},     {"+5", {}},
      {"12abc", {}},      {" 7", {}},     {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFixedSeed(c.text), c.seed) << '"' << c.text << '"';
  EXPECT_EQ(ParseFixedSeed(nullptr), std::nullopt);
}

// With TAVO_SEED the game starts from that seed, and the idle passes, which
// otherwise move the chances on with real time, leave it alone.
TEST_F(ShellTest, AFixedSeedStartsTheGameAndRealTimeLeavesItAlone) {
  struct Env {
    ~Env() { ::unsetenv("TAVO_SEED"); }
  } env;
  ::setenv("TAVO_SEED", "20261214", 1);
  ASSERT_TRUE(Start({"/MW"}));
  RunUntil([] { return false; }, 500);
  EXPECT_EQ(GetRandomSeed(), 20261214u);
  EXPECT_EQ(Exit(), 0);
}

TEST_F(ShellTest, ASecondInstanceRaisesTheFirstAndQuits) {
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "tavo";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "the game program is not built";
  ASSERT_TRUE(Start({"/MW"}));
  app_->m_pMainWnd->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(app_->m_pMainWnd->IsIconic());

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(program.c_str(), "tavo", "/MW", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 127);
  // The second one wrote no report of its own over ours? It stopped before
  // start-up; the first comes forward at its next message.
  RunUntil([&] { return !app_->m_pMainWnd->IsIconic(); }, 1000);
  EXPECT_FALSE(app_->m_pMainWnd->IsIconic());
}

// A timer that counts its ticks: proof that messages run during a wait.
int g_ticks = 0;
void CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

TEST_F(ShellTest, ClosingAsksUnlessToldNotToAndWaitsOnTheLogoWhilePumping) {
  ASSERT_TRUE(Start({"/MW"}));
  CTavoDoc* doc = app_->GetTavoDoc();
  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().size() >= 3; }, 5000));

  backend_->SetMessageBoxAnswer(1);  // Cancel
  app_->m_pMainWnd->SendMessage(WM_CLOSE);
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
  EXPECT_EQ(backend_->LastMessageBoxText(), "確定要結束遊戲嗎？");
  ASSERT_NE(app_->m_pMainWnd, nullptr);  // the game goes on

  // Closing is refused while a modal dialog has it disabled.
  app_->EnableClose(FALSE);
  app_->m_pMainWnd->SendMessage(WM_CLOSE);
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
  ASSERT_NE(app_->m_pMainWnd, nullptr);
  app_->EnableClose(TRUE);

  doc->SetDocFlag(1);  // quitting needs no confirmation
  g_ticks = 0;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &CountTick);
  const std::uint32_t before = backend_->Ticks();
  app_->m_pMainWnd->SendMessage(WM_CLOSE);
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
  EXPECT_EQ(app_->m_pMainWnd, nullptr);
  EXPECT_GT(backend_->Ticks() - before, 2000u);
  EXPECT_GE(g_ticks, 15);  // timers ran through the wait
  EXPECT_EQ(app_->ExitInstance(), 0);
}

// Clicks the launcher's button once its modal loop waits.
void ClickLauncherButton(tavo::backend::null::NullBackend* backend, int id) {
  backend->SetStuckHandler([backend, id] {
    HWND dialog = ::FindWindow(nullptr, resources::kAppName);
    if (!dialog) return false;
    HWND button = ::GetDlgItem(dialog, id);
    RECT r;
    ::GetWindowRect(button, &r);
    backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    backend->SetStuckHandler(nullptr);
    return true;
  });
}

TEST_F(ShellTest, LauncherChoices) {
  ClickLauncherButton(backend_, resources::IDC_LAUNCH_FULLSCREEN);
  ASSERT_TRUE(Start({}));
  EXPECT_FALSE(app_->m_windowed);
  EXPECT_EQ(app_->m_screenSize, 0);
  EXPECT_EQ(app_->m_colorDepth, 16);
  EXPECT_TRUE(tavo::win::IsFullScreen());
  TearDown();
  SetUp();

  ClickLauncherButton(backend_, resources::IDC_LAUNCH_WINDOW);
  ASSERT_TRUE(Start({"/MC"}));
  EXPECT_TRUE(app_->m_windowed);
  EXPECT_EQ(app_->m_colorDepth, -1);
  EXPECT_FALSE(tavo::win::IsFullScreen());
  TearDown();
  SetUp();

  ClickLauncherButton(backend_, resources::IDC_LAUNCH_QUIT);
  EXPECT_FALSE(Start({}));
  EXPECT_EQ(app_->m_pMainWnd, nullptr);
  EXPECT_EQ(app_->ExitInstance(), 0);
}

// Started with no switches, the launcher asks before the game's window is
// made, and it is all the screen holds: no empty game window around it.
TEST_F(ShellTest, TheLauncherAsksAloneBeforeTheGamesWindowIsMade) {
  bool asked = false, mainWindow = true;
  int others = -1;
  RECT launcher{}, screen{};
  backend_->SetStuckHandler([&] {
    HWND dialog = ::FindWindow(nullptr, resources::kAppName);
    if (!dialog || !::IsWindowVisible(dialog)) return false;
    asked = true;
    mainWindow = app_->m_pMainWnd != nullptr;
    others = 0;
    for (HWND t = ::GetTopWindow(nullptr); t; t = ::GetWindow(t, GW_HWNDNEXT))
      if (t != dialog && ::IsWindowVisible(t)) ++others;
    ::GetWindowRect(dialog, &launcher);
    screen = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, resources::IDC_LAUNCH_WINDOW), &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    backend_->SetStuckHandler(nullptr);
    return true;
  });
  ASSERT_TRUE(Start({"/NM"}));
  ASSERT_TRUE(asked);
  EXPECT_FALSE(mainWindow) << "the game's window is made after the launcher";
  EXPECT_EQ(others, 0) << "no other window shows beside the launcher";
  EXPECT_EQ(launcher.left, screen.left);
  EXPECT_EQ(launcher.top, screen.top);
  EXPECT_EQ(launcher.right, screen.right) << "the screen is no wider than the launcher";
  EXPECT_EQ(launcher.bottom, screen.bottom) << "the screen is no taller than the launcher";
  // The game's window then takes its own screen.
  ASSERT_NE(app_->m_pMainWnd, nullptr);
  EXPECT_TRUE(app_->m_windowed);
  EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), app_->m_screenSize == 1 ? 800 : 1024);
}

TEST_F(ShellTest, SwitchingAwayFromFullScreenPutsTheGameBehindEveryWindowAndMinimisesIt) {
  ClickLauncherButton(backend_, resources::IDC_LAUNCH_FULLSCREEN);
  ASSERT_TRUE(Start({"/NM"}));
  HWND frame = app_->m_pMainWnd->m_hWnd;
  HWND other = ::CreateWindowEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  ::SetWindowPos(other, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_EQ(::GetWindow(frame, GW_HWNDNEXT), other);

  ::SendMessage(frame, WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_EQ(::GetWindow(other, GW_HWNDNEXT), frame);
  EXPECT_TRUE(::IsIconic(frame));

  ::SendMessage(frame, WM_ACTIVATEAPP, TRUE, 0);
  EXPECT_FALSE(::IsIconic(frame));
  EXPECT_TRUE(tavo::win::IsFullScreen());
  ::DestroyWindow(other);
}

TEST_F(ShellTest, HeadlessProgramTakesTheLaunchersFullScreenWithoutAsking) {
  // As the program runs headless from the shell: no input will come. Were
  // the launcher shown, its quit button ends the start instead.
  backend_->SetEndWhenStuck(true);
  ClickLauncherButton(backend_, resources::IDC_LAUNCH_QUIT);
  const bool started = Start({"/NM"});
  backend_->SetEndWhenStuck(false);
  ASSERT_TRUE(started);
  EXPECT_FALSE(app_->m_windowed);
  EXPECT_EQ(app_->m_screenSize, 0);
  EXPECT_TRUE(tavo::win::IsFullScreen());
}

TEST_F(ShellTest, BadOrMissingDataStopsStartUpWithStatusOneNamingTheFileAndTheReason) {
  namespace fs = std::filesystem;
  const std::string graphics = "初期化圖形管理級別失敗。";
  // "@" stands for the case's data folder; each failure is said once, by
  // the file's whole path, and the missing data set before anything else.
  const struct {
    const char* name;
    std::function<fs::path(const fs::path&)> make;
    std::string box;
    std::string said;                 // a line on standard error
    std::vector<std::string> unsaid;  // never on standard error
  } cases[] = {
      {"missing image file",
       [](const fs::path& at) { return shelltest::SampleDataWithout(at, {"G_SMap.gd"}); },
       graphics,
       "tavo: @/G_SMap.gd: No such file or directory\n",
       {"no game data"}},
      {"damaged image file",
       [](const fs::path& at) {
         shelltest::SampleDataWithout(at, {"G_Btn01.gd"});
         std::vector<std::uint8_t> bytes;
         tavo::sys::ReadWholeFile((shelltest::SampleData() / "G_Btn01.gd").string(), bytes);
         for (int k = 0; k < 4; ++k) bytes[4 + 16 * 3 + k] = 0xEE;  // entry 3 points past the end
         EXPECT_TRUE(tavo::sys::WriteFileAtomic((at / "G_Btn01.gd").string(), bytes));
         return at;
       },
       graphics,
       "tavo: @/G_Btn01.gd: entry 3 is out of bounds or malformed\n",
       {}},
      {"missing message file",
       [](const fs::path& at) { return shelltest::SampleDataWithout(at, {"M_Msg.gd"}); },
       "初期化訊息管理失敗。",
       "tavo: no game data (M_Msg.gd) in any of: @/\n",
       {"No such file"}},
      {"missing officer lines",
       [](const fs::path& at) { return shelltest::SampleDataWithout(at, {"M_BFile.gd"}); },
       "初期化武將訊息管理失敗。",
       "tavo: @/M_BFile.gd: No such file or directory\n",
       {}},
      {"empty data folder",
       [](const fs::path& at) {
         fs::create_directories(at);
         return at;
       },
       graphics,
       "tavo: no game data (M_Msg.gd) in any of: @/\n",
       {"G_Btn01.gd", "is missing"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = c.make(fs::path(root_) / std::to_string(n++));
    UseData(data);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start({"/MW"}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(backend_->LastMessageBoxText(), c.box);
    std::string line = c.said;
    line.replace(line.find('@'), 1, data.string());
    const auto at = said.find(line);
    ASSERT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << said;  // once
    for (const auto& part : c.unsaid) EXPECT_EQ(said.find(part), std::string::npos) << said;
    if (c.said.find("no game data") != std::string::npos) {
      EXPECT_EQ(at, 0u) << said;  // before the box and anything else
      EXPECT_NE(said.find("tavo-tool datakit DIR"), std::string::npos) << said;
      // ... and nothing more of its own (the boxes aside).
      std::istringstream lines(said);
      int own = 0;
      for (std::string l; std::getline(lines, l);) own += l.rfind("tavo: ", 0) == 0;
      EXPECT_EQ(own, 2) << said;
    }
    EXPECT_EQ(app_->m_pMainWnd, nullptr);
    EXPECT_EQ(app_->GetMessageManager(), nullptr);
    EXPECT_EQ(app_->ExitInstance(), 1);
    EXPECT_EQ(RegistryString("EUDC\\932", "SystemDefaultEUDCFont"), "<no value>");
    TearDown();  // a fresh window system: the program registers its classes once
    SetUp();
  }
}

TEST_F(ShellTest, TheUserFolderNeitherShadowsTheDataNorKeepsStaleTemporaryFiles) {
  const std::string home = tavo::sys::UserFolder();
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "m_msg.GD", std::string("damaged copy")));
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + ".D_Save01.gd.tmp-Ab12Cd", std::string("killed save")));
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "D_Save02.gd.tmpXy34Zw", std::string("older kind")));
  // A shared folder: another program's temporaries are not the game's to sweep.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "letter.tmp2024ab", std::string("a letter")));
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + ".budget.xls.tmp-Q1Q2Q3", std::string("a sheet")));
  EXPECT_TRUE(Start({"/MW"}));
  EXPECT_NE(app_->GetMessageManager(), nullptr);
  EXPECT_FALSE(tavo::sys::FileExists(home + ".D_Save01.gd.tmp-Ab12Cd"));
  EXPECT_FALSE(tavo::sys::FileExists(home + "D_Save02.gd.tmpXy34Zw"));
  EXPECT_TRUE(tavo::sys::FileExists(home + "letter.tmp2024ab"));
  EXPECT_TRUE(tavo::sys::FileExists(home + ".budget.xls.tmp-Q1Q2Q3"));
  EXPECT_EQ(Exit(), 0);
}

// A home named in Chinese, as a player's may be: the boxes that name a file
// in it show its letters.
void UseChineseHome(const std::string& root) {
  const std::string home = root + "/玩家的家";
  std::filesystem::rename(tavo::sys::UserFolder(), home);
  ::setenv("TAVO_HOME", home.c_str(), 1);
  tavo::sys::ReloadRegistry();
}

TEST_F(ShellTest, ADamagedSettingsStoreIsKeptAsideAndToldOnceAtStartUp) {
  UseChineseHome(root_);
  const std::string store = tavo::sys::RegistryPath();
  tavo::sys::ReloadRegistry();  // what waits in memory is written first
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(store, std::string("\x01\x00garbage\xFF", 11)));
  const int before = backend_->MessageBoxCount();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Start({"/MW"}));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(backend_->MessageBoxCount(), before + 1);
  const std::string box = backend_->LastMessageBoxText();
  EXPECT_EQ(box.rfind("設定檔已損壞，已另存為下列檔案，本次以預設設定開始。\n" + store + ".damaged-", 0), 0u) << box;
  EXPECT_NE(said.find("the settings store " + store + " is damaged"), std::string::npos) << said;
  EXPECT_EQ(Exit(), 0);
}

TEST_F(ShellTest, ASettingsStoreThatCannotBeReadIsLeftAsItIsAndToldOnceAtStartUp) {
  UseChineseHome(root_);
  const std::string store = tavo::sys::RegistryPath();
  tavo::sys::ReloadRegistry();  // what waits in memory is written first
  std::filesystem::remove(store);
  std::filesystem::create_directories(store + "/kept");  // not a file the store can be read from
  const int before = backend_->MessageBoxCount();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Start({"/MW"}));
  EXPECT_EQ(backend_->MessageBoxCount(), before + 1);
  EXPECT_EQ(backend_->LastMessageBoxText(),
            "無法使用下列設定檔，本次以預設設定開始；該檔案保持原狀，設定的變更不會存入。\n" + store);
  EXPECT_EQ(Exit(), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  // Once, with its name and reason; the game's changes are not tried on it.
  const std::string why = store + " cannot be read (not a regular file)";
  EXPECT_NE(said.find(why), std::string::npos) << said;
  EXPECT_EQ(said.find(why, said.find(why) + 1), std::string::npos) << said;
  EXPECT_EQ(said.find("cannot be stored"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_directory(store + "/kept"));
  tavo::sys::ReloadRegistry();
  std::filesystem::remove_all(store);
}

TEST_F(ShellTest, AnUnwritableUserFolderIsToldOnceAtStartUpAndTheGameStillStarts) {
  const int before = backend_->MessageBoxCount();
  // Nothing can be written anywhere: settings, report and saves alike.
  std::string said;
  {
    CWriteFaultsTwin faults;
    faults.Inject(tavo::sys::WriteFaultPoint::Create, EROFS, 1000);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Start({"/MW"}));
    said = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(backend_->MessageBoxCount(), before + 1);
  EXPECT_EQ(backend_->LastMessageBoxText(), "遊戲的使用者資料夾無法寫入，將無法儲存進度。\n磁碟或資料夾是唯讀的，無法寫入。");
  EXPECT_NE(said.find("tavo: the user folder cannot be written: "), std::string::npos) << said;
  EXPECT_EQ(Exit(), 0);
}

// What the player keeps in the user folder under the name the start's
// write check would take (here a folder) is not the folder's fault: the
// game starts without the word that the folder cannot be written, and
// leaves it as it is.
TEST_F(ShellTest, AnEntryNamedLikeTheWriteCheckIsNotTakenForAnUnwritableFolder) {
  const std::string probe = tavo::sys::UserFolder() + "write-check";
  std::filesystem::create_directories(probe + "/inside");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Start({"/MW"}));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(backend_->LastMessageBoxText(), "遊戲的使用者資料夾無法寫入，將無法儲存進度。\n磁碟或資料夾是唯讀的，無法寫入。");
  EXPECT_EQ(said.find("the user folder cannot be written"), std::string::npos) << said;
  EXPECT_EQ(Exit(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(probe + "/inside"));
}

}  // namespace
