// What is computed about a force from its cities and officers, its relations
// to other forces, and its list columns.
// Texts are written as they read: the build compiles them as Big5.
#include "world/GameData.h"
#include "world/GameDocLink.h"

// The position in this table is the column number used by the value and text functions below, so
// rows cannot be moved or inserted alone. Captions repeat on purpose: 34 to 37 show figures only
// for a force the player knows, and 38 to 41 show joint plans only to the forces sharing them. The
// empty last row lies beyond the valid columns.
const ListColumnDef KunshuListColumns[kKunshuColumnCount + 1] = {
    {"序號", 3, 1},         {"君主名", 9, 2},       {"勢力名", 13, 2},
    {"金", 8, 1},           {"軍糧", 8, 1},         {"全士兵", 9, 1},
    {"官爵", 11, 2},        {"武將", 9, 2},         {"軍師", 9, 2},
    {"共同勢力", 9, 2},     {"進攻地", 5, 2},       {"進攻地勢力", 9, 2},
    {"共同期間", 3, 1},     {"本營", 5, 2},         {"玩家", 6, 2},
    {"皇帝", 5, 2},         {"友好度", 7, 1},       {"同盟期間", 3, 1},
    {"都市", 3, 1},         {"武將", 4, 1},         {"鄰接", 5, 2},
    {"軍事力", 7, 1},       {"勢力名", 13, 2},      {"戰略方針", 7, 2},
    {"戰略目標", 7, 2},     {"生產", 7, 2},         {"朝廷貢獻度", 4, 1},
    {"同盟締結次數", 7, 1}, {"同盟毀約次數", 7, 1}, {"共同承諾次數", 7, 1},
    {"共同嚴守次數", 7, 1}, {"都市鄰接", 7, 2},     {"旗幟", 7, 2},
    {"旗幟號碼", 3, 1},     {"武將", 4, 1},         {"金", 10, 1},
    {"軍糧", 10, 1},        {"全士兵", 9, 1},       {"共同勢力", 9, 2},
    {"進攻地", 5, 2},       {"進攻地勢力", 9, 2},   {"共同期間", 3, 1},
    {"敵對勢力", 8, 2},     {"敵對度", 3, 1},       {"算法03", 3, 1},
    {"算法04", 3, 1},       {"算法05", 3, 1},       {"算法06", 3, 1},
    {"算法07", 3, 1},       {"算法08", 3, 1},       {"算法09", 3, 1},
    {"算法10", 3, 1},       {"算法11", 3, 1},       {"算法12", 3, 1},
    {"算法13", 3, 1},       {"算法14", 3, 1},       {"算法15", 3, 1},
    {"算法16", 3, 1},       {"算法17", 3, 1},       {"算法18", 3, 1},
    {"算法19", 3, 1},       {"算法20", 3, 1},       {"", 0, 0},
};

namespace {
const char* const kUnset = "未設定";
const char* const kNoForce = "－－－－";
const char* const kNoCity = "－－";
const char* const kNoValue = "－";

// A column that shows another entity sorts by (table size - id), -1 for none.
int KunshuRef(const CKunshu* k) { return ColumnRefKey(k, IsValidKunshu(k), kKunshuCount); }
int ToshiRef(const CToshi* t) { return ColumnRefKey(t, IsValidToshi(t), kToshiCount); }
// Id 0 gives the largest key, the full table size, so sorting from high to low lists officers by
// rising id and puts missing ones last.
int BushouRef(const CBushou* b) { return ColumnRefKey(b, IsValidBushou(b), kBushouCount); }
int RankRef(const CRank* r) { return ColumnRefKey(r, IsValidRank(r), kRankCount); }

CKunshu* CurrentPlayerKunshu() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetCurrentPlayerKunshu() : NoneKunshu();
}
}  // namespace

// The force's own captions are the list's, but for column 11.
const char* GetKunshuColumnCaption(int column) {
  // Any column outside the table gets the "not set" text, so the result is never null.
  if (column == 11) return "算法";
  return (column >= 0 && column < kKunshuColumnCount) ? KunshuListColumns[column].caption : kUnset;
}

// Three columns are set here instead of being read from the table. Column 0 is 5 wide against 3
// there, and column 26 is 3 against 4.
int GetKunshuColumnWidth(int column) {
  switch (column) {
    case 0:
      return 5;
    case 11:
      return 9;
    case 26:
      return 3;
    default:
      return (column >= 0 && column < kKunshuColumnCount) ? KunshuListColumns[column].width : 0;
  }
}

// Measured from `force` towards `other`, so swapping the arguments can change the result. A
// friendship of 30 gives 100 - 30 = 70, or 200 - 30 = 170 when `other` is the marked enemy.
// Invalid forces, and a force against itself, give 0.
int GetHostility(const CKunshu* force, const CKunshu* other) {
  if (!IsValidKunshu(force) || !IsValidKunshu(other) || force == other) return 0;
  const int base = force->GetHostileKunshu() == other ? 200 : 100;
  return ClampInt(base - force->GetFriendship(other), 0, 200);
}

namespace {
// Totals walk a copy of the city chain, in chain order.
template <class Value>
int SumOverCities(const CKunshu* k, Value value, bool saturate) {
  // The copy keeps the walk independent of the force's own chain. With `saturate` the running sum
  // is capped at 0x7FFFFFFF instead of overflowing, as the gold and food totals ask for; soldiers
  // are added plainly.
  CToshiList cities(10);
  k->GetToshiList(cities);
  int sum = 0;
  for (CGameObject* e : cities) {
    const int v = value(static_cast<CToshi*>(e));
    sum = saturate ? AddCapInt(sum, v, 0x7FFFFFFF) : sum + v;
  }
  return sum;
}

// Some city of the force passes the test.
template <class Test>
BOOL AnyCityOf(const CKunshu* k, Test test) {
  // Stops at the first match and answers FALSE for a force without cities. Callers that negate the
  // test, such as IsKnownBy, rely on knowing that.
  CToshiList cities(10);
  k->GetToshiList(cities);
  for (CGameObject* e : cities)
    if (test(static_cast<CToshi*>(e))) return TRUE;
  return FALSE;
}

// Some valid player slot's officer passes the test.
template <class Test>
BOOL AnyPlayerBushou(Test test) {
  // The slot is checked before its officer is handed to the test, so callers need not deal with
  // unused slots.
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (IsValidPlayer(p) && test(p->GetBushou())) return TRUE;
  }
  return FALSE;
}
}  // namespace

int CKunshu::GetTotalGold() const {
  return SumOverCities(
      this, [](const CToshi* t) { return t->GetGold(); }, true);
}
int CKunshu::GetTotalFood() const {
  return SumOverCities(
      this, [](const CToshi* t) { return t->GetFood(); }, true);
}
int CKunshu::GetTotalSoldiers() const {
  return SumOverCities(
      this, [](const CToshi* t) { return t->GetSoldiers(); }, false);
}

// True when any player's officer belongs to the force, whether he rules it or only serves there.
// HasPlayerVassal is the narrower question.
BOOL CKunshu::IsPlayerKunshu() const {
  return AnyPlayerBushou([&](const CBushou* b) { return b->GetKunshu() == this; });
}

BOOL CKunshu::HasPlayerVassal() const {
  return AnyPlayerBushou([&](const CBushou* b) { return b->GetKunshu() == this && b->IsVassal(); });
}

// The emperor must be in a real city and that city must belong to this force. The first test keeps
// an emperor without a city from counting for anyone.
BOOL CKunshu::HoldsKoutei() const {
  CToshi* t = DocKoutei(0)->GetToshi();
  return t != NoneToshi() && t->GetKunshu() == this;
}

CKoutei* CKunshu::GetProtectedKoutei() const { return HoldsKoutei() ? DocKoutei(0) : NoneKoutei(); }

// A force is friendly to itself, and to any other while an alliance period is still running.
BOOL CKunshu::IsFriendly(const CKunshu* k) const {
  if (!IsValidKunshu(k)) return FALSE;
  return k == this || GetAlliancePeriod(k) != 0;
}

// Null and the none force count as hostile, while IsFriendly answers FALSE for both. The force
// itself is not hostile.
BOOL CKunshu::IsHostileTo(const CKunshu* k) const {
  if (!k || k == NoneKunshu()) return TRUE;
  return k != this && GetAlliancePeriod(k) == 0;
}

// One city with a neighbour held by `k` is enough. A force is not adjacent to itself, even though
// its own cities may touch.
BOOL CKunshu::IsAdjacentTo(const CKunshu* k) const {
  return k != this && AnyCityOf(this, [&](const CToshi* t) { return t->HasNeighbourOwnedBy(k); });
}

// Every city must be known; a single unknown one hides the force. An invalid officer counts as
// knowing everything, and a force without cities is known to anyone.
BOOL CKunshu::IsKnownBy(const CBushou* b) const {
  return !IsValidBushou(b) || !AnyCityOf(this, [&](const CToshi* t) { return !b->KnowsToshi(t); });
}

// With no game data the viewer is NoneBushou, so the force counts as known and its figures are not
// hidden.
BOOL CKunshu::IsKnownByCurrentPlayer() const {
  CGameData* d = GetGameDataOfDoc();
  return IsKnownBy(d ? d->GetCurrentPlayerBushou() : NoneBushou());
}

// Equipment that requires no skill passes even when the force has no officers. Otherwise the whole
// mask is put to one officer at a time, so skills are not pooled between them.
BOOL CKunshu::HasOfficerWithSkills(const CSoubi* kind) const {
  if (!kind) return FALSE;
  const std::uint32_t skills = kind->GetRequiredSkills();
  if (skills == 0) return TRUE;
  CBushouList officers(50);
  GetBushouList(officers);
  for (CGameObject* e : officers)
    if (static_cast<CBushou*>(e)->HasSkill(skills)) return TRUE;
  return FALSE;
}

// Specialties are pooled over all the force's cities, but the last test must be passed by a single
// city. An officer with the skills may be anywhere in the force.
BOOL CKunshu::CanProduceSoubi(const CSoubi* kind) const {
  if (!IsValidSoubi(kind)) return FALSE;
  CToshiList cities(10);
  GetToshiList(cities);
  if (!kind->HasSpecialties(GetTokusanMask(cities)) || !HasOfficerWithSkills(kind)) return FALSE;
  return AnyCityOf(this, [&](const CToshi* t) { return kind->CanProduceIn(t); });
}

// Gives the number a column sorts by, with -1 for a value that does not exist or that the current
// player may not see. GetColumnText uses it for most plain numbers, so a change here also shows up
// in the displayed text.
int CKunshu::GetColumnValue(int column) const {
  CKunshu* player = CurrentPlayerKunshu();
  const bool other = IsValidKunshu(player) && player != this;
  const bool known = IsKnownByCurrentPlayer() != 0;
  // Joint plans are visible only when the viewing player's force is this one or its joint partner.
  const bool sharesJoint = IsValidKunshu(player) && IsValidKunshu(m_joint) && (player == this || player == m_joint);
  switch (column) {
    case 0:
      return m_id;
    case 1:
    case 2:
    case 22:
    case 42:
      // These columns show names, which have no numeric key, so every force returns the same
      // value.
      return 0x7FFFFFFF;
    case 3:
      return GetTotalGold();
    case 4:
      return GetTotalFood();
    case 5:
      return GetTotalSoldiers();
    case 6:
      return RankRef(m_rank);
    case 7:
      return BushouRef(m_ruler);
    case 8:
      return BushouRef(m_gunshi);
    case 9:
      return KunshuRef(m_joint);
    case 10:
      return ToshiRef(m_attackTarget);
    case 11:
      return KunshuRef(m_attackTargetKunshu);
    case 12:
      return IsValidKunshu(m_joint) ? m_jointPeriod : -1;
    case 13:
      return ToshiRef(GetHomeToshi());
    case 14:
      return IsPlayerKunshu() ? 1 : 0;
    case 15:
      return HoldsKoutei() ? 1 : 0;
    case 16:
      // Friendship and alliance are measured against the player's own force, so that force itself
      // has none to show.
      return other ? GetFriendship(player) : -1;
    case 17:
      return other ? GetAlliancePeriod(player) : -1;
    case 18:
      return GetToshiCount();
    case 19:
      return GetBushouCount();
    case 20:
      // The player's own force gives 0 here, since a force is not adjacent to itself; -1 is kept
      // for having no player force.
      return IsValidKunshu(player) ? (IsAdjacentTo(player) ? 1 : 0) : -1;
    case 21:
      return GetMilitaryPower();
    case 23:
      return m_strategyPolicy;
    case 24:
      return m_strategyTarget;
    case 25:
      return m_production;
    case 26:
      return m_courtContribution;
    case 27:
    case 28:
    case 29:
    case 30:
      // Four neighbouring columns map onto the counter array in order, so column 29 reads
      // m_counters[2].
      return m_counters[column - 27];
    case 31:
      return ToshiRef(m_toshi.GetHead());
    case 32:
      return m_flags;
    case 33:
      return m_flagNumber;
    case 34:
      return known ? GetBushouCount() : -1;
    case 35:
      return known ? GetTotalGold() : -1;
    case 36:
      return known ? GetTotalFood() : -1;
    case 37:
      return known ? GetTotalSoldiers() : -1;
    case 38:
      return sharesJoint ? KunshuRef(m_joint) : -1;
    case 39:
      return sharesJoint ? ToshiRef(m_attackTarget) : -1;
    case 40:
      return sharesJoint ? KunshuRef(m_attackTargetKunshu) : -1;
    case 41:
      return sharesJoint ? m_jointPeriod : -1;
    case 43:
      // This is the player's hostility towards the listed force, not the reverse.
      return GetHostility(player, this);
    default:
      return -1;
  }
}

// Uses the same visibility rules as GetColumnValue, but writes dashes where that returns -1. The
// two must change together, or a list would sort by something it does not show. Returns the text
// length, which is 0 for a column without text.
int CKunshu::GetColumnText(int column, CString& text) const {
  text.Empty();
  CKunshu* player = CurrentPlayerKunshu();
  const bool other = IsValidKunshu(player) && player != this;
  const bool known = IsKnownByCurrentPlayer() != 0;
  const bool sharesJoint = IsValidKunshu(player) && IsValidKunshu(m_joint) && (player == this || player == m_joint);
  // These helpers give a missing force, officer or city its row of dashes, so the cases below can
  // pass the pointers unchecked.
  auto forceName = [&](const CKunshu* k) { text = IsValidKunshu(k) ? k->GetName() : kNoForce; };
  auto officerName = [&](const CBushou* b) { text = IsValidBushou(b) ? b->GetName() : kNoForce; };
  auto cityName = [&](const CToshi* t) { text = IsValidToshi(t) ? t->GetName() : kNoCity; };
  auto number = [&](int v) { text.Format("%d", v); };
  switch (column) {
    case 1:
    case 7:
      officerName(m_ruler);
      break;
    case 2:
      text = GetDisplayName();
      break;
    case 6:
      text = GetRankName();
      break;
    case 8:
      officerName(m_gunshi);
      break;
    case 9:
      forceName(m_joint);
      break;
    case 10:
      cityName(m_attackTarget);
      break;
    case 11:
      forceName(m_attackTargetKunshu);
      break;
    case 12:
      if (IsValidKunshu(m_joint))
        number(m_jointPeriod);
      else
        text = "-";
      break;
    case 13:
      cityName(GetHomeToshi());
      break;
    case 14:
      text = YesNoText(IsPlayerKunshu() != 0);
      break;
    case 15:
      text = YesNoText(HoldsKoutei() != 0);
      break;
    case 16:
    case 17:
      if (other)
        number(GetColumnValue(column));
      else
        text = "---";
      break;
    case 20:
      if (IsValidKunshu(player))
        text = YesNoText(IsAdjacentTo(player) != 0);
      else
        text = kNoValue;
      break;
    case 22:
      text = m_customName.Get();
      break;
    case 25:
      // Hexadecimal padded with zeros to four digits, so 26 shows as 001a. Column 32 pads with
      // spaces instead.
      text.Format("%04x", static_cast<unsigned>(m_production));
      break;
    case 31:
      cityName(m_toshi.GetHead());
      break;
    case 32:
      text.Format("%4x", static_cast<unsigned>(m_flags));
      break;
    case 34:
      if (known)
        number(GetBushouCount());
      else
        text = "---";
      break;
    case 35:
    case 36:
    case 37:
      // The guarded columns 35 to 37 reuse the open columns 3 to 5, so 36 - 32 = 4 fetches the
      // food total.
      if (known)
        number(GetColumnValue(column - 32));
      else
        text = "---------";
      break;
    case 38:
      if (sharesJoint)
        forceName(m_joint);
      else
        text = kNoForce;
      break;
    case 39:
      if (sharesJoint)
        cityName(m_attackTarget);
      else
        text = kNoCity;
      break;
    case 40:
      if (sharesJoint)
        forceName(m_attackTargetKunshu);
      else
        text = kNoForce;
      break;
    case 41:
      if (sharesJoint)
        number(m_jointPeriod);
      else
        text = "-";
      break;
    case 42:
      forceName(GetHostileKunshu());
      break;
    default:
      // Handles the columns with no case of their own, such as 0, 3 or 43, by printing their sort
      // value. Columns above 43 have no value, so the text stays empty.
      if (column >= 0 && column <= 43) number(GetColumnValue(column));
      break;
  }
  return text.GetLength();
}

int CKunshu::GetColumnName(int column, CString& text) const {
  text = GetKunshuColumnCaption(column);
  return text.GetLength();
}
