#pragma once
// What the world asks of the application that holds it: the open document,
// the time a save file records and where the scenario reader's failures are
// shown. The application gives the game's own (GameWorldShell()).
#include "world/SaveFile.h"

class CGameDocLink;

class CWorldShell {
 public:
  virtual ~CWorldShell() = default;
  // The application's open document; null before one exists.
  virtual CGameDocLink* FindDocument() = 0;
  // The local date and time a save file records.
  virtual SaveClock Now() = 0;
  // One of the scenario reader's failure messages, with an OK button.
  virtual void ShowScenarioMessage(const char* text) = 0;
};

// The shell of a run without the application: no document to find, the
// machine's clock and the platform's message box.
CWorldShell& HeadlessWorldShell();
