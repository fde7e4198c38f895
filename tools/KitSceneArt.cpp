#include "tools/KitSceneArt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/GraphicManager.h"

namespace tavo::tool {

namespace kit_scene_art {
namespace {

// What a frame set shows: its first id, its frames and how it moves.
enum class Pose { Walk, Bow, Gesture, Kneel, Stand };
enum class Role { Visitor, Lord, Aide, Guard, HeirA, HeirB, HeirC, Colleague, Lady, Emperor };
struct FrameSet {
  int base;
  int frames;
  Pose pose;
  Role role;
};
// clang-format off
constexpr FrameSet kSets[] = {
    {956, 20, Pose::Walk, Role::Aide},      {976, 13, Pose::Gesture, Role::Lord},
    {989, 13, Pose::Bow, Role::Lord},       {1028, 13, Pose::Gesture, Role::Lord},
    {1041, 13, Pose::Gesture, Role::Lord},  {1087, 16, Pose::Walk, Role::Visitor},
    {1103, 16, Pose::Bow, Role::Visitor},   {1119, 16, Pose::Walk, Role::Visitor},
    {1136, 13, Pose::Gesture, Role::HeirA}, {1149, 13, Pose::Gesture, Role::HeirB},
    {1162, 13, Pose::Gesture, Role::HeirC}, {1175, 14, Pose::Kneel, Role::HeirA},
    {1189, 6, Pose::Walk, Role::Colleague}, {1199, 15, Pose::Walk, Role::Visitor},
    {1214, 15, Pose::Bow, Role::Visitor},   {1229, 13, Pose::Walk, Role::Visitor},
    {1242, 13, Pose::Bow, Role::Visitor},   {1255, 16, Pose::Walk, Role::Visitor},
    {1271, 16, Pose::Bow, Role::Visitor},   {1532, 1, Pose::Stand, Role::Guard},
    // The tournament's host as he hands out the prize.
    {1015, 13, Pose::Gesture, Role::Lord},
    // The title's proclamation: the ruler walking up (to the emperor, or
    // alone), the emperor coming forward and granting the title, and the
    // people and the soldiers cheering.
    {1067, 10, Pose::Walk, Role::Lord},      {1077, 10, Pose::Walk, Role::Lord},
    {1289, 8, Pose::Walk, Role::Emperor},    {1297, 14, Pose::Gesture, Role::Emperor},
    {1311, 18, Pose::Gesture, Role::Guard},  {1329, 18, Pose::Gesture, Role::Colleague},
    // The events' casts: the court of 192 (the minister, the lady, the
    // general, the tyrant and the palace guards) and the visits to the
    // retreat (the ruler, his companions, the sage and his brother).
    {920, 12, Pose::Walk, Role::Guard},      {923, 10, Pose::Walk, Role::Aide},
    {933, 4, Pose::Gesture, Role::Aide},     {937, 5, Pose::Gesture, Role::Aide},
    {941, 5, Pose::Bow, Role::Aide},         {1347, 10, Pose::Walk, Role::Colleague},
    {1357, 1, Pose::Stand, Role::Colleague}, {1358, 10, Pose::Walk, Role::Colleague},
    {1368, 1, Pose::Stand, Role::Colleague}, {1369, 10, Pose::Walk, Role::Colleague},
    {1378, 10, Pose::Walk, Role::Visitor},   {1388, 4, Pose::Bow, Role::Visitor},
    {1392, 10, Pose::Bow, Role::Visitor},    {1402, 7, Pose::Gesture, Role::Aide},
    {1409, 1, Pose::Stand, Role::Visitor},   {1410, 20, Pose::Walk, Role::Visitor},
    {1430, 5, Pose::Bow, Role::Visitor},     {1435, 5, Pose::Gesture, Role::Visitor},
    {1440, 10, Pose::Walk, Role::Visitor},   {1450, 1, Pose::Stand, Role::Lady},
    {1451, 10, Pose::Walk, Role::Lady},      {1461, 10, Pose::Walk, Role::Lady},
    {1471, 12, Pose::Bow, Role::Lady},       {1483, 6, Pose::Walk, Role::Lady},
    {1493, 10, Pose::Gesture, Role::Lady},   {1503, 6, Pose::Gesture, Role::Aide},
    {1509, 13, Pose::Gesture, Role::Aide},   {1522, 1, Pose::Stand, Role::Aide},
    {1523, 9, Pose::Walk, Role::Aide},       {1533, 1, Pose::Stand, Role::Guard},
    {1534, 7, Pose::Walk, Role::Guard},      {1541, 10, Pose::Walk, Role::Lord},
    {1551, 19, Pose::Walk, Role::HeirA},     {1570, 12, Pose::Gesture, Role::HeirA},
    {1580, 8, Pose::Gesture, Role::HeirA},   {1588, 1, Pose::Stand, Role::HeirA},
    {1589, 1, Pose::Stand, Role::Lord},      {1590, 1, Pose::Stand, Role::HeirA},
    {1591, 19, Pose::Walk, Role::HeirA},     {1610, 1, Pose::Stand, Role::Lord},
    {1611, 4, Pose::Walk, Role::Lord},       {1615, 12, Pose::Kneel, Role::Lord},
    {1636, 1, Pose::Stand, Role::Lord},      {1637, 1, Pose::Stand, Role::Lord},
};
// clang-format on
constexpr int kActorW = 64, kActorH = 112;
constexpr int kStageW = 640, kStageH = 320;
// The bottom panel doubles as the ruler's command bar: the board fills the
// lower 160 rows, the clear rows above leave room for the bar's city block
// and help line that stand on it (the picture is bottom-aligned).
constexpr int kPanelW = 1024, kPanelH = 240, kPanelBoardTop = 80;
constexpr int kFrameW = 92, kFrameH = 106;  // rows of whole words

const FrameSet* FindSet(int id) {
  for (const FrameSet& s : kSets)
    if (id >= s.base && id < s.base + s.frames) return &s;
  return nullptr;
}
bool IsStage(int id) { return (id >= 1195 && id <= 1198) || (id >= 1638 && id <= 1640); }
bool IsCaptionPicture(int id) { return id >= 8579 && id <= 8584; }
constexpr int kCaptionW = 256, kCaptionH = 160;
bool IsFigurePortrait(int id) { return id >= 4240 && id <= 4258; }

// A canvas of palette indexes that picks the entries nearest to the colours
// asked for in the picture's own palette.
class Canvas {
 public:
  Canvas(int id, int w, int h, std::uint32_t seed) : m_w(w), m_h(h), m_pixels(static_cast<std::size_t>(w * h), 0) {
    int row = 0;
    const CImageTableRow* r = GetGraphicManager().FindRow(id, &row);
    m_palette = MakePaletteFile(r ? r->paletteIndex : 0, seed);
  }
  std::uint8_t Colour(int red, int green, int blue) const {
    int best = 10, bestD = 1 << 30;
    for (int i = 10; i < 246; ++i) {
      const std::uint8_t* c = &m_palette[4 + 4 * static_cast<std::size_t>(i)];
      const int d = (c[0] - red) * (c[0] - red) + (c[1] - green) * (c[1] - green) + (c[2] - blue) * (c[2] - blue);
      if (d < bestD) bestD = d, best = i;
    }
    return static_cast<std::uint8_t>(best);
  }
  void Put(int x, int y, std::uint8_t c) {
    if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_pixels[static_cast<std::size_t>(y * m_w + x)] = c;
  }
  void Rect(int x, int y, int w, int h, std::uint8_t c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  void Ellipse(int cx, int cy, int rx, int ry, std::uint8_t c) {
    for (int j = -ry; j <= ry; ++j)
      for (int i = -rx; i <= rx; ++i)
        if (i * i * ry * ry + j * j * rx * rx <= rx * rx * ry * ry) Put(cx + i, cy + j, c);
  }
  // A trapezoid: top edge x0..x1 at y0, bottom edge x2..x3 at y1.
  void Trapezoid(int y0, int y1, int x0, int x1, int x2, int x3, std::uint8_t c) {
    for (int y = y0; y <= y1; ++y) {
      const int t = y1 == y0 ? 0 : (y - y0) * 256 / (y1 - y0);
      const int l = x0 + (x2 - x0) * t / 256, r = x1 + (x3 - x1) * t / 256;
      for (int x = l; x <= r; ++x) Put(x, y, c);
    }
  }
  // Outlines every filled pixel that touches the transparent background.
  void Outline(std::uint8_t ink) {
    std::vector<std::uint8_t> copy = m_pixels;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x) {
        if (!copy[static_cast<std::size_t>(y * m_w + x)]) continue;
        const bool edge =
            x == 0 || y == 0 || x == m_w - 1 || y == m_h - 1 || !copy[static_cast<std::size_t>(y * m_w + x - 1)] ||
            !copy[static_cast<std::size_t>(y * m_w + x + 1)] || !copy[static_cast<std::size_t>((y - 1) * m_w + x)] ||
            !copy[static_cast<std::size_t>((y + 1) * m_w + x)];
        if (edge) m_pixels[static_cast<std::size_t>(y * m_w + x)] = ink;
      }
  }
  GraphicFilePicture Take() { return {m_w, m_h, std::move(m_pixels)}; }

 private:
  int m_w, m_h;
  std::vector<std::uint8_t> m_pixels;
  std::vector<std::uint8_t> m_palette;
};

struct Rgb {
  int r, g, b;
};
Rgb RobeOf(Role role) {
  switch (role) {
    case Role::Visitor:
      return {56, 88, 168};
    case Role::Lord:
      return {120, 48, 136};
    case Role::Aide:
      return {48, 128, 72};
    case Role::Guard:
      return {168, 40, 32};
    case Role::HeirA:
      return {176, 40, 56};
    case Role::HeirB:
      return {32, 128, 136};
    case Role::HeirC:
      return {184, 136, 40};
    case Role::Colleague:
      return {128, 88, 48};
    case Role::Lady:
      return {216, 112, 152};
    case Role::Emperor:
      return {224, 184, 48};
  }
  return {128, 128, 128};
}

// A standing figure facing left, in robes; the pose bends it frame by frame.
GraphicFilePicture DrawActor(int id, const FrameSet& set, std::uint32_t seed) {
  Canvas c(id, kActorW, kActorH, seed);
  const int f = id - set.base;
  const Rgb robe = RobeOf(set.role);
  const std::uint8_t robeC = c.Colour(robe.r, robe.g, robe.b);
  const std::uint8_t trim = c.Colour(216, 176, 64), skin = c.Colour(236, 196, 152), ink = c.Colour(24, 16, 8);
  const std::uint8_t dark = c.Colour(robe.r / 2, robe.g / 2, robe.b / 2), hair = c.Colour(32, 24, 24);
  int bow = 0, sink = 0, arm = 0, step = 0;
  switch (set.pose) {
    case Pose::Walk:
      step = (f % 4 == 1) ? -5 : (f % 4 == 3) ? 5 : 0;
      break;
    case Pose::Bow:
      bow = std::min(f, set.frames - 1 - f) * 3;
      break;
    case Pose::Gesture:
      arm = std::min(f, set.frames - 1 - f) * 4;
      break;
    case Pose::Kneel:
      sink = std::min(f * 3, 24);
      break;
    case Pose::Stand:
      break;
  }
  bow = std::min(bow, 18);
  arm = std::min(arm, 20);
  const int top = 6 + sink, hip = 70 + sink / 2;
  // Legs and shoes.
  c.Rect(24 + step, hip + 18, 7, 108 - hip - 18, dark);
  c.Rect(34 - step, hip + 18, 7, 108 - hip - 18, dark);
  c.Rect(20 + step, 104, 11, 4, ink);
  c.Rect(32 - step, 104, 11, 4, ink);
  // Robe: the upper body leans forward (left) with the bow.
  c.Trapezoid(top + 24 + bow / 2, hip + 22, 22 - bow, 42 - bow / 2, 14, 50, robeC);
  c.Rect(18, hip - 4, 28, 4, trim);  // belt
  // Sleeves: the front arm rises with a gesture.
  c.Trapezoid(top + 28 + bow / 2 - arm, top + 50 + bow / 2 - arm / 2, 14 - bow, 20 - bow, 6 - bow, 16 - bow, robeC);
  c.Ellipse(9 - bow, top + 52 + bow / 2 - arm / 2, 4, 4, skin);
  // Head, hair and headwear by role.
  const int hx = 30 - bow, hy = top + 14 + bow;
  c.Ellipse(hx, hy, 10, 11, skin);
  c.Ellipse(hx + 3, hy - 6, 9, 6, hair);
  c.Put(hx - 6, hy - 1, ink);
  c.Put(hx - 5, hy - 1, ink);
  c.Rect(hx - 7, hy + 5, 4, 1, ink);
  switch (set.role) {
    case Role::Lord:
      c.Rect(hx - 8, hy - 16, 20, 5, trim);
      break;  // crown
    case Role::Guard:
      c.Ellipse(hx + 1, hy - 8, 12, 7, c.Colour(144, 144, 152));  // helmet
      c.Rect(52, 4, 3, 104, c.Colour(120, 88, 48));               // spear
      c.Trapezoid(0, 8, 53, 53, 50, 57, c.Colour(200, 200, 208));
      break;
    case Role::Aide:
      c.Rect(hx - 4, hy - 19, 12, 9, ink);
      break;             // scholar's cap
    case Role::Emperor:  // the flat-topped crown with its bead strings
      c.Rect(hx - 4, hy - 18, 12, 8, ink);
      c.Rect(hx - 12, hy - 21, 28, 3, ink);
      for (int x : {hx - 11, hx - 7, hx + 11, hx + 15}) c.Rect(x, hy - 18, 1, 7, trim);
      break;
    default:
      c.Rect(hx - 2, hy - 18, 8, 6, dark);
      break;  // topknot
  }
  c.Outline(ink);
  return c.Take();
}

GraphicFilePicture DrawEventStage(int id, std::uint32_t seed);

GraphicFilePicture DrawStage(int id, std::uint32_t seed) {
  if (id == 1198 || id >= 1638) return DrawEventStage(id, seed);
  Canvas c(id, kStageW, kStageH, seed);
  const bool court = id == 1196, farewell = id == 1197;
  const std::uint8_t wall = farewell ? c.Colour(176, 200, 224) : c.Colour(168, 72, 48);
  const std::uint8_t floor = farewell ? c.Colour(152, 136, 96) : c.Colour(112, 80, 48);
  const std::uint8_t plank = c.Colour(80, 56, 32), gold = c.Colour(216, 176, 64), ink = c.Colour(24, 16, 8);
  const int horizon = 130;
  c.Rect(0, 0, kStageW, horizon, wall);
  c.Rect(0, horizon, kStageW, kStageH - horizon, floor);
  for (int y = horizon + 12; y < kStageH; y += 16 + (y - horizon) / 8) c.Rect(0, y, kStageW, 1, plank);
  if (farewell) {
    // A road between hills under the sky, a willow at the side.
    c.Ellipse(140, horizon + 10, 180, 50, c.Colour(96, 136, 80));
    c.Ellipse(500, horizon + 14, 200, 44, c.Colour(80, 120, 72));
    c.Trapezoid(horizon, kStageH - 1, 300, 340, 180, 460, c.Colour(184, 168, 128));
    c.Rect(590, 40, 10, 200, c.Colour(96, 64, 32));
    c.Ellipse(595, 60, 40, 50, c.Colour(104, 152, 72));
  } else {
    // Pillars, a beam, and for the court a dais with a carpet.
    for (int x : {40, 200, 420, 580}) {
      c.Rect(x, 10, 22, horizon + 70 - 10, c.Colour(176, 40, 32));
      c.Rect(x - 4, horizon + 60, 30, 12, plank);
    }
    c.Rect(0, 0, kStageW, 14, plank);
    c.Rect(0, 14, kStageW, 3, gold);
    if (court) {
      c.Rect(240, 60, 160, 80, gold);
      c.Rect(250, 70, 140, 60, c.Colour(120, 32, 24));
      c.Trapezoid(horizon + 20, kStageH - 1, 280, 360, 220, 420, c.Colour(160, 32, 40));
    } else {
      c.Rect(270, 40, 100, 60, c.Colour(200, 176, 120));  // a hanging scroll
      c.Rect(268, 38, 104, 3, ink);
      for (int x = 290; x < 360; x += 14) c.Rect(x, 50, 3, 40, plank);
    }
  }
  c.Rect(0, kStageH - 3, kStageW, 3, ink);
  return c.Take();
}

// The events' own stages: the palace gate, the sage's thatched hall, the
// minister's hall at night and the garden pavilion.
GraphicFilePicture DrawEventStage(int id, std::uint32_t seed) {
  Canvas c(id, kStageW, kStageH, seed);
  const int horizon = 130;
  const std::uint8_t ink = c.Colour(24, 16, 8), gold = c.Colour(216, 176, 64);
  const std::uint8_t plank = c.Colour(80, 56, 32);
  switch (id) {
    case 1198:  // the palace gate under a grey sky
      c.Rect(0, 0, kStageW, horizon, c.Colour(152, 160, 176));
      c.Rect(0, horizon, kStageW, kStageH - horizon, c.Colour(168, 160, 144));
      for (int y = horizon + 10; y < kStageH; y += 18) c.Rect(0, y, kStageW, 1, c.Colour(136, 128, 112));
      c.Rect(120, 30, 400, 110, c.Colour(168, 40, 32));
      c.Trapezoid(10, 34, 150, 490, 100, 540, c.Colour(56, 56, 72));
      c.Rect(250, 60, 140, 80, c.Colour(40, 24, 16));
      for (int x = 262; x < 390; x += 20) c.Rect(x, 60, 2, 80, gold);
      break;
    case 1638:  // inside the thatched hall of the retreat
      c.Rect(0, 0, kStageW, horizon, c.Colour(200, 184, 144));
      c.Rect(0, horizon, kStageW, kStageH - horizon, c.Colour(160, 136, 96));
      for (int y = horizon + 12; y < kStageH; y += 16) c.Rect(0, y, kStageW, 1, plank);
      c.Rect(0, 0, kStageW, 24, c.Colour(184, 152, 72));  // thatch
      c.Rect(420, 40, 160, 80, c.Colour(232, 224, 200));  // a window on the bamboo
      for (int x = 440; x < 580; x += 22) c.Rect(x, 40, 4, 80, c.Colour(96, 152, 72));
      c.Rect(90, 150, 140, 16, plank);  // a low desk with books
      c.Rect(110, 140, 40, 10, c.Colour(232, 224, 200));
      break;
    case 1639:  // the minister's hall at night, lanterns lit
      c.Rect(0, 0, kStageW, horizon, c.Colour(48, 40, 72));
      c.Rect(0, horizon, kStageW, kStageH - horizon, c.Colour(96, 72, 48));
      for (int y = horizon + 12; y < kStageH; y += 16) c.Rect(0, y, kStageW, 1, plank);
      for (int x : {60, 300, 560}) {
        c.Rect(x, 10, 20, horizon + 50, c.Colour(144, 40, 32));
        c.Ellipse(x + 10, 70, 14, 18, c.Colour(240, 176, 72));
      }
      c.Ellipse(470, 40, 18, 18, c.Colour(240, 232, 200));  // the moon through the door
      break;
    default:  // 1640: the garden pavilion by the pond
      c.Rect(0, 0, kStageW, horizon, c.Colour(168, 208, 232));
      c.Rect(0, horizon, kStageW, kStageH - horizon, c.Colour(112, 160, 88));
      c.Ellipse(480, horizon + 60, 140, 40, c.Colour(72, 128, 176));
      c.Trapezoid(40, 80, 160, 360, 120, 400, c.Colour(168, 40, 32));  // the roof
      for (int x : {140, 370}) c.Rect(x, 80, 12, 110, c.Colour(144, 40, 32));
      c.Ellipse(80, 90, 50, 60, c.Colour(224, 160, 184));  // a flowering tree
      break;
  }
  c.Rect(0, kStageH - 3, kStageW, 3, ink);
  return c.Take();
}

// The pictures that stand as captions in the text-only scenes: a storm
// over the pavilion, a feast, a meeting, a road by night, a town street
// and a scholar's study.
GraphicFilePicture DrawCaptionPicture(int id, std::uint32_t seed) {
  Canvas c(id, kCaptionW, kCaptionH, seed);
  const std::uint8_t ink = c.Colour(24, 16, 8), gold = c.Colour(216, 176, 64);
  const std::uint8_t paper = c.Colour(232, 216, 176), red = c.Colour(168, 40, 32);
  c.Rect(0, 0, kCaptionW, kCaptionH, gold);
  c.Rect(4, 4, kCaptionW - 8, kCaptionH - 8, paper);
  switch (id) {
    case 8579:  // lightning over a pavilion
      c.Rect(4, 4, kCaptionW - 8, 80, c.Colour(64, 64, 88));
      for (int i = 0; i < 30; ++i) c.Rect(150 - i / 2 + (i / 10) * 6, 10 + i * 2, 3, 2, c.Colour(248, 240, 144));
      c.Trapezoid(70, 90, 60, 190, 40, 210, red);
      c.Rect(70, 90, 110, 50, c.Colour(120, 88, 48));
      break;
    case 8580:  // a feast table with cups under a lantern
      c.Rect(30, 90, 196, 20, c.Colour(120, 48, 32));
      for (int x = 46; x < 220; x += 30) c.Ellipse(x, 86, 6, 4, gold);
      c.Ellipse(128, 50, 40, 22, c.Colour(240, 176, 72));
      break;
    case 8581:  // two figures before a hall
      c.Trapezoid(20, 50, 50, 206, 30, 226, red);
      c.Rect(50, 50, 156, 60, c.Colour(168, 120, 72));
      c.Ellipse(100, 118, 12, 20, c.Colour(56, 88, 168));
      c.Ellipse(156, 118, 12, 20, c.Colour(120, 48, 136));
      break;
    case 8582:  // a lone rider on a moonlit road
      c.Rect(4, 4, kCaptionW - 8, kCaptionH - 8, c.Colour(32, 32, 64));
      c.Ellipse(200, 36, 16, 16, c.Colour(240, 232, 200));
      c.Trapezoid(100, 155, 110, 146, 40, 216, c.Colour(96, 88, 72));
      c.Ellipse(128, 104, 14, 8, ink);
      break;
    case 8583:  // a town street with stalls
      for (int x = 20; x < 236; x += 56) {
        c.Trapezoid(50, 70, x, x + 40, x - 6, x + 46, red);
        c.Rect(x, 70, 40, 40, c.Colour(184, 152, 104));
      }
      c.Rect(4, 120, kCaptionW - 8, 36, c.Colour(176, 160, 128));
      break;
    default:  // 8584: a study with scrolls and a lamp
      c.Rect(40, 40, 176, 70, c.Colour(152, 104, 56));
      for (int x = 52; x < 210; x += 18) c.Rect(x, 46, 10, 58, paper);
      c.Rect(100, 120, 56, 10, c.Colour(96, 64, 32));
      c.Ellipse(200, 118, 8, 10, c.Colour(240, 176, 72));
      break;
  }
  return c.Take();
}

GraphicFilePicture DrawPanel(int id, std::uint32_t seed) {
  Canvas c(id, kPanelW, kPanelH, seed);
  const std::uint8_t wood = c.Colour(88, 56, 32), grain = c.Colour(64, 40, 24), gold = c.Colour(216, 176, 64);
  const int top = kPanelBoardTop;
  c.Rect(0, top, kPanelW, kPanelH - top, wood);
  for (int y = top + 12; y < kPanelH; y += 11) c.Rect(0, y, kPanelW, 1, grain);
  c.Rect(0, top, kPanelW, 4, gold);
  c.Rect(0, top + 6, kPanelW, 1, gold);
  return c.Take();
}

GraphicFilePicture DrawCaptionFrame(int id, std::uint32_t seed) {
  Canvas c(id, kFrameW, kFrameH, seed);
  const std::uint8_t gold = c.Colour(216, 176, 64), dark = c.Colour(48, 32, 16), ink = c.Colour(24, 16, 8);
  c.Rect(0, 0, kFrameW, kFrameH, gold);
  c.Rect(4, 4, kFrameW - 8, kFrameH - 8, dark);
  c.Rect(11, 11, kFrameW - 22, kFrameH - 22, ink);
  for (int k : {0, kFrameW - 6})
    for (int j : {0, kFrameH - 6}) c.Rect(k, j, 6, 6, dark);
  return c.Take();
}

// The faces of figures who are no officers of the world.
GraphicFilePicture DrawFigurePortrait(int id, std::uint32_t seed) {
  Canvas c(id, 64, 80, seed);
  const int k = id - 4240;
  const std::uint8_t skin = c.Colour(236, 196, 152), ink = c.Colour(24, 16, 8), gold = c.Colour(216, 176, 64);
  const std::uint8_t back = c.Colour(72 + (k * 37) % 96, 64 + (k * 53) % 80, 96 + (k * 29) % 96);
  c.Rect(0, 0, 64, 80, back);
  // Shoulders, face, eyes and mouth.
  const Rgb robe = k == 0 ? Rgb{200, 160, 40} : k == 8 || k == 7 ? Rgb{144, 40, 32} : Rgb{64 + k * 9, 96, 140 - k * 4};
  c.Trapezoid(58, 79, 20, 44, 2, 62, c.Colour(robe.r, robe.g, robe.b));
  c.Ellipse(32, 38, 15, 19, skin);
  c.Rect(24, 36, 4, 2, ink);
  c.Rect(37, 36, 4, 2, ink);
  c.Rect(28, 48, 8, 1, ink);
  switch (k) {
    case 0:  // the emperor's crown with its bead strings
      c.Rect(12, 12, 40, 6, gold);
      for (int x = 14; x < 52; x += 6) c.Rect(x, 18, 1, 8, gold);
      break;
    case 2:
    case 4:  // commoners' headscarves
      c.Ellipse(32, 22, 17, 9, c.Colour(200, 184, 144));
      break;
    case 6:  // a boy's two hair buns
      c.Ellipse(20, 16, 6, 6, ink);
      c.Ellipse(44, 16, 6, 6, ink);
      break;
    case 7:
    case 8:  // soldiers' helmets
      c.Ellipse(32, 22, 18, 10, c.Colour(144, 144, 152));
      c.Rect(30, 8, 4, 6, c.Colour(176, 40, 32));
      break;
    case 9:  // the messenger's hat
      c.Rect(14, 16, 36, 4, ink);
      c.Rect(24, 8, 16, 9, ink);
      break;
    case 10:
    case 11:  // officers' helmets with a crest
      c.Ellipse(32, 22, 18, 10, gold);
      c.Rect(31, 4, 2, 10, c.Colour(176, 40, 32));
      c.Rect(26, 42, 12, 8, ink);  // beard
      break;
    default:  // a topknot and, for older figures, a beard
      c.Ellipse(32, 18, 14, 7, ink);
      if (k % 2) c.Rect(27, 50, 10, 10, c.Colour(200, 200, 200));
      break;
  }
  return c.Take();
}

// A speech balloon: parchment in a gold-edged frame, with the portrait's
// window and the name plate on the speaker's side.
GraphicFilePicture DrawBalloon(int id, std::uint32_t seed) {
  constexpr int w = 400, h = 176;
  Canvas c(id, w, h, seed);
  const bool right = id == 244;
  const std::uint8_t parchment = c.Colour(240, 232, 208), gold = c.Colour(216, 176, 64);
  const std::uint8_t wood = c.Colour(88, 56, 32), plate = c.Colour(56, 40, 24);
  c.Rect(6, 0, w - 12, h, wood);
  c.Rect(0, 6, w, h - 12, wood);
  c.Ellipse(6, 6, 6, 6, wood);
  c.Ellipse(w - 7, 6, 6, 6, wood);
  c.Ellipse(6, h - 7, 6, 6, wood);
  c.Ellipse(w - 7, h - 7, 6, 6, wood);
  c.Rect(4, 4, w - 8, h - 8, gold);
  c.Rect(6, 6, w - 12, h - 12, parchment);
  const int fx = right ? 264 : 20;
  c.Rect(fx - 3, 13, 70, 86, gold);
  c.Rect(fx - 1, 15, 66, 82, plate);
  // The name is centred in a 64 x 16 box at (36, 140), mirrored (280, 140):
  // the plate stands centred on that box, wider and taller than it, so a
  // four-character name and the strokes a glyph has in its top row (a grass
  // radical's) keep clear of its gold rim.
  const int box = right ? 280 : 36;
  const int pw = 64 + 16, ph = 16 + 6;
  const int px = box + 32 - pw / 2, py = 148 - ph / 2;
  c.Rect(px - 2, py - 2, pw + 4, ph + 4, gold);
  c.Rect(px, py, pw, ph, plate);
  return c.Take();
}

}  // namespace
}  // namespace kit_scene_art

std::optional<PictureShape> KitScenePictureShape(int id) {
  using namespace kit_scene_art;
  if (id == 243 || id == 244) return PictureShape{400, 176, 1, false};
  if (IsStage(id)) return PictureShape{kStageW, kStageH, 1, false};
  if (FindSet(id)) return PictureShape{kActorW, kActorH, 1, true};
  if (id == 368) return PictureShape{kPanelW, kPanelH, 1, true};
  if (id == 4298) return PictureShape{kFrameW, kFrameH, 1, false};
  if (IsFigurePortrait(id)) return PictureShape{64, 80, 1, false};
  if (IsCaptionPicture(id)) return PictureShape{kCaptionW, kCaptionH, 1, false};
  return std::nullopt;
}

std::optional<GraphicFilePicture> MakeKitScenePicture(int id, std::uint32_t seed) {
  using namespace kit_scene_art;
  if (id == 243 || id == 244) return DrawBalloon(id, seed);
  if (IsStage(id)) return DrawStage(id, seed);
  if (const FrameSet* set = FindSet(id)) return DrawActor(id, *set, seed);
  if (id == 368) return DrawPanel(id, seed);
  if (id == 4298) return DrawCaptionFrame(id, seed);
  if (IsFigurePortrait(id)) return DrawFigurePortrait(id, seed);
  if (IsCaptionPicture(id)) return DrawCaptionPicture(id, seed);
  return std::nullopt;
}

}  // namespace tavo::tool
