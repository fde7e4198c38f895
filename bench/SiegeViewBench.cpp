// The siege screen's scene builder: every one of the sixteen troop groups
// present, both fire sets burning, a whole scene asked of the animation
// family and gathered in one deferred update (several hundred objects). The
// reference is the animation family's own bare stage building the same
// scene in the same run: the ratio shows what the builder's group tests and
// member sets add.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/AnimationVO.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/win/Window.h"
#include "war/siegeanim/SiegeStage.h"
#include "war/siegeview/SiegeSceneBuilder.h"

namespace {

std::string g_dir;

// The builder with the view's kind of list; every group counts as present.
class CBenchBuilder : public CSiegeSceneBuilder {
 public:
  CBenchBuilder() { m_developerMode = 1; }
  ~CBenchBuilder() override { list.RemoveAll(true); }
  CAnimationVOList list;
  int updates = 0;

 protected:
  void AddSceneObject(CVisualObject* o) override { list.Add(o); }
  void RemoveAnimations() override { list.RemoveAll(true); }
  void BeginSceneUpdate() override { ++updates; }
};

bool Start(benchmark::State& state) {
  g_dir = tavo::bench::DataKit().string();
  if (g_dir.empty()) {
    state.SkipWithError("no data kit");
    return false;
  }
  tavo::backend::null::Install();
  tavo::win::ResetWindowSystem();
  tavo::win::SetScreenMode(1024, 768, false);
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return false;
  }
  return true;
}

void Stop() { TermGraphicManager(); }

void BM_SiegeViewPlayScene(benchmark::State& state) {
  const tavo::bench::FilesIn files(tavo::bench::DataKit().string());
  if (!Start(state)) return;
  const int scene = static_cast<int>(state.range(0));
  int objects = 0;
  {
    CBenchBuilder builder;
    builder.m_fireSetA = builder.m_fireSetB = 1;
    for (auto _ : state) {
      builder.PlayScene(scene, 0);
      objects = builder.list.GetCount();
    }
  }
  state.counters["objects"] = objects;
  Stop();
}

void BM_SiegeStagePlayScene(benchmark::State& state) {
  const tavo::bench::FilesIn files(tavo::bench::DataKit().string());
  if (!Start(state)) return;
  const int scene = static_cast<int>(state.range(0));
  int objects = 0;
  {
    CSiegeStage stage;
    std::vector<int> all;
    for (int g = 0; g < 16; ++g) all.push_back(g);
    stage.SetGroups(all);
    stage.SetFire(1, true);
    stage.SetFire(2, true);
    for (auto _ : state) {
      stage.PlayScene(scene);
      objects = stage.GetObjectCount();
    }
  }
  state.counters["objects"] = objects;
  Stop();
}

// The rest scene (stills) and the unrest scene (every figure animates).
BENCHMARK(BM_SiegeViewPlayScene)->Name("SiegeViewPlayScene")->Arg(193)->Arg(182)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SiegeStagePlayScene)->Name("SiegeStagePlayScene")->Arg(193)->Arg(182)->Unit(benchmark::kMicrosecond);

const tavo::bench::Ratio kRest("Siege view PlayScene(193), 16 groups, over the bare stage", "SiegeViewPlayScene/193",
                               "SiegeStagePlayScene/193");
const tavo::bench::Ratio kUnrest("Siege view PlayScene(182), 16 groups, over the bare stage",
                                 "SiegeViewPlayScene/182", "SiegeStagePlayScene/182");

}  // namespace
