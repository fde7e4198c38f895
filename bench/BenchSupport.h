#pragma once
// Shared by the benchmarks: ratios printed after the run, and the sample
// data set written into the build tree once per run.
#include <filesystem>
#include <string>

#include "engine/GameFile.h"
#include "platform/Service.h"

namespace tavo::bench {

// After all benchmarks ran, prints "label: a / b = r" from the median (or
// only) real time per iteration of the two named runs, when both ran.
// `invert` prints b / a instead (a speed ratio from two times).
struct Ratio {
  Ratio(const char* label, const char* a, const char* b, bool invert = false);
};

// The data set of `tavo-tool datakit`, written beside the benchmark program
// at the first call of a run; empty when it could not be written.
const std::filesystem::path& DataKit();

// The kit's pictures alone, written beside the benchmark program at the
// first call of a run.
const std::string& ImageKit();

// The game's files read from one folder, in the engine's part for the
// object's life; the files before come back after.
class FilesIn {
 public:
  explicit FilesIn(const std::string& folder);
  ~FilesIn();
  FilesIn(const FilesIn&) = delete;
  FilesIn& operator=(const FilesIn&) = delete;

 private:
  CFolderGameFiles m_files;
  Service<const CGameFileResolver> m_before;
};

// SDL alone: opens an 800 x 600 window on the display, shows one picture
// and answers the exit status (the reference of the first-frame figures).
int ShowOneSdlFrame();

}  // namespace tavo::bench
