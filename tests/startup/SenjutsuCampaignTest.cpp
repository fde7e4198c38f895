// The tactics campaign in the running program, driven by clicks: the editor
// menu's campaign button opens the selection page, its tabs and battle
// buttons offer what the cleared battles unlock, back returns to the menu,
// and battle 0, won by script, shows its closing words and offers battle 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/RecordingDocDisplay.h"
#include "app/TavoDoc.h"
#include "engine/MenuVO.h"
#include "engine/MessageFormat.h"
#include "platform/sys/Files.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "startup/senjutsu/SenjutsuCampaign.h"
#include "startup/senjutsu/SenjutsuCampaignDlg.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "tools/CampaignKit.h"
#include "tools/KitFieldMap.h"
#include "tools/PackEncoder.h"
#include "tools/SampleData.h"
#include "tools/ScenarioKit.h"
#include "turn/DocTurnDisplay.h"
#include "ui/AppServices.h"
#include "ui/VOCtrlDlg.h"
#include "war/InstallWar.h"
#include "war/SenjutsuMapData.h"
#include "war/WarButaiList.h"
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarManager.h"
#include "war/fieldview/FieldMenus.h"
#include "war/fieldview/WarYasenView.h"
#include "war/operations/view/SakusenPanels.h"
#include "war/operations/view/WarSakusenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {

constexpr std::uint32_t kCampaignSeed = 1;
constexpr int kCampaignButton = 7391;

// The scenarios the controller and battle 0 load, the field maps and the
// campaign scripts of one seed, made once for the program in a folder of its
// own: the test's shards run side by side, and a folder they shared would
// show one shard the others' temporary files while they rewrite it.
const std::filesystem::path& CampaignFiles() {
  static const tavo::test::TempFolder folder("tavo_campaign");
  static const std::filesystem::path dir = [] {
    const auto d = folder.Dir();
    for (int n : {0, SenjutsuBattleTable[0].scenario, SenjutsuBattleTable[4].scenario})
      EXPECT_TRUE(tavo::sys::WriteFileAtomic((d / FormatScenarioFileName(n).GetString()).string(),
                                             tavo::tool::BuildScenarioFile(n, kCampaignSeed)));
    EXPECT_EQ(tavo::tool::WriteArchive((d / "D_YMap.gd").string(), tavo::tool::BuildFieldMapArchive(kCampaignSeed)),
              "");
    EXPECT_EQ(tavo::tool::WriteCampaignScripts(d, kCampaignSeed), "");
    return d;
  }();
  return dir;
}

// What stood on the screen while battle 5's reinforcement was told (its
// army on the field, its words not yet done): the windows in front of the
// field, and the field's menu items (the date and days plate, the two
// sides' panel) that another window covered.
struct ArrivalWatch {
  std::vector<std::string> fronts;
  int items = 0, covered = 0;
};
ArrivalWatch g_arrival;

void WatchArrival(HWND, UINT, UINT_PTR, DWORD) {
  CWarManager* war = GetWarManager();
  if (!war || war->GetCampaignBattle() != 5 || war->IsCampaignEvent(15)) return;
  bool arrived = false;
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->HasBushou() && u->GetArmyKind() == 1 && u->IsActive()) arrived = true;
  CTavoDoc* doc = GetActiveTavoDoc();
  auto* view = doc ? dynamic_cast<CWarYasenView*>(doc->GetMainView()) : nullptr;
  CWnd* front = CWnd::FromHandlePermanent(::GetActiveWindow());
  if (!arrived || !view || !front || front == AfxGetMainWnd()) return;
  g_arrival.fronts.push_back(dynamic_cast<CBushouSpeechDlg*>(front) ? "speech"
                             : dynamic_cast<CVOCtrlDlg*>(front)     ? "message"
                                                                    : "other");
  POINT scroll;
  view->GetScrollOffset(scroll);
  for (POSITION p = view->GetMenuList().GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(view->GetMenuList().GetNext(p));
    if (!item || (item->GetFlags() != CWarYasenMenuVOMenu::kItemFlags &&
                  item->GetFlags() != CWarYasenShikiVOMenu::kItemFlags))
      continue;
    CRect r;
    item->GetRect(&r);
    POINT centre{(r.left + r.right) / 2 - scroll.x, (r.top + r.bottom) / 2 - scroll.y};
    view->ClientToScreen(&centre);
    ++g_arrival.items;
    // The field's own window, or the frame it stands in (disabled under a
    // modal window, the frame answers for its view): no window over it.
    const HWND hit = ::WindowFromPoint(centre);
    if (hit != view->m_hWnd && !::IsChild(hit, view->m_hWnd)) ++g_arrival.covered;
  }
}

class SenjutsuCampaignTest : public ShellTest {
 protected:
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The command phase's display through the game's document.
  CDocTurnDisplay docDisplay_;
  CUseTwin<CTurnDisplay> useDocDisplay_{TurnServices().display, docDisplay_};
  void SetUp() override {
    ShellTest::SetUp();
    // The sample pictures and texts, with the campaign's own files.
    std::vector<std::string> omit;
    for (int n : tavo::tool::KitScenarioNumbers()) omit.push_back(FormatScenarioFileName(n).GetString());
    for (const auto& entry : std::filesystem::directory_iterator(CampaignFiles()))
      omit.push_back(entry.path().filename().string());
    const auto data = shelltest::SampleDataWithout(std::filesystem::path(root_) / "data", omit);
    for (const auto& entry : std::filesystem::directory_iterator(CampaignFiles()))
      std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    UseData(data);
    UseGameDialogs();
    // Messages are recorded, not shown in windows that wait for a click.
    AppServices().display = RecordingDocDisplay();
    InstallStartup();
    AddStartupPhases(*phases_);
    AddCampaignPage(pages_);
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CStartupView* View() { return Doc() ? dynamic_cast<CStartupView*>(Doc()->GetMainView()) : nullptr; }
  CTitleView* Title() { return Doc() ? dynamic_cast<CTitleView*>(Doc()->GetMainView()) : nullptr; }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    auto* page = view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
    return page && page->IsWindowEnabled() ? page : nullptr;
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
  // From the start of the program through the editor menu to the page.
  CSenjutsuCampaignDlg* ToCampaignPage(const char* screen = "/M800") {
    EXPECT_TRUE(Start({"/MW", screen, "/NM"}));
    EXPECT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
    backend_->PressKey(VK_SPACE);
    EXPECT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000));
    auto* menu = Page<CStartupTitleMenuDlg>();
    if (!menu) return nullptr;
    ClickShaped(menu->GetButton(7389), [&] { return Page<CStartupEditMenuDlg>() != nullptr; });
    auto* editor = Page<CStartupEditMenuDlg>();
    if (!editor) return nullptr;
    ClickShaped(editor->GetButton(kCampaignButton), [&] { return !editor->IsWindowEnabled(); });
    EXPECT_TRUE(RunUntil([&] { return Page<CSenjutsuCampaignDlg>() != nullptr; }, 5000));
    return Page<CSenjutsuCampaignDlg>();
  }
  // Marks `battles` cleared and goes back and in again: the cleared battles
  // count from the page's next showing.
  CSenjutsuCampaignDlg* ReopenWithCleared(CSenjutsuCampaignDlg* page, std::initializer_list<int> battles) {
    for (int b : battles) CTavoDoc::MarkSenjutsuCleared(b);
    EXPECT_TRUE(ClickShaped(page->GetDlgItem(CSenjutsuCampaignDlg::kBack), [&] { return !page->IsWindowEnabled(); }));
    EXPECT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
    auto* editor = Page<CStartupEditMenuDlg>();
    if (!editor) return nullptr;
    ClickShaped(editor->GetButton(kCampaignButton), [&] { return !editor->IsWindowEnabled(); });
    EXPECT_TRUE(RunUntil([&] { return Page<CSenjutsuCampaignDlg>() != nullptr; }, 5000));
    return Page<CSenjutsuCampaignDlg>();
  }
  static std::vector<bool> ShownButtons(CSenjutsuCampaignDlg* page) {
    std::vector<bool> out;
    for (int s = 0; s < CSenjutsuCampaignDlg::kSlots; ++s) out.push_back(page->GetBattleButton(s).IsWindowVisible());
    return out;
  }
  bool Shown(int messageId) {
    const CString text = FormatWorldMessage(messageId);
    for (const std::string& c : PresenterRecord().Lines())
      if (c.find(text.GetString()) != std::string::npos) return true;
    return false;
  }
  // The campaign the editor menu runs.
  CUseTwin<CStartupCampaign> useCampaign_{StartupServices().campaign, GameSenjutsuCampaign()};
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

// Opening the page compiles each battle's text into its compiled file in
// the user folder, the data folder being only read: a changed text gives a
// new compiled file, which is what loads; a text that does not compile
// leaves the data's compiled file to load; a compiled file that cannot be
// written leaves the battle to load from its text compiled in memory. Each
// failure says why on the error stream.
TEST_F(SenjutsuCampaignTest, OpeningThePageCompilesEachTextAndKeepsTheOldFileWhenItCannot) {
  const std::filesystem::path data = tavo::sys::DataFolder(), user = tavo::sys::UserFolder();
  const auto name = [](int battle, const char* ext) {
    return "D_Camp" + std::string(battle < 10 ? "0" : "") + std::to_string(battle) + ext;
  };
  const auto file = [&](int battle, const char* ext) { return data / name(battle, ext); };
  // The data's own copies in place of the shared files.
  const std::string text0 = ReadBytes(file(0, ".txt")), text2 = ReadBytes(file(2, ".txt"));
  const std::string code1 = ReadBytes(file(1, ".gd"));
  ASSERT_FALSE(text0.empty());
  ASSERT_FALSE(code1.empty());
  WriteBytes(file(0, ".txt"), text0);
  // An old compiled file that sets nothing up.
  const std::string old0 = std::string("SENJUTSUMAPDATA") + '\0' + "\xff" + '\0';
  WriteBytes(file(0, ".gd"), old0);
  WriteBytes(file(1, ".txt"), "SetButai(((\n");
  WriteBytes(file(1, ".gd"), code1);
  WriteBytes(file(2, ".txt"), text2);
  std::filesystem::create_directories(user / name(2, ".gd"));

  testing::internal::CaptureStderr();
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_NE(page, nullptr);

  CSenjutsuMapData fresh;
  std::vector<std::uint8_t> expected;
  ASSERT_TRUE(fresh.CompileText(reinterpret_cast<const std::uint8_t*>(text0.data()), text0.size(), expected));
  EXPECT_EQ(ReadBytes(user / name(0, ".gd")), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(ReadBytes(file(0, ".gd")), old0);
  EXPECT_TRUE(IsValidBushou(page->GetRecord(0).GetUserBushou()));
  EXPECT_EQ(said.find("D_Camp00"), std::string::npos) << said;

  EXPECT_EQ(ReadBytes(file(1, ".gd")), code1);
  EXPECT_FALSE(std::filesystem::exists(user / name(1, ".gd")));
  EXPECT_TRUE(IsValidBushou(page->GetRecord(1).GetUserBushou()));
  EXPECT_NE(said.find("D_Camp01.txt is not compiled"), std::string::npos) << said;

  EXPECT_TRUE(std::filesystem::is_directory(user / name(2, ".gd")));
  EXPECT_TRUE(IsValidBushou(page->GetRecord(2).GetUserBushou()));
  EXPECT_NE(said.find("D_Camp02.txt is not compiled (cannot write"), std::string::npos) << said;
  // Nothing else failed, and no temporary file stayed behind.
  for (int b = 3; b < 20; ++b) EXPECT_EQ(said.find(name(b, ".txt")), std::string::npos) << b;
  for (const auto& folder : {data, user})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// With nothing cleared, each of the first three chains offers its first
// battle and the fourth chain is hidden; a tab leaves start and the
// officer choice disabled until a battle is chosen; back leaves for the menu.
TEST_F(SenjutsuCampaignTest, TheEditorMenuOpensThePageThatOffersEachChainsFirstBattle) {
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetChain(), 0);
  EXPECT_EQ(page->GetChosenBattle(), 0);
  EXPECT_EQ(page->GetTab(0).GetCheck(), 1);
  EXPECT_EQ(page->GetBattleButton(0).GetCheck(), 1);
  EXPECT_TRUE(page->GetStart().IsWindowEnabled());
  EXPECT_FALSE(page->GetChooseOfficerButton().IsWindowVisible()) << "the chain is not complete";
  EXPECT_EQ(page->GetChosenBushou()->GetId(), page->GetRecord(0).GetUserBushou()->GetId());
  EXPECT_TRUE(page->GetPortrait().IsWindowVisible());
  EXPECT_FALSE(page->GetTab(3).IsWindowVisible());
  const std::vector<bool> first = {true, false, false, false, false};
  EXPECT_EQ(ShownButtons(page), first);
  for (int chain : {1, 2}) {
    SCOPED_TRACE(chain);
    ASSERT_TRUE(ClickShaped(&page->GetTab(chain), [&] { return page->GetChain() == chain; }));
    EXPECT_EQ(ShownButtons(page), first);
    EXPECT_EQ(page->GetChosenBattle(), -1);
    EXPECT_FALSE(page->GetStart().IsWindowEnabled());
    EXPECT_FALSE(page->GetChooseOfficerButton().IsWindowEnabled());
    EXPECT_FALSE(page->GetPortrait().IsWindowVisible());
    ASSERT_TRUE(ClickShaped(&page->GetBattleButton(0), [&] { return page->GetChosenBattle() == 5 * chain; }));
    EXPECT_TRUE(page->GetStart().IsWindowEnabled());
  }
  ASSERT_TRUE(ClickShaped(page->GetDlgItem(CSenjutsuCampaignDlg::kBack), [&] { return !page->IsWindowEnabled(); }));
  EXPECT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
}

// The page as the player sees it: the first battle chosen, then the second
// chain's tab with nothing chosen.
class SenjutsuCampaignGoldenTest : public SenjutsuCampaignTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SenjutsuCampaignGoldenTest, TheSelectionPage) {
  const bool small = GetParam();
  const RECT whole{0, 0, small ? 800 : 1024, small ? 600 : 768};
  CSenjutsuCampaignDlg* page = ToCampaignPage(small ? "/M800" : "/M1024");
  ASSERT_NE(page, nullptr);
  RunUntil([] { return false; }, 300);
  page->UpdateWindow();
  const std::string size = small ? "800" : "1024";
  EXPECT_EQ(tavo::test::CompareGolden("startup_campaign_page_" + size, ScreenPicture(whole)), "");
  ASSERT_TRUE(ClickShaped(&page->GetTab(1), [&] { return page->GetChain() == 1; }));
  RunUntil([] { return false; }, 300);
  page->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("startup_campaign_chain_" + size, ScreenPicture(whole)), "");
}
INSTANTIATE_TEST_SUITE_P(BothScreens, SenjutsuCampaignGoldenTest, ::testing::Bool());

// Battle 0 started with the page's start button, won when the defenders'
// troops are gone: its closing words, the battle marked cleared, and the
// page again with battle 1 chosen and offered.
TEST_F(SenjutsuCampaignTest, BattleZeroWonOffersBattleOne) {
  // The player's operations phase, as the campaign asks for it: a campaign
  // battle's phase asks no confirmation as it ends.
  std::vector<int> confirms;
  COperationsScreenTwin operations;
  operations.base = WarServices().operationsScreen.Get();
  operations.playerPhase = [&](CTask* parent, int side, int confirm) {
    confirms.push_back(confirm);
    return operations.base->MakePlayerPhase(parent, side, confirm);
  };
  CUseTwin<COperationsScreen> useOperations(WarServices().operationsScreen, operations);
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetStart(), [&] { return !page->IsWindowEnabled(); }));
  // The field battle begins: the script takes the defenders' troops.
  ASSERT_TRUE(RunUntil(
      [&] {
        CWarManager* war = GetWarManager();
        return war && war->GetCampaignBattle() == 0 && war->TestFlag(kWarFieldShown);
      },
      60000));
  CWarManager* war = GetWarManager();
  EXPECT_TRUE(war->IsAttackerPlayerArmy());
  EXPECT_TRUE(Shown(41245)) << "the opening dialogue";
  EXPECT_EQ(confirms, std::vector<int>{0});
  // The information windows look at the battle's unit and officer.
  CWarButai* selected = war->GetSelectedButai();
  ASSERT_NE(selected, nullptr);
  Doc()->FocusInfoWindow(TYPE_WARBUTAI, selected, nullptr);
  Doc()->FocusInfoWindow(TYPE_BUSHOU, selected->GetBushou(), nullptr);
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->HasBushou() && u->IsDefender()) u->GetBushou()->SetSoldiersRaw(0);
  ASSERT_TRUE(RunUntil([&] { return Page<CSenjutsuCampaignDlg>() != nullptr; }, 600000));
  page = Page<CSenjutsuCampaignDlg>();
  // The war was made anew for the page: nothing looks at the old one.
  EXPECT_EQ(Doc()->GetInfoFocus(TYPE_WARBUTAI), NoneWarButai());
  EXPECT_EQ(Doc()->GetInfoFocus(TYPE_BUSHOU), NoneBushou());
  EXPECT_TRUE(Shown(46050)) << "the closing words";
  EXPECT_TRUE(CTavoDoc::IsSenjutsuCleared(0));
  EXPECT_EQ(page->GetChosenBattle(), 1);
  EXPECT_EQ(page->GetBattleButton(1).GetCheck(), 1);
  const std::vector<bool> two = {true, true, false, false, false};
  EXPECT_EQ(ShownButtons(page), two);
}

// 牛渚攻防戰, chosen from the page and played: the operations screen shows
// the attackers' reinforcement where it will enter; in the field it waits
// for its day, then enters and is announced, as does every later army. The
// reinforcement's own words are spoken in the speech windows over the
// field, whose date and days plate and the two sides' panel stay in sight.
TEST_F(SenjutsuCampaignTest, TheLaterArmiesEnterTheFieldOnTheirDay) {
  constexpr int kBattle = 5;
  // The field on the game's screen, its menus and panels; the computer plays
  // the player's units, so the days pass without a click.
  CFieldScreenTwin field;
  field.base = &GameFieldScreen();
  field.playerTurn = [](CTask*, CWarButai*) -> CTask* { return nullptr; };
  CUseTwin<CFieldScreen> useField(WarServices().fieldScreen, field);
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetTab(1), [&] { return page->GetChain() == 1; }));
  ASSERT_TRUE(ClickShaped(&page->GetBattleButton(0), [&] { return page->GetChosenBattle() == kBattle; }));
  ASSERT_TRUE(ClickShaped(&page->GetStart(), [&] { return !page->IsWindowEnabled(); }));
  const auto battle = [](std::uint32_t flag) {
    CWarManager* war = GetWarManager();
    return war && war->GetCampaignBattle() == kBattle && war->TestFlag(flag) && war->GetResult() == -1 ? war : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return battle(kWarOperations) != nullptr; }, 60000));
  // The later armies' officers.
  std::vector<CBushou*> later;
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = GetWarManager()->GetButai(i); u->HasBushou() && u->GetArmyKind() != 0 && u->GetArmyKind() != 3)
      later.push_back(u->GetBushou());
  ASSERT_FALSE(later.empty());
  EXPECT_TRUE(std::any_of(later.begin(), later.end(), [&](CBushou* b) {
    return GetWarManager()->FindButaiOfBushou(b)->GetArmyKind() == 1;
  })) << "the reinforcement the operations screen lists";
  const auto allIn = [&](CWarManager* war) {
    return war && std::all_of(later.begin(), later.end(),
                              [&](CBushou* b) { return war->FindButaiOfBushou(b)->GetState() != kButaiWaiting; });
  };
  EXPECT_TRUE(RunUntil([&] { return allIn(battle(kWarOperations)); }, 5000)) << "on the operations map";

  // The field: they wait again for their day. The defenders are kept in
  // heart so that the battle lasts until then.
  ASSERT_TRUE(RunUntil([&] { return battle(kWarFieldShown) != nullptr; }, 60000));
  CWarManager* war = battle(kWarFieldShown);
  // From here the field's scenes play in their windows, as in the game.
  AppServices().display = GameDocDisplay();
  g_arrival = {};
  struct Watch {
    UINT_PTR id = ::SetTimer(nullptr, 0, 100, &WatchArrival);
    ~Watch() { ::KillTimer(nullptr, id); }
  } watch;
  int due = 0;
  for (CBushou* b : later) {
    const CWarButai* u = war->FindButaiOfBushou(b);
    EXPECT_EQ(u->GetState(), kButaiWaiting) << b->GetId();
    due = std::max(due, u->GetArrivalDay());
  }
  // Told by the field's words, or by the battle's own.
  const std::string told = FormatWorldMessage(19056, {war->GetAttackerKunshu(), war->GetArmyKunshu(1)}).GetString();
  const std::string own = FormatWorldMessage(45010).GetString();
  const auto tellings = [&] {
    const std::vector<std::string> lines = PresenterRecord().Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(told) != std::string::npos || l.find(own) != std::string::npos;
    });
  };
  std::ptrdiff_t before = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        CWarManager* w = battle(kWarFieldShown);
        if (w) w->SetDefenderMorale(100);
        if (w && !allIn(w)) before = tellings();
        return !w || allIn(w);
      },
      1200000));
  war = battle(kWarFieldShown);
  ASSERT_NE(war, nullptr) << "the battle ended before every later army came";
  EXPECT_GE(war->GetDaysLeft(), due - 1) << "they came on their day, or the next when their cells were taken";
  EXPECT_TRUE(RunUntil([&] { return tellings() > before; }, 60000)) << "the arrival is told";
  EXPECT_NE(std::find(g_arrival.fronts.begin(), g_arrival.fronts.end(), "speech"), g_arrival.fronts.end())
      << "the reinforcement's words in the speech windows";
  EXPECT_EQ(std::count(g_arrival.fronts.begin(), g_arrival.fronts.end(), "other"), 0) << "no other window in front";
  EXPECT_GT(g_arrival.items, 0);
  EXPECT_EQ(g_arrival.covered, 0) << "the field's plates stayed in sight";
}

// The operations screen of the campaign's first battle, at both sizes: the
// right column names each of the player's side's later armies by its force,
// and an army the side does not have by the dashes of a missing name, never
// a bare 軍.
class SenjutsuOperationsColumnTest : public SenjutsuCampaignTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SenjutsuOperationsColumnTest, AnAbsentArmyIsNamedByDashes) {
  const bool small = GetParam();
  // The operations screen the game shows, its panels' templates as it
  // registers them (an earlier case may have put others in their place).
  CUseTwin<COperationsScreen> useOperations(WarServices().operationsScreen, GameOperationsScreen());
  RegisterSakusenPanelTemplates();
  CSenjutsuCampaignDlg* page = ToCampaignPage(small ? "/M800" : "/M1024");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetStart(), [&] { return !page->IsWindowEnabled(); }));
  const auto view = [&] { return Doc() ? dynamic_cast<CWarSakusenView*>(Doc()->GetMainView()) : nullptr; };
  ASSERT_TRUE(RunUntil(
      [&] {
        CWarManager* war = GetWarManager();
        return war && war->TestFlag(kWarOperations) && view() &&
               (small ? view()->GetPagePanel() != nullptr : view()->GetInfoMenu() != nullptr);
      },
      60000));
  CVOMenu* shown = view()->GetInfoMenu();
  if (small) {
    // The own army's page, chosen with its tab.
    CWnd* tab = view()->GetPagePanel()->GetDlgItem(3116);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ClickShaped(tab, [&] { return view()->GetInfoPage(1) != nullptr; }));
    shown = view()->GetInfoPage(1);
  }
  auto* info = dynamic_cast<CWarInfoBaseVOMenu*>(shown);
  ASSERT_NE(info, nullptr);
  CWarManager* war = GetWarManager();
  CWarButai* selected = war->GetSelectedButai();
  ASSERT_NE(selected, nullptr);
  const int main = selected->IsAttacker() ? 0 : 3;
  const bool present[2] = {IsValidBushou(war->GetArmyBushou(main + 1)) != 0,
                           IsValidKunshu(war->GetArmyToshi(main + 2)->GetKunshu()) != 0};
  ASSERT_FALSE(present[0] && present[1]) << "the battle has every army, and shows no absent one";
  for (int k = 0; k < 2; ++k) {
    const int id = k == 0 ? 3227 : 3231;
    const CString text = info->GetItemText(id);
    SCOPED_TRACE(id);
    if (present[k])
      EXPECT_GT(text.GetLength(), 2) << text.GetString();
    else
      EXPECT_STREQ(text, kTextDash4);
  }
}
INSTANTIATE_TEST_SUITE_P(BothScreens, SenjutsuOperationsColumnTest, ::testing::Bool());

// The last battle of a chain won: its ending plays instead of the selection
// page, and the editor menu comes back on the start-up's own picture, not
// the campaign page's.
TEST_F(SenjutsuCampaignTest, AChainsLastBattleWonPlaysItsEndingAndLeavesOnTheStartupsOwnPicture) {
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  ASSERT_NE(page, nullptr);
  page = ReopenWithCleared(page, {0, 1, 2, 3});
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ClickShaped(&page->GetBattleButton(4), [&] { return page->GetChosenBattle() == 4; }));
  ASSERT_TRUE(ClickShaped(&page->GetStart(), [&] { return !page->IsWindowEnabled(); }));
  ASSERT_TRUE(RunUntil(
      [&] {
        CWarManager* war = GetWarManager();
        return war && war->GetCampaignBattle() == 4 && war->TestFlag(kWarFieldShown);
      },
      60000));
  CWarManager* war = GetWarManager();
  const bool defending = war->IsDefenderPlayerArmy();
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->HasBushou() && u->IsDefender() != defending)
      u->GetBushou()->SetSoldiersRaw(0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 600000));
  EXPECT_TRUE(CTavoDoc::IsSenjutsuCleared(4));
  EXPECT_EQ(View()->GetBackgroundImage(), CStartupView::kBackgroundImage);
}

// With the first chain and the last battles of the next two cleared, the
// fourth chain is offered and the player may lead another officer: the
// page loads the battle's scenario, lists the battle's units of the
// player's side, and the chosen officer is the one who starts the battle.
TEST_F(SenjutsuCampaignTest, AfterAChainIsClearedThePlayerMayLeadAnotherOfficer) {
  CBushou* other = nullptr;
  CCampaignOfficerChooserTwin chooser;
  chooser.choose = [&](const CGameObjectList& units) -> CBushou* {
    for (int i = 0; i < units.GetCount(); ++i) {
      auto* u = static_cast<CWarButai*>(units.GetElement(i));
      if (u->GetBushou() != other && u->GetBushou()->GetId() != 271) return other = u->GetBushou();
    }
    return nullptr;
  };
  CUseTwin<CCampaignOfficerChooser> useChooser(StartupServices().officerChooser, chooser);
  CSenjutsuCampaignDlg* page = ToCampaignPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->GetTab(3).IsWindowVisible());
  page = ReopenWithCleared(page, {0, 1, 2, 3, 4, 9, 14});
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GetTab(3).IsWindowVisible());
  EXPECT_EQ(ShownButtons(page), std::vector<bool>(5, true));
  ASSERT_TRUE(page->GetChooseOfficerButton().IsWindowVisible());
  ASSERT_TRUE(page->GetChooseOfficerButton().IsWindowEnabled());
  ASSERT_TRUE(ClickShaped(&page->GetChooseOfficerButton(), [&] { return other != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return Page<CSenjutsuCampaignDlg>() != nullptr; }, 5000));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(page->GetChosenBushou(), other);
  EXPECT_TRUE(page->GetStart().IsWindowEnabled());
  const int officer = other->GetId();
  ASSERT_TRUE(ClickShaped(&page->GetStart(), [&] { return !page->IsWindowEnabled(); }));
  ASSERT_TRUE(RunUntil(
      [&] {
        CWarManager* war = GetWarManager();
        return war && war->GetCampaignBattle() == 0 && war->TestFlag(kWarOperations);
      },
      60000));
  CWarButai* selected = GetWarManager()->GetSelectedButai();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->GetBushou()->GetId(), officer);
  EXPECT_EQ(Doc()->GetGameData()->GetPlayer(0)->GetBushou()->GetId(), officer);
}

}  // namespace
