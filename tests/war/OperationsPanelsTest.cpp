// The player's operations phase on the operations screen of the running
// program: its panels and menus pressed with the mouse, what each allows,
// and how they look at both screen sizes.
#include "tests/support/TestServices.h"
#include "tests/war/OperationsViewFixture.h"
#include "war/operations/SakusenLoop.h"
#include "war/operations/SakusenPlayerPhases.h"
#include "war/operations/view/SakusenMenus.h"
#include "war/operations/view/SakusenPanels.h"

namespace {
int g_side = 0, g_confirm = 0;
CTask* PushPhase(CTask* parent) { return MakeSakusenPlayerPhase(parent, g_side, g_confirm); }
}  // namespace

class OperationsPanelsTest : public OperationsViewTest {
 protected:
  // The operations screen as the game has it: the panels' templates (each
  // case starts without them) and the players' phases.
  void SetUp() override {
    OperationsViewTest::SetUp();
    RegisterSakusenPanelTemplates();
  }
  CUseTwin<COperationsScreen> useScreen_{WarServices().operationsScreen, GameOperationsScreen()};
  CWarSakusenView* View() { return dynamic_cast<CWarSakusenView*>(doc_->GetMainView()); }
  // The side's player phase, started as the operations loop starts it.
  CWarSakusenPlayerPhase* StartPhase(int side, int confirm) {
    g_side = side, g_confirm = confirm;
    COperationsSink::push = &PushPhase;
    RunUntil([] { return COperationsSink::push == nullptr; }, 500);
    RunUntil([] { return false; }, 100);
    return Phase();
  }
  CWarSakusenPlayerPhase* Phase() {
    CTask* root = doc_->GetRootTask();
    return root ? dynamic_cast<CWarSakusenPlayerPhase*>(root->GetDeepest()) : nullptr;
  }
  // A press and release of the left button in the middle of a control.
  void Click(CWnd* control) {
    ASSERT_TRUE(control && control->m_hWnd);
    RECT r;
    control->GetWindowRect(&r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    backend_->MouseMove(x, y);
    backend_->MouseButton(1, true, x, y);
    backend_->MouseButton(1, false, x, y);
    RunUntil([] { return false; }, 60);
  }
  // The middle of a map cell on the screen.
  POINT CellPoint(CWarMapPos cell) {
    POINT s;
    View()->GetScrollOffset(s);
    const CWarSakusenMapPos p = CWarSakusenMapPos(cell.x, cell.y).ToScreenCopy();
    return POINT{p.x - s.x, p.y + 12 - s.y};
  }
  void MoveTo(int cellX, int cellY) {
    const POINT p = CellPoint(CWarMapPos(cellX, cellY));
    backend_->MouseMove(p.x, p.y);
    RunUntil([] { return false; }, 30);
  }
  // A press and release queued without running the program: the next
  // input comes before the game's tasks take a step.
  void QueueClick(CWnd* control) {
    ASSERT_TRUE(control && control->m_hWnd);
    RECT r;
    control->GetWindowRect(&r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void QueueCellClick(CWarMapPos cell) {
    const POINT p = CellPoint(cell);
    backend_->Click(p.x, p.y);
  }
  // The cell the selected-unit mark stands on, (-1, -1) for none or more.
  CWarMapPos SelectedMarkCell() {
    CObList found;
    if (!View()->GetVOList()->FindByFlags(&found, CWarSakusenView::kLayerSelected, 2) || found.GetCount() != 1)
      return CWarMapPos();
    const auto* mark = static_cast<CVisualObject*>(found.GetHead());
    for (int i = 0; i < kWarMapCells; ++i) {
      const CWarSakusenMapPos p = CWarSakusenMapPos(i % 20, i / 20).ToScreenCopy();
      if (p.x - 12 == mark->GetX() && p.y == mark->GetY()) return CWarMapPos(i % 20, i / 20);
    }
    return CWarMapPos();
  }
  // The operations screen with the side's phase started for its planning
  // officer (0 the attacker, 3 the defender); null when either fails.
  CWarSakusenView* OpenPhase(const char* size, int side) {
    CWarSakusenView* view = Open(size);
    if (!view) return nullptr;
    if (side == 0)
      PlayerPlansTheAttack();
    else
      PlayerPlansTheDefence();
    return StartPhase(side, 1) ? view : nullptr;
  }
  static bool Enabled(CWnd* w) { return w && w->m_hWnd && w->IsWindowEnabled(); }
  static bool Shown(CWnd* w) { return w && w->m_hWnd && w->IsWindowVisible(); }
  // The attacker's staff officer is the player's: he plans.
  void PlayerPlansTheAttack() {
    units_[1]->GetBushou()->SetPlayerIndex(0);
    war_->SetPlayerArmy(0);
    war_->SetSelectedButai(units_[0]);
    war_->SetAttackPlan(kPlanFront);
    // The loop shows the screen once the side's unit is chosen.
    View()->Refresh(0xFFFFFFFFu);
  }
  // The defender's staff officer is the player's, intercepting, with the
  // budget for one pit and a little more.
  void PlayerPlansTheDefence() {
    units_[5]->GetBushou()->SetPlayerIndex(0);
    war_->SetPlayerArmy(3);
    war_->SetSelectedButai(units_[5]);
    war_->SetDefencePlan(kPlanIntercept);
    war_->SetDefenderBudget(CWarSakuryaku::GetSakuryakuCost(3) + 5);
    View()->Refresh(0xFFFFFFFFu);
  }
  // A cell of the map a pit can be laid on.
  CWarMapPos PitCell() {
    for (int i = 0; i < kWarMapCells; ++i)
      if (GetWarYasenMap()->GetCell(i % 20, i / 20)->CanLayTrap(3) && !war_->IsButaiAt(i % 20, i / 20))
        return CWarMapPos(i % 20, i / 20);
    return CWarMapPos();
  }
};

TEST_F(OperationsPanelsTest, TheAttackersRadiosSetThePlanAndNeitherEnterNorEscapeClosesAPanel) {
  CWarSakusenView* view = OpenPhase("/M1024", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenAttackPlanDlg* plans = view->GetAttackPlanPanel();
  CWarSakusenCommandDlg* command = view->GetCommandPanel();
  ASSERT_TRUE(Shown(plans) && Shown(command));
  EXPECT_EQ(plans->GetSelected(), 0);
  EXPECT_FALSE(Enabled(command->GetButton(3107))) << "traps are the defender's";
  struct Case {
    int radio, plan, arrows;
  } cases[] = {{3103, 3, 3}, {3101, 1, 1}, {3102, 2, 1}, {3100, 0, 1}};
  for (const Case& c : cases) {
    Click(plans->GetRadio(c.radio));
    EXPECT_EQ(war_->GetAttackPlan(), c.plan) << c.radio;
    EXPECT_EQ(plans->GetRadio(c.radio)->GetCheck(), 1);
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerAttackArrows), c.arrows) << c.radio;
    EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerPlanName), 1);
  }
  // Enter and Escape, on the panel in focus and as the commands they make.
  backend_->Key(VK_RETURN, true), backend_->Key(VK_RETURN, false);
  backend_->Key(VK_ESCAPE, true), backend_->Key(VK_ESCAPE, false);
  for (CWnd* panel : {static_cast<CWnd*>(plans), static_cast<CWnd*>(command)}) {
    panel->SendMessage(WM_COMMAND, IDOK, 0);
    panel->SendMessage(WM_COMMAND, IDCANCEL, 0);
  }
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(view->GetAttackPlanPanel(), plans);
  EXPECT_TRUE(Shown(plans) && Shown(command));
  EXPECT_EQ(war_->GetAttackPlan(), 0);

  // With a strategy prepared, the end button ends the phase and its panels.
  war_->AddSakuryaku(9, 0, -1, -1);
  Click(command->GetButton(3109));
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(Phase(), nullptr);
  EXPECT_EQ(view->GetAttackPlanPanel(), nullptr);
  EXPECT_EQ(view->GetCommandPanel(), nullptr);
  EXPECT_EQ(view->GetCellInfoPanel(), nullptr);
}

// A plan's tip goes as the pointer comes back onto the map, and one about to
// show does not come there; over another radio the tip names that one.
TEST_F(OperationsPanelsTest, APlansTipGoesWhenThePointerIsBackOnTheMap) {
  CWarSakusenView* view = OpenPhase("/M1024", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenAttackPlanDlg* plans = view->GetAttackPlanPanel();
  ASSERT_TRUE(Shown(plans));
  CWnd* tip = &plans->GetToolTipCtrl();
  const auto restOn = [&](int radio) {
    RECT r;
    plans->GetRadio(radio)->GetWindowRect(&r);
    backend_->MouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return RunUntil([&] { return Shown(tip); }, 3000);
  };
  ASSERT_TRUE(restOn(3100)) << "no tip over the plan";
  MoveTo(9, 9);
  EXPECT_FALSE(Shown(tip)) << "the tip stays over the map";
  // Rested too briefly for the tip, then off onto the map: none comes.
  RECT r;
  plans->GetRadio(3102)->GetWindowRect(&r);
  backend_->MouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  RunUntil([] { return false; }, 30);
  ASSERT_FALSE(Shown(tip));
  MoveTo(9, 10);
  RunUntil([] { return false; }, 1000);
  EXPECT_FALSE(Shown(tip)) << "a tip came over the map";
}

TEST_F(OperationsPanelsTest, APlayerWhoNeitherPlansNorCommandsSeesOnlyTheEndButton) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  units_[2]->GetBushou()->SetPlayerIndex(0);  // a unit leader
  war_->SetPlayerArmy(0);
  war_->SetSelectedButai(units_[2]);
  ASSERT_NE(StartPhase(0, 0), nullptr);
  CWarSakusenAttackPlanDlg* plans = view->GetAttackPlanPanel();
  CWarSakusenCommandDlg* command = view->GetCommandPanel();
  ASSERT_TRUE(plans && command);
  for (int id : {3100, 3101, 3102, 3103}) EXPECT_FALSE(Enabled(plans->GetRadio(id))) << id;
  EXPECT_FALSE(Enabled(command->GetButton(3107)));
  EXPECT_FALSE(Enabled(command->GetButton(3108)));
  EXPECT_TRUE(Enabled(command->GetButton(3109)));
  // A disabled radio takes no press.
  Click(plans->GetRadio(3103));
  EXPECT_EQ(war_->GetAttackPlan(), kPlanFront);
}

// A commander-in-chief with no staff officer plans alone: before he picks a
// plan the side stands on its default one, so his 結束 ends the phase at the
// first press; a plan he picks still counts.
TEST_F(OperationsPanelsTest, AChiefWithoutStaffEndsThePhaseOnTheDefaultPlanAtOnce) {
  CWarSakusenView* view = Open("/M1024");
  ASSERT_NE(view, nullptr);
  units_[1]->SetRole(kRoleButaichou);  // no staff officer
  units_[0]->GetBushou()->SetPlayerIndex(0);
  war_->SetPlayerArmy(0);
  war_->SetSelectedButai(units_[0]);
  war_->SetAttackPlan(kPlanNone);
  ASSERT_EQ(war_->GetSideSangunButai(0, true), nullptr);
  View()->Refresh(0xFFFFFFFFu);
  ASSERT_NE(StartPhase(0, 0), nullptr);
  CWarSakusenAttackPlanDlg* plans = view->GetAttackPlanPanel();
  CWarSakusenCommandDlg* command = view->GetCommandPanel();
  ASSERT_TRUE(plans && command);
  EXPECT_EQ(war_->GetAttackPlan(), kPlanFront);
  EXPECT_EQ(plans->GetSelected(), 0) << "the panel shows the plan the side stands on";
  EXPECT_TRUE(Enabled(plans->GetRadio(3103)));
  ASSERT_TRUE(Enabled(command->GetButton(3109)));
  Click(plans->GetRadio(3103));
  EXPECT_EQ(war_->GetAttackPlan(), 3);
  Click(command->GetButton(3109));
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(Phase(), nullptr) << "結束 ends the phase at the first press";
  EXPECT_EQ(war_->GetAttackPlan(), 3);
}

TEST_F(OperationsPanelsTest, TheCellPlateNumbersOnlyAnObjectiveTheDefenderHolds) {
  CWarSakusenView* view = OpenPhase("/M1024", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenCellInfoDlg* plate = view->GetCellInfoPanel();
  ASSERT_NE(plate, nullptr);
  CWarYasenMap* map = GetWarYasenMap();
  CWarObjective* objective = nullptr;
  for (int i = 0; i < kWarObjectives && !objective; ++i)
    if (map->GetObjective(i)->IsOnMap() && !war_->IsButaiAt(map->GetObjective(i)->GetPos().x, map->GetObjective(i)->GetPos().y))
      objective = map->GetObjective(i);
  ASSERT_NE(objective, nullptr);
  const CWarMapPos at = objective->GetPos();
  const CString name = map->GetCell(at.x, at.y)->GetName();
  struct Case {
    int owner;
    bool numbered;
  } cases[] = {{1, true}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    objective->SetOwner(c.owner);
    MoveTo(0, 0);
    MoveTo(at.x, at.y);
    EXPECT_TRUE(Shown(plate)) << c.owner;
    const std::string text = plate->GetText().GetString();
    EXPECT_EQ(text.rfind(name.GetString(), 0), 0u) << c.owner;
    EXPECT_EQ(text.find('(') != std::string::npos, c.numbered) << c.owner;
  }
  // Off the diamond both plates hide.
  backend_->MouseMove(20, 700);
  RunUntil([] { return false; }, 30);
  EXPECT_FALSE(Shown(plate));
  EXPECT_FALSE(Shown(view->GetButaiInfoPanel()));
}

// The cell's plate and the unit's plate open beside the cell the player
// points at, at both screen sizes, so that the layout audit looks each
// over as the player meets it: an objective's cell, then the cell of one
// of his own units, each one the screen shows.
class OperationsPlatesTest : public OperationsPanelsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OperationsPlatesTest, BothPlatesOpenBesideThePointedCell) {
  CWarSakusenView* view = Open(GetParam());
  ASSERT_NE(view, nullptr);
  PlayerPlansTheAttack();
  ASSERT_NE(StartPhase(0, 1), nullptr);
  CRect client;
  view->GetClientRect(&client);
  const auto shown = [&](CWarMapPos at) {
    POINT s;
    view->GetScrollOffset(s);
    const POINT c = CellCentre(at.x, at.y);
    return client.PtInRect(CPoint(c.x - s.x, c.y - s.y)) != FALSE;
  };
  const auto pointAt = [&](CWarMapPos at, CWnd* plate) {
    MoveTo(0, 0);
    MoveTo(at.x, at.y);
    RunUntil([&] { return Shown(plate); }, 500);
    EXPECT_TRUE(Shown(plate)) << at.x << "," << at.y;
  };
  CWarYasenMap* map = GetWarYasenMap();
  CWarMapPos objective;
  for (int i = 0; i < kWarObjectives && !objective.IsValid(); ++i) {
    const CWarObjective* o = map->GetObjective(i);
    if (o->IsOnMap() && !war_->IsButaiAt(o->GetPos().x, o->GetPos().y) && shown(o->GetPos())) objective = o->GetPos();
  }
  ASSERT_TRUE(objective.IsValid());
  pointAt(objective, view->GetCellInfoPanel());
  CWarMapPos own;
  for (int i = 0; i < 4 && !own.IsValid(); ++i)
    if (shown(units_[i]->GetPos())) own = units_[i]->GetPos();
  ASSERT_TRUE(own.IsValid());
  pointAt(own, view->GetButaiInfoPanel());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, OperationsPlatesTest, ::testing::Values("/M800", "/M1024"));

TEST_F(OperationsPanelsTest, ATrapKindThatCanNoLongerBePaidIsDeselected) {
  CWarSakusenView* view = OpenPhase("/M1024", 3);
  ASSERT_NE(view, nullptr);
  CWarSakusenPlayerPhase* phase = Phase();
  CWarSakusenCommandDlg* command = view->GetCommandPanel();
  ASSERT_TRUE(Enabled(command->GetButton(3107)));
  Click(command->GetButton(3107));
  CWarSakusenTrapDlg* traps = view->GetTrapPanel();
  ASSERT_TRUE(Shown(traps));
  EXPECT_FALSE(Enabled(view->GetDefencePlanPanel()->GetRadio(3104))) << "the plans wait while traps are laid";
  ASSERT_TRUE(Enabled(traps->GetRadio(3079)));
  Click(traps->GetRadio(3079));
  EXPECT_EQ(war_->GetOperationsCommand(), 3);
  EXPECT_GT(view->CountLayer(CWarSakusenView::kLayerTrapShade), 0);
  // One pit spends the budget below a second one's cost.
  const CWarMapPos cell = PitCell();
  ASSERT_TRUE(cell.IsValid());
  QueueCellClick(cell);
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(war_->GetDefenderBudget(), 5);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTraps), 1);
  EXPECT_FALSE(Enabled(traps->GetRadio(3079)));
  EXPECT_EQ(traps->GetSelected(), -1);
  EXPECT_EQ(war_->GetOperationsCommand(), -1);
  EXPECT_EQ(phase->GetState(), 1012);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTrapShade), 0);
  // Leaving trap mode gives the plans back.
  Click(&traps->GetLeaveButton());
  EXPECT_FALSE(Shown(traps));
  EXPECT_TRUE(Enabled(view->GetDefencePlanPanel()->GetRadio(3104)));
}

// Two inputs straight after each other, before the game's tasks take a step
// between them (two quick clicks, or a busy machine): each is answered, in
// its order, and the screen shows what the war holds.
TEST_F(OperationsPanelsTest, TheAttackersSecondInputWaitsForTheFirstOnesStep) {
  CWarSakusenView* view = OpenPhase("/M1024", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenAttackPlanDlg* plans = view->GetAttackPlanPanel();
  CWarSakusenCommandDlg* command = view->GetCommandPanel();
  ASSERT_EQ(SelectedMarkCell(), units_[0]->GetPos());
  // A unit, then a plan: the mark moves to the unit the war selected.
  QueueCellClick(units_[1]->GetPos());
  QueueClick(plans->GetRadio(3103));
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(war_->GetSelectedButai(), units_[1]);
  EXPECT_EQ(SelectedMarkCell(), units_[1]->GetPos()) << "the mark stays on the unit selected before";
  EXPECT_EQ(war_->GetAttackPlan(), 3);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerAttackArrows), 3);
  // A plan, then the end: the phase ends on the plan its radio shows.
  war_->AddSakuryaku(9, 0, -1, -1);
  QueueClick(plans->GetRadio(3101));
  QueueClick(command->GetButton(3109));
  RunUntil([this] { return Phase() == nullptr; }, 200);
  EXPECT_EQ(Phase(), nullptr);
  EXPECT_EQ(war_->GetAttackPlan(), 1) << "the radio showed 迂迴‧右";
}

// At 800 x 600: a unit, then a page of the information menu.
TEST_F(OperationsPanelsTest, APageStraightAfterAUnitShowsThePageItsButtonShows) {
  CWarSakusenView* view = OpenPhase("/M800", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenPageDlg* pages = view->GetPagePanel();
  ASSERT_TRUE(Shown(pages));
  QueueCellClick(units_[1]->GetPos());
  QueueClick(pages->GetRadio(3117));
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(war_->GetSelectedButai(), units_[1]);
  EXPECT_EQ(SelectedMarkCell(), units_[1]->GetPos());
  EXPECT_EQ(pages->GetRadio(3117)->GetCheck(), 1);
  for (int page = 0; page < 3; ++page) EXPECT_EQ(view->GetInfoPage(page) != nullptr, page == 2) << page;
}

TEST_F(OperationsPanelsTest, TheDefendersSecondInputWaitsForTheFirstOnesStep) {
  CWarSakusenView* view = OpenPhase("/M1024", 3);
  ASSERT_NE(view, nullptr);
  CWarSakusenPlayerPhase* phase = Phase();
  ASSERT_EQ(SelectedMarkCell(), units_[5]->GetPos());
  // A unit, then the trap button.
  QueueCellClick(units_[6]->GetPos());
  QueueClick(view->GetCommandPanel()->GetButton(3107));
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(war_->GetSelectedButai(), units_[6]);
  EXPECT_EQ(SelectedMarkCell(), units_[6]->GetPos()) << "the mark stays on the unit selected before";
  CWarSakusenTrapDlg* traps = view->GetTrapPanel();
  ASSERT_TRUE(Shown(traps));
  // A pit chosen, a cell, then the leave button: the pit is laid first.
  Click(traps->GetRadio(3079));
  const CWarMapPos cell = PitCell();
  ASSERT_TRUE(cell.IsValid());
  QueueCellClick(cell);
  QueueClick(&traps->GetLeaveButton());
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(war_->GetDefenderBudget(), 5);
  EXPECT_EQ(view->CountLayer(CWarSakusenView::kLayerTraps), 1);
  EXPECT_FALSE(Shown(traps));
  EXPECT_EQ(phase->GetState(), CWarSakusenPlayerPhase::kAwaitPlayer);
  EXPECT_TRUE(Enabled(view->GetDefencePlanPanel()->GetRadio(3104)));
}

TEST_F(OperationsPanelsTest, ThePagesOfTheSmallScreenLeaveTheCommandMenuAlone) {
  CWarSakusenView* view = OpenPhase("/M800", 0);
  ASSERT_NE(view, nullptr);
  CWarSakusenPageDlg* pages = view->GetPagePanel();
  ASSERT_TRUE(Shown(pages));
  EXPECT_TRUE(war_->TestFlag(kWarInfoPageBattle));
  EXPECT_EQ(view->GetInfoMenu(), nullptr);
  CVOMenu* menu = view->GetCommandMenu();
  ASSERT_NE(menu, nullptr);
  const int commandItems = view->CountLayer(CWarSakusenMenuVOMenu::kItemFlags);
  EXPECT_GT(commandItems, 0);
  struct Case {
    int radio, open;
    std::uint32_t flag;
  } cases[] = {{3116, 1, kWarInfoPageArmy}, {3117, 2, kWarInfoPageUnit}, {3115, 0, kWarInfoPageBattle}};
  for (const Case& c : cases) {
    Click(pages->GetRadio(c.radio));
    EXPECT_TRUE(war_->TestFlag(c.flag)) << c.radio;
    for (int page = 0; page < 3; ++page) EXPECT_EQ(view->GetInfoPage(page) != nullptr, page == c.open) << c.radio;
    EXPECT_EQ(view->GetCommandMenu(), menu);
    EXPECT_EQ(view->CountLayer(CWarSakusenMenuVOMenu::kItemFlags), commandItems) << c.radio;
  }
}

class OperationsPanelsGoldenTest : public OperationsPanelsTest {
 protected:
  // The attacker's plan and command panels over the information menu, the
  // encircling chosen.
  void ShootAttacker(const char* size, const char* name, int w, int h) {
    ASSERT_NE(Open(size), nullptr);
    PlayerPlansTheAttack();
    ASSERT_NE(StartPhase(0, 1), nullptr);
    Click(View()->GetAttackPlanPanel()->GetRadio(3103));
    Shoot(name, w, h);
  }
  // The defender in trap mode, a pit chosen: the cells it cannot take are
  // shaded.
  void ShootTraps(const char* size, const char* name, int w, int h) {
    ASSERT_NE(Open(size), nullptr);
    PlayerPlansTheDefence();
    ASSERT_NE(StartPhase(3, 1), nullptr);
    Click(View()->GetCommandPanel()->GetButton(3107));
    Click(View()->GetTrapPanel()->GetRadio(3079));
    Shoot(name, w, h);
  }
};

// At 800 x 600 the plan bar reaches into the command panel's corner: every
// plan button stays whole above it, and the command buttons stay clear.
// The unit's plate (部隊 and its name) stands beside the unit under the
// pointer, over other cells. It goes when the pointer leaves the unit, onto
// the plan's radios as onto another cell, and a unit that the plate stood
// over is selected by a click on it.
class OperationsPlateTest : public OperationsPanelsTest {
 protected:
  void Check(const char* size) {
    CWarSakusenView* view = OpenPhase(size, 0);
    ASSERT_NE(view, nullptr);
    CWnd* plate = view->GetButaiInfoPanel();
    ASSERT_NE(plate, nullptr);
    const auto shownName = [&] {
      CString text;
      if (Shown(plate)) plate->GetDlgItem(3120)->GetWindowText(text);
      return std::string(text.GetString());
    };
    CWarButai* hovered = units_[1];
    CWarButai* under = units_[2];
    MoveTo(hovered->GetPos().x, hovered->GetPos().y);
    ASSERT_EQ(shownName(), hovered->GetBushou()->GetName());
    CRect r;
    view->GetAttackPlanPanel()->GetRadio(3100)->GetWindowRect(&r);
    backend_->MouseMove(r.CenterPoint().x, r.CenterPoint().y);
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Shown(plate)) << "the plate stays when the pointer goes onto a radio";
    EXPECT_EQ(view->GetCursorDepth(), -1) << "the cursor stays on the map";

    // A free cell whose middle the plate covers, with another unit of the
    // side moved onto it.
    MoveTo(hovered->GetPos().x, hovered->GetPos().y);
    ASSERT_TRUE(Shown(plate));
    plate->GetWindowRect(&r);
    CWarMapPos covered;
    for (int i = 0; i < kWarMapCells && !covered.IsValid(); ++i) {
      const CWarMapPos cell(i % 20, i / 20);
      const POINT p = CellPoint(cell);
      if (!war_->IsButaiAt(cell.x, cell.y) && r.PtInRect(p) && !(cell == hovered->GetPos())) covered = cell;
    }
    ASSERT_TRUE(covered.IsValid()) << "the plate covers no free cell";
    under->SetPos(covered.x, covered.y);
    view->Refresh(0x2000000);
    MoveTo(hovered->GetPos().x, hovered->GetPos().y);
    ASSERT_EQ(shownName(), hovered->GetBushou()->GetName());
    const POINT p = CellPoint(covered);
    backend_->MouseMove(p.x, p.y);
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(shownName(), under->GetBushou()->GetName()) << "the plate is of the unit under the pointer";
    backend_->MouseButton(1, true, p.x, p.y);
    backend_->MouseButton(1, false, p.x, p.y);
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(war_->GetSelectedButai(), under) << "the click on the unit selects nothing";
    EXPECT_EQ(SelectedMarkCell(), covered);
  }
};

TEST_F(OperationsPlateTest, At1024) { Check("/M1024"); }
TEST_F(OperationsPlateTest, At800) { Check("/M800"); }

TEST_F(OperationsPanelsTest, NoPlanButtonIsCoveredByTheCommandPanelAt800) {
  CWarSakusenView* view = OpenPhase("/M800", 0);
  ASSERT_NE(view, nullptr);
  CWnd* plans = View()->GetAttackPlanPanel();
  CWnd* commands = View()->GetCommandPanel();
  ASSERT_NE(plans, nullptr);
  ASSERT_NE(commands, nullptr);
  const auto topAt = [&](CWnd* button, int dx, int dy) {
    CRect r;
    button->GetWindowRect(&r);
    CPoint p(dx < 0   ? r.left
             : dx > 0 ? r.right - 1
                      : r.CenterPoint().x,
             dy < 0   ? r.top
             : dy > 0 ? r.bottom - 1
                      : r.CenterPoint().y);
    view->ScreenToClient(&p);
    return view->ChildWindowFromPoint(p);
  };
  for (int id : {3100, 3102, 3101, 3103})
    for (int dx : {-1, 0, 1})
      for (int dy : {-1, 0, 1}) EXPECT_EQ(topAt(View()->GetAttackPlanPanel()->GetRadio(id), dx, dy), plans) << id;
  for (int id : {3107, 3108, 3109}) EXPECT_EQ(topAt(View()->GetCommandPanel()->GetDlgItem(id), 0, 0), commands) << id;
  // Nor does the command panel hide any of the plan bar behind it, and its
  // three buttons stand in one row inside its rim.
  CRect planRect, commandRect, overlap;
  plans->GetWindowRect(&planRect);
  commands->GetWindowRect(&commandRect);
  EXPECT_FALSE(overlap.IntersectRect(planRect, commandRect)) << "the panels overlap";
  CRect inside = commandRect;
  inside.DeflateRect(2, 2);
  CRect first;
  commands->GetDlgItem(3107)->GetWindowRect(&first);
  for (int id : {3107, 3108, 3109}) {
    CRect r;
    commands->GetDlgItem(id)->GetWindowRect(&r);
    EXPECT_TRUE(overlap.IntersectRect(r, inside) && overlap == r) << id << " runs off its panel";
    EXPECT_EQ(r.top, first.top) << id;
    EXPECT_EQ(r.Size(), first.Size()) << id;
  }
}

TEST_F(OperationsPanelsGoldenTest, TheAttackersPanelsAt1024) { ShootAttacker("/M1024", "player_attacker_1024", 1024, 768); }
TEST_F(OperationsPanelsGoldenTest, TheAttackersPanelsAt800) { ShootAttacker("/M800", "player_attacker_800", 800, 600); }
TEST_F(OperationsPanelsGoldenTest, TheDefendersTrapModeAt1024) { ShootTraps("/M1024", "player_traps_1024", 1024, 768); }
TEST_F(OperationsPanelsGoldenTest, TheDefendersTrapModeAt800) { ShootTraps("/M800", "player_traps_800", 800, 600); }

TEST_F(OperationsPanelsGoldenTest, TheThreePagesAt800) {
  ASSERT_NE(Open("/M800"), nullptr);
  PlayerPlansTheAttack();
  ASSERT_NE(StartPhase(0, 1), nullptr);
  const struct {
    int radio;
    const char* name;
  } pages[] = {{3115, "player_page_battle_800"}, {3116, "player_page_army_800"}, {3117, "player_page_unit_800"}};
  for (const auto& p : pages) {
    Click(View()->GetPagePanel()->GetRadio(p.radio));
    Shoot(p.name, 800, 600);
  }
}
