#pragma once
// The main map's part of the game's services (platform/Service.h tells the
// pattern): the view's panels and town pictures, the ending's scenes, the
// player's commands and the system menu's editors. Its row in `kParts`
// (wiring/GameWiring.cpp) places the game's or the headless one.
#include "world/Services.h"

class CEndingScenes;
class CMainMapParts;
class CPlayerCommandMakers;
class CPlayerEditors;

struct CMainMapServices {
  static constexpr const char* kPartName = "main map services";
  // The panels and town pictures the main map view places.
  Service<CMainMapParts> parts;
  // The ending's scenes.
  Service<CEndingScenes> endingScenes;
  // The player's commands by id.
  Service<const CPlayerCommandMakers> playerCommands;
  // The officer and city editors of the system menu (mainmap/PlayerStrategy.h).
  Service<CPlayerEditors> editors;
};

// The main map's part as wired; a run that never wired it ends here, named.
inline CMainMapServices& MainMapServices() { return ServicePart<CMainMapServices>(); }

// The main map's services of a run without windows: plain panels, ending
// scenes not played, no player commands and the plain editors.
CMainMapServices HeadlessMainMapServices();
