#pragma once
// A cell of the 20 x 20 field map, its steps and distances, and the field
// view's projection of the map onto the screen.
#include "platform/win/Types.h"

constexpr int kWarMapSize = 20;
constexpr int kWarMapCells = kWarMapSize * kWarMapSize;

class CDIB;

class CWarMapPos {
 public:
  CWarMapPos() = default;
  CWarMapPos(int x, int y) : x(x), y(y) {}

  void Set(int nx, int ny) { x = nx, y = ny; }
  void Clear() { x = -1, y = -1; }
  bool IsValid() const { return x >= 0 && x < kWarMapSize && y >= 0 && y < kWarMapSize; }
  int Index() const { return x + kWarMapSize * y; }
  int Distance(int ox, int oy) const { return (ox > x ? ox - x : x - ox) + (oy > y ? oy - y : y - oy); }
  int Distance(const CWarMapPos& o) const { return Distance(o.x, o.y); }
  // 0 up, 1 right, 2 down, 3 left; false (unchanged) off the map.
  bool Step(int direction);
  // Clockwise from up.
  bool Step8(int direction);

  // The position taken as a cell corner (0-20 each way).
  POINT ToScreen() const;
  static CWarMapPos FromScreen(POINT screen);
  RECT GetScreenRect() const;
  POINT GetScreenCenter() const;
  // Where a picture (or one frame of a sheet of divisorY rows and divisorX
  // columns) stands centred on the cell, or lifted liftY above its centre;
  // (0, 0) off the map. The field view places its pictures by size.
  POINT GetSpriteOrigin(const CDIB* image, int divisorY, int divisorX) const;
  POINT GetSpriteOrigin(SIZE image, int divisorY, int divisorX) const;
  POINT GetSpriteOriginAbove(const CDIB* image, int liftY, int divisorX) const;
  POINT GetSpriteOriginAbove(SIZE image, int liftY, int divisorX) const;

  bool operator==(const CWarMapPos&) const = default;

  int x = -1;
  int y = -1;
};
