#include "commands/CommandServices.h"

#include "commands/actions/ApprovalAskers.h"
#include "commands/player/ApprovalDialogs.h"

CCommandServices& CommandServices() {
  CCommandServices* commands = Services().commands;
  if (!commands) MissingServicePart("command services");
  return *commands;
}

CCommandServices GameCommandServices() { return {.approvals = GameApprovalAskers()}; }

CCommandServices HeadlessCommandServices() { return {.approvals = HeadlessApprovalAskers()}; }
