#pragma once
// Events: task objects with an event number 0-74 whose check is the event's
// condition and whose work runs Begin, Execute (until it answers null) and
// Finish. A list process tries the numbers of its list in order and runs
// the first event whose check passes; the monthly trigger is such a list.
// The replay runs one event in the test mode, in which every condition
// passes and the world is left as it was.
#include "app/GameProcess.h"

constexpr int kEventCount = 75;
// What an event answers its parent when it has run to its end; a list
// stops at it.
constexpr int kEventRanResult = 11;

bool IsEventNumber(int n);

// The test mode: on (1) the events' effects on the world are skipped.
// Turning it on keeps the game record's event-done flags and turning it off
// puts them back, so a replay never closes a chain of the running game.
void SetEventTestMode(int flag);
bool IsEventTestMode();

class CEvent : public CGameProcess {
 public:
  CEvent(CTask* parent, int number);

  void Run() override;
  int OnEnd() override { return kEventRanResult; }

  virtual const char* GetName();
  virtual void Begin() {}
  // The event's work: null when done; non-null to be called again at the
  // next step (after pushing a child itself when it waits for one).
  virtual CTask* Execute() = 0;
  virtual void Finish() {}

  int GetEventNumber() const { return m_number; }
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

  static int Random(int n);
  static bool Chance(int percent);

 protected:
  const int m_number;
  int m_state = kProcessFirstState;
};

// The numbered historical and story events. Messages go to the document's
// message window with the limit 3.
class CHistoricalEvent : public CEvent {
 public:
  using CEvent::CEvent;
  bool Check(int arg) override { return CTask::Check(arg); }
  void DoShowMessage(const char* text, int sound) override;

 protected:
  // The shared opening of every numbered event's condition: 1 passes at
  // once (test mode), 0 fails (base check, done flag, events switched off),
  // -1 goes on with the event's own conditions.
  int CheckCommon(int arg);
  // The shared opening of Execute: the done flag (also in the test mode)
  // and, outside it, the seen-event flag of the profile.
  void MarkRun();
};

class CEventListProcess : public CMainMapProcess {
 public:
  // `list`: event numbers, ended by any value outside 0-74; not owned.
  CEventListProcess(CTask* parent, const int* list);

  void Run() override;
  virtual CEvent* MakeEvent(int number) {
    (void)number;
    return nullptr;
  }

  int GetPosition() const { return m_position; }

 private:
  const int* m_list;
  int m_position = 0;
  int m_state = kProcessFirstState;
};

// Builds the event of one number for the monthly trigger (its one-argument
// form) or for the replay (with the none officers); null when it cannot. A
// number without an event of its own gets a stand-in whose check always
// fails, and the month never builds the events that need a visit's, a
// letter's or a patrol's officers.
using EventMaker = CEvent* (*)(CTask* parent, int number);
CEvent* MakeMonthlyEvent(CTask* parent, int number);
CEvent* MakeReplayEvent(CTask* parent, int number);

// The 26 numbers the month tries, in order, then -1.
extern const int MonthlyEventList[27];

class CMonthlyEventTrigger : public CEventListProcess {
 public:
  explicit CMonthlyEventTrigger(CTask* parent);
  int GetTypeCode() const override { return 34769; }
  CEvent* MakeEvent(int number) override { return MakeMonthlyEvent(this, number); }
};

// Runs one event in the test mode and turns the mode off when it returns.
class CEventReplayProcess : public CGameProcess {
 public:
  CEventReplayProcess(CTask* parent, int number) : CGameProcess(parent), m_number(number) {}
  void Run() override;
  virtual CEvent* MakeEvent(int number) { return MakeReplayEvent(this, number); }

 private:
  int m_number;
  int m_state = kProcessFirstState;
};

// The replay's titles: the numbered events of this family in ascending
// order, ended by {-1, nullptr}.
struct EventTitle {
  int number;
  const char* title;  // Big5
};
extern const EventTitle kEventTitles[35];
