/*
 * Keeps one player slot's state in plain fields and offers it through small accessors, many of
 * them bare reads and writes. The named city-set calls all end in three routines that take a set
 * number, and the officer and landmark calls pass their own bit storage to shared static helpers,
 * so a change to a helper reaches each set it serves. Lookups by counter, officer id or mission
 * amount check their index and answer 0 outside it. The pointer fields have no initialiser here,
 * unlike the number fields, so their first values depend on the constructor.
 */
#pragma once
// A human player's slot: personal gold, battle records, intimacy with every
// officer, standing with every city, the mission in hand and its sets.
#include <cstdint>

#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/RecordIo.h"

constexpr int kPlayerCount = 8;
constexpr int kPlayerRecordSize = 1484;
// 188 bytes more than kPlayerRecordSize, so a buffer made for the smaller size is too short for
// this one.
constexpr int kPlayerRecordExSize = 1672;
// Fits the unsigned 16-bit cells of m_intimacy, whose top is 65535; a signed 16-bit cell would
// stop at 32767 and could not hold it.
constexpr int kIntimacySelf = 50000;

// The nine counters, in field order.
enum PlayerCounter {
  // The values are positions in m_counters, so a counter put in the middle renumbers those after
  // it.
  PC_CAMPAIGNS = 0,
  PC_BATTLES_WON,
  PC_BATTLES_LOST,
  PC_CAPTURED_ENEMIES,
  PC_TIMES_CAPTURED,
  PC_DUELS_WON,
  PC_DUELS_LOST,
  PC_DUELS_DRAWN,
  PC_TIGERS_SLAIN,
  // Comes to 9 because the list starts at 0. It sizes m_counters and bounds GetCounter, so a new
  // counter has to go above it.
  PC_COUNT
};

class CPlayer : public CGameObject {
 public:
  CPlayer();
  int GetTypeCode() const override { return TYPE_PLAYER; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  // A player has no columns to show: whatever column is asked for gives -1 here, and an emptied
  // text of length 0 below.
  int GetColumnValue(int) const override { return -1; }
  int GetColumnText(int, CString& text) const override {
    text.Empty();
    return 0;
  }

  // Binding.
  CBushou* GetBushou() const { return m_bushou; }
  BOOL SetBushou(CBushou* b);
  void ReleaseSlot();
  int ResetForOfficer();
  void Reset();
  void ResetMission(int flag);

  // Values with rules.
  int GetGold() const { return m_gold; }
  int SetGold(int v);
  int AddGold(int n);
  int SubGold(int n);
  // An index outside 0 to 8 gives 0, which a caller can't tell from a counter that stands at 0.
  int GetCounter(int which) const { return (which >= 0 && which < PC_COUNT) ? m_counters[which] : 0; }
  int SetCounter(int which, int v);
  int AddCounter(int which, int n);
  int SubCounter(int which, int n);
  int GetGunshiValue() const { return m_gunshiValue; }
  int SetGunshiValue(int v);
  int AddGunshiValue(int n);
  int SubGunshiValue(int n);
  int GetTaishuValue() const { return m_taishuValue; }
  int SetTaishuValue(int v);
  int AddTaishuValue(int n);
  int SubTaishuValue(int n);

  // Per city.
  int GetToshiReputation(const CToshi* t) const;
  int SetToshiReputation(const CToshi* t, int v);
  int AddToshiReputation(const CToshi* t, int n);
  int SubToshiReputation(const CToshi* t, int n);
  int GetToshiKnowledge(const CToshi* t) const;
  int SetToshiKnowledge(const CToshi* t, int v);
  int AddToshiKnowledge(const CToshi* t, int n);
  int SubToshiKnowledge(const CToshi* t, int n);
  void MarkToshi(const CToshi* t);
  BOOL IsToshiMarked(const CToshi* t) const;
  void UnmarkToshi(const CToshi* t);

  // Intimacy.
  int GetIntimacy(const CBushou* b) const;
  void SetIntimacy(CBushou* b, int v);
  int AddIntimacy(CBushou* b, int n);
  int SubIntimacy(CBushou* b, int n);
  // Reads the cell by officer id, without needing the officer object. Ids outside 0 to 619 give 0.
  // The literal 620 must stay equal to the length of m_intimacy, or the check no longer guards the
  // array.
  int GetStoredIntimacy(int officerId) const { return (officerId >= 0 && officerId < 620) ? m_intimacy[officerId] : 0; }

  // Title.
  const char* GetTitle() const { return m_title.Get(); }
  // At most 17 bytes, cut back to a whole character: a title chosen or
  // typed to the full width never ends in half a character on the
  // officer's name plate, nor in the saved record.
  void SetTitle(const char* text) { m_title.Set(text); }
  // Sets the text and its index together. SetTitle alone leaves m_titleIndex as it was, so after
  // it GetTitleIndex still answers for the earlier title.
  void SetTitleFrom(const char* text, int index) {
    SetTitle(text);
    m_titleIndex = index;
  }
  // Looks at the text only: an index set through SetTitleIndex doesn't make a title by itself.
  BOOL HasTitle() const { return !m_title.IsEmpty(); }
  int GetTitleIndex() const { return m_titleIndex; }
  void SetTitleIndex(int v) { m_titleIndex = v; }

  // Mission block.
  int GetMissionCode() const { return m_missionCode; }
  void SetMissionCode(int v) { m_missionCode = v; }
  CToshi* GetMissionToshi() const { return m_missionToshi; }
  void SetMissionToshi(CToshi* t);
  CKunshu* GetMissionKunshu() const { return m_missionKunshu; }
  void SetMissionKunshu(CKunshu* k);
  CShuu* GetMissionShuu() const { return m_missionShuu; }
  void SetMissionShuu(CShuu* s);
  CSoubi* GetMissionSoubi() const { return m_missionSoubi; }
  void SetMissionSoubi(CSoubi* s);
  CRank* GetMissionRank() const { return m_missionRank; }
  void SetMissionRank(CRank* r);
  CItem* GetMissionItem() const { return m_missionItem; }
  void SetMissionItem(CItem* i);
  int GetMissionGrade() const { return m_missionGrade; }
  void SetMissionGrade(int v) { m_missionGrade = v; }
  int GetMissionTroopKind() const { return m_missionTroopKind; }
  void SetMissionTroopKind(int v) { m_missionTroopKind = v; }
  int GetMissionSkill() const { return m_missionSkill; }
  void SetMissionSkill(int v) { m_missionSkill = v; }
  // Amounts 1-7.
  int GetMissionAmount(int n) const { return (n >= 1 && n <= 7) ? m_missionAmount[n - 1] : 0; }
  // Amounts are numbered from 1 but stored from 0, so amount 1 goes to element 0 and amount 7 to
  // element 6. A number outside 1 to 7 is dropped without a sign, and reading it gives 0.
  void SetMissionAmount(int n, int v) {
    if (n >= 1 && n <= 7) m_missionAmount[n - 1] = v;
  }
  int GetMissionItemKind() const { return m_missionItemKind; }
  void SetMissionItemKind(int v) { m_missionItemKind = v; }
  int GetMissionBaseStatus() const { return m_missionBaseStatus; }
  void SetMissionBaseStatus(int v) { m_missionBaseStatus = v; }
  CToshi* GetMissionBaseToshi() const { return m_missionBaseToshi; }
  void SetMissionBaseToshi(CToshi* t);
  CBushou* GetSuperior() const { return m_superior; }
  void SetSuperior(CBushou* b);
  CBushou* GetMissionBushou() const { return m_missionBushou; }
  void SetMissionBushou(CBushou* b);
  CBushou* GetMissionBushou2() const { return m_missionBushou2; }
  void SetMissionBushou2(CBushou* b);
  int GetMissionDueYear() const { return m_dueYear; }
  void SetMissionDueYear(int v) { m_dueYear = v; }
  int GetMissionDueMonth() const { return m_dueMonth; }
  void SetMissionDueMonth(int v) { m_dueMonth = v; }

  unsigned GetFlagWord() const { return m_flags; }
  // True when at least one of the bits in b is set, not only when all are: with m_flags at 2,
  // asking for 6 answers true. To ask for all of them, compare GetFlagWord() & b with b.
  BOOL TestFlags(unsigned b) const { return (m_flags & b) != 0; }
  // The word keeps 16 bits and the cast drops the rest, so a flag of 0x10000 or above would never
  // be stored.
  void SetFlags(unsigned b) { m_flags = static_cast<std::uint16_t>(m_flags | b); }
  void ClearFlags(unsigned b) { m_flags = static_cast<std::uint16_t>(m_flags & ~b); }
  // Only bit 0 is tested, set and cleared by these three; the other fifteen bits of m_byteFlags
  // keep their value.
  BOOL TestByteFlag() const { return (m_byteFlags & 1) != 0; }
  void SetByteFlag() { m_byteFlags = static_cast<std::uint16_t>(m_byteFlags | 1); }
  void ClearByteFlag() { m_byteFlags = static_cast<std::uint16_t>(m_byteFlags & ~1u); }
  int GetPlayerMark() const { return m_playerMark; }
  void SetPlayerMark(int v) { m_playerMark = v; }
  BOOL IsSwitchOn() const { return m_switch != 0; }
  void SetSwitch() { m_switch = 1; }
  void ClearSwitch() { m_switch = 0; }
  // A single value apart from the nine that GetCounter reads; it is stored just as given.
  std::int32_t GetCounterValue() const { return m_counter; }
  void SetCounterValue(std::int32_t v) { m_counter = v; }
  void GetNote(CString& text) const { text = m_note; }
  void SetNote(const char* text) { m_note = text; }

  // City sets: 0 set 0, 1 own-force cities, 2 other cities, 3 set 3.
  BOOL IsInMissionToshiSet(int set, const CToshi* t) const;
  void AddToMissionToshiSet(int set, const CToshi* t);
  void RemoveFromMissionToshiSet(int set, const CToshi* t);
  // From here on the wrappers only fix the set number, so callers need not know that 1 and 2 stand
  // for own and other cities. The numbers have to agree with the rows of m_toshiSets.
  BOOL IsInMissionToshiSet0(const CToshi* t) const { return IsInMissionToshiSet(0, t); }
  void AddToMissionToshiSet0(const CToshi* t) { AddToMissionToshiSet(0, t); }
  void RemoveFromMissionToshiSet0(const CToshi* t) { RemoveFromMissionToshiSet(0, t); }
  BOOL IsInOwnToshiSet(const CToshi* t) const { return IsInMissionToshiSet(1, t); }
  void AddToOwnToshiSet(const CToshi* t) { AddToMissionToshiSet(1, t); }
  void RemoveFromOwnToshiSet(const CToshi* t) { RemoveFromMissionToshiSet(1, t); }
  BOOL IsInOtherToshiSet(const CToshi* t) const { return IsInMissionToshiSet(2, t); }
  void AddToOtherToshiSet(const CToshi* t) { AddToMissionToshiSet(2, t); }
  void RemoveFromOtherToshiSet(const CToshi* t) { RemoveFromMissionToshiSet(2, t); }
  BOOL IsInMissionToshiSet3(const CToshi* t) const { return IsInMissionToshiSet(3, t); }
  void AddToMissionToshiSet3(const CToshi* t) { AddToMissionToshiSet(3, t); }
  void RemoveFromMissionToshiSet3(const CToshi* t) { RemoveFromMissionToshiSet(3, t); }
  // Asks sets 1 and 2 only. A city that is in set 0 or set 3 but in neither of those still counts
  // as outside.
  BOOL IsOutsideMissionToshi(const CToshi* t) const { return !IsInOwnToshiSet(t) && !IsInOtherToshiSet(t); }

  // Officer sets.
  BOOL IsMissionTargetBushou(const CBushou* b) const { return TestBushouBit(m_missionBushouSet, b); }
  // Adding and removing are one helper call that differs in the last argument. The player's own
  // officer set below uses the same helpers on its own array, so the two sets never mix.
  void AddMissionTargetBushou(const CBushou* b) { SetBushouBit(m_missionBushouSet, b, true); }
  void RemoveMissionTargetBushou(const CBushou* b) { SetBushouBit(m_missionBushouSet, b, false); }
  int CollectMissionTargetBushou(CBushouList& list) const { return CollectBushouSet(m_missionBushouSet, list); }
  void SetMissionTargetBushouList(const CBushouList& list) { FillBushouSet(m_missionBushouSet, list); }
  BOOL IsInPlayerBushouSet(const CBushou* b) const { return TestBushouBit(m_playerBushouSet, b); }
  void AddToPlayerBushouSet(const CBushou* b) { SetBushouBit(m_playerBushouSet, b, true); }
  void RemoveFromPlayerBushouSet(const CBushou* b) { SetBushouBit(m_playerBushouSet, b, false); }
  int CollectPlayerBushouSet(CBushouList& list) const { return CollectBushouSet(m_playerBushouSet, list); }
  void SetPlayerBushouSet(const CBushouList& list) { FillBushouSet(m_playerBushouSet, list); }

  // Landmark sets.
  BOOL HasVisitedMeishou(const CMeishou* m) const { return TestMeishou(m_meishouSet1, m); }
  void MarkVisitedMeishou(const CMeishou* m) { SetMeishou(m_meishouSet1, m, true); }
  void UnmarkVisitedMeishou(const CMeishou* m) { SetMeishou(m_meishouSet1, m, false); }
  BOOL IsInMeishouSet2(const CMeishou* m) const { return TestMeishou(m_meishouSet2, m); }
  void MarkMeishouSet2(const CMeishou* m) { SetMeishou(m_meishouSet2, m, true); }
  void UnmarkMeishouSet2(const CMeishou* m) { SetMeishou(m_meishouSet2, m, false); }

  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL WriteSaveRecord(BYTE* rec) const;
  BOOL ReadSaveRecordEx(const BYTE* rec);
  BOOL WriteSaveRecordEx(BYTE* rec) const;

 private:
  // 7 bytes are 56 bits, enough for a bit for each of the 54 cities that m_standing covers; 6
  // bytes would end at 48.
  static constexpr int kToshiSetBytes = 7;
  // 78 bytes are 624 bits, enough for the 620 officer ids of m_intimacy; 77 would give 616 and
  // leave the last four without a bit.
  static constexpr int kBushouSetBytes = 78;
  static BOOL TestBushouBit(const BYTE* set, const CBushou* b);
  // The set arrives as a bare pointer that carries no length, so what is passed must be a full
  // array of kBushouSetBytes.
  static void SetBushouBit(BYTE* set, const CBushou* b, bool on);
  static int CollectBushouSet(const BYTE* set, CBushouList& list);
  static void FillBushouSet(BYTE* set, const CBushouList& list);
  static BOOL TestMeishou(std::uint32_t set, const CMeishou* m);
  // Takes the set by reference because it has to change the caller's member; TestMeishou gets by
  // with a copy.
  static void SetMeishou(std::uint32_t& set, const CMeishou* m, bool on);
  int ToshiIndex(const CToshi* t) const;
  int OpeningIntimacy(const CBushou* o, const CBushou* x, bool grouped) const;
  int OpeningStanding(const CBushou* o, const CToshi* c) const;
  BOOL ReadBase(const BYTE* rec, bool scenario);
  void WriteBase(BYTE* rec) const;

  int m_id = 0;
  CTextField<17> m_title;
  CBushou* m_bushou;
  int m_gold = 0;
  int m_counters[PC_COUNT] = {};
  // Indexed by officer id. The cells are unsigned, so a negative value put in unclamped would come
  // back as a large positive one.
  std::uint16_t m_intimacy[620] = {};
  // One byte a city, so neither standing nor knowledge can hold more than 255.
  BYTE m_standing[54] = {};
  BYTE m_knowledge[54] = {};
  // Four words are 64 bits, room for a mark for each of 54 cities; three would end at 48.
  std::uint16_t m_toshiMarks[4] = {};
  std::uint32_t m_reserved[3] = {};
  int m_gunshiValue = 0;
  int m_taishuValue = 1000;
  int m_titleIndex = -1;
  // Zero is not the starting state of the mission block: the code starts at 255, the grade at 6,
  // the troop kind at 8, the skill at 32 and the item kind at 12. Filling the block with zeros
  // would therefore not give the state of a new slot.
  int m_missionCode = 255;
  // These are plain pointers, and the class declares no destructor that would free what they point
  // to.
  CToshi* m_missionToshi;
  CKunshu* m_missionKunshu;
  CShuu* m_missionShuu;
  CSoubi* m_missionSoubi;
  CRank* m_missionRank;
  CItem* m_missionItem;
  int m_missionGrade = 6;
  int m_missionTroopKind = 8;
  int m_missionSkill = 32;
  int m_missionAmount[7] = {};  // 1-5, 6, 7
  int m_missionItemKind = 12;
  std::uint16_t m_flags = 0;
  std::uint16_t m_byteFlags = 0;
  int m_missionBaseStatus = 8;
  CToshi* m_missionBaseToshi;
  CBushou* m_superior;
  CBushou* m_missionBushou;
  CBushou* m_missionBushou2;
  int m_dueYear = 0;
  int m_dueMonth = 0;
  // The first index is the set number that the city-set calls take, 0 to 3.
  BYTE m_toshiSets[4][kToshiSetBytes] = {};
  BYTE m_missionBushouSet[kBushouSetBytes] = {};
  BYTE m_playerBushouSet[kBushouSetBytes] = {};
  int m_playerMark = 255;
  std::int8_t m_switch = 0;
  std::int32_t m_counter = 0;
  // One 32-bit word a set is enough while landmark ids stay below 32; the name table in Rank.cpp
  // runs from 0 to 29.
  std::uint32_t m_meishouSet1 = 0;
  std::uint32_t m_meishouSet2 = 0;
  CString m_note;
};
