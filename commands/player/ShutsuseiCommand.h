#pragma once
// 出征: the player sends an army from the city against a neighbour, perhaps
// with a supporting army from another city of his force.
#include "commands/player/PlayerCommand.h"

class CShutsuseiCommand : public CCityCommand {
 public:
  CShutsuseiCommand(CTask* parent, CBushou* officer, CToshi* city);
  bool Start() override;
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int CollectParticipants(CBushouList& list, int& reason) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;

  // The cities of the force that could send a supporting army against the
  // target, and the player's pick among them (none for no support).
  int CollectReinforcementCities(CToshiList& out, CToshi* target) const;
  CToshi* ChooseReinforcementCity(CToshi* target);

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CToshiList m_targets{10};
};
