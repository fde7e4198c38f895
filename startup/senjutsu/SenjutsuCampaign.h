#pragma once
// The tactics campaign: twenty scripted battles played one at a time
// outside the monthly game, reached from the editor menu. The campaign
// shows its selection page, loads the chosen battle's scenario, turns the
// battle's set-up script into the world and the war, plays the opening
// dialogue and the operations phase, fights the field battle and, on a
// victory, marks the battle cleared and offers the next one (or plays the
// closing scene after the last battle of a chain).
#include "app/GameProcess.h"
#include "startup/StartupSteps.h"
#include "war/operations/SakusenProcess.h"

class CBushou;
class CSenjutsuMapData;

constexpr int kSenjutsuNoBattle = 20;

// Loads the battle's set-up: its text script compiled in memory when the
// data holds it, else its compiled file. False when neither runs.
bool LoadSenjutsuBattle(CSenjutsuMapData& record, int battle);
// What the campaign page does for each battle as it opens: the text script
// is compiled into the compiled file beside it (written whole or not at
// all), and the compiled file is loaded. Without the text the compiled file
// stays as it is and is loaded; when the text does not compile the old
// compiled file is loaded; when the compiled file cannot be written (a
// read-only data folder) the text is run compiled in memory. A failed
// compile says why on the error stream. False when nothing runs.
bool CompileAndLoadSenjutsuBattle(CSenjutsuMapData& record, int battle);
// Whether the record can be fought with this officer: it loaded, and the
// officer leads a unit of one of the two main armies.
bool CanStartSenjutsuBattle(const CSenjutsuMapData& record, const CBushou* officer);

// The changes a battle makes to the freshly loaded world (treasures that
// change hands, a raised ability).
void ApplySenjutsuBattleAdjustments(int battle);
// Builds the world and the war of battle 0-19 for the player's officer
// from the battle's script. False (and no war built) when the script does
// not load or the officer has no unit in a main army.
bool SetupSenjutsuWar(int battle, CBushou* officer);
// Puts an entry's officer free: an undiscovered one where he hides, a
// waiting or dead one in his city or a random one.
void FreeSenjutsuBushou(CBushou* officer);

// The first battle whose prerequisite is `cleared`; `cleared` itself when
// none follows it.
int NextSenjutsuBattle(int cleared);
// Whether the player won: the player's side holds a victory; a defender's
// victory by time running out (9) does not count.
bool IsSenjutsuVictory(bool attackerPlayed, bool defenderPlayed, int result);

class CSenjutsuCampaignProcess : public CGameProcess {
 public:
  // Each battle: chosen on the selection page, its scenario loaded and its war
  // set up, then operations and the field battle; a cleared chapter's last
  // battle leads to its ending.
  static constexpr int kStart = 1000;
  static constexpr int kChooseBattle = 1001;
  static constexpr int kBattleChosen = 1002;
  static constexpr int kLoadScenario = 1003;
  static constexpr int kSetUpWar = 1004;
  static constexpr int kOperations = 1005;
  static constexpr int kFieldBattle = 1006;
  static constexpr int kAfterBattle = 1007;
  static constexpr int kEnding = 1008;

  explicit CSenjutsuCampaignProcess(CTask* parent);
  ~CSenjutsuCampaignProcess() override;
  bool Start() override;
  void Run() override;
  int OnEnd() override;


 private:
  void ClearFocus();
  void AfterBattle();

  int m_state = kStart;
  int m_battle = 0;
  CBushou* m_bushou;
};

// The campaign's operations phase: the waiting armies arrive, the opening
// dialogue plays and the player plans his side on the operations view.
class CSenjutsuSakusenProcess : public CWarSakusenProcess {
 public:
  static constexpr int kBegin = 1000;
  static constexpr int kArriveArmies = 1001;
  static constexpr int kSelectPlayerArmy = 1002;
  static constexpr int kShowOperations = 1003;
  static constexpr int kOpeningDialogue = 1004;
  static constexpr int kAttackerPlans = 1005;  // the player's phase on the attacking side
  static constexpr int kDefenderPlans = 1006;  // on the defending side
  static constexpr int kSendArmiesBack = 1013;
  static constexpr int kQuitToStartup = 1014;
  static constexpr int kQuitting = 1015;

  explicit CSenjutsuSakusenProcess(CTask* parent);
  bool Start() override { return true; }
  void Run() override;
  int OnCommand(int a, LPARAM b, LPARAM c) override;
  void OnParam(int a) override;

  // The battle's opening dialogue.
  void PlayOpening(int battle);

 private:
  void Finish();
  int m_state = kBegin;
};

// The selection page's step: shows the page, loads a battle's scenario
// when the page asks to choose another officer, and ends with 12 (a battle
// chosen) or 11 (back).
class CCampaignChoiceStep : public CSimpleStartupStep {
 public:
  // Choosing another officer loads the battle's scenario first.
  static constexpr int kLoadOfficerScenario = 1002;
  static constexpr int kChooseOfficer = 1003;

  CCampaignChoiceStep(CTask* parent, int* battle, CBushou** officer)
      : CSimpleStartupStep(parent), m_battle(battle), m_officer(officer) {}
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;

 private:
  int* m_battle;
  CBushou** m_officer;
  int m_scenario = 0;
};

CTask* MakeSenjutsuCampaign(CTask* parent);
// Puts the campaign's page behind the editor menu into the start-up pages.
class CStartupPages;
void AddCampaignPage(CStartupPages& pages);
// The campaign the editor menu's entry runs.
class CStartupCampaign;
CStartupCampaign& GameSenjutsuCampaign();
