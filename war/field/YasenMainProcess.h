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
  explicit CWarYasenProcess(CTask* parent) : CWarYasenBaseProcess(parent) {}
  explicit CWarYasenProcess(CGameDoc* document) : CWarYasenBaseProcess(document) {}
  ~CWarYasenProcess() override;
  // Makes the first unit of the player's side the selected one and shows
  // the field view; false (the task is dropped) when the view cannot show.
  bool Start() override;
  void Run() override;

  int GetState() const { return m_state; }
  // Days the battle ran through the day end.
  int GetDays() const { return m_days; }

  // The music of the battle, by who defends.
  static int ChooseBattleMusic();
  void SenseTraps();
  void SurpriseSucceeds();
  void SurpriseFails();
  void EndTurnOfSurprise();

 private:
  void Finish();
  bool IsPlayed() const;

  int m_state = 1000;
  int m_resultFlag = 0;
  int m_sceneRuns = 0;  // scenes played since the day end
  int m_days = 0;
  bool m_finished = false;
};

// The war sequence makes its shown field battle through this.
CTask* MakeShownFieldBattle(CTask* parent);
