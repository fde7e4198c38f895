// Input from the backend routed to windows as messages.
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

// ---------------------------------------------------------------- messages

namespace tavo::win::impl {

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

namespace {
// A window is on the screen from the frame that presented its first paint,
// not from the paint (UpdateWindow paints before any frame). One not on the
// screen when the input came (not painted, painted and not presented, or
// presented only by the frame shown just before this input was routed) does
// not take a press, a click or a key, nor do its controls: the player gave
// it to what the screen showed, and that has gone under the window, so it
// is dropped; the button's state is still taken. A window with no paint to
// come (its redraw off) is not left deaf waiting for one.
bool NotShownYet(HWND h) {
  const auto& s = S();
  for (Window* w = W(h); w; w = IsTopLevel(w) ? nullptr : W(w->parent)) {
    if (w->firstPaintDue && (w->updatePending || w->framePending || w->firstPaintDone)) return true;
    if (w->shownInFrame > s.framesBeforeInput) return true;
  }
  return false;
}

// A release, a key's repeats and its key-up go with the press they end: to
// the window that took the press or another window of its top-level window
// (the capture holder, a control the pointer was dragged onto, the control
// the focus moved to). A window that never took the press (it was dropped,
// given before the window showed, or taken by a window that closed on it)
// does not get them: a chooser closed by a right press leaves its release
// to nothing, not to the map beneath it.
bool EndsItsPress(HWND taker, HWND target) {
  return taker && W(taker) && target && TopLevelOf(taker) == TopLevelOf(target);
}
}  // namespace

void ForgetInput(const MSG& m) {
  auto& s = S();
  auto forget = [&](HWND& taker) {
    if (taker == m.hwnd) taker = nullptr;
  };
  switch (m.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      forget(s.pressTaker[0]);
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      forget(s.pressTaker[1]);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      forget(s.pressTaker[2]);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!(m.lParam & (1 << 30))) forget(s.keyTaker[m.wParam & 0xFF]);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The holder would wait for the release for ever.
      if (s.capture && s.capture == m.hwnd) ReleaseCapture();
      break;
    default:
      break;
  }
  // A press nobody took is not the first of a double click.
  if (m.message >= WM_LBUTTONDOWN && m.message <= WM_MBUTTONDBLCLK && s.lastClickWnd == m.hwnd)
    s.lastClickWnd = nullptr;
}

void MouseInput(const InputEvent& ev) {
  auto& s = S();
  s.cursor = POINT{ev.x, ev.y};
  bool blocked = false;
  HWND target = s.capture && W(s.capture) ? s.capture : HitWindow(s.cursor, blocked);
  // The tracked window hears once that the pointer left it: onto another
  // window (a child of its own among them) or off every window.
  if (s.leaveTracked && !s.capture && s.leaveTracked != target) {
    Post(s.leaveTracked, WM_MOUSELEAVE, 0, 0);
    s.leaveTracked = nullptr;
  }
  using T = InputEvent::Type;
  int b = ev.button == 2 ? 1 : (ev.button == 3 ? 2 : 0);
  static const UINT down[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const UINT up[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static const UINT dbl[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
  static const int vk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  if (ev.type == T::MouseDown) s.keys[vk[b]] = static_cast<short>(0x8000);
  if (ev.type == T::MouseUp) s.keys[vk[b]] = 0;
  // Who takes this press is known only once it is posted below.
  HWND taker = s.pressTaker[b];
  if (ev.type == T::MouseDown || ev.type == T::MouseUp) s.pressTaker[b] = nullptr;
  if (ev.type == T::MouseUp && !EndsItsPress(taker, target)) return;
  if (blocked) {
    if (ev.type == T::MouseDown) {
      B().Beep();  // a click on a window behind a modal dialog
      HWND popup = GetLastActivePopup(target);
      if (popup && popup != target) SetActiveWindow(popup);
    }
    return;
  }
  if (!target) return;
  if (ev.type != T::MouseMove && NotShownYet(target)) return;
  POINT cp = s.cursor;
  ScreenToClient(target, &cp);
  LPARAM lp = MAKELPARAM(cp.x, cp.y);
  // Outside the client area (a frame) the window says what is there, and
  // gets the non-client messages with screen coordinates.
  int hit = HTCLIENT;
  if (!s.capture && !Contains(ClientScreenRect(W(target)), s.cursor)) {
    hit = static_cast<int>(Send(target, WM_NCHITTEST, 0, MAKELPARAM(s.cursor.x, s.cursor.y)));
    if (!W(target)) return;
  }
  const bool nonClient = hit != HTCLIENT;
  const LPARAM screenLp = MAKELPARAM(s.cursor.x, s.cursor.y);
  if (ev.type == T::MouseMove) {
    if (!s.capture) Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, WM_MOUSEMOVE));
    if (nonClient) {
      Post(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), screenLp);
      return;
    }
    if (!s.queue.empty() && s.queue.back().message == WM_MOUSEMOVE && s.queue.back().hwnd == target)
      s.queue.pop_back();  // only the latest position matters
    Post(target, WM_MOUSEMOVE, KeyStateBits(), lp);
    return;
  }
  if (ev.type == T::MouseDown) {
    HWND top = TopLevelOf(target);
    if (!s.capture && top && s.active != top) {
      LRESULT r = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit, down[b]));
      if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0) {
        if (W(top)) SetActiveWindow(top);
      }
      if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return;
      if (!W(target)) return;
    }
    if (nonClient) {
      Post(target, WM_NCLBUTTONDOWN + 3 * static_cast<UINT>(b), static_cast<WPARAM>(hit), screenLp);
      s.pressTaker[b] = target;
      return;
    }
    Window* w = W(target);
    DWORD now = B().Ticks();
    UINT msg = down[b];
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
    s.pressTaker[b] = target;
    return;
  }
  if (ev.type == T::MouseUp) {
    if (nonClient)
      Post(target, WM_NCLBUTTONUP + 3 * static_cast<UINT>(b), static_cast<WPARAM>(hit), screenLp);
    else
      Post(target, up[b], KeyStateBits(), lp);
  }
}

void KeyInput(const InputEvent& ev) {
  auto& s = S();
  int vk = ev.key & 0xFF;
  bool downEv = ev.type == InputEvent::Type::KeyDown;
  bool repeat = downEv && s.keys[vk] < 0;
  s.keys[vk] = downEv ? static_cast<short>(0x8000) : 0;
  HWND target = s.focus && W(s.focus) ? s.focus : s.active;
  if (downEv && !repeat) {
    s.keyTaker[vk] = nullptr;
    if (!target || !W(target) || NotShownYet(target)) return;
    s.keyTaker[vk] = target;
  } else {
    // Enter held through a question that appeared is not the question's.
    const HWND taker = s.keyTaker[vk];
    if (!downEv) s.keyTaker[vk] = nullptr;
    if (!EndsItsPress(taker, target)) return;
  }
  bool alt = s.keys[VK_MENU] < 0;
  UINT msg = downEv ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lp = 1 | (repeat ? (1 << 30) : 0) | (downEv ? 0 : static_cast<LPARAM>(3) << 30);
  Post(target, msg, static_cast<WPARAM>(vk), lp);
}

void TextInput(const InputEvent& ev) {
  auto& s = S();
  HWND target = s.focus && W(s.focus) ? s.focus : s.active;
  if (!target || NotShownYet(target)) return;
  // Typed text Big5 cannot hold is refused whole; a double-byte character
  // arrives as two WM_CHARs, lead byte first.
  std::string bytes;
  if (!text::Utf8ToBig5(ev.text, bytes)) {
    B().Beep();
    return;
  }
  for (char c : bytes) Post(target, WM_CHAR, static_cast<unsigned char>(c), 1);
}

namespace {
// An input that acts on what lies under the pointer or has the focus. The
// pointer's own move only lights and shows things (a highlight, a tip, the
// cursor), which the next frame presents; it needs no frame of its own.
bool ActsOnWhatShows(const InputEvent& ev) {
  using T = InputEvent::Type;
  switch (ev.type) {
    case T::MouseDown:
    case T::MouseUp:
    case T::Wheel:
    case T::KeyDown:
    case T::KeyUp:
    case T::Text:
      return true;
    case T::MouseMove:
      return (KeyStateBits() & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;  // a drag
    default:
      return false;
  }
}
}  // namespace

void PumpBackend(bool loopWait) {
  auto& s = S();
  // Typed text is taken while an edit has the focus (the input method with
  // it); elsewhere keys are only keys.
  Window* focused = W(s.focus);
  const bool wantText = focused && Lower(focused->className.c_str()) == "edit";
  if (wantText != s.textInputOn) tavo::win::EnableTextInput(wantText, wantText ? ClientScreenRect(focused) : RECT{});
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
  // An input is read against what the screen showed when it came. So the
  // loop's own wait takes the next input only once the work posted before it
  // is done, and what that work, an idle pass, a timer or a task's step
  // changed (a view moved by an edge-scroll step, a town rebuilt, rows
  // refilled, a page turned) is painted and presented before an input that
  // acts is routed, so a click lands on the picture the player was shown;
  // windows that keep rows for their next tick are told first, so the rows
  // are in that picture. A window that has just appeared keeps its first
  // paint for after the input, which is not its own (see PaintPending and
  // NotShownYet). Only what is invalid is painted, and the frame holds only
  // the changed parts, so a still screen costs nothing.
  InputEvent ev;
  while (!inputQueued() && (!loopWait || s.queue.empty()) && B().Poll(ev)) {
    using T = InputEvent::Type;
    // The input was given to the frames presented before it was taken; the
    // one presented for it below shows only what it will act on.
    s.framesBeforeInput = s.frames;
    if (ActsOnWhatShows(ev)) ShowPendingBeforeInput(loopWait);
    switch (ev.type) {
      case T::MouseMove:
      case T::MouseDown:
      case T::MouseUp:
        MouseInput(ev);
        break;
      case T::Wheel: {
        HWND target = s.focus && W(s.focus) ? s.focus : s.active;
        if (target && !NotShownYet(target))
          Post(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(KeyStateBits()), ev.wheel),
               MAKELPARAM(s.cursor.x, s.cursor.y));
        break;
      }
      case T::KeyDown:
      case T::KeyUp:
        KeyInput(ev);
        break;
      case T::Text:
        TextInput(ev);
        break;
      case T::Quit: {
        HWND main = MainWindow();
        if (main)
          Post(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
          PostQuitMessage(0);
        break;
      }
      case T::Terminate:
        // Asked to end from outside (SIGTERM, SIGINT): every loop ends now,
        // with no question asked.
        s.terminating = true;
        PostQuitMessage(0);
        break;
      case T::Minimized:
      case T::Restored: {
        HWND main = MainWindow();
        bool minimized = ev.type == T::Minimized;
        if (main && (IsIconic(main) != 0) != minimized) ShowWindow(main, minimized ? SW_MINIMIZE : SW_RESTORE);
        break;
      }
      case T::Composition: {
        HWND target = s.focus && W(s.focus) ? s.focus : nullptr;
        std::string big5;
        // What Big5 cannot show is left out of the preview; it is refused when typed.
        if (!text::Utf8ToBig5(ev.text, big5)) big5.clear();
        const bool was = !s.composition.empty();
        s.composition = big5;
        if (!target) break;
        if (!was && !big5.empty()) Post(target, WM_IME_STARTCOMPOSITION, 0, 0);
        Post(target, WM_IME_COMPOSITION, 0, 0);
        if (was && big5.empty()) Post(target, WM_IME_ENDCOMPOSITION, 0, 0);
        break;
      }
      case T::DisplayChange: {
        // As the system tells every top-level window, and a frame passes it
        // on to the windows inside it: each gets the new desktop size.
        std::vector<HWND> all;
        std::vector<HWND> pending(s.tops.begin(), s.tops.end());
        while (!pending.empty()) {
          HWND h = pending.back();
          pending.pop_back();
          all.push_back(h);
          if (Window* w = W(h)) pending.insert(pending.end(), w->children.begin(), w->children.end());
        }
        for (HWND h : all)
          if (W(h)) Send(h, WM_DISPLAYCHANGE, 32, MAKELPARAM(ev.x, ev.y));
        break;
      }
      case T::Activate:
      case T::Deactivate: {
        bool on = ev.type == T::Activate;
        if (s.foregroundApp == on) break;
        s.foregroundApp = on;
        std::vector<HWND> tops = s.tops;
        for (HWND t : tops) Send(t, WM_ACTIVATEAPP, on, 0);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace tavo::win::impl

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  using namespace tavo::win::impl;
  auto& s = S();
  if (!track || !W(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_CANCEL) {
    if ((track->dwFlags & TME_LEAVE) && s.leaveTracked == track->hwndTrack) s.leaveTracked = nullptr;
    return TRUE;
  }
  if (!(track->dwFlags & TME_LEAVE)) return TRUE;
  bool blocked = false;
  if (HitWindow(s.cursor, blocked) != track->hwndTrack) {
    Post(track->hwndTrack, WM_MOUSELEAVE, 0, 0);  // already elsewhere
    return TRUE;
  }
  s.leaveTracked = track->hwndTrack;
  return TRUE;
}

void tavo::win::DiscardInput(const MSG& m) { ForgetInput(m); }
