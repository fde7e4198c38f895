#pragma once
// Shared drawing for the data kit's pictures: the art colours every palette
// holds, value noise, bevels, 3 x 3 frames, shapes and text in the game's
// font. Each family of pictures has its own drawer (a `PictureDrawer` in a
// Kit*.cpp file); ImageKit.cpp asks them in turn, so a new family of art is
// one function and one line in its table.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/ImageKit.h"

namespace tavo::tool {
struct KitWorld;
}

namespace tavo::tool::art {

// Colour ramps shared by every palette, each ten steps from dark (0) to
// light (9), at indexes 16 + 10 * ramp + step. The accent ramp alone takes
// its hue from the palette and the seed.
enum Ramp {
  kWood,
  kLacquer,
  kGold,
  kStone,
  kLeaf,
  kGrass,
  kWater,
  kSky,
  kEarth,
  kSkin,
  kSkinDark,
  kPurple,
  kTeal,
  kNavy,
  kOrange,
  kPaper,
  kSand,
  kSnow,
  kBlossom,
  kPine,
  kCrimson,
  kOlive,
  kAccent,
  kRampCount
};
constexpr std::uint8_t kClear = 0;  // transparent in sprites
constexpr std::uint8_t kInkIndex = 10;
constexpr std::uint8_t kPaperIndex = 11;
constexpr std::uint8_t kGoldIndex = 12;
constexpr std::uint8_t kShadowIndex = 13;
constexpr std::uint8_t kGreyIndex = 14;
constexpr int kFirstRampIndex = 16;

constexpr std::uint8_t Shade(int ramp, int step) {
  return static_cast<std::uint8_t>(kFirstRampIndex + ramp * 10 + (step < 0 ? 0 : step > 9 ? 9 : step));
}
// The RGB of a ramp step (the accent ramp for a given hue 0-359).
void RampColour(int ramp, int step, int accentHue, int rgb[3]);

std::uint32_t Hash(std::uint32_t a, std::uint32_t b);

// Smooth value noise 0-255 on a lattice of `cell` pixels. With a period
// (in pixels, a multiple of cell) the noise repeats, so tiles join.
int Noise(std::uint32_t seed, int x, int y, int cell, int periodX = 0, int periodY = 0);
// Two octaves of the above.
int Noise2(std::uint32_t seed, int x, int y, int cell, int periodX = 0, int periodY = 0);

struct Canvas {
  std::uint8_t* pixels;
  int width;
  int height;
  int stride;
  // A window onto part of the canvas (a button phase, a grid cell).
  Canvas Sub(int x, int y, int w, int h) const;
  void Put(int x, int y, std::uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * stride + x] = c;
  }
  std::uint8_t Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * stride + x] : kClear;
  }
};

void FillRect(Canvas& c, int x, int y, int w, int h, std::uint8_t colour);
// Noise mapped onto steps lo..hi of a ramp; grain adds a fine second layer
// (wood and lacquer). Periods as for Noise.
void Texture(Canvas& c, int x, int y, int w, int h, int ramp, int lo, int hi, std::uint32_t seed, int cell,
             int periodX = 0, int periodY = 0, bool grain = false);
// A raised (or sunken) edge `width` pixels wide.
void Bevel(Canvas& c, int x, int y, int w, int h, int ramp, int width, bool sunken);
void FillEllipse(Canvas& c, int cx, int cy, int rx, int ry, std::uint8_t colour);
void Line(Canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour, int thickness = 1);
void FillTriangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, std::uint8_t colour);
// Draws an outline of `colour` around every non-clear pixel of a sprite.
void Outline(Canvas& c, std::uint8_t colour);

// The frame style of a 3 x 3 skin: body and edge ramps, band width.
struct FrameStyle {
  int body;
  int edge;
  int band;
  std::uint32_t seed;
  bool lacquer;
};
// A whole frame of any size whose textures repeat every `tile` pixels, so
// that the nine cells of a tile-sized frame, tiled, draw the same picture.
void DrawFrame(Canvas& c, const FrameStyle& style, int tile);
// A skin dialog's title bar as it rests while another window is active: the
// bright bar's plates (the title's place, the tiles, the end piece, 192
// pixels each) laid out as the dialog lays them, dimmed and without words.
void DrawRestingTitleBand(Canvas& c, std::uint32_t seed);
// The 3 x 3 frames of the skins (ids 4311-4314) are frames of this tile.
constexpr int kSkinTile = 24;
FrameStyle GetSkinFrameStyle(int id);
// The word a plain picture button carries in each of its phases (UTF-8), or
// null for a face whose button writes its own text.
const char* PictureButtonLabel(int id);

// Text of the game's font (UTF-8 in), with an optional one-pixel outline.
// Returns the width drawn; nothing is drawn when the font is missing.
int DrawText(Canvas& c, int x, int y, const char* utf8, int pixelSize, std::uint8_t colour,
             std::uint8_t outline = kClear);
int TextWidth(const char* utf8, int pixelSize);
// The words of a battle's status plate, each beside the item whose value it
// names: "年" and "月" after the date, "剩餘" and "日" around the days left,
// and the last row's word (with its unit after the value when given).
void DrawWarPlateWords(Canvas& c, std::uint8_t ink, const char* lastWord, const char* lastUnit);

// The team's id label in the top-left corner (TAVO_KIT_LABELS=1).
bool LabelsWanted();
void DrawIdLabel(Canvas& c, int id);

struct PictureRequest {
  const char* fileName;
  int id;
  PictureShape shape;
  std::uint32_t seed;
};
// Draws the picture when it belongs to the drawer's family.
using PictureDrawer = bool (*)(const PictureRequest& request, Canvas& canvas);

// The start-up pages' rows, arrows and option buttons.
bool DrawStartupPicture(const PictureRequest& request, Canvas& canvas);
bool DrawSkinPicture(const PictureRequest& request, Canvas& canvas);
bool DrawPortraitPicture(const PictureRequest& request, Canvas& canvas);
// The duelists, the beast and the effects of the duel screen.
bool DrawDuelPicture(const PictureRequest& request, Canvas& canvas);
// The duel screen's frame, stage, bars, arena and the bracket board.
std::optional<PictureShape> GetDuelScreenArtShape(int id);
bool DrawDuelScreenPicture(const PictureRequest& request, Canvas& canvas);
bool DrawMapPicture(const PictureRequest& request, Canvas& canvas);
// The colour of the world's land at a map point, tinted by its province.
std::uint8_t WorldTerrainColour(const KitWorld& w, int mx, int my, int province);
bool DrawTownPicture(const PictureRequest& request, Canvas& canvas);
bool DrawScenePicture(const PictureRequest& request, Canvas& canvas);
// The start-up landscape under a page's boards: the title's land and sky,
// without the city the title shows.
void DrawPageBackdrop(const PictureRequest& request, Canvas& canvas);
bool DrawObjectPicture(const PictureRequest& request, Canvas& canvas);
// The siege screen's effects: lightning, flashes, monsters, fires, the hole,
// dust, the wall pieces and the gate (their sizes, and their drawer).
std::optional<PictureShape> GetSiegeViewArtShape(int id);
bool DrawSiegeViewPicture(const PictureRequest& request, Canvas& canvas);
// The siege gate's opening in the gate picture's own pixels; the gate
// picture stands 8 pixels right of the gate house's left edge and fills it.
inline constexpr int kSiegeGateLeft = 16, kSiegeGateWidth = 96, kSiegeGateArchTop = 56, kSiegeGateArchBase = 80;
inline bool InSiegeGateOpening(int x, int y) {
  const int half = kSiegeGateWidth / 2, dx = x - (kSiegeGateLeft + half);
  if (dx < -half || dx >= half || y < kSiegeGateArchTop) return false;
  if (y >= kSiegeGateArchBase) return true;
  const int rx = half, ry = kSiegeGateArchBase - kSiegeGateArchTop, dy = kSiegeGateArchBase - y;
  return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}
// The castle wall's face on the siege screen at screen column sx: its top
// under the battlements and its foot on the field (the wall pieces break
// out of it, the rams meet it).
int SiegeWallFaceTop(int sx);
int SiegeWallFaceFoot(int sx);
std::optional<PictureShape> GetSiegeEffectShape(int id);
bool DrawSiegeEffectPicture(const PictureRequest& request, Canvas& canvas);
// The defenders' troops, catapults, turncoats, arrows and stones.
std::optional<PictureShape> GetSiegeDefenceShape(int id);
bool DrawSiegeDefencePicture(const PictureRequest& request, Canvas& canvas);
// The attackers' troops, engines, siege towers and missiles of the siege screen.
std::optional<PictureShape> GetSiegeAttackArtShape(int id);
bool DrawSiegeAttackPicture(const PictureRequest& request, Canvas& canvas);
// The game's icon for the desktop's menus: a square canvas of any size.
void DrawGameIcon(Canvas& canvas, std::uint32_t seed);
// The strategies' war drums, flood, edict, false report, burning stores
// and plunder.
std::optional<PictureShape> GetStrategyArtShape(int id);
bool DrawStrategyPicture(const PictureRequest& request, Canvas& canvas);
// The last resort: a textured panel or a small emblem sprite.
bool DrawPanelPicture(const PictureRequest& request, Canvas& canvas);

bool StartsWith(const char* s, const char* prefix);
// The field screen's cells, marks, structures, traps, unit sheets, weather
// and battle-name glyphs.
std::optional<PictureShape> GetFieldViewShape(const char* fileName, int id);
bool DrawFieldViewPicture(const PictureRequest& request, Canvas& canvas);
// The character a battle-name glyph picture shows (8532 on); "" for another.
const char* BattleGlyphText(int id);

}  // namespace tavo::tool::art
