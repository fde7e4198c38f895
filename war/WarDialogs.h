#pragma once
// The war's player dialogs that its tasks open: the siege's order list, the
// strategy preparation and the summon dialog. The war reaches them as
// WarServices().warDialogs. A run without windows has HeadlessWarDialogs():
// the orders keep every unit commanded, nothing is prepared, and the
// summoning names the beasts through the document's choice.
class CWarButai;

// The marks the order list hands back, by row: the unit slot (50 for an
// empty row) and its delegation mark.
struct WarOrderChoice {
  int units[25];
  int marks[25];
};

class CWarDialogs {
 public:
  virtual ~CWarDialogs() = default;
  // The siege's order list for a side (non-zero the attacker): 1 OK with
  // the choice filled, 2 cancel.
  virtual int ChooseSiegeOrders(int side, WarOrderChoice* choice) = 0;
  // The strategy preparation for side 0 or 3: 1 OK (the prepared records
  // are in the war), 2 cancel.
  virtual int PrepareStrategies(int side, bool campaign) = 0;
  // The summon dialog for a player-run actor (field 1 the field battle,
  // 0 the siege), offering the beasts whose bit is set in `offered` (bit b
  // for beast b): 100-103 choose beast 0-3, anything else nothing.
  virtual int ChooseBeast(CWarButai* actor, int field, int offered) = 0;
};

// The dialogs of a run without windows.
CWarDialogs& HeadlessWarDialogs();
