// The message queue, the wait for the next message and timers.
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
bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

HWND FindPaintWindow(HWND filter) {
  std::vector<HWND> stack(S().tops.rbegin(), S().tops.rend());
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    Window* w = W(h);
    if (!w || !ShowsOnScreen(w)) continue;
    if ((w->updatePending || w->framePending) && (!filter || h == filter || IsChild(filter, h))) return h;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

Timer* DueTimer(HWND filter, DWORD now) {
  Timer* best = nullptr;
  for (auto& t : S().timers) {
    if (static_cast<std::int32_t>(now - t.due) < 0) continue;
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!best || static_cast<std::int32_t>(t.due - best->due) < 0 || (t.due == best->due && t.order < best->order))
      best = &t;
  }
  return best;
}

int MsUntilNextTimer(DWORD now) {
  int best = -1;
  for (auto& t : S().timers) {
    int d = std::max<std::int32_t>(0, static_cast<std::int32_t>(t.due - now));
    if (best < 0 || d < best) best = d;
  }
  return best;
}

namespace {
// A window shown is on the screen from the frame presented (or the screen
// found unchanged) once it has nothing left to paint: its first paint done,
// or nothing to paint at all (a view that draws itself straight to the
// screen, a window whose redraw is off).
void MarkPresentedWindows() {
  auto& s = S();
  auto& waiting = s.awaitingFrame;
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                               [&](HWND h) {
                                 Window* w = W(h);
                                 if (!w || !w->firstPaintDue) return true;
                                 if (!w->firstPaintDone && (w->updatePending || w->framePending)) return false;
                                 w->firstPaintDue = false;
                                 w->firstPaintDone = false;
                                 w->shownInFrame = s.frames;
                                 return true;
                               }),
                waiting.end());
}

// A window's first paint waits for the frame that shows it.
bool FirstPaintWaits() {
  for (HWND h : S().awaitingFrame)
    if (Window* w = W(h); w && w->firstPaintDue && w->firstPaintDone) return true;
  return false;
}
}  // namespace

void PresentIfDue(bool force) {
  auto& s = S();
  DWORD now = B().Ticks();
  if (!s.screenChanged) {
    MarkPresentedWindows();
    return;
  }
  // A window that appeared is not held back by the frame rate: until its
  // frame is presented it takes no input.
  if (!force && now - s.lastPresent < 15 && !FirstPaintWaits()) return;
  EnsureBackend();
  s.screenChanged = false;
  s.lastPresent = now;
  if (s.dirtyAll)
    B().Present(s.screen, nullptr, 0);
  else
    B().Present(s.screen, s.dirty.data(), static_cast<int>(s.dirty.size()));
  s.dirty.clear();
  s.dirtyAll = false;
  ++s.frames;
  MarkPresentedWindows();
  if (!B().IsHeadless()) tavo::backend::FirstFramePresented();
}

void PaintPending() {
  // Once each, in the order the loop paints them; what a paint invalidates
  // again waits for the loop's own WM_PAINT. A window just shown keeps its
  // first paint for after the input: a message that appeared as the player
  // clicked is not closed by that click, which was never given to it. One
  // already painted (UpdateWindow) but not presented takes no part in this
  // input either: the frame presented for it comes after the input.
  std::vector<HWND> pending;
  std::vector<HWND> stack(S().tops.rbegin(), S().tops.rend());
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    Window* w = W(h);
    if (!w || !ShowsOnScreen(w) || (w->firstPaintDue && !w->firstPaintDone)) continue;
    if (w->updatePending || w->framePending) pending.push_back(h);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(*it);
  }
  for (HWND p : pending) {
    if (PaintFrame(p) && !(W(p) && W(p)->updatePending)) continue;
    EraseNow(p);
    if (W(p) && W(p)->updatePending) Send(p, WM_PAINT, 0, 0);
  }
}

void ShowPendingBeforeInput(bool paint) {
  static bool showing = false;  // a paint handler that looks at the queue
  if (showing) return;
  showing = true;
  if (paint) {
    std::vector<HWND> tops;
    for (HWND t : S().tops)
      if (W(t) && ShowsOnScreen(W(t))) tops.push_back(t);
    for (HWND t : tops)
      if (W(t)) Send(t, WM_INPUTCOMING, 0, 0);
    PaintPending();
  }
  PresentIfDue(true);
  showing = false;
}

bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait) {
  auto& s = S();
  // A look for a quit alone takes no input: the input stays for a loop that
  // paints and presents what changed before it reads it, so that it is read
  // against what the player saw. A quit is posted by the loops that take
  // input (an end asked from outside among them).
  const bool quitOnly = first == WM_QUIT && last == WM_QUIT;
  for (;;) {
    if (!quitOnly) PumpBackend(!filter && first == 0 && last == 0);
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
      if (!Matches(*it, filter, first, last)) continue;
      MSG m = *it;
      if (remove) s.queue.erase(it);
      *out = m;
      s.msgTime = m.time;
      s.msgPt = m.pt;
      return true;
    }
    // A quit answers an unfiltered wait and one whose range holds WM_QUIT.
    if (s.quit && ((first == 0 && last == 0) || (first <= WM_QUIT && WM_QUIT <= last))) {
      *out = MSG{};
      out->message = WM_QUIT;
      out->wParam = static_cast<WPARAM>(s.quitCode);
      if (remove && !s.terminating) s.quit = false;
      return true;
    }
    DWORD now = B().Ticks();
    if (first == 0 && last == 0) {
      if (HWND p = FindPaintWindow(filter)) {
        // The frame is painted on the spot, before the client area's turn.
        if (PaintFrame(p) && !(W(p) && W(p)->updatePending)) continue;
        EraseNow(p);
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
        if (remove) t->due = now + t->period;
        return true;
      }
    }
    if (!wait) {
      PresentIfDue(false);
      return false;
    }
    PresentIfDue(true);
    B().Wait(MsUntilNextTimer(now));
  }
}

}  // namespace tavo::win::impl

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
  if (NextMessage(&m, nullptr, 0, 0, false, false)) return TRUE;
  PresentIfDue(true);
  B().Wait(MsUntilNextTimer(B().Ticks()));
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  int ch = 0;
  switch (msg->wParam) {
    case VK_RETURN:
      ch = 13;
      break;
    case VK_ESCAPE:
      ch = 27;
      break;
    case VK_BACK:
      ch = 8;
      break;
    case VK_TAB:
      ch = 9;
      break;
    default:
      return FALSE;
  }
  Post(msg->hwnd, WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, B().Ticks());
    return 0;
  }
  if (!W(msg->hwnd)) return 0;
  return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---------------------------------------------------------------- timers

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  auto& s = S();
  if (hwnd && !W(hwnd)) return 0;
  if (!hwnd) {
    if (!proc) return 0;
    id = s.nextTimerId++;
  }
  UINT period = std::max<UINT>(elapseMs, 10);  // as Windows: no timer faster than 10 ms
  DWORD now = B().Ticks();
  for (auto& t : s.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.period = period;
      t.due = now + period;
      t.proc = proc;
      return id ? id : 1;
    }
  s.timers.push_back(Timer{hwnd, id, period, now + period, proc, s.timerOrder++});
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& t = S().timers;
  auto it = std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
  if (it == t.end()) return FALSE;
  t.erase(it);
  return TRUE;
}
