#pragma once
// The war road as the game starts it: the expedition's war, the sequence
// that runs a war's phases from its opening to its aftermath (their makers:
// WarRoadPhaseMakers(), war/road/WarPhaseMakers.h).
class CExpeditionWar;

// The expedition's war in the game: the war sequence.
CExpeditionWar& GameExpeditionWar();
