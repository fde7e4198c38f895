// The officer editors' art: the frames and title plates of the in-game
// editor and its three sub-dialogs, the value sheets of growth and
// tendencies, the portrait, paging and group buttons (the skill and
// equipment buttons are the officer window's),
// the skill and equipment labels (toggles: off, on, focused, disabled),
// the chooser's marker and the two pages of the historical-officer editor.
#include "tools/KitEditorArt.h"

#include <cstring>

#include "tools/KitArt.h"
#include "tools/KitInfoArt.h"

namespace tavo::tool {

namespace kit_editor_art {
namespace {

using namespace art;

// Cells run in a fixed look order that Plate and Tablet test by number: 0 at rest, 1 pressed or
// on, 2 focused, 3 disabled. The same count sizes the sheets in GetEditorArtShape and bounds the
// drawing loops, so a new look needs handling in both painters.
constexpr int kLooks = 4;

struct Frame {
  int id, w, h;
  const char* title;
};
constexpr Frame kFrames[] = {
    {58, 688, 496, "武將編輯"}, {59, 728, 540, "選擇肖像"}, {60, 688, 224, "可用裝備"}, {61, 688, 320, "武將特技"}};
// Title plates reuse the Frame row but stay in their own table, because the table an id is found
// in decides between DrawInfoFrame and DrawInfoTitle.
constexpr Frame kTitles[] = {{102, 160, 24, "武將編輯"}, {107, 160, 24, "選擇肖像"}};

// Value sheets: rows of values by look columns (the in-game editor's), or
// value columns by look rows (the historical editor's).
struct Sheet {
  // `count` must equal the length of the array behind `names`; nothing checks it, and the drawing
  // loop reads names[0] to names[count - 1].
  int id, count, w, h;
  // True puts each value on its own row with the looks side by side, so 3369 is 400 x 192. False
  // swaps the axes, so 3086, with the same eight names, is 800 x 96.
  bool valueRows;
  const char* const* names;
};
constexpr const char* kGrowth[] = {"猛將型", "智力型", "政治型", "魅力型", "將軍型", "軍師型", "萬能型", "平凡型"};
constexpr const char* kStrategy[] = {"漠不關心型", "內政型", "平衡型", "平衡好戰型", "軍備型", "謀略型", "私欲型"};
constexpr const char* kPersonnel[] = {"重視能力型", "重視名聲型", "漠視道德型", "隨機型"};
constexpr const char* kGroups[] = {"史實武將", "新武將男", "新武將女"};
constexpr Sheet kSheets[] = {{3369, 8, 100, 24, true, kGrowth},     {3370, 7, 100, 24, true, kStrategy},
                             {3365, 4, 100, 24, true, kPersonnel},  {3366, 3, 100, 24, true, kGroups},
                             {3086, 8, 100, 24, false, kGrowth},    {3087, 7, 100, 24, false, kStrategy},
                             {3085, 4, 100, 24, false, kPersonnel}};

struct Button {
  int id, w, h;
  const char* text;
  // The plate's colour ramp in every look but the disabled one, which turns to stone.
  int ramp;
};
constexpr Button kButtons[] = {{3375, 72, 24, "肖像", kTeal},   {3384, 72, 32, "上一頁", kNavy},
                               {3385, 72, 32, "下一頁", kNavy}, {2993, 76, 36, "編輯", kTeal},
                               {3078, 76, 36, "解除", kCrimson}};

// Skill labels 3587 + n in the order of n; equipment labels 3573-3586.
constexpr const char* kSkillByLabel[32] = {"謾罵", "諜報", "調教", "富豪", "反計", "發明", "火箭", "評價",
                                           "醫術", "單挑", "挖牆", "鬼謀", "鼓舞", "行動", "造謠", "強行",
                                           "水攻", "無雙", "回射", "亂射", "聖痕", "占卜", "煽動", "神算",
                                           "商才", "修復", "回復", "水軍", "鍛鍊", "偵察", "天文", "突擊"};
// Indexed by id - 3573, so the order is fixed by the picture ids and the length must match the
// range in IsSoubiLabel.
constexpr const char* kSoubiByLabel[14] = {"馬鎧", "弩",   "霹靂車", "火炮", "騎馬", "木獸", "蒙衝",
                                           "連弩", "樓船", "井闌",   "鐵甲", "藤甲", "弓",   "象"};
constexpr int kLabelW = 72, kLabelH = 32;
constexpr int kMarker = 2957;

struct Page {
  int id;
  const char* title;
  int titleX;
  struct {
    int x, y, w, h;
  } boards[4];
  // Only this many boards are drawn; the other entries are zero-filled.
  int boardCount;
  struct {
    int x, y;
    const char* text;
  } labels[16];
  // Must not exceed the labels filled in: page 2921 has 15 in 16 slots, and the last slot's text
  // is null.
  int labelCount;
};
constexpr Page kPages[] = {
    {2938, "編輯一覽", 400, {{128, 100, 768, 516}}, 1, {}, 0},
    {2921,
     "史實武將編輯",
     136,
     {{128, 100, 768, 236}, {128, 344, 768, 264}},
     2,
     {{248, 112, "姓名"}, {416, 112, "字"}, {248, 152, "武力"}, {248, 184, "智力"}, {248, 216, "政治"},
      {248, 248, "魅力"}, {616, 112, "配合度"}, {616, 144, "情義"}, {616, 176, "野心"}, {616, 208, "冷靜"},
      {616, 240, "勇猛"}, {616, 272, "壽命"}, {248, 312, "成長"}, {440, 312, "戰略傾向"}, {668, 312, "人物傾向"}},
     15},
};

// Works on any table whose rows have an `id`. The first match wins, and the pointer leads into a
// constant table, so it stays valid; an unknown id gives null.
template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

bool IsSkillLabel(int id) { return id >= 3587 && id <= 3618; }
bool IsSoubiLabel(int id) { return id >= 3573 && id <= 3586; }

// One look of a plate with words: raised, sunk, lit or grey.
void Plate(Canvas c, int look, int ramp, const char* words, std::uint32_t seed) {
  const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
  const int body = disabled ? kStone : ramp;
  // Fills the whole plate with gold first; the texture starts one pixel in, so what remains is a
  // thin rim that is brightest when focused.
  FillRect(c, 0, 0, c.width, c.height, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
  Texture(c, 1, 1, c.width - 2, c.height - 2, body, pressed ? 4 : disabled ? 3 : 2, pressed ? 6 : 5, seed, 8);
  Bevel(c, 1, 1, c.width - 2, c.height - 2, disabled ? kStone : kGold, 1, pressed);
  // Words too wide for 16-pixel type with three pixels to spare on either side drop to 12. In a
  // 100-wide sheet cell the limit is 94 pixels.
  const int size = TextWidth(words, 16) <= c.width - 6 ? 16 : 12;
  // A pressed plate moves its words one pixel right and down, in step with the sunken bevel.
  const int w = TextWidth(words, size), shift = pressed ? 1 : 0;
  const std::uint8_t ink = disabled ? Shade(kStone, 6) : focused ? Shade(kGold, 9) : kPaperIndex;
  DrawText(c, (c.width - w) / 2 + shift, (c.height - size) / 2 + shift, words, size, ink, kInkIndex);
}

// A toggle label: a rounded tablet, dark when off, lit gold when on.
void Tablet(Canvas c, int look, const char* words, int ramp, std::uint32_t seed) {
  // Clearing first keeps the cut corners transparent, since the three rim fills below leave them
  // unpainted.
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const bool on = look == 1, focused = look == 2, disabled = look == 3;
  const std::uint8_t rim = Shade(kGold, disabled ? 3 : on ? 9 : focused ? 8 : 5);
  // Three overlapping fills step the corners: on a 72-wide label the top row covers columns 2 to
  // 69, the next 1 to 70, and the rows from the third on the full width.
  FillRect(c, 2, 0, c.width - 4, c.height, rim);
  FillRect(c, 0, 2, c.width, c.height - 4, rim);
  FillRect(c, 1, 1, c.width - 2, c.height - 2, rim);
  // Focus changes only the rim; body and ink stay as in the off look.
  const int body = disabled ? kStone : on ? kGold : ramp;
  Texture(c, 2, 2, c.width - 4, c.height - 4, body, on ? 5 : 1, on ? 7 : 3, seed, 8);
  // Unlike Plate there is no smaller type to fall back on, so a label's words have to fit 72
  // pixels at size 16.
  const int w = TextWidth(words, 16);
  const std::uint8_t ink = disabled ? Shade(kStone, 5) : on ? kInkIndex : Shade(kPaper, 8);
  DrawText(c, (c.width - w) / 2, (c.height - 16) / 2, words, 16, ink, on ? kClear : kInkIndex);
}

void Board(Canvas& c, int x, int y, int w, int h, std::uint32_t seed) {
  FillRect(c, x, y, w, h, Shade(kGold, 6));
  FillRect(c, x + 1, y + 1, w - 2, h - 2, Shade(kGold, 3));
  Texture(c, x + 3, y + 3, w - 6, h - 6, kNavy, 0, 2, seed, 16);
}

}  // namespace
}  // namespace kit_editor_art

// Sizes come from the same tables that DrawEditorPicture draws from, so an id added here needs a
// branch there too. For sheets the third value is the number of cells across: four looks, or
// `count` when the values run across.
std::optional<PictureShape> GetEditorArtShape(int id) {
  using namespace kit_editor_art;
  if (const Frame* f = Find(kFrames, id)) return PictureShape{f->w, f->h, 1, false};
  if (const Frame* t = Find(kTitles, id)) return PictureShape{t->w, t->h, 1, false};
  if (const Sheet* s = Find(kSheets, id))
    return s->valueRows ? PictureShape{s->w * kLooks, s->h * s->count, kLooks, true}
                        : PictureShape{s->w * s->count, s->h * kLooks, s->count, true};
  if (const Button* b = Find(kButtons, id)) return PictureShape{b->w * kLooks, b->h, kLooks, true};
  if (IsSkillLabel(id) || IsSoubiLabel(id)) return PictureShape{kLabelW * kLooks, kLabelH, kLooks, true};
  if (id == kMarker) return PictureShape{112, 134, 1, true};
  if (Find(kPages, id)) return PictureShape{1024, 768, 1, false};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

bool DrawEditorPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_editor_art;
  // Mixing the id into the seed gives pictures of one request different grain. Frames and title
  // plates pass the request's own seed on instead.
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (const Frame* f = Find(kFrames, r.id)) {
    DrawInfoFrame(c, r.id, f->title, r.seed);
    return true;
  }
  if (const Frame* t = Find(kTitles, r.id)) {
    DrawInfoTitle(c, r.id, t->title, r.seed);
    return true;
  }
  if (const Sheet* s = Find(kSheets, r.id)) {
    for (int v = 0; v < s->count; ++v)
      for (int look = 0; look < kLooks; ++look) {
        // Value 2 in look 1 lands at (100, 48) on sheet 3369 and at (200, 24) on sheet 3086.
        const int x = s->valueRows ? look * s->w : v * s->w, y = s->valueRows ? v * s->h : look * s->h;
        // Neighbouring values alternate wood and lacquer to tell them apart. The seed depends on
        // the value but not the look, so the grain holds still when a cell changes state.
        Plate(c.Sub(x, y, s->w, s->h), look, v % 2 ? kWood : kLacquer, s->names[v], Hash(seed, static_cast<std::uint32_t>(v)));
      }
    return true;
  }
  if (const Button* b = Find(kButtons, r.id)) {
    for (int look = 0; look < kLooks; ++look) Plate(c.Sub(look * b->w, 0, b->w, b->h), look, b->ramp, b->text, seed);
    return true;
  }
  if (IsSkillLabel(r.id) || IsSoubiLabel(r.id)) {
    // The range tests above keep both indexes inside their tables; 3590, for example, gives entry
    // 3, 富豪.
    const char* words = IsSkillLabel(r.id) ? kSkillByLabel[r.id - 3587] : kSoubiByLabel[r.id - 3573];
    const int ramp = IsSkillLabel(r.id) ? kPurple : kOlive;
    for (int look = 0; look < kLooks; ++look) Tablet(c.Sub(look * kLabelW, 0, kLabelW, kLabelH), look, words, ramp, seed);
    return true;
  }
  if (r.id == kMarker) {
    // A gold frame around a 96 x 120 portrait, seven pixels out (the last
    // two columns stay clear: the width is padded to four).
    FillRect(c, 0, 0, c.width, c.height, kClear);
    // 96 plus seven on each side; the height of 134 is likewise 120 plus 14.
    const int w = 110;
    // Five nested one-pixel rings, the middle one brightest, fill pixels 0 to 4 and leave a clear
    // gap of two before the portrait.
    for (int k = 0; k < 5; ++k) {
      const std::uint8_t rim = Shade(kGold, k == 2 ? 9 : 6);
      FillRect(c, k, k, w - 2 * k, 1, rim);
      FillRect(c, k, c.height - 1 - k, w - 2 * k, 1, rim);
      FillRect(c, k, k, 1, c.height - 2 * k, rim);
      FillRect(c, w - 1 - k, k, 1, c.height - 2 * k, rim);
    }
    return true;
  }
  if (const Page* p = Find(kPages, r.id)) {
    // The backdrop covers the whole page, so it has to come before boards, title and labels; plain
    // sky stands in when no scene is drawn.
    if (!DrawScenePicture(r, c)) FillRect(c, 0, 0, c.width, c.height, Shade(kSky, 5));
    for (int i = 0; i < p->boardCount; ++i)
      Board(c, p->boards[i].x, p->boards[i].y, p->boards[i].w, p->boards[i].h, seed + static_cast<std::uint32_t>(i));
    // The title beside the buttons, inside the part that 800 x 600 play shows.
    const int w = TextWidth(p->title, 24) + 48, x = p->titleX, y = 626;
    // The plate starts at 626, below the lowest board edge of either page (616). Its width is the
    // text plus 48, which gives the 24 pixels of margin on each side that the text offset below
    // relies on.
    FillRect(c, x, y, w, 40, Shade(kGold, 6));
    Texture(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, 4, seed, 8);
    Bevel(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, false);
    DrawText(c, x + 24, y + 8, p->title, 24, Shade(kGold, 9), kInkIndex);
    for (int i = 0; i < p->labelCount; ++i)
      DrawText(c, p->labels[i].x, p->labels[i].y, p->labels[i].text, 16, Shade(kGold, 8), kInkIndex);
    return true;
  }
  // An id from none of the tables leaves the canvas untouched.
  return false;
}

}  // namespace tavo::tool::art
