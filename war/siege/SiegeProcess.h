#pragma once
// The siege's processes: the base every siege task shares (its estimates
// and the strategy, weather and wind menus), the player-run base, the two
// sides' order phases (the computer's and the player's) and the phase in
// which one side's units take their turns.
#include "platform/mfc/String.h"
#include "war/WarButaiList.h"
#include "war/WarProcess.h"

class CSiegeScreen;
class CToshi;
class CWarCommand;
class CWarCommandMakers;

// A side's order of the day.
enum SiegeSideOrder { kSiegeAllAttack = 0, kSiegeAllGate = 1, kSiegeAllStandBy = 2, kSiegeAllRetreat = 3,
                      kSiegeIndividual = 4 };
// A unit's action for the siege day.
enum SiegeButaiAction { kSiegeActionAllAttack = 0, kSiegeActionAllGate = 1, kSiegeActionAllStandBy = 2,
                        kSiegeActionAllRetreat = 3, kSiegeActionOwn = 4, kSiegeActionAttack = 5, kSiegeActionGate = 6,
                        kSiegeActionStratagem = 7, kSiegeActionStandBy = 8 };
// The all-unit orders' command kinds.
enum : int { kSiegeKindAllAttack = 64, kSiegeKindAllGate = 65, kSiegeKindAllStandBy = 66, kSiegeKindAllRetreat = 67 };

class CWarKoujousenProcess : public CWarProcess {
 public:
  using CWarProcess::CWarProcess;
  ~CWarKoujousenProcess() override = default;

  // 1 unless the battle runs without display.
  static int SiegeShowFlag();
  // The siege screen (WarServices().siegeScreen).
  static CSiegeScreen& Screen();

  // Whether a siege strategy or stratagem (kinds 35-59) is open to the unit.
  bool HasUsableStrategy(CWarButai* unit);
  // The player's choice of strategy for the unit, not started; null when
  // none. noConfirm 0: a cancel asks whether to give up the strategy.
  CWarCommand* RunStrategyMenu(CWarButai* unit, CWarButai* partner, int noConfirm);
  CWarCommand* RunWeatherMenu(CWarButai* unit);
  CWarCommand* RunWindMenu(CWarButai* unit);
  // The wind of the wind dialog's result 100-108; -1 for any other value.
  static int WindOfButton(int result);

  // ---- the computer's estimates ----
  // True when starving the unit's enemy out works before the war ends;
  // days: the day its morale would reach 0 (10000 when false).
  bool EstimateStarvationDays(CWarButai* unit, int* days);
  // The soldiers of the attackers' units that can fight at the wall.
  static long long SumSiegeSoldiers();
  bool HasOverwhelmingSiegeForce();
  // The enemy unit with fewest soldiers that the unit reaches; ties go to
  // the lower slot.
  CWarButai* PickWeakestTarget(CWarButai* unit);
  // A side order's command for the unit (kinds 64-66; 67 with the city).
  CWarCommand* MakeSideOrderCommand(int order, CWarButai* unit, CToshi* city, int show, CString* log);
};

class CWarKoujousenPlayerProcess : public CWarKoujousenProcess {
 public:
  using CWarKoujousenProcess::CWarKoujousenProcess;
  void GetCommandState(int commandId, int& enabled, CString& text) override;
};

// ---- the computer's order phase ----
class CWarKoujousenAutoOrderProcess : public CWarKoujousenProcess {
 public:
  // The order is chosen at the start; its command runs as the child.
  static constexpr int kStart = 1000;

  CWarKoujousenAutoOrderProcess(CTask* parent, bool attacker, int show, CString* log);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }

  CWarCommand* ChooseOrder();
  CWarCommand* ChooseStrategy();
  CWarCommand* ChooseAllOrder();

 protected:
  bool m_attacker;
  int m_state = kStart;
  int m_show;
  CString* m_logTarget;
  // What the order's command logged.
  CString m_childLog;
};
class CWarKoujousenOffAutoOrderProcess : public CWarKoujousenAutoOrderProcess {
 public:
  CWarKoujousenOffAutoOrderProcess(CTask* parent, int show, CString* log)
      : CWarKoujousenAutoOrderProcess(parent, true, show, log) {}
};
class CWarKoujousenDefAutoOrderProcess : public CWarKoujousenAutoOrderProcess {
 public:
  CWarKoujousenDefAutoOrderProcess(CTask* parent, int show, CString* log)
      : CWarKoujousenAutoOrderProcess(parent, false, show, log) {}
};

// ---- the player's order phase ----
class CWarKoujousenOrderProcess : public CWarKoujousenPlayerProcess {
 public:
  // The commander's order panel and the order it starts.
  static constexpr int kStart = 1000;
  static constexpr int kOpenPanel = 1001;
  // The panel's choices: the attacker's and the defender's buttons in
  // another order.
  static constexpr int kOffStrategy = 1002;
  static constexpr int kOffStandBy = 1003;
  static constexpr int kOffRetreat = 1004;
  static constexpr int kOffIndividual = 1005;
  static constexpr int kDefRetreat = 1002;
  static constexpr int kDefStrategy = 1003;
  static constexpr int kDefIndividual = 1004;
  static constexpr int kDefStandBy = 1005;
  static constexpr int kAwaitPanel = 1006;  // the panel's notice moves on
  static constexpr int kOrderDone = 1007;
  static constexpr int kQuitToStartup = 1008;
  static constexpr int kStartAllAttack = 1010;
  static constexpr int kStartAllGate = 1011;

  CWarKoujousenOrderProcess(CTask* parent, bool attacker);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }
  int OnCommand(int a, LPARAM b, LPARAM c) override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

  // The defender's retreat: the chosen city, or the none city.
  CToshi* ChooseRetreatCity();
  int GetState() const { return m_state; }

 private:
  void StartOrderCommand(CWarCommand* command);
  void AnnounceStrategy(CWarCommand* command);
  void RunStrategy();
  void RunStandBy();
  void RunRetreat();
  void RunIndividual();

  bool m_attacker;
  int m_state = kStart;
};
class CWarKoujousenOffOrderProcess : public CWarKoujousenOrderProcess {
 public:
  explicit CWarKoujousenOffOrderProcess(CTask* parent) : CWarKoujousenOrderProcess(parent, true) {}
};
class CWarKoujousenDefOrderProcess : public CWarKoujousenOrderProcess {
 public:
  explicit CWarKoujousenDefOrderProcess(CTask* parent) : CWarKoujousenOrderProcess(parent, false) {}
};

// ---- one side's unit turns ----
class CWarKoujousenTurnProcess : public CWarKoujousenProcess {
 public:
  // The side's units are listed at the start, then each takes its turn.
  static constexpr int kStart = 1000;
  static constexpr int kNextUnit = 1001;

  // side 1 the attacker's units, 0 the defender's.
  CWarKoujousenTurnProcess(CTask* parent, int side, CString* log);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }

 private:
  int m_state = kStart;
  CWarButaiList m_units;
  CString* m_logTarget;
  int m_side;
  // Each unit's turn writes its log afresh: kept here turn by turn.
  CString m_childLog;
  CString m_turnLogs;
};

// Puts the siege's all-unit orders in the war's table of makers.
void AddSiegeAllOrderMakers(CWarCommandMakers& makers);
