#pragma once
// The main sequence as a table: each state the game's root task holds, what
// it does there (push a phase, branch on the last phase's result, show the
// logo, or go on to another state) and the state that follows; and what the
// branch does with each result. The root task (app/GameProcess.cpp), the
// start-up controller's outcomes and `tavo-tool sim` all read it here.
#include <cstddef>

// The subsystems the main sequence pushes. Each is made by the maker its
// subsystem adds to the table of phases (app/SequencePhases.h); a run
// without windows may have a stand-in play a phase, one that records the
// call and finishes at once with a fixed result.
enum class SequencePhase {
  Movie,           // "opening.avi"
  Title,           // title screen
  Startup,         // start-up controller: new game or loaded game
  Monthly,         // monthly processing
  MonthlyEvents,   // monthly event trigger
  MissionOrders,   // mission-order dispatcher
  MissionResults,  // mission-result dispatcher
  CommandPhase,    // the month's command phase
  Ending,          // ending sequence
  Count
};

// The states of the main sequence, by what each does.
namespace sequence {
constexpr int kMovie = 1000;
constexpr int kMovieAgain = 1001;
constexpr int kTitle = 1002;
constexpr int kStartup = 1003;
constexpr int kBranch = 1004;  // held while the set-up or the command phase runs
constexpr int kMonth = 1005;   // a month begins with its monthly processing
constexpr int kMonthlyEvents = 1006;
constexpr int kCommandPhase = 1007;
constexpr int kResume = 1008;  // back to the command phase
constexpr int kEnding = 1009;
constexpr int kLogo = 1010;  // the logo, then the title again
constexpr int kAfterLogo = 1011;
constexpr int kMissionResults = 1012;
constexpr int kMissionOrders = 1013;

// What a phase's result tells the branch that follows it.
constexpr int kToTitle = 0;      // the player quit
constexpr int kNextMonth = 1;
constexpr int kMonthDone = 2;    // the command phase ended: next month or the ending
constexpr int kLoadedGame = 3;   // a loaded game goes on at its command phase
constexpr int kNewGame = 4;      // a new game starts at its first month
constexpr int kPeace = 5;        // the land is united
constexpr int kToEnding = 6;
}  // namespace sequence

enum class SequenceAction { Push, Branch, Logo, GoOn };

struct SequenceStep {
  int state;
  SequenceAction action;
  SequencePhase phase = SequencePhase::Count;  // what Push pushes
  int next = 0;                                // held while it runs, or gone on to
  const char* what = "";
  bool month = false;  // one of the month's phases
};

inline constexpr SequenceStep kMainSequence[] = {
    {.state = sequence::kMovie, .action = SequenceAction::Push, .phase = SequencePhase::Movie,
     .next = sequence::kTitle, .what = "opening movie"},
    {.state = sequence::kMovieAgain, .action = SequenceAction::Push, .phase = SequencePhase::Movie,
     .next = sequence::kTitle, .what = "opening movie"},
    {.state = sequence::kTitle, .action = SequenceAction::Push, .phase = SequencePhase::Title,
     .next = sequence::kStartup, .what = "title"},
    {.state = sequence::kStartup, .action = SequenceAction::Push, .phase = SequencePhase::Startup,
     .next = sequence::kBranch, .what = "set-up"},
    {.state = sequence::kBranch, .action = SequenceAction::Branch, .what = "branch"},
    {.state = sequence::kMonth, .action = SequenceAction::Push, .phase = SequencePhase::Monthly,
     .next = sequence::kMonthlyEvents, .what = "monthly processing", .month = true},
    {.state = sequence::kMonthlyEvents, .action = SequenceAction::Push, .phase = SequencePhase::MonthlyEvents,
     .next = sequence::kMissionOrders, .what = "monthly events", .month = true},
    {.state = sequence::kMissionOrders, .action = SequenceAction::Push, .phase = SequencePhase::MissionOrders,
     .next = sequence::kMissionResults, .what = "mission orders", .month = true},
    {.state = sequence::kMissionResults, .action = SequenceAction::Push, .phase = SequencePhase::MissionResults,
     .next = sequence::kCommandPhase, .what = "mission results", .month = true},
    {.state = sequence::kCommandPhase, .action = SequenceAction::Push, .phase = SequencePhase::CommandPhase,
     .next = sequence::kBranch, .what = "command phase", .month = true},
    {.state = sequence::kResume, .action = SequenceAction::GoOn, .next = sequence::kCommandPhase,
     .what = "command phase again"},
    {.state = sequence::kEnding, .action = SequenceAction::Push, .phase = SequencePhase::Ending,
     .next = sequence::kLogo, .what = "ending"},
    {.state = sequence::kLogo, .action = SequenceAction::Logo, .next = sequence::kAfterLogo, .what = "logo"},
    {.state = sequence::kAfterLogo, .action = SequenceAction::GoOn, .next = sequence::kTitle, .what = "title again"},
};

// The row of `state`; null for a state outside the table.
constexpr const SequenceStep* FindSequenceStep(int state) {
  for (const SequenceStep& s : kMainSequence)
    if (s.state == state) return &s;
  return nullptr;
}

// The month's phase that runs while the sequence holds `state` (the row that
// pushed it); null when the state holds none of the month's phases.
constexpr const SequenceStep* MonthPhaseHeldAt(int state) {
  for (const SequenceStep& s : kMainSequence)
    if (s.month && s.action == SequenceAction::Push && s.next == state) return &s;
  return nullptr;
}

struct SequenceBranch {
  int result;
  int next;
  bool askEnding = false;  // the ending when the game has ended, else `next`
  bool peace = false;      // the peace message first
};

// The branch after the set-up and after each command phase; any result not
// listed starts the next month.
inline constexpr SequenceBranch kSequenceBranches[] = {
    {.result = sequence::kToTitle, .next = sequence::kLogo},
    {.result = sequence::kMonthDone, .next = sequence::kMonth, .askEnding = true},
    {.result = sequence::kLoadedGame, .next = sequence::kCommandPhase},
    {.result = sequence::kPeace, .next = sequence::kLogo, .peace = true},
    {.result = sequence::kToEnding, .next = sequence::kEnding},
};
inline constexpr SequenceBranch kSequenceOtherResult = {.result = -1, .next = sequence::kMonth};

constexpr const SequenceBranch& FindSequenceBranch(int result) {
  for (const SequenceBranch& b : kSequenceBranches)
    if (b.result == result) return b;
  return kSequenceOtherResult;
}

// The state where a month begins, and the one held while its command phase
// runs (the branch to the next month or the ending follows).
constexpr int kSequenceMonthState = sequence::kMonth;
constexpr int kSequenceCommandState = sequence::kBranch;
