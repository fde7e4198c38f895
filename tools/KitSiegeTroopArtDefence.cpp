// The defenders' pictures of the siege screen: the wall's infantry and
// crossbowmen (standing, flinching, milling in turmoil, shooting, the
// centre's stone heave), the two catapults, the turncoats at the upper
// right, and the arrows and stones the defenders loose, plain and burning.
// Small figures seen from the attackers' side, facing down the wall; index
// 0 is clear.
#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_siege_troop_art_defence {
namespace {

bool In(int id, int first, int last) { return id >= first && id <= last; }

// What a figure does in a frame.
enum Pose { kStand, kFlinch, kMill, kRun, kStrike, kShoot, kRide };

struct Figure {
  int coat;       // ramp of the tunic
  int helmet;     // ramp of the helmet
  bool crossbow;  // a crossbow in place of the spear
  bool marked;    // the turncoats' white sash
  bool mounted;
};

void Ellipse(Canvas& c, int cx, int cy, int rx, int ry, std::uint8_t colour) { FillEllipse(c, cx, cy, rx, ry, colour); }

// One small soldier facing down the wall (towards the viewer, a little to
// the right), in pose `pose` at frame k of n.
void DrawFigure(Canvas& c, const Figure& f, Pose pose, int k, int n) {
  const int w = c.width, h = c.height;
  const int cx = w / 2;
  int base = h - 3;
  const double t = n > 1 ? static_cast<double>(k) / (n - 1) : 0.0;
  const double phase = k * 6.2832 / std::max(n, 1);
  int lean = 0, bob = 0, armA = 0, armB = 0, legA = 0, legB = 0;
  switch (pose) {
    case kStand:
      bob = (k % 4 == 1 || k % 4 == 2) ? 1 : 0;
      armA = static_cast<int>(std::sin(phase) * 2);
      break;
    case kFlinch:
      lean = -static_cast<int>(std::sin(t * 3.1416) * 5);
      bob = static_cast<int>(t * 4);
      armA = -4 - static_cast<int>(t * 3), armB = 3;
      break;
    case kMill:
      lean = static_cast<int>(std::sin(phase * 2) * 3);
      armA = static_cast<int>(std::sin(phase * 3) * 6), armB = static_cast<int>(std::cos(phase * 2) * 6);
      legA = static_cast<int>(std::sin(phase * 2) * 2);
      break;
    case kRun:
    case kRide:
      lean = 3;
      legA = static_cast<int>(std::sin(phase) * 5), legB = -legA;
      bob = static_cast<int>(std::abs(std::sin(phase)) * 2);
      armA = -legA;
      break;
    case kStrike:
      lean = static_cast<int>(std::sin(t * 3.1416) * 5);
      armA = static_cast<int>(std::sin(t * 3.1416) * 9);
      break;
    case kShoot:
      armA = 2, armB = k < n / 3 ? -2 : 0;
      lean = k == n / 3 ? -2 : 0;
      break;
  }
  const std::uint8_t coat = Shade(f.coat, 5), coatDark = Shade(f.coat, 3), skin = Shade(kSkin, 6);
  const std::uint8_t metal = Shade(f.helmet, 6), wood = Shade(kWood, 3), ink = Shade(kWood, 0);
  const int s = std::max(1, h / 40);
  if (f.mounted) {
    // The horse, side on, galloping or rearing.
    const int by = base - 9 * s;
    Ellipse(c, cx, by, 11 * s, 5 * s, Shade(kEarth, 3));
    Ellipse(c, cx + 11 * s + lean, by - 6 * s, 3 * s, 4 * s, Shade(kEarth, 3));
    for (int leg = -1; leg <= 1; leg += 2) {
      Line(c, cx + leg * 7 * s, by + 3 * s, cx + leg * 7 * s + legA * leg, base, Shade(kEarth, 2), 2);
      Line(c, cx + leg * 4 * s, by + 3 * s, cx + leg * 4 * s + legB * leg, base, Shade(kEarth, 2), 2);
    }
    base = by - 3 * s;
  } else {
    Line(c, cx - 2 * s, base - 9 * s - bob, cx - 3 * s + legA, base, coatDark, 2 * s);
    Line(c, cx + 2 * s, base - 9 * s - bob, cx + 3 * s + legB, base, coatDark, 2 * s);
  }
  const int hip = base - 9 * s - bob, shoulder = hip - 11 * s;
  // Body, a little leaned.
  for (int y = shoulder; y <= hip; ++y) {
    const int off = lean * (hip - y) / std::max(hip - shoulder, 1);
    for (int x = cx - 4 * s + off; x <= cx + 4 * s + off; ++x) c.Put(x, y, y < shoulder + 2 ? coatDark : coat);
  }
  if (f.marked) Line(c, cx - 4 * s + lean, shoulder + 2, cx + 4 * s, hip - 2, Shade(kSnow, 9), 2);
  const int headX = cx + lean, headY = shoulder - 4 * s;
  Ellipse(c, headX, headY, 3 * s, 3 * s, skin);
  // Helmet and eyes: the face looks down towards the attackers.
  Ellipse(c, headX, headY - 2 * s, 4 * s, 2 * s, metal);
  c.Put(headX - s, headY, ink), c.Put(headX + s, headY, ink);
  const int handX = cx + 6 * s + lean, handY = shoulder + 5 * s + armA;
  Line(c, cx + 3 * s + lean, shoulder + 2, handX, handY, coat, 2);
  Line(c, cx - 3 * s + lean, shoulder + 2, cx - 6 * s + lean, shoulder + 6 * s + armB, coat, 2);
  if (f.crossbow) {
    // Stock pointing down and forward, the bow across it.
    const int tipX = handX + 5 * s, tipY = handY + 3 * s;
    Line(c, handX - 2 * s, handY - 2 * s, tipX, tipY, wood, 2);
    Line(c, tipX - 4 * s, tipY + 3 * s, tipX + 2 * s, tipY - 4 * s, Shade(kWood, 5), 1);
    if (pose == kShoot && k > 0 && k <= n / 3) {
      const int len = 3 + k * 3;
      Line(c, tipX, tipY, std::min(tipX + len, w - 1), std::min(tipY + len / 2, h - 1), Shade(kSnow, 8), 1);
    }
  } else {
    // The spear, raised or thrust.
    const int tipX = handX + (pose == kStrike ? 8 * s : 2 * s), tipY = pose == kStrike ? handY + 6 * s : 2;
    Line(c, handX - (pose == kStrike ? 4 * s : 0), pose == kStrike ? handY - 3 * s : handY + 6 * s, tipX, tipY, wood,
         1);
    FillTriangle(c, tipX - 2, tipY, tipX + 2, tipY, tipX, tipY + (pose == kStrike ? 4 : -4), Shade(kStone, 8));
  }
  if (pose == kFlinch && k >= n / 2) {
    // Sparks where the blow lands.
    for (int i = 0; i < 4; ++i) c.Put(headX + 5 * s + i, headY + i * 2 - k % 3, Shade(kGold, 9 - i));
  }
  Outline(c, ink);
}

// The centre's group picture: a row of soldiers heaving a stone over the
// parapet, frame k of 10.
void DrawHeave(Canvas& c, int k) {
  const double t = k / 9.0;
  for (int i = 0; i < 5; ++i) {
    Canvas cell = c.Sub(i * c.width / 5, c.height / 4, c.width / 5, c.height * 3 / 4);
    DrawFigure(cell, {kNavy, kStone, false, false, false}, kStrike, (k + i) % 10, 10);
  }
  const int sx = static_cast<int>(c.width * (0.3 + 0.4 * t)),
            sy = static_cast<int>(c.height * (0.45 - 0.3 * std::sin(t * 3.1416)));
  FillEllipse(c, sx, sy, 9, 7, Shade(kStone, 4));
  FillEllipse(c, sx - 2, sy - 2, 4, 3, Shade(kStone, 6));
}

// A catapult: a timber frame with a throwing arm, arm angle by frame;
// struck frames shake and throw splinters.
void DrawCatapult(Canvas& c, int k, int n, bool struck, bool marked) {
  const int w = c.width, h = c.height, base = h - 8;
  const std::uint8_t beam = Shade(kWood, 3), light = Shade(kWood, 5), ink = Shade(kWood, 0);
  const int shake = struck ? ((k % 2) ? 2 : -2) : 0;
  FillRect(c, w / 5 + shake, base - 10, w * 3 / 5, 8, beam);
  Line(c, w / 4 + shake, base - 10, w / 2 + shake, base - h / 2, beam, 3);
  Line(c, w * 3 / 4 + shake, base - 10, w / 2 + shake, base - h / 2, beam, 3);
  for (int x : {w / 4, w * 3 / 4}) FillEllipse(c, x + shake, base, 5, 5, Shade(kWood, 2));
  // The arm swings from lying back to thrown forward and settles.
  const double a = struck ? -0.6
                          : -0.9 + 1.9 * std::sin(std::min(1.0, k / std::max(1.0, n * 0.4)) * 1.5708) -
                                (k > n / 2 ? 0.3 * (k - n / 2) / std::max(1, n / 2) : 0);
  const int px = w / 2 + shake, py = base - h / 2;
  const int ax = px + static_cast<int>(std::cos(a - 1.5708) * h * 0.45),
            ay = py + static_cast<int>(std::sin(a - 1.5708) * h * 0.45);
  Line(c, px - (ax - px) / 3, py - (ay - py) / 3, ax, ay, light, 3);
  FillEllipse(c, ax, ay, 4, 3, Shade(kStone, 3));
  if (marked) FillRect(c, w / 5 + shake, base - 22, 6, 10, Shade(kSnow, 9));
  if (struck)
    for (int i = 0; i < 6; ++i) {
      const std::uint32_t r = Hash(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(i));
      const int sx = w / 2 + static_cast<int>(r % 40) - 20, sy = base - 20 - static_cast<int>((r >> 8) % 30) - k * 2;
      Line(c, sx, sy, sx + 3, sy - 2, light, 1);
    }
  Outline(c, ink);
}

// An arrow at an angle (degrees, 0 = right, 90 = down), burning or not.
void DrawArrow(Canvas& c, int angle, bool fire) {
  const double a = angle * 3.14159 / 180;
  const int cx = c.width / 2, cy = c.height / 2, len = std::min(cx, cy) - 3;
  const int dx = static_cast<int>(std::cos(a) * len), dy = static_cast<int>(std::sin(a) * len);
  if (fire)
    for (int i = 0; i < 6; ++i)
      FillEllipse(c, cx + dx * i / 6, cy + dy * i / 6, 3 - i / 2, 3 - i / 2, Shade(i < 3 ? kOrange : kGold, 6 + i / 2));
  Line(c, cx - dx, cy - dy, cx + dx, cy + dy, Shade(kWood, 4), 1);
  FillEllipse(c, cx + dx, cy + dy, 2, 2, Shade(kStone, 8));
  Line(c, cx - dx, cy - dy, cx - dx - dy / 5, cy - dy + dx / 5, Shade(kSnow, 8), 1);
  Line(c, cx - dx, cy - dy, cx - dx + dy / 5, cy - dy - dx / 5, Shade(kSnow, 8), 1);
  Outline(c, Shade(kWood, 0));
}

void DrawStone(Canvas& c, int radius, bool fire, std::uint32_t seed) {
  const int cx = c.width / 2, cy = c.height / 2;
  if (fire) FillEllipse(c, cx - 2, cy - 2, radius + 3, radius + 2, Shade(kOrange, 6));
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x)
      if (x * x + y * y <= radius * radius + static_cast<int>(Hash(seed, static_cast<std::uint32_t>(x * 31 + y)) % 5))
        c.Put(cx + x, cy + y, Shade(kStone, 3 + (x + y < 0 ? 2 : 0) + (fire && x + y > radius / 2 ? 0 : 0)));
  if (fire) FillEllipse(c, cx + radius / 2, cy + radius / 2, 2, 2, Shade(kGold, 9));
  Outline(c, Shade(kWood, 0));
}

// The angle each arrow picture of the defenders points at (frames along a
// flight: rising, level, falling, steep), and whether it burns.
std::optional<std::pair<int, bool>> ArrowAngle(int id) {
  struct A {
    int id, angle;
    bool fire;
  };
  static constexpr A kArrows[] = {
      {7467, -15, false}, {7468, 10, false},  {7469, 40, false},  {7471, 65, false},  {7472, 70, false},
      {7424, -15, true},  {7425, 10, true},   {7426, 40, true},   {7428, 65, true},   {7429, 70, true},
      {7473, -10, false}, {7474, 15, false},  {7477, 40, false},  {7478, 60, false},  {7476, 75, false},
      {7430, -10, true},  {7431, 15, true},   {7434, 40, true},   {7435, 60, true},   {7433, 75, true},
      {7451, -50, false}, {7452, -20, false}, {7453, 20, false},  {7454, 50, false},  {7408, -50, true},
      {7409, -20, true},  {7410, 20, true},   {7411, 50, true},   {7483, 200, false}, {7484, 180, false},
      {7461, 135, false}, {7464, 110, false}, {7458, 220, false}, {7460, 200, false}, {7465, 90, false},
      {7440, 200, true},  {7441, 180, true},  {7418, 135, true},  {7421, 110, true},  {7415, 220, true},
      {7417, 200, true},  {7422, 90, true},   {7521, 45, false},  {7533, 45, false},  {7541, 45, false},
      {7545, 135, false},
  };
  for (const A& a : kArrows)
    if (a.id == id) return std::pair{a.angle, a.fire};
  return std::nullopt;
}

bool IsTurmoil(int id, int base) { return In(id, base, base + 39); }

}  // namespace
}  // namespace kit_siege_troop_art_defence

std::optional<PictureShape> GetSiegeDefenceShape(int id) {
  using namespace kit_siege_troop_art_defence;
  if (id == 6416 || In(id, 6417, 6425)) return PictureShape{160, 72, 1, true};
  if (In(id, 5998, 7145)) return PictureShape{32, 48, 1, true};
  if (In(id, 7146, 7193) || In(id, 7260, 7278)) return PictureShape{96, 96, 1, true};
  if (In(id, 7244, 7259)) return PictureShape{48, 48, 1, true};
  if (In(id, 7194, 7313)) return PictureShape{32, 48, 1, true};
  if (ArrowAngle(id)) return PictureShape{32, 32, 1, true};
  if (In(id, 7549, 7554)) return PictureShape{24, 24, 1, true};
  return std::nullopt;
}

bool DrawSiegeDefencePicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_siege_troop_art_defence;
  const int id = r.id;
  if (!GetSiegeDefenceShape(id)) return false;
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (In(id, 6416, 6425)) {
    DrawHeave(c, id - 6416);
  } else if (In(id, 5998, 6605)) {
    // Wall infantry: navy coats on the left, olive in the centre, teal on
    // the right; the rush group of the right wears crimson.
    const bool rushGroup = In(id, 6498, 6605);
    const int coat = id < 6180 ? kNavy : id < 6340 ? kOlive : rushGroup ? kCrimson : kTeal;
    const Figure f{coat, kStone, false, false, false};
    int base = 0;
    for (int b : {6026, 6196, 6356, 6526})
      if (IsTurmoil(id, b)) base = b;
    if (In(id, 6498, 6504))
      DrawFigure(c, f, kRun, id - 6498, 7);
    else if (In(id, 6526, 6535))
      DrawFigure(c, f, kStrike, id - 6526, 10);
    else if (base)
      DrawFigure(c, f, kMill, (id - base) % 10, 10);
    else if (In(id, 6096, 6103) || In(id, 6256, 6263) || In(id, 6426, 6433) || In(id, 6566, 6573))
      DrawFigure(c, f, kStand, id % 8, 8);
    else
      DrawFigure(c, f, kFlinch, (id - 6120) % 8, 8);
  } else if (In(id, 6606, 7145)) {
    const int coat = id < 6800 ? kNavy : id < 7000 ? kOlive : kTeal;
    const Figure f{coat, kStone, true, false, false};
    int base = 0;
    for (int b : {6674, 6854, 7034})
      if (IsTurmoil(id, b)) base = b;
    if (In(id, 6654, 6663) || In(id, 6814, 6823) || In(id, 6834, 6843) || In(id, 7014, 7023))
      DrawFigure(c, f, kShoot, (id - 6654) % 10, 10);
    else if (base)
      DrawFigure(c, f, kMill, (id - base) % 10, 10);
    else if (In(id, 6714, 6721) || In(id, 6894, 6901) || In(id, 7074, 7081))
      DrawFigure(c, f, kStand, id % 8, 8);
    else
      DrawFigure(c, f, kFlinch, (id - 6730) % 8, 8);
  } else if (In(id, 7146, 7193)) {
    const bool struck = In(id, 7157, 7164) || In(id, 7186, 7193);
    const int first = struck ? (id < 7175 ? 7157 : 7186) : id < 7165 ? 7146 : id < 7175 ? 7165 : 7175;
    DrawCatapult(c, id - first, struck ? 8 : 10, struck, false);
  } else if (In(id, 7260, 7278)) {
    const bool struck = id >= 7271;
    DrawCatapult(c, struck ? id - 7271 : id - 7260, struck ? 8 : 10, struck, true);
  } else if (In(id, 7194, 7313)) {
    // The turncoats: the attackers' colours with a white sash.
    const bool cavalry = In(id, 7227, 7259), crossbow = In(id, 7279, 7313);
    const Figure f{cavalry ? kPurple : crossbow ? kOrange : kLacquer, kGold, crossbow, true, cavalry};
    const int first = cavalry ? 7244 : crossbow ? 7296 : 7211;
    if (crossbow && id < 7296)
      DrawFigure(c, f, kShoot, id - 7286, 10);
    else if (id < first + 8)
      DrawFigure(c, f, cavalry ? kRide : kStand, id - first, 8);
    else
      DrawFigure(c, f, kFlinch, (id - first) % 8, 8);
  } else if (const auto arrow = ArrowAngle(id)) {
    DrawArrow(c, arrow->first, arrow->second);
  } else {
    const int k = (id - 7549) % 3;
    DrawStone(c, 9 - k * 2, id >= 7552, Hash(static_cast<std::uint32_t>(id), r.seed));
  }
  if (LabelsWanted()) DrawIdLabel(c, id);
  return true;
}

}  // namespace tavo::tool::art
