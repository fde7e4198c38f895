// Officers' portraits: face shape, skin, beard, headwear and robe come from
// the picture id, so every portrait of the set is a different person.
#include <algorithm>

#include "tools/KitArt.h"
#include "tools/KitPortraits.h"

namespace tavo::tool::art {

namespace kit_portraits {
namespace {

constexpr int kFaceShapes = 4, kSkins = 6, kBeards = 6, kHeadwear = 6, kRobes = 8;
constexpr int kCodes = kFaceShapes * kSkins * kBeards * kHeadwear;
constexpr int kFirstPortraitId = 3619, kLastPortraitId = 4296;
static_assert(kCodes >= kLastPortraitId - kFirstPortraitId + 1, "every portrait needs its own code");
constexpr int kTigerFace = 4239;  // the beast the hunts meet

constexpr int kRobeRamps[kRobes] = {kLacquer, kNavy, kTeal, kPurple, kLeaf, kOrange, kCrimson, kOlive};
constexpr int kSkinTones[kSkins][2] = {{kSkin, 7}, {kSkin, 6}, {kSkin, 5}, {kSkinDark, 7}, {kSkinDark, 6}, {kSkin, 8}};

}  // namespace
}  // namespace kit_portraits

PortraitFeatures GetPortraitFeatures(int id) {
  using namespace kit_portraits;
  // A step coprime to the number of codes walks through all of them without
  // repeating, and its digits change every feature from one id to the next.
  // The robe is a check digit over the others, so two portraits never differ
  // by one feature alone: a skin tone a shade apart still brings another robe.
  const int index = id - kFirstPortraitId;
  int n = static_cast<int>((static_cast<long>(index) * 2765 + 17) % kCodes);
  PortraitFeatures f;
  f.face = n % kFaceShapes, n /= kFaceShapes;
  f.skin = n % kSkins, n /= kSkins;
  f.beard = n % kBeards, n /= kBeards;
  f.headwear = n % kHeadwear;
  f.robe = (f.face + f.skin + f.beard + f.headwear) % kRobes;
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(id), 0xFACEu);
  f.grey = h % 5 == 0;
  f.brows = static_cast<int>((h >> 4) % 3);
  // The registered officers' women's portraits.
  f.female = (id >= 4209 && id <= 4238) || (id >= 4288 && id <= 4296);
  if (f.female) {
    // The beard's digit chooses her hair instead, so neighbours still differ.
    f.hairstyle = f.beard;
    f.beard = 0;
    f.brows = 0;
    f.grey = false;
  }
  return f;
}

void DrawPortrait(Canvas& c, const PortraitFeatures& f, std::uint32_t seed) {
  using namespace kit_portraits;
  const int w = c.width, h = c.height;
  const int cx = w / 2, cy = h / 2;
  // Background: a soft wash, darker at the bottom.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = Noise(seed, x, y, 16);
      c.pixels[y * c.stride + x] = Shade(kPaper, 7 - y * 3 / h + (n > 170 ? 1 : 0));
    }
  const int robe = kRobeRamps[f.robe];
  const int skinRamp = kSkinTones[f.skin][0], skin = kSkinTones[f.skin][1];
  const std::uint8_t hair = f.grey ? Shade(kStone, 6) : Shade(kStone, 0);
  const std::uint8_t skinShade = Shade(skinRamp, skin - 2);
  // Long hair falls behind a woman's face to her shoulders.
  if (f.female) FillEllipse(c, cx, cy + 2 + f.hairstyle % 3 * 2, 19 + f.hairstyle / 3 * 3, 24 + f.hairstyle % 3 * 3, hair);
  // Shoulders and robe with a crossed collar.
  FillEllipse(c, cx, h + 6, w / 2 + 2, h * 3 / 8, Shade(robe, 1));
  FillEllipse(c, cx, h + 7, w / 2, h * 3 / 8 - 1, Shade(robe, 4));
  FillRect(c, cx - 6, cy + 10, 12, 14, skinShade);  // neck
  Line(c, cx - 11, h * 3 / 4, cx + 3, h - 1, Shade(kPaper, 9), 3);
  Line(c, cx + 11, h * 3 / 4, cx - 2, h - 4, Shade(kPaper, 8), 3);
  Line(c, cx - 13, h * 3 / 4 + 2, cx + 1, h - 1, Shade(robe, 7));
  // The face.
  static constexpr int kRx[kFaceShapes] = {15, 17, 14, 16}, kRy[kFaceShapes] = {19, 17, 21, 18};
  const int rx = kRx[f.face], ry = kRy[f.face], fy = cy - 4;
  FillEllipse(c, cx - rx, fy + 1, 3, 5, skinShade);  // ears
  FillEllipse(c, cx + rx, fy + 1, 3, 5, skinShade);
  FillEllipse(c, cx, fy, rx, ry, Shade(skinRamp, skin));
  if (f.face == 3) FillRect(c, cx - rx + 2, fy + 2, 2 * rx - 3, ry - 4, Shade(skinRamp, skin));  // square jaw
  FillEllipse(c, cx - rx / 2, fy + 5, 3, 2, Shade(skinRamp, std::min(9, skin + 1)));       // cheeks
  // Eyes, brows, nose and mouth.
  for (int side : {-1, 1}) {
    const int ex = cx + side * 6;
    FillRect(c, ex - 2, fy - 1, 5, 2, Shade(kPaper, 9));
    FillRect(c, ex - side, fy - 1, 2, 2, Shade(kStone, 0));
    const int browY = fy - 5 - (f.brows == 2 ? 1 : 0);
    Line(c, ex - 3, browY + (side > 0 ? 1 : 0) * (f.brows == 1), ex + 3, browY + (side < 0 ? 1 : 0) * (f.brows == 1),
         hair, f.brows == 0 ? 1 : 2);
  }
  Line(c, cx, fy + 1, cx - 1, fy + 7, skinShade);
  FillRect(c, cx - 2, fy + 7, 4, 1, skinShade);
  FillRect(c, cx - 3, fy + 11, 7, 1, Shade(kCrimson, 3));
  if (f.female) FillRect(c, cx - 2, fy + 11, 5, 2, Shade(kCrimson, 6));  // red lips
  // Beards.
  switch (f.beard) {
    case 1:  // moustache
      Line(c, cx - 6, fy + 11, cx - 1, fy + 9, hair, 2);
      Line(c, cx + 1, fy + 9, cx + 6, fy + 11, hair, 2);
      break;
    case 2:  // goatee
      FillTriangle(c, cx - 3, fy + 13, cx + 3, fy + 13, cx, fy + ry + 8, hair);
      break;
    case 3:  // short full beard
      for (int y = fy + 8; y <= fy + ry + 2; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
          const long dx = x - cx, dy = y - fy;
          if (dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry && (y > fy + 12 || std::abs(x - cx) > 4))
            c.Put(x, y, hair);
        }
      FillRect(c, cx - 3, fy + 11, 7, 1, Shade(kCrimson, 2));
      break;
    case 4:  // long flowing beard
      FillTriangle(c, cx - 8, fy + 12, cx + 8, fy + 12, cx, fy + ry + 22, hair);
      Line(c, cx - 6, fy + 10, cx - 1, fy + 9, hair, 2);
      Line(c, cx + 1, fy + 9, cx + 6, fy + 10, hair, 2);
      break;
    case 5:  // sideburns into a chin strap
      Line(c, cx - rx + 1, fy - 2, cx - 4, fy + ry - 1, hair, 2);
      Line(c, cx + rx - 1, fy - 2, cx + 4, fy + ry - 1, hair, 2);
      FillRect(c, cx - 4, fy + ry - 2, 9, 3, hair);
      break;
    default:
      break;
  }
  // Hair and headwear.
  const int top = fy - ry;
  FillEllipse(c, cx, top + 4, rx + 1, 7, hair);
  switch (f.headwear) {
    case 0:  // a topknot with a pin
      FillEllipse(c, cx, top - 2, 5, 5, hair);
      Line(c, cx - 9, top - 2, cx + 9, top - 3, Shade(kGold, 7), 1);
      break;
    case 1:  // a black scholar's cap with wings
      FillRect(c, cx - rx, top - 4, 2 * rx + 1, 10, Shade(kStone, 1));
      FillRect(c, cx - rx - 8, top + 2, 2 * rx + 17, 2, Shade(kStone, 1));
      break;
    case 2:  // a helmet with a plume
      FillEllipse(c, cx, top + 4, rx + 3, 10, Shade(kStone, 5));
      FillRect(c, cx - rx - 3, top + 4, 2 * rx + 7, 4, Shade(kStone, 3));
      FillTriangle(c, cx - 2, top - 6, cx + 2, top - 6, cx, top - 16, Shade(kCrimson, 5));
      FillRect(c, cx - 1, top - 6, 3, 5, Shade(kGold, 6));
      break;
    case 3:  // a tall court hat
      FillRect(c, cx - 7, top - 12, 15, 16, Shade(kStone, 1));
      FillRect(c, cx - 9, top + 2, 19, 3, Shade(kGold, 6));
      break;
    case 4:  // a wrapped headscarf
      FillEllipse(c, cx, top + 3, rx + 3, 9, Shade(robe, 6));
      FillEllipse(c, cx + rx - 2, top + 6, 4, 4, Shade(robe, 4));
      break;
    default:  // a headband
      FillRect(c, cx - rx, top + 6, 2 * rx + 1, 3, Shade(kCrimson, 4));
      Line(c, cx + rx, top + 7, cx + rx + 6, top + 14, Shade(kCrimson, 4), 2);
      break;
  }
  // A flower pin in a woman's hair.
  if (f.female) {
    FillEllipse(c, cx + rx - 3, top + 3, 3, 3, Shade(kBlossom, 6));
    FillEllipse(c, cx + rx - 3, top + 3, 1, 1, Shade(kGold, 8));
  }
  // A thin frame so portraits sit well on any panel.
  Bevel(c, 0, 0, w, h, kWood, 1, true);
}

namespace kit_portraits {
namespace {

// The tiger the hunts meet: an orange face with a pale muzzle, black
// stripes, round ears, amber eyes and the mark on its brow.
void DrawTigerFace(Canvas& c, std::uint32_t seed) {
  const int w = c.width, h = c.height;
  const int cx = w / 2, cy = h / 2 + 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = Noise(seed, x, y, 12);
      c.pixels[y * c.stride + x] = Shade(kPine, 2 + y * 3 / h + (n > 160 ? 1 : 0));
    }
  const std::uint8_t ink = Shade(kStone, 0);
  // Ears, then the head.
  for (int side : {-1, 1}) {
    FillEllipse(c, cx + side * 19, cy - 22, 8, 8, Shade(kOrange, 4));
    FillEllipse(c, cx + side * 19, cy - 21, 4, 4, ink);
  }
  FillEllipse(c, cx, cy, 27, 25, Shade(kOrange, 4));
  FillEllipse(c, cx, cy + 1, 25, 23, Shade(kOrange, 6));
  // Pale cheeks and muzzle.
  FillEllipse(c, cx - 11, cy + 10, 11, 9, Shade(kPaper, 8));
  FillEllipse(c, cx + 11, cy + 10, 11, 9, Shade(kPaper, 8));
  FillEllipse(c, cx, cy + 15, 9, 7, Shade(kPaper, 9));
  // Stripes on the brow and the cheeks.
  for (int k = -1; k <= 1; ++k) Line(c, cx + k * 6, cy - 22, cx + k * 4, cy - 12, ink, 2);
  Line(c, cx - 6, cy - 16, cx + 6, cy - 16, ink, 1);  // the mark of the king
  for (int side : {-1, 1}) {
    Line(c, cx + side * 26, cy - 4, cx + side * 16, cy - 1, ink, 2);
    Line(c, cx + side * 26, cy + 4, cx + side * 18, cy + 4, ink, 2);
    Line(c, cx + side * 24, cy + 12, cx + side * 18, cy + 9, ink, 1);
    // Eyes.
    FillEllipse(c, cx + side * 10, cy - 5, 5, 3, Shade(kGold, 7));
    FillEllipse(c, cx + side * 10, cy - 5, 1, 3, ink);
  }
  // Nose and mouth.
  FillTriangle(c, cx - 5, cy + 5, cx + 5, cy + 5, cx, cy + 10, Shade(kBlossom, 3));
  Line(c, cx, cy + 10, cx, cy + 15, ink);
  Line(c, cx, cy + 15, cx - 5, cy + 18, ink);
  Line(c, cx, cy + 15, cx + 5, cy + 18, ink);
}

}  // namespace
}  // namespace kit_portraits

bool DrawPortraitPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_portraits;
  if (!StartsWith(r.fileName, "Kaodata") || r.id < kFirstPortraitId || r.id > kLastPortraitId) return false;
  if (r.id == kTigerFace) {
    DrawTigerFace(c, Hash(static_cast<std::uint32_t>(r.id), r.seed));
    return true;
  }
  DrawPortrait(c, GetPortraitFeatures(r.id), Hash(static_cast<std::uint32_t>(r.id), r.seed));
  return true;
}

}  // namespace tavo::tool::art
