/*
 * Paints pictures as palette indexes, one byte a pixel, into a buffer that the caller owns. The
 * shapes and textures take their colours from Shade as a ramp and a step, and RampColour gives the
 * RGB for the same pair, so the ramp table must keep the order of the Ramp enum. Texture chooses
 * its steps with Noise2, which mixes two layers of Noise; these read one shared table of random
 * bytes that Hash fills on first use. The frame and title band are built from these pieces, while
 * text takes its glyphs from the font engine. The same seed, size and style give the same frame or
 * band on every run.
 */
#include "tools/KitArt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/text/FontEngine.h"

namespace tavo::tool::art {

namespace kit_art {
namespace {

// Dark and light ends of each ramp; the steps between bend towards the
// light end so that the middle steps stay rich.
constexpr int kRampEnds[kRampCount][2][3] = {
    {{46, 26, 12}, {214, 168, 112}},   // wood
    {{40, 6, 6}, {222, 92, 70}},       // lacquer
    {{70, 46, 8}, {252, 226, 140}},    // gold
    {{28, 28, 30}, {226, 224, 218}},   // stone
    {{10, 40, 14}, {150, 210, 120}},   // leaf
    {{50, 62, 18}, {206, 214, 130}},   // grass
    {{10, 30, 70}, {120, 180, 220}},   // water
    {{60, 90, 140}, {228, 238, 248}},  // sky
    {{50, 36, 22}, {196, 170, 130}},   // earth
    {{120, 70, 48}, {252, 226, 200}},  // skin
    {{70, 38, 22}, {210, 160, 118}},   // dark skin
    {{36, 14, 50}, {196, 150, 220}},   // purple
    {{6, 46, 50}, {120, 206, 196}},    // teal
    {{8, 14, 48}, {120, 140, 210}},    // navy
    {{80, 30, 4}, {252, 184, 90}},     // orange
    {{120, 104, 78}, {252, 246, 228}}, // paper
    {{96, 74, 40}, {240, 224, 176}},   // sand
    {{110, 120, 140}, {255, 255, 255}},// snow
    {{110, 40, 70}, {255, 214, 226}},  // blossom
    {{6, 28, 20}, {90, 150, 110}},     // pine
    {{70, 0, 12}, {240, 60, 70}},      // crimson
    {{40, 44, 14}, {190, 190, 110}},   // olive
    {{0, 0, 0}, {0, 0, 0}},            // accent: by hue
};

// Integer blend that hits both ends exactly: t = 0 gives a and t = n gives b. n must not be zero.
int Lerp(int a, int b, int t, int n) { return a + (b - a) * t / n; }

// Cubic fade of a 0..256 fraction.
int Fade(int t) { return t * t * (3 * 256 - 2 * t) / (256 * 256); }

// Lattice values: one fixed 256 x 256 table of random bytes, which each seed
// reads from its own offset and with its own xor; far cheaper than hashing
// every corner, and it repeats only every 256 lattice cells.
struct LatticeTable {
  std::uint8_t values[256][256];
  LatticeTable() {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) values[y][x] = static_cast<std::uint8_t>(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y) + 0x10000u));
  }
};
// Built on the first call and only read afterwards, so every seed shares the one 64 KB table.
const LatticeTable& Table() {
  static const LatticeTable table;
  return table;
}

// Rounds down for negative a too; b must be positive. With cells of 24, x = -1 belongs to cell -1,
// where plain division would say 0 and leave Noise with a negative fraction.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Decodes one UTF-8 character and moves s past it. The caller must stop at the terminating zero,
// since a call there would step beyond the string. "年" is E5 B9 B4: the lead byte leaves 5, and
// two groups of six bits make it 0x5E74.
char32_t NextCodePoint(const char*& s) {
  const auto* u = reinterpret_cast<const unsigned char*>(s);
  char32_t c = u[0];
  int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
  // Strips the length bits of the lead byte, leaving 5, 4 or 3 data bits for sequences of two,
  // three or four bytes.
  if (extra) c &= 0x3F >> extra;
  ++s;
  // Stops at the first byte that is not a continuation, so a sequence cut short never runs over
  // the terminating zero.
  for (; extra > 0 && (static_cast<unsigned char>(*s) & 0xC0) == 0x80; --extra) c = c << 6 | (*s++ & 0x3F);
  return c;
}

}  // namespace
}  // namespace kit_art

void RampColour(int ramp, int step, int accentHue, int rgb[3]) {
  using namespace kit_art;
  // The accent has no ends in the table and must return before the lookup. Each channel peaks 120
  // degrees from the next: hue 0 is red, 120 blue and 240 green.
  if (ramp == kAccent) {
    const int light = 40 + step * 22;
    for (int k = 0; k < 3; ++k) {
      const int d = std::abs(((accentHue + k * 120) % 360) - 180);
      // Distance from the opposite hue sets the channel: below 60 it rests at 40, above 120 it is
      // full, and between them it climbs evenly. At hue 0 the distances are 180, 60 and 60, giving
      // 255, 40, 40.
      const int v = d < 60 ? 40 : d > 120 ? 255 : 40 + (d - 60) * 215 / 60;
      rgb[k] = std::min(255, v * light / 238);
    }
    return;
  }
  for (int k = 0; k < 3; ++k) {
    // A slight curve: steps 0-9 cover the ramp with more room in the middle.
    const int t = step * (18 - step);  // 0 .. 81
    // Step 5 gives t = 65, so wood's red is 46 + 168 * 65 / 81 = 180, already well towards the
    // light end. The step is not clamped here and must be 0 to 9, as the curve turns back after 9.
    rgb[k] = Lerp(kRampEnds[ramp][0][k], kRampEnds[ramp][1][k], t, 81);
  }
}

// Mixes by multiplying and folding high bits into low ones; unsigned arithmetic wraps by
// definition, so results are the same everywhere. Changing a constant changes the noise table and
// with it every texture.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
  using namespace kit_art;
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Blends the four lattice values around the point, so the result stays within 0-255. cell must be
// above zero, and a period must be a multiple of it for the pattern to join.
int Noise(std::uint32_t seed, int x, int y, int cell, int periodX, int periodY) {
  using namespace kit_art;
  const int gx = FloorDiv(x, cell), gy = FloorDiv(y, cell);
  const int fx = Fade((x - gx * cell) * 256 / cell), fy = Fade((y - gy * cell) * 256 / cell);
  const int px = periodX > 0 ? periodX / cell : 0, py = periodY > 0 ? periodY / cell : 0;
  // Wrapping comes before the seed's offset, so the period holds for every seed. With period 24
  // and cell 8, lattice column 3 becomes column 0, and pixels 16 to 23 blend back into the start.
  auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
  const int x0 = wrap(gx, px), x1 = wrap(gx + 1, px), y0 = wrap(gy, py), y1 = wrap(gy + 1, py);
  // One hash supplies three bytes: the offsets into the table and the xor. The xor keeps each
  // value a byte, so the range does not change.
  const std::uint32_t h = Hash(seed, 0x1A77u);
  const int ox = static_cast<int>(h & 255), oy = static_cast<int>((h >> 8) & 255), flip = static_cast<int>((h >> 16) & 255);
  const auto& t = Table().values;
  const int a = t[(y0 + oy) & 255][(x0 + ox) & 255] ^ flip, b = t[(y0 + oy) & 255][(x1 + ox) & 255] ^ flip;
  const int c = t[(y1 + oy) & 255][(x0 + ox) & 255] ^ flip, d = t[(y1 + oy) & 255][(x1 + ox) & 255] ^ flip;
  const int top = a + (b - a) * fx / 256, bottom = c + (d - c) * fx / 256;
  return top + (bottom - top) * fy / 256;
}

int Noise2(std::uint32_t seed, int x, int y, int cell, int periodX, int periodY) {
  using namespace kit_art;
  // The finer layer has half the cell, and never less than 1, which would divide by zero. For a
  // periodic texture the period must be a multiple of this half too, so an odd cell can spoil the
  // join.
  const int fine = std::max(1, cell / 2);
  return (2 * Noise(seed, x, y, cell, periodX, periodY) + Noise(seed ^ 0x5bd1e995u, x, y, fine, periodX, periodY)) / 3;
}

// The window shares the parent's pixels and stride, so drawing in it changes the parent and it
// must not outlive the buffer. Only the size is trimmed; x and y must already lie inside.
Canvas Canvas::Sub(int x, int y, int w, int h) const {
  using namespace kit_art;
  return Canvas{pixels + y * stride + x, std::min(w, width - x), std::min(h, height - y), stride};
}

// Clips to the canvas before writing, and an empty or negative size draws nothing. Bevel and thick
// lines rely on this.
void FillRect(Canvas& c, int x, int y, int w, int h, std::uint8_t colour) {
  using namespace kit_art;
  for (int yy = std::max(0, y); yy < std::min(c.height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(c.width, x + w); ++xx) c.pixels[yy * c.stride + xx] = colour;
}

void Texture(Canvas& c, int x, int y, int w, int h, int ramp, int lo, int hi, std::uint32_t seed, int cell,
             int periodX, int periodY, bool grain) {
  for (int yy = std::max(0, y); yy < std::min(c.height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(c.width, x + w); ++xx) {
      // Noise is read at canvas coordinates, not from the rectangle's corner, so neighbouring
      // rectangles with the same seed and settings continue one pattern.
      int n = Noise2(seed, xx, yy, cell, periodX, periodY);
      if (grain) {
        // Long streaks along x: a noise squeezed vertically.
        const int g = Noise(seed ^ 0x27d4eb2fu, xx, yy * 4, cell, periodX, periodY * 4);
        n = (n + g) / 2;
      }
      // Splits the noise evenly among the steps and never passes hi: for lo 3 and hi 4, values up
      // to 127 give 3 and the rest give 4.
      const int step = lo + n * (hi - lo + 1) / 256;
      c.pixels[yy * c.stride + xx] = Shade(ramp, step);
    }
}

void Bevel(Canvas& c, int x, int y, int w, int h, int ramp, int width, bool sunken) {
  using namespace kit_art;
  for (int i = 0; i < width; ++i) {
    const std::uint8_t light = Shade(ramp, sunken ? 1 + i : 9 - i), dark = Shade(ramp, sunken ? 9 - i : 1 + i);
    FillRect(c, x + i, y + i, w - 2 * i, 1, light);
    FillRect(c, x + i, y + i, 1, h - 2 * i, light);
    // The dark sides are drawn last, so they own the two corners they share with the light sides.
    FillRect(c, x + i, y + h - 1 - i, w - 2 * i, 1, dark);
    FillRect(c, x + w - 1 - i, y + i, 1, h - 2 * i, dark);
  }
}

void FillEllipse(Canvas& c, int cx, int cy, int rx, int ry, std::uint8_t colour) {
  using namespace kit_art;
  if (rx <= 0 || ry <= 0) return;
  // Tests the ellipse equation multiplied out, which needs no division. The shape spans 2 * rx + 1
  // pixels, so a radius of 4 is 9 wide.
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (static_cast<long>(x) * x * ry * ry + static_cast<long>(y) * y * rx * rx <= static_cast<long>(rx) * rx * ry * ry)
        c.Put(cx + x, cy + y, colour);
}

// Bresenham's walk, drawing both end points. From (0,0) to (3,1) it visits (0,0), (1,0), (2,1) and
// (3,1). Thicker lines stamp a square at each point.
void Line(Canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour, int thickness) {
  using namespace kit_art;
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  const int r = thickness / 2;
  for (;;) {
    if (thickness <= 1)
      c.Put(x0, y0, colour);
    else
      FillRect(c, x0 - r, y0 - r, thickness, thickness, colour);
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use this one saved value, since the first changes err; when both pass, the
    // step is diagonal.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void FillTriangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  using namespace kit_art;
  const int minY = std::max(0, std::min({y0, y1, y2})), maxY = std::min(c.height - 1, std::max({y0, y1, y2}));
  const int minX = std::max(0, std::min({x0, x1, x2})), maxX = std::min(c.width - 1, std::max({x0, x1, x2}));
  auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return static_cast<long>(bx - ax) * (py - ay) - static_cast<long>(by - ay) * (px - ax);
  };
  // The sign tells which way the corners turn, so either order fills. Pixels on an edge count as
  // inside, and corners in one line draw nothing.
  const long area = edge(x0, y0, x1, y1, x2, y2);
  if (area == 0) return;
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      const long a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y), d = edge(x2, y2, x0, y0, x, y);
      if ((area > 0 && a >= 0 && b >= 0 && d >= 0) || (area < 0 && a <= 0 && b <= 0 && d <= 0))
        c.pixels[y * c.stride + x] = colour;
    }
}

void Outline(Canvas& c, std::uint8_t colour) {
  using namespace kit_art;
  // Marks first and paints afterwards; painting at once would make new outline pixels count as
  // sprite and spread the colour. Marks are packed by width, while the canvas steps by stride.
  std::vector<std::uint8_t> mark(static_cast<std::size_t>(c.width) * c.height, 0);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (c.Get(x, y) != kClear) continue;
      const bool near = c.Get(x - 1, y) != kClear || c.Get(x + 1, y) != kClear || c.Get(x, y - 1) != kClear ||
                        c.Get(x, y + 1) != kClear;
      // Outside the canvas reads as clear; keep the outline inside.
      mark[static_cast<std::size_t>(y) * c.width + x] = near;
    }
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (mark[static_cast<std::size_t>(y) * c.width + x]) c.pixels[y * c.stride + x] = colour;
}

void DrawFrame(Canvas& c, const FrameStyle& s, int tile) {
  using namespace kit_art;
  const int w = c.width, h = c.height, b = s.band;
  // Body: a texture that repeats every tile in both directions.
  const int lo = s.body == kPaper ? 7 : s.lacquer ? 3 : 5;
  // The cell is a third of the tile and Noise2 halves it again, so the tile should be a multiple
  // of 6 for a clean repeat; 24 gives cells of 8 and 4.
  Texture(c, 0, 0, w, h, s.body, lo, lo + 1, s.seed, tile / 3, tile, tile, !s.lacquer);
  // The band: wood or gold strips along each side, their grain running along
  // the side and repeating every tile.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
      if (fromEdge >= b) continue;
      // The nearer side wins in a corner, which makes a mitred joint, and a tie goes to the
      // horizontal strip. In a wide band, (2,2) runs along x and (2,5) along y.
      const bool horizontal = (y < b || y >= h - b) && fromEdge == std::min(y, h - 1 - y);
      const int along = horizontal ? x : y;
      const int n = Noise(s.seed ^ 0x68bc21ebu, along, fromEdge * 8, tile / 2, tile, 0);
      int step = 3 + n * 4 / 256;
      // The order matters for thin bands: at width 2 the inner line wins over the highlight, and
      // at width 3 the highlight wins over the shade.
      if (fromEdge == 0) step = 1;                       // outer line
      else if (fromEdge == b - 1) step = 1;              // inner line
      else if (fromEdge == 1) step = 8;                  // highlight
      else if (fromEdge == b - 2) step = 2;              // shade
      c.pixels[y * c.stride + x] = Shade(s.edge, step);
    }
  // Studs in the corners, inside the corner cells.
  if (w >= 2 * tile && h >= 2 * tile) {
    const int r = std::max(2, b / 3);
    for (int cy : {b / 2, h - 1 - b / 2})
      for (int cx : {b / 2, w - 1 - b / 2}) {
        FillEllipse(c, cx, cy, r, r, Shade(kGold, 6));
        c.Put(cx - r / 2, cy - r / 2, Shade(kGold, 9));
      }
  }
}

void DrawRestingTitleBand(Canvas& c, std::uint32_t seed) {
  constexpr int kPlate = 192;
  const int w = c.width, h = c.height;
  Texture(c, 0, 0, w, h, kLacquer, 1, 2, seed, 24, 0, 0, true);
  std::vector<int> plates{0};
  // Stops short of the end piece, which is always placed against the right edge. A width of 500
  // starts plates at 0, 192 and 308, so the middle one is cut to 116 pixels.
  for (int x = kPlate; x < w - kPlate; x += kPlate) plates.push_back(x);
  if (w > kPlate) plates.push_back(w - kPlate);
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const int x = plates[i];
    const int right = i + 1 < plates.size() ? std::min(plates[i + 1], x + kPlate) : std::min(w, x + kPlate);
    Bevel(c, x, 0, right - x, h, kStone, 1, false);
    // Both studs sit 13 pixels in from their side; the right one needs 14 because right is one
    // past the plate.
    for (int cx : {x + 13, right - 14}) {
      FillEllipse(c, cx, h / 2, 4, 4, Shade(kGold, 3));
      FillEllipse(c, cx, h / 2, 2, 2, Shade(kLacquer, 1));
    }
  }
}

// Uses the same advances as DrawText, half a cell for ASCII and a full cell otherwise, but needs
// no font. The two must change together or centred text will shift.
int TextWidth(const char* utf8, int pixelSize) {
  using namespace kit_art;
  int width = 0;
  for (const char* s = utf8; *s;) {
    const char32_t u = NextCodePoint(s);
    width += u < 0x80 ? pixelSize / 2 : pixelSize;
  }
  return width;
}

// Places are fixed pixels of the plate. At size 16 "剩餘" covers x 19 to 50, leaving the gap up to
// 100 for the value. lastUnit may be null, lastWord may not.
void DrawWarPlateWords(Canvas& c, std::uint8_t ink, const char* lastWord, const char* lastUnit) {
  DrawText(c, 52, 23, "年", 16, ink);
  DrawText(c, 100, 23, "月", 16, ink);
  DrawText(c, 19, 65, "剩餘", 16, ink);
  DrawText(c, 100, 65, "日", 16, ink);
  DrawText(c, 19, 87, lastWord, 16, ink);
  if (lastUnit) DrawText(c, 100, 87, lastUnit, 16, ink);
}

int DrawText(Canvas& c, int x, int y, const char* utf8, int pixelSize, std::uint8_t colour, std::uint8_t outline) {
  using namespace kit_art;
  auto& font = text::FontEngine::Instance();
  if (!font.Available()) return 0;
  const text::CellMetrics m = text::MetricsFor(pixelSize);
  int pen = x;
  for (const char* s = utf8; *s;) {
    const char32_t u = NextCodePoint(s);
    const int advance = u < 0x80 ? pixelSize / 2 : pixelSize;
    if (const text::Glyph* g = font.GetGlyph(u, pixelSize)) {
      // y is the top of the text cell; the glyph hangs from the baseline, m.ascent pixels lower.
      const int gx = pen + g->left, gy = y + m.ascent - g->top;
      auto on = [&](int col, int row) {
        return col >= 0 && row >= 0 && col < g->width && row < g->rows && g->pixels[static_cast<std::size_t>(row) * g->width + col];
      };
      // Scans one pixel beyond the glyph on each side, where the outline falls, and colours only
      // unset pixels that touch a set one.
      if (outline != kClear)
        for (int row = -1; row <= g->rows; ++row)
          for (int col = -1; col <= g->width; ++col)
            if (!on(col, row) && (on(col - 1, row) || on(col + 1, row) || on(col, row - 1) || on(col, row + 1)))
              c.Put(gx + col, gy + row, outline);
      for (int row = 0; row < g->rows; ++row)
        for (int col = 0; col < g->width; ++col)
          if (on(col, row)) c.Put(gx + col, gy + row, colour);
    }
    // Advances even when the glyph is missing, so the rest of the text keeps its place.
    pen += advance;
  }
  return pen - x;
}

// Unset, empty and exactly "0" mean no; any other value, even "false", means yes.
bool LabelsWanted() {
  using namespace kit_art;
  const char* v = std::getenv("TAVO_KIT_LABELS");
  return v && *v && std::strcmp(v, "0") != 0;
}

void DrawIdLabel(Canvas& c, int id) {
  using namespace kit_art;
  // The box fits ids from 0 to 9999, at 4 pixels a digit plus a margin: 4311 takes 17 by 7.
  const int digits = id >= 1000 ? 4 : id >= 100 ? 3 : id >= 10 ? 2 : 1;
  const int w = 4 * digits + 1, h = 7;
  FillRect(c, 0, 0, w, h, kPaperIndex);
  DrawNumber(c.pixels, c.stride, 1, 1, w - 1, h - 2, id, kInkIndex);
}

// A string shorter than the prefix does not match, and an empty prefix matches everything.
bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

}  // namespace tavo::tool::art
