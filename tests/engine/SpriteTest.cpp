/*
 * Small 8-bit images with known pixel values go through the sprite, phase, tile and stretch
 * classes, and single pixels are read back. A sprite adds a colour key to an image, which blits,
 * hit tests and flattening copies treat as transparent. A phased sprite shows one cell of a larger
 * sheet at a time, so its size, pixel addresses and copies depend on the current phase.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/DIBFile.h"
#include "engine/Palette.h"
#include "tests/engine/ImageTestUtil.h"

namespace {

// Kept at namespace scope because Loader returns a pointer into it. The next Loader call
// overwrites the pixels.
std::vector<BYTE> g_pixels;
BYTE* Loader(int key) {
  g_pixels.assign(64 * 64, static_cast<BYTE>(key == 1 ? 0 : 3));
  return g_pixels.data();
}


TEST(SpriteTest, KeyComesFromTheFirstLoadedPixel) {
  CSprite lazy;
  ASSERT_TRUE(lazy.CreateLazy(8, 8, 1, &Loader));
  // Creating a lazy image loads no pixels, so the key stays unknown until LockBits brings them in.
  // Loader fills with 0 for key 1, which then becomes the colour key.
  EXPECT_EQ(lazy.m_colorKey, CSprite::kKeyUnknown);
  lazy.LockBits();
  EXPECT_EQ(lazy.m_colorKey, 0);
  lazy.UnlockBits();

  CSprite opaque;
  // Set before creation, kNoKey must survive it rather than be replaced by the first pixel, 6.
  opaque.m_colorKey = CSprite::kNoKey;
  FullInfo info(8);
  ASSERT_TRUE(opaque.CreateFromHeader(info, 4, 4, 6));
  EXPECT_EQ(opaque.m_colorKey, CSprite::kNoKey);
}

TEST(SpriteTest, BlitUsesTheSpritesKey) {
  CSprite s;
  FullInfo info(8);
  ASSERT_TRUE(s.CreateFromHeader(info, 2, -1, 0));  // key 0 from (0, 0)
  s.GetPixelAddress(1, 0)[0] = 4;
  CDIB dst;
  ASSERT_TRUE(dst.CreateFromHeader(info, 2, -1, 9));
  // Pixel 0 matches the key and leaves the 9 beneath it; pixel 1 is copied as 4.
  s.Blit(&dst, 0, 0, 2, 1, 0, 0, -1);
  EXPECT_EQ(dst.GetBits()[0], 9);
  EXPECT_EQ(dst.GetBits()[1], 4);
}

TEST(SpriteTest, CopyFromTakesPixelsKeyAndGrid) {
  CPhasedSprite src;
  FullInfo info(8);
  ASSERT_TRUE(src.CreateFromHeader(info, 8, -4, 3));
  src.m_colorKey = 3;
  src.m_pixelHitTest = false;
  // Two columns split the 8-pixel sheet into phases 4 wide, so phase 1 starts at sheet column 4.
  ASSERT_TRUE(src.SetColumnCount(2));
  src.SetPhase(1);
  CPhasedSprite copy;
  ASSERT_TRUE(copy.CopyFrom(&src));
  EXPECT_EQ(copy.m_colorKey, 3);
  EXPECT_FALSE(copy.m_pixelHitTest);
  EXPECT_EQ(copy.GetPhase(), 1);
  EXPECT_EQ(copy.GetWidth(), 4);
  // The copy owns separate pixels, so the later write to src cannot reach it.
  EXPECT_NE(copy.GetBits(), src.GetBits());
  EXPECT_EQ(*copy.GetPixelAddress(3, 3), 3);
  // Into a plain sprite only the current phase comes, keyed pixels as index 0.
  *src.GetPixelAddress(0, 0) = 9;
  CSprite flat;
  ASSERT_TRUE(flat.CopyFrom(&src));
  EXPECT_EQ(flat.GetWidth(), 4);
  EXPECT_EQ(*flat.GetPixelAddress(0, 0), 9);
  // The source pixel is 3, its key, and arrives as 0.
  EXPECT_EQ(*flat.GetPixelAddress(1, 0), 0);
}

TEST(SpriteTest, HitTest) {
  CSprite s;
  FullInfo info(8);
  ASSERT_TRUE(s.CreateFromHeader(info, 4, -4, 0));
  s.GetPixelAddress(2, 2)[0] = 1;
  EXPECT_FALSE(s.HitTest(0, 0));  // keyed pixel
  EXPECT_TRUE(s.HitTest(2, 2));
  EXPECT_FALSE(s.HitTest(4, 0));  // outside
  // Without the pixel test, any point inside the bounds is a hit.
  s.m_pixelHitTest = false;
  EXPECT_TRUE(s.HitTest(0, 0));
  EXPECT_FALSE(s.HitTest(-1, 0));
}

TEST(SpriteTest, PhaseGrid) {
  CPhasedSprite s;
  FullInfo info(8);
  // The 64 by 96 sheet becomes two columns and four rows of 32 by 24 cells. Every pixel is set to
  // its cell's phase number, column + 2 * row, so a value read back tells which phase it came
  // from.
  ASSERT_TRUE(s.CreateFromHeader(info, 64, -96, 0));
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 64; ++x) s.CDIB::GetPixelAddress(x, y)[0] = static_cast<BYTE>((x / 32) + 2 * (y / 24));
  ASSERT_TRUE(s.SetRowCount(4));
  ASSERT_TRUE(s.SetColumnCount(2));
  EXPECT_EQ(s.GetWidth(), 32);
  EXPECT_EQ(s.GetHeight(), 24);
  EXPECT_EQ(s.GetPhaseCount(), 8);
  EXPECT_EQ(s.SetPhase(5), 5);
  // Phase 5 is column 1, row 2, which starts at (32, 48). The CDIB:: call addresses the whole
  // sheet and skips the phase offset.
  EXPECT_EQ(s.GetPixelAddress(0, 0), s.CDIB::GetPixelAddress(32, 48));
  EXPECT_EQ(s.GetPixelAddress(32, 0), nullptr);  // beyond the phase
  EXPECT_EQ(s.SetPhase(7), 7);
  // -1 steps to the next phase, and after the last one, 7, that is 0.
  EXPECT_EQ(s.SetPhase(-1), 0);
  // A phase past the end is refused and the current one stays.
  EXPECT_EQ(s.SetPhase(8), -1);
  EXPECT_EQ(s.GetPhase(), 0);
  // A sheet 96 pixels high cannot hold 200 rows, so the old grid is kept.
  EXPECT_FALSE(s.SetRowCount(200));
  EXPECT_EQ(s.GetHeight(), 24);

  // Blits and copies see the current phase only.
  s.SetPhase(3);
  CDIB plain;
  ASSERT_TRUE(plain.CopyFrom(&s));
  EXPECT_EQ(plain.GetWidth(), 32);
  EXPECT_EQ(plain.GetHeight(), 24);
  EXPECT_EQ(*plain.GetPixelAddress(31, 23), 3);
  CDIB dst;
  ASSERT_TRUE(dst.CreateFromHeader(info, 40, -30, 0xEE));
  s.Blit(&dst, 0, 0, 40, 30, 0, 0, -1);  // cut at the phase
  EXPECT_EQ(*dst.GetPixelAddress(31, 23), 3);
  EXPECT_EQ(*dst.GetPixelAddress(32, 0), 0xEE);
}

TEST(SpriteTest, PhasedImagesByIdAdvanceAndWrap) {
  CPhasedSprite2 s;
  const int ids[3] = {10, 11, 12};
  ASSERT_TRUE(s.SetPhaseImages(3, 8, 8, ids, &Loader, nullptr));
  // The loader key follows the phase: it is the id stored at that position, here ids[0].
  EXPECT_EQ(s.GetLoaderKey(), 10);
  EXPECT_EQ(s.SetPhase(-1), 1);
  EXPECT_EQ(s.SetPhase(-1), 2);
  EXPECT_EQ(s.SetPhase(-1), 0);
  EXPECT_EQ(s.SetPhase(3), CDIB::kNoPhase);
  EXPECT_EQ(s.SetPhase(2), 2);
  EXPECT_EQ(s.GetLoaderKey(), 12);
}

TEST(SpriteTest, TileCoversTheRoundedWidth) {
  CDIB tile;
  FullInfo info(8);
  ASSERT_TRUE(tile.CreateFromHeader(info, 8, -8, 1));
  *tile.GetPixelAddress(0, 0) = 5;
  CTileDIB t;
  ASSERT_TRUE(t.TileFrom(30, 10, &tile));
  EXPECT_EQ(t.GetWidth(), 32);
  EXPECT_EQ(t.GetHeight(), 10);
  for (int x : {0, 8, 16, 24})
    for (int y : {0, 8}) EXPECT_EQ(*t.GetPixelAddress(x, y), 5) << x << "," << y;
  // (31, 9) falls on tile pixel (7, 1), which is plain 1. The second row of tiles is cut after two
  // lines.
  EXPECT_EQ(*t.GetPixelAddress(31, 9), 1);
  EXPECT_FALSE(t.TileFrom(-1, 4, &tile));
  EXPECT_FALSE(t.TileFrom(4, 4, nullptr));
}

TEST(SpriteTest, StretchScalesToTheRoundedWidthAndCuts) {
  CDIB src;
  FullInfo info(8);
  ASSERT_TRUE(src.CreateFromHeader(info, 6, -2, 0));
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 2; ++y) *src.GetPixelAddress(x, y) = static_cast<BYTE>(10 * y + x);
  CStretchDIB s;
  // A width of 10 is scaled as 12 and then cut back, so source column 5 never appears in the
  // result.
  ASSERT_TRUE(s.StretchFromDIB(10, 4, &src));
  EXPECT_EQ(s.GetWidth(), 10);
  EXPECT_EQ(s.GetHeight(), 4);
  // Scaled to 12 wide: every source column twice; rows doubled, the right way up.
  std::vector<int> top, bottom;
  for (int x = 0; x < 10; ++x) {
    top.push_back(*s.GetPixelAddress(x, 0));
    bottom.push_back(*s.GetPixelAddress(x, 3));
  }
  EXPECT_EQ(top, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(bottom, (std::vector<int>{10, 10, 11, 11, 12, 12, 13, 13, 14, 14}));
  EXPECT_FALSE(s.StretchFromDIB(4, 4, nullptr));
}

}  // namespace
