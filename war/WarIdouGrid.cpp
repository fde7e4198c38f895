/*
 * Answers sight, reach, range and path questions with one search that spreads from a start cell to
 * its four neighbours, cheapest first. Each question prepares m_cells (cost in the low 16 bits,
 * marks above them), runs Search with its own step rule, then reads the costs left behind.
 * Preparing must come first, because Search relies on unreached costs and an empty m_open. The
 * grid holds one answer at a time, so the next question overwrites it.
 */
#include "war/WarIdouGrid.h"

#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarYasenMap.h"

namespace {
constexpr int kDirections[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

int SightRadius(const CWarButai* u, const CWarMapPos& s) {
  if (const CWarManager* war = GetWarManager()) return war->GetSightRadius(u, s.x, s.y);
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(s.x, s.y) : nullptr;
  return (c && (c->GetTerrain() == kTerrainMountain || c->GetTerrain() == kTerrainCastle)) ? 3 : 2;
}
}  // namespace

CWarIdouGrid::CWarIdouGrid() {
  for (std::uint32_t& c : m_cells) c = kGridUnreached;
}

void CWarIdouGrid::PrepareTerrain() {
  const CWarYasenMap* map = GetWarYasenMap();
  for (int i = 0; i < kWarMapCells; ++i) {
    m_cells[i] = kGridUnreached;
    if (map && map->GetCell(i % kWarMapSize, i / kWarMapSize)->GetTerrain() == kTerrainPeak) m_cells[i] |= kGridBarred;
  }
  // Search puts its start in slot 0 and Pop counts live slots, so entries left by a search that
  // stopped early must go.
  for (CWarMapPos& p : m_open) p.Clear();
  m_cursor = 0;
}

void CWarIdouGrid::PrepareForUnit(const CWarButai* unit) {
  PrepareTerrain();
  const CWarYasenMap* map = GetWarYasenMap();
  if (map)
    for (int i = 0; i < kWarMapCells; ++i)
      if (map->GetCell(i % kWarMapSize, i / kWarMapSize)->IsBurning()) m_cells[i] |= kGridBarred;
  const CWarManager* war = GetWarManager();
  if (!war || !unit) return;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* v = war->GetButai(i);
    // A unit hidden from this army kind leaves no mark, so the marks give away nothing the side
    // cannot see.
    if (v == unit || !v->IsVisibleToKind(unit->GetArmyKind())) continue;
    const CWarMapPos p = v->GetPos();
    if (IsSameSideKind(v->GetArmyKind(), unit->GetArmyKind())) {
      SetMark(p.x, p.y, kGridAlly);
      continue;
    }
    SetMark(p.x, p.y, kGridEnemy | kGridBarred);
    // A confused enemy still bars its own cell but lays no zone on the four cells around it.
    if (v->IsConfused()) continue;
    for (const auto& d : kDirections) {
      const CWarMapPos q(p.x + d[0], p.y + d[1]);
      if (q.IsValid()) SetMark(q.x, q.y, kGridZone);
    }
  }
}

// Search pushes a cell only while it is unreached, so each enters at most once and kWarMapCells
// slots are enough.
bool CWarIdouGrid::Push(const CWarMapPos& p) {
  for (int n = 0; n < kWarMapCells; ++n) {
    const int slot = (m_cursor + n) % kWarMapCells;
    if (!m_open[slot].IsValid()) {
      m_open[slot] = p;
      return true;
    }
  }
  return false;
}

// Takes the cheapest open cell by a linear scan. open must equal the number of valid slots, since
// the scan ends once that many are seen.
int CWarIdouGrid::Pop(int open, int lastCost, CWarMapPos& out) {
  int best = -1, bestCost = 0x10000, seen = 0;
  for (int slot = 0; slot < kWarMapCells && seen < open; ++slot) {
    if (!m_open[slot].IsValid()) continue;
    ++seen;
    const int c = GetCost(m_open[slot].x, m_open[slot].y);
    // Steps are not negative, so nothing open is cheaper than the last cell taken; an equal cost
    // ends the scan at once.
    if (c == lastCost) {
      best = slot;
      bestCost = c;
      break;
    }
    if (c < bestCost) best = slot, bestCost = c;
  }
  if (best < 0) return static_cast<int>(kGridUnreached);
  out = m_open[best];
  m_open[best].Clear();
  // The freed slot is where the next Push looks first.
  m_cursor = best;
  return bestCost;
}

// A cell's cost is final when first set. That holds because a step depends on the cell entered and
// cells are taken in order of cost: a cell of step 2 first met from cost 3 gets 5, and a later
// neighbour of cost 4 could only offer 6. Returns false only when Push finds no slot; true does
// not mean that stop was reached.
template <class StepCost, class Expand>
bool CWarIdouGrid::Search(const CWarMapPos& start, StepCost&& stepCost, Expand&& expand, const CWarMapPos* stop) {
  SetCost(start.x, start.y, 0);
  m_open[0] = start;
  m_cursor = 0;
  int open = 1, last = 0;
  if (stop && *stop == start) return true;
  while (open >= 1) {
    CWarMapPos at;
    const int c = Pop(open, last, at);
    if (c >= static_cast<int>(kGridClosed)) return true;
    last = c;
    --open;
    if (!expand(at)) continue;
    for (const auto& d : kDirections) {
      const CWarMapPos q(at.x + d[0], at.y + d[1]);
      if (!q.IsValid() || GetCost(q.x, q.y) != static_cast<int>(kGridUnreached)) continue;
      const int step = stepCost(q, c);
      // Closing is final too: the first approach is the cheapest, so a cell too dear now stays too
      // dear.
      if (step < 0 || c + step >= static_cast<int>(kGridClosed)) {
        SetCost(q.x, q.y, kGridClosed);
        continue;
      }
      SetCost(q.x, q.y, c + step);
      if (!Push(q)) return false;
      ++open;
      m_cursor = (m_cursor + 1) % kWarMapCells;
      if (stop && *stop == q) return true;
    }
  }
  return true;
}

// Sight spreads one step per cell and must go around peaks. Fires and units do not block it, as
// only the terrain is prepared.
bool CWarIdouGrid::ComputeSight(const CWarMapPos& start, const CWarButai* unit) {
  if (!start.IsValid()) return false;
  PrepareTerrain();
  const int r = SightRadius(unit, start);
  return Search(
      start,
      [&](const CWarMapPos& q, int c) { return (TestMark(q.x, q.y, kGridBarred) || c + 1 > r) ? -1 : 1; },
      [](const CWarMapPos&) { return true; }, nullptr);
}

bool CWarIdouGrid::ComputeReach(const CWarMapPos& start, const CWarButai* unit, int mobility) {
  if (!start.IsValid() || !unit) return false;
  PrepareForUnit(unit);
  const CWarYasenMap* map = GetWarYasenMap();
  const bool moved = unit->TestMark(kMarkMoved);
  return Search(
      start,
      [&](const CWarMapPos& q, int c) {
        const int step = map ? map->GetEnterCost(unit, q.x, q.y) : 1;
        // The sum is widened so that a very large enter cost cannot overflow before it is compared
        // with mobility.
        if (step == kImpassable || TestMark(q.x, q.y, kGridBarred) || c + static_cast<long long>(step) > mobility)
          return -1;
        return step;
      },
      [&](const CWarMapPos& at) {
        // A cell in an enemy zone can be entered but not left. The start is the exception, as long
        // as the unit has not moved yet.
        if (!TestMark(at.x, at.y, kGridZone)) return true;
        return at == start ? !moved : false;
      },
      nullptr);
}

bool CWarIdouGrid::ComputeRange(const CWarMapPos& start, const CWarButai* unit, int range) {
  if (!start.IsValid()) return false;
  PrepareForUnit(unit);
  // Marks are ignored here, so range crosses peaks and units: range 2 gives 13 cells (1 + 4 + 8)
  // away from the map edge.
  return Search(
      start, [&](const CWarMapPos&, int c) { return c + 1 > range ? -1 : 1; }, [](const CWarMapPos&) { return true; },
      nullptr);
}

int CWarIdouGrid::Collect(CWarMapNodeList& list, bool skipAllied) const {
  for (int i = 0; i < kWarMapCells; ++i) {
    if ((m_cells[i] & 0xFFFF) >= kGridClosed) continue;
    // Allied cells are dropped only from the list; the search may still have passed through them.
    if (skipAllied && (m_cells[i] & kGridAlly)) continue;
    list.AddPos(i % kWarMapSize, i / kWarMapSize);
  }
  return list.GetCount();
}

int CWarIdouGrid::GetSightSet(CWarMapNodeList& list, const CWarButai* unit) {
  list.RemoveAll();
  if (!unit) return 0;
  m_mode = kGridSight;
  m_unit = unit;
  if (!ComputeSight(unit->GetPos(), unit)) return 0;
  return Collect(list, false);
}

int CWarIdouGrid::CollectStratagemArea(CWarMapNodeList& list, int x, int y) {
  list.RemoveAll();
  m_mode = kGridSight;
  m_unit = nullptr;
  if (!ComputeSight(CWarMapPos(x, y), nullptr)) return 0;
  return Collect(list, false);
}

int CWarIdouGrid::GetReachSet(CWarMapNodeList& list, const CWarButai* unit, int x, int y, bool allowAllied) {
  list.RemoveAll();
  if (!unit || !CWarMapPos(x, y).IsValid()) return 0;
  m_mode = kGridReach;
  m_unit = unit;
  if (!ComputeReach(CWarMapPos(x, y), unit, unit->GetMobility())) return 0;
  return Collect(list, !allowAllied);
}

int CWarIdouGrid::GetTargetSet(CWarMapNodeList& list, const CWarButai* unit, int range, int kind) {
  list.RemoveAll();
  if (!unit) return 0;
  m_mode = kGridRange;
  m_unit = unit;
  if (!ComputeRange(unit->GetPos(), unit, range)) return 0;
  const CWarManager* war = GetWarManager();
  const CWarYasenMap* map = GetWarYasenMap();
  const int k = unit->GetArmyKind();
  for (int i = 0; i < kWarMapCells; ++i) {
    if ((m_cells[i] & 0xFFFF) >= kGridClosed) continue;
    const int x = i % kWarMapSize, y = i / kWarMapSize;
    const CWarButai* v = war ? war->GetButaiAt(x, y) : nullptr;
    const CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
    const bool enemySeen = v && CWarManager::AreEnemies(unit, v) && v->IsVisibleToKind(k);
    const bool allySeen = v && CWarManager::AreAllies(unit, v) && v->IsVisibleToKind(k);
    bool take;
    // Kinds are compared whole, not as bits, so a combination of two falls to default and takes
    // each cell in range.
    switch (kind) {
      case kTargetAnyUnit:
        take = v != nullptr;
        break;
      case kTargetEnemy:
        take = enemySeen;
        break;
      case kTargetAlly:
        take = allySeen || v == unit;
        break;
      case kTargetGround:
        // A cell with a unit is judged by the unit alone, even on water: a visible ally or a
        // burning unit rules it out. An empty cell must be neither water nor on fire.
        take = c && c->GetTerrain() != kTerrainPeak &&
               (v ? (!allySeen && !v->TestMark(kMarkBurning)) : (!c->IsWater() && !c->IsBurning()));
        break;
      case kTargetEnemyOnWater:
        take = enemySeen && v->IsOnWater();
        break;
      default:
        take = true;
    }
    if (take) list.AddPos(x, y);
  }
  return list.GetCount();
}

// Searches from the target back to the unit, so that costs fall along the way to the target. The
// target's own enter cost is left out and the unit's cell is charged, which is the same for each
// route and does not change which is cheapest.
int CWarIdouGrid::GetPath(CWarMapNodeList& list, const CWarButai* unit, int x, int y, bool avoid) {
  list.RemoveAll();
  const CWarMapPos target(x, y);
  if (!unit || !target.IsValid() || !unit->GetPos().IsValid()) return 0;
  m_mode = kGridPath;
  m_unit = unit;
  PrepareForUnit(unit);
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapPos home = unit->GetPos();
  const bool found = Search(
      target,
      [&](const CWarMapPos& q, int) {
        const int step = map ? map->GetEnterCost(unit, q.x, q.y) : 1;
        if (step == kImpassable) return -1;
        if (avoid && TestMark(q.x, q.y, kGridBarred)) return -1;
        // A zone cell is made dear rather than closed: a step of 2 counts as 26, so the path
        // crosses it only when the detour costs more.
        if (avoid && TestMark(q.x, q.y, kGridZone)) return step * 13;
        return step;
      },
      [](const CWarMapPos&) { return true; }, &home);
  if (!found) return 0;
  // Walk downhill from the unit to the target.
  CWarMapPos at = home;
  for (int guard = 0; guard < kWarMapCells && !(at == target); ++guard) {
    // If the unit's own cell was closed, its cost is 0xFFFE and a reached neighbour is still
    // lower, so the walk can start. Each step needs a strictly lower cost, so no cell repeats. The
    // list leaves out the unit's cell and ends with the target.
    int best = -1, bestCost = GetCost(at.x, at.y);
    for (int d = 0; d < 4; ++d) {
      const CWarMapPos q(at.x + kDirections[d][0], at.y + kDirections[d][1]);
      if (!q.IsValid()) continue;
      const int c = GetCost(q.x, q.y);
      if (c < static_cast<int>(kGridClosed) && c < bestCost) best = d, bestCost = c;
    }
    if (best < 0) break;
    at = CWarMapPos(at.x + kDirections[best][0], at.y + kDirections[best][1]);
    list.AddPos(at.x, at.y);
  }
  return list.GetCount();
}

// Each ComputeSight wipes the grid, so the union of what objectives and units see is gathered in
// work and written back last, without marks.
void CWarIdouGrid::ComputeSideSight(int side) {
  std::uint16_t work[kWarMapCells];
  for (std::uint16_t& w : work) w = 0xFFFF;
  CWarYasenMap* map = GetWarYasenMap();
  const auto mark = [&]() {
    for (int i = 0; i < kWarMapCells; ++i)
      if ((m_cells[i] & 0xFFFF) < kGridClosed) work[i] = 1;
  };
  if (map)
    for (int k = 0; k < kWarObjectives; ++k) {
      const CWarObjective* o = map->GetObjective(k);
      if (o->GetOwner() != side || !o->GetPos().IsValid()) continue;
      if (ComputeSight(o->GetPos(), nullptr)) mark();
    }
  if (const CWarManager* war = GetWarManager())
    for (int i = 0; i < kWarButaiSlots; ++i) {
      const CWarButai* u = war->GetButai(i);
      if (!u->IsActive() || (side == 0 ? !u->IsAttacker() : !u->IsDefender())) continue;
      if (ComputeSight(u->GetPos(), u)) mark();
    }
  for (int i = 0; i < kWarMapCells; ++i) m_cells[i] = work[i] == 1 ? 1 : kGridUnreached;
  m_mode = kGridSight;
  m_unit = nullptr;
}
