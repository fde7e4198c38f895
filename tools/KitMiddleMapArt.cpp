#include "tools/KitMiddleMapArt.h"

#include <cmath>
#include <iterator>

#include "tools/KitArt.h"
#include "tools/KitWorld.h"

namespace tavo::tool {

namespace kit_middle_map_art {
namespace {

// How far a city's region reaches from its mark.
constexpr int kRegionRadius = 30;
constexpr int kMarkSize = 16;
constexpr int kRouteMarkSize = 8;
// Widths are multiples of 4, as picture files require.
// The war report's pictures: the outcome banner, the outcome animation
// (4 frames) and the clash over the defender's city (8 frames).
constexpr int kBannerW = 88, kBannerH = 120;
constexpr int kOutcomeW = 200, kOutcomeH = 160;
constexpr int kClashSize = 48;

bool IsMark(int id) { return id >= 249 && id <= 288 && id != 282; }

}  // namespace
}  // namespace kit_middle_map_art

int GetMiddleMapMaskValue(int x, int y) {
  using namespace kit_middle_map_art;
  double best = 1e9, second = 1e9;
  int city = -1;
  for (const auto& row : MiddleMapToshiPositions) {
    const double d = std::hypot(x - row[1], y - row[2]);
    if (d < best) {
      second = best;
      best = d;
      city = row[0];
    } else if (d < second) {
      second = d;
    }
  }
  if (best > kRegionRadius) return 0;
  if (second - best < 1.5) return 255;
  return city + 1;
}

std::optional<PictureShape> GetMiddleMapArtShape(int id) {
  using namespace kit_middle_map_art;
  // The frames of the ruler and city choosers hold the map, the panel beside
  // it, the title band and the help line; 84 is the backdrop of the flag.
  if (id == 85) return PictureShape{608, 508, 1, false};
  if (id == 88) return PictureShape{584, 508, 1, false};
  if (id == 84) return PictureShape{104, 60, 1, false};
  if (id == 4305) return PictureShape{448, 464, 1, false};
  if (id == 246 || id == 248) return PictureShape{kMiddleMapW, kMiddleMapH, 1, false};
  if (id == 247) return PictureShape{kMiddleMapW, kMiddleMapH, 1, true};
  if (id == 282) return PictureShape{kRouteMarkSize, kRouteMarkSize, 1, true};
  if (IsMark(id)) return PictureShape{kMarkSize, kMarkSize, 1, true};
  if (id == 289 || id == 292) return PictureShape{kBannerW, kBannerH, 1, true};
  if (id == 290 || id == 293) return PictureShape{kOutcomeW * 4, kOutcomeH, 4, true};
  if (id == 291) return PictureShape{kClashSize * 8, kClashSize, 8, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

namespace kit_middle_map_art {
namespace {

using namespace tool::kit_middle_map_art;

// The world point shown at a point of the middle map: the map is the world
// bent so that each city of the world lies under its mark.
struct WorldPoint {
  int x, y;
};
WorldPoint ToWorld(const KitWorld& w, int x, int y) {
  const double sx = static_cast<double>(kWorldWidth) / kMiddleMapW;
  const double sy = static_cast<double>(kWorldHeight) / kMiddleMapH;
  double dx = 0, dy = 0, total = 0;
  for (const auto& row : MiddleMapToshiPositions) {
    const double ex = x - row[1], ey = y - row[2];
    const double d2 = ex * ex + ey * ey;
    const double weight = 1.0 / ((d2 + 9) * (d2 + 9));
    dx += weight * (w.x[row[0]] - row[1] * sx);
    dy += weight * (w.y[row[0]] - row[2] * sy);
    total += weight;
  }
  return WorldPoint{static_cast<int>(x * sx + dx / total), static_cast<int>(y * sy + dy / total)};
}

// The city whose mark is nearest, for the province tint of a point.
int NearestMark(int x, int y) {
  int best = 0, bestD = -1;
  for (const auto& row : MiddleMapToshiPositions) {
    const int d = (x - row[1]) * (x - row[1]) + (y - row[2]) * (y - row[2]);
    if (bestD < 0 || d < bestD) bestD = d, best = row[0];
  }
  return best;
}

void DrawRealm(Canvas& c, const KitWorld& w) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const WorldPoint p = ToWorld(w, x, y);
      c.Put(x, y, WorldTerrainColour(w, p.x, p.y, w.province[NearestMark(x, y)]));
    }
  // Province borders between the regions of the cities.
  for (int y = 1; y < c.height; ++y)
    for (int x = 1; x < c.width; ++x) {
      const int p = w.province[NearestMark(x, y)];
      if ((p != w.province[NearestMark(x - 1, y)] || p != w.province[NearestMark(x, y - 1)]) && (x + y) % 3 != 0)
        c.Put(x, y, Shade(kCrimson, 2));
    }
  Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
}

void DrawOverlay(Canvas& c, const KitWorld& w) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int mask = GetMiddleMapMaskValue(x, y);
      const WorldPoint p = ToWorld(w, x, y);
      // Region borders, and the rivers that cross the regions.
      if (mask == 255)
        c.Put(x, y, Shade(kEarth, 2));
      else if (mask != 0 && w.IsRiver(p.x, p.y))
        c.Put(x, y, Shade(kWater, 6));
      else
        c.Put(x, y, kClear);
    }
}

enum MarkShape { kSquare, kRound, kDiamond, kTriangle };
struct MarkStyle {
  int id, ramp, step, shape;
  bool hollow;  // a city without a governor
};
constexpr MarkStyle kMarkStyles[] = {
    {249, kPaper, 8, kSquare, false},  {250, kPaper, 8, kSquare, true},   {251, kLacquer, 4, kSquare, false},
    {252, kLacquer, 4, kSquare, true}, {253, kGold, 7, kSquare, false},   {254, kGold, 7, kSquare, true},
    {255, kOrange, 4, kSquare, false}, {256, kOrange, 4, kSquare, true},  {257, kStone, 3, kSquare, false},
    {258, kTeal, 5, kRound, false},    {259, kPurple, 4, kRound, false},  {260, kGold, 6, kDiamond, false},
    {261, kCrimson, 4, kTriangle, false}, {262, kSky, 6, kRound, false},  {263, kEarth, 5, kDiamond, false},
    {264, kGold, 8, kRound, false},   {265, kOlive, 4, kRound, false},   {266, kSand, 6, kDiamond, false},
    {267, kGold, 8, kTriangle, false}, {268, kLacquer, 4, kTriangle, false}, {269, kWater, 5, kRound, false},
    {270, kOrange, 5, kTriangle, false}, {271, kSky, 5, kTriangle, false}, {272, kLeaf, 5, kDiamond, false},
    {273, kSnow, 8, kRound, false},    {274, kTeal, 4, kTriangle, false}, {275, kGold, 5, kRound, false},
    {276, kGold, 3, kSquare, false},   {277, kBlossom, 5, kDiamond, false}, {278, kNavy, 4, kTriangle, false},
    {279, kSky, 4, kRound, false},     {280, kWood, 5, kDiamond, false},  {281, kStone, 6, kRound, false},
    {283, kPine, 5, kDiamond, false},  {284, kNavy, 5, kRound, false},    {287, kStone, 5, kSquare, false},
    {288, kCrimson, 6, kTriangle, false},
};

void DrawMark(Canvas& c, int id) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int n = c.width, mid = n / 2;
  if (id == 285) {  // the focus city: a gold ring
    FillEllipse(c, mid - 1, mid - 1, mid - 1, mid - 1, Shade(kGold, 8));
    FillEllipse(c, mid - 1, mid - 1, mid - 3, mid - 3, kClear);
    return;
  }
  if (id == 286) {  // alliance or spies: a small eye at the corner
    FillEllipse(c, n - 4, 3, 3, 2, Shade(kPaper, 9));
    FillEllipse(c, n - 4, 3, 1, 1, Shade(kNavy, 2));
    Outline(c, Shade(kWood, 0));
    return;
  }
  for (const MarkStyle& s : kMarkStyles) {
    if (s.id != id) continue;
    const std::uint8_t fill = Shade(s.ramp, s.step), edge = Shade(kWood, 0);
    if (id == 281) {  // the plain mark: a small dot
      FillEllipse(c, mid, mid, 3, 3, fill);
      Outline(c, edge);
      return;
    }
    switch (s.shape) {
      case kRound:
        FillEllipse(c, mid, mid, mid - 2, mid - 2, fill);
        break;
      case kDiamond:
        FillTriangle(c, mid, 1, 1, mid, n - 2, mid, fill);
        FillTriangle(c, 1, mid, n - 2, mid, mid, n - 2, fill);
        break;
      case kTriangle:
        FillTriangle(c, mid, 1, 1, n - 3, n - 2, n - 3, fill);
        break;
      default:
        FillRect(c, 2, 2, n - 4, n - 4, fill);
        FillRect(c, 2, 2, n - 4, 1, Shade(s.ramp, s.step + 2));
    }
    if (s.hollow) FillRect(c, mid - 2, mid - 2, 4, 4, Shade(kStone, 4));
    else if (s.shape != kTriangle) FillRect(c, mid - 1, mid - 1, 2, 2, Shade(s.ramp, s.step - 3));
    Outline(c, edge);
    return;
  }
}

void DrawBanner(Canvas& c, bool victory) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int pole = c.width / 2 - 20;
  FillRect(c, pole, 6, 4, c.height - 10, Shade(kWood, 3));
  FillEllipse(c, pole + 2, 6, 4, 4, Shade(kGold, 7));
  if (victory) {
    FillRect(c, pole + 4, 12, 44, 56, Shade(kLacquer, 4));
    FillRect(c, pole + 8, 16, 36, 48, Shade(kLacquer, 5));
    FillRect(c, pole + 4, 12, 44, 3, Shade(kGold, 7));
  } else {
    // A torn flag hanging from a broken pole.
    FillTriangle(c, pole + 4, 40, pole + 40, 52, pole + 4, 90, Shade(kStone, 4));
    FillTriangle(c, pole + 4, 60, pole + 24, 70, pole + 4, 90, Shade(kStone, 2));
    FillRect(c, pole - 6, 30, 16, 3, kClear);
  }
  Outline(c, Shade(kWood, 0));
  // The outcome in words, written down the flag's side of the pole: the
  // report's last page says who won by this picture alone.
  const char* words[2] = {victory ? "勝" : "敗", victory ? "利" : "北"};
  for (int i = 0; i < 2; ++i) {
    const int w = TextWidth(words[i], 22);
    DrawText(c, pole + 26 - w / 2, (victory ? 16 : 40) + i * 26, words[i], 22,
             victory ? Shade(kGold, 8) : Shade(kPaper, 8), Shade(kWood, 0));
  }
}

void DrawOutcomeFrame(Canvas& c, int frame, bool attackerWon) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int cx = c.width / 2, base = c.height - 20;
  // The defender's castle.
  FillRect(c, cx - 50, base - 40, 101, 40, Shade(kStone, attackerWon ? 3 : 6));
  for (int x = cx - 50; x <= cx + 46; x += 10) FillRect(c, x, base - 48, 5, 8, Shade(kStone, attackerWon ? 3 : 6));
  FillRect(c, cx - 24, base - 76, 49, 36, Shade(kPaper, attackerWon ? 4 : 8));
  FillTriangle(c, cx - 34, base - 76, cx + 34, base - 76, cx, base - 104, Shade(kLacquer, attackerWon ? 2 : 4));
  FillRect(c, cx - 7, base - 20, 15, 20, Shade(kWood, 1));
  if (attackerWon) {
    // Flames climbing the walls.
    for (int k = 0; k < 6; ++k) {
      const int fx = cx - 45 + k * 18, h = 18 + ((k * 7 + frame * 11) % 4) * 8;
      FillTriangle(c, fx - 8, base - 40, fx + 8, base - 40, fx + (frame % 2 ? 3 : -3), base - 40 - h,
                   Shade(kOrange, 5 + (k + frame) % 3));
      FillTriangle(c, fx - 4, base - 40, fx + 4, base - 40, fx, base - 40 - h / 2, Shade(kGold, 8));
    }
  } else {
    // The walls hold: a shining shield and arrows falling short.
    FillEllipse(c, cx, base - 60, 14 + frame * 2, 14 + frame * 2, Shade(kGold, 6 + frame % 3));
    FillEllipse(c, cx, base - 60, 10, 10, Shade(kNavy, 4));
    for (int k = 0; k < 5; ++k) {
      const int ax = 16 + k * 38, ay = base - 8 - ((k + frame) % 4) * 6;
      Line(c, ax, ay, ax + 10, ay + 6, Shade(kWood, 2), 2);
    }
  }
  Outline(c, Shade(kWood, 0));
}

void DrawClashFrame(Canvas& c, int frame) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int n = c.width, mid = n / 2;
  const int reach = 4 + (frame < 4 ? frame : 7 - frame) * 4;
  Line(c, mid - reach - 12, n - 8, mid + 6 - reach / 2, 8, Shade(kStone, 8), 3);
  Line(c, mid + reach + 12, n - 8, mid - 6 + reach / 2, 8, Shade(kStone, 8), 3);
  if (frame % 4 == 3) FillEllipse(c, mid, 14, 6, 6, Shade(kGold, 8));
  Outline(c, Shade(kWood, 0));
}

// The chooser frames: the window texture with the names of the values the
// panel beside the map shows (x, y of the value in the dialog's layout).
struct PanelLabel {
  int x, y;
  const char* text;
};
constexpr PanelLabel kRulerLabels[] = {{472, 8, "君主"},    {472, 32, "官位"},  {472, 56, "勢力"},
                                       {472, 88, "城數"},   {472, 112, "武將"}, {472, 144, "金"},
                                       {472, 168, "糧"},    {472, 192, "兵"},   {504, 224, "友好度"},
                                       {504, 248, "貢獻度"}};
constexpr PanelLabel kCityLabels[] = {{472, 48, "勢力"},  {472, 72, "太守"},  {520, 96, "武將數"}, {472, 128, "開發"},
                                      {472, 152, "商業"}, {472, 176, "治安"}, {472, 200, "技術"},   {472, 224, "防禦"},
                                      {488, 256, "金"},   {488, 280, "糧"},   {488, 304, "人口"},   {488, 328, "士兵"},
                                      {488, 352, "後備兵"}};

void DrawChooserFrame(Canvas& c, int id, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kNavy, 3, 4, Hash(static_cast<std::uint32_t>(id), seed), 32, c.width, c.height);
  if (id == 84) return;
  // The layout starts below the title band, inside the border.
  constexpr int kLeft = 16, kTop = 36;
  // The panel begins right of the map (client x 408) and left of the city
  // name, the first thing it shows (client x 424).
  constexpr int kPanel = 416;
  FillRect(c, kLeft + kPanel, kTop, c.width - kLeft - kPanel - 8, 372, Shade(kNavy, 2));
  Bevel(c, kLeft + kPanel, kTop, c.width - kLeft - kPanel - 8, 372, kNavy, 1, true);
  const bool ruler = id == 85;
  const PanelLabel* labels = ruler ? kRulerLabels : kCityLabels;
  const int count = ruler ? static_cast<int>(std::size(kRulerLabels)) : static_cast<int>(std::size(kCityLabels));
  for (int i = 0; i < count; ++i) {
    const int w = TextWidth(labels[i].text, 12);
    DrawText(c, kLeft + labels[i].x - w - 6, kTop + labels[i].y + 2, labels[i].text, 12, Shade(kGold, 8));
  }
}

// The report window: a wooden frame round the map with a dark strip under
// it for the white message text.
void DrawReportFrame(Canvas& c, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kWood, 4, 6, Hash(4305, seed), 24, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kWood, 3, false);
  FillRect(c, 20, 20, 408, 368, Shade(kWood, 1));
  Bevel(c, 20, 20, 408, 368, kWood, 2, true);
  FillRect(c, 24, 392, 400, 40, Shade(kNavy, 1));
  Bevel(c, 22, 390, 404, 44, kWood, 2, true);
}

// The pole the force flag waves on: its right edge meets the flag.
void DrawFlagPole(Canvas& c) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  FillRect(c, c.width - 5, 4, 3, c.height - 4, Shade(kWood, 3));
  FillEllipse(c, c.width - 4, 3, 3, 3, Shade(kGold, 7));
  Outline(c, Shade(kWood, 0));
}

}  // namespace
}  // namespace kit_middle_map_art

bool DrawMiddleMapPicture(const PictureRequest& request, Canvas& c) {
  using namespace kit_middle_map_art;
  const int id = request.id;
  if (id == 84 || id == 85 || id == 88) {
    DrawChooserFrame(c, id, request.seed);
    return true;
  }
  if (id == 2830) {
    DrawFlagPole(c);
    return true;
  }
  if (id == 4305) {
    DrawReportFrame(c, request.seed);
    return true;
  }
  if (id < 246 || id > 293) return false;
  const KitWorld& world = GetKitWorld(request.seed);
  if (id == 246) {
    DrawRealm(c, world);
  } else if (id == 247) {
    DrawOverlay(c, world);
  } else if (id == 248) {
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) c.Put(x, y, static_cast<std::uint8_t>(GetMiddleMapMaskValue(x, y)));
  } else if (id == 282) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    FillTriangle(c, 4, 0, 0, 4, 7, 4, Shade(kGold, 7));
    FillTriangle(c, 0, 4, 7, 4, 4, 7, Shade(kGold, 7));
    Outline(c, Shade(kWood, 0));
  } else if (id == 289 || id == 292) {
    DrawBanner(c, id == 292);
  } else if (id == 290 || id == 293) {
    for (int f = 0; f < 4; ++f) {
      Canvas frame = c.Sub(f * kOutcomeW, 0, kOutcomeW, kOutcomeH);
      DrawOutcomeFrame(frame, f, id == 290);
    }
  } else if (id == 291) {
    for (int f = 0; f < 8; ++f) {
      Canvas frame = c.Sub(f * kClashSize, 0, kClashSize, kClashSize);
      DrawClashFrame(frame, f);
    }
  } else {
    DrawMark(c, id);
  }
  return true;
}

}  // namespace tavo::tool::art
