#pragma once
// The new game's battle option turned off for one case: every battle chance
// is then drawn keyed and repeats for the same units, day and weather, as a
// case needs that foretells a draw and then watches it come.
#include "world/GameData.h"
#include "world/GameRecord.h"

class CRepeatableBattles {
 public:
  CRepeatableBattles() {
    if (CGameRecord* r = DocGameRecord()) r->SetBattleAnimationOff();
  }
  ~CRepeatableBattles() {
    if (CGameRecord* r = DocGameRecord()) r->ClearBattleAnimationOff();
  }
  CRepeatableBattles(const CRepeatableBattles&) = delete;
  CRepeatableBattles& operator=(const CRepeatableBattles&) = delete;
};
