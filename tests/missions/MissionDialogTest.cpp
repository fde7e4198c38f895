// The mission and chronology dialogs on the sample world with the kit's
// pictures and our message texts: what they show, the chronology's scroll
// bar, and their golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

// Both dialogs at both screen sizes, a mission set and the chronology long
// enough to scroll, so that the layout audit looks each over.
TEST_F(MissionDialogTest, BothDialogsStandLaidOutAtBothSizes) {
  b_->SetMissionCode(0);
  b_->SetMissionShuu(world_->Data().GetShuu(14));
  b_->SetMissionDueYear(201);
  b_->SetMissionDueMonth(9);
  for (int i = 0; i < 40; ++i)
    b_->AddHistory(FormatWorldMessage(46190 + i % 6, {b_, world_->Data().GetShuu(i % 18)}), 0, 15, 190 + i / 4,
                   i % 12 + 1);
  OpenAtBothSizes([&] { return std::make_unique<CBushouMissionDlg>(b_, nullptr); });
  OpenAtBothSizes([&] { return std::make_unique<CChronologyDlg>(b_, nullptr); });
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

// The three columns are one view: whatever the player does to any of them
// (or to the bar, or to the dialog with the focus elsewhere), the three
// show the same first line and the bar stands there, at once.
TEST_F(MissionDialogTest, ChronologyColumnsScrollTogetherWhateverMovesThem) {
  for (int i = 0; i < 40; ++i)
    b_->AddHistory(FormatWorldMessage(46190 + i % 6, {b_, world_->Data().GetShuu(i % 18)}), 0, 15, 190 + i / 4,
                   i % 12 + 1);
  CChronologyDlg dlg(b_, nullptr);
  auto column = [&dlg](int id) { return dlg.GetDlgItem(id)->m_hWnd; };
  auto top = [&](int id) { return static_cast<int>(::SendMessage(column(id), LB_GETTOPINDEX, 0, 0)); };
  auto at = [](HWND w, int dy) {  // a point in the window, dy from its top (or from its bottom when negative)
    RECT r;
    ::GetWindowRect(w, &r);
    return POINT{(r.left + r.right) / 2, dy >= 0 ? r.top + dy : r.bottom + dy};
  };
  auto wheel = [this](int amount) {
    tavo::backend::InputEvent e;
    e.type = tavo::backend::InputEvent::Type::Wheel;
    e.wheel = amount;
    backend_->Push(e);
  };
  auto press = [this](int vk) { backend_->PressKey(vk); };
  int limit = 0, page = 0;
  // A drag past the edge scrolls as far as the pointer goes: further, at least.
  static constexpr int kFurtherDown = -1;
  struct Case {
    const char* what;
    int start;  // the first line before (-1: the limit)
    std::function<void()> input;
    std::function<int()> want;  // the first line after
  };
  const int kDates = CChronologyDlg::kDates, kOwn = CChronologyDlg::kOwn, kWorld = CChronologyDlg::kWorld;
  auto clickIn = [&](int id, int dy) {
    const POINT p = at(column(id), dy);
    backend_->Click(p.x, p.y);
  };
  const Case cases[] = {
      {"wheel up over the dialog, the focus on a button", -1, [&] { wheel(120); }, [&] { return limit - 3; }},
      {"wheel down over a clicked column", 10, [&] { clickIn(kOwn, 20), wheel(-240); }, [] { return 16; }},
      {"wheel past the end", -1, [&] { clickIn(kWorld, 20), wheel(-480); }, [&] { return limit; }},
      {"a click on a row", 10, [&] { clickIn(kDates, 20); }, [] { return 10; }},
      {"a double click on a row", 10, [&] { clickIn(kOwn, 40), clickIn(kOwn, 40); }, [] { return 10; }},
      {"a click on the last row, half shown", 10, [&] { clickIn(kWorld, -2); }, [] { return 10; }},
      {"arrow down", 10, [&] { clickIn(kOwn, 20), press(VK_DOWN); }, [] { return 11; }},
      {"arrow up", 10, [&] { clickIn(kWorld, 20), press(VK_UP); }, [] { return 9; }},
      {"arrow up at the top", 0, [&] { clickIn(kWorld, 20), press(VK_UP); }, [] { return 0; }},
      {"arrow down in the dates", 10, [&] { clickIn(kDates, 20), press(VK_DOWN), press(VK_DOWN); }, [] { return 12; }},
      {"page down", 0, [&] { clickIn(kOwn, 20), press(VK_NEXT); }, [&] { return page; }},
      {"page up", -1, [&] { clickIn(kOwn, 20), press(VK_PRIOR); }, [&] { return limit - page; }},
      {"home", -1, [&] { clickIn(kWorld, 20), press(VK_HOME); }, [] { return 0; }},
      {"end", 0, [&] { clickIn(kDates, 20), press(VK_END); }, [&] { return limit; }},
      {"a drag inside a column", 10,
       [&] {
         const POINT from = at(column(kOwn), 20), to = at(column(kOwn), 200);
         backend_->MouseButton(1, true, from.x, from.y);
         backend_->MouseMove(to.x, to.y);
         backend_->MouseButton(1, false, to.x, to.y);
       },
       [] { return 10; }},
      {"a drag past the top edge", 10,
       [&] {
         const POINT from = at(column(kWorld), 20), above = at(column(kWorld), -420);
         backend_->MouseButton(1, true, from.x, from.y);
         for (int i = 0; i < 3; ++i) backend_->MouseMove(above.x, above.y - i);
         backend_->MouseButton(1, false, above.x, above.y);
       },
       [] { return 7; }},
      {"a drag past the bottom edge", 0,
       [&] {
         const POINT from = at(column(kDates), 20), below = at(column(kDates), -1);
         backend_->MouseButton(1, true, from.x, from.y);
         for (int i = 1; i <= 4; ++i) backend_->MouseMove(below.x, below.y + 16 * i);
         backend_->MouseButton(1, false, below.x, below.y + 64);
       },
       [] { return kFurtherDown; }},
      {"the bar's down arrow", 10, [&] { clickIn(CChronologyDlg::kScroll, -4); }, [] { return 11; }},
      {"tab away and the wheel", 10, [&] { clickIn(kOwn, 20), press(VK_TAB), wheel(120); }, [] { return 7; }},
  };
  struct Seen {
    int dates = -1, own = -1, world = -1, line = -1, bar = -1, want = -2;
  };
  std::vector<Seen> seen(std::size(cases));
  std::vector<std::function<void()>> steps;
  steps.push_back([&] {
    limit = dlg.GetTopLine();
    CRect r;
    dlg.GetDlgItem(kDates)->GetClientRect(&r);
    page = r.Height() / static_cast<int>(::SendMessage(column(kDates), LB_GETITEMHEIGHT, 0, 0));
  });
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    steps.push_back([&, i] {
      const int start = cases[i].start < 0 ? limit : cases[i].start;
      dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, start),
                      reinterpret_cast<LPARAM>(dlg.GetScrollBar().m_hWnd));
      dlg.GetDlgItem(IDOK)->SetFocus();
      backend_->Advance(1000);  // no click here makes a double click with the last case's
      cases[i].input();
    });
    steps.push_back([&, i] {
      seen[i] = {top(kDates),    top(kOwn), top(kWorld), dlg.GetTopLine(), dlg.GetScrollBar().GetScrollPos(),
                 cases[i].want()};
    });
  }
  steps.push_back(Close());
  WhenIdle(steps);
  dlg.DoModal();
  ASSERT_GT(limit, 20);
  ASSERT_GT(page, 4);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Seen& s = seen[i];
    if (s.want == kFurtherDown)
      EXPECT_GT(s.line, cases[i].start);
    else
      EXPECT_EQ(s.line, s.want);
    EXPECT_EQ(s.dates, s.line);
    EXPECT_EQ(s.own, s.line);
    EXPECT_EQ(s.world, s.line);
    EXPECT_EQ(s.bar, s.line);
  }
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
      EXPECT_EQ(told, B5("「") + c.typed + B5("」是遊戲本身使用的檔名，請換一個名稱。") + "|-1|-1|2147483647");
    }
  }
  if (was) ::setenv("TAVO_HOME", oldHome.c_str(), 1);
  else ::unsetenv("TAVO_HOME");
}

// A name already taken in the user folder: a file is replaced only when
// the player says yes (no keeps it, and he may give another name or give
// up); a folder, a link or a game's name is refused with its reason; two
// names Big5 cannot hold never share one file.
TEST_F(MissionDialogTest, ChronologyAsksBeforeReplacingAndSaysWhyItRefuses) {
  b_->AddHistory("A", 0, 15, 199, 1);
  tavo::test::TempFolder home("tavo-chronology");
  const char* was = std::getenv("TAVO_HOME");
  const std::string oldHome = was ? was : "";
  ::setenv("TAVO_HOME", home.Dir().c_str(), 1);
  const std::filesystem::path dir = home.Dir();
  auto write = [](const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  };
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string chronology = ChronologyFileText(b_);
  const std::string kOk = "|-1|-1|2147483647";
  struct Case {
    const char* what;
    std::function<void()> before;
    std::vector<std::string> typed;  // Big5, one per time the name is asked
    std::vector<int> answers;        // the name box (1 ok, 0 cancel) and the question (1 yes, 0 no)
    std::vector<std::string> told;   // the messages shown, in order
    int asked;                       // how many times he was asked to replace
    std::vector<std::pair<std::string, std::string>> files;  // what the folder holds after (UTF-8 name, bytes)
  };
  const std::string savedTo = B5("年表已存入下列檔案：\n");
  std::string folder;
  ASSERT_TRUE(text::Utf8ToBig5(dir.string(), folder));
  const Case cases[] = {
      {"the player's file, no, then cancel",
       [&] { write(dir / "notes.txt", "mine"); },
       {"notes.txt"},
       {1, 0, 0},
       {},
       1,
       {{"notes.txt", "mine"}}},
      {"the player's file, no, then another name",
       [&] { write(dir / "notes.txt", "mine"); },
       {"notes.txt", "other.txt"},
       {1, 0, 1},
       {savedTo + folder + "/other.txt" + kOk},
       1,
       {{"notes.txt", "mine"}, {"other.txt", chronology}}},
      {"the player's file, yes",
       [&] { write(dir / "notes.txt", "mine"); },
       {"notes.txt"},
       {1, 1},
       {savedTo + folder + "/notes.txt" + kOk},
       1,
       {{"notes.txt", chronology}}},
      {"a chronology saved before, yes",
       [&] { write(dir / "old.txt", chronology + "x"); },
       {"old.txt"},
       {1, 1},
       {savedTo + folder + "/old.txt" + kOk},
       1,
       {{"old.txt", chronology}}},
      {"a free name is not asked about",
       [] {},
       {"new.txt"},
       {1},
       {savedTo + folder + "/new.txt" + kOk},
       0,
       {{"new.txt", chronology}}},
      {"a folder at the name",
       [&] { std::filesystem::create_directory(dir / "notes"); },
       {"notes"},
       {1, 0},
       {B5("「notes」是一個資料夾，不能存成年表。請換一個名稱。") + kOk},
       0,
       {{"notes", ""}}},
      {"a link at the name, then another name",
       [&] {
         write(dir / "target.txt", "mine");
         std::filesystem::create_symlink(dir / "target.txt", dir / "link.txt");
       },
       {"link.txt", "new.txt"},
       {1, 1},
       {B5("「link.txt」是一個連結，不能存成年表。請換一個名稱。") + kOk, savedTo + folder + "/new.txt" + kOk},
       0,
       {{"link.txt", "mine"}, {"new.txt", chronology}, {"target.txt", "mine"}}},
      {"a name the game uses",
       [] {},
       {"registry.ini"},
       {1, 0},
       {B5("「registry.ini」是遊戲本身使用的檔名，請換一個名稱。") + kOk},
       0,
       {}},
      {"bytes that are no Big5",
       [] {},
       {"\xFF\xFE\x80.txt", "\xA4.txt"},
       {1, 1, 0},
       {B5("名稱裡有不能用在檔名的字，請換一個名稱。") + kOk, B5("名稱裡有不能用在檔名的字，請換一個名稱。") + kOk},
       0,
       {}},
      {"nothing usable", [] {}, {".."}, {1, 0}, {B5("這個名稱不能當作檔名，請換一個名稱。") + kOk}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    c.before();
    b_->SetPlayerNote("");
    world_->shownMessages.clear();
    PresenterRecord().Restart();
    PresenterRecord().answers = {c.answers.begin(), c.answers.end()};
    PresenterRecord().texts = {c.typed.begin(), c.typed.end()};
    CChronologyDlg dlg(b_, nullptr);
    WhenIdle({[&] { ClickOn(dlg.GetDlgItem(CChronologyDlg::kSave)->m_hWnd); }, Close()});
    dlg.DoModal();
    EXPECT_EQ(world_->shownMessages, c.told);
    int asked = 0;
    for (const std::string& line : PresenterRecord().Lines()) asked += line.rfind("yesno", 0) == 0;
    EXPECT_EQ(asked, c.asked);
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      files.emplace_back(e.path().filename().string(), e.is_symlink() || e.is_directory() ? "" : read(e.path()));
    std::sort(files.begin(), files.end());
    for (auto& f : files)
      if (f.first == "link.txt") f.second = read(dir / "link.txt");
    EXPECT_EQ(files, c.files);
  }
  if (was)
    ::setenv("TAVO_HOME", oldHome.c_str(), 1);
  else
    ::unsetenv("TAVO_HOME");
}

}  // namespace
