/*
 * Keeps a force's state consistent: its ruler and strategist, relations to other forces, war plan,
 * court rank, cities, flag number and saved record. Links to other objects hold a "none" object
 * instead of null, so setters turn null into it and readers compare against it. Friendship and
 * alliance are tables indexed by the other force's id, and their pair setters write both forces'
 * entries. Found clears a slot and builds a new force in it, while ReadRecord and WriteRecord turn
 * the same fields into bytes and back, with ids in place of pointers.
 */
#include "world/Kunshu.h"

#include <algorithm>

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
template <class T>
T* OrNone(T* p, T* none) {
  return p ? p : none;
}
}  // namespace

CKunshu::CKunshu()
    : m_gunshi(NoneBushou()),
      m_ruler(NoneBushou()),
      m_joint(NoneKunshu()),
      m_attackTarget(NoneToshi()),
      m_attackTargetKunshu(NoneKunshu()),
      m_rank(NoneRank()) {
  Clear();
}

// A force counts as valid through its ruler, so a slot without one is free. While records are
// loading that test is skipped, because the ruler it points to may not have been read yet.
bool CKunshu::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  if (IsRecordLoading()) return true;
  return IsValidBushou(m_ruler);
}

// Resets the slot but keeps m_id, since other forces index their tables by it. Only this record
// changes: cities and other forces' entries still refer to it, which is why Dissolve releases
// those before it calls this.
void CKunshu::Clear() {
  m_gunshi = m_ruler = NoneBushou();
  m_customName.Clear();
  std::fill(std::begin(m_friendship), std::end(m_friendship), 0);
  std::fill(std::begin(m_alliance), std::end(m_alliance), 0);
  m_joint = m_attackTargetKunshu = NoneKunshu();
  m_attackTarget = NoneToshi();
  m_jointPeriod = 0;
  m_rank = NoneRank();
  m_strategyPolicy = m_strategyTarget = 0;
  m_production = 0;
  m_courtContribution = 0;
  std::fill(std::begin(m_counters), std::end(m_counters), 0);
  m_flags = 0;
  m_flagNumber = -1;
  m_toshi.SetHead(NoneToshi());
  m_planWord = 0;
}

BOOL CKunshu::HasNoRuler() const { return m_ruler == NoneBushou(); }
void CKunshu::SetRuler(CBushou* b) { m_ruler = OrNone(b, NoneBushou()); }
void CKunshu::SetGunshi(CBushou* b) { m_gunshi = OrNone(b, NoneBushou()); }
BOOL CKunshu::IsRulerPlayer() const { return IsValidBushou(m_ruler) && m_ruler->IsPlayer(); }
CToshi* CKunshu::GetHomeToshi() const { return IsValidBushou(m_ruler) ? m_ruler->GetToshi() : NoneToshi(); }

// Looks for the strategist by officer status. If several officers hold that status the last in the
// list wins, and if none does the present m_gunshi stays.
void CKunshu::FindGunshi() {
  CBushouList list(50);
  GetBushouList(list);
  for (CGameObject* e : list) {
    auto* b = static_cast<CBushou*>(e);
    if (IsValidBushou(b) && b->GetStatusRaw() == STATUS_GUNSHI) m_gunshi = b;
  }
}

// Relies on m_ruler never being null; without a ruler this is the none officer's name.
const char* CKunshu::GetName() const { return m_ruler->GetName(); }

BOOL CKunshu::SetCustomName(const char* text) {
  if (!text) return FALSE;
  int n = Big5FieldLength(text, 13);
  // A name is taken whole or refused, never cut: one over 12 bytes, or one whose measured length
  // stops short of its terminator, leaves the old name in place.
  if (n > 12 || text[n] != 0) return FALSE;
  m_customName.Set(text);
  return TRUE;
}

void CKunshu::SetJointKunshu(CKunshu* k) { m_joint = OrNone(k, NoneKunshu()); }
void CKunshu::SetAttackTarget(CToshi* t) { m_attackTarget = OrNone(t, NoneToshi()); }
void CKunshu::SetAttackTargetKunshu(CKunshu* k) { m_attackTargetKunshu = OrNone(k, NoneKunshu()); }

// Both sides must be valid, so asking about the none force does not match a force that has no
// partner.
BOOL CKunshu::IsJointKunshu(const CKunshu* k) const {
  return IsValidKunshu(k) && IsValidKunshu(m_joint) && k == m_joint;
}

int CKunshu::SetJointPeriod(int months) {
  // A value outside 0-6 is ignored and the old period stays; the return value tells the caller
  // which period now holds.
  if (months >= 0 && months <= 6) m_jointPeriod = months;
  return m_jointPeriod;
}

// The floor matters because SetJointPeriod ignores negative values: 2 less 5 becomes 0 and is
// stored, where -3 would have left the period at 2.
int CKunshu::SubJointPeriod(int n) { return SetJointPeriod(SubFloor(m_jointPeriod, n)); }

void CKunshu::ClearJoint() {
  m_joint = NoneKunshu();
  m_attackTarget = NoneToshi();
  m_attackTargetKunshu = NoneKunshu();
  SetJointPeriod(0);
}

// The sum is made in 64 bits so that a large n cannot overflow before the cap applies: 95 plus 10
// with cap 100 gives 100. Only the upper end is bounded here.
int CKunshu::AddCap(int v, int n, int cap) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(v) + n, cap));
}
int CKunshu::SubFloor(int v, int n) { return static_cast<int>(std::max<long long>(static_cast<long long>(v) - n, 0)); }

int CKunshu::GetFriendshipAt(int index) const {
  if (index < 0 || index >= kKunshuCount) return 0;
  int v = m_friendship[index];
  // Entries loaded from a record are raw bytes up to 255, so the range is checked on reading: a
  // stored 180 reads as 0.
  return (v >= 0 && v <= 100) ? v : 0;
}

int CKunshu::GetFriendship(const CKunshu* k) const {
  if (!IsValidKunshu(k) || k == this) return 0;
  return GetFriendshipAt(k->GetId());
}

void CKunshu::SetFriendship(CKunshu* k, int value) {
  // Out of range means 0 here, not the nearest limit: a direct call with 120 stores 0.
  // AddFriendship caps at 100 first, so it does not end up there.
  if (value < 0 || value > 100) value = 0;
  if (!IsValidKunshu(k)) return;
  SetFriendshipEntry(k->GetId(), value);
  // The other force's entry for this one is written only when the two sides differ.
  if (k->GetFriendship(this) != GetFriendship(k)) k->SetFriendshipEntry(m_id, value);
}

int CKunshu::AddFriendship(CKunshu* k, int n) {
  SetFriendship(k, AddCap(GetFriendship(k), n, 100));
  return GetFriendship(k);
}

int CKunshu::SubFriendship(CKunshu* k, int n) {
  SetFriendship(k, SubFloor(GetFriendship(k), n));
  return GetFriendship(k);
}

int CKunshu::GetAlliancePeriodAt(int index) const {
  if (index < 0 || index >= kKunshuCount) return 0;
  int v = m_alliance[index];
  return (v >= 0 && v <= 60) ? v : 0;
}

int CKunshu::GetAlliancePeriod(const CKunshu* k) const {
  if (!IsValidKunshu(k) || k == this) return 0;
  return GetAlliancePeriodAt(k->GetId());
}

void CKunshu::SetAlliancePeriod(CKunshu* k, int months) {
  if (months < 0 || months > 60) months = 0;
  if (!IsValidKunshu(k)) return;
  SetAllianceEntry(k->GetId(), months);
  if (k->GetAlliancePeriod(this) != GetAlliancePeriod(k)) k->SetAllianceEntry(m_id, months);
}

int CKunshu::AddAlliancePeriod(CKunshu* k, int n) {
  SetAlliancePeriod(k, AddCap(GetAlliancePeriod(k), n, 60));
  return GetAlliancePeriod(k);
}

int CKunshu::SubAlliancePeriod(CKunshu* k, int n) {
  SetAlliancePeriod(k, SubFloor(GetAlliancePeriod(k), n));
  return GetAlliancePeriod(k);
}

// Unlike SubAlliancePeriod this lowers this force's entry alone, so the two sides stay equal only
// if the other force's entry is lowered as well. At 0 it stays 0.
int CKunshu::DecAlliancePeriod(CKunshu* k) {
  if (!IsValidKunshu(k)) return 0;
  int v = SubFloor(GetAlliancePeriod(k), 1);
  SetAllianceEntry(k->GetId(), v);
  return v;
}

// A joint attack rests on the alliance, so each side's war plan is dropped too, but only where it
// names the other force as partner; a plan with a third force stays.
void CKunshu::EndAlliance(CKunshu* k) {
  SetAlliancePeriod(k, 0);
  if (IsJointKunshu(k)) ClearJoint();
  if (IsValidKunshu(k) && k->IsJointKunshu(this)) k->ClearJoint();
}

// An invalid rank becomes the "no rank" record, which is a real record with an id, unlike the none
// rank that Clear leaves.
void CKunshu::SetRank(CRank* r) { m_rank = IsValidRank(r) ? r : DocRank(kNoRankId); }

const char* CKunshu::GetRankName() const { return IsValidRank(m_rank) ? m_rank->GetName() : ""; }

BOOL CKunshu::HasRankId(int id) const { return IsValidRank(m_rank) && m_rank->GetId() == id; }

int CKunshu::SetCourtContribution(int v) {
  if (v >= 0 && v <= 250) m_courtContribution = v;
  return m_courtContribution;
}
int CKunshu::AddCourtContribution(int n) { return SetCourtContribution(AddCap(m_courtContribution, n, 250)); }
int CKunshu::SubCourtContribution(int n) { return SetCourtContribution(SubFloor(m_courtContribution, n)); }

int CKunshu::SetCounter(int i, int v) {
  // The index is not checked: callers pass 0-3. A value outside 0-255 leaves the counter as it
  // was.
  if (v >= 0 && v <= 255) m_counters[i] = v;
  return m_counters[i];
}

int CKunshu::SetStrategyPolicy(int v) {
  if (v >= 0 && v <= 8) m_strategyPolicy = v;
  return m_strategyPolicy;
}

namespace ForcePlanWord {
CKunshu* GetTargetKunshu(std::uint32_t word) {
  const int n = static_cast<int>(word & 0x3F);
  return n < kKunshuCount ? DocKunshu(n) : NoneKunshu();
}
std::uint32_t SetTargetKunshu(std::uint32_t word, const CKunshu* force) {
  if (!IsValidKunshu(force)) return word;
  const int n = ClampInt(force->GetId(), 0, 63);
  // Only the low six bits are replaced: word 0x10000005 with force 12 becomes 0x1000000C, so the
  // lead mark in bit 28 survives.
  return (word & ~0x3Fu) | static_cast<std::uint32_t>(n);
}
std::uint32_t SetLeadMark(std::uint32_t word, int flag) { return flag ? (word | (1u << 28)) : (word & ~(1u << 28)); }
int IsLeadMarked(std::uint32_t word) { return (word >> 28) & 1u; }
}  // namespace ForcePlanWord

CKunshu* CKunshu::GetHostileKunshu() const { return ForcePlanWord::GetTargetKunshu(m_planWord); }

// The none force is written as 0x3F, a number that reads back as no force:
// a force that falls or is founded anew must not keep (or, from a cleared
// word, gain) force 0 as its enemy.
void CKunshu::SetHostileKunshu(CKunshu* k) {
  if (IsValidKunshu(k))
    m_planWord = ForcePlanWord::SetTargetKunshu(m_planWord, k);
  else
    m_planWord = (m_planWord & ~0x3Fu) | 0x3Fu;
}

int CKunshu::GetFlagImageId() const {
  // Flag 29 gives image 769. The unset number -1 would give 739, below the range, and so returns
  // -1.
  int v = m_flagNumber + 740;
  return (v >= 740 && v <= 853) ? v : -1;
}

void CKunshu::AddToshi(CToshi* t) {
  if (!t || t == NoneToshi() || !t->IsValid()) return;
  m_toshi.Insert(t);
}

void CKunshu::RemoveToshi(CToshi* t) {
  if (!t || t == NoneToshi() || !t->IsValid()) return;
  m_toshi.Remove(t);
}

int CKunshu::GetToshiList(CToshiList& list) const { return m_toshi.CopyTo(&list); }

// The force's officers, city by city in chain order: those whose own force
// is this one.
int CKunshu::GetBushouList(CBushouList& list) const {
  list.RemoveAll();
  return list.SetKunshuBushou(this, nullptr, nullptr, 0);
}

int CKunshu::GetBushouCount() const {
  CBushouList list(50);
  return GetBushouList(list);
}

namespace {
struct PreferredFlag {
  int flag;
  int ids[8];
};
// Flag numbers kept for the forces of certain officers. A row ends at -1 or after eight ids; the
// row for flag 34 uses all eight and has no end mark.
const PreferredFlag kPreferredFlags[] = {
    {29, {13, 16, 17, 18, -1}},     {23, {80, 233, 311, 339, 488, 493, -1}},
    {14, {140, 144, 145, 147, -1}}, {34, {263, 264, 266, 267, 268, 269, 271, 274}},
    {46, {288, 290, 292, -1}},      {1, {387, -1}},
    {3, {401, 404, 406, -1}},       {2, {515, -1}},
};

int PreferredFlagOf(int officerId) {
  for (const auto& p : kPreferredFlags)
    for (int id : p.ids) {
      if (id < 0) break;
      if (id == officerId) return p.flag;
    }
  return -1;
}
}  // namespace

// Compares with the valid forces only, so a number left in a slot that is no longer valid can be
// given out again.
BOOL CKunshu::IsFlagNumberUsed(int n) const {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return FALSE;
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = data->GetKunshu(i);
    if (IsValidKunshu(k) && k->GetFlagNumber() == n) return TRUE;
  }
  return FALSE;
}

int CKunshu::FindFreeFlagNumber() const {
  for (int n = 0; n < kKunshuCount; ++n)
    if (!IsFlagNumberUsed(n)) return n;
  // With all the numbers 0-53 taken, the slot's own id serves, though another force then shows the
  // same flag.
  return m_id;
}

// The ruler's preferred flag wins while it is free: officer 16 gets 29, or the lowest unused
// number if another force already flies 29.
int CKunshu::ChooseFlagNumber(const CBushou* ruler) const {
  if (IsValidBushou(ruler)) {
    int pref = PreferredFlagOf(ruler->GetId());
    if (pref >= 0 && !IsFlagNumberUsed(pref)) return pref;
  }
  return FindFreeFlagNumber();
}

void CKunshu::Found(CBushou* ruler) {
  // The new ruler may be another force's strategist. That post must be emptied first, because the
  // calls below change his status and force, and the old force could no longer be found through
  // him.
  if (IsValidBushou(ruler) && ruler->IsGunshi() && IsValidKunshu(ruler->GetKunshu()))
    ruler->GetKunshu()->SetGunshi(NoneBushou());
  Clear();
  // A cleared plan word names force 0 as the new force's enemy; it starts
  // with none.
  SetHostileKunshu(NoneKunshu());
  // Chosen after Clear has set the number to -1, so the slot's former flag does not count as
  // taken.
  m_flagNumber = ChooseFlagNumber(ruler);
  if (ruler && ruler != NoneBushou()) {
    ruler->SetStatusKunshu();
    m_ruler = ruler;
    ruler->SetKunshu(this);
  }
  m_rank = DocRank(kNoRankId);
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = data->GetKunshu(i);
      // Relations start at a middling 50 with each force that has a ruler, written on both sides.
      // This comes after the ruler is set, since IsValid needs one and SetFriendship skips an
      // invalid force.
      if (k != this && IsValidKunshu(k) && !k->HasNoRuler()) k->SetFriendship(this, 50);
    }
  }
}

BOOL CKunshu::ReadRecord(const BYTE* rec, bool save) {
  if (!rec) return FALSE;
  Clear();
  m_customName.Read(rec, 10, 13);
  // Officer ids take two bytes with 0xFFFF for none; forces, cities and ranks take one byte with
  // 255 for none.
  unsigned ruler = GetU16(rec, 0), gunshi = GetU16(rec, 2);
  m_ruler = ruler == 0xFFFF ? NoneBushou() : DocBushou(static_cast<int>(ruler));
  m_gunshi = gunshi == 0xFFFF ? NoneBushou() : DocBushou(static_cast<int>(gunshi));
  for (int i = 0; i < kKunshuCount; ++i) {
    // Friendship fills bytes 24-77 and alliance 79-132, one byte for each of the 54 forces. Values
    // are stored unchecked; the getters filter them.
    m_friendship[i] = static_cast<int>(GetU8(rec, 24 + i));
    m_alliance[i] = static_cast<int>(GetU8(rec, 79 + i));
  }
  auto forceAt = [&](int off) {
    unsigned v = GetU8(rec, off);
    return v == 255 ? NoneKunshu() : DocKunshu(static_cast<int>(v));
  };
  m_joint = forceAt(134);
  m_attackTargetKunshu = forceAt(136);
  unsigned target = GetU8(rec, 135);
  m_attackTarget = target == 255 ? NoneToshi() : DocToshi(static_cast<int>(target));
  m_jointPeriod = static_cast<int>(GetU8(rec, 137));
  m_strategyPolicy = static_cast<int>(GetU8(rec, 139));
  m_courtContribution = static_cast<int>(GetU8(rec, 140));
  for (int i = 0; i < 4; ++i) m_counters[i] = static_cast<int>(GetU8(rec, 141 + i));
  m_strategyTarget = static_cast<int>(GetU16(rec, 4));
  m_production = static_cast<std::uint16_t>(GetU16(rec, 6));
  m_flags = static_cast<std::uint16_t>(GetU16(rec, 8));
  unsigned rank = GetU8(rec, 138);
  // A force without a court rank holds the "no rank" record; a free record
  // keeps none, so it saves as it was read.
  if (rank != 255)
    m_rank = DocRank(static_cast<int>(rank));
  else if (ruler != 0xFFFF)
    m_rank = DocRank(kNoRankId);
  // Only the first city's id is kept here, so the rest of the chain has to come from elsewhere
  // than this record.
  unsigned first = GetU8(rec, 145);
  m_toshi.SetHead(first == 255 ? NoneToshi() : DocToshi(static_cast<int>(first)));
  // 255 is how the unset number (-1 after Clear) is written; it reads back
  // as -1, so a loaded game holds the very record that was saved.
  const unsigned flag = GetU8(rec, 146);
  m_flagNumber = flag == 255 ? -1 : static_cast<int>(flag);
  m_planWord = save ? GetU32(rec, 148) : 0;
  return TRUE;
}

BOOL CKunshu::WriteRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  // Bytes that no field uses, such as 23, 78, 133, 147 and 152-167, are written as 0. Offsets and
  // none marks must match ReadRecord, or saved games will load wrongly.
  std::memset(rec, 0, kKunshuRecordSize);
  PutU16(rec, 0, IsValidBushou(m_ruler) ? static_cast<std::uint32_t>(m_ruler->GetId()) : 0xFFFF);
  PutU16(rec, 2, IsValidBushou(m_gunshi) ? static_cast<std::uint32_t>(m_gunshi->GetId()) : 0xFFFF);
  PutU16(rec, 4, static_cast<std::uint32_t>(m_strategyTarget));
  PutU16(rec, 6, m_production);
  PutU16(rec, 8, m_flags);
  m_customName.Write(rec, 10, 13);
  for (int i = 0; i < kKunshuCount; ++i) {
    // The raw entry is written, not the getter's filtered value, so an out-of-range byte that was
    // loaded is saved back unchanged.
    PutU8(rec, 24 + i, static_cast<std::uint32_t>(m_friendship[i]));
    PutU8(rec, 79 + i, static_cast<std::uint32_t>(m_alliance[i]));
  }
  auto forceId = [](const CKunshu* k) { return IsValidKunshu(k) ? static_cast<std::uint32_t>(k->GetId()) : 255u; };
  PutU8(rec, 134, forceId(m_joint));
  PutU8(rec, 135, IsValidToshi(m_attackTarget) ? static_cast<std::uint32_t>(m_attackTarget->GetId()) : 255u);
  PutU8(rec, 136, forceId(m_attackTargetKunshu));
  PutU8(rec, 137, static_cast<std::uint32_t>(m_jointPeriod));
  PutU8(rec, 138, IsValidRank(m_rank) ? static_cast<std::uint32_t>(m_rank->GetId()) : 255u);
  PutU8(rec, 139, static_cast<std::uint32_t>(m_strategyPolicy));
  PutU8(rec, 140, static_cast<std::uint32_t>(m_courtContribution));
  for (int i = 0; i < 4; ++i) PutU8(rec, 141 + i, static_cast<std::uint32_t>(m_counters[i]));
  CToshi* first = m_toshi.GetHead();
  PutU8(rec, 145, IsValidToshi(first) ? static_cast<std::uint32_t>(first->GetId()) : 255u);
  PutU8(rec, 146, static_cast<std::uint32_t>(m_flagNumber));
  PutU32(rec, 148, m_planWord);
  return TRUE;
}
