#pragma once
// What the operations phase asks of its screen (the operations view,
// war/operations/view/): the view while it is on screen, the switch to it
// and the players' own phases on its panels. The war reaches it as
// WarServices().operationsScreen. A run without windows has
// HeadlessOperationsScreen(): nothing is shown, every wait ends at once and
// the staff's plans stand for the player's.
class CTask;
class CWarSakusenViewSeam;

class COperationsScreen {
 public:
  virtual ~COperationsScreen() = default;
  // The view when it is the document's current view, else null.
  virtual CWarSakusenViewSeam* Current() = 0;
  // Switches the main frame to the view; false when it cannot.
  virtual bool Show() = 0;
  // The player's own phase of side 0 or 3 on the view's panels; null where
  // there is none.
  virtual CTask* MakePlayerPhase(CTask* parent, int side, int confirm) = 0;
};

// The operations screen of a run without windows.
COperationsScreen& HeadlessOperationsScreen();
