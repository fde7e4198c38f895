/*
 * Keeps a city's figures within their limits, moves the city between forces and officers between
 * cities, and converts the city to and from its fixed-size records. Links to other objects use
 * shared "none" objects in place of null, so tests compare against those. Add and Sub methods
 * clamp first and then pass through the matching setter, which has its own answer to a value out
 * of range. SetKunshu does the whole change of owner, with chains, delegation, attack targets and
 * caches, whereas SetOwner and the record readers just store the pointer. Governors depend on
 * chain order: status is set first, then the officer is linked, and GetTaishu looks at the head.
 */
#include "world/Toshi.h"

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"
#include "world/ToshiMap.h"
#include "world/ToshiRelationCache.h"

namespace {
template <class T>
T* OrNone(T* p, T* none) {
  return p ? p : none;
}
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
// Adds in 64 bits so a huge n cannot overflow before the cap applies: 2999900 + 500 with cap
// 3000000 gives 3000000. Just the upper end is limited; a negative result is left to the setter.
int AddCap(int v, int n, int cap) { return static_cast<int>(std::min<long long>(static_cast<long long>(v) + n, cap)); }
// The mirror of AddCap: the result stops at 0, so 300 - 500 gives 0, and the upper end is left to
// the setter.
int SubFloor(int v, int n) { return static_cast<int>(std::max<long long>(static_cast<long long>(v) - n, 0)); }
}  // namespace

CToshi::CToshi()
    : m_owner(NoneKunshu()),
      m_meishou(NoneMeishou()),
      m_next(NoneToshi()),
      m_shuu(NoneShuu()),
      m_delegationTarget(NoneToshi()) {
  Clear();
}

// Resets the city's state but leaves id, name and reading alone; ReadSaveRecord relies on this, as
// its record holds none of them.
void CToshi::Clear() {
  m_owner = NoneKunshu();
  m_gold = m_food = m_population = m_development = m_developmentMax = 0;
  m_commerce = m_commerceMax = m_publicOrder = m_defence = m_technology = 0;
  m_closedRoutes = 0;
  m_reserveTroops = m_tokusan = m_feature = 0;
  m_meishou = NoneMeishou();
  m_delegation = 0;
  m_eventFlags = m_moreFlags = 0;
  m_next = NoneToshi();
  m_castleType = 0;
  m_bushou.SetHead(NoneBushou());
  m_shuu = NoneShuu();
  m_policyWord = 0;
  m_delegationTarget = NoneToshi();
}

// A value out of range becomes 0 rather than the nearest limit: SetGold(3000001) stores 0, while
// AddGold caps first and stops at 3000000.
int CToshi::SetGold(int v) { return m_gold = InRange(v, 0, kResourceCap) ? v : 0; }
int CToshi::AddGold(int n) { return SetGold(AddCap(m_gold, n, kResourceCap)); }
int CToshi::SubGold(int n) { return SetGold(SubFloor(m_gold, n)); }
int CToshi::SetFood(int v) { return m_food = InRange(v, 0, kResourceCap) ? v : 0; }
int CToshi::AddFood(int n) { return SetFood(AddCap(m_food, n, kResourceCap)); }
int CToshi::SubFood(int n) { return SetFood(SubFloor(m_food, n)); }
// Population is kept in whole hundreds with a minimum of 100: 12345 becomes 12300, and a value out
// of range becomes 100. The rounding also applies to changes, so adding 50 to 12300 alters
// nothing, while taking 50 from 60000 leaves 59900.
int CToshi::SetPopulation(int v) { return m_population = (v < 100 || v > kResourceCap) ? 100 : v / 100 * 100; }
int CToshi::AddPopulation(int n) { return SetPopulation(AddCap(m_population, n, kResourceCap)); }
int CToshi::SubPopulation(int n) {
  // A city below 50000 loses nobody. The test looks at the population before the loss, so one
  // large loss can still go far below: 50000 - 60000 floors at 0 and is stored as 100.
  if (m_population < 50000) return m_population;
  return SetPopulation(SubFloor(m_population, n));
}
// The maximum has to be set before the value. After Clear it is 0, so SetDevelopment(300) would
// store 0.
int CToshi::SetDevelopment(int v) { return m_development = InRange(v, 0, m_developmentMax) ? v : 0; }
int CToshi::AddDevelopment(int n) { return SetDevelopment(AddCap(m_development, n, m_developmentMax)); }
int CToshi::SubDevelopment(int n) { return SetDevelopment(SubFloor(m_development, n)); }
int CToshi::SetDevelopmentMax(int v) { return m_developmentMax = InRange(v, 1, 1000) ? v : 1; }
int CToshi::SetCommerce(int v) {
  // Unlike development, a commerce value out of range is ignored and the old one kept. The maximum
  // must again be set first, or a positive value is refused.
  if (InRange(v, 0, m_commerceMax)) m_commerce = v;
  return m_commerce;
}
int CToshi::AddCommerce(int n) { return SetCommerce(AddCap(m_commerce, n, m_commerceMax)); }
int CToshi::SubCommerce(int n) { return SetCommerce(SubFloor(m_commerce, n)); }
int CToshi::SetCommerceMax(int v) {
  if (InRange(v, 0, 1000)) m_commerceMax = v;
  return m_commerceMax;
}
// Generates setters that keep the old value when the new one is out of range. They return what is
// stored afterwards, so a caller can see whether the change was taken.
#define TAVO_IGNORING_SETTER(Name, field, lo, hi) \
  int CToshi::Name(int v) {                       \
    if (InRange(v, lo, hi)) field = v;            \
    return field;                                 \
  }
TAVO_IGNORING_SETTER(SetPublicOrder, m_publicOrder, 0, 100)
TAVO_IGNORING_SETTER(SetDefence, m_defence, 0, 1000)
TAVO_IGNORING_SETTER(SetTechnology, m_technology, 0, 1000)
TAVO_IGNORING_SETTER(SetReserveTroops, m_reserveTroops, 0, kResourceCap)
TAVO_IGNORING_SETTER(SetTokusan, m_tokusan, 0, 7)
TAVO_IGNORING_SETTER(SetFeature, m_feature, 0, 4)
TAVO_IGNORING_SETTER(SetDelegation, m_delegation, 0, 5)
TAVO_IGNORING_SETTER(SetCastleType, m_castleType, 0, 3)
#undef TAVO_IGNORING_SETTER
int CToshi::AddPublicOrder(int n) { return SetPublicOrder(AddCap(m_publicOrder, n, 100)); }
int CToshi::SubPublicOrder(int n) { return SetPublicOrder(SubFloor(m_publicOrder, n)); }
int CToshi::AddDefence(int n) { return SetDefence(AddCap(m_defence, n, 1000)); }
int CToshi::SubDefence(int n) { return SetDefence(SubFloor(m_defence, n)); }
int CToshi::AddTechnology(int n) { return SetTechnology(AddCap(m_technology, n, 1000)); }
int CToshi::SubTechnology(int n) { return SetTechnology(SubFloor(m_technology, n)); }
int CToshi::AddReserveTroops(int n) { return SetReserveTroops(AddCap(m_reserveTroops, n, kResourceCap)); }
int CToshi::SubReserveTroops(int n) { return SetReserveTroops(SubFloor(m_reserveTroops, n)); }

void CToshi::SetMeishou(CMeishou* m) { m_meishou = OrNone(m, NoneMeishou()); }
void CToshi::SetShuu(CShuu* s) { m_shuu = OrNone(s, NoneShuu()); }
void CToshi::SetNextToshi(CToshi* t) { m_next = OrNone(t, NoneToshi()); }
void CToshi::SetDelegationTarget(CToshi* t) { m_delegationTarget = OrNone(t, NoneToshi()); }
void CToshi::SetOwner(CKunshu* k) { m_owner = OrNone(k, NoneKunshu()); }
BOOL CToshi::IsUnowned() const { return m_owner == NoneKunshu(); }

CBushou* CToshi::GetRuler() const { return IsUnowned() ? NoneBushou() : m_owner->GetRuler(); }

const char* CToshi::GetRulerName() const {
  CBushou* r = GetRuler();
  return r == NoneBushou() ? "" : r->GetName();
}

void CToshi::SetKunshu(CKunshu* k) {
  k = OrNone(k, NoneKunshu());
  // Giving the city to its present owner changes nothing, so its delegation settings survive too.
  if (k == m_owner) return;
  CKunshu* old = m_owner;
  // The old force drops the city while m_owner still names that force.
  if (old != NoneKunshu()) old->RemoveToshi(this);
  bool valid = IsValidKunshu(k);
  if (valid) {
    m_owner = k;  // the chain insert looks at the owner's home city
    k->AddToshi(this);
  } else {
    // With no valid new force, the reserve soldiers return to the population, subject to its cap
    // and rounding: 1250 reserves added to 60000 people give 61200.
    int reserve = m_reserveTroops;
    m_reserveTroops = 0;
    AddPopulation(reserve);
  }
  m_owner = k;
  m_delegation = 0;
  m_delegationTarget = NoneToshi();
  RecomputeToshiGroups();
  if (CGameData* data = GetGameDataOfDoc()) {
    // Each valid force whose attack target is this city has its joint attack state cleared, since
    // the target has just changed hands. The new owner is included.
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* f = data->GetKunshu(i);
      if (IsValidKunshu(f) && f->GetAttackTarget() == this) f->ClearJoint();
    }
    CKoutei* emperor = data->GetKoutei(0);
    // When a valid force takes the city where the emperor resides, he speaks if a document is
    // open, and each valid player officer gets a history entry. A city that becomes unowned skips
    // this.
    if (valid && emperor->GetToshi() == this) {
      CGameDocLink* doc = GetGameDoc();
      CString speech = FormatWorldMessage(23072, {k->GetRuler(), k, emperor});
      if (doc) Services().presenter->ShowNamedSpeech(emperor->GetName(), 4240, speech);
      for (int s = 0; s < kPlayerCount; ++s) {
        CBushou* pb = data->GetPlayerBushou(s);
        if (!IsValidBushou(pb)) continue;
        CString line = FormatWorldMessage(47073, {pb, k->GetRuler()});
        pb->AddHistory(line, 0, kStatusMaskActive, -1, -1);
      }
    }
  }
  if (CGameDocLink* doc = GetGameDoc()) doc->SetAllDirty();
  // Every force's row, not only the two owners': a border city's link and
  // cut bits hang on the owners and territories beyond it, and a row kept
  // from before a change elsewhere would answer otherwise than the rows a
  // load computes afresh, so a loaded game would play on differently.
  if (CGameData* data = GetGameDataOfDoc()) {
    CToshiRelationCache cache;
    for (int i = 0; i < kKunshuCount; ++i) cache.MarkDirty(data->GetKunshu(i));
  }
}

void CToshi::MakeUnowned() { SetKunshu(NoneKunshu()); }

CBushou* CToshi::GetTaishu() const {
  CBushou* h = m_bushou.GetHead();
  if (h == NoneBushou()) return h;
  int s = h->GetStatusRaw();
  // A ruler at the head counts as the governor too, so a city he resides in does not look vacant.
  return (s == STATUS_TAISHU || s == STATUS_KUNSHU) ? h : NoneBushou();
}

void CToshi::AddBushou(CBushou* b) {
  if (!b || b == NoneBushou() || !b->IsValid()) return;
  // Out of the chain he is in first: re-linking places him by his present
  // standing, and an officer is never in two chains.
  CToshi* old = b->GetToshi();
  if (old && old != NoneToshi()) old->m_bushou.Remove(b);
  // Also removes him from this chain when his city pointer did not name it. If he was already
  // here, this is a second removal, so Remove has to accept an officer who is not linked.
  m_bushou.Remove(b);
  b->SetToshi(this);  // set first: the ordered insert may look at his city
  m_bushou.Insert(b);
  CKunshu* own = b->GetKunshu();
  // An officer whose force is now the very one he was a sleeper for stops being a sleeper.
  if (IsValidKunshu(own) && own == b->GetSleeperKunshu()) b->ClearSleeper();
}

void CToshi::RemoveBushou(CBushou* b) {
  if (!b || b == NoneBushou() || !b->IsValid()) return;
  m_bushou.Remove(b);
}

void CToshi::SetTaishu(CBushou* b) {
  if (!b || b == NoneBushou()) return;
  CToshi* p = b->GetToshi();
  CBushou* g = GetTaishu();
  // His new status is set before he is linked in: the chain's ordered
  // insert places a governor at the head only by his status, and a
  // governor linked in as an ordinary officer would sit behind others,
  // where GetTaishu never finds him.
  if (g == NoneBushou()) {
    if (p != NoneToshi()) p->RemoveBushou(b);
    // A ruler keeps his own status, which GetTaishu accepts just as well.
    if (!b->IsKunshu()) b->SetStatusTaishu();
    AddBushou(b);
    return;
  }
  // A ruler in charge is not displaced; the call then leaves both officers as they were.
  if (g->IsKunshu()) return;
  // The old governor is demoted before the new one is linked, so the ordered insert does not meet
  // two governors. Naming the present governor again also works: he is demoted, unlinked, promoted
  // and linked once more.
  g->SetStatusIppan();
  if (p != NoneToshi()) p->RemoveBushou(b);
  b->SetStatusTaishu();
  AddBushou(b);
}

// Reads the part both record kinds share. Offsets 0 to 35 are the same in both, while the
// single-byte fields start at ownerOff, which is 68 in a scenario record and 36 in a save. Fields
// are assigned directly, without range checks; going through SetDevelopment here would store 0,
// because its maximum is read after it.
BOOL CToshi::ReadCommon(const BYTE* rec, int ownerOff) {
  unsigned owner = GetU8(rec, ownerOff);
  m_owner = owner == 255 ? NoneKunshu() : DocKunshu(static_cast<int>(owner));
  unsigned head = GetU16(rec, 12);
  m_bushou.SetHead(head == 0xFFFF ? NoneBushou() : GetBushouById(static_cast<int>(head)));
  m_gold = static_cast<int>(GetU32(rec, 0));
  m_food = static_cast<int>(GetU32(rec, 4));
  m_reserveTroops = static_cast<int>(GetU32(rec, 8));
  m_population = static_cast<int>(GetU16(rec, 14)) * 100;
  m_development = static_cast<int>(GetU16(rec, 16));
  m_developmentMax = static_cast<int>(GetU16(rec, 18));
  m_commerce = static_cast<int>(GetU16(rec, 20));
  m_commerceMax = static_cast<int>(GetU16(rec, 22));
  m_publicOrder = static_cast<int>(GetU16(rec, 24));
  m_defence = static_cast<int>(GetU16(rec, 26));
  m_technology = static_cast<int>(GetU16(rec, 28));
  m_closedRoutes = static_cast<std::uint16_t>(GetU16(rec, 30));
  m_eventFlags = static_cast<std::uint16_t>(GetU16(rec, 32));
  m_moreFlags = static_cast<std::uint16_t>(GetU16(rec, 34));
  m_tokusan = static_cast<int>(GetU8(rec, ownerOff + 1));
  m_feature = static_cast<int>(GetU8(rec, ownerOff + 2));
  m_delegation = static_cast<int>(GetU8(rec, ownerOff + 3));
  m_castleType = static_cast<int>(GetU8(rec, ownerOff + 4));
  unsigned next = GetU8(rec, ownerOff + 5);
  m_next = next == 255 ? NoneToshi() : DocToshi(static_cast<int>(next));
  unsigned meishou = GetU8(rec, ownerOff + 6);
  m_meishou = meishou == 255 ? NoneMeishou() : DocMeishou(static_cast<int>(meishou));
  return TRUE;
}

BOOL CToshi::ReadScenarioRecord(const BYTE* rec) {
  // A null record is refused before Clear, so the city keeps its state when the read fails.
  if (!rec) return FALSE;
  Clear();
  m_name.Read(rec, 36, 5);
  m_reading.Read(rec, 42, 7);
  ReadCommon(rec, 68);
  m_policyWord = 0;
  return TRUE;
}

BOOL CToshi::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  // Clear also resets the province and the delegation target. Neither is in the record, so both
  // must be set again after loading.
  Clear();
  ReadCommon(rec, 36);
  m_policyWord = static_cast<std::int32_t>(GetU32(rec, 44));
  return TRUE;
}

BOOL CToshi::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  // Zeroes all 64 bytes first, so the bytes no field uses, 43 and 48 to 63, have a fixed value.
  // The caller's buffer must be at least that long.
  std::memset(rec, 0, kToshiSaveRecordSize);
  PutU32(rec, 0, static_cast<std::uint32_t>(m_gold));
  PutU32(rec, 4, static_cast<std::uint32_t>(m_food));
  PutU32(rec, 8, static_cast<std::uint32_t>(m_reserveTroops));
  CBushou* head = m_bushou.GetHead();
  PutU16(rec, 12, IsValidBushou(head) ? static_cast<std::uint32_t>(head->GetId()) : 0xFFFF);
  // Stored in hundreds to fit 16 bits: the cap of 3000000 becomes 30000. Nothing is lost, as
  // SetPopulation keeps whole hundreds.
  PutU16(rec, 14, static_cast<std::uint32_t>(m_population / 100));
  PutU16(rec, 16, static_cast<std::uint32_t>(m_development));
  PutU16(rec, 18, static_cast<std::uint32_t>(m_developmentMax));
  PutU16(rec, 20, static_cast<std::uint32_t>(m_commerce));
  PutU16(rec, 22, static_cast<std::uint32_t>(m_commerceMax));
  PutU16(rec, 24, static_cast<std::uint32_t>(m_publicOrder));
  PutU16(rec, 26, static_cast<std::uint32_t>(m_defence));
  PutU16(rec, 28, static_cast<std::uint32_t>(m_technology));
  PutU16(rec, 30, m_closedRoutes);
  PutU16(rec, 32, m_eventFlags);
  PutU16(rec, 34, m_moreFlags);
  PutU8(rec, 36, IsValidKunshu(m_owner) ? static_cast<std::uint32_t>(m_owner->GetId()) : 255);
  PutU8(rec, 37, static_cast<std::uint32_t>(m_tokusan));
  PutU8(rec, 38, static_cast<std::uint32_t>(m_feature));
  PutU8(rec, 39, static_cast<std::uint32_t>(m_delegation));
  PutU8(rec, 40, static_cast<std::uint32_t>(m_castleType));
  // City ids run from 0 to 53, so 255 is free to mean no next city, and ReadCommon turns it back
  // into the "none" object.
  PutU8(rec, 41, IsValidToshi(m_next) ? static_cast<std::uint32_t>(m_next->GetId()) : 255);
  PutU8(rec, 42, IsValidMeishou(m_meishou) ? static_cast<std::uint32_t>(m_meishou->GetId()) : 255);
  PutU32(rec, 44, static_cast<std::uint32_t>(m_policyWord));
  return TRUE;
}
