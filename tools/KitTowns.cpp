// Towns: the seasons' ground, panoramas, fields and trees; the buildings of
// the three climate zones; town people and birds in their sprite grids;
// the force banners.
#include <algorithm>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace {

constexpr int kSeasonGround[4] = {kGrass, kLeaf, kOlive, kSnow};
constexpr int kSeasonCanopy[4] = {kBlossom, kLeaf, kOrange, kSnow};

void DrawGround(Canvas& c, int season, std::uint32_t seed) {
  const int ramp = kSeasonGround[season];
  Texture(c, 0, 0, c.width, c.height, ramp, season == 3 ? 6 : 4, season == 3 ? 8 : 7, seed, 48);
  // Streets: a main avenue to the palace and cross streets.
  const std::uint8_t street = Shade(season == 3 ? kStone : kSand, season == 3 ? 7 : 6);
  FillRect(c, c.width / 2 - 24, c.height / 5, 48, c.height, street);
  FillRect(c, 0, c.height * 3 / 5, c.width, 36, street);
  FillRect(c, 0, c.height / 3, c.width, 28, street);
  // A pond in the lower right where the fisherman sits.
  FillEllipse(c, c.width * 5 / 6, c.height * 5 / 6, c.width / 9, c.height / 12, Shade(kWater, season == 3 ? 7 : 4));
  // City walls along the top.
  FillRect(c, 0, 0, c.width, 18, Shade(kStone, 5));
  for (int x = 0; x < c.width; x += 16) FillRect(c, x, 18, 8, 6, Shade(kStone, 4));
}

void DrawTree(Canvas& c, int x, int base, int size, int season, std::uint32_t seed) {
  FillRect(c, x - size / 8, base - size, size / 4 + 1, size, Shade(kWood, 2));
  const int ramp = kSeasonCanopy[season];
  for (int k = 0; k < 5; ++k) {
    const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
    const int dx = static_cast<int>(h % static_cast<std::uint32_t>(size)) - size / 2;
    const int dy = static_cast<int>((h >> 8) % static_cast<std::uint32_t>(size / 2 + 1));
    FillEllipse(c, x + dx / 2, base - size - dy / 2, size / 3, size / 4, Shade(ramp, 3 + k % 3));
  }
  if (season == 3) FillEllipse(c, x, base - size - size / 6, size / 3, size / 8, Shade(kSnow, 9));
}

void DrawPanorama(Canvas& c, int season, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  // Trees framing the town at the left and right edges.
  for (int k = 0; k < 12; ++k) {
    const std::uint32_t h = Hash(seed, 100 + static_cast<std::uint32_t>(k));
    const int x = (k % 2 ? c.width - 40 : 40) + static_cast<int>(h % 60) - 30;
    DrawTree(c, x, c.height - static_cast<int>((h >> 8) % 500), 48 + static_cast<int>(h % 24), season, h);
  }
}

void DrawFields(Canvas& c, int season, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int ramps[4] = {kGrass, kLeaf, kGold, kEarth};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int x = 8 + col * 82 - row * 6, y = 8 + row * 40;
      Texture(c, x, y, 76, 36, ramps[season], 4, 6, seed + static_cast<std::uint32_t>(row * 3 + col), 8);
      for (int line = y + 4; line < y + 36; line += 6) FillRect(c, x + 2, line, 72, 1, Shade(ramps[season], 3));
      if (season == 3) FillRect(c, x, y, 76, 4, Shade(kSnow, 9));
    }
}

// Buildings: hall, house, shop, gate and tower, by the zone's roof style.
void DrawBuilding(Canvas& c, int zone, int k, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int kind = k % 5, grand = std::min(2, k / 5 % 3);
  const int roofRamp = zone == 0 ? kStone : zone == 1 ? kNavy : kTeal;
  const int wallRamp = zone == 0 ? kEarth : zone == 1 ? kPaper : kWood;
  const int w = c.width - 24 + grand * 8 - 16, x0 = (c.width - w) / 2, base = c.height - 6;
  auto roof = [&](int x, int y, int width, int height) {
    const int lift = zone == 2 ? height / 2 : zone == 1 ? height / 4 : 0;  // upturned eaves in the south
    FillTriangle(c, x - 8, y + height - lift, x + width / 2, y, x + width + 8, y + height - lift, Shade(roofRamp, 3));
    FillRect(c, x - 4, y + height - 4, width + 8, 6, Shade(roofRamp, 2));
    for (int t = x; t < x + width; t += 6) Line(c, t, y + height, x + width / 2, y + 2, Shade(roofRamp, 4));
    FillRect(c, x - 8, y + height + 1, width + 16, 1, Shade(roofRamp, 1));
  };
  auto walls = [&](int x, int y, int width, int height) {
    Texture(c, x, y, width, height, wallRamp, 5, 7, seed, 8);
    for (int p = x; p < x + width; p += 20) FillRect(c, p, y, 3, height, Shade(kLacquer, 3));  // pillars
  };
  switch (kind) {
    case 0: {  // hall on a stone base, two roofs
      FillRect(c, x0 - 6, base - 12, w + 12, 12, Shade(kStone, 6));
      walls(x0 + 8, base - 56, w - 16, 44);
      roof(x0 + 4, base - 86, w - 8, 32);
      roof(x0 + 24, base - 116, w - 48, 28);
      FillRect(c, c.width / 2 - 8, base - 36, 16, 24, Shade(kWood, 1));
      break;
    }
    case 1: {  // dwelling
      walls(x0 + 16, base - 44, w - 32, 44);
      roof(x0 + 12, base - 72, w - 24, 30);
      FillRect(c, x0 + 28, base - 30, 14, 12, Shade(kWood, 2));
      FillRect(c, c.width / 2, base - 24, 12, 24, Shade(kWood, 1));
      break;
    }
    case 2: {  // shop with an awning and goods
      walls(x0 + 12, base - 48, w - 24, 48);
      roof(x0 + 8, base - 76, w - 16, 30);
      for (int s = 0; s < 6; ++s)
        FillRect(c, x0 + 12 + s * (w - 24) / 6, base - 46, (w - 24) / 6, 10, Shade(s % 2 ? kCrimson : kPaper, 6));
      for (int g = 0; g < 5; ++g) FillEllipse(c, x0 + 24 + g * 14, base - 10, 5, 4, Shade(kOrange + g % 2, 6));
      break;
    }
    case 3: {  // gate with a tower over it
      FillRect(c, x0, base - 60, w, 60, Shade(kStone, 5));
      FillRect(c, c.width / 2 - 16, base - 40, 32, 40, Shade(kWood, 1));
      FillEllipse(c, c.width / 2, base - 40, 16, 10, Shade(kWood, 1));
      walls(x0 + 24, base - 88, w - 48, 28);
      roof(x0 + 16, base - 116, w - 32, 28);
      break;
    }
    default: {  // a tower of storeys
      for (int s = 0; s < 3; ++s) {
        const int sw = w - 40 - s * 20, sx = (c.width - sw) / 2, sy = base - 34 - s * 36;
        walls(sx, sy, sw, 30);
        roof(sx - 2, sy - 18, sw + 4, 18);
      }
    }
  }
  Outline(c, Shade(kWood, 0));
}

// A small person in a cell: direction row, step column.
void DrawPerson(Canvas c, int row, int column, int robeRamp, int extra) {
  const int cx = c.width / 2, h = c.height;
  const int swing = (column % 4 == 1) ? 2 : (column % 4 == 3) ? -2 : 0;
  const int bob = column % 2;
  // Legs.
  FillRect(c, cx - 3 + swing, h - 10, 2, 9, Shade(kStone, 1));
  FillRect(c, cx + 1 - swing, h - 10, 2, 9, Shade(kStone, 1));
  // Robe.
  FillTriangle(c, cx - 7, h - 9, cx + 7, h - 9, cx, h - 28 + bob, Shade(robeRamp, 5));
  FillRect(c, cx - 4, h - 26 + bob, 9, 10, Shade(robeRamp, 5));
  FillRect(c, cx - 4, h - 18 + bob, 9, 2, Shade(robeRamp, 2));  // sash
  // Head; hair shows the direction (back of the head going up).
  FillEllipse(c, cx, h - 31 + bob, 4, 4, Shade(kSkin, 7));
  if (row == 3) FillEllipse(c, cx, h - 31 + bob, 4, 4, Shade(kStone, 1));
  else FillEllipse(c, cx + (row == 1 ? 2 : row == 2 ? -2 : 0), h - 34 + bob, 3, 2, Shade(kStone, 1));
  switch (extra) {
    case 1:  // buckets
      FillRect(c, cx - 9, h - 18, 4, 5, Shade(kWood, 4));
      FillRect(c, cx + 6, h - 18, 4, 5, Shade(kWood, 4));
      break;
    case 2:  // a carrying pole
      Line(c, cx - 11, h - 26 + bob, cx + 11, h - 26 + bob, Shade(kWood, 3));
      FillRect(c, cx - 12, h - 24, 4, 6, Shade(kSand, 5));
      FillRect(c, cx + 9, h - 24, 4, 6, Shade(kSand, 5));
      break;
    case 3:  // a spear and helmet
      Line(c, cx + 6, h - 4, cx + 6, h - 38, Shade(kWood, 3));
      FillTriangle(c, cx + 4, h - 38, cx + 8, h - 38, cx + 6, h - 40, Shade(kStone, 8));
      FillEllipse(c, cx, h - 34 + bob, 5, 2, Shade(kStone, 5));
      break;
    case 4:  // a pack
      FillRect(c, cx - 8, h - 27 + bob, 5, 9, Shade(kSand, 4));
      break;
    default:
      break;
  }
}

void DrawBird(Canvas c, int row, int column, int ramp) {
  const int cx = c.width / 2, cy = c.height / 2;
  const bool up = column % 2 == 0;
  const int rx = std::max(2, c.width / 5), ry = std::max(1, c.height / 6);
  FillEllipse(c, cx, cy, rx, ry, Shade(ramp, 2));
  const int wing = c.width / 2 - 1;
  Line(c, cx, cy, cx - wing, cy + (up ? -ry * 2 - 1 : ry * 2), Shade(ramp, 1), 1);
  Line(c, cx, cy, cx + wing, cy + (up ? -ry * 2 - 1 : ry * 2), Shade(ramp, 1), 1);
  const int head = row == 1 ? -rx : row == 2 ? rx : 0;
  c.Put(cx + head, cy - ry, Shade(kOrange, 6));
}

void DrawBanner(Canvas c, int frame, int colour) {
  const int ramps[12] = {kLacquer, kNavy, kLeaf, kGold, kPurple, kTeal, kOrange, kCrimson, kSky, kOlive, kBlossom, kEarth};
  const int ramp = colour < 0 ? kPaper : ramps[colour % 12];
  const int step = colour < 0 ? 8 : 3 + (colour / 12) % 4;
  Line(c, 3, 2, 3, c.height - 1, Shade(kWood, 2), 2);
  FillEllipse(c, 3, 2, 2, 2, Shade(kGold, 7));
  for (int x = 5; x < c.width - 2; ++x) {
    const int wave = ((x + frame * 4) / 4) % 4;
    const int dy = wave == 1 ? 1 : wave == 3 ? -1 : 0;
    FillRect(c, x, 5 + dy, 1, c.height / 2, Shade(ramp, step + (wave == 1 ? 1 : 0)));
  }
  FillRect(c, 5, 5, c.width - 7, 2, Shade(kGold, 6));
}

struct PeopleGrid {
  int rows, columns;
};

}  // namespace

bool DrawTownPicture(const PictureRequest& r, Canvas& c) {
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (r.id >= 586 && r.id <= 606) {
    const int season = std::min(3, (r.id - 586) / 5), k = (r.id - 586) % 5;
    if (r.id == 606 || k >= 3) {
      FillRect(c, 0, 0, c.width, c.height, kClear);
      DrawTree(c, c.width / 2, c.height - 2, c.height / 2, season, seed);
      Outline(c, Shade(kWood, 0));
    } else if (k == 0) {
      DrawGround(c, season, seed);
    } else if (k == 1) {
      DrawPanorama(c, season, seed);
    } else {
      DrawFields(c, season, seed);
    }
    return true;
  }
  if (r.id >= 631 && r.id <= 684) {
    const int zone = r.id <= 656 ? 0 : r.id <= 670 ? 1 : 2;
    const int first = zone == 0 ? 631 : zone == 1 ? 657 : 671;
    DrawBuilding(c, zone, r.id - first, seed);
    return true;
  }
  if (r.id >= 685 && r.id <= 739) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int f = 0; f < 3; ++f) DrawBanner(c.Sub(f * 32, 0, 32, c.height), f, r.id == 739 ? -1 : r.id - 685);
    return true;
  }
  if (r.id >= 607 && r.id <= 630) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const bool bird = r.id >= 627 && r.id <= 630;
    int rows = 4, columns = 10;
    if ((r.id >= 611 && r.id <= 614) || r.id == 616) columns = 17;
    if (r.id == 615) columns = 15;
    if (r.id == 622) columns = 4;
    if (r.id == 630) columns = 9;
    if (r.id == 625 || r.id == 626) columns = 1;
    if ((r.id >= 611 && r.id <= 615) || r.id == 619 || r.id == 620 || r.id == 622 || r.id == 625 || r.id == 626 ||
        r.id == 630)
      rows = 1;
    if (r.id == 616) rows = 2;
    const int cw = c.width / columns, ch = c.height / rows;
    const int robes[6] = {kNavy, kEarth, kTeal, kOlive, kSand, kPurple};
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < columns; ++col) {
        Canvas cell = c.Sub(col * cw, row * ch, cw, ch);
        if (bird) {
          DrawBird(cell, row, col, r.id == 629 ? kStone : r.id == 630 ? kNavy : kEarth);
        } else if (r.id == 625 || r.id == 626) {
          // Ornaments of commerce: a lantern, a shop sign.
          Line(cell, cw / 2, 0, cw / 2, 6, Shade(kWood, 1));
          if (r.id == 625) FillEllipse(cell, cw / 2, ch / 2 + 2, cw / 3, ch / 3, Shade(kCrimson, 5));
          else FillRect(cell, cw / 4, 6, cw / 2, ch - 8, Shade(kWood, 6));
        } else {
          const int extra = r.id == 608 ? 1 : r.id == 609 ? 2 : (r.id == 617 || r.id == 619) ? 3 : r.id == 620 ? 4 : 0;
          const int robe = r.id == 617 || r.id == 619 ? kLacquer : robes[(r.id + row) % 6];
          // Standing workers face the viewer; their columns are the motion.
          DrawPerson(cell, rows == 4 ? row : 0, col, robe, extra);
          if (r.id >= 611 && r.id <= 614) {  // a hoe rising and falling
            const int lift = col < 9 ? col : 17 - col;
            Line(cell, cw / 2 + 4, ch - 20, cw / 2 + 10, ch - 20 - lift, Shade(kWood, 3));
          } else if (r.id == 616) {  // a rod; the catch on the second row
            Line(cell, cw / 2 + 4, ch - 20, cw - 1, 4 + col % 3, Shade(kWood, 2));
            if (row == 1) FillEllipse(cell, cw - 3, 10 + col % 4, 2, 3, Shade(kSky, 6));
          } else if (r.id == 615) {  // the stall in front
            FillRect(cell, 0, ch - 12, cw, 12, Shade(kWood, 4));
          } else if (r.id == 622) {  // a child beside the parent
            FillEllipse(cell, 8, ch - 14, 3, 3, Shade(kSkin, 7));
            FillRect(cell, 6, ch - 11, 5, 9, Shade(kBlossom, 5));
          }
        }
      }
    Outline(c, Shade(kWood, 0));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
