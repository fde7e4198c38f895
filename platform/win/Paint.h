#pragma once
// What the GDI layer needs of the window system to draw into windows.
#include <vector>

#include "platform/win/Surface.h"
#include "platform/win/Types.h"

// Where a window's pixels go. `visible` lists disjoint screen rectangles: the
// part of the window (or of its client area) that shows, after children,
// windows above and window shapes (of the window and its ancestors) have cut
// it down. A DC made from it must clip to these rectangles.
struct PaintTarget {
  Surface* surface = nullptr;
  POINT origin;               // window (or client) top-left in screen coordinates
  std::vector<RECT> visible;  // screen coordinates, disjoint, possibly empty
};
bool GetWindowPaintTarget(HWND hwnd, bool clientOnly, PaintTarget& target);

// BeginPaint (GDI layer) takes the update area with TakeUpdateRegion, makes a
// DC from GetWindowPaintTarget clipped further to rcPaint, sends
// WM_ERASEBKGND with that DC when `erase` is set, and EndPaint marks the
// screen changed.

// A window shape: disjoint rectangles in window coordinates whose union is the
// shape. An empty list with `set` true is a window that shows nothing.
struct WindowShape {
  bool set = false;
  std::vector<RECT> rects;
};

namespace tavo::win {

// The pending update area of a window, taken and validated in one go (what
// BeginPaint needs): the bounding rectangle in client coordinates and whether
// the background must be erased first. False when nothing was pending.
struct PaintInfo {
  RECT rcPaint;
  bool erase = false;
};
bool TakeUpdateRegion(HWND hwnd, PaintInfo& info);

// Sets or clears (nullptr) a window's shape directly.
bool SetWindowShape(HWND hwnd, const WindowShape* shape, bool redraw);
bool GetWindowShape(HWND hwnd, WindowShape& shape);

// Rectangle arithmetic shared with the GDI layer.
bool IntersectRect(RECT& out, const RECT& a, const RECT& b);
bool IsRectEmpty(const RECT& r);
RECT UnionRect(const RECT& a, const RECT& b);
// `rects` minus `cut`, rectangles kept disjoint.
void SubtractRect(std::vector<RECT>& rects, const RECT& cut);
void IntersectRects(std::vector<RECT>& rects, const std::vector<RECT>& with);

}  // namespace tavo::win
