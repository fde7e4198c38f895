#pragma once
// A world for the command phase: the generated sample scenario loaded into a
// fixture document, the headless display, and a root task that runs one
// command phase to its end.
#include <cstdint>
#include <vector>

#include "app/Task.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/WorldFixture.h"
#include "turn/CommandPhase.h"
#include "turn/TurnDisplay.h"

namespace turntest {

// Loads the sample scenario into the document's container.
void LoadSampleWorld(CWorldFixtureDoc& doc);
std::vector<BYTE> SaveBody(CGameData& data);
void LoadSave(CGameData& data, const std::vector<BYTE>& body);
void ClearCommandMarks(CGameData& data);

class CRootTask : public CTask {
 public:
  CRootTask() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// The root and the phase below it; Step advances one task step.
struct PhaseRun {
  PhaseRun() {
    phase = new CCommandPhase(&root);
    root.SetNext(phase, 1);
  }
  bool Running() const { return root.GetChild() != nullptr || !started; }
  void Step() {
    root.Step();
    started = true;
  }
  // Runs the phase to its end; false when it did not end within the limit.
  bool RunToEnd(int limit = 1000000) {
    for (int i = 0; i < limit; ++i) {
      Step();
      if (!Running()) return true;
    }
    return false;
  }
  int Result() const { return root.GetChildResult(); }
  CRootTask root;
  CCommandPhase* phase;
  bool started = false;
};

// Runs a task below the root until it has ended; false when it did not end
// within the limit of steps.
inline bool RunBelow(CRootTask& root, CTask* task, int limit) {
  root.SetNext(task, 1);
  for (int i = 0; i < limit; ++i) {
    root.Step();
    if (!root.GetChild()) return true;
  }
  return false;
}

struct DisplayScope {
  DisplayScope() { InstallHeadlessTurn(&display); }
  ~DisplayScope() { InstallHeadlessTurn(nullptr); }
  CHeadlessTurnDisplay display;
};

}  // namespace turntest
