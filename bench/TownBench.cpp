// A rebuild of the main map's town (pictures, people, banners, title and
// panels composed once) on the sample world, as after a change of the shown
// city.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GraphicManager.h"
#include "engine/SoundManager.h"
#include "mainmap/MainMapView.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/win/Window.h"
#include "tools/SampleData.h"
#include "tools/ScenarioKit.h"
#include "wiring/GameWiring.h"
#include "world/GameData.h"

namespace {

namespace fs = std::filesystem;

// Run neither pushes a child nor ends the task, so whatever runs this title stays at it.
class CWaitingTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
};
CTask* MakeWaitingTitle(CTask* parent) { return new CWaitingTitle(parent); }

// A root task for loading outside the main sequence: its first Run pushes the slot task, and a
// later Run that finds no child left sets done.
class CScenarioLoader : public CTask {
 public:
  CScenarioLoader() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {
    if (!pushed) {
      pushed = true;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, 0), 1);
    } else if (!GetChild()) {
      done = true;
    }
  }
  bool pushed = false, done = false;
};

void BM_TownRebuild(benchmark::State& state) {
  // On Linux this link names the running program, so the sample data are looked for beside the
  // executable and not in the working folder.
  const fs::path data = fs::read_symlink("/proc/self/exe").parent_path() / "shell-sample-data";
  char tmpl[] = "/tmp/tavo-bench-XXXXXX";
  // An empty string from EnsureStartupData means success. mkdtemp writes the final name into tmpl
  // itself, which is why tmpl is a writable array and root is copied from it only afterwards.
  if (!tavo::tool::EnsureStartupData(data).empty() || !::mkdtemp(tmpl)) {
    state.SkipWithError("no sample data or temporary folder");
    return;
  }
  const std::string root = tmpl;
  ::setenv("TAVO_BACKEND", "null", 1);
  ::setenv("TAVO_DATA", data.c_str(), 1);
  ::setenv("TAVO_HOME", (root + "/home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  fs::create_directories(root + "/home");
  tavo::sys::ReloadRegistry();
  tavo::win::ResetWindowSystem();
  tavo::backend::null::Install();
  // Only the title, which waits: the main sequence parks there.
  static CSequencePhases phases;
  phases.Add(SequencePhase::Title, &MakeWaitingTitle);
  AppServices().phases = phases;
  // Writable arrays, since argv holds plain char pointers; the closing null is not counted in
  // m_argc.
  char a0[] = "tavo", a1[] = "/MW", a2[] = "/M1024";
  char* argv[] = {a0, a1, a2, nullptr};
  WireApplicationParts();
  {
    // The inner scope destroys the application before the parts are rewired and graphics and sound
    // are shut down.
    CTavoApp app;
    app.m_argc = 3;
    app.m_argv = argv;
    bool ready = app.InitInstance();
    // The condition is false throughout, which leaves the 200 as the limit of the run.
    if (ready) app.RunUntil([] { return false; }, 200);  // the main sequence parks at the title
    // The && writes the scenario only after a successful start, and it must be in the user folder
    // before the loader runs.
    ready = ready && tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd",
                                            tavo::tool::BuildScenarioFile(0, 7));
    if (ready) {
      CScenarioLoader loader;
      // The bound turns a load that does not end into a skipped benchmark instead of a hang.
      for (int i = 0; i < 200 && !loader.done; ++i) loader.Step();
      ready = loader.done && app.GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView));
    }
    // A failure in an earlier step and a main view of another class both give null here, so one
    // test covers them.
    auto* view = ready ? dynamic_cast<CMainMapView*>(app.GetTavoDoc()->GetMainView()) : nullptr;
    if (!view) {
      state.SkipWithError("the main map could not be shown");
    } else {
      CGameData* world = app.GetTavoDoc()->GetGameData();
      int n = 0;
      for (auto _ : state) {
        // Each iteration takes the next city and wraps after 54, so two rebuilds in a row do not
        // show the same one.
        CToshi* city = world->GetToshi(n++ % 54);
        app.GetTavoDoc()->SetFocusToshi(city);
        view->RebuildTown(city, true);
      }
    }
    // This also runs after a failed start, when there may be no main window.
    if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
    app.ExitInstance();
  }
  WireHeadlessServiceParts();
  TermGraphicManager();
  TermSound();
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing.
  fs::remove_all(root, ec);
}
BENCHMARK(BM_TownRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
