// A duel in the running program: the player's officer is asked his
// strategy in the strategy window, which the duel opens through the
// document's information windows, and the window's buttons answer through
// the document.
#include <gtest/gtest.h>

#include "app/DocSeams.h"
#include "app/TavoDoc.h"
#include "commands/actions/VisitDecisionEvents.h"
#include "duel/IkkiProcess.h"
#include "duel/IkkiSakusenDlg.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/TestServices.h"
#include "ui/InfoDlg.h"
#include "ui/InfoWindowManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"

namespace {

class DuelWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
    RegisterInfoDialogs();
    InstallDuel();
    ASSERT_TRUE(Start({"/MW", "/M1024"}));
    doc_ = app_->GetTavoDoc();
    RunUntil([] { return false; }, 100);
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
  }
  void TearDown() override {
    // The duel asks again next round: its window goes before the program.
    if (doc_) doc_->CloseInfoWindows(false);
    ShellTest::TearDown();
  }
  CWnd* Window() { return doc_->FindInfoWindow(CIkkiSakusenProcess::kWindowClass); }
  void Press(CWnd* window, int id) {
    CWnd* button = window->GetDlgItem(id);
    ASSERT_NE(button, nullptr);
    window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
  }
  // The player's officer against the next one, from the parked title.
  CIkkiProcess* StartDuel() {
    CGameData* data = doc_->GetGameData();
    CBushou* officers[2] = {};
    for (int i = 0, n = 0; i < kBushouCount && n < 2; ++i)
      if (IsValidBushou(data->GetBushou(i))) officers[n++] = data->GetBushou(i);
    officers[0]->TakePlayerSlot(0);
    officers[0]->SetPlayerIndex(0);
    CTask* parked = doc_->GetRootTask()->GetDeepest();
    auto* duel = new CIkkiProcess(parked, officers[0], officers[1], &record_, nullptr);
    parked->SetNext(duel, 1);
    return duel;
  }
  // The information-window manager keeps the document's windows.
  CUseTwin<CInfoWindows> useInfoWindows_{AppServices().infoWindows, GameInfoWindows()};
  CTavoDoc* doc_ = nullptr;
  IkkiRecord record_{nullptr, 100, 100, 1, 0};
};

TEST_F(DuelWindowTest, ThePlayersStrategyComesFromTheWindowAndTheLastPressWins) {
  CIkkiProcess* duel = StartDuel();
  ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }, 20000));
  CWnd* window = Window();
  auto* dlg = dynamic_cast<CIkkiSakusenDlg*>(window);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetDuelist(), &duel->A());
  // Enter and Escape change nothing: the duel waits.
  const int state = duel->GetState();
  window->SendMessage(WM_COMMAND, IDOK, 0);
  window->SendMessage(WM_COMMAND, IDCANCEL, 0);
  RunUntil([] { return false; }, 500);
  EXPECT_EQ(Window(), window);
  EXPECT_EQ(duel->GetState(), state);
  EXPECT_EQ(duel->A().GetStrategy(), 2);
  // Two presses before the next step: the second is the answer.
  Press(window, 2031);
  Press(window, 2033);
  ASSERT_TRUE(RunUntil([&] { return duel->GetState() != state; }, 5000));
  EXPECT_EQ(duel->A().GetStrategy(), 3);
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(DuelWindowTest, EndedFromOutsideDuringTheBoutTheProgramLeavesNoWindowBehind) {
  StartDuel();
  ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }, 20000));
  const auto* window = dynamic_cast<CTavoDlg*>(Window());
  ASSERT_NE(window, nullptr);
  // A signal while the strategy window waits: the loop ends with no
  // question, and the frame, the document and the window go with it.
  backend_->Push(tavo::backend::InputEvent::Of(tavo::backend::InputEvent::Type::Terminate));
  app_->Run();
  doc_ = nullptr;
  EXPECT_EQ(app_->m_pMainWnd, nullptr);
  EXPECT_EQ(tavo::win::CountWindows(), 0);
  EXPECT_EQ(CInfoWindowManager::OwnerOf(window), nullptr);
}

}  // namespace
