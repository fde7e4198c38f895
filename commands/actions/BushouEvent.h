#pragma once
// An event about one officer: the base of the court's requests to a force
// and of the officers' personal events. It knows its officer and answers
// three questions several of those events ask.
#include "events/Event.h"

class CBushou;
class CToshi;

class CBushouEvent : public CEvent {
 public:
  CBushouEvent(CTask* parent, int number, CBushou* officer);

  const char* GetName() override;
  CBushou* GetBushou() const { return m_officer; }
  // The strategist of the force he serves; the none officer without one.
  CBushou* GetGunshi() const;
  // Where his ruler stands; the none city without a ruler.
  CToshi* GetRulerToshi() const;
  // He holds every sacred beast there is (and there is at least one).
  bool HoldsAllSeijuu() const;

 private:
  CBushou* const m_officer;
};

// The officer holds every sacred beast there is (and there is at least one).
bool HoldsAllSeijuu(const CBushou* officer);
