#pragma once
// The turn's part of the game's services (world/Services.h tells the
// pattern): what the command phase and the computer's plans call above
// the turn. WireGame builds it; tests take it from
// tests/support/TestServices.h.
#include "world/Services.h"

class CPlanMakers;
class CPlanWatch;

struct CTurnServices {
  // What a tool watches of the plans (the soak counts them).
  Service<CPlanWatch> planWatch;
  // The computer's plans by command.
  Service<const CPlanMakers> planMakers;
};

// The turn's part as wired; a run that never wired it ends here, named.
CTurnServices& TurnServices();

// The turn's services of a run without windows.
CTurnServices HeadlessTurnServices();
