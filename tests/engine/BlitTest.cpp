/*
 * Checks rectangle copies between images of 4, 8, 16 and 24 bits, with and without a key, and the
 * fill of each depth. A test builds its images with Make or CreateFromHeader, writes pixels
 * through their addresses, then calls Blit on the source with the destination, its rectangle, the
 * source origin and the key. A key of -1 turns keying off; otherwise pixels equal to the key leave
 * the destination as it was. Results are compared with hand-worked bytes or with a plain
 * pixel-by-pixel rule, so a routine working on several pixels at once must match it exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "engine/DIB.h"
#include "tests/engine/ImageTestUtil.h"

namespace {


// A top-down image of the given depth filled with value.
std::unique_ptr<CDIB> Make(int bits, int w, int h, DWORD fill) {
  auto image = std::make_unique<CDIB>();
  FullInfo info(bits);
  // The negative height makes row 0 the first in memory, which the tests reading GetBits rely on.
  // EXPECT is used because ASSERT cannot return from a function with a result.
  EXPECT_TRUE(image->CreateFromHeader(info, w, -h, fill));
  return image;
}

WORD Word(CDIB& image, int x, int y) {
  WORD w;
  std::memcpy(&w, image.GetPixelAddress(x, y), 2);
  return w;
}

TEST(BlitTest, EightBitKeyLeavesTheDestination) {
  auto src = Make(8, 4, 1, 0);
  auto dst = Make(8, 4, 1, 9);
  src->GetPixelAddress(1, 0)[0] = 5;
  src->GetPixelAddress(3, 0)[0] = 6;
  for (long key : {0L, 0x01000000L}) {  // only the low byte of the key counts
    dst->Fill(9);
    src->Blit(dst.get(), 0, 0, 4, 1, 0, 0, key);
    EXPECT_EQ(std::vector<BYTE>(dst->GetBits(), dst->GetBits() + 4), (std::vector<BYTE>{9, 5, 9, 6})) << key;
  }
  src->Blit(dst.get(), 0, 0, 4, 1, 0, 0, -1);
  EXPECT_EQ(std::vector<BYTE>(dst->GetBits(), dst->GetBits() + 4), (std::vector<BYTE>{0, 5, 0, 6}));
}

// Keyed 8-bit rows against the pixel-by-pixel rule, over widths and
// offsets around the eight-pixel runs the blit works in.
TEST(BlitTest, KeyedEightBitRowsMatchThePixelRule) {
  FullInfo info(8);
  for (int i = 0; i < 256; ++i) info.colors[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
  // Keeps the top five bits of each channel, red highest: index 16 has red 48, green 239 and blue
  // 16, which become 6, 29 and 2, or 0x1BA2.
  auto pack = [&](BYTE v) {
    const RGBQUAD& c = info.colors[v];
    return static_cast<WORD>(((c.rgbRed >> 3) << 10) | ((c.rgbGreen >> 3) << 5) | (c.rgbBlue >> 3));
  };
  const BYTE key = 0x5A;
  struct Pattern {
    const char* what;
    BYTE (*pixel)(int x);
  };
  // Runs of five straddle the groups of eight, and values beside the key or one bit off it catch
  // an inexact comparison.
  const Pattern patterns[] = {
      {"all key", [](int) -> BYTE { return 0x5A; }},
      {"no key", [](int x) -> BYTE { return static_cast<BYTE>(x + 1); }},
      {"alternate", [](int x) -> BYTE { return x % 2 ? 0x5A : static_cast<BYTE>(x); }},
      {"runs across eights", [](int x) -> BYTE { return (x / 5) % 2 ? 0x5A : 0xDA; }},  // 0xDA differs in the top bit only
      {"near the key", [](int x) -> BYTE { return static_cast<BYTE>(0x58 + x % 5); }},
      {"scattered", [](int x) -> BYTE { return (x * 37) % 11 == 3 ? 0x5A : static_cast<BYTE>(x * 29); }},
  };
  for (const auto& p : patterns) {
    for (int n : {1, 7, 8, 9, 15, 16, 17, 40}) {
      for (int srcX : {0, 3}) {
        for (int dstX : {0, 5}) {
          SCOPED_TRACE(testing::Message() << p.what << " n=" << n << " srcX=" << srcX << " dstX=" << dstX);
          auto src = std::make_unique<CDIB>();
          ASSERT_TRUE(src->CreateFromHeader(info, 48, -1, 0));
          // Shifting by srcX makes pixel i of the copied row pixel(i) at either offset; 48 columns
          // cover the furthest read, 3 + 40.
          for (int x = 0; x < 48; ++x) src->GetPixelAddress(x, 0)[0] = p.pixel(x - srcX);
          auto d8 = Make(8, 64, 1, 0x11);
          auto d16 = Make(16, 64, 1, 0);
          for (int x = 0; x < 64; ++x) {
            const WORD w = static_cast<WORD>(0x1234 + x);
            std::memcpy(d16->GetPixelAddress(x, 0), &w, 2);
          }
          src->Blit(d8.get(), dstX, 0, n, 1, srcX, 0, key);
          src->Blit(d16.get(), dstX, 0, n, 1, srcX, 0, key);
          for (int x = 0; x < 64; ++x) {
            const int i = x - dstX;
            const bool inside = i >= 0 && i < n;
            // Columns outside the rectangle are given the key, so one rule covers both cases that
            // must stay unchanged.
            const BYTE v = inside ? p.pixel(i) : key;
            ASSERT_EQ(d8->GetPixelAddress(x, 0)[0], v == key ? 0x11 : v) << "8-bit at " << x;
            ASSERT_EQ(Word(*d16, x, 0), v == key ? static_cast<WORD>(0x1234 + x) : pack(v)) << "16-bit at " << x;
          }
        }
      }
    }
  }
  // Unkeyed 8 -> 16 over widths that do not fill whole runs of four.
  for (int n : {1, 3, 4, 5, 11}) {
    auto src = std::make_unique<CDIB>();
    ASSERT_TRUE(src->CreateFromHeader(info, 16, -1, 0));
    for (int x = 0; x < 16; ++x) src->GetPixelAddress(x, 0)[0] = static_cast<BYTE>(x * 17);
    auto d16 = Make(16, 16, 1, 0);
    src->Blit(d16.get(), 1, 0, n, 1, 0, 0, -1);
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(Word(*d16, x, 0), x >= 1 && x <= n ? pack(static_cast<BYTE>((x - 1) * 17)) : 0) << n << " " << x;
  }
}

// A keyed blit of a row onto itself, shifted right: each pixel sees the
// pixels already written to its left, as drawing one at a time does.
TEST(BlitTest, KeyedSelfBlitWithinARowKeepsThePixelOrder) {
  auto image = Make(8, 32, 1, 0);
  for (int x = 0; x < 32; ++x) image->GetPixelAddress(x, 0)[0] = static_cast<BYTE>(x % 3 ? x : 0);
  std::vector<BYTE> expected(image->GetBits(), image->GetBits() + 32);
  // Built in place from left to right, so values repeat: the 1 in column 1 goes to 4, then from
  // there to 7 and on to 25. Reading eight pixels ahead would put the old 4 in column 7. Zeros are
  // the key and are skipped.
  for (int i = 0; i < 24; ++i)
    if (expected[static_cast<std::size_t>(i)] != 0) expected[static_cast<std::size_t>(i) + 3] = expected[static_cast<std::size_t>(i)];
  image->Blit(image.get(), 3, 0, 24, 1, 0, 0, 0);
  EXPECT_EQ(std::vector<BYTE>(image->GetBits(), image->GetBits() + 32), expected);
}

TEST(BlitTest, TwentyFourBitKeyIsAColorref) {
  auto src = Make(24, 1, 1, 0);
  BYTE* p = src->GetPixelAddress(0, 0);
  // The bytes are blue, green, red, while the key has blue on top: 0x10, 0x20, 0x30 make 0x102030,
  // so the pixel is skipped.
  p[0] = 0x10, p[1] = 0x20, p[2] = 0x30;
  auto dst = Make(24, 1, 1, 0x00FFFFFF);
  src->Blit(dst.get(), 0, 0, 1, 1, 0, 0, 0x102030);
  EXPECT_EQ(dst->GetPixelAddress(0, 0)[0], 0xFF);
}

TEST(BlitTest, DepthConversions) {
  // 24 -> 16: blue FF, green 00, red 80.
  auto rgb = Make(24, 1, 1, 0);
  BYTE* p = rgb->GetPixelAddress(0, 0);
  p[0] = 0xFF, p[1] = 0x00, p[2] = 0x80;
  auto hi = Make(16, 1, 1, 0);
  rgb->Blit(hi.get(), 0, 0, 1, 1, 0, 0, -1);
  EXPECT_EQ(Word(*hi, 0, 0), 0x401F);

  // 16 -> 24 expands the channels.
  auto back = Make(24, 1, 1, 0);
  // 31 << 3 gives 0xF8, so the three low bits of the blue 0xFF are lost, while red 0x80 had none
  // to lose.
  hi->Blit(back.get(), 0, 0, 1, 1, 0, 0, -1);
  EXPECT_EQ(back->GetPixelAddress(0, 0)[0], 0xF8);
  EXPECT_EQ(back->GetPixelAddress(0, 0)[2], 0x80);

  // 8 -> 16 and 8 -> 24 through the colour table.
  auto idx = Make(8, 2, 1, 3);
  idx->GetColors()[3] = {0x08, 0x10, 0xF8, 0};
  auto d16 = Make(16, 2, 1, 0);
  idx->Blit(d16.get(), 0, 0, 2, 1, 0, 0, -1);
  EXPECT_EQ(Word(*d16, 1, 0), (0x1F << 10) | (2 << 5) | 1);
  auto d24 = Make(24, 2, 1, 0);
  idx->Blit(d24.get(), 0, 0, 2, 1, 0, 0, -1);
  EXPECT_EQ(d24->GetPixelAddress(1, 0)[2], 0xF8);

  // 4-bit: the even column is the high nibble.
  auto nib = Make(4, 2, 1, 0);
  nib->GetBits()[0] = 0x12;
  nib->GetColors()[1] = {0, 0, 0xFF, 0};
  nib->GetColors()[2] = {0xFF, 0, 0, 0};
  auto n24 = Make(24, 2, 1, 0);
  nib->Blit(n24.get(), 0, 0, 2, 1, 0, 0, -1);
  EXPECT_EQ(n24->GetPixelAddress(0, 0)[2], 0xFF);
  EXPECT_EQ(n24->GetPixelAddress(1, 0)[0], 0xFF);
  auto n4 = Make(4, 4, 1, 0);
  nib->Blit(n4.get(), 1, 0, 2, 1, 0, 0, 2);  // key 2 skips column 1
  EXPECT_EQ(n4->GetBits()[0], 0x01);
  EXPECT_EQ(n4->GetBits()[1], 0x00);

  // Pairs without a routine draw nothing.
  auto d8 = Make(8, 2, 1, 7);
  hi->Blit(d8.get(), 0, 0, 1, 1, 0, 0, -1);
  idx->Blit(n4.get(), 0, 0, 1, 1, 0, 0, -1);
  EXPECT_EQ(d8->GetBits()[0], 7);
  EXPECT_EQ(n4->GetBits()[0], 0x01);
}

TEST(BlitTest, HalfTransparentSourcesAverage) {
  auto src = Make(24, 1, 1, 0);
  BYTE* p = src->GetPixelAddress(0, 0);
  p[0] = 50, p[1] = 100, p[2] = 200;  // blue, green, red
  src->m_blend = 128;
  src->m_alpha = 128;
  auto dst = Make(24, 1, 1, RGB(100, 100, 100));
  src->Blit(dst.get(), 0, 0, 1, 1, 0, 0, -1);
  BYTE* d = dst->GetPixelAddress(0, 0);
  EXPECT_EQ(d[2], 150);
  EXPECT_EQ(d[1], 100);
  EXPECT_EQ(d[0], 75);

  // Alpha alone also blends; 16 -> 16 averages the 5-bit channels.
  auto s16 = Make(16, 1, 1, RGB(248, 0, 0));
  s16->m_alpha = 200;
  auto d16 = Make(16, 1, 1, RGB(0, 0, 248));
  s16->Blit(d16.get(), 0, 0, 1, 1, 0, 0, -1);
  EXPECT_EQ(Word(*d16, 0, 0), (15 << 10) | 15);

  // 8 -> 16 blends the table entry with the expanded destination.
  auto s8 = Make(8, 1, 1, 1);
  s8->GetColors()[1] = {0, 0, 0xF8, 0};
  s8->m_blend = 128;
  auto e16 = Make(16, 1, 1, RGB(0, 0, 0));
  s8->Blit(e16.get(), 0, 0, 1, 1, 0, 0, -1);
  EXPECT_EQ(Word(*e16, 0, 0), 0x0F << 10);
}

TEST(BlitTest, ClipsToDestinationAndSource) {
  auto src = Make(8, 4, 4, 1);
  auto dst = Make(8, 6, 6, 0);
  src->Blit(dst.get(), 4, 4, 4, 4, 0, 0, -1);  // shortened to 2 x 2
  EXPECT_EQ(*dst->GetPixelAddress(5, 5), 1);
  EXPECT_EQ(*dst->GetPixelAddress(3, 3), 0);
  dst->Fill(0);
  // A negative x is not trimmed as the right edge is: each row is dropped, so column 0 stays 0
  // though the rectangle covers it.
  src->Blit(dst.get(), -1, 0, 4, 4, 0, 0, -1);  // every row start is outside
  EXPECT_EQ(*dst->GetPixelAddress(0, 0), 0);
  src->Blit(dst.get(), 0, -2, 4, 4, 0, 0, -1);  // only the rows inside
  EXPECT_EQ(*dst->GetPixelAddress(0, 1), 1);
  EXPECT_EQ(*dst->GetPixelAddress(0, 2), 0);
  dst->Fill(0);
  src->Blit(dst.get(), 0, 0, 6, 6, 2, 2, -1);  // source rectangle beyond the source: cut at 2 x 2
  EXPECT_EQ(*dst->GetPixelAddress(1, 1), 1);
  EXPECT_EQ(*dst->GetPixelAddress(2, 0), 0);
  EXPECT_EQ(*dst->GetPixelAddress(0, 2), 0);
  dst->Fill(0);
  // 1 + INT_MAX does not fit an int, so the sizes must be cut without forming that sum; here they
  // come down to the source's 4 x 4.
  src->Blit(dst.get(), 1, 1, INT_MAX, INT_MAX, 0, 0, -1);  // "all of it"
  EXPECT_EQ(*dst->GetPixelAddress(4, 4), 1);
  EXPECT_EQ(*dst->GetPixelAddress(5, 5), 0);
}

TEST(BlitTest, SelfBlitDownwardsCopiesBottomRowFirst) {
  auto img = Make(8, 1, 6, 0);
  for (int y = 0; y < 6; ++y) *img->GetPixelAddress(0, y) = static_cast<BYTE>(y + 1);
  // Rows 0 to 3 go to 2 to 5. From the top, row 2 would be overwritten before it is read and the
  // column would end as 1, 2, 1, 2, 1, 2.
  img->Blit(img.get(), 0, 2, 1, 4, 0, 0, -1);
  std::vector<BYTE> col;
  for (int y = 0; y < 6; ++y) col.push_back(*img->GetPixelAddress(0, y));
  EXPECT_EQ(col, (std::vector<BYTE>{1, 2, 1, 2, 3, 4}));
}

TEST(BlitTest, FillByDepth) {
  // The fill is a COLORREF here, low byte red, which is the top channel of a 16-bit pixel.
  auto hi = Make(16, 3, 2, 0x0000FF);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(Word(*hi, x, 1), 0x7C00);
  auto rgb = Make(24, 3, 2, 0x0000FF);
  const BYTE* p = rgb->GetPixelAddress(2, 1);
  EXPECT_EQ(p[0], 0x00);
  EXPECT_EQ(p[1], 0x00);
  EXPECT_EQ(p[2], 0xFF);
  // Three pixels take 9 bytes of a 12-byte row, so byte 9 is the first one past them.
  EXPECT_EQ(rgb->GetBits()[9], 0);  // row padding untouched
  // Only the low nibble of the fill counts, and it goes into both halves of a byte.
  auto nib = Make(4, 3, 1, 0x1A);
  EXPECT_EQ(nib->GetBits()[0], 0xAA);
}

}  // namespace
