#pragma once
// The program's own cursors, drawn here and registered at start-up: the
// eight edge-scroll arrows of the game views (a light one while the pointer
// rests at an edge, a gold one while the button is held) and the hand of
// the link statics (1999).
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/win/Window.h"

namespace resources {

// Directions 0 up, 1 right, 2 down, 3 left, 4 up-right, 5 down-right,
// 6 down-left, 7 up-left.
inline constexpr int kEdgeHoverCursors[8] = {192, 233, 194, 230, 196, 198, 200, 202};
inline constexpr int kEdgePressedCursors[8] = {193, 235, 195, 234, 197, 199, 201, 203};
inline constexpr int kLinkCursor = 1999;

namespace cursors {

constexpr int kSize = 32;
constexpr std::uint32_t kClear = 0x00000000, kBlack = 0xFF000000;

// Pixels inside no shape but next to one become the black outline. Walked
// through plain pointers: every start of the program draws sixteen arrows,
// and unoptimised builds paid a call for each of the nine looks per pixel.
inline void Outline(std::vector<std::uint32_t>& px, const std::vector<std::uint8_t>& in) {
  const std::uint8_t* shape = in.data();
  std::uint32_t* out = px.data();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (shape[y * kSize + x]) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && shape[ny * kSize + nx]) out[y * kSize + x] = kBlack;
        }
    }
}

inline tavo::win::CursorImage Arrow(int direction, bool pressed, std::vector<std::uint32_t>& px) {
  static const int dirs[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  double dx = dirs[direction][0], dy = dirs[direction][1];
  const double len = std::sqrt(dx * dx + dy * dy);
  dx /= len;
  dy /= len;
  px.assign(kSize * kSize, kClear);
  std::vector<std::uint8_t> in(kSize * kSize, 0);
  const std::uint32_t fill = pressed ? 0xFFF0C830 : 0xFFFFFFFF;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double cx = x + 0.5 - kSize / 2.0, cy = y + 0.5 - kSize / 2.0;
      const double u = cx * dx + cy * dy, v = -cx * dy + cy * dx;
      const bool head = u >= 2 && u <= 13 && std::fabs(v) <= (13 - u) * 0.85;
      const bool shaft = u >= -11 && u < 2 && std::fabs(v) <= 2.5;
      if (head || shaft) {
        in[y * kSize + x] = 1;
        px[y * kSize + x] = fill;
      }
    }
  Outline(px, in);
  tavo::win::CursorImage image;
  image.argb = px.data();
  image.width = image.height = kSize;
  image.hotX = static_cast<int>(kSize / 2 + dx * 13);
  image.hotY = static_cast<int>(kSize / 2 + dy * 13);
  return image;
}

inline tavo::win::CursorImage Hand(std::vector<std::uint32_t>& px) {
  static const char* const art[] = {"     ##          ", "    #..#         ", "    #..#         ", "    #..#         ",
                                    "    #..###       ", "    #..#..###    ", "    #..#..#..##  ", " ## #..#..#..#.# ",
                                    "#..##........#..#", "#...#...........#", " #..............#", "  #.............#",
                                    "  #............# ", "   #...........# ", "   #..........#  ", "    #.........#  ",
                                    "    #.........#  ", "    ###########  "};
  px.assign(kSize * kSize, kClear);
  for (int y = 0; y < static_cast<int>(sizeof art / sizeof art[0]); ++y)
    for (int x = 0; art[y][x]; ++x)
      px[y * kSize + x] = art[y][x] == '#' ? kBlack : art[y][x] == '.' ? 0xFFFFFFFF : kClear;
  tavo::win::CursorImage image;
  image.argb = px.data();
  image.width = image.height = kSize;
  image.hotX = 5;
  image.hotY = 0;
  return image;
}

}  // namespace cursors

// Registers every cursor of the program with the window system.
inline void RegisterGameCursors() {
  std::vector<std::uint32_t> px;
  for (int d = 0; d < 8; ++d) {
    tavo::win::RegisterCursorImage(kEdgeHoverCursors[d], cursors::Arrow(d, false, px));
    tavo::win::RegisterCursorImage(kEdgePressedCursors[d], cursors::Arrow(d, true, px));
  }
  tavo::win::RegisterCursorImage(kLinkCursor, cursors::Hand(px));
}

}  // namespace resources
