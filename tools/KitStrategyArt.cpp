// The strategies' pictures: the war drums of 鼓舞, the relief column of 急援
// and the flood of 水攻 (four frames each, shown in the framed picture
// window), and the still
// pictures of 聖旨, 偽報, 燒糧 and 掠奪 shown above their words.
#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_strategy_art {
namespace {

constexpr int kFrameW = 320, kFrameH = 240;  // fits the 368 x 288 framed window
constexpr int kStillW = 288, kStillH = 176;

bool In(int id, int lo, int hi) { return id >= lo && id <= hi; }

// Sky from top to horizon, darker above; night skies use the navy ramp.
void Sky(Canvas& c, int horizon, int ramp, int lo, int hi, std::uint32_t seed) {
  for (int y = 0; y < horizon; ++y) {
    const int step = lo + (hi - lo) * y / std::max(horizon, 1);
    FillRect(c, 0, y, c.width, 1, Shade(ramp, step));
  }
  for (int i = 0; i < 18; ++i) {
    const int x = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i)) % static_cast<std::uint32_t>(c.width));
    const int y = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i + 40)) % static_cast<std::uint32_t>(horizon / 2 + 1));
    if (ramp == kNavy) c.Put(x, y, Shade(kSnow, 9));
  }
}

void Hills(Canvas& c, int horizon, int ramp, std::uint32_t seed) {
  for (int x = 0; x < c.width; ++x) {
    const int h = 10 + Noise(seed, x, 0, 48) * 28 / 255;
    FillRect(c, x, horizon - h, 1, h, Shade(ramp, 3 + (Noise(seed, x, 7, 16) * 2 / 255)));
  }
}

void Flag(Canvas& c, int x, int y, int wave, int ramp) {
  Line(c, x, y, x, y + 70, Shade(kWood, 2), 2);
  for (int i = 0; i < 26; ++i) {
    const int dy = static_cast<int>(std::lround(3.0 * std::sin((i + wave * 4) * 0.45)));
    FillRect(c, x + 2 + i, y + 2 + dy, 1, 22, Shade(ramp, 5 + (i % 6 == 0 ? 1 : 0)));
  }
  FillRect(c, x + 8, y + 9, 10, 8, Shade(kGold, 7));
}

// A soldier seen from behind: helmet, body and raised spear.
void Soldier(Canvas& c, int x, int y, int raise, int ramp) {
  FillEllipse(c, x, y, 5, 6, Shade(kStone, 3));
  FillRect(c, x - 7, y + 5, 14, 20, Shade(ramp, 4));
  FillRect(c, x - 7, y + 25, 5, 10, Shade(kEarth, 2));
  FillRect(c, x + 2, y + 25, 5, 10, Shade(kEarth, 2));
  Line(c, x + 8, y + 16, x + 12, y - 14 - raise, Shade(kWood, 3), 1);
  FillTriangle(c, x + 10, y - 14 - raise, x + 14, y - 14 - raise, x + 12, y - 22 - raise, Shade(kStone, 8));
}

// 鼓舞: the army's great drum beaten under banners, the ranks raising
// their spears in time.
void DrawDrums(Canvas& c, int frame, std::uint32_t seed) {
  const int horizon = 120;
  Sky(c, horizon, kSky, 5, 8, seed);
  Hills(c, horizon, kLeaf, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kEarth, 4, 6, seed, 24);
  for (int i = 0; i < 5; ++i) Flag(c, 20 + i * 64, 40 + (i % 2) * 8, frame + i, i % 2 ? kCrimson : kAccent);
  // The drum on its stand.
  const int cx = 160, cy = 150;
  FillRect(c, cx - 40, cy + 20, 6, 44, Shade(kWood, 2));
  FillRect(c, cx + 34, cy + 20, 6, 44, Shade(kWood, 2));
  FillEllipse(c, cx, cy, 46, 36, Shade(kCrimson, 3));
  FillEllipse(c, cx, cy, 40, 31, Shade(kPaper, 7));
  FillEllipse(c, cx, cy, 14, 11, Shade(kCrimson, 5));
  for (int a = 0; a < 16; ++a) {
    const double t = a * 6.2831853 / 16;
    c.Put(cx + static_cast<int>(44 * std::cos(t)), cy + static_cast<int>(34 * std::sin(t)), Shade(kGold, 8));
  }
  // The drummer's two sticks: one strikes while the other rises.
  const int up = frame % 2 ? 22 : 4, down = frame % 2 ? 4 : 22;
  Line(c, cx - 70, cy + 10, cx - 24, cy - down, Shade(kWood, 5), 3);
  Line(c, cx + 70, cy + 10, cx + 24, cy - up, Shade(kWood, 5), 3);
  FillEllipse(c, cx - 24, cy - down, 4, 4, Shade(kCrimson, 6));
  FillEllipse(c, cx + 24, cy - up, 4, 4, Shade(kCrimson, 6));
  if (frame % 2 == 0) {
    for (int r = 50; r <= 60; r += 5)
      for (int a = -3; a <= 3; ++a) {
        const double t = a * 0.18;
        c.Put(cx - 60 - static_cast<int>(r * std::cos(t)), cy + static_cast<int>(r * std::sin(t)), Shade(kGold, 9));
      }
  }
  for (int i = 0; i < 7; ++i) Soldier(c, 18 + i * 48, 200, (frame + i) % 2 ? 10 : 0, i % 2 ? kNavy : kLacquer);
}

// A horseman at full gallop, facing right; the legs swing with the frame.
void Rider(Canvas& c, int x, int y, int frame, int ramp) {
  FillEllipse(c, x, y, 22, 9, Shade(kEarth, 3));
  FillEllipse(c, x + 24, y - 10, 7, 5, Shade(kEarth, 3));
  Line(c, x + 16, y - 4, x + 24, y - 12, Shade(kEarth, 3), 4);
  for (int leg = 0; leg < 4; ++leg) {
    const int lx = x - 14 + leg * 9, lean = (leg + frame) % 2 ? 7 : -7;
    Line(c, lx, y + 6, lx + lean, y + 22, Shade(kEarth, 2), 2);
  }
  Line(c, x - 22, y - 2, x - 34, y + 6, Shade(kEarth, 1), 2);  // tail
  FillRect(c, x - 4, y - 24, 10, 16, Shade(ramp, 5));
  FillEllipse(c, x + 1, y - 28, 4, 5, Shade(kStone, 4));
  Line(c, x + 6, y - 18, x + 26, y - 40, Shade(kWood, 4), 1);
  FillTriangle(c, x + 24, y - 40, x + 29, y - 41, x + 28, y - 47, Shade(kStone, 8));
}

// 急援: the relief army rides hard down the valley road, banners high,
// the column coming nearer frame by frame.
void DrawRelief(Canvas& c, int frame, std::uint32_t seed) {
  const int horizon = 96;
  Sky(c, horizon, kSky, 5, 8, seed);
  Hills(c, horizon, kPine, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kGrass, 4, 6, seed, 18);
  // The road running from the far hills to the near right.
  for (int y = horizon; y < c.height; ++y) {
    const int half = 6 + (y - horizon) / 3, mid = 60 + (y - horizon) * 3 / 2;
    FillRect(c, mid - half, y, 2 * half, 1, Shade(kSand, 5 + (Noise(seed, mid, y, 8) > 160 ? 1 : 0)));
  }
  // The column: far riders small on the road, the leaders large in front.
  const int advance = frame * 14;
  for (int i = 0; i < 5; ++i) {
    const int x = 40 + i * 44 + advance - 30, y = 150 + i * 14 - (4 - i) * 2;
    if (x > c.width - 20) continue;
    for (int d = 0; d < 4; ++d) FillEllipse(c, x - 40 - d * 9, y + 20 - d, 8 - d, 5 - d / 2, Shade(kSand, 6 + d / 2));
    Rider(c, x, y, frame + i, i % 2 ? kNavy : kCrimson);
  }
  for (int i = 0; i < 3; ++i) Flag(c, 14 + i * 40 + advance / 2, 84 + i * 6, frame + i, kCrimson);
}

// 水攻: the dam breaks and the river runs against the city walls.
void DrawFlood(Canvas& c, int frame, std::uint32_t seed) {
  const int horizon = 70;
  Sky(c, horizon, kStone, 4, 6, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kGrass, 3, 5, seed, 20);
  // The city wall on the right, its gate tower.
  Texture(c, 200, 90, 120, 100, kStone, 4, 6, seed ^ 5u, 12);
  for (int x = 200; x < 320; x += 16) FillRect(c, x, 82, 10, 8, Shade(kStone, 5));
  FillRect(c, 240, 58, 44, 32, Shade(kWood, 3));
  FillTriangle(c, 232, 60, 292, 60, 262, 40, Shade(kLacquer, 3));
  // The broken dam at the upper left, the water spreading lower each frame.
  FillRect(c, 0, 80, 70, 18, Shade(kEarth, 3));
  FillRect(c, 30, 80, 18, 18, Shade(kWater, 6));
  const int reach = 120 + frame * 30;
  for (int y = 96; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int d = x + (c.height - y) / 2;
      const int edge = reach + Noise(seed, x, y, 16) / 16 - (y - 96) / 3;
      if (x < 200 || y > 190) {
        if (d < edge + (y - 96)) {
          const int n = Noise2(seed + static_cast<std::uint32_t>(frame), x, y + frame * 6, 10);
          c.Put(x, y, Shade(kWater, 3 + n * 4 / 255));
        }
      }
    }
  for (int i = 0; i < 20; ++i) {
    const int x = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i * 3 + frame)) % 190u);
    const int y = 110 + static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i * 7)) % 120u);
    if (x + (c.height - y) / 2 < reach + (y - 96) - 10) Line(c, x, y, x + 8, y - 2, Shade(kSnow, 9), 1);
  }
}

// 聖旨: the yellow edict unrolled before red palace pillars.
void DrawEdict(Canvas& c, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kCrimson, 2, 3, seed, 32);
  for (int x : {12, 60, 212, 260}) {
    FillRect(c, x, 0, 16, c.height, Shade(kCrimson, 5));
    FillRect(c, x + 2, 0, 3, c.height, Shade(kCrimson, 7));
  }
  FillRect(c, 0, 0, c.width, 10, Shade(kGold, 5));
  FillRect(c, 0, c.height - 24, c.width, 24, Shade(kWood, 2));
  // The scroll with its rods, columns of writing and the red seal.
  FillRect(c, 84, 30, 120, 116, Shade(kGold, 8));
  Bevel(c, 84, 30, 120, 116, kGold, 2, false);
  FillRect(c, 78, 26, 6, 124, Shade(kWood, 4));
  FillRect(c, 204, 26, 6, 124, Shade(kWood, 4));
  // Columns of brush strokes, read from the right.
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 12; ++row) {
      const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(col * 16 + row));
      if (h % 6 == 0) continue;
      const int x = 186 - col * 12, y = 42 + row * 8;
      if (h % 3 == 0)
        FillRect(c, x, y + 2, 6, 1, Shade(kEarth, 0));
      else
        Line(c, x + 1, y, x + 4, y + 5, Shade(kEarth, 0), 1);
    }
  FillRect(c, 98, 112, 18, 18, Shade(kCrimson, 4));
  Bevel(c, 98, 112, 18, 18, kCrimson, 1, false);
  // Two dragons' coils at the top corners of the scroll.
  for (int side = 0; side < 2; ++side) {
    const int x0 = side ? 190 : 98;
    for (int a = 0; a < 24; ++a) {
      const double t = a * 0.5;
      c.Put(x0 + static_cast<int>(6 * std::cos(t)) * (side ? -1 : 1), 34 + a / 4 + static_cast<int>(3 * std::sin(t)),
            Shade(kCrimson, 6));
    }
  }
}

// 偽報: a rider gallops through the night with a letter.
void DrawFalseReport(Canvas& c, std::uint32_t seed) {
  const int horizon = 120;
  Sky(c, horizon, kNavy, 1, 4, seed);
  FillEllipse(c, 236, 36, 18, 18, Shade(kSand, 9));
  FillEllipse(c, 244, 32, 16, 16, Shade(kNavy, 1));
  Hills(c, horizon, kPine, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kEarth, 1, 3, seed, 20);
  // The horse in stride and its rider holding up the letter.
  FillEllipse(c, 130, 126, 34, 14, Shade(kEarth, 4));
  FillEllipse(c, 166, 110, 10, 8, Shade(kEarth, 4));
  Line(c, 158, 118, 166, 104, Shade(kEarth, 4), 6);
  for (int leg = 0; leg < 4; ++leg) {
    const int x = 106 + leg * 16, lean = leg % 2 ? 10 : -10;
    Line(c, x, 134, x + lean, 160, Shade(kEarth, 3), 3);
  }
  Line(c, 96, 122, 80, 132, Shade(kEarth, 2), 3);  // tail
  FillRect(c, 122, 90, 14, 24, Shade(kNavy, 5));
  FillEllipse(c, 129, 84, 6, 7, Shade(kSkin, 6));
  Line(c, 134, 96, 150, 78, Shade(kNavy, 5), 3);
  FillRect(c, 146, 66, 14, 12, Shade(kPaper, 9));
  Line(c, 148, 70, 158, 70, Shade(kCrimson, 4), 1);
  // Dust behind the hooves.
  for (int i = 0; i < 6; ++i) FillEllipse(c, 70 - i * 10, 152 - i * 2, 8 - i, 5 - i / 2, Shade(kSand, 4 + i / 2));
}

// 燒糧: the granary burns in the night.
void DrawBurningStores(Canvas& c, std::uint32_t seed) {
  const int horizon = 110;
  Sky(c, horizon, kNavy, 1, 3, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kEarth, 2, 3, seed, 20);
  // The store houses and sacks of grain.
  for (int i = 0; i < 3; ++i) {
    const int x = 30 + i * 86;
    FillRect(c, x, 80, 70, 56, Shade(kWood, 3));
    FillTriangle(c, x - 8, 82, x + 78, 82, x + 35, 56, Shade(kWood, 1));
    FillRect(c, x + 26, 106, 18, 30, Shade(kWood, 1));
  }
  for (int i = 0; i < 9; ++i) FillEllipse(c, 30 + i * 30, 150 + (i % 2) * 6, 12, 9, Shade(kSand, 6));
  // Flames over the roofs and the glow they throw.
  for (int x = 20; x < 280; ++x) {
    const int h = 20 + Noise(seed, x, 0, 12) * 60 / 255;
    for (int y = 0; y < h; ++y) {
      const int step = 9 - y * 6 / h;
      if (Noise(seed + 3u, x, y, 6) > 70) c.Put(x, 84 - y, Shade(y < h / 3 ? kGold : kOrange, step));
    }
  }
  for (int i = 0; i < 30; ++i) {
    const int x = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i)) % 280u);
    const int y = static_cast<int>(Hash(seed, static_cast<std::uint32_t>(i + 99)) % 40u);
    c.Put(x, y + 4, Shade(kOrange, 8));
  }
}

// 掠奪: soldiers carry off the harvest from a village under smoke.
void DrawPlunder(Canvas& c, std::uint32_t seed) {
  const int horizon = 80;
  Sky(c, horizon, kSky, 5, 7, seed);
  Hills(c, horizon, kLeaf, seed);
  Texture(c, 0, horizon, c.width, c.height - horizon, kOlive, 4, 6, seed, 16);
  for (int row = 0; row < 5; ++row) FillRect(c, 0, horizon + 16 + row * 14, c.width, 2, Shade(kOlive, 3));
  // The village: huts with thatch, one burning, smoke rising.
  for (int i = 0; i < 3; ++i) {
    const int x = 170 + i * 38, y = 70 + (i % 2) * 8;
    FillRect(c, x, y, 30, 22, Shade(kSand, 5));
    FillTriangle(c, x - 4, y + 2, x + 34, y + 2, x + 15, y - 14, Shade(kSand, 3));
  }
  for (int i = 0; i < 8; ++i) FillEllipse(c, 214 + i * 3, 58 - i * 7, 6 + i, 5 + i / 2, Shade(kStone, 6 - i % 3));
  FillEllipse(c, 222, 70, 6, 8, Shade(kOrange, 7));
  // Soldiers with sacks on their shoulders, leaving to the left.
  for (int i = 0; i < 4; ++i) {
    const int x = 40 + i * 34, y = 112 + (i % 2) * 6;
    Soldier(c, x, y, 0, kLacquer);
    FillEllipse(c, x - 6, y + 4, 9, 7, Shade(kSand, 7));
  }
}

}  // namespace
}  // namespace kit_strategy_art

std::optional<PictureShape> GetStrategyArtShape(int id) {
  using namespace kit_strategy_art;
  if (In(id, 7703, 7714)) return PictureShape{kFrameW, kFrameH, 1, false};
  if (In(id, 7700, 7702) || id == 7715) return PictureShape{kStillW, kStillH, 1, false};
  return std::nullopt;
}

bool DrawStrategyPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_strategy_art;
  // The frames of one animation share their ground.
  const std::uint32_t family = In(r.id, 7703, 7706)   ? 1u
                               : In(r.id, 7711, 7714) ? 2u
                               : In(r.id, 7707, 7710) ? 3u
                                                      : static_cast<std::uint32_t>(r.id);
  const std::uint32_t seed = Hash(family, r.seed);
  if (In(r.id, 7703, 7706)) {
    DrawDrums(c, r.id - 7703, seed);
  } else if (In(r.id, 7707, 7710)) {
    DrawRelief(c, r.id - 7707, seed);
  } else if (In(r.id, 7711, 7714)) {
    DrawFlood(c, r.id - 7711, seed);
  } else if (r.id == 7700) {
    DrawEdict(c, seed);
  } else if (r.id == 7701) {
    DrawFalseReport(c, seed);
  } else if (r.id == 7702) {
    DrawBurningStores(c, seed);
  } else if (r.id == 7715) {
    DrawPlunder(c, seed);
  } else {
    return false;
  }
  Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
  return true;
}

}  // namespace tavo::tool::art
