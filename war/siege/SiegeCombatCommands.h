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
  static constexpr int kStart = 1000;
  static constexpr int kChooseAttack = 1004;  // a volley or a direct attack runs as the child

  CWarKoujousenKougekiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  // 0 no attack, 1 close combat, 2-5 missiles of mode 0-3.
  int ChooseAttackMode() const;
  // The units the actor can strike or shoot, in slot order.
  static int ListTargets(CWarButaiList& list, const CWarButai* actor);
  static bool HasTarget(const CWarButai* actor);

 private:
  int m_state = kStart;
  int m_show;
  CString* m_log;
};

enum KyuusenMode : int { kKyuusenArrows = 0, kKyuusenFireArrows = 1, kKyuusenStones = 2, kKyuusenFireStones = 3 };

class CWarKoujousenKyuusenCommand : public CWarCommand {
 public:
  // A volley, for a repeating crossbow a second one, then the target's counter
  // volley; each with its scene played, waited for and done.
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kVolleyScene = 1002;
  static constexpr int kVolleyScenePlaying = 1003;
  static constexpr int kVolleySceneDone = 1004;
  static constexpr int kVolley = 1005;
  static constexpr int kSecondVolleyCheck = 1006;
  static constexpr int kSecondVolleyScene = 1007;
  static constexpr int kSecondVolleyScenePlaying = 1008;
  static constexpr int kSecondVolleySceneDone = 1009;
  static constexpr int kSecondVolley = 1010;
  static constexpr int kAfterVolley = 1011;
  static constexpr int kCounterCheck = 1012;
  static constexpr int kCounterScene = 1013;
  static constexpr int kCounterScenePlaying = 1014;
  static constexpr int kCounterSceneDone = 1015;
  static constexpr int kCounterVolley = 1016;
  static constexpr int kAfterCounter = 1017;

  CWarKoujousenKyuusenCommand(CTask* parent, CWarButai* unit, int mode, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  // One volley; true when the target lost all its soldiers.
  bool Volley(CWarButai* shooter, CWarButai* target);
  // The winner's growth, the loser's defeat and the result test.
  void AfterVolley(CWarButai* winner, CWarButai* loser, bool markActed);
  // The target shoots back: arrows only, and only an archer with 回射.
  bool CanCounterVolley() const;

 private:
  int m_state = kStart;
  int m_mode;
  [[maybe_unused]] int m_show;
  CString* m_log;
};

class CWarKoujousenChokusetsuCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kAttackScene = 1002;
  static constexpr int kAttackScenePlaying = 1003;
  static constexpr int kRestScene = 1004;
  static constexpr int kClash = 1005;
  static constexpr int kAfterClash = 1006;

  CWarKoujousenChokusetsuCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  bool Check(int) override { return true; }
  void Run() override;

  void Clash();
  void AfterClash();
  // The close-combat power of the target against the actor.
  static int CounterPower(const CWarButai* actor, const CWarButai* target);

 private:
  int m_state = kStart;
  [[maybe_unused]] int m_show;
  CString* m_log;
};

class CWarKoujousenIkkiCommand : public CWarCommand {
 public:
  // The challenge, then the answer: the defender's player, the player over his
  // unit, or the computer; an accepted challenge is fought as a duel.
  static constexpr int kStart = 1000;
  static constexpr int kChallenge = 1001;
  static constexpr int kWhoAnswers = 1002;
  static constexpr int kPlayerAnswers = 1003;
  static constexpr int kControllerAnswers = 1004;
  static constexpr int kComputerAnswers = 1005;
  static constexpr int kAccepted = 1006;
  static constexpr int kRefused = 1007;
  static constexpr int kDuel = 1008;
  static constexpr int kAfterDuel = 1009;

  CWarKoujousenIkkiCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  // Only in a shown battle: a siege run without display has no duels.
  bool Check(int) override;
  void Run() override;

  static int ListTargets(CWarButaiList& list, const CWarButai* actor);
  static bool HasTarget(const CWarButai* actor);
  // How much the challenged officer wants to fight.
  int ComputeDuelAppeal() const;

 private:
  // The computer's answer: 1006 accepted, 1007 refused.
  int ComputerAnswer();
  bool AskController(CBushou* challenger, CBushou* defender);
  void AfterDuel();

  int m_acceptance = -1;
  IkkiRecord m_record;
  int m_state = kStart;
  int m_show;
  CString* m_log;
};

class CWarKoujousenHamonCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kGateScene = 1002;
  static constexpr int kGateScenePlaying = 1003;
  static constexpr int kRestScene = 1004;
  static constexpr int kBatterGate = 1005;
  static constexpr int kAfterGate = 1006;

  CWarKoujousenHamonCommand(CTask* parent, CWarButai* unit, int show, CString* log);
  // Only a loyal attacker batters the gate.
  bool Check(int) override;
  void Run() override;

  void BatterGate();
  void GateCounterAttack();

 private:
  void Report();

  CWarButai* m_counter = nullptr;
  int m_state = kStart;
  [[maybe_unused]] int m_show;
  CString* m_log;
  int m_before = 0, m_after = 0;
  int m_soldiersBefore = 0, m_soldiersAfter = 0;
};
