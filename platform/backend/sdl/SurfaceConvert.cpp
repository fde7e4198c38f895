/*
 * Turns a rectangle of 15-bit screen pixels into 16- or 32-bit surface pixels through a lookup
 * table, enlarges each one k times both ways, and can mark the tiles whose pixels changed.
 */
#include "platform/backend/sdl/SurfaceConvert.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tavo::backend::sdl {

void ConvertRect(const SurfaceConvert& c, int x0, int y0, int x1, int y1) {
  const int k = c.scale, bpp = c.bytesPerPixel;
  for (int y = y0; y < y1; ++y) {
    const std::uint16_t* src = c.screen + static_cast<std::size_t>(y) * c.screenPitch;
    unsigned char* marks = c.marks ? c.marks + static_cast<std::size_t>(y / c.tile) * c.tilesWide : nullptr;
    for (int dy = 0; dy < k; ++dy) {
      const int oy = c.top + y * k + dy;
      if (oy < 0 || oy >= c.outH) continue;
      std::uint8_t* row = c.out + static_cast<std::size_t>(oy) * c.outPitch;
      // Only the first of the k rows is converted; the rest copy the row above. With scale 2 and
      // top 10, screen row 3 is converted into row 16, and row 17 copies it.
      if (dy > 0) {  // the same row again
        const int ox = c.left + x0 * k;
        const int n = std::min((x1 - x0) * k, c.outW - ox);
        if (n > 0)
          std::memcpy(row + static_cast<std::size_t>(ox) * bpp, row - c.outPitch + static_cast<std::size_t>(ox) * bpp,
                      static_cast<std::size_t>(n) * bpp);
        continue;
      }
      if (k == 1 && bpp == 4) {  // the common window: one 32-bit pixel a pixel
        const int end = std::min(x1, c.outW - c.left);
        std::uint8_t* d = row + static_cast<std::size_t>(c.left + x0) * 4;
        for (int x = x0; x < end; ++x, d += 4) {
          const std::uint32_t v = c.table[src[x] & 0x7FFF];
          // The held pixel has to be read before the write below replaces it. Marks are only set
          // here, never cleared, so those of earlier calls stay.
          if (marks) {
            std::uint32_t held;
            std::memcpy(&held, d, 4);
            if (held != v) marks[x / c.tile] = 1;
          }
          std::memcpy(d, &v, 4);
        }
        continue;
      }
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t v = c.table[src[x] & 0x7FFF];
        // Narrowed first, so that a two-byte copy takes the low half of the value on a machine of
        // either byte order.
        const auto v16 = static_cast<std::uint16_t>(v);
        const void* bytes = bpp == 2 ? static_cast<const void*>(&v16) : static_cast<const void*>(&v);
        for (int dx = 0; dx < k; ++dx) {
          const int ox = c.left + x * k + dx;
          if (ox >= c.outW) break;
          std::uint8_t* d = row + static_cast<std::size_t>(ox) * bpp;
          if (marks && dx == 0 && std::memcmp(d, bytes, static_cast<std::size_t>(bpp)) != 0) marks[x / c.tile] = 1;
          if (bpp == 4)
            std::memcpy(d, &v, 4);
          else
            std::memcpy(d, bytes, static_cast<std::size_t>(bpp));
        }
      }
    }
  }
}

}  // namespace tavo::backend::sdl
