// Twenty whole field battles fought by the computer on both sides: their
// traces are golden, and a second run of the same battle gives the same.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Golden.h"
#include "tests/war/FieldBattleHarness.h"

namespace fieldturn {
namespace {

std::filesystem::path GoldenTrace(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "battle-%02d.txt", n);
  return std::filesystem::path(TAVO_FIXTURES_DIR) / "golden" / "field-battles" / name;
}

class FieldGoldenBattleTest : public FieldBattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(FieldGoldenBattleTest, TraceIsGoldenAndRepeatable) {
  const int n = GetParam();
  const BattleSetup setup = GoldenBattle(n);
  Build(setup);
  ASSERT_FALSE(HasFatalFailure());
  const BattleOutcome out = Fight(20000);
  EXPECT_FALSE(out.watchdog) << out.trace;
  EXPECT_NE(out.result, -1) << out.trace;
  const std::filesystem::path path = GoldenTrace(n);
  EXPECT_EQ(tavo::test::CompareGoldenTextAt(path.string(), out.trace), "");
}

INSTANTIATE_TEST_SUITE_P(Battles, FieldGoldenBattleTest, ::testing::Range(0, 20));

// The same battle fought twice in one process gives the same trace.
TEST_F(FieldBattleTest, ABattleRepeatsItself) {
  Build(GoldenBattle(7));
  const BattleOutcome first = Fight(20000);
  TearDown();
  attackCity_ = defenceCity_ = nullptr;
  SetUp();
  Build(GoldenBattle(7));
  const BattleOutcome second = Fight(20000);
  EXPECT_EQ(first.trace, second.trace);
}

// A shown day redraws what each turn changed: the whole view is rebuilt
// once, at the day's start (both sides' sight is new then), and every unit's
// turn refreshes only its own parts.
TEST_F(FieldBattleTest, ADayRebuildsTheWholeViewOnlyAtItsStart) {
  BattleSetup setup;
  setup.attackers = setup.defenders = 25;
  setup.traps = 4;
  Build(setup);
  ASSERT_FALSE(HasFatalFailure());
  GetNullFieldView()->SetRecording(true);
  for (int day = 0; day < 3; ++day) {
    GetNullFieldView()->ClearCalls();
    EXPECT_GT(FightOneDay(), 0);
    int rebuilds = 0, refreshes = 0;
    for (const std::string& call : GetNullFieldView()->Calls()) {
      if (call.rfind("UpdateView ffffffff ", 0) == 0)
        ++rebuilds;
      else if (call.rfind("UpdateView ", 0) == 0)
        ++refreshes;
    }
    EXPECT_EQ(rebuilds, 1) << "day " << day;
    EXPECT_GT(refreshes, 25) << "day " << day;
  }
  GetNullFieldView()->SetRecording(false);
}

// A battle whose turns never end is stopped by the watchdog, not hung.
TEST_F(FieldBattleTest, TheWatchdogStopsADayPastItsLimit) {
  Build(GoldenBattle(0));
  const BattleOutcome out = Fight(5);
  EXPECT_TRUE(out.watchdog);
}

}  // namespace
}  // namespace fieldturn
