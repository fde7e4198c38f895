#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DIB.h"
#include "engine/GraphicManager.h"
#include "engine/HeapBuffer.h"
#include "engine/Palette.h"
#include "engine/Sprite.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/ImageTestData.h"

namespace {

using imagetest::Pixel;
std::map<std::string, std::vector<BYTE>>& g_files = imagetest::Files();

std::string g_message;
void RecordMessage(const char* text) { g_message = text; }

class GraphicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    alerts_.graphic = RecordMessage;
    EngineServices().alerts = alerts_;
    CHeapBuffer::SetBlockLimit(0);
    g_message.clear();
    Build({});
  }
  void TearDown() override {
    TermGraphicManager();
    imagetest::RemoveDataFolder();
    EngineServices().alerts = HeadlessEngineAlerts();
    CHeapBuffer::SetBlockLimit(0);
  }

  // Pictures are 4 x 1 unless sizes says else.
  static void Build(const std::map<int, SIZE>& sizes) {
    std::map<int, GraphicFilePicture> pictures;
    for (const auto& [id, s] : sizes) pictures[id] = imagetest::Pattern(id, s.cx, s.cy);
    imagetest::BuildDataFolder(pictures);
  }

  // The arena's bookkeeping and every cached picture's pixels hold.
  static void ExpectCacheSound() {
    const CGraphicManager& m = GetGraphicManager();
    DWORD used = 0;
    std::vector<std::pair<BYTE*, DWORD>> blocks;
    for (int i = 0; i < m.GetCacheCount(); ++i) {
      const auto& e = m.GetCacheEntry(i);
      if (!e.IsValid()) continue;
      used += e.GetSize();
      blocks.emplace_back(e.bits, e.GetSize());
      bool same = true;
      for (DWORD k = 0; k < e.GetSize() && same; k += 97) same = e.bits[k] == Pixel(e.id, k);
      EXPECT_TRUE(same) << "pixels of " << e.id;
    }
    EXPECT_EQ(used + m.GetFreeBytes(), m.GetCapacity());
    std::sort(blocks.begin(), blocks.end());
    BYTE* next = m.GetCacheBase();
    for (auto& [p, n] : blocks) {
      EXPECT_GE(p, next);  // inside the arena, no two blocks overlap
      next = p + n;
    }
    EXPECT_LE(next, m.GetCacheBase() + m.GetCapacity());
  }

  CEngineAlertsTwin alerts_;
};

TEST_F(GraphicManagerTest, InitAndQueries) {
  g_files.erase(kPaletteFileNames[5]);
  imagetest::WriteDataFolder();
  ASSERT_TRUE(InitGraphicManager());
  EXPECT_TRUE(IsGraphicManagerReady());
  EXPECT_EQ(GetGraphicManager().GetCapacity(), CGraphicManager::kCacheRequest);
  EXPECT_TRUE(IsValidImageId(8588));
  EXPECT_FALSE(IsValidImageId(8589));
  EXPECT_FALSE(IsValidImageId(-1));
  EXPECT_TRUE(IsValidPaletteIndex(215));
  EXPECT_FALSE(IsValidPaletteIndex(216));
  ASSERT_NE(GetImagePalette(3619), nullptr);
  EXPECT_EQ(GetImagePalette(3619), GetPalette(73));
  EXPECT_EQ(GetImagePalette(3619)->GetEntry(11).peRed, 248);
  EXPECT_EQ(GetPalette(5), nullptr);  // a missing palette stays empty
  EXPECT_EQ(GetImagePalette(297), nullptr);
  EXPECT_EQ(GetPalette(216), nullptr);
  EXPECT_EQ(GetDefaultPalette(), GetPalette(0));
  SIZE s;
  EXPECT_EQ(GetImageSize(&s, 100), (SIZE{4, 1}));
  EXPECT_EQ(GetImageSize(&s, 9000), (SIZE{0, 0}));
  RECT r;
  EXPECT_TRUE(GetImageRect(100, &r));
  EXPECT_EQ(r, (RECT{0, 0, 4, 1}));
  EXPECT_FALSE(GetImageRect(-5, &r));
  EXPECT_EQ(r, RECT{});
  EXPECT_EQ(GetImageBits(9000), nullptr);
  BYTE* bits = GetImageBits(8588);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(bits[3], Pixel(8588, 3));
  ASSERT_NE(GetConversionBuffer(), nullptr);
}

TEST_F(GraphicManagerTest, BadOrMissingImageFilesFailTheStart) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<BYTE>&);
  } cases[] = {
      {"missing", nullptr},
      {"count past the end", [](std::vector<BYTE>& b) { b[0] = 0xFF; }},
      {"offset past the end", [](std::vector<BYTE>& b) { b[4 + 3] = 0x10; }},
      {"size is not width x height", [](std::vector<BYTE>& b) { b[8] = 5; }},
      {"width not a multiple of 4", [](std::vector<BYTE>& b) { b[12] = 2, b[16] = 2, b[8] = 4; }},
      {"short table", [](std::vector<BYTE>& b) { b.resize(10); }},
      {"no picture (four zero bytes)", [](std::vector<BYTE>& b) { b.assign(4, 0); }},
      {"no picture (zeros all through)", [](std::vector<BYTE>& b) { std::fill(b.begin(), b.end(), 0); }},
  };
  for (auto& c : cases) {
    Build({});
    if (c.spoil)
      c.spoil(g_files["G_SG.gd"]);
    else
      g_files.erase("G_SG.gd");
    imagetest::WriteDataFolder();
    EXPECT_FALSE(InitGraphicManager()) << c.what;
    EXPECT_FALSE(IsGraphicManagerReady()) << c.what;
    EXPECT_TRUE(GetGraphicManager().HasFailed()) << c.what;
    EXPECT_NE(GetGraphicManager().GetError().find("G_SG.gd"), std::string::npos) << c.what;
  }
}

TEST_F(GraphicManagerTest, DamagedPalettesFailTheStartAndAMissingOneDoesNot) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<BYTE>&);
    const char* reason;  // nullptr: the start goes on
  } cases[] = {
      {"emptied", [](std::vector<BYTE>& b) { b.clear(); }, "too short"},
      {"cut in the table", [](std::vector<BYTE>& b) { b.resize(b.size() / 2); }, "cut short"},
      {"another version", [](std::vector<BYTE>& b) { b[1] = 0x07; }, "not a palette"},
      {"no colours", [](std::vector<BYTE>& b) { b[2] = b[3] = 0; }, "no colours"},
      {"missing", nullptr, nullptr},
  };
  for (auto& c : cases) {
    Build({});
    if (c.spoil)
      c.spoil(g_files["P_M5MMap.gd"]);
    else
      g_files.erase("P_M5MMap.gd");
    imagetest::WriteDataFolder();
    const bool started = InitGraphicManager();
    const std::string error = GetGraphicManager().GetError();
    TermGraphicManager();
    if (!c.reason) {
      EXPECT_TRUE(started) << c.what;
      continue;
    }
    EXPECT_FALSE(started) << c.what;
    EXPECT_NE(error.find("P_M5MMap.gd"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// Where the game can still draw its screens it starts, and says once which
// file lacks pictures or a palette; a picture past the file's end is none.
TEST_F(GraphicManagerTest, AFileShortOfPicturesOrAMissingPaletteIsSaidOnceAndTheStartGoesOn) {
  g_files["G_SG.gd"] = MakeGraphicFileBytes({imagetest::Pattern(1820, 4, 1), imagetest::Pattern(1821, 4, 1)});
  g_files.erase("P_M5MMap.gd");
  imagetest::WriteDataFolder();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(InitGraphicManager());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("G_SG.gd holds 2 of its 45 pictures"), std::string::npos) << said;
  EXPECT_NE(said.find("P_M5MMap.gd is missing"), std::string::npos) << said;
  EXPECT_NE(GetImageBits(1821), nullptr);
  EXPECT_EQ(GetImageBits(1822), nullptr);
  SIZE s;
  EXPECT_EQ(GetImageSize(&s, 1864), (SIZE{0, 0}));
}

TEST_F(GraphicManagerTest, CacheCapacityStepsDownAndFailsBelowTwoMegabytes) {
  CHeapBuffer::SetBlockLimit(3 * 1024 * 1024);
  ASSERT_TRUE(InitGraphicManager());
  EXPECT_EQ(GetGraphicManager().GetCapacity(), 3145728u);
  EXPECT_TRUE(g_message.empty());
  CHeapBuffer::SetBlockLimit(2097152 - 1);
  EXPECT_FALSE(InitGraphicManager());
  EXPECT_NE(g_message.find("CGraphicManager"), std::string::npos);
  EXPECT_NE(g_message.find("2080768"), std::string::npos);
  EXPECT_FALSE(IsGraphicManagerReady());
}

TEST_F(GraphicManagerTest, EntryTableReadsWithoutAHeapBuffer) {
  CHeapBuffer::SetBlockLimit(8);  // too small for any table: read value by value
  CGraphicFile file;
  ASSERT_TRUE(file.Open("G_SG.gd")) << file.GetError();
  EXPECT_EQ(file.GetCount(), 1864 - 1820 + 1);
  SIZE s;
  EXPECT_EQ(file.GetImageInfo(3, &s), 4u);
  std::vector<BYTE> pixels(4);
  ASSERT_TRUE(file.ReadImage(3, pixels.data()));
  EXPECT_EQ(pixels[2], Pixel(1823, 2));
  EXPECT_FALSE(file.ReadImage(45, pixels.data()));
}

// Every picture file stays open while the game runs: a stream buffer for
// each (4 KB apiece, some 160 files) would be held for reads that are whole
// pictures anyway. Files opened side by side grow the heap by their entry
// tables only, and still read right.
}  // namespace
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count of what its allocator hands out.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
namespace {

// The heap in use: under AddressSanitizer its own allocator holds it, and
// the C library's figure stays still.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST_F(GraphicManagerTest, OpenPictureFilesHoldNoReadBuffer) {
  constexpr int kFiles = 64;
  std::vector<std::unique_ptr<CGraphicFile>> files;
  files.reserve(kFiles);
  const std::size_t before = HeapInUse();
  for (int i = 0; i < kFiles; ++i) {
    auto file = std::make_unique<CGraphicFile>();
    ASSERT_TRUE(file->Open("G_SG.gd")) << file->GetError();
    std::vector<BYTE> pixels(4);
    ASSERT_TRUE(file->ReadImage(i % 45, pixels.data()));
    EXPECT_EQ(pixels[2], Pixel(1820 + i % 45, 2));
    BYTE head[4];
    ASSERT_EQ(file->ReadAt(0, head, 4), 4u);
    EXPECT_EQ(head[0], 45);
    files.push_back(std::move(file));
  }
  const std::size_t grown = HeapInUse() - before;
  EXPECT_LT(grown / kFiles, 4096u);
}

TEST_F(GraphicManagerTest, HitsMoveToTheFrontWithoutReading) {
  ASSERT_TRUE(InitGraphicManager());
  ASSERT_TRUE(CacheImage(10));
  ASSERT_TRUE(CacheImage(11));
  // Blank the file under the open reader: a hit that read again would see it.
  std::vector<BYTE>& file = g_files["G_WBk0S.gd"];
  std::fill(file.begin() + 4 + 16 * 32, file.end(), 0);
  imagetest::WriteDataFolder();
  ASSERT_TRUE(CacheImage(10));
  EXPECT_EQ(GetImageBits(10)[1], Pixel(10, 1));
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).id, 10);
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(1).id, 11);
}

TEST_F(GraphicManagerTest, MoreThan460EntriesFlush) {
  ASSERT_TRUE(InitGraphicManager());
  for (int id = 0; id < 461; ++id) ASSERT_TRUE(CacheImage(id));
  EXPECT_EQ(GetGraphicManager().GetCacheCount(), 461);
  ASSERT_TRUE(CacheImage(1000));
  EXPECT_EQ(GetGraphicManager().GetCacheCount(), 1);
  ExpectCacheSound();
}

TEST_F(GraphicManagerTest, AnEvictedBlockTakesTheNextPictureInPlace) {
  std::map<int, SIZE> sizes;
  for (int id = 0; id < 20; ++id) sizes[id] = {512, 680 - 8 * id};  // about 330 KB each
  Build(sizes);
  CHeapBuffer::SetBlockLimit(2113536);
  ASSERT_TRUE(InitGraphicManager());
  for (int id = 0; id < 6; ++id) ASSERT_TRUE(CacheImage(id));
  ASSERT_TRUE(CacheImage(0));  // 1, the second block, is now the oldest
  ExpectCacheSound();
  std::map<int, BYTE*> before;
  for (int i = 0; i < GetGraphicManager().GetCacheCount(); ++i)
    before[GetGraphicManager().GetCacheEntry(i).id] = GetGraphicManager().GetCacheEntry(i).bits;
  ASSERT_TRUE(CacheImage(6));  // evicts 1 from the middle
  std::set<int> ids;
  for (int i = 0; i < GetGraphicManager().GetCacheCount(); ++i) {
    const auto& e = GetGraphicManager().GetCacheEntry(i);
    ids.insert(e.id);
    // Nothing else moved; the new picture sits where 1 was.
    EXPECT_EQ(e.bits, e.id == 6 ? before[1] : before[e.id]) << e.id;
  }
  EXPECT_EQ(ids, (std::set<int>{0, 2, 3, 4, 5, 6}));
  ExpectCacheSound();
  for (int id = 7; id < 20; ++id) {
    ASSERT_TRUE(CacheImage(id));
    ExpectCacheSound();
  }
}

// Pictures of many sizes fetched in a scattered order: every eviction
// leaves the arena's bookkeeping sound, no two pictures overlapping, every
// picture's pixels right, a held picture where it was.
TEST_F(GraphicManagerTest, MixedSizesKeepTheArenaSound) {
  std::map<int, SIZE> sizes;
  for (int id = 0; id < 32; ++id) sizes[id] = {4 * (8 + (id * 37) % 120), 40 + (id * 53) % 400};
  Build(sizes);
  CHeapBuffer::SetBlockLimit(2113536);
  ASSERT_TRUE(InitGraphicManager());
  ASSERT_TRUE(CacheImage(5));
  CDIB held;
  ASSERT_TRUE(held.CreateLazy(sizes[5].cx, sizes[5].cy, 5, &GetImageBits));
  ASSERT_TRUE(held.LockBits());
  BYTE* heldBits = held.GetBits();
  std::uint32_t r = 12345;
  for (int step = 0; step < 300; ++step) {
    r = r * 1103515245u + 12345u;
    const int id = static_cast<int>((r >> 16) % 32);
    SCOPED_TRACE(testing::Message() << "step " << step << " id " << id);
    ASSERT_TRUE(CacheImage(id));
    EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).id, id);
    ExpectCacheSound();
    if (step > 150) continue;
    ASSERT_EQ(held.GetBits(), heldBits);
    if (step == 150) held.UnlockBits();  // from here on it may move and go
  }
}

TEST_F(GraphicManagerTest, LockedPixelsNeverMove) {
  std::map<int, SIZE> sizes;
  for (int id = 0; id < 20; ++id) sizes[id] = {512, 600};
  sizes[19] = {1024, 400};
  Build(sizes);
  CHeapBuffer::SetBlockLimit(2113536);
  ASSERT_TRUE(InitGraphicManager());
  ASSERT_TRUE(CacheImage(1));
  CSprite held;
  ASSERT_TRUE(held.CreateLazy(512, 600, 2, &GetImageBits));
  ASSERT_TRUE(held.LockBits());  // 2 sits above 1 in the arena
  BYTE* bits = held.GetBits();
  for (int id = 3; id < 12; ++id) {
    CacheImage(id);
    EXPECT_EQ(*held.GetPixelAddress(5, 0), Pixel(2, 5));
  }
  EXPECT_EQ(held.GetBits(), bits);
  for (int i = 0; i < GetGraphicManager().GetCacheCount(); ++i) {
    if (GetGraphicManager().GetCacheEntry(i).id == 2) {
      EXPECT_EQ(GetGraphicManager().GetCacheEntry(i).bits, bits);
    }
  }
  FlushImageCache();  // the held picture survives a flush too
  EXPECT_EQ(held.GetPixelAddress(5, 0)[0], Pixel(2, 5));
  ExpectCacheSound();
  held.UnlockBits();
  ASSERT_TRUE(CacheImage(19));
  ExpectCacheSound();

  // Held at the top of a full arena: the pictures below make room.
  FlushImageCache();
  for (int id = 3; id < 9; ++id) ASSERT_TRUE(CacheImage(id));
  CDIB top;
  ASSERT_TRUE(top.CreateLazy(512, 600, 8, &GetImageBits));
  ASSERT_TRUE(top.LockBits());
  BYTE* topBits = top.GetBits();
  EXPECT_TRUE(CacheImage(9));
  EXPECT_EQ(top.GetBits(), topBits);
  EXPECT_EQ(top.GetPixelAddress(1, 1)[0], Pixel(8, 513));
  ExpectCacheSound();

  top.UnlockBits();

  // Held pictures that leave no free stretch long enough: the request fails
  // instead of moving them.
  FlushImageCache();
  for (int id = 10; id < 16; ++id) ASSERT_TRUE(CacheImage(id));  // six blocks of 300 KB in 2 MB
  CDIB held11, held13, held15;
  for (auto [dib, id] : {std::pair{&held11, 11}, std::pair{&held13, 13}, std::pair{&held15, 15}}) {
    ASSERT_TRUE(dib->CreateLazy(512, 600, id, &GetImageBits));
    ASSERT_TRUE(dib->LockBits());
  }
  BYTE* bits13 = held13.GetBits();
  EXPECT_FALSE(CacheImage(19));  // 400 KB
  EXPECT_EQ(held13.GetBits(), bits13);
  EXPECT_EQ(held13.GetPixelAddress(1, 1)[0], Pixel(13, 513));
  held13.UnlockBits();
  EXPECT_TRUE(CacheImage(19));
  ExpectCacheSound();
  held11.UnlockBits();
  held15.UnlockBits();
}

TEST_F(GraphicManagerTest, LazyImagesDrawFromTheCache) {
  ASSERT_TRUE(InitGraphicManager());
  CDIB lazy;
  ASSERT_TRUE(lazy.CreateLazyWithPalette(GetImagePalette(3619), 4, 1, 3619, &GetImageBits));
  EXPECT_EQ(lazy.GetColors()[11].rgbGreen, 248);
  ASSERT_TRUE(lazy.LockBits());
  EXPECT_EQ(*lazy.GetPixelAddress(2, 0), Pixel(3619, 2));
  lazy.UnlockBits();
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).pins, 0);

  // A phase change while locked releases the pixels of the phase that was held.
  CPhasedSprite2 phased;
  const int ids[2] = {3620, 3621};
  ASSERT_TRUE(phased.SetPhaseImages(2, 4, 1, ids, &GetImageBits, nullptr));
  ASSERT_TRUE(phased.LockBits());
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).pins, 1);
  phased.SetPhase(1);
  phased.UnlockBits();
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).id, 3620);
  EXPECT_EQ(GetGraphicManager().GetCacheEntry(0).pins, 0);
  ASSERT_TRUE(phased.LockBits());
  EXPECT_EQ(*phased.GetPixelAddress(1, 0), Pixel(3621, 1));
  phased.UnlockBits();
}

}  // namespace
