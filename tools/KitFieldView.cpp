// The field battle's backgrounds: one picture per battlefield of the sample
// world ("G_YMap%d%d.gd"), painted from the same terrain the field-map file
// is made of, cell by cell through the field view's projection, so that a
// unit drawn on a cell stands on that cell's ground.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <optional>

#include "engine/GameFile.h"
#include "tools/ImageKit.h"
#include "tools/KitArt.h"
#include "tools/KitWorld.h"
#include "tools/PackEncoder.h"
#include "war/WarMapPos.h"

namespace tavo::tool {
namespace kit_field_view {
namespace {

constexpr int kWidth = 1940, kHeight = 768;
constexpr int kFields = 20;

// Ground colours by terrain (0 高山 … 10 城內).
constexpr std::uint8_t kGround[kFieldTerrainCount][3] = {
    {112, 100, 92}, {128, 116, 80}, {56, 96, 160}, {32, 64, 136}, {176, 152, 104}, {112, 152, 72},
    {88, 136, 64},  {80, 104, 80},  {40, 96, 48},  {96, 136, 168}, {152, 136, 120}};

std::uint16_t Rgb555(int r, int g, int b) {
  auto c = [](int v) { return static_cast<std::uint16_t>((v < 0 ? 0 : v > 255 ? 255 : v) >> 3); };
  return static_cast<std::uint16_t>(c(r) << 10 | c(g) << 5 | c(b));
}

// A small, repeatable grain so the ground is not flat.
int Grain(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 17) - 8;
}

// The cells along one row of the picture: the field view's projection
// turned back (as CWarMapPos::FromScreen, whose terms that depend on the
// row alone are worked out once here). The whole picture lies below the
// projection's vanishing line.
void RowCells(int py, std::vector<CWarMapPos>& out) {
  const double Y = py;
  const double width = (595.0 * Y + 980765.0) / 628.0;
  const long s = static_cast<long>(29865.0 * (109.0 - Y) / (-19573.0 - 12.0 * Y));
  const double scale = 2380.0 / width;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const long u = static_cast<long>(scale * (static_cast<double>(i) - 970.0));
    const double cx = (33.0 * u + 119.0 * s) / 3927.0, cy = (119.0 * s - 33.0 * u) / 3927.0;
    const CWarMapPos c(static_cast<int>(cx < 0 ? cx - 1 : cx), static_cast<int>(cy < 0 ? cy - 1 : cy));
    out[i] = c.IsValid() ? c : CWarMapPos();
  }
}

std::vector<std::uint8_t> PaintField(std::uint32_t seed, int field) {
  const int stride = (kWidth * 2 + 3) & ~3;
  const std::uint32_t bits = static_cast<std::uint32_t>(stride) * kHeight;
  std::vector<std::uint8_t> out(54 + bits, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  out[0] = 'B', out[1] = 'M';
  put32(2, static_cast<std::uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, kWidth);
  put32(22, kHeight);
  out[26] = 1;
  out[28] = 16;
  put32(34, bits);
  // One row of cells at a time, looked up once per pixel.
  std::vector<CWarMapPos> row(kWidth + 1), below(kWidth + 1);
  int terrain[kWarMapCells];
  for (int i = 0; i < kWarMapCells; ++i) terrain[i] = GetKitFieldTerrain(seed, field, i % kWarMapSize, i / kWarMapSize);
  RowCells(0, row);
  for (int y = 0; y < kHeight; ++y) {
    RowCells(y + 1, below);
    std::uint8_t* line = out.data() + 54 + static_cast<std::size_t>(kHeight - 1 - y) * stride;
    for (int x = 0; x < kWidth; ++x) {
      const CWarMapPos c = row[static_cast<std::size_t>(x)];
      int r = 44, g = 40, b = 32;  // beyond the field: dark earth
      if (c.IsValid()) {
        const int t = terrain[c.Index()];
        const auto& k = kGround[t >= 0 && t < kFieldTerrainCount ? t : kFieldPlain];
        const int n = Grain(seed + static_cast<std::uint32_t>(field), x, y);
        r = k[0] + n, g = k[1] + n, b = k[2] + n;
        // A faint line where one cell meets the next.
        if (!(row[static_cast<std::size_t>(x) + 1] == c) || !(below[static_cast<std::size_t>(x)] == c))
          r = r * 3 / 4, g = g * 3 / 4, b = b * 3 / 4;
      }
      const std::uint16_t v = Rgb555(r, g, b);
      line[2 * x] = static_cast<std::uint8_t>(v & 0xFF);
      line[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    row.swap(below);
  }
  return out;
}

}  // namespace
}  // namespace kit_field_view

std::string WriteFieldBackgrounds(const std::filesystem::path& dir, std::uint32_t seed) {
  using namespace kit_field_view;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (int field = 0; field < kFields; ++field) {
    char name[32];
    std::snprintf(name, sizeof name, "G_YMap%d%d.gd", field / 10, field % 10);
    const std::string path = (std::filesystem::absolute(dir, ec) / name).string();
    const std::vector<std::uint8_t> bytes = PaintField(seed, field);
    CGameFile f;
    if (!f.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate)) return WriteFailureText(f, path);
    const bool wrote = f.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    if (!f.Close() || !wrote) return WriteFailureText(f, path);
  }
  return {};
}

}  // namespace tavo::tool

// ---------------------------------------------------------------- pictures

namespace tavo::tool::art {
namespace kit_field_view {
namespace {

using tavo::tool::PictureShape;

// The battle-name glyphs' widths (every other glyph is 120 wide).
int GlyphWidth(int id) {
  switch (id) {
    case 8545: case 8538: case 8544: return 113;
    case 8576: return 117;
    case 8537: return 124;
    case 8546: case 8542: return 116;
    case 8567: return 115;
    case 8550: return 128;
    default: return 120;
  }
}

// The battle-name glyphs in picture order from 8532: each battle's row of
// glyphs spells its name (battle 7's holds the 口 of 濡須口; 8572 is in no
// name).
constexpr const char* kGlyphs[] = {"安", "馬", "濮", "望", "防", "長", "中", "奪", "益", "援", "軍", "牛",
                                   "坡", "白", "阪", "博", "平", "壁", "邳", "夷", "徐", "濡", "下", "官",
                                   "漢", "關", "荊", "虎", "攻", "口", "救", "南", "之", "牢", "陵", "山",
                                   "赤", "戰", "渚", "須", "城", "州", "爭", "定", "渡", "陶", "陽"};

// A cell's diamond inside its picture: the picture's top-left is the cell's
// top corner moved 60 pixels left (and `down` pixels lower in the picture).
void Diamond(Canvas& c, int id, int first, int down, std::uint8_t fill, std::uint8_t edge, int edgeWidth) {
  const int cell = id - first, x = cell % 20, y = cell / 20;
  const POINT t = CWarMapPos(x, y).ToScreen(), r = CWarMapPos(x + 1, y).ToScreen();
  const POINT b = CWarMapPos(x + 1, y + 1).ToScreen(), l = CWarMapPos(x, y + 1).ToScreen();
  const int ox = t.x - 60, oy = t.y - down;
  auto px = [&](POINT p) { return static_cast<int>(p.x) - ox; };
  auto py = [&](POINT p) { return static_cast<int>(p.y) - oy; };
  if (fill != kClear) {
    FillTriangle(c, px(t), py(t), px(r), py(r), px(b), py(b), fill);
    FillTriangle(c, px(t), py(t), px(b), py(b), px(l), py(l), fill);
  }
  if (edge != kClear) {
    Line(c, px(t), py(t), px(r), py(r), edge, edgeWidth);
    Line(c, px(r), py(r), px(b), py(b), edge, edgeWidth);
    Line(c, px(b), py(b), px(l), py(l), edge, edgeWidth);
    Line(c, px(l), py(l), px(t), py(t), edge, edgeWidth);
  }
}

// Small 3 x 5 digits, doubled.
constexpr std::uint8_t kDigitRows[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7},
                                            {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2},
                                            {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
void Digit(Canvas& c, int d, std::uint8_t ink, std::uint8_t edge) {
  for (int gy = 0; gy < 5; ++gy)
    for (int gx = 0; gx < 3; ++gx)
      if (kDigitRows[d][gy] & (4 >> gx))
        for (int sy = 0; sy < 2; ++sy)
          for (int sx = 0; sx < 2; ++sx) c.Put(1 + gx * 2 + sx, 1 + gy * 2 + sy, ink);
  Outline(c, edge);
}

// A few soldiers of a troop kind facing one way, at one frame of a motion.
void Troop(Canvas c, int kind, int facing, int frame, int motion) {
  const int bob = (frame % 4 == 1 || frame % 4 == 2) ? 1 : 0;
  const int lean = motion == 1 ? (frame < 4 ? frame : 7 - frame) : motion == 2 ? (frame % 2 ? -2 : 2) : 0;
  const int dx = facing == 1 ? 1 : facing == 3 ? -1 : 0, dy = facing == 2 ? 1 : facing == 0 ? -1 : 0;
  const bool ship = kind >= 8;
  if (ship) {
    FillEllipse(c, c.width / 2, c.height - 8, c.width / 2 - 2, 5, Shade(kWood, 3));
    FillRect(c, c.width / 2 - 1, c.height - 30, 2, 22, Shade(kWood, 2));
    FillTriangle(c, c.width / 2 + 1, c.height - 30, c.width / 2 + 1, c.height - 14, c.width / 2 + 10, c.height - 16,
                 Shade(kAccent, 6));
  }
  const int men = ship ? 2 : 3;
  for (int m = 0; m < men; ++m) {
    // A low troop: the soldier count of the unit behind is written just
    // above this unit's feet, so nothing reaches much higher than 20 pixels.
    const int cx = 8 + m * 8 + dx * lean, base = c.height - 4 - (m == 1 ? 3 : 0) - bob - (ship ? 8 : 0);
    if (kind == 2 || kind == 3) {  // riders
      FillEllipse(c, cx, base - 4, 6, 3, Shade(kEarth, kind == 3 ? 2 : 4));
      FillEllipse(c, cx + (dx ? dx * 6 : 0), base - 7 + (dy < 0 ? -1 : 0), 2, 2, Shade(kEarth, 3));
    } else if (kind == 7) {  // elephants
      FillEllipse(c, cx, base - 5, 7, 5, Shade(kStone, 5));
    } else {
      Line(c, cx - 1, base - 6, cx - 2 + frame % 2, base, Shade(kStone, 1));
      Line(c, cx + 1, base - 6, cx + 2 - frame % 2, base, Shade(kStone, 1));
    }
    const int body = base - (kind == 2 || kind == 3 || kind == 7 ? 8 : 6);
    FillRect(c, cx - 3, body - 8, 6, 8, Shade(kAccent, kind == 1 ? 3 : 5));
    FillEllipse(c, cx, body - 10, 2, 2, Shade(kSkin, 7));
    const int wx = cx + (dx ? dx * 4 : 4) + (motion == 1 ? dx * lean : 0);
    if (kind == 4 || kind == 5 || kind == 6)
      Line(c, wx, body - 10, wx + (dx ? dx * 2 : 0), body - 2, Shade(kWood, 4));
    else
      Line(c, wx, body + 1, wx + (dx ? dx * 3 : 0) + (motion == 1 ? dx * lean : 0), body - 9 - dy * 2,
           Shade(kStone, 8));
  }
  Outline(c, Shade(kWood, 0));
}


// The field view's small panels: a plate of the panel's size with the
// captions beside the places its values are written (the panels' control
// rows), so that a number never stands on the panel unnamed.
struct PanelCaption {
  int x, y;
  const char* text;
};
struct PanelFrame {
  int id, width, height;
  bool dark;  // the city panel writes in white on lacquer
  PanelCaption captions[6];
};
constexpr PanelFrame kPanelFrames[] = {
    // The unit under the mouse: name and army on top, then its numbers.
    {4300, 120, 160, false, {{8, 56, "兵力"}, {8, 76, "傷兵"}, {8, 96, "武力"}, {8, 116, "智力"}, {8, 136, "計策點"}, {}}},
    // A city's cell: its ground and the city it belongs to.
    {4301, 128, 48, true, {{8, 8, "地形"}, {8, 28, "都市"}, {}, {}, {}, {}}},
    // Any other cell: its ground.
    {4302, 128, 32, false, {{8, 8, "地形"}, {}, {}, {}, {}, {}}},
    // The one-button panel of choosing a target or giving standing orders:
    // its button carries the word.
    {4308, 208, 84, false, {{}, {}, {}, {}, {}, {}}},
};
const PanelFrame* FindPanelFrame(int id) {
  for (const PanelFrame& p : kPanelFrames)
    if (p.id == id) return &p;
  return nullptr;
}

// The delegate panel's button: it ends the giving of standing orders.
constexpr int kDelegateButton = 3535;

// The unit's tags (held, provoked, acted, in ambush, entrusted, on its
// own, confused, orders given): plates no larger than the mark's word, as
// tall as a soldier count's figures, which the view sets at the two ends of
// the unit's count, in its row: a wider plate reaches the unit beside.
constexpr int kTagWidth = 12, kTagHeight = 12;

// The acting unit's marker (2746, its frames centred over the cell and set
// 71 above the cell's centre) draws its wedge low and to the right in a
// large clear picture, so that it points left at the unit's own soldier
// count (cell centre + (-13..22, -4..7)). Over the heads it fell on the
// count of the unit in the row behind, which stands right there when units
// stand in rows; right of the count is nobody's count or tags. That room is
// small, so the wedge fills it and flashes red, white and gold (red while a
// modal box such as the command palette holds the animation still): a
// little gold triangle was missed beside the palette.
constexpr int kMarkerFrameWidth = 80, kMarkerHeight = 84;
// Where the wedge's point is at rest in a frame: right of the count's end.
constexpr int kMarkerTipX = kMarkerFrameWidth / 2 + 26, kMarkerTipY = 71 + 2;

void DrawPanelFrame(Canvas& c, const PanelFrame& p, std::uint32_t seed) {
  const int ramp = p.dark ? kLacquer : kPaper;
  Texture(c, 0, 0, c.width, c.height, ramp, p.dark ? 2 : 6, p.dark ? 3 : 7, seed ^ static_cast<std::uint32_t>(p.id), 16);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  const std::uint8_t ink = p.dark ? Shade(kGold, 8) : Shade(kWood, 1);
  for (const PanelCaption& cap : p.captions)
    if (cap.text) DrawText(c, cap.x, cap.y, cap.text, 16, ink);
  if (p.id == 4308) {
    // A groove under the button, so the plate reads as a stand for it.
    FillRect(c, 60, 40, 88, 40, Shade(ramp, p.dark ? 1 : 4));
    Bevel(c, 60, 40, 88, 40, kGold, 1, true);
  }
}

// The field view's status menu: a plate at the top left naming the values
// its items write (year, month, battlefield, days left, the plan's days),
// with room for its three buttons and the day's weather and wind.
constexpr int kStatusFrame = 1685;
const char* StatusButtonWord(int id) {
  switch (id) {
    case 1679: return "系統";  // the system list
    case 1678: return "一覽";  // the unit and stratagem lists
    case 1677: return "版本";
    default: return nullptr;
  }
}

void DrawStatusFrame(Canvas& c, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kLacquer, 2, 3, seed ^ 1685u, 16);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  const std::uint8_t ink = Shade(kGold, 8);
  DrawWarPlateWords(c, ink, "計畫", "日");
  // A sunk well under the weather and the wind.
  FillRect(c, 348, 4, 72, 72, Shade(kLacquer, 1));
  Bevel(c, 348, 4, 72, 72, kGold, 1, true);
}

// Four looks of a plain button with its word: normal, pressed, focused,
// disabled.
void DrawWordButton(Canvas& c, const char* word) {
  const int w = c.width / 4;
  for (int look = 0; look < 4; ++look) {
    Canvas b = c.Sub(look * w, 0, w, c.height);
    const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
    FillRect(b, 0, 0, b.width, b.height, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
    FillRect(b, 2, 2, b.width - 4, b.height - 4, Shade(disabled ? kStone : kTeal, pressed ? 3 : 5));
    Bevel(b, 1, 1, b.width - 2, b.height - 2, kGold, 1, pressed);
    const int shift = pressed ? 1 : 0;
    const int tw = TextWidth(word, 16);
    DrawText(b, (b.width - tw) / 2 + shift, (b.height - 16) / 2 + shift, word, 16,
             disabled ? Shade(kStone, 7) : kPaperIndex, kInkIndex);
  }
}

// The battle commands' round plates (the field palette, the attack kinds,
// the stratagem and summoning lists, the operations' trap kinds): the
// dialogs write each command's name across the plate in black, so the
// plate's face is pale, tinted by the command, inside a gilt rim.
constexpr int kCommandPlateFirst = 3416, kCommandPlateLast = 3511;

void DrawCommandPlate(Canvas& c, int id) {
  const int w = c.width / 4;
  const int ramp = static_cast<int>(Hash(static_cast<std::uint32_t>(id), 9) % kAccent);
  FillRect(c, 0, 0, c.width, c.height, kClear);
  for (int look = 0; look < 4; ++look) {
    Canvas cell = c.Sub(look * w, 0, w, c.height);
    const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
    const int rx = w / 2 - 2, ry = c.height / 2 - 2;
    FillEllipse(cell, w / 2, c.height / 2, rx, ry, Shade(disabled ? kStone : kGold, focused ? 8 : pressed ? 3 : 5));
    const int face = disabled || pressed ? 7 : 9;
    FillEllipse(cell, w / 2, c.height / 2, rx - 4, ry - 4, Shade(disabled ? kStone : ramp, face));
    // A band of the command's colour under the word, kept clear of it.
    FillEllipse(cell, w / 2, c.height - 9, rx / 2, 2, Shade(disabled ? kStone : ramp, 5));
  }
}

}  // namespace
}  // namespace kit_field_view

const char* BattleGlyphText(int id) {
  using namespace kit_field_view;
  const int index = id - 8532;
  return index >= 0 && index < static_cast<int>(std::size(kGlyphs)) ? kGlyphs[index] : "";
}

std::optional<PictureShape> GetFieldViewShape(const char* f, int id) {
  using namespace kit_field_view;
  if (const PanelFrame* p = FindPanelFrame(id)) return PictureShape{p->width, p->height, 1, false};
  if (id == kDelegateButton) return PictureShape{72 * 4, 32, 4, false};
  if (id == kStatusFrame) return PictureShape{424, 112, 1, false};
  // The war menus place these three a few pixels apart in height and 52 to
  // 56 apart across, and drop their lists 34 below the first: a button no
  // wider than 50 and no taller than 24 neither touches its neighbour nor
  // reaches into the list that opens under it.
  if (StatusButtonWord(id)) return PictureShape{50 * 4, 24, 4, false};
  if (id >= 1922 && id <= 1926) return PictureShape{96, 64, 1, true};
  if (id >= 1928 && id <= 2727) return PictureShape{128, 48, 1, true};
  if (id >= 2728 && id <= 2730) return PictureShape{16, 32, 1, true};
  if (id >= 2731 && id <= 2733) return PictureShape{48 - 8 * (id - 2731), 24, 1, true};
  if (id >= 2734 && id <= 2737) return PictureShape{3 * 24, 36, 1, true};
  // (The file holds widths in fours.)
  if (id >= 2738 && id <= 2745) return PictureShape{kTagWidth, kTagHeight, 1, true};
  if (id == 2746) return PictureShape{3 * kMarkerFrameWidth, kMarkerHeight, 1, true};
  if (id == 2747) return PictureShape{2 * 20, 20, 1, true};
  if (id >= 2748 && id <= 2777) return PictureShape{8, 12, 1, true};
  if (id == 2778) return PictureShape{16, 16, 1, true};
  if (id >= 2779 && id <= 2784) return PictureShape{28 + 8 * ((id - 2779) % 3), 14 + 4 * ((id - 2779) % 3), 1, true};
  if (id >= 2785 && id <= 2811) return PictureShape{40 + 8 * ((id - 2785) % 3), 36 + 8 * ((id - 2785) % 3), 1, true};
  if (id >= 2812 && id <= 2829) return PictureShape{20 + 4 * ((id - 2812) % 3), 20 + 4 * ((id - 2812) % 3), 1, true};
  // A unit frame is as tall as the view lifts it above its cell's centre
  // (69) plus the feet, so the soldiers stand on their own cell.
  if (f && StartsWith(f, "G_YU_")) return PictureShape{8 * 32, 4 * 72, 1, true};
  if (id >= 8532 && id <= 8578) return PictureShape{(GlyphWidth(id) + 3) / 4 * 4, 120, 1, true};  // rows of whole words
  return std::nullopt;
}

bool DrawFieldViewPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_field_view;
  const int id = r.id;
  if (id >= kCommandPlateFirst && id <= kCommandPlateLast && r.shape.phases == 4) {
    DrawCommandPlate(c, id);
    return true;
  }
  if (!GetFieldViewShape(r.fileName, id)) return false;
  if (const PanelFrame* p = FindPanelFrame(id)) {
    DrawPanelFrame(c, *p, r.seed);
    return true;
  }
  if (id == kDelegateButton) {
    DrawWordButton(c, "結束");
    return true;
  }
  if (id == kStatusFrame) {
    DrawStatusFrame(c, r.seed);
    return true;
  }
  if (const char* word = StatusButtonWord(id)) {
    DrawWordButton(c, word);
    return true;
  }
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (id >= 1922 && id <= 1926) {  // the day's weather
    const int w = id - 1922;
    if (w <= 1) FillEllipse(c, 30, 26, 14, 14, Shade(kGold, 8));
    if (w >= 1) FillEllipse(c, 52, 30, 24, 12, Shade(kStone, w == 1 ? 8 : 5));
    for (int k = 0; w >= 2 && k < (w == 3 ? 14 : 7); ++k) {
      const int x = 30 + 7 * (k % 7), y = 44 + 8 * (k / 7);
      if (w == 4)
        FillEllipse(c, x, y + 4, 2, 2, Shade(kSnow, 9));
      else
        Line(c, x, y, x - 3, y + 8, Shade(kWater, 7));
    }
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (id >= 1928 && id <= 2327) {  // fog and reach: the cell's diamond filled, its colour the palette's
    Diamond(c, id, 1928, 0, Shade(kAccent, 1), kClear, 1);
    return true;
  }
  if (id >= 2328 && id <= 2727) {
    // The cursor and the player's own ground are one picture shown through
    // two palettes, so it is drawn in the accent ramp alone: every other
    // pixel of the diamond filled (a wash that lets the ground show through
    // and meets the next cell's without a seam) inside a bright rim.
    Diamond(c, id, 2328, -4, Shade(kAccent, 7), kClear, 1);
    const int cell = id - 2328;
    const POINT top = CWarMapPos(cell % 20, cell / 20).ToScreen();
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if ((x + top.x + y + top.y) % 2 != 0) c.Put(x, y, kClear);
    Diamond(c, id, 2328, -4, kClear, Shade(kAccent, 9), 2);
    return true;
  }
  if (id >= 2728 && id <= 2730) {  // the order's goal: a pennant
    Line(c, 3, 2, 3, c.height - 1, Shade(kWood, 2), 2);
    FillTriangle(c, 4, 2, 4, 14, 15, 8, Shade(kCrimson, 6));
    return true;
  }
  if (id >= 2731 && id <= 2733) {  // a target: a red ring on the ground
    const int rx = c.width / 2 - 2, ry = c.height / 2 - 2;
    FillEllipse(c, c.width / 2, c.height / 2, rx, ry, Shade(kCrimson, 6));
    FillEllipse(c, c.width / 2, c.height / 2, rx - 3, ry - 3, kClear);
    return true;
  }
  if (id >= 2734 && id <= 2737) {  // objective flags, three waving frames
    const int ramp = (id - 2734) % 2 == 1 ? kSnow : (id < 2736 ? kCrimson : kNavy);
    // A short flag in the picture's lower half: the soldier count of a
    // unit on the cell behind is written where a tall pole would stand.
    for (int f = 0; f < 3; ++f) {
      Canvas p = c.Sub(24 * f, 0, 24, c.height);
      Line(p, 4, 17, 4, 35, Shade(kWood, 2), 2);
      FillTriangle(p, 5, 17, 5, 27, 18 - f * 2, 21 + f, Shade(ramp, 6));
      Outline(p, Shade(kWood, 0));
    }
    return true;
  }
  if (id >= 2738 && id <= 2745) {  // status marks: a tag with the mark's word
    // held, provoked, acted, in ambush, entrusted, on its own, confused,
    // standing orders given
    static constexpr int kRamps[8] = {kNavy, kOrange, kStone, kLeaf, kTeal, kGold, kPurple, kCrimson};
    static constexpr const char* kWords[8] = {"困", "挑", "畢", "伏", "委", "任", "亂", "令"};
    const int k = id - 2738;
    // The word fills the plate; a dark edge on the right keeps two tags
    // side by side apart.
    FillRect(c, 0, 0, c.width, c.height, Shade(kRamps[k], 5));
    FillRect(c, c.width - 1, 0, 1, c.height, Shade(kWood, 0));
    DrawText(c, 0, 0, kWords[k], 12, Shade(kSnow, 9));
    return true;
  }
  if (id == 2746) {  // the acting unit's marker: a bold wedge pointing at its count, flashing
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const std::uint8_t faces[3] = {Shade(kCrimson, 7), Shade(kSnow, 9), Shade(kGold, 9)};
    for (int f = 0; f < 3; ++f) {
      const int tip = kMarkerFrameWidth * f + kMarkerTipX - f, y = kMarkerTipY;
      FillTriangle(c, tip, y, tip + 12, y - 6, tip + 12, y + 6, faces[f]);
      FillRect(c, tip + 11, y - 6, 2, 13, faces[f]);
    }
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (id == 2747) {  // the cursor's arrow: a pale hollow arrow on a shaft, blinking
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int f = 0; f < 2; ++f) {
      const std::uint8_t ink = Shade(kSnow, f == 0 ? 9 : 5);
      const int mid = 20 * f + 10;
      FillRect(c, mid - 1, 2, 3, 9, ink);
      Line(c, mid - 6, 11, mid, 17, ink);
      Line(c, mid + 6, 11, mid, 17, ink);
      Line(c, mid - 6, 11, mid + 6, 11, ink);
    }
    Outline(c, Shade(kNavy, 1));
    return true;
  }
  if (id >= 2748 && id <= 2777) {  // digits: gains, losses, plain
    const int set = (id - 2748) / 10;
    Digit(c, (id - 2748) % 10, set == 0 ? Shade(kLeaf, 8) : set == 1 ? Shade(kCrimson, 7) : Shade(kSnow, 9),
          Shade(kWood, 0));
    return true;
  }
  if (id == 2778) {  // an ally under the commander's hand
    // A narrow wedge at the picture's left, so that it stays clear of the
    // unit's tags lined up from the right over the same figures.
    FillTriangle(c, 4, 1, 8, 14, 0, 14, Shade(kTeal, 7));
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (id >= 2779 && id <= 2784) {  // move marks and order path
    const bool path = id >= 2782;
    FillEllipse(c, c.width / 2, c.height / 2, c.width / 2 - 1, c.height / 2 - 1,
                Shade(path ? kOrange : kSky, path ? 7 : 8));
    return true;
  }
  if (id >= 2785 && id <= 2811) {  // structures by kind
    const int s = (id - 2785) / 3, w = c.width, h = c.height;
    switch (s) {
      case 0: case 1:  // bridges
        FillRect(c, 2, h / 2 - 4, w - 4, 8, Shade(kWood, 5));
        for (int x = 4; x < w - 4; x += 6) Line(c, x, h / 2 - 4, x, h / 2 + 4, Shade(kWood, 2));
        break;
      case 2:  // a hill
        FillTriangle(c, 2, h - 2, w - 2, h - 2, w / 2, 4, Shade(kStone, 5));
        break;
      case 3: case 4: case 5:  // passes and the castle
        FillRect(c, 2, h / 3, w - 4, h - h / 3 - 2, Shade(kStone, 6));
        FillRect(c, w / 2 - 5, h - 12, 10, 10, Shade(kWood, 1));
        if (s == 5) FillTriangle(c, w / 4, h / 3, 3 * w / 4, h / 3, w / 2, 2, Shade(kLacquer, 5));
        break;
      case 6:  // a fort
        for (int x = 3; x < w - 3; x += 5) FillRect(c, x, h / 3, 3, h - h / 3 - 2, Shade(kWood, 4));
        break;
      case 7:  // a sandbar
        FillEllipse(c, w / 2, h / 2 + 4, w / 2 - 2, h / 4, Shade(kSand, 7));
        break;
      default:  // a camp: a low tent with its pennant on the ridge (no tall
                // pole, which would cross the soldier count of a unit behind)
        FillTriangle(c, 4, h - 2, w - 4, h - 2, w / 2, h / 2, Shade(kPaper, 7));
        FillTriangle(c, w / 2, h / 2 - 6, w / 2, h / 2, w / 2 + 8, h / 2 - 3, Shade(kCrimson, 6));
        break;
    }
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (id >= 2812 && id <= 2826) {  // traps: fire, water, rocks, pit, poison
    static constexpr int kRamps[5] = {kOrange, kWater, kStone, kEarth, kOlive};
    const int k = (id - 2812) / 3;
    FillEllipse(c, c.width / 2, c.height / 2, c.width / 2 - 2, c.height / 3, Shade(kRamps[k], k == 3 ? 1 : 6));
    FillEllipse(c, c.width / 2, c.height / 2, c.width / 4, c.height / 6, Shade(kRamps[k], 8));
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (id >= 2827 && id <= 2829) {  // a trap found: an exclamation
    FillRect(c, c.width / 2 - 2, 2, 4, c.height - 10, Shade(kGold, 8));
    FillRect(c, c.width / 2 - 2, c.height - 6, 4, 4, Shade(kGold, 8));
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (StartsWith(r.fileName, "G_YU_")) {  // unit sheets: 4 facings x 8 frames
    static constexpr int kKinds[] = {0, 0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 7, 7, 7, 1, 1, 1, 8, 8, 8, 9, 9, 9};
    const int index = id - 2895;
    const int kind = index >= 0 && index < static_cast<int>(std::size(kKinds)) ? kKinds[index] : 0;
    // Stand, strike, hit or shoot by the picture's place in its file.
    static constexpr int kMotion[] = {0, 2, 1, 3, 0, 2, 1, 0, 2, 1, 0, 2, 1, 3, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1};
    const int motion = index >= 0 && index < static_cast<int>(std::size(kMotion)) ? kMotion[index] : 0;
    for (int facing = 0; facing < 4; ++facing)
      for (int frame = 0; frame < 8; ++frame)
        Troop(c.Sub(frame * 32, facing * 72 + 32, 32, 40), kind, facing, frame, motion);
    return true;
  }
  if (id >= 8532 && id <= 8578) {  // battle-name glyphs
    const char* ch = BattleGlyphText(id);
    DrawText(c, (c.width - 96) / 2, 12, ch, 96, Shade(kGold, 8), Shade(kLacquer, 1));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
