// The war manager's operations over its units: adding, arriving, action
// order, lookups, counts, leaders, sight and fire.
#include <algorithm>
#include <vector>

#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

CWarButai* CWarManager::GetButai(int i) { return SlotButai(i); }
// The const form checks the range itself, so kWarButaiSlots, which the slot searches below return
// for "not found", gives null here.
const CWarButai* CWarManager::GetButai(int i) const {
  return (i >= 0 && i < kWarButaiSlots) ? &m_butai[i] : nullptr;
}

// The officer is checked first because a null or placeholder officer could otherwise match a slot
// that has no officer. The unit is returned whatever its state, so a caller that needs one on the
// field must test that too.
CWarButai* CWarManager::FindButaiOfBushou(const CBushou* b) {
  if (!IsValidBushou(b)) return nullptr;
  for (CWarButai& u : m_butai)
    if (u.GetBushou() == b) return &u;
  return nullptr;
}

bool CWarManager::IsBushouInWar(const CBushou* b) const {
  if (!IsValidBushou(b)) return false;
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetBushou() == b) return true;
  return false;
}

// Only a cell of the map holds a unit: the waiting and withdrawn units and
// the empty slots all keep the position (-1, -1), so a question about a cell
// off the map (the neighbour of an edge cell) would otherwise find one of
// them standing there, an enemy or an ally beside the edge.
CWarButai* CWarManager::GetButaiAt(int x, int y) {
  for (CWarButai& u : m_butai)
    if (u.GetPos().x == x && u.GetPos().y == y && CWarMapPos(x, y).IsValid()) return &u;
  return nullptr;
}
// The cast only lets both forms share one search, which changes nothing in the manager.
const CWarButai* CWarManager::GetButaiAt(int x, int y) const { return const_cast<CWarManager*>(this)->GetButaiAt(x, y); }

// An empty cell, a cell off the map and a null u all give false, so "not an ally" does not mean
// "an enemy"; IsEnemyAt has to be asked separately.
bool CWarManager::IsAllyAt(int x, int y, const CWarButai* u) const {
  const CWarButai* v = GetButaiAt(x, y);
  return v && AreAllies(v, u);
}
bool CWarManager::IsEnemyAt(int x, int y, const CWarButai* u) const {
  const CWarButai* v = GetButaiAt(x, y);
  return v && AreEnemies(v, u);
}
bool CWarManager::AreAllies(const CWarButai* a, const CWarButai* b) {
  return a && b && IsSameSideKind(a->GetArmyKind(), b->GetArmyKind());
}

// Takes the lowest free slot and returns 1, or returns 0 with nothing changed when the slots are
// full. Slot order matters later: the stable sorts and the first-match searches settle ties by it.
int CWarManager::AddButai(CBushou* officer, int armyKind) {
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai& u = m_butai[i];
    if (u.HasBushou()) continue;
    u.SetBushou(officer);
    u.SetKunshu(IsValidBushou(officer) ? officer->GetKunshu() : NoneKunshu());
    u.SetArmyKind(armyKind);
    // The commander test comes first, so an officer who is both commander and advisor leads as
    // commander. The leader lookups below find units by this role.
    if (IsValidBushou(officer) && officer->IsWarCommander())
      u.SetRole(kRoleSoudaishou);
    else if (IsValidBushou(officer) && officer->IsWarAdvisor())
      u.SetRole(kRoleSangun);
    else
      u.SetRole(kRoleButaichou);
    u.SetSlot(i);
    u.SetStamina(100);
    u.UpdateMobility();
    u.ComputeOrderKey();
    u.ResetStratagemPoints();
    u.SetWounded(0);
    u.ClearTargetPos();
    u.SetMerit(0);
    // Arrival day 0 is the latest possible while days remain, since ArriveWaitingButai admits a
    // unit once its day is at least the days left. A unit meant to come earlier needs a higher day
    // set after this call.
    u.SetArrivalDay(0);
    u.SetState(kButaiWaiting);
    u.SetFacing(-1);
    u.SetStartTraining(IsValidBushou(officer) ? officer->GetTraining() : 50);
    MarkPlayerUnit(&u);
    return 1;
  }
  return 0;
}

// Unlike SendArmyBack, this ignores the present state, so units of the army that were no longer
// active also become waiting again. The position is cleared with the state because GetButaiAt
// looks only at positions and would still find the unit on its old cell.
void CWarManager::ResetArmyToWaiting(int k) {
  for (CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k) {
      u.SetState(kButaiWaiting);
      u.SetPos(-1, -1);
    }
}

void CWarManager::SendButaiBack(CWarButai* u) {
  if (!u || !u->IsActive()) return;
  u->SetState(kButaiWaiting);
  u->SetPos(-1, -1);
}

// SendButaiBack skips inactive units, so those of the army that are captured or withdrawn keep
// their state.
void CWarManager::SendArmyBack(int k) {
  for (CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k) SendButaiBack(&u);
}

// Arrival days are compared with the days left, so a higher day means an earlier arrival: with 20
// days left a unit of day 20 comes in, while one of day 18 waits until 18 are left. The force
// argument skips the day test but not the waiting test. With place false, units enter the field
// without being given a cell.
void CWarManager::ArriveWaitingButai(int k, bool place, bool force) {
  std::vector<CWarButai*> units;
  for (CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k) units.push_back(&u);
  // Ascending order lets the unit with the lowest action number look for an arrival cell first;
  // equal numbers keep slot order.
  std::stable_sort(units.begin(), units.end(),
                   [](const CWarButai* a, const CWarButai* b) { return a->GetActionOrder() < b->GetActionOrder(); });
  const int d = m_daysLeft;
  const CWarYasenMap* map = GetWarYasenMap();
  for (CWarButai* u : units) {
    const int a = u->GetArrivalDay();
    if (u->GetState() != kButaiWaiting || !(a >= d || force)) continue;
    if (!place) {
      u->SetState(kButaiOnField);
      continue;
    }
    CWarMapPos cell;
    if (map && map->FindArrivalCell(k, cell)) {
      PlaceArrivingButai(u, cell.x, cell.y);
    } else {
      // With no cell found the unit stays waiting and its day drops by one, so a unit due at 20 is
      // due again when 19 days are left. The mark stays until PlaceArrivingButai clears it.
      u->SetArrivalDay(a - 1);
      u->SetMark(kMarkArrivalDelayed);
    }
  }
}

// Only a waiting unit with an officer can be placed, and only on a valid cell; otherwise nothing
// changes. Whether the cell is already occupied is not tested here, so the caller must choose a
// free one.
void CWarManager::PlaceArrivingButai(CWarButai* u, int x, int y) {
  if (!u || !CWarMapPos(x, y).IsValid() || !u->HasBushou() || u->GetState() != kButaiWaiting) return;
  u->SetState(kButaiOnField);
  u->SetPos(x, y);
  u->SetFacing(GetArrivalFacing(u->GetArmyKind()));
  u->ClearMark(kMarkArrivalDelayed);
}

namespace {
// Picks a facing from the camp quarter r and the entry cell. For r = 0, cell (4, 12) gives 1, (15,
// 12) gives 3, and a cell with y of 18 or more gives 0. A value outside 0 to 3 is returned
// unchanged, so the -1 used when there is no map passes through.
int FacingRule(int r, int x, int y) {
  switch (r) {
    case 0:
      return y <= 17 ? (x < 10 ? 1 : 3) : 0;
    case 1:
      return x < 2 ? 1 : (y < 10 ? 2 : 0);
    case 2:
      return y < 2 ? 2 : (x < 10 ? 1 : 3);
    case 3:
      return x >= 18 ? 3 : (y < 10 ? 2 : 0);
    default:
      return r;
  }
}
}  // namespace

// Army kinds 0 and 3 take the camp quarter and its opposite as their facing directly. Kinds 1 and
// 2 start from the camp quarter, 4 and 5 from the opposite one, and FacingRule then adjusts the
// result to the cell where the army enters.
int CWarManager::GetArrivalFacing(int k) const {
  const CWarYasenMap* map = GetWarYasenMap();
  const int q = map ? map->GetCampQuarter() : 0;
  const int opposite = map ? map->GetOppositeCampQuarter() : -1;
  CWarMapPos cell;
  switch (k) {
    case 0:
      return q;
    case 3:
      return opposite;
    case 1:
    case 2:
      if (map) map->FindEntryCell(GetArrivalBase(k), cell);
      return FacingRule(q, cell.x, cell.y);
    case 4:
    case 5:
      if (map) map->FindEntryCell(GetArrivalBase(k), cell);
      return FacingRule(opposite, cell.x, cell.y);
    default:
      return q;
  }
}

// Numbers the units from 1, the highest order key first. The key and the final number share one
// field, so after this call the key is gone and a lower value means an earlier turn.
void CWarManager::AssignActionOrder() {
  if (TestFlag(kWarSiegeShown)) {
    AssignSiegeActionOrder();
    return;
  }
  std::vector<CWarButai*> units;
  for (CWarButai& u : m_butai)
    if (u.IsActive()) units.push_back(&u);
  if (units.empty()) {
    // Used only when no unit is active. Kind 3 is gathered before kind 0, and the stable sort
    // keeps that order, so on equal keys the kind 3 unit gets the lower number.
    for (int kind : {3, 0})
      for (CWarButai& u : m_butai)
        if (u.HasBushou() && u.GetState() == kButaiWaiting && u.GetArmyKind() == kind) units.push_back(&u);
  }
  if (units.empty()) return;
  // The field holds last numbering's 1, 2, … until a key is computed again;
  // computing the keys here, just before the sort, keeps any caller from
  // ordering the units by a stale number.
  for (CWarButai* u : units) u->ComputeOrderKey();
  std::stable_sort(units.begin(), units.end(),
                   [](const CWarButai* a, const CWarButai* b) { return a->GetActionOrder() > b->GetActionOrder(); });
  int n = 1;
  for (CWarButai* u : units) u->SetActionOrder(n++);
}

// Each side is numbered separately from 1, so an attacker and a defender can hold the same number;
// a number identifies a unit only together with its side.
void CWarManager::AssignSiegeActionOrder() {
  for (int side = 0; side < 2; ++side) {
    std::vector<CWarButai*> units;
    for (CWarButai& u : m_butai)
      if (u.IsActive() && (side == 0 ? u.IsAttacker() : u.IsDefender())) units.push_back(&u);
    for (CWarButai* u : units) u->ComputeOrderKey();
    std::stable_sort(units.begin(), units.end(),
                     [](const CWarButai* a, const CWarButai* b) { return a->GetActionOrder() > b->GetActionOrder(); });
    int n = 1;
    for (CWarButai* u : units) u->SetActionOrder(n++);
  }
}

// With activeOnly false, waiting, captured and withdrawn units count too, as long as they still
// have an officer.
int CWarManager::CountArmyButai(int k, bool activeOnly) const {
  int n = 0;
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k && (!activeOnly || u.IsActive())) ++n;
  return n;
}
std::int64_t CWarManager::SumArmyHeishi(int k, bool activeOnly) const {
  std::int64_t sum = 0;
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k && (!activeOnly || u.IsActive())) sum += u.GetHeishi();
  return sum;
}

namespace {
// Side 0 means the attackers and any other value the defenders. This is a different numbering from
// the army kinds, where 0 to 2 are attackers.
bool OnSide(const CWarButai& u, int side) { return side == 0 ? u.IsAttacker() : u.IsDefender(); }
}  // namespace

std::int64_t CWarManager::SumSide(int side) const {
  std::int64_t sum = 0;
  for (const CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side)) sum += u.GetHeishi();
  return sum;
}
int CWarManager::CountSide(int side) const {
  int n = 0;
  for (const CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side)) ++n;
  return n;
}
// Rounds up to steps of 300 soldiers, with 1 as the lowest class: 0 and 300 give 1, 301 gives 2,
// and 900 gives 3. The cap keeps a huge sum within int.
int CWarManager::StrengthClass(std::int64_t soldiers) {
  const std::int64_t c = (soldiers + 299) / 300;
  return c < 1 ? 1 : static_cast<int>(std::min<std::int64_t>(c, 0x7FFFFFFF));
}

// Returns kWarButaiSlots, one past the last slot, when nothing matches; callers must compare with
// that and not with -1. With includeInactive, a unit in any state will do if it has an officer.
int CWarManager::FindRoleSlot(int k, int role, bool includeInactive) const {
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai& u = m_butai[i];
    if (u.GetRole() != role || u.GetArmyKind() != k) continue;
    if (includeInactive ? u.HasBushou() : u.IsActive()) return i;
  }
  return kWarButaiSlots;
}

// Turns a failed slot search into NoneBushou, so the officer lookups built on it report "nobody"
// through IsValidBushou, not through null.
CBushou* CWarManager::SlotBushou(int slot) {
  CWarButai* u = SlotButai(slot);
  return u ? u->GetBushou() : NoneBushou();
}

// In the calls below the first argument is the army kind, 0 for the attackers' main army and 3 for
// the defenders', and the second is the role, 0 for commander and 1 for advisor. Reinforcing kinds
// are not searched.
CWarButai* CWarManager::GetAttackerSoudaishouButai(bool inc) { return SlotButai(FindRoleSlot(0, 0, inc)); }
CWarButai* CWarManager::GetDefenderSoudaishouButai(bool inc) { return SlotButai(FindRoleSlot(3, 0, inc)); }
CBushou* CWarManager::GetAttackerSoudaishou(bool inc) { return SlotBushou(FindRoleSlot(0, 0, inc)); }
CBushou* CWarManager::GetDefenderSoudaishou(bool inc) { return SlotBushou(FindRoleSlot(3, 0, inc)); }
CWarButai* CWarManager::GetAttackerSangunButai(bool inc) { return SlotButai(FindRoleSlot(0, 1, inc)); }
CWarButai* CWarManager::GetDefenderSangunButai(bool inc) { return SlotButai(FindRoleSlot(3, 1, inc)); }
CBushou* CWarManager::GetAttackerSangun(bool inc) { return SlotBushou(FindRoleSlot(0, 1, inc)); }
CBushou* CWarManager::GetDefenderSangun(bool inc) { return SlotBushou(FindRoleSlot(3, 1, inc)); }
// Kinds 0 to 2 go to the attackers; any other value, negative ones included, goes to the
// defenders.
CWarButai* CWarManager::GetSideSoudaishouButai(int k, bool inc) {
  return (k >= 0 && k <= 2) ? GetAttackerSoudaishouButai(inc) : GetDefenderSoudaishouButai(inc);
}
CBushou* CWarManager::GetSideSoudaishou(int k, bool inc) {
  return (k >= 0 && k <= 2) ? GetAttackerSoudaishou(inc) : GetDefenderSoudaishou(inc);
}
CWarButai* CWarManager::GetSideSangunButai(int k, bool inc) {
  return (k >= 0 && k <= 2) ? GetAttackerSangunButai(inc) : GetDefenderSangunButai(inc);
}
CBushou* CWarManager::GetSideSangun(int k, bool inc) {
  return (k >= 0 && k <= 2) ? GetAttackerSangun(inc) : GetDefenderSangun(inc);
}

int CWarManager::FindWisestSlot(int k, bool includeInactive) const {
  int best = kWarButaiSlots, bestValue = -1;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai& u = m_butai[i];
    if (u.GetArmyKind() != k || !(includeInactive ? u.HasBushou() : u.IsActive())) continue;
    const int v = u.GetBushou()->GetIntelligence();
    if (v >= bestValue) best = i, bestValue = v;  // the later slot wins a tie
  }
  return best;
}
CBushou* CWarManager::GetWisestBushou(int k, bool inc) { return SlotBushou(FindWisestSlot(k, inc)); }

// Compares the merit of the officer, not the merit kept on the unit that AddButai sets to 0. Only
// active units compete.
int CWarManager::FindTopMeritSlot(int k) const {
  int best = kWarButaiSlots, bestValue = -1;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai& u = m_butai[i];
    if (u.GetArmyKind() != k || !u.IsActive()) continue;
    const int v = u.GetBushou()->GetMerit();
    if (v > bestValue) best = i, bestValue = v;  // the earlier slot wins a tie
  }
  return best;
}

// Kinds 0 and 3 are led by an active commander, failing that an active advisor, failing that the
// officer of highest merit. Other kinds go straight to merit, since the commander and advisor
// lookups concern only the two main armies.
int CWarManager::FindSideLeaderSlot(int k) const {
  if (k != 0 && k != 3) return FindTopMeritSlot(k);
  int slot = FindRoleSlot(k, 0, false);
  if (slot == kWarButaiSlots) slot = FindRoleSlot(k, 1, false);
  if (slot == kWarButaiSlots) slot = FindTopMeritSlot(k);
  return slot;
}
CWarButai* CWarManager::GetSideLeaderButai(int k) { return SlotButai(FindSideLeaderSlot(k)); }
CBushou* CWarManager::GetSideLeader(int k) { return SlotBushou(FindSideLeaderSlot(k)); }

// A defender is given the leader of kind 0, any other unit that of kind 3. The same fallback as in
// FindSideLeaderSlot is used, but a step is also passed over if its officer is not valid.
CBushou* CWarManager::GetEnemyLeader(const CWarButai* u) {
  if (!u) return NoneBushou();
  const int k = u->IsDefender() ? 0 : 3;
  CBushou* b = SlotBushou(FindRoleSlot(k, 0, false));
  if (IsValidBushou(b)) return b;
  b = SlotBushou(FindRoleSlot(k, 1, false));
  if (IsValidBushou(b)) return b;
  return SlotBushou(FindTopMeritSlot(k));
}

int CWarManager::FindFirstPlayerButaiSlot() const {
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (m_butai[i].IsActive() && m_butai[i].GetBushou()->IsPlayer()) return i;
  return kWarButaiSlots;
}

// Asks for any state, not just active ones, so it can tell whether a ruler has been captured or
// has withdrawn. Kind 2 is left out here, as kind 5 is in the defenders' version.
bool CWarManager::HasAttackerRulerInState(int s) const {
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && (u.GetArmyKind() == 0 || u.GetArmyKind() == 1) && u.GetBushou()->IsKunshu() &&
        u.GetState() == s)
      return true;
  return false;
}
bool CWarManager::HasDefenderRulerInState(int s) const {
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && (u.GetArmyKind() == 3 || u.GetArmyKind() == 4) && u.GetBushou()->IsKunshu() &&
        u.GetState() == s)
      return true;
  return false;
}

// The captor is stored as an officer, so the unit is found through that officer. It may itself no
// longer be active.
CWarButai* CWarManager::GetCaptorButai(const CWarButai* u) {
  if (!u || u->GetState() != kButaiCaptured || !IsValidBushou(u->GetCaptor())) return nullptr;
  for (CWarButai& v : m_butai)
    if (v.HasBushou() && v.GetBushou() == u->GetCaptor()) return &v;
  return nullptr;
}

int CWarManager::CountSideBySiegeOrder(int side, int s) const {
  int n = 0;
  for (const CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side) && u.GetSiegeOrder() == s) ++n;
  return n;
}
std::int64_t CWarManager::SumSideHeishiBySiegeOrder(int side, int s) const {
  std::int64_t sum = 0;
  for (const CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side) && u.GetSiegeOrder() == s) sum += u.GetHeishi();
  return sum;
}

// A negative siegeOrder means the whole side; otherwise only units with exactly that order are
// changed.
void CWarManager::SetSideActed(int side, bool on, int siegeOrder) {
  for (CWarButai& u : m_butai) {
    if (!u.IsActive() || !OnSide(u, side)) continue;
    if (siegeOrder >= 0 && u.GetSiegeOrder() != siegeOrder) continue;
    on ? u.SetMark(kMarkActed) : u.ClearMark(kMarkActed);
  }
}
void CWarManager::ClearSideSiegeDelegation(int side) {
  for (CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side)) u.SetSiegeDelegated(false);
}
void CWarManager::ResetSideSiegeOrders(int side) {
  for (CWarButai& u : m_butai)
    if (u.IsActive() && OnSide(u, side)) u.SetSiegeOrder(4);
}

int CWarManager::GetFriendlyNeighbours(CToshiList& list) const {
  list.RemoveAll();
  const CToshi* city = m_armyToshi[3];
  if (!IsValidToshi(city)) return 0;
  return city->GetOwnNeighbours(list);
}

// Keeps the neighbours held by the unit's own ruler, who need not be the ruler of the besieged
// city. The validity test stops a unit without a valid ruler from matching a city that has none
// either.
int CWarManager::GetWithdrawalCities(CToshiList& list, const CWarButai* u) const {
  list.RemoveAll();
  const CToshi* city = m_armyToshi[3];
  if (!IsValidToshi(city) || !u) return 0;
  for (int n = 0; n < 6; ++n) {
    CToshi* t = city->GetNeighbour(n);
    if (IsValidToshi(t) && IsValidKunshu(t->GetKunshu()) && t->GetKunshu() == u->GetKunshu()) list.AddTail(t);
  }
  return list.GetCount();
}

// The cell is passed apart from the unit, so sight can be worked out for a cell the unit is not
// on. Rain, heavy rain or snow cuts 2 to 1 unless the officer has the scout skill, and the terrain
// bonus is added afterwards: a mountain in rain gives 2, a castle in clear weather 3.
int CWarManager::GetSightRadius(const CWarButai* u, int x, int y) const {
  int r = 2;
  const int w = m_weather->GetWeather();
  const bool scout = u && u->HasBushou() && u->GetBushou()->HasSkill(kSkillScout);
  if ((w == kWeatherRain || w == kWeatherHeavyRain || w == kWeatherSnow) && !scout) r = 1;
  if (const CWarYasenMap* map = GetWarYasenMap())
    if (const CWarMapCell* c = map->GetCell(x, y))
      if (c->GetTerrain() == kTerrainMountain || c->GetTerrain() == kTerrainCastle) ++r;
  return r;
}

// Depends on the map's sight values for the side, which must be up to date before the call. An
// ambushing unit stays unmarked even though its cell becomes seen.
void CWarManager::Reveal(int side, int x, int y) {
  CWarYasenMap* map = GetWarYasenMap();
  CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
  if (!c) return;
  const int kind = side == 0 ? 0 : 3;
  // A side spots only what stands within its sight: an enemy elsewhere keeps
  // the cell it was last seen on, and the computer's units make for that.
  if (map->GetSightValue(kind, x, y) == 0xFFFF) return;
  if (!(side == 0 ? c->IsSeenByAttacker() : c->IsSeenByDefender())) side == 0 ? c->SetSeenByAttacker() : c->SetSeenByDefender();
  CWarButai* u = GetButaiAt(x, y);
  if (!u || u->IsAmbushing()) return;
  if (side == 0 && u->IsDefender()) {
    u->SetMark(kMarkSeenByAttacker);
    u->SetLastSeenPos(x, y);
  } else if (side == 1 && u->IsAttacker()) {
    u->SetMark(kMarkSeenByDefender);
    u->SetLastSeenPos(x, y);
  }
}

// Despite the loop over the whole map, cells out of the side's sight stay unrevealed, because
// Reveal rejects them one by one.
void CWarManager::RevealAll(int side) {
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) Reveal(side, x, y);
}

void CWarManager::RevealAround(int side, CWarButai* u) {
  if (!u) return;
  CWarMapNodeList cells(50);
  CWarIdouGrid grid;
  grid.GetSightSet(cells, u);
  for (CGameObject* e : cells) {
    const CWarMapPos p = static_cast<CWarMapNode*>(e)->GetPos();
    Reveal(side, p.x, p.y);
  }
}

// A structure on the cell makes it count as land, so fire there is kept on the cell and not on the
// unit.
bool CWarManager::IsWaterCell(int x, int y) const {
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
  if (!c || c->GetStructure() != kStructureNone) return false;
  const int t = c->GetTerrain();
  return t == kTerrainRiver || t == kTerrainSea || t == kTerrainShallows;
}

// Water cannot burn, so fire there is a mark on the active unit standing on it, and nothing
// happens if there is none. On land the cell itself burns, with or without a unit. PutOutFireAt
// and IsFireAt must make the same split, or they would look in the wrong place.
void CWarManager::SetFireAt(int x, int y) {
  if (IsWaterCell(x, y)) {
    CWarButai* u = GetButaiAt(x, y);
    if (u && u->IsActive()) u->SetMark(kMarkBurning);
    return;
  }
  if (CWarYasenMap* map = GetWarYasenMap())
    if (CWarMapCell* c = map->GetCell(x, y)) c->SetBurning();
}

void CWarManager::PutOutFireAt(int x, int y) {
  if (IsWaterCell(x, y)) {
    CWarButai* u = GetButaiAt(x, y);
    if (u && u->IsActive()) u->ClearMark(kMarkBurning);
    return;
  }
  if (CWarYasenMap* map = GetWarYasenMap())
    if (CWarMapCell* c = map->GetCell(x, y)) c->ClearBurning();
}

// On land only the cell is asked, so a unit that still carries the burning mark does not make a
// land cell count as on fire.
bool CWarManager::IsFireAt(int x, int y) const {
  if (IsWaterCell(x, y)) {
    const CWarButai* u = GetButaiAt(x, y);
    return u && u->IsActive() && u->TestMark(kMarkBurning);
  }
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
  return c && c->IsBurning();
}
