// The parts of start-up that stand between the program's start and its
// first picture, each by itself: finding and opening the main font, and the
// graphics manager's start (every palette read and checked, every picture
// archive opened) on the sample data set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

std::string g_kitDir;
std::string InKit(const char* name, bool) { return g_kitDir + "/" + name; }

void BM_GraphicManagerStart(benchmark::State& state) {
  static const bool written = [] {
    g_kitDir = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-images").string();
    tavo::tool::WriteImageKit(g_kitDir, 1);
    return true;
  }();
  (void)written;
  SetGameFileResolver(&InKit);
  for (auto _ : state) {
    CGraphicManager manager;
    if (!manager.Init()) {
      state.SkipWithError("the graphics manager did not start");
      break;
    }
    manager.Term();
  }
  SetGameFileResolver(nullptr);
}
BENCHMARK(BM_GraphicManagerStart)->Name("StartUp/Parts/GraphicManagerStart")->Unit(benchmark::kMillisecond);

}  // namespace
