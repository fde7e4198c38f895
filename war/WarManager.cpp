// The war's state, sides and armies.
#include "war/WarManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {
// Indexed by army kind. Kinds 0 and 3 share a short name, so only the long names tell their sides
// apart.
const char* const kArmyKindNames[6] = {"正規軍", "增援軍", "共同軍", "正規軍", "救援軍", "支援軍"};
const char* const kArmyKindLongNames[6] = {"攻擊方正規軍", "攻擊方增援軍", "攻擊方共同軍",
                                           "防守方正規軍", "防守方救援軍", "防守方支援軍"};
const char* const kPlanNames[7] = {"正面突破", "迂迴‧右", "迂迴‧左", "包圍", "迎擊", "奇襲", "守城"};

bool IsKind(int k) { return k >= 0 && k < kWarArmyKinds; }
// Index of an arrival base: kinds 1, 2, 4, 5.
int ArrivalSlot(int k) {
  // The regular armies, kinds 0 and 3, have no arrival base; -1 tells callers to skip them.
  switch (k) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return -1;
  }
}
CKunshu* CityOwnerOrNone(const CToshi* t) { return IsValidToshi(t) ? t->GetKunshu() : NoneKunshu(); }
}  // namespace

// Kinds 1 and 2 match, 2 and 3 do not. An invalid second kind fails both ranges, so the result is
// false for it too.
bool IsSameSideKind(int k1, int k2) {
  if (!IsKind(k1)) return false;
  return (k1 <= 2) ? (k2 >= 0 && k2 <= 2) : (k2 >= 3 && k2 <= 5);
}

CWarManager::CWarManager()
    : m_weather(std::make_unique<CWarWeather>()), m_withdrawn(std::make_unique<CBushouList>()) {
  m_weather->SetWeather(kWeatherUnset);
  m_weather->SetWind(kWindNone);
  // Empty places hold the "none" objects rather than null, which lets the getters return a usable
  // pointer.
  for (int k = 0; k < kWarArmyKinds; ++k) {
    m_armyBushou[k] = NoneBushou();
    m_armyToshi[k] = NoneToshi();
  }
  // A unit's id must equal its slot index: the siege order list stores ids and later passes them
  // to GetButai.
  for (int i = 0; i < kWarButaiSlots; ++i) m_butai[i].SetId(i);
  for (int i = 0; i < kWarSakuryakuSlots; ++i) m_sakuryaku[i].SetId(i);
  for (int i = 0; i < 8; ++i) m_fieldBushou[i] = m_siegeBushou[i] = NoneBushou();
}

CWarManager::~CWarManager() { m_withdrawn->RemoveAll(); }

int CWarManager::GetColumnText(int, CString& text) const {
  text.Empty();
  return 0;
}

void CWarManager::SetAttackerMorale(int n) { m_morale[0] = ClampInt(n, 0, 100); }
void CWarManager::SetDefenderMorale(int n) { m_morale[1] = ClampInt(n, 0, 100); }
// Returns the morale after clamping: taking 50 from 30 gives 0. A negative amount raises it.
int CWarManager::SubAttackerMorale(int n) {
  SetAttackerMorale(m_morale[0] - n);
  return m_morale[0];
}
int CWarManager::SubDefenderMorale(int n) {
  SetDefenderMorale(m_morale[1] - n);
  return m_morale[1];
}
// A null unit gets the defender's morale.
int CWarManager::GetSideMorale(const CWarButai* u) const {
  return (u && u->IsAttacker()) ? m_morale[0] : m_morale[1];
}

CBushou* CWarManager::GetArmyBushou(int k) const { return IsKind(k) ? m_armyBushou[k] : NoneBushou(); }
void CWarManager::SetArmyBushou(int k, CBushou* b) {
  if (IsKind(k)) m_armyBushou[k] = b ? b : NoneBushou();
}
CToshi* CWarManager::GetArmyToshi(int k) const { return IsKind(k) ? m_armyToshi[k] : NoneToshi(); }
void CWarManager::SetArmyToshi(int k, CToshi* t) {
  if (!IsKind(k)) return;
  m_armyToshi[k] = t ? t : NoneToshi();
  // The base is worked out from the defended city known at this moment, so the city of kind 3 must
  // be set before those of kinds 1, 2, 4 and 5. Setting kind 3 later does not recompute them.
  if (ArrivalSlot(k) >= 0) SetArrivalBase(k, ComputeArrivalBase(m_armyToshi[k]));
}

// The forces are not stored but read from the present owner of an army's city, so a change of
// owner changes the answer at once.
CKunshu* CWarManager::GetAttackerKunshu() const { return CityOwnerOrNone(m_armyToshi[0]); }
CKunshu* CWarManager::GetAttackerAllyKunshu() const { return CityOwnerOrNone(m_armyToshi[2]); }
CKunshu* CWarManager::GetDefenderKunshu() const { return CityOwnerOrNone(m_armyToshi[3]); }
CKunshu* CWarManager::GetDefenderAllyKunshu() const { return CityOwnerOrNone(m_armyToshi[5]); }
CKunshu* CWarManager::GetArmyKunshu(int k) const {
  // Kinds 1 and 4 belong to the force of their side's regular army, whatever city they came from;
  // only the allied kinds 2 and 5 use their own city's owner.
  switch (k) {
    case 0:
    case 1:
      return GetAttackerKunshu();
    case 2:
      return GetAttackerAllyKunshu();
    case 3:
    case 4:
      return GetDefenderKunshu();
    case 5:
      return GetDefenderAllyKunshu();
    default:
      return NoneKunshu();
  }
}
CToshi* CWarManager::GetButaiCity(const CWarButai* u) const { return u ? GetArmyToshi(u->GetArmyKind()) : NoneToshi(); }

int CWarManager::ComputeArrivalBase(const CToshi* city) const {
  const CToshi* defended = m_armyToshi[3];
  if (!IsValidToshi(defended) || !IsValidToshi(city)) return -1;
  // Each of the six neighbours owns a block of ten entry numbers: neighbour 2 gives 41, neighbour
  // 5 gives 71. GetEntryToshi reverses this, so the two formulas must change together. A city that
  // is not a neighbour gives -1.
  for (int n = 0; n < 6; ++n)
    if (defended->GetNeighbour(n) == city) return 21 + 10 * n;
  return -1;
}
int CWarManager::GetArrivalBase(int k) const {
  const int s = ArrivalSlot(k);
  return s < 0 ? -1 : m_arrivalBase[s];
}
void CWarManager::SetArrivalBase(int k, int base) {
  const int s = ArrivalSlot(k);
  if (s >= 0) m_arrivalBase[s] = base;
}
int CWarManager::GetArmyArrivalDay(int k) const {
  if (ArrivalSlot(k) < 0) return kWarDays;
  // The first unit of the army in slot order that has an officer speaks for the whole army;
  // kWarDays is the answer when there is none.
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k) return u.GetArrivalDay();
  return kWarDays;
}
CToshi* CWarManager::GetEntryToshi(int n) const {
  if (n >= 1 && n <= 10) return m_armyToshi[3];
  if (n >= 11 && n <= 20) return m_armyToshi[0];
  if (n >= 21 && n <= 80) {
    const CToshi* defended = m_armyToshi[3];
    // Entry 47 gives (47 - 21) / 10 = 2, the third neighbour of the defended city.
    return IsValidToshi(defended) ? defended->GetNeighbour((n - 21) / 10) : NoneToshi();
  }
  return NoneToshi();
}

// The caller passes one flag for each side and the unit's side picks between them; a null unit
// changes nothing.
void CWarManager::SetSideFlag(const CWarButai* u, std::uint32_t a, std::uint32_t d) {
  if (u) SetFlag(u->IsAttacker() ? a : d);
}
void CWarManager::ClearSideFlag(const CWarButai* u, std::uint32_t a, std::uint32_t d) {
  if (u) ClearFlag(u->IsAttacker() ? a : d);
}
bool CWarManager::TestSideFlag(const CWarButai* u, std::uint32_t a, std::uint32_t d) const {
  return u && TestFlag(u->IsAttacker() ? a : d);
}

void CWarManager::SetPlayerArmy(int k) {
  // Bits 0-5 of the war flags stand for the six army kinds.
  if (IsKind(k)) SetFlag(1u << k);
}
void CWarManager::ClearPlayerArmy(int k) {
  if (IsKind(k)) ClearFlag(1u << k);
}
bool CWarManager::IsPlayerArmy(int k) const { return IsKind(k) && TestFlag(1u << k); }
int CWarManager::GetFirstPlayerArmyKind() const {
  for (int k = 0; k < kWarArmyKinds; ++k)
    if (IsPlayerArmy(k)) return k;
  return -1;
}

namespace {
bool IsPlayerOf(const CBushou* b, const CKunshu* force) {
  return IsValidBushou(b) && b->IsPlayer() && b->GetKunshu() == force;
}
}  // namespace

// A unit counts as the player's through its own officer, through the officer set for its army, or,
// in the regular armies, through the unit in role 0 while that one is not out.
bool CWarManager::IsPlayerUnit(const CWarButai* u) const {
  if (!u) return false;
  if (u->IsPlayerOfficer()) return true;
  const int k = u->GetArmyKind();
  const CBushou* o = GetArmyBushou(k);
  if (!IsValidBushou(o)) return false;
  // The officer must also serve the army's force; a player's officer of another force does not
  // make the army his.
  if (o->IsPlayer() && o->GetKunshu() == GetArmyKunshu(k)) return true;
  if (k == 0 || k == 3) {
    const int slot = FindRoleSlot(k, 0, true);
    // A slot number at or above kWarButaiSlots means no unit was found, so this test must come
    // before m_butai is indexed.
    if (slot < kWarButaiSlots) {
      const CWarButai& chief = m_butai[slot];
      if (chief.GetBushou()->IsPlayer() && !chief.IsOut()) return true;
    }
  }
  return false;
}

// Sets the unit's mark and its army's flag together and clears neither, which is why
// UpdatePlayerArmies clears them first.
void CWarManager::MarkPlayerUnit(CWarButai* u) {
  if (!IsPlayerUnit(u)) return;
  u->SetMark(kMarkPlayer);
  SetPlayerArmy(u->GetArmyKind());
}

void CWarManager::UpdatePlayerArmies() {
  // 0x3F covers the six army bits. They are rebuilt below from the units that are active, or
  // waiting with an officer.
  ClearFlag(0x3F);
  for (CWarButai& u : m_butai) {
    if (!u.IsActive() && !(u.HasBushou() && u.GetState() == kButaiWaiting)) continue;
    u.ClearMark(kMarkPlayer);
    MarkPlayerUnit(&u);
  }
}

// Finds the player's officer who commands a unit, trying the unit's own officer, then the army's,
// then the role 0 unit of the side's regular army. A kind 1 unit can thus fall under the chief of
// army 0, while the allied kinds 2 and 5 have no such last step.
CBushou* CWarManager::GetControllingPlayerBushou(const CWarButai* u) const {
  if (!u) return NoneBushou();
  if (u->IsPlayerOfficer()) return u->GetBushou();
  const int k = u->GetArmyKind();
  const bool defected = u->HasDefected();
  const CKunshu* force = GetArmyKunshu(k);
  // IsKind must stay ahead of the array access. A defected unit of a regular army no longer obeys
  // that army's officer.
  if (IsKind(k) && !((k == 0 || k == 3) && defected) && IsPlayerOf(m_armyBushou[k], force)) return m_armyBushou[k];
  if ((k == 0 || k == 1) && !defected) {
    const int slot = FindRoleSlot(0, 0, false);
    if (slot < kWarButaiSlots && m_butai[slot].GetBushou()->IsPlayer()) return m_butai[slot].GetBushou();
  }
  if ((k == 3 || k == 4) && !defected) {
    const int slot = FindRoleSlot(3, 0, false);
    if (slot < kWarButaiSlots && m_butai[slot].GetBushou()->IsPlayer()) return m_butai[slot].GetBushou();
  }
  return NoneBushou();
}

bool CWarManager::IsUnitUnderPlayer(const CWarButai* u) const { return IsValidBushou(GetControllingPlayerBushou(u)); }

// Needs a role 0 unit in the regular army; without one the answer is false even when the army's
// officer is a player.
bool CWarManager::IsAttackerCommandPlayer() const {
  const int slot = FindRoleSlot(0, 0, false);
  if (slot >= kWarButaiSlots) return false;
  return m_butai[slot].GetBushou()->IsPlayer() || IsPlayerOf(m_armyBushou[0], GetAttackerKunshu());
}
bool CWarManager::IsDefenderCommandPlayer() const {
  const int slot = FindRoleSlot(3, 0, false);
  if (slot >= kWarButaiSlots) return false;
  return m_butai[slot].GetBushou()->IsPlayer() || IsPlayerOf(m_armyBushou[3], GetDefenderKunshu());
}

// Waiting units count only on request; the unit must have an officer and be under a player in
// either case.
bool CWarManager::HasPlayerAttackerUnit(bool includeWaiting) const {
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.IsAttacker() && IsUnitUnderPlayer(&u) &&
        (u.IsActive() || (includeWaiting && u.GetState() == kButaiWaiting)))
      return true;
  return false;
}
bool CWarManager::HasPlayerDefenderUnit(bool includeWaiting) const {
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.IsDefender() && IsUnitUnderPlayer(&u) &&
        (u.IsActive() || (includeWaiting && u.GetState() == kButaiWaiting)))
      return true;
  return false;
}

int CWarManager::SumLeaderPoints(int k) const {
  int sum = 0;
  for (const CWarButai& u : m_butai)
    if (u.HasBushou() && u.GetArmyKind() == k && (u.GetRole() == 0 || u.GetRole() == 1)) sum += u.GetStratagemPoints();
  return sum;
}

void CWarManager::SetSideSiegeOrder(const CWarButai* u, int order) {
  if (u) m_siegeOrder[u->IsAttacker() ? 0 : 1] = order;
}
int CWarManager::GetSideSiegeOrder(const CWarButai* u) const {
  return u ? m_siegeOrder[u->IsAttacker() ? 0 : 1] : -1;
}
int CWarManager::GetDefenceCityWall() const {
  return IsValidToshi(m_armyToshi[3]) ? m_armyToshi[3]->GetDefence() : 0;
}
void CWarManager::SetDefenceCityWall(int v) {
  // The wall is the city's own defence value, so this changes the city itself and not a copy kept
  // for the war.
  if (IsValidToshi(m_armyToshi[3])) m_armyToshi[3]->SetDefence(v);
}

// --- Stratagem records.

CWarSakuryaku* CWarManager::GetSakuryaku(int i) {
  return (i >= 0 && i < kWarSakuryakuSlots) ? &m_sakuryaku[i] : nullptr;
}

// Takes the first free record and returns false when none is left. With an invalid position the
// record is still made, but without a place on the map.
bool CWarManager::AddSakuryaku(int kind, int owner, int x, int y) {
  for (CWarSakuryaku& r : m_sakuryaku) {
    if (r.IsValid()) continue;
    r.SetKind(kind);
    r.SetOwner(owner);
    if (CWarMapPos(x, y).IsValid()) {
      r.SetPos(x, y);
      r.SetOnMap();
      // The field map may be absent; the record then keeps its position and no cell is marked.
      if (CWarYasenMap* map = GetWarYasenMap()) map->GetCell(x, y)->SetTrap(kind);
    }
    return true;
  }
  return false;
}

CWarSakuryaku* CWarManager::FindSakuryakuAt(int x, int y) {
  for (CWarSakuryaku& r : m_sakuryaku)
    if (r.GetPos().x == x && r.GetPos().y == y) return &r;
  return nullptr;
}

void CWarManager::ClearAllSakuryaku() {
  for (CWarSakuryaku& r : m_sakuryaku) r.Clear();
}

void CWarManager::ClearUnlaidSakuryaku(int owner) {
  for (CWarSakuryaku& r : m_sakuryaku)
    if (r.GetOwner() == owner && !r.IsSet()) r.Clear();
}

bool CWarManager::HasSakuryaku(int kind, int owner) const {
  for (const CWarSakuryaku& r : m_sakuryaku)
    if (r.IsValid() && r.GetKind() == kind && r.GetOwner() == owner) return true;
  return false;
}

// Frees just the first match, so a second record of the same kind and owner remains.
void CWarManager::RemoveSakuryaku(int kind, int owner) {
  for (CWarSakuryaku& r : m_sakuryaku)
    if (r.IsValid() && r.GetKind() == kind && r.GetOwner() == owner) {
      r.Free();
      return;
    }
}

// A laid trap is held both in its record and in the map cell, so both are cleared here, the
// counterpart of AddSakuryaku.
void CWarManager::RemoveTrapAt(int kind, int owner, int x, int y) {
  for (CWarSakuryaku& r : m_sakuryaku) {
    if (!r.IsValid() || r.GetKind() != kind || r.GetOwner() != owner || r.GetPos() != CWarMapPos(x, y)) continue;
    r.Free();
    r.ClearPos();
    r.ClearOnMap();
    if (CWarYasenMap* map = GetWarYasenMap())
      if (CWarMapCell* c = map->GetCell(x, y)) c->ClearTraps();
    return;
  }
}

// The defending force must hold the emperor without having the top rank, and the emperor must not
// have abdicated.
bool CWarManager::CanDefenderCallEdict() const {
  const CKunshu* force = GetDefenderKunshu();
  if (!IsValidKunshu(force) || !force->HoldsKoutei() || force->HasTopRank()) return false;
  const CKoutei* emperor = DocKoutei(0);
  return IsValidKoutei(emperor) && !emperor->IsAbdicated();
}

bool CWarManager::CanSideUseSakuryaku(int kind, int k) const {
  // k is an army kind: 0 asks for the attacker's bit, and any other value for the defender's.
  const std::uint32_t sideBit = k == 0 ? kSakuryakuAttacker : kSakuryakuDefender;
  if ((CWarSakuryaku::GetSakuryakuClass(kind) & sideBit) == 0) return false;
  CWarButaiList units(50);
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai& u = m_butai[i];
    // Only units of exactly this army kind are searched for the skill, so reinforcements and
    // allies do not contribute. The cast is needed because the list takes non-const pointers.
    if (u.HasBushou() && u.GetArmyKind() == k) units.AddTail(const_cast<CWarButai*>(&u));
  }
  return CWarSakuryaku::HasSakuryakuSkill(kind, units);
}

// --- Officer slots.

CBushou* CWarManager::GetFieldBushou(int i) const { return (i >= 0 && i < 8) ? m_fieldBushou[i] : NoneBushou(); }
void CWarManager::SetFieldBushou(int i, CBushou* b) {
  if (i >= 0 && i < 8) m_fieldBushou[i] = b ? b : NoneBushou();
}
bool CWarManager::HasFieldBushou(const CBushou* b) const {
  // Empty slots hold the "none" officer, so it has to be rejected first or it would match one of
  // them.
  if (!IsValidBushou(b)) return false;
  for (const CBushou* s : m_fieldBushou)
    if (s == b) return true;
  return false;
}
CBushou* CWarManager::GetSiegeBushou(int i) const { return (i >= 0 && i < 8) ? m_siegeBushou[i] : NoneBushou(); }
void CWarManager::SetSiegeBushou(int i, CBushou* b) {
  if (i >= 0 && i < 8) m_siegeBushou[i] = b ? b : NoneBushou();
}
bool CWarManager::HasSiegeBushou(const CBushou* b) const {
  if (!IsValidBushou(b)) return false;
  for (const CBushou* s : m_siegeBushou)
    if (s == b) return true;
  return false;
}
void CWarManager::SetWithdrawnBushouList(const CGameObjectList& list) { m_withdrawn->Assign(list); }
void CWarManager::GetWithdrawnBushouList(CGameObjectList& list) const { list.Assign(*m_withdrawn); }

void CWarManager::SetCampaignEvent(int n) {
  // Events 0-63 are bits in two 32-bit words: event 37 is bit 5 of word 1. The sign test is needed
  // because -5 / 32 is 0 and would pass the second check.
  if (n >= 0 && n / 32 < 2) m_campaignEvents[n / 32] |= 1u << (n % 32);
}
bool CWarManager::IsCampaignEvent(int n) const {
  if (n < 0 || n / 32 >= 2) return false;
  return (m_campaignEvents[n / 32] & (1u << (n % 32))) != 0;
}

const char* CWarManager::GetArmyKindName(int k) { return IsKind(k) ? kArmyKindNames[k] : ""; }
const char* CWarManager::GetArmyKindLongName(int k) { return IsKind(k) ? kArmyKindLongNames[k] : ""; }
const char* CWarManager::GetPlanName(int p) { return (p >= 0 && p < 7) ? kPlanNames[p] : ""; }

int CWarManager::RandomDraw(int n) const { return RandomInt(n); }

int CWarManager::GetBattlefieldFieldNumber() const {
  CGameData* data = GetGameDataOfDoc();
  CSpot* place = data ? data->GetSpot(m_battlefield) : nullptr;
  // Gives 0 when there is no game data or no valid battlefield, and also when the place's number
  // is negative.
  return IsValidSpot(place) ? std::max(0, place->GetFieldNumber()) : 0;
}
