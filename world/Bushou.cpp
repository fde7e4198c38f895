/*
 * Keeps one officer's state and moves it between memory and the fixed-offset byte records of
 * scenarios and saves. References to rulers, cities, titles, items and other officers are pointers
 * in memory, with a None object standing for no one, and ids in a record, with all bits set for no
 * one. Reading starts from Clear, so whatever a layout does not carry ends at its default.
 * ReadRecord and WriteRecord must agree on every offset, and the three public readers and two
 * writers differ only in the layout they pass. The name setters keep two joined names in step with
 * their parts, and IsSeniorTo ranks two officers.
 */
#include "world/Bushou.h"

#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
// Turns null into the given None object; the setters below store their pointer through it, so
// passing null to them means clearing the reference.
template <class T>
T* OrNone(T* p, T* none) {
  return p ? p : none;
}
// The caller tests validity, and p is followed only when that test passed, so a None object's own
// id never reaches a record; the record's marker is written instead.
int IdOr(const CGameObject* p, bool valid, int none) { return valid ? p->GetId() : none; }
}  // namespace

// Both ends count as faces: 0 gives kFaceImageBase and kFaceMax gives kFaceImageBase + kFaceMax.
// The cleared face, -1, gives -1 for no picture.
int FaceImageId(int face) { return (face >= 0 && face <= kFaceMax) ? face + kFaceImageBase : -1; }

// An id outside 0 to kBushouCount - 1 gives the None officer, so callers need no range check of
// their own.
CBushou* GetBushouById(int id) { return (id >= 0 && id < kBushouCount) ? DocBushou(id) : NoneBushou(); }

CBushou::CBushou()
    : m_kunshu(NoneKunshu()),
      m_toshi(NoneToshi()),
      m_shougun(NoneShougun()),
      m_sleeperKunshu(NoneKunshu()),
      m_lobbyKunshu(NoneKunshu()),
      m_linked(NoneBushou()),
      m_next(NoneBushou()),
      m_disliked(NoneBushou()) {
  Clear();
}

// Sets the defaults that both a new officer and a record read start from. A field added to the
// class but not to the records needs its default here, or a reload would leave the previous
// officer's value in it.
void CBushou::Clear() {
  m_personId = 0;
  m_name.Clear();
  m_nameWithAzana.Clear();
  m_sei.Clear();
  m_mei.Clear();
  m_azana.Clear();
  m_reading.Clear();
  m_face = -1;
  m_status = STATUS_DEAD;
  m_debutYear = m_birthYear = m_serviceYear = 0;
  m_kunshu = NoneKunshu();
  m_toshi = NoneToshi();
  for (int i = 0; i < 4; ++i) m_ability[i] = m_baseAbility[i] = m_experience[i] = m_knowledge[i] = 0;
  m_loyalty = m_actionPoints = 0;
  m_shougun = NoneShougun();
  m_grade = 4;
  m_salary = m_merit = m_fame = m_soldiers = m_training = m_troopKind = 0;
  m_skills = 0;
  // These two hold the record's 16-bit marker as it is, 65535 and not -1, unlike m_face and
  // m_previousCommand.
  m_bloodline = m_parentId = 0xFFFF;
  m_compatibility = 0;
  m_personality = m_condition = m_state = m_state2 = 0;
  m_sleeperMonths = 0;
  m_sleeperKunshu = m_lobbyKunshu = NoneKunshu();
  m_lobbyMonths = 0;
  m_linked = NoneBushou();
  m_playerIndex = -1;
  m_items.SetHead(NoneItem());
  // Neither this nor m_playerIndex is in the records, so after a read they have the values set
  // here.
  m_heikaFlags = 1;
  m_next = NoneBushou();
  m_equipment = 0;
  m_previousCommand = -1;
  m_duelSkills = 0;
  m_itemSkills = 0;
  m_orderWord = 0;
  m_disliked = NoneBushou();
  m_dislikeMonths = m_tournamentWins = m_poetryWins = 0;
  m_visitedMarks = m_learnedMarks = 0;
}

// Fills a spare officer with the given names and picture; any other officer is left untouched. The
// status stays STATUS_DEAD from Clear, and a name part the setters refuse stays empty.
void CBushou::InitSpare(const char* sei, const char* mei, int imageId) {
  if (!IsSpare()) return;
  // Remembers whether a load was already running, so that a call made in the middle of one does
  // not end it for the caller.
  bool wasLoading = IsRecordLoading();
  BeginRecordLoad();
  Clear();
  SetSei(sei);
  SetMei(mei);
  SetAzana("");
  RebuildName();
  // The reverse of FaceImageId: kFaceImageBase + 12 gives face 12. A picture outside the face
  // range gives face 0, not -1.
  m_face = (imageId >= kFaceImageBase && imageId <= kFaceImageBase + kFaceMax) ? imageId - kFaceImageBase : 0;
  if (!wasLoading) EndRecordLoad();
}

BOOL CBushou::SetSei(const char* text) {
  // The text must end within 4 bytes; a longer one is refused whole instead of being cut, and the
  // old name stays. The length test comes first, so the byte looked at is never past index 4.
  if (!text || Big5FieldLength(text, 5) > 4 || text[Big5FieldLength(text, 5)] != 0) return FALSE;
  m_sei.Set(text);
  // This part opens both joined names, so both are rebuilt; the other two parts each stand in just
  // one.
  RebuildName();
  RebuildNameWithAzana();
  return TRUE;
}

BOOL CBushou::SetMei(const char* text) {
  if (!text || Big5FieldLength(text, 5) > 4 || text[Big5FieldLength(text, 5)] != 0) return FALSE;
  m_mei.Set(text);
  RebuildName();
  return TRUE;
}

BOOL CBushou::SetAzana(const char* text) {
  if (!text || Big5FieldLength(text, 5) > 4 || text[Big5FieldLength(text, 5)] != 0) return FALSE;
  m_azana.Set(text);
  RebuildNameWithAzana();
  return TRUE;
}

BOOL CBushou::SetReading(const char* text) {
  if (!text) return FALSE;
  int n = Big5FieldLength(text, 11);
  // The same rule as for the names, with room for 10 bytes; no joined name uses the reading.
  if (n > 10 || text[n] != 0) return FALSE;
  m_reading.Set(text);
  return TRUE;
}

void CBushou::RebuildName() {
  CString s;
  s.Format("%s%s", m_sei.Get(), m_mei.Get());
  m_name.Set(s);
}

void CBushou::RebuildNameWithAzana() {
  CString s;
  s.Format("%s%s", m_sei.Get(), m_azana.Get());
  m_nameWithAzana.Set(s);
}

void CBushou::SetKunshu(CKunshu* k) { m_kunshu = OrNone(k, NoneKunshu()); }
void CBushou::SetToshi(CToshi* t) { m_toshi = OrNone(t, NoneToshi()); }
void CBushou::SetShougun(CShougun* s) { m_shougun = OrNone(s, NoneShougun()); }
void CBushou::SetSleeperKunshu(CKunshu* k) { m_sleeperKunshu = OrNone(k, NoneKunshu()); }
void CBushou::SetLobbyKunshu(CKunshu* k) { m_lobbyKunshu = OrNone(k, NoneKunshu()); }
void CBushou::SetLinkedBushou(CBushou* b) { m_linked = OrNone(b, NoneBushou()); }
void CBushou::SetNextBushou(CBushou* b) { m_next = OrNone(b, NoneBushou()); }
void CBushou::SetDislikedBushou(CBushou* b) { m_disliked = OrNone(b, NoneBushou()); }

void CBushou::ClearSleeper() {
  m_sleeperMonths = 0;
  m_sleeperKunshu = NoneKunshu();
}

// Drops whatever was added on top of the base values, which are the ones the records keep.
void CBushou::ResetRaisedAbilities() {
  for (int i = 0; i < 4; ++i) m_ability[i] = m_baseAbility[i];
}

// A stored value of count or more reads as 0, so callers can use the result as an index below
// count: with count 3, a stored 3 comes back as 0.
int CBushou::GetField(std::uint16_t word, unsigned mask, int count) {
  int v = static_cast<int>(GetBitField16(word, mask));
  return v < count ? v : 0;
}

// A value outside 0 to count - 1 is ignored and the word keeps its old bits, so a wrong value
// cannot spill into the neighbouring fields.
void CBushou::SetField(std::uint16_t& word, unsigned mask, int count, int v) {
  if (v < 0 || v >= count) return;
  SetBitField16(&word, mask, v);
}

// Tries one key after another, and the first that differs decides. An invalid other always ranks
// lower. Two officers who both have STATUS_KUNSHU, or both STATUS_TAISHU, each get TRUE against
// the other, while a tie on every later key gives FALSE both ways.
BOOL CBushou::IsSeniorTo(const CBushou* other) const {
  if (!IsValidBushou(other) || m_status == STATUS_KUNSHU) return TRUE;
  if (other->m_status == STATUS_KUNSHU) return FALSE;
  if (m_status == STATUS_TAISHU) return TRUE;
  if (other->m_status == STATUS_TAISHU) return FALSE;
  // Past the two top posts, the smaller status number is the higher rank.
  if (m_status != other->m_status) return m_status < other->m_status;
  // Kin of the ruler rank first: parent or child, then sibling, then any
  // relative; each key decides only when exactly one of the two has it.
  CBushou* ruler = GetRuler();
  if (IsValidBushou(ruler)) {
    // Kinship of both officers is measured against this officer's ruler. The != 0 turns each BOOL
    // into a plain true or false, so the comparison below cannot differ on two distinct nonzero
    // values.
    const bool mineKin[3] = {IsParentOrChildOf(ruler) != 0, IsSiblingOf(ruler) != 0, IsRelativeOf(ruler) != 0};
    const bool theirKin[3] = {other->IsParentOrChildOf(ruler) != 0, other->IsSiblingOf(ruler) != 0,
                              other->IsRelativeOf(ruler) != 0};
    for (int i = 0; i < 3; ++i)
      if (mineKin[i] != theirKin[i]) return mineKin[i];
  }
  bool mine = IsValidShougun(m_shougun), theirs = IsValidShougun(other->m_shougun);
  if (mine != theirs) return mine;
  // A title beats no title, and of two titles the lower id wins: title 3 ranks above title 7.
  // Officers with the same title go on to years of service.
  if (mine && m_shougun->GetId() != other->m_shougun->GetId()) return m_shougun->GetId() < other->m_shougun->GetId();
  const int serviceMine = GetServiceYears(), serviceTheirs = other->GetServiceYears();
  if (serviceMine != serviceTheirs) return serviceMine > serviceTheirs;
  if (GetLoyalty() != other->GetLoyalty()) return GetLoyalty() > other->GetLoyalty();
  if (GetCharisma() != other->GetCharisma()) return GetCharisma() > other->GetCharisma();
  return GetAge() > other->GetAge();
}

// The three layouts share the offsets up to 99; Save adds the fields from 100 to 105, and SaveEx
// those from 106 to 111.
BOOL CBushou::ReadScenarioRecord(const BYTE* rec) { return ReadRecord(rec, Layout::Scenario); }
BOOL CBushou::ReadSaveRecord(const BYTE* rec) { return ReadRecord(rec, Layout::Save); }
BOOL CBushou::ReadSaveExRecord(const BYTE* rec) { return ReadRecord(rec, Layout::SaveEx); }
BOOL CBushou::WriteSaveRecord(BYTE* rec) const { return WriteRecord(rec, false); }
BOOL CBushou::WriteSaveExRecord(BYTE* rec) const { return WriteRecord(rec, true); }

namespace {
// For 16-bit fields whose empty value is -1 in memory. Writing needs no counterpart, since the low
// 16 bits of -1 are already 0xFFFF.
int Minus1For(unsigned v) { return v == 0xFFFF ? -1 : static_cast<int>(v); }
CKunshu* KunshuByte(unsigned v) { return v == 0xFF ? NoneKunshu() : DocKunshu(static_cast<int>(v)); }
// Goes through GetBushouById, so an id past the last officer also reads as None.
CBushou* BushouWord(unsigned v) { return v == 0xFFFF ? NoneBushou() : GetBushouById(static_cast<int>(v)); }
}  // namespace

BOOL CBushou::ReadRecord(const BYTE* rec, Layout layout) {
  if (!rec) return FALSE;
  // Comes after the null test, so a failed read leaves the officer as he was.
  Clear();
  m_sei.Read(rec, 46, 5);
  m_mei.Read(rec, 52, 5);
  m_azana.Read(rec, 58, 5);
  m_reading.Read(rec, 64, 11);
  RebuildName();
  RebuildNameWithAzana();
  m_face = Minus1For(GetU16(rec, 4));
  m_personId = Minus1For(GetU16(rec, 40));
  m_previousCommand = Minus1For(GetU16(rec, 36));
  m_status = static_cast<int>(GetU8(rec, 76));
  m_debutYear = static_cast<int>(GetU16(rec, 6));
  m_birthYear = static_cast<int>(GetU16(rec, 8));
  m_serviceYear = static_cast<int>(GetU16(rec, 10));
  m_merit = static_cast<int>(GetU16(rec, 12));
  m_fame = static_cast<int>(GetU16(rec, 14));
  m_soldiers = static_cast<int>(GetU16(rec, 16));
  m_bloodline = static_cast<int>(GetU16(rec, 18));
  m_parentId = static_cast<int>(GetU16(rec, 20));
  m_personality = static_cast<std::uint16_t>(GetU16(rec, 22));
  m_condition = static_cast<std::uint16_t>(GetU16(rec, 24));
  m_state = static_cast<std::uint16_t>(GetU16(rec, 26));
  m_state2 = static_cast<std::uint16_t>(GetU16(rec, 28));
  m_equipment = static_cast<std::uint16_t>(GetU16(rec, 34));
  m_duelSkills = static_cast<std::uint16_t>(GetU16(rec, 38));
  m_skills = GetU32(rec, 0);

  m_kunshu = KunshuByte(GetU8(rec, 77));
  unsigned toshi = GetU8(rec, 78);
  m_toshi = toshi == 0xFF ? NoneToshi() : DocToshi(static_cast<int>(toshi));
  unsigned title = GetU8(rec, 88);
  m_shougun = title == 0xFF ? NoneShougun() : DocShougun(static_cast<int>(title));
  m_sleeperKunshu = KunshuByte(GetU8(rec, 95));
  m_lobbyKunshu = KunshuByte(GetU8(rec, 97));
  m_linked = BushouWord(GetU16(rec, 30));
  m_next = BushouWord(GetU16(rec, 32));
  m_disliked = BushouWord(GetU16(rec, 44));
  unsigned item = GetU8(rec, 98);
  m_items.SetHead(item == 0xFF ? NoneItem() : DocItem(static_cast<int>(item)));

  for (int i = 0; i < 4; ++i) {
    m_baseAbility[i] = static_cast<int>(GetU8(rec, 79 + i));
    // Raised abilities are not saved: they start again at the base value, just as m_itemSkills
    // starts again at 0 below.
    m_ability[i] = m_baseAbility[i];
    m_experience[i] = static_cast<int>(GetU8(rec, 83 + i));
  }
  m_loyalty = static_cast<int>(GetU8(rec, 87));
  m_grade = static_cast<int>(GetU8(rec, 89));
  m_salary = static_cast<int>(GetU8(rec, 90));
  m_troopKind = static_cast<int>(GetU8(rec, 92));
  m_compatibility = static_cast<int>(GetU8(rec, 93));
  m_sleeperMonths = static_cast<int>(GetU8(rec, 94));
  m_lobbyMonths = static_cast<int>(GetU8(rec, 96));

  int ap = static_cast<int>(GetU16(rec, 42));
  // Saves are capped at 200 both when read and when written, while a scenario's value is taken as
  // it stands: 250 stays 250 from a scenario and becomes 200 from a save.
  m_actionPoints = layout == Layout::Scenario ? ap : MinInt(ap, 200);
  // Training counts only with soldiers, and dislike months only with someone disliked, so
  // m_soldiers and m_disliked must be read before these two lines.
  m_training = m_soldiers != 0 ? static_cast<int>(GetU8(rec, 91)) : 0;
  m_dislikeMonths = m_disliked != NoneBushou() ? static_cast<int>(GetU8(rec, 99)) : 0;
  if (layout == Layout::Scenario) {
    m_tournamentWins = m_poetryWins = 0;
    m_orderWord = 0;
  } else {
    m_tournamentWins = static_cast<int>(GetU8(rec, 100));
    m_poetryWins = static_cast<int>(GetU8(rec, 101));
    m_orderWord = GetU32(rec, 102);
  }
  // For a plain save these keep the zeros from Clear.
  if (layout == Layout::SaveEx) {
    for (int i = 0; i < 4; ++i) m_knowledge[i] = static_cast<int>(GetU8(rec, 106 + i));
    m_visitedMarks = static_cast<std::uint8_t>(GetU8(rec, 110));
    m_learnedMarks = static_cast<std::uint8_t>(GetU8(rec, 111));
  }
  m_itemSkills = 0;
  return TRUE;
}

BOOL CBushou::WriteRecord(BYTE* rec, bool extended) const {
  if (!rec) return FALSE;
  // The buffer must hold kBushouRecordSize bytes for either form. Zeroing it first gives the bytes
  // no field covers, and the extended fields of a plain save, a fixed value.
  std::memset(rec, 0, kBushouRecordSize);
  PutU32(rec, 0, m_skills);
  PutU16(rec, 4, static_cast<std::uint32_t>(m_face));
  PutU16(rec, 6, static_cast<std::uint32_t>(m_debutYear));
  PutU16(rec, 8, static_cast<std::uint32_t>(m_birthYear));
  PutU16(rec, 10, static_cast<std::uint32_t>(m_serviceYear));
  PutU16(rec, 12, static_cast<std::uint32_t>(m_merit));
  PutU16(rec, 14, static_cast<std::uint32_t>(m_fame));
  PutU16(rec, 16, static_cast<std::uint32_t>(m_soldiers));
  PutU16(rec, 18, static_cast<std::uint32_t>(m_bloodline));
  PutU16(rec, 20, static_cast<std::uint32_t>(m_parentId));
  PutU16(rec, 22, m_personality);
  PutU16(rec, 24, m_condition);
  PutU16(rec, 26, m_state);
  PutU16(rec, 28, m_state2);
  PutU16(rec, 30, static_cast<std::uint32_t>(IdOr(m_linked, IsValidBushou(m_linked), 0xFFFF)));
  PutU16(rec, 32, static_cast<std::uint32_t>(IdOr(m_next, IsValidBushou(m_next), 0xFFFF)));
  PutU16(rec, 34, m_equipment);
  PutU16(rec, 36, static_cast<std::uint32_t>(m_previousCommand));
  PutU16(rec, 38, m_duelSkills);
  PutU16(rec, 40, static_cast<std::uint32_t>(m_personId));
  PutU16(rec, 42, static_cast<std::uint32_t>(MinInt(m_actionPoints, 200)));
  // Tested once for both the id and the months, so a record never carries months without an
  // officer to go with them.
  bool dislikes = IsValidBushou(m_disliked);
  PutU16(rec, 44, static_cast<std::uint32_t>(IdOr(m_disliked, dislikes, 0xFFFF)));
  m_sei.Write(rec, 46, 5);
  m_mei.Write(rec, 52, 5);
  m_azana.Write(rec, 58, 5);
  m_reading.Write(rec, 64, 11);
  PutU8(rec, 76, static_cast<std::uint32_t>(m_status));
  PutU8(rec, 77, static_cast<std::uint32_t>(IdOr(m_kunshu, IsValidKunshu(m_kunshu), 0xFF)));
  PutU8(rec, 78, static_cast<std::uint32_t>(IdOr(m_toshi, IsValidToshi(m_toshi), 0xFF)));
  for (int i = 0; i < 4; ++i) {
    PutU8(rec, 79 + i, static_cast<std::uint32_t>(m_baseAbility[i]));
    PutU8(rec, 83 + i, static_cast<std::uint32_t>(m_experience[i]));
  }
  PutU8(rec, 87, static_cast<std::uint32_t>(m_loyalty));
  PutU8(rec, 88, static_cast<std::uint32_t>(IdOr(m_shougun, IsValidShougun(m_shougun), 0xFF)));
  PutU8(rec, 89, static_cast<std::uint32_t>(m_grade));
  PutU8(rec, 90, static_cast<std::uint32_t>(m_salary));
  PutU8(rec, 91, static_cast<std::uint32_t>(m_soldiers != 0 ? m_training : 0));
  PutU8(rec, 92, static_cast<std::uint32_t>(m_troopKind));
  PutU8(rec, 93, static_cast<std::uint32_t>(m_compatibility));
  PutU8(rec, 94, static_cast<std::uint32_t>(m_sleeperMonths));
  PutU8(rec, 95, static_cast<std::uint32_t>(IdOr(m_sleeperKunshu, IsValidKunshu(m_sleeperKunshu), 0xFF)));
  PutU8(rec, 96, static_cast<std::uint32_t>(m_lobbyMonths));
  PutU8(rec, 97, static_cast<std::uint32_t>(IdOr(m_lobbyKunshu, IsValidKunshu(m_lobbyKunshu), 0xFF)));
  CItem* first = m_items.GetHead();
  // Only the first item's id is stored here; the links to further items are not part of this
  // record.
  PutU8(rec, 98, static_cast<std::uint32_t>(IdOr(first, IsValidItem(first), 0xFF)));
  PutU8(rec, 99, static_cast<std::uint32_t>(dislikes ? m_dislikeMonths : 0));
  PutU8(rec, 100, static_cast<std::uint32_t>(m_tournamentWins));
  PutU8(rec, 101, static_cast<std::uint32_t>(m_poetryWins));
  PutU32(rec, 102, m_orderWord);
  if (extended) {
    for (int i = 0; i < 4; ++i) PutU8(rec, 106 + i, static_cast<std::uint32_t>(m_knowledge[i]));
    PutU8(rec, 110, m_visitedMarks);
    PutU8(rec, 111, m_learnedMarks);
  }
  return TRUE;
}
