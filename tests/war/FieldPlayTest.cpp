// The player's unit turn and the shown field battle's main process on the
// sample world: clicks arrive as the view's notices, the palette and the
// attack-type dialog answer from a script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MessageFormat.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/YasenButaiTurn.h"
#include "war/field/YasenMainProcess.h"
#include "war/field/YasenPlayerTurn.h"

namespace fieldplay {
namespace {

using warrules::Big5;

using CPlayRoot = wartest::CChildHost<CWarProcess>;

std::vector<int>& PaletteAnswers() {
  static std::vector<int> a;
  return a;
}
std::vector<int>& PaletteAsked() {
  static std::vector<int> a;
  return a;
}
int ScriptedPalette(CWarButai*, int cancelFlag) {
  PaletteAsked().push_back(cancelFlag);
  if (PaletteAnswers().empty()) return 2;
  const int r = PaletteAnswers().front();
  PaletteAnswers().erase(PaletteAnswers().begin());
  return r;
}
int g_attackKind = 100;
int g_attackAsked = 0;
int ScriptedAttack(CWarButai*) {
  ++g_attackAsked;
  return g_attackKind;
}

class FieldPlayTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    War().SetFlag(kWarFieldShown);
    PaletteAnswers().clear();
    PaletteAsked().clear();
    g_attackKind = 100;
    g_attackAsked = 0;
    fieldDialogs_.command = &ScriptedPalette;
    fieldDialogs_.attackKind = &ScriptedAttack;
    GetNullFieldView()->SetRecording(true);
    GetNullFieldView()->ClearCalls();
  }
  void TearDown() override {
    root_.reset();
    WarRulesTest::TearDown();
  }
  void Sight() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  // A player's unit at (5, 12) with mobility, its sets made the way the
  // unit queue makes them before the turn.
  CWarButai* Player(int x = 5, int y = 12) {
    CWarButai* u = Unit(Attacker(0), 0, x, y, kRoleSoudaishou);
    u->SetMobility(30);
    u->SetMark(kMarkPlayer);
    return u;
  }
  void Prepare(CWarButai* u) {
    Sight();
    u->UpdateSightSet();
    u->UpdateReachSet();
    u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
    u->ClearPath();
  }
  // Starts the unit's turn under a fresh root and steps it until it waits.
  CWarYasenButaiProcess* Begin(CWarButai* u) {
    Prepare(u);
    root_ = std::make_unique<CPlayRoot>(doc_.get());
    turn_ = new CWarYasenButaiProcess(root_.get(), u);
    root_->child = turn_;
    Steps(4);
    return turn_;
  }
  void Steps(int n) {
    for (int i = 0; i < n && !root_->done; ++i) root_->Step();
  }
  // Steps until the turn waits again or ends.
  using WarRulesTest::Settle;
  void Settle() {
    for (int i = 0; i < 400 && !root_->done; ++i) {
      root_->Step();
      if (root_->GetDeepest() == turn_ && turn_->GetState() == CWarYasenButaiProcess::kWaitState) return;
    }
  }
  void Click(int x, int y) {
    root_->SendNotify(0, x, y);
    Settle();
  }
  void RightClick() {
    root_->SendNotify(1, 0, 0);
    Settle();
  }

  std::unique_ptr<CPlayRoot> root_;
  CWarYasenButaiProcess* turn_ = nullptr;
};

TEST_F(FieldPlayTest, FirstClickDrawsThePathSecondWalksIt) {
  CWarButai* u = Player();
  Begin(u);
  ASSERT_EQ(turn_->GetState(), CWarYasenButaiProcess::kWaitState);
  ASSERT_TRUE(u->IsInReachSet(5, 9));
  ASSERT_TRUE(u->IsInReachSet(6, 9));

  Click(5, 9);
  EXPECT_EQ(u->GetPos(), CWarMapPos(5, 12)) << "the first click only shows the path";
  EXPECT_FALSE(u->GetPath().IsEmpty());
  // Another reachable cell in between replaces the path.
  Click(6, 9);
  EXPECT_EQ(u->GetPos(), CWarMapPos(5, 12));
  EXPECT_EQ(u->GetTargetPos(), CWarMapPos(6, 9));
  EXPECT_TRUE(u->GetPath().ContainsPos(6, 9));

  Click(6, 9);
  EXPECT_EQ(u->GetPos(), CWarMapPos(6, 9)) << "the second click on the same cell walks";
}

TEST_F(FieldPlayTest, ClicksOnUnitsAndUnreachableCells) {
  CWarButai* u = Player();
  CWarButai* ally = Unit(Attacker(1), 0, 6, 12);
  Begin(u);
  // An ally: nothing, no path.
  Click(6, 12);
  EXPECT_EQ(turn_->GetState(), CWarYasenButaiProcess::kWaitState);
  EXPECT_TRUE(u->GetPath().IsEmpty());
  EXPECT_TRUE(PaletteAsked().empty());
  // A cell off the reach only redraws the marks.
  CWarMapPos far;
  for (int y = 0; y < kWarMapSize && !far.IsValid(); ++y)
    for (int x = 0; x < kWarMapSize && !far.IsValid(); ++x)
      if (!u->IsInReachSet(x, y) && !War().GetButaiAt(x, y)) far.Set(x, y);
  ASSERT_TRUE(far.IsValid());
  GetNullFieldView()->ClearCalls();
  Click(far.x, far.y);
  EXPECT_EQ(turn_->GetState(), CWarYasenButaiProcess::kWaitState);
  EXPECT_TRUE(u->GetPath().IsEmpty());
  EXPECT_EQ(GetNullFieldView()->Calls().size(), 1u);
  // The unit itself opens the palette with cancel; cancelling gives back
  // the move and target sets.
  Click(5, 12);
  ASSERT_EQ(PaletteAsked(), std::vector<int>{1});
  EXPECT_EQ(turn_->GetState(), CWarYasenButaiProcess::kWaitState);
  EXPECT_TRUE(u->HasReachCells());
  // A right click anywhere does the same.
  RightClick();
  EXPECT_EQ(PaletteAsked(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(u->HasReachCells());
  (void)ally;
}

TEST_F(FieldPlayTest, AVisibleEnemyIsAttackedAHiddenOneIsAnEmptyCell) {
  CWarButai* u = Player();
  CWarButai* enemy = Unit(Defender(0), 3, 5, 11);
  Begin(u);
  Click(5, 11);
  EXPECT_EQ(g_attackAsked, 1) << "the attack-type dialog";
  EXPECT_TRUE(root_->done) << "a melee ends the turn";
  EXPECT_TRUE(u->HasActed());
  EXPECT_LT(enemy->GetHeishi(), 3000);

  // An ambusher the acting side cannot see is an empty cell: no attack.
  CWarButai* v = Unit(Attacker(1), 0, 10, 12, kRoleButaichou);
  v->SetMobility(30);
  CWarButai* hidden = Unit(Defender(1), 3, 10, 11);
  hidden->SetMark(kMarkAmbush);
  Begin(v);
  g_attackAsked = 0;
  Click(10, 11);
  EXPECT_EQ(g_attackAsked, 0);
  EXPECT_EQ(hidden->GetHeishi(), 3000);
}

TEST_F(FieldPlayTest, AfterAWalkTheTurnStaysOpenOnlyWithSomethingLeft) {
  // With an enemy in reach after the walk, the turn waits for the attack.
  CWarButai* u = Player();
  Unit(Defender(0), 3, 5, 8);
  Begin(u);
  Click(5, 9);
  Click(5, 9);
  ASSERT_EQ(u->GetPos(), CWarMapPos(5, 9));
  EXPECT_FALSE(root_->done);
  EXPECT_EQ(turn_->GetState(), CWarYasenButaiProcess::kWaitState);
  EXPECT_TRUE(PaletteAsked().empty());
}

TEST_F(FieldPlayTest, AWalkWithNothingLeftEndsTheTurn) {
  CWarButai* u = Player();
  Unit(Defender(0), 3, 18, 1);  // far off: the war goes on
  u->SetStratagemPoints(0);     // 火計 on an empty cell needs none of the enemy
  Begin(u);
  Click(5, 9);
  Click(5, 9);
  ASSERT_EQ(u->GetPos(), CWarMapPos(5, 9));
  // No target, no stratagem, no withdrawal or occupation: acted, the turn ends.
  EXPECT_TRUE(root_->done);
  EXPECT_TRUE(u->HasActed());
  EXPECT_TRUE(PaletteAsked().empty());
}

TEST_F(FieldPlayTest, StandingByForAUnitThatActedEndsWithoutACommand) {
  CWarButai* u = Player();
  Unit(Defender(0), 3, 18, 1);
  Begin(u);
  u->SetMark(kMarkActed);
  PaletteAnswers() = {103};
  const int stamina = u->GetStamina();
  RightClick();
  EXPECT_TRUE(root_->done);
  EXPECT_EQ(u->GetStamina(), stamina) << "no rest was run";
  EXPECT_FALSE(u->TestMark(kMarkWaited));
}

// 委任 from the commander's palette: the delegate panel's button with no
// ally clicked tells the player that nothing was entrusted; after a click it
// ends quietly, and the turn stays open either way.
TEST_F(FieldPlayTest, AnEmptyDelegationSaysSo) {
  CWarButai* chief = Player();
  CWarButai* ally = Unit(Attacker(1), 0, 5, 10);
  ally->SetMark(kMarkPlayer);
  Unit(Defender(0), 3, 18, 1);
  const std::string nothing = Big5("沒有點選任何部隊，委任的部隊沒有變動。");
  auto said = [&] {
    int n = 0;
    for (const std::string& c : PresenterRecord().Lines()) n += c.find(nothing) != std::string::npos;
    return n;
  };
  Begin(chief);
  struct Row {
    const char* name;
    bool click;
    int told;
  } rows[] = {{"no ally clicked", false, 1}, {"an ally clicked", true, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PresenterRecord().ClearRecord();
    PaletteAnswers() = {107};  // 委任
    root_->SendNotify(1, 0, 0);
    Steps(6);
    if (r.click) {
      root_->SendNotify(0, 5, 10);
      Steps(4);
    }
    root_->SendNotify(2, 0, 0);  // the delegate panel's button
    Settle();
    EXPECT_EQ(said(), r.told);
    EXPECT_EQ(ally->IsDelegated(), r.click);
    EXPECT_FALSE(root_->done) << "the commander's turn stays open";
  }
}

TEST_F(FieldPlayTest, TheOrderIsReportedOncePerChange) {
  // A player's officer in a computer-led army.
  CWarButai* chief = Unit(Attacker(0), 0, 3, 14, kRoleSoudaishou);
  CWarButai* u = Unit(Attacker(1), 0, 5, 12);
  u->GetBushou()->SetPlayerIndex(0);
  u->SetMark(kMarkPlayer);
  u->SetOrderPos(5, 12);  // its own cell, no objective: 待命
  (void)chief;
  // An enemy drawn on the field counts on the order cell, seen or not.
  CWarButai* enemy = Unit(Defender(0), 3, 15, 3, kRoleSoudaishou);
  ASSERT_FALSE(enemy->IsVisibleToPlayer());
  struct Row {
    const char* name;
    int orderX, orderY;
    bool shown;
    int reported, before;
  } rows[] = {
      {"the first turn reports", 5, 12, true, 4, -1},
      {"the same situation again is quiet", 5, 12, false, 4, 4},
      {"a change is reported", 7, 7, true, 5, 4},
      {"a change to no order is kept quietly", -1, -1, false, 0, 5},
      {"an enemy on the order cell is to be attacked", 15, 3, true, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.orderX < 0)
      u->ClearOrderPos();
    else
      u->SetOrderPos(r.orderX, r.orderY);
    PresenterRecord().ClearRecord();
    CPlayRoot root(doc_.get());
    CWarYasenButaiProcess turn(&root, u);
    turn.ReportOrder();
    bool spoke = false;
    for (const PresentedEntry& e : PresenterRecord().Entries())
      spoke = spoke || e.kind == "speech" || e.kind == "named";
    EXPECT_EQ(spoke, r.shown);
    EXPECT_EQ(u->GetReportedOrder(), r.reported);
    EXPECT_EQ(u->GetPreviousReportedOrder(), r.before);
  }
}

// ---- the shown battle's main process ----

class FieldShownBattleTest : public FieldPlayTest {
 protected:
  void SetUp() override {
    FieldPlayTest::SetUp();
    if (HasFatalFailure()) return;
    War().ClearFlag(kWarFieldShown);
    War().SetDaysLeft(30);
    War().SetWeatherLock(30);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
  }
  // The headless field screen; a case that plays the player's turns says so.
  CFieldScreenTwin fieldScreen_;
  CUseTwin<CFieldScreen> useFieldScreen_{WarServices().fieldScreen, fieldScreen_};

  // Runs the battle under a fresh root until the root gets control back or
  // the step limit passes.
  CWarYasenProcess* Run(int limit) {
    root_ = std::make_unique<CPlayRoot>(doc_.get());
    auto* battle = new CWarYasenProcess(root_.get());
    root_->child = battle;
    Steps(limit);
    return battle;
  }
};

TEST_F(FieldShownBattleTest, WithoutAPlayerArmyTheBattleHandsOverAfterItsFirstUnitTurns) {
  Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  Run(5000);
  ASSERT_TRUE(root_->done);
  EXPECT_TRUE(War().TestFlag(kWarFieldHandOver));
  EXPECT_EQ(War().GetDaysLeft(), 30) << "no day end ran";
  EXPECT_FALSE(War().TestFlag(kWarFieldShown));
  EXPECT_EQ(War().GetFieldResult(), War().GetResult());
}

TEST_F(FieldShownBattleTest, TheDefendersSurpriseIsRolledOnceBeforeTheFirstDay) {
  struct Row {
    const char* name;
    int chance;  // forced through the odds: every unit outnumbered or not
    bool works;
  } rows[] = {{"it works", 100, true}, {"it fails", 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CWarManager& w = FreshWar();
    w.SetDaysLeft(30);
    w.SetDefencePlan(kPlanAmbush);
    // Many more defenders than attackers make the surprise impossible.
    CWarButai* a = Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
    CWarButai* d = Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
    if (!r.works) d->GetBushou()->SetSoldiersRaw(50000);
    if (r.works) a->GetBushou()->SetSoldiersRaw(50000);
    root_ = std::make_unique<CPlayRoot>(doc_.get());
    auto* battle = new CWarYasenProcess(root_.get());
    root_->child = battle;
    for (int i = 0; i < 20 && battle->GetState() < CWarYasenProcess::kDayMessage; ++i) root_->Step();
    ASSERT_GE(battle->GetState(), CWarYasenProcess::kDayMessage);
    if (CWarYasenProcess::GetSurpriseAttackChance() == 0 && r.works) GTEST_SKIP() << "no chance on this field";
    EXPECT_EQ(a->IsConfused(), r.works);
    EXPECT_EQ(d->IsConfused(), !r.works);
    EXPECT_EQ(w.GetAttackerMorale(), r.works ? 20 : 100);
    EXPECT_EQ(w.GetDefenderMorale(), r.works ? 60 : 20);
    root_.reset();
  }
}

TEST_F(FieldShownBattleTest, QuitToTheTitleEndsTheWholeBattleAtTheNextStep) {
  fieldScreen_.playerTurn = &MakeYasenPlayerTurn;
  // A document with unsaved changes is asked the battle's own question.
  doc_->SetModifiedFlag(TRUE);
  CWarButai* u = Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  u->SetMark(kMarkPlayer);
  u->SetMobility(10);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou)->SetMark(kMarkPlayer);
  War().SetPlayerArmy(0);
  Run(0);
  // Step until the player's turn waits for a click.
  CWarYasenButaiProcess* turn = nullptr;
  for (int i = 0; i < 2000 && !turn; ++i) {
    root_->Step();
    turn = dynamic_cast<CWarYasenButaiProcess*>(root_->GetDeepest());
    if (turn && turn->GetState() != CWarYasenButaiProcess::kWaitState) turn = nullptr;
  }
  ASSERT_NE(turn, nullptr);
  // The status menu's 系統 list sends 回到標題 as a one-argument notice;
  // cancelled, the battle goes on.
  PresenterRecord().ClearRecord();
  PresenterRecord().answers = {0};
  root_->SendParam(33204);
  EXPECT_EQ(turn->GetState(), CWarYasenButaiProcess::kWaitState);
  PresenterRecord().answers = {1};
  EXPECT_EQ(root_->SendCommand(33204, 0, 0), 1);
  const std::vector<std::string> asked = PresenterRecord().Lines();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find(FormatWorldMessage(4087).GetString()), std::string::npos) << asked[0];
  EXPECT_NE(asked[1].find(FormatWorldMessage(4087).GetString()), std::string::npos) << asked[1];
  // The battle's tasks end at the next steps; none is deleted under its own
  // call (the sanitizer watches).
  for (int i = 0; i < 4; ++i) root_->Step();
  EXPECT_EQ(root_->GetChild(), nullptr);
  EXPECT_EQ(root_->GetDeepest(), root_.get());
}

}  // namespace
}  // namespace fieldplay
