#pragma once
// The world's part of the game's services (platform/Service.h tells the
// pattern): what the entities call in the application above them. WireGame
// builds it; tests take it from tests/support/TestServices.h.
#include "world/Services.h"

class CWorldTexts;
class CWorldShell;

struct CWorldServices {
  static constexpr const char* kPartName = "world services";
  // Numbered message texts and the profile's values.
  Service<CWorldTexts> texts;
  // The open document, the save files' clock and the scenario messages.
  Service<CWorldShell> shell;
};

// The world's part as wired; a run that never wired it ends here, named.
inline CWorldServices& WorldServices() { return ServicePart<CWorldServices>(); }

// The world's services of a run without windows: texts from the installed
// message managers, profile values in memory and the headless shell.
CWorldServices HeadlessWorldServices();
