#pragma once
// The duel's tasks: CIkkiProcess runs one duel from its set-up to its
// result below the task that started it (a hunt, a battle command, a
// scene, a tournament bout) and hands that task 0 (A won), 1 (B won) or 2
// (a draw). CIkkiSakusenProcess asks the player for a duelist's strategy.
#include <memory>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "duel/IkkiBushou.h"
#include "duel/IkkiRecord.h"
#include "duel/IkkiRules.h"

class CIkkiViewLink;

class CIkkiBaseProcess : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
};

class CIkkiProcess : public CIkkiBaseProcess {
 public:
  // States of the duel: the opening (panels, stage, words, the walk to the
  // meeting point), then per round the strategies, the moves queued and
  // matched, and up to four exchanges of two moves, each move performed and
  // then taking effect; the fall and the close end it.
  static constexpr int kOpen = 1000;  // the view opens, the rules are set
  static constexpr int kOpened = 1001;
  static constexpr int kFirstIntroPanel = 1002;  // the first of three panels comes in
  static constexpr int kSecondIntroPanel = 1003;
  static constexpr int kThirdIntroPanel = 1004;
  static constexpr int kBuildStage = 1005;
  static constexpr int kComputeShares = 1006;
  static constexpr int kWordsOfA = 1007;  // the first duelist's words
  static constexpr int kWordsOfAAgain = 1008;
  static constexpr int kWordsOfB = 1009;
  static constexpr int kAskStrategyA = 1010;
  static constexpr int kAskStrategyB = 1011;
  static constexpr int kWalk = 1012;
  static constexpr int kMeet = 1013;
  static constexpr int kRoundStart = 1014;
  static constexpr int kFillQueueA = 1015;
  static constexpr int kFillQueueB = 1016;
  static constexpr int kMatchQueues = 1017;
  static constexpr int kPickFirstMover = 1018;
  static constexpr int kFirstMoves = 1019;
  static constexpr int kFirstTakesEffect = 1020;
  static constexpr int kSecondMoves = 1021;
  static constexpr int kSecondTakesEffect = 1022;
  static constexpr int kEndExchange = 1023;
  static constexpr int kEndRound = 1024;
  static constexpr int kFall = 1025;  // the loser falls
  static constexpr int kCloseDuel = 1026;
  static constexpr int kExhibitionQueues = 1027;  // a bout where nobody falls

  static constexpr int kTypeCode = 37769;
  // The longest a wait on the screen may last (virtual milliseconds): a
  // screen that never reports its animation done cannot hold the duel.
  static constexpr DWORD kWaitCeilingMs = 30000;

  // An officer against an officer (mode 0); record and script may be null.
  CIkkiProcess(CTask* parent, CBushou* a, CBushou* b, IkkiRecord* record, const IkkiScriptRecord* script);
  // An officer against the beast (mode 1); an invalid officer is replaced
  // by the current player's officer.
  CIkkiProcess(CTask* parent, CBushou* officer, IkkiRecord* record);
  ~CIkkiProcess() override;

  int GetTypeCode() const override { return kTypeCode; }
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return m_outcome; }
  void OnNotify(int, LPARAM, LPARAM) override {}
  // A duel nobody watches has nothing to wait for: the idle loop steps it
  // on without resting between its states, so that the bout is decided at
  // once rather than over seconds of a still screen.
  bool HasMoreSteps() const override { return m_mode == kIkkiHidden && m_state != -1; }

  void SetMode(int mode);
  // Clamped to 0-100 (a tournament's rematch starts at 30 and 30).
  void SetLives(int lifeA, int lifeB);
  // Lines of what the rules did (strategies, exchanges, damage, record);
  // null for none.
  void SetTrace(std::vector<std::string>* trace) { m_trace = trace; }
  // The screen; the default is made when the duel opens (not in mode 3).
  void SetView(std::unique_ptr<CIkkiViewLink> view);

  CIkkiBushou& A() { return m_a; }
  CIkkiBushou& B() { return m_b; }
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }
  int GetOutcome() const { return m_outcome; }
  // True once `ms` passed since the first call (at once in mode 3 or
  // without a screen showing the duel).
  bool WaitMs(int ms);

 private:
  void Step();
  bool Shown() const { return m_mode != kIkkiHidden && m_view; }
  // A wait on the screen: over when the condition fails, the screen is
  // gone or the ceiling has passed.
  bool Waiting(bool condition);
  void Say(CIkkiBushou* speaker, int message);
  void Play(int action, CIkkiBushou* actor, CIkkiBushou* reactor);
  void ShowIdle();
  void AskStrategy(CIkkiBushou& d, int next);
  void EndOfRound();
  void ClosingWords();
  void Close();
  void Trace(const std::string& line);
  CIkkiBushou* Other(CIkkiBushou* d) { return d == &m_a ? &m_b : &m_a; }

  CIkkiBushou m_a{0};
  CIkkiBushou m_b{1};
  int m_state = kOpen;
  int m_mode = kIkkiDuel;
  int m_round = 0;
  int m_exchange = 0;
  CIkkiBushou* m_winner;
  CIkkiBushou* m_loser;
  CIkkiBushou* m_first;
  CIkkiBushou* m_second;
  IkkiQueue m_queueA, m_queueB;
  CIkkiExchange m_rules;
  IkkiRecord* m_record = nullptr;
  IkkiScriptRecord m_script;
  DWORD m_waitStart = 0;
  bool m_waiting = false;
  DWORD m_screenWaitStart = 0;
  bool m_screenWaiting = false;
  int m_outcome = 2;
  std::unique_ptr<CIkkiViewLink> m_view;
  bool m_viewGiven = false;
  std::vector<std::string>* m_trace = nullptr;
};

// Asks the player for a duelist's strategy through the strategy window;
// the computer chooses when the window cannot open.
class CIkkiSakusenProcess : public CIkkiBaseProcess {
 public:
  static constexpr int kOpenWindow = 1000;
  static constexpr int kShowWindow = 1001;
  static constexpr int kAwaitAnswer = 1002;
  static constexpr int kHideWindow = 1003;
  static constexpr int kTakeAnswer = 1004;

  static constexpr const char* kWindowClass = "CIkkiSakusenDlg";
  CIkkiSakusenProcess(CTask* parent, CIkkiBushou* duelist);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return m_answer; }
  void OnNotify(int code, LPARAM value, LPARAM) override;

 private:
  int m_state = kOpenWindow;
  CIkkiBushou* m_duelist;
  bool m_answered = false;
  int m_answer = 2;
  bool m_windowOpen = false;
};

// The duel against the beast that a hunt starts: shown as the game shows
// its duels where there is a game window, resolved at once (mode 3)
// without one.
CTask* StartTigerDuel(CTask* parent, CBushou* officer, IkkiRecord* record);

// A tournament bout: mode 2 on the tournament screen or 3 unseen (always
// unseen without a game window); lives of -1 keep the duel's own.
CTask* StartTournamentBout(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB);

// Registers the duel's dialogs. The hunts reach the duel through
// StartTigerDuel, which the commands' scenes call; the tournament through
// the events' services.
void InstallDuel();
