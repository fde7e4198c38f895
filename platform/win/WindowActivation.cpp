// Showing, hiding, minimising, enabling, activation, focus and capture.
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

// ---------------------------------------------------------------- state

BOOL ShowWindow(HWND hwnd, int cmd) {
  auto& s = S();
  if (IsForeign(hwnd)) {
    // Foreign windows are only asked to come forward, and only for the showing commands. Every
    // other command is ignored and still answers TRUE.
    if (cmd == SW_RESTORE || cmd == SW_SHOW || cmd == SW_SHOWNORMAL) tavo::sys::RequestRaise(foreignPids[Id(hwnd)]);
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w) return FALSE;
  // The result of ShowWindow tells whether the window was visible before the call, not whether the
  // call worked.
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool top = IsTopLevel(w);
  switch (cmd) {
    case SW_HIDE: {
      if (!wasVisible) return FALSE;
      // Both values are taken before WS_VISIBLE is cleared, because ShowsOnScreen answers false
      // afterwards and the handler may destroy the window.
      bool shown = ShowsOnScreen(w);
      RECT area = WindowScreenRect(w);
      Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      // Handlers may destroy the window, so the pointer is looked up again after a Send before it
      // is used.
      if (!(w = W(hwnd))) return TRUE;
      w->style &= ~WS_VISIBLE;
      if (s.capture && InSubtree(hwnd, s.capture)) ReleaseCapture();
      // InvalidateWholeWindow would do nothing for a window that is now hidden, so the saved area
      // is invalidated directly.
      if (shown) InvalidateScreenArea(area);
      if (s.active == hwnd) {
        HWND next = NextActivationCandidate(hwnd);
        if (next)
          SetActiveWindow(next);
        else
          SetActiveWindow(nullptr);
      } else if (s.focus && InSubtree(hwnd, s.focus)) {
        // The active window stays as it is, but focus may not remain in a hidden subtree, so it
        // goes back to the active window.
        SetFocus(s.active);
      }
      return TRUE;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
      if (!top) return wasVisible;
      if (w->minimized) return wasVisible;
      bool shown = ShowsOnScreen(w);
      RECT area = WindowScreenRect(w);
      w->minimized = true;
      // A minimised window keeps WS_VISIBLE, so IsWindowVisible can still answer TRUE while
      // ShowsOnScreen answers false.
      w->style |= WS_VISIBLE | WS_MINIMIZE;
      if (shown) InvalidateScreenArea(area);
      Send(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
      if ((w = W(hwnd)) && IsMainWindowStyle(w)) B().Minimize();
      // A popup directly owned by this window leaves the screen with it, so activation must move
      // on in that case too.
      if (s.active == hwnd || (s.active && W(s.active) && W(s.active)->owner == hwnd)) {
        HWND next = nullptr;
        // s.tops runs from the topmost window down, so the first one that is shown and enabled
        // wins. With none, nothing stays active.
        for (HWND t : s.tops)
          if (t != hwnd && W(t) && ShowsOnScreen(W(t)) && !(W(t)->style & WS_DISABLED)) {
            next = t;
            break;
          }
        SetActiveWindow(next);
      }
      return wasVisible;
    }
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWMAXIMIZED: {
      bool wasMin = w->minimized;
      w->minimized = false;
      w->maximized = cmd == SW_SHOWMAXIMIZED;
      w->style &= ~WS_MINIMIZE;
      if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = W(hwnd))) return FALSE;
        // The window now waits for its first frame: Send sets firstPaintDone when WM_PAINT goes
        // out while firstPaintDue is set.
        w->firstPaintDue = true;
        if (top) FitScreenToLoneWindow(hwnd);
        w->firstPaintDone = false;
        s.awaitingFrame.push_back(hwnd);
      }
      // The bit must be set before the invalidation below, which skips windows that do not show on
      // the screen.
      w->style |= WS_VISIBLE;
      if (wasMin) {
        if (IsMainWindowStyle(w)) B().Restore();
        SIZE sz = ClientSize(w);
        Send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(sz.cx, sz.cy));
        if (!(w = W(hwnd))) return wasVisible;
      }
      InvalidateWholeWindow(w);
      if (top && !(w->style & WS_DISABLED)) SetActiveWindow(hwnd);
      return wasVisible;
    }
    default: {  // SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE
      if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = W(hwnd))) return FALSE;
        if (top) FitScreenToLoneWindow(hwnd);
        w->style |= WS_VISIBLE;
        w->firstPaintDue = true;
        w->firstPaintDone = false;
        s.awaitingFrame.push_back(hwnd);
        InvalidateWholeWindow(w);
      }
      // SW_SHOWNA and SW_SHOWNOACTIVATE also come through here, but only SW_SHOW activates.
      if (top && cmd == SW_SHOW && !(w->style & WS_DISABLED) && s.active != hwnd) SetActiveWindow(hwnd);
      return wasVisible;
    }
  }
}

BOOL IsWindowVisible(HWND hwnd) {
  if (IsForeign(hwnd)) return TRUE;
  Window* w = W(hwnd);
  // Unlike ShowsOnScreen, this walk ignores minimising and owners. A child is visible only if each
  // parent up to the top-level window is.
  while (w) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (IsTopLevel(w)) return TRUE;
    w = W(w->parent);
  }
  return FALSE;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = W(hwnd);
  return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = W(hwnd);
  return w && w->maximized;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  auto& s = S();
  Window* w = W(hwnd);
  if (!w) return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    Send(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    if (s.capture && InSubtree(hwnd, s.capture)) {
      Send(s.capture, WM_CANCELMODE, 0, 0);
      // The WM_CANCELMODE handler may have released or moved the capture already, so it is tested
      // again.
      if (s.capture && InSubtree(hwnd, s.capture)) ReleaseCapture();
    }
    if (s.focus && InSubtree(hwnd, s.focus)) SetFocus(nullptr);
    Send(hwnd, WM_ENABLE, FALSE, 0);
  }
  if ((w = W(hwnd))) InvalidateWholeWindow(w);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = W(hwnd);
  return w && !(w->style & WS_DISABLED);
}

HWND SetActiveWindow(HWND hwnd) {
  auto& s = S();
  // A child handle activates its top-level window, and null deactivates whatever is active.
  HWND top = hwnd ? TopLevelOf(hwnd) : nullptr;
  if (hwnd && !top) return nullptr;
  HWND old = s.active;
  // Activating the active window again sends no messages and does not raise it.
  if (old == top) return old;
  if (old && W(old)) {
    if (s.capture) {
      Send(s.capture, WM_CANCELMODE, 0, 0);
      ReleaseCapture();
    }
    Send(old, WM_NCACTIVATE, FALSE, 0);
    Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), reinterpret_cast<LPARAM>(top));
  }
  // Set only after the old window has had its messages, so its handlers still see it as active.
  s.active = top;
  if (s.focus && (!top || TopLevelOf(s.focus) != top)) {
    HWND f = s.focus;
    // Cleared before the message, so a WM_KILLFOCUS handler finds no focus. Nothing here gives
    // focus to the new window.
    s.focus = nullptr;
    Send(f, WM_KILLFOCUS, reinterpret_cast<WPARAM>(nullptr), 0);
  }
  // The handlers run above may have destroyed the new window.
  if (top && W(top)) {
    BringToFront(top);
    Send(top, WM_NCACTIVATE, TRUE, 0);
    Send(top, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(top)), reinterpret_cast<LPARAM>(old));
  }
  return old;
}

HWND GetActiveWindow() { return S().active; }

BOOL SetForegroundWindow(HWND hwnd) {
  if (IsForeign(hwnd)) return tavo::sys::RequestRaise(foreignPids[Id(hwnd)]);
  if (!W(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

HWND GetForegroundWindow() { return S().active; }

HWND GetLastActivePopup(HWND hwnd) {
  if (IsForeign(hwnd)) return hwnd;
  auto& s = S();
  if (!W(hwnd)) return nullptr;
  // The active window when hwnd owns it (directly or through its owners),
  // else the topmost shown popup it owns.
  for (Window* a = W(s.active); a; a = W(a->owner))
    if (a->owner == hwnd) return s.active;
  // The topmost match is returned, and only direct ownership counts here. Without one, hwnd itself
  // is the answer.
  for (HWND t : s.tops)
    if (W(t) && W(t)->owner == hwnd && (W(t)->style & WS_VISIBLE)) return t;
  return hwnd;
}

HWND SetFocus(HWND hwnd) {
  auto& s = S();
  HWND old = s.focus;
  if (hwnd) {
    Window* w = W(hwnd);
    // A disabled window anywhere from hwnd up to its top-level window refuses the focus.
    if (!w || !IsEnabledChain(w)) return nullptr;
    HWND top = TopLevelOf(hwnd);
    if (s.active != top) {
      SetActiveWindow(top);
      if (!W(hwnd)) return nullptr;
    }
    // Activation can drop or move the focus through handlers, so the previous holder is read
    // again.
    old = s.focus;
  }
  if (old == hwnd) return old;
  // Stored before either message, so handlers calling GetFocus see the new window.
  s.focus = hwnd;
  if (old && W(old)) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // If the WM_KILLFOCUS handler moved the focus elsewhere, hwnd no longer holds it and gets no
  // WM_SETFOCUS.
  if (hwnd && W(hwnd) && s.focus == hwnd) Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return S().focus; }

HWND SetCapture(HWND hwnd) {
  auto& s = S();
  HWND old = s.capture;
  // A null or dead handle leaves the capture where it is. Only ReleaseCapture clears it.
  if (!W(hwnd)) return old;
  s.capture = hwnd;
  if (old && old != hwnd && W(old)) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  auto& s = S();
  HWND old = s.capture;
  // Cleared before the message, so a handler that calls ReleaseCapture again finds no holder and
  // does not recurse.
  s.capture = nullptr;
  if (old && W(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return S().capture; }

BOOL FlashWindow(HWND hwnd, BOOL invert) {
  // Only the program's window has a taskbar entry to flash.
  HWND top = TopLevelOf(hwnd);
  BOOL wasActive = top && S().active == top;
  if (top && IsMainWindowStyle(W(top))) B().Flash(invert != 0);
  return wasActive;
}

BOOL BringWindowToTop(HWND hwnd) {
  if (!W(hwnd)) return FALSE;
  BringToFront(hwnd);
  // A child is only raised among its siblings. Activation is for top-level windows.
  if (IsTopLevel(W(hwnd))) SetActiveWindow(hwnd);
  return TRUE;
}
