#pragma once
// The one place that wires the game: the table of the services' parts
// (kParts in GameWiring.cpp: each part's game and headless makers), the
// subsystems' dialog templates and pictures (InstallLogic, InstallWindows),
// and the phases the game cannot run without (kPhases).
// The game program, `tavo-tool sim` and the tests that run whole months all
// build the game through WireGame; a headless run gives its own display,
// dialog answers and texts in the services and keeps everything else as
// the game has it. docs/ARCHITECTURE.md tells how a new subsystem joins.
#include <string>
#include <vector>

class CPlanWatch;
class CPresenter;
struct CWarServices;
class CTurnDisplay;
class CGameDocLink;
class CWorldTexts;

// What a run of the game is given. Everything left null is the game's own:
// its windows, its document and its message files.
struct CGameServices {
  // The command phase's return-to-title flag, music, acting officer and
  // merit-and-fame reports. Non-null makes the run headless: no window of
  // the game is installed.
  CTurnDisplay* display = nullptr;
  // The document the world asks its questions of (Yes/No, lists, input).
  CGameDocLink* answers = nullptr;
  // Message texts, where a run has no message files.
  CWorldTexts* texts = nullptr;
  // What a tool watches of the computer's plans: every action a plan
  // builds, every command an officer weighs without an installed plan.
  CPlanWatch* planWatch = nullptr;
  // The war's services where a run brings its own twins; null: the game's
  // screens, or their headless twins in a headless run.
  const CWarServices* war = nullptr;
  // Messages, speeches and questions where a run brings its own presenter;
  // null: the game's windows, or the recording twin in a headless run.
  CPresenter* presenter = nullptr;

  bool IsHeadless() const { return display != nullptr; }
};

// Places every part from the table and registers the subsystems' templates
// and pictures (the windows' only in a run with windows), then puts in what
// the services replace.
void WireGame(const CGameServices& services);
// Puts back the defaults of what the services replaced (a headless run
// ending, so the next one starts as the first did).
void UnwireGame(const CGameServices& services);

// Puts the headless twins of every part in the services object, and the
// recording presenter, and nothing else: what a program that plays parts of
// the game without WireGame (the tests, the benchmarks) starts from.
void WireHeadlessServiceParts();

// Puts the parts the game's application gives below the screens (its
// settings, its document, its message boxes and fonts) in the services object, the
// other parts as they are: what a test or benchmark that starts the
// application in its own process adds to the headless parts.
void WireApplicationParts();

// A part of the services as the start check reads it from the table: its
// name, whether it is in place, and for the tests that take one away, how
// to leave it out and how code reaches it (ending the program, named, when
// it is missing).
struct WiredPart {
  const char* name;
  bool (*placed)();
  void (*leaveOut)();
  void (*reach)();
};
std::vector<WiredPart> WiredParts();

// The services the wired game lacks, by name; empty when it is whole. A
// headless run needs only those of the logic group.
std::vector<std::string> MissingServices(const CGameServices& services);

// The game program's start: with a service missing it says which on
// standard error and answers 1; otherwise it runs the application.
int RunGame(const CGameServices& services, int argc, char** argv);
