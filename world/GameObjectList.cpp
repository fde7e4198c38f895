/*
 * Keeps an ordered list of entity pointers it does not own, and filters, sorts, combines and
 * converts it to and from id arrays. The derived lists supply GetElement, which reads the
 * document's game data; SetAll, SetAllIf and the id readers fill from it, while the CopyIf family
 * fills from another list. Predicates and keys receive a ListArg block whose slot 0 is overwritten
 * with the element at hand and whose later slots hold the caller's parameters. Numeric sorts run
 * descending for mode 0 and ascending for mode 1; the text sort runs the other way round.
 */
#include "world/GameObjectList.h"

#include <algorithm>
#include <cstring>

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

// Slot 0 is written before each call, so one block can serve a whole loop. Only an answer above 0
// counts as a yes; a negative one is a no, and so is a null predicate, element or block.
int CallListPredicate(ListPredicate predicate, ListArg* block, CGameObject* element) {
  if (!predicate || !element || !block) return 0;
  block[0] = reinterpret_cast<ListArg>(element);
  return predicate(block) > 0 ? 1 : 0;
}

// The block has a single slot, so the predicate may read nothing but the element.
int CallListPredicate0(ListPredicate predicate, CGameObject* element) {
  ListArg block[1] = {0};
  return CallListPredicate(predicate, block, element);
}

// The block size is kept for the callers that size their lists; the
// elements live in one vector rather than in linked node blocks, which gives
// the same order, positions and emptying. A list is never written to a file
// as such, so it carries no serialisation of its own.
// The block size is the framework list's growth step; ours grows by itself.
CGameObjectList::CGameObjectList(int typeCode, int /*blockSize*/) : m_typeCode(typeCode) {}

// The plain list has no table behind it: with capacity 0 the loops of SetAll and SetAllIf do not
// run.
CGameObject* CGameObjectList::GetElement(int) const { return nullptr; }
int CGameObjectList::GetCapacity() const { return 0; }

// Asked when filling from the game data only; adding by hand or copying from another list does not
// check type or validity.
bool CGameObjectList::IsAcceptable(const CGameObject* e) const {
  return e != nullptr && e->GetTypeCode() == m_typeCode && e->IsValid();
}

// The answer is a 1-based position, which leaves 0 free to mean none. Positions are plain offsets,
// not handles: AddHead or a removal further forward shifts what they refer to.
CGameObjectList::NodePos CGameObjectList::AddTail(CGameObject* e) {
  m_items.push_back(e);
  return static_cast<NodePos>(m_items.size());
}

CGameObjectList::NodePos CGameObjectList::AddHead(CGameObject* e) {
  m_items.insert(m_items.begin(), e);
  return 1;
}

// Takes out the first occurrence only; later duplicates stay.
int CGameObjectList::Remove(CGameObject* e) {
  auto it = std::find(m_items.begin(), m_items.end(), e);
  if (it == m_items.end()) return 0;
  m_items.erase(it);
  return 1;
}

int CGameObjectList::RemoveAll(const CGameObjectList& other) {
  // Without this case the loop below would erase from the very vector it walks.
  if (&other == this) {
    m_items.clear();
    return 0;
  }
  // Each entry of other removes one occurrence here: {A, A, B} less {A} leaves {A, B}.
  for (CGameObject* e : other.m_items) Remove(e);
  return GetCount();
}

// The storage stays: lists are emptied and filled again many times a month.
void CGameObjectList::RemoveAll() { m_items.clear(); }

// Index 0 becomes position 1; an index outside the list becomes 0.
CGameObjectList::NodePos CGameObjectList::FindIndex(int index) const {
  if (index < 0 || index >= GetCount()) return 0;
  return static_cast<NodePos>(index) + 1;
}

CGameObject* CGameObjectList::GetAt(int index) const {
  NodePos p = FindIndex(index);
  return p ? m_items[static_cast<std::size_t>(p - 1)] : nullptr;
}

CGameObject* CGameObjectList::RemoveHead() {
  if (m_items.empty()) return nullptr;
  CGameObject* e = m_items.front();
  m_items.erase(m_items.begin());
  if (m_items.empty()) RemoveAll();
  return e;
}

// GetAt checks the index, so a draw outside the list gives null.
CGameObject* CGameObjectList::GetRandom() const { return GetAt(RandomInt(GetCount())); }

int CGameObjectList::Contains(const CGameObject* e) const {
  return std::find(m_items.begin(), m_items.end(), e) != m_items.end() ? 1 : 0;
}

void CGameObjectList::CopyFrom(const CGameObjectList* other) {
  // A copy of the list onto itself keeps it: emptying first would lose
  // every element.
  if (other == this) return;
  // A null source therefore leaves this list empty.
  m_items.clear();
  if (other) m_items = other->m_items;
}

// A negative n means the whole source: from five elements, n = 3 appends the first three and n =
// -1 all five. What the list already held stays in front.
void CGameObjectList::AppendFirst(const CGameObjectList& other, int n) {
  std::vector<CGameObject*> src = other.m_items;  // `other` may be this list
  int count = static_cast<int>(src.size());
  if (n >= 0 && n < count) count = n;
  for (int i = 0; i < count; ++i) m_items.push_back(src[static_cast<std::size_t>(i)]);
}

int CGameObjectList::Truncate(int n) {
  // A negative n counts as 0 and so empties the list, here and in KeepLast.
  if (n < 0) n = 0;
  if (GetCount() > n) m_items.resize(static_cast<std::size_t>(n));
  return GetCount();
}

int CGameObjectList::KeepLast(int n) {
  if (n < 0) n = 0;
  // Erases from the front, so {A, B, C, D} with n = 1 keeps D.
  if (GetCount() > n) m_items.erase(m_items.begin(), m_items.end() - n);
  return GetCount();
}

int CGameObjectList::DropHead(int n) {
  // Clamped at both ends: a count above the size empties the list, and a negative one drops
  // nothing, unlike in Truncate.
  int k = std::clamp(n, 0, GetCount());
  m_items.erase(m_items.begin(), m_items.begin() + k);
  return GetCount();
}

int CGameObjectList::DropTail(int n) {
  int k = std::clamp(n, 0, GetCount());
  m_items.resize(m_items.size() - static_cast<std::size_t>(k));
  return GetCount();
}

// Takes a 1-based position as AddTail or FindIndex gives it; 0 and positions past the end are
// ignored.
void CGameObjectList::FreeNode(NodePos node) {
  if (node <= 0 || node > GetCount()) return;
  m_items.erase(m_items.begin() + (node - 1));
  if (m_items.empty()) RemoveAll();
}

// The result follows table order, as the indexes are walked upwards.
int CGameObjectList::SetAll() {
  m_items.clear();
  for (int i = 0; i < GetCapacity(); ++i) {
    CGameObject* e = GetElement(i);
    if (IsAcceptable(e)) m_items.push_back(e);
  }
  return GetCount();
}

int CGameObjectList::SetAllIf(ListPredicate predicate, ListArg* block, int append) {
  if (!append) m_items.clear();
  // Without a predicate nothing is added, but a call without append has already emptied the list.
  if (!predicate) return GetCount();
  for (int i = 0; i < GetCapacity(); ++i) {
    CGameObject* e = GetElement(i);
    if (IsAcceptable(e) && CallListPredicate(predicate, block, e)) m_items.push_back(e);
  }
  return GetCount();
}

int CGameObjectList::SetAllIf0(ListPredicate predicate, int append) {
  ListArg block[1] = {0};
  return SetAllIf(predicate, block, append);
}

int CGameObjectList::SetAllIf1(ListPredicate predicate, ListArg param, int append) {
  // Slot 0 is left for the element; the predicate finds param in slot 1.
  ListArg block[2] = {0, param};
  return SetAllIf(predicate, block, append);
}

int CGameObjectList::CopyIf(const CGameObjectList& source, ListPredicate predicate, ListArg* block, int append) {
  std::vector<CGameObject*> src = source.m_items;  // the source may be this list
  if (!append) m_items.clear();
  // An empty source answers 0 even when appending to a full list: callers read
  // the answer as "the source gave something", not as this list's size.
  if (src.empty() || !predicate) return src.empty() ? 0 : GetCount();
  for (CGameObject* e : src)
    if (e && CallListPredicate(predicate, block, e)) m_items.push_back(e);
  return GetCount();
}

int CGameObjectList::CopyIf0(const CGameObjectList& source, ListPredicate predicate, int append) {
  ListArg block[1] = {0};
  return CopyIf(source, predicate, block, append);
}

int CGameObjectList::CopyIf1(const CGameObjectList& source, ListPredicate predicate, ListArg param, int append) {
  ListArg block[2] = {0, param};
  return CopyIf(source, predicate, block, append);
}

int CGameObjectList::CopyIfOrdered(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg* block,
                                   int mode, int append) {
  // Without a key or with an unknown mode the matches are still copied, in source order.
  if (!key || (mode != 0 && mode != 1)) return CopyIf(source, predicate, block, append);
  std::vector<CGameObject*> src = source.m_items;
  if (!append) m_items.clear();
  if (src.empty()) return 0;
  std::vector<std::pair<CGameObject*, int>> pairs;
  pairs.reserve(src.size());
  for (CGameObject* e : src) {
    if (!e || !CallListPredicate(predicate, block, e)) continue;
    // Set again because the predicate had the block in its hands and may have changed slot 0.
    block[0] = reinterpret_cast<ListArg>(e);
    int k = key(block);
    auto at = pairs.begin();
    // Each match is inserted behind all entries with an equal key, so ties keep source order. In
    // mode 0 the keys 5, 3, 5 end as 5, 5, 3, with the second 5 after the first.
    if (mode == 0) {
      while (at != pairs.end() && at->second >= k) ++at;
    } else {
      while (at != pairs.end() && at->second <= k) ++at;
    }
    pairs.insert(at, {e, k});
  }
  // Only the new matches are ordered among themselves; elements kept by append stay in front,
  // untouched.
  for (auto& p : pairs) m_items.push_back(p.first);
  return GetCount();
}

int CGameObjectList::CopyIfOrdered0(const CGameObjectList& s, ListPredicate p, ListKey k, int mode, int append) {
  ListArg block[1] = {0};
  return CopyIfOrdered(s, p, k, block, mode, append);
}

int CGameObjectList::CopyIfOrdered1(const CGameObjectList& s, ListPredicate p, ListKey k, ListArg param, int mode,
                                    int append) {
  ListArg block[2] = {0, param};
  return CopyIfOrdered(s, p, k, block, mode, append);
}

int CGameObjectList::CopyIfAndSort(const CGameObjectList& source, ListPredicate predicate, ListKey key, ListArg* block,
                                   int mode, int append) {
  // Returns before anything is cleared, so a null predicate leaves the list as it was, whereas
  // CopyIf would empty it when not appending.
  if (!predicate) return 0;
  int n = CopyIf(source, predicate, block, append);
  // Sorts the whole list, including elements kept by append, unlike CopyIfOrdered.
  if (n > 1 && key) Sort(key, block, mode);
  return n;
}

int CGameObjectList::CopyIfAndSort0(const CGameObjectList& s, ListPredicate p, ListKey k, int mode, int append) {
  ListArg block[1] = {0};
  return CopyIfAndSort(s, p, k, block, mode, append);
}

int CGameObjectList::CopyIfAndSort1(const CGameObjectList& s, ListPredicate p, ListKey k, ListArg param, int mode,
                                    int append) {
  ListArg block[2] = {0, param};
  return CopyIfAndSort(s, p, k, block, mode, append);
}

// Null entries are not counted, and a null block gives 0 because CallListPredicate then refuses
// each element.
int CGameObjectList::CountIf(ListPredicate predicate, ListArg* block) const {
  if (!predicate) return 0;
  int n = 0;
  for (CGameObject* e : m_items)
    if (e && CallListPredicate(predicate, block, e)) ++n;
  return n;
}

int CGameObjectList::CountIf0(ListPredicate predicate) const {
  ListArg block[1] = {0};
  return CountIf(predicate, block);
}

int CGameObjectList::CountIf1(ListPredicate predicate, ListArg param) const {
  ListArg block[2] = {0, param};
  return CountIf(predicate, block);
}

// Summed in 64 bits because the keys are ints: three keys of 1,000,000,000 already pass the int
// limit of 2,147,483,647.
std::int64_t CGameObjectList::SumOf(ListKey key, ListArg* block) const {
  if (!key || !block) return 0;
  std::int64_t sum = 0;
  for (CGameObject* e : m_items) {
    if (!e) continue;
    block[0] = reinterpret_cast<ListArg>(e);
    sum += key(block);
  }
  return sum;
}

std::int64_t CGameObjectList::SumOf0(ListKey key) const {
  ListArg block[1] = {0};
  return SumOf(key, block);
}

std::int64_t CGameObjectList::SumOf1(ListKey key, ListArg param) const {
  ListArg block[2] = {0, param};
  return SumOf(key, block);
}

int CGameObjectList::Sort(ListKey key, ListArg* block, int mode) {
  if (!key) return 0;
  // Comes before the mode test, so a list of none or one answers 1 even for an unknown mode; a
  // missing key answers 0 in any case.
  if (GetCount() < 2) return 1;
  if (mode != 0 && mode != 1) return 0;
  // Keys are worked out once per element before sorting. The comparisons then read stored numbers,
  // and the shared block is not touched while the sort runs.
  std::vector<std::pair<CGameObject*, int>> pairs(m_items.size(), {nullptr, -1});
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    pairs[i].first = m_items[i];
    block[0] = reinterpret_cast<ListArg>(m_items[i]);
    pairs[i].second = key(block);
  }
  // Stable: equal keys keep their order, as the game's lists expect.
  if (mode == 0)
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  else
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (std::size_t i = 0; i < pairs.size(); ++i) m_items[i] = pairs[i].first;
  return 1;
}

int CGameObjectList::Sort0(ListKey key, int mode) {
  ListArg block[1] = {0};
  return Sort(key, block, mode);
}

int CGameObjectList::Sort1(ListKey key, ListArg param, int mode) {
  ListArg block[2] = {0, param};
  return Sort(key, block, mode);
}

namespace {
// Expects the two-slot block that Sort1 builds, with the column number in slot 1.
int ColumnValueKey(ListArg* block) {
  CGameObject* e = ListElement<CGameObject>(block);
  return e ? e->GetColumnValue(static_cast<int>(block[1])) : -1;
}

// Compares raw bytes without regard to locale. When one text is the start of the other the shorter
// comes first: "AB" against "ABC" gives 2 - 3 = -1.
int CompareBytes(const CString& a, const CString& b) {
  int n = std::min(a.GetLength(), b.GetLength());
  int c = std::memcmp(a.GetString(), b.GetString(), static_cast<std::size_t>(n));
  if (c != 0) return c;
  return a.GetLength() - b.GetLength();
}
}  // namespace

int CGameObjectList::SortByColumn(int column, int mode) { return Sort1(ColumnValueKey, column, mode); }

int CGameObjectList::SortByColumnText(int column, int mode) {
  // A list too short to reorder is in order either way, so it answers 1
  // before the direction is looked at.
  if (GetCount() < 2) return 1;
  if (mode != 0 && mode != 1) return 0;
  // Each text read once, then a stable sort: equal texts keep their order.
  std::vector<std::pair<CString, CGameObject*>> rows(m_items.size());
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    m_items[i]->GetColumnText(column, rows[i].first);
    rows[i].second = m_items[i];
  }
  // Mode 0 puts the lowest text first here, whereas Sort puts the highest number first for the
  // same mode.
  if (mode == 0)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return CompareBytes(a.first, b.first) < 0; });
  else
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return CompareBytes(a.first, b.first) > 0; });
  for (std::size_t i = 0; i < rows.size(); ++i) m_items[i] = rows[i].second;
  return 1;
}

// Makes count / 2 random swaps per pass, so 10 elements and 3 passes give 15 draws of two indexes.
// A pair of equal indexes uses up its turn without a swap. A list under two elements draws no
// random numbers at all.
void CGameObjectList::Shuffle(int passes) {
  int count = GetCount();
  if (count < 2) return;
  for (int p = 0; p < passes; ++p) {
    for (int s = 0; s < count / 2; ++s) {
      int a = RandomInt(count);
      int b = RandomInt(count);
      if (a != b) std::swap(m_items[static_cast<std::size_t>(a)], m_items[static_cast<std::size_t>(b)]);
    }
  }
}

// Keeps the order and the duplicates of a. The result is built aside, so a or b may be this list.
int CGameObjectList::SetIntersectionOf(const CGameObjectList& a, const CGameObjectList& b) {
  std::vector<CGameObject*> out;
  for (CGameObject* e : a.m_items)
    if (b.Contains(e)) out.push_back(e);
  m_items = std::move(out);
  return GetCount();
}

// The order comes from other, not from this list: {1, 2, 3} with {3, 1} becomes {3, 1}.
int CGameObjectList::SetIntersection(const CGameObjectList& other) {
  std::vector<CGameObject*> mine = m_items;
  std::vector<CGameObject*> out;
  for (CGameObject* e : other.m_items)
    if (std::find(mine.begin(), mine.end(), e) != mine.end()) out.push_back(e);
  m_items = std::move(out);
  return GetCount();
}

// A null a counts as empty. Duplicates inside a stay, but an element of b is added once at most,
// because the search covers what has been added so far.
int CGameObjectList::SetUnionTo(const CGameObjectList* a, const CGameObjectList& b) {
  std::vector<CGameObject*> out;
  if (a) out = a->m_items;
  for (CGameObject* e : b.m_items)
    if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
  m_items = std::move(out);
  return GetCount();
}

// The elements of other come first, then those of this list that other lacks: {1, 2} with {2, 3}
// becomes {2, 3, 1}.
int CGameObjectList::SetUnion(const CGameObjectList& other) {
  if (&other == this) return GetCount();
  std::vector<CGameObject*> out = other.m_items;
  for (CGameObject* e : m_items)
    if (!other.Contains(e)) out.push_back(e);
  m_items = std::move(out);
  return GetCount();
}

template <class Id>
int CGameObjectList::SetFromIds(const Id* ids, int length, Id endMark) {
  // A null array leaves the list unchanged; an empty one clears it.
  if (!ids) return 0;
  m_items.clear();
  // Reading stops at the end mark or at length, whichever comes first: the bytes 4, 9, 255, 7 give
  // the elements 4 and 9.
  for (int i = 0; i < length && ids[i] != endMark; ++i) {
    // Only null is skipped. Validity is not asked, so a record that SetAll would leave out can
    // still enter the list this way.
    CGameObject* e = GetElement(static_cast<int>(ids[i]));
    if (e) m_items.push_back(e);
  }
  return GetCount();
}

// 255 is the end mark, so byte arrays can carry ids 0 to 254 only.
int CGameObjectList::SetFromByteIds(const BYTE* ids, int length) { return SetFromIds<BYTE>(ids, length, 255); }
int CGameObjectList::SetFromWordIds(const std::uint16_t* ids, int length) {
  return SetFromIds<std::uint16_t>(ids, length, 0xFFFF);
}
int CGameObjectList::SetFromIntIds(const std::int32_t* ids, int length) {
  return SetFromIds<std::int32_t>(ids, length, -1);
}

// Never writes past `length`: elements beyond the array's room are dropped.
template <class Id>
int CGameObjectList::ToIds(Id* ids, int length, Id fill) const {
  if (!ids || length <= 0) return 0;
  // Filling the whole array first marks the unused tail: ids 4 and 9 written as bytes with length
  // 4 give 4, 9, 255, 255. A list that fills the array leaves no end mark, so the reader needs the
  // length too.
  for (int i = 0; i < length; ++i) ids[i] = fill;
  int n = 0;
  for (CGameObject* e : m_items) {
    if (!e) continue;
    if (n >= length) break;
    ids[n++] = static_cast<Id>(e->GetId());
  }
  return n;
}

int CGameObjectList::ToByteIds(BYTE* ids, int length) const { return ToIds<BYTE>(ids, length, 255); }
int CGameObjectList::ToWordIds(std::uint16_t* ids, int length) const {
  return ToIds<std::uint16_t>(ids, length, 0xFFFF);
}
int CGameObjectList::ToIntIds(std::int32_t* ids, int length) const { return ToIds<std::int32_t>(ids, length, -1); }

// Defines GetElement for one list class by passing the index to the matching getter of the game
// data. Without a document it answers null, which SetAll and SetFromIds skip, so the lists come
// out empty.
#define TAVO_LIST_ELEMENT(List, Getter)            \
  CGameObject* List::GetElement(int index) const { \
    CGameData* data = GetGameDataOfDoc();          \
    return data ? data->Getter(index) : nullptr;   \
  }
// The element class must be fully defined here, or its pointer would not convert to CGameObject*.
TAVO_LIST_ELEMENT(CShuuList, GetShuu)
TAVO_LIST_ELEMENT(CBushouList, GetBushou)
TAVO_LIST_ELEMENT(CKunshuList, GetKunshu)
TAVO_LIST_ELEMENT(CItemList, GetItem)
TAVO_LIST_ELEMENT(CRankList, GetRank)
TAVO_LIST_ELEMENT(CShougunList, GetShougun)
TAVO_LIST_ELEMENT(CToshiList, GetToshi)
TAVO_LIST_ELEMENT(CSoubiList, GetSoubi)
TAVO_LIST_ELEMENT(CHistoryList, GetHistory)
TAVO_LIST_ELEMENT(CNenpyouList, GetNenpyou)
#undef TAVO_LIST_ELEMENT
