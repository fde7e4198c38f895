// The data kit's art: pictures read as what they are and never show their
// id, portraits are all different people, 3 x 3 frames tile without seams,
// and the same seed draws the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/GraphicFile.h"
#include "engine/GraphicManager.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TempFolder.h"
#include "tools/ImageKit.h"
#include "tools/KitArt.h"
#include "tools/KitMiddleMapArt.h"
#include "tools/KitPortraits.h"
#include "tools/KitSceneArt.h"
#include "tools/KitWorld.h"

namespace {

namespace fs = std::filesystem;
using tavo::tool::art::Canvas;

// The 3 x 5 digits of the team's id labels, bit 2 the left column.
constexpr std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Whether the digits of `number` stand anywhere in the picture at `scale`:
// one colour on every lit cell and another on every unlit cell between.
// The glyph's pixels are laid out once as offsets into the picture, unlit
// and lit taken in turn: a flat patch fails on the first unlit pixel and a
// busy one soon on a lit one, so most places are ruled out in a step or two.
bool ShowsNumber(const GraphicFilePicture& pic, int number, int scale) {
  const std::string text = std::to_string(number);
  const int n = static_cast<int>(text.size());
  const int gw = (4 * n - 1) * scale, gh = 5 * scale;
  if (gw > pic.width || gh > pic.height) return false;
  auto lit = [&](int gx, int gy) {
    const int cell = gx / scale, i = cell / 4, col = cell % 4;
    return col < 3 && (kDigits[text[static_cast<std::size_t>(i)] - '0'][gy / scale] & (4 >> col));
  };
  // The first lit cell of the first digit is its top row's first lit column.
  int fx = 0;
  while (!lit(fx, 0)) ++fx;
  std::vector<std::ptrdiff_t> on, off;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx)
      (lit(gx, gy) ? on : off).push_back(static_cast<std::ptrdiff_t>(gy) * pic.width + gx);
  struct Probe {
    std::ptrdiff_t at;
    bool lit;
  };
  std::vector<Probe> probes;
  for (std::size_t i = 0; i < std::max(on.size(), off.size()); ++i) {
    if (i < off.size()) probes.push_back({off[i], false});
    if (i < on.size()) probes.push_back({on[i], true});
  }
  // Raw pointers: the search runs over every place of every picture, and a
  // debug build's checked iterators would cost more than the comparisons.
  const Probe* const first = probes.data();
  const Probe* const last = first + probes.size();
  const std::uint8_t* pixels = pic.pixels.data();
  for (int y = 0; y + gh <= pic.height; ++y) {
    const std::uint8_t* origin = pixels + static_cast<std::ptrdiff_t>(y) * pic.width;
    for (int x = 0; x + gw <= pic.width; ++x, ++origin) {
      const std::uint8_t ink = origin[fx];
      const Probe* p = first;
      while (p != last && (origin[p->at] == ink) == p->lit) ++p;
      if (p == last) return true;
    }
  }
  return false;
}

// Whether two files hold the same bytes, read a block at a time: the image
// kit is some 170 MB, too much to hold twice for one comparison.
bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code ea, eb;
  if (fs::file_size(a, ea) != fs::file_size(b, eb) || ea || eb) return false;
  std::ifstream ina(a, std::ios::binary), inb(b, std::ios::binary);
  std::vector<char> ba(1 << 16), bb(1 << 16);
  while (ina && inb) {
    ina.read(ba.data(), static_cast<std::streamsize>(ba.size()));
    inb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
    if (ina.gcount() != inb.gcount() ||
        std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(ina.gcount())) != 0)
      return false;
  }
  return ina.eof() && inb.eof();
}

// The pictures and palettes of seed 1 are the shared start-up kit's: the
// image kit is drawn once for every test program, not again here.
class KitArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::unsetenv("TAVO_KIT_LABELS");
    ASSERT_EQ(tavo::test::SharedStartupKit(&dir_), "");
  }

  // Every picture of one file of the written set.
  static std::vector<GraphicFilePicture> ReadFile(const CImageTableRow& row) {
    CGraphicFile file;
    std::vector<GraphicFilePicture> out;
    if (!file.Open((dir_ / row.name).string().c_str())) return out;
    for (int id = row.firstId; id <= row.lastId; ++id) {
      SIZE size;
      const DWORD bytes = file.GetImageInfo(id - row.firstId, &size);
      GraphicFilePicture p{static_cast<int>(size.cx), static_cast<int>(size.cy), std::vector<BYTE>(bytes)};
      if (!bytes || !file.ReadImage(id - row.firstId, p.pixels.data())) return {};
      out.push_back(std::move(p));
    }
    return out;
  }

  static fs::path dir_;
};
fs::path KitArtTest::dir_;

TEST_F(KitArtTest, NoPictureShowsItsIdUnlessTheTeamAsks) {
  std::vector<int> showing;
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    const auto pictures = ReadFile(*row);
    ASSERT_EQ(static_cast<int>(pictures.size()), row->lastId - row->firstId + 1) << row->name;
    for (int id = row->firstId; id <= row->lastId; ++id)
      for (int scale = 1; scale <= 2; ++scale)
        if (ShowsNumber(pictures[static_cast<std::size_t>(id - row->firstId)], id, scale)) showing.push_back(id);
  }
  EXPECT_TRUE(showing.empty()) << showing.size() << " pictures show their id, the first " << showing.front();

  // With labels asked for, the matcher finds them: on a button, a sprite,
  // a portrait and the logo.
  ::setenv("TAVO_KIT_LABELS", "1", 1);
  for (const auto& [file, id] : {std::pair{"G_Btn03.gd", 3543},
                                 {"G_KUNIT0.gd", 4400},
                                 {"Kaodata.gd", 3619},
                                 {"G_M9Logo.gd", 242},
                                 {"G_Btn03.gd", 3516}})
    EXPECT_TRUE(ShowsNumber(tavo::tool::MakePicture(file, id, 1), id, 1)) << id;
  ::unsetenv("TAVO_KIT_LABELS");
  const auto sprite = tavo::tool::MakePicture("G_KUNIT0.gd", 4400, 1);
  EXPECT_EQ(sprite.pixels[0], 0) << "a sprite's key pixel stays clear";
}

TEST_F(KitArtTest, EveryPortraitIsADifferentPerson) {
  const CImageTableRow* kao = nullptr;
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row)
    if (std::string(row->name) == "Kaodata.gd") kao = row;
  ASSERT_NE(kao, nullptr);
  const auto portraits = ReadFile(*kao);
  ASSERT_EQ(portraits.size(), 678u);
  // Distinct at a glance: a coarse sample of every fourth pixel differs
  // between every two portraits, and so do the features drawn.
  // Kept as text: g++ 12 warns falsely (-Wstringop-overread) in the
  // comparison a set of byte vectors makes.
  std::set<std::string> coarse;
  std::set<std::tuple<int, int, int, int, int>> features;
  for (int i = 0; i < 678; ++i) {
    const auto& p = portraits[static_cast<std::size_t>(i)];
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 80);
    std::vector<BYTE> sample;
    for (int y = 2; y < p.height; y += 4)
      for (int x = 2; x < p.width; x += 4) sample.push_back(p.pixels[static_cast<std::size_t>(y) * p.width + x]);
    EXPECT_TRUE(coarse.insert(std::string(sample.begin(), sample.end())).second) << "portrait " << 3619 + i;
    const auto f = tavo::tool::art::GetPortraitFeatures(3619 + i);
    features.insert({f.face, f.skin, f.female ? 10 + f.hairstyle : f.beard, f.headwear, f.robe});
    // The registered officers' women's portraits read as women.
    const bool woman = (3619 + i >= 4209 && 3619 + i <= 4238) || (3619 + i >= 4288 && 3619 + i <= 4296);
    EXPECT_EQ(f.female, woman) << 3619 + i;
    if (woman) {
      EXPECT_EQ(f.beard, 0) << 3619 + i;
    }
  }
  EXPECT_EQ(features.size(), 678u);
  // Neighbouring ids differ in every feature, so no two look like twins.
  for (int id = 3619; id < 4296; ++id) {
    const auto a = tavo::tool::art::GetPortraitFeatures(id), b = tavo::tool::art::GetPortraitFeatures(id + 1);
    const int styleA = a.female ? a.hairstyle : a.beard, styleB = b.female ? b.hairstyle : b.beard;
    EXPECT_TRUE(a.face != b.face && a.skin != b.skin && styleA != styleB && a.headwear != b.headwear) << id;
  }
  // Any two portraits differ in two features at least: faces 17 and 77 once
  // differed by a skin tone a shade apart and read as one man.
  std::vector<std::array<int, 5>> drawn;
  for (int id = 3619; id <= 4296; ++id) {
    const auto f = tavo::tool::art::GetPortraitFeatures(id);
    drawn.push_back({f.face, f.skin, f.female ? 10 + f.hairstyle : f.beard, f.headwear, f.robe});
  }
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      int differ = 0;
      for (std::size_t k = 0; k < 5; ++k) differ += drawn[i][k] != drawn[j][k];
      ASSERT_GE(differ, 2) << "faces " << i << " and " << j;
    }
}

// Lays a 3 x 3 frame out the way the game stretches it: corners once,
// edges and middle tiled, right and bottom pieces flush with the far edges.
std::vector<BYTE> TileNineGrid(const GraphicFilePicture& frame, int width, int height) {
  const int cw = frame.width / 3, ch = frame.height / 3;
  std::vector<BYTE> out(static_cast<std::size_t>(width) * height);
  auto positions = [](int extent, int cell) {
    std::vector<std::pair<int, int>> at{{0, 0}};
    for (int p = cell; p < extent - cell; p += cell) at.emplace_back(1, p);
    at.emplace_back(2, extent - cell);
    return at;
  };
  for (const auto& [column, x] : positions(width, cw))
    for (const auto& [row, y] : positions(height, ch))
      for (int yy = 0; yy < ch; ++yy)
        for (int xx = 0; xx < cw; ++xx)
          out[static_cast<std::size_t>(y + yy) * width + x + xx] =
              frame.pixels[static_cast<std::size_t>(row * ch + yy) * frame.width + column * cw + xx];
  return out;
}

TEST_F(KitArtTest, ThreeByThreeFramesJoinWithoutSeams) {
  for (int id = 4311; id <= 4314; ++id) {
    const auto frame = tavo::tool::MakePicture("G_M4Msg.gd", id, 1);
    ASSERT_EQ(frame.width, 3 * tavo::tool::art::kSkinTile);
    for (const auto& [w, h] : {std::pair{120, 96}, {72, 168}, {240, 48}}) {
      // Tiled, the cells give the very picture a frame of that size has:
      // every join inside the body and along the bands is invisible.
      std::vector<BYTE> whole(static_cast<std::size_t>(w) * h);
      Canvas canvas{whole.data(), w, h, w};
      tavo::tool::art::DrawFrame(canvas, tavo::tool::art::GetSkinFrameStyle(id), tavo::tool::art::kSkinTile);
      const auto tiled = TileNineGrid(frame, w, h);
      int differing = 0;
      for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != tiled[i];
      EXPECT_EQ(differing, 0) << id << " at " << w << " x " << h;
    }
    // And the frame is not a flat fill: body and band differ.
    EXPECT_NE(frame.pixels[0], frame.pixels[36 * frame.width + 36]) << id;
  }
}

TEST_F(KitArtTest, TheSameSeedDrawsTheSameBytes) {
  // Drawn again here, every file of the image kit is the shared kit's to the
  // byte, whichever program of this build drew that one.
  const tavo::test::TempFolder temp("tavo_kitart");
  const fs::path again = temp.Dir() / "again";
  ASSERT_EQ(tavo::tool::WriteImageKit(again, 1), "");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(again)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_TRUE(SameBytes(entry.path(), dir_ / entry.path().filename())) << entry.path().filename();
  }
  EXPECT_EQ(files, CGraphicManager::kPaletteCount + 165 + 20);  // and the 20 field backgrounds
  // Another seed draws another world.
  EXPECT_NE(tavo::tool::MakePicture("G_MMapCh.gd", 246, 1).pixels,
            tavo::tool::MakePicture("G_MMapCh.gd", 246, 2).pixels);
}

TEST_F(KitArtTest, TheMiddleMapPutsEachCitysOwnLandUnderItsMark) {
  // The realm picture is the world bent so that each city lies under the
  // mark the game draws for it: open land of the city's own province there,
  // never sea or mountain; for two seeds (two worlds).
  using namespace tavo::tool;
  constexpr int kRamps[4] = {art::kGrass, art::kOlive, art::kLeaf, art::kSand};
  for (std::uint32_t seed : {1u, 7u}) {
    const auto map = MakePicture("G_MMapCh.gd", 246, seed);
    ASSERT_EQ(map.width, kMiddleMapW);
    const KitWorld& world = GetKitWorld(seed);
    for (int c = 0; c < kToshiCount; ++c) {
      const auto p = GetMiddleMapCityPoint(c);
      const int pixel = map.pixels[static_cast<std::size_t>(p.y) * map.width + p.x];
      const int ramp = kRamps[world.province[c] % 4];
      EXPECT_TRUE(pixel >= art::Shade(ramp, 4) && pixel <= art::Shade(ramp, 6)) << "city " << c << " seed " << seed;
    }
  }
}

}  // namespace

// Each town layer gets a picture made for its place: the season's ground
// covers the whole town, fields and panoramas leave the ground showing, the
// shop's counter is a counter and the blank picture shows nothing.
TEST(KitTownArt, EveryLayerGetsAPictureOfItsPlace) {
  struct Case {
    const char* file;
    int id, width, height;
    double minCover, maxCover;  // share of non-clear pixels
  };
  const Case cases[] = {
      {"G_M21Spr.gd", 590, 1024, 768, 1.0, 1.0},  {"G_M24Win.gd", 605, 1024, 768, 1.0, 1.0},
      {"G_M24Win.gd", 606, 1024, 768, 1.0, 1.0},  {"G_M21Spr.gd", 586, 256, 128, 0.2, 0.9},
      {"G_M23Aut.gd", 597, 256, 128, 0.2, 0.95},  {"G_M22Sum.gd", 593, 1024, 768, 0.01, 0.3},
      {"G_M24Win.gd", 604, 1024, 768, 0.01, 0.3}, {"G_M25CAn.gd", 621, 56, 32, 0.2, 0.9},
      {"G_M26Nor.gd", 656, 192, 144, 0.0, 0.0},   {"G_M26Nor.gd", 652, 192, 144, 0.2, 0.9},
      {"G_M26Nor.gd", 648, 192, 144, 0.2, 0.9},   {"G_M28Sou.gd", 684, 192, 144, 0.1, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const GraphicFilePicture p = tavo::tool::MakePicture(c.file, c.id, 1);
    ASSERT_EQ(p.width, c.width);
    ASSERT_EQ(p.height, c.height);
    std::size_t drawn = 0;
    for (BYTE b : p.pixels) drawn += b != tavo::tool::art::kClear;
    const double cover = static_cast<double>(drawn) / static_cast<double>(p.pixels.size());
    EXPECT_GE(cover, c.minCover);
    EXPECT_LE(cover, c.maxCover);
  }
}

namespace {

// The file of the written set that holds a picture.
const char* FileOf(int id) {
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row)
    if (id >= row->firstId && id <= row->lastId) return row->name;
  return "";
}

// How many pixels of one colour a phase of a four-phase button holds.
int CountInk(const GraphicFilePicture& pic, int phase, std::uint8_t ink) {
  const int w = pic.width / 4;
  int n = 0;
  for (int y = 0; y < pic.height; ++y)
    for (int x = phase * w; x < (phase + 1) * w; ++x)
      n += pic.pixels[static_cast<std::size_t>(y) * pic.width + x] == ink;
  return n;
}

}  // namespace

// Buttons whose dialog draws no text over them carry their word in the
// picture, in the normal and the pressed phase alike.
TEST(KitButtonWords, EachCaptionButtonCarriesItsWord) {
  using namespace tavo::tool::art;
  const struct {
    int id;
    const char* word;
  } kCases[] = {
      // The settings dialog's choices.
      {3515, "地圖"},
      {3527, "一覽"},
      {3538, "短"},
      {3518, "普通"},
      {3540, "無限"},
      {3544, "開"},
      {3542, "關"},
      // The conscription dialog's sort headers.
      {3393, "姓名"},
      {3399, "身份"},
      {3392, "武力"},
      {3394, "智力"},
      {3395, "兵科"},
      {3398, "訓練"},
      {3396, "兵士"},
      // The chronology's save button.
      {3406, "存檔"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(PictureButtonLabel(c.id), nullptr);
    EXPECT_STREQ(PictureButtonLabel(c.id), c.word);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(c.id), c.id, 1);
    const auto shape = tavo::tool::GetPictureShape(FileOf(c.id), c.id);
    ASSERT_EQ(shape.phases, 4);
    // The word's strokes, drawn alone at the size the button uses.
    const int size = pic.height >= 28 ? 16 : 12;
    std::vector<std::uint8_t> alone(static_cast<std::size_t>(pic.width / 4) * pic.height, 0);
    Canvas canvas{alone.data(), pic.width / 4, pic.height, pic.width / 4};
    DrawText(canvas, 0, 0, c.word, size, kPaperIndex);
    const int strokes = static_cast<int>(std::count(alone.begin(), alone.end(), kPaperIndex));
    ASSERT_GT(strokes, 10);
    EXPECT_GE(CountInk(pic, 0, kPaperIndex), strokes);
    EXPECT_GE(CountInk(pic, 1, kPaperIndex), strokes);
  }
  // The shared OK, Cancel and Close faces carry no word: each dialog writes
  // its own ("執行", "確定", "關閉") over them.
  for (int id : {3543, 3513, 3558}) EXPECT_EQ(PictureButtonLabel(id), nullptr) << id;
}

// Every command dialog's title tab names its command, the approver's view
// of a proposal included (it shows the same dialog).
TEST(KitButtonWords, EachCommandDialogTitleNamesItsCommand) {
  using namespace tavo::tool::art;
  const struct {
    int id;
    const char* word;
  } kCases[] = {
      {164, "開墾"},
      {177, "商業"},
      {148, "治安"},
      {157, "修補"},
      {153, "技術"},
      {174, "生產"},
      {167, "訓練"},
      {149, "徵兵"},
      {179, "搜索"},
      {181, "錄用"},
      {182, "召集"},
      {159, "流浪"},
      {161, "移動"},
      {183, "輸送"},
      {175, "使者"},
      {173, "攏絡"},
      {172, "流言"},
      {169, "埋伏"},
      {155, "破壞"},
      {165, "勸告"},
      {156, "毀約"},
      // The personal dialogs.
      {131, "捐贈"},
      {138, "鍛鍊"},
      {132, "叛變"},
      {130, "買"},
      // The settings and version dialogs' own tabs.
      {97, "環境設定"},
      {184, "版本資訊"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(c.id), c.id, 1);
    std::vector<std::uint8_t> alone(static_cast<std::size_t>(pic.width) * pic.height, 0);
    Canvas canvas{alone.data(), pic.width, pic.height, pic.width};
    DrawText(canvas, 0, 0, c.word, 16, 1);
    const int strokes = static_cast<int>(std::count(alone.begin(), alone.end(), 1));
    ASSERT_GT(strokes, 10);
    const auto ink = static_cast<int>(std::count(pic.pixels.begin(), pic.pixels.end(), Shade(kGold, 9)));
    EXPECT_GE(ink, strokes);
  }
}

// A city command's bare figures are named on its frame: the cost over the
// action points, a domestic work's city value and gold, and the others'.
TEST(KitCommandFrames, TheFiguresOfACityCommandAreCaptioned) {
  using namespace tavo::tool::art;
  const struct {
    int frame, x, y;
    const char* word;
  } kCases[] = {
      {1, 220, 80, "行動力"},
      {1, 68, 236, "治安"},
      {1, 84, 260, "金"},
      {13, 68, 236, "開發"},
      {24, 68, 236, "商業"},
      {10, 68, 236, "防禦"},
      {7, 68, 236, "技術"},
      {7, 84, 260, "金"},
      {16, 220, 80, "行動力"},
      {2, 220, 80, "行動力"},
      {25, 220, 80, "行動力"},
      {12, 220, 80, "行動力"},
      {2, 292, 196, "儲備軍"},
      {21, 188, 120, "忠誠"},
      {8, 160, 120, "防禦"},
      {4, 284, 180, "貢獻"},
      {0, 228, 120, "商才"},
      {29, 188, 152, "魅力"},
      // Diplomacy: friendship, politics, the alliance's months, the gift,
      // the joint attack's city owner.
      {23, 188, 120, "友好度"},
      {5, 188, 152, "政治"},
      {5, 64, 184, "期間"},
      {23, 64, 184, "黃金"},
      {17, 156, 152, "勢力"},
      {9, 220, 80, "行動力"},
      // The market's food and rate.
      {15, 64, 152, "軍糧"},
      {0, 268, 180, "行情"},
      // The personal dialogs: their cost, the purse, training's heads, the
      // treasure trades' abilities and price.
      {49, 68, 56, "行動力"},
      {44, 44, 124, "所持金"},
      {54, 160, 124, "經驗"},
      {47, 466, 108, "武力"},
      {56, 156, 156, "賣價"},
      // Confiscation and bestowal: the other officer's and the ruler's
      // abilities.
      {32, 94, 132, "武力"},
      {32, 270, 172, "政治"},
      {36, 94, 152, "智力"},
      {36, 270, 192, "魅力"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.frame) + " " + c.word);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(c.frame), c.frame, 1);
    std::vector<std::uint8_t> alone(static_cast<std::size_t>(pic.width) * pic.height, 0);
    Canvas canvas{alone.data(), pic.width, pic.height, pic.width};
    DrawText(canvas, c.x, c.y, c.word, 16, 1);
    // Every stroke of the word shows in one ink on the frame.
    int strokes = 0;
    std::set<std::uint8_t> inks;
    for (std::size_t i = 0; i < alone.size(); ++i)
      if (alone[i] == 1) ++strokes, inks.insert(pic.pixels[i]);
    ASSERT_GT(strokes, 10);
    EXPECT_EQ(inks.size(), 1u);
    const std::uint8_t ground = pic.pixels[static_cast<std::size_t>(c.y + 8) * pic.width + c.x - 6];
    EXPECT_NE(*inks.begin(), ground);
  }
}

// The word 行動力 keeps a blank's width clear before the cost figure, whose
// static starts at client x 260 (frame x 276) in the city commands and 108
// (frame x 124) in the personal ones: a full "140/200" must not touch it.
TEST(KitCommandFrames, TheCostWordLeavesRoomBeforeItsFigure) {
  using namespace tavo::tool::art;
  const struct {
    int frame, figureX, y;
  } kCases[] = {{1, 276, 80}, {9, 276, 80}, {23, 276, 80}, {49, 124, 56}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.frame);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(c.frame), c.frame, 1);
    // Where the word lies on its line: every stroke of it in one ink.
    int found = -1;
    for (int x = c.figureX - 64; x < c.figureX - 40 && found < 0; ++x) {
      std::vector<std::uint8_t> alone(static_cast<std::size_t>(pic.width) * pic.height, 0);
      Canvas canvas{alone.data(), pic.width, pic.height, pic.width};
      DrawText(canvas, x, c.y, "行動力", 16, 1);
      std::set<std::uint8_t> inks;
      for (std::size_t i = 0; i < alone.size(); ++i)
        if (alone[i] == 1) inks.insert(pic.pixels[i]);
      if (inks.size() == 1 && *inks.begin() != pic.pixels[static_cast<std::size_t>(c.y + 8) * pic.width + x - 6])
        found = x;
    }
    ASSERT_GE(found, 0);
    EXPECT_LE(found + 48, c.figureX - 8);
  }
}

// A command dialog's title band is drawn in its resting look: the dialog
// paints its bright bar only while active, so under a chooser the band shows
// the frame itself, never a black strip.
TEST(KitCommandFrames, TheTitleBandIsDrawnNotLeftBlack) {
  for (int id : {12, 2, 11, 25, 30, 31, 23, 5, 17, 14, 9}) {
    SCOPED_TRACE(id);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(id), id, 1);
    ASSERT_GT(pic.height, 40);
    int black = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < pic.width; ++x) black += pic.pixels[static_cast<std::size_t>(y) * pic.width + x] == 10;
    EXPECT_EQ(black, 0);
  }
}

// The calamity and harvest pictures write their caption in white in the band
// under the picture (84, 156, 408 x 24): on the bare paper of the ground it
// could not be read, so a plate of other colours stands there.
TEST(KitCommandFrames, TheAnimatedPicturesCaptionStandsOnAPlate) {
  const GraphicFilePicture pic = tavo::tool::MakePicture("G_M4Msg.gd", 4307, 1);
  ASSERT_GE(pic.width, 492);
  ASSERT_GE(pic.height, 182);
  auto at = [&](int x, int y) { return pic.pixels[static_cast<std::size_t>(y) * pic.width + x]; };
  std::set<BYTE> paper;
  for (int y = 40; y < 140; ++y)
    for (int x = 260; x < 480; ++x) paper.insert(at(x, y));
  int band = 0, onPaper = 0;
  for (int y = 160; y < 176; ++y)
    for (int x = 92; x < 484; ++x, ++band) onPaper += paper.count(at(x, y)) > 0;
  EXPECT_LT(onPaper * 10, band) << onPaper << " of " << band << " caption pixels on the paper's colours";
}

// A message window's hold icon: its held column must read as "held", not as
// the same go-on mark moved a pixel, or a player who clicks the mark to go on
// holds the window and cannot tell why it no longer answers.
TEST(KitHoldIcons, TheHeldColumnIsNotTheGoOnMarkMoved) {
  for (int id : {3524, 3525}) {
    SCOPED_TRACE(id);
    const CImageTableRow* file = nullptr;
    for (const CImageTableRow* row = kImageTableRows; row->name; ++row)
      if (id >= row->firstId && id <= row->lastId) file = row;
    ASSERT_NE(file, nullptr);
    const auto icon = tavo::tool::MakePicture(file->name, id, 1);
    ASSERT_EQ(icon.width, 32);
    const int w = icon.width / 2, h = icon.height;
    auto at = [&](int column, int x, int y) {
      return x < 0 || y < 0 || x >= w || y >= h
                 ? BYTE{0}
                 : icon.pixels[static_cast<std::size_t>(y) * icon.width + column * w + x];
    };
    // Shapes (the clear key is 0) compared under every small shift.
    int fewest = w * h;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        int differing = 0;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) differing += (at(0, x, y) != 0) != (at(1, x + dx, y + dy) != 0);
        fewest = std::min(fewest, differing);
      }
    EXPECT_GT(fewest, w * h / 8) << "the held icon is the go-on icon moved";
    // And its body is a colour the go-on mark does not use.
    std::set<BYTE> go;
    std::map<BYTE, int> held;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (at(0, x, y)) go.insert(at(0, x, y));
        if (at(1, x, y)) ++held[at(1, x, y)];
      }
    ASSERT_FALSE(held.empty());
    const auto body = std::max_element(held.begin(), held.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_EQ(go.count(body->first), 0u);
  }
}

// The staged scenes' casts, every frame each plays: a standing figure of the
// actors' size as the kit draws it, not a stray picture on the floor. The
// tournament's award recasts its host as a gesturing lord (1015); the title's
// proclamation brings the ruler, the emperor, the people and the soldiers.
TEST(KitSceneArt, EveryFrameOfTheAwardsCastIsAFigure) {
  struct Set {
    const char* scene;
    int base, frames;
  };
  static constexpr Set kCasts[] = {
      {"award", 1255, 16},    {"award", 976, 13},      {"award", 956, 20},      {"award", 1532, 1},
      {"award", 1015, 13},    {"award", 1271, 16},     {"accession", 1067, 10}, {"accession", 1077, 10},
      {"accession", 1289, 8}, {"accession", 1297, 14}, {"accession", 1311, 18}, {"accession", 1329, 18},
  };
  for (const Set& set : kCasts)
    for (int id = set.base; id < set.base + set.frames; ++id) {
      SCOPED_TRACE(testing::Message() << set.scene << " " << id);
      const auto shape = tavo::tool::GetPictureShape(FileOf(id), id);
      EXPECT_EQ(shape.width, 64);
      EXPECT_EQ(shape.height, 112);
      EXPECT_TRUE(shape.sprite);
    }
}

// A command bar's city plate that stands above the strip hangs on a
// signboard: under the board the map shows between its posts, so the
// plate's place never reads as an empty box.
TEST(KitCommandFrames, TheCityPlateHangsOnASignboard) {
  struct Bar {
    int frame, cityY, strip;
  };
  for (const Bar& bar : {Bar{380, 42, 104}, Bar{391, 51, 96}, Bar{351, 66, 120}, Bar{361, 55, 92}}) {
    SCOPED_TRACE(bar.frame);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(bar.frame), bar.frame, 1);
    auto at = [&](int x, int y) { return pic.pixels[static_cast<std::size_t>(y) * pic.width + x]; };
    EXPECT_NE(at(60, bar.cityY - 6), 0) << "the board round the plate";
    EXPECT_EQ(at(60, bar.strip - 3), 0) << "the map under the board";
    EXPECT_NE(at(17, bar.strip - 3), 0) << "a post";
  }
}

// The siege's breach and gate pictures stand on the castle as the screen
// places them: the wall pieces (their tops left at (192, 384) and (648, 216))
// crack and tear only the wall's face, with their stones heaped at its foot;
// the gate's last blow leaves it shut, since the gate stands whole again at
// rest; the rams at the gate (stopping at y 464) roll on the gate's foot.
TEST(KitSiegeArt, TheBreachAndTheGateStandOnTheWall) {
  using tavo::tool::art::SiegeWallFaceFoot;
  using tavo::tool::art::SiegeWallFaceTop;
  for (int id = 7607; id <= 7642; ++id) {
    SCOPED_TRACE(id);
    const bool right = (id - 7607) % 12 >= 6;
    const int ox = right ? 648 : 192, oy = right ? 216 : 384;
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(id), id, 1);
    int stray = 0;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        if (pic.pixels[static_cast<std::size_t>(y) * pic.width + x] == 0) continue;
        const int sx = ox + x, sy = oy + y;
        if (sy < SiegeWallFaceTop(sx) || sy > SiegeWallFaceFoot(sx) + 12) ++stray;
      }
    EXPECT_EQ(stray, 0) << "pixels off the wall";
  }
  using tavo::tool::art::kSiegeGateLeft;
  for (int band = 0; band < 3; ++band) {
    SCOPED_TRACE(band);
    const GraphicFilePicture whole = tavo::tool::MakePicture(FileOf(7643 + band), 7643 + band, 1);
    const GraphicFilePicture last = tavo::tool::MakePicture(FileOf(7602 + 2 * band), 7602 + 2 * band, 1);
    ASSERT_EQ(whole.width, last.width);
    const auto dark = [](const GraphicFilePicture& p) {
      const std::uint8_t hole = p.pixels[static_cast<std::size_t>(150) * p.width + kSiegeGateLeft];
      return std::count(p.pixels.begin(), p.pixels.end(), hole);
    };
    EXPECT_LT(dark(last), dark(whole) + 600) << "the leaves still fill the opening";
  }
  for (int id = 5901; id <= 5951; ++id)
    EXPECT_NEAR(464 + tavo::tool::GetPictureShape(FileOf(id), id).height, 444 + 176, 8) << id;
}

// The gate house (top left at (532, 444), 176 high) stands in the near wall,
// not on the field before it; the ladders (tops left at (132, 240) and
// (624, 136)) stand on the field: the near one at the wall's foot where the
// front squad takes it at (228, 540), the far one clear of the gate house's
// roof, past its right-hand side.
TEST(KitSiegeArt, TheGateHouseStandsInTheWallAndTheLaddersOnTheField) {
  using tavo::tool::art::SiegeWallFaceFoot;
  using tavo::tool::art::SiegeWallFaceTop;
  for (int x = 532; x < 672; x += 4) {
    EXPECT_LT(SiegeWallFaceTop(x), 444) << x;
    EXPECT_GE(SiegeWallFaceFoot(x), 444 + 176 - 32) << x;
  }
  struct Ladder {
    int id, left, top, footLeft, footRight, footY;
  };
  for (const Ladder& l :
       {Ladder{5880, 132, 240, 228, 228 + 48, SiegeWallFaceFoot(252)}, Ladder{5881, 624, 136, 532 + 192, 1024, -1}}) {
    SCOPED_TRACE(l.id);
    const GraphicFilePicture pic = tavo::tool::MakePicture(FileOf(l.id), l.id, 1);
    int lowest = -1, leftmost = 1 << 20, rightmost = -1;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x)
        if (pic.pixels[static_cast<std::size_t>(y) * pic.width + x] != 0) lowest = y;
    ASSERT_GE(lowest, 0);
    for (int x = 0; x < pic.width; ++x)
      if (pic.pixels[static_cast<std::size_t>(lowest) * pic.width + x] != 0)
        leftmost = std::min(leftmost, l.left + x), rightmost = std::max(rightmost, l.left + x);
    EXPECT_GE(leftmost, l.footLeft - 8) << "the foot's left rail";
    EXPECT_LE(rightmost, l.footRight + 8) << "the foot's right rail";
    if (l.footY >= 0) {
      EXPECT_NEAR(l.top + lowest, l.footY, 8) << "the foot on the wall's foot";
    }
  }
}
