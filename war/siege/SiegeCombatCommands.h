#pragma once
// The fighting commands of a siege unit's turn: the attack (kind 4), which
// chooses close combat (5) or missiles (6), the duel challenge (10) and the
// blows on the gate (63). Each carries its own rules; the unit's opponent
// is set by the controller before the command starts.
#include "duel/IkkiRecord.h"
#include "platform/mfc/String.h"
#include "war/WarCommand.h"

class CWarButaiList;

class CWarKoujousenKougekiCommand : public CWarCommand {
 public:
  CWarKoujousenKougekiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  // 0 no attack, 1 close combat, 2-5 missiles of mode 0-3.
  int ChooseAttackMode() const;
  // The units the actor can strike or shoot, in slot order.
  static int ListTargets(CWarButaiList& list, const CWarButai* actor);
  static bool HasTarget(const CWarButai* actor);

 private:
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

enum KyuusenMode : int { kKyuusenArrows = 0, kKyuusenFireArrows = 1, kKyuusenStones = 2, kKyuusenFireStones = 3 };

class CWarKoujousenKyuusenCommand : public CWarCommand {
 public:
  CWarKoujousenKyuusenCommand(CTask* parent, CWarButai* unit, int mode, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  // One volley; true when the target lost all its soldiers.
  bool Volley(CWarButai* shooter, CWarButai* target);
  // The winner's growth, the loser's defeat and the result test.
  void AfterVolley(CWarButai* winner, CWarButai* loser, bool markActed);
  // The target shoots back: arrows only, and only an archer with 回射.
  bool CanCounterVolley() const;
  int GetMode() const { return m_mode; }

 private:
  int m_state = 1000;
  int m_mode;
  [[maybe_unused]] int m_show;
  CString* m_log;
};

class CWarKoujousenChokusetsuCommand : public CWarCommand {
 public:
  CWarKoujousenChokusetsuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  void Clash();
  void AfterClash();
  // The close-combat power of the target against the actor.
  static int CounterPower(const CWarButai* actor, const CWarButai* target);

 private:
  int m_state = 1000;
  [[maybe_unused]] int m_show;
  CString* m_log;
};

class CWarKoujousenIkkiCommand : public CWarCommand {
 public:
  CWarKoujousenIkkiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  // Only in a shown battle: a siege run without display has no duels.
  bool Check(int) override;
  void Run() override;

  static int ListTargets(CWarButaiList& list, const CWarButai* actor);
  static bool HasTarget(const CWarButai* actor);
  // How much the challenged officer wants to fight.
  int ComputeDuelAppeal() const;
  int GetAcceptance() const { return m_acceptance; }
  const IkkiRecord& GetRecord() const { return m_record; }

 private:
  // The computer's answer: 1006 accepted, 1007 refused.
  int ComputerAnswer();
  bool AskController(CBushou* challenger, CBushou* defender);
  void AfterDuel();

  int m_acceptance = -1;
  IkkiRecord m_record;
  int m_state = 1000;
  int m_show;
  CString* m_log;
};

class CWarKoujousenHamonCommand : public CWarCommand {
 public:
  CWarKoujousenHamonCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  // Only a loyal attacker batters the gate.
  bool Check(int) override;
  void Run() override;

  void BatterGate();
  void GateCounterAttack();
  CWarButai* GetCounterAttacker() const { return m_counter; }

 private:
  void Report();

  CWarButai* m_counter = nullptr;
  int m_state = 1000;
  [[maybe_unused]] int m_show;
  CString* m_log;
  int m_before = 0, m_after = 0;
  int m_soldiersBefore = 0, m_soldiersAfter = 0;
};
