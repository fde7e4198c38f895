#pragma once
// The officer record: identity, names, bit words, reset, validity and the
// 120-byte record of scenario and save files.
#include <cstdint>

#include "world/Chain.h"
#include "world/GameObject.h"
#include "world/RecordIo.h"

constexpr int kBushouCount = 620;
constexpr int kExtraBushouCount = 16;
constexpr int kBushouRecordSize = 120;
constexpr int kFaceImageBase = 3619;
constexpr int kFaceMax = 677;

// Officer statuses and the masks built from them (bit `status` of a mask).
enum BushouStatus {
  STATUS_KUNSHU = 0,
  STATUS_TAISHU = 1,
  STATUS_GUNSHI = 2,
  STATUS_IPPAN = 3,
  STATUS_ZAIYA = 4,
  STATUS_UNDISCOVERED = 5,
  STATUS_WAITING = 6,
  STATUS_DEAD = 7,
};
constexpr int kStatusMaskServing = 15;
constexpr int kStatusMaskActive = 31;
constexpr int kStatusMaskVassal = 14;

int FaceImageId(int face);
CBushou* GetBushouById(int id);

class CBushou : public CGameObject {
 public:
  CBushou();
  int GetTypeCode() const override { return TYPE_BUSHOU; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  BOOL IsHistorical() const { return m_id >= 0 && m_id <= 519; }
  BOOL IsNewBushou() const { return !IsHistorical(); }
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
  void SetStatusRaw(int status) { m_status = status; }
  bool IsStatusIn(int mask) const { return m_status >= 0 && m_status < 32 && ((mask >> m_status) & 1) != 0; }
  int GetDebutYear() const { return m_debutYear; }
  void SetDebutYear(int v) { m_debutYear = v; }
  int GetBirthYear() const { return m_birthYear; }
  void SetBirthYear(int v) { m_birthYear = v; }
  int GetServiceYear() const { return m_serviceYear; }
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
  int GetCharisma() const { return m_ability[3]; }

  int GetLoyaltyRaw() const { return m_loyalty; }
  void SetLoyaltyRaw(int v) { m_loyalty = v; }
  int GetActionPointsRaw() const { return m_actionPoints; }
  void SetActionPointsRaw(int v) { m_actionPoints = v; }
  CShougun* GetShougun() const { return m_shougun; }
  void SetShougun(CShougun* s);
  int GetGradeRaw() const { return m_grade; }
  void SetGradeRaw(int v) { m_grade = v; }
  int GetSalaryRaw() const { return m_salary; }
  void SetSalaryRaw(int v) { m_salary = v; }
  int GetMeritRaw() const { return m_merit; }
  void SetMeritRaw(int v) { m_merit = v; }
  int GetFameRaw() const { return m_fame; }
  void SetFameRaw(int v) { m_fame = v; }
  int GetSoldiersRaw() const { return m_soldiers; }
  void SetSoldiersRaw(int v) { m_soldiers = v; }
  int GetTrainingRaw() const { return m_training; }
  void SetTrainingRaw(int v) { m_training = v; }
  int GetTroopKindRaw() const { return m_troopKind; }
  void SetTroopKindRaw(int v) { m_troopKind = v; }
  std::uint32_t GetOwnSkills() const { return m_skills; }
  void SetOwnSkills(std::uint32_t v) { m_skills = v; }
  std::uint32_t GetItemSkills() const { return m_itemSkills; }
  void SetItemSkills(std::uint32_t v) { m_itemSkills = v; }
  BOOL HasSkill(std::uint32_t mask) const { return ((m_skills | m_itemSkills) & mask) != 0; }
  int GetBloodline() const { return m_bloodline; }
  void SetBloodline(int v) { m_bloodline = v; }
  int GetParentId() const { return m_parentId; }
  void SetParentId(int v) { m_parentId = v; }
  int GetCompatibilityRaw() const { return m_compatibility; }
  void SetCompatibilityRaw(int v) { m_compatibility = v; }
  int GetSleeperMonths() const { return m_sleeperMonths; }
  void SetSleeperMonths(int v) { m_sleeperMonths = v; }
  CKunshu* GetSleeperKunshu() const { return m_sleeperKunshu; }
  void SetSleeperKunshu(CKunshu* k);
  void ClearSleeper();
  int GetLobbyMonths() const { return m_lobbyMonths; }
  void SetLobbyMonths(int v) { m_lobbyMonths = v; }
  CKunshu* GetLobbyKunshu() const { return m_lobbyKunshu; }
  void SetLobbyKunshu(CKunshu* k);
  CBushou* GetLinkedBushou() const { return m_linked; }
  void SetLinkedBushou(CBushou* b);
  CItemChain& GetItemChain() { return m_items; }
  const CItemChain& GetItemChain() const { return m_items; }
  CBushou* GetNextBushou() const { return m_next; }
  void SetNextBushou(CBushou* b);
  int GetPlayerIndex() const { return m_playerIndex; }
  void SetPlayerIndex(int slot) { m_playerIndex = slot; }
  unsigned GetHeikaFlags() const { return m_heikaFlags; }
  void SetHeikaFlags(unsigned v) { m_heikaFlags = static_cast<std::uint16_t>(v); }
  unsigned GetEquipment() const { return m_equipment; }
  void SetEquipment(unsigned v) { m_equipment = static_cast<std::uint16_t>(v); }
  int GetPersonId() const { return m_personId; }
  void SetPersonId(int v) { m_personId = v; }
  int GetPreviousCommand() const { return m_previousCommand; }
  void SetPreviousCommand(int v) { m_previousCommand = v; }
  unsigned GetDuelSkills() const { return m_duelSkills; }
  void SetDuelSkills(unsigned v) { m_duelSkills = static_cast<std::uint16_t>(v); }
  std::uint32_t GetOrderWord() const { return m_orderWord; }
  void SetOrderWord(std::uint32_t v) { m_orderWord = v; }
  CBushou* GetDislikedBushou() const { return m_disliked; }
  void SetDislikedBushou(CBushou* b);
  int GetDislikeMonths() const { return m_dislikeMonths; }
  void SetDislikeMonths(int v) { m_dislikeMonths = v; }
  int GetTournamentWinsRaw() const { return m_tournamentWins; }
  void SetTournamentWinsRaw(int v) { m_tournamentWins = v; }
  int GetPoetryWinsRaw() const { return m_poetryWins; }
  void SetPoetryWinsRaw(int v) { m_poetryWins = v; }
  unsigned GetVisitedMarks() const { return m_visitedMarks; }
  void SetVisitedMarks(unsigned v) { m_visitedMarks = static_cast<std::uint8_t>(v); }
  unsigned GetLearnedMarks() const { return m_learnedMarks; }
  void SetLearnedMarks(unsigned v) { m_learnedMarks = static_cast<std::uint8_t>(v); }

  // The four bit words: a field is (word AND mask) shifted down; a value not
  // below the field's count reads 0 and is refused on writing.
  int GetPersonalityField(unsigned mask, int count) const { return GetField(m_personality, mask, count); }
  void SetPersonalityField(unsigned mask, int count, int v) { SetField(m_personality, mask, count, v); }
  int GetConditionField(unsigned mask, int count) const { return GetField(m_condition, mask, count); }
  void SetConditionField(unsigned mask, int count, int v) { SetField(m_condition, mask, count, v); }
  int GetStateField(unsigned mask, int count) const { return GetField(m_state, mask, count); }
  void SetStateField(unsigned mask, int count, int v) { SetField(m_state, mask, count, v); }
  int GetState2Field(unsigned mask, int count) const { return GetField(m_state2, mask, count); }
  void SetState2Field(unsigned mask, int count, int v) { SetField(m_state2, mask, count, v); }

  unsigned GetPersonalityWord() const { return m_personality; }
  void SetPersonalityBits(unsigned b) { m_personality = static_cast<std::uint16_t>(m_personality | b); }
  void ClearPersonalityBits(unsigned b) { m_personality = static_cast<std::uint16_t>(m_personality & ~b); }
  BOOL TestPersonalityBits(unsigned b) const { return (m_personality & b) != 0; }
  unsigned GetConditionWord() const { return m_condition; }
  void SetConditionBits(unsigned b) { m_condition = static_cast<std::uint16_t>(m_condition | b); }
  void ClearConditionBits(unsigned b) { m_condition = static_cast<std::uint16_t>(m_condition & ~b); }
  BOOL TestConditionBits(unsigned b) const { return (m_condition & b) != 0; }
  unsigned GetStateWord() const { return m_state; }
  void SetStateBits(unsigned b) { m_state = static_cast<std::uint16_t>(m_state | b); }
  void ClearStateBits(unsigned b) { m_state = static_cast<std::uint16_t>(m_state & ~b); }
  BOOL TestStateBits(unsigned b) const { return (m_state & b) != 0; }
  unsigned GetStateWord2() const { return m_state2; }
  void SetStateBits2(unsigned b) { m_state2 = static_cast<std::uint16_t>(m_state2 | b); }
  void ClearStateBits2(unsigned b) { m_state2 = static_cast<std::uint16_t>(m_state2 & ~b); }
  BOOL TestStateBits2(unsigned b) const { return (m_state2 & b) != 0; }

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
  int GetHealth() const { return GetConditionField(0x000F, 8); }
  void SetHealth(int v) { SetConditionField(0x000F, 8, v); }
  int GetGrowthType() const { return GetConditionField(0x00F0, 8); }
  void SetGrowthType(int v) { SetConditionField(0x00F0, 8, v); }
  int GetLifespan() const { return GetConditionField(0x0F00, 8); }
  void SetLifespan(int v) { SetConditionField(0x0F00, 8, v); }
  int GetRenown() const { return GetConditionField(0x7000, 4); }
  void SetRenown(int v) { SetConditionField(0x7000, 4, v); }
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
  BOOL IsRemovedNewBushou() const { return m_id >= 520 && TestStateBits2(0x0020); }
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

 private:
  static int GetField(std::uint16_t word, unsigned mask, int count);
  static void SetField(std::uint16_t& word, unsigned mask, int count, int v);
  enum class Layout { Scenario, Save, SaveEx };
  BOOL ReadRecord(const BYTE* rec, Layout layout);
  BOOL WriteRecord(BYTE* rec, bool extended) const;

  int m_id = 0;
  CTextField<8> m_name;
  CTextField<8> m_nameWithAzana;
  CTextField<4> m_sei;
  CTextField<4> m_mei;
  CTextField<4> m_azana;
  CTextField<10> m_reading;
  int m_face = -1;
  int m_status = STATUS_DEAD;
  int m_debutYear = 0;
  int m_birthYear = 0;
  int m_serviceYear = 0;
  CKunshu* m_kunshu;
  CToshi* m_toshi;
  int m_ability[4] = {};
  int m_baseAbility[4] = {};
  int m_experience[4] = {};
  int m_loyalty = 0;
  int m_actionPoints = 0;
  CShougun* m_shougun;
  int m_grade = 4;
  int m_salary = 0;
  int m_merit = 0;
  int m_fame = 0;
  int m_soldiers = 0;
  int m_training = 0;
  int m_troopKind = 0;
  std::uint32_t m_skills = 0;
  std::uint32_t m_itemSkills = 0;
  int m_bloodline = 0xFFFF;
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
  int m_playerIndex = -1;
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
