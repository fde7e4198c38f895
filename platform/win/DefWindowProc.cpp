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
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT:
      ValidateRect(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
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
      int n = std::min(static_cast<int>(w->text.size()), size - 1);
      std::memcpy(buf, w->text.data(), static_cast<std::size_t>(n));
      buf[n] = '\0';
      return n;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETCURSOR: {
      if ((w->style & WS_CHILD) && w->parent && Send(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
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
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !(s.focus && InSubtree(hwnd, s.focus))) SetFocus(hwnd);
      return 0;
    case WM_SYSCOMMAND: {
      UINT cmd = static_cast<UINT>(wParam & 0xFFF0);
      if (cmd == SC_CLOSE) {
        HMENU sys = GetSystemMenu(hwnd, FALSE);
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
      if (wParam == 0x73 /* F4 */) Send(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_CANCELMODE:
      if (s.capture == hwnd) ReleaseCapture();
      return 0;
    case WM_MOUSEWHEEL:
      if ((w->style & WS_CHILD) && w->parent) return Send(w->parent, msg, wParam, lParam);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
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
