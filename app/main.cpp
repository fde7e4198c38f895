// The game program: the game wired in one place (wiring/GameWiring.h) and run.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/TavoApp.h"
#include "platform/PlatformServices.h"
#include "platform/backend/Backend.h"
#include "platform/sys/System.h"
#include "wiring/GameWiring.h"

CTavoApp theApp;

namespace {
// With TAVO_QUIT_AT=title the program ends where the title would open, and
// with TAVO_QUIT_AT=frame as soon as its first picture is in a window:
// start-up can then be timed as a player gets it, from the shell.
class CQuitAtTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  bool Start() override {
    ::PostQuitMessage(0);
    return true;
  }
  void Run() override {}
};
CTask* MakeQuitAtTitle(CTask* parent) { return new CQuitAtTitle(parent); }

long PeakMemoryKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  std::fclose(f);
  return kib;
}

class CQuitAtFirstFrame final : public tavo::backend::CFirstFrameWatch {
 public:
  void OnFirstFrame() override {
    std::fprintf(stderr, "tavo: peak memory %ld KiB\n", PeakMemoryKiB());
    std::fflush(stderr);
    // Nothing after the first picture is measured: the process ends there,
    // and its window with it.
    std::_Exit(0);
  }
};
}  // namespace

int main(int argc, char** argv) {
  tavo::sys::SurviveFileSizeLimit();
  // The game with its own windows, document and message files.
  const CGameServices services;
  WireGame(services);
  const char* quitAt = std::getenv("TAVO_QUIT_AT");
  const bool measuring = quitAt && std::strcmp(quitAt, "title") == 0;
  // The measured run's title ends the program as soon as it comes.
  static CSequencePhases measuredPhases = *AppServices().phases;
  measuredPhases.Add(SequencePhase::Title, &MakeQuitAtTitle);
  if (measuring) AppServices().phases = measuredPhases;
  static CQuitAtFirstFrame quitAtFirstFrame;
  if (quitAt && std::strcmp(quitAt, "frame") == 0) PlatformServices().firstFrame = quitAtFirstFrame;
  const int result = RunGame(services, argc, argv);
  // The measured run tells its own peak memory: a parent's figures for its
  // child also count what the parent held before the child started.
  if (measuring) std::fprintf(stderr, "tavo: peak memory %ld KiB\n", PeakMemoryKiB());
  return result;
}
