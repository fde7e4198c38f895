// The computer ruler's plans: which forces his envoys go to, with what, and
// when he keeps away from the court, a treaty or a demand.
#include <gtest/gtest.h>

#include <memory>

#include "commands/actions/CourtActions.h"
#include "commands/actions/DiplomacyActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/plans/RulerPlans.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/WorldFixture.h"
#include "turn/CommandTreeProcess.h"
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
  void SetTarget(CKunshu* t) { force->SetPlanWord(ForcePlanWord::SetTargetKunshu(force->GetPlanWord(), t)); }
  void SetLead(int on) { force->SetPlanWord(ForcePlanWord::SetLeadMark(force->GetPlanWord(), on)); }
  CToshi* yCity;
  CKunshu *other, *third;
};

TEST(RulerDiplomacyPlan, PartnersAreMidFriendlyAlliesNearTheirEndOrNeighboursOfTheTarget) {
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
    CRulerDiplomacyPlan plan(&f.root, f.ruler);
    CKunshuList partners(50);
    plan.CollectPartners(partners);
    ASSERT_EQ(partners.GetCount(), static_cast<int>(c.partners.size())) << c.what;
    for (int i = 0; i < partners.GetCount(); ++i) EXPECT_EQ(partners.GetAt(i)->GetId(), c.partners[i]) << c.what;
    EXPECT_EQ(plan.Start(), !c.partners.empty()) << c.what;
  }
}

TEST(RulerDiplomacyPlan, TermsOfferAtLeastThreeMonthsAndMoreToPlayers) {
  Ruler f;
  CRulerDiplomacyPlan plan(&f.root, f.ruler);
  for (auto [period, months] : {std::pair{6, 3}, {0, 6}, {2, 4}, {10, 3}}) {
    f.force->SetAlliancePeriod(f.other, period);
    const MissionTerms t = plan.GetMissionTerms(f.other);
    EXPECT_EQ(t.gold, 1000);
    EXPECT_EQ(t.period, months) << period;
  }
  f.MakePlayer(f.other->GetRulerBushou());
  f.force->SetAlliancePeriod(f.other, 6);
  SetRandomSeed(5);
  for (int i = 0; i < 20; ++i) {
    const MissionTerms t = plan.GetMissionTerms(f.other);
    EXPECT_GE(t.gold, 1000);
    EXPECT_LT(t.gold, 2000);
    EXPECT_GE(t.period, 3);
    EXPECT_LT(t.period, 9);
  }
}

TEST(RulerDiplomacyPlan, EnvoysComeFromRegionCitiesWithSixThousandGold) {
  for (auto [gold, envoys] : {std::pair{5999, 0}, {6000, 1}}) {
    Ruler f;
    f.force->SetAlliancePeriod(f.other, 6);
    f.city->SetGold(gold);
    f.far->SetGold(50000);  // another territory group sends nobody
    SetPolitics(f.farGen, 90);
    CRulerDiplomacyPlan plan(&f.root, f.ruler);
    EXPECT_EQ(plan.Start(), envoys > 0) << gold;
    EXPECT_EQ(plan.GetEnvoys().GetCount(), envoys) << gold;
  }
}

TEST(RulerDiplomacyPlan, WithoutALikelyAllianceOnlyAnUnmarkedForceSendsAGift) {
  for (int lead : {0, 1}) {
    Ruler f;
    f.force->SetAlliancePeriod(f.other, 6);
    f.force->SetFriendship(f.other, 25);
    SetPolitics(f.gen[1], 60);
    f.SetLead(lead);
    CRulerDiplomacyPlan plan(&f.root, f.ruler);
    ASSERT_TRUE(plan.Start());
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

TEST(RulerCourtPlan, GiftGrowsWithTheEnvoysCityGold) {
  for (auto [gold, gift] : {std::pair{0, 1000}, {19999, 1000}, {20000, 2000}, {99999, 9000}, {100000, 10000},
                            {2000000, 10000}}) {
    EXPECT_EQ(CourtGiftFor(gold), gift) << gold;
  }
}

TEST(RulerCourtPlan, RicherCitiesSendTheCourtAnEnvoy) {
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
    CRulerCourtPlan plan(&f.root, f.ruler);
    ASSERT_EQ(plan.Start(), c.starts) << c.what;
    if (!c.starts) continue;
    std::unique_ptr<CTask> action(plan.MakeAction());
    EXPECT_NE(dynamic_cast<CChouteiAction*>(action.get()), nullptr);
  }
}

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
    f.gen[2]->SetAbilityRaw(ABILITY_WAR, 1);
    std::unique_ptr<CTask> action(plan.MakeAction());
    auto* breakAction = dynamic_cast<CKiyakuAction*>(action.get());
    ASSERT_NE(breakAction, nullptr);
    EXPECT_EQ(breakAction->GetTargetKunshu(), f.other);
    EXPECT_EQ(breakAction->GetEnvoy(), f.gen[2]);
  }
}

void SetWeight(CToshi* t, int w) { t->SetPolicyWord(CityPlanWord::SetShare(t->GetPolicyWord(), w)); }

TEST(RulerMovePlan, OfficersGoFromCitiesAboveTheirWeightToCitiesBelowIt) {
  // H holds three serving officers, C four, F one.
  struct Case {
    const char* what;
    int h, c, f;
    bool emptyF;
    bool starts;
  } cases[] = {
      {"every city at its weight", 3, 4, 1, false, false},
      {"C two above, F two below", 3, 2, 3, false, true},
      {"nobody serves in F: neither side", 3, 2, 3, true, false},
  };
  for (const Case& c : cases) {
    Ruler f;
    SetWeight(f.home, c.h);
    SetWeight(f.city, c.c);
    SetWeight(f.far, c.f);
    if (c.emptyF) f.far->RemoveBushou(f.farGen);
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
  EXPECT_EQ(movers.GetCount(), 2);
  EXPECT_FALSE(movers.Contains(f.gov));
  EXPECT_GT(move->GetCargo().gold, 0);
  // Nobody has left yet: the same transfer is not made twice.
  std::unique_ptr<CTask> again(plan.MakeAction());
  EXPECT_EQ(again, nullptr);
}

}  // namespace
