#pragma once
// The offensive stratagems of the field battle: 火計 (14) sets a cell on
// fire, 混亂 (15) confuses a unit, 內訌 (16) makes a unit strike its own
// ally, 困敵 (17) holds a unit in place, 挑撥 (18) provokes it. One
// percentage draw from the officers decides; all but 內訌 can be turned
// back on the user by a target holding 反計.
#include "war/WarTargetStratagems.h"
#include "war/field/FieldStratagemList.h"
#include "world/Skills.h"

// Chances in percent (may pass 100 or stay below 0).
int ChouhatsuChance(const CWarButai* user, const CWarButai* target);
int KontekiChance(const CWarButai* user, const CWarButai* target);
int NaikouChance(const CWarButai* user, const CWarButai* target);
int KonranChance(const CWarButai* user, const CWarButai* target);
int KakeiChance(const CWarButai* user, int x, int y);

// The steps shared by the offensive stratagems' field commands.
class CWarYasenPlotCommand : public CWarCommand {
 public:
  // A plot starts here; each plot names the states that follow.
  static constexpr int kStart = 1000;

  CWarYasenPlotCommand(CTask* parent, int kind, CWarButai* unit) : CWarCommand(parent, kind, unit) {}
  bool Check(int arg) override;

 protected:
  // The unit on the user's target cell.
  CWarButai* TargetAtCell() const;
  int m_state = kStart;
};

class CWarYasenKakeiCommand : public CWarYasenPlotCommand {
 public:
  // A failed fire may turn back on the plotter's own cell.
  static constexpr int kSetFire = 1002;
  static constexpr int kFailed = 1003;  // the target may counter the plot
  static constexpr int kCasualties = 1004;
  static constexpr int kPay = 1005;

  CWarYasenKakeiCommand(CTask* parent, CWarButai* unit) : CWarYasenPlotCommand(parent, 14, unit) {}
  bool Check(int arg) override;
  void Run() override;

 private:
  CWarButai* m_victim = nullptr;
};

class CWarYasenKonranCommand : public CWarKonranCommand {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kEffect = 1002;
  static constexpr int kEffectPlaying = 1003;
  static constexpr int kFailed = 1005;  // the target may counter the plot
  static constexpr int kCounterEffect = 1006;
  static constexpr int kCounterEffectPlaying = 1007;
  static constexpr int kPay = 1009;

  CWarYasenKonranCommand(CTask* parent, CWarButai* unit) : CWarKonranCommand(parent, unit) {}
  void Run() override;

 private:
  int m_state = kStart;
};

class CWarYasenNaikouCommand : public CWarYasenPlotCommand {
 public:
  static constexpr int kTurnOnAlly = 1002;  // the target strikes its neighbour
  static constexpr int kAfterClash = 1004;
  static constexpr int kFailed = 1005;
  static constexpr int kPay = 1006;

  CWarYasenNaikouCommand(CTask* parent, CWarButai* unit) : CWarYasenPlotCommand(parent, 16, unit) {}
  void Run() override;
};

class CWarYasenKontekiCommand : public CWarYasenPlotCommand {
 public:
  static constexpr int kEffect = 1002;
  static constexpr int kEffectPlaying = 1003;
  static constexpr int kFailed = 1005;  // the target may counter the plot
  static constexpr int kCounterEffect = 1006;
  static constexpr int kCounterEffectPlaying = 1007;
  static constexpr int kPay = 1009;

  CWarYasenKontekiCommand(CTask* parent, CWarButai* unit) : CWarYasenPlotCommand(parent, 17, unit) {}
  void Run() override;
};

class CWarYasenChouhatsuCommand : public CWarYasenPlotCommand {
 public:
  static constexpr int kTaunt = 1001;
  static constexpr int kEffect = 1003;
  static constexpr int kEffectPlaying = 1004;
  static constexpr int kFailed = 1006;  // the target may counter the plot
  static constexpr int kCounterEffectPlaying = 1007;
  static constexpr int kPay = 1010;

  CWarYasenChouhatsuCommand(CTask* parent, CWarButai* unit) : CWarYasenPlotCommand(parent, 18, unit) {}
  void Run() override;
};

// The counter test of 反計 after a failed draw.
bool RollCounterPlot(const CWarButai* user, const CWarButai* target);

// ---- the player's picks ----

class CWarYasenKakeiSelectCommand : public CWarYasenSelect<CWarYasenKakeiCommand> {
 public:
  CWarYasenKakeiSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, false) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenKonranSelectCommand : public CWarYasenSelect<CWarYasenKonranCommand> {
 public:
  CWarYasenKonranSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, true) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenNaikouSelectCommand : public CWarYasenSelect<CWarYasenNaikouCommand> {
 public:
  CWarYasenNaikouSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, false) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenKontekiSelectCommand : public CWarYasenSelect<CWarYasenKontekiCommand> {
 public:
  CWarYasenKontekiSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, false) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};
class CWarYasenChouhatsuSelectCommand : public CWarYasenSelect<CWarYasenChouhatsuCommand> {
 public:
  CWarYasenChouhatsuSelectCommand(CTask* parent, CWarButai* unit) : CWarYasenSelect(parent, unit, false) {}

 protected:
  int Narrow(CWarMapNodeList& out) override;
};

// ---- the computer's choices ----

class CWarYasenAutoKakeiCommand : public CWarYasenAutoVariant<CWarYasenKakeiCommand> {
 public:
  CWarYasenAutoKakeiCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, false) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoKonranCommand : public CWarYasenAutoVariant<CWarYasenKonranCommand> {
 public:
  CWarYasenAutoKonranCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, true) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoNaikouCommand : public CWarYasenAutoVariant<CWarYasenNaikouCommand> {
 public:
  CWarYasenAutoNaikouCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, false) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoKontekiCommand : public CWarYasenAutoVariant<CWarYasenKontekiCommand> {
 public:
  CWarYasenAutoKontekiCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, false) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
class CWarYasenAutoChouhatsuCommand : public CWarYasenAutoVariant<CWarYasenChouhatsuCommand> {
 public:
  CWarYasenAutoChouhatsuCommand(CTask* parent, CWarButai* unit) : CWarYasenAutoVariant(parent, unit, false) {}

 protected:
  int Collect(CWarMapNodeList& out) override;
};
