// The title and the start-up in the running program on the sample data,
// driven by clicks: the title ends after a key, the title menu leads to a
// new game (the set-up pages answered through the document) or to the load
// of a save, and the first month begins.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "platform/sys/Files.h"
#include "startup/StandInPages.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tools/ScenarioKit.h"
#include "turn/DocTurnDisplay.h"
#include "ui/AppServices.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Player.h"

namespace {

// Presses a button of the game's message box once its modal loop runs.
struct BoxAnswer {
  tavo::backend::null::NullBackend* backend = nullptr;
  int id = 0;
  bool seen = false;
  UINT_PTR timer = 0;
};
BoxAnswer g_box;
void PressOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  auto* box = dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (g_box.seen || !box) return;
  g_box.seen = true;
  ::KillTimer(nullptr, g_box.timer);
  RECT r;
  ::GetWindowRect(::GetDlgItem(box->m_hWnd, g_box.id), &r);
  g_box.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A root task that saves the running world into a slot.
class SaveDriver : public CTask {
 public:
  explicit SaveDriver(int slot) : CTask(static_cast<CGameDoc*>(nullptr)), slot_(slot) {}
  void Run() override {
    if (!pushed_) {
      pushed_ = true;
      SetNext(new CSaveSlotTask(this, SLOT_SAVE, slot_), 1);
    } else if (!GetChild()) {
      done = true;
    }
  }
  bool done = false;

 private:
  int slot_;
  bool pushed_ = false;
};

class StartupFlowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallDialogServices();
    InstallDocTurnDisplay();
    InstallStartup();
    SetStandInPagesAnswer(false);
    const auto file = tavo::tool::BuildScenarioFile(0, 7);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", file));
  }
  void TearDown() override {
    ShellTest::TearDown();
    SetPhaseFactory(SequencePhase::Title, nullptr);
    SetPhaseFactory(SequencePhase::Startup, nullptr);
    SetStandInPagesAnswer(true);
    RemoveDialogServices();
    SetTurnDisplay(nullptr);
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CStartupView* View() { return dynamic_cast<CStartupView*>(Doc()->GetMainView()); }
  CTitleView* Title() { return dynamic_cast<CTitleView*>(Doc()->GetMainView()); }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    return view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
  }
  CStandInPage* StandIn(StartupPage kind) {
    auto* page = Page<CStandInPage>();
    return page && page->GetPageKind() == kind && page->IsWindowEnabled() ? page : nullptr;
  }
  CStartupTitleMenuDlg* Menu() {
    auto* menu = Page<CStartupTitleMenuDlg>();
    return menu && menu->IsWindowEnabled() ? menu : nullptr;
  }
  void Click(CWnd* dialog, int id, int button = 1) {
    RECT r;
    ::GetWindowRect(id ? ::GetDlgItem(dialog->m_hWnd, id) : dialog->m_hWnd, &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, button);
  }
  // Clicks a picture button where its picture is solid: a shaped button
  // takes clicks only inside its mask. True once the page has answered.
  bool ClickButton(CStartupDlg* page, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(page->m_hWnd, id), &r);
    for (int fy = 4; fy >= 1; --fy)
      for (int fx = 4; fx >= 1; --fx) {
        backend_->Click(r.left + (r.right - r.left) * fx / 5, r.top + (r.bottom - r.top) * fy / 5);
        RunUntil([&] { return !page->IsWindowEnabled(); }, 20);
        if (!page->IsWindowEnabled()) return true;
      }
    return false;
  }
  void AnswerBox(int id) {
    g_box = BoxAnswer{backend_, id, false, 0};
    g_box.timer = ::SetTimer(nullptr, 0, 50, &PressOnTimer);
  }
  // From the start of the program to the title menu.
  CStartupTitleMenuDlg* ToTitleMenu() {
    EXPECT_TRUE(Start({"/MW", "/M800", "/NM"}));
    EXPECT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
    RunUntil([] { return false; }, 300);
    EXPECT_NE(Title(), nullptr);  // the title stays until a key
    backend_->PressKey(VK_SPACE);
    EXPECT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
    return Menu();
  }
  CGameData* Data() { return Doc()->GetGameData(); }
  int FirstRuler() {
    for (int id = 0; id < 620; ++id)
      if (IsValidBushou(Data()->GetBushou(id)) && Data()->GetBushou(id)->GetStatus() == STATUS_KUNSHU) return id;
    return -1;
  }
  bool PhaseSeen(const char* name) {
    const auto& log = GetPhaseLog();
    return std::find(log.begin(), log.end(), name) != log.end();
  }
};

TEST_F(StartupFlowTest, NewGameFromTheTitleReachesTheFirstMonth) {
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->GetButton(4001)->IsWindowEnabled());  // no saves yet
  ClickButton(menu, 4000);
  // The bird flies off before the scenario page comes.
  ASSERT_TRUE(RunUntil([&] { return View()->IsMenuExitRunning(); }, 1000));
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 3000));
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  const int ruler = FirstRuler();
  ASSERT_GE(ruler, 0);
  Doc()->NotifyTask(1, ruler, 0);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Settings) != nullptr; }, 3000));
  Doc()->NotifyTask(0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return PhaseSeen("monthly"); }, 5000));
  EXPECT_EQ(Data()->GetPlayer(0)->GetBushou(), Data()->GetBushou(ruler));
  EXPECT_FALSE(PhaseSeen("startup"));  // the controller, not its stand-in
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

}  // namespace
