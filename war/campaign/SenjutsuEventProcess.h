#pragma once
// The scripted scenes of the twenty campaign battles. A scene check runs at
// three moments of a campaign field battle: after every unit's turn (mode
// 0), before a duel challenge is spoken (mode 1) and after the day end
// (mode 2). It tests the scenes of its battle in their order and plays the
// first whose trigger holds: words and pictures, then its effects (morale,
// a side switch, a withdrawal, confusion, a scripted duel or a fire that
// sweeps the attacker's lines). Each scene plays once per war.
#include <string>
#include <string_view>
#include <vector>

#include "duel/IkkiRecord.h"
#include "war/WarButaiList.h"
#include "war/WarMapNode.h"
#include "war/field/YasenTurnProcess.h"

class CBushou;
class CWarButai;
struct CampaignSceneRow;

class CWarSenjutsuEventProcess : public CWarYasenBaseProcess {
 public:
  // States: the battle's scene check (kFirstBattleScenes + the battle), then a
  // scene's scripted duel and its after part, or its fire, one step per state.
  static constexpr int kStart = 1000;
  static constexpr int kFirstBattleScenes = 1001;
  static constexpr int kLastBattleScenes = 1020;
  static constexpr int kScriptedDuel = 1021;
  static constexpr int kAfterDuel = 1022;
  static constexpr int kFireGatherUnits = 1023;
  static constexpr int kFireTrapUnits = 1024;  // the burning units' cells meet their traps
  static constexpr int kFireGatherCells = 1025;
  static constexpr int kFireTrapCells = 1026;  // the burning cells meet their traps
  static constexpr int kFireGatherCasualties = 1027;
  static constexpr int kFireCasualties = 1028;

  // No scene: the scene code at construction.
  static constexpr int kNoScene = 54;

  CWarSenjutsuEventProcess(int mode, int* resultFlag, CWarButai* challenger, CWarButai* challenged, CTask* parent);
  ~CWarSenjutsuEventProcess() override;

  // A check in which no scene is due is dropped at once with its flag 0.
  bool Start() override;
  bool Check(int arg) override { return IsAvailable(arg); }
  void Run() override { Step(); }
  void Step();
  // A campaign battle whose scenes hold one that is due now.
  bool IsAvailable(int arg);

  // ---- conditions (officer ids 0-619) ----
  CWarButai* FindUnit(int id) const;
  bool IsUnitActive(int id) const;
  bool IsUnitPlayerControlled(int id) const;
  bool IsOfficerOnWater(int id) const;
  bool AreAdjacent(int a, int b) const;
  bool IsChallenger(int id) const;
  bool IsChallenged(int id) const;
  bool IsSceneDone(int n) const;
  // The duel-pair test: a player-run a challenges b (mode 1), or a
  // computer-run a stands next to b, neither on water (mode 0).
  bool IsDuelPair(int a, int b) const;

  // ---- effects ----
  void FinishScene(int n);
  void SwitchSide(int id);
  void Withdraw(int id);
  void ToDefenceCity(int id);
  void SetupScriptedDuel(int a, int b, int type);
  void FinishScriptedDuel();
  void SetFireSource(CWarButai* unit) { m_fireSource = unit; }
  bool IsFireable(int x, int y) const;
  void AddFireCross(CWarMapNodeList& list, int x, int y);
  void CollectFireNoOwn();
  void CollectFireAll();
  void CollectFireAround(int x, int y);
  void Ignite();
  // The fire steps of a scene: source, one collection (0 no own cells, 1
  // all, 2 around the cell), ignition and three days of settled weather.
  void StartFire(CWarButai* source, int collection, int x = -1, int y = -1, bool confuseAttackers = false);

  // ---- access ----
  int GetMode() const { return m_mode; }
  const IkkiRecord& GetDuelRecord() const { return m_duel; }
  const IkkiScriptRecord& GetScriptRecord() const { return m_script; }

 private:
  const CampaignSceneRow* FindDueScene() const;
  void PlayScene(const CampaignSceneRow& row);
  void ApplyEffect(std::string_view effect);
  void CollectFire(int collection, int x, int y);
  void FireStep();
  void End();

  int m_mode;
  int m_sceneCode = kNoScene;
  IkkiRecord m_duel;
  IkkiScriptRecord m_script;
  int m_state = kStart;
  int* m_resultFlag;
  CWarButai* m_fireSource = nullptr;
  CWarButai* m_challenger;
  CWarButai* m_challenged;
  CBushou* m_duelA;
  CBushou* m_duelB;
  CWarMapNodeList m_fireCells{50};
  CWarButaiList m_burningUnits{50};
  CWarButaiList m_casualtyUnits{50};
  CWarMapNodeList m_workCells{50};
  CWarButaiList m_workUnits{50};
  CWarButaiList m_workUnits2{50};
  bool m_started = false;
};

// The scene check as the field battle pushes it (GameFieldHooks()).
CTask* MakeSenjutsuEventProcess(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                                CWarButai* challenged);
// The duel challenge's check (mode 1): whether a scene is due for this
// challenge. The challenge then pushes MakeSenjutsuEventProcess with mode 1
// and the two units, and gives up its own duel when the flag reads 1.
bool CheckChallengeScene(CTask* challenge, CWarButai* challenger, CWarButai* challenged);
// The arrival scene of a campaign battle's later army (battle 5's first
// reinforcement); true when it played.
bool PlayCampaignArrivalScene(CWarProcess& process, int armyKind);
