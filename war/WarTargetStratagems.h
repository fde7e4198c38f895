#pragma once
// The stratagems that act on one target unit in both battles: confusion
// (kind 15), defection (22), the sleeper ambush (23), recovery (24) and
// healing (27). The front-ends choose the target, store it as the actor's
// opponent and call the announcement, the roll, the effect and the
// payment in their own order.
#include "war/WarCommand.h"
#include "world/Skills.h"

class CBushou;

class CWarTargetStratagem : public CWarCommand {
 public:
  using CWarCommand::CWarCommand;
  CWarButai* Target() const;
  CBushou* ActorOfficer() const;
  CBushou* TargetOfficer() const;

 protected:
  // Stratagem points and the acted mark.
  void Pay(int points);
  // Merit and one point of intelligence experience.
  void Reward(int merit);
  // Each officer of a player raises his intimacy with the other by 1.
  void Befriend();
  bool EitherIsPlayer() const;
};

class CWarKonranCommand : public CWarTargetStratagem {
 public:
  CWarKonranCommand(CTask* parent, CWarButai* unit) : CWarTargetStratagem(parent, 15, unit) {}
  bool Check(int target) override;
  static int ConfusionChance(const CWarButai* actor, const CWarButai* target);
  bool RollConfusion();
  void ApplyConfusion();
  void PayConfusion() { Pay(10); }
};

class CWarHanpenCommand : public CWarTargetStratagem {
 public:
  CWarHanpenCommand(CTask* parent, CWarButai* unit) : CWarTargetStratagem(parent, 22, unit) {}
  bool Check(int target) override;
  void AnnounceDefection();
  bool ConfirmDefection();
  void AnnounceAcceptance();
  void ApplyDefection();
  void PayDefection() { Pay(0); }
};

class CWarMaifukuCommand : public CWarTargetStratagem {
 public:
  CWarMaifukuCommand(CTask* parent, CWarButai* unit) : CWarTargetStratagem(parent, 23, unit) {}
  bool Check(int target) override;
  void AnnounceAmbush();
  bool RollAmbush();
  void AnnounceAmbushSpeeches();
  void ApplyAmbush();
  void PayAmbush();
};

class CWarKaifukuCommand : public CWarTargetStratagem {
 public:
  CWarKaifukuCommand(CTask* parent, CWarButai* unit) : CWarTargetStratagem(parent, 24, unit) {}
  bool Check(int target) override;
  void AnnounceRecovery();
  static int RecoveryChance(const CWarButai* unit);
  bool RollRecovery();
  void AnnounceRecoveryFailure();
  void ApplyRecovery();
  void PayRecovery();
};

class CWarChiryouCommand : public CWarTargetStratagem {
 public:
  CWarChiryouCommand(CTask* parent, CWarButai* unit) : CWarTargetStratagem(parent, 27, unit) {}
  bool Check(int target) override;
  void AnnounceHealing();
  void ApplyHealing();
  // After the wounded returned; front-ends may animate it.
  virtual void OnHealed(CWarButai* unit, int amount) { (void)unit, (void)amount; }
  void PayHealing();
};
