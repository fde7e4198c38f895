#pragma once
// The field map of the running war: 400 cells with terrain, structure,
// objective, entry number and state flags, the seven objectives, the 400
// cell entities and each side's sight grid, loaded from one entry of the
// field-map archive.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/Object.h"
#include "war/WarIdouGrid.h"
#include "war/WarMapNode.h"
#include "war/WarMapPos.h"

class CPackedFile;
class CWarButai;
class CWarMapNodeList;

constexpr const char* kYasenMapFileName = "D_YMap.gd";
constexpr int kYasenEntryBytes = 6400;
constexpr int kWarObjectives = 7;
constexpr int kCampObjective = 6;

enum WarTerrain { kTerrainPeak, kTerrainMountain, kTerrainRiver, kTerrainSea, kTerrainRoad, kTerrainPlain,
                  kTerrainGrass, kTerrainMarsh, kTerrainForest, kTerrainShallows, kTerrainCastle, kTerrainKinds };
enum WarStructure { kStructureNone = -1, kStructureBridge, kStructureBridge2, kStructureHill, kStructurePass,
                    kStructurePass2, kStructureCastle, kStructureFort, kStructureIsland, kStructureCamp,
                    kStructureKinds };
constexpr int kImpassable = 0x7FFFFFFF;

enum WarCellFlag : std::uint32_t {
  kCellBurning = 0x1,
  kCellCatchingFire = 0x2,
  kCellTrapMask = 0x7C,
  kCellSeenByAttacker = 0x40000000,
  kCellSeenByDefender = 0x80000000,
};

class CWarMapCell : public CObject {
 public:
  void SetTerrain(int t) { m_terrain = t; }
  int GetStoredTerrain() const { return m_terrain; }
  void SetStructure(int s) { m_structure = s; }
  int GetStructure() const { return m_structure; }
  void SetObjectiveIndex(int i) { m_objective = i; }
  int GetObjectiveIndex() const { return m_objective; }
  void SetEntryNumber(int n) { m_entry = n; }
  int GetEntryNumber() const { return m_entry; }
  void ResetCell() { m_terrain = m_structure = m_objective = m_entry = -1, m_flags = 0; }

  // The terrain every rule reads: a structure's own for 0-7.
  int GetTerrain() const;
  const char* GetName() const;
  int GetMoveCost(const CWarButai* unit) const;
  int GetDamageFactor(const CWarButai* unit) const;
  int GetFireChance() const;
  int GetWaterTrapChance() const;
  int GetRockTrapChance() const;
  int GetPitTrapChance() const;
  int GetPoisonTrapChance() const;
  int GetFireTrapChance() const;
  int GetDurability() const;
  int GetCaptureMorale() const;
  int GetCaptureMerit() const;

  void SetBurning() { m_flags |= kCellBurning; }
  void ClearBurning() { m_flags &= ~std::uint32_t{kCellBurning}; }
  bool IsBurning() const { return (m_flags & kCellBurning) != 0; }
  void SetCatchingFire() { m_flags |= kCellCatchingFire; }
  void ClearCatchingFire() { m_flags &= ~std::uint32_t{kCellCatchingFire}; }
  bool IsCatchingFire() const { return (m_flags & kCellCatchingFire) != 0; }
  void SetTrap(int kind);
  void ClearTrap(int kind);
  bool HasTrap(int kind) const;
  int GetFirstTrap() const;
  void ClearTraps() { m_flags &= ~std::uint32_t{kCellTrapMask}; }
  std::uint32_t GetTrapFlags() const { return m_flags & kCellTrapMask; }
  void SetSeenByAttacker() { m_flags |= kCellSeenByAttacker; }
  bool IsSeenByAttacker() const { return (m_flags & kCellSeenByAttacker) != 0; }
  void SetSeenByDefender() { m_flags |= kCellSeenByDefender; }
  bool IsSeenByDefender() const { return (m_flags & kCellSeenByDefender) != 0; }

  bool IsWater() const;
  bool CanHoldTrap() const;
  bool CanLayTrap(int kind) const;
  int GetTrapWeight(int kind) const;

  // Table reads by kind; neutral (0, or impassable for movement) outside.
  static const char* TerrainName(int t);
  static const char* StructureName(int s);
  static int MoveCostOf(int terrain, int heika);

 private:
  int m_terrain = -1;
  int m_structure = -1;
  int m_objective = -1;
  int m_entry = -1;
  std::uint32_t m_flags = 0;
};

class CWarObjective : public CObject {
 public:
  void SetPos(int x, int y) { m_pos.Set(x, y); }
  const CWarMapPos& GetPos() const { return m_pos; }
  void SetOwner(int side) { m_owner = side; }
  int GetOwner() const { return m_owner; }
  void SetDurability(int d) { m_durability = d; }
  int GetDurability() const { return m_durability; }
  void Reset() { m_pos.Clear(), m_owner = 2, m_durability = 0; }
  bool IsOnMap() const;
  bool IsHeldByEnemyOf(const CWarButai* unit) const;
  bool IsPlanTarget() const;

 private:
  CWarMapPos m_pos;
  int m_owner = 2;
  int m_durability = 0;
};

class CWarYasenMap : public CObject {
 public:
  CWarYasenMap();

  // The war's battlefield entry of the archive. False when the archive
  // cannot be opened (the map keeps what it held) or when the entry is not
  // a whole, sound map (the map becomes a bare field); the reason goes to
  // the environment report, and to `reason` (naming the archive's path).
  bool Load();
  bool LoadFrom(const char* archive, int entry, std::string* reason = nullptr);
  // The same from an archive already open.
  bool LoadFrom(CPackedFile& archive, int entry, std::string* reason = nullptr);
  // Takes a map from the bytes of an entry: exactly 6,400 bytes with every
  // value in range; otherwise the bare field, false and the reason.
  bool TakeEntry(const std::uint8_t* bytes, std::size_t size, std::string* reason);
  // 平地 everywhere, the objectives where ReduceToObjectives puts them and
  // the entries 1-20 on the home rows.
  void MakeBareField();

  CWarMapCell* GetCell(int x, int y);
  const CWarMapCell* GetCell(int x, int y) const;
  CWarMapNode* GetNode(int index);
  CWarMapNode* GetNodeAt(int x, int y) { return GetNode(x + kWarMapSize * y); }
  CWarObjective* GetObjective(int index);
  const CWarObjective* GetObjective(int index) const;
  CWarObjective* GetObjectiveAt(int x, int y);
  int GetEnterCost(const CWarButai* unit, int x, int y) const;
  void SetCampQuarter(int q) { m_campQuarter = q; }
  int GetCampQuarter() const { return m_campQuarter; }
  int GetOppositeCampQuarter() const;
  void ComputeCampQuarter();
  void FindEntryCell(int n, CWarMapPos& out) const;
  bool FindFreeEntryCell(int n, CWarMapPos& out) const;
  bool FindArrivalCell(int armyKind, CWarMapPos& out) const;
  int CollectTrapSites(CWarMapNodeList& list, int kind) const;
  int CollectFireTrapSites(CWarMapNodeList& list) const { return CollectTrapSites(list, 0); }
  bool HasWater() const;
  int GetTrapSiteWeight(int kind) const;
  void ReduceToObjectives();

  // Side sight (army kinds 0-2 the attacker's grid, any other the defender's).
  void UpdateSideSight(int armyKind);
  void UpdateButaiSideSight(const CWarButai* unit);
  int GetSightValue(int armyKind, int x, int y) const;
  void SetSightValue(int armyKind, int x, int y, int v);
  int GetPlayerSightValue(int x, int y) const;
  const CWarIdouGrid& GetSideGrid(int armyKind) const { return armyKind >= 0 && armyKind <= 2 ? m_sight[0] : m_sight[1]; }

 private:
  CWarIdouGrid& SideGrid(int armyKind) { return armyKind >= 0 && armyKind <= 2 ? m_sight[0] : m_sight[1]; }

  CWarMapCell m_cells[kWarMapCells];
  CWarIdouGrid m_sight[2];
  CWarMapNode m_nodes[kWarMapCells];
  CWarObjective m_objectives[kWarObjectives];
  int m_campQuarter = 0;
};

CWarYasenMap* CreateWarYasenMap();
CWarYasenMap* GetWarYasenMap();
// The cell of the current field map at (x, y); nullptr with no map or off it.
CWarMapCell* FieldCellAt(int x, int y);
// Keeps the cells of `cells` whose unit passes `keep`; answers how many stay.
int KeepFieldUnits(CWarMapNodeList& cells, const std::function<bool(const CWarButai*, const CWarMapPos&)>& keep);
bool WarYasenMapExists();
void DestroyWarYasenMap();

// The objective a place names (its 1-based objective number - 1); -1 for
// a number that names none.
int SpotObjectiveIndex(int layoutNumber);
