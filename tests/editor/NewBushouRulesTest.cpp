// The registration's rules that need no game: growth-type ranges and pools,
// the pool's pull-back, skill chances and the portrait pool.
#include <gtest/gtest.h>

#include "editor/NewBushouRules.h"
#include "engine/Random.h"

namespace {

TEST(NewBushouRules, GrowthRangesAndPoolsStayInsideTheirBounds) {
  SetRandomSeed(7);
  for (int round = 0; round < 200; ++round) {
    const NewBushouAbilities a = DrawNewBushouAbilities(6, round % 2 == 1);
    int span = 0;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(a.lowest[i], 60);
      EXPECT_GE(a.highest[i], 80);
      EXPECT_LE(a.highest[i], 85);
      EXPECT_EQ(a.value[i], a.lowest[i]);
      span += a.highest[i] - a.lowest[i];
    }
    EXPECT_GE(a.pool, round % 2 == 1 ? std::min(60, span) : std::min(50, span));
    EXPECT_LE(a.pool, span);
    EXPECT_EQ(a.freePoints, a.pool);
  }
  // A type from a broken file is no type of the table: every range is 0,
  // lifted to the floor of 10, so nothing is left to spread and no skill
  // can be drawn.
  for (int type : {-1, 8, 200}) {
    const NewBushouAbilities a = DrawNewBushouAbilities(type, true);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(a.lowest[i], 10) << type;
      EXPECT_EQ(a.highest[i], 10) << type;
      EXPECT_EQ(a.value[i], 10) << type;
    }
    EXPECT_EQ(a.pool, 0);
    EXPECT_EQ(a.freePoints, 0);
    for (int bit = 0; bit < 32; ++bit) EXPECT_EQ(NewBushouSkillChance(bit, type), 0) << type;
    EXPECT_EQ(DrawNewBushouSkills(type), 0u);
  }
  EXPECT_EQ(NewBushouSkillChance(28, 7), 10);
  EXPECT_EQ(NewBushouSkillChance(25, 3), 5);  // 聖痕 only for 魅力型
  EXPECT_EQ(NewBushouSkillChance(25, 7), 0);
}

TEST(NewBushouRules, AMovePastThePoolIsPulledBackNeverBelowTheLowest) {
  NewBushouAbilities a;
  for (int i = 0; i < 4; ++i) a.lowest[i] = a.value[i] = 40, a.highest[i] = 70;
  a.pool = a.freePoints = 10;
  const struct {
    int ability, to, expect, free;
  } kMoves[] = {
      {0, 46, 46, 4},   // within the pool
      {1, 60, 44, 0},   // past it: pulled back by the excess
      {2, 55, 40, 0},   // nothing left: stays where it started
      {0, 20, 40, 6},   // below the lowest: held at the lowest
  };
  for (const auto& m : kMoves) {
    EXPECT_EQ(MoveNewBushouAbility(a, m.ability, m.to), m.free) << m.ability << " " << m.to;
    EXPECT_EQ(a.value[m.ability], m.expect);
  }
  // A pool already spent past (a file's values): the slider stays at or
  // above its lowest and the free points never show below 0.
  a.pool = 0;
  a.value[1] = 50;
  EXPECT_EQ(MoveNewBushouAbility(a, 1, 55), 0);
  EXPECT_EQ(a.value[1], 40);
}

TEST(NewBushouRules, ThePortraitPoolKeepsTheGendersApart) {
  NewBushouFacePool pool;
  EXPECT_EQ(pool.PickFreeFace(0, -1), 4139);
  EXPECT_EQ(pool.PickFreeFace(1, -1), 4209);
  EXPECT_EQ(pool.PickFreeFace(1, 4139), -1);  // a start before the women's range
  EXPECT_EQ(pool.CountFreeFaces(0), 70);
  EXPECT_EQ(pool.CountFreeFaces(1), 30);
  EXPECT_EQ(pool.SetCurrentFace(4139), -1);
  EXPECT_EQ(pool.PickFreeFace(0, -1), 4140);
  EXPECT_EQ(pool.SetCurrentFace(4230), 4139);
  EXPECT_EQ(pool.PickFreeFace(0, -1), 4139);
  EXPECT_EQ(pool.CountFreeFaces(1), 29);
}

}  // namespace
