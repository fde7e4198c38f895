#include "war/WarMapPos.h"

#include <cmath>

#include "engine/DIB.h"

namespace {
constexpr int kStep4[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kStep8[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

bool StepBy(CWarMapPos& p, const int (&d)[2]) {
  const int nx = p.x + d[0], ny = p.y + d[1];
  if (nx < 0 || nx >= kWarMapSize || ny < 0 || ny >= kWarMapSize) return false;
  p.Set(nx, ny);
  return true;
}

// The field view looks at the board in perspective: rows further up the
// screen are narrower. Corner coordinates run 0-20.
POINT ProjectCorner(int x, int y) {
  const int u = (x - y) * 119 / 2;
  const int s = (x + y) * 33 / 2;
  const double sy = (19573.0 * s + 3255285.0) / (29865.0 - 12.0 * s);
  const LONG screenY = static_cast<LONG>(sy);
  const LONG k = static_cast<LONG>((595.0 * screenY + 980765.0) / 628.0);
  const LONG screenX = static_cast<LONG>((static_cast<double>(k) * u) / 2380.0) + 970;
  return POINT{screenX, screenY};
}
}  // namespace

bool CWarMapPos::Step(int direction) {
  if (direction < 0 || direction > 3) return false;
  return StepBy(*this, kStep4[direction]);
}

bool CWarMapPos::Step8(int direction) {
  if (direction < 0 || direction > 7) return false;
  return StepBy(*this, kStep8[direction]);
}

POINT CWarMapPos::ToScreen() const { return ProjectCorner(x, y); }

CWarMapPos CWarMapPos::FromScreen(POINT p) {
  // The inverse of ProjectCorner, which draws each row from a whole-number
  // row width: the width here is truncated the same way, not kept as a
  // fraction, and every division drops the fraction; the last step rounds
  // down so the cells left of and above the map come out negative.
  const long X = p.x, Y = p.y;
  const long width = (595 * Y + 980765) / 628;
  if (width == 0) return CWarMapPos();
  const long u = 2380 * (X - 970) / width;
  const long s = (29865 * Y - 3255285) / (12 * Y + 19573);
  const long cx = static_cast<long>(std::floor((33.0 * u + 119.0 * s) / 3927.0));
  const long cy = static_cast<long>(std::floor((119.0 * s - 33.0 * u) / 3927.0));
  return CWarMapPos(static_cast<int>(cx), static_cast<int>(cy));
}

RECT CWarMapPos::GetScreenRect() const {
  if (!IsValid()) return RECT{};
  RECT r;
  r.left = ProjectCorner(x, y + 1).x;
  r.top = ProjectCorner(x, y).y;
  r.right = ProjectCorner(x + 1, y).x;
  r.bottom = ProjectCorner(x + 1, y + 1).y;
  return r;
}

POINT CWarMapPos::GetScreenCenter() const {
  if (!IsValid()) return POINT{};
  const RECT r = GetScreenRect();
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT CWarMapPos::GetSpriteOrigin(const CDIB* image, int divisorY, int divisorX) const {
  if (!image) return POINT{};
  return GetSpriteOrigin(SIZE{image->GetWidth(), image->GetHeight()}, divisorY, divisorX);
}

POINT CWarMapPos::GetSpriteOrigin(SIZE image, int divisorY, int divisorX) const {
  if (!IsValid() || divisorY == 0 || divisorX == 0) return POINT{};
  const POINT c = GetScreenCenter();
  return POINT{c.x - static_cast<LONG>(image.cx / (2 * divisorX)), c.y - static_cast<LONG>(image.cy / (2 * divisorY))};
}

POINT CWarMapPos::GetSpriteOriginAbove(const CDIB* image, int liftY, int divisorX) const {
  if (!image) return POINT{};
  return GetSpriteOriginAbove(SIZE{image->GetWidth(), image->GetHeight()}, liftY, divisorX);
}

POINT CWarMapPos::GetSpriteOriginAbove(SIZE image, int liftY, int divisorX) const {
  if (!IsValid() || divisorX == 0) return POINT{};
  const POINT c = GetScreenCenter();
  return POINT{c.x - static_cast<LONG>(image.cx / (2 * divisorX)), c.y - liftY};
}
