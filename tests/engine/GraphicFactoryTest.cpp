/*
 * Runs the image factories over a small data folder built for each fixture test, with the graphic
 * manager started on it. Objects the factories return carry a reference that the tests give back
 * with Release, and nullptr marks a refused request. Results are read as palette indices or as
 * 16-bit words with five bits per colour, and whole pictures are compared with golden images. The
 * rectangle test at the end needs none of this setup.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "tests/engine/ImageGolden.h"
#include "tests/support/ImageTestData.h"
#include "tools/ImageKit.h"

namespace {

// Ids used below, each in a known row: 3619 a portrait (palette 73), 3620 a
// second one, 0 a frame of 3 x 3 cells, 1 a picture of another size.
class GraphicFactoryTest : public ::testing::Test {
 protected:
  // The folder has to be complete before InitGraphicManager, which reads the picture files and
  // palettes from it. TearDown goes the other way round, stopping the manager before its files are
  // removed.
  void SetUp() override {
    std::map<int, GraphicFilePicture> pictures;
    pictures[3619] = tavo::tool::MakePicture("Kaodata.gd", 3619, 1);
    pictures[3620] = tavo::tool::MakePicture("Kaodata.gd", 3620, 1);
    pictures[0] = NineGridFrame();
    pictures[1] = imagetest::Pattern(1, 8, 4);
    pictures[2] = imagetest::Pattern(2, 4, 2);
    imagetest::BuildDataFolder(pictures);
    ASSERT_TRUE(InitGraphicManager());
  }
  void TearDown() override {
    TermGraphicManager();
    imagetest::RemoveDataFolder();
  }

  // 48 x 48: nine 16 x 16 cells, each its own colour with the cell number.
  static GraphicFilePicture NineGridFrame() {
    GraphicFilePicture p{48, 48, std::vector<BYTE>(48 * 48)};
    // A single pixel tells which cell it came from. Cell 8 starts at (32, 32); its top row and
    // left column hold index 12, and its inside holds 16 + 8 * 20 + 5 = 181.
    for (int cell = 0; cell < 9; ++cell) {
      const int cx = (cell % 3) * 16, cy = (cell / 3) * 16;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          p.pixels[static_cast<std::size_t>((cy + y) * 48 + cx + x)] =
              static_cast<BYTE>(x == 0 || y == 0 ? 12 : 16 + cell * 20 + 5);
      // The number starts two pixels in, so the pixel at (1, 1) of a cell keeps the cell's own
      // colour. NineGridGolden relies on that when it samples (85, 45).
      tavo::tool::DrawNumber(p.pixels.data(), 48, cx + 2, cy + 2, 12, 12, cell, 10);
    }
    return p;
  }

  // Fits 16-bit images only: it joins two bytes per pixel, low byte first.
  static WORD Word(CDIB* image, int x, int y) {
    const BYTE* p = image->GetPixelAddress(x, y);
    return static_cast<WORD>(p[0] | (p[1] << 8));
  }
};

TEST_F(GraphicFactoryTest, ImageSpritesAndPalettes) {
  // Both requests go just too far: the last palette index is 215 and the last image id 8588.
  EXPECT_EQ(CreateImageSprite(3619, true, 217), nullptr);
  EXPECT_EQ(CreateImageSprite(8589, true, kOwnPalette), nullptr);
  CSprite* s = CreateImageSprite(3619, true, kOwnPalette);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetRefCount(), 1);
  EXPECT_EQ(s->m_colorKey, 0);
  EXPECT_EQ(s->GetWidth(), 64);
  EXPECT_EQ(s->GetColors()[11].rgbRed, GetPalette(73)->GetEntry(11).peRed);
  ASSERT_TRUE(s->LockBits());
  EXPECT_EQ(s->m_colorKey, 0);  // a key set beforehand stays
  s->UnlockBits();
  EXPECT_EQ(s->Release(), 0);

  CPhasedSprite* p = CreatePhasedSprite(0, 3, 3, true, kOwnPalette);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetPhaseCount(), 9);
  EXPECT_EQ(p->GetWidth(), 16);
  p->Release();
  EXPECT_EQ(CreatePhasedSprite(2, 4, 1, true, kOwnPalette), nullptr);  // 2 rows only
}

TEST_F(GraphicFactoryTest, ImageListRefusesSmallerPhases) {
  const int same[2] = {3619, 3620};
  CPhasedSprite2* s = CreateImageListSprite(same, 2, kOwnPalette);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetPhaseCount(), 2);
  s->Release();
  const int mixed[2] = {1, 2};  // 8 x 4, then 4 x 2
  EXPECT_EQ(CreateImageListSprite(mixed, 2, kOwnPalette), nullptr);
}

TEST_F(GraphicFactoryTest, LazyImagesLargerThanTheirPictureAreNotRead) {
  CDIB lazy;
  // CreateLazy reads no pixels, so it accepts the size. That 64 pixels are wanted and the picture
  // has 8 comes out only at LockBits.
  ASSERT_TRUE(lazy.CreateLazy(8, 8, 2, &GetImageBits));  // picture 2 is 4 x 2
  EXPECT_FALSE(lazy.LockBits());
  EXPECT_EQ(lazy.GetBits(), nullptr);
}

TEST_F(GraphicFactoryTest, SixteenBitImages) {
  CDIB* r = CreateBorderedRect16(3, 3, RGB(255, 0, 0), RGB(0, 0, 255));
  ASSERT_NE(r, nullptr);
  int inner = 0;
  // A border one pixel wide leaves one inner pixel in a 3 x 3 image. Full red is 31 << 10 = 0x7C00
  // and full blue is 31 = 0x001F.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) inner += Word(r, x, y) == 0x7C00;
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(Word(r, 1, 1), 0x7C00);
  EXPECT_EQ(Word(r, 0, 1), 0x001F);
  r->Release();

  CSprite* c = CreateColorSprite16(4, 4, RGB(8, 16, 24));
  ASSERT_NE(c, nullptr);
  // Each colour part loses its low three bits, so 8, 16 and 24 become 1, 2 and 3, and the key is
  // 1024 + 64 + 3 = 1091.
  EXPECT_EQ(c->m_colorKey, (1 << 10) | (2 << 5) | 3);
  c->Release();

  CDIB* img = CreateImageDIB16(3619, true, kOwnPalette);
  ASSERT_NE(img, nullptr);
  // The corner pixel of the portrait, through the portraits' palette.
  const auto& e = GetPalette(73)->GetEntry(tavo::tool::MakePicture("Kaodata.gd", 3619, 1).pixels[0]);
  EXPECT_EQ(Word(img, 0, 0), ColorTo555(RGB(e.peRed, e.peGreen, e.peBlue)));
  img->Release();

  // Pins the size limit from both sides: 1280 x 1440 is still made, and one more column is
  // refused.
  CDIB* big = CreateBlankDIB16(1280, 1440, 0);
  ASSERT_NE(big, nullptr);
  big->Release();
  EXPECT_EQ(CreateBlankDIB16(1281, 1440, 0), nullptr);
}

TEST_F(GraphicFactoryTest, NineGridGolden) {
  CDIB* grid = CreateNineGridImage(100, 60, 0);
  ASSERT_NE(grid, nullptr);
  // Right column at x = 84, bottom row at y = 44: their top-left pixels are
  // the cells' frame colour, and the pixel left of x = 84 belongs to the
  // middle column's tile.
  const auto& pal = *GetPalette(48);
  auto c555 = [&pal](int i) {
    const auto& e = pal.GetEntry(i);
    return ColorTo555(RGB(e.peRed, e.peGreen, e.peBlue));
  };
  EXPECT_EQ(Word(grid, 84, 44), c555(12));
  EXPECT_EQ(Word(grid, 85, 45), c555(16 + 8 * 20 + 5));
  // x = 83 is column 3 of its 16-pixel tile and y = 45 is row 1, inside the frame and above the
  // number, so the plain fill 161 of cell 7 is expected.
  EXPECT_EQ(Word(grid, 83, 45), c555(16 + 7 * 20 + 5));
  EXPECT_EQ(imagetest::CompareWithGolden(*grid, "ninegrid_100x60"), "");
  grid->Release();
  if (auto* small = CreateNineGridImage(20, 20, 0)) small->Release();  // corners overlap; must stay in bounds
}

TEST_F(GraphicFactoryTest, DissolveGolden) {
  CPhasedImage* d = CreatePhasedImage(3619, 3620, 11);
  ASSERT_NE(d, nullptr);
  // Asking for 11 yields 13 phases, numbered 0 to 12. Phase 13 is therefore refused, and a refusal
  // leaves the image on kInvalidPhase instead of its last good phase. From there -1 leads to phase
  // 0, while -2 is refused as well.
  EXPECT_EQ(d->GetPhaseCount(), 13);
  EXPECT_EQ(d->SetPhase(6), 6);
  EXPECT_EQ(imagetest::CompareWithGolden(*d, "dissolve_3619_3620_phase6"), "");
  EXPECT_EQ(d->SetPhase(13), CPhasedImage::kInvalidPhase);
  EXPECT_EQ(d->GetPhase(), CPhasedImage::kInvalidPhase);
  EXPECT_EQ(d->SetPhase(-2), CPhasedImage::kInvalidPhase);
  EXPECT_EQ(d->SetPhase(-1), 0);
  d->Release();

  // Unlike an image list, a dissolve accepts pictures of different sizes; here the result has the
  // 8 x 4 of picture 1.
  CPhasedImage* mixed = CreatePhasedImage(1, 2, 11);
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->GetWidth(), 8);
  EXPECT_EQ(mixed->GetHeight(), 4);
  mixed->Release();
}

TEST_F(GraphicFactoryTest, DissolvePatternOnEightByEight) {
  CGamePalette* pal = GetPalette(0);
  CDIB a, b;
  ASSERT_TRUE(a.CreateWithPalette(pal, 8, 8, 1));
  ASSERT_TRUE(b.CreateWithPalette(pal, 8, 8, 2));
  CPhasedImage* d = CreatePhasedImageFromDIBs(&a, &b, 11);
  ASSERT_NE(d, nullptr);
  // The sources are filled with 1 and 2 throughout, so counting the 2s measures how far the
  // dissolve has come: none at phase 0, 44 of 64 at phase 6, all at phase 11.
  for (int phase : {0, 6, 11}) {
    d->SetPhase(phase);
    int showB = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) showB += *d->GetPixelAddress(x, y) == 2;
    EXPECT_EQ(showB, phase == 0 ? 0 : phase == 6 ? 44 : 64) << phase;
  }
  d->Release();
}

TEST_F(GraphicFactoryTest, BlankHalftoneAndTile) {
  CDIB* blank = CreateBlankImage(8, 2, RGB(248, 248, 248));
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(*blank->GetPixelAddress(7, 1), 11);  // the art palette's white
  blank->Release();
  CSprite* half = CreateHalftoneSprite(4, 2, RGB(16, 16, 16));
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(*half->GetPixelAddress(0, 0), 10);
  EXPECT_EQ(*half->GetPixelAddress(1, 0), 0);
  EXPECT_EQ(*half->GetPixelAddress(0, 1), 0);
  half->Release();
  EXPECT_EQ(CreateBlankSprite(4, 4, 300), nullptr);
  // The width is rounded up from 30 to 32. Picture 1 is 8 x 4 and repeats, so (9, 5) shows its
  // pixel (1, 1), which is number 1 * 8 + 1 = 9.
  CTileDIB* tile = CreateTileDIB(30, 10, 1);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetWidth(), 32);
  EXPECT_EQ(*tile->GetPixelAddress(9, 5), imagetest::Pixel(1, 1 * 8 + 1));
  tile->Release();
}

TEST_F(GraphicFactoryTest, SpriteRegions) {
  CSprite* s = CreateBlankSprite(5, 1, kOwnPalette);
  ASSERT_NE(s, nullptr);
  BYTE* row = s->GetPixelAddress(0, 0);
  // The row becomes 0 7 7 0 7 with 0 as the key. The region holds one rectangle per run of other
  // pixels, right edge excluded: 1 to 3 and 4 to 5.
  row[1] = row[2] = row[4] = 7;  // key, pixel, pixel, key, pixel
  CRgn region;
  ASSERT_TRUE(GetSpriteRegion(s, &region));
  EXPECT_EQ(GetRegionRects(region), (std::vector<RECT>{{1, 0, 3, 1}, {4, 0, 5, 1}}));
  s->Release();
  CDIB plain;
  ASSERT_TRUE(plain.CreateWithPalette(GetPalette(0), 6, 3, 0));
  ASSERT_TRUE(GetSpriteRegion(&plain, &region));  // not a sprite: its rectangle
  EXPECT_EQ(GetRegionRects(region), (std::vector<RECT>{{0, 0, 6, 3}}));
  EXPECT_FALSE(GetImageRegion(-1, &region, 1, 1));
  EXPECT_FALSE(GetImageRegion(3619, &region, 0, 1));
  ASSERT_TRUE(GetImageRegion(3619, &region, 1, 1));
  RECT box;
  EXPECT_NE(region.GetRgnBox(&box), NULLREGION);
}

TEST(RectTest, AlignAndKeepInside) {
  RECT r{0, 0, 10, 10};
  const RECT ref{0, 0, 100, 50};
  // Setting both edge bits of an axis centres the rectangle: left is (100 - 10) / 2 = 45 and top
  // (50 - 10) / 2 = 20. Bits 2 and 8 alone align it to the right and bottom edges.
  AlignRect(&r, &ref, 3 | 12);
  EXPECT_EQ(r, (RECT{45, 20, 55, 30}));
  AlignRect(&r, &ref, 2 | 8);
  EXPECT_EQ(r, (RECT{90, 40, 100, 50}));
  AlignRectAtPoint(&r, {5, 5}, 1 | 4);
  EXPECT_EQ(r, (RECT{5, 5, 15, 15}));
  RECT k{-5, 10, 15, 20};
  const RECT bounds{0, 0, 100, 100};
  KeepRectInside(&k, &bounds, 0);
  EXPECT_EQ(k, (RECT{0, 10, 20, 20}));
  RECT wide{-10, 90, 200, 120};
  // At 210 wide it cannot fit and is cut to the bounds, 0 to 100. Its height of 30 does fit, so it
  // only slides up by 20, from 90 to 70.
  KeepRectInside(&wide, &bounds, 0);
  EXPECT_EQ(wide, (RECT{0, 70, 100, 100}));
}

}  // namespace
