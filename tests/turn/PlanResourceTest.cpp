// A force's stocks and a city's part of them by its share, as the move and
// transport plans divide them.
#include <gtest/gtest.h>

#include "tests/turn/TurnTestSupport.h"
#include "turn/CommandNode.h"
#include "turn/CommandTreeProcess.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

TEST(PlanResources, ForceTotalsAndCityShares) {
  CWorldFixtureDoc doc;
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  CToshi* other = doc.MakeToshi(2, "O");
  CBushou* ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, a);
  CKunshu* force = doc.MakeKunshu(0, ruler, a);
  b->SetKunshu(force);
  struct Stock {
    CToshi* city;
    int gold, food, troops, share;
  };
  for (const Stock& s : {Stock{a, 2000000, 100, 30, 3}, Stock{b, 1500000, 300, 10, 1},
                         Stock{other, 999, 999, 999, 200}}) {
    s.city->SetGold(s.gold);
    s.city->SetFood(s.food);
    s.city->SetReserveTroops(s.troops);
    s.city->SetPolicyWord(CityPlanWord::SetShare(0, s.share));
  }
  CRootTask root;
  CPendingPlan plan(&root, 25, ruler);
  ResourceTriple totals;
  int shares = 0;
  plan.GetForceResourceTotals(totals, shares);
  // The gold of the two cities is more than a city may hold: the sum caps.
  EXPECT_EQ(totals, ResourceTriple(3000000, 400, 40));
  EXPECT_EQ(shares, 4);
  ResourceTriple part;
  CCommandPlan::GetCityResourceShare(part, a, totals, shares);
  EXPECT_EQ(part, ResourceTriple(2250000, 300, 30));
  CCommandPlan::GetCityResourceShare(part, other, totals, shares);
  EXPECT_EQ(part, ResourceTriple(3000000, 20000, 2000));  // a share above the sum is capped
}

}  // namespace
