#pragma once
// The work grid of every movement, sight, range and path question on the
// field map: a uniform-cost search from one cell, whose reached cells the
// caller collects into a node list.
#include <cstdint>

#include "war/WarMapPos.h"

class CWarButai;
class CWarMapNodeList;

enum IdouGridMark : std::uint32_t {
  kGridBarred = 0x10000,
  kGridEnemy = 0x20000,
  kGridZone = 0x40000,
  kGridAlly = 0x80000,
};
constexpr std::uint32_t kGridUnreached = 0xFFFF;
constexpr std::uint32_t kGridClosed = 0xFFFE;

enum IdouGridMode { kGridNoMode = -1, kGridSight = 0, kGridReach = 1, kGridRange = 2, kGridPath = 3 };

// Target kinds of GetTargetSet.
enum : int { kTargetAnyUnit = 2, kTargetEnemy = 4, kTargetAlly = 8, kTargetGround = 16, kTargetEnemyOnWater = 32 };

class CWarIdouGrid {
 public:
  CWarIdouGrid();
  virtual ~CWarIdouGrid() = default;

  int GetCost(int x, int y) const { return static_cast<int>(m_cells[Index(x, y)] & 0xFFFF); }
  void SetCost(int x, int y, int c) {
    std::uint32_t& v = m_cells[Index(x, y)];
    v = (v & 0xFFFF0000u) | (static_cast<std::uint32_t>(c) & 0xFFFF);
  }
  void SetMark(int x, int y, std::uint32_t m) { m_cells[Index(x, y)] |= m; }
  bool TestMark(int x, int y, std::uint32_t m) const { return (m_cells[Index(x, y)] & m) != 0; }
  int GetMode() const { return m_mode; }

  int GetSightSet(CWarMapNodeList& list, const CWarButai* unit);
  // The cells within the stratagem range of (x, y) for no unit, counted in
  // steps around the blocked cells.
  int CollectStratagemArea(CWarMapNodeList& list, int x, int y);
  int GetReachSet(CWarMapNodeList& list, const CWarButai* unit, int x, int y, bool allowAllied);
  int GetTargetSet(CWarMapNodeList& list, const CWarButai* unit, int range, int kind);
  int GetPath(CWarMapNodeList& list, const CWarButai* unit, int x, int y, bool avoid);
  // Side 0 the attacker, 1 the defender: 1 where the side sees, 0xffff else.
  void ComputeSideSight(int side);

  bool ComputeSight(const CWarMapPos& start, const CWarButai* unit);
  bool ComputeReach(const CWarMapPos& start, const CWarButai* unit, int mobility);
  bool ComputeRange(const CWarMapPos& start, const CWarButai* unit, int range);

 private:
  static int Index(int x, int y) { return (x < 0 || x >= kWarMapSize || y < 0 || y >= kWarMapSize) ? 0 : x + kWarMapSize * y; }
  void PrepareTerrain();
  void PrepareForUnit(const CWarButai* unit);
  bool Push(const CWarMapPos& p);
  int Pop(int open, int lastCost, CWarMapPos& out);
  // The search; stepCost answers the cost of entering a neighbour, or -1 to
  // close it. Stops early once `stop` has a cost.
  template <class StepCost, class Expand>
  bool Search(const CWarMapPos& start, StepCost&& stepCost, Expand&& expand, const CWarMapPos* stop);
  int Collect(CWarMapNodeList& list, bool skipAllied) const;

  std::uint32_t m_cells[kWarMapCells];
  CWarMapPos m_open[kWarMapCells];
  int m_cursor = 0;
  const CWarButai* m_unit = nullptr;
  int m_mode = kGridNoMode;
};
