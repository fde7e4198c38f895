#pragma once
// The events of the interactions: their bases, and the runners that try an
// interaction's fixed list of events and play the first whose condition
// holds.
#include "commands/actions/BushouEvent.h"

class CEventListProcess;

// An officer's own event; officer A is the event's officer.
class CPersonalEvent : public CBushouEvent {
 public:
  CPersonalEvent(CTask* parent, int number, CBushou* a) : CBushouEvent(parent, number, a) {}
  const char* GetName() override;
};

// What happens on a visit (or by letter) between A and B. The intimacy of A
// toward B is taken when the event is built, for its report.
class CVisitEvent : public CPersonalEvent {
 public:
  CVisitEvent(CTask* parent, int number, CBushou* a, CBushou* b);
  const char* GetName() override;
  CBushou* GetTarget() const { return m_target; }
  void ReportIntimacy(int sound);

 private:
  CBushou* const m_target;
  const int m_oldIntimacy;
};

// What A meets on his patrol. His standing with the people of his city is
// taken when the event is built, for its report.
class CPatrolEncounter : public CPersonalEvent {
 public:
  CPatrolEncounter(CTask* parent, int number, CBushou* a);
  const char* GetName() override;
  void ReportStanding(int sound);

 private:
  const int m_oldStanding;
};

// The event lists, in the order tried, each ended by -1.
extern const int kVisitEventList[33];
extern const int kLetterEventList[3];
extern const int kPatrolEventList[17];

CEventListProcess* NewVisitEventRunner(CTask* parent, CBushou* a, CBushou* b);
CEventListProcess* NewLetterEventRunner(CTask* parent, CBushou* a, CBushou* b);
CEventListProcess* NewPatrolEventRunner(CTask* parent, CBushou* a);
