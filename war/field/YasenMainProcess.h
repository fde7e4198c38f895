#pragma once
// The field battle a player watches or takes part in: it sets the battle up
// (music, the view's panels, history), lets the attacker's staff officer
// sense the enemy's traps, resolves the defender's surprise attack,
// announces the first day, then runs the unit queue and the day end day
// after day until the war holds a result or no side is left to a player,
// when the rest of the battle is handed to the automatic field battle.
#include "war/field/YasenTurnProcess.h"

class CWarYasenProcess : public CWarYasenBaseProcess {
 public:
  // The shown field battle: the opening (a campaign battle's name first), the
  // surprise attack of an ambush plan, then each day the units' turns, the
  // day's end and a campaign battle's scenes.
  static constexpr int kOpen = 1000;
  static constexpr int kSenseTraps = 1001;
  static constexpr int kSurpriseRoll = 1002;
  static constexpr int kSurpriseSucceeds = 1003;
  static constexpr int kSurpriseFails = 1004;
  static constexpr int kEndSurprise = 1005;
  static constexpr int kDayMessage = 1006;
  static constexpr int kUnitTurns = 1007;  // the units' turns run as the child
  static constexpr int kAfterUnitTurns = 1008;
  static constexpr int kBattleName = 1009;
  static constexpr int kBattleNameShowing = 1010;
  static constexpr int kRemoveBattleName = 1011;
  static constexpr int kScenes = 1012;
  static constexpr int kAfterScenes = 1013;
  static constexpr int kDayEnd = 1014;
  static constexpr int kAfterDayEnd = 1015;

  explicit CWarYasenProcess(CTask* parent) : CWarYasenBaseProcess(parent) {}
  explicit CWarYasenProcess(CGameDoc* document) : CWarYasenBaseProcess(document) {}
  ~CWarYasenProcess() override;
  // Makes the first unit of the player's side the selected one and shows
  // the field view; false (the task is dropped) when the view cannot show.
  bool Start() override;
  void Run() override;

  int GetState() const { return m_state; }
  // Days the battle ran through the day end.

  // The music of the battle, by who defends.
  static int ChooseBattleMusic();
  void SenseTraps();
  void SurpriseSucceeds();
  void SurpriseFails();
  void EndTurnOfSurprise();

 private:
  void Finish();
  bool IsPlayed() const;

  int m_state = kOpen;
  int m_resultFlag = 0;
  int m_sceneRuns = 0;  // scenes played since the day end
  int m_days = 0;
  bool m_finished = false;
};

// The war sequence makes its shown field battle through this.
CTask* MakeShownFieldBattle(CTask* parent);
