#pragma once
// The game's services: the one object through which a subsystem reaches
// what it calls across a library layer (a screen above it, a dialog, the
// sound, another subsystem's makers). WireGame builds it; the headless run
// and the tests build the same object with their own twins. It replaces the
// file-scope seam pointers that each subsystem used to keep, one by one.
//
// How a subsystem joins (the war did first; the turn, the commands, the
// events, the main map, the start-up, the duel, the editors and the
// application follow it):
//  1. Each service is one abstract interface, declared in the subsystem's
//     own folder in a header that includes nothing above the subsystem
//     (war/siege/SiegeScreen.h: what the siege asks of its screen). One
//     interface a screen or a group of hooks, not one a function.
//  2. The subsystem gathers its services in its part, C<Subsystem>Services,
//     in <folder>/<Subsystem>Services.h: one Service<I> member each. A
//     Service is built only from a reference, so a part that leaves one out
//     does not compile. The part is named below by declaration only, so
//     this header stays at the bottom of the layers.
//  3. The subsystem gives the twin of a run without windows next to each
//     interface (HeadlessSiegeScreen()); the library that shows the screen
//     gives the game's own (GameSiegeScreen()). Neither sets anything.
//  4. WireGame (wiring/) builds the part from the game's services or the
//     headless twins and puts it here. A part it did not put stops the
//     start, named (MissingServices); code that finds one missing anyway
//     ends the program naming it, never does nothing.
//  5. Code reaches a service as WarServices().siegeScreen->Refresh(): no
//     file-scope pointer, no null test, no default behind it. Tests take
//     the same part with their twins from tests/support/TestServices.h.
#include <string>

#include "platform/Service.h"

class CPresenter;
struct CTurnServices;
struct CWarServices;
struct CCommandServices;
struct CEventServices;
struct CMainMapServices;
struct CDuelServices;
struct CStartupServices;
struct CAppServices;
struct CWorldServices;
struct CEngineServices;
struct CPlatformServices;
struct CUiServices;
struct CMissionServices;

// The presenter of a services object nobody wired: each call ends the
// program, naming the presenter (world/Presenter.h has the interface).
CPresenter& UnwiredPresenter();

struct CServices {
  // The war: its screens, dialogs and makers.
  CWarServices* war = nullptr;
  // The commands: the approvers' answers, the scenes and the dialogs.
  CCommandServices* commands = nullptr;
  // Messages, speeches and questions: the game's windows, or the recording
  // twin (PresenterRecord()) of a run without them.
  Service<CPresenter> presenter = UnwiredPresenter();
  // The turn: the command phase's and the computer plans' services.
  CTurnServices* turn = nullptr;
  // The events: the month's main map, the contests' boards, the tournament.
  CEventServices* events = nullptr;
  // The main map: its panels and town pictures, and the ending's scenes.
  CMainMapServices* mainMap = nullptr;
  // The duel: the screen a shown duel plays on.
  CDuelServices* duel = nullptr;
  // The start-up: its pages, the editors and the tactics campaign.
  CStartupServices* startup = nullptr;
  // The application: the document's windows and choosers.
  CAppServices* app = nullptr;
  // The world: its texts, profile values and the application's shell.
  CWorldServices* world = nullptr;
  // The engine's part, kept in the engine below the world (EngineServices()).
  CEngineServices* engine = nullptr;
  // The platform's part, kept in the platform below the engine
  // (PlatformServices()).
  CPlatformServices* platform = nullptr;
  // The dialog framework: a battle unit's officer and the desktop.
  CUiServices* ui = nullptr;
  // The missions: the makers of each mission code.
  CMissionServices* missions = nullptr;
};

// The services the game was wired with.
CServices& Services();

// Ends the program, saying on standard error which part of the services
// was never wired. Called by a part's accessor that finds it missing.
[[noreturn]] void MissingServicePart(const char* part);
