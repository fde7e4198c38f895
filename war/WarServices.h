#pragma once
// The war's part of the game's services (platform/Service.h tells the
// pattern): every screen, dialog and maker the war calls in a library above
// it. WireGame builds it; tests take it from tests/support/TestServices.h.
#include "world/Services.h"

class CFieldDialogs;
class CFieldHooks;
class CFieldScreen;
class CFieldWatch;
class CSiegeScreen;
class CWarDialogs;
class CSiegeMakers;
class CSiegeSound;
class CSiegeCastleState;
class COperationsScreen;
class CWarRoadDialogs;
class CWarPhaseMakers;
class CWarCommandMakers;

struct CWarServices {
  static constexpr const char* kPartName = "war services";
  // The siege screen: its panels, scenes, pickers and menus.
  Service<CSiegeScreen> siegeScreen;
  // A player-run unit's dialogs in a field battle.
  Service<CFieldDialogs> fieldDialogs;
  // What the computer's units try in a field battle (tests count it).
  Service<CFieldWatch> fieldWatch;
  // The field screen: the switch to it, the view the battle draws on and
  // the player's unit turns.
  Service<CFieldScreen> fieldScreen;
  // The trap check and the campaign's scenes the field battle pushes.
  Service<CFieldHooks> fieldHooks;
  // The siege's order list, the strategy preparation and the summon dialog.
  Service<CWarDialogs> warDialogs;
  // The siege's unit turns and the conscription's question.
  Service<CSiegeMakers> siegeMakers;
  // The siege animations' sounds and the castle their gate and wall show.
  Service<CSiegeSound> siegeSound;
  Service<const CSiegeCastleState> siegeCastle;
  // The operations screen and the players' phases on it.
  Service<COperationsScreen> operationsScreen;
  // The opening's army dialogs and the aftermath's prisoner dialog.
  Service<CWarRoadDialogs> roadDialogs;
  // The war sequence's phases after the opening.
  Service<CWarPhaseMakers> phaseMakers;
  // The battle commands' makers by battle and kind.
  Service<const CWarCommandMakers> commandMakers;
};

// The war's part as wired; a run that never wired it ends here, named.
inline CWarServices& WarServices() { return ServicePart<CWarServices>(); }

// The war's services of a run without windows: each screen's headless twin.
CWarServices HeadlessWarServices();
