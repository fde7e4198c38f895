// Twenty sieges fought by the computer on both sides: their traces are
// golden, and a second run of the same siege gives the same.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Golden.h"
#include "tests/war/SiegeHarness.h"

namespace siegetest {
namespace {

std::filesystem::path GoldenTrace(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "siege-%02d.txt", n);
  return std::filesystem::path(TAVO_FIXTURES_DIR) / "golden" / "sieges" / name;
}

class SiegeGoldenTest : public SiegeTest, public ::testing::WithParamInterface<int> {};

TEST_P(SiegeGoldenTest, TraceIsGolden) {
  const int n = GetParam();
  Build(GoldenSiege(n));
  ASSERT_FALSE(HasFatalFailure());
  const SiegeOutcome out = Fight(20000);
  EXPECT_FALSE(out.watchdog) << out.trace;
  EXPECT_NE(out.result, -1) << out.trace;
  const std::filesystem::path path = GoldenTrace(n);
  EXPECT_EQ(tavo::test::CompareGoldenTextAt(path.string(), out.trace), "");
}

INSTANTIATE_TEST_SUITE_P(Sieges, SiegeGoldenTest, ::testing::Range(0, 20));

TEST_F(SiegeTest, ASiegeRepeatsItself) {
  Build(GoldenSiege(6));
  const SiegeOutcome first = Fight(20000);
  TearDown();
  attackCity_ = defenceCity_ = nullptr;
  SetUp();
  Build(GoldenSiege(6));
  const SiegeOutcome second = Fight(20000);
  EXPECT_EQ(first.trace, second.trace);
}

}  // namespace
}  // namespace siegetest
