// The missions of office, grade, court rank, treasures, talent, the two
// contests, landmarks and personal feats on the generated sample world: who
// is offered them and for how long, and how each is judged and reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "missions/PersonalMissionCodes.h"
#include "tests/missions/MissionFixture.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

class PersonalMissionTest : public MissionFixture {
 protected:
  CKunshu* Own() { return B(271)->GetKunshu(); }
  // Returns a copy in the order of the officers' ids. Callers may therefore move officers to
  // another force while looping over it, and the first entry stays the same as long as nobody's
  // force or status changes.
  std::vector<CBushou*> Vassals(CKunshu* force) {
    std::vector<CBushou*> list;
    for (int i = 0; i < kBushouCount; ++i)
      if (IsValidBushou(B(i)) && B(i)->GetKunshu() == force && B(i)->IsStatusIn(kStatusMaskVassal)) list.push_back(B(i));
    return list;
  }
  void SetAbilities(CBushou* b, int v) {
    // Sets base values only. Treasures can change what an officer is worth in the end, so tests
    // that compare exact sums take them away first with UnholdAll.
    b->SetBaseWar(v), b->SetBaseIntelligence(v), b->SetBasePolitics(v), b->SetBaseCharisma(v);
  }
  void UnholdAll() {
    for (int i = 0; i < kItemCount; ++i) {
      CItem* item = D().GetItem(i);
      // Goes through the holder, so that the item leaves his possessions as well as losing its
      // owner.
      if (IsValidItem(item) && IsValidBushou(item->GetHolder())) item->GetHolder()->RemoveItem(item);
    }
  }
  // Judges and reports a running mission of `code` due in month 7 of 202;
  // `setup` runs after the mission block is set.
  template <class R>
  std::pair<int, int> Judge(CBushou* b, int code, const std::function<void()>& setup) {
    // The record is cleared after the setup, so only lines of the report are counted. Dates,
    // status, skills and items changed by the setup stay as they are, and callers put them back
    // before a case that depends on them.
    b->ResetMission(0);
    b->SetMissionCode(code);
    b->SetMissionDueYear(202);
    b->SetMissionDueMonth(7);
    setup();
    display_.ClearRecord();
    R r(b, nullptr);
    const int v = r.Judge();
    if (v == 1) r.OnSuccess();
    if (v == 2) r.OnFailure();
    return {v, r.GetReason()};
  }
  // Moves the world to exactly the deadline that Judge sets. The date stays there, so tests return
  // to March 200 before they expect a mission to be running again.
  void Due() { Rec()->SetYear(202), Rec()->SetMonth(7); }
};

using Verdict = std::pair<int, int>;
// A verdict of 0 or 1 carries the reason -1. Only failures have a reason, and its number means
// something different from one mission to another.
const Verdict kRunning{0, -1};
const Verdict kSuccess{1, -1};
Verdict Failed(int reason) { return {2, reason}; }

// ---- months to the contests ----

TEST_F(PersonalMissionTest, MonthsToTheContestsFollowTheYearsParity) {
  struct Case {
    int year, month, tournament, poetry, feat;
  } cases[] = {
      {200, 6, 0, 12, 31},  {200, 7, 23, 11, 30}, {201, 1, 17, 5, 48},
      {201, 6, 12, 0, 43},  {201, 7, 11, 23, 42}, {200, 5, 1, 13, 32},
      {201, 5, 13, 1, 44},  {200, 12, 18, 6, 25},
  };
  for (const Case& c : cases) {
    Rec()->SetYear(c.year), Rec()->SetMonth(c.month);
    EXPECT_EQ(GetMonthsToTournament(), c.tournament) << c.year << "/" << c.month;
    EXPECT_EQ(GetMonthsToPoetryContest(), c.poetry) << c.year << "/" << c.month;
    EXPECT_EQ(CMissionOrderProcess24::MonthsToDue(), c.feat) << c.year << "/" << c.month;
  }
}

// The deadline lies one month past the count tested above. In July 200 the tournament is 23 months
// off and the mission gets 24, which ends in July 202. In June 201 the poetry count is 0 and the
// mission still gets one month.
TEST_F(PersonalMissionTest, ContestMissionsFallDueInTheContestMonth) {
  CBushou* b = Player(65);
  SetAbilities(b, 100);  // no rival to catch up with: the months to the contest
  struct Case {
    int year, month, code, dueYear, dueMonth;
  } cases[] = {
      {201, 6, 19, 201, 7}, {201, 7, 19, 203, 7}, {201, 7, 18, 203, 7},
      {200, 7, 16, 202, 7}, {200, 7, 17, 202, 7}, {201, 3, 17, 202, 7},
  };
  for (const Case& c : cases) {
    Rec()->SetYear(c.year), Rec()->SetMonth(c.month);
    CMissionOrderProcess* p = nullptr;
    switch (c.code) {
      case 16: p = new CMissionOrderProcess16(b, nullptr); break;
      case 17: p = new CMissionOrderProcess17(b, nullptr); break;
      case 18: p = new CMissionOrderProcess18(b, nullptr); break;
      default: p = new CMissionOrderProcess19(b, nullptr); break;
    }
    // Announce works out the months and Assign turns them into a due date, so the order of the two
    // matters.
    p->Announce();
    p->Assign();
    // Year and month are joined into one number, 202 and 7 into 20207, so a mismatch shows both at
    // once.
    EXPECT_EQ(b->GetMissionDueYear() * 100 + b->GetMissionDueMonth(), c.dueYear * 100 + c.dueMonth)
        << "code " << c.code << " given " << c.year << "/" << c.month;
    // The flag that marks an extension as used is set from the start, because a contest cannot be
    // waited for beyond its month.
    EXPECT_TRUE(b->TestPlayerByteFlag()) << "never extended";
    delete p;
  }
}

// ---- who is offered the contests ----

TEST_F(PersonalMissionTest, HostingNeedsFewEntrantsAndALongLead) {
  CBushou* ruler = Player(271);
  std::vector<CBushou*> vassals = Vassals(Own());
  ASSERT_GE(vassals.size(), 9u);
  for (CBushou* o : vassals) {
    o->RemoveSkill(1u << 10);
    SetAbilities(o, 50);
  }
  // One duelist: 2 * 7 + 3 = 17 months up to the tournament month.
  vassals[0]->AddSkill(1u << 10);
  CMissionOrderProcess16 host(ruler, nullptr);
  // In February 201 the count to June 202 is 16, and the month after makes 17, just enough for one
  // duelist. In March it is 16 and the offer disappears.
  Rec()->SetYear(201), Rec()->SetMonth(2);
  EXPECT_TRUE(host.Check(-1));
  Rec()->SetMonth(3);
  EXPECT_FALSE(host.Check(-1));
  for (std::size_t i = 0; i < 8; ++i) vassals[i]->AddSkill(1u << 10);
  // July 200 gives the longest lead there is, 24 months, so a refusal here can only come from the
  // number of duelists.
  Rec()->SetYear(200), Rec()->SetMonth(7);
  EXPECT_FALSE(host.Check(-1)) << "eight duelists need no push";
  // Taking one of the eight out as a player's officer leaves seven, and the offer returns.
  vassals[1]->SetPlayerIndex(1);
  EXPECT_TRUE(host.Check(-1)) << "a player's duelist does not count";

  // One literatus: 17 months up to the contest month.
  vassals[0]->SetBaseIntelligence(80);
  CMissionOrderProcess18 contest(ruler, nullptr);
  Rec()->SetYear(200), Rec()->SetMonth(2);
  EXPECT_TRUE(contest.Check(-1));
  Rec()->SetMonth(3);
  EXPECT_FALSE(contest.Check(-1));
  Rec()->SetYear(201), Rec()->SetMonth(6);
  EXPECT_FALSE(contest.Check(-1)) << "never in the month before the contest";
  // Together with vassals[0] this makes seven scholars, and leaving out the player's officer gives
  // the six at which no push is needed.
  for (std::size_t i = 1; i < 7; ++i) vassals[i]->SetBasePolitics(75);  // vassals[1] is a player's
  Rec()->SetYear(201), Rec()->SetMonth(7);
  EXPECT_FALSE(contest.Check(-1)) << "six literati";
  CMissionOrderProcess16 notRuler(vassals[2], nullptr);
  EXPECT_FALSE(notRuler.Check(-1));
}

TEST_F(PersonalMissionTest, EnteringTheContestsNeedsAFullFieldAndAChance) {
  UnholdAll();  // abilities as set, without treasures
  std::vector<CBushou*> vassals = Vassals(Own());
  CBushou* b = Player(65);
  // Everyone gets the duel skill, the same abilities and the same health, so that the only
  // difference between the officer and the field is what the test adds later.
  for (CBushou* o : vassals) o->AddSkill(1u << 10), SetAbilities(o, 60), o->SetHealth(0);
  SetAbilities(b, 60);
  Rec()->SetYear(201), Rec()->SetMonth(1);  // 18 months to the tournament
  EXPECT_EQ(CMissionOrderProcess17::GetMonthsNeeded(b), 18) << "level with the field";
  // Seven at 100: b = 100 - 60 - 5 = 35 needs 35 * 100 / 40 = 87 months.
  int raised = 0;
  for (CBushou* o : vassals)
    if (o != b && raised < 7) o->SetBaseWar(100), ++raised;
  EXPECT_EQ(CMissionOrderProcess17::GetMonthsNeeded(b), 0);
  // The study would take only 12 months, but the answer is 18: when there is time enough, the
  // mission lasts until the contest and not just until he has caught up.
  b->SetBaseWar(90);  // b = 5: 5 * 100 / 40 = 12 < 18
  EXPECT_EQ(CMissionOrderProcess17::GetMonthsNeeded(b), 18);
  CMissionOrderProcess17 p(b, nullptr);
  // The field must also be large enough. How many vassals the force has depends on the sample
  // world, so the expected answer is worked out from the count.
  EXPECT_EQ(p.Check(-1), vassals.size() > 8);
  b->RemoveSkill(1u << 10);
  EXPECT_FALSE(p.Check(-1)) << "no 單挑";

  // The poetry contest: the five best rivals' letters.
  for (CBushou* o : vassals) SetAbilities(o, 75);
  SetAbilities(b, 61);  // b = 75 - 66 = 9, step 20: 22 months of study
  Rec()->SetYear(200), Rec()->SetMonth(1);  // 18 months to the contest month
  // Study needs 22 months. With 18 left the answer is 0, with 23 and 24 it is the whole time to
  // the contest, so the three dates lie on both sides of the need.
  EXPECT_EQ(CMissionOrderProcess19::GetMonthsNeeded(b), 0);
  Rec()->SetYear(199), Rec()->SetMonth(8);  // 23 months
  EXPECT_EQ(CMissionOrderProcess19::GetMonthsNeeded(b), 23);
  Rec()->SetYear(201), Rec()->SetMonth(7);  // 24 months
  EXPECT_EQ(CMissionOrderProcess19::GetMonthsNeeded(b), 24);
}

// ---- treasures ----

TEST_F(PersonalMissionTest, TreasureTargetsAreOutOfHisForceAndNeverOutOfReach) {
  CBushou* ruler = Player(271);
  ruler->RemoveSkill(1u << 25);
  UnholdAll();
  CBushou* other = Vassals(D().GetKunshu(5)).front();
  CItem* beast = D().GetItem(10);
  beast->SetKind(11);
  // The holder must serve a force. When he becomes a free officer below, the same item stops being
  // a target.
  other->ReceiveItem(beast);
  CMissionOrderProcess14 p(ruler, nullptr);
  EXPECT_FALSE(p.Check(-1)) << "a sacred beast needs 聖痕";
  ruler->AddSkill(1u << 25);
  ASSERT_TRUE(p.Check(-1));
  p.Announce();
  EXPECT_EQ(p.GetMonths(), 24);
  EXPECT_EQ(CMissionOrderProcess14::ChooseItem(ruler), beast);
  beast->SetKind(2);
  p.Announce();
  EXPECT_EQ(p.GetMonths(), 6);
  other->SetStatusZaiya();
  EXPECT_FALSE(p.Check(-1)) << "a free officer's treasure";

  // Kinds: the seal and the beasts never; counted from what he holds.
  UnholdAll();
  for (int i = 0; i < kItemCount; ++i) {
    CItem* item = D().GetItem(i);
    // Hands him everything but the two kinds that are never asked for, so nothing that could be
    // chosen is left outside.
    if (IsValidItem(item) && item->GetKind() != 9 && item->GetKind() != 11) ruler->ReceiveItem(item);
  }
  // Kind 12 stands for no kind found, and it has to be what comes back while nothing can be
  // chosen.
  int kind = 12, amount = 0;
  CMissionOrderProcess15::ChooseKind(ruler, kind, amount);
  EXPECT_EQ(kind, 12) << "only seals and beasts left outside";
  int given = 0;
  for (int i = 0; i < kItemCount && given < 3; ++i) {
    CItem* item = D().GetItem(i);
    // Lets go of three items of kind 4, which makes it the only kind with anything to gain. Every
    // key must then choose it, and the amount can be 2 or 3 but no more than the three that are
    // free.
    if (IsValidItem(item) && item->GetKind() == 4) ruler->RemoveItem(item), ++given;
  }
  ASSERT_EQ(given, 3);
  const int held = CountHeldItemsOfKind(ruler, 4);
  for (std::uint32_t key = 1; key < 40; ++key) {
    Rec()->SetMissionRandomKey(key);
    CMissionOrderProcess15::ChooseKind(ruler, kind, amount);
    EXPECT_EQ(kind, 4);
    EXPECT_TRUE(amount >= 2 && amount <= 3) << amount;
  }
  CMissionOrderProcess15 q(ruler, nullptr);
  q.Announce();
  q.Assign();
  // The goal stored is the total he must hold, not the number still to find. A mission of 12
  // months asks for two more, so the goal is the number held plus 2.
  EXPECT_EQ(ruler->GetMissionAmount5(), held + q.GetMonths() / 6);
  EXPECT_EQ(ruler->GetMissionItemKind(), 4);
}

// ---- talent ----

TEST_F(PersonalMissionTest, TalentChoiceFollowsWhatOutsidersHave) {
  UnholdAll();
  // Flattens everyone outside the force to middling abilities and no skills, so that the one
  // outsider changed below is the only source of a choice.
  for (int i = 0; i < kBushouCount; ++i)
    if (IsValidBushou(B(i)) && B(i)->GetKunshu() != Own()) SetAbilities(B(i), 50), B(i)->RemoveSkill(~0u);
  CBushou* b = Player(65);
  CBushou* ruler = B(271);
  // 255 means that there is no ability worth asking for.
  EXPECT_EQ(CMissionOrderProcess09::ChooseAbility(b), 255);
  CBushou* outsider = Vassals(D().GetKunshu(5)).front();
  outsider->AddSkill(1u << 5);
  for (std::uint32_t key = 1; key < 20; ++key) {
    Rec()->SetMissionRandomKey(key);
    // The codes count the four abilities first and the skills after them, so skill bit 5 becomes 4
    // + 5 = 9 and war is 0.
    EXPECT_EQ(CMissionOrderProcess09::ChooseAbility(b), 9) << "no stat: always the skill";
  }
  // One outsider is enough for an officer, but a ruler is asked for more people and so needs at
  // least two who have the ability.
  EXPECT_EQ(CMissionOrderProcess09::ChooseAbility(ruler), 255) << "a ruler needs two who have it";
  outsider->RemoveSkill(~0u);
  outsider->SetBaseWar(80);
  EXPECT_EQ(CMissionOrderProcess09::ChooseAbility(b), 0) << "no skill: always the stat";
  outsider->AddSkill(1u << 5);
  int skills = 0;
  for (std::uint32_t key = 1; key < 200; ++key) {
    Rec()->SetMissionRandomKey(key);
    const int a = CMissionOrderProcess09::ChooseAbility(b);
    EXPECT_TRUE(a == 0 || a == 9) << a;
    skills += a == 9;
  }
  // The loop draws 199 times. The wide bounds of 51 to 149 only rule out that one side nearly
  // always wins and do not claim an even split.
  EXPECT_GT(skills, 50);
  EXPECT_LT(skills, 150) << "the stat and the skills share the chances";
}

TEST_F(PersonalMissionTest, OnlyNewRecruitsWithTheAbilityCount) {
  CBushou* b = Player(65);
  // Picks a colleague who is not the player himself, who may happen to be first in the list.
  CBushou* old = Vassals(Own()).front() == b ? Vassals(Own())[1] : Vassals(Own()).front();
  CBushou* recruit = Vassals(D().GetKunshu(5)).front();
  SetAbilities(old, 90), SetAbilities(recruit, 90);
  b->AddToPlayerBushouSet(old);  // recruited long ago
  CMissionOrderProcess09 p(b, nullptr);
  p.Assign();
  // Set by hand after Assign, so the ability looked for is known: code 1 is intelligence, the
  // value lowered at the end.
  b->SetMissionAmount7(1);
  // Enters him again after the mission was given. He still must not count, because he was already
  // serving at that moment, and this is what separates him from a real recruit.
  b->AddToPlayerBushouSet(old);
  CMissionResultProcess09 r(b, nullptr);
  EXPECT_EQ(r.CountRecruits(), 0) << "he served when the mission was given";
  b->AddToPlayerBushouSet(recruit);
  EXPECT_EQ(r.CountRecruits(), 0) << "still in another force";
  // Being in the officer's set is not enough. The count follows the force the recruit serves now,
  // so it changes from 0 to 1 with this step alone.
  recruit->SetKunshu(Own());
  EXPECT_EQ(r.CountRecruits(), 1);
  recruit->SetBaseIntelligence(74);
  EXPECT_EQ(r.CountRecruits(), 0) << "below 75";
}

// ---- grades, ranks, office ----

TEST_F(PersonalMissionTest, GradeMissionStopsAtTheTopOfTheTable) {
  CBushou* b = Player(65);
  // The months are the missing merit divided by 50, plus 5. Grade 2 with 2500 lacks 2500 of the
  // 5000 for grade 3, so 50 + 5 = 55. With 1500 it is 70 + 5 = 75. Merit that already reaches the
  // next grade, and grades without a next one, give 0.
  struct Case {
    int grade, merit, months;
  } cases[] = {
      {0, 0, 15}, {3, 9990, 5}, {2, 2500, 55}, {2, 1500, 75}, {1, 1500, 0}, {4, 0, 0}, {5, 0, 0}, {255, 0, 0},
  };
  for (const Case& c : cases) {
    // Grade and merit are written raw so that they can disagree, as in grade 1 with the merit of
    // grade 2.
    b->SetGradeRaw(c.grade);
    b->SetMeritRaw(c.merit);
    EXPECT_EQ(CMissionOrderProcess06::GetMonthsNeeded(b), c.months) << c.grade;
    CMissionOrderProcess06 p(b, nullptr);
    // Two limits apply: above 60 months there is no offer, and an offer is cut to 48. So 55 is
    // offered but lasts 48 months, while 75 is not offered.
    EXPECT_EQ(p.Check(-1), c.months > 0 && c.months <= 60) << c.grade;
    if (c.months > 0) {
      p.Announce();
      EXPECT_EQ(p.GetMonths(), std::min(c.months, 48));
    }
  }
}

TEST_F(PersonalMissionTest, CourtRankTargetsStayWithinReach) {
  CBushou* ruler = Player(271);
  CKunshu* force = Own();
  // Ranks count down towards the top, with 0 the highest, so a target is always a smaller number
  // than the present rank.
  force->SetRank(D().GetRank(0));
  // Fame is set far above any need, so that the missing offer can only come from the rank.
  ruler->SetFame(60000);
  CMissionOrderProcess13 p(ruler, nullptr);
  EXPECT_FALSE(p.Check(-1)) << "already at the top";
  force->SetRank(D().GetRank(2));
  EXPECT_TRUE(p.Check(-1));
  ruler->SetFame(15999);
  EXPECT_FALSE(p.Check(-1)) << "rank 2 needs 16000 fame";
  struct Case {
    // Ambition widens the reach: from rank 10 an ambition of 0 allows only rank 9, and 15 allows
    // anything from 5 to 9. Rank 4 stops at 3 even with full ambition, so a target does not cross
    // from the lower ranks into the top three.
    int rank, ambition, low, high;
  } cases[] = {{2, 0, 0, 1}, {1, 15, 0, 0}, {10, 15, 5, 9}, {10, 0, 9, 9}, {4, 15, 3, 3}, {6, 8, 3, 5}};
  for (const Case& c : cases) {
    force->SetRank(D().GetRank(c.rank));
    ruler->SetAmbition(c.ambition);
    // The target is drawn with the key, so many keys are tried. The check is on the bounds alone
    // and does not ask that both ends turn up.
    for (std::uint32_t key = 1; key < 60; ++key) {
      Rec()->SetMissionRandomKey(key);
      const int t = CMissionOrderProcess13::ChooseTargetRank(ruler);
      EXPECT_TRUE(t >= c.low && t <= c.high) << "rank " << c.rank << " target " << t;
    }
  }
  // Below rank 3 the months come from the court contribution.
  force->SetCourtContribution(100);
  force->SetRank(D().GetRank(10));
  // Rank 9 asks for a contribution of 130 and 100 is there, so 30 / 10 + 6 = 9 months.
  EXPECT_EQ(CMissionOrderProcess13::GetMonthsFor(ruler, 9), (130 - 100) / 10 + 6);
}

TEST_F(PersonalMissionTest, OfficeMonthsByWorth) {
  CBushou* b = Player(65);
  std::vector<CBushou*> vassals = Vassals(Own());
  std::vector<CBushou*> governors;
  for (CBushou* o : vassals)
    if (o->IsTaishu()) governors.push_back(o);
  ASSERT_FALSE(governors.empty());
  // Sets the governors and the officer to the given worth and asks for the months. All get the
  // same health, and the values stay in the world afterwards, which the Announce further down
  // relies on.
  auto months = [&](int governorAbility, int governorGrade, int ownAbility) {
    for (CBushou* g : governors) SetAbilities(g, governorAbility), g->SetGradeRaw(governorGrade), g->SetHealth(0);
    SetAbilities(b, ownAbility);
    b->SetHealth(0);
    return CMissionOrderProcess04::GetOfficeMonths(b);
  };
  b->SetGradeRaw(2);
  // Worth 6a + 20 * grade: the officer at 60 is worth 400.
  EXPECT_EQ(months(60, 2, 60), 12) << "level with the governors";
  // Governors at 70 are worth 460 against his 400. The 60 points make 60 / 6 = 10 steps of
  // ability, and 10 * 100 / 20 + 12 = 62.
  EXPECT_EQ(months(70, 2, 60), 10 * 100 / 20 + 12);
  EXPECT_EQ(months(71, 2, 60), 0) << "(66 / 6) * 100 / 20 = 55: too far";
  EXPECT_EQ(months(57, 3, 60), 12) << "above the governors";
  // 6 * 86 + 40 = 556, which is 156 above his 400.
  EXPECT_EQ(months(86, 2, 60), 0) << "more than 150 below the best";
  // He lacks only 40 points here, a gap that elsewhere would give an offer, so the height of the
  // governors' worth is a limit of its own.
  EXPECT_EQ(months(100, 4, 100), 0) << "governors at 680";
  CMissionOrderProcess04 p(b, nullptr);
  // Called only for the state it leaves: the 71, 86 and 100 cases have changed the governors since
  // the 62 months were found.
  months(70, 2, 60);
  p.Announce();
  EXPECT_EQ(p.GetMonths(), 48) << "62 capped";
  b->AddSkill(1u << 27);
  EXPECT_EQ(months(70, 2, 60), 10 * 100 / 30 + 12) << "鍛鍊 without hidden abilities: 30";
}

TEST_F(PersonalMissionTest, OfficeWithoutGovernorsAveragesTheColleaguesThereAre) {
  UnholdAll();
  CBushou* b = Player(65);
  std::vector<CBushou*> vassals = Vassals(Own());
  // Turns every governor into an ordinary officer, so there is nobody in office to measure him
  // against.
  for (CBushou* o : vassals)
    if (o->IsTaishu()) o->SetStatus(STATUS_IPPAN);
  // With everybody worth the same 400, the average is 400 for any number of colleagues, and being
  // level gives the basic 12 months.
  for (CBushou* o : vassals) SetAbilities(o, 60), o->SetGradeRaw(2), o->SetHealth(0);
  // The colleagues' average where the city count asks for more than there are.
  EXPECT_EQ(CMissionOrderProcess04::GetOfficeMonths(b), 12);
  // A force of one city: nobody to compare with, no offer.
  std::vector<CToshi*> cities;
  // The cities are collected before any is removed, because removing one changes the ownership
  // this loop looks at.
  for (int i = 0; i < kToshiCount; ++i)
    if (D().GetToshi(i)->GetKunshu() == Own()) cities.push_back(D().GetToshi(i));
  for (std::size_t i = 1; i < cities.size(); ++i) Own()->RemoveToshi(cities[i]);
  // The last check only makes sense if the removal really left a single city, so it is tied to the
  // count.
  if (Own()->GetToshiCount() == 1) {
    EXPECT_EQ(CMissionOrderProcess04::GetOfficeMonths(b), 0);
  }
}

// ---- landmarks and feats ----

TEST_F(PersonalMissionTest, LandmarkCityIsUnseenOwnedAndPeopled) {
  CBushou* b = Player(65);
  for (std::uint32_t key = 1; key < 60; ++key) {
    Rec()->SetMissionRandomKey(key);
    CToshi* city = CMissionOrderProcess21::ChooseToshi(b);
    // Each choice marks its landmark as seen, so the candidates run out. The loop ends then, or
    // after 59 keys.
    if (!IsValidToshi(city)) break;
    CBushouList present;
    EXPECT_FALSE(city->IsUnowned());
    EXPECT_GT(city->GetActiveBushou(present), 0);
    b->MarkMeishouSet2(city->GetMeishou());  // seen: never again
  }
  // Wipes the marks of the loop above, so that the second half starts with no landmark seen.
  for (int i = 0; i < kToshiCount; ++i) b->UnmarkMeishouSet2(D().GetToshi(i)->GetMeishou());
  int left = 0;
  CToshi* last = nullptr;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = D().GetToshi(i);
    if (IsValidMeishou(city->GetMeishou()) && !b->IsInMeishouSet2(city->GetMeishou()) && !city->IsUnowned()) {
      // Keeps the first owned city whose landmark is unseen and marks the landmarks of all later
      // ones, which leaves exactly one choice whatever the key is.
      if (left++ > 0) b->MarkMeishouSet2(city->GetMeishou());
      else last = city;
    }
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(CMissionOrderProcess21::ChooseToshi(b), last);
  CBushouList present;
  last->GetActiveBushou(present);
  std::vector<int> statuses;
  for (int i = 0; i < present.GetCount(); ++i) statuses.push_back(present.GetAt(i)->GetStatus());
  // Takes the officers out of active service without moving them. Their old statuses are saved in
  // the same order and put back afterwards.
  for (int i = 0; i < present.GetCount(); ++i) present.GetAt(i)->SetStatus(5);
  EXPECT_FALSE(IsValidToshi(CMissionOrderProcess21::ChooseToshi(b))) << "nobody there to show him round";
  for (int i = 0; i < present.GetCount(); ++i) present.GetAt(i)->SetStatus(statuses[static_cast<std::size_t>(i)]);
  // Shows that the city is chosen again once the officers are back, so the failure that follows is
  // due to the missing owner alone.
  EXPECT_EQ(CMissionOrderProcess21::ChooseToshi(b), last);
  last->SetOwner(nullptr);
  EXPECT_FALSE(IsValidToshi(CMissionOrderProcess21::ChooseToshi(b))) << "an unowned city";
}

TEST_F(PersonalMissionTest, SkillMissionNamesOnlyWhatHisCitiesTeach) {
  // These seven skills are taught in a city of any feature. Others depend on it: skill 10 is
  // refused at feature 0 and taught at feature 2.
  for (int feature = 0; feature < 5; ++feature)
    for (int s : {3, 15, 21, 22, 23, 26, 27}) EXPECT_TRUE(ToshiTeachesSkill(feature, s)) << feature << " " << s;
  EXPECT_FALSE(ToshiTeachesSkill(0, 10));
  EXPECT_TRUE(ToshiTeachesSkill(2, 10));
  CBushou* b = Player(65);
  // Gives all his cities the same feature, so that what can be taught does not depend on which of
  // them is asked.
  for (int i = 0; i < kToshiCount; ++i)
    if (D().GetToshi(i)->GetKunshu() == Own()) D().GetToshi(i)->SetFeature(1);
  // He gets every skill except three and then loses those three in case he had them, so exactly
  // the ones that are never taught are missing. The answer 32 lies past the last skill bit and
  // means none.
  b->AddSkill(~((1u << 25) | (1u << 30) | (1u << 31)));
  b->RemoveSkill((1u << 25) | (1u << 30) | (1u << 31));
  EXPECT_EQ(CMissionOrderProcess20::ChooseTeachableSkill(b), 32) << "never 聖痕, 評價 or 富豪";
  b->RemoveSkill(1u << 10);
  EXPECT_EQ(CMissionOrderProcess20::ChooseTeachableSkill(b), 32) << "單挑 is not taught in a great city";
  b->RemoveSkill(1u << 17);
  // Skill 10 is still missing as well, but his cities do not teach it, so 17 is the only answer
  // left.
  EXPECT_EQ(CMissionOrderProcess20::ChooseTeachableSkill(b), 17);
}

TEST_F(PersonalMissionTest, FeatsAskForTheRightOfficer) {
  CBushou* b = Player(65);
  // Starts without skills, so that each condition can be met by one change and broken by another.
  b->RemoveSkill(~0u);
  b->SetBaseWar(95);
  CMissionOrderProcess23 tiger(b, nullptr);
  EXPECT_FALSE(tiger.Check(-1)) << "neither 無雙 nor 單挑";
  b->AddSkill(1u << 8);
  EXPECT_TRUE(tiger.Check(-1));
  b->SetBaseWar(89);
  EXPECT_FALSE(tiger.Check(-1));

  CMissionOrderProcess24 seikon(b, nullptr);
  // Sets the ten lowest skill bits. Bit 8 is among them, which later gives the beast mission its
  // 12 months.
  b->AddSkill(0x3FFu);
  // Five bits stand for five kinds of equipment, and clearing the highest one leaves four, which
  // is too few.
  b->SetEquipment(0x1F);
  b->SetFame(60000);
  EXPECT_TRUE(seikon.Check(-1));
  b->SetEquipment(0xF);
  EXPECT_FALSE(seikon.Check(-1)) << "four equipment kinds";
  b->SetEquipment(0x1F);
  b->SetFame(0);
  EXPECT_FALSE(seikon.Check(-1)) << "not among the thirty most famous";

  CMissionOrderProcess25 beast(b, nullptr);
  EXPECT_FALSE(beast.Check(-1)) << "no 聖痕";
  b->AddSkill(1u << 25);
  // Takes the treasures from everyone, so the beast is held by nobody and he does not already own
  // one.
  UnholdAll();
  CItem* item = D().GetItem(10);
  item->SetKind(11);
  EXPECT_TRUE(beast.Check(-1));
  beast.Announce();
  EXPECT_EQ(beast.GetMonths(), 12) << "無雙";
  b->ReceiveItem(item);
  EXPECT_FALSE(beast.Check(-1)) << "he has one";
}

// ---- judges and reports ----

TEST_F(PersonalMissionTest, TournamentJudges) {
  CBushou* ruler = Player(271);
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [] {}), kRunning);
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { ruler->SetPlayerFlag1(); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48119, 48120, 48121}));
  // The second flag turns a tournament that was held into a failure, so it must be looked at
  // before the first one grants success.
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { ruler->SetPlayerFlags(0x3); }), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{48130, 48131}));
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48124, 48126, 48127}));
  // The date is still the deadline from the case before, yet the reason is 1 and not 0, so leaving
  // the force is checked before lateness.
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { ruler->SetPlayerFlag800(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48137}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  CBushou* b = Player(65, 1);
  const int status = b->GetStatus();
  auto judge17 = [&](unsigned flags, bool due) {
    // Status is put back for each case, and the date is either the deadline or the month just
    // before it, which brings out the rule that a contestant is not judged early.
    return Judge<CMissionResultProcess17>(b, 17, [&] {
      b->SetStatus(status);
      b->SetPlayerFlags(flags);
      if (due) Due();
      else Rec()->SetYear(202), Rec()->SetMonth(6);
    });
  };
  EXPECT_EQ(judge17(0xF, false), kRunning) << "judged only at the due date";
  // 0xD lacks the bit 0x2 and still succeeds. The failures go by the lower bits: nothing set is
  // reason 2, only 0x1 is 3, and 0x5 is 4.
  EXPECT_EQ(judge17(0xD, true), kSuccess) << "the loser of the final succeeds too";
  EXPECT_EQ(Ids(), (std::vector<int>{48144, 48145, 48146}));
  EXPECT_EQ(judge17(0x0, true), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{48147, 48148}));
  EXPECT_EQ(judge17(0x1, true), Failed(3));
  EXPECT_EQ(Ids(), (std::vector<int>{48149, 48150, 48151}));
  EXPECT_EQ(judge17(0x5, true), Failed(4));
  EXPECT_EQ(Ids(), (std::vector<int>{48152, 48153, 48154}));
  // Leaving the force ends the mission even before the date. The reasons are numbered differently
  // from the host's: 0 is leaving and 1 is becoming a ruler.
  EXPECT_EQ(judge17(0x800, false), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48156}));
  EXPECT_EQ(Judge<CMissionResultProcess17>(b, 17, [&] { b->SetStatusKunshu(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48157}));
}

TEST_F(PersonalMissionTest, PoetryJudges) {
  CBushou* ruler = Player(271);
  // The poetry flags repeat the tournament's four bits further up, so 0x1 and 0x3 there become
  // 0x10 and 0x30 here, and 0xD becomes 0xD0.
  EXPECT_EQ(Judge<CMissionResultProcess18>(ruler, 18, [&] { ruler->SetPlayerFlag10(); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48169, 48170, 48171}));
  EXPECT_EQ(Judge<CMissionResultProcess18>(ruler, 18, [&] { ruler->SetPlayerFlags(0x30); }), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{48180, 48181}));
  EXPECT_EQ(Judge<CMissionResultProcess18>(ruler, 18, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48174, 48176, 48177}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  CBushou* b = Player(65, 1);
  const int status = b->GetStatus();
  const int merit = b->GetMerit();
  auto judge19 = [&](unsigned flags) {
    return Judge<CMissionResultProcess19>(b, 19, [&] {
      b->SetStatus(status);
      // Merit goes back to its starting value each time, because the other failures may lower it
      // and the check on the missing penalty needs a known value.
      b->SetMerit(merit);
      b->SetPlayerFlags(flags);
      Due();
    });
  };
  EXPECT_EQ(judge19(0xD0), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48194, 48195, 48196}));
  EXPECT_EQ(judge19(0x00), Failed(3));
  EXPECT_EQ(Ids(), (std::vector<int>{48197, 48198}));
  EXPECT_EQ(b->GetMerit(), merit) << "no penalty when the force held no contest";
  EXPECT_EQ(judge19(0x10), Failed(4));
  EXPECT_EQ(Ids(), (std::vector<int>{48199, 48200, 48201}));
  EXPECT_EQ(judge19(0x50), Failed(5));
  EXPECT_EQ(Ids(), (std::vector<int>{48202, 48203, 48204}));
  // The date is still the deadline, so his having become a ruler is weighed before any result of
  // the contest.
  EXPECT_EQ(Judge<CMissionResultProcess19>(b, 19, [&] { b->SetStatusKunshu(); }), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{48207}));
  // This call does not go through judge19, so the status has to be put back by hand after he was
  // made a ruler.
  b->SetStatus(status);
  EXPECT_EQ(Judge<CMissionResultProcess19>(b, 19, [&] { b->SetStatusZaiya(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48205}));
}

// Either post, governor or strategist, fulfils the office mission, each with its own lines.
// Becoming ruler ends both missions as failures with reason 2.
TEST_F(PersonalMissionTest, OfficeAndGradeJudgesOnBecomingRuler) {
  CBushou* b = Player(65);
  const int status = b->GetStatus();
  auto office = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess04>(b, 4, [&] {
      b->SetStatus(status);
      f();
    });
  };
  EXPECT_EQ(office([] {}), kRunning);
  EXPECT_EQ(office([&] { b->SetStatus(STATUS_TAISHU); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{43133, 43134}));
  EXPECT_EQ(office([&] { b->SetStatusGunshi(); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{43141, 43142}));
  const int fame = b->GetFame();
  EXPECT_EQ(office([&] { b->SetStatusKunshu(); }), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{43140}));
  EXPECT_EQ(b->GetFame(), fame) << "becoming ruler costs nothing";
  EXPECT_EQ(office([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{43135, 43136, 43137}));
  // Time has already run out in the case before and is not put back, so the answer 1 shows that
  // leaving the force comes before the deadline.
  EXPECT_EQ(office([&] { b->SetStatusZaiya(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{43138}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  auto grade = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess06>(b, 6, [&] {
      b->SetStatus(status);
      // 1600 merit lies below the 5000 of grade 3, so the mission starts unfulfilled whatever an
      // earlier case left behind.
      b->SetMerit(1600);
      b->SetMissionGrade(3);
      f();
    });
  };
  EXPECT_EQ(grade([] {}), kRunning);
  EXPECT_EQ(grade([&] { b->SetMerit(5000); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{43163, 43164}));
  EXPECT_EQ(grade([&] { b->SetStatusKunshu(); }), Failed(2));
  EXPECT_EQ(Ids(), (std::vector<int>{43170}));
  EXPECT_EQ(grade([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{43165, 43166, 43167}));
  EXPECT_EQ(grade([&] { b->SetPlayerFlag800(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{43169}));
}

TEST_F(PersonalMissionTest, RulersJudgesForRankAndTreasures) {
  CBushou* ruler = Player(271);
  CKunshu* force = Own();
  force->SetRank(D().GetRank(8));
  auto rank = [&](int target, const std::function<void()>& f) {
    return Judge<CMissionResultProcess13>(ruler, 13, [&] {
      ruler->SetMissionRank(D().GetRank(target));
      f();
    });
  };
  EXPECT_EQ(rank(7, [] {}), kRunning);
  // Ranks count downwards, so at rank 8 a target of 9 is already behind him, while 7 is still
  // ahead.
  EXPECT_EQ(rank(9, [] {}), kSuccess) << "already past the target";
  EXPECT_EQ(Ids(), (std::vector<int>{48010, 48013, 48015}));
  EXPECT_EQ(rank(7, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48017, 48019, 48021}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  UnholdAll();
  CItem* item = D().GetItem(3);
  CBushou* vassal = Vassals(force).front();
  auto treasure = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess14>(ruler, 14, [&] {
      ruler->SetMissionItem(item);
      f();
    });
  };
  EXPECT_EQ(treasure([&] { vassal->ReceiveItem(item); }), kRunning) << "his officer's is not his";
  EXPECT_EQ(treasure([&] { ruler->ReceiveItem(item); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48047, 48052, 48054}));
  // The case before left the item with the ruler, so it is passed back to his officer first.
  // Otherwise the mission would succeed before the deadline mattered.
  EXPECT_EQ(treasure([&] { vassal->ReceiveItem(item), Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48058, 48063, 48064}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  auto kind = [&](int want, const std::function<void()>& f) {
    return Judge<CMissionResultProcess15>(ruler, 15, [&] {
      ruler->SetMissionItemKind(item->GetKind());
      ruler->SetMissionAmount5(want);
      f();
    });
  };
  EXPECT_EQ(kind(1, [] {}), kRunning) << "the treasure went to his officer";
  // One item meets a goal of one. The same item is still with him in the next case, where a goal
  // of two leaves him short at the deadline.
  EXPECT_EQ(kind(1, [&] { ruler->ReceiveItem(item); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48048, 48056, 48057}));
  EXPECT_EQ(kind(2, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48059, 48065, 48066}));
  EXPECT_EQ(kind(2, [&] { ruler->SetStatusZaiya(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48067}));
}

TEST_F(PersonalMissionTest, PersonalJudgesSpeakByRank) {
  CBushou* b = Player(65);
  const int status = b->GetStatus();
  auto reset = [&] { b->SetStatus(status); };
  // Landmark: a visit before the mission does not count.
  CToshi* city = nullptr;
  for (int i = 0; i < kToshiCount && !city; ++i)
    if (IsValidMeishou(D().GetToshi(i)->GetMeishou())) city = D().GetToshi(i);
  ASSERT_NE(city, nullptr);
  b->MarkVisitedMeishou(city->GetMeishou());
  CMissionOrderProcess21 order(b, nullptr);
  // Assigning the mission forgets the visit made before it, so the running verdict below needs a
  // fresh visit and not an old one.
  order.Assign();
  EXPECT_FALSE(b->HasVisitedMeishou(city->GetMeishou())) << "seen before the mission";
  auto landmark = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess21>(b, 21, [&] {
      reset();
      b->SetMissionToshi(city);
      f();
    });
  };
  EXPECT_EQ(landmark([] {}), kRunning);
  EXPECT_EQ(landmark([&] { b->MarkVisitedMeishou(city->GetMeishou()); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{50006, 50010, 50011}));
  EXPECT_EQ(landmark([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{50013, 50017, 50018}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  b->SetTigersKilled(2);
  auto tiger = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess23>(b, 23, [&] {
      reset();
      // The counter keeps the number of tigers at the start of the mission. With two killed
      // before, the third is the first that counts.
      b->SetPlayerCounter(2);
      f();
    });
  };
  EXPECT_EQ(tiger([] {}), kRunning) << "tigers before the mission do not count";
  EXPECT_EQ(tiger([&] { b->SetTigersKilled(3); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{50051, 50055, 50056}));
  // The success above left three tigers on his record, and the late case needs him back at the
  // starting number.
  b->SetTigersKilled(2);
  EXPECT_EQ(tiger([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{50057, 50061, 50062}));

  // A ruler gets the ruler's speeches, with and without a counterpart.
  Rec()->SetYear(200), Rec()->SetMonth(3);
  CBushou* ruler = Player(271, 1);
  ruler->RemoveSkill(1u << 25);
  auto seikon = [&](const std::function<void()>& f) { return Judge<CMissionResultProcess24>(ruler, 24, f); };
  EXPECT_EQ(seikon([] {}), kRunning);
  EXPECT_EQ(seikon([&] { ruler->AddSkill(1u << 25); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{50079, 50081, 50082}));
  // The skill stays with him after the success, and with it the overdue case would succeed again.
  ruler->RemoveSkill(1u << 25);
  EXPECT_EQ(seikon([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{50085, 50087, 50088}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  UnholdAll();
  CItem* beast = D().GetItem(10);
  beast->SetKind(11);
  auto sacred = [&](const std::function<void()>& f) { return Judge<CMissionResultProcess25>(b, 25, [&] { reset(), f(); }); };
  EXPECT_EQ(sacred([&] { b->ReceiveItem(beast); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{50107, 50111, 50112}));
  // He gives the beast up before he leaves, so that holding it cannot decide the verdict.
  EXPECT_EQ(sacred([&] { b->RemoveItem(beast), b->SetStatusZaiya(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{50119}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  auto skill = [&](const std::function<void()>& f) {
    return Judge<CMissionResultProcess20>(b, 20, [&] {
      reset();
      b->SetMissionSkill(13);
      f();
    });
  };
  b->RemoveSkill(1u << 13);
  EXPECT_EQ(skill([] {}), kRunning);
  EXPECT_EQ(skill([&] { b->AddSkill(1u << 13); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48083, 48087, 48088}));
  b->RemoveSkill(1u << 13);
  EXPECT_EQ(skill([&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48089, 48093, 48094}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  auto talent = [&](int ability, const std::function<void()>& f) {
    return Judge<CMissionResultProcess09>(b, 9, [&] {
      reset();
      b->SetMissionAmount7(ability);
      b->SetMissionBaseStatus(status);
      f();
    });
  };
  CBushou* recruit = Vassals(D().GetKunshu(5)).front();
  SetAbilities(recruit, 90);
  EXPECT_EQ(talent(2, [] {}), kRunning);
  // The recruit must both join the force and enter the officer's set. His abilities are all at 90,
  // so he passes for whichever of them is asked.
  EXPECT_EQ(talent(2, [&] { recruit->SetKunshu(Own()), b->AddToPlayerBushouSet(recruit); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{44098, 44106, 44107}));
  EXPECT_EQ(talent(9, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{44111, 44120, 44121}));
  EXPECT_EQ(talent(9, [&] { b->SetPlayerFlag800(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{44125}));
}

// ---- the interview ----

TEST_F(PersonalMissionTest, InterviewWithoutCounterpartUsesTheEnvoy) {
  CBushou* ruler = Player(271);
  // Emptying the force of vassals is what leaves the ruler without anyone to speak to him. The
  // list is a copy, so moving officers does not disturb the loop.
  for (CBushou* o : Vassals(Own())) o->SetKunshu(D().GetKunshu(5));
  ASSERT_FALSE(IsValidBushou(CMissionProcess::GetCounterpart(ruler)));
  ruler->RemoveSkill(1u << 25);
  ruler->AddSkill(0x3FFu);
  ruler->SetEquipment(0x1F);
  ruler->SetFame(60000);
  const int loyalty = ruler->GetLoyalty();
  display_.answers = {0, 1};
  CMissionOrderProcess24 p(ruler, nullptr);
  ASSERT_TRUE(p.Check(-1));
  p.Announce();
  // Assign writes the mission before the question is asked. A refusal then replaces the code with
  // the refused mark, while a Yes leaves 24 standing.
  p.Assign();
  EXPECT_EQ(p.Confirm(), 0);
  EXPECT_EQ(Ids(), (std::vector<int>{50065, 50069, 50070, 50071}));
  EXPECT_EQ(ruler->GetMissionCode(), kMissionRefused);
  // There is no counterpart to offend, and the ruler's own loyalty must not be charged in his
  // place.
  EXPECT_EQ(ruler->GetLoyalty(), loyalty);

  display_.ClearRecord();
  display_.answers = {1};
  CMissionOrderProcess24 q(ruler, nullptr);
  q.Announce();
  q.Assign();
  EXPECT_EQ(q.Confirm(), 1);
  EXPECT_EQ(Ids(), (std::vector<int>{50065, 50069, 50076}));
  EXPECT_EQ(ruler->GetMissionCode(), 24);
}

TEST_F(PersonalMissionTest, RefusalCostsTheRulersCounterpartLoyalty) {
  CBushou* ruler = Player(271);
  CBushou* c = CMissionProcess::GetCounterpart(ruler);
  ASSERT_TRUE(IsValidBushou(c));
  c->SetLoyalty(90);
  ruler->SetIntimacy(c, 50);
  Own()->SetRank(D().GetRank(8));
  // No to the mission, then Yes when asked whether he really refuses.
  display_.answers = {0, 1};
  CMissionOrderProcess13 p(ruler, nullptr);
  p.Announce();
  p.Assign();
  EXPECT_EQ(p.Confirm(), 0);
  EXPECT_EQ(Ids(), (std::vector<int>{48001, 48002, 48003, 48004, 48005, 48007}));
  // A refusal costs the counterpart 5 loyalty, 90 to 85, and the intimacy between the two 10, from
  // 50 to 40.
  EXPECT_EQ(c->GetLoyalty(), 85);
  EXPECT_EQ(ruler->GetIntimacy(c), 40);
}

}  // namespace

namespace {

// A ruler alone in his force hears no counterpart: the lone lines of each
// report stand in for the exchange.
TEST_F(PersonalMissionTest, ALoneRulersReportsUseTheLoneLines) {
  CBushou* ruler = Player(271);
  for (CBushou* o : Vassals(Own())) o->SetKunshu(D().GetKunshu(5));
  ASSERT_FALSE(IsValidBushou(CMissionProcess::GetCounterpart(ruler)));
  Own()->SetRank(D().GetRank(8));
  auto rank = [&](int target, const std::function<void()>& f) {
    return Judge<CMissionResultProcess13>(ruler, 13, [&] {
      ruler->SetMissionRank(D().GetRank(target));
      f();
    });
  };
  // Reaching the target exactly is enough: he stands at rank 8 and 8 was asked.
  EXPECT_EQ(rank(8, [] {}), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48010, 48011}));
  EXPECT_EQ(rank(7, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48017, 48018}));
  // The date is still past due from the case before, and leaving again takes precedence, here with
  // its single line.
  EXPECT_EQ(rank(7, [&] { ruler->SetPlayerFlag800(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48024}));

  Rec()->SetYear(200), Rec()->SetMonth(3);
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48124, 48125}));
  Rec()->SetYear(200), Rec()->SetMonth(3);
  EXPECT_EQ(Judge<CMissionResultProcess18>(ruler, 18, [&] { Due(); }), Failed(0));
  EXPECT_EQ(Ids(), (std::vector<int>{48174, 48175}));
  // A host's success has no lone line: he still says his own.
  Rec()->SetYear(200), Rec()->SetMonth(3);
  // With a counterpart this report has three lines. Alone, the middle one, 48120, falls away and
  // the ruler's own stays.
  EXPECT_EQ(Judge<CMissionResultProcess16>(ruler, 16, [&] { ruler->SetPlayerFlag1(); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48119, 48121}));
  EXPECT_EQ(Judge<CMissionResultProcess18>(ruler, 18, [&] { ruler->SetPlayerFlag10(); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{48169, 48171}));
  Rec()->SetYear(200), Rec()->SetMonth(3);
  EXPECT_EQ(Judge<CMissionResultProcess24>(ruler, 24, [&] { ruler->AddSkill(1u << 25); }), kSuccess);
  EXPECT_EQ(Ids(), (std::vector<int>{50079, 50080}));
  EXPECT_EQ(Judge<CMissionResultProcess14>(ruler, 14, [&] { ruler->SetStatusZaiya(); }), Failed(1));
  EXPECT_EQ(Ids(), (std::vector<int>{48067}));
}

}  // namespace
