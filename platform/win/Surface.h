#pragma once
// The screen image: one 16-bit RGB555 surface that every window paints into.
// The backend presents it once a frame (or saves it as PNG when headless).
#include <cstdint>

#include "platform/win/Types.h"

struct Surface {
  int width = 0;
  int height = 0;
  int pitchBytes = 0;
  std::uint16_t* pixels = nullptr;
};

namespace tavo::win {
// The screen image; its size follows SetScreenMode (800×600 at start).
Surface& GetScreenSurface();
// Marks part of the screen as changed so that the next frame presents it.
void MarkScreenChanged();
// Marks a rectangle of the screen (screen coordinates) as changed.
void MarkScreenChanged(const RECT& r);
constexpr std::uint16_t Rgb555(int r, int g, int b) {
  return static_cast<std::uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}
}  // namespace tavo::win
