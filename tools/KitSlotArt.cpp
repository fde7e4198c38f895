#include "tools/KitSlotArt.h"

#include <algorithm>
#include <cstdlib>

#include "tools/ImageKit.h"
#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_slot_art {
namespace {

using namespace canvas;

constexpr int kSlotWidth = 188;
constexpr int kSlotHeight = 124;

// One phase of a slot button: a rounded dark-brown tablet in a gold rim,
// with sunken panels under the texts the slot picture writes.
void DrawSlotPhase(Canvas& c, int x0, int phase, BYTE accent) {
  const bool pressed = phase == 1, focused = phase == 2, disabled = phase == 3;
  const BYTE rim = disabled ? kGrey : focused ? kPaper : kGold;
  const BYTE body = disabled ? kDarkGrey : kBrown;
  c.RoundedFill(x0, 0, kSlotWidth, kSlotHeight, 6, rim);
  c.RoundedFill(x0 + 2, 2, kSlotWidth - 4, kSlotHeight - 4, 5, pressed ? kInk : body);
  c.RoundedFill(x0 + 3 + (pressed ? 1 : 0), 3 + (pressed ? 1 : 0), kSlotWidth - 7, kSlotHeight - 7, 4, body);
  // Panels: the title row, the comment line and the date line.
  const BYTE panel = disabled ? kGrey : kInk;
  c.Frame(x0 + 8, 30, kSlotWidth - 16, 20, disabled ? kGrey : accent);
  c.Fill(x0 + 10, 74, kSlotWidth - 20, 20, panel);
  c.Frame(x0 + 10, 74, kSlotWidth - 20, 20, disabled ? kGrey : accent);
  c.Fill(x0 + 12, 95, kSlotWidth - 24, 1, disabled ? kGrey : kGold);
  c.Fill(x0 + 12, 113, kSlotWidth - 24, 1, disabled ? kGrey : kGold);
  // Studs in the corners of the tablet.
  for (int sx : {8, kSlotWidth - 9})
    for (int sy : {8, kSlotHeight - 9}) c.Disc(x0 + sx, sy, 2, rim);
}

GraphicFilePicture SlotButton(bool save) {
  Canvas c(kSlotWidth * 4, kSlotHeight, kClear);
  // Load slots are edged in the palette's first tint band, save slots in a
  // later one, so the two dialogs read apart.
  const BYTE accent = static_cast<BYTE>(save ? 16 + 10 * 12 + 7 : 16 + 10 * 4 + 7);
  for (int p = 0; p < 4; ++p) DrawSlotPhase(c, p * kSlotWidth, p, accent);
  return c.pic;
}

GraphicFilePicture SlotNumber(int n) {
  Canvas c(16, 16, kClear);
  c.Disc(8, 8, 7, kGold);
  c.Disc(8, 8, 6, kPaper);
  DrawNumber(c.pic.pixels.data(), 16, 2, 2, 13, 13, n, kInk);
  return c.pic;
}

// Option marks, 20 x 16: a square for the values, a disc for the events;
// filled gold when the option is on, a grey outline crossed out when off.
GraphicFilePicture Mark(bool square, bool on) {
  Canvas c(20, 16, kClear);
  if (square) {
    c.Fill(3, 1, 14, 14, on ? kGold : kDarkGrey);
    c.Frame(3, 1, 14, 14, on ? kPaper : kGrey);
  } else {
    c.Disc(10, 8, 7, on ? kPaper : kGrey);
    c.Disc(10, 8, 5, on ? kGold : kDarkGrey);
  }
  if (!on)
    for (int i = 0; i < 14; ++i) c.Set(3 + i, 1 + i, kPaper);
  return c.pic;
}

// The officer-mission badge, 68 x 20: a gold plaque with a banner when
// missions are on, a plain grey one when off.
GraphicFilePicture Badge(bool on, bool save) {
  Canvas c(68, 20, kClear);
  c.RoundedFill(0, 0, 68, 20, 4, on ? kGold : kGrey);
  c.RoundedFill(2, 2, 64, 16, 3, on ? (save ? kBrown : kInk) : kDarkGrey);
  if (on) {
    // A small pennant on a pole.
    c.Fill(8, 4, 1, 12, kPaper);
    for (int j = 0; j < 5; ++j) c.Fill(9, 4 + j, 8 - j, 1, kGold);
    for (int k = 0; k < 4; ++k) c.Disc(28 + 9 * k, 10, 2, kGold);
  } else {
    c.Fill(10, 9, 48, 2, kGrey);
  }
  return c.pic;
}

// Dialog frames: the body in a tint of the palette, a gold ring and, for
// the skinned ones, a darker band under the title.
GraphicFilePicture DialogFrame(int w, int h, bool skin, std::uint32_t seed, int id) {
  const BYTE body = static_cast<BYTE>(16 + ((seed + static_cast<std::uint32_t>(id)) % 23) * 10 + 2);
  Canvas c(w, h, body);
  c.Frame(0, 0, w, h, kGold);
  c.Frame(1, 1, w - 2, h - 2, kBrown);
  c.Frame(4, 4, w - 8, h - 8, kGold);
  if (skin) c.Fill(5, 5, w - 10, 30, kBrown);
  // A faint lattice so the frame reads as carved wood, not a flat fill.
  for (int y = skin ? 40 : 8; y < h - 8; y += 24)
    for (int x = 8; x < w - 8; x += 2) c.Set(x, y, static_cast<BYTE>(body + 1));
  return c.pic;
}

}  // namespace
}  // namespace kit_slot_art

std::optional<GraphicFilePicture> MakeSlotArt(const char* fileName, int id, std::uint32_t seed) {
  using namespace kit_slot_art;
  (void)fileName;
  switch (id) {
    case 7734:
      return Mark(true, true);
    case 7735:
      return Mark(true, false);
    case 7736:
      return Mark(false, false);
    case 7738:
      return Mark(false, true);
    case 7737:
      return Badge(false, false);
    case 7739:
      return Badge(true, false);
    case 7742:
      return Badge(false, true);
    case 7743:
      return Badge(true, true);
    case 7740:
      return SlotButton(false);
    case 7741:
      return SlotButton(true);
    case 83:  // settings
      return DialogFrame(424, 344, true, seed, id);
    case 89:  // version
      return DialogFrame(400, 272, true, seed, id);
    case 91:  // load
    case 92:  // save
      return DialogFrame(600, 476, false, seed, id);
    default:
      break;
  }
  if (id >= 7744 && id <= 7752) return SlotNumber(id - 7743);
  return std::nullopt;
}

std::optional<PictureShape> GetSlotArtShape(const char* fileName, int id) {
  using namespace kit_slot_art;
  const auto picture = MakeSlotArt(fileName, id, 0);
  if (!picture) return std::nullopt;
  const bool slot = id == 7740 || id == 7741;
  const bool frame = id >= 83 && id <= 92;
  return PictureShape{picture->width, picture->height, slot ? 4 : 1, !frame};
}

}  // namespace tavo::tool
