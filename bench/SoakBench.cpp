// The whole game without a player: one month (monthly processing and
// command phase) in the second year of the generated scenario, and ten
// years with every invariant checked each month and a yearly save and load.
#include <benchmark/benchmark.h>

#include "tools/SoakRun.h"
#include "tools/WorldInvariants.h"

namespace {

void BM_SoakMonth(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tavo::tool::CSoakRun run(1);
    for (int m = 0; m < 12; ++m) run.RunMonth();
    state.ResumeTiming();
    benchmark::DoNotOptimize(run.RunMonth());
  }
}
BENCHMARK(BM_SoakMonth)->Unit(benchmark::kMillisecond);

void BM_SoakTenYears(benchmark::State& state) {
  for (auto _ : state) {
    tavo::tool::CSoakRun run(1);
    for (int m = 1; m <= 120; ++m) {
      run.RunMonth();
      benchmark::DoNotOptimize(tavo::tool::CheckWorldInvariants(*run.GetGameData()));
      if (m % 12 == 0) benchmark::DoNotOptimize(run.SaveAndReload());
    }
  }
}
BENCHMARK(BM_SoakTenYears)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
