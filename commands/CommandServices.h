#pragma once
// The commands' part of the game's services (platform/Service.h tells the
// pattern): what the commands and their actions ask of the player and
// show him. WireGame builds it; tests take it from tests/support/TestServices.h.
#include "world/Services.h"

class CApprovalAskers;
class CCommandDialogs;
class CCommandScenes;

struct CCommandServices {
  static constexpr const char* kPartName = "command services";
  // A human approver's answer to a proposal put to him.
  Service<CApprovalAskers> approvals;
  // The scenes a human party sees, and the tiger hunt's duel.
  Service<CCommandScenes> scenes;
  // The player's dialogs of the commands.
  Service<CCommandDialogs> dialogs;
};

// The commands' part as wired; a run that never wired it ends here, named.
inline CCommandServices& CommandServices() { return ServicePart<CCommandServices>(); }

// The commands' services where the game shows its windows, and those of a
// run without them.
CCommandServices GameCommandServices();
CCommandServices HeadlessCommandServices();
