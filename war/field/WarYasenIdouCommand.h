#pragma once
// The field battle's move (kind 2): a walk cell by cell along the unit's
// order path, cut short by the enemy's zone of control, hidden enemies,
// ambushers and traps; the forced march (25) and evasion (20) that prepare
// a walk; and the trap check that sets off the trap of a cell.
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarMapNode.h"
#include "war/field/WarYasenTrapProcess.h"

class CBushou;

class CWarYasenIdouCommand : public CWarCommand {
 public:
  // The walk, a cell at a time: a trap found on the way (by an evading unit),
  // the step and its animation, the cell entered, ambushers' strikes and an
  // enemy's contact, then on to the next cell or to the end.
  static constexpr int kStart = 1000;
  static constexpr int kPlanPath = 1001;
  static constexpr int kTrapDetectionRoll = 1002;
  static constexpr int kDetectTrap = 1003;
  static constexpr int kTrapFound = 1004;
  static constexpr int kStep = 1005;
  static constexpr int kStepAnimation = 1006;
  static constexpr int kEnterCell = 1007;
  static constexpr int kAfterEnter = 1012;
  static constexpr int kFindAmbushers = 1013;
  static constexpr int kAmbusherStrikes = 1014;
  static constexpr int kAfterAmbush = 1015;
  static constexpr int kEnemyContact = 1016;
  static constexpr int kBlocked = 1017;  // a hidden enemy on the path struck first
  static constexpr int kContinueOrArrive = 1018;
  static constexpr int kAbort = 1019;  // the unit fell on the way
  static constexpr int kFinish = 1020;

  CWarYasenIdouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;

 private:
  // One state of the walk; false when the step must end here.
  bool Advance();
  void PlanPath();
  void DetectTrap();
  void StepToNextCell();
  void EnterCell();
  void CheckAmbushCover();
  void FindAmbushers();
  bool AmbusherStrike();
  void CheckEnemyContact();
  void ContinueOrArrive();
  void AbortMove();
  void FinishMove();
  CWarMapPos NextCell() const;

  CWarMapNodeList m_path{50};
  CWarMapNodeList m_reach{50};
  CWarMapPos m_step;
  int m_steps = 0;
  CWarButaiList m_ambushers{50};
  CBushou* m_blocker = nullptr;
  int m_state = kStart;
};

class CWarYasenKyoukouCommand : public CWarCommand {
 public:
  static constexpr int kCost = 10;
  CWarYasenKyoukouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
};

class CWarYasenKihiCommand : public CWarCommand {
 public:
  static constexpr int kCost = 10;
  static constexpr int kMerit = 100;
  CWarYasenKihiCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
};

class CWarYasenAutoKyoukouCommand : public CWarYasenKyoukouCommand {
 public:
  static constexpr int kPushCommand = 1000;  // the forced march runs as the child

  using CWarYasenKyoukouCommand::CWarYasenKyoukouCommand;
  void Run() override;

 private:
  int m_autoState = kPushCommand;
};

class CWarYasenAutoKihiCommand : public CWarYasenKihiCommand {
 public:
  static constexpr int kPushCommand = 1000;  // the evasion runs as the child

  using CWarYasenKihiCommand::CWarYasenKihiCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = kPushCommand;
};

class CWarYasenTrapCheckProcess : public CWarYasenTrapProcess {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kTrapDone = 1002;  // the trap's process has run

  CWarYasenTrapCheckProcess(CTask* parent, CWarButai* unit) : CWarYasenTrapProcess(parent, unit) {}
  CWarYasenTrapCheckProcess(CTask* parent, int x, int y) : CWarYasenTrapProcess(parent, x, y) {}
  void Run() override;

 private:
  int m_endMessage = 0;
  int m_state = kStart;
};
