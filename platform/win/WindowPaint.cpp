// Update areas, painting order, window shapes and paint targets.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/Gdi.h"
#include "platform/sys/InstanceLock.h"
#include "platform/text/Big5.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystemImpl.h"

using namespace tavo::win::impl;

// ---------------------------------------------------------------- painting

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  // A null window stands for the whole screen.
  if (!hwnd) {
    InvalidateScreenArea(RECT{0, 0, S().screen.width, S().screen.height});
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w) return FALSE;
  SIZE sz = ClientSize(w);
  InvalidateWindowPart(w, rect ? *rect : RECT{0, 0, sz.cx, sz.cy}, erase != 0);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->updatePending = false;
    w->eraseNeeded = false;
    w->update = RECT{};
    return TRUE;
  }
  // The update area is kept as one rectangle; validating a part that covers
  // it whole clears it, a smaller part leaves it to be painted again.
  RECT i;
  // The intersection equals the update area just when the given part covers it. For an update of
  // {10,10,50,50}, {0,0,60,60} clears it, while {0,0,30,60} meets it in {10,10,30,50} and leaves
  // it whole.
  if (tavo::win::IntersectRect(i, w->update, *rect) && i == w->update) {
    w->updatePending = false;
    w->eraseNeeded = false;
    w->update = RECT{};
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->updatePending ? w->update : RECT{};
  if (erase) tavo::win::impl::EraseNow(hwnd);
  return w->updatePending ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  // Paint the window and then its children, now, without the queue.
  std::vector<HWND> order{hwnd};
  // The list grows while it is walked, hence the index. Parents come before their children, and
  // children are added back to front: with children [A,B] the order is the window, B, A, then B's
  // children and A's.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (Window* x = W(order[i]))
      for (auto it = x->children.rbegin(); it != x->children.rend(); ++it) order.push_back(*it);
  for (HWND h : order) {
    // Painting runs window code, so a window listed earlier may be gone or hidden by its turn.
    Window* x = W(h);
    if (!x || !ShowsOnScreen(x)) continue;
    PaintFrame(h);
    EraseNow(h);
    if ((x = W(h)) && x->updatePending) Send(h, WM_PAINT, 0, 0);
  }
  return TRUE;
}

BOOL GdiFlush() {
  // Forcing skips the 15 ms spacing between frames in PresentIfDue; an unchanged screen is still
  // not presented.
  PresentIfDue(true);
  return TRUE;
}

namespace tavo::win::impl {

void EraseNow(HWND h) {
  Window* w = W(h);
  if (!w || !w->updatePending || !w->eraseNeeded) return;
  // Cleared before the message goes out, so a handler that leads back here does not erase a second
  // time. The update area itself stays pending for WM_PAINT.
  w->eraseNeeded = false;
  HDC dc = GetDC(h);
  // Clipping to the update area keeps the erase from wiping pixels that will not be painted again.
  if (dc) IntersectClipRect(dc, w->update.left, w->update.top, w->update.right, w->update.bottom);
  Send(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  if (dc) ReleaseDC(h, dc);
}

// True means a frame was pending, even if the window is hidden. NextMessage and PaintPending use
// it to skip the client's turn when the frame was all there was to do.
bool PaintFrame(HWND h) {
  Window* w = W(h);
  if (!w || !w->framePending) return false;
  // While this is set FindPaintWindow keeps choosing the window, so it is cleared even when
  // nothing gets drawn.
  w->framePending = false;
  if (!ShowsOnScreen(w)) return true;
  // Taken before WM_NCPAINT, whose handler may destroy the window.
  const RECT area = WindowScreenRect(w);
  Send(h, WM_NCPAINT, 1, 0);
  MarkChangedRect(area);
  return true;
}

}  // namespace tavo::win::impl

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  if (!W(hwnd)) return 0;
  if (!region) return tavo::win::SetWindowShape(hwnd, nullptr, redraw != 0) ? 1 : 0;
  // A handle of another kind is refused and stays with the caller.
  if (GetObjectType(region) != OBJ_REGION) return 0;
  WindowShape shape;
  shape.set = true;
  shape.rects = GetRegionRects(region);
  // The system owns the region after a successful call.
  DeleteObject(region);
  return tavo::win::SetWindowShape(hwnd, &shape, redraw != 0) ? 1 : 0;
}

namespace tavo::win {

bool TakeUpdateRegion(HWND hwnd, PaintInfo& info) {
  Window* w = W(hwnd);
  if (!w) return false;
  info.rcPaint = w->updatePending ? w->update : RECT{};
  info.erase = w->updatePending && w->eraseNeeded;
  bool had = w->updatePending;
  // Taking the area also clears it; otherwise FindPaintWindow would find the window again and
  // WM_PAINT would repeat without end.
  w->updatePending = false;
  w->eraseNeeded = false;
  w->update = RECT{};
  return had;
}

namespace {
bool AreDisjoint(const std::vector<RECT>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const RECT& a = rects[i];
      const RECT& b = rects[j];
      // Edges that merely touch do not overlap: {0,0,10,10} and {10,0,20,10} are disjoint.
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) return false;
    }
  return true;
}
}  // namespace

bool SetWindowShape(HWND hwnd, const WindowShape* shape, bool redraw) {
  Window* w = W(hwnd);
  if (!w) return false;
  bool shown = ShowsOnScreen(w);
  // The shape lies within the window's rectangle on the screen, so this one area covers both the
  // old look and the new.
  RECT area = WindowScreenRect(w);
  if (!shape) {
    w->shape = WindowShape{};
  } else {
    // Keep the rectangles disjoint so that area sums and clipping stay exact.
    // A region's rectangles already are (a shadow's checkerboard gives
    // thousands of them): asking costs far less than cutting each by all
    // the others.
    WindowShape norm;
    norm.set = true;
    for (const RECT& r : shape->rects)
      if (!IsRectEmpty(r)) norm.rects.push_back(r);
    if (!AreDisjoint(norm.rects)) {
      std::vector<RECT> pieces;
      for (const RECT& r : norm.rects) {
        std::vector<RECT> piece{r};
        // Each rectangle loses what earlier ones already cover. After {0,0,10,10}, {5,0,15,10}
        // shrinks to {10,0,15,10}, and the areas add up to 150 instead of 200.
        for (const RECT& have : pieces) SubtractRect(piece, have);
        pieces.insert(pieces.end(), piece.begin(), piece.end());
      }
      norm.rects = std::move(pieces);
    }
    w->shape = std::move(norm);
  }
  if (shown && redraw) InvalidateScreenArea(area);
  return true;
}

bool GetWindowShape(HWND hwnd, WindowShape& shape) {
  Window* w = W(hwnd);
  if (!w) return false;
  shape = w->shape;
  return true;
}

}  // namespace tavo::win

bool GetWindowPaintTarget(HWND hwnd, bool clientOnly, PaintTarget& target) {
  auto& s = S();
  Window* w = W(hwnd);
  target = PaintTarget{};
  if (!w) return false;
  target.surface = &s.screen;
  RECT base = clientOnly ? ClientScreenRect(w) : WindowScreenRect(w);
  target.origin = POINT{base.left, base.top};
  // A hidden window still gets a surface and origin, but with no visible rectangles.
  if (!ShowsOnScreen(w)) return true;
  std::vector<RECT> vis{base};
  tavo::win::IntersectRects(vis, {RECT{0, 0, s.screen.width, s.screen.height}});
  // Children cover their parent.
  for (HWND c : w->children) {
    Window* k = W(c);
    if (k && (k->style & WS_VISIBLE))
      for (const RECT& r : CoverArea(k)) tavo::win::SubtractRect(vis, r);
  }
  // Up the tree: own shape, parents' client areas and shapes, and every
  // sibling above at each level.
  const Window* cur = w;
  HWND curH = hwnd;
  for (;;) {
    if (cur->shape.set) tavo::win::IntersectRects(vis, CoverArea(cur));
    auto& sib = SiblingList(cur);
    for (HWND o : sib) {
      // Siblings ahead of this one in the list lie above it and cut into it; those from here on
      // lie behind.
      if (o == curH) break;
      Window* ow = W(o);
      if (ow && ShowsOnScreen(ow))
        for (const RECT& r : CoverArea(ow)) tavo::win::SubtractRect(vis, r);
    }
    if (IsTopLevel(cur)) break;
    curH = cur->parent;
    cur = W(curH);
    if (!cur) break;
    // A child shows only inside its parent's client area: one spanning x 150 to 260 in a client
    // ending at 200 keeps 150 to 200. The next round then removes what covers the parent.
    tavo::win::IntersectRects(vis, {ClientScreenRect(cur)});
  }
  target.visible = std::move(vis);
  return true;
}
