// Presenting the screen image in a real window: a full frame, a small
// changed rectangle, and full screen scaled into the desktop. Uses the
// running X display when there is one, else SDL's memory-only driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/win/Surface.h"

namespace {

struct Screen {
  std::vector<std::uint16_t> pixels;
  Surface surface;
  Screen(int w, int h) : pixels(static_cast<std::size_t>(w) * h) {
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 17);
    surface = Surface{w, h, w * 2, pixels.data()};
  }
};

// One window for the whole run, switched to each benchmark's mode as the
// game switches its own: closing SDL and opening it again would leave the
// X server without a client, and a server that resets then (Xvfb without
// -noreset) refuses whoever connects during the reset.
tavo::backend::Backend* OpenWindow(int w, int h, bool full) {
  static const std::unique_ptr<tavo::backend::Backend> backend = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "dummy", 0);
    return tavo::backend::MakeSdlBackend();
  }();
  if (backend) backend->SetMode(w, h, full);
  return backend.get();
}

void Present(benchmark::State& state, int w, int h, bool full, RECT part) {
  tavo::backend::Backend* backend = OpenWindow(w, h, full);
  if (!backend) {
    state.SkipWithError("no SDL video");
    return;
  }
  Screen screen(w, h);
  backend->Present(screen.surface, nullptr, 0);
  const bool whole = part.right == 0;
  for (auto _ : state) {
    screen.pixels[0] ^= 1;  // something changed
    if (whole)
      backend->Present(screen.surface, nullptr, 0);
    else
      backend->Present(screen.surface, &part, 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PresentFullFrame800(benchmark::State& s) { Present(s, 800, 600, false, RECT{}); }
void BM_PresentFullFrame1024(benchmark::State& s) { Present(s, 1024, 768, false, RECT{}); }
void BM_PresentSmallRect(benchmark::State& s) { Present(s, 800, 600, false, RECT{100, 100, 164, 164}); }
void BM_PresentFullScreenScaled(benchmark::State& s) { Present(s, 800, 600, true, RECT{}); }

}  // namespace

BENCHMARK(BM_PresentFullFrame800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentFullFrame1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentSmallRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullScreenScaled)->Unit(benchmark::kMillisecond);
