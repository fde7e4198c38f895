#pragma once
// The one world of the sample data set: where the 54 cities lie, which
// roads join them, the places on those roads, the provinces and every name.
// Every scenario is written over this world; scenarios differ only in who
// holds what and when. The maps of the image kit are drawn from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/Shuu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace tavo::tool {

// A small deterministic generator (the kit must not depend on the game's).
class KitRandom {
 public:
  explicit KitRandom(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Int(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  int Range(int lo, int hi) { return lo + Int(hi - lo + 1); }
  bool Chance(int percent) { return Int(100) < percent; }

 private:
  std::uint32_t s_;
};

// Map units: the world is kWorldWidth x kWorldHeight; pictures scale it.
constexpr int kWorldWidth = 1024;
constexpr int kWorldHeight = 768;
constexpr int kWorldGridW = 9;
constexpr int kWorldGridH = 6;

struct KitPlace {
  std::string name;  // UTF-8
  int fieldNumber = 0;
  int layoutNumber = 0;
  int from = -1, to = -1;  // the route it lies on; -1 for a place off the map
  int x = 0, y = 0;
};

struct KitWorld {
  std::uint32_t seed = 0;
  std::array<int, kToshiCount> x{}, y{};
  std::array<std::array<int, kNeighbourSlots>, kToshiCount> neighbour{};
  std::array<std::array<int, kNeighbourSlots>, kToshiCount> route{};
  std::array<std::array<int, kNeighbourSlots>, kToshiCount> spot{};
  std::array<std::string, kToshiCount> cityName, cityReading;  // UTF-8, ASCII
  std::array<int, kToshiCount> province{};
  std::array<std::string, kShuuCount> provinceName, provinceReading;
  std::array<std::array<int, 3>, kShuuCount> provinceCities{};
  std::vector<KitPlace> places = std::vector<KitPlace>(kSpotCount);

  // Height of the land at a map point, 0-255; below kSeaLevel is water.
  int Elevation(int mx, int my) const;
  // Whether a river runs through the map point (rivers run west to east
  // between the rows of cities).
  bool IsRiver(int mx, int my) const;
  static constexpr int kSeaLevel = 70;
  static constexpr int kHills = 165;
  static constexpr int kMountains = 200;
};

// The world of a seed (built once and kept).
const KitWorld& GetKitWorld(std::uint32_t seed);

}  // namespace tavo::tool

namespace tavo::tool {

// The battlefield `field` (a place's field number) on its 20 x 20 cells, in
// the field map's own kinds: its terrain (0 高山 1 山 2 河川 3 海 4 街道 5 平地
// 6 草地 7 濕地 8 森林 9 淺灘 10 城內) and the structure standing on a cell (-1
// none, 0-1 橋, 2 山, 3-4 關, 5 城, 6 砦, 7 洲, 8 陣營). The operations pictures
// and the field-map file are both drawn from it.
enum KitFieldTerrain { kFieldPeak, kFieldMountain, kFieldRiver, kFieldSea, kFieldRoad, kFieldPlain, kFieldGrass,
                       kFieldMarsh, kFieldForest, kFieldShallows, kFieldCastle, kFieldTerrainCount };
constexpr int kFieldCells = 20;
struct KitFieldCell {
  int terrain = kFieldPlain;
  int structure = -1;
};
// Where a battlefield's camp (the attackers' objective) and the defended
// ground lie, and the six structures along its road, from the defended end.
struct KitFieldPlan {
  int campQuarter = 0;  // the side of the map: 0 bottom, 1 left, 2 top, 3 right
  int campX = 0, campY = 0;
  int homeX = 0, homeY = 0;  // the defended ground
  std::array<std::array<int, 2>, 6> sites{};
};
KitFieldPlan GetKitFieldPlan(std::uint32_t seed, int field);
KitFieldCell GetKitFieldCell(std::uint32_t seed, int field, int x, int y);
inline int GetKitFieldTerrain(std::uint32_t seed, int field, int x, int y) {
  return GetKitFieldCell(seed, field, x, y).terrain;
}

}  // namespace tavo::tool
