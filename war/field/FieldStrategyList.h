#pragma once
// 策略 (kind 32): the door through which a staff officer uses one of his
// army's prepared strategies. The player picks from the strategy list; the
// computer scores every strategy it could use, takes the best and accepts
// it with a chance that grows with the score.
#include "war/WarCommand.h"

class CWarYasenSakuryakuCommand : public CWarCommand {
 public:
  CWarYasenSakuryakuCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 32, unit) {}
  // A staff officer who has neither moved nor used a strategy today.
  bool Check(int arg) override;
  void Run() override;

  // The strategy list is asked; the chosen strategy runs (kAfterStrategy).
  static constexpr int kStart = 1000;
  static constexpr int kAfterStrategy = 1017;

 private:
  int m_state = kStart;
};

class CWarYasenAutoSakuryakuCommand : public CWarCommand {
 public:
  CWarYasenAutoSakuryakuCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 32, unit) {}
  bool Check(int arg) override;
  void Run() override;
  // The record kind to use (5-19), or -1.
  int ChooseStrategy();
  // The score of the strategy of a record kind; 0 outside 5-19, -2 when
  // it cannot be used now.
  int GetStrategyScore(int recordKind);
  CWarCommand* CreateStrategyCommand(int recordKind);

  // The best strategy is chosen; it runs (kAfterStrategy) or nothing does.
  static constexpr int kStart = 1000;
  static constexpr int kAfterStrategy = 1018;

 private:
  int m_chosen = -1;
  int m_state = kStart;
};
