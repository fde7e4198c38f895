#pragma once
// The main sequence's phases as a table: one maker for each phase the
// root task pushes, and the check after each month's commands whether the
// game has ended. Each library that makes phases gives a function that
// adds its own; the wiring puts the filled table in the application's part
// (app/ApplicationServices.h). The game's table leaves no phase out (the
// start refuses one that does); a phase missing when its turn comes ends
// the program, named. Runs without windows and the tests have the phases
// nobody made played by stand-ins, which they ask for (WithStandIns).
#include <array>
#include <cstddef>

#include "app/MainSequence.h"

class CTask;

using PhaseFactory = CTask* (*)(CTask* parent);
// Whether the game has reached its end (a fresh ending process's check).
using EndingCheck = bool (*)(CTask* parent);

class CSequencePhases {
 public:
  void Add(SequencePhase phase, PhaseFactory maker) { m_makers[Index(phase)] = maker; }
  void Remove(SequencePhase phase) { m_makers[Index(phase)] = nullptr; }
  bool Has(SequencePhase phase) const { return m_makers[Index(phase)] != nullptr; }
  PhaseFactory Maker(SequencePhase phase) const { return m_makers[Index(phase)]; }

  // None in a run that never ends by itself (a run without windows plays
  // on until its caller stops it).
  EndingCheck endingCheck = nullptr;

 private:
  static std::size_t Index(SequencePhase phase) { return static_cast<std::size_t>(phase); }
  std::array<PhaseFactory, static_cast<std::size_t>(SequencePhase::Count)> m_makers{};
};

// `table` with each phase it leaves out played by a stand-in that finishes
// at once with a fixed result, noting the phase it stood for in the phase
// log (GetPhaseLog(), app/GameProcess.h).
CSequencePhases WithStandIns(CSequencePhases table);
// Every phase a stand-in, and no ending check.
const CSequencePhases& StandInSequencePhases();
