#pragma once
// What the field battle asks of its screen (the field view, war/fieldview/):
// the switch to it, the view its tasks draw on and the player's unit turns
// played on it. The war reaches it as WarServices().fieldScreen. A run
// without windows has HeadlessFieldScreen(): nothing to switch to, the null
// view that records each call, the computer plays every unit's turn, and
// the view has no menus or panels.
class CFieldView;
class CTask;
class CVOMenu;
class CWarButai;
class CWarYasenPanel;
class CWarYasenView;

class CFieldScreen {
 public:
  virtual ~CFieldScreen() = default;

  // Switches to the field screen at a shown battle's start; false when the
  // switch failed. With no screen to switch to the battle runs on (true).
  virtual bool Show() = 0;
  // True while the field screen is the document's current view.
  virtual bool IsCurrent() const = 0;
  // The view the battle's tasks draw on: the shown screen, or the null form
  // while none is shown.
  virtual CFieldView& View() = 0;
  // The player's turn of a unit that takes orders; null: the computer plays
  // the turn.
  virtual CTask* MakePlayerTurn(CTask* parent, CWarButai* unit) = 0;
  // True when someone watches a battle that no player's side fights: the
  // unit queue and the main process then go on, so computer-run units fight
  // whole battles headless. The game never watches; tests and benchmarks do.
  virtual bool IsObserved() const = 0;
  // A panel of a kind (CWarYasenView::PanelKind) for the shown view; null:
  // that panel is left out.
  virtual CWarYasenPanel* MakePanel(CWarYasenView* view, int kind) = 0;
  // The view's status menu (which 0) or commanders' menu (which 1); null:
  // the view has none.
  virtual CVOMenu* MakeMenu(CWarYasenView* view, int which) = 0;
};

// The field screen of a run without windows.
CFieldScreen& HeadlessFieldScreen();
