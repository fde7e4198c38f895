#pragma once
// CWarKoujousenFlowProcess: the siege of a war from its set-up to its
// decision. It prepares the units, shows the siege view (unless the siege is
// fought without display; where the siege screen does not show, the siege
// is handed to the computer at its start), then runs siege days until the war holds a
// result: the defender's order phase and units, the attacker's order phase
// and units, the removal of units without soldiers and the day end.
#include "war/siege/SiegeProcess.h"

class CWarKoujousenFlowProcess : public CWarKoujousenProcess {
 public:
  // A day's order phase of one side starts again until the side has its
  // order, but at most this often: two runs are all a day needs (the day's
  // one strategy, then the order). A side still without an order after the
  // third has a commander who gives none, and asking him again would hold
  // the siege on that day for ever, so its units act one by one instead.
  static constexpr int kOrderPhaseRuns = 3;

  // The set-up, then each day: the arrivals, the defections, the action
  // order, each side's order phase and units (the defender first) and the
  // day end. Each side's three states follow one another.
  static constexpr int kStart = 1000;
  static constexpr int kArrivals = 1001;
  static constexpr int kDefections = 1002;
  static constexpr int kShow = 1003;
  static constexpr int kDayStart = 1004;
  static constexpr int kActionOrder = 1005;
  static constexpr int kClearOrders = 1006;
  static constexpr int kDefenderOrders = 1007;
  static constexpr int kDefenderOrdered = 1008;
  static constexpr int kDefenderUnits = 1009;
  static constexpr int kDefenderUnitsDone = 1010;
  static constexpr int kAttackerOrders = 1011;
  static constexpr int kAttackerOrdered = 1012;
  static constexpr int kAttackerUnits = 1013;
  static constexpr int kDayEnd = 1014;
  static constexpr int kDayEnded = 1015;

  // automatic 1: fought without display; 0: shown.
  CWarKoujousenFlowProcess(CTask* parent, int automatic);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 1; }

  int GetState() const { return m_state; }
  // Day ends the flow has run.
  int GetDays() const { return m_days; }

  // The siege's music: 9 when a ruler defends or serves in the city, else 10.
  static int ChooseSiegeMusic();

 private:
  bool IsAuto() const;
  void Prepare();
  void Show();
  void HandOver();
  // Units without soldiers leave; true (and state 2) once the result is set.
  bool RemoveEmptyUnits();
  using CWarProcess::Check;
  bool Check();
  void InfantryDefence();
  void StartOrderPhase(bool attacker);
  void AfterOrderPhase(bool attacker);
  void Finish();

  int m_state = kStart;
  int m_automatic;
  int m_music = -1;
  int m_days = 0;
  int m_phaseRuns[2] = {0, 0};  // the day's order phases, defender then attacker
};

// The war sequence's siege maker: shown (0) or automatic (1).
CTask* MakeKoujousenFlow(CTask* parent, int automatic);
