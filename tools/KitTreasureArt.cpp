/*
 * Supplies the sizes and the painting of a treasure editor's pictures: full pages with boards and
 * labels, small panels, category plates, buttons, toggle tablets and two square rings. Constant
 * tables tie a picture id to its size, text and colour ramp. GetTreasureArtShape and
 * DrawTreasurePicture search the same tables through Find, so the shape given for an id and the
 * slices painted into it rest on the same numbers. Nothing is kept between calls; texture seeds
 * come from the request's id and seed.
 */
#include "tools/KitTreasureArt.h"

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_treasure_art {
namespace {

using namespace art;

// Both the width of a button strip and the painting loops use this count. Button and Tablet give
// the looks 0 to 3 their meaning, so a fifth look needs a branch there too.
constexpr int kLooks = 4;

struct Label {
  int x, y;
  const char* text;  // UTF-8
};
struct Rect {
  int x, y, w, h;
};
// boardCount and labelCount say how many leading entries are read, and must match the entries
// filled in. For the title only x and y are used; its plate is sized when painted.
struct Page {
  int id;
  const char* title;
  Rect titleAt;  // width from the text
  Rect boards[3];
  int boardCount;
  Label labels[8];
  int labelCount;
};
// The pages lie inside the middle 800 x 600 that 800 x 600 play shows.
constexpr Page kPages[] = {
    {2922,
     "新寶物編輯",
     {400, 626, 0, 0},
     {{128, 100, 768, 300}, {128, 408, 768, 212}},
     2,
     {{280, 116, "名稱"}, {280, 236, "忠誠"}, {552, 236, "效果"}, {280, 280, "持有"}, {712, 296, "說明"},
      {712, 428, "特技"}},
     6},
    {2927, "事件重播", {352, 594, 0, 0}, {{344, 164, 336, 420}}, 1, {}, 0},
};

// A label stands inside one of its page's boards, never across an edge.
constexpr bool LabelsInsideBoards(const Page& page) {
  for (int i = 0; i < page.labelCount; ++i) {
    const Label& l = page.labels[i];
    int chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts characters, not bytes.
    // Each character is taken as 16 pixels wide, the size the labels are drawn at.
    for (const char* t = l.text; *t; ++t) chars += (static_cast<unsigned char>(*t) & 0xC0) != 0x80;
    const int right = l.x + 16 * chars, bottom = l.y + 16;
    bool inside = false;
    for (int b = 0; b < page.boardCount; ++b) {
      const Rect& r = page.boards[b];
      // The margin of 3 is the rim Board paints. For the label at 280, 116 with two characters,
      // right is 312 and bottom 132, within the first board's inner area of 131 to 893 by 103 to
      // 397.
      inside = inside || (l.x >= r.x + 3 && l.y >= r.y + 3 && right <= r.x + r.w - 3 && bottom <= r.y + r.h - 3);
    }
    if (!inside) return false;
  }
  return true;
}
// A label moved off its board stops the build. Pages are named here by index, so a new page needs
// its own term.
static_assert(LabelsInsideBoards(kPages[0]) && LabelsInsideBoards(kPages[1]));

struct Panel {
  int id, w, h;
  const char* label;
};
constexpr Panel kPanels[] = {{2962, 112, 24, "頁"}, {2970, 200, 24, "登錄寶物"}, {2950, 96, 24, "寶物圖片"}};

// For buttons, w and h are the size of one look, not of the whole strip.
struct Plate {
  int id, w, h;
  const char* text;
  int ramp;
};
// The category of the effect: the ability raised, or a special use.
constexpr Plate kCategories[] = {
    {2971, 64, 24, "武力", kCrimson}, {2972, 64, 24, "智力", kNavy}, {2973, 64, 24, "特殊", kOlive},
    {2974, 64, 24, "政治", kTeal}};
// Buttons, four looks each.
constexpr Plate kButtons[] = {{2992, 76, 36, "編輯", kTeal},     {3067, 76, 36, "新增", kTeal},
                              {3048, 76, 36, "刪除", kCrimson},  {3074, 76, 36, "持有者", kTeal},
                              {2977, 76, 36, "上一頁", kNavy},   {3038, 76, 36, "下一頁", kNavy}};
// Kind buttons (toggles: off, on, focused, disabled).
constexpr Plate kKindButtons[] = {{3563, 72, 32, "武器", kWood}, {3564, 72, 32, "地圖", kWood},
                                  {3565, 72, 32, "兵書", kWood}, {3566, 72, 32, "寶物", kWood},
                                  {3567, 72, 32, "醫書", kWood}, {3568, 72, 32, "經書", kWood},
                                  {3569, 72, 32, "奇書", kWood}, {3570, 72, 32, "名馬", kWood},
                                  {3571, 72, 32, "論文", kWood}, {3572, 72, 32, "史書", kWood}};
// The first two are picture ids, but kRing is a side length: 120 pixels plus 7 on either side.
constexpr int kFrame = 2951, kMarker = 2952, kRing = 134;

// Returns the first row with the id, or null. The pointer leads into the constant table itself, so
// it stays valid after the call.
template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

void Board(Canvas& c, const Rect& r, std::uint32_t seed) {
  FillRect(c, r.x, r.y, r.w, r.h, Shade(kGold, 6));
  FillRect(c, r.x + 1, r.y + 1, r.w - 2, r.h - 2, Shade(kGold, 3));
  Texture(c, r.x + 3, r.y + 3, r.w - 6, r.h - 6, kNavy, 0, 2, seed, 16);
}

void Words(Canvas c, const char* text, int shift, std::uint8_t ink) {
  // Falls back to 12 pixel text when 16 would leave less than 6 pixels spare across the width. The
  // smaller size is not measured against the canvas again.
  const int size = TextWidth(text, 16) <= c.width - 6 ? 16 : 12;
  const int w = TextWidth(text, size);
  DrawText(c, (c.width - w) / 2 + shift, (c.height - size) / 2 + shift, text, size, ink, kInkIndex);
}

// One look of a button: raised, sunk, lit or grey, with cut corners.
void Button(Canvas c, int look, int ramp, const char* text, std::uint32_t seed) {
  const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
  const int body = disabled ? kStone : ramp;
  FillRect(c, 0, 0, c.width, c.height, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
  Texture(c, 2, 2, c.width - 4, c.height - 4, body, pressed ? 4 : 2, pressed ? 6 : 5, seed, 8);
  Bevel(c, 2, 2, c.width - 4, c.height - 4, body, 2, pressed);
  // Clears a triangle of 3 + 2 + 1 pixels at each corner. This has to follow the fill, texture and
  // bevel, which would paint the corners over.
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3 - k; ++j) {
      c.Put(k, j, kClear);
      c.Put(c.width - 1 - k, j, kClear);
      c.Put(k, c.height - 1 - j, kClear);
      c.Put(c.width - 1 - k, c.height - 1 - j, kClear);
    }
  // The label of a pressed button moves one pixel right and down, along with the sunken bevel.
  Words(c, text, pressed ? 1 : 0, disabled ? Shade(kStone, 6) : focused ? Shade(kGold, 9) : kPaperIndex);
}

// One look of a kind button: a tablet, dark when off and gold when on.
void Tablet(Canvas c, int look, const char* text, int ramp, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const bool on = look == 1, focused = look == 2, disabled = look == 3;
  const std::uint8_t rim = Shade(kGold, disabled ? 3 : on ? 9 : focused ? 8 : 5);
  // The two overlapping fills leave a 2 x 2 square at each corner unpainted, so the clear ground
  // laid first shows there.
  FillRect(c, 2, 0, c.width - 4, c.height, rim);
  FillRect(c, 0, 2, c.width, c.height - 4, rim);
  const int body = disabled ? kStone : on ? kGold : ramp;
  Texture(c, 2, 2, c.width - 4, c.height - 4, body, on ? 5 : 1, on ? 7 : 3, seed, 8);
  const int w = TextWidth(text, 16);
  const std::uint8_t ink = disabled ? Shade(kStone, 5) : on ? kInkIndex : Shade(kPaper, 8);
  DrawText(c, (c.width - w) / 2, (c.height - 16) / 2, text, 16, ink, on ? kClear : kInkIndex);
}

// A square ring `width` pixels wide on a clear ground.
void Ring(Canvas& c, int width, std::uint8_t bright, std::uint8_t dim) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  for (int k = 0; k < width; ++k) {
    // With a width of 6 the bright line is k = 3, the fourth from the outside; the other five are
    // dim.
    const std::uint8_t rim = k == width / 2 ? bright : dim;
    // Measured by kRing, not the canvas width, so the two padding columns on the right stay clear.
    // At k = 5 the side is 124, which leaves a hole from 6 to 127: a 120 pixel picture placed at 7
    // keeps one clear pixel all round.
    FillRect(c, k, k, kRing - 2 * k, 1, rim);
    FillRect(c, k, kRing - 1 - k, kRing - 2 * k, 1, rim);
    FillRect(c, k, k, 1, kRing - 2 * k, rim);
    FillRect(c, kRing - 1 - k, k, 1, kRing - 2 * k, rim);
  }
}

}  // namespace
}  // namespace kit_treasure_art

std::optional<PictureShape> GetTreasureArtShape(int id) {
  using namespace kit_treasure_art;
  if (Find(kPages, id)) return PictureShape{1024, 768, 1, false};
  if (const Panel* p = Find(kPanels, id)) return PictureShape{p->w, p->h, 1, false};
  if (const Plate* p = Find(kCategories, id)) return PictureShape{p->w, p->h, 1, false};
  // The looks lie side by side: four of 76 pixels make a strip 304 wide. The last field is true
  // for the kinds whose painting leaves kClear pixels.
  if (const Plate* b = Find(kButtons, id)) return PictureShape{b->w * kLooks, b->h, kLooks, true};
  if (const Plate* b = Find(kKindButtons, id)) return PictureShape{b->w * kLooks, b->h, kLooks, true};
  // The frame and marker sit 7 pixels round a 120 x 120 picture (the width
  // padded to four).
  if (id == kFrame || id == kMarker) return PictureShape{136, kRing, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

// Returns false, with the canvas untouched, when the id belongs to none of the tables or rings.
bool DrawTreasurePicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_treasure_art;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (const Page* p = Find(kPages, r.id)) {
    // The background must come first, since boards, title and labels are painted over it. A plain
    // sky colour stands in when no scene is drawn.
    if (!DrawScenePicture(r, c)) FillRect(c, 0, 0, c.width, c.height, Shade(kSky, 5));
    for (int i = 0; i < p->boardCount; ++i) Board(c, p->boards[i], seed + static_cast<std::uint32_t>(i));
    // The 48 extra pixels are 24 on either side of the text, matching the x + 24 where the title
    // is drawn.
    const int w = TextWidth(p->title, 24) + 48, x = p->titleAt.x, y = p->titleAt.y;
    FillRect(c, x, y, w, 40, Shade(kGold, 6));
    Texture(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, 4, seed, 8);
    Bevel(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, false);
    DrawText(c, x + 24, y + 8, p->title, 24, Shade(kGold, 9), kInkIndex);
    for (int i = 0; i < p->labelCount; ++i)
      DrawText(c, p->labels[i].x, p->labels[i].y, p->labels[i].text, 16, Shade(kGold, 8), kInkIndex);
    return true;
  }
  if (const Panel* p = Find(kPanels, r.id)) {
    Board(c, Rect{0, 0, c.width, c.height}, seed);
    DrawText(c, 8, 4, p->label, 16, Shade(kGold, 8), kInkIndex);
    return true;
  }
  if (const Plate* p = Find(kCategories, r.id)) {
    FillRect(c, 0, 0, c.width, c.height, Shade(kGold, 6));
    Texture(c, 2, 2, c.width - 4, c.height - 4, p->ramp, 3, 5, seed, 8);
    Words(c, p->text, 0, kPaperIndex);
    return true;
  }
  if (const Plate* b = Find(kButtons, r.id)) {
    // Look 2 of a 76 pixel button starts at x = 152. All looks share one seed, so the seed adds no
    // difference between them.
    for (int look = 0; look < kLooks; ++look) Button(c.Sub(look * b->w, 0, b->w, b->h), look, b->ramp, b->text, seed);
    return true;
  }
  if (const Plate* b = Find(kKindButtons, r.id)) {
    for (int look = 0; look < kLooks; ++look) Tablet(c.Sub(look * b->w, 0, b->w, b->h), look, b->text, b->ramp, seed);
    return true;
  }
  if (r.id == kFrame) {
    Ring(c, 6, Shade(kGold, 8), Shade(kWood, 4));
    return true;
  }
  if (r.id == kMarker) {
    Ring(c, 6, Shade(kGold, 9), Shade(kCrimson, 6));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
