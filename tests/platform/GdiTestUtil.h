/*
 * Gives the drawing tests a bitmap they can both draw on and inspect. The Canvas constructor
 * describes a DIB section, creates it and selects it into a new DC, so drawing through dc changes
 * the memory behind bits. At and Picture read colours through the DC, while Row and Word read the
 * stored bytes directly.
 */
#pragma once
// Small helpers for the drawing tests: DIB sections in memory DCs and their
// pixels as RGB pictures.
#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "tests/support/Golden.h"

namespace gditest {

// A DIB section selected into its own memory DC; freed on destruction.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  // The bitmap the DC held at first, put back before the section is deleted.
  HGDIOBJ old = nullptr;
  void* bits = nullptr;
  int width = 0, height = 0, bpp = 0;

  Canvas(int w, int h, int bitCount, const std::vector<RGBQUAD>& colours = {}, bool topDown = true)
      : width(w), height(h), bpp(bitCount) {
    // Room for the largest table, 256 entries, so colours must not hold more.
    std::vector<BYTE> mem(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
    bi->bmiHeader = BITMAPINFOHEADER{};
    bi->bmiHeader.biWidth = w;
    // Negative height puts the top row first in memory.
    bi->bmiHeader.biHeight = topDown ? -h : h;
    bi->bmiHeader.biBitCount = static_cast<WORD>(bitCount);
    bi->bmiHeader.biClrUsed = static_cast<DWORD>(colours.size());
    if (!colours.empty()) std::memcpy(bi->bmiColors, colours.data(), colours.size() * sizeof(RGBQUAD));
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    // The section must leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Rounds up to whole 32-bit units: 9 pixels of 8 bits give (72 + 31) / 32 = 3 units, or 12
  // bytes.
  int Stride() const { return ((bpp * width + 31) / 32) * 4; }
  // Counts rows in memory order, so in a bottom-up section row 0 is the bottom one.
  BYTE* Row(int y) const { return static_cast<BYTE*>(bits) + static_cast<std::ptrdiff_t>(Stride()) * y; }
  WORD Word(int x, int y) const {
    WORD w;
    std::memcpy(&w, Row(y) + 2 * x, 2);
    return w;
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  void Fill(COLORREF c) {
    RECT r{0, 0, width, height};
    FillSolidRect(dc, &r, c);
  }

  tavo::test::RgbImage Picture() const {
    tavo::test::RgbImage img;
    img.width = width;
    img.height = height;
    img.pixels.resize(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        COLORREF c = GetPixel(dc, x, y);
        std::size_t i = static_cast<std::size_t>((y * width + x) * 3);
        img.pixels[i] = GetRValue(c);
        img.pixels[i + 1] = GetGValue(c);
        img.pixels[i + 2] = GetBValue(c);
      }
    return img;
  }
};

// Steps of 17 spread sixteen greys evenly from 0 to 255, as 15 × 17 = 255.
inline std::vector<RGBQUAD> Grey16() {
  std::vector<RGBQUAD> c(16);
  for (int i = 0; i < 16; ++i) c[static_cast<std::size_t>(i)] = RGBQUAD{BYTE(i * 17), BYTE(i * 17), BYTE(i * 17), 0};
  return c;
}

}  // namespace gditest
