#include "commands/CommandServices.h"

#include "commands/actions/ApprovalAskers.h"
#include "commands/actions/CommandScenes.h"
#include "commands/player/ApprovalDialogs.h"

CCommandServices& CommandServices() {
  CCommandServices* commands = Services().commands;
  if (!commands) MissingServicePart("command services");
  return *commands;
}

CCommandServices GameCommandServices() { return {.approvals = GameApprovalAskers(), .scenes = StagedCommandScenes()}; }

// The scenes play through the run's own turn display.
CCommandServices HeadlessCommandServices() {
  return {.approvals = HeadlessApprovalAskers(), .scenes = StagedCommandScenes()};
}
