/*
 * Paints night skies, star deities, halls, mourning rooms, a poetry contest and small story
 * stills, each from plain shapes on a fresh canvas. MakeMonthArt looks the id up in the table of
 * stills first, then in a switch that hands fixed sizes to the painters. Later shapes cover
 * earlier ones, so the order of calls inside a painter is part of the picture. Nothing is kept
 * between calls: the star scatter follows from the seed alone. GetMonthArtShape runs the same
 * drawing and keeps only the size.
 */
#include "tools/KitMonthArt.h"

#include <algorithm>
#include <cmath>

#include "tools/KitArt.h"
#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_month_art {
namespace {

using namespace canvas;

// A repeatable scatter of stars.
std::uint32_t Next(std::uint32_t& s) { return s = s * 1103515245u + 12345u; }

// The seed is taken by value, so the caller's copy does not move on. Each star uses two draws, x
// and then y; swapping or adding a draw changes the whole sky.
void Stars(Canvas& c, std::uint32_t seed, int count) {
  for (int i = 0; i < count; ++i) {
    // The shift drops the low bits, which repeat in short cycles in this kind of generator, and
    // leaves at most 24 bits, so the int is never negative and the remainder stays inside the
    // picture.
    const int x = static_cast<int>(Next(seed) >> 8) % c.pic.width;
    const int y = static_cast<int>(Next(seed) >> 8) % c.pic.height;
    // Every fifth star, starting with the first, is bright; the other four are grey.
    c.Set(x, y, (i % 5) ? kGrey : kPaper);
  }
}

// Seven stars of a dipper, joined by faint lines.
void Dipper(Canvas& c, int x, int y, int scale, bool south) {
  static constexpr int kNorth[7][2] = {{0, 0}, {6, 1}, {11, 4}, {16, 3}, {20, 7}, {27, 8}, {28, 1}};
  static constexpr int kSouth[7][2] = {{0, 5}, {5, 2}, {10, 0}, {15, 2}, {19, 6}, {24, 4}, {28, 6}};
  const auto& pts = south ? kSouth : kNorth;
  // Seven stars need six joining lines, and these go first so that the discs cover their ends. At
  // scale 4 the figure spans 112 pixels and its stars have radius 3.
  for (int i = 0; i < 6; ++i)
    c.Line(x + pts[i][0] * scale, y + pts[i][1] * scale, x + pts[i + 1][0] * scale, y + pts[i + 1][1] * scale, kGrey);
  for (const auto& p : pts) c.Disc(x + p[0] * scale, y + p[1] * scale, 2 + scale / 4, kPaper);
}

GraphicFilePicture NightSky(int w, int h, std::uint32_t seed, bool board) {
  Canvas c(w, h, kInk);
  if (board) {
    // A deep blue night fading to black at the top, dithered so that no
    // band shows.
    const BYTE levels[3] = {kInk, art::Shade(art::kNavy, 0), art::Shade(art::kNavy, 1)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The factor 199 keeps v at 198 or less for every row, so level is 0 or 1 and level + 1
        // never passes the last entry of levels. In a 480 row picture, row 120 gives v 49: level
        // 0, with 49 of the 100 possible thresholds picking the next colour.
        const int v = y * 199 / h, level = v / 100, frac = v % 100;
        // The threshold depends on the position only, not on the seed, so the dither pattern is
        // the same in every board while the stars differ.
        const int threshold = static_cast<int>(art::Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)) % 100);
        c.Set(x, y, levels[level + (threshold < frac ? 1 : 0)]);
      }
  }
  // One star for every 400 pixels: 240 of them at 400 by 240, 614 at 512 by 480.
  Stars(c, seed ^ 0x5a17u, w * h / 400);
  Dipper(c, w / 12, h / 10, std::max(2, w / 120), false);
  Dipper(c, w * 7 / 12, h / 8, std::max(2, w / 120), true);
  if (board) {
    // The board of the ten names: a lacquered panel with ruled rows, a
    // darker band for the places on its left.
    const int top = 72, rowH = 24, left = 100, right = w - 100;
    // The panel is painted after the sky and hides the stars under it. Its ten rows of 24 and 8
    // pixels of rim make 248, so it ends at row 319, clear of the talk frame that starts at 336.
    c.Fill(left, top, right - left, rowH * 10 + 8, art::Shade(art::kLacquer, 1));
    c.Fill(left + 4, top + 4, 44, rowH * 10, art::Shade(art::kLacquer, 0));
    c.Frame(left, top, right - left, rowH * 10 + 8, kGold);
    c.Frame(left + 2, top + 2, right - left - 4, rowH * 10 + 4, art::Shade(art::kGold, 4));
    // Nine rules part ten rows. Each lies two pixels above the next row's start: the first at 98,
    // where the second row begins at 100.
    for (int r = 1; r < 10; ++r) c.Fill(left + 4, top + 4 + r * rowH - 2, right - left - 8, 1, art::Shade(art::kLacquer, 3));
    // Clouds under the two deities, and a faint glow where they talk.
    for (int side = 0; side < 2; ++side) {
      const int cx = side ? 424 : 56;
      // Five overlapping discs 18 apart make one cloud, with every second disc 4 lower and one
      // shade step further.
      for (int k = 0; k < 5; ++k) c.Disc(cx - 36 + k * 18, 418 + (k % 2) * 4, 12, art::Shade(art::kSnow, 6 + k % 2));
    }
    c.Frame(136, 336, 240, 112, art::Shade(art::kNavy, 2));
  }
  return c.pic;
}

// One of the two star deities: an old sage with a white beard under a ring
// of stars; the north's robe is dark blue, the south's crimson.
GraphicFilePicture Deity(bool south, std::uint32_t seed) {
  Canvas c(64, 80, art::Shade(art::kNavy, 0));
  Stars(c, seed ^ (south ? 0x77u : 0x33u), 14);
  const BYTE robe = south ? art::Shade(art::kCrimson, 4) : art::Shade(art::kNavy, 5);
  const BYTE trim = art::Shade(art::kGold, 6);
  // Shoulders and robe.
  for (int y = 56; y < 80; ++y) c.Fill(32 - (y - 40), y, 2 * (y - 40), 1, robe);
  c.Line(32, 58, 22, 79, trim);
  c.Line(32, 58, 42, 79, trim);
  // Halo of seven stars.
  for (int k = 0; k < 7; ++k) {
    // The angles run from 0.1 to 0.9 of a half turn, which leaves the arc open below: the end
    // stars land at (10, 24) and (54, 24), and the middle one near the top above the cap.
    const double a = 3.14159 * (0.1 + 0.8 * k / 6.0);
    c.Disc(32 - static_cast<int>(24 * std::cos(a)), 30 - static_cast<int>(22 * std::sin(a)), 1, kPaper);
  }
  // Face, cap, brows, eyes and the long beard.
  const BYTE skin = art::Shade(art::kSkin, 6);
  // The face covers the neck of the robe, the cap then cuts off the top of the face, and the beard
  // further down goes over chin and robe. Moving any of these changes what shows.
  c.Disc(32, 32, 12, skin);
  c.Fill(22, 16, 21, 7, south ? art::Shade(art::kCrimson, 2) : art::Shade(art::kNavy, 2));
  c.Fill(29, 10, 7, 7, trim);
  c.Fill(24, 27, 6, 2, kPaper);
  c.Fill(35, 27, 6, 2, kPaper);
  c.Set(27, 31, kInk);
  c.Set(37, 31, kInk);
  for (int y = 38; y < 66; ++y) {
    // The half width shrinks by one every three rows, from 10 at row 38 to 1 at row 65, so the
    // beard ends in a tip two pixels wide.
    const int half = std::max(1, 10 - (y - 38) / 3);
    c.Fill(32 - half, y, 2 * half, 1, kPaper);
  }
  // The mouth is drawn after the beard, which already fills this row.
  c.Fill(29, 39, 7, 1, art::Shade(art::kSkin, 3));
  c.Frame(0, 0, 64, 80, kGold);
  return c.pic;
}

// A hall: walls, a floor, pillars, and a centre piece.
GraphicFilePicture Hall(int w, int h, BYTE wall, BYTE floor, BYTE centre, bool throne) {
  Canvas c(w, h, wall);
  // The floor begins at three fifths of the height, row 144 of 240, and the pillars and the throne
  // both stand on that line.
  const int horizon = h * 3 / 5;
  c.Fill(0, horizon, w, h - horizon, floor);
  // The step is w / 5, so w must be at least 5 or the loop never ends. At width 400 the pillars
  // start at x 40, 120, 200, 280 and 360; the middle one is partly hidden by the centre piece
  // drawn later.
  for (int x = w / 10; x < w; x += w / 5) {
    c.Fill(x, h / 8, w / 30, horizon - h / 8, kBrown);
    c.Fill(x - 2, h / 8, w / 30 + 4, 6, kGold);
  }
  if (throne) {
    // Here centre colours the seat itself, while in the other branch it only colours the rim of
    // the scroll.
    c.Fill(w / 2 - w / 10, horizon - h / 4, w / 5, h / 4, centre);
    c.Frame(w / 2 - w / 10, horizon - h / 4, w / 5, h / 4, kGold);
    c.Fill(w / 2 - w / 7, horizon, w * 2 / 7, h / 16, kGold);
  } else {
    // A scroll of honour on the wall.
    c.Fill(w / 2 - w / 8, h / 5, w / 4, h / 4, kPaper);
    c.Frame(w / 2 - w / 8, h / 5, w / 4, h / 4, centre);
    // The four lines keep to the scroll because both scale with h: at 240 it covers rows 48 to 107
    // and the lines start at 58, 70, 82 and 94.
    for (int r = 0; r < 4; ++r) c.Fill(w / 2 - w / 10, h / 5 + 10 + r * h / 20, w / 5, 2, kInk);
  }
  return c.pic;
}

// A death: a dark room lit by one candle; a ruler's has a fallen banner.
GraphicFilePicture Mourning(int w, int h, bool ruler) {
  Canvas c(w, h, kInk);
  c.Fill(0, h * 2 / 3, w, h / 3, kDarkGrey);
  // The candle's foot meets the floor line at two thirds of the height, and the flame is centred 6
  // above its top.
  c.Fill(w / 2 - 4, h / 3, 8, h / 3, kPaper);
  c.Disc(w / 2, h / 3 - 6, 5, kGold);
  if (ruler) {
    c.Line(w / 6, h * 2 / 3, w / 3, h / 4, kGold);
    // The cloth hangs to the left of the pole's upper end, which is why its x is 40 less than the
    // line's end.
    c.Fill(w / 3 - 40, h / 4, 40, 28, kBrown);
    c.Frame(w / 3 - 40, h / 4, 40, 28, kGold);
  }
  return c.pic;
}

// The ranking's title plaque: the northern dipper in gold on lacquer.
GraphicFilePicture TitlePlaque(int w, int h) {
  // The canvas starts clear and the lacquer leaves a margin of 2, so the plaque's edge stays
  // see-through; GetMonthArtShape must therefore report it as a sprite.
  Canvas c(w, h, kClear);
  c.Fill(2, 2, w - 4, h - 4, art::Shade(art::kLacquer, 2));
  c.Frame(2, 2, w - 4, h - 4, kGold);
  c.Frame(4, 4, w - 8, h - 8, kGold);
  Dipper(c, 36, 8, 3, false);
  return c.pic;
}

// Paper with bamboo at its sides and the title scroll above: the poetry
// contest's board. The columns rise from behind the banner at 260.
GraphicFilePicture PoetryBoard(int w, int h) {
  Canvas c(w, h, art::Shade(art::kPaper, 8));
  for (int y = 0; y < h; y += 6) c.Fill(0, y, w, 1, art::Shade(art::kPaper, 7));
  c.Frame(0, 0, w, h, kBrown);
  c.Frame(3, 3, w - 6, h - 6, kGold);
  for (int side = 0; side < 2; ++side) {
    // The two stems mirror each other at width 480: 14 pixels lie free outside each. The leaves
    // below reach 20 pixels inward from the stem, hence the different ends per side.
    const int x = side ? w - 26 : 14;
    c.Fill(x, 8, 12, h - 16, art::Shade(art::kLeaf, 5));
    c.Fill(x + 2, 8, 3, h - 16, art::Shade(art::kLeaf, 7));
    for (int y = 36; y < h - 8; y += 44) c.Fill(x - 2, y, 16, 3, art::Shade(art::kLeaf, 2));
    for (int k = 0; k < 3; ++k) c.Line(x + 6, 60 + k * 70, x + (side ? -14 : 26), 48 + k * 70, art::Shade(art::kLeaf, 4));
  }
  // The title scroll, with rods at both ends and a few lines of verse.
  c.Fill(140, 14, 200, 48, kPaper);
  c.Frame(140, 14, 200, 48, art::Shade(art::kWood, 3));
  c.Fill(134, 12, 6, 52, art::Shade(art::kWood, 2));
  c.Fill(340, 12, 6, 52, art::Shade(art::kWood, 2));
  for (int k = 0; k < 7; ++k) c.Fill(156 + k * 25, 22, 3, 32 - (k % 3) * 6, kInk);
  // Faint scale lines behind the columns.
  for (int y = 92; y < 260; y += 28) c.Fill(40, y, w - 80, 1, art::Shade(art::kPaper, 6));
  return c.pic;
}

// The banner under the columns, on which the contestants' names are written.
GraphicFilePicture Banner(int w, int h) {
  Canvas c(w, h, kClear);
  c.Fill(0, 4, w, h - 4, art::Shade(art::kWood, 2));
  c.Fill(0, 4, w, 3, kGold);
  c.Fill(0, h - 3, w, 3, kGold);
  // Five name plates of 72 with gaps of 16 between them; the last spans 400 to 471, so the banner
  // must be at least 472 wide.
  for (int i = 0; i < 5; ++i) c.Fill(48 + 88 * i, 30, 72, 24, art::Shade(art::kWood, 1));
  return c.pic;
}

// A score column: a hanging scroll whose ink stroke turns with the phase,
// in the palette's accent colour (a stopped column shows another palette's);
// the winner's is gold with a red seal.
GraphicFilePicture ScoreColumn(int phase, bool winner) {
  Canvas c(72, 196, kClear);
  const BYTE body = winner ? art::Shade(art::kGold, 6) : art::Shade(art::kAccent, 6);
  const BYTE edge = winner ? art::Shade(art::kGold, 2) : art::Shade(art::kAccent, 2);
  c.Fill(22, 10, 28, 186, body);
  c.Frame(22, 10, 28, 186, edge);
  c.Fill(16, 4, 40, 7, art::Shade(art::kWood, 2));
  // The stroke: a wave down the scroll that moves with the phase.
  for (int y = 18; y < 190; ++y) {
    // Each phase moves the wave up by 8 rows. It swings at most 6 to either side of 36, so the
    // stroke of 3 stays within the scroll's 22 to 49.
    const int x = 36 + static_cast<int>(6 * std::sin((y + phase * 8) / 9.0));
    c.Fill(x - 1, y, 3, 1, kInk);
  }
  if (winner) {
    // The seal slides down 3 rows per phase, over the stroke because it is drawn later.
    c.Fill(28, 20 + phase * 3, 16, 16, art::Shade(art::kCrimson, 4));
    c.Frame(28, 20 + phase * 3, 16, 16, kInk);
    // The remainder sends each spark round the four places x 8, 26, 44 and 62 as the phase goes
    // from 0 to 3, while its height stays fixed.
    for (int k = 0; k < 4; ++k) c.Disc(8 + (phase + k) % 4 * 18, 20 + k * 40, 2, kGold);
  }
  return c.pic;
}

// ---- the small stills of the story's closing scenes ----

// What a still shows in its frame: the sky, the ground and one motif.
enum class Motif { Hills, Hall, Throne, Candle, Village, Cups, Scrolls, Lamp, Hut, Market, Moon, Books,
                   Sword, Stele, Road, Bars, Gate, Lanterns, Embers, Clouds, Banners, Kneeling, River, Walls };
// The sky colour also steers the drawing: a kNavy ramp adds stars, and kOrange puts a sun over the
// Hills motif.
struct StillLook {
  int id;
  int skyRamp, skyStep;
  Motif motif;
};
// The ids are not contiguous: 3290 is a large night sky and is served by the switch in
// MakeMonthArt. An id put here wins over a case there, since the table is asked first.
constexpr StillLook kStills[] = {
    {3275, art::kSky, 7, Motif::Hills},    {3276, art::kSky, 6, Motif::Banners},  {3277, art::kWood, 3, Motif::Hall},
    {3278, art::kNavy, 1, Motif::Candle},  {3279, art::kSky, 7, Motif::Village},  {3280, art::kWood, 2, Motif::Cups},
    {3281, art::kLacquer, 2, Motif::Throne}, {3282, art::kWood, 4, Motif::Scrolls}, {3283, art::kNavy, 1, Motif::Lamp},
    {3284, art::kSky, 8, Motif::Hut},      {3285, art::kSky, 7, Motif::Market},   {3286, art::kLacquer, 3, Motif::Throne},
    {3287, art::kNavy, 1, Motif::Moon},    {3288, art::kLacquer, 2, Motif::Hall}, {3289, art::kWood, 3, Motif::Books},
    {3291, art::kStone, 3, Motif::Sword},  {3292, art::kNavy, 0, Motif::Moon},    {3293, art::kSky, 6, Motif::Stele},
    {3294, art::kOrange, 5, Motif::Hills}, {3295, art::kStone, 5, Motif::Road},   {3296, art::kStone, 2, Motif::Bars},
    {3297, art::kSky, 7, Motif::Gate},     {3298, art::kNavy, 1, Motif::Lanterns}, {3299, art::kStone, 2, Motif::Embers},
    {3300, art::kStone, 3, Motif::Clouds}, {8585, art::kOrange, 4, Motif::Banners}, {8586, art::kSky, 6, Motif::Kneeling},
    {8587, art::kNavy, 1, Motif::River},   {8588, art::kSky, 7, Motif::Walls},
};
const StillLook* FindStill(int id) {
  // A plain search in which the first match wins. The pointer leads into the constant table, so it
  // stays valid and the caller owns nothing.
  for (const StillLook& s : kStills)
    if (s.id == id) return &s;
  return nullptr;
}

// A roof: a wide dark band with upturned eaves over a body.
void Building(Canvas& c, int x, int y, int w, int h, BYTE body) {
  // x and y are the body's top left corner; the roof rises 6 above it and 4 beyond each side, with
  // the eave tips one pixel further. The door takes 12 rows, so a lower body would have it reach
  // into the roof.
  c.Fill(x, y, w, h, body);
  c.Fill(x - 4, y - 6, w + 8, 6, art::Shade(art::kLacquer, 1));
  c.Set(x - 5, y - 7, art::Shade(art::kLacquer, 1));
  c.Set(x + w + 4, y - 7, art::Shade(art::kLacquer, 1));
  c.Fill(x + w / 2 - 3, y + h - 12, 6, 12, kInk);
}

void Figure(Canvas& c, int x, int y, BYTE robe) {
  // x and y mark the centre of the head, not the feet. The robe fills the rows y + 4 to y + 15 and
  // widens from 5 to 11 pixels, by 2 every three rows.
  c.Disc(x, y, 3, art::Shade(art::kSkin, 6));
  for (int k = 0; k < 12; ++k) c.Fill(x - 2 - k / 3, y + 4 + k, 5 + 2 * (k / 3), 1, robe);
}

GraphicFilePicture Still(const StillLook& s, std::uint32_t seed) {
  constexpr int w = 64, h = 80, horizon = 52;
  Canvas c(w, h, art::Shade(s.skyRamp, s.skyStep));
  const bool indoor = s.motif == Motif::Hall || s.motif == Motif::Throne || s.motif == Motif::Candle ||
                      s.motif == Motif::Cups || s.motif == Motif::Scrolls || s.motif == Motif::Lamp ||
                      s.motif == Motif::Books || s.motif == Motif::Sword || s.motif == Motif::Bars;
  const bool night = s.skyRamp == art::kNavy;
  // Mixing in the id gives each night still its own stars under one seed. The ground is filled
  // afterwards and hides those that fall below the horizon.
  if (night) Stars(c, seed ^ static_cast<std::uint32_t>(s.id), 18);
  c.Fill(0, horizon, w, h - horizon, indoor ? art::Shade(art::kWood, 2) : art::Shade(art::kGrass, 4));
  if (indoor)
    for (int x = 0; x < w; x += 8) c.Fill(x, horizon, 1, h - horizon, art::Shade(art::kWood, 1));
  // Each motif draws over the finished sky and ground. There is no default, so a new Motif value
  // without a case would show the bare background.
  switch (s.motif) {
    case Motif::Hills:
      for (int x = 0; x < w; ++x) {
        // The ridge is a sine wave around row 38 that climbs further to the right of x 40: column
        // 0 tops out at 38, column 63 at 21.
        const int top = horizon - 14 - static_cast<int>(10 * std::sin(x / 9.0)) - (x > 40 ? (x - 40) / 2 : 0);
        c.Fill(x, top, 1, horizon - top, art::Shade(art::kPine, 3));
      }
      if (s.skyRamp == art::kOrange) c.Disc(48, 20, 7, art::Shade(art::kGold, 8));
      Figure(c, 22, 54, art::Shade(art::kStone, 6));
      break;
    case Motif::Hall:
    case Motif::Throne:
      for (int x = 6; x < w; x += 18) c.Fill(x, 8, 5, horizon - 8, art::Shade(art::kCrimson, 3));
      c.Fill(22, 30, 20, 22, art::Shade(art::kGold, 5));
      c.Frame(22, 30, 20, 22, kGold);
      // Both motifs share the hall and its two attendants; only Throne seats a ruler, drawn after
      // the golden seat so as to show in front of it.
      if (s.motif == Motif::Throne) Figure(c, 32, 34, art::Shade(art::kPurple, 4));
      Figure(c, 14, 58, art::Shade(art::kNavy, 4));
      Figure(c, 50, 58, art::Shade(art::kLeaf, 3));
      break;
    case Motif::Candle:
      c.Fill(28, 34, 8, 18, kPaper);
      c.Disc(32, 30, 3, art::Shade(art::kGold, 8));
      c.Fill(8, 58, 48, 10, art::Shade(art::kPaper, 7));
      Figure(c, 18, 52, art::Shade(art::kStone, 6));
      break;
    case Motif::Village:
    case Motif::Market:
      Building(c, 6, 36, 18, 16, art::Shade(art::kEarth, 6));
      Building(c, 38, 34, 20, 18, art::Shade(art::kEarth, 5));
      // The market is the village with five people instead of two, alternating in robe colour and
      // standing 3 rows lower at every second place.
      for (int k = 0; k < (s.motif == Motif::Market ? 5 : 2); ++k)
        Figure(c, 10 + k * 11, 60 + (k % 2) * 3, art::Shade(k % 2 ? art::kNavy : art::kCrimson, 4));
      break;
    case Motif::Cups:
      c.Fill(8, 48, 48, 6, art::Shade(art::kLacquer, 2));
      for (int k = 0; k < 3; ++k) c.Fill(14 + k * 14, 42, 6, 6, kPaper);
      Figure(c, 12, 26, art::Shade(art::kNavy, 4));
      Figure(c, 52, 26, art::Shade(art::kCrimson, 4));
      break;
    case Motif::Scrolls:
    case Motif::Books:
      c.Fill(6, 16, 52, 34, art::Shade(art::kWood, 4));
      // Books and Scrolls share one shelf and differ only in the colours of the two rows; the last
      // of the six pieces ends at x 54, inside the shelf.
      for (int k = 0; k < 6; ++k) c.Fill(9 + k * 8, 20, 6, 12, s.motif == Motif::Books ? art::Shade(art::kNavy, 4) : kPaper);
      for (int k = 0; k < 6; ++k) c.Fill(9 + k * 8, 35, 6, 12, s.motif == Motif::Books ? art::Shade(art::kCrimson, 4) : kPaper);
      Figure(c, 32, 58, art::Shade(art::kLeaf, 3));
      break;
    case Motif::Lamp:
      c.Fill(10, 50, 44, 6, art::Shade(art::kWood, 4));
      c.Fill(40, 38, 8, 12, art::Shade(art::kGold, 7));
      c.Fill(16, 46, 16, 4, kPaper);
      Figure(c, 24, 36, art::Shade(art::kStone, 5));
      break;
    case Motif::Hut:
      Building(c, 20, 34, 24, 18, art::Shade(art::kEarth, 5));
      for (int y = horizon + 4; y < h; y += 6) c.Fill(0, y, w, 2, art::Shade(art::kOlive, 5));
      Figure(c, 10, 58, art::Shade(art::kEarth, 3));
      break;
    case Motif::Moon:
      c.Disc(46, 16, 8, art::Shade(art::kSnow, 9));
      c.Disc(26, 60, 4, art::Shade(art::kStone, 6));
      Figure(c, 14, 50, art::Shade(art::kNavy, 4));
      Figure(c, 38, 50, art::Shade(art::kCrimson, 4));
      break;
    case Motif::Sword:
      c.Fill(30, 8, 4, 40, art::Shade(art::kStone, 8));
      c.Fill(24, 46, 16, 3, kGold);
      c.Fill(31, 49, 2, 8, art::Shade(art::kWood, 3));
      break;
    case Motif::Stele:
      c.Fill(24, 16, 16, 38, art::Shade(art::kStone, 5));
      for (int y = 22; y < 50; y += 5) c.Fill(28, y, 8, 2, art::Shade(art::kStone, 2));
      Figure(c, 12, 60, art::Shade(art::kEarth, 4));
      break;
    case Motif::Road:
    case Motif::Gate:
      // The road widens by one pixel per row, from 8 at the horizon to 35 at the bottom, and
      // shifts left by half of that to stay centred on x 32.
      for (int y = horizon; y < h; ++y) c.Fill(28 - (y - horizon) / 2, y, 8 + (y - horizon), 1, art::Shade(art::kSand, 6));
      if (s.motif == Motif::Gate) {
        c.Fill(4, 20, 56, 32, art::Shade(art::kStone, 5));
        // The opening is 12 wide and centred on x 32 as well, so the 8 pixel end of the road meets
        // it.
        c.Fill(26, 34, 12, 18, kInk);
      }
      Figure(c, 32, 56, art::Shade(art::kNavy, 4));
      break;
    case Motif::Bars:
      for (int x = 4; x < w; x += 9) c.Fill(x, 0, 3, horizon, art::Shade(art::kStone, 2));
      Figure(c, 32, 56, art::Shade(art::kStone, 6));
      break;
    case Motif::Lanterns:
      Building(c, 8, 36, 48, 16, art::Shade(art::kWood, 3));
      for (int k = 0; k < 5; ++k) c.Disc(8 + k * 12, 24 + (k % 2) * 4, 3, art::Shade(art::kCrimson, 6));
      for (int k = 0; k < 4; ++k) Figure(c, 12 + k * 13, 60, art::Shade(k % 2 ? art::kBlossom : art::kTeal, 4));
      break;
    case Motif::Embers:
    case Motif::Clouds:
      for (int k = 0; k < 6; ++k)
        c.Disc(8 + k * 10, 14 + (k % 3) * 5, 7, art::Shade(art::kStone, s.motif == Motif::Clouds ? 1 : 4));
      if (s.motif == Motif::Embers)
        for (int k = 0; k < 8; ++k) c.Disc(6 + k * 7, horizon - 2 - (k % 3) * 2, 2, art::Shade(art::kOrange, 6));
      else
        Building(c, 16, 38, 32, 14, art::Shade(art::kLacquer, 2));
      break;
    case Motif::Banners:
      for (int k = 0; k < 4; ++k) {
        // Neighbouring poles lean opposite ways, 3 to the right or 2 to the left. The last cloth
        // reaches past x 63 and counts on Fill to clip.
        const int x = 8 + k * 15, lean = k % 2 ? 3 : -2;
        c.Line(x, horizon + 8, x + lean, 18, art::Shade(art::kWood, 2));
        c.Fill(x + lean + 1, 18, 9, 7, art::Shade(art::kCrimson, 4 + k % 2));
      }
      break;
    case Motif::Kneeling:
      Building(c, 10, 24, 44, 28, art::Shade(art::kStone, 5));
      Figure(c, 22, 56, art::Shade(art::kNavy, 4));
      // Figure can only draw a robe of 12 rows, so the low figure is put together from a head and
      // a block of 6 rows.
      c.Disc(42, 64, 3, art::Shade(art::kSkin, 6));
      c.Fill(37, 67, 10, 6, art::Shade(art::kEarth, 3));
      break;
    case Motif::River:
      c.Fill(0, horizon + 6, w, 12, art::Shade(art::kWater, 3));
      for (int k = 0; k < 7; ++k) c.Disc(5 + k * 9, horizon + 10 + (k % 2) * 4, 1, art::Shade(art::kGold, 8));
      break;
    case Motif::Walls:
      c.Fill(0, 30, w, 22, art::Shade(art::kStone, 5));
      // Blocks 5 wide at a step of 8 leave gaps of 3, and they end at row 29, right on top of the
      // wall.
      for (int x = 0; x < w; x += 8) c.Fill(x, 26, 5, 4, art::Shade(art::kStone, 5));
      c.Line(32, 30, 32, 6, art::Shade(art::kWood, 2));
      c.Fill(33, 6, 14, 9, art::Shade(art::kCrimson, 5));
      break;
  }
  // The border comes last so that no motif running to the edge breaks it.
  c.Frame(0, 0, w, h, kInk);
  return c.pic;
}

}  // namespace
}  // namespace kit_month_art

std::optional<GraphicFilePicture> MakeMonthArt(int id, std::uint32_t seed) {
  using namespace kit_month_art;
  if (const StillLook* still = FindStill(id)) return Still(*still, seed);
  switch (id) {
    case 3290:
      return NightSky(400, 240, seed, false);
    case 8509:
      return NightSky(512, 480, seed, true);
    case 3302:
      return Mourning(400, 240, false);
    case 3303:
      return Mourning(400, 240, true);
    case 3321:
      return Hall(400, 240, kBrown, kDarkGrey, kGold, false);
    case 3322:  // the quarrel in the commander's tent
      return Hall(400, 240, kDarkGrey, kBrown, kGrey, false);
    case 3324:
      return Hall(400, 240, kDarkGrey, kBrown, kGold, true);
    case 3325:
      return Hall(400, 240, kBrown, kDarkGrey, kGrey, true);
    case 919:
      return Hall(640, 320, kDarkGrey, kBrown, kGold, true);
    case 3526:
      return TitlePlaque(160, 40);
    case 4253:
    case 4254:
      return Deity(id == 4254, seed);
    case 8508:
      return PoetryBoard(480, 320);
    case 8510:
      return Banner(480, 60);
    case 8519:
    case 8522:
    case 8524:
    case 8526:
      // The ids of the plain columns do not run evenly, 8519 and then 8522, 8524 and 8526, so each
      // phase is spelled out.
      return ScoreColumn(id == 8519 ? 0 : id == 8522 ? 1 : id == 8524 ? 2 : 3, false);
    case 8521:
    case 8523:
    case 8525:
    case 8527:
      // The winner's ids are odd and two apart, so 8521 gives phase 0 and 8527 gives phase 3.
      return ScoreColumn((id - 8521) / 2, true);
    default:
      return std::nullopt;
  }
}

std::optional<PictureShape> GetMonthArtShape(int id) {
  using namespace kit_month_art;
  // Drawing the whole picture costs time but keeps the size in step with the painters; seed 0 will
  // do, as the seed never changes a size.
  const auto picture = MakeMonthArt(id, 0);
  if (!picture) return std::nullopt;
  // Sprites are the pictures painted on a clear canvas. The range takes in 8520, which has no
  // picture and has already returned above.
  const bool sprite = id == 3526 || id == 8510 || (id >= 8519 && id <= 8527);
  return PictureShape{picture->width, picture->height, 1, sprite};
}

}  // namespace tavo::tool
