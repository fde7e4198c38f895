#pragma once
// The turn of a computer-run field unit (or a player's unit that takes no
// orders this turn): a fixed order of tests picks a strategy, a stratagem,
// evasion, a forced march, a move, an attack, occupation, a retreat or
// standing by, and runs the chosen commands one after another. The commands
// come from the war's command makers by kind (in their computer form); a
// kind without a maker is dropped at its start and the turn goes on.
#include "war/WarCommand.h"
#include "war/WarMapNode.h"

class CWarObjective;

class CWarYasenAutoButaiCommand : public CWarCommand {
 public:
  CWarYasenAutoButaiCommand(CTask* parent, CWarButai* unit);
  void Run() override { Step(); }
  void Step();
  int GetState() const { return m_state; }

  // ---- decision tests ----
  int Begin();
  int DecideAction();
  bool NeedsForcedMarch() const;
  bool CanOccupyHere() const;
  bool IsEnemyWithinReach() const;
  bool HasTargets() const;
  bool IsThinker() const;

  // ---- movement planners: true when the move target is set ----
  bool AdvanceToTake();
  bool SeekObjective();
  bool HuntEnemy();
  bool PressOn();
  bool PursueOrderUnit();
  bool FollowPlayerOrders();
  bool AdvanceToOrderCell();
  bool PlanMoveToTarget();
  bool FindStagingCell(CWarMapPos& wanted);
  // False on a map without objectives.
  bool NearestObjective(CWarMapPos& out) const;
  bool NearestKnownEnemy(CWarMapPos& out) const;
  void HoldPosition();

  // The cells the unit reaches from (x, y) with its mobility; occupied
  // cells too when `occupied`.
  int CollectReach(CWarMapNodeList& list, int x, int y, bool occupied) const;

 private:
  // Pushes the field command of the kind in its computer form; false when
  // there is none (the turn goes on as if it had been dropped).
  bool Push(int kind, int next);
  int Dispatch();
  int DefaultChoice();
  int March();
  int RetreatPoint();
  int AfterMoving();
  // The head of (reach ∩ order path to `to`), farthest from the start.
  bool HeadOnPath(const CWarMapNodeList& reach, const CWarMapPos& to, CWarMapPos& out);
  void SetMoveTarget(const CWarMapPos& p);

  CWarMapPos m_start;
  int m_state = 1000;
  bool m_standByTried = false;
};
