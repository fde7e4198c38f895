/*
 * Writes the script of each campaign battle as text and compiles it. Plan turns a battle's cast
 * into a full Setup: it draws the missing officers, assigns cities, sets the units' strength and
 * places main armies and traps on the real field map. BuildCampaignScript then prints that Setup
 * as commands, adding values from a second random generator. Both generators start from the seed
 * and battle number, so a script can be repeated exactly, but an added, removed or reordered draw
 * changes the values after it.
 */
#include "tools/CampaignKit.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "platform/sys/Files.h"
#include "tools/Big5.h"
#include "tools/CampaignCast.h"
#include "tools/DataKit.h"
#include "tools/KitFieldMap.h"
#include "tools/KitWorld.h"
#include "war/SenjutsuScript.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarYasenMap.h"
#include "world/Spot.h"

namespace tavo::tool {

namespace {

// A scene needs this officer's unit strong from the start.
int StrongUnit(int battle) { return battle == 14 ? 149 : -1; }

// The scripts are Big5 while these sources are UTF-8. A failed conversion is not reported: the
// result then holds only the part before the character that failed.
std::string B5(const char* utf8) {
  std::string out;
  Utf8ToBig5(utf8, out);
  return out;
}

constexpr int kFirstDrawnOfficer = 20;
constexpr int kLastDrawnOfficer = 519;
constexpr int kMainArmySize = 5;
constexpr int kLaterArmySize = 2;
constexpr int kTraps = 3;
// Field strategies either side can hold.
constexpr int kStrategies[] = {7, 9, 16, 17, 18};

// A position of -1 means not placed, and the script then leaves the position command out. Units of
// the later armies stay that way.
struct Unit {
  int officer = -1;
  int kind = 0;
  int heishi = 0, kunren = 0, heika = 0;
  int x = -1, y = -1;
};

// cities is indexed by unit kind. rulers has four places: the attackers, their ally (kind 2), the
// defenders, their ally (kind 5). Each trap is its kind, x and y. A -1 leaves the matching city or
// ruler command out.
struct Setup {
  int player = -1;
  int rulers[4] = {-1, -1, -1, -1};
  int offCmd = -1, offAdv = -1, defCmd = -1, defAdv = -1;
  int cities[6] = {-1, -1, -1, -1, -1, -1};
  int spot = -1;
  std::vector<Unit> units;
  std::vector<std::array<int, 3>> traps;
};

bool IsWaterTerrain(int t) { return t == kTerrainRiver || t == kTerrainSea || t == kTerrainShallows; }

// Can a unit of this troop kind start on the cell: land it can cross, no
// objective, no entry cell.
bool CanStartOn(const CWarMapCell& c, int heika) {
  return c.GetObjectiveIndex() < 0 && c.GetEntryNumber() < 0 && !IsWaterTerrain(c.GetTerrain()) &&
         c.GetStoredTerrain() != kTerrainPeak && CWarMapCell::MoveCostOf(c.GetTerrain(), heika) < kImpassable;
}

// Cells in order of distance from (px, py), row by row among equals.
std::vector<int> CellsAround(int px, int py) {
  // A cell's number is y * kWarMapSize + x. Distance is counted in steps along rows and columns,
  // and the stable sort keeps number order among equals: after an inner centre come the cells
  // above, left, right and below.
  std::vector<int> cells(kWarMapCells);
  for (int i = 0; i < kWarMapCells; ++i) cells[static_cast<std::size_t>(i)] = i;
  std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) {
    return std::abs(a % kWarMapSize - px) + std::abs(a / kWarMapSize - py) <
           std::abs(b % kWarMapSize - px) + std::abs(b / kWarMapSize - py);
  });
  return cells;
}

// Collects the officers of all the battles, not just the one being planned, so that a drawn
// officer is never someone with a part elsewhere. The -1 of unset rulers goes in too, which does
// no harm as draws start at 20.
std::set<int> NamedOfficers() {
  std::set<int> named;
  for (const Cast& c : Casts()) {
    for (int id : {c.player, c.offRuler, c.offAllyRuler, c.defRuler, c.defAllyRuler}) named.insert(id);
    for (const CastUnit& u : c.units) named.insert(u.officer);
  }
  for (int id : {63, 292, 515, 80, 469, 17}) named.insert(id);  // the holders of moved treasures, the rulers
  return named;
}

Setup Plan(int battle, std::uint32_t seed) {
  const Cast& cast = Casts()[static_cast<std::size_t>(battle)];
  const KitWorld& world = GetKitWorld(seed);
  KitRandom rnd(seed * 2654435761u + static_cast<std::uint32_t>(battle) * 40503u + 7u);
  Setup s;
  s.player = cast.player;
  std::set<int> taken = NamedOfficers();
  // Repeats until it hits an officer not yet taken, and inserting him reserves him for the rest of
  // this plan.
  const auto draw = [&] {
    for (;;) {
      const int id = rnd.Range(kFirstDrawnOfficer, kLastDrawnOfficer);
      if (taken.insert(id).second) return id;
    }
  };
  for (const CastUnit& u : cast.units) s.units.push_back({u.officer, u.kind});
  // A named officer already has his unit from the cast; only a drawn one is added here. Battle 2
  // names no advisors, so both sides get a drawn one.
  const auto staff = [&](int named, int kind) {
    if (named >= 0) return named;
    const int id = draw();
    s.units.push_back({id, kind});
    return id;
  };
  s.offCmd = staff(cast.offCmd, 0);
  s.offAdv = staff(cast.offAdv, 0);
  s.defCmd = staff(cast.defCmd, 3);
  s.defAdv = staff(cast.defAdv, 3);
  int count[6] = {};
  for (const Unit& u : s.units) ++count[u.kind];
  for (int k = 0; k < 6; ++k) {
    // Main armies are filled up to five, later ones up to two and only if the cast brings them.
    // Larger armies are not cut: battle 3's attackers have five named units and a drawn advisor,
    // and stay at six.
    const int want = k == 0 || k == 3 ? kMainArmySize : count[k] ? kLaterArmySize : 0;
    for (; count[k] < want; ++count[k]) s.units.push_back({draw(), k});
  }
  // Comes after the staff is settled because a missing ruler falls back on the commander: battle
  // 16's defenders are ruled by 515.
  s.rulers[0] = cast.offRuler >= 0 ? cast.offRuler : s.offCmd;
  s.rulers[1] = count[2] ? cast.offAllyRuler : -1;
  s.rulers[2] = cast.defRuler >= 0 ? cast.defRuler : s.defCmd;
  s.rulers[3] = count[5] ? cast.defAllyRuler : -1;

  // The defended city and its neighbours: the attackers come from the
  // first, the later armies from the next ones.
  const Ground ground = FindGround(battle, world);
  if (ground.defended >= 0) {
    const auto& near = world.neighbour[static_cast<std::size_t>(ground.defended)];
    s.cities[3] = ground.defended;
    s.cities[0] = near[static_cast<std::size_t>(ground.slots[0])];
    s.spot = world.spot[static_cast<std::size_t>(ground.defended)][static_cast<std::size_t>(ground.slots[0])];
    // Slot 0 went to the main attack. The later armies that exist take the next slots in turn, and
    // FindGround has made sure there are enough. Battle 0's kind 4 takes slot 1.
    std::size_t next = 1;
    for (int k : {1, 2, 4, 5})
      if (count[k]) s.cities[k] = near[static_cast<std::size_t>(ground.slots[next++])];
  }

  for (Unit& u : s.units) {
    // Repeated entries weight the draw: 0 and 2 come up two times in seven, the others once.
    static constexpr int kHeika[] = {0, 0, 1, 2, 2, 3, 4};
    u.heika = kHeika[rnd.Int(7)];
    u.heishi = 100 * rnd.Range(25, 70);
    u.kunren = rnd.Range(55, 95);
    // Set after the draws, so the fixed strength does not shift the random values of the units
    // that follow.
    if (u.officer == StrongUnit(battle)) u.heishi = 7000;
  }

  // Without ground there is no field map to build, so units keep no positions and no traps are
  // laid.
  if (s.spot < 0) return s;  // a world without two neighbouring cities

  // Main armies on the battlefield: the defenders by their ground, the
  // attackers by their camp.
  const FieldMapEntry entry = BuildFieldMapEntry(seed, s.spot);
  // The map is loaded from the encoded entry, so the cells tested below are those the war map
  // itself reads.
  const Bytes bytes = EncodeFieldMapEntry(entry);
  auto map = std::make_unique<CWarYasenMap>();
  map->TakeEntry(bytes.data(), bytes.size(), nullptr);
  const KitFieldPlan plan = GetKitFieldPlan(seed, world.places[static_cast<std::size_t>(s.spot)].fieldNumber);
  // Cells already taken, shared by both armies and the traps so that no two fall on the same one.
  std::set<int> used;
  for (Unit& u : s.units) {
    if (u.kind != 0 && u.kind != 3) continue;
    const bool defender = u.kind == 3;
    // Units choose in list order, so those named first in the cast stand nearest to their base or
    // camp. If no cell suits a unit, its position stays -1.
    for (int i : CellsAround(defender ? plan.homeX : plan.campX, defender ? plan.homeY : plan.campY)) {
      const CWarMapCell* c = map->GetCell(i % kWarMapSize, i / kWarMapSize);
      if (used.count(i) || !CanStartOn(*c, u.heika)) continue;
      used.insert(i);
      u.x = i % kWarMapSize;
      u.y = i / kWarMapSize;
      break;
    }
  }
  // Traps between the armies, each of a kind its cell can take.
  const int midX = (plan.homeX + plan.campX) / 2, midY = (plan.homeY + plan.campY) / 2;
  const std::vector<int> around = CellsAround(midX, midY);
  int kind = rnd.Int(kTrapKinds);
  for (int t = 0; t < kTraps; ++t, kind = (kind + 1) % kTrapKinds) {
    // If no free cell takes this kind of trap, the next kind is tried, each at most once. After a
    // success the outer loop moves the kind on, so the next trap starts with a different one.
    for (int tries = 0; tries < kTrapKinds; ++tries, kind = (kind + 1) % kTrapKinds) {
      auto at = std::find_if(around.begin(), around.end(), [&](int i) {
        return !used.count(i) && map->GetCell(i % kWarMapSize, i / kWarMapSize)->CanLayTrap(kind);
      });
      if (at == around.end()) continue;
      used.insert(*at);
      s.traps.push_back({kind, *at % kWarMapSize, *at / kWarMapSize});
      break;
    }
  }
  return s;
}

// Writes one command to a line, without spaces: SetButai with 271 and 0 gives "SetButai(271,0)".
std::string Line(const char* command, std::initializer_list<int> args) {
  std::string s = command;
  s += '(';
  bool first = true;
  for (int a : args) {
    if (!first) s += ',';
    s += std::to_string(a);
    first = false;
  }
  return s + ")\n";
}

}  // namespace

// A battle number out of range gives an empty text.
std::string BuildCampaignScript(int battle, std::uint32_t seed) {
  if (battle < 0 || battle >= kSenjutsuBattleCount) return {};
  const Setup s = Plan(battle, seed);
  const SenjutsuBattleRow& row = SenjutsuBattleTable[battle];
  // Separate from Plan's generator, so a change to the draws here leaves armies, positions and
  // traps as they were.
  KitRandom rnd(seed * 97u + static_cast<std::uint32_t>(battle) * 131u + 3u);
  std::string t;
  t += "// " + std::string(row.battleName) + " " + std::to_string(row.year) + B5("年") + std::to_string(row.month) +
       B5("月") + "\n";
  t += "// " + B5("兩軍的城市與君主") + "\n";
  static constexpr const char* kCityCommands[6] = {"SetOffSeikiHenseiToshi",   "SetOffZouenHenseiToshi",
                                                   "SetOffKyoudouHenseiToshi", "SetDefSeikiHenseiToshi",
                                                   "SetDefKyuuenHenseiToshi",  "SetDefOuenHenseiToshi"};
  for (int k = 0; k < 6; ++k)
    if (s.cities[k] >= 0) t += Line(kCityCommands[k], {s.cities[k]});
  static constexpr const char* kRulerCommands[4] = {
      "SetOffSeikiZouenHenseiKunshuBushou", "SetOffKyoudouHenseiKunshuBushou", "SetDefSeikiKyuuenHenseiKunshuBushou",
      "SetDefOuenHenseiKunshuBushou"};
  for (int r = 0; r < 4; ++r)
    if (s.rulers[r] >= 0) t += Line(kRulerCommands[r], {s.rulers[r]});
  t += "// " + B5("士氣、作戰與兵糧") + "\n";
  t += Line("SetOffShiki", {rnd.Range(60, 85)});
  t += Line("SetDefShiki", {rnd.Range(60, 85)});
  t += Line("SetOffSakusen", {rnd.Range(kPlanFront, kPlanLeft)});
  t += Line("SetDefSakusen", {rnd.Range(kPlanIntercept, kPlanAmbush)});
  t += Line("SetOffKome", {1000 * rnd.Range(20, 60)});
  t += Line("SetDefKome", {1000 * rnd.Range(20, 60)});
  t += Line("SetOffSoudaishou", {s.offCmd});
  t += Line("SetOffSangun", {s.offAdv});
  t += Line("SetDefSoudaishou", {s.defCmd});
  t += Line("SetDefSangun", {s.defAdv});
  t += Line("SetUserBushou", {s.player});
  t += "// " + B5("部隊") + "\n";
  for (const Unit& u : s.units) {
    t += Line("SetButai", {u.officer, u.kind});
    t += Line("SetButaiHeishi", {u.officer, u.heishi});
    t += Line("SetButaiKunren", {u.officer, u.kunren});
    t += Line("SetButaiHeika", {u.officer, u.heika});
    if (u.x >= 0) t += Line("SetButaiPos", {u.officer, u.x, u.y});
    // The chance is drawn only for units of heika 0, so changing a unit's heika also changes the
    // values drawn after it.
    if (u.heika == 0 && rnd.Chance(40)) t += Line("SetButaiYumi", {u.officer, 1});
    // Only the two commanders get this command. The number depends on battle and side, not on
    // chance: in battle 7 the attacker gets (49 + 3) % 50 = 2 and the defender (49 + 11) % 50 =
    // 10.
    if (u.officer == s.offCmd || u.officer == s.defCmd)
      t += Line("SetButaiShougun", {u.officer, (battle * 7 + (u.kind == 0 ? 3 : 11)) % 50});
  }
  static constexpr const char* kArrivalCommands[6] = {nullptr, "SetOffZouenTouchakuTurn",  "SetOffKyoudouTouchakuTurn",
                                                      nullptr, "SetDefKyuuenTouchakuTurn", "SetDefOuenTouchakuTurn"};
  // Uses the same test as the city commands, so a later army has an arrival turn exactly when it
  // has a city. The two empty table entries are the main armies', which this loop skips.
  for (int k : {1, 2, 4, 5})
    if (s.cities[k] >= 0) t += Line(kArrivalCommands[k], {rnd.Range(18, 26)});
  t += "// " + B5("計略與陷阱") + "\n";
  for (const char* command : {"SetOffSakuryaku", "SetDefSakuryaku"}) {
    const int first = rnd.Int(5);
    t += Line(command, {kStrategies[first]});
    // The step from the first choice is 1 to 4 places round a list of five, so the two always
    // differ. With first 3 and a draw of 2, the index is 6 % 5 = 1, giving 17 and then 9.
    t += Line(command, {kStrategies[(first + 1 + rnd.Int(4)) % 5]});
  }
  for (const auto& trap : s.traps) t += Line("SetWana", {trap[0], trap[1], trap[2]});
  return t;
}

// Returns an empty string on success and stops at the first failure, leaving the files of earlier
// battles in place.
std::string WriteCampaignScripts(const std::filesystem::path& dir, std::uint32_t seed) {
  for (int b = 0; b < kSenjutsuBattleCount; ++b) {
    const std::string code = SenjutsuBattleTable[b].scriptFile;
    // Replaces the last three characters of the code file's name, so that name must end in a dot
    // and two letters.
    const std::string text = code.substr(0, code.size() - 3) + ".txt";
    const std::string textPath = (dir / text).string(), codePath = (dir / code).string();
    // The text has to be on disk first, because the compiler is given its path and not the string.
    if (std::string error; !sys::WriteFileAtomic(textPath, BuildCampaignScript(b, seed), &error)) return error;
    CSenjutsuScript compiler;
    if (!compiler.Compile(codePath.c_str(), textPath.c_str())) return "cannot compile " + textPath;
  }
  return {};
}

namespace {
TAVO_DATAKIT_PART("campaign-scripts", WriteCampaignScripts);
}  // namespace

}  // namespace tavo::tool
