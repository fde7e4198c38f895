// Trading food with the merchant: prices, the commands' reasons, the
// dialogs' limits and the two actions, driven as the player and as the
// computer would.
#include <gtest/gtest.h>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/player/MarketCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "world/GameRecord.h"

using namespace cmdtest;

namespace {

// Trades food for gold in cities that have a merchant, through player commands or by running the
// actions directly. The fixture stocks two cities with 5000 food and sets the rates, and the
// governor is a player unless a test asks for a computer one. A DialogScript that is set up before
// the run supplies executor, amount and answer, and afterwards holds the limits and modes the
// dialog showed. Query only checks a command and deletes it, while Run carries it out.
struct Market : World {
  explicit Market(bool humanGovernor = true) {
    UsePlayerCommands();
    for (CToshi* t : {home, city}) {
      t->SetTravellingMerchant();
      t->SetFood(5000);
    }
    SetRates(3, 12);
    if (humanGovernor) MakePlayer(gov);
  }
  GameApprovers approvers;
  // The record's drift level serves as the buying rate and its drift range as the selling rate: at
  // 3 and 12 one gold buys 3 food, and 12 food bring one gold.
  void SetRates(int buy, int sell) {
    CGameRecord* r = doc.Data().GetGameRecord();
    r->SetDriftLevel(buy);
    r->SetDriftRange(sell);
  }
  struct Answer {
    bool enabled;
    int reason;
  };
  Answer Query(int id, CBushou* officer, CToshi* where) {
    CTask* t = MakeRegisteredPlayerCommand(id, &root, officer, where);
    // Braces evaluate from left to right, so the check has run before its reason id is read.
    Answer a{t->RunCheck(-1), t->GetReasonId()};
    CString text;
    t->GetReason(text);
    if (!a.enabled) {
      EXPECT_FALSE(text.IsEmpty()) << a.reason;
    }
    delete t;
    return a;
  }
};

}  // namespace

TEST(Market, PricesRoundAndTheSkillHelpsOnlyTheBuyer) {
  World w;
  CBushou* trader = w.gen[0];
  trader->AddSkill(kSkillTrade);
  // Costs round up, 100 / 3 to 34; the skill then takes seven tenths rounded down, 23, which makes
  // a cost of 1 free.
  EXPECT_EQ(BuyCostForFood(100, 3, NoneBushou()), 34);
  EXPECT_EQ(BuyCostForFood(100, 3, trader), 23);
  EXPECT_EQ(BuyCostForFood(1, 9, NoneBushou()), 1);
  EXPECT_EQ(BuyCostForFood(1, 9, trader), 0);
  EXPECT_EQ(BuyCostForFood(10, 0, NoneBushou()), 10) << "a rate of 0 counts as 1";
  EXPECT_EQ(BuyFoodForGold(10, 3, NoneBushou()), 30);
  EXPECT_EQ(BuyFoodForGold(10, 3, trader), 42);
  EXPECT_EQ(SellGainForFood(100, 12), 8);
  EXPECT_EQ(SellGainForFood(11, 12), 0);
  EXPECT_EQ(SellGainForFood(10, 0), 10);
  EXPECT_EQ(SellFoodForGold(3, 12), 36);
  // The rate is applied before the skill: 27000000 × 10 / 7 is 38571428, while dividing first
  // would give 4285714 × 9 = 38571426.
  EXPECT_EQ(BuyFoodForGold(3000000, 9, trader), 38571428);
}

TEST(Market, CommandReasons) {
  // Command 33526 buys and 33525 sells. A reason of -1 goes with an enabled command; the refusals
  // cover no gold, a full granary, less food than one gold costs, a full treasury and no merchant.
  struct Case {
    int id;
    int gold, food;
    bool merchant;
    int sell;
    bool enabled;
    int reason;
  } cases[] = {
      {33526, 0, 100, true, 12, false, 4024},       {33525, 0, 100, true, 12, true, -1},
      {33526, 1, 100, true, 12, true, -1},          {33526, 100, 3000000, true, 12, false, 4030},
      {33525, 100, 15, true, 16, false, 4028},      {33525, 100, 16, true, 16, true, -1},
      {33525, 3000000, 100, true, 12, false, 4029}, {33526, 100, 100, false, 12, false, 4034},
      {33525, 100, 100, false, 12, false, 4034},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " reason " + std::to_string(c.reason));
    Market m;
    m.city->SetGold(c.gold);
    m.city->SetFood(c.food);
    if (!c.merchant) m.city->ClearTravellingMerchant();
    m.SetRates(3, c.sell);
    const auto a = m.Query(c.id, m.gov, m.city);
    EXPECT_EQ(a.enabled, c.enabled);
    EXPECT_EQ(a.reason, c.reason);
  }
}

TEST(Market, BuyingThroughTheDialog) {
  Market m;
  m.city->SetGold(1000);
  m.city->SetFood(2999990);
  DialogScript script;
  script.executor = m.gen[1];
  script.amount = 500;
  CTask* cmd = MakeRegisteredPlayerCommand(33526, &m.root, m.gov, m.city);
  ASSERT_NE(dynamic_cast<CMarketBuyCommand*>(cmd), nullptr);
  ASSERT_TRUE(m.Run(cmd));
  EXPECT_EQ(script.maxAmount, 10) << "the granary holds only 10 more";
  EXPECT_EQ(script.shownAmount, 10);
  EXPECT_EQ(m.city->GetFood(), 3000000);
  // Ten food at three a gold cost 10 / 3 rounded up, 4 gold.
  EXPECT_EQ(m.city->GetGold(), 1000 - 4);
  EXPECT_TRUE(m.gen[1]->IsActionLocked());
  // The governor pays the 10 points for the order, though another officer carries it out and is
  // locked.
  EXPECT_EQ(m.gov->GetActionPoints(), 190);
}

TEST(Market, TheBuyersSkillRaisesWhatTheGoldBuys) {
  Market m;
  m.city->SetGold(100);
  m.city->SetFood(0);
  m.gen[2]->AddSkill(kSkillTrade);
  DialogScript script;
  script.amount = 1000000;
  // An unskilled executor gets 100 × 3 = 300 food although a skilled trader is in the same city:
  // only the executor's skill counts.
  script.executor = m.gen[0];
  ASSERT_TRUE(m.Run(MakeRegisteredPlayerCommand(33526, &m.root, m.gov, m.city)));
  EXPECT_EQ(script.maxAmount, 300);
  EXPECT_EQ(m.city->GetGold(), 0);
  EXPECT_EQ(m.city->GetFood(), 300);

  Market n;
  n.city->SetGold(100);
  n.city->SetFood(0);
  n.gen[2]->AddSkill(kSkillTrade);
  DialogScript skilled;
  skilled.amount = 1000000;
  skilled.executor = n.gen[2];
  ASSERT_TRUE(n.Run(MakeRegisteredPlayerCommand(33526, &n.root, n.gov, n.city)));
  EXPECT_EQ(skilled.maxAmount, 428);
  EXPECT_EQ(n.city->GetFood(), 428);
  // 428 food cost 143 gold at the plain rate, and seven tenths of that is 100, so the treasury is
  // emptied exactly.
  EXPECT_EQ(n.city->GetGold(), 100 - 143 * 7 / 10);
}

TEST(Market, SellingOrdersTheLeastDeservingFirstAndCapsTheGold) {
  Market m;
  m.city->SetGold(2999995);
  m.city->SetFood(1000);
  m.gen[0]->SetMerit(500);
  m.gen[1]->SetMerit(20);
  m.gen[2]->SetMerit(300);
  m.gov->SetMerit(1000);
  DialogScript script;
  script.amount = 1000;
  ASSERT_TRUE(m.Run(MakeRegisteredPlayerCommand(33525, &m.root, m.gov, m.city)));
  EXPECT_EQ(script.firstExecutor, m.gen[1]);
  // The limit comes from the treasury, not the stock: 60 of the 1000 food fill it.
  EXPECT_EQ(script.maxAmount, 60) << "five gold of room at twelve food each";
  EXPECT_EQ(m.city->GetGold(), 3000000);
  EXPECT_EQ(m.city->GetFood(), 940);
  EXPECT_TRUE(m.gen[1]->IsActionLocked());
}

TEST(Market, ZeroAmountOrCancelBuildsNothing) {
  for (int answer : {1, 2}) {
    Market m;
    DialogScript script;
    script.answer = answer;
    // Answer 1 accepts an amount of 0 and answer 2 cancels an amount of 50; both must leave gold
    // and action points alone.
    script.amount = answer == 1 ? 0 : 50;
    ASSERT_TRUE(m.Run(MakeRegisteredPlayerCommand(33525, &m.root, m.gov, m.city)));
    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(script.couldExecute && answer == 1);
    EXPECT_EQ(m.city->GetGold(), 1000);
    EXPECT_EQ(m.gov->GetActionPoints(), 200);
  }
}

TEST(Market, AStrategistProposesToTheComputerGovernorByItsKeyedChance) {
  std::vector<int> outcomes;
  for (int run = 0; run < 2; ++run) {
    Market m(false);
    m.home->SetGold(100);
    m.MakePlayer(m.gunshi, 1);
    m.gunshi->SetGunshiValue(100);
    DialogScript script;
    script.amount = 30;
    const auto a = m.Query(33526, m.gunshi, m.home);
    ASSERT_TRUE(a.enabled) << a.reason;
    ASSERT_TRUE(m.Run(MakeRegisteredPlayerCommand(33526, &m.root, m.gunshi, m.home)));
    EXPECT_EQ(script.modes, std::vector<int>{1});
    outcomes.push_back(m.home->GetGold());
  }
  // Which answer the governor gives is left open; two identical worlds must agree on it.
  EXPECT_EQ(outcomes[0], outcomes[1]) << "the same proposal gets the same answer";
}

TEST(Market, AHumanApproverSeesTheTradeReadOnly) {
  for (int answer : {1, 2}) {
    Market m(false);
    m.MakePlayer(m.gunshi, 1);
    m.gunshi->SetGunshiValue(100);
    m.MakePlayer(m.ruler, 2);
    CBushou* approver = GetCityCommander(CMD_MARKET_SELL, m.gunshi, m.home);
    ASSERT_EQ(approver, m.ruler);
    CMarketSellAction action(&m.root, m.gunshi, m.ruler, m.homeGen, 120);
    DialogScript script;
    script.answer = answer;
    // The approval is 1 when the dialog is accepted and 0 when it is cancelled, and the one dialog
    // opened is in mode 2.
    EXPECT_EQ(action.AskApproval(), answer == 1 ? 1 : 0);
    EXPECT_EQ(script.modes, std::vector<int>{2});
    EXPECT_EQ(script.shownAmount, 120) << "the proposed amount, unchanged";
  }
}

TEST(Market, TheComputerTradesSilently) {
  World w;
  w.city->SetTravellingMerchant();
  w.doc.Data().GetGameRecord()->SetDriftRange(12);
  w.city->SetFood(1000);
  auto* sell = new CMarketSellAction(&w.root, w.gov, w.gen[0], 600);
  ASSERT_TRUE(w.Run(sell));
  EXPECT_EQ(w.city->GetFood(), 400);
  // 600 food at 12 a gold add 50 to the starting 1000.
  EXPECT_EQ(w.city->GetGold(), 1050);
  EXPECT_TRUE(w.scope.display.Lines().empty());
}
