// The court: the gift's contribution, the rank a force asks for, a computer
// force's purchase, the court's requests and their prices, and the command.
#include <gtest/gtest.h>

#include <string>

#include "commands/actions/CourtActions.h"
#include "commands/player/CourtCommand.h"
#include "tests/commands/CommandsTestSupport.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Rank.h"

using namespace cmdtest;

namespace {

// Sets the current and the base value alike, so the result does not hinge on which of them a
// formula reads.
void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}
constexpr int kPolitics = 2;

// Both forces start without a rank and with gold to spare. A lower rank id is a higher rank: fame
// runs from 2100 for rank 0 down to 100 for rank 20.
struct Court : World {
  Court() {
    for (int i = 0; i < 21; ++i) doc.Data().GetRank(i)->SetFame(100 * (21 - i));
    force->SetRank(nullptr);
    home->SetGold(50000);
    city->SetGold(50000);
    other = foreign->GetKunshu();
    other->SetRank(nullptr);
  }
  CRank* Rank(int id) { return doc.Data().GetRank(id); }
  // Searches everything displayed so far, not just the latest line.
  bool HasPart(const std::string& part) const {
    for (const std::string& s : scope.display.Lines())
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  CKunshu* other;
};

}  // namespace

// The cases bracket the prices: 29 buys nothing from rank 20 while 30 buys rank 19, and from rank
// 19 it takes 40 to reach 18. With 250 at rank 20 the answer is still 19, as a force climbs one
// step at a time.
TEST(Court, TheRankAskedForIsTheNearestFreeOneTheContributionAffords) {
  Court w;
  struct Case {
    int held, contribution, expected;
  };
  const Case cases[] = {
      {20, 29, -1}, {20, 30, 19}, {20, 40, 19}, {19, 40, 18}, {19, 39, -1}, {18, 50, 17},
      {4, 250, 3},  {3, 250, -1}, {20, 250, 19},  // the nearest step up
  };
  for (const Case& c : cases) {
    w.force->SetRank(w.Rank(c.held));
    w.force->SetCourtContribution(c.contribution);
    CRank* r = ChooseCourtRank(w.force);
    EXPECT_EQ(IsValidRank(r) ? r->GetId() : -1, c.expected) << c.held << "/" << c.contribution;
  }
  // A rank another force holds is skipped for the next one up.
  w.force->SetRank(w.Rank(10));
  w.force->SetCourtContribution(250);
  w.other->SetRank(w.Rank(9));
  // Rank 9 is taken, so the search goes on to 8, which 250 also affords.
  EXPECT_EQ(ChooseCourtRank(w.force)->GetId(), 8);
  // Ranks 0-2 are never asked for.
  w.force->SetRank(w.Rank(5));
  w.other->SetRank(nullptr);
  EXPECT_EQ(ChooseCourtRank(w.force)->GetId(), 4);
  w.force->SetRank(w.Rank(3));
  // The next step up from 3 would be rank 2, so even a full contribution finds nothing.
  EXPECT_FALSE(IsValidRank(ChooseCourtRank(w.force)));
}

// The gain grows with both the gold and the envoy's politics. The emperor's doubling applies to
// the whole gain, 22 becoming 44.
TEST(Court, TheGiftsContribution) {
  Court w;
  SetAbility(w.gen[0], kPolitics, 110);
  EXPECT_EQ(GetCourtGain(w.gen[0], w.force, 10000), 22);
  SetAbility(w.gen[0], kPolitics, 10);
  EXPECT_EQ(GetCourtGain(w.gen[0], w.force, 1000), 5) << "politics below 70 counts as 70";
  // Sheltering the emperor doubles it.
  SetAbility(w.gen[0], kPolitics, 110);
  w.doc.Data().GetKoutei(0)->SetName("K");
  w.doc.Data().GetKoutei(0)->SetToshi(w.home);
  EXPECT_EQ(GetCourtGain(w.gen[0], w.force, 10000), 44);
}

TEST(Court, AComputerForceBuysItsRankWithoutAScene) {
  Court w;
  SetAbility(w.gen[0], kPolitics, 110);
  w.force->SetCourtContribution(10);
  const int fame = w.ruler->GetFame();
  // No one here is a player, so the action decides the purchase by itself. The gift of 10000
  // leaves the envoy's city C, while the extra 1000 for the rank comes out of the ruler's home H.
  ASSERT_TRUE(w.Run(new CChouteiAction(&w.root, w.ruler, w.gen[0], 10000)));
  // 10 + 22 = 32 affords rank 19, which costs 30 after another 1000 gold.
  EXPECT_EQ(w.force->GetRank(), w.Rank(19));
  EXPECT_EQ(w.city->GetGold(), 40000);
  EXPECT_EQ(w.home->GetGold(), 49000) << "the ruler's city pays the court";
  EXPECT_EQ(w.force->GetCourtContribution(), 2);
  // Rank 19 was given fame 100 * (21 - 19) = 200.
  EXPECT_GE(w.ruler->GetFame(), fame + 200) << "the rank's fame";
  // Comparing the whole list also proves that no other message or box appeared.
  EXPECT_EQ(w.scope.display.Lines(), std::vector<std::string>{"message|M35100 0 19"}) << "the grant alone is announced";
  // The contribution never passes 250.
  Court v;
  // Rank 3 is the highest a force can ask for, so nothing is bought and the cap can be read
  // directly: 245 + 22 = 267 is cut to 250.
  v.force->SetRank(v.Rank(3));
  v.force->SetCourtContribution(245);
  SetAbility(v.gen[0], kPolitics, 110);
  ASSERT_TRUE(v.Run(new CChouteiAction(&v.root, v.ruler, v.gen[0], 10000)));
  EXPECT_EQ(v.force->GetCourtContribution(), 250);
  EXPECT_EQ(v.force->GetRank(), v.Rank(3));
}

TEST(Court, ThePlayersForceIsAskedOneRequestAndTheAnswerDecides) {
  for (int yes : {0, 1}) {
    Court w;
    w.MakePlayer(w.ruler);
    SetAbility(w.gen[0], kPolitics, 110);
    w.force->SetCourtContribution(20);  // 20 + 17 affords rank 19
    w.home->SetGold(10000);  // the gold request: 3000
    // Empty stores leave the food and troops requests no share to take, which steers the court
    // towards gold.
    w.home->SetFood(0);
    w.home->SetReserveTroops(0);
    // The strategist is removed from both his status and his force, so that no advice comes before
    // the ruler's answer.
    w.gunshi->SetStatusRaw(STATUS_IPPAN);
    w.force->SetGunshi(nullptr);
    // Every box gets the same answer, so the outcome does not depend on how many of them open.
    w.scope.display.answers = {yes, yes, yes, yes};
    // The court scene is played for a player, so the task is allowed 80 rounds instead of the
    // usual 40.
    ASSERT_TRUE(w.Run(new CChouteiAction(&w.root, w.ruler, w.gen[0], 5000), 80));
    EXPECT_EQ(w.doc.bgm, 0) << "the silence before the court scene comes back";
    EXPECT_EQ(w.HasPart("message|M35100"), yes == 1);
    EXPECT_EQ(w.force->GetRank() == w.Rank(19), yes == 1) << yes;
  }
}

// Each request takes 30 percent of what the ruler's city holds, up to its own cap: 23000 food
// gives 6900, while 3000000 would give 900000 and stops at 160000. The amount follows the stock at
// the time of the call, so one request object serves for several stocks.
TEST(Court, RequestPrices) {
  Court w;
  CCourtFoodRequest food(&w.root, w.gen[0], w.Rank(19));
  w.home->SetFood(23000);
  EXPECT_EQ(food.GetAmount(), 6900);
  w.home->SetFood(3000000);
  EXPECT_EQ(food.GetAmount(), 160000);
  CCourtTroopsRequest troops(&w.root, w.gen[0], w.Rank(19));
  w.home->SetReserveTroops(15000);
  EXPECT_EQ(troops.GetAmount(), 4500);
  w.home->SetReserveTroops(3000000);
  EXPECT_EQ(troops.GetAmount(), 100000);
  CCourtGoldRequest gold(&w.root, w.gen[0], w.Rank(19));
  w.home->SetGold(500);
  // 30 percent of 500 is only 150, so the lower limit applies.
  EXPECT_EQ(gold.GetAmount(), 1000) << "never less than 1000";
  w.home->SetGold(3000000);
  EXPECT_EQ(gold.GetAmount(), 20000);
}

// The ruler is given just these three, so Start has no other treasure to fall back on and must
// fail.
TEST(Court, TheTreasureRequestNeverAsksForTheThreeGreatTreasures) {
  Court w;
  for (int id : {54, 55, 56}) {
    CItem* item = w.doc.Data().GetItem(id);
    item->SetName("I");
    w.ruler->AddItem(item);
  }
  CCourtTreasureRequest request(&w.root, w.gen[0], w.Rank(19));
  EXPECT_FALSE(request.Start()) << "only treasures 54-56";
}

TEST(Court, TheAllianceRequestTopsUpToSixtyMonths) {
  Court w;
  w.MakePlayer(w.ruler);
  w.force->SetAlliancePeriod(w.other, 54);
  w.force->SetFriendship(w.other, 10);
  const int countBefore = w.force->GetAllianceCount();
  CCourtAllianceRequest request(&w.root, w.gen[0], w.Rank(19));
  // The chance is drawn in the check that Start runs: try until it passes.
  bool started = false;
  // The loop stops at the first success, because Execute then works with the partner that this
  // Start found.
  for (int i = 0; i < 200 && !started; ++i) started = request.Start();
  ASSERT_TRUE(started);
  EXPECT_EQ(request.GetPartner(), w.other);
  // The player's ruler accepts: allied for 54 months, they get the six
  // that are left, and no new alliance is counted.
  w.scope.display.answers = {1, 1};
  request.Execute();
  EXPECT_EQ(w.force->GetRank(), w.Rank(19));
  EXPECT_EQ(w.force->GetAlliancePeriod(w.other), 60);
  // Accepting also raises the friendship by 25, from 10 to 35.
  EXPECT_EQ(w.force->GetFriendship(w.other), 35);
  EXPECT_EQ(w.force->GetAllianceCount(), countBefore);
  // A force a human leads is never asked about.
  w.MakePlayer(w.other->GetRuler(), 1);
  CCourtAllianceRequest none(&w.root, w.gen[0], w.Rank(19));
  bool any = false;
  // As many tries as the loop above, so a refusal by mere chance is unlikely to pass for the rule.
  for (int i = 0; i < 200; ++i) any = any || none.Start();
  EXPECT_FALSE(any);
}

TEST(Court, AHumanStrategistsAdviceDecidesTheRequest) {
  // The player's strategist advises accepting; the player's ruler says No;
  // the advice decides, and costs the strategist 100.
  Court w;
  w.MakePlayer(w.ruler);
  w.MakePlayer(w.gunshi, 1);
  w.gunshi->SetGunshiValue(500);
  w.home->SetGold(10000);
  // The answers are used in order and 0 means opposite things: in the advice box it accepts, in
  // the ruler's yes-or-no box it refuses.
  w.scope.display.answers = {0, 0};  // the advice: accept; the ruler: No
  CCourtGoldRequest request(&w.root, w.gen[0], w.Rank(19));
  request.Execute();
  EXPECT_EQ(w.force->GetRank(), w.Rank(19));
  // The price is 30 percent of 10000, so 3000 leaves the city despite the ruler's No.
  EXPECT_EQ(w.home->GetGold(), 7000);
  EXPECT_EQ(w.gunshi->GetGunshiValue(), 400);
}

// Each refusal has its own reason id. 999 gold fails and 1000 is enough, so the second command can
// be refused for nothing but the force already holding rank 0. A force without a rank may go to
// court.
TEST(Court, CommandReasons) {
  Court w;
  w.MakePlayer(w.ruler);
  w.home->SetGold(999);
  CChouteiCommand poor(&w.root, w.ruler, w.home);
  EXPECT_FALSE(poor.Check(-1));
  EXPECT_EQ(poor.GetReasonId(), 4023);
  w.home->SetGold(1000);
  w.force->SetRank(w.Rank(0));
  CChouteiCommand top(&w.root, w.ruler, w.home);
  EXPECT_FALSE(top.Check(-1));
  EXPECT_EQ(top.GetReasonId(), 4060);
  w.force->SetRank(nullptr);
  CChouteiCommand fine(&w.root, w.ruler, w.home);
  EXPECT_TRUE(fine.Check(-1));
}
