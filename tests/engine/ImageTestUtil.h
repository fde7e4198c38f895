#pragma once
// A bitmap header with room for a full colour table, as callers of the
// creation functions must provide.
#include "engine/DIBTypes.h"

struct FullInfo {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD colors[256]{};
  FullInfo(int bits, int width = 0, int height = 0) {
    bmiHeader.biBitCount = static_cast<WORD>(bits);
    bmiHeader.biWidth = width;
    bmiHeader.biHeight = height;
  }
  BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
  operator BITMAPINFO*() { return get(); }
};
