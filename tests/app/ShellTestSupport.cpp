#include "tests/app/ShellTestSupport.h"

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/SoundManager.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TestServices.h"
#include "ui/ControlSchemes.h"
#include "wiring/GameWiring.h"

namespace shelltest {

const std::filesystem::path& SampleData() {
  static const std::filesystem::path folder = [] {
    // In the build tree, wherever the program is run from, and shared by
    // the test programs: the game only reads its data folder, and the set
    // is replaced only when the libraries that draw it were rebuilt.
    std::filesystem::path dir;
    EXPECT_EQ(tavo::test::SharedStartupKit(&dir), "");
    return dir;
  }();
  return folder;
}

std::filesystem::path SampleDataWithout(const std::filesystem::path& where, const std::vector<std::string>& omit) {
  std::filesystem::create_directories(where);
  for (const auto& entry : std::filesystem::directory_iterator(SampleData())) {
    const std::string name = entry.path().filename().string();
    if (std::find(omit.begin(), omit.end(), name) != omit.end()) continue;
    std::filesystem::create_symlink(entry.path(), where / name);
  }
  return where;
}

}  // namespace shelltest

void ShellTest::SetUp() {
  PlatformTest::SetUp();
  // Dialog tests of the same program point the file layer at their own
  // kit; the program finds its data through the data folder alone.
  EngineServices().gameFiles = PlatformGameFiles();
  UseData(shelltest::SampleData());
  GetPhaseLog().clear();
  PresenterRecord().ClearRecord();
  phases_.emplace(*AppServices().phases);
}

void ShellTest::TearDown() {
  if (app_) {
    if (app_->m_pMainWnd && app_->m_pMainWnd->m_hWnd) app_->m_pMainWnd->DestroyWindow();
    app_.reset();
  }
  // The program set the controls' colours at its start and clears them at
  // its exit, which a case that ends without Exit() never reaches.
  ClearDefaultControlSchemes();
  phases_.reset();
  UseHeadlessServices();
  TermGraphicManager();
  TermSound();
  PlatformTest::TearDown();
}

void ShellTest::UseData(const std::filesystem::path& folder) { ::setenv("TAVO_DATA", folder.c_str(), 1); }

bool ShellTest::Start(std::vector<std::string> switches) {
  WireApplicationParts();
  app_ = std::make_unique<CTavoApp>();
  args_ = {"tavo"};
  for (auto& s : switches) args_.push_back(s);
  argv_.clear();
  for (auto& a : args_) argv_.push_back(a.data());
  argv_.push_back(nullptr);
  app_->m_argc = static_cast<int>(args_.size());
  app_->m_argv = argv_.data();
  return app_->InitInstance();
}

bool ShellTest::RunUntil(const std::function<bool()>& done, std::uint32_t limitMs) {
  const bool reached = app_->RunUntil(done, limitMs);
  if (!showAfterRun_) return reached;
  // The player's next input comes once the screen shows what the loop did,
  // as the loop paints and presents it before it waits: a window is the
  // player's only from the frame that shows it.
  for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) ::UpdateWindow(h);
  MSG quit;
  ::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);  // reads no input; presents the frame
  return reached;
}

int ShellTest::Exit() {
  backend_->SetMessageBoxAnswer(0);  // OK to the confirmation
  app_->m_pMainWnd->PostMessage(WM_CLOSE);
  RunUntil([&] { return app_->m_pMainWnd == nullptr || app_->m_pMainWnd->m_hWnd == nullptr; }, 10000);
  return app_->ExitInstance();
}

int ShellTest::PageListDown(CListCtrl& list, int pages) {
  CRect r;
  list.GetWindowRect(&r);
  for (int i = 0; i < pages; ++i) {
    const int before = list.GetTopIndex();
    backend_->Click(r.right - 8, r.bottom - 24);
    RunUntil([] { return false; }, 50);
    if (list.GetTopIndex() == before) break;
  }
  return list.GetTopIndex();
}

void ShellTest::ClickListRow(CListCtrl& list, int row) {
  CRect cell;
  if (!list.GetItemRect(row, &cell, LVIR_LABEL)) return;
  POINT p{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ::ClientToScreen(list.m_hWnd, &p);
  backend_->Click(p.x, p.y);
  RunUntil([] { return false; }, 800);
}
