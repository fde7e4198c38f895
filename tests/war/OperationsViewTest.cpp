// The operations screen in the running program on the null backend: its
// refreshes, layers and clicks, and how it looks to each side.
#include <cstdlib>
#include <optional>

#include "mainmap/MainMapView.h"
#include "tests/support/TestServices.h"
#include "tests/war/OperationsViewFixture.h"
#include "ui/AppServices.h"
#include "war/WarCommandDlgs.h"
#include "war/WarSakuryakuPrepareDlg.h"
#include "war/WarServices.h"
#include "war/operations/OperationsScreen.h"
#include "war/operations/SakusenLoop.h"
#include "war/operations/SakusenPlayerPhases.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarSequenceProcess.h"

TEST_F(OperationsViewTest, RefreshesRebuildOnlyTheirLayers) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  war_->SetSelectedButai(units_[4]);
  war_->AddSakuryaku(3, 3, 9, 9);
  war_->SetOperationsCommand(0);
  EXPECT_EQ(view->Refresh(0xFFFFFFFFu), 0);
  const int traps = view->CountLayer(CWarSakusenView::kLayerTraps);
  const int shade = view->CountLayer(CWarSakusenView::kLayerTrapShade);
  const int units = view->CountLayer(CWarSakusenView::kLayerUnits);
  EXPECT_EQ(traps, 1);
  EXPECT_GT(shade, 0);
  EXPECT_EQ(units, 3) << "the selected defender's side only";
  // Nothing asked, nothing done.
  war_->AddSakuryaku(3, 3, 10, 9);
  EXPECT_EQ(view->Refresh(0), 0);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTraps), 1);
  // Only the trap shading goes.
  EXPECT_EQ(view->Refresh(sakusen::kRefreshTrapShadeOff), 1);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTrapShade), 0);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTraps), 1);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerUnits), units);
  // The whole screen again.
  view->Refresh(0xFFFFFFFFu);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTraps), 2);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTrapShade), shade);
}

TEST_F(OperationsViewTest, ArrowsAndPlanNamesByPlan) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  struct Case {
    int plan;
    int arrows;
    int names;
  };
  war_->SetSelectedButai(units_[0]);
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{3, 3, 1}, Case{-1, 0, 0}}) {
    war_->SetAttackPlan(c.plan);
    view->Refresh(0xFFFFFFFFu);
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerAttackArrows), c.arrows) << c.plan;
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerPlanName), c.names) << c.plan;
  }
  war_->SetSelectedButai(units_[4]);
  for (int plan : {4, 5, 6}) {
    war_->SetDefencePlan(plan);
    view->Refresh(0xFFFFFFFFu);
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerAttackArrows), 0) << plan;
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerExpectedArrows), 0) << plan;
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerPlanName), 1) << plan;
  }
  // The defender's council expects an encircling: three arrows for him.
  war_->SetCouncilChoice(3);
  view->Refresh(sakusen::kRefreshExpectedArrows);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerExpectedArrows), 3);
  // A campaign battle names no plan.
  war_->SetCampaignBattle(3);
  view->Refresh(sakusen::kRefreshPlanName);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerPlanName), 0);
}

TEST_F(OperationsViewTest, ClicksAndTheCursor) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  for (CWarMapPos cell : {CWarMapPos(0, 0), CWarMapPos(19, 19), CWarMapPos(0, 19), CWarMapPos(19, 0),
                          CWarMapPos(7, 11)}) {
    COperationsSink::notices.clear();
    const POINT c = CellCentre(cell.x, cell.y);
    PressRelease(view, c, c);
    EXPECT_EQ(COperationsSink::notices,
              std::vector<std::string>{"0:" + std::to_string(cell.x) + "," + std::to_string(cell.y)});
  }
  // A release alone (its press taken by a window over the map that closed
  // on it) is no click on the cell the last click pressed.
  COperationsSink::notices.clear();
  {
    POINT s;
    view->GetScrollOffset(s);
    const POINT c = CellCentre(7, 11);
    backend_->MouseButton(1, false, c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 20);
  }
  EXPECT_TRUE(COperationsSink::notices.empty());
  // Up on another cell, or off the diamond: nothing.
  PressRelease(view, CellCentre(9, 9), CellCentre(10, 9));
  PressRelease(view, POINT{20, 20}, POINT{20, 20});
  EXPECT_TRUE(COperationsSink::notices.empty());
  backend_->MouseButton(2, true, 5, 5);
  backend_->MouseButton(2, false, 5, 5);
  RunUntil([] { return false; }, 20);
  EXPECT_EQ(COperationsSink::notices, std::vector<std::string>{"1:0,0"});
  // The cursor follows the mouse on the diamond and hides off it.
  backend_->MouseMove(CellCentre(5, 6).x, CellCentre(5, 6).y);
  RunUntil([] { return false; }, 20);
  EXPECT_EQ(view->GetCursorCell(), CWarSakusenMapPos(5, 6));
  EXPECT_EQ(view->GetCursorDepth(), 7 * 11 + 12);
  backend_->MouseMove(30, 700);
  RunUntil([] { return false; }, 20);
  EXPECT_FALSE(view->GetCursorCell().IsValid());
  EXPECT_EQ(view->GetCursorDepth(), -1);
}

// Two quick clicks a few pixels apart across the edge of two cells: the
// second press comes as a double click, and its release clicks its own cell.
TEST_F(OperationsViewTest, TwoQuickClicksAcrossACellsEdgeClickBothCells) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  const CWarSakusenMapPos from(7, 11), to(8, 11);
  const POINT a = CellCentre(from.x, from.y), b = CellCentre(to.x, to.y);
  // The last point of the one cell and the first of the other on the way
  // between their centres.
  POINT last = a, first = b;
  for (int k = 0; k <= 200; ++k) {
    const POINT p{a.x + (b.x - a.x) * k / 200, a.y + (b.y - a.y) * k / 200};
    const CWarSakusenMapPos cell = CWarSakusenMapPos::FromScreenCopy(p);
    if (cell == from) last = p;
    if (cell == to) {
      first = p;
      break;
    }
  }
  ASSERT_LE(std::abs(first.x - last.x), 4);
  ASSERT_LE(std::abs(first.y - last.y), 4);
  COperationsSink::notices.clear();
  PressRelease(view, last, last);
  PressRelease(view, first, first);
  EXPECT_EQ(COperationsSink::notices, (std::vector<std::string>{"0:7,11", "0:8,11"}));
}

// The 作戰會議 seal holds the side's stratagem gauge: every pixel the gauge
// shows lies on the seal's plate, none below its rim on the frame.
TEST_F(OperationsViewTest, TheCouncilsSealHoldsTheBudgetGauge) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  war_->SetSelectedButai(units_[0]);
  war_->SetAttackerBudget(5);
  view->Refresh(0xFFFFFFFFu);
  CVisualObject* seal = nullptr;
  CVisualObject* gauge = nullptr;
  CVisualObjectList& list = view->GetMenuList();
  for (POSITION p = list.GetHeadPosition(); p;) {
    CVisualObject* o = list.GetNext(p);
    if (o->GetFlags() == CWarSakusenView::kLayerDecor && o->GetX() == 784 && o->GetY() == 517) seal = o;
    if (auto* item = dynamic_cast<CMenuVO*>(o); item && item->m_itemId == 3234) gauge = o;
  }
  ASSERT_NE(seal, nullptr);
  ASSERT_NE(gauge, nullptr);
  const CRect r = gauge->Rect();
  int shown = 0, off = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (gauge->HitTest(x, y)) ++shown, off += !seal->HitTest(x, y);
  ASSERT_GT(shown, 0);
  EXPECT_EQ(off, 0) << "the gauge reaches " << r.bottom - seal->Rect().bottom << " px past the seal";
}

class OperationsViewGoldenTest : public OperationsViewTest {
 protected:
  // The attacking player's screen: his commander selected, the plan to
  // encircle with its three arrows, the objectives it aims at.
  void StageAttacker() {
    war_->SetPlayerArmy(0);
    war_->SetSelectedButai(units_[0]);
    war_->SetAttackPlan(3);
    static_cast<CWarSakusenView*>(doc_->GetMainView())->Refresh(0xFFFFFFFFu);
  }
  // The defending player's screen while he places a unit and lays a trap:
  // his traps, the cells barred to the unit and to the chosen trap.
  void StageDefender() {
    war_->SetPlayerArmy(3);
    war_->SetSelectedButai(units_[4]);
    war_->SetDefencePlan(4);
    CWarYasenMap* map = GetWarYasenMap();
    int laid = 0;
    for (int i = 0; i < kWarMapCells && laid < 4; ++i) {
      const int x = i % 20, y = i / 20;
      for (int kind = 0; kind < 5 && laid < 4; ++kind)
        if (y > 4 && y < 15 && map->GetCell(x, y)->CanLayTrap(kind) && (x + y) % 3 == laid % 3)
          war_->AddSakuryaku(kind, 3, x, y), ++laid;
    }
    war_->SetFlag(kWarShadeForbidden);
    static_cast<CWarSakusenView*>(doc_->GetMainView())->Refresh(0xFFFFFFFFu);
  }
};

TEST_F(OperationsViewGoldenTest, TheAttackersPlanAt1024) {
  ASSERT_NE(Open("/M1024"), nullptr);
  StageAttacker();
  Shoot("attacker_1024", 1024, 768);
}
TEST_F(OperationsViewGoldenTest, TheAttackersPlanAt800) {
  ASSERT_NE(Open("/M800"), nullptr);
  StageAttacker();
  Shoot("attacker_800", 800, 600);
}
TEST_F(OperationsViewGoldenTest, TheDefendersTrapsAndBarredCells) {
  ASSERT_NE(Open("/M1024"), nullptr);
  StageDefender();
  Shoot("defender_1024", 1024, 768);
}
TEST_F(OperationsViewGoldenTest, TheCouncilSpotlight) {
  ASSERT_NE(Open("/M1024"), nullptr);
  war_->SetPlayerArmy(0);
  war_->SetSelectedButai(units_[0]);
  war_->SetFlag(kWarCouncilMarker);
  static_cast<CWarSakusenView*>(doc_->GetMainView())->Refresh(0xFFFFFFFFu);
  Shoot("council_1024", 1024, 768);
}

// A shown war hands the main map back at its end as the war found it when
// its first screen took the map's place, for the aftermath's lines and the
// rest of the command: the command panel of the player who sent the army,
// the look menu, the function page and the scroll. A commander the war took
// or felled commands no more, and a war that came while the map showed no
// command panel brings none.
TEST_F(OperationsViewTest, TheWarsEndHandsTheMainMapBackAsTheWarFoundIt) {
  ASSERT_TRUE(Start({"/MW", "/M1024"}));
  doc_ = app_->GetTavoDoc();
  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
  ASSERT_TRUE(mainmaptest::LoadSampleScenario());
  data_ = doc_->GetGameData();
  struct Case {
    const char* name;
    bool panel;  // the command panel was up when the war left the map
    int fate;    // the commander's unit at the end
    bool panelBack;
  };
  const Case cases[] = {
      {"the commander came back", true, kButaiOnField, true},
      {"the commander fell", true, kButaiOut, false},
      {"the commander was taken", true, kButaiCaptured, false},
      {"the computer's war", false, kButaiOnField, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units_.clear();
    BuildWar();
    CBushou* me = units_[0]->GetBushou();
    me->SetPlayerIndex(0);
    me->TakePlayerSlot(0);
    doc_->SetCurrentBushou(me);
    doc_->SetFocusToshi(me->GetToshi());
    ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
    CMainMapView* map = CMainMapView::Shown();
    ASSERT_NE(map, nullptr);
    map->CloseCommandPanel(1);
    if (c.panel) map->ShowCommandPanel(me, 1);
    map->CloseFunctionPanel();
    map->ShowFunctionPanel(1, me);
    map->SetViewOrigin(POINT{0, 0});  // the map opens centred on the city
    ASSERT_TRUE(GameOperationsScreen().Show());
    ASSERT_EQ(CMainMapView::Shown(), nullptr);
    units_[0]->SetState(c.fate);
    if (c.fate == kButaiCaptured) units_[0]->SetCaptor(units_[4]->GetBushou());
    std::optional<CMainMapView::Layout> during;
    CWarPhaseMakersTwin makers;
    makers.base = nullptr;
    makers.aftermath = [&](CTask*, const WarResultBlock&) -> CTask* {
      if (CMainMapView* shown = CMainMapView::Shown()) {
        during = shown->GetLayout();
        EXPECT_EQ(shown->GetCommandPanel() != nullptr, c.panelBack);
      }
      return nullptr;
    };
    CUseTwin<CWarPhaseMakers> useMakers(WarServices().phaseMakers, makers);
    static CToshi* target;
    target = war_->GetArmyToshi(3);
    COperationsSink::push = [](CTask* parent) -> CTask* {
      auto* sequence = new CWarSequenceProcess(parent, nullptr, nullptr, target);
      sequence->SetState(CWarSequenceProcess::kEndOfWar);
      return sequence;
    };
    ASSERT_TRUE(RunUntil([] { return !WarManagerExists(); }, 1000));
    war_ = nullptr;
    ASSERT_TRUE(during.has_value());
    EXPECT_EQ(during->commandOfficer, c.panelBack ? me : nullptr);
    EXPECT_EQ(during->look, c.panelBack);
    EXPECT_EQ(during->functionPage, 1);
    EXPECT_EQ(CPoint(during->origin), CPoint(0, 0));
    me->SetPlayerIndex(-1);
  }
}

// A player leads the attack and his staff, the computer's, buys the side's
// stratagems on the operations screen: the strategy preparation opens on
// them reading the budget left, and the 作戰會議 gauge behind it reads the
// same, before the player's 確定 and after it.
TEST_F(OperationsViewTest, TheCouncilsGaugeReadsTheBudgetTheStrategyPreparationReads) {
  CUseTwin<COperationsScreen> useScreen(WarServices().operationsScreen, GameOperationsScreen());
  CUseTwin<CControlSetup> useTemplates(AppServices().controls, GameControlSetup());
  ASSERT_TRUE(Start({"/MW", "/M1024"}));
  doc_ = app_->GetTavoDoc();
  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
  ASSERT_TRUE(mainmaptest::LoadSampleScenario());
  data_ = doc_->GetGameData();
  BuildWar();
  CBushou* me = units_[0]->GetBushou();
  me->SetPlayerIndex(0);
  me->TakePlayerSlot(0);
  war_->MarkPlayerUnit(units_[0]);
  war_->SetAttackerBudget(war_->SumAttackerLeaderStratagemPoints());
  war_->SetDefenderBudget(war_->SumDefenderLeaderStratagemPoints());
  const int full = war_->SumAttackerLeaderStratagemPoints();
  const RECT gauge{820, 520, 1000, 590};  // 作戰會議: 計略 and 點數
  tavo::test::RgbImage behind;
  std::string read;
  // The game's own dialog, read and confirmed as the player does.
  CWarDialogsTwin dialogs;
  dialogs.base = &GameWarDialogs();
  dialogs.prepare = [&](int side, bool campaign) {
    behind = ScreenPicture(gauge);
    backend_->SetStuckHandler([&] {
      auto* dlg = dynamic_cast<CWarSakuryakuPrepareDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
      if (!dlg) return false;
      CString text;
      dlg->GetDlgItemText(CWarSakuryakuPrepareDlg::kPointsId, text);
      read = text.GetString();
      RECT ok;
      ::GetWindowRect(::GetDlgItem(dlg->m_hWnd, IDOK), &ok);
      backend_->Click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
      return true;
    });
    const int answer = GameWarDialogs().PrepareStrategies(side, campaign);
    backend_->SetStuckHandler(nullptr);
    return answer;
  };
  CUseTwin<CWarDialogs> useDialogs(WarServices().warDialogs, dialogs);
  COperationsSink::push = [](CTask* parent) -> CTask* { return new CWarSakusenLoopProcess(parent); };
  const auto waiting = [this] {
    auto* phase = dynamic_cast<CWarSakusenAttackerPhase*>(doc_->GetRootTask()->GetDeepest());
    return phase && phase->GetState() == CWarSakusenAttackerPhase::kAwaitPlayer;
  };
  // The preparation is read and confirmed; then the player's own phase.
  ASSERT_TRUE(RunUntil([&] { return !read.empty(); }, 600000));
  ASSERT_TRUE(RunUntil(waiting, 60000));
  RunUntil([] { return false; }, 100);
  me->SetPlayerIndex(-1);
  ASSERT_FALSE(read.empty()) << "the preparation opens on what the staff bought";
  const int left = war_->GetAttackerBudget();
  ASSERT_LT(left, full) << "the staff spent some of it";
  char expected[16];
  std::snprintf(expected, sizeof expected, "%3d/%3d", left, full);
  EXPECT_EQ(read, expected);
  // The gauge showed that budget behind the dialog, and shows it after 確定
  // (which kept what was prepared).
  const tavo::test::RgbImage after = ScreenPicture(gauge);
  EXPECT_TRUE(behind.pixels == after.pixels) << "the gauge behind the preparation read another budget";
  war_->SetAttackerBudget(full);
  doc_->FocusInfoWindow(TYPE_WARMANAGER, war_, nullptr);
  RunUntil([] { return false; }, 100);
  EXPECT_FALSE(ScreenPicture(gauge).pixels == after.pixels) << "the gauge follows the budget";
}
