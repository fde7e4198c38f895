// The cost of one second of movie: 15 frames decoded from the kit's AVI and
// scaled to the 614 x 460 picture of the 1024 x 768 screen (sound queued to
// the null output alongside).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/media/MovieDevice.h"
#include "platform/media/NullAudio.h"
#include "tools/AviWriter.h"

namespace {

std::string KitMovie() {
  static const std::string path = [] {
    const auto p = std::filesystem::temp_directory_path() / ("tavo_moviebench_" + std::to_string(::getpid()) + ".avi");
    const auto bytes = tavo::tool::WriteAvi(tavo::tool::MakeKitMovie("opening", 4, 1));
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove(std::filesystem::temp_directory_path() /
                                  ("tavo_moviebench_" + std::to_string(::getpid()) + ".avi"),
                              ec);
    });
    return p.string();
  }();
  return path;
}

void BM_MovieOneSecondAt1024(benchmark::State& state) {
  NullAudioReset();
  tavo::media::MovieDevice movie;
  if (!movie.Open(KitMovie())) {
    state.SkipWithError("the movie does not open");
    return;
  }
  movie.SetDestinationSize(614, 460);
  int frames = 0;
  for (auto _ : state) {
    movie.SeekToStart();
    movie.Play(0);
    // Stepped at each frame's time: every frame decoded and scaled.
    for (std::uint32_t t = 0; t < 1000; t += 1000 / 15 + 1)
      if (movie.Advance(t) == tavo::media::MovieDevice::Step::NewFrame) ++frames;
    movie.Stop();
    NullAudioAdvance(2000);  // the output hands its buffers back
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MovieOneSecondAt1024)->Unit(benchmark::kMillisecond);

}  // namespace
