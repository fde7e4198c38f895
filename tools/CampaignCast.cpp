/*
 * Holds the fixed cast of each campaign battle and picks the ground it is fought on. Casts is a
 * table indexed by battle number. FindGround reads a battle's cast to learn how many roads its
 * armies need, then searches the kit world for a city that has them. GetCampaignPins repeats that
 * search to tell which cells of a place's map the scenes rely on, so the maps and the battle
 * scripts agree as long as both use the same seed.
 */
#include "tools/CampaignCast.h"

#include <algorithm>
#include <cstdint>

#include "tools/CampaignKit.h"
#include "world/Spot.h"

namespace tavo::tool {

// The persons are those the openings, the scenes and the battles' changes
// to the world speak of, each on the side his part in the battle needs.
const std::vector<Cast>& Casts() {
  // The position in the list is the battle number. In units, kind 0 is the attackers' main army
  // and 3 the defenders'; 1, 2, 4 and 5 arrive later. A commander or advisor named here must also
  // be listed in units, because the planner adds a unit only for one it draws itself. An allied
  // ruler counts only when units of kind 2 (attackers) or 5 (defenders) are present.
  static const std::vector<Cast> casts = {
      // 0
      {.player = 271,
       .offRuler = 271,
       .defRuler = 17,
       .offCmd = 271,
       .offAdv = 213,
       .defCmd = 98,
       .units = {{271, 0}, {213, 0}, {80, 0}, {98, 3}, {430, 4}}},
      // 1
      {.player = 271,
       .offRuler = 17,
       .offAllyRuler = 493,
       .defRuler = 271,
       .offCmd = 17,
       .defCmd = 271,
       .defAdv = 213,
       .units = {{17, 0}, {118, 0}, {211, 0}, {493, 2}, {271, 3}, {213, 3}}},
      // 2
      {.player = 271,
       .offRuler = 271,
       .defRuler = 493,
       .offCmd = 271,
       .defCmd = 493,
       .units = {{271, 0}, {325, 0}, {63, 0}, {493, 3}, {311, 3}, {339, 3}}},
      // 3
      {.player = 271,
       .offRuler = 271,
       .defRuler = 48,
       .offCmd = 271,
       .defCmd = 48,
       .units = {{271, 0}, {325, 0}, {62, 0}, {234, 0}, {117, 0}, {48, 3}, {439, 3}, {458, 3}, {346, 3}}},
      // 4
      {.player = 271,
       .offRuler = 493,
       .defRuler = 271,
       .offCmd = 80,
       .defCmd = 271,
       .defAdv = 182,
       .units = {{80, 0}, {7, 0}, {271, 3}, {182, 3}, {439, 3}}},
      // 5
      {.player = 292,
       .offRuler = 292,
       .offCmd = 292,
       .offAdv = 201,
       .units = {{292, 0}, {201, 0}, {15, 0}, {218, 1}, {198, 1}, {305, 3}, {359, 3}}},
      // 6
      {.player = 290,
       .offRuler = 271,
       .defRuler = 290,
       .defAllyRuler = 493,
       .offCmd = 271,
       .offAdv = 90,
       .defCmd = 290,
       .defAdv = 201,
       .units = {{271, 0}, {90, 0}, {290, 3}, {201, 3}, {131, 3}, {493, 5}, {233, 5}, {311, 5}}},
      // 7
      {.player = 290,
       .offRuler = 271,
       .defRuler = 290,
       .offCmd = 271,
       .defCmd = 290,
       .defAdv = 516,
       .units = {{271, 0}, {290, 3}, {516, 3}}},
      // 8
      {.player = 516,
       .offRuler = 290,
       .defRuler = 493,
       .offCmd = 516,
       .offAdv = 122,
       .defCmd = 424,
       .units = {{516, 0}, {122, 0}, {424, 3}, {419, 3}, {80, 4}}},
      // 9
      {.player = 290,
       .offRuler = 493,
       .defRuler = 290,
       .offCmd = 493,
       .defCmd = 473,
       .units = {{493, 0}, {85, 0}, {193, 0}, {473, 3}, {290, 3}, {419, 3}, {424, 3}, {402, 3}, {412, 3}, {198, 3}}},
      // 10
      {.player = 493, .offRuler = 271, .defRuler = 493, .offCmd = 271, .defCmd = 493, .units = {{271, 0}, {493, 3}}},
      // 11
      {.player = 493, .offRuler = 271, .defRuler = 493, .defCmd = 493, .defAdv = 233, .units = {{493, 3}, {233, 3}}},
      // 12
      {.player = 233,
       .offRuler = 493,
       .defRuler = 83,
       .offCmd = 80,
       .offAdv = 233,
       .defCmd = 83,
       .units = {{80, 0}, {233, 0}, {311, 0}, {83, 3}, {149, 3}, {100, 3}, {109, 3}, {121, 3}}},
      // 13
      {.player = 438, .offRuler = 493, .offCmd = 493, .offAdv = 438, .units = {{493, 0}, {438, 0}, {100, 0}, {130, 3}}},
      // 14
      {.player = 149,
       .offRuler = 493,
       .defRuler = 271,
       .offCmd = 149,
       .offAdv = 437,
       .defCmd = 62,
       .units = {{149, 0}, {437, 0}, {62, 3}}},
      // 15
      {.player = 515,
       .offRuler = 17,
       .offAllyRuler = 493,
       .defRuler = 387,
       .offCmd = 17,
       .defCmd = 387,
       .units = {{17, 0}, {420, 0}, {441, 0}, {80, 0}, {339, 0}, {493, 2}, {387, 3}, {515, 3}}},
      // 16
      {.player = 515, .offRuler = 469, .offCmd = 469, .defCmd = 515, .units = {{469, 0}, {106, 0}, {515, 3}}},
      // 17
      {.player = 515,
       .offRuler = 271,
       .defRuler = 515,
       .offCmd = 271,
       .defCmd = 515,
       .defAdv = 348,
       .units = {{271, 0}, {515, 3}, {348, 3}}},
      // 18
      {.player = 515,
       .offRuler = 515,
       .defRuler = 271,
       .offCmd = 515,
       .offAdv = 348,
       .defCmd = 271,
       .units = {{515, 0}, {348, 0}, {271, 3}, {62, 3}}},
      // 19
      {.player = 515,
       .offRuler = 271,
       .offAllyRuler = 493,
       .defRuler = 515,
       .offCmd = 271,
       .defCmd = 515,
       .defAdv = 348,
       .units = {{271, 0}, {493, 2}, {515, 3}, {348, 3}}},
  };
  return casts;
}

// The same battle and world give the same ground each time, and callers depend on that. The battle
// number must be a valid index into Casts.
Ground FindGround(int battle, const KitWorld& world) {
  // Counts the later armies, not their units. Battle 0 has one unit of kind 4, so it needs one
  // road besides the main attackers'.
  int later = 0;
  for (int k : {1, 2, 4, 5}) {
    const auto& units = Casts()[static_cast<std::size_t>(battle)].units;
    later += std::any_of(units.begin(), units.end(), [k](const CastUnit& u) { return u.kind == k; }) ? 1 : 0;
  }
  // Tries each city once, from a start that depends on the battle: battle 3 begins at 3 * 11 + 5 =
  // 38, wrapped to the number of cities.
  for (int step = 0; step < kToshiCount; ++step) {
    const int d = (battle * 11 + 5 + step) % kToshiCount;
    Ground g{d, {}};
    for (int n = 0; n < kNeighbourSlots; ++n)
      if (world.neighbour[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)] >= 0 &&
          world.spot[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)] >= 0)
        g.slots.push_back(n);
    // The 1 is the main attackers' road. This test also ensures that the list is not empty before
    // the remainder is taken below.
    if (static_cast<int>(g.slots.size()) < 1 + later) continue;
    // Turning the list changes which road comes first and so carries the main attack. For battle
    // 7, slots 0, 2, 4 become 2, 4, 0, since 7 % 3 = 1.
    std::rotate(g.slots.begin(), g.slots.begin() + battle % static_cast<int>(g.slots.size()), g.slots.end());
    return g;
  }
  // No city has enough roads: defended stays -1 and slots is empty, so callers must check defended
  // before they touch slots[0].
  return {};
}

// Gives the pins of the battles whose main attack leads over this place. Two battles may share a
// place, in which case the pins of both are returned.
std::vector<CampaignPin> GetCampaignPins(std::uint32_t seed, int place) {
  // The cells the scenes name: battle 7's two strongholds the attackers
  // cannot take, the cell where battle 11's bait stands, battle 14's
  // stronghold whose loss provokes the defender, and battle 17's defenders'
  // base, where the attackers' commander is shot down as he nears it.
  static const struct {
    // The battle whose ground decides where the pin belongs. Battle 17's pin carries -1, -1 in
    // place of a fixed cell, as it means the base.
    int battle;
    CampaignPin pin;
  } kPins[] = {
      {7, {10, 10, true}}, {7, {15, 12, true}}, {11, {9, 10, false}}, {14, {10, 6, true}}, {17, {-1, -1, true}},
  };
  std::vector<CampaignPin> out;
  const KitWorld& world = GetKitWorld(seed);
  for (const auto& p : kPins) {
    const Ground g = FindGround(p.battle, world);
    if (g.defended < 0) continue;
    // The first slot is the road Plan takes for the battlefield, so the two must go on choosing it
    // in the same way.
    if (world.spot[static_cast<std::size_t>(g.defended)][static_cast<std::size_t>(g.slots[0])] == place)
      out.push_back(p.pin);
  }
  return out;
}

}  // namespace tavo::tool
