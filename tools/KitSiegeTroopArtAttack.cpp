// The attackers' pictures of the siege screen: foot soldiers, riders,
// crossbowmen and tower crews seen from behind as they face the wall, one
// pose per frame so that a cycle reads as motion (running, climbing,
// striking, shooting, reeling, milling, idling, digging); the ladders, rams,
// catapults, the siege towers with their screens, arrows and stones. All are
// sprites (index 0 clear).
#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_siege_troop_art_attack {
namespace {

bool In(int id, int first, int last) { return id >= first && id <= last; }

enum Kind { kFoot, kCrossbow, kRider };
enum Pose { kIdle, kRun, kClimb, kStrike, kShoot, kReel, kTurmoil, kDig };

struct Figure {
  Kind kind;
  Pose pose;
  int frame;  // within the cycle
  int ramp;   // the coat
};

// Which pose a picture id shows (first match wins).
struct PoseRun {
  int first, last, cycle;
  Kind kind;
  Pose pose;
};
constexpr PoseRun kPoses[] = {
    // attacking infantry
    {4339, 4345, 7, kFoot, kRun},      {4346, 4352, 7, kFoot, kRun},     {4353, 4359, 7, kFoot, kRun},
    {4360, 4367, 8, kFoot, kClimb},    {4368, 4407, 10, kFoot, kTurmoil}, {4408, 4415, 8, kFoot, kIdle},
    {4480, 4486, 7, kFoot, kRun},      {4487, 4494, 8, kFoot, kClimb},   {4495, 4498, 4, kFoot, kIdle},
    {4499, 4512, 7, kFoot, kRun},      {4513, 4519, 7, kFoot, kRun},     {4520, 4526, 7, kFoot, kRun},
    {4527, 4567, 10, kFoot, kTurmoil}, {4568, 4575, 8, kFoot, kIdle},    {4576, 4599, 8, kFoot, kReel},
    {4608, 4626, 8, kFoot, kClimb},    {4627, 4638, 12, kFoot, kDig},    {4639, 4639, 1, kFoot, kIdle},
    {4640, 4653, 7, kFoot, kRun},      {4668, 4707, 10, kFoot, kTurmoil}, {4708, 4715, 8, kFoot, kIdle},
    {4716, 4725, 10, kFoot, kStrike},  {4726, 4731, 6, kFoot, kRun},     {4748, 4779, 8, kFoot, kReel},
    {4332, 4779, 8, kFoot, kIdle},
    // cavalry
    {4808, 4847, 10, kRider, kTurmoil}, {4848, 4855, 8, kRider, kIdle},   {4888, 4901, 7, kRider, kRun},
    {4916, 4955, 10, kRider, kTurmoil}, {4956, 4963, 8, kRider, kIdle},   {4964, 4979, 8, kRider, kReel},
    {4996, 5016, 7, kRider, kRun},      {5024, 5033, 10, kRider, kStrike}, {5034, 5063, 10, kRider, kTurmoil},
    {5064, 5071, 8, kRider, kIdle},     {5072, 5087, 8, kRider, kReel},   {4780, 5103, 8, kRider, kIdle},
    // crossbowmen and tower crews
    {5391, 5397, 7, kCrossbow, kRun},    {5412, 5419, 8, kCrossbow, kClimb}, {5420, 5459, 10, kCrossbow, kShoot},
    {5460, 5467, 8, kCrossbow, kIdle},   {5539, 5545, 7, kCrossbow, kRun},   {5568, 5607, 10, kCrossbow, kShoot},
    {5648, 5657, 10, kCrossbow, kShoot}, {5658, 5665, 8, kCrossbow, kIdle},  {5666, 5729, 8, kCrossbow, kReel},
    {5730, 5757, 7, kCrossbow, kRun},    {5758, 5765, 8, kCrossbow, kClimb}, {5766, 5805, 10, kCrossbow, kShoot},
    {5806, 5813, 8, kCrossbow, kIdle},   {5822, 5877, 8, kCrossbow, kReel},  {5384, 5877, 8, kCrossbow, kIdle},
    {6168, 6181, 7, kFoot, kRun},        {6189, 6195, 7, kFoot, kRun},       {6206, 6215, 10, kFoot, kStrike},
    {6335, 6341, 7, kFoot, kRun},        {6366, 6375, 8, kFoot, kReel},      {6606, 6619, 7, kCrossbow, kRun},
    {6684, 6693, 10, kCrossbow, kStrike}, {6987, 6993, 7, kCrossbow, kClimb}, {7044, 7053, 10, kCrossbow, kClimb},
    // the tower that came over, the turncoats
    {7286, 7295, 10, kCrossbow, kShoot}, {7296, 7303, 8, kCrossbow, kIdle},  {7304, 7311, 8, kCrossbow, kReel},
    {7314, 7320, 7, kFoot, kRun},        {7321, 7330, 10, kFoot, kStrike},   {7331, 7338, 8, kFoot, kIdle},
    {7339, 7346, 8, kFoot, kReel},       {7373, 7382, 10, kCrossbow, kShoot}, {7383, 7390, 8, kCrossbow, kIdle},
    {7391, 7398, 8, kCrossbow, kReel},
};

std::optional<Figure> FigureOf(int id) {
  // Engines and their pieces are drawn apart.
  if (In(id, 5878, 5997) || In(id, 7312, 7313) || In(id, 7347, 7372)) return std::nullopt;
  for (const PoseRun& p : kPoses)
    if (In(id, p.first, p.last)) {
      // Turncoats wear the defenders' colour with the attackers' sash.
      const int ramp = In(id, 7286, 7398) ? kNavy : p.kind == kRider ? kOrange : p.kind == kCrossbow ? kOlive : kLacquer;
      return Figure{p.kind, p.pose, (id - p.first) % std::max(p.cycle, 1), ramp};
    }
  return std::nullopt;
}

// A soldier seen from behind, his feet at (cx, base), `s` pixels a unit.
void Soldier(Canvas& c, int cx, int base, int s, const Figure& f) {
  const double t = f.frame * 6.2832 / (f.pose == kTurmoil || f.pose == kStrike || f.pose == kShoot ? 10 : 8);
  int lean = 0, legA = 0, legB = 0, armL = -4, armR = -4, drop = 0;
  switch (f.pose) {
    case kIdle:
      drop = f.frame % 4 == 2 ? 1 : 0;
      armR = -3 - (f.frame % 8 < 4 ? 1 : 0);
      break;
    case kRun:
      lean = -1;
      legA = static_cast<int>(std::lround(3 * std::sin(f.frame * 6.2832 / 7)));
      legB = -legA;
      armL = -5 + legA, armR = -5 - legA;
      drop = f.frame % 2;
      break;
    case kClimb:
      armL = -10 + (f.frame % 2) * 3, armR = -7 - (f.frame % 2) * 3;
      legA = (f.frame % 2) ? 2 : -1, legB = -legA;
      break;
    case kStrike:
      armR = -12 + static_cast<int>(std::lround(8 * std::sin(t)));
      lean = f.frame < 5 ? -1 : 1;
      break;
    case kShoot:
      armL = armR = -7;
      lean = f.frame == 3 ? 1 : 0;
      break;
    case kReel:
      lean = std::min(f.frame, 5);
      drop = std::max(0, f.frame - 4) * 2;
      armL = -8, armR = -2;
      break;
    case kTurmoil:
      lean = static_cast<int>(std::lround(2 * std::sin(t * 2)));
      armL = -10 + f.frame % 3, armR = -9 - f.frame % 4;
      legA = f.frame % 3 - 1;
      break;
    case kDig:
      lean = 2 + f.frame % 3;
      armL = armR = -3 + (f.frame % 4);
      drop = 2;
      break;
  }
  const int hip = base - 7 * s + drop;
  const std::uint8_t coat = Shade(f.ramp, 4), dark = Shade(f.ramp, 2);
  // Legs.
  Line(c, cx - s, hip, cx - 2 * s + legA * s / 2, base, Shade(kStone, 1), std::max(1, s));
  Line(c, cx + s, hip, cx + 2 * s + legB * s / 2, base, Shade(kStone, 1), std::max(1, s));
  // Body, leaning.
  const int shoulder = hip - 8 * s;
  const int sx = cx + lean * s;
  FillTriangle(c, cx - 3 * s, hip, cx + 3 * s, hip, sx, shoulder, coat);
  FillRect(c, sx - 3 * s, shoulder, 6 * s + 1, 4 * s, coat);
  Line(c, cx - 3 * s, hip, cx + 3 * s, hip, dark, std::max(1, s / 2));
  // Arms.
  Line(c, sx - 3 * s, shoulder + s, sx - 5 * s, shoulder + armL * s / 2 + 4 * s, coat, std::max(1, s));
  Line(c, sx + 3 * s, shoulder + s, sx + 5 * s, shoulder + armR * s / 2 + 4 * s, coat, std::max(1, s));
  // Head from behind: hair and a helmet rim.
  FillEllipse(c, sx, shoulder - 3 * s, 2 * s + 1, 2 * s + 1, Shade(kWood, 1));
  Line(c, sx - 2 * s, shoulder - 3 * s, sx + 2 * s, shoulder - 3 * s, Shade(kStone, 5));
  // Weapon.
  const int hx = sx + 5 * s, hy = shoulder + armR * s / 2 + 4 * s;
  if (f.kind == kCrossbow) {
    // The bow held across, pointing up at the wall.
    Line(c, hx - 5 * s, hy - s, hx + 2 * s, hy - s, Shade(kWood, 3), std::max(1, s));
    Line(c, hx - 2 * s, hy - 4 * s, hx - 2 * s, hy + s, Shade(kWood, 5));
    if (f.pose == kShoot && f.frame == 3) FillEllipse(c, hx - 2 * s, hy - 6 * s, s, s, Shade(kSnow, 9));
  } else if (f.pose == kDig) {
    Line(c, hx, hy, hx - 2 * s, base, Shade(kWood, 3), std::max(1, s));
    FillRect(c, hx - 3 * s, base - 2 * s, 3 * s, 2 * s, Shade(kStone, 6));
  } else {
    // A spear or a sword raised toward the wall.
    const int tipx = hx + (f.pose == kStrike ? -4 * s : s), tipy = hy - (f.pose == kStrike ? 6 : 10) * s;
    Line(c, hx, hy + 2 * s, tipx, tipy, Shade(kWood, 3), std::max(1, s));
    FillTriangle(c, tipx - s, tipy, tipx + s, tipy, tipx, tipy - 3 * s, Shade(kStone, 8));
  }
  // The banner pole of the attackers on the back.
  Line(c, sx - 2 * s, shoulder, sx - 3 * s, shoulder - 7 * s, Shade(kWood, 2));
  FillRect(c, sx - 3 * s - 3 * s, shoulder - 7 * s, 3 * s, 3 * s, Shade(f.ramp, 7));
}

void Rider(Canvas& c, int cx, int base, int s, const Figure& f) {
  const int gait = f.pose == kRun ? f.frame % 7 : f.frame % 4;
  const int rear = f.pose == kTurmoil ? (f.frame % 5) : f.pose == kReel ? std::min(f.frame, 6) : 0;
  const int body = base - 8 * s - rear / 2;
  // The horse from behind and a little from the side: rump, legs, neck.
  for (int leg = 0; leg < 4; ++leg) {
    const int lx = cx - 5 * s + leg * 3 * s;
    const int swing = f.pose == kRun ? static_cast<int>(std::lround(2 * std::sin((gait + leg * 2) * 0.9))) : 0;
    Line(c, lx, body + 2 * s, lx + swing * s / 2, base - (leg % 2 ? rear / 2 : 0), Shade(kEarth, 2), std::max(1, s));
  }
  FillEllipse(c, cx, body, 7 * s, 4 * s, Shade(kEarth, 4));
  FillEllipse(c, cx - 6 * s, body - 4 * s - rear, 2 * s, 3 * s, Shade(kEarth, 3));
  Line(c, cx + 6 * s, body - s, cx + 8 * s, body + 3 * s, Shade(kWood, 1), std::max(1, s));  // tail
  Figure rider = f;
  rider.pose = f.pose == kRun ? kIdle : f.pose;
  Soldier(c, cx, body - 2 * s, s, rider);
}

// The two ladders as the screen stands them (tops left at (132, 240) and
// (624, 136)): the near one from the battlements down to the wall's foot
// (y 592), along the front squad's climb from (228, 540); the far one down
// past the gate house's right-hand corner onto the field, so that it never
// stands on the gate house's roof.
struct Lean {
  int width, height, topX, footX;
};
constexpr Lean kLadderLean[2] = {{144, 352, 16, 124}, {152, 320, 24, 132}};

// A scaling ladder leaning on the wall: its top hooks over the battlements
// at the picture's upper edge (centre at topX), its foot stands on the field
// at the lower edge (centre at footX), where the climbers take it.
void Ladder(Canvas& c, int topX, int footX) {
  const std::uint8_t wood = Shade(kWood, 4), dark = Shade(kWood, 2);
  const int h = c.height, half = 12;
  const auto centre = [&](int y) { return topX + (footX - topX) * y / std::max(h - 1, 1); };
  Line(c, centre(2) - half, 2, centre(h - 3) - half - 2, h - 3, wood, 3);
  Line(c, centre(2) + half, 2, centre(h - 3) + half + 2, h - 3, wood, 3);
  for (int y = 12; y < h - 4; y += 14) Line(c, centre(y) - half, y, centre(y) + half, y, dark, 2);
  FillRect(c, centre(0) - half - 3, 0, 6, 4, Shade(kStone, 5));
  FillRect(c, centre(0) + half - 3, 0, 6, 4, Shade(kStone, 5));
}

// A ram under its roof, rolling (frames 0-4) or swinging its beam (5-16).
void Ram(Canvas& c, int k) {
  const int w = c.width, h = c.height;
  const int wheel = k < 5 ? k : 0;
  const int swing = k < 5 ? 0 : static_cast<int>(std::lround(8 * std::sin((k - 5) * 6.2832 / 12)));
  for (int x : {w / 4, w * 3 / 4}) {
    FillEllipse(c, x, h - 9, 8, 8, Shade(kWood, 1));
    FillEllipse(c, x, h - 9, 5, 5, Shade(kWood, 4));
    const double a = wheel * 0.6;
    Line(c, x - static_cast<int>(5 * std::cos(a)), h - 9 - static_cast<int>(5 * std::sin(a)),
         x + static_cast<int>(5 * std::cos(a)), h - 9 + static_cast<int>(5 * std::sin(a)), Shade(kWood, 0));
  }
  FillRect(c, 8, h - 22, w - 16, 8, Shade(kWood, 3));
  // The roof stands on the cart whatever the picture's height.
  FillTriangle(c, 4, h - 22, w - 4, h - 22, w / 2, h - 58, Shade(kLeaf, 3));
  FillTriangle(c, 10, h - 24, w - 10, h - 24, w / 2, h - 52, Shade(kLeaf, 5));
  // The beam pointing up-left at the gate.
  Line(c, w / 2 + 14 + swing, h - 26, 6 + swing, h - 40, Shade(kWood, 2), 5);
  FillEllipse(c, 6 + swing, h - 40, 5, 5, Shade(kStone, 6));
}

// The catapult: arm up (frames of the throw), down (rest) or shaking (struck).
void Catapult(Canvas& c, int k, bool struck, int ramp) {
  const int w = c.width, h = c.height;
  const double angle = struck ? 0.3 + 0.15 * (k % 2) : 0.2 + 1.3 * std::sin(std::min(k, 9) * 3.14159 / 9);
  FillRect(c, w / 6, h - 18, w * 2 / 3, 8, Shade(kWood, 3));
  for (int x : {w / 4, w * 3 / 4}) FillEllipse(c, x, h - 8, 7, 7, Shade(kWood, 1));
  Line(c, w / 2, h - 18, w / 2, h / 3, Shade(kWood, 2), 4);
  const int ax = w / 2 - static_cast<int>(w * 0.4 * std::cos(angle)), ay = h / 3 - static_cast<int>(h * 0.35 * std::sin(angle));
  Line(c, w / 2 + 10, h / 3 + 6, ax, ay, Shade(kWood, 4), 3);
  FillEllipse(c, ax, ay, 4, 3, Shade(ramp, 5));
  if (struck && k > 0) FillEllipse(c, w / 2 + 8, h / 2, 3 + k, 2 + k / 2, Shade(kStone, 7));
}

void Tower(Canvas& c, int ramp, bool small) {
  const int w = c.width, h = c.height;
  Texture(c, 4, 8, w - 8, h - 12, kWood, 2, 5, 7, 6, 0, 0, true);
  for (int y = 16; y < h - 8; y += small ? 12 : 20) Line(c, 4, y, w - 5, y, Shade(kWood, 1), 2);
  Line(c, 4, 8, w - 5, h - 8, Shade(kWood, 1), 2);
  Line(c, w - 5, 8, 4, h - 8, Shade(kWood, 1), 2);
  FillRect(c, 0, 0, w, 10, Shade(kWood, 6));
  for (int x : {10, w - 10}) FillEllipse(c, x, h - 6, 6, 6, Shade(kWood, 0));
  FillRect(c, w / 2 - 4, 0, 8, 6, Shade(ramp, 6));
}

void Screen(Canvas& c, int ramp) {
  FillRect(c, 0, c.height / 3, c.width, c.height * 2 / 3, Shade(kWood, 4));
  for (int x = 4; x < c.width; x += 8) Line(c, x, c.height / 3, x, c.height - 1, Shade(kWood, 2));
  FillRect(c, 0, c.height / 3, c.width, 3, Shade(ramp, 5));
}

// Arrows point up at the wall (attackers) or down at the camp (the defectors);
// fire arrows burn at the head.
void Arrow(Canvas& c, int id) {
  const bool down = In(id, 7475, 7482) || In(id, 7432, 7439);
  const bool fire = In(id, 7399, 7441);
  const int k = (id - 7399) % 4;
  const double a = (down ? 0.5 : -2.2) + k * 0.35;
  const int cx = c.width / 2, cy = c.height / 2, len = c.width / 2 - 3;
  const int tx = cx + static_cast<int>(len * std::cos(a)), ty = cy + static_cast<int>(len * std::sin(a));
  Line(c, 2 * cx - tx, 2 * cy - ty, tx, ty, Shade(kWood, 3), 1);
  FillEllipse(c, tx, ty, 1, 1, Shade(kStone, 8));
  if (fire) {
    FillEllipse(c, tx, ty, 3, 3, Shade(kOrange, 6));
    FillEllipse(c, tx, ty, 1, 1, Shade(kGold, 9));
  }
}

void Stone(Canvas& c, int id) {
  const bool fire = In(id, 7552, 7554);
  const int r = c.width / 2 - 4 - (id - (fire ? 7552 : 7549));
  FillEllipse(c, c.width / 2, c.height / 2, r, r, Shade(kStone, 4));
  FillEllipse(c, c.width / 2 - r / 3, c.height / 2 - r / 3, r / 3, r / 3, Shade(kStone, 7));
  if (fire) {
    FillEllipse(c, c.width / 2 + r / 2, c.height / 2 + r / 2, r / 2 + 1, r / 2 + 1, Shade(kOrange, 6));
    FillEllipse(c, c.width / 2 + r / 2, c.height / 2 + r / 2, r / 4 + 1, r / 4 + 1, Shade(kGold, 9));
  }
}

}  // namespace
}  // namespace kit_siege_troop_art_attack

std::optional<PictureShape> GetSiegeAttackArtShape(int id) {
  using namespace kit_siege_troop_art_attack;
  if (In(id, 5880, 5881)) {
    const Lean& l = kLadderLean[id - 5880];
    return PictureShape{l.width, l.height, 1, true};
  }
  if (id == 5882) return PictureShape{72, 40, 1, true};
  if (id == 5883) return PictureShape{104, 200, 1, true};
  // The three rams at the gate stop with their top on the gate house's
  // plaque: their pictures reach down to the gate's foot, the ram drawn at
  // the bottom.
  if (In(id, 5901, 5951)) return PictureShape{96, 156, 1, true};
  if (In(id, 5884, 5968)) return PictureShape{96, 64, 1, true};
  if (In(id, 5969, 5997)) return PictureShape{96, 80, 1, true};
  if (id == 7312) return PictureShape{48, 24, 1, true};
  if (id == 7313) return PictureShape{56, 120, 1, true};
  if (In(id, 7347, 7372)) return PictureShape{64, 56, 1, true};
  if (In(id, 7286, 7311) || In(id, 7314, 7398)) return PictureShape{32, 32, 1, true};
  if (In(id, 7399, 7548)) return PictureShape{24, 24, 1, true};
  if (In(id, 7549, 7554)) return PictureShape{16, 16, 1, true};
  return std::nullopt;
}

bool DrawSiegeAttackPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_siege_troop_art_attack;
  const int id = r.id;
  const std::optional<Figure> figure = FigureOf(id);
  if (!figure && !GetSiegeAttackArtShape(id)) return false;
  if (!StartsWith(r.fileName, "G_KUNIT") && !StartsWith(r.fileName, "G_KYA")) return false;
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (figure && !In(id, 7286, 7311) && !In(id, 7314, 7398)) {
    const int s = std::max(1, c.height / 24);
    if (figure->kind == kRider)
      Rider(c, c.width / 2, c.height - 3, s, *figure);
    else
      Soldier(c, c.width / 2, c.height - 3, s, *figure);
  } else if (figure) {
    Soldier(c, c.width / 2, c.height - 2, 1, *figure);
  } else if (In(id, 5880, 5881)) {
    const Lean& l = kLadderLean[id - 5880];
    Ladder(c, l.topX, l.footX);
  } else if (id == 5882) {
    Screen(c, kLacquer);
  } else if (id == 5883) {
    Tower(c, kLacquer, false);
  } else if (In(id, 5884, 5968)) {
    Ram(c, (id - 5884) % 17);
  } else if (In(id, 5969, 5997)) {
    const int k = id - 5969;
    Catapult(c, k >= 21 ? k - 21 : k % 10, k >= 21, kLacquer);
  } else if (id == 7312) {
    Screen(c, kNavy);
  } else if (id == 7313) {
    Tower(c, kNavy, true);
  } else if (In(id, 7347, 7372)) {
    const int k = id - 7347;
    Catapult(c, k >= 11 ? k - 11 : k, k >= 11, kNavy);
  } else if (In(id, 7399, 7548)) {
    Arrow(c, id);
  } else {
    Stone(c, id);
  }
  Outline(c, Shade(kWood, 0));
  return true;
}

}  // namespace tavo::tool::art
