#pragma once
// Shared by the main map's tests: the sample scenario loaded into the
// running program's document.
#include <vector>

#include "app/GameProcess.h"
#include "app/SaveTask.h"
#include "app/Task.h"
#include "platform/sys/Files.h"
#include "tools/ScenarioKit.h"

namespace mainmaptest {

// A title that waits for ever, so the main sequence leaves the test alone;
// it records the notices the running task receives.
class CParkedTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
  void OnParam(int id) override { params.push_back(id); }
  // With `allowAll` every command asked about is offered, as a player's
  // turn offers his.
  void GetCommandState(int commandId, int& enabled, CString& text) override {
    CGameProcess::GetCommandState(commandId, enabled, text);
    if (allowAll) enabled = 1;
  }
  static inline std::vector<int> params;
  static inline bool allowAll = false;
};
inline CTask* MakeParkedTitle(CTask* parent) { return new CParkedTitle(parent); }

// A root task that pushes a player's (or any) strategy once and stays
// below it, as the command phase does.
class CStrategyRoot : public CTask {
 public:
  explicit CStrategyRoot(CGameDoc* doc) : CTask(doc) {}
  void Run() override {
    if (!pushed && strategy) {
      pushed = true;
      SetNext(strategy, 1);
    }
  }
  CTask* strategy = nullptr;
  bool pushed = false;
};

// A root task that runs one scenario load to its end.
class CScenarioLoader : public CTask {
 public:
  CScenarioLoader() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {
    if (!m_pushed) {
      m_pushed = true;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, 0), 1);
    } else if (!GetChild()) {
      done = true;
    }
  }
  bool done = false;

 private:
  bool m_pushed = false;
};

// Writes the sample scenario to the user folder and loads it; true when done.
inline bool LoadSampleScenario() {
  if (!tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", tavo::tool::BuildScenarioFile(0, 7)))
    return false;
  CScenarioLoader loader;
  for (int i = 0; i < 200 && !loader.done; ++i) loader.Step();
  return loader.done;
}

}  // namespace mainmaptest
