#pragma once
// Who fights in each campaign battle and on which ground: shared by the
// battles' scripts and the field maps, which mark the cells the scenes name.
#include <vector>

#include "tools/KitWorld.h"

namespace tavo::tool {

struct CastUnit {
  int officer;
  int kind;
};

// Who fights in a battle. -1 for a commander or advisor: one of the world's
// other officers; -1 for a main army's ruler: that side's commander.
struct Cast {
  int player = -1;
  int offRuler = -1, offAllyRuler = -1, defRuler = -1, defAllyRuler = -1;
  int offCmd = -1, offAdv = -1, defCmd = -1, defAdv = -1;
  std::vector<CastUnit> units;
};

const std::vector<Cast>& Casts();

// The defended city of a battle and its neighbour slots that lead over a
// place, turned by the battle; enough for the attackers and every later
// army the cast brings (kinds 1, 2, 4, 5).
struct Ground {
  int defended = -1;
  std::vector<int> slots;
};
Ground FindGround(int battle, const KitWorld& world);

}  // namespace tavo::tool
