#pragma once
// A stand-in for the war flow's siege: it runs siege days in the flow's
// order (the defender's order phase and units, the attacker's, the removal
// of units without soldiers, the day end) until the war holds a result or
// the given number of days has passed. The war flow's own siege replaces it
// in the running game; tests and the benchmark fight sieges with it.
#include "war/siege/SiegeProcess.h"

// After a side's order phase: true when the phase must run again (a
// strategy was used and no order given yet). A phase that ended with
// neither mark, or a repeated phase that still gave no order, leaves the
// side to individual orders, so a day's phases always end.
bool SettleSiegeOrderPhase(bool attacker, int phasesRun);

class CWarKoujousenDayStandIn : public CWarKoujousenProcess {
 public:
  // days: the days to run at most (< 1: until the result).
  CWarKoujousenDayStandIn(CTask* parent, int days);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }
  // The messages the day's tasks logged.
  const CString& GetSiegeLog() const { return m_siegeLog; }
  int GetDaysRun() const { return m_daysRun; }

 private:
  bool Decided() const;
  void StartOrderPhase(bool attacker);

  int m_state = 1000;
  int m_days;
  int m_daysRun = 0;
  int m_phases = 0;
  CString m_siegeLog;
};
