// The game program. The subsystems above the shell fill its seams here.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/GameProcess.h"
#include "app/MovieView.h"
#include "app/DocSeams.h"
#include "app/TavoApp.h"
#include "commands/PlayerCommands.h"
#include "commands/plans/CityPlans.h"
#include "commands/plans/OfficerPlans.h"
#include "commands/plans/PeoplePlans.h"
#include "commands/plans/RulerPlans.h"
#include "events/ContestWindows.h"
#include "events/EndingScenes.h"
#include "events/Event.h"
#include "events/HistoricalEvents.h"
#include "events/MonthSequence.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapView.h"
#include "missions/MissionProcess.h"
#include "startup/ScenarioPage.h"
#include "startup/StartupInstall.h"
#include "editor/ExchangeFiles.h"
#include "turn/CommandPhase.h"
#include "turn/DocTurnDisplay.h"
#include "turn/ExpeditionAction.h"
#include "ui/AppServices.h"
#include "ui/ButaiCommandDlg.h"

CTavoApp theApp;

namespace {
// The ending's scenes, each with its own words over the last screen.
class CStagedEndingScenes : public CEndingScenes {
 public:
  void PlayScene(int scene, const std::vector<CBushou*>& cast) override { PlayEndingScene(scene, cast); }
};
CStagedEndingScenes g_endingScenes;

// With TAVO_QUIT_AT=title the program ends where the title would open:
// start-up can then be timed as a player gets it, from the shell.
class CQuitAtTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  bool Start() override {
    ::PostQuitMessage(0);
    return true;
  }
  void Run() override {}
};
CTask* MakeQuitAtTitle(CTask* parent) { return new CQuitAtTitle(parent); }

long PeakMemoryKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  std::fclose(f);
  return kib;
}
}  // namespace

int main(int argc, char** argv) {
  SetPhaseFactory(SequencePhase::Movie, &MakeOpeningMovie);
  InstallStartup();
  InstallNewGamePages();
  InstallExchangeFiles();
  // The month: its processing, its events and the command phase.
  InstallMonthPhases();
  // The historical and story events the month and the replay build.
  InstallHistoricalEvents();
  // The monthly offer and judging of the player officers' missions.
  InstallMissions();
  const char* quitAt = std::getenv("TAVO_QUIT_AT");
  const bool measuring = quitAt && std::strcmp(quitAt, "title") == 0;
  if (measuring) SetPhaseFactory(SequencePhase::Title, &MakeQuitAtTitle);
  // The dialog framework's message box, windows, host and control classes.
  InstallDialogServices();
  // The command phase speaks and asks through the document.
  InstallDocTurnDisplay();
  // ... over the main map, where the player's officers take their turns.
  InstallMainMap();
  // ... whose command menus make the player commands.
  InstallPlayerCommands();
  // The computer rulers' own plans.
  InstallRulerPlans();
  // ... and the boards of the Dippers' ranking and the poetry contest.
  InstallContestWindows();
  // ... the ending's scenes and the succession council on the stage.
  SetEndingScenes(&g_endingScenes);
  SetCouncilScenePlayer(&PlayCouncilOnStage);
  // The computer's forces march on their neighbours.
  InstallExpedition();
  InstallExpeditionDialogs();
  // ... and develop, drill, supply and trade in their cities.
  InstallCityPlans();
  // ... and recruit, search, entice and scheme against their rivals.
  InstallPeoplePlans();
  // ... and their officers seek service, wander, move, rebel and train.
  InstallOfficerPlans();
  const int result = AfxWinMain(argc, argv);
  // The measured run tells its own peak memory: a parent's figures for its
  // child also count what the parent held before the child started.
  if (measuring) std::fprintf(stderr, "tavo: peak memory %ld KiB\n", PeakMemoryKiB());
  return result;
}
