/*
 * Holds the field battle's map: a square grid of cells with terrain, structures, traps, objectives
 * and entry numbers, plus the rules that read them. A load checks a packed entry, fills the cells,
 * derives the objectives from them and then finds the camp's quarter; a bad entry is replaced by a
 * bare field that can still be played. Cell queries go through two constant tables, and weather
 * and unit positions come from the war manager. One global map is shared by all callers, so it
 * must be created before the objectives or the free lookup functions can find any cell.
 */
#include "war/WarYasenMap.h"

#include <memory>
#include <new>

#include "app/UserReport.h"
#include "engine/PackedFile.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/Skills.h"

namespace {
// Sole owner of the map. The pointers handed out by the functions below end with
// DestroyWarYasenMap.
std::unique_ptr<CWarYasenMap> g_map;

// One row per terrain number. The number is used directly as the index, so the rows must stay in
// the order of the terrain constants. The move columns are indexed by the unit's GetHeika, 0 to 7.
struct TerrainRow {
  const char* name;
  int move[8];
  int fire;
  int damage;
  int weight;
  int water, rock, pit, poison;
  int fireTrap[3];  // fair or cloudy; rain or snow; heavy rain
};
constexpr int X = kImpassable;
const TerrainRow kTerrain[kTerrainKinds] = {
    {.name = "高山",
     .move = {X, X, X, X, X, X, X, X},
     .fire = 0,
     .damage = 0,
     .weight = 0,
     .water = 0,
     .rock = 0,
     .pit = 0,
     .poison = 0,
     .fireTrap = {0, 0, 0}},
    {.name = "山",
     .move = {3, 3, 4, 4, 3, 3, 3, 4},
     .fire = 50,
     .damage = 85,
     .weight = 4,
     .water = 0,
     .rock = 100,
     .pit = 100,
     .poison = 0,
     .fireTrap = {100, 50, 0}},
    {.name = "河川",
     .move = {7, 6, 7, 7, 7, 7, 7, 7},
     .fire = 0,
     .damage = 130,
     .weight = 3,
     .water = 100,
     .rock = 100,
     .pit = 0,
     .poison = 100,
     .fireTrap = {0, 0, 0}},
    {.name = "海",
     .move = {7, 7, 7, 7, 7, 7, 7, 7},
     .fire = 0,
     .damage = 130,
     .weight = 0,
     .water = 100,
     .rock = 100,
     .pit = 0,
     .poison = 100,
     .fireTrap = {0, 0, 0}},
    {.name = "街道",
     .move = {1, 1, 1, 1, 1, 1, 1, 1},
     .fire = 20,
     .damage = 103,
     .weight = 5,
     .water = 100,
     .rock = 100,
     .pit = 100,
     .poison = 100,
     .fireTrap = {100, 20, 0}},
    {.name = "平地",
     .move = {2, 2, 2, 2, 2, 2, 2, 2},
     .fire = 60,
     .damage = 100,
     .weight = 5,
     .water = 100,
     .rock = 100,
     .pit = 100,
     .poison = 100,
     .fireTrap = {100, 60, 0}},
    {.name = "草地",
     .move = {2, 2, 2, 2, 2, 2, 2, 2},
     .fire = 80,
     .damage = 100,
     .weight = 5,
     .water = 100,
     .rock = 100,
     .pit = 100,
     .poison = 100,
     .fireTrap = {100, 80, 0}},
    {.name = "濕地",
     .move = {4, 3, 5, 5, 4, 4, 4, 5},
     .fire = 10,
     .damage = 110,
     .weight = 3,
     .water = 100,
     .rock = 100,
     .pit = 100,
     .poison = 100,
     .fireTrap = {100, 10, 0}},
    {.name = "森林",
     .move = {3, 3, 4, 4, 3, 3, 3, 4},
     .fire = 70,
     .damage = 85,
     .weight = 4,
     .water = 100,
     .rock = 100,
     .pit = 100,
     .poison = 100,
     .fireTrap = {100, 70, 0}},
    {.name = "淺灘",
     .move = {5, 4, 5, 5, 5, 5, 5, 5},
     .fire = 0,
     .damage = 130,
     .weight = 3,
     .water = 100,
     .rock = 100,
     .pit = 0,
     .poison = 100,
     .fireTrap = {0, 0, 0}},
    {.name = "城內",
     .move = {3, 3, 3, 3, 3, 3, 3, 3},
     .fire = 20,
     .damage = 70,
     .weight = 0,
     .water = 0,
     .rock = 0,
     .pit = 0,
     .poison = 0,
     .fireTrap = {100, 20, 0}},
};

// Indexed by structure number in the same way. The terrain here replaces the cell's own for
// movement and fire, which is how a bridge turns a river cell into road.
struct StructureRow {
  const char* name;
  int terrain;  // -1: the cell's own
  int durability, morale, merit;
};
const StructureRow kStructure[kStructureKinds] = {
    {.name = "橋", .terrain = kTerrainRoad, .durability = 0, .morale = 0, .merit = 0},
    {.name = "橋", .terrain = kTerrainRoad, .durability = 0, .morale = 0, .merit = 0},
    {.name = "山", .terrain = kTerrainMountain, .durability = 80, .morale = 4, .merit = 800},
    {.name = "關", .terrain = kTerrainCastle, .durability = 160, .morale = 8, .merit = 1600},
    {.name = "關", .terrain = kTerrainCastle, .durability = 160, .morale = 8, .merit = 1600},
    {.name = "城", .terrain = kTerrainCastle, .durability = 200, .morale = 10, .merit = 2000},
    {.name = "砦", .terrain = kTerrainCastle, .durability = 120, .morale = 6, .merit = 1200},
    {.name = "洲", .terrain = kTerrainPlain, .durability = 50, .morale = 2, .merit = 500},
    {.name = "陣營", .terrain = -1, .durability = 1, .morale = 0, .merit = 0},
};

// Objective k's target row of attack plans 0-3.
constexpr int kPlanTarget[kWarObjectives][4] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 0, 1},
                                                {0, 0, 1, 1}, {1, 1, 1, 0}, {0, 0, 0, 0}};
// Weight of a row or column by its nearness to the middle. GetTrapSiteWeight multiplies both, so a
// central cell counts 10 * 10 = 100 and a corner 1 * 1 = 1.
constexpr int kSiteWeight[kWarMapSize] = {1, 1, 5, 5, 6, 7, 8, 9, 10, 10, 10, 10, 9, 8, 7, 6, 5, 5, 1, 1};
const char* const kNoName = "－－";

bool IsTerrain(int t) { return t >= 0 && t < kTerrainKinds; }
bool IsStructure(int s) { return s >= 0 && s < kStructureKinds; }
// Without a war the weather is unset, which adds no movement cost and counts as fair for fire
// traps.
int Weather() {
  const CWarManager* war = GetWarManager();
  return war ? war->GetWeather()->GetWeather() : kWeatherUnset;
}
// The bytes are widened to unsigned before shifting, so a high top byte cannot overflow a signed
// int. Four FF bytes come out as -1, the value the map uses for none.
std::int32_t ReadLE32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
void Report(const std::string& why) {
  const std::string line = std::string(kYasenMapFileName) + ": " + why;
  AppendUserReport(line.c_str());
}
}  // namespace

// --- Cells.

const char* CWarMapCell::TerrainName(int t) { return IsTerrain(t) ? kTerrain[t].name : kNoName; }
const char* CWarMapCell::StructureName(int s) { return IsStructure(s) ? kStructure[s].name : kNoName; }
// A heika outside 0-7 is impassable, which is also the answer GetMoveCost gives for a null unit
// through its -1.
int CWarMapCell::MoveCostOf(int t, int heika) {
  if (!IsTerrain(t) || heika < 0 || heika > 7) return kImpassable;
  return kTerrain[t].move[heika];
}

// The terrain in effect. Structures 0 to 7 impose their own; structure 8 has -1 in the table and
// must fall through to the cell's terrain, as must a cell without a structure.
int CWarMapCell::GetTerrain() const {
  if (m_structure >= 0 && m_structure <= 7) return kStructure[m_structure].terrain;
  return m_terrain;
}

const char* CWarMapCell::GetName() const {
  if (m_structure != -1) return StructureName(m_structure);
  return TerrainName(m_terrain);
}

// The two items are tested before the table and replace its cost: with kSoubiMoushou a river costs
// 3 instead of 6 or 7, and with kSoubiRousen the sea costs 3 instead of 7. A bridge counts as road
// here, so neither item matters on it.
int CWarMapCell::GetMoveCost(const CWarButai* unit) const {
  const int t = GetTerrain();
  const CBushou* b = unit && unit->HasBushou() ? unit->GetBushou() : nullptr;
  if (b && (t == kTerrainRiver || t == kTerrainShallows) && b->HasSoubi(kSoubiMoushou)) return 3;
  if (b && t == kTerrainSea && b->HasSoubi(kSoubiRousen)) return 3;
  return MoveCostOf(t, unit ? unit->GetHeika() : -1);
}

// On open water an officer with kSkillNavy gets 85 in place of the table's 130.
int CWarMapCell::GetDamageFactor(const CWarButai* unit) const {
  if (IsWater() && unit && unit->HasBushou() && unit->GetBushou()->HasSkill(kSkillNavy)) return 85;
  return IsTerrain(m_terrain) ? kTerrain[m_terrain].damage : 100;
}

int CWarMapCell::GetFireChance() const { return IsTerrain(GetTerrain()) ? kTerrain[GetTerrain()].fire : 0; }
int CWarMapCell::GetWaterTrapChance() const { return IsTerrain(GetTerrain()) ? kTerrain[GetTerrain()].water : 0; }
int CWarMapCell::GetRockTrapChance() const { return IsTerrain(GetTerrain()) ? kTerrain[GetTerrain()].rock : 0; }
int CWarMapCell::GetPitTrapChance() const { return IsTerrain(GetTerrain()) ? kTerrain[GetTerrain()].pit : 0; }
int CWarMapCell::GetPoisonTrapChance() const { return IsTerrain(GetTerrain()) ? kTerrain[GetTerrain()].poison : 0; }
// Depends on the current weather as well as the terrain: a forest gives 100 when fair or cloudy,
// 70 in rain or snow and 0 in heavy rain.
int CWarMapCell::GetFireTrapChance() const {
  const int t = GetTerrain();
  if (!IsTerrain(t)) return 0;
  switch (Weather()) {
    case kWeatherFair:
    case kWeatherCloudy:
      return kTerrain[t].fireTrap[0];
    case kWeatherRain:
    case kWeatherSnow:
      return kTerrain[t].fireTrap[1];
    case kWeatherHeavyRain:
      return 0;
    default:
      return kTerrain[t].fireTrap[0];
  }
}

// An objective the map puts on a cell without a structure still stands for
// one blow.
int CWarMapCell::GetDurability() const { return IsStructure(m_structure) ? kStructure[m_structure].durability : 1; }
int CWarMapCell::GetCaptureMorale() const { return IsStructure(m_structure) ? kStructure[m_structure].morale : 0; }
int CWarMapCell::GetCaptureMerit() const { return IsStructure(m_structure) ? kStructure[m_structure].merit : 0; }

// Trap kinds 0 to 4 occupy bits 2 to 6 of the flags, so kind 0 is 0x4 and kind 4 is 0x40. The two
// lowest bits are not trap bits and must survive setting and clearing. This does not test whether
// the cell may hold a trap; CanLayTrap does.
void CWarMapCell::SetTrap(int kind) {
  if (kind >= 0 && kind < 5) m_flags |= 0x4u << kind;
}
void CWarMapCell::ClearTrap(int kind) {
  if (kind >= 0 && kind < 5) m_flags &= ~(0x4u << kind);
}
bool CWarMapCell::HasTrap(int kind) const { return kind >= 0 && kind < 5 && (m_flags & (0x4u << kind)) != 0; }
// The lowest kind wins if several bits are set; -1 means no trap.
int CWarMapCell::GetFirstTrap() const {
  for (int k = 0; k < 5; ++k)
    if (HasTrap(k)) return k;
  return -1;
}

// Uses the cell's own terrain, but any structure ends its being water: a river under a bridge does
// not count.
bool CWarMapCell::IsWater() const {
  return (m_terrain == kTerrainRiver || m_terrain == kTerrainSea || m_terrain == kTerrainShallows) &&
         m_structure == kStructureNone;
}

// Objectives and entry cells stay free of traps, and a cell that already has one takes no second.
bool CWarMapCell::CanHoldTrap() const {
  return m_terrain != kTerrainPeak && m_terrain != kTerrainSea && m_objective == -1 && m_entry == -1 &&
         GetTrapFlags() == 0;
}

// Judged by the cell's own terrain, not the one in effect, so bridges need their separate test. A
// bridge takes kinds 0 and 1 whatever lies under it.
bool CWarMapCell::CanLayTrap(int kind) const {
  if (!CanHoldTrap()) return false;
  const bool bridge = m_structure == 0 || m_structure == 1;
  const int t = m_terrain;
  switch (kind) {
    case 0:
      return bridge || t == kTerrainMountain || t == kTerrainGrass || t == kTerrainForest;
    case 1:
      return bridge || t == kTerrainRiver || t == kTerrainShallows;
    case 2:
      return t == kTerrainMountain;
    case 3:
      return t == kTerrainRoad || t == kTerrainPlain || t == kTerrainGrass;
    case 4:
      return t == kTerrainMarsh || t == kTerrainShallows;
    default:
      return false;
  }
}

// The weight follows the terrain in effect, unlike the permission. A bridge over a river therefore
// weighs 5 as road, not 3 as river.
int CWarMapCell::GetTrapWeight(int kind) const {
  const int t = GetTerrain();
  if (!IsTerrain(t) || !CanLayTrap(kind)) return 0;
  return kTerrain[t].weight;
}

// --- Objectives.

bool CWarObjective::IsOnMap() const {
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = (map && m_pos.IsValid()) ? map->GetCell(m_pos.x, m_pos.y) : nullptr;
  return c && c->GetObjectiveIndex() >= 0 && c->GetObjectiveIndex() <= 6;
}

// Owner 0 is the attacking side and 1 the defending side. A unit that is neither has no enemy
// here.
bool CWarObjective::IsHeldByEnemyOf(const CWarButai* unit) const {
  if (!unit) return false;
  if (unit->IsAttacker()) return m_owner == 1;
  if (unit->IsDefender()) return m_owner == 0;
  return false;
}

// Needs a running war whose plan is not yet achieved. The objective number is read back from the
// cell at its position, then looked up by plan: objective 0 is a target under plans 0 and 3 only.
// Plans 4 to 6 have no targets.
bool CWarObjective::IsPlanTarget() const {
  const CWarManager* war = GetWarManager();
  if (!war || war->TestFlag(kWarPlanAchieved)) return false;
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = (map && m_pos.IsValid()) ? map->GetCell(m_pos.x, m_pos.y) : nullptr;
  if (!c) return false;
  const int k = c->GetObjectiveIndex(), plan = war->GetAttackPlan();
  if (k < 0 || k > 6 || plan < 0 || plan > 6) return false;
  return plan < 4 && kPlanTarget[k][plan] == 1;
}

// --- The map.

CWarYasenMap::CWarYasenMap() {
  // A node's id is its cell index, x + size * y, so nodes and cells can be matched by index alone.
  for (int i = 0; i < kWarMapCells; ++i) {
    m_nodes[i].SetPos(i % kWarMapSize, i / kWarMapSize);
    m_nodes[i].SetId(i);
  }
}

CWarMapCell* CWarYasenMap::GetCell(int x, int y) {
  return CWarMapPos(x, y).IsValid() ? &m_cells[x + kWarMapSize * y] : nullptr;
}
const CWarMapCell* CWarYasenMap::GetCell(int x, int y) const {
  return CWarMapPos(x, y).IsValid() ? &m_cells[x + kWarMapSize * y] : nullptr;
}
CWarMapNode* CWarYasenMap::GetNode(int index) {
  return (index >= 0 && index < kWarMapCells) ? &m_nodes[index] : nullptr;
}
CWarObjective* CWarYasenMap::GetObjective(int index) {
  return (index >= 0 && index < kWarObjectives) ? &m_objectives[index] : nullptr;
}
const CWarObjective* CWarYasenMap::GetObjective(int index) const {
  return (index >= 0 && index < kWarObjectives) ? &m_objectives[index] : nullptr;
}
CWarObjective* CWarYasenMap::GetObjectiveAt(int x, int y) {
  const CWarMapCell* c = GetCell(x, y);
  return c ? GetObjective(c->GetObjectiveIndex()) : nullptr;
}

// Weather is added to the terrain cost: a plain costs 2, in heavy rain 3 and in snow 4. Impassable
// cells stay exactly kImpassable, since callers compare with that value.
int CWarYasenMap::GetEnterCost(const CWarButai* unit, int x, int y) const {
  const CWarMapCell* c = GetCell(x, y);
  if (!c) return kImpassable;
  int cost = c->GetMoveCost(unit);
  const int w = Weather();
  if (w == kWeatherHeavyRain && cost != kImpassable) cost += 1;
  // The tighter bound keeps the added 2 from pushing a cost past kImpassable.
  if (w == kWeatherSnow && cost < kImpassable - 1) cost += 2;
  return cost;
}

// Quarters are numbered 0 bottom, 1 left, 2 top and 3 right, so the opposite is two further on. An
// unknown quarter gives -1.
int CWarYasenMap::GetOppositeCampQuarter() const {
  static constexpr int kOpposite[4] = {2, 3, 0, 1};
  return (m_campQuarter >= 0 && m_campQuarter < 4) ? kOpposite[m_campQuarter] : -1;
}

// The two diagonals cut the map into four triangles. A camp at 19,19 has the sum 38 and x not
// below y, so it gets 3; one at 3,10 has the sum 13 and x below y, so it gets 1. It reads the camp
// objective's position, which must be set first.
void CWarYasenMap::ComputeCampQuarter() {
  const CWarMapPos p = m_objectives[kCampObjective].GetPos();
  if (p.x + p.y < 20)
    m_campQuarter = p.x < p.y ? 1 : 2;
  else
    m_campQuarter = p.x < p.y ? 0 : 3;
}

// Takes the first match row by row and ignores fire and units; out stays cleared when the number
// is not on the map.
void CWarYasenMap::FindEntryCell(int n, CWarMapPos& out) const {
  out.Clear();
  for (int i = 0; i < kWarMapCells; ++i)
    if (m_cells[i].GetEntryNumber() == n) {
      out.Set(i % kWarMapSize, i / kWarMapSize);
      return;
    }
}

bool CWarYasenMap::FindFreeEntryCell(int n, CWarMapPos& out) const {
  out.Clear();
  const CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarMapCells; ++i) {
    const CWarMapCell& c = m_cells[i];
    // A blocked cell does not end the search, because another cell may carry the same number.
    if (c.GetEntryNumber() != n || c.IsBurning() || c.GetTerrain() == kTerrainPeak) continue;
    const int x = i % kWarMapSize, y = i / kWarMapSize;
    if (war && war->IsButaiAt(x, y)) continue;
    out.Set(x, y);
    return true;
  }
  return false;
}

// Each army has ten entry numbers in a row and takes the lowest with a free cell. Kind 0 tries 11
// to 20 and kind 3 tries 1 to 10, the same numbers MakeBareField lays out; the other kinds get
// their first number from the war manager.
bool CWarYasenMap::FindArrivalCell(int armyKind, CWarMapPos& out) const {
  int base;
  switch (armyKind) {
    case 0:
      base = 11;
      break;
    case 3:
      base = 1;
      break;
    case 1:
    case 2:
    case 4:
    case 5: {
      const CWarManager* war = GetWarManager();
      base = war ? war->GetArrivalBase(armyKind) : -1;
      if (base < 0) return false;
      break;
    }
    default:
      out.Clear();
      return false;
  }
  for (int n = base; n < base + 10; ++n)
    if (FindFreeEntryCell(n, out)) return true;
  out.Clear();
  return false;
}

// The list is not emptied first, so the returned count includes whatever it already held.
int CWarYasenMap::CollectTrapSites(CWarMapNodeList& list, int kind) const {
  for (int i = 0; i < kWarMapCells; ++i)
    if (m_cells[i].CanLayTrap(kind)) list.AddTail(const_cast<CWarMapNode*>(&m_nodes[i]));
  return list.GetCount();
}

bool CWarYasenMap::HasWater() const {
  for (const CWarMapCell& c : m_cells)
    if (c.IsWater()) return true;
  return false;
}

// Sums every cell that admits the trap kind. A grass cell at 10,10 adds 5 * 10 * 10 = 500 for kind
// 0, while the same cell in a corner adds 5.
int CWarYasenMap::GetTrapSiteWeight(int kind) const {
  int sum = 0;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x)
      sum += m_cells[x + kWarMapSize * y].GetTrapWeight(kind) * kSiteWeight[y] * kSiteWeight[x];
  return sum;
}

// Strips the map down to its objectives on a plain, moved to fixed cells: objective 0 to 5,0,
// objective 1 to 4,0 and so on along the top row, and the camp to 19,19. Owners and durability are
// left as they were.
void CWarYasenMap::ReduceToObjectives() {
  // Copy first, then clear: a target cell may itself have held an objective.
  struct Copy {
    int terrain, structure;
    bool present;
  } copies[kWarObjectives];
  for (int k = 0; k < kWarObjectives; ++k) {
    const CWarMapPos p = m_objectives[k].GetPos();
    const CWarMapCell* c = GetCell(p.x, p.y);
    // The terrain in effect is copied, so a structure's terrain becomes the new cell's own. An
    // objective counts as present only if its cell names it in return.
    copies[k] = {c ? c->GetTerrain() : kTerrainPlain, c ? c->GetStructure() : -1,
                 c && c->GetObjectiveIndex() == k};
  }
  for (CWarMapCell& c : m_cells) {
    c.SetTerrain(kTerrainPlain);
    c.SetStructure(kStructureNone);
    c.SetObjectiveIndex(-1);
    c.SetEntryNumber(-1);
  }
  for (int k = 0; k < kWarObjectives; ++k) {
    if (!copies[k].present) continue;
    const int tx = k == kCampObjective ? 19 : 5 - k, ty = k == kCampObjective ? 19 : 0;
    CWarMapCell* to = GetCell(tx, ty);
    to->SetTerrain(copies[k].terrain);
    to->SetStructure(copies[k].structure);
    to->SetObjectiveIndex(k);
    to->SetEntryNumber(-1);
    m_objectives[k].SetPos(tx, ty);
  }
}

// The fallback map: all plain, with the objectives on the same cells ReduceToObjectives uses, the
// camp owned by the attackers and the rest by the defenders. With no structures, each objective
// gets durability 1.
void CWarYasenMap::MakeBareField() {
  for (CWarMapCell& c : m_cells) {
    c.ResetCell();
    c.SetTerrain(kTerrainPlain);
  }
  for (CWarObjective& o : m_objectives) o.Reset();
  for (int k = 0; k < kWarObjectives; ++k) {
    const int x = k == kCampObjective ? 19 : 5 - k, y = k == kCampObjective ? 19 : 0;
    GetCell(x, y)->SetObjectiveIndex(k);
    m_objectives[k].SetPos(x, y);
    m_objectives[k].SetOwner(k == kCampObjective ? 0 : 1);
    m_objectives[k].SetDurability(GetCell(x, y)->GetDurability());
  }
  // The defenders' row at the top, the attackers' at the bottom.
  for (int i = 0; i < 10; ++i) {
    GetCell(6 + i, 0)->SetEntryNumber(1 + i);
    GetCell(8 + i, 19)->SetEntryNumber(11 + i);
  }
  ComputeCampQuarter();
}

// Each cell is 16 bytes, four little-endian ints: terrain, structure, objective and entry number.
// Cell 45 starts at byte 720 and lies at 5,2. Any failure leaves the bare field, not the previous
// map; reason may be null.
bool CWarYasenMap::TakeEntry(const std::uint8_t* bytes, std::size_t size, std::string* reason) {
  const auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    MakeBareField();
    return false;
  };
  if (!bytes || size != kYasenEntryBytes) return fail("entry holds " + std::to_string(size) + " bytes, not 6400");
  // All cells are checked before any is written, so the second pass can use the objective number
  // as an index without a test.
  for (int i = 0; i < kWarMapCells; ++i) {
    const std::uint8_t* r = bytes + 16 * i;
    const int t = ReadLE32(r), s = ReadLE32(r + 4), k = ReadLE32(r + 8), n = ReadLE32(r + 12);
    const std::string at = " at cell " + std::to_string(i % 20) + "," + std::to_string(i / 20);
    if (!IsTerrain(t)) return fail("terrain " + std::to_string(t) + at);
    if (s != -1 && !IsStructure(s)) return fail("structure " + std::to_string(s) + at);
    if (k < -1 || k > 6) return fail("objective " + std::to_string(k) + at);
    if (n != -1 && (n < 1 || n > 80)) return fail("entry number " + std::to_string(n) + at);
  }
  // An objective that no cell names must not keep its place from an earlier map.
  for (CWarObjective& o : m_objectives) o.Reset();
  for (int i = 0; i < kWarMapCells; ++i) {
    const std::uint8_t* r = bytes + 16 * i;
    CWarMapCell& c = m_cells[i];
    c.ResetCell();
    c.SetTerrain(ReadLE32(r));
    c.SetStructure(ReadLE32(r + 4));
    c.SetObjectiveIndex(ReadLE32(r + 8));
    c.SetEntryNumber(ReadLE32(r + 12));
    const int k = c.GetObjectiveIndex();
    if (k >= 0) {
      // If two cells name the same objective, the later one in row order keeps it.
      m_objectives[k].SetPos(i % kWarMapSize, i / kWarMapSize);
      m_objectives[k].SetOwner(k == kCampObjective ? 0 : 1);
      m_objectives[k].SetDurability(c.GetDurability());
    }
  }
  ComputeCampQuarter();
  if (reason) reason->clear();
  return true;
}

bool CWarYasenMap::LoadFrom(const char* archive, int entry, std::string* reason) {
  CPackedFile file;
  if (!file.Open(archive, CGameFile::modeRead)) {
    Report("cannot be opened: " + file.GetError());
    if (reason) *reason = file.GetError();
    return false;
  }
  return LoadFrom(file, entry, reason);
}

bool CWarYasenMap::LoadFrom(CPackedFile& file, int entry, std::string* reason) {
  std::string why;
  const DWORD size = file.GetEntrySize(entry);
  if (entry < 0 || entry >= file.GetEntryCount()) {
    why = "no battlefield " + std::to_string(entry);
  } else if (size != kYasenEntryBytes) {
    why = "battlefield " + std::to_string(entry) + " holds " + std::to_string(size) + " bytes, not 6400";
  } else {
    std::vector<std::uint8_t> buffer(kYasenEntryBytes);
    const DWORD got = file.ReadEntry(entry, buffer.data(), kYasenEntryBytes);
    // The size test comes first, so a short read is never parsed.
    if (got == kYasenEntryBytes && TakeEntry(buffer.data(), buffer.size(), &why)) {
      if (reason) reason->clear();
      return true;
    }
    // The cause is the file's error after a short read, otherwise the reason TakeEntry left in
    // why.
    why = "battlefield " + std::to_string(entry) + ": " + (got != kYasenEntryBytes ? file.GetError() : why);
  }
  // Needed for the failures that never reached TakeEntry; after a rejected entry it only repeats
  // the reset.
  MakeBareField();
  Report(why);
  if (reason) *reason = file.GetFilePath() + ": " + why;
  return false;
}

bool CWarYasenMap::Load() {
  const CWarManager* war = GetWarManager();
  // Without a war the number is -1, which is refused as an unknown battlefield.
  return LoadFrom(kYasenMapFileName, war ? war->GetBattlefieldNumber() : -1);
}

// --- Side sight.

void CWarYasenMap::UpdateSideSight(int armyKind) { SideGrid(armyKind).ComputeSideSight(armyKind >= 0 && armyKind <= 2 ? 0 : 1); }
void CWarYasenMap::UpdateButaiSideSight(const CWarButai* unit) {
  if (unit && unit->IsActive()) UpdateSideSight(unit->GetArmyKind());
}
// 0xFFFF stands for no value, as it does for a position off the map.
int CWarYasenMap::GetSightValue(int armyKind, int x, int y) const {
  if (!CWarMapPos(x, y).IsValid()) return 0xFFFF;
  return GetSideGrid(armyKind).GetCost(x, y);
}
void CWarYasenMap::SetSightValue(int armyKind, int x, int y, int v) {
  CWarIdouGrid& g = SideGrid(armyKind);
  // A grid in another mode holds costs of a different meaning, so it is left untouched.
  if (g.GetMode() == kGridSight && CWarMapPos(x, y).IsValid()) g.SetCost(x, y, v);
}
// The attackers' sight is asked first if a player's army is there, and the defenders' only when
// that gave nothing. With no player on either side the result is 0xFFFF.
int CWarYasenMap::GetPlayerSightValue(int x, int y) const {
  const CWarManager* war = GetWarManager();
  int v = 0xFFFF;
  if (war && war->IsAttackerPlayerArmy()) v = GetSightValue(0, x, y);
  if (v == 0xFFFF && war && war->IsDefenderPlayerArmy()) v = GetSightValue(3, x, y);
  return v;
}

// A repeated call returns the existing map with its contents. The result is null if the map cannot
// be allocated.
CWarYasenMap* CreateWarYasenMap() {
  if (!g_map) g_map.reset(new (std::nothrow) CWarYasenMap());
  return g_map.get();
}
CWarYasenMap* GetWarYasenMap() { return g_map.get(); }

CWarMapCell* FieldCellAt(int x, int y) {
  CWarYasenMap* map = GetWarYasenMap();
  return map && CWarMapPos(x, y).IsValid() ? map->GetCell(x, y) : nullptr;
}

// Narrows the list to cells where a unit stands and keep accepts it, in the old order. The
// survivors go to a second list, so the one being walked does not change underneath. Without a war
// the list ends up empty.
int KeepFieldUnits(CWarMapNodeList& cells, const std::function<bool(const CWarButai*, const CWarMapPos&)>& keep) {
  CWarManager* war = GetWarManager();
  CWarMapNodeList kept(50);
  // List positions start at 1, and 0 ends the walk.
  CWarMapNodeList::NodePos at = cells.IsEmpty() ? 0 : 1;
  while (war && at) {
    const CWarMapPos p = cells.GetNextPos(at);
    const CWarButai* v = war->GetButaiAt(p.x, p.y);
    if (v && keep(v, p)) kept.AddPos(p.x, p.y);
  }
  cells.Assign(kept);
  return cells.GetCount();
}
bool WarYasenMapExists() { return g_map != nullptr; }
void DestroyWarYasenMap() { g_map.reset(); }

// Layout numbers count from 1, so 1 gives objective 0 and 6 gives objective 5; anything else gives
// -1, which GetObjective answers with null.
int SpotObjectiveIndex(int layoutNumber) { return (layoutNumber >= 1 && layoutNumber <= 6) ? layoutNumber - 1 : -1; }
