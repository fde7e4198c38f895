#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/BufferedDIB.h"
#include "engine/GameFile.h"
#include "engine/Random.h"
#include "platform/win/Window.h"
#include "tests/engine/ImageTestUtil.h"
#include "tests/support/TempFolder.h"

namespace {

BYTE PixelAt(std::int64_t pos) { return static_cast<BYTE>((pos * 2654435761u) >> 13); }

// A BMP file whose pixel bytes are made from their position on demand, so
// large pictures cost no memory or disk. Counts seeks and reads.
class CVirtualBmp : public CGameFile {
 public:
  CVirtualBmp(int width, int height, int bits = 8) {
    // Take the header from a real write of a tiny image, then patch the size.
    CDIB tiny;
    FullInfo info(bits);
    tiny.CreateFromHeader(info, 4, 1, 0);
    tavo::test::TempGameFile head;
    tiny.WriteBMPHeader(&head);
    tiny.UnlockBits();
    m_head = head.GetData();
    const DWORD stride = CDIB::StrideOf(bits, width);
    m_length = static_cast<std::int64_t>(m_head.size()) + static_cast<std::int64_t>(stride) * height;
    Put(2, static_cast<DWORD>(m_length));
    Put(18, static_cast<DWORD>(width));
    Put(22, static_cast<DWORD>(height));
  }
  UINT ReadBytes(void* buffer, UINT count) override {
    ++reads;
    if (count == 128 * 64) ++cellReads;
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT n = 0;
    for (; n < count && m_pos < m_length; ++n, ++m_pos)
      out[n] = m_pos < static_cast<std::int64_t>(m_head.size()) ? m_head[static_cast<std::size_t>(m_pos)]
                                                                : PixelAt(m_pos - DataStart());
    return n;
  }
  UINT WriteBytes(const void*, UINT) override { return 0; }
  LONG Seek(LONG offset, SeekPosition from) override {
    ++seeks;
    m_pos = (from == begin ? 0 : from == current ? m_pos : m_length) + offset;
    return static_cast<LONG>(m_pos);
  }
  DWORD GetPosition() const override { return static_cast<DWORD>(m_pos); }
  DWORD GetLength() const override { return static_cast<DWORD>(m_length); }
  std::int64_t DataStart() const { return static_cast<std::int64_t>(m_head.size()); }
  void SetLength(std::int64_t n) { m_length = n; }
  int reads = 0;
  int seeks = 0;
  int cellReads = 0;  // reads of one 128 x 64 cell

 private:
  void Put(std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) m_head[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(v >> (8 * i));
  }
  std::vector<BYTE> m_head;
  std::int64_t m_length = 0;
  std::int64_t m_pos = 0;
};

class BufferedDIBTest : public ::testing::Test {
 protected:
  // The game screen a picture is loaded for (the window system starts at
  // 800 x 600 and is left so).
  static void Screen(int cx, int cy) { tavo::win::PrepareScreenMode(cx, cy, false); }
  void SetUp() override { Screen(800, 600); }
  void TearDown() override { Screen(800, 600); }

  // Every pixel of the view is the file's pixel of that point.
  static void ExpectViewMatches(CBufferedDIB& image) {
    const RECT v = image.GetView();
    int wrong = 0;
    for (int y = v.top; y < v.bottom; ++y)
      for (int x = v.left; x < v.right; ++x)
        if (*image.GetPixelAddress(x, y) != PixelAt(image.GetFileOffset(x, y))) ++wrong;
    EXPECT_EQ(wrong, 0);
  }
};

TEST_F(BufferedDIBTest, LoadsOnlyTheScreensView) {
  CVirtualBmp file(2000, 1500);
  CBufferedDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  EXPECT_EQ(image.GetView(), (RECT{0, 0, 800, 600}));
  EXPECT_EQ(image.GetImageSize(), 600u * 800u);
  EXPECT_EQ(image.GetWidth(), 2000);
  EXPECT_EQ(image.GetRect(), image.GetView());
  EXPECT_EQ(image.GetPixelAddress(800, 0), nullptr);
  EXPECT_EQ(image.GetPixelAddress(0, 600), nullptr);
  ExpectViewMatches(image);
}

TEST_F(BufferedDIBTest, TheViewIsAScreenfulOfTheGameScreen) {
  for (const SIZE screen : {SIZE{1024, 768}, SIZE{800, 600}}) {
    Screen(screen.cx, screen.cy);
    CVirtualBmp file(2000, 1500);
    CBufferedDIB image;
    ASSERT_TRUE(image.ReadBMP(&file));
    EXPECT_EQ(image.GetView(), (RECT{0, 0, screen.cx, screen.cy})) << screen.cx;
  }
}

TEST_F(BufferedDIBTest, ScrollReadsOnlyWhatIsExposed) {
  CVirtualBmp file(2000, 1500);
  CBufferedDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  EXPECT_EQ(image.Scroll(0, 0), 0);
  EXPECT_EQ(image.Scroll(-1, 0), 0);
  EXPECT_EQ(image.GetView().left, 0);

  file.reads = file.seeks = 0;
  ASSERT_EQ(image.Scroll(16, 0), 1);
  EXPECT_EQ(image.GetView(), (RECT{16, 0, 816, 600}));
  EXPECT_EQ(file.reads, 600);  // one 16-column read per row
  ExpectViewMatches(image);

  file.reads = file.seeks = 0;
  ASSERT_EQ(image.Scroll(0, 16), 1);
  EXPECT_EQ(file.seeks, 16);  // a 16-row band, one seek per row
  ExpectViewMatches(image);

  // Wander about; the view must always show the file.
  SetRandomSeedAlt(7);
  for (int i = 0; i < 40; ++i) {
    const int dx = RandomIntAlt(401) - 200, dy = RandomIntAlt(301) - 150;
    image.Scroll(dx, dy);
  }
  ExpectViewMatches(image);
  EXPECT_EQ(image.Scroll(2000, 0), 0);  // off the picture: refused
}

TEST_F(BufferedDIBTest, FullWidthBandIsOneRead) {
  CVirtualBmp file(800, 1500);
  CBufferedDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  file.reads = 0;
  ASSERT_EQ(image.Scroll(0, 16), 1);
  EXPECT_EQ(file.reads, 1);
  ExpectViewMatches(image);
  ASSERT_EQ(image.Scroll(0, -10), 1);
  ExpectViewMatches(image);
}

TEST_F(BufferedDIBTest, SetViewSize) {
  CVirtualBmp file(2000, 1500);
  CBufferedDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  SIZE wide{2001, 100};
  EXPECT_EQ(image.SetViewSize(&wide), 0);
  ASSERT_EQ(image.Scroll(1100, 0), 1);
  SIZE big{1024, 768};
  ASSERT_EQ(image.SetViewSize(&big), 1);
  EXPECT_EQ(image.GetView(), (RECT{976, 0, 2000, 768}));  // shifted to end at the edge
  ExpectViewMatches(image);
}

TEST_F(BufferedDIBTest, ShortFileFailsTheLoad) {
  CVirtualBmp file(2000, 1500);
  file.SetLength(file.DataStart() + 2000 * 100);
  CBufferedDIB image;
  EXPECT_FALSE(image.ReadBMP(&file));
  EXPECT_EQ(image.GetInfo(), nullptr);
}

// A map file: the BMP header of the whole map, then the cells.
class CVirtualMap : public CVirtualBmp {
 public:
  CVirtualMap(int cols, int rows, int cw, int ch) : CVirtualBmp(cols * cw, rows * ch) {}
};

TEST_F(BufferedDIBTest, MapReadsTheCellsUnderTheView) {
  Screen(640, 480);
  CVirtualMap file(101, 43, 128, 64);
  CMapDIB map;
  MapGrid grid{101, 43, 128, 64, 0, nullptr};
  ASSERT_TRUE(map.SetMapInfo(&grid));
  ASSERT_TRUE(map.ReadBMP(&file));
  EXPECT_EQ(map.GetView(), (RECT{0, 0, 640, 480}));
  EXPECT_EQ(file.cellReads, 5 * 8);  // columns 0-4 and rows 0-7
  const std::int64_t start = file.DataStart();
  auto expected = [&](int x, int y) {
    const int col = x / 128, row = y / 64, c = x % 128, r = 63 - y % 64;
    return PixelAt(static_cast<std::int64_t>(col + row * 101) * 128 * 64 + r * 128 + c + start - start);
  };
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (*map.GetPixelAddress(x, y) != expected(x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);
  ASSERT_EQ(map.Scroll(100, 30), 1);
  wrong = 0;
  for (int y = 30; y < 510; ++y)
    for (int x = 100; x < 740; ++x)
      if (*map.GetPixelAddress(x, y) != expected(x, y)) ++wrong;
  EXPECT_EQ(wrong, 0);

  CMapDIB noGrid;
  CVirtualMap again(4, 4, 16, 16);
  EXPECT_FALSE(noGrid.ReadBMP(&again));
  MapGrid bad{0, 4, 16, 16, 0, nullptr};
  EXPECT_FALSE(noGrid.SetMapInfo(&bad));
}

// Loaded by name, the image keeps its own file open: scrolling long after
// the load still reads the picture.
TEST_F(BufferedDIBTest, LoadedByNameItKeepsReadingItsOwnFile) {
  CVirtualBmp source(1200, 900);
  std::vector<BYTE> bytes(source.GetLength());
  source.Seek(0, CGameFile::begin);
  ASSERT_EQ(source.ReadBytes(bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
  tavo::test::TempFolder dir("tavo-buffered");
  ASSERT_TRUE(dir.Put("big.bmp", bytes));

  CBufferedDIB image;
  ASSERT_TRUE(image.LoadFile(dir.Path("big.bmp").c_str()));
  ExpectViewMatches(image);
  for (const POINT step : {POINT{100, 50}, POINT{-30, 200}, POINT{300, 0}}) {
    ASSERT_EQ(image.Scroll(step.x, step.y), 1);
    ExpectViewMatches(image);
  }
  const SIZE smaller{400, 300};
  ASSERT_EQ(image.SetViewSize(&smaller), 1);
  ExpectViewMatches(image);
  // A failed load keeps nothing of the earlier file.
  EXPECT_FALSE(image.LoadFile(dir.Path("missing.bmp").c_str()));
}

}  // namespace
