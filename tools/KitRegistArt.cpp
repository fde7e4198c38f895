// New-officer registration's art. The pages are the title's landscape with
// lacquer boards where the dialogs' lists, trees and controls sit, a title
// plate beside OK and Cancel, and the labels of their rows; the buttons are
// plates of four looks (raised, sunk, lit, grey) with their words.
#include "tools/KitRegistArt.h"

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_regist_art {
namespace {

using namespace art;

constexpr int kLooks = 4;

struct Rect {
  int x, y, w, h;
};
struct Label {
  int x, y;
  const char* text;  // UTF-8
};
struct Page {
  int id;
  const char* title;
  int titleX;
  Rect boards[4];
  int boardCount;
  Label labels[24];
  int labelCount;
};
constexpr Page kPages[] = {
    {2929,
     "新武將編輯",
     136,
     // Divided below the growth column and the skills, so no toggle straddles the seam.
     {{136, 100, 760, 376}, {136, 476, 760, 140}},
     2,
     {{168, 132, "姓"}, {228, 132, "名"}, {288, 132, "字"}, {624, 152, "武力"}, {624, 184, "智力"},
      {624, 216, "政治"}, {624, 248, "魅力"}, {536, 216, "剩餘"}, {536, 124, "能力"}, {416, 124, "成長"},
      {536, 308, "特技"}, {168, 492, "出生年"}, {168, 316, "肖像"}, {528, 500, "年齡"},
      {452, 524, "189年"}, {452, 544, "194年"}, {452, 564, "200年"}, {452, 584, "207年"},
      {663, 524, "217年"}, {663, 544, "225年"}, {663, 564, "257年"}, {376, 412, "性別"}},
     22},
    {2924, "親子關係", 136, {{120, 188, 248, 376}, {424, 188, 480, 376}}, 2, {}, 0},
    {2930,
     "登錄武將編輯",
     136,
     {{128, 100, 768, 236}, {128, 344, 768, 264}},
     2,
     {{248, 112, "姓名"}, {436, 112, "字"}, {528, 112, "出生年"}, {248, 152, "武力"}, {248, 184, "智力"}, {248, 216, "政治"}, {248, 248, "魅力"},
      {616, 112, "配合度"}, {616, 144, "情義"}, {616, 176, "野心"}, {616, 208, "冷靜"}, {616, 240, "勇猛"},
      {616, 272, "壽命"}, {248, 312, "成長"}, {440, 312, "戰略傾向"}, {668, 312, "人物傾向"}},
     16},
};

// Labels on a plain plate, each at its layout size.
struct Panel {
  int id, w, h;
  const char* text;
};
constexpr Panel kPanels[] = {{2953, 72, 24, "親子關係"}, {2954, 72, 24, "新武將"}, {2955, 164, 24, "選擇肖像"},
                             {2962, 96, 24, "頁"},       {2969, 208, 24, "登錄人數"}};

struct Button {
  int id, w, h;
  const char* text;
  int ramp;
};
// New, edit, delete and the page turns are the treasure editor's buttons
// too, drawn once with it (KitTreasureArt.cpp).
constexpr Button kButtons[] = {
    {3024, 76, 36, "親子", kPurple},   {3031, 76, 28, "男", kNavy},       {2985, 76, 28, "女", kNavy},
    {3077, 76, 32, "出生年", kTeal},   {3046, 76, 32, "列傳", kTeal},     {2978, 76, 32, "猛將型", kWood},
    {2982, 76, 32, "智力型", kWood},   {3063, 76, 32, "政治型", kWood},   {3035, 76, 32, "魅力型", kWood},
    {3073, 76, 32, "將軍型", kWood},   {2986, 76, 32, "軍師型", kWood},   {2976, 76, 32, "萬能型", kWood},
    {2991, 76, 32, "平凡型", kWood},
    {3047, 44, 40, "確立", kTeal},      {3026, 44, 40, "解除", kCrimson}};

// The chooser's cell frame: a wooden rim seven pixels round a 64 x 80
// portrait (the last two columns stay clear: the width is padded to four).
constexpr int kCellFrame = 2956, kCellW = 80, kCellH = 94, kRimW = 78;

template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

void Plate(Canvas c, int look, int ramp, const char* words, std::uint32_t seed) {
  const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
  const int body = disabled ? kStone : pressed ? kCrimson : ramp;
  FillRect(c, 0, 0, c.width, c.height, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
  Texture(c, 1, 1, c.width - 2, c.height - 2, body, pressed ? 3 : 2, pressed ? 5 : 5, seed, 8);
  Bevel(c, 1, 1, c.width - 2, c.height - 2, disabled ? kStone : kGold, 1, pressed);
  const int size = TextWidth(words, 16) <= c.width - 6 ? 16 : 12;
  const int w = TextWidth(words, size), shift = pressed ? 1 : 0;
  const std::uint8_t ink = disabled ? Shade(kStone, 6) : focused ? Shade(kGold, 9) : kPaperIndex;
  DrawText(c, (c.width - w) / 2 + shift, (c.height - size) / 2 + shift, words, size, ink, kInkIndex);
}

void Board(Canvas& c, const Rect& r, std::uint32_t seed) {
  FillRect(c, r.x, r.y, r.w, r.h, Shade(kGold, 6));
  FillRect(c, r.x + 1, r.y + 1, r.w - 2, r.h - 2, Shade(kGold, 3));
  Texture(c, r.x + 3, r.y + 3, r.w - 6, r.h - 6, kNavy, 0, 2, seed, 16);
}

}  // namespace
}  // namespace kit_regist_art

std::optional<PictureShape> GetRegistArtShape(int id) {
  using namespace kit_regist_art;
  if (Find(kPages, id)) return PictureShape{1024, 768, 1, false};
  if (const Panel* p = Find(kPanels, id)) return PictureShape{p->w, p->h, 1, false};
  if (const Button* b = Find(kButtons, id)) return PictureShape{b->w * kLooks, b->h, kLooks, true};
  if (id == kCellFrame) return PictureShape{kCellW, kCellH, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

bool DrawRegistPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_regist_art;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (const Page* p = Find(kPages, r.id)) {
    if (!DrawScenePicture(r, c)) FillRect(c, 0, 0, c.width, c.height, Shade(kSky, 5));
    for (int i = 0; i < p->boardCount; ++i) Board(c, p->boards[i], seed + static_cast<std::uint32_t>(i));
    // The title beside the buttons, inside the part that 800 x 600 play shows.
    const int w = TextWidth(p->title, 24) + 48, x = p->titleX, y = 626;
    FillRect(c, x, y, w, 40, Shade(kGold, 6));
    Texture(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, 4, seed, 8);
    Bevel(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, false);
    DrawText(c, x + 24, y + 8, p->title, 24, Shade(kGold, 9), kInkIndex);
    for (int i = 0; i < p->labelCount; ++i)
      DrawText(c, p->labels[i].x, p->labels[i].y, p->labels[i].text, 16, Shade(kGold, 8), kInkIndex);
    return true;
  }
  if (const Panel* p = Find(kPanels, r.id)) {
    FillRect(c, 0, 0, c.width, c.height, Shade(kGold, 5));
    Texture(c, 1, 1, c.width - 2, c.height - 2, kLacquer, 1, 3, seed, 8);
    DrawText(c, 8, (c.height - 16) / 2, p->text, 16, Shade(kGold, 9), kInkIndex);
    return true;
  }
  if (const Button* b = Find(kButtons, r.id)) {
    for (int look = 0; look < kLooks; ++look) Plate(c.Sub(look * b->w, 0, b->w, b->h), look, b->ramp, b->text, seed);
    return true;
  }
  if (r.id == kCellFrame) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int k = 0; k < 4; ++k) {
      const std::uint8_t rim = Shade(kWood, k == 1 ? 7 : 4);
      FillRect(c, k, k, kRimW - 2 * k, 1, rim);
      FillRect(c, k, c.height - 1 - k, kRimW - 2 * k, 1, rim);
      FillRect(c, k, k, 1, c.height - 2 * k, rim);
      FillRect(c, kRimW - 1 - k, k, 1, c.height - 2 * k, rim);
    }
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
