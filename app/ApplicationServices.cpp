#include "app/ApplicationServices.h"

#include "app/AppWindows.h"
#include "app/ControlSetup.h"
#include "app/DocSeams.h"
#include "app/RecordingDocDisplay.h"
#include "app/SaveTask.h"
#include "app/SequencePhases.h"
#include "app/TavoDoc.h"
#include "world/GameObjectList.h"

namespace {

// Never asked where the display shows no windows: the document answers
// from its script.
class CUnshownListChooser : public CDocListChooser {
 public:
  int ChooseFromList(CGameObjectList& chosen, const CGameObjectList&, int, const char*, const BYTE*, int, const char*,
                     CWnd*) override {
    // The caller's list is emptied so that the 0 below never comes with objects left over from an
    // earlier choice.
    chosen.RemoveAll();
    return 0;
  }
};

class CNoControlSetup : public CControlSetup {
 public:
  void RegisterControlClasses() override {}
  void InstallControlSchemes() override {}
  void ClearControlSchemes() override {}
};

class CUnshownMapChooser : public CDocMapChooser {
 public:
  CGameObject* ChooseOnMap(const CGameObjectList&, const char*, CWnd*, int) override { return nullptr; }
};

}  // namespace

CControlSetup& NoControlSetup() {
  static CNoControlSetup setup;
  return setup;
}

CAppServices HeadlessAppServices() {
  // Static, because the returned services still refer to the choosers after this function has
  // ended.
  static CUnshownListChooser listChooser;
  static CUnshownMapChooser mapChooser;
  return {.display = RecordingDocDisplay(),
          .listChooser = listChooser,
          .mapChooser = mapChooser,
          .councilScene = SpokenCouncilScene(),
          .officerDialogs = UnshownOfficerDialogs(),
          .infoWindows = UnshownInfoWindows(),
          .windows = PlainAppWindows(),
          .phases = StandInSequencePhases(),
          .controls = NoControlSetup(),
          .saveShell = HeadlessSaveTaskShell()};
}
