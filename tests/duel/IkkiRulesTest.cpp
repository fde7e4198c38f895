// The rules of the rounds, case by case: shares, combination chances, the
// beast's queues, blocks and counters, damage and wounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "duel/IkkiBushou.h"
#include "duel/IkkiRules.h"
#include "duel/IkkiTables.h"
#include "engine/Random.h"
#include "tests/duel/DuelTestSupport.h"
#include "world/Bushou.h"

using namespace dueltest;

namespace {

// The exchange points at this object's own duelists, so a Pair must not be copied or moved. The
// world is declared first and so outlives the duelists set up from its officers.
struct Pair {
  explicit Pair(int warA = 80, int warB = 80) {
    oa = w.Officer(0, warA);
    ob = w.Officer(1, warB);
    a.Init(oa, 100, 0);
    b.Init(ob, 100, 0);
    // Shares depend on both wars, and Init puts each share back to 50, so this has to follow both
    // Init calls.
    ComputeIkkiShares(a, b);
    x.a = &a, x.b = &b;
  }
  DuelWorld w;
  CBushou* oa;
  CBushou* ob;
  CIkkiBushou a{0}, b{1};
  CIkkiExchange x;
};

}  // namespace

TEST(IkkiRules, SharesFollowTheSquaresOfWar) {
  struct Case {
    int warA, warB, shareA, shareB;
  } cases[] = {{70, 70, 50, 50}, {100, 50, 80, 20}, {50, 100, 20, 80}, {0, 0, 50, 50}, {100, 1, 99, 1}};
  for (const Case& c : cases) {
    Pair p(c.warA, c.warB);
    EXPECT_EQ(p.a.GetShare(), c.shareA) << c.warA << " vs " << c.warB;
    EXPECT_EQ(p.b.GetShare(), c.shareB) << c.warA << " vs " << c.warB;
  }
}

TEST(IkkiRules, CombinationChances) {
  Pair p;
  p.a.SetLevel(10);
  p.a.SetTechnique(3);
  // Move 8 has length 2, and its 37 equals (10 - 4) * 2 + 25, the same form as the next line with
  // its length of 4. The sums are 73 and 40.
  EXPECT_EQ(IkkiMatchChance(p.a, 8), 30 + 2 * 3 + 37);
  EXPECT_EQ(IkkiMatchChance(p.a, 18), 5 + 6 + (10 - 8) * 2 + 25);
  p.a.SetLevel(3);
  EXPECT_EQ(IkkiMatchChance(p.a, 15), 10 + 6);  // below twice the length: no bonus
  EXPECT_GE(IkkiMatchChance(p.a, 0), 100);
  // The beast never matches a length-4 combination.
  p.b.InitTiger("虎", 4239, 100, 100);
  // Set after InitTiger, which gives the beast a level of its own. At level 10 the zero below
  // comes from being the beast and not from a low level.
  p.b.SetLevel(10);
  EXPECT_EQ(IkkiMatchChance(p.b, 20), 0);
  SetRandomSeed(11);
  for (int i = 0; i < 50; ++i) {
    // The queue is built anew for each pass because matching may rewrite it in place. Its length
    // must stay 4 either way.
    IkkiQueue q{0, 0, 2, 1};
    MatchIkkiQueue(p.b, q);
    EXPECT_NE(q[0], 20);
    EXPECT_EQ(q.size(), 4u);
  }
}

TEST(IkkiRules, TheBeastsQueuesHoldFewDodges) {
  Pair p;
  SetRandomSeed(12);
  p.b.InitTiger("虎", 4239, 85, 100);
  int withDodge = 0;
  for (int i = 0; i < 400; ++i) {
    for (int strategy : {1, 2}) {
      p.b.SetStrategy(strategy);
      IkkiQueue q;
      FillIkkiQueue(p.b, p.a, q);
      ASSERT_EQ(q.size(), 4u);
      // Move 3 is the dodge. Strategy 2 allows at most one in a queue, so adding up the dodges
      // also counts the queues that hold one.
      const auto dodges = std::count(q.begin(), q.end(), 3);
      if (strategy == 1) {
        EXPECT_EQ(dodges, 0);
      } else {
        EXPECT_LE(dodges, 1);
        withDodge += dodges;
      }
    }
  }
  EXPECT_GT(withDodge, 0);
  // Strategy 2 fills 400 queues, so about 10 dodges are expected; the bound of 80 leaves ample
  // room for chance.
  EXPECT_LT(withDodge, 80);  // about one in forty queues of strategy 2
}

TEST(IkkiRules, StrategiesQueueFourMoves) {
  Pair p;
  SetRandomSeed(13);
  for (int strategy = 0; strategy < 5; ++strategy) {
    p.a.SetStrategy(strategy);
    IkkiQueue q;
    FillIkkiQueue(p.a, p.b, q);
    ASSERT_EQ(q.size(), 4u) << strategy;
    if (strategy == 4) {
      EXPECT_EQ(q, (IkkiQueue{3, 3, 3, 3}));
    }
    if (strategy == 3) {
      EXPECT_GE(std::count(q.begin(), q.end(), 3), 2);
    }
    // Filling yields only the single moves 0 to 6; combinations such as 8 or 15 come from matching
    // afterwards.
    for (int m : q) EXPECT_TRUE(m >= 0 && m <= 6) << strategy;
  }
}

TEST(IkkiRules, BlocksCountersAndDamage) {
  struct Case {
    const char* what;
    int action, opponentAction, protectMover, protectOpponent, nobodyFalls;
    bool blocked, countered;
  } cases[] = {
      {"a thrust meets a dodge", 0, 3, 0, 0, 0, true, false},
      {"a protected attacker strikes through", 1, 3, 1, 0, 0, false, false},
      {"a protected dodger always counters", 2, 3, 0, 1, 0, true, true},
      {"nobody is countered in an exhibition", 2, 3, 0, 1, 1, true, false},
      {"a combination strikes through a dodge", 8, 3, 0, 0, 0, false, false},
      {"a blow meets no dodge", 0, 1, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    Pair p;
    // The mover is always A here, so its protection goes to protectA and the dodger's to protectB.
    p.x.protectA = c.protectMover, p.x.protectB = c.protectOpponent, p.x.nobodyFalls = c.nobodyFalls;
    p.b.SetTechnique(0);
    SetRandomSeed(21);
    p.x.Perform(&p.a, c.action, c.opponentAction);
    EXPECT_EQ(p.x.blocked, c.blocked) << c.what;
    // Against a plain dodger the counter is a chance; the other cases are sure.
    const bool sure = !c.blocked || c.protectOpponent || c.nobodyFalls || c.protectMover;
    if (sure) {
      EXPECT_EQ(p.x.countered, c.countered) << c.what;
    }
  }
}

TEST(IkkiRules, ACounteredBlowCostsTheAttackerDouble) {
  Pair p;
  p.x.protectB = 1;  // the dodger always counters
  SetRandomSeed(30);
  p.x.Perform(&p.a, 0, 3);
  ASSERT_TRUE(p.x.blocked && p.x.countered);
  // Damage draws random numbers. Putting the seed back lets TakeEffect draw the same ones, so both
  // arrive at the same figure: with a damage of 12, A would drop from 100 to 76.
  const std::uint32_t seed = GetRandomSeed();
  const int damage = p.x.Damage(&p.a, 0);
  SetRandomSeed(seed);
  p.x.TakeEffect(&p.a, 0);
  EXPECT_EQ(p.a.GetLife(), 100 - 2 * damage);
  EXPECT_EQ(p.b.GetLife(), 100);
  // Dodged and not countered: no damage at all.
  p.x.protectB = 0;
  // With nobodyFalls set, no counter can happen, so the dodge is certain to be a plain one without
  // relying on the seed.
  p.x.nobodyFalls = 1;
  p.x.Perform(&p.a, 0, 3);
  p.x.TakeEffect(&p.a, 0);
  EXPECT_EQ(p.b.GetLife(), 100);
}

TEST(IkkiRules, DamageNeverFallsBelowOne) {
  Pair p(0, 100);
  // The shares are forced to the worst possible split, and the moves run from single ones to a
  // combination of length 4, so the lower limit is tried where damage is smallest.
  p.a.SetShare(1);
  p.b.SetShare(99);
  SetRandomSeed(40);
  for (int action : {0, 1, 2, 8, 15, 20}) {
    for (int i = 0; i < 20; ++i) EXPECT_GE(p.x.Damage(&p.a, action), 1) << action;
  }
}

TEST(IkkiRules, WoundsFromLongCombinations) {
  struct Case {
    int warA, warB, move;
    int worse;  // health lost by B
  } cases[] = {
      {80, 75, 15, 0},   // length 3, war ahead by 5: no wound
      {85, 75, 15, 1},   // length 3, ahead by 10
      {100, 60, 16, 4},  // length 3, ahead by 40
      {60, 90, 20, 1},   // length 4 always wounds by at least 1
      {90, 60, 20, 3},
      {80, 70, 8, 0},    // length 2 never wounds
  };
  for (const Case& c : cases) {
    Pair p(c.warA, c.warB);
    SetRandomSeed(50);
    // Taken before the exchange, since a wound slows the duelist as well. Health counts upwards
    // from 0, so a wound of 1 raises it to 1 and lowers the speed by 1, never below 0.
    const int speed = p.b.GetSpeed();
    p.x.Perform(&p.a, c.move, 7);
    p.x.TakeEffect(&p.a, c.move);
    EXPECT_EQ(p.ob->GetHealth(), c.worse) << c.warA << " " << c.warB << " move " << c.move;
    EXPECT_EQ(p.b.GetSpeed(), std::max(speed - c.worse, 0)) << c.move;
  }
}

TEST(IkkiRules, TheFirstMoverFollowsSpeedThenShare) {
  Pair p;
  struct Case {
    int speedA, speedB, shareA, low, high;  // A's firsts out of 1000
  } cases[] = {{20, 10, 50, 920, 980}, {10, 20, 50, 20, 80}, {15, 15, 50, 450, 550}, {15, 15, 70, 770, 830}};
  // The seed is set once for all cases, so each case depends on the draws of those before it;
  // adding or reordering cases changes the counts.
  SetRandomSeed(60);
  for (const Case& c : cases) {
    p.a.SetSpeed(c.speedA);
    p.b.SetSpeed(c.speedB);
    p.a.SetShare(c.shareA);
    // Shares are kept adding up to 100, as they do after ComputeIkkiShares.
    p.b.SetShare(100 - c.shareA);
    int first = 0;
    for (int i = 0; i < 1000; ++i) first += IkkiAMovesFirst(p.a, p.b);
    // The bands leave room for chance around 950, 50, 500 and 800 firsts. With equal speeds, a
    // share of 70 is expected to bring about 800 and not 700.
    EXPECT_GE(first, c.low) << c.speedA << "/" << c.speedB << " share " << c.shareA;
    EXPECT_LE(first, c.high) << c.speedA << "/" << c.speedB << " share " << c.shareA;
  }
}

TEST(IkkiRules, AWeakAndWoundedOfficerTurnsCautious) {
  Pair p(30, 90);
  p.a.SetLife(10);
  SetRandomSeed(70);
  int careful = 0;
  // Strategies 3 and 4 are the ones that queue at least two dodges. More than 350 of 500 means
  // they must come up over 70 percent of the time.
  for (int i = 0; i < 500; ++i) careful += ChooseIkkiStrategy(p.a) >= 3;
  EXPECT_GT(careful, 350);
}
