/*
 * Keeps singly linked lists of officers, cities and items whose links live in the members
 * themselves, so joining or leaving a chain allocates nothing. The shared template does the
 * walking, linking and unlinking, and each derived chain adds its own rule for where a new member
 * goes. A member has one next link and can be in only one chain of its kind at a time. Null and
 * the none object both end a chain, and walks are bounded by kChainWalkLimit.
 */
#include "world/Chain.h"

#include "world/GameData.h"

namespace {
// Adapts the differently named link accessors of the three types to one interface. The general
// form has no body, so a chain of another type does not compile.
template <class T>
struct Link;
template <>
struct Link<CBushou> {
  static CBushou* None() { return NoneBushou(); }
  static CBushou* Next(const CBushou* b) { return b->GetNextBushou(); }
  static void SetNext(CBushou* b, CBushou* n) { b->SetNextBushou(n); }
};
template <>
struct Link<CToshi> {
  static CToshi* None() { return NoneToshi(); }
  static CToshi* Next(const CToshi* t) { return t->GetNextToshi(); }
  static void SetNext(CToshi* t, CToshi* n) { t->SetNextToshi(n); }
};
template <>
struct Link<CItem> {
  static CItem* None() { return NoneItem(); }
  static CItem* Next(const CItem* i) { return i->GetNextItem(); }
  static void SetNext(CItem* i, CItem* n) { i->SetNextItem(n); }
};

template <class T>
bool IsEnd(const T* p) {
  return p == nullptr || p == Link<T>::None();
}
}  // namespace

template <class T>
CEntityChain<T>::CEntityChain() : m_head(Link<T>::None()) {}

// The chain does not own its members: they are neither deleted nor unlinked.
template <class T>
CEntityChain<T>::~CEntityChain() {
  m_head = Link<T>::None();
}

// Only the head changes and its links are kept, so an already linked run is taken over whole.
template <class T>
void CEntityChain<T>::SetHead(T* head) {
  m_head = head ? head : Link<T>::None();
}

template <class T>
T* CEntityChain<T>::GetTail() const {
  if (IsEnd(m_head)) return Link<T>::None();
  T* p = m_head;
  for (int n = 0; n < kChainWalkLimit && !IsEnd(Link<T>::Next(p)); ++n) p = Link<T>::Next(p);
  return p;
}

template <class T>
int CEntityChain<T>::GetCount() const {
  int n = 0;
  for (T* p = m_head; !IsEnd(p) && n < kChainWalkLimit; p = Link<T>::Next(p)) ++n;
  return n;
}

template <class T>
bool CEntityChain<T>::Contains(const T* member) const {
  int n = 0;
  for (T* p = m_head; !IsEnd(p) && n < kChainWalkLimit; p = Link<T>::Next(p), ++n)
    if (p == member) return true;
  return false;
}

// The member must not be in the chain yet: pushing the head again would link it to itself.
template <class T>
T* CEntityChain<T>::PushFront(T* member) {
  if (IsEnd(member)) return Link<T>::None();
  Link<T>::SetNext(member, m_head);
  m_head = member;
  return member;
}

// Callers rule out null and the none object first. The member's own link is cut because a leftover
// one would drag old followers in.
template <class T>
T* CEntityChain<T>::Append(T* member) {
  if (IsEnd(m_head)) return PushFront(member);
  Link<T>::SetNext(GetTail(), member);
  Link<T>::SetNext(member, Link<T>::None());
  return member;
}

// Returns the member once unlinked, or the none object if it was not found.
template <class T>
T* CEntityChain<T>::Remove(T* member) {
  if (IsEnd(member)) return member ? member : Link<T>::None();
  if (IsEnd(m_head)) return Link<T>::None();
  if (m_head == member) {
    m_head = Link<T>::Next(member);
  } else {
    T* p = m_head;
    int n = 0;
    // Looks one member ahead, since the one before the match has to be relinked. The loop can also
    // stop at the end or the limit, hence the test after it.
    while (!IsEnd(Link<T>::Next(p)) && Link<T>::Next(p) != member && n < kChainWalkLimit) {
      p = Link<T>::Next(p);
      ++n;
    }
    if (Link<T>::Next(p) != member) return Link<T>::None();
    Link<T>::SetNext(p, Link<T>::Next(member));
  }
  Link<T>::SetNext(member, Link<T>::None());
  return member;
}

// The template bodies are visible only here, so other files link against these three instances.
template class CEntityChain<CBushou>;
template class CEntityChain<CToshi>;
template class CEntityChain<CItem>;

// A member already present keeps its place. STATUS_KUNSHU goes to the front, serving officers are
// placed by seniority, and the rest go to the end.
CBushou* CBushouChain::Insert(CBushou* b) {
  if (!b) return NoneBushou();
  if (Contains(b)) return b;
  if (b == NoneBushou()) return b;
  if (IsEnd(m_head) || b->GetStatusRaw() == STATUS_KUNSHU) return PushFront(b);
  if (b->IsStatusIn(kStatusMaskServing)) {
    if (b->IsSeniorTo(m_head)) return PushFront(b);
    CBushou* p = m_head;
    int n = 0;
    // Passes the run of members senior to b. With A then C in the chain, and B junior to A but
    // senior to C, B lands between them.
    while (!IsEnd(p->GetNextBushou()) && p->GetNextBushou()->IsSeniorTo(b) && n++ < kChainWalkLimit)
      p = p->GetNextBushou();
    b->SetNextBushou(p->GetNextBushou());
    p->SetNextBushou(b);
    return b;
  }
  return Append(b);
}

// The list is a snapshot, so a caller can unlink members while going through it.
int CBushouChain::CopyTo(CBushouList* list) const {
  if (!list) return 0;
  list->RemoveAll();
  int n = 0;
  for (CBushou* p = m_head; !IsEnd(p) && n < kChainWalkLimit; p = p->GetNextBushou(), ++n) list->AddTail(p);
  return list->GetCount();
}

// The home city of the owning force goes first, others last. The owner is read at this moment, so
// it has to be set before the city is inserted.
CToshi* CToshiChain::Insert(CToshi* t) {
  if (!t) return NoneToshi();
  if (Contains(t)) return t;
  if (t == NoneToshi()) return t;
  bool home = false;
  CKunshu* owner = t->GetKunshu();
  if (IsValidKunshu(owner)) {
    CToshi* h = owner->GetHomeToshi();
    home = IsValidToshi(h) && h->GetId() == t->GetId();
  }
  if (IsEnd(m_head) || home) return PushFront(t);
  return Append(t);
}

int CToshiChain::CopyTo(CToshiList* list) const {
  if (!list) return 0;
  list->RemoveAll();
  int n = 0;
  for (CToshi* p = m_head; !IsEnd(p) && n < kChainWalkLimit; p = p->GetNextToshi(), ++n) list->AddTail(p);
  return list->GetCount();
}

CItem* CItemChain::Insert(CItem* it) {
  if (!it) return NoneItem();
  if (Contains(it)) return it;
  if (it == NoneItem()) return it;
  if (IsEnd(m_head)) return PushFront(it);
  return Append(it);
}

int CItemChain::CopyTo(CItemList* list) const {
  if (!list) return 0;
  list->RemoveAll();
  int n = 0;
  for (CItem* p = m_head; !IsEnd(p) && n < kChainWalkLimit; p = p->GetNextItem(), ++n) list->AddTail(p);
  return list->GetCount();
}
