#include "commands/CommandServices.h"

#include "commands/actions/ApprovalAskers.h"
#include "commands/actions/CommandScenes.h"
#include "commands/player/ApprovalDialogs.h"
#include "commands/player/CommandDialogs.h"

CCommandServices GameCommandServices() {
  return {.approvals = GameApprovalAskers(), .scenes = StagedCommandScenes(), .dialogs = GameCommandDialogs()};
}

// The scenes play through the run's own turn display; the dialogs, shown
// without a screen, answer from the run's script.
CCommandServices HeadlessCommandServices() {
  return {.approvals = HeadlessApprovalAskers(), .scenes = StagedCommandScenes(), .dialogs = GameCommandDialogs()};
}
