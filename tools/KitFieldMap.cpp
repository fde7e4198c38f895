/*
 * Builds a 20 x 20 battlefield for a place and packs the fields of all places into one archive.
 * BuildFieldMapEntry copies the ground from the kit's field, sets the objectives, lets
 * PinCampaignCells move them, and only then lays the entry cells. That order matters: Free rejects
 * cells holding an objective or an earlier entry, so whatever is laid first has first claim.
 * Encoding only reads the finished entry.
 */
#include "tools/KitFieldMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/CampaignKit.h"
#include "tools/DataKit.h"
#include "tools/KitWorld.h"

namespace tavo::tool {

namespace kit_field_map {
namespace {
constexpr int kSize = kFieldCells;

bool Passable(const FieldMapCell& c) { return c.terrain != kFieldPeak && c.terrain != kFieldSea; }
bool Free(const FieldMapCell& c) { return Passable(c) && c.objective < 0 && c.entry < 0; }

// Lays numbers first..first+9 on the free cells nearest to (px, py) (row by
// row among equal distances).
void LayAround(FieldMapEntry& e, int px, int py, int first) {
  std::vector<int> cells;
  for (int i = 0; i < 400; ++i)
    if (Free(e[static_cast<std::size_t>(i)])) cells.push_back(i);
  // The cells were gathered row by row, so only a stable sort keeps that order among equal
  // distances and gives the same layout each time.
  std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) {
    return std::abs(a % kSize - px) + std::abs(a / kSize - py) < std::abs(b % kSize - px) + std::abs(b / kSize - py);
  });
  for (int n = 0; n < 10 && n < static_cast<int>(cells.size()); ++n)
    e[static_cast<std::size_t>(cells[static_cast<std::size_t>(n)])].entry = first + n;
}

bool IsStronghold(int structure) { return structure >= 3 && structure <= 6; }  // 關, 城, 砦
int Distance(int cell, int x, int y) { return std::abs(cell % kSize - x) + std::abs(cell / kSize - y); }

// The cells a campaign battle's scenes name become passable land; a pinned
// stronghold is the nearest unpinned objective of 0-5 moved there, keeping
// its structure when that is a stronghold and a fort otherwise. A pinned
// base becomes objective 5 by trading numbers with the objective nearest
// the defended ground.
void PinCampaignCells(FieldMapEntry& e, std::uint32_t seed, int place, const KitFieldPlan& plan) {
  // Holds objective numbers, not cells: nearest passes over them, so a later pin can't carry off a
  // stronghold already settled.
  std::vector<int> pinned;
  const auto nearest = [&](int x, int y) {
    int best = -1;
    for (int i = 0; i < kSize * kSize; ++i) {
      const int k = e[static_cast<std::size_t>(i)].objective;
      if (k < 0 || k > 5 || std::count(pinned.begin(), pinned.end(), k)) continue;
      if (best < 0 || Distance(i, x, y) < Distance(best, x, y)) best = i;
    }
    return best;
  };
  // A stronghold already on the cell wins; otherwise the given structure is used if it is one, and
  // 6 if not.
  const auto fortify = [](FieldMapCell& c, int structure) {
    if (!IsStronghold(c.structure)) c.structure = IsStronghold(structure) ? structure : 6;
  };
  for (const CampaignPin& pin : GetCampaignPins(seed, place)) {
    if (pin.x < 0) {
      const int at = nearest(plan.homeX, plan.homeY);
      if (at < 0) continue;
      FieldMapCell& base = e[static_cast<std::size_t>(at)];
      // The old holder of 5 must take the base's number before the base becomes 5, or two cells
      // would hold 5. If the base held 2, the old holder ends with 2.
      for (FieldMapCell& c : e)
        if (c.objective == 5) c.objective = base.objective;
      base.objective = 5;
      fortify(base, base.structure);
      pinned.push_back(5);
      continue;
    }
    FieldMapCell& c = e[static_cast<std::size_t>(pin.x + kSize * pin.y)];
    // River and shallows count as passable, yet a pinned cell there is still turned to plain and
    // loses its structure.
    if (!Passable(c) || c.terrain == kFieldRiver || c.terrain == kFieldShallows) {
      c.terrain = kFieldPlain;
      c.structure = -1;
    }
    if (!pin.objective || (c.objective >= 0 && c.objective < 6)) {
      if (c.objective >= 0) pinned.push_back(c.objective);
      if (pin.objective) fortify(c, c.structure);
      continue;
    }
    const int from = nearest(pin.x, pin.y);
    if (from < 0) continue;
    // Only the number moves; the old cell keeps its terrain and structure.
    FieldMapCell& old = e[static_cast<std::size_t>(from)];
    c.objective = old.objective;
    fortify(c, old.structure);
    old.objective = -1;
    pinned.push_back(c.objective);
  }
}

// The map's edge, clockwise from the top-left corner.
std::vector<int> EdgeCells() {
  // Each corner is added once: 20 + 19 + 19 + 18 = 76 cells, with the corners at 0, 19, 38 and 57.
  std::vector<int> edge;
  for (int x = 0; x < kSize; ++x) edge.push_back(x);
  for (int y = 1; y < kSize; ++y) edge.push_back(kSize - 1 + y * kSize);
  for (int x = kSize - 2; x >= 0; --x) edge.push_back(x + (kSize - 1) * kSize);
  for (int y = kSize - 2; y >= 1; --y) edge.push_back(y * kSize);
  return edge;
}
}  // namespace
}  // namespace kit_field_map

FieldMapEntry BuildFieldMapEntry(std::uint32_t seed, int p) {
  using namespace kit_field_map;
  const KitWorld& w = GetKitWorld(seed);
  const KitPlace& place = w.places[static_cast<std::size_t>(p)];
  const int field = place.fieldNumber;
  const KitFieldPlan plan = GetKitFieldPlan(seed, field);
  FieldMapEntry e;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const KitFieldCell c = GetKitFieldCell(seed, field, x, y);
      e[static_cast<std::size_t>(x + kSize * y)] = FieldMapCell{c.terrain, c.structure, -1, -1};
    }
  // Objectives 0-5 on the road's structures, turned by the place so that
  // places sharing a field guard different ones first; the camp is 6.
  for (int k = 0; k < 6; ++k) {
    // For place 7, objective 0 goes on site 1 and objective 5 on site 0.
    const auto& site = plan.sites[static_cast<std::size_t>((k + p) % 6)];
    e[static_cast<std::size_t>(site[0] + kSize * site[1])].objective = k;
  }
  e[static_cast<std::size_t>(plan.campX + kSize * plan.campY)].objective = 6;
  PinCampaignCells(e, seed, p, plan);
  LayAround(e, plan.homeX, plan.homeY, 1);
  LayAround(e, plan.campX, plan.campY, 11);
  // Neighbour n of the place's city comes in at the edge that faces it.
  const std::vector<int> edge = EdgeCells();
  const int city = place.to >= 0 ? place.to : place.from;
  for (int n = 0; n < kNeighbourSlots; ++n) {
    // Used when the slot has no neighbour or the place no city, so the slot still gets entry
    // cells.
    double angle = n * 60.0;
    if (city >= 0) {
      const int other = w.neighbour[static_cast<std::size_t>(city)][static_cast<std::size_t>(n)];
      // Adding 135 degrees puts direction (-1, -1) at index 0, the top-left corner. A neighbour
      // straight along +x gives 135 / 360 * 76 = 28.5, so index 28: column 19, row 9.
      if (other >= 0)
        angle = std::atan2(w.y[static_cast<std::size_t>(other)] - w.y[static_cast<std::size_t>(city)],
                           w.x[static_cast<std::size_t>(other)] - w.x[static_cast<std::size_t>(city)]) *
                    180.0 / 3.14159265358979 + 135.0;
    }
    const int count = static_cast<int>(edge.size());
    // The inner fmod can be negative, so a turn is added and folded again before scaling.
    int at = static_cast<int>(std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0) / 360.0 * count) % count;
    int laid = 0;
    // Goes clockwise past taken cells for one lap at most; a crowded edge can leave a neighbour
    // fewer than ten entries.
    for (int step = 0; step < count && laid < 10; ++step) {
      FieldMapCell& c = e[static_cast<std::size_t>(edge[static_cast<std::size_t>((at + step) % count)])];
      if (Free(c)) c.entry = 21 + 10 * n + laid++;
    }
  }
  return e;
}

Bytes EncodeFieldMapEntry(const FieldMapEntry& entry) {
  using namespace kit_field_map;
  Bytes out;
  out.reserve(6400);
  const auto put = [&](int v) {
    // Shifting the unsigned value keeps the two's complement bytes, so -1 is written as four 0xFF
    // bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
  };
  for (const FieldMapCell& c : entry) {
    put(c.terrain);
    put(c.structure);
    put(c.objective);
    put(c.entry);
  }
  return out;
}

std::vector<Bytes> BuildFieldMapArchive(std::uint32_t seed) {
  using namespace kit_field_map;
  std::vector<Bytes> entries;
  // An entry's position in the archive is its place number, so this order must not change.
  for (int p = 0; p < kSpotCount; ++p) entries.push_back(EncodeFieldMapEntry(BuildFieldMapEntry(seed, p)));
  return entries;
}

namespace kit_field_map {
namespace {
std::string WriteFieldMaps(const std::filesystem::path& dir, std::uint32_t seed) {
  return WriteArchive((dir / "D_YMap.gd").string(), BuildFieldMapArchive(seed));
}
}  // namespace
}  // namespace kit_field_map

TAVO_DATAKIT_PART("field-maps", kit_field_map::WriteFieldMaps);

}  // namespace tavo::tool
