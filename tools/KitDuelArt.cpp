// The duel's pictures: the two duelists (A in red facing right, B in blue
// facing left) and the beast in every pose of their actions, and the
// effect overlays (rings of a cry, the trails of the combinations, sparks,
// dust and a glow). A pose stands for two neighbouring frame codes of the
// duel's figure sequences, so the pose number tells what the figure does.
#include <cmath>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_duel_art {
namespace {

constexpr int kFirstA = 7918, kFirstB = 8203, kPoses = 130;
constexpr int kFirstBeast = 8378, kBeastFirstPose = 65, kBeastFallen = 44;
constexpr int kFirstEffect = 7753, kLastEffect = 7807;
constexpr int kIdleA = 7908, kIdleB = 8193, kIdleBeast = 8433;

// What a pose shows, from the runs of frame codes it stands for.
enum class Act { Speak, Listen, Stand, Swing, Hit, Dodge, Counter, Countered, Cry, Walk, Triumph, Fall };
struct PoseInfo {
  Act act;
  int step;   // the pose's place in its run
  int steps;  // the length of the run
  int kind;   // which swing or cry
};

PoseInfo PoseOf(int pose) {
  // The last pose holds every code of the fall after its first: lying.
  if (pose >= kPoses - 1) return {Act::Fall, 13, 14, 0};
  const int code = pose * 2;
  struct Run {
    int first, count;
    Act act;
    int kind;
  };
  static constexpr Run kRuns[] = {
      {0, 15, Act::Speak, 0},    {15, 10, Act::Listen, 0},    {25, 30, Act::Stand, 0},   {55, 10, Act::Stand, 0},
      {65, 16, Act::Swing, 0},   {81, 16, Act::Swing, 1},     {97, 16, Act::Swing, 2},   {113, 10, Act::Hit, 0},
      {123, 12, Act::Dodge, 0},  {135, 16, Act::Counter, 0},  {151, 10, Act::Countered, 0},
      {161, 16, Act::Cry, 0},    {177, 16, Act::Cry, 1},      {193, 16, Act::Cry, 2},    {209, 32, Act::Walk, 0},
      {241, 16, Act::Triumph, 0}, {257, 28, Act::Fall, 0},
  };
  for (const Run& r : kRuns)
    if (code >= r.first && code < r.first + r.count) return {r.act, (code - r.first) / 2, (r.count + 1) / 2, r.kind};
  return {Act::Fall, 13, 14, 0};
}

// One officer's figure, drawn facing right; `flip` mirrors it.
void DrawOfficer(Canvas& c, const PoseInfo& p, int robeRamp, bool flip) {
  const int w = c.width, h = c.height;
  auto X = [&](int x) { return flip ? w - 1 - x : x; };
  const std::uint8_t robe = Shade(robeRamp, 4), robeDark = Shade(robeRamp, 2), skin = Shade(kSkin, 6);
  const std::uint8_t ink = Shade(kStone, 0), steel = Shade(kStone, 8), shaft = Shade(kWood, 3);
  const double t = p.steps > 1 ? static_cast<double>(p.step) / (p.steps - 1) : 0.0;
  if (p.act == Act::Fall && p.step >= 3) {
    // Lying on his back, head towards his foe, legs and an arm flung out,
    // the weapon dropped beside him: a fallen man, not a patch of cloth.
    const int gy = h - 6;
    Line(c, X(w / 2 - 12), gy, X(4), gy + 2, robeDark, 3);
    Line(c, X(w / 2 - 12), gy - 1, X(6), gy - 5, robeDark, 3);
    FillEllipse(c, X(w / 2 - 2), gy - 2, 13, 4, robe);
    Line(c, X(w / 2 + 4), gy - 4, X(w / 2 + 10), gy - 12, robe, 2);
    FillEllipse(c, X(w / 2 + 10), gy - 12, 2, 2, skin);
    FillEllipse(c, X(w / 2 + 15), gy - 3, 4, 4, skin);
    FillRect(c, flip ? X(w / 2 + 21) : w / 2 + 19, gy - 6, 3, 6, ink);  // the hair knot on the ground
    Line(c, X(w / 2 - 6), gy + 4, X(w - 3), gy + 3, shaft, 2);
    Outline(c, ink);
    return;
  }
  int lean = 0, crouch = 0;
  if (p.act == Act::Hit || p.act == Act::Countered || p.act == Act::Fall) lean = -4 - (p.step % 3);
  if (p.act == Act::Dodge) crouch = 6, lean = -6;
  if (p.act == Act::Swing || p.act == Act::Counter) lean = static_cast<int>(4 * t);
  const int bx = w / 2 + lean, top = 10 + crouch;
  // Legs: apart when walking or striking.
  const int stride = p.act == Act::Walk ? (p.step % 2 ? 6 : -2) : (p.act == Act::Swing ? 5 : 3);
  Line(c, X(bx - 2), h - 18, X(bx - stride), h - 2, robeDark, 3);
  Line(c, X(bx + 2), h - 18, X(bx + stride), h - 2, robeDark, 3);
  // Robe and head.
  FillTriangle(c, X(bx - 9), h - 14, X(bx + 9), h - 14, X(bx), top + 8, robe);
  FillEllipse(c, X(bx), top + 14, 7, 9, robe);
  FillEllipse(c, X(bx), top + 2, 5, 5, skin);
  FillRect(c, flip ? X(bx + 4) : bx - 4, top - 4, 9, 3, ink);  // hair knot band
  // The spear: its angle follows the action.
  double angle = -0.5;  // raised forward
  if (p.act == Act::Swing || p.act == Act::Counter) {
    static constexpr double kFrom[3] = {-0.2, -1.6, 0.9}, kTo[3] = {0.0, 0.7, -0.6};
    const int k = p.kind % 3;
    angle = kFrom[k] + (kTo[k] - kFrom[k]) * t;
  } else if (p.act == Act::Cry || p.act == Act::Triumph) {
    angle = -1.3;
  } else if (p.act == Act::Hit || p.act == Act::Countered || p.act == Act::Fall) {
    angle = -2.4;
  } else if (p.act == Act::Dodge) {
    angle = 0.4;
  }
  const int hx = bx + 6, hy = top + 14;
  const int ex = hx + static_cast<int>(22 * std::cos(angle)), ey = hy + static_cast<int>(22 * std::sin(angle));
  const int sx = hx - static_cast<int>(10 * std::cos(angle)), sy = hy - static_cast<int>(10 * std::sin(angle));
  Line(c, X(sx), sy, X(ex), ey, shaft, 2);
  Line(c, X(ex), ey, X(ex + static_cast<int>(5 * std::cos(angle))), ey + static_cast<int>(5 * std::sin(angle)), steel,
       2);
  FillEllipse(c, X(hx), hy, 2, 2, skin);
  if (p.act == Act::Speak || p.act == Act::Cry) FillRect(c, flip ? X(bx + 3) : bx + 2, top + 3, 2, 2, ink);  // the open mouth
  Outline(c, ink);
}

// The beast, facing left (it stands on the right).
void DrawBeast(Canvas& c, const PoseInfo& p) {
  const int w = c.width, h = c.height;
  const std::uint8_t fur = Shade(kOrange, 5), pale = Shade(kPaper, 8), ink = Shade(kStone, 0);
  if (p.act == Act::Fall && p.step >= 3) {
    FillEllipse(c, w / 2, h - 10, 24, 7, fur);
    FillEllipse(c, 10, h - 12, 8, 6, fur);
    for (int k = 0; k < 5; ++k) Line(c, 20 + 7 * k, h - 16, 22 + 7 * k, h - 5, ink);
    Outline(c, ink);
    return;
  }
  int lift = 0, dx = 0;
  if (p.act == Act::Swing || p.act == Act::Counter) lift = static_cast<int>(10 * std::sin(3.14159 * p.step / std::max(p.steps - 1, 1))), dx = -p.step;
  if (p.act == Act::Hit || p.act == Act::Countered) dx = 3 + p.step % 3;
  if (p.act == Act::Dodge) dx = 6, lift = 3;
  const int by = h - 22 - lift, bx = w / 2 + dx;
  // Legs, body, tail, head.
  const int gait = p.act == Act::Walk ? (p.step % 2 ? 4 : -4) : 0;
  for (int k : {-14, -6, 8, 16}) Line(c, bx + k, by + 6, bx + k + (k < 0 ? gait : -gait), h - 2, fur, 4);
  FillEllipse(c, bx + 2, by, 22, 11, fur);
  FillEllipse(c, bx + 2, by + 5, 16, 5, pale);
  Line(c, bx + 22, by - 4, bx + 30, by - 14 - (p.step % 3), fur, 3);
  FillEllipse(c, bx - 20, by - 8 + (p.act == Act::Cry ? -3 : 0), 10, 9, fur);
  FillEllipse(c, bx - 24, by - 4, 5, 4, pale);
  for (int k = 0; k < 5; ++k) Line(c, bx - 10 + 7 * k, by - 10, bx - 12 + 7 * k, by + 2, ink, 2);
  FillEllipse(c, bx - 23, by - 11, 1, 1, Shade(kGold, 8));
  if (p.act == Act::Speak || p.act == Act::Cry || p.act == Act::Swing)
    FillTriangle(c, bx - 30, by - 4, bx - 22, by - 2, bx - 26, by + 2, Shade(kCrimson, 3));  // the open jaws
  Outline(c, ink);
}

void DrawEffect(Canvas& c, int k, bool left) {
  const int w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  if (k <= 8) {
    // The rings of a cry, wider with each frame of the three.
    const int ramp = k / 3 == 0 ? kGold : k / 3 == 1 ? kCrimson : kSky;
    const int r = 10 + 8 * (k % 3);
    for (int a = 0; a < 64; ++a) {
      const double t = a * 6.28318 / 64;
      c.Put(cx + static_cast<int>(r * std::cos(t)), cy + static_cast<int>(r * std::sin(t)), Shade(ramp, 8));
      c.Put(cx + static_cast<int>((r - 2) * std::cos(t)), cy + static_cast<int>((r - 2) * std::sin(t)), Shade(ramp, 6));
    }
    return;
  }
  if (k <= 21) {
    // A blade's trail: an arc whose sweep differs by combination.
    const double from = -1.2 + 0.2 * (k - 9), to = from + 2.0;
    for (int a = 0; a <= 40; ++a) {
      const double t = from + (to - from) * a / 40;
      const int x = cx + static_cast<int>(24 * std::cos(t)) * (left ? -1 : 1), y = cy + static_cast<int>(24 * std::sin(t));
      FillEllipse(c, x, y, 1 + a / 14, 1 + a / 14, Shade(kSky, 6 + a / 14));
    }
    return;
  }
  if (k <= 25) {
    // Sparks: a star that grows, glows and fades; the flash is a white burst.
    const int size = k == 25 ? 20 : 8 + 5 * (k - 22);
    const std::uint8_t colour = k == 25 ? Shade(kSnow, 9) : k == 24 ? Shade(kGold, 5) : Shade(kGold, 9);
    for (int a = 0; a < 8; ++a) {
      const double t = a * 3.14159 / 4;
      Line(c, cx, cy, cx + static_cast<int>(size * std::cos(t)), cy + static_cast<int>(size * std::sin(t)), colour, 2);
    }
    FillEllipse(c, cx, cy, size / 3, size / 3, colour);
    return;
  }
  if (k == 28) {
    for (int i = 0; i < 6; ++i) FillEllipse(c, 10 + 9 * i, h - 10 - (i % 2) * 4, 7, 5, Shade(kSand, 5 + i % 3));
    return;
  }
  // A soft glow around the winner (and the spare overlays).
  for (int r = 26; r > 4; r -= 4) FillEllipse(c, cx, cy, r, r, Shade(kGold, 9 - r / 5));
}

}  // namespace
}  // namespace kit_duel_art

bool DrawDuelPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_duel_art;
  const int id = r.id;
  // The idle figures, ten steps of standing at the ready; the beast's stand
  // among its own poses, where its triumph shows it standing too.
  if (id >= kIdleA && id < kIdleA + 10) {
    DrawOfficer(c, {Act::Stand, id - kIdleA, 10, 0}, kCrimson, false);
    return true;
  }
  if (id >= kIdleB && id < kIdleB + 10) {
    DrawOfficer(c, {Act::Stand, id - kIdleB, 10, 0}, kNavy, true);
    return true;
  }
  if (id >= kIdleBeast && id < kIdleBeast + 10) {
    DrawBeast(c, {Act::Stand, id - kIdleBeast, 10, 0});
    return true;
  }
  if (id >= kFirstA && id < kFirstA + kPoses) {
    DrawOfficer(c, PoseOf(id - kFirstA), kCrimson, false);
    return true;
  }
  if (id >= kFirstB && id < kFirstB + kPoses) {
    DrawOfficer(c, PoseOf(id - kFirstB), kNavy, true);
    return true;
  }
  if (id >= kFirstBeast && id < kFirstBeast + kPoses) {
    const int k = id - kFirstBeast;
    const int pose = k == kBeastFallen ? kPoses - 1 : (k - kBeastFirstPose + kPoses) % kPoses;
    DrawBeast(c, PoseOf(pose));
    return true;
  }
  if (id >= kFirstEffect && id <= kLastEffect) {
    // The first effect faces either way; the rest follow it one a picture.
    const int k = id == kFirstEffect ? 0 : id == kFirstEffect + 1 ? 0 : id - kFirstEffect - 1;
    DrawEffect(c, k, id == kFirstEffect + 1);
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
