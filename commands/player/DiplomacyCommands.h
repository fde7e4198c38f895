#pragma once
// 外交: the player's envoy, alliance, joint-attack, surrender and
// treaty-breaking commands. Each finds the forces (and cities) it may be
// given against, lets the player choose in its dialog and sends the envoy.
#include <span>

#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerCommandMakers.h"

class CCityCommandDlg;
class CDiplomacyAction;

class CDiplomacyCommand : public CCityCommand {
 public:
  CDiplomacyCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
      : CCityCommand(parent, index, officer, city) {}
  CTask* MakeDirectAction(CBushouList& participants) override { return MakeWith(participants, false); }
  CTask* MakeProposal(CBushouList& participants) override { return MakeWith(participants, true); }

 protected:
  // Runs the dialog (in the proposal mode for a proposal) and builds the
  // action from the player's choices; null when he cancels.
  virtual CTask* MakeWith(CBushouList& participants, bool proposal) = 0;
  // The dialog's answer, proposal mode set when asked.
  static bool RunDialog(CCityCommandDlg& dlg, bool proposal);
  // The valid forces other than the officer's, kept when `keep` says so.
  template <class Keep>
  int CollectForces(Keep keep);
  // The executing city must hold the least gift.
  bool CheckGold();
  bool CheckOtherForces();
  CKunshuList m_forces{50};
};

class CShishaCommand : public CDiplomacyCommand {
 public:
  CShishaCommand(CTask* parent, CBushou* officer, CToshi* city) : CDiplomacyCommand(parent, CMD_ENVOY, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;

 protected:
  CTask* MakeWith(CBushouList& participants, bool proposal) override;
};

class CDoumeiCommand : public CDiplomacyCommand {
 public:
  CDoumeiCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CDiplomacyCommand(parent, CMD_ALLIANCE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;

 protected:
  CTask* MakeWith(CBushouList& participants, bool proposal) override;
};

class CKyoudouCommand : public CDiplomacyCommand {
 public:
  CKyoudouCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CDiplomacyCommand(parent, CMD_JOINT_ATTACK, officer, city) {}
  bool Start() override;
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;

 protected:
  CTask* MakeWith(CBushouList& participants, bool proposal) override;

 private:
  CToshiList m_cities{10};
};

class CKankokuCommand : public CDiplomacyCommand {
 public:
  CKankokuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CDiplomacyCommand(parent, CMD_DEMAND_SURRENDER, officer, city) {}
  bool Check(int arg) override;

 protected:
  CTask* MakeWith(CBushouList& participants, bool proposal) override;
};

class CKiyakuCommand : public CDiplomacyCommand {
 public:
  CKiyakuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CDiplomacyCommand(parent, CMD_BREAK_TREATY, officer, city) {}
  bool Check(int arg) override;

 protected:
  CTask* MakeWith(CBushouList& participants, bool proposal) override;
};

// The five commands by their menu ids.
std::span<const PlayerCommandEntry> DiplomacyCommands();

// The envoy's dialog with the proposal's values, read-only for a human
// approver: 1 approves.
int AskDiplomacyInDialog(CDiplomacyAction& action);
