#pragma once
// CWarYasenSetupProcess: a field battle fought without display, as a plain
// line battle. The field is reduced to a bare plain with its objectives,
// the armies stand in fixed rows, and in every sweep each active unit, in
// action order, strikes the enemy facing it, confuses it by a stratagem or
// (attackers) takes an enemy-held objective, until the war has a result.
// A battle the shown field battle handed over goes on from where it was.
#include "war/WarButaiList.h"
#include "war/WarProcess.h"

class CWarYasenSetupProcess : public CWarProcess {
 public:
  // The computer's field battle: the armies line up and plan, then each day
  // every unit acts in turn (kNextUnit: Act picks melee, confusion or an
  // objective) until the battle is decided.
  static constexpr int kStart = 1000;
  static constexpr int kLineUp = 1001;
  static constexpr int kAttackPlan = 1003;
  static constexpr int kDefencePlan = 1004;
  static constexpr int kApplyDefencePlan = 1005;
  static constexpr int kRecordHistory = 1006;
  static constexpr int kLobbiedDefect = 1007;  // units lobbied before the battle go over
  static constexpr int kOrderUnits = 1008;
  static constexpr int kNextUnit = 1009;
  static constexpr int kMelee = 1010;
  static constexpr int kConfuse = 1011;
  static constexpr int kTakeObjective = 1012;
  static constexpr int kAfterAction = 1013;
  static constexpr int kDay = 1014;  // the day's turn runs as the child
  static constexpr int kAfterDay = 1015;
  static constexpr int kCheckMorale = 1016;
  static constexpr int kFinish = 1017;

  // The side lists the computer buys stratagems from, read cyclically.
  static const int kAttackerList[32];
  static const int kDefenderList[32];

  CWarYasenSetupProcess(CTask* parent, int continued);
  ~CWarYasenSetupProcess() override;
  bool Start() override;
  void Run() override;
  // Nobody watches this battle and none of its steps waits for input (each
  // day's turn runs as its child): it is stepped again at once, not one
  // heartbeat a unit's move while the player looks at a still town.
  bool HasMoreSteps() const override { return true; }
  int GetState() const { return m_state; }

  void LineUp(int armyKind);
  // Buys stratagems for side 0 or 3 while its budget lasts; stops when a
  // whole round of the list offers nothing usable it can pay for.
  void BuyStratagems(int side);
  static int DrawAttackPlan();
  static int DrawDefencePlan();
  // The unit's move: 1010 melee, 1011 confusion, 1012 objective, 1013 none.
  int Act(CWarButai* unit);
  void Melee(CWarButai* x);
  void Confuse(CWarButai* x);
  void TakeObjective(CWarButai* x);
  void CheckMorale();

 private:
  bool SpringTrap(CWarButai* unit);
  CWarButai* TargetOf(CWarButai* x) const;
  void Finish();

  CWarButaiList m_actions{50};
  CWarButai* m_current = nullptr;
  int m_continued;
  int m_state = kStart;
};
