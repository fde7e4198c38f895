/*
 * Holds the whole state of one officer and answers the game's questions about him, with small
 * accessors defined in place and the larger operations only declared. Raw accessors read and write
 * the fields directly, while the checked setters and the Add/Sub pairs run values through range
 * tests before they reach the same fields. Packed traits live in four 16-bit words that are
 * reached through shared mask helpers. Validity depends on the id, the name, the removed mark and
 * whether records are being loaded, so these have to be set consistently. Player-specific data is
 * not stored here: the officer keeps a slot index, and the forwarders go through it to a player
 * record.
 */
#pragma once
// The officer record: identity, names, bit words, reset, validity and the
// 120-byte record of scenario and save files. The class declares its members
// in one section per file that holds their code (Bushou.cpp, BushouColumns,
// BushouAbilities, BushouCareer, BushouRelations, BushouPlayer), inline ones
// with their topic; the fields come last.
#include <cstdint>

#include "engine/Random.h"
#include "world/Chain.h"
#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/Player.h"
#include "world/RecordIo.h"

// Ordinary ids run from 0 to 619, and the 16 spare officers follow directly at 620 to 635. IsSpare
// relies on the two ranges touching, so changing this count moves the spare range too.
constexpr int kBushouCount = 620;
constexpr int kExtraBushouCount = 16;
// The record readers and writers take a bare byte pointer with no length, so a caller has to
// supply a buffer of at least this many bytes.
constexpr int kBushouRecordSize = 120;
constexpr int kFaceImageBase = 3619;
constexpr int kFaceMax = 677;

// Officer statuses and the masks built from them (bit `status` of a mask).
enum BushouStatus {
  // The numbers matter as well as the names. Codes 0 to 3 are the serving ones and the masks below
  // are written against these bit positions, so a code inserted in the middle would silently
  // change who counts as serving, active or vassal.
  STATUS_KUNSHU = 0,
  STATUS_TAISHU = 1,
  STATUS_GUNSHI = 2,
  STATUS_IPPAN = 3,
  STATUS_ZAIYA = 4,
  STATUS_UNDISCOVERED = 5,
  STATUS_WAITING = 6,
  STATUS_DEAD = 7,
};
// 15 is binary 01111, which covers codes 0 to 3. 31 adds bit 4, so STATUS_ZAIYA is active without
// serving, and 14 drops bit 0, so a ruler serves but is not a vassal.
constexpr int kStatusMaskServing = 15;
constexpr int kStatusMaskActive = 31;
constexpr int kStatusMaskVassal = 14;

int FaceImageId(int face);

// Career tables: the grade a merit earns, the salary of a grade, the merit
// at which a grade begins and the grade's name ("" outside 0-5).
int GradeForMerit(int merit);
int SalaryForGrade(int grade);
int MeritForGrade(int grade);
const char* GradeName(int grade);
// The officer's 178 list columns: the list control's table (with an empty
// end row) and the officer's own captions and widths, which differ from it
// in a few columns; "未設定" and 0 outside 0-177.
constexpr int kBushouColumnCount = 178;
extern const ListColumnDef BushouListColumns[kBushouColumnCount + 1];
const char* ColumnCaption(int column);
int ColumnWidth(int column);
// Name tables; the empty text for a code outside the table.
const char* StatusName(int status);
const char* HeikaName(int kind);
const char* GrowthName(int growth);
const char* StrategyTendencyName(int tendency);
const char* PersonnelTendencyName(int tendency);
// The officer-message id of a historical person's biography.
DWORD RetsudenMessageId(int person);
// Whether some player slot still holds a valid officer.
BOOL AnyPlayerLeft();
CBushou* GetBushouById(int id);

// The five values SumItemBonuses fills: war, intelligence, politics and
// charisma bonuses, then the skill mask.
struct ItemBonusRecord {
  std::int32_t war = 0;
  std::int32_t intelligence = 0;
  std::int32_t politics = 0;
  std::int32_t charisma = 0;
  std::uint32_t skills = 0;
};
void SumItemBonuses(ItemBonusRecord& record, const CItemList& items);

// Abilities by index: 0 war, 1 intelligence, 2 politics, 3 charisma.
enum BushouAbility { ABILITY_WAR = 0, ABILITY_INTELLIGENCE, ABILITY_POLITICS, ABILITY_CHARISMA };

// Out-of-range values meet one of two answers in the checked setters. Loyalty, action points,
// compatibility and the sleeper and lobby months fall to 0, while status, grade, salary, merit,
// fame, training, troop kind, contest wins, experience and dislike months keep their old value.
// Setters ending in Raw store what they are given, so range checks in some getters still matter
// after them.
class CBushou final : public CGameObject {
 public:
  // ---- The record: names, plain fields and flag words (Bushou.cpp) ----
  CBushou();
  int GetTypeCode() const override { return TYPE_BUSHOU; }
  // Inline: the most frequent question of the simulation.
  bool IsValid() const override {
    if (!CGameObject::IsValid()) return false;
    // While records are being loaded, the removed mark and the name are not consulted, so an
    // officer whose name is still empty already counts as valid. This test has to stay ahead of
    // the two below, or objects would turn invalid halfway through a load.
    if (IsRecordLoading()) return true;
    // A removed officer can still carry his name, so the name test alone would let him through.
    if (IsRemovedNewBushou()) return false;
    // An empty name is what marks an unused record, so blanking the name takes the officer out of
    // play as far as this test goes.
    return !m_name.IsEmpty();
  }
  int GetId() const override { return m_id; }
  // The id decides more than identity: IsHistorical, IsSpare, IsRemovedNewBushou and the
  // self-check in SetParentId all compare against it. Set it before calling anything that relies
  // on those.
  void SetId(int id) override { m_id = id; }

  void Clear();
  // Ids 0 to 519 are historical; 519 passes and 520 does not. The removed mark uses the same
  // border from the other side.
  BOOL IsHistorical() const { return m_id >= 0 && m_id <= 519; }
  // This is the plain negation, so it also answers true for the spare ids 620 to 635 and for a
  // negative id, not just for 520 to 619.
  BOOL IsNewBushou() const { return !IsHistorical(); }
  // The upper bound is exclusive: 620 + 16 = 636, so 635 is the last spare id and 636 is not one.
  bool IsSpare() const { return m_id >= kBushouCount && m_id < kBushouCount + kExtraBushouCount; }
  void InitSpare(const char* sei, const char* mei, int imageId);

  // Names.
  const char* GetName() const { return m_name.Get(); }
  const char* GetNameWithAzana() const { return m_nameWithAzana.Get(); }
  const char* GetSei() const { return m_sei.Get(); }
  const char* GetMei() const { return m_mei.Get(); }
  const char* GetAzana() const { return m_azana.Get(); }
  const char* GetReading() const { return m_reading.Get(); }
  BOOL SetSei(const char* text);
  BOOL SetMei(const char* text);
  BOOL SetAzana(const char* text);
  BOOL SetReading(const char* text);
  void RebuildName();
  void RebuildNameWithAzana();

  int GetFace() const { return m_face; }
  void SetFace(int face) { m_face = face; }
  int GetFaceImageId() const { return FaceImageId(m_face); }

  // Plain fields. The rules on them belong to the officer's own operations.
  int GetStatusRaw() const { return m_status; }
  // Stores any number, including one outside 0 to 7. SetStatus is the variant that refuses such
  // codes.
  void SetStatusRaw(int status) { m_status = status; }
  // The range test comes first because shifting an int by a negative amount or by 32 or more is
  // undefined, and SetStatusRaw can store such a value. For status 4, 15 >> 4 is 0 and 31 >> 4 is
  // 1, so he is active but not serving.
  bool IsStatusIn(int mask) const { return m_status >= 0 && m_status < 32 && ((mask >> m_status) & 1) != 0; }
  int GetDebutYear() const { return m_debutYear; }
  void SetDebutYear(int v) { m_debutYear = v; }
  int GetBirthYear() const { return m_birthYear; }
  void SetBirthYear(int v) { m_birthYear = v; }
  void SetServiceYear(int v) { m_serviceYear = v; }
  CKunshu* GetKunshu() const { return m_kunshu; }
  void SetKunshu(CKunshu* k);  // no list changes
  CToshi* GetToshi() const { return m_toshi; }
  void SetToshi(CToshi* t);  // no list changes

  // Abilities: [0] war, [1] intelligence, [2] politics, [3] charisma.
  int GetAbility(int i) const { return (i >= 0 && i < 4) ? m_ability[i] : 0; }
  void SetAbilityRaw(int i, int v) {
    if (i >= 0 && i < 4) m_ability[i] = v;
  }
  int GetBaseAbility(int i) const { return (i >= 0 && i < 4) ? m_baseAbility[i] : 0; }
  void SetBaseAbilityRaw(int i, int v) {
    if (i >= 0 && i < 4) m_baseAbility[i] = v;
  }
  int GetExperience(int i) const { return (i >= 0 && i < 4) ? m_experience[i] : 0; }
  void SetExperienceRaw(int i, int v) {
    if (i >= 0 && i < 4) m_experience[i] = v;
  }
  int GetKnowledge(int i) const { return (i >= 0 && i < 4) ? m_knowledge[i] : 0; }
  void SetKnowledgeRaw(int i, int v) {
    if (i >= 0 && i < 4) m_knowledge[i] = v;
  }
  void ResetRaisedAbilities();

  int GetLoyaltyRaw() const { return m_loyalty; }
  void SetLoyaltyRaw(int v) { m_loyalty = v; }
  // This pair bypasses the 0 to 200 range that SetActionPoints enforces on the same field.
  int GetActionPointsRaw() const { return m_actionPoints; }
  void SetActionPointsRaw(int v) { m_actionPoints = v; }
  CShougun* GetShougun() const { return m_shougun; }
  void SetShougun(CShougun* s);
  int GetGradeRaw() const { return m_grade; }
  void SetGradeRaw(int v) { m_grade = v; }
  void SetSalaryRaw(int v) { m_salary = v; }
  int GetMeritRaw() const { return m_merit; }
  void SetMeritRaw(int v) { m_merit = v; }
  void SetFameRaw(int v) { m_fame = v; }
  void SetSoldiersRaw(int v) { m_soldiers = v; }
  int GetTrainingRaw() const { return m_training; }
  void SetTrainingRaw(int v) { m_training = v; }
  void SetTroopKindRaw(int v) { m_troopKind = v; }
  std::uint32_t GetOwnSkills() const { return m_skills; }
  // Own skills and skills lent by treasures sit in two separate words, so replacing one leaves the
  // other alone. HasSkill is where they are joined.
  void SetOwnSkills(std::uint32_t v) { m_skills = v; }
  std::uint32_t GetItemSkills() const { return m_itemSkills; }
  void SetItemSkills(std::uint32_t v) { m_itemSkills = v; }
  int GetBloodline() const { return m_bloodline; }
  void SetBloodline(int v) { m_bloodline = v; }
  int GetParentId() const { return m_parentId; }
  void SetCompatibilityRaw(int v) { m_compatibility = v; }
  int GetSleeperMonths() const { return m_sleeperMonths; }
  // A value outside 0 to 6 becomes 0 rather than the nearest limit: 7 stores 0, not 6.
  void SetSleeperMonths(int v) { m_sleeperMonths = (v >= 0 && v <= 6) ? v : 0; }
  // The limit 6 given to the addition equals the highest value SetMonthsFrom accepts. If the two
  // differed, a sum capped above 6 would be reset to 0 instead of staying at the top.
  int AddSleeperMonths(int n) { return SetMonthsFrom(m_sleeperMonths, AddCapInt(m_sleeperMonths, n, 6)); }
  int SubSleeperMonths(int n) { return SetMonthsFrom(m_sleeperMonths, SubFloorInt(m_sleeperMonths, n)); }
  CKunshu* GetSleeperKunshu() const { return m_sleeperKunshu; }
  void SetSleeperKunshu(CKunshu* k);
  void ClearSleeper();
  int GetLobbyMonths() const { return m_lobbyMonths; }
  // Follows the same rule as the sleeper months: 0 to 6 is kept and anything else ends the count
  // at 0.
  void SetLobbyMonths(int v) { m_lobbyMonths = (v >= 0 && v <= 6) ? v : 0; }
  int AddLobbyMonths(int n) { return SetMonthsFrom(m_lobbyMonths, AddCapInt(m_lobbyMonths, n, 6)); }
  int SubLobbyMonths(int n) { return SetMonthsFrom(m_lobbyMonths, SubFloorInt(m_lobbyMonths, n)); }
  CKunshu* GetLobbyKunshu() const { return m_lobbyKunshu; }
  void SetLobbyKunshu(CKunshu* k);
  CBushou* GetLinkedBushou() const { return m_linked; }
  void SetLinkedBushou(CBushou* b);
  CItemChain& GetItemChain() { return m_items; }
  const CItemChain& GetItemChain() const { return m_items; }
  CBushou* GetNextBushou() const { return m_next; }
  void SetNextBushou(CBushou* b);
  int GetPlayerIndex() const { return m_playerIndex; }
  // Slots of 8 and above are refused and leave the old index in place. Negative numbers are
  // accepted on purpose of the test, since a negative index is how an officer without a player
  // slot is represented.
  void SetPlayerIndex(int slot) {
    if (slot < 8) m_playerIndex = slot;
  }
  unsigned GetHeikaFlags() const { return m_heikaFlags; }
  // The flag words are 16 bits wide, so the cast drops any higher bits of the argument. The same
  // happens in SetEquipment, and SetVisitedMarks keeps just the low 8 bits.
  void SetHeikaFlags(unsigned v) { m_heikaFlags = static_cast<std::uint16_t>(v); }
  unsigned GetEquipment() const { return m_equipment; }
  void SetEquipment(unsigned v) { m_equipment = static_cast<std::uint16_t>(v); }
  int GetPersonId() const { return m_personId; }
  void SetPersonId(int v) { m_personId = v; }
  int GetPreviousCommand() const { return m_previousCommand; }
  void SetPreviousCommand(int v) { m_previousCommand = v; }
  std::uint32_t GetOrderWord() const { return m_orderWord; }
  void SetOrderWord(std::uint32_t v) { m_orderWord = v; }
  CBushou* GetDislikedBushou() const { return m_disliked; }
  void SetDislikedBushou(CBushou* b);
  int GetDislikeMonths() const { return m_dislikeMonths; }
  unsigned GetVisitedMarks() const { return m_visitedMarks; }
  void SetVisitedMarks(unsigned v) { m_visitedMarks = static_cast<std::uint8_t>(v); }

  // The four bit words: a field is (word AND mask) shifted down; a value not
  // below the field's count reads 0 and is refused on writing.
  int GetPersonalityField(unsigned mask, int count) const { return GetField(m_personality, mask, count); }
  // Fields sharing a word must have masks that do not overlap, because a write through one mask
  // would otherwise disturb its neighbour. Check the masks used further down before adding a
  // field.
  void SetPersonalityField(unsigned mask, int count, int v) { SetField(m_personality, mask, count, v); }
  int GetConditionField(unsigned mask, int count) const { return GetField(m_condition, mask, count); }
  void SetConditionField(unsigned mask, int count, int v) { SetField(m_condition, mask, count, v); }
  int GetStateField(unsigned mask, int count) const { return GetField(m_state, mask, count); }
  void SetStateField(unsigned mask, int count, int v) { SetField(m_state, mask, count, v); }
  int GetState2Field(unsigned mask, int count) const { return GetField(m_state2, mask, count); }
  void SetState2Field(unsigned mask, int count, int v) { SetField(m_state2, mask, count, v); }

  unsigned GetPersonalityWord() const { return m_personality; }
  // The OR is computed in a wider type and cast back to 16 bits. Several flags can be set in one
  // call, and bits already set stay set.
  void SetPersonalityBits(unsigned b) { m_personality = static_cast<std::uint16_t>(m_personality | b); }
  void ClearPersonalityBits(unsigned b) { m_personality = static_cast<std::uint16_t>(m_personality & ~b); }
  // True as soon as one of the given bits is set, so a mask of several bits asks for any of them,
  // not for all. The tests on the two state words work the same way.
  BOOL TestPersonalityBits(unsigned b) const { return (m_personality & b) != 0; }
  unsigned GetConditionWord() const { return m_condition; }
  unsigned GetStateWord() const { return m_state; }
  void SetStateBits(unsigned b) { m_state = static_cast<std::uint16_t>(m_state | b); }
  void ClearStateBits(unsigned b) { m_state = static_cast<std::uint16_t>(m_state & ~b); }
  BOOL TestStateBits(unsigned b) const { return (m_state & b) != 0; }
  unsigned GetStateWord2() const { return m_state2; }
  void SetStateBits2(unsigned b) { m_state2 = static_cast<std::uint16_t>(m_state2 | b); }
  void ClearStateBits2(unsigned b) { m_state2 = static_cast<std::uint16_t>(m_state2 & ~b); }
  BOOL TestStateBits2(unsigned b) const { return (m_state2 & b) != 0; }

  // A personality word of 0x3A5C splits into duty 0xC = 12, ambition 5, calm 2 (0x0200 shifted
  // down by 8) and bravery 7 (0x3800 shifted down by 11). Bit 0x8000 is clear, so IsFemale is
  // false, and bit 0x4000 has no accessor of its own here.
  int GetDuty() const { return GetPersonalityField(0x000F, 16); }
  void SetDuty(int v) { SetPersonalityField(0x000F, 16, v); }
  int GetAmbition() const { return GetPersonalityField(0x00F0, 16); }
  void SetAmbition(int v) { SetPersonalityField(0x00F0, 16, v); }
  int GetCalm() const { return GetPersonalityField(0x0700, 8); }
  void SetCalm(int v) { SetPersonalityField(0x0700, 8, v); }
  int GetBravery() const { return GetPersonalityField(0x3800, 8); }
  void SetBravery(int v) { SetPersonalityField(0x3800, 8, v); }
  BOOL IsFemale() const { return TestPersonalityBits(0x8000); }
  void SetFemale() { SetPersonalityBits(0x8000); }
  void ClearFemale() { ClearPersonalityBits(0x8000); }
  // The condition word holds health, growth type and lifespan in four bits each, with 0 to 7 as
  // legal values, and renown in the three bits of 0x7000, with 0 to 3 legal. For 0x2431 they read
  // as health 1, growth 3, lifespan 4 and renown 2.
  int GetHealth() const { return GetConditionField(0x000F, 8); }
  void SetHealth(int v) { SetConditionField(0x000F, 8, v); }
  int GetGrowthType() const { return GetConditionField(0x00F0, 8); }
  void SetGrowthType(int v) { SetConditionField(0x00F0, 8, v); }
  int GetLifespan() const { return GetConditionField(0x0F00, 8); }
  void SetLifespan(int v) { SetConditionField(0x0F00, 8, v); }
  int GetRenown() const { return GetConditionField(0x7000, 4); }
  void SetRenown(int v) { SetConditionField(0x7000, 4, v); }
  // Legal values are 0 to 6 here and 0 to 3 for the personnel tendency, although both have four
  // bits. The upper half of the same word carries single flags, so a write of the whole word would
  // have to preserve them.
  int GetStrategyTendency() const { return GetStateField(0x000F, 7); }
  void SetStrategyTendency(int v) { SetStateField(0x000F, 7, v); }
  int GetPersonnelTendency() const { return GetStateField(0x00F0, 4); }
  void SetPersonnelTendency(int v) { SetStateField(0x00F0, 4, v); }
  void ClearStateBit200() { ClearStateBits(0x0200); }
  BOOL IsCommandMarked() const { return TestStateBits(0x0400); }
  void SetCommandMarked() { SetStateBits(0x0400); }
  void ClearCommandMarked() { ClearStateBits(0x0400); }
  void SetStateBit800() { SetStateBits(0x0800); }
  BOOL TestStateBit800() const { return TestStateBits(0x0800); }
  BOOL IsRebelling() const { return TestStateBits(0x1000); }
  void SetRebelling() { SetStateBits(0x1000); }
  void ClearRebelling() { ClearStateBits(0x1000); }
  BOOL IsRewarded() const { return TestStateBits(0x2000); }
  void SetRewarded() { SetStateBits(0x2000); }
  void ClearRewarded() { ClearStateBits(0x2000); }
  BOOL TestStateBit4000() const { return TestStateBits(0x4000); }
  void SetStateBit4000() { SetStateBits(0x4000); }
  void ClearStateBit4000() { ClearStateBits(0x4000); }
  // This is the top bit of the 16-bit state word. It is tested by masking, not by sign, because
  // the word is unsigned.
  BOOL IsActionLocked() const { return TestStateBits(0x8000); }
  void SetActionLocked() { SetStateBits(0x8000); }
  void ClearActionLocked() { ClearStateBits(0x8000); }
  BOOL HasTigerMark() const { return TestStateBits2(0x0001); }
  void SetTigerMark() { SetStateBits2(0x0001); }
  void ClearTigerMark() { ClearStateBits2(0x0001); }
  BOOL IsOnCampaign() const { return TestStateBits2(0x0004); }
  void SetOnCampaign() { SetStateBits2(0x0004); }
  void ClearOnCampaign() { ClearStateBits2(0x0004); }
  BOOL TestState2Bit10() const { return TestStateBits2(0x0010); }
  void SetState2Bit10() { SetStateBits2(0x0010); }
  void ClearState2Bit10() { ClearStateBits2(0x0010); }
  BOOL TestState2Bit40() const { return TestStateBits2(0x0040); }
  void SetState2Bit40() { SetStateBits2(0x0040); }
  void ClearState2Bit40() { ClearStateBits2(0x0040); }
  // Both conditions are needed. The bit counts from id 520 upward, so setting it on a historical
  // officer does not make him removed.
  BOOL IsRemovedNewBushou() const { return m_id >= 520 && TestStateBits2(0x0020); }
  // Setting the mark is enough to make IsValid answer false outside loading, without touching the
  // name. UnmarkRemovedNewBushou therefore brings the same officer back, provided his name is
  // still there.
  void MarkRemovedNewBushou() { SetStateBits2(0x0020); }
  void UnmarkRemovedNewBushou() { ClearStateBits2(0x0020); }
  BOOL IsConsultedThisMonth() const { return TestStateBits2(0x0200); }
  void SetConsultedThisMonth() { SetStateBits2(0x0200); }
  void ClearConsultedThisMonth() { ClearStateBits2(0x0200); }
  BOOL IsWarCommander() const { return TestStateBits2(0x0400); }
  void SetWarCommander() { SetStateBits2(0x0400); }
  void ClearWarCommander() { ClearStateBits2(0x0400); }
  BOOL IsWarAdvisor() const { return TestStateBits2(0x0800); }
  void SetWarAdvisor() { SetStateBits2(0x0800); }
  void ClearWarAdvisor() { ClearStateBits2(0x0800); }
  // The top four bits of the second state word could hold 15, but the count of 9 limits the value
  // to 0 to 8. The flags in the lower twelve bits are unaffected by the mask.
  int GetSubordinateValue() const { return GetState2Field(0xF000, 9); }
  void SetSubordinateValue(int v) { SetState2Field(0xF000, 9, v); }

  // Seniority among serving officers, used to order a city's officer chain.
  BOOL IsSeniorTo(const CBushou* other) const;

  // Records of 120 bytes (scenario, base save, extended save).
  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL ReadSaveExRecord(const BYTE* rec);
  BOOL WriteSaveRecord(BYTE* rec) const;
  BOOL WriteSaveExRecord(BYTE* rec) const;

  // ---- List columns, names of codes, biography (BushouColumns.cpp) ----
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;
  int GetColumnName(int column, CString& text) const override;
  // Unlike SetPersonId, which overwrites, the name of this one ties it to an unset id; the field
  // starts at -1.
  void SetPersonIdIfUnset(int id);
  // His biography: a message for a historical officer, the registration
  // record's text for a registered one.
  BOOL GetRetsuden(CString& text) const;
  // The message is looked up by the person id, which is a separate field from the officer id, so
  // the two must not be swapped here.
  DWORD GetRetsudenMessageId() const { return RetsudenMessageId(m_personId); }
  BOOL SetNewBushouRetsuden(const char* text);
  const char* GetStatusName() const;
  const char* GetHeikaName() const;
  const char* GetStrategyTendencyName() const;
  const char* GetPersonnelTendencyName() const;
  const char* GetGrowthName() const;

  // ---- Abilities, action points, health and age (BushouAbilities.cpp) ----
  // Abilities: the value in use (raised by treasures above the base), the
  // base that grows with experience, and the experience toward its next
  // point. War in use suffers from illness.
  int GetWar() const { return ApplyIllness(InUse(ABILITY_WAR)); }
  int GetIntelligence() const { return InUse(ABILITY_INTELLIGENCE); }
  int GetPolitics() const { return InUse(ABILITY_POLITICS); }
  int GetCharisma() const { return InUse(ABILITY_CHARISMA); }
  // Returns the stored base with no illness applied. GetWarFor with a mode other than 1 gives the
  // same base after illness.
  int GetBaseWar() const { return m_baseAbility[0]; }
  int GetBaseIntelligence() const { return m_baseAbility[1]; }
  int GetBasePolitics() const { return m_baseAbility[2]; }
  int GetBaseCharisma() const { return m_baseAbility[3]; }
  // Mode 1 selects the value in use; any other number selects the base. War passes through
  // ApplyIllness on both branches, so an ill officer is weakened whichever one the caller asks
  // for.
  int GetWarFor(int mode) const { return mode == 1 ? GetWar() : ApplyIllness(m_baseAbility[0]); }
  int GetIntelligenceFor(int mode) const { return mode == 1 ? GetIntelligence() : m_baseAbility[1]; }
  int GetPoliticsFor(int mode) const { return mode == 1 ? GetPolitics() : m_baseAbility[2]; }
  int GetCharismaFor(int mode) const { return mode == 1 ? GetCharisma() : m_baseAbility[3]; }
  int SetRaisedWar(int v) { return SetRaised(0, v); }
  int SetRaisedIntelligence(int v) { return SetRaised(1, v); }
  int SetRaisedPolitics(int v) { return SetRaised(2, v); }
  int SetRaisedCharisma(int v) { return SetRaised(3, v); }
  // The sum starts from InUse(0) and not from GetWar(). Starting from GetWar() would write the
  // temporary loss through illness into the stored ability. The limit is 110 for war, taken from
  // RaisedCap.
  int AddRaisedWar(int n) { return SetRaised(0, AddCapInt(InUse(0), n, RaisedCap(0))); }
  int AddRaisedIntelligence(int n) { return SetRaised(1, AddCapInt(InUse(1), n, RaisedCap(1))); }
  int AddRaisedPolitics(int n) { return SetRaised(2, AddCapInt(InUse(2), n, RaisedCap(2))); }
  int AddRaisedCharisma(int n) { return SetRaised(3, AddCapInt(InUse(3), n, RaisedCap(3))); }
  // Lowering also starts from the value in use without illness, and the result goes through
  // SetRaised like a direct assignment, so that one helper decides what may be stored.
  int SubRaisedWar(int n) { return SetRaised(0, SubFloorInt(InUse(0), n)); }
  int SubRaisedIntelligence(int n) { return SetRaised(1, SubFloorInt(InUse(1), n)); }
  int SubRaisedPolitics(int n) { return SetRaised(2, SubFloorInt(InUse(2), n)); }
  int SubRaisedCharisma(int n) { return SetRaised(3, SubFloorInt(InUse(3), n)); }
  int SetBaseWar(int v) { return SetBase(0, v); }
  int SetBaseIntelligence(int v) { return SetBase(1, v); }
  int SetBasePolitics(int v) { return SetBase(2, v); }
  int SetBaseCharisma(int v) { return SetBase(3, v); }
  // The base is limited to 100 for all four abilities, while the raised value may go to 110 except
  // for charisma. The gap is the room that treasures have above a full base.
  int AddBaseWar(int n) { return SetBase(0, AddCapInt(m_baseAbility[0], n, 100)); }
  int AddBaseIntelligence(int n) { return SetBase(1, AddCapInt(m_baseAbility[1], n, 100)); }
  int AddBasePolitics(int n) { return SetBase(2, AddCapInt(m_baseAbility[2], n, 100)); }
  int AddBaseCharisma(int n) { return SetBase(3, AddCapInt(m_baseAbility[3], n, 100)); }
  int ApplyWarBonus(int bonus) { return ApplyBonus(0, bonus); }
  int ApplyIntelligenceBonus(int bonus) { return ApplyBonus(1, bonus); }
  int ApplyPoliticsBonus(int bonus) { return ApplyBonus(2, bonus); }
  int ApplyCharismaBonus(int bonus) { return ApplyBonus(3, bonus); }
  void ComputeItemBonuses(ItemBonusRecord* record);
  void RefreshAbilities();
  int GetAbilityTotal() const { return GetWar() + GetIntelligence() + GetPolitics() + GetCharisma(); }
  // Charisma is left out of the comparison. War enters with illness applied, so falling ill can
  // change which ability is the best.
  int GetBestAbility() const { return MaxInt(MaxInt(GetPolitics(), GetWar()), GetIntelligence()); }
  // Integer division drops the fraction: 80 + 75 + 70 + 74 = 299 gives 74. The total uses war
  // after illness, so the average falls with it.
  int GetAbilityAverage() const { return GetAbilityTotal() / 4; }
  // The limit for abilities in use: 110 for war, intelligence and politics, 100 for charisma. An
  // index outside 0 to 3 also gets 110, as the index itself is not checked.
  static int RaisedCap(int a) { return a == ABILITY_CHARISMA ? 100 : 110; }

  int GetWarExp() const { return m_experience[0]; }
  int GetIntelligenceExp() const { return m_experience[1]; }
  int GetPoliticsExp() const { return m_experience[2]; }
  int GetCharismaExp() const { return m_experience[3]; }
  // Values outside 0 to 99 are ignored by SetExp, so a full 100 cannot be stored this way. Gains
  // that may complete a point belong in the Add methods, which go through AddExp.
  void SetWarExp(int v) { SetExp(0, v); }
  void SetIntelligenceExp(int v) { SetExp(1, v); }
  void SetPoliticsExp(int v) { SetExp(2, v); }
  void SetCharismaExp(int v) { SetExp(3, v); }
  // The caller's report mode passes through.
  int AddWarExp(int points, int mode) { return AddExp(0, points, mode); }
  int AddIntelligenceExp(int points, int mode) { return AddExp(1, points, mode); }
  int AddPoliticsExp(int points, int mode) { return AddExp(2, points, mode); }
  int AddCharismaExp(int points, int mode) { return AddExp(3, points, mode); }
  // Mode 0: only for a player's officer; 1: always; any other: never.
  void ReportAbilityRise(int value, int column, int mode) const;

  int GetWarKnown() const { return Known(0); }
  int GetIntelligenceKnown() const { return Known(1); }
  int GetPoliticsKnown() const { return Known(2); }
  int GetCharismaKnown() const { return Known(3); }
  int SetWarKnown(int v) { return SetKnown(0, v); }
  int SetIntelligenceKnown(int v) { return SetKnown(1, v); }
  int SetPoliticsKnown(int v) { return SetKnown(2, v); }
  int SetCharismaKnown(int v) { return SetKnown(3, v); }

  int GetActionPoints() const { return m_actionPoints; }
  // An out-of-range value stores 0, not the nearest limit: 201 leaves the officer with no action
  // points. The return value is what was stored, so a caller can see it.
  int SetActionPoints(int v) { return m_actionPoints = (v >= 0 && v <= 200) ? v : 0; }
  // Capping at 200 before the setter matters, since a sum above 200 would otherwise be turned into
  // 0.
  int AddActionPoints(int n) { return SetActionPoints(AddCapInt(m_actionPoints, n, 200)); }
  int SubActionPoints(int n) { return SetActionPoints(SubFloorInt(m_actionPoints, n)); }
  int GetActionRecovery() const;

  int WorsenHealth(int n);
  int ImproveHealth();
  int CureHealth();
  const char* GetHealthName() const;
  int AddLifespan(int n);
  int SubLifespan(int n);

  int GetAge() const;
  BOOL IsNotYoungerThan(const CBushou* other) const;
  BOOL DiesOfAgeCheck() const;

  // A 12-byte block of the base abilities and own skills with a check value.
  void PackAbilities(BYTE* block) const;
  BOOL UnpackAbilities(const BYTE* block);
  int GetChecksum() const;

  // ---- Status, career values, moves, founding and death (BushouCareer.cpp) ----
  // Status: codes 0-7; the setters below keep the force's strategist post.
  int GetStatus() const { return m_status; }
  // Codes outside 0 to 7 are ignored and the old status stays. Only the number changes here; city
  // chains and owners are the business of the move operations further down.
  void SetStatus(int code) {
    if (code >= 0 && code <= 7) m_status = code;
  }
  void SetStatusKunshu() { SetStatus(STATUS_KUNSHU); }
  void SetStatusTaishu() { SetStatus(STATUS_TAISHU); }
  void SetStatusGunshi();
  void SetStatusIppan() { SetStatus(STATUS_IPPAN); }
  void SetStatusZaiya() { SetStatus(STATUS_ZAIYA); }
  void SetStatusUndiscovered() { SetStatus(STATUS_UNDISCOVERED); }
  void SetStatusWaiting() { SetStatus(STATUS_WAITING); }
  void SetStatusDead() { SetStatus(STATUS_DEAD); }
  BOOL IsKunshu() const { return m_status == STATUS_KUNSHU; }
  BOOL IsTaishu() const { return m_status == STATUS_TAISHU; }
  BOOL IsGunshi() const { return m_status == STATUS_GUNSHI; }
  BOOL IsIppan() const { return m_status == STATUS_IPPAN; }
  BOOL IsZaiya() const { return m_status == STATUS_ZAIYA; }
  BOOL IsUndiscovered() const { return m_status == STATUS_UNDISCOVERED; }
  BOOL IsWaiting() const { return m_status == STATUS_WAITING; }
  BOOL IsDead() const { return m_status == STATUS_DEAD; }
  BOOL IsServing() const { return IsStatusIn(kStatusMaskServing); }
  BOOL IsActive() const { return IsStatusIn(kStatusMaskActive); }
  BOOL IsVassal() const { return IsStatusIn(kStatusMaskVassal); }
  int GetLoyalty() const;
  // A ruler and an officer who is not serving both answer 0, whatever the field holds. The stored
  // grade is not erased, so GetGradeRaw still shows it and it reappears once he is a vassal.
  int GetGrade() const { return (IsKunshu() || !IsServing()) ? 0 : m_grade; }
  int GetSalary() const { return m_salary; }
  // Merit follows the grade's rule: hidden as 0 for a ruler or a non-serving officer, with the
  // stored number left untouched.
  int GetMerit() const { return (IsKunshu() || !IsServing()) ? 0 : m_merit; }
  int GetFame() const { return m_fame; }
  int GetSoldiers() const { return m_soldiers; }
  // Training has no meaning without troops, so it reads 0 while he has no soldiers. The field
  // keeps its old number, which shows again if soldiers return and nothing has rewritten it.
  int GetTraining() const { return m_soldiers > 0 ? m_training : 0; }
  int GetHeika() const { return m_troopKind; }
  CBushou* GetRuler() const;
  BOOL IsAlliedWith(const CBushou* other) const;
  BOOL HoldsEmperorRank() const;
  BOOL ClaimEmperorRank();

  // Career values; setters ignore (or, for loyalty, zero) a value out of range.
  void SetLoyalty(int v) { m_loyalty = (v >= 0 && v <= 100) ? v : 0; }
  // The sum starts from GetLoyalty(), not from the raw field, so the figure that method reports is
  // the one that gets carried into storage.
  int AddLoyalty(int n) { return SetAndGet(&CBushou::SetLoyalty, AddCapInt(GetLoyalty(), n, 100)); }
  int SubLoyalty(int n) { return SetAndGet(&CBushou::SetLoyalty, SubFloorInt(GetLoyalty(), n)); }
  void SetGrade(int v) {
    if (v >= 0 && v <= 5) m_grade = v;
  }
  // The starting point is GetGrade(), which is 0 for a ruler or a non-serving officer. For them
  // the count begins at 0 and replaces the stored grade, where a vassal continues from his own.
  int AddGrade(int n) { return SetAndGet(&CBushou::SetGrade, AddCapInt(GetGrade(), n, 5)); }
  int SubGrade(int n) { return SetAndGet(&CBushou::SetGrade, SubFloorInt(GetGrade(), n)); }
  void SetSalary(int v) {
    // 250 is accepted and 251 leaves the old salary. The grade is not consulted, so a change of
    // grade does not move the salary by itself.
    if (v >= 0 && v <= 250) m_salary = v;
  }
  int AddSalary(int n) { return SetAndGet(&CBushou::SetSalary, AddCapInt(m_salary, n, 250)); }
  int SubSalary(int n) { return SetAndGet(&CBushou::SetSalary, SubFloorInt(m_salary, n)); }
  void SetMerit(int v) {
    // The upper limit matches the cap in AddMerit. If one is changed the other has to follow, or a
    // capped sum would be refused and the merit would stop growing.
    if (v >= 0 && v <= 60000) m_merit = v;
  }
  int AddMerit(int n) { return SetAndGet(&CBushou::SetMerit, AddCapInt(GetMerit(), n, 60000)); }
  int SubMerit(int n) { return SetAndGet(&CBushou::SetMerit, SubFloorInt(GetMerit(), n)); }
  void SetFame(int v) {
    if (v >= 0 && v <= 60000) m_fame = v;
  }
  int AddFame(int n) { return SetAndGet(&CBushou::SetFame, AddCapInt(m_fame, n, 60000)); }
  int SubFame(int n) { return SetAndGet(&CBushou::SetFame, SubFloorInt(m_fame, n)); }
  int GetMaxSoldiers() const;
  void SetSoldiers(int n);
  // The limit is worked out by GetMaxSoldiers() at the moment of the call, so it follows whatever
  // that method answers for the officer now instead of a fixed number.
  int AddSoldiers(int n) { return SetAndGet(&CBushou::SetSoldiers, AddCapInt(m_soldiers, n, GetMaxSoldiers())); }
  int SubSoldiers(int n) { return SetAndGet(&CBushou::SetSoldiers, SubFloorInt(m_soldiers, n)); }
  void AddSoldiersMixTraining(int count, int training);
  void SetTraining(int v) {
    if (v >= 0 && v <= 100) m_training = v;
  }
  // Starts from GetTraining(), so with no soldiers the addition counts from 0 and the old stored
  // training is overwritten.
  int AddTraining(int n) { return SetAndGet(&CBushou::SetTraining, AddCapInt(GetTraining(), n, 100)); }
  int SubTraining(int n) { return SetAndGet(&CBushou::SetTraining, SubFloorInt(GetTraining(), n)); }
  void SetHeika(int v) {
    // Troop kinds are numbered 0 to 7. The setter checks that range alone and does not ask
    // CanUseHeika whether the officer has the kind open to him.
    if (v >= 0 && v <= 7) m_troopKind = v;
  }
  BOOL HasShougun() const;
  const char* GetShougunName() const;
  void ClearShougun();
  // Reads the same field as GetPreviousCommand; both names are live, so a change to the meaning of
  // the field affects the callers of each.
  int GetPrevCommand() const { return m_previousCommand; }
  void SetPrevCommand(int v) { m_previousCommand = v; }
  int GetTournamentWins() const { return m_tournamentWins; }
  void SetTournamentWins(int v) {
    // Contest wins are held to 0 to 255, for tournaments and poetry alike. A refused value leaves
    // the old count.
    if (v >= 0 && v <= 255) m_tournamentWins = v;
  }
  int AddTournamentWins(int n) { return SetAndGet(&CBushou::SetTournamentWins, AddCapInt(m_tournamentWins, n, 255)); }
  int SubTournamentWins(int n) { return SetAndGet(&CBushou::SetTournamentWins, SubFloorInt(m_tournamentWins, n)); }
  int GetPoetryWins() const { return m_poetryWins; }
  void SetPoetryWins(int v) {
    if (v >= 0 && v <= 255) m_poetryWins = v;
  }
  int AddPoetryWins(int n) { return SetAndGet(&CBushou::SetPoetryWins, AddCapInt(m_poetryWins, n, 255)); }
  int SubPoetryWins(int n) { return SetAndGet(&CBushou::SetPoetryWins, SubFloorInt(m_poetryWins, n)); }
  const char* GetGradeName() const;

  // Years of service in his force.
  void SetServiceStartYear(int year);
  void ResetServiceStartYear() { SetServiceStartYear(0); }
  int GetServiceStartYear() const;
  int GetServiceYears() const;

  // Force relations.
  BOOL HasRuler(const CBushou* ruler) const;
  const char* GetRulerName() const;
  CBushou* GetSleeperRuler() const;
  CBushou* GetLobbyRuler() const;
  BOOL IsInKunshu(const CKunshu* k) const;
  BOOL IsSameKunshu(const CBushou* other) const;
  BOOL IsAlliedWithKunshu(const CKunshu* k) const;

  // Sleepers and lobbying.
  void PlantAsSleeper(CKunshu* k);
  BOOL IsSleeper() const;
  BOOL IsSleeperFor(const CKunshu* k) const;
  void StartLobby(CKunshu* k);
  void ClearLobby();
  BOOL IsLobbiedBy(const CKunshu* k) const;
  // Asks IsLobbiedBy about the force already stored, so that the general question and the one
  // about a given force follow a single rule.
  BOOL IsLobbied() const { return IsLobbiedBy(m_lobbyKunshu); }

  // Moving between cities and forces. Each keeps the city chains and
  // owners, the force's ruler and strategist and the players' records.
  void LeaveToshiServing(CToshi* t) { Unlink(t); }
  void LeaveToshiZaiya(CToshi* t) { Unlink(t); }
  void LeaveToshiUndiscovered(CToshi* t) { Unlink(t); }
  BOOL EnterToshiServing(CToshi* t);
  void LeaveKunshu(CToshi* t);
  BOOL BecomeZaiyaIn(CToshi* t);
  BOOL BecomeUndiscoveredIn(CToshi* t);
  BOOL MoveTo(CToshi* t);
  BOOL MoveServingTo(CToshi* t);
  BOOL BecomeKunshuIn(CToshi* t);
  BOOL BecomeTaishuIn(CToshi* t);
  BOOL BecomeGunshiIn(CToshi* t);
  BOOL ZaiyaEntersService(CToshi* t);
  BOOL UndiscoveredEntersService(CToshi* t);
  BOOL MoveZaiyaTo(CToshi* t);
  BOOL UndiscoveredBecomesZaiya(CToshi* t);
  BOOL ZaiyaBecomesUndiscovered(CToshi* t);
  BOOL DisbandAndBecomeZaiya(CToshi* t);
  BOOL DisbandAndHide(CToshi* t);
  BOOL BecomeZaiyaInOrRandom(CToshi* t);
  BOOL HideIn(CToshi* t);
  // Kinds: 0 placed by the computer's planning, 1 recruited or debut,
  // 2 found, 3 goes over after a defeat, 5 of an absorbed force.
  void JoinKunshu(CKunshu* k, CToshi* t, int kind);
  void ApplyJoinKunshu(CKunshu* k, CToshi* t, int kind);
  static int InitialLoyalty(CKunshu* k, CBushou* b, int kind);

  // Founding a force of his own.
  CKunshu* FindIndependenceKunshu(CToshi* t) const;
  BOOL CanBecomeIndependent(CToshi* t) const;
  CKunshu* BecomeIndependent(CToshi* t);

  // Death.
  void Die(CBushou* heir);
  void ClearOnDeath();
  void PassPlayerSlotTo(CBushou* b);

  // ---- Relations, treasures, skills and equipment (BushouRelations.cpp) ----
  // Compatibility and intimacy.
  int GetAishou() const { return (m_compatibility >= 0 && m_compatibility <= 150) ? m_compatibility : 0; }
  void SetAishou(int v) { m_compatibility = (v >= 0 && v <= 150) ? v : 0; }
  int AishouDistance(const CBushou* other) const;
  // The intimacy two officers have without any record of it: from how near
  // their compatibilities lie.
  int ComputedIntimacy(const CBushou* other) const;
  int GetIntimacyRaw(const CBushou* other) const;
  // The cap of 100 belongs to this reading alone. A raw intimacy of 130 answers 100 here, while
  // GetIntimacyRaw still returns 130.
  int GetIntimacy(const CBushou* other) const { return MinInt(GetIntimacyRaw(other), 100); }
  void SetIntimacy(CBushou* other, int value);
  int AddIntimacy(CBushou* other, int n);
  int SubIntimacy(CBushou* other, int n);

  // Family.
  void SetParentId(int id) { m_parentId = id == m_id ? 0xFFFF : id; }
  void SetParentIdAlias(int id) { SetParentId(id); }
  CBushou* GetParent() const;
  BOOL IsChildOf(const CBushou* other) const;
  BOOL IsParentOrChildOf(const CBushou* other) const;
  BOOL IsSiblingOf(const CBushou* other) const;
  BOOL IsRelativeOf(const CBushou* other) const;

  // Dislike.
  void ClearDislike();
  void Dislike(CBushou* other, int months);
  void SetDislikeMonths(int v) {
    if (v >= 0 && v <= 255) m_dislikeMonths = v;
  }
  // Returns the months actually held afterwards, because SetDislikeMonthsFrom reads the field back
  // after the setter has accepted or refused the value.
  int AddDislikeMonths(int n) { return SetDislikeMonthsFrom(AddCapInt(m_dislikeMonths, n, 255)); }
  int SubDislikeMonths(int n) { return SetDislikeMonthsFrom(SubFloorInt(m_dislikeMonths, n)); }

  // Treasures.
  BOOL HasItems() const;
  int CountItems() const;
  int CollectItems(CItemList& list) const;
  BOOL HasItemKind(int kind) const;
  // Treasure kinds are plain numbers from 0 to 11, and these twelve questions differ only in the
  // kind they pass. The numbers must agree with those the items carry.
  BOOL HasMeiba() const { return HasItemKind(0); }
  BOOL HasWeapon() const { return HasItemKind(1); }
  BOOL HasMap() const { return HasItemKind(2); }
  BOOL HasMedicalBook() const { return HasItemKind(3); }
  BOOL HasStrangeBook() const { return HasItemKind(4); }
  BOOL HasMilitaryBook() const { return HasItemKind(5); }
  BOOL HasClassic() const { return HasItemKind(6); }
  BOOL HasHistoryBook() const { return HasItemKind(7); }
  BOOL HasTreatise() const { return HasItemKind(8); }
  BOOL HasGyokuji() const { return HasItemKind(9); }
  BOOL HasTreasure() const { return HasItemKind(10); }
  BOOL HasSeijuu() const { return HasItemKind(11); }
  BOOL HoldsItem(const CItem* item) const;
  void AddItem(CItem* item);
  void RemoveItem(CItem* item);
  void ReceiveItem(CItem* item);
  void DropItem(CItem* item);
  void PassItem(CItem* item, CBushou* to);
  void PassItemAndRefresh(CItem* item, CBushou* to);
  void PassAllItems(CBushou* to);
  // Dropping everything is expressed as handing it to the placeholder officer NoneBushou(), so the
  // items take the same path as in a transfer between two officers.
  void DropAllItems() { PassAllItems(NoneBushou()); }

  // Skills: bit n is skill n, held on his own or through a treasure.
  std::uint32_t GetSkillFlags() const { return m_skills; }
  void AddSkill(std::uint32_t bits) { m_skills |= bits; }
  // Clears bits in his own word only. If a treasure grants the same skill, HasSkill keeps
  // answering true while HasOwnSkill turns false.
  void RemoveSkill(std::uint32_t bits) { m_skills &= ~bits; }
  // Every bit of the mask must be present, but the two sources may supply them together. With own
  // skills 0101 and item skills 0010, a mask of 0110 passes here and fails in both tests below. An
  // empty mask is always satisfied.
  BOOL HasSkill(std::uint32_t mask) const { return ((m_skills | m_itemSkills) & mask) == mask; }
  BOOL HasOwnSkill(std::uint32_t mask) const { return (m_skills & mask) == mask; }
  BOOL HasItemSkill(std::uint32_t mask) const { return (m_itemSkills & mask) == mask; }
  int CountSkills() const;
  int CountOwnSkills() const;

  // Equipment and the troop kinds it opens.
  unsigned GetSoubiFlags() const { return m_equipment; }
  void AddSoubi(unsigned bits);
  void RemoveSoubi(unsigned bits);
  // One matching bit is enough, unlike the skill tests above, and an empty mask is false.
  // CanUseHeika and HasIkkiSkill use the same any-bit rule.
  BOOL HasSoubi(unsigned mask) const { return (m_equipment & mask) != 0; }
  int CountSoubi() const;
  void RecomputeHeikaFlags();
  void AddHeikaFlags(unsigned bits) { SetHeikaFlags(m_heikaFlags | bits); }
  // The complement also has its upper 16 bits set, but SetHeikaFlags cuts the result back to 16
  // bits, so just the named flags are lost.
  void RemoveHeikaFlags(unsigned bits) { SetHeikaFlags(m_heikaFlags & ~bits); }
  BOOL CanUseHeika(unsigned mask) const { return (m_heikaFlags & mask) != 0; }

  // Duel skills.
  unsigned GetIkkiSkillFlags() const { return m_duelSkills; }
  void AddIkkiSkill(unsigned bits) { m_duelSkills = static_cast<std::uint16_t>(m_duelSkills | bits); }
  void RemoveIkkiSkill(unsigned bits) { m_duelSkills = static_cast<std::uint16_t>(m_duelSkills & ~bits); }
  BOOL HasIkkiSkill(unsigned mask) const { return (m_duelSkills & mask) != 0; }

  // Monthly marks of the players' visits and lessons: one bit per slot.
  void MarkVisitedBy(const CBushou* b) { SetSlotMark(m_visitedMarks, b, true); }
  void UnmarkVisitedBy(const CBushou* b) { SetSlotMark(m_visitedMarks, b, false); }
  BOOL WasVisitedBy(const CBushou* b) const { return TestSlotMark(m_visitedMarks, b); }
  // Visits and lessons are cleared by separate calls, so a monthly reset has to make both.
  void ClearVisitedMarks() { m_visitedMarks = 0; }
  void MarkLearnedFromBy(const CBushou* b) { SetSlotMark(m_learnedMarks, b, true); }
  void UnmarkLearnedFromBy(const CBushou* b) { SetSlotMark(m_learnedMarks, b, false); }
  BOOL WasLearnedFromBy(const CBushou* b) const { return TestSlotMark(m_learnedMarks, b); }
  void ClearLearnedMarks() { m_learnedMarks = 0; }

  // ---- The player slot and the player record (BushouPlayer.cpp) ----
  // The player slot and what lives in the player record. For an officer
  // the computer plays, the forwarders answer fixed or estimated values.
  BOOL IsPlayer() const { return m_playerIndex >= 0 && m_playerIndex < 8; }
  CPlayer* GetPlayer() const;
  void TakePlayerSlot(int slot);
  void TakePlayerSlot0() { TakePlayerSlot(0); }
  void ResetPlayerSlotState(int slot);
  void ResetOwnPlayerState() { ResetPlayerSlotState(m_playerIndex); }
  const char* GetTitleOrName() const;
  BOOL SetPlayerTitle(const char* text);
  BOOL SetPlayerTitleFrom(const char* text, int value);
  BOOL HasPlayerTitle() const;
  int EstimateGold() const;
  int GetGold() const;
  BOOL SetGold(int v);
  BOOL AddGold(int n);
  BOOL SubGold(int n);
  int GetToshiReputation(const CToshi* t) const;
  int SetToshiReputation(const CToshi* t, int v);
  int AddToshiReputation(const CToshi* t, int n);
  int SubToshiReputation(const CToshi* t, int n);
  int GetToshiKnowledge(const CToshi* t) const;
  BOOL KnowsToshi(const CToshi* t) const;
  int SetToshiKnowledge(const CToshi* t, int v);
  int AddToshiKnowledge(const CToshi* t, int n);
  int AddToshiKnowledge2(const CToshi* t, int n);
  int GetGunshiValue() const;
  int SetGunshiValue(int v);
  int AddGunshiValue(int n);
  int SubGunshiValue(int n);
  int GetTaishuValue() const;
  int SetTaishuValue(int v);
  int AddTaishuValue(int n);
  int SubTaishuValue(int n);
  int GetShougouIndex() const;
  int SetShougouIndex(int index);
  int GetMissionCode() const;
  CToshi* GetMissionToshi() const;
  CToshi* GetMissionBaseToshi() const;
  CKunshu* GetMissionKunshu() const;
  CShuu* GetMissionShuu() const;
  CItem* GetMissionItem() const;
  CSoubi* GetMissionSoubi() const;
  CRank* GetMissionRank() const;
  int GetMissionGrade() const;
  int GetMissionHeika() const;
  int GetMissionSkill() const;
  int GetMissionItemKind() const;
  int GetMissionAmount7() const;
  int GetMissionBaseStatus() const;
  CBushou* GetSuperior() const;
  CBushou* GetMissionBushou() const;
  CBushou* GetMissionBushou2() const;
  int GetPlayerMark() const;
  void GetPlayerNote(CString& text) const;

// Generates the four methods of one counter. The getter goes through PlayerCounter; the changing
// ones wrap a lambda in ForPlayer, which runs it at once, so capturing the arguments by reference
// is sound. They report FALSE when there is no valid player record or when the record's own call
// answers zero.
#define TAVO_PLAYER_COUNTER(Name, which)                                   \
  int Get##Name() const { return PlayerCounter(which); }                   \
  BOOL Set##Name(int v) {                                                  \
    return ForPlayer([&](CPlayer* p) { return p->SetCounter(which, v); }); \
  }                                                                        \
  BOOL Add##Name(int n) {                                                  \
    return ForPlayer([&](CPlayer* p) { return p->AddCounter(which, n); }); \
  }                                                                        \
  BOOL Sub##Name(int n) {                                                  \
    return ForPlayer([&](CPlayer* p) { return p->SubCounter(which, n); }); \
  }
  // The second argument is the index of the counter inside the player record. It ties the name to
  // a storage place, so renumbering a line would attach a name to another counter's value.
  TAVO_PLAYER_COUNTER(CampaignCount, 0)
  TAVO_PLAYER_COUNTER(BattleWins, 1)
  TAVO_PLAYER_COUNTER(BattleLosses, 2)
  TAVO_PLAYER_COUNTER(Captives, 3)
  TAVO_PLAYER_COUNTER(Captives2, 4)
  TAVO_PLAYER_COUNTER(IkkiWins, 5)
  TAVO_PLAYER_COUNTER(IkkiLosses, 6)
  TAVO_PLAYER_COUNTER(IkkiDraws, 7)
  TAVO_PLAYER_COUNTER(TigersKilled, 8)
#undef TAVO_PLAYER_COUNTER

  BOOL ResetMission(int flag);
  BOOL SetMissionCode(int v);
  BOOL SetMissionToshi(CToshi* t);
  BOOL SetMissionKunshu(CKunshu* k);
  BOOL SetMissionShuu(CShuu* s);
  BOOL SetMissionItem(CItem* i);
  BOOL SetMissionSoubi(CSoubi* s);
  BOOL SetMissionRank(CRank* r);
  BOOL SetMissionGrade(int v);
  BOOL SetMissionHeika(int v);
  BOOL SetMissionSkill(int v);
  BOOL SetMissionItemKind(int v);
  BOOL SetMissionBaseToshi(CToshi* t);
  BOOL SetMissionBaseStatus(int v);
  int GetMissionAmount(int n) const;
  BOOL SetMissionAmount(int n, int v);
  // Amounts are numbered from 1, not from 0. Numbers 1 to 6 are thin wrappers over the indexed
  // pair, while the seventh is written through the same setter but has a getter of its own
  // declared further up.
  int GetMissionAmount1() const { return GetMissionAmount(1); }
  int GetMissionAmount2() const { return GetMissionAmount(2); }
  int GetMissionAmount3() const { return GetMissionAmount(3); }
  int GetMissionAmount4() const { return GetMissionAmount(4); }
  int GetMissionAmount5() const { return GetMissionAmount(5); }
  int GetMissionAmount6() const { return GetMissionAmount(6); }
  BOOL SetMissionAmount1(int v) { return SetMissionAmount(1, v); }
  BOOL SetMissionAmount2(int v) { return SetMissionAmount(2, v); }
  BOOL SetMissionAmount3(int v) { return SetMissionAmount(3, v); }
  BOOL SetMissionAmount4(int v) { return SetMissionAmount(4, v); }
  BOOL SetMissionAmount5(int v) { return SetMissionAmount(5, v); }
  BOOL SetMissionAmount6(int v) { return SetMissionAmount(6, v); }
  BOOL SetMissionAmount7(int v) { return SetMissionAmount(7, v); }
  int GetMissionDueYear() const;
  BOOL SetMissionDueYear(int v);
  int GetMissionDueMonth() const;
  BOOL SetMissionDueMonth(int v);
  BOOL SetSuperior(CBushou* b);
  BOOL SetMissionBushou(CBushou* b);
  BOOL SetMissionBushou2(CBushou* b);
  // This is the flag 0x0100 of the player word under a descriptive name, which is why the list of
  // numbered flags below goes from 80 straight to 200.
  BOOL HasMissionBushou() const { return TestPlayerFlags(0x0100); }
  BOOL SetHasMissionBushou() { return SetPlayerFlags(0x0100); }
  BOOL ClearHasMissionBushou() { return ClearPlayerFlags(0x0100); }

  BOOL IsInMissionToshiSet0(const CToshi* t) const;
  BOOL AddToMissionToshiSet0(const CToshi* t);
  BOOL RemoveFromMissionToshiSet0(const CToshi* t);
  BOOL IsInMissionOwnToshi(const CToshi* t) const;
  BOOL AddToMissionOwnToshi(const CToshi* t);
  BOOL RemoveFromMissionOwnToshi(const CToshi* t);
  BOOL IsInMissionOtherToshi(const CToshi* t) const;
  BOOL AddToMissionOtherToshi(const CToshi* t);
  BOOL RemoveFromMissionOtherToshi(const CToshi* t);
  BOOL IsInMissionToshiSet3(const CToshi* t) const;
  BOOL AddToMissionToshiSet3(const CToshi* t);
  BOOL RemoveFromMissionToshiSet3(const CToshi* t);
  BOOL IsOutsideMissionToshi(const CToshi* t) const;
  BOOL MarkToshiInPlayerSet(const CToshi* t);
  BOOL IsToshiInPlayerSet(const CToshi* t) const;
  BOOL UnmarkToshiInPlayerSet(const CToshi* t);

  BOOL IsMissionTargetBushou(const CBushou* b) const;
  BOOL AddMissionTargetBushou(const CBushou* b);
  BOOL RemoveMissionTargetBushou(const CBushou* b);
  int CollectMissionTargetBushou(CBushouList& list) const;
  BOOL SetMissionTargetBushouList(const CBushouList& list);
  BOOL IsInPlayerBushouSet(const CBushou* b) const;
  BOOL AddToPlayerBushouSet(const CBushou* b);
  BOOL RemoveFromPlayerBushouSet(const CBushou* b);
  int CollectPlayerBushouSet(CBushouList& list) const;
  BOOL SetPlayerBushouSet(const CBushouList& list);

  // The flag calls go to the player record and not to the officer's own state words. The bit
  // values overlap in number with those words but have nothing to do with them.
  BOOL TestPlayerFlags(unsigned bits) const;
  BOOL SetPlayerFlags(unsigned bits);
  BOOL ClearPlayerFlags(unsigned bits);
// The argument is pasted behind 0x and into the method names, so it is read as hexadecimal:
// TAVO_PLAYER_FLAG(10) makes TestPlayerFlag10, which tests 0x10 = 16 and not ten. Give the digits
// without a prefix, or the pasted token will not compile.
#define TAVO_PLAYER_FLAG(Hex)                                           \
  BOOL TestPlayerFlag##Hex() const { return TestPlayerFlags(0x##Hex); } \
  BOOL SetPlayerFlag##Hex() { return SetPlayerFlags(0x##Hex); }         \
  BOOL ClearPlayerFlag##Hex() { return ClearPlayerFlags(0x##Hex); }
  // Each value is a single bit, so the generated methods never touch one another's flags. A new
  // entry has to be one unused bit to keep that true.
  TAVO_PLAYER_FLAG(1)
  TAVO_PLAYER_FLAG(2)
  TAVO_PLAYER_FLAG(4)
  TAVO_PLAYER_FLAG(8)
  TAVO_PLAYER_FLAG(10)
  TAVO_PLAYER_FLAG(20)
  TAVO_PLAYER_FLAG(40)
  TAVO_PLAYER_FLAG(80)
  TAVO_PLAYER_FLAG(200)
  TAVO_PLAYER_FLAG(400)
  TAVO_PLAYER_FLAG(800)
  TAVO_PLAYER_FLAG(1000)
  TAVO_PLAYER_FLAG(2000)
  TAVO_PLAYER_FLAG(4000)
  TAVO_PLAYER_FLAG(8000)
#undef TAVO_PLAYER_FLAG

  BOOL HasVisitedMeishou(const CMeishou* m) const;
  BOOL MarkVisitedMeishou(const CMeishou* m);
  BOOL UnmarkVisitedMeishou(const CMeishou* m);
  BOOL IsInMeishouSet2(const CMeishou* m) const;
  BOOL MarkMeishouSet2(const CMeishou* m);
  BOOL UnmarkMeishouSet2(const CMeishou* m);
  BOOL SetPlayerMark(int mark);
  BOOL IsPlayerSwitchOn() const;
  BOOL SetPlayerSwitch();
  BOOL ClearPlayerSwitch();
  int GetPlayerCounter() const;
  BOOL SetPlayerCounter(int v);
  BOOL TestPlayerByteFlag() const;
  BOOL SetPlayerByteFlag();
  BOOL ClearPlayerByteFlag();
  BOOL SetPlayerNote(const char* text);

  // His biography entries in the game record.
  int AddHistory(const char* text, int reserved, int statusMask, int year, int month);
  int CollectHistory(CHistoryList& list) const;

 private:
  // Abilities (BushouAbilities.cpp).
  int InUse(int a) const;
  int ApplyIllness(int v) const;
  int SetRaised(int a, int v);
  int SetBase(int a, int v);
  int ApplyBonus(int a, int bonus);
  int AddExp(int a, int points, int mode);
  int Known(int a) const;
  int SetKnown(int a, int v);
  void SetExp(int a, int v) {
    // Ignores a value outside 0 to 99 but does not check the index, so it must be 0 to 3. The
    // public setters pass constants that satisfy this.
    if (v >= 0 && v <= 99) m_experience[a] = v;
  }
  // Career (BushouCareer.cpp).
  void Unlink(CToshi* t);
  BOOL BecomeOutside(CToshi* t, int status);
  BOOL LeaveThenRandom(CToshi* t, bool hide);
  void RemoveFromPlayerSets(const CKunshu* keepFor);
  void MarkLeftForce();
  // Relations (BushouRelations.cpp).
  int SetDislikeMonthsFrom(int v) {
    // The setter may refuse the value, so the field is read back instead of returning the
    // argument. That makes the result trustworthy as the present number of months.
    SetDislikeMonths(v);
    return m_dislikeMonths;
  }
  static void SetSlotMark(std::uint8_t& marks, const CBushou* b, bool on);
  static BOOL TestSlotMark(std::uint8_t marks, const CBushou* b);
  // The player record (BushouPlayer.cpp).
  CPlayer* ValidPlayer() const;
  int PlayerCounter(int which) const;
  // Runs a callable on the player record and turns any nonzero result into TRUE. FALSE covers both
  // a missing record and a callable that answered zero, so the caller cannot tell these apart. The
  // method is const because the officer himself is not changed, though the record may be.
  template <class F>
  BOOL ForPlayer(F f) const {
    CPlayer* p = ValidPlayer();
    return p ? static_cast<BOOL>(f(p) != 0) : FALSE;
  }
  // The record (Bushou.cpp).
  int SetAndGet(void (CBushou::*set)(int), int v) {
    (this->*set)(v);
    // The argument is returned, not the field read back. Where the setter refuses or alters a
    // value the two differ, which is why the callers bound the number first; read the getter if
    // the stored value matters.
    return v;
  }
  // Takes the field by reference so that sleeper and lobby months share one rule. It stores 0 for
  // anything outside 0 to 6 and returns what it stored.
  static int SetMonthsFrom(int& field, int v) { return field = (v >= 0 && v <= 6) ? v : 0; }
  static int GetField(std::uint16_t word, unsigned mask, int count);
  // Static and working on a reference, so one routine serves all four words and the caller decides
  // which one is changed. The getter above takes the word by value and cannot alter it.
  static void SetField(std::uint16_t& word, unsigned mask, int count, int v);
  // There are three layouts to read but two to write, since no scenario writer is declared. That
  // is why ReadRecord takes this type and WriteRecord gets by with a flag.
  enum class Layout { Scenario, Save, SaveEx };
  BOOL ReadRecord(const BYTE* rec, Layout layout);
  BOOL WriteRecord(BYTE* rec, bool extended) const;

  // ---- Fields ----
  int m_id = 0;
  CTextField<8> m_name;
  CTextField<8> m_nameWithAzana;
  CTextField<4> m_sei;
  CTextField<4> m_mei;
  CTextField<4> m_azana;
  CTextField<10> m_reading;
  int m_face = -1;
  // A new object starts as dead, so it counts as neither serving nor active until a status has
  // been set.
  int m_status = STATUS_DEAD;
  int m_debutYear = 0;
  int m_birthYear = 0;
  int m_serviceYear = 0;
  // The object pointers in this list have no initializer, so the constructor has to give each of
  // them a value. A pointer added here without one there would hold an indeterminate address.
  CKunshu* m_kunshu;
  CToshi* m_toshi;
  int m_ability[4] = {};
  int m_baseAbility[4] = {};
  int m_experience[4] = {};
  int m_loyalty = 0;
  int m_actionPoints = 0;
  CShougun* m_shougun;
  // Starts at 4, yet GetGrade answers 0 for a new object because its status is not a serving one.
  int m_grade = 4;
  int m_salary = 0;
  int m_merit = 0;
  int m_fame = 0;
  int m_soldiers = 0;
  int m_training = 0;
  int m_troopKind = 0;
  std::uint32_t m_skills = 0;
  // Kept apart from m_skills so that losing a treasure can take its skills away without erasing
  // the same skill held on his own.
  std::uint32_t m_itemSkills = 0;
  int m_bloodline = 0xFFFF;
  // 0xFFFF lies far above the officer ids, so it cannot be mistaken for a real parent, whereas 0
  // would name officer 0.
  int m_parentId = 0xFFFF;
  int m_compatibility = 0;
  std::uint16_t m_personality = 0;
  std::uint16_t m_condition = 0;
  std::uint16_t m_state = 0;
  std::uint16_t m_state2 = 0;
  int m_sleeperMonths = 0;
  CKunshu* m_sleeperKunshu;
  int m_lobbyMonths = 0;
  CKunshu* m_lobbyKunshu;
  CBushou* m_linked;
  CItemChain m_items;
  CBushou* m_next;
  // Has to start negative: 0 would make each new officer the player in the first slot.
  int m_playerIndex = -1;
  // Bit 0 is set from the start, so a new officer passes CanUseHeika for that bit before any
  // equipment has been added.
  std::uint16_t m_heikaFlags = 1;
  std::uint16_t m_equipment = 0;
  int m_personId = -1;
  int m_previousCommand = -1;
  std::uint16_t m_duelSkills = 0;
  std::uint32_t m_orderWord = 0;
  CBushou* m_disliked;
  int m_dislikeMonths = 0;
  int m_tournamentWins = 0;
  int m_poetryWins = 0;
  int m_knowledge[4] = {};
  std::uint8_t m_visitedMarks = 0;
  std::uint8_t m_learnedMarks = 0;
};
