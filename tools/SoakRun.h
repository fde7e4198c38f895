#pragma once
// A whole game without a player and without a screen: the generated
// scenario played month after month as the main sequence plays it, with a
// display that only counts what it is told and keeps the last lines, and a
// count of what each plan of the computer did.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "turn/CommandNode.h"
#include "turn/ExpeditionAction.h"
#include "turn/PlanWatch.h"
#include "turn/Strategy.h"
#include "turn/TurnDisplay.h"
#include "war/WarServices.h"
#include "war/road/WarAftermathProcess.h"
#include "war/road/WarSequenceProcess.h"
#include "wiring/GameWiring.h"
#include "world/RecordingDocLink.h"

class CGameData;
class CKunshu;
class CTask;

namespace tavo::tool {

// The run's turn display and presenter: records what it is told as the
// headless runs do, and counts each kind of line over the whole run, so a
// century costs no more memory than the bounded record.
class CSoakDisplay : public CTurnDisplay, public CRecordingPresenter {
 public:
  static constexpr std::size_t kKeptLines = 40;
  // The last kKeptLines entries as the run reports them ("kind who: text").
  std::vector<std::string> LastLines() const;

  std::map<std::string, long> counts;  // by kind and the head of the text

 protected:
  void OnRecorded(const PresentedEntry& entry) override;
};

// What the plans of one command index did over the run: the actions they
// made, and of those the ones whose check passed and that ran.
struct PlanActionCount {
  long built = 0;
  long started = 0;
};

class CSoakRun : public CRecordingDocLink, public CPlanWatch, public CExpeditionWar {
 public:
  // The scenario generated for `seed`, the random stream started from it.
  // The generated scenario `scenario` (0 unless asked).
  explicit CSoakRun(std::uint32_t seed, int scenario = 0);
  ~CSoakRun() override;
  CSoakRun(const CSoakRun&) = delete;
  CSoakRun& operator=(const CSoakRun&) = delete;

  CGameData* GetGameData() override { return m_data.get(); }

  // Seats a player (slot 0) on `officer`, who never takes his turn: what
  // the month does for the players' forces runs without a screen. False
  // when the scenario has no such officer.
  bool SeatPlayer(int officer);
  // One month as the main sequence plays it (monthly processing, the
  // month's events, the missions' orders and results, the command phase);
  // empty when it ran to its end, else why it stopped. A month after which
  // the game ended (its ending, or its last player gone) ends it for its
  // players: they leave their seats, and any months after it are the
  // computer's alone.
  std::string RunMonth();
  // The world as a save body.
  std::vector<std::uint8_t> Save();
  // Saves, checks the body as a load would, plays on from a fresh world
  // loaded from it and saves that again: empty when both saves are equal.
  std::string SaveAndReload();

  CSoakDisplay& Display() { return m_display; }
  // Steps one phase may take before the month fails.
  long stepLimit = 2000000;
  long monthsRun = 0;
  // By the command index of the plan (the outermost one, where a plan runs
  // nodes of its own), over the whole run.
  std::map<int, PlanActionCount> planActions;
  // Commands an officer weighed for which no plan is installed.
  std::map<int, long> unbuiltPlans;
  // Months after which the main sequence would have left the months (to the
  // ending or the title), with the state it went to.
  std::vector<std::pair<long, int>> sequenceExits;
  // The expeditions' wars: how many ran, the result each ended with (-1
  // when it ended before any), the cities that changed hands and the forces
  // that ended meanwhile, and the cities that changed hands before the
  // war's aftermath began (none may).
  long warsFought = 0;
  std::map<int, long> warResults;
  long citiesTaken = 0;
  long forcesConquered = 0;
  long citiesChangedBeforeAftermath = 0;
  // The prisoners the aftermaths of this run employed, released and executed.
  PrisonerFateTally PrisonerFates() const;
  // True once the main sequence went to the ending.
  bool ReachedEnding() const;
  // The first month after which the main sequence left for `state` (the
  // ending, or the logo once every player is gone), 0 when it never did.
  long LeftFor(int state) const;

 private:
  static void CountAction(const CCommandNode& node, CTask* action, bool started);
  static void CountUnbuilt(const PlanRequest& request);
  void ReleasePlayers();
  void OnAction(const CCommandNode& node, CTask* action, bool started) override { CountAction(node, action, started); }
  void OnUnbuiltPlan(const PlanRequest& request) override { CountUnbuilt(request); }
  // The war as the game runs it, counted.
  CTask* MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) override;
  static CTask* MakeCountedAftermath(CTask* parent, const WarResultBlock& block);
  friend class CCountedWar;
  friend class CCountedPhases;

  std::unique_ptr<CGameData> m_data;
  CSoakDisplay m_display;
  CGameServices m_services;
  CExpeditionWar* m_realWar = nullptr;
  // The war's services of a run without windows, its aftermaths counted.
  CWarServices m_war = HeadlessWarServices();
  // The phases the run plays with, its ending among them, and the table
  // it found, back in place after it.
  CSequencePhases m_phases;
  const CSequencePhases* m_phasesBefore = nullptr;
  // The owner of each city when the running war began.
  std::vector<const CKunshu*> m_ownersAtWar;
  bool m_aftermathSeen = false;
  PrisonerFateTally m_fatesAtStart = GetPrisonerFateTally();
};

// How peopled the world is: its forces and its active officers.
struct WorldCensus {
  int forces = 0;
  int activeOfficers = 0;
};
WorldCensus TakeCensus(CGameData& data);
// Empty when a world that has played a century still has active officers
// and at least two forces (one when `united`: a force took the land), else
// what it lacks.
std::string CheckCenturyPeopled(CGameData& data, bool united = false);

// Where byte `i` of a save body lies: table, record and byte.
std::string DescribeSaveByte(std::size_t i);

}  // namespace tavo::tool
