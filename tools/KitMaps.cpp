// Maps drawn from the one world: the main map with its terrain, rivers,
// roads, province tints, cities and places; the city name plates; map marks;
// war maps around a city; and the battlefield pictures by terrain code.
#include <algorithm>

#include "tools/KitArt.h"
#include "tools/KitWorld.h"

namespace tavo::tool::art {

namespace {

constexpr int kProvinceRamps[4] = {kGrass, kOlive, kLeaf, kSand};

int NearestCity(const KitWorld& w, int mx, int my) {
  int best = 0;
  long bestD = -1;
  for (int c = 0; c < kToshiCount; ++c) {
    const long dx = mx - w.x[c], dy = my - w.y[c];
    const long d = dx * dx + dy * dy;
    if (bestD < 0 || d < bestD) bestD = d, best = c;
  }
  return best;
}

std::uint8_t TerrainColour(const KitWorld& w, int mx, int my, int province) {
  const int e = w.Elevation(mx, my);
  const int grain = Noise(w.seed ^ 0x77u, mx, my, 6);
  if (e < KitWorld::kSeaLevel) return Shade(kWater, 2 + e * 3 / KitWorld::kSeaLevel);
  if (w.IsRiver(mx, my)) return Shade(kWater, 5);
  if (e < KitWorld::kSeaLevel + 6) return Shade(kSand, 7);  // beaches
  if (e >= 250) return Shade(kSnow, 7 + (grain > 128 ? 1 : 0));
  if (e >= KitWorld::kMountains) return Shade(kEarth, 3 + (grain > 140 ? 1 : 0));
  if (e >= KitWorld::kHills) return Shade(kEarth, 5 + (grain > 128 ? 1 : 0));
  const int ramp = kProvinceRamps[province % 4];
  return Shade(ramp, 5 + (grain > 150 ? 1 : 0) - (grain < 80 ? 1 : 0));
}

// Terrain of the map window (mx0, my0)-(mx1, my1) over the whole canvas,
// with province borders.
void DrawTerrain(Canvas& c, const KitWorld& w, int mx0, int my0, int mx1, int my1) {
  std::vector<int> province(static_cast<std::size_t>(c.width) * c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int mx = mx0 + x * (mx1 - mx0) / c.width, my = my0 + y * (my1 - my0) / c.height;
      const int p = w.province[NearestCity(w, mx, my)];
      province[static_cast<std::size_t>(y) * c.width + x] = p;
      c.pixels[y * c.stride + x] = TerrainColour(w, mx, my, p);
    }
  for (int y = 1; y < c.height; ++y)
    for (int x = 1; x < c.width; ++x) {
      const int p = province[static_cast<std::size_t>(y) * c.width + x];
      const bool edge = p != province[static_cast<std::size_t>(y) * c.width + x - 1] ||
                        p != province[static_cast<std::size_t>(y - 1) * c.width + x];
      const int mx = mx0 + x * (mx1 - mx0) / c.width, my = my0 + y * (my1 - my0) / c.height;
      if (edge && (x + y) % 3 != 0 && w.Elevation(mx, my) >= KitWorld::kSeaLevel)
        c.pixels[y * c.stride + x] = Shade(kCrimson, 2);
    }
}

void DrawCityMark(Canvas& c, int x, int y, int size, int ramp) {
  FillRect(c, x - size, y - size, 2 * size + 1, 2 * size + 1, Shade(kWood, 0));
  FillRect(c, x - size + 1, y - size + 1, 2 * size - 1, 2 * size - 1, Shade(ramp, 4));
  FillRect(c, x - size + 1, y - size + 1, 2 * size - 1, 1, Shade(kGold, 8));
  if (size >= 3) FillRect(c, x - 1, y - 1, 3, 3, Shade(kGold, 7));
}

// Roads, places, cities and their names over a map window.
void DrawWorldMarks(Canvas& c, const KitWorld& w, int mx0, int my0, int mx1, int my1, int markSize, int labelSize) {
  auto px = [&](int mx) { return (mx - mx0) * c.width / (mx1 - mx0); };
  auto py = [&](int my) { return (my - my0) * c.height / (my1 - my0); };
  for (int a = 0; a < kToshiCount; ++a)
    for (int s = 0; s < kNeighbourSlots; ++s) {
      const int b = w.neighbour[a][s];
      if (b <= a) continue;
      const std::uint8_t colour = w.route[a][s] == 0 ? Shade(kSand, 2) : Shade(kEarth, 1);
      Line(c, px(w.x[a]), py(w.y[a]), px(w.x[b]), py(w.y[b]), colour, markSize >= 4 ? 2 : 1);
    }
  for (const KitPlace& p : w.places)
    if (p.from >= 0) FillRect(c, px(p.x) - 1, py(p.y) - 1, 3, 3, Shade(kGold, 7));
  for (int city = 0; city < kToshiCount; ++city) {
    const int x = px(w.x[city]), y = py(w.y[city]);
    DrawCityMark(c, x, y, markSize, kLacquer);
    if (labelSize > 0) {
      const char* name = w.cityName[city].c_str();
      const int tw = TextWidth(name, labelSize);
      DrawText(c, x - tw / 2, y + markSize + 1, name, labelSize, Shade(kStone, 0), Shade(kPaper, 9));
    }
  }
}

void DrawFieldCell(Canvas& c, int x, int y, int w, int h, int code, std::uint32_t seed) {
  switch (code) {
    case kFieldRiver:
      Texture(c, x, y, w, h, kWater, 4, 6, seed, 8);
      break;
    case kFieldRoad:
      Texture(c, x, y, w, h, kSand, 5, 7, seed, 8);
      break;
    case kFieldCastle:
      FillRect(c, x, y, w, h, Shade(kStone, 6));
      Bevel(c, x, y, w, h, kStone, 1, false);
      break;
    case kFieldMountain:
      Texture(c, x, y, w, h, kEarth, 3, 5, seed, 8);
      FillTriangle(c, x, y + h - 1, x + w - 1, y + h - 1, x + w / 2, y, Shade(kEarth, 2));
      break;
    case kFieldHill:
      Texture(c, x, y, w, h, kEarth, 5, 7, seed, 8);
      break;
    case kFieldForest:
      Texture(c, x, y, w, h, kGrass, 4, 6, seed, 8);
      FillEllipse(c, x + w / 2, y + h / 2, w / 3, h / 3, Shade(kPine, 4));
      break;
    case kFieldGrass:
      Texture(c, x, y, w, h, kGrass, 5, 7, seed, 8);
      break;
    default:
      Texture(c, x, y, w, h, kOlive, 6, 8, seed, 8);
  }
}

}  // namespace

bool DrawMapPicture(const PictureRequest& r, Canvas& c) {
  const KitWorld& w = GetKitWorld(r.seed);
  if (r.id == 246) {
    // The whole world.
    DrawTerrain(c, w, 0, 0, kWorldWidth, kWorldHeight);
    DrawWorldMarks(c, w, 0, 0, kWorldWidth, kWorldHeight, 2, 0);
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
    return true;
  }
  if (StartsWith(r.fileName, "G_MapWar")) {
    // The country around a city, closer.
    const int city = ((r.id - 289) * 13 + 20) % kToshiCount;
    const int half = 200;
    const int mx0 = std::clamp(w.x[city] - half, 0, kWorldWidth - 2 * half);
    const int my0 = std::clamp(w.y[city] - half * 3 / 4, 0, kWorldHeight - 3 * half / 2);
    DrawTerrain(c, w, mx0, my0, mx0 + 2 * half, my0 + 3 * half / 2);
    DrawWorldMarks(c, w, mx0, my0, mx0 + 2 * half, my0 + 3 * half / 2, 4, 12);
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
    return true;
  }
  if (StartsWith(r.fileName, "G_M6TNam")) {
    // City name plates, one per city.
    const int city = r.id - 297;
    if (city < 0 || city >= kToshiCount) return false;
    FillRect(c, 0, 0, c.width, c.height, kClear);
    Texture(c, 1, 1, c.width - 2, c.height - 2, kWood, 5, 7, r.seed ^ static_cast<std::uint32_t>(r.id), 8, 0, 0, true);
    Bevel(c, 1, 1, c.width - 2, c.height - 2, kWood, 1, false);
    const char* name = w.cityName[city].c_str();
    DrawText(c, (c.width - TextWidth(name, 12)) / 2, (c.height - 12) / 2, name, 12, Shade(kStone, 0));
    return true;
  }
  if (StartsWith(r.fileName, "G_M5MMap")) {
    // Marks of the middle map: castles in the force colours, and places.
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const int k = r.id - 247;
    const int ramps[8] = {kLacquer, kNavy, kLeaf, kGold, kPurple, kTeal, kOrange, kStone};
    const int ramp = ramps[k % 8];
    const int cx = c.width / 2, base = c.height - 8;
    if (k < 32) {
      FillRect(c, cx - 20, base - 16, 41, 16, Shade(kStone, 5));  // wall
      for (int x = cx - 20; x <= cx + 18; x += 6) FillRect(c, x, base - 20, 3, 4, Shade(kStone, 5));
      FillRect(c, cx - 10, base - 30, 21, 14, Shade(kPaper, 8));  // keep
      FillTriangle(c, cx - 14, base - 30, cx + 14, base - 30, cx, base - 42, Shade(ramp, 3));
      FillRect(c, cx - 3, base - 8, 7, 8, Shade(kWood, 1));  // gate
      Line(c, cx + 16, base - 22, cx + 16, base - 52, Shade(kWood, 2));  // banner
      FillRect(c, cx + 17, base - 52, 9, 7, Shade(ramp, 5));
      Outline(c, Shade(kWood, 0));
    } else {
      FillEllipse(c, cx, c.height / 2, 10, 10, Shade(kGold, 6));
      FillEllipse(c, cx, c.height / 2, 6, 6, Shade(ramp, 4));
      Outline(c, Shade(kWood, 0));
    }
    return true;
  }
  if (StartsWith(r.fileName, "G_SMap")) {
    // A battlefield from the terrain codes of its field.
    const int field = r.id - 1790;
    const int cw = c.width / kFieldCells, ch = c.height / kFieldCells;
    const int ox = (c.width - cw * kFieldCells) / 2, oy = (c.height - ch * kFieldCells) / 2;
    FillRect(c, 0, 0, c.width, c.height, Shade(kWood, 2));
    for (int y = 0; y < kFieldCells; ++y)
      for (int x = 0; x < kFieldCells; ++x)
        DrawFieldCell(c, ox + x * cw, oy + y * ch, cw, ch, GetKitFieldTerrain(r.seed, field, x, y),
                      Hash(r.seed, static_cast<std::uint32_t>(field)));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
