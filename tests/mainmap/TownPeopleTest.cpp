#include <gtest/gtest.h>

#include "engine/Random.h"
#include "mainmap/TownPeople.h"

namespace {

// A walker on a path of our own, stepped without a picture.
class CTestWalker : public CPeopleAnimationVO {
 public:
  explicit CTestWalker(std::vector<PeoplePathPoint> path, bool restart = true)
      : m_path(std::move(path)), m_restart(restart) {}
  const PeoplePathPoint* GetPathPoint(int i) override {
    return i >= 0 && i < static_cast<int>(m_path.size()) ? &m_path[i] : nullptr;
  }
  bool OnPathEnd() override {
    ++ends;
    return m_restart;
  }
  int ends = 0;

 private:
  std::vector<PeoplePathPoint> m_path;
  bool m_restart;
};

struct StepResult {
  int phase;
  POINT at;
  int depth;
  bool alive;
};

StepResult StepN(CPeopleAnimationVO& w, int n) {
  int phase = w.GetPhase();
  POINT at{w.GetX(), w.GetY()};
  int depth = w.GetZ();
  bool alive = true;
  for (int i = 0; i < n && alive; ++i) alive = w.Advance(&phase, &at, &depth, 1);
  return {phase, at, depth, alive};
}

}  // namespace

TEST(TownWalkers, EdgeCases) {
  struct Case {
    const char* what;
    std::vector<PeoplePathPoint> path;
    int depthOffset;
    int steps;
    int phase;
    POINT at;
    int depth;
    bool alive;
    int point;
  };
  const Case cases[] = {
      // Duration 2 with 10 columns: the second point after 20 steps, frames
      // of the first point's row, a twentieth of the segment per step.
      {"one step", {{0, 0, 0, 2, 1}, {200, 40, 0, 1, 2}, {0, 0, 0, -1, -1}}, 5, 1, 11, {10, 2}, 5, true, 0},
      {"twenty steps", {{0, 0, 0, 2, 1}, {200, 40, 0, 1, 2}, {0, 0, 0, -1, -1}}, 5, 20, 10, {200, 40}, 5, true, 0},
      {"next point", {{0, 0, 0, 2, 1}, {200, 40, 0, 1, 2}, {0, 0, 0, -1, -1}}, 5, 21, 21, {180, 36}, 5, true, 1},
      // A hidden segment keeps depth -1 whatever the offset.
      {"hidden", {{0, 0, 2, 1, 0}, {10, 0, -1, 1, 0}, {20, 0, 0, 1, 0}, {0, 0, 0, -1, -1}}, 9, 11, 1, {11, 0}, -1, true, 1},
      {"shown again", {{0, 0, 2, 1, 0}, {10, 0, -1, 1, 0}, {20, 0, 0, 1, 0}, {0, 0, 0, -1, -1}}, 9, 21, 1, {18, 0}, 9, true, 2},
      // A zero-length segment stands still and does not divide by zero.
      {"zero duration", {{5, 5, 0, 0, 0}, {50, 50, 0, 1, 3}, {0, 0, 0, -1, -1}}, 0, 1, 31, {45, 45}, 0, true, 1},
      // The end mark restarts at the first point.
      {"restart", {{0, 0, 0, 1, 0}, {100, 0, 0, -1, -1}}, 0, 11, 0, {0, 0}, 0, true, 0},
      // A table without an end mark ends there, never past its last point.
      {"no end mark", {{0, 0, 0, 1, 0}, {100, 0, 0, 1, 0}}, 0, 21, 0, {0, 0}, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestWalker w(c.path);
    w.Begin(c.depthOffset);
    const StepResult r = StepN(w, c.steps);
    EXPECT_EQ(r.phase, c.phase);
    EXPECT_EQ(r.at.x, c.at.x);
    EXPECT_EQ(r.at.y, c.at.y);
    EXPECT_EQ(r.depth, c.depth);
    EXPECT_EQ(r.alive, c.alive);
    EXPECT_EQ(w.GetPoint(), c.point);
  }
}

TEST(TownWalkers, FarBirdsEndOtherBirdsTakeANewPath) {
  SetRandomSeedAlt(7);
  CPeopleAnimationFarBirdVO far(3);
  far.Begin(21);
  EXPECT_EQ(far.GetX(), 1069);
  // 12 x 9 steps to the end point, then the path ends.
  EXPECT_TRUE(StepN(far, 108).alive);
  EXPECT_FALSE(StepN(far, 1).alive);

  CPeopleAnimationSmallBirdVO small(7);  // (1024,435) → (0,525) over 80 steps
  small.Begin(21);
  EXPECT_EQ(small.GetPath(), 7);
  EXPECT_TRUE(StepN(small, 81).alive);
  EXPECT_EQ(small.GetPoint(), 0);
  EXPECT_EQ(small.GetStep(), 0);
  EXPECT_GE(small.GetPath(), 0);
  EXPECT_LT(small.GetPath(), 8);
  // A path number out of range is drawn at random.
  CPeopleAnimationMiddleBirdVO middle(7);
  EXPECT_GE(middle.GetPath(), 0);
  EXPECT_LT(middle.GetPath(), 7);
}

TEST(TownWalkers, GroupHiddenOnItsSecondSegment) {
  CPeopleAnimationGroupVO group;
  group.Begin(9);
  EXPECT_EQ(group.GetZ(), 11);
  StepResult r = StepN(group, 201);  // onto the second point
  EXPECT_EQ(r.depth, -1);
  r = StepN(group, 70);  // onto the third
  EXPECT_EQ(r.depth, 9);
}

TEST(TownFisherman, CatchesOneTimeInTenAndNeverAtFifty) {
  SetRandomSeedAlt(3);
  CPeopleFishermanVO f;
  int phase = 0, catches = 0;
  POINT at{};
  int depth = 0;
  for (int i = 0; i < 17 * 400; ++i) {
    f.Advance(&phase, &at, &depth, 1);
    if (phase == 17) ++catches;
    ASSERT_LT(phase, 34);
  }
  EXPECT_GT(catches, 0);
  EXPECT_EQ(f.m_catches, catches);

  f.m_catches = 50;
  phase = 16;
  for (int i = 0; i < 17 * 50; ++i) {
    f.Advance(&phase, &at, &depth, 1);
    ASSERT_LT(phase, 17);
  }
  // Leaving frame 33 counts a catch.
  CPeopleFishermanVO g;
  phase = 33;
  g.Advance(&phase, &at, &depth, 1);
  EXPECT_EQ(phase, 0);
  EXPECT_EQ(g.m_catches, 1);
}
