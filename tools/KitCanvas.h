#pragma once
// A plain 8-bit drawing surface for the kit's small hand-drawn pictures
// (slot buttons, command badges, monthly pictures), in the fixed art colours
// every palette of the kit shares.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/GraphicFile.h"

namespace tavo::tool::canvas {

constexpr BYTE kClear = 0;
constexpr BYTE kInk = 10;
constexpr BYTE kPaper = 11;
constexpr BYTE kGold = 12;
constexpr BYTE kBrown = 13;
constexpr BYTE kGrey = 14;
constexpr BYTE kDarkGrey = 15;

struct Canvas {
  GraphicFilePicture pic;
  Canvas(int w, int h, BYTE fill) : pic{w, h, std::vector<BYTE>(static_cast<std::size_t>(w) * h, fill)} {}
  void Set(int x, int y, BYTE c) {
    if (x >= 0 && y >= 0 && x < pic.width && y < pic.height)
      pic.pixels[static_cast<std::size_t>(y) * pic.width + x] = c;
  }
  void Fill(int x, int y, int w, int h, BYTE c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
  void Frame(int x, int y, int w, int h, BYTE c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
  }
  // A rectangle with its corners cut by `cut` pixels left clear.
  void RoundedFill(int x, int y, int w, int h, int cut, BYTE c) {
    for (int j = 0; j < h; ++j) {
      const int d = std::min(j, h - 1 - j);
      const int inset = d < cut ? cut - d : 0;
      Fill(x + inset, y + j, w - 2 * inset, 1, c);
    }
  }
  void Disc(int cx, int cy, int r, BYTE c) {
    for (int j = -r; j <= r; ++j)
      for (int i = -r; i <= r; ++i)
        if (i * i + j * j <= r * r) Set(cx + i, cy + j, c);
  }
  void Line(int x0, int y0, int x1, int y1, BYTE c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int k = 0; k <= n; ++k) Set(x0 + (x1 - x0) * k / std::max(n, 1), y0 + (y1 - y0) * k / std::max(n, 1), c);
  }
};

}  // namespace tavo::tool::canvas
