#pragma once
// The siege stage's picture as the golden images hold it: the stage draws
// into an 8-bit picture with its own colours, the goldens are plain RGB.
#include "tests/support/Golden.h"
#include "war/siegeanim/SiegeStage.h"

inline tavo::test::RgbImage SiegeStagePicture(CSiegeStage& stage, int width, int height) {
  tavo::test::RgbImage rgb;
  CDIB* picture = stage.Render(width, height);
  if (!picture) return rgb;
  rgb.width = width;
  rgb.height = height;
  rgb.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  std::uint8_t* out = rgb.pixels.data();
  const RGBQUAD* colours = picture->GetColors();
  for (int y = 0; y < height; ++y) {
    const BYTE* row = picture->GetPixelAddress(0, y);
    for (const BYTE* end = row + width; row != end; ++row) {
      const RGBQUAD& q = colours[*row];
      *out++ = q.rgbRed;
      *out++ = q.rgbGreen;
      *out++ = q.rgbBlue;
    }
  }
  picture->Release();
  return rgb;
}
