#pragma once
// The war road: the war sequence and its opening, the attack on an unowned
// city, the field battle fought without display and the siege.
class CExpeditionWar;

// The expedition's war in the game: the war sequence.
CExpeditionWar& GameExpeditionWar();
