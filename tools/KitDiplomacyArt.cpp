#include "tools/KitDiplomacyArt.h"

#include <iterator>
#include <utility>

#include "tools/KitArt.h"
#include "tools/KitCanvas.h"
#include "tools/KitCommandArt.h"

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
  art::Canvas band{c.pic.pixels.data(), w, kFrameTitleH, w};
  art::DrawRestingTitleBand(band, static_cast<std::uint32_t>(w * 31 + h));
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

// The names of the dialogs' bare figures, each left of its static (frame
// point = client point + (16, 36)): the cost over the action points, the
// force's friendship, the envoy's politics, the months of an alliance, the
// gift and the city's gold before and after it, the target city's owner.
struct DialogWords {
  int frame;
  FrameCaption words[7];
};
constexpr DialogWords kDialogWords[] = {
    {23, {{220, 80, "行動力"}, {188, 120, "友好度"}, {188, 152, "政治"}, {64, 184, "黃金"}, {84, 212, "金"}}},
    {5,
     {{220, 80, "行動力"},
      {188, 120, "友好度"},
      {188, 152, "政治"},
      {64, 184, "期間"},
      {64, 216, "黃金"},
      {84, 244, "金"}}},
    {17,
     {{220, 80, "行動力"},
      {188, 120, "友好度"},
      {156, 152, "勢力"},
      {188, 184, "政治"},
      {64, 216, "黃金"},
      {84, 244, "金"}}},
    {14, {{220, 80, "行動力"}, {188, 120, "友好度"}, {188, 152, "政治"}}},
    {9, {{220, 80, "行動力"}, {188, 120, "友好度"}}},
};

}  // namespace
}  // namespace kit_diplomacy_art

std::optional<PictureShape> GetDiplomacyArtShape(int id) {
  using namespace kit_diplomacy_art;
  if (const auto frame = FrameSize(id)) return PictureShape{frame->first, frame->second, 1, false};
  return std::nullopt;
}

std::optional<GraphicFilePicture> MakeDiplomacyArt(int id, std::uint32_t) {
  using namespace kit_diplomacy_art;
  const auto frame = FrameSize(id);
  if (!frame) return std::nullopt;
  GraphicFilePicture pic = Frame(frame->first, frame->second);
  for (const DialogWords& d : kDialogWords)
    if (d.frame == id) DrawFrameCaptions(pic, d.words, std::size(d.words));
  return pic;
}

}  // namespace tavo::tool
