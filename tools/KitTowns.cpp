// Towns: the seasons' ground, panoramas and fields; the buildings of
// the three climate zones; town people and birds in their sprite grids;
// the force banners.
#include <algorithm>
#include <cstddef>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_towns {
namespace {

constexpr int kSeasonGround[4] = {kGrass, kLeaf, kOlive, kSnow};
constexpr int kSeasonCanopy[4] = {kBlossom, kLeaf, kOrange, kSnow};

struct Point {
  int x, y;
};

// The streets follow the townspeople's walks (a walker stands at its point,
// its feet some 38 pixels lower), so people keep to the roads.
constexpr Point kGroupWalk[] = {{0, 572}, {208, 464}, {288, 432}, {796, 732}};
constexpr Point kNormalWalk[] = {{780, 212}, {744, 248}, {676, 280}, {636, 292}, {996, 428}};
constexpr Point kOkeWalk[] = {{0, 324}, {204, 468}, {288, 428}, {620, 288}, {396, 208}};
constexpr Point kCarrierWalk[] = {{-45, 220}, {10, 222}, {167, 182}, {331, 265}, {395, 319},
                                  {495, 357}, {634, 294}, {1024, 426}};
constexpr Point kGuardWalk[] = {{203, 456}, {61, 498}, {171, 446}, {108, 402}, {228, 499}, {336, 573}};

template <std::size_t N>
void Road(Canvas& c, const Point (&walk)[N], int width, std::uint8_t colour) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    Line(c, walk[i].x + 12, walk[i].y + 38, walk[i + 1].x + 12, walk[i + 1].y + 38, colour, width);
}

// The ground under the whole town: the season's grass (or snow), streets
// along the walks, the square before the palaces, the pond where the
// fisherman sits and the wall along the top.
void DrawGround(Canvas& c, int season, bool southernWinter, std::uint32_t seed) {
  const bool snow = season == 3 && !southernWinter;
  const int ramp = southernWinter ? kOlive : kSeasonGround[season];
  Texture(c, 0, 0, c.width, c.height, ramp, snow ? 6 : 3, snow ? 8 : 6, seed, 48);
  // Tufts, fallen leaves or drifts.
  for (int k = 0; k < 900; ++k) {
    const std::uint32_t h = Hash(seed, 7000 + static_cast<std::uint32_t>(k));
    const int x = static_cast<int>(h % 1024), y = 24 + static_cast<int>((h >> 10) % 744);
    const std::uint8_t tuft = season == 2 && k % 3 == 0 ? Shade(kOrange, 4 + k % 3)
                              : snow                    ? Shade(kSnow, 9)
                                                        : Shade(ramp, 2 + k % 2);
    FillRect(c, x, y, 2 + k % 3, 1 + k % 2, tuft);
  }
  const int roadRamp = snow ? kStone : kSand;
  const std::uint8_t kerb = Shade(roadRamp, snow ? 5 : 4), street = Shade(roadRamp, snow ? 7 : 6);
  for (int pass = 0; pass < 2; ++pass) {
    const int w = pass == 0 ? 30 : 24;
    const std::uint8_t colour = pass == 0 ? kerb : street;
    Road(c, kGroupWalk, w, colour);
    Road(c, kNormalWalk, w, colour);
    Road(c, kOkeWalk, w, colour);
    Road(c, kCarrierWalk, w, colour);
    Road(c, kGuardWalk, w, colour);
    // The avenue from the palace down through the lower gate.
    Line(c, 560, 300, 608, 768, colour, w + 8);
    // The square before the palaces.
    FillRect(c, 400 + pass * 3, 290 + pass * 3, 500 - pass * 6, 52 - pass * 6, colour);
  }
  // Paving of the square.
  for (int x = 406; x < 894; x += 16) FillRect(c, x, 294, 1, 44, kerb);
  // The pond by the fisherman.
  const std::uint8_t bank = Shade(snow ? kStone : kEarth, 4);
  FillEllipse(c, 792, 492, 90, 48, bank);
  FillEllipse(c, 792, 492, 84, 43, Shade(kWater, snow ? 6 : 4));
  for (int k = 0; k < 6; ++k) FillRect(c, 740 + k * 18, 470 + (k * 11) % 36, 10, 1, Shade(kWater, snow ? 8 : 6));
  if (snow) FillEllipse(c, 792, 492, 60, 26, Shade(kSnow, 8));  // ice
  // The city wall along the top.
  FillRect(c, 0, 0, c.width, 18, Shade(kStone, 5));
  FillRect(c, 0, 17, c.width, 2, Shade(kStone, 3));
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

// Trees and rocks framing the town at its corners and right edge, clear of
// the buildings; the second kind is the wooded one, with a willow by the
// pond and bushes along the bottom.
void DrawPanorama(Canvas& c, int season, bool wooded, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  struct Tree {
    int x, base, size;
  };
  static constexpr Tree kFrame[] = {{28, 150, 64},  {96, 118, 52},  {160, 168, 44},  {36, 744, 72},  {118, 766, 60},
                                    {196, 746, 52}, {992, 300, 60}, {1006, 430, 70}, {972, 566, 56}, {900, 766, 64},
                                    {984, 744, 76}};
  static constexpr Tree kWoods[] = {{266, 766, 56}, {330, 760, 44}, {420, 768, 50}, {964, 128, 58},
                                    {880, 640, 48}, {236, 140, 40}, {948, 210, 44}};
  auto plant = [&](const Tree& t, std::uint32_t k) {
    DrawTree(c, t.x, t.base, t.size, season, Hash(seed, k));
  };
  std::uint32_t k = 0;
  for (const Tree& t : kFrame) plant(t, k++);
  if (wooded) {
    for (const Tree& t : kWoods) plant(t, k++);
    // A willow over the pond's far bank.
    FillRect(c, 880, 420, 5, 60, Shade(kWood, 2));
    for (int s = 0; s < 14; ++s)
      Line(c, 882, 420, 850 + s * 5, 470 + (s * 7) % 20, Shade(season == 3 ? kStone : kSeasonCanopy[season], 4), 2);
    for (int r = 0; r < 5; ++r)
      FillEllipse(c, 240 + r * 60, 758, 18, 10, Shade(kStone, 4 + r % 3));  // rocks along the bottom
  }
  Outline(c, Shade(kWood, 0));
}

// Tilled plots; the larger field has more of them and a ditch between.
void DrawFields(Canvas& c, int season, bool large, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  const int ramps[4] = {kGrass, kLeaf, kGold, kEarth};
  const int rows = large ? 3 : 2, columns = large ? 3 : 2;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      const int x = 8 + col * 82 - row * 6 + (large ? 0 : 40), y = 8 + row * 40 + (large ? 0 : 20);
      FillRect(c, x - 2, y - 2, 80, 40, Shade(kEarth, 3));  // the banks
      Texture(c, x, y, 76, 36, ramps[season], 4, 6, seed + static_cast<std::uint32_t>(row * 3 + col), 8);
      for (int line = y + 4; line < y + 36; line += 6) FillRect(c, x + 2, line, 72, 1, Shade(ramps[season], 3));
      if (season == 3) FillRect(c, x, y, 76, 4, Shade(kSnow, 9));
    }
  if (large) FillRect(c, 0, 121, c.width, 4, Shade(kWater, 4));
}

// The town's building pictures by the layer that shows them: gates (shared
// by the three zones, by defence), residences and palaces (by who holds the
// city), towers (by defence), shops (by commerce) and the houses of a
// growing population; 656 is the blank picture.
enum BuildingRole { kGate, kResidence, kPalace, kTower, kShops, kHouses, kNothing };
struct Building {
  BuildingRole role;
  int grade;    // a higher grade is grander
  int zone;     // roof and wall style
  int variant;  // the palace's second hall, the gate's place
};

Building BuildingOf(int id) {
  static constexpr int kGates[3][3] = {{631, 632, 633}, {640, 641, 642}, {648, 649, 650}};
  static constexpr int kPalaces[3][3] = {{635, 644, 652}, {658, 663, 667}, {672, 677, 681}};  // unowned, other, seat
  static constexpr int kResidences[3][3] = {{634, 643, 651}, {657, 662, 666}, {671, 676, 680}};
  static constexpr int kShopRows[3][3] = {{638, 646, 655}, {661, 665, 670}, {675, 679, 684}};
  static constexpr int kTowers[3][2] = {{637, 654}, {660, 669}, {674, 683}};
  for (int b = 0; b < 3; ++b)
    for (int g = 0; g < 3; ++g)
      if (kGates[b][g] == id) return {kGate, b, 0, g};
  for (int z = 0; z < 3; ++z) {
    for (int g = 0; g < 3; ++g) {
      if (id == kPalaces[z][g] || id == kPalaces[z][g] + 1) return {kPalace, g, z, id - kPalaces[z][g]};
      if (id == kResidences[z][g]) return {kResidence, g, z, 0};
      if (id == kShopRows[z][g]) return {kShops, g, z, 0};
    }
    for (int g = 0; g < 2; ++g)
      if (id == kTowers[z][g]) return {kTower, g, z, 0};
  }
  if (id == 639 || id == 647) return {kHouses, id == 647 ? 1 : 0, 0, 0};
  return {kNothing, 0, 0, 0};
}

void DrawBuilding(Canvas& c, const Building& b, std::uint32_t seed) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (b.role == kNothing) return;
  const int zone = b.zone, base = c.height - 6, mid = c.width / 2;
  const int roofRamp = zone == 0 ? kStone : zone == 1 ? kNavy : kTeal;
  const int wallRamp = zone == 0 ? kEarth : zone == 1 ? kPaper : kWood;
  auto roof = [&](int x, int y, int width, int height, int ramp) {
    const int lift = zone == 2 ? height / 2 : zone == 1 ? height / 4 : 0;  // upturned eaves in the south
    FillTriangle(c, x - 8, y + height - lift, x + width / 2, y, x + width + 8, y + height - lift, Shade(ramp, 3));
    FillRect(c, x - 4, y + height - 4, width + 8, 6, Shade(ramp, 2));
    for (int t = x; t < x + width; t += 6) Line(c, t, y + height, x + width / 2, y + 2, Shade(ramp, 4));
    FillRect(c, x - 8, y + height + 1, width + 16, 1, Shade(ramp, 1));
  };
  auto walls = [&](int x, int y, int width, int height, int pillar) {
    Texture(c, x, y, width, height, wallRamp, 5, 7, seed, 8);
    for (int p = x; p < x + width; p += 20) FillRect(c, p, y, 3, height, Shade(pillar, 3));
  };
  auto door = [&](int x, int y, int width, int height) { FillRect(c, x, y, width, height, Shade(kWood, 1)); };
  auto house = [&](int x, int y, int width, std::uint32_t s) {  // a small house standing on y
    Texture(c, x, y - 30, width, 30, wallRamp, 5, 7, s, 6);
    roof(x - 2, y - 52, width + 4, 22, roofRamp);
    door(x + width / 2 - 5, y - 18, 10, 18);
    FillRect(c, x + 6, y - 24, 8, 7, Shade(kWood, 2));
  };
  switch (b.role) {
    case kGate: {
      if (b.grade == 0) {  // a palisade and a wooden gate
        for (int x = 8; x < c.width - 8; x += 7)
          if (x < mid - 22 || x > mid + 18) FillRect(c, x, base - 44 + (x * 5) % 7, 6, 44, Shade(kWood, 3 + x % 2));
        FillRect(c, mid - 26, base - 64, 6, 64, Shade(kWood, 2));
        FillRect(c, mid + 20, base - 64, 6, 64, Shade(kWood, 2));
        door(mid - 20, base - 44, 40, 44);
        roof(mid - 28, base - 84, 56, 20, kWood);
      } else {  // stone walls with an arch and a pavilion over it
        const int wing = b.grade == 2 ? 8 : 28;
        FillRect(c, wing, base - 58, c.width - 2 * wing, 58, Shade(kStone, 5));
        for (int y = base - 50; y < base; y += 10)
          for (int x = wing + (y / 10 % 2) * 10; x < c.width - wing; x += 20) FillRect(c, x, y, 1, 10, Shade(kStone, 3));
        for (int x = wing; x < c.width - wing; x += 12) FillRect(c, x, base - 66, 7, 8, Shade(kStone, 4));
        door(mid - 16, base - 38, 32, 38);
        FillEllipse(c, mid, base - 38, 16, 10, Shade(kWood, 1));
        walls(mid - 44, base - 92, 88, 28, kLacquer);
        roof(mid - 50, base - 118, 100, 26, roofRamp);
        if (b.grade == 2) {
          walls(mid - 28, base - 128, 56, 12, kLacquer);
          roof(mid - 34, base - 140, 68, 14, roofRamp);
          for (int x : {wing + 4, c.width - wing - 6}) {  // pennants on the wall's ends
            Line(c, x, base - 66, x, base - 96, Shade(kWood, 2));
            FillRect(c, x + 1, base - 96, 10, 7, Shade(kCrimson, 5));
          }
        }
      }
      break;
    }
    case kResidence: {
      if (b.grade == 0) {  // a thatched cottage behind a fence
        Texture(c, mid - 40, base - 36, 80, 36, kEarth, 4, 6, seed, 6);
        FillTriangle(c, mid - 52, base - 34, mid, base - 74, mid + 52, base - 34, Shade(kSand, 5));
        for (int t = mid - 48; t < mid + 48; t += 5) Line(c, t, base - 36, mid, base - 72, Shade(kSand, 3));
        door(mid - 6, base - 24, 12, 24);
        for (int x = 8; x < c.width - 8; x += 6)
          if (x < mid - 44 || x > mid + 44) FillRect(c, x, base - 14, 2, 14, Shade(kWood, 3));
        FillRect(c, 8, base - 10, c.width - 16, 2, Shade(kWood, 2));
      } else {  // a walled house; the ruler's has a second hall behind
        if (b.grade == 2) {
          walls(mid - 56, base - 82, 112, 30, kLacquer);
          roof(mid - 60, base - 110, 120, 28, roofRamp);
        }
        walls(mid - 48, base - 46, 96, 40, kLacquer);
        roof(mid - 52, base - 74, 104, 28, roofRamp);
        door(mid - 8, base - 28, 16, 22);
        FillRect(c, 6, base - 16, c.width - 12, 16, Shade(wallRamp, 7));  // the courtyard wall
        FillRect(c, 4, base - 20, c.width - 8, 4, Shade(roofRamp, 3));
        door(mid - 10, base - 16, 20, 16);
      }
      break;
    }
    case kPalace: {
      const int w = 120 + 16 * b.grade - 16 * b.variant, x0 = (c.width - w) / 2;
      const int pillar = b.grade == 0 ? kWood : kLacquer;
      FillRect(c, x0 - 8, base - 12, w + 16, 12, Shade(kStone, 6));  // the terrace and its steps
      for (int s = 0; s < 3; ++s) FillRect(c, mid - 14 + s * 2, base - 12 + s * 4, 28 - s * 4, 4, Shade(kStone, 8 - s));
      walls(x0 + 8, base - 56, w - 16, 44, pillar);
      door(mid - 9, base - 36, 18, 24);
      roof(x0 + 4, base - 86, w - 8, 32, roofRamp);
      if (b.grade >= 1) roof(x0 + 24, base - 112, w - 48, 26, roofRamp);
      if (b.grade == 2) {
        roof(x0 + 40, base - 134, w - 80, 22, roofRamp);
        FillRect(c, mid - 2, base - 140, 4, 8, Shade(kGold, 7));  // the ridge ornament
        FillRect(c, x0 - 2, base - 90, 4, 4, Shade(kGold, 7));
        FillRect(c, x0 + w - 2, base - 90, 4, 4, Shade(kGold, 7));
      }
      if (b.grade == 0)  // an empty seat: a few roof tiles gone
        for (int k = 0; k < 5; ++k) FillRect(c, x0 + 20 + k * 17, base - 70 + (k % 2) * 6, 6, 3, Shade(kWood, 2));
      break;
    }
    case kTower: {  // a watchtower: timber on posts, or storeys on a stone base
      if (b.grade == 0) {
        for (int x : {mid - 22, mid + 16}) FillRect(c, x, base - 70, 6, 70, Shade(kWood, 2));
        Line(c, mid - 20, base - 4, mid + 18, base - 60, Shade(kWood, 3), 2);
        Line(c, mid + 18, base - 4, mid - 20, base - 60, Shade(kWood, 3), 2);
        walls(mid - 28, base - 96, 56, 26, kWood);
        roof(mid - 32, base - 118, 64, 22, roofRamp);
      } else {
        FillRect(c, mid - 38, base - 30, 76, 30, Shade(kStone, 5));
        for (int s = 0; s < 3; ++s) {
          const int sw = 60 - s * 12, sx = mid - sw / 2, sy = base - 58 - s * 28;
          walls(sx, sy, sw, 26, kLacquer);
          roof(sx - 2, sy - 16, sw + 4, 16, roofRamp);
        }
      }
      break;
    }
    case kShops: {  // a row of shop fronts with awnings and goods
      const int n = 1 + b.grade, w = n == 1 ? 84 : n == 2 ? 72 : 56, gap = 4;
      const int x0 = (c.width - (n * w + (n - 1) * gap)) / 2;
      for (int i = 0; i < n; ++i) {
        const int x = x0 + i * (w + gap);
        walls(x, base - 44, w, 44, kWood);
        roof(x + 2, base - 68, w - 4, 24, roofRamp);
        const int awning = i % 2 ? kCrimson : kTeal;
        for (int s = 0; s < w; s += 8) FillRect(c, x + s, base - 42, 8, 8, Shade(s / 8 % 2 ? kPaper : awning, 6));
        FillRect(c, x + 4, base - 14, w - 8, 6, Shade(kWood, 5));
        for (int g = 0; g + 10 < w; g += 10) FillEllipse(c, x + 9 + g, base - 17, 4, 3, Shade(g / 10 % 2 ? kOrange : kGold, 6));
        FillRect(c, x + w - 10, base - 32, 6, 16, Shade(kPaper, 8));  // the shop's sign
      }
      break;
    }
    case kHouses: {  // the houses of a growing town
      house(16, base - 40, 64, seed + 1);
      house(108, base - 52, 60, seed + 2);
      if (b.grade == 1) {
        house(40, base, 60, seed + 3);
        house(124, base - 4, 56, seed + 4);
      }
      break;
    }
    case kNothing:
      break;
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
}  // namespace kit_towns

bool DrawTownPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_towns;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (r.id >= 586 && r.id <= 606) {
    const int season = std::min(3, (r.id - 586) / 5), k = (r.id - 586) % 5;
    if (r.id == 606 || k == 4)
      DrawGround(c, season, r.id == 606, seed);
    else if (k <= 1)
      DrawFields(c, season, k == 1, seed);
    else
      DrawPanorama(c, season, k == 3, seed);
    return true;
  }
  if (r.id >= 631 && r.id <= 684) {
    DrawBuilding(c, BuildingOf(r.id), seed);
    return true;
  }
  if (r.id >= 685 && r.id <= 739) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int f = 0; f < 3; ++f) DrawBanner(c.Sub(f * 32, 0, 32, c.height), f, r.id == 739 ? -1 : r.id - 685);
    return true;
  }
  if (r.id == 621) {  // the shop's counter: goods on a board, the shopkeeper behind
    FillRect(c, 0, 0, c.width, c.height, kClear);
    FillRect(c, 2, 18, c.width - 4, 6, Shade(kWood, 5));
    FillRect(c, 4, 24, 4, 8, Shade(kWood, 2));
    FillRect(c, c.width - 8, 24, 4, 8, Shade(kWood, 2));
    FillRect(c, 8, 24, c.width - 16, 6, Shade(kCrimson, 4));
    for (int g = 0; g < 5; ++g) FillEllipse(c, 9 + g * 10, 15, 4, 3, Shade(g % 2 ? kOrange : kGold, 6));
    Outline(c, Shade(kWood, 0));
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
