// Pictures compared with tests/fixtures/golden/*.png; run with
// TAVO_UPDATE_GOLDEN=1 to write them afresh after a deliberate change.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/text/FontEngine.h"
#include "tests/platform/GdiTestUtil.h"

using gditest::Canvas;
using tavo::test::CompareGolden;

namespace {

const char kTitle[] = "天樞記擴充強化版";
const char kMing[] = "細明體";
const char kProverb[] =
    "兵法云：知己知彼，百戰不殆。"
    "Sun Tzu, chapter 3.";

// A negative height asks for the character height without internal leading, so 16 gives 16-pixel
// characters. The caller owns the font and must delete it.
HFONT MakeFont(int height, int weight = FW_NORMAL, bool underline = false) {
  return CreateFont(-height, 0, 0, 0, weight, 0, underline, 0, CHINESEBIG5_CHARSET, 0, 0, 0, 0, kMing);
}

// Draws one line from x = 4 in a font made for this call; colours and background mode are whatever
// the caller set on the context. The font is selected out before it is deleted, since a font
// should not be deleted while a context holds it.
void Line(HDC dc, int y, int height, int weight, bool underline, const char* s) {
  HFONT f = MakeFont(height, weight, underline);
  HGDIOBJ old = SelectObject(dc, f);
  TextOut(dc, 4, y, s, static_cast<int>(std::strlen(s)));
  SelectObject(dc, old);
  DeleteObject(f);
}

}  // namespace

TEST(GdiGolden, TitleAndAsciiAtBothSizesBoldAndUnderlined) {
  // The stored picture depends on this font's glyphs, so without it a comparison would say nothing
  // about the drawing code.
  if (!text::FontEngine::Instance().Available()) GTEST_SKIP() << "AR PL UMing TW is not installed";
  Canvas c(280, 150, 16);
  c.Fill(RGB(248, 240, 216));
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(64, 0, 0));
  Line(c.dc, 2, 16, FW_NORMAL, false, kTitle);
  Line(c.dc, 20, 16, FW_NORMAL, false, "ASCII 0123 gjpqy AZ");
  Line(c.dc, 38, 16, FW_BOLD, false, kTitle);
  Line(c.dc, 56, 16, FW_NORMAL, true, "Underlined 下劃");
  Line(c.dc, 76, 12, FW_NORMAL, false, kTitle);
  Line(c.dc, 90, 12, FW_NORMAL, false, "ASCII 0123 gjpqy AZ");
  Line(c.dc, 104, 12, FW_BOLD, true, "Bold and underlined 12 px");
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, RGB(40, 48, 40));
  SetTextColor(c.dc, RGB(248, 224, 0));
  Line(c.dc, 122, 16, FW_BOLD, false, "天 opaque \xFA\x40");  // and a user-defined character
  EXPECT_EQ(CompareGolden("text_title", c.Picture()), "");
}

TEST(GdiGolden, DrawTextWrappingAndCentring) {
  if (!text::FontEngine::Instance().Available()) GTEST_SKIP() << "AR PL UMing TW is not installed";
  Canvas c(200, 140, 16);
  c.Fill(RGB(64, 56, 40));
  HFONT f = MakeFont(16);
  HGDIOBJ old = SelectObject(c.dc, f);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(248, 248, 248));
  RECT wrap{10, 6, 130, 90};
  // One pixel larger on each side, (9, 5) to (131, 91), so the border lies just outside the area
  // the text may use.
  RECT frame{wrap.left - 1, wrap.top - 1, wrap.right + 1, wrap.bottom + 1};
  Draw3dRect(c.dc, &frame, RGB(40, 48, 40), RGB(160, 160, 152));
  DrawText(c.dc, kProverb, -1, &wrap, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  RECT box{10, 100, 190, 130};
  FillSolidRect(c.dc, &box, RGB(112, 112, 104));
  SetTextColor(c.dc, RGB(0, 0, 0));
  // Without DT_NOPREFIX the & is not drawn but underlines the O after it. DT_VCENTER takes effect
  // only together with DT_SINGLELINE.
  DrawText(c.dc,
           "&OK "
           "確定",
           -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);  // 確定
  // Starts empty at the text's corner. DT_CALCRECT draws nothing and only extends the rectangle to
  // fit both lines, so the fill shows the measured size and the second DrawText must fit it.
  RECT calc{140, 6, 140, 6};
  DrawText(c.dc, "名\n字", -1, &calc, DT_CALCRECT);
  FillSolidRect(c.dc, &calc, RGB(216, 112, 72));
  DrawText(c.dc, "名\n字", -1, &calc, 0);
  SelectObject(c.dc, old);
  DeleteObject(f);
  EXPECT_EQ(CompareGolden("drawtext_wrap", c.Picture()), "");
}

TEST(GdiGolden, RoundedRectangleAndEllipseDifferenceRegions) {
  Canvas c(160, 80, 16);
  c.Fill(RGB(255, 255, 255));
  HRGN rr = CreateRoundRectRgn(6, 6, 70, 60, 20, 20);
  HBRUSH blue = CreateSolidBrush(RGB(40, 80, 200));
  FillRgn(c.dc, rr, blue);
  HRGN outer = CreateEllipticRgn(80, 4, 156, 76), inner = CreateEllipticRgn(96, 20, 140, 60);
  // CombineRgn needs an existing region as its destination; its first shape is replaced.
  HRGN ring = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(ring, outer, inner, RGN_DIFF);
  HBRUSH red = CreateSolidBrush(RGB(200, 40, 40));
  FillRgn(c.dc, ring, red);
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  // Framed after the fill, because the one-pixel border runs inside the region's edge and the blue
  // would cover it.
  FrameRgn(c.dc, rr, black, 1, 1);
  for (HGDIOBJ o :
       {static_cast<HGDIOBJ>(rr), static_cast<HGDIOBJ>(outer), static_cast<HGDIOBJ>(inner), static_cast<HGDIOBJ>(ring),
        static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(red), static_cast<HGDIOBJ>(black)})
    DeleteObject(o);
  EXPECT_EQ(CompareGolden("region_shapes", c.Picture()), "");
}

namespace {
// A 40 × 30 8-bit picture: colour bands, a diagonal and a frame.
void Pattern(Canvas& src) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      // Eight bands across and three down give indexes 0 to 23: x = 12, y = 25 gives 2 + 8 * 2 =
      // 18.
      BYTE v = static_cast<BYTE>((x / 5) + 8 * (y / 10));
      if (x == y || x == 0 || y == 0 || x == src.width - 1 || y == src.height - 1) v = 255;
      src.Row(y)[x] = v;
    }
}
// Undoes the index made by Pattern: i % 8 is the band across, i / 8 the band down. RGBQUAD lists
// blue first, so 18 becomes blue 64, green 160, red 195. Higher entries wrap in BYTE, but the
// pattern does not use them.
std::vector<RGBQUAD> Palette() {
  std::vector<RGBQUAD> t(256);
  for (int i = 0; i < 255; ++i)
    t[static_cast<std::size_t>(i)] = RGBQUAD{BYTE((i % 8) * 32), BYTE((i / 8) * 80), BYTE(255 - (i % 8) * 30), 0};
  // Index 255 is kept apart from the bands, as black for the frame and diagonal.
  t[255] = RGBQUAD{0, 0, 0, 0};
  return t;
}
}  // namespace

TEST(GdiGolden, EightBitDibWithColourTableOnSixteenBit) {
  Canvas src(40, 30, 8, Palette());
  Pattern(src);
  Canvas c(60, 40, 16);
  c.Fill(RGB(128, 128, 128));
  BitBlt(c.dc, 10, 5, 40, 30, src.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(CompareGolden("dib8_on_16", c.Picture()), "");
}

TEST(GdiGolden, StretchingBy078And128) {
  Canvas src(40, 30, 8, Palette());
  Pattern(src);
  Canvas c(100, 50, 16);
  c.Fill(RGB(255, 255, 255));
  // This mode drops or repeats whole pixels instead of blending them, so no colours outside the
  // palette appear.
  SetStretchBltMode(c.dc, COLORONCOLOR);
  // 0.78 and 1.28 of 40 × 30.
  StretchBlt(c.dc, 2, 2, 31, 23, src.dc, 0, 0, 40, 30, SRCCOPY);
  // 40 * 1.28 = 51.2 and 30 * 1.28 = 38.4, cut to 51 × 38; the smaller copy ends at x = 33, so the
  // two do not overlap.
  StretchBlt(c.dc, 40, 2, 51, 38, src.dc, 0, 0, 40, 30, SRCCOPY);
  EXPECT_EQ(CompareGolden("stretch", c.Picture()), "");
}
