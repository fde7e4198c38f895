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
  CWarYasenIdouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  int GetStepsWalked() const { return m_steps; }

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
  int m_state = 1000;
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
  using CWarYasenKyoukouCommand::CWarYasenKyoukouCommand;
  void Run() override;

 private:
  int m_autoState = 1000;
};

class CWarYasenAutoKihiCommand : public CWarYasenKihiCommand {
 public:
  using CWarYasenKihiCommand::CWarYasenKihiCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = 1000;
};

class CWarYasenTrapCheckProcess : public CWarYasenTrapProcess {
 public:
  CWarYasenTrapCheckProcess(CTask* parent, CWarButai* unit) : CWarYasenTrapProcess(parent, unit) {}
  CWarYasenTrapCheckProcess(CTask* parent, int x, int y) : CWarYasenTrapProcess(parent, x, y) {}
  void Run() override;

 private:
  int m_endMessage = 0;
  int m_state = 1000;
};
