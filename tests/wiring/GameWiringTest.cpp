// The game's wiring: whole as the program builds it, a headless run's logic
// whole without windows, and a start without a service refused by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ControlSetup.h"
#include "app/DocSeams.h"
#include "app/GameWorldServices.h"
#include "app/SaveTask.h"
#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "commands/player/ApprovalDialogs.h"
#include "duel/IkkiTournamentDlg.h"
#include "duel/IkkiView.h"
#include "editor/OfficerEditors.h"
#include "engine/EngineServices.h"
#include "events/EventServices.h"
#include "events/MonthlyProcess.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "missions/MissionProcess.h"
#include "missions/MissionServices.h"
#include "platform/PlatformServices.h"
#include "platform/mfc/DialogTemplate.h"
#include "startup/StartupView.h"
#include "tests/support/TestServices.h"
#include "turn/TurnDisplay.h"
#include "ui/AppServices.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/Desktop.h"
#include "ui/DialogHost.h"
#include "ui/InfoRequests.h"
#include "ui/UiServices.h"
#include "war/InstallWar.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlgs.h"
#include "war/WarServices.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldScreen.h"
#include "war/fieldview/WarYasenView.h"
#include "war/operations/view/SakusenPanels.h"
#include "war/road/InstallWarRoad.h"
#include "war/siege/SiegeScreen.h"
#include "war/siegeview/SiegePanels.h"
#include "war/siegeview/WarKoujousenView.h"
#include "wiring/GameWiring.h"
#include "world/PresentationRecorder.h"
#include "world/WorldServices.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& n : names) all += n + ";";
  return all;
}

TEST(GameWiring, TheGameAsTheProgramWiresItLacksNothing) {
  const CGameServices game;
  WireGame(game);
  EXPECT_EQ(Joined(MissingServices(game)), "");
  // The war reaches the game's own screens, and every line is told in the
  // game's windows.
  EXPECT_EQ(WarServices().siegeScreen.Get(), &GameSiegeScreen());
  // A human approver answers in the command's dialog.
  EXPECT_EQ(CommandServices().approvals.Get(), &GameApprovalAskers());
  EXPECT_EQ(WarServices().fieldScreen.Get(), &GameFieldScreen());
  EXPECT_EQ(WarServices().fieldHooks.Get(), &GameFieldHooks());
  EXPECT_EQ(Services().presenter.Get(), &GameWindowPresenter());
  EXPECT_EQ(WarServices().warDialogs.Get(), &GameWarDialogs());
  // A shown tournament's bracket opens on the duel's board.
  EXPECT_EQ(EventServices().tournament.Get(), &GameTournamentDuels());
  EXPECT_EQ(MainMapServices().parts.Get(), &GameMainMapParts());
  // The system menu opens the data editors, and every mission code is offered.
  EXPECT_EQ(MainMapServices().editors.Get(), &GamePlayerEditors());
  EXPECT_EQ(MissionServices().codes.Get(), &MissionCodes());
  EXPECT_EQ(DuelServices().screens.Get(), &GameDuelScreens());
  // A new game reads the officers and treasures players trade, and every
  // start-up page has its dialog.
  EXPECT_EQ(StartupServices().exchangeFiles.Get(), &GameExchangeFiles());
  EXPECT_TRUE(StartupServices().pages->HasEvery());
  EXPECT_EQ(TurnServices().war.Get(), &GameExpeditionWar());
  EXPECT_EQ(TurnServices().expeditionDialogs.Get(), &GameExpeditionDialogs());
  EXPECT_EQ(TurnServices().playerTurns.Get(), &GamePlayerTurns());
  // The dialogs set up their controls, and their edit lines and links reach
  // the desktop; a unit's window asks the war's model for its officer.
  EXPECT_EQ(AppServices().controls.Get(), &GameControlSetup());
  EXPECT_EQ(AppServices().saveShell.Get(), &GameSaveTaskShell());
  EXPECT_EQ(UiServices().desktop.Get(), &GameDesktop());
  EXPECT_EQ(UiServices().dialogHost.Get(), &GameDialogHost());
  EXPECT_EQ(UiServices().infoRequests.Get(), &DocumentInfoRequests());
  EXPECT_EQ(UiServices().unitOfficers.Get(), &WarUnitOfficers());
  // The war's screens come with their panels' templates.
  for (UINT id : {static_cast<UINT>(CWarYasenView::kPanelTemplates[CWarYasenView::kPanelButai]),
                  CWarSakusenAttackPlanDlg::kIDD, CWarKoujousenPanelDlg::kOffOrder})
    EXPECT_NE(FindDialogTemplate(id), nullptr) << id;
}

TEST(GameWiring, AHeadlessRunNeedsOnlyTheLogicAndUsesItsOwnDisplay) {
  CHeadlessTurnDisplay display;
  CGameServices headless;
  headless.display = &display;
  WireGame(headless);
  EXPECT_EQ(Joined(MissingServices(headless)), "");
  EXPECT_EQ(&TurnDisplay(), &display);
  EXPECT_EQ(WarServices().siegeScreen.Get(), &HeadlessSiegeScreen());
  EXPECT_EQ(CommandServices().approvals.Get(), &HeadlessApprovalAskers());
  EXPECT_EQ(WarServices().fieldScreen.Get(), &HeadlessFieldScreen());
  // The campaign's scenes play headless too.
  EXPECT_EQ(WarServices().fieldHooks.Get(), &GameFieldHooks());
  EXPECT_EQ(Services().presenter.Get(), &PresenterRecord());
  EXPECT_EQ(EventServices().mainMap.Get(), &HeadlessMonthMap());
  EXPECT_EQ(EventServices().tournament.Get(), &HeadlessTournamentDuels());
  EXPECT_EQ(MainMapServices().parts.Get(), &PlainMainMapParts());
  EXPECT_EQ(MainMapServices().endingScenes.Get(), &UnplayedEndingScenes());
  EXPECT_EQ(DuelServices().screens.Get(), &HeadlessDuelScreens());
  // The computer's expeditions go to the war without windows too.
  EXPECT_EQ(TurnServices().war.Get(), &GameExpeditionWar());
  EXPECT_EQ(TurnServices().expeditionDialogs.Get(), &HeadlessExpeditionDialogs());
  EXPECT_EQ(TurnServices().playerTurns.Get(), &StandInPlayerTurns());
  // The month plays as the game's does; a stand-in plays the title, and
  // the run ends where its caller stops it.
  EXPECT_TRUE(AppServices().phases->Has(SequencePhase::MissionResults));
  EXPECT_EQ(AppServices().phases->Maker(SequencePhase::Title), StandInSequencePhases().Maker(SequencePhase::Title));
  EXPECT_EQ(AppServices().phases->endingCheck, nullptr);
  EXPECT_EQ(AppServices().controls.Get(), &NoControlSetup());
  EXPECT_EQ(AppServices().saveShell.Get(), &HeadlessSaveTaskShell());
  EXPECT_EQ(UiServices().desktop.Get(), &NoDesktop());
  EXPECT_EQ(UiServices().dialogHost.Get(), &PlainDialogHost());
  EXPECT_EQ(UiServices().unitOfficers.Get(), &WarUnitOfficers());
  UnwireGame(headless);
  EXPECT_NE(&TurnDisplay(), &display);
}

TEST(GameWiring, ARunBringsItsOwnTwinsInTheServices) {
  CHeadlessTurnDisplay display;
  CSiegeScreenTwin siege;
  CFieldDialogsTwin dialogs;
  CFieldWatchTwin watch;
  CFieldScreenTwin field;
  CFieldHooksTwin hooks;
  CPlanWatchTwin plans;
  CWarDialogsTwin warDialogs;
  CSiegeMakersTwin siegeMakers;
  CSiegeSoundTwin siegeSound;
  CSiegeCastleTwin siegeCastle;
  COperationsScreenTwin operationsScreen;
  CWarRoadDialogsTwin roadDialogs;
  CWarPhaseMakersTwin phaseMakers;
  const CWarServices war{.siegeScreen = siege,
                         .fieldDialogs = dialogs,
                         .fieldWatch = watch,
                         .fieldScreen = field,
                         .fieldHooks = hooks,
                         .warDialogs = warDialogs,
                         .siegeMakers = siegeMakers,
                         .siegeSound = siegeSound,
                         .siegeCastle = siegeCastle,
                         .operationsScreen = operationsScreen,
                         .roadDialogs = roadDialogs,
                         .phaseMakers = phaseMakers,
                         .commandMakers = WarCommandMakers()};
  CGameServices headless;
  headless.display = &display;
  headless.war = &war;
  headless.presenter = &display;
  headless.planWatch = &plans;
  WireGame(headless);
  EXPECT_EQ(WarServices().siegeScreen.Get(), &siege);
  EXPECT_EQ(WarServices().fieldWatch.Get(), &watch);
  EXPECT_EQ(WarServices().fieldScreen.Get(), &field);
  EXPECT_EQ(WarServices().fieldHooks.Get(), &hooks);
  EXPECT_EQ(Services().presenter.Get(), &display);
  EXPECT_EQ(TurnServices().planWatch.Get(), &plans);
  // The run's own presenter and watch go with it.
  UnwireGame(headless);
  EXPECT_EQ(Services().presenter.Get(), &PresenterRecord());
  EXPECT_EQ(TurnServices().planWatch.Get(), &UnwatchedPlans());
}

TEST(GameWiringDeathTest, TheProgramWithAServiceLeftOutEndsWithStatus1NamingIt) {
  const CGameServices game;
  WireGame(game);
  // Leave out one part the running game needs, the application's: the
  // start must refuse and name it.
  PlaceServicePart<CAppServices>(nullptr);
  char name[] = "tavo";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(std::exit(RunGame(game, 1, argv)), ::testing::ExitedWithCode(1), "app services");
  WireGame(game);
}

TEST(GameWiringDeathTest, TheProgramWithoutAPartOfTheServicesEndsWithStatus1NamingIt) {
  const CGameServices game;
  WireGame(game);
  PlaceServicePart<CWarServices>(nullptr);
  PlaceServicePart<CTurnServices>(nullptr);
  Services().presenter = UnwiredPresenter();
  EXPECT_EQ(Joined(MissingServices(game)), "war services;turn services;presenter;");
  char name[] = "tavo";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(std::exit(RunGame(game, 1, argv)), ::testing::ExitedWithCode(1), "the game has no war services");
  EXPECT_EXIT(std::exit(RunGame(game, 1, argv)), ::testing::ExitedWithCode(1), "the game has no presenter");
  // What reaches a part never wired stops there and names it.
  EXPECT_DEATH(WarServices(), "the game has no war services");
  EXPECT_DEATH(TurnServices(), "the game has no turn services");
  EXPECT_DEATH(Services().presenter->ShowMessage("told"), "the game has no presenter");
  WireGame(game);
}

// A phase the table leaves out stops the start by its name: the windows'
// phases and the ending check only where the game shows its windows.
TEST(GameWiring, APhaseLeftOutOfTheTableStopsTheStartNamingIt) {
  const CGameServices game;
  WireGame(game);
  {
    CSequencePhasesTwin phases(*AppServices().phases);
    phases.Remove(SequencePhase::Movie);
    phases.Remove(SequencePhase::CommandPhase);
    phases.endingCheck = nullptr;
    EXPECT_EQ(Joined(MissingServices(game)), "command phase;opening movie;ending check;");
  }
  CHeadlessTurnDisplay display;
  CGameServices headless;
  headless.display = &display;
  WireGame(headless);
  {
    CSequencePhasesTwin phases(*AppServices().phases);
    phases.Remove(SequencePhase::Monthly);
    EXPECT_EQ(Joined(MissingServices(headless)), "monthly processing;");
  }
  UnwireGame(headless);
  WireGame(game);
}

// Each part of the table left out stops the start by its name, and code
// that reaches it anyway ends the program naming it.
TEST(GameWiringDeathTest, EachPartLeftOutStopsTheStartNamingIt) {
  const CGameServices game;
  for (const WiredPart& part : WiredParts()) {
    SCOPED_TRACE(part.name);
    WireGame(game);
    part.leaveOut();
    EXPECT_EQ(Joined(MissingServices(game)), std::string(part.name) + ";");
    EXPECT_DEATH(part.reach(), std::string("the game has no ") + part.name);
  }
  WireGame(game);
}

}  // namespace
