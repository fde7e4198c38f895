// The force's tasks on the sample world: their arithmetic as tables, who is
// offered each, the judges from the marks other subsystems leave, and the
// report of every reason as a transcript of message ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "missions/ForceTaskCodes.h"
#include "tests/missions/MissionFixture.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using namespace mission_test;

namespace {

// Checks the force's missions at three levels: the static month and target formulas against fixed
// numbers, the order classes whose Check decides the offer and whose Announce sets the term, and
// the result classes whose Judge gives a verdict. The usual path is Vassal to pick an officer,
// Give to assign the mission, setters for the target and for the marks play would leave, then
// Judge. Its pair is compared first and the message ids of the report after it. Verdict 0 means
// still running, 1 success and 2 failure; the tests share ruler_, force_ and the world's clock.
class ForceTaskTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ruler_ = B(271);
    force_ = ruler_->GetKunshu();
    // A fatal failure inside SetUp keeps gtest from running the test body, so every test may use
    // force_ without checking it again.
    ASSERT_TRUE(IsValidKunshu(force_));
  }
  // A vassal of the ruler's force with `status` who stands in the ruler's
  // territory group.
  CBushou* Vassal(int status) {
    // Returns the first match in the force's own list order, or null when nobody fits. Two calls
    // with the same status and an unchanged world give the same officer. The order object inside
    // the loop is never announced or assigned; only its Check is used, as a filter.
    CBushouList list;
    force_->GetBushouList(list);
    for (int i = 0; i < list.GetCount(); ++i) {
      CBushou* o = list.GetAt(i);
      if (o->GetStatus() != status) continue;
      CTerritoryMissionOrderProcess probe(1, o, nullptr);
      if (probe.Check(-1)) return o;
    }
    return nullptr;
  }
  // Judges a running mission and reports it: (verdict, reason).
  template <class Result>
  std::pair<int, int> Judge(CBushou* b) {
    // The record is emptied first so that Ids() afterwards holds the messages of this one verdict.
    // With verdict 0 neither report runs, and the record stays empty.
    display_.ClearRecord();
    Result r(b, nullptr);
    const int v = r.Judge();
    if (v == 1) r.OnSuccess();
    if (v == 2) r.OnFailure();
    return {v, r.GetReason()};
  }
  // Gives `b` mission `code` due a year from now, as the order's Assign
  // would.
  void Give(CBushou* b, int code) {
    // The term is set by hand and Announce is not called, so nothing here picks a target. A test
    // sets the city, amount, kind or force after Give and before Judge.
    Player(b->GetId());
    CMissionOrderProcess order(code, b, nullptr);
    order.SetMonths(12);
    order.Assign();
  }
  // Moves the clock and leaves it there. A test that goes on with more missions afterwards puts
  // the year back to 200 first.
  void PassDeadline(CBushou* b) { Rec()->SetYear(b->GetMissionDueYear() + 1); }

  CBushou* ruler_ = nullptr;
  CKunshu* force_ = nullptr;
};

// ---- the arithmetic ----

TEST(ForceTaskArithmetic, TroopTargetsAndMonths) {
  // Ten officers leading 45,000: the target rounds 65,000 up to 70,000.
  EXPECT_EQ(CMissionOrderProcess08::TargetFor(45000, 10), 70000);
  // The 26,000 in the message is for four cities, which makes 6,500 a city. The next months row
  // has one city and 20,000 missing: 20,000 / 6,500 is 3 whole months.
  EXPECT_EQ(CMissionOrderProcess08::MonthsFor(70000, 45000, 4), 0) << "25,000 / 26,000: no offer";
  EXPECT_EQ(CMissionOrderProcess08::TargetFor(60000, 10), 80000);
  EXPECT_EQ(CMissionOrderProcess08::MonthsFor(80000, 60000, 1), 3);
  EXPECT_EQ(CMissionOrderProcess08::TargetFor(300000, 10), 200000) << "20,000 an officer at most";
  EXPECT_EQ(CMissionOrderProcess08::MonthsFor(2000000, 0, 1), 36) << "capped";
  EXPECT_EQ(CMissionOrderProcess08::MonthsFor(70000, 90000, 1), 0) << "above target: no wrap";
  EXPECT_EQ(CMissionOrderProcess08::MonthsFor(80000, 0, 0), 0) << "no cities, no division";
}

// The targets cover one officer, rounding, the cap and an empty force. The months then come in
// bands of 0, 12, 24 or 36, and each band edge is tested from both sides.
TEST(ForceTaskArithmetic, FoodTargetsAndMonthBands) {
  EXPECT_EQ(CMissionOrderProcess07::TargetFor(1, 500000, 3000000), 40000) << "one officer";
  EXPECT_EQ(CMissionOrderProcess07::TargetFor(3, 0, 3000000), 20000) << "18,000 rounded up";
  EXPECT_EQ(CMissionOrderProcess07::TargetFor(100, 10000000, 3000000), 3000000) << "city cap";
  EXPECT_EQ(CMissionOrderProcess07::TargetFor(0, 0, 3000000), 0) << "nobody: no target";
  // No spare gold, food income 11,999: d = shortfall / 1,000.
  struct Band {
    int shortfall, months;
  };
  // The rows stand in pairs around the edges d = 3, 17 and 33. A shortfall of 16,999 gives d = 16
  // and 12 months, while 17,000 gives d = 17 and 24 months. The last row shows that the term stops
  // growing at 36.
  for (Band b : {Band{2999, 0}, {3000, 12}, {16999, 12}, {17000, 24}, {32999, 24}, {33000, 36}, {900000, 36}})
    EXPECT_EQ(CMissionOrderProcess07::MonthsFor(100000 + b.shortfall, 100000, 0, 0, 11999), b.months) << b.shortfall;
  // A stock above the target must give 0, not a negative shortfall that lands in some band. The
  // spare gold in the next row is worth 3 x 2,000 = 6,000; with the income of 5,999 that makes
  // 11,999 again, so 36,000 missing gives d = 36 and 36 months.
  EXPECT_EQ(CMissionOrderProcess07::MonthsFor(40000, 3000000, 1, 0, 0), 0) << "stock above target";
  // Spare gold counts threefold: 4 x 1,000 - 200 x 10 = 2,000 spare.
  EXPECT_EQ(CMissionOrderProcess07::MonthsFor(100000 + 36000, 100000, 10, 1000, 5999), 36);
}

// The goal is the present percentage cut down, plus 20, and never above 80. So 449 of 1,000 gives
// 44, cut to 40, goal 60; 600 gives 60 and goal 80; 999 would pass 80 and is held there.
TEST(ForceTaskArithmetic, DevelopmentGoalAndMonths) {
  EXPECT_EQ(CMissionOrderProcess10::GoalFor(0, 1000), 20);
  EXPECT_EQ(CMissionOrderProcess10::GoalFor(600, 1000), 80);
  EXPECT_EQ(CMissionOrderProcess10::GoalFor(999, 1000), 80);
  EXPECT_EQ(CMissionOrderProcess10::GoalFor(449, 1000), 60) << "44 % cut to 40";
  EXPECT_EQ(CMissionOrderProcess10::GoalFor(0, 0), 0) << "caps of 0: never a goal";
  EXPECT_EQ(CMissionOrderProcess10::MonthsFor(0, 5), 6);
  // Six months is the base when no work is left. Twenty hands count as ten, so 400 points are 40 a
  // hand; the row with 40 points and no hands is also 40 a hand, and both come to 16 months.
  EXPECT_EQ(CMissionOrderProcess10::MonthsFor(400, 20), 16) << "at most ten hands";
  EXPECT_EQ(CMissionOrderProcess10::MonthsFor(1000000, 1), 36);
  EXPECT_EQ(CMissionOrderProcess10::MonthsFor(40, 0), 16) << "no hands counts as one";
}

// The first argument says whether the city is his own, the second is his standing there. At home a
// standing of 69 needs 4 months and 0 needs 8, and the same 0 elsewhere takes 17.
TEST(ForceTaskArithmetic, PeopleMonthsAtHomeAndElsewhere) {
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(true, 69, 0, false), 4);
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(true, 0, 0, false), 8);
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(false, 0, 0, false), 17);
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(false, 0, 0, true), 31);
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(false, 69, 100, false), 7);
  // Both values lie above what is needed, so nothing is added and the 6 months left are the least
  // an errand away from home takes in this table.
  EXPECT_EQ(CMissionOrderProcess22::MonthsFor(false, 120, 150, false), 6) << "differences floored at 0";
}

// The pairs 201 against 200 and 11 against 10 sit on the two sides of a band edge, and the edge
// value itself belongs to the shorter term. A zero on either side gives -1, which ConquestAllowed
// must then refuse.
TEST(ForceTaskArithmetic, ConquestMonthsByStrengthRatio) {
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(201, 100, 3), 18);
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(200, 100, 3), 15);
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(100, 100, 3), 12);
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(11, 100, 3), 12);
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(10, 100, 3), 9);
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(100, 0, 3), -1) << "no ratio against nothing";
  EXPECT_EQ(CMissionOrderProcess03::ConquestMonthsFor(0, 100, 3), -1);
  struct Rule {
    int months, ambition;
    bool allowed;
  };
  // Up to 60 months any ambition will do. Beyond that the months must be below 7 times the
  // ambition: with 9 the limit is 63, so 61 passes and 63 does not. With 15 the limit would be
  // 105, yet 101 is refused, so 100 is a ceiling of its own. The -1 row keeps an impossible
  // conquest from passing as a short one.
  for (Rule r : {Rule{60, 0, true},
                 {61, 8, false},
                 {61, 9, true},
                 {63, 9, false},
                 {100, 15, true},
                 {101, 15, false},
                 {-1, 15, false}})
    EXPECT_EQ(CMissionOrderProcess03::ConquestAllowed(r.months, r.ambition), r.allowed)
        << r.months << " " << r.ambition;
}

// ---- who is offered what ----

TEST_F(ForceTaskTest, TakeACityNeedsAForeignNeighbourThatIsNoAlly) {
  CBushou* g = Vassal(STATUS_TAISHU);
  ASSERT_NE(g, nullptr);
  Player(g->GetId());
  CToshiList near;
  g->GetToshi()->GetNeighbours(near);
  ASSERT_GT(near.GetCount(), 0);
  // With all neighbours in his own force there is nothing to take, whatever the sample world held
  // before. From here on only near.GetAt(0) changes, so each later answer depends on that one
  // city.
  for (int i = 0; i < near.GetCount(); ++i) near.GetAt(i)->SetKunshu(force_);
  CMissionOrderProcess01 order(g, nullptr);
  EXPECT_FALSE(order.Check(-1)) << "every neighbour is his own";
  CToshi* target = near.GetAt(0);
  target->SetKunshu(NoneKunshu());
  ASSERT_TRUE(order.Check(-1));
  order.Announce();
  EXPECT_EQ(order.GetMonths(), 3) << "unowned";
  CKunshu* other = nullptr;
  // Finds the first valid force other than his own; the !other condition ends the loop at the
  // first hit. The same search is used in the judge tests below.
  for (int i = 0; i < kKunshuCount && !other; ++i)
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i) != force_) other = D().GetKunshu(i);
  target->SetKunshu(other);
  force_->SetAlliancePeriod(other, 12);
  EXPECT_FALSE(order.Check(-1)) << "only an ally around";
  // A period of 0 ends the alliance, and the same city under the same owner becomes a target
  // again. It now takes 6 months, twice the term of the unowned city.
  force_->SetAlliancePeriod(other, 0);
  ASSERT_TRUE(order.Check(-1));
  order.Announce();
  EXPECT_EQ(order.GetMonths(), 6);
  EXPECT_FALSE(CMissionOrderProcess01(ruler_, nullptr).Check(-1)) << "governors only";
}

TEST_F(ForceTaskTest, PeopleMissionPrefersHomeAndNeedsLowStanding) {
  CBushou* o = Vassal(STATUS_IPPAN);
  ASSERT_NE(o, nullptr);
  Player(o->GetId());
  // Starts every city above the limit of 70, so that each city lowered later is a candidate for a
  // known reason.
  for (int i = 0; i < kToshiCount; ++i) o->SetToshiReputation(D().GetToshi(i), 80);
  CMissionOrderProcess22 order(o, nullptr);
  EXPECT_FALSE(order.Check(-1)) << "70 or more everywhere";
  CToshiList own;
  force_->GetToshiList(own);
  CToshi* other = nullptr;
  // Looks for a second city of the force in the same city group as his own. The sample force may
  // have none, and then this half of the test is passed over.
  for (int i = 0; i < own.GetCount() && !other; ++i)
    if (own.GetAt(i) != o->GetToshi() &&
        D().GetToshiGroup(own.GetAt(i)->GetId()) == D().GetToshiGroup(o->GetToshi()->GetId()))
      other = own.GetAt(i);
  if (other) {
    o->SetToshiReputation(other, 10);
    ASSERT_TRUE(order.Check(-1));
    EXPECT_EQ(CMissionOrderProcess22::ChooseToshi(o), other);
  }
  // The other city stands at 10 and needs him far more than his own at 69, yet his own is chosen:
  // place comes before need. The value 69 is also the highest that still counts as below 70.
  o->SetToshiReputation(o->GetToshi(), 69);
  ASSERT_TRUE(order.Check(-1));
  EXPECT_EQ(CMissionOrderProcess22::ChooseToshi(o), o->GetToshi()) << "his own city first";
  order.Announce();
  // This is MonthsFor(true, 69, 0, false) from the table above, reached here through Announce.
  EXPECT_EQ(order.GetMonths(), 4);
  EXPECT_FALSE(CMissionOrderProcess22(ruler_, nullptr).Check(-1)) << "ordinary officers only";
}

TEST_F(ForceTaskTest, TroopMissionOnlyBelowNinetyPercent) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  ASSERT_NE(s, nullptr);
  Player(s->GetId());
  CMissionOrderProcess08 order(s, nullptr);
  const std::int64_t target = CMissionOrderProcess08::GetTargetTroops(s);
  const std::int64_t troops = CMissionOrderProcess08::GetForceTroops(s);
  // Whether the strategist is offered the mission depends on the sample force's troops, so the
  // term is checked only when there is an offer. The 3 and 36 are the limits such a term must
  // keep.
  if (order.Check(-1)) {
    order.Announce();
    EXPECT_EQ(order.GetMonths(), CMissionOrderProcess08::GetMonthsNeeded(s));
    EXPECT_GE(order.GetMonths(), 3);
    EXPECT_LE(order.GetMonths(), 36);
  }
  EXPECT_EQ(target, CMissionOrderProcess08::TargetFor(troops, force_->GetBushouCount()));
  // Fill the reserves of the home city up to the target: no offer.
  CToshi* home = ruler_->GetToshi();
  // The target never exceeds 20,000 an officer, so adding that much to one city's reserves reaches
  // it from any starting strength. With ten officers the target is at most 200,000, and 200,000
  // are added.
  home->SetReserveTroops(home->GetReserveTroops() + 20000 * force_->GetBushouCount());
  EXPECT_FALSE(order.Check(-1));
  EXPECT_FALSE(CMissionOrderProcess08(Vassal(STATUS_TAISHU), nullptr).Check(-1)) << "ruler or strategist only";
}

TEST_F(ForceTaskTest, FoodMissionSkipsFullGranaries) {
  Player(ruler_->GetId());
  CToshiList own;
  force_->GetToshiList(own);
  // 3,000,000 is the most that counts for one city, the same figure the target formula gets as its
  // cap. With all cities at it, no target can lie above the stock.
  for (int i = 0; i < own.GetCount(); ++i) own.GetAt(i)->SetFood(3000000);
  EXPECT_FALSE(CMissionOrderProcess07(ruler_, nullptr).Check(-1)) << "every city full";
  for (int i = 0; i < own.GetCount(); ++i) own.GetAt(i)->SetFood(0);
  const std::int64_t target = CMissionOrderProcess07::GetTargetFood(ruler_);
  EXPECT_LE(target, 3000000LL * own.GetCount());
  // The force's incomes decide whether a mission comes out of empty granaries, so the test does
  // not fix the answer. It requires that Check and GetMonthsNeeded agree: an offer exactly when
  // the months are not 0.
  EXPECT_EQ(CMissionOrderProcess07(ruler_, nullptr).Check(-1),
            CMissionOrderProcess07::GetMonthsNeeded(ruler_, target) != 0);
  EXPECT_FALSE(CMissionOrderProcess07(Vassal(STATUS_IPPAN), nullptr).Check(-1)) << "not for ordinary officers";
}

TEST_F(ForceTaskTest, DevelopmentTargetCountsCitiesAlreadyDone) {
  Player(ruler_->GetId());
  CToshiList own;
  force_->GetToshiList(own);
  ASSERT_GE(own.GetCount(), 1);
  for (int i = 0; i < own.GetCount(); ++i) {
    CToshi* c = own.GetAt(i);
    c->SetDevelopmentMax(1000);
    c->SetCommerceMax(1000);
    c->SetDevelopment(0);
    c->SetCommerce(0);
    c->SetPublicOrder(100);
  }
  // One city already at the top: the force stands at 100 / count percent.
  own.GetAt(0)->SetDevelopment(1000);
  own.GetAt(0)->SetCommerce(1000);
  const int goal = CMissionOrderProcess10::GetDevelopmentGoal(ruler_);
  EXPECT_EQ(goal, CMissionOrderProcess10::GoalFor(2000, 2000LL * own.GetCount()));
  CMissionOrderProcess10 order(ruler_, nullptr);
  // With a single city, already at the top, no work is left and the mission must not be offered.
  ASSERT_EQ(order.Check(-1), own.GetCount() > 1);
  if (own.GetCount() > 1) {
    order.Announce();
    EXPECT_EQ(order.GetGoal(), goal);
    // The city already finished counts towards the target, and at most five more are asked for.
    // Three cities give 1 + 2 = 3, eight give 1 + 5 = 6.
    EXPECT_EQ(order.GetTargetCount(), 1 + std::min(5, own.GetCount() - 1));
    EXPECT_GE(order.GetMonths(), 6);
    EXPECT_LE(order.GetMonths(), 36);
  }
  EXPECT_FALSE(CMissionOrderProcess10(Vassal(STATUS_IPPAN), nullptr).Check(-1));
}

TEST_F(ForceTaskTest, ConquestNeverNamesAnAllyAndCapsTheMonths) {
  Player(ruler_->GetId());
  CMissionOrderProcess03 order(ruler_, nullptr);
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = D().GetKunshu(i);
    if (!CMissionOrderProcess03::IsCandidateKunshu(k, ruler_)) continue;
    EXPECT_TRUE(k->IsAdjacentTo(force_));
    const int a = CMissionOrderProcess03::GetConquestMonths(k, ruler_);
    EXPECT_TRUE(a <= 60 || a < 7 * ruler_->GetAmbition()) << "ambition rule";
    // A candidate is never an ally, so setting the period back to 0 restores what was there.
    // Without that step the forces tried here would stay allies and order.Check below would find
    // no target.
    force_->SetAlliancePeriod(k, 6);
    EXPECT_FALSE(CMissionOrderProcess03::IsCandidateKunshu(k, ruler_)) << "an ally";
    force_->SetAlliancePeriod(k, 0);
  }
  if (order.Check(-1)) {
    order.Announce();
    // A force may be a candidate with an estimate well above this, up to 100 months for a very
    // ambitious ruler. The announced term has its own, lower limit.
    EXPECT_LE(order.GetMonths(), 48);
  }
  EXPECT_FALSE(CMissionOrderProcess03::IsCandidateKunshu(force_, ruler_)) << "never his own";
}

TEST_F(ForceTaskTest, EquipmentNeedsASkillHolderSomewhere) {
  Player(ruler_->GetId());
  BuildMissionRouteTable(ruler_);
  CSoubi* elephant = D().GetSoubi(10);
  // Clears the skill from every officer of the world, not just the force's, because somebody
  // outside the force could also be the skill holder the mission is about.
  for (int i = 0; i < kBushouCount; ++i) B(i)->RemoveSkill(1u << 2);
  EXPECT_FALSE(CMissionOrderProcess02::IsCandidateSoubi(ruler_, elephant)) << "nobody can tame";
  ruler_->AddSkill(1u << 2);
  // With a tamer at hand two conditions remain: the force cannot make the kind yet, and the months
  // needed are at most 60. The test compares with that rule because the sample world decides which
  // way it falls.
  EXPECT_EQ(CMissionOrderProcess02::IsCandidateSoubi(ruler_, elephant),
            !force_->CanProduceSoubi(elephant) && CMissionOrderProcess02::GetSoubiMonths(ruler_, elephant) <= 60);
  for (int i = 0; i < kSoubiCount; ++i) {
    if (force_->CanProduceSoubi(D().GetSoubi(i))) {
      EXPECT_FALSE(CMissionOrderProcess02::IsCandidateSoubi(ruler_, D().GetSoubi(i))) << "made already: " << i;
    }
  }
}

TEST_F(ForceTaskTest, TroopKindsToSpreadAndToLearn) {
  Player(ruler_->GetId());
  BuildMissionRouteTable(ruler_);
  EXPECT_EQ(CMissionOrderProcess11::GetHeikaState(ruler_, 0), 0) << "never foot soldiers";
  CBushouList members;
  force_->GetBushouList(members);
  const int n = members.GetCount();
  // Bit k of the flags stands for troop kind k, so 0x05 is kinds 0 and 2 while 0x01 is kind 0
  // alone.
  for (int i = 0; i < n; ++i) members.GetAt(i)->SetHeikaFlags(i < 3 ? 0x05 : 0x01);  // three can ride
  EXPECT_EQ(CountHeikaUsers(force_, 2), std::min(3, n));
  if (n >= 3) {
    // The target is those who can already, plus at most five of the rest. Ten officers give 3 +
    // min(7, 5) = 8, five give 3 + 2 = 5.
    EXPECT_EQ(CMissionOrderProcess11::GetTargetCount(ruler_, 2), 3 + std::min(n - 3, 5));
  }
  for (int i = 0; i < n; ++i) members.GetAt(i)->SetHeikaFlags(0xFF);
  EXPECT_FALSE(CMissionOrderProcess11(ruler_, nullptr).Check(-1)) << "everyone leads everything";
  EXPECT_EQ(CMissionOrderProcess11::GetHeikaState(ruler_, 2), 0);

  // Learning a kind is never offered in a force of one city.
  CBushou* o = Vassal(STATUS_IPPAN);
  ASSERT_NE(o, nullptr);
  o->SetHeikaFlags(0x01);
  o->SetEquipment(0);
  CToshiList own;
  force_->GetToshiList(own);
  // Gives away all cities but the one he stands in, so that the force is down to a single city.
  // The assertion below makes sure of it before the refusal is tested.
  for (int i = 0; i < own.GetCount(); ++i)
    if (own.GetAt(i) != o->GetToshi()) own.GetAt(i)->SetKunshu(NoneKunshu());
  ASSERT_EQ(force_->GetToshiCount(), 1);
  EXPECT_FALSE(CMissionOrderProcess12(o, nullptr).Check(-1));
  EXPECT_FALSE(CMissionOrderProcess12::IsCandidateHeika(o, 0));
  // Kind 3 calls for three pieces of equipment. Holding the one at bit 2 lowers the count to 2, so
  // what he already owns is taken off.
  EXPECT_EQ(CMissionOrderProcess12::CountMissingHeikaSoubi(o, 3), 3);
  o->SetEquipment(1u << 2);
  EXPECT_EQ(CMissionOrderProcess12::CountMissingHeikaSoubi(o, 3), 2);
}

TEST_F(ForceTaskTest, ProductionTestReadsPlaceGoldAndTechnology) {
  CToshi* home = ruler_->GetToshi();
  CSoubi* bow = D().GetSoubi(0);  // specialty 1, no skill, any city
  CToshiList own;
  force_->GetToshiList(own);
  // 7 is no specialty the bow can use. Gold and technology are made ample at the same time, so the
  // refusal can come only from the missing specialty.
  for (int i = 0; i < own.GetCount(); ++i) own.GetAt(i)->SetTokusan(7);
  home->SetGold(100000);
  home->SetTechnology(1000);
  EXPECT_FALSE(CanToshiProduceSoubi(home, bow)) << "no specialty in the force";
  // Uses the last city of the list, which need not be the home city, to show that the specialty is
  // looked up across the force while gold and technology are read from the producing city.
  own.GetAt(own.GetCount() - 1)->SetTokusan(1);
  EXPECT_TRUE(CanToshiProduceSoubi(home, bow)) << "any city of the force supplies it";
  EXPECT_TRUE(HasProducingToshi(force_, bow));
  // One coin below the price must refuse. The gold is put back before the technology is lowered by
  // the same single step, so just one condition fails at a time.
  home->SetGold(bow->GetPrice() - 1);
  EXPECT_FALSE(CanToshiProduceSoubi(home, bow));
  home->SetGold(100000);
  home->SetTechnology(bow->GetRequiredTech() - 1);
  EXPECT_FALSE(CanToshiProduceSoubi(home, bow));
  home->SetTechnology(1000);
  CSoubi* boat = D().GetSoubi(12);  // harbours only
  home->SetFeature(0);
  EXPECT_FALSE(CanToshiProduceSoubi(home, boat));
  home->SetFeature(4);
  EXPECT_TRUE(CanToshiProduceSoubi(home, boat));
}

// ---- judges and reports ----

TEST_F(ForceTaskTest, FoodJudgeAndReports) {
  // Reason 0 is the deadline and 1 is having left the force, here and in the tests below. From 2
  // upwards the meaning belongs to the task: for food, 2 is a target reached without his work and
  // 3 a lost base city.
  CBushou* g = Vassal(STATUS_TAISHU);
  ASSERT_NE(g, nullptr);
  CToshi* base = g->GetToshi();
  auto give = [&] {
    Give(g, 7);
    g->SetMissionAmount1(50000);
  };
  give();
  base->SetFood(10000);
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(0, -1));
  base->SetFood(60000);
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(2, 2)) << "no food work";
  EXPECT_EQ(Ids(), (std::vector<int>{44026, 44027, 44028, 44029}));
  give();
  // This mark records that he did food work. With the same 60,000 against a target of 50,000 it
  // turns failure 2 into success, so reaching the amount is not enough for a vassal.
  g->SetPlayerFlag1000();
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{44014, 44018, 44019}));
  give();
  base->SetFood(10000);
  PassDeadline(g);
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{44020, 44024, 44025}));
  Rec()->SetYear(200);
  give();
  CKunshu* other = nullptr;
  for (int i = 0; i < kKunshuCount && !other; ++i)
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i) != force_) other = D().GetKunshu(i);
  base->SetKunshu(other);
  // The stock is far above the target and the deadline has not passed, yet the mission fails: the
  // loss of the base city is judged before the amount.
  base->SetFood(900000);
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(2, 3)) << "base city lost, before the deadline";
  EXPECT_EQ(Ids(), (std::vector<int>{44032, 44036, 44037}));
  give();
  // The base city has not been given back, so reason 3 would fit as well. Getting 1 shows that
  // leaving the force is judged first.
  g->SetPlayerFlag800();
  EXPECT_EQ(Judge<CMissionResultProcess07>(g), std::make_pair(2, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{44031}));
}

TEST_F(ForceTaskTest, TroopJudgeAndReports) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  ASSERT_NE(s, nullptr);
  const std::int64_t troops = GetKunshuTroops(force_);
  auto give = [&](std::int64_t target) {
    Give(s, 8);
    s->SetMissionAmount2(static_cast<int>(target));
  };
  // One man above the present strength keeps the mission running, and the next case, with the
  // target equal to it, counts as reached.
  give(troops + 1);
  EXPECT_EQ(Judge<CMissionResultProcess08>(s), std::make_pair(0, -1));
  give(troops);
  EXPECT_EQ(Judge<CMissionResultProcess08>(s), std::make_pair(2, 2)) << "no recruiting";
  EXPECT_EQ(Ids(), (std::vector<int>{44064, 44065, 44066, 44067}));
  give(troops);
  s->SetPlayerFlag2000();
  EXPECT_EQ(Judge<CMissionResultProcess08>(s), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{44052, 44056, 44057}));
  give(troops + 1);
  PassDeadline(s);
  EXPECT_EQ(Judge<CMissionResultProcess08>(s), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{44058, 44062, 44063}));
  Rec()->SetYear(200);
  // The ruler needs no mark; alone in his force he speaks by himself.
  Give(ruler_, 8);
  ruler_->SetMissionAmount2(static_cast<int>(troops));
  EXPECT_EQ(Judge<CMissionResultProcess08>(ruler_), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{44052, 44054, 44055}));
}

TEST_F(ForceTaskTest, CityJudgeAndReports) {
  CBushou* g = Vassal(STATUS_TAISHU);
  ASSERT_NE(g, nullptr);
  CToshiList near;
  g->GetToshi()->GetNeighbours(near);
  CToshi* t = near.GetAt(0);
  CKunshu* third = nullptr;
  for (int i = 0; i < kKunshuCount && !third; ++i)
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i) != force_) third = D().GetKunshu(i);
  auto give = [&] {
    // Starts each case with the city unowned, since the case before left it in the hands of his
    // own or a third force.
    t->SetKunshu(NoneKunshu());
    Give(g, 1);
    g->SetMissionToshi(t);
  };
  give();
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(0, -1));
  t->SetKunshu(third);
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(0, -1)) << "a third force holds it: wait";
  t->SetKunshu(force_);
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(2, 2)) << "taken by another officer";
  EXPECT_EQ(Ids(), (std::vector<int>{43050, 43051, 43052, 43053}));
  give();
  t->SetKunshu(force_);
  // This set holds the cities credited to him. Without the entry the same conquest is judged as
  // another officer's work, as in the case before.
  g->AddToMissionToshiSet0(t);
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{43038, 43042, 43043}));
  give();
  // A third force holding the city only kept the mission waiting above; now that the year has
  // passed, the result is the plain deadline failure.
  t->SetKunshu(third);
  PassDeadline(g);
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{43044, 43048, 43049}));
  Rec()->SetYear(200);
  give();
  g->SetStatusZaiya();
  EXPECT_EQ(Judge<CMissionResultProcess01>(g), std::make_pair(2, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{43054}));
}

TEST_F(ForceTaskTest, PeopleJudgeAndReports) {
  CBushou* o = Vassal(STATUS_IPPAN);
  ASSERT_NE(o, nullptr);
  CToshi* t = o->GetToshi();
  auto give = [&] {
    t->SetKunshu(force_);
    Give(o, 22);
    o->SetMissionToshi(t);
    o->SetToshiReputation(t, 50);
  };
  give();
  EXPECT_EQ(Judge<CMissionResultProcess22>(o), std::make_pair(0, -1));
  o->SetToshiReputation(t, 100);
  EXPECT_EQ(Judge<CMissionResultProcess22>(o), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{50027, 50031, 50032}));
  give();
  // Fame is read before the verdict because the report is what could lower it. Other failures do
  // cost fame, as the test on leaving the force shows.
  const int fame = o->GetFame();
  t->SetKunshu(NoneKunshu());
  EXPECT_EQ(Judge<CMissionResultProcess22>(o), std::make_pair(2, 2)) << "city lost";
  EXPECT_EQ(Ids(), (std::vector<int>{50041, 50042}));
  EXPECT_EQ(o->GetFame(), fame) << "no blame";
  give();
  PassDeadline(o);
  EXPECT_EQ(Judge<CMissionResultProcess22>(o), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{50033, 50037, 50038}));
}

TEST_F(ForceTaskTest, ConquestJudgeFromTheTakeoverMarks) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  ASSERT_NE(s, nullptr);
  CKunshu* target = nullptr;
  for (int i = 0; i < kKunshuCount && !target; ++i)
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i) != force_) target = D().GetKunshu(i);
  CBushou* theirRuler = target->GetRulerBushou();
  // Any ruler or officer other than the defeated one will do as a foreign taker, so officer 1
  // steps in when officer 0 is the defeated ruler himself.
  CBushou* thirdRuler = B(0) == theirRuler ? B(1) : B(0);
  auto give = [&] {
    Give(s, 3);
    s->SetMissionKunshu(target);
  };
  auto perish = [&](CBushou* taker) {
    // No force really falls here. The judge works from these marks: that a ruler fell, who he was
    // and who took his force. The taker decides the case: nobody gives reason 4, a stranger 3, and
    // his own ruler leads on to the question of his own part.
    s->SetHasMissionBushou();
    s->SetMissionBushou(theirRuler);
    s->SetMissionBushou2(taker);
  };
  give();
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(0, -1));
  perish(NoneBushou());
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(2, 4)) << "perished without heir";
  EXPECT_EQ(Ids(), (std::vector<int>{43126}));
  give();
  perish(thirdRuler);
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(2, 3)) << "absorbed by a third force";
  EXPECT_EQ(Ids(), (std::vector<int>{43120, 43124, 43125}));
  give();
  perish(ruler_);
  s->SetPlayerFlag400();
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(2, 2)) << "taken without him";
  EXPECT_EQ(Ids(), (std::vector<int>{43114, 43115, 43116, 43117}));
  give();
  perish(ruler_);
  s->SetPlayerFlag400();
  // The mark set just before says the target was taken; this one says he had a part in it. Only
  // both together make a success, as the case above with the first alone fails with reason 2.
  s->SetPlayerFlag200();
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(1, -1)) << "taken with him";
  EXPECT_EQ(Ids(), (std::vector<int>{43102, 43106, 43107}));
  give();
  PassDeadline(s);
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{43108, 43112, 43113}));
  Rec()->SetYear(200);
  give();
  s->SetPlayerFlag800();
  EXPECT_EQ(Judge<CMissionResultProcess03>(s), std::make_pair(2, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{43119}));
}

TEST_F(ForceTaskTest, EquipmentJudgeCountsHisOwnContribution) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  ASSERT_NE(s, nullptr);
  CSoubi* bow = D().GetSoubi(0);        // specialty 1, no skill
  CSoubi* crossbows = D().GetSoubi(6);  // specialty 1, skill 1
  CToshiList own;
  force_->GetToshiList(own);
  CToshi* home = own.GetAt(0);
  for (int i = 0; i < own.GetCount(); ++i) own.GetAt(i)->SetTokusan(7);
  auto give = [&](CSoubi* kind) {
    Give(s, 2);
    s->SetMissionSoubi(kind);
  };
  give(bow);
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(0, -1)) << "cannot make it yet";
  home->SetTokusan(1);
  ASSERT_TRUE(force_->CanProduceSoubi(bow));
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(2, 2)) << "not through him";
  EXPECT_EQ(Ids(), (std::vector<int>{43082, 43083, 43084, 43085}));
  give(bow);
  // The home city has had the specialty since the previous case, so the force can make bows
  // already. What changes is that the city now counts as his conquest, and the source is credited
  // to him.
  s->AddToMissionToshiSet0(home);
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(1, -1)) << "a city he won brought the source";
  EXPECT_EQ(Ids(), (std::vector<int>{43070, 43074, 43075}));

  // A skilled recruit of his serving the force.
  CBushouList members;
  force_->GetBushouList(members);
  for (int i = 0; i < members.GetCount(); ++i) {
    members.GetAt(i)->DropAllItems();
    members.GetAt(i)->RemoveSkill(1u << 1);
  }
  give(crossbows);
  ASSERT_FALSE(force_->CanProduceSoubi(crossbows));
  // Takes the last member as the recruit, or the first when the last is the mission holder, so
  // that the skill comes from somebody else.
  CBushou* recruit =
      members.GetAt(members.GetCount() - 1) == s ? members.GetAt(0) : members.GetAt(members.GetCount() - 1);
  recruit->AddSkill(1u << 1);
  ASSERT_TRUE(force_->CanProduceSoubi(crossbows));
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(2, 2));
  give(crossbows);
  // The recruit already gave the force the skill in the case before, and that failed with reason
  // 2. Only his entry among the officers this player won makes it the player's success.
  s->AddToPlayerBushouSet(recruit);
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(1, -1)) << "his recruit has the skill";
  give(crossbows);
  // Takes the ability away again, because a force that can still make the kind would be judged on
  // its merits and not on the deadline.
  recruit->RemoveSkill(1u << 1);
  PassDeadline(s);
  EXPECT_EQ(Judge<CMissionResultProcess02>(s), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{43076, 43080, 43081}));
}

TEST_F(ForceTaskTest, DevelopmentJudgeAndReports) {
  CBushou* g = Vassal(STATUS_TAISHU);
  ASSERT_NE(g, nullptr);
  CToshi* base = g->GetToshi();
  base->SetDevelopmentMax(1000);
  base->SetCommerceMax(1000);
  base->SetPublicOrder(95);
  auto give = [&] {
    base->SetKunshu(force_);
    // Puts the city back to 200 of 2,000 points, 10 percent, before each case. The goal is one
    // city at 50 percent, which 500 + 500 meets exactly.
    base->SetDevelopment(100);
    base->SetCommerce(100);
    Give(g, 10);
    g->SetMissionAmount4(1);
    g->SetMissionAmount6(50);
  };
  give();
  EXPECT_EQ(Judge<CMissionResultProcess10>(g), std::make_pair(0, -1));
  base->SetDevelopment(500);
  base->SetCommerce(500);
  EXPECT_EQ(Judge<CMissionResultProcess10>(g), std::make_pair(2, 2)) << "no development work";
  EXPECT_EQ(Ids(), (std::vector<int>{49119, 49120, 49121, 49122}));
  give();
  base->SetDevelopment(500);
  base->SetCommerce(500);
  g->SetPlayerFlag4000();
  EXPECT_EQ(Judge<CMissionResultProcess10>(g), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{49107, 49111, 49112}));
  give();
  base->SetKunshu(NoneKunshu());
  EXPECT_EQ(Judge<CMissionResultProcess10>(g), std::make_pair(2, 3)) << "base city lost";
  EXPECT_EQ(Ids(), (std::vector<int>{49125, 49129, 49130}));
  give();
  PassDeadline(g);
  EXPECT_EQ(Judge<CMissionResultProcess10>(g), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{49113, 49117, 49118}));
}

TEST_F(ForceTaskTest, TroopKindJudgesAndReports) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  CBushou* o = Vassal(STATUS_IPPAN);
  ASSERT_TRUE(s && o);
  CBushouList members;
  force_->GetBushouList(members);
  for (int i = 0; i < members.GetCount(); ++i) members.GetAt(i)->SetHeikaFlags(0x01);
  Give(s, 11);
  s->SetMissionHeika(2);
  // Asks for two officers who can lead kind 2. The flags 0x05 given to two members below fulfil it
  // without any mark on him.
  s->SetMissionAmount3(2);
  EXPECT_EQ(Judge<CMissionResultProcess11>(s), std::make_pair(0, -1));
  members.GetAt(0)->SetHeikaFlags(0x05);
  members.GetAt(1)->SetHeikaFlags(0x05);
  EXPECT_EQ(Judge<CMissionResultProcess11>(s), std::make_pair(2, 2)) << "reached without him";
  EXPECT_EQ(Ids(), (std::vector<int>{49157, 49158, 49159, 49160}));
  Give(s, 11);
  s->SetMissionHeika(2);
  s->SetMissionAmount3(2);
  s->SetPlayerFlag8000();
  EXPECT_EQ(Judge<CMissionResultProcess11>(s), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{49145, 49149, 49150}));
  Give(s, 11);
  s->SetMissionHeika(2);
  // Only two members can lead the kind, so 100 is out of reach and the deadline alone can end the
  // mission.
  s->SetMissionAmount3(100);
  PassDeadline(s);
  EXPECT_EQ(Judge<CMissionResultProcess11>(s), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{49151, 49155, 49156}));
  Rec()->SetYear(200);

  Give(o, 12);
  o->SetMissionHeika(4);
  o->SetHeikaFlags(0x01);
  EXPECT_EQ(Judge<CMissionResultProcess12>(o), std::make_pair(0, -1));
  // 0x11 is kinds 0 and 4. Learning is done by himself, so unlike the spreading mission it needs
  // no separate mark to succeed.
  o->SetHeikaFlags(0x11);
  EXPECT_EQ(Judge<CMissionResultProcess12>(o), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{49169, 49170, 49172}));
  Give(o, 12);
  o->SetMissionHeika(4);
  o->SetHeikaFlags(0x01);
  PassDeadline(o);
  EXPECT_EQ(Judge<CMissionResultProcess12>(o), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{49174, 49175, 49177}));
}

TEST_F(ForceTaskTest, LeavingTheForceEndsEveryTaskWithItsOwnReport) {
  CBushou* s = Vassal(STATUS_GUNSHI);
  ASSERT_NE(s, nullptr);
  struct Row {
    int code, left, free;
  };
  const Row rows[] = {{1, 43055, 43054},  {2, 43087, 43086},  {3, 43119, 43118},  {7, 44031, 44030}, {8, 44069, 44068},
                      {10, 49124, 49123}, {11, 49162, 49161}, {12, 49180, 49179}, {22, 50040, 50039}};
  for (const Row& r : rows) {
    for (bool free : {false, true}) {
      Give(s, r.code);
      // The turn before may have left him a free man, so his rank is put back. Otherwise the case
      // of leaving the force would report as the other one does.
      s->SetStatus(STATUS_GUNSHI);
      if (free)
        s->SetStatusZaiya();
      else
        s->SetPlayerFlag800();
      const int fame = s->GetFame();
      display_.ClearRecord();
      // The class is chosen from the officer's current mission code here, where the other tests
      // name it themselves. This also proves that each code in the table leads to a judge.
      std::unique_ptr<CMissionResultProcess> p{CreateMissionResultProcess(s, nullptr)};
      ASSERT_TRUE(p) << r.code;
      EXPECT_EQ(p->Judge(), 2) << r.code;
      p->OnFailure();
      EXPECT_EQ(Ids(), (std::vector<int>{free ? r.free : r.left})) << r.code;
      // The loss is 100 fame but never below 0, so 60 would become 0. Fame is read anew on each of
      // the 18 turns because every turn lowers it.
      EXPECT_EQ(s->GetFame(), std::max(fame - 100, 0)) << r.code;
    }
  }
}

TEST_F(ForceTaskTest, DeadlineSpeechesFollowWhoTheOfficerIs) {
  // The ruler hears his first vassal first; the whole force pays.
  Give(ruler_, 8);
  // The largest int is a target no force can reach, which leaves the deadline as the only way to
  // end the mission.
  ruler_->SetMissionAmount2(0x7FFFFFFF);
  PassDeadline(ruler_);
  CBushouList vassals;
  force_->GetBushouList(vassals);
  std::vector<int> loyalty;
  // The loyalties are stored by list position before the verdict, since the report changes them.
  // Afterwards each vassal must have lost 3, with 0 as the floor: 2 becomes 0, not -1.
  for (int i = 0; i < vassals.GetCount(); ++i) loyalty.push_back(vassals.GetAt(i)->GetLoyalty());
  EXPECT_EQ(Judge<CMissionResultProcess08>(ruler_), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{44058, 44060, 44061}));
  for (int i = 0; i < vassals.GetCount(); ++i) {
    if (vassals.GetAt(i)->IsStatusIn(kStatusMaskVassal)) {
      EXPECT_EQ(vassals.GetAt(i)->GetLoyalty(), std::max(loyalty[static_cast<std::size_t>(i)] - 3, 0));
    }
  }
}

TEST_F(ForceTaskTest, InterviewOfAFoodMissionFromOfferToRefusal) {
  // Only food missions are left for the dispatcher to offer, so the transcript cannot begin with
  // some other task.
  OnlyCodes({7});
  Player(ruler_->GetId());
  CToshiList own;
  force_->GetToshiList(own);
  for (int i = 0; i < own.GetCount(); ++i) own.GetAt(i)->SetFood(0);
  if (!CMissionOrderProcess07(ruler_, nullptr).Check(-1)) GTEST_SKIP() << "the sample force's incomes leave no gap";
  CBushou* c = CMissionProcess::GetCounterpart(ruler_);
  ASSERT_TRUE(IsValidBushou(c));
  const int loyalty = c->GetLoyalty();
  display_.answers = {0, 1};  // No, then Yes to the refusal
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  EXPECT_EQ(Ids(), (std::vector<int>{44001, 44002, 44004, 44005, 44006, 44009}));
  EXPECT_EQ(ruler_->GetMissionCode(), kMissionRefused);
  EXPECT_EQ(c->GetLoyalty(), loyalty - 5) << "a refusing ruler costs his counterpart's loyalty";
  // The refusal is stored as a mission code, so it has to be cleared before the dispatcher can
  // make the offer a second time.
  ruler_->ResetMission(0);
  display_.ClearRecord();
  display_.answers = {1};
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  // The offer is the same up to 44004; the answer decides whether 44005 and the talk of refusal
  // follow or 44011 closes the matter.
  EXPECT_EQ(Ids(), (std::vector<int>{44001, 44002, 44004, 44011}));
  ASSERT_EQ(ruler_->GetMissionCode(), 7);
  // The amount stored on him must be the target the formula gives, because that is what the judge
  // later compares the granaries with.
  EXPECT_EQ(ruler_->GetMissionAmount1(), CMissionOrderProcess07::GetTargetFood(ruler_));
}

}  // namespace
