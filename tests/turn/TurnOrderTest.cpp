// The turn orders and a force's planning data for its turn, on small worlds
// whose expected values are worked out by hand.
#include <gtest/gtest.h>

#include "tests/turn/TurnTestSupport.h"
#include "turn/CommandNode.h"
#include "turn/CommandTreeProcess.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

std::vector<int> ForceOrder(CGameData& d) {
  CKunshuList order(50);
  d.GetGameRecord()->CopyKunshuOrder(order);
  std::vector<int> ids;
  for (CGameObject* k : order) ids.push_back(k->GetId());
  return ids;
}

// Forces 3, 8 and 20, each with one city and its ruler.
struct ThreeForces {
  ThreeForces() {
    for (int i = 0; i < 3; ++i) {
      CToshi* city = doc.MakeToshi(i, "C");
      CBushou* ruler = doc.MakeBushou(i, "R", STATUS_KUNSHU);
      forces[i] = doc.MakeKunshu(kIds[i], ruler, city);
    }
  }
  static constexpr int kIds[3] = {3, 8, 20};
  CWorldFixtureDoc doc;
  CKunshu* forces[3] = {};
};

TEST(TurnOrder, TheEmperorsForceFirstThenCourtContributionThenHigherNumber) {
  const struct {
    int contribution[3];  // of forces 3, 8 and 20
    int emperorWith;      // index of the force holding the emperor's city, -1 none
    std::vector<int> order;
  } cases[] = {
      {{250, 10, 10}, -1, {3, 20, 8}},
      {{250, 0, 10}, 1, {8, 3, 20}},  // contribution 0 with the emperor still leads
      {{0, 0, 0}, -1, {20, 8, 3}},
      {{5, 5, 250}, 0, {3, 20, 8}},
  };
  for (const auto& c : cases) {
    ThreeForces world;
    DisplayScope scope;
    CGameData& d = world.doc.Data();
    for (int i = 0; i < 3; ++i) world.forces[i]->SetCourtContribution(c.contribution[i]);
    d.GetKoutei(0)->SetToshi(c.emperorWith >= 0 ? d.GetToshi(c.emperorWith) : NoneToshi());
    PhaseRun run;
    run.Step();
    EXPECT_EQ(ForceOrder(d), c.order) << c.contribution[0] << "," << c.contribution[1] << "," << c.contribution[2];
  }
}

// A force over cities 0, 1, 2 and 5 (1 its seat), cities 0-1-2-3-4 in a
// line and 5 off city 1; another force holds 3 and 4. Only city 2 borders
// the other force.
struct LineWorld {
  LineWorld() {
    CGameData& d = doc.Data();
    for (int i = 0; i < 6; ++i) doc.MakeToshi(i, "C");
    for (int i = 0; i < 4; ++i) LinkToshi(d, i, i + 1);
    LinkToshi(d, 1, 5);
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU);
    force = doc.MakeKunshu(0, ruler, d.GetToshi(1));
    for (int c : {0, 2, 5}) d.GetToshi(c)->SetKunshu(force);
    other = doc.MakeKunshu(1, doc.MakeBushou(1, "S", STATUS_KUNSHU), d.GetToshi(3));
    d.GetToshi(4)->SetKunshu(other);
    d.RecomputeToshiGroups();
  }
  CWorldFixtureDoc doc;
  CBushou* ruler = nullptr;
  CKunshu* force = nullptr;
  CKunshu* other = nullptr;
};

TEST(TurnOrder, CityWeightsAndSharesOfTheForcesOfficers) {
  LineWorld world;
  CGameData& d = world.doc.Data();
  CRootTask root;
  CForceTurnStrategy turn(&root, world.force);
  // Inner city 1, border city 6, the seat 3 more.
  EXPECT_EQ(turn.GetCityShareWeight(d.GetToshi(0)), 1);
  EXPECT_EQ(turn.GetCityShareWeight(d.GetToshi(1)), 4);
  EXPECT_EQ(turn.GetCityShareWeight(d.GetToshi(2)), 6);
  EXPECT_EQ(turn.GetCityShareWeight(d.GetToshi(5)), 1);

  // Weights 1, 4, 6, 1 (total 12): the ceiling of w x n / 12.
  const struct {
    int officers;
    int shares[4];  // of cities 0, 1, 2, 5
  } cases[] = {{7, {1, 3, 4, 1}}, {12, {1, 4, 6, 1}}, {1, {1, 1, 1, 1}}, {0, {0, 0, 0, 0}}, {30, {3, 10, 15, 3}}};
  for (const auto& c : cases) {
    CBushouList list(50);
    for (int i = 0; i < c.officers; ++i) list.AddTail(world.ruler);
    turn.UpdateCityShares(list);
    const int cities[4] = {0, 1, 2, 5};
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(CityPlanWord::GetShare(d.GetToshi(cities[k])->GetPolicyWord()), c.shares[k])
          << c.officers << " officers, city " << cities[k];
  }
  // The other force's cities keep their words.
  EXPECT_EQ(d.GetToshi(3)->GetPolicyWord(), 0);
}

TEST(TurnOrder, ShortagesLookAYearAhead) {
  LineWorld world;
  CGameData& d = world.doc.Data();
  CToshi* city = d.GetToshi(1);
  // isqrt(10000) = 100: gold income 300 x 100 / 100 = 300, food income
  // 200 x 100 / 2 = 10000.
  city->SetPopulation(10000);
  city->SetCommerce(300);
  city->SetDevelopment(200);
  CBushou* general = world.doc.MakeBushou(2, "G", STATUS_IPPAN, world.force, city);
  general->SetSalaryRaw(100);
  world.ruler->SetSalaryRaw(0);
  world.ruler->SetSoldiersRaw(0);
  const struct {
    int gold, food, soldiers, reserve;
    bool goldShort, foodShort;
  } cases[] = {
      // gold: 12 x 300 / 3 + gold - 12 x 100 / 3 = 800 + gold;
      // food: 12 x 10000 / 12 + food - 12 x (soldiers + reserve) / 3.
      {2199, 25000, 750, 500, true, false},    // 2999; 30000
      {2200, 25000, 751, 500, false, true},    // 3000; 29996
      {0, 0, 0, 0, true, true},                // 800; 10000
      {5000, 40000, 2000, 500, false, false},  // 5800; 40000
  };
  CRootTask root;
  CForceTurnStrategy turn(&root, world.force);
  for (const auto& c : cases) {
    city->SetGold(c.gold);
    city->SetFood(c.food);
    general->SetSoldiersRaw(c.soldiers);
    city->SetReserveTroops(c.reserve);
    turn.UpdateCityShortages();
    EXPECT_EQ(CCommandPlan::IsGoldShort(city) != 0, c.goldShort) << c.gold;
    EXPECT_EQ(CCommandPlan::IsFoodShort(city) != 0, c.foodShort) << c.food << "/" << c.soldiers;
  }
}

}  // namespace
