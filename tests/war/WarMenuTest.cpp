// The war menu bases, the information panel base and the commander panel on
// a fixture war of the sample world, shown on a test view of the running
// program: what each item shows, where clicks go, how bound items follow
// the war manager, and how the panels look at both screen sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/MenuVO.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "war/WarButaiList.h"
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

// A battle view as the field battle and the siege have it: a plain field,
// its menus switched on, and the items bound to the war manager renewed
// when the document reports that the war manager changed.
class CWarMenuTestView : public CTavoVOMenuView {
  DECLARE_DYNCREATE(CWarMenuTestView)
 public:
  int ReplaceVOs(int type, int object, int) override {
    BeginUpdate();
    const bool renewed = RenewBoundItems(m_list, type, object);
    EndUpdate();
    return renewed ? 1 : 0;
  }
  void OnSwitchView(int active) override {
    CTavoVOMenuView::OnSwitchView(active);
    CTavoDoc* doc = GetTavoDoc();
    if (!active || !doc) return;
    CRect client;
    GetClientRect(&client);
    if (CDIB* ground = CreateBlankDIB16(client.Width(), client.Height(), RGB(80, 104, 56)))
      doc->SetBackground(ground, 0xE900);
    EnableMenus();
  }
};
IMPLEMENT_DYNCREATE(CWarMenuTestView, CTavoVOMenuView)

namespace {

// The running task of a battle: it allows the list windows and records
// what the menus send it.
class CParkedBattle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
  void OnParam(int id) override { params.push_back(id); }
  void GetCommandState(int commandId, int& enabled, CString& text) override {
    CGameProcess::GetCommandState(commandId, enabled, text);
    if (commandId == 34000 || commandId == 34001) enabled = 1;
  }
  static inline std::vector<int> params;
};
CTask* MakeParkedBattle(CTask* parent) { return new CParkedBattle(parent); }

// The status menu of a battle view stands in for the field battle's: its
// plate, three buttons opening the base's lists and the base's items.
class CTestBattleMenu : public CWarSenchuuMenuBaseVOMenu {
 public:
  const VOMenuFrameInfo* GetFrameInfo() override {
    static const VOMenuButton kButtons[] = {{860, 3309, 143, 8}, {859, 3310, 203, 14}, {857, 3311, 259, 7}};
    static const VOMenuFrameInfo kFrame{1685, 0x11, 3, kButtons};
    return &kFrame;
  }
  CDIB* LoadFrameImage(int) override { return CreateBorderedRect16(424, 112, RGB(64, 28, 20), RGB(216, 176, 64)); }
  const VOMenuItem* GetItemTable() override {
    static const VOMenuItem kItems[] = {
        {3300, 19, 23, 0x7FFFFFF4}, {3301, 67, 23, 0x7FFFFFF4},  {3302, 19, 44, 0x7FFFFFF4}, {3304, 67, 65, 0x7FFFFFF4},
        {3305, 67, 87, 0x7FFFFFF4}, {3308, 368, 21, 0x7FFFFFF2}, {3307, 352, 6, 0x7FFFFFF4}, {-1, 0, 0, 0}};
    return kItems;
  }
};

// An information page as the operations view lays them out at 800 x 600,
// shifted right by `dx` so that three stand side by side.
class CTestInfoPage : public CWarInfoBaseVOMenu {
 public:
  CTestInfoPage(std::vector<VOMenuItem> rows, int dx) : m_rows(std::move(rows)) {
    for (VOMenuItem& r : m_rows) r.x += dx;
    m_rows.push_back(VOMenuItem{-1, 0, 0, 0});
  }
  const VOMenuItem* GetItemTable() override { return m_rows.data(); }

 private:
  std::vector<VOMenuItem> m_rows;
};
constexpr int kPageText = 0x7FFFFFF4, kPageGauge = 0x7FFFFFF2, kPageSheet = 0x7FFFFFEE;
const std::vector<VOMenuItem> kWholeBattlePage = {
    {3254, 0, 0, kPageSheet},   {3258, 73, 191, kPageText}, {3260, 73, 221, kPageText}, {3262, 73, 251, kPageText},
    {3264, 73, 281, kPageText}, {3266, 73, 311, kPageText}, {3259, 73, 401, kPageText}, {3261, 73, 431, kPageText},
    {3263, 73, 461, kPageText}, {3265, 73, 491, kPageText}, {3267, 73, 521, kPageText}};
const std::vector<VOMenuItem> kOwnArmyPage = {
    {3255, 0, 0, kPageSheet},    {3219, 30, 96, kPageText},   {3220, 54, 120, kPageText}, {3221, 73, 161, kPageText},
    {3222, 73, 191, kPageText},  {3223, 73, 221, kPageText},  {3224, 73, 251, kPageText}, {3225, 73, 281, kPageText},
    {3226, 8, 316, kPageText},   {3227, 73, 321, kPageText},  {3228, 73, 351, kPageText}, {3229, 73, 381, kPageText},
    {3230, 10, 416, kPageText},  {3231, 73, 421, kPageText},  {3232, 73, 451, kPageText}, {3233, 73, 481, kPageText},
    {3257, 16, 538, kPageGauge}, {3235, 102, 558, kPageText}, {3236, 92, 558, kPageText}, {3237, 82, 558, kPageText}};
const std::vector<VOMenuItem> kUnitPage = {
    {3256, 0, 0, kPageSheet},   {3238, 30, 96, kPageText},  {3239, 20, 226, kPageText}, {3240, 94, 226, kPageText},
    {3241, 30, 252, kPageText}, {3242, 62, 284, kPageText}, {3243, 20, 310, kPageText}, {3244, 62, 324, kPageText},
    {3245, 20, 350, kPageText}, {3246, 62, 364, kPageText}, {3247, 62, 394, kPageText}, {3248, 62, 424, kPageText},
    {3249, 62, 454, kPageText}, {3250, 62, 484, kPageText}, {3251, 62, 514, kPageText}, {3252, 62, 544, kPageText},
    {3253, 131, 544, kPageText}};

class WarMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeParkedBattle);
    CParkedBattle::params.clear();
  }
  void TearDown() override {
    for (auto* menu : {static_cast<CVOMenu*>(shiki_.get()), static_cast<CVOMenu*>(menu_.get())})
      if (menu) menu->Close();
    shiki_.reset();
    menu_.reset();
    DestroyWarManager();
    ShellTest::TearDown();
  }

  // The program on the sample world, with a war of `attackers` units of
  // one force against `defenders` of its neighbour, on the test view.
  CWarMenuTestView* Open(const char* size, int attackers, int defenders) {
    EXPECT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    EXPECT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    EXPECT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    BuildWar(attackers, defenders);
    EXPECT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CWarMenuTestView)));
    return dynamic_cast<CWarMenuTestView*>(doc_->GetMainView());
  }

  std::vector<CBushou*> OfficersOf(const CKunshu* force, int count) {
    std::vector<CBushou*> out;
    for (int i = 0; i < 620 && static_cast<int>(out.size()) < count; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (IsValidBushou(b) && b->IsServing() && b->GetKunshu() == force) out.push_back(b);
    }
    return out;
  }

  void BuildWar(int attackers, int defenders) {
    DestroyWarManager();
    war_ = CreateWarManager();
    // The first owned city with a neighbour of another force.
    for (int c = 0; c < 54 && !defence_; ++c) {
      CToshi* city = data_->GetToshi(c);
      if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->IsUnowned()) continue;
      for (int n = 0; n < city->CountNeighbours(); ++n) {
        CToshi* near = city->GetNeighbour(n);
        if (IsValidToshi(near) && IsValidKunshu(near->GetKunshu()) && !near->IsUnowned() &&
            near->GetKunshu() != city->GetKunshu()) {
          defence_ = city, attack_ = near;
          break;
        }
      }
    }
    ASSERT_NE(defence_, nullptr);
    attack_->SetFood(123456);
    defence_->SetFood(98765);
    defence_->SetDefence(640);
    war_->SetArmyToshi(0, attack_);
    war_->SetArmyToshi(3, defence_);
    war_->SetDaysLeft(24);
    war_->GetWeather()->SetWeather(kWeatherRain);
    war_->GetWeather()->SetWind(1);
    war_->SetAttackerMorale(72);
    war_->SetDefenderMorale(45);
    war_->SetAttackPlan(kPlanFront);
    war_->SetDefencePlan(kPlanIntercept);
    war_->SetAttackerBudget(120);
    war_->SetDefenderBudget(7);
    const auto side = [&](const CKunshu* force, int kind, int count) {
      const std::vector<CBushou*> officers = OfficersOf(force, count);
      ASSERT_EQ(static_cast<int>(officers.size()), count);
      for (int i = 0; i < count; ++i) {
        CBushou* b = officers[static_cast<std::size_t>(i)];
        b->SetSoldiersRaw(3000 + 500 * i);
        b->SetTrainingRaw(60);
        b->SetPlayerIndex(-1);
        ASSERT_TRUE(war_->AddButai(b, kind));
        CWarButai* u = war_->FindButaiOfBushou(b);
        u->SetRole(i == 0 ? kRoleSoudaishou : i == 1 ? kRoleSangun : kRoleButaichou);
        // The last of three or more waits to arrive.
        u->SetState(i >= 2 && i == count - 1 ? kButaiWaiting : kButaiOnField);
        if (i == 0) war_->SetArmyBushou(kind, b);
      }
    };
    side(attack_->GetKunshu(), 0, attackers);
    if (defenders > 0) side(defence_->GetKunshu(), 3, defenders);
  }

  CMenuVO* Item(CWarMenuTestView* view, int id) {
    CObList items;
    view->GetMenuList().FindByFlags(&items, 0, 3);
    for (POSITION p = items.GetHeadPosition(); p;)
      if (auto* item = dynamic_cast<CMenuVO*>(items.GetNext(p)); item && item->m_itemId == id) return item;
    return nullptr;
  }
  void ClickItem(CWarMenuTestView* view, int id) {
    CMenuVO* item = Item(view, id);
    ASSERT_NE(item, nullptr) << id;
    const CRect r = item->Rect();
    backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
    RunUntil([] { return false; }, 50);
  }
  void OpenPanels() {
    shiki_ = std::make_unique<CWarShikiVOMenu>();
    menu_ = std::make_unique<CTestBattleMenu>();
    shiki_->Open();
    menu_->Open();
    RunUntil([] { return false; }, 100);
  }

  void ShootPanels(const char* flag, int w, int h, int list, int campaignBattle, const char* golden) {
    CWarMenuTestView* view = Open(flag, 4, 3);
    ASSERT_NE(view, nullptr);
    war_->SetCampaignBattle(campaignBattle);
    OpenPanels();
    ClickItem(view, list);
    RunUntil([] { return false; }, 200);
    view->UpdateWindow();
    // Every item lies on the screen, the commander panel on its bottom edge.
    for (int id = 3200; id <= 3218; ++id) {
      CMenuVO* item = Item(view, id);
      ASSERT_NE(item, nullptr) << id;
      const CRect r = item->Rect();
      EXPECT_GE(r.left, 0) << id;
      EXPECT_LE(r.bottom, h) << id;
      EXPECT_GE(r.top, h - 130) << id;
    }
    EXPECT_EQ(tavo::test::CompareGolden(golden, ScreenPicture(RECT{0, 0, w, h})), "");
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CWarManager* war_ = nullptr;
  CToshi* attack_ = nullptr;
  CToshi* defence_ = nullptr;
  std::unique_ptr<CWarShikiVOMenu> shiki_;
  std::unique_ptr<CTestBattleMenu> menu_;
};

CString ForceArmy(const CKunshu* force) {
  CString s;
  s.Format("%s軍", force->GetName());
  return s;
}

TEST_F(WarMenuTest, ItemsShowTheWarAsATable) {
  ASSERT_NE(Open("/M1024", 3, 0), nullptr);
  CWarShikiVOMenu shiki;
  CWarInfoBaseVOMenu info;
  CWarMenuBaseVOMenu menu;
  CGameRecord* record = data_->GetGameRecord();
  const CString dash4(kTextDash4);
  struct Row {
    int id;
    CString text;
  };
  // Without a defending unit: the defender's counts are 0, its name stays.
  const Row noDefenders[] = {
      {3205, ForceArmy(attack_->GetKunshu())},
      {3206, ForceArmy(defence_->GetKunshu())},
      {3207, "2"},
      {3209, "0"},
      {3210, "  6500"},
      {3212, "0"},
      {3213, "123456"},
      {3215, "98765"},
      {3216, "72"},
      {3218, "45"},
      {3260, "3"},
      {3261, "0"},
      {3262, "10500"},
      {3263, "0"},
      {3264, "123456"},
      {3265, "98765"},
      {3266, "72"},
      {3267, "45"},
      {3208, "部隊"},
      {3211, "士兵"},
      {3214, "軍糧"},
      {3217, "士氣"},
      // No unit selected: the side's and the unit's items show nothing.
      {3219, ""},
      {3221, ""},
      {3224, ""},
      {3239, ""},
      {3249, ""},
  };
  for (const Row& r : noDefenders) EXPECT_STREQ(shiki.GetItemText(r.id), r.text) << r.id;
  EXPECT_EQ(shiki.GetItemPicture(3203), 1686 + 76 / 5);
  EXPECT_EQ(shiki.GetItemPicture(3204), 1686 + 49 / 5);
  EXPECT_EQ(info.GetItemPicture(3234), -1);
  EXPECT_EQ(shiki.GetItemImage(3219), nullptr);

  CSpot* place = defence_->GetSpotTo(attack_);
  ASSERT_TRUE(IsValidSpot(place));
  const Row menuRows[] = {
      {3300, CString(std::to_string(record->GetYear()).c_str())},
      {3301, CString(std::to_string(record->GetMonth()).c_str())},
      {3302, place->GetName()},
      {3303, defence_->GetName()},
      {3304, "24"},
      {3306, "640"},
  };
  for (const Row& r : menuRows) EXPECT_STREQ(menu.GetItemText(r.id), r.text) << r.id;
  EXPECT_EQ(menu.GetItemPicture(3307), 1872);
  EXPECT_EQ(menu.GetItemPicture(3308), 1868);
  war_->SetCampaignBattle(3);
  EXPECT_STREQ(menu.GetItemText(3302), data_->GetSenjutsuBattle(3)->GetBattleName());
  war_->SetCampaignBattle(20);

  // The side of the selected unit: the attacker's main army; then the unit.
  CWarButai* chief = war_->GetAttackerSoudaishouButai(true);
  ASSERT_NE(chief, nullptr);
  war_->SetSelectedButai(chief);
  CBushou* officer = chief->GetBushou();
  officer->SetEquipment(kSoubiRousen);
  CString role;
  chief->GetColumnText(3, role);
  const Row sideRows[] = {
      {3219, CWarManager::GetPlanName(kPlanFront)},
      {3221, ForceArmy(attack_->GetKunshu())},
      {3222, officer->GetName()},
      {3223, war_->GetAttackerSangun()->GetName()},
      {3224, "3"},
      {3225, "10500"},
      {3228, "0"},
      {3229, "0"},
      {3232, "0"},
      {3227, dash4},  // no reinforcement
      {3239, officer->GetName()},
      {3241, CString(CWarManager::GetArmyKindName(0)) + role},
      {3249, "3000"},
      {3250, "60"},
      {3252, "╳"},
      {3253, "○"},  // ╳ ○
  };
  for (const Row& r : sideRows) EXPECT_STREQ(info.GetItemText(r.id), r.text) << r.id;
  EXPECT_EQ(info.GetItemPicture(3220), -1);  // the attacker's headings are on the sheet
  EXPECT_EQ(info.GetItemPicture(3238), officer->GetFaceImageId());
  // With the army officer of the reinforcements, their force is named.
  war_->SetArmyBushou(1, officer);
  EXPECT_STREQ(info.GetItemText(3227), ForceArmy(attack_->GetKunshu()));

  // A defending unit: its side, its headings, a plan of none.
  BuildWar(3, 2);
  war_->SetDefencePlan(kPlanNone);
  war_->SetSelectedButai(war_->GetDefenderSoudaishouButai(true));
  EXPECT_STREQ(info.GetItemText(3219), dash4);
  EXPECT_STREQ(info.GetItemText(3224), "2");
  EXPECT_STREQ(info.GetItemText(3225), "6500");
  EXPECT_STREQ(shiki.GetItemText(3209), "2");
  EXPECT_STREQ(shiki.GetItemText(3212), "6500");
  EXPECT_EQ(info.GetItemPicture(3220), 1830);
  EXPECT_EQ(info.GetItemPicture(3226), 1828);
  EXPECT_EQ(info.GetItemPicture(3230), 1829);
  EXPECT_EQ(info.GetItemPicture(3235), 2775);  // the defender's budget of 7
}

TEST_F(WarMenuTest, BudgetsStayWithinTheirGaugesAndDigits) {
  ASSERT_NE(Open("/M1024", 3, 0), nullptr);
  CWarInfoBaseVOMenu info;
  war_->SetSelectedButai(war_->GetAttackerSoudaishouButai(true));
  war_->SetPlayerArmy(0);
  struct Case {
    int budget;
    int gauge, playerGauge, ones, tens, hundreds;
  };
  const Case cases[] = {
      {7, 1842, 1852, 2775, 656, 656},      {120, 1845, 1855, 2768, 2770, 2769}, {460, 1851, 1861, 2768, 2774, 2772},
      {1000, 1851, 1861, 2777, 2777, 2777}, {-5, 1842, 1852, 2768, 656, 656},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.budget);
    war_->SetAttackerBudget(c.budget);
    EXPECT_EQ(info.GetItemPicture(3234), c.gauge);
    EXPECT_EQ(info.GetItemPicture(3257), c.playerGauge);
    EXPECT_EQ(info.GetItemPicture(3235), c.ones);
    EXPECT_EQ(info.GetItemPicture(3236), c.tens);
    EXPECT_EQ(info.GetItemPicture(3237), c.hundreds);
    for (int id : {3234, 3235, 3236, 3237, 3257}) {
      CDIB* picture = info.GetItemImage(id);
      EXPECT_NE(picture, nullptr) << id;
      if (picture) picture->Release();
    }
  }
}

TEST_F(WarMenuTest, PlanDaysShowDashesUnlessThePlayersPlanHasDaysLeft) {
  ASSERT_NE(Open("/M1024", 2, 1), nullptr);
  CWarMenuBaseVOMenu menu;
  struct Case {
    bool player, achieved;
    int plan, daysLeft;
    const char* shown;
  };
  const Case cases[] = {
      {true, false, kPlanFront, 20, "5"},      {true, false, kPlanFront, 15, "--"},
      {true, false, kPlanFront, 3, "--"},      {true, false, kPlanRight, 11, "1"},
      {true, false, kPlanSurround, 10, "5"},   {true, false, kPlanNone, 30, "--"},
      {true, false, kPlanIntercept, 30, "--"}, {true, true, kPlanFront, 20, "--"},
      {false, false, kPlanFront, 20, "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.plan << " " << c.daysLeft << " " << c.player << c.achieved);
    c.player ? war_->SetPlayerArmy(0) : war_->ClearPlayerArmy(0);
    c.achieved ? war_->SetFlag(kWarPlanAchieved) : war_->ClearFlag(kWarPlanAchieved);
    war_->SetAttackPlan(c.plan);
    war_->SetDaysLeft(c.daysLeft);
    EXPECT_STREQ(menu.GetItemText(3305), c.shown);
  }
}

TEST_F(WarMenuTest, ListItemsReachTheRunningTask) {
  CWarMenuTestView* view = Open("/M1024", 3, 2);
  ASSERT_NE(view, nullptr);
  OpenPanels();
  ASSERT_NE(Item(view, 3310), nullptr);
  EXPECT_TRUE(Item(view, 3310)->IsEnabled());
  struct Case {
    int button, command;
  };
  for (const Case c : {Case{3310, 34000}, Case{3310, 34001}, Case{3309, 33204}}) {
    SCOPED_TRACE(c.command);
    CParkedBattle::params.clear();
    ClickItem(view, c.button);
    CMenuVO* entry = Item(view, c.command);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsPopupObject());
    ClickItem(view, c.command);
    EXPECT_EQ(CParkedBattle::params, std::vector<int>{c.command});
    EXPECT_EQ(Item(view, c.command), nullptr);  // the list closed
  }
  // The third list holds help and the version, which the main window takes.
  ClickItem(view, 3311);
  for (int command : {33301, 33302, 33303}) EXPECT_NE(Item(view, command), nullptr) << command;
  ClickItem(view, 3311);
  EXPECT_EQ(Item(view, 33301), nullptr);
}

TEST_F(WarMenuTest, BoundItemsFollowTheWarManagersChanges) {
  CWarMenuTestView* view = Open("/M1024", 3, 2);
  ASSERT_NE(view, nullptr);
  OpenPanels();
  const auto shot = [&](int id) {
    CMenuVO* item = Item(view, id);
    EXPECT_NE(item, nullptr) << id;
    return item ? ScreenPicture(item->Rect()) : tavo::test::RgbImage{};
  };
  const auto bound = [&](int id) {
    int second = 0;
    CMenuVO* item = Item(view, id);
    return item && item->GetKey(&second) == kWarManagerKey;
  };
  for (int id : {3203, 3210, 3216, 3304, 3308}) EXPECT_EQ(bound(id), id != 3304 && id != 3308) << id;
  for (int id : {3200, 3201, 3208, 3217}) EXPECT_FALSE(bound(id)) << id;
  const auto morale = shot(3216), gauge = shot(3203), label = shot(3217);
  war_->SetAttackerMorale(9);
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(shot(3216).pixels, morale.pixels);  // nothing reported yet
  // A change of another entity, the war's attacking city, is not the war's.
  doc_->ShowToshiInfo(war_->GetArmyToshi(0), nullptr);
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(shot(3216).pixels, morale.pixels);
  doc_->ShowWarButaiInfo(war_, nullptr);
  RunUntil([] { return false; }, 50);
  EXPECT_NE(shot(3216).pixels, morale.pixels);
  EXPECT_NE(shot(3203).pixels, gauge.pixels);
  EXPECT_EQ(shot(3217).pixels, label.pixels);
}

// The commander panel along the bottom and the status menu with a list
// open, at both screen sizes.
// At 800 x 600 a campaign battle, whose five-character name takes the
// small font to fit.
TEST_F(WarMenuTest, CommanderPanelAndBattleMenuAt1024) { ShootPanels("/M1024", 1024, 768, 3310, 20, "war_menu_1024"); }
TEST_F(WarMenuTest, CommanderPanelAndBattleMenuAt800) { ShootPanels("/M800", 800, 600, 3309, 2, "war_menu_800"); }

// The three information pages of the 800 x 600 operations view on the
// kit's sheets, for a defending unit: every value in its row.
TEST_F(WarMenuTest, InformationPagesAt800) {
  CWarMenuTestView* view = Open("/M800", 4, 3);
  ASSERT_NE(view, nullptr);
  war_->SetSelectedButai(war_->GetDefenderSoudaishouButai(true));
  war_->SetArmyBushou(4, war_->GetDefenderSoudaishou(true));
  war_->SetDefenderBudget(245);
  war_->SetPlayerArmy(3);
  std::vector<std::unique_ptr<CTestInfoPage>> pages;
  pages.push_back(std::make_unique<CTestInfoPage>(kWholeBattlePage, 0));
  pages.push_back(std::make_unique<CTestInfoPage>(kOwnArmyPage, 200));
  pages.push_back(std::make_unique<CTestInfoPage>(kUnitPage, 400));
  for (auto& page : pages) page->Open();
  RunUntil([] { return false; }, 200);
  view->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("war_info_pages_800", ScreenPicture(RECT{0, 0, 800, 600})), "");
  for (auto& page : pages) page->Close();
}

}  // namespace
