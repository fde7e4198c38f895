/*
 * Lets lists of map cells hold the map's own nodes while callers work with x and y. Nodes come
 * from the current map by index, so without a map no position can be added. List positions are
 * one-based, with 0 for "none" or "end", while GetAt counts from zero. The last two functions are
 * callbacks that measure a node's distance from a given cell, for filtering and sorting.
 */
#include "war/WarMapNode.h"

#include "war/WarYasenMap.h"

int CWarMapNode::GetColumnText(int, CString& text) const {
  text.Empty();
  return 0;
}

CGameObject* CWarMapNodeList::GetElement(int index) const {
  CWarYasenMap* map = GetWarYasenMap();
  return map ? map->GetNode(index) : nullptr;
}

bool CWarMapNodeList::AddPos(int x, int y) {
  if (!CWarMapPos(x, y).IsValid()) return false;
  CGameObject* node = GetElement(x + kWarMapSize * y);
  if (!node) return false;
  AddTail(node);
  return true;
}

CGameObjectList::NodePos CWarMapNodeList::FindPos(int x, int y) const {
  for (int i = 0; i < GetCount(); ++i) {
    const CWarMapPos p = GetAt(i)->GetPos();
    if (p.x == x && p.y == y) return i + 1;
  }
  return 0;
}

bool CWarMapNodeList::RemovePos(int x, int y) {
  const NodePos at = FindPos(x, y);
  if (at == 0) return false;
  return Remove(GetAt(static_cast<int>(at) - 1)) != 0;
}

CWarMapPos CWarMapNodeList::GetHeadPos() const { return IsEmpty() ? CWarMapPos() : GetHead()->GetPos(); }

CWarMapPos CWarMapNodeList::RemoveHeadPos() {
  if (IsEmpty()) return CWarMapPos();
  return RemoveHead()->GetPos();
}

// Returns the current entry and moves on: in a list of three, position goes 1, 2, 3, then 0, which
// ends the walk.
CWarMapPos CWarMapNodeList::GetNextPos(NodePos& position) const {
  if (position <= 0 || position > GetCount()) {
    position = 0;
    return CWarMapPos();
  }
  const CWarMapPos p = GetAt(static_cast<int>(position) - 1)->GetPos();
  position = position < GetCount() ? position + 1 : 0;
  return p;
}

CWarMapPos CWarMapNodeList::GetRandomPos() const {
  CWarMapNode* n = GetRandom();
  return n ? n->GetPos() : CWarMapPos();
}

int WithinDistance(ListArg* block) {
  const auto* node = ListElement<CWarMapNode>(block);
  if (!node) return 0;
  return node->GetPos().Distance(static_cast<int>(block[1]), static_cast<int>(block[2])) <= block[3] ? 1 : 0;
}

int DistanceKey(ListArg* block) {
  const auto* node = ListElement<CWarMapNode>(block);
  if (!node) return 0;
  // The centre cell is packed into one argument, x in the low 16 bits and y above: (5, 7) is 7 *
  // 65536 + 5 = 458757.
  const ListArg packed = block[1];
  return node->GetPos().Distance(static_cast<int>(packed & 0xFFFF), static_cast<int>((packed >> 16) & 0xFFFF));
}
