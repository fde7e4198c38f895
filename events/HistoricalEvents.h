#pragma once
// The numbered historical and story events: their conditions, scenes and
// effects. The month tries those that can start by themselves; the visit,
// letter and patrol runners build the others with their officers.
#include "events/Event.h"

class CBushou;
class CKunshu;

// The number of rulers among officers 15, 17, 494, 292 and 486, with the
// five answers in that order.
int RulerCountOfFive(int answers[5]);

// The levy of event 57 from the ruler city of f2: its reserve first, then
// its ordinary officers in chain order, then the strategist when he is
// there and after him officer 15. Nobody goes below 0.
void LevyTroops(CKunshu* f2, int amount);
// The current date lies between the two dates, both included.
bool IsInDateRange(int year1, int month1, int year2, int month2);

// An event with its shared opening of Check and Execute.
class CNumberedEvent : public CHistoricalEvent {
 public:
  using CHistoricalEvent::CHistoricalEvent;
  bool Check(int arg) override;
  CTask* Execute() override;

 protected:
  // The event's own conditions (after the common ones).
  virtual bool Condition() = 0;
  // History, messages, scenes and effects.
  virtual void Run2() = 0;
  // Shows message `id` as the event's message (no sound).
  void Say(int id, std::initializer_list<const CGameObject*> params = {});
  void SayText(const CString& text, int sound = -1);
  bool Testing() const;
};

// One officer or a pair, with a mode where the event keeps one.
class COfficerEvent : public CNumberedEvent {
 public:
  COfficerEvent(CTask* parent, int number, CBushou* first = nullptr, CBushou* second = nullptr);

 protected:
  // Tried by the month: no officers.
  bool ByMonth() const;
  int m_mode = 0;
  CBushou* m_first;
  CBushou* m_second;
};

#define TAVO_EVENT_CLASS(Name, Number)                                                \
  class Name : public COfficerEvent {                                                 \
   public:                                                                            \
    explicit Name(CTask* parent, CBushou* first = nullptr, CBushou* second = nullptr) \
        : COfficerEvent(parent, Number, first, second) {}                             \
                                                                                      \
   protected:                                                                         \
    bool Condition() override;                                                        \
    void Run2() override;                                                             \
  }

TAVO_EVENT_CLASS(CEvent00, 0);
TAVO_EVENT_CLASS(CEvent01, 1);
TAVO_EVENT_CLASS(CEvent02, 2);
TAVO_EVENT_CLASS(CEvent04, 4);
TAVO_EVENT_CLASS(CEvent05, 5);
TAVO_EVENT_CLASS(CEvent06, 6);
TAVO_EVENT_CLASS(CEvent07, 7);
TAVO_EVENT_CLASS(CEvent09, 9);
TAVO_EVENT_CLASS(CEvent10, 10);
TAVO_EVENT_CLASS(CEvent11, 11);
TAVO_EVENT_CLASS(CEvent52, 52);
TAVO_EVENT_CLASS(CEvent53, 53);
TAVO_EVENT_CLASS(CEvent54, 54);
TAVO_EVENT_CLASS(CEvent55, 55);
TAVO_EVENT_CLASS(CEvent56, 56);
TAVO_EVENT_CLASS(CEvent57, 57);
TAVO_EVENT_CLASS(CEvent58, 58);
TAVO_EVENT_CLASS(CEvent59, 59);
TAVO_EVENT_CLASS(CEvent60, 60);
TAVO_EVENT_CLASS(CEvent61, 61);
TAVO_EVENT_CLASS(CEvent62, 62);
TAVO_EVENT_CLASS(CEvent63, 63);
TAVO_EVENT_CLASS(CEvent64, 64);
TAVO_EVENT_CLASS(CEvent65, 65);
TAVO_EVENT_CLASS(CEvent66, 66);
TAVO_EVENT_CLASS(CEvent67, 67);
TAVO_EVENT_CLASS(CEvent68, 68);
TAVO_EVENT_CLASS(CEvent69, 69);
TAVO_EVENT_CLASS(CEvent70, 70);
TAVO_EVENT_CLASS(CEvent71, 71);
TAVO_EVENT_CLASS(CEvent72, 72);
TAVO_EVENT_CLASS(CEvent73, 73);
TAVO_EVENT_CLASS(CEvent74, 74);

#undef TAVO_EVENT_CLASS

// The palace coup: it keeps the ruler it was built for and, once the coup
// starts, his force.
class CEvent03 : public COfficerEvent {
 public:
  explicit CEvent03(CTask* parent);

 protected:
  bool Condition() override;
  void Run2() override;

 private:
  void Coup();
  CBushou* m_protagonist;
  CKunshu* m_force;
};

// The officers scattered by the coup, in the order they flee.
extern const int CoupScatterList[8];
