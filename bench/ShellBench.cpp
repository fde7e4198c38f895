// Start-up of the game program on the sample data set (windowed, headless)
// until the main sequence reaches the title, and the peak memory of it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameProcess.h"
#include "app/TavoApp.h"
#include "engine/GraphicManager.h"
#include "engine/SoundManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/Registry.h"
#include "platform/win/Window.h"
#include "tools/SampleData.h"

namespace {

namespace fs = std::filesystem;

// The sample data set beside the benchmark program, written once.
fs::path SampleData() {
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "shell-sample-data";
  return tavo::tool::EnsureStartupData(dir).empty() ? dir : fs::path();
}

void BM_StartUpToTitle(benchmark::State& state) {
  const fs::path data = SampleData();
  if (data.empty()) {
    state.SkipWithError("the sample data could not be written");
    return;
  }
  char tmpl[] = "/tmp/tavo-bench-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string root = tmpl;
  ::setenv("TAVO_BACKEND", "null", 1);
  ::setenv("TAVO_DATA", data.c_str(), 1);
  ::setenv("TAVO_HOME", (root + "/home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  char a0[] = "tavo", a1[] = "/MW";
  char* argv[] = {a0, a1, nullptr};
  for (auto _ : state) {
    tavo::sys::ReloadRegistry();
    tavo::win::ResetWindowSystem();
    tavo::backend::null::Install();
    GetPhaseLog().clear();
    {
      CTavoApp app;
      app.m_argc = 2;
      app.m_argv = argv;
      if (!app.InitInstance() ||
          !app.RunUntil([] { return !GetPhaseLog().empty() && GetPhaseLog().back() == "title"; }, 60000)) {
        state.SkipWithError("the title was not reached");
        break;
      }
      if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
      app.ExitInstance();
    }
    TermGraphicManager();
    TermSound();
  }
  tavo::win::ResetWindowSystem();
  fs::remove_all(root);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
