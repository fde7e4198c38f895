#pragma once
// The field battle's attack (kind 4) for a player-run and a computer-run
// unit, and the melee strike (kind 5) with its damage rule, which the
// undisplayed battles also use.
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarMapNode.h"
#include "war/field/FieldView.h"


enum FieldCommandKind : int {
  kFieldMove = 2,
  kFieldAttack = 4,
  kFieldMelee = 5,
  kFieldArrows = 6,
  kFieldFireArrows = 7,
  kFieldVolley = 8,
  kFieldCharge = 9,
  kFieldDuel = 10,
  kFieldPutOutFire = 19,
  kFieldEvade = 20,
  kFieldAmbush = 21,
  kFieldForcedMarch = 25,
  kFieldStandBy = 30,
  kFieldWithdraw = 31,
  kFieldInstruct = 60,
  kFieldDelegate = 61,
  kFieldOccupy = 62,
};

// Both melee tables, [class of the unit struck][class of the striker].
int MeleeDefenceBonus(int targetClass, int strikerClass);
int MeleeAttackBonus(int targetClass, int strikerClass);
// The troop kind, one higher for 0, 5 and 6 with 木獸; -1 without officer.
int GetCombatClass(const CWarButai* unit);
// The share of a computed loss a unit on the cell takes (its own terrain).
int GetDamageRate(int x, int y, const CWarButai* unit);

class CWarYasenKougekiCommand : public CWarCommand {
 public:
  CWarYasenKougekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldAttack, unit) {}
  bool Check(int arg) override;
  void Run() override;

  // The attack dialog is asked for a kind; the kind's command (melee,
  // arrows, fire arrows, volley, charge, duel: one state each from
  // kFirstKind) runs, and what the unit did is noted after it.
  static constexpr int kStart = 1000;
  static constexpr int kAskKind = 1001;
  static constexpr int kFirstKind = 1002;
  static constexpr int kLastKind = 1007;
  static constexpr int kAfterAttack = 1008;

 private:
  int m_state = kStart;
  CWarButai* m_target = nullptr;
};

class CWarYasenAutoKougekiCommand : public CWarCommand {
 public:
  CWarYasenAutoKougekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldAttack, unit) {}
  bool Check(int) override { return true; }
  void Run() override;
  // Sets the state of the next kind to try and moves the try index on.
  void ChooseNextKind();

  // The next kind of the unit's list is chosen (one state each from
  // kFirstKind) and tried until the unit has acted or the list stops.
  static constexpr int kStart = 1000;
  static constexpr int kChooseKind = 1001;
  static constexpr int kFirstKind = 1002;
  static constexpr int kLastKind = 1007;
  static constexpr int kAfterAttack = 1009;

 private:
  int m_try = 0;
  int m_state = kStart;
  CWarButai* m_target = nullptr;
};

class CWarYasenChokusetsuCommand : public CWarCommand {
 public:
  CWarYasenChokusetsuCommand(CTask* parent, CWarButai* unit, int singleStrike)
      : CWarCommand(parent, kFieldMelee, unit), m_single(singleStrike) {}
  bool Check(int arg) override;
  void Run() override;

  static int GetDefenceStrength(const CWarButai* target, const CWarButai* attacker);
  static int GetAttackStrength(const CWarButai* target, const CWarButai* attacker);
  // Stores the loss of the target and of the attacker for n strikers.
  void ComputeDamage(const CWarButai* attacker, const CWarButai* target, int n);
  int GetDamage() const { return m_damage; }
  int GetCounterDamage() const { return m_counter; }
  const CWarButaiList& GetParticipants() const { return m_participants; }

  // The strike plays and lands, the struck unit strikes back unless the
  // strike was single or beat it, then the striker is credited.
  static constexpr int kStart = 1000;
  static constexpr int kFindTarget = 1001;
  static constexpr int kStrike = 1002;
  static constexpr int kStrikePlaying = 1003;
  static constexpr int kApplyStrike = 1004;
  static constexpr int kCounter = 1005;
  static constexpr int kCounterPlaying = 1006;
  static constexpr int kApplyCounter = 1007;
  static constexpr int kConclude = 1008;
  static constexpr int kSpeak = 1009;

 private:
  CWarButai* Target() const;
  void BeginStrike();
  void ApplyStrike();
  void BeginCounter();
  void ApplyCounter();
  void Conclude();
  void SpeakAfterAllyStrike();

  int m_damage = 0;
  int m_counter = 0;
  int m_single;
  int m_allyTarget = 0;
  CWarButaiList m_participants{50};
  int m_state = kStart;
  CWarButai* m_struck = nullptr;
};

class CWarYasenAutoChokusetsuCommand : public CWarCommand {
 public:
  CWarYasenAutoChokusetsuCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldMelee, unit) {}
  bool Start() override;
  bool Check(int) override { return true; }
  int GetAutoScore() override { return 0; }
  void Run() override;

 private:
  static constexpr int kStart = 1000;

  CWarMapNodeList m_cells{50};
  int m_state = kStart;
};
