// Composed scenes: the title and logo with the product name, the start
// screens, the endings and the event pictures.
#include <algorithm>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_scenes {
namespace {

constexpr const char* kProductName = "天樞記";

// 4 x 4 ordered dither thresholds (0-15).
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A vertical blend from step `from` to step `to` of a ramp between rows
// y0 and y1, dithered so that the bands melt into each other.
void Gradient(Canvas& c, int y0, int y1, int ramp, int from, int to) {
  for (int y = std::max(0, y0); y < std::min(c.height, y1); ++y) {
    const int v = from * 16 + (to - from) * 16 * (y - y0) / std::max(1, y1 - y0);
    for (int x = 0; x < c.width; ++x) {
      const int step = v / 16 + ((v % 16) > kBayer[y & 3][x & 3] ? 1 : 0);
      c.pixels[y * c.stride + x] = Shade(ramp, step);
    }
  }
}

// The sky: night, dusk or day, with a few soft clouds.
void DrawSky(Canvas& c, int time, int horizon, std::uint32_t seed) {
  if (time == 0) {
    Gradient(c, 0, horizon, kNavy, 0, 4);
  } else if (time == 1) {
    Gradient(c, 0, horizon / 2, kPurple, 3, 6);
    Gradient(c, horizon / 2, horizon, kOrange, 5, 8);
  } else {
    Gradient(c, 0, horizon, kSky, 4, 9);
  }
  const int clouds = 3 + static_cast<int>(seed % 4);
  for (int k = 0; k < clouds; ++k) {
    const std::uint32_t h = Hash(seed, 700 + static_cast<std::uint32_t>(k));
    const int cx = static_cast<int>(h % static_cast<std::uint32_t>(c.width));
    const int cy = horizon / 6 + static_cast<int>((h >> 10) % static_cast<std::uint32_t>(horizon / 2 + 1));
    const int rx = c.width / 14 + static_cast<int>((h >> 20) % static_cast<std::uint32_t>(c.width / 12 + 1));
    const std::uint8_t colour = time == 0 ? Shade(kNavy, 3) : time == 1 ? Shade(kBlossom, 6) : Shade(kSnow, 9);
    FillEllipse(c, cx, cy, rx, std::max(2, rx / 6), colour);
    FillEllipse(c, cx + rx / 3, cy - rx / 10, rx / 2, std::max(2, rx / 6), colour);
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
  const bool night = time == 0;
  const int wallH = width / 8, top = base - wallH, left = cx - width / 2;
  FillRect(c, left, top, width, wallH, Shade(night ? kNavy : kStone, night ? 2 : 4));
  FillRect(c, left, top, width, std::max(1, wallH / 8), Shade(night ? kNavy : kStone, night ? 3 : 6));
  for (int x = left; x < left + width; x += std::max(4, width / 24))
    FillRect(c, x, top - width / 48, std::max(2, width / 48), width / 48, Shade(night ? kNavy : kStone, night ? 2 : 4));
  // The gate and its tower.
  const int gw = width / 10;
  FillRect(c, cx - gw / 2, base - wallH * 2 / 3, gw, wallH * 2 / 3, Shade(kWood, night ? 0 : 1));
  FillEllipse(c, cx, base - wallH * 2 / 3, gw / 2, gw / 4, Shade(kWood, night ? 0 : 1));
  const int hw = width / 3, hallH = hw / 5, hallTop = top - hallH;
  FillRect(c, cx - hw / 2, hallTop, hw, hallH, Shade(night ? kNavy : kLacquer, 3));
  for (int x = cx - hw / 2 + hw / 10; x < cx + hw / 2; x += hw / 5) FillRect(c, x, hallTop, std::max(1, hw / 40), hallH, Shade(night ? kNavy : kLacquer, 1));
  // A roof with upturned eaves, and a smaller one above.
  const std::uint8_t roof = Shade(night ? kNavy : kStone, night ? 1 : 2);
  FillTriangle(c, cx - hw / 2 - hw / 5, hallTop + 2, cx + hw / 2 + hw / 5, hallTop + 2, cx, hallTop - hw / 5, roof);
  FillTriangle(c, cx - hw / 2 - hw / 5, hallTop + 2, cx - hw / 2 - hw / 8, hallTop - hw / 20, cx - hw / 2, hallTop + 2, roof);
  FillTriangle(c, cx + hw / 2 + hw / 5, hallTop + 2, cx + hw / 2 + hw / 8, hallTop - hw / 20, cx + hw / 2, hallTop + 2, roof);
  FillRect(c, cx - hw / 4, hallTop - hw / 5 - hallH / 2, hw / 2, hallH / 2 + 2, Shade(night ? kNavy : kLacquer, 3));
  FillTriangle(c, cx - hw / 3, hallTop - hw / 5 - hallH / 2 + 1, cx + hw / 3, hallTop - hw / 5 - hallH / 2 + 1, cx,
               hallTop - hw / 5 - hallH / 2 - hw / 8, roof);
  if (night)
    for (int k = -2; k <= 2; ++k) FillRect(c, cx + k * hw / 6, hallTop + hallH / 3, 2, 2, Shade(kGold, 9));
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
  // The plain, lighter towards the viewer, and the river across it.
  if (time == 0)
    Gradient(c, horizon, c.height, kPine, 1, 3);
  else
    Gradient(c, horizon, c.height, kGrass, 4, 7);
  for (int k = 0; k < c.width * (c.height - horizon) / 400; ++k) {
    const std::uint32_t h = Hash(seed, 5000 + static_cast<std::uint32_t>(k));
    const int x = static_cast<int>(h % static_cast<std::uint32_t>(c.width));
    const int y = horizon + static_cast<int>((h >> 12) % static_cast<std::uint32_t>(c.height - horizon));
    c.Put(x, y, time == 0 ? Shade(kPine, 0) : Shade(kLeaf, 3));  // tufts
  }
  for (int x = 0; x < c.width; ++x) {
    const int y = horizon + (c.height - horizon) / 2 + (Noise(seed ^ 9u, x, 0, std::max(8, c.width / 5)) - 128) * (c.height - horizon) / 600;
    FillRect(c, x, y, 1, std::max(2, c.height / 40), Shade(kWater, time == 0 ? 3 : 6));
  }
  if (city) DrawWalledCity(c, c.width * 2 / 3, horizon + c.height / 12, c.width / 3, time);
}

// The title screen's pieces over the black ground: the name, the seven
// stars of the dipper twinkling above it, a column of torches marching
// along the ridge below, an ornament, the prompt and the credits.
bool DrawTitlePiece(int id, std::uint32_t seed, Canvas& c) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (id == 240) {
    DrawProductName(c, c.width / 2, 8, 112);
    // 強 here is the traditional U+5F37 (Big5 B16A), the very character of
    // the window's caption. At this size the font draws it from its
    // outline, with 口 on the right as Taiwan's standard form writes it;
    // its 16-pixel strike and most desktop fonts keep the older 厶. It is
    // not the simplified 强 (U+5F3A), which Big5 does not hold.
    const char* sub = "擴充強化版";
    const int w = TextWidth(sub, 28);
    DrawText(c, (c.width - w) / 2, 140, sub, 28, Shade(kSnow, 8), Shade(kNavy, 0));
    // The red seal beside the name.
    const int sx = c.width / 2 + TextWidth(kProductName, 112) / 2 + 8;
    FillRect(c, sx, 86, 36, 36, Shade(kCrimson, 4));
    DrawText(c, sx + 2, 88, "天", 32, Shade(kPaper, 9));
    return true;
  }
  if (id >= 234 && id <= 239) {
    // The upper half of a frame: faint stars and the dipper, each star
    // brightening and fading in its own rhythm over the six frames.
    const int phase = id - 234;
    for (int k = 0; k < 70; ++k) {
      const std::uint32_t h = Hash(seed - static_cast<std::uint32_t>(phase), 40 + static_cast<std::uint32_t>(k));
      const std::uint32_t fixed = Hash(0x5eedu, static_cast<std::uint32_t>(k));
      const int x = static_cast<int>(fixed % static_cast<std::uint32_t>(c.width));
      const int y = static_cast<int>((fixed >> 12) % static_cast<std::uint32_t>(c.height));
      c.Put(x, y, Shade(kSnow, 4 + static_cast<int>((h >> 20) % 5)));
    }
    static constexpr int kStars[7][2] = {{0, 0}, {2, 22}, {34, 30}, {52, 8}, {78, 0}, {104, -10}, {130, 6}};
    for (int i = 0; i < 7; ++i) {
      const int sx = 220 + kStars[i][0] * 2, sy = 70 + kStars[i][1] * 2;
      const int glow = (phase + i * 2) % 6;
      const int r = (i == 0 ? 4 : 2) + (glow < 2 ? 1 : 0);
      FillEllipse(c, sx, sy, r + 2, r + 2, Shade(kNavy, 5));
      FillEllipse(c, sx, sy, r, r, Shade(kGold, glow < 3 ? 9 : 8));
      if (i == 0 || glow == 0) {
        const int ray = i == 0 ? 4 * r : 2 * r;
        Line(c, sx - ray, sy, sx + ray, sy, Shade(kGold, 9));
        Line(c, sx, sy - ray, sx, sy + ray, Shade(kGold, 9));
      }
    }
    return true;
  }
  if (id >= 228 && id <= 233) {
    // The lower half: two ridges, the far one bluer, and torches moving a
    // little to the right each frame along a road below the near ridge.
    const int phase = id - 228;
    auto ridge = [&](int x, int layer) {
      return 76 + layer * 44 - Noise2(seed + static_cast<std::uint32_t>(layer), x, 0, 96) * (layer ? 40 : 66) / 255;
    };
    for (int layer = 0; layer < 2; ++layer)
      for (int x = 0; x < c.width; ++x) {
        const int top = std::max(0, ridge(x, layer));
        FillRect(c, x, top, 1, c.height - top, Shade(kNavy, layer ? 1 : 2));
      }
    // The hills melt into the night at the sides and the bottom.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const int fade = std::min({(c.height - 1 - y) * 16 / 40, x * 16 / 110, (c.width - 1 - x) * 16 / 110, 16});
        if (fade <= kBayer[y & 3][x & 3]) c.Put(x, y, kClear);
      }
    for (int k = 0; k < 24; ++k) {
      const int x = 60 + k * 24 + phase * 4 + (k % 3) * 3;
      const int y = 176 + (k * 7) % 9;
      if (x >= c.width - 60) continue;
      const int flicker = static_cast<int>(Hash(seed + static_cast<std::uint32_t>(phase), static_cast<std::uint32_t>(k)) % 3);
      FillRect(c, x, y, 1, 6, Shade(kWood, 2));
      FillEllipse(c, x, y - 1, 1 + (flicker == 0 ? 1 : 0), 2, Shade(kOrange, 7 + flicker));
      c.Put(x, y - 2, Shade(kGold, 9));
    }
    return true;
  }
  if (id == 241) {
    // The small logo of the version window: the dipper beside the name.
    DrawDipper(c, 14, 24, 2);
    DrawProductName(c, c.width / 2 + 30, (c.height - 40) / 2, 40);
    return true;
  }
  if (id == 226) {
    // An ornament: a gold rule with a diamond in its middle.
    const int mid = c.height / 2;
    FillRect(c, 8, mid, c.width - 16, 1, Shade(kGold, 6));
    FillTriangle(c, c.width / 2 - 8, mid, c.width / 2 + 8, mid, c.width / 2, 0, Shade(kGold, 8));
    FillTriangle(c, c.width / 2 - 8, mid, c.width / 2 + 8, mid, c.width / 2, c.height - 1, Shade(kGold, 8));
    return true;
  }
  const char* text = id == 227 ? "請按任意鍵" : id == 224 ? "天樞記製作群　2026" : nullptr;
  if (!text) return true;
  const int size = id == 227 ? 24 : 16;
  const int w = TextWidth(text, size);
  DrawText(c, (c.width - w) / 2, (c.height - size) / 2, text, size, id == 227 ? Shade(kSnow, 9) : Shade(kStone, 6),
           id == 227 ? Shade(kNavy, 0) : kClear);
  return true;
}

}  // namespace
}  // namespace kit_scenes

void DrawGameIcon(Canvas& c, std::uint32_t seed) {
  using namespace kit_scenes;
  // The title's night: hills under the dipper, and the red seal of the
  // title's name large enough to read in a menu.
  DrawLandscape(c, 0, seed, false);
  const int n = c.width;
  DrawDipper(c, n / 8, n / 6, std::max(1, n / 80));
  const int seal = n * 9 / 16, sx = (n - seal) / 2, sy = n - seal - n / 10;
  FillRect(c, sx - 1, sy - 1, seal + 2, seal + 2, Shade(kLacquer, 1));
  FillRect(c, sx, sy, seal, seal, Shade(kCrimson, 4));
  const int border = std::max(1, seal / 16);
  FillRect(c, sx + border, sy + border, seal - 2 * border, std::max(1, border / 2), Shade(kPaper, 8));
  FillRect(c, sx + border, sy + seal - border - std::max(1, border / 2), seal - 2 * border, std::max(1, border / 2),
           Shade(kPaper, 8));
  FillRect(c, sx + border, sy + border, std::max(1, border / 2), seal - 2 * border, Shade(kPaper, 8));
  FillRect(c, sx + seal - border - std::max(1, border / 2), sy + border, std::max(1, border / 2), seal - 2 * border,
           Shade(kPaper, 8));
  const int size = seal * 3 / 4;
  const int w = TextWidth("天", size);
  // Carved thick, as a seal's strokes are.
  const int weight = std::max(1, size / 40);
  for (int dy = 0; dy < weight; ++dy)
    for (int dx = 0; dx < weight; ++dx)
      DrawText(c, sx + (seal - w) / 2 + dx - weight / 2, sy + (seal - size) / 2 + dy - weight / 2, "天", size,
               Shade(kPaper, 9));
}

void DrawPageBackdrop(const PictureRequest& r, Canvas& c) {
  using namespace kit_scenes;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  // The land without its walled city: a page's boards cover where it would
  // stand, and the wall's foot left showing under a board reads as a
  // control of the page (a slider with its thumb).
  DrawLandscape(c, static_cast<int>(seed % 3), seed, false);
  DrawDipper(c, c.width / 8, c.height / 10, 5);
}

bool DrawScenePicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_scenes;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  const PictureShape& s = r.shape;
  if (r.id == 242) {
    // The logo: the pivot star over the hills at night, and the name.
    DrawLandscape(c, 0, seed, false);
    DrawDipper(c, c.width / 6, c.height / 7, 4);
    DrawProductName(c, c.width / 2, c.height * 2 / 5, 96);
    return true;
  }
  if (StartsWith(r.fileName, "G_Start") && s.width == 1024) {
    DrawLandscape(c, static_cast<int>(seed % 3), seed, true);
    DrawDipper(c, c.width / 8, c.height / 10, 5);
    return true;
  }
  if (StartsWith(r.fileName, "G_EXRev") || StartsWith(r.fileName, "G_SSEnd")) {
    // Endings: the realm at peace under the morning sky.
    DrawLandscape(c, 2, seed, true);
    DrawProductName(c, c.width / 2, c.height / 12, 64);
    return true;
  }
  if (StartsWith(r.fileName, "G_M8Titl") && s.sprite) return DrawTitlePiece(r.id, seed, c);
  if (StartsWith(r.fileName, "G_Ev") || StartsWith(r.fileName, "G_Stl")) {
    // Event pictures: a landscape by the id's hour, some with a city.
    DrawLandscape(c, static_cast<int>(seed % 3), seed, seed % 4 < 2);
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
