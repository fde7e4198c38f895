/*
 * Turns a domestic command into a task. Check refuses a city whose value has reached its cap or
 * whose gold is short; after that, direct orders and proposals share one dialog, and the officers
 * confirmed there go to the action maker registered for the command index.
 */
#include "commands/player/DomesticCommands.h"

#include "commands/actions/DomesticActions.h"
#include "commands/player/DomesticCommandDlg.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

CTask* MakeDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver, const CBushouList& list) {
  return GetDomesticWork(index).make(parent, leader, approver, list);
}

bool CDomesticCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CToshi* city = GetExecToshi();
  const int index = GetCommandIndex();
  if (DomesticCityValue(index, city) >= DomesticCityCap(index, city)) {
    SetReasonId(GetDomesticWork(index).limitReason);
    return false;
  }
  // Ten gold is enough; nine or less is refused.
  if (city->GetGold() <= 9) {
    SetReasonId(4022);
    return false;
  }
  return true;
}

// Returns null unless the dialog answers 1. NoneBushou as the approver marks a direct order.
CTask* CDomesticCommand::MakeWith(CBushouList& participants, bool proposal) {
  CDomesticCommandDlg dlg(GetCommandIndex(), GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1) return nullptr;
  return MakeDomesticAction(this, GetCommandIndex(), GetBushou(), proposal ? GetCommander() : NoneBushou(),
                            dlg.GetChosen());
}

CTask* CDomesticCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CDomesticCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }
