// The field screen in the running program on the null backend: clicks on
// cells at any scroll offset and both screen sizes, the scroll margins, the
// unit sprites and their marks, the waits, and the animated objects' ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <strings.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/GraphicFile.h"
#include "engine/GraphicManager.h"
#include "engine/MenuVO.h"
#include "platform/backend/null/NullBackend.h"
#include "resources/DialogTemplates.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "ui/VOCtrlDlg.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/field/WarYasenTrapProcess.h"
#include "war/field/YasenButaiTurn.h"
#include "war/field/YasenPlayerTurn.h"
#include "war/fieldview/FieldPlayInstall.h"
#include "war/fieldview/WarYasenAnimation.h"
#include "war/fieldview/WarYasenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The running task of the battle: it notes the screen's notices.
class CNoticeSink : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
  void OnNotify(int code, LPARAM a, LPARAM b) override {
    if (code != CWarYasenView::kNoticeAnimationEnded)
      notices.push_back(std::to_string(code) + ":" + std::to_string(a) + "," + std::to_string(b));
  }
  static inline std::vector<std::string> notices;
};
CTask* MakeNoticeSink(CTask* parent) { return new CNoticeSink(parent); }

class FieldViewTest : public ShellTest {
 protected:
  // The field screen as the game has it (the shown view is the one drawn
  // on), with the bare view: a case that shoots the screen as the game has
  // it gives the view its menus and panels (UseGameMenusAndPanels()).
  CFieldScreenTwin fieldScreen_ = [] {
    CFieldScreenTwin twin;
    twin.base = &GameFieldScreen();
    twin.bare = true;
    return twin;
  }();
  CUseTwin<CFieldScreen> useFieldScreen_{WarServices().fieldScreen, fieldScreen_};

  void UseGameMenusAndPanels() {
    fieldScreen_.bare = false;
    RegisterFieldViewPanelsAndLists();
  }

  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeNoticeSink);
    CNoticeSink::notices.clear();
  }
  void TearDown() override {
    DestroyWarYasenMap();
    DestroyWarManager();
    ShellTest::TearDown();
  }

  // The program on the sample world with a war of four attackers against
  // three defenders on a plain field, shown on the field screen.
  CWarYasenView* Open(const char* size) {
    EXPECT_TRUE(Start({"/MW", size}));
    // The mouse on the status plate, wherever an earlier case left it: the
    // view follows the mouse onto the map when it scrolls.
    backend_->MouseMove(100, 50);
    doc_ = app_->GetTavoDoc();
    EXPECT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    EXPECT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    BuildWar();
    EXPECT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CWarYasenView)));
    RunUntil([] { return false; }, 50);
    return dynamic_cast<CWarYasenView*>(doc_->GetMainView());
  }

  void BuildWar() {
    war_ = CreateWarManager();
    CWarYasenMap* map = CreateWarYasenMap();
    map->MakeBareField();
    for (int y = 0; y < kWarMapSize; ++y)
      for (int x = 0; x < kWarMapSize; ++x) map->GetCell(x, y)->SetTerrain(kTerrainPlain);
    CToshi* defence = nullptr;
    CToshi* attack = nullptr;
    for (int c = 0; c < 54 && !defence; ++c) {
      CToshi* city = data_->GetToshi(c);
      if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->IsUnowned()) continue;
      for (int n = 0; n < city->CountNeighbours(); ++n) {
        CToshi* near = city->GetNeighbour(n);
        if (IsValidToshi(near) && IsValidKunshu(near->GetKunshu()) && !near->IsUnowned() &&
            near->GetKunshu() != city->GetKunshu()) {
          defence = city, attack = near;
          break;
        }
      }
    }
    ASSERT_NE(defence, nullptr);
    war_->SetArmyToshi(0, attack);
    war_->SetArmyToshi(3, defence);
    war_->SetDaysLeft(24);
    attackForce_ = attack->GetKunshu();
    defenceForce_ = defence->GetKunshu();
    PlaceSide(attackForce_, 0, 4, 8, 4);
    PlaceSide(defenceForce_, 3, 3, 8, 14);
  }

  // `count` more officers of a force, not yet in the war, as units of an
  // army kind standing side by side from (x0, y0) along x.
  void PlaceSide(const CKunshu* force, int kind, int count, int x0, int y0, bool led = true) {
    int placed = 0;
    for (int i = 0; i < 620 && placed < count; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (!IsValidBushou(b) || !b->IsServing() || b->GetKunshu() != force || war_->FindButaiOfBushou(b)) continue;
      b->SetSoldiersRaw(3000 + 500 * placed);
      b->SetHeika(0);
      b->SetPlayerIndex(-1);
      ASSERT_TRUE(war_->AddButai(b, kind));
      CWarButai* u = war_->FindButaiOfBushou(b);
      u->SetRole(!led ? kRoleButaichou : placed == 0 ? kRoleSoudaishou : placed == 1 ? kRoleSangun : kRoleButaichou);
      u->SetState(kButaiOnField);
      u->SetPos(x0 + placed, y0);
      units_.push_back(u);
      ++placed;
    }
    ASSERT_EQ(placed, count);
  }

  // Presses at one map point and releases at another (window points are
  // the map points less the scroll offset).
  void PressRelease(CWarYasenView* view, POINT down, POINT up) {
    POINT s;
    view->GetScrollOffset(s);
    backend_->MouseButton(1, true, down.x - s.x, down.y - s.y);
    backend_->MouseButton(1, false, up.x - s.x, up.y - s.y);
    RunUntil([] { return false; }, 20);
  }

  // Schedules a click at a window point: pressed `pressAt` ms from now and
  // released `releaseAt` ms from now, to land while a modal window stands.
  void ScheduleClick(int x, int y, DWORD pressAt, DWORD releaseAt) {
    tavo::backend::InputEvent down;
    down.type = tavo::backend::InputEvent::Type::MouseDown;
    down.button = 1;
    down.x = x;
    down.y = y;
    tavo::backend::InputEvent up = down;
    up.type = tavo::backend::InputEvent::Type::MouseUp;
    const DWORD now = backend_->Ticks();
    backend_->ScheduleAt(now + pressAt, down);
    backend_->ScheduleAt(now + releaseAt, up);
  }

  // The objects of one flag word, left to right.
  std::vector<CVisualObject*> Objects(CWarYasenView* view, DWORD flags) {
    CObList found;
    std::vector<CVisualObject*> out;
    view->GetMenuList().FindByFlags(&found, flags, 2);
    for (POSITION p = found.GetHeadPosition(); p;)
      if (auto* o = static_cast<CVisualObject*>(found.GetNext(p)); o->GetFlags() == flags) out.push_back(o);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
    return out;
  }

  void CheckClicks(const char* size) {
    CWarYasenView* view = Open(size);
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Width(), size[2] == '1' ? 1024 : 800);
    // Never scaled: the background is the field's own picture at any size.
    ASSERT_NE(view->GetBackground(), nullptr);
    EXPECT_GE(view->GetBackground()->GetWidth(), 1928);
    for (POINT centreOn : {POINT{0, 0}, POINT{970, 400}, POINT{1900, 700}, POINT{500, 300}}) {
      view->CenterOn(centreOn, true);
      POINT s;
      view->GetScrollOffset(s);
      for (CWarMapPos cell : {CWarMapPos(0, 0), CWarMapPos(19, 19), CWarMapPos(0, 19), CWarMapPos(19, 0),
                              CWarMapPos(7, 11), CWarMapPos(13, 2)}) {
        const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
        if (!client.PtInRect(CPoint(c.x - s.x, c.y - s.y))) continue;
        CNoticeSink::notices.clear();
        PressRelease(view, c, c);
        ASSERT_EQ(CNoticeSink::notices, std::vector<std::string>{"0:" + std::to_string(cell.x) + "," +
                                                                  std::to_string(cell.y)})
            << "scroll " << s.x << "," << s.y;
      }
    }
    // A press on one cell and a release on another send nothing; a release
    // away from the map neither.
    view->CenterOn(POINT{970, 400}, true);
    CNoticeSink::notices.clear();
    PressRelease(view, CWarYasenView::GetCenter(9, 9), CWarYasenView::GetCenter(10, 9));
    POINT s;
    view->GetScrollOffset(s);
    PressRelease(view, POINT{s.x + 2, s.y + 2}, POINT{s.x + 2, s.y + 2});
    EXPECT_TRUE(CNoticeSink::notices.empty());
    // The right button always notifies.
    backend_->MouseButton(2, true, 5, 5);
    backend_->MouseButton(2, false, 5, 5);
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(CNoticeSink::notices, std::vector<std::string>{"1:0,0"});
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CWarManager* war_ = nullptr;
  const CKunshu* attackForce_ = nullptr;
  const CKunshu* defenceForce_ = nullptr;
  std::vector<CWarButai*> units_;
};

TEST_F(FieldViewTest, AReleaseOnTheCellPressedNotifiesThatCellAt1024) { CheckClicks("/M1024"); }
TEST_F(FieldViewTest, AReleaseOnTheCellPressedNotifiesThatCellAt800) { CheckClicks("/M800"); }

// The player's own ground is tinted: every cell whose floor value names a
// city of his force, whichever side he leads (a neighbour's entry cells
// too when that neighbour is his), and nothing without a player's army.
// The tint lies under everything else on its cell and takes no click.
TEST_F(FieldViewTest, ThePlayersOwnGroundIsTinted) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  CToshi* defence = war_->GetDefenceCity();
  int n = 0;
  while (n < defence->CountNeighbours() && defence->GetNeighbour(n) != war_->GetAttackCity()) ++n;
  ASSERT_LT(n, defence->CountNeighbours());
  GetWarYasenMap()->GetCell(0, 10)->SetEntryNumber(21 + 10 * n);  // the attacking city's own edge
  using Cells = std::vector<std::pair<int, int>>;
  Cells defenders, attackers{{0, 10}};
  for (int i = 0; i < 10; ++i) defenders.push_back({6 + i, 0}), attackers.push_back({8 + i, 19});
  const struct {
    int army;
    Cells cells;
  } rows[] = {{-1, {}}, {3, defenders}, {0, attackers}, {5, {}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.army);
    for (int k = 0; k < 6; ++k) war_->ClearPlayerArmy(k);
    if (r.army >= 0) war_->SetPlayerArmy(r.army);
    view->UpdateView(-1, nullptr, nullptr);
    Cells tinted;
    for (CVisualObject* o : Objects(view, CWarYasenView::kFlagTerritory)) {
      int key = 0;
      EXPECT_EQ(o->GetKey(&key), static_cast<int>(CWarYasenView::kFlagTerritory));
      const int x = (key & 0xFFFF) - 1, y = (key >> 16) - 1;
      EXPECT_EQ(o->GetZ(), (x + y) * 30 + 1);
      tinted.push_back({x, y});
    }
    std::sort(tinted.begin(), tinted.end());
    Cells expected = r.cells;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tinted, expected);
  }
  view->CenterOn(CWarYasenView::GetCenter(12, 19), true);
  CNoticeSink::notices.clear();
  PressRelease(view, CWarYasenView::GetCenter(12, 19), CWarYasenView::GetCenter(12, 19));
  EXPECT_EQ(CNoticeSink::notices, std::vector<std::string>{"0:12,19"});
}

// A speech over the map closes on a click and keeps it whole, its release
// too: the map gets no half of it, and the cell an earlier click pressed is
// not clicked again.
TEST_F(FieldViewTest, TheReleaseOfAClickThatClosedASpeechClicksNoCell) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->CenterOn(POINT{970, 400}, true);
  const POINT c = CWarYasenView::GetCenter(9, 9);
  PressRelease(view, c, c);
  ASSERT_EQ(CNoticeSink::notices, std::vector<std::string>{"0:9,9"});
  CNoticeSink::notices.clear();
  POINT s;
  view->GetScrollOffset(s);
  const DWORD shown = backend_->Ticks();
  ScheduleClick(c.x - s.x, c.y - s.y, 100, 250);
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  CBushouSpeechDlg speech("", -1, "Words", -1, 0, view);
  EXPECT_EQ(speech.DoModal(), IDOK);
  EXPECT_GE(backend_->Ticks() - shown, 250u) << "the speech keeps the click it closes on until its release";
  RunUntil([] { return false; }, 300);
  EXPECT_TRUE(CNoticeSink::notices.empty());
  // The next click on the cell is a click again.
  PressRelease(view, c, c);
  EXPECT_EQ(CNoticeSink::notices, std::vector<std::string>{"0:9,9"});
}

// A window over the map (a speech, the command palette) takes the mouse's
// moves while it stands; when it goes, the cursor is on the cell the mouse
// is on now, not on the cell it was on when the window came (the cell of
// the unit that was clicked, which then reads as a second acting unit).
TEST_F(FieldViewTest, TheCursorComesBackUnderTheMouseWhenAWindowOverTheMapCloses) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->CenterOn(POINT{970, 400}, true);
  RunUntil([] { return false; }, 20);
  POINT s;
  view->GetScrollOffset(s);
  const POINT a = CWarYasenView::GetCenter(9, 9), b = CWarYasenView::GetCenter(12, 6);
  backend_->MouseMove(a.x - s.x, a.y - s.y);
  RunUntil([] { return false; }, 20);
  ASSERT_EQ(view->GetHoverCell(), CWarMapPos(9, 9));
  // While the speech stands the mouse goes to another cell and closes it
  // there with a click.
  using tavo::backend::InputEvent;
  InputEvent move;
  move.type = InputEvent::Type::MouseMove;
  move.x = b.x - s.x;
  move.y = b.y - s.y;
  InputEvent down = move;
  down.type = InputEvent::Type::MouseDown;
  down.button = 1;
  InputEvent up = down;
  up.type = InputEvent::Type::MouseUp;
  const DWORD shown = backend_->Ticks();
  backend_->ScheduleAt(shown + 200, move);
  backend_->ScheduleAt(shown + 400, down);
  backend_->ScheduleAt(shown + 550, up);
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  CBushouSpeechDlg speech("", -1, "Words", -1, 0, view);
  EXPECT_EQ(speech.DoModal(), IDOK);
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(view->GetHoverCell(), CWarMapPos(12, 6));
  const std::vector<CVisualObject*> tiles = Objects(view, CWarYasenView::kFlagCursorTile);
  ASSERT_EQ(tiles.size(), 1u);
  int key = 0;
  tiles[0]->GetKey(&key);
  EXPECT_EQ(key, CWarYasenView::CellKey(12, 6));
}

// The status plate's list (系統) opened while the computer's units act
// closes when a window takes the input from the map (a message, a
// speech): the game has gone on without it.
TEST_F(FieldViewTest, AWindowOverTheMapClosesTheOpenList) {
  UseGameMenusAndPanels();
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->UpdateView(-1, nullptr, nullptr);
  RunUntil([] { return false; }, 20);
  const auto listed = [view] {
    int n = 0;
    for (POSITION p = view->GetMenuList().GetHeadPosition(); p;)
      if (auto* m = dynamic_cast<CMenuVO*>(view->GetMenuList().GetNext(p)); m && m->IsPopupObject()) ++n;
    return n;
  };
  backend_->Click(167, 20);  // 系統
  RunUntil([] { return false; }, 20);
  ASSERT_GT(listed(), 0) << "the list opens";
  ScheduleClick(600, 600, 300, 450);
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  CVOCtrlDlg message("Day", -1, nullptr);
  message.DoModal();
  RunUntil([] { return false; }, 100);
  EXPECT_EQ(listed(), 0);
}

// The view's panels are the ones its field screen makes: none from a
// screen that makes none, every kind from the game's.
TEST_F(FieldViewTest, ThePanelsComeFromTheFieldScreen) {
  constexpr int kinds[] = {CWarYasenView::kPanelButai, CWarYasenView::kPanelCity, CWarYasenView::kPanelTerrain,
                           CWarYasenView::kPanelSelect, CWarYasenView::kPanelDelegate};
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->ClosePanels();
  view->OpenPanels();
  for (int k : kinds) EXPECT_EQ(view->GetPanel(k), nullptr) << "panel " << k << " of the bare view";
  UseGameMenusAndPanels();
  view->OpenPanels();
  for (int k : kinds) EXPECT_NE(view->GetPanel(k), nullptr) << "panel " << k << " of the game's screen";
}

// The view makes its panels unit, terrain, city, then the two button
// panels, and renews only the items bound to the entity a notice names:
// the war's own items follow the war's notices, not a city's.
TEST_F(FieldViewTest, PanelsInTheirOrderAndItemsRenewedByTheirOwnNotice) {
  UseGameMenusAndPanels();
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(fieldScreen_.madePanels,
            (std::vector<int>{CWarYasenView::kPanelButai, CWarYasenView::kPanelTerrain, CWarYasenView::kPanelCity,
                              CWarYasenView::kPanelSelect, CWarYasenView::kPanelDelegate}));
  view->OpenStatusMenu();
  RunUntil([] { return false; }, 50);
  CMenuVO* morale = nullptr;
  CObList items;
  view->GetMenuList().FindByKey(&items, kWarManagerKey, 0);
  for (POSITION p = items.GetHeadPosition(); p && !morale;)
    if (auto* item = dynamic_cast<CMenuVO*>(items.GetNext(p)); item && item->m_itemId == 3216) morale = item;
  ASSERT_NE(morale, nullptr) << "the morale figure is not bound to the war";
  // The new picture is made while the old one stands: a renewed item never
  // gets the same picture back.
  const CDIB* shown = morale->GetImage();
  war_->SetAttackerMorale(9);
  doc_->ShowToshiInfo(war_->GetArmyToshi(0), nullptr);
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(morale->GetImage(), shown) << "a city's notice renewed the war's items";
  doc_->ShowWarButaiInfo(war_, nullptr);
  RunUntil([] { return false; }, 50);
  EXPECT_NE(morale->GetImage(), shown);
}

// The hover panels stand beside the cell under the mouse, over other
// cells: the mouse on a panel is on the cell below it, for the hover and
// for a click alike, and a window that takes the input from the map (a
// speech) takes the panels away.
TEST_F(FieldViewTest, TheHoverPanelsLeaveTheMouseToTheMap) {
  UseGameMenusAndPanels();
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->m_hoverInfo = 1;
  view->CenterOn(CWarYasenView::GetCenter(9, 9), true);
  RunUntil([] { return false; }, 30);
  POINT s;
  view->GetScrollOffset(s);
  const auto hoverOn = [&](CWarButai* u) {
    const POINT c = CWarYasenView::GetCenter(u->GetPos().x, u->GetPos().y);
    backend_->MouseMove(c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 30);
    ASSERT_TRUE(view->GetPanel(CWarYasenView::kPanelButai)->IsShown());
  };
  // A point of the screen on a shown panel, over a cell of the map.
  const auto onPanel = [&](CWarMapPos& cell) {
    CRect client;
    view->GetClientRect(&client);
    for (int y = 0; y < client.Height(); y += 8)
      for (int x = 0; x < client.Width(); x += 8) {
        POINT screen{x, y};
        view->ClientToScreen(&screen);
        const HWND hit = ::WindowFromPoint(screen);
        if (!hit || hit == view->m_hWnd || ::IsChild(view->m_hWnd, hit)) continue;
        cell = CWarYasenView::PixelToCell(POINT{x + s.x, y + s.y});
        if (cell.IsValid() && !view->GetMenuList().HitTestMenu(POINT{x + s.x, y + s.y}, true)) return POINT{x, y};
      }
    return POINT{-1, -1};
  };
  hoverOn(units_[1]);
  CWarMapPos below;
  POINT p = onPanel(below);
  ASSERT_GE(p.x, 0) << "a panel stands over the map";
  CNoticeSink::notices.clear();
  backend_->MouseButton(1, true, p.x, p.y);
  backend_->MouseButton(1, false, p.x, p.y);
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(CNoticeSink::notices,
            std::vector<std::string>{"0:" + std::to_string(below.x) + "," + std::to_string(below.y)});
  hoverOn(units_[1]);
  p = onPanel(below);
  ASSERT_GE(p.x, 0);
  backend_->MouseMove(p.x, p.y);
  RunUntil([] { return false; }, 30);
  EXPECT_EQ(view->GetHoverCell(), below) << "the cell under the mouse, not the one the panel was for";

  DocGameRecord()->SetMessageSpeed(15);  // the speech waits for a click
  hoverOn(units_[1]);
  int waited = 0;
  backend_->SetStuckHandler([&] {
    if (waited++) return false;
    for (int k : {CWarYasenView::kPanelButai, CWarYasenView::kPanelCity, CWarYasenView::kPanelTerrain})
      EXPECT_FALSE(view->GetPanel(k)->IsShown()) << "panel " << k << " over the speech";
    CRect r;
    ::GetWindowRect(::GetActiveWindow(), &r);
    backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
    return true;
  });
  CBushouSpeechDlg speech("", -1, "Words", -1, 0, view);
  EXPECT_EQ(speech.DoModal(), IDOK);
  backend_->SetStuckHandler(nullptr);
  EXPECT_EQ(waited, 1);
}

// The hovered unit's own panel stands next to its cell; the small cell panel
// goes beyond it.
TEST_F(FieldViewTest, TheHoveredUnitsPanelStandsNextToItsCell) {
  UseGameMenusAndPanels();
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  view->m_hoverInfo = 1;
  view->CenterOn(CWarYasenView::GetCenter(9, 9), true);
  RunUntil([] { return false; }, 30);
  POINT s;
  view->GetScrollOffset(s);
  CWarButai* u = units_[1];
  const POINT c = CWarYasenView::GetCenter(u->GetPos().x, u->GetPos().y);
  backend_->MouseMove(c.x - s.x, c.y - s.y);
  RunUntil([] { return false; }, 30);
  ASSERT_TRUE(view->GetPanel(CWarYasenView::kPanelButai)->IsShown());
  const SIZE unitSize = view->GetPanel(CWarYasenView::kPanelButai)->GetFrameSize();
  POINT centre{c.x - s.x, c.y - s.y};
  view->ClientToScreen(&centre);
  int gap = -1;
  for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
    CRect r;
    ::GetWindowRect(w, &r);
    if (!::IsWindowVisible(w) || r.Width() != unitSize.cx || r.Height() != unitSize.cy) continue;
    gap = r.top >= centre.y ? r.top - centre.y : centre.y - r.bottom;
  }
  ASSERT_GE(gap, 0) << "the unit panel lies above or below the cell";
  // No further than the cell's own picture (48 high): the cell panel (32
  // high) does not stand between them.
  EXPECT_LE(gap, 48);
}

// Beside a cell near the screen's edge the panels' usual side may lie over
// the status plate or the commanders' board: they take another side.
TEST_F(FieldViewTest, TheHoverPanelsStandClearOfTheMenus) {
  UseGameMenusAndPanels();
  CWarYasenView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  view->m_hoverInfo = 1;
  view->CenterOn(CWarYasenView::GetCenter(3, 0), true);
  RunUntil([] { return false; }, 30);
  POINT s;
  view->GetScrollOffset(s);
  int shown = 0;
  for (POINT mouse : {POINT{536, 308}, POINT{524, 296}, POINT{548, 320}}) {
    backend_->MouseMove(mouse.x, mouse.y);
    RunUntil([] { return false; }, 10);
    for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
      if (!::IsWindowVisible(w) || w == ::GetAncestorTopLevel(view->m_hWnd)) continue;
      ++shown;
      CRect r;
      ::GetWindowRect(w, &r);
      for (int y = r.top; y < r.bottom; y += 4)
        for (int x = r.left; x < r.right; x += 4) {
          POINT c{x, y};
          view->ScreenToClient(&c);
          ASSERT_EQ(view->GetMenuList().HitTestMenu(POINT{c.x + s.x, c.y + s.y}, true), nullptr)
              << "a panel over a menu for the mouse at " << mouse.x << "," << mouse.y;
        }
    }
  }
  EXPECT_GE(shown, 3);
}

TEST_F(FieldViewTest, ScrollToButaiAt1024TestsOnlyTheWidth) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* u = units_[0];
  // Centred on the field, the top and the bottom cells (x 970) lie inside
  // 144-880 of the view: no scrolling whatever their height; the left and
  // the right corners lie outside.
  struct Case {
    int x, y;
    bool scrolls;
  };
  for (const Case& c : {Case{9, 10, false}, Case{0, 0, false}, Case{19, 19, false}, Case{19, 0, true},
                        Case{0, 19, true}}) {
    view->CenterOn(POINT{970, 400}, true);
    POINT before;
    view->GetScrollOffset(before);
    u->SetPos(c.x, c.y);
    view->ScrollToButai(u);
    POINT after;
    view->GetScrollOffset(after);
    EXPECT_EQ(before.x != after.x || before.y != after.y, c.scrolls) << c.x << "," << c.y;
  }
}

TEST_F(FieldViewTest, ScrollToButaiAt800TestsTheHeightToo) {
  CWarYasenView* view = Open("/M800");
  ASSERT_NE(view, nullptr);
  CWarButai* u = units_[0];
  // At 800 x 600 the height is tested too: 144-656 across, 144-456 down.
  view->CenterOn(POINT{970, 420}, true);
  POINT s;
  view->GetScrollOffset(s);
  u->SetPos(9, 10);  // near the centre of the picture: inside
  view->ScrollToButai(u);
  POINT after;
  view->GetScrollOffset(after);
  EXPECT_EQ(after.x, s.x);
  EXPECT_EQ(after.y, s.y);
  u->SetPos(0, 0);  // the top cell, above the margin
  view->ScrollToButai(u);
  view->GetScrollOffset(after);
  EXPECT_NE(after.y, s.y);
}

TEST_F(FieldViewTest, SoldierDigitsColumnsAndWaterKinds) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* u = units_[2];
  const POINT c = CWarYasenView::GetCenter(u->GetPos().x, u->GetPos().y);
  struct Count {
    int soldiers;
    std::vector<int> xs;
  };
  for (const Count& k : {Count{18000, {c.x - 22, c.x - 13, c.x - 4, c.x + 5, c.x + 14}}, Count{7, {c.x + 14}},
                         Count{0, {c.x + 14}}, Count{123456, {c.x - 22, c.x - 13, c.x - 4, c.x + 5, c.x + 14}}}) {
    u->GetBushou()->SetSoldiersRaw(k.soldiers);
    view->RefreshButai(u);
    std::vector<int> xs;
    for (CVisualObject* o : Objects(view, CWarYasenView::kFlagUnitMarks)) {
      int key2 = 0;
      o->GetKey(&key2);
      // (Its tags stand on the row too, under the figures.)
      if (key2 == static_cast<int>(reinterpret_cast<std::intptr_t>(u)) && o->GetY() == c.y - 4 &&
          o->GetZ() >= CWarYasenView::kFigureBase)
        xs.push_back(o->GetX());
    }
    EXPECT_EQ(xs, k.xs) << k.soldiers;
  }

  // The figures lie above every sprite, flag and mark of the map, the unit
  // nearest the viewer included, still in the cells' order among
  // themselves, and under the weather; the acting unit's marker, which
  // comes down into the row of the count behind it, under that count.
  u->GetBushou()->SetSoldiersRaw(3700);
  units_[3]->SetPos(u->GetPos().x + 1, u->GetPos().y + 1);  // one row nearer, over the figures
  war_->SetSelectedButai(units_[3]);
  units_[3]->SetMark(kMarkActed);
  units_[3]->SetMark(kMarkDelegated);  // its tags under the figures behind it too
  view->UpdateView(-1, nullptr, nullptr);
  int over = 0;
  for (DWORD flags : {CWarYasenView::kFlagUnit, CWarYasenView::kFlagObjective})
    for (CVisualObject* o : Objects(view, flags)) over = std::max(over, o->GetZ());
  std::map<CWarButai*, int> lowest;
  for (CVisualObject* o : Objects(view, CWarYasenView::kFlagUnitMarks)) {
    int key2 = 0;
    o->GetKey(&key2);
    for (CWarButai* w : units_)
      if (key2 == static_cast<int>(reinterpret_cast<std::intptr_t>(w)) &&
          o->GetY() == CWarYasenView::GetCenter(w->GetPos().x, w->GetPos().y).y - 4 &&
          o->GetZ() >= CWarYasenView::kFigureBase) {
        lowest[w] = lowest.count(w) ? std::min(lowest[w], o->GetZ()) : o->GetZ();
        EXPECT_LT(o->GetZ(), 2801) << "under the weather";
      } else if (key2 == static_cast<int>(reinterpret_cast<std::intptr_t>(w))) {
        over = std::max(over, o->GetZ());
      }
  }
  ASSERT_EQ(lowest.size(), units_.size());
  for (const auto& [unit, z] : lowest) EXPECT_GT(z, over) << unit->GetBushou()->GetName();
  EXPECT_GT(lowest[units_[3]], lowest[u]) << "the nearer unit's figures over the farther's";
  const std::vector<CVisualObject*> marker = Objects(view, CWarYasenView::kFlagSelected);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_LT(marker[0]->GetZ(), lowest[u]) << "the marker over the count behind its unit";
  EXPECT_GT(marker[0]->GetZ(), over) << "the marker under a unit or a tag";

  // Colour columns by side, role and army kind.
  struct Column {
    int kind, role, column;
  };
  for (const Column& k : {Column{3, 0, 0}, Column{3, 1, 1}, Column{3, 2, 2}, Column{5, 2, 3}, Column{4, 2, 2},
                          Column{0, 0, 4}, Column{0, 1, 5}, Column{1, 2, 6}, Column{2, 2, 7}}) {
    CWarButai probe;
    probe.SetArmyKind(k.kind);
    probe.SetRole(k.role);
    EXPECT_EQ(CWarYasenView::GetButaiColumn(&probe), k.column) << k.kind << "/" << k.role;
  }

  // A crossbow unit on a river: kind 8 without a 蒙衝, 9 with one; on the
  // sea only a 樓船 serves.
  CWarYasenMap* map = GetWarYasenMap();
  u->GetBushou()->SetHeika(4);
  u->GetBushou()->SetEquipment(0);
  map->GetCell(u->GetPos().x, u->GetPos().y)->SetTerrain(kTerrainRiver);
  EXPECT_EQ(CWarYasenView::GetSpriteKind(u), 8);
  EXPECT_EQ(CWarYasenView::GetMotionPicture(8, 0), 2915);
  EXPECT_EQ(CWarYasenView::GetSpritePalette(8, 0), 157);
  u->GetBushou()->SetEquipment(kSoubiMoushou);
  EXPECT_EQ(CWarYasenView::GetSpriteKind(u), 9);
  map->GetCell(u->GetPos().x, u->GetPos().y)->SetTerrain(kTerrainSea);
  EXPECT_EQ(CWarYasenView::GetSpriteKind(u), 8);
  map->GetCell(u->GetPos().x, u->GetPos().y)->SetTerrain(kTerrainPlain);
  EXPECT_EQ(CWarYasenView::GetSpriteKind(u), 4);
}

// Ten units packed side by side in two rows, every one of them between
// neighbours: each mark stands on its own unit. A unit's room on the screen
// is the strip over its own figures between the counts of the units behind
// it to the left and to the right (24 either side of its cell's centre) and
// down from the foot of the count of the unit right behind it (23 above the
// centre, a row up) to its own count (4 above the centre): what a loss
// figure or the name caption adds to the screen lies there, and the acting
// unit's marker comes down onto its figures, no higher. Its tags stand at
// the two ends of its count.
class FieldCrowdTest : public FieldViewTest {
 protected:
  CWarYasenView* OpenCrowd(const char* size) {
    CWarYasenView* view = Open(size);
    if (!view) return nullptr;
    PlaceSide(attackForce_, 0, 3, 0, 0, false);
    // Two rows of five, the nearer row one cell further on in y.
    for (int i = 0; i < 10; ++i) {
      units_[static_cast<std::size_t>(i)]->SetPos(7 + i % 5, 9 + i / 5);
      units_[static_cast<std::size_t>(i)]->GetBushou()->SetSoldiersRaw(i == 6 ? 12500 : 2000 + 300 * i);
    }
    view->CenterOn(CWarYasenView::GetCenter(9, 10), true);
    view->UpdateView(-1, nullptr, nullptr);
    RunUntil([] { return false; }, 20);
    return view;
  }
  // The box, in map points, of what `change` adds to the screen around a
  // cell: two pictures without a step of the animations between them.
  CRect Added(CWarYasenView* view, CWarMapPos cell, const std::function<void()>& change) {
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    POINT s;
    view->GetScrollOffset(s);
    const CRect around(c.x - s.x - 96, c.y - s.y - 96, c.x - s.x + 96, c.y - s.y + 48);
    view->UpdateWindow();
    const tavo::test::RgbImage before = ScreenPicture(around);
    change();
    view->UpdateWindow();
    const tavo::test::RgbImage after = ScreenPicture(around);
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < around.Height(); ++y)
      for (int x = 0; x < around.Width(); ++x) {
        const std::size_t i = 3 * static_cast<std::size_t>(y * around.Width() + x);
        if (std::equal(&before.pixels[i], &before.pixels[i] + 3, &after.pixels[i])) continue;
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    box.OffsetRect(around.left + s.x, around.top + s.y);
    return box;
  }
  static void ExpectInRoom(const CRect& box, POINT c, const char* what) {
    ASSERT_LT(box.left, box.right) << what << ": nothing shown";
    const std::string at = std::string(what) + " at " + std::to_string(box.left - c.x) + "," +
                           std::to_string(box.top - c.y) + " to " + std::to_string(box.right - c.x) + "," +
                           std::to_string(box.bottom - c.y);
    EXPECT_GE(box.left, c.x - 24) << at;
    EXPECT_LE(box.right, c.x + 25) << at;
    EXPECT_GE(box.top, c.y - 23) << at << ": up on the count of the unit behind";
    EXPECT_LE(box.bottom, c.y - 4) << at << ": down on its own count";
  }
};

TEST_F(FieldCrowdTest, EveryMarkStandsOnItsOwnUnit) {
  CWarYasenView* view = OpenCrowd("/M1024");
  ASSERT_NE(view, nullptr);
  // The middle of the nearer row has neighbours on every side.
  CWarButai* u = units_[7];
  const CWarMapPos cell = u->GetPos();
  const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
  const auto refresh = [&] { view->RefreshButai(u); };
  struct Tag {
    const char* name;
    std::uint32_t mark;
  };
  // Alone, and with the tags set before it beside it on its count's row,
  // no further out than half the way to the next unit.
  const auto onCountRow = [&](const CRect& box, const char* what) {
    ASSERT_LT(box.left, box.right) << what << ": nothing shown";
    EXPECT_GE(box.top, c.y - 4) << what;
    EXPECT_LE(box.bottom, c.y + 8) << what;
    EXPECT_GE(box.left, c.x - 48) << what;
    EXPECT_LE(box.right, c.x + 48) << what;
  };
  std::vector<CRect> row;
  for (const Tag& t : {Tag{"acted", kMarkActed}, Tag{"confused", kMarkConfused}, Tag{"held", kMarkHeld}}) {
    const CRect box = Added(view, cell, [&] {
      u->SetMark(t.mark);
      refresh();
    });
    onCountRow(box, t.name);
    for (const CRect& before : row) EXPECT_FALSE(CRect().IntersectRect(box, before)) << t.name << " on a tag before it";
    row.push_back(box);
  }
  for (std::uint32_t status : {kMarkDelegated, kMarkInstructed, kMarkAtWill, kMarkProvoked}) {
    u->ClearMark(kMarkConfused | kMarkDelegated | kMarkInstructed | kMarkAtWill | kMarkProvoked);
    refresh();
    onCountRow(Added(view, cell,
                     [&] {
                       u->SetMark(status);
                       refresh();
                     }),
               "status");
  }

  // The acting unit's marker: right of its own count and on its rows,
  // pointing at it; over the heads it lay on the count of the unit behind.
  const CRect marker = Added(view, cell, [&] {
    war_->SetSelectedButai(u);
    refresh();
  });
  ASSERT_LT(marker.left, marker.right) << "no marker";
  EXPECT_GE(marker.left, c.x + 23) << "over its own count";
  EXPECT_LE(marker.left, c.x + 28) << "away from its count";
  EXPECT_LE(marker.right, c.x + 40) << "on to the next unit's figures";
  EXPECT_GE(marker.top, c.y - 6) << "up on its tags or the count of the unit behind";
  EXPECT_LE(marker.bottom, c.y + 10) << "down on the count of the unit in front";

  // A loss and the name caption: what their pictures show at full strength.
  const auto popups = [&] {
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    CVisualObjectList& list = view->GetMenuList();
    for (POSITION p = list.GetHeadPosition(); p;)
      if (auto* o = dynamic_cast<COozyAnimationVO*>(static_cast<CVisualObject*>(list.GetNext(p)))) {
        CRect ink(o->GetInkBox());
        ink.OffsetRect(o->GetX(), o->GetY());
        box.UnionRect(box, ink);
      }
    return box;
  };
  for (int loss : {-825, -2, 0, 1500}) {
    view->ShowDamage(u, loss);
    ExpectInRoom(popups(), c, ("figure " + std::to_string(loss)).c_str());
    RunUntil([&] { return view->IsAnimationDone(); }, 10000);
  }
  view->ShowButaiName(u);
  ExpectInRoom(popups(), c, "name");
}

// The acted and the entrusted tags (畢, 委), the two a unit most often
// carries, leave its soldiers in sight, and each reads with its own count:
// on the count's row, nearer to it than to any other count there.
TEST_F(FieldCrowdTest, TheTagsReadWithTheirCountAndLeaveTheSoldiersInSight) {
  CWarYasenView* view = OpenCrowd("/M1024");
  ASSERT_NE(view, nullptr);
  const auto countBox = [&](CWarButai* w) {
    const POINT c = CWarYasenView::GetCenter(w->GetPos().x, w->GetPos().y);
    const int places = static_cast<int>(std::to_string(w->GetBushou()->GetSoldiers()).size());
    return CRect(c.x + CWarYasenView::kCountRight - 9 * places, c.y + CWarYasenView::kCountTop,
                 c.x + CWarYasenView::kCountRight - 1, c.y + CWarYasenView::kCountTop + 12);
  };
  // A four-figure count and a five-figure one, each with neighbours around.
  for (CWarButai* u : {units_[7], units_[6]}) {
    const CWarMapPos cell = u->GetPos();
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    const std::string at = " at " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    POINT s;
    view->GetScrollOffset(s);
    // The unit's room above its count.
    const CRect room(c.x - s.x - 24, c.y - s.y - 30, c.x - s.x + 25, c.y - s.y - 4);
    const auto shot = [&] {
      view->UpdateView(-1, nullptr, nullptr);
      view->UpdateWindow();
      return ScreenPicture(room);
    };
    const auto differ = [](const tavo::test::RgbImage& a, const tavo::test::RgbImage& b, std::size_t i) {
      return !std::equal(&a.pixels[i], &a.pixels[i] + 3, &b.pixels[i]);
    };
    const tavo::test::RgbImage with = shot();
    u->SetPos(15, 2);
    const tavo::test::RgbImage without = shot();
    u->SetPos(cell.x, cell.y);
    u->SetMark(kMarkActed | kMarkDelegated);
    const tavo::test::RgbImage tagged = shot();
    int soldiers = 0, hidden = 0;
    for (std::size_t i = 0; i < with.pixels.size(); i += 3)
      if (differ(with, without, i)) ++soldiers, hidden += differ(with, tagged, i);
    ASSERT_GT(soldiers, 100) << at;
    EXPECT_LE(hidden * 4, soldiers) << hidden << " of the soldiers' " << soldiers << " pixels under the tags" << at;

    const CRect own = countBox(u);
    int tags = 0;
    for (CVisualObject* tag : Objects(view, CWarYasenView::kFlagUnitMarks)) {
      int key = 0;
      tag->GetKey(&key);
      if (key != static_cast<int>(reinterpret_cast<std::intptr_t>(u))) continue;
      const CRect box = tag->Rect();
      if (CRect().IntersectRect(box, own)) continue;  // a figure of the count itself
      ++tags;
      const std::string where = "a tag at " + std::to_string(box.left - c.x) + "," + std::to_string(box.top - c.y) + at;
      EXPECT_TRUE(box.top == own.top && box.bottom == own.bottom) << where << " off its count's row";
      const auto gap = [&](const CRect& count) {
        return std::max(count.left - box.right, box.left - count.right);
      };
      for (CWarButai* w : units_) {
        const CRect other = countBox(w);
        if (w == u || other.bottom <= box.top || other.top >= box.bottom) continue;
        EXPECT_GT(gap(other), gap(own)) << where << " nearer the count of " << w->GetPos().x << ","
                                        << w->GetPos().y;
      }
    }
    EXPECT_EQ(tags, 2) << at;
    u->ClearMark(kMarkActed | kMarkDelegated);
  }
}

// A soldier count reads whole over the unit one row nearer: its box on the
// screen shows the same with that unit below it as without, whatever the
// troops whose heads stand just under the count.
TEST_F(FieldCrowdTest, ACountIsNotBittenByTheUnitInFront) {
  CWarYasenView* view = OpenCrowd("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* behind = units_[1];
  CWarButai* front = units_[7];
  // The far rows lie closest together: there the heads of the nearer unit
  // reach highest into the count behind.
  for (const CWarMapPos cell : {CWarMapPos(2, 1), CWarMapPos(8, 9)}) {
    behind->SetPos(cell.x, cell.y);
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    view->CenterOn(c, true);
    POINT s;
    view->GetScrollOffset(s);
    const int digits = static_cast<int>(std::to_string(behind->GetBushou()->GetSoldiers()).size());
    const CRect count(c.x - s.x + 23 - 9 * digits, c.y - s.y - 4, c.x - s.x + 23, c.y - s.y + 8);
    for (int kind : {0, 2, 4, 7}) {
      front->GetBushou()->SetHeika(kind);
      front->SetPos(15, 15);
      view->UpdateView(-1, nullptr, nullptr);
      view->UpdateWindow();
      const tavo::test::RgbImage alone = ScreenPicture(count);
      front->SetPos(cell.x + 1, cell.y + 1);
      view->UpdateView(-1, nullptr, nullptr);
      view->UpdateWindow();
      const tavo::test::RgbImage covered = ScreenPicture(count);
      int bitten = 0;
      for (std::size_t i = 0; i < alone.pixels.size(); i += 3)
        if (!std::equal(&alone.pixels[i], &alone.pixels[i] + 3, &covered.pixels[i])) ++bitten;
      EXPECT_EQ(bitten, 0) << "troop kind " << kind << " at " << cell.x << "," << cell.y;
    }
  }
}

// The acting unit's name dissolves in as one word: each step of the
// dissolve shows its share of the edged letters, never the whole dark edge
// as a dithered block before the letters have come, with a unit behind it
// in the far rows as in the near; and it stands above its own count.
TEST_F(FieldCrowdTest, TheNameDissolvesInAsOneWord) {
  CWarYasenView* view = OpenCrowd("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* u = units_[7];
  CWarButai* behind = units_[1];
  const auto names = [&] {
    std::vector<COozyAnimationVO*> out;
    CVisualObjectList& list = view->GetMenuList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
      if (auto* o = dynamic_cast<COozyAnimationVO*>(static_cast<CVisualObject*>(list.GetNext(pos)))) out.push_back(o);
    return out;
  };
  const auto phase = [&] {
    int p = -1;
    for (COozyAnimationVO* o : names()) p = std::max(p, o->GetPhase());
    return p;
  };
  for (const CWarMapPos cell : {CWarMapPos(3, 2), CWarMapPos(9, 10)}) {
    u->SetPos(cell.x, cell.y);
    behind->SetPos(cell.x - 1, cell.y - 1);
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    view->CenterOn(c, true);
    view->UpdateView(-1, nullptr, nullptr);
    POINT s;
    view->GetScrollOffset(s);
    const CRect around(c.x - s.x - 64, c.y - s.y - 48, c.x - s.x + 64, c.y - s.y);
    view->UpdateWindow();
    const tavo::test::RgbImage before = ScreenPicture(around);
    view->ShowButaiName(u);
    int shown[5] = {};
    for (int k = 1; k <= 4; ++k) {
      ASSERT_TRUE(RunUntil([&] { return phase() >= k; }, 1000)) << "phase " << k;
      ASSERT_EQ(phase(), k);
      view->UpdateWindow();
      const tavo::test::RgbImage now = ScreenPicture(around);
      for (std::size_t i = 0; i < now.pixels.size(); i += 3)
        if (!std::equal(&before.pixels[i], &before.pixels[i] + 3, &now.pixels[i])) ++shown[k];
    }
    const std::string at = " at " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    ASSERT_GT(shown[4], 100) << "no name" << at;
    EXPECT_LE(shown[1] * 100, shown[4] * 40) << shown[1] << " of " << shown[4] << " pixels a quarter in" << at;
    EXPECT_LE(shown[2] * 100, shown[4] * 65) << shown[2] << " of " << shown[4] << " pixels half in" << at;
    EXPECT_LE(shown[3] * 100, shown[4] * 85) << shown[3] << " of " << shown[4] << " pixels three quarters in" << at;

    for (COozyAnimationVO* o : names()) {
      CRect ink(o->GetInkBox());
      ink.OffsetRect(o->GetX(), o->GetY());
      EXPECT_LE(ink.bottom, c.y - 4) << "on its own count" << at;
    }
    RunUntil([&] { return names().empty(); }, 5000);
  }
}

// No tag, marker, name or figure that the field lays on its units covers a
// soldier count: at every pixel of every count's figures the screen shows
// the count (the weather, the veil and the effects lie over the whole field,
// and the boards stand over the map, so they are left out), or another
// count. A packed camp
// in the far rows, where the rows lie closest, in the middle and in the
// near rows, at both sizes, with every mark on every unit, the longest
// names and a loss on each, and each unit acting in turn.
class FieldCountsTest : public FieldCrowdTest {
 protected:
  std::vector<std::string> CoveredCounts(CWarYasenView* view) {
    std::vector<std::string> out;
    int figures = 0;
    CVisualObjectList& list = view->GetMenuList();
    const auto countOf = [&](CVisualObject* o) -> CWarButai* {
      if (o->GetFlags() != CWarYasenView::kFlagUnitMarks) return nullptr;
      int key = 0;
      o->GetKey(&key);
      for (CWarButai* w : units_)
        if (key == static_cast<int>(reinterpret_cast<std::intptr_t>(w)) &&
            o->GetY() == CWarYasenView::GetCenter(w->GetPos().x, w->GetPos().y).y + CWarYasenView::kCountTop &&
            o->GetZ() >= CWarYasenView::kFigureBase)
          return w;
      return nullptr;
    };
    const auto overlay = [](DWORD f) {
      return f == CWarYasenView::kFlagWeather || f == CWarYasenView::kFlagVeil || f == CWarYasenView::kFlagEffect ||
             (f & (CWarYasenView::kFlagStatusMenu | CWarYasenView::kFlagCommanderMenu));
    };
    for (POSITION pos = list.GetHeadPosition(); pos && out.size() < 10;) {
      CVisualObject* figure = list.GetNext(pos);
      CWarButai* unit = countOf(figure);
      if (!unit) continue;
      ++figures;
      const CRect r = figure->Rect();
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
          for (POSITION top = list.GetTailPosition(); top;) {
            CVisualObject* o = list.GetPrev(top);
            if (o->GetZ() < 0 || overlay(o->GetFlags()) || !o->HitTest(x, y)) continue;
            // A dissolving picture answers for its whole box: its ink is what it shows.
            if (auto* popup = dynamic_cast<COozyAnimationVO*>(o)) {
              CRect ink(popup->GetInkBox());
              ink.OffsetRect(o->GetX(), o->GetY());
              if (!ink.PtInRect(POINT{x, y})) continue;
            }
            // (Counts meet only plate to plate, a row, in the farthest
            // corner: not what this asks.)
            if (!countOf(o)) {
              char what[160];
              std::snprintf(what, sizeof what, "the count of %d,%d at %+d,%+d under flags %08lx depth %d",
                            unit->GetPos().x, unit->GetPos().y,
                            x - CWarYasenView::GetCenter(unit->GetPos().x, unit->GetPos().y).x,
                            y - CWarYasenView::GetCenter(unit->GetPos().x, unit->GetPos().y).y,
                            static_cast<unsigned long>(o->GetFlags()), o->GetZ());
              out.emplace_back(what);
              y = r.bottom, x = r.right;  // one a count
            }
            break;
          }
    }
    EXPECT_GT(figures, 0);
    return out;
  }

  void Check(const char* size) {
    CWarYasenView* view = OpenCrowd(size);
    ASSERT_NE(view, nullptr);
    // Four and three characters, the longest a name has.
    static const char* const kFamily[] = {"諸葛", "樂"};
    static const char* const kGiven[] = {"孔明", "璋渙"};
    static const int kCounts[] = {4700, 12500, 18000, 7, 4700, 10000, 4700, 99, 12500, 4700};
    for (std::size_t i = 0; i < units_.size() && i < 10; ++i) {
      CBushou* b = units_[i]->GetBushou();
      ASSERT_TRUE(b->SetSei(kFamily[i % 2]) && b->SetMei(kGiven[i % 2]));
      b->SetSoldiersRaw(kCounts[i]);
      units_[i]->SetMark(kMarkActed | kMarkDelegated | kMarkHeld);  // one in ambush is not shown
    }
    for (const CWarMapPos first : {CWarMapPos(1, 0), CWarMapPos(7, 9), CWarMapPos(12, 16)}) {
      for (std::size_t i = 0; i < 10; ++i) units_[i]->SetPos(first.x + static_cast<int>(i % 5), first.y + static_cast<int>(i / 5));
      view->CenterOn(CWarYasenView::GetCenter(first.x + 2, first.y + 1), true);
      for (std::size_t acting = 0; acting < 10; ++acting) {
        war_->SetSelectedButai(units_[acting]);
        view->UpdateView(-1, nullptr, nullptr);
        for (std::size_t i = 0; i < 10; ++i) {
          view->ShowButaiName(units_[i]);
          view->ShowDamage(units_[i], i % 2 ? -825 : 12000);
        }
        const std::vector<std::string> covered = CoveredCounts(view);
        EXPECT_TRUE(covered.empty()) << "camp from " << first.x << "," << first.y << ", unit " << acting
                                     << " acting: " << covered.front();
      }
    }
  }
};

TEST_F(FieldCountsTest, NoMarkCoversACountAt1024) { Check("/M1024"); }
TEST_F(FieldCountsTest, NoMarkCoversACountAt800) { Check("/M800"); }

// A loss or a gain shown on a struck unit reads whole too: nothing drawn
// after its figures (a count, a tag, a name, another unit's figures) lies
// on them, in a packed camp whose every unit was struck, shows its name
// after the blows (the next turns begin while the figures stand) or before.
class FieldFiguresTest : public FieldCountsTest {
 protected:
  void CheckFigures(const char* size) {
    CWarYasenView* view = OpenCrowd(size);
    ASSERT_NE(view, nullptr);
    static const char* const kFamily[] = {"諸葛", "樂"};
    static const char* const kGiven[] = {"孔明", "璋渙"};
    static const int kCounts[] = {4700, 12500, 18000, 7, 4700, 10000, 4700, 99, 12500, 4700};
    static const int kFigures[] = {-4412, -12500, 825, -7, -18000, 4412, -10000, -99, -4412, 12000};
    for (std::size_t i = 0; i < units_.size() && i < 10; ++i) {
      CBushou* b = units_[i]->GetBushou();
      ASSERT_TRUE(b->SetSei(kFamily[i % 2]) && b->SetMei(kGiven[i % 2]));
      b->SetSoldiersRaw(kCounts[i]);
      units_[i]->SetMark(kMarkActed | kMarkDelegated | kMarkHeld);
    }
    const auto popups = [&] {
      std::set<CVisualObject*> out;
      CVisualObjectList& list = view->GetMenuList();
      for (POSITION pos = list.GetHeadPosition(); pos;)
        if (auto* o = dynamic_cast<COozyAnimationVO*>(static_cast<CVisualObject*>(list.GetNext(pos)))) out.insert(o);
      return out;
    };
    const auto overlay = [](DWORD f) {
      return f == CWarYasenView::kFlagWeather || f == CWarYasenView::kFlagVeil || f == CWarYasenView::kFlagEffect ||
             (f & (CWarYasenView::kFlagStatusMenu | CWarYasenView::kFlagCommanderMenu));
    };
    for (const CWarMapPos first : {CWarMapPos(1, 0), CWarMapPos(7, 9), CWarMapPos(12, 16)}) {
      for (std::size_t i = 0; i < 10; ++i)
        units_[i]->SetPos(first.x + static_cast<int>(i % 5), first.y + static_cast<int>(i / 5));
      view->CenterOn(CWarYasenView::GetCenter(first.x + 2, first.y + 1), true);
      for (bool namesAfter : {false, true}) {
        RunUntil([&] { return popups().empty(); }, 10000);
        war_->SetSelectedButai(units_[7]);
        view->UpdateView(-1, nullptr, nullptr);
        if (!namesAfter)
          for (CWarButai* u : units_) view->ShowButaiName(u);
        std::vector<std::pair<CWarButai*, CVisualObject*>> figures;
        for (std::size_t i = 0; i < 10; ++i) {
          const std::set<CVisualObject*> before = popups();
          view->ShowDamage(units_[i], kFigures[i]);
          for (CVisualObject* o : popups())
            if (!before.count(o)) figures.emplace_back(units_[i], o);
        }
        if (namesAfter)
          for (CWarButai* u : units_) view->ShowButaiName(u);
        ASSERT_FALSE(figures.empty());
        int covered = 0;
        CVisualObjectList& list = view->GetMenuList();
        for (const auto& [unit, figure] : figures) {
          CRect box(static_cast<COozyAnimationVO*>(figure)->GetInkBox());
          box.OffsetRect(figure->GetX(), figure->GetY());
          POSITION pos = list.Find(figure);
          ASSERT_TRUE(pos);
          list.GetNext(pos);
          for (POSITION later = pos; later && covered < 5;) {
            CVisualObject* o = list.GetNext(later);
            if (o->GetZ() < 0 || overlay(o->GetFlags())) continue;
            // What a dissolving picture shows is its ink (it answers for its
            // whole box); anything else, its own pixels.
            const auto shows = [&](int x, int y) {
              if (auto* popup = dynamic_cast<COozyAnimationVO*>(o)) {
                CRect ink(popup->GetInkBox());
                ink.OffsetRect(o->GetX(), o->GetY());
                return ink.PtInRect(POINT{x, y}) != FALSE;
              }
              return o->HitTest(x, y);
            };
            bool hit = false;
            for (int y = box.top; y < box.bottom && !hit; ++y)
              for (int x = box.left; x < box.right && !hit; ++x) hit = shows(x, y);
            if (!hit) continue;
            ++covered;
            const POINT c = CWarYasenView::GetCenter(unit->GetPos().x, unit->GetPos().y);
            ADD_FAILURE() << "a figure of " << unit->GetPos().x << "," << unit->GetPos().y << " at "
                          << box.left - c.x << "," << box.top - c.y << " under flags " << std::hex << o->GetFlags()
                          << std::dec << " depth " << o->GetZ() << " at " << o->GetX() - c.x << ","
                          << o->GetY() - c.y << (namesAfter ? ", names after" : ", names before");
          }
        }
      }
    }
  }
};

TEST_F(FieldFiguresTest, NothingLiesOnALossOrAGainAt1024) { CheckFigures("/M1024"); }
TEST_F(FieldFiguresTest, NothingLiesOnALossOrAGainAt800) { CheckFigures("/M800"); }

// The crowd as the game shows it: tags on most units, the acting unit with
// its marker and its name, a loss on its neighbour and the mouse on another.
class FieldCrowdGoldenTest : public FieldCrowdTest {
 protected:
  void Shoot(const char* size, int w, int h, const char* name) {
    UseGameMenusAndPanels();
    CWarYasenView* view = OpenCrowd(size);
    ASSERT_NE(view, nullptr);
    const std::uint32_t marks[10] = {kMarkActed | kMarkConfused,
                                     kMarkDelegated,
                                     kMarkActed | kMarkHeld,
                                     kMarkInstructed,
                                     0,
                                     kMarkAtWill,
                                     kMarkActed,
                                     0,
                                     kMarkConfused,
                                     kMarkProvoked | kMarkActed};
    for (std::size_t i = 0; i < 10; ++i) units_[i]->SetMark(marks[i]);
    war_->SetSelectedButai(units_[7]);
    view->UpdateView(-1, nullptr, nullptr);
    POINT s;
    view->GetScrollOffset(s);
    const POINT hover = CWarYasenView::GetCenter(units_[3]->GetPos().x, units_[3]->GetPos().y);
    backend_->MouseMove(hover.x - s.x, hover.y - s.y);
    RunUntil([] { return false; }, 60);
    view->ShowButaiName(units_[7]);
    view->ShowDamage(units_[8], -825);
    RunUntil([] { return false; }, 400);
    view->UpdateWindow();
    EXPECT_EQ(tavo::test::CompareGolden(std::string("field_crowd_") + name, ScreenPicture(RECT{0, 0, w, h})), "");
  }
};

TEST_F(FieldCrowdGoldenTest, At1024) { Shoot("/M1024", 1024, 768, "1024"); }
TEST_F(FieldCrowdGoldenTest, At800) { Shoot("/M800", 800, 600, "800"); }

TEST_F(FieldViewTest, DamageDigitsUpdateFlagsAndWaits) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* u = units_[1];
  const POINT c = CWarYasenView::GetCenter(u->GetPos().x, u->GetPos().y);
  // The figures carry no flags: nothing waits for them, and no still of
  // the field keeps them.
  auto figures = [&] {
    std::vector<CVisualObject*> out;
    for (CVisualObject* o : Objects(view, 0))
      if (dynamic_cast<COozyAnimationVO*>(o)) out.push_back(o);
    return out;
  };
  auto popups = [&] {
    std::vector<std::string> out;
    for (CVisualObject* o : figures())
      out.push_back(std::to_string(o->GetX() - c.x) + "@" + std::to_string(o->GetY() - c.y));
    return out;
  };
  // Centred on the unit, just above its count, the digits side by side.
  view->ShowDamage(u, 0);
  EXPECT_EQ(popups(), std::vector<std::string>{"-4@-16"});
  view->RemoveBattleName();  // nothing of the caption; the pop-ups stay
  EXPECT_EQ(popups(), std::vector<std::string>{"-4@-16"});
  RunUntil([&] { return figures().empty(); }, 10000);
  view->ShowDamage(u, -1500);
  EXPECT_EQ(popups(), (std::vector<std::string>{"-16@-16", "-8@-16", "0@-16", "8@-16"}));
  // The figure is read at once: every digit starts at full strength. The
  // fight goes on while it fades: it is no effect that a command waits for.
  for (CVisualObject* o : figures()) EXPECT_EQ(o->GetPhase(), 4);
  EXPECT_TRUE(view->IsAnimationDone());
  EXPECT_TRUE(RunUntil([&] { return figures().empty(); }, 10000)) << "the figures fade and go";

  // 0 changes nothing; -1 rebuilds everything.
  EXPECT_EQ(view->UpdateView(0, nullptr, nullptr), 0);
  const std::size_t sprites = Objects(view, CWarYasenView::kFlagUnit).size();
  EXPECT_EQ(sprites, units_.size());
  view->GetMenuList().RemoveAll(true);
  EXPECT_EQ(view->UpdateView(-1, nullptr, nullptr), 1);
  EXPECT_EQ(Objects(view, CWarYasenView::kFlagUnit).size(), sprites);

  // A strike: the busy flag holds until the sprites rest; a sprite taken
  // off mid-motion is no longer waited for.
  view->PlayStrike(units_[0], units_[4]);
  EXPECT_EQ(view->m_busy, 1);
  EXPECT_TRUE(view->IsAnimationDone()) << "unit motions are not effects";
  EXPECT_FALSE(view->IsButaiAnimationDone());
  view->RefreshButai(units_[0]);
  view->RefreshButai(units_[4]);
  EXPECT_TRUE(view->IsButaiAnimationDone());
  EXPECT_EQ(view->m_busy, 0);
  view->PlayStrike(units_[0], units_[4]);
  RunUntil([&] { return view->IsButaiAnimationDone(); }, 10000);
  EXPECT_TRUE(view->IsButaiAnimationDone());
}

// A unit keeps its soldier count, its tags and the acting unit's marker
// through every motion it plays: a strike, a hit, a volley, a charge, and
// each step of a walk, where they stand on the cell it steps onto.
TEST_F(FieldViewTest, ACountStaysWithItsUnitThroughEveryMotion) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  CWarButai* a = units_[1];
  CWarButai* t = units_[4];
  t->SetPos(a->GetPos().x, a->GetPos().y + 1);
  a->GetBushou()->SetHeika(4);  // 弩兵: the kind that shoots
  war_->SetSelectedButai(a);
  a->SetMark(kMarkActed);
  view->UpdateView(-1, nullptr, nullptr);
  // The figures each unit shows (x of each digit less its cell's centre).
  const auto figures = [&](CWarButai* u, CWarMapPos cell) {
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    std::vector<int> xs;
    for (CVisualObject* o : Objects(view, CWarYasenView::kFlagUnitMarks)) {
      int key2 = 0;
      o->GetKey(&key2);
      if (key2 == static_cast<int>(reinterpret_cast<std::intptr_t>(u)) && o->GetY() == c.y - 4 &&
          o->GetZ() >= CWarYasenView::kFigureBase)
        xs.push_back(o->GetX() - c.x);
    }
    return xs;
  };
  const std::vector<int> four{-13, -4, 5, 14};
  const auto marks = [&](CWarButai* u) {
    std::size_t n = 0;
    for (CVisualObject* o : Objects(view, CWarYasenView::kFlagUnitMarks)) {
      int key2 = 0;
      o->GetKey(&key2);
      if (key2 == static_cast<int>(reinterpret_cast<std::intptr_t>(u))) ++n;
    }
    return n;
  };
  const std::size_t withTag = marks(a);
  ASSERT_EQ(withTag, 5u) << "four figures and the acted tag";
  CWarButaiList both(50);
  both.AddTail(a);
  struct Motion {
    const char* name;
    std::function<void()> play;
  };
  const Motion motions[] = {
      {"strike", [&] { view->PlayStrike(a, t); }},
      {"group strike", [&] { view->PlayGroupStrike(both, a, t); }},
      {"arrows", [&] { view->PlayArrows(a, t); }},
      {"charge", [&] { view->PlayCharge(both, a, t); }},
  };
  for (const Motion& m : motions) {
    SCOPED_TRACE(m.name);
    m.play();
    EXPECT_EQ(figures(a, a->GetPos()), four);
    EXPECT_EQ(figures(t, t->GetPos()), four);
    EXPECT_EQ(marks(a), withTag);
    EXPECT_EQ(Objects(view, CWarYasenView::kFlagSelected).size(), 1u);
    RunUntil([&] { return view->IsButaiAnimationDone(); }, 10000);
    EXPECT_EQ(figures(a, a->GetPos()), four) << "after the motion";
  }
  const CWarMapPos next(a->GetPos().x + 1, a->GetPos().y);
  view->PlayMove(a, next.x, next.y);
  EXPECT_EQ(figures(a, next), four) << "on the cell stepped onto";
  EXPECT_TRUE(figures(a, a->GetPos()).empty());
  EXPECT_EQ(Objects(view, CWarYasenView::kFlagSelected).size(), 1u);
}

TEST(FieldViewRules, BandsHoldsAndArrowDirections) {
  struct Band {
    int x, y, band;
  };
  for (const Band& b : {Band{6, 7, 0}, Band{7, 7, 1}, Band{12, 13, 1}, Band{13, 13, 2}, Band{0, 0, 0}, Band{19, 19, 2}})
    EXPECT_EQ(CWarYasenView::CellBand(b.x, b.y), b.band) << b.x << "," << b.y;
  const int holds[10] = {2, 2, 1, 1, 2, 2, 2, 1, 0, 0};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(CWarYasenView::StrikeHold(k), holds[k]) << k;
  struct Arrow {
    int dx, dy, direction;
  };
  for (const Arrow& a : {Arrow{0, -3, 0}, Arrow{0, 0, 4}, Arrow{0, 2, 4}, Arrow{1, -1, 1}, Arrow{2, 0, 2},
                         Arrow{1, 1, 3}, Arrow{-1, 1, 5}, Arrow{-2, 0, 6}, Arrow{-1, -1, 7}})
    EXPECT_EQ(CWarYasenYaAnimationVO::Direction(a.dx, a.dy), a.direction) << a.dx << "," << a.dy;
  EXPECT_EQ(CWarYasenYaAnimationVO::Pictures(0, false)[0], 2885);
  EXPECT_EQ(CWarYasenYaAnimationVO::Pictures(7, true)[2], 2877);
}

// Runs ticks of a unit sprite and notes (column, mode) after each.
std::vector<std::pair<int, int>> Ticks(CWarYasenUnitAnimationVO& s, int n, int* phase) {
  std::vector<std::pair<int, int>> out;
  POINT pos{0, 0};
  int depth = 0;
  for (int i = 0; i < n; ++i) {
    s.Tick(phase, &pos, &depth);
    out.emplace_back(*phase % 8, s.m_mode);
  }
  return out;
}

TEST(FieldViewRules, StrikeAndHitMotionsHoldAndRest) {
  // A hit with count 3 waits three ticks, plays its frames and rests.
  CWarYasenUnitAnimationVO hit;
  hit.m_mode = kMotionHit, hit.m_count = 3, hit.m_facing = 2;
  int phase = 16;
  auto t = Ticks(hit, 12, &phase);
  EXPECT_EQ(t[2], std::make_pair(0, int{kMotionHit}));
  EXPECT_EQ(t[9], std::make_pair(7, int{kMotionHit}));
  EXPECT_EQ(t[10], std::make_pair(7, int{kMotionRest}));
  EXPECT_EQ(phase / 8, 2);
  // With count -2 it plays at once and holds its last frame two ticks.
  hit.m_mode = kMotionHit, hit.m_count = -2, phase = 16;
  t = Ticks(hit, 11, &phase);
  EXPECT_EQ(t[6], std::make_pair(7, int{kMotionHit}));
  EXPECT_EQ(t[8], std::make_pair(7, int{kMotionHit}));
  EXPECT_EQ(t[9], std::make_pair(7, int{kMotionRest}));
  // A strike with count 2 holds frame 7 for two ticks, then rests in the
  // same facing's row.
  CWarYasenUnitAnimationVO strike;
  strike.m_mode = kMotionStrike, strike.m_count = 2, strike.m_facing = 1;
  phase = 8;
  t = Ticks(strike, 11, &phase);
  EXPECT_EQ(t[6], std::make_pair(7, int{kMotionStrike}));
  EXPECT_EQ(t[8], std::make_pair(7, int{kMotionStrike}));
  EXPECT_EQ(t[9], std::make_pair(7, int{kMotionRest}));
  EXPECT_EQ(t[10], std::make_pair(0, int{kMotionRest}));
  EXPECT_EQ(phase / 8, 1);
  // A move whose steps ran out stands on its target; nothing divides by 0.
  CWarYasenUnitAnimationVO move;
  move.m_mode = kMotionMove, move.m_stepsLeft = 0, move.m_target = CWarMapPos(3, 4);
  phase = 0;
  POINT pos{5, 5};
  int depth = 0;
  move.Tick(&phase, &pos, &depth);
  EXPECT_EQ(depth, (3 + 4) * 30 + 13);
  move.m_mode = kMotionCharge, move.m_stepsLeft = -8, phase = 0;
  move.Tick(&phase, &pos, &depth);
  EXPECT_EQ(move.m_mode, kMotionCharge);
}

// A data set in which a glyph of a battle's name has no picture: the
// caption stops at that glyph and answers 0; the glyphs before it play out
// and are removed as ever.
TEST_F(FieldViewTest, ABattleNameWithAGlyphThatDoesNotLoadAnswers0) {
  const int missing = CWarYasenView::BattleGlyphs(6)[2];
  const CImageTableRow* row = kImageTableRows;
  while (row->name && !(row->firstId <= missing && missing <= row->lastId)) ++row;
  ASSERT_NE(row->name, nullptr);
  std::string fileName;
  for (const auto& entry : std::filesystem::directory_iterator(shelltest::SampleData()))
    if (strcasecmp(entry.path().filename().c_str(), row->name) == 0) fileName = entry.path().filename().string();
  ASSERT_FALSE(fileName.empty());
  CGraphicFile file;
  ASSERT_TRUE(file.Open((shelltest::SampleData() / fileName).c_str()));
  std::vector<GraphicFilePicture> pictures;
  for (int i = 0; i < file.GetCount(); ++i) {
    SIZE s{};
    file.GetImageInfo(i, &s);
    GraphicFilePicture p{0, 0, {}};
    if (row->firstId + i != missing) {
      p = GraphicFilePicture{static_cast<int>(s.cx), static_cast<int>(s.cy),
                             std::vector<BYTE>(static_cast<std::size_t>(s.cx) * static_cast<std::size_t>(s.cy))};
      ASSERT_TRUE(file.ReadImage(i, p.pixels.data()));
    }
    pictures.push_back(std::move(p));
  }
  file.Close();
  const auto data = shelltest::SampleDataWithout(std::filesystem::path(root_) / "glyphless", {fileName});
  {
    const std::vector<BYTE> bytes = MakeGraphicFileBytes(pictures);
    std::ofstream out(data / fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  UseData(data);
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  war_->SetCampaignBattle(6);
  EXPECT_EQ(view->ShowBattleName(), 0);
  EXPECT_FALSE(view->IsBattleNameDone());  // the first two glyphs play
  RunUntil([&] { return view->IsBattleNameDone(); }, 10000);
  EXPECT_TRUE(view->IsBattleNameDone());
  view->RemoveBattleName();
}

TEST(FieldViewRules, BattleNameGlyphTimings) {
  // Delay 10, fade-in 5, hold 50, fade-out 5.
  CWarSenjouNameAnimationVO g;
  g.Setup(-1, 0, 0, 0, 0, 0, 0, 10, 5, 50, 5, 2803);
  int phase = 0, depth = 0;
  POINT pos{0, 0};
  std::vector<int> fadeIn;
  for (int t = 0; t < 70; ++t) {
    EXPECT_FALSE(g.IsDone()) << t;
    g.Tick(&phase, &pos, &depth);
    if (t < 10) {
      EXPECT_EQ(depth, -1) << t;
    }
    if (t >= 10 && t < 15) fadeIn.push_back(phase);
  }
  EXPECT_TRUE(g.IsDone());
  EXPECT_EQ(fadeIn, (std::vector<int>{0, 0, 1, 2, 3}));
  // Four glyphs hold 50 ticks each; the fourth starts 15 ticks after the
  // first.
  const int* glyphs = CWarYasenView::BattleGlyphs(0);
  int n = 0;
  while (n < 6 && glyphs[n] != -1) ++n;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(5 * n + 30, 50);
  EXPECT_EQ(5 * (n - 1), 15);
  EXPECT_EQ(CWarYasenView::BattleGlyphWidth(8545), 113);
  EXPECT_EQ(CWarYasenView::BattleGlyphs(20), nullptr);
}

}  // namespace

namespace {

// A battle in progress as a defending player sees it: his commander
// selected with its move set, targets and path, fog beyond his sight, a
// burning cell and a burning unit, his traps, the objective flags, marks
// on several units and rain.
class FieldViewGoldenTest : public FieldViewTest {
 protected:
  void Stage(CWarYasenView* view) {
    CWarYasenMap* map = GetWarYasenMap();
    war_->SetPlayerArmy(3);
    war_->GetWeather()->SetWeather(kWeatherRain);
    CWarButai* chief = units_[4];
    chief->SetMark(kMarkPlayer);
    chief->SetMobility(8);
    war_->SetSelectedButai(chief);
    units_[0]->SetMark(kMarkActed);
    units_[1]->SetMark(kMarkConfused);
    units_[2]->SetMark(kMarkHeld);
    units_[5]->SetMark(kMarkDelegated);
    units_[3]->SetMark(kMarkBurning);
    units_[3]->SetPos(9, 9);
    units_[2]->SetPos(10, 12);
    units_[2]->GetBushou()->SetSoldiersRaw(18000);
    map->GetCell(12, 11)->SetBurning();
    war_->AddSakuryaku(kTrapPit, 3, 7, 12);
    war_->AddSakuryaku(kTrapFire, 3, 11, 12);
    CWarObjective* flag = map->GetObjective(0);
    flag->SetPos(4, 15);
    flag->SetOwner(1);
    map->GetCell(4, 15)->SetObjectiveIndex(0);
    map->UpdateSideSight(3);
    chief->UpdateSightSet();
    chief->UpdateReachSet();
    chief->UpdateTargetSet(1, 4);
    chief->UpdatePath(8, 10, 0);
    chief->SetTargetPos(8, 10);
    view->CenterOn(CWarYasenView::GetCenter(9, 11), true);
    view->UpdateView(-1, nullptr, nullptr);
    RunUntil([] { return false; }, 100);
  }
  // The mouse rests on a unit of the computer's side: its panel and the
  // cell's panel show beside it.
  void Hover(CWarYasenView* view, CWarButai* unit) {
    view->m_hoverInfo = 1;
    POINT s;
    view->GetScrollOffset(s);
    const POINT c = CWarYasenView::GetCenter(unit->GetPos().x, unit->GetPos().y);
    backend_->MouseMove(c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 60);
  }
  void Shoot(const char* size, int w, int h, const char* name) {
    // The screen as the game has it: its menus and its panels.
    UseGameMenusAndPanels();
    CWarYasenView* view = Open(size);
    ASSERT_NE(view, nullptr);
    Stage(view);
    Hover(view, units_[2]);
    view->UpdateWindow();
    EXPECT_EQ(tavo::test::CompareGolden(std::string("field_view_") + name, ScreenPicture(RECT{0, 0, w, h})), "");
  }
};

TEST_F(FieldViewGoldenTest, BattleInProgressAt1024) { Shoot("/M1024", 1024, 768, "battle_1024"); }
TEST_F(FieldViewGoldenTest, BattleInProgressAt800) { Shoot("/M800", 800, 600, "battle_800"); }

TEST_F(FieldViewGoldenTest, StrikeMidMotionVeilAndBattleName) {
  CWarYasenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  Stage(view);
  // A strike two frames in: the striker's and the target's sprites move.
  view->PlayStrike(units_[4], units_[2]);
  RunUntil([] { return false; }, 250);
  view->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("field_view_strike", ScreenPicture(RECT{0, 0, 1024, 768})), "");
  RunUntil([&] { return view->IsButaiAnimationDone(); }, 5000);
  // The veil over the battle, and a campaign battle's name over it.
  view->ShowVeil();
  view->UpdateView(kFieldUpdateVeil, nullptr, nullptr);
  war_->SetCampaignBattle(6);
  ASSERT_EQ(view->ShowBattleName(), 1);
  RunUntil([] { return false; }, 1500);
  view->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("field_view_veil_name", ScreenPicture(RECT{0, 0, 1024, 768})), "");
  RunUntil([&] { return view->IsBattleNameDone(); }, 10000);
  EXPECT_TRUE(view->IsBattleNameDone());
  view->RemoveBattleName();
  EXPECT_EQ(view->m_busy, 0);
}

}  // namespace
