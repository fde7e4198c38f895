// The computer's officers on their own: free officers taking service,
// rising or wandering; generals and governors moving to the front,
// proposing city work or turning on their force; and everybody's training,
// leaving, rebelling and courting of a player's officer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "commands/actions/InteractionActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/RebellionActions.h"
#include "commands/actions/ServiceActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/plans/OfficerPlans.h"
#include "commands/plans/PersonalPlans.h"
#include "engine/Random.h"
#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

using namespace turntest;

namespace {

// Force F holds A, B and the interior city I; force E holds C. U and V are
// unowned, D has no road at all.
//
//   I - A - B - C
//       |   |
//       U   V        D
struct Land {
  // Cities are linked by their ids, which skip 3. Each force needs its ruler first and the
  // governors need the force, so the order is fixed. Distances and groups are computed last, once
  // every link and owner is in place; a test that adds a force later must recompute the groups.
  Land() {
    CGameData& d = doc.Data();
    a = doc.MakeToshi(0, "A");
    b = doc.MakeToshi(1, "B");
    c = doc.MakeToshi(2, "C");
    u = doc.MakeToshi(4, "U");
    dd = doc.MakeToshi(5, "D");
    in = doc.MakeToshi(6, "I");
    v = doc.MakeToshi(7, "V");
    LinkToshi(d, 0, 1);
    LinkToshi(d, 1, 2);
    LinkToshi(d, 0, 4);
    LinkToshi(d, 0, 6);
    LinkToshi(d, 1, 7);
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, a);
    force = doc.MakeKunshu(0, ruler, a);
    b->SetKunshu(force);
    in->SetKunshu(force);
    enemyRuler = doc.MakeBushou(2, "E", STATUS_KUNSHU, nullptr, c);
    enemy = doc.MakeKunshu(1, enemyRuler, c);
    gov = doc.MakeBushou(1, "G", STATUS_TAISHU, force, b);
    b->SetTaishu(gov);
    inGov = doc.MakeBushou(6, "J", STATUS_TAISHU, force, in);
    in->SetTaishu(inGov);
    force->SetPlanWord(0x3F);  // no target force
    d.GetGameRecord()->SetElapsedMonths(24);
    d.ComputeToshiDistances();
    d.RecomputeToshiGroups();
    for (CBushou* o : {ruler, enemyRuler, gov, inGov}) Ready(o, 60);
  }
  // Gives all four abilities the same current and base value, so that a test raises just the one
  // it is about, and enough points to act.
  static void Ready(CBushou* o, int v) {
    for (int k = 0; k < 4; ++k) {
      o->SetAbilityRaw(k, v);
      o->SetBaseAbilityRaw(k, v);
    }
    o->SetActionPoints(200);
  }
  // Without a force he is a free officer or a future ruler. All are named alike, so tests tell
  // them apart by pointer or id.
  CBushou* Make(int id, int status, CToshi* t, CKunshu* k = nullptr) {
    CBushou* o = doc.MakeBushou(id, "O", status, k, t);
    Ready(o, 60);
    return o;
  }
  void SetMonth(int elapsed) { doc.Data().GetGameRecord()->SetElapsedMonths(elapsed); }
  // Sets the index on the officer and takes the slot as well, so that the two agree.
  void MakePlayer(CBushou* o, int slot) {
    o->SetPlayerIndex(slot);
    o->TakePlayerSlot(slot);
  }
  // How many of n fresh plans pass their start.
  template <class Plan>
  int Starts(CBushou* o, int n = 1000) {
    // Each try uses a new plan that is started but never run, so the tries do not build on one
    // another; with 1000 of them the count reads as a chance in a thousand.
    int passed = 0;
    for (int i = 0; i < n; ++i) {
      Plan plan(&root, o);
      if (plan.Start()) ++passed;
    }
    return passed;
  }
  // Starts a plan and, when it starts, makes its action.
  template <class Plan>
  std::unique_ptr<CTask> ActionOf(CBushou* o) {
    // Null means either that the plan did not start or that it had no action to make. The caller
    // owns the action, which outlives the plan and is not run here.
    Plan plan(&root, o);
    if (!plan.Start()) return nullptr;
    return std::unique_ptr<CTask>(plan.MakeAction());
  }
  // Runs a task below the root until it has ended.
  bool Run(CTask* task, int limit = 60) { return RunBelow(root, task, limit); }
  // Members are destroyed in reverse order, so the root task goes before the display and the
  // world.
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi *a, *b, *c, *u, *dd, *in, *v;
  CBushou *ruler, *enemyRuler, *gov, *inGov;
  CKunshu *force, *enemy;
};

// Two computer officers stand as close as their compatibility makes them:
// moves b's so that the pair stands at v (0-50).
void SetPairIntimacy(CBushou* a, CBushou* b, int v) {
  // Compatibility lies on a circle of 150. At v = 50 both officers get the same value, at v = 0
  // they stand 75 apart. k is rounded up so that two thirds of it give v back: 29 makes 44, and 88
  // / 3 is 29 again, where 43 would give 28.
  const int k = (3 * v + 1) / 2;
  // Only b moves, so a must have his final place already. The extra 150 keeps the remainder from
  // being negative.
  b->SetAishou(((a->GetAishou() + 75 - k) % 150 + 150) % 150);
}

std::vector<int> Ids(const CBushouList& list) {
  // Keeps the order of the list, so comparing ids also checks who comes first.
  std::vector<int> ids;
  for (CGameObject* o : list) ids.push_back(o->GetId());
  return ids;
}

// ---- free officers ----

TEST(SeekServicePlan, SomeNeverTakeService) {
  // Each later case changes one thing from the first, so the refusal has a single cause. Starting
  // is partly chance: "ever" means at least once in 200 tries, and the refusals must hold for all
  // 200.
  struct Case {
    const char* what;
    int id, ambition;
    bool dislikesGovernor, unowned;
    bool ever;
  } cases[] = {
      {"an ordinary free officer", 40, 15, false, false, true},
      {"ambition 0, however close to the governor", 40, 0, false, false, false},
      {"officer 233", 233, 15, false, false, false},
      {"officer 324", 324, 15, false, false, false},
      {"officer 329", 329, 15, false, false, false},
      {"he dislikes the governor", 40, 15, true, false, false},
      {"nobody governs his city", 40, 15, false, true, false},
  };
  for (const Case& c : cases) {
    Land w;
    CBushou* z = w.Make(c.id, STATUS_ZAIYA, c.unowned ? w.u : w.b);
    z->SetAmbition(c.ambition);
    z->SetDuty(0);
    if (c.dislikesGovernor) z->Dislike(w.gov, 6);
    SetRandomSeed(3);
    EXPECT_EQ(w.Starts<CSeekServicePlan>(z, 200) > 0, c.ever) << c.what;
  }
  Land w;
  CBushou* z = w.Make(40, STATUS_ZAIYA, w.b);
  z->SetAmbition(15);
  w.SetMonth(3);
  EXPECT_EQ(w.Starts<CSeekServicePlan>(z, 50), 0) << "not before the fourth month";
  w.SetMonth(4);
  auto action = w.ActionOf<CSeekServicePlan>(z);
  ASSERT_NE(dynamic_cast<CShikanAction*>(action.get()), nullptr);
  EXPECT_EQ(static_cast<CShikanAction*>(action.get())->GetBushou(), z);
}

// A free officer of U with `supporters` free officers he knows, some of
// them far away in C.
struct Rising : Land {
  // Supporter i has id 50 + i and intimacy 1 + 4i, so a higher id is a closer friend; even ones
  // stay in U with the leader, odd ones in C. Beyond 13 supporters the intimacy would pass the 50
  // that a pair can have.
  explicit Rising(int supporters) {
    leader = Make(40, STATUS_ZAIYA, u);
    leader->SetBaseCharisma(80);
    leader->SetAbilityRaw(ABILITY_CHARISMA, 80);
    leader->SetFame(5000);
    leader->SetAmbition(10);
    SetMonth(7);
    for (int i = 0; i < supporters; ++i) {
      CBushou* s = Make(50 + i, STATUS_ZAIYA, i % 2 ? c : u);
      SetPairIntimacy(leader, s, 1 + 4 * i);
      follower.push_back(s);
    }
  }
  CBushou* leader;
  std::vector<CBushou*> follower;
};

TEST(UprisingPlan, TheFreeOfficersHeKnowsDecideTheChance) {
  // Three supporters are too few, four start about 700 times in 1000, and from seven on every try
  // starts.
  for (auto [n, low, high] : {std::tuple{3, 0, 0}, {4, 650, 750}, {7, 1000, 1000}, {12, 1000, 1000}}) {
    Rising w(n);
    SetRandomSeed(11);
    const int starts = w.Starts<CUprisingPlan>(w.leader);
    EXPECT_GE(starts, low) << n << " supporters";
    EXPECT_LE(starts, high) << n << " supporters";
  }
  Rising w(7);
  w.leader->SetFame(2999);
  EXPECT_EQ(w.Starts<CUprisingPlan>(w.leader, 50), 0) << "fame below 3000";
  // Each obstacle is taken away before the next is set, so every refusal has one cause. Follower 0
  // lives in U, which makes him a rival there.
  w.leader->SetFame(5000);
  w.follower[0]->SetFame(6000);
  EXPECT_EQ(w.Starts<CUprisingPlan>(w.leader, 50), 0) << "a more famous free officer of his city leads";
  w.follower[0]->SetFame(0);
  w.u->SetKunshu(w.force);
  EXPECT_EQ(w.Starts<CUprisingPlan>(w.leader, 50), 0) << "only in an unowned city";
}

TEST(UprisingPlan, TakesTheTenClosestWhereverTheyStay) {
  Rising w(12);
  w.Make(70, STATUS_IPPAN, w.b, w.force);  // one free officer in the other city
  CUprisingPlan plan(&w.root, w.leader);
  ASSERT_TRUE(plan.Start());
  // The plan gathers all twelve, while the action it makes takes ten of them.
  EXPECT_EQ(plan.GetSupporters().GetCount(), 12) << "all free officers he knows, in either city";
  std::unique_ptr<CTask> action(plan.MakeAction());
  auto* kigi = dynamic_cast<CKigiAction*>(action.get());
  ASSERT_NE(kigi, nullptr);
  EXPECT_EQ(kigi->GetBushou(), w.leader);
  // Officer 61 is closest at 45; 50 and 51, at 1 and 5, are left out. Odd ids live in C, so
  // distance does not affect the choice.
  EXPECT_EQ(Ids(kigi->GetFollowers()), (std::vector<int>{61, 60, 59, 58, 57, 56, 55, 54, 53, 52}));
  EXPECT_TRUE(kigi->RunCheck(-1));
}

TEST(WanderPlan, ChoosesAReachableCityNearAndBig) {
  struct Case {
    const char* what;
    // Pointers to members, because the cities exist only once a case has built its own Land.
    CToshi* Land::*from;
    int tendency;
    bool dislikesRuler, relativeInD;
    CToshi* Land::*to;  // null: no action
  } cases[] = {
      {"only his own city to go to", &Land::a, 3, false, false, nullptr},
      {"kin in a city without a road", &Land::a, 3, false, true, nullptr},
      {"away from the ruler he dislikes: the nearest, never D", &Land::a, 3, true, false, &Land::u},
      {"away from the ruler, kin only in D: nowhere", &Land::a, 3, true, true, nullptr},
      {"two neighbours: the more populous", &Land::b, 3, true, false, &Land::c},
      {"two neighbours, a self-seeker: the unowned one", &Land::b, 6, true, false, &Land::v},
  };
  for (const Case& c : cases) {
    Land w;
    w.c->SetPopulation(500000);
    w.v->SetPopulation(100000);
    // D is the most populous city but has no road, so a choice by size alone would show up as a
    // wrong answer.
    w.dd->SetPopulation(900000);
    CBushou* z = w.Make(40, STATUS_ZAIYA, w.*c.from);
    z->SetStrategyTendency(c.tendency);
    if (c.dislikesRuler) z->Dislike(w.ruler, 6);
    if (c.relativeInD) {
      CBushou* kin = w.Make(45, STATUS_ZAIYA, w.dd);
      kin->SetBloodline(9);
      z->SetBloodline(9);
    }
    CWanderPlan plan(&w.root, z);
    CToshi* expected = c.to ? w.*c.to : nullptr;
    CToshi* chosen = plan.ChooseDestination();
    // Where no move is expected, the value returned is left open; what counts then is that
    // MakeAction builds no CRurouAction.
    if (expected) {
      EXPECT_EQ(chosen, expected) << c.what;
    }
    std::unique_ptr<CTask> action(plan.MakeAction());
    EXPECT_EQ(dynamic_cast<CRurouAction*>(action.get()) != nullptr, expected != nullptr) << c.what;
  }
  // An easy-going wanderer takes either neighbour.
  Land w;
  CBushou* z = w.Make(40, STATUS_ZAIYA, w.b);
  z->SetStrategyTendency(0);
  z->Dislike(w.ruler, 6);
  std::set<CToshi*> seen;
  SetRandomSeed(2);
  // Fifty draws from a fixed seed are enough to see both neighbours, and nothing else may appear.
  for (int i = 0; i < 50; ++i) seen.insert(CWanderPlan(&w.root, z).ChooseDestination());
  EXPECT_EQ(seen, (std::set<CToshi*>{w.c, w.v}));
}

// Each relative names his city: with two in C and one in V, an easy-going
// wanderer draws among C, C and V.
TEST(WanderPlan, EachRelativeCountsHisCityOnce) {
  Land w;
  CBushou* z = w.Make(40, STATUS_ZAIYA, w.b);
  z->SetStrategyTendency(0);
  z->Dislike(w.ruler, 6);  // B is his ruler's: not a destination
  z->SetBloodline(9);
  for (const auto& [id, city] : {std::pair{50, w.c}, std::pair{51, w.c}, std::pair{52, w.v}})
    w.Make(id, STATUS_ZAIYA, city)->SetBloodline(9);
  // One entry for each relative in the order of their ids, so C has two chances in three.
  CToshi* const drawn[3] = {w.c, w.c, w.v};
  for (int seed = 1; seed <= 20; ++seed) {
    SetRandomSeed(seed);
    // Draws the number the plan should draw, then sets the seed again. This holds only while the
    // plan makes no other draw before choosing and lists the relatives' cities in this order.
    CToshi* expected = drawn[RandomInt(3)];
    SetRandomSeed(seed);
    EXPECT_EQ(CWanderPlan(&w.root, z).ChooseDestination(), expected) << "seed " << seed;
  }
}

TEST(WanderPlan, ADislikedHeadSendsHimOffAtOnce) {
  Land w;
  CBushou* z = w.Make(40, STATUS_ZAIYA, w.b);
  z->SetStrategyTendency(0);
  w.SetMonth(1);
  EXPECT_EQ(w.Starts<CWanderPlan>(z, 100), 0) << "the first months are quiet";
  // The same officer in the same month goes from never starting to starting on every try, just by
  // disliking the governor.
  z->Dislike(w.gov, 1);
  EXPECT_EQ(w.Starts<CWanderPlan>(z, 100), 100) << "no month gate and no draw";
  // And the plan moves him.
  ASSERT_TRUE(w.Run(new CWanderPlan(&w.root, z)));
  EXPECT_NE(z->GetToshi(), w.b);

  // At tendency 3 closeness to the governor holds him back: intimacy 30 leaves a chance of 30,
  // intimacy 50 only 10. U has no governor, so the last case depends on the tendency alone.
  struct Case {
    int tendency, intimacy;
    bool governor;
    int chance;
  } cases[] = {{0, 0, true, 20}, {6, 0, true, 70}, {3, 30, true, 30}, {3, 50, true, 10}, {3, 0, false, 30}};
  for (const Case& c : cases) {
    Land l;
    CBushou* o = l.Make(40, STATUS_ZAIYA, c.governor ? l.b : l.u);
    o->SetStrategyTendency(c.tendency);
    SetPairIntimacy(l.gov, o, c.intimacy);
    EXPECT_EQ(CWanderPlan(&l.root, o).GetWanderChance(), c.chance) << c.tendency << " " << c.intimacy;
  }
  Land l;
  // The id fits the month, so the calendar lets him go and the refusal can come only from his
  // tendency in an unowned city.
  CBushou* o = l.Make(39, STATUS_ZAIYA, l.u);  // 39 mod 3 = 24 mod 3
  o->SetStrategyTendency(6);
  EXPECT_EQ(l.Starts<CWanderPlan>(o, 100), 0) << "a self-seeker stays in an unowned city";
}

// ---- generals and governors ----

TEST(FrontMovePlan, StrongOfficersAwayFromTheFrontMove) {
  // A player in the force halves a general's chance, 50 to 25, but leaves a governor's 3 as it is.
  // War 95 and 100 give a general the same.
  struct Case {
    const char* what;
    int status, war;
    bool humanForce;
    int chance;
  } cases[] = {
      {"general of war 95", STATUS_IPPAN, 95, false, 50},
      {"general of war 95, human force", STATUS_IPPAN, 95, true, 25},
      {"governor of war 80", STATUS_TAISHU, 80, false, 3},
      {"governor of war 80, human force", STATUS_TAISHU, 80, true, 3},
      {"general of war 100", STATUS_IPPAN, 100, false, 50},
  };
  for (const Case& c : cases) {
    Land w;
    // The interior city already has its governor, so he is used for those cases instead of a
    // second one.
    CBushou* o = c.status == STATUS_TAISHU ? w.inGov : w.Make(40, STATUS_IPPAN, w.in, w.force);
    o->SetAbilityRaw(ABILITY_WAR, c.war);
    if (c.humanForce) w.MakePlayer(w.gov, 0);
    EXPECT_EQ(CFrontMovePlan(&w.root, o).GetMoveChance(), c.chance) << c.what;
  }
  Land w;
  CBushou* front = w.Make(40, STATUS_IPPAN, w.b, w.force);
  CBushou* back = w.Make(41, STATUS_IPPAN, w.in, w.force);
  for (CBushou* o : {front, back}) o->SetAbilityRaw(ABILITY_WAR, 95);
  EXPECT_FALSE(CFrontMovePlan(&w.root, front).Check(-1)) << "already at the front";
  EXPECT_TRUE(CFrontMovePlan(&w.root, back).Check(-1));
  back->SetAbilityRaw(ABILITY_WAR, 79);
  EXPECT_FALSE(CFrontMovePlan(&w.root, back).Check(-1)) << "war below 80";
}

TEST(FrontMovePlan, ProposesAMoveToAFrontierCity) {
  Land w;
  CBushou* o = w.Make(40, STATUS_IPPAN, w.in, w.force);
  o->SetAbilityRaw(ABILITY_WAR, 95);
  SetRandomSeed(4);
  std::set<CToshi*> seen;
  for (int i = 0; i < 40; ++i) {
    auto action = w.ActionOf<CFrontMovePlan>(o);
    // The start is a draw, so some tries give no action; the set of destinations checked
    // afterwards shows that enough did.
    if (!action) continue;
    auto* move = dynamic_cast<CIdouAction*>(action.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetLeader(), o);
    EXPECT_EQ(move->GetApprover(), w.ruler) << "only the ruler orders moves";
    CBushouList p(50);
    move->GetParticipants(p);
    EXPECT_EQ(Ids(p), std::vector<int>{40});
    seen.insert(move->GetDestination());
  }
  EXPECT_EQ(seen, (std::set<CToshi*>{w.a, w.b})) << "the force's frontier cities";

  // A governor asks the ruler as well.
  w.inGov->SetAbilityRaw(ABILITY_WAR, 100);
  int built = 0;
  for (int i = 0; i < 40; ++i) {
    auto action = w.ActionOf<CFrontMovePlan>(w.inGov);
    if (!action) continue;
    ++built;
    auto* move = dynamic_cast<CIdouAction*>(action.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetApprover(), w.ruler);
  }
  // Without this the loop could pass with no action ever built.
  EXPECT_GT(built, 0);
}

TEST(ProposalPlan, AHumanCommanderIsSeldomPestered) {
  Land w;
  w.MakePlayer(w.gov, 0);
  CBushou* o = w.Make(41, STATUS_IPPAN, w.b, w.force);
  // Even at intimacy 99 a player is asked only some 25 to 60 times in 1000.
  o->SetIntimacy(w.gov, 99);
  SetRandomSeed(8);
  const int starts = w.Starts<CProposalPlan>(o);
  EXPECT_GE(starts, 25);
  EXPECT_LE(starts, 60);
  o->SetStrategyTendency(6);
  EXPECT_EQ(w.Starts<CProposalPlan>(o, 200), 0) << "a self-seeker never asks a player";
  CBushou* plain = w.Make(43, STATUS_IPPAN, w.in, w.force);
  EXPECT_EQ(w.Starts<CProposalPlan>(plain, 20), 20) << "a computer commander is always asked";
  EXPECT_EQ(w.Starts<CProposalPlan>(w.inGov, 20), 0) << "governors do not propose";
}

TEST(ProposalPlan, TheOrderFollowsHisBentAndTheCity) {
  struct Case {
    const char* what;
    int politics, war, order, development, commerce;
    // The entries are command numbers: 0 development, 1 commerce, 2 public order, 9 training. A
    // statesman puts training last and a soldier first. Public order leads the city work below 80
    // and follows it from 80 on; of development and commerce the lower comes first, and
    // development on a tie.
    int first[4];
  } cases[] = {
      {"statesman, disorder, commerce behind", 80, 50, 79, 500, 300, {2, 1, 0, 9}},
      {"statesman, order, development behind", 80, 50, 80, 300, 500, {0, 1, 2, 9}},
      {"soldier, order, equal room: development first", 50, 80, 90, 400, 400, {9, 0, 1, 2}},
      {"equal politics and war count as a soldier", 60, 60, 10, 400, 300, {9, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    Land w;
    CBushou* o = w.Make(41, STATUS_IPPAN, w.b, w.force);
    o->SetAbilityRaw(ABILITY_POLITICS, c.politics);
    o->SetAbilityRaw(ABILITY_WAR, c.war);
    w.b->SetPublicOrder(c.order);
    w.b->SetDevelopment(c.development);
    w.b->SetCommerce(c.commerce);
    CProposalPlan plan(&w.root, o);
    int tails = 0;
    SetRandomSeed(1);
    for (int i = 0; i < 60; ++i) {
      int order[6];
      plan.GetProposalOrder(order);
      EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>(c.first, c.first + 4)) << c.what;
      // The last two places are filled together or not at all, by a draw that should come out both
      // ways over 60 tries.
      const bool tail = order[4] == CMD_TECHNOLOGY && order[5] == CMD_REPAIR;
      EXPECT_TRUE(tail || (order[4] == -1 && order[5] == -1)) << c.what;
      tails += tail;
    }
    EXPECT_GT(tails, 10) << c.what;
    EXPECT_LT(tails, 40) << c.what;
  }
}

TEST(ProposalPlan, RefusedProposalsGiveWayToTheNext) {
  Land w;
  CBushou* o = w.Make(41, STATUS_IPPAN, w.b, w.force);
  // War 80 against politics 60 makes him a soldier. With training refused, order 50 is below 80,
  // so public order is next in line.
  o->SetAbilityRaw(ABILITY_WAR, 80);  // training comes first
  o->SetSoldiersRaw(0);               // but he has nobody to train
  w.b->SetPublicOrder(50);
  w.b->SetGold(5000);
  const int gold = w.b->GetGold();
  CProposalPlan plan(&w.root, o);
  std::unique_ptr<CTask> action(plan.MakeAction());
  auto* work = dynamic_cast<CGroupCommandAction*>(action.get());
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->GetCommandIndex(), CMD_PUBLIC_ORDER);
  EXPECT_EQ(work->GetLeader(), o);
  EXPECT_EQ(work->GetApprover(), w.gov);
  EXPECT_EQ(w.b->GetPublicOrder(), 50) << "nothing ran";
  EXPECT_EQ(w.b->GetGold(), gold);

  // The same plan is asked again and finds the new state, so it keeps no earlier choice. With no
  // proposal left it returns null.
  o->SetActionPoints(0);  // every proposal is refused now
  EXPECT_EQ(std::unique_ptr<CTask>(plan.MakeAction()), nullptr);
}

TEST(GovernorRebelPlan, GoesOverToTheTargetForceOrStandsAlone) {
  struct Case {
    const char* what;
    // The word names the target force by number: 1 is E. 0x3F and 54 name none, and then the
    // choice falls to a neighbour.
    std::uint32_t planWord;
    bool allied;
    bool defects;
  } cases[] = {
      {"the force's target force, however friendly", 1, true, true},
      {"no target: the bordering force", 0x3F, false, true},
      {"a target word of 54 is no force", 54, false, true},
      {"no target, the only neighbour allied: independence", 0x3F, true, false},
  };
  for (const Case& c : cases) {
    Land w;
    w.force->SetPlanWord(c.planWord);
    w.force->SetFriendship(w.enemy, 100);
    // An alliance does not protect the force's target, but it does rule out a mere neighbour; with
    // no other neighbour he declares independence.
    if (c.allied) w.force->SetAlliancePeriod(w.enemy, 12);
    CGovernorRebelPlan plan(&w.root, w.gov);
    std::unique_ptr<CTask> action(plan.MakeAction());
    if (c.defects) {
      auto* defect = dynamic_cast<CHanpenAction*>(action.get());
      ASSERT_NE(defect, nullptr) << c.what;
      EXPECT_EQ(defect->GetTargetKunshu(), w.enemy) << c.what;
    } else {
      auto* alone = dynamic_cast<CDokuritsuAction*>(action.get());
      ASSERT_NE(alone, nullptr) << c.what;
      EXPECT_EQ(alone->GetFollowers().GetCount(), 0) << "even without supporters";
      EXPECT_EQ(alone->GetOldRuler(), w.ruler);
    }
  }
}

TEST(GovernorRebelPlan, PrefersTheLeastFriendlyNeighbourOfHisOwnCity) {
  Land w;
  // A third force at V: it borders B as C's owner does.
  CBushou* third = w.Make(3, STATUS_KUNSHU, w.v);
  CKunshu* other = w.doc.MakeKunshu(2, third, w.v);
  // V changed hands after Land had computed the groups, so they must be brought up to date before
  // neighbours are looked up.
  w.doc.Data().RecomputeToshiGroups();
  w.force->SetFriendship(w.enemy, 60);
  w.force->SetFriendship(other, 20);
  EXPECT_EQ(CGovernorRebelPlan(&w.root, w.gov).ChooseForceToJoin(), other);
  // Raised from 20 to 70, the third force passes E's 60, and the choice changes sides.
  w.force->SetFriendship(other, 70);
  EXPECT_EQ(CGovernorRebelPlan(&w.root, w.gov).ChooseForceToJoin(), w.enemy);
  // Free officers who know him follow, the closest ten.
  w.force->SetAlliancePeriod(w.enemy, 6);
  w.force->SetAlliancePeriod(other, 6);
  for (int i = 0; i < 11; ++i) {
    CBushou* f = w.Make(50 + i, STATUS_ZAIYA, w.b);
    SetPairIntimacy(w.gov, f, 10 + i);
  }
  std::unique_ptr<CTask> action(CGovernorRebelPlan(&w.root, w.gov).MakeAction());
  auto* alone = dynamic_cast<CDokuritsuAction*>(action.get());
  ASSERT_NE(alone, nullptr);
  // Eleven know him at intimacy 10 to 20; the closest ten go, so officer 50 stays behind.
  EXPECT_EQ(Ids(alone->GetFollowers()), (std::vector<int>{60, 59, 58, 57, 56, 55, 54, 53, 52, 51}));
}

TEST(GovernorRebelPlan, ALoyalGovernorNeverStarts) {
  Land w;
  w.gov->SetAmbition(15);
  w.gov->SetDuty(10);
  // Ambition, duty and distance from the ruler stay the same for both cases, so loyalty alone
  // decides between never and sometimes.
  SetPairIntimacy(w.ruler, w.gov, 0);
  for (auto [loyalty, ever] : {std::pair{65, false}, {30, true}}) {
    w.gov->SetLoyalty(loyalty);
    SetRandomSeed(6);
    EXPECT_EQ(w.Starts<CGovernorRebelPlan>(w.gov, 300) > 0, ever) << loyalty;
  }
}

// ---- personal plans ----

TEST(DrillPlan, EachGrowthTypeHasItsRhythm) {
  // Officer 7 shows the periods by his gaps: with growth type 6 he is due in months 7 and 19 but
  // not 13, with type 7 in month 31 but not 19. Officer 12 of type 4 is due in 6, 12 and 18, and
  // the ability changes between them.
  struct Case {
    int id, growth, elapsed;
    bool due;
    int ability;
  } cases[] = {
      {7, 0, 1, true, kTanrenWar},            {7, 0, 2, false, kTanrenIntelligence},
      {7, 6, 7, true, kTanrenPolitics},       {7, 6, 19, true, kTanrenPolitics},
      {7, 6, 13, false, kTanrenWar},          {7, 7, 31, true, kTanrenPolitics},
      {7, 7, 19, false, kTanrenPolitics},     {7, 9, 31, true, kTanrenPolitics},
      {7, 9, 7, true, kTanrenPolitics},       {12, 4, 6, true, kTanrenPolitics},
      {12, 4, 18, true, kTanrenPolitics},     {12, 4, 12, true, kTanrenWar},
  };
  for (const Case& c : cases) {
    Land w;
    CBushou* o = w.Make(c.id, STATUS_IPPAN, w.b, w.force);
    o->SetGrowthType(c.growth);
    w.SetMonth(c.elapsed);
    CDrillPlan plan(&w.root, o);
    EXPECT_EQ(plan.Start(), c.due) << c.growth << " in month " << c.elapsed;
    // The ability is compared only when a drill is due; in the other rows it just names the one
    // meant.
    if (c.due) {
      EXPECT_EQ(plan.GetAbility(), c.ability) << c.growth << " in month " << c.elapsed;
    }
  }
  // Types and indices on both sides of the usual range must also give a positive period, since
  // months are taken modulo it and a zero would divide by zero.
  for (int growth = -3; growth < 12; ++growth)
    for (int index = -2; index < 6; ++index) EXPECT_GT(GetDrillPeriod(growth, index), 0);
}

TEST(DrillPlan, TurnsToTheMostWillingBetterOfficer) {
  Land w;
  CBushou* o = w.Make(7, STATUS_IPPAN, w.b, w.force);
  w.SetMonth(1);  // war, but the first months he trains alone
  CBushou* better = w.Make(40, STATUS_IPPAN, w.b, w.force);
  CBushou* best = w.Make(41, STATUS_IPPAN, w.b, w.force);
  // A base war of 90 against his 60 makes both fit to teach him, which leaves willingness to
  // decide.
  for (CBushou* t : {better, best}) t->SetBaseAbilityRaw(ABILITY_WAR, 90);
  {
    auto action = w.ActionOf<CDrillPlan>(o);
    auto* drill = dynamic_cast<CTanrenAction*>(action.get());
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->GetAbility(), kTanrenWar);
    // Two better officers are at hand, yet in month 1 the drill has no teacher.
    EXPECT_FALSE(IsValidBushou(drill->GetTeacher()));
  }
  w.SetMonth(25);  // 7 mod 6 = 25 mod 6: war again
  SetPairIntimacy(o, better, 20);
  // Willingness is twice the intimacy, 40 against 80, so only this one reaches the 50 that is
  // needed.
  SetPairIntimacy(o, best, 40);
  auto action = w.ActionOf<CDrillPlan>(o);
  auto* drill = dynamic_cast<CTanrenAction*>(action.get());
  ASSERT_NE(drill, nullptr);
  EXPECT_EQ(drill->GetTeacher(), best);

  // A general learning from generals: willingness 0 + 2 × intimacy.
  SetPairIntimacy(o, better, 24);
  // Twice 24 is 48, just short of 50, for both of them.
  SetPairIntimacy(o, best, 24);
  EXPECT_FALSE(IsValidBushou(CDrillPlan(&w.root, o).ChooseTeacher())) << "below 50 nobody teaches";
  // A player's officer among them is asked by intimacy alone.
  w.MakePlayer(better, 0);
  // With a player in the pair the intimacy is set directly instead of through compatibility.
  o->SetIntimacy(better, 100);
  CDrillPlan plan(&w.root, o);
  ASSERT_TRUE(plan.Start());
  EXPECT_EQ(plan.ChooseTeacher(), better);
  o->SetIntimacy(better, 0);
  // The other officer is still at 48, so once the player's officer falls away nobody is left.
  // ChooseTeacher looks again at each call, so the started plan can be reused.
  EXPECT_FALSE(IsValidBushou(plan.ChooseTeacher()));
}

TEST(ResignPlan, DutyLoyaltyOrNoAmbitionKeepHimInService) {
  // The first case may resign; each of the others changes one value and must never start in 300
  // tries.
  struct Case {
    const char* what;
    int duty, loyalty, ambition;
    bool dislikes;
    bool ever;
  } cases[] = {
      {"disliking his governor", 0, 20, 15, true, true},
      {"duty 15", 15, 20, 15, true, false},
      {"loyalty 100", 0, 100, 15, true, false},
      {"ambition 0", 0, 20, 0, true, false},
      {"content with his governor", 0, 20, 15, false, false},
  };
  for (const Case& c : cases) {
    Land w;
    CBushou* o = w.Make(40, STATUS_IPPAN, w.b, w.force);  // 40 mod 2 = 24 mod 2
    o->SetDuty(c.duty);
    o->SetLoyalty(c.loyalty);
    o->SetAmbition(c.ambition);
    if (c.dislikes) o->Dislike(w.gov, 1);
    SetRandomSeed(9);
    EXPECT_EQ(w.Starts<CResignPlan>(o, 300) > 0, c.ever) << c.what;
  }
  // No officer at all is allowed here and counts as no wish to leave.
  EXPECT_EQ(GetResignWill(nullptr), 0);
  Land w;
  CBushou* o = w.Make(40, STATUS_IPPAN, w.b, w.force);
  // He serves in B, whose governor he does not dislike; disliking the ruler, who sits in A, is
  // enough.
  o->Dislike(w.ruler, 1);
  o->SetAmbition(15);
  auto action = w.ActionOf<CResignPlan>(o);
  ASSERT_NE(dynamic_cast<CGeyaAction*>(action.get()), nullptr) << "the ruler heads his city too";
}

// A discontented officer of B with `companions` officers of his city close
// to him at `intimacy`.
struct Plot : Land {
  Plot(int status, int companions, int intimacy) {
    rebel = Make(40, status, b, status == STATUS_ZAIYA ? nullptr : force);
    rebel->SetAmbition(12);
    rebel->SetDuty(8);
    // The rebel is placed against the ruler first and the companions against the rebel afterwards.
    // The other way round, moving the rebel would undo the closeness just set.
    SetPairIntimacy(ruler, rebel, 0);
    for (int i = 0; i < companions; ++i) SetPairIntimacy(rebel, Make(50 + i, STATUS_IPPAN, b, force), intimacy);
  }
  CBushou* rebel;
};

TEST(RebellionPlan, NeedsThreeCloseCompanionsAndDiscontent) {
  // The limits are tested from both sides: loyalty 64 and 65, three companions and two, intimacy
  // 30 and 29. A vassal is judged by his loyalty, a free officer by the disorder of the city,
  // where 60 already leaves no chance.
  struct Case {
    const char* what;
    int status, companions, intimacy, loyalty, order;
    bool ever;
  } cases[] = {
      {"a vassal of loyalty 64", STATUS_IPPAN, 3, 30, 64, 90, true},
      {"a vassal of loyalty 65", STATUS_IPPAN, 3, 30, 65, 90, false},
      {"two companions", STATUS_IPPAN, 2, 50, 0, 90, false},
      {"three at intimacy 29", STATUS_IPPAN, 3, 29, 0, 90, false},
      {"a free officer, order 40", STATUS_ZAIYA, 3, 30, 0, 40, true},
      {"a free officer, order 60: a chance of nothing", STATUS_ZAIYA, 3, 30, 0, 60, false},
      {"a free officer, order 61", STATUS_ZAIYA, 3, 30, 0, 61, false},
  };
  for (const Case& c : cases) {
    Plot w(c.status, c.companions, c.intimacy);
    w.rebel->SetLoyalty(c.loyalty);
    w.b->SetPublicOrder(c.order);
    SetRandomSeed(12);
    EXPECT_EQ(w.Starts<CRebellionPlan>(w.rebel, 300) > 0, c.ever) << c.what;
  }
  Plot w(STATUS_IPPAN, 3, 30);
  w.rebel->SetLoyalty(0);
  auto action = w.ActionOf<CRebellionPlan>(w.rebel);
  auto* rising = dynamic_cast<CHanpanAction*>(action.get());
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(rising->GetBushou(), w.rebel);
}

// A computer officer of B told to court the player's officer P of slot 2.
struct Courting : Land {
  Courting() {
    courtier = Make(40, STATUS_IPPAN, b, force);
    player = Make(41, STATUS_IPPAN, b, force);
    MakePlayer(player, 2);
    // Bit 29 marks the word as an order and the lowest three bits name the player's slot, here 2.
    courtier->SetOrderWord((1u << 29) | (5u << 3) | 2u);
  }
  CBushou *courtier, *player;
};

TEST(BefriendPlan, FindsThePlayerOfHisOrder) {
  Courting w;
  SetRandomSeed(14);
  const int starts = w.Starts<CBefriendPlan>(w.courtier);
  // About three tries in ten start, so the range allows for the spread of 1000 draws.
  EXPECT_GE(starts, 250);
  EXPECT_LE(starts, 350);
  CBefriendPlan plan(&w.root, w.courtier);
  // Tries the same plan until its draw succeeds. It ends only because the order is valid; with a
  // slot nobody plays it would loop for ever.
  while (!plan.Start()) {
  }
  EXPECT_EQ(plan.GetFriend(), w.player) << "the slot of bits 0-2";

  w.courtier->SetOrderWord((1u << 29) | 3u);  // nobody plays slot 3
  EXPECT_EQ(w.Starts<CBefriendPlan>(w.courtier, 100), 0);
  w.courtier->SetOrderWord(2u);  // no order
  EXPECT_EQ(w.Starts<CBefriendPlan>(w.courtier, 100), 0);
  w.courtier->SetOrderWord((1u << 29) | 2u);
  // The slot and the order are still right, so it is the player officer's death alone that stops
  // the plan.
  w.player->SetStatusRaw(STATUS_DEAD);
  EXPECT_EQ(w.Starts<CBefriendPlan>(w.courtier, 100), 0) << "out of reach";
}

TEST(BefriendPlan, GiftVisitOrLetterByIntimacy) {
  struct Case {
    const char* what;
    int intimacy;
    bool wealthy;
    // -1 asks for at least one of that kind, any other value for that exact number in 100 actions.
    int gifts, visits, letters;  // -1: some
  } cases[] = {
      {"intimacy 79, rich: never a gift", 79, true, 0, -1, -1},
      {"intimacy 100 and no gift: always a visit", 100, false, 0, 100, 0},
      {"intimacy 0: always a letter", 0, false, 0, 0, 100},
      {"intimacy 80, rich: gifts half the time", 80, true, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Courting w;
    // 79 and 80 lie on either side of the limit for gifts, and even at 80 the giver must be rich.
    // At 0 and 100 the kind is fixed, in between it is drawn.
    w.courtier->SetIntimacy(w.player, c.intimacy);
    if (c.wealthy) w.courtier->AddSkill(1u << 31);
    w.player->SetGold(100);
    int gifts = 0, visits = 0, letters = 0;
    SetRandomSeed(15);
    for (int i = 0; i < 100; ++i) {
      CBefriendPlan plan(&w.root, w.courtier);
      while (!plan.Start()) {
      }
      std::unique_ptr<CTask> action(plan.MakeAction());
      auto* act = dynamic_cast<CBushouInteractionAction*>(action.get());
      ASSERT_NE(act, nullptr) << c.what;
      EXPECT_EQ(act->GetBushou(), w.courtier);
      EXPECT_EQ(act->GetTarget(), w.player);
      gifts += dynamic_cast<CGiftAction*>(act) != nullptr;
      visits += dynamic_cast<CVisitAction*>(act) != nullptr;
      letters += dynamic_cast<CLetterAction*>(act) != nullptr;
    }
    const int expected[] = {c.gifts, c.visits, c.letters};
    const int got[] = {gifts, visits, letters};
    for (int k = 0; k < 3; ++k) {
      if (expected[k] >= 0)
        EXPECT_EQ(got[k], expected[k]) << c.what << " kind " << k;
      else
        EXPECT_GT(got[k], 0) << c.what << " kind " << k;
    }
  }
}

TEST(BefriendPlan, TheComputersVisitAsksTheHumanOfficer) {
  for (int answer : {0, 1}) {
    Courting w;
    w.courtier->SetIntimacy(w.player, 100);
    // The answer must be waiting before the plan runs, since the question comes up during the run.
    w.scope.display.answers.push_back(answer);
    SetRandomSeed(16);
    // Most runs end without a start, so it tries again until something is shown. At intimacy 100
    // without wealth the action is a visit, so the first line must be the question, with visitor
    // 40 and host 41.
    for (int i = 0; i < 40 && w.scope.display.Lines().empty(); ++i)
      ASSERT_TRUE(w.Run(new CBefriendPlan(&w.root, w.courtier)));
    const std::vector<std::string>& log = w.scope.display.Lines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].rfind("yesno|M14037 40 41", 0), 0u) << "the player is asked to receive the visitor";
    bool refusalSaid = false;
    for (const std::string& line : log) refusalSaid |= line.rfind("message|M14053", 0) == 0;
    // The refusal is spoken after answer 0 and must be absent after answer 1.
    EXPECT_EQ(refusalSaid, answer == 0);
  }
}

// ---- the plan factories ----

std::vector<PlanRequest> g_requests;
void RecordRequest(const PlanRequest& r) { g_requests.push_back(r); }

TEST(OfficerPlans, ASampleWorldMonthAsksForNoMissingOfficerPlan) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  // Only these officer plans are offered for the month, so requests for other kinds go unbuilt and
  // are recorded; that is expected.
  const CPlanTable plans{OfficerPlans()};
  const CUseTwin<const CPlanMakers> planning(TurnServices().planMakers, plans);
  g_requests.clear();
  CPlanWatchTwin watch;
  watch.unbuilt = &RecordRequest;
  const CUseTwin<CPlanWatch> watching(TurnServices().planWatch, watch);
  SetRandomSeed(23);
  doc.Data().GetGameRecord()->SetElapsedMonths(30);
  PhaseRun run;
  const bool ended = run.RunToEnd();
  // The pairs of strategy and command that the table must be able to build. A recorded request
  // fails the test only if it matches one of them.
  const std::pair<int, int> ours[] = {
      {STRATEGY_ZAIYA, CMD_WANDER},     {STRATEGY_ZAIYA, CMD_RAISE_ARMY},  {STRATEGY_ZAIYA, CMD_ENTER_SERVICE},
      {STRATEGY_IPPAN, CMD_MOVE},       {STRATEGY_IPPAN, CMD_AI_PROPOSE},  {STRATEGY_TAISHU, CMD_MOVE},
      {STRATEGY_TAISHU, CMD_AI_REVOLT}, {STRATEGY_FORCE, CMD_DRILL},       {STRATEGY_FORCE, CMD_RESIGN},
      {STRATEGY_FORCE, CMD_REBEL},      {STRATEGY_FORCE, CMD_AI_BEFRIEND},
  };
  // If the phase had stopped early, an empty record would prove nothing.
  EXPECT_TRUE(ended);
  for (const PlanRequest& r : g_requests)
    for (auto [kind, index] : ours)
      EXPECT_FALSE(r.strategyKind == kind && r.index == index) << "officer " << r.officerId << " index " << index;
  EXPECT_TRUE(ended);
}

}  // namespace
