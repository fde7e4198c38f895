#include "commands/actions/PersonalAction.h"

#include "world/Bushou.h"

void CPersonalAction::PayCosts() {
  // The officer the action was made for pays, even when the effect moved
  // him to another force, city or status.
  CBushou* officer = GetBushou();
  if (!IsValidBushou(officer)) return;
  officer->SubActionPoints(GetParticipantCost());
  officer->SetPrevCommand(GetCommandIndex());
}
