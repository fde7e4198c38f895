#pragma once
// What the field commands remember for the campaign scenes: the last attack
// (attacker and attacked, both null when the last attempt did not act) and
// the last unit that stood by, kept by the war manager (a new war starts
// with them empty); the scenes read them from the war manager.
class CWarButai;

void SetLastAttack(CWarButai* attacker, CWarButai* attacked);
void SetLastStandBy(CWarButai* unit);
