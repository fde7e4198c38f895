#pragma once
// The commands a human player gives from the command menus. A command acts
// for the player's officer from the city the map is focused on; it checks,
// lets the player choose in a dialog and hands an action to the command tree.
// It never changes the world itself, so a menu query may make, check and
// throw one away at any time.
#include "turn/CommandNode.h"

class CToshi;
class CToshiList;

class CPlayerCommand : public CCommandNode {
 public:
  CPlayerCommand(CTask* parent, int index, CBushou* officer, CToshi* city);
  bool Check(int arg) override;
  bool Start() override { return RunCheck(-1); }
  CToshi* GetExecToshi() const { return m_execCity; }
  // Lets the player pick a target city of the list for this command's
  // officer; the none city when he cancels.
  CToshi* SelectToshi(const CToshiList& cities, const char* caption, int type);

 private:
  CToshi* m_execCity;
};

class CCityCommand : public CPlayerCommand {
 public:
  CCityCommand(CTask* parent, int index, CBushou* officer, CToshi* city) : CPlayerCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

  virtual CTask* MakeDirectAction(CBushouList& participants) = 0;
  virtual CTask* MakeProposal(CBushouList& participants) = 0;
  virtual int CollectParticipants(CBushouList& list, int& reason);

  bool IsValidExecCity(CToshi* city, int& reason) const;
  CBushou* GetCommander() const;
  const CBushouList& GetParticipantList() const { return m_participants; }

 private:
  CBushouList m_participants{50};
};

// Where the officer may give city commands from: rulers and strategists any
// city of their force in the territory group they stand in, everyone else
// only his own city. Writes the reason only on the failures that have one.
bool IsValidCommandCity(CBushou* officer, CToshi* city, int& reason);
// The reason text of the city rules (4045, 4063, 4064, 4080); false for
// other ids.
bool GetCityReasonText(CBushou* officer, int id, CString& text);

// Orders officers by force, city and rank (ruler first), then the lower
// number first: larger keys come first. Invalid force or city count as 0.
long long BushouPlaceKey(const CBushou* officer);

// Player command ids: 33500 + 20 × group + item.
int PlayerCommandIndex(int id);
