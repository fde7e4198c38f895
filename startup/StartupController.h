#pragma once
// The start-up: from the end of the title to the first month. The
// controller shows the start-up screens one after another as step tasks,
// runs the title and editor menus, quick start and the load of a save, and
// finally turns the player's choices into the starting world.
#include <array>
#include <cstdint>
#include <functional>

#include "app/MainSequence.h"
#include "platform/mfc/String.h"
#include "startup/NewGameOptions.h"
#include "startup/StartupSteps.h"

class CBushou;
class CToshi;
class CGameData;
class CGameRecord;

// The scenario the player confirmed in the scenario page.
struct ScenarioChoice {
  CString fileName;
  CString title;
  CString description;
  CString label;
  int number = 0;
  int startYear = 0;
  int startMonth = 0;
  void Set(const char* file, const char* title_, const char* description_, const char* label_, int number_,
           int year, int month);
};

// Up to three forces founded at the start, each a ruler, a city and nine officers.
class NewForceSetup {
 public:
  static constexpr int kForces = 3;
  static constexpr int kPlaces = 9;
  NewForceSetup() { Reset(); }
  void Reset();
  void SetRuler(int force, int officer);
  void SetCity(int force, int city);
  void SetOfficer(int force, int place, int officer);
  int GetRuler(int force) const;
  int GetCity(int force) const;
  int GetOfficer(int force, int place) const;

 private:
  int m_rulers[kForces];
  int m_cities[kForces];
  int m_officers[kForces][kPlaces];
};

class CStartupController : public CStartupStepTask {
 public:
  // States: each menu step is pushed in one state and its answer read in the
  // next; any other state starts afresh and loads the base world.
  static constexpr int kQuickStartOne = 1001;      // the quick start with one officer
  static constexpr int kQuickStartSeveral = 1002;  // with up to eight
  static constexpr int kQuickPickOne = 1003;
  static constexpr int kQuickPickSeveral = 1004;
  static constexpr int kLoadBaseWorld = 1005;
  static constexpr int kBaseWorldLoaded = 1006;
  static constexpr int kTitleMenu = 1007;
  static constexpr int kTitleChosen = 1008;
  static constexpr int kLoadMenu = 1009;  // the saved game to go on with
  static constexpr int kLoadChosen = 1010;
  static constexpr int kScenarioMenu = 1011;
  static constexpr int kScenarioChosen = 1012;
  static constexpr int kRulerMenu = 1013;
  static constexpr int kRulersChosen = 1014;
  static constexpr int kCityMenu = 1015;  // a new officer's city
  static constexpr int kCityChosen = 1016;
  static constexpr int kSettingsMenu = 1017;
  static constexpr int kSettingsChosen = 1018;
  static constexpr int kRegisterOfficers = 1019;  // the new officers' register
  static constexpr int kOfficersRegistered = 1020;
  static constexpr int kStartNewGame = 1021;
  static constexpr int kEditorMenu = 1022;
  static constexpr int kEditorChosen = 1023;
  static constexpr int kItemEditor = 1024;
  static constexpr int kItemEditorDone = 1025;
  static constexpr int kOfficerEditor = 1026;
  static constexpr int kOfficerEditorDone = 1027;
  static constexpr int kEventReplay = 1028;
  static constexpr int kEventReplayDone = 1029;
  static constexpr int kCampaign = 1030;
  static constexpr int kCampaignDone = 1031;

  static constexpr int kNoOfficer = 620;
  static constexpr int kNoCity = 54;

  explicit CStartupController(CTask* parent);
  bool Start() override;
  void Run() override;
  int OnEnd() override { return m_outcome; }
  int GetOutcome() const { return m_outcome; }

  // ---- options ----
  void LoadOptionsFromProfile();
  CNewGameOptions& Options() { return m_options; }
  CHistoricalDataOptions& HistoricalOptions() { return m_historical; }

  // ---- new-game finalisation ----
  void FinishNewGame();
  void PlaceNewBushou(int startYear);
  void ApplyFictionOptions();
  void ScatterHiddenBushou();
  void RemoveNewItems();
  void ApplyEditedBushouFile();
  void InitAbilityKnowledge();
  void ApplyOptions();
  BOOL IsUnknownToPlayers(CBushou* bushou);
  CToshi* GetPlayerCity(CBushou* bushou);

  // ---- quick start ----
  int QuickStartMenu();

  // ---- access for the steps and the tests ----
  std::array<int, 8>& PlayerOfficers() { return m_players; }
  std::array<int, 8>& PlayerCities() { return m_cities; }
  ScenarioChoice& Scenario() { return m_scenario; }
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

 private:
  CGameData* Data() const;
  CGameRecord* Record() const;
  void LoadScenario(int number, int next);
  void Fatal();
  void PostExit();
  void QuickStartPick(bool several);
  void RetireNewBushou(CBushou* b);
  void PrepareRuler(CBushou* b);
  void PrepareIppan(CBushou* b);
  void PreparePlayerBushou(CBushou* b);
  void PlaceAsZaiya(CBushou* b);
  void PlaceAsUndiscovered(CBushou* b);
  void PlaceAsWaiting(CBushou* b);
  CToshi* PlacementCity(CBushou* b);
  // True when b's parent is a registered officer still waiting for his place.
  bool ParentPending(CBushou* b, bool newOnly);
  void RunPasses(int first, int last, const std::function<bool(CBushou*)>& handle);
  void MoveToChain(CBushou* b, CToshi* target);

  int m_saveSlot = -1;
  std::array<int, 8> m_players;
  std::array<int, 8> m_cities;
  ScenarioChoice m_scenario;
  NewForceSetup m_newForces;
  CNewGameOptions m_options;
  CHistoricalDataOptions m_historical;
  std::array<std::uint8_t, 620> m_marks{};
  int m_outcome = sequence::kNewGame;
  int m_quickScenario = -1;
  bool m_forcePass = false;  // the last pass places without waiting for parents
};

// The main sequence's start-up phase and its title phase.
CTask* MakeStartupController(CTask* parent);
