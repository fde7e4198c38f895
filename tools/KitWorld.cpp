#include "tools/KitWorld.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_world {
namespace {

struct Glyph {
  const char* hanzi;
  const char* reading;
};
// A city's reading fills a field of six letters, so each half of its name
// is a syllable of three letters at most.
constexpr Glyph kCityFirst[] = {{"西", "xi"},  {"南", "nan"}, {"北", "bei"}, {"下", "xia"},
                                {"安", "an"},  {"新", "xin"}, {"白", "bai"}, {"高", "gao"},
                                {"臨", "lin"}, {"河", "he"},  {"武", "wu"},  {"丹", "dan"}};
constexpr Glyph kCitySecond[] = {{"陰", "yin"}, {"丘", "qiu"}, {"都", "du"}, {"邑", "yi"}, {"浦", "pu"},
                                 {"口", "kou"}, {"門", "men"}, {"谷", "gu"}, {"湖", "hu"}, {"渠", "qu"}};
constexpr Glyph kProvince[] = {{"雲", "yun"}, {"霞", "xia"},  {"松", "song"}, {"柏", "bo"},   {"梅", "mei"},
                               {"蘭", "lan"}, {"楓", "feng"}, {"竹", "zhu"},  {"泉", "quan"}, {"嵐", "lan"},
                               {"鶴", "he"},  {"龍", "long"}, {"虎", "hu"},   {"鳳", "feng"}, {"麟", "lin"},
                               {"玉", "yu"},  {"金", "jin"},  {"翠", "cui"}};
constexpr const char* kSpotEnd[] = {"嶺", "坡", "渡", "峽", "灘", "林", "丘", "澤"};

constexpr int kCellW = kWorldWidth / kWorldGridW;
constexpr int kCellH = kWorldHeight / kWorldGridH;
constexpr int kRivers = 3;

void AddLink(KitWorld& w, int a, int b, int kind, int& spots) {
  int sa = 0, sb = 0;
  while (sa < kNeighbourSlots && w.neighbour[a][sa] >= 0) ++sa;
  while (sb < kNeighbourSlots && w.neighbour[b][sb] >= 0) ++sb;
  if (sa == kNeighbourSlots || sb == kNeighbourSlots || spots >= kSpotCount) return;
  w.neighbour[a][sa] = b;
  w.neighbour[b][sb] = a;
  w.route[a][sa] = w.route[b][sb] = kind;
  w.spot[a][sa] = w.spot[b][sb] = spots;
  KitPlace& p = w.places[static_cast<std::size_t>(spots++)];
  p.from = a;
  p.to = b;
  p.x = (w.x[a] + w.x[b]) / 2;
  p.y = (w.y[a] + w.y[b]) / 2;
}

// The river k: its row gap, where it rises and its course.
int RiverGap(int k) { return 1 + (k * 2) % (kWorldGridH - 1); }
int RiverSource(std::uint32_t seed, int k) { return 40 + static_cast<int>(art::Hash(seed, 900 + k) % 300); }
int RiverY(std::uint32_t seed, int k, int mx) {
  return RiverGap(k) * kCellH + (art::Noise(seed ^ (0xA511E9B3u + k), mx, 0, 90) - 128) * 22 / 128;
}

std::unique_ptr<KitWorld> Build(std::uint32_t seed) {
  auto w = std::make_unique<KitWorld>();
  w->seed = seed;
  KitRandom rnd(seed * 7919u + 0x51ED270Bu);
  // Cities on a loose grid, each within its own cell and clear of the rivers
  // that run along the gaps between the rows.
  for (int c = 0; c < kToshiCount; ++c) {
    const int gx = c % kWorldGridW, gy = c / kWorldGridW;
    w->x[c] = gx * kCellW + kCellW / 2 + rnd.Range(-28, 28);
    w->y[c] = gy * kCellH + kCellH / 2 + rnd.Range(-26, 26);
  }
  for (auto& row : w->neighbour) row.fill(-1);
  for (auto& row : w->spot) row.fill(-1);
  for (auto& row : w->route) row.fill(0);
  // Each city joined to its right and lower neighbours, with a few
  // diagonals; so the map is connected and symmetric.
  int spots = 0;
  for (int gy = 0; gy < kWorldGridH; ++gy)
    for (int gx = 0; gx < kWorldGridW; ++gx) {
      const int c = gy * kWorldGridW + gx;
      auto kind = [&] { return rnd.Chance(60) ? 0 : rnd.Range(1, 4); };
      if (gx + 1 < kWorldGridW) AddLink(*w, c, c + 1, kind(), spots);
      if (gy + 1 < kWorldGridH) AddLink(*w, c, c + kWorldGridW, kind(), spots);
      if (gx + 1 < kWorldGridW && gy + 1 < kWorldGridH && rnd.Chance(25))
        AddLink(*w, c, c + kWorldGridW + 1, kind(), spots);
    }
  std::set<int> taken;
  for (int c = 0; c < kToshiCount; ++c) {
    int pick;
    do {
      pick = rnd.Int(static_cast<int>(std::size(kCityFirst) * std::size(kCitySecond)));
    } while (!taken.insert(pick).second);
    const auto& first = kCityFirst[pick / static_cast<int>(std::size(kCitySecond))];
    const auto& second = kCitySecond[pick % static_cast<int>(std::size(kCitySecond))];
    w->cityName[c] = std::string(first.hanzi) + second.hanzi;
    w->cityReading[c] = std::string(first.reading) + second.reading;
  }
  // Province p: three neighbouring cities of one grid row.
  for (int p = 0; p < kShuuCount; ++p) {
    w->provinceName[p] = std::string(kProvince[p].hanzi) + "州";
    w->provinceReading[p] = std::string(kProvince[p].reading) + "zhou";
    const int row = p / 3, col = (p % 3) * 3;
    for (int s = 0; s < 3; ++s) {
      w->provinceCities[p][s] = row * kWorldGridW + col + s;
      w->province[row * kWorldGridW + col + s] = p;
    }
  }
  for (int i = 0; i < kSpotCount; ++i) {
    KitPlace& place = w->places[static_cast<std::size_t>(i)];
    std::string name = std::string(kProvince[i % kShuuCount].hanzi) + kSpotEnd[(i / kShuuCount) % std::size(kSpotEnd)];
    if (i >= kShuuCount * static_cast<int>(std::size(kSpotEnd)))
      name = std::string(kCityFirst[i % std::size(kCityFirst)].hanzi) + name;
    place.name = name;
    place.fieldNumber = rnd.Int(20);
    // The objective on the road this place guards: 1-6 names objective 0-5.
    place.layoutNumber = 1 + rnd.Int(6);
  }
  return w;
}

}  // namespace
}  // namespace kit_world

int KitWorld::Elevation(int mx, int my) const {
  using namespace kit_world;
  int e = 90 + art::Noise2(seed, mx, my, 180) * 100 / 255;
  // Ranges of hills and mountains.
  const int ridge = art::Noise(seed ^ 0x3C6EF372u, mx, my, 110);
  if (ridge > 140) e += (ridge - 140) * 6 / 5;
  // Cities stand on open land.
  const int gx = std::clamp(mx / kCellW, 0, kWorldGridW - 1), gy = std::clamp(my / kCellH, 0, kWorldGridH - 1);
  for (int yy = std::max(0, gy - 1); yy <= std::min(kWorldGridH - 1, gy + 1); ++yy)
    for (int xx = std::max(0, gx - 1); xx <= std::min(kWorldGridW - 1, gx + 1); ++xx) {
      const int c = yy * kWorldGridW + xx;
      const int dx = mx - x[c], dy = my - y[c];
      const int d2 = dx * dx + dy * dy;
      if (d2 < 30 * 30) e = std::max(e, 110 - d2 / 30);
      if (d2 < 20 * 20) e = std::min(e, 150);
    }
  // The coast runs just beyond the outer cities of the east and the south.
  const int edge = 26 + (art::Noise(seed ^ 0x1B873593u, mx, my, 60) - 128) / 6;
  const int east = mx - (x[gy * kWorldGridW + kWorldGridW - 1] + edge);
  const int south = my - (y[(kWorldGridH - 1) * kWorldGridW + gx] + edge);
  const int shore = std::max(east, south);
  if (shore > 0) e = std::min(e, KitWorld::kSeaLevel - 1 - shore);
  return std::clamp(e, 0, 255);
}

bool KitWorld::IsRiver(int mx, int my) const {
  using namespace kit_world;
  for (int k = 0; k < kRivers; ++k) {
    if (mx < RiverSource(seed, k)) continue;
    const int width = 2 + (mx - RiverSource(seed, k)) / 300;
    if (std::abs(my - RiverY(seed, k, mx)) <= width) return true;
  }
  return false;
}

const KitWorld& GetKitWorld(std::uint32_t seed) {
  using namespace kit_world;
  static std::mutex mutex;
  static std::map<std::uint32_t, std::unique_ptr<KitWorld>> worlds;
  std::lock_guard lock(mutex);
  auto& slot = worlds[seed];
  if (!slot) slot = Build(seed);
  return *slot;
}

}  // namespace tavo::tool

namespace tavo::tool {

namespace kit_world {
namespace {

// The camp of each quarter and, opposite, the ground the defenders hold.
constexpr int kCampCell[4][2] = {{6, 18}, {1, 6}, {13, 1}, {18, 13}};

std::uint32_t FieldHash(std::uint32_t seed, int field) {
  return art::Hash(seed, 0xF1E1Du + static_cast<std::uint32_t>(field));
}

// The road from the camp to the defended ground: along the camp's axis to
// the middle line, across, then on to the ground.
template <class Visit>
void WalkRoad(const KitFieldPlan& plan, Visit&& visit) {
  const bool vertical = plan.campQuarter == 0 || plan.campQuarter == 2;
  int x = plan.campX, y = plan.campY;
  visit(x, y);
  if (vertical) {
    const int my = (plan.campY + plan.homeY) / 2;
    while (y != my) visit(x, y += (my > y ? 1 : -1));
    while (x != plan.homeX) visit(x += (plan.homeX > x ? 1 : -1), y);
    while (y != plan.homeY) visit(x, y += (plan.homeY > y ? 1 : -1));
  } else {
    const int mx = (plan.campX + plan.homeX) / 2;
    while (x != mx) visit(x += (mx > x ? 1 : -1), y);
    while (y != plan.homeY) visit(x, y += (plan.homeY > y ? 1 : -1));
    while (x != plan.homeX) visit(x += (plan.homeX > x ? 1 : -1), y);
  }
}

int RiverLine(std::uint32_t s, int along) {
  return 4 + static_cast<int>(s % 12) + (art::Noise(s, 0, along * 8, 40) - 128) / 40;
}
bool HasRiver(int field) { return field % 3 != 2; }
// A river runs across the road's long axis.
bool IsRiverCell(const KitFieldPlan& plan, std::uint32_t s, int field, int x, int y) {
  if (!HasRiver(field)) return false;
  const bool vertical = plan.campQuarter == 0 || plan.campQuarter == 2;
  return vertical ? (y == RiverLine(s, x)) : (x == RiverLine(s, y));
}
int Near(int x, int y, int px, int py) { return std::abs(x - px) + std::abs(y - py); }

}  // namespace
}  // namespace kit_world

KitFieldPlan GetKitFieldPlan(std::uint32_t seed, int field) {
  using namespace kit_world;
  const std::uint32_t s = FieldHash(seed, field);
  KitFieldPlan plan;
  plan.campQuarter = static_cast<int>((s >> 4) % 4);
  plan.campX = kCampCell[plan.campQuarter][0];
  plan.campY = kCampCell[plan.campQuarter][1];
  const int home = (plan.campQuarter + 2) % 4;
  plan.homeX = kCampCell[home][0];
  plan.homeY = kCampCell[home][1];
  // Six structures spread along the road, clear of the river and of the
  // camp and home grounds, from the defended end.
  std::vector<std::array<int, 2>> road;
  WalkRoad(plan, [&](int x, int y) {
    if (Near(x, y, plan.campX, plan.campY) > 2 && Near(x, y, plan.homeX, plan.homeY) > 2 &&
        !IsRiverCell(plan, s, field, x, y) && !IsRiverCell(plan, s, field, x + 1, y) &&
        !IsRiverCell(plan, s, field, x - 1, y) && !IsRiverCell(plan, s, field, x, y + 1) &&
        !IsRiverCell(plan, s, field, x, y - 1))
      road.push_back({x, y});
  });
  if (road.size() < 6) {
    road.clear();
    WalkRoad(plan, [&](int x, int y) { road.push_back({x, y}); });
  }
  std::reverse(road.begin(), road.end());
  const int n = static_cast<int>(road.size());
  for (int i = 0; i < 6; ++i) plan.sites[static_cast<std::size_t>(i)] = road[static_cast<std::size_t>((2 * i + 1) * n / 12)];
  return plan;
}

KitFieldCell GetKitFieldCell(std::uint32_t seed, int field, int x, int y) {
  using namespace kit_world;
  // The plan of a field is asked for every cell: keep the last one.
  thread_local std::uint32_t cachedSeed = 0;
  thread_local int cachedField = -1;
  thread_local KitFieldPlan plan;
  thread_local std::array<std::array<signed char, kFieldCells>, kFieldCells> road{};
  if (cachedField != field || cachedSeed != seed) {
    plan = GetKitFieldPlan(seed, field);
    for (auto& row : road) row.fill(0);
    WalkRoad(plan, [&](int rx, int ry) { road[static_cast<std::size_t>(ry)][static_cast<std::size_t>(rx)] = 1; });
    cachedSeed = seed, cachedField = field;
  }
  const std::uint32_t s = FieldHash(seed, field);
  KitFieldCell cell;
  const int e = art::Noise2(s, x * 16, y * 16, 96);
  const int wood = art::Noise(s ^ 0xABCDu, x * 16, y * 16, 64);
  if (e > 215)
    cell.terrain = kFieldPeak;
  else if (e > 180)
    cell.terrain = kFieldMountain;
  else if (wood > 170)
    cell.terrain = kFieldForest;
  else if (wood < 55)
    cell.terrain = kFieldMarsh;
  else
    cell.terrain = wood > 110 ? kFieldGrass : kFieldPlain;
  // Some fields reach the sea in one corner.
  if (field % 5 == 4) {
    const int corner = static_cast<int>((s >> 12) % 4);
    const int cx = (corner & 1) ? 19 : 0, cy = (corner & 2) ? 19 : 0;
    if (Near(x, y, cx, cy) < 4) cell.terrain = kFieldSea;
  }
  const bool river = IsRiverCell(plan, s, field, x, y);
  if (river) cell.terrain = (((plan.campQuarter % 2 == 0) ? x : y) % 5 == 2) ? kFieldShallows : kFieldRiver;
  // The camp and the defended ground are open land.
  const int campNear = Near(x, y, plan.campX, plan.campY), homeNear = Near(x, y, plan.homeX, plan.homeY);
  if ((campNear <= 3 || homeNear <= 3) && !river) cell.terrain = (x + y) % 3 ? kFieldPlain : kFieldGrass;
  // The castle's grounds around the castle structure.
  const auto& castle = plan.sites[2];
  if (Near(x, y, castle[0], castle[1]) == 1 && !river) cell.terrain = kFieldCastle;
  if (road[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
    if (river) {
      cell.terrain = kFieldRiver;
      cell.structure = (plan.campQuarter % 2 == 0) ? 1 : 0;
    } else {
      cell.terrain = kFieldRoad;
    }
  }
  static constexpr int kSiteStructure[6] = {3, 6, 5, 4, 2, 7};
  for (int i = 0; i < 6; ++i) {
    const auto& site = plan.sites[static_cast<std::size_t>(i)];
    if (site[0] != x || site[1] != y) continue;
    cell.structure = kSiteStructure[i];
    if (cell.structure == 2) cell.terrain = kFieldMountain;
  }
  if (x == plan.campX && y == plan.campY) cell.structure = 8;
  return cell;
}

}  // namespace tavo::tool
