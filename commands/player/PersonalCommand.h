#pragma once
// The commands a player's officer gives for himself rather than for a city
// (the property, friends and self menus). They act only from the city he
// stands in; each opens its own dialog and builds a personal action from
// the choice.
#include "commands/player/PlayerCommand.h"

class CCommandReportDlg;

class CPersonalCommand : public CPlayerCommand {
 public:
  CPersonalCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
      : CPlayerCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
};

// Runs a personal command's dialog through the commands' dialogs (1
// executes).
int RunPersonalDialog(CCommandReportDlg& dlg);
