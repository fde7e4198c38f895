// The start-up pages' backgrounds and panels: each page is the title's
// landscape with dark lacquer boards where its lists, maps and panels sit
// and the labels of its rows; the modal set-up dialogs get a frame of their
// own size; the panels of the ruler page and the albums carry their labels.
#include <optional>

#include "tools/KitStartupArt.h"

namespace tavo::tool {

namespace kit_startup_art_pages {
namespace {
using namespace art;

struct Rect {
  int x, y, w, h;
};
struct Label {
  int x, y;
  const char* text;  // UTF-8
};
struct PageArt {
  int id;
  const char* title;   // none on a page whose dialogs caption themselves
  int titleX, titleY;  // inside the part that 800 x 600 play shows
  Rect boards[6];
  int boardCount;
  Label labels[20];
  int labelCount;
};

// Settings: the history choices, then the game's own.
constexpr PageArt kPages[] = {
    {2923, "遊戲設定", 136, 632,
     {{256, 96, 588, 88}, {128, 204, 332, 404}, {504, 204, 388, 404}},
     3,
     {{264, 108, "劇本"}, {264, 156, "武將"}, {140, 214, "史實設定"}, {140, 244, "血緣"}, {140, 288, "相性"},
      {140, 332, "個性"}, {140, 376, "隱藏地點"}, {140, 416, "遊戲設定"}, {140, 448, "忠誠顯示"},
      {140, 492, "新武將"}, {140, 536, "編輯武將"}, {140, 580, "新寶物"}, {516, 244, "君主決定"},
      {516, 288, "都市決定"}, {516, 332, "訊息速度"}, {516, 376, "音樂"}, {516, 420, "音效"},
      {516, 464, "戰爭畫面"}, {516, 536, "隱藏能力"}, {516, 580, "嚴格模式"}},
     20},
    {2932, "選擇劇本", 136, 100, {{180, 240, 348, 396}, {548, 359, 258, 144}}, 2, {{556, 335, "劇本說明"}}, 1},
    {2934, "選擇君主", 136, 638,
     {{112, 148, 416, 376}, {521, 149, 390, 374}, {520, 628, 396, 52}}, 3, {}, 0},
    {2935, "選擇都市", 136, 100,
     {{304, 132, 416, 376}, {304, 524, 416, 96}},
     2,
     {{328, 564, "勢力"}, {328, 588, "太守"}, {456, 540, "開發"}, {456, 564, "商業"}, {456, 588, "技術"},
      {592, 540, "金"}, {592, 564, "兵糧"}, {592, 588, "人口"}},
     8},
    // The collections and the portrait and treasure choosers: one board
    // under every grid they lay out, edge to edge of the 800 x 600 part.
    {2937, nullptr, 0, 0, {{114, 84, 796, 574}}, 1, {}, 0},
};

const PageArt* PageOf(int id) {
  for (const PageArt& p : kPages)
    if (p.id == id) return &p;
  return nullptr;
}

// The modal dialogs' frames, at their dialogs' sizes.
struct DialogFrame {
  int id, w, h;
};
constexpr DialogFrame kDialogs[] = {{2928, 336, 160}, {2933, 352, 244}, {2936, 416, 336}};

// Panels: size, labels, and whether the middle is left clear (keyed over
// the page).
struct PanelArt {
  int id, w, h;
  bool sprite;
  Label labels[8];
  int labelCount;
};
constexpr PanelArt kPanels[] = {
    {2947, 96, 24, false, {{8, 4, "頁"}}, 1},
    {2948, 112, 24, false, {{8, 4, "收集"}}, 1},
    {2949, 304, 136, true, {}, 0},
    {2959, 96, 24, false, {{8, 4, "頁"}}, 1},
    {2960, 112, 24, false, {{8, 4, "收集"}}, 1},
    {2961, 356, 412, false, {}, 0},
    {2963, 388, 120, false, {{16, 12, "武將"}}, 1},
    {2964, 408, 56, false, {}, 0},
    {2965, 416, 120, false, {{24, 40, "君主"}, {24, 64, "官位"}, {24, 88, "國號"}, {224, 40, "金"},
                             {224, 64, "兵糧"}, {224, 88, "兵力"}, {24, 12, "勢力"}}, 7},
    {2966, 232, 24, false, {{8, 4, "請選擇要扮演的武將"}}, 1},
    // The load page's heading over its nine slots: a static as large as
    // this that paints the picture alone, so the picture fills it.
    {2958, 276, 24, false, {{66, 4, "請選擇要讀取的進度"}}, 1},
    {2968, 416, 120, false, {{24, 64, "勢力"}, {24, 88, "太守"}, {144, 40, "開發"}, {144, 64, "商業"},
                             {144, 88, "技術"}, {280, 40, "金"}, {280, 64, "兵糧"}, {280, 88, "人口"}}, 8},
};

const PanelArt* PanelOf(int id) {
  for (const PanelArt& p : kPanels)
    if (p.id == id) return &p;
  return nullptr;
}

// The title picture's drifting clouds and its bird, keyed over the night sky.
constexpr int kCloudW = 128, kCloudH = 40, kBirdImage = 2967, kBirdW = 32, kBirdH = 24;
bool IsTitleCloud(int id) { return id >= 2939 && id <= 2946; }

void DrawTitleCloud(Canvas& c, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int puffs = 3 + static_cast<int>(seed % 3);
  for (int k = 0; k < puffs; ++k) {
    const std::uint32_t h = Hash(seed, 40 + static_cast<std::uint32_t>(k));
    const int rx = 18 + static_cast<int>(h % 14), ry = 6 + static_cast<int>((h >> 8) % 6);
    const int cx = rx + static_cast<int>((h >> 12) % static_cast<std::uint32_t>(c.width - 2 * rx));
    const int cy = c.height - 2 - ry - static_cast<int>((h >> 20) % 8);
    FillEllipse(c, cx, cy, rx, ry, Shade(kNavy, 3));
    FillEllipse(c, cx - rx / 4, cy - ry / 3, rx / 2, std::max(2, ry / 2), Shade(kNavy, 4));
  }
}

// A bird seen from below: wings up, level, down, level.
void DrawBird(Canvas& c, int phase) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int cx = c.width / 2, cy = c.height / 2;
  const int lift[4] = {-7, 0, 6, 0};
  const std::uint8_t ink = Shade(kStone, 8);
  Line(c, cx, cy, 3, cy + lift[phase], ink, 2);
  Line(c, cx, cy, c.width - 4, cy + lift[phase], ink, 2);
  FillEllipse(c, cx, cy, 3, 2, ink);
}

// A dark lacquer board with a gold rim.
void Board(Canvas& c, const Rect& r, std::uint32_t seed) {
  FillRect(c, r.x, r.y, r.w, r.h, Shade(kGold, 6));
  FillRect(c, r.x + 1, r.y + 1, r.w - 2, r.h - 2, Shade(kGold, 3));
  Texture(c, r.x + 3, r.y + 3, r.w - 6, r.h - 6, kNavy, 0, 2, seed, 16);
}

void Labels(Canvas& c, const Label* labels, int count, int size = 16) {
  for (int i = 0; i < count; ++i)
    DrawText(c, labels[i].x, labels[i].y, labels[i].text, size, Shade(kGold, 8), kInkIndex);
}

void TitlePlate(Canvas& c, const char* text, int x, int y) {
  if (!text) return;
  const int w = TextWidth(text, 24) + 48;
  FillRect(c, x, y, w, 40, Shade(kGold, 6));
  Texture(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, 4, 7, 8, 0, 0, true);
  Bevel(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, false);
  DrawText(c, x + 24, y + 8, text, 24, Shade(kGold, 9), kInkIndex);
}

bool DrawPages(const PictureRequest& r, Canvas& c) {
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (IsTitleCloud(r.id)) {
    DrawTitleCloud(c, seed);
    return true;
  }
  if (r.id == kBirdImage) {
    for (int p = 0; p < 4; ++p) {
      Canvas phase = c.Sub(p * kBirdW, 0, kBirdW, kBirdH);
      DrawBird(phase, p);
    }
    return true;
  }
  if (const PageArt* page = PageOf(r.id)) {
    // The title's land without its walled city: the boards stand where the
    // city would, and its wall left showing beside or under a board reads as
    // a stray bar of the page.
    DrawPageBackdrop(r, c);
    for (int i = 0; i < page->boardCount; ++i) Board(c, page->boards[i], seed + static_cast<std::uint32_t>(i));
    TitlePlate(c, page->title, page->titleX, page->titleY);
    Labels(c, page->labels, page->labelCount);
    return true;
  }
  for (const DialogFrame& d : kDialogs)
    if (d.id == r.id) {
      DrawFrame(c, FrameStyle{kNavy, kGold, 6, seed, true}, 24);
      return true;
    }
  if (const PanelArt* p = PanelOf(r.id)) {
    if (p->sprite) {
      // A frame with a window for the picture and a clear middle.
      FillRect(c, 0, 0, c.width, c.height, kClear);
      for (int k = 0; k < 4; ++k) {
        const std::uint8_t rim = Shade(kGold, k == 1 ? 7 : 4);
        FillRect(c, k, k, c.width - 2 * k, 1, rim);
        FillRect(c, k, c.height - 1 - k, c.width - 2 * k, 1, rim);
        FillRect(c, k, k, 1, c.height - 2 * k, rim);
        FillRect(c, c.width - 1 - k, k, 1, c.height - 2 * k, rim);
      }
      // The treasure's picture (64 x 64) sits at (8, 8).
      FillRect(c, 6, 6, 68, 68, Shade(kGold, 5));
      FillRect(c, 8, 8, 64, 64, Shade(kNavy, 1));
      FillRect(c, 132, 34, c.width - 140, 1, Shade(kGold, 5));
      return true;
    }
    Board(c, Rect{0, 0, c.width, c.height}, seed);
    if (r.id == 2961) {
      // The landmark's picture window and its caption line.
      // The landmark's picture (160 x 120) sits at (36, 32).
      FillRect(c, 34, 30, 164, 124, Shade(kGold, 5));
      FillRect(c, 36, 32, 160, 120, Shade(kNavy, 1));
      FillRect(c, 36, 290, 284, 1, Shade(kGold, 5));
    }
    Labels(c, p->labels, p->labelCount);
    return true;
  }
  return false;
}
}  // namespace
}  // namespace kit_startup_art_pages

std::optional<PictureShape> GetStartupPageArtShape(int id) {
  using namespace kit_startup_art_pages;
  if (PageOf(id)) return PictureShape{1024, 768, 1, false};
  if (IsTitleCloud(id)) return PictureShape{kCloudW, kCloudH, 1, true};
  if (id == kBirdImage) return PictureShape{kBirdW * 4, kBirdH, 4, true};
  for (const DialogFrame& d : kDialogs)
    if (d.id == id) return PictureShape{d.w, d.h, 1, false};
  if (const PanelArt* p = PanelOf(id)) return PictureShape{p->w, p->h, 1, p->sprite};
  return std::nullopt;
}

namespace art {
bool DrawStartupPageArt(const PictureRequest& request, Canvas& canvas) {
  return kit_startup_art_pages::DrawPages(request, canvas);
}
}  // namespace art

}  // namespace tavo::tool
