// The new-game pages in the running program: the scenario files of a data
// folder without the sample scenarios, written into the user folder, are
// listed, scrolled and chosen by clicks; the settings page by its choices.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/SoundManager.h"
#include "platform/sys/Files.h"
#include "startup/CityPage.h"
#include "startup/CollectionPages.h"
#include "startup/NewGameOptions.h"
#include "startup/RulerPage.h"
#include "startup/ScenarioPage.h"
#include "startup/SettingsPage.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/startup/ScriptedPages.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/support/TextFit.h"
#include "tools/KitMiddleMapArt.h"
#include "tools/ScenarioKit.h"
#include "turn/CommandPhase.h"
#include "turn/DocTurnDisplay.h"
#include "war/WarCommand.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// A text box's rows, as its line breaks set them.
std::vector<std::string> RowsOf(const CString& shown) {
  std::vector<std::string> rows(1);
  for (char c : std::string(shown.GetString())) {
    if (c == '\n')
      rows.emplace_back();
    else
      rows.back().push_back(c);
  }
  return rows;
}

class NewGamePagesTest : public ShellTest {
 protected:
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The command phase's display through the game's document.
  CDocTurnDisplay docDisplay_;
  CUseTwin<CTurnDisplay> useDocDisplay_{TurnServices().display, docDisplay_};
  void SetUp() override {
    ShellTest::SetUp();
    std::vector<std::string> omit;
    for (int n : tavo::tool::KitScenarioNumbers()) omit.push_back(FormatScenarioFileName(n).GetString());
    UseData(shelltest::SampleDataWithout(std::filesystem::path(root_) / "data", omit));
    UseGameDialogs();
    InstallStartup();
    AddStartupPhases(*phases_);
    pages_ = ScriptedStartupPages();
    AddNewGamePages(pages_);
    phases_->Add(SequencePhase::CommandPhase, [](CTask* parent) -> CTask* { return new CCommandPhase(parent); });
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  // Writes scenario `number` under a file name of its own choosing.
  void WriteScenario(int number, const std::string& name = "") {
    const std::string file = name.empty() ? std::string(FormatScenarioFileName(number).GetString()) : name;
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + file, ScenarioBytes(number)));
  }
  // A scenario's bytes depend on its number alone here: each is built once
  // for the whole run and written afresh by every case that needs it.
  static const std::vector<std::uint8_t>& ScenarioBytes(int number) {
    static std::map<int, std::vector<std::uint8_t>> built;
    auto it = built.find(number);
    if (it == built.end()) it = built.emplace(number, tavo::tool::BuildScenarioFile(number, 7)).first;
    return it->second;
  }
  void WriteBuiltIns() {
    for (int n = 0; n < 7; ++n) WriteScenario(n);
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CStartupView* View() { return Doc() ? dynamic_cast<CStartupView*>(Doc()->GetMainView()) : nullptr; }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    return view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
  }
  // Clicks a shaped button where its picture is solid; true once `done` holds.
  bool ClickShaped(CWnd* button, const std::function<bool()>& done) {
    RECT r;
    ::GetWindowRect(button->m_hWnd, &r);
    for (int fy = 4; fy >= 1; --fy)
      for (int fx = 4; fx >= 1; --fx) {
        backend_->Click(r.left + (r.right - r.left) * fx / 5, r.top + (r.bottom - r.top) * fy / 5);
        RunUntil(done, 20);
        if (done()) return true;
      }
    return false;
  }
  // From the start of the program to the page behind a title-menu button.
  template <class D>
  D* FromTitleMenu(int button, const std::function<void()>& atStart = {}, const char* screen = "/M1024") {
    EXPECT_TRUE(Start({"/MW", screen, "/NM"}));
    if (atStart) atStart();
    EXPECT_TRUE(RunUntil([&] {
      auto* title = Doc() ? dynamic_cast<CTitleView*>(Doc()->GetMainView()) : nullptr;
      return title && !title->IsDone();
    }, 5000));
    backend_->PressKey(VK_SPACE);
    EXPECT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000));
    auto* menu = Page<CStartupTitleMenuDlg>();
    if (!menu) return nullptr;
    ClickShaped(menu->GetButton(button), [&] { return !menu->IsWindowEnabled(); });
    EXPECT_TRUE(RunUntil([&] { return Page<D>() != nullptr; }, 3000));
    return Page<D>();
  }
  // Pages through a collection: the page starts seen and the page numbers shown.
  std::vector<int> Turn(CStartupCollectionDlg* page, CDIBButton& button, int times) {
    std::vector<int> starts;
    for (int i = 0; i < times; ++i) {
      const int before = page->GetPageStart();
      ClickShaped(&button, [&] { return page->GetPageStart() != before; });
      starts.push_back(page->GetPageStart());
    }
    return starts;
  }
  // From the start of the program to the scenario page.
  CStartupScenarioDlg* ToScenarioPage(const char* screen = "/M1024") {
    return FromTitleMenu<CStartupScenarioDlg>(4000, {}, screen);
  }
  std::vector<int> Numbers(CStartupScenarioDlg* page) {
    std::vector<int> out;
    for (int i = 0; i < page->GetEntryCount(); ++i) out.push_back(page->GetEntry(i).number);
    return out;
  }
  bool Visible(CWnd& w) { return (w.GetStyle() & WS_VISIBLE) != 0; }
  void PageDown(CStartupScenarioDlg* page) {
    const int top = page->GetTopIndex();
    ClickShaped(&page->GetPageDown(), [&] { return page->GetTopIndex() != top; });
  }
  CStartupController* Controller() {
    for (CTask* t = Doc()->GetRootTask()->GetDeepest(); t; t = t->GetParent())
      if (auto* c = dynamic_cast<CStartupController*>(t)) return c;
    return nullptr;
  }
  CStartupSelectKunshuDlg* RulerPage() {
    auto* page = Page<CStartupSelectKunshuDlg>();
    return page && page->IsWindowEnabled() ? page : nullptr;
  }
  CStartupConfigDlg* SettingsPage() {
    auto* page = Page<CStartupConfigDlg>();
    return page && page->IsWindowEnabled() ? page : nullptr;
  }
  CStartupToshiSelectDlg* CityPage() {
    auto* page = Page<CStartupToshiSelectDlg>();
    return page && page->IsWindowEnabled() ? page : nullptr;
  }
  // A registered officer of the loaded scenario made to wait for his debut,
  // in no city: he must be given one before the game starts.
  int MakeWaitingOfficer() {
    CGameData* data = Doc()->GetGameData();
    CBushou* b = data->GetBushou(520);
    b->SetSei("吳");
    b->SetMei("一");
    b->SetStatusRaw(STATUS_WAITING);
    b->SetBirthYear(data->GetGameRecord()->GetStartYear() - 20);
    return 520;
  }
  // Scenario 1 and a waiting registered officer: true once the city page waits.
  CStartupToshiSelectDlg* ToCityPage(const char* screen = "/M1024") {
    CStartupScenarioDlg* page = ToScenarioPage(screen);
    if (!page) return nullptr;
    ClickShaped(&page->GetRow(0), [&] { return page->GetSelectedIndex() == 0; });
    ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); });
    EXPECT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
    Doc()->NotifyTask(1, MakeWaitingOfficer(), 0);
    EXPECT_TRUE(RunUntil([&] { return CityPage() != nullptr; }, 5000));
    return CityPage();
  }
  std::vector<CString> Figures(CStartupToshiSelectDlg* page) {
    std::vector<CString> out;
    for (int k = 0; k < CStartupToshiSelectDlg::kFigures; ++k) out.push_back(page->GetFigure(k));
    return out;
  }
  // Clicks row `row` of the ruler page's officer list.
  void ClickRow(CStartupSelectKunshuDlg* page, int row) {
    CBushouListCtrl& list = page->GetList();
    list.EnsureVisible(row, FALSE);
    RECT r;
    list.GetItemRect(row, &r, LVIR_BOUNDS);
    CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    list.ClientToScreen(&p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 5);
  }
  // Clicks a city's mark on the middle map.
  void ClickCity(CWnd& map, int city) {
    const auto at = tavo::tool::GetMiddleMapCityPoint(city);
    CPoint p(at.x, at.y);
    map.ClientToScreen(&p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 5);
  }
  std::vector<int> ShownIds(CStartupSelectKunshuDlg* page) {
    std::vector<int> out;
    for (CGameObject* o : page->GetShownList()) out.push_back(o->GetId());
    return out;
  }
  // Scenario 1 chosen by clicks: true once the ruler page waits.
  bool ToRulerPage() {
    CStartupScenarioDlg* page = ToScenarioPage();
    if (!page) return false;
    ClickShaped(&page->GetRow(0), [&] { return page->GetSelectedIndex() == 0; });
    ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); });
    return RunUntil([&] { return RulerPage() != nullptr; }, 5000);
  }
  CStartupConfigDlg* ToSettingsPage(int officer) {
    if (!ToRulerPage()) return nullptr;
    Doc()->NotifyTask(1, officer, 0);
    EXPECT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
    return SettingsPage();
  }
  // The officer of the given kind: one in a city, or one waiting in none.
  int FindOfficer(bool inCity) {
    CGameData* data = Doc()->GetGameData();
    for (int id = 0; id < 620; ++id) {
      CBushou* b = data->GetBushou(id);
      if (IsValidBushou(b) && IsValidToshi(b->GetToshi()) == inCity) return id;
    }
    return -1;
  }
  void ClickChoice(CStartupConfigDlg* page, int id) {
    CDIBRadioButton* b = page->GetChoice(id);
    ClickShaped(b, [b] { return b->GetCheck() != 0; });
  }
  std::vector<int> Checked(CStartupConfigDlg* page) {
    std::vector<int> out;
    for (int id : kSettingsIds)
      if (page->GetChoice(id)->GetCheck()) out.push_back(id);
    return out;
  }
  static constexpr int kSettingsIds[] = {4084, 4085, 4086, 4087, 4088, 4089, 4090, 4091, 4092, 4093, 4094,
                                         4097, 4098, 4099, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107,
                                         4108, 7371, 7372, 7373, 7374, 7375, 7376, 7377, 7378, 7379, 7380};
};

TEST(WrapPageTextTest, BreaksBetweenCharactersOnly) {
  // 中 x4 in lines of 5 bytes: two characters a line, never half of one.
  EXPECT_STREQ(WrapPageText("中中中中", 5), "中中\n中中");
  EXPECT_STREQ(WrapPageText("ab\ncdefg", 3), "ab\ncde\nfg");
  EXPECT_STREQ(WrapPageText("", 3), "");
  // A closing mark stays at the end of the line it closes.
  EXPECT_STREQ(WrapPageText("中中。中", 4), "中中。\n中");
  // A year stays whole and with its 年; an opening bracket goes down with it.
  EXPECT_STREQ(WrapPageText("中中。（196年）", 10), "中中。\n（196年）");
  EXPECT_STREQ(WrapPageText("中中中。(202年)", 10), "中中中。\n(202年)");
  // A line with no place to break is cut at the edge.
  EXPECT_STREQ(WrapPageText("12345678", 4), "1234\n5678");
}

// Each built-in scenario's description as the player reads it after a
// click on its row: no year broken over two lines nor parted from its 年,
// no line beginning with a closing bracket or mark, none ending with an
// opening bracket.
TEST_F(NewGamePagesTest, DescriptionsBreakAsChineseTextIsSet) {
  WriteBuiltIns();
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto startsWith = [](const std::string& s, const char* mark) { return s.rfind(mark, 0) == 0; };
  const auto endsWith = [](const std::string& s, const std::string& mark) {
    return s.size() >= mark.size() && s.compare(s.size() - mark.size(), mark.size(), mark) == 0;
  };
  int lines = 0;
  for (int k = 0; k < 7; ++k) {
    ASSERT_TRUE(ClickShaped(&page->GetRow(k), [&] { return page->GetSelectedIndex() == k; }));
    CString shown;
    page->GetDescription().GetWindowText(shown);
    const std::vector<std::string> rows = RowsOf(shown);
    lines += static_cast<int>(rows.size());
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const std::string &before = rows[r - 1], &line = rows[r];
      SCOPED_TRACE(testing::Message() << "scenario " << k << " line " << r);
      EXPECT_FALSE(!before.empty() && digit(before.back())) << "a figure keeps its unit: " << before;
      for (const char* mark : {")", "）", "。", "，", "、", "」"}) EXPECT_FALSE(startsWith(line, mark)) << mark;
      for (const char* mark : {"(", "（", "「"}) EXPECT_FALSE(endsWith(before, mark)) << mark;
    }
  }
  EXPECT_GT(lines, 14) << "the descriptions run over several lines";
}

// EX scenario 2's description: a comma that cannot begin a line takes the
// character before it down, and the rest of the text goes on filling that
// line; the box draws the lines as they are set, breaking none again.
TEST_F(NewGamePagesTest, ADescriptionGoesOnFillingTheLineAfterACharacterTakenDown) {
  WriteBuiltIns();
  WriteScenario(101);
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  PageDown(page);
  ASSERT_EQ(page->GetEntry(7).number, 101);
  ASSERT_TRUE(ClickShaped(&page->GetRow(6), [&] { return page->GetSelectedIndex() == 7; }));
  CColorStatic& box = page->GetDescription();
  CString shown;
  box.GetWindowText(shown);
  const std::vector<std::string> rows = RowsOf(shown);
  ASSERT_EQ(rows.size(), 2u) << shown.GetString();
  EXPECT_EQ(rows[0], "巾幗不讓鬚眉，諸位女傑各領一");
  EXPECT_EQ(rows[1].rfind("軍，逐鹿天下。", 0), 0u) << rows[1];
  CRect r;
  box.GetClientRect(&r);
  for (const std::string& row : rows) EXPECT_LE(tavo::test::TextWidth(row), r.Width()) << row;
}

TEST_F(NewGamePagesTest, TheSevenBuiltInScenariosFitOnePage) {
  WriteBuiltIns();
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Numbers(page), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(Visible(page->GetPageUp()));
  EXPECT_FALSE(Visible(page->GetPageDown()));
  EXPECT_FALSE(page->GetOk().IsWindowEnabled());
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(ScenarioRowImage(page->GetEntry(k).number), 3049 + k);
    EXPECT_FALSE(page->GetRow(k).HasDrawText());
  }
  // S%d %d年%d月 %s
  const ScenarioEntry& first = page->GetEntry(0);
  CString label;
  label.Format("S1 %d年%d月 %s", first.year, first.month, first.title.GetString());
  EXPECT_STREQ(first.label, label);
}

// The clicked row shows it is the chosen one: its colour stands apart from
// the rows around it, and goes back when another row is chosen.
TEST_F(NewGamePagesTest, TheChosenScenarioRowStandsOut) {
  WriteBuiltIns();
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  // The mean colour of a row on the screen.
  const auto mean = [&](int row) {
    RECT r;
    ::GetWindowRect(page->GetRow(row).m_hWnd, &r);
    const tavo::test::RgbImage picture = ScreenPicture(r);
    long sum[3] = {0, 0, 0};
    for (std::size_t i = 0; i + 2 < picture.pixels.size(); i += 3)
      for (int c = 0; c < 3; ++c) sum[c] += picture.pixels[i + c];
    const long n = static_cast<long>(picture.pixels.size() / 3);
    return std::array<long, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
  };
  const auto apart = [](const std::array<long, 3>& a, const std::array<long, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  };
  const auto before = mean(2);
  ASSERT_TRUE(ClickShaped(&page->GetRow(2), [&] { return page->GetSelectedIndex() == 2; }));
  RunUntil([] { return false; }, 5);
  EXPECT_GT(apart(mean(2), before), 60);
  EXPECT_GT(apart(mean(2), mean(1)), 60);
  EXPECT_GT(apart(mean(2), mean(3)), 60);
  ASSERT_TRUE(ClickShaped(&page->GetRow(4), [&] { return page->GetSelectedIndex() == 4; }));
  RunUntil([] { return false; }, 5);
  EXPECT_LT(apart(mean(2), before), 20);
  EXPECT_GT(apart(mean(4), mean(2)), 60);
}

TEST_F(NewGamePagesTest, EXAndAddedScenariosFollowTheBuiltInOnesByNumber) {
  WriteBuiltIns();
  // The EX files in any letter case and out of order; an added scenario 10.
  WriteScenario(104);
  WriteScenario(102, "d_sn103.GD");
  WriteScenario(100);
  WriteScenario(103, "D_SN104.gd");
  WriteScenario(101);
  WriteScenario(10);
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Numbers(page), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 100, 101, 102, 103, 104}));
  EXPECT_TRUE(Visible(page->GetPageDown()));
  EXPECT_FALSE(page->GetPageUp().IsWindowEnabled());
  EXPECT_TRUE(page->GetPageDown().IsWindowEnabled());
  for (int i = 0; i < 6; ++i) PageDown(page);
  ASSERT_EQ(page->GetTopIndex(), 6);
  EXPECT_FALSE(page->GetPageDown().IsWindowEnabled());
  EXPECT_TRUE(page->GetPageUp().IsWindowEnabled());
  // Row 1 is scenario 10: its number shown as 11 over the added-scenario picture.
  const ScenarioEntry& added = page->GetEntry(7);
  EXPECT_EQ(ScenarioRowImage(added.number), 3061);
  EXPECT_TRUE(page->GetRow(1).HasDrawText());
  CString text, expected;
  page->GetRow(1).GetWindowText(text);
  expected.Format(" 11　%3d年　%s", added.year, added.title.GetString());
  EXPECT_STREQ(text, expected);
  for (int k = 2; k < 7; ++k) {
    EXPECT_EQ(ScenarioRowImage(page->GetEntry(6 + k).number), 3054 + k);
    EXPECT_FALSE(page->GetRow(k).HasDrawText());
  }
}

// An added scenario's row writes its number, year and title over its
// picture: a title as long as its field holds (twelve characters) stands
// whole in the row, beside the row's left margin.
TEST_F(NewGamePagesTest, AnAddedScenariosTitleAtItsLongestStandsWholeInItsRow) {
  WriteBuiltIns();
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + FormatScenarioFileName(10).GetString(),
                                         tavo::tool::BuildScenarioFile(10, 7, true)));
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  PageDown(page);
  ASSERT_EQ(page->GetEntry(7).number, 10);
  ASSERT_EQ(page->GetEntry(7).title.GetLength(), 24);
  const int k = 7 - page->GetTopIndex();
  ASSERT_TRUE(k >= 0 && k < 7);
  ASSERT_TRUE(page->GetRow(k).HasDrawText());
  CString text;
  page->GetRow(k).GetWindowText(text);
  CRect row;
  page->GetRow(k).GetWindowRect(&row);
  EXPECT_LE(tavo::test::TextWidth(text.GetString()) + 9, row.Width()) << text.GetString();
}

TEST_F(NewGamePagesTest, ALoneEXScenarioKeepsItsOwnNumber) {
  WriteBuiltIns();
  WriteScenario(101);
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetEntryCount(), 8);
  EXPECT_EQ(page->GetEntry(7).number, 101);
  EXPECT_TRUE(page->GetEntry(7).readable);
}

TEST_F(NewGamePagesTest, AChoiceScrolledAwayIsTheOneConfirmed) {
  WriteBuiltIns();
  for (int n = 100; n <= 104; ++n) WriteScenario(n);
  CStartupScenarioDlg* page = ToScenarioPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetRow(2), [&] { return page->GetSelectedIndex() == 2; }));
  EXPECT_TRUE(page->GetOk().IsWindowEnabled());
  CString description;
  page->GetDescription().GetWindowText(description);
  EXPECT_STREQ(description, WrapToBoxText(page->GetEntry(2).description, 30));
  PageDown(page);
  PageDown(page);
  PageDown(page);
  ASSERT_EQ(page->GetTopIndex(), 3);
  EXPECT_EQ(page->GetSelectedIndex(), 2);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(page->GetRow(k).GetCheck(), 0);
  CStartupController* controller = Controller();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); }));
  const ScenarioChoice& choice = controller->Scenario();
  EXPECT_EQ(choice.number, 2);
  EXPECT_STREQ(choice.title, page->GetEntry(2).title);
  EXPECT_STREQ(choice.label, page->GetEntry(2).label);
  EXPECT_EQ(choice.startYear, page->GetEntry(2).year);
  // The game goes on to the ruler page of scenario 3.
  EXPECT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
}

TEST_F(NewGamePagesTest, TheSettingsPageOpensWithItsFixedChecksAndWritesEveryChoice) {
  WriteBuiltIns();
  CStartupConfigDlg* page = ToSettingsPage(0);
  ASSERT_NE(page, nullptr);
  const std::vector<int> fixed = {4084, 4087, 4089, 4091, 4093, 4097, 4099, 4101, 4103,
                                  4105, 4107, 7372, 7374, 7375, 7378, 7380};
  EXPECT_EQ(Checked(page), fixed);
  // Other choices, then back: the ruler page comes again, and then the
  // settings page as it always opens.
  for (int id : {4098, 4085, 4088, 4090, 7371, 7377}) ClickChoice(page, id);
  EXPECT_TRUE(page->GetChoice(4088)->GetCheck());
  EXPECT_FALSE(page->GetChoice(4087)->GetCheck());
  ClickShaped(&page->GetBack(), [&] { return !page->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  page = SettingsPage();
  EXPECT_EQ(Checked(page), fixed);

  // The four history choices decide the historical setup bit together.
  CNewGameOptions options;
  CHistoricalDataOptions historical;
  page->WriteOptions(&options, &historical);
  EXPECT_EQ(historical.Get(), 0xF);
  EXPECT_TRUE(options.Test(CNewGameOptions::kHistorical));
  EXPECT_EQ(options.Get() & ~0x9000, 0x03F7);
  for (int second : {4098, 4100, 4102, 4104}) {
    SCOPED_TRACE(second);
    ClickChoice(page, second);
    options.SetRaw(0xFFFF);
    page->WriteOptions(&options, &historical);
    EXPECT_FALSE(options.Test(CNewGameOptions::kHistorical));
    EXPECT_EQ(historical.Get(), 0xF & ~(1 << ((second - 4098) / 2)));
    EXPECT_TRUE(options.Test(0x1000) && options.Test(0x8000));  // never touched
    ClickChoice(page, second - 1);
  }
  for (int id : {4085, 4086, 4090, 4108, 4106, 7376, 7377, 7379, 7371, 7373}) ClickChoice(page, id);
  options.SetRaw(0);
  page->WriteOptions(&options, &historical);
  EXPECT_EQ(options.Get(), 0x1 | 0x20 | 0x40 | 0x400 | 0x800 | 0x2000 | 0x4000);
}

TEST_F(NewGamePagesTest, TheSettingsPageFollowsTheProfilesMusicAndNamesTheOfficersPlace) {
  WriteBuiltIns();
  ASSERT_TRUE(ToRulerPage());
  DocGameRecord()->DisableBGM();
  const int inCity = FindOfficer(true), waiting = FindOfficer(false);
  ASSERT_GE(inCity, 0);
  Doc()->NotifyTask(1, inCity, 0);
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  CStartupConfigDlg* page = SettingsPage();
  EXPECT_TRUE(page->GetChoice(4092)->GetCheck());
  EXPECT_FALSE(page->GetChoice(4091)->GetCheck());
  ClickChoice(page, 4091);
  EXPECT_TRUE(::IsBGMEnabled());
  // S1　nnn年 m月　title
  CString line, expected;
  page->GetScenarioLine().GetWindowText(line);
  ASSERT_NE(Controller(), nullptr);
  const ScenarioChoice& choice = Controller()->Scenario();
  expected.Format("S1　%3d年%2d月　%s", choice.startYear, choice.startMonth, choice.title.GetString());
  EXPECT_STREQ(line, expected);
  page->GetOfficerLine().GetWindowText(line);
  CBushou* officer = Doc()->GetGameData()->GetBushou(inCity);
  EXPECT_EQ(line.Find(officer->GetName()), 0);
  EXPECT_GE(line.Find("所在："), 0);
  ClickShaped(&page->GetBack(), [&] { return !page->IsWindowEnabled(); });
  EXPECT_FALSE(::IsBGMEnabled());  // back puts the music as it was
  if (waiting < 0) return;  // the sample world has no officer outside a city
  ASSERT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
  Doc()->NotifyTask(1, waiting, 0);
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  SettingsPage()->GetOfficerLine().GetWindowText(line);
  EXPECT_GE(line.Find("所在: "), 0);
}

TEST_F(NewGamePagesTest, ANewGameChosenOnThePagesReachesTheFirstMonth) {
  WriteBuiltIns();
  ASSERT_TRUE(ToRulerPage());
  const int officer = FindOfficer(true);
  ASSERT_GE(officer, 0);
  Doc()->NotifyTask(1, officer, 0);
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  CStartupConfigDlg* page = SettingsPage();
  ClickChoice(page, 4092);  // music off
  ClickChoice(page, 4086);  // short messages
  EXPECT_EQ(CWarCommand::IsBattleRandomKeyed(), 0);
  ClickChoice(page, 7376);  // the battle option off: battles replay alike
  ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); });
  CGameData* data = Doc()->GetGameData();
  ASSERT_TRUE(RunUntil([&] { return Doc()->GetTurnBushou() == data->GetBushou(officer); }, 60000));
  EXPECT_EQ(data->GetPlayer(0)->GetBushou(), data->GetBushou(officer));
  EXPECT_FALSE(DocGameRecord()->IsBGMEnabled());
  EXPECT_FALSE(::IsBGMEnabled());
  EXPECT_EQ(CWarCommand::IsBattleRandomKeyed(), 1);
  DocGameRecord()->ClearBattleAnimationOff();  // the profile outlives the case
}

// A waiting registered officer picks his city on the middle map: any city,
// owned or not, shows its figures; OK takes the selected city only.
TEST_F(NewGamePagesTest, TheCityPageShowsTheChosenCityAndTakesOnlyASelectedOne) {
  WriteBuiltIns();
  CStartupToshiSelectDlg* page = ToCityPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Figures(page), std::vector<CString>(10));
  EXPECT_FALSE(page->GetOk().IsWindowEnabled());
  EXPECT_TRUE(page->GetBack().IsWindowEnabled());
  CGameData* data = Doc()->GetGameData();
  int owned = -1, free = -1;
  for (int c = 0; c < 54; ++c) {
    EXPECT_TRUE(page->GetCityMap().IsToshiEnabled(c)) << c;
    EXPECT_FALSE(page->GetCityMap().IsToshiSelected(c)) << c;
    int& first = IsValidKunshu(data->GetToshi(c)->GetKunshu()) ? owned : free;
    if (first < 0) first = c;
  }
  ASSERT_GE(owned, 0);
  // An owned city: its name, reading, force, governor and figures.
  CToshi* city = data->GetToshi(owned);
  ClickCity(page->GetCityMap(), owned);
  ASSERT_TRUE(page->GetCityMap().IsToshiSelected(owned));
  EXPECT_TRUE(page->GetOk().IsWindowEnabled());
  const std::vector<CString> shown = Figures(page);
  EXPECT_STREQ(shown[0], city->GetName());
  EXPECT_STREQ(shown[1], city->GetReading());
  EXPECT_STREQ(shown[2], city->GetKunshu()->GetName());
  EXPECT_STREQ(shown[3], IsValidBushou(city->GetTaishu()) ? city->GetTaishu()->GetName() : "");
  CString expected;
  expected.Format("%4d/%4d", city->GetDevelopment(), city->GetDevelopmentMax());
  EXPECT_STREQ(shown[4], expected);
  expected.Format("%4d/%4d", city->GetTechnology(), 1000);
  EXPECT_STREQ(shown[6], expected);
  expected.Format("%7d", city->GetPopulation());
  EXPECT_STREQ(shown[9], expected);
  // Clicked again the city is no longer selected: OK stays enabled but
  // takes nothing.
  ClickCity(page->GetCityMap(), owned);
  EXPECT_FALSE(page->GetCityMap().IsToshiSelected(owned));
  EXPECT_TRUE(page->GetOk().IsWindowEnabled());
  ClickShaped(&page->GetOk(), [] { return false; });
  EXPECT_EQ(CityPage(), page);
  // Back leads to the ruler page, and the officer comes back here.
  ClickShaped(&page->GetBack(), [&] { return !page->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
  Doc()->NotifyTask(1, MakeWaitingOfficer(), 0);
  ASSERT_TRUE(RunUntil([&] { return CityPage() != nullptr; }, 5000));
  page = CityPage();
  // A city of no force can be chosen as well (the sample world may have none).
  const int chosen = free >= 0 ? free : owned;
  ClickCity(page->GetCityMap(), chosen);
  EXPECT_STREQ(page->GetFigure(0), data->GetToshi(chosen)->GetName());
  if (free >= 0) {
    EXPECT_STREQ(page->GetFigure(2), "");
  }
  ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  CString line;
  SettingsPage()->GetOfficerLine().GetWindowText(line);
  EXPECT_GE(line.Find(data->GetToshi(chosen)->GetName()), 0) << line.GetString();
}

TEST_F(NewGamePagesTest, TheRulerPageListsOfficersByModeAndTakesExactlyOneCheckedOfficer) {
  WriteBuiltIns();
  ASSERT_TRUE(ToRulerPage());
  CStartupSelectKunshuDlg* page = RulerPage();
  CGameData* data = Doc()->GetGameData();
  // Historical officers first, in table order; no force or city panel.
  EXPECT_EQ(page->GetMode(), CStartupSelectKunshuDlg::kModeHistorical);
  EXPECT_TRUE(page->GetModeButton(4035).GetCheck());
  std::vector<int> historical;
  for (int id = 0; id < 520; ++id)
    if (CBushou* b = data->GetBushou(id); IsValidBushou(b) && b->GetStatus() <= STATUS_ZAIYA) historical.push_back(id);
  EXPECT_EQ(ShownIds(page), historical);
  EXPECT_FALSE(page->IsPanelShown());
  EXPECT_FALSE(page->GetOk().IsWindowEnabled());
  // The sample world has no registered officer: no new-officer mode, no new force.
  EXPECT_FALSE(page->GetModeButton(4036).IsWindowEnabled());
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(page->GetNewForceButton(k).IsWindowEnabled());
  // S1 yyy年 m月 title
  const ScenarioChoice& choice = Controller()->Scenario();
  const std::vector<CString> heading = page->GetPanelTexts(CStartupSelectKunshuDlg::kHeading);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_STREQ(heading[0], FormatMessageText("S1 %3d年%2d月 %s", {choice.startYear, choice.startMonth, choice.title}));

  // Two checked officers: no panel, no OK; one: his name and OK.
  ClickRow(page, 2);
  ClickRow(page, 4);
  EXPECT_EQ(page->GetList().GetCheckedCount(), 2);
  EXPECT_TRUE(page->GetPanelTexts(CStartupSelectKunshuDlg::kOfficerPanel).empty());
  EXPECT_FALSE(page->GetOk().IsWindowEnabled());
  ClickRow(page, 2);
  const std::vector<CString> officer = page->GetPanelTexts(CStartupSelectKunshuDlg::kOfficerPanel);
  ASSERT_EQ(officer.size(), 2u);
  EXPECT_STREQ(officer[0], data->GetBushou(historical[4])->GetName());
  EXPECT_TRUE(page->GetOk().IsWindowEnabled());

  // By force: the force map, an empty list until a force is chosen, then
  // its ruler first, governors, strategists and generals, each by city.
  ClickShaped(&page->GetModeButton(4033), [&] { return page->GetMode() == CStartupSelectKunshuDlg::kModeForce; });
  EXPECT_TRUE(page->GetShownList().IsEmpty());
  EXPECT_FALSE(page->GetOk().IsWindowEnabled());
  EXPECT_TRUE(page->GetForceMap().GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(page->GetCityMap().GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(page->IsPanelShown());
  CKunshu* force = nullptr;
  int forceCity = -1;
  for (int c = 0; c < 54 && !force; ++c)
    if (CToshi* t = data->GetToshi(c); IsValidToshi(t) && IsValidKunshu(t->GetKunshu()) &&
                                       t->GetKunshu()->GetToshiCount() > 1) {
      force = t->GetKunshu();
      forceCity = c;
    }
  ASSERT_NE(force, nullptr);
  ClickCity(page->GetForceMap(), forceCity);
  const std::vector<int> ids = ShownIds(page);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(data->GetBushou(ids[0]), force->GetRuler());
  for (std::size_t i = 1; i < ids.size(); ++i) {
    CBushou *a = data->GetBushou(ids[i - 1]), *b = data->GetBushou(ids[i]);
    EXPECT_EQ(b->GetKunshu(), force);
    EXPECT_TRUE(a->GetStatus() < b->GetStatus() ||
                (a->GetStatus() == b->GetStatus() && a->GetToshi()->GetId() <= b->GetToshi()->GetId()))
        << ids[i];
  }
  std::vector<CString> panel = page->GetPanelTexts(CStartupSelectKunshuDlg::kPanel);
  ASSERT_GE(panel.size(), 4u);
  EXPECT_STREQ(panel[0], force->GetName());
  EXPECT_STREQ(panel[1], FormatMessageText("%9d", {force->GetTotalGold()}));

  // By city: an owned city names its force and governor; an unowned one
  // neither; technology always against 1000.
  ClickShaped(&page->GetModeButton(4034), [&] { return page->GetMode() == CStartupSelectKunshuDlg::kModeCity; });
  EXPECT_TRUE(page->GetCityMap().GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(page->GetPanelTexts(CStartupSelectKunshuDlg::kPanel).empty());
  CToshi* owned = data->GetToshi(forceCity);
  ClickCity(page->GetCityMap(), forceCity);
  panel = page->GetPanelTexts(CStartupSelectKunshuDlg::kPanel);
  const CString tech = FormatMessageText("%4d/%4d", {owned->GetTechnology(), 1000});
  EXPECT_NE(std::find(panel.begin(), panel.end(), tech), panel.end());
  EXPECT_NE(std::find(panel.begin(), panel.end(), CString(force->GetName())), panel.end());
  EXPECT_EQ(panel.size(), IsValidBushou(owned->GetTaishu()) ? 10u : 9u);
  for (CGameObject* o : page->GetShownList()) EXPECT_EQ(static_cast<CBushou*>(o)->GetToshi(), owned);
  for (int c = 0; c < 54; ++c)
    if (CToshi* t = data->GetToshi(c); IsValidToshi(t) && !IsValidKunshu(t->GetKunshu())) {
      ClickCity(page->GetCityMap(), c);
      EXPECT_EQ(page->GetPanelTexts(CStartupSelectKunshuDlg::kPanel).size(), 8u) << c;
      break;
    }
  // Back: the scenario page again.
  ClickShaped(&page->GetBack(), [&] { return !page->IsWindowEnabled(); });
  EXPECT_TRUE(RunUntil([&] { return Page<CStartupScenarioDlg>() != nullptr; }, 5000));
}

// The nine columns are wider than the list: a bar along its bottom takes the
// player to 年齡, the last one, as in the list windows.
TEST_F(NewGamePagesTest, TheRulerPagesListScrollsSidewaysToItsLastColumn) {
  WriteBuiltIns();
  ASSERT_TRUE(ToRulerPage());
  CBushouListCtrl& list = RulerPage()->GetList();
  // 姓名 and the nine columns of the page.
  int total = 0;
  for (int c = 0; c < 10; ++c) total += list.GetColumnWidth(c);
  EXPECT_EQ(list.GetColumnWidth(10), 0);
  CRect client;
  list.GetClientRect(&client);
  ASSERT_GT(total, client.Width());
  HWND bar = nullptr;
  for (HWND c = ::GetWindow(list.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    CRect r;
    ::GetWindowRect(c, &r);
    list.ScreenToClient(&r);
    if (::IsWindowVisible(c) && r.Width() > r.Height() && r.bottom == client.bottom) bar = c;
  }
  ASSERT_NE(bar, nullptr);
  CRect barRect;
  ::GetWindowRect(bar, &barRect);
  POINT origin{}, before{-1, 0};
  for (int i = 0; i < 200 && origin.x != before.x; ++i) {
    before = origin;
    backend_->Click(barRect.right - 4, barRect.CenterPoint().y);
    RunUntil([] { return false; }, 5);
    list.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  }
  EXPECT_EQ(origin.x, total - barRect.Width());
}

TEST_F(NewGamePagesTest, AnOfficerChosenOnTheRulerPageIsPlayedInTheFirstMonth) {
  WriteBuiltIns();
  ASSERT_TRUE(ToRulerPage());
  CStartupSelectKunshuDlg* page = RulerPage();
  // Not the default: a general far down the historical list.
  const std::vector<int> ids = ShownIds(page);
  ASSERT_GT(ids.size(), 40u);
  const int row = 37, officer = ids[row];
  ClickRow(page, row);
  ASSERT_TRUE(page->GetOk().IsWindowEnabled());
  ClickShaped(&page->GetOk(), [&] { return !page->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  CStartupConfigDlg* settings = SettingsPage();
  ClickShaped(&settings->GetOk(), [&] { return !settings->IsWindowEnabled(); });
  CGameData* data = Doc()->GetGameData();
  ASSERT_TRUE(RunUntil([&] { return Doc()->GetTurnBushou() == data->GetBushou(officer); }, 60000));
  EXPECT_EQ(data->GetPlayer(0)->GetBushou(), data->GetBushou(officer));
}

TEST_F(NewGamePagesTest, TheTreasureAlbumShowsNothingUncollectedAndPagesRoundBothWays) {
  WriteBuiltIns();
  auto* page = FromTitleMenu<CStartupItemCollectionDlg>(4007);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPercent(), 0);
  // ？？？ and the number only: no picture, no description.
  for (int k = 0; k < 8; ++k) {
    EXPECT_TRUE(page->IsPanelShown(k));
    EXPECT_EQ(page->GetPanelPictureCount(page->GetPanelId(k)), 0);
    const std::vector<CString> texts = page->GetPanelTexts(page->GetPanelId(k));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0], FormatMessageText("%d", {k + 1}));
    EXPECT_STREQ(texts[1], "？？？");
  }
  EXPECT_EQ(page->GetPanelTexts(page->GetPageControl()), std::vector<CString>{"1/9"});
  EXPECT_EQ(Turn(page, page->GetPrevious(), 1), std::vector<int>{64});
  EXPECT_EQ(page->GetPanelTexts(page->GetPageControl()), std::vector<CString>{"9/9"});
  EXPECT_EQ(Turn(page, page->GetNext(), 2), (std::vector<int>{0, 8}));
  ClickShaped(&page->GetClose(), [&] { return !page->IsWindowEnabled(); });
  EXPECT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 3000));
}

// A treasure the data leaves without a name is no treasure: its panel is
// hidden like those past the last one, the others of its page show.
TEST_F(NewGamePagesTest, TheTreasureAlbumHidesATreasureTheDataLeavesEmpty) {
  WriteBuiltIns();
  ASSERT_TRUE(Start({"/MW", "/M1024", "/NM"}));
  ASSERT_TRUE(RunUntil([&] {
    auto* title = Doc() ? dynamic_cast<CTitleView*>(Doc()->GetMainView()) : nullptr;
    return title && !title->IsDone();
  }, 5000));
  backend_->PressKey(VK_SPACE);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000));
  ASSERT_TRUE(IsValidItem(Doc()->GetItem(10)));
  Doc()->GetItem(10)->SetName("");
  auto* menu = Page<CStartupTitleMenuDlg>();
  ClickShaped(menu->GetButton(4007), [&] { return !menu->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupItemCollectionDlg>() != nullptr; }, 3000));
  auto* page = Page<CStartupItemCollectionDlg>();
  Turn(page, page->GetNext(), 1);
  ASSERT_EQ(page->GetPageStart(), 8);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(page->IsPanelShown(k), k != 2) << k;
  Turn(page, page->GetNext(), 1);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(page->IsPanelShown(k)) << k;
}

TEST_F(NewGamePagesTest, OneCollectedTreasureOrLandmarkShowsItsPictureAndShare) {
  WriteBuiltIns();
  auto* items = FromTitleMenu<CStartupItemCollectionDlg>(4007, [&] {
    app_->SetItemFlag(9);
    app_->SetMeishouFlag(3);
  });
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GetPercent(), 1);
  Turn(items, items->GetNext(), 1);
  EXPECT_EQ(items->GetPanelPictureCount(items->GetPanelId(1)), 1);
  const std::vector<CString> texts = items->GetPanelTexts(items->GetPanelId(1));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_STREQ(texts[0], "10");
  EXPECT_STREQ(texts[1], Doc()->GetItem(9)->GetName());
  EXPECT_EQ(items->GetPanelPictureCount(items->GetPanelId(0)), 0);
  ClickShaped(&items->GetClose(), [&] { return !items->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 3000));
  auto* menu = Page<CStartupTitleMenuDlg>();
  ClickShaped(menu->GetButton(4008), [&] { return !menu->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupMeishouCollectionDlg>() != nullptr; }, 3000));
  auto* places = Page<CStartupMeishouCollectionDlg>();
  EXPECT_EQ(places->GetPercent(), 3);
  EXPECT_EQ(places->GetPanelTexts(places->GetPageControl()), std::vector<CString>{" 1/15"});
  EXPECT_EQ(Turn(places, places->GetPrevious(), 1), std::vector<int>{28});
  EXPECT_EQ(places->GetPanelTexts(places->GetPageControl()), std::vector<CString>{"15/15"});
  EXPECT_EQ(Turn(places, places->GetNext(), 3), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(places->GetPanelPictureCount(places->GetPanelId(1)), 0);
  Turn(places, places->GetPrevious(), 1);
  EXPECT_EQ(places->GetPanelPictureCount(places->GetPanelId(1)), 1);
  const std::vector<CString> place = places->GetPanelTexts(places->GetPanelId(1));
  ASSERT_EQ(place.size(), 3u);
  // The album tells what a visit to the landmark tells.
  CString description;
  Doc()->GetMeishou(3)->GetSecondText(description);
  EXPECT_FALSE(description.IsEmpty());
  EXPECT_STREQ(place[2], description);
}

// Both albums at 800 x 600 too (the tests above see them at 1024 x 768),
// one treasure and one landmark collected: the layout audit looks each page
// over as it opens and closes.
TEST_F(NewGamePagesTest, BothAlbumsStandLaidOutAt800x600) {
  WriteBuiltIns();
  auto* items = FromTitleMenu<CStartupItemCollectionDlg>(
      4007,
      [&] {
        app_->SetItemFlag(9);
        app_->SetMeishouFlag(3);
      },
      "/M800");
  ASSERT_NE(items, nullptr);
  ClickShaped(&items->GetClose(), [&] { return !items->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 3000));
  auto* menu = Page<CStartupTitleMenuDlg>();
  ClickShaped(menu->GetButton(4008), [&] { return !menu->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupMeishouCollectionDlg>() != nullptr; }, 3000));
  auto* places = Page<CStartupMeishouCollectionDlg>();
  ClickShaped(&places->GetClose(), [&] { return !places->IsWindowEnabled(); });
  EXPECT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 3000));
}

// The pages as the player sees them, at both screen sizes.
class NewGamePagesGoldenTest : public NewGamePagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NewGamePagesGoldenTest, ScenarioAndSettingsPages) {
  const bool small = GetParam();
  const RECT whole{0, 0, small ? 800 : 1024, small ? 600 : 768};
  WriteBuiltIns();
  WriteScenario(10);
  WriteScenario(100);
  CStartupScenarioDlg* scenario = ToScenarioPage(small ? "/M800" : "/M1024");
  ASSERT_NE(scenario, nullptr);
  PageDown(scenario);
  PageDown(scenario);
  ClickShaped(&scenario->GetRow(6), [&] { return scenario->GetSelectedIndex() == 8; });  // EX 1
  RunUntil([] { return false; }, 300);
  scenario->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden(small ? "startup_scenario_page_800" : "startup_scenario_page_1024",
                                      ScreenPicture(whole)),
            "");
  ClickShaped(&scenario->GetOk(), [&] { return !scenario->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return RulerPage() != nullptr; }, 5000));
  // The ruler page by city: a city chosen on the map, one of its officers checked.
  CStartupSelectKunshuDlg* ruler = RulerPage();
  ClickShaped(&ruler->GetModeButton(4034), [&] { return ruler->GetMode() == CStartupSelectKunshuDlg::kModeCity; });
  CGameData* data = Doc()->GetGameData();
  const int city = data->GetBushou(FindOfficer(true))->GetToshi()->GetId();
  ClickCity(ruler->GetCityMap(), city);
  ClickRow(ruler, 0);
  RunUntil([] { return false; }, 300);
  ruler->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden(small ? "startup_ruler_page_800" : "startup_ruler_page_1024",
                                      ScreenPicture(whole)),
            "");
  ClickShaped(&ruler->GetOk(), [&] { return !ruler->IsWindowEnabled(); });
  ASSERT_TRUE(RunUntil([&] { return SettingsPage() != nullptr; }, 5000));
  RunUntil([] { return false; }, 300);
  SettingsPage()->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden(small ? "startup_settings_page_800" : "startup_settings_page_1024",
                                      ScreenPicture(whole)),
            "");
}
INSTANTIATE_TEST_SUITE_P(BothScreens, NewGamePagesGoldenTest, ::testing::Bool());

// The city page with a city chosen, at both screen sizes.
class CityPageGoldenTest : public NewGamePagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CityPageGoldenTest, ACityChosenOnTheMiddleMap) {
  const bool small = GetParam();
  const RECT whole{0, 0, small ? 800 : 1024, small ? 600 : 768};
  WriteBuiltIns();
  CStartupToshiSelectDlg* page = ToCityPage(small ? "/M800" : "/M1024");
  ASSERT_NE(page, nullptr);
  ClickCity(page->GetCityMap(), 5);
  RunUntil([] { return false; }, 300);
  page->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden(small ? "startup_city_page_800" : "startup_city_page_1024", ScreenPicture(whole)),
            "");
}
INSTANTIATE_TEST_SUITE_P(BothScreens, CityPageGoldenTest, ::testing::Bool());

}  // namespace
