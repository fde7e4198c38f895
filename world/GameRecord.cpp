/*
 * Holds the game-wide state, such as date, turn orders, flags, ranking and history position, and
 * converts it to and from a byte record with fixed offsets. Officers and forces are kept as
 * pointers, with the none entity for a missing one, and become ids only when a record is written.
 * History texts live in the game data tables; the record keeps just the head and tail of a ring
 * over the later part of that table. Message speed and config bits go to the profile service
 * instead of the record. Reading begins with Clear, so the extended fields must be read after the
 * common ones.
 */
#include "world/GameRecord.h"

#include <algorithm>

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/WorldServices.h"

namespace {
// The sum is made in 64 bits, so a large n meets the cap instead of overflowing int: 29990 + 20
// with cap 30000 gives 30000. There is no lower bound, so n is expected not to be negative.
int AddCap(int v, int n, int cap) { return static_cast<int>(std::min<long long>(static_cast<long long>(v) + n, cap)); }
// Stopping at 0 matters because the result goes into an unsigned 16-bit field, where 5 - 8 would
// otherwise turn into 65533.
int SubFloor(int v, int n) { return static_cast<int>(std::max<long long>(static_cast<long long>(v) - n, 0)); }
// A ring index read from a file is kept inside the ring.
int RingIndex(unsigned v) { return static_cast<int>(v % kHistoryRingSize); }
const char* const kProfileMessageSpeed = "MessageSpeed";
const char* const kProfileConfigFlag = "ConfigFlag";
}  // namespace

// The result depends only on the arguments and the record's random key, so asking twice gives the
// same answer. With random key 1, keys 1 and 2 and n = 100: 12345 - 12691 * 3 is -25728, its low
// 15 bits are 7040, and the result is 40. An n below 2 returns 0 at once, which also keeps zero
// out of the modulo.
int KeyedRandom(int n, int key1, int key2) {
  if (n < 2) return 0;
  CGameRecord* rec = DocGameRecord();
  // Without a valid record the key is 0, and the maximum below makes it 1; a factor of 0 would
  // wipe key1 and key2 out of the formula.
  std::uint32_t k = IsValidGameRecord(rec) ? rec->GetRandomKey() : 0;
  // Unsigned arithmetic: the wrap-around is part of the formula. The month's
  // key multiplies the whole product (it is not taken from 12345 first):
  // that is the draw the main sequence defines with its checks, and every
  // keyed outcome of the saves and recorded runs was drawn so.
  const std::uint32_t v = std::max<std::uint32_t>(k, 1);
  // The keys are added, so swapping them, or any pair with the same sum, gives the same draw.
  const std::uint32_t keys = static_cast<std::uint32_t>(key1) + static_cast<std::uint32_t>(key2);
  const std::uint32_t r = (12345u - 12691u * keys * v) & 0x7FFF;
  return static_cast<int>(r % static_cast<std::uint32_t>(n));
}

CGameRecord::CGameRecord() : m_chainA(NoneBushou()), m_chainB(NoneBushou()) {
  for (auto& b : m_storedOfficers) b = NoneBushou();
  for (auto& r : m_ranking) r = {NoneBushou(), -1};
  Clear();
}

void CGameRecord::Clear() {
  m_year = m_month = m_scenario = 0;
  m_kunshuOrder.RemoveAll();
  m_bushouOrder.RemoveAll();
  m_driftLevel = m_driftRange = 0;
  m_storedWord = 0;
  m_scenarioFlags = m_optionFlags = m_variantFlags = m_ruleFlags = 0;
  m_elapsed = 0;
  m_randomKey = 0;
  std::fill(std::begin(m_eventDone), std::end(m_eventDone), 0);
  m_startYear = m_startMonth = 0;
  for (auto& b : m_storedOfficers) b = NoneBushou();
  // Score -1 marks an empty place. It is stored as 0xFFFF in the record and turned back into -1 on
  // reading.
  for (auto& r : m_ranking) r = {NoneBushou(), -1};
  m_chainA = m_chainB = NoneBushou();
  for (auto& d : m_chainADates) d = {0, 0};
  for (auto& d : m_chainBDates) d = {0, 0};
  m_ringHead = m_ringTail = 0;
  m_missionKey = 0;
  m_comment.Empty();
}

int CGameRecord::AdvanceYear() { return m_year = std::min(m_year + 1, 1000); }

// Month 12 goes to month 1 of the next year, and month 5 to 6. The year test has to come before
// the month changes. Month 0 of a cleared record also passes that test, so year 0, month 0 becomes
// year 1, month 1.
int CGameRecord::AdvanceMonth() {
  if (m_month % 12 == 0) AdvanceYear();
  m_month = m_month % 12 + 1;
  return m_month;
}

int CGameRecord::AddElapsedMonths(int n) {
  m_elapsed = static_cast<std::uint16_t>(AddCap(m_elapsed, n, 30000));
  return m_elapsed;
}

int CGameRecord::SubElapsedMonths(int n) {
  m_elapsed = static_cast<std::uint16_t>(SubFloor(m_elapsed, n));
  return m_elapsed;
}

// The old key feeds the new one, and the arithmetic wraps at 32 bits: year 190, month 3, key 2 and
// seed 5 give 190 * 3 * 2 + 5 = 1145. Raising the old key to at least 1 keeps a fresh record's 0
// from cancelling the date.
void CGameRecord::RenewRandomKey() {
  std::uint32_t seed = std::max<std::uint32_t>(GetRandomSeed(), 1);
  m_randomKey = static_cast<std::uint32_t>(m_year) * static_cast<std::uint32_t>(m_month) *
                    std::max<std::uint32_t>(m_randomKey, 1) +
                seed;
}

// Both new values start from the old level, which is why it is read before anything is stored. A
// step of -3 from level 2 gives -1, raised to 0 and then clamped to 1. The step is drawn before
// the range; swapping the two draws would change the outcome for the same random sequence.
void CGameRecord::RedrawDrift() {
  int level = m_driftLevel;
  const int step = RandomInt(7) - 3;
  int newLevel = ClampInt(std::max(level + step, 0), 1, 9);
  int newRange = ClampInt(RandomInt(4) + level + 4, 4, 16);
  SetDriftLevel(newLevel);
  SetDriftRange(newRange);
}

// The guard is on the value stored, so a record cleared to 0 recovers.
int CGameRecord::SetDriftLevel(int v) {
  // A value outside 1 to 9 is refused, not clamped: setting 12 leaves the level alone, and the
  // return value shows what is in force.
  if (v >= 1 && v <= 9) m_driftLevel = v;
  return m_driftLevel;
}
// The limit is applied here because the setter would drop a value that is too high: level 7 plus 4
// becomes 9, while a bare 11 would leave 7.
int CGameRecord::AddDriftLevel(int n) { return SetDriftLevel(std::min(m_driftLevel + n, 9)); }
// Goes down to 1 at the lowest, since the setter would ignore a 0: level 2 minus 5 gives 1.
int CGameRecord::SubDriftLevel(int n) {
  int v = std::max(m_driftLevel - n, 0);
  return SetDriftLevel(v == 0 ? 1 : v);
}
int CGameRecord::SetDriftRange(int v) {
  if (v >= 4 && v <= 16) m_driftRange = v;
  return m_driftRange;
}
int CGameRecord::AddDriftRange(int n) { return SetDriftRange(std::min(m_driftRange + n, 16)); }
// The same idea with a floor of 4: range 6 minus 5 is 1, which is raised to 4 so that the setter
// takes it.
int CGameRecord::SubDriftRange(int n) {
  int v = m_driftRange - n;
  return SetDriftRange(v <= 3 ? 4 : v);
}

// The settings are the application's profile values. The world cannot call
// the application's own accessors (the application sits above it), so it
// reads and writes the same "Data" values through its profile service; both
// read a stored speed by the one rule below.
int CGameRecord::GetMessageSpeed() const {
  return StoredMessageSpeed(WorldServices().texts->ReadProfileInt(kProfileMessageSpeed, 7));
}

// The fallback 7 is also the default for a missing profile value, so an absent setting and an
// out-of-range one behave alike.
int StoredMessageSpeed(int stored) { return (stored >= 0 && stored <= 15) ? stored : 7; }

// A speed outside 0 to 15 returns 0 and leaves the stored setting untouched.
int CGameRecord::SetMessageSpeed(int speed) {
  if (speed < 0 || speed > 15) return 0;
  WorldServices().texts->WriteProfileInt(kProfileMessageSpeed, speed);
  return 1;
}

int CGameRecord::GetMessageWaitMs() const {
  int s = GetMessageSpeed();
  // The largest int is about 24.8 days in milliseconds, so at speed 15 a message in practice does
  // not time out.
  if (s == 15) return 0x7FFFFFFF;
  // Speed 0 waits 1.5 seconds; the values 1 to 14 all wait 4 seconds.
  return s == 0 ? 1500 : 4000;
}

// With nothing stored the flags read as 3, so the two lowest bits are on by default. Given a mask
// of several bits, the result is true as soon as one of them is set.
BOOL CGameRecord::TestConfig(unsigned bit) const {
  unsigned v = static_cast<unsigned>(WorldServices().texts->ReadProfileInt(kProfileConfigFlag, 3)) & 0xFFFF;
  return (v & bit) != 0;
}

// Reads with the same default as TestConfig, so the first change keeps the other default bit:
// turning bit 1 off in an empty profile stores 2.
void CGameRecord::SetConfig(unsigned bit, bool on) {
  unsigned v = static_cast<unsigned>(WorldServices().texts->ReadProfileInt(kProfileConfigFlag, 3)) & 0xFFFF;
  v = on ? (v | bit) : (v & ~bit);
  WorldServices().texts->WriteProfileInt(kProfileConfigFlag, static_cast<int>(v & 0xFFFF));
}

int CGameRecord::SetKunshuOrder(const CKunshuList& list) {
  m_kunshuOrder.CopyFrom(&list);
  return m_kunshuOrder.GetCount();
}
CKunshu* CGameRecord::GetCurrentKunshu() const {
  CKunshu* k = m_kunshuOrder.GetHead();
  return k ? k : NoneKunshu();
}
// The order is a queue whose head is the force now at turn. With A, B, C the current one is A and
// this returns B; once the queue is used up it returns the none force. Since finished forces are
// gone from the list, a saved record holds only those still to come, the current one first.
CKunshu* CGameRecord::NextKunshu() {
  m_kunshuOrder.RemoveHead();
  return GetCurrentKunshu();
}
int CGameRecord::CopyKunshuOrder(CKunshuList& list) const {
  list.CopyFrom(&m_kunshuOrder);
  return list.GetCount();
}
int CGameRecord::SetBushouOrder(const CBushouList& list) {
  m_bushouOrder.CopyFrom(&list);
  return m_bushouOrder.GetCount();
}
CBushou* CGameRecord::GetCurrentBushou() const {
  CBushou* b = m_bushouOrder.GetHead();
  return b ? b : NoneBushou();
}
// Officers advance in the same way as forces in NextKunshu, ending with the none officer.
CBushou* CGameRecord::NextBushou() {
  m_bushouOrder.RemoveHead();
  return GetCurrentBushou();
}
int CGameRecord::CopyBushouOrder(CBushouList& list) const {
  list.CopyFrom(&m_bushouOrder);
  return list.GetCount();
}

void CGameRecord::SetEventDone(int n) {
  // Ten words of 16 bits hold events 0 to 159. The test for negative n is needed on its own,
  // because -5 / 16 is 0 and would pass the upper check, leaving a negative shift.
  if (n < 0 || n / 16 > 9) return;
  // Event 37 is bit 5 of word 2.
  m_eventDone[n / 16] = static_cast<std::uint16_t>(m_eventDone[n / 16] | (1u << (n % 16)));
}
BOOL CGameRecord::IsEventDone(int n) const {
  if (n < 0 || n / 16 > 9) return FALSE;
  return (m_eventDone[n / 16] >> (n % 16)) & 1;
}
void CGameRecord::ClearEventDone(int n) {
  if (n < 0 || n / 16 > 9) return;
  m_eventDone[n / 16] = static_cast<std::uint16_t>(m_eventDone[n / 16] & ~(1u << (n % 16)));
}

// Null is replaced by the none officer, so the field always points to an object.
void CGameRecord::SetChainAOfficer(CBushou* b) { m_chainA = b ? b : NoneBushou(); }
void CGameRecord::SetChainBOfficer(CBushou* b) { m_chainB = b ? b : NoneBushou(); }

// The parameter is really a pointer, so the compiler does not check that the caller's array has
// ten entries.
void CGameRecord::SetRanking(const RankingEntry entries[10]) {
  for (int i = 0; i < 10; ++i) {
    m_ranking[i] = entries[i];
    if (!m_ranking[i].bushou) m_ranking[i].bushou = NoneBushou();
  }
}
void CGameRecord::GetRanking(RankingEntry entries[10]) const {
  for (int i = 0; i < 10; ++i) entries[i] = m_ranking[i];
}

// The return value is not a success flag. An invalid officer or absent game data gives 0, an
// officer whose status is not in the mask gives the mask itself, and after a write it is 1 if the
// tail has just wrapped to slot 0 and 0 otherwise.
int CGameRecord::AddHistory(CBushou* b, const char* text, int statusMask, int year, int month) {
  if (!IsValidBushou(b)) return 0;
  if (!b->IsStatusIn(statusMask)) return statusMask;
  CGameData* data = GetGameDataOfDoc();
  if (!data) return 0;
  // One slot stays unused so that head equal to tail can mean empty. If the tail is about to meet
  // the head, the oldest entry is given up first. In a ring of 4 with head 0 and tail 3, the head
  // moves to 1, slot 3 is written and the tail becomes 0, leaving slots 1 to 3 in use.
  if ((m_ringTail + 1) % kHistoryRingSize == m_ringHead) m_ringHead = (m_ringHead + 1) % kHistoryRingSize;
  CHistory* h = data->GetHistory(kHistoryFixedCount + m_ringTail);
  h->SetBushou(b);
  // A negative year or month stands for the current one; 0 is kept as given.
  h->SetYear(year < 0 ? m_year : year);
  h->SetMonth(month < 0 ? m_month : month);
  h->SetText(text ? text : "");
  m_ringTail = (m_ringTail + 1) % kHistoryRingSize;
  return m_ringTail == 0 ? 1 : 0;
}

// The list is emptied even if the officer turns out invalid. It points into the history table
// itself, so a later RemoveHistoryOf can move other entries under its pointers.
int CGameRecord::CollectHistory(const CBushou* b, CHistoryList& list) const {
  list.RemoveAll();
  CGameData* data = GetGameDataOfDoc();
  if (!IsValidBushou(b) || !data) return 0;
  for (int i = 0; i < kHistoryFixedCount; ++i) {
    CHistory* h = data->GetHistory(i);
    if (IsValidHistory(h) && h->GetBushou() == b) list.AddTail(h);
  }
  for (int j = m_ringHead; j != m_ringTail; j = (j + 1) % kHistoryRingSize) {
    CHistory* h = data->GetHistory(kHistoryFixedCount + j);
    if (IsValidHistory(h) && h->GetBushou() == b) list.AddTail(h);
  }
  return list.GetCount();
}

void CGameRecord::RemoveHistoryOf(const CBushou* b) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  // Besides the officer's own entries, invalid ones and those whose officer is no longer valid are
  // dropped as well.
  auto keep = [&](CHistory* h) { return IsValidHistory(h) && IsValidBushou(h->GetBushou()) && h->GetBushou() != b; };
  // Closes gaps in place: j reads and i writes, and as i never passes j, no entry is overwritten
  // before it has been read. If slot 1 of three is dropped, slot 2 is copied to 1 and slot 2 is
  // then cleared.
  int i = 0;
  for (int j = 0; j < kHistoryFixedCount; ++j) {
    CHistory* h = data->GetHistory(j);
    if (!keep(h)) continue;
    if (i != j) data->GetHistory(i)->CopyFrom(*h);
    ++i;
  }
  for (; i < kHistoryFixedCount; ++i) data->GetHistory(i)->Clear();
  // The ring is packed the same way from the head on, with both indices wrapping. Slots behind the
  // new tail are not cleared; CollectHistory stops at the tail, and AddHistory overwrites them
  // when it gets there.
  int w = m_ringHead;
  for (int j = m_ringHead; j != m_ringTail; j = (j + 1) % kHistoryRingSize) {
    CHistory* h = data->GetHistory(kHistoryFixedCount + j);
    if (!keep(h)) continue;
    if (w != j) data->GetHistory(kHistoryFixedCount + w)->CopyFrom(*h);
    w = (w + 1) % kHistoryRingSize;
  }
  m_ringTail = w;
}

// Writes up to two neighbouring fixed entries for an officer: a birth line and a line for the
// present status. The search takes the first slot that is undated or already his, so a second call
// reuses his pair. On an empty table the first officer gets slots 0 and 1 and the next 2 and 3.
void CGameRecord::WritePlayerHistory(CBushou* b) {
  if (!IsValidBushou(b)) return;
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  // If the search finds nothing, the birth line goes to slot 14 and the negative position
  // suppresses the status line.
  int birth = 14, position = -1;
  for (int i = 0; i <= 14; ++i) {
    CHistory* h = data->GetHistory(i);
    if (h->GetSortDate() == 0 || h->GetBushou() == b) {
      birth = i;
      position = i + 1;
      break;
    }
  }
  CString line = FormatWorldMessage(46185, {b});
  if (!line.IsEmpty()) {
    CHistory* h = data->GetHistory(birth);
    h->SetBushou(b);
    h->SetYear(b->GetBirthYear());
    // Month 0 records that only the year of birth is given.
    h->SetMonth(0);
    h->SetText(line);
  }
  if (position < 0) return;
  CToshi* c = b->GetToshi();
  CKunshu* f = b->GetKunshu();
  CBushou* r = IsValidKunshu(f) ? f->GetRuler() : NoneBushou();
  line.Empty();
  // A status without a case returns, leaving just the birth line.
  switch (b->GetStatusRaw()) {
    case STATUS_KUNSHU:
      // Holders of the three highest ranks get a line with both force and rank, a ruler with the
      // no-rank entry one without rank, and the others one with the rank only.
      if (f->HasTopRank() || f->HasSecondRank() || f->HasThirdRank())
        line = FormatWorldMessage(46178, {b, c, f, f->GetRank()});
      else if (IsValidRank(f->GetRank()) && f->GetRank()->GetId() == kNoRankId)
        line = FormatWorldMessage(46180, {b, c});
      else
        line = FormatWorldMessage(46179, {b, c, f->GetRank()});
      break;
    case STATUS_GUNSHI:
      line = FormatWorldMessage(46181, {b, r, c});
      break;
    case STATUS_TAISHU:
      line = FormatWorldMessage(46182, {b, r, c, r->GetToshi()});
      break;
    case STATUS_IPPAN:
      line = FormatWorldMessage(46183, {b, r, c});
      break;
    case STATUS_ZAIYA:
    case STATUS_UNDISCOVERED:
      line = FormatWorldMessage(46184, {b, c});
      break;
    default:
      return;
  }
  if (line.IsEmpty()) return;
  CHistory* h = data->GetHistory(position);
  h->SetBushou(b);
  h->SetYear(m_year);
  h->SetMonth(m_month);
  h->SetText(line);
}

void CGameRecord::ClearHistory() {
  if (CGameData* data = GetGameDataOfDoc())
    for (int i = 0; i < kHistoryCount; ++i) data->GetHistory(i)->Clear();
  // The ring is marked empty even when there is no game data to clear.
  m_ringHead = m_ringTail = 0;
}

BOOL CGameRecord::HasNoPlayer() const {
  CGameData* data = GetGameDataOfDoc();
  // Absent game data counts as having no player.
  if (!data) return TRUE;
  for (int i = 0; i < 8; ++i)
    if (IsValidPlayer(data->GetPlayer(i))) return FALSE;
  return TRUE;
}

BOOL CGameRecord::HasComment() const {
  if (m_comment.IsEmpty()) return FALSE;
  const char* s = m_comment.GetString();
  // Counts the bytes of leading blanks, 1 for a space and 2 for the Big5 full-width space. The
  // scan ends at the terminator at the latest, as that matches neither test.
  int lead = 0;
  while (true) {
    if (s[lead] == ' ') {
      ++lead;
    } else if (static_cast<unsigned char>(s[lead]) == 0xA1 && s[lead + 1] == 0x40) {  // 　
      lead += 2;
    } else {
      break;
    }
  }
  // Ten full-width spaces (20 bytes) still count as a comment, while eleven (22 bytes) do not,
  // whatever follows them.
  return lead < 21;
}

// Counts months so that a date fits in 16 bits: year 190, month 3 is 190 * 12 + 2 = 2282, and
// UnpackDate gets 190 and 3 back from it. Even year 1000, month 12 is only 12011. The value 0 is
// reserved for no date.
unsigned CGameRecord::PackDate(const Date& d) {
  if (d.year <= 0 && d.month <= 0) return 0;
  return static_cast<unsigned>(d.year * 12 + d.month - 1);
}

CGameRecord::Date CGameRecord::UnpackDate(unsigned v) {
  if (v == 0) return {0, 0};
  return {static_cast<int>(v / 12), static_cast<int>(v % 12 + 1)};
}

void CGameRecord::ReadCommon(const BYTE* rec, bool scenario) {
  Clear();
  m_storedWord = GetU32(rec, 0);
  m_randomKey = GetU32(rec, 4);
  // A scenario record leaves both turn orders empty, as Clear set them.
  if (!scenario) {
    std::uint16_t ids[620];
    for (int i = 0; i < 620; ++i) ids[i] = static_cast<std::uint16_t>(GetU16(rec, 8 + 2 * i));
    m_bushouOrder.SetFromWordIds(ids, 620);
    std::uint16_t kids[54];
    for (int i = 0; i < 54; ++i) kids[i] = static_cast<std::uint16_t>(GetU16(rec, 1248 + 2 * i));
    m_kunshuOrder.SetFromWordIds(kids, 54);
  }
  // The force order ends at 1248 + 2 * 54 = 1356, so the 18 bytes before this table are not read;
  // WriteCommon leaves them zero.
  for (int i = 0; i < 54; ++i) m_storedTable[i] = static_cast<std::uint16_t>(GetU16(rec, 1374 + 2 * i));
  m_scenarioFlags = static_cast<std::uint16_t>(GetU16(rec, 1482));
  m_optionFlags = static_cast<std::uint16_t>(GetU16(rec, 1484));
  m_variantFlags = static_cast<std::uint16_t>(GetU16(rec, 1486));
  m_elapsed = static_cast<std::uint16_t>(GetU16(rec, 1488));
  m_ruleFlags = static_cast<std::uint16_t>(GetU16(rec, 1490));
  for (int i = 0; i < kEventDoneWords; ++i) m_eventDone[i] = static_cast<std::uint16_t>(GetU16(rec, 1492 + 2 * i));
  // In this part of the record 0xFFFF means no officer, because 0 is a usable id.
  auto officer = [&](int off) {
    unsigned v = GetU16(rec, off);
    return v == 0xFFFF ? NoneBushou() : GetBushouById(static_cast<int>(v));
  };
  for (int i = 0; i < 5; ++i) m_storedOfficers[i] = officer(1512 + 2 * i);
  for (int i = 0; i < 10; ++i) {
    m_ranking[i].bushou = officer(1522 + 2 * i);
    unsigned s = GetU16(rec, 1542 + 2 * i);
    m_ranking[i].score = s == 0xFFFF ? -1 : static_cast<int>(s);
  }
  m_year = static_cast<int>(GetU16(rec, 1564));
  m_scenario = static_cast<int>(GetU16(rec, 1566));
  m_startYear = static_cast<int>(GetU16(rec, 1568));
  m_startMonth = static_cast<int>(GetU16(rec, 1570));
  // Assigned directly and not through the setters, so the stored byte comes back as it is,
  // including the 0 of a cleared record.
  m_driftLevel = static_cast<int>(GetU8(rec, 1572));
  m_driftRange = static_cast<int>(GetU8(rec, 1573));
  m_month = static_cast<int>(GetU8(rec, 1574));
}

void CGameRecord::WriteCommon(BYTE* rec) const {
  // Zeroing first gives the gaps between fields a fixed content instead of leftovers. The caller's
  // buffer must hold kGameRecordSize bytes.
  std::memset(rec, 0, kGameRecordSize);
  PutU32(rec, 0, m_storedWord);
  PutU32(rec, 4, m_randomKey);
  std::uint16_t ids[620];
  m_bushouOrder.ToWordIds(ids, 620);
  for (int i = 0; i < 620; ++i) PutU16(rec, 8 + 2 * i, ids[i]);
  std::uint16_t kids[54];
  m_kunshuOrder.ToWordIds(kids, 54);
  for (int i = 0; i < 54; ++i) PutU16(rec, 1248 + 2 * i, kids[i]);
  for (int i = 0; i < 54; ++i) PutU16(rec, 1374 + 2 * i, m_storedTable[i]);
  PutU16(rec, 1482, m_scenarioFlags);
  PutU16(rec, 1484, m_optionFlags);
  PutU16(rec, 1486, m_variantFlags);
  PutU16(rec, 1488, m_elapsed);
  PutU16(rec, 1490, m_ruleFlags);
  for (int i = 0; i < kEventDoneWords; ++i) PutU16(rec, 1492 + 2 * i, m_eventDone[i]);
  auto officerId = [](const CBushou* b) { return IsValidBushou(b) ? static_cast<std::uint32_t>(b->GetId()) : 0xFFFFu; };
  for (int i = 0; i < 5; ++i) PutU16(rec, 1512 + 2 * i, officerId(m_storedOfficers[i]));
  for (int i = 0; i < 10; ++i) {
    PutU16(rec, 1522 + 2 * i, officerId(m_ranking[i].bushou));
    // A score of -1 becomes 0xFFFF in its low 16 bits, the mark ReadCommon looks for.
    PutU16(rec, 1542 + 2 * i, static_cast<std::uint32_t>(m_ranking[i].score));
  }
  PutU16(rec, 1564, static_cast<std::uint32_t>(m_year));
  PutU16(rec, 1566, static_cast<std::uint32_t>(m_scenario));
  PutU16(rec, 1568, static_cast<std::uint32_t>(m_startYear));
  PutU16(rec, 1570, static_cast<std::uint32_t>(m_startMonth));
  PutU8(rec, 1572, static_cast<std::uint32_t>(m_driftLevel));
  PutU8(rec, 1573, static_cast<std::uint32_t>(m_driftRange));
  PutU8(rec, 1574, static_cast<std::uint32_t>(m_month));
}

BOOL CGameRecord::ReadScenarioRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  ReadCommon(rec, true);
  return TRUE;
}

BOOL CGameRecord::ReadSaveRecord(const BYTE* rec) {
  if (!rec) return FALSE;
  ReadCommon(rec, false);
  return TRUE;
}

BOOL CGameRecord::WriteSaveRecord(BYTE* rec) const {
  if (!rec) return FALSE;
  WriteCommon(rec);
  return TRUE;
}

BOOL CGameRecord::ReadSaveRecordEx(const BYTE* rec) {
  if (!rec) return FALSE;
  // Has to come first: it calls Clear, which would wipe the chain, ring and mission fields read
  // below.
  ReadCommon(rec, false);
  // The extended fields store id + 1 with 0 for none, unlike the 0xFFFF of the common part: a
  // stored 1 is officer 0, and zeroed bytes mean no officer.
  auto officer = [&](int off) {
    unsigned v = GetU16(rec, off);
    return v == 0 ? NoneBushou() : GetBushouById(static_cast<int>(v) - 1);
  };
  m_chainA = officer(1576);
  m_chainADates[0] = UnpackDate(GetU16(rec, 1578));
  m_chainADates[1] = UnpackDate(GetU16(rec, 1580));
  m_chainB = officer(1582);
  m_chainBDates[0] = UnpackDate(GetU16(rec, 1584));
  m_chainBDates[1] = UnpackDate(GetU16(rec, 1586));
  m_chainBDates[2] = UnpackDate(GetU16(rec, 1588));
  m_ringHead = RingIndex(GetU16(rec, 1590));
  m_ringTail = RingIndex(GetU16(rec, 1592));
  m_missionKey = GetU32(rec, 1594);
  return TRUE;
}

BOOL CGameRecord::WriteSaveRecordEx(BYTE* rec) const {
  if (!rec) return FALSE;
  // The common part zeroes the record before filling it, so the extended fields can only be added
  // afterwards.
  WriteCommon(rec);
  auto idPlus1 = [](const CBushou* b) { return IsValidBushou(b) ? static_cast<std::uint32_t>(b->GetId() + 1) : 0u; };
  PutU16(rec, 1576, idPlus1(m_chainA));
  PutU16(rec, 1578, PackDate(m_chainADates[0]));
  PutU16(rec, 1580, PackDate(m_chainADates[1]));
  PutU16(rec, 1582, idPlus1(m_chainB));
  PutU16(rec, 1584, PackDate(m_chainBDates[0]));
  PutU16(rec, 1586, PackDate(m_chainBDates[1]));
  PutU16(rec, 1588, PackDate(m_chainBDates[2]));
  PutU16(rec, 1590, static_cast<std::uint32_t>(m_ringHead));
  PutU16(rec, 1592, static_cast<std::uint32_t>(m_ringTail));
  PutU32(rec, 1594, m_missionKey);
  return TRUE;
}
