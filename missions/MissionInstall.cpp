#include "app/DocSeams.h"
#include "app/SequencePhases.h"
#include "missions/ChronologyDlg.h"
#include "missions/ForceTaskCodes.h"
#include "missions/MissionCodes.h"
#include "missions/MissionDialogTemplates.h"
#include "missions/MissionDlg.h"
#include "missions/PersonalMissionCodes.h"

namespace {
template <class T>
CMissionOrderProcess* MakeOrder(CBushou* officer, CTask* parent) {
  return new T(officer, parent);
}
template <class T>
CMissionResultProcess* MakeResult(CBushou* officer, CTask* parent) {
  return new T(officer, parent);
}
CTask* MakeOrderPhase(CTask* parent) { return new CMissionOrderDispatcher(parent); }
CTask* MakeResultPhase(CTask* parent) { return new CMissionResultDispatcher(parent); }

class CMissionOfficerDialogs : public COfficerDialogs {
 public:
  void ShowChronology(CTavoDoc& doc, CBushou* officer, CWnd* parent) override {
    ShowChronologyDialog(doc, officer, parent);
  }
  void ShowMissions(CTavoDoc& doc, CBushou* officer, CWnd* parent) override {
    ShowBushouMissionDialog(doc, officer, parent);
  }
};
}  // namespace

COfficerDialogs& MissionOfficerDialogs() {
  static CMissionOfficerDialogs dialogs;
  return dialogs;
}

void AddMissionPhases(CSequencePhases& phases) {
  phases.Add(SequencePhase::MissionOrders, &MakeOrderPhase);
  phases.Add(SequencePhase::MissionResults, &MakeResultPhase);
}

void InstallMissions() {
  RegisterMissionCode(0, &MakeOrder<CMissionOrderProcess00>, &MakeResult<CMissionResultProcess00>);
  RegisterMissionCode(5, &MakeOrder<CMissionOrderProcess05>, &MakeResult<CMissionResultProcess05>);
  InstallPersonalMissions();
  InstallForceTaskMissions();
  RegisterDialogTemplates(missions::kMissionDialogTemplates, missions::kMissionDialogTemplateCount);
}
