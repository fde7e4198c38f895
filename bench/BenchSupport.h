#pragma once
// Shared by the benchmarks: ratios printed after the run, and the sample
// data set written into the build tree once per run.
#include <filesystem>
#include <string>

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
// first call of a run; a file resolver that reads from there.
const std::string& ImageKit();
std::string InImageKit(const char* name, bool);

// SDL alone: opens an 800 x 600 window on the display, shows one picture
// and answers the exit status (the reference of the first-frame figures).
int ShowOneSdlFrame();

}  // namespace tavo::bench
