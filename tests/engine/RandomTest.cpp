/*
 * Pins exact results of the two random streams and of the integer helpers, so a change in
 * rounding, saturation or the number of draws shows up as a failure. The streams keep their seeds
 * in shared state, which is why the fixture sets both to 1 before each of its tests. The helper
 * tests need no set-up and mostly walk tables of inputs with their expected results.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomSeed(1);
    SetRandomSeedAlt(1);
  }
};

TEST_F(RandomTest, FirstDrawFromSeedOne) {
  // The new seed is 1 * 1103515245 + 12345 = 1103527590, and dropping its low 16 bits leaves
  // 16838.
  EXPECT_EQ(Random15(), 16838);
  EXPECT_EQ(GetRandomSeed(), 1103527590u);
}

TEST_F(RandomTest, SmallRangesDoNotDraw) {
  EXPECT_EQ(RandomInt(1), 0);
  EXPECT_EQ(RandomInt(0), 0);
  EXPECT_EQ(RandomInt(-5), 0);
  EXPECT_EQ(GetRandomSeed(), 1u);
  // The seed is still 1, so this takes the stream's first draw and gives 38.
  EXPECT_EQ(RandomInt(100), 16838 % 100);
}

TEST_F(RandomTest, PercentBounds) {
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(RandomPercent(0));
    EXPECT_TRUE(RandomPercent(100));
    EXPECT_FALSE(RandomPercentAlt(-1));
  }
}

TEST_F(RandomTest, SecondStreamLeavesTheMainSeedAlone) {
  SetRandomSeed(777);
  std::uint32_t alt = 1;
  RandomNext(alt);
  std::uint32_t copy = alt;
  // The value comes from a throwaway copy one step beyond alt, since RandomIntAlt keeps one step
  // but returns the draw after it.
  const int expected = RandomNext(copy) % 10;
  EXPECT_EQ(RandomIntAlt(10), expected);
  EXPECT_EQ(GetRandomSeed(), 777u);
  // n = 1 still advances the second seed once.
  EXPECT_EQ(RandomIntAlt(1), 0);
  // One step stands for the call with n = 1, the other for the step that the next call keeps.
  RandomNext(alt);
  RandomNext(alt);
  copy = alt;
  EXPECT_EQ(RandomIntAlt(1000), RandomNext(copy) % 1000);
  EXPECT_EQ(GetRandomSeed(), 777u);
}

struct Case3 {
  int a, b, c, expected;
};

TEST(NumericHelpers, MulDiv) {
  // A zero divisor gives 32767. Other quotients are cut toward zero, so -21 / 2 is -10 and 200 / 3
  // is 66.
  const Case3 cases[] = {
      {5, 7, 0, 32767},
      {-7, 3, 2, -10},
      {10, 20, 3, 66},
      // The 32-bit product would overflow: the true quotient is kept.
      {100000, 100000, 1000, 10000000},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX, 4, 1, INT_MAX},  // saturates instead of wrapping
  };
  for (const auto& c : cases) EXPECT_EQ(MulDivInt(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
  EXPECT_EQ(PercentOfInt(250, 30), 75);
}

TEST(NumericHelpers, SharePercent) {
  // The third number is unused here. 1 against 999 is 0.1 percent but reports 1, and two zeros
  // share evenly at 50.
  const Case3 cases[] = {
      {3, 3, 0, 50}, {1, 999, 0, 1}, {5, 0, 0, 100}, {0, 0, 0, 50}, {1, 3, 0, 25},
      {30000000, 10000000, 0, 75},  // a * 100 does not fit 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(SharePercent(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(NumericHelpers, ClampsSumsAndMeans) {
  // With the limits reversed, the upper one wins.
  EXPECT_EQ(ClampInt(5, 10, 0), 0);
  EXPECT_EQ(ClampInt(5, 0, 10), 5);
  EXPECT_EQ(ClampInt(-5, 0, 10), 0);
  EXPECT_EQ(AddCapInt(2, 3, 10), 5);
  EXPECT_EQ(AddCapInt(7, 3, 10), 10);
  EXPECT_EQ(AddCapInt(INT_MAX, 5, 3000000), 3000000);
  EXPECT_EQ(SubFloorInt(5, 3), 2);
  EXPECT_EQ(SubFloorInt(3, 5), 0);
  EXPECT_EQ(SubFloorInt(3, 3), 0);
  // (10 * 1 + 20 * 3) / 4 is 17.5, cut to 17.
  EXPECT_EQ(WeightedMean(10, 1, 20, 3), 17);
  EXPECT_EQ(WeightedMean(10, 0, 20, 0), 0);
  EXPECT_EQ(WeightedMean(-10, 1, 0, 2), -3);
  EXPECT_EQ(MinUInt(0xFFFFFFFFu, 1u), 1u);
  EXPECT_EQ(AbsDiffUInt(3u, 10u), 7u);
  EXPECT_EQ(AbsDiffUInt(10u, 3u), 7u);
}

TEST(NumericHelpers, ISqrt) {
  // 46340 squared still fits an int, while 46341 squared does not.
  const int cases[][2] = {{0, 0}, {1, 1}, {2, 1}, {15, 3}, {16, 4}, {17, 4}, {99, 9}, {100, 10},
                          {1000000, 1000}, {INT_MAX, 46340}};
  for (const auto& c : cases) EXPECT_EQ(ISqrt(c[0]), c[1]) << c[0];
}

TEST(NumericHelpers, BitFields) {
  std::uint16_t w = 0xA50F;
  SetBitField16(&w, 0x00F0, 20);
  // 20 is too large for a four-bit field and is stored as 15; wrapping would have stored 4.
  // Negative values become 0.
  EXPECT_EQ(w, 0xA5FF);
  SetBitField16(&w, 0x00F0, -3);
  EXPECT_EQ(w, 0xA50F);
  SetBitField16(&w, 0x0F00, 3);
  EXPECT_EQ(w, 0xA30F);
  EXPECT_EQ(GetBitField16(0xA30F, 0x0F00), 3u);
  EXPECT_EQ(GetBitField16(0xFFFF, 0x10000), 0u);  // only the low 16 bits of the mask count
  std::uint32_t d = 0;
  SetBitField(&d, 0xFF000000u, 0x1FF);
  EXPECT_EQ(d, 0xFF000000u);
  EXPECT_EQ(GetBitField(d, 0xFF000000u), 0xFFu);
  EXPECT_EQ(GetBitField(d, 0), 0u);
}

TEST(NumericHelpers, LineMeasures) {
  EXPECT_EQ(CountLines(""), 1);
  // The final newline opens a third, empty line.
  EXPECT_EQ(CountLines("ab\ncd\n"), 3);
  EXPECT_EQ(LongestLineLength("一\nabc"), 3);
  EXPECT_EQ(LongestLineLength("abcd\nab"), 4);
  EXPECT_EQ(LongestLineLength(""), 0);
}

}  // namespace
