// Objects: treasures and equipment by kind, battle units, field marks,
// stratagem effects and the large characters.
#include <algorithm>
#include <utility>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_objects {
namespace {

// One drawing per treasure: sword, spear, bow, horse, book, seal, mirror,
// pearl, armour, shield, zither, pot, map, holy beast.
void DrawTreasure(Canvas& c, int kind, int variant) {
  // Coordinates are fractions of the canvas in whole-number division, so one drawing fits any
  // size. Later shapes cover earlier ones, and the ground is left alone: the caller must have
  // painted it.
  const int w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  const int metals[3] = {kStone, kGold, kSnow};
  // Only the sword and spear use this colour, but the index is taken for every kind, so the
  // variant must not be negative. Variants 0, 1 and 2 give stone, gold and snow, and 3 is stone
  // again.
  const std::uint8_t metal = Shade(metals[variant % 3], 7);
  switch (kind) {
    case 0:  // sword
      Line(c, w / 5, h * 4 / 5, w * 4 / 5, h / 5, metal, std::max(2, w / 16));
      Line(c, w / 5 + w / 8, h * 4 / 5 - h / 4, w / 5 + w / 4, h * 4 / 5 - h / 8, Shade(kGold, 6), std::max(2, w / 16));
      Line(c, w / 6, h * 5 / 6, w / 4, h * 3 / 4, Shade(kLacquer, 3), std::max(2, w / 12));
      break;
    case 1:  // spear
      Line(c, w / 6, h * 5 / 6, w * 3 / 4, h / 4, Shade(kWood, 4), std::max(2, w / 20));
      FillTriangle(c, w * 3 / 4 - w / 12, h / 4 + h / 16, w * 3 / 4 + w / 16, h / 4 - h / 12, w * 7 / 8, h / 8, metal);
      FillEllipse(c, w * 3 / 4 - w / 10, h / 4 + h / 10, w / 16, h / 16, Shade(kCrimson, 5));
      break;
    case 2:  // bow
      for (int a = -h / 3; a <= h / 3; ++a) c.Put(cx - w / 6 + (a * a) * w / (3 * h) - w / 10, cy + a, Shade(kWood, 3));
      Line(c, cx - w / 6 + w / 9 - w / 10, cy - h / 3, cx - w / 6 + w / 9 - w / 10, cy + h / 3, Shade(kPaper, 8));
      Line(c, w / 5, cy, w * 4 / 5, cy, Shade(kWood, 5), 2);
      break;
    case 3:  // horse
      // The ramp changes with variant % 2 and the shade with variant % 3, so six coats come before
      // a repeat and the five horses, variants 0-4, all differ.
      FillEllipse(c, cx, cy, w / 4, h / 7, Shade(kEarth + variant % 2, 3 + variant % 3));
      Line(c, cx + w / 5, cy - h / 10, cx + w / 3, cy - h / 3, Shade(kEarth + variant % 2, 3), std::max(3, w / 10));
      for (int leg : {-w / 6, -w / 10, w / 10, w / 6}) Line(c, cx + leg, cy, cx + leg, cy + h / 3, Shade(kEarth, 2), 2);
      Line(c, cx - w / 4, cy - h / 20, cx - w / 3, cy + h / 6, Shade(kStone, 1), 2);
      break;
    case 4:  // book
      FillRect(c, w / 4, h / 5, w / 2, h * 3 / 5, Shade(kNavy + variant % 2, 3));
      FillRect(c, w / 4 + w / 8, h / 5 + h / 10, w / 10, h / 3, Shade(kPaper, 9));
      // The stitches of the binding, h / 8 apart: at h = 48 they fall at y = 12, 18, 24, 30 and
      // 36. The canvas must be at least 8 high, or the step is 0 and the loop does not end.
      for (int y = h / 5 + 3; y < h * 4 / 5; y += h / 8) Line(c, w / 4, y, w / 4 + 3, y, Shade(kPaper, 8));
      break;
    case 5:  // seal
      FillRect(c, w / 3, h / 2, w / 3, h / 4, Shade(kLeaf + variant % 2, 5));
      FillEllipse(c, cx, h / 2 - h / 10, w / 8, h / 8, Shade(kLeaf + variant % 2, 6));
      FillRect(c, w / 3, h * 3 / 4, w / 3, 3, Shade(kCrimson, 4));
      break;
    case 6:  // mirror
      FillEllipse(c, cx, cy, w / 3, h / 3, Shade(kGold, 5));
      // Both radii are 3 px less than the disc beneath, which leaves a gold rim.
      FillEllipse(c, cx, cy, w / 3 - 3, h / 3 - 3, Shade(kSnow, 7));
      FillEllipse(c, cx - w / 10, cy - h / 10, w / 12, h / 12, Shade(kSnow, 9));
      break;
    case 7:  // pearl on a cushion
      FillEllipse(c, cx, cy + h / 6, w / 3, h / 8, Shade(kCrimson, 4));
      FillEllipse(c, cx, cy, w / 6, h / 6, Shade(kSnow, 8));
      FillEllipse(c, cx - w / 20, cy - h / 20, w / 20, h / 20, Shade(kSnow, 9));
      break;
    case 8:  // armour
      FillRect(c, w / 3, h / 4, w / 3, h / 2, Shade(kLacquer + variant % 2, 3));
      for (int y = h / 4 + 3; y < h * 3 / 4; y += 4) FillRect(c, w / 3, y, w / 3, 1, Shade(kGold, 6));
      FillEllipse(c, w / 3, h / 4 + 2, w / 8, h / 12, Shade(kLacquer, 4));
      FillEllipse(c, w * 2 / 3, h / 4 + 2, w / 8, h / 12, Shade(kLacquer, 4));
      break;
    case 9:  // shield
      FillEllipse(c, cx, cy, w / 3, h * 2 / 5, Shade(kWood, 4));
      FillEllipse(c, cx, cy, w / 5, h / 4, Shade(kLacquer + variant % 2, 4));
      FillEllipse(c, cx, cy, w / 14, h / 14, Shade(kGold, 7));
      break;
    case 10:  // zither
      FillRect(c, w / 8, cy - h / 8, w * 3 / 4, h / 4, Shade(kWood, 3));
      // Multiplying by k before dividing spreads the rounding over the strings: at h = 60 they lie
      // 0, 2, 5, 7 and 10 px below the first.
      for (int k = 0; k < 5; ++k) Line(c, w / 8 + 2, cy - h / 10 + k * h / 24, w * 7 / 8 - 3, cy - h / 10 + k * h / 24, Shade(kPaper, 9));
      break;
    case 11:  // pot
      FillEllipse(c, cx, cy + h / 10, w / 4, h / 4, Shade(kTeal + variant % 2, 4));
      FillRect(c, cx - w / 10, cy - h / 4, w / 5, h / 6, Shade(kTeal + variant % 2, 3));
      FillEllipse(c, cx, cy + h / 10, w / 8, h / 10, Shade(kTeal, 6));
      break;
    case 12:  // map: an unrolled sheet with rivers and a walled town
      FillRect(c, w / 6, h / 4, w * 2 / 3, h / 2, Shade(kPaper, 8));
      FillRect(c, w / 6 - 3, h / 4 - 2, 4, h / 2 + 4, Shade(kWood, 3));
      FillRect(c, w * 5 / 6 - 1, h / 4 - 2, 4, h / 2 + 4, Shade(kWood, 3));
      // The river is a triangle wave 23 px long. The remainder climbs from 0 to 11 and falls back
      // to 1; a third of that, less 2, moves the line between 2 px above the middle and 1 px below
      // it.
      for (int x = w / 6; x < w * 5 / 6; ++x) c.Put(x, cy + (x % 23 < 12 ? x % 23 : 23 - x % 23) / 3 - 2, Shade(kWater, 5));
      FillRect(c, cx + w / 10, cy - h / 8, w / 10, h / 12, Shade(kCrimson + variant % 2, 4));
      // Peaks 6 px wide stand side by side and start only left of the middle, which keeps them off
      // the town on the right.
      for (int x = w / 5; x < cx; x += 6) FillTriangle(c, x, cy - h / 12, x + 3, cy - h / 6, x + 6, cy - h / 12, Shade(kEarth, 3));
      break;
    default:  // holy beast: a horned, gold-maned creature
      // With three shades for variants 0-3, the fourth beast looks the same as the first.
      FillEllipse(c, cx, cy, w / 4, h / 7, Shade(kGold, 5 + variant % 3));
      Line(c, cx + w / 5, cy - h / 10, cx + w / 3, cy - h / 3, Shade(kGold, 4), std::max(3, w / 10));
      Line(c, cx + w / 3, cy - h / 3, cx + w / 3 + w / 12, cy - h / 3 - h / 8, Shade(kSnow, 8), 2);
      for (int leg : {-w / 6, -w / 10, w / 10, w / 6}) Line(c, cx + leg, cy, cx + leg, cy + h / 3, Shade(kGold, 3), 2);
      for (int k = 0; k < 4; ++k) Line(c, cx - w / 4, cy - h / 20, cx - w / 3 - k * 2, cy - h / 6 + k * 4, Shade(kCrimson, 5), 1);
  }
}

// The treasure pictures 0-71 by the kinds that may take them: famous
// horses 0-4, weapons 5-23, maps 24-25, books 26-53, imperial seals 54-56,
// treasures 57-67, holy beasts 68-71. Answers the drawing and its variant.
std::pair<int, int> TreasureDrawing(int picture) {
  static constexpr int kWeapons[5] = {0, 1, 2, 8, 9}, kTreasures[4] = {6, 7, 10, 11};
  // Each test relies on the ones above having returned, so the ranges must stay in rising order.
  // The second number is the variant, counted from 0 within the group.
  if (picture < 5) return {3, picture};
  // The remainder picks the weapon and the quotient its variant: picture 5 is a sword of variant
  // 0, 10 a sword of variant 1, and 23 gives 18 % 5 = 3, armour of variant 3.
  if (picture < 24) return {kWeapons[(picture - 5) % 5], (picture - 5) / 5};
  if (picture < 26) return {12, picture - 24};
  if (picture < 54) return {4, picture - 26};
  if (picture < 57) return {5, picture - 54};
  // The same split over four drawings: picture 60 is a pot of variant 0, and 61 starts again with
  // a mirror of variant 1.
  if (picture < 68) return {kTreasures[(picture - 57) % 4], (picture - 57) / 4};
  return {13, picture - 68};
}

// Taking the canvas by value lets a caller pass the temporary from c.Sub(). Both callers count on
// the copy drawing into their own picture. Kind 1 is a rider, 2 an archer, and other values a
// spearman on foot.
void DrawSoldier(Canvas c, int direction, int frame, int ramp, int kind) {
  // The figure is built upwards from base, 4 px above the lower edge, and s doubles its measures
  // from a height of 64 on.
  const int cx = c.width / 2, base = c.height - 4, s = c.height >= 64 ? 2 : 1;
  if (kind == 1) {  // rider
    FillEllipse(c, cx, base - 10 * s, 12 * s, 5 * s, Shade(kEarth, 3));
    // On odd frames each hoof moves 1 px outwards, so four frames show two poses in turn.
    for (int leg = -1; leg <= 1; leg += 2) Line(c, cx + leg * 8 * s, base - 8 * s, cx + leg * 8 * s + (frame % 2) * leg, base, Shade(kEarth, 2), 2);
    // Odd directions look left and even ones right, the same rule as dx below; the two must agree
    // or horse and weapon would face opposite ways.
    FillEllipse(c, cx + (direction % 2 ? -11 : 11) * s, base - 16 * s, 3 * s, 3 * s, Shade(kEarth, 3));
  } else {
    // The feet stand 3 px either side of the middle on even frames and 1 px on odd ones, which
    // makes the step.
    Line(c, cx - 2, base - 8 * s, cx - 3 + frame % 2 * 2, base, Shade(kStone, 1), 2);
    Line(c, cx + 2, base - 8 * s, cx + 3 - frame % 2 * 2, base, Shade(kStone, 1), 2);
  }
  // The lower edge of the trunk. A rider's lies 6 * s higher, on the horse's back, and trunk,
  // head, weapon and flag are all placed from it.
  const int body = kind == 1 ? base - 14 * s : base - 8 * s;
  FillRect(c, cx - 4 * s, body - 12 * s, 8 * s, 12 * s, Shade(ramp, 4));
  FillEllipse(c, cx, body - 15 * s, 3 * s, 3 * s, Shade(kSkin, 7));
  FillEllipse(c, cx, body - 17 * s, 4 * s, 2 * s, Shade(kStone, 4));
  const int dx = direction % 2 ? -1 : 1;
  if (kind == 2) {  // archer
    // The bow bulges towards the facing side: at s = 1 it is 8 px from the middle line at its
    // centre and 8 - 36 / 8 = 4 px at both ends.
    for (int a = -6 * s; a <= 6 * s; ++a) c.Put(cx + dx * (6 * s + 2 - a * a / (8 * s)), body - 6 * s + a, Shade(kWood, 3));
  } else {
    Line(c, cx + dx * 6 * s, body + 2 * s, cx + dx * 6 * s, body - 24 * s, Shade(kWood, 3));
    FillTriangle(c, cx + dx * 6 * s - 2, body - 24 * s, cx + dx * 6 * s + 2, body - 24 * s, cx + dx * 6 * s, body - 28 * s, Shade(kStone, 8));
  }
  // A small flag on the back.
  FillRect(c, cx - dx * 6 * s, body - 22 * s, 4 * s, 6 * s, Shade(ramp, 6));
}

void DrawEffect(Canvas& c, int ramp, int frame, std::uint32_t seed) {
  const int cx = c.width / 2, cy = c.height / 2, r = std::min(cx, cy) - 2;
  for (int k = 0; k < 10; ++k) {
    const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(k));
    // A ray is between a third of r and the whole of it: r = 30 gives 10 plus 0 to 20. Below 2 px
    // a side the canvas would make the divisor 0.
    const int len = r / 3 + static_cast<int>(h % static_cast<std::uint32_t>(r * 2 / 3 + 1));
    // Higher bits of the same hash give the angle, so a seed and frame repeat the same burst. Each
    // frame adds 20 degrees.
    const int angle = static_cast<int>((h >> 8) % 360) + frame * 20;
    static constexpr int kCos[12] = {100, 87, 50, 0, -50, -87, -100, -87, -50, 0, 50, 87};
    // The angle snaps to steps of 30 degrees, and the remainder brings it back past a full turn:
    // 350 + 20 = 370 gives step 0. The sine is read from the cosine table nine steps on, as cos(x
    // + 270) = sin(x); a = 3 gives b = 0, a ray straight down.
    const int a = (angle / 30) % 12, b = (a + 9) % 12;
    Line(c, cx, cy, cx + len * kCos[a] / 100, cy + len * kCos[b] / 100, Shade(ramp, 5 + k % 4), 2);
  }
  // The discs come after the rays to cover the point where they all meet. No ray is shorter than
  // this radius, give or take rounding.
  FillEllipse(c, cx, cy, r / 3, r / 3, Shade(ramp, 8));
  FillEllipse(c, cx, cy, r / 6, r / 6, Shade(kSnow, 9));
}

// The order ties each character to its picture number, and the length sets where the row repeats:
// 8532 is the first of 24 and 8556 is the first again. Inserting one would shift those after it.
constexpr const char* kLargeCharacters[] = {"天", "地", "人", "火", "水", "風", "雷", "山", "林", "城", "兵", "將",
                                            "勝", "敗", "攻", "守", "計", "謀", "軍", "令", "進", "退", "伏", "援"};

}  // namespace
}  // namespace kit_objects

// The start of the file name chooses the drawing. A branch that matches paints its own background,
// draws and answers true; false means the canvas was not touched.
bool DrawObjectPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_objects;
  const PictureShape& s = r.shape;
  // With the id mixed in, pictures get textures of their own, yet the same id and seed give the
  // same result again.
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (StartsWith(r.fileName, "G_Item")) {
    // Treasures on a cloth: what the picture's number stands for.
    const auto [drawing, variant] = TreasureDrawing(r.id - 3088);
    Texture(c, 0, 0, c.width, c.height, kPaper, 5, 7, seed, 16);
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, false);
    DrawTreasure(c, drawing, variant);
    return true;
  }
  if (StartsWith(r.fileName, "G_Soubi")) {
    Texture(c, 0, 0, c.width, c.height, kPaper, 6, 8, seed, 8);
    Bevel(c, 0, 0, c.width, c.height, kWood, 1, false);
    const int kinds[4] = {0, 1, 2, 8};
    // The drawing gets only the middle half of the width, and its fractions then apply to that
    // strip.
    Canvas icon = c.Sub(c.width / 4, 0, c.width / 2, c.height);
    // Four ids in a row share a variant: 4323 is 5 past the first, so a spear (5 % 4 = 1) of
    // variant 1. Ids below 4318 would index before the array.
    DrawTreasure(icon, kinds[(r.id - 4318) % 4], (r.id - 4318) / 4);
    return true;
  }
  if (StartsWith(r.fileName, "G_KUNIT") || StartsWith(r.fileName, "G_IKUnit")) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    // The character after G_KUNIT must be a digit. Its remainder by 3 is the soldier's kind, and
    // the 10 for G_IKUnit makes those riders.
    const int file = StartsWith(r.fileName, "G_IKUnit") ? 10 : r.fileName[7] - '0';
    const int ramps[4] = {kLacquer, kNavy, kLeaf, kGold};
    const int index = r.id;
    // The id holds direction, frame and colour from the lowest part up: 77 is direction 5, frame 1
    // and the third ramp. The pattern repeats after 128.
    DrawSoldier(c, index % 8, (index / 8) % 4, ramps[(index / 32) % 4], file % 3);
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (StartsWith(r.fileName, "G_YU_")) {
    // Field units: one phase per facing.
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const int w = c.width / s.phases;
    const int kind = r.fileName[5] == 'K' ? 1 : r.fileName[5] == 'Y' ? 2 : 0;
    const int ramps[4] = {kLacquer, kNavy, kLeaf, kGold};
    // The phase number serves as the direction, so the figures side by side look right and left in
    // turn, each centred in its own strip.
    for (int p = 0; p < s.phases; ++p)
      DrawSoldier(c.Sub(p * w, 0, w, c.height), p, 0, ramps[(r.id - 2895) % 4], kind);
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (StartsWith(r.fileName, "G_Moji")) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const char* ch = kLargeCharacters[(r.id - 8532) % std::size(kLargeCharacters)];
    DrawText(c, (c.width - 24) / 2, (c.height - 24) / 2, ch, 24, Shade(kGold, 8), Shade(kLacquer, 1));
    return true;
  }
  // The siege effects among these files (lightning, flashes, monsters,
  // fires) have their own drawer, asked first.
  if (s.sprite && (StartsWith(r.fileName, "G_W") || StartsWith(r.fileName, "G_KTENKI") ||
                   StartsWith(r.fileName, "G_IKEf"))) {
    FillRect(c, 0, 0, c.width, c.height, kClear);
    // This counts on the eight ramps from kLacquer on having consecutive numbers.
    const int ramp = static_cast<int>(seed % 8) + kLacquer;
    DrawEffect(c, ramp, r.id % 6, seed);
    return true;
  }
  if (StartsWith(r.fileName, "G_YGrid") || StartsWith(r.fileName, "G_YCur")) {
    // Field cells: a diamond outline in the mark's colour.
    FillRect(c, 0, 0, c.width, c.height, kClear);
    const bool cursor = StartsWith(r.fileName, "G_YCur");
    const int ramp = cursor ? kGold : (r.id % 3 == 0 ? kSky : r.id % 3 == 1 ? kCrimson : kLeaf);
    const int w = c.width, h = c.height;
    Line(c, w / 2, 1, w - 2, h / 2, Shade(ramp, 7), cursor ? 2 : 1);
    Line(c, w - 2, h / 2, w / 2, h - 2, Shade(ramp, 7), cursor ? 2 : 1);
    Line(c, w / 2, h - 2, 1, h / 2, Shade(ramp, 7), cursor ? 2 : 1);
    Line(c, 1, h / 2, w / 2, 1, Shade(ramp, 7), cursor ? 2 : 1);
    return true;
  }
  if (StartsWith(r.fileName, "G_YYa") || StartsWith(r.fileName, "G_SArrow") || StartsWith(r.fileName, "G_KYA")) {
    // Arrows in flight, pointing round the compass by id.
    FillRect(c, 0, 0, c.width, c.height, kClear);
    static constexpr int kDir[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // The table goes clockwise from the right, since y grows downwards: remainder 0 points right,
    // 2 down and 4 left.
    const auto& d = kDir[r.id % 8];
    // The 4 px held back leave room for the tip's radius of 3 and the outline.
    const int cx = c.width / 2, cy = c.height / 2, len = std::min(cx, cy) - 4;
    Line(c, cx - d[0] * len, cy - d[1] * len, cx + d[0] * len, cy + d[1] * len, Shade(kWood, 3), 2);
    FillEllipse(c, cx + d[0] * len, cy + d[1] * len, 3, 3, Shade(kStone, 8));
    Outline(c, Shade(kWood, 0));
    return true;
  }
  if (StartsWith(r.fileName, "G_KanBar")) {
    Texture(c, 0, 0, c.width, c.height, kWood, 3, 5, seed, 8, 0, 0, true);
    // The bar fills from 1/9 to 8/9 of the width by id: at 90 px wide, remainder 0 gives 10 px and
    // 7 gives 80. Odd ids are lacquer, even ones gold.
    FillRect(c, 3, 4, c.width * (1 + r.id % 8) / 9, c.height - 8, Shade(r.id % 2 ? kLacquer : kGold, 6));
    Bevel(c, 0, 0, c.width, c.height, kWood, 2, true);
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
