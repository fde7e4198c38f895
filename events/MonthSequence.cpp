#include "events/MonthSequence.h"

#include "app/GameProcess.h"
#include "events/Event.h"
#include "events/MonthlyProcess.h"
#include "turn/CommandPhase.h"

namespace {
CTask* MakeCommandPhase(CTask* parent) { return new CCommandPhase(parent); }
CTask* MakeMonthlyEvents(CTask* parent) { return new CMonthlyEventTrigger(parent); }
}  // namespace

void InstallMonthPhases() {
  SetPhaseFactory(SequencePhase::Monthly, &MakeMonthlyProcess);
  SetPhaseFactory(SequencePhase::MonthlyEvents, &MakeMonthlyEvents);
  SetPhaseFactory(SequencePhase::CommandPhase, &MakeCommandPhase);
}
