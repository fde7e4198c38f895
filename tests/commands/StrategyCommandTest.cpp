// 治安 given the way a player gives it: the running program on the sample
// scenario, the player's turn on the main map, the menu id sent to the
// player strategy, the dialog answered by a script.
#include <gtest/gtest.h>

#include <optional>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "commands/actions/DomesticActions.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/TestServices.h"
#include "turn/TurnDisplay.h"

namespace {

using CRoot = mainmaptest::CStrategyRoot;

// Runs the program on the sample scenario and gives the public order command by its menu id,
// checking its cost, its effect and a refusal. SetUp chooses a governor with enough colleagues,
// fixes his city's gold and order and steps a task root until the player strategy awaits a choice.
// Each test then sets up a DialogScript before it sends the id through root_, so the script is in
// place when the command wants its dialog answered.
class StrategyCommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
    old_ = InstallHeadlessTurn(&display_);
    ASSERT_TRUE(Start({"/MW", "/M1024"}));
    doc_ = app_->GetTavoDoc();
    // The condition is never true, so this just lets the program run up to the limit before the
    // scenario is loaded.
    RunUntil([] { return false; }, 100);
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
    UsePlayerCommands();
    approvers_.emplace();
    // A governor with at least three serving officers beside him.
    for (int i = 0; i < kBushouCount && !officer_; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (!IsValidBushou(b) || !b->IsTaishu()) continue;
      CBushouList here(50);
      here.SetToshiBushou0(b->GetToshi(), nullptr, 0);
      // The list is rebuilt for each candidate; the loop ends once officer_ is set, so it is left
      // holding the chosen governor's colleagues.
      others_.RemoveAll();
      for (int k = 0; k < here.GetCount(); ++k) {
        CBushou* o = here.GetAt(k);
        if (o != b && IsValidBushou(o) && o->GetStatus() >= STATUS_TAISHU && o->GetStatus() <= STATUS_IPPAN)
          others_.AddTail(o);
      }
      if (others_.GetCount() >= 3) officer_ = b;
    }
    ASSERT_NE(officer_, nullptr);
    city_ = officer_->GetToshi();
    officer_->TakePlayerSlot(0);
    officer_->SetPlayerIndex(0);
    officer_->SetActionPoints(200);
    for (int k = 0; k < others_.GetCount(); ++k) {
      others_.GetAt(k)->SetActionPoints(100);
      others_.GetAt(k)->ClearActionLocked();
    }
    city_->SetGold(1000);
    city_->SetPublicOrder(40);
    doc_->SetCurrentBushou(officer_);
    root_ = std::make_unique<CRoot>(doc_);
    root_->strategy = strategy_ = new CPlayerStrategy(root_.get(), officer_);
    root_->Step();
    root_->Step();
  }
  // The task tree goes first, while the approvers, the display and the document it was built on
  // still stand.
  void TearDown() override {
    root_.reset();
    approvers_.reset();
    InstallHeadlessTurn(old_);
    ShellTest::TearDown();
  }
  // Steps the turn until the strategy waits for the next choice again.
  bool RunCommand(int limit = 40) {
    // The state is looked at before each step, so true also comes back when no command has
    // started; script.runs tells whether one did. A finished command shows in both the waiting
    // state and the missing child.
    for (int i = 0; i < limit; ++i) {
      if (strategy_->GetState() == CPlayerStrategy::kAwaitCommand && !strategy_->GetChild()) return true;
      root_->Step();
    }
    return false;
  }

  CHeadlessTurnDisplay display_;
  CHeadlessTurnDisplay* old_ = nullptr;
  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CBushou* officer_ = nullptr;
  CToshi* city_ = nullptr;
  CBushouList others_{50};
  std::unique_ptr<CRoot> root_;
  std::optional<GameApprovers> approvers_;
  CPlayerStrategy* strategy_ = nullptr;
};

TEST_F(StrategyCommandTest, ChianRunsFromTheMenuIdThroughTheDialog) {
  ASSERT_EQ(strategy_->GetState(), 1001);
  ASSERT_EQ(doc_->GetFocusToshi(), city_);
  int enabled = 0;
  CString why;
  strategy_->QueryCommand(33503, enabled, why);
  EXPECT_EQ(enabled, 1);

  cmdtest::DialogScript script;
  CBushouList three(50);
  for (int k = 0; k < 3; ++k) three.AddTail(others_.GetAt(k));
  script.pick = &three;
  root_->SendParam(33503);
  EXPECT_EQ(strategy_->GetState(), 1002) << "the command runs as the strategy's child";
  ASSERT_TRUE(RunCommand());
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(script.modes, std::vector<int>{0});
  // Three participants cost 1000 - 970 = 30 gold, and the governor pays 200 - 170 = 30 of his own
  // points.
  EXPECT_EQ(city_->GetGold(), 970);
  EXPECT_GT(city_->GetPublicOrder(), 40);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(three.GetAt(k)->IsActionLocked());
  EXPECT_EQ(officer_->GetActionPoints(), 170);
}

// Order 100 in place of the 40 from SetUp makes the check fail. The id is sent all the same, since
// the strategy itself has to turn it down, not only the menu.
TEST_F(StrategyCommandTest, AFailedCheckTellsWhyAndRunsNothing) {
  city_->SetPublicOrder(100);
  int enabled = 1;
  CString why;
  strategy_->QueryCommand(33503, enabled, why);
  EXPECT_EQ(enabled, 0);
  EXPECT_FALSE(why.IsEmpty());

  cmdtest::DialogScript script;
  root_->SendParam(33503);
  EXPECT_EQ(strategy_->GetState(), 1001);
  EXPECT_EQ(strategy_->GetChild(), nullptr);
  EXPECT_EQ(script.runs, 0);
  EXPECT_EQ(city_->GetGold(), 1000);
}

TEST_F(StrategyCommandTest, ACancelledDialogLeavesTheTurnWaiting) {
  cmdtest::DialogScript script;
  // 2 is the value of IDCANCEL. Gold and points stay whole, so nothing is paid for a dialog that
  // was not accepted.
  script.answer = 2;
  root_->SendParam(33503);
  ASSERT_TRUE(RunCommand());
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(city_->GetGold(), 1000);
  EXPECT_EQ(officer_->GetActionPoints(), 200);
}

}  // namespace
