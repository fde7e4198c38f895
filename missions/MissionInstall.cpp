/*
 * Ties the mission classes to the rest of the game through tables and small factories. The code
 * table pairs each mission code with functions that create its order and result process, and
 * MissionCodes hands it out for reading. AddMissionPhases gives the main sequence the makers of
 * the two dispatchers, which work through the player slots. MissionOfficerDialogs supplies the
 * object through which the mission processes open the chronology and mission windows, and
 * RegisterMissionTemplates registers the templates of the missions' dialogs.
 */
#include "app/DocSeams.h"
#include "app/SequencePhases.h"
#include "missions/ChronologyDlg.h"
#include "missions/ForceTaskCodes.h"
#include "missions/MissionCodes.h"
#include "missions/MissionDialogTemplates.h"
#include "missions/MissionDlg.h"
#include "missions/PersonalMissionCodes.h"

namespace {
// The classes of each code: the force's tasks, the personal missions, and
// the province (0) and the strategist's post (5).
constexpr CMissionCodes kMissionCodes = [] {
  // The table is built at compile time, so it is ready before any start-up code runs. Entries
  // start with null makers, and the position must equal the mission code: a swapped pair would
  // offer or judge the wrong mission.
  CMissionCodes codes;
  MissionCodeMakers* c = codes.byCode;
  c[0] = MissionClasses<CMissionOrderProcess00, CMissionResultProcess00>();
  c[1] = MissionClasses<CMissionOrderProcess01, CMissionResultProcess01>();
  c[2] = MissionClasses<CMissionOrderProcess02, CMissionResultProcess02>();
  c[3] = MissionClasses<CMissionOrderProcess03, CMissionResultProcess03>();
  c[4] = MissionClasses<CMissionOrderProcess04, CMissionResultProcess04>();
  c[5] = MissionClasses<CMissionOrderProcess05, CMissionResultProcess05>();
  c[6] = MissionClasses<CMissionOrderProcess06, CMissionResultProcess06>();
  c[7] = MissionClasses<CMissionOrderProcess07, CMissionResultProcess07>();
  c[8] = MissionClasses<CMissionOrderProcess08, CMissionResultProcess08>();
  c[9] = MissionClasses<CMissionOrderProcess09, CMissionResultProcess09>();
  c[10] = MissionClasses<CMissionOrderProcess10, CMissionResultProcess10>();
  c[11] = MissionClasses<CMissionOrderProcess11, CMissionResultProcess11>();
  c[12] = MissionClasses<CMissionOrderProcess12, CMissionResultProcess12>();
  c[13] = MissionClasses<CMissionOrderProcess13, CMissionResultProcess13>();
  c[14] = MissionClasses<CMissionOrderProcess14, CMissionResultProcess14>();
  c[15] = MissionClasses<CMissionOrderProcess15, CMissionResultProcess15>();
  c[16] = MissionClasses<CMissionOrderProcess16, CMissionResultProcess16>();
  c[17] = MissionClasses<CMissionOrderProcess17, CMissionResultProcess17>();
  c[18] = MissionClasses<CMissionOrderProcess18, CMissionResultProcess18>();
  c[19] = MissionClasses<CMissionOrderProcess19, CMissionResultProcess19>();
  c[20] = MissionClasses<CMissionOrderProcess20, CMissionResultProcess20>();
  c[21] = MissionClasses<CMissionOrderProcess21, CMissionResultProcess21>();
  c[22] = MissionClasses<CMissionOrderProcess22, CMissionResultProcess22>();
  c[23] = MissionClasses<CMissionOrderProcess23, CMissionResultProcess23>();
  c[24] = MissionClasses<CMissionOrderProcess24, CMissionResultProcess24>();
  c[25] = MissionClasses<CMissionOrderProcess25, CMissionResultProcess25>();
  return codes;
}();

// Plain functions, because the phase list is given their addresses; each call creates a new
// dispatcher under the given parent.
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

const CMissionCodes& MissionCodes() { return kMissionCodes; }

COfficerDialogs& MissionOfficerDialogs() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid and callers share one object.
  static CMissionOfficerDialogs dialogs;
  return dialogs;
}

void AddMissionPhases(CSequencePhases& phases) {
  // Only the maker is registered here; no dispatcher exists until that function is called.
  phases.Add(SequencePhase::MissionOrders, &MakeOrderPhase);
  phases.Add(SequencePhase::MissionResults, &MakeResultPhase);
}

void RegisterMissionTemplates() {
  RegisterDialogTemplates(missions::kMissionDialogTemplates, missions::kMissionDialogTemplateCount);
}
