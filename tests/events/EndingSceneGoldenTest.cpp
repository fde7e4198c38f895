// The ending and campaign scenes in the scene dialog at 1024 x 768, on the
// sample world with the game's own texts: an ending scene's still with its
// balloons at the top left and bottom right over the undimmed view, and the
// battle-4 closing scene's caption change that keeps its balloons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/GraphicFactory.h"
#include "events/EndingScenes.h"
#include "tests/events/SceneShot.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "ui/TheaterDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/MessageWorld.h"
#include "world/SaveFile.h"
#include "world/WorldServices.h"

namespace {

class EndingSceneGoldenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    world_ = std::make_unique<CWorldFixtureDoc>();
    WorldServices().texts = texts_;
    EngineServices().messageWorld = WorldMessageWorld();
    ReadWholeBody(world_->Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    for (int i = 0; i < kBushouCount && cast_.size() < 3; ++i)
      if (IsValidBushou(world_->Data().GetBushou(i))) cast_.push_back(world_->Data().GetBushou(i));
    tavo::win::SetScreenMode(1024, 768, false);
  }
  void TearDown() override {
    EngineServices().messageWorld = HeadlessMessageWorld();
    WorldServices().texts = HeadlessWorldTexts();
    world_.reset();
    DialogTest::TearDown();
  }
  // The whole screen once `line` shows its text.
  template <class Dialogue>
  tavo::test::RgbImage Shoot(CSceneScript& script, Dialogue& dialogue, int line) {
    CShotTheater dlg(&script, &dialogue, nullptr);
    dlg.SetOverlay(0);
    tavo::test::RgbImage shot;
    dlg.watch = [&](CShotTheater* d) {
      if (shot.width == 0 && dialogue.lastLine == line && d->HasText())
        shot = ScreenPicture(CRect(0, 0, 1024, 768));
    };
    EXPECT_EQ(dlg.DoModal(), 1);
    return shot;
  }

  CWorldTexts texts_;
  std::unique_ptr<CWorldFixtureDoc> world_;
  std::vector<CBushou*> cast_;
};

TEST_F(EndingSceneGoldenTest, EndingSceneShowsItsStillAndTheSpeakersBalloonUndimmed) {
  CEndingSceneScript03 script;
  CWatchedDialogue<CEndingDialogue03> dialogue(cast_);
  const auto shot = Shoot(script, dialogue, 72);
  ASSERT_EQ(shot.width, 1024);
  EXPECT_EQ(tavo::test::CompareGolden("events_ending_scene_1024", shot), "");
}

TEST_F(EndingSceneGoldenTest, BattleFourChangesItsCaptionWithoutAClear) {
  CCampaignEndSceneScript04 script;
  CWatchedDialogue<CCampaignEndDialogue04> dialogue;
  const auto shot = Shoot(script, dialogue, 72);
  ASSERT_EQ(shot.width, 1024);
  EXPECT_EQ(tavo::test::CompareGolden("events_campaign_end_04_1024", shot), "");
}

}  // namespace
