#pragma once
// The field battle's missiles: arrows (kind 6), fire arrows (7) and the
// volley (8), each with the computer's form that picks a target and pushes
// the shot. Missiles draw no counter-strike, but a target with 回射 shoots
// back once with plain arrows; a crossbow unit with 連弩 shoots twice.
#include <cstdint>

#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarMapNode.h"

// Whether the unit may shoot at its target cell now (all three missiles).
bool CanShootAtTarget(const CWarButai* unit);

// What the three missile commands share: the shot, the hit and the answer.
class CWarYasenMissileCommand : public CWarCommand {
 public:
  CWarYasenMissileCommand(CTask* parent, int kind, CWarButai* unit) : CWarCommand(parent, kind, unit) {}

 protected:
  // Aims at the target, works out the damage and starts the shot.
  void BeginShot(CWarButai* target);
  // Applies the damage to the target: true when a second shot follows.
  bool ApplyHit(CWarButai* target);
  // The final damage of a base damage against the target's cell.
  static int FinishDamage(long long base, const CWarButai* target);
  // The target shoots back when it can: true when the shot was pushed.
  bool PushReturnFire(CWarButai* target);
  virtual int ComputeDamage(const CWarButai* target) = 0;
  virtual bool IsFire() const { return false; }
  virtual bool IsVolley() const { return false; }

  // The states of a one-target shot (arrows, fire arrows): a hit may shoot
  // again once.
  static constexpr int kStart = 1000;
  static constexpr int kFirstShotPlaying = 1002;
  static constexpr int kFirstHit = 1003;
  static constexpr int kSecondShot = 1004;
  static constexpr int kSecondShotPlaying = 1005;
  static constexpr int kSecondHit = 1006;
  static constexpr int kConclude = 1007;

  int m_damage = 0;
  int m_state = kStart;
};

class CWarYasenKyuusenCommand : public CWarYasenMissileCommand {
 public:
  CWarYasenKyuusenCommand(CTask* parent, CWarButai* unit, int returnFire);
  bool Check(int arg) override;
  void Run() override;
  // s = -1 takes the shooter's soldiers.
  static int GetBaseDamage(const CWarButai* shooter, const CWarButai* target, int s);

 protected:
  int ComputeDamage(const CWarButai* target) override;

 private:
  // True when the target's shot back was pushed.
  bool Conclude();
  int m_returnFire;
  CWarButai* m_target = nullptr;
};

class CWarYasenKasenCommand : public CWarYasenMissileCommand {
 public:
  CWarYasenKasenCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  static int GetBaseDamage(const CWarButai* shooter, const CWarButai* target, int s);
  // The chance in percent that the shot sets the target's cell (or on
  // water the target) on fire.
  static int GetFireChance(const CWarButai* shooter, const CWarButai* target);

 protected:
  int ComputeDamage(const CWarButai* target) override;
  bool IsFire() const override { return true; }

 private:
  bool Conclude();
  CWarButai* m_target = nullptr;
};

class CWarYasenRanshaCommand : public CWarYasenMissileCommand {
 public:
  CWarYasenRanshaCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  static int GetBaseDamage(const CWarButai* shooter, const CWarButai* target, int s);
  // The volley's damage to one unit of its list.
  static int GetTargetDamage(const CWarButai* shooter, const CWarButai* unit);
  // The volley's list for a shooter and its target: the target, then the
  // units around it (north, east, south, west) the shooter's side sees,
  // friend or foe, never the shooter.
  static int CollectTargets(const CWarButai* shooter, CWarButai* target, CWarButaiList& list);

 protected:
  int ComputeDamage(const CWarButai* target) override;
  bool IsVolley() const override { return true; }

  // The volley's states: each target of the list in turn is shot (twice at
  // most), may shoot back, then the next one is taken while the battle and
  // the shooter last.
  static constexpr int kVolleyNextTarget = 1002;
  static constexpr int kVolleyShotPlaying = 1003;
  static constexpr int kVolleyHit = 1004;
  static constexpr int kVolleySecondShot = 1005;
  static constexpr int kVolleySecondShotPlaying = 1006;
  static constexpr int kVolleySecondHit = 1007;
  static constexpr int kVolleyTargetDone = 1008;
  static constexpr int kVolleyAnswered = 1009;
  static constexpr int kVolleyNextOrEnd = 1010;

 private:
  CWarButai* Head() const { return static_cast<CWarButai*>(m_targets.GetHead()); }
  void FinishTarget();
  CWarButaiList m_targets{50};
  int m_later = 0;
};

// The computer's three missile forms: each decides whether to shoot at all,
// picks a unit on its target cells and pushes the shot; the shot's own
// start drops it when it cannot be made, and the unit has not acted.
class CWarYasenAutoMissileCommand : public CWarCommand {
 public:
  CWarYasenAutoMissileCommand(CTask* parent, int kind, CWarButai* unit) : CWarCommand(parent, kind, unit) {}
  bool Start() override;
  bool Check(int) override { return true; }
  void Run() override;

 protected:
  // False drops the command before its target cells are looked at.
  virtual bool Wants() { return true; }
  virtual bool KeepsTargets() { return !RandomHalf(); }
  static bool RandomHalf();
  // The chosen target among the units on the cells; null gives up.
  virtual CWarButai* Pick(CWarButaiList& units);
  virtual CWarCommand* MakeShot() = 0;

  static constexpr int kStart = 1000;

  CWarMapNodeList m_cells{50};
  int m_state = kStart;
};

class CWarYasenAutoKyuusenCommand : public CWarYasenAutoMissileCommand {
 public:
  CWarYasenAutoKyuusenCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoMissileCommand(parent, 6, unit) {}

 protected:
  CWarCommand* MakeShot() override { return new CWarYasenKyuusenCommand(this, m_unit, 0); }
};

class CWarYasenAutoKasenCommand : public CWarYasenAutoMissileCommand {
 public:
  CWarYasenAutoKasenCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoMissileCommand(parent, 7, unit) {}

 protected:
  CWarCommand* MakeShot() override { return new CWarYasenKasenCommand(this, m_unit); }
};

class CWarYasenAutoRanshaCommand : public CWarYasenAutoMissileCommand {
 public:
  CWarYasenAutoRanshaCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoMissileCommand(parent, 8, unit) {}
  // How much the volley at the target is worth to the shooter's side:
  // damage done to the enemy, less damage to friends and the shots back.
  static int GetVolleyScore(const CWarButai* shooter, CWarButai* target);

 protected:
  bool Wants() override;
  bool KeepsTargets() override { return true; }
  CWarButai* Pick(CWarButaiList& units) override;
  CWarCommand* MakeShot() override { return new CWarYasenRanshaCommand(this, m_unit); }
};
