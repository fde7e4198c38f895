// Start-up of the game on the sample data set (windowed) until the main
// sequence reaches the title: in this process, and as the program itself
// started from the shell, with the peak memory of each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/TavoApp.h"
#include "bench/BenchSupport.h"
#include "engine/GraphicManager.h"
#include "engine/SoundManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/Registry.h"
#include "platform/win/Window.h"
#include "tools/SampleData.h"
#include "wiring/GameWiring.h"

namespace {

namespace fs = std::filesystem;

// The sample data set beside the benchmark program, written once.
fs::path SampleData() {
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "shell-sample-data";
  return tavo::tool::EnsureStartupData(dir).empty() ? dir : fs::path();
}

// A fresh folder for one benchmark's user files; empty when none can be made.
std::string TempRoot() {
  char tmpl[] = "/tmp/tavo-bench-XXXXXX";
  return ::mkdtemp(tmpl) ? std::string(tmpl) : std::string();
}

// In this process, headless: with the opening movie decoded to its end, or
// with /NM.
void BM_StartUpToTitle(benchmark::State& state, bool movie) {
  const fs::path data = SampleData();
  if (data.empty()) {
    state.SkipWithError("the sample data could not be written");
    return;
  }
  const std::string root = TempRoot();
  if (root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  ::setenv("TAVO_BACKEND", "null", 1);
  ::setenv("TAVO_DATA", data.c_str(), 1);
  ::setenv("TAVO_HOME", (root + "/home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  char a0[] = "tavo", a1[] = "/MW", a2[] = "/NM";
  char* argv[] = {a0, a1, movie ? nullptr : a2, nullptr};
  for (auto _ : state) {
    tavo::sys::ReloadRegistry();
    tavo::win::ResetWindowSystem();
    tavo::backend::null::Install();
    GetPhaseLog().clear();
    WireApplicationParts();
    {
      CTavoApp app;
      app.m_argc = movie ? 2 : 3;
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
  WireHeadlessServiceParts();
  tavo::win::ResetWindowSystem();
  fs::remove_all(root);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK_CAPTURE(BM_StartUpToTitle, movie, true)->Name("StartUp/InProcess/WithMovie")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToTitle, nomovie, false)->Name("StartUp/InProcess/NoMovies")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The game program itself, started from the shell as a player starts it,
// until it would show the title (TAVO_QUIT_AT=title), with the backend
// given: wall time per start, the CPU time the program itself used per
// start (cpu_ms) and the peak memory of that process alone. With `window`
// it runs on the X display of this process (DISPLAY) until its first
// picture is in the window (TAVO_QUIT_AT=frame); with `sdlAlone` too, the
// program is this one showing one picture through SDL alone, the floor no
// work of the game's start can go under.
void BM_ProgramStartUp(benchmark::State& state, const char* backend, bool movie, bool window, bool sdlAlone = false) {
  const char* display = std::getenv("DISPLAY");
  if (window && !(display && *display)) {
    state.SkipWithError("no X display (run under Xvfb)");
    return;
  }
  const fs::path data = SampleData();
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path program = sdlAlone ? self : self.parent_path().parent_path() / "app" / "tavo";
  if (data.empty() || !fs::exists(program)) {
    state.SkipWithError("the program or its sample data is missing");
    return;
  }
  const std::string root = TempRoot();
  if (root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::vector<std::string> env = {std::string("TAVO_QUIT_AT=") + (window ? "frame" : "title"),
                                  std::string("TAVO_BACKEND=") + backend,
                                  "TAVO_DATA=" + data.string(),
                                  "TAVO_HOME=" + root + "/home",
                                  "XDG_CONFIG_HOME=" + root + "/config",
                                  "PATH=/usr/bin:/bin"};
  if (window) {
    env.push_back(std::string("DISPLAY=") + display);
  } else {
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The window is the 800 x 600 one the window check opens.
  std::vector<std::string> args = {program.string(), "/MW"};
  if (window) args.push_back("/M800");
  if (!movie) args.push_back("/NM");
  if (sdlAlone) args = {program.string(), "--sdl-window-reference"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The program writes its own peak (VmHWM) to its error output: the
  // kernel's figure for a child also counts this process's memory, which
  // the child shared until it started the program.
  const std::string errors = root + "/stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  long peakKiB = 0;
  double cpuSeconds = 0;  // the program's own, user and system
  for (auto _ : state) {
    pid_t pid = 0;
    if (::posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("the program could not be started");
      break;
    }
    int status = 0;
    rusage child{};
    if (::wait4(pid, &status, 0, &child) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(window ? "the program did not end cleanly at its first frame"
                                 : "the program did not end cleanly at the title");
      break;
    }
    state.PauseTiming();
    long kib = -1;
    if (std::FILE* f = std::fopen(errors.c_str(), "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "tavo: peak memory %ld KiB", &kib) == 1) break;
      std::fclose(f);
    }
    peakKiB = std::max(peakKiB, kib);
    cpuSeconds += static_cast<double>(child.ru_utime.tv_sec + child.ru_stime.tv_sec) +
                  static_cast<double>(child.ru_utime.tv_usec + child.ru_stime.tv_usec) / 1e6;
    state.ResumeTiming();
  }
  posix_spawn_file_actions_destroy(&actions);
  fs::remove_all(root);
  state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
  state.counters["cpu_ms"] = state.iterations() ? 1000.0 * cpuSeconds / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK_CAPTURE(BM_ProgramStartUp, headless, "null", true, false)
    ->Name("StartUp/Program/Headless")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramStartUp, headlessnm, "null", false, false)
    ->Name("StartUp/Program/HeadlessNoMovies")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramStartUp, sdl, "sdl", true, false)
    ->Name("StartUp/Program/SdlDummyVideo")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Start to the first picture in a real window (the X display this program
// runs on), as a player sees it.
BENCHMARK_CAPTURE(BM_ProgramStartUp, firstframe, "sdl", true, true)
    ->Name("StartUp/Program/FirstFrameInWindow")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgramStartUp, sdlalone, "sdl", true, true, true)
    ->Name("StartUp/Program/SdlAloneFirstFrame")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
const tavo::bench::Ratio kFirstFrameRatio("first frame in a window / SDL alone",
                                          "StartUp/Program/FirstFrameInWindow/real_time",
                                          "StartUp/Program/SdlAloneFirstFrame/real_time");

}  // namespace
