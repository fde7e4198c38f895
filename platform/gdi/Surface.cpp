// Pixel access on the surfaces of bitmaps and outside targets.
#include <cstring>

#include "platform/gdi/Objects.h"

namespace gdi {

// Picks the entry with the smallest squared RGB distance. Ties go to the lowest index, an exact
// match ends the search, and a missing table gives 0.
int NearestIndex(const RGBQUAD* colors, int count, COLORREF c) {
  if (!colors || count <= 0) return 0;
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  int best = 0;
  long bestD = -1;
  for (int i = 0; i < count; ++i) {
    long dr = colors[i].rgbRed - r, dg = colors[i].rgbGreen - g, db = colors[i].rgbBlue - b;
    long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = i;
      if (d == 0) break;
    }
  }
  return best;
}

DWORD PixelValue(const Surface& s, COLORREF c) {
  // Drops the high byte of the COLORREF, leaving just the three colour channels.
  c &= 0xFFFFFF;
  switch (s.bpp) {
    case 1:
    case 4:
    case 8:
      if (!s.colors || s.colorCount == 0) {
        // No table: a monochrome bitmap, white is 1.
        return (GetRValue(c) + GetGValue(c) + GetBValue(c)) >= 384 ? (1u << s.bpp) - 1 : 0;
      }
      return static_cast<DWORD>(NearestIndex(s.colors, s.colorCount, c));
    case 16:
      return To555(c);
    case 24:
    case 32:
      // COLORREF keeps red in its low byte while the raw value keeps blue there, so RGB(0x12,
      // 0x34, 0x56) becomes 0x123456.
      return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }
  return 0;
}

// Covers the bits ReadPixel can return for a depth: 15 for 16 bpp, and 24 for both 24 and 32 bpp.
DWORD PixelMask(int bpp) {
  switch (bpp) {
    case 1:
      return 1;
    case 4:
      return 0xF;
    case 8:
      return 0xFF;
    case 16:
      return 0x7FFF;
    default:
      return 0xFFFFFF;
  }
}

// Does no bounds check, so x and y must already lie within the surface.
DWORD ReadPixel(const Surface& s, int x, int y) {
  const BYTE* row = s.Row(y);
  switch (s.bpp) {
    case 1:
      // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      // Even x is the high nibble, odd x the low one.
      return (x & 1) ? row[x >> 1] & 0xF : row[x >> 1] >> 4;
    case 8:
      return row[x];
    case 16: {
      WORD w;
      std::memcpy(&w, row + 2 * x, 2);
      return w & 0x7FFF;
    }
    case 24: {
      const BYTE* p = row + 3 * x;
      return p[0] | (p[1] << 8) | (p[2] << 16);
    }
    case 32: {
      const BYTE* p = row + 4 * x;
      return p[0] | (p[1] << 8) | (p[2] << 16);
    }
  }
  return 0;
}

// Like ReadPixel it expects coordinates inside the surface. At 1 and 4 bpp it rewrites only the
// pixel's own bits, as neighbours share the byte.
void WritePixel(const Surface& s, int x, int y, DWORD v) {
  BYTE* row = s.Row(y);
  switch (s.bpp) {
    case 1: {
      BYTE m = static_cast<BYTE>(0x80 >> (x & 7));
      if (v & 1)
        row[x >> 3] |= m;
      else
        row[x >> 3] &= static_cast<BYTE>(~m);
      break;
    }
    case 4: {
      BYTE& b = row[x >> 1];
      if (x & 1)
        b = static_cast<BYTE>((b & 0xF0) | (v & 0xF));
      else
        b = static_cast<BYTE>((b & 0x0F) | ((v & 0xF) << 4));
      break;
    }
    case 8:
      row[x] = static_cast<BYTE>(v);
      break;
    case 16: {
      WORD w = static_cast<WORD>(v & 0x7FFF);
      std::memcpy(row + 2 * x, &w, 2);
      break;
    }
    case 24: {
      BYTE* p = row + 3 * x;
      p[0] = static_cast<BYTE>(v);
      p[1] = static_cast<BYTE>(v >> 8);
      p[2] = static_cast<BYTE>(v >> 16);
      break;
    }
    case 32: {
      BYTE* p = row + 4 * x;
      p[0] = static_cast<BYTE>(v);
      p[1] = static_cast<BYTE>(v >> 8);
      p[2] = static_cast<BYTE>(v >> 16);
      // The fourth byte is cleared on each write, and ReadPixel ignores it.
      p[3] = 0;
      break;
    }
  }
}

// Maps a raw value back to a colour. An index past the end of the table gives black; with no
// table, any nonzero value is white. monoDDB is not consulted, so the DC's text and background
// colours play no part here.
COLORREF PixelColor(const Surface& s, DWORD v) {
  switch (s.bpp) {
    case 1:
    case 4:
    case 8:
      if (s.colors) return static_cast<int>(v) < s.colorCount ? FromQuad(s.colors[v]) : 0;
      return v ? 0xFFFFFF : 0;
    case 16:
      return From555(static_cast<WORD>(v));
    case 24:
    case 32:
      return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  return 0;
}

// Fills [x0, x1) and ignores an empty or reversed run, but does not clip to the surface width.
// Depths of 8 and 16 bpp have direct loops; the others go pixel by pixel through WritePixel.
void FillRun(const Surface& s, int y, int x0, int x1, DWORD v) {
  if (x1 <= x0) return;
  BYTE* row = s.Row(y);
  switch (s.bpp) {
    case 8:
      std::memset(row + x0, static_cast<int>(v & 0xFF), static_cast<std::size_t>(x1 - x0));
      return;
    case 16: {
      WORD w = static_cast<WORD>(v & 0x7FFF);
      BYTE* p = row + 2 * x0;
      for (int x = x0; x < x1; ++x, p += 2) std::memcpy(p, &w, 2);
      return;
    }
    default:
      for (int x = x0; x < x1; ++x) WritePixel(s, x, y, v);
  }
}

}  // namespace gdi
