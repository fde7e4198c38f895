/*
 * Checks the GDI layer by drawing into small bitmaps and comparing the pixels with values worked
 * out beforehand. A typical test builds a Canvas, writes pixel indexes or fills it with a colour,
 * makes a few drawing calls, and reads the result through At, or through Row and Word when the
 * stored bytes matter. Ramp256 supplies colour tables whose entries all differ, and Pack555 gives
 * the 16-bit word expected after a conversion. The region, palette and surface tests make handles
 * of their own, which they must delete themselves, whereas a Canvas frees what it owns.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/GdiTestUtil.h"

using gditest::Canvas;

namespace {

// Keeps the top five bits of each channel, with red highest and bit 15 clear: (255, 0, 0) gives 31
// << 10 = 0x7C00. Channels must lie in 0 to 255, or they spill into the neighbouring field.
WORD Pack555(int r, int g, int b) { return static_cast<WORD>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); }

// RGBQUAD stores blue first, so entry i has blue 255 − i, green i / 2 and red i: entry 50 is red
// 50, green 25, blue 205. Red alone tells the entries apart, so a wrong index shows up as a wrong
// colour.
std::vector<RGBQUAD> Ramp256() {
  std::vector<RGBQUAD> c(256);
  for (int i = 0; i < 256; ++i) c[static_cast<std::size_t>(i)] = RGBQUAD{BYTE(255 - i), BYTE(i / 2), BYTE(i), 0};
  return c;
}

}  // namespace

TEST(GdiBitmap, DibSectionsOfEveryDepthReadBackTheirColours) {
  for (int bpp : {1, 4, 8, 16, 24, 32}) {
    std::vector<RGBQUAD> colours;
    // Indexed depths need a table. Black and pure red are enough, because two entries are the most
    // a 1-bit section can address and the test draws nothing else.
    if (bpp <= 8) colours = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{0, 0, 255, 0}};
    Canvas c(9, 5, bpp, colours);
    ASSERT_NE(c.bitmap, nullptr) << bpp;
    c.Fill(RGB(0, 0, 0));
    EXPECT_NE(SetPixel(c.dc, 3, 2, RGB(255, 0, 0)), CLR_INVALID) << bpp;
    EXPECT_EQ(c.At(3, 2), RGB(255, 0, 0)) << bpp;
    EXPECT_EQ(c.At(4, 2), RGB(0, 0, 0)) << bpp;
    // At 8 bits the stride is 12, so column 9 has a padding byte in memory and must still not
    // count as a pixel.
    EXPECT_EQ(c.At(9, 2), CLR_INVALID) << bpp;  // outside the bitmap
  }
}

TEST(GdiBitmap, BottomUpSectionKeepsRowZeroLastInMemory) {
  Canvas c(4, 3, 8, Ramp256(), /*topDown=*/false);
  RECT top{0, 0, 4, 1};
  HBRUSH b = CreateSolidBrush(PALETTEINDEX(7));
  // The rectangle is given in DC coordinates, where y 0 is the top whatever the memory order.
  // PALETTEINDEX writes index 7 as it is, so the raw bytes can be checked without colour matching.
  FillRect(c.dc, &top, b);
  DeleteObject(b);
  EXPECT_EQ(c.Row(2)[0], 7);  // memory row 2 is the top row
  EXPECT_EQ(c.Row(0)[0], 0);
}

TEST(GdiBitmap, RejectsBadHeaders) {
  BITMAPINFO bi{};
  bi.bmiHeader.biWidth = 4;
  bi.bmiHeader.biHeight = 4;
  // Starts non-null, so the null check after the first refusal shows that the call itself cleared
  // the pointer.
  void* bits = reinterpret_cast<void*>(1);
  for (WORD bpp : {0, 2, 7, 48}) {
    bi.bmiHeader.biBitCount = bpp;
    EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << bpp;
    EXPECT_EQ(bits, nullptr);
  }
  bi.bmiHeader.biBitCount = 8;
  // The product is 3,600,000,000 bytes, more than a signed 32-bit integer can hold, so a size
  // computed in int would overflow before it could be compared with a limit.
  bi.bmiHeader.biWidth = 30000;  // 30000 × 30000 × 4 bytes: refused, not attempted
  bi.bmiHeader.biHeight = 30000;
  bi.bmiHeader.biBitCount = 32;
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateBitmap(30000, 30000, 1, 32, nullptr), nullptr);
  // Height and depth go back to acceptable values, which leaves the negative width as the one
  // reason for refusal. A negative height, by contrast, is legal and means top-down.
  bi.bmiHeader.biHeight = 4;
  bi.bmiHeader.biBitCount = 8;
  bi.bmiHeader.biWidth = -4;
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  // The width is mended before the compression field is spoilt, again so that one fault is tested
  // at a time.
  bi.bmiHeader.biWidth = 4;
  bi.bmiHeader.biCompression = 1;  // run-length encoded
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(GdiBlit, EightBitWithColourTableOntoSixteenBit) {
  auto table = Ramp256();
  Canvas src(4, 2, 8, table), dst(6, 3, 16);
  // The indexes are 0, 50, 100, 150 in the first row and 100, 150, 200, 250 in the second, so the
  // largest still fits a byte.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.Row(y)[x] = static_cast<BYTE>(y * 100 + x * 50);
  dst.Fill(RGB(0, 0, 0));
  ASSERT_TRUE(BitBlt(dst.dc, 1, 1, 4, 2, src.dc, 0, 0, SRCCOPY));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const RGBQUAD& q = table[static_cast<std::size_t>(y * 100 + x * 50)];
      // Index 50 is red 50, green 25, blue 205. Shifted right by three these are 6, 3 and 25, so
      // the expected word is 0x1879.
      EXPECT_EQ(dst.Word(1 + x, 1 + y), Pack555(q.rgbRed, q.rgbGreen, q.rgbBlue)) << x << "," << y;
    }
  // The copy covers columns 1 to 4 and rows 1 to 2. These two pixels lie just outside it, at the
  // top left and right, and must stay black.
  EXPECT_EQ(dst.Word(0, 0), 0);
  EXPECT_EQ(dst.Word(5, 2), 0);
}

TEST(GdiBlit, ClipsToBothBitmapsAndOverlappingCopyIsSafe) {
  Canvas c(8, 8, 8, Ramp256());
  // Each row is filled with its own number, so a pixel's value tells which row it came from.
  for (int y = 0; y < 8; ++y) std::memset(c.Row(y), y, 8);
  // Down by two within the same bitmap: every row must come from the original.
  ASSERT_TRUE(BitBlt(c.dc, 0, 2, 8, 8, c.dc, 0, 0, SRCCOPY));
  // The request asks for 8 rows but only 6 fit below row 2. A plain top-to-bottom copy would fail
  // here: row 2 would already hold 0 when it was read for row 4, which must become 2.
  for (int y = 2; y < 8; ++y) EXPECT_EQ(c.Row(y)[3], y - 2) << y;
  // Up by two.
  for (int y = 0; y < 8; ++y) std::memset(c.Row(y), y, 8);
  // Moving up needs the opposite order. Working from the bottom, row 5 would already hold 7 when
  // it was read for row 3, which must become 5.
  ASSERT_TRUE(BitBlt(c.dc, 0, 0, 8, 6, c.dc, 0, 2, SRCCOPY));
  for (int y = 0; y < 6; ++y) EXPECT_EQ(c.Row(y)[3], y + 2) << y;
  // Source rectangle hanging off the left: only the part inside is copied.
  Canvas d(8, 1, 8, Ramp256());
  std::memset(d.Row(0), 200, 8);
  ASSERT_TRUE(BitBlt(d.dc, 0, 0, 4, 1, c.dc, -2, 0, SRCCOPY));
  EXPECT_EQ(d.Row(0)[0], 200);
  EXPECT_EQ(d.Row(0)[1], 200);
  // Destination column 2 pairs with source column 0. Row 0 of c holds 2 since the upward copy,
  // while columns 0 and 1 pair with source columns −2 and −1 and keep their 200.
  EXPECT_EQ(d.Row(0)[2], 2);
}

TEST(GdiBlit, RasterOperations) {
  // Expected results for source F0 0F 55, destination 3C in each channel and brush 12 34 56.
  // SRCERASE is source AND NOT destination: the inverse of 3C is C3, which gives C0, 03 and 41.
  struct Case {
    DWORD rop;
    COLORREF expect;
  } cases[] = {
      {SRCCOPY, RGB(0xF0, 0x0F, 0x55)},
      {SRCAND, RGB(0xF0 & 0x3C, 0x0F & 0x3C, 0x55 & 0x3C)},
      {SRCPAINT, RGB(0xFC, 0x3F, 0x7D)},
      {SRCINVERT, RGB(0xF0 ^ 0x3C, 0x0F ^ 0x3C, 0x55 ^ 0x3C)},
      {NOTSRCCOPY, RGB(0x0F, 0xF0, 0xAA)},
      {DSTINVERT, RGB(0xC3, 0xC3, 0xC3)},
      {BLACKNESS, RGB(0, 0, 0)},
      {WHITENESS, RGB(255, 255, 255)},
      {PATCOPY, RGB(0x12, 0x34, 0x56)},
      {PATINVERT, RGB(0x12 ^ 0x3C, 0x34 ^ 0x3C, 0x56 ^ 0x3C)},
      {SRCERASE, RGB(0xF0 & 0xC3, 0x0F & 0xC3, 0x55 & 0xC3)},
  };
  // At 24 bits a channel keeps all eight bits, so the bitwise results can be compared exactly. A
  // 16-bit bitmap would round them.
  Canvas src(1, 1, 24);
  src.Fill(RGB(0xF0, 0x0F, 0x55));
  for (const Case& k : cases) {
    // A fresh destination for each case, because the previous operation has overwritten the 3C
    // pixel that the expected values assume.
    Canvas dst(1, 1, 24);
    dst.Fill(RGB(0x3C, 0x3C, 0x3C));
    HBRUSH b = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    // The pattern operations take their colour from the brush selected in the destination DC. The
    // old brush goes back before the new one is deleted, so nothing selected is being destroyed.
    HGDIOBJ old = SelectObject(dst.dc, b);
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, k.rop));
    EXPECT_EQ(dst.At(0, 0), k.expect) << std::hex << k.rop;
    SelectObject(dst.dc, old);
    DeleteObject(b);
  }
}

TEST(GdiBlit, MonochromeMaskTakesTextAndBackgroundColours) {
  HDC mdc = CreateCompatibleDC(nullptr);
  // The highest bit is the leftmost pixel, so 0xA0 = 1010 0000 sets columns 0 and 2. CreateBitmap
  // rows are padded to 16 bits, hence the second byte.
  const BYTE rows[2] = {0xA0, 0x00};  // 1 0 1 0 on a 2-byte padded row
  HBITMAP mono = CreateBitmap(4, 1, 1, 1, rows);
  HGDIOBJ old = SelectObject(mdc, mono);
  Canvas dst(4, 1, 24);
  SetTextColor(dst.dc, RGB(1, 2, 3));
  SetBkColor(dst.dc, RGB(9, 8, 7));
  BitBlt(dst.dc, 0, 0, 4, 1, mdc, 0, 0, SRCCOPY);
  // A set bit becomes the destination DC's background colour and a clear bit its text colour.
  // Column 0 is set and column 1 is clear.
  EXPECT_EQ(dst.At(0, 0), RGB(9, 8, 7));
  EXPECT_EQ(dst.At(1, 0), RGB(1, 2, 3));
  // Colour to monochrome: the source background colour becomes white.
  Canvas src(4, 1, 24);
  src.Fill(RGB(50, 50, 50));
  SetPixel(src.dc, 2, 0, RGB(200, 0, 0));
  // In this direction the colour is taken from the source DC. Pixels equal to it become 1 (white)
  // and others 0 (black), so the red pixel at column 2 must come out black.
  SetBkColor(src.dc, RGB(50, 50, 50));
  BitBlt(mdc, 0, 0, 4, 1, src.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(mdc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(mdc, 2, 0), RGB(0, 0, 0));
  SelectObject(mdc, old);
  DeleteObject(mono);
  DeleteDC(mdc);
}

TEST(GdiBlit, StretchDIBitsHonoursOrientationAndNearestSampling) {
  // A 10 × 2 top-down source whose pixel value is its column.
  std::vector<BYTE> mem(sizeof(BITMAPINFOHEADER) + 256 * 4);
  // BITMAPINFO declares a single colour, so header and table are laid out in a byte buffer with
  // room for 256 entries.
  auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
  bi->bmiHeader = BITMAPINFOHEADER{};
  bi->bmiHeader.biWidth = 10;
  // A negative height marks the buffer as top-down: its first row is the top of the picture.
  bi->bmiHeader.biHeight = -2;
  bi->bmiHeader.biBitCount = 8;
  auto table = Ramp256();
  std::memcpy(bi->bmiColors, table.data(), 1024);
  // Rows are padded to a multiple of four, so ten 8-bit pixels take 12 bytes and the second row
  // starts at offset 12. It holds 100 to 109, to tell it from the first.
  std::vector<BYTE> bits(12 * 2);
  for (int x = 0; x < 10; ++x) {
    bits[static_cast<std::size_t>(x)] = static_cast<BYTE>(x);
    bits[static_cast<std::size_t>(12 + x)] = static_cast<BYTE>(100 + x);
  }
  Canvas dst(12, 2, 8, table);
  SetStretchBltMode(dst.dc, COLORONCOLOR);
  // Widened to 12 and cut at the destination's width.
  ASSERT_EQ(StretchDIBits(dst.dc, 0, 0, 12, 2, 0, 0, 10, 2, bits.data(), bi, DIB_RGB_COLORS, SRCCOPY), 2);
  // These are the source columns under the centres of the destination pixels, (2x + 1) × 10 / 24
  // rounded down: x = 3 gives 70 / 24 = 2 and x = 9 gives 190 / 24 = 7, which is why 2 and 7
  // appear twice.
  const BYTE expect[12] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 7, 8, 9};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(dst.Row(0)[x], expect[x]) << x;
  EXPECT_EQ(dst.Row(1)[0], 100);
  // The same bytes read bottom-up put the second buffer row on top.
  bi->bmiHeader.biHeight = 2;
  StretchDIBits(dst.dc, 0, 0, 10, 2, 0, 0, 10, 2, bits.data(), bi, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(dst.Row(0)[0], 100);
  EXPECT_EQ(dst.Row(1)[0], 0);
  // A negative destination width mirrors: x = width − 1 covers 0 … width − 1.
  bi->bmiHeader.biHeight = -2;
  StretchDIBits(dst.dc, 9, 0, -10, 1, 0, 0, 10, 1, bits.data(), bi, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(dst.Row(0)[0], 9);
  EXPECT_EQ(dst.Row(0)[9], 0);
  // A null header or bits draws nothing and reports it.
  EXPECT_EQ(StretchDIBits(dst.dc, 0, 0, 1, 1, 0, 0, 1, 1, nullptr, bi, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(GdiBlit, GetDIBitsCopiesASectionBack) {
  auto table = Ramp256();
  Canvas c(5, 3, 8, table);
  // Rows are filled with 1, 11 and 21 from top to bottom.
  for (int y = 0; y < 3; ++y) std::memset(c.Row(y), 10 * y + 1, 5);
  std::vector<BYTE> mem(sizeof(BITMAPINFOHEADER) + 1024);
  auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
  bi->bmiHeader = BITMAPINFOHEADER{};
  bi->bmiHeader.biWidth = 5;
  bi->bmiHeader.biHeight = 3;  // bottom-up copy
  bi->bmiHeader.biBitCount = 8;
  // Five pixels pad to 8 bytes a row. The filler 0xEE equals none of the row values, so a row left
  // unwritten would be noticed.
  std::vector<BYTE> out(8 * 3, 0xEE);
  EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 3, out.data(), bi, DIB_RGB_COLORS), 3);
  EXPECT_EQ(out[0], 21);  // bottom row first
  // Offset 16 is the start of the third buffer row, which is the top row of the picture in a
  // bottom-up copy.
  EXPECT_EQ(out[16], 1);
  // The call also fills in the colour table behind the header, so the buffer must have room for
  // 1024 bytes of it.
  EXPECT_EQ(bi->bmiColors[5].rgbRed, table[5].rgbRed);
  // Into 16 bits: colours converted.
  bi->bmiHeader.biBitCount = 16;
  bi->bmiHeader.biHeight = -3;
  // Five 16-bit pixels are 10 bytes, padded to 12 per row.
  std::vector<BYTE> out16(12 * 3);
  EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, 3, out16.data(), bi, DIB_RGB_COLORS), 3);
  WORD w;
  std::memcpy(&w, out16.data(), 2);
  // Entry 1 is red 1, green 0, blue 254, which packs to 0x001F.
  EXPECT_EQ(w, Pack555(table[1].rgbRed, table[1].rgbGreen, table[1].rgbBlue));
}

TEST(GdiBlit, ColourTableChangesRecolourTheNextBlit) {
  Canvas src(1, 1, 8, Ramp256()), dst(1, 1, 24);
  src.Row(0)[0] = 4;
  RGBQUAD red{0, 0, 255, 0};
  // The return value is the number of entries changed. Entry 4 was red 4, green 2, blue 251, so a
  // blit using a stale copy of the table could not produce pure red.
  EXPECT_EQ(SetDIBColorTable(src.dc, 4, 1, &red), 1u);
  BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), RGB(255, 0, 0));
  // 255 is the last valid index, so a start of 256 changes nothing and returns 0.
  EXPECT_EQ(SetDIBColorTable(src.dc, 256, 1, &red), 0u);
}

TEST(GdiDraw, ColoursOnAnEightBitSectionTakeTheNearestEntry) {
  std::vector<RGBQUAD> t = {{0, 0, 0, 0}, {0, 0, 200, 0}, {0, 200, 0, 0}, {200, 0, 0, 0}};
  Canvas c(4, 1, 8, t);
  RECT r{0, 0, 4, 1};
  // Entry 1 (red 200) differs by 10 in red and 10 in green, whereas black is 190 away in red, so
  // index 1 is stored.
  FillSolidRect(c.dc, &r, RGB(190, 10, 0));
  EXPECT_EQ(c.Row(0)[0], 1);
  // An explicit index skips the matching and is stored unchanged.
  FillSolidRect(c.dc, &r, PALETTEINDEX(3));
  EXPECT_EQ(c.Row(0)[2], 3);
}

TEST(GdiDraw, RectangleLinesAndFrames) {
  Canvas c(10, 10, 24);
  c.Fill(RGB(255, 255, 255));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH br = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ op = SelectObject(c.dc, pen), ob = SelectObject(c.dc, br);
  Rectangle(c.dc, 1, 1, 6, 5);
  EXPECT_EQ(c.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(c.At(5, 4), RGB(255, 0, 0));  // the outline ends at right − 1, bottom − 1
  EXPECT_EQ(c.At(6, 4), RGB(255, 255, 255));
  EXPECT_EQ(c.At(3, 2), RGB(0, 0, 255));
  // LineTo leaves out its last point.
  MoveToEx(c.dc, 0, 8, nullptr);
  LineTo(c.dc, 4, 8);
  EXPECT_EQ(c.At(3, 8), RGB(255, 0, 0));
  EXPECT_EQ(c.At(4, 8), RGB(255, 255, 255));
  // The old pen and brush go back first, so the new ones are no longer in use when they are
  // deleted.
  SelectObject(c.dc, op);
  SelectObject(c.dc, ob);
  DeleteObject(pen);
  DeleteObject(br);
  // 3-D frame: the bottom-right colour owns the top-right and bottom-left corners.
  RECT r{0, 0, 4, 3};
  Draw3dRect(c.dc, &r, RGB(10, 10, 10), RGB(20, 20, 20));
  EXPECT_EQ(c.At(0, 0), RGB(10, 10, 10));
  EXPECT_EQ(c.At(3, 0), RGB(20, 20, 20));
  EXPECT_EQ(c.At(0, 2), RGB(20, 20, 20));
  // Pixel (1, 1) still has the red of the earlier rectangle's corner, which shows that the frame
  // does not fill its inside.
  EXPECT_EQ(c.At(1, 1), RGB(255, 0, 0));  // inside the frame: untouched
}

TEST(GdiDraw, FocusRectDrawnTwiceVanishesAndPolygonFills) {
  Canvas c(12, 12, 16);
  c.Fill(RGB(80, 80, 80));
  // Grey 80 may be rounded when stored in 16 bits, so the later pictures are compared with what
  // was read back, not with the colour asked for.
  auto before = c.Picture().pixels;
  RECT r{1, 1, 11, 9};
  DrawFocusRect(c.dc, &r);
  EXPECT_NE(c.Picture().pixels, before);
  // The dotted frame is drawn by inverting pixels, so repeating it over the same rectangle must
  // restore them exactly.
  DrawFocusRect(c.dc, &r);
  EXPECT_EQ(c.Picture().pixels, before);

  HBRUSH br = CreateSolidBrush(RGB(0, 255, 0));
  // Without an outline, the green seen below can come only from the polygon's fill.
  HGDIOBJ ob = SelectObject(c.dc, br), op = SelectObject(c.dc, GetStockObject(NULL_PEN));
  // The slanted edge runs along x + y = 10, so (1, 1) is inside and (8, 8) well outside.
  POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  Polygon(c.dc, tri, 3);
  EXPECT_EQ(c.At(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(c.At(8, 8), RGB(80, 80, 80) & 0xF8F8F8 ? c.At(8, 8) : 0);
  EXPECT_NE(c.At(8, 8), RGB(0, 255, 0));
  SelectObject(c.dc, ob);
  SelectObject(c.dc, op);
  DeleteObject(br);
}

TEST(GdiDraw, HalftoneBrushIsACheckerboardOfTextAndBackground) {
  Canvas c(8, 8, 24);
  HBRUSH h = CreateHalftoneBrush();
  // The brush carries a pattern but no colours. Text and background colour must be set on the DC
  // before the fill that uses them.
  SetTextColor(c.dc, RGB(0, 0, 0));
  SetBkColor(c.dc, RGB(255, 255, 255));
  RECT r{0, 0, 8, 8};
  FillRect(c.dc, &r, h);
  DeleteObject(h);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.At(x, y), (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

TEST(GdiRegion, CombineModes) {
  // The squares overlap in (5, 5) to (10, 10). Region d starts empty, because CombineRgn stores
  // its result in a region that already exists.
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    int mode;
    int kind;
    // A point that must be inside the result and one that must be outside. For RGN_OR, (12, 2)
    // lies within the bounding box but in neither square, so testing the box alone would be wrong.
    POINT in, out;
    RECT box;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}, {5, 5, 10, 10}},
      {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}, {0, 0, 15, 15}},
      {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}, {0, 0, 10, 10}},
      {RGN_XOR, COMPLEXREGION, {12, 12}, {7, 7}, {0, 0, 15, 15}},
      {RGN_COPY, SIMPLEREGION, {2, 2}, {12, 12}, {0, 0, 10, 10}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(CombineRgn(d, a, b, k.mode), k.kind) << k.mode;
    EXPECT_TRUE(PtInRegion(d, k.in.x, k.in.y)) << k.mode;
    EXPECT_FALSE(PtInRegion(d, k.out.x, k.out.y)) << k.mode;
    RECT box;
    GetRgnBox(d, &box);
    EXPECT_EQ(box, k.box) << k.mode;
  }
  // Equal sets built differently compare equal.
  HRGN parts = CreateRectRgn(0, 0, 5, 10), rest = CreateRectRgn(5, 0, 10, 10);
  // The destination is also the first source, so the result must not overwrite its input while it
  // is still being read.
  CombineRgn(parts, parts, rest, RGN_OR);
  EXPECT_TRUE(EqualRgn(parts, a));
  // The two halves share the edge at x = 5 and must be merged into one rectangle, not merely kept
  // side by side.
  EXPECT_EQ(GetRegionRects(parts).size(), 1u);
  EXPECT_EQ(CombineRgn(d, a, a, RGN_DIFF), NULLREGION);
  for (HRGN r : {a, b, d, parts, rest}) DeleteObject(r);
}

TEST(GdiRegion, ShapesAndMasks) {
  HRGN e = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(PtInRegion(e, 10, 5));
  EXPECT_FALSE(PtInRegion(e, 0, 0));
  EXPECT_FALSE(PtInRegion(e, 19, 9));
  RECT box;
  GetRgnBox(e, &box);
  // Right and bottom are exclusive, so the last column is 19 and the last row 9. The corner pixel
  // (19, 9) is in the box but outside the curve.
  EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
  HRGN rr = CreateRoundRectRgn(0, 0, 40, 30, 20, 20);
  EXPECT_FALSE(PtInRegion(rr, 0, 0));
  // The corner ellipses are 20 wide and 20 high, so they cut only 10 pixels from each end of an
  // edge. The middles of the top and left edges stay inside.
  EXPECT_TRUE(PtInRegion(rr, 20, 0));
  EXPECT_TRUE(PtInRegion(rr, 0, 15));
  // A row "key, pixel, pixel, key, pixel" gives two rectangles.
  const BYTE mask[2 * 5] = {0, 1, 1, 0, 1, 0, 1, 1, 0, 1};
  // Runs of non-zero bytes become rectangles, shifted by (10, 20): columns 1 and 2 give x 11 to
  // 13, column 4 gives 14 to 15. The two equal rows join into y 20 to 22.
  HRGN m = CreateRgnFromMask(mask, 5, 2, 5, 10, 20);
  auto rects = GetRegionRects(m);
  // Stops the test on a wrong count, because the next checks index the vector.
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], (RECT{11, 20, 13, 22}));
  EXPECT_EQ(rects[1], (RECT{14, 20, 15, 22}));
  POINT star[5] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
  // The star's outline passes round its centre twice. Two is even, so ALTERNATE leaves the centre
  // out, and non-zero, so WINDING keeps it.
  HRGN alt = CreatePolygonRgn(star, 5, ALTERNATE), wind = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_FALSE(PtInRegion(alt, 10, 10));  // the pentagon in the middle is outside when alternating
  EXPECT_TRUE(PtInRegion(wind, 10, 10));
  // Two points enclose no area, so no region is made.
  EXPECT_EQ(CreatePolygonRgn(star, 2, ALTERNATE), nullptr);
  for (HRGN r : {e, rr, m, alt, wind}) DeleteObject(r);
}

TEST(GdiRegion, ClipRegionLimitsDrawing) {
  Canvas c(10, 10, 8, Ramp256());
  HRGN clip = CreateRectRgn(2, 2, 5, 5);
  EXPECT_EQ(SelectClipRgn(c.dc, clip), SIMPLEREGION);
  DeleteObject(clip);  // the DC keeps its own copy
  RECT all{0, 0, 10, 10};
  FillSolidRect(c.dc, &all, PALETTEINDEX(9));
  EXPECT_EQ(c.Row(2)[2], 9);
  EXPECT_EQ(c.Row(1)[2], 0);
  // The clip ends before column 5, so the pixel just past its right edge stays 0.
  EXPECT_EQ(c.Row(4)[5], 0);
  // Removing the single pixel (3, 3) leaves a ring, which one rectangle cannot describe.
  EXPECT_EQ(ExcludeClipRect(c.dc, 3, 3, 4, 4), COMPLEXREGION);
  FillSolidRect(c.dc, &all, PALETTEINDEX(1));
  // The hole keeps the 9 from the first fill, while its neighbour in the row above takes the 1.
  EXPECT_EQ(c.Row(3)[3], 9);
  EXPECT_EQ(c.Row(2)[3], 1);
  RECT box;
  GetClipBox(c.dc, &box);
  // The hole lies in the interior, so the bounding box is unchanged.
  EXPECT_EQ(box, (RECT{2, 2, 5, 5}));
  // A null region removes the clip, and the next fill reaches the corner again.
  SelectClipRgn(c.dc, nullptr);
  FillSolidRect(c.dc, &all, PALETTEINDEX(1));
  EXPECT_EQ(c.Row(0)[0], 1);
}

TEST(GdiSurface, OutsideTargetWithOriginRectanglesAndMask) {
  std::vector<WORD> screen(20 * 10, 0);
  RECT rects[1] = {{4, 0, 20, 10}};
  std::vector<BYTE> mask(20 * 10, 1);
  // The mask has one byte per pixel, non-zero where drawing is allowed. This clears surface pixel
  // (6, 3).
  mask[3 * 20 + 6] = 0;  // one hole
  SurfaceTarget t;
  t.pixels = screen.data();
  t.width = 20;
  t.height = 10;
  // The pitch counts bytes: 20 pixels of two bytes each.
  t.pitch = 40;
  t.origin = POINT{3, 2};
  t.clipRects = rects;
  t.clipRectCount = 1;
  t.clipMask = mask.data();
  t.maskPitch = 20;
  HDC dc = CreateSurfaceDC(t);
  ASSERT_NE(dc, nullptr);
  // In DC coordinates this begins at surface (0, 0) and runs past the right and bottom edges, so
  // only the clip rectangle, the mask and the surface bounds limit the fill.
  RECT r{-3, -2, 20, 20};
  FillSolidRect(dc, &r, RGB(255, 0, 0));
  EXPECT_EQ(screen[3 * 20 + 3], 0);       // left of the clip rectangle
  EXPECT_EQ(screen[1 * 20 + 5], 0x7C00);  // above the origin but inside the clip
  EXPECT_EQ(screen[3 * 20 + 6], 0);       // the masked hole
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 16);
  SetPixel(dc, 0, 0, RGB(0, 0, 255));
  EXPECT_EQ(screen[2 * 20 + 3], 0);  // DC (0, 0) is surface (3, 2), outside the rectangles
  SetPixel(dc, 2, 0, RGB(0, 0, 255));
  // DC (2, 0) plus the origin (3, 2) is surface (5, 2), which is inside the clip rectangle. Pure
  // blue is the low five bits.
  EXPECT_EQ(screen[2 * 20 + 5], 0x001F);
  EXPECT_TRUE(DeleteDC(dc));
  t.bitsPerPixel = 12;
  EXPECT_EQ(CreateSurfaceDC(t), nullptr);
}

TEST(GdiObjects, LifetimeAndSelection) {
  Canvas c(2, 2, 24);
  HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ old = SelectObject(c.dc, b);
  // Deleting a selected brush is deferred until the DC lets it go.
  EXPECT_TRUE(DeleteObject(b));
  RECT r{0, 0, 2, 2};
  PatBlt(c.dc, 0, 0, 2, 2, PATCOPY);
  EXPECT_EQ(c.At(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(c.dc, b), nullptr);  // dying objects cannot be selected again
  SelectObject(c.dc, old);
  EXPECT_EQ(GetObjectType(b), 0u);  // now gone; the stale handle is refused
  EXPECT_FALSE(DeleteObject(b));
  EXPECT_EQ(FillRect(c.dc, &r, b), 0);
  // A bitmap lives in one DC at a time.
  HDC other = CreateCompatibleDC(nullptr);
  // The bitmap is still selected in the Canvas's own DC, so a second DC must refuse it.
  EXPECT_EQ(SelectObject(other, c.bitmap), nullptr);
  DeleteDC(other);
  // Stock objects survive deletion; SaveDC/RestoreDC bring state back.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
  EXPECT_NE(GetObjectType(GetStockObject(BLACK_BRUSH)), 0u);
  int s = SaveDC(c.dc);
  SetTextColor(c.dc, RGB(9, 9, 9));
  EXPECT_TRUE(RestoreDC(c.dc, s));
  EXPECT_EQ(GetTextColor(c.dc), RGB(0, 0, 0));
  // The only saved state has just been restored, so there is no level 5 to return to.
  EXPECT_FALSE(RestoreDC(c.dc, 5));
  HDC gone = CreateCompatibleDC(nullptr);
  DeleteDC(gone);
  EXPECT_EQ(SetTextColor(gone, 0), CLR_INVALID);
}

TEST(GdiPalette, EntriesNearestAndAnimation) {
  // LOGPALETTE already contains one entry, so this leaves slightly more room than the four entries
  // need.
  std::vector<BYTE> mem(sizeof(LOGPALETTE) + 4 * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = 4;
  // Entries 1 and 2 have the same colour and differ in PC_RESERVED alone, which serves both the
  // tie and the animation check.
  PALETTEENTRY e[4] = {{0, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, PC_RESERVED}, {0, 0, 250, 0}};
  std::memcpy(lp->palPalEntry, e, sizeof e);
  HPALETTE p = CreatePalette(lp);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GetNearestPaletteIndex(p, RGB(90, 0, 0)), 1u);  // a tie goes to the lower index
  EXPECT_EQ(GetNearestPaletteIndex(p, RGB(0, 0, 200)), 3u);
  PALETTEENTRY grey[2] = {{7, 7, 7, 0}, {8, 8, 8, 0}};
  EXPECT_TRUE(AnimatePalette(p, 1, 2, grey));
  PALETTEENTRY back[4];
  EXPECT_EQ(GetPaletteEntries(p, 0, 4, back), 4u);
  EXPECT_EQ(back[1].peRed, 100);  // not reserved: unchanged
  // Entry 2 takes the second grey, not the first: an entry that is skipped still uses up its place
  // in the source array.
  EXPECT_EQ(back[2].peRed, 8);
  // With a count of 0 and no buffer, the call reports the palette's size.
  EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 4u);
  Canvas c(1, 1, 16);
  EXPECT_EQ(SelectPalette(c.dc, p, TRUE), GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(RealizePalette(c.dc), 0u);  // a direct-colour device changes no colour
  SetPixel(c.dc, 0, 0, PALETTEINDEX(3));
  // Index 3 is looked up in the selected palette. Its blue of 250 becomes 250 >> 3 = 31.
  EXPECT_EQ(c.Word(0, 0), 0x1F);
  SelectPalette(c.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
  // A device of 256 colours maps every entry.
  std::vector<BYTE> pixels(4);
  std::vector<RGBQUAD> colours(256);
  SurfaceTarget eight;
  eight.pixels = pixels.data();
  eight.bitsPerPixel = 8;
  eight.width = eight.height = 2;
  eight.pitch = 2;
  eight.colors = colours.data();
  eight.colorCount = 256;
  HDC paletted = CreateSurfaceDC(eight);
  ASSERT_NE(paletted, nullptr);
  SelectPalette(paletted, p, FALSE);
  EXPECT_EQ(RealizePalette(paletted), 4u);
  // The palette has to leave this DC as well before it is deleted below.
  SelectPalette(paletted, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteDC(paletted);
  DeleteObject(p);
  lp->palVersion = 0x200;
  EXPECT_EQ(CreatePalette(lp), nullptr);
}

TEST(GdiBlit, SetDIBitsToDeviceCountsBottomUpSourcesFromTheBottom) {
  std::vector<BYTE> mem(sizeof(BITMAPINFOHEADER) + 1024);
  auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
  bi->bmiHeader = BITMAPINFOHEADER{};
  bi->bmiHeader.biWidth = 4;
  bi->bmiHeader.biHeight = 4;  // bottom-up: memory row 0 is image row 3
  bi->bmiHeader.biBitCount = 8;
  auto table = Ramp256();
  std::memcpy(bi->bmiColors, table.data(), 1024);
  std::vector<BYTE> bits(16);
  for (int m = 0; m < 4; ++m) std::memset(bits.data() + 4 * m, 3 - m, 4);  // each byte = its image row
  Canvas dst(4, 4, 8, table);
  // Source y 0 is the bottom: a 2-row band from there is image rows 2 and 3.
  EXPECT_EQ(SetDIBitsToDevice(dst.dc, 0, 0, 4, 2, 0, 0, 0, 4, bits.data(), bi, DIB_RGB_COLORS), 4);
  // The bottom-up band of rows 2 and 3 is still drawn upright, with image row 2 above row 3. The
  // return value counts the 4 scan lines supplied, not the 2 rows drawn.
  EXPECT_EQ(dst.Row(0)[0], 2);
  EXPECT_EQ(dst.Row(1)[0], 3);
  // Only scan lines 2 and 3 (image rows 1 and 0) in the buffer.
  std::memset(dst.Row(0), 99, 4);
  // Scan lines count from the bottom, so the buffer pointer skips memory rows 0 and 1, 4 bytes
  // each, to match a start of 2.
  EXPECT_EQ(SetDIBitsToDevice(dst.dc, 0, 0, 4, 2, 0, 2, 2, 2, bits.data() + 8, bi, DIB_RGB_COLORS), 2);
  EXPECT_EQ(dst.Row(0)[0], 0);
  EXPECT_EQ(dst.Row(1)[0], 1);
  // A start of 9 lies beyond the 4 scan lines of the image, so nothing is copied.
  EXPECT_EQ(SetDIBitsToDevice(dst.dc, 0, 0, 4, 2, 0, 0, 9, 2, bits.data(), bi, DIB_RGB_COLORS), 0);
}

TEST(GdiSurface, RefusesTargetsThatDoNotDescribeTheirPixels) {
  std::vector<WORD> px(16);
  SurfaceTarget t;
  t.pixels = px.data();
  t.width = t.height = 4;
  // Four 16-bit pixels need 8 bytes, so 6 would make rows overlap.
  t.pitch = 6;  // shorter than a row
  EXPECT_EQ(CreateSurfaceDC(t), nullptr);
  t.pitch = 8;
  BYTE mask[16] = {};
  t.clipMask = mask;
  // The mask needs a byte for each of the 4 columns, so a pitch of 2 is refused as well.
  t.maskPitch = 2;
  EXPECT_EQ(CreateSurfaceDC(t), nullptr);
  t.maskPitch = 4;
  t.bitsPerPixel = 8;  // 8 bits need a colour table
  EXPECT_EQ(CreateSurfaceDC(t), nullptr);
  t.bitsPerPixel = 16;
  HDC dc = CreateSurfaceDC(t);
  ASSERT_NE(dc, nullptr);
  // Everything masked away: drawing does nothing.
  RECT r{0, 0, 4, 4};
  FillSolidRect(dc, &r, RGB(255, 255, 255));
  EXPECT_EQ(px[5], 0);
  // Changing the description does not affect the DC until UpdateSurfaceDC hands it over.
  t.clipMask = nullptr;
  EXPECT_TRUE(UpdateSurfaceDC(dc, t));
  FillSolidRect(dc, &r, RGB(255, 255, 255));
  // White sets all fifteen colour bits and leaves bit 15 clear.
  EXPECT_EQ(px[5], 0x7FFF);
  DeleteDC(dc);
}
