/*
 * Hands the last attack and last stand-by to the war manager; with no war, both are dropped.
 */
#include "war/field/FieldMemory.h"

#include "war/WarButaiList.h"
#include "war/WarManager.h"

void SetLastAttack(CWarButai* attacker, CWarButai* attacked) {
  if (CWarManager* war = GetWarManager()) war->SetLastAttack(attacker, attacked);
}
void SetLastStandBy(CWarButai* unit) {
  if (CWarManager* war = GetWarManager()) war->SetLastStandBy(unit);
}
