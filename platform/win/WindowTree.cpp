// Window classes, creation and destruction, the tree and window data.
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

// ---------------------------------------------------------------- classes

BOOL RegisterClass(const WNDCLASS* wc) {
  // An entry needs a non-empty name and a procedure; without either nothing is stored.
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
  // The built-in classes must be in the table before the duplicate check below, or a program could
  // take one of their names first.
  RegisterBuiltins();
  auto& s = S();
  std::string key = Lower(wc->lpszClassName);
  // Keys are lower case, so "MyWnd" and "MYWND" are the same class. The second registration fails
  // and the first entry stays as it was.
  if (s.classes.count(key)) return FALSE;
  WndClassEntry e;
  e.name = wc->lpszClassName;
  e.wc = *wc;
  // The caller's string pointers are not kept, since nothing says they outlive this call. The name
  // lives on in e.name, and GetClassInfo fills in the pointer again.
  e.wc.lpszClassName = nullptr;
  e.wc.lpszMenuName = nullptr;
  s.classes[key] = e;
  return TRUE;
}

// Refuses built-in classes and classes that still have a window. Windows do not point at their
// class entry, so use is found by comparing names over the whole window table.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  auto& s = S();
  auto it = s.classes.find(Lower(className));
  if (it == s.classes.end() || it->second.builtin) return FALSE;
  for (auto& [id, w] : s.windows)
    if (Lower(w->className.c_str()) == it->first) return FALSE;  // still in use
  s.classes.erase(it);
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
  RegisterBuiltins();
  WndClassEntry* e = FindClass(className);
  if (!e) return FALSE;
  // A null out makes this a plain test of whether the class exists.
  if (out) {
    *out = e->wc;
    // The stored pointer is null, so the caller gets its own string back, valid only as long as
    // that string.
    out->lpszClassName = className;
  }
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  Window* w = W(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  // Leaves room for the terminator: "Button" with size 4 gives "But" and returns 3.
  int n = std::min(static_cast<int>(w->className.size()), size - 1);
  std::memcpy(buffer, w->className.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

// ---------------------------------------------------------------- creation

namespace tavo::win::impl {

// Lets a top-level window limit its own size: it is offered the range 0 to 32767, may edit it in
// WM_GETMINMAXINFO, and cx and cy are then forced into the answer. Child windows keep the size
// they were given.
void ClampToMinMax(HWND h, int& cx, int& cy) {
  Window* w = W(h);
  if (!w || !IsTopLevel(w)) return;
  auto& s = S();
  MINMAXINFO mmi{};
  mmi.ptMaxSize = POINT{s.screen.width, s.screen.height};
  mmi.ptMaxPosition = POINT{0, 0};
  mmi.ptMinTrackSize = POINT{0, 0};
  mmi.ptMaxTrackSize = POINT{32767, 32767};
  Send(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  // std::clamp requires the lower bound not to exceed the upper one, so the minimum wins when a
  // window answers badly: with minimum 300 and maximum 200, the width becomes 300.
  cx = std::clamp<int>(cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
  cy = std::clamp<int>(cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

// Puts h at the front of the list. Any old entry is removed first, so the same call adds a new
// window or raises an existing one. With topmostAware, h must be a living window.
void InsertZ(std::vector<HWND>& list, HWND h, bool topmostAware) {
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
  std::size_t at = 0;
  if (topmostAware) {
    Window* w = W(h);
    // An ordinary window goes just below the leading run of topmost ones: adding C to [T1, T2, A]
    // gives [T1, T2, C, A]. A topmost window goes to index 0.
    if (!(w->exStyle & WS_EX_TOPMOST))
      while (at < list.size() && W(list[at]) && (W(list[at])->exStyle & WS_EX_TOPMOST)) ++at;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), h);
}

void BringToFront(HWND h) {
  Window* w = W(h);
  if (!w) return;
  auto& sib = SiblingList(w);
  // Taken before the move, because afterwards the list no longer tells which windows h rose above.
  std::vector<HWND> above(sib.begin(), std::find(sib.begin(), sib.end(), h));
  InsertZ(sib, h, IsTopLevel(w));
  if (IsTopLevel(w)) {
    // Owned windows stay above their owner.
    std::vector<HWND> owned;
    for (HWND t : S().tops)
      if (t != h && W(t) && W(t)->owner == h) owned.push_back(t);
    // Each insertion goes in front of the last, so walking from back to front keeps the owned
    // windows' order: for [A, B], B is inserted first and then A, giving A, B again.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) InsertZ(S().tops, *it, true);
  }
  if (!ShowsOnScreen(w)) return;
  // Only what the windows it rose above used to cover must paint again.
  RECT mine = WindowScreenRect(w);
  auto pos = std::find(sib.begin(), sib.end(), h);
  for (HWND o : above) {
    Window* ow = W(o);
    // Windows still in front of h are skipped, such as topmost ones it could not pass and the
    // owned ones just raised: they cover the same area as before.
    if (!ow || !ShowsOnScreen(ow) || std::find(sib.begin(), pos, o) != pos) continue;
    RECT hit;
    if (tavo::win::IntersectRect(hit, mine, WindowScreenRect(ow))) InvalidateScreenArea(hit);
  }
}

}  // namespace tavo::win::impl

// The window enters the table and the z-order before its first message, because its procedure may
// use the handle at once. Any handler may also destroy the window, so w is looked up again after
// messages, and the result is null if the window did not survive.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  RegisterBuiltins();
  auto& s = S();
  WndClassEntry* cls = FindClass(className);
  if (!cls) return nullptr;
  // A child must have a living parent. Other windows may pass null, but a handle that is given
  // must be alive.
  if ((style & WS_CHILD) && !W(parent)) return nullptr;
  if (!(style & WS_CHILD) && parent && !W(parent)) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  // The default in x also overrides y, and the default in cx also overrides cy. A child then gets
  // size zero, a top-level window the whole screen.
  if (x == CW_USEDEFAULT) {
    x = 0;
    y = 0;
  }
  if (cx == CW_USEDEFAULT) {
    cx = child ? 0 : s.screen.width;
    cy = child ? 0 : s.screen.height;
  }
  auto win = std::make_unique<Window>();
  // Takes the next number rather than a freed one, and ResetWindowSystem leaves the counter alone,
  // so a stale handle does not come to mean a newer window.
  win->id = s.nextId++;
  HWND h = H(win->id);
  win->className = cls->name;
  win->classStyle = cls->wc.style;
  win->classCursor = cls->wc.hCursor;
  win->classBrush = cls->wc.hbrBackground;
  win->appClass = !cls->builtin;
  win->proc = cls->wc.lpfnWndProc;
  win->style = style;
  win->exStyle = exStyle;
  win->text = text ? text : "";
  // menuOrId has two readings: a child's control id, or a top-level window's menu.
  if (child) {
    win->parent = parent;
    win->ctrlId = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menuOrId));
  } else {
    // An owner is always a top-level window: if a control is passed as parent, the window that
    // contains it becomes the owner.
    win->owner = parent ? TopLevelOf(parent) : nullptr;
    win->menu = menuOrId;
  }
  win->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  {
    // A provisional frame worked out from the styles, until UpdateFrame asks the window itself
    // after WM_NCCREATE.
    const int f = DefaultFrameWidth(style, exStyle);
    win->frame = RECT{f, f, f, f};
  }
  win->style &= ~WS_VISIBLE;  // shown at the end, after WM_CREATE
  s.windows[win->id] = std::move(win);
  Window* w = W(h);
  if (child)
    InsertZ(W(parent)->children, h, false);
  else
    InsertZ(s.tops, h, true);
  if (s.createHook) s.createHook(h);

  // This sends WM_GETMINMAXINFO, so a window procedure gets that message before WM_NCCREATE and
  // must cope without any data it sets up there.
  if (!child) {
    int ncx = cx, ncy = cy;
    ClampToMinMax(h, ncx, ncy);
    if ((w = W(h))) w->rect = RECT{x, y, x + ncx, y + ncy};
  }
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  // The size reported is the one after clamping, while style is the caller's and still includes
  // WS_VISIBLE.
  cs.cx = w ? w->rect.right - w->rect.left : cx;
  cs.cy = w ? w->rect.bottom - w->rect.top : cy;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = text;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // The window can refuse to exist by answering 0 here, or -1 to WM_CREATE below. The frame is
  // settled between the two, so WM_CREATE already sees the real client area.
  if (!W(h) || !Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  UpdateFrame(h);
  if (!W(h) || Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!(w = W(h))) return nullptr;
  // Only an ownerless, non-popup window of a class the program registered takes the lock.
  // FindWindow probes such locks to notice another running process.
  if (!child && w->appClass && !w->owner && !(w->style & WS_POPUP))
    w->holdsInstanceLock = tavo::sys::AcquireInstanceLock(w->className);
  SIZE sz = ClientSize(w);
  Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(sz.cx, sz.cy));
  if (!(w = W(h))) return nullptr;
  Send(h, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  // Window text is kept in Big5, while the backend is given UTF-8.
  if ((w = W(h)) && IsMainWindowStyle(w)) B().SetTitle(text::Big5ToUtf8(w->text));
  if ((style & WS_VISIBLE) && W(h)) ShowWindow(h, child ? SW_SHOWNA : SW_SHOW);
  // A child made by code tells its parent and each ancestor up to the top
  // level, last of all; a dialog's template controls carry the style that
  // keeps them quiet.
  if (child && !(exStyle & WS_EX_NOPARENTNOTIFY)) {
    // The low word is the event and the high word the child's id, cut to 16 bits.
    const WPARAM what = MAKEWPARAM(WM_CREATE, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(menuOrId)));
    for (HWND up = parent; up && W(h) && W(up);) {
      const bool last = !(W(up)->style & WS_CHILD);
      // Read before the message is sent, since the handler may destroy this ancestor.
      HWND next = W(up)->parent;
      Send(up, WM_PARENTNOTIFY, what, reinterpret_cast<LPARAM>(h));
      if (last) break;
      up = next;
    }
  }
  return W(h) ? h : nullptr;
}

namespace tavo::win::impl {

// Tears down one window and its children. WM_DESTROY reaches the parent before its children,
// WM_NCDESTROY only after they are gone. The caller sets destroying on h first, so that a handler
// calling DestroyWindow on it again gets FALSE.
void DestroyTree(HWND h) {
  auto& s = S();
  Window* w = W(h);
  if (!w) return;
  Send(h, WM_DESTROY, 0, 0);
  if ((w = W(h))) {
    // A copy, because each child removes itself from the parent's list as it goes.
    std::vector<HWND> kids = w->children;
    for (HWND k : kids) {
      Window* kw = W(k);
      // A child already marked is being torn down by a call further up the stack, which will
      // finish it.
      if (kw && !kw->destroying) {
        kw->destroying = true;
        DestroyTree(k);
      }
    }
  }
  KillTimersOf(h);
  if (s.focus && (s.focus == h || !W(s.focus))) s.focus = nullptr;
  if (s.capture == h) s.capture = nullptr;
  if (s.leaveTracked == h) s.leaveTracked = nullptr;
  Send(h, WM_NCDESTROY, 0, 0);
  if (s.destroyedHook) s.destroyedHook(h);
  if ((w = W(h))) {
    if (w->holdsInstanceLock) {
      // Windows of one class share one lock. If two of them hold it, destroying the first keeps
      // the lock and destroying the second releases it.
      bool other = false;
      for (auto& [id, o] : s.windows)
        if (o.get() != w && o->holdsInstanceLock && o->className == w->className) other = true;
      if (!other) tavo::sys::ReleaseInstanceLock(w->className);
    }
    if (w->sysMenu) s.menus.erase(Id(reinterpret_cast<HWND>(w->sysMenu)));
    // The window must leave its sibling list before the table entry is erased, as that erase frees
    // w.
    auto& sib = SiblingList(w);
    sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
    s.windows.erase(Id(h));
  }
  // Done last, so that messages the handlers above posted to this window go too.
  s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [&](const MSG& m) { return m.hwnd == h; }),
                s.queue.end());
}

}  // namespace tavo::win::impl

BOOL DestroyWindow(HWND hwnd) {
  auto& s = S();
  Window* w = W(hwnd);
  // The flag turns away a nested call from one of the window's own handlers during teardown.
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  // These are read now because the window is hidden and then freed below, and the area it covered
  // is still needed for repainting.
  bool top = IsTopLevel(w);
  bool shown = ShowsOnScreen(w);
  RECT area = WindowScreenRect(w);
  if (top) {
    // Owned windows go before their owner. They are collected first because each DestroyWindow
    // changes s.tops.
    std::vector<HWND> owned;
    for (HWND t : s.tops)
      if (W(t) && W(t)->owner == hwnd) owned.push_back(t);
    for (HWND o : owned) DestroyWindow(o);
  }
  bool wasActive = s.active == hwnd;
  if (s.focus && InSubtree(hwnd, s.focus)) s.focus = nullptr;
  if (s.capture && InSubtree(hwnd, s.capture)) ReleaseCapture();
  if ((w = W(hwnd))) w->style &= ~WS_VISIBLE;
  if (wasActive) {
    Send(hwnd, WM_NCACTIVATE, FALSE, 0);
    Send(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
    s.active = nullptr;
  }
  DestroyTree(hwnd);
  // Only now is the window out of the tree, so the repaint goes to what lay beneath it.
  if (shown) InvalidateScreenArea(area);
  // The second test also covers the case where nothing was active, for instance after an owned
  // window that was active has gone.
  if (wasActive || !s.active) {
    HWND next = NextActivationCandidate(hwnd);
    if (next) SetActiveWindow(next);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return W(hwnd) != nullptr || IsForeign(hwnd); }

// Gives the owner for a window without WS_CHILD, so the result is not always a parent in the tree.
HWND GetParent(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND SetParent(HWND hwnd, HWND parent) {
  Window* w = W(hwnd);
  // Moving a window under itself or one of its descendants would make a loop in the tree.
  if (!w || !(w->style & WS_CHILD) || !W(parent) || InSubtree(hwnd, parent)) return nullptr;
  // Invalidated once in the old place and once in the new. The rect keeps its numbers, which now
  // count from the new parent's client corner.
  InvalidateWholeWindow(w);
  HWND old = w->parent;
  auto& sib = SiblingList(w);
  sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
  w->parent = parent;
  InsertZ(W(parent)->children, hwnd, false);
  InvalidateWholeWindow(w);
  return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  // Children and owner are answered before the sibling list is looked at, as they do not depend on
  // it.
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return IsTopLevel(w) ? w->owner : nullptr;
  auto& sib = SiblingList(w);
  auto it = std::find(sib.begin(), sib.end(), hwnd);
  if (it == sib.end()) return nullptr;
  switch (cmd) {
    case GW_HWNDFIRST:
      return sib.front();
    case GW_HWNDLAST:
      return sib.back();
    // The front of the list is the top, so "next" means the window just below and "previous" the
    // one just above.
    case GW_HWNDNEXT:
      return (it + 1) == sib.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == sib.begin() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return S().tops.empty() ? nullptr : S().tops.front();
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetAncestorTopLevel(HWND hwnd) { return TopLevelOf(hwnd); }

BOOL IsChild(HWND parent, HWND hwnd) { return hwnd != parent && W(parent) && InSubtree(parent, hwnd); }

// Looks at direct children only, from the top of the z-order down, so the topmost wins if two
// share an id.
HWND GetDlgItem(HWND dialog, int id) {
  Window* w = W(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (W(c) && W(c)->ctrlId == id) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = W(hwnd);
  return w && (w->style & WS_CHILD) ? static_cast<int>(w->ctrlId) : 0;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = W(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID:
      return w->ctrlId;
    case GWL_STYLE:
      // Goes through the signed LONG, so a style with the top bit set, such as WS_POPUP, comes
      // back negative.
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case DWLP_MSGRESULT:
      return w->msgResult;
    default:
      return 0;
  }
}

// Returns the previous value. A result of 0 may mean a dead window, an index that cannot be set,
// or simply an old value of 0.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = W(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      // A null procedure is ignored, so the window keeps a working one.
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_ID:
      w->ctrlId = value;
      break;
    case GWL_STYLE: {
      // Visible and disabled are state rather than looks, so the current bits survive: writing a
      // style without WS_VISIBLE to a shown window does not hide it.
      DWORD keep = w->style & (WS_VISIBLE | WS_DISABLED);
      w->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED)) | keep;
      // A changed border style can change the insets, and with them the client area.
      UpdateFrame(hwnd);
      break;
    }
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      UpdateFrame(hwnd);
      break;
    case GWLP_USERDATA:
      w->userData = value;
      break;
    case DWLP_MSGRESULT:
      w->msgResult = value;
      break;
    default:
      return 0;
  }
  return old;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  return W(hwnd) && Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first, so the caller has a valid string even if the window is gone or its handler
  // writes nothing.
  buffer[0] = '\0';
  return W(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)))
                 : 0;
}

int GetWindowTextLength(HWND hwnd) { return W(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0; }

// Searches this program's top-level windows from front to back, the class without regard to case
// and the title exactly. Failing that, it looks for another process holding the class's instance
// lock.
HWND FindWindow(LPCSTR className, LPCSTR title) {
  auto& s = S();
  std::string cls = Lower(className);
  for (HWND t : s.tops) {
    Window* w = W(t);
    if (!w || w->destroying) continue;
    if (className && Lower(w->className.c_str()) != cls) continue;
    if (title && w->text != title) continue;
    return t;
  }
  // The lock tells only a class and a process, so a search that names a title cannot be answered
  // from it.
  if (className && !title) {
    int pid = tavo::sys::ProbeInstanceLock(className);
    if (pid != 0) {
      // Makes up a handle: the first process gets 0x7F000000, the second 0x7F000001. A process
      // seen before keeps the handle it already has.
      std::uintptr_t id = kForeignBase + foreignPids.size();
      for (auto& [fid, fpid] : foreignPids)
        if (fpid == pid) id = fid;
      foreignPids[id] = pid;
      return H(id);
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- built-in classes

namespace tavo::win::impl {

// The dialog class: what DefDlgProc does for the dialogs the game builds.
LRESULT CALLBACK_Dialog(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      // Closing acts as a click on Cancel, and the dialog's own code decides what follows; nothing
      // is destroyed here. The button handle is null if the dialog has no such control.
      SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case DM_GETDEFID: {
      Window* w = W(hwnd);
      if (!w) return 0;
      // An id set through DM_SETDEFID wins. Otherwise the first default push button in z-order
      // answers, found by the button type in the low four style bits.
      if (w->userData) return MAKELONG(static_cast<WORD>(w->userData), 0x534B);
      for (HWND c : w->children)
        if (W(c) && Lower(W(c)->className.c_str()) == "button" && (W(c)->style & 0xF) == BS_DEFPUSHBUTTON)
          return MAKELONG(static_cast<WORD>(W(c)->ctrlId), 0x534B);
      return 0;
    }
    case DM_SETDEFID:
      if (Window* w = W(hwnd)) w->userData = static_cast<LONG_PTR>(wParam);
      return TRUE;
    // A dialog keeps its font, so that its code can read it back and derive its own.
    case WM_SETFONT:
      if (Window* w = W(hwnd)) w->dialogFont = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT: {
      Window* w = W(hwnd);
      return w ? reinterpret_cast<LRESULT>(w->dialogFont) : 0;
    }
    case WM_ERASEBKGND: {
      // The dialog's own colour, which its code may choose (WM_CTLCOLORDLG).
      auto dc = reinterpret_cast<HDC>(wParam);
      auto brush =
          dc ? reinterpret_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)))
             : nullptr;
      RECT rc;
      GetClientRect(hwnd, &rc);
      // Answers 0 when there was no device context or no brush, which reports the background as
      // not erased.
      return brush && FillRect(dc, &rc, brush) ? 1 : 0;
    }
    case WM_ACTIVATE:
      // Focus already inside the dialog stays where it is. Otherwise the first tab stop takes it,
      // or the dialog itself if it has none.
      if (LOWORD(wParam) != WA_INACTIVE && !(S().focus && InSubtree(hwnd, S().focus))) {
        HWND first = NextTabStop(hwnd, nullptr);
        SetFocus(first ? first : hwnd);
      }
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterBuiltins() {
  auto& s = S();
  // The dialog class doubles as the mark that this has run. ResetWindowSystem clears the table, so
  // the next call registers everything again.
  if (s.classes.count("#32770")) return;
  auto add = [&](const char* name, WNDPROC proc, UINT style) {
    WndClassEntry e;
    e.name = name;
    e.wc.style = style;
    e.wc.lpfnWndProc = proc;
    e.wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    e.builtin = true;
    s.classes[Lower(name)] = e;
  };
  // Added before the controls, so that a nested call made while they register stops at the check
  // above.
  add("#32770", CALLBACK_Dialog, CS_DBLCLKS);
  tavo::controls::RegisterClasses();
}

}  // namespace tavo::win::impl

namespace tavo::win {

// Unlike RegisterClass, this replaces an entry of the same name. The builtin mark keeps
// UnregisterClass from removing it and keeps its windows from taking the instance lock.
bool RegisterSystemClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return false;
  WndClassEntry e;
  e.name = wc->lpszClassName;
  e.wc = *wc;
  e.wc.lpszClassName = nullptr;
  e.wc.lpszMenuName = nullptr;
  e.builtin = true;
  S().classes[Lower(wc->lpszClassName)] = e;
  return true;
}

void ResetWindowSystem() {
  auto& s = S();
  std::vector<HWND> tops = s.tops;
  // Destroyed the normal way first, so that handlers run and instance locks are released. An owned
  // window that went with its owner just returns FALSE. The tables are cleared afterwards, which
  // also drops what the handlers left behind.
  for (HWND t : tops) DestroyWindow(t);
  s.windows.clear();
  s.tops.clear();
  s.queue.clear();
  s.timers.clear();
  s.classes.clear();
  s.menus.clear();
  s.quit = false;
  s.active = s.focus = s.capture = nullptr;
  s.lastClickWnd = nullptr;
  std::fill(std::begin(s.keys), std::end(s.keys), static_cast<short>(0));
  std::fill(std::begin(s.pressTaker), std::end(s.pressTaker), nullptr);
  std::fill(std::begin(s.keyTaker), std::end(s.keyTaker), nullptr);
  s.awaitingFrame.clear();
  s.backendOpen = false;
  s.fitLoneWindows = false;
  s.foregroundApp = true;
  s.terminating = false;
  s.textInputOn = false;
  s.composition.clear();
  s.dirty.clear();
  s.dirtyAll = true;
  foreignPids.clear();
  // The new buffer must be in place before the surface below takes its address. Each row is 800
  // pixels of 2 bytes, so the stride is 1600.
  s.pixels = tavo::sys::ZeroedVector<std::uint16_t>(800 * 600);
  s.screen = Surface{800, 600, 800 * 2, s.pixels.data()};
  s.fullScreen = false;
}

}  // namespace tavo::win
