#pragma once
// The start-up's part of the game's services (world/Services.h tells the
// pattern): the tactics campaign run from the editor menu, which lives in a
// library above the start-up. WireGame builds it; tests take it from
// tests/support/TestServices.h.
#include "world/Services.h"

class CTask;

// The tactics campaign: the task pushed below the start-up for it, or null
// to return to the menu.
class CStartupCampaign {
 public:
  virtual ~CStartupCampaign() = default;
  virtual CTask* Make(CTask* parent) = 0;
};
// A run without windows has no campaign to play: the entry returns to the
// menu.
CStartupCampaign& NoStartupCampaign();

struct CStartupServices {
  // The tactics campaign behind the editor menu.
  Service<CStartupCampaign> campaign;
};

// The start-up's part as wired; a run that never wired it ends here, named.
CStartupServices& StartupServices();

// The start-up's services of a run without windows.
CStartupServices HeadlessStartupServices();
