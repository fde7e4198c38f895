#pragma once
// The main sequence's phases as a table: one maker for each phase the
// root task pushes, and the check after each month's commands whether the
// game has ended. Each library that makes phases gives a function that
// adds its own; the wiring puts the filled table in the application's part
// (app/ApplicationServices.h). A phase the table leaves out is played by a
// stand-in that finishes at once (app/GameProcess.cpp).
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

// A table with no phase and no ending check.
const CSequencePhases& NoSequencePhases();
