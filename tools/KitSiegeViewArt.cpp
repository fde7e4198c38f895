// The siege screen's own pictures: the castle ground by castle kind (six
// pieces each), the walls behind and in front, the gate house, the distant
// scenery of the three regions, the skies by castle kind and weather, the
// order panels' board and picture buttons with their words, and the status
// panel's plate and buttons.
#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_siege_view_art {
namespace {

bool In(int id, int first, int last) { return id >= first && id <= last; }

// Castle pieces by slot (the sizes the screen copies them at).
constexpr int kCastleSize[6][2] = {{888, 24}, {136, 144}, {564, 228}, {72, 312}, {168, 552}, {220, 624}};
// Wall pieces behind the scene by slot.
constexpr int kBackWallSize[4][2] = {{336, 696}, {336, 552}, {240, 288}, {48, 108}};
// Where those pieces stand on the 1024 x 768 screen (their own origin).
constexpr int kCastleAt[6][2] = {{0, 72}, {888, 72}, {0, 540}, {564, 456}, {636, 216}, {804, 144}};
constexpr int kBackWallAt[4][2] = {{0, 72}, {336, 72}, {672, 84}, {624, 348}};
// The front walls' places and sizes: a line of battlements from the lower
// left up to the right.
constexpr int kFrontWallAt[4][2] = {{0, 204}, {288, 156}, {528, 120}, {708, 96}};
constexpr int kFrontWallSize[4][2] = {{288, 120}, {240, 108}, {180, 96}, {316, 92}};

// The scene behind the battlements, one pattern over the whole screen so
// that every castle and wall piece joins its neighbours: the city inside
// above the wall's face, the face hanging from the battlements down to its
// foot, and the field outside below it. Near the viewer (left of the gate)
// the face reaches down to the near ladder's foot; right of the gate house the
// wall turns away, so the face there is short and the field where the
// attackers stand comes up to it. The gate house stands out of the near
// face, its foot a little nearer the viewer than the wall's.
constexpr int kWallCorner = 672;  // where the wall turns away, behind the gate house
constexpr int kNearFoot = 592;    // the near face's foot: where the near ladder and ram stand

// The battlement strips' lower edge at screen column x (they slope gently
// and step up from one strip to the next).
int BattlementFoot(int x) {
  for (int k = 3; k >= 0; --k) {
    if (x < kFrontWallAt[k][0] && k > 0) continue;
    const int w = kFrontWallSize[k][0], h = kFrontWallSize[k][1];
    return kFrontWallAt[k][1] + h - (x - kFrontWallAt[k][0]) * (h / 4) / std::max(w, 1);
  }
  return kFrontWallAt[0][1] + kFrontWallSize[0][1];
}

void Backdrop(Canvas& c, int ox, int oy, std::uint32_t seed) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int sx = x + ox, sy = y + oy;
      const int top = SiegeWallFaceTop(sx), foot = SiegeWallFaceFoot(sx);
      std::uint8_t colour;
      if (sy < top) {
        colour = Shade(kEarth, 2 + Noise(seed, sx, sy, 20) * 2 / 256);
      } else if (sy < foot) {
        // Stone courses; the far face (past the corner) a shade darker, and
        // the corner itself an edge of shadow.
        const int row = (sy - top) / 12, shift = row % 2 ? 14 : 0;
        const bool joint = (sy - top) % 12 == 0 || (sx + shift) % 28 == 0;
        int step = joint ? 3 : 5 + Noise(seed, sx / 28 + row * 37, row, 1) * 2 / 256;
        if (sx >= kWallCorner) step -= 1;
        if (sx >= kWallCorner - 4 && sx < kWallCorner) step = 2;
        if (sy >= foot - 4) step = 3;  // the footing
        colour = Shade(kSand, std::clamp(step, 1, 8));
      } else {
        const int n = Noise2(seed, sx, sy, 24);
        int step = 4 + n * 3 / 256 + (sy > 600 ? 1 : 0);
        // Wheel ruts towards the gate.
        if (std::abs((sy - 620) - (sx - 620) / 3) < 3 && sy > 600) step = 3;
        colour = Shade(kEarth, std::clamp(step, 1, 8));
      }
      c.Put(x, y, colour);
    }
}

// Battlements along the top of a wall strip, the face below.
void FrontWall(Canvas& c, int band, std::uint32_t seed) {
  const int ramp = band == 2 ? kStone : band == 1 ? kSand : kEarth;
  const int merlon = 14, wallTop = 18 + band * 2;
  // The strip slopes up to the right like the line of walls.
  for (int x = 0; x < c.width; ++x) {
    const int lift = x * (c.height / 4) / std::max(c.width, 1);
    const int top = c.height / 4 - lift;
    const int bottom = c.height - lift;
    for (int y = std::max(0, top); y < bottom && y < c.height; ++y) {
      const bool crenel = y < top + wallTop - 8 && (x / merlon) % 2 == 1;
      if (crenel) continue;
      const int rel = y - top;
      const int row = rel / 10;
      const bool joint = rel % 10 == 0 || (x + (row % 2) * 9) % 18 == 0;
      int step = joint ? 2 : 4 + Noise(seed, x / 18, row, 1) * 2 / 256;
      if (rel < 3) step = 7;
      if (x % merlon == 0 && rel < wallTop) step = 2;
      c.Put(x, y, Shade(ramp, step));
    }
  }
  Outline(c, Shade(ramp, 1));
}

// The gate house: a square tower standing out in front of the wall, its
// battlements on top, a name plaque, and the gate's opening exactly where
// the gate picture lays its leaves (8 pixels in from the tower's left edge).
void GateHouse(Canvas& c, int band, std::uint32_t seed) {
  const int ramp = band == 2 ? kStone : band == 1 ? kSand : kEarth;
  const int body = kSiegeGateLeft + kSiegeGateWidth + 2 * 8 + 8;  // the opening with piers either side
  const int h = c.height, merlon = 12, crest = 14;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < body; ++x) {
      if (y < crest - 6 && (x / merlon) % 2 == 1) continue;  // crenels
      if (InSiegeGateOpening(x - 8, y)) {
        c.Put(x, y, Shade(kStone, 0));
        continue;
      }
      const int row = y / 12, shift = row % 2 ? 10 : 0;
      const bool joint = y % 12 == 0 || (x + shift) % 20 == 0;
      int step = joint ? 2 : 4 + Noise(seed, (x + shift) / 20, row, 1) * 2 / 256;
      if (y < crest) step = 6;
      if (x < 3 || x >= body - 3) step = 2;
      c.Put(x, y, Shade(ramp, std::clamp(step, 1, 8)));
    }
  // The plaque over the gate.
  const int cx = 8 + kSiegeGateLeft + kSiegeGateWidth / 2;
  FillRect(c, cx - 26, 22, 52, 24, Shade(kLacquer, 3));
  Bevel(c, cx - 26, 22, 52, 24, kGold, 1, false);
  Outline(c, Shade(ramp, 0));
}

// Hills or mountains far away, their foot clear.
void Scenery(Canvas& c, int region, int piece, std::uint32_t seed) {
  const int ramps[3] = {kPine, kOlive, kSand};
  const int ramp = ramps[std::clamp(region, 0, 2)];
  for (int x = 0; x < c.width; ++x) {
    const double t = static_cast<double>(x) / c.width;
    double ridge = 0.35 + 0.25 * std::sin(t * 3.14159 * (2 + piece)) + (Noise(seed, x, 0, 40) - 128) / 900.0;
    if (region == 2) ridge = 0.55 + 0.12 * std::sin(t * 9.0) + (Noise(seed, x, 0, 20) - 128) / 1500.0;
    const int top = static_cast<int>(ridge * c.height * 0.8);
    for (int y = top; y < c.height; ++y) {
      const int shade = 5 + (y - top) * 3 / std::max(c.height - top, 1) - (Noise(seed + 1, x, y, 16) > 170 ? 1 : 0);
      if (y > c.height - 6 && (x + y) % 3 != 0) continue;  // a soft foot
      c.Put(x, y, Shade(ramp, std::clamp(shade, 2, 8)));
    }
  }
}

// The sky over the castle by weather (0 fair, 1 cloudy, 2 rain, 3 storm,
// 4 snow), a little warmer over the southern castles.
void Sky(Canvas& c, int kind, int weather, std::uint32_t seed) {
  const int ramp = weather == 0 ? kSky : (weather == 4 ? kSnow : kStone);
  const int hi = weather == 0 ? 8 : weather == 1 ? 7 : weather == 4 ? 8 : weather == 2 ? 5 : 3;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      int step = hi - y * 3 / std::max(c.height, 1);
      const int cloud = Noise2(seed, x, y, 48);
      if (cloud > (weather == 0 ? 200 : 130)) step += weather >= 2 ? -1 : 1;
      if (kind == 2 && weather == 0 && y > c.height * 2 / 3) step -= 1;
      c.Put(x, y, Shade(ramp, std::clamp(step, 1, 9)));
    }
  // Rain streaks, snow flakes.
  if (weather == 2 || weather == 3)
    for (int k = 0; k < (weather == 3 ? 500 : 220); ++k) {
      const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
      const int x = static_cast<int>(h % static_cast<std::uint32_t>(c.width)), y = static_cast<int>((h >> 12) % static_cast<std::uint32_t>(c.height));
      Line(c, x, y, x - 3, y + 9, Shade(kSnow, 6), 1);
    }
  if (weather == 4)
    for (int k = 0; k < 300; ++k) {
      const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
      FillEllipse(c, static_cast<int>(h % static_cast<std::uint32_t>(c.width)),
                  static_cast<int>((h >> 12) % static_cast<std::uint32_t>(c.height)), 1, 1, Shade(kSnow, 9));
    }
}

// The order panels' picture buttons and their words.
struct PanelButton {
  int id;
  const char* word;
  int ramp;
};
constexpr PanelButton kPanelButtons[] = {
    {3494, "總攻", kCrimson}, {3495, "破門", kCrimson}, {3483, "策略", kPurple}, {3496, "待命", kNavy},
    {3497, "撤退", kStone},   {3457, "個別", kWood},    {3460, "攻擊", kCrimson}, {3445, "單挑", kOrange},
    {3472, "破門", kCrimson}, {3453, "計謀", kPurple},  {3499, "待命", kNavy},    {3502, "撤退", kStone},
};
const PanelButton* FindPanelButton(int id) {
  for (const PanelButton& b : kPanelButtons)
    if (b.id == id) return &b;
  return nullptr;
}

// One look of a square picture button: 0 up, 1 lit, 2 pressed, 3 unusable.
void SquareButton(Canvas c, int phase, const PanelButton& b, std::uint32_t seed) {
  const int ramp = phase == 3 ? kStone : b.ramp;
  const int lo = phase == 2 ? 2 : phase == 1 ? 4 : 3;
  FillRect(c, 1, 1, c.width - 2, c.height - 2, Shade(kGold, 5));
  Texture(c, 3, 3, c.width - 6, c.height - 6, ramp, lo, lo + 1, seed, 16);
  Bevel(c, 2, 2, c.width - 4, c.height - 4, kGold, 1, phase == 2);
  const int size = 16;
  const int tw = TextWidth(b.word, size);
  const int dy = phase == 2 ? 1 : 0;
  DrawText(c, (c.width - tw) / 2 + dy, (c.height - size) / 2 + dy, b.word, size,
           phase == 3 ? Shade(kStone, 6) : Shade(kSnow, 9), Shade(kNavy, 0));
}


}  // namespace
}  // namespace kit_siege_view_art

int SiegeWallFaceTop(int sx) { return kit_siege_view_art::BattlementFoot(sx) - 6; }

// Past the corner the face recedes: deep where it leaves the gate house,
// where the right-hand ram and the falling piece meet it, and shallow far off.
int SiegeWallFaceFoot(int sx) {
  using namespace kit_siege_view_art;
  if (sx < kWallCorner) return kNearFoot;
  return SiegeWallFaceTop(sx) + 46 + std::max(0, 110 - (sx - kWallCorner) * 110 / 220);
}

std::optional<PictureShape> GetSiegeViewArtShape(int id) {
  using namespace kit_siege_view_art;
  if (In(id, 7577, 7600)) {
    const int slot = (id - 7577) % 6;
    return PictureShape{kCastleSize[slot][0], kCastleSize[slot][1], 1, false};
  }
  if (In(id, 7646, 7648)) return PictureShape{192, 176, 1, true};
  if (In(id, 7649, 7660)) {
    const int slot = (id - 7649) % 4;
    return PictureShape{kFrontWallSize[slot][0], kFrontWallSize[slot][1], 1, true};
  }
  if (In(id, 7661, 7672)) {
    const int slot = (id - 7661) % 4;
    return PictureShape{kBackWallSize[slot][0], kBackWallSize[slot][1], 1, false};
  }
  if (In(id, 7673, 7678)) return PictureShape{(id % 2) ? 320 : 300, 120, 1, true};
  if (In(id, 7679, 7698)) return PictureShape{1024, 96, 1, false};
  if (id == 4297) return PictureShape{304, 88, 1, false};
  if (FindPanelButton(id)) return PictureShape{48 * 4, 48, 4, true};
  if (id == 1676) return PictureShape{424, 112, 1, true};
  return std::nullopt;
}

bool DrawSiegeViewPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_siege_view_art;
  const int id = r.id;
  if (!GetSiegeViewArtShape(id)) return false;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(id), r.seed);
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (In(id, 7577, 7600)) {
    const int slot = (id - 7577) % 6;
    Backdrop(c, kCastleAt[slot][0], kCastleAt[slot][1], Hash(7577u, r.seed));
  } else if (In(id, 7646, 7648)) {
    GateHouse(c, id - 7646, seed);
  } else if (In(id, 7649, 7660)) {
    FrontWall(c, (id - 7649) / 4, seed);
  } else if (In(id, 7661, 7672)) {
    const int slot = (id - 7661) % 4;
    Backdrop(c, kBackWallAt[slot][0], kBackWallAt[slot][1], Hash(7577u, r.seed));
  } else if (In(id, 7673, 7678)) {
    // Region 1: 7673-7674, region 0: 7675-7676, region 2: 7677-7678.
    static constexpr int kRegion[3] = {1, 0, 2};
    Scenery(c, kRegion[(id - 7673) / 2], (id - 7673) % 2, seed);
  } else if (In(id, 7679, 7698)) {
    // Blocks of five by castle kind 0, 3, 2, 1: rain, storm, fair, cloudy, snow.
    static constexpr int kKind[4] = {0, 3, 2, 1};
    static constexpr int kWeather[5] = {2, 3, 0, 1, 4};
    Sky(c, kKind[(id - 7679) / 5], kWeather[(id - 7679) % 5], seed);
  } else if (id == 4297) {
    FillRect(c, 0, 0, c.width, c.height, Shade(kGold, 5));
    Texture(c, 2, 2, c.width - 4, c.height - 4, kLacquer, 1, 2, seed, 32, 0, 0, true);
    Bevel(c, 1, 1, c.width - 2, c.height - 2, kGold, 1, false);
    Line(c, 6, 28, c.width - 7, 28, Shade(kGold, 4), 1);
  } else if (const PanelButton* b = FindPanelButton(id)) {
    const int pw = c.width / 4;
    for (int p = 0; p < 4; ++p) SquareButton(c.Sub(p * pw, 0, pw, c.height), p, *b, seed);
  } else if (id == 1676) {
    FillRect(c, 0, 0, c.width, c.height, Shade(kGold, 5));
    Texture(c, 2, 2, c.width - 4, c.height - 4, kLacquer, 0, 1, seed, 32, 0, 0, true);
    Bevel(c, 1, 1, c.width - 2, c.height - 2, kGold, 1, false);
    // As on the field's plate: "184年 1月", the city, "剩餘 24日", "城防 450".
    const std::uint8_t ink = Shade(kGold, 7);
    DrawWarPlateWords(c, ink, "城防", nullptr);
    DrawText(c, 90, 46, "城池", 12, ink);
  } else {
    return false;
  }
  return true;
}

}  // namespace tavo::tool::art
