/*
 * Pins the arithmetic of stocks of three amounts: tests for emptiness, clamped sums and
 * differences, minimum and maximum, totals and scaling. A sum stops at 3000000 and may fall below
 * zero, while a difference never does.
 */
#include <gtest/gtest.h>

#include "world/ResourceTriple.h"

namespace {

using R = ResourceTriple;

TEST(ResourceTriple, Emptiness) {
  EXPECT_TRUE(R().IsEmpty());
  EXPECT_FALSE(R(0, 0, 1).IsEmpty());
  // A negative amount counts as nothing, so only an amount above zero makes a triple non-empty.
  EXPECT_TRUE(R(-5, 0, 0).IsEmpty());
}

TEST(ResourceTriple, SumsAndDifferencesClampAsCityStocksDo) {
  struct Case {
    R a, b, sum, difference;
  };
  const Case cases[] = {
      {R(2999000, 10, 0), R(5000, 10, 0), R(3000000, 20, 0), R(2994000, 0, 0)},
      {R(100, 0, 0), R(-300, 0, 0), R(-200, 0, 0), R(400, 0, 0)},
      {R(100, 50, 0), R(150, 20, 0), R(250, 70, 0), R(0, 30, 0)},
      // Out-of-range elements clamp instead of wrapping.
      {R(2147483647, 0, 0), R(2147483647, 0, 0), R(3000000, 0, 0), R(0, 0, 0)},
      {R(-2147483647, 0, 0), R(2147483647, 0, 0), R(0, 0, 0), R(0, 0, 0)},
  };
  for (const auto& c : cases) {
    R s;
    s.SetSum(c.a, c.b);
    EXPECT_EQ(s, c.sum) << c.a.gold << "+" << c.b.gold;
    R d;
    d.SetDifference(c.a, c.b);
    EXPECT_EQ(d, c.difference) << c.a.gold << "-" << c.b.gold;
  }
  R t(1, 2, 3);
  t.Add(R(1, 1, 1));
  t.Subtract(R(0, 5, 1));
  // Add gives (2, 3, 4); the second amount then stops at 0 instead of reaching 3 - 5 = -2.
  EXPECT_EQ(t, R(2, 0, 3));
}

TEST(ResourceTriple, MinMaxAndTotal) {
  R m;
  m.SetMax(R(1, -5, 7), R(2, -9, 3));
  EXPECT_EQ(m, R(2, -5, 7));
  m.SetMin(R(1, -5, 7), R(2, -9, 3));
  EXPECT_EQ(m, R(1, -9, 3));
  EXPECT_EQ(R(3000000, 3000000, 3000000).Total(), 9000000);
}

TEST(ResourceTriple, ScaleDividesFirstOnlyForLargeValues) {
  EXPECT_EQ(R::ScaleValue(3000000, 3, 10), 900000);
  EXPECT_EQ(R::ScaleValue(50000, 30, 100), 15000);
  // A zero divisor yields 32767 rather than a division fault.
  EXPECT_EQ(R::ScaleValue(1234, 7, 0), 32767);
  EXPECT_EQ(R::ScaleValue(-50000, 1, 2), -25000);
  // Dividing first loses the remainder of value / div.
  EXPECT_EQ(R::ScaleValue(1000005, 7, 10), 100000 * 7);
  R s(3000000, 50000, 1234);
  s.Scale(3, 10);
  // 1234 is multiplied first: 3702 / 10 = 370, where dividing first would give 123 * 3 = 369.
  EXPECT_EQ(s, R(900000, 15000, 370));
}

}  // namespace
