/*
 * Times RandomInt(100), one draw per iteration, from the same seed each run.
 */
#include <benchmark/benchmark.h>

#include "engine/Random.h"

namespace {

void BM_RandomInt(benchmark::State& state) {
  SetRandomSeed(1);
  for (auto _ : state) benchmark::DoNotOptimize(RandomInt(100));
}
BENCHMARK(BM_RandomInt);

}  // namespace
