// The siege's group combat: the wall, the exchange and spread of losses
// with their result pages, and each unit's answer to the siege order, on
// fixture wars of the sample world.
#include <algorithm>
#include <climits>

#include "tests/support/TestServices.h"
#include "tests/war/WarRulesFixture.h"

namespace warrules {
namespace {

class CFakeSiegeView : public CSiegeScreenTwin {
 public:
  bool IsCurrent() const override { return true; }
  void RefreshWallPanel() override { ++refreshed; }
  int refreshed = 0;
};

class SiegeCombatTest : public WarRulesTest {
 protected:
  CWarButaiList Group(std::initializer_list<CWarButai*> units) {
    CWarButaiList list;
    for (CWarButai* u : units) list.AddTail(u);
    return list;
  }
  int Lines(const std::string& page) { return static_cast<int>(std::count(page.begin(), page.end(), '\n')) + 1; }
};

TEST_F(SiegeCombatTest, TheWallTakesCappedBlowsAndPaysMerit) {
  CWarManager& w = War();
  CBushou* b = Officer(attackCity_->GetKunshu(), 0, 100, 60, 0);
  CWarButai* u = Unit(b, 0, 5, 5);
  // A single unit of any strength removes at most isqrt(1) + 90 + 0..5.
  b->SetSoldiersRaw(INT_MAX / 2);
  const CWarButaiList one = Group({u});
  int lowest = INT_MAX, highest = 0;
  w.SetDefenceCityWall(5000);
  const int full = w.GetDefenceCityWall();  // the city's wall at its height
  ASSERT_GE(full, 100);
  for (int i = 0; i < 60; ++i) {
    w.SetDefenceCityWall(full);
    u->SetMerit(0);
    int before = 0, after = 0;
    const int removed = Host().AttackWall(one, before, after);
    EXPECT_EQ(before, full);
    EXPECT_EQ(after, full - removed);
    EXPECT_EQ(u->GetMerit(), removed * 10);
    lowest = std::min(lowest, removed), highest = std::max(highest, removed);
  }
  EXPECT_EQ(lowest, 91);
  EXPECT_EQ(highest, 96);
  EXPECT_EQ(CWarCommand::WallAttackPower(CWarButaiList()), 0);

  // The last of the wall: only what stood is removed; the panel is redrawn
  // only with the switch on.
  CFakeSiegeView view;
  const CUseTwin<CSiegeScreen> use(WarServices().siegeScreen, view);
  w.SetDefenceCityWall(40);
  int before = 0, after = 0;
  u->SetMerit(0);
  EXPECT_EQ(Host().AttackWall(one, before, after), 40);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(u->GetMerit(), 400);
  EXPECT_EQ(view.refreshed, 1);
  Host().SetShowMessages(false);
  w.SetDefenceCityWall(40);
  Host().DamageCityWall(10);
  EXPECT_EQ(view.refreshed, 1);
  EXPECT_EQ(Host().DamageCityWall(-5), 0);
  EXPECT_EQ(w.GetDefenceCityWall(), 30);
  Host().SetShowMessages(true);

  // The announcement: only for a change, with the city and both values.
  PresenterRecord().ClearRecord();
  Host().AnnounceWall(30, 30);
  EXPECT_TRUE(PresenterRecord().Entries().empty());
  Host().AnnounceWall(130, 37);
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(Utf8(defenceCity_->GetName())), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("130　→　37"), std::string::npos) << shown[0];
}

TEST_F(SiegeCombatTest, LossExchange) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* d = Unit(Defender(0), 3, 5, 4);
  const CWarButaiList none, attackers = Group({a}), defenders = Group({d});
  std::int64_t al = -1, dl = -1;
  CWarCommand::ExchangeLosses(none, defenders, defenders, none, al, dl);
  EXPECT_EQ(al, 0);
  EXPECT_EQ(dl, 0);
  CWarCommand::ExchangeLosses(attackers, none, none, none, al, dl);
  EXPECT_EQ(al, 0);
  EXPECT_EQ(dl, 0);
  // Both losses are at least 1 and at most 6/5 of the other side's men.
  for (int men : {1, 10, 3000, 200000}) {
    a->SetHeishi(men);
    d->SetHeishi(3000);
    CWarCommand::ExchangeLosses(attackers, defenders, defenders, none, al, dl);
    EXPECT_GE(al, 1) << men;
    EXPECT_GE(dl, 1) << men;
    EXPECT_LE(al, std::max<std::int64_t>(1, 6 * 3000 / 5)) << men;
    EXPECT_LE(dl, std::max<std::int64_t>(1, 6 * men / 5)) << men;
  }
  EXPECT_EQ(CWarCommand::FivePercent(2000), 100);
}

TEST_F(SiegeCombatTest, LossesNeverExceedTheMenHeldAndTheBudgetGivesOnesInOrder) {
  // Eleven targets: pages of ten lines and one line.
  std::vector<CWarButai*> units;
  CWarButaiList targets;
  for (int i = 0; i < 11; ++i) {
    CWarButai* u = Unit(Officer(defenceCity_->GetKunshu(), i, 60, 60, 1000), 3, i, 2);
    units.push_back(u);
    targets.AddTail(u);
  }
  PresenterRecord().ClearRecord();
  const CWarButaiList none;
  // Power 0: every loss is the even part 0, so the budget of 3 gives the
  // first three targets one man each.
  Host().DistributeLoss(targets, 0, 11, 3, none, none);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(units[static_cast<std::size_t>(i)]->GetHeishi(), i < 3 ? 999 : 1000) << i;
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(Lines(shown[0]), 10);
  EXPECT_EQ(Lines(shown[1]), 1);
  EXPECT_NE(shown[0].find("：　 1000　→　  999"), std::string::npos) << shown[0];

  // A budget far past the men held takes all of them and no more; the
  // spread by soldiers does the same; each beaten unit leaves the field.
  CWarButai* victor = Unit(Attacker(0), 0, 9, 9);
  const CWarButaiList winners = Group({victor});
  Host().SetShowMessages(false);
  Host().DistributeLossBySoldiers(targets, CWarCommand::SumSoldiersAtLeastOne(targets), 100000, winners, none);
  for (CWarButai* u : units) {
    EXPECT_EQ(u->GetHeishi(), 0);
    EXPECT_FALSE(u->IsActive());
  }
  EXPECT_GE(victor->GetMerit(), 100000 / 10);  // besides what the defeats pay
}

// An officer of the highest grade, who may lead 20,000 men.
CBushou* General(CBushou* b) {
  b->SetGradeRaw(4);
  return b;
}

TEST_F(SiegeCombatTest, ATwentyThousandManGroupStrikesPastThirtyTwoBits) {
  CWarButai* big = Unit(General(Officer(defenceCity_->GetKunshu(), 0, 60, 60, 20000)), 3, 1, 1);
  CWarButai* small = Unit(Officer(defenceCity_->GetKunshu(), 1, 60, 60, 500), 3, 2, 1);
  CWarButai* victor = Unit(Attacker(0), 0, 1, 2);
  CWarButai* gone = Unit(Attacker(1), 0, 3, 3);
  gone->SetState(kButaiWaiting);  // only the active winners take part
  Host().SetShowMessages(false);
  const CWarButaiList targets = Group({big, small}), winners = Group({victor, gone}), none;
  // 20,000 x 1,200,000 = 2.4e10: the loss covers everything and no more.
  Host().StrikeGroup(1200000, targets, winners, none);
  EXPECT_EQ(big->GetHeishi(), 0);
  EXPECT_EQ(small->GetHeishi(), 0);
  EXPECT_GE(big->GetWounded(), 20000 * 40 / 100);
  EXPECT_GT(victor->GetMerit(), 0);
  EXPECT_EQ(gone->GetMerit(), 0);

  // A moderate blow spreads by strength and leaves both standing.
  big = Unit(General(Officer(defenceCity_->GetKunshu(), 2, 60, 60, 20000)), 3, 4, 1);
  small = Unit(Officer(defenceCity_->GetKunshu(), 3, 60, 60, 1000), 3, 5, 1);
  const CWarButaiList standing = Group({big, small});
  Host().StrikeGroup(2000, standing, winners, none);
  EXPECT_GT(big->GetHeishi(), 0);
  EXPECT_LT(big->GetHeishi(), 20000);
  EXPECT_GT(small->GetHeishi(), 0);
  EXPECT_LE(20000 - big->GetHeishi() + 1000 - small->GetHeishi(), 2000 + 2);

  // A counter-strike by an empty group does nothing.
  EXPECT_EQ(Host().CounterStrike(none, targets), 0);
  EXPECT_EQ(Host().CounterStrike(winners, none), 0);
}

TEST_F(SiegeCombatTest, ASiegeOrderIsFollowedOrRefusedAtACostOfTenMerit) {
  CWarManager& w = War();
  CWarButai* chief = Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  CWarButai* u = Unit(Attacker(1), 0, 6, 5);
  struct Row {
    const char* name;
    int order;
    int answer;  // 1 yes, 0 no
    int merit;
    int followed;
    int meritAfter;
    int speeches;
  } rows[] = {
      {"general attack followed", 0, 1, 30, 1, 30, 2},
      {"gate assault refused", 1, 0, 30, 0, 20, 2},
      {"all wait refused with little merit", 2, 0, 4, 0, 0, 2},
      {"an order without words counts as refused", 3, 1, 15, 0, 5, 0},
  };
  for (const Row& r : rows) {
    w.SetAttackerSiegeOrder(r.order);
    u->SetMerit(r.merit);
    u->SetSiegeOrder(-1);
    PresenterRecord().answers.clear();
    PresenterRecord().answers.push_back(r.answer);
    PresenterRecord().ClearRecord();
    PresenterRecord().ClearRecord();
    EXPECT_EQ(Host().AskSiegeOrder(u), r.followed) << r.name;
    EXPECT_EQ(u->GetMerit(), r.meritAfter) << r.name;
    if (!r.followed) {
      EXPECT_EQ(u->GetSiegeOrder(), 4) << r.name;
    }
    // The commander's words and the question, as windows and questions.
    EXPECT_EQ(PresenterRecord().Entries().size(), static_cast<std::size_t>(r.speeches)) << r.name;
  }
  (void)chief;

  // Without a player to ask, the side's order is applied at once; a unit
  // that acted this turn or is off the field is passed over.
  w.SetAttackerSiegeOrder(0);
  CWarButai* acted = Unit(Attacker(2), 0, 7, 5);
  acted->SetMark(kMarkActed);
  CWarButai* waiting = Unit(Attacker(3), 0, 8, 5);
  waiting->SetState(kButaiWaiting);
  Unit(Defender(0), 3, 5, 1);
  EXPECT_EQ(Host().ApplySiegeOrder(waiting), 0);
  EXPECT_EQ(Host().ApplySiegeOrder(nullptr), 0);
  EXPECT_EQ(Host().ApplySiegeOrderToSide(u), 2);  // the chief and u
}

TEST_F(SiegeCombatTest, ASideIsAskedInTheOrderItsUnitsAct) {
  CWarManager& w = War();
  Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou)->SetMark(kMarkActed);
  // Two units of players under a computer-run commander: the later slot acts
  // first and is asked first.
  CWarButai* early = Unit(Attacker(1), 0, 6, 5);
  CWarButai* late = Unit(Attacker(2), 0, 7, 5);
  early->GetBushou()->SetPlayerIndex(0);
  late->GetBushou()->SetPlayerIndex(0);
  early->SetActionOrder(2);
  late->SetActionOrder(1);
  early->SetMerit(30);
  late->SetMerit(30);
  w.SetAttackerSiegeOrder(0);
  PresenterRecord().answers.clear();
  PresenterRecord().answers.push_back(1);  // the first asked follows
  PresenterRecord().answers.push_back(0);  // the second refuses
  EXPECT_EQ(Host().ApplySiegeOrderToSide(early), 1);
  EXPECT_EQ(late->GetSiegeOrder(), 0);
  EXPECT_EQ(late->GetMerit(), 30);
  EXPECT_EQ(early->GetSiegeOrder(), 4);
  EXPECT_EQ(early->GetMerit(), 20);
}

}  // namespace
}  // namespace warrules
