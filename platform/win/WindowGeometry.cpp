// Window rectangles, moving and sizing, hit testing and system metrics.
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

// ---------------------------------------------------------------- geometry

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = W(hwnd);
  if (!w || !rect) return FALSE;
  *rect = WindowScreenRect(w);
  return TRUE;
}

// The rectangle starts at 0,0, so right and bottom are the client width and height; ClientToScreen
// places it on the screen.
BOOL GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = W(hwnd);
  if (!w || !rect) return FALSE;
  SIZE sz = ClientSize(w);
  *rect = RECT{0, 0, sz.cx, sz.cy};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  Window* w = W(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  Window* w = W(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
  // Both points start at 0,0, so after ClientToScreen they hold the client origins, and a null
  // handle leaves 0,0, meaning screen coordinates. With origins (100,50) and (30,20) the shift is
  // (70,30), and a point (5,5) becomes (75,35).
  POINT a{}, b{};
  if (from && !ClientToScreen(from, &a)) return 0;
  if (to && !ClientToScreen(to, &b)) return 0;
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; pts && i < count; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  // The shift is returned as two 16-bit halves. Two windows with the same origin give 0 as well,
  // so 0 alone does not tell a failure.
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  RECT old = w->rect;
  // The old place and whether it showed must be read before w->rect changes; the area the window
  // leaves is invalidated from them further down.
  RECT oldScreen = WindowScreenRect(w);
  bool shown = ShowsOnScreen(w);
  int nx = (flags & SWP_NOMOVE) ? old.left : x, ny = (flags & SWP_NOMOVE) ? old.top : y;
  // A negative size becomes 0 before the minimum and maximum are applied.
  int ncx = (flags & SWP_NOSIZE) ? old.right - old.left : std::max(cx, 0);
  int ncy = (flags & SWP_NOSIZE) ? old.bottom - old.top : std::max(cy, 0);
  if (!(flags & SWP_NOSIZE)) ClampToMinMax(hwnd, ncx, ncy);
  // Calls that can reach window code may destroy the window, so w is looked up again after them
  // and the old pointer is not used.
  if (!(w = W(hwnd))) return FALSE;
  w->rect = RECT{nx, ny, nx + ncx, ny + ncy};
  bool moved = nx != old.left || ny != old.top;
  bool sized = ncx != old.right - old.left || ncy != old.bottom - old.top;
  // The frame is brought up to date before the client size is read for WM_SIZE.
  if (sized || (flags & SWP_FRAMECHANGED)) {
    UpdateFrame(hwnd);
    if (!(w = W(hwnd))) return FALSE;
  }
  if (!(flags & SWP_NOZORDER)) {
    auto& sib = SiblingList(w);
    if (after == HWND_TOPMOST) {
      w->exStyle |= WS_EX_TOPMOST;
      InsertZ(sib, hwnd, IsTopLevel(w));
    } else if (after == HWND_NOTOPMOST) {
      w->exStyle &= ~WS_EX_TOPMOST;
      InsertZ(sib, hwnd, IsTopLevel(w));
    } else if (after == HWND_TOP) {
      InsertZ(sib, hwnd, IsTopLevel(w));
    } else if (after == HWND_BOTTOM) {
      sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
      sib.push_back(hwnd);
    } else if (W(after) && after != hwnd) {
      // The sibling list runs from front to back. The window is taken out before `after` is
      // searched for, since erasing shifts the positions: moving A behind C in [A,B,C] gives
      // [B,C], then [B,C,A]. If `after` is not a sibling, the window goes to the back.
      sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
      auto it = std::find(sib.begin(), sib.end(), after);
      sib.insert(it == sib.end() ? sib.end() : it + 1, hwnd);
    }
  }
  // This repaints what the window uncovered; its new place is invalidated near the end, after the
  // messages and any showing or hiding.
  if (shown && !(flags & SWP_NOREDRAW)) InvalidateScreenArea(oldScreen);
  if (moved) Send(hwnd, WM_MOVE, 0, MAKELPARAM(nx, ny));
  if (sized && (w = W(hwnd))) {
    SIZE sz = ClientSize(w);
    Send(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : (w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED),
         MAKELPARAM(sz.cx, sz.cy));
  }
  // The handlers of WM_MOVE or WM_SIZE may have closed the window. The move itself was done, so
  // this still counts as success.
  if (!(w = W(hwnd))) return TRUE;
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  if ((w = W(hwnd)) && ShowsOnScreen(w) && !(flags & SWP_NOREDRAW)) InvalidateWholeWindow(w);
  // A change of order also activates a shown, enabled top-level window, unless it went to the
  // bottom or the caller passed SWP_NOACTIVATE.
  if ((w = W(hwnd)) && IsTopLevel(w) && !(flags & SWP_NOACTIVATE) && !(flags & SWP_NOZORDER) && after != HWND_BOTTOM &&
      ShowsOnScreen(w) && !(w->style & WS_DISABLED))
    SetActiveWindow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  // A null `after` equals HWND_TOP, so without SWP_NOZORDER each move would raise the window.
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  // Captions take no room: the host window's title bar shows the caption.
  const int b = DefaultFrameWidth(style, exStyle);
  rect->left -= b;
  rect->top -= b;
  rect->right += b;
  rect->bottom += b;
  return TRUE;
}

namespace tavo::win::impl {

bool ShapeContains(const Window* w, POINT screenPt) {
  // An unshaped window fills its rectangle, while a shape that is set but holds no rectangles
  // contains no point.
  if (!w->shape.set) return true;
  RECT r = WindowScreenRect(w);
  for (const RECT& s : w->shape.rects) {
    // Shape rectangles are relative to the window's top left corner. Right and bottom edges are
    // outside: {0,0,10,10} in a window at (100,50) takes x from 100 to 109 and y from 50 to 59.
    RECT t = Offset(s, r.left, r.top);
    if (screenPt.x >= t.left && screenPt.x < t.right && screenPt.y >= t.top && screenPt.y < t.bottom) return true;
  }
  return false;
}

// The window that a mouse event at `pt` goes to: the topmost shown window
// there, down to the deepest enabled child. `blocked` is set when the
// top-level window there is disabled (its input is dropped).
HWND HitWindow(POINT pt, bool& blocked) {
  blocked = false;
  // The list runs front to back, so the first window that holds the point decides. A point in a
  // hole of its shape falls through to the windows behind.
  for (HWND t : S().tops) {
    Window* w = W(t);
    if (!w || !ShowsOnScreen(w) || !Contains(WindowScreenRect(w), pt) || !ShapeContains(w, pt)) continue;
    if (w->style & WS_DISABLED) {
      blocked = true;
      return t;
    }
    HWND cur = t;
    for (;;) {
      Window* cw = W(cur);
      // A point on the frame, outside the client area, stays with the window reached so far.
      if (!cw || !Contains(ClientScreenRect(cw), pt)) break;
      HWND next = nullptr;
      std::vector<HWND> kids = cw->children;  // hit testing may run window code
      for (HWND c : kids) {
        Window* k = W(c);
        if (!k || !(k->style & WS_VISIBLE) || (k->exStyle & WS_EX_TRANSPARENT)) continue;
        if (!Contains(WindowScreenRect(k), pt) || !ShapeContains(k, pt)) continue;
        // Windows that call themselves transparent (plain statics) let the click through.
        if (Send(c, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) == HTTRANSPARENT) continue;
        if (!W(c)) break;
        // A disabled child leaves `next` null, so its parent gets the input; the siblings behind
        // that child are not tried.
        if (!(W(c)->style & WS_DISABLED)) next = c;
        break;
      }
      if (!next) break;
      cur = next;
    }
    return cur;
  }
  return nullptr;
}

}  // namespace tavo::win::impl

HWND WindowFromPoint(POINT pt) {
  bool blocked;
  return HitWindow(pt, blocked);
}

// Unlike HitWindow this looks at direct children alone, accepts disabled ones and sends no
// WM_NCHITTEST. A point outside the client area gives null, one on no child gives the parent
// itself.
HWND ChildWindowFromPoint(HWND parent, POINT clientPt) {
  Window* w = W(parent);
  if (!w) return nullptr;
  SIZE sz = ClientSize(w);
  if (!Contains(RECT{0, 0, sz.cx, sz.cy}, clientPt)) return nullptr;
  POINT o = ClientOrigin(w);
  POINT sp{clientPt.x + o.x, clientPt.y + o.y};
  for (HWND c : w->children) {
    Window* k = W(c);
    if (!k || !(k->style & WS_VISIBLE) || (k->exStyle & WS_EX_TRANSPARENT)) continue;
    if (Contains(WindowScreenRect(k), sp) && ShapeContains(k, sp)) return c;
  }
  return parent;
}

int GetSystemMetrics(int index) {
  auto& s = S();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
      return s.screen.width;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
      return s.screen.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return 16;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 3;
    // MouseInput compares the distance between two clicks with its own literal 4, so the two must
    // be changed together.
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return 4;
    default:
      return 0;  // captions take no room
  }
}
