// Pictures drawn from the one world: the colours of its land by terrain and
// province (the middle map is drawn in them), the city name plates, and the
// battlefield pictures by terrain code.
#include <algorithm>
#include <vector>

#include "tools/KitArt.h"
#include "tools/KitWorld.h"

namespace tavo::tool::art {

namespace kit_maps {
namespace {

constexpr int kProvinceRamps[4] = {kGrass, kOlive, kLeaf, kSand};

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

void DrawFieldCell(Canvas& c, int x, int y, int w, int h, KitFieldCell cell, std::uint32_t seed) {
  switch (cell.terrain) {
    case kFieldRiver:
      Texture(c, x, y, w, h, kWater, 4, 6, seed, 8);
      break;
    case kFieldSea:
      Texture(c, x, y, w, h, kWater, 2, 4, seed, 8);
      break;
    case kFieldShallows:
      Texture(c, x, y, w, h, kWater, 6, 7, seed, 8);
      break;
    case kFieldRoad:
      Texture(c, x, y, w, h, kSand, 5, 7, seed, 8);
      break;
    case kFieldCastle:
      FillRect(c, x, y, w, h, Shade(kStone, 6));
      Bevel(c, x, y, w, h, kStone, 1, false);
      break;
    case kFieldPeak:
      Texture(c, x, y, w, h, kEarth, 2, 3, seed, 8);
      FillTriangle(c, x, y + h - 1, x + w - 1, y + h - 1, x + w / 2, y, Shade(kSnow, 7));
      break;
    case kFieldMountain:
      Texture(c, x, y, w, h, kEarth, 3, 5, seed, 8);
      FillTriangle(c, x, y + h - 1, x + w - 1, y + h - 1, x + w / 2, y, Shade(kEarth, 2));
      break;
    case kFieldForest:
      Texture(c, x, y, w, h, kGrass, 4, 6, seed, 8);
      FillEllipse(c, x + w / 2, y + h / 2, w / 3, h / 3, Shade(kPine, 4));
      break;
    case kFieldMarsh:
      Texture(c, x, y, w, h, kOlive, 3, 5, seed, 8);
      FillEllipse(c, x + w / 2, y + h / 2, w / 4, h / 6, Shade(kWater, 5));
      break;
    case kFieldGrass:
      Texture(c, x, y, w, h, kGrass, 5, 7, seed, 8);
      break;
    default:
      Texture(c, x, y, w, h, kOlive, 6, 8, seed, 8);
  }
  switch (cell.structure) {
    case 0:
    case 1:  // a bridge: planks across the water
      if (cell.structure == 0)
        FillRect(c, x, y + h / 3, w, h / 3, Shade(kWood, 5));
      else
        FillRect(c, x + w / 3, y, w / 3, h, Shade(kWood, 5));
      break;
    case 2:
      FillTriangle(c, x + 1, y + h - 2, x + w - 2, y + h - 2, x + w / 2, y + 1, Shade(kEarth, 1));
      break;
    case 3:
    case 4:
    case 5:
    case 6:  // gates, the castle and forts: walls of stone
      FillRect(c, x + 1, y + 1, w - 2, h - 2, Shade(kStone, cell.structure == 5 ? 7 : 5));
      Bevel(c, x + 1, y + 1, w - 2, h - 2, kStone, 1, false);
      break;
    case 7:
      FillEllipse(c, x + w / 2, y + h / 2, w / 3, h / 3, Shade(kSand, 7));
      break;
    case 8:  // the camp: a tent
      FillTriangle(c, x + 1, y + h - 2, x + w - 2, y + h - 2, x + w / 2, y + 1, Shade(kWood, 7));
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace kit_maps

std::uint8_t WorldTerrainColour(const KitWorld& w, int mx, int my, int province) {
  using namespace kit_maps;
  return TerrainColour(w, mx, my, province);
}

bool DrawMapPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_maps;
  const KitWorld& w = GetKitWorld(r.seed);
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
  if (StartsWith(r.fileName, "G_SMap")) {
    // A battlefield from the terrain codes of its field, laid out flat and
    // then turned into the diamond the operations screen draws the map as
    // (cell (0, 0) at the top, 24 pixels a cell, placed at (267, 20)).
    const int field = r.id - 1790;
    constexpr int kCell = 24, kFlat = kCell * kFieldCells;
    std::vector<std::uint8_t> flat(static_cast<std::size_t>(kFlat) * kFlat, 0);
    Canvas f{flat.data(), kFlat, kFlat, kFlat};
    for (int y = 0; y < kFieldCells; ++y)
      for (int x = 0; x < kFieldCells; ++x)
        DrawFieldCell(f, x * kCell, y * kCell, kCell, kCell, GetKitFieldCell(r.seed, field, x, y),
                      Hash(r.seed, static_cast<std::uint32_t>(field * 400 + x + y * kFieldCells)));
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int py = 0; py < c.height; ++py)
      for (int px = 0; px < c.width; ++px) {
        const int sx = px + 267, sy = py + 20;
        const int u = sx + sy - 532, v = sy - sx + 486;  // 24 x the cell, exactly
        if (u < 0 || v < 0 || u >= kFlat || v >= kFlat) continue;
        c.Put(px, py, f.Get(u, v) == kClear ? Shade(kOlive, 6) : f.Get(u, v));
      }
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
