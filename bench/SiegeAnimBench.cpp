// The siege animations: a scene built from the unit groups, then stepped a
// hundred ticks and drawn after every tick, in both screen modes. The
// 800x600 mode stretches every frame it loads; the ratio shows what that
// costs against the 1024x768 mode measured in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/win/Window.h"
#include "war/siegeanim/SiegeStage.h"

namespace {

std::string g_dir;

// Every group present (those whose rows are not built yet spawn nothing),
// both fire sets burning, one scene built and played.
void RunScene(benchmark::State& state, int scene) {
  const int width = static_cast<int>(state.range(0)), height = width == 800 ? 600 : 768;
  g_dir = tavo::bench::DataKit().string();
  if (g_dir.empty()) {
    state.SkipWithError("no data kit");
    return;
  }
  tavo::backend::null::Install();
  tavo::win::ResetWindowSystem();
  tavo::win::SetScreenMode(width, height, false);
  const tavo::bench::FilesIn files(g_dir);
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return;
  }
  int objects = 0;
  {
    CSiegeStage stage;
    std::vector<int> all;
    for (int g = 0; g < 16; ++g) all.push_back(g);
    stage.SetGroups(all);
    stage.SetFire(1, true);
    stage.SetFire(2, true);
    CDIB* target = stage.Render(width, height);
    for (auto _ : state) {
      stage.PlayScene(scene);
      objects = stage.GetObjectCount();
      for (int tick = 0; tick < 100; ++tick) {
        stage.Advance(100);
        stage.DrawInto(target);
      }
      benchmark::DoNotOptimize(target->GetBits());
    }
    target->Release();
  }
  state.counters["objects"] = objects;
  state.SetItemsProcessed(state.iterations() * 100);
  TermGraphicManager();
}
// The breach of scene 7, the busiest effect scene.
void BM_SiegeScene(benchmark::State& state) { RunScene(state, 7); }
// The turmoil of scene 182: every troop group mills in random frame groups,
// each figure switching pictures every tick.
void BM_SiegeTurmoil(benchmark::State& state) { RunScene(state, 182); }
BENCHMARK(BM_SiegeScene)->Name("SiegeScene")->Arg(1024)->Arg(800)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SiegeTurmoil)->Name("SiegeTurmoil")->Arg(1024)->Arg(800)->Unit(benchmark::kMillisecond);

const tavo::bench::Ratio kSmallScreen("SiegeScene 800x600 (stretched frames) over 1024x768", "SiegeScene/800",
                                      "SiegeScene/1024");
const tavo::bench::Ratio kTurmoilSmallScreen("SiegeTurmoil 800x600 (stretched frames) over 1024x768",
                                             "SiegeTurmoil/800", "SiegeTurmoil/1024");

}  // namespace
