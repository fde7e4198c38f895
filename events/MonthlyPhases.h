#pragma once
// The yearly sub-phases of the month: the fame ranking of the Dippers,
// the advancement of rulers' titles with the naming of their states, and
// the poetry contest.
#include <array>

#include "world/GameRecord.h"

#include "events/MonthlyProcess.h"
#include "world/GameObjectList.h"

class CRank;

// ---- titles ----

// The advancement kinds 0-5, in the order they are tried.
struct TitleKind {
  int newRank;
  int proposal;      // the proposer's line
  int question;      // the ruler's yes/no question
  int friendshipLoss;
  int contributionLoss;
  int picture;
  int announcement;
  int historyRuler;  // kinds 3-5: the one entry for all
  int historyOthers;
};
const TitleKind& GetTitleKind(int kind);
// 即位為 / 自立為 / 受禪讓為 by kind.
const char* TitleVerb(int kind);

class CTitleAdvancePhase : public CSubPhase {
 public:
  // Each force in turn: one whose title may advance gets its court debate.
  static constexpr int kFirstForce = 1000;
  static constexpr int kCheckForce = 1002;
  static constexpr int kNextForce = 1004;

  explicit CTitleAdvancePhase(CTask* parent);
  bool Start() override;
  void Run() override;
  // The first kind the force qualifies for, or -1.
  static int FindAdvancement(CKunshu* force);

 private:
  int m_state = kProcessFirstState;
  int m_index = 0;
  CKunshu* m_force = nullptr;
};

class CStateNamePhase : public CSubPhase {
 public:
  // A player's force debates the new state name; a computer's announces it.
  static constexpr int kPickProposer = 1000;
  static constexpr int kDebate = 1002;
  static constexpr int kAnnounce = 1010;
  static constexpr int kApply = 1011;

  CStateNamePhase(CTask* parent, CKunshu* force, int kind);
  bool Start() override;
  void Run() override;
  // The name entry: 1 with a name in the buffer, 0 when none was entered.
  int EnterStateName();
  // The name test of the buffer; `error` gets the verdict.
  int ValidateStateName(CString& error) const;
  static int ValidateStateName(const char* name, int length, CString& error);

  const char* GetStateName() const { return m_name; }
  void SetStateName(const char* name);
  int GetOpinion() const { return m_opinion; }
  int GetState() const { return m_state; }

 private:
  bool StrategistMaySpeak() const;
  void Debate();
  bool Decide();
  void NameState();
  void Announce();
  void Apply();
  void WriteNameHistory();

  int m_state = kProcessFirstState;
  CKunshu* m_force;
  CBushou* m_ruler;
  CBushou* m_strategist;
  CBushou* m_proposer = nullptr;
  CBushouList m_others{50};
  int m_kind;
  CRank* m_rank;
  CRank* m_newRank;
  int m_opinion = -1;
  char m_name[13] = {};
};

// ---- the Dippers ----

struct RankingRow {
  int rank = -1;
  CBushou* officer = nullptr;
  int previous = -1;
};

class CDipperPhase : public CSubPhase {
 public:
  // The Dippers' board of the ten most famous officers.
  static constexpr int kSetUp = 1000;
  static constexpr int kIntroduce = 1001;
  static constexpr int kBuildRanking = 1002;
  static constexpr int kCheckRanking = 1003;  // ten officers, or no ranking
  static constexpr int kShowRanking = 1004;
  static constexpr int kPause = 1005;              // 1005 and 1006 pass
  static constexpr int kRewardPlayerRiser = 1007;  // a longer life or gold
  static constexpr int kBless = 1008;              // the blessed officer's stigmata
  static constexpr int kLastStep = 1009;           // passes, then the end

  explicit CDipperPhase(CTask* parent);
  bool Start() override;
  void Run() override;

  void SetUp();
  void BuildRanking();
  void Compare();
  const std::array<RankingRow, 10>& GetRows() const { return m_rows; }
  const std::array<int, 10>& GetMarks() const { return m_marks; }
  CBushou* GetLeader() const { return m_leader; }
  CBushou* GetBlessed() const { return m_blessed; }
  CBushou* GetRiser() const { return m_riser; }
  CBushou* GetPlayerRiser() const { return m_playerRiser; }
  int GetState() const { return m_state; }

 private:
  int m_state = kProcessFirstState;
  CBushouList m_ranked{50};
  RankingEntry m_previous[10];
  bool m_first = true;
  std::array<RankingRow, 10> m_rows{};
  std::array<int, 10> m_marks{};
  CBushou* m_leader = nullptr;
  CBushou* m_blessed = nullptr;
  CBushou* m_riser = nullptr;
  CBushou* m_playerRiser = nullptr;
};

// The ranking window's show: the rows and the four named officers. Where no
// board is shown the balloons it would show go to the turn display.
struct RankingShow {
  const std::array<RankingRow, 10>* rows;
  CBushou* leader;
  CBushou* blessed;
  CBushou* riser;
  CBushou* playerRiser;
};
// The balloons of the ranking, in order: {side (0 南斗, 1 北斗), text}.
std::vector<std::pair<int, CString>> RankingBalloons(const RankingShow& show);
// The same lines as speeches of the two deities, where no board is shown.
void SpeakRankingBalloons(const RankingShow& show);

// ---- the poetry contest ----

bool IsFamousPoet(const CBushou* b);
bool IsPoetryQualified(const CBushou* b);
int PoetKey(const CBushou* b);

class CPoetryContestPhase : public CSubPhase {
 public:
  // Each force in turn holds its contest when it can.
  static constexpr int kFirstForce = 1000;
  static constexpr int kClearContest = 1001;
  static constexpr int kLoadForce = 1002;
  static constexpr int kHoldContest = 1003;
  static constexpr int kNextForce = 1004;

  explicit CPoetryContestPhase(CTask* parent);
  int GetTypeCode() const override { return kMonthlyTypeCode; }
  bool Start() override;
  void Run() override;
  // Candidates, judges and invitations for the loaded force; true when the
  // contest is held.
  bool PrepareContest();
  void SetForce(CKunshu* force) { m_force = force; }
  const CBushouList& GetContestants() const { return m_contestants; }
  const CBushouList& GetJudges() const { return m_judges; }
  int GetState() const { return m_state; }

 private:
  void Spectate(CBushou* b);
  int m_state = kProcessFirstState;
  int m_index = 0;
  CKunshu* m_force = nullptr;
  CBushouList m_contestants{50};
  CBushouList m_judges{50};
  int m_display = 0;
};

class CPoetryContestRun : public CSubPhase {
 public:
  // The host's welcome; for each contestant his introduction, his poem
  // and the three judgements; then the winner.
  static constexpr int kWelcome = 1000;
  static constexpr int kNextContestant = 1001;
  static constexpr int kTakeContestant = 1002;
  static constexpr int kHostSpeaks = 1003;
  static constexpr int kIntroduce = 1004;
  static constexpr int kRecite = 1005;
  static constexpr int kBaseScore = 1006;
  static constexpr int kTakeJudge = 1007;
  static constexpr int kJudge = 1008;
  static constexpr int kNextJudge = 1009;
  static constexpr int kEndRecital = 1010;
  static constexpr int kJudgeWinner = 1011;

  CPoetryContestRun(CTask* parent, CKunshu* force, const CBushouList& contestants, const CBushouList& judges,
                    int display);
  int GetTypeCode() const override { return kMonthlyTypeCode; }
  bool Start() override;
  void Run() override;

  const std::array<int, 5>& GetTotals() const { return m_totals; }
  CBushou* GetWinner() const { return m_winner; }
  int BaseScore(const CBushou* contestant) const;
  int JudgeScore(CBushou* contestant, CBushou* judge);
  // The winner's index (-1 none); a tie lifts his total by 1 below 100.
  int FindWinner();
  void GivePrize();
  int GetState() const { return m_state; }

 private:
  // The judges speak from the other side of the screen.
  void Speak(CBushou* speaker, const CString& text, int placement = 0);
  CKunshu* m_force;
  CBushouList m_contestants{50};
  CBushouList m_judges{50};
  int m_display;
  CBushou* m_host = nullptr;
  int m_state = kProcessFirstState;
  int m_index = 0;
  int m_judge = 0;
  std::array<int, 5> m_totals{};
  int m_scores[3] = {};
  int m_base = 0;
  CBushou* m_contestant = nullptr;
  CBushou* m_judgeNow = nullptr;
  CBushou* m_winner = nullptr;
};
