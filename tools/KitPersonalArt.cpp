/*
 * Draws two pictures pixel by pixel, the cloth and the mark, and reports sizes by picture id. The
 * two public functions test the same ids, so a size changed in a drawing must also change in
 * GetPersonalArtShape.
 */
#include "tools/KitPersonalArt.h"

#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_personal_art {
namespace {

using namespace canvas;

constexpr int kClothImage = 48, kMarkImage = 3175;
constexpr int kFirstTreasure = 3088, kLastTreasure = 3159;

// The merchant's cloth: three bays for the treasures on a dark red weave.
GraphicFilePicture Cloth() {
  Canvas c(424, 200, kBrown);
  // Every second row of dots starts two pixels further right, which staggers the weave.
  for (int y = 0; y < 200; y += 4)
    for (int x = (y / 4 % 2) * 2; x < 424; x += 4) c.Set(x, y, kDarkGrey);
  for (int i = 0; i < 3; ++i) {
    // Bays repeat every 136 pixels, the mark's width: the third starts at 280 and its frame spans
    // 284 to 411.
    const int x = 8 + 136 * i;
    c.Frame(x + 4, 12, 128, 176, kGold);
    c.Fill(x + 8, 140, 120, 44, kInk);
  }
  c.Frame(0, 0, 424, 200, kGold);
  return c.pic;
}

// The chosen bay: a double gold rim, clear inside.
GraphicFilePicture Mark() {
  Canvas c(136, 184, kClear);
  c.Frame(0, 0, 136, 184, kGold);
  c.Frame(1, 1, 134, 182, kGold);
  c.Frame(3, 3, 130, 178, kPaper);
  return c.pic;
}

}  // namespace
}  // namespace kit_personal_art

std::optional<PictureShape> GetPersonalArtShape(int id) {
  using namespace kit_personal_art;
  if (id == kClothImage) return PictureShape{424, 200, 1, false};
  if (id == kMarkImage) return PictureShape{136, 184, 1, true};
  // Treasures get only a shape here; MakePersonalArt returns nullopt for their ids.
  if (id >= kFirstTreasure && id <= kLastTreasure) return PictureShape{120, 120, 1, false};
  return std::nullopt;
}

std::optional<GraphicFilePicture> MakePersonalArt(int id, std::uint32_t) {
  using namespace kit_personal_art;
  if (id == kClothImage) return Cloth();
  if (id == kMarkImage) return Mark();
  return std::nullopt;
}

}  // namespace tavo::tool
