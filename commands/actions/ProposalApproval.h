#pragma once
// How a group action's approver answers a proposal: the proposer states it
// when a player's officer is involved; a computer approver decides by the
// keyed chance; a human approver answers through the commands' approver
// (`ask` names his question for this action).
#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "turn/CommandAction.h"

template <class Action>
int AskProposalApproval(Action& action, CBushou* proposer, const CString& proposal,
                        int (CApprovalAskers::*ask)(Action&, const CString&)) {
  CBushou* approver = action.GetApprover();
  if (IsPlayerBushou(approver) || IsPlayerBushou(proposer)) action.ShowBushouSpeech(proposer, proposal);
  if (!IsPlayerBushou(approver)) return action.CGroupCommandAction::AskApproval();
  return ((*CommandServices().approvals).*ask)(action, proposal) == 1 ? 1 : 0;
}

// The same, proposed by the action's leader.
template <class Action>
int AskProposalApproval(Action& action, const CString& proposal, int (CApprovalAskers::*ask)(Action&, const CString&)) {
  return AskProposalApproval(action, action.GetLeader(), proposal, ask);
}
