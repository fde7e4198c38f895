// One month of the monthly processing on the generated sample world, in a
// month without contests (an April: deaths, calamities, taxes and the
// emperor's residence all run), from a fresh load each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Task.h"
#include "engine/Random.h"
#include "events/MonthlyProcess.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "turn/TurnServices.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class MonthDoc : public CRecordingDocLink {
 public:
  MonthDoc() {
    data->InitRecordIds();
    SetGameDoc(this);
  }
  ~MonthDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

class MonthRoot : public CTask {
 public:
  MonthRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

void BM_MonthWithoutContests(benchmark::State& state) {
  const std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
  CHeadlessTurnDisplay display;
  TurnServices().display = display;
  for (auto _ : state) {
    state.PauseTiming();
    MonthDoc doc;
    ReadWholeBody(*doc.data, BodyLayout::Scenario, body.data());
    CGameRecord* r = doc.data->GetGameRecord();
    r->SetYear(190);
    r->SetMonth(3);
    r->SetElapsedMonths(12);
    SetRandomSeed(4242);
    display.ClearRecord();
    MonthRoot root;
    root.SetNext(new CMonthlyProcess(&root), 1);
    state.ResumeTiming();
    for (int i = 0; i < 200 && (i == 0 || root.GetChild()); ++i) root.Step();
    benchmark::DoNotOptimize(r->GetMonth());
  }
  TurnServices().display = PlainTurnDisplay();
}
BENCHMARK(BM_MonthWithoutContests)->Unit(benchmark::kMicrosecond);

}  // namespace
