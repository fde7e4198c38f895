#pragma once
// The window system's own tables and the helpers its files share. Only the
// files of platform/win include this.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/sys/ZeroedVector.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"

namespace tavo::win::impl {

using tavo::backend::InputEvent;

inline std::string Lower(const char* s) {
  std::string out = s ? s : "";
  for (auto& c : out) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return out;
}

struct WndClassEntry {
  std::string name;
  WNDCLASS wc;
  bool builtin = false;
};

struct Menu {
  std::map<UINT, UINT> states;  // item → MF_ flags
};

struct Window {
  std::uintptr_t id = 0;
  std::string className;
  UINT classStyle = 0;
  HCURSOR classCursor = nullptr;
  HBRUSH classBrush = nullptr;
  bool appClass = false;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // front = top of the z-order
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect;                  // parent's client coordinates, or screen for top-level windows
  RECT frame;                 // the non-client insets (left, top, right, bottom), from WM_NCCALCSIZE
  bool framePending = false;  // WM_NCPAINT due
  std::string text;
  LONG_PTR ctrlId = 0;
  LONG_PTR userData = 0;
  HWND keyDefault = nullptr;  // a dialog's push button the keyboard moved to: Enter presses it
  // A dialog's own font (WM_SETFONT), which WM_GETFONT answers.
  HFONT dialogFont = nullptr;
  LONG_PTR msgResult = 0;
  bool updatePending = false;
  // Shown and not on the screen yet: no frame holding its first paint has
  // been presented. An input already waiting was not given to it, so its
  // first paint is not hurried before that input, and that input does not
  // reach it or its controls.
  bool firstPaintDue = false;
  // Its first paint is done and waits for the frame that presents it.
  bool firstPaintDone = false;
  // The frame that first presented it since it was shown.
  std::uint64_t shownInFrame = 0;
  bool eraseNeeded = false;
  bool noRedraw = false;  // WM_SETREDRAW FALSE: invalidations are dropped
  RECT update;            // client coordinates
  WindowShape shape;
  bool destroying = false;
  bool minimized = false;
  bool maximized = false;
  HMENU sysMenu = nullptr;
  HMENU menu = nullptr;
  bool holdsInstanceLock = false;
};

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
  std::uintptr_t nextId = 0x10000;
  std::vector<HWND> tops;  // top-level windows, front = top
  std::deque<MSG> queue;
  std::vector<Timer> timers;
  std::uint64_t timerOrder = 0;
  UINT_PTR nextTimerId = 0x7FFF0000;
  bool quit = false;
  int quitCode = 0;
  HWND active = nullptr, focus = nullptr, capture = nullptr;
  HWND leaveTracked = nullptr;  // told WM_MOUSELEAVE when the pointer leaves it
  POINT cursor;
  HCURSOR currentCursor = nullptr;
  int cursorCount = 0;
  short keys[256] = {};
  HWND lastClickWnd = nullptr;
  // The window that took the press of each mouse button (left, right,
  // middle) and of each key: a release, a key's repeats and its key-up go
  // only with the press they end.
  HWND pressTaker[3] = {};
  HWND keyTaker[256] = {};
  UINT lastClickMsg = 0;
  DWORD lastClickTime = 0;
  POINT lastClickPt;
  DWORD msgTime = 0;
  POINT msgPt;
  int sendDepth = 0;
  std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
  std::uintptr_t nextMenu = 0x1000;
  // Screen image.
  tavo::sys::ZeroedVector<std::uint16_t> pixels;  // zero until drawn on
  Surface screen;
  bool fullScreen = false;
  bool screenChanged = true;
  // What changed since the last frame: a few rectangles, or all of it.
  std::vector<RECT> dirty;
  bool dirtyAll = true;
  DWORD lastPresent = 0;
  std::uint64_t frames = 0;             // frames presented
  std::uint64_t framesBeforeInput = 0;  // frames presented before the input being routed was taken
  std::vector<HWND> awaitingFrame;      // windows shown and not on the screen yet
  bool backendOpen = false;
  // Set by FitScreenToLoneWindows, cleared when the program sets its
  // screen's size (SetScreenMode, PrepareScreenMode).
  bool fitLoneWindows = false;
  void (*destroyedHook)(HWND) = nullptr;
  void (*createHook)(HWND) = nullptr;
  bool foregroundApp = true;
  bool terminating = false;
  bool textInputOn = false;  // the desktop's text input (and input method) is open
  std::string composition;   // Big5 text being composed by the input method
};

// A window in another process that holds the instance lock (FindWindow).
constexpr std::uintptr_t kForeignBase = 0x7F000000;
extern std::map<std::uintptr_t, int> foreignPids;

inline tavo::backend::Backend& B() { return tavo::backend::Get(); }
inline HWND H(std::uintptr_t id) { return reinterpret_cast<HWND>(id); }
inline std::uintptr_t Id(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }
inline bool IsForeign(HWND h) { return foreignPids.count(Id(h)) != 0; }
inline bool IsTopLevel(const Window* w) { return !(w->style & WS_CHILD) || !w->parent; }
inline RECT Offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
inline bool IsMainWindowStyle(const Window* w) { return IsTopLevel(w) && !w->owner && !(w->style & WS_POPUP); }
inline bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

System& S();
// The frame width the default handling gives a window of these styles: a
// dialog frame or sizing border 3 pixels, a plain border 1.
int DefaultFrameWidth(DWORD style, DWORD exStyle);
// Asks the window for its client area (WM_NCCALCSIZE) and keeps the insets.
void UpdateFrame(HWND h);
bool HasFrame(const Window* w);
// Sends WM_NCPAINT when the frame is due; true when it was.
bool PaintFrame(HWND h);
// Erases the pending update area now, before WM_PAINT is delivered, as a
// window being shown or uncovered is erased: a paint handler that only
// validates still gets its background.
void EraseNow(HWND h);
inline void MarkChanged() {
  S().screenChanged = true;
  S().dirtyAll = true;
}
void MarkChangedRect(const RECT& r);
Window* W(HWND h);
HWND TopLevelOf(HWND h);
POINT WindowOrigin(const Window* w);
POINT ClientOrigin(const Window* w);
RECT WindowScreenRect(const Window* w);
RECT ClientScreenRect(const Window* w);
SIZE ClientSize(const Window* w);
bool ShowsOnScreen(const Window* w);
bool IsEnabledChain(const Window* w);
std::vector<RECT> CoverArea(const Window* w);
std::vector<HWND>& SiblingList(const Window* w);
void EnsureBackend();
void InvalidateWindowPart(Window* w, const RECT& clientRect, bool erase);
void InvalidateScreenArea(const RECT& area);
void InvalidateWholeWindow(Window* w);
LRESULT Send(HWND h, UINT msg, WPARAM wp, LPARAM lp);
void KillTimersOf(HWND h);
bool InSubtree(HWND root, HWND h);
HWND NextActivationCandidate(HWND leaving);
WndClassEntry* FindClass(const char* name);
void ClampToMinMax(HWND h, int& cx, int& cy);
void InsertZ(std::vector<HWND>& list, HWND h, bool topmostAware);
void BringToFront(HWND h);
void DestroyTree(HWND h);
bool ShapeContains(const Window* w, POINT screenPt);
HWND HitWindow(POINT pt, bool& blocked);
WPARAM KeyStateBits();
void Post(HWND h, UINT msg, WPARAM wp, LPARAM lp);
HWND MainWindow();
// While the program asked for it (FitScreenToLoneWindows) and has neither a
// main window nor a screen size of its own, a top-level window it shows
// alone is all the screen holds: the screen takes that window's size and the
// window its corner. Nothing otherwise.
void FitScreenToLoneWindow(HWND hwnd);
void MouseInput(const InputEvent& ev);
void KeyInput(const InputEvent& ev);
void TextInput(const InputEvent& ev);
// A loop threw the input message away unread (see tavo::win::DiscardInput).
void ForgetInput(const MSG& m);
// Takes input from the backend. The loop's own wait (unfiltered) takes it
// only once the queue is empty, so that the posted work before it is done.
void PumpBackend(bool loopWait);
// Tells the shown top-level windows an input comes and paints every window
// with a pending update area (when `paint`), then presents the screen, so
// that an input is read against what it shows.
void ShowPendingBeforeInput(bool paint);
bool Matches(const MSG& m, HWND filter, UINT first, UINT last);
HWND FindPaintWindow(HWND filter);
Timer* DueTimer(HWND filter, DWORD now);
int MsUntilNextTimer(DWORD now);
void PresentIfDue(bool force);
bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait);
bool CanTakeFocus(HWND c);
HWND NextTabStop(HWND dialog, HWND from, bool backward = false);
HWND NextInGroup(HWND dialog, HWND from, bool backward);
void FocusDialogControl(HWND c, bool byArrow);
Menu* M(HMENU h);
HMENU NewMenu();
LRESULT CALLBACK_Dialog(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void RegisterBuiltins();

}  // namespace tavo::win::impl
