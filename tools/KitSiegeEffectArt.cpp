// The siege screen's effect pictures: lightning, the stratagems' flashes,
// the five monsters, fires, the hole and its cover, dust, smoke and rubble,
// the falling wall pieces and the gate in its three strengths. All are
// sprites (index 0 clear) in the kit's flat shaded style.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_siege_effect_art {
namespace {

bool In(int id, int first, int last) { return id >= first && id <= last; }

// An ordered 4 x 4 pattern: pixels drop out evenly as an effect fades.
bool Dropped(int x, int y, int share) {
  static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kOrder[y & 3][x & 3] * 16 + 8 < share;
}

// Frame k of n as 0..255 (how far an effect has gone).
int Progress(int k, int n) { return n <= 1 ? 255 : k * 255 / (n - 1); }

// A noisy blob: an ellipse whose edge wavers, lighter to the upper left.
void Blob(Canvas& c, int cx, int cy, int rx, int ry, int ramp, int lo, int hi, std::uint32_t seed, int holes = 0) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = cy - ry - 4; y <= cy + ry + 4; ++y)
    for (int x = cx - rx - 4; x <= cx + rx + 4; ++x) {
      const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
      const double edge = 1.0 + (Noise(seed, x, y, 6) - 128) / 600.0;
      const double d = dx * dx + dy * dy;
      if (d > edge * edge) continue;
      // Thinning: a growing share of pixels drops out (dust settling).
      if (holes > 0 && Dropped(x, y, holes)) continue;
      const int light =
          static_cast<int>((1.0 - (dx + dy + 1.4) / 2.8) * (hi - lo) + lo + (Noise(seed + 7, x, y, 3) - 128) / 80);
      c.Put(x, y, Shade(ramp, std::clamp(light, lo, hi)));
    }
}

// One flame: a tongue whose sides waver with the frame.
void Flame(Canvas& c, int cx, int base, int w, int h, int frame, std::uint32_t seed) {
  struct Layer {
    int ramp, step;
    double scale;
  };
  static constexpr Layer kLayers[] = {{kCrimson, 5, 1.0}, {kOrange, 6, 0.78}, {kGold, 8, 0.52}, {kSnow, 9, 0.25}};
  for (const Layer& l : kLayers) {
    const int lh = static_cast<int>(h * l.scale), lw = static_cast<int>(w * l.scale);
    for (int y = 0; y < lh; ++y) {
      const double t = static_cast<double>(y) / std::max(lh, 1);  // 0 at the base, 1 at the tip
      const double sway = std::sin(t * 5.0 + frame * 1.7 + (seed % 7)) * w * 0.12 * t;
      const double half = lw / 2.0 * std::sin(3.14159 * (1.0 - t * 0.92)) * (1.0 - t * 0.35);
      const int row = base - y;
      for (int x = static_cast<int>(cx + sway - half); x <= static_cast<int>(cx + sway + half); ++x)
        c.Put(x, row, Shade(l.ramp, l.step));
    }
  }
}

// A jagged bolt from (x0, y0) down to (x1, y1).
void Bolt(Canvas& c, int x0, int y0, int x1, int y1, std::uint32_t seed, int glow, int core, int glowRamp) {
  int px = x0, py = y0;
  const int steps = std::max(8, (y1 - y0) / 24);
  for (int k = 1; k <= steps; ++k) {
    const int ty = y0 + (y1 - y0) * k / steps;
    int tx = x0 + (x1 - x0) * k / steps;
    if (k < steps) tx += static_cast<int>(Hash(seed, static_cast<std::uint32_t>(k)) % 41) - 20;
    if (glow > 0) Line(c, px, py, tx, ty, Shade(glowRamp, 6), glow);
    Line(c, px, py, tx, ty, Shade(kSnow, 9), core);
    // Branches now and then.
    if (glow > 0 && Hash(seed + 3, static_cast<std::uint32_t>(k)) % 4 == 0) {
      const int bx = tx + (static_cast<int>(Hash(seed + 5, static_cast<std::uint32_t>(k)) % 2) ? 30 : -30);
      Line(c, tx, ty, bx, ty + 26, Shade(glowRamp, 7), 1);
    }
    px = tx, py = ty;
  }
}

// A ring of sparks and a soft disc: the stratagems' flashes.
void Burst(Canvas& c, int ramp, int pattern, int k, int n, std::uint32_t seed) {
  const int cx = c.width / 2, cy = c.height / 2, rMax = std::min(cx, cy) - 3;
  const int p = Progress(k, n);
  const int r = rMax * (60 + p * 195 / 255) / 255;
  const int fade = p * 160 / 255;  // later frames thin out
  if (pattern == 0) {              // a ring of glowing signs
    for (int a = 0; a < 360; a += 2) {
      const double rad = a * 3.14159 / 180;
      for (int w = -2; w <= 2; ++w) {
        const int px = cx + static_cast<int>((r + w) * std::cos(rad)),
                  py = cy + static_cast<int>((r + w) * std::sin(rad) * 0.6);
        if (!Dropped(px, py, fade)) c.Put(px, py, Shade(ramp, 7 + (w == 0)));
      }
    }
    for (int s = 0; s < 8; ++s) {
      const double rad = (s * 45 + k * 15) * 3.14159 / 180;
      const int sx = cx + static_cast<int>(r * std::cos(rad)), sy = cy + static_cast<int>(r * std::sin(rad) * 0.6);
      FillRect(c, sx - 2, sy - 3, 5, 7, Shade(kGold, 8));
    }
    if (k < n - 1) Blob(c, cx, cy, r / 3 + 2, r / 5 + 2, ramp, 6, 9, seed, fade);
  } else if (pattern == 1) {  // a whirl
    for (int arm = 0; arm < 3; ++arm)
      for (int t = 0; t < 120; ++t) {
        const double rad = (arm * 120 + t * 3 + k * 40) * 3.14159 / 180;
        const int rr = r * t / 120;
        if (Dropped(arm, t, fade)) continue;
        FillEllipse(c, cx + static_cast<int>(rr * std::cos(rad)), cy + static_cast<int>(rr * std::sin(rad) * 0.7), 2, 2,
                    Shade(ramp, 5 + t * 4 / 120));
      }
    FillEllipse(c, cx, cy, 3, 3, Shade(kSnow, 9));
  } else {  // a pillar of light with sparks rising
    const int half = std::max(2, r / 3 - p * r / 255 / 5);
    for (int y = 2; y < c.height - 2; ++y)
      for (int x = cx - half; x <= cx + half; ++x) {
        if (Dropped(x, y, fade - 60)) continue;
        const int d = std::abs(x - cx) * 4 / std::max(half, 1);
        c.Put(x, y, Shade(ramp, 9 - d));
      }
    for (int s = 0; s < 14; ++s) {
      const std::uint32_t h = Hash(seed + static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(s));
      const int sx = cx + static_cast<int>(h % static_cast<std::uint32_t>(2 * r + 1)) - r;
      const int sy = c.height - 4 - static_cast<int>((h >> 8) % static_cast<std::uint32_t>(c.height - 8));
      FillRect(c, sx, sy, 2, 2, Shade(kGold, 9));
    }
  }
}

void Crack(Canvas& c, int x0, int y0, int length, std::uint32_t seed, std::uint8_t colour) {
  int x = x0, y = y0;
  for (int k = 0; k < length; ++k) {
    const int nx = x + static_cast<int>(Hash(seed, static_cast<std::uint32_t>(k)) % 9) - 4;
    const int ny = y + 5;
    Line(c, x, y, nx, ny, colour, 2);
    if (Hash(seed + 1, static_cast<std::uint32_t>(k)) % 3 == 0)
      Line(c, nx, ny, nx + (k % 2 ? 9 : -9), ny + 4, colour, 1);
    x = nx, y = ny;
  }
}

// A wall piece breaking out of the castle wall where it stands on the
// screen (its picture's top left at (ox, oy)): 0 the wall's own face split
// by cracks, 1 a breach torn in it with the stones heaped at its foot, 2 the
// heap alone. Only the face is touched, so the piece never shows beside the
// wall; the right-hand piece keeps off the gate house.
void WallPiece(Canvas& c, int ox, int oy, int stage, int ramp, std::uint32_t seed) {
  const int w = c.width, h = c.height;
  const int left = ox + w / 2 >= 640 ? 676 - ox : 0;  // past the gate house's corner
  const auto onFace = [&](int x, int y) {
    const int sx = ox + x, sy = oy + y;
    return x >= left && x < w && y >= 0 && y < h && sy > SiegeWallFaceTop(sx) + 4 && sy < SiegeWallFaceFoot(sx) - 2;
  };
  // The part of the face inside the picture, and the foot under its middle.
  int top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = left; x < w; ++x)
      if (onFace(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  if (bottom < 0) return;
  const int mid = left + (w - left) / 2;
  const int foot = std::min(SiegeWallFaceFoot(ox + mid) - oy, h - 1);
  if (stage == 0) {
    std::vector<std::uint8_t> cracks(static_cast<std::size_t>(w) * h, kClear);
    Canvas flat{cracks.data(), w, h, w};
    const int span = std::max(bottom - top, 8);
    Crack(flat, mid - 10, top + 2, span / 5, seed, Shade(kStone, 0));
    Crack(flat, mid + 14, top + span / 4, span / 6, seed + 9, Shade(kStone, 0));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (const std::uint8_t v = cracks[static_cast<std::size_t>(y) * w + x]; v != kClear && onFace(x, y))
          c.Put(x, y, v);
    return;
  }
  if (stage == 1) {
    // The breach: a ragged dark hole from the foot up into the face.
    const int rx = std::max((w - left) / 3, 8), ry = std::max((foot - top) * 2 / 3, 8);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (!onFace(x, y)) continue;
        const double dx = (x - mid) / static_cast<double>(rx), dy = (foot - y) / static_cast<double>(ry);
        const double edge = 1.0 + (Noise(seed, x, y, 6) - 128) / 700.0;
        if (dy < 0 || dx * dx + dy * dy > edge) continue;
        c.Put(x, y, Shade(kStone, dx * dx + dy * dy > edge - 0.18 ? 2 : 0));
      }
  }
  // The fallen stones heaped at the foot, spilling onto the field.
  for (int b = 0; b < (stage == 1 ? 14 : 18); ++b) {
    const std::uint32_t hh = Hash(seed + 21, static_cast<std::uint32_t>(b));
    const int bx =
        mid - (w - left) / 3 + static_cast<int>(hh % static_cast<std::uint32_t>(std::max((w - left) * 2 / 3, 1)));
    // Each stone lies at the foot where it fell, which slopes past the corner.
    const int by = SiegeWallFaceFoot(ox + bx + 6) - oy - 12 + static_cast<int>((hh >> 8) % 12u);
    if (by < 0 || by + 8 >= h) continue;
    FillTriangle(c, bx, by + 8, bx + 12, by + 8, bx + 4 + b % 5, by, Shade(ramp, 3 + b % 4));
  }
}

// The gate's leaves in the gate house's opening, nothing around them: the
// gate house (drawn beneath) shows through everywhere else. Wood (band 0),
// banded with iron (1) or plated (2); stage 0 whole, 1 shaken by a blow and
// cracked, 2 battered, split and splintered but still barred: the scene ends
// on it and the gate stands whole again afterwards, so it never shows open.
void Gate(Canvas& c, int band, int stage, std::uint32_t seed) {
  const int h = c.height;
  const int ox = kSiegeGateLeft, ow = kSiegeGateWidth, top = kSiegeGateArchTop;
  for (int y = top; y < h; ++y)
    for (int x = ox; x < ox + ow; ++x)
      if (InSiegeGateOpening(x, y)) c.Put(x, y, Shade(kStone, 0));
  const int leafRamp = band == 2 ? kStone : kWood;
  for (int leaf = 0; leaf < 2; ++leaf) {
    const int lx = ox + 2 + leaf * (ow / 2), lw = ow / 2 - 4;
    for (int y = top; y < h; ++y)
      for (int x = lx; x < lx + lw; ++x) {
        if (!InSiegeGateOpening(x, y) || !InSiegeGateOpening(x, y - 2)) continue;
        const bool plank = (x - lx) % 8 == 0;
        const int n = Noise(seed + static_cast<std::uint32_t>(leaf), x, y, 6) * 2 / 256;
        c.Put(x, y, Shade(leafRamp, plank ? 2 : 3 + n));
      }
    if (band >= 1)
      for (int y : {kSiegeGateArchBase + 4, kSiegeGateArchBase + (h - kSiegeGateArchBase) / 2, h - 14}) {
        FillRect(c, lx, y, lw, 4, Shade(kStone, 2));
        for (int x = lx + 3; x < lx + lw; x += 7) c.Put(x, y + 1, Shade(kStone, 8));
      }
    if (band == 2)
      for (int y = kSiegeGateArchBase; y < h - 4; y += 10)
        for (int x = lx + 4; x < lx + lw - 2; x += 10) FillEllipse(c, x, y, 1, 1, Shade(kGold, 7));
    FillEllipse(c, leaf ? lx + 4 : lx + lw - 5, kSiegeGateArchBase + (h - kSiegeGateArchBase) / 2, 3, 3,
                Shade(kGold, 6));
  }
  if (stage >= 1) {
    Crack(c, ox + ow / 2 - 6, kSiegeGateArchBase, (h - kSiegeGateArchBase) / 5, seed + 3, Shade(kWood, 0));
    Crack(c, ox + ow / 3, kSiegeGateArchBase + 20, (h - kSiegeGateArchBase) / 7, seed + 8, Shade(kWood, 0));
    for (int s = 0; s < 6; ++s)
      Line(c, ox + ow / 2, kSiegeGateArchBase + 30 + s * 6, ox + ow / 2 + (s % 2 ? 14 : -14),
           kSiegeGateArchBase + 26 + s * 6, Shade(kWood, 7), 1);
  }
  if (stage == 2) {
    // The seam driven in and a plank split off, chips on the ground.
    FillRect(c, ox + ow / 2 - 3, kSiegeGateArchBase + 20, 6, h - kSiegeGateArchBase - 40, Shade(kStone, 0));
    Crack(c, ox + ow * 2 / 3, kSiegeGateArchBase + 8, (h - kSiegeGateArchBase) / 6, seed + 13, Shade(kWood, 0));
    Crack(c, ox + ow / 4, kSiegeGateArchBase + 36, (h - kSiegeGateArchBase) / 8, seed + 17, Shade(kWood, 0));
    for (int b = 0; b < 10; ++b) {
      const std::uint32_t hh = Hash(seed + 31, static_cast<std::uint32_t>(b));
      FillRect(c, ox + 10 + static_cast<int>(hh % static_cast<std::uint32_t>(ow - 20)),
               h - 10 + static_cast<int>((hh >> 8) % 6), 10, 3, Shade(kWood, 4));
    }
  }
}

// ------------------------------------------------------------- monsters

void Dragon(Canvas& c, int k, std::uint32_t seed) {
  const int w = c.width, h = c.height;
  for (int s = 0; s < 40; ++s) {
    const double t = s / 39.0;
    const int x = static_cast<int>(w * 0.92 - t * w * 0.78);
    const int y = static_cast<int>(h * 0.55 + std::sin(t * 9.0 + k * 1.3) * h * 0.18);
    const int r = static_cast<int>(16 - t * 6 + (s == 39 ? 6 : 0));
    Blob(c, x, y, r, r, kTeal, 3, 7, seed + static_cast<std::uint32_t>(s));
    if (s % 3 == 0) FillEllipse(c, x, y - r + 2, 3, 2, Shade(kGold, 7));  // dorsal fin
  }
  // The head at the left end, horns and whiskers.
  const int hx = static_cast<int>(w * 0.14), hy = static_cast<int>(h * 0.55 + std::sin(9.0 + k * 1.3) * h * 0.18);
  Blob(c, hx, hy, 26, 18, kTeal, 4, 8, seed + 99);
  FillEllipse(c, hx - 8, hy - 4, 4, 3, Shade(kGold, 9));
  FillEllipse(c, hx - 8, hy - 4, 1, 1, Shade(kStone, 0));
  Line(c, hx + 6, hy - 16, hx + 22, hy - 38, Shade(kGold, 6), 3);
  Line(c, hx - 2, hy - 16, hx + 4, hy - 40, Shade(kGold, 6), 3);
  Line(c, hx - 24, hy + 6, hx - 44, hy + 14 + (k % 2) * 6, Shade(kGold, 8), 1);
  FillTriangle(c, hx - 26, hy + 2, hx - 14, hy + 10, hx - 28, hy + 12, Shade(kCrimson, 5));
  Outline(c, Shade(kTeal, 0));
}

void Qilin(Canvas& c, int k, std::uint32_t seed) {
  const int w = c.width, h = c.height, lift = (k % 2) * 6;
  const int bx = w / 2, by = h / 2 + 10 - lift;
  for (int leg = 0; leg < 4; ++leg) {
    const int lx = bx - 50 + leg * 32, swing = ((leg + k) % 2 ? 10 : -10);
    Line(c, lx, by + 16, lx + swing, by + 66, Shade(kGold, 4), 6);
    FillEllipse(c, lx + swing, by + 68, 5, 3, Shade(kStone, 2));
  }
  Blob(c, bx, by, 70, 30, kGold, 5, 8, seed);
  for (int s = 0; s < 10; ++s) FillEllipse(c, bx - 50 + s * 11, by - 4 + (s % 2) * 6, 4, 3, Shade(kGold, 3));  // scales
  // Neck, head, single horn, and a mane of fire that flickers.
  Line(c, bx + 56, by - 10, bx + 82, by - 52, Shade(kGold, 6), 14);
  Blob(c, bx + 90, by - 60, 20, 14, kGold, 5, 8, seed + 5);
  Line(c, bx + 92, by - 72, bx + 104, by - 96, Shade(kSnow, 8), 3);
  FillEllipse(c, bx + 98, by - 62, 2, 2, Shade(kStone, 0));
  for (int f = 0; f < 5; ++f)
    Flame(c, bx + 40 + f * 9, by - 14 - f * 9, 14, 26 + ((f + k) % 3) * 6, k + f, seed + static_cast<std::uint32_t>(f));
  Flame(c, bx - 76, by - 6, 16, 34 + k % 2 * 8, k, seed + 17);  // tail
  Outline(c, Shade(kWood, 1));
}

void Phoenix(Canvas& c, int k, std::uint32_t seed) {
  const int w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  static constexpr int kWing[5] = {-60, -25, 10, -25, -50};
  const int lift = kWing[k % 5];
  for (int side = -1; side <= 1; side += 2)
    for (int f = 0; f < 7; ++f) {
      const int tipX = cx + side * (40 + f * 16), tipY = cy + lift + f * 6;
      FillTriangle(c, cx + side * 12, cy - 6, cx + side * 18, cy + 12, tipX, tipY,
                   Shade(f % 2 ? kCrimson : kOrange, 5 + f % 3));
    }
  for (int t = 0; t < 3; ++t)
    Line(c, cx, cy + 20, cx - 30 + t * 30, cy + 100 - (k % 2) * 6, Shade(t == 1 ? kGold : kCrimson, 7), 4);
  Blob(c, cx, cy + 4, 18, 26, kCrimson, 5, 8, seed);
  Blob(c, cx, cy - 30, 11, 10, kCrimson, 6, 9, seed + 3);
  FillTriangle(c, cx - 4, cy - 30, cx + 4, cy - 30, cx, cy - 18, Shade(kGold, 8));
  FillEllipse(c, cx - 4, cy - 33, 2, 2, Shade(kStone, 0));
  for (int p = 0; p < 3; ++p) Line(c, cx, cy - 38, cx - 8 + p * 8, cy - 52, Shade(kGold, 8), 2);
  Outline(c, Shade(kCrimson, 1));
}

void Demon(Canvas& c, int k, std::uint32_t seed) {
  const int w = c.width, h = c.height, cx = w / 2;
  const int arms = k == 0 ? 30 : k == 1 ? 0 : -30;
  Line(c, cx - 18, h - 70, cx - 30, h - 8, Shade(kPurple, 3), 14);
  Line(c, cx + 18, h - 70, cx + 30, h - 8, Shade(kPurple, 3), 14);
  Blob(c, cx, h - 110, 44, 52, kPurple, 3, 7, seed);
  Line(c, cx - 36, h - 140, cx - 80, h - 120 - arms, Shade(kPurple, 4), 12);
  Line(c, cx + 36, h - 140, cx + 80, h - 120 - arms, Shade(kPurple, 4), 12);
  FillEllipse(c, cx - 84, h - 122 - arms, 9, 9, Shade(kPurple, 5));
  FillEllipse(c, cx + 84, h - 122 - arms, 9, 9, Shade(kPurple, 5));
  Blob(c, cx, h - 178, 26, 24, kPurple, 4, 8, seed + 1);
  FillTriangle(c, cx - 22, h - 192, cx - 12, h - 196, cx - 30, h - 226, Shade(kSnow, 7));
  FillTriangle(c, cx + 22, h - 192, cx + 12, h - 196, cx + 30, h - 226, Shade(kSnow, 7));
  FillEllipse(c, cx - 9, h - 182, 4, 3, Shade(kCrimson, 8));
  FillEllipse(c, cx + 9, h - 182, 4, 3, Shade(kCrimson, 8));
  FillRect(c, cx - 10, h - 166, 20, 4, Shade(kStone, 0));
  FillRect(c, cx - 40, h - 100, 80, 10, Shade(kGold, 5));  // belt
  Outline(c, Shade(kPurple, 0));
}

void Cannon(Canvas& c, int k, std::uint32_t seed) {
  const int w = c.width, h = c.height;
  // A bronze war-beast: a great barrel on wheels whose muzzle is a tiger's
  // head; it stands left so that its blast fits the picture.
  const int shift = 50;
  for (int wx : {w / 3 - shift, w * 2 / 3 - shift}) {
    FillEllipse(c, wx, h - 40, 32, 32, Shade(kWood, 3));
    FillEllipse(c, wx, h - 40, 24, 24, Shade(kWood, 5));
    for (int s = 0; s < 8; ++s) {
      const double a = (s * 45 + k * 20) * 3.14159 / 180;
      Line(c, wx, h - 40, wx + static_cast<int>(24 * std::cos(a)), h - 40 + static_cast<int>(24 * std::sin(a)),
           Shade(kWood, 2), 2);
    }
  }
  Line(c, w / 5 - shift, h - 96, w * 3 / 4 - shift, h - 126, Shade(kOlive, 5), 46);
  for (int r = 0; r < 4; ++r) {
    const int x = w / 4 - shift + r * 36;
    Line(c, x, h - 126 + r * -7, x + 2, h - 80 + r * -7, Shade(kGold, 7), 4);
  }
  const int mx = w * 3 / 4 - shift;
  Blob(c, mx + 10, h - 130, 30, 28, kGold, 4, 8, seed);
  FillEllipse(c, mx + 2, h - 138, 4, 4, Shade(kCrimson, 8));
  FillEllipse(c, mx + 22, h - 122, 10, 7, Shade(kStone, 0));
  if (k >= 1) {
    const int spread = k == 1 ? 30 : k == 2 ? 50 : 36;
    Blob(c, mx + 48 + spread / 2, h - 126, spread, spread * 2 / 3, kOrange, 5, 9, seed + static_cast<std::uint32_t>(k));
    Blob(c, mx + 44 + spread / 2, h - 126, spread / 2, spread / 3, kSnow, 8, 9, seed + 40);
  }
  Outline(c, Shade(kWood, 0));
}

// The monsters, by picture file.
void Monster(Canvas& c, int id, std::uint32_t seed) {
  if (In(id, 1770, 1772)) return Demon(c, id - 1770, seed);
  if (In(id, 1773, 1776)) return Dragon(c, id - 1773, seed);
  if (In(id, 1777, 1780)) return Qilin(c, id - 1777, seed);
  if (In(id, 1781, 1785)) return Phoenix(c, id - 1781, seed);
  return Cannon(c, id - 1786, seed);
}

}  // namespace
}  // namespace kit_siege_effect_art

std::optional<PictureShape> GetSiegeEffectShape(int id) {
  using namespace kit_siege_effect_art;
  if (In(id, 1710, 1715)) return PictureShape{128, 768, 1, true};
  if (In(id, 1716, 1769)) return PictureShape{128, 128, 1, true};
  if (In(id, 1770, 1789)) return PictureShape{320, 240, 1, true};
  // The field's traps going off: falling rocks, a pit opening, poison mist.
  if (In(id, 2842, 2846)) return PictureShape{64, 128, 1, true};
  if (In(id, 2847, 2851)) return PictureShape{64, 48, 1, true};
  if (In(id, 2852, 2856)) return PictureShape{64, 112, 1, true};
  if (In(id, 2857, 2860)) return PictureShape{64, 96, 1, true};
  if (In(id, 2861, 2863)) return PictureShape{40, 56, 1, true};
  if (In(id, 5878, 5879)) return PictureShape{128, 64, 1, true};
  if (In(id, 7555, 7568)) return PictureShape{160, 112, 1, true};
  if (In(id, 7569, 7576)) return PictureShape{96, 96, 1, true};
  if (In(id, 7577, 7600)) return PictureShape{64, 64, 1, true};
  if (In(id, 7601, 7606) || In(id, 7643, 7645)) return PictureShape{128, 176, 1, true};
  // The near wall's pieces reach down to its foot, where the breach opens.
  if (In(id, 7607, 7642)) return PictureShape{128, (id - 7607) % 12 < 6 ? 224 : 112, 1, true};
  return std::nullopt;
}

bool DrawSiegeEffectPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_siege_effect_art;
  const int id = r.id;
  if (!GetSiegeEffectShape(id)) return false;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(id), r.seed);
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (In(id, 1710, 1712)) {
    // The bolt: a leader, the full stroke with its branches, the fading trace.
    const int k = id - 1710;
    const std::uint32_t path = Hash(1710, r.seed);
    if (k == 0) Bolt(c, c.width / 2, 0, c.width / 2, c.height * 2 / 3, path, 0, 1, kSky);
    if (k == 1) Bolt(c, c.width / 2, 0, c.width / 2, c.height - 6, path, 5, 2, kSky);
    if (k == 2) Bolt(c, c.width / 2, 0, c.width / 2, c.height - 6, path, 2, 1, kPurple);
  } else if (In(id, 1713, 1715)) {
    // Its light: the glow in the cloud and the flash where it strikes.
    const int k = id - 1713;
    Blob(c, c.width / 2, 18, 50 - k * 10, 14, kSky, 6, 9, seed, k * 70);
    const int rr = k == 0 ? 18 : k == 1 ? 44 : 30;
    Blob(c, c.width / 2, c.height - 24, rr, rr / 2 + 4, k == 1 ? kGold : kSky, 6, 9, seed + 1, k == 2 ? 120 : 0);
    if (k == 1)
      for (int s = 0; s < 10; ++s) {
        const double a = s * 36 * 3.14159 / 180;
        Line(c, c.width / 2, c.height - 24, c.width / 2 + static_cast<int>(60 * std::cos(a)),
             c.height - 24 + static_cast<int>(26 * std::sin(a)), Shade(kSnow, 9), 1);
      }
  } else if (In(id, 1716, 1769)) {
    // Stratagem flashes: lists of six (1716-1739) and of five (1740-1769).
    const bool six = id < 1740;
    const int list = six ? (id - 1716) / 6 : 4 + (id - 1740) / 5;
    const int k = six ? (id - 1716) % 6 : (id - 1740) % 5;
    static constexpr int kRamps[] = {kPurple, kTeal, kCrimson, kSky, kGold, kLeaf, kNavy, kOrange, kBlossom, kWater};
    Burst(c, kRamps[list % 10], list % 3, k, six ? 6 : 5, Hash(static_cast<std::uint32_t>(list), r.seed));
  } else if (In(id, 1770, 1789)) {
    Monster(c, id, Hash(static_cast<std::uint32_t>(id / 5), r.seed));
  } else if (In(id, 2842, 2846)) {
    // Rocks tumble down onto the cell, then a cloud of dust and rubble.
    const int k = id - 2842;
    if (k < 3) {
      for (int r = 0; r < 3; ++r) {
        const int x = 14 + r * 18, y = 12 + k * 36 + (r % 2) * 10;
        Blob(c, x, y, 9 - r, 8 - r % 2, kStone, 3, 7, seed + static_cast<std::uint32_t>(r));
      }
    } else {
      Blob(c, c.width / 2, c.height - 20, 28 - (k - 3) * 4, 16, kEarth, 5, 8, seed, k == 4 ? 90 : 30);
      for (int r = 0; r < 4; ++r) Blob(c, 10 + r * 15, c.height - 8, 6, 5, kStone, 2, 5, seed + 7u + static_cast<std::uint32_t>(r));
    }
  } else if (In(id, 2847, 2851)) {
    // The ground gives way: a dark pit widens, its stakes show, dust rises.
    const int k = id - 2847;
    const int rx = 10 + std::min(k, 3) * 6, ry = 5 + std::min(k, 3) * 3;
    FillEllipse(c, c.width / 2, c.height - 14, rx + 3, ry + 2, Shade(kEarth, 5));
    FillEllipse(c, c.width / 2, c.height - 14, rx, ry, Shade(kEarth, 0));
    if (k >= 2)
      for (int t = -2; t <= 2; ++t)
        Line(c, c.width / 2 + t * rx / 3, c.height - 14 + ry / 2, c.width / 2 + t * rx / 3 + t, c.height - 14 - ry / 2,
             Shade(kWood, 7), 1);
    if (k >= 3) Blob(c, c.width / 2, c.height - 28 - (k - 3) * 6, rx, 8, kEarth, 6, 8, seed, k == 4 ? 100 : 40);
  } else if (In(id, 2852, 2856)) {
    // A sickly mist wells up from the ground and drifts away.
    const int k = id - 2852;
    const int h = 24 + std::min(k, 3) * 20;
    for (int b = 0; b < 3; ++b)
      Blob(c, 16 + b * 16, c.height - 10 - b % 2 * h / 3 - h / 3, 14, h / 3, b == 1 ? kPurple : kLeaf, 3, 6,
           seed + static_cast<std::uint32_t>(b), k == 4 ? 110 : k * 10);
  } else if (In(id, 2857, 2863)) {
    // Fires: large ones of three tongues, small ones of one.
    const bool large = id <= 2860;
    const int k = large ? id - 2857 : id - 2861;
    if (large) {
      Flame(c, c.width / 2 - 14, c.height - 6, 30, 52 + (k % 2) * 8, k, seed);
      Flame(c, c.width / 2 + 14, c.height - 6, 28, 48 + ((k + 1) % 2) * 10, k + 2, seed + 1);
      Flame(c, c.width / 2, c.height - 4, 40, 80 + (k % 3) * 4, k + 1, seed + 2);
    } else {
      Flame(c, c.width / 2, c.height - 4, 30, 42 + k * 4, k, seed);
    }
    FillEllipse(c, c.width / 2, c.height - 4, c.width / 2 - 4, 3, Shade(kWood, 1));  // embers
  } else if (id == 5878) {
    // The hole dug at the foot of the wall.
    Blob(c, c.width / 2, c.height / 2 + 4, c.width / 2 - 6, c.height / 2 - 10, kEarth, 4, 6, seed);
    FillEllipse(c, c.width / 2, c.height / 2 + 6, c.width / 2 - 18, c.height / 2 - 18, Shade(kEarth, 0));
    FillEllipse(c, c.width / 2, c.height / 2 + 8, c.width / 2 - 26, c.height / 2 - 22, Shade(kStone, 0));
  } else if (id == 5879) {
    // Its near rim, drawn over the diggers so that they stand in the hole.
    for (int y = c.height / 2 + 4; y < c.height - 2; ++y)
      for (int x = 4; x < c.width - 4; ++x) {
        const double dx = (x - c.width / 2.0) / (c.width / 2.0 - 6),
                     dy = (y - c.height / 2.0 - 4) / (c.height / 2.0 - 6);
        const double d = dx * dx + dy * dy;
        const double inner =
            ((x - c.width / 2.0) / (c.width / 2.0 - 18)) * ((x - c.width / 2.0) / (c.width / 2.0 - 18)) +
            ((y - c.height / 2.0 - 6) / (c.height / 2.0 - 18)) * ((y - c.height / 2.0 - 6) / (c.height / 2.0 - 18));
        if (d <= 1.0 && inner > 1.0) c.Put(x, y, Shade(kEarth, 5 + (Noise(seed, x, y, 4) > 140)));
      }
    Outline(c, Shade(kEarth, 1));
  } else if (In(id, 7555, 7568)) {
    // Dust of the breach: a cloud that billows out and settles.
    const int k = (id - 7555) % 7;
    const int p = Progress(k, 7);
    const std::uint32_t cloud = Hash(static_cast<std::uint32_t>((id - 7555) / 7), r.seed);
    for (int b = 0; b < 6; ++b) {
      const std::uint32_t h = Hash(cloud, static_cast<std::uint32_t>(b));
      const int bx = c.width / 2 + static_cast<int>(h % 61) - 30 + (b - 3) * p / 20;
      const int by = c.height - 30 - static_cast<int>((h >> 8) % 20) - p / 12;
      const int rr = 12 + p / 8 + static_cast<int>((h >> 16) % 10);
      Blob(c, bx, by, rr, rr * 3 / 4, kSand, 4, 8, cloud + static_cast<std::uint32_t>(b), p / 2);
    }
  } else if (In(id, 7569, 7576)) {
    // Smoke rising in puffs.
    const int k = id - 7569;
    for (int b = 0; b < 4; ++b)
      Blob(c, c.width / 2 + (b % 2 ? 8 : -8), c.height - 18 - b * 18 - k * 2, 12 + b * 3 + k, 10 + b * 2, kStone, 4, 8,
           seed + static_cast<std::uint32_t>(b), k * 20);
  } else if (In(id, 7577, 7600)) {
    // Clods of earth and stone thrown up.
    const int k = (id - 7577) % 12;
    const int ramp = id < 7589 ? kEarth : kStone;
    for (int b = 0; b < 7; ++b) {
      const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(b));
      const int bx = 8 + static_cast<int>(h % 48), by = 10 + static_cast<int>((h >> 8) % 30) + k * 2;
      FillTriangle(c, bx, by + 6, bx + 7, by + 6, bx + 3, by, Shade(ramp, 3 + b % 4));
    }
    Outline(c, Shade(ramp, 1));
  } else if (In(id, 7601, 7606)) {
    const int band = (id - 7601) / 2;
    Gate(c, band, 1 + (id - 7601) % 2, Hash(7643 + static_cast<std::uint32_t>(band), r.seed));
  } else if (In(id, 7643, 7645)) {
    Gate(c, id - 7643, 0, Hash(static_cast<std::uint32_t>(id), r.seed));
  } else if (In(id, 7607, 7642)) {
    // Wall pieces: for each band the left piece's six pictures, then the
    // right one's, the stages of the two castle kinds interleaved (even
    // offsets the dressed wall, odd ones the earthen wall of castle kind 2);
    // each is drawn where the screen places it.
    const int offset = (id - 7607) % 6;
    const bool right = (id - 7607) % 12 >= 6;
    WallPiece(c, right ? 648 : 192, right ? 216 : 384, offset / 2, offset % 2 ? kEarth : kSand,
              Hash(static_cast<std::uint32_t>((id - 7607) / 6), r.seed));
  }
  return true;
}

}  // namespace tavo::tool::art
