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
  POINT origin;                // window (or client) top-left in screen coordinates
  std::vector<RECT> visible;   // screen coordinates, disjoint, possibly empty
};
bool GetWindowPaintTarget(HWND hwnd, bool clientOnly, PaintTarget& target);

// BeginPaint (GDI layer) is expected to: take the update area with
// TakeUpdateRegion, make a DC from GetWindowPaintTarget clipped further to
// rcPaint, send WM_ERASEBKGND with that DC when `erase` is set, and call
// tavo::win::MarkScreenChanged() once it has drawn (EndPaint).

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

// Hooks the GDI layer fills at start-up.
struct PaintHooks {
  // Turns a GDI region into a window shape (window coordinates).
  bool (*regionToShape)(HRGN region, WindowShape& shape) = nullptr;
  // Frees a region handed to SetWindowRgn (the system owns it after the call).
  void (*deleteRegion)(HRGN region) = nullptr;
  // Makes a DC for DefWindowProc's background erase and releases it.
  HDC (*getWindowDC)(HWND hwnd) = nullptr;
  void (*releaseDC)(HWND hwnd, HDC dc) = nullptr;
  // Fills the client rectangle with the class brush (WM_ERASEBKGND default).
  void (*eraseBackground)(HWND hwnd, HDC dc, HBRUSH brush) = nullptr;
};
PaintHooks& GetPaintHooks();

// Plain fill of a window's client rectangle (client coordinates), clipped to
// what shows. Used by the built-in controls until GDI drawing is wired in.
void FillClientRect(HWND hwnd, const RECT& rect, std::uint16_t rgb555);

// Rectangle arithmetic shared with the GDI layer.
bool IntersectRect(RECT& out, const RECT& a, const RECT& b);
bool IsRectEmpty(const RECT& r);
RECT UnionRect(const RECT& a, const RECT& b);
// `rects` minus `cut`, rectangles kept disjoint.
void SubtractRect(std::vector<RECT>& rects, const RECT& cut);
void IntersectRects(std::vector<RECT>& rects, const std::vector<RECT>& with);

}  // namespace tavo::win
