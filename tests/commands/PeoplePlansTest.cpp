// The computer's plans on people: stratagems only against the city its city
// is set against and only with a fair chance, recruiting within a city,
// enticing across the force, searching where hidden talent is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "commands/actions/PersonnelActions.h"
#include "commands/actions/StratagemActions.h"
#include "commands/plans/CityPlans.h"
#include "commands/plans/PeoplePlans.h"
#include "engine/Random.h"
#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "turn/CommandTable.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

// Force F holds H and H2 (one territory); force E holds T next to H.
struct Border {
  Border() {
    CGameData& d = doc.Data();
    home = doc.MakeToshi(0, "H");
    home2 = doc.MakeToshi(1, "H2");
    enemyCity = doc.MakeToshi(2, "T");
    LinkToshi(d, 0, 1);
    LinkToshi(d, 0, 2);
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
    force = doc.MakeKunshu(0, ruler, home);
    home2->SetKunshu(force);
    enemyRuler = doc.MakeBushou(1, "E", STATUS_KUNSHU, nullptr, enemyCity);
    enemy = doc.MakeKunshu(1, enemyRuler, enemyCity);
    for (int i = 0; i < 3; ++i) {
      mine[i] = doc.MakeBushou(2 + i, "M", STATUS_IPPAN, force, home);
      theirs[i] = doc.MakeBushou(5 + i, "T", STATUS_IPPAN, enemy, enemyCity);
    }
    for (CBushou* b : {ruler, mine[0], mine[1], mine[2], enemyRuler, theirs[0], theirs[1], theirs[2]}) Ready(b, 70);
    d.GetGameRecord()->SetElapsedMonths(24);
    d.RecomputeToshiGroups();
  }
  static void Ready(CBushou* b, int v) {
    for (int k = 0; k < 4; ++k) {
      b->SetAbilityRaw(k, v);
      b->SetBaseAbilityRaw(k, v);
    }
    b->SetActionPoints(200);
    b->SetSoldiersRaw(1000);
  }
  template <class Plan>
  std::unique_ptr<Plan> Started() {
    auto plan = std::make_unique<Plan>(&root, ruler);
    return plan->Start() ? std::move(plan) : nullptr;
  }

  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi *home, *home2, *enemyCity;
  CBushou *ruler, *enemyRuler, *mine[3], *theirs[3];
  CKunshu *force, *enemy;
};

TEST(PeoplePlans, StratagemsNeedADelegationTarget) {
  Border b;
  EXPECT_EQ(b.Started<CSabotagePlan>(), nullptr);
  EXPECT_EQ(b.Started<CRumorPlan>(), nullptr);
  EXPECT_EQ(b.Started<CAmbushPlan>(), nullptr);
  EXPECT_EQ(b.Started<CWinOverPlan>(), nullptr);
}

TEST(PeoplePlans, SabotageTakesOnlyActorsWithAFairChance) {
  Border b;
  b.home->SetDelegationTarget(b.enemyCity);
  auto plan = b.Started<CSabotagePlan>();
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->GetTargetCity(), b.enemyCity);
  CBushouList out(50);
  plan->CollectActorsForTarget(out, plan->GetActors(), b.enemyCity);
  for (CGameObject* o : out) {
    const int c = SabotageChance(static_cast<CBushou*>(o), b.enemyCity);
    EXPECT_GE(c, 50);
    EXPECT_LE(c, 100);
  }
  for (CGameObject* o : plan->GetActors()) {
    if (SabotageChance(static_cast<CBushou*>(o), b.enemyCity) < 50) {
      EXPECT_FALSE(out.Contains(o));
    }
  }
  std::unique_ptr<CTask> action(plan->MakeAction());
  if (out.IsEmpty()) {
    EXPECT_EQ(action, nullptr);
  } else {
    ASSERT_NE(dynamic_cast<CHakaiAction*>(action.get()), nullptr);
    EXPECT_EQ(plan->GetActor(), out.GetAt(0));
  }
}

// An actor whose chance against T is 49 is never sent, however few there
// are; at 50 he is.
TEST(PeoplePlans, SabotageNeverSendsAnActorBelowAFairChance) {
  for (const int chance : {49, 50}) {
    Border b;
    b.home->SetDelegationTarget(b.enemyCity);
    auto plan = b.Started<CSabotagePlan>();
    ASSERT_NE(plan, nullptr);
    bool found = false;
    for (int order = 0; order <= 100 && !found; ++order) {
      b.enemyCity->SetPublicOrder(order);
      int best = 0;
      for (CGameObject* o : plan->GetActors()) best = std::max(best, SabotageChance(static_cast<CBushou*>(o), b.enemyCity));
      found = best == chance;
    }
    ASSERT_TRUE(found) << chance;
    std::unique_ptr<CTask> action(plan->MakeAction());
    EXPECT_EQ(action != nullptr, chance == 50) << chance;
  }
}

// The rumour plan weighs the city as the strategist reckons it: its ruler
// and officers who have worked this month defend it too.
TEST(PeoplePlans, TheRumourPlanCountsTheRulerAndTheBusyAmongTheDefenders) {
  Border b;
  b.home->SetDelegationTarget(b.enemyCity);
  b.enemyCity->SetPublicOrder(5);
  for (CBushou* m : b.mine) Border::Ready(m, 80);
  auto plan = b.Started<CRumorPlan>();
  ASSERT_NE(plan, nullptr);
  auto wits = [&](CBushou* d, int v) {
    d->SetAbilityRaw(ABILITY_INTELLIGENCE, v);
    d->SetBaseAbilityRaw(ABILITY_INTELLIGENCE, v);
  };
  for (CBushou* d : b.theirs) wits(d, 30);
  wits(b.enemyRuler, 30);
  const int open = plan->ChanceAgainst(b.mine[0], b.enemyCity);
  for (CBushou* wise : {b.enemyRuler, b.theirs[0]}) {
    SCOPED_TRACE(wise->GetId());
    wits(wise, 100);
    wise->SetActionLocked();
    EXPECT_LT(plan->ChanceAgainst(b.mine[0], b.enemyCity), open);
    wits(wise, 30);
  }
}

// Sets the target's loyalty and intelligence until the best actor's chance
// against him meets `wanted`; false when no setting does.
template <class Plan, class Wanted>
bool Tune(Plan& plan, CBushou* target, Wanted wanted) {
  for (int loyalty = 0; loyalty <= 90; ++loyalty)
    for (int wits = 10; wits <= 100; ++wits) {
      target->SetLoyalty(loyalty);
      target->SetAbilityRaw(ABILITY_INTELLIGENCE, wits);
      int best = 0;
      for (CGameObject* o : plan.GetActors()) best = std::max(best, plan.ChanceAgainst(static_cast<CBushou*>(o), target));
      if (wanted(best)) return true;
    }
  return false;
}

// The wavering officers of T are tried in T's order: the first for whom some
// actor reaches the lowest fair chance is the one worked on, though a later
// one is easier. `fair` is the lowest chance the plan's formula can give
// from 50 on.
template <class Plan>
void ExpectFirstTargetWithAFairChance(const char* plan, int fair) {
  Border b;
  b.home->SetDelegationTarget(b.enemyCity);
  b.mine[0]->SetAbilityRaw(ABILITY_INTELLIGENCE, 100);
  auto p = b.Started<Plan>();
  ASSERT_NE(p, nullptr) << plan;
  ASSERT_EQ(p->GetTargets().GetCount(), 3) << plan;
  auto* first = static_cast<CBushou*>(p->GetTargets().GetAt(0));
  auto* second = static_cast<CBushou*>(p->GetTargets().GetAt(1));
  auto* third = static_cast<CBushou*>(p->GetTargets().GetAt(2));
  ASSERT_TRUE(Tune(*p, first, [](int c) { return c >= 45 && c < 50; })) << plan;
  ASSERT_TRUE(Tune(*p, second, [fair](int c) { return c == fair; })) << plan;
  ASSERT_TRUE(Tune(*p, third, [](int c) { return c >= 70; })) << plan;
  std::unique_ptr<CTask> action(p->MakeAction());
  ASSERT_NE(action, nullptr) << plan;
  EXPECT_EQ(p->GetTarget(), second) << plan;
  EXPECT_EQ(p->ChanceAgainst(p->GetActor(), second), fair) << plan;
}

TEST(PeoplePlans, AmbushAndWinningOverTakeTheFirstTargetWithAFairChance) {
  ExpectFirstTargetWithAFairChance<CAmbushPlan>("ambush", 50);
  // Winning over moves in steps of three here: 48, 51.
  ExpectFirstTargetWithAFairChance<CWinOverPlan>("win over", 51);
}

TEST(PeoplePlans, AmbushTargetsTheWaveringOfficersInCityOrder) {
  Border b;
  b.home->SetDelegationTarget(b.enemyCity);
  b.theirs[0]->SetLoyalty(100);
  auto plan = b.Started<CAmbushPlan>();
  ASSERT_NE(plan, nullptr);
  // The loyal one and the ruler are no targets.
  EXPECT_FALSE(plan->GetTargets().Contains(b.theirs[0]));
  EXPECT_FALSE(plan->GetTargets().Contains(b.enemyRuler));
  EXPECT_TRUE(plan->GetTargets().Contains(b.theirs[1]));
}

TEST(PeoplePlans, RecruitingPairsWithinACity) {
  Border b;
  CBushou* wanderer = b.doc.MakeBushou(20, "W", STATUS_ZAIYA, nullptr, b.home2);
  Border::Ready(wanderer, 50);
  CBushou* there = b.doc.MakeBushou(21, "X", STATUS_IPPAN, b.force, b.home2);
  Border::Ready(there, 90);
  auto plan = b.Started<CRecruitPlan>();
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->GetTargets().Contains(wanderer));
  // Only the officer of H2 may call on him.
  EXPECT_EQ(plan->ChanceAgainst(b.mine[0], wanderer), -1);
  std::unique_ptr<CTask> action(plan->MakeAction());
  if (action) {
    EXPECT_NE(dynamic_cast<CRokuyouAction*>(action.get()), nullptr);
    EXPECT_EQ(plan->GetActor(), there);
  }
}

TEST(PeoplePlans, EnticingNeedsTheLeadMarkAndARival) {
  Border b;
  EXPECT_EQ(b.Started<CEnticePlan>(), nullptr);
  b.force->SetPlanWord(ForcePlanWord::SetLeadMark(0, 1));
  EXPECT_EQ(b.Started<CEnticePlan>(), nullptr);  // no rival force
  b.force->SetPlanWord(ForcePlanWord::SetTargetKunshu(ForcePlanWord::SetLeadMark(0, 1), b.enemy));
  auto plan = b.Started<CEnticePlan>();
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->GetTargets().Contains(b.theirs[0]));
  EXPECT_FALSE(plan->GetTargets().Contains(b.enemyRuler));
}

TEST(PeoplePlans, SearchGoesWhereTheHiddenAreWhenValuesAreHidden) {
  Border b;
  CBushou* hidden = b.doc.MakeBushou(30, "U", STATUS_UNDISCOVERED, nullptr, b.home2);
  (void)hidden;
  CBushou* there = b.doc.MakeBushou(31, "Y", STATUS_IPPAN, b.force, b.home2);
  Border::Ready(there, 80);
  b.doc.Data().GetGameRecord()->SetValuesHidden();
  for (int i = 0; i < 20; ++i) {
    auto plan = b.Started<CSearchPlan>();
    ASSERT_NE(plan, nullptr);
    for (CGameObject* o : plan->GetActors()) EXPECT_EQ(static_cast<CBushou*>(o)->GetToshi(), b.home2);
  }
  // With the values shown a ruler without politics searches his whole region.
  b.doc.Data().GetGameRecord()->ClearValuesHidden();
  b.ruler->SetAbilityRaw(ABILITY_POLITICS, 0);
  auto plan = b.Started<CSearchPlan>();
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->GetActors().Contains(b.mine[0]));
}

}  // namespace

namespace {
std::vector<PlanRequest> g_requests;
void RecordRequest(const PlanRequest& r) { g_requests.push_back(r); }
}  // namespace

TEST(CityAndPeoplePlans, ASampleWorldMonthAsksForNoMissingCityPlan) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  const CPlanTable plans{CityPlans(), PeoplePlans()};
  const CUseTwin<const CPlanMakers> planning(TurnServices().planMakers, plans);
  // The council gives the cities set to work against another their target
  // in play; the generated world has none, so they are given here.
  CGameData& d = doc.Data();
  int targeted = 0;
  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* t = d.GetToshi(c);
    if (!IsValidKunshu(t->GetKunshu()) || !GetDelegationTargetFlag(t->GetDelegation())) continue;
    for (int n = 0; n < t->CountNeighbours(); ++n)
      if (t->GetNeighbour(n)->GetKunshu() != t->GetKunshu()) {
        t->SetDelegationTarget(t->GetNeighbour(n));
        ++targeted;
        break;
      }
  }
  EXPECT_GT(targeted, 0);
  g_requests.clear();
  CPlanWatchTwin watch;
  watch.unbuilt = &RecordRequest;
  const CUseTwin<CPlanWatch> watching(TurnServices().planWatch, watch);
  SetRandomSeed(17);
  doc.Data().GetGameRecord()->SetElapsedMonths(30);
  PhaseRun run;
  const bool ended = run.RunToEnd();
  const int ours[] = {2, 3, 4, 5, 7, 9, 12, 13, 14, 15, 16, 17, 54, 55, 56, 58};
  EXPECT_TRUE(ended);
  for (const PlanRequest& r : g_requests)
    for (int index : ours) EXPECT_NE(r.index, index) << "officer " << r.officerId;
}
