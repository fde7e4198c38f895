// The tooltip control: a borderless topmost popup that shows a short text
// after the pointer has rested on a tool. Mouse messages reach it through
// TTM_RELAYEVENT; texts come with the tool or, by callback, from the tool's
// owner through TTN_NEEDTEXT. A text is at most 79 bytes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr std::size_t kMaxText = 79;

// A tool is identified by its owner and id together. With TTF_IDISHWND in flags the id is itself a
// window handle and rect is not used; otherwise rect is in the owner's client coordinates.
struct Tool {
  UINT flags = 0;
  HWND owner = nullptr;
  UINT_PTR id = 0;
  RECT rect;
  bool callback = false;
  std::string text;
  LPARAM param = 0;
};

// The copy takes up to 80 bytes, one more than the limit, so an overlong text still reaches
// FitBig5 longer than the 79 it is given. Null gives an empty text, which Show does not display.
std::string Bounded(const char* s) {
  if (!s) return {};
  std::string t(s, strnlen(s, kMaxText + 1));
  return t.substr(0, FitBig5(t, kMaxText));
}

class ToolTip : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_NCHITTEST:
        // The tip lets mouse input through to the window beneath it, so it does not block the tool
        // it covers.
        return HTTRANSPARENT;
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      case WM_TIMER:
        // Windows timers repeat until killed, so killing it first makes each of the two fire once
        // per SetTimer.
        KillTimer(hwnd, wp);
        if (wp == kShowTimer) Show();
        if (wp == kPopTimer) Hide();
        return 0;
      case TTM_ACTIVATE:
        // A show timer already running is left alone here; Show checks active_ when it fires.
        active_ = wp != 0;
        if (!active_) Hide();
        return 0;
      case TTM_SETDELAYTIME: {
        // Only the low word counts, read as signed; a negative value restores the default.
        // TTDT_AUTOMATIC sets both delays: 300 gives 300 ms before showing and 3000 ms on screen.
        int ms = static_cast<int>(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))));
        if (wp == TTDT_INITIAL || wp == TTDT_AUTOMATIC) initial_ = ms < 0 ? 500 : ms;
        if (wp == TTDT_AUTOPOP || wp == TTDT_AUTOMATIC)
          autopop_ = ms < 0 ? 5000 : (wp == TTDT_AUTOMATIC ? 10 * ms : ms);
        return 0;
      }
      case TTM_ADDTOOL: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lp);
        if (!ti) return FALSE;
        Tool t;
        t.flags = ti->uFlags;
        t.owner = ti->hwnd;
        t.id = ti->uId;
        t.rect = ti->rect;
        t.callback = ti->lpszText == LPSTR_TEXTCALLBACK;
        // A resource number in place of a pointer must not be read as a string, so such a tool
        // keeps an empty text.
        if (!t.callback && ti->lpszText && !IS_INTRESOURCE(ti->lpszText)) t.text = Bounded(ti->lpszText);
        t.param = ti->lParam;
        // Adding a tool with the same owner and id replaces the earlier entry, so the list holds
        // no duplicates.
        tools_.erase(std::remove_if(tools_.begin(), tools_.end(), [&](const Tool& o) { return Same(o, *ti); }),
                     tools_.end());
        tools_.push_back(t);
        return TRUE;
      }
      case TTM_DELTOOL: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lp);
        if (!ti) return 0;
        if (current_ >= 0 && Same(tools_[static_cast<std::size_t>(current_)], *ti)) Hide(), current_ = -1;
        tools_.erase(std::remove_if(tools_.begin(), tools_.end(), [&](const Tool& o) { return Same(o, *ti); }),
                     tools_.end());
        // current_ is an index, and erasing shifts the entries behind it, so it is dropped
        // whichever tool went. The next mouse move finds the tool again.
        current_ = -1;
        return 0;
      }
      case TTM_UPDATETIPTEXT: {
        auto* ti = reinterpret_cast<const TOOLINFO*>(lp);
        for (Tool& t : tools_)
          if (ti && Same(t, *ti)) {
            t.callback = ti->lpszText == LPSTR_TEXTCALLBACK;
            t.text = t.callback ? "" : Bounded(ti->lpszText);
          }
        return 0;
      }
      case TTM_GETTEXT: {
        auto* ti = reinterpret_cast<TOOLINFO*>(lp);
        if (!ti || !ti->lpszText) return 0;
        // The caller's buffer is taken to hold 80 bytes, the longest text and its terminator.
        for (const Tool& t : tools_)
          if (Same(t, *ti)) CopyOut(TextOf(t), ti->lpszText, static_cast<int>(kMaxText + 1));
        return 0;
      }
      case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(tools_.size());
      case TTM_POP:
        Hide();
        return 0;
      case TTM_RELAYEVENT:
        if (lp) Relay(*reinterpret_cast<const MSG*>(lp));
        return 0;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  static bool Same(const Tool& t, const TOOLINFO& ti) { return t.owner == ti.hwnd && t.id == ti.uId; }

  // The tool under a screen point, or −1.
  int ToolAt(POINT pt) const {
    // The first match wins, so where tools overlap the one added earlier is found. Right and
    // bottom edges are outside: a tool from 0 to 20 covers 0 to 19.
    for (std::size_t i = 0; i < tools_.size(); ++i) {
      const Tool& t = tools_[i];
      RECT r;
      if (t.flags & TTF_IDISHWND) {
        HWND w = reinterpret_cast<HWND>(t.id);
        if (!IsWindowVisible(w) || !GetWindowRect(w, &r)) continue;
      } else {
        POINT a{t.rect.left, t.rect.top}, b{t.rect.right, t.rect.bottom};
        if (!ClientToScreen(t.owner, &a) || !ClientToScreen(t.owner, &b)) continue;
        r = RECT{a.x, a.y, b.x, b.y};
      }
      if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
  }

  void Relay(const MSG& m) {
    if (!active_) return;
    POINT pt{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    switch (m.message) {
      case WM_MOUSEMOVE: {
        // The relayed position is relative to the window that got the message, while ToolAt and
        // Show work in screen coordinates.
        ClientToScreen(m.hwnd, &pt);
        at_ = pt;
        int tool = ToolAt(pt);
        // Moving within one tool does not restart the timer, so the delay counts from entering it.
        // at_ is already updated, so the tip appears at the latest position.
        if (tool == current_) return;
        Hide();
        current_ = tool;
        if (tool >= 0) SetTimer(hwnd, kShowTimer, static_cast<UINT>(initial_), nullptr);
        return;
      }
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_MBUTTONUP:
        // current_ stays set, so after a click the tip does not return until the pointer has left
        // this tool.
        Hide();
        KillTimer(hwnd, kShowTimer);
        return;
      default:
        return;
    }
  }

  // A callback tool's owner is asked on every call and nothing is stored in the tool. The owner
  // may fill szText or point lpszText at its own string.
  std::string TextOf(const Tool& t) {
    if (!t.callback) return t.text;
    NMTTDISPINFO di;
    di.uFlags = t.flags;
    di.lParam = t.param;
    di.hdr.hwndFrom = hwnd;
    di.hdr.idFrom = t.id;
    di.hdr.code = TTN_NEEDTEXT;
    if (t.owner) SendMessage(t.owner, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&di));
    di.szText[sizeof di.szText - 1] = '\0';  // whatever the owner wrote, the buffer ends here
    if (di.lpszText && IS_INTRESOURCE(di.lpszText)) return {};
    return Bounded(di.lpszText ? di.lpszText : di.szText);
  }

  void Show() {
    if (!active_ || current_ < 0 || current_ >= static_cast<int>(tools_.size())) return;
    shown_ = TextOf(tools_[static_cast<std::size_t>(current_)]);
    // Asking for the text may run the owner's code, which can destroy this window, so members are
    // touched only after Alive.
    if (!Alive() || shown_.empty()) return;
    SIZE sz = TextSize(font, shown_);
    int w = sz.cx + 8, h = sz.cy + 4;
    // The inner max keeps the upper bound from falling below 0 when the tip is wider than the
    // screen, as std::clamp needs ordered bounds.
    int x = std::clamp(static_cast<int>(at_.x), 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
    int y = at_.y + 20;
    // Near the bottom the tip flips above the pointer. With a height of 18 on a 768 screen and the
    // pointer at 740, 760 + 18 is too low, so y becomes 718.
    if (y + h > GetSystemMetrics(SM_CYSCREEN)) y = at_.y - h - 4;
    // The window gets its size and place while still not shown, so the owner can measure or move
    // it during TTN_SHOW.
    SetWindowPos(hwnd, HWND_TOPMOST, x, y, w, h, SWP_NOACTIVATE);
    // The tool's owner is told before the tip shows; answering non-zero it
    // has placed the tip itself, and the tip stays where it was put.
    const Tool& tool = tools_[static_cast<std::size_t>(current_)];
    NMHDR shown;
    shown.hwndFrom = hwnd;
    shown.idFrom = tool.id;
    shown.code = TTN_SHOW;
    const LRESULT placed = tool.owner ? SendMessage(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&shown)) : 0;
    if (!Alive()) return;
    if (placed) SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else SetWindowPos(hwnd, HWND_TOPMOST, x, y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Redraw();
    SetTimer(hwnd, kPopTimer, static_cast<UINT>(autopop_), nullptr);
  }

  // Only the pop timer is stopped; a caller that must also cancel a pending tip kills kShowTimer
  // itself.
  void Hide() {
    KillTimer(hwnd, kPopTimer);
    if (IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_HIDE);
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    FillColor(p.dc, rc, GetSysColor(COLOR_INFOBK));
    FrameRect(p.dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(p.dc, GetSysColor(COLOR_INFOTEXT));
    DrawLabel(p.dc, shown_, RECT{rc.left + 4, rc.top, rc.right, rc.bottom}, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }

  std::vector<Tool> tools_;
  // Index into tools_ of the tool under the pointer, or −1.
  int current_ = -1;
  bool active_ = true;
  int initial_ = 500;
  int autopop_ = 5000;
  POINT at_;
  // The text fetched by Show, kept so that repainting does not ask the owner again.
  std::string shown_;
};

}  // namespace

LRESULT ToolTipProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ToolTip>(h, m, w, l); }

}  // namespace tavo::controls
