#pragma once
// How a group action's approver answers a proposal: the proposer states it
// when a player's officer is involved; a computer approver decides by the
// keyed chance; a human approver answers in the command's dialog when one is
// installed, else with a Yes/No question.
#include "turn/CommandAction.h"

template <class Action>
int AskProposalApproval(Action& action, const CString& proposal, int (*asker)(Action&)) {
  CBushou* proposer = action.GetLeader();
  CBushou* approver = action.GetApprover();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer)) action.ShowBushouSpeech(proposer, proposal);
  if (!IsPlayerBushou(approver) || !asker) return action.CGroupCommandAction::AskApproval();
  return asker(action) == 1 ? 1 : 0;
}
