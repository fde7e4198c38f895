// The main map in the running program on the sample world: the town, its
// refresh after focus changes, the right-click turn end and the look mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameProcess.h"
#include "app/LogoView.h"
#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/MessageManager.h"
#include "engine/GraphicManager.h"
#include "engine/Sprite.h"
#include "events/EventServices.h"
#include "wiring/EventParts.h"
#include "engine/Random.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapView.h"
#include "mainmap/TownPeople.h"
#include "platform/sys/Files.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/TestServices.h"
#include "tools/ScenarioKit.h"
#include "ui/BushouListDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

using CParked = mainmaptest::CParkedTitle;

}  // namespace

class MainMapViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
    CParked::params.clear();
  }

  // The program at its parked title with the sample scenario loaded and
  // the main map shown.
  CMainMapView* Open(const char* size = "/M1024") {
    SetRandomSeedAlt(5);  // the walkers' paths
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

  // The first active officer of the world, or nullptr.
  CBushou* FirstActiveOfficer() const {
    for (int i = 0; i < 620; ++i)
      if (IsValidBushou(data_->GetBushou(i)) && data_->GetBushou(i)->IsActive()) return data_->GetBushou(i);
    return nullptr;
  }
  // The first active officer begins a player's turn on the view.
  CBushou* StartFirstOfficersTurn(CMainMapView* view) {
    CBushou* officer = FirstActiveOfficer();
    if (!officer) return nullptr;
    officer->SetPlayerIndex(0);
    doc_->SetCurrentBushou(officer);
    view->StartPlayerTurn(officer);
    return officer;
  }

  // An officer of the city who carried out `command` this month.
  void Acted(CToshi* city, int command, int count) {
    CBushouList officers(40);
    officers.SetToshiBushou0(city, nullptr, 0);
    for (int i = 0; i < officers.GetCount(); ++i) {
      CBushou* b = officers.GetAt(i);
      b->ClearActionLocked();
      b->SetPrevCommand(-1);
      if (i < count) {
        b->SetActionLocked();
        b->SetPrevCommand(command);
      }
    }
  }

  tavo::test::RgbImage ShootTown(CMainMapView* view, const CRect& screen) {
    SetRandomSeedAlt(5);
    data_->GetGameRecord()->SetMonth(8);  // autumn: the far birds too
    CToshi* city = data_->GetToshi(4);
    doc_->SetFocusToshi(city);
    Acted(city, 0, 2);
    Acted(city, 1, 1);
    view->RebuildTown(city, true);
    RunUntil([] { return false; }, 900);
    return ScreenPicture(screen);
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
};

TEST_F(MainMapViewTest, ThePlayersMayBeReassignedOnlyWhileTheMainMapIsShown) {
  Open();
  EXPECT_EQ(doc_->IsReassignAllowed(), 1);
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CLogoView)));
  EXPECT_EQ(doc_->IsReassignAllowed(), 0);
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
  EXPECT_EQ(doc_->IsReassignAllowed(), 1);
}

TEST_F(MainMapViewTest, FarmersFollowCultivationAndFarBirdsFlyInAutumn) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  // A city with enough officers for six cultivators.
  CToshi* city = nullptr;
  for (int c = 0; c < 54 && !city; ++c) {
    CBushouList officers(40);
    officers.SetToshiBushou0(data_->GetToshi(c), nullptr, 0);
    if (officers.GetCount() >= 6) city = data_->GetToshi(c);
  }
  ASSERT_NE(city, nullptr);
  doc_->SetFocusToshi(city);
  struct Case {
    int cultivators, farmers;
  };
  for (const Case c : {Case{1, 1}, Case{5, 3}, Case{6, 4}, Case{0, 0}, Case{2, 2}}) {
    Acted(city, 0, c.cultivators);
    view->UpdateTownActivity();
    EXPECT_EQ(view->CountFlagged(CMainMapView::kFarmerFlag, 1), c.farmers) << c.cultivators;
  }

  auto farBirds = [&] {
    int n = 0;
    CObList all;
    view->GetMenuList().FindByFlags(&all, 0, 3);
    for (POSITION p = all.GetHeadPosition(); p;) n += dynamic_cast<CPeopleAnimationFarBirdVO*>(all.GetNext(p)) ? 1 : 0;
    return n;
  };
  for (int month : {1, 4, 7, 10}) {
    data_->GetGameRecord()->SetMonth(month);
    view->ResetVOs();
    EXPECT_EQ(farBirds(), month == 7 ? 6 : 0) << month;
  }
}

TEST_F(MainMapViewTest, TwoFocusChangesRebuildOnceForTheSecond) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  RunUntil([] { return false; }, 600);  // the notices of the switch are acted on
  // Once on a fresh clock, once across the tick counter's wrap.
  backend_->SetKeepGoing(true);  // the clock jumps with no input to come
  for (std::uint32_t skip : {0u, 0xFFFFFFFFu - 150u - backend_->Ticks()}) {
    SCOPED_TRACE(skip);
    // The clock runs on in steps under half its range, as a real one does:
    // timers stay ordered across the jump.
    for (std::uint32_t left = skip; left > 0;) {
      const std::uint32_t step = std::min<std::uint32_t>(left, 0x40000000u);
      backend_->Advance(step);
      left -= step;
      RunUntil([] { return false; }, 50);
    }
    const int before = view->GetRebuildCount();
    doc_->SetFocusToshi(data_->GetToshi(3));
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(view->GetRebuildCount(), before);
    doc_->SetFocusToshi(data_->GetToshi(9));
    ASSERT_TRUE(RunUntil([&] { return view->GetRebuildCount() > before; }, 2000));
    RunUntil([] { return false; }, 600);
    EXPECT_EQ(view->GetRebuildCount(), before + 1);
    EXPECT_EQ(view->GetBuiltToshi(), data_->GetToshi(9));
    doc_->SetFocusToshi(data_->GetToshi(1));
    RunUntil([] { return false; }, 600);
  }
}

// The document's change notice reaches every object of the entity's type,
// whatever second key it carries: the date's items are keyed (10, 0).
TEST_F(MainMapViewTest, AChangeNoticeReachesEveryObjectOfItsType) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  RunUntil([] { return false; }, 600);
  CToshi* shown = view->GetShownToshi();
  ASSERT_TRUE(IsValidToshi(shown));
  struct Case {
    int type, second, notice;
  } cases[] = {{10, 0, 0}, {10, 0, -1}, {8, -1, shown->GetId()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* o = new CVisualObject();
    o->SetKey(c.type, c.second);
    view->GetVOList()->Add(o);
    EXPECT_EQ(view->ReplaceVOs(c.type, c.notice, 0), 1);
    view->GetVOList()->Remove(o, true);
  }
  // A notice about another city leaves the town alone.
  EXPECT_EQ(view->ReplaceVOs(8, (shown->GetId() + 1) % 54, 0), 0);

  // Only the city's and the date's items take a fresh picture: an item
  // bound to an officer keeps its own through his notice (the new picture
  // would be made while the old still stands, so a renewal always shows).
  CBushou* officer = nullptr;
  for (int i = 0; i < 620 && !officer; ++i)
    if (CBushou* b = data_->GetBushou(i); IsValidBushou(b) && b->IsActive()) officer = b;
  ASSERT_NE(officer, nullptr);
  officer->SetPlayerIndex(0);
  doc_->SetCurrentBushou(officer);
  view->StartPlayerTurn(officer);
  CMenuVO* item = nullptr;
  CObList items;
  view->GetMenuList().FindByFlags(&items, 0, 3);
  for (POSITION p = items.GetHeadPosition(); p && !item;)
    if (auto* i = dynamic_cast<CMenuVO*>(items.GetNext(p)); i && i->m_pMenu == view->GetCommandPanel() && i->GetImage())
      item = i;
  ASSERT_NE(item, nullptr);
  const CDIB* picture = item->GetImage();
  for (int type : {int{TYPE_BUSHOU}, 10}) {
    SCOPED_TRACE(type);
    item->SetKey(type, officer->GetId());
    EXPECT_EQ(view->ReplaceVOs(type, officer->GetId(), 0), 1);
    EXPECT_EQ(item->GetImage() == picture, type != 10);
  }
}

// A notice about the shown city makes the command panel the current player
// officer's, whoever it spoke for before.
TEST_F(MainMapViewTest, ACityNoticeGivesThePanelToThePlayersOfficer) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  std::vector<CBushou*> players;
  for (int i = 0; i < 620 && players.size() < 2; ++i)
    if (CBushou* b = data_->GetBushou(i); IsValidBushou(b) && b->IsActive()) players.push_back(b);
  ASSERT_EQ(players.size(), 2u);
  players[0]->SetPlayerIndex(0);
  players[1]->SetPlayerIndex(1);
  doc_->SetCurrentBushou(players[0]);
  view->StartPlayerTurn(players[0]);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  EXPECT_EQ(view->GetLayout().commandOfficer, players[0]);
  doc_->SetCurrentBushou(players[1]);
  CToshi* shown = view->GetShownToshi();
  ASSERT_TRUE(IsValidToshi(shown));
  EXPECT_EQ(view->ReplaceVOs(8, shown->GetId(), 0), 1);
  EXPECT_EQ(view->GetLayout().commandOfficer, players[1]);
}

// The month's refresh of the map makes the shown city and the game record
// the information windows' focus.
TEST_F(MainMapViewTest, TheMonthsRefreshFocusesTheInformationWindows) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CToshi* shown = view->GetShownToshi();
  ASSERT_TRUE(IsValidToshi(shown));
  CToshi* other = data_->GetToshi((shown->GetId() + 1) % 54);
  doc_->ShowToshiInfo(other, nullptr);
  doc_->ShowGameRecordInfo(nullptr, nullptr);
  GameEventServices().mainMap->Refresh();  // the game's map, as the month asks it
  EXPECT_EQ(doc_->GetInfoFocus(8), shown);
  EXPECT_EQ(doc_->GetInfoFocus(TYPE_GAMERECORD), data_->GetGameRecord());
}

TEST_F(MainMapViewTest, StepCityWrapsAndSkipsUnknownCities) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  doc_->SetFocusToshi(data_->GetToshi(53));
  view->StepCity(true);
  EXPECT_EQ(doc_->GetFocusToshi(), data_->GetToshi(0));
  view->StepCity(false);
  EXPECT_EQ(doc_->GetFocusToshi(), data_->GetToshi(53));
}

TEST_F(MainMapViewTest, RightClicksAskOnceToEndTheTurn) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = data_->GetBushou(0);
  for (int i = 0; i < 620 && !(IsValidBushou(officer) && officer->IsActive()); ++i) officer = data_->GetBushou(i);
  officer->SetPlayerIndex(0);
  doc_->SetCurrentBushou(officer);
  view->StartPlayerTurn(officer);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  RunUntil([] { return false; }, 50);  // the idle pass that unblocks counting
  struct Case {
    const char* what;
    std::vector<int> modifiers;  // keys held
    int clicks;
    int asks;
  };
  const Case cases[] = {
      {"one click", {}, 1, 1},
      {"double click", {}, 2, 1},
      {"with Control", {VK_CONTROL}, 1, 0},
      {"with Shift", {VK_SHIFT}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CParked::params.clear();
    for (int k : c.modifiers) backend_->Key(k, true);
    for (int i = 0; i < c.clicks; ++i) backend_->Click(500, 500, 2);
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(CParked::params.empty());  // not before about 100 ms
    RunUntil([] { return false; }, 300);
    for (int k : c.modifiers) backend_->Key(k, false);
    EXPECT_EQ(static_cast<int>(std::count(CParked::params.begin(), CParked::params.end(), 33001)), c.asks);
  }
}

// A right click that closes a chooser over the map is the chooser's: its
// release, which falls on the map once the chooser is gone, does not count
// toward ending the month.
TEST_F(MainMapViewTest, ARightClickThatClosesAChooserDoesNotAskToEndTheMonth) {
  UseGameDialogs();  // the game's chooser, as the program wires it before it starts
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = StartFirstOfficersTurn(view);
  ASSERT_NE(officer, nullptr);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  RunUntil([] { return false; }, 50);  // the idle pass that unblocks counting
  CParked::params.clear();
  CBushouList officers(10);
  officers.AddTail(officer);
  CBushouListDlg chooser(&officers, 1, AfxGetMainWnd());
  bool clicked = false;
  backend_->SetStuckHandler([&] {
    if (clicked || !chooser.m_hWnd) return false;
    // A point of the chooser's own body, with the map beneath it.
    CRect c;
    chooser.GetClientRect(&c);
    for (int y = c.bottom - 4; y > c.top && !clicked; y -= 4)
      for (int x = c.left + 4; x < c.right && !clicked; x += 4) {
        POINT p{x, y};
        if (::ChildWindowFromPoint(chooser.m_hWnd, p) != chooser.m_hWnd) continue;
        ::ClientToScreen(chooser.m_hWnd, &p);
        backend_->Click(p.x, p.y, 2);
        clicked = true;
      }
    return clicked;
  });
  EXPECT_EQ(chooser.DoModal(), IDCANCEL);
  backend_->SetStuckHandler(nullptr);
  ASSERT_TRUE(clicked);
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(std::count(CParked::params.begin(), CParked::params.end(), 33001), 0);
  // The player's own right click on the map still asks.
  backend_->Click(500, 500, 2);
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(std::count(CParked::params.begin(), CParked::params.end(), 33001), 1);
  RemoveGameDialogs();
}

// A right click on the map while a list of the command bar is open closes
// the list, and that is all it does: it does not count toward ending the
// officer's month. The next right click is the map's.
TEST_F(MainMapViewTest, ARightClickThatClosesABarListDoesNotAskToEndTheTurn) {
  CUseTwin use(MainMapServices().parts, GameMainMapParts());  // the bar the game shows
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(StartFirstOfficersTurn(view), nullptr);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  view->EnableMenus();
  RunUntil([] { return false; }, 50);  // the idle pass that unblocks counting
  CMenuVOList& list = view->GetMenuList();
  CMenuVO* opener = nullptr;  // the bar's first button, which opens its list
  for (POSITION p = list.GetHeadPosition(); p && !opener;)
    if (auto* item = dynamic_cast<CMenuVO*>(list.GetNext(p)); item && item->m_itemId == 33100) opener = item;
  ASSERT_NE(opener, nullptr);
  const CPoint origin = view->GetViewOrigin();
  POINT at = opener->Rect().CenterPoint();
  at.x -= origin.x;
  at.y -= origin.y;
  view->ClientToScreen(&at);
  backend_->MouseMove(at.x, at.y);
  backend_->Click(at.x, at.y);
  RunUntil([] { return false; }, 50);
  ASSERT_NE(list.FindSelectedPanelItem(), nullptr) << "the list opens";
  CParked::params.clear();
  backend_->Click(500, 500, 2);
  RunUntil([] { return false; }, 400);
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr) << "the list closes";
  EXPECT_EQ(std::count(CParked::params.begin(), CParked::params.end(), 33001), 0)
      << "the click that closed the list asked to end the month";
  backend_->Click(500, 500, 2);
  RunUntil([] { return false; }, 400);
  EXPECT_EQ(std::count(CParked::params.begin(), CParked::params.end(), 33001), 1);
}

TEST_F(MainMapViewTest, LookModeHidesAndRestoresPanelsPageAndWindows) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = StartFirstOfficersTurn(view);
  ASSERT_NE(officer, nullptr);
  view->ShowFunctionPanel(0, officer);
  view->SendMessage(WM_COMMAND, 33410, 0);  // to page 1
  doc_->infoRequests.clear();
  view->SendMessage(WM_COMMAND, 1910, 0);
  EXPECT_EQ(view->ArePanelsHidden(), 1);
  EXPECT_EQ(view->GetCommandPanel(), nullptr);
  EXPECT_EQ(view->GetFunctionPanel(), nullptr);
  EXPECT_NE(view->GetLookMenu(), nullptr);
  view->SendMessage(WM_COMMAND, 1910, 0);
  EXPECT_EQ(view->ArePanelsHidden(), 0);
  EXPECT_NE(view->GetCommandPanel(), nullptr);
  ASSERT_NE(view->GetFunctionPanel(), nullptr);
  // The page it showed: its page item flips back to page 0 and shows 33101.
  EXPECT_EQ(doc_->infoRequests, (std::vector<std::string>{"close-remember", "restore"}));
  CObList items;
  bool page1 = false;
  view->GetMenuList().FindByFlags(&items, 0, 3);
  for (POSITION p = items.GetHeadPosition(); p;)
    if (auto* item = dynamic_cast<CMenuVO*>(items.GetNext(p))) page1 |= item->m_itemId == 33201;
  EXPECT_TRUE(page1);
}

// The strip under the command panel tells why the command under the pointer
// cannot run; over anything without such a text it shows the blank picture.
class MainMapHelpStrip : public MainMapViewTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainMapHelpStrip, DescribesTheCommandUnderThePointer) {
  CUseTwin use(MainMapServices().parts, GameMainMapParts());  // the panels the game shows
  {
    CMainMapView* view = Open(GetParam());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(StartFirstOfficersTurn(view), nullptr);
    ASSERT_NE(view->GetCommandPanel(), nullptr);
    view->EnableMenus();
    CMenuVOList& list = view->GetMenuList();
    CMenuVO *strip = nullptr, *backing = nullptr, *button = nullptr, *other = nullptr;
    for (POSITION p = list.GetHeadPosition(); p;) {
      auto* item = dynamic_cast<CMenuVO*>(list.GetNext(p));
      if (!item || item->m_pMenu != view->GetCommandPanel()) continue;
      if (item->m_itemId == 1233) strip = item;
      if (item->m_itemId == 1234) backing = item;
      if (item->m_itemId == 33001) button = item;  // end the turn
      if (item->m_itemId == 1305) other = item;    // previous city
    }
    ASSERT_TRUE(strip && backing && button && other);
    SIZE blank{}, left{}, right{}, middle{};
    GetImageSize(&blank, 656);
    GetImageSize(&left, 294);
    GetImageSize(&right, 296);
    GetImageSize(&middle, 295);
    ASSERT_GT(middle.cx, 0);
    ASSERT_EQ(596 % middle.cx, 0) << "the middle piece must fill the text's width exactly";
    auto showsBlank = [&](CMenuVO* item) {
      const CRect r = item->Rect();
      return item->GetImage()->GetBitCount() == 8 && r.Width() == blank.cx && r.Height() == blank.cy;
    };
    EXPECT_TRUE(showsBlank(strip) && showsBlank(backing));

    doc_->StoreCommandState(33001, 0, "※無法執行結束指令。");
    doc_->StoreCommandState(1305, 1, "");
    const CPoint origin = view->GetViewOrigin();
    auto moveOver = [&](CMenuVO* item) {
      const CRect r = item->Rect();
      view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r.CenterPoint().x - origin.x, r.CenterPoint().y - origin.y));
    };
    moveOver(button);
    const CRect s = strip->Rect(), b = backing->Rect();
    EXPECT_EQ(s.Width(), 596 + left.cx + right.cx);
    EXPECT_EQ(s.Height(), left.cy);
    EXPECT_EQ(b, s);
    auto* sprite = dynamic_cast<CSprite*>(strip->GetImage());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetBitCount(), 16);
    EXPECT_EQ(sprite->m_colorKey, (0 << 10) | (31 << 5) | 0);  // RGB (0, 248, 0)
    EXPECT_EQ(backing->GetImage()->GetBitCount(), 16);
    EXPECT_EQ(backing->GetImage()->m_alpha, 128);
    EXPECT_EQ(backing->GetImage()->m_blend, 128);
    // The text is drawn in near-white from the left end piece on.
    int white = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = left.cx; x < left.cx + 40; ++x) {
        const BYTE* px = sprite->GetPixelAddress(x, y);
        white += (px[0] | (px[1] << 8)) == 0x7FFF;
      }
    EXPECT_GT(white, 0);
    // The end pieces frame it: the left one's pixels are not all see-through.
    int framed = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < left.cx; ++x) {
        const BYTE* px = sprite->GetPixelAddress(x, y);
        framed += (px[0] | (px[1] << 8)) != sprite->m_colorKey;
      }
    EXPECT_GT(framed, 0);
    EXPECT_GT(strip->GetZ(), backing->GetZ());  // the strip lies over its backing

    moveOver(other);  // a command with nothing to say
    EXPECT_TRUE(showsBlank(strip) && showsBlank(backing));
    moveOver(button);
    EXPECT_EQ(strip->GetImage()->GetBitCount(), 16);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));  // the town
    EXPECT_TRUE(showsBlank(strip) && showsBlank(backing));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMapHelpStrip, ::testing::Values("/M1024", "/M800"));

// Scrolling the town moves nothing that stands on the screen: the panels stay
// where they are, after an edge step and after a display change, which also
// builds the view's back buffer anew and keeps the town where it was.
TEST_F(MainMapViewTest, ScrollsAndDisplayChangesKeepThePanelsInPlace) {
  CMainMapView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(StartFirstOfficersTurn(view), nullptr);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  auto screenPlaces = [&] {
    std::vector<CRect> places;
    const CPoint o = view->GetViewOrigin();
    for (POSITION p = view->GetMenuList().GetHeadPosition(); p;)
      if (auto* item = dynamic_cast<CMenuVO*>(view->GetMenuList().GetNext(p))) {
        CRect r = item->Rect();
        r.OffsetRect(-o.x, -o.y);
        places.push_back(r);
      }
    return places;
  };
  auto expectSame = [](const std::vector<CRect>& a, const std::vector<CRect>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].left, b[i].left) << i;
      EXPECT_EQ(a[i].top, b[i].top) << i;
    }
  };
  const std::vector<CRect> before = screenPlaces();
  ASSERT_FALSE(before.empty());
  const CPoint centred = view->GetViewOrigin();
  ASSERT_TRUE(view->EdgeScrollStep(2, 40));  // down a little, besides the centring
  const CPoint origin = view->GetViewOrigin();
  EXPECT_EQ(origin.y, centred.y + 40);
  ASSERT_GT(origin.x, 0);
  {
    SCOPED_TRACE("edge step");
    expectSame(screenPlaces(), before);
  }
  view->SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
  EXPECT_EQ(view->GetViewOrigin().x, origin.x);
  EXPECT_EQ(view->GetViewOrigin().y, origin.y);
  {
    SCOPED_TRACE("display change");
    expectSame(screenPlaces(), before);
  }
}

TEST_F(MainMapViewTest, BannersOfTheOwnersColour) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CKunshu* force = nullptr;
  for (int k = 0; k < 54 && !force; ++k)
    if (IsValidKunshu(data_->GetKunshu(k))) force = data_->GetKunshu(k);
  ASSERT_NE(force, nullptr);
  const int kept = force->GetFlagNumber();
  struct Case {
    int colour, image;
  };
  for (const Case c : {Case{0, 685}, Case{17, 702}, Case{53, 738}}) {
    force->SetFlagNumber(c.colour);
    EXPECT_EQ(CMainMapView::BannerImageId(force), c.image) << c.colour;
  }
  force->SetFlagNumber(kept);
  EXPECT_EQ(CMainMapView::BannerImageId(NoneKunshu()), 739);
  EXPECT_EQ(CMainMapView::BannerImageId(nullptr), 739);
}

namespace {
class CDocRoot : public CTask {
 public:
  explicit CDocRoot(CGameDoc* doc) : CTask(doc) {}
  void Run() override {}
};
}  // namespace

TEST_F(MainMapViewTest, EndingShowsTheDarkenedTownAndItsReferencesBalance) {
  CMainMapView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  SetRandomSeedAlt(11);
  doc_->SetFocusToshi(data_->GetToshi(4));
  view->RebuildTown(data_->GetToshi(4), true);
  RunUntil([] { return false; }, 700);
  CDocRoot root(doc_);
  CEndingProcess ending(&root);
  ending.TakeSnapshotAndSwitch();
  RunUntil([] { return false; }, 200);
  EXPECT_NE(dynamic_cast<CEndingView*>(doc_->GetMainView()), nullptr);
  EXPECT_EQ(doc_->GetBackground(kEndingSnapshotKey), nullptr);
  CDIB* shown = doc_->GetBackground(0xE900);
  ASSERT_NE(shown, nullptr);
  // The document's one reference; the view borrows it.
  EXPECT_EQ(shown->GetRefCount(), 1);
  EXPECT_EQ(tavo::test::CompareGolden("mainmap_ending_darkened", ScreenPicture(CRect(0, 0, 800, 600))), "");

  // Without a picture to take, the ending stays on black.
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
  doc_->RemoveBackground(0xE900);
  ending.TakeSnapshotAndSwitch();
  EXPECT_EQ(doc_->GetBackground(kEndingSnapshotKey), nullptr);
  EXPECT_EQ(doc_->GetBackground(0xE900), nullptr);
}

// A town with its people, banners and name title, in autumn.
TEST_F(MainMapViewTest, TownGolden1024) {
  CUseTwin use(MainMapServices().parts, GameMainMapParts());  // the panels the game shows
  CMainMapView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(tavo::test::CompareGolden("mainmap_town_1024", ShootTown(view, CRect(0, 0, 1024, 768))), "");
}

TEST_F(MainMapViewTest, TownGolden800) {
  CUseTwin use(MainMapServices().parts, GameMainMapParts());  // the panels the game shows
  CMainMapView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(tavo::test::CompareGolden("mainmap_town_800", ShootTown(view, CRect(0, 0, 800, 600))), "");
}

TEST_F(MainMapViewTest, PeopleSpeakOnlyToAPlayersOfficer) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = FirstActiveOfficer();
  ASSERT_NE(officer, nullptr);
  doc_->SetTurnBushou(officer);
  doc_->SetFocusToshi(officer->GetToshi());
  CPeopleFishermanVO angler;
  angler.m_catches = 50;
  CString speaker, text;
  int face = 0;
  EXPECT_FALSE(angler.GetSpeech(&speaker, &face, &text));  // not a player's officer
  officer->SetPlayerIndex(0);
  ASSERT_TRUE(angler.GetSpeech(&speaker, &face, &text));
  EXPECT_EQ(face, 4263);
  EXPECT_STREQ(text, GetMessageText(35007, 0));
  // Any other count fills the format with the number.
  angler.m_catches = 12;
  ASSERT_TRUE(angler.GetSpeech(&speaker, &face, &text));
  EXPECT_NE(std::string(text).find("12"), std::string::npos);
}

namespace {

// Keeps the named speeches the town's people say, showing none.
class CSpeechKeeper : public CNoteWatch {
 public:
  using CNoteWatch::CNoteWatch;
  void ShowNamedSpeech(const char*, int, const char* text, int, int) override { said.emplace_back(text); }
  std::vector<std::string> said;
};

}  // namespace

// A person of the town speaks of the town he stands in. Another city chosen
// on the map becomes the focus at once while its town is rebuilt a moment
// later; a click on a person in between still hears the shown town's line.
TEST_F(MainMapViewTest, APersonClickedBeforeTheTownFollowsSpeaksOfHisOwnTown) {
  CMainMapView* view = Open();
  ASSERT_NE(view, nullptr);
  CBushou* officer = StartFirstOfficersTurn(view);
  ASSERT_NE(officer, nullptr);
  officer->SetPlayerIndex(0);
  doc_->SetTurnBushou(officer);
  CToshi* home = officer->GetToshi();
  doc_->SetFocusToshi(home);
  Acted(home, 0, 2);  // people at work: farmers, a shopkeeper
  Acted(home, 1, 1);
  view->RebuildTown(home, false);
  RunUntil([] { return false; }, 600);  // the focus notice of the start is acted on
  ASSERT_EQ(view->GetBuiltToshi(), home);
  CToshi* other = nullptr;
  for (int i = 1; i < 54 && !other; ++i)
    if (CToshi* c = data_->GetToshi((home->GetId() + i) % 54); IsValidToshi(c)) other = c;
  ASSERT_NE(other, nullptr);

  CSpeechKeeper keeper(*Services().presenter);
  const CUseTwin<CPresenter> listening(Services().presenter, keeper);
  // Where a person stands in the view's client area.
  auto centre = [&](CPeopleVO* person) {
    const CPoint c = person->Rect().CenterPoint(), origin = view->GetViewOrigin();
    return POINT{c.x - origin.x, c.y - origin.y};
  };
  // A standing person of the town, clear of the panels, who names the city.
  auto clickable = [&](CPeopleVO* person) {
    const CPoint c = person->Rect().CenterPoint();
    CRect client;
    view->GetClientRect(&client);
    if (!client.PtInRect(centre(person)) || view->GetMenuList().HitTest(c.x, c.y, nullptr) != person) return false;
    CString speaker, text;
    int face = 0;
    return person->GetSpeech(&speaker, &face, &text) && std::string(text).find(home->GetName()) != std::string::npos;
  };
  CPeopleVO* person = nullptr;
  CObList all;
  view->GetMenuList().FindByFlags(&all, 0, 3);
  for (POSITION pos = all.GetHeadPosition(); pos && !person;)
    if (auto* p = dynamic_cast<CPeopleVO*>(all.GetNext(pos)); p && !dynamic_cast<CPeopleAnimationVO*>(p) && clickable(p))
      person = p;
  ASSERT_NE(person, nullptr);
  auto click = [&] {
    POINT p = centre(person);
    ::ClientToScreen(view->m_hWnd, &p);
    const size_t before = keeper.said.size();
    backend_->Click(p.x, p.y);
    return RunUntil([&] { return keeper.said.size() > before; }, 100) ? keeper.said.back() : std::string();
  };
  const std::string own = click();
  ASSERT_NE(own.find(home->GetName()), std::string::npos);
  backend_->Advance(1000);  // the next click is no double click
  // The other city's marker, as the function panel sends it.
  view->SendMessage(WM_COMMAND, 1400 + other->GetId(), 0);
  ASSERT_EQ(doc_->GetFocusToshi(), other);
  ASSERT_EQ(view->GetBuiltToshi(), home);  // the town has not followed yet
  EXPECT_EQ(click(), own);
}
