#pragma once
// The month between two command phases: the calendar, the bookkeeping of
// officers, cities and forces, careers, calamities, the economy, and the
// yearly sub-phases pushed as child tasks. One month step per call of Run.
// Speech, messages and questions go through the turn display (headless it
// records and answers from its script); every notable outcome of a month
// is also written to the month log when one is installed.
#include <string>
#include <vector>

#include "app/GameProcess.h"

class CBushou;
class CToshi;
class CKunshu;
class CItem;
class CGameRecord;
class CToshiList;
class CBushouList;
class CSceneScript;
class CSceneDialogue;

// The base of the monthly process and of its yearly sub-phases.
class CSubPhase : public CMainMapProcess {
 public:
  using CMainMapProcess::CMainMapProcess;
  // A treasure the giver can spare for the receiver; the none treasure when
  // he has nothing fit to give.
  CItem* ChooseRulerGift(CBushou* giver, CBushou* receiver);

  // What a contest's champion is given by its host: the prize scene (or,
  // when the contest is not shown, one line), merit, fame and gold, the
  // host's treasure or a salary rise, the report of the change and the
  // champion's thanks in loyalty.
  struct ContestPrize {
    int music;          // the prize scene's music
    int unseenMessage;  // the line told when the contest is not shown
    CItem* treasure = nullptr;  // given: the treasure, or the none treasure
    int salaryRise = 0;         // given: the rise when no treasure was
  };
  // False (nothing given) when the host has no force left to give from.
  bool GiveContestPrize(CBushou* winner, CBushou* host, bool display, ContestPrize& prize);

  // A contest's invitation: the messenger brings `announce` and the
  // officer chooses 參加 (0), 不參加 (1) or 參觀 (2); anything else counts
  // as declining.
  static int InviteToContest(CBushou* officer, int announce, int question);
  // The messenger's own words to an officer.
  static void MessengerSays(const CString& text);
  // Who speaks for a contest before the ruler: the force's strategist, or
  // else its officer of highest merit other than the ruler.
  static CBushou* FindContestAdviser(CKunshu* force, const CBushouList& officers, CBushou* ruler);

  // A value's change told as the game process reports one (nothing for an
  // empty text, the whole text on one page), but through the presenter as
  // every line of the month is: the month also runs without the game's
  // document, where the game process would show nothing.
  void ReportObjectChange(CGameObject* object, int column, int oldValue, int waitCode);

 protected:
  // The task's handling of the states below the first step (0 and 1 end,
  // 2 returns to the parent, others restart): true when it acted.
  bool HandleEndStates(int& state);
};

constexpr int kMonthlyTypeCode = 33769;

class CMonthlyProcess : public CSubPhase {
 public:
  // The month's work, one state per step in this order; the yearly
  // sub-phases run as children.
  static constexpr int kRepairCities = 1000;
  static constexpr int kSpareStep = 1001;  // does nothing
  static constexpr int kAdvanceMonth = 1002;
  static constexpr int kRefreshMap = 1003;
  static constexpr int kOldAgeDeaths = 1004;
  static constexpr int kBringOutWaitingOfficers = 1005;
  static constexpr int kRefreshOfficers = 1006;
  static constexpr int kClearCityMarks = 1007;
  static constexpr int kClearForceMarks = 1008;
  static constexpr int kCountDownCityKnowledge = 1009;
  static constexpr int kDecayIntimacy = 1010;
  static constexpr int kRewardLongService = 1011;
  static constexpr int kDipperPhase = 1012;  // the Dippers' fame ranking
  static constexpr int kTitlePhase = 1013;
  static constexpr int kTournamentPhase = 1014;
  static constexpr int kPoetryPhase = 1015;
  static constexpr int kPromoteOfficers = 1016;
  static constexpr int kMoveLocusts = 1017;
  static constexpr int kEndLocusts = 1018;
  static constexpr int kMovePlague = 1019;
  static constexpr int kEndPlague = 1020;
  static constexpr int kRaiseDisasters = 1021;
  static constexpr int kUpdateMerchants = 1022;
  static constexpr int kGrowPopulation = 1023;
  static constexpr int kCollectTaxes = 1024;
  static constexpr int kHarvest = 1025;
  static constexpr int kUpdatePacts = 1026;
  static constexpr int kUpdateMarketRates = 1027;
  static constexpr int kMoveEmperor = 1028;
  static constexpr int kRefreshMapAtEnd = 1029;  // the last state

  explicit CMonthlyProcess(CTask* parent);
  int GetTypeCode() const override { return kMonthlyTypeCode; }
  bool Start() override;
  void Run() override;
  // Each of its steps does one piece of the books and never waits for
  // input (messages and questions are modal inside a step; the yearly
  // phases run as children): the idle loop steps it again at once.
  bool HasMoreSteps() const override { return true; }

  int GetYear() const { return m_year; }
  int GetMonth() const { return m_month; }
  int GetElapsedMonths() const { return m_elapsedMonths; }

  // ---- the calendar and the bookkeeping ----
  void AdvanceMonth();
  void RenewMonthKey();
  int GetSeasonMusic();
  void RefreshMainMap();
  void RepairCities();
  int ProcessOldAgeDeaths();
  void RefreshOfficers();
  void ClearCityMarks();
  void ClearForceMarks();
  void CountDownCityKnowledge();
  void DecayIntimacy();
  static bool HasPlayerLeader(const CKunshu* force);
  void AddCityHistory(int messageId, CToshi* city);

  // ---- careers ----
  int BringOutWaitingOfficers();
  int RewardLongService();
  int PromoteOfficers();

  // ---- calamities and revolts ----
  int MoveLocusts();
  int EndLocusts();
  int MovePlague();
  int EndPlague();
  int RaiseDisasters();
  void StrikeWithLocusts(CToshi* city);
  void StrikeWithPlague(CToshi* city);
  void StrikeWithTyphoon(CToshi* city);
  void StrikeWithFlood(CToshi* city);
  void StrikeWithSnow(CToshi* city);
  // A negative count draws 1-3 after the shuffle, as the month does.
  void MarkHarvests(int count = -1);
  void BreakOutLocusts(int count);
  void RaiseTyphoon();
  void RaiseFlood();
  void BreakOutPlague();
  void RaiseSnow();
  void RaiseRevolts();
  int ResolveRevolt(CToshi* city);
  static bool IsPlayerInCharge(const CToshi* city);
  static int GetRevoltDemand(const CToshi* city);
  // The quarterly draw that picks the month's calamities (0-99).
  int DrawDisasterCode();

  // ---- the economy ----
  int UpdateMerchants();
  int GrowPopulation();
  int CollectTaxes();
  int Harvest();
  int UpdatePacts();
  int UpdateMarketRates();
  int MoveEmperor();
  void PayOfficer(CToshi* city, CBushou* officer);
  void FeedTroops(CToshi* city, CBushou* officer);
  void ExpireAlliance(CKunshu* force, CKunshu* other);
  void ExpireJointAttack(CKunshu* force);
  void EndJointAttackOf(CKunshu* force);
  static bool IsPactReportable(const CKunshu* force, const CKunshu* partner);
  void AddPactHistory(CKunshu* force, CKunshu* other);

 protected:
  CGameData* Data() const;
  CGameRecord* Record() const;
  // Speech, messages and the calamity report.
  void Say(CBushou* speaker, const CString& text);
  void Tell(const CString& text);
  void Report(const CToshiList& cities, int kind, const char* what);
  void AddHistoryTo(CBushou* officer, const CString& text, int statusMask);
  bool IsReturnToTitle() const;

 private:
  void PushSubPhase(int which);
  void JoinForce(CBushou* officer, CKunshu* force, CToshi* city, CBushou* ruler);
  void CeremonyFor(CBushou* officer);

  int m_state = kProcessFirstState;
  int m_year = 0;
  int m_month = 0;
  int m_elapsedMonths = 0;
};

// The yearly sub-phases the month pushes (0 the fame ranking, 1 titles,
// 2 the tournament, 3 the poetry contest).
using SubPhaseMaker = CTask* (*)(CTask* parent);

// One notable outcome of the month, for what watches it
// (EventServices().monthWatch).
void MonthLog(const std::string& line);


// Plays a stage scene of the month on the document, or, without one, on
// the display service (headless it records what would have shown).
int PlayMonthScene(CSceneScript& script, CSceneDialogue& dialogue);

// The phase factory the main sequence uses for the month.
CTask* MakeMonthlyProcess(CTask* parent);
