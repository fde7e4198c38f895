#include "tools/KitOmenArt.h"

#include <algorithm>

#include "tools/KitArt.h"
#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_omen_art {
namespace {

using namespace canvas;

constexpr int kCursedCamp = 7699;

std::uint32_t Next(std::uint32_t& s) { return s = s * 1103515245u + 12345u; }

// A camp at night under a sickly moon: tents along the ground, a banner
// hanging limp, and a green-grey miasma creeping between them, thickest
// round the officer's tent in the middle.
GraphicFilePicture CursedCamp(int w, int h, std::uint32_t seed) {
  Canvas c(w, h, kInk);
  const int ground = h * 2 / 3;
  // The sky lightens towards the hills in three bands, checkered where
  // they meet.
  const BYTE bands[3] = {kInk, art::Shade(art::kNavy, 0), art::Shade(art::kNavy, 1)};
  for (int y = 0; y < ground; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = y * 3 * 8 / ground, band = v / 8, edge = v % 8 == 7 && (x + y) % 2 == 0;
      c.Set(x, y, bands[std::min(2, band + (edge ? 1 : 0))]);
    }
  for (int i = 0; i < 60; ++i) {
    const int x = static_cast<int>(Next(seed) >> 8) % w, y = static_cast<int>(Next(seed) >> 8) % (ground / 2);
    c.Set(x, y, i % 4 ? kGrey : kPaper);
  }
  // The moon, a dull yellow-green with a bite of shadow.
  c.Disc(w * 4 / 5, h / 6, 18, art::Shade(art::kOlive, 7));
  c.Disc(w * 4 / 5 + 7, h / 6 - 4, 16, art::Shade(art::kNavy, 1));
  // Hills and the ground.
  for (int x = 0; x < w; ++x) {
    const int top = ground - 18 - (art::Noise(seed, x, 0, 40) * 22) / 255;
    c.Fill(x, top, 1, ground - top, art::Shade(art::kPine, 1));
  }
  c.Fill(0, ground, w, h - ground, art::Shade(art::kEarth, 2));
  // Tents: the officer's in the middle, larger, with a limp banner.
  const int tents[5][3] = {{50, 30, 0}, {120, 24, 0}, {200, 40, 1}, {285, 26, 0}, {350, 22, 0}};
  for (const auto& t : tents) {
    const int cx = t[0] * w / 400, half = t[1], base = ground + 14 + (t[2] ? 8 : 0);
    for (int j = 0; j < half; ++j) c.Fill(cx - j, base - half + j, 2 * j + 1, 1, art::Shade(art::kSand, t[2] ? 6 : 4));
    c.Fill(cx - 3, base - 12, 6, 12, kInk);  // the doorway
    if (t[2]) {
      c.Fill(cx, base - half - 36, 2, 36, art::Shade(art::kWood, 3));
      c.Fill(cx + 2, base - half - 34, 9, 20, art::Shade(art::kCrimson, 2));
    }
  }
  // The miasma: a checkered fog drifting low over the camp, thicker and
  // paler round the officer's tent in the middle.
  for (int y = ground - 40; y < ground + 36; ++y)
    for (int x = 0; x < w; ++x) {
      const int d = x > w / 2 ? x - w / 2 : w / 2 - x;
      const int n = art::Noise2(seed ^ 0x3a7u, x, y * 3, 32) - d / 4 - (y < ground - 20 ? (ground - 20 - y) * 4 : 0);
      if (n > 120 && (x + y) % 2 == 0) c.Set(x, y, art::Shade(art::kOlive, n > 160 ? 6 : 4));
    }
  // A dark frame as the picture messages have.
  c.Frame(0, 0, w, h, kGold);
  c.Frame(1, 1, w - 2, h - 2, kBrown);
  return c.pic;
}

}  // namespace
}  // namespace kit_omen_art

std::optional<GraphicFilePicture> MakeOmenArt(int id, std::uint32_t seed) {
  using namespace kit_omen_art;
  if (id == kCursedCamp) return CursedCamp(400, 240, seed);
  return std::nullopt;
}

std::optional<PictureShape> GetOmenArtShape(int id) {
  using namespace kit_omen_art;
  if (id != kCursedCamp) return std::nullopt;
  return PictureShape{400, 240, 1, false};
}

}  // namespace tavo::tool
