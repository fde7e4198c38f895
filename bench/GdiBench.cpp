/*
 * Times GDI drawing between memory DCs: screen-sized copies at equal depth, from 8 to 16 bits and
 * with stretching, then a line of text. Section makes each surface and frees it again, so the
 * timed loops hold nothing but the drawing call. The copy benchmarks report their speed in
 * destination pixels.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

// A DIB section in its own memory DC.
struct Section {
  HDC dc;
  HBITMAP bm;
  HGDIOBJ old;
  Section(int w, int h, int bpp) {
    // BITMAPINFO declares a single colour, so raw bytes make room for the header and 256 entries
    // of 4 bytes, 1024 in all.
    std::vector<BYTE> mem(sizeof(BITMAPINFOHEADER) + 1024);
    auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
    bi->bmiHeader = BITMAPINFOHEADER{};
    bi->bmiHeader.biWidth = w;
    // A negative height makes the rows run from the top down.
    bi->bmiHeader.biHeight = -h;
    bi->bmiHeader.biBitCount = static_cast<WORD>(bpp);
    for (int i = 0; i < 256; ++i) bi->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    dc = CreateCompatibleDC(nullptr);
    void* bits;
    bm = CreateDIBSection(dc, bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bm);
  }
  ~Section() {
    // A bitmap cannot be deleted properly while selected into a DC, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
  }
};

// A full 800 × 600 screen copy, the window system's per-frame work.
void BM_BitBlt16To16Screen(benchmark::State& state) {
  Section src(800, 600, 16), dst(800, 600, 16);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, 800, 600, src.dc, 0, 0, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_BitBlt16To16Screen);

// An 8-bit game picture onto the 16-bit screen through its colour table.
void BM_BitBlt8To16Screen(benchmark::State& state) {
  Section src(800, 600, 8), dst(800, 600, 16);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, 800, 600, src.dc, 0, 0, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_BitBlt8To16Screen);

void BM_StretchBlt8To16(benchmark::State& state) {
  Section src(640, 480, 8), dst(800, 600, 16);
  for (auto _ : state) StretchBlt(dst.dc, 0, 0, 800, 600, src.dc, 0, 0, 640, 480, SRCCOPY);
  // Counts the 480,000 pixels written, not the 307,200 read; the picture grows by 1.25 each way.
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_StretchBlt8To16);

// A dialog line of Big5 text drawn transparently into an 8-bit picture.
void BM_DrawTextLine(benchmark::State& state) {
  Section dst(400, 32, 8);
  // A negative height asks for 16-pixel characters rather than 16-pixel cells.
  HFONT f = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 136, 0, 0, 0, 0, "細明體");
  HGDIOBJ old = SelectObject(dst.dc, f);
  SetBkMode(dst.dc, TRANSPARENT);
  const char text[] = "天樞記擴充強化版 Version 1.0";
  RECT r{0, 0, 400, 32};
  // The length -1 means the text ends at its null. DT_VCENTER works only together with
  // DT_SINGLELINE.
  for (auto _ : state) DrawText(dst.dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  SelectObject(dst.dc, old);
  DeleteObject(f);
}
BENCHMARK(BM_DrawTextLine);

}  // namespace
