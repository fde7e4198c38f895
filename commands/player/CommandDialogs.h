#pragma once
// The player's dialogs of the commands, run modally: a city command's, a
// personal command's and an appointment's dialog (each answers 1 to
// execute), the choice of a city to send reinforcements from, and the
// officer detail dialog in which a ruler or his strategist answers an
// applicant. The commands reach them as CommandServices().dialogs.
class CBushou;
class CCityCommandDlg;
class CCommandReportDlg;
class CMainCommandDlg;
class CToshi;
class CToshiList;

class CCommandDialogs {
 public:
  virtual ~CCommandDialogs() = default;
  virtual int RunCityDialog(CCityCommandDlg& dlg) = 0;
  virtual int RunPersonalDialog(CCommandReportDlg& dlg) = 0;
  virtual int RunAppointDialog(CMainCommandDlg& dlg) = 0;
  // The player's choice among the reinforcement cities; none when he
  // cancels.
  virtual CToshi* ChooseReinforcementCity(const CToshiList& cities, const char* prompt, CBushou* officer) = 0;
  // The officer detail dialog a human strategist (mode 0: 0 accept,
  // 1 refuse, 2 no opinion) or ruler (mode 1: 0 accept, 1 refuse) answers
  // about `shown`; any other result means it was closed without a button.
  virtual int AskServiceDetail(CBushou* asking, CBushou* shown, int mode) = 0;
};

// The dialogs shown modally, as the game shows them. A run without windows
// has them too: shown without a screen, they answer from its script.
CCommandDialogs& GameCommandDialogs();
