#pragma once
// The application's part of the game's services (platform/Service.h tells the
// pattern): the windows and choosers the document shows above the
// application. WireGame builds it; tests take it from
// tests/support/TestServices.h.
#include "world/Services.h"

class CAppWindows;
class CControlSetup;
class CCouncilScene;
class CDocDisplay;
class CDocListChooser;
class CDocMapChooser;
class CInfoWindows;
class COfficerDialogs;
class CSequencePhases;
class CSaveTaskShell;

struct CAppServices {
  static constexpr const char* kPartName = "app services";
  // The document's picture messages, pictures, scenes and war status.
  Service<CDocDisplay> display;
  // The list dialogs behind the document's choosers ...
  Service<CDocListChooser> listChooser;
  // ... and the middle-map dialogs behind the force and city choosers.
  Service<CDocMapChooser> mapChooser;
  // The succession council's scene.
  Service<CCouncilScene> councilScene;
  // An officer's chronology and missions.
  Service<COfficerDialogs> officerDialogs;
  // The keeper of each new document's information windows.
  Service<CInfoWindows> infoWindows;
  // The game's message box, the launcher, and the settings and version
  // dialogs.
  Service<CAppWindows> windows;
  // The main sequence's phases and its ending check (app/SequencePhases.h).
  Service<const CSequencePhases> phases;
  // The dialog framework's control classes and colour schemes.
  Service<CControlSetup> controls;
  // The save and load tasks' messages and the frame's Close command.
  Service<CSaveTaskShell> saveShell;
};

// The application's part as wired; a run that never wired it ends here,
// named.
inline CAppServices& AppServices() { return ServicePart<CAppServices>(); }

// The application's services of a run without windows: the recording
// display, choosers that choose nothing (the document answers its
// questions from its script there and never asks them), the spoken
// council, the noted chronology, the keeper that opens no window, the
// plain application windows and no control setup; each phase a stand-in
// and no ending; the save tasks' messages in the platform's box.
CAppServices HeadlessAppServices();
