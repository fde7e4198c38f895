// The parts of start-up that stand between the program's start and its
// first picture, each by itself: finding and opening the main font, and the
// graphics manager's start (every palette read and checked, every picture
// archive opened) on the sample data set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/text/FontEngine.h"
#include "tools/ImageKit.h"

namespace {

void BM_LocateMainFont(benchmark::State& state) {
  for (auto _ : state) {
    int face = 0;
    std::string path = text::LocateMainFont(&face);
    if (path.empty()) {
      state.SkipWithError("no main font on this machine");
      break;
    }
    benchmark::DoNotOptimize(path);
  }
}
BENCHMARK(BM_LocateMainFont)->Name("StartUp/Parts/LocateMainFont")->Unit(benchmark::kMillisecond);

void BM_GraphicManagerStart(benchmark::State& state) {
  const tavo::bench::FilesIn files(tavo::bench::ImageKit());
  for (auto _ : state) {
    CGraphicManager manager;
    if (!manager.Init()) {
      state.SkipWithError("the graphics manager did not start");
      break;
    }
    manager.Term();
  }
}
BENCHMARK(BM_GraphicManagerStart)->Name("StartUp/Parts/GraphicManagerStart")->Unit(benchmark::kMillisecond);

}  // namespace
