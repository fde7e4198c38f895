/*
 * Fills, filters, orders and combines lists of borrowed entity pointers. The base class does the
 * work on one vector and reaches the table of its kind through two virtuals, GetElement and
 * GetCapacity. A template over it fixes the element type, the type code and the table size, and
 * adds typed access by casts. The concrete lists then supply their table and, for some kinds,
 * fills that follow game relations, such as the officers of a force's cities. Tests and sort keys
 * are plain function pointers that get everything they need through a block of words.
 */
#pragma once
// Ordered lists of entity pointers of one kind: filled from the kind's
// table, filtered, sorted, shuffled, combined and converted to id arrays.
// Lists never own their elements.
#include <cstdint>
#include <vector>

#include "world/GameObject.h"

// An argument block is an array of pointer-wide words; word 0 is set to the
// element before each call of a predicate or key function.
using ListArg = std::intptr_t;
using ListPredicate = int (*)(ListArg* block);
using ListKey = int (*)(ListArg* block);

// Nothing is checked here: the word is reinterpreted as it stands, so the caller has to name the
// kind the list really holds.
template <class T>
inline T* ListElement(const ListArg* block) {
  return reinterpret_cast<T*>(block[0]);
}

// Word 0 of the block is overwritten for each element, so a caller's own parameters start at word
// 1 and the block must be writable.
int CallListPredicate(ListPredicate predicate, ListArg* block, CGameObject* element);
int CallListPredicate0(ListPredicate predicate, CGameObject* element);

class CGameObjectList {
 public:
  // Opaque node position: index + 1, 0 for none.
  using NodePos = std::intptr_t;

  CGameObjectList(int typeCode, int blockSize);
  virtual ~CGameObjectList() = default;
  // With copying deleted, a list cannot be duplicated by accident when it is passed by value; a
  // copy has to be asked for through CopyFrom or Assign.
  CGameObjectList(const CGameObjectList&) = delete;
  CGameObjectList& operator=(const CGameObjectList&) = delete;
  // The result is a plain base list, so its GetElement and GetCapacity are the base versions, not
  // those of the typed list with the same type code.
  static CGameObjectList CGameObjectList2(int typeCode) { return CGameObjectList(typeCode, 10); }
  // A move hands over the pointer vector and copies the type code, so a base list assigned from a
  // list of another kind takes on that kind.
  CGameObjectList(CGameObjectList&&) = default;
  CGameObjectList& operator=(CGameObjectList&&) = default;

  // The table this kind of list fills from.
  virtual CGameObject* GetElement(int index) const;
  // Typed lists answer with their template argument, such as 620 for officers or 54 for cities.
  virtual int GetCapacity() const;

  int GetTypeCode() const { return m_typeCode; }
  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  bool IsAcceptable(const CGameObject* element) const;

  // A returned position is index + 1, so the first element is at 1 and 0 is left to mean none. It
  // names a place and not an element: after a sort, a shuffle or a removal further forward, the
  // same number can stand for another entity.
  NodePos AddTail(CGameObject* element);
  NodePos AddHead(CGameObject* element);
  int Remove(CGameObject* element);
  int RemoveAll(const CGameObjectList& other);
  // Only the pointers are dropped; the entities stay in their tables and other lists that hold
  // them are unaffected.
  void RemoveAll();
  NodePos FindIndex(int index) const;
  CGameObject* GetAt(int index) const;
  // An empty list gives null, not the none entity of its kind. Code that wants an object in every
  // case must replace it, as CGameRecord::GetCurrentKunshu does.
  CGameObject* GetHead() const { return m_items.empty() ? nullptr : m_items.front(); }
  CGameObject* GetTail() const { return m_items.empty() ? nullptr : m_items.back(); }
  CGameObject* RemoveHead();
  CGameObject* GetRandom() const;
  int Contains(const CGameObject* element) const;
  void CopyFrom(const CGameObjectList* other);
  // Passes the address of a reference on, so through this form CopyFrom gets a real list.
  void Assign(const CGameObjectList& other) { CopyFrom(&other); }
  void AppendFirst(const CGameObjectList& other, int n);
  int Truncate(int n);
  int KeepLast(int n);
  int DropHead(int n);
  int DropTail(int n);
  void FreeNode(NodePos node);

  int SetAll();
  // Every element of the table whose bit (index mod 32) is set, unchecked.
  int SetByMask(std::uint32_t mask, int append);
  // This form leaves the block to the caller and is the one to use when a predicate needs two or
  // more parameters.
  int SetAllIf(ListPredicate predicate, ListArg* block, int append);
  int SetAllIf0(ListPredicate predicate, int append);
  // A ListArg is pointer-wide, so param can carry a plain number or an entity pointer cast to an
  // integer; the predicate has to read it back as the same thing.
  int SetAllIf1(ListPredicate predicate, ListArg param, int append);
  int CopyIf(const CGameObjectList& source, ListPredicate predicate, ListArg* block, int append);
  int CopyIf0(const CGameObjectList& source, ListPredicate predicate, int append);
  int CopyIf1(const CGameObjectList& source, ListPredicate predicate, ListArg param, int append);
  int CopyIfOrdered(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg* block, int mode,
                    int append);
  int CopyIfOrdered0(const CGameObjectList& source, ListPredicate predicate, ListKey key, int mode, int append);
  int CopyIfOrdered1(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg param, int mode,
                     int append);
  int CopyIfAndSort(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg* block, int mode,
                    int append);
  int CopyIfAndSort0(const CGameObjectList& source, ListPredicate predicate, ListKey key, int mode, int append);
  int CopyIfAndSort1(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg param, int mode,
                     int append);
  int CountIf(ListPredicate predicate, ListArg* block) const;
  int CountIf0(ListPredicate predicate) const;
  int CountIf1(ListPredicate predicate, ListArg param) const;
  // Wide enough for any sum over the world's officers or cities.
  std::int64_t SumOf(ListKey key, ListArg* block) const;
  // A key returns int, so 620 officers averaging more than about 3.46 million each (2147483647 /
  // 620) would already overflow a 32-bit total.
  std::int64_t SumOf0(ListKey key) const;
  std::int64_t SumOf1(ListKey key, ListArg param) const;

  int Sort(ListKey key, ListArg* block, int mode);
  int Sort0(ListKey key, int mode);
  int Sort1(ListKey key, ListArg param, int mode);
  int SortByColumn(int column, int mode);
  int SortByColumnText(int column, int mode);
  void Shuffle(int passes);

  int SetIntersectionOf(const CGameObjectList& a, const CGameObjectList& b);
  int SetIntersection(const CGameObjectList& other);
  int SetUnionTo(const CGameObjectList* a, const CGameObjectList& b);
  int SetUnion(const CGameObjectList& other);

  int SetFromByteIds(const BYTE* ids, int length);
  // CGameRecord reads its saved turn orders through this form, with 620 words for officers and 54
  // for forces, whatever the number of entries in use.
  int SetFromWordIds(const std::uint16_t* ids, int length);
  int SetFromIntIds(const std::int32_t* ids, int length);
  int ToByteIds(BYTE* ids, int length) const;
  // CGameRecord::WriteCommon passes an uninitialised array and then stores all of it, so the words
  // past the last element must be written too; that is what the fill value of ToIds is for.
  int ToWordIds(std::uint16_t* ids, int length) const;
  int ToIntIds(std::int32_t* ids, int length) const;

  // These are the vector's own iterators: adding or removing elements inside a loop over the same
  // list can invalidate them. They yield CGameObject pointers even on a typed list, so the loop
  // body has to cast.
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  // Id is deduced from both the array and the end mark, so the mark must have exactly the array's
  // element type; a bare int literal beside 16-bit ids does not compile unless Id is spelled out.
  template <class Id>
  int SetFromIds(const Id* ids, int length, Id endMark);
  template <class Id>
  int ToIds(Id* ids, int length, Id fill) const;

  int m_typeCode;
  // Borrowed pointers in list order, with the head at index 0 and the tail at the end.
  std::vector<CGameObject*> m_items;
};

// A list of one entity kind, with typed access.
template <class T, int TypeCode, int Capacity>
class CTypedObjectList : public CGameObjectList {
 public:
  explicit CTypedObjectList(int blockSize = 10) : CGameObjectList(TypeCode, blockSize) {}
  int GetCapacity() const override { return Capacity; }
  // These accessors hide the base functions and do not override them, so a call through a
  // CGameObjectList reference still returns the untyped pointer. The cast is unchecked and relies
  // on the list holding only T; a null from an empty list stays null.
  T* GetAt(int index) const { return static_cast<T*>(CGameObjectList::GetAt(index)); }
  T* GetHead() const { return static_cast<T*>(CGameObjectList::GetHead()); }
  T* GetTail() const { return static_cast<T*>(CGameObjectList::GetTail()); }
  T* GetRandom() const { return static_cast<T*>(CGameObjectList::GetRandom()); }
  T* RemoveHead() { return static_cast<T*>(CGameObjectList::RemoveHead()); }
};

// CBushouList takes lists of cities by reference before CToshiList is defined, and a reference
// needs only the name.
class CToshiList;

// The concrete lists share one pattern: the template arguments give entity type, type code and
// table size, the using line passes on the constructor with the block size, and GetElement is the
// link to the table.
class CShuuList : public CTypedObjectList<CShuu, TYPE_SHUU, 18> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
// The 620 is repeated as a literal in CGameRecord's reading and writing of the officer order,
// where it also fixes the offsets that follow, so the two must change together.
class CBushouList : public CTypedObjectList<CBushou, TYPE_BUSHOU, 620> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;

  // Officers collected through cities, in each city's officer order, kept by
  // the predicate (all without one). The 0 forms pass an element-only
  // block, the 1 forms a block with one parameter.
  int SetKunshuBushou(const CKunshu* force, ListPredicate predicate, ListArg* block, int append);
  int SetKunshuBushou0(const CKunshu* force, ListPredicate predicate, int append);
  int SetKunshuBushou1(const CKunshu* force, ListPredicate predicate, ListArg param, int append);
  int SetToshiGroupBushou(int group, ListPredicate predicate, ListArg* block, int append);
  int SetToshiGroupBushou0(int group, ListPredicate predicate, int append);
  int SetToshiGroupBushou1(int group, ListPredicate predicate, ListArg param, int append);
  int SetToshiListBushou(const CToshiList& cities, ListPredicate predicate, ListArg* block, int append);
  int SetToshiListBushou0(const CToshiList& cities, ListPredicate predicate, int append);
  int SetToshiListBushou1(const CToshiList& cities, ListPredicate predicate, ListArg param, int append);
  int SetToshiBushou(const CToshi* city, ListPredicate predicate, ListArg* block, int append);
  int SetToshiBushou0(const CToshi* city, ListPredicate predicate, int append);
  // Officers of the status mask who can act with the minimum action points.
  int SetToshiBushouInStatus(const CToshi* city, int statusMask, int minActionPoints);
  int SetToshiServingBushou(const CToshi* city, int minActionPoints);
  int SetToshiListBushouInStatus(const CToshiList& cities, int statusMask, int minActionPoints);
  int SetToshiListServingBushou(const CToshiList& cities, int minActionPoints);
  int CopyActableBushou(const CBushouList& other, int minActionPoints);
  int SetNearbyUndiscoveredBushou(const CToshi* city);
  int SetPlayerBushou(ListPredicate predicate, ListArg* block, int append);
  int SetPlayerBushou0(ListPredicate predicate, int append);
  int SetPlayerBushou1(ListPredicate predicate, ListArg param, int append);

 private:
  void AppendFromToshi(const CToshi* city, ListPredicate predicate, ListArg* block);
};
// As with officers, this 54 has a literal twin in CGameRecord, which stores the force order as 54
// words.
class CKunshuList : public CTypedObjectList<CKunshu, TYPE_KUNSHU, 54> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
class CItemList : public CTypedObjectList<CItem, TYPE_ITEM, 122> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
// The table has 21 entries, indices 0 to 20, so SetValidRanks leaves out the last one by stopping
// at 19.
class CRankList : public CTypedObjectList<CRank, TYPE_RANK, 21> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
  // Ranks 0-19 in id order; the ranks no valid force holds (18-20 always).
  int SetValidRanks(ListPredicate predicate, ListArg* block, int append);
  int SetValidRanks0(ListPredicate predicate, int append);
  int SetValidRanks1(ListPredicate predicate, ListArg param, int append);
  int SetFreeRanks(ListPredicate predicate, ListArg* block, int append);
  int SetFreeRanks0(ListPredicate predicate, int append);
  int SetFreeRanks1(ListPredicate predicate, ListArg param, int append);
};
class CShougunList : public CTypedObjectList<CShougun, TYPE_SHOUGUN, 50> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
  // The titles a court rank allows; with the free flag only those no
  // officer of the force holds.
  int SetRankShougun(const CRank* rank, int append);
  int SetFreeShougun(const CKunshu* force, int freeFlag, int append);
};
class CToshiList : public CTypedObjectList<CToshi, TYPE_TOSHI, 54> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
  int SetKunshuListToshi(const CKunshuList& forces, ListPredicate predicate, ListArg* block, int append);
  int SetKunshuListToshi0(const CKunshuList& forces, ListPredicate predicate, int append);
  int SetKunshuToshi(const CKunshu* force, ListPredicate predicate, ListArg* block, int append);
  int SetKunshuToshi0(const CKunshu* force, ListPredicate predicate, int append);
  int SetShuuListToshi(const CShuuList& provinces, ListPredicate predicate, ListArg* block, int append);
  int SetShuuListToshi0(const CShuuList& provinces, ListPredicate predicate, int append);
  int SetShuuToshi(const CShuu* province, ListPredicate predicate, ListArg* block, int append);
  int SetShuuToshi0(const CShuu* province, ListPredicate predicate, int append);
  int SetNeighbourToshi(const CToshi* city, ListPredicate predicate, ListArg* block, int append);
  int SetNeighbourToshi0(const CToshi* city, ListPredicate predicate, int append);
};
class CSoubiList : public CTypedObjectList<CSoubi, TYPE_SOUBI, 14> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
  // The kinds at least one of the cities can produce.
  int SetProducibleSoubi(const CToshiList& cities);
};
// CGameRecord::CollectHistory fills such a list entry by entry with one officer's history, fixed
// entries first and then the ring from oldest to newest.
class CHistoryList : public CTypedObjectList<CHistory, TYPE_HISTORY, 816> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
class CNenpyouList : public CTypedObjectList<CNenpyou, TYPE_NENPYOU, 245> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};
