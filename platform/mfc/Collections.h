/*
 * Provides list, array and map templates, plus named versions for common element types, over plain
 * nodes and std::vector. Lists and maps are walked alike: take a start POSITION, then pass it to a
 * GetNext call that returns an entry and moves the POSITION on, until it becomes null. Containers
 * of pointers store only the pointers, so removing an entry never deletes the object it points to.
 */
#pragma once
// The collections the game uses: linked lists walked by POSITION, growable
// arrays and maps. Bad indexes throw std::out_of_range instead of touching
// memory they do not own.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

// Only a type to point at; no object of it is made. In a list a POSITION is a node's address, in a
// map a slot number.
struct __POSITION {};
using POSITION = __POSITION*;

// Doubly linked list. head_ and tail_ are both null exactly when the list is empty. A POSITION
// stays good while other nodes come and go, but must not be used once its own node is removed.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node {
    Node* next;
    Node* prev;
    TYPE data;
  };
  static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
  static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

 public:
  explicit CList(int /*blockSize*/ = 10) {}
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() override { RemoveAll(); }

  int GetCount() const { return count_; }
  int GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return Check(head_)->data; }
  const TYPE& GetHead() const { return Check(head_)->data; }
  TYPE& GetTail() { return Check(tail_)->data; }
  const TYPE& GetTail() const { return Check(tail_)->data; }

  TYPE RemoveHead() {
    Node* n = Check(head_);
    // Copied out first, because Unlink deletes the node.
    TYPE v = n->data;
    Unlink(n);
    return v;
  }
  TYPE RemoveTail() {
    Node* n = Check(tail_);
    TYPE v = n->data;
    Unlink(n);
    return v;
  }
  POSITION AddHead(ARG_TYPE v) { return InsertBefore(P(head_), v); }
  POSITION AddTail(ARG_TYPE v) { return InsertAfter(P(tail_), v); }
  void AddTail(const CList* other) {
    for (Node* n = other ? other->head_ : nullptr; n; n = n->next) AddTail(n->data);
  }
  // Walks the other list backwards so its order survives: putting [a, b] in front of [c] adds b,
  // then a, and gives [a, b, c].
  void AddHead(const CList* other) {
    for (Node* n = other ? other->tail_ : nullptr; n; n = n->prev) AddHead(n->data);
  }
  void RemoveAll() {
    while (head_) Unlink(head_);
  }

  POSITION GetHeadPosition() const { return P(head_); }
  POSITION GetTailPosition() const { return P(tail_); }
  // Moves pos on before returning, so a caller that saved the old value may remove that node and
  // carry on. After the last node pos is null, and another call throws.
  TYPE& GetNext(POSITION& pos) {
    Node* n = Check(N(pos));
    pos = P(n->next);
    return n->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* n = Check(N(pos));
    pos = P(n->next);
    return n->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = Check(N(pos));
    pos = P(n->prev);
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return Check(N(pos))->data; }
  const TYPE& GetAt(POSITION pos) const { return Check(N(pos))->data; }
  void SetAt(POSITION pos, ARG_TYPE v) { Check(N(pos))->data = v; }
  void RemoveAt(POSITION pos) { Unlink(Check(N(pos))); }

  // A null pos means append. AddHead relies on this for an empty list, where head_ is null.
  POSITION InsertBefore(POSITION pos, ARG_TYPE v) {
    Node* at = N(pos);
    Node* n = new Node{at, at ? at->prev : tail_, v};
    if (!at) {  // empty list or append
      n->prev = tail_;
      n->next = nullptr;
      (tail_ ? tail_->next : head_) = n;
      tail_ = n;
    } else {
      (at->prev ? at->prev->next : head_) = n;
      at->prev = n;
    }
    ++count_;
    return P(n);
  }
  // A null pos means put at the front, the mirror of InsertBefore; on an empty list that in turn
  // becomes an append.
  POSITION InsertAfter(POSITION pos, ARG_TYPE v) {
    Node* at = N(pos);
    if (!at) return InsertBefore(P(head_), v);
    Node* n = new Node{at->next, at, v};
    (at->next ? at->next->prev : tail_) = n;
    at->next = n;
    ++count_;
    return P(n);
  }
  // The search begins after startAfter, so passing the last hit finds the next one. In [5, 7, 5],
  // looking for 5 gives the first node, then the third, then null.
  POSITION Find(ARG_TYPE v, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? N(startAfter)->next : head_; n; n = n->next)
      if (n->data == v) return P(n);
    return nullptr;
  }
  // Counts from 0 and answers null for an index out of range, where the accessors would throw.
  POSITION FindIndex(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* n = head_;
    while (index-- > 0) n = n->next;
    return P(n);
  }

 private:
  static Node* Check(Node* n) {
    if (!n) throw std::out_of_range("list position");
    return n;
  }
  // A missing neighbour means the node was at an end, so head_ or tail_ is moved instead. The node
  // is deleted only after both links bypass it.
  void Unlink(Node* n) {
    (n->prev ? n->prev->next : head_) = n->next;
    (n->next ? n->next->prev : tail_) = n->prev;
    delete n;
    --count_;
  }
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
};

class CObList : public CList<CObject*, CObject*> {
 public:
  using CList::CList;
};
class CPtrList : public CList<void*, void*> {
 public:
  using CList::CList;
};
class CStringList : public CList<CString, const CString&> {
 public:
  using CList::CList;
};

// Array over std::vector. Anything that changes the size may move the elements, so references and
// GetData pointers must not be kept across it.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  CArray(const CArray& o) : CObject(), v_(o.v_) {}
  CArray& operator=(const CArray& o) {
    v_ = o.v_;
    return *this;
  }
  int GetSize() const { return static_cast<int>(v_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return v_.empty(); }
  // A negative size counts as 0. Added elements are value-initialised: numbers become 0 and
  // pointers null.
  void SetSize(int n, int /*grow*/ = -1) { v_.resize(static_cast<std::size_t>(std::max(n, 0))); }
  const TYPE& GetAt(int i) const { return v_.at(Index(i)); }
  TYPE& GetAt(int i) { return v_.at(Index(i)); }
  TYPE& ElementAt(int i) { return v_.at(Index(i)); }
  void SetAt(int i, ARG_TYPE x) { v_.at(Index(i)) = x; }
  // Fills any gap with default elements: with 2 elements, setting index 5 makes the size 6 and
  // leaves 2 to 4 at their defaults.
  void SetAtGrow(int i, ARG_TYPE x) {
    if (i < 0) throw std::out_of_range("array index");
    if (i >= GetSize()) SetSize(i + 1);
    v_[static_cast<std::size_t>(i)] = x;
  }
  TYPE& operator[](int i) { return ElementAt(i); }
  const TYPE& operator[](int i) const { return GetAt(i); }
  int Add(ARG_TYPE x) {
    v_.push_back(x);
    return GetSize() - 1;
  }
  // Returns the index of the first appended element, which is the old size.
  int Append(const CArray& o) {
    int at = GetSize();
    v_.insert(v_.end(), o.v_.begin(), o.v_.end());
    return at;
  }
  void Copy(const CArray& o) { v_ = o.v_; }
  void InsertAt(int i, ARG_TYPE x, int count = 1) {
    if (i < 0 || count < 0) throw std::out_of_range("array index");
    // Inserting past the end pads first: with 2 elements, InsertAt(4, x) grows to 4, then puts x
    // at index 4, for a size of 5.
    if (i > GetSize()) SetSize(i);
    v_.insert(v_.begin() + i, static_cast<std::size_t>(count), x);
  }
  void RemoveAt(int i, int count = 1) {
    // The whole run must lie inside the array. With 5 elements, removing 2 from index 3 works,
    // while from index 4 it throws and removes nothing.
    if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("array index");
    v_.erase(v_.begin() + i, v_.begin() + i + count);
  }
  void RemoveAll() { v_.clear(); }
  TYPE* GetData() { return v_.data(); }
  const TYPE* GetData() const { return v_.data(); }

 private:
  std::size_t Index(int i) const {
    if (i < 0) throw std::out_of_range("array index");
    return static_cast<std::size_t>(i);
  }
  std::vector<TYPE> v_;
};

class CObArray : public CArray<CObject*, CObject*> {};
class CPtrArray : public CArray<void*, void*> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CStringArray : public CArray<CString, const CString&> {};

// A map walked in insertion order. POSITION is the 1-based slot of the next entry.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  explicit CMap(int /*blockSize*/ = 10) {}
  int GetCount() const { return static_cast<int>(entries_.size()); }
  int GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return entries_.empty(); }
  // When the key is missing, value is left as it was.
  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto i = FindKey(key);
    if (i < 0) return FALSE;
    value = entries_[static_cast<std::size_t>(i)].second;
    return TRUE;
  }
  // Adds a default value when the key is missing, so use Lookup for a mere test. The reference
  // lasts only until entries are added or removed.
  VALUE& operator[](ARG_KEY key) {
    auto i = FindKey(key);
    if (i >= 0) return entries_[static_cast<std::size_t>(i)].second;
    entries_.emplace_back(KEY(key), VALUE());
    return entries_.back().second;
  }
  // Overwriting an existing key keeps its place in the walking order.
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    auto i = FindKey(key);
    if (i < 0) return FALSE;
    // Later entries move down a slot, so a POSITION held across a removal names another entry:
    // with A, B, C and slot 2 next, removing A makes slot 2 mean C.
    entries_.erase(entries_.begin() + i);
    return TRUE;
  }
  void RemoveAll() { entries_.clear(); }
  // Slots start at 1 because slot 0 would be a null POSITION, which marks the end.
  POSITION GetStartPosition() const { return entries_.empty() ? nullptr : Pos(1); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    auto slot = reinterpret_cast<std::uintptr_t>(pos);
    if (slot == 0 || slot > entries_.size()) throw std::out_of_range("map position");
    key = entries_[slot - 1].first;
    value = entries_[slot - 1].second;
    pos = slot < entries_.size() ? Pos(slot + 1) : nullptr;
  }

 private:
  static POSITION Pos(std::uintptr_t slot) { return reinterpret_cast<POSITION>(slot); }
  // Compares keys one after another, so the cost of each lookup grows with the number of entries.
  // Returns a 0-based index, one less than the POSITION slot, or -1.
  std::ptrdiff_t FindKey(ARG_KEY key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  std::vector<std::pair<KEY, VALUE>> entries_;
};

class CMapStringToPtr : public CMap<CString, const char*, void*, void*> {};
class CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*> {};
class CMapStringToString : public CMap<CString, const char*, CString, const char*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {};
