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

// Two cities belong to the force and the third does not, so the totals must leave out the third
// one's 999 of each stock and its share of 200.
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
  // Food adds up to 100 + 300 = 400, troops to 30 + 10 = 40 and the shares to 3 + 1 = 4.
  plan.GetForceResourceTotals(totals, shares);
  // The gold of the two cities is more than a city may hold: the sum caps.
  EXPECT_EQ(totals, ResourceTriple(3000000, 400, 40));
  EXPECT_EQ(shares, 4);
  ResourceTriple part;
  // City a holds 3 of the 4 shares and gets three quarters of each total: 3000000 * 3 / 4 =
  // 2250000, 400 * 3 / 4 = 300 and 40 * 3 / 4 = 30.
  CCommandPlan::GetCityResourceShare(part, a, totals, shares);
  EXPECT_EQ(part, ResourceTriple(2250000, 300, 30));
  // A share of 200 against a sum of 4 multiplies by 50: food 400 * 50 = 20000 and troops 40 * 50 =
  // 2000 pass the totals, while gold stops at 3000000.
  CCommandPlan::GetCityResourceShare(part, other, totals, shares);
  EXPECT_EQ(part, ResourceTriple(3000000, 20000, 2000));  // a share above the sum is capped
}

TEST(PlanResources, StrengthAndDefenceOfACity) {
  CWorldFixtureDoc doc;
  CToshi* own = doc.MakeToshi(0, "A");
  CToshi* free = doc.MakeToshi(1, "F");
  CBushou* ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, own);
  CKunshu* force = doc.MakeKunshu(0, ruler, own);
  // With 50 soldiers the ruler has the smallest of the twelve troops, so neither the five nor the
  // ten largest include him.
  ruler->SetSoldiersRaw(50);
  for (int i = 1; i <= 11; ++i) doc.MakeBushou(i, "V", STATUS_IPPAN, force, own)->SetSoldiersRaw(100 * i);
  // The five, or ten, largest troops: 1100 + ... + 700, and 1100 + ... + 200.
  EXPECT_EQ(CCommandPlan::EstimateStrength(own, 0), 4500);
  EXPECT_EQ(CCommandPlan::EstimateStrength(own, 1), 6500);
  EXPECT_EQ(CCommandPlan::EstimateDefence(own), 6500);
  // A city of no force: isqrt(50000 + 50000) * (60 / 30 + 5) + 2 * 400 + 3000.
  free->SetPopulation(50000);
  free->SetPublicOrder(60);
  free->SetDefence(400);
  // isqrt(100000) is 316 and 60 / 30 + 5 is 7, which gives 2212 + 800 + 3000 = 6012.
  EXPECT_EQ(CCommandPlan::EstimateDefence(free), 316 * 7 + 800 + 3000);
  EXPECT_EQ(CCommandPlan::EstimateStrength(free, 1), 0);
  EXPECT_EQ(CCommandPlan::EstimateDefence(NoneToshi()), 0);
}

TEST(PlanResources, ForcesAndCitiesChosenByName) {
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  CKunshu* ka = doc.MakeKunshu(0, doc.MakeBushou(0, "KA", STATUS_KUNSHU, nullptr, a), a);
  CKunshu* kb = doc.MakeKunshu(1, doc.MakeBushou(1, "KB", STATUS_KUNSHU, nullptr, b), b);
  CKunshuList forces(10);
  forces.AddTail(ka);
  forces.AddTail(kb);
  CToshiList cities(10);
  cities.AddTail(a);
  cities.AddTail(b);
  // The answer is an index from 0, so 1 picks the second force; the city below is picked by its
  // text instead.
  scope.display.answers = {1};
  EXPECT_EQ(CCommandPlan::ChooseKunshuFromList(forces, "which force"), kb);
  scope.display.texts = {"A"};
  EXPECT_EQ(CCommandPlan::ChooseToshiFromList(cities, "which city"), a);
  // An empty list gives the none object without asking, so the display records just the two
  // earlier choices.
  EXPECT_EQ(CCommandPlan::ChooseToshiFromList(CToshiList(10), "none"), NoneToshi());
  EXPECT_EQ(CCommandPlan::ChooseKunshuFromList(CKunshuList(10), "none"), NoneKunshu());
  const std::vector<std::string> asked = {"choice|which force|2", "choice|which city|2"};
  EXPECT_EQ(scope.display.Lines(), asked);
}

}  // namespace
