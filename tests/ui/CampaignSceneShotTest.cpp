// A campaign battle's scene over the field: battle 6's plan for the fire
// ships, the staff officer's answer standing high on the right.
#include <gtest/gtest.h>

#include <functional>

#include "engine/GraphicFactory.h"
#include "events/EndingScenes.h"
#include "tests/support/Golden.h"
#include "app/TavoDoc.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/TheaterDlg.h"
#include "war/campaign/SenjutsuEventProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/SaveFile.h"
#include "world/Spot.h"
#include "tools/ScenarioKit.h"

namespace {

// Watched after every timer step.
class CShotTheater : public CTheaterDlg {
 public:
  using CTheaterDlg::CTheaterDlg;
  void OnTimer(UINT_PTR id) override {
    CTheaterDlg::OnTimer(id);
    if (id == kTimerId && m_hWnd && watch) watch(this);
  }
  bool ShowsText() { return FindVOByFlags(GetList(), CTheaterDlg::kText) != nullptr; }
  // The field under the scene: green ground, the attacker's lines on fire.
  CDIB* TakeViewSnapshot(const CRect& client) override {
    CDIB* image = CreateBlankDIB16(client.Width(), client.Height(), RGB(70, 120, 60));
    if (CDIB* fire = CreateBlankDIB16(40, 40, RGB(220, 90, 30))) {
      for (int x = 120; x < client.Width() - 120; x += 80) fire->Blit(image, x, client.Height() - 160, 40, 40, 0, 0, -1);
      fire->Release();
    }
    return image;
  }
  std::function<void(CShotTheater*)> watch;
};

class CampaignSceneShotTest : public DialogTest {};

TEST_F(CampaignSceneShotTest, TheStaffOfficersAnswerStandsHighOnTheRight) {
  // The game's own document, so that the words are the message files'.
  CTavoDoc world;
  SetGameDoc(&world);
  const std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(SenjutsuBattleTable[6].scenario, 1);
  ReadWholeBody(*world.GetGameData(), BodyLayout::Scenario, body.data());
  ASSERT_TRUE(IsValidBushou(world.GetGameData()->GetBushou(90)));
  // One line of battle 6's fire plot: officer 90 with placement 2.
  CampaignScenePlay play = MakeCampaignScenePlay("90/2:45044", true);
  ASSERT_FALSE(play.table.empty());
  CTableSceneScript script(play.table);
  CShotTheater dlg(&script, play.dialogue.get(), nullptr);
  dlg.SetOverlay(0);
  tavo::test::RgbImage shot;
  dlg.watch = [&](CShotTheater* d) {
    if (shot.width != 0 || !d->ShowsText()) return;
    shot = ScreenPicture(CRect(0, 0, 800, 600));
    d->EndDialog(1);  // the picture is all this case wants of the scene
  };
  EXPECT_EQ(dlg.DoModal(), 1);
  ASSERT_EQ(shot.width, 800);
  EXPECT_EQ(tavo::test::CompareGolden("war_campaign_scene_placement2", shot), "");
  SetGameDoc(nullptr);
}

}  // namespace
