#pragma once
// Intrusive chains: a city's officers, a force's cities, an officer's
// treasures. The chain holds the head; each member holds its next link.
#include "world/GameObject.h"

class CBushouList;
class CToshiList;
class CItemList;

// Walks stop after this many steps so that links read from a damaged file
// that form a loop cannot hang the game.
constexpr int kChainWalkLimit = 1024;

template <class T>
class CEntityChain {
 public:
  CEntityChain();
  ~CEntityChain();
  CEntityChain(const CEntityChain&) = delete;
  CEntityChain& operator=(const CEntityChain&) = delete;

  T* GetHead() const { return m_head; }
  void SetHead(T* head);
  T* GetTail() const;
  T* PushFront(T* member);
  T* Remove(T* member);
  bool Contains(const T* member) const;
  int GetCount() const;

 protected:
  T* Append(T* member);
  T* m_head;
};

class CBushouChain : public CEntityChain<CBushou> {
 public:
  CBushou* Insert(CBushou* bushou);
  int CopyTo(CBushouList* list) const;
};

class CToshiChain : public CEntityChain<CToshi> {
 public:
  CToshi* Insert(CToshi* toshi);
  int CopyTo(CToshiList* list) const;
};

class CItemChain : public CEntityChain<CItem> {
 public:
  CItem* Insert(CItem* item);
  int CopyTo(CItemList* list) const;
};
