#pragma once
// The dialog framework's part of the game's services (platform/Service.h
// tells the pattern): what its windows ask of the libraries around it.
// WireGame builds it; tests take it from tests/support/TestServices.h.
#include "world/Services.h"

class CDesktop;
class CDialogHost;
class CInfoRequests;
class CUnitOfficers;

struct CUiServices {
  static constexpr const char* kPartName = "ui services";
  // The officer of a battle unit, as the war's model reads it.
  Service<CUnitOfficers> unitOfficers;
  // The desktop's input method and its opener of a link's target.
  Service<CDesktop> desktop;
  // The application and its document as the dialogs see them.
  Service<CDialogHost> dialogHost;
  // Where a list's information variant sends a clicked object.
  Service<CInfoRequests> infoRequests;
};

// The dialog framework's part as wired; a run that never wired it ends
// here, named.
inline CUiServices& UiServices() { return ServicePart<CUiServices>(); }
