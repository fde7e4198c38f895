/*
 * Keeps one player's slot: the officer played, gold and counters, intimacy with 620 officers,
 * reputation and knowledge in 54 cities, and the current mission. References use the kind's none
 * object in place of null; the constructor, the resets and the setters see to that. Reset restores
 * the whole slot and ends in ResetMission, which handles the mission block. ReadBase and WriteBase
 * share one byte layout, and the Ex pair adds the mission block from offset 1408. ReadBase starts
 * with Reset, so the mission fields are read after it.
 */
#include "world/Player.h"

#include <algorithm>

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

namespace {
// The reference setters below go through here, so passing null to them clears the reference.
template <class T>
T* OrNone(T* p, T* none) {
  return p ? p : none;
}
// The sum is made in long long, so it cannot overflow before the cap applies: 2999900 + 500 with
// cap 3000000 gives 3000000. Only the top is bounded; a negative n can bring the result below 0.
int AddCap(int v, int n, int cap) { return static_cast<int>(std::min<long long>(static_cast<long long>(v) + n, cap)); }
// The counterpart with a floor: 50 less 80 gives 0. There is no upper bound for a negative n.
int SubFloor(int v, int n) { return static_cast<int>(std::max<long long>(static_cast<long long>(v) - n, 0)); }

// Historical groups of officer ids: eight without a year, then 24 that
// count only once the game year has reached theirs. The ids belong to the
// sample world's data set.
struct HistoricalGroup {
  int year;  // 0: always
  int first;
  int size;
};
// The position of a group matters as well as its contents, because OpeningIntimacy gives weights
// by index: 0-1, 2-4, 5-7 and 8-31. A new row in the middle would shift them. The id ranges do not
// overlap, so an officer is in at most one group.
constexpr HistoricalGroup kGroups[] = {
    {0, 0, 3},      {0, 3, 2},      {0, 5, 3},      {0, 8, 3},      {0, 11, 5},     {0, 16, 6},     {0, 22, 2},
    {0, 24, 4},     {184, 30, 23},  {184, 53, 9},   {184, 62, 4},   {189, 66, 4},   {189, 70, 10},  {189, 80, 6},
    {189, 86, 6},   {189, 92, 16},  {189, 108, 2},  {192, 110, 22}, {194, 132, 10}, {197, 142, 11}, {197, 153, 5},
    {200, 158, 5},  {207, 163, 21}, {207, 184, 5},  {209, 189, 7},  {211, 196, 5},  {217, 201, 6},  {217, 207, 8},
    {217, 215, 13}, {227, 228, 3},  {234, 231, 14}, {257, 245, 2},
};
// The end is exclusive: the group with first 30 and size 23 holds ids 30 to 52.
bool InGroup(const HistoricalGroup& g, int id) { return id >= g.first && id < g.first + g.size; }
bool GroupOpen(const HistoricalGroup& g) { return g.year == 0 || CurrentGameYear() >= g.year; }
}  // namespace

CPlayer::CPlayer()
    : m_bushou(NoneBushou()),
      m_missionToshi(NoneToshi()),
      m_missionKunshu(NoneKunshu()),
      m_missionShuu(NoneShuu()),
      m_missionSoubi(NoneSoubi()),
      m_missionRank(NoneRank()),
      m_missionItem(NoneItem()),
      m_missionBaseToshi(NoneToshi()),
      m_superior(NoneBushou()),
      m_missionBushou(NoneBushou()),
      m_missionBushou2(NoneBushou()) {
  Reset();
}

bool CPlayer::IsValid() const {
  if (!CGameObject::IsValid()) return false;
  // While records load, a slot passes before its officer does.
  return IsRecordLoading() || IsValidBushou(m_bushou);
}

// The old officer's history is removed while m_bushou still points at him. Setting the same
// officer again skips that removal but still writes the player history.
BOOL CPlayer::SetBushou(CBushou* b) {
  b = OrNone(b, NoneBushou());
  CGameRecord* rec = DocGameRecord();
  if (b != m_bushou && IsValidGameRecord(rec)) rec->RemoveHistoryOf(m_bushou);
  m_bushou = b;
  // The none object is shared by the empty references, so no player index is written into it.
  if (b != NoneBushou()) b->SetPlayerIndex(m_id);
  if (IsValidGameRecord(rec)) rec->WritePlayerHistory(b);
  return TRUE;
}

// The officer's player index has to be cleared before Reset drops the pointer to him.
void CPlayer::ReleaseSlot() {
  if (IsValidBushou(m_bushou)) {
    m_bushou->SetPlayerIndex(-1);
    m_bushou = NoneBushou();
  }
  Reset();
}

void CPlayer::Reset() {
  m_title.Clear();
  m_bushou = NoneBushou();
  m_gold = 0;
  std::fill(std::begin(m_counters), std::end(m_counters), 0);
  std::fill(std::begin(m_intimacy), std::end(m_intimacy), 0);
  std::fill(std::begin(m_standing), std::end(m_standing), 0);
  std::fill(std::begin(m_knowledge), std::end(m_knowledge), 0);
  std::fill(std::begin(m_toshiMarks), std::end(m_toshiMarks), 0);
  std::fill(std::begin(m_reserved), std::end(m_reserved), 0);
  m_gunshiValue = 0;
  m_taishuValue = 1000;
  // No title index; the save record holds it as 0xFFFF, which ReadBase turns back into -1.
  m_titleIndex = -1;
  m_meishouSet2 = 0;
  m_note.Empty();
  ResetMission(1);
}

// Zero is a real value for several of these fields, so they rest on other numbers when no mission
// is set. The flag decides only whether m_playerMark goes back to 255 too.
void CPlayer::ResetMission(int flag) {
  m_missionCode = 255;
  m_missionToshi = NoneToshi();
  m_missionKunshu = NoneKunshu();
  m_missionShuu = NoneShuu();
  m_missionSoubi = NoneSoubi();
  m_missionRank = NoneRank();
  m_missionItem = NoneItem();
  m_missionGrade = 6;
  m_missionTroopKind = 8;
  // One past the last skill number, 31, so SkillName gives an empty text for it.
  m_missionSkill = 32;
  std::fill(std::begin(m_missionAmount), std::end(m_missionAmount), 0);
  // Must follow the fill, which would set it to 0.
  m_missionAmount[6] = 36;
  m_missionItemKind = 12;
  m_flags = 0;
  m_byteFlags = 0;
  m_missionBaseStatus = 8;
  m_missionBaseToshi = NoneToshi();
  m_superior = m_missionBushou = m_missionBushou2 = NoneBushou();
  m_dueYear = m_dueMonth = 0;
  std::memset(m_toshiSets, 0, sizeof m_toshiSets);
  std::memset(m_missionBushouSet, 0, sizeof m_missionBushouSet);
  std::memset(m_playerBushouSet, 0, sizeof m_playerBushouSet);
  // The record's own reset clears the last-mission-succeeded switch with the
  // rest of the block, whatever the flag. The missions never see it go: the
  // result process sets the switch after its reset, and the only other resets
  // (an order's assignment, a refusal) come after creating the order, which
  // clears it anyway.
  m_switch = 0;
  m_counter = 0;
  m_meishouSet1 = 0;
  if (flag != 0) m_playerMark = 255;
}

// The first rule that fits decides. The officer himself comes first, then death, which gives 0
// even to a group member or a child. Group weights are tried only when the caller found o in an
// open group; the family and force rules come last.
int CPlayer::OpeningIntimacy(const CBushou* o, const CBushou* x, bool grouped) const {
  if (x == o) return kIntimacySelf;
  if (x->GetStatusRaw() == STATUS_DEAD) return 0;
  if (grouped) {
    int weight = 0;
    const int oid = o->GetId(), xid = x->GetId();
    // Both officers must be in the same group, not merely within the span. Ids 3 and 4 share group
    // 1 and get 100, while ids 0 and 3 are in groups 0 and 1 and get nothing from this test.
    auto both = [&](int from, int to) {
      for (int g = from; g <= to; ++g)
        if (InGroup(kGroups[g], oid) && InGroup(kGroups[g], xid)) return true;
      return false;
    };
    if (both(0, 1))
      weight = 100;
    else if (both(2, 4))
      weight = 51;
    else if (both(5, 7))
      weight = 21;
    else if (o->IsParentOrChildOf(x))
      weight = 81;
    else {
      // Dated groups count only once open: ids 110 and 111 share the group of year 192, so they
      // get 21 from it in 192 but not in 191.
      for (int g = 8; g < 32 && weight == 0; ++g)
        if (GroupOpen(kGroups[g]) && InGroup(kGroups[g], oid) && InGroup(kGroups[g], xid)) weight = 21;
    }
    // With no weight found, a grouped officer falls through to the general rules.
    if (weight > 0) return weight;
  }
  if (o->IsParentOrChildOf(x)) return 81;
  if (o->IsRelativeOf(x)) return 21;
  // The validity test keeps two officers on the none force from counting as comrades.
  if (IsValidKunshu(o->GetKunshu()) && o->GetKunshu() == x->GetKunshu()) return 21;
  return 0;
}

// A ruler or STATUS_GUNSHI officer starts with 30 in each city of his force, a STATUS_TAISHU
// officer with 30 in his own city only, and a STATUS_IPPAN officer with 1 there. Either side
// lacking a valid force gives 0, so a city without an owner starts at 0.
int CPlayer::OpeningStanding(const CBushou* o, const CToshi* c) const {
  CKunshu* f = o->GetKunshu();
  CKunshu* owner = c->GetKunshu();
  if (!IsValidKunshu(f) || !IsValidKunshu(owner)) return 0;
  int s = o->GetStatusRaw();
  if ((s == STATUS_KUNSHU || s == STATUS_GUNSHI) && owner == f) return 30;
  if (s == STATUS_TAISHU && c == o->GetToshi()) return 30;
  if (s == STATUS_IPPAN && c == o->GetToshi()) return 1;
  return 0;
}

// Fills in the opening intimacy, reputation and gold for the officer already set by SetBushou. It
// does not call Reset, so knowledge, counters and the mission stay as they are. The result is the
// new m_gunshiValue for a STATUS_GUNSHI officer and 0 for the others.
int CPlayer::ResetForOfficer() {
  CBushou* o = m_bushou;
  if (!IsValidBushou(o)) return 0;
  bool grouped = false;
  for (const auto& g : kGroups)
    if (GroupOpen(g) && InGroup(g, o->GetId())) grouped = true;
  // Without game data the tables are left alone, but gold is still set below.
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < 620; ++i) {
      CBushou* x = data->GetBushou(i);
      // SetIntimacy also carries the value into the slot of x when another player plays him.
      if (IsValidBushou(x)) SetIntimacy(x, OpeningIntimacy(o, x, grouped));
    }
    for (int i = 0; i < 54; ++i) SetToshiReputation(data->GetToshi(i), OpeningStanding(o, data->GetToshi(i)));
  }
  int gold = 0;
  switch (o->GetStatusRaw()) {
    case STATUS_KUNSHU:
      gold = 2000;
      break;
    case STATUS_TAISHU:
      gold = 1000;
      break;
    case STATUS_GUNSHI:
      gold = 1500;
      break;
    case STATUS_IPPAN: {
      int grade = o->GetGrade();
      // Grade 0 gives 500 and grade 4 gives 900; a grade outside that range gives 0.
      gold = (grade >= 0 && grade <= 4) ? 500 + 100 * grade : 0;
      break;
    }
    case STATUS_ZAIYA:
    case STATUS_UNDISCOVERED:
    case STATUS_WAITING:
      gold = 300;
      break;
    default:
      gold = 0;
      break;
  }
  // Comes on top of the status amount: a ruler with this skill starts with 3000.
  if (o->HasSkill(kSkillRich)) gold += 1000;
  SetGold(gold);
  if (o->GetStatusRaw() == STATUS_GUNSHI) {
    // Fame 320 gives 500 and fame 800 gives 800.
    SetGunshiValue(std::max(o->GetFame(), 500));
    return m_gunshiValue;
  }
  return 0;
}

// A value out of range is ignored, not clamped, and the result is the gold actually held. AddGold
// and SubGold therefore bound their sums before calling this.
int CPlayer::SetGold(int v) {
  if (v >= 0 && v <= 3000000) m_gold = v;
  return m_gold;
}
int CPlayer::AddGold(int n) {
  int v = AddCap(m_gold, n, 3000000);
  SetGold(v);
  return v;
}
int CPlayer::SubGold(int n) {
  int v = SubFloor(m_gold, n);
  SetGold(v);
  return v;
}
// A bad counter number gives 0 and changes nothing. The limit of 255 matches the single byte each
// counter has in the record.
int CPlayer::SetCounter(int which, int v) {
  if (which < 0 || which >= PC_COUNT) return 0;
  if (v >= 0 && v <= 255) m_counters[which] = v;
  return m_counters[which];
}
int CPlayer::AddCounter(int which, int n) { return SetCounter(which, AddCap(GetCounter(which), n, 255)); }
int CPlayer::SubCounter(int which, int n) { return SetCounter(which, SubFloor(GetCounter(which), n)); }
// The limit of 60000 fits the 16 bits WriteBase gives this value; m_taishuValue below has the same
// limit.
int CPlayer::SetGunshiValue(int v) {
  if (v >= 0 && v <= 60000) m_gunshiValue = v;
  return m_gunshiValue;
}
int CPlayer::AddGunshiValue(int n) { return SetGunshiValue(AddCap(m_gunshiValue, n, 60000)); }
int CPlayer::SubGunshiValue(int n) { return SetGunshiValue(SubFloor(m_gunshiValue, n)); }
int CPlayer::SetTaishuValue(int v) {
  if (v >= 0 && v <= 60000) m_taishuValue = v;
  return m_taishuValue;
}
int CPlayer::AddTaishuValue(int n) { return SetTaishuValue(AddCap(m_taishuValue, n, 60000)); }
int CPlayer::SubTaishuValue(int n) { return SetTaishuValue(SubFloor(m_taishuValue, n)); }

// The common gate for the reputation and knowledge tables: -1 covers an invalid city as well as an
// id past the 54 entries, and the callers turn it into 0.
int CPlayer::ToshiIndex(const CToshi* t) const {
  if (!IsValidToshi(t)) return -1;
  int id = t->GetId();
  return (id >= 0 && id < 54) ? id : -1;
}

int CPlayer::GetToshiReputation(const CToshi* t) const {
  int i = ToshiIndex(t);
  return i < 0 ? 0 : m_standing[i];
}
// Stores the low byte without a range test; the ceiling of 100 is kept by AddToshiReputation.
int CPlayer::SetToshiReputation(const CToshi* t, int v) {
  int i = ToshiIndex(t);
  if (i < 0) return 0;
  m_standing[i] = static_cast<BYTE>(v & 0xFF);
  return m_standing[i];
}
int CPlayer::AddToshiReputation(const CToshi* t, int n) {
  return ToshiIndex(t) < 0 ? 0 : SetToshiReputation(t, AddCap(GetToshiReputation(t), n, 100));
}
int CPlayer::SubToshiReputation(const CToshi* t, int n) {
  return ToshiIndex(t) < 0 ? 0 : SetToshiReputation(t, SubFloor(GetToshiReputation(t), n));
}
int CPlayer::GetToshiKnowledge(const CToshi* t) const {
  int i = ToshiIndex(t);
  return i < 0 ? 0 : m_knowledge[i];
}
int CPlayer::SetToshiKnowledge(const CToshi* t, int v) {
  int i = ToshiIndex(t);
  if (i < 0) return 0;
  m_knowledge[i] = static_cast<BYTE>(v & 0xFF);
  return m_knowledge[i];
}
// Knowledge tops out at 6: 5 plus 3 gives 6.
int CPlayer::AddToshiKnowledge(const CToshi* t, int n) {
  return ToshiIndex(t) < 0 ? 0 : SetToshiKnowledge(t, AddCap(GetToshiKnowledge(t), n, 6));
}
int CPlayer::SubToshiKnowledge(const CToshi* t, int n) {
  return ToshiIndex(t) < 0 ? 0 : SetToshiKnowledge(t, SubFloor(GetToshiKnowledge(t), n));
}

// Marks are four words of 16 bits, hence the bound of 64 and not 54. City 37 is word 2, bit 5.
void CPlayer::MarkToshi(const CToshi* t) {
  if (!IsValidToshi(t) || t->GetId() < 0 || t->GetId() >= 64) return;
  m_toshiMarks[t->GetId() / 16] = static_cast<std::uint16_t>(m_toshiMarks[t->GetId() / 16] | (1u << (t->GetId() % 16)));
}
BOOL CPlayer::IsToshiMarked(const CToshi* t) const {
  if (!IsValidToshi(t) || t->GetId() < 0 || t->GetId() >= 64) return FALSE;
  return (m_toshiMarks[t->GetId() / 16] >> (t->GetId() % 16)) & 1;
}
void CPlayer::UnmarkToshi(const CToshi* t) {
  if (!IsValidToshi(t) || t->GetId() < 0 || t->GetId() >= 64) return;
  m_toshiMarks[t->GetId() / 16] =
      static_cast<std::uint16_t>(m_toshiMarks[t->GetId() / 16] & ~(1u << (t->GetId() % 16)));
}

// The officer played reads as kIntimacySelf whatever the table holds. An officer with an id
// outside the table has no stored value, so it is computed from the played officer instead.
int CPlayer::GetIntimacy(const CBushou* b) const {
  if (!IsValidBushou(b)) return 0;
  if (b == m_bushou) return kIntimacySelf;
  int id = b->GetId();
  if (id < 0 || id >= 620) {
    if (!IsValidBushou(m_bushou)) return 0;
    return m_bushou->ComputedIntimacy(b);
  }
  return m_intimacy[id];
}

// Keeps both sides equal when x is himself played. Say this slot plays officer 10 and sets 40 for
// officer 25, played in another slot. The first pass writes 40 here under 25, then the roles swap
// and the second writes 40 there under 10. This slot already reads 40 for 25, so the walk ends.
void CPlayer::SetIntimacy(CBushou* x, int v) {
  if (!IsValidBushou(x)) return;
  CPlayer* r = this;
  CBushou* o = m_bushou;
  // Two slots mirror each other at most once each way.
  for (int guard = 0; guard < 4; ++guard) {
    int id = x->GetId();
    if (id < 0 || id >= 620) return;
    // A slot's entry for its own officer is fixed, whatever v was asked for.
    if (x == r->m_bushou) {
      r->m_intimacy[id] = kIntimacySelf;
      return;
    }
    r->m_intimacy[id] = static_cast<std::uint16_t>(v & 0xFFFF);
    CPlayer* q = DocPlayer(x->GetPlayerIndex());
    // Ends the walk when nobody plays x or when the other side already agrees.
    if (!IsValidPlayer(q) || q->GetIntimacy(o) == v) return;
    CBushou* oldX = x;
    x = o;
    r = q;
    o = oldX;
    // The slot that began the walk may have no valid officer, and then there is nothing to mirror.
    if (!IsValidBushou(x)) return;
  }
}

// The played officer and ids outside the table cannot be changed, so their present value comes
// back. Others stop at kIntimacySelf.
int CPlayer::AddIntimacy(CBushou* b, int n) {
  if (!IsValidBushou(b)) return 0;
  int id = b->GetId();
  if (b == m_bushou || id < 0 || id >= 620) return GetIntimacy(b);
  int v = std::min(m_intimacy[id] + n, kIntimacySelf);
  SetIntimacy(b, v);
  return v;
}

// The floor is 1, not 0: 5 less 20 leaves 1.
int CPlayer::SubIntimacy(CBushou* b, int n) {
  if (!IsValidBushou(b)) return 0;
  int id = b->GetId();
  if (b == m_bushou || id < 0 || id >= 620) return GetIntimacy(b);
  int v = std::max(std::max(m_intimacy[id] - n, 0), 1);
  SetIntimacy(b, v);
  return v;
}

void CPlayer::SetMissionToshi(CToshi* t) { m_missionToshi = OrNone(t, NoneToshi()); }
void CPlayer::SetMissionKunshu(CKunshu* k) { m_missionKunshu = OrNone(k, NoneKunshu()); }
void CPlayer::SetMissionShuu(CShuu* s) { m_missionShuu = OrNone(s, NoneShuu()); }
void CPlayer::SetMissionSoubi(CSoubi* s) { m_missionSoubi = OrNone(s, NoneSoubi()); }
void CPlayer::SetMissionRank(CRank* r) { m_missionRank = OrNone(r, NoneRank()); }
void CPlayer::SetMissionItem(CItem* i) { m_missionItem = OrNone(i, NoneItem()); }
void CPlayer::SetMissionBaseToshi(CToshi* t) { m_missionBaseToshi = OrNone(t, NoneToshi()); }
void CPlayer::SetSuperior(CBushou* b) { m_superior = OrNone(b, NoneBushou()); }
void CPlayer::SetMissionBushou(CBushou* b) { m_missionBushou = OrNone(b, NoneBushou()); }
void CPlayer::SetMissionBushou2(CBushou* b) { m_missionBushou2 = OrNone(b, NoneBushou()); }

// One bit per city in seven bytes: city 53 is byte 6, bit 5. There are four sets, 0 to 3, and a
// bad set number or id answers no.
BOOL CPlayer::IsInMissionToshiSet(int set, const CToshi* t) const {
  if (set < 0 || set > 3 || !t) return FALSE;
  int id = t->GetId();
  if (id < 0 || id >= 54) return FALSE;
  return (m_toshiSets[set][id / 8] >> (id % 8)) & 1;
}
void CPlayer::AddToMissionToshiSet(int set, const CToshi* t) {
  if (set < 0 || set > 3 || !t) return;
  int id = t->GetId();
  if (id < 0 || id >= 54) return;
  m_toshiSets[set][id / 8] = static_cast<BYTE>(m_toshiSets[set][id / 8] | (1u << (id % 8)));
}
void CPlayer::RemoveFromMissionToshiSet(int set, const CToshi* t) {
  if (set < 0 || set > 3 || !t) return;
  int id = t->GetId();
  if (id < 0 || id >= 54) return;
  m_toshiSets[set][id / 8] = static_cast<BYTE>(m_toshiSets[set][id / 8] & ~(1u << (id % 8)));
}

// The set must have kBushouSetBytes bytes. Id 619, the highest accepted, is byte 77, bit 3.
BOOL CPlayer::TestBushouBit(const BYTE* set, const CBushou* b) {
  if (!b) return FALSE;
  int id = b->GetId();
  if (id < 0 || id >= 620) return FALSE;
  return (set[id / 8] >> (id % 8)) & 1;
}
void CPlayer::SetBushouBit(BYTE* set, const CBushou* b, bool on) {
  if (!b) return;
  int id = b->GetId();
  if (id < 0 || id >= 620) return;
  if (on)
    set[id / 8] = static_cast<BYTE>(set[id / 8] | (1u << (id % 8)));
  else
    set[id / 8] = static_cast<BYTE>(set[id / 8] & ~(1u << (id % 8)));
}
// Empties the list, then adds officers in index order. A bit whose officer is not valid now is
// passed over, so the count can be lower than the number of bits set.
int CPlayer::CollectBushouSet(const BYTE* set, CBushouList& list) {
  list.RemoveAll();
  CGameData* data = GetGameDataOfDoc();
  if (!data) return 0;
  for (int i = 0; i < 620; ++i) {
    CBushou* b = data->GetBushou(i);
    if (IsValidBushou(b) && ((set[i / 8] >> (i % 8)) & 1)) list.AddTail(b);
  }
  return list.GetCount();
}
// Replaces the set instead of adding to it. The cast relies on the list holding only officers.
void CPlayer::FillBushouSet(BYTE* set, const CBushouList& list) {
  std::memset(set, 0, kBushouSetBytes);
  for (CGameObject* e : list) SetBushouBit(set, static_cast<CBushou*>(e), true);
}
// The id is held below 32 because shifting a 32-bit value by its width or more is undefined.
BOOL CPlayer::TestMeishou(std::uint32_t set, const CMeishou* m) {
  if (!IsValidMeishou(m) || m->GetId() < 0 || m->GetId() >= 32) return FALSE;
  return (set >> m->GetId()) & 1;
}
void CPlayer::SetMeishou(std::uint32_t& set, const CMeishou* m, bool on) {
  if (!IsValidMeishou(m) || m->GetId() < 0 || m->GetId() >= 32) return;
  if (on)
    set |= 1u << m->GetId();
  else
    set &= ~(1u << m->GetId());
}

// The slot's id must be set before this, since SetBushou writes it into the officer. With a valid
// game record, SetBushou also writes the player history.
BOOL CPlayer::ReadBase(const BYTE* rec, bool scenario) {
  Reset();
  m_title.Read(rec, 1390, 17);
  unsigned who = GetU16(rec, 4);
  if (who != 0xFFFF) SetBushou(DocBushou(static_cast<int>(who)));
  m_gold = static_cast<int>(GetU32(rec, 0));
  // Written straight into the table, not through SetIntimacy, so loading one slot does not change
  // another's values.
  for (int i = 0; i < 620; ++i) m_intimacy[i] = static_cast<std::uint16_t>(GetU16(rec, 32 + 2 * i));
  for (int i = 0; i < 54; ++i) {
    m_standing[i] = rec[1272 + i];
    m_knowledge[i] = rec[1326 + i];
  }
  for (int i = 0; i < 4; ++i) m_toshiMarks[i] = static_cast<std::uint16_t>(GetU16(rec, 12 + 2 * i));
  for (int i = 0; i < 3; ++i) m_reserved[i] = GetU32(rec, 20 + 4 * i);
  m_gunshiValue = static_cast<int>(GetU16(rec, 6));
  for (int i = 0; i < PC_COUNT; ++i) m_counters[i] = rec[1380 + i];
  // From a scenario record these two keep the values of Reset, 1000 and -1.
  if (!scenario) {
    m_taishuValue = static_cast<int>(GetU16(rec, 8));
    unsigned ti = GetU16(rec, 10);
    m_titleIndex = ti == 0xFFFF ? -1 : static_cast<int>(ti);
  }
  m_note.Empty();
  m_meishouSet2 = 0;
  return TRUE;
}

BOOL CPlayer::ReadScenarioRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  ReadBase(rec, true);
  ResetMission(1);
  return TRUE;
}

BOOL CPlayer::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  ReadBase(rec, false);
  ResetMission(1);
  return TRUE;
}

// The offsets must stay in step with ReadBase. The callers clear the record first, so bytes no
// field covers come out as 0.
void CPlayer::WriteBase(BYTE* rec) const {
  PutU32(rec, 0, static_cast<std::uint32_t>(m_gold));
  PutU16(rec, 4, IsValidBushou(m_bushou) ? static_cast<std::uint32_t>(m_bushou->GetId()) : 0xFFFF);
  PutU16(rec, 6, static_cast<std::uint32_t>(m_gunshiValue));
  PutU16(rec, 8, static_cast<std::uint32_t>(m_taishuValue));
  PutU16(rec, 10, static_cast<std::uint32_t>(m_titleIndex));
  for (int i = 0; i < 4; ++i) PutU16(rec, 12 + 2 * i, m_toshiMarks[i]);
  for (int i = 0; i < 3; ++i) PutU32(rec, 20 + 4 * i, m_reserved[i]);
  for (int i = 0; i < 620; ++i) PutU16(rec, 32 + 2 * i, m_intimacy[i]);
  for (int i = 0; i < 54; ++i) {
    rec[1272 + i] = m_standing[i];
    rec[1326 + i] = m_knowledge[i];
  }
  for (int i = 0; i < PC_COUNT; ++i) PutU8(rec, 1380 + i, static_cast<std::uint32_t>(m_counters[i]));
  m_title.Write(rec, 1390, 17);
}

BOOL CPlayer::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  std::memset(rec, 0, kPlayerRecordSize);
  WriteBase(rec);
  return TRUE;
}

namespace {
// Shifts ids by one so that 0 can stand for no object: id 0 is stored as 1. The caller passes the
// validity result because the test differs by kind, and p is read only when it holds.
std::uint32_t IdPlus1(const CGameObject* p, bool valid) {
  return valid ? static_cast<std::uint32_t>(p->GetId() + 1) : 0;
}
}  // namespace

// Writes the base part, then the mission block. The amounts are not in index order and differ in
// width: 0 and 1 take four bytes, 2 takes two, and 3 to 6 take one each, so those four come back
// intact only within 0 to 255.
BOOL CPlayer::WriteSaveRecordEx(BYTE* rec) const {
  if (!rec) return FALSE;
  std::memset(rec, 0, kPlayerRecordExSize);
  WriteBase(rec);
  PutU32(rec, 1408, static_cast<std::uint32_t>(m_missionAmount[0]));
  PutU32(rec, 1412, static_cast<std::uint32_t>(m_missionAmount[1]));
  // The due date becomes a count of months, with 0 kept for no date. Year 190, month 3 gives 190 *
  // 12 + 3 - 1 = 2282.
  std::uint32_t due =
      (m_dueYear == 0 && m_dueMonth == 0) ? 0 : static_cast<std::uint32_t>(m_dueYear * 12 + m_dueMonth - 1);
  PutU16(rec, 1416, due);
  PutU16(rec, 1418, IdPlus1(m_superior, IsValidBushou(m_superior)));
  PutU16(rec, 1420, IdPlus1(m_missionBushou, IsValidBushou(m_missionBushou)));
  PutU16(rec, 1422, IdPlus1(m_missionBushou2, IsValidBushou(m_missionBushou2)));
  PutU16(rec, 1424, m_flags);
  PutU16(rec, 1426, static_cast<std::uint32_t>(m_missionAmount[2]));
  PutU8(rec, 1428, static_cast<std::uint32_t>(m_missionCode));
  PutU8(rec, 1429, IdPlus1(m_missionToshi, IsValidToshi(m_missionToshi)));
  PutU8(rec, 1430, IdPlus1(m_missionKunshu, IsValidKunshu(m_missionKunshu)));
  PutU8(rec, 1431, IdPlus1(m_missionShuu, IsValidShuu(m_missionShuu)));
  PutU8(rec, 1432, IdPlus1(m_missionItem, IsValidItem(m_missionItem)));
  PutU8(rec, 1433, IdPlus1(m_missionRank, IsValidRank(m_missionRank)));
  PutU8(rec, 1434, IdPlus1(m_missionSoubi, IsValidSoubi(m_missionSoubi)));
  PutU8(rec, 1435, static_cast<std::uint32_t>(m_missionGrade));
  PutU8(rec, 1436, static_cast<std::uint32_t>(m_missionTroopKind));
  PutU8(rec, 1437, static_cast<std::uint32_t>(m_missionSkill));
  PutU8(rec, 1438, static_cast<std::uint32_t>(m_missionAmount[6]));
  PutU8(rec, 1439, static_cast<std::uint32_t>(m_missionAmount[3]));
  PutU8(rec, 1440, static_cast<std::uint32_t>(m_missionItemKind));
  PutU8(rec, 1441, static_cast<std::uint32_t>(m_missionAmount[4]));
  PutU8(rec, 1442, static_cast<std::uint32_t>(m_missionAmount[5]));
  PutU8(rec, 1443, static_cast<std::uint32_t>(m_missionBaseStatus));
  PutU8(rec, 1444, IdPlus1(m_missionBaseToshi, IsValidToshi(m_missionBaseToshi)));
  // Four sets of seven bytes fill 1445 to 1472, right up to the officer set at 1473.
  for (int s = 0; s < 4; ++s) std::memcpy(rec + 1445 + 7 * s, m_toshiSets[s], kToshiSetBytes);
  std::memcpy(rec + 1473, m_missionBushouSet, kBushouSetBytes);
  std::memcpy(rec + 1551, m_playerBushouSet, kBushouSetBytes);
  PutU8(rec, 1629, static_cast<std::uint32_t>(m_playerMark));
  PutU8(rec, 1630, static_cast<std::uint32_t>(m_counter));
  PutU8(rec, 1631, static_cast<std::uint32_t>(m_switch));
  PutU32(rec, 1632, m_meishouSet2);
  PutU32(rec, 1636, m_meishouSet1);
  PutU16(rec, 1640, m_byteFlags);
  return TRUE;
}

// ReadBase has already reset the mission through Reset, so the fields here are filled over clean
// defaults. Offsets and widths must match WriteSaveRecordEx.
BOOL CPlayer::ReadSaveRecordEx(const BYTE* rec) {
  if (!rec) return FALSE;
  ReadBase(rec, false);
  m_missionAmount[0] = static_cast<int>(GetU32(rec, 1408));
  m_missionAmount[1] = static_cast<int>(GetU32(rec, 1412));
  unsigned due = GetU16(rec, 1416);
  if (due == 0) {
    m_dueYear = m_dueMonth = 0;
  } else {
    // Undoes the month count: 2282 / 12 is year 190, and the remainder 2 plus 1 is month 3.
    m_dueYear = static_cast<int>(due / 12);
    m_dueMonth = static_cast<int>(due % 12 + 1);
  }
  // Takes back the shift made by IdPlus1, with 0 giving the none officer without a lookup.
  auto officer = [&](int off) {
    unsigned v = GetU16(rec, off);
    return v == 0 ? NoneBushou() : GetBushouById(static_cast<int>(v) - 1);
  };
  // The same for one-byte references: a stored 0 comes out as -1, which the lines below turn into
  // the kind's none object.
  auto byteRef = [&](int off) { return static_cast<int>(GetU8(rec, off)) - 1; };
  m_superior = officer(1418);
  m_missionBushou = officer(1420);
  m_missionBushou2 = officer(1422);
  m_flags = static_cast<std::uint16_t>(GetU16(rec, 1424));
  m_missionAmount[2] = static_cast<int>(GetU16(rec, 1426));
  m_missionCode = static_cast<int>(GetU8(rec, 1428));
  m_missionToshi = byteRef(1429) < 0 ? NoneToshi() : DocToshi(byteRef(1429));
  m_missionKunshu = byteRef(1430) < 0 ? NoneKunshu() : DocKunshu(byteRef(1430));
  m_missionShuu = byteRef(1431) < 0 ? NoneShuu() : DocShuu(byteRef(1431));
  m_missionItem = byteRef(1432) < 0 ? NoneItem() : DocItem(byteRef(1432));
  m_missionRank = byteRef(1433) < 0 ? NoneRank() : DocRank(byteRef(1433));
  m_missionSoubi = byteRef(1434) < 0 ? NoneSoubi() : DocSoubi(byteRef(1434));
  m_missionGrade = static_cast<int>(GetU8(rec, 1435));
  m_missionTroopKind = static_cast<int>(GetU8(rec, 1436));
  m_missionSkill = static_cast<int>(GetU8(rec, 1437));
  m_missionAmount[6] = static_cast<int>(GetU8(rec, 1438));
  m_missionAmount[3] = static_cast<int>(GetU8(rec, 1439));
  m_missionItemKind = static_cast<int>(GetU8(rec, 1440));
  m_missionAmount[4] = static_cast<int>(GetU8(rec, 1441));
  m_missionAmount[5] = static_cast<int>(GetU8(rec, 1442));
  m_missionBaseStatus = static_cast<int>(GetU8(rec, 1443));
  m_missionBaseToshi = byteRef(1444) < 0 ? NoneToshi() : DocToshi(byteRef(1444));
  for (int s = 0; s < 4; ++s) std::memcpy(m_toshiSets[s], rec + 1445 + 7 * s, kToshiSetBytes);
  // The sets hold ids as bits and not pointers, so they are copied as they stand, with no lookup.
  std::memcpy(m_missionBushouSet, rec + 1473, kBushouSetBytes);
  std::memcpy(m_playerBushouSet, rec + 1551, kBushouSetBytes);
  m_playerMark = static_cast<int>(GetU8(rec, 1629));
  m_counter = static_cast<std::int32_t>(GetU8(rec, 1630));
  m_switch = static_cast<std::int8_t>(GetU8(rec, 1631));
  m_meishouSet2 = GetU32(rec, 1632);
  m_meishouSet1 = GetU32(rec, 1636);
  m_byteFlags = static_cast<std::uint16_t>(GetU16(rec, 1640));
  return TRUE;
}
