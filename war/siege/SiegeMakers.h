#pragma once
// What the siege's order phases make through the siege's own commands: a
// unit's turn, and the conscription's question before its command. The war
// reaches them as WarServices().siegeMakers; a run with windows and one
// without have the same, SiegeCommandMakers().
class CString;
class CTask;
class CWarButai;

class CSiegeMakers {
 public:
  virtual ~CSiegeMakers() = default;
  // The controller of one unit's turn. player: the player's controller (the
  // unit panel), else the computer's; show and log as the siege's tasks
  // take them (log may be null). Null when there is nothing to run.
  virtual CTask* MakeUnitTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log) = 0;
  // The strategy menu's 徵兵 asks before its command is made.
  virtual bool ConfirmConscription(CWarButai* unit) = 0;
};

// The siege's commands.
CSiegeMakers& SiegeCommandMakers();
