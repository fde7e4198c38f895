/*
 * Paints the war dialogs' pictures in memory and reports their sizes, both chosen by picture id.
 * MakeWarDialogArt returns a finished picture, while GetWarDialogArtShape gives only the
 * measurements, so the two switches must agree on the size of each id they share. The two frames
 * start from a common wooden board and add headings and sheets in client area coordinates. The
 * title plates and the toggle start from clear pixels. Nothing is kept between calls: the look
 * depends on the id and the seed.
 */
#include "tools/KitWarDialogArt.h"

#include "tools/KitArt.h"
#include "tools/KitInfoArt.h"

namespace tavo::tool {

namespace kit_war_dialog_art {
namespace {

using namespace art;

constexpr int kOrderFrame = 80, kPrepareFrame = 90;
constexpr int kOrderTitle = 93, kPrepareTitle = 185;
constexpr int kToggle = 3367, kAllOn = 3414, kAllOff = 3415;
// Both the painters and the shape switch read these sizes, so a change here keeps the two in step.
constexpr int kOrderW = 472, kOrderH = 500, kPrepareW = 576, kPrepareH = 476;
constexpr int kToggleW = 72, kToggleH = 24;
// The dialogs place their controls from the client area's corner.
constexpr int kAreaX = 16, kAreaY = 36;

// The four one-pixel strips lie inside the rectangle, hence the y + h - 1 and x + w - 1; nothing
// is painted beyond w by h.
void Rim(Canvas& c, int x, int y, int w, int h, std::uint8_t colour) {
  FillRect(c, x, y, w, 1, colour), FillRect(c, x, y + h - 1, w, 1, colour);
  FillRect(c, x, y, 1, h, colour), FillRect(c, x + w - 1, y, 1, h, colour);
}

// A wooden board in a gold rim under a lacquer title band.
GraphicFilePicture Board(int id, int w, int h, std::uint32_t seed) {
  // The canvas made below borrows this picture's pixels, so the buffer must have its full size
  // first and must not be resized while the canvas is in use.
  GraphicFilePicture pic{w, h, {}};
  pic.pixels.assign(static_cast<std::size_t>(w) * h, Shade(kWood, 4));
  Canvas c{pic.pixels.data(), w, h, w};
  // Mixing the id into the seed gives the two frames different grain from one seed.
  Texture(c, 0, 0, w, h, kWood, 3, 5, seed ^ static_cast<std::uint32_t>(id), 16, 0, 0, true);
  FillRect(c, 0, 0, w, 36, Shade(kLacquer, 2));
  Canvas band = c.Sub(0, 0, w, 24);
  DrawRestingTitleBand(band, seed ^ static_cast<std::uint32_t>(id));
  Rim(c, 0, 0, w, h, Shade(kGold, 6));
  Rim(c, 3, 3, w - 6, h - 6, Shade(kGold, 4));
  // Row 35 is the last of the 36-pixel lacquer head, so the client area at kAreaY = 36 begins
  // directly below this line.
  FillRect(c, 4, 35, w - 8, 1, Shade(kGold, 6));
  return pic;
}

// A dark sheet in area coordinates, for light text to stand on.
void Sheet(Canvas& c, int x, int y, int w, int h) {
  FillRect(c, kAreaX + x, kAreaY + y, w, h, Shade(kWood, 1));
  Rim(c, kAreaX + x, kAreaY + y, w, h, Shade(kGold, 5));
}

void Heading(Canvas& c, int x, int y, const char* words) {
  DrawText(c, kAreaX + x, kAreaY + y, words, 12, Shade(kGold, 8), Shade(kWood, 0));
}

// The order list: ten ruled rows under their headings, the scroll bar's
// groove at the right.
GraphicFilePicture OrderFrame(std::uint32_t seed) {
  GraphicFilePicture pic = Board(kOrderFrame, kOrderW, kOrderH, seed);
  Canvas c{pic.pixels.data(), kOrderW, kOrderH, kOrderW};
  Sheet(c, 8, 36, 400, 320);
  // Nine rules part ten rows of 32 pixels, filling the sheet's 320. They start at area x 12 and
  // run 392 pixels, four short of the sheet's edge on both sides.
  for (int i = 1; i < 10; ++i) FillRect(c, kAreaX + 12, kAreaY + 36 + 32 * i, 392, 1, Shade(kWood, 3));
  Heading(c, 16, 20, "武將");
  Heading(c, 96, 20, "軍種．立場");
  Heading(c, 208, 20, "兵種");
  Heading(c, 272, 20, "士兵");
  Heading(c, 352, 20, "委任");
  return pic;
}

// The preparation: the two lists' headings and the points label.
GraphicFilePicture PrepareFrame(std::uint32_t seed) {
  GraphicFilePicture pic = Board(kPrepareFrame, kPrepareW, kPrepareH, seed);
  Canvas c{pic.pixels.data(), kPrepareW, kPrepareH, kPrepareW};
  Heading(c, 12, 16, "可準備的策略");
  Heading(c, 276, 16, "已準備的策略");
  Sheet(c, 300, 316, 164, 24);
  // The 16-pixel label sits four pixels below the top of the 24-pixel sheet, which centres it; the
  // sheet has to be painted first.
  DrawText(c, kAreaX + 308, kAreaY + 320, "策略點數", 16, Shade(kGold, 8), Shade(kWood, 0));
  return pic;
}

GraphicFilePicture Title(int id, const char* words, std::uint32_t seed) {
  GraphicFilePicture pic{160, 24, {}};
  pic.pixels.assign(static_cast<std::size_t>(160) * 24, kClear);
  Canvas c{pic.pixels.data(), 160, 24, 160};
  DrawInfoTitle(c, id, words, seed);
  return pic;
}

// Row 0 the unit the player commands, row 1 the unit left to the computer;
// a column for each look of the button.
GraphicFilePicture Toggle(std::uint32_t seed) {
  // The words and ramps are indexed by row, so their order must match the rows described above.
  static constexpr const char* kWords[2] = {"指揮", "委任"};
  static constexpr int kRamps[2] = {kNavy, kCrimson};
  // Four looks of 72 by two rows of 24 make a sheet of 288 by 48, the size GetWarDialogArtShape
  // reports.
  const int w = 4 * kToggleW, h = 2 * kToggleH;
  GraphicFilePicture pic{w, h, {}};
  pic.pixels.assign(static_cast<std::size_t>(w) * h, kClear);
  Canvas all{pic.pixels.data(), w, h, w};
  for (int row = 0; row < 2; ++row)
    for (int phase = 0; phase < 4; ++phase) {
      Canvas c = all.Sub(phase * kToggleW, row * kToggleH, kToggleW, kToggleH);
      // Column 0 is the resting look, for which all three flags are false.
      const bool pressed = phase == 1, lit = phase == 2, grey = phase == 3;
      const int ramp = grey ? kStone : kRamps[row];
      FillRect(c, 0, 0, c.width, c.height, Shade(kWood, 0));
      Texture(c, 1, 1, c.width - 2, c.height - 2, ramp,
              pressed ? 2
              : lit   ? 5
                      : 3,
              pressed ? 3
              : lit   ? 6
                      : 4,
              seed ^ static_cast<std::uint32_t>(row * 4 + phase), 8);
      // The lit look swaps the bevel to gold but keeps the row's own ramp for the face, so the two
      // states stay distinguishable.
      Bevel(c, 1, 1, c.width - 2, c.height - 2, lit ? kGold : ramp, 1, pressed);
      // The word is centred by its measured width. In a 24-pixel cell it starts at y 4, or at 5
      // when pressed, so it moves with the face.
      const int tw = TextWidth(kWords[row], 16);
      const int shift = pressed ? 1 : 0;
      DrawText(c, (c.width - tw) / 2 + shift, (c.height - 16) / 2 + shift, kWords[row], 16,
               grey ? Shade(kStone, 7) : Shade(kPaper, 9), grey ? kClear : Shade(ramp, 0));
    }
  return pic;
}

}  // namespace
}  // namespace kit_war_dialog_art

// Ids without a painter here yield nullopt, and that includes kAllOn and kAllOff, which have only
// a shape.
std::optional<GraphicFilePicture> MakeWarDialogArt(int id, std::uint32_t seed) {
  using namespace kit_war_dialog_art;
  switch (id) {
    case kOrderFrame:
      return OrderFrame(seed);
    case kPrepareFrame:
      return PrepareFrame(seed);
    case kOrderTitle:
      return Title(id, "部隊委任", seed);
    case kPrepareTitle:
      return Title(id, "策略準備", seed);
    case kToggle:
      return Toggle(seed);
    default:
      return std::nullopt;
  }
}

std::optional<PictureShape> GetWarDialogArtShape(int id) {
  using namespace kit_war_dialog_art;
  switch (id) {
    case kOrderFrame:
      return PictureShape{kOrderW, kOrderH, 1, false};
    case kPrepareFrame:
      return PictureShape{kPrepareW, kPrepareH, 1, false};
    case kOrderTitle:
    case kPrepareTitle:
      return PictureShape{160, 24, 1, true};
    case kToggle:
      return PictureShape{4 * kToggleW, 2 * kToggleH, 1, false};
    case kAllOn:
    case kAllOff:
      // Plain faces: the buttons write their own words.
      return PictureShape{4 * 72, 32, 4, false};
    default:
      return std::nullopt;
  }
}

}  // namespace tavo::tool
