#pragma once
// CWarSakusenLoopProcess: the operations phase of a war, between the
// opening and the field battle. It brings the armies onto the map, lets
// each side's staff size up the enemy, holds the war councils of the sides
// a player takes part in (on the operations view), has each side choose its
// plan (the computer's plan process, or the player's own phase), and places
// the armies for the plans chosen. A defender who keeps to the walls sends
// the war to the shown siege.
#include <vector>

#include "war/operations/SakusenProcess.h"

class CWarMapPos;

class CWarSakusenLoopProcess : public CWarSakusenProcess {
 public:
  // The attackers' council and plan, then the defenders'; a side the computer
  // runs skips its view and council. The entry animation is the revealed
  // entry point's.
  static constexpr int kStart = 1000;
  static constexpr int kSelectAttackerUnit = 1001;
  static constexpr int kArriveAllies = 1002;
  static constexpr int kEstimate = 1003;  // each side's guess at the other's wits
  static constexpr int kDeployAttackers = 1004;
  static constexpr int kShowAttackerView = 1005;
  static constexpr int kAttackerCouncil = 1006;
  static constexpr int kAttackerEntryAnimation = 1007;
  static constexpr int kAttackerEnemyReport = 1008;
  static constexpr int kAttackerPlanPhase = 1009;
  static constexpr int kAttackerPlanChoice = 1010;
  static constexpr int kAttackerAfterChoice = 1011;
  static constexpr int kSelectDefenderUnit = 1012;
  static constexpr int kDeployDefenders = 1013;
  static constexpr int kShowDefenderView = 1014;
  static constexpr int kDefenderCouncil = 1015;
  static constexpr int kDefenderEntryAnimation = 1016;
  static constexpr int kDefenderEnemyReport = 1017;
  static constexpr int kDefenderPlanPhase = 1018;
  static constexpr int kDefenderPlanChoice = 1019;
  static constexpr int kDefenderAfterChoice = 1020;
  static constexpr int kPlaceArmies = 1021;

  // How long the entry animation may hold the loop (7 frames of 250 ms).
  static constexpr int kEntryFrameMs = 250;
  static constexpr int kEntryFrames = 7;

  explicit CWarSakusenLoopProcess(CTask* parent);
  void Run() override;

  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }
  int GetIntelligenceLevel(int side) const { return side == 0 ? m_attackerLevel : m_defenderLevel; }
  int IsEntryRevealed() const { return m_entryRevealed; }

  // Placement of one army around a centre cell; units that find no cell
  // stay waiting. Returns the number placed.
  static int PlaceArmyAround(int armyKind, CWarMapPos centre);
  // The last step: reinforcements wait again, an ambush places both main
  // armies, holding the city sends the war to the siege.
  void PlaceArmies();

 private:
  void Step();
  void SelectShownUnit(bool attacker);
  void Deploy(bool attacker);
  void ShowView();
  // Council and the entry reveal; the next state.
  int OpenCouncil(bool attacker);
  bool EntryAnimationDone() const;
  void PlanPhase(bool attacker);
  void PlanChoice(bool attacker);
  void AfterChoice(bool attacker);
  // The player's phase; without the operations screen the computer's plan
  // process when the side still has to plan.
  void PushPlayerPhase(int side, int confirm, bool plan);
  void PushPlanProcess(bool attacker, int mode);

  int m_attackerLevel = -1;
  int m_defenderLevel = -1;
  int m_entryRevealed = 0;
  int m_planBefore = -1;
  int m_state = kStart;
  unsigned m_animationStart = 0;
};

// The operations phase as the war sequence's maker.
CTask* MakeOperationsPhase(CTask* parent);
