#pragma once
// The turn of a unit that takes the player's orders: it waits for clicks on
// the field view (a first click on a reachable cell shows the path, a second
// walks it, a click on a visible enemy attacks, a click on the unit itself
// or a right click opens the command palette), runs the chosen command as a
// child and then decides whether the unit's turn goes on.
#include "war/field/YasenTurnProcess.h"

class CWarButai;

class CWarYasenButaiProcess : public CWarYasenBaseProcess {
 public:
  CWarYasenButaiProcess(CTask* parent, CWarButai* unit);
  bool Start() override { return true; }
  void Run() override { Step(); }
  void Step();
  // Code 0: a left click on cell (a, b); 1: a right click. Only while the
  // turn waits for a click.
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  // 33204 asks whether to quit to the title; others go to the war's base.
  int OnCommand(int id, LPARAM b, LPARAM c) override;
  // The status menu's items arrive as one-argument notices: its 回到標題
  // (33204) takes the same question as the command.
  void OnParam(int id) override;
  // 34000 and 34001 (the unit and stratagem lists) are open in a turn.
  void GetCommandState(int id, int& enabled, CString& text) override;

  // Tells the unit's officer his standing order when it changed since the
  // last report (a change to "no order" is kept quietly).
  void ReportOrder();

  int GetState() const { return m_state; }
  CWarButai* GetButai() const { return m_unit; }

  // The turn: the unit's name and standing order, then the wait for a
  // click; a click walks, attacks or opens the command palette, whose
  // result pushes its command; after a command the turn decides whether
  // the unit goes on.
  static constexpr int kShowName = 1000;
  static constexpr int kReportOrder = 1001;
  static constexpr int kWaitState = 1002;
  static constexpr int kWalk = 1003;
  static constexpr int kAttack = 1004;
  static constexpr int kOpenPalette = 1005;    // the palette may be cancelled
  static constexpr int kReopenPalette = 1006;  // after a command: cancelled only before a move
  // The palette's results and the states they lead to.
  static constexpr int kEvade = 1007;
  static constexpr int kForcedMarch = 1008;
  static constexpr int kStratagem = 1009;
  static constexpr int kStandBy = 1010;
  static constexpr int kWithdraw = 1011;
  static constexpr int kStrategy = 1012;
  static constexpr int kInstruct = 1013;
  static constexpr int kDelegate = 1014;
  static constexpr int kOccupy = 1015;
  static constexpr int kBackToWait = 1016;
  static constexpr int kAfterCommand = 1017;
  static constexpr int kQuitState = 1018;

 private:
  void OpenPalette(int cancelFlag);
  void PushCommand(int kind, int flag, int after);
  void AfterCommand();
  void LeftClick(int x, int y);
  void RightClick();
  void HideHover();
  void RestoreSets();
  bool ProbeCommand(int kind);

  CWarButai* m_unit;
  int m_state = kShowName;
};

// The player's turn of a unit, for the unit queue's maker.
CTask* MakeYasenPlayerTurn(CTask* parent, CWarButai* unit);
