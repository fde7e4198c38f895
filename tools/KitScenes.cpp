// Composed scenes: the title and logo with the product name, the start
// screens, the endings and the event pictures.
#include <algorithm>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace {

constexpr const char* kProductName = "天樞記";

// Sky bands from top to bottom: night, dusk, day.
void DrawSky(Canvas& c, int time, int horizon, std::uint32_t seed) {
  for (int y = 0; y < horizon; ++y) {
    int ramp = kSky, step = 3 + y * 6 / std::max(1, horizon);
    if (time == 0) ramp = kNavy, step = y * 4 / std::max(1, horizon);
    if (time == 1) ramp = y < horizon / 2 ? kPurple : kOrange, step = 3 + (y % (horizon / 2 + 1)) * 5 / (horizon / 2 + 1);
    for (int x = 0; x < c.width; ++x) {
      const int n = Noise(seed, x, y * 3, 64);
      c.pixels[y * c.stride + x] = Shade(ramp, step + (n > 200 ? 1 : 0));
    }
  }
}

// Ridges of mountains, the far ones lighter.
void DrawRidges(Canvas& c, int horizon, int layers, std::uint32_t seed, int time) {
  for (int layer = 0; layer < layers; ++layer) {
    const int ramp = time == 0 ? kNavy : kEarth;
    const std::uint8_t colour = Shade(ramp, (time == 0 ? 1 : 5) - layer * 2 + layers);
    const int baseY = horizon - (layers - layer - 1) * c.height / 24;
    for (int x = 0; x < c.width; ++x) {
      const int top = baseY - Noise2(seed + static_cast<std::uint32_t>(layer), x, 0, std::max(8, c.width / 6)) * c.height / 1300;
      FillRect(c, x, top, 1, c.height - top, colour);
    }
  }
}

void DrawDipper(Canvas& c, int x, int y, int scale) {
  // Seven stars; the first, the pivot of the sky, is the brightest.
  static constexpr int kStars[7][2] = {{0, 0}, {1, 9}, {13, 12}, {20, 3}, {30, 0}, {40, -4}, {50, 3}};
  for (int i = 0; i < 7; ++i) {
    const int sx = x + kStars[i][0] * scale, sy = y + kStars[i][1] * scale;
    const int r = i == 0 ? std::max(2, scale) : std::max(1, scale * 2 / 3);
    FillEllipse(c, sx, sy, r, r, Shade(kGold, i == 0 ? 9 : 8));
    if (i == 0) {
      Line(c, sx - 3 * r, sy, sx + 3 * r, sy, Shade(kGold, 9));
      Line(c, sx, sy - 3 * r, sx, sy + 3 * r, Shade(kGold, 9));
    }
  }
}

void DrawStars(Canvas& c, int horizon, std::uint32_t seed) {
  for (int k = 0; k < c.width * horizon / 900; ++k) {
    const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
    c.Put(static_cast<int>(h % static_cast<std::uint32_t>(c.width)), static_cast<int>((h >> 12) % static_cast<std::uint32_t>(horizon)),
          Shade(kSnow, 7 + static_cast<int>(h >> 28) % 3));
  }
}

void DrawWalledCity(Canvas& c, int cx, int base, int width, int time) {
  const std::uint8_t wall = Shade(time == 0 ? kNavy : kStone, time == 0 ? 2 : 4);
  FillRect(c, cx - width / 2, base - width / 8, width, width / 8, wall);
  for (int x = cx - width / 2; x < cx + width / 2; x += std::max(4, width / 24))
    FillRect(c, x, base - width / 8 - width / 48, std::max(2, width / 48), width / 48, wall);
  const int hw = width / 3;
  FillRect(c, cx - hw / 2, base - width / 8 - hw / 4, hw, hw / 4, Shade(time == 0 ? kNavy : kLacquer, 3));
  FillTriangle(c, cx - hw / 2 - hw / 6, base - width / 8 - hw / 4, cx + hw / 2 + hw / 6, base - width / 8 - hw / 4, cx,
               base - width / 8 - hw / 2, Shade(time == 0 ? kNavy : kStone, 1));
  if (time == 0)
    for (int k = -2; k <= 2; ++k) FillRect(c, cx + k * hw / 6, base - width / 8 - hw / 8, 2, 2, Shade(kGold, 9));
}

// The product name large, gold on a dark outline, centred at (cx, y).
void DrawProductName(Canvas& c, int cx, int y, int size) {
  const int w = TextWidth(kProductName, size);
  // A soft shadow, then the name.
  DrawText(c, cx - w / 2 + size / 16 + 1, y + size / 16 + 1, kProductName, size, Shade(kWood, 0));
  DrawText(c, cx - w / 2, y, kProductName, size, Shade(kGold, 8), Shade(kLacquer, 1));
}

void DrawLandscape(Canvas& c, int time, std::uint32_t seed, bool city) {
  const int horizon = c.height * 3 / 5;
  DrawSky(c, time, horizon, seed);
  if (time == 0) DrawStars(c, horizon, seed);
  DrawRidges(c, horizon, 3, seed, time);
  // Plain and river.
  Texture(c, 0, horizon, c.width, c.height - horizon, time == 0 ? kPine : kGrass, time == 0 ? 1 : 5, time == 0 ? 2 : 6,
          seed, std::max(8, c.width / 16));
  for (int x = 0; x < c.width; ++x) {
    const int y = horizon + (c.height - horizon) / 2 + (Noise(seed ^ 9u, x, 0, std::max(8, c.width / 5)) - 128) * (c.height - horizon) / 600;
    FillRect(c, x, y, 1, std::max(2, c.height / 40), Shade(kWater, time == 0 ? 3 : 6));
  }
  if (city) DrawWalledCity(c, c.width * 2 / 3, horizon + c.height / 12, c.width / 3, time);
}

}  // namespace

bool DrawScenePicture(const PictureRequest& r, Canvas& c) {
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  const PictureShape& s = r.shape;
  if (r.id == 242) {
    // The logo: the pivot star over the hills at night, and the name.
    DrawLandscape(c, 0, seed, false);
    DrawDipper(c, c.width / 6, c.height / 7, 4);
    DrawProductName(c, c.width / 2, c.height * 2 / 5, 96);
    return true;
  }
  if (r.id == 224 || (StartsWith(r.fileName, "G_Start") && s.width == 1024)) {
    DrawLandscape(c, r.id == 224 ? 1 : static_cast<int>(seed % 3), seed, true);
    DrawDipper(c, c.width / 8, c.height / 10, 5);
    if (r.id == 224) DrawProductName(c, c.width / 2, c.height / 6, 128);
    return true;
  }
  if (StartsWith(r.fileName, "G_EXRev") || StartsWith(r.fileName, "G_SSEnd")) {
    // Endings: the realm at peace under the morning sky.
    DrawLandscape(c, 2, seed, true);
    DrawProductName(c, c.width / 2, c.height / 12, 64);
    return true;
  }
  if (StartsWith(r.fileName, "G_M8Titl") && s.sprite) {
    // Pieces of the title animation: drifting clouds.
    FillRect(c, 0, 0, c.width, c.height, kClear);
    for (int k = 0; k < 6; ++k) {
      const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
      const int cx = static_cast<int>(h % static_cast<std::uint32_t>(c.width));
      const int cy = c.height / 2 + static_cast<int>((h >> 10) % static_cast<std::uint32_t>(c.height / 3 + 1)) - c.height / 6;
      FillEllipse(c, cx, cy, c.width / 8, c.height / 6, Shade(kSnow, 6 + k % 3));
    }
    return true;
  }
  if (StartsWith(r.fileName, "G_Ev") || StartsWith(r.fileName, "G_Stl")) {
    // Event pictures: a landscape by the id's hour, some with a city.
    DrawLandscape(c, static_cast<int>(seed % 3), seed, seed % 4 < 2);
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
