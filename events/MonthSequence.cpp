/*
 * Registers one factory function for each of three month phases. No task is built here; that
 * happens when the sequence calls a factory and passes the parent task.
 */
#include "events/MonthSequence.h"

#include "app/GameProcess.h"
#include "events/Event.h"
#include "events/MonthlyProcess.h"
#include "turn/CommandPhase.h"

namespace {
CTask* MakeCommandPhase(CTask* parent) { return new CCommandPhase(parent); }
CTask* MakeMonthlyEvents(CTask* parent) { return new CMonthlyEventTrigger(parent); }
}  // namespace

void AddMonthPhases(CSequencePhases& phases) {
  phases.Add(SequencePhase::Monthly, &MakeMonthlyProcess);
  phases.Add(SequencePhase::MonthlyEvents, &MakeMonthlyEvents);
  phases.Add(SequencePhase::CommandPhase, &MakeCommandPhase);
}
