#pragma once
// How each city stands to a force's territory, by force: bit 1 the force
// owns it, 2 it lies on the force's border, 4 its passing to a neighbour's
// owner would join a larger territory (link), 8 its loss would split the
// force's connected territory (cut). A row is computed when first asked
// for after its force was marked.
//
// The rows live in the game-data container for the whole game, so answers
// and their cost do not depend on whether anyone holds a reference; the
// reference count is kept for the holders that take and drop one around
// their use.
#include <cstdint>

#include "world/GameObjectList.h"

class CGameData;
class CGameDocLink;

enum ToshiRelationBits {
  RELATION_OWN = 1,
  RELATION_ADJACENT = 2,
  RELATION_LINK = 4,
  RELATION_CUT = 8,
};

class CToshiRelationCache {
 public:
  // Holds one reference for its lifetime.
  explicit CToshiRelationCache(CGameDocLink* doc = nullptr);
  ~CToshiRelationCache();
  CToshiRelationCache(const CToshiRelationCache&) = delete;
  CToshiRelationCache& operator=(const CToshiRelationCache&) = delete;

  // The holders' count: AddRef answers the new count; Release never lets it
  // fall below 0.
  static int AddRef(int n);
  static void Release(int n);
  static int GetRefCount();

  int GetBits(const CKunshu* force, const CToshi* city, int recompute);
  BOOL IsOwn(const CKunshu* force, const CToshi* city) { return (GetBits(force, city, 0) & RELATION_OWN) != 0; }
  BOOL IsAdjacent(const CKunshu* force, const CToshi* city) {
    return (GetBits(force, city, 0) & RELATION_ADJACENT) != 0;
  }
  BOOL IsLink(const CKunshu* force, const CToshi* city) { return (GetBits(force, city, 0) & RELATION_LINK) != 0; }
  BOOL IsCut(const CKunshu* force, const CToshi* city) { return (GetBits(force, city, 0) & RELATION_CUT) != 0; }
  void MarkDirty(const CKunshu* force);

  // Cities (id order) whose word of the 54 given matches the mask: mode 0
  // any bit, mode 1 all bits; any other mode gives 0 and an empty list.
  static int CollectCities(CToshiList& list, const std::int32_t* bits, int mask, int mode);
  // Entries of the 54 equal to the value.
  static int CountGroup(const std::int32_t* groups, int value);

 private:
  CGameData* Data() const;
  void RecomputeRow(CGameData& data, int forceId, std::int32_t* row) const;
  CGameDocLink* m_doc;
};
