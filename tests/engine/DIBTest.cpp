#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/DIB.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/DC.h"
#include "tests/engine/ImageTestUtil.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<BYTE> g_loaded(32 * 16, 7);
int g_loads = 0;
BYTE* TestLoader(int key) {
  ++g_loads;
  g_loaded[0] = static_cast<BYTE>(key);
  return g_loaded.data();
}

class CountingDIB : public CDIB {
 public:
  void OnBitsChanged() override { ++changes; }
  int changes = 0;
};

FullInfo Header(int bits, int width, int height) { return FullInfo(bits, width, height); }

TEST(DIBTest, HeaderRules) {
  CDIB image;
  EXPECT_EQ(image.GetInfo(), nullptr);
  FullInfo info = Header(24, 5, 3);
  ASSERT_TRUE(image.CreateFromHeader(info, 5, -3, 0x000000FF));
  EXPECT_TRUE(image.IsTopDown());
  EXPECT_EQ(image.GetHeight(), 3);
  EXPECT_EQ(image.GetStride(), 16);  // 15 bytes padded to 4
  EXPECT_EQ(image.GetImageSize(), 48u);
  EXPECT_EQ(image.GetInfo()->bmiHeader.biSizeImage, 48u);
  EXPECT_EQ(CDIB::GetColorCount(image.GetInfo()), 1 << 24);
  info.bmiHeader.biBitCount = 8;
  info.bmiHeader.biClrUsed = 16;
  EXPECT_EQ(CDIB::GetColorCount(info), 16);
}

TEST(DIBTest, LazyImagesLoadOnceAndForgetOnUnlock) {
  CountingDIB image;
  g_loads = 0;
  ASSERT_TRUE(image.CreateLazy(32, 16, 42, &TestLoader));
  EXPECT_TRUE(image.IsTopDown());
  EXPECT_EQ(image.GetBitCount(), 8);
  EXPECT_EQ(image.GetBits(), nullptr);
  EXPECT_EQ(image.changes, 0);
  ASSERT_TRUE(image.LockBits());
  EXPECT_TRUE(image.LockBits());
  EXPECT_EQ(g_loads, 1);
  EXPECT_EQ(image.changes, 1);
  EXPECT_EQ(*image.GetPixelAddress(0, 0), 42);
  EXPECT_EQ(image.UnlockBits(), 1);
  EXPECT_EQ(image.GetBits(), nullptr);
  EXPECT_EQ(g_loaded.size(), 512u);  // the loader's memory is not freed
}

TEST(DIBTest, PixelAddresses) {
  std::vector<BYTE> bits(8 * 4);
  CDIB image;
  ASSERT_TRUE(image.CreateOnBits(8, -4, bits.data(), 8));  // bottom-up
  EXPECT_EQ(image.GetPixelAddress(8, 0), nullptr);
  EXPECT_EQ(image.GetPixelAddress(0, -1), nullptr);
  EXPECT_EQ(image.GetPixelAddress(0, 0), bits.data() + 3 * 8);  // the last buffer row
  EXPECT_EQ(image.GetPixelAddress(7, 3), bits.data() + 7);
}

TEST(DIBTest, ReferenceCounting) {
  auto* image = new CDIB;
  EXPECT_EQ(image->AddRef(), 1);
  EXPECT_EQ(image->AddRef(), 2);
  EXPECT_EQ(image->Release(), 1);
  EXPECT_EQ(image->Release(), 0);  // deleted: ASan reports a leak otherwise
}

// An image nobody added a reference to is its owner's to delete: a stray
// Release takes the count below 0 and no later AddRef and Release pair
// deletes it under the owner (ASan reports the use after free otherwise).
TEST(DIBTest, AStrayReleaseNeverDeletesAnImageItsOwnerHolds) {
  auto* image = new CDIB;
  EXPECT_EQ(image->Release(), -1);
  EXPECT_EQ(image->AddRef(), 0);
  EXPECT_EQ(image->Release(), -1);
  EXPECT_EQ(image->GetRefCount(), -1);
  delete image;
}

// A picture the player saves and that cannot be written is told in a box.
TEST(DIBTest, SavingTellsTheFailureInABox) {
  auto& backend = tavo::backend::null::Install();
  tavo::test::TempFolder folder;
  FullInfo info = Header(8, 4, 4);
  CDIB image;
  ASSERT_TRUE(image.CreateFromHeader(info, 4, 4, 1));
  ASSERT_TRUE(image.SaveFile(folder.Path("shot.bmp").c_str()));
  EXPECT_EQ(backend.MessageBoxCount(), 0);
  std::filesystem::create_directory(folder.Dir() / "taken");  // a folder in the file's place
  EXPECT_FALSE(image.SaveFile(folder.Path("taken").c_str()));
  EXPECT_EQ(backend.MessageBoxCount(), 1);
  EXPECT_EQ(backend.LastMessageBoxText(), "Failed to open file");
}

// A bitmap built into the program is found by the low 16 bits of its id and
// read into an image of its own, rows the right way up.
TEST(DIBTest, LoadsTheProgramsOwnBitmaps) {
  static const char* const kRows[] = {"0120", "2100"};
  static const COLORREF kColours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)};
  static const BitmapResource kBitmap[] = {{77, 4, 2, kRows, kColours, 3}};
  RegisterBitmapResources(kBitmap, 1);
  CDIB image;
  EXPECT_FALSE(image.LoadResource(78));
  EXPECT_EQ(image.GetInfo(), nullptr);  // left as it was
  ASSERT_TRUE(image.LoadResource(0x1004D));
  ClearBitmapResources();
  EXPECT_EQ(image.GetWidth(), 4);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.GetBitCount(), 24);
  EXPECT_TRUE(image.OwnsBits());
  auto bgr = [&](int x, int y) {
    const BYTE* p = image.GetPixelAddress(x, y);
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(bgr(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(bgr(2, 0), RGB(0, 0, 255));
  EXPECT_EQ(bgr(0, 1), RGB(0, 0, 255));
  EXPECT_EQ(bgr(3, 1), RGB(0, 0, 0));
}

TEST(DIBTest, RecreatingFreesOwnedButNotBorrowedBits) {
  std::vector<BYTE> borrowed(16, 3);
  CDIB image;
  ASSERT_TRUE(image.CreateOnBits(4, 4, borrowed.data(), 8));
  FullInfo info = Header(8, 4, 4);
  ASSERT_TRUE(image.CreateFromHeader(info, 4, 4, 9));
  EXPECT_EQ(borrowed[0], 3);
  EXPECT_TRUE(image.OwnsBits());
  EXPECT_EQ(*image.GetPixelAddress(3, 3), 9);
  ASSERT_TRUE(image.AttachBits(info, borrowed.data(), false));
  EXPECT_FALSE(image.OwnsBits());
  EXPECT_EQ(image.GetBits(), borrowed.data());
}

TEST(DIBTest, BmpRoundTripTurnsTopDownIntoBottomUp) {
  FullInfo info = Header(8, 6, 3);
  CDIB top;
  ASSERT_TRUE(top.CreateFromHeader(info, 6, -3, 0));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) *top.GetPixelAddress(x, y) = static_cast<BYTE>(y * 10 + x);
  top.GetColors()[5] = {1, 2, 3, 0};
  tavo::test::TempGameFile file;
  ASSERT_TRUE(top.WriteBMP(&file));
  const auto& bytes = file.GetData();
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[10] | (bytes[11] << 8), 54 + 1024);  // bfOffBits
  EXPECT_EQ(bytes.size(), 54u + 1024 + 8 * 3);

  file.Seek(0, CGameFile::begin);
  CDIB back;
  ASSERT_TRUE(back.ReadBMP(&file));
  EXPECT_FALSE(back.IsTopDown());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(*back.GetPixelAddress(x, y), y * 10 + x);
  EXPECT_EQ(back.GetColors()[5].rgbGreen, 2);
}

TEST(DIBTest, TwentyFourBitBmpHasNoTable) {
  FullInfo info = Header(24, 2, 2);
  CDIB image;
  ASSERT_TRUE(image.CreateFromHeader(info, 2, 2, 0x00102030));
  tavo::test::TempGameFile file;
  ASSERT_TRUE(image.WriteBMP(&file));
  EXPECT_EQ(file.GetData()[10], 54);
  file.Seek(0, CGameFile::begin);
  CDIB back;
  ASSERT_TRUE(back.ReadBMP(&file));
  EXPECT_EQ(CDIB::GetTableSize(back.GetInfo()), 0);
  EXPECT_EQ(back.GetPixelAddress(1, 1)[0], 0x10);
}

// A written 8-bit BMP with a few bytes changed.
std::vector<BYTE> BadBmp(int offset, std::vector<BYTE> patch, std::size_t cut = 0) {
  FullInfo info = Header(8, 4, 4);
  CDIB image;
  image.CreateFromHeader(info, 4, 4, 1);
  tavo::test::TempGameFile file;
  image.WriteBMP(&file);
  auto bytes = file.GetData();
  std::copy(patch.begin(), patch.end(), bytes.begin() + offset);
  if (cut) bytes.resize(bytes.size() - cut);
  return bytes;
}

TEST(DIBTest, BadBmpFilesAreRefusedAndLeaveTheImage) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"not BM", BadBmp(0, {'X', 'M'})},
      {"core header", BadBmp(14, {12, 0, 0, 0})},
      {"short pixels", BadBmp(0, {}, 3)},
      {"short colour table", BadBmp(0, {}, 16 + 600)},
      {"negative width", BadBmp(18, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"huge height", BadBmp(22, {0, 0, 0, 0x40})},
      {"compressed", BadBmp(30, {1})},
      {"32-bit", BadBmp(28, {32})},
      {"offset past the end", BadBmp(10, {0, 0, 0, 1})},
      // The header asks for 64 rows; the file holds 4.
      {"rows beyond the file", BadBmp(22, {64})},
      // ... and says so itself: only one row of pixels in its file size.
      {"rows beyond the declared size",
       [] {
         auto b = BadBmp(22, {64});
         const DWORD size = 54 + 1024 + 4;
         for (int i = 0; i < 4; ++i) b[2 + i] = static_cast<BYTE>(size >> (8 * i));
         return b;
       }()},
  };
  for (auto& c : cases) {
    FullInfo info = Header(8, 2, 2);
    CDIB image;
    ASSERT_TRUE(image.CreateFromHeader(info, 2, 2, 5));
    BITMAPINFO* before = image.GetInfo();
    tavo::test::TempGameFile file(c.bytes);
    EXPECT_FALSE(image.ReadBMP(&file)) << c.what;
    EXPECT_EQ(image.GetInfo(), before) << c.what;
    EXPECT_EQ(*image.GetPixelAddress(1, 1), 5) << c.what;
  }
}

// A colour count above what eight bits can index reads as the full table
// of 256, as any other writer's file of that layout does.
TEST(DIBTest, AColourCountAboveTheDepthReadsAsTheFullTable) {
  auto bytes = BadBmp(46, {0, 2, 0, 0});  // biClrUsed 512
  bytes[54 + 4 * 255 + 2] = 200;          // the last entry's red
  tavo::test::TempGameFile file(bytes);
  CDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  EXPECT_EQ(CDIB::GetTableSize(image.GetInfo()), 256);
  EXPECT_EQ(image.GetColors()[255].rgbRed, 200);
  EXPECT_EQ(*image.GetPixelAddress(3, 3), 1);
}

TEST(DIBTest, TopDownBmpsAreReadTheRightWayUp) {
  auto bytes = BadBmp(22, {0xFC, 0xFF, 0xFF, 0xFF});  // height -4
  bytes[54 + 1024] = 77;                              // first stored row
  tavo::test::TempGameFile file(bytes);
  CDIB image;
  ASSERT_TRUE(image.ReadBMP(&file));
  EXPECT_TRUE(image.IsTopDown());
  EXPECT_EQ(*image.GetPixelAddress(0, 0), 77);
}

// Drawing through the image's DC lands on the same rows whichever way the
// pixels are stored, and Draw puts row 0 at the top of the destination.
TEST(DIBTest, DeviceContextKeepsTheOrientation) {
  for (bool topDown : {true, false}) {
    FullInfo info = Header(8, 8, 4);
    info.colors[3] = {0, 0, 255, 0};  // red
    CDIB image;
    ASSERT_TRUE(image.CreateFromHeader(info, 8, topDown ? -4 : 4, 0));
    *image.GetPixelAddress(0, 3) = 3;  // the bottom-left pixel
    CDC* dc = image.GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(image.GetDC(nullptr), dc);  // one DC per image
    EXPECT_EQ(dc->GetPixel(0, 3), RGB(255, 0, 0)) << topDown;
    RECT top{0, 0, 8, 1};
    dc->FillSolidRect(&top, RGB(255, 0, 0));
    EXPECT_EQ(*image.GetPixelAddress(5, 0), 0) << "drawing changes only the section";
    ASSERT_TRUE(image.SyncFromDC());
    EXPECT_EQ(*image.GetPixelAddress(5, 0), 3) << topDown;
    EXPECT_EQ(*image.GetPixelAddress(5, 1), 0) << topDown;
    dc->FillSolidRect(&top, RGB(0, 0, 0));
    image.ReleaseDC();  // no copy back
    EXPECT_EQ(*image.GetPixelAddress(5, 0), 3);
    EXPECT_FALSE(image.SyncFromDC());

    FullInfo rgb = Header(24, 8, 4);
    CDIB screen;
    ASSERT_TRUE(screen.CreateFromHeader(rgb, 8, -4, 0x00FFFFFF));
    CDC* target = screen.GetDC(nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(image.Draw(target, 0, 0), 4);
    ASSERT_TRUE(screen.SyncFromDC());
    screen.ReleaseDC();
    EXPECT_EQ(screen.GetPixelAddress(5, 0)[2], 255) << topDown;  // red on the top row
    EXPECT_EQ(screen.GetPixelAddress(0, 3)[2], 255) << topDown;
    EXPECT_EQ(screen.GetPixelAddress(5, 3)[2], 0) << topDown;
  }
}

}  // namespace
