#include "commands/player/PersonalCommand.h"

#include "commands/CommandServices.h"
#include "commands/player/CommandDialogs.h"
#include "commands/player/CommandReportDlg.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

int RunPersonalDialog(CCommandReportDlg& dlg) { return CommandServices().dialogs->RunPersonalDialog(dlg); }

bool CPersonalCommand::Check(int arg) {
  if (!CPlayerCommand::Check(arg)) return false;
  // His own affairs are done where he stands, not in the city the map shows.
  if (GetExecToshi() != GetBushou()->GetToshi()) {
    SetReasonId(4061);
    return false;
  }
  return true;
}

void CPersonalCommand::GetReasonText(int id, CString& text) {
  if (id == 4061)
    text = FormatWorldMessage(4061, {GetExecToshi()});
  else
    CCommand::GetReasonText(id, text);
}
