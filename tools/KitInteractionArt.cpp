/*
 * Paints a set of 160 by 120 pictures, one per id, out of flat shapes, ramp shades and textures.
 * MakeInteractionArt looks the id up, makes a buffer with a canvas over it, lets the chosen drawer
 * paint, then adds the frame and, if wanted, the id label. Drawers lay a background first and then
 * work forward, since later shapes cover earlier ones; small helpers supply the figures and props
 * they share. Nothing is kept between calls, so the seed and the id are the only inputs that vary
 * a picture.
 */
#include "tools/KitInteractionArt.h"

#include <algorithm>
#include <cmath>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_interaction_art {
namespace {

using art::Shade;

// The drawers use literal coordinates fitted to this size, so changing it would mean laying out
// every scene again.
constexpr int kW = 160, kH = 120;
// Both ends are inclusive and they size the tables in FindDrawer: 3320 - 3305 + 1 gives 16 scenes,
// 3331 - 3326 + 1 gives 6 landmarks. The ids 3321 to 3325 between the two ranges have no drawer.
constexpr int kFirstScene = 3305, kLastScene = 3320;
constexpr int kFirstLandmark = 3326, kLastLandmark = 3331;

// Ink is both the outline colour and the fill a new picture starts with.
constexpr std::uint8_t kInk = art::kInkIndex;
constexpr std::uint8_t kWhite = art::kPaperIndex;
constexpr std::uint8_t kGilt = art::kGoldIndex;

std::uint8_t Skin() { return Shade(art::kSkin, 6); }

// The canvas points into the picture's own pixel buffer. `pic` must stay declared before `c`,
// because members are initialised in that order, and a copied Picture would have a canvas that
// still paints into the source's pixels.
struct Picture {
  GraphicFilePicture pic{kW, kH, std::vector<std::uint8_t>(static_cast<std::size_t>(kW) * kH, kInk)};
  art::Canvas c{pic.pixels.data(), kW, kH, kW};
};

// A vertical blend of two steps of a ramp, dithered so that no band shows.
void Gradient(art::Canvas& c, int x, int y, int w, int h, int ramp, int top, int bottom) {
  // Each row's shade is worked out in hundredths of a step. From 4 to 7 over 64 rows, row 10 gives
  // 400 + 3000 / 63 = 447: step 4, with about 47 in 100 pixels raised to step 5. The max() keeps a
  // height of one row from dividing by zero.
  for (int j = 0; j < h; ++j) {
    const int v = top * 100 + (bottom - top) * 100 * j / std::max(h - 1, 1);
    const int base = v / 100, frac = v % 100;
    for (int i = 0; i < w; ++i) {
      const int t =
          static_cast<int>(art::Hash(static_cast<std::uint32_t>(x + i), static_cast<std::uint32_t>(y + j)) % 100);
      // A row whose fraction is 0 gets no raised pixels, so the last row never goes past `bottom`.
      // The dither depends on position alone, not on the seed, so it repeats from picture to
      // picture.
      c.Put(x + i, y + j, Shade(ramp, base + (t < frac ? 1 : 0)));
    }
  }
}

// An outdoor ground: sky above the horizon, a painted field below.
void Outdoors(art::Canvas& c, std::uint32_t seed, int horizon, int skyRamp, int groundRamp, int groundLo = 3,
              int groundHi = 5) {
  // The sky goes from step 4 at the top edge to step 7 at the horizon; with the ground it spans
  // the whole canvas, so this has to come before anything else in a scene.
  Gradient(c, 0, 0, kW, horizon, skyRamp, 4, 7);
  art::Texture(c, 0, horizon, kW, kH - horizon, groundRamp, groundLo, groundHi, seed, 12);
}

// A room: a wooden wall and a plank floor.
void Indoors(art::Canvas& c, std::uint32_t seed, int floor) {
  art::Texture(c, 0, 0, kW, floor, art::kWood, 4, 6, seed, 16, 0, 0, true);
  // The changed seed keeps the floor's grain from repeating the wall's.
  art::Texture(c, 0, floor, kW, kH - floor, art::kWood, 1, 3, seed ^ 7u, 8, 0, 0, true);
  for (int x = 0; x < kW; x += 20) art::FillRect(c, x, floor, 1, kH - floor, Shade(art::kWood, 0));
  // The skirting takes the wall's last two rows, so the floor still begins exactly at `floor`.
  art::FillRect(c, 0, floor - 2, kW, 2, Shade(art::kWood, 2));
}

// A ridge line built column by column from two sine waves, a broad one and a finer one. `phase`
// shifts both, the finer by double, so scenes get different outlines. With horizon 70, height 40
// and phase 0, column 0 starts at 70 - 40 + 18 = 48 and is 22 pixels tall. Call it after Outdoors,
// whose sky would otherwise cover it.
void Hills(art::Canvas& c, int horizon, int height, int ramp, int step, double phase) {
  for (int x = 0; x < kW; ++x) {
    const int top = horizon - height +
                    static_cast<int>(height * 0.45 * (1 + std::sin(x / 17.0 + phase)) +
                                     height * 0.2 * std::sin(x / 6.0 + 2 * phase));
    art::FillRect(c, x, top, 1, horizon - top, Shade(ramp, step));
  }
}

// `size` is the trunk's height; the crown is centred on the trunk's top and so rises above it. A
// size of 20 gives a crown of radii 11 and 7, with a second shade of 9 by 5 set up and to the left
// as the lit side.
void Tree(art::Canvas& c, int x, int ground, int size, int leafRamp) {
  art::FillRect(c, x - 1, ground - size, 3, size, Shade(art::kWood, 2));
  art::FillEllipse(c, x, ground - size, size / 2 + 1, size / 3 + 1, Shade(leafRamp, 2));
  art::FillEllipse(c, x - 1, ground - size - 1, size / 2 - 1, size / 3 - 1, Shade(leafRamp, 4));
}

// A house: a plastered wall, a dark tiled roof with turned-up eaves, a door.
void House(art::Canvas& c, int x, int ground, int w, int h, int wallRamp = art::kPaper) {
  // `h` is the wall alone. The roof adds half as much again: with ground 64 and h 26 the wall
  // starts at row 38 and the ridge is at row 25.
  art::FillRect(c, x, ground - h, w, h, Shade(wallRamp, 7));
  art::FillRect(c, x, ground - h, w, 2, Shade(wallRamp, 4));
  art::FillTriangle(c, x - 6, ground - h, x + w + 6, ground - h, x + w / 2, ground - h - h / 2, Shade(art::kStone, 2));
  art::FillRect(c, x - 6, ground - h - 2, w + 12, 3, Shade(art::kStone, 1));
  // One pixel beyond each end of the eaves and one row higher makes the upturned corner.
  c.Put(x - 7, ground - h - 3, Shade(art::kStone, 1));
  c.Put(x + w + 6, ground - h - 3, Shade(art::kStone, 1));
  // The door's top and height use the same h * 2 / 3, so rounding cannot lift its foot off the
  // ground line.
  art::FillRect(c, x + w / 2 - 4, ground - h * 2 / 3, 8, h * 2 / 3, Shade(art::kWood, 1));
}

// Kneel shortens the body and Bow tilts it and moves the head; the other poses differ only in
// where the hands go.
enum class Pose { Stand, ArmsUp, Reach, Kneel, Bow };

// A figure in a robe standing with its feet at (x, feet), `h` pixels tall.
void Person(art::Canvas& c, int x, int feet, std::uint8_t robe, int h, Pose pose, bool left = false,
            std::uint8_t hair = kInk) {
  // Proportions follow from `h`. For h 40 standing, r is 5 and the body 28 rows, the head's centre
  // is 6 above the shoulder and its outline reaches 6 more, which adds up to 40. The hair knot
  // stands slightly above that.
  const int r = std::max(2, h / 8);
  const int dir = left ? -1 : 1;
  int bodyH = h - 2 * r - 2;
  // Only the body shrinks, from 28 rows to 16 at h 40; the head and the robe's width still follow
  // the full height, so a kneeling figure matches a standing one in scale.
  if (pose == Pose::Kneel) bodyH = bodyH * 3 / 5;
  const int shoulder = feet - bodyH;
  int hx = x, cy = shoulder - r - 1;
  // The comma keeps both assignments under the `if`: the head goes forward and down together. With
  // r 5 that is 6 pixels forward and 3 down.
  if (pose == Pose::Bow) hx = x + dir * (r + 1), cy += r / 2 + 1;
  // These are half-widths, at the shoulders and at the feet. At h 40 they are 4 and 10.
  const int waist = std::max(1, h / 9), hem = waist + h / 6;
  for (int j = 0; j < bodyH; ++j) {
    // The robe widens evenly from `waist` on its first row to `hem` on its last; max() guards the
    // division for a body of one row.
    const int half = waist + (hem - waist) * j / std::max(bodyH - 1, 1);
    // The tilt is greatest at the shoulder and dies out at the feet, so a bowing figure stays
    // planted: with 28 body rows it runs from 7 pixels down to 0.
    const int lean = pose == Pose::Bow ? dir * (bodyH - j) / 4 : 0;
    art::FillRect(c, x + lean - half, shoulder + j, 2 * half + 1, 1, robe);
    // One ink pixel on either side of each robe row builds the outline, following the taper and
    // the tilt without a separate pass.
    c.Put(x + lean - half - 1, shoulder + j, kInk);
    c.Put(x + lean + half + 1, shoulder + j, kInk);
  }
  // The body's last row is feet - 1, so this line on row `feet` closes the outline below it.
  art::FillRect(c, x - hem - 1, feet, 2 * hem + 3, 1, kInk);
  art::FillRect(c, x - waist, shoulder + bodyH / 3, 2 * waist + 1, 1, Shade(art::kGold, 6));
  // The arms, in the robe's colour, ending in a hand.
  const int t = std::max(2, h / 12);
  // `side` picks the shoulder, -1 for the picture's left and 1 for its right, while the hand's
  // position is given in canvas coordinates.
  auto arm = [&](int side, int ax, int ay) {
    art::Line(c, x + side * (waist + 1), shoulder + 1, ax, ay, robe, t);
    art::FillEllipse(c, ax, ay, 1, 1, Skin());
  };
  switch (pose) {
    case Pose::Stand:
    case Pose::Kneel:
      arm(-1, x - waist - 3, shoulder + bodyH / 2);
      arm(1, x + waist + 3, shoulder + bodyH / 2);
      break;
    case Pose::ArmsUp:
      // The hands end above the middle of the head: at h 40 they are 10 rows over the shoulder and
      // 11 pixels out.
      arm(-1, x - h / 4 - 1, shoulder - 2 * r);
      arm(1, x + h / 4 + 1, shoulder - 2 * r);
      break;
    case Pose::Reach:
      // The arm on the far side hangs while the one on the facing side goes out almost level, h /
      // 3 + 2 pixels from the centre. Scenes place what is held or handed over by literal
      // coordinates, so moving or resizing a figure means moving its prop too.
      arm(-dir, x - dir * (waist + 3), shoulder + bodyH / 2);
      arm(dir, x + dir * (h / 3 + 2), shoulder + 2);
      break;
    case Pose::Bow:
      // Only the forward arm is drawn in a bow.
      arm(dir, x + dir * (hem + 1), shoulder + bodyH / 3);
      break;
  }
  // The head comes after the body and arms so that it lies over them. The larger ink disc leaves a
  // one-pixel ring around the face.
  art::FillEllipse(c, hx, cy, r + 1, r + 1, kInk);
  art::FillEllipse(c, hx, cy, r, r, Skin());
  art::FillEllipse(c, hx, cy - r / 2, r, r / 2, hair);
  // The knot sits to the back of the head and the single eye to the front, which together show the
  // way the figure faces.
  art::FillEllipse(c, hx - dir, cy - r - 1, std::max(1, r / 2), std::max(1, r / 2), hair);
  c.Put(hx + dir * (r / 2 + 1), cy, kInk);
}

// Someone lying under a quilt, head on the left.
void Lying(art::Canvas& c, int x, int y, int length, std::uint8_t quilt) {
  // `x` and `y` place the sleeper by the head and the quilt's middle row, not by the ground. The
  // quilt starts 6 pixels right of the head's centre and is `length` long, so x 28 and length 66
  // cover 34 to 100.
  art::FillRect(c, x - 8, y - 3, 12, 6, kWhite);
  art::FillEllipse(c, x, y - 2, 5, 5, kInk);
  art::FillEllipse(c, x, y - 2, 4, 4, Skin());
  art::FillEllipse(c, x - 1, y - 4, 4, 2, kInk);
  art::FillEllipse(c, x + 6 + length / 2, y, length / 2 + 1, 6, kInk);
  art::FillEllipse(c, x + 6 + length / 2, y, length / 2, 5, quilt);
  // Three seams at the quarter points; at 4 rows up and down they stay inside the quilt's curve
  // there.
  for (int k = 1; k < 4; ++k)
    art::Line(c, x + 6 + k * length / 4, y - 4, x + 6 + k * length / 4, y + 4, Shade(art::kNavy, 3));
}

// The square hole scales with the radius: 3 pixels wide for r 3, and a single pixel for r 2, where
// r / 3 rounds to 0.
void Coin(art::Canvas& c, int x, int y, int r) {
  art::FillEllipse(c, x, y, r + 1, r + 1, Shade(art::kGold, 2));
  art::FillEllipse(c, x, y, r, r, Shade(art::kGold, 7));
  art::FillRect(c, x - r / 3, y - r / 3, 2 * (r / 3) + 1, 2 * (r / 3) + 1, Shade(art::kGold, 2));
}

// Three wisps 4 pixels apart climb from row `y`. Adding `k` inside the sine puts them out of step,
// so they do not sway as one.
void Steam(art::Canvas& c, int x, int y, int height) {
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < height; ++j)
      c.Put(x + k * 4 - 4 + static_cast<int>(2 * std::sin(j / 3.0 + k)), y - j, Shade(art::kSnow, 8));
}

// `x` and `y` are the middle of the body. Head and tail are placed through `dir`, and `left` puts
// the head on the left.
void Tiger(art::Canvas& c, int x, int y, bool left) {
  const int dir = left ? -1 : 1;
  const std::uint8_t fur = Shade(art::kOrange, 6);
  for (int k = 0; k < 4; ++k) {
    const int lx = x - 16 + k * 10;
    // The legs go first so the body hides their tops. The ink is one pixel wider on each side and
    // one row longer than the fur, which leaves an outline and a dark foot.
    art::FillRect(c, lx - 1, y + 4, 6, 12, kInk);
    art::FillRect(c, lx, y + 4, 4, 11, fur);
  }
  art::FillEllipse(c, x, y, 23, 10, kInk);
  art::FillEllipse(c, x, y, 22, 9, fur);
  art::FillEllipse(c, x, y + 4, 18, 4, Shade(art::kSand, 8));
  // Seven slanted stripes across the back, ending above the pale belly.
  for (int k = -3; k <= 3; ++k) art::Line(c, x + k * 6, y - 9, x + k * 6 + 2, y - 2, kInk, 2);
  // The tail rises behind, the head is low and wide in front.
  for (int j = 0; j < 16; ++j)
    art::FillRect(c, x - dir * (22 + j / 2), y - 2 - j + static_cast<int>(3 * std::sin(j / 3.0)), 3, 2,
                  j % 5 < 2 ? kInk : fur);
  // The head comes after the body and overlaps its front end.
  const int hx = x + dir * 24;
  art::FillEllipse(c, hx, y - 4, 10, 9, kInk);
  art::FillEllipse(c, hx, y - 4, 9, 8, fur);
  art::FillTriangle(c, hx - 8, y - 10, hx - 3, y - 13, hx - 4, y - 7, kInk);
  art::FillTriangle(c, hx + 8, y - 10, hx + 3, y - 13, hx + 4, y - 7, kInk);
  art::FillEllipse(c, hx + dir * 3, y, 5, 3, Shade(art::kSand, 8));
  c.Put(hx - 3, y - 6, kInk);
  c.Put(hx + 3, y - 6, kInk);
  art::FillRect(c, hx - 1, y - 12, 3, 4, kInk);
  art::FillRect(c, hx + dir * 3, y + 1, 3, 1, Shade(art::kCrimson, 4));
}

// ---- the scenes ----

void SickBed(art::Canvas& c, std::uint32_t seed) {
  Indoors(c, seed, 78);
  // A lattice window letting in the morning light.
  art::FillRect(c, 20, 14, 44, 34, Shade(art::kWood, 1));
  art::FillRect(c, 22, 16, 40, 30, Shade(art::kPaper, 8));
  // The bars start 8 pixels in from the pane's edge and repeat at fixed steps, staying inside the
  // paper.
  for (int x = 30; x < 62; x += 10) art::FillRect(c, x, 16, 1, 30, Shade(art::kWood, 2));
  for (int y = 24; y < 46; y += 8) art::FillRect(c, 22, y, 40, 1, Shade(art::kWood, 2));
  // The bed and the patient.
  art::FillRect(c, 12, 84, 96, 10, Shade(art::kLacquer, 3));
  art::FillRect(c, 12, 84, 96, 2, Shade(art::kLacquer, 5));
  art::FillRect(c, 14, 94, 4, 10, Shade(art::kLacquer, 1));
  art::FillRect(c, 102, 94, 4, 10, Shade(art::kLacquer, 1));
  // The quilt's lower edge laps over the bed's top rail at row 84, so the bed has to be painted
  // before the patient.
  Lying(c, 28, 80, 66, Shade(art::kNavy, 5));
  // A bowl of medicine on a stool, still steaming.
  art::FillRect(c, 114, 92, 18, 3, Shade(art::kWood, 1));
  art::FillRect(c, 116, 95, 2, 10, Shade(art::kWood, 1));
  art::FillRect(c, 128, 95, 2, 10, Shade(art::kWood, 1));
  art::FillEllipse(c, 123, 89, 6, 3, Shade(art::kStone, 7));
  art::FillEllipse(c, 123, 88, 4, 1, Shade(art::kEarth, 2));
  Steam(c, 123, 84, 12);
  // The reaching hand comes to about (127, 84), just over the bowl at (123, 89).
  Person(c, 142, 110, Shade(art::kLeaf, 4), 40, Pose::Reach, true);
}

void Assassin(art::Canvas& c, std::uint32_t seed) {
  Indoors(c, seed, 80);
  // Night: the room sinks into shadow.
  art::Texture(c, 0, 0, kW, 80, art::kNavy, 1, 2, seed, 16, 0, 0, true);
  art::Texture(c, 0, 80, kW, kH - 80, art::kNavy, 0, 1, seed ^ 7u, 8, 0, 0, true);
  art::FillRect(c, 104, 12, 34, 34, Shade(art::kNavy, 0));
  // The moon is painted before the window bars, so it appears to hang behind them.
  art::FillEllipse(c, 121, 29, 9, 9, Shade(art::kSnow, 9));
  art::FillRect(c, 120, 12, 2, 34, Shade(art::kWood, 1));
  art::FillRect(c, 104, 28, 34, 2, Shade(art::kWood, 1));
  art::FillRect(c, 30, 58, 4, 22, Shade(art::kWood, 3));
  art::FillEllipse(c, 32, 54, 5, 6, Shade(art::kOrange, 7));
  art::FillEllipse(c, 32, 55, 2, 3, Shade(art::kGold, 9));
  Person(c, 62, 108, Shade(art::kCrimson, 4), 42, Pose::Stand, false);
  Person(c, 104, 108, Shade(art::kStone, 1), 44, Pose::Reach, true);
  // The drawn blade catches the moonlight.
  art::Line(c, 88, 72, 74, 66, Shade(art::kSnow, 9), 2);
  art::FillRect(c, 87, 71, 3, 3, Shade(art::kGold, 5));
}

void PatronGold(art::Canvas& c, std::uint32_t seed) {
  Indoors(c, seed, 76);
  // Four pillars, at 8, 56, 104 and 152; the last ends at 157, just inside the canvas.
  for (int x = 8; x < kW; x += 48) art::FillRect(c, x, 0, 6, 76, Shade(art::kCrimson, 3));
  art::FillRect(c, 58, 10, 44, 20, Shade(art::kLacquer, 2));
  art::FillRect(c, 62, 14, 36, 12, Shade(art::kGold, 6));
  // An open chest brimming with coins and silver.
  art::FillRect(c, 58, 80, 46, 22, Shade(art::kLacquer, 2));
  art::FillRect(c, 58, 80, 46, 2, kGilt);
  art::FillRect(c, 58, 66, 46, 8, Shade(art::kLacquer, 3));
  // k % 3 lifts the coins to rows 79, 77 and 75 in turn, giving a heaped top. They follow the
  // chest so that they overlap its rim.
  for (int k = 0; k < 9; ++k) Coin(c, 62 + k * 5, 79 - (k % 3) * 2, 3);
  // Five loose coins in two rows: three on row 104 and two above them on row 98.
  for (int k = 0; k < 5; ++k) Coin(c, 110 + (k % 3) * 8, 104 - (k / 3) * 6, 3);
  Person(c, 30, 110, Shade(art::kPurple, 4), 44, Pose::Reach, false);
  Person(c, 136, 110, Shade(art::kLeaf, 4), 40, Pose::Bow, true);
}

void Introduction(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 64, art::kSky, art::kSand, 5, 7);
  House(c, 10, 64, 60, 26);
  House(c, 96, 64, 54, 24);
  Tree(c, 84, 64, 20, art::kPine);
  Person(c, 44, 108, Shade(art::kNavy, 4), 40, Pose::Bow, false);
  // The one in the middle makes the introduction, with a bowing figure turned inward on either
  // side.
  Person(c, 80, 106, Shade(art::kLeaf, 4), 42, Pose::Reach, false);
  Person(c, 118, 108, Shade(art::kCrimson, 4), 40, Pose::Bow, true);
}

void Hunt(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 58, art::kSky, art::kGrass, 3, 6);
  Hills(c, 58, 18, art::kPine, 3, 0.4);
  for (int k = 0; k < 6; ++k) Tree(c, 8 + k * 30, 62 + (k % 2) * 3, 18, art::kPine);
  // The blades' places come from the seed, so the grass differs between seeds while the figures
  // stay where they are.
  for (int k = 0; k < 30; ++k) {
    const int gx = static_cast<int>(art::Hash(static_cast<std::uint32_t>(k), seed) % kW);
    art::Line(c, gx, 118, gx + 2, 108, Shade(art::kGrass, 7));
  }
  Tiger(c, 102, 88, true);
  Person(c, 30, 112, Shade(art::kStone, 5), 42, Pose::Reach, false);
  art::Line(c, 46, 70, 64, 84, Shade(art::kWood, 2), 2);  // the spear levelled at the beast
  art::FillTriangle(c, 63, 81, 70, 88, 62, 88, Shade(art::kSnow, 8));
}

void Longevity(art::Canvas& c, std::uint32_t seed) {
  // A night sky, so it uses the darkest steps of navy in place of the daylight that Outdoors
  // paints.
  Gradient(c, 0, 0, kW, 80, art::kNavy, 0, 3);
  art::Texture(c, 0, 80, kW, kH - 80, art::kStone, 2, 4, seed, 10);
  // Seven stars joined by six lines; the stars go on after the lines and cover their joints.
  static constexpr int kDipper[7][2] = {{20, 14}, {36, 16}, {48, 24}, {62, 22}, {74, 30}, {92, 32}, {96, 18}};
  for (int i = 0; i < 6; ++i)
    art::Line(c, kDipper[i][0], kDipper[i][1], kDipper[i + 1][0], kDipper[i + 1][1], Shade(art::kNavy, 5));
  for (const auto& p : kDipper) art::FillEllipse(c, p[0], p[1], 2, 2, Shade(art::kSnow, 9));
  // The altar with its seven lamps and a burner of incense.
  art::FillRect(c, 30, 78, 100, 14, Shade(art::kLacquer, 3));
  art::FillRect(c, 30, 78, 100, 2, kGilt);
  for (int k = 0; k < 7; ++k) {
    art::FillRect(c, 38 + k * 14, 70, 4, 8, Shade(art::kGold, 5));
    art::FillEllipse(c, 40 + k * 14, 67, 2, 3, Shade(art::kGold, 9));
  }
  art::FillEllipse(c, 80, 60, 3, 2, Shade(art::kStone, 6));
  Steam(c, 80, 56, 14);
  // The worshipper is painted last, kneeling in front of the altar.
  Person(c, 80, 114, Shade(art::kPurple, 3), 34, Pose::Kneel, false);
}

void Bandits(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 60, art::kSky, art::kEarth, 4, 6);
  Hills(c, 60, 26, art::kStone, 4, 1.2);
  House(c, 8, 60, 34, 18);
  Person(c, 44, 110, Shade(art::kNavy, 4), 44, Pose::Reach, false);
  art::Line(c, 62, 72, 84, 60, Shade(art::kSnow, 9), 2);  // his sword
  // The last argument replaces the default ink hair, which sets the two bandits apart from the man
  // they attack.
  Person(c, 104, 108, Shade(art::kStone, 1), 40, Pose::ArmsUp, true, Shade(art::kEarth, 1));
  art::Line(c, 116, 62, 96, 56, Shade(art::kWood, 1), 3);  // a bandit's club
  Person(c, 136, 110, Shade(art::kEarth, 2), 38, Pose::Reach, true, Shade(art::kEarth, 1));
  for (int k = 0; k < 5; ++k) art::Line(c, 82 + k * 2, 50 - k * 3, 86 + k * 2, 52 - k * 3, Shade(art::kGold, 9));
}

void CourtCase(art::Canvas& c, std::uint32_t seed) {
  Indoors(c, seed, 70);
  art::FillRect(c, 52, 8, 56, 14, Shade(art::kLacquer, 1));
  art::FillRect(c, 54, 10, 52, 10, kGilt);
  for (int k = 0; k < 4; ++k) art::FillRect(c, 60 + k * 12, 13, 6, 4, Shade(art::kLacquer, 1));
  // The step of 140 is there to give just two pillars, at 6 and 146.
  for (int x = 6; x < kW; x += 140) art::FillRect(c, x, 0, 8, 70, Shade(art::kCrimson, 3));
  // The judge comes before the desk, which then hides everything below row 54 so that he seems to
  // sit behind it.
  Person(c, 80, 64, Shade(art::kNavy, 4), 40, Pose::Stand, false);
  art::FillRect(c, 50, 54, 60, 18, Shade(art::kCrimson, 3));
  art::FillRect(c, 50, 54, 60, 2, kGilt);
  art::FillRect(c, 64, 50, 10, 4, kWhite);  // the case papers
  Person(c, 80, 112, Shade(art::kStone, 6), 34, Pose::Kneel, false);
  Person(c, 20, 110, Shade(art::kCrimson, 5), 42, Pose::Stand, false);
  art::Line(c, 28, 110, 28, 62, Shade(art::kWood, 2), 2);
  Person(c, 140, 110, Shade(art::kCrimson, 5), 42, Pose::Stand, true);
  art::Line(c, 132, 110, 132, 62, Shade(art::kWood, 2), 2);
}

void Volunteers(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 62, art::kSky, art::kSand, 4, 6);
  art::Texture(c, 0, 24, kW, 38, art::kStone, 4, 6, seed ^ 5u, 8);
  // Battlements 8 wide with gaps of 4, on rows 18 to 23, resting on the wall's top at row 24.
  for (int x = 0; x < kW; x += 12) art::FillRect(c, x, 18, 8, 6, Shade(art::kStone, 5));
  art::FillRect(c, 64, 34, 32, 28, kInk);
  art::FillRect(c, 60, 30, 40, 4, Shade(art::kStone, 3));
  // The banner and a row of recruits with spears.
  art::Line(c, 20, 110, 20, 40, Shade(art::kWood, 2), 2);
  art::FillRect(c, 22, 40, 20, 26, Shade(art::kCrimson, 5));
  art::FillRect(c, 24, 42, 16, 22, Shade(art::kCrimson, 6));
  // Odd recruits stand 2 rows higher and wear another shade, which breaks up the line. Each spear
  // follows its bearer, so it passes in front of the robe.
  for (int k = 0; k < 5; ++k) {
    const int x = 56 + k * 20;
    Person(c, x, 110 - (k % 2) * 2, Shade(art::kEarth, 4 + k % 2), 36, Pose::Stand, false);
    art::Line(c, x + 7, 112, x + 7, 62, Shade(art::kWood, 2));
    art::FillTriangle(c, x + 5, 64, x + 9, 64, x + 7, 56, Shade(art::kSnow, 8));
  }
}

void Alms(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 58, art::kSky, art::kSand, 5, 7);
  House(c, 6, 58, 44, 22);
  House(c, 110, 58, 44, 20);
  Person(c, 58, 110, Shade(art::kNavy, 4), 46, Pose::Reach, false);
  Person(c, 106, 112, Shade(art::kEarth, 5), 34, Pose::Kneel, true, Shade(art::kStone, 5));
  art::FillEllipse(c, 94, 96, 5, 3, Shade(art::kWood, 3));  // the beggar's bowl
  // The coins fall in a line from near the giver's hand at (75, 78) toward the bowl at (94, 96).
  for (int k = 0; k < 3; ++k) Coin(c, 80 + k * 4, 74 + k * 6, 2);
  art::FillEllipse(c, 118, 98, 4, 4, Shade(art::kEarth, 2));  // patches on his rags
}

void Reunion(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 60, art::kSky, art::kEarth, 5, 7);
  House(c, 84, 62, 66, 30);
  Tree(c, 20, 62, 24, art::kLeaf);
  // The two reach for each other and their hands cross: 62 + 14 = 76 for the white-haired figure,
  // 88 - 16 = 72 for the other. Changing either height alters that overlap.
  Person(c, 62, 112, Shade(art::kStone, 6), 36, Pose::Reach, false, Shade(art::kSnow, 8));
  Person(c, 88, 112, Shade(art::kOlive, 4), 44, Pose::Reach, true);
}

void Hearing(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 56, art::kSky, art::kGrass, 4, 6);
  // The ditch between the two villages' fields.
  for (int y = 56; y < kH; ++y) art::FillRect(c, 76 - (y - 56) / 4, y, 8 + (y - 56) / 2, 1, Shade(art::kWater, 5));
  // The furrows stop at 59 and resume at 104 to leave the ditch clear; on the bottom row it is at
  // its widest, from 61 to 99.
  for (int y = 62; y < kH; y += 8) {
    art::FillRect(c, 0, y, 60, 1, Shade(art::kGrass, 2));
    art::FillRect(c, 104, y, 56, 1, Shade(art::kGrass, 2));
  }
  Person(c, 80, 92, Shade(art::kNavy, 4), 44, Pose::ArmsUp, false);
  // Two villagers on each side, both pairs turned toward the ditch and the figure standing at it.
  for (int k = 0; k < 2; ++k) {
    Person(c, 20 + k * 22, 110 - k * 4, Shade(art::kEarth, 4 + k), 36, Pose::Reach, false);
    Person(c, 118 + k * 22, 106 + k * 4, Shade(art::kOlive, 3 + k), 36, Pose::Reach, true);
  }
}

void Plague(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 54, art::kStone, art::kEarth, 3, 5);
  House(c, 100, 54, 52, 24);
  // A cauldron of medicine over a fire, the sick on mats beside it.
  art::FillEllipse(c, 54, 92, 20, 12, kInk);
  art::FillEllipse(c, 54, 92, 19, 11, Shade(art::kStone, 2));
  // The brew's surface is a flat ellipse near the cauldron's top, which makes the vessel look
  // open.
  art::FillEllipse(c, 54, 84, 17, 4, Shade(art::kOlive, 3));
  for (int k = 0; k < 5; ++k)
    art::FillTriangle(c, 40 + k * 7, 110, 44 + k * 7, 98, 48 + k * 7, 110, Shade(art::kOrange, 6 + k % 2));
  Steam(c, 54, 78, 20);
  Person(c, 24, 110, Shade(art::kLeaf, 4), 44, Pose::Reach, false);
  art::Line(c, 38, 72, 56, 86, Shade(art::kWood, 3), 2);  // the ladle
  // The second mat and sleeper repeat the first 16 rows lower, with the quilt one step darker.
  for (int k = 0; k < 2; ++k) {
    art::FillRect(c, 92, 84 + k * 16, 64, 10, Shade(art::kSand, 6));
    Lying(c, 104, 88 + k * 16, 40, Shade(art::kStone, 5 - k));
  }
}

void Divination(art::Canvas& c, std::uint32_t seed) {
  Indoors(c, seed, 74);
  art::FillRect(c, 56, 8, 48, 40, Shade(art::kPaper, 7));
  art::FillRect(c, 56, 8, 48, 3, Shade(art::kLacquer, 2));
  for (int k = 0; k < 6; ++k) {  // the hexagram on the hanging scroll
    art::FillRect(c, 68, 14 + k * 5, 24, 2, kInk);
    // Every second bar is split by painting over its middle in the scroll's own shade, so this
    // colour must change along with the scroll's.
    if (k % 2) art::FillRect(c, 78, 14 + k * 5, 4, 2, Shade(art::kPaper, 7));
  }
  art::FillRect(c, 36, 80, 88, 12, Shade(art::kLacquer, 3));
  art::FillRect(c, 36, 80, 88, 2, kGilt);
  art::FillEllipse(c, 62, 76, 10, 5, kInk);  // the tortoise shell
  art::FillEllipse(c, 62, 76, 9, 4, Shade(art::kOlive, 4));
  art::Line(c, 56, 74, 68, 78, kInk);
  art::FillRect(c, 94, 64, 8, 14, Shade(art::kWood, 3));  // the cylinder of sticks
  for (int k = 0; k < 5; ++k) art::Line(c, 95 + k * 2, 64, 94 + k * 3, 54 - (k % 2) * 3, Shade(art::kSand, 8));
  art::FillEllipse(c, 112, 76, 4, 3, Shade(art::kGold, 4));
  Steam(c, 112, 72, 14);
  Person(c, 80, 118, Shade(art::kPurple, 3), 30, Pose::Kneel, false);
  Person(c, 16, 112, Shade(art::kEarth, 4), 38, Pose::Stand, false);
  Person(c, 146, 112, Shade(art::kOlive, 4), 38, Pose::Stand, true);
}

void Bridge(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 50, art::kSky, art::kGrass, 4, 6);
  art::Texture(c, 0, 70, kW, 26, art::kWater, 4, 6, seed ^ 9u, 6);
  for (int k = 0; k < 8; ++k) art::FillRect(c, k * 20 + 4, 76 + (k % 3) * 6, 8, 1, Shade(art::kWater, 8));
  // The half-mended bridge: posts in the stream, planks from the near bank.
  for (int k = 0; k < 4; ++k) art::FillRect(c, 24 + k * 34, 64, 4, 34, Shade(art::kWood, 2));
  // The deck ends at 101 and a short piece lies on the last post from 126; the open stretch
  // between is the part still to be mended.
  art::FillRect(c, 18, 64, 84, 5, Shade(art::kWood, 4));
  art::FillRect(c, 18, 64, 84, 1, Shade(art::kWood, 6));
  art::FillRect(c, 126, 64, 14, 5, Shade(art::kWood, 4));
  Person(c, 36, 62, Shade(art::kNavy, 4), 36, Pose::ArmsUp, false);
  Person(c, 84, 62, Shade(art::kEarth, 4), 34, Pose::Reach, false);
  Person(c, 40, 116, Shade(art::kEarth, 5), 30, Pose::ArmsUp, false);
  Person(c, 80, 116, Shade(art::kOlive, 4), 30, Pose::ArmsUp, false);
  art::FillRect(c, 28, 96, 64, 4, Shade(art::kWood, 3));  // the log carried between them
}

void Harvest(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 52, art::kSky, art::kGold, 5, 7);
  Hills(c, 52, 14, art::kOlive, 4, 2.0);
  // Thin lines every 6 rows turn the gold ground into planted rows; the sheaves and figures then
  // cover them.
  for (int y = 58; y < kH; y += 6) art::FillRect(c, 0, y, kW, 1, Shade(art::kGold, 3));
  for (int k = 0; k < 3; ++k) {  // sheaves of rice
    const int x = 18 + k * 22;
    art::FillTriangle(c, x - 7, 78, x + 7, 78, x, 62, Shade(art::kSand, 7));
    art::FillRect(c, x - 5, 72, 10, 2, Shade(art::kGold, 2));
  }
  // A kite on a long string.
  art::FillTriangle(c, 112, 10, 126, 22, 112, 34, Shade(art::kCrimson, 5));
  // The kite's halves share the spine at x 112 and differ by one step, so it looks folded along
  // it.
  art::FillTriangle(c, 112, 10, 98, 22, 112, 34, Shade(art::kCrimson, 6));
  for (int k = 0; k < 5; ++k) art::FillRect(c, 111 + (k % 2) * 2, 36 + k * 4, 3, 2, Shade(art::kGold, 8));
  art::Line(c, 112, 34, 124, 84, kWhite);
  Person(c, 124, 110, Shade(art::kTeal, 5), 26, Pose::ArmsUp, true);
  Person(c, 84, 112, Shade(art::kNavy, 4), 42, Pose::Stand, false);
}

// ---- the landmarks ----

void GreatWall(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 70, art::kSky, art::kPine, 2, 4);
  Hills(c, 70, 40, art::kPine, 2, 0.0);
  // The wall rides the ridge from tower to tower.
  auto ridge = [](int x) { return 58 - static_cast<int>(16 * std::sin(x / 24.0)) + x / 8; };
  // The wall is painted one column at a time so that it can follow the curve. Three columns in
  // every five carry a battlement.
  for (int x = 0; x < kW; ++x) {
    const int y = ridge(x);
    art::FillRect(c, x, y, 1, 8, Shade(art::kStone, 5));
    if (x % 5 < 3) art::FillRect(c, x, y - 3, 1, 3, Shade(art::kStone, 6));
    c.Put(x, y + 8, Shade(art::kStone, 2));
  }
  // The towers take their height from the same ridge(), so they stay on the wall if its curve
  // changes: at x 24 the ridge is at row 48 and the tower covers rows 34 to 51.
  for (int x : {24, 80, 136}) {
    const int y = ridge(x);
    art::FillRect(c, x - 7, y - 14, 14, 18, Shade(art::kStone, 6));
    art::FillRect(c, x - 2, y - 10, 4, 5, kInk);
    art::FillRect(c, x - 9, y - 16, 18, 3, Shade(art::kStone, 3));
  }
}

void PeachGarden(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 62, art::kSky, art::kGrass, 5, 7);
  for (int k = 0; k < 6; ++k) {
    const int x = 10 + k * 28, ground = 64 + (k % 2) * 6;
    art::FillRect(c, x - 1, ground - 22, 3, 22, Shade(art::kWood, 2));
    for (int b = 0; b < 9; ++b) {
      // One hash supplies three values from different bits: the sideways spread, the height and
      // the shade. As b stays below 16, k * 16 + b is different for every blossom cluster.
      const std::uint32_t h = art::Hash(static_cast<std::uint32_t>(k * 16 + b), seed);
      art::FillEllipse(c, x - 12 + static_cast<int>(h % 25), ground - 34 + static_cast<int>((h >> 8) % 16), 5, 4,
                       Shade(art::kBlossom, 6 + static_cast<int>((h >> 16) % 3)));
    }
  }
  art::FillRect(c, 54, 92, 52, 6, Shade(art::kLacquer, 3));  // the table of the oath
  for (int k = 0; k < 3; ++k) {
    Person(c, 50 + k * 30, 112,
           Shade(k == 0   ? art::kLeaf
                 : k == 1 ? art::kCrimson
                          : art::kNavy,
                 4),
           40, Pose::ArmsUp, k == 2);
  }
}

void MountTai(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 100, art::kSky, art::kPine, 2, 4);
  for (int x = 0; x < kW; ++x) {
    // The slope falls away with the square of the distance from the centre, 40 pixels out by 1600
    // / 60 = 26 rows, and the sine roughens it by up to 3.
    const int d = std::abs(x - 80);
    const int top = 14 + d * d / 60 + static_cast<int>(3 * std::sin(x / 5.0));
    // The left half is one step higher than the right, as if lit from that side.
    art::FillRect(c, x, top, 1, 100 - top, Shade(art::kStone, 3 + (x < 80 ? 1 : 0)));
    // The forest begins at its own line or at the mountain's edge, whichever is lower, so no pines
    // hang in the sky. At 40 pixels from the centre the edge is near row 40 and the forest starts
    // at 70.
    art::FillRect(c, x, std::max(top, 60 + d / 4), 1, 100 - std::max(top, 60 + d / 4), Shade(art::kPine, 3));
  }
  for (int y = 24; y < 100; y += 3) c.Put(80 + static_cast<int>(6 * std::sin(y / 9.0)), y, Shade(art::kSand, 8));
  art::FillRect(c, 72, 8, 16, 8, Shade(art::kCrimson, 4));  // the shrine on the summit
  art::FillRect(c, 68, 5, 24, 3, Shade(art::kStone, 1));
  // The clouds come last so that they drift across the mountain's face.
  for (int k = 0; k < 4; ++k) art::FillEllipse(c, 20 + k * 38, 44 + (k % 2) * 10, 16, 4, Shade(art::kSnow, 9));
}

void ConfuciusTemple(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 84, art::kSky, art::kStone, 5, 7);
  art::FillRect(c, 20, 84, 120, 10, Shade(art::kStone, 8));  // the terrace
  art::FillRect(c, 28, 50, 104, 34, Shade(art::kCrimson, 3));
  for (int x = 32; x < 132; x += 14) art::FillRect(c, x, 50, 4, 34, Shade(art::kCrimson, 5));
  // The roof widens row by row, from 80 pixels at the top to 136 at the bottom. The same rounded j
  // * 30 / 22 shifts the left edge and, doubled, adds to the width, so the roof stays symmetrical.
  for (int j = 0; j < 22; ++j)
    art::FillRect(c, 40 - j * 30 / 22, 28 + j, 80 + 2 * (j * 30 / 22), 1, Shade(art::kGold, 6));
  art::FillRect(c, 36, 26, 88, 3, Shade(art::kGold, 4));
  art::FillRect(c, 6, 48, 148, 4, Shade(art::kGold, 4));
  c.Put(5, 47, Shade(art::kGold, 4));
  c.Put(154, 47, Shade(art::kGold, 4));
  art::FillRect(c, 66, 32, 28, 8, Shade(art::kNavy, 3));
  art::FillRect(c, 70, 34, 20, 4, kGilt);
  Tree(c, 8, 92, 44, art::kPine);
  Tree(c, 152, 92, 44, art::kPine);
}

void WhiteHorseTemple(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 80, art::kSky, art::kSand, 5, 7);
  art::FillRect(c, 40, 40, 80, 40, Shade(art::kCrimson, 4));
  art::FillTriangle(c, 30, 40, 130, 40, 80, 20, Shade(art::kStone, 2));
  art::FillRect(c, 28, 38, 104, 3, Shade(art::kStone, 1));
  art::FillRect(c, 70, 56, 20, 24, kInk);
  // The white horse that carried the sutras, on its plinth.
  art::FillRect(c, 14, 100, 40, 8, Shade(art::kStone, 5));
  // The horse is built of plain white parts without an ink outline. Its legs end at row 99, right
  // on the plinth's top at row 100, so the two must move together.
  art::FillEllipse(c, 34, 86, 14, 6, kWhite);
  for (int k = 0; k < 4; ++k) art::FillRect(c, 23 + k * 7, 90, 3, 10, kWhite);
  art::Line(c, 45, 84, 50, 77, kWhite, 4);
  art::FillEllipse(c, 52, 76, 5, 3, kWhite);
  art::Line(c, 20, 84, 16, 94, Shade(art::kStone, 7), 2);
  c.Put(53, 75, kInk);
  Tree(c, 140, 84, 30, art::kLeaf);
}

void ImperialTomb(art::Canvas& c, std::uint32_t seed) {
  Outdoors(c, seed, 76, art::kSky, art::kGrass, 4, 6);
  art::FillTriangle(c, 36, 76, 124, 76, 80, 28, Shade(art::kEarth, 5));
  // Repainting the right half in a darker step puts that side of the mound in shade.
  art::FillTriangle(c, 80, 28, 124, 76, 80, 76, Shade(art::kEarth, 3));
  art::FillRect(c, 66, 26, 28, 4, Shade(art::kGrass, 4));
  // The spirit road lined with stone figures.
  for (int y = 76; y < kH; ++y)
    art::FillRect(c, 80 - (y - 76) / 3 - 4, y, 8 + 2 * ((y - 76) / 3), 1, Shade(art::kSand, 7));
  // Nearer pairs stand lower, farther apart and taller, which gives the road its depth. At y 110
  // the figures are 32 from the centre while the road reaches only 15.
  for (int k = 0; k < 3; ++k) {
    const int y = 90 + k * 10, spread = 16 + k * 8;
    for (int side : {-1, 1}) {
      art::FillRect(c, 80 + side * spread - 2, y - 8 - k * 2, 5, 8 + k * 2, Shade(art::kStone, 6));
      art::FillEllipse(c, 80 + side * spread, y - 10 - k * 2, 2 + k / 2, 2 + k / 2, Shade(art::kStone, 7));
    }
  }
}

using SceneDrawer = void (*)(art::Canvas&, std::uint32_t);

// Returns null for an id outside both ranges. The two public functions rely on this one lookup, so
// they agree on which ids exist.
SceneDrawer FindDrawer(int id) {
  // The order is the id order: 3312 is entry 7, CourtCase. A new scene at the end needs kLastScene
  // raised as well; too many entries will not compile, while too few leave null ones, which count
  // as unknown ids.
  static constexpr SceneDrawer kScenes[kLastScene - kFirstScene + 1] = {
      SickBed,    Assassin, PatronGold, Introduction, Hunt,   Longevity,  Bandits, CourtCase,
      Volunteers, Alms,     Reunion,    Hearing,      Plague, Divination, Bridge,  Harvest,
  };
  static constexpr SceneDrawer kLandmarks[kLastLandmark - kFirstLandmark + 1] = {
      GreatWall, PeachGarden, MountTai, ConfuciusTemple, WhiteHorseTemple, ImperialTomb,
  };
  if (id >= kFirstScene && id <= kLastScene) return kScenes[id - kFirstScene];
  if (id >= kFirstLandmark && id <= kLastLandmark) return kLandmarks[id - kFirstLandmark];
  return nullptr;
}

}  // namespace
}  // namespace kit_interaction_art

// Gives the size without painting anything; an id with no drawer gets no shape.
std::optional<PictureShape> GetInteractionArtShape(int id) {
  using namespace kit_interaction_art;
  if (!FindDrawer(id)) return std::nullopt;
  return PictureShape{kW, kH, 1, false};
}

std::optional<GraphicFilePicture> MakeInteractionArt(int id, std::uint32_t seed) {
  using namespace kit_interaction_art;
  const SceneDrawer draw = FindDrawer(id);
  if (!draw) return std::nullopt;
  Picture p;
  // Mixing the id into the seed gives pictures made from the same seed different grain.
  draw(p.c, art::Hash(seed, static_cast<std::uint32_t>(id)));
  // The frame goes over the finished scene and covers whatever the drawer put along the edges; the
  // label follows so that the frame cannot hide it.
  art::Bevel(p.c, 0, 0, kW, kH, art::kWood, 2, false);
  if (art::LabelsWanted()) art::DrawIdLabel(p.c, id);
  // A member is not moved out by a plain return, so std::move is what spares a copy of the 19200
  // pixels. The canvas must not be used after this.
  return std::move(p.pic);
}

}  // namespace tavo::tool
