// The scroll bar control. Like Win32's it only reports: the parent hears
// WM_HSCROLL or WM_VSCROLL with a scroll code and moves the position itself;
// while the thumb is dragged the bar shows the tracked position.
#include <algorithm>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

// Turns mouse, key, wheel and timer input into scroll codes for the parent, and wraps the control
// in the Win32-style functions at the end. Input ends in Report; pos_ changes only in Set, which
// the SBM_ messages and SetScrollInfo reach. The geometry helpers convert a position to pixels for
// Paint and PartAt, and Drag converts back. A press begins in Press, which takes the capture, and
// ends in Release once the capture is gone. The parent may destroy the control while handling a
// report, so code that continues after one checks Alive first.
enum class Part { None, LineUp, LineDown, PageUp, PageDown, Thumb };
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 400;
constexpr UINT kRepeat = 50;

class ScrollBar : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_PAINT:
        Paint();
        return 0;
      // Without this answer a dialog would use the arrow keys to move between its controls.
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case SBM_SETPOS: {
        // Set returns the new, clamped position, but this message answers with the previous one,
        // so it is saved first.
        int old = pos_;
        SCROLLINFO si;
        si.fMask = SIF_POS;
        si.nPos = static_cast<int>(wp);
        Set(si, lp != 0);
        return old;
      }
      case SBM_GETPOS:
        return pos_;
      case SBM_SETRANGE:
      case SBM_SETRANGEREDRAW: {
        SCROLLINFO si;
        si.fMask = SIF_RANGE;
        // Going through the signed pointer-sized type keeps a negative minimum, such as -5,
        // intact.
        si.nMin = static_cast<int>(static_cast<std::intptr_t>(wp));
        si.nMax = static_cast<int>(lp);
        Set(si, msg == SBM_SETRANGEREDRAW);
        return pos_;
      }
      case SBM_GETRANGE:
        if (wp) *reinterpret_cast<int*>(wp) = min_;
        if (lp) *reinterpret_cast<int*>(lp) = max_;
        return 0;
      case SBM_SETSCROLLINFO:
        return lp ? Set(*reinterpret_cast<const SCROLLINFO*>(lp), wp != 0) : pos_;
      case SBM_GETSCROLLINFO: {
        auto* si = reinterpret_cast<SCROLLINFO*>(lp);
        if (!si) return FALSE;
        if (si->fMask & SIF_RANGE) si->nMin = min_, si->nMax = max_;
        if (si->fMask & SIF_PAGE) si->nPage = page_;
        if (si->fMask & SIF_POS) si->nPos = pos_;
        if (si->fMask & SIF_TRACKPOS) si->nTrackPos = pressed_ == Part::Thumb ? track_ : pos_;
        return TRUE;
      }
      case WM_LBUTTONDOWN:
      // Where a fast second click arrives as a double click, it must count as another press or
      // quick clicking would lose steps.
      case WM_LBUTTONDBLCLK:
        Press(Along(lp));
        return 0;
      case WM_MOUSEMOVE:
        if (pressed_ == Part::Thumb && GetCapture() == hwnd) Drag(Along(lp));
        return 0;
      case WM_LBUTTONUP:
        // Only the capture is dropped here. The resulting WM_CAPTURECHANGED runs Release, so a
        // press ends the same way when another window takes the capture.
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
      case WM_CAPTURECHANGED:
        Release();
        return 0;
      case WM_TIMER:
        if (wp == kRepeatTimer) Repeat();
        return 0;
      case WM_KEYDOWN: {
        const int code = ScrollCodeForKey(static_cast<UINT>(wp), true);
        if (code < 0) return 0;
        Report(code);
        if (Alive()) Report(SB_ENDSCROLL);
        return 0;
      }
      case WM_MOUSEWHEEL: {
        // Three lines a notch, away from the user scrolling up.
        int notches = static_cast<short>(HIWORD(wp)) / WHEEL_DELTA;
        // A delta of 240 is two notches and sends six line codes, then one SB_ENDSCROLL. A delta
        // below one notch divides to zero and sends nothing.
        for (int i = 0; i < 3 * std::abs(notches) && Alive(); ++i) Report(notches > 0 ? SB_LINEUP : SB_LINEDOWN);
        if (notches && Alive()) Report(SB_ENDSCROLL);
        return 0;
      }
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

  // Applies the fields named in fMask, then clamps page and position even if they were not named,
  // because a smaller range can invalidate both. The order matters: MaxPos needs the final range
  // and page. With range 0 to 9 and page 50, the page becomes 10 and the position can only be 0.
  int Set(const SCROLLINFO& si, bool redraw) {
    if (si.fMask & SIF_RANGE) {
      min_ = si.nMin;
      max_ = std::max(si.nMin, si.nMax);
    }
    if (si.fMask & SIF_PAGE) page_ = si.nPage;
    page_ = std::min<UINT>(page_, static_cast<UINT>(max_ - min_ + 1));
    if (si.fMask & SIF_POS) pos_ = si.nPos;
    pos_ = std::clamp(pos_, min_, MaxPos());
    if (redraw) Redraw();
    return pos_;
  }
  int Pos() const { return pos_; }

 private:
  bool Vertical() const { return (Style() & SBS_VERT) != 0; }
  // The last page must end at max_, so range 0 to 100 with page 10 stops at 91. Pages 0 and 1 both
  // allow the full range.
  int MaxPos() const { return std::max(min_, max_ - std::max(static_cast<int>(page_) - 1, 0)); }
  int Length() const { return Vertical() ? Client().bottom : Client().right; }
  // Arrow boxes are square until the bar is too short for two of them: a bar 16 thick and 20 long
  // gets two of 10 and no track.
  int Arrow() const {
    RECT r = Client();
    return std::min(Vertical() ? r.right : r.bottom, Length() / 2);
  }
  int TrackLength() const { return std::max(0, Length() - 2 * Arrow()); }
  // The thumb takes the page's share of the track: track 200, range 0 to 99 and page 25 give 50.
  // Without a page it is as long as an arrow box. It is at least 8 pixels unless the track itself
  // is shorter.
  int ThumbLength() const {
    int track = TrackLength();
    int t =
        page_ ? static_cast<int>(static_cast<long long>(track) * static_cast<int>(page_) / (max_ - min_ + 1)) : Arrow();
    return std::min(track, std::max(8, t));
  }
  // Maps min_ to the start of the track and MaxPos to the place where the thumb touches its end.
  // With the sizes above, room is 150 and span 75, so position 30 lies 60 pixels past the arrow.
  int ThumbStart(int pos) const {
    int span = MaxPos() - min_;
    int room = TrackLength() - ThumbLength();
    return Arrow() + (span > 0 ? static_cast<int>(static_cast<long long>(room) * (pos - min_) / span) : 0);
  }
  int Along(LPARAM lp) const { return Vertical() ? GET_Y_LPARAM(lp) : GET_X_LPARAM(lp); }

  // Only the coordinate along the bar counts, so a pointer that slid off sideways is still on its
  // part, and one before the start counts as LineUp.
  Part PartAt(int v) const {
    int a = Arrow(), len = Length();
    if (v < a) return Part::LineUp;
    if (v >= len - a) return Part::LineDown;
    int shown = pressed_ == Part::Thumb ? track_ : pos_;
    int start = ThumbStart(shown);
    if (v < start) return Part::PageUp;
    if (v >= start + ThumbLength()) return Part::PageDown;
    return Part::Thumb;
  }

  // The -1 for None and Thumb tells Repeat that there is nothing to repeat.
  static int CodeOf(Part p) {
    switch (p) {
      case Part::LineUp:
        return SB_LINEUP;
      case Part::LineDown:
        return SB_LINEDOWN;
      case Part::PageUp:
        return SB_PAGEUP;
      case Part::PageDown:
        return SB_PAGEDOWN;
      default:
        return -1;
    }
  }

  void Report(int code, int pos = 0) const {
    HWND parent = Parent();
    if (parent)
      SendMessage(parent, Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(hwnd));
  }

  void Press(int v) {
    if (!Enabled()) return;
    SetCapture(hwnd);
    pressed_ = PartAt(v);
    if (pressed_ == Part::Thumb) {
      // Remembering where the thumb was gripped keeps it from jumping to the pointer on the first
      // move.
      grab_ = v - ThumbStart(pos_);
      track_ = pos_;
    } else {
      Report(CodeOf(pressed_));
      if (Alive()) SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
    }
    if (Alive()) Redraw();
  }

  // The inverse of ThumbStart, rounded to the nearest position: 60 pixels with room 150 and span
  // 75 give (4500 + 75) / 150 = 30. Moves that leave the position unchanged send nothing. The code
  // carries only 16 bits of the position; the parent can read it whole through SIF_TRACKPOS.
  void Drag(int v) {
    int room = TrackLength() - ThumbLength();
    int span = MaxPos() - min_;
    int start = std::clamp(v - grab_ - Arrow(), 0, std::max(room, 0));
    int pos = min_ + (room > 0 ? static_cast<int>((static_cast<long long>(start) * span + room / 2) / room) : 0);
    if (pos == track_) return;
    track_ = pos;
    Redraw();
    Report(SB_THUMBTRACK, track_);
  }

  void Release() {
    Part was = pressed_;
    if (was == Part::None) return;
    // Cleared before any report, so a nested call returns at once and the thumb is drawn at pos_
    // again.
    pressed_ = Part::None;
    KillTimer(hwnd, kRepeatTimer);
    Redraw();
    if (was == Part::Thumb) Report(SB_THUMBPOSITION, track_);
    if (Alive()) Report(SB_ENDSCROLL);
  }

  // Held arrows and page areas repeat while the pointer stays on them.
  void Repeat() {
    // Setting the same timer id replaces the longer first delay. It is re-armed before the pointer
    // test, so repeating pauses off the part and resumes on return. Paging stops by itself once
    // the thumb reaches the pointer.
    SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(hwnd, &pt);
    if (CodeOf(pressed_) < 0 || PartAt(Vertical() ? pt.y : pt.x) != pressed_) return;
    Report(CodeOf(pressed_));
  }

  RECT Span(int from, int to) const {
    RECT r = Client();
    return Vertical() ? RECT{0, from, r.right, to} : RECT{from, 0, to, r.bottom};
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    HBRUSH brush = ParentColors(hwnd, p.dc, WM_CTLCOLORSCROLLBAR);
    if (brush) FillRect(p.dc, &rc, brush);
    int a = Arrow(), len = Length();
    COLORREF ink = GetSysColor(Enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    for (int end = 0; end < 2; ++end) {
      RECT box = end ? Span(len - a, len) : Span(0, a);
      bool down = pressed_ == (end ? Part::LineDown : Part::LineUp);
      FillColor(p.dc, box, GetSysColor(COLOR_BTNFACE));
      Frame3d(p.dc, box, down);
      int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
      for (int i = 0; i < 4; ++i) {  // a small triangle pointing away from the track
        // Line widths run 1, 3, 5, 7 for the first arrow and 7, 5, 3, 1 for the last.
        int w = end ? 3 - i : i;
        RECT line = Vertical() ? RECT{cx - w, cy - 2 + i, cx + w + 1, cy - 1 + i}
                               : RECT{cx - 2 + i, cy - w, cx - 1 + i, cy + w + 1};
        FillColor(p.dc, line, ink);
      }
    }
    // A disabled bar, or a range with a single value, shows no thumb.
    if (TrackLength() > 0 && Enabled() && max_ > min_) {
      int start = ThumbStart(pressed_ == Part::Thumb ? track_ : pos_);
      RECT thumb = Span(start, start + ThumbLength());
      FillColor(p.dc, thumb, GetSysColor(COLOR_BTNFACE));
      Frame3d(p.dc, thumb, false);
    }
  }

  // max_ is inclusive. track_ and grab_ belong to a thumb drag: the position being shown and the
  // pointer's distance from the thumb's start.
  int min_ = 0, max_ = 100, pos_ = 0, track_ = 0, grab_ = 0;
  UINT page_ = 0;
  Part pressed_ = Part::None;
};

// Only scroll bar controls are served; asking for a window's own SB_HORZ or SB_VERT bar gives
// null, which the functions below answer with 0 or FALSE.
ScrollBar* BarOf(HWND hwnd, int bar) { return bar == SB_CTL ? Of<ScrollBar>(hwnd) : nullptr; }

}  // namespace

LRESULT ScrollBarProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ScrollBar>(h, m, w, l); }

}  // namespace tavo::controls

using tavo::controls::BarOf;

// Returns the position after clamping, whereas SetScrollPos returns the one before the change.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  auto* sb = BarOf(hwnd, bar);
  return sb && info ? sb->Set(*info, redraw != 0) : 0;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  return BarOf(hwnd, bar) && info
             ? static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)))
             : FALSE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  return BarOf(hwnd, bar) ? static_cast<int>(SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw)) : 0;
}

int GetScrollPos(HWND hwnd, int bar) { return BarOf(hwnd, bar) ? BarOf(hwnd, bar)->Pos() : 0; }

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (!BarOf(hwnd, bar)) return FALSE;
  SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
  return TRUE;
}

// Either pointer may be null, since the handler skips that value.
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  if (!BarOf(hwnd, bar)) return FALSE;
  SendMessage(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
  return TRUE;
}

// Gives -1 for keys that do not scroll. Left and right count only when across is set; the bar
// above sets it whatever its direction, so all four arrows work on it.
int ScrollCodeForKey(UINT key, bool across) {
  switch (static_cast<int>(key)) {
    case VK_LEFT:
      return across ? SB_LINEUP : -1;
    case VK_RIGHT:
      return across ? SB_LINEDOWN : -1;
    case VK_UP:
      return SB_LINEUP;
    case VK_DOWN:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return -1;
  }
}
