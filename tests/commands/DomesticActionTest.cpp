// The work of the domestic actions: amounts, gold, caps, proposals and
// consent, and the silent computer use.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/PlayerCommands.h"
#include "commands/actions/DomesticActions.h"
#include "commands/player/DomesticCommands.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

// Looks for a part of a line, since the logged lines carry more than the message number, such as a
// kind before it and arguments after it. A short number is also found inside a longer one, so pass
// the full number.
bool Logged(const std::vector<std::string>& log, const std::string& part) {
  for (const std::string& line : log)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(DomesticAction, AmountFromAbilityStandingAndDraw) {
  // The rows fit 2 × (quotient + r + 5), where the quotient is ability × (100 + standing) × 2 ÷
  // 1300 rounded down. For 50, 50 and 2 this is 2 × (11 + 2 + 5) = 36; for 80, 20 and 1 it is 2 ×
  // (14 + 1 + 5) = 40. Ability is held within 10 to 110 and standing to at most 100 before that.
  struct Case {
    int ability, standing, r, amount;
  } cases[] = {
      {10, 0, 0, 12},    // the least
      {110, 100, 4, 84}, // the most
      {5, 0, 0, 12},     // ability below 10 counts as 10
      {150, 400, 4, 84}, // ability and standing capped
      {50, 50, 2, 36},   // 50 × 150 × 2 ÷ 1300 = 11
      {80, 20, 1, 40},   // 80 × 120 × 2 ÷ 1300 = 14
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    EXPECT_EQ(DomesticAmount(c.ability, c.standing, c.r), c.amount);
  }
}

TEST(DomesticAction, OnlyTheFiveHaveARowAndAnyOtherCommandIsRefusedLoudly) {
  for (int index : {CMD_CULTIVATE, CMD_COMMERCE, CMD_PUBLIC_ORDER, CMD_REPAIR, CMD_TECHNOLOGY}) {
    SCOPED_TRACE(index);
    const DomesticWork* w = FindDomesticWork(index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->index, index);
    // Both lookups must give the same row by address, not merely an equal copy.
    EXPECT_EQ(&GetDomesticWork(index), w);
  }
  // Each of these once fell back to public order without a word.
  World w;
  const int others[] = {-1, CMD_PRODUCE, CMD_TRAIN, CMD_MENU_SELF, 9999};
  for (int index : others) {
    SCOPED_TRACE(index);
    // Find reports an unknown command with null for callers that want to test; Get and the
    // functions below it throw instead.
    EXPECT_EQ(FindDomesticWork(index), nullptr);
    EXPECT_THROW(GetDomesticWork(index), std::out_of_range);
    EXPECT_THROW(DomesticCityValue(index, w.city), std::out_of_range);
    EXPECT_THROW(DomesticCityCap(index, w.city), std::out_of_range);
    EXPECT_THROW(MakeDomesticAction(&w.root, index, w.gov, NoneBushou(), w.List({w.gen[0]})), std::out_of_range);
  }
}

TEST(DomesticAction, EachWorkerRaisesTheCityBySixthOfHisAmountAndGainsIt) {
  World w;
  SetRandomSeed(7);
  // Ability, standing, merit and order are read before the run, because the work itself raises the
  // merit and the order they are compared with.
  const int ability = w.gen[0]->GetPolitics();
  const int standing = std::min(w.gen[0]->GetToshiReputation(w.city), 100);
  const int merit = w.gen[0]->GetMerit();
  const int order = w.city->GetPublicOrder();
  ASSERT_TRUE(w.Run(new CChianAction(&w.root, w.gov, w.List({w.gen[0]}))));
  // The draw isn't visible from outside, so the amount is recovered from the merit gained and then
  // has to match one of the five possible draws, 0 to 4. The city gets a sixth of it rounded down:
  // an amount of 40 gives 6.
  const int amount = w.gen[0]->GetMerit() - merit;
  bool fits = false;
  for (int r = 0; r < 5; ++r) fits = fits || DomesticAmount(ability, standing, r) == amount;
  EXPECT_TRUE(fits) << amount;
  EXPECT_EQ(w.city->GetPublicOrder(), order + amount / 6);
  EXPECT_EQ(w.city->GetGold(), 990);
}

TEST(DomesticAction, GoldRunsOutDuringTheWorkAndEveryoneStillWorks) {
  World w;
  // Each worker costs 10 gold: the first leaves 5, the second takes what is left, the third finds
  // nothing. The gold stops at 0, and all three still spend 50 of their 200 points.
  w.city->SetGold(15);
  const int order = w.city->GetPublicOrder();
  ASSERT_TRUE(w.Run(new CChianAction(&w.root, w.gov, w.List({w.gen[0], w.gen[1], w.gen[2]}))));
  EXPECT_EQ(w.city->GetGold(), 0);
  for (CBushou* b : w.gen) {
    EXPECT_EQ(b->GetActionPoints(), 150);
    EXPECT_TRUE(b->IsActionLocked());
  }
  // The least amount is 12 and 12 ÷ 6 = 2, so three workers add at least 6.
  EXPECT_GE(w.city->GetPublicOrder(), order + 3 * 2);
}

TEST(DomesticAction, TheCapTakesWhatTheLastWorkersWouldAdd) {
  World w;
  // The first worker adds at least 2 and so reaches 100 alone. Nothing is left for the second to
  // add, yet he is locked like any other worker.
  w.city->SetPublicOrder(98);
  ASSERT_TRUE(w.Run(new CChianAction(&w.root, w.gov, w.List({w.gen[0], w.gen[1]}))));
  EXPECT_EQ(w.city->GetPublicOrder(), 100);
  EXPECT_TRUE(w.gen[1]->IsActionLocked()) << "the second still worked";
  w.city->SetTechnology(999);
  // Uses gen[2], because the first two are locked by the work above.
  ASSERT_TRUE(w.Run(new CGijutsuAction(&w.root, w.gov, w.List({w.gen[2]}))));
  EXPECT_EQ(w.city->GetTechnology(), 1000);
}

TEST(DomesticAction, TheComputerBuildsTheFiveDirectlyAndTheyWorkSilently) {
  struct Case {
    int index;
    int (CToshi::*value)() const;
    // True for the two works that lower public order as a side effect.
    bool ordersDown;
  } cases[] = {
      {CMD_CULTIVATE, &CToshi::GetDevelopment, true}, {CMD_COMMERCE, &CToshi::GetCommerce, true},
      {CMD_PUBLIC_ORDER, &CToshi::GetPublicOrder, false}, {CMD_REPAIR, &CToshi::GetDefence, false},
      {CMD_TECHNOLOGY, &CToshi::GetTechnology, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    World w;
    const int before = (w.city->*c.value)();
    const int order = w.city->GetPublicOrder();
    // The none officer is passed where a proposal would name its approver, so the governor orders
    // the work himself.
    CTask* a = MakeDomesticAction(&w.root, c.index, w.gov, NoneBushou(), w.List({w.gen[0], w.gen[1]}));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<CCommand*>(a)->GetCommandIndex(), c.index);
    ASSERT_TRUE(w.Run(a));
    // For this work public order is the value being raised, so the side effect can't be checked
    // separately. In both branches two workers add at least 2 each, hence the 4.
    if (c.index == CMD_PUBLIC_ORDER) {
      EXPECT_GE(w.city->GetPublicOrder(), before + 4);
    } else {
      EXPECT_GE((w.city->*c.value)(), before + 4);
      EXPECT_EQ(w.city->GetPublicOrder() < order, c.ordersDown);
    }
    EXPECT_EQ(w.city->GetGold(), 980);
    // The streamed text is evaluated just when the check fails, that is when there is a line, so
    // front() isn't called on an empty log.
    EXPECT_TRUE(w.scope.display.Lines().empty()) << w.scope.display.Lines().front();
    EXPECT_TRUE(w.doc.shownMessages.empty());
  }
}

TEST(DomesticAction, AHumanPartyHearsTheSpeechesAndReports) {
  World w;
  // Making the leader a player is the one difference from the silent runs, and it is enough to
  // bring out the speeches.
  w.MakePlayer(w.gov);
  ASSERT_TRUE(w.Run(new CShougyouAction(&w.root, w.gov, w.List({w.gen[0]}))));
  const auto& log = w.scope.display.Lines();
  EXPECT_TRUE(Logged(log, "M11013")) << "the best participant's closing line";
  EXPECT_TRUE(w.gov->TestPlayerFlag4000()) << "the leader's work mark";
  EXPECT_FALSE(w.gov->TestPlayerFlag1000());
}

TEST(DomesticAction, ComputerApproverDecidesByTheKeyedChanceTheSameEachTime) {
  World w;
  // Two separate actions ask about the same proposal in an unchanged world. A draw from a running
  // random sequence could differ between them; a keyed one may not.
  int answers[2];
  for (int& answer : answers) {
    CChianAction a(&w.root, w.gen[0], w.gov, w.List({w.gen[0]}));
    answer = a.AskApproval();
  }
  EXPECT_EQ(answers[0], answers[1]);
}

TEST(DomesticAction, HumanApproverAnswersInTheDialogInTheApproversMode) {
  for (int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    World w;
    w.MakePlayer(w.gov);
    DialogScript script;
    script.answer = answer;
    CBushou* proposer = w.gen[0];
    // Gives the rejection a known value to lower: 60 becomes 59.
    proposer->SetIntimacy(w.gov, 60);
    // The dialog is the game's approver's.
    GameApprovers approvers;
    ASSERT_TRUE(w.Run(new CChianAction(&w.root, proposer, w.gov, w.List({proposer, w.gen[1]}))));
    ASSERT_EQ(script.modes, std::vector<int>{2});
    EXPECT_EQ(script.initiallyChosen, 2) << "everybody is chosen";
    // The approver sees the proposed participants already chosen and can't change them, just
    // accept or reject the whole.
    EXPECT_FALSE(script.couldChoose);
    if (answer == 1) {
      // Two workers at 10 each: 1000 - 20 = 980.
      EXPECT_EQ(w.city->GetGold(), 980);
    } else {
      EXPECT_EQ(w.city->GetGold(), 1000) << "a rejection costs nothing";
      EXPECT_EQ(proposer->GetActionPoints(), 200);
      EXPECT_EQ(proposer->GetIntimacy(w.gov), 59);
    }
  }
}

TEST(DomesticAction, AHumanParticipantWhoSaysNoIsLeftOut) {
  World w;
  w.MakePlayer(w.gen[1]);
  // The single scripted answer, 0, is the participant's no.
  w.scope.display.answers = {0};
  w.gen[1]->SetIntimacy(w.gov, 60);
  ASSERT_TRUE(w.Run(new CKaikonAction(&w.root, w.gov, w.List({w.gen[0], w.gen[1]}))));
  EXPECT_EQ(w.gen[1]->GetActionPoints(), 200);
  EXPECT_FALSE(w.gen[1]->IsActionLocked());
  // Set from the participant's side and read from the governor's: the refusal takes 60 down to 50.
  // The remaining worker alone is paid for, which leaves 990.
  EXPECT_EQ(w.gov->GetIntimacy(w.gen[1]), 50);
  EXPECT_EQ(w.city->GetGold(), 990);
  EXPECT_TRUE(Logged(w.scope.display.Lines(), "M3006"));
  EXPECT_TRUE(Logged(w.scope.display.Lines(), "M3009"));
}
