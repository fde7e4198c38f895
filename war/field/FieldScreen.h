#pragma once
// What the field battle asks of its screen (the field view, war/fieldview/):
// the switch to it, the view its tasks draw on and the player's unit turns
// played on it. The war reaches it as WarServices().fieldScreen. A run
// without windows has HeadlessFieldScreen(): nothing to switch to, the null
// view that records each call, and the computer plays every unit's turn.
class CFieldView;
class CTask;
class CWarButai;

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
};

// The field screen of a run without windows.
CFieldScreen& HeadlessFieldScreen();
