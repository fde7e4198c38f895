// The siege's order phases: the computer commanders' choices and
// estimates, the all-unit orders, the phase rules of a day, and the
// player's order panels scripted on the null backend.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/support/TestServices.h"
#include "tests/war/SiegeHarness.h"

namespace siegetest {
namespace {

// The order panels as the siege view would show them.
struct PanelView : CSiegeScreenTwin {
  std::vector<std::string> calls;
  void OpenOffOrderPanel(const char* caption) override { calls.push_back("off|" + warrules::Utf8(caption)); }
  void OpenDefOrderPanel(const char* caption) override { calls.push_back("def|" + warrules::Utf8(caption)); }
  void EnablePanels(int on) override { calls.push_back("enable|" + std::to_string(on)); }
  void ClosePanels() override { calls.push_back("close"); }
  void Refresh() override { calls.push_back("refresh"); }
};

class SiegeOrderTest : public SiegeTest {
 protected:
  void SetUp() override {
    SiegeTest::SetUp();
    if (HasFatalFailure()) return;
    PickCastle(0);
    War().SetDaysLeft(30);
    War().SetSiegeStartDay(30);
    War().SetAttackerMorale(70);
    War().SetDefenderMorale(70);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
    defenceCity_->SetDefence(1000);
  }
  CWarButai* Off(int n, int troop, int soldiers, int role = kRoleButaichou) {
    return SiegeUnit(Attacker(n), 0, troop, soldiers, role);
  }
  CWarButai* Def(int n, int troop, int soldiers, int role = kRoleButaichou) {
    return SiegeUnit(Defender(n), 3, troop, soldiers, role);
  }
  // The order the attacker's (or defender's) computer gives, with the
  // kind of the command it made.
  std::pair<int, int> AllOrder(bool attacker) {
    CWarKoujousenAutoOrderProcess phase(root_.get(), attacker, 0, nullptr);
    std::unique_ptr<CWarCommand> c(phase.ChooseAllOrder());
    const int order = attacker ? War().GetAttackerSiegeOrder() : War().GetDefenderSiegeOrder();
    return {order, c ? c->GetKind() : -1};
  }
  // Runs the task made under a host to its end; the steps.
  template <class Make>
  int Run(Make make, int limit = 5000) {
    CSiegeHost host(doc_.get());
    return RunTask(make(&host), host, limit);
  }
};

// The attacker's choice of order from the siege's state.
TEST_F(SiegeOrderTest, TheAttackerChoosesItsOrderByTheFastestWay) {
  struct Case {
    const char* what;
    int days, wall, troop, soldiers, defenders, cityFood, enemyMorale;
    bool defected;
    int order;
  };
  const Case cases[] = {
      // The wall outlasts the days, the defender is stronger and the siege
      // is past its first eighth and three days: give up.
      {"gives up", 20, 1000, 0, 1000, 5000, 100000, 70, false, 3},
      // The same early in the siege: no retreat, break the gate.
      {"strong defender early", 25, 1000, 0, 1000, 5000, 100000, 70, false, 1},
      // The city has no food and low morale: starving it is faster.
      {"starves the city", 30, 1000, 0, 1000, 5000, 0, 20, false, 2},
      // Fewer than 20 siege soldiers, yet more than five times the
      // defender's: r counts as 1 and storming wins.
      {"storms with r = 1", 30, 1000, 0, 19, 3, 100000, 70, false, 0},
      // No loyal attacker listed: no gate damage, E = 10000; early in the
      // siege it breaks the gate ...
      {"no listed unit", 30, 1000, 0, 1000, 5000, 100000, 70, true, 1},
      // ... and stands by when starving out works.
      {"no listed unit, starving", 30, 1000, 0, 1000, 5000, 0, 20, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetDaysLeft(c.days);
    War().SetSiegeStartDay(30);
    War().SetAttackerMorale(70);
    War().SetDefenderMorale(c.enemyMorale);
    defenceCity_->SetDefence(c.wall);
    defenceCity_->SetFood(c.cityFood);
    CWarButai* chief = Off(0, c.troop, c.soldiers, kRoleSoudaishou);
    chief->SetDefected(c.defected);
    Def(0, 0, c.defenders, kRoleSoudaishou);
    const auto [order, kind] = AllOrder(true);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(kind, 64 + c.order);
  }
}

TEST_F(SiegeOrderTest, TheDefenderWaitsOnlyWhenTheAttackerStarves) {
  Off(0, 0, 3000, kRoleSoudaishou);
  Def(0, 0, 3000, kRoleSoudaishou);
  EXPECT_EQ(AllOrder(false), std::make_pair(0, 64));
  attackCity_->SetFood(0);
  War().SetAttackerMorale(20);
  EXPECT_EQ(AllOrder(false), std::make_pair(2, 66));
}

// The starvation estimate, from the attacker's side against the city.
TEST_F(SiegeOrderTest, StarvationNeedsHungerLongerThanMorale) {
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  Def(0, 0, 3000, kRoleSoudaishou);
  CWarKoujousenAutoOrderProcess phase(root_.get(), true, 0, nullptr);
  struct Case {
    int cityFood, enemyMorale, ownFood, ownMorale;
    bool works;
    int days;
  };
  // Daily food 10 a side (3000 soldiers); 30 days left.
  const Case cases[] = {
      {0, 20, 100000, 70, true, 2},     // a city without food: its morale decides
      {0, 100, 100000, 70, true, 10},   // 100 < 10 x 30
      {100, 50, 100000, 70, true, 15},  // food for 10 days, then 5 days of hunger
      {1000, 50, 100000, 70, false, 10000},  // food to the end
      {0, 20, 0, 10, false, 10000},          // the own side starves as well
  };
  for (const Case& c : cases) {
    defenceCity_->SetFood(c.cityFood);
    War().SetDefenderMorale(c.enemyMorale);
    attackCity_->SetFood(c.ownFood);
    War().SetAttackerMorale(c.ownMorale);
    int days = -1;
    EXPECT_EQ(phase.EstimateStarvationDays(chief, &days), c.works) << c.cityFood << "/" << c.enemyMorale;
    EXPECT_EQ(days, c.days) << c.cityFood << "/" << c.enemyMorale;
  }
  int days = -1;
  EXPECT_FALSE(phase.EstimateStarvationDays(nullptr, &days));
  EXPECT_EQ(days, 10000);
}

TEST_F(SiegeOrderTest, TheWeakestTargetIsTheFirstOfTheFewest) {
  CWarButai* archer = Off(0, 4, 3000, kRoleSoudaishou);
  Def(0, 0, 2000, kRoleSoudaishou);
  CWarButai* first = Def(1, 0, 1000);
  Def(2, 0, 1000);
  CWarKoujousenAutoOrderProcess phase(root_.get(), true, 0, nullptr);
  EXPECT_EQ(phase.PickWeakestTarget(archer), first);
  first->SetState(kButaiWithdrawn);
  EXPECT_EQ(phase.PickWeakestTarget(archer), War().GetButai(first->GetSlot() + 1));
  EXPECT_EQ(phase.PickWeakestTarget(nullptr), nullptr);
}

TEST_F(SiegeOrderTest, WindButtonsFollowTheCompass) {
  EXPECT_EQ(CWarKoujousenProcess::WindOfButton(100), 7);  // top left: 西北
  EXPECT_EQ(CWarKoujousenProcess::WindOfButton(104), 8);  // centre: 無風
  EXPECT_EQ(CWarKoujousenProcess::WindOfButton(108), 3);  // bottom right: 東南
  EXPECT_EQ(CWarKoujousenProcess::WindOfButton(2), -1);
}

// Units under a player whose commander is the computer are asked; when all
// of them refuse, the order ends at once but is still the side's order of
// the day, so the phase is not asked again.
TEST_F(SiegeOrderTest, AnOrderEveryAskedUnitRefusesEndsThePhase) {
  for (int order : {0, 1, 2}) {
    SCOPED_TRACE(order);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetAttackerMorale(70);
    War().SetDefenderMorale(70);
    CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
    std::vector<CWarButai*> asked = {Off(1, 0, 2000), Off(2, 5, 2000)};
    for (CWarButai* u : asked) u->GetBushou()->SetPlayerIndex(0), u->SetMerit(15);
    Def(0, 0, 3000, kRoleSoudaishou);
    War().UpdatePlayerArmies();
    War().SetAttackerSiegeOrder(order);
    PresenterRecord().answers = {0, 0, 0, 0};
    chief->SetMark(kMarkActed);  // the commander himself is not asked
    const int wall = War().GetDefenceCityWall();
    ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 64 + order, p, chief); }), 0);
    EXPECT_TRUE(War().TestFlag(kWarAttackerOrderGiven));
    for (CWarButai* u : asked) {
      EXPECT_EQ(u->GetSiegeOrder(), 4);
      EXPECT_EQ(u->GetMerit(), 5);
      EXPECT_FALSE(u->HasActed());
    }
    EXPECT_EQ(War().GetDefenceCityWall(), wall);
  }
}

// ---- the all-unit orders' fighting ----

TEST_F(SiegeOrderTest, AWallAtZeroTakesNoBlowAndDrawsNoSally) {
  War().SetFlag(kWarAutoBattle);
  defenceCity_->SetDefence(0);
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* ram = Off(1, 0, 3000);
  Def(0, 0, 5000, kRoleSoudaishou);
  War().SetAttackerSiegeOrder(1);
  ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 65, p, chief); }), 0);
  EXPECT_EQ(War().GetDefenceCityWall(), 0);
  EXPECT_EQ(ram->GetHeishi(), 3000);
  EXPECT_EQ(chief->GetHeishi(), 3000);
  EXPECT_TRUE(ram->HasActed());
}

TEST_F(SiegeOrderTest, TheGateDamageOfADayIsCapped) {
  War().SetFlag(kWarAutoBattle);
  defenceCity_->SetDefence(900);
  const int wall = War().GetDefenceCityWall();
  CWarButai* chief = Off(0, 6, 9000, kRoleSoudaishou);
  for (int i = 1; i < 9; ++i) Off(i, 6, 9000);
  Def(0, 4, 100, kRoleSoudaishou);
  War().SetAttackerSiegeOrder(1);
  ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 65, p, chief); }), 0);
  const int damage = wall - War().GetDefenceCityWall();
  EXPECT_GT(damage, 0);
  EXPECT_LE(damage, ISqrt(9) + 95);
}

// Engaged missile units deal damage but never lose soldiers in the clash.
TEST_F(SiegeOrderTest, MissileUnitsNeverLoseInTheClash) {
  War().SetFlag(kWarAutoBattle);
  CWarButai* chief = Off(0, 4, 5000, kRoleSoudaishou);
  CWarButai* archer = Off(1, 4, 5000);
  CWarButai* front = Def(0, 0, 4000, kRoleSoudaishou);
  War().SetAttackerSiegeOrder(0);
  ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 64, p, chief); }), 0);
  EXPECT_EQ(chief->GetHeishi(), 5000);
  EXPECT_EQ(archer->GetHeishi(), 5000);
  EXPECT_LT(front->GetHeishi(), 4000);
  EXPECT_TRUE(archer->HasActed());
}

// A defender's all-out attack never batters the gate.
TEST_F(SiegeOrderTest, TheDefendersAllOutAttackLeavesTheGate) {
  War().SetFlag(kWarAutoBattle);
  Off(0, 5, 3000, kRoleSoudaishou);
  CWarButai* chief = Def(0, 0, 3000, kRoleSoudaishou);
  Def(1, 2, 3000);
  War().SetDefenderSiegeOrder(0);
  ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 64, p, chief); }), 0);
  EXPECT_EQ(War().GetDefenceCityWall(), 1000);
  EXPECT_TRUE(War().TestFlag(kWarDefenderOrderGiven));
}

// Close combat between loyal units: the acting unit leads foot, rattan or
// crossbows, and the target stands in its own side's front (the front class
// of the target's side). The first unit of each list acts or is the target.
struct MeleeCase {
  const char* what;
  bool attackerActs;
  std::vector<int> own, enemy;  // troop kinds
  bool reaches;
};

void PrintTo(const MeleeCase& c, std::ostream* os) { *os << c.what; }

class SiegeMeleeTest : public SiegeOrderTest, public ::testing::WithParamInterface<MeleeCase> {};

TEST_P(SiegeMeleeTest, CloseCombatMeetsTheFrontOfTheTargetsSide) {
  const MeleeCase& c = GetParam();
  std::vector<CWarButai*> own, enemy;
  for (std::size_t i = 0; i < c.own.size(); ++i)
    own.push_back(c.attackerActs ? Off(static_cast<int>(i), c.own[i], 3000) : Def(static_cast<int>(i), c.own[i], 3000));
  for (std::size_t i = 0; i < c.enemy.size(); ++i)
    enemy.push_back(c.attackerActs ? Def(static_cast<int>(i), c.enemy[i], 3000)
                                   : Off(static_cast<int>(i), c.enemy[i], 3000));
  EXPECT_EQ(War().CanSiegeMelee(enemy[0], own[0]), c.reaches);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SiegeMeleeTest,
    ::testing::Values(MeleeCase{"attackers_foot_on_foot", true, {0}, {0}, true},
                      MeleeCase{"attackers_foot_on_a_wall_of_crossbows", true, {0}, {4}, true},
                      MeleeCase{"attackers_foot_with_crossbows_behind_on_crossbows", true, {0, 4}, {4}, true},
                      MeleeCase{"attackers_crossbows_on_crossbows_behind_foot", true, {4}, {4, 0}, false},
                      MeleeCase{"attackers_crossbows_behind_foot_on_foot", true, {4, 0}, {0}, true},
                      MeleeCase{"attackers_rattan_on_foot", true, {1}, {0}, true},
                      MeleeCase{"attackers_cavalry_never", true, {2}, {0}, false},
                      MeleeCase{"attackers_towers_never", true, {5}, {5}, false},
                      MeleeCase{"defenders_foot_on_foot", false, {0}, {0}, true},
                      MeleeCase{"defenders_foot_on_crossbows_alone", false, {0}, {4}, true},
                      MeleeCase{"defenders_foot_on_towers_alone", false, {0}, {5}, true},
                      MeleeCase{"defenders_crossbows_alone_on_crossbows_beside_towers", false, {4}, {4, 5}, true},
                      MeleeCase{"defenders_crossbows_alone_on_towers", false, {4}, {5}, true},
                      MeleeCase{"defenders_catapults_never", false, {6}, {6}, false}),
    [](const ::testing::TestParamInfo<MeleeCase>& info) { return std::string(info.param.what); });

// An all-out attack meets the enemy's front where the two fronts are of one
// class: the defender's foot throw down on the attacker's foot from the wall
// and lose nothing; the attacker's foot climb against the defender's foot.
struct FrontCase {
  const char* what;
  bool attackerActs;
  int offTroop, defTroop;
  bool actorLoses;
};

void PrintTo(const FrontCase& c, std::ostream* os) { *os << c.what; }

class SiegeFrontTest : public SiegeOrderTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(SiegeFrontTest, AnAllOutAttackReachesTheEnemyFront) {
  const FrontCase& c = GetParam();
  War().SetFlag(kWarAutoBattle);
  CWarButai* off = Off(0, c.offTroop, 4000, kRoleSoudaishou);
  CWarButai* def = Def(0, c.defTroop, 4000, kRoleSoudaishou);
  CWarButai* actor = c.attackerActs ? off : def;
  CWarButai* enemy = c.attackerActs ? def : off;
  if (c.attackerActs)
    War().SetAttackerSiegeOrder(0);
  else
    War().SetDefenderSiegeOrder(0);
  ASSERT_GT(Run([&](CTask* p) { return MakeWarCommand(kWarBattleSiege, 64, p, actor); }), 0);
  EXPECT_LT(enemy->GetHeishi(), 4000);
  EXPECT_EQ(actor->GetHeishi() < 4000, c.actorLoses);
  EXPECT_EQ(War().GetDefenceCityWall(), 1000);  // nobody was left to batter the gate
  EXPECT_TRUE(actor->HasActed());
}

INSTANTIATE_TEST_SUITE_P(Fronts, SiegeFrontTest,
                         ::testing::Values(FrontCase{"defenders_foot_on_foot", false, 0, 0, false},
                                           FrontCase{"attackers_foot_on_foot", true, 0, 0, true}),
                         [](const ::testing::TestParamInfo<FrontCase>& info) { return std::string(info.param.what); });

// The whole side leaves: a unit that gets away goes to its city, one that
// is caught falls to the enemy's leading officer.
TEST_F(SiegeOrderTest, ARetreatTakesTheWholeSide) {
  War().SetFlag(kWarAutoBattle);
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* wise = Off(1, 0, 3000);
  CWarButai* slow = Off(2, 0, 3000);
  for (int a = 0; a < 2; ++a) wise->GetBushou()->SetAbilityRaw(a, 200), slow->GetBushou()->SetAbilityRaw(a, 0);
  chief->GetBushou()->SetAbilityRaw(0, 200);
  Def(0, 0, 3000, kRoleSoudaishou);
  // Outside the castle each is caught by chance (the slow one with 25
  // percent): a seed under which only the slow one is caught.
  int seed = 1;
  for (; seed < 500; ++seed) {
    SetRandomSeed(seed);
    const bool a = CanRetreatSafely(chief), b = CanRetreatSafely(wise), c = CanRetreatSafely(slow);
    if (a && b && !c) break;
  }
  ASSERT_LT(seed, 500);
  SetRandomSeed(seed);
  War().SetAttackerSiegeOrder(3);
  ASSERT_GT(Run([&](CTask* p) { return new CWarKoujousenZentettaiCommand(p, chief, NoneToshi(), 0, nullptr); }), 0);
  EXPECT_EQ(wise->GetState(), kButaiWithdrawn);
  EXPECT_EQ(chief->GetState(), kButaiWithdrawn);
  EXPECT_EQ(slow->GetState(), kButaiCaptured);
  EXPECT_NE(War().GetResult(), kWarUndecided);
  // The defender cannot retreat without a destination.
  CWarKoujousenZentettaiCommand stay(nullptr, War().GetDefenderSoudaishouButai(true), NoneToshi(), 0, nullptr);
  EXPECT_FALSE(stay.Check(-1));
}

// ---- the player's order phase, scripted ----

class SiegePanelTest : public SiegeOrderTest {
 protected:
  void SetUp() override {
    SiegeOrderTest::SetUp();
    if (HasFatalFailure()) return;
  }
  // Steps the phase until it waits at its panel or has ended.
  void StepToPanel(CSiegeHost& host, CWarKoujousenOrderProcess* phase) {
    for (int i = 0; i < 50 && !host.done && phase->GetState() != 1006; ++i) host.Step();
  }
  PanelView view_;
  CUseTwin<CSiegeScreen> useView_{WarServices().siegeScreen, view_};
};

TEST_F(SiegePanelTest, TheAttackersPanelGivesStandByOnlyWhenConfirmed) {
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  Off(1, 0, 3000);
  Def(0, 0, 3000, kRoleSoudaishou);
  CSiegeHost host(doc_.get());
  auto* phase = new CWarKoujousenOffOrderProcess(&host);
  host.child = phase;
  StepToPanel(host, phase);
  ASSERT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  ASSERT_GE(view_.calls.size(), 2u);
  EXPECT_EQ(view_.calls[0].rfind("off|", 0), 0u);
  EXPECT_NE(view_.calls[0].find(warrules::Utf8(chief->GetBushou()->GetName())), std::string::npos);
  EXPECT_EQ(view_.calls[1], "enable|1");
  // Stand by, declined: back at the panel, nothing changed.
  PresenterRecord().answers = {0};
  phase->OnNotify(3, 0, 0);
  StepToPanel(host, phase);
  EXPECT_TRUE(Asked("全軍待命嗎"));
  EXPECT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  EXPECT_FALSE(War().TestFlag(kWarAttackerOrderGiven));
  // Accepted: the order runs and the phase ends.
  PresenterRecord().answers = {1, 1, 1, 1};
  phase->OnNotify(3, 0, 0);
  for (int i = 0; i < 100 && !host.done; ++i) host.Step();
  EXPECT_TRUE(host.done);
  EXPECT_EQ(War().GetAttackerSiegeOrder(), 2);
  EXPECT_TRUE(War().TestFlag(kWarAttackerOrderGiven));
  EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), "close"), view_.calls.end());
}

TEST_F(SiegePanelTest, TheDefendersPanelHasNoGateAndOrdersUnitsOneByOne) {
  Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* chief = Def(0, 0, 3000, kRoleSoudaishou);
  CWarButai* other = Def(1, 0, 3000);
  CSiegeHost host(doc_.get());
  auto* phase = new CWarKoujousenDefOrderProcess(&host);
  host.child = phase;
  StepToPanel(host, phase);
  EXPECT_EQ(view_.calls[0].rfind("def|", 0), 0u);
  phase->OnNotify(1, 0, 0);  // no gate button
  host.Step();
  EXPECT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  // Individual orders, cancelled: back at the panel.
  CWarDialogsTwin dialogs;
  CUseTwin<CWarDialogs> useDialogs(WarServices().warDialogs, dialogs);
  dialogs.siegeOrders = [](int, WarOrderChoice*) { return 2; };
  phase->OnNotify(5, 0, 0);
  StepToPanel(host, phase);
  EXPECT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  // Confirmed with the second unit delegated.
  WarOrderChoice picked{};
  for (int i = 0; i < 25; ++i) picked.units[i] = 50;
  picked.units[0] = chief->GetSlot(), picked.marks[0] = 0;
  picked.units[1] = other->GetSlot(), picked.marks[1] = 1;
  dialogs.siegeOrders = [&picked](int side, WarOrderChoice* c) {
    *c = picked;
    return side == 0 ? 1 : 2;
  };
  phase->OnNotify(5, 0, 0);
  for (int i = 0; i < 20 && !host.done; ++i) host.Step();
  EXPECT_TRUE(host.done);
  EXPECT_EQ(War().GetDefenderSiegeOrder(), 4);
  EXPECT_TRUE(War().TestFlag(kWarDefenderOrderGiven));
  EXPECT_TRUE(other->IsSiegeDelegated());
  EXPECT_FALSE(chief->IsSiegeDelegated());
}

TEST_F(SiegePanelTest, QuittingAsksFirst) {
  Off(0, 0, 3000, kRoleSoudaishou);
  Def(0, 0, 3000, kRoleSoudaishou);
  CSiegeHost host(doc_.get());
  auto* phase = new CWarKoujousenOffOrderProcess(&host);
  host.child = phase;
  StepToPanel(host, phase);
  PresenterRecord().answers = {0};
  EXPECT_EQ(phase->OnCommand(33204, 0, 0), 1);
  EXPECT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  PresenterRecord().answers = {1};
  phase->OnCommand(33204, 0, 0);
  EXPECT_EQ(phase->GetState(), CWarKoujousenOrderProcess::kQuitToStartup);
}

// The staff officer's strategy menu opened for the computer's commander:
// a cancel is confirmed and both officers speak; a refused confirmation
// shows the menu again.
TEST_F(SiegePanelTest, ACancelledStrategyMenuIsConfirmed) {
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* staff = Off(1, 0, 3000, kRoleSangun);
  Def(0, 0, 3000, kRoleSoudaishou);
  static int shown;
  shown = 0;
  view_.menuAnswer = [](int idd, CWarButai*) {
    ++shown;
    return idd == 203 ? 2 : 2;
  };
  PresenterRecord().answers = {0, 1};
  CWarKoujousenOffAutoOrderProcess phase(root_.get(), 1, nullptr);
  EXPECT_EQ(phase.RunStrategyMenu(staff, chief, 0), nullptr);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(Asked("今日不用計策嗎"));
  EXPECT_TRUE(Said("今日還是不用計為好"));
  EXPECT_TRUE(Said("那就由我來下令"));
  // Without confirmation the cancel is silent; the field-only kinds give
  // nothing, and a missing unit shows no menu.
  shown = 0;
  EXPECT_EQ(phase.RunStrategyMenu(staff, chief, 1), nullptr);
  view_.menuAnswer = [](int, CWarButai*) { return ++shown == 1 ? 100 : 101; };
  EXPECT_EQ(phase.RunStrategyMenu(staff, chief, 1), nullptr);
  shown = 0;
  EXPECT_EQ(phase.RunStrategyMenu(nullptr, chief, 0), nullptr);
  EXPECT_EQ(phase.RunWeatherMenu(nullptr), nullptr);
  EXPECT_EQ(shown, 0);
}

// A shown day whose attacker is the player's: the computer's defender
// goes first, then the attacker's panel waits for the player; his stand-by
// ends the phase, the day runs to its end and the next day's panel waits.
TEST_F(SiegePanelTest, AShownDayWaitsForThePlayersPanel) {
  CWarButai* chief = Off(0, 0, 3000, kRoleSoudaishou);
  chief->GetBushou()->SetPlayerIndex(0);
  Def(0, 0, 3000, kRoleSoudaishou);
  Def(1, 4, 3000);
  War().UpdatePlayerArmies();
  ASSERT_TRUE(War().IsAttackerCommandPlayer());
  view_.show = [] { return true; };
  CSiegeHost host(doc_.get());
  host.child = new CWarKoujousenFlowProcess(&host, 0);
  const auto panels = [&] {
    return std::count_if(view_.calls.begin(), view_.calls.end(),
                         [](const std::string& c) { return c.rfind("off|", 0) == 0; });
  };
  for (int i = 0; i < 5000 && panels() == 0; ++i) host.Step();
  ASSERT_EQ(panels(), 1);
  EXPECT_TRUE(War().TestFlag(kWarDefenderOrderGiven));
  EXPECT_FALSE(War().TestFlag(kWarAttackerOrderGiven));
  EXPECT_TRUE(War().TestFlag(kWarSiegeShown));
  // Nothing happens while the panel waits.
  const int days = War().GetDaysLeft();
  for (int i = 0; i < 20; ++i) host.Step();
  EXPECT_FALSE(host.done);
  EXPECT_EQ(panels(), 1);
  PresenterRecord().answers = {1};
  host.SendNotify(3, 0, 0);
  for (int i = 0; i < 5000 && panels() == 1 && !host.done; ++i) host.Step();
  EXPECT_EQ(panels(), 2) << "the next day's panel";
  EXPECT_EQ(War().GetAttackerSiegeOrder(), 2);
  EXPECT_EQ(War().GetDaysLeft(), days - 1);
}

// The defender's retreat: a city is chosen and the defending lord confirms
// it in one of three ways; a refusal at any step leaves nothing chosen.
TEST_F(SiegePanelTest, TheDefendersRetreatAsksItsLord) {
  // A city under attack with a governor of its own and a friendly
  // neighbour that has a governor too.
  CToshi* city = nullptr;
  CToshi* from = nullptr;
  for (int i = 0; i < kToshiCount && !city; ++i) {
    CToshi* d = Data().GetToshi(i);
    if (!IsValidToshi(d) || !IsValidKunshu(d->GetKunshu()) || !IsValidBushou(d->GetTaishu()) ||
        !d->GetTaishu()->IsTaishu())
      continue;
    CToshi* enemy = nullptr;
    CToshi* friendly = nullptr;
    for (int n = 0; n < d->CountNeighbours(); ++n) {
      CToshi* t = d->GetNeighbour(n);
      if (!IsValidToshi(t) || !IsValidKunshu(t->GetKunshu())) continue;
      if (t->GetKunshu() != d->GetKunshu()) enemy = t;
      else if (!friendly && !d->IsRouteClosed(t)) friendly = t;
    }
    if (enemy && friendly && IsValidBushou(friendly->GetTaishu())) city = d, from = enemy;
  }
  ASSERT_NE(city, nullptr);
  War().SetArmyToshi(0, from);
  War().SetArmyToshi(3, city);
  CToshiList friends;
  War().GetFriendlyNeighbours(friends);
  CToshi* chosen = static_cast<CToshi*>(friends.GetAt(0));
  struct Case {
    const char* what;
    int lord;  // 0 none, 1 the city's governor, 2 the ruler
    const char* asked;
  };
  const Case cases[] = {{"no lord", 0, "嗎"}, {"governor", 1, "放棄"}, {"ruler", 2, "守衛的"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, from);
    War().SetArmyToshi(3, city);
    SiegeUnit(Officer(from->GetKunshu(), 0), 0, 0, 3000, kRoleSoudaishou);
    CBushou* lord = c.lord == 1 ? city->GetTaishu() : c.lord == 2 ? city->GetKunshu()->GetRuler() : nullptr;
    SiegeUnit(lord ? lord : Officer(city->GetKunshu(), 0), 3, 0, 3000, kRoleSoudaishou);
    CWarKoujousenDefOrderProcess phase(root_.get());
    PresenterRecord().ClearRecord();
    PresenterRecord().answers = {1, 0, 0};  // retreat, the first city, refuse
    EXPECT_FALSE(IsValidToshi(phase.ChooseRetreatCity()));
    ASSERT_EQ(PresenterRecord().Lines().size(), 3u);
    const std::string confirm = warrules::Utf8(PresenterRecord().Lines()[2]);
    EXPECT_NE(confirm.find(c.asked), std::string::npos) << confirm;
    EXPECT_NE(confirm.find(warrules::Utf8(chosen->GetName())), std::string::npos) << confirm;
    if (c.lord == 0) {
      EXPECT_EQ(confirm.find("守衛的"), std::string::npos) << confirm;
    }
    PresenterRecord().answers = {1, 0, 1};
    EXPECT_EQ(phase.ChooseRetreatCity(), chosen);
    PresenterRecord().answers = {0};
    EXPECT_FALSE(IsValidToshi(phase.ChooseRetreatCity()));
  }
}

}  // namespace
}  // namespace siegetest
