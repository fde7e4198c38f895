// Writing the data kit's whole picture set (palettes and every image file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tools/ImageKit.h"

namespace {

void BM_WriteImageKit(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("tavo_kitbench_" + std::to_string(::getpid()));
  for (auto _ : state) {
    const std::string failure = tavo::tool::WriteImageKit(dir, static_cast<std::uint32_t>(state.iterations() % 3 + 1));
    if (!failure.empty()) state.SkipWithError(failure.c_str());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteImageKit)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
