// The window tree, the message queue, timers, input routing and the screen
// image. Windows are kept by number; every public call checks its handle.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/Gdi.h"
#include "platform/sys/InstanceLock.h"
#include "platform/text/Big5.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"

namespace {

using tavo::backend::InputEvent;

// Makes the key under which window classes are stored and compared. Only ASCII A to Z are folded,
// without the C locale, so the key does not depend on the user's settings. A null name gives the
// empty string.
std::string Lower(const char* s) {
  std::string out = s ? s : "";
  for (auto& c : out) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return out;
}

// A registered class. The name keeps the spelling given at registration, while the map key holds
// the lower-case form. A builtin class cannot be unregistered, and its windows do not count as
// windows of an application class.
struct WndClassEntry {
  std::string name;
  WNDCLASS wc;
  bool builtin = false;
};

// Holds the state of known items and nothing else. EnableMenuItem changes an item that is already
// in the map and does not add one.
struct Menu {
  std::map<UINT, UINT> states;  // item → MF_ flags
};

// The record behind one HWND, owned by the windows map. Code run by a sent message may destroy it,
// so a Window pointer held across a Send can dangle: keep the handle and look it up again with W.
struct Window {
  std::uintptr_t id = 0;
  std::string className;
  // The class values are copied when the window is created, so painting and input do not have to
  // go back to the class entry.
  UINT classStyle = 0;
  HCURSOR classCursor = nullptr;
  HBRUSH classBrush = nullptr;
  bool appClass = false;
  WNDPROC proc = nullptr;
  // CreateWindowEx fills just one of the two: parent for a WS_CHILD window, owner for the others.
  // A parent clips and offsets its children; an owner only affects z-order, activation, visibility
  // and destruction.
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // front = top of the z-order
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect;  // parent's client coordinates, or screen for top-level windows
  std::string text;
  LONG_PTR ctrlId = 0;
  // The dialog class also keeps its default button id here, see DM_SETDEFID.
  LONG_PTR userData = 0;
  LONG_PTR msgResult = 0;
  // Tells whether the update rectangle holds anything. The flag, the erase flag and the rectangle
  // are cleared together when the window is validated or its paint begins.
  bool updatePending = false;
  bool eraseNeeded = false;
  bool noRedraw = false;  // WM_SETREDRAW FALSE: invalidations are dropped
  RECT update;  // client coordinates
  // Rectangles relative to the window's top left corner, not the client area's. SetWindowShape
  // keeps them free of overlap.
  WindowShape shape;
  // Set before the first teardown message goes out. It makes a nested DestroyWindow on the same
  // handle fail, and keeps the window from being found by FindWindow or chosen for activation.
  bool destroying = false;
  bool minimized = false;
  bool maximized = false;
  HMENU sysMenu = nullptr;
  HMENU menu = nullptr;
  bool holdsInstanceLock = false;
};

// A running timer, known by the pair of window and id. The due time is a tick count that may wrap
// around, so it has to be compared by signed difference and not with a plain less-than. When two
// timers are due at the same tick, the lower order value goes first.
struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT period;
  DWORD due;
  TIMERPROC proc;
  std::uint64_t order;
};

struct System {
  std::map<std::string, WndClassEntry> classes;  // by lower-case name
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
  // Only counts up, and ResetWindowSystem leaves it alone, so a stale handle finds no window
  // instead of a newer one.
  std::uintptr_t nextId = 0x10000;
  std::vector<HWND> tops;  // top-level windows, front = top
  std::deque<MSG> queue;
  std::vector<Timer> timers;
  std::uint64_t timerOrder = 0;
  UINT_PTR nextTimerId = 0x7FFF0000;
  // Quitting is a flag and not a queued message, so that NextMessage can hold WM_QUIT back until
  // the queue has been emptied.
  bool quit = false;
  int quitCode = 0;
  HWND active = nullptr, focus = nullptr, capture = nullptr;
  POINT cursor;
  HCURSOR currentCursor = nullptr;
  int cursorCount = 0;
  // A key that is down holds 0x8000, which is negative as a short; a released key holds 0. The
  // tests for a pressed key therefore read as less than zero.
  short keys[256] = {};
  // The last button press, kept to recognise a double click. The window is cleared once a double
  // click was reported, so a third quick press counts as a first one again.
  HWND lastClickWnd = nullptr;
  UINT lastClickMsg = 0;
  DWORD lastClickTime = 0;
  POINT lastClickPt;
  DWORD msgTime = 0;
  POINT msgPt;
  int sendDepth = 0;
  std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
  std::uintptr_t nextMenu = 0x1000;
  // Screen image.
  std::vector<std::uint16_t> pixels;
  Surface screen;
  bool fullScreen = false;
  // Set when the image differs from what was last shown. PresentIfDue clears it, and does nothing
  // while it is false.
  bool screenChanged = true;
  DWORD lastPresent = 0;
  bool backendOpen = false;
  void (*destroyedHook)(HWND) = nullptr;
  void (*createHook)(HWND) = nullptr;
  bool foregroundApp = true;
};

System& S() {
  static System* sys = [] {
    auto* s = new System;  // lives for the program: windows may die during static destruction
    s->pixels.assign(800 * 600, 0);
    // The surface points into the pixel vector, so it must be built after the vector has its size
    // and built again after each resize. A row takes 800 * 2 = 1600 bytes, as a pixel has 16 bits.
    s->screen = Surface{800, 600, 800 * 2, s->pixels.data()};
    return s;
  }();
  return *sys;
}

tavo::backend::Backend& B() { return tavo::backend::Get(); }

// A window in another process that holds the instance lock (FindWindow).
constexpr std::uintptr_t kForeignBase = 0x7F000000;
// Maps made-up handles to process ids. FindWindow adds the entries; ShowWindow and
// SetForegroundWindow use them to ask the other process to come to the front.
std::map<std::uintptr_t, int> foreignPids;

HWND H(std::uintptr_t id) { return reinterpret_cast<HWND>(id); }
std::uintptr_t Id(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// The handle check behind the public calls: a null, stale or foreign handle gives nullptr. The
// pointer survives the creation and removal of other windows, because the map holds each record
// through its own unique_ptr.
Window* W(HWND h) {
  auto& s = S();
  auto it = s.windows.find(Id(h));
  return it == s.windows.end() ? nullptr : it->second.get();
}

bool IsForeign(HWND h) { return foreignPids.count(Id(h)) != 0; }

// A WS_CHILD window without a parent counts as top-level too. Walks up the tree rely on this to
// stop before they would follow a null parent.
bool IsTopLevel(const Window* w) { return !(w->style & WS_CHILD) || !w->parent; }

// Follows the parent links but not the owner links, so an owned popup is its own top level. A dead
// handle on the way up gives nullptr.
HWND TopLevelOf(HWND h) {
  Window* w = W(h);
  while (w && (w->style & WS_CHILD) && w->parent) {
    h = w->parent;
    w = W(h);
  }
  return w ? h : nullptr;
}

// One pixel on each side, however many of the three styles are set. AdjustWindowRectEx uses the
// same rule and has to stay in step with it.
int BorderOf(const Window* w) { return (w->style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ? 1 : 0; }

RECT Offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

POINT ClientOrigin(const Window* w);

// Works with ClientOrigin by mutual recursion up to the top-level window, adding one border per
// level. Take a bordered parent at (100, 50) with a child at (10, 20): the parent's client area
// starts at (101, 51), so the child lands at (111, 71).
POINT WindowOrigin(const Window* w) {
  if (IsTopLevel(w)) return POINT{w->rect.left, w->rect.top};
  Window* p = W(w->parent);
  POINT o = p ? ClientOrigin(p) : POINT{};
  return POINT{o.x + w->rect.left, o.y + w->rect.top};
}

POINT ClientOrigin(const Window* w) {
  POINT o = WindowOrigin(w);
  int b = BorderOf(w);
  return POINT{o.x + b, o.y + b};
}

RECT WindowScreenRect(const Window* w) {
  POINT o = WindowOrigin(w);
  return RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
}

RECT ClientScreenRect(const Window* w) {
  RECT r = WindowScreenRect(w);
  int b = BorderOf(w);
  r.left += b;
  r.top += b;
  // Keeps the rectangle from turning inside out when the window is smaller than its borders. With
  // left 0, right 1 and a border of 1, left becomes 1 and right becomes max(1, 0) = 1, a width of
  // zero.
  r.right = std::max(r.left, r.right - b);
  r.bottom = std::max(r.top, r.bottom - b);
  return r;
}

SIZE ClientSize(const Window* w) {
  RECT r = ClientScreenRect(w);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Shown on the screen: visible itself and up its parents, not minimised, and
// not owned by a minimised window.
bool ShowsOnScreen(const Window* w) {
  while (w) {
    if (!(w->style & WS_VISIBLE) || w->minimized) return false;
    if (IsTopLevel(w)) {
      // Minimising a window also hides what it owns, through the whole chain of owners. An owner
      // that is merely hidden does not count here.
      Window* o = W(w->owner);
      while (o) {
        if (o->minimized) return false;
        o = W(o->owner);
      }
      return true;
    }
    w = W(w->parent);
  }
  return false;
}

// Input needs the window and its parents up to the top level to be enabled. The owner is not
// asked, so a popup stays usable while the window that owns it is disabled.
bool IsEnabledChain(const Window* w) {
  while (w) {
    if (w->style & WS_DISABLED) return false;
    if (IsTopLevel(w)) return true;
    w = W(w->parent);
  }
  return true;
}

// The area a window covers, in screen coordinates (its rectangle cut by its shape).
std::vector<RECT> CoverArea(const Window* w) {
  RECT r = WindowScreenRect(w);
  std::vector<RECT> area{r};
  if (w->shape.set) {
    std::vector<RECT> shape;
    for (const RECT& s : w->shape.rects) shape.push_back(Offset(s, r.left, r.top));
    tavo::win::IntersectRects(area, shape);
  }
  return area;
}

// Gives the live list, so changes made through the reference change the z-order itself. A child's
// parent must still exist, because its record is used without a check. Copy the list before
// running window code while walking it.
std::vector<HWND>& SiblingList(const Window* w) {
  if (IsTopLevel(w)) return S().tops;
  return W(w->parent)->children;
}

void MarkChanged() { S().screenChanged = true; }

std::string Big5ToUtf8(const std::string& big5) {
  // Message boxes and the window title leave the game here; the full text
  // layer handles everything drawn on the screen.
  iconv_t cd = iconv_open("UTF-8", "CP950");
  if (cd == reinterpret_cast<iconv_t>(-1)) return big5;
  std::string out;
  std::vector<char> in(big5.begin(), big5.end());
  char* inp = in.data();
  std::size_t inLeft = in.size();
  char buf[256];
  // Converts in pieces of at most 256 output bytes. E2BIG just means that the piece is full, and
  // the loop goes on with an empty buffer. Any other failure writes a question mark and skips one
  // byte, so the loop always advances: a lone lead byte at the end of the text becomes one
  // question mark and ends it.
  while (inLeft > 0) {
    char* outp = buf;
    std::size_t outLeft = sizeof buf;
    std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    out.append(buf, static_cast<std::size_t>(outp - buf));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += '?';  // a byte CP950 cannot read
      ++inp;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

// Picks the windows that stand for the program as a whole: their text becomes the host title, they
// minimise and restore the host window, and a request to quit is sent to the topmost of them.
bool IsMainWindowStyle(const Window* w) { return IsTopLevel(w) && !w->owner && !(w->style & WS_POPUP); }

// Sets the display mode at the first present unless SetScreenMode has already done so.
void EnsureBackend() {
  auto& s = S();
  if (!s.backendOpen) {
    s.backendOpen = true;
    B().SetMode(s.screen.width, s.screen.height, s.fullScreen);
  }
}

// Adds a part to the window's pending update, cut to the client area. The update is a single
// bounding rectangle: (0, 0, 10, 10) joined with (90, 90, 100, 100) becomes (0, 0, 100, 100). A
// request to erase sticks until it is served, even if later parts do not ask for it.
void InvalidateWindowPart(Window* w, const RECT& clientRect, bool erase) {
  if (w->noRedraw) return;
  SIZE sz = ClientSize(w);
  RECT r;
  if (!tavo::win::IntersectRect(r, clientRect, RECT{0, 0, sz.cx, sz.cy})) return;
  w->update = w->updatePending ? tavo::win::UnionRect(w->update, r) : r;
  w->updatePending = true;
  w->eraseNeeded = w->eraseNeeded || erase;
}

// Everything shown under a screen rectangle must paint again.
void InvalidateScreenArea(const RECT& area) {
  auto& s = S();
  // Walks the window tree with its own stack. Where a window is not shown, its children are not
  // visited, as they cannot be shown either. A window that is covered by others is marked as well;
  // clipping at paint time sorts that out.
  std::vector<HWND> stack(s.tops.begin(), s.tops.end());
  while (!stack.empty()) {
    Window* w = W(stack.back());
    stack.pop_back();
    if (!w || !ShowsOnScreen(w)) continue;
    RECT c = ClientScreenRect(w), hit;
    if (tavo::win::IntersectRect(hit, c, area)) InvalidateWindowPart(w, Offset(hit, -c.left, -c.top), true);
    for (HWND ch : w->children) stack.push_back(ch);
  }
  MarkChanged();
}

// Goes through the screen area rather than the window alone, so that its children and the windows
// beneath it paint again too. Nothing happens for a window that is not shown, so call it before
// hiding a window or after showing it.
void InvalidateWholeWindow(Window* w) {
  if (ShowsOnScreen(w)) InvalidateScreenArea(WindowScreenRect(w));
}

// Calls the window procedure directly, past the queue. A dead handle or a window without a
// procedure answers 0, which some callers read as a meaningful reply. The window may be gone on
// return.
LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = W(h);
  if (!w || !w->proc) return 0;
  WNDPROC proc = w->proc;
  auto& s = S();
  ++s.sendDepth;
  LRESULT r = proc(h, msg, wp, lp);
  --s.sendDepth;
  return r;
}

void BringToFront(HWND h);

void KillTimersOf(HWND h) {
  auto& t = S().timers;
  t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == h; }), t.end());
}

// The root counts as part of its own subtree. The walk ends at a top-level window, so an owned
// popup does not belong to its owner's subtree.
bool InSubtree(HWND root, HWND h) {
  while (h) {
    if (h == root) return true;
    Window* w = W(h);
    if (!w || IsTopLevel(w)) return false;
    h = w->parent;
  }
  return false;
}

// Looks for a window to activate when another one leaves. The owner comes first, provided the
// leaving window's record still exists, and then the topmost shown and enabled window. The result
// is null when nothing qualifies.
HWND NextActivationCandidate(HWND leaving) {
  auto& s = S();
  Window* lw = W(leaving);
  if (lw && lw->owner) {
    Window* o = W(lw->owner);
    if (o && ShowsOnScreen(o) && !(o->style & WS_DISABLED) && !o->destroying) return lw->owner;
  }
  for (HWND t : s.tops) {
    Window* w = W(t);
    if (t != leaving && w && !w->destroying && ShowsOnScreen(w) && !(w->style & WS_DISABLED)) return t;
  }
  return nullptr;
}

WndClassEntry* FindClass(const char* name) {
  auto& s = S();
  auto it = s.classes.find(Lower(name));
  return it == s.classes.end() ? nullptr : &it->second;
}

void RegisterBuiltins();

}  // namespace

// ---------------------------------------------------------------- rectangles

namespace tavo::win {

bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Writes the result in either case: the common part, or an all-zero rectangle when there is none.
// Right and bottom edges are exclusive, so (0, 0, 10, 10) and (10, 0, 20, 10) touch without
// intersecting.
bool IntersectRect(RECT& out, const RECT& a, const RECT& b) {
  out = RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(out)) {
    out = RECT{};
    return false;
  }
  return true;
}

// The smallest rectangle around both. An empty one is left out, since its coordinates would
// otherwise stretch the result.
RECT UnionRect(const RECT& a, const RECT& b) {
  if (IsRectEmpty(a)) return b;
  if (IsRectEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Cuts a rectangle out of each one in the list, leaving up to four pieces: full-width bands above
// and below, then the sides at the height of the cut. (0, 0, 100, 100) less (20, 30, 60, 70) gives
// (0, 0, 100, 30), (0, 70, 100, 100), (0, 30, 20, 70) and (60, 30, 100, 70). The pieces do not
// overlap, so a list without overlaps stays that way.
void SubtractRect(std::vector<RECT>& rects, const RECT& cut) {
  if (IsRectEmpty(cut)) return;
  std::vector<RECT> out;
  for (const RECT& r : rects) {
    RECT i;
    if (!IntersectRect(i, r, cut)) {
      out.push_back(r);
      continue;
    }
    if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
    if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
  }
  rects.swap(out);
}

// Intersects each rectangle with each of the other list and keeps what is left. If neither list
// overlaps within itself, the result does not either. An empty second list leaves nothing, so
// callers skip this step for a window that has no shape.
void IntersectRects(std::vector<RECT>& rects, const std::vector<RECT>& with) {
  std::vector<RECT> out;
  for (const RECT& a : rects)
    for (const RECT& b : with) {
      RECT i;
      if (IntersectRect(i, a, b)) out.push_back(i);
    }
  rects.swap(out);
}

}  // namespace tavo::win

// ---------------------------------------------------------------- screen

namespace tavo::win {

Surface& GetScreenSurface() { return S().screen; }
void MarkScreenChanged() { MarkChanged(); }

void SetScreenMode(int width, int height, bool fullScreen) {
  auto& s = S();
  // Sizes outside 1 to 4096 are ignored, and the current mode stays as it is.
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
  if (width != s.screen.width || height != s.screen.height) {
    // A new size starts with a black image. The surface is rebuilt right after, since the vector
    // may have moved. With an unchanged size the old pixels stay until the windows have painted.
    s.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    s.screen = Surface{width, height, width * 2, s.pixels.data()};
  }
  s.fullScreen = fullScreen;
  // Marks the mode as set, so that EnsureBackend does not set it a second time.
  s.backendOpen = true;
  B().SetMode(width, height, fullScreen);
  InvalidateScreenArea(RECT{0, 0, width, height});
}

bool IsFullScreen() { return S().fullScreen; }

DWORD Now() { return B().Ticks(); }

void SetWindowDestroyedHook(void (*hook)(HWND)) { S().destroyedHook = hook; }
void SetWindowCreateHook(void (*hook)(HWND)) { S().createHook = hook; }

int CountWindows() { return static_cast<int>(S().windows.size()); }

}  // namespace tavo::win

// ---------------------------------------------------------------- classes

BOOL RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
  // The built-in classes have to be in the map first, so that the duplicate check below also
  // protects their names.
  RegisterBuiltins();
  auto& s = S();
  std::string key = Lower(wc->lpszClassName);
  if (s.classes.count(key)) return FALSE;
  WndClassEntry e;
  e.name = wc->lpszClassName;
  e.wc = *wc;
  // These strings belong to the caller and may not outlive the call. The name is kept in the entry
  // as a copy.
  e.wc.lpszClassName = nullptr;
  e.wc.lpszMenuName = nullptr;
  s.classes[key] = e;
  return TRUE;
}

// Fails for built-in classes and while a window of the class still exists. The test compares
// folded names, because windows keep the class name in its registered spelling.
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
  if (out) {
    *out = e->wc;
    // The stored entry has its name pointer cleared, so the caller gets back the pointer it passed
    // in.
    out->lpszClassName = className;
  }
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  Window* w = W(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  // Leaves room for the terminator and cuts longer names: with a size of 4, Button is returned as
  // But and the result is 3.
  int n = std::min(static_cast<int>(w->className.size()), size - 1);
  std::memcpy(buffer, w->className.data(), static_cast<std::size_t>(n));
  buffer[n] = '\0';
  return n;
}

// ---------------------------------------------------------------- creation

namespace {

// Lets a top-level window limit its size through WM_GETMINMAXINFO. The message runs window code,
// so callers must look the window up again afterwards. Child windows are left unchanged and get no
// message.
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
  // std::clamp needs a lower bound that does not exceed the upper one, so the upper one is raised
  // if the window's answer contradicts itself. With a minimum of 300 and a maximum of 200, the
  // width becomes 300.
  cx = std::clamp<int>(cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
  cy = std::clamp<int>(cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

// Puts a window at the front of a z-order list, taking it out first so that it is listed once.
// With topmost handling on, an ordinary window goes behind the leading topmost ones, and the
// handle must be valid because its style is read unchecked.
void InsertZ(std::vector<HWND>& list, HWND h, bool topmostAware) {
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
  std::size_t at = 0;
  if (topmostAware) {
    Window* w = W(h);
    if (!(w->exStyle & WS_EX_TOPMOST))
      while (at < list.size() && W(list[at]) && (W(list[at])->exStyle & WS_EX_TOPMOST)) ++at;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), h);
}

void BringToFront(HWND h) {
  Window* w = W(h);
  if (!w) return;
  auto& sib = SiblingList(w);
  // Remembers who was above before the order changes; this decides further down what has to be
  // painted again.
  std::vector<HWND> above(sib.begin(), std::find(sib.begin(), sib.end(), h));
  InsertZ(sib, h, IsTopLevel(w));
  if (IsTopLevel(w)) {
    // Owned windows stay above their owner.
    std::vector<HWND> owned;
    for (HWND t : S().tops)
      if (t != h && W(t) && W(t)->owner == h) owned.push_back(t);
    // Goes from back to front, so the owned windows keep their order among themselves. If A is
    // above B, B is inserted first and then A in front of it, which gives A, B again.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) InsertZ(S().tops, *it, true);
  }
  if (!ShowsOnScreen(w)) return;
  // Only what the windows it rose above used to cover must paint again.
  RECT mine = WindowScreenRect(w);
  auto pos = std::find(sib.begin(), sib.end(), h);
  for (HWND o : above) {
    Window* ow = W(o);
    // Windows that are still above, such as topmost or owned ones, covered the window before and
    // still do, so nothing new shows there.
    if (!ow || !ShowsOnScreen(ow) || std::find(sib.begin(), pos, o) != pos) continue;
    RECT hit;
    if (tavo::win::IntersectRect(hit, mine, WindowScreenRect(ow))) InvalidateScreenArea(hit);
  }
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  // Creation runs in a fixed order: record, z-order, create hook, size limits for top-level
  // windows, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, and showing last. Each message may destroy
  // the new window, hence the repeated lookups and the null result at several points.
  RegisterBuiltins();
  auto& s = S();
  WndClassEntry* cls = FindClass(className);
  if (!cls) return nullptr;
  if ((style & WS_CHILD) && !W(parent)) return nullptr;
  if (!(style & WS_CHILD) && parent && !W(parent)) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  // The default position is the top left corner, and y is then ignored. The default size is the
  // whole screen for a top-level window and zero for a child.
  if (x == CW_USEDEFAULT) {
    x = 0;
    y = 0;
  }
  if (cx == CW_USEDEFAULT) {
    cx = child ? 0 : s.screen.width;
    cy = child ? 0 : s.screen.height;
  }
  auto win = std::make_unique<Window>();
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
  if (child) {
    win->parent = parent;
    win->ctrlId = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menuOrId));
  } else {
    // An owner is always a top-level window; if a child is passed in, the window that contains it
    // becomes the owner.
    win->owner = parent ? TopLevelOf(parent) : nullptr;
    win->menu = menuOrId;
  }
  win->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  win->style &= ~WS_VISIBLE;  // shown at the end, after WM_CREATE
  // The record must be in the map before the first message, because window code will use the
  // handle at once. The local pointer is empty after the move, so the window is fetched again
  // through the map.
  s.windows[win->id] = std::move(win);
  Window* w = W(h);
  if (child)
    InsertZ(W(parent)->children, h, false);
  else
    InsertZ(s.tops, h, true);
  if (s.createHook) s.createHook(h);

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
  // The window is told its size after the limits were applied, not the size that was asked for.
  cs.cx = w ? w->rect.right - w->rect.left : cx;
  cs.cy = w ? w->rect.bottom - w->rect.top : cy;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = text;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // A zero answer to WM_NCCREATE or -1 to WM_CREATE cancels the creation. If the window has
  // already destroyed itself, DestroyWindow just returns FALSE.
  if (!W(h) || !Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!W(h) || Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!(w = W(h))) return nullptr;
  // Main windows of application classes take the instance lock under their class name. FindWindow
  // in another process probes that lock to learn that this one is running.
  if (!child && w->appClass && !w->owner && !(w->style & WS_POPUP))
    w->holdsInstanceLock = tavo::sys::AcquireInstanceLock(w->className);
  SIZE sz = ClientSize(w);
  Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(sz.cx, sz.cy));
  if (!(w = W(h))) return nullptr;
  Send(h, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if ((w = W(h)) && IsMainWindowStyle(w)) B().SetTitle(Big5ToUtf8(w->text));
  // A child is shown without being activated, while a top-level window also becomes the active one
  // unless it is disabled.
  if ((style & WS_VISIBLE) && W(h)) ShowWindow(h, child ? SW_SHOWNA : SW_SHOW);
  return W(h) ? h : nullptr;
}

namespace {

// Tears down one window and its children. The parent gets WM_DESTROY before its children do and
// WM_NCDESTROY after they are gone, while its record still exists. The record goes last, together
// with its place in the z-order and its queued messages.
void DestroyTree(HWND h) {
  auto& s = S();
  Window* w = W(h);
  if (!w) return;
  Send(h, WM_DESTROY, 0, 0);
  if ((w = W(h))) {
    // Works on a copy, since each child takes itself out of the parent's list as it goes.
    std::vector<HWND> kids = w->children;
    for (HWND k : kids) {
      Window* kw = W(k);
      if (kw && !kw->destroying) {
        kw->destroying = true;
        DestroyTree(k);
      }
    }
  }
  KillTimersOf(h);
  if (s.focus && (s.focus == h || !W(s.focus))) s.focus = nullptr;
  if (s.capture == h) s.capture = nullptr;
  Send(h, WM_NCDESTROY, 0, 0);
  if (s.destroyedHook) s.destroyedHook(h);
  if ((w = W(h))) {
    if (w->holdsInstanceLock) {
      // Windows of the same class share one lock, so it is released with the last of them that
      // holds it.
      bool other = false;
      for (auto& [id, o] : s.windows)
        if (o.get() != w && o->holdsInstanceLock && o->className == w->className) other = true;
      if (!other) tavo::sys::ReleaseInstanceLock(w->className);
    }
    if (w->sysMenu) s.menus.erase(Id(reinterpret_cast<HWND>(w->sysMenu)));
    // The window must leave its sibling list before its record is erased. For a child this uses
    // the parent's record, which still exists because children are destroyed first.
    auto& sib = SiblingList(w);
    sib.erase(std::remove(sib.begin(), sib.end(), h), sib.end());
    s.windows.erase(Id(h));
  }
  s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [&](const MSG& m) { return m.hwnd == h; }),
                s.queue.end());
}

}  // namespace

// Destroys a window with its children and the windows it owns, then repaints what lay beneath and
// finds a new active window. Returns FALSE for an unknown handle and for a window already being
// destroyed, so a handler may call it again during the teardown.
BOOL DestroyWindow(HWND hwnd) {
  auto& s = S();
  Window* w = W(hwnd);
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  bool top = IsTopLevel(w);
  // Visibility and area are taken now, because neither can be worked out once the record is gone.
  bool shown = ShowsOnScreen(w);
  RECT area = WindowScreenRect(w);
  if (top) {
    // Collected first and destroyed afterwards, as each destruction changes the list of top-level
    // windows.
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
  if (shown) InvalidateScreenArea(area);
  // Also runs when no window is active at all, so that input has a target again after the
  // destruction.
  if (wasActive || !s.active) {
    HWND next = NextActivationCandidate(hwnd);
    if (next) SetActiveWindow(next);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return W(hwnd) != nullptr || IsForeign(hwnd); }

// Returns the owner for a window that is not a child, so a popup reports the window it belongs to.
HWND GetParent(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

// Moves a child to another parent. A parent inside the window's own subtree is refused, as that
// would close the tree into a loop. The rectangle keeps its numbers, which then count from the new
// parent, so both the old and the new place are marked for painting.
HWND SetParent(HWND hwnd, HWND parent) {
  Window* w = W(hwnd);
  if (!w || !(w->style & WS_CHILD) || !W(parent) || InSubtree(hwnd, parent)) return nullptr;
  InvalidateWholeWindow(w);
  HWND old = w->parent;
  auto& sib = SiblingList(w);
  sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
  w->parent = parent;
  InsertZ(W(parent)->children, hwnd, false);
  InvalidateWholeWindow(w);
  return old;
}

// Moves through the z-order, where next means further down and previous means further up. A window
// at either end gives nullptr instead of wrapping around.
HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return IsTopLevel(w) ? w->owner : nullptr;
  auto& sib = SiblingList(w);
  auto it = std::find(sib.begin(), sib.end(), hwnd);
  if (it == sib.end()) return nullptr;
  switch (cmd) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return (it + 1) == sib.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == sib.begin() ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return S().tops.empty() ? nullptr : S().tops.front();
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetAncestorTopLevel(HWND hwnd) { return TopLevelOf(hwnd); }

BOOL IsChild(HWND parent, HWND hwnd) { return hwnd != parent && W(parent) && InSubtree(parent, hwnd); }

// Searches direct children only, from the top of the z-order. If several share an id, the topmost
// is returned.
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
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID: return w->ctrlId;
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case DWLP_MSGRESULT: return w->msgResult;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = W(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_ID: w->ctrlId = value; break;
    case GWL_STYLE: {
      // Visibility and the disabled state cannot be changed by writing the style. ShowWindow and
      // EnableWindow do that, since messages, focus and repainting go with it.
      DWORD keep = w->style & (WS_VISIBLE | WS_DISABLED);
      w->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED)) | keep;
      break;
    }
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    case DWLP_MSGRESULT: w->msgResult = value; break;
    default: return 0;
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
  // Terminated before the message is sent, so a window procedure that ignores WM_GETTEXT still
  // leaves a valid empty string.
  buffer[0] = '\0';
  return W(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)))
                 : 0;
}

int GetWindowTextLength(HWND hwnd) { return W(hwnd) ? static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0; }

// Searches the windows of this process first. When just a class name is given, it then asks
// whether another process holds the instance lock of that name and returns a made-up handle for
// it.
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
  if (className && !title) {
    int pid = tavo::sys::ProbeInstanceLock(className);
    if (pid != 0) {
      // The first other process gets 0x7F000000, the next new one 0x7F000001. A process that is
      // already known keeps its handle, so repeated searches return the same value.
      std::uintptr_t id = kForeignBase + foreignPids.size();
      for (auto& [fid, fpid] : foreignPids)
        if (fpid == pid) id = fid;
      foreignPids[id] = pid;
      return H(id);
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- geometry

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = W(hwnd);
  if (!w || !rect) return FALSE;
  *rect = WindowScreenRect(w);
  return TRUE;
}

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

// A null window stands for the screen. The offset is the difference of the two client origins:
// from (100, 50) to (30, 20) it is (70, 30), which takes the point (5, 5) to (75, 35). The offset
// is also the packed result.
int MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
  POINT a{}, b{};
  if (from && !ClientToScreen(from, &a)) return 0;
  if (to && !ClientToScreen(to, &b)) return 0;
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; pts && i < count; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// Changes position, size, z-order and visibility in one call, each switched by its flag. The new
// values are stored before WM_MOVE and WM_SIZE go out, so handlers that ask for the geometry see
// the new state.
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  RECT old = w->rect;
  // The old area has to be known before the rectangle changes, since whatever lies there must
  // paint again.
  RECT oldScreen = WindowScreenRect(w);
  bool shown = ShowsOnScreen(w);
  int nx = (flags & SWP_NOMOVE) ? old.left : x, ny = (flags & SWP_NOMOVE) ? old.top : y;
  int ncx = (flags & SWP_NOSIZE) ? old.right - old.left : std::max(cx, 0);
  int ncy = (flags & SWP_NOSIZE) ? old.bottom - old.top : std::max(cy, 0);
  if (!(flags & SWP_NOSIZE)) ClampToMinMax(hwnd, ncx, ncy);
  if (!(w = W(hwnd))) return FALSE;
  w->rect = RECT{nx, ny, nx + ncx, ny + ncy};
  bool moved = nx != old.left || ny != old.top;
  bool sized = ncx != old.right - old.left || ncy != old.bottom - old.top;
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
      // Places the window directly below the given one. If that one is not a sibling, the window
      // goes to the bottom.
      sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
      auto it = std::find(sib.begin(), sib.end(), after);
      sib.insert(it == sib.end() ? sib.end() : it + 1, hwnd);
    }
  }
  if (shown && !(flags & SWP_NOREDRAW)) InvalidateScreenArea(oldScreen);
  if (moved) Send(hwnd, WM_MOVE, 0, MAKELPARAM(nx, ny));
  if (sized && (w = W(hwnd))) {
    SIZE sz = ClientSize(w);
    Send(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : (w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED),
         MAKELPARAM(sz.cx, sz.cy));
  }
  if (!(w = W(hwnd))) return TRUE;
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  if ((w = W(hwnd)) && ShowsOnScreen(w) && !(flags & SWP_NOREDRAW)) InvalidateWholeWindow(w);
  // Activation needs a shown, enabled top-level window and a call that neither forbids it nor
  // leaves the z-order alone. Sending a window to the bottom does not activate it, since that
  // would raise it again.
  if ((w = W(hwnd)) && IsTopLevel(w) && !(flags & SWP_NOACTIVATE) && !(flags & SWP_NOZORDER) &&
      after != HWND_BOTTOM && ShowsOnScreen(w) && !(w->style & WS_DISABLED))
    SetActiveWindow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD) {
  if (!rect) return FALSE;
  // Captions take no room: the host window's title bar shows the caption.
  int b = (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ? 1 : 0;
  // Grows the rectangle by the border that will later be taken off, so a wanted client area of (0,
  // 0, 640, 480) becomes (-1, -1, 641, 481) for a bordered style.
  rect->left -= b;
  rect->top -= b;
  rect->right += b;
  rect->bottom += b;
  return TRUE;
}

namespace {

bool ShapeContains(const Window* w, POINT screenPt) {
  if (!w->shape.set) return true;
  RECT r = WindowScreenRect(w);
  for (const RECT& s : w->shape.rects) {
    RECT t = Offset(s, r.left, r.top);
    if (screenPt.x >= t.left && screenPt.x < t.right && screenPt.y >= t.top && screenPt.y < t.bottom) return true;
  }
  return false;
}

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The window that a mouse event at `pt` goes to: the topmost shown window
// there, down to the deepest enabled child. `blocked` is set when the
// top-level window there is disabled (its input is dropped).
HWND HitWindow(POINT pt, bool& blocked) {
  blocked = false;
  for (HWND t : S().tops) {
    Window* w = W(t);
    if (!w || !ShowsOnScreen(w) || !Contains(WindowScreenRect(w), pt) || !ShapeContains(w, pt)) continue;
    if (w->style & WS_DISABLED) {
      blocked = true;
      return t;
    }
    HWND cur = t;
    // Goes down one level per round. A point on the border, outside the client area, stays with
    // the current window.
    for (;;) {
      Window* cw = W(cur);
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
        // A disabled child ends the search at this level, and its parent gets the input. Siblings
        // beneath it are not tried.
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

}  // namespace

HWND WindowFromPoint(POINT pt) {
  bool blocked;
  return HitWindow(pt, blocked);
}

// Looks at direct children only and does not skip disabled ones, unlike HitWindow. A point inside
// the client area with no child there gives the parent; a point outside gives nullptr.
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
    case SM_CXFULLSCREEN: return s.screen.width;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN: return s.screen.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;  // captions and dialog frames take no room
  }
}

// ---------------------------------------------------------------- state

BOOL ShowWindow(HWND hwnd, int cmd) {
  auto& s = S();
  // A handle for another process has no window record here. Showing or restoring it becomes a
  // request to raise that process, and other commands do nothing.
  if (IsForeign(hwnd)) {
    if (cmd == SW_RESTORE || cmd == SW_SHOW || cmd == SW_SHOWNORMAL) tavo::sys::RequestRaise(foreignPids[Id(hwnd)]);
    return TRUE;
  }
  Window* w = W(hwnd);
  if (!w) return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool top = IsTopLevel(w);
  switch (cmd) {
    case SW_HIDE: {
      if (!wasVisible) return FALSE;
      // Must be taken before the visible bit is cleared, otherwise the area under the window would
      // not be repainted.
      bool shown = ShowsOnScreen(w);
      RECT area = WindowScreenRect(w);
      Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      if (!(w = W(hwnd))) return TRUE;
      w->style &= ~WS_VISIBLE;
      if (s.capture && InSubtree(hwnd, s.capture)) ReleaseCapture();
      if (shown) InvalidateScreenArea(area);
      if (s.active == hwnd) {
        HWND next = NextActivationCandidate(hwnd);
        if (next)
          SetActiveWindow(next);
        else
          SetActiveWindow(nullptr);
      } else if (s.focus && InSubtree(hwnd, s.focus)) {
        // The focus may not stay in a hidden child, so it moves to the active window.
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
      // A minimised window keeps its visible bit, so IsWindowVisible still says yes; the minimised
      // flag is what takes it off the screen.
      w->style |= WS_VISIBLE | WS_MINIMIZE;
      if (shown) InvalidateScreenArea(area);
      Send(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
      if ((w = W(hwnd)) && IsMainWindowStyle(w)) B().Minimize();
      // Owned windows vanish with their owner, so the active window is replaced as well when it
      // belongs to the one being minimised.
      if (s.active == hwnd || (s.active && W(s.active) && W(s.active)->owner == hwnd)) {
        HWND next = nullptr;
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
        // Sent before the visible bit is set, so the handler still finds the window hidden and may
        // even destroy it.
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = W(hwnd))) return FALSE;
      }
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
      // A window that is already visible gets no message and no repaint here. Of the commands
      // handled in this branch, SW_SHOW alone activates.
      if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = W(hwnd))) return FALSE;
        w->style |= WS_VISIBLE;
        InvalidateWholeWindow(w);
      }
      if (top && cmd == SW_SHOW && !(w->style & WS_DISABLED) && s.active != hwnd) SetActiveWindow(hwnd);
      return wasVisible;
    }
  }
}

// Checks the visible bits up to the top-level window. Unlike ShowsOnScreen, it ignores minimising,
// so a minimised window still counts as visible.
BOOL IsWindowVisible(HWND hwnd) {
  if (IsForeign(hwnd)) return TRUE;
  Window* w = W(hwnd);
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
      // Gives the window a chance to end a drag cleanly. Its handler may release the capture
      // itself, so this is tested again before releasing.
      Send(s.capture, WM_CANCELMODE, 0, 0);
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

// Switches activation between top-level windows; a child stands for the window that contains it.
// The old window hears of it first, then the active handle and the focus change, and then the new
// window is raised and told. Null leaves no window active.
HWND SetActiveWindow(HWND hwnd) {
  auto& s = S();
  HWND top = hwnd ? TopLevelOf(hwnd) : nullptr;
  if (hwnd && !top) return nullptr;
  HWND old = s.active;
  // Sends nothing if the window is already active. This also ends the recursion with SetFocus,
  // which activates the top-level window, whose WM_ACTIVATE handling may set the focus in turn.
  if (old == top) return old;
  if (old && W(old)) {
    if (s.capture) {
      Send(s.capture, WM_CANCELMODE, 0, 0);
      ReleaseCapture();
    }
    Send(old, WM_NCACTIVATE, FALSE, 0);
    Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), reinterpret_cast<LPARAM>(top));
  }
  s.active = top;
  if (s.focus && (!top || TopLevelOf(s.focus) != top)) {
    HWND f = s.focus;
    // Cleared before the message, so a handler that calls GetFocus does not see the window that is
    // losing it.
    s.focus = nullptr;
    Send(f, WM_KILLFOCUS, reinterpret_cast<WPARAM>(nullptr), 0);
  }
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
  // The active window when it is owned by hwnd, else the topmost shown popup it owns.
  if (s.active && W(s.active) && W(s.active)->owner == hwnd) return s.active;
  for (HWND t : s.tops)
    if (W(t) && W(t)->owner == hwnd && (W(t)->style & WS_VISIBLE)) return t;
  return hwnd;
}

// Moves the focus, activating the window's top level first if needed. Returns the previous focus,
// or nullptr if the window is unknown or it or one of its parents is disabled. A null handle just
// takes the focus away.
HWND SetFocus(HWND hwnd) {
  auto& s = S();
  HWND old = s.focus;
  if (hwnd) {
    Window* w = W(hwnd);
    if (!w || !IsEnabledChain(w)) return nullptr;
    HWND top = TopLevelOf(hwnd);
    if (s.active != top) {
      SetActiveWindow(top);
      if (!W(hwnd)) return nullptr;
    }
    // Activation may have moved the focus already, so the previous holder is read again.
    old = s.focus;
  }
  if (old == hwnd) return old;
  s.focus = hwnd;
  if (old && W(old)) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may have moved the focus elsewhere, in which case this window must
  // not be told that it has it.
  if (hwnd && W(hwnd) && s.focus == hwnd) Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return S().focus; }

HWND SetCapture(HWND hwnd) {
  auto& s = S();
  HWND old = s.capture;
  if (!W(hwnd)) return old;
  s.capture = hwnd;
  if (old && old != hwnd && W(old)) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  auto& s = S();
  HWND old = s.capture;
  // Cleared before the message goes out, so a handler that calls ReleaseCapture again finds
  // nothing to release and the calls do not go round in circles.
  s.capture = nullptr;
  if (old && W(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return S().capture; }

BOOL FlashWindow(HWND hwnd, BOOL) { return S().active == TopLevelOf(hwnd); }

BOOL BringWindowToTop(HWND hwnd) {
  if (!W(hwnd)) return FALSE;
  BringToFront(hwnd);
  if (IsTopLevel(W(hwnd))) SetActiveWindow(hwnd);
  return TRUE;
}

// ---------------------------------------------------------------- messages

namespace {

WPARAM KeyStateBits() {
  auto& s = S();
  WPARAM k = 0;
  if (s.keys[VK_LBUTTON] < 0) k |= MK_LBUTTON;
  if (s.keys[VK_RBUTTON] < 0) k |= MK_RBUTTON;
  if (s.keys[VK_MBUTTON] < 0) k |= MK_MBUTTON;
  if (s.keys[VK_SHIFT] < 0) k |= MK_SHIFT;
  if (s.keys[VK_CONTROL] < 0) k |= MK_CONTROL;
  return k;
}

// Queues a message stamped with the time and the cursor position of this moment. The handle is not
// checked here; PostMessage does that for outside callers.
void Post(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& s = S();
  MSG m;
  m.hwnd = h;
  m.message = msg;
  m.wParam = wp;
  m.lParam = lp;
  m.time = B().Ticks();
  m.pt = s.cursor;
  s.queue.push_back(m);
}

HWND MainWindow() {
  for (HWND t : S().tops)
    if (W(t) && IsMainWindowStyle(W(t))) return t;
  return nullptr;
}

// Turns one mouse event into messages. The window holding the capture gets it, wherever the
// pointer is; otherwise it goes to the window found under the pointer.
void MouseInput(const InputEvent& ev) {
  auto& s = S();
  s.cursor = POINT{ev.x, ev.y};
  bool blocked = false;
  HWND target = s.capture && W(s.capture) ? s.capture : HitWindow(s.cursor, blocked);
  using T = InputEvent::Type;
  // Turns the backend's button number into an index for the tables below: 2 gives the right
  // button, 3 the middle one and anything else the left one.
  int b = ev.button == 2 ? 1 : (ev.button == 3 ? 2 : 0);
  static const UINT down[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const UINT up[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static const UINT dbl[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
  static const int vk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  // The button state is updated before the test for a disabled window, so releasing the button
  // there does not leave it marked as held.
  if (ev.type == T::MouseDown) s.keys[vk[b]] = static_cast<short>(0x8000);
  if (ev.type == T::MouseUp) s.keys[vk[b]] = 0;
  if (blocked) {
    if (ev.type == T::MouseDown) {
      B().Beep();  // a click on a window behind a modal dialog
      // Brings forward the popup owned by the disabled window, usually the dialog that the user
      // has to answer.
      HWND popup = GetLastActivePopup(target);
      if (popup && popup != target) SetActiveWindow(popup);
    }
    return;
  }
  if (!target) return;
  POINT cp = s.cursor;
  // With the capture held the pointer may lie outside the window, so the client coordinates can be
  // negative.
  ScreenToClient(target, &cp);
  LPARAM lp = MAKELPARAM(cp.x, cp.y);
  if (ev.type == T::MouseMove) {
    if (!s.capture) {
      HWND top = TopLevelOf(target);
      (void)top;
      Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
    if (!s.queue.empty() && s.queue.back().message == WM_MOUSEMOVE && s.queue.back().hwnd == target)
      s.queue.pop_back();  // only the latest position matters
    Post(target, WM_MOUSEMOVE, KeyStateBits(), lp);
    return;
  }
  if (ev.type == T::MouseDown) {
    HWND top = TopLevelOf(target);
    if (!s.capture && top && s.active != top) {
      // The answer decides two things: whether the window is activated, and whether the click is
      // swallowed. Zero counts as activate, which covers a procedure that does not handle the
      // message.
      LRESULT r = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, down[b]));
      if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0) {
        if (W(top)) SetActiveWindow(top);
      }
      if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return;
      if (!W(target)) return;
    }
    Window* w = W(target);
    DWORD now = B().Ticks();
    UINT msg = down[b];
    // A press becomes a double click when the class asks for it and window, button, time and place
    // match. After a press at (100, 100) at tick 1000, one at (103, 98) at tick 1400 qualifies:
    // 400 ms is within 500, and offsets of 3 and 2 are within 4.
    if (w && (w->classStyle & CS_DBLCLKS) && s.lastClickWnd == target && s.lastClickMsg == down[b] &&
        now - s.lastClickTime <= GetDoubleClickTime() && std::abs(s.lastClickPt.x - ev.x) <= 4 &&
        std::abs(s.lastClickPt.y - ev.y) <= 4) {
      msg = dbl[b];
      s.lastClickWnd = nullptr;
    } else {
      s.lastClickWnd = target;
      s.lastClickMsg = down[b];
      s.lastClickTime = now;
      s.lastClickPt = s.cursor;
    }
    Post(target, msg, KeyStateBits(), lp);
    return;
  }
  if (ev.type == T::MouseUp) Post(target, up[b], KeyStateBits(), lp);
}

void KeyInput(const InputEvent& ev) {
  auto& s = S();
  int vk = ev.key & 0xFF;
  bool downEv = ev.type == InputEvent::Type::KeyDown;
  // Read before the state is overwritten below: a press of a key that is already down is an
  // automatic repeat.
  bool repeat = downEv && s.keys[vk] < 0;
  s.keys[vk] = downEv ? static_cast<short>(0x8000) : 0;
  HWND target = s.focus && W(s.focus) ? s.focus : s.active;
  if (!target || !W(target)) return;
  // Alt is tested after the update, so pressing Alt itself gives WM_SYSKEYDOWN, while releasing it
  // gives WM_KEYUP.
  bool alt = s.keys[VK_MENU] < 0;
  UINT msg = downEv ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  // The low bits hold a repeat count of 1. Bit 30 says that the key was down before, and bit 31
  // that it is being released, so a release sets both.
  LPARAM lp = 1 | (repeat ? (1 << 30) : 0) | (downEv ? 0 : static_cast<LPARAM>(3) << 30);
  Post(target, msg, static_cast<WPARAM>(vk), lp);
}

void TextInput(const InputEvent& ev) {
  auto& s = S();
  HWND target = s.focus && W(s.focus) ? s.focus : s.active;
  if (!target) return;
  // Typed text Big5 cannot hold is refused whole; a double-byte character
  // arrives as two WM_CHARs, lead byte first.
  std::string bytes;
  if (!text::Utf8ToBig5(ev.text, bytes)) return;
  // The cast matters, as bytes from 0x80 up would become negative where char is signed and arrive
  // as a wrong character code.
  for (char c : bytes) Post(target, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// Handles a raise request from another process, then turns backend events into messages. It may
// run window code, so pointers into the window state must not be held across it.
void PumpBackend() {
  auto& s = S();
  if (tavo::sys::TakeRaiseRequest()) {
    HWND main = MainWindow();
    if (main) {
      if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
      B().Restore();
      HWND popup = GetLastActivePopup(main);
      SetActiveWindow(popup ? popup : main);
    }
  }
  // Input is taken one event at a time while earlier input still waits in
  // the queue, so that GetKeyState answers for the message being handled
  // (a Shift released after a Tab is not yet released when the Tab is seen).
  auto inputQueued = [&] {
    return std::any_of(s.queue.begin(), s.queue.end(), [](const MSG& m) {
      return (m.message >= WM_KEYDOWN && m.message <= WM_SYSKEYUP) ||
             (m.message >= WM_MOUSEMOVE && m.message <= WM_MOUSEWHEEL);
    });
  };
  InputEvent ev;
  // A key press queues WM_KEYDOWN, which stops the loop; the release stays with the backend until
  // that message has been removed. Events that queue no input message do not stop it.
  while (!inputQueued() && B().Poll(ev)) {
    using T = InputEvent::Type;
    switch (ev.type) {
      case T::MouseMove:
      case T::MouseDown:
      case T::MouseUp: MouseInput(ev); break;
      case T::Wheel: {
        HWND target = s.focus && W(s.focus) ? s.focus : s.active;
        if (target)
          Post(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(KeyStateBits()), ev.wheel),
               MAKELPARAM(s.cursor.x, s.cursor.y));
        break;
      }
      case T::KeyDown:
      case T::KeyUp: KeyInput(ev); break;
      case T::Text: TextInput(ev); break;
      case T::Quit: {
        HWND main = MainWindow();
        // Closing the host window is passed on as a close command, so the program can ask the user
        // or refuse. Without a main window there is nobody to ask, and the loop is told to quit.
        if (main)
          Post(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
          PostQuitMessage(0);
        break;
      }
      case T::Activate:
      case T::Deactivate: {
        bool on = ev.type == T::Activate;
        // Repeated reports of the same state are dropped, so windows hear of real changes only.
        if (s.foregroundApp == on) break;
        s.foregroundApp = on;
        std::vector<HWND> tops = s.tops;
        for (HWND t : tops) Send(t, WM_ACTIVATEAPP, on, 0);
        break;
      }
      default: break;
    }
  }
}

// The window filter also lets the window's children through. A range of 0 to 0 means no limit on
// the message number.
bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

// Finds the next window to paint, from the top of the z-order and each parent before its children.
// Entries are pushed in reverse, so that the front one is popped first.
HWND FindPaintWindow(HWND filter) {
  std::vector<HWND> stack(S().tops.rbegin(), S().tops.rend());
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    Window* w = W(h);
    if (!w || !ShowsOnScreen(w)) continue;
    if (w->updatePending && (!filter || h == filter || IsChild(filter, h))) return h;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

// The pointer leads into the timer vector and is good only until a timer is added or removed.
Timer* DueTimer(HWND filter, DWORD now) {
  Timer* best = nullptr;
  for (auto& t : S().timers) {
    // The signed difference survives the wrap of the tick counter: with due at 0xFFFFFFF0 and now
    // at 0x10 the difference is 32, so the timer counts as due.
    if (static_cast<std::int32_t>(now - t.due) < 0) continue;
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!best || static_cast<std::int32_t>(t.due - best->due) < 0 ||
        (t.due == best->due && t.order < best->order))
      best = &t;
  }
  return best;
}

// Gives the time the backend may sleep: 0 if a timer is overdue, and -1 if there are no timers.
int MsUntilNextTimer(DWORD now) {
  int best = -1;
  for (auto& t : S().timers) {
    int d = std::max<std::int32_t>(0, static_cast<std::int32_t>(t.due - now));
    if (best < 0 || d < best) best = d;
  }
  return best;
}

void PresentIfDue(bool force) {
  auto& s = S();
  DWORD now = B().Ticks();
  if (!s.screenChanged) return;
  // Without force, the image is shown at most once in 15 ms. The changed flag stays set, so a
  // later call catches up.
  if (!force && now - s.lastPresent < 15) return;
  EnsureBackend();
  s.screenChanged = false;
  s.lastPresent = now;
  B().Present(s.screen);
}

// The source of messages for GetMessage, PeekMessage and WaitMessage. Queued messages come first,
// then quit, painting and timers, so painting waits until the queue holds nothing that matches,
// and a timer waits for painting.
bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait) {
  auto& s = S();
  for (;;) {
    PumpBackend();
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
      if (!Matches(*it, filter, first, last)) continue;
      MSG m = *it;
      if (remove) s.queue.erase(it);
      *out = m;
      s.msgTime = m.time;
      s.msgPt = m.pt;
      return true;
    }
    // Given out only to a caller without a message range. With remove the flag is cleared, so the
    // quit is reported once.
    if (s.quit && (first == 0 && last == 0)) {
      *out = MSG{};
      out->message = WM_QUIT;
      out->wParam = static_cast<WPARAM>(s.quitCode);
      if (remove) s.quit = false;
      return true;
    }
    DWORD now = B().Ticks();
    if (first == 0 && last == 0) {
      // WM_PAINT is made up from the window state and not taken from the queue. It comes back on
      // each call until the window's update area has been validated.
      if (HWND p = FindPaintWindow(filter)) {
        *out = MSG{};
        out->hwnd = p;
        out->message = WM_PAINT;
        out->time = now;
        return true;
      }
      if (Timer* t = DueTimer(filter, now)) {
        *out = MSG{};
        out->hwnd = t->hwnd;
        out->message = WM_TIMER;
        out->wParam = t->id;
        out->lParam = reinterpret_cast<LPARAM>(t->proc);
        out->time = now;
        // The next tick counts from now, so missed ticks are not made up for. A timer of 100 ms
        // due at 1000 but taken at 1250 fires once and is next due at 1350.
        if (remove) t->due = now + t->period;
        return true;
      }
    }
    if (!wait) {
      PresentIfDue(false);
      return false;
    }
    // The image is brought up to date before sleeping, since nothing else would show the last
    // changes until the next event.
    PresentIfDue(true);
    B().Wait(MsUntilNextTimer(now));
  }
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return Send(hwnd, msg, wParam, lParam); }

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !W(hwnd)) return FALSE;
  Post(hwnd, msg, wParam, lParam);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  S().quit = true;
  S().quitCode = exitCode;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return FALSE;
  NextMessage(msg, hwnd, first, last, true, true);
  return msg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  MSG tmp;
  if (!NextMessage(msg ? msg : &tmp, hwnd, first, last, (remove & PM_REMOVE) != 0, false)) return FALSE;
  return TRUE;
}

BOOL WaitMessage() {
  MSG m;
  // Looks without removing, so the message is still there for the GetMessage or PeekMessage that
  // follows.
  if (NextMessage(&m, nullptr, 0, 0, false, false)) return TRUE;
  PresentIfDue(true);
  B().Wait(MsUntilNextTimer(B().Ticks()));
  return TRUE;
}

// Makes characters for just these four keys. Typed text arrives from the backend as text events,
// which TextInput turns into WM_CHAR.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  int ch = 0;
  switch (msg->wParam) {
    case VK_RETURN: ch = 13; break;
    case VK_ESCAPE: ch = 27; break;
    case VK_BACK: ch = 8; break;
    case VK_TAB: ch = 9; break;
    default: return FALSE;
  }
  Post(msg->hwnd, WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  // A timer with its own procedure bypasses the window procedure, which is also what lets a timer
  // without a window work.
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, B().Ticks());
    return 0;
  }
  if (!W(msg->hwnd)) return 0;
  return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

namespace {

// Tab order is creation order, which our z-order list keeps reversed.
std::vector<HWND> TabOrder(const Window* dialog) { return {dialog->children.rbegin(), dialog->children.rend()}; }

bool CanTakeFocus(HWND c) {
  Window* w = W(c);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// The next (or previous) control with a tab stop, wrapping around.
HWND NextTabStop(HWND dialog, HWND from, bool backward = false) {
  Window* d = W(dialog);
  if (!d) return nullptr;
  std::vector<HWND> order = TabOrder(d);
  if (backward) std::reverse(order.begin(), order.end());
  auto it = std::find(order.begin(), order.end(), from);
  // Starts behind the current control, or at the first one if it is not in the list. With A, B, C
  // and the focus on C, start is 3 and the first candidate is 3 % 3 = 0, which is A. The current
  // control comes last, so it is returned if it is the only stop.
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
  // Starts at 1 and so does not come back to the control itself. A group of one gives nullptr, and
  // the focus stays where it is.
  for (std::size_t i = 1; i < group.size(); ++i) {
    HWND c = group[(static_cast<std::size_t>(pos) + i) % group.size()];
    if (CanTakeFocus(c) && !(Send(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC)) return c;
  }
  return nullptr;
}

// Moves the focus to a dialog control as the keyboard does: an edit gets its
// text selected, an automatic radio button is clicked.
void FocusDialogControl(HWND c, bool byArrow) {
  SetFocus(c);
  LRESULT code = W(c) ? Send(c, WM_GETDLGCODE, 0, 0) : 0;
  if (code & DLGC_HASSETSEL) Send(c, EM_SETSEL, 0, -1);
  if (byArrow && (code & DLGC_RADIOBUTTON) && (W(c)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
    Send(c, BM_CLICK, 0, 0);
}

}  // namespace

// Handles the keyboard for a dialog. TRUE means that the message has been dealt with, and this
// includes dispatching it, so the caller must not dispatch it again. FALSE means that it does not
// belong to this dialog.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !W(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    LRESULT code = W(msg->hwnd) ? Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    if (!(code & DLGC_WANTALLKEYS)) {
      if (msg->wParam == VK_RETURN) {
        int id = IDOK;
        // Enter presses the button that has the focus; otherwise it presses the dialog's default
        // button.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
          id = GetDlgCtrlID(msg->hwnd);
        } else {
          LRESULT def = Send(dialog, DM_GETDEFID, 0, 0);
          // The high word marks an answer that really holds an id: 0x534B0005 means button 5.
          // Without the mark, IDOK stays.
          if (HIWORD(static_cast<std::uintptr_t>(def)) == 0x534B) id = LOWORD(static_cast<std::uintptr_t>(def));
        }
        Send(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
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
// The state follows the events taken from the backend so far. Since PumpBackend holds later input
// back, it fits the message being handled.
short GetKeyState(int vk) { return S().keys[vk & 0xFF]; }
short GetAsyncKeyState(int vk) { return S().keys[vk & 0xFF]; }
UINT GetDoubleClickTime() { return 500; }

// ---------------------------------------------------------------- timers

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  auto& s = S();
  if (hwnd && !W(hwnd)) return 0;
  // A timer without a window needs a procedure, since there is nobody to receive WM_TIMER. The id
  // passed in is replaced by a fresh one, which the caller needs for KillTimer.
  if (!hwnd) {
    if (!proc) return 0;
    id = s.nextTimerId++;
  }
  UINT period = std::max<UINT>(elapseMs, 10);  // as Windows: no timer faster than 10 ms
  DWORD now = B().Ticks();
  // Setting a timer that already exists restarts it with the new period and procedure, and it
  // keeps its place among timers due at the same tick.
  for (auto& t : s.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.period = period;
      t.due = now + period;
      t.proc = proc;
      // Zero reports failure, so a timer with the id 0 returns 1 instead.
      return id ? id : 1;
    }
  s.timers.push_back(Timer{hwnd, id, period, now + period, proc, s.timerOrder++});
  return id ? id : 1;
}

// Since NextMessage makes WM_TIMER from this list and does not queue it, no tick of a stopped
// timer is left over in the queue.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& t = S().timers;
  auto it = std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
  if (it == t.end()) return FALSE;
  t.erase(it);
  return TRUE;
}

// ---------------------------------------------------------------- painting

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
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
  // With an update of (0, 0, 50, 50), validating (0, 0, 100, 100) clears it. Validating (0, 0, 25,
  // 50) changes nothing, and the whole 50 by 50 area is painted again.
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
  if (erase && w->updatePending && w->eraseNeeded) {
    // Cleared first, so that neither the handler nor the paint that follows erases a second time.
    // Drawing is clipped to the update area, as the rest of the window is still good.
    w->eraseNeeded = false;
    HDC dc = GetDC(hwnd);
    if (dc) IntersectClipRect(dc, w->update.left, w->update.top, w->update.right, w->update.bottom);
    Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (dc) ReleaseDC(hwnd, dc);
  }
  return w->updatePending ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = W(hwnd);
  if (!w) return FALSE;
  // Paint the window and then its children, now, without the queue.
  std::vector<HWND> order{hwnd};
  // The list grows while it is being walked, which is why it uses an index and not an iterator.
  // Parents come before their children.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (Window* x = W(order[i]))
      for (auto it = x->children.rbegin(); it != x->children.rend(); ++it) order.push_back(*it);
  for (HWND h : order) {
    Window* x = W(h);
    if (x && x->updatePending && ShowsOnScreen(x)) Send(h, WM_PAINT, 0, 0);
  }
  return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  if (!W(hwnd)) return 0;
  if (!region) return tavo::win::SetWindowShape(hwnd, nullptr, redraw != 0) ? 1 : 0;
  // On this failure the region is not deleted and stays with the caller.
  if (GetObjectType(region) != OBJ_REGION) return 0;
  WindowShape shape;
  shape.set = true;
  shape.rects = GetRegionRects(region);
  // The system owns the region after a successful call.
  DeleteObject(region);
  return tavo::win::SetWindowShape(hwnd, &shape, redraw != 0) ? 1 : 0;
}

namespace tavo::win {

// Hands the pending update to the caller and clears it in the same step, so anything invalidated
// while painting counts towards the next paint. Returns whether there was something to paint.
bool TakeUpdateRegion(HWND hwnd, PaintInfo& info) {
  Window* w = W(hwnd);
  if (!w) return false;
  info.rcPaint = w->updatePending ? w->update : RECT{};
  info.erase = w->updatePending && w->eraseNeeded;
  bool had = w->updatePending;
  w->updatePending = false;
  w->eraseNeeded = false;
  w->update = RECT{};
  return had;
}

bool SetWindowShape(HWND hwnd, const WindowShape* shape, bool redraw) {
  Window* w = W(hwnd);
  if (!w) return false;
  bool shown = ShowsOnScreen(w);
  RECT area = WindowScreenRect(w);
  if (!shape) {
    w->shape = WindowShape{};
  } else {
    // Keep the rectangles disjoint so that area sums and clipping stay exact.
    WindowShape norm;
    norm.set = true;
    for (const RECT& r : shape->rects) {
      if (IsRectEmpty(r)) continue;
      std::vector<RECT> piece{r};
      // Cuts away what earlier rectangles already cover. After (0, 0, 10, 10), the rectangle (5,
      // 0, 15, 10) adds just (10, 0, 15, 10), so the areas sum to 150 and not to 200.
      for (const RECT& have : norm.rects) SubtractRect(piece, have);
      norm.rects.insert(norm.rects.end(), piece.begin(), piece.end());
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

// Works out where a window may draw: the surface, the origin, and the rectangles that nothing else
// covers. A window that is not on the screen gives true with an empty list, so drawing to it
// succeeds without effect; false means an unknown handle.
bool GetWindowPaintTarget(HWND hwnd, bool clientOnly, PaintTarget& target) {
  auto& s = S();
  Window* w = W(hwnd);
  target = PaintTarget{};
  if (!w) return false;
  target.surface = &s.screen;
  RECT base = clientOnly ? ClientScreenRect(w) : WindowScreenRect(w);
  target.origin = POINT{base.left, base.top};
  if (!ShowsOnScreen(w)) return true;
  std::vector<RECT> vis{base};
  // Keeps drawing inside the pixel buffer when a window hangs over the edge of the screen.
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
      // The list runs from the top down, so reaching the window itself ends the part that can
      // cover it.
      if (o == curH) break;
      Window* ow = W(o);
      if (ow && ShowsOnScreen(ow))
        for (const RECT& r : CoverArea(ow)) tavo::win::SubtractRect(vis, r);
    }
    if (IsTopLevel(cur)) break;
    curH = cur->parent;
    cur = W(curH);
    if (!cur) break;
    // A child is cut to the client area of each parent above it, which also keeps it off their
    // borders.
    tavo::win::IntersectRects(vis, {ClientScreenRect(cur)});
  }
  target.visible = std::move(vis);
  return true;
}

// ---------------------------------------------------------------- default handling

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto& s = S();
  Window* w = W(hwnd);
  if (!w) return 0;
  switch (msg) {
    // Needed for creation to go on, as CreateWindowEx takes 0 for a refusal.
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    // A window that does not paint must still drop its update area, or NextMessage would report
    // WM_PAINT for it without end.
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      return w->classBrush && wParam && FillRect(reinterpret_cast<HDC>(wParam), &rc, w->classBrush) ? 1 : 0;
    }
    case WM_SETTEXT: {
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (IsMainWindowStyle(w)) B().SetTitle(Big5ToUtf8(w->text));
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
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETCURSOR: {
      // The parent is asked first and may set the cursor for its children. Its code may destroy
      // this window, hence the new lookup afterwards.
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
      // Gives the focus to the activated window unless it is minimised, which the high word tells,
      // or the focus already lies inside it.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !(s.focus && InSubtree(hwnd, s.focus))) SetFocus(hwnd);
      return 0;
    case WM_SYSCOMMAND: {
      // The low four bits are not part of the command: 0xF063 is handled as SC_CLOSE, 0xF060.
      UINT cmd = static_cast<UINT>(wParam & 0xFFF0);
      if (cmd == SC_CLOSE) {
        HMENU sys = GetSystemMenu(hwnd, FALSE);
        // A close item that was greyed out or disabled in the system menu also blocks Alt+F4 and
        // the host's close button, since both arrive here.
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
      // Passed from parent to parent until a window handles it, so a control without scrolling
      // lets its container scroll.
      if ((w->style & WS_CHILD) && w->parent) return Send(w->parent, msg, wParam, lParam);
      return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_QUERYNEWPALETTE: return 0;
    case WM_SETREDRAW:
      w->noRedraw = !wParam;
      return 0;
    default:
      if (IsCtlColorMessage(msg)) return tavo::controls::DefaultCtlColor(reinterpret_cast<HDC>(wParam), msg);
      return 0;
  }
}

// ---------------------------------------------------------------- cursors, menus, boxes

namespace {
// Cursor handles are a base plus the resource id. An id fits in 16 bits, so standard cursors stay
// below 0x20000 and SetCursor can tell the two kinds apart by range.
constexpr std::uintptr_t kStandardCursor = 0x10000;
constexpr std::uintptr_t kResourceCursor = 0x20000;
}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto id = reinterpret_cast<std::uintptr_t>(name);
  // Resource cursors of the game show as the arrow until cursor images exist.
  return reinterpret_cast<HCURSOR>((instance ? kResourceCursor : kStandardCursor) + id);
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& s = S();
  HCURSOR old = s.currentCursor;
  if (cursor == old) return old;
  s.currentCursor = cursor;
  auto v = reinterpret_cast<std::uintptr_t>(cursor);
  // Takes the id back out of a standard handle: 0x17F00 - 0x10000 = 0x7F00, which is 32512, the
  // arrow. Other handles fall back to that same id, and a null cursor is passed on as 0.
  int standard = (v >= kStandardCursor && v < kResourceCursor) ? static_cast<int>(v - kStandardCursor) : 32512;
  B().SetCursorShape(cursor ? standard : 0);
  return old;
}

HCURSOR GetCursor() { return S().currentCursor; }

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = S().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  S().cursor = POINT{x, y};
  return TRUE;
}

// Calls are counted, and the cursor shows while the count is 0 or more. It starts at 0, so two
// calls to hide it need two calls to show it again.
int ShowCursor(BOOL show) {
  auto& s = S();
  s.cursorCount += show ? 1 : -1;
  B().ShowCursor(s.cursorCount >= 0);
  return s.cursorCount;
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
  // Adding 1 keeps the handle from being null for the id 0.
  return IS_INTRESOURCE(name) ? reinterpret_cast<HICON>(reinterpret_cast<std::uintptr_t>(name) + 1) : nullptr;
}

namespace {
Menu* M(HMENU h) {
  auto& m = S().menus;
  auto it = m.find(reinterpret_cast<std::uintptr_t>(h));
  return it == m.end() ? nullptr : it->second.get();
}
HMENU NewMenu() {
  auto& s = S();
  std::uintptr_t id = s.nextMenu++;
  s.menus[id] = std::make_unique<Menu>();
  return reinterpret_cast<HMENU>(id);
}
}  // namespace

// Creates the menu at the first request. With revert set, the items go back to enabled and the
// result is nullptr, so a caller that wants the handle must ask again without it.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  if (!w->sysMenu || revert) {
    if (!w->sysMenu) w->sysMenu = NewMenu();
    Menu* m = M(w->sysMenu);
    m->states = {{SC_RESTORE, MF_ENABLED}, {SC_MINIMIZE, MF_ENABLED}, {SC_CLOSE, MF_ENABLED}};
  }
  return revert ? nullptr : w->sysMenu;
}

// Returns the item's previous grey and disabled bits, or 0xFFFFFFFF for an unknown menu or item.
// Zero therefore means that the item was enabled.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  Menu* m = M(menu);
  if (!m) return 0xFFFFFFFF;
  auto it = m->states.find(item);
  if (it == m->states.end()) return 0xFFFFFFFF;
  UINT old = it->second & (MF_GRAYED | MF_DISABLED);
  it->second = flags & (MF_GRAYED | MF_DISABLED);
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT) {
  Menu* m = M(menu);
  if (!m) return 0xFFFFFFFF;
  auto it = m->states.find(item);
  return it == m->states.end() ? 0xFFFFFFFF : it->second;
}

BOOL DestroyMenu(HMENU menu) { return S().menus.erase(reinterpret_cast<std::uintptr_t>(menu)) ? TRUE : FALSE; }
HMENU CreateMenu() { return NewMenu(); }

HMENU GetMenu(HWND hwnd) {
  Window* w = W(hwnd);
  return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = W(hwnd);
  if (!w || (w->style & WS_CHILD)) return FALSE;
  w->menu = menu;
  return TRUE;
}

BOOL MessageBeep(UINT) {
  B().Beep();
  return TRUE;
}

int MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  using K = tavo::backend::MessageBoxKind;
  K kind = K::Ok;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: kind = K::OkCancel; break;
    case MB_YESNO: kind = K::YesNo; break;
    case MB_YESNOCANCEL: kind = K::YesNoCancel; break;
    case MB_RETRYCANCEL: kind = K::RetryCancel; break;
    case MB_ABORTRETRYIGNORE: kind = K::AbortRetryIgnore; break;
    default: break;
  }
  // Shows pending drawing first, because the message loop does not run again until the box has
  // been answered.
  PresentIfDue(true);
  return B().MessageBox(Big5ToUtf8(caption ? caption : ""), Big5ToUtf8(text ? text : ""), kind);
}

// ---------------------------------------------------------------- built-in classes

namespace {

// The dialog class: what DefDlgProc does for the dialogs the game builds.
LRESULT CALLBACK_Dialog(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      // Closing a dialog counts as pressing Cancel. Its own command handler decides whether it
      // really goes away.
      SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case DM_GETDEFID: {
      Window* w = W(hwnd);
      if (!w) return 0;
      // An id set through DM_SETDEFID wins. It lives in the slot that GWLP_USERDATA reads and
      // writes, so a value stored there by dialog code is reported here as well.
      if (w->userData) return MAKELONG(static_cast<WORD>(w->userData), 0x534B);
      for (HWND c : w->children)
        if (W(c) && Lower(W(c)->className.c_str()) == "button" && (W(c)->style & 0xF) == BS_DEFPUSHBUTTON)
          return MAKELONG(static_cast<WORD>(W(c)->ctrlId), 0x534B);
      // Without the mark in the high word, IsDialogMessage falls back to IDOK.
      return 0;
    }
    case DM_SETDEFID:
      if (Window* w = W(hwnd)) w->userData = static_cast<LONG_PTR>(wParam);
      return TRUE;
    case WM_ERASEBKGND: {
      // The dialog's own colour, which its code may choose (WM_CTLCOLORDLG).
      auto dc = reinterpret_cast<HDC>(wParam);
      auto brush =
          dc ? reinterpret_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)))
             : nullptr;
      RECT rc;
      GetClientRect(hwnd, &rc);
      return brush && FillRect(dc, &rc, brush) ? 1 : 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !(S().focus && InSubtree(hwnd, S().focus))) {
        // With no starting control this finds the first tab stop in creation order. A dialog
        // without one takes the focus itself.
        HWND first = NextTabStop(hwnd, nullptr);
        SetFocus(first ? first : hwnd);
      }
      return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void RegisterBuiltins() {
  auto& s = S();
  // The dialog class serves as the mark that registration has been done. ResetWindowSystem empties
  // the class map, so the next call registers everything again.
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
  add("#32770", CALLBACK_Dialog, CS_DBLCLKS);
  tavo::controls::RegisterClasses();
}

}  // namespace

namespace tavo::win {

// Registers a class as built in: it cannot be unregistered, and its windows do not take the
// instance lock. Unlike RegisterClass, it replaces an entry of the same name.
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

// Brings the window system back to its starting state. Windows are destroyed properly first, so
// they still get their messages and the destroyed hook runs; the lists are cleared after that.
void ResetWindowSystem() {
  auto& s = S();
  std::vector<HWND> tops = s.tops;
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
  // Makes the next present set the display mode again, with the default size restored below.
  s.backendOpen = false;
  s.foregroundApp = true;
  foreignPids.clear();
  s.pixels.assign(800 * 600, 0);
  s.screen = Surface{800, 600, 800 * 2, s.pixels.data()};
  s.fullScreen = false;
}

}  // namespace tavo::win
