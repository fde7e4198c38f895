#pragma once
// Fixture wars on the sample world: a document with the first scenario's
// world, a fresh war manager, officers set to the numbers a test needs and
// field maps drawn as 20 x 20 text pictures.
#include <string>

#include "tests/support/WorldFixture.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"

namespace wartest {

class WarWorld {
 public:
  WarWorld();
  ~WarWorld();
  CGameData& Data() { return doc.Data(); }
  CWarManager& War() { return *CreateWarManager(); }
  // A serving officer (the n-th found from the first), set to these
  // numbers, with no skills, equipment or treasure, healthy, not a player.
  CBushou* Officer(int n, int war = 60, int intelligence = 60, int soldiers = 5000, int training = 60, int heika = 0);
  // A unit of the officer in the army kind, on the field at (x, y).
  CWarButai* Unit(CBushou* officer, int armyKind, int x = -1, int y = -1);
  // A map from a picture: . 平地 ^ 高山 m 山 ~ 河川 S 海 = 街道 " 草地 , 濕地
  // f 森林 s 淺灘 # 城內 (rows of 20; missing rows are 平地).
  CWarYasenMap& Map(const char* picture);

  CWorldFixtureDoc doc;
};

// Cells of a list as a 20 x 20 picture: * in the list, U the given unit,
// E an enemy of it, A an ally; other cells show their terrain letter.
std::string Picture(const CWarMapNodeList& cells, const CWarButai* unit);

}  // namespace wartest
