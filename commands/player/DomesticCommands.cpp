#include "commands/player/DomesticCommands.h"

#include "commands/actions/DomesticActions.h"
#include "commands/player/DomesticCommandDlg.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

int DomesticLimitReason(int index) {
  switch (index) {
    case CMD_CULTIVATE:
      return 4035;
    case CMD_COMMERCE:
      return 4036;
    case CMD_REPAIR:
      return 4040;
    case CMD_TECHNOLOGY:
      return 4039;
    default:
      return 4037;
  }
}

CTask* MakeDomesticAction(CTask* parent, int index, CBushou* leader, CBushou* approver, const CBushouList& list) {
  const bool proposal = IsValidBushou(approver);
  switch (index) {
    case CMD_CULTIVATE:
      return proposal ? new CKaikonAction(parent, leader, approver, list) : new CKaikonAction(parent, leader, list);
    case CMD_COMMERCE:
      return proposal ? new CShougyouAction(parent, leader, approver, list) : new CShougyouAction(parent, leader, list);
    case CMD_PUBLIC_ORDER:
      return proposal ? new CChianAction(parent, leader, approver, list) : new CChianAction(parent, leader, list);
    case CMD_REPAIR:
      return proposal ? new CShuuhoAction(parent, leader, approver, list) : new CShuuhoAction(parent, leader, list);
    case CMD_TECHNOLOGY:
      return proposal ? new CGijutsuAction(parent, leader, approver, list) : new CGijutsuAction(parent, leader, list);
    default:
      return nullptr;
  }
}

bool CDomesticCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CToshi* city = GetExecToshi();
  const int index = GetCommandIndex();
  if (DomesticCityValue(index, city) >= DomesticCityCap(index, city)) {
    SetReasonId(DomesticLimitReason(index));
    return false;
  }
  if (city->GetGold() <= 9) {
    SetReasonId(4022);
    return false;
  }
  return true;
}

CTask* CDomesticCommand::MakeWith(CBushouList& participants, bool proposal) {
  CDomesticCommandDlg dlg(GetCommandIndex(), GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1) return nullptr;
  return MakeDomesticAction(this, GetCommandIndex(), GetBushou(), proposal ? GetCommander() : NoneBushou(),
                            dlg.GetChosen());
}

CTask* CDomesticCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CDomesticCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }
