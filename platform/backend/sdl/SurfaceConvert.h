#pragma once
// The game's 15-bit screen into the window surface's pixels: the one loop
// every presented frame runs over each changed pixel. Kept free of SDL's
// headers, like the present plan.
#include <cstdint>

namespace tavo::backend::sdl {

struct SurfaceConvert {
  const std::uint16_t* screen = nullptr;  // the game's screen, 0RRRRRGGGGGBBBBB
  int screenPitch = 0;                    // in pixels
  const std::uint32_t* table = nullptr;   // 32768 surface pixels, one a screen colour
  std::uint8_t* out = nullptr;            // the surface's pixels
  int outPitch = 0, outW = 0, outH = 0;   // its row in bytes, its size in pixels
  int bytesPerPixel = 4;                  // 2 or 4
  int scale = 1;                          // each screen pixel k × k
  int left = 0, top = 0;                  // where the screen stands in the surface
  // With `marks` (not null) the tiles where a pixel differs from what the
  // surface held are marked: `tilesWide` a row, each `tile` pixels square.
  unsigned char* marks = nullptr;
  int tilesWide = 0, tile = 1;
};

// Converts the screen's rectangle [x0, x1) × [y0, y1), clipped to the surface.
void ConvertRect(const SurfaceConvert& c, int x0, int y0, int x1, int y1);

}  // namespace tavo::backend::sdl
