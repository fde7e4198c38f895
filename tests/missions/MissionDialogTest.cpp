// The mission and chronology dialogs on the sample world with the kit's
// pictures and our message texts: what they show, the chronology's scroll
// bar, and their golden pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "missions/ChronologyDlg.h"
#include "missions/MissionCodes.h"
#include "missions/MissionDialogTemplates.h"
#include "missions/MissionDlg.h"
#include "platform/text/Big5.h"
#include "tests/support/Golden.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/SaveFile.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/WorldServices.h"

namespace {

std::string B5(const char* utf8) {
  std::string out;
  text::Utf8ToBig5(utf8, out);
  return out;
}

class MissionDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(missions::kMissionDialogTemplates, missions::kMissionDialogTemplateCount);
    world_ = std::make_unique<CWorldFixtureDoc>();
    // The real message texts, not the fixture's ids.
    oldServices_ = WorldServices().texts;
    WorldServices().texts = HeadlessWorldTexts();
    ReadWholeBody(world_->Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    // He became a player's officer when the game began: his chronicle opens
    // with his birth and his standing then, before every later line.
    world_->Data().GetGameRecord()->SetYear(189);
    world_->Data().GetGameRecord()->SetMonth(1);
    b_ = world_->Data().GetBushou(14);
    b_->SetPlayerIndex(0);
    b_->TakePlayerSlot(0);
    b_->ResetMission(0);
    world_->Data().GetGameRecord()->SetYear(200);
    world_->Data().GetGameRecord()->SetMonth(3);
  }
  void TearDown() override {
    WorldServices().texts = oldServices_;
    world_.reset();
    DialogTest::TearDown();
  }
  std::function<void()> Capture(tavo::test::RgbImage& picture) {
    return [&picture] {
      CWnd* d = CWnd::FromHandlePermanent(::GetActiveWindow());
      d->Invalidate(TRUE);
      d->UpdateWindow();
      picture = ScreenPicture(WindowRectOf(d->m_hWnd));
    };
  }
  std::function<void()> Close() {
    return [] { ::SendMessage(::GetActiveWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
  }
  tavo::test::RgbImage ShowMission() {
    tavo::test::RgbImage picture;
    CBushouMissionDlg dlg(b_, nullptr);
    WhenIdle({Capture(picture), Close()});
    dlg.DoModal();
    return picture;
  }

  std::unique_ptr<CWorldFixtureDoc> world_;
  Service<CWorldTexts> oldServices_ = HeadlessWorldTexts();
  CBushou* b_ = nullptr;
};

TEST_F(MissionDialogTest, MissionDialogGoldens) {
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_none", ShowMission()), "");
  b_->SetMissionCode(0);
  b_->SetMissionShuu(world_->Data().GetShuu(14));
  b_->SetMissionDueYear(201);
  b_->SetMissionDueMonth(9);
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_province", ShowMission()), "");
  // An ordinary officer on his way to the strategist's post.
  b_->ResetMission(0);
  b_ = world_->Data().GetBushou(65);
  b_->SetPlayerIndex(1);
  b_->TakePlayerSlot(1);
  b_->ResetMission(0);
  b_->SetMissionCode(5);
  b_->SetMissionDueYear(203);
  b_->SetMissionDueMonth(4);
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_strategist", ShowMission()), "");
}

TEST_F(MissionDialogTest, ForceTaskGoldensAndTexts) {
  CGameData& d = world_->Data();
  // Elephants: the force lacks the specialties, the tamer and city 34.
  b_->SetMissionCode(2);
  b_->SetMissionSoubi(d.GetSoubi(10));
  b_->SetMissionBaseStatus(b_->GetStatus());
  b_->SetMissionDueYear(202);
  b_->SetMissionDueMonth(1);
  const std::string progress = MissionProgressText(b_).str();
  CToshiList own;
  b_->GetKunshu()->GetToshiList(own);
  const unsigned missing = d.GetSoubi(10)->GetSpecialties() & ~GetTokusanMask(own);
  ASSERT_NE(missing, 0u);
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(progress.find(TokusanName(k)) != std::string::npos, (missing >> k & 1) != 0) << "specialty " << k;
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_equipment", ShowMission()), "");

  // Development of the whole force, then of one city.
  b_->ResetMission(0);
  b_->SetMissionCode(10);
  b_->SetMissionBaseStatus(STATUS_GUNSHI);
  b_->SetMissionBaseToshi(b_->GetToshi());
  b_->SetMissionAmount4(3);
  b_->SetMissionAmount6(60);
  b_->SetMissionDueYear(201);
  b_->SetMissionDueMonth(6);
  const std::string force = MissionDescriptionText(b_).str();
  EXPECT_EQ(force.find(b_->GetToshi()->GetName()), std::string::npos);
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_develop_force", ShowMission()), "");
  b_->SetMissionBaseStatus(STATUS_TAISHU);
  const std::string local = MissionDescriptionText(b_).str();
  EXPECT_NE(local.find(b_->GetToshi()->GetName()), std::string::npos) << "the base city is named";
  EXPECT_NE(MissionProgressText(b_).str().find(b_->GetToshi()->GetName()), std::string::npos);
  EXPECT_EQ(tavo::test::CompareGolden("missions_dialog_develop_city", ShowMission()), "");
}

TEST_F(MissionDialogTest, TaskTextsTakeTheirNamesAndDatesInOrder) {
  CGameData& d = world_->Data();
  const char* kind = d.GetSoubi(10)->GetName();
  // The kind's name comes first in the question, last in the reports.
  const std::string question = MissionLine(43060, {}, {kind, 201, 3, 12}).str();
  EXPECT_NE(question.find(kind), std::string::npos);
  EXPECT_NE(question.find("201" + B5("年") + "3" + B5("月")), std::string::npos) << question;
  EXPECT_NE(question.find("12" + B5("個月")), std::string::npos);
  const std::string success = MissionLine(43070, {b_}, {201, 3, kind}).str();
  EXPECT_EQ(success.find("201" + B5("年") + "3" + B5("月")), 0u) << success;
  EXPECT_NE(success.find(b_->GetName()), std::string::npos);
  EXPECT_NE(success.find(kind), std::string::npos);
  // Objects by kind: the second officer and the city of a lost base.
  CToshi* city = b_->GetToshi();
  CBushou* ruler = b_->GetKunshu()->GetRulerBushou();
  const std::string lost = MissionLine(44032, {b_, ruler, city}, {201, 3}).str();
  EXPECT_NE(lost.find(city->GetName()), std::string::npos) << lost;
  EXPECT_NE(lost.find(ruler->GetName()), std::string::npos);
}

TEST_F(MissionDialogTest, ChronologyScrollsToItsEndAndHasItsGolden) {
  for (int i = 0; i < 40; ++i)
    b_->AddHistory(FormatWorldMessage(46190 + i % 6, {b_, world_->Data().GetShuu(i % 18)}), 0, 15, 190 + i / 4,
                   i % 12 + 1);
  CChronologyDlg dlg(b_, nullptr);
  tavo::test::RgbImage picture;
  bool enabled = false;
  int top = -1, lines = 0, afterTop = -1;
  WhenIdle({[&] {
              enabled = dlg.GetScrollBar().IsWindowEnabled();
              top = dlg.GetTopLine();
              lines = dlg.GetLineCount();
            },
            Capture(picture),
            [&] {
              dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), reinterpret_cast<LPARAM>(dlg.GetScrollBar().m_hWnd));
              afterTop = dlg.GetTopLine();
            },
            Close()});
  dlg.DoModal();
  EXPECT_TRUE(enabled);
  EXPECT_GT(lines, 25);
  EXPECT_GT(top, 0) << "opens at the latest lines";
  EXPECT_EQ(afterTop, 0);
  EXPECT_EQ(tavo::test::CompareGolden("missions_chronology", picture), "");
}

TEST_F(MissionDialogTest, ShortChronologyHasNoScrollBar) {
  world_->Data().GetGameRecord()->SetYear(100);  // before every world entry
  b_->AddHistory("A", 0, 15, 99, 1);
  CChronologyDlg dlg(b_, nullptr);
  bool enabled = true;
  WhenIdle({[&] { enabled = dlg.GetScrollBar().IsWindowEnabled(); }, Close()});
  dlg.DoModal();
  EXPECT_FALSE(enabled);
  // His birth and his standing when he became a player's officer, then the line added.
  EXPECT_EQ(dlg.GetLineCount(), 3);
}

// The save button as the player presses it: the name proposed or typed,
// the file it makes in the user folder, and what he is told.
TEST_F(MissionDialogTest, ChronologySavedUnderTheNameGivenAndToldWhere) {
  b_->AddHistory("A", 0, 15, 199, 1);
  ASSERT_TRUE(b_->SetSei(B5("許").c_str()) && b_->SetMei(B5("功").c_str()));
  tavo::test::TempFolder home("tavo-chronology");
  const char* was = std::getenv("TAVO_HOME");
  const std::string oldHome = was ? was : "";
  ::setenv("TAVO_HOME", home.Dir().c_str(), 1);
  struct Case {
    const char* typed;   // nullptr: the proposed name is kept
    const char* onDisk;  // UTF-8; nullptr: nothing may be written
  };
  const Case cases[] = {
      {nullptr, "許功.txt"},  // the officer's name, a trail byte 0x5C in each character
      {"石綸.txt", "石綸.txt"},
      {"D_Save01.gd.tmpABCDEF", nullptr},
      {"SaveTemp.GD.tmpQWERTY", nullptr},
      {"LURN_TAVOEXWINDOW.lock", nullptr},
      {"registry.ini.damaged-20261217-010101", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(proposed)");
    b_->SetPlayerNote("");
    world_->shownMessages.clear();
    PresenterRecord().Restart();
    PresenterRecord().answers = {1};
    if (c.typed) PresenterRecord().texts = {B5(c.typed)};
    CChronologyDlg dlg(b_, nullptr);
    WhenIdle({[&] { ClickOn(dlg.GetDlgItem(CChronologyDlg::kSave)->m_hWnd); }, Close()});
    dlg.DoModal();
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(home.Dir())) files.push_back(e.path().filename().string());
    ASSERT_EQ(world_->shownMessages.size(), 1u);
    const std::string told = world_->shownMessages[0];
    if (c.onDisk) {
      EXPECT_EQ(files, std::vector<std::string>{c.onDisk});
      std::string folder;
      ASSERT_TRUE(text::Utf8ToBig5(home.Dir().string(), folder));
      EXPECT_EQ(told.rfind(B5("年表已存入"), 0), 0u) << told;
      EXPECT_NE(told.find(folder + "/" + B5(c.onDisk)), std::string::npos) << told;
      home.Remove(c.onDisk);
    } else {
      EXPECT_TRUE(files.empty());
      EXPECT_EQ(told.rfind(B5("開啟年表檔案失敗。"), 0), 0u) << told;
    }
  }
  if (was) ::setenv("TAVO_HOME", oldHome.c_str(), 1);
  else ::unsetenv("TAVO_HOME");
}

}  // namespace
