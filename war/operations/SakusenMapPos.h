#pragma once
// A cell of the field map as the operations view sees it: the same 20 x 20
// cell, drawn on a fixed isometric diamond. The projection does not depend
// on the screen mode; mouse points get the view's scroll offset added before
// they are turned back into a cell.
#include "platform/win/Types.h"

class CWarSakusenMapPos {
 public:
  CWarSakusenMapPos() = default;
  CWarSakusenMapPos(int nx, int ny) : x(nx), y(ny) {}

  void Set(int nx, int ny) { x = nx, y = ny; }
  void Clear() { x = -1, y = -1; }
  bool IsValid() const { return x >= 0 && x < 20 && y >= 0 && y < 20; }

  // The cell becomes its screen point (the top centre of its picture).
  void ToScreen();
  CWarSakusenMapPos ToScreenCopy() const;
  // The screen point becomes the cell under it.
  void FromScreen();
  static CWarSakusenMapPos FromScreenCopy(POINT point);

  bool operator==(const CWarSakusenMapPos&) const = default;

  int x = -1;
  int y = -1;
};

// The projection on plain variables, in place.
void SakusenCellToScreen(int& x, int& y);
void SakusenScreenToCell(int& x, int& y);
