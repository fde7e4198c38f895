// The events' scenes in the scene dialog at 1024 x 768 with the game's own
// texts on the sample world of scenario 1: the feast of the court chain on
// its stage while the lady speaks, and the two rulers' evening as lines
// over the dimmed map.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/GraphicFactory.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "tests/events/SceneShot.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "ui/TheaterDlg.h"
#include "world/GameData.h"
#include "world/MessageWorld.h"
#include "world/SaveFile.h"
#include "world/WorldServices.h"

namespace {

class EventSceneGoldenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    world_ = std::make_unique<CWorldFixtureDoc>();
    WorldServices().texts = texts_;
    EngineServices().messageWorld = WorldMessageWorld();
    ReadWholeBody(world_->Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(1, 1).data());
    tavo::win::SetScreenMode(1024, 768, false);
  }
  void TearDown() override {
    EngineServices().messageWorld = HeadlessMessageWorld();
    WorldServices().texts = HeadlessWorldTexts();
    world_.reset();
    DialogTest::TearDown();
  }
  template <class Dialogue>
  tavo::test::RgbImage Shoot(CSceneScript& script, Dialogue& dialogue, int line, int overlay, const CRect& area,
                             int result = 1) {
    CShotTheater dlg(&script, &dialogue, nullptr);
    if (overlay >= 0) dlg.SetOverlay(overlay);
    tavo::test::RgbImage shot;
    dlg.watch = [&](CShotTheater* d) {
      if (shot.width == 0 && dialogue.lastLine == line && d->HasText()) shot = ScreenPicture(area);
    };
    EXPECT_EQ(dlg.DoModal(), result);
    return shot;
  }

  CWorldTexts texts_;
  std::unique_ptr<CWorldFixtureDoc> world_;
};

TEST_F(EventSceneGoldenTest, TheFeastPlaysOnItsStageWhileTheLadySpeaks) {
  // The court chain's lady, as the event sets her up.
  CEventDialogue::Figure(0, "歌姬", 4245);
  CEvent00SceneScriptA script;
  CWatchedDialogue<CEvent00DialogueA> dialogue;
  const auto shot = Shoot(script, dialogue, 74, -1, CRect(0, 0, 1024, 768));
  ASSERT_EQ(shot.width, 1024);
  EXPECT_EQ(tavo::test::CompareGolden("events_court_feast_1024", shot), "");
}

TEST_F(EventSceneGoldenTest, TheRulersEveningSpeaksOverTheDimmedMap) {
  CEvent09SceneScript script;
  CWatchedDialogue<CEvent09Dialogue> dialogue;
  const auto shot = Shoot(script, dialogue, 74, 1, CRect(0, 0, 1024, 768));
  ASSERT_EQ(shot.width, 1024);
  EXPECT_EQ(tavo::test::CompareGolden("events_rulers_evening_1024", shot), "");
}

// The tournament's prize in the audience hall (lord 0, champion 1, the
// lord's strategist 2, a rise of 20), stopped at two of its lines. While the
// champion answers the lord, the hall's floor holds the courtiers,
// nothing else; as the lord names the prize he stands gesturing among them
// (his gesture is a frame set of its own, which once drew a picture on the
// floor).
TEST_F(EventSceneGoldenTest, TheChampionAnswersTheLordInTheHall) {
  for (const auto& [line, golden] :
       {std::pair{72, "events_prize_hall_1024"}, std::pair{73, "events_prize_named_1024"}}) {
    SCOPED_TRACE(golden);
    CPrizeSceneScript script(world_->Data().GetBushou(1), world_->Data().GetBushou(0), world_->Data().GetBushou(2));
    CWatchedDialogue<CPrizeSceneDialogue> dialogue(world_->Data().GetBushou(1), world_->Data().GetBushou(0), 20,
                                                   nullptr);
    const auto shot = Shoot(script, dialogue, line, -1, CRect(0, 0, 1024, 768));
    ASSERT_EQ(shot.width, 1024);
    EXPECT_EQ(tavo::test::CompareGolden(golden, shot), "");
  }
}

// The title's proclamation in the palace, the first ruler raised to a rank:
// granted by the emperor (kind 0), the people and the soldiers cheer with
// the ruler and the emperor on the stage; proclaimed alone (kind 2), the
// ruler comes forward by himself. Each is a standing figure, none a picture
// lying on the floor.
TEST_F(EventSceneGoldenTest, TheTitleIsProclaimedInThePalace) {
  for (const auto& [kind, line, golden] :
       {std::tuple{0, 75, "events_accession_granted_1024"}, std::tuple{2, 74, "events_accession_alone_1024"}}) {
    SCOPED_TRACE(golden);
    CBushou* ruler = world_->Data().GetKunshu(0)->GetRuler();
    CAccessionSceneScript script(kind != 2);
    CWatchedDialogue<CAccessionSceneDialogue> dialogue(ruler, world_->Data().GetRank(3), kind, 1);
    const auto shot = Shoot(script, dialogue, line, -1, CRect(0, 0, 1024, 768), kind != 2 ? 0 : 1);
    ASSERT_EQ(shot.width, 1024);
    EXPECT_EQ(tavo::test::CompareGolden(golden, shot), "");
  }
}

}  // namespace
