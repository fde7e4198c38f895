#pragma once
// The unit orders of the field battle: stand by (30), withdraw from the
// field (31), lie in ambush (21), put out fire (19), occupy an objective
// (62), and the commander's delegation (61) and standing orders (60) for
// units entrusted to the computer.
#include "war/WarCommand.h"
#include "war/WarMapNode.h"
#include "war/WarMapPos.h"

class CToshi;

class CWarYasenTaimeiCommand : public CWarCommand {
 public:
  CWarYasenTaimeiCommand(CTask* parent, CWarButai* unit);
  void Run() override;
  void Rest();
};

class CWarYasenTettaiCommand : public CWarCommand {
 public:
  // The player is asked first; the unit leaves the field on the next step.
  static constexpr int kStart = 1000;
  static constexpr int kAsk = 1001;
  static constexpr int kWithdraw = 1002;

  CWarYasenTettaiCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  bool Confirm();

 private:
  CToshi* FloorCity() const;
  int m_state = kStart;
};

class CWarYasenFukuheiCommand : public CWarCommand {
 public:
  // The unit tries to hide; hidden or not it pays for the try.
  static constexpr int kStart = 1000;
  static constexpr int kTry = 1001;
  static constexpr int kHidden = 1002;
  static constexpr int kFailed = 1003;
  static constexpr int kPay = 1004;

  CWarYasenFukuheiCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  int GetChance() const;

 private:
  int m_state = kStart;
};

class CWarYasenAutoFukuheiCommand : public CWarYasenFukuheiCommand {
 public:
  using CWarYasenFukuheiCommand::CWarYasenFukuheiCommand;
  bool Start() override;
  void Run() override;

 private:
  int m_autoState = kStart;
};

class CWarYasenMekkaCommand : public CWarCommand {
 public:
  // Each burning cell around is tried; whether any went out, the unit pays.
  static constexpr int kStart = 1000;
  static constexpr int kTry = 1001;
  static constexpr int kPutOut = 1002;
  static constexpr int kFailed = 1003;
  static constexpr int kPay = 1004;

  CWarYasenMekkaCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  int GetChance(int x, int y) const;

 private:
  void Decide();
  void Extinguish();
  int m_state = kStart;
};

class CWarYasenAutoMekkaCommand : public CWarYasenMekkaCommand {
 public:
  using CWarYasenMekkaCommand::CWarYasenMekkaCommand;
  bool Start() override;
  void Run() override;
  int CollectTargets();

 private:
  CWarMapNodeList m_candidates{50};
  int m_autoState = kStart;
};

class CWarYasenIninCommand : public CWarCommand {
 public:
  // The delegate panel opens and the turn waits for clicks on allies, each
  // entrusting or taking back the one clicked, until the panel closes.
  static constexpr int kOpenPanel = 1000;
  static constexpr int kPickAlly = 1001;
  static constexpr int kToggleAlly = 1002;
  static constexpr int kTellNothingState = 1003;  // closed with nothing entrusted

  CWarYasenIninCommand(CTask* parent, CWarButai* unit, int mode);
  bool Check(int arg) override;
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  int GetState() const { return m_state; }

 private:
  void Step();
  void TakeNotice(int code, LPARAM a, LPARAM b);
  CHeldNotices m_held;  // a click or 結束 straight after a click on an ally
  CWarButai* m_chosen = nullptr;
  int m_mode;
  int m_state = kOpenPanel;
  bool m_changed = false;  // an ally was entrusted or taken back in this run
};

class CWarYasenShijiCommand : public CWarCommand {
 public:
  // The select panel opens; the player clicks a delegated ally, then a cell
  // (a new cell draws the path, the same cell again gives the order) and
  // may order another ally until the panel closes.
  static constexpr int kStart = 1000;
  static constexpr int kAskUnit = 1001;
  static constexpr int kPickUnit = 1002;
  static constexpr int kUnitPicked = 1003;
  static constexpr int kPickCell = 1004;
  static constexpr int kCellPicked = 1005;
  static constexpr int kGiveOrder = 1006;
  static constexpr int kClose = 1007;

  CWarYasenShijiCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  int GetState() const { return m_state; }

 private:
  void Step();
  void TakeNotice(int code, LPARAM a, LPARAM b);
  void GiveOrder();
  CHeldNotices m_held;  // a click or 取消 straight after a click on the map
  CWarButai* m_chosen = nullptr;
  CWarMapPos m_cell;
  int m_state = kStart;
};

class CWarYasenSenryouCommand : public CWarCommand {
 public:
  CWarYasenSenryouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  // Stores and answers the unit's occupation power.
  int ComputePower(const CWarButai* unit);
  int GetPower() const { return m_power; }

 private:
  void Strike();
  void Secure();
  static constexpr int kStart = 1000;
  int m_power = 0;
  int m_state = kStart;
};
