/*
 * Palette files built in memory go through Load into CGamePalette, and the tests compare two sets
 * of colours. GetEntry reads the copy, while GetAttachedEntries reads the entries that Fade
 * changes between BeginAnimation and EndAnimation. Given an image, Fade writes to that image's
 * colour table instead. The last tests build a palette from an image and search for the nearest
 * colour.
 */
#include "engine/Palette.h"

#include <gtest/gtest.h>

#include "engine/DIB.h"
#include "engine/DIBFile.h"
#include "tests/engine/ImageTestUtil.h"

namespace {

// Writes a four-byte head, version then count with the low byte first, and then four bytes per
// entry. Entry i is (i, 255 - i, i / 2, 0), so entry 200 holds 200, 55, 100. The count and the
// entries written are separate arguments, which lets a case promise 256 and deliver 255.
std::vector<BYTE> PaletteBytes(WORD version, WORD count, int entries) {
  std::vector<BYTE> b = {static_cast<BYTE>(version), static_cast<BYTE>(version >> 8), static_cast<BYTE>(count),
                         static_cast<BYTE>(count >> 8)};
  for (int i = 0; i < entries; ++i) b.insert(b.end(), {BYTE(i), BYTE(255 - i), BYTE(i / 2), 0});
  return b;
}

TEST(PaletteTest, LoadsA256EntryFileIntoTheCopy) {
  CDIBMemFile file(PaletteBytes(0x0300, 256, 256));
  CGamePalette p;
  ASSERT_TRUE(p.Load(&file));
  EXPECT_EQ(p.GetEntryCount(), 256);
  EXPECT_EQ(p.GetEntry(200), (PALETTEENTRY{200, 55, 100, 0}));
  // Round trip through Save.
  CDIBMemFile out;
  ASSERT_TRUE(p.Save(&out));
  EXPECT_EQ(out.GetData(), PaletteBytes(0x0300, 256, 256));
}

TEST(PaletteTest, RefusesBadFiles) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"other version", PaletteBytes(0x0200, 256, 256)},
      {"no entries", PaletteBytes(0x0300, 0, 0)},
      {"short entries", PaletteBytes(0x0300, 256, 255)},
      {"short head", {0x00, 0x03, 0x00}},
  };
  for (auto& c : cases) {
    CDIBMemFile file(c.bytes);
    CGamePalette p;
    EXPECT_FALSE(p.Load(&file)) << c.what;
    // A refused file must also leave no palette attached.
    EXPECT_FALSE(p.IsAttached()) << c.what;
  }
}

TEST(PaletteTest, SixteenEntriesLoadButLeaveTheCopy) {
  CDIBMemFile file(PaletteBytes(0x0300, 16, 16));
  CGamePalette p;
  ASSERT_TRUE(p.Load(&file));
  EXPECT_EQ(p.GetEntryCount(), 16);
  // Load succeeds and 16 entries are attached, but the copy keeps its zeros instead of (5, 250,
  // 2).
  EXPECT_EQ(p.GetEntry(5), PALETTEENTRY{});
}

TEST(PaletteTest, FadeScalesOnlyTheGamesEntries) {
  CDIBMemFile file(PaletteBytes(0x0300, 256, 256));
  CGamePalette p;
  ASSERT_TRUE(p.Load(&file));
  p.GetEntries()[10] = {200, 100, 51, 0};
  p.BeginAnimation();
  EXPECT_EQ(p.Fade(nullptr, 1, 2), 0);
  const auto& shown = p.GetAttachedEntries();
  EXPECT_EQ(shown[10].peRed, 100);
  EXPECT_EQ(shown[10].peGreen, 50);
  // 51 * 1 / 2 is 25, as the fraction is dropped.
  EXPECT_EQ(shown[10].peBlue, 25);
  EXPECT_EQ(shown[5], p.GetEntry(5));
  EXPECT_EQ(shown[250], p.GetEntry(250));
  EXPECT_EQ(p.GetEntry(10).peRed, 200);  // the copy never fades
  p.Fade(nullptr, 0, 2);
  EXPECT_EQ(p.GetAttachedEntries()[100].peRed, 0);
  p.Fade(nullptr, 1, 0);  // a zero denominator changes nothing
  EXPECT_EQ(p.GetAttachedEntries()[100].peRed, 0);
  p.EndAnimation(nullptr);
  EXPECT_EQ(p.GetAttachedEntries()[10].peRed, 200);
  EXPECT_EQ(p.GetAttachedEntries()[10].peFlags, PC_NOCOLLAPSE);
}

TEST(PaletteTest, FadeIntoAnImageColourTable) {
  CDIBMemFile file(PaletteBytes(0x0300, 256, 256));
  CGamePalette p;
  ASSERT_TRUE(p.Load(&file));
  CDIB image;
  ASSERT_TRUE(image.CreateWithPalette(&p, 4, 4, 0));
  p.Fade(&image, 1, 2);
  // The halves are 3 / 2 = 1 and 252 / 2 = 126. Index 3 is scaled in the image's table, although
  // the attached entries keep low indexes such as 5 unfaded.
  EXPECT_EQ(image.GetColors()[3].rgbRed, 1);    // entry 3 is (3, 252, 1)
  EXPECT_EQ(image.GetColors()[3].rgbGreen, 126);
}

TEST(PaletteTest, CreateFromDIBNeedsAColourTable) {
  CDIB rgb;
  FullInfo info(24, 2, 2);
  ASSERT_TRUE(rgb.CreateFromHeader(info, 2, 2, 0));
  CGamePalette p;
  EXPECT_FALSE(p.CreateFromDIB(&rgb));

  CDIBMemFile file(PaletteBytes(0x0300, 256, 256));
  CGamePalette src;
  ASSERT_TRUE(src.Load(&file));
  CDIB indexed;
  ASSERT_TRUE(indexed.CreateWithPalette(&src, 4, 4, 0));
  ASSERT_TRUE(p.CreateFromDIB(&indexed));
  EXPECT_EQ(p.GetEntry(9).peFlags, 0);
  EXPECT_EQ(p.GetEntry(10).peFlags, PC_NOCOLLAPSE);
  EXPECT_EQ(p.GetEntry(246).peFlags, 0);
  EXPECT_EQ(p.GetEntry(77).peGreen, 178);
}

TEST(PaletteTest, NearestIndexSearchesTheGamesRange) {
  CGamePalette p;
  // The helper writes the head alone and the black entries are appended by hand. Entry 40 has its
  // red byte at 4 + 4 * 40 = 164.
  std::vector<BYTE> bytes = PaletteBytes(0x0300, 256, 0);
  for (int i = 0; i < 256; ++i) bytes.insert(bytes.end(), {0, 0, 0, 0});
  bytes[4 + 4 * 40] = 250;  // entry 40 = (250, 0, 0)
  bytes[4 + 4 * 41] = 250;  // entry 41 the same: the lower index wins
  CDIBMemFile file(bytes);
  ASSERT_TRUE(p.Load(&file));
  EXPECT_EQ(FindNearestPaletteIndex(&p, 255, 0, 0), 40);
  EXPECT_EQ(FindNearestPaletteIndex(&p, 0, 0, 0), 10);  // entries 0..9 are never chosen
}

}  // namespace
