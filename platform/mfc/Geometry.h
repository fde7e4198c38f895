/*
 * Adds constructors and arithmetic to the plain POINT, SIZE and RECT structures, and converts to
 * and from them. Rectangles are half-open: right and bottom lie just outside, so width is right
 * minus left. Most operations assume left <= right and top <= bottom, which NormalizeRect
 * restores.
 */
#pragma once
// CPoint, CSize and CRect: the value types of window geometry.
#include <algorithm>

#include "platform/win/Types.h"

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(int x_, int y_) { x = x_, y = y_; }
  CPoint(POINT p) : POINT(p) {}
  // Unpacks a mouse message's coordinates as signed 16-bit halves, so a low word of 0xFFF6 gives x
  // = -10. Explicit, so that a plain number does not turn into a point unnoticed.
  explicit CPoint(LPARAM lp) { x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp); }
  void Offset(int dx, int dy) { x += dx, y += dy; }
  CPoint operator+(POINT o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(POINT o) const { return CPoint(x - o.x, y - o.y); }
};

class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(int cx_, int cy_) { cx = cx_, cy = cy_; }
  CSize(SIZE s) : SIZE(s) {}
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  CRect(const RECT& r) : RECT(r) {}
  CRect(POINT p, SIZE s) { left = p.x, top = p.y, right = p.x + s.cx, bottom = p.y + s.cy; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division drops the half: edges 0 and 5 give 2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // For edges 0 and 10, 0 and 9 are inside but 10 is not, so adjoining rectangles never share a
  // point.
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  // Each side moves, so the width grows by twice dx: 10..20 inflated by 3 becomes 7..23.
  void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  BOOL IntersectRect(const RECT& a, const RECT& b) {
    // (0,0,10,10) with (5,5,20,20) gives (5,5,10,10). Rectangles that only touch give zero width,
    // and the result is then reset to all zeros.
    SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    if (IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    return TRUE;
  }
  BOOL UnionRect(const RECT& a, const RECT& b) {
    // An empty rectangle adds nothing, so the other is taken unchanged. The copies keep this
    // correct when a or b is this object.
    const CRect ca(a), cb(b);
    if (ca.IsRectEmpty()) *this = cb;
    else if (cb.IsRectEmpty()) *this = ca;
    else SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
    return !IsRectEmpty();
  }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};
