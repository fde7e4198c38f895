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
  const RGBQUAD* colours = picture->GetColors();
  for (int y = 0; y < height; ++y) {
    const BYTE* row = picture->GetPixelAddress(0, y);
    for (int x = 0; x < width; ++x) {
      const RGBQUAD& q = colours[row[x]];
      rgb.pixels.insert(rgb.pixels.end(), {q.rgbRed, q.rgbGreen, q.rgbBlue});
    }
  }
  picture->Release();
  return rgb;
}
