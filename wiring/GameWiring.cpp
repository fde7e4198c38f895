#include "wiring/GameWiring.h"

#include <cstdio>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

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
CWorldServices GameWorldServices() { return {.texts = GameWorldTexts(), .shell = GameWorldShell()}; }

// The engine's services where the game runs its application.
CEngineServices GameEngineServices() {
  return {.alerts = GameEngineAlerts(),
          .fonts = GameFontObjects(),
          .messageWorld = WorldMessageWorld(),
          .soundLibraries = SoundLibraries(),
          .gameFiles = PlatformGameFiles()};
}

// The duel's services where the game shows its windows.
CDuelServices GameDuelServices() { return {.screens = GameDuelScreens()}; }

// The dialog framework's services where the game shows its windows, and
// where it plays without them.
CUiServices GameUiServices() {
  return {.unitOfficers = WarUnitOfficers(),
          .desktop = GameDesktop(),
          .dialogHost = GameDialogHost(),
          .infoRequests = DocumentInfoRequests()};
}
CUiServices HeadlessUiServices() {
  return {.unitOfficers = WarUnitOfficers(),
          .desktop = NoDesktop(),
          .dialogHost = PlainDialogHost(),
          .infoRequests = DocumentInfoRequests()};
}

// Every mission code, in every run.
CMissionServices GameMissionServices() { return {.codes = MissionCodes()}; }

// How a run is wired: with the game's windows, as the whole game without
// them, or with the headless twins alone (the tests, the tools and the
// benchmarks that play parts of the game without WireGame).
enum class Wiring { Game, HeadlessGame, Twins };

// A part of the services that could be built with a service left out would
// leave the game to find it missing at the screen.
template <class Part>
concept NamesEveryService = !requires {
  Part{};
};

// Where the wiring keeps the parts it places.
template <class Part>
std::optional<Part>& KeptPart() {
  static std::optional<Part> part;
  return part;
}

// One part of the services: its slot is its type; its makers the game's,
// where the game shows its windows, and the headless twins'; where the
// whole game runs without windows and plays its own logic behind the twins,
// that run's maker (null: the twins').
template <class Part>
requires NamesEveryService<Part>
struct PartRow {
  // What runs at the program's exit still finds every part in place.
  static_assert(std::is_trivially_destructible_v<Part>);

  Part (*game)();
  Part (*headless)();
  Part (*headlessGame)() = nullptr;

  static const char* Name() { return Part::kPartName; }
  static bool Placed() { return ServicePartSlot<Part>() != nullptr; }
  static void LeaveOut() { PlaceServicePart<Part>(nullptr); }
  static void Reach() { ServicePart<Part>(); }
  void Place(Wiring wiring) const {
    Part (*make)() = headless;
    if (wiring == Wiring::Game) make = game;
    if (wiring == Wiring::HeadlessGame && headlessGame) make = headlessGame;
    PlaceServicePart(&KeptPart<Part>().emplace(make()));
  }
};

// The presenter is one service, not a part: Services().presenter.
struct PresenterRow {
  CPresenter& (*game)();
  CPresenter& (*headless)();

  static const char* Name() { return CServices::kPresenterName; }
  static bool Placed() { return Services().presenter.Get() != &UnwiredPresenter(); }
  static void LeaveOut() { Services().presenter = UnwiredPresenter(); }
  static void Reach() { Services().presenter->AskYesNo(""); }
  void Place(Wiring wiring) const { Services().presenter = wiring == Wiring::Game ? game() : headless(); }
};

// Every part of the services, in the order they are placed and named when
// missing. A service inside a part needs no row: a part built without one
// does not compile.
constexpr std::tuple kParts{
    PartRow<CWarServices>{.game = GameWarServices, .headless = HeadlessWarServices},
    PartRow<CCommandServices>{.game = GameCommandServices, .headless = HeadlessCommandServices},
    PartRow<CTurnServices>{
        .game = GameTurnServices, .headless = HeadlessTurnServices, .headlessGame = HeadlessGameTurnServices},
    PresenterRow{.game = GameWindowPresenter, .headless = []() -> CPresenter& { return PresenterRecord(); }},
    PartRow<CEventServices>{.game = GameEventServices, .headless = HeadlessEventServices},
    PartRow<CMainMapServices>{.game = GameMainMapServices, .headless = HeadlessMainMapServices},
    PartRow<CDuelServices>{.game = GameDuelServices, .headless = HeadlessDuelServices},
    PartRow<CStartupServices>{.game = GameStartupServices, .headless = HeadlessStartupServices},
    PartRow<CAppServices>{
        .game = GameAppServices, .headless = HeadlessAppServices, .headlessGame = HeadlessGameAppServices},
    PartRow<CWorldServices>{.game = GameWorldServices, .headless = HeadlessWorldServices},
    PartRow<CEngineServices>{.game = GameEngineServices, .headless = HeadlessEngineServices},
    PartRow<CUiServices>{.game = GameUiServices, .headless = HeadlessUiServices},
    PartRow<CMissionServices>{.game = GameMissionServices, .headless = GameMissionServices},
    PartRow<CPlatformServices>{.game = SystemPlatformServices, .headless = SystemPlatformServices},
};

template <class Row>
WiredPart Described(const Row&) {
  return {Row::Name(), &Row::Placed, &Row::LeaveOut, &Row::Reach};
}

void PlaceParts(Wiring wiring) {
  std::apply([wiring](const auto&... row) { (row.Place(wiring), ...); }, kParts);
}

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
  if (!ServicePartSlot<CAppServices>()) return;  // named already as the part left out
  const CSequencePhases& phases = *AppServices().phases;
  for (const GamePhase& p : kPhases)
    if (!(p.windowsOnly && headless) && !phases.Has(p.phase)) missing.emplace_back(p.name);
  if (!headless && !phases.endingCheck) missing.emplace_back("ending check");
}

}  // namespace

std::vector<WiredPart> WiredParts() {
  std::vector<WiredPart> parts;
  std::apply([&parts](const auto&... row) { (parts.push_back(Described(row)), ...); }, kParts);
  return parts;
}

void WireHeadlessServiceParts() { PlaceParts(Wiring::Twins); }

void WireApplicationParts() {
  std::get<PartRow<CWorldServices>>(kParts).Place(Wiring::Game);
  std::get<PartRow<CEngineServices>>(kParts).Place(Wiring::Game);
  AppServices().saveShell = GameSaveTaskShell();
}

void WireGame(const CGameServices& services) {
  if (services.answers) SetGameDoc(services.answers);
  PlaceParts(services.IsHeadless() ? Wiring::HeadlessGame : Wiring::Game);
  // What the run brings of its own.
  if (services.war) WarServices() = *services.war;
  if (services.planWatch) TurnServices().planWatch = *services.planWatch;
  if (services.display) TurnServices().display = *services.display;
  if (services.presenter) Services().presenter = *services.presenter;
  if (services.texts) WorldServices().texts = *services.texts;
  InstallLogic();
  if (!services.IsHeadless()) InstallWindows();
}

void UnwireGame(const CGameServices& services) {
  // A run's own presenter ends with the run.
  if (services.presenter) Services().presenter = PresenterRecord();
  // A run's own watch ends with the run.
  if (services.planWatch && ServicePartSlot<CTurnServices>()) TurnServices().planWatch = UnwatchedPlans();
  if (services.texts && ServicePartSlot<CWorldServices>()) WorldServices().texts = HeadlessWorldTexts();
  if (services.display && ServicePartSlot<CTurnServices>()) TurnServices().display = PlainTurnDisplay();
  if (services.answers) SetGameDoc(nullptr);
}

std::vector<std::string> MissingServices(const CGameServices& services) {
  std::vector<std::string> missing;
  for (const WiredPart& part : WiredParts())
    if (!part.placed()) missing.emplace_back(part.name);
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
