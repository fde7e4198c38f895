// The whole game without a player: one month (the main sequence's month,
// every installed plan live) in the second year of the generated scenario,
// and ten years and a century with every invariant checked each month and a
// yearly save and load.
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

// Ten years, or a century with the argument 100.
void BM_SoakYears(benchmark::State& state) {
  const int months = static_cast<int>(state.range(0)) * 12;
  for (auto _ : state) {
    tavo::tool::CSoakRun run(1);
    for (int m = 1; m <= months; ++m) {
      run.RunMonth();
      benchmark::DoNotOptimize(tavo::tool::CheckWorldInvariants(*run.GetGameData()));
      if (m % 12 == 0) benchmark::DoNotOptimize(run.SaveAndReload());
    }
  }
}
BENCHMARK(BM_SoakYears)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
