#pragma once
// The duel's part of the game's services (platform/Service.h tells the
// pattern): the screen a shown duel plays on. WireGame builds it; tests take
// it from tests/support/TestServices.h.
#include "world/Services.h"

class CDuelScreens;

struct CDuelServices {
  static constexpr const char* kPartName = "duel services";
  // The screen made for each shown duel.
  Service<CDuelScreens> screens;
};

// The duel's part as wired; a run that never wired it ends here, named.
inline CDuelServices& DuelServices() { return ServicePart<CDuelServices>(); }

// The duel's services of a run without windows: duels recorded only.
CDuelServices HeadlessDuelServices();
