// Keyboard navigation of dialogs: Enter, Escape, Tab and arrow groups.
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

namespace tavo::win::impl {

// Tab order is creation order, which our z-order list keeps reversed.
std::vector<HWND> TabOrder(const Window* dialog) { return {dialog->children.rbegin(), dialog->children.rend()}; }

bool CanTakeFocus(HWND c) {
  Window* w = W(c);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// The next (or previous) control with a tab stop, wrapping around.
HWND NextTabStop(HWND dialog, HWND from, bool backward) {
  Window* d = W(dialog);
  if (!d) return nullptr;
  std::vector<HWND> order = TabOrder(d);
  if (backward) std::reverse(order.begin(), order.end());
  auto it = std::find(order.begin(), order.end(), from);
  std::size_t start = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin()) + 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    HWND c = order[(start + i) % order.size()];
    if (CanTakeFocus(c) && (W(c)->style & WS_TABSTOP)) return c;
  }
  return nullptr;
}

// The next (or previous) control of `from`'s group: a group runs from a
// control with WS_GROUP up to the next one. Wraps within the group; statics
// are passed over.
HWND NextInGroup(HWND dialog, HWND from, bool backward) {
  Window* d = W(dialog);
  if (!d) return nullptr;
  std::vector<HWND> order = TabOrder(d);
  auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return nullptr;
  auto first = at;
  while (first != order.begin() && !(W(*first)->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != order.end() && !(W(*last)->style & WS_GROUP)) ++last;
  std::vector<HWND> group(first, last);
  if (backward) std::reverse(group.begin(), group.end());
  auto pos = std::find(group.begin(), group.end(), from) - group.begin();
  for (std::size_t i = 1; i < group.size(); ++i) {
    HWND c = group[(static_cast<std::size_t>(pos) + i) % group.size()];
    if (CanTakeFocus(c) && !(Send(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC)) return c;
  }
  return nullptr;
}

// Moves the focus to a dialog control as the keyboard does: an edit gets its
// text selected, an automatic radio button is clicked.
// A push button reached this way becomes the one Enter presses, as the
// dialog manager moves the default to it; any other control gives Enter back
// to the dialog's default.
void FocusDialogControl(HWND c, bool byArrow) {
  SetFocus(c);
  LRESULT code = W(c) ? Send(c, WM_GETDLGCODE, 0, 0) : 0;
  if (W(c) && W(W(c)->parent)) W(W(c)->parent)->keyDefault = (code & DLGC_UNDEFPUSHBUTTON) ? c : nullptr;
  if (code & DLGC_HASSETSEL) Send(c, EM_SETSEL, 0, -1);
  if (byArrow && (code & DLGC_RADIOBUTTON) && (W(c)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
    Send(c, BM_CLICK, 0, 0);
}

}  // namespace tavo::win::impl

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !W(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    LRESULT code = W(msg->hwnd) ? Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    if (!(code & DLGC_WANTALLKEYS)) {
      if (msg->wParam == VK_RETURN) {
        // Enter presses the default button. A push button that merely holds
        // the focus (where the dialog started it, or a click left it) is not
        // pressed: only one the keyboard moved to has become the default.
        int id = IDOK;
        const bool focusIsDefault = (code & DLGC_DEFPUSHBUTTON) ||
                                    ((code & DLGC_UNDEFPUSHBUTTON) && W(dialog)->keyDefault == msg->hwnd);
        if (focusIsDefault) {
          id = GetDlgCtrlID(msg->hwnd);
        } else {
          LRESULT def = Send(dialog, DM_GETDEFID, 0, 0);
          if (HIWORD(static_cast<std::uintptr_t>(def)) == 0x534B) id = LOWORD(static_cast<std::uintptr_t>(def));
        }
        HWND button = GetDlgItem(dialog, id);
        if (button && !IsWindowEnabled(button)) return TRUE;  // a greyed default takes no Enter
        Send(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return TRUE;
      }
      if (msg->wParam == VK_ESCAPE) {
        Send(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return TRUE;
      }
      if (msg->wParam == VK_TAB && !(code & DLGC_WANTTAB)) {
        if (HWND next = NextTabStop(dialog, S().focus, GetKeyState(VK_SHIFT) < 0)) FocusDialogControl(next, false);
        return TRUE;
      }
      bool arrow = msg->wParam == VK_LEFT || msg->wParam == VK_RIGHT || msg->wParam == VK_UP || msg->wParam == VK_DOWN;
      if (arrow && !(code & DLGC_WANTARROWS) && msg->hwnd != dialog) {
        bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
        if (HWND next = NextInGroup(dialog, msg->hwnd, back)) FocusDialogControl(next, true);
        return TRUE;
      }
    }
  }
  if (msg->message == WM_CHAR && (msg->wParam == 13 || msg->wParam == 27 || msg->wParam == 9)) {
    LRESULT code = W(msg->hwnd) ? Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    if (!(code & DLGC_WANTALLKEYS)) return TRUE;
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

DWORD GetMessageTime() { return S().msgTime; }
DWORD GetMessagePos() { return MAKELONG(static_cast<WORD>(S().msgPt.x), static_cast<WORD>(S().msgPt.y)); }
BOOL InSendMessage() { return S().sendDepth > 0; }
short GetKeyState(int vk) { return S().keys[vk & 0xFF]; }
short GetAsyncKeyState(int vk) { return S().keys[vk & 0xFF]; }
UINT GetDoubleClickTime() { return 500; }
