#pragma once
// The support stratagems of the field battle, each aimed at one unit in
// stratagem range: 治療 (27) heals an ally's wounded, 回復 (24) frees an
// ally of confusion, hold and provocation, 埋伏 (23) springs a sleeper in
// an enemy unit, 叛變 (22) makes a lobbied enemy officer change sides.
// The rules are the shared rule classes'; these play them on the field.
#include "war/WarTargetStratagems.h"
#include "war/field/FieldStratagemList.h"

class CWarYasenChiryouCommand : public CWarChiryouCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kCastEffectPlaying = 1003;
  static constexpr int kRecoverEffectPlaying = 1005;

  CWarYasenChiryouCommand(CTask* parent, CWarButai* unit) : CWarChiryouCommand(parent, unit) {}
  void Run() override;
  void OnHealed(CWarButai* unit, int amount) override;

 private:
  int m_state = kStart;
};

class CWarYasenKaifukuCommand : public CWarKaifukuCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kRecoverEffect = 1003;
  static constexpr int kRecoverEffectPlaying = 1004;
  static constexpr int kRecoveryFailed = 1006;
  static constexpr int kPay = 1007;

  CWarYasenKaifukuCommand(CTask* parent, CWarButai* unit) : CWarKaifukuCommand(parent, unit) {}
  void Run() override;

 private:
  int m_state = kStart;
};

class CWarYasenMaifukuCommand : public CWarMaifukuCommand {
 public:
  CWarYasenMaifukuCommand(CTask* parent, CWarButai* unit) : CWarMaifukuCommand(parent, unit) {}
  void Run() override;
};

class CWarYasenHanpenCommand : public CWarHanpenCommand {
 public:
  CWarYasenHanpenCommand(CTask* parent, CWarButai* unit) : CWarHanpenCommand(parent, unit) {}
  void Run() override;
  // The field after a defection: the unit's orders and marks, the players'
  // armies, both sides' sight, and the ambushes beside it unmasked.
  void AfterDefection();
};

// Whether the unit on a cell may be the target of each (the player's
// narrowing; the computer's 埋伏 and 叛變 take the same).
bool IsMaifukuTarget(const CWarButai* user, const CWarButai* v);
bool IsHanpenTarget(const CWarButai* user, const CWarButai* v);

class CWarYasenChiryouSelectCommand : public CWarYasenSelect<CWarYasenChiryouCommand> {
 public:
  CWarYasenChiryouSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, true) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenKaifukuSelectCommand : public CWarYasenSelect<CWarYasenKaifukuCommand> {
 public:
  CWarYasenKaifukuSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, true) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenMaifukuSelectCommand : public CWarYasenSelect<CWarYasenMaifukuCommand> {
 public:
  CWarYasenMaifukuSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, true) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenHanpenSelectCommand : public CWarYasenSelect<CWarYasenHanpenCommand> {
 public:
  CWarYasenHanpenSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, true) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};

class CWarYasenAutoChiryouCommand : public CWarYasenAutoVariant<CWarYasenChiryouCommand> {
 public:
  CWarYasenAutoChiryouCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, true) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoKaifukuCommand : public CWarYasenAutoVariant<CWarYasenKaifukuCommand> {
 public:
  CWarYasenAutoKaifukuCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, true) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
  // A player's officer is helped first.
  CWarMapPos Pick(const CWarMapNodeList& cells) override;
};
class CWarYasenAutoMaifukuCommand : public CWarYasenAutoVariant<CWarYasenMaifukuCommand> {
 public:
  CWarYasenAutoMaifukuCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, true) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoHanpenCommand : public CWarYasenAutoVariant<CWarYasenHanpenCommand> {
 public:
  CWarYasenAutoHanpenCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, true) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
