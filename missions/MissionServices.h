#pragma once
// The missions' part of the game's services (platform/Service.h tells the
// pattern): the makers of each mission code the monthly dispatch offers and
// judges. WireGame builds it from MissionCodes(), with windows or without;
// a test that offers only some codes puts its own table in for its length.
#include "world/Services.h"

struct CMissionCodes;

struct CMissionServices {
  static constexpr const char* kPartName = "mission services";
  // The order and result makers by code (missions/MissionProcess.h).
  Service<const CMissionCodes> codes;
};

// The missions' part as wired; a run that never wired it ends here, named.
inline CMissionServices& MissionServices() { return ServicePart<CMissionServices>(); }
