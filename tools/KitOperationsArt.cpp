#include "tools/KitOperationsArt.h"

#include <cmath>
#include <cstdint>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_operations_art {
namespace {
constexpr int kBoard = 1820, kLowerFrame = 1821, kSeal = 1831, kCouncilPlate = 1865;
constexpr int kFirstArrow = 1880, kLastArrow = 1891;
constexpr int kFirstCursor = 1892, kLastCursor = 1895;
constexpr int kSelected = 1896, kObjectiveHeld = 1897, kObjectiveTarget = 1898, kObjectiveOther = 1899;
constexpr int kShade = 1900, kFirstTrap = 1901, kLastTrap = 1905, kFirstUnit = 1906, kLastUnit = 1921;
constexpr int kArrowSize = 240;
}  // namespace
}  // namespace kit_operations_art

std::optional<PictureShape> GetOperationsArtShape(int id) {
  using namespace kit_operations_art;
  if (id >= 1790 && id <= 1819) return PictureShape{496, 496, 1, true};
  if (id == kBoard) return PictureShape{1024, 768, 1, false};
  if (id == kLowerFrame) return PictureShape{1024, 187, 1, false};
  if (id == kSeal) return PictureShape{224, 70, 1, true};
  if (id == kCouncilPlate) return PictureShape{200, 44, 1, true};
  if (id >= kFirstArrow && id <= kLastArrow) return PictureShape{kArrowSize, kArrowSize, 1, true};
  if (id >= kFirstCursor && id <= kLastCursor) return PictureShape{28, 28, 1, true};
  if (id >= kSelected && id <= kLastUnit) return PictureShape{24, 24, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

namespace kit_operations_art {
namespace {

using namespace tool::kit_operations_art;

// The cell diamond inside a 24 x 24 picture, inset by `inset` pixels.
void Diamond(Canvas& c, int ox, int oy, int inset, std::uint8_t colour) {
  const int l = ox + inset, r = ox + 24 - inset, t = oy + inset, b = oy + 24 - inset, mx = ox + 12, my = oy + 12;
  FillTriangle(c, mx, t, r, my, l, my, colour);
  FillTriangle(c, l, my, r, my, mx, b, colour);
}
void DiamondOutline(Canvas& c, int ox, int oy, int inset, std::uint8_t colour, int thickness) {
  const int l = ox + inset, r = ox + 23 - inset, t = oy + inset, b = oy + 23 - inset, mx = ox + 12, my = oy + 12;
  Line(c, mx, t, r, my, colour, thickness);
  Line(c, r, my, mx, b, colour, thickness);
  Line(c, mx, b, l, my, colour, thickness);
  Line(c, l, my, mx, t, colour, thickness);
}

void DrawBoard(Canvas& c, std::uint32_t seed) {
  // A war table of dark lacquered wood; the map lies on it as a diamond.
  Texture(c, 0, 0, c.width, c.height, kWood, 1, 3, seed, 16);
  const int cx = 509, top = 8, half = 252;
  FillTriangle(c, cx, top, cx + half, top + half, cx - half, top + half, Shade(kWood, 4));
  FillTriangle(c, cx - half, top + half, cx + half, top + half, cx, top + 2 * half, Shade(kWood, 4));
  Line(c, cx, top, cx + half, top + half, Shade(kGold, 6), 2);
  Line(c, cx + half, top + half, cx, top + 2 * half, Shade(kGold, 6), 2);
  Line(c, cx, top + 2 * half, cx - half, top + half, Shade(kGold, 6), 2);
  Line(c, cx - half, top + half, cx, top, Shade(kGold, 6), 2);
  // The legend beside the two markers the view sets at (258, 434/462).
  DrawText(c, 286, 438, "未佔領的據點", 12, Shade(kPaper, 9), kInkIndex);
  DrawText(c, 286, 466, "我軍佔領的據點", 12, Shade(kPaper, 9), kInkIndex);
  // At 1024 x 768 the side's own armies stand in the right column (the
  // information menu writes each value 80 wide from x 928): a row name
  // before every value, and the attacker's army headings, which the
  // defender's own heading pictures cover (907, 60; 862, 274; 862, 394).
  const std::uint8_t ink = Shade(kGold, 8);
  Texture(c, 842, 4, 178, 500, kLacquer, 0, 1, seed ^ 0x5a5au, 32, 0, 0, true);
  Bevel(c, 842, 4, 178, 500, kGold, 2, false);
  DrawText(c, 852, 14, "作戰方針", 16, ink, kInkIndex);
  Bevel(c, 877, 36, 132, 22, kGold, 1, true);
  auto heading = [&](int x, int y, const char* text) {
    FillRect(c, x, y, 64, 24, Shade(kGold, 6));
    FillRect(c, x + 1, y + 1, 62, 22, Shade(kCrimson, 3));
    DrawText(c, x + (64 - TextWidth(text, 16)) / 2, y + 4, text, 16, kPaperIndex, kInkIndex);
  };
  heading(907, 60, "攻擊方");
  heading(862, 274, "增援軍");
  heading(862, 394, "共同軍");
  auto row = [&](int y, const char* name) {
    if (name) DrawText(c, 852, y, name, 16, ink, kInkIndex);
    FillRect(c, 852, y + 17, 1010 - 852, 1, Shade(kGold, 3));
  };
  static const char* const kMain[5] = {"勢力", "總大將", "參軍", "部隊", "士兵"};
  for (int i = 0; i < 5; ++i) row(100 + 30 * i, kMain[i]);
  for (int top : {280, 400}) {
    FillRect(c, 928, top + 17, 1010 - 928, 1, Shade(kGold, 3));
    row(top + 30, "部隊");
    row(top + 60, "士兵");
  }
}

void DrawLowerFrame(Canvas& c, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kLacquer, 2, 4, seed, 12);
  Bevel(c, 0, 0, c.width, c.height, kGold, 3, false);
  // The well where the plan's name is written (286, 696 on the screen).
  FillRect(c, 278, 108, 300, 28, Shade(kWood, 1));
  Bevel(c, 278, 108, 300, 28, kWood, 1, true);
}

void DrawSeal(Canvas& c) {
  FillRect(c, 2, 2, c.width - 4, c.height - 4, Shade(kCrimson, 3));
  Bevel(c, 2, 2, c.width - 4, c.height - 4, kGold, 2, false);
  // The stratagem budget gauge (838, 538 on the screen, 44 high) covers the
  // seal's lower middle and ends inside its rim (the seal at 517 reaches
  // 584): the title stands above it.
  const char* title = "作戰會議";
  DrawText(c, (c.width - TextWidth(title, 16)) / 2, 3, title, 16, Shade(kGold, 8), kInkIndex);
}

void DrawCouncilPlate(Canvas& c) {
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(kWood, 2));
  Bevel(c, 1, 1, c.width - 2, c.height - 2, kGold, 1, false);
  const char* text = "軍議";
  DrawText(c, (c.width - TextWidth(text, 16)) / 2, (c.height - 16) / 2, text, 16, Shade(kPaper, 9), kInkIndex);
}

// An arrow across the map from the camp quarter: 0 straight ahead, 1 round
// the right flank, 2 round the left.
void DrawArrow(Canvas& c, int type, int quarter) {
  // Forward, as seen on the diamond, from each camp side to the other.
  static constexpr double kForward[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  const double s = std::sqrt(0.5);
  const double fx = kForward[quarter][0] * s, fy = kForward[quarter][1] * s;
  const double rx = -fy, ry = fx;  // the attacker's right hand
  const double side = type == 1 ? 1 : type == 2 ? -1 : 0;
  const double cx = kArrowSize / 2.0, cy = kArrowSize / 2.0;
  auto at = [&](double f, double r, int& x, int& y) {
    x = static_cast<int>(std::lround(cx + f * fx + r * side * rx));
    y = static_cast<int>(std::lround(cy + f * fy + r * side * ry));
  };
  const double path[4][2] = {{-95, 40}, {-20, 70}, {40, 60}, {80, 25}};
  int px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    const double r = side == 0 ? 0 : path[i][1];
    at(side == 0 ? -95 + 55 * i : path[i][0], r, px[i], py[i]);
  }
  const std::uint8_t body = Shade(kCrimson, 6), edge = Shade(kCrimson, 2);
  for (int i = 0; i < 3; ++i) Line(c, px[i], py[i], px[i + 1], py[i + 1], edge, 16);
  for (int i = 0; i < 3; ++i) Line(c, px[i], py[i], px[i + 1], py[i + 1], body, 11);
  // The head, along the last stretch.
  const double dx = px[3] - px[2], dy = py[3] - py[2], len = std::max(1.0, std::hypot(dx, dy));
  const double ux = dx / len, uy = dy / len;
  const int tipX = static_cast<int>(std::lround(px[3] + ux * 26)), tipY = static_cast<int>(std::lround(py[3] + uy * 26));
  const int lx = static_cast<int>(std::lround(px[3] - uy * 20)), ly = static_cast<int>(std::lround(py[3] + ux * 20));
  const int qx = static_cast<int>(std::lround(px[3] + uy * 20)), qy = static_cast<int>(std::lround(py[3] - ux * 20));
  FillTriangle(c, tipX, tipY, lx, ly, qx, qy, edge);
  FillTriangle(c, static_cast<int>(std::lround(tipX - ux * 4)), static_cast<int>(std::lround(tipY - uy * 4)),
               static_cast<int>(std::lround(lx + uy * 3 + ux)), static_cast<int>(std::lround(ly - ux * 3 + uy)),
               static_cast<int>(std::lround(qx - uy * 3 + ux)), static_cast<int>(std::lround(qy + ux * 3 + uy)), body);
}

void DrawCursor(Canvas& c, int phase) {
  static constexpr int kBright[4] = {9, 7, 5, 7};
  // The cell diamond (drawn 2 px lower and 2 px wider than a cell's picture).
  const int ox = 2, oy = 2;
  DiamondOutline(c, ox, oy, 0, Shade(kGold, kBright[phase]), 2);
}

void DrawObjective(Canvas& c, int id) {
  const int ramp = id == kObjectiveHeld ? kNavy : id == kObjectiveTarget ? kCrimson : kStone;
  Diamond(c, 0, 0, 4, Shade(ramp, 4));
  DiamondOutline(c, 0, 0, 3, Shade(ramp, 8), 1);
  // A small flag on its pole.
  Line(c, 11, 3, 11, 15, Shade(kWood, 2), 1);
  FillTriangle(c, 12, 3, 19, 6, 12, 9, Shade(ramp, 7));
  if (id == kObjectiveTarget) DiamondOutline(c, 0, 0, 0, Shade(kGold, 8), 1);
}

void DrawTrap(Canvas& c, int kind) {
  static constexpr int kRamp[5] = {kOrange, kWater, kStone, kEarth, kPurple};
  Diamond(c, 0, 0, 5, Shade(kRamp[kind], 3));
  switch (kind) {
    case 0:  // fire
      FillTriangle(c, 8, 17, 16, 17, 12, 6, Shade(kOrange, 8));
      break;
    case 1:  // water
      FillEllipse(c, 12, 13, 4, 3, Shade(kWater, 8));
      break;
    case 2:  // rocks
      FillEllipse(c, 10, 13, 3, 3, Shade(kStone, 8));
      FillEllipse(c, 15, 12, 2, 2, Shade(kStone, 7));
      break;
    case 3:  // a pit
      FillEllipse(c, 12, 13, 5, 3, Shade(kEarth, 0));
      break;
    default:  // poison
      FillEllipse(c, 12, 12, 3, 4, Shade(kLeaf, 8));
      break;
  }
  DiamondOutline(c, 0, 0, 4, Shade(kRamp[kind], 8), 1);
}

void DrawUnit(Canvas& c, int id) {
  static constexpr int kRamp[4] = {kCrimson, kOrange, kNavy, kTeal};
  const int index = id - kFirstUnit, colour = index / 4, facing = index % 4;
  const int ramp = kRamp[colour];
  Diamond(c, 0, 0, 3, Shade(ramp, 5));
  DiamondOutline(c, 0, 0, 2, Shade(ramp, 1), 1);
  // A point towards the unit's facing: up, right, down and left on the map
  // are up-right, down-right, down-left and up-left on the diamond.
  static constexpr int kTip[4][2] = {{18, 6}, {18, 18}, {6, 18}, {6, 6}};
  const int tx = kTip[facing][0], ty = kTip[facing][1];
  FillTriangle(c, tx, ty, 12 + (ty - 12) / 2, 12 - (tx - 12) / 2, 12 - (ty - 12) / 2, 12 + (tx - 12) / 2,
               Shade(kPaper, 9));
}

}  // namespace
}  // namespace kit_operations_art

bool DrawOperationsPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_operations_art;
  const int id = r.id;
  if (id < kBoard || id > kLastUnit || (id > kSeal && id < kCouncilPlate) || (id > kCouncilPlate && id < kFirstArrow) ||
      (id > kLowerFrame && id < kSeal))
    return false;
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (id == kBoard) {
    DrawBoard(c, r.seed);
  } else if (id == kLowerFrame) {
    DrawLowerFrame(c, r.seed);
  } else if (id == kSeal) {
    DrawSeal(c);
  } else if (id == kCouncilPlate) {
    DrawCouncilPlate(c);
  } else if (id <= kLastArrow) {
    const int k = id - kFirstArrow;
    // 1880 + 3q is the straight arrow, 1881 + 3q the left one, 1882 + 3q the right.
    static constexpr int kType[3] = {0, 2, 1};
    DrawArrow(c, kType[k % 3], k / 3);
  } else if (id <= kLastCursor) {
    DrawCursor(c, id - kFirstCursor);
  } else if (id == kSelected) {
    DiamondOutline(c, 0, 0, 0, Shade(kGold, 9), 2);
  } else if (id <= kObjectiveOther) {
    DrawObjective(c, id);
  } else if (id == kShade) {
    Diamond(c, 0, 0, 0, Shade(kStone, 0));
  } else if (id <= kLastTrap) {
    DrawTrap(c, id - kFirstTrap);
  } else {
    DrawUnit(c, id);
  }
  return true;
}

}  // namespace tavo::tool::art
