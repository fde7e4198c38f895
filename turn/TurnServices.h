#pragma once
// The turn's part of the game's services (platform/Service.h tells the
// pattern): what the command phase and the computer's plans call above
// the turn. WireGame builds it; tests take it from
// tests/support/TestServices.h.
#include "world/Services.h"

class CPlanMakers;
class CPlanWatch;
class CExpeditionWar;
class CExpeditionDialogs;
class CUnitChoices;
class CPlayerTurns;
class CTurnDisplay;
class COfficerMoves;

struct CTurnServices {
  static constexpr const char* kPartName = "turn services";
  // What a tool watches of the plans (the soak counts them).
  Service<CPlanWatch> planWatch;
  // The computer's plans by command.
  Service<const CPlanMakers> planMakers;
  // The war an expedition hands its armies to.
  Service<CExpeditionWar> war;
  // A human approver's review of an expedition, a human supporter's army.
  Service<CExpeditionDialogs> expeditionDialogs;
  // What a confirmed unit dialog does with its officers' choices.
  Service<CUnitChoices> unitChoices;
  // A human-controlled officer's turn in the command phase.
  Service<CPlayerTurns> playerTurns;
  // The command phase's return-to-title flag, music, acting officer and
  // reports.
  Service<CTurnDisplay> display;
  // How an officer changes force, city, status or dies.
  Service<COfficerMoves> officerMoves;
};

// The turn's part as wired; a run that never wired it ends here, named.
inline CTurnServices& TurnServices() { return ServicePart<CTurnServices>(); }

// The turn's services of a run without windows and without the war: the
// stand-in war records each expedition's request and ends, a player's
// officer is marked as having acted, and the display shows nothing.
CTurnServices HeadlessTurnServices();
