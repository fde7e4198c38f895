#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/gdi/Gdi.h"
#include "platform/text/Big5.h"
#include "platform/text/FontEngine.h"
#include "tests/platform/GdiTestUtil.h"

using gditest::Canvas;

namespace {

const char kTitle[] = "\xA4\xD1\xBC\xCF\xB0O\xC2X\xA5R\xB1j\xA4\xC6\xAA\xA9";  // 天樞記擴充強化版
const char kMing[] = "\xB2\xD3\xA9\xFA\xC5\xE9";                               // 細明體

HFONT MakeFont(int height, int weight = FW_NORMAL, bool underline = false) {
  return CreateFont(-height, 0, 0, 0, weight, 0, underline, 0, CHINESEBIG5_CHARSET, 0, 0, 0, 0, kMing);
}

bool HaveFont() { return text::FontEngine::Instance().Available(); }

}  // namespace

TEST(TextBig5, ByteClassification) {
  struct Case {
    BYTE b;
    bool lead, trail;
  } cases[] = {{0x3F, false, false}, {0x40, false, true}, {0x7E, false, true}, {0x7F, false, false},
               {0x80, false, false}, {0x81, true, false}, {0xA0, true, false}, {0xA1, true, true},
               {0xFE, true, true},   {0xFF, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(text::IsBig5Lead(c.b), c.lead) << int(c.b);
    EXPECT_EQ(text::IsBig5Trail(c.b), c.trail) << int(c.b);
    EXPECT_EQ(IsDBCSLeadByte(c.b) != 0, c.lead);
  }
  EXPECT_EQ(text::CharLength("\xA4\xD1", 2), 2u);
  EXPECT_EQ(text::CharLength("\xA4", 1), 1u);      // a lead byte at the end stands alone
  EXPECT_EQ(text::CharLength("\xA4\x0A", 2), 1u);  // followed by a non-trail byte
}

TEST(TextBig5, ConversionBothWays) {
  struct Case {
    WORD code;
    char32_t u;
  } cases[] = {
      {0x41, U'A'},
      {0xA4D1, U'天'},
      {0xA140, 0x3000},
      {0xA3E1, 0x20AC},
      // User-defined areas in the Private Use Area.
      {0xFA40, 0xE000},
      {0xFEFE, 0xE310},
      {0x8E40, 0xE311},
      {0x8140, 0xEEB8},
      {0xC6A1, 0xF6B1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::Big5ToUnicode(c.code), c.u) << std::hex << c.code;
    EXPECT_EQ(text::UnicodeToBig5(c.u), c.code) << std::hex << c.code;
  }
  EXPECT_TRUE(text::IsUserDefined(0x8140));
  EXPECT_TRUE(text::IsUserDefined(0xFA40));
  EXPECT_FALSE(text::IsUserDefined(0xA4D1));
  EXPECT_EQ(text::UnicodeToBig5(U'😀'), 0);
  EXPECT_EQ(text::Big5ToUtf8(kTitle), "天樞記擴充強化版");
  EXPECT_EQ(text::Big5ToUtf8("a\xFF"), "a\xEF\xBF\xBD");  // a byte without a character
}

// Characters with two codes read from both, but typed text must become the
// code the game's texts use, or names would compare and sort as others.
TEST(TextBig5, DuplicateCharactersEncodeToTheStandardCode) {
  struct Case {
    WORD symbol, standard;
    char32_t u;
  } cases[] = {
      {0xA2CC, 0xA451, U'十'},
      {0xA2CE, 0xA4CA, U'卅'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::Big5ToUnicode(c.symbol), c.u) << std::hex << c.symbol;
    EXPECT_EQ(text::Big5ToUnicode(c.standard), c.u) << std::hex << c.standard;
    EXPECT_EQ(text::UnicodeToBig5(c.u), c.standard) << std::hex << c.standard;
  }
  std::string out;
  ASSERT_TRUE(text::Utf8ToBig5("十卅", out));
  EXPECT_EQ(out, "\xA4\x51\xA4\xCA");
}

// Every standard code: encoding its character gives what CP950 gives.
TEST(TextBig5, EncodingAgreesWithCp950OnEveryStandardCode) {
  iconv_t cd = iconv_open("CP950", "UTF-32LE");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int checked = 0;
  for (int lead = 0xA1; lead <= 0xF9; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      WORD code = static_cast<WORD>(lead << 8 | trail);
      if (!text::IsBig5Trail(static_cast<BYTE>(trail)) || text::IsUserDefined(code)) continue;
      char32_t u = text::Big5ToUnicode(code);
      if (!u) continue;
      char in[4] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16), 0};
      char buf[4];
      char* src = in;
      char* dst = buf;
      std::size_t inLeft = 4, outLeft = 4;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      ASSERT_NE(iconv(cd, &src, &inLeft, &dst, &outLeft), static_cast<std::size_t>(-1)) << std::hex << code;
      ASSERT_EQ(outLeft, 2u) << std::hex << code;
      WORD expected = static_cast<WORD>(static_cast<BYTE>(buf[0]) << 8 | static_cast<BYTE>(buf[1]));
      EXPECT_EQ(text::UnicodeToBig5(u), expected) << std::hex << code;
      ++checked;
    }
  iconv_close(cd);
  EXPECT_GE(checked, 13000);
}

TEST(TextBig5, TypedTextIsConvertedOrRefused) {
  std::string out = "kept";
  ASSERT_TRUE(text::Utf8ToBig5("天樞記擴充強化版", out));
  EXPECT_EQ(out, kTitle);
  ASSERT_TRUE(text::Utf8ToBig5("A1 ", out));
  EXPECT_EQ(out, "A1 ");
  out = "kept";
  for (const char* bad : {"\xF0\x9F\x98\x80",  // an emoji Big5 cannot hold
                          "\xE5\xA4",          // cut short
                          "\xC0\xAF",          // overlong
                          "\xED\xA0\x80",      // surrogate
                          "ab\xFF"}) {
    EXPECT_FALSE(text::Utf8ToBig5(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
}

TEST(TextMetrics, CellSizesFollowTheFontHeight) {
  Canvas c(8, 8, 24);
  struct Case {
    int height;
    const char* s;
    LONG cx;
  } cases[] = {
      {16, "A", 8},
      {16, "Hello", 40},
      {16, kTitle, 128},
      {16,
       "\xA4\xD1"
       "a",
       24},
      {12, "A", 6},
      {12, "Hello", 30},
      {12, kTitle, 96},
      {16, "", 0},
      {16, "\xA4", 8},  // a stray lead byte is one cell
  };
  for (const Case& k : cases) {
    HFONT f = MakeFont(k.height);
    HGDIOBJ old = SelectObject(c.dc, f);
    SIZE sz;
    ASSERT_TRUE(GetTextExtentPoint32(c.dc, k.s, static_cast<int>(std::strlen(k.s)), &sz));
    EXPECT_EQ(sz.cx, k.cx) << k.height << " " << k.s;
    EXPECT_EQ(sz.cy, k.height);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(c.dc, &tm));
    EXPECT_EQ(tm.tmHeight, k.height);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, k.height);
    EXPECT_EQ(tm.tmAveCharWidth, k.height / 2);
    SelectObject(c.dc, old);
    DeleteObject(f);
  }
  // Bold keeps the cells.
  HFONT bold = MakeFont(16, FW_BOLD);
  HGDIOBJ old = SelectObject(c.dc, bold);
  SIZE sz;
  GetTextExtentPoint32(c.dc, "ab", 2, &sz);
  EXPECT_EQ(sz.cx, 16);
  LOGFONT lf;
  EXPECT_EQ(GetObject(bold, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, kMing);
  SelectObject(c.dc, old);
  DeleteObject(bold);
}

TEST(TextDraw, DrawTextMeasuresWrapsAndAligns) {
  Canvas c(200, 100, 24);
  HFONT f = MakeFont(16);
  HGDIOBJ old = SelectObject(c.dc, f);
  RECT r{10, 10, 200, 10};
  EXPECT_EQ(DrawText(c.dc, "one\ntwo lines", -1, &r, DT_CALCRECT | DT_NOPREFIX), 32);
  EXPECT_EQ(r, (RECT{10, 10, 10 + 72, 42}));
  // Chinese wraps between characters: 8 characters in a 50-px column give 3 per line.
  r = RECT{0, 0, 50, 0};
  EXPECT_EQ(DrawText(c.dc, kTitle, -1, &r, DT_CALCRECT | DT_WORDBREAK), 48);
  EXPECT_EQ(r.right, 48);
  // Words wrap at spaces.
  r = RECT{0, 0, 80, 0};
  DrawText(c.dc, "alpha beta gamma", -1, &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(r.bottom, 32);  // "alpha beta" fits in 80 px, "gamma" goes below
  // Prefix: "&&" is one "&", "&F" underlines F; both are one cell less.
  r = RECT{0, 0, 200, 0};
  DrawText(c.dc, "&File && Co", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, 9 * 8);
  r = RECT{0, 0, 200, 0};
  DrawText(c.dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(r.right, 5 * 8);
  // Vertical centring returns the bottom of the text in the rectangle.
  r = RECT{0, 0, 100, 40};
  SetBkMode(c.dc, TRANSPARENT);
  EXPECT_EQ(DrawText(c.dc, "x", 1, &r, DT_SINGLELINE | DT_VCENTER), 12 + 16);
  SelectObject(c.dc, old);
  DeleteObject(f);
}

TEST(TextDraw, ClippingTransparencyAndBoxes) {
  if (!HaveFont()) GTEST_SKIP() << "AR PL UMing TW is not installed";
  Canvas c(64, 20, 24);
  HFONT f = MakeFont(16);
  HGDIOBJ old = SelectObject(c.dc, f);
  c.Fill(RGB(255, 255, 255));
  SetTextColor(c.dc, RGB(0, 0, 0));
  SetBkMode(c.dc, TRANSPARENT);
  // Clipped to a 4-pixel-wide rectangle, nothing lands right of it.
  RECT r{0, 0, 4, 16};
  DrawText(c.dc, "MMMM", 4, &r, DT_SINGLELINE);
  int dark = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x)
      if (c.At(x, y) == 0) {
        EXPECT_LT(x, 4);
        ++dark;
      }
  EXPECT_GT(dark, 0);
  // An opaque background fills the whole cell.
  c.Fill(RGB(255, 255, 255));
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, RGB(0, 0, 255));
  TextOut(c.dc, 0, 0, " ", 1);
  EXPECT_EQ(c.At(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(c.At(7, 15), RGB(0, 0, 255));
  EXPECT_EQ(c.At(8, 0), RGB(255, 255, 255));
  // A user-defined character without the extra-character font is a hollow box.
  c.Fill(RGB(255, 255, 255));
  SetBkMode(c.dc, TRANSPARENT);
  TextOut(c.dc, 0, 0, "\xFA\x40", 2);
  EXPECT_EQ(c.At(1, 1), 0u);
  EXPECT_EQ(c.At(14, 14), 0u);
  EXPECT_EQ(c.At(7, 7), RGB(255, 255, 255));
  SelectObject(c.dc, old);
  DeleteObject(f);
}

TEST(TextFont, ExtraCharacterFontThatCannotBeReadIsRefused) {
  auto& engine = text::FontEngine::Instance();
  EXPECT_FALSE(engine.SetExtraFontFile(""));
  EXPECT_FALSE(engine.SetExtraFontFile(TAVO_FIXTURES_DIR "/no-such-font.tte"));
  EXPECT_FALSE(engine.LoadExtraFontFromFolder(TAVO_FIXTURES_DIR "/no-such-folder"));
  // A file of that name that is no font is refused too.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavo-gaiji-test";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "gdgaiji.tte") << "not a font"; }
  EXPECT_FALSE(engine.LoadExtraFontFromFolder(dir.string()));
  std::filesystem::remove_all(dir);
  EXPECT_EQ(engine.GetGlyph(0xE000, 16), nullptr);
  // The main font has the ordinary characters, strikes included.
  if (engine.Available()) {
    const text::Glyph* g = engine.GetGlyph(U'天', 16);
    ASSERT_NE(g, nullptr);
    EXPECT_LE(g->width, 16);
    EXPECT_LE(g->rows, 16);
  }
}

// The font is read piece by piece, never mapped whole: a mapped collection
// brings the pages around every glyph drawn into the process, megabytes for
// one screen of text. Glyphs of the bitmap strikes and of the outlines both
// come out whole and the file is never in the process's map.
TEST(TextFont, MainFontIsReadWithoutMappingTheFile) {
  auto& engine = text::FontEngine::Instance();
  if (!engine.Available()) GTEST_SKIP() << "AR PL UMing TW is not installed";
  const std::string path = engine.FontPath();
  for (int px : {12, 16, 40}) {
    for (char32_t u : {U'天', U'樞', U'A'}) {
      const text::Glyph* g = engine.GetGlyph(u, px);
      ASSERT_NE(g, nullptr) << px;
      EXPECT_GT(g->width, 0);
      EXPECT_GT(g->rows, 0);
      EXPECT_LE(g->rows, px + 2);
      int ink = 0;
      for (BYTE b : g->pixels) ink += b;
      EXPECT_GT(ink, 0) << px;
    }
  }
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) EXPECT_EQ(line.find(path), std::string::npos) << line;
}
