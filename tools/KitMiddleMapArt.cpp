#include "tools/KitMiddleMapArt.h"

#include <cmath>

#include "tools/KitArt.h"
#include "tools/KitWorld.h"

namespace tavo::tool {

namespace {

// {city, x, y}, ordered down the map.
constexpr int kPositions[54][3] = {
    {1, 344, 24},   {2, 292, 44},   {3, 256, 48},   {0, 386, 48},   {9, 196, 72},   {4, 264, 72},   {24, 60, 88},
    {7, 296, 92},   {5, 228, 96},   {6, 256, 96},   {10, 188, 100}, {8, 316, 104},  {25, 56, 116},  {13, 268, 116},
    {18, 216, 120}, {23, 112, 132}, {14, 240, 132}, {12, 292, 136}, {22, 76, 140},  {19, 200, 144}, {16, 268, 148},
    {21, 140, 152}, {20, 172, 152}, {11, 320, 152}, {15, 236, 160}, {26, 80, 168},  {27, 112, 168}, {35, 200, 168},
    {17, 264, 172}, {45, 288, 180}, {39, 144, 184}, {48, 344, 184}, {36, 212, 188}, {28, 92, 196},  {37, 180, 196},
    {47, 316, 200}, {38, 232, 204}, {31, 136, 208}, {46, 272, 212}, {49, 360, 216}, {40, 204, 224}, {29, 80, 232},
    {30, 116, 236}, {41, 228, 244}, {50, 288, 244}, {43, 168, 248}, {51, 332, 256}, {42, 196, 280}, {44, 232, 288},
    {32, 88, 296},  {33, 48, 304},  {34, 16, 314},  {52, 248, 320}, {53, 112, 336}};

// How far a city's region reaches from its mark.
constexpr int kRegionRadius = 30;

}  // namespace

MiddleMapPoint GetMiddleMapCityPoint(int city) {
  for (const auto& row : kPositions)
    if (row[0] == city) return MiddleMapPoint{row[1], row[2]};
  return MiddleMapPoint{-1, -1};
}

int GetMiddleMapMaskValue(int x, int y) {
  double best = 1e9, second = 1e9;
  int city = -1;
  for (const auto& row : kPositions) {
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
  if (id == 246 || id == 248) return PictureShape{kMiddleMapW, kMiddleMapH, 1, false};
  if (id == 247) return PictureShape{kMiddleMapW, kMiddleMapH, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

bool DrawMiddleMapPicture(const PictureRequest& request, Canvas& c) {
  // The map itself (246) is the world's own picture; this family adds the
  // overlay and the mask that follow the middle map's city table.
  const int id = request.id;
  if (id != 247 && id != 248) return false;
  const KitWorld& world = GetKitWorld(request.seed);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int mask = GetMiddleMapMaskValue(x, y);
      if (id == 248) {
        c.Put(x, y, static_cast<std::uint8_t>(mask));
        continue;
      }
      // Region borders and rivers over the map.
      const int mx = x * kWorldWidth / kMiddleMapW, my = y * kWorldHeight / kMiddleMapH;
      if (mask == 255)
        c.Put(x, y, Shade(kEarth, 2));
      else if (mask != 0 && world.IsRiver(mx, my))
        c.Put(x, y, Shade(kWater, 6));
      else
        c.Put(x, y, kClear);
    }
  return true;
}

}  // namespace tavo::tool::art
