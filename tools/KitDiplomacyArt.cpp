#include "tools/KitDiplomacyArt.h"

#include <utility>

#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_diplomacy_art {
namespace {

using namespace canvas;

// The frames of the envoy (23), alliance (5), joint-attack (17), surrender
// (14) and treaty-breaking (9) dialogs: room for their rows of controls.
std::optional<std::pair<int, int>> FrameSize(int id) {
  switch (id) {
    case 23:
      return std::pair{344, 324};
    case 5:
    case 17:
      return std::pair{344, 356};
    case 14:
    case 9:
      return std::pair{344, 312};
    default:
      return std::nullopt;
  }
}

// The top 24 rows are the title bar's resting look, as on the other command
// frames: the dialog paints its bright bar there only while it is active.
constexpr int kFrameTitleH = 24;
GraphicFilePicture Frame(int w, int h) {
  Canvas c(w, h, kBrown);
  c.Fill(0, 0, w, kFrameTitleH, kDarkGrey);
  for (int x = 2; x < w - 2; x += 4) c.Set(x, kFrameTitleH / 2, kGrey);
  c.Frame(0, 0, w, h, kGold);
  c.Frame(3, 3, w - 6, h - 6, kGold);
  c.Fill(4, kFrameTitleH, w - 8, 1, kGold);
  // The cord: a knot every 16 pixels along the inner rim.
  for (int x = 12; x < w - 12; x += 16) {
    c.Fill(x, 38, 4, 2, kGold);
    c.Fill(x, h - 8, 4, 2, kGold);
  }
  for (int y = 48; y < h - 8; y += 16) {
    c.Fill(6, y, 2, 4, kGold);
    c.Fill(w - 8, y, 2, 4, kGold);
  }
  for (int y = 44; y < h - 10; y += 8)
    for (int x = 12 + (y / 8 % 2) * 4; x < w - 12; x += 8) c.Set(x, y, kDarkGrey);
  return c.pic;
}

}  // namespace
}  // namespace kit_diplomacy_art

std::optional<PictureShape> GetDiplomacyArtShape(int id) {
  using namespace kit_diplomacy_art;
  if (const auto frame = FrameSize(id)) return PictureShape{frame->first, frame->second, 1, false};
  return std::nullopt;
}

std::optional<GraphicFilePicture> MakeDiplomacyArt(int id, std::uint32_t) {
  using namespace kit_diplomacy_art;
  if (const auto frame = FrameSize(id)) return Frame(frame->first, frame->second);
  return std::nullopt;
}

}  // namespace tavo::tool
