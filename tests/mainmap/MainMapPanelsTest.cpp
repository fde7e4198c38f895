// The main map's command and function panels, the look menu and the town
// layers on the sample world in the running program.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "app/DocSeams.h"
#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "commands/player/PlayerCommand.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/MenuVO.h"
#include "mainmap/MainMapCityVO.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapView.h"
#include "platform/text/Big5.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/TestServices.h"
#include "tools/KitPanelArt.h"
#include "turn/CommandTable.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using mainmaptest::CParkedTitle;
using mainmaptest::MakeParkedTitle;

class MainMapPanelsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeParkedTitle);
    CParkedTitle::params.clear();
  }
  void TearDown() override {
    CParkedTitle::allowAll = false;
    ShellTest::TearDown();
  }

  CMainMapView* Open(const char* size = "/M1024") {
    EXPECT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    EXPECT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    EXPECT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    EXPECT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
    auto* view = dynamic_cast<CMainMapView*>(doc_->GetMainView());
    EXPECT_NE(view, nullptr);
    return view;
  }

  // An active officer of the status made the player's.
  CBushou* PlayerOfStatus(int status) {
    for (int i = 0; i < 620; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (IsValidBushou(b) && b->IsActive() && b->GetStatus() == status) {
        b->TakePlayerSlot(0);
        b->SetPlayerIndex(0);
        doc_->SetCurrentBushou(b);
        return b;
      }
    }
    return nullptr;
  }

  CMenuVO* Item(CMainMapView* view, int id) {
    CObList items;
    view->GetMenuList().FindByFlags(&items, 0, 3);
    for (POSITION p = items.GetHeadPosition(); p;)
      if (auto* item = dynamic_cast<CMenuVO*>(items.GetNext(p)); item && item->m_itemId == id) return item;
    return nullptr;
  }

  // Starts the turn of an officer of the status: his own panel opens.
  CCommandBaseVOMenu* TurnOf(CMainMapView* view, int status) {
    CBushou* officer = PlayerOfStatus(status);
    if (!officer) return nullptr;
    view->CloseCommandPanel(0);
    view->StartPlayerTurn(officer);
    return dynamic_cast<CCommandBaseVOMenu*>(view->GetCommandPanel());
  }

  void ExpectCityBlockOnScreen(CMainMapView* view) {
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    for (int status = 0; status <= 4; ++status) {
      SCOPED_TRACE(status);
      ASSERT_NE(TurnOf(view, status), nullptr);
      // The rows below the block's middle, where it was cut.
      for (int id : {1208, 1212, 1213, 1214, 1215, 1221, 1222, 1223, 1225}) {
        CMenuVO* item = Item(view, id);
        if (!item) continue;  // not in this status's block, or a text with nothing to show
        const CRect r = item->Rect();
        EXPECT_GE(r.top, client.top) << id;
        EXPECT_LE(r.bottom, client.bottom) << id;
      }
      EXPECT_NE(Item(view, 1215), nullptr);
      if (status != 3) {
        EXPECT_NE(Item(view, 1212), nullptr) << "an ordinary officer's block has no 1212";
      }
    }
  }

  // The start of a turn leaves the town's and panels' refresh to the idle
  // passes that follow. A bar menu the player opens meanwhile stays open
  // through them, and his click on its entry carries out the entry's command.
  void ExpectBarMenuOutlastsTheTurnsRefresh(const char* size) {
    CMainMapView* view = Open(size);
    ASSERT_NE(view, nullptr);
    CBushou* officer = PlayerOfStatus(0);  // a ruler, whose bar has the most menus
    ASSERT_NE(officer, nullptr);
    CToshi* home = officer->GetToshi();
    view->ShowFunctionPanel(0, officer);
    // The map shows another city until the turn comes, as after the month.
    doc_->SetFocusToshi(data_->GetToshi((home->GetId() + 1) % 54));
    RunUntil([] { return false; }, 1000);
    CParkedTitle::params.clear();
    CParkedTitle::allowAll = true;
    // The turn starts as the player's strategy starts it.
    doc_->SetFocusToshi(home);
    view->StartPlayerTurn(officer);
    const int rebuilt = view->GetRebuildCount();
    CVOMenu* panel = view->GetCommandPanel();
    ASSERT_NE(panel, nullptr);
    CMenuVO* bar = nullptr;
    CObList items;
    view->GetMenuList().FindByFlags(&items, 0, 3);
    for (POSITION p = items.GetHeadPosition(); p && !bar;) {
      auto* item = dynamic_cast<CMenuVO*>(items.GetNext(p));
      if (item && item->m_pMenu == panel && item->IsPanelObject() && item->IsEnabled() &&
          panel->GetPopup(item->m_itemId))
        bar = item;
    }
    ASSERT_NE(bar, nullptr) << "no bar button with a menu";
    const int barId = bar->m_itemId;
    auto click = [&](const CRect& r) {
      CPoint at = r.CenterPoint() - view->GetViewOrigin();
      view->ClientToScreen(&at);
      backend_->Click(at.x, at.y);
    };
    auto entries = [&] {
      std::vector<CMenuVO*> found;
      CObList all;
      view->GetMenuList().FindByFlags(&all, 0, 3);
      for (POSITION p = all.GetHeadPosition(); p;)
        if (auto* item = dynamic_cast<CMenuVO*>(all.GetNext(p)); item && item->IsPopupObject() && item->IsEnabled())
          found.push_back(item);
      return found;
    };
    click(bar->Rect());
    ASSERT_TRUE(RunUntil([&] { return !entries().empty(); }, 100)) << "the bar button " << barId << " opened nothing";
    // The refreshes the turn left behind run their course: the change
    // notices of its rebuild, the town rebuilt once more, after a delay, for
    // the focus's move to his city, and that rebuild's own notices.
    ASSERT_TRUE(RunUntil(
        [&] {
          const CInfoWindowKeeper& info = doc_->GetInfoWindows();
          return view->GetRebuildCount() > rebuilt && !info.IsChanged(TYPE_TOSHI) && !info.IsChanged(TYPE_KUNSHU);
        },
        10 * CMainMapView::kRefreshDelayMs));
    const std::vector<CMenuVO*> open = entries();
    ASSERT_FALSE(open.empty()) << "the menu of " << barId << " was taken away";
    const int entry = open.front()->m_itemId;
    click(open.front()->Rect());
    EXPECT_TRUE(RunUntil(
        [&] {
          return std::find(CParkedTitle::params.begin(), CParkedTitle::params.end(), entry) !=
                 CParkedTitle::params.end();
        },
        500))
        << "the click on the entry " << entry << " missed";
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  // The panels the game shows.
  CUseTwin<CMainMapParts> useParts_{MainMapServices().parts, GameMainMapParts()};
};

TEST_F(MainMapPanelsTest, EachStatusHasItsBarAndSubMenus) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  struct Case {
    int status;
    int buttons;
    bool has33580, has33600, framed;
    int commandsOf33740;
  };
  const Case cases[] = {
      {0, 13, true, true, false, 3},
      {1, 12, false, true, true, 7},
      {2, 12, false, true, true, 6},
      {3, 11, false, false, true, 6},
      {4, 8, false, false, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    std::unique_ptr<CCommandBaseVOMenu> panel(MakeCommandVOMenu(c.status, nullptr, data_->GetToshi(0)));
    EXPECT_EQ(panel->GetStatus(), c.status);
    EXPECT_EQ(panel->GetFrameInfo()->buttonCount, c.buttons);
    EXPECT_EQ(panel->GetPopup(33580) != nullptr, c.has33580);
    if (c.has33580) {
      EXPECT_EQ(panel->GetPopup(33580)->itemCount, 8);
    }
    EXPECT_EQ(panel->GetPopup(33600) != nullptr, c.has33600);
    EXPECT_EQ(panel->GetPopup(33620), nullptr);
    EXPECT_EQ(panel->GetPopup(33640), nullptr);
    ASSERT_NE(panel->GetPopup(33740), nullptr);
    EXPECT_EQ(panel->GetPopup(33740)->itemCount, c.commandsOf33740);
    EXPECT_EQ(panel->GetPopup(33740)->frameImageId != -1, c.framed);
  }
  // The panel the view builds follows the officer's status.
  CBushou* free = PlayerOfStatus(4);
  ASSERT_NE(free, nullptr);
  view->StartPlayerTurn(free);
  EXPECT_NE(dynamic_cast<CCommandZaiyaVOMenu*>(view->GetCommandPanel()), nullptr);
}

// Every command button of every status, its bar's groups and each group's
// sub-menu, reads the name of the command it opens.
TEST_F(MainMapPanelsTest, EveryCommandButtonNamesItsCommand) {
  ASSERT_NE(Open(), nullptr);
  std::vector<std::string> wrong;
  int checked = 0;
  const auto hold = [&](int image, int command) {
    const int index = PlayerCommandIndex(command);
    if (index < 0) return;  // 結束 and the city steps are no commands
    const char* words = tavo::tool::GetCommandButtonWords(image);  // the kit writes UTF-8
    std::string drawn = "(none)";
    if (words) text::Utf8ToBig5(words, drawn);
    const std::string want = GetCommandName(index);
    ++checked;
    if (want != drawn) wrong.push_back(std::to_string(image) + " " + drawn + " for " + want);
  };
  for (int status = 0; status <= 4; ++status) {
    std::unique_ptr<CCommandBaseVOMenu> panel(MakeCommandVOMenu(status, nullptr, data_->GetToshi(0)));
    const VOMenuFrameInfo* bar = panel->GetFrameInfo();
    for (int b = 0; b < bar->buttonCount; ++b) {
      hold(bar->buttons[b].imageId, bar->buttons[b].commandId);
      if (const VOMenuPopup* sub = panel->GetPopup(bar->buttons[b].commandId))
        for (int i = 0; i < sub->itemCount; ++i) hold(sub->items[i].imageId, sub->items[i].commandId);
    }
  }
  EXPECT_GT(checked, 150);
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

// A board opens above its group button; its items, 36 pixels tall, must
// stand clear of the bar (the bar hides whatever reaches into it) and of
// one another.
TEST_F(MainMapPanelsTest, SubMenuBoardsKeepEveryItemAboveTheBar) {
  ASSERT_NE(Open(), nullptr);
  constexpr int kItemH = 36;
  const int groups[] = {33500, 33520, 33540, 33560, 33580, 33600, 33700, 33720, 33740};
  for (int status = 1; status <= 4; ++status) {
    std::unique_ptr<CCommandBaseVOMenu> panel(MakeCommandVOMenu(status, nullptr, data_->GetToshi(0)));
    for (int group : groups) {
      const VOMenuPopup* popup = panel->GetPopup(group);
      if (!popup) continue;
      SCOPED_TRACE(testing::Message() << "status " << status << " group " << group);
      ASSERT_NE(popup->frameImageId, -1);
      for (int i = 0; i < popup->itemCount; ++i) {
        EXPECT_LE(popup->items[i].y + kItemH, -popup->y);
        if (i > 0) {
          EXPECT_GE(popup->items[i].y - popup->items[i - 1].y, kItemH);
        }
      }
    }
  }
  // The boards whose places are set: the strategist's personnel board and
  // its staggered items, the officer's home-affairs and the free officer's
  // own board.
  struct Case {
    int status, group, x, y;
  };
  for (const Case& c : {Case{2, 33560, -20, -220}, Case{3, 33500, -28, -248}, Case{4, 33740, -8, -220}}) {
    std::unique_ptr<CCommandBaseVOMenu> panel(MakeCommandVOMenu(c.status, nullptr, data_->GetToshi(0)));
    const VOMenuPopup* popup = panel->GetPopup(c.group);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->x, c.x);
    EXPECT_EQ(popup->y, c.y);
  }
  std::unique_ptr<CCommandBaseVOMenu> strategist(MakeCommandVOMenu(2, nullptr, data_->GetToshi(0)));
  const VOMenuPopup* personnel = strategist->GetPopup(33560);
  ASSERT_EQ(personnel->itemCount, 5);
  EXPECT_EQ(personnel->items[1].x, 16);
  EXPECT_EQ(personnel->items[1].y, 52);
  std::unique_ptr<CCommandBaseVOMenu> ruler(MakeCommandVOMenu(0, nullptr, data_->GetToshi(0)));
  const VOMenuPopup* rulers = ruler->GetPopup(33560);
  ASSERT_EQ(rulers->itemCount, 5);
  EXPECT_EQ(rulers->items[0].y, -144);
  EXPECT_EQ(rulers->items[4].y, 32);
}

TEST_F(MainMapPanelsTest, UnownedCityTextsAndWideNumbersStayInTheirItem) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CToshi* city = nullptr;
  for (int i = 0; i < 54 && !city; ++i)
    if (data_->GetToshi(i)->IsUnowned() && !IsValidBushou(data_->GetToshi(i)->GetTaishu())) city = data_->GetToshi(i);
  ASSERT_NE(city, nullptr);
  std::unique_ptr<CCommandBaseVOMenu> panel(MakeCommandVOMenu(3, nullptr, city));
  const CString dashes = "－－－－";
  EXPECT_EQ(panel->GetItemText(1202), dashes);
  EXPECT_EQ(panel->GetItemText(1203), dashes);
  EXPECT_EQ(panel->GetItemText(1222), CString("---"));
  EXPECT_EQ(panel->GetItemImage(1199), nullptr);
  EXPECT_EQ(panel->GetItemImage(1235), nullptr);
  city->SetGold(2000000000);
  CDIB* gold = panel->GetItemImage(1204);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->GetWidth(), 72);
  EXPECT_EQ(gold->GetHeight(), 16);
  gold->Release();
}

TEST_F(MainMapPanelsTest, ClicksReachTheRunningTaskAndStepButtonsNeedTwoKnownCities) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = PlayerOfStatus(4);
  ASSERT_NE(officer, nullptr);
  for (int i = 0; i < 54; ++i) officer->SetToshiKnowledge(data_->GetToshi(i), 0);
  doc_->SetFocusToshi(officer->GetToshi());
  view->StartPlayerTurn(officer);
  auto* panel = dynamic_cast<CCommandBaseVOMenu*>(view->GetCommandPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CountKnownCities(), 1);
  for (int id : {1305, 1306}) {
    CMenuVO* step = Item(view, id);
    ASSERT_NE(step, nullptr) << id;
    EXPECT_FALSE(step->IsEnabled()) << id;
  }
  CMenuVO* wait = Item(view, 33001);
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(wait->IsEnabled());
  RunUntil([] { return false; }, 50);
  CParkedTitle::params.clear();
  panel->OnCommand(33620);
  panel->OnCommand(33001);
  RunUntil([] { return false; }, 50);
  EXPECT_NE(std::find(CParkedTitle::params.begin(), CParkedTitle::params.end(), 33620), CParkedTitle::params.end());
  EXPECT_NE(std::find(CParkedTitle::params.begin(), CParkedTitle::params.end(), 33001), CParkedTitle::params.end());

  // Knowing a second city enables the steps, which go to the view.
  CToshi* other = data_->GetToshi((officer->GetToshi()->GetId() + 5) % 54);
  officer->SetToshiKnowledge(other, 1);
  view->ReopenCommandPanel(1, 1);
  ASSERT_NE(Item(view, 1306), nullptr);
  EXPECT_TRUE(Item(view, 1306)->IsEnabled());
  view->GetCommandPanel()->OnCommand(1306);
  EXPECT_EQ(doc_->GetFocusToshi(), other);
  // Every panel item that follows the city is bound to the new one.
  CObList keyed;
  view->GetMenuList().FindByKey(&keyed, 8, 0);
  int bound = 0, stale = 0;
  for (POSITION p = keyed.GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(keyed.GetNext(p));
    if (!item || item->m_pMenu != view->GetCommandPanel()) continue;
    int city = -1;
    item->GetKey(&city);
    ++(city == other->GetId() ? bound : stale);
  }
  EXPECT_GT(bound, 0);
  EXPECT_EQ(stale, 0) << "items left on the old city";
  EXPECT_EQ(std::count(CParkedTitle::params.begin(), CParkedTitle::params.end(), 1306), 0);
}

// The next city, then a command, pressed before the game takes an idle pass
// between them: the command reaches the task with the city the panel shows.
TEST_F(MainMapPanelsTest, ACommandStraightAfterTheNextCityActsOnTheCityThePanelShows) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = PlayerOfStatus(4);
  ASSERT_NE(officer, nullptr);
  for (int i = 0; i < 54; ++i) officer->SetToshiKnowledge(data_->GetToshi(i), 0);
  CToshi* other = data_->GetToshi((officer->GetToshi()->GetId() + 5) % 54);
  officer->SetToshiKnowledge(other, 1);
  doc_->SetFocusToshi(officer->GetToshi());
  CParkedTitle::allowAll = true;  // the turn offers its commands
  view->StartPlayerTurn(officer);
  RunUntil([] { return false; }, 600);
  CParkedTitle::params.clear();
  for (int id : {1306, 33620}) {
    CMenuVO* item = Item(view, id);
    ASSERT_TRUE(item && item->IsEnabled()) << id;
    CRect r;
    item->GetRect(&r);
    POINT s;
    view->GetScrollOffset(s);
    CPoint p(r.CenterPoint().x - s.x, r.CenterPoint().y - s.y);
    view->ClientToScreen(&p);
    backend_->Click(p.x, p.y);
  }
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(CParkedTitle::params, std::vector<int>{33620});
  EXPECT_EQ(doc_->GetFocusToshi(), other);
  CObList keyed;
  view->GetMenuList().FindByKey(&keyed, 8, 0);
  int stale = 0;
  for (POSITION p = keyed.GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(keyed.GetNext(p));
    int city = -1;
    if (item && item->m_pMenu == view->GetCommandPanel() && item->GetKey(&city) >= 0) stale += city != other->GetId();
  }
  EXPECT_EQ(stale, 0) << "the panel's items still show the city before";
}

TEST_F(MainMapPanelsTest, FunctionPanelMarkersMarksAndLookSwitch) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = PlayerOfStatus(4);
  ASSERT_NE(officer, nullptr);
  CToshi* home = officer->GetToshi();
  for (int i = 0; i < 54; ++i) officer->SetToshiKnowledge(data_->GetToshi(i), 0);
  CToshi* unknown = data_->GetToshi((home->GetId() + 7) % 54);
  ASSERT_FALSE(officer->KnowsToshi(unknown));
  doc_->SetFocusToshi(home);
  view->StartPlayerTurn(officer);
  view->ShowFunctionPanel(0, officer);
  auto* panel = dynamic_cast<CKinouBaseVOMenu*>(view->GetFunctionPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(dynamic_cast<CKinouZaiyaVOMenu*>(panel), nullptr);

  // An unknown city's marker is disabled but still names the city.
  CMenuVO* marker = Item(view, 1400 + unknown->GetId());
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->IsEnabled());
  CDIB* label = panel->GetTipImage(1400 + unknown->GetId());
  ASSERT_NE(label, nullptr);
  label->Release();
  ASSERT_NE(Item(view, 1400 + home->GetId()), nullptr);
  EXPECT_TRUE(Item(view, 1400 + home->GetId())->IsEnabled());

  // Standing in the shown city: no own-city mark.
  CDIB* own = panel->GetItemImage(1600);
  CDIB* blank = CreateImageSprite(656, true, kOwnPalette);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(own->GetWidth(), blank->GetWidth());
  own->Release();
  blank->Release();

  // The look switch changes the markers and survives a rebuild.
  const int plain = panel->MarkerImage(home->GetId());
  view->SendMessage(WM_COMMAND, 33410, 0);
  auto* looked = dynamic_cast<CKinouBaseVOMenu*>(view->GetFunctionPanel());
  ASSERT_NE(looked, nullptr);
  EXPECT_EQ(looked->GetLook(), 1);
  EXPECT_EQ(looked->MarkerImage(home->GetId()), plain + 55);
  view->RefreshFunctionPanel(officer, 0);
  ASSERT_NE(view->GetFunctionPanel(), nullptr);
  EXPECT_EQ(dynamic_cast<CKinouBaseVOMenu*>(view->GetFunctionPanel())->GetLook(), 1);

  // Without a valid officer: the ruler's variant with dashes.
  std::unique_ptr<CKinouBaseVOMenu> none(MakeKinouVOMenu(4, NoneBushou(), home, 0));
  EXPECT_NE(dynamic_cast<CKinouKunshuVOMenu*>(none.get()), nullptr);
  EXPECT_EQ(none->GetItemText(1315), CString("---"));
  EXPECT_EQ(none->GetItemText(1314), CString("－－－－"));
  EXPECT_TRUE(none->GetItemState(1400 + unknown->GetId(), 0));
}

// The function panel's look switch and markers and the look menu's button
// rebuild or close the menu that was pressed: the view acts on them once the
// click has been handled, never inside it.
TEST_F(MainMapPanelsTest, PanelButtonsReachTheViewAfterTheClick) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = PlayerOfStatus(3);
  ASSERT_NE(officer, nullptr);
  CToshi* home = officer->GetToshi();
  CToshi* other = nullptr;
  for (int i = 0; i < 54 && !other; ++i)
    if (CToshi* c = data_->GetToshi(i); IsValidToshi(c) && c != home) other = c;
  ASSERT_NE(other, nullptr);
  officer->SetToshiKnowledge(other, 1);
  doc_->SetFocusToshi(home);
  view->StartPlayerTurn(officer);
  view->ShowFunctionPanel(0, officer);
  auto press = [&](int id) {
    CMenuVO* item = Item(view, id);
    ASSERT_NE(item, nullptr) << id;
    const CPoint at = item->Rect().CenterPoint() - view->GetViewOrigin();
    view->OnLButtonDown(MK_LBUTTON, at);
    view->OnLButtonUp(0, at);
  };
  // Until the view has handled what the click left for it.
  auto settle = [&](const std::function<bool()>& done) { return RunUntil(done, 500); };

  // The panel made again is told from the pressed one by its look: its
  // object may well take the pressed one's freed memory.
  auto look = [&] {
    auto* panel = dynamic_cast<CKinouBaseVOMenu*>(view->GetFunctionPanel());
    return panel ? panel->GetLook() : -1;
  };
  CVOMenu* pressed = view->GetFunctionPanel();
  ASSERT_NE(pressed, nullptr);
  ASSERT_EQ(look(), 0);
  press(33410);
  EXPECT_EQ(view->GetFunctionPanel(), pressed) << "rebuilt inside its own click";
  EXPECT_EQ(look(), 0) << "rebuilt inside its own click";
  EXPECT_TRUE(settle([&] { return look() == 1; }));

  press(1400 + other->GetId());
  EXPECT_EQ(doc_->GetFocusToshi(), home);
  EXPECT_TRUE(settle([&] { return doc_->GetFocusToshi() == other; }));

  ASSERT_NE(view->GetLookMenu(), nullptr);
  press(1910);
  EXPECT_EQ(view->ArePanelsHidden(), 0);
  EXPECT_TRUE(settle([&] { return view->ArePanelsHidden() == 1; }));
  EXPECT_EQ(view->GetFunctionPanel(), nullptr);
}

TEST_F(MainMapPanelsTest, TownLayersFollowTheCityAndSeason) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  for (auto [value, band] : {std::pair{0, 0}, {300, 0}, {301, 1}, {600, 1}, {601, 2}, {1000, 2}})
    EXPECT_EQ(GetDevelopmentBand(value), band) << value;
  EXPECT_EQ(GetToshiClimateZone(nullptr), -1);

  CToshi* cold = nullptr;
  CToshi* mild = nullptr;
  for (int i = 0; i < 54; ++i) {
    const int z = GetToshiClimateZone(data_->GetToshi(i));
    if (z == 2 && !cold) cold = data_->GetToshi(i);
    if (z == 0 && !mild) mild = data_->GetToshi(i);
  }
  ASSERT_NE(cold, nullptr);
  ASSERT_NE(mild, nullptr);
  CGameRecord* record = data_->GetGameRecord();
  struct Case {
    int month, development, fields;
  };
  for (const Case c : {Case{1, 300, 656}, Case{1, 301, 586}, Case{4, 600, 591}, Case{7, 601, 597}, Case{12, 601, 602}}) {
    record->SetMonth(c.month);
    mild->SetDevelopmentMax(1000);
    mild->SetDevelopment(c.development);
    CMainMapTahataVO fields;
    fields.SetToshi(mild);
    EXPECT_EQ(fields.GetPictureId(), c.fields) << c.month << " " << c.development;
  }
  record->SetMonth(12);
  CMainMapSeasonVO season;
  season.SetToshi(cold);
  EXPECT_EQ(season.GetPictureId(), 606);
  season.SetToshi(mild);
  EXPECT_EQ(season.GetPictureId(), 605);

  // A free officer standing in an owned city makes the residence his.
  CBushou* officer = PlayerOfStatus(4);
  ASSERT_NE(officer, nullptr);
  CMainMapJuukyoVO residence;
  residence.SetToshi(officer->GetToshi());
  residence.m_officer = officer;
  const int z = GetToshiClimateZone(officer->GetToshi());
  ASSERT_GE(z, 0);
  constexpr int kFreeResidence[3] = {634, 657, 671};
  EXPECT_EQ(residence.GetPictureId(), kFreeResidence[z]);

  // The view's town is made of the layers, each keyed to the city.
  doc_->SetFocusToshi(mild);
  view->RebuildTown(mild, false);
  CObList found;
  view->GetVOList()->FindByKey(&found, 8, mild->GetId());
  int layers = 0;
  for (POSITION p = found.GetHeadPosition(); p;) layers += dynamic_cast<CMainMapVO*>(found.GetNext(p)) != nullptr;
  EXPECT_EQ(layers, 12);
}

// At 800 × 600 the command bar spans the whole width and the city block
// stands over its right end: every row of the block, 委任 the last, stays
// clear of the bar's strip, which would cover it.
TEST_F(MainMapPanelsTest, EveryRowOfTheCityBlockClearsTheBarAt800) {
  CMainMapView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  for (int status = 0; status <= 4; ++status) {
    SCOPED_TRACE(status);
    CCommandBaseVOMenu* panel = TurnOf(view, status);
    ASSERT_NE(panel, nullptr);
    // The strip begins 8 pixels above the highest of the bar's buttons.
    int strip = INT_MAX;
    const VOMenuFrameInfo* bar = panel->GetFrameInfo();
    for (int b = 0; b < bar->buttonCount; ++b)
      if (bar->buttons[b].y >= 0)
        if (CMenuVO* button = Item(view, bar->buttons[b].commandId)) strip = std::min(strip, button->Rect().top - 8);
    ASSERT_NE(strip, INT_MAX);
    int rows = 0;
    for (int id = 1201; id <= 1225; ++id) {
      if (id >= 1216 && id <= 1220) continue;  // the background, not a row
      CMenuVO* row = Item(view, id);
      if (!row) continue;
      ++rows;
      EXPECT_LE(row->Rect().bottom, strip) << id;
    }
    EXPECT_GE(rows, 14);
    if (status != 4) {
      EXPECT_NE(Item(view, 1225), nullptr) << "委任 is shown";
    }
  }
}

// The city block stands whole inside the view down to its last row, for
// every status at both screen sizes.
TEST_F(MainMapPanelsTest, TheCityBlockAndHelpLineStayOnScreenAt1024) { ExpectCityBlockOnScreen(Open("/M1024")); }
TEST_F(MainMapPanelsTest, TheCityBlockAndHelpLineStayOnScreenAt800) { ExpectCityBlockOnScreen(Open("/M800")); }

TEST_F(MainMapPanelsTest, ABarMenuOpenedAsTheTurnStartsOutlastsItsRefreshAt1024) {
  ExpectBarMenuOutlastsTheTurnsRefresh("/M1024");
}
TEST_F(MainMapPanelsTest, ABarMenuOpenedAsTheTurnStartsOutlastsItsRefreshAt800) {
  ExpectBarMenuOutlastsTheTurnsRefresh("/M800");
}
