// Golden pictures of the siege effects on the bare stage: the breach of
// scene 7 with both fire sets burning, at tick 30 (the gate cracks, the
// fires flicker) and at tick 63 (a wall piece breaks away in a cloud of dust), in
// both screen modes.
#include <gtest/gtest.h>

#include "engine/DIB.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/war/SiegeStagePicture.h"
#include "war/siegeanim/SiegeStage.h"

namespace {

class SiegeAnimGoldenTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(uitest::EnsureSampleData());
    castle_.band = 1;
  }

  // The breach with both fire sets after `ticks` ticks, as RGB.
  static tavo::test::RgbImage Breach(int width, int ticks) {
    const int height = width == 800 ? 600 : 768;
    tavo::win::SetScreenMode(width, height, false);
    CSiegeStage stage;
    stage.SetGroups({0, 2});
    stage.SetFire(1, true);
    stage.SetFire(2, true);
    stage.PlayScene(7);
    stage.Advance(ticks * 100);
    return SiegeStagePicture(stage, width, height);
  }

  CSiegeCastleTwin castle_;
  CUseTwin<const CSiegeCastleState> useCastle_{WarServices().siegeCastle, castle_};
};

TEST_F(SiegeAnimGoldenTest, TheBreachAndBothFireSetsAtTickThirty) {
  for (int width : {1024, 800}) {
    const auto shot = Breach(width, 30);
    ASSERT_EQ(shot.width, width);
    EXPECT_EQ(tavo::test::CompareGolden("siege_breach_fires_t30_" + std::to_string(width), shot), "");
  }
}

TEST_F(SiegeAnimGoldenTest, TheBreachRaisesDustWhereTheWallFalls) {
  for (int width : {1024, 800}) {
    const auto shot = Breach(width, 63);
    ASSERT_EQ(shot.width, width);
    EXPECT_EQ(tavo::test::CompareGolden("siege_breach_t63_" + std::to_string(width), shot), "");
  }
}

}  // namespace
