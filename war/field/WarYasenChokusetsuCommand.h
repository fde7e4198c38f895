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

 private:
  int m_state = 1000;
  CWarButai* m_target = nullptr;
};

class CWarYasenAutoKougekiCommand : public CWarCommand {
 public:
  CWarYasenAutoKougekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldAttack, unit) {}
  bool Check(int) override { return true; }
  void Run() override;
  // Sets the state of the next kind to try and moves the try index on.
  void ChooseNextKind();
  int GetState() const { return m_state; }

 private:
  int m_try = 0;
  int m_state = 1000;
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
  int m_state = 1000;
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
  CWarMapNodeList m_cells{50};
  int m_state = 1000;
};
