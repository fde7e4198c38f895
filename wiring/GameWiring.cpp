#include "wiring/GameWiring.h"

#include <cstdio>
#include <optional>

#include "app/ApplicationServices.h"
#include "app/DocSeams.h"
#include "app/GameProcess.h"
#include "app/GameWorldServices.h"
#include "app/MovieView.h"
#include "app/SequencePhases.h"
#include "app/TavoDoc.h"
#include "commands/CommandServices.h"
#include "commands/plans/ComputerPlans.h"
#include "duel/DuelServices.h"
#include "duel/IkkiProcess.h"
#include "duel/IkkiView.h"
#include "duel/IkkiViewLink.h"
#include "editor/EditStepTasks.h"
#include "editor/EditSubDlgs.h"
#include "editor/EditedBushouFile.h"
#include "editor/EditorQuestions.h"
#include "editor/ExchangeFiles.h"
#include "editor/OfficerEditors.h"
#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/MessageObject.h"
#include "engine/SoundManager.h"
#include "events/ContestWindows.h"
#include "events/EndingScenes.h"
#include "events/MonthSequence.h"
#include "events/MonthlyProcess.h"
#include "events/MonthlyTournament.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "missions/MissionProcess.h"
#include "missions/MissionServices.h"
#include "platform/PlatformServices.h"
#include "platform/mfc/WinApp.h"
#include "startup/NewForceDlg.h"
#include "startup/OfficerPickDlg.h"
#include "startup/ScenarioPage.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupServices.h"
#include "startup/senjutsu/SenjutsuCampaign.h"
#include "startup/senjutsu/SenjutsuCampaignDlg.h"
#include "turn/ExpeditionAction.h"
#include "turn/OfficerSeam.h"
#include "turn/PlanWatch.h"
#include "turn/TurnDisplay.h"
#include "turn/TurnServices.h"
#include "ui/AppServices.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/Desktop.h"
#include "ui/DialogHost.h"
#include "ui/InfoRequests.h"
#include "ui/InfoWindowManager.h"
#include "ui/ListDlgBase.h"
#include "ui/MapSelectDlg.h"
#include "ui/UiServices.h"
#include "war/InstallWar.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlgs.h"
#include "war/WarServices.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldHooks.h"
#include "war/fieldview/WarYasenView.h"
#include "war/operations/view/WarSakusenView.h"
#include "war/road/InstallWarRoad.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarRoadDialogs.h"
#include "war/siege/SiegeMakers.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeSound.h"
#include "war/siegeview/WarKoujousenView.h"
#include "wiring/EventParts.h"
#include "world/GameDocLink.h"
#include "world/MessageWorld.h"
#include "world/PresentationRecorder.h"
#include "world/Services.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

namespace {

// The dialog templates of the windows the logic opens itself (the
// missions' and the duels'), whatever else shows the game.
void InstallLogic() {
  // The dialogs of the player officers' missions.
  RegisterMissionTemplates();
  // The duels: an officer against the beast on a hunt.
  InstallDuel();
}

// The dialog templates and pictures of the game's own windows: the title
// and set-up, the editors, the lists and information windows, the
// contests' boards and the tournament's bracket.
void InstallWindows() {
  InstallStartup();
  // The officer editors' dialog templates.
  RegisterEditorTemplates();
  // The list dialogs' pictures and the information windows.
  InstallDialogServices();
  // The boards of the Dippers' ranking and the poetry contest.
  InstallContestWindows();
  // The tournament's bracket.
  InstallDuelView();
}

// The war's services where the game shows its windows.
CWarServices GameWarServices() {
  return {.siegeScreen = GameSiegeScreen(),
          .fieldDialogs = GameFieldDialogs(),
          .fieldWatch = UnwatchedField(),
          .fieldScreen = GameFieldScreen(),
          .fieldHooks = GameFieldHooks(),
          .warDialogs = GameWarDialogs(),
          .siegeMakers = SiegeCommandMakers(),
          .siegeSound = GameSiegeSound(),
          .siegeCastle = RunningWarCastle(),
          .operationsScreen = GameOperationsScreen(),
          .roadDialogs = GameWarRoadDialogs(),
          .phaseMakers = WarRoadPhaseMakers(),
          .commandMakers = WarCommandMakers()};
}

// Every start-up page's dialog: the new game's, the editors' and the
// tactics campaign's.
const CStartupPages& GameStartupPages() {
  static const CStartupPages pages = [] {
    CStartupPages table;
    AddNewGamePages(table);
    AddEditorPages(table);
    AddCampaignPage(table);
    return table;
  }();
  return pages;
}

// The start-up's services where the game shows its windows: the tactics
// campaign and its officer list, the exchange files players trade, the
// pages, the quick start's dialogs and the editors.
CStartupServices GameStartupServices() {
  return {.campaign = GameSenjutsuCampaign(),
          .officerChooser = GameCampaignOfficerChooser(),
          .exchangeFiles = GameExchangeFiles(),
          .pages = GameStartupPages(),
          .quickStart = GameQuickStartDialogs(),
          .editSteps = GameStartupEditSteps(),
          .editedBushou = GameEditedBushouFiles(),
          .editorQuestions = GameEditorQuestions(),
          .newForce = GameNewForceDialogs()};
}

// The turn's services where the game shows its windows.
CTurnServices GameTurnServices() {
  return {.planWatch = UnwatchedPlans(),
          .planMakers = ComputerPlanMakers(),
          .war = GameExpeditionWar(),
          .expeditionDialogs = GameExpeditionDialogs(),
          .unitChoices = ExpeditionWarRoles(),
          .playerTurns = GamePlayerTurns(),
          .display = GameTurnDisplay(),
          .officerMoves = OwnOfficerMoves()};
}

// ... and where it plays without them: the expeditions go to the war all the same.
CTurnServices HeadlessGameTurnServices() {
  CTurnServices turn = HeadlessTurnServices();
  turn.planMakers = ComputerPlanMakers();
  turn.war = GameExpeditionWar();
  return turn;
}

// The phases that play the game whatever shows it: the month, its events
// and the command phase, and the missions.
const CSequencePhases& LogicSequencePhases() {
  static const CSequencePhases phases = [] {
    CSequencePhases table;
    AddMonthPhases(table);
    AddMissionPhases(table);
    return table;
  }();
  return phases;
}

// ... and with them the opening, the title and start-up, and the ending.
const CSequencePhases& GameSequencePhases() {
  static const CSequencePhases phases = [] {
    CSequencePhases table = LogicSequencePhases();
    table.Add(SequencePhase::Movie, &MakeOpeningMovie);
    AddStartupPhases(table);
    AddEndingPhase(table);
    return table;
  }();
  return phases;
}

// ... and where it plays without windows: the opening, the title and
// start-up, and the ending played by stand-ins.
const CSequencePhases& HeadlessSequencePhases() {
  static const CSequencePhases phases = [] {
    CSequencePhases table = LogicSequencePhases();
    for (SequencePhase p : {SequencePhase::Movie, SequencePhase::Title, SequencePhase::Startup, SequencePhase::Ending})
      table.Add(p, StandInSequencePhases().Maker(p));
    return table;
  }();
  return phases;
}

// The application's services where the game plays without windows.
CAppServices HeadlessGameAppServices() {
  CAppServices app = HeadlessAppServices();
  app.phases = HeadlessSequencePhases();
  return app;
}

// The application's services where the game shows its windows.
CAppServices GameAppServices() {
  return {.display = GameDocDisplay(),
          .listChooser = GameListChooser(),
          .mapChooser = GameMapChooser(),
          .councilScene = StagedCouncilScene(),
          .officerDialogs = MissionOfficerDialogs(),
          .infoWindows = GameInfoWindows(),
          .windows = GameAppWindows(),
          .phases = GameSequencePhases(),
          .controls = GameControlSetup(),
          .saveShell = GameSaveTaskShell()};
}

// The world's services where the game runs its application.
CWorldServices GameWorldServices() {
  return {.texts = GameWorldTexts(), .shell = GameWorldShell(), .noneAbove = WarNoneObjects()};
}

// The engine's services where the game runs its application.
CEngineServices GameEngineServices() {
  return {.alerts = GameEngineAlerts(),
          .fonts = GameFontObjects(),
          .messageWorld = WorldMessageWorld(),
          .soundLibraries = SoundLibraries(),
          .gameFiles = PlatformGameFiles()};
}

// The parts of the services object this run was wired with.
struct CWiredParts {
  std::optional<CWarServices> war;
  std::optional<CCommandServices> commands;
  std::optional<CTurnServices> turn;
  std::optional<CEventServices> events;
  std::optional<CMainMapServices> mainMap;
  std::optional<CDuelServices> duel;
  std::optional<CStartupServices> startup;
  std::optional<CAppServices> app;
  std::optional<CWorldServices> world;
  std::optional<CEngineServices> engine;
  std::optional<CUiServices> ui;
  std::optional<CMissionServices> missions;
  std::optional<CPlatformServices> platform;
};

// The engine's part lives in the engine; the services object refers to it.
void PlaceEngine(CWiredParts& parts, const CEngineServices& engine) {
  parts.engine.emplace(engine);
  PlaceEngineServices(&*parts.engine);
  Services().engine = &*parts.engine;
}
// The platform's part lives in the platform; the services object refers to it.
void PlacePlatform(CWiredParts& parts) {
  parts.platform.emplace(SystemPlatformServices());
  PlacePlatformServices(&*parts.platform);
  Services().platform = &*parts.platform;
}
CWiredParts& WiredParts() {
  static CWiredParts parts;
  return parts;
}

// Builds the services object: a run's own parts, else the game's screens,
// or their headless twins in a run without windows.
void WireServices(const CGameServices& services) {
  CWiredParts& parts = WiredParts();
  if (services.war)
    parts.war.emplace(*services.war);
  else
    parts.war.emplace(services.IsHeadless() ? HeadlessWarServices() : GameWarServices());
  Services().war = &*parts.war;
  parts.commands.emplace(services.IsHeadless() ? HeadlessCommandServices() : GameCommandServices());
  Services().commands = &*parts.commands;
  CTurnServices turn = services.IsHeadless() ? HeadlessGameTurnServices() : GameTurnServices();
  if (services.planWatch) turn.planWatch = *services.planWatch;
  if (services.display) turn.display = *services.display;
  parts.turn.emplace(turn);
  Services().turn = &*parts.turn;
  if (services.presenter)
    Services().presenter = *services.presenter;
  else
    Services().presenter = services.IsHeadless() ? PresenterRecord() : GameWindowPresenter();
  parts.events.emplace(services.IsHeadless() ? HeadlessEventServices() : GameEventServices());
  Services().events = &*parts.events;
  parts.mainMap.emplace(services.IsHeadless() ? HeadlessMainMapServices() : GameMainMapServices());
  Services().mainMap = &*parts.mainMap;
  parts.duel.emplace(services.IsHeadless() ? HeadlessDuelServices() : CDuelServices{.screens = GameDuelScreens()});
  Services().duel = &*parts.duel;
  parts.startup.emplace(services.IsHeadless() ? HeadlessStartupServices() : GameStartupServices());
  Services().startup = &*parts.startup;
  parts.app.emplace(services.IsHeadless() ? HeadlessGameAppServices() : GameAppServices());
  Services().app = &*parts.app;
  parts.world.emplace(services.IsHeadless() ? HeadlessWorldServices(WarNoneObjects()) : GameWorldServices());
  if (services.texts) parts.world->texts = *services.texts;
  Services().world = &*parts.world;
  PlaceEngine(parts, services.IsHeadless() ? HeadlessEngineServices() : GameEngineServices());
  parts.ui.emplace(CUiServices{.unitOfficers = WarUnitOfficers(),
                               .desktop = services.IsHeadless() ? NoDesktop() : GameDesktop(),
                               .dialogHost = services.IsHeadless() ? PlainDialogHost() : GameDialogHost(),
                               .infoRequests = DocumentInfoRequests()});
  Services().ui = &*parts.ui;
  parts.missions.emplace(CMissionServices{.codes = MissionCodes()});
  Services().missions = &*parts.missions;
  PlacePlatform(parts);
}

struct GameService {
  const char* name;
  bool (*present)();
  bool windowsOnly;  // needed only where the game shows its windows
};

// The parts of the services object, each named when a run was wired
// without it. A service inside a part needs no row: a part built without
// one does not compile.
constexpr GameService kServices[] = {
    {"war services", [] { return Services().war != nullptr; }, false},
    {"command services", [] { return Services().commands != nullptr; }, false},
    {"turn services", [] { return Services().turn != nullptr; }, false},
    {"presenter", [] { return Services().presenter.Get() != &UnwiredPresenter(); }, false},
    {"event services", [] { return Services().events != nullptr; }, false},
    {"main map services", [] { return Services().mainMap != nullptr; }, false},
    {"duel services", [] { return Services().duel != nullptr; }, false},
    {"startup services", [] { return Services().startup != nullptr; }, false},
    {"app services", [] { return Services().app != nullptr; }, false},
    {"world services", [] { return Services().world != nullptr; }, false},
    {"engine services", [] { return Services().engine != nullptr; }, false},
    {"ui services", [] { return Services().ui != nullptr; }, false},
    {"mission services", [] { return Services().missions != nullptr; }, false},
    {"platform services", [] { return Services().platform != nullptr; }, false},
};

struct GamePhase {
  const char* name;
  SequencePhase phase;
  bool windowsOnly;
};

// Every phase the main sequence must have made by its library: a phase the
// table leaves out would end the game when its turn came.
constexpr GamePhase kPhases[] = {
    {"monthly processing", SequencePhase::Monthly, false},
    {"monthly events", SequencePhase::MonthlyEvents, false},
    {"mission orders", SequencePhase::MissionOrders, false},
    {"mission results", SequencePhase::MissionResults, false},
    {"command phase", SequencePhase::CommandPhase, false},
    {"opening movie", SequencePhase::Movie, true},
    {"title", SequencePhase::Title, true},
    {"start-up", SequencePhase::Startup, true},
    {"ending", SequencePhase::Ending, true},
};

// The phases of the application's part this run misses, by name, and the
// ending check where the game shows its windows.
void AddMissingPhases(bool headless, std::vector<std::string>& missing) {
  if (!Services().app) return;  // named already as the part left out
  const CSequencePhases& phases = *AppServices().phases;
  for (const GamePhase& p : kPhases)
    if (!(p.windowsOnly && headless) && !phases.Has(p.phase)) missing.emplace_back(p.name);
  if (!headless && !phases.endingCheck) missing.emplace_back("ending check");
}

}  // namespace

void WireHeadlessServiceParts() {
  CWiredParts& parts = WiredParts();
  parts.war.emplace(HeadlessWarServices());
  Services().war = &*parts.war;
  parts.commands.emplace(HeadlessCommandServices());
  Services().commands = &*parts.commands;
  parts.turn.emplace(HeadlessTurnServices());
  Services().turn = &*parts.turn;
  Services().presenter = PresenterRecord();
  parts.events.emplace(HeadlessEventServices());
  Services().events = &*parts.events;
  parts.mainMap.emplace(HeadlessMainMapServices());
  Services().mainMap = &*parts.mainMap;
  parts.duel.emplace(HeadlessDuelServices());
  Services().duel = &*parts.duel;
  parts.startup.emplace(HeadlessStartupServices());
  Services().startup = &*parts.startup;
  parts.app.emplace(HeadlessAppServices());
  Services().app = &*parts.app;
  parts.world.emplace(HeadlessWorldServices(WarNoneObjects()));
  Services().world = &*parts.world;
  PlaceEngine(parts, HeadlessEngineServices());
  parts.ui.emplace(CUiServices{.unitOfficers = WarUnitOfficers(),
                               .desktop = NoDesktop(),
                               .dialogHost = PlainDialogHost(),
                               .infoRequests = DocumentInfoRequests()});
  Services().ui = &*parts.ui;
  parts.missions.emplace(CMissionServices{.codes = MissionCodes()});
  Services().missions = &*parts.missions;
  PlacePlatform(parts);
}

void WireApplicationParts() {
  CWiredParts& parts = WiredParts();
  parts.world.emplace(GameWorldServices());
  Services().world = &*parts.world;
  PlaceEngine(parts, GameEngineServices());
  AppServices().saveShell = GameSaveTaskShell();
}

void WireGame(const CGameServices& services) {
  if (services.answers) SetGameDoc(services.answers);
  WireServices(services);
  InstallLogic();
  if (!services.IsHeadless()) InstallWindows();
}

void UnwireGame(const CGameServices& services) {
  // A run's own presenter ends with the run.
  if (services.presenter) Services().presenter = PresenterRecord();
  // A run's own watch ends with the run.
  if (services.planWatch && Services().turn) Services().turn->planWatch = UnwatchedPlans();
  if (services.texts && Services().world) Services().world->texts = HeadlessWorldTexts();
  if (services.display && Services().turn) Services().turn->display = PlainTurnDisplay();
  if (services.answers) SetGameDoc(nullptr);
}

std::vector<std::string> MissingServices(const CGameServices& services) {
  std::vector<std::string> missing;
  for (const GameService& s : kServices)
    if (!(s.windowsOnly && services.IsHeadless()) && !s.present()) missing.emplace_back(s.name);
  AddMissingPhases(services.IsHeadless(), missing);
  return missing;
}

int RunGame(const CGameServices& services, int argc, char** argv) {
  const std::vector<std::string> missing = MissingServices(services);
  if (!missing.empty()) {
    for (const std::string& name : missing) std::fprintf(stderr, "tavo: the game has no %s\n", name.c_str());
    return 1;
  }
  return AfxWinMain(argc, argv);
}
