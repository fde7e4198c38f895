/*
 * Holds the state that the whole game shares, from the current month to the story-chain dates. The
 * calendar feeds much of the rest: the season, the default start date and the chain stamps all
 * come from the current year and month, so these must be right before the others are used. Rules
 * and options are bits in 16-bit words behind set, clear and test calls, and the named switches
 * are thin wrappers over fixed bits of them. The music, sound, choice and battle switches go
 * through TestConfig and SetConfig instead and have no field in the record.
 */
#pragma once
// The game record: calendar, options, turn orders, random keys, event marks,
// story chains, yearly ranking, the biography ring and the player's profile
// settings.
#include <cstdint>

#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/RecordIo.h"

constexpr int kGameRecordSize = 1676;
constexpr int kHistoryFixedCount = 16;
constexpr int kHistoryRingSize = 800;
// Ten words of 16 bits each give room for 160 bits.
constexpr int kEventDoneWords = 10;

// The officer is held by plain pointer, so copying an entry copies the reference and the score but
// not the officer.
struct RankingEntry {
  CBushou* bushou;
  int score;
};

class CGameRecord : public CGameObject {
 public:
  CGameRecord();
  int GetTypeCode() const override { return TYPE_GAMERECORD; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  // The record offers no list columns: whatever the column, the value is -1 and the text is
  // emptied with length 0.
  int GetColumnValue(int) const override { return -1; }
  int GetColumnText(int, CString& text) const override {
    text.Empty();
    return 0;
  }
  void Clear();

  // Calendar.
  int GetYear() const { return m_year; }
  void SetYear(int y) { m_year = y; }
  int GetMonth() const { return m_month; }
  // Nothing checks the range here. GetSeason counts on 1 to 12, so the caller must keep to it.
  void SetMonth(int m) { m_month = m; }
  int AdvanceYear();
  int AdvanceMonth();
  // Integer division groups the months in threes from 0: months 1 to 3 give 0, month 4 gives 3 / 3
  // = 1, and month 12 gives 11 / 3 = 3.
  int GetSeason() const { return (m_month - 1) / 3; }
  int GetElapsedMonths() const { return m_elapsed; }
  // The count is cut to 16 bits, so 65535 is the largest that survives: 65536 is stored as 0 and
  // -1 as 65535.
  void SetElapsedMonths(int v) { m_elapsed = static_cast<std::uint16_t>(v); }
  int AddElapsedMonths(int n);
  int SubElapsedMonths(int n);
  int GetStartYear() const { return m_startYear; }
  int GetStartMonth() const { return m_startMonth; }
  // A year of 0 means the current one, so the calendar has to be set first. With m_year at 190,
  // passing 0 stores 190 and passing 195 stores 195.
  void SetStartYear(int y) { m_startYear = y == 0 ? m_year : y; }
  // Month 0 likewise takes the current month, read at the time of this call; later calendar
  // changes do not move it.
  void SetStartMonth(int m) { m_startMonth = m == 0 ? m_month : m; }
  int GetScenarioNumber() const { return m_scenario; }
  void SetScenarioNumber(int n) { m_scenario = n; }
  // The monthly renewal of the random key, from the main random seed.
  void RenewRandomKey();
  void RedrawDrift();

  int GetDriftLevel() const { return m_driftLevel; }
  int SetDriftLevel(int v);
  int AddDriftLevel(int n);
  int SubDriftLevel(int n);
  int GetDriftRange() const { return m_driftRange; }
  int SetDriftRange(int v);
  int AddDriftRange(int n);
  int SubDriftRange(int n);

  std::uint32_t GetRandomKey() const { return m_randomKey; }
  void SetRandomKey(std::uint32_t k) { m_randomKey = k; }
  std::uint32_t GetMissionRandomKey() const { return m_missionKey; }
  void SetMissionRandomKey(std::uint32_t k) { m_missionKey = k; }

  // Flag words.
  unsigned GetScenarioFlags() const { return m_scenarioFlags; }
  // Adds bits and leaves those already set; it does not replace the word. The cast is needed
  // because | works in a wider type, and it drops anything above bit 15.
  void SetScenarioFlags(unsigned b) { m_scenarioFlags = static_cast<std::uint16_t>(m_scenarioFlags | b); }
  void ClearScenarioFlags(unsigned b) { m_scenarioFlags = static_cast<std::uint16_t>(m_scenarioFlags & ~b); }
  // True when at least one of the given bits is set, not only when all are: with the word at 4, a
  // mask of 5 answers true. A mask of 0 answers false.
  BOOL TestScenarioFlags(unsigned b) const { return (m_scenarioFlags & b) != 0; }
  unsigned GetOptionFlags() const { return m_optionFlags; }
  void SetOptionFlags(unsigned b) { m_optionFlags = static_cast<std::uint16_t>(m_optionFlags | b); }
  void ClearOptionFlags(unsigned b) { m_optionFlags = static_cast<std::uint16_t>(m_optionFlags & ~b); }
  BOOL TestOptionFlags(unsigned b) const { return (m_optionFlags & b) != 0; }
  unsigned GetVariantFlags() const { return m_variantFlags; }
  void SetVariantFlags(unsigned b) { m_variantFlags = static_cast<std::uint16_t>(m_variantFlags | b); }
  void ClearVariantFlags(unsigned b) { m_variantFlags = static_cast<std::uint16_t>(m_variantFlags & ~b); }
  BOOL TestVariantFlags(unsigned b) const { return (m_variantFlags & b) != 0; }
  unsigned GetRuleFlags() const { return m_ruleFlags; }
  void SetRuleFlags(unsigned b) { m_ruleFlags = static_cast<std::uint16_t>(m_ruleFlags | b); }
  void ClearRuleFlags(unsigned b) { m_ruleFlags = static_cast<std::uint16_t>(m_ruleFlags & ~b); }
  BOOL TestRuleFlags(unsigned b) const { return (m_ruleFlags & b) != 0; }

  // Bit 1 of the option word, which nothing sets or reads. Self-training's
  // gain near an officer's limit and the officers' known values follow the
  // hidden-ability rule instead (IsAbilityHidden; LimitsKept in
  // commands/actions/TanrenAction.cpp), so that training stops at the limit
  // the rest of the game shows.
  BOOL HasOption1() const { return TestOptionFlags(1); }
  // The bit is stored in the negative sense, so an option word of 0 means that the values are
  // shown.
  BOOL IsValuesHidden() const { return TestOptionFlags(4); }
  BOOL IsValuesShown() const { return !IsValuesHidden(); }
  void SetValuesHidden() { SetOptionFlags(4); }
  void ClearValuesHidden() { ClearOptionFlags(4); }
  BOOL IsEventsOff() const { return TestOptionFlags(16); }
  // There is no named opposite; turning events on again takes ClearOptionFlags(16).
  void SetEventsOff() { SetOptionFlags(16); }
  void SetOptionFlag64() { SetOptionFlags(64); }
  void ClearOptionFlag64() { ClearOptionFlags(64); }
  BOOL IsAbilityHidden() const { return TestRuleFlags(1); }
  void SetAbilityHidden() { SetRuleFlags(1); }
  void ClearAbilityHidden() { ClearRuleFlags(1); }
  BOOL IsAbilityEstimated() const { return TestRuleFlags(2); }
  // This bit is independent of the hidden rule in bit 1. Setting it leaves that one alone, so both
  // can be on together and callers must decide which they test first.
  void SetAbilityEstimated() { SetRuleFlags(2); }
  BOOL IsStateFlag4() const { return TestRuleFlags(4); }
  void SetStateFlag4() { SetRuleFlags(4); }
  void ClearStateFlag4() { ClearRuleFlags(4); }
  BOOL IsStateFlag8() const { return TestRuleFlags(8); }
  void SetStateFlag8() { SetRuleFlags(8); }
  void ClearStateFlag8() { ClearRuleFlags(8); }

  // Settings kept in the application profile.
  int GetMessageSpeed() const;
  int SetMessageSpeed(int speed);
  int GetMessageWaitMs() const;
  // The argument is a bit mask and not a bit number, as in the calls below: 1, 2, 256, 512 and
  // 1024 are separate bits of the same settings.
  BOOL IsBGMEnabled() const { return TestConfig(1); }
  void EnableBGM() { SetConfig(1, true); }
  void DisableBGM() { SetConfig(1, false); }
  BOOL IsSEEnabled() const { return TestConfig(2); }
  void EnableSE() { SetConfig(2, true); }
  void DisableSE() { SetConfig(2, false); }
  // The Clear and Set queries are exact opposites of one bit, so no third state exists.
  BOOL IsToshiChoiceFlagClear() const { return !TestConfig(256); }
  BOOL IsToshiChoiceFlagSet() const { return TestConfig(256); }
  void SetToshiChoiceFlag() { SetConfig(256, true); }
  void ClearToshiChoiceFlag() { SetConfig(256, false); }
  BOOL IsKunshuChoiceFlagClear() const { return !TestConfig(512); }
  BOOL IsKunshuChoiceFlagSet() const { return TestConfig(512); }
  void SetKunshuChoiceFlag() { SetConfig(512, true); }
  void ClearKunshuChoiceFlag() { SetConfig(512, false); }
  // Bit 1024 is the new game's one battle option (its 戰爭畫面 choice; the
  // in-game settings keep it as it is). Turned off it does two things, each
  // read where it acts: the siege skips its scenes, and every chance of a
  // battle is drawn keyed, so that a battle reloaded plays as it did.
  BOOL IsBattleAnimationOff() const { return TestConfig(1024); }
  BOOL IsBattleRandomKeyed() const { return TestConfig(1024); }
  void SetBattleAnimationOff() { SetConfig(1024, true); }
  void ClearBattleAnimationOff() { SetConfig(1024, false); }

  // Turn orders of the command phase.
  int SetKunshuOrder(const CKunshuList& list);
  CKunshu* GetCurrentKunshu() const;
  BOOL IsKunshuOrderEmpty() const { return m_kunshuOrder.IsEmpty(); }
  CKunshu* NextKunshu();
  int CopyKunshuOrder(CKunshuList& list) const;
  int SetBushouOrder(const CBushouList& list);
  CBushou* GetCurrentBushou() const;
  BOOL IsBushouOrderEmpty() const { return m_bushouOrder.IsEmpty(); }
  CBushou* NextBushou();
  int CopyBushouOrder(CBushouList& list) const;

  // Historical events and story chains.
  void SetEventDone(int n);
  BOOL IsEventDone(int n) const;
  void ClearEventDone(int n);
  void SetChainAOfficer(CBushou* b);
  CBushou* GetChainAOfficer() const { return m_chainA; }
  // Stamps the year and month the calendar shows at the moment of the call. Called after the month
  // has advanced, it records the new month; a second call overwrites the first stamp.
  void MarkChainADate1() { MarkDate(m_chainADates[0]); }
  void MarkChainADate2() { MarkDate(m_chainADates[1]); }
  int GetChainADate1Year() const { return m_chainADates[0].year; }
  int GetChainADate1Month() const { return m_chainADates[0].month; }
  int GetChainADate2Year() const { return m_chainADates[1].year; }
  int GetChainADate2Month() const { return m_chainADates[1].month; }
  void SetChainBOfficer(CBushou* b);
  CBushou* GetChainBOfficer() const { return m_chainB; }
  void MarkChainBDate1() { MarkDate(m_chainBDates[0]); }
  void MarkChainBDate2() { MarkDate(m_chainBDates[1]); }
  void MarkChainBDate3() { MarkDate(m_chainBDates[2]); }
  int GetChainBDate1Year() const { return m_chainBDates[0].year; }
  int GetChainBDate1Month() const { return m_chainBDates[0].month; }
  int GetChainBDate2Year() const { return m_chainBDates[1].year; }
  int GetChainBDate2Month() const { return m_chainBDates[1].month; }
  int GetChainBDate3Year() const { return m_chainBDates[2].year; }
  int GetChainBDate3Month() const { return m_chainBDates[2].month; }
  // The 10 in the parameter is not enforced by the language, which passes a bare pointer. The
  // caller must supply room for ten entries, here and in GetRanking.
  void SetRanking(const RankingEntry entries[10]);
  void GetRanking(RankingEntry entries[10]) const;

  // Biography ring.
  int AddHistory(CBushou* b, const char* text, int statusMask, int year, int month);
  int CollectHistory(const CBushou* b, CHistoryList& list) const;
  void RemoveHistoryOf(const CBushou* b);
  void WritePlayerHistory(CBushou* b);
  void ClearHistory();
  int GetHistoryHead() const { return m_ringHead; }
  int GetHistoryTail() const { return m_ringTail; }

  BOOL HasNoPlayer() const;
  void GetComment(CString& text) const { text = m_comment; }
  void SetComment(const char* text) { m_comment = text; }
  BOOL HasComment() const;

  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL WriteSaveRecord(BYTE* rec) const;
  BOOL ReadSaveRecordEx(const BYTE* rec);
  BOOL WriteSaveRecordEx(BYTE* rec) const;

 private:
  struct Date {
    int year;
    int month;
  };
  // Can be const because it only reads the calendar and writes through the reference. The Mark
  // calls that use it are not const, since they hand in the record's own dates.
  void MarkDate(Date& d) const { d = {m_year, m_month}; }
  static unsigned PackDate(const Date& d);
  static Date UnpackDate(unsigned v);
  BOOL TestConfig(unsigned bit) const;
  void SetConfig(unsigned bit, bool on);
  void ReadCommon(const BYTE* rec, bool scenario);
  void WriteCommon(BYTE* rec) const;

  int m_id = 0;
  int m_year = 0;
  int m_month = 0;
  int m_scenario = 0;
  // Each list is the member's own, separate from the list that a caller passes to the Set and Copy
  // calls.
  CKunshuList m_kunshuOrder{50};
  CBushouList m_bushouOrder{50};
  int m_driftLevel = 0;
  int m_driftRange = 0;
  std::uint32_t m_storedWord = 0;
  std::uint16_t m_storedTable[54] = {};
  // The four flag words are 16 bits wide, which is why their setters and clearers cast the result
  // back.
  std::uint16_t m_scenarioFlags = 0;
  std::uint16_t m_optionFlags = 0;
  std::uint16_t m_variantFlags = 0;
  std::uint16_t m_elapsed = 0;
  std::uint32_t m_randomKey = 0;
  std::uint16_t m_ruleFlags = 0;
  std::uint16_t m_eventDone[kEventDoneWords] = {};
  int m_startYear = 0;
  int m_startMonth = 0;
  // These pointers have no default value here, unlike the numbers around them, so the constructor
  // has to fill them before anything reads them. The same goes for m_ranking, m_chainA and
  // m_chainB.
  CBushou* m_storedOfficers[5];
  CString m_comment;
  RankingEntry m_ranking[10];
  CBushou* m_chainA;
  // Both dates start as year 0, month 0, which no calendar month from 1 to 12 can produce, so an
  // unstamped date can be told from a stamped one.
  Date m_chainADates[2] = {};
  CBushou* m_chainB;
  Date m_chainBDates[3] = {};
  int m_ringHead = 0;
  int m_ringTail = 0;
  // Kept apart from m_randomKey: setting either key through its setter leaves the other unchanged.
  std::uint32_t m_missionKey = 0;
};

// The message speed a stored profile value gives: one outside 0-15 reads as
// the default 7.
int StoredMessageSpeed(int stored);

// A repeatable number 0..n-1 from two keys and the game record's random key;
// draws nothing from the random streams.
int KeyedRandom(int n, int key1, int key2);
