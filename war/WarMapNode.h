#pragma once
// The field map's 400 cell entities and the lists of cells every set of
// cells travels in (reach, sight, targets, paths, trap sites).
#include <cstdint>

#include "war/WarMapPos.h"
#include "world/GameObjectList.h"

class CWarMapNode : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_WARMAPNODE; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int) const override { return -1; }
  int GetColumnText(int, CString& text) const override;

  void SetPos(int x, int y) { m_cell = static_cast<std::uint16_t>((x & 0xFF) | ((y & 0xFF) << 8)); }
  CWarMapPos GetPos() const { return CWarMapPos(m_cell & 0xFF, m_cell >> 8); }

 private:
  std::uint16_t m_cell = 0;
  int m_id = 0;
};

class CWarMapNodeList : public CTypedObjectList<CWarMapNode, TYPE_WARMAPNODE, kWarMapCells> {
 public:
  using CTypedObjectList::CTypedObjectList;
  // The field map's node; null without a map.
  CGameObject* GetElement(int index) const override;

  // False without a map or off it.
  bool AddPos(int x, int y);
  // 1-based list position of the cell, 0 when absent.
  NodePos FindPos(int x, int y) const;
  bool RemovePos(int x, int y);
  // Both need a non-empty list; (-1, -1) otherwise.
  CWarMapPos GetHeadPos() const;
  CWarMapPos RemoveHeadPos();
  // The cell at a 1-based position, advancing it (0 after the last).
  CWarMapPos GetNextPos(NodePos& position) const;
  CWarMapPos GetRandomPos() const;
  bool ContainsPos(int x, int y) const { return FindPos(x, y) != 0; }
};

// {element, x, y, limit}: keeps cells within Manhattan distance limit.
struct CWithinDistanceArg {
  CWithinDistanceArg(int x, int y, int limit) : words{0, x, y, limit} {}
  operator ListArg*() { return words; }
  ListArg words[4];
};
int WithinDistance(ListArg* block);
// Sort key: distance to the cell packed as x | y << 16 in word 1.
int DistanceKey(ListArg* block);
inline ListArg PackCell(int x, int y) { return static_cast<ListArg>((x & 0xFFFF) | ((y & 0xFFFF) << 16)); }
