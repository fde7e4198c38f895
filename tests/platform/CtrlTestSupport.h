#pragma once
// Control tests: a host window that records what its controls tell it, and
// scripted mouse and keys aimed at a control's client coordinates.
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/platform/WinTestSupport.h"

namespace ctrltest {

// What a control sent its parent.
struct Event {
  UINT msg = 0;
  int id = 0;
  int code = 0;      // WM_COMMAND notification, WM_NOTIFY code, scroll code
  int item = -1;     // list view row, draw-item item, tab
  int sub = 0;       // list view column, scroll position
  UINT state = 0;    // draw-item state, list view new state
  RECT rect;         // draw-item rectangle
  LPARAM param = 0;  // item data
};

struct HostLog {
  std::vector<Event> events;
  UINT measureHeight = 0;        // answer to WM_MEASUREITEM when not 0
  HBRUSH staticBrush = nullptr;  // answer to WM_CTLCOLORSTATIC when set
  bool refuseTabChange = false;  // answer TCN_SELCHANGING with TRUE
  bool stepTabOnKey = false;     // TCN_KEYDOWN's arrows select the next tab and give it the focus
  // Events of one kind (message and, when not −1, code).
  std::vector<Event> Of(UINT msg, int code = -1) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.msg == msg && (code == -1 || e.code == code)) out.push_back(e);
    return out;
  }
  int Count(UINT msg, int code = -1) const { return static_cast<int>(Of(msg, code).size()); }
};

HostLog& Log();
// Registers "CtrlHost" (idempotent per window system reset) and makes a
// visible top-level host at (x, y) with the given client size.
HWND MakeHost(int x, int y, int cx, int cy, DWORD style = WS_POPUP | WS_VISIBLE);
HWND MakeControl(HWND host, const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy, int id);

class CtrlTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Log() = HostLog{};
  }
  // Mouse actions at a control's client point; each first lets the
  // double-click time pass, so that separate clicks stay single. Each acts
  // on what is on the screen: a window just made is shown first, as the
  // player would see it before clicking it.
  void Click(HWND h, int x, int y, bool pump = true) {
    Drain();
    POINT p{x, y};
    ClientToScreen(h, &p);
    backend_->Advance(600);
    backend_->Click(p.x, p.y);
    if (pump) Drain();
  }
  void DoubleClick(HWND h, int x, int y) {
    Drain();
    POINT p{x, y};
    ClientToScreen(h, &p);
    backend_->Advance(600);
    backend_->Click(p.x, p.y);
    backend_->Click(p.x, p.y);
    Drain();
  }
  void Press(HWND h, int x, int y) {
    Drain();
    POINT p{x, y};
    ClientToScreen(h, &p);
    backend_->Advance(600);
    backend_->MouseMove(p.x, p.y);
    backend_->MouseButton(1, true, p.x, p.y);
    Drain();
  }
  void MoveTo(HWND h, int x, int y) {
    POINT p{x, y};
    ClientToScreen(h, &p);
    backend_->MouseMove(p.x, p.y);
    Drain();
  }
  void Release(HWND h, int x, int y) {
    Drain();
    POINT p{x, y};
    ClientToScreen(h, &p);
    backend_->MouseButton(1, false, p.x, p.y);
    Drain();
  }
  void Key(int vk) {
    Drain();
    backend_->PressKey(vk);
    Drain();
  }
  void WithKey(int modifier, int vk) {
    Drain();
    backend_->Key(modifier, true);
    backend_->PressKey(vk);
    backend_->Key(modifier, false);
    Drain();
  }
  void ClickWith(int modifier, HWND h, int x, int y) {
    Drain();
    backend_->Key(modifier, true);
    Click(h, x, y, false);
    backend_->Key(modifier, false);
    Drain();
  }
  // Runs the queue through a dialog's keyboard handling.
  static void DrainDialog(HWND dialog) {
    MSG m;
    for (int guard = 0; guard < 10000 && ::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
      if (m.message == WM_QUIT) break;
      if (!IsDialogMessage(dialog, &m)) {
        ::TranslateMessage(&m);
        ::DispatchMessage(&m);
      }
    }
  }
};

}  // namespace ctrltest
