#include "war/operations/SakusenMapPos.h"

#include <cmath>

void SakusenCellToScreen(int& x, int& y) {
  const int sx = (x - y) * 12 + 509;
  const int sy = (x + y) * 12 + 23;
  x = sx, y = sy;
}

// Floor, not truncation: points left of or above the diamond must give
// negative cells so that IsValid rejects them.
void SakusenScreenToCell(int& x, int& y) {
  constexpr double kStep = 1.0 / 24.0;
  const int cx = static_cast<int>(std::floor((x + y - 532) * kStep));
  const int cy = static_cast<int>(std::floor((y - x + 486) * kStep));
  x = cx, y = cy;
}

void CWarSakusenMapPos::ToScreen() { SakusenCellToScreen(x, y); }
CWarSakusenMapPos CWarSakusenMapPos::ToScreenCopy() const {
  CWarSakusenMapPos p = *this;
  p.ToScreen();
  return p;
}
void CWarSakusenMapPos::FromScreen() { SakusenScreenToCell(x, y); }
CWarSakusenMapPos CWarSakusenMapPos::FromScreenCopy(POINT point) {
  CWarSakusenMapPos p(point.x, point.y);
  p.FromScreen();
  return p;
}
