// Cursors, icons, menus and beeps.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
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

// ---------------------------------------------------------------- cursors, menus, boxes

namespace tavo::win::impl {
// A cursor handle is a number and not a pointer: one of these bases plus a 16-bit id. Since an id
// stays below 0x10000 the two ranges cannot overlap: standard cursor 32512 (0x7F00) becomes
// 0x17F00, and the program's cursor 5 becomes 0x20005.
constexpr std::uintptr_t kStandardCursor = 0x10000;
constexpr std::uintptr_t kResourceCursor = 0x20000;
}  // namespace tavo::win::impl

namespace {
struct CursorResource {
  std::vector<std::uint32_t> argb;
  int width = 0, height = 0, hotX = 0, hotY = 0;
};
// The program's cursors by resource id; they outlive window-system resets.
std::map<int, CursorResource>& CursorResources() {
  static std::map<int, CursorResource> table;
  return table;
}
}  // namespace

namespace tavo::win {
// Copies width * height pixels, so the caller's buffer need not outlive the call. Registering an
// id again replaces its image. The id must fit in 16 bits, or its handle would leave the range
// LoadCursor builds.
bool RegisterCursorImage(int id, const CursorImage& image) {
  if (id <= 0 || id > 0xFFFF || !image.argb || image.width <= 0 || image.height <= 0 || image.width > 64 ||
      image.height > 64)
    return false;
  CursorResource& r = CursorResources()[id];
  r.argb.assign(image.argb, image.argb + static_cast<std::size_t>(image.width) * image.height);
  r.width = image.width;
  r.height = image.height;
  // Keeps the hot spot on the image: 40 on a 32-pixel-wide cursor becomes 31.
  r.hotX = std::clamp(image.hotX, 0, image.width - 1);
  r.hotY = std::clamp(image.hotY, 0, image.height - 1);
  return true;
}
}  // namespace tavo::win

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto id = reinterpret_cast<std::uintptr_t>(name);
  // The program's own cursors are the images registered at start-up; an id
  // without one is not found, as a missing resource.
  if (instance)
    return CursorResources().count(static_cast<int>(id)) ? reinterpret_cast<HCURSOR>(kResourceCursor + id) : nullptr;
  return reinterpret_cast<HCURSOR>(kStandardCursor + id);
}

HMODULE GetModuleHandle(LPCSTR name) {
  // A fixed value that is never dereferenced here. It must not be null, because LoadCursor takes a
  // null instance to mean the standard cursors.
  static const auto self = reinterpret_cast<HMODULE>(std::uintptr_t{0x400000});
  return name ? nullptr : self;
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& s = S();
  HCURSOR old = s.currentCursor;
  // DefWindowProc sets the class cursor again on each WM_SETCURSOR it handles in the client area,
  // so an unchanged handle must not reach the backend.
  if (cursor == old) return old;
  s.currentCursor = cursor;
  auto v = reinterpret_cast<std::uintptr_t>(cursor);
  if (v >= kResourceCursor) {
    auto it = CursorResources().find(static_cast<int>(v - kResourceCursor));
    if (it != CursorResources().end()) {
      const CursorResource& r = it->second;
      B().SetCursorImage(r.argb.data(), r.width, r.height, r.hotX, r.hotY);
      return old;
    }
  }
  // Anything outside the standard range, including a program cursor whose image is not registered,
  // falls back to 32512, the arrow. A null cursor sends 0 instead.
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

int ShowCursor(BOOL show) {
  auto& s = S();
  // Calls nest: from 0, two hides give -2, and one show gives -1, which is still hidden.
  s.cursorCount += show ? 1 : -1;
  B().ShowCursor(s.cursorCount >= 0);
  return s.cursorCount;
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
  // Adding 1 keeps the handle for id 0 from being null, which would read as a failure.
  return IS_INTRESOURCE(name) ? reinterpret_cast<HICON>(reinterpret_cast<std::uintptr_t>(name) + 1) : nullptr;
}

namespace tavo::win::impl {
// The menu table owns the result, so the pointer is good until DestroyMenu erases the entry. An
// unknown handle gives null.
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
}  // namespace tavo::win::impl

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  Window* w = W(hwnd);
  if (!w) return nullptr;
  // The menu is made on first request. A revert puts the three commands back to enabled and, as in
  // Win32, returns null.
  if (!w->sysMenu || revert) {
    if (!w->sysMenu) w->sysMenu = NewMenu();
    Menu* m = M(w->sysMenu);
    m->states = {{SC_RESTORE, MF_ENABLED}, {SC_MINIMIZE, MF_ENABLED}, {SC_CLOSE, MF_ENABLED}};
  }
  return revert ? nullptr : w->sysMenu;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  Menu* m = M(menu);
  if (!m) return 0xFFFFFFFF;
  auto it = m->states.find(item);
  if (it == m->states.end()) return 0xFFFFFFFF;
  // Answers the previous state, or 0xFFFFFFFF for an unknown menu or item. MF_ENABLED is 0, so
  // passing it clears both bits.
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
  // A child window has no menu; in Win32 that slot holds its control id.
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
