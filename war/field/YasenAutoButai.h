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
  // The computer's turn of a unit: its first look, the staff officer's
  // strategy, the choice of action and of where to move, then the command
  // pushed for it (each push names the state the turn goes on in).
  static constexpr int kFirstLook = 1000;
  static constexpr int kFirstLookAgain = 1001;
  static constexpr int kStaffStrategyCheck = 1002;
  static constexpr int kDecideAction = 1003;
  static constexpr int kTryStratagem = 1004;
  static constexpr int kAfterStratagem = 1005;
  static constexpr int kEvade = 1006;
  static constexpr int kForcedMarch = 1007;
  static constexpr int kDispatch = 1008;  // by the unit's standing order
  static constexpr int kRetreatPoint = 1015;
  static constexpr int kAdvanceToTake = 1016;
  static constexpr int kSeekObjective = 1017;
  static constexpr int kHuntEnemy = 1018;
  static constexpr int kPursueOrderUnit = 1019;
  static constexpr int kPressOn = 1020;
  static constexpr int kFollowPlayerOrders = 1021;
  static constexpr int kMoveToTarget = 1022;
  static constexpr int kAfterMove = 1023;
  static constexpr int kAttack = 1024;
  static constexpr int kFallbackStratagem = 1025;  // a thinker's stratagem when no move serves
  static constexpr int kAfterFallbackStratagem = 1026;
  static constexpr int kStandBy = 1027;
  static constexpr int kPushRetreat = 1028;
  static constexpr int kStaffStrategy = 1029;
  static constexpr int kAfterStaffStrategy = 1030;
  static constexpr int kOccupy = 1031;

  CWarYasenAutoButaiCommand(CTask* parent, CWarButai* unit);
  void Run() override { Step(); }
  void Step();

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
  int m_state = kFirstLook;
  bool m_standByTried = false;
};
