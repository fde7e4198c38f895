// The field battle's backgrounds: each cell's centre, where the field view
// stands a unit, shows that cell's own ground.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/support/PlatformTwins.h"
#include "tools/Big5.h"
#include "tools/ImageKit.h"
#include "tools/KitArt.h"
#include "tools/KitWorld.h"
#include "war/WarMapPos.h"
#include "war/fieldview/WarYasenView.h"
#include "world/Spot.h"

namespace {

TEST(KitFieldViewTest, EachCellsCentreShowsItsOwnGround) {
  const auto dir = std::filesystem::temp_directory_path() / ("tavo-kit-field-" + std::to_string(::getpid()));
  ASSERT_EQ(tavo::tool::WriteFieldBackgrounds(dir, 1), "");
  for (int field : {0, 7, 19}) {
    char name[32];
    std::snprintf(name, sizeof name, "G_YMap%d%d.gd", field / 10, field % 10);
    std::ifstream in(dir / name, std::ios::binary);
    const std::vector<std::uint8_t> bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bmp.size(), 54u) << name;
    auto le32 = [&](int at) {
      return static_cast<int>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24);
    };
    const int w = le32(18), h = le32(22), stride = (w * 2 + 3) & ~3;
    EXPECT_GE(w, 1928);
    EXPECT_GE(h, 737);
    auto pixel = [&](int x, int y) {
      const std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * stride + 2 * static_cast<std::size_t>(x);
      return bmp[at] | bmp[at + 1] << 8;
    };
    // Cells of one terrain share their colour but for a little grain; cells
    // of different terrains differ.
    std::set<int> kinds;
    for (int y = 0; y < kWarMapSize; ++y)
      for (int x = 0; x < kWarMapSize; ++x) {
        const POINT c = CWarMapPos(x, y).GetScreenCenter();
        const int t = tavo::tool::GetKitFieldTerrain(1, field, x, y);
        const int v = pixel(c.x, c.y);
        const int g = (v >> 5) & 31, b = v & 31;
        kinds.insert(t);
        // Water is the only blue-over-green ground.
        const bool water = t == tavo::tool::kFieldRiver || t == tavo::tool::kFieldSea || t == tavo::tool::kFieldShallows;
        EXPECT_EQ(water, b > g) << name << " cell " << x << "," << y << " terrain " << t;
      }
    // A dark margin lies outside the diamond.
    const int corner = pixel(2, 2);
    EXPECT_LT((corner >> 10) & 31, 8);
  }
  std::filesystem::remove_all(dir);
}

// The field cursor and the player's own ground are one diamond shown
// through palettes 96 and 97: drawn in the accent ramp alone, filled every
// other pixel so that it washes its cell (not a bare rim), gold through the
// cursor's palette and another colour through the ground's.
TEST(KitFieldViewTest, TheCellDiamondsTakeTheirColourFromThePalette) {
  using namespace tavo::tool::art;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 12}, std::pair{19, 19}, std::pair{19, 0}}) {
    const int id = 2328 + x + 20 * y;
    const auto pic = tavo::tool::MakePicture("G_YCur.gd", id, 1);
    const POINT top = CWarMapPos(x, y).ToScreen(), centre = CWarMapPos(x, y).GetScreenCenter();
    const int cx = centre.x - (top.x - 60), cy = centre.y - (top.y - 4);
    int filled = 0, stray = 0;
    for (int py = 0; py < pic.height; ++py)
      for (int px = 0; px < pic.width; ++px) {
        const int v = pic.pixels[static_cast<std::size_t>(py * pic.width + px)];
        if (v != kClear && (v < Shade(kAccent, 0) || v > Shade(kAccent, 9))) ++stray;
        if (std::abs(px - cx) <= 8 && std::abs(py - cy) <= 4 && v != kClear) ++filled;
      }
    EXPECT_EQ(stray, 0) << id;
    EXPECT_GE(filled, 17 * 9 * 2 / 5) << id;
    EXPECT_LE(filled, 17 * 9 * 3 / 5) << id;
  }
  const auto colour = [](int palette, int step) {
    const auto file = tavo::tool::MakePaletteFile(palette, 1);
    const std::size_t at = 4 + 4 * static_cast<std::size_t>(Shade(kAccent, step));
    return std::array<int, 3>{file[at], file[at + 1], file[at + 2]};
  };
  const auto cursor = colour(96, 7), ground = colour(97, 7);
  EXPECT_GT(cursor[0], cursor[2]);
  EXPECT_GT(cursor[1], cursor[2]);  // gold
  EXPECT_GT(ground[2], ground[1]);  // violet
  EXPECT_GT(ground[0], ground[1]);
  // The fog's cell and the same cell marking a unit's reach: one filled
  // diamond in the accent, dark grey through the fog's palette and blue
  // through the reach's, so the two never read alike.
  const auto cell = tavo::tool::MakePicture("G_YGrid.gd", 1928 + 7 + 20 * 12, 1);
  EXPECT_NE(std::count(cell.pixels.begin(), cell.pixels.end(), Shade(kAccent, 1)), 0);
  EXPECT_EQ(std::count(cell.pixels.begin(), cell.pixels.end(), Shade(kAccent, 1)) +
                std::count(cell.pixels.begin(), cell.pixels.end(), kClear),
            static_cast<long>(cell.pixels.size()));
  const auto fog = colour(94, 1), reach = colour(95, 1);
  EXPECT_LT(std::abs(fog[0] - fog[2]), 8);
  EXPECT_LT(fog[0], 96);
  EXPECT_GT(reach[2], reach[0] + 40);
}

TEST(KitFieldViewTest, AFailedWriteGivesTheSystemsReason) {
  const auto dir = std::filesystem::temp_directory_path() / ("tavo-kit-field-full-" + std::to_string(::getpid()));
  using tavo::sys::WriteFaultPoint;
  for (WriteFaultPoint where : {WriteFaultPoint::Create, WriteFaultPoint::Sync}) {
    std::string error;
    {
      CWriteFaultsTwin faults;
      faults.Inject(where, ENOSPC, 1);
      error = tavo::tool::WriteFieldBackgrounds(dir, 1);
    }
    EXPECT_NE(error.find("G_YMap00.gd"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

// The glyphs of a campaign battle's opening title spell the battle's name
// (battle 7's title reads 濡須口, its third glyph the 口 its name leaves out).
TEST(KitFieldViewTest, EachBattlesTitleGlyphsSpellItsName) {
  for (int battle = 0; battle < kSenjutsuBattleCount; ++battle) {
    const int* glyphs = CWarYasenView::BattleGlyphs(battle);
    ASSERT_NE(glyphs, nullptr);
    std::string title;
    for (int k = 0; k < 6 && glyphs[k] != -1; ++k) {
      const std::string glyph = tavo::tool::art::BattleGlyphText(glyphs[k]);
      EXPECT_EQ(glyph.size(), 3u) << "battle " << battle << " glyph " << glyphs[k];
      if (battle != 7 || k != 2) title += glyph;
    }
    EXPECT_EQ(title, tavo::tool::Big5ToUtf8(SenjutsuBattleTable[battle].battleName)) << "battle " << battle;
  }
  EXPECT_STREQ(tavo::tool::art::BattleGlyphText(8531), "");
  EXPECT_STREQ(tavo::tool::art::BattleGlyphText(8579), "");
}

}  // namespace
