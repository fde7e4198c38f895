#include "commands/player/PersonalCommand.h"

#include "commands/player/CommandReportDlg.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

PersonalDialogRunner g_runner = nullptr;

}  // namespace

PersonalDialogRunner SetPersonalDialogRunner(PersonalDialogRunner runner) {
  PersonalDialogRunner old = g_runner;
  g_runner = runner;
  return old;
}

int RunPersonalDialog(CCommandReportDlg& dlg) { return g_runner ? g_runner(dlg) : static_cast<int>(dlg.DoModal()); }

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
