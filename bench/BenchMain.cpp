// The benchmark program's main: the console report, then the ratios that
// compare a path of the game with its reference (zlib, a plain memcpy …)
// measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/EngineServices.h"
#include "platform/backend/Backend.h"
#include "tools/DataKit.h"
#include "tools/ImageKit.h"
#include "tools/MessageCompiler.h"
#include "wiring/GameWiring.h"
#include "world/PresentationRecorder.h"

namespace tavo::bench {
namespace {

struct RatioDef {
  std::string label, a, b;
  bool invert;
};

std::vector<RatioDef>& Ratios() {
  static std::vector<RatioDef> r;
  return r;
}

// Keeps the time of every run (the median when runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string name = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") medians_[name] = r.GetAdjustedRealTime();
      } else {
        singles_[name] = r.GetAdjustedRealTime();
      }
    }
  }
  bool Find(const std::string& name, double& t) const {
    if (auto it = medians_.find(name); it != medians_.end()) return t = it->second, true;
    if (auto it = singles_.find(name); it != singles_.end()) return t = it->second, true;
    return false;
  }

 private:
  std::map<std::string, double> medians_, singles_;
};

}  // namespace

Ratio::Ratio(const char* label, const char* a, const char* b, bool invert) {
  Ratios().push_back({label, a, b, invert});
}

const std::filesystem::path& DataKit() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data";
    std::string failure = tavo::tool::WriteDataKit(d, 1);
    // Data files that register from objects this program does not otherwise use
    // are written directly.
    if (failure.empty() && !std::filesystem::exists(d / "M_Msg.gd"))
      failure = tavo::tool::CompileMessageFiles(tavo::tool::MessageSourceDir(), d);
    if (!failure.empty()) {
      std::fprintf(stderr, "bench: the data set could not be written: %s\n", failure.c_str());
      d.clear();
    }
    return d;
  }();
  return dir;
}

const std::string& ImageKit() {
  static const std::string dir = [] {
    std::string d = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-images").string();
    tavo::tool::WriteImageKit(d, 1);
    return d;
  }();
  return dir;
}

FilesIn::FilesIn(const std::string& folder) : m_files(folder), m_before(EngineServices().gameFiles) {
  EngineServices().gameFiles = m_files;
}

FilesIn::~FilesIn() { EngineServices().gameFiles = m_before; }

int ShowOneSdlFrame() {
  auto backend = tavo::backend::MakeSdlBackend();
  if (!backend) return 1;
  std::vector<std::uint16_t> pixels(800 * 600, 0x3DEF);
  backend->SetMode(800, 600, false);
  backend->Present(Surface{800, 600, 800 * 2, pixels.data()}, nullptr, 0);
  return 0;
}

}  // namespace tavo::bench

int main(int argc, char** argv) {
  // The start-up benchmarks' reference: this program as SDL alone, opening
  // an 800 x 600 window and showing one picture in it, then ending.
  if (argc == 2 && std::strcmp(argv[1], "--sdl-window-reference") == 0) return tavo::bench::ShowOneSdlFrame();
  // The benchmarks play the game without its windows: the war reaches the
  // headless twins of its screens, and what is told is recorded.
  WireHeadlessServiceParts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tavo::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool header = false;
  for (const auto& r : tavo::bench::Ratios()) {
    double a = 0, b = 0;
    if (!reporter.Find(r.a, a) || !reporter.Find(r.b, b) || a <= 0 || b <= 0) continue;
    if (!header) std::printf("\nRatios (same run):\n");
    header = true;
    if (r.invert)
      std::printf("  %-44s %8.2f x   (%s / %s)\n", r.label.c_str(), b / a, r.b.c_str(), r.a.c_str());
    else
      std::printf("  %-44s %8.2f x   (%s / %s)\n", r.label.c_str(), a / b, r.a.c_str(), r.b.c_str());
  }
  benchmark::Shutdown();
  return 0;
}
