// One month of the command phase on the generated sample world.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Task.h"
#include "tools/ScenarioKit.h"
#include "turn/CommandPhase.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDoc.h"
#include "world/SaveFile.h"

namespace {

class BenchDoc : public CGameDocLink {
 public:
  BenchDoc() {
    data->InitRecordIds();
    SetGameDoc(this);
  }
  ~BenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

class RootTask : public CTask {
 public:
  RootTask() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

void BM_CommandPhaseMonth(benchmark::State& state) {
  BenchDoc doc;
  ReadWholeBody(*doc.data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  CHeadlessTurnDisplay display;
  SetTurnDisplay(&display);
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBushouCount; ++i) doc.data->GetBushou(i)->ClearCommandMarked();
    display.actingLog.clear();
    state.ResumeTiming();
    RootTask root;
    root.SetNext(new CCommandPhase(&root), 1);
    do {
      root.Step();
      ++steps;
    } while (root.GetChild());
  }
  SetTurnDisplay(nullptr);
  state.counters["steps/month"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
}
BENCHMARK(BM_CommandPhaseMonth)->Name("CommandPhase/Month")->Unit(benchmark::kMicrosecond);

}  // namespace
