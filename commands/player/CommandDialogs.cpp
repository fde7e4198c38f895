/*
 * Runs each command dialog modally and hands its DoModal code back as a plain int, while the city
 * choice and the officer detail are passed on to free functions.
 */
#include "commands/player/CommandDialogs.h"

#include "app/TavoDoc.h"
#include "commands/player/CommandReportDlg.h"
#include "ui/BushouDetailDlg.h"
#include "ui/CommandDlg.h"

namespace {

class CGameCommandDialogs final : public CCommandDialogs {
 public:
  int RunCityDialog(CCityCommandDlg& dlg) override { return static_cast<int>(dlg.DoModal()); }
  int RunPersonalDialog(CCommandReportDlg& dlg) override { return static_cast<int>(dlg.DoModal()); }
  int RunAppointDialog(CMainCommandDlg& dlg) override { return static_cast<int>(dlg.DoModal()); }
  CToshi* ChooseReinforcementCity(const CToshiList& cities, const char* prompt, CBushou* officer) override {
    return ::SelectToshi(cities, prompt, 6, officer, GetActiveTavoDoc(), nullptr);
  }
  int AskServiceDetail(CBushou* asking, CBushou* shown, int mode) override {
    return AskBushouDetail(asking, shown, mode, nullptr);
  }
};

}  // namespace

CCommandDialogs& GameCommandDialogs() {
  // Built on the first call and kept until the program ends, so all callers share one object and
  // may keep the reference.
  static CGameCommandDialogs dialogs;
  return dialogs;
}
