#pragma once
// The base of the actions an officer takes for himself (trade, donation,
// training, seeking, service, rebellion, the interactions). Such an action
// pays for itself when it finishes: the acting officer's action points and
// his last command, whatever the outcome, and only once it was executed.
#include "turn/CommandAction.h"

class CPersonalAction : public CCommandAction {
 public:
  // The parent may be null when the action is made only to weigh it.
  CPersonalAction(CTask* parent, int index, CBushou* officer) : CCommandAction(parent, index, officer) {}

  void Finish() override { PayCosts(); }
  void PayCosts() override;
};

// Gold of purses and treasuries never leaves 0..3,000,000.
constexpr int kGoldCap = 3000000;
