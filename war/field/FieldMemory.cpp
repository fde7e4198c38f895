#include "war/field/FieldMemory.h"

#include "war/WarButaiList.h"
#include "war/WarManager.h"

void SetLastAttack(CWarButai* attacker, CWarButai* attacked) {
  if (CWarManager* war = GetWarManager()) war->SetLastAttack(attacker, attacked);
}
CWarButai* GetLastAttacker() { return WarManagerExists() ? GetWarManager()->GetLastAttacker() : nullptr; }
CWarButai* GetLastAttacked() { return WarManagerExists() ? GetWarManager()->GetLastAttacked() : nullptr; }
void SetLastStandBy(CWarButai* unit) {
  if (CWarManager* war = GetWarManager()) war->SetLastStandBy(unit);
}
CWarButai* GetLastStandBy() { return WarManagerExists() ? GetWarManager()->GetLastStandBy() : nullptr; }
