// The window table, window geometry helpers, rectangle arithmetic and the
// screen mode.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/Gdi.h"
#include "platform/sys/InstanceLock.h"
#include "platform/text/Big5.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystemImpl.h"

using namespace tavo::win::impl;

namespace tavo::win::impl {

namespace {
// What a headless program waits for when its input runs out: the window on
// top, by class and caption.
std::string DescribeWaiting() {
  auto& s = S();
  HWND top = s.active;
  // With no live active window, the topmost one showing on the screen is described instead.
  if (!W(top))
    for (HWND t : s.tops)
      if (W(t) && ShowsOnScreen(W(t))) {
        top = t;
        break;
      }
  Window* w = W(top);
  if (!w) return "no window";
  return w->className + " \"" + text::Big5ToUtf8(w->text) + "\"";
}
}  // namespace

// The state is built on the first call and shared by the whole window system. The screen starts as
// 800 by 600 with 16-bit pixels, so one row takes 1600 bytes.
System& S() {
  static System* sys = [] {
    tavo::backend::null::NullBackend::SetWaitDescriber(&DescribeWaiting);
    auto* s = new System;  // lives for the program: windows may die during static destruction
    s->pixels = tavo::sys::ZeroedVector<std::uint16_t>(800 * 600);
    // The surface only points into s->pixels, so whoever replaces that vector must rebuild the
    // surface as well.
    s->screen = Surface{800, 600, 800 * 2, s->pixels.data()};
    return s;
  }();
  return *sys;
}
std::map<std::uintptr_t, int> foreignPids;

// Gives null for a null, unknown or destroyed handle. The table owns the window, so the pointer
// must not be kept across a Send, whose handler may destroy it.
Window* W(HWND h) {
  auto& s = S();
  auto it = s.windows.find(Id(h));
  return it == s.windows.end() ? nullptr : it->second.get();
}

HWND TopLevelOf(HWND h) {
  Window* w = W(h);
  // Climbs only while WS_CHILD is set and a parent exists. A dead handle along the way makes the
  // result null.
  while (w && (w->style & WS_CHILD) && w->parent) {
    h = w->parent;
    w = W(h);
  }
  return w ? h : nullptr;
}

POINT ClientOrigin(const Window* w);

// A child's rect is relative to its parent's client area, so this and ClientOrigin call each other
// up to the top-level window. With a parent at 100,50 whose frame is 3 left and 20 top, a child at
// 10,10 lands at 113,80.
POINT WindowOrigin(const Window* w) {
  if (IsTopLevel(w)) return POINT{w->rect.left, w->rect.top};
  Window* p = W(w->parent);
  POINT o = p ? ClientOrigin(p) : POINT{};
  return POINT{o.x + w->rect.left, o.y + w->rect.top};
}

POINT ClientOrigin(const Window* w) {
  POINT o = WindowOrigin(w);
  return POINT{o.x + w->frame.left, o.y + w->frame.top};
}

int DefaultFrameWidth(DWORD style, DWORD exStyle) {
  // WS_CAPTION contains WS_DLGFRAME, so captioned windows get 3 as well.
  if ((style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME)) return 3;
  return (style & WS_BORDER) ? 1 : 0;
}

void MarkChangedRect(const RECT& area) {
  auto& s = S();
  RECT r;
  // Only the part on the screen counts. An area wholly outside it does not even set screenChanged.
  if (!tavo::win::IntersectRect(r, area, RECT{0, 0, s.screen.width, s.screen.height})) return;
  s.screenChanged = true;
  if (s.dirtyAll) return;
  // Overlapping pieces merge; past a handful the whole screen goes.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = s.dirty.begin(); it != s.dirty.end(); ++it) {
      RECT i;
      // The edge tests compare one coordinate each, so pieces far apart can pass. The area test
      // below sorts those out.
      if (tavo::win::IntersectRect(i, *it, r) || it->right == r.left || r.right == it->left || it->bottom == r.top ||
          r.bottom == it->top) {
        RECT u = tavo::win::UnionRect(*it, r);
        // Only neighbours that make a tight union merge.
        long area3 = static_cast<long>(u.right - u.left) * (u.bottom - u.top);
        long sum = static_cast<long>(it->right - it->left) * (it->bottom - it->top) +
                   static_cast<long>(r.right - r.left) * (r.bottom - r.top);
        // Pieces that do not overlap merge only if the union is at most twice their summed area.
        // Two 10 by 10 tiles side by side give 200 against 200 and merge; 0,0,10,10 and
        // 10,90,20,100 give 2000 against 200 and stay apart.
        if (area3 > sum * 2 && !tavo::win::IntersectRect(i, *it, r)) continue;
        // The grown piece may now reach entries already passed, so the scan starts over. The break
        // is needed too, as erase invalidates the iterator. Each merge removes an entry, so the
        // loop ends.
        r = u;
        s.dirty.erase(it);
        merged = true;
        break;
      }
    }
  }
  s.dirty.push_back(r);
  if (s.dirty.size() > 32) s.dirtyAll = true;
}

bool HasFrame(const Window* w) { return w->frame.left | w->frame.top | w->frame.right | w->frame.bottom; }

void UpdateFrame(HWND h) {
  Window* w = W(h);
  if (!w) return;
  NCCALCSIZE_PARAMS p;
  p.rgrc[0] = w->rect;
  // With wParam FALSE the message expects a plain RECT. rgrc is the first member of the structure,
  // so its address serves. The handler shrinks the window rectangle to the client rectangle.
  Send(h, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&p));
  if (!(w = W(h))) return;
  const RECT& c = p.rgrc[0];
  // The frame is kept as four widths, not as a rectangle. A window 0,0,100,80 with client area
  // 3,22,97,77 gives 3,22,3,3.
  RECT f{c.left - w->rect.left, c.top - w->rect.top, w->rect.right - c.right, w->rect.bottom - c.bottom};
  f = RECT{std::max<LONG>(f.left, 0), std::max<LONG>(f.top, 0), std::max<LONG>(f.right, 0),
           std::max<LONG>(f.bottom, 0)};
  // An unchanged frame must not cause a repaint.
  if (f == w->frame) return;
  w->frame = f;
  InvalidateWholeWindow(w);
}

RECT WindowScreenRect(const Window* w) {
  POINT o = WindowOrigin(w);
  return RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
}

RECT ClientScreenRect(const Window* w) {
  RECT r = WindowScreenRect(w);
  // The clamps make a window smaller than its frame have an empty client area, not an inverted
  // one. At width 4 with 3 on each side, left and right both end at offset 3.
  r.left = std::min(r.left + w->frame.left, r.right);
  r.top = std::min(r.top + w->frame.top, r.bottom);
  r.right = std::max(r.left, r.right - w->frame.right);
  r.bottom = std::max(r.top, r.bottom - w->frame.bottom);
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
      Window* o = W(w->owner);
      while (o) {
        // Only minimising is checked along the owners. A popup whose owner is merely hidden still
        // shows.
        if (o->minimized) return false;
        o = W(o->owner);
      }
      return true;
    }
    w = W(w->parent);
  }
  return false;
}

bool IsEnabledChain(const Window* w) {
  while (w) {
    if (w->style & WS_DISABLED) return false;
    if (IsTopLevel(w)) return true;
    w = W(w->parent);
  }
  // A null window or a broken parent chain counts as enabled, so callers must check the handle
  // first.
  return true;
}

// The area a window covers, in screen coordinates (its rectangle cut by its shape).
std::vector<RECT> CoverArea(const Window* w) {
  RECT r = WindowScreenRect(w);
  std::vector<RECT> area{r};
  if (w->shape.set) {
    std::vector<RECT> shape;
    // Shape rectangles are relative to the window's corner and are moved to screen coordinates
    // before the cut.
    for (const RECT& s : w->shape.rects) shape.push_back(Offset(s, r.left, r.top));
    tavo::win::IntersectRects(area, shape);
  }
  return area;
}

// Returns the live list, so changes to it change the z-order. A child's parent must still exist.
std::vector<HWND>& SiblingList(const Window* w) {
  if (IsTopLevel(w)) return S().tops;
  return W(w->parent)->children;
}

void EnsureBackend() {
  auto& s = S();
  if (!s.backendOpen) {
    s.backendOpen = true;
    B().SetMode(s.screen.width, s.screen.height, s.fullScreen);
  }
}

void InvalidateWindowPart(Window* w, const RECT& clientRect, bool erase) {
  // While redraw is off the request is dropped, not stored for later.
  if (w->noRedraw) return;
  SIZE sz = ClientSize(w);
  RECT r;
  if (!tavo::win::IntersectRect(r, clientRect, RECT{0, 0, sz.cx, sz.cy})) return;
  // Pending areas collapse into one bounding rectangle: 0,0,10,10 and 50,50,60,60 become
  // 0,0,60,60.
  w->update = w->updatePending ? tavo::win::UnionRect(w->update, r) : r;
  w->updatePending = true;
  // Once any request asks for erasing, later ones without it do not take that back.
  w->eraseNeeded = w->eraseNeeded || erase;
}

// Everything shown under a screen rectangle must paint again.
void InvalidateScreenArea(const RECT& area) {
  auto& s = S();
  // Walks handles with an explicit stack. Skipping a window that does not show skips its children
  // too. Windows covering one another are not subtracted, so each one under the area gets its
  // part.
  std::vector<HWND> stack(s.tops.begin(), s.tops.end());
  while (!stack.empty()) {
    Window* w = W(stack.back());
    stack.pop_back();
    if (!w || !ShowsOnScreen(w)) continue;
    RECT c = ClientScreenRect(w), hit;
    if (tavo::win::IntersectRect(hit, c, area)) InvalidateWindowPart(w, Offset(hit, -c.left, -c.top), true);
    // The frame paints again when the area reaches past the client area.
    if (HasFrame(w) && !w->noRedraw && tavo::win::IntersectRect(hit, WindowScreenRect(w), area)) {
      std::vector<RECT> rest{hit};
      // What remains of the hit outside the client area is frame. If nothing remains, the frame is
      // left alone.
      tavo::win::SubtractRect(rest, c);
      if (!rest.empty()) w->framePending = true;
    }
    for (HWND ch : w->children) stack.push_back(ch);
  }
  // Where no window shows, the screen is bare: black, as no window paints it.
  std::vector<RECT> bare{area};
  // Clipping to the screen keeps the fill below inside the pixel buffer.
  tavo::win::IntersectRects(bare, {RECT{0, 0, s.screen.width, s.screen.height}});
  for (HWND t : s.tops) {
    Window* w = W(t);
    if (bare.empty()) break;
    // CoverArea respects shapes, so the parts cut out of a shaped window stay bare unless another
    // window covers them.
    if (w && ShowsOnScreen(w))
      for (const RECT& r : CoverArea(w)) tavo::win::SubtractRect(bare, r);
  }
  // The pitch is in bytes and a pixel takes two, so halving it gives the row step in pixels.
  const int pitch = s.screen.pitchBytes / 2;
  for (const RECT& r : bare)
    for (int y = r.top; y < r.bottom; ++y)
      std::fill_n(s.screen.pixels + static_cast<std::size_t>(y) * pitch + r.left, r.right - r.left, std::uint16_t{0});
  MarkChangedRect(area);
}

void InvalidateWholeWindow(Window* w) {
  if (ShowsOnScreen(w)) InvalidateScreenArea(WindowScreenRect(w));
}

LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = W(h);
  if (!w || !w->proc) return 0;
  // The handler may destroy the window, so w is not touched after the call.
  WNDPROC proc = w->proc;
  auto& s = S();
  // On the screen only once a frame holding this paint is presented.
  if (msg == WM_PAINT && w->firstPaintDue) w->firstPaintDone = true;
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

// The root counts as part of its own subtree. Owner links are not followed, so an owned popup is
// outside its owner's subtree.
bool InSubtree(HWND root, HWND h) {
  while (h) {
    if (h == root) return true;
    Window* w = W(h);
    if (!w || IsTopLevel(w)) return false;
    h = w->parent;
  }
  return false;
}

HWND NextActivationCandidate(HWND leaving) {
  auto& s = S();
  Window* lw = W(leaving);
  if (lw && lw->owner) {
    Window* o = W(lw->owner);
    // The owner takes over first, if it is shown, enabled and not being destroyed. Otherwise the
    // topmost window meeting the same conditions does.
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
  // Class names are looked up in the form Lower gives them, so the keys must be stored in that
  // form.
  auto it = s.classes.find(Lower(name));
  return it == s.classes.end() ? nullptr : &it->second;
}

void RegisterBuiltins();
}  // namespace tavo::win::impl

// ---------------------------------------------------------------- rectangles

namespace tavo::win {

// Right and bottom are exclusive, so zero width or height is empty, and rectangles that only share
// an edge do not intersect.
bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool IntersectRect(RECT& out, const RECT& a, const RECT& b) {
  out =
      RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(out)) {
    // Callers get a zeroed rectangle on a miss, never an inverted one.
    out = RECT{};
    return false;
  }
  return true;
}

RECT UnionRect(const RECT& a, const RECT& b) {
  // An empty rectangle adds nothing. Without this test, a zeroed one would stretch the union to
  // the origin.
  if (IsRectEmpty(a)) return b;
  if (IsRectEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

void SubtractRect(std::vector<RECT>& rects, const RECT& cut) {
  if (IsRectEmpty(cut)) return;
  std::vector<RECT> out;
  for (const RECT& r : rects) {
    RECT i;
    if (!IntersectRect(i, r, cut)) {
      out.push_back(r);
      continue;
    }
    // Up to four pieces survive that do not overlap: full-width bands above and below, then the
    // sides between them. Cutting 20,30,60,70 from 0,0,100,100 leaves 0,0,100,30 and 0,70,100,100,
    // then 0,30,20,70 and 60,30,100,70.
    if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
    if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
  }
  rects.swap(out);
}

// Keeps each pairwise overlap, so an empty second list empties the first, and overlapping entries
// in it yield overlapping results.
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
const std::string& GetComposition() { return S().composition; }
void EnableTextInput(bool on, const RECT& screenArea) {
  // Unfinished composition text is dropped when input is switched off.
  if (!on) S().composition.clear();
  S().textInputOn = on;
  B().EnableTextInput(on, screenArea);
}
bool IsTerminating() { return S().terminating; }
DWORD LastScreenChangeTime() { return S().lastPresent; }
void MarkScreenChanged(const RECT& r) { MarkChangedRect(r); }

namespace {
void SetScreenSize(int width, int height, bool fullScreen) {
  auto& s = S();
  // At an unchanged size the pixel buffer and its contents are kept.
  if (width != s.screen.width || height != s.screen.height) {
    s.pixels = tavo::sys::ZeroedVector<std::uint16_t>(static_cast<std::size_t>(width) * height);
    s.screen = Surface{width, height, width * 2, s.pixels.data()};
  }
  s.fullScreen = fullScreen;
  // SetMode below opens the backend, so EnsureBackend must not do it again.
  s.backendOpen = true;
  B().SetMode(width, height, fullScreen);
  InvalidateScreenArea(RECT{0, 0, width, height});
  MarkChanged();  // a new image: all of it goes out
}
}  // namespace

void SetScreenMode(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
  // An explicitly chosen size ends the fitting to lone windows.
  S().fitLoneWindows = false;
  SetScreenSize(width, height, fullScreen);
}

void PrepareScreenMode(int width, int height, bool fullScreen) {
  auto& s = S();
  // Once the backend is open the mode changes at once. Before that, only the buffer and flags are
  // prepared, and EnsureBackend opens with them later.
  if (s.backendOpen) return SetScreenMode(width, height, fullScreen);
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
  s.fitLoneWindows = false;
  if (width != s.screen.width || height != s.screen.height) {
    s.pixels = tavo::sys::ZeroedVector<std::uint16_t>(static_cast<std::size_t>(width) * height);
    s.screen = Surface{width, height, width * 2, s.pixels.data()};
  }
  s.fullScreen = fullScreen;
}

bool IsFullScreen() { return S().fullScreen; }

// Only sets the flag. The fitting happens when ShowWindow shows a hidden top-level window.
void FitScreenToLoneWindows() { S().fitLoneWindows = true; }

void impl::FitScreenToLoneWindow(HWND hwnd) {
  auto& s = S();
  Window* w = W(hwnd);
  // Fits only an unowned top-level window, while there is no main window and no other top-level
  // window is visible.
  if (!s.fitLoneWindows || !w || !IsTopLevel(w) || w->owner || MainWindow()) return;
  for (HWND t : s.tops)
    if (t != hwnd && W(t) && (W(t)->style & WS_VISIBLE)) return;
  const RECT r = w->rect;
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
  if (s.backendOpen) {
    // Calls SetScreenSize and not SetScreenMode, which would switch off fitLoneWindows and stop
    // later windows from being fitted.
    if (width != s.screen.width || height != s.screen.height || s.fullScreen) SetScreenSize(width, height, false);
  } else if (width != s.screen.width || height != s.screen.height || s.fullScreen) {
    // Not open yet: it opens at this size when the window is first drawn.
    s.pixels = tavo::sys::ZeroedVector<std::uint16_t>(static_cast<std::size_t>(width) * height);
    s.screen = Surface{width, height, width * 2, s.pixels.data()};
    s.fullScreen = false;
  }
  // The screen is now exactly as large as the window, so the window must sit at 0,0 to be seen
  // whole.
  if (r.left != 0 || r.top != 0) SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The desktop names the screen after what it shows.
  if (!w->text.empty()) B().SetTitle(text::Big5ToUtf8(w->text));
}

DWORD Now() { return B().Ticks(); }

// Each hook has a single slot, so setting one replaces the previous one.
void SetWindowDestroyedHook(void (*hook)(HWND)) { S().destroyedHook = hook; }
void SetWindowCreateHook(void (*hook)(HWND)) { S().createHook = hook; }

// Counts every entry in the table, children and hidden windows included.
int CountWindows() { return static_cast<int>(S().windows.size()); }

}  // namespace tavo::win
