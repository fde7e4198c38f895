#include "war/field/FieldMemory.h"

#include "war/WarButaiList.h"

namespace {
struct Memory {
  const CWarManager* war = nullptr;
  CWarButai* attacker = nullptr;
  CWarButai* attacked = nullptr;
  CWarButai* standBy = nullptr;
};
// The memory of the running war; another war (or none) reads it empty.
Memory& Current() {
  static Memory m;
  if (m.war != GetWarManager()) m = Memory{GetWarManager()};
  return m;
}
}  // namespace

void SetLastAttack(CWarButai* attacker, CWarButai* attacked) {
  Memory& m = Current();
  m.attacker = attacker;
  m.attacked = attacked;
}
CWarButai* GetLastAttacker() { return Current().attacker; }
CWarButai* GetLastAttacked() { return Current().attacked; }
void SetLastStandBy(CWarButai* unit) { Current().standBy = unit; }
CWarButai* GetLastStandBy() { return Current().standBy; }
