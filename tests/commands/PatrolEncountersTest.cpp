// Patrols: what the officer meets in his city, and how each encounter moves
// his standing with its people. Every patrol runs through the patrol action
// as the player's command builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "commands/actions/InteractionActions.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "world/GameRecord.h"

using namespace cmdtest;

namespace {

constexpr std::uint32_t kMedicine = 1u << 28;

// The first line of each encounter, by encounter number.
const std::map<int, int> kOpenings = {{33, 1043}, {34, 1073}, {35, 1014}, {36, 1025}, {37, 1030}, {38, 1007},
                                      {39, 1001}, {40, 1019}, {41, 1066}, {42, 1050}, {43, 1056}, {44, 1036}};

struct Patrol : World {
  Patrol() {
    SetRandomSeed(2718);
    MakePlayer(gen[0]);
    me = gen[0];
    Record()->SetMonth(1);
  }
  CGameRecord* Record() { return doc.Data().GetGameRecord(); }
  bool Said(int id) const {
    const auto& m = doc.services.messages;
    return std::find(m.begin(), m.end(), id) != m.end();
  }
  bool Asked() const {
    for (const std::string& line : scope.display.Lines())
      if (line.rfind("yesno|", 0) == 0) return true;
    return false;
  }
  // One patrol of `a` from a clean log; the encounters that opened.
  std::vector<int> Walk(CBushou* a) {
    doc.services.messages.clear();
    scope.display.ClearRecord();
    a->SetActionPoints(200);
    CPatrolAction* action = new CPatrolAction(&root, a);
    EXPECT_TRUE(action->RunCheck(-1));
    EXPECT_TRUE(Run(action));
    std::vector<int> opened;
    for (const auto& [number, id] : kOpenings)
      if (Said(id)) opened.push_back(number);
    return opened;
  }
  // Patrols until encounter `number` opens (the draws decide when); false
  // when it never did. `before` prepares every walk.
  template <class F>
  bool WalkUntil(CBushou* a, int number, F before, int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      before();
      const std::vector<int> opened = Walk(a);
      if (opened.size() == 1 && opened[0] == number) return true;
    }
    return false;
  }
  // How often encounter `number` opened in `walks` patrols.
  template <class F>
  int Count(CBushou* a, int number, int walks, F before) {
    int n = 0;
    for (int i = 0; i < walks; ++i) {
      before();
      const std::vector<int> opened = Walk(a);
      n += std::count(opened.begin(), opened.end(), number) > 0 ? 1 : 0;
    }
    return n;
  }
  int Standing(CBushou* a) { return a->GetToshiReputation(a->GetToshi()); }
  CBushou* me;
};

}  // namespace

TEST(PatrolEncounters, EachPatrolPlaysExactlyOneEncounterTheFirstThatHolds) {
  Patrol w;
  w.city->SetPlague();
  int plague = 0;
  for (int i = 0; i < 300; ++i) {
    w.me->SetToshiReputation(w.city, 60);
    w.me->SetGold(500);
    const std::vector<int> opened = w.Walk(w.me);
    ASSERT_EQ(opened.size(), 1u) << "patrol " << i;
    plague += opened[0] == 33 ? 1 : 0;
  }
  // The plague comes first in the list: it plays whenever its own draw
  // (30 %) passes, so about 90 of 300 times, and never more.
  EXPECT_GT(plague, 60);
  EXPECT_LT(plague, 120);
}

TEST(PatrolEncounters, ThePlagueAsksOnlyThoseWhoCanHelp) {
  struct Case {
    bool physician;
    int gold;
    int answer;  // the Yes/No box, when it comes
    bool asked;
    int goldAfter;
    bool helped;
  } cases[] = {
      {false, 99, 1, false, 99, false},                                // nothing to pay with: he can only shrug
      {false, 100, 1, true, 0, true},                                  // buys the medicine
      {false, 100, 0, true, 100, false}, {true, 0, 1, true, 0, true},  // a physician treats them for nothing
      {true, 300, 1, true, 300, true},
  };
  for (const Case& c : cases) {
    Patrol w;
    w.city->SetPlague();
    if (c.physician) w.me->AddSkill(kMedicine);
    ASSERT_TRUE(w.WalkUntil(w.me, 33, [&] {
      w.me->SetToshiReputation(w.city, 50);
      w.me->SetGold(c.gold);
      w.scope.display.answers = {c.answer};
    }));
    EXPECT_EQ(w.Asked(), c.asked) << c.physician << " " << c.gold;
    EXPECT_EQ(w.Said(1045), c.asked);
    EXPECT_EQ(w.me->GetGold(), c.goldAfter);
    const int change = w.Standing(w.me) - 50;
    if (c.helped) {
      EXPECT_TRUE(w.Said(1047));
      EXPECT_GE(change, 10);
      EXPECT_LE(change, 16);
    } else {
      EXPECT_TRUE(w.Said(1046));
      EXPECT_LE(change, -10);
      EXPECT_GE(change, -16);
    }
  }
}

TEST(PatrolEncounters, VolunteersComeOnlyToAServingOfficerWithRoomForThem) {
  Patrol w;
  // A free officer never gets volunteers, however popular.
  w.MakePlayer(w.free, 1);
  EXPECT_EQ(w.Count(w.free, 35, 150, [&] { w.free->SetToshiReputation(w.city, 90); }), 0);
  // Nor does one already at his maximum of soldiers.
  ASSERT_GT(w.me->GetMaxSoldiers(), 0);
  EXPECT_EQ(w.Count(w.me, 35, 150,
                    [&] {
                      w.me->SetToshiReputation(w.city, 90);
                      w.me->SetSoldiers(w.me->GetMaxSoldiers());
                    }),
            0);
  // With room in his ranks they do, and join him.
  ASSERT_TRUE(w.WalkUntil(w.me, 35, [&] {
    w.me->SetToshiReputation(w.city, 90);
    w.me->SetSoldiers(0);
  }));
  EXPECT_GE(w.me->GetSoldiers(), std::min(50, w.me->GetMaxSoldiers()));
}

TEST(PatrolEncounters, TheChildComesOnlyInAutumn) {
  struct Case {
    int month;
    bool comes;
  } cases[] = {{1, false}, {4, false}, {7, true}, {9, true}, {10, false}, {12, false}};
  for (const Case& c : cases) {
    Patrol w;
    w.Record()->SetMonth(c.month);
    // Few others want anything from a poor officer of low standing.
    const int n = w.Count(w.me, 41, 80, [&] {
      w.me->SetToshiReputation(w.city, 10);
      w.me->SetGold(0);
    });
    EXPECT_EQ(n > 0, c.comes) << "month " << c.month;
  }
}

TEST(PatrolEncounters, NobodyAsksForADivinationWhileTheSeasonAlreadyTellsTheYear) {
  enum Flag { kFlood, kTyphoon, kHarvest };
  struct Case {
    int month;
    Flag flag;
    bool asked;
  } cases[] = {
      {4, kFlood, false},   {4, kTyphoon, false}, {1, kFlood, true},    {7, kTyphoon, true},
      {7, kHarvest, false}, {4, kHarvest, true},  {10, kHarvest, true},
  };
  for (const Case& c : cases) {
    Patrol w;
    w.MakePlayer(w.free, 1);
    w.Record()->SetMonth(c.month);
    if (c.flag == kFlood) w.city->SetFlood();
    if (c.flag == kTyphoon) w.city->SetTyphoon();
    if (c.flag == kHarvest) w.city->SetHarvest();
    const int n = w.Count(w.free, 42, 80, [&] {
      w.free->SetToshiReputation(w.city, 10);
      w.free->SetGold(0);
    });
    EXPECT_EQ(n > 0, c.asked) << "month " << c.month << " flag " << c.flag;
  }
}

TEST(PatrolEncounters, TheGossipEndsInNothingNewWhenThereIsNothingToTell) {
  Patrol w;
  w.MakePlayer(w.free, 1);
  for (CToshi* t : {w.home, w.city, w.far, w.foreign}) w.free->SetToshiKnowledge(t, 6);
  int rumours = 0;
  for (int i = 0; i < 120; ++i) {
    w.free->SetToshiReputation(w.city, 10);
    w.free->SetGold(0);
    const std::vector<int> opened = w.Walk(w.free);
    if (opened != std::vector<int>{44}) continue;
    ++rumours;
    EXPECT_TRUE(w.Said(1042));
    for (int id : {1038, 1039, 1040, 1041}) EXPECT_FALSE(w.Said(id)) << id;
  }
  EXPECT_GT(rumours, 10);

  // A city he has never heard of becomes known through the gossip.
  w.free->SetToshiKnowledge(w.foreign, 0);
  bool told = false;
  for (int i = 0; i < 400 && !told; ++i) {
    w.free->SetToshiReputation(w.city, 10);
    told = w.Walk(w.free) == std::vector<int>{44} && w.Said(1041);
  }
  ASSERT_TRUE(told);
  EXPECT_EQ(w.free->GetToshiKnowledge(w.foreign), 3);
  EXPECT_EQ(w.free->GetToshiKnowledge(w.home), 6);
}

TEST(PatrolEncounters, CharityNeverAsksMoreThanThePurseHolds) {
  // A beggar asks 50-250 but never more than the officer has.
  Patrol w;
  ASSERT_TRUE(w.WalkUntil(w.me, 40, [&] {
    w.me->SetToshiReputation(w.city, 10);
    w.me->SetGold(60);
    w.scope.display.answers = {1};
  }));
  EXPECT_GE(w.me->GetGold(), 0);
  EXPECT_LE(w.me->GetGold(), 10);

  // Without 100 gold the bridge's second choice is to walk on, not to pay.
  ASSERT_TRUE(w.WalkUntil(w.me, 43, [&] {
    w.me->SetToshiReputation(w.city, 30);
    w.me->SetGold(0);
    w.scope.display.answers = {1};
  }));
  EXPECT_FALSE(w.Said(1059));
  EXPECT_TRUE(w.Said(1061));
  EXPECT_EQ(w.me->GetGold(), 0);
  EXPECT_LT(w.Standing(w.me), 30);
}
