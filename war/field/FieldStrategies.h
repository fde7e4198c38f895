#pragma once
// The fifteen strategies of the field battle (kinds 33-47): the staff
// officer spends one prepared record on each use. Every command here adds
// to its shared rule the order of the steps, the targets, the chance tests,
// the field view's effects and the computer's score; each finishes by
// marking the unit and spending the record, success or not (變天 and 風向
// cancelled in their own dialogs spend nothing).
#include "war/WarButaiList.h"
#include "war/WarMapNode.h"
#include "war/WarStrategyCommands.h"

// 連環 and 神速 exist only in the field; their rule is the record test.
class CWarFieldOnlyStrategy : public CWarStrategyCommand {
 public:
  using CWarStrategyCommand::CWarStrategyCommand;
};

// ---- 連環 (33): enemies on water held in place ----
class CWarYasenRenkanCommand : public CWarFieldOnlyStrategy {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kTargetEffectsPlaying = 1006;  // the targets' effects play, then the strategy works on them

  CWarYasenRenkanCommand(CTask* parent, CWarButai* unit) : CWarFieldOnlyStrategy(parent, 33, unit) {}
  void Run() override;
  int GetAutoScore() override;
  // 100 - INT / 7, less 50 for an officer of the navy.
  static int GetChainChance(const CWarButai* target);
  bool PassesChain(const CWarButai* target) const;

 private:
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 神速 (34): the own side's mobility doubled ----
class CWarYasenShinsokuCommand : public CWarFieldOnlyStrategy {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kTargetEffectsPlaying = 1006;  // the targets' effects play, then the strategy works on them

  CWarYasenShinsokuCommand(CTask* parent, CWarButai* unit) : CWarFieldOnlyStrategy(parent, 34, unit) {}
  void Run() override;
  int GetAutoScore() override;
  static void Hasten(CWarButai* unit);

 private:
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 造謠 (35) ----
class CWarYasenZouyouCommand : public CWarZouyouCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kDesertionEffectPlaying = 1005;
  static constexpr int kFinish = 1008;

  CWarYasenZouyouCommand(CTask* parent, CWarButai* unit) : CWarZouyouCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  CWarButai* PickTarget() const;
  static int GetChance(const CWarButai* actor, const CWarButai* target);

 private:
  CWarButai* m_target = nullptr;
  int m_state = kStart;
};

// ---- 謾罵 (36) ----
class CWarYasenManbaCommand : public CWarManbaCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenManbaCommand(CTask* parent, CWarButai* unit) : CWarManbaCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  CWarButai* GetOpponent() const;
  int GetChance() const;
  void OnInsult1() override { RewardLevel(1); }
  void OnInsult2() override { RewardLevel(2); }
  void OnInsult3() override { RewardLevel(3); }

 private:
  void RewardLevel(int level);
  int m_state = kStart;
};

// ---- 鼓舞 (37) ----
class CWarYasenKobuCommand : public CWarKobuCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kRecoverEffectsPlaying = 1006;

  CWarYasenKobuCommand(CTask* parent, CWarButai* unit) : CWarKobuCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  int GetChance() const;
  void OnInspire1() override { RewardLevel(1); }
  void OnInspire2() override { RewardLevel(2); }
  void OnInspire3() override { RewardLevel(3); }
  // The field shows the recovery over the units before their marks go.
  int RestoreOrder(int chance) override;

 private:
  void RewardLevel(int level);
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 仙術 (38) ----
class CWarYasenSenninCommand : public CWarSenninCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kRecoverEffectsPlaying = 1006;

  CWarYasenSenninCommand(CTask* parent, CWarButai* unit) : CWarSenninCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  void OnHealed(CWarButai* unit, int amount) override { ShowHealAmount(unit, amount); }
  virtual void ShowHealAmount(CWarButai* unit, int amount);

 private:
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 變天 (39): weather -1 asks the player or decides for the computer ----
class CWarYasenHentenCommand : public CWarHentenCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;

  CWarYasenHentenCommand(CTask* parent, CWarButai* unit, int weather)
      : CWarHentenCommand(parent, unit), m_weather(weather) {}
  void Run() override;
  int GetAutoScore() override;
  int GetChance() const;

 private:
  int m_weather;
  int m_state = kStart;
};

// ---- 風向 (40): wind 9 asks the player or draws for the computer ----
class CWarYasenFuukouCommand : public CWarFuukouCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1004;
  static constexpr int kTrapChecks = 1009;  // the burning traps are sprung, one a step
  static constexpr int kFinish = 1010;
  static constexpr int kChooseWind = 9;
  CWarYasenFuukouCommand(CTask* parent, CWarButai* unit, int wind) : CWarFuukouCommand(parent, unit), m_wind(wind) {}
  void Run() override;
  int GetAutoScore() override;
  int GetChance() const;
  // The compass's answers 100-108 as winds; -1 outside.
  static int WindOfAnswer(int answer);

 private:
  void BurnAfterWind();
  int m_wind;
  CWarMapNodeList m_cells{50};
  int m_state = kStart;
};

// ---- 落雷 (41) ----
class CWarYasenRakuraiCommand : public CWarRakuraiCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kNextStrike = 1007;  // the next of the rolled strikes
  static constexpr int kStrikeEffectPlaying = 1009;
  static constexpr int kFinish = 1012;

  CWarYasenRakuraiCommand(CTask* parent, CWarButai* unit) : CWarRakuraiCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  int GetChance() const;

 private:
  CWarButai* m_target = nullptr;
  int m_state = kStart;
};

// ---- 幻術 (42) ----
class CWarYasenGenjutsuCommand : public CWarGenjutsuCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kIllusionPlaying = 1005;
  static constexpr int kTargetEffectsPlaying = 1008;  // the targets' effects play, then the strategy works on them

  CWarYasenGenjutsuCommand(CTask* parent, CWarButai* unit) : CWarGenjutsuCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  static int GetChance(const CWarButai* actor, const CWarButai* target);

 private:
  void Bewilder(CWarButai* target);
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 反間 (43) ----
class CWarYasenHankanCommand : public CWarHankanCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenHankanCommand(CTask* parent, CWarButai* unit) : CWarHankanCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  // The enemy's staff officer, else its commander-in-chief.
  CBushou* GetOpponent() const;
  int GetChance(const CBushou* opponent) const;

 private:
  int m_state = kStart;
};

// ---- 急援 (44) ----
class CWarYasenKyuuenCommand : public CWarKyuuenCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenKyuuenCommand(CTask* parent, CWarButai* unit) : CWarKyuuenCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  static int GetCallChance(const CWarButai* unit, int arrivalDay);

 private:
  bool Call(int armyKind);
  int m_success = 0;
  int m_state = kStart;
};

// ---- 暗殺 (45) ----
class CWarYasenAnsatsuCommand : public CWarAnsatsuCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenAnsatsuCommand(CTask* parent, CWarButai* unit) : CWarAnsatsuCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;
  CWarButai* PickTarget() const;
  static int GetChance(const CWarButai* actor, const CWarButai* target);

 private:
  CWarButai* m_target = nullptr;
  int m_state = kStart;
};

// ---- 增計 (46) ----
class CWarYasenZoukeiCommand : public CWarZoukeiCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kRecoverEffectsPlaying = 1004;

  CWarYasenZoukeiCommand(CTask* parent, CWarButai* unit) : CWarZoukeiCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;

 private:
  CWarButaiList m_list{50};
  int m_state = kStart;
};

// ---- 聖旨 (47) ----
class CWarYasenSeishiCommand : public CWarSeishiCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenSeishiCommand(CTask* parent, CWarButai* unit) : CWarSeishiCommand(parent, unit) {}
  void Run() override;
  int GetAutoScore() override;

 private:
  int m_state = kStart;
};

// The field command of a strategy kind 33-47 (變天 and 風向 to be chosen),
// null outside.
CWarCommand* CreateFieldStrategy(int kind, CTask* parent, CWarButai* unit);
