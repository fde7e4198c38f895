// Visits, gifts, letters and patrols: who may be reached, who receives whom,
// what a refusal costs, what a gift and a letter change.
#include <gtest/gtest.h>

#include <set>

#include "commands/actions/InteractionActions.h"
#include "commands/actions/InteractionEvents.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "world/GameRecord.h"

using namespace cmdtest;

namespace {

struct Interaction : World {
  Interaction() {
    SetRandomSeed(4321);
    MakePlayer(gen[0]);
    me = gen[0];
    me->SetGold(1000);
    other = doc.Data().GetBushou(10);
  }
  CGameRecord* Record() { return doc.Data().GetGameRecord(); }
  // Runs the action as a command node would: check, then the task steps.
  bool RunChecked(CTask* action) {
    if (!action->RunCheck(-1)) {
      delete action;
      return false;
    }
    return Run(action);
  }
  CBushou* me;
  CBushou* other;  // the foreign ruler
};

}  // namespace

TEST(Interaction, VisitChanceTable) {
  Interaction w;
  // A free officer receives anybody.
  EXPECT_EQ(GetVisitChance(w.me, w.free), 100);
  // An officer never receives the one he dislikes.
  w.free->SetDislikedBushou(w.me);
  EXPECT_EQ(GetVisitChance(w.me, w.free), 0);
  // A governor visiting an officer of his own force.
  w.MakePlayer(w.gov, 1);
  EXPECT_EQ(GetVisitChance(w.gov, w.gen[1]), 100);
  // An ordinary officer at an enemy ruler's door, no friendship at all.
  w.force->SetFriendship(w.other->GetKunshu(), 0);
  EXPECT_EQ(GetVisitChance(w.me, w.other), 0);
  w.force->SetFriendship(w.other->GetKunshu(), 50);
  EXPECT_EQ(GetVisitChance(w.me, w.other), 20);
  // Intimacy counts three times, unclamped.
  w.me->SetIntimacy(w.other, 40);
  EXPECT_EQ(w.me->GetIntimacy(w.other), 40);
  EXPECT_EQ(GetVisitChance(w.me, w.other), 140);
  // A greedy officer takes any gift; others weigh it as a visit.
  EXPECT_EQ(GetGiftChance(w.me, w.gen[1]), GetVisitChance(w.me, w.gen[1]));
  w.other->SetStrategyTendency(6);
  w.me->SetIntimacy(w.other, 0);
  w.force->SetFriendship(w.other->GetKunshu(), 0);
  EXPECT_EQ(GetGiftChance(w.me, w.other), 100);
  EXPECT_EQ(GetVisitChance(nullptr, w.other), 0);
}

TEST(Interaction, ReachAndTheOneVisitRule) {
  Interaction w;
  EXPECT_FALSE(CanVisit(w.me, w.me));
  EXPECT_TRUE(CanVisit(w.me, w.gen[1]));   // same city
  EXPECT_TRUE(CanVisit(w.me, w.farGen));   // a city of his force
  EXPECT_FALSE(CanVisit(w.me, w.other));   // unknown foreign city
  w.me->SetIntimacy(w.other, 1);
  EXPECT_TRUE(CanVisit(w.me, w.other));
  w.other->MarkVisitedBy(w.me);
  EXPECT_TRUE(CanVisit(w.me, w.other));
  w.Record()->SetStateFlag4();
  EXPECT_FALSE(CanVisit(w.me, w.other));
}

TEST(Interaction, RefusedVisitPaysAndCountsAsTheMonthsVisit) {
  Interaction w;
  w.Record()->SetStateFlag4();
  w.gen[1]->SetDislikedBushou(w.me);
  const int ap = w.me->GetActionPoints();
  const int exp = w.me->GetCharismaExp();
  // Check passes, the consent does not: the action ends in its start.
  EXPECT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.gen[1])));
  EXPECT_EQ(w.me->GetActionPoints(), ap - 40);
  EXPECT_EQ(w.me->GetPrevCommand(), CMD_VISIT);
  EXPECT_TRUE(w.gen[1]->WasVisitedBy(w.me));
  EXPECT_GT(w.me->GetCharismaExp(), exp);
  // A second try this month is refused by the check, without cost.
  CVisitAction again(&w.root, w.me, w.gen[1]);
  EXPECT_FALSE(again.RunCheck(-1));
  EXPECT_EQ(again.GetReasonId(), 4006);
  EXPECT_EQ(w.me->GetActionPoints(), ap - 40);
}

TEST(Interaction, TwoComputerOfficersNeverInteract) {
  Interaction w;
  CVisitAction a(&w.root, w.gen[1], w.gen[2]);
  EXPECT_FALSE(a.RunCheck(-1));
  CVisitAction self(&w.root, w.me, w.me);
  EXPECT_FALSE(self.RunCheck(-1));
}

TEST(Interaction, AcceptedVisitRunsItsRunnerAndPays) {
  Interaction w;
  const int ap = w.me->GetActionPoints();
  EXPECT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.free)));
  EXPECT_EQ(w.me->GetActionPoints(), ap - 40);
  EXPECT_TRUE(w.free->WasVisitedBy(w.me));
}

TEST(Interaction, GiftToAGreedyOfficerAndItsPrice) {
  Interaction w;
  std::set<int> gains;
  for (int i = 0; i < 40; ++i) {
    w.me->SetGold(1000);
    w.me->SetActionPoints(200);
    w.me->SetIntimacy(w.gen[1], 0);
    w.gen[1]->SetStrategyTendency(6);
    w.gen[1]->ClearVisitedMarks();
    ASSERT_TRUE(w.RunChecked(new CGiftAction(&w.root, w.me, w.gen[1])));
    gains.insert(w.me->GetIntimacy(w.gen[1]));
    EXPECT_EQ(w.me->GetGold(), 800);
  }
  EXPECT_EQ(*gains.begin(), 40);
  EXPECT_EQ(*gains.rbegin(), 45);

  // An ordinary officer weighs his duty.
  w.me->SetGold(1000);
  w.me->SetIntimacy(w.gen[2], 0);
  w.gen[2]->SetStrategyTendency(0);
  w.gen[2]->SetDuty(15);
  w.gen[2]->ClearDislike();
  w.gen[2]->SetDislikedBushou(nullptr);
  ASSERT_TRUE(w.RunChecked(new CGiftAction(&w.root, w.me, w.gen[2])));
  EXPECT_GE(w.me->GetIntimacy(w.gen[2]), 20);
  EXPECT_LE(w.me->GetIntimacy(w.gen[2]), 25);

  // 200 gold may be given, 199 may not.
  w.me->SetGold(199);
  CGiftAction poor(&w.root, w.me, w.gen[1]);
  EXPECT_FALSE(poor.RunCheck(-1));
  EXPECT_EQ(poor.GetReasonId(), 4026);
  CString text;
  poor.GetReasonText(4026, text);
  EXPECT_FALSE(text.IsEmpty());
  w.me->SetGold(200);
  w.gen[1]->ClearVisitedMarks();
  EXPECT_TRUE(w.RunChecked(new CGiftAction(&w.root, w.me, w.gen[1])));
  EXPECT_EQ(w.me->GetGold(), 0);
}

TEST(Interaction, LetterNeverLiftsIntimacyAboveFifty) {
  Interaction w;
  struct Case {
    int before, low, high;
  } cases[] = {{0, 3, 10}, {48, 48, 50}, {50, 50, 50}, {70, 70, 70}};
  for (const Case& c : cases) {
    for (int i = 0; i < 20; ++i) {
      w.me->SetIntimacy(w.gen[1], c.before);
      w.gen[1]->ClearVisitedMarks();
      w.me->SetActionPoints(200);
      w.me->SetCharismaExp(0);
      const int exp = w.me->GetCharismaExp();
      ASSERT_TRUE(w.RunChecked(new CLetterAction(&w.root, w.me, w.gen[1])));
      const int after = w.me->GetIntimacy(w.gen[1]);
      EXPECT_GE(after, c.low) << c.before;
      EXPECT_LE(after, c.high) << c.before;
      EXPECT_GT(w.me->GetCharismaExp(), exp);
    }
  }
  // The letter costs 10 and nobody refuses it, not even a hostile one.
  w.gen[1]->SetDislikedBushou(w.me);
  w.gen[1]->ClearVisitedMarks();
  const int ap = w.me->GetActionPoints();
  EXPECT_TRUE(w.RunChecked(new CLetterAction(&w.root, w.me, w.gen[1])));
  EXPECT_EQ(w.me->GetActionPoints(), ap - 10);
}

TEST(Interaction, PatrolIsForPlayersAndTheListsEndAtMinusOne) {
  Interaction w;
  CPatrolAction computer(&w.root, w.gen[1]);
  EXPECT_FALSE(computer.RunCheck(-1));
  const int ap = w.me->GetActionPoints();
  EXPECT_TRUE(w.RunChecked(new CPatrolAction(&w.root, w.me)));
  EXPECT_EQ(w.me->GetActionPoints(), ap - 30);
  EXPECT_EQ(kVisitEventList[32], -1);
  EXPECT_EQ(kVisitEventList[31], 29);
  EXPECT_EQ(kLetterEventList[2], -1);
  EXPECT_EQ(kPatrolEventList[15], 44);
}

TEST(Interaction, AFirstMeetingOnlyBetweenStrangers) {
  Interaction w;
  // Only the first event whose condition holds plays: once they know each
  // other, the first meeting is over.
  struct Case {
    int before, duty;
    bool meets;
  } cases[] = {{0, 0, true}, {0, 15, true}, {1, 15, false}};
  for (const Case& c : cases) {
    w.me->SetActionPoints(200);
    w.me->SetIntimacy(w.free, c.before);
    w.free->SetDuty(c.duty);
    w.free->ClearVisitedMarks();
    ASSERT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.free)));
    const int after = w.me->GetIntimacy(w.free);
    if (c.meets) {
      EXPECT_GE(after, c.duty + 3);
      EXPECT_LE(after, c.duty + 5);
    } else {
      // Acquainted already: the talk of the day, not a dutiful welcome.
      EXPECT_GE(after, c.before + 10);
      EXPECT_LE(after, c.before + 12);
    }
  }
}

TEST(Interaction, ARichFriendPaysLessTheCloserHeIs) {
  Interaction w;
  w.free->AddSkill(1u << 31);
  struct Case {
    int intimacy, gold;
  } cases[] = {{100, 300}, {50, 500}, {21, 500}};
  for (const Case& c : cases) {
    int seen = -1;
    for (int i = 0; i < 40 && seen < 0; ++i) {
      w.me->SetActionPoints(200);
      w.me->SetGold(0);
      w.me->SetIntimacy(w.free, c.intimacy);
      w.free->ClearVisitedMarks();
      ASSERT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.free)));
      if (w.me->GetGold() > 0) seen = w.me->GetGold();
    }
    EXPECT_EQ(seen, c.gold) << c.intimacy;
  }
  // Never with 500 gold in his purse.
  for (int i = 0; i < 20; ++i) {
    w.me->SetActionPoints(200);
    w.me->SetGold(500);
    w.me->SetIntimacy(w.free, 60);
    w.free->ClearVisitedMarks();
    ASSERT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.free)));
    EXPECT_EQ(w.me->GetGold(), 500);
  }
}

TEST(Interaction, AVisitToASickFriendNeverWorsensHim) {
  Interaction w;
  std::set<int> gains;
  for (int i = 0; i < 30; ++i) {
    w.me->SetActionPoints(200);
    w.me->SetIntimacy(w.free, 30);
    w.free->ClearVisitedMarks();
    w.free->SetHealth(3);
    ASSERT_TRUE(w.RunChecked(new CVisitAction(&w.root, w.me, w.free)));
    EXPECT_LE(w.free->GetHealth(), 3);
    gains.insert(w.me->GetIntimacy(w.free) - 30);
  }
  EXPECT_EQ(*gains.begin(), 15);
  EXPECT_EQ(*gains.rbegin(), 17);
}
