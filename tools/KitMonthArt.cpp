#include "tools/KitMonthArt.h"

#include <algorithm>
#include <cmath>

#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace {

using namespace canvas;

// A repeatable scatter of stars.
std::uint32_t Next(std::uint32_t& s) { return s = s * 1103515245u + 12345u; }

void Stars(Canvas& c, std::uint32_t seed, int count) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(Next(seed) >> 8) % c.pic.width;
    const int y = static_cast<int>(Next(seed) >> 8) % c.pic.height;
    c.Set(x, y, (i % 5) ? kGrey : kPaper);
  }
}

// Seven stars of a dipper, joined by faint lines.
void Dipper(Canvas& c, int x, int y, int scale, bool south) {
  static constexpr int kNorth[7][2] = {{0, 0}, {6, 1}, {11, 4}, {16, 3}, {20, 7}, {27, 8}, {28, 1}};
  static constexpr int kSouth[7][2] = {{0, 5}, {5, 2}, {10, 0}, {15, 2}, {19, 6}, {24, 4}, {28, 6}};
  const auto& pts = south ? kSouth : kNorth;
  for (int i = 0; i < 6; ++i)
    c.Line(x + pts[i][0] * scale, y + pts[i][1] * scale, x + pts[i + 1][0] * scale, y + pts[i + 1][1] * scale, kGrey);
  for (const auto& p : pts) c.Disc(x + p[0] * scale, y + p[1] * scale, 2 + scale / 4, kPaper);
}

GraphicFilePicture NightSky(int w, int h, std::uint32_t seed, bool board) {
  Canvas c(w, h, kInk);
  Stars(c, seed ^ 0x5a17u, w * h / 400);
  Dipper(c, w / 12, h / 10, std::max(2, w / 120), false);
  Dipper(c, w * 7 / 12, h / 8, std::max(2, w / 120), true);
  if (board) {
    // The board of the ten names: a dark panel with ruled rows.
    const int top = 72, rowH = 24;
    c.Fill(100, top, w - 200, rowH * 10 + 8, kBrown);
    c.Frame(100, top, w - 200, rowH * 10 + 8, kGold);
    for (int r = 1; r < 10; ++r) c.Fill(104, top + 4 + r * rowH, w - 208, 1, kDarkGrey);
    // The two deities stand on plinths at the foot, the balloons between.
    c.Fill(16, 412, 80, 8, kGold);
    c.Fill(384, 412, 80, 8, kGold);
  }
  return c.pic;
}

// A hall: walls, a floor, pillars, and a centre piece.
GraphicFilePicture Hall(int w, int h, BYTE wall, BYTE floor, BYTE centre, bool throne) {
  Canvas c(w, h, wall);
  const int horizon = h * 3 / 5;
  c.Fill(0, horizon, w, h - horizon, floor);
  for (int x = w / 10; x < w; x += w / 5) {
    c.Fill(x, h / 8, w / 30, horizon - h / 8, kBrown);
    c.Fill(x - 2, h / 8, w / 30 + 4, 6, kGold);
  }
  if (throne) {
    c.Fill(w / 2 - w / 10, horizon - h / 4, w / 5, h / 4, centre);
    c.Frame(w / 2 - w / 10, horizon - h / 4, w / 5, h / 4, kGold);
    c.Fill(w / 2 - w / 7, horizon, w * 2 / 7, h / 16, kGold);
  } else {
    // A scroll of honour on the wall.
    c.Fill(w / 2 - w / 8, h / 5, w / 4, h / 4, kPaper);
    c.Frame(w / 2 - w / 8, h / 5, w / 4, h / 4, centre);
    for (int r = 0; r < 4; ++r) c.Fill(w / 2 - w / 10, h / 5 + 10 + r * h / 20, w / 5, 2, kInk);
  }
  return c.pic;
}

// A death: a dark room lit by one candle; a ruler's has a fallen banner.
GraphicFilePicture Mourning(int w, int h, bool ruler) {
  Canvas c(w, h, kInk);
  c.Fill(0, h * 2 / 3, w, h / 3, kDarkGrey);
  c.Fill(w / 2 - 4, h / 3, 8, h / 3, kPaper);
  c.Disc(w / 2, h / 3 - 6, 5, kGold);
  if (ruler) {
    c.Line(w / 6, h * 2 / 3, w / 3, h / 4, kGold);
    c.Fill(w / 3 - 40, h / 4, 40, 28, kBrown);
    c.Frame(w / 3 - 40, h / 4, 40, 28, kGold);
  }
  return c.pic;
}

// A plaque with a gold rim on a clear ground.
GraphicFilePicture Plaque(int w, int h) {
  Canvas c(w, h, kClear);
  c.Fill(2, 2, w - 4, h - 4, kBrown);
  c.Frame(2, 2, w - 4, h - 4, kGold);
  c.Frame(4, 4, w - 8, h - 8, kGold);
  return c.pic;
}

// Paper with bamboo at its sides: the poetry contest's board.
GraphicFilePicture PoetryBoard(int w, int h) {
  Canvas c(w, h, kPaper);
  c.Frame(0, 0, w, h, kBrown);
  c.Frame(3, 3, w - 6, h - 6, kGold);
  for (int side = 0; side < 2; ++side) {
    const int x = side ? w - 28 : 16;
    c.Fill(x, 8, 10, h - 16, kGrey);
    for (int y = 40; y < h - 8; y += 48) c.Fill(x - 2, y, 14, 3, kDarkGrey);
  }
  // The judges' table and the floor the columns rise from.
  c.Fill(40, h - 80, w - 80, 4, kBrown);
  return c.pic;
}

// A score column: a brush stroke whose tip turns with the phase; the
// winner's is gold.
GraphicFilePicture ScoreColumn(int phase, bool winner) {
  Canvas c(40, 196, kClear);
  const BYTE body = winner ? kGold : kBrown;
  c.Fill(12, 16, 16, 180, body);
  c.Frame(12, 16, 16, 180, kInk);
  const int tip = 6 + (phase % 4) * 2;
  c.Disc(20, 14, tip, winner ? kPaper : kGold);
  return c.pic;
}

}  // namespace

std::optional<GraphicFilePicture> MakeMonthArt(int id, std::uint32_t seed) {
  switch (id) {
    case 3290:
      return NightSky(400, 240, seed, false);
    case 8509:
      return NightSky(512, 480, seed, true);
    case 3302:
      return Mourning(400, 240, false);
    case 3303:
      return Mourning(400, 240, true);
    case 3321:
      return Hall(400, 240, kBrown, kDarkGrey, kGold, false);
    case 3324:
      return Hall(400, 240, kDarkGrey, kBrown, kGold, true);
    case 3325:
      return Hall(400, 240, kBrown, kDarkGrey, kGrey, true);
    case 919:
      return Hall(640, 320, kDarkGrey, kBrown, kGold, true);
    case 3526:
      return Plaque(160, 40);
    case 8508:
      return PoetryBoard(480, 360);
    case 8510:
      return Plaque(480, 40);
    case 8519:
    case 8522:
    case 8524:
    case 8526:
      return ScoreColumn(id == 8519 ? 0 : id == 8522 ? 1 : id == 8524 ? 2 : 3, false);
    case 8521:
    case 8523:
    case 8525:
    case 8527:
      return ScoreColumn((id - 8521) / 2, true);
    default:
      return std::nullopt;
  }
}

std::optional<PictureShape> GetMonthArtShape(int id) {
  const auto picture = MakeMonthArt(id, 0);
  if (!picture) return std::nullopt;
  const bool sprite = id == 3526 || id == 8510 || (id >= 8519 && id <= 8527);
  return PictureShape{picture->width, picture->height, 1, sprite};
}

}  // namespace tavo::tool
