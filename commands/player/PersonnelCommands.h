/*
 * Declares the commands that open a personnel dialog and turn the answer into an action. Each
 * class fixes its command id in the constructor and inherits the checks and the reason texts
 * through CPersonnelCommand. MakeDirectAction and MakeProposal mostly lead to one private MakeWith
 * and differ in its flag, so both forms share a dialog. Classes with m_targets fill it in Check
 * and read it when the dialog opens, which makes Check the first call.
 */
#pragma once
// The personnel commands (錄用, 搜索, 移動, 召集, 輸送) and the free
// officer's 流浪: each checks what it can reach, opens its dialog and
// builds the action with the player's choice.
#include <span>

#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Toshi.h"

// Forward declarations are enough, as the actions appear below just as references.
class CIdouAction;
class CRokuyouAction;
class CShoushuuAction;
class CSousakuAction;
class CYusouAction;

// Shows the family's own reasons (no destination, nobody to summon,
// nothing to send) as their messages.
class CPersonnelCommand : public CCityCommand {
 public:
  using CCityCommand::CCityCommand;
  void GetReasonText(int id, CString& text) override;
};

// Recruiting needs an officer as its target, so Check scans the officers rather than the cities
// and fails with a reason when none qualifies.
class CRokuyouCommand : public CPersonnelCommand {
 public:
  CRokuyouCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonnelCommand(parent, CMD_RECRUIT, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  // Rewritten by each Check; the dialog takes its own list from it.
  CBushouList m_targets{50};
};

// Has no Check of its own and keeps no targets: the base class alone decides whether a search is
// possible.
class CSousakuCommand : public CPersonnelCommand {
 public:
  CSousakuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonnelCommand(parent, CMD_SEARCH, officer, city) {}
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};

class CIdouCommand : public CPersonnelCommand {
 public:
  CIdouCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonnelCommand(parent, CMD_MOVE, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }
  // The destinations as the last Check left them; empty before the first one and after a failed
  // one.
  const CToshiList& GetTargets() const { return m_targets; }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CToshiList m_targets;
};

// Keeps no target list, because the destination is the executing city itself. What can be missing
// is officers, so the special reason is given in CollectParticipants instead of Check.
class CShoushuuCommand : public CPersonnelCommand {
 public:
  CShoushuuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonnelCommand(parent, CMD_SUMMON, officer, city) {}
  int CollectParticipants(CBushouList& list, int& reason) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};

// Differs from the others in two ways: it rewords general reasons for a wanderer, and it acts for
// the officer alone, without participants.
class CRurouCommand : public CPersonnelCommand {
 public:
  CRurouCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonnelCommand(parent, CMD_WANDER, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  // Wandering has no proposal form; callers get null here.
  CTask* MakeProposal(CBushouList&) override { return nullptr; }

 private:
  CToshiList m_targets;
};

// Check looks at the city's stocks first and at the destinations second, so an empty store is
// reported before a missing destination.
class CYusouCommand : public CPersonnelCommand {
 public:
  CYusouCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonnelCommand(parent, CMD_TRANSPORT, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CToshiList m_targets;
};

// The personnel commands by their menu ids.
std::span<const PlayerCommandEntry> PersonnelCommands();

// Each command's dialog with the proposal in it, read-only for a human
// approver: 1 approves.
int AskMoveApprovalInDialog(CIdouAction& action);
int AskSummonApprovalInDialog(CShoushuuAction& action);
int AskTransportApprovalInDialog(CYusouAction& action);
int AskSearchApprovalInDialog(CSousakuAction& action);
int AskRecruitApprovalInDialog(CRokuyouAction& action);
