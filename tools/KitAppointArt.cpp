#include "tools/KitAppointArt.h"

#include <algorithm>
#include <vector>

#include "tools/KitArt.h"
#include "tools/KitCommandArt.h"

namespace tavo::tool {

namespace kit_appoint_art {
namespace {

constexpr int kPolicyImage = 3364;
constexpr int kPolicyW = 56, kPolicyH = 20;
constexpr int kSheetW = 248;

struct Size {
  int w, h;
};

// Frames: 32 confiscation, 33 strategist, 34 stipends, 35 council, 36
// bestowal, 37 dismissal, 38 general titles, 39 governor.
std::optional<Size> FrameSize(int id) {
  switch (id) {
    case 32:
    case 36:
      return Size{440, 440};
    // The stipend's and the dismissal's grid of names (five rows) ends
    // above the execute button only in a frame this tall.
    case 34:
    case 37:
      return Size{440, 280};
    // The council: the map (client 8, 44, 400 × 360) stands whole inside
    // its well, with the help line below it.
    case 35:
      return Size{728, 504};
    // The titles and the officers side by side, each list wide enough for
    // its columns and its scroll bar.
    case 38:
      return Size{600, 400};
    // The strategist's loyalty figure stands left of execute only in a frame
    // as tall as the governor's.
    case 33:
    case 39:
      return Size{440, 304};
    default:
      return std::nullopt;
  }
}

// The small buttons of the dialogs and how big they are drawn.
std::optional<Size> ButtonSize(int id) {
  switch (id) {
    case 3401:
      return Size{64, 24};
    case 3397:
      return Size{56, 24};
    case 3400:
      return Size{112, 24};
    case 3407:
    case 3408:
      return Size{72, 24};
    case 3561:
      return Size{40, 20};
    default:
      return std::nullopt;
  }
}

void Fill(art::Canvas& c, int x, int y, int w, int h, std::uint8_t colour) { art::FillRect(c, x, y, w, h, colour); }

void Rim(art::Canvas& c, int x, int y, int w, int h, std::uint8_t colour) {
  Fill(c, x, y, w, 1, colour), Fill(c, x, y + h - 1, w, 1, colour);
  Fill(c, x, y, 1, h, colour), Fill(c, x + w - 1, y, 1, h, colour);
}

// The council's well: frame point = client point + (16, 36), so the map
// covers (24, 80)-(424, 440); the well holds it and the cost above it.
constexpr FramePlate kCouncilWell{12, 48, 416, 404};

// The sheets a frame draws under its names and values (frame pixels). The
// dialogs' buttons stand clear of them, and what stands on one stands
// whole inside its rim: the sheet starts 8 pixels right of the buttons of
// its left column (client x 8 to 80) and ends above execute and cancel.
std::vector<FramePlate> Plates(int id) {
  switch (id) {
    case 35:
      // The rows' sheet: the sort buttons and all ten rows whole on it.
      return {kCouncilWell, {428, 78, 288, 312}};
    case 32:
    case 36:
      // One sheet under both officers, their faces and figures.
      return {{20, 110, 352, 106}};
    case 38:
      // 將軍: the sheet holds only the ruler's name and the cost (client y
      // 20 to 36); the row of the ruler, his court rank and its highest
      // title below it, and the two lists, stand on the board.
      return {{96, 52, kSheetW, 24}};
    case 34:
    case 37:
      // The name, the cost and the grid of five names (client y 52 to 140).
      return {{104, 52, kSheetW, 132}};
    case 33:
    case 39:
      // The name, the cost and the chosen officer's figures down to his
      // merit and loyalty (client y 156 to 172, clear of the bottom rule at
      // 176); the city's row below stands on the board.
      return {{104, 52, kSheetW, 161}};
    default:
      return {};
  }
}

// A wooden board in a gold rim under a lacquer title band; the council's
// frame gives the map a sunken well and the rows a ruled sheet.
GraphicFilePicture Frame(int id, Size s, std::uint32_t seed) {
  GraphicFilePicture pic{s.w, s.h, {}};
  pic.pixels.assign(static_cast<std::size_t>(s.w) * s.h, art::Shade(art::kWood, 4));
  art::Canvas c{pic.pixels.data(), s.w, s.h, s.w};
  art::Texture(c, 0, 0, s.w, s.h, art::kWood, 3, 5, seed ^ static_cast<std::uint32_t>(id), 16, 0, 0, true);
  Fill(c, 0, 0, s.w, 36, art::Shade(art::kLacquer, 2));
  art::Canvas band = c.Sub(0, 0, s.w, 24);
  art::DrawRestingTitleBand(band, seed ^ static_cast<std::uint32_t>(id));
  Rim(c, 0, 0, s.w, s.h, art::Shade(art::kGold, 6));
  Rim(c, 3, 3, s.w - 6, s.h - 6, art::Shade(art::kGold, 4));
  Fill(c, 4, 35, s.w - 8, 1, art::Shade(art::kGold, 6));
  // The sheets behind the names and values, each a dark board in a gold
  // rim; the council's well is sunken round its map.
  for (const FramePlate& p : GetFramePlates(id)) {
    if (id == 35 && p.y == kCouncilWell.y) {
      art::Bevel(c, p.x, p.y, p.w, p.h, art::kWood, 2, true);
      continue;
    }
    Fill(c, p.x, p.y, p.w, p.h, art::Shade(art::kWood, 1));
    Rim(c, p.x, p.y, p.w, p.h, art::Shade(art::kGold, 5));
  }
  if (id == 35) {
    // The rows stand on the dark sheet so that their light names read: the
    // sort buttons and all ten rows (the last ends at frame y 384) whole on
    // it, a line between each two.
    for (int i = 1; i <= 10; ++i) Fill(c, 432, 78 + i * 28, 280, 1, art::Shade(art::kWood, 3));
  } else if (id == 32 || id == 36) {
    // The ability names written before each figure (frame point = client
    // point + (16, 36)); the treasure stands below the sheet.
    static constexpr FrameCaption kWords[] = {
        {94, 132, "武力"},  {94, 152, "智力"},  {94, 172, "政治"},  {94, 192, "魅力"},
        {270, 132, "武力"}, {270, 152, "智力"}, {270, 172, "政治"}, {270, 192, "魅力"}};
    DrawFrameCaptions(pic, kWords, std::size(kWords));
  }
  if (id == 33 || id == 39) {
    // The chosen officer's figures stand bare on the sheet: each gets its
    // name left of it (frame point = client point + (16, 36)), and his face
    // a rim that shows an empty slot while nobody is chosen.
    static constexpr FrameCaption kWords[] = {{108, 112, "武力"}, {108, 132, "智力"}, {108, 152, "政治"},
                                              {108, 172, "魅力"}, {108, 192, "功績"}, {200, 192, "忠誠"}};
    DrawFrameCaptions(pic, kWords, std::size(kWords));
    Rim(c, 239, 83, 66, 82, art::Shade(art::kGold, 5));
  }
  return pic;
}

// Six policies, each in its own colour, in the four button states.
GraphicFilePicture PolicySprite() {
  static constexpr const char* kNames[6] = {"委任", "治政", "技術", "防備", "軍備", "待命"};
  static constexpr int kRamps[6] = {art::kStone, art::kPine, art::kNavy, art::kOlive, art::kCrimson, art::kSand};
  const int w = 4 * kPolicyW, h = 6 * kPolicyH;
  GraphicFilePicture pic{w, h, {}};
  pic.pixels.assign(static_cast<std::size_t>(w) * h, art::kClear);
  art::Canvas all{pic.pixels.data(), w, h, w};
  for (int row = 0; row < 6; ++row)
    for (int phase = 0; phase < 4; ++phase) {
      art::Canvas c = all.Sub(phase * kPolicyW, row * kPolicyH, kPolicyW, kPolicyH);
      const bool pressed = phase == 1, lit = phase == 2, grey = phase == 3;
      const int ramp = grey ? art::kStone : kRamps[row];
      Fill(c, 0, 0, c.width, c.height, art::Shade(art::kWood, 0));
      Fill(c, 1, 1, c.width - 2, c.height - 2, art::Shade(ramp, grey ? 5 : pressed ? 3 : lit ? 6 : 4));
      art::Bevel(c, 1, 1, c.width - 2, c.height - 2, lit ? art::kGold : ramp, 1, pressed);
      const int tw = art::TextWidth(kNames[row], 12);
      const int shift = pressed ? 1 : 0;
      art::DrawText(c, (c.width - tw) / 2 + shift, (c.height - 12) / 2 + shift, kNames[row], 12,
                    grey ? art::Shade(art::kStone, 7) : art::kPaperIndex, grey ? art::kClear : art::Shade(art::kWood, 0));
    }
  return pic;
}

}  // namespace
}  // namespace kit_appoint_art

std::optional<GraphicFilePicture> MakeAppointArt(int id, std::uint32_t seed) {
  using namespace kit_appoint_art;
  if (auto s = FrameSize(id)) return Frame(id, *s, seed);
  if (id == kPolicyImage) return PolicySprite();
  return std::nullopt;
}

std::vector<FramePlate> GetAppointFramePlates(int id) { return kit_appoint_art::Plates(id); }

std::optional<PictureShape> GetAppointArtShape(int id) {
  using namespace kit_appoint_art;
  if (auto s = FrameSize(id)) return PictureShape{s->w, s->h, 1, false};
  if (id == kPolicyImage) return PictureShape{4 * kPolicyW, 6 * kPolicyH, 1, false};
  if (auto b = ButtonSize(id)) return PictureShape{4 * b->w, b->h, 4, false};
  return std::nullopt;
}

}  // namespace tavo::tool
