// The default handling of messages.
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

// ---------------------------------------------------------------- default handling

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto& s = S();
  Window* w = W(hwnd);
  // The handle may belong to a window that is already gone; its messages answer 0.
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      // In Win32 a zero answer here makes the window's creation fail.
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT:
      // Without this the update region would stay, and WM_PAINT would keep being asked for.
      ValidateRect(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      // Answers 1 when the background was really filled; a missing class brush or DC gives 0,
      // which tells the sender it still needs erasing.
      return w->classBrush && wParam && FillRect(reinterpret_cast<HDC>(wParam), &rc, w->classBrush) ? 1 : 0;
    }
    case WM_SETTEXT: {
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (IsMainWindowStyle(w)) B().SetTitle(text::Big5ToUtf8(w->text));
      if (ShowsOnScreen(w)) InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case WM_GETTEXT: {
      auto* buf = reinterpret_cast<char*>(lParam);
      int size = static_cast<int>(wParam);
      if (!buf || size <= 0) return 0;
      // Leaves room for the terminator, which the result does not count: 10 bytes of text into a
      // buffer of 8 copies 7 and returns 7.
      int n = std::min(static_cast<int>(w->text.size()), size - 1);
      std::memcpy(buf, w->text.data(), static_cast<std::size_t>(n));
      buf[n] = '\0';
      return n;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETCURSOR: {
      // The parent is asked first, and a nonzero answer from it keeps the class cursor below from
      // being set.
      if ((w->style & WS_CHILD) && w->parent && Send(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // The parent's handler may have destroyed this window, so the pointer is looked up again
      // before use.
      if (!(w = W(hwnd))) return FALSE;
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT && w->classCursor) {
        SetCursor(w->classCursor);
        return TRUE;
      }
      return FALSE;
    }
    case WM_MOUSEACTIVATE:
      if ((w->style & WS_CHILD) && w->parent) {
        LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The high word is set for a minimized window, which takes no focus. Focus already inside
      // this window stays on its control.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !(s.focus && InSubtree(hwnd, s.focus))) SetFocus(hwnd);
      return 0;
    case WM_SYSCOMMAND: {
      // Win32 uses the low four bits itself, so they are masked off before comparing: 0xF063 is
      // still SC_CLOSE (0xF060).
      UINT cmd = static_cast<UINT>(wParam & 0xFFF0);
      if (cmd == SC_CLOSE) {
        HMENU sys = GetSystemMenu(hwnd, FALSE);
        // A greyed Close stops the command before WM_CLOSE is sent. GetMenuState's 0xFFFFFFFF for
        // a missing item has these bits set too, so it also refuses.
        if (GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) return 0;
        Send(hwnd, WM_CLOSE, 0, 0);
      } else if (cmd == SC_MINIMIZE) {
        ShowWindow(hwnd, SW_MINIMIZE);
      } else if (cmd == SC_RESTORE) {
        ShowWindow(hwnd, SW_RESTORE);
      }
      return 0;
    }
    case WM_SYSKEYDOWN:
      // Alt+F4 pressed in a child closes its top-level window, by way of WM_SYSCOMMAND so that the
      // Close item's state counts.
      if (wParam == 0x73 /* F4 */) Send(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_CANCELMODE:
      if (s.capture == hwnd) ReleaseCapture();
      return 0;
    case WM_MOUSEWHEEL:
      if ((w->style & WS_CHILD) && w->parent) return Send(w->parent, msg, wParam, lParam);
      return 0;
    case WM_NCCALCSIZE: {
      auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
      if (!p) return 0;
      const int f = DefaultFrameWidth(w->style, w->exStyle);
      RECT& r = p->rgrc[0];
      // The rectangle comes in as the window and leaves as the client area. With f = 3, left 10
      // and right 110 become 13 and 107; the max stops a tiny window from inverting, so 10 to 14
      // gives 13 to 13.
      r = RECT{r.left + f, r.top + f, std::max(r.left + f, r.right - f), std::max(r.top + f, r.bottom - f)};
      return 0;
    }
    case WM_NCPAINT: {
      // A plain border is one black line; a dialog frame is raised grey.
      if (!HasFrame(w)) return 0;
      RECT wr = WindowScreenRect(w);
      RECT r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
      HDC dc = GetWindowDC(hwnd);
      if (!dc) return 0;
      // The sides may differ in width; taking the narrowest keeps the rings off the client area.
      const int f = std::min({w->frame.left, w->frame.top, w->frame.right, w->frame.bottom});
      if (f <= 1) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      } else {
        static const COLORREF light[] = {RGB(192, 192, 192), RGB(255, 255, 255), RGB(192, 192, 192)};
        static const COLORREF dark[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192)};
        // Draws one-pixel rings from the outside in: grey over black, then white over dark grey,
        // then flat grey for ring 2 and beyond.
        for (int i = 0; i < f; ++i) {
          Draw3dRect(dc, &r, light[std::min(i, 2)], dark[std::min(i, 2)]);
          r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        }
      }
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_NCACTIVATE:
      return TRUE;
    case WM_NCHITTEST: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The client area lies within the window rectangle, so it has to be tested first.
      if (Contains(ClientScreenRect(w), p)) return HTCLIENT;
      return Contains(WindowScreenRect(w), p) ? HTBORDER : HTNOWHERE;
    }
    case WM_QUERYNEWPALETTE:
      return 0;
    case WM_SETREDRAW:
      w->noRedraw = !wParam;
      return 0;
    default:
      if (IsCtlColorMessage(msg)) return tavo::controls::DefaultCtlColor(reinterpret_cast<HDC>(wParam), msg);
      return 0;
  }
}
