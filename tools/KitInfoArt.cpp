#include "tools/KitInfoArt.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_info_art {
namespace {

using namespace art;

// Window frames: id, size, the title written in the band.
struct FrameRow {
  int id, width, height;
  const char* title;
};
constexpr FrameRow kFrames[] = {
    {62, 384, 184, "武將裝備"}, {63, 544, 460, "武將資料"}, {70, 336, 200, "武將列傳"},
    {71, 368, 232, "武將特技"}, {73, 320, 336, "寶物資料"}, {74, 384, 280, "勢力資料"},
    {76, 400, 368, "兵器資料"}, {77, 528, 476, "情報地圖"}, {78, 544, 420, "都市資料"},
};

// Title plates of the same windows (shown while the window is active).
struct TitleRow {
  int id;
  const char* title;
};
constexpr TitleRow kTitles[] = {{103, "武將資料"},
                                {104, "武將裝備"},
                                {106, "寶物資料"},
                                {108, "勢力資料"},
                                {110, "情報地圖"},
                                {113, "武將列傳"},
                                {116, "武將特技"},
                                {117, "兵器資料"},
                                {119, "都市資料"},
                                {97, "環境設定"},
                                // The text input box (a name, a title, a file name).
                                {100, "輸入"},
                                {184, "版本資訊"},
                                {214, "讀取進度"},
                                {215, "儲存進度"},
                                // The start-up's editing of a new game's forces and officers.
                                {186, "列傳編輯"},
                                {187, "新勢力設定"},
                                {188, "年齡設定"},
                                // The list windows: looking through, and choosing.
                                {189, "武將一覽"},
                                {190, "選擇武將"},
                                {192, "寶物一覽"},
                                {193, "選擇寶物"},
                                {194, "勢力一覽"},
                                {195, "選擇勢力"},
                                {197, "官爵一覽"},
                                {198, "選擇官爵"},
                                {199, "兵器一覽"},
                                {200, "選擇兵器"},
                                {201, "都市一覽"},
                                {202, "選擇都市"},
                                // Choosing a force or a city on the map.
                                {109, "選擇勢力"},
                                {120, "選擇都市"},
                                // The city commands' dialogs.
                                {145, "賣出"},
                                {148, "治安"},
                                {149, "徵兵"},
                                {150, "諜報"},
                                {151, "朝廷"},
                                {153, "技術"},
                                {155, "破壞"},
                                {157, "修補"},
                                {164, "開墾"},
                                {166, "購入"},
                                {167, "訓練"},
                                {169, "埋伏"},
                                {172, "流言"},
                                {173, "攏絡"},
                                {174, "生產"},
                                {177, "商業"},
                                {178, "出征"},
                                // Personnel, diplomacy and appointment dialogs, also shown for approval.
                                {179, "搜索"},
                                {181, "錄用"},
                                {182, "召集"},
                                {159, "流浪"},
                                {161, "移動"},
                                {183, "輸送"},
                                {175, "使者"},
                                {152, "同盟"},
                                {168, "共同"},
                                {165, "勸告"},
                                {156, "毀約"},
                                {154, "軍師"},
                                {180, "太守"},
                                {163, "解雇"},
                                {146, "沒收"},
                                {162, "授與"},
                                {158, "俸祿"},
                                {176, "將軍"},
                                {160, "評定"},
                                // The interactions: visit, patrol, letter and gift.
                                {128, "拜訪"},
                                {129, "巡察"},
                                {139, "書信"},
                                {141, "贈與"},
                                // The personal and service dialogs, and the treasure trades.
                                {131, "捐贈"},
                                {127, "領出"},
                                {138, "鍛鍊"},
                                {137, "探訪"},
                                {136, "推薦"},
                                {124, "下野"},
                                {125, "反叛"},
                                {126, "起義"},
                                {135, "仕官"},
                                {123, "獨立"},
                                {132, "叛變"},
                                {130, "買"},
                                {140, "賣"}};

// The officer window's panels: background, size, the word on its left.
struct PanelRow {
  int id, width;
  const char* label;
  int ramp;
};
constexpr PanelRow kPanels[] = {
    {64, 128, "官位", kCrimson}, {65, 120, "親密", kTeal}, {66, 120, "金", kOlive}, {67, 128, "稱號", kNavy}};

// Small named pictures: id, size, name, colour ramp.
struct BadgeRow {
  int id, width, height;
  const char* name;
  int ramp;
};
constexpr BadgeRow kBadges[] = {
    // Troop kinds.
    {3208, 72, 24, "步兵", kEarth},
    {3271, 72, 24, "藤甲兵", kLeaf},
    {3228, 72, 24, "騎兵", kOrange},
    {3266, 72, 24, "鐵騎兵", kStone},
    {3200, 72, 24, "弩兵", kWood},
    {3251, 72, 24, "井闌", kOlive},
    {3205, 72, 24, "霹靂車", kCrimson},
    {3274, 72, 24, "象兵", kPurple},
    // Equipment, in the order of the equipment bits.
    {3272, 48, 24, "弓", kWood},
    {3270, 48, 24, "藤甲", kLeaf},
    {3226, 48, 24, "騎馬", kOrange},
    {3194, 48, 24, "馬鎧", kStone},
    {3267, 48, 24, "鐵甲", kStone},
    {3199, 48, 24, "弩", kWood},
    {3247, 48, 24, "連弩", kWood},
    {3252, 48, 24, "井闌", kOlive},
    {3206, 48, 24, "霹靂車", kCrimson},
    {3223, 48, 24, "火炮", kCrimson},
    {3273, 48, 24, "象", kPurple},
    {3242, 48, 24, "木獸", kEarth},
    {3243, 48, 24, "蒙衝", kWater},
    {3248, 48, 24, "樓船", kWater},
    // Skills, by skill bit.
    {3197, 40, 24, "諜報", kNavy},
    {3204, 40, 24, "發明", kTeal},
    {3198, 40, 24, "調教", kLeaf},
    {3256, 40, 24, "商才", kGold},
    {3245, 40, 24, "回射", kWood},
    {3203, 40, 24, "反計", kPurple},
    {3261, 40, 24, "回復", kGrass},
    {3265, 40, 24, "偵察", kNavy},
    {3244, 40, 24, "無雙", kCrimson},
    {3269, 40, 24, "突擊", kOrange},
    {3213, 40, 24, "單挑", kCrimson},
    {3238, 40, 24, "強行", kOrange},
    {3260, 40, 24, "修復", kStone},
    {3263, 40, 24, "水軍", kWater},
    {3207, 40, 24, "火箭", kCrimson},
    {3246, 40, 24, "亂射", kWood},
    {3254, 40, 24, "煽動", kPurple},
    {3255, 40, 24, "神算", kTeal},
    {3237, 40, 24, "造謠", kPurple},
    {3268, 40, 24, "天文", kSky},
    {3241, 40, 24, "水攻", kWater},
    {3229, 40, 24, "鼓舞", kOrange},
    {3195, 40, 24, "謾罵", kCrimson},
    {3225, 40, 24, "挖牆", kEarth},
    {3227, 40, 24, "鬼謀", kPurple},
    {3250, 40, 24, "聖痕", kGold},
    {3231, 40, 24, "行動", kGrass},
    {3264, 40, 24, "鍛鍊", kStone},
    {3212, 40, 24, "醫術", kGrass},
    {3253, 40, 24, "占卜", kSky},
    {3211, 40, 24, "評價", kTeal},
    {3201, 40, 24, "富豪", kGold},
    // City conditions: merchants and the calamities.
    {3183, 48, 24, "商隊", kGold},
    {3182, 48, 24, "商人", kOlive},
    {3171, 48, 24, "豐收", kGrass},
    {3162, 48, 24, "疫病", kPurple},
    {3172, 48, 24, "蝗災", kOlive},
    {3186, 48, 24, "颱風", kSky},
    {3178, 48, 24, "洪水", kWater},
    {3181, 48, 24, "大雪", kSnow},
    // City features.
    {3189, 72, 72, "通常都市", kStone},
    {3160, 72, 72, "大都市", kCrimson},
    {3169, 72, 72, "放牧都市", kGrass},
    {3165, 72, 72, "學術都市", kNavy},
    {3176, 72, 72, "港灣都市", kWater},
    // The same features as the middle map's city panel marks them: a small
    // seal beside the city's name, the feature's first word on it.
    {3190, 32, 32, "通", kStone},
    {3161, 32, 32, "大", kCrimson},
    {3170, 32, 32, "牧", kGrass},
    {3166, 32, 32, "學", kNavy},
    {3177, 32, 32, "港", kWater},
    // City specialties.
    {3187, 72, 48, "鐵礦", kStone},
    {3179, 72, 48, "木材", kWood},
    {3191, 72, 48, "馬", kOrange},
    {3167, 72, 48, "皮革", kEarth},
    {3163, 72, 48, "藤蔓", kLeaf},
    {3173, 72, 48, "硫黃", kGold},
    {3184, 72, 48, "硝石", kSnow},
    // Equipment kinds, as the equipment window shows them.
    {4318, 160, 160, "弓", kWood},
    {4319, 160, 160, "藤甲", kLeaf},
    {4320, 160, 160, "騎馬", kOrange},
    {4321, 160, 160, "馬鎧", kStone},
    {4322, 160, 160, "鐵甲", kStone},
    {4323, 160, 160, "弩", kWood},
    {4324, 160, 160, "連弩", kWood},
    {4325, 160, 160, "井闌", kOlive},
    {4326, 160, 160, "霹靂車", kCrimson},
    {4327, 160, 160, "火炮", kCrimson},
    {4328, 160, 160, "象", kPurple},
    {4329, 160, 160, "木獸", kEarth},
    {4330, 160, 160, "蒙衝", kWater},
    {4331, 160, 160, "樓船", kWater},
};

// The skinned windows' title band right of the title: a tile repeated
// across it and an end piece under the title buttons, for each size class
// of window. The end is narrow so that a narrow window still shows its
// whole title.
constexpr int kBandTiles[] = {147, 142, 122, 105, 94};
constexpr int kBandEnds[] = {170, 143, 133, 115, 99, 98};
constexpr int kBandTileWidth = 32, kBandEndWidth = 48, kBandHeight = 24;
bool IsBandTile(int id) { return std::find(std::begin(kBandTiles), std::end(kBandTiles), id) != std::end(kBandTiles); }
bool IsBandEnd(int id) { return std::find(std::begin(kBandEnds), std::end(kBandEnds), id) != std::end(kBandEnds); }

// A lacquer ground between gold rules; the tile wraps across its width so
// that copies side by side show no seam.
void DrawBandPiece(Canvas& c, int id, bool end, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kLacquer, 2, 4, Hash(static_cast<std::uint32_t>(id), seed), 16,
          end ? 0 : c.width, 0, true);
  FillRect(c, 0, 1, c.width, 1, Shade(kGold, 6));
  FillRect(c, 0, c.height - 2, c.width, 1, Shade(kGold, 4));
  if (end) {
    FillRect(c, c.width - 2, 1, 1, c.height - 2, Shade(kGold, 6));
    FillRect(c, c.width - 1, 0, 1, c.height, Shade(kLacquer, 0));
  }
}

// The officer's action state: locked (a red bar) or free (a green disc).
constexpr int kActionLocked = 3232, kActionFree = 3239;

const FrameRow* FindFrame(int id) {
  for (const auto& row : kFrames)
    if (row.id == id) return &row;
  return nullptr;
}
const TitleRow* FindTitle(int id) {
  for (const auto& row : kTitles)
    if (row.id == id) return &row;
  return nullptr;
}
const PanelRow* FindPanel(int id) {
  for (const auto& row : kPanels)
    if (row.id == id) return &row;
  return nullptr;
}
const BadgeRow* FindBadge(int id) {
  for (const auto& row : kBadges)
    if (row.id == id) return &row;
  return nullptr;
}

// Text centred in a box, at the largest of 16 and 12 pixels that fits.
void CentredText(Canvas& c, int x, int y, int w, int h, const char* utf8, std::uint8_t colour, std::uint8_t outline) {
  int size = 16;
  if (TextWidth(utf8, size) > w - 2 || h < 18) size = 12;
  const int tw = TextWidth(utf8, size);
  DrawText(c, x + (w - tw) / 2, y + (h - size) / 2, utf8, size, colour, outline);
}

void DrawWindowFrame(Canvas& c, const FrameRow& f, std::uint32_t seed) { DrawInfoFrame(c, f.id, f.title, seed); }
void DrawTitlePlate(Canvas& c, const TitleRow& t, std::uint32_t seed) { DrawInfoTitle(c, t.id, t.title, seed); }

void DrawPanel(Canvas& c, const PanelRow& p, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, p.ramp, 2, 4, seed ^ static_cast<std::uint32_t>(p.id), 16, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kGold, 1, false);
  FillRect(c, 38, 3, 1, c.height - 6, Shade(kGold, 6));
  CentredText(c, 2, 0, 36, c.height, p.label, Shade(kGold, 9), kClear);
}

void DrawBadge(Canvas& c, const BadgeRow& b, std::uint32_t seed) { DrawInfoBadge(c, b.id, b.name, b.ramp, seed); }

}  // namespace
}  // namespace kit_info_art

std::optional<PictureShape> GetInfoArtShape(int id) {
  using namespace kit_info_art;
  if (const FrameRow* f = FindFrame(id)) return PictureShape{f->width, f->height, 1, false};
  if (FindTitle(id)) return PictureShape{160, 24, 1, false};
  if (const PanelRow* p = FindPanel(id)) return PictureShape{p->width, 24, 1, false};
  if (const BadgeRow* b = FindBadge(id)) return PictureShape{b->width, b->height, 1, b->width < 160};
  if (id == kActionLocked || id == kActionFree) return PictureShape{16, 16, 1, true};
  if (IsBandTile(id)) return PictureShape{kBandTileWidth, kBandHeight, 1, false};
  if (IsBandEnd(id)) return PictureShape{kBandEndWidth, kBandHeight, 1, false};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

void DrawInfoBadge(Canvas& c, int id, const char* name, int ramp, std::uint32_t seed) {
  using namespace kit_info_art;
  const bool big = c.height >= 48;
  Texture(c, 0, 0, c.width, c.height, ramp, 4, 6, seed ^ static_cast<std::uint32_t>(id), 8);
  Bevel(c, 0, 0, c.width, c.height, ramp, 1, false);
  if (big) {
    // A seal above the name.
    const int r = std::min(c.width, c.height - 20) / 2 - 4;
    FillEllipse(c, c.width / 2, 4 + r, r, r, Shade(ramp, 8));
    FillEllipse(c, c.width / 2, 4 + r, r - 3, r - 3, Shade(ramp, 2));
    CentredText(c, 0, c.height - 20, c.width, 20, name, Shade(kPaper, 9), Shade(ramp, 0));
  } else {
    CentredText(c, 0, 0, c.width, c.height, name, Shade(kPaper, 9), Shade(ramp, 0));
  }
}

void DrawInfoFrame(Canvas& c, int id, const char* title, std::uint32_t seed) {
  using namespace kit_info_art;
  // A paper body inside a lacquered rim, the title band above.
  Texture(c, 0, 0, c.width, c.height, kPaper, 6, 8, Hash(static_cast<std::uint32_t>(id), seed), 32);
  Texture(c, 0, 0, c.width, 36, kLacquer, 2, 4, Hash(static_cast<std::uint32_t>(id), seed + 1), 24, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kLacquer, 4, false);
  Bevel(c, 4, 4, c.width - 8, c.height - 8, kGold, 1, false);
  FillRect(c, 5, 35, c.width - 10, 1, Shade(kGold, 5));
  Bevel(c, 14, 38, c.width - 28, c.height - 52, kPaper, 1, true);
  // Within the band's top 24 rows: a window's title bar covers it whole
  // (never half a line of it), a window without one shows it.
  DrawText(c, 20, 4, title, 16, Shade(kGold, 8), Shade(kLacquer, 1));
}

void DrawInfoTitle(Canvas& c, int id, const char* title, std::uint32_t seed) {
  using namespace kit_info_art;
  Texture(c, 0, 0, c.width, c.height, kCrimson, 3, 5, seed ^ static_cast<std::uint32_t>(id), 24, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  DrawText(c, 16, (c.height - 16) / 2, title, 16, Shade(kGold, 9), Shade(kLacquer, 0));
}

bool DrawInfoPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_info_art;
  if (const FrameRow* f = FindFrame(r.id)) {
    DrawWindowFrame(c, *f, r.seed);
    return true;
  }
  if (const TitleRow* t = FindTitle(r.id)) {
    DrawTitlePlate(c, *t, r.seed);
    return true;
  }
  if (const PanelRow* p = FindPanel(r.id)) {
    DrawPanel(c, *p, r.seed);
    return true;
  }
  if (const BadgeRow* b = FindBadge(r.id)) {
    DrawBadge(c, *b, r.seed);
    return true;
  }
  if (IsBandTile(r.id) || IsBandEnd(r.id)) {
    DrawBandPiece(c, r.id, IsBandEnd(r.id), r.seed);
    return true;
  }
  if (r.id == kActionLocked) {
    FillEllipse(c, 8, 8, 7, 7, Shade(kCrimson, 5));
    FillRect(c, 3, 7, 10, 3, Shade(kPaper, 9));
    return true;
  }
  if (r.id == kActionFree) {
    FillEllipse(c, 8, 8, 7, 7, Shade(kGrass, 5));
    FillEllipse(c, 8, 8, 3, 3, Shade(kPaper, 9));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
