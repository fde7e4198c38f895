// The city map: neighbour slots and routes, closed routes, distances,
// territory groups, marching and the neighbour filters.
#include "world/ToshiMap.h"

#include <cstring>

#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
// Indexed by route kind. SetRouteKind accepts 0 to 4 to match these five entries, so a new kind
// needs that limit and the one in RouteKindName raised as well.
const char* const kRouteKindNames[5] = {
    "普通", "山岳", "河流", "海上", "棧道",
};
bool IsCityId(int id) { return id >= 0 && id < kToshiCount; }
// Turns an invalid city into -1, an id that IsCityId rejects, so the document wrappers below can
// pass it on without a check of their own.
int IdOf(const CToshi* t) { return IsValidToshi(t) ? t->GetId() : -1; }
}  // namespace

const char* RouteKindName(int kind) { return (kind >= 0 && kind < 5) ? kRouteKindNames[kind] : ""; }

// --- Tables of the container ---

void CGameData::ComputeToshiDistances() {
  // Filling each byte with -1 sets each 8-bit entry to -1, which remains as the mark for a pair
  // the walk cannot connect.
  std::memset(m_distance, -1, sizeof m_distance);
  for (int i = 0; i < kToshiCount; ++i) {
    bool visited[kToshiCount] = {};
    int queue[kToshiCount];
    int head = 0, tail = 0;
    m_distance[i][i] = 0;
    visited[i] = true;
    queue[tail++] = i;
    // Level by level: the cities appended while walking one level form the next.
    for (int distance = 1; head < tail && tail < kToshiCount; ++distance) {
      // Fixes where the current level stops before new cities are appended. For a chain A-B-C
      // started at A, distance 1 handles A and adds B, then distance 2 handles B and adds C, so C
      // is stored as 2.
      const int levelEnd = tail;
      for (; head < levelEnd; ++head) {
        const ToshiLink* row = m_links[queue[head]];
        for (int s = 0; s < kNeighbourSlots && row[s].neighbour >= 0; ++s) {
          const int n = row[s].neighbour;
          // The walk follows the neighbour table alone: a city's record has
          // no say in how far apart the map's places are.
          if (!IsCityId(n) || visited[n]) continue;
          // Marked when queued, not when taken out, so a city reachable from two others in the
          // same level enters once and the queue cannot outgrow its array.
          visited[n] = true;
          queue[tail++] = n;
          m_distance[i][n] = static_cast<std::int8_t>(distance);
        }
      }
    }
  }
}

int CGameData::GetToshiDistance(int a, int b) const { return (IsCityId(a) && IsCityId(b)) ? m_distance[a][b] : -1; }

// Writes the one direction only; the entry from b to a needs its own call. The value is narrowed
// to 8 bits, and a later ComputeToshiDistances overwrites it.
void CGameData::SetToshiDistance(int a, int b, int value) {
  if (IsCityId(a) && IsCityId(b)) m_distance[a][b] = static_cast<std::int8_t>(value);
}

// Fills kToshiCount entries, which the caller must provide. A city without a valid force gets -1,
// the mark ComputeToshiGroups treats as unowned.
void CGameData::GetOwnerTable(std::int32_t* owner) const {
  for (int i = 0; i < kToshiCount; ++i) {
    CKunshu* k = m_toshi[i].GetKunshu();
    owner[i] = IsValidKunshu(k) ? k->GetId() : -1;
  }
}

// Labels connected land of one owner by flooding along the neighbour table, and each label is the
// id of the city where that flood began. If 3, 7 and 12 share an owner and link 3-7-12, all three
// get 3; if 12 is cut off by foreign land it gets 12. The two arrays must be separate, since group
// is wiped before owner is read.
void CGameData::ComputeToshiGroups(const std::int32_t* owner, std::int32_t* group) const {
  if (!owner || !group) return;
  for (int i = 0; i < kToshiCount; ++i) group[i] = -1;
  for (int i = 0; i < kToshiCount; ++i) {
    if (owner[i] == -1) {
      // Unowned cities each form a group of their own; flooding them would join neighbouring empty
      // cities because their owner entries are equal.
      group[i] = i;
      continue;
    }
    if (group[i] != -1) continue;
    group[i] = i;
    int queue[kToshiCount];
    int head = 0, tail = 0;
    queue[tail++] = i;
    while (head < tail) {
      const int c = queue[head++];
      const ToshiLink* row = m_links[c];
      for (int s = 0; s < kNeighbourSlots && row[s].neighbour >= 0; ++s) {
        const int n = row[s].neighbour;
        if (!IsCityId(n) || group[n] != -1 || !IsValidToshi(&m_toshi[n]) || owner[n] != owner[c]) continue;
        group[n] = group[c];
        queue[tail++] = n;  // each city enters once: at most 54
      }
    }
  }
}

// Answers what the territories would be if two forces were one: cities of forceId are relabelled
// as value in a local table. With value 2 and forceId 5, adjoining land of both ends up in one
// group. The stored groups and the real owners stay as they are.
void CGameData::ComputeToshiGroupsMerged(int value, int forceId, std::int32_t* group) const {
  std::int32_t owner[kToshiCount];
  GetOwnerTable(owner);
  for (auto& o : owner)
    if (o == forceId) o = value;
  ComputeToshiGroups(owner, group);
}

void CGameData::RecomputeToshiGroups() {
  std::int32_t owner[kToshiCount];
  GetOwnerTable(owner);
  // The stored groups are a snapshot of the owners at this moment, so a change of ownership does
  // not show in them until this runs again.
  ComputeToshiGroups(owner, m_groups);
}

void CGameData::AssignShuuToToshi() {
  for (int p = 0; p < kShuuCount; ++p)
    for (int slot = 0; slot < 6; ++slot) {
      CToshi* t = m_shuu[p].GetToshi(slot);
      // Sets the link from city back to its shuu. Should a city stand in more than one slot, the
      // last one visited wins.
      if (IsValidToshi(t)) t->SetShuu(&m_shuu[p]);
    }
}

// --- The same through the document ---

void ComputeToshiDistances() {
  if (CGameData* d = GetGameDataOfDoc()) d->ComputeToshiDistances();
}
int GetToshiDistance(const CToshi* a, const CToshi* b) {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetToshiDistance(IdOf(a), IdOf(b)) : -1;
}
void SetToshiDistance(const CToshi* a, const CToshi* b, int value) {
  if (CGameData* d = GetGameDataOfDoc()) d->SetToshiDistance(IdOf(a), IdOf(b), value);
}
void RecomputeToshiGroups() {
  if (CGameData* d = GetGameDataOfDoc()) d->RecomputeToshiGroups();
}
void ComputeToshiGroups(const std::int32_t* owner, std::int32_t* group) {
  // Without a document group is left untouched, so a caller cannot count on it having been filled.
  if (CGameData* d = GetGameDataOfDoc()) d->ComputeToshiGroups(owner, group);
}
void ComputeToshiGroupsMerged(int value, int forceId, std::int32_t* group) {
  CGameData* d = GetGameDataOfDoc();
  if (d && group) d->ComputeToshiGroupsMerged(value, forceId, group);
}
int GetToshiGroup(const CToshi* city) {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetToshiGroup(IdOf(city)) : -1;
}
void SetToshiGroup(const CToshi* city, int group) {
  if (CGameData* d = GetGameDataOfDoc()) d->SetToshiGroup(IdOf(city), group);
}
void AssignShuuToToshi() {
  if (CGameData* d = GetGameDataOfDoc()) d->AssignShuuToToshi();
}

// Extra cost of stepping into a city, for GetNextStepTo: 0 for own land or when no force is given,
// 10 for unowned, 30 for an ally, and 50 or more for others.
int GetPassPenalty(const CKunshu* force, const CToshi* city) {
  CKunshu* owner = city ? city->GetKunshu() : NoneKunshu();
  if (!force || force == NoneKunshu() || owner == force) return 0;
  if (owner == NoneKunshu()) return 10;
  if (force->GetAlliancePeriod(owner) != 0) return 30;
  // Friendship 70 gives 30 + 50 = 80. From 100 upwards the first part stays at 0, so land of a
  // force without an alliance never drops below 50 and remains dearer than an ally's 30.
  return MaxInt(100 - owner->GetFriendship(force), 0) + 50;
}

// --- Neighbours of one city ---

const ToshiLink* CToshi::Links() const {
  if (!IsCityId(m_id)) return nullptr;
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetToshiLinks(m_id) : nullptr;
}

int CToshi::GetNeighbourId(int n) const {
  const ToshiLink* row = Links();
  if (!row || n < 0 || n >= kNeighbourSlots) return -1;
  // The -1 for an empty slot also ends the loops over neighbours, so a row has to be filled from
  // slot 0 without gaps; entries behind a gap would not be seen.
  return IsCityId(row[n].neighbour) ? row[n].neighbour : -1;
}

CToshi* CToshi::GetNeighbour(int n) const {
  const int id = GetNeighbourId(n);
  return id < 0 ? NoneToshi() : DocToshi(id);
}

// Appends to the list without clearing it, and the count returned includes what was already there.
// FilterNeighbours differs in that it empties the list first.
int CToshi::GetNeighbours(CToshiList& list) const {
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s) {
    CToshi* n = GetNeighbour(s);
    if (IsValidToshi(n)) list.AddTail(n);
  }
  return list.GetCount();
}

int CToshi::CountNeighbours() const {
  CToshiList list(6);
  return GetNeighbours(list);
}

BOOL CToshi::IsNeighbour(const CToshi* city) const { return GetNeighbourSlot(city) >= 0; }

// The slot found here is also the bit number in m_closedRoutes and the index of the route kind and
// spot, so reordering a row would attach closed bits to the wrong neighbours.
int CToshi::GetNeighbourSlot(const CToshi* city) const {
  if (!IsValidToshi(city)) return -1;
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s)
    if (GetNeighbourId(s) == city->GetId()) return s;
  return -1;
}

int CToshi::CountNeighboursOwnedBy(const CKunshu* force) const {
  // No usable force means no filter: null, the none-force and an invalid one all count every
  // neighbour.
  const bool any = !force || force == NoneKunshu() || !IsValidKunshu(force);
  int count = 0;
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s) {
    CToshi* n = GetNeighbour(s);
    if (n != NoneToshi() && (any || n->GetKunshu() == force)) ++count;
  }
  return count;
}

BOOL CToshi::HasNeighbourOwnedBy(const CKunshu* force) const {
  // Needed because the count below would take a missing force as "any owner" and report TRUE for a
  // city with any neighbour at all.
  if (!force || force == NoneKunshu() || !IsValidKunshu(force)) return FALSE;
  return CountNeighboursOwnedBy(force) > 0;
}

int CToshi::GetSpotId(int n) const {
  const ToshiLink* row = Links();
  return (row && n >= 0 && n < kNeighbourSlots) ? row[n].spot : -1;
}

CSpot* CToshi::GetSpot(int n) const {
  const int id = GetSpotId(n);
  return id < 0 ? NoneSpot() : DocSpot(id);
}

CSpot* CToshi::GetSpotTo(const CToshi* city) const {
  const int s = GetNeighbourSlot(city);
  return s < 0 ? NoneSpot() : GetSpot(s);
}

int CToshi::GetSpotSlot(const CSpot* spot) const {
  if (!IsValidSpot(spot)) return -1;
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s)
    if (GetSpotId(s) == spot->GetId()) return s;
  return -1;
}

// A slot out of range gives 0, which is a real kind too, so callers who need to tell the
// difference must check the neighbour themselves.
int CToshi::GetRouteKind(int n) const {
  const ToshiLink* row = Links();
  return (row && n >= 0 && n < kNeighbourSlots) ? row[n].route : 0;
}

int CToshi::GetRouteKindTo(const CToshi* city) const {
  const int s = GetNeighbourSlot(city);
  return s < 0 ? 0 : GetRouteKind(s);
}

const char* CToshi::GetRouteKindName(int n) const {
  return (n >= 0 && n < kNeighbourSlots) ? RouteKindName(GetRouteKind(n)) : "";
}

const char* CToshi::GetRouteKindNameTo(const CToshi* city) const {
  return IsValidToshi(city) ? RouteKindName(GetRouteKindTo(city)) : "";
}

void CToshi::SetRouteKind(int n, int kind) {
  if (n < 0 || n >= kNeighbourSlots || kind < 0 || kind > 4 || !IsCityId(m_id)) return;
  // Changes this city's row only. The neighbour holds its own entry for the same road, which needs
  // a separate call.
  if (CGameData* d = GetGameDataOfDoc()) d->GetToshiLinks(m_id)[n].route = kind;
}

BOOL CToshi::IsRouteClosed(const CToshi* city) const {
  const int s = GetNeighbourSlot(city);
  // A city that is no neighbour counts as not closed, which is why CanAttack asks IsNeighbour
  // separately.
  return s >= 0 && ((m_closedRoutes >> s) & 1) != 0;
}

// Both directions end up closed (or open); a one-way link changes only
// the side that has it.
void CToshi::SetRoute(CToshi* city, bool closed) {
  CToshi* x = this;
  CToshi* y = city;
  while (IsValidToshi(y)) {
    const int s = x->GetNeighbourSlot(y);
    if (s < 0) return;
    const unsigned bit = 1u << s;
    // Slot 2 is bit 4: closing it turns 0x0001 into 0x0005, and opening it restores 0x0001 without
    // touching the other routes.
    x->m_closedRoutes = static_cast<std::uint16_t>(closed ? (x->m_closedRoutes | bit) : (x->m_closedRoutes & ~bit));
    // Stops once the far side agrees. Otherwise the roles are swapped and the second pass sets the
    // far side's bit; if that side has no slot for this city, the slot test above ends the loop.
    if ((y->IsRouteClosed(x) != 0) == closed) return;
    std::swap(x, y);
  }
}

void CToshi::CloseRoutesOfKind(int kind) {
  for (int s = 0; s < kNeighbourSlots; ++s) {
    CToshi* n = GetNeighbour(s);
    if (n == NoneToshi()) return;
    if (GetRouteKindTo(n) == kind) CloseRoute(n);
  }
}

BOOL CToshi::CanAttack(const CToshi* city) const {
  // The ownership test has to come before m_owner is used below, and the neighbour test before the
  // route test, which says "open" for distant cities.
  if (!IsValidToshi(city) || IsUnowned() || !IsNeighbour(city) || IsRouteClosed(city)) return FALSE;
  return m_owner->IsHostileTo(city->GetKunshu());
}

BOOL CToshi::CanAttackAny() const {
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s)
    if (CanAttack(GetNeighbour(s))) return TRUE;
  return FALSE;
}

int CToshi::GetDistanceTo(const CToshi* city) const {
  // An invalid city gives 0 here, whereas the free function GetToshiDistance gives -1, so callers
  // must check validity first if 0 means something to them.
  if (!IsValidToshi(city)) return 0;
  return GetToshiDistance(this, city);
}

CToshi* CToshi::GetNextStepTo(const CToshi* target, const CKunshu* force) const {
  if (!IsValidToshi(target) || target == this) return NoneToshi();
  CToshi* best = NoneToshi();
  long long bestCost = 0;
  for (int s = 0; s < kNeighbourSlots; ++s) {
    CToshi* n = GetNeighbour(s);
    if (n == NoneToshi()) continue;
    const long long d = n->GetDistanceTo(target);
    // Distance counts twice and the penalty once, with the second part capped at 10000. A
    // neighbour one step from the target with penalty 80 costs 200 + 280 = 480, while an own city
    // two steps away costs 400 + 400 = 800, so the shorter way wins and the penalty mostly decides
    // between equal distances.
    const long long cost = 200 * d + std::min<long long>(200 * d + GetPassPenalty(force, n), 10000);
    // The strict comparison keeps the lowest slot when costs are equal.
    if (best == NoneToshi() || cost < bestCost) {
      best = n;
      bestCost = cost;
    }
  }
  return best;
}

// --- Neighbour filters ---

template <class Keep>
int CToshi::FilterNeighbours(CToshiList& list, Keep keep) const {
  list.RemoveAll();
  for (int s = 0; s < kNeighbourSlots && GetNeighbourId(s) >= 0; ++s) {
    CToshi* n = GetNeighbour(s);
    if (IsValidToshi(n) && keep(n)) list.AddTail(n);
  }
  return list.GetCount();
}

namespace {
// A neighbour is tied to its owner's territory when it has a governor, or
// its owner's ruler has no city, or that city lies in its territory group.
bool IsTied(const CToshi* n) {
  if (IsValidBushou(n->GetTaishu())) return true;
  // Uses the owner without a check, so the filters must establish that n has a valid force before
  // they call IsTied. Their conditions are ordered for that.
  CToshi* home = n->GetKunshu()->GetHomeToshi();
  return !IsValidToshi(home) || GetToshiGroup(home) == GetToshiGroup(n);
}
// Checks only a before calling through it. Filters that go on to compare owners with b test b
// themselves.
bool HostileEntry(const CKunshu* a, const CKunshu* b) { return IsValidKunshu(a) && a->IsHostileTo(b); }
}  // namespace

int CToshi::GetAttackableNeighbours(CToshiList& list) const {
  return FilterNeighbours(list, [&](CToshi* n) { return CanAttack(n) != 0; });
}

// Looks at hostility alone, so neighbours behind a closed route are included;
// GetAttackableNeighbours leaves those out through CanAttack.
int CToshi::GetHostileNeighbours(CToshiList& list) const {
  CKunshu* own = m_owner;
  if (!IsValidKunshu(own)) {
    // FilterNeighbours is not reached on this path, so the list is emptied here to keep old
    // entries from surviving.
    list.RemoveAll();
    return 0;
  }
  return FilterNeighbours(list, [&](CToshi* n) { return own->IsHostileTo(n->GetKunshu()) != 0; });
}

int CToshi::GetOwnNeighboursOf(CToshiList& list, const CKunshu* force) const {
  if (!IsValidKunshu(force)) {
    list.RemoveAll();
    return 0;
  }
  return FilterNeighbours(list, [&](CToshi* n) { return n->GetKunshu() == force && !IsRouteClosed(n); });
}

int CToshi::GetJointAttackNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const {
  if (!HostileEntry(a, b)) {
    list.RemoveAll();
    return 0;
  }
  return FilterNeighbours(list, [&](CToshi* n) {
    CKunshu* owner = n->GetKunshu();
    // The tests on a's target do not depend on n: unless a is aimed at this very city and its
    // present owner, the list comes out empty. After that the neighbour must belong to a joint
    // force of a and have an open route.
    return IsValidKunshu(owner) && a->IsJointKunshu(owner) && a->GetAttackTarget() == this &&
           m_owner == a->GetAttackTargetKunshu() && IsTied(n) && !IsRouteClosed(n);
  });
}

int CToshi::GetReinforcingNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const {
  if (!HostileEntry(a, b) || !IsValidKunshu(b)) {
    list.RemoveAll();
    return 0;
  }
  // Takes b's own neighbouring cities; b was found valid above, so the match on owner also makes
  // IsTied's use of the owner sound.
  return FilterNeighbours(list, [&](CToshi* n) { return n->GetKunshu() == b && IsTied(n) && !IsRouteClosed(n); });
}

int CToshi::GetAllyReinforcingNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const {
  if (!HostileEntry(a, b) || !IsValidKunshu(b)) {
    list.RemoveAll();
    return 0;
  }
  return FilterNeighbours(list, [&](CToshi* n) {
    CKunshu* owner = n->GetKunshu();
    // Excludes both sides of the fight, leaving third forces with a running alliance with b. The
    // validity test must stay first, as the later calls go through owner.
    return IsValidKunshu(owner) && owner != a && owner != b && owner->GetAlliancePeriod(b) != 0 && IsTied(n) &&
           !IsRouteClosed(n);
  });
}
