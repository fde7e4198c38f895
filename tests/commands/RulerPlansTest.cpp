// The computer ruler's plans: which forces his envoys go to, with what, and
// when he keeps away from the court, a treaty or a demand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commands/actions/CourtActions.h"
#include "commands/actions/DiplomacyActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/plans/RulerAppointPlans.h"
#include "commands/plans/RulerPlans.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "turn/CommandTreeProcess.h"
#include "turn/Strategy.h"
#include "world/GameRecord.h"
#include "world/ToshiMap.h"

using namespace cmdtest;

namespace {

void SetPolitics(CBushou* b, int v) {
  b->SetAbilityRaw(ABILITY_POLITICS, v);
  b->SetBaseAbilityRaw(ABILITY_POLITICS, v);
}

// The world of the player commands, played by the computer: a month where
// every ruler's plan may start, force 1 mid-friendly, C rich enough to send
// envoys, and a third force at Y between C and X.
struct Ruler : World {
  // Puts a third force at Y, linked to both C and X, so that it neighbours the ruler's force and
  // force 1 alike. H and C share territory group 0, Y has its own, and F stays outside, which is
  // why its officers are not available as envoys. Friendship is 50 toward force 1, inside the
  // range of 25 to 75, and 90 toward the third force, outside it. N1's politics of 90 makes him
  // stand out as envoy among officers at 40.
  Ruler() {
    CGameData& d = doc.Data();
    d.GetGameRecord()->SetElapsedMonths(12);
    other = d.GetKunshu(1);
    yCity = doc.MakeToshi(4, "Y");
    d.SetToshiGroup(4, 4);
    third = doc.MakeKunshu(2, doc.MakeBushou(12, "W", STATUS_KUNSHU, nullptr, yCity), yCity);
    LinkToshi(d, 1, 4);
    LinkToshi(d, 3, 4);
    for (int id : {0, 1}) d.SetToshiGroup(id, 0);
    force->SetPlanWord(0x3F);  // no target force
    force->SetFriendship(other, 50);
    force->SetFriendship(third, 90);
    city->SetGold(6000);
    for (CBushou* b : {ruler, gov, gen[0], gen[1], gen[2], gunshi, homeGen}) SetPolitics(b, 40);
    SetPolitics(gen[1], 90);
  }
  // The plan word packs several settings. Target and lead mark are each written into the present
  // word, so setting one leaves the other as it was.
  void SetTarget(CKunshu* t) { force->SetPlanWord(ForcePlanWord::SetTargetKunshu(force->GetPlanWord(), t)); }
  void SetLead(int on) { force->SetPlanWord(ForcePlanWord::SetLeadMark(force->GetPlanWord(), on)); }
  CToshi* yCity;
  CKunshu *other, *third;
};

// Force 1 qualifies as an ally only with one to six months left, the edges shown by 7, 6 and 0.
// The last row has another ground: with force 1 as the target, its neighbour at Y is courted
// although a friendship of 90 lies outside the middle range. The first row shows that this second
// ground does not apply while the target is still an ally.
TEST(DiplomacyPlan, PartnersAreMidFriendlyAlliesNearTheirEndOrNeighboursOfTheTarget) {
  struct Case {
    const char* what;
    int friendship, period;
    bool target;
    std::vector<int> partners;  // force ids
  } cases[] = {
      {"no force at 25-75, ally about to leave", 80, 2, true, {}},
      {"ally with seven months left", 50, 7, false, {}},
      {"ally with six months left", 50, 6, false, {1}},
      {"ally whose treaty has run out this month", 50, 0, false, {}},
      {"no ally, no target", 50, 0, false, {}},
      {"no ally, target force 1: its neighbour next to us", 50, 0, true, {2}},
  };
  for (const Case& c : cases) {
    Ruler f;
    f.force->SetFriendship(f.other, c.friendship);
    f.force->SetAlliancePeriod(f.other, c.period);
    if (c.target) f.SetTarget(f.other);
    CDiplomacyPlan plan(&f.root, f.ruler);
    CKunshuList partners(50);
    plan.CollectPartners(partners);
    ASSERT_EQ(partners.GetCount(), static_cast<int>(c.partners.size())) << c.what;
    for (int i = 0; i < partners.GetCount(); ++i) EXPECT_EQ(partners.GetAt(i)->GetId(), c.partners[i]) << c.what;
    // Having no partner is enough to keep the plan from starting; in this world envoys and gold
    // are at hand in every row.
    EXPECT_EQ(plan.Start(), !c.partners.empty()) << c.what;
  }
}

// Toward a computer ruler the months offered are 6 less what is left of the treaty, but at least
// 3: 0 left gives 6, 2 gives 4, while 6 and 10 would give 0 and -4 and are raised to 3. The gold
// stays at 1000.
TEST(DiplomacyPlan, TermsOfferAtLeastThreeMonthsAndMoreToPlayers) {
  Ruler f;
  CDiplomacyPlan plan(&f.root, f.ruler);
  for (auto [period, months] : {std::pair{6, 3}, {0, 6}, {2, 4}, {10, 3}}) {
    f.force->SetAlliancePeriod(f.other, period);
    const MissionTerms t = plan.GetMissionTerms(f.other);
    EXPECT_EQ(t.gold, 1000);
    EXPECT_EQ(t.period, months) << period;
  }
  f.MakePlayer(f.other->GetRulerBushou());
  f.force->SetAlliancePeriod(f.other, 6);
  SetRandomSeed(5);
  // For a player both terms vary from call to call, so only their ranges are checked: gold from
  // 1000 to 1999 and three to eight months.
  for (int i = 0; i < 20; ++i) {
    const MissionTerms t = plan.GetMissionTerms(f.other);
    EXPECT_GE(t.gold, 1000);
    EXPECT_LT(t.gold, 2000);
    EXPECT_GE(t.period, 3);
    EXPECT_LT(t.period, 9);
  }
}

// The gold limit includes 6000 itself. F would pass on gold, and its officer on politics, so the
// count of 0 at 5999 shows that the territory group alone rules them out. At 6000 a single envoy
// is found, though several officers stand in C.
TEST(DiplomacyPlan, EnvoysComeFromRegionCitiesWithSixThousandGold) {
  for (auto [gold, envoys] : {std::pair{5999, 0}, {6000, 1}}) {
    Ruler f;
    f.force->SetAlliancePeriod(f.other, 6);
    f.city->SetGold(gold);
    f.far->SetGold(50000);  // another territory group sends nobody
    SetPolitics(f.farGen, 90);
    CDiplomacyPlan plan(&f.root, f.ruler);
    EXPECT_EQ(plan.Start(), envoys > 0) << gold;
    EXPECT_EQ(plan.GetEnvoys().GetCount(), envoys) << gold;
  }
}

// Friendship of 25 is the lowest that still makes force 1 a partner, so the plan starts, but with
// an envoy of politics 60 an alliance is unlikely. Without the lead mark the ruler then sends 1000
// gold as a gift; with it he sends nobody.
TEST(DiplomacyPlan, WithoutALikelyAllianceOnlyAnUnmarkedForceSendsAGift) {
  for (int lead : {0, 1}) {
    Ruler f;
    f.force->SetAlliancePeriod(f.other, 6);
    f.force->SetFriendship(f.other, 25);
    SetPolitics(f.gen[1], 60);
    f.SetLead(lead);
    CDiplomacyPlan plan(&f.root, f.ruler);
    ASSERT_TRUE(plan.Start());
    // Guards the premise of the test: 1000 gold and three months are the terms offered when six
    // months are left, and under them the chance has to lie below one half.
    ASSERT_LT(AllianceChance(f.gen[1], f.other, 1000, 3, f.force, f.other->GetRulerBushou()), 50);
    std::unique_ptr<CTask> action(plan.MakeAction());
    if (lead) {
      EXPECT_EQ(action, nullptr);
      continue;
    }
    auto* gift = dynamic_cast<CShishaAction*>(action.get());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->GetEnvoy(), f.gen[1]);
    EXPECT_EQ(gift->GetTargetKunshu(), f.other);
    EXPECT_EQ(gift->GetGold(), 1000);
  }
}

TEST(CourtPlan, GiftGrowsWithTheEnvoysCityGold) {
  // The gift is 1000 for every full 10,000 of the city's gold, held between 1000 and 10,000. So
  // 19,999 counts as one step, 99,999 as nine, an empty city still sends 1000, and 2,000,000 sends
  // no more than 100,000 does.
  for (auto [gold, gift] : {std::pair{0, 1000}, {19999, 1000}, {20000, 2000}, {99999, 9000}, {100000, 10000},
                            {2000000, 10000}}) {
    EXPECT_EQ(CourtGiftFor(gold), gift) << gold;
  }
}

// Two purses are checked separately: the ruler's home needs 5000 and the envoy's city 11,000. The
// first row shows that 50,000 in the envoy's city does not make up for a poor home.
TEST(CourtPlan, RicherCitiesSendTheCourtAnEnvoy) {
  struct Case {
    const char* what;
    int homeGold, cityGold;
    bool starts;
  } cases[] = {
      {"home poor", 4999, 50000, false},
      {"envoy city below 11,000", 5000, 10999, false},
      {"both rich enough", 5000, 11000, true},
  };
  for (const Case& c : cases) {
    Ruler f;
    f.home->SetGold(c.homeGold);
    f.city->SetGold(c.cityGold);
    CCourtPlan plan(&f.root, f.ruler);
    ASSERT_EQ(plan.Start(), c.starts) << c.what;
    if (!c.starts) continue;
    std::unique_ptr<CTask> action(plan.MakeAction());
    EXPECT_NE(dynamic_cast<CChouteiAction*>(action.get()), nullptr);
  }
}

// All three conditions must hold: 13 to 60 months left, friendship of 5 or less, and no lead mark.
// The first two rows stand on the limits of the period, and each of the others breaks a single
// condition.
TEST(BreakAlliancePlan, OnlyAnOldTreatyWithAForceNoLongerLikedIsBroken) {
  struct Case {
    int period, friendship, lead;
    bool starts;
  } cases[] = {{13, 5, 0, true},  {60, 0, 0, true},   {12, 5, 0, false},
               {61, 5, 0, false}, {30, 6, 0, false}, {30, 5, 1, false}};
  for (const Case& c : cases) {
    Ruler f;
    f.force->SetAlliancePeriod(f.other, c.period);
    f.force->SetFriendship(f.other, c.friendship);
    f.SetLead(c.lead);
    CBreakAlliancePlan plan(&f.root, f.ruler);
    ASSERT_EQ(plan.Start(), c.starts) << c.period << "/" << c.friendship << "/" << c.lead;
    if (!c.starts) continue;
    // The weakest officer of the region carries the notice.
    for (CBushou* b : {f.ruler, f.gov, f.gen[0], f.gen[1], f.gunshi, f.homeGen}) b->SetAbilityRaw(ABILITY_WAR, 60);
    // War ability of 1 against 60 for the others makes N2 plainly the weakest, so the choice
    // depends on no tie.
    f.gen[2]->SetAbilityRaw(ABILITY_WAR, 1);
    std::unique_ptr<CTask> action(plan.MakeAction());
    auto* breakAction = dynamic_cast<CKiyakuAction*>(action.get());
    ASSERT_NE(breakAction, nullptr);
    EXPECT_EQ(breakAction->GetTargetKunshu(), f.other);
    EXPECT_EQ(breakAction->GetEnvoy(), f.gen[2]);
  }
}

// The weight is one part of the city's policy word; the rest of the word is kept.
void SetWeight(CToshi* t, int w) { t->SetPolicyWord(CityPlanWord::SetShare(t->GetPolicyWord(), w)); }

// A city's balance is its serving officers less its weight, and the plan needs a giver above zero
// and a receiver below it. In the second row C has 4 - 2 = 2 and F has 1 - 3 = -2. A city where
// nobody serves, or where nobody can act any more, is counted on neither side, so the plan then
// lacks one of the two.
TEST(RulerMovePlan, OfficersGoFromCitiesAboveTheirWeightToCitiesBelowIt) {
  // H holds three serving officers, C four, F one.
  struct Case {
    const char* what;
    int h, c, f;
    bool emptyF;
    bool lockC;
    bool starts;
  } cases[] = {
      {"every city at its weight", 3, 4, 1, false, false, false},
      {"C two above, F two below", 3, 2, 3, false, false, true},
      {"nobody serves in F: neither side", 3, 2, 3, true, false, false},
      {"nobody in C can act any more: neither side", 3, 2, 3, false, true, false},
  };
  for (const Case& c : cases) {
    Ruler f;
    SetWeight(f.home, c.h);
    SetWeight(f.city, c.c);
    SetWeight(f.far, c.f);
    if (c.emptyF) f.far->RemoveBushou(f.farGen);
    if (c.lockC)
      for (CBushou* b : {f.gov, f.gen[0], f.gen[1], f.gen[2]}) b->SetActionLocked();
    CRulerMovePlan plan(&f.root, f.ruler);
    EXPECT_EQ(plan.Start(), c.starts) << c.what;
  }
  Ruler f;
  SetWeight(f.home, 3);
  SetWeight(f.city, 2);
  SetWeight(f.far, 3);
  f.city->SetGold(50000);
  CRulerMovePlan plan(&f.root, f.ruler);
  ASSERT_TRUE(plan.Start());
  EXPECT_EQ(plan.GetBalance(f.city), 2);
  EXPECT_EQ(plan.GetBalance(f.far), -2);
  std::unique_ptr<CTask> action(plan.MakeAction());
  auto* move = dynamic_cast<CIdouAction*>(action.get());
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->GetDestination(), f.far);
  CBushouList movers(50);
  move->GetParticipants(movers);
  // The transfer is the smaller of surplus and shortage, here two for both. The governor is passed
  // over and the men come from C's generals.
  EXPECT_EQ(movers.GetCount(), 2);
  EXPECT_FALSE(movers.Contains(f.gov));
  // The movers take gold along, which is why C was made rich before the plan started.
  EXPECT_GT(move->GetCargo().gold, 0);
  // Nobody has left yet: the same transfer is not made twice.
  std::unique_ptr<CTask> again(plan.MakeAction());
  EXPECT_EQ(again, nullptr);
}

}  // namespace

namespace {

// Every envoy is taken as fit, so only the ruler's own hesitation is left.
struct AnyEnvoyDemand : CSurrenderDemandPlan {
  using CSurrenderDemandPlan::CSurrenderDemandPlan;
  // Every officer handed in is passed on whatever the target, which takes the fitness test out of
  // the plan. A missing demand in the test below can then be put down to the ruler's own decision.
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject*) override {
    out.Assign(actors);
    return out.GetCount();
  }
};

// At friendship 90 the demand is made under all 100 seeds; at 0 it is made rarely, but not never,
// hence a range of 2 to 25. The plan starts once and is asked again under each seed, so only the
// random draws differ between tries.
TEST(SurrenderDemandPlan, TheWarmerTheRulerTowardTheWeakerNeighbourTheSurerTheDemand) {
  struct Case {
    int friendship, minMade, maxMade;  // demands made out of 100
  } cases[] = {{90, 100, 100}, {0, 2, 25}};
  for (const Case& c : cases) {
    Ruler f;
    f.SetLead(1);
    f.gen[0]->SetSoldiersRaw(1000);  // the force at Y has none
    f.force->SetFriendship(f.third, c.friendship);
    AnyEnvoyDemand plan(&f.root, f.ruler);
    ASSERT_TRUE(plan.Start()) << c.friendship;
    int made = 0;
    for (int seed = 0; seed < 100; ++seed) {
      SetRandomSeed(seed);
      std::unique_ptr<CTask> action(plan.MakeAction());
      auto* demand = dynamic_cast<CKankokuAction*>(action.get());
      if (!demand) continue;
      ++made;
      EXPECT_EQ(demand->GetTargetKunshu(), f.third);
    }
    EXPECT_GE(made, c.minMade) << c.friendship;
    EXPECT_LE(made, c.maxMade) << c.friendship;
  }
}

// Z always holds 5000 soldiers. With 100 at Y the target is Y, with 9000 it is Z. V, with none at
// all, would be weakest in both rows, but it has no road to the ally's X and so is not considered.
TEST(JointAttackPlan, TheTargetIsTheWeakestForeignCityNextToUsAndTheAlly) {
  // Y and Z lie between C and the ally's X; V borders C alone and is empty.
  for (auto [ySoldiers, expectZ] : {std::pair{100, false}, {9000, true}}) {
    Ruler f;
    f.SetLead(1);
    f.force->SetAlliancePeriod(f.other, 12);
    CGameData& d = f.doc.Data();
    LinkToshi(d, 0, 1);  // H and C stay one territory as the map changes hands
    CToshi* z = f.doc.MakeToshi(5, "Z");
    z->SetKunshu(f.third);
    LinkToshi(d, 1, 5);
    LinkToshi(d, 3, 5);
    f.doc.MakeBushou(13, "V", STATUS_IPPAN, f.third, z)->SetSoldiersRaw(5000);
    CToshi* v = f.doc.MakeToshi(6, "V");
    v->SetKunshu(f.third);
    LinkToshi(d, 1, 6);
    f.third->GetRulerBushou()->SetSoldiersRaw(ySoldiers);
    CJointAttackPlan plan(&f.root, f.ruler);
    ASSERT_TRUE(plan.Start()) << ySoldiers;
    EXPECT_EQ(plan.GetTargetToshi(), expectZ ? z : f.yCity) << ySoldiers;
  }
}

// Here the plan runs to its end, where the earlier test looked at single actions. With F at weight
// 4 it lacks three: C gives its two, H its one, and all cities stand at their weight. At weight 6
// it lacks five, but only three can be spared, so F stops at 4. No giver is drawn below its own
// weight.
TEST(RulerMovePlan, TransfersRepeatWithinAStepUntilOneSideIsUsedUp) {
  // H holds three serving officers at weight 2 (one over), C four at weight
  // 2 (two over); F one. The larger surplus gives first.
  struct Case {
    const char* what;
    int fWeight;
    bool lockTwoInC;
    int h, c, fAfter;
  } cases[] = {
      {"F two short: C alone gives", 3, false, 3, 2, 3},
      {"F three short: C, then H", 4, false, 2, 2, 4},
      {"F five short: both give all they can spare", 6, false, 2, 2, 4},
      // C still counts two over, but only one of its generals is free to go:
      // C is done after sending him, and H makes up the rest.
      {"F three short, one free general in C: C, then H", 4, true, 2, 3, 3},
  };
  for (const Case& c : cases) {
    Ruler f;
    f.doc.Data().SetToshiGroup(2, 0);  // officers move within one territory
    SetWeight(f.home, 2);
    SetWeight(f.city, 2);
    SetWeight(f.far, c.fWeight);
    if (c.lockTwoInC)
      for (CBushou* b : {f.gen[1], f.gen[2]}) b->SetActionLocked();
    ASSERT_TRUE(f.Run(new CRulerMovePlan(&f.root, f.ruler), 200)) << c.what;
    CBushouList serving(50);
    EXPECT_EQ(f.home->GetServingBushou(serving), c.h) << c.what;
    EXPECT_EQ(f.city->GetServingBushou(serving), c.c) << c.what;
    EXPECT_EQ(f.far->GetServingBushou(serving), c.fAfter) << c.what;
  }
}

// The record is global because the hook takes a plain function pointer, which cannot carry a
// test's own data.
std::vector<PlanRequest> g_requests;
void RecordRequest(const PlanRequest& r) { g_requests.push_back(r); }

TEST(RulerPlans, ASampleWorldMonthAsksForNoMissingRulerPlan) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  // Both sets of ruler plans are joined, and the table is declared before the twin that refers to
  // it, so it is destroyed after it.
  const CPlanTable plans{RulerPlans(), RulerAppointPlans()};
  const CUseTwin<const CPlanMakers> planning(TurnServices().planMakers, plans);
  // Emptied before the hook is installed, since the global would otherwise keep requests from an
  // earlier run in the same process.
  g_requests.clear();
  CPlanWatchTwin watch;
  watch.unbuilt = &RecordRequest;
  const CUseTwin<CPlanWatch> watching(TurnServices().planWatch, watch);
  SetRandomSeed(23);
  doc.Data().GetGameRecord()->SetElapsedMonths(60);
  PhaseRun run;
  const bool ended = run.RunToEnd();
  // Plan numbers that the two joined tables have to serve. A request that found no plan is
  // reported to the hook; those for other numbers or for strategies other than the ruler's are
  // accepted.
  const int ours[] = {20, 21, 22, 23, 25, 29, 30, 31, 32, 33, 34, 35, 36, 57};
  EXPECT_TRUE(ended);
  for (const PlanRequest& r : g_requests)
    for (int index : ours) EXPECT_FALSE(r.strategyKind == STRATEGY_KUNSHU && r.index == index) << "officer " << r.officerId;
}

}  // namespace
