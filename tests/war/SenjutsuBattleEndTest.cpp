// A campaign battle on the field: it ends in the player's defeat when no
// army of his is left (instead of handing the battle to the automatic
// fight), the defender's surprise is rolled once before the first day, the
// end is announced for the player's side, and the closing scene of a
// chain's last battle plays under its music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/SoundManager.h"
#include "tests/support/UseTwin.h"
#include "tests/war/FieldTurnSupport.h"
#include "war/WarManager.h"
#include "war/field/SenjutsuEnding.h"
#include "war/field/YasenMainProcess.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

using fieldturn::FieldTurnTest;

// The tracks the music library was asked to play, in order.
std::vector<int> g_tracks;
const SoundLibraryCalls kRecordingLibrary = {
    [] { return TRUE; },
    [](LPCSTR) { return 1; },
    [](int, int track, BOOL) {
      g_tracks.push_back(track);
      return TRUE;
    },
    [](int, int, BOOL) { return TRUE; },
    [](int, int) { return TRUE; },
    [](int) { return FALSE; },
    [](int) { return 'Q'; },
    [](int) { return TRUE; },
    [] { return TRUE; },
    [] { return FALSE; },
    [] { return FALSE; },
    [] { return FALSE; },
    [](LPCSTR, int) { return FALSE; },
    [] {},
    [] {},
};

CTask* MakeBattle(CTask* parent, void*) { return new CWarYasenProcess(parent); }
CTask* MakeEnding(CTask* parent, void*) { return new CWarSenjutsuEndingProcess(parent); }

class SenjutsuBattleEndTest : public FieldTurnTest {
 protected:
  void SetUp() override {
    FieldTurnTest::SetUp();
    if (HasFatalFailure()) return;
    makers_.Reset(WarCommandMakers());
    Field(kTerrainPlain);
    War().SetDaysLeft(30);
    War().SetWeatherLock(30);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
    PresenterRecord().ClearRecord();
  }
  void TearDown() override {
    TermSound();
    EngineServices().soundLibraries = SoundLibraries();
    FieldTurnTest::TearDown();
  }
  int Count(const std::string& utf8) const {
    int n = 0;
    for (const std::string& s : Shown()) n += s.find(utf8) != std::string::npos;
    return n;
  }
  int IndexOf(const std::string& utf8) const {
    const std::vector<std::string> shown = Shown();
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i].find(utf8) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

// Without an army of the player's on the field, an ordinary battle hands
// itself to the automatic fight after the first unit turns; a campaign
// battle is lost instead.
TEST_F(SenjutsuBattleEndTest, WithoutAPlayerArmyACampaignBattleIsLostWhereAWarHandsOver) {
  const struct {
    const char* name;
    int campaign;
    bool handOver;
  } rows[] = {{"a war", 20, true}, {"a campaign battle", 3, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CWarManager& w = FreshWar();
    w.SetDaysLeft(30);
    w.SetCampaignBattle(r.campaign);
    Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
    Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
    PresenterRecord().ClearRecord();
    ASSERT_GE(fieldturn::RunToEnd(doc_.get(), &MakeBattle, nullptr, 5000), 0);
    EXPECT_EQ(w.TestFlag(kWarFieldHandOver), r.handOver);
    EXPECT_EQ(Count("沒有可以操作的部隊\n玩家失敗"), r.handOver ? 0 : 1);
    EXPECT_EQ(w.GetDaysLeft(), 30) << "no day end ran";
  }
}

// A battle with no unit on the player's side is not shown at all.
TEST_F(SenjutsuBattleEndTest, ABattleWithoutUnitsOnThePlayersSideDoesNotStart) {
  War().SetCampaignBattle(0);
  CWarYasenProcess battle(&Host());
  EXPECT_FALSE(battle.Start());
  CWarButai* u = Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  EXPECT_TRUE(battle.Start());
  EXPECT_EQ(War().GetSelectedButai(), u);
}

// The campaign's opening comes first; the surprise is still rolled once,
// before the first day is announced.
TEST_F(SenjutsuBattleEndTest, ACampaignDefendersSurpriseIsRolledOnceBeforeTheFirstDay) {
  War().SetCampaignBattle(3);
  War().SetDefencePlan(kPlanAmbush);
  War().SetAttackerMorale(60);
  War().SetDefenderMorale(60);
  Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  ASSERT_GE(fieldturn::RunToEnd(doc_.get(), &MakeBattle, nullptr, 5000), 0);
  // Either outcome shows two lines about the surprise.
  EXPECT_EQ(Count("奇襲"), 2);
  const int day = IndexOf("第1天");
  ASSERT_GE(day, 0);
  EXPECT_LT(IndexOf("奇襲"), day);
}

// A campaign battle's name is shown over the veiled field, and the veil
// lifts with the name, before the first day.
TEST_F(SenjutsuBattleEndTest, ACampaignBattleOpensItsNameOverTheVeil) {
  War().SetCampaignBattle(3);
  Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  CNullFieldView* view = GetNullFieldView();
  view->SetRecording(true);
  view->ClearCalls();
  ASSERT_GE(fieldturn::RunToEnd(doc_.get(), &MakeBattle, nullptr, 5000), 0);
  std::vector<std::string> opening;
  for (const std::string& c : view->Calls()) {
    if (c == "ShowVeil" || c == "HideVeil" || c.rfind("UpdateView 20000 ", 0) == 0) opening.push_back(c);
    if (opening.size() == 4) break;
  }
  EXPECT_EQ(opening, (std::vector<std::string>{"ShowVeil", "UpdateView 20000 0 -", "HideVeil", "UpdateView 20000 0 -"}));
  view->ClearCalls();
}

// Time running out names the ruler of the player's side three times over;
// any other result is the war's own announcement.
TEST_F(SenjutsuBattleEndTest, TheEndOfACampaignBattleIsAnnouncedForThePlayersSide) {
  CWarButai* a = Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  a->GetBushou()->SetPlayerIndex(0);
  War().MarkPlayerUnit(a);
  ASSERT_TRUE(War().IsAttackerPlayerArmy());
  const std::string ruler = warrules::Utf8(attackCity_->GetKunshu()->GetRuler()->GetName());
  War().SetResult(9);
  CWarYasenProcess battle(&Host());
  AnnounceCampaignEnd(battle);
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0].find("三十天"), std::string::npos);
  EXPECT_NE(shown[1].find(ruler), std::string::npos);
  EXPECT_NE(shown[2].find(ruler), std::string::npos);
  PresenterRecord().ClearRecord();
  War().SetResult(1);
  AnnounceCampaignEnd(battle);
  EXPECT_EQ(Count("三十天"), 0);
  EXPECT_FALSE(Shown().empty());
}

// The chains' last battles close with their scene, the last of all under
// music 21, the others under 22; any other battle has no closing scene.
TEST_F(SenjutsuBattleEndTest, AChainsLastBattleClosesWithItsSceneUnderItsMusic) {
  EngineServices().soundLibraries = kRecordingLibrary;
  InitSound(nullptr);  // music only: the fake has no wave device
  ASSERT_TRUE(HasBGMDevice());
  EnableBGM(TRUE);
  const struct {
    int battle;
    int lastMusic;
    bool scene;
  } rows[] = {{3, 22, false}, {4, 22, true}, {9, 22, true}, {14, 22, true}, {19, 21, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.battle);
    War().SetCampaignBattle(r.battle);
    ChangeBGM(0, SOUND_LOOP);
    g_tracks.clear();
    PresenterRecord().ClearRecord();
    ASSERT_GE(fieldturn::RunToEnd(doc_.get(), &MakeEnding, nullptr, 200000), 0);
    EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), r.lastMusic);
    EXPECT_EQ(g_tracks.empty() ? -1 : g_tracks.front(), GetBGMTrack(22)) << "the chapter's music first";
    EXPECT_EQ(!PresenterRecord().Entries().empty(), r.scene);
  }
}

// The battle's music starts over the track that played before, which the
// war keeps for its end unless an earlier phase kept one.
TEST_F(SenjutsuBattleEndTest, TheBattleKeepsTheMusicItReplaced) {
  EngineServices().soundLibraries = kRecordingLibrary;
  InitSound(nullptr);
  ASSERT_TRUE(HasBGMDevice());
  EnableBGM(TRUE);
  Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
  Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
  ASSERT_EQ(War().GetSavedMusic(), -1);
  // The second time the track kept first stays.
  for (int before : {5, 3}) {
    SCOPED_TRACE(before);
    ChangeBGM(before, SOUND_LOOP);
    CWarYasenProcess battle(&Host());
    battle.Run();
    EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), CWarYasenProcess::ChooseBattleMusic());
    EXPECT_EQ(War().GetSavedMusic(), 5);
  }
}

// The closing scene's words stand in the ending's own message window.
TEST_F(SenjutsuBattleEndTest, TheEndingShowsItsMessagesInItsOwnWindow) {
  struct Window : CRecordingPresenter {
    void ShowMessage(const char* text, int waitCode, int imageId, int limit) override {
      CRecordingPresenter::ShowMessage(text, waitCode, imageId, limit);
      limits.push_back(limit);
      images.push_back(imageId);
    }
    std::vector<int> limits, images;
  } window;
  {
    CUseTwin<CPresenter> use(Services().presenter, window);
    CWarSenjutsuEndingProcess ending(&Host());
    ending.ShowMessage("end", 27);
  }
  EXPECT_EQ(window.limits, std::vector<int>{3});
  EXPECT_EQ(window.images, std::vector<int>{-1});
}

}  // namespace
