/*
 * Reports the size of each war panel picture and paints it on a canvas the caller supplies. The
 * table kPieces decides which ids belong here: both public functions look an id up through
 * FindPiece and decline it when no range holds it. DrawWarPanelPicture then picks a painter by id
 * range and turns the offset within the range into a step count, side, weather, wind or digit.
 * Many painters use fixed coordinates, so the canvas should have the size the table gives. No
 * state is kept between calls.
 */
#include "tools/KitWarPanelArt.h"

#include <cmath>
#include <cstdint>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_war_panel_art {
namespace {

// One run of ids sharing a size; first and last are both included.
struct Piece {
  int first, last, width, height;
  bool sprite;
};
// Each range needs a matching branch in DrawWarPanelPicture, since an id found here but not tested
// there ends up in DrawDigit. The first match wins, so ranges must not overlap.
constexpr Piece kPieces[] = {
    {1686, 1706, 76, 16, true},     // morale gauges, 0-20 steps
    {1707, 1708, 64, 28, true},     // the commander panel's side banners
    {1709, 1709, 240, 126, true},   // the commander panel's plate
    {1822, 1822, 176, 592, false},  // information page: one unit
    {1825, 1825, 176, 592, false},  // information page: own army
    {1826, 1826, 176, 592, false},  // information page: whole battle
    {1828, 1830, 64, 24, true},     // the defender's army headings
    {1842, 1861, 120, 44, true},    // stratagem budget gauges: the side's, the player's
    {1866, 1870, 32, 32, true},     // weather
    {1871, 1879, 64, 64, true},     // wind, 0 from the north clockwise, 8 calm
    {2768, 2777, 12, 16, true},     // budget digits, set 10 apart
};

// The result points into the constant table and stays valid; null means the id is not a war panel
// picture.
const Piece* FindPiece(int id) {
  for (const Piece& p : kPieces)
    if (id >= p.first && id <= p.last) return &p;
  return nullptr;
}

}  // namespace
}  // namespace kit_war_panel_art

std::optional<PictureShape> GetWarPanelArtShape(int id) {
  using namespace kit_war_panel_art;
  const Piece* p = FindPiece(id);
  if (!p) return std::nullopt;
  return PictureShape{p->width, p->height, 1, p->sprite};
}

}  // namespace tavo::tool

namespace tavo::tool::art {

namespace kit_war_panel_art {
namespace {

using namespace tool::kit_war_panel_art;

constexpr double kPi = 3.14159265358979323846;

// A plate with its corners left clear.
void Plate(Canvas& c, int x, int y, int w, int h, std::uint8_t colour) {
  // One rectangle leaves out the side columns and the other the top and bottom rows, so the four
  // corner pixels are in neither and keep what was there before.
  FillRect(c, x + 1, y, w - 2, h, colour);
  FillRect(c, x, y + 1, w, h - 2, colour);
}

void CentredText(Canvas& c, int y, const char* text, int size, std::uint8_t colour, std::uint8_t outline) {
  DrawText(c, (c.width - TextWidth(text, size)) / 2, y, text, size, colour, outline);
}

// A dark lacquered board edged in gold, the ground of every war panel.
void Board(Canvas& c, std::uint32_t seed) {
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 5));
  // The texture starts two pixels in, leaving the gold plate as an outer line and a second ring
  // for the bevel to shade.
  Texture(c, 2, 2, c.width - 4, c.height - 4, kLacquer, 0, 1, seed, 32, 0, 0, true);
  Bevel(c, 1, 1, c.width - 2, c.height - 2, kGold, 1, false);
}

// A label with the line the value stands on.
void Label(Canvas& c, int x, int y, const char* text, int lineEnd) {
  // The rule lies at y + 17, one row below the 16-pixel text. lineEnd is the first column past the
  // rule, so a caller passing c.width - 12 leaves a 12-pixel margin.
  DrawText(c, x, y, text, 16, Shade(kGold, 8), kInkIndex);
  FillRect(c, x, y + 17, lineEnd - x, 1, Shade(kGold, 3));
}

// An army heading: the attacker's in crimson, the defender's in navy.
void Heading(Canvas& c, const char* text, bool defender) {
  const int ramp = defender ? kNavy : kCrimson;
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 6));
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(ramp, 3));
  FillRect(c, 1, 1, c.width - 2, 2, Shade(ramp, 5));
  CentredText(c, (c.height - 16) / 2, text, 16, kPaperIndex, kInkIndex);
}

// ---- the commander panel ----

void DrawCommanderPlate(Canvas& c, std::uint32_t seed) {
  Board(c, seed);
  // The middle column holds the row names, the sides' numbers stand left
  // and right of it (the plate sits 6 pixels in from the panel's edge).
  FillRect(c, 102, 44, 36, c.height - 50, Shade(kLacquer, 2));
  // The gold lines at 101 and 138 enclose the column 102 to 137, leaving 101 pixels on either side
  // of the 240-pixel plate.
  FillRect(c, 101, 44, 1, c.height - 50, Shade(kGold, 4));
  FillRect(c, 138, 44, 1, c.height - 50, Shade(kGold, 4));
  // The rules at 64, 82, 100 and 118 are painted after the column so that they run across it
  // unbroken.
  for (int row = 0; row < 4; ++row) FillRect(c, 8, 64 + 18 * row, c.width - 16, 1, Shade(kGold, 3));
  FillRect(c, 8, 29, c.width - 16, 1, Shade(kGold, 6));
}

void DrawSideBanner(Canvas& c, bool defender) {
  const int ramp = defender ? kNavy : kCrimson;
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 6));
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(ramp, 4));
  FillRect(c, 1, 1, c.width - 2, 3, Shade(ramp, 6));
  FillRect(c, 1, c.height - 4, c.width - 2, 3, Shade(ramp, 2));
  CentredText(c, 6, defender ? "防守方" : "攻擊方", 14, kPaperIndex, kInkIndex);
}

// Expects 0 to 20 steps, which the id range guarantees.
void DrawMoraleGauge(Canvas& c, int steps) {
  Plate(c, 0, 0, c.width, c.height, Shade(kGold, 6));
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(kStone, 0));
  const int inner = c.width - 2;
  // Multiplying before dividing keeps the fraction until the end: of 74 inner pixels, 10 steps
  // fill 37 and 1 step fills 3, while 20 fill all 74.
  const int filled = inner * steps / 20;
  // Crimson up to 5 steps, orange from 6 to 12, green from 13.
  const int ramp = steps <= 5 ? kCrimson : steps <= 12 ? kOrange : kLeaf;
  FillRect(c, 1, 1, filled, c.height - 2, Shade(ramp, 5));
  FillRect(c, 1, 2, filled, 2, Shade(ramp, 8));
  FillRect(c, 1, c.height - 4, filled, 2, Shade(ramp, 3));
  // The quarter marks go on last so they show over the filled part too; on the 76-pixel gauge they
  // fall at x 19, 38 and 56.
  for (int k = 1; k < 4; ++k) FillRect(c, 1 + inner * k / 4, 1, 1, c.height - 2, kInkIndex);
}

// ---- the stratagem budget ----

void DrawBudgetGauge(Canvas& c, int steps, bool player, std::uint32_t seed) {
  const int ramp = player ? kTeal : kGold;
  Board(c, seed);
  DrawText(c, 6, 3, "計略", 12, Shade(kGold, 8), kInkIndex);
  // Nine cells of 8 pixels at a pitch of 9 run from x 34 to 113. With 4 steps cells 0 to 3 are
  // lit; 0 steps lights none and 9 lights them all.
  for (int i = 0; i < 9; ++i) {
    const int x = 34 + 9 * i;
    const bool lit = i < steps;
    FillRect(c, x, 4, 8, 11, lit ? Shade(ramp, 6) : Shade(kStone, 1));
    if (lit) FillRect(c, x, 4, 8, 2, Shade(ramp, 9));
  }
  DrawText(c, 6, 23, "點數", 12, Shade(kGold, 8), kInkIndex);
  Bevel(c, 60, 17, 50, 23, kGold, 1, true);
  // The sunken field is 48 pixels wide inside its bevel, room for four of the 12-pixel digit
  // pictures.
  FillRect(c, 61, 18, 48, 21, Shade(kStone, 0));
}

void DrawDigit(Canvas& c, int digit) {
  // Builds a one-character string, so digit must be 0 to 9.
  const char text[2] = {static_cast<char>('0' + digit), 0};
  DrawText(c, 1, 0, text, 16, kPaperIndex, kInkIndex);
}

// ---- weather and wind ----

void Cloud(Canvas& c, int cx, int cy, std::uint8_t body, std::uint8_t light) {
  // All three ink lobes, each a pixel larger, come before any body lobe. Outlining and filling
  // them one at a time would leave ink lines where the lobes overlap.
  FillEllipse(c, cx - 6, cy + 1, 7, 5, kInkIndex);
  FillEllipse(c, cx + 5, cy + 1, 8, 6, kInkIndex);
  FillEllipse(c, cx, cy - 3, 8, 7, kInkIndex);
  FillEllipse(c, cx - 6, cy + 1, 6, 4, body);
  FillEllipse(c, cx + 5, cy + 1, 7, 5, body);
  FillEllipse(c, cx, cy - 3, 7, 6, body);
  FillEllipse(c, cx - 1, cy - 5, 4, 3, light);
}

void DrawWeather(Canvas& c, int weather) {
  switch (weather) {
    case 0:  // fair: the sun and its rays
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Each ray runs from radius 9 to 14 around the centre (16, 16). The one at 45 degrees goes
        // from (22, 22) to (26, 26). The disc painted afterwards has radius 8 and so leaves the
        // rays showing.
        Line(c, 16 + static_cast<int>(std::lround(9 * std::cos(a))),
             16 + static_cast<int>(std::lround(9 * std::sin(a))), 16 + static_cast<int>(std::lround(14 * std::cos(a))),
             16 + static_cast<int>(std::lround(14 * std::sin(a))), Shade(kOrange, 8), 2);
      }
      FillEllipse(c, 16, 16, 8, 8, Shade(kOrange, 4));
      FillEllipse(c, 16, 16, 7, 7, Shade(kGold, 8));
      FillEllipse(c, 14, 14, 3, 3, Shade(kGold, 9));
      break;
    case 1:  // cloudy
      Cloud(c, 16, 16, Shade(kStone, 6), Shade(kStone, 8));
      break;
    case 2:  // rain
    case 3:  // heavy rain
      Cloud(c, 16, 11, Shade(kStone, weather == 3 ? 3 : 5), Shade(kStone, weather == 3 ? 5 : 7));
      for (int i = 0; i < (weather == 3 ? 6 : 3); ++i) {
        // Heavy rain puts six drops at x 6, 10 and so on to 26; plain rain puts three at 9, 16 and
        // 23. Each slants down to the left.
        const int x = weather == 3 ? 6 + 4 * i : 9 + 7 * i;
        Line(c, x + 2, 20, x - 1, 29, Shade(kWater, 8), weather == 3 ? 2 : 1);
      }
      break;
    default:  // snow: a flake
      // Three lines through the centre, 60 degrees apart, give six arms, each a wide dark stroke
      // under a thin light one. The disc at the end covers the crossing, where later dark strokes
      // cut earlier light ones.
      for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        const int dx = static_cast<int>(std::lround(13 * std::cos(a))),
                  dy = static_cast<int>(std::lround(13 * std::sin(a)));
        Line(c, 16 - dx, 16 - dy, 16 + dx, 16 + dy, Shade(kNavy, 3), 3);
        Line(c, 16 - dx, 16 - dy, 16 + dx, 16 + dy, Shade(kSnow, 9), 1);
      }
      FillEllipse(c, 16, 16, 3, 3, Shade(kSnow, 9));
      break;
  }
}

void DrawWind(Canvas& c, int wind) {
  // 0 to 7 are directions; 8, like any value outside them, draws the grey ring without an
  // arrowhead.
  const bool calm = wind < 0 || wind > 7;
  const int ramp = calm ? kStone : kGold;
  // The ring is built from shrinking discs: ink, colour, ink, then a clear one that opens the
  // middle.
  FillEllipse(c, 32, 32, 30, 30, kInkIndex);
  FillEllipse(c, 32, 32, 29, 29, Shade(ramp, 6));
  FillEllipse(c, 32, 32, 27, 27, kInkIndex);
  FillEllipse(c, 32, 32, 26, 26, kClear);
  // The four quarters, north in red.
  FillRect(c, 31, 1, 3, 5, Shade(kCrimson, 6));
  FillRect(c, 31, 58, 3, 5, kInkIndex);
  FillRect(c, 1, 31, 5, 3, kInkIndex);
  FillRect(c, 58, 31, 5, 3, kInkIndex);
  if (calm) return;
  // An arrowhead on the ring where the wind comes from, pointing inwards.
  const double a = wind * kPi / 4;
  // A unit vector from the centre towards the wind's origin. Screen y grows downwards, hence the
  // minus: wind 0 gives (0, -1), north, and wind 2 gives (1, 0), east.
  const double sx = std::sin(a), sy = -std::cos(a);
  // Turns a distance r along that vector and an offset to its side into canvas pixels, so one
  // arrowhead serves all eight directions.
  auto at = [&](double r, double side) {
    return std::pair<int, int>{32 + static_cast<int>(std::lround(r * sx - side * sy)),
                               32 + static_cast<int>(std::lround(r * sy + side * sx))};
  };
  // For wind 0 the tip is (32, 17) and the base runs from (22, 1) to (42, 1), so the head points
  // at the centre.
  const auto tip = at(15, 0), left = at(31, -10), right = at(31, 10);
  // A slightly smaller triangle inside the first, leaving its ink as an outline.
  const auto tipIn = at(17, 0), leftIn = at(30, -8), rightIn = at(30, 8);
  FillTriangle(c, tip.first, tip.second, left.first, left.second, right.first, right.second, kInkIndex);
  FillTriangle(c, tipIn.first, tipIn.second, leftIn.first, leftIn.second, rightIn.first, rightIn.second,
               Shade(kCrimson, 6));
}

// ---- the information pages ----

// The command menu's plate (60 high) lies over the top of every page, so
// the title band stands just under it.
constexpr int kPageTitleTop = 60;

// Goes first on each page, because its texture covers the whole canvas.
void PageBoard(Canvas& c, const char* title, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kLacquer, 0, 1, seed, 32, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  Plate(c, 8, kPageTitleTop, c.width - 16, 20, Shade(kGold, 5));
  FillRect(c, 9, kPageTitleTop + 1, c.width - 18, 18, Shade(kLacquer, 3));
  CentredText(c, kPageTitleTop + 2, title, 16, kPaperIndex, kInkIndex);
}

void DrawWholeBattlePage(Canvas& c, std::uint32_t seed) {
  PageBoard(c, "全體戰況", seed);
  static const char* const kRows[5] = {"勢力", "部隊", "士兵", "軍糧", "士氣"};
  for (int side = 0; side < 2; ++side) {
    // Top of the side's first row: the attacker's five labels stand at 191 to 311, the defender's
    // at 401 to 521, with the heading 32 pixels above.
    const int top = side ? 401 : 191;
    // The sub-canvas lets Heading fill its whole canvas while touching only this 64 by 24 patch,
    // the same size as the heading pictures 1828 to 1830.
    Canvas h = c.Sub(10, top - 32, 64, 24);
    Heading(h, side ? "防守方" : "攻擊方", side != 0);
    for (int row = 0; row < 5; ++row) Label(c, 12, top + 30 * row, kRows[row], c.width - 12);
  }
}

void DrawOwnArmyPage(Canvas& c, std::uint32_t seed) {
  PageBoard(c, "自軍情報", seed);
  DrawText(c, 12, kPageTitleTop + 21, "作戰方針", 12, Shade(kGold, 8), kInkIndex);
  Bevel(c, 28, 94, 132, 20, kGold, 1, true);
  // The attacker's headings; the defender's pictures cover them.
  Canvas main = c.Sub(54, 120, 64, 24);
  Heading(main, "攻擊方", false);
  static const char* const kMain[5] = {"勢力", "總大將", "參軍", "部隊", "士兵"};
  for (int row = 0; row < 5; ++row) Label(c, 12, 161 + 30 * row, kMain[row], c.width - 12);
  Canvas second = c.Sub(8, 316, 64, 24);
  Heading(second, "增援軍", false);
  Canvas third = c.Sub(10, 416, 64, 24);
  Heading(third, "共同軍", false);
  for (int block = 0; block < 2; ++block) {
    const int top = block ? 421 : 321;
    // The block's first line has no label because the heading stands there. The rule starts at 76,
    // to the right of the heading, and ends at the same margin as the labels below.
    FillRect(c, 76, top + 17, c.width - 88, 1, Shade(kGold, 3));
    Label(c, 12, top + 30, "部隊", c.width - 12);
    Label(c, 12, top + 60, "士兵", c.width - 12);
  }
}

void DrawUnitPage(Canvas& c, std::uint32_t seed) {
  PageBoard(c, "部隊情報", seed);
  Bevel(c, 28, 94, 68, 84, kGold, 2, true);
  // Fills the 64 by 80 field left inside the two-pixel bevel.
  FillRect(c, 30, 96, 64, 80, Shade(kStone, 1));
  FillRect(c, 16, 243, c.width - 32, 1, Shade(kGold, 3));
  FillRect(c, 16, 269, c.width - 32, 1, Shade(kGold, 3));
  static const char* const kRows[8] = {"武力", "智力", "政治", "魅力", "兵種", "士兵", "訓練", "機動"};
  // The first two rows take 40 pixels instead of 30, making room for the bars beneath them.
  static const int kRowY[8] = {284, 324, 364, 394, 424, 454, 484, 514};
  for (int row = 0; row < 8; ++row) Label(c, 12, kRowY[row], kRows[row], c.width - 12);
  // The tracks of the war and intelligence bars.
  for (int y : {310, 350}) {
    // A one-pixel ink border around the 106 by 4 track. The bar at 310 falls between the rule of
    // the row at 284, which is at 301, and the next row at 324.
    FillRect(c, 19, y - 1, 108, 6, kInkIndex);
    FillRect(c, 20, y, 106, 4, Shade(kStone, 2));
  }
  // Two labels share the last line: the first rule stops at 80 and the second label begins at 92.
  Label(c, 12, 544, "蒙衝", 80);
  Label(c, 92, 544, "樓船", c.width - 12);
}

}  // namespace
}  // namespace kit_war_panel_art

// Returns false before touching the canvas when the id is not in the table; otherwise paints the
// picture and returns true.
bool DrawWarPanelPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_war_panel_art;
  const int id = r.id;
  if (!FindPiece(id)) return false;
  // Only the budget gauges use this seed mixed with the id, so their grain varies from one to the
  // next. The commander plate and the pages take the request's seed as it is.
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(id), r.seed);
  if (id >= 1686 && id <= 1706) {
    DrawMoraleGauge(c, id - 1686);
  } else if (id == 1707 || id == 1708) {
    DrawSideBanner(c, id == 1708);
  } else if (id == 1709) {
    DrawCommanderPlate(c, r.seed);
  } else if (id == 1822) {
    DrawUnitPage(c, r.seed);
  } else if (id == 1825) {
    DrawOwnArmyPage(c, r.seed);
  } else if (id == 1826) {
    DrawWholeBattlePage(c, r.seed);
  } else if (id >= 1828 && id <= 1830) {
    static const char* const kNames[3] = {"救援軍", "支援軍", "防守方"};
    // All three headings belong to the defender's side and are therefore navy; the attacker's are
    // painted straight into the pages.
    Heading(c, kNames[id - 1828], true);
  } else if (id >= 1842 && id <= 1861) {
    const bool player = id >= 1852;
    // Both runs of ten count from 0 to 9 steps: 1846 is the side's gauge at 4 steps, 1856 the
    // player's at 4.
    DrawBudgetGauge(c, id - (player ? 1852 : 1842), player, seed);
  } else if (id >= 1866 && id <= 1870) {
    DrawWeather(c, id - 1866);
  } else if (id >= 1871 && id <= 1879) {
    DrawWind(c, id - 1871);
  } else {
    // Only 2768 to 2777 get this far, as FindPiece has refused unknown ids and the branches above
    // take the other ranges.
    DrawDigit(c, id - 2768);
  }
  return true;
}

}  // namespace tavo::tool::art
