#pragma once
// The player's own operations phase, one task per side. The attacker picks
// the attack plan and prepares strategies; the defender picks the defence
// plan, may place his units by hand for an interception, lays and removes
// traps and prepares strategies. Neither decides anything: every choice
// comes as a notice from the operations panels or a click on the map, and
// the phase ends when the player presses the end button.
#include <vector>

#include "war/operations/SakusenPanelSeam.h"
#include "war/operations/SakusenProcess.h"

class CWarSakusenPlayerPhase : public CWarSakusenProcess {
 public:
  // The phase opens its panels and then waits for the player's notices; each
  // notice names the state that answers it.
  static constexpr int kOpenPanels = 1000;
  static constexpr int kOpenPanelsAgain = 1001;
  static constexpr int kAwaitPlayer = 1002;
  static constexpr int kUnitSelected = 1003;

  // The menu's command that leaves the war for the title screen.
  static constexpr int kCommandToTitle = 33204;

  int GetState() const { return m_state; }

  void Run() override;
  void OnParam(int id) override;
  // A notice from the panels or the map, held while a step is still to run.
  void OnNotify(int code, LPARAM a, LPARAM b) final;

 protected:
  CWarSakusenPlayerPhase(int side, CTask* parent, int confirm);
  // One step of the state machine.
  virtual void Step() = 0;
  // The state that leaves the war for the title screen.
  virtual int QuitState() const = 0;
  // Closes the panels the phase opened.
  virtual void ClosePanels() = 0;
  // True in the states that wait for the player, with no step to run.
  virtual bool IsWaiting() const = 0;
  // Takes a notice in a state that waits for the player.
  virtual void TakeNotice(int code, LPARAM a, LPARAM b) = 0;

  static CWarSakusenPanelSeam* Panels();
  static bool IsSmallMode();
  // The shared steps: the information page, strategy preparation for the
  // phase's side, and the title screen.
  void SwitchPage();
  void PrepareStrategies();
  void LeaveForTitle();
  bool Ask(int message, const CGameObject* param = nullptr) const;
  bool HasStrategyRecord() const;

  int m_confirm;
  int m_state = kOpenPanels;
  CHeldNotices m_held;
};

class CWarSakusenAttackerPhase : public CWarSakusenPlayerPhase {
 public:
  static constexpr int kFirstPlan = 1004;  // the four plans, kFirstPlan + the plan
  static constexpr int kStrategies = 1008;
  static constexpr int kEnd = 1009;  // the player ends his planning
  static constexpr int kQuit = 1010;

  CWarSakusenAttackerPhase(CTask* parent, int confirm);

 protected:
  void Step() override;
  int QuitState() const override { return kQuit; }
  void ClosePanels() override;
  bool IsWaiting() const override { return m_state == kAwaitPlayer; }
  void TakeNotice(int code, LPARAM a, LPARAM b) override;
};

class CWarSakusenDefenderPhase : public CWarSakusenPlayerPhase {
 public:
  // The intercept plan has the player place the city's army unit by unit;
  // the trap panel lays and removes traps cell by cell.
  static constexpr int kIntercept = 1004;
  static constexpr int kAmbush = 1005;
  static constexpr int kHoldCity = 1006;
  static constexpr int kNextPlacement = 1007;
  static constexpr int kAwaitPlacement = 1008;
  static constexpr int kPlaceChosenCell = 1009;
  static constexpr int kTrapMode = 1010;
  static constexpr int kTrapPanelUp = 1011;
  static constexpr int kAwaitTrapCell = 1012;
  static constexpr int kRemoveTrap = 1013;
  static constexpr int kLayTrap = 1014;
  static constexpr int kTrapLost = 1015;
  static constexpr int kLeaveTraps = 1016;
  static constexpr int kStrategies = 1017;
  static constexpr int kEnd = 1018;  // the player ends his planning
  static constexpr int kQuit = 1019;

  CWarSakusenDefenderPhase(CTask* parent, int confirm);

  CWarButai* GetPlacingButai() const { return m_placing; }

 protected:
  void Step() override;
  int QuitState() const override { return kQuit; }
  void ClosePanels() override;
  bool IsWaiting() const override {
    return m_state == kAwaitPlayer || m_state == kAwaitPlacement || m_state == kTrapPanelUp ||
           m_state == kAwaitTrapCell;
  }
  void TakeNotice(int code, LPARAM a, LPARAM b) override;

 private:
  // The army of the city under attack leaves the field and comes on again
  // at its arrival cells.
  void WithdrawMainArmy();
  void BringOnMainArmy();
  void EnablePlanPanels(bool on);
  void RemoveTrap(int x, int y);
  void RemoveAllTraps();

  std::vector<CWarButai*> m_placement;
  CWarButai* m_placing = nullptr;
  CWarSakusenMapPos m_chosen;
};

// The loop's maker of a player's phase: side 0 the attacker's, 3 the
// defender's.
CTask* MakeSakusenPlayerPhase(CTask* parent, int side, int confirm);
