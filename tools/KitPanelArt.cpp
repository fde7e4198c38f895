#include "tools/KitPanelArt.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_panel_art {
namespace {

constexpr int kButtonPhases = 4;  // normal, hover, pressed, disabled

// The panel's pieces by id: size of one phase, phases, transparent ground.
struct Piece {
  int first, last, width, height, phases;
  bool sprite;
};
constexpr Piece kPieces[] = {
    {294, 294, 12, 20, 1, true},  // the help strip's left end, its middle (repeated) and right end
    {295, 295, 4, 20, 1, true},
    {296, 296, 12, 20, 1, true},
    {740, 849, kPanelMarkerSize, kPanelMarkerSize, kButtonPhases, true},  // city markers, two looks
    {850, 853, 24, 24, 1, true},  // position marks, centred 3 pixels up-left of the marker's middle
    {854, 855, 48, 24, kButtonPhases, true},                               // top-row buttons
    {856, 856, 44, 24, kButtonPhases, true},                               // officer information
    {857, 857, 48, 24, kButtonPhases, true},
    {858, 858, 44, 24, kButtonPhases, true},
    {859, 860, 48, 24, kButtonPhases, true},
    {861, 861, 24, 24, kButtonPhases, true},  // look switch
    {862, 866, 44, 24, kButtonPhases, true},  // ruler, city and officer information
    {867, 867, 96, 28, 1, true},              // the look menu's plate
    {868, 869, 24, 20, kButtonPhases, true},  // previous / next city
    {870, 870, 48, 24, kButtonPhases, true},
    {871, 872, 96, 32, kButtonPhases, true},  // sub-menu items
    {873, 873, 120, 96, 1, true},             // sub-menu frames
    {874, 874, 120, 144, 1, true},
    {875, 877, 96, 32, kButtonPhases, true},
    {878, 881, 48, 28, 1, true},  // seasons
    {882, 882, 120, 248, 1, true},
    {883, 888, 96, 32, kButtonPhases, true},
    {889, 889, 236, 188, 1, false},  // the realm map, second look
    {890, 890, 120, 212, 1, true},
    {891, 895, 96, 32, kButtonPhases, true},
    {896, 896, 152, 224, 1, true},     // the information block's label sheet
    {897, 897, 152, 360, 1, false},    // status backgrounds: strategist
    {898, 899, 152, 324, 1, false},    // governor, ruler
    {900, 901, 152, 306, 1, false},    // free officer, ordinary officer
    {902, 902, 152, 136, 1, true},     // status label sheets: strategist
    {903, 903, 152, 82, 1, true},      // ordinary officer
    {904, 905, 152, 100, 1, true},     // ruler, governor
    {906, 906, 152, 82, 1, true},      // free officer
    {907, 907, 236, 188, 1, false},    // the realm map
    {908, 908, 120, 60, 1, true},      // the operations view's small lists
    {909, 909, 120, 140, 1, true},
    {910, 911, 96, 32, kButtonPhases, true},
    {912, 912, 120, 100, 1, true},
    {913, 918, 548, 412, 1, true},  // function panel frames by status
};

const Piece* FindPiece(int id) {
  for (const Piece& p : kPieces)
    if (id >= p.first && id <= p.last) return &p;
  return nullptr;
}

// The command bar of each status along the bottom of the main map: its
// frame, its group buttons (width of one phase, top row) and the place of
// the city's name plate (its own picture, 64 x 16) on its raised left end.
struct BarLook {
  int frame, first, last, buttonW, buttonY, cityX, cityY;
};
constexpr BarLook kBarLooks[] = {
    {368, 369, 379, 52, 80, 16, 80},   // ruler
    {391, 392, 401, 40, 104, 14, 51},  // strategist
    {351, 352, 360, 40, 128, 19, 66},  // ordinary officer
    {380, 381, 390, 44, 112, 26, 42},  // governor
    {361, 362, 367, 56, 100, 15, 55},  // free officer
};
constexpr int kCityPlateW = 64, kCityPlateH = 16;
constexpr int kBarWidth = 800, kBarButtonH = 40, kBarHeight = 240;

// The command sub-menus: a framed board holds its items stacked 40 apart;
// the ruler's items stand unframed above their button.
struct SubBoard {
  int frame, items;
};
constexpr SubBoard kSubBoards[] = {
    {497, 2}, {493, 6}, {494, 5}, {500, 6}, {498, 4}, {501, 3}, {499, 3}, {495, 7},  // governor
    {543, 5}, {539, 6}, {540, 5}, {546, 6}, {544, 4}, {547, 3}, {545, 3}, {541, 6},  // strategist
    {406, 2}, {402, 1}, {403, 6}, {407, 4}, {409, 3}, {408, 3}, {404, 6},            // ordinary officer
    {437, 2}, {436, 3}, {435, 6},                                                    // free officer
};
constexpr int kSubItemW = 96, kSubItemH = 36, kRulerItemW = 80, kRulerItemH = 40;

// Command words by button picture.
struct CommandWords {
  int image;
  const char* text;
};
constexpr CommandWords kCommandWords[] = {
    // ruler's bar and its unframed sub-menus
    {369, "人事"}, {370, "任免"}, {371, "外交"}, {372, "軍事"}, {373, "內政"}, {374, "計謀"}, {375, "諜報"},
    {376, "財產"}, {377, "交友"}, {378, "自己"}, {379, "結束"},
    {491, "輸送"}, {490, "召集"}, {463, "移動"}, {477, "搜索"}, {486, "錄用"},
    {488, "朝廷"}, {457, "毀約"}, {468, "勸告"}, {473, "共同"}, {452, "同盟"}, {479, "使者"},
    {449, "賣出"}, {471, "購入"}, {472, "訓練"}, {487, "徵兵"}, {482, "出征"},
    {459, "修補"}, {454, "技術"}, {478, "生產"}, {451, "治安"}, {481, "商業"}, {467, "開墾"},
    {456, "破壞"}, {474, "埋伏"}, {475, "流言"}, {476, "攏絡"},
    {466, "解雇"}, {450, "沒收"}, {465, "授與"}, {462, "評定"}, {480, "將軍"}, {483, "太守"}, {455, "軍師"},
    {461, "俸祿"}, {458, "領出"}, {470, "捐贈"}, {489, "賣"}, {469, "買"},
    {460, "拜訪"}, {492, "贈與"}, {485, "書信"}, {453, "下野"}, {464, "巡察"}, {484, "鍛鍊"},
    // governor
    {381, "人事"}, {382, "外交"}, {383, "軍事"}, {384, "內政"}, {385, "計謀"}, {386, "諜報"}, {387, "財產"},
    {388, "交友"}, {389, "自己"}, {390, "結束"},
    {537, "輸送"}, {514, "移動"}, {505, "朝廷"}, {511, "毀約"}, {517, "勸告"}, {522, "共同"}, {507, "同盟"},
    {529, "使者"}, {502, "賣出"}, {520, "購入"}, {521, "訓練"}, {504, "徵兵"}, {531, "出征"}, {512, "修補"},
    {509, "技術"}, {528, "生產"}, {503, "治安"}, {530, "商業"}, {516, "開墾"}, {510, "破壞"}, {523, "埋伏"},
    {525, "流言"}, {527, "攏絡"}, {519, "捐贈"}, {536, "賣"}, {518, "買"}, {513, "拜訪"}, {538, "贈與"},
    {535, "書信"}, {524, "叛變"}, {506, "獨立"}, {508, "下野"}, {532, "推薦"}, {533, "探訪"}, {515, "巡察"},
    {534, "鍛鍊"},
    // strategist
    {392, "人事"}, {393, "外交"}, {394, "軍事"}, {395, "內政"}, {396, "計謀"}, {397, "諜報"}, {398, "財產"},
    {399, "交友"}, {400, "自己"}, {401, "結束"},
    {584, "輸送"}, {583, "召集"}, {560, "移動"}, {576, "搜索"}, {581, "錄用"}, {551, "朝廷"}, {556, "毀約"},
    {563, "勸告"}, {568, "共同"}, {552, "同盟"}, {573, "使者"}, {548, "賣出"}, {566, "購入"}, {567, "訓練"},
    {550, "徵兵"}, {575, "出征"}, {558, "修補"}, {554, "技術"}, {572, "生產"}, {549, "治安"}, {574, "商業"},
    {562, "開墾"}, {555, "破壞"}, {569, "埋伏"}, {570, "流言"}, {571, "攏絡"}, {565, "捐贈"}, {582, "賣"},
    {564, "買"}, {559, "拜訪"}, {585, "贈與"}, {580, "書信"}, {557, "反叛"}, {553, "下野"}, {577, "推薦"},
    {578, "探訪"}, {561, "巡察"}, {579, "鍛鍊"},
    // ordinary officer
    {352, "人事"}, {353, "軍事"}, {354, "內政"}, {355, "計謀"}, {356, "諜報"}, {357, "財產"}, {358, "交友"},
    {359, "自己"}, {360, "結束"},
    {433, "輸送"}, {417, "移動"}, {422, "訓練"}, {415, "修補"}, {412, "技術"}, {426, "生產"}, {410, "治安"},
    {428, "商業"}, {419, "開墾"}, {413, "破壞"}, {423, "埋伏"}, {424, "流言"}, {425, "攏絡"}, {421, "捐贈"},
    {432, "賣"}, {420, "買"}, {416, "拜訪"}, {434, "贈與"}, {431, "書信"}, {414, "反叛"}, {411, "下野"},
    {427, "推薦"}, {429, "探訪"}, {418, "巡察"}, {430, "鍛鍊"},
    // free officer
    {362, "流浪"}, {363, "諜報"}, {364, "財產"}, {365, "交友"}, {366, "自己"}, {367, "結束"},
    {447, "賣"}, {442, "買"}, {440, "拜訪"}, {448, "贈與"}, {446, "書信"}, {443, "仕官"}, {439, "起義"},
    {438, "反叛"}, {444, "探訪"}, {441, "巡察"}, {445, "鍛鍊"},
};
const char* CommandWordsOf(int image) {
  for (const CommandWords& w : kCommandWords)
    if (w.image == image) return w.text;
  return nullptr;
}

const BarLook* FindBar(int frame) {
  for (const BarLook& b : kBarLooks)
    if (b.frame == frame) return &b;
  return nullptr;
}
const BarLook* FindBarOfButton(int id) {
  for (const BarLook& b : kBarLooks)
    if (id >= b.first && id <= b.last) return &b;
  return nullptr;
}
const SubBoard* FindSubBoard(int id) {
  for (const SubBoard& s : kSubBoards)
    if (s.frame == id) return &s;
  return nullptr;
}
// Sub-menu items of the ruler (449-492) stand alone; the others sit on boards.
bool IsRulerItem(int id) { return id >= 449 && id <= 492; }

std::optional<PictureShape> GetCommandBarShape(int id) {
  // Tall enough for the help line under the buttons and for every row of
  // the city block that stands on the bar's right (the bar is bottom-aligned).
  if (const BarLook* b = FindBar(id)) return PictureShape{kBarWidth, std::max(b->buttonY + kBarButtonH + 8, kBarHeight), 1, true};
  if (const BarLook* b = FindBarOfButton(id))
    return PictureShape{b->buttonW * kButtonPhases, kBarButtonH, kButtonPhases, true};
  if (const SubBoard* s = FindSubBoard(id)) return PictureShape{124, 40 * s->items + 20, 1, true};
  if (CommandWordsOf(id)) {
    const bool ruler = IsRulerItem(id);
    return PictureShape{(ruler ? kRulerItemW : kSubItemW) * kButtonPhases, ruler ? kRulerItemH : kSubItemH,
                        kButtonPhases, true};
  }
  return std::nullopt;
}

}  // namespace
}  // namespace kit_panel_art

const char* GetCommandButtonWords(int image) { return kit_panel_art::CommandWordsOf(image); }

std::optional<PictureShape> GetPanelArtShape(int id) {
  using namespace kit_panel_art;
  if (auto bar = GetCommandBarShape(id)) return bar;
  const Piece* p = FindPiece(id);
  if (!p) return std::nullopt;
  return PictureShape{p->width * p->phases, p->height, p->phases, p->sprite};
}

}  // namespace tavo::tool

namespace tavo::tool::art {

namespace kit_panel_art {
namespace {

using namespace tool::kit_panel_art;

// The 54 flag colours: nine hues, each in six shades from light to dark, in
// the order the game's flag numbers run.
constexpr int kFlagRamps[9] = {kCrimson, kNavy, kLeaf, kGold, kPurple, kOrange, kTeal, kWood, kBlossom};
std::uint8_t FlagShade(int flag, int lift) {
  return Shade(kFlagRamps[flag % 9], 8 - flag / 9 + lift);
}

// Words on the buttons and sheets, by picture id.
struct Words {
  int id;
  const char* text;
};
constexpr Words kButtonWords[] = {
    {854, "地圖"},     {855, "編輯"},     {856, "武將"},     {857, "版本"},     {858, "武將"},
    {859, "一覽"},     {860, "檔案"},     {862, "武將"},     {863, "君主"},     {864, "武將"},
    {865, "都市"},     {866, "武將"},     {870, "切換"},     {871, "武將編輯"}, {872, "都市編輯"},
    {875, "說明"},     {876, "操作說明"}, {877, "版本資訊"}, {883, "官爵一覽"}, {884, "任務一覽"},
    {885, "武將年表"}, {886, "武將一覽"}, {887, "勢力一覽"}, {888, "都市一覽"}, {891, "存檔"},
    {892, "讀檔"},     {893, "設定"},     {894, "回到標題"}, {895, "結束遊戲"},
    {910, "部隊一覽"}, {911, "計略一覽"},
};
const char* ButtonWords(int id) {
  for (const Words& w : kButtonWords)
    if (w.id == id) return w.text;
  return CommandWordsOf(id);
}

// The body colour of each status's panels: ruler, governor, strategist,
// ordinary officer, free officer.
constexpr int kStatusRamps[5] = {kLacquer, kNavy, kTeal, kWood, kOlive};

void CentredText(Canvas& c, int y, int h, const char* text, int size, std::uint8_t colour, std::uint8_t outline) {
  if (!text) return;
  const int w = TextWidth(text, size);
  DrawText(c, (c.width - w) / 2, y + (h - size) / 2 - 1, text, size, colour, outline);
}

// A rounded plate: the corners left clear.
void Plate(Canvas& c, int x, int y, int w, int h, std::uint8_t colour) {
  FillRect(c, x + 1, y, w - 2, h, colour);
  FillRect(c, x, y + 1, w, h - 2, colour);
}

void DrawButton(Canvas& all, int id, int ramp, std::uint32_t seed) {
  const int w = all.width / kButtonPhases;
  const char* words = ButtonWords(id);
  for (int p = 0; p < kButtonPhases; ++p) {
    Canvas c = all.Sub(p * w, 0, w, all.height);
    const int body = p == 3 ? kStone : ramp;
    const int lo = p == 1 ? 4 : p == 3 ? 3 : 2, hi = lo + 2;
    Plate(c, 0, 0, c.width, c.height, Shade(kGold, p == 3 ? 3 : 6));
    Texture(c, 1, 1, c.width - 2, c.height - 2, body, lo, hi, seed, 8, 0, 0, body == kWood);
    Bevel(c, 1, 1, c.width - 2, c.height - 2, p == 3 ? kStone : kGold, 1, p == 2);
    const int shift = p == 2 ? 1 : 0;
    Canvas inner = c.Sub(shift, shift, c.width - shift, c.height - shift);
    const std::uint8_t ink = p == 3 ? Shade(kStone, 6) : p == 1 ? Shade(kGold, 9) : kPaperIndex;
    if (words) {
      const int size = c.height >= 30 ? 16 : 12;
      CentredText(inner, 0, c.height, words, std::strlen(words) > 6 && c.width < 60 ? 10 : size, ink, kInkIndex);
    } else if (id == 868 || id == 869) {  // previous / next city
      const int cx = c.width / 2, cy = c.height / 2;
      if (id == 868)
        FillTriangle(inner, cx - 5, cy, cx + 4, cy - 6, cx + 4, cy + 6, ink);
      else
        FillTriangle(inner, cx + 5, cy, cx - 4, cy - 6, cx - 4, cy + 6, ink);
    } else if (id == 861) {  // the look switch: an eye
      const int cx = c.width / 2, cy = c.height / 2;
      FillEllipse(inner, cx, cy, 8, 4, ink);
      FillEllipse(inner, cx, cy, 3, 3, Shade(ramp, 2));
    }
  }
}

// A city marker: a pennant in the force's flag colour (first look) or a
// round seal (second look); flag < 0 is an unowned city.
void DrawMarker(Canvas& all, int flag, bool look) {
  const int w = all.width / kButtonPhases;
  for (int p = 0; p < kButtonPhases; ++p) {
    Canvas c = all.Sub(p * w, 0, w, all.height);
    const int s = p == 2 ? 1 : 0;
    std::uint8_t body = flag < 0 ? Shade(kPaper, 8) : FlagShade(flag, 0);
    std::uint8_t light = flag < 0 ? Shade(kPaper, 9) : FlagShade(flag, 2);
    std::uint8_t edge = p == 1 ? Shade(kGold, 9) : kInkIndex;
    if (p == 3) body = Shade(kStone, 4), light = Shade(kStone, 5), edge = Shade(kStone, 2);
    if (!look) {
      FillRect(c, 2 + s, 1 + s, 2, 14, edge);                    // pole
      FillRect(c, 4 + s, 1 + s, 11, 9, edge);                    // flag outline
      FillRect(c, 5 + s, 2 + s, 9, 7, body);                     // the cloth
      FillRect(c, 5 + s, 2 + s, 9, 2, light);                    // its lit fold
      FillTriangle(c, 15 + s, 3 + s, 15 + s, 7 + s, 12 + s, 5 + s, kClear);  // swallowtail
      FillRect(c, 1 + s, 14 + s, 4, 1, edge);                    // foot
    } else {
      FillEllipse(c, 8 + s, 8 + s, 7, 7, edge);
      FillEllipse(c, 8 + s, 8 + s, 6, 6, p == 3 ? body : Shade(kGold, 6));
      FillEllipse(c, 8 + s, 8 + s, 4, 4, body);
      FillEllipse(c, 7 + s, 7 + s, 1, 1, light);
    }
  }
}

// The marks around a marker: the shown city (corner brackets or a gold
// ring) and the officer's own city (a red ring or red brackets).
void DrawMark(Canvas& c, bool ownCity, bool look) {
  const std::uint8_t colour = ownCity ? Shade(kCrimson, 8) : Shade(kGold, 8);
  const std::uint8_t dark = ownCity ? Shade(kCrimson, 2) : Shade(kGold, 1);
  const bool ring = ownCity != look;
  if (ring) {
    FillEllipse(c, 11, 11, 10, 10, dark);
    FillEllipse(c, 11, 11, 9, 9, colour);
    FillEllipse(c, 11, 11, 7, 7, kClear);
    return;
  }
  for (int corner = 0; corner < 4; ++corner) {
    const int x = corner & 1 ? 22 - 7 : 0, y = corner & 2 ? 22 - 7 : 0;
    const int hx = x, vy = y;
    FillRect(c, hx, corner & 2 ? y + 4 : y, 7, 3, dark);
    FillRect(c, corner & 1 ? x + 4 : x, vy, 3, 7, dark);
    FillRect(c, hx + 1, corner & 2 ? y + 5 : y + 1, 5, 1, colour);
    FillRect(c, corner & 1 ? x + 5 : x + 1, vy + 1, 1, 5, colour);
  }
}

void DrawSeason(Canvas& c, int season) {
  static constexpr int kRamps[4] = {kBlossom, kLeaf, kOrange, kSnow};
  static constexpr const char* kNames[4] = {"春", "夏", "秋", "冬"};
  const int ramp = kRamps[season];
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 5));
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(ramp, season == 3 ? 5 : 4));
  FillRect(c, 1, 1, c.width - 2, 3, Shade(ramp, 7));
  // A sprig of the season beside its name.
  for (int i = 0; i < 4; ++i) FillEllipse(c, 8 + (i % 2) * 5, 7 + i * 4, 2, 2, Shade(ramp, 8 - i % 2));
  Line(c, 4, 24, 14, 4, Shade(kWood, 2));
  DrawText(c, 20, 5, kNames[season], 18, kPaperIndex, kInkIndex);
}

// The small realm map of the function panel: land, two great rivers and
// the sea to the east; the second look is an old paper map.
void DrawRealmMap(Canvas& c, bool paper, std::uint32_t seed) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int jitter = Noise(seed, x, y, 16) / 16 - 8;
      const int coast = 228 - std::max(0, y - 96) * 2 / 3 + jitter;
      const bool land = x < coast;
      const int n = Noise2(seed ^ 0x55u, x, y, 24);
      std::uint8_t colour;
      if (paper)
        colour = land ? Shade(kPaper, 5 + n / 90) : Shade(kSand, 3 + n / 128);
      else if (!land)
        colour = Shade(kWater, 3 + n / 128);
      else
        colour = x < 60 && n > 140 ? Shade(kEarth, 4 + n / 100) : Shade(kGrass, 3 + n / 90);
      if (land && x + 1 >= coast) colour = paper ? kShadowIndex : Shade(kSand, 7);
      c.Put(x, y, colour);
    }
  // The northern and the southern river, west to east.
  const std::uint8_t river = paper ? Shade(kNavy, 4) : Shade(kWater, 6);
  for (int x = 0; x < c.width - 10; ++x) {
    const int north = 58 + (Noise(seed ^ 7u, x, 0, 32) - 128) / 6 + (x < 90 ? (90 - x) / 4 : 0);
    const int south = 122 + (Noise(seed ^ 9u, x, 0, 32) - 128) / 6;
    FillRect(c, x, north, 1, 2, river);
    FillRect(c, x, south, 1, 2, river);
  }
  Bevel(c, 0, 0, c.width, c.height, kGold, 1, true);
}

// The information block: the label sheet of the common rows, and the
// sheets of each status's further rows.
struct Row {
  int y;
  const char* label;
};
void DrawLabels(Canvas& c, const Row* rows, int count, int top) {
  for (int i = 0; i < count; ++i) {
    const int y = rows[i].y - top;
    FillRect(c, 8, y + 15, c.width - 16, 1, Shade(kGold, 4));
    DrawText(c, 10, y + 2, rows[i].label, 12, Shade(kGold, 9), kInkIndex);
  }
}
void DrawSheetEdges(Canvas& c, bool top, bool bottom) {
  // A dark sheet under the rows: the status picture below it is only half
  // drawn, and the town's roofs and walls would show through the figures.
  FillRect(c, 0, 0, c.width, c.height, Shade(kWood, 1));
  FillRect(c, 0, 0, 2, c.height, Shade(kGold, 6));
  FillRect(c, c.width - 2, 0, 2, c.height, Shade(kGold, 3));
  if (top) FillRect(c, 0, 0, c.width, 2, Shade(kGold, 7));
  if (bottom) FillRect(c, 0, c.height - 2, c.width, 2, Shade(kGold, 3));
}
void DrawCommonSheet(Canvas& c) {
  static constexpr Row kRows[] = {{39, "君主"},  {57, "太守"},  {82, "金"},    {100, "糧"},  {118, "人口"},
                                  {136, "開發"}, {154, "商業"}, {172, "治安"}, {190, "技術"}, {208, "防禦"}};
  DrawSheetEdges(c, true, false);
  // The frame of the owner's colour bar and of the feature picture.
  FillRect(c, 6, 6, 106, 1, Shade(kGold, 8));
  FillRect(c, 6, 31, 106, 1, Shade(kGold, 3));
  FillRect(c, 6, 6, 1, 26, Shade(kGold, 8));
  FillRect(c, 111, 6, 1, 26, Shade(kGold, 3));
  FillRect(c, 8, 76, c.width - 16, 1, Shade(kGold, 7));
  DrawLabels(c, kRows, 10, 0);
}
void DrawStatusSheet(Canvas& c, int status) {
  static constexpr Row kRuler[] = {{226, "兵士"}, {244, "武將"}, {262, "在野"}, {280, "名聲"}, {298, "委任"}};
  static constexpr Row kGovernor[] = {{226, "兵士"}, {244, "武將"}, {262, "親密"}, {280, "名聲"}, {298, "委任"}};
  static constexpr Row kStrategist[] = {{226, "兵士"}, {244, "武將"}, {262, "在野"}, {280, "軍師"},
                                        {298, "親密"}, {316, "名聲"}, {334, "委任"}};
  static constexpr Row kGeneral[] = {{226, "親密"}, {244, "太守"}, {262, "名聲"}, {280, "委任"}};
  static constexpr Row kFree[] = {{226, "兵士"}, {244, "武將"}, {262, "在野"}, {280, "名聲"}};
  DrawSheetEdges(c, false, true);
  switch (status) {
    case 0:
      DrawLabels(c, kRuler, 5, 224);
      break;
    case 1:
      DrawLabels(c, kGovernor, 5, 222);
      break;
    case 2:
      DrawLabels(c, kStrategist, 7, 224);
      break;
    case 3:
      DrawLabels(c, kGeneral, 4, 224);
      break;
    default:
      DrawLabels(c, kFree, 4, 222);
  }
}

// Sub-menu frames and the look menu's plate: a lacquered board.
void DrawBoard(Canvas& c, int ramp, std::uint32_t seed) {
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 6));
  // Calm lacquer, so the worded items stand out on it.
  Texture(c, 2, 2, c.width - 4, c.height - 4, ramp, 1, 2, seed, 32);
  Bevel(c, 1, 1, c.width - 2, c.height - 2, kGold, 1, false);
  FillRect(c, 4, 4, c.width - 8, 1, Shade(kGold, 4));
}

// The function panel: a column down the left edge holding the realm map,
// the date, the officer's face, name and action points, and a strip along
// the top holding the system buttons.
void DrawFunctionFrame(Canvas& c, int status, std::uint32_t seed) {
  constexpr int kColumnW = 258, kStripH = 26;
  const int ramp = kStatusRamps[status];
  // A calm grained board: the map, the face and the buttons stand on it.
  Texture(c, 0, 0, kColumnW, c.height - 2, ramp, 1, 2, seed, 32, 0, 0, true);
  Texture(c, kColumnW, 0, c.width - kColumnW - 2, kStripH, ramp, 1, 2, seed, 32, 0, 0, true);
  // Gold edges along the outside of the L.
  const std::uint8_t gold = Shade(kGold, 7), dark = Shade(kGold, 2);
  FillRect(c, kColumnW - 2, kStripH, 2, c.height - kStripH, dark);
  FillRect(c, 0, c.height - 4, kColumnW, 2, dark);
  FillRect(c, kColumnW, kStripH - 2, c.width - kColumnW - 2, 2, dark);
  FillRect(c, c.width - 4, 0, 2, kStripH, dark);
  FillRect(c, 0, 0, 2, c.height - 4, gold);
  // Wells: the realm map, the date, the face, the name and the points.
  Bevel(c, 10, 0, 240, 190, kGold, 2, true);
  Bevel(c, 6, 186, 136, 32, kGold, 1, true);
  FillRect(c, 7, 187, 134, 30, Shade(ramp, 0));
  DrawText(c, 36, 195, "年", 14, Shade(kGold, 9), kInkIndex);
  DrawText(c, 72, 195, "月", 14, Shade(kGold, 9), kInkIndex);
  Bevel(c, 6, 221, 70, 86, kGold, 2, true);
  FillRect(c, 8, 223, 66, 82, Shade(kStone, 1));
  Bevel(c, 6, 356, 66, 20, kGold, 1, true);  // left of the officer button
  FillRect(c, 7, 357, 64, 18, Shade(ramp, 0));
  DrawText(c, 8, 389, "行動", 14, Shade(kGold, 9), kInkIndex);
  Bevel(c, 42, 386, 34, 20, kGold, 1, true);
  FillRect(c, 43, 387, 32, 18, Shade(ramp, 0));
  // The corners of the L are cut round.
  FillTriangle(c, c.width - 12, kStripH, c.width, kStripH, c.width, kStripH - 12, kClear);
  FillTriangle(c, kColumnW, c.height, kColumnW - 14, c.height, kColumnW, c.height - 14, kClear);
}

// A piece of the help strip under the panels: gold rails along the top and
// the bottom, closed by rounded ends; the inside stays clear, so the strip's
// darkened backing shows through behind its text. part: 0 left end, 1 the
// middle that repeats, 2 right end.
void DrawHelpStripPiece(Canvas& c, int part) {
  const std::uint8_t gold = Shade(kGold, 7), dark = Shade(kGold, 2);
  const int w = c.width, h = c.height;
  auto rails = [&](int x0, int x1) {
    FillRect(c, x0, 1, x1 - x0, 1, gold);
    FillRect(c, x0, 2, x1 - x0, 1, dark);
    FillRect(c, x0, h - 3, x1 - x0, 1, dark);
    FillRect(c, x0, h - 2, x1 - x0, 1, gold);
  };
  if (part == 1) {
    rails(0, w);
    return;
  }
  // An end: the rails bend round into a post with a gold stud before it.
  const bool left = part == 0;
  const int post = left ? 2 : w - 4;
  rails(left ? 4 : 0, left ? w : w - 4);
  FillRect(c, post, 3, 2, h - 6, gold);
  FillRect(c, left ? post + 2 : post - 1, 3, 1, h - 6, dark);
  for (int k = 0; k < 2; ++k) {  // the rounded corners
    c.Put(left ? 3 + k : w - 4 - k, 2 - k, gold);
    c.Put(left ? 3 + k : w - 4 - k, h - 3 + k, gold);
  }
  const int stud = left ? 7 : w - 8;
  FillEllipse(c, stud, h / 2, 2, 2, gold);
  c.Put(stud, h / 2, Shade(kGold, 9));
}

// The command bar: a grained strip along the bottom of the screen holding
// the group buttons. Where the city's name plate stands above the strip, it
// hangs on a signboard held up by two posts, the map showing between them,
// so the plate's place never reads as an empty box; above the strip the map
// shows through.
void DrawCommandBar(Canvas& c, const BarLook& bar, int ramp, std::uint32_t seed) {
  constexpr int kPlaqueW = 112;
  const int strip = bar.buttonY - 8, plaque = std::min(strip, bar.cityY - 8);
  const int board = std::min(strip, bar.cityY + kCityPlateH + 8);
  Texture(c, 0, strip, c.width, c.height - strip, ramp, 1, 2, seed, 32, 0, 0, true);
  Texture(c, 0, plaque, kPlaqueW, board - plaque, ramp, 1, 2, seed, 32, 0, 0, true);
  const std::uint8_t gold = Shade(kGold, 7), dark = Shade(kGold, 2);
  for (int x : {14, kPlaqueW - 22}) {
    FillRect(c, x, board, 8, strip - board, Shade(ramp, 1));
    FillRect(c, x + 6, board, 2, strip - board, dark);
  }
  FillRect(c, 0, strip, c.width, 2, gold);
  FillRect(c, 0, plaque, kPlaqueW, 2, gold);
  FillRect(c, kPlaqueW - 2, plaque, 2, board - plaque, dark);
  if (board < strip) FillRect(c, 0, board - 2, kPlaqueW, 2, dark);
  FillRect(c, 0, c.height - 2, c.width, 2, dark);
  // The well the city's name plate sits in, and a groove under the buttons.
  Bevel(c, bar.cityX - 3, bar.cityY - 3, kCityPlateW + 6, kCityPlateH + 6, kGold, 1, true);
  FillRect(c, kPlaqueW + 4, bar.buttonY + kBarButtonH + 2, c.width - kPlaqueW - 12, 1, Shade(kGold, 4));
}

}  // namespace
}  // namespace kit_panel_art

bool DrawMainMapPanelPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_panel_art;
  const int id = r.id;
  if (!GetPanelArtShape(id)) return false;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(id), r.seed);
  // The command bars and their buttons wear their status's colour.
  for (int i = 0; i < 5; ++i) {
    const BarLook& b = kBarLooks[i];
    if (id == b.frame) {
      DrawCommandBar(c, b, kStatusRamps[i], r.seed);
      return true;
    }
    if (id >= b.first && id <= b.last) {
      DrawButton(c, id, kStatusRamps[i], seed);
      return true;
    }
  }
  if (FindSubBoard(id)) {
    DrawBoard(c, kLacquer, seed);
    return true;
  }
  if (id >= 294 && id <= 296) {
    DrawHelpStripPiece(c, id - 294);
  } else if (id >= kPanelMarkerFirst && id < kPanelMarkerFirst + kPanelFlagCount) {
    DrawMarker(c, id - kPanelMarkerFirst, false);
  } else if (id >= kPanelMarkerLookFirst && id < kPanelMarkerLookFirst + kPanelFlagCount) {
    DrawMarker(c, id - kPanelMarkerLookFirst, true);
  } else if (id == 794 || id == 849) {
    DrawMarker(c, -1, id == 849);
  } else if (id >= 850 && id <= 853) {
    DrawMark(c, id >= 852, id == 851 || id == 853);
  } else if (id >= 878 && id <= 881) {
    DrawSeason(c, id - 878);
  } else if (id == 889 || id == 907) {
    DrawRealmMap(c, id == 889, r.seed);
  } else if (id == 896) {
    DrawCommonSheet(c);
  } else if (id >= 897 && id <= 901) {
    static constexpr int kStatus[5] = {2, 1, 0, 4, 3};  // 897 strategist .. 901 ordinary officer
    Texture(c, 0, 0, c.width, c.height, kStatusRamps[kStatus[id - 897]], 0, 2, seed, 16);
  } else if (id >= 902 && id <= 906) {
    static constexpr int kStatus[5] = {2, 3, 0, 1, 4};  // 902 strategist .. 906 free officer
    DrawStatusSheet(c, kStatus[id - 902]);
  } else if (id == 867 || id == 873 || id == 874 || id == 882 || id == 890 || (id >= 908 && id <= 909) ||
             id == 912) {
    DrawBoard(c, kLacquer, seed);
  } else if (id >= 913 && id <= 918) {
    static constexpr int kStatus[6] = {0, 0, 1, 2, 3, 4};  // 913 and 914 ruler, 915 governor ..
    DrawFunctionFrame(c, kStatus[id - 913], r.seed);
  } else {
    // The officer buttons wear their status's colour.
    int ramp = kWood;
    if (id == 862) ramp = kStatusRamps[0];
    if (id == 864) ramp = kStatusRamps[1];
    if (id == 856) ramp = kStatusRamps[2];
    if (id == 858) ramp = kStatusRamps[3];
    if (id == 866) ramp = kStatusRamps[4];
    DrawButton(c, id, ramp, seed);
  }
  return true;
}

}  // namespace tavo::tool::art
