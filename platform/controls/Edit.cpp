// The edit: Big5 text with a limit in bytes, caret and selection, on one
// line or (ES_MULTILINE) on lines split at CR LF, scrolled up and down to
// keep the caret in view. Typed double-byte characters arrive as two
// WM_CHARs (lead byte first); the edit keeps a lead byte aside until its
// trail comes, so that the text never holds half a character, and the caret
// and selection only ever stand on character boundaries (a CR LF is one).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/ControlBase.h"
#include "platform/text/Big5.h"

namespace tavo::controls {

namespace {

// Runs an edit window from one string and two byte positions, the caret and the anchor. Typing,
// deleting and EM_REPLACESEL end in Replace, which swaps the selected bytes for new ones, hands
// the text to Default and calls Changed to tell the parent. Caret moves end in Moved, which
// scrolls and redraws. Boundaries and Lines are worked out from the text on each call, so no index
// has to be kept in step with it. Painting and mouse hits both measure with XOf, so they agree on
// where a character stands.
constexpr std::size_t kNoLimit = 0x7FFFFFFE;

class Edit : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        // The window may be created without a title, and a std::string must not be built from a
        // null pointer.
        text_ = cs && cs->lpszName ? cs->lpszName : "";
        return 0;
      }
      case WM_PAINT:
        Paint();
        return 0;
      case WM_GETDLGCODE:
        // A multi-line edit that wants Return keeps it from the dialog.
        if (Multi() && (Style() & ES_WANTRETURN) && wp == VK_RETURN)
          return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      case WM_SETTEXT:
        // The limit is not applied here, so the text may end up longer than limit_; Room then
        // answers 0. Caret, scroll and lead byte belong to the old text and are reset before
        // Changed measures the new one.
        text_ = lp ? reinterpret_cast<const char*>(lp) : "";
        caret_ = anchor_ = 0;
        scroll_ = 0;
        top_ = 0;
        lead_ = 0;
        Default(msg, wp, lp);
        Changed();
        return TRUE;
      case WM_CHAR:
        Char(static_cast<BYTE>(wp));
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<int>(wp));
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetFocus(hwnd);
        // A double click takes no capture, so moving the mouse afterwards does not drag the
        // selection.
        if (msg == WM_LBUTTONDBLCLK) {
          Select(0, text_.size());
          return 0;
        }
        caret_ = PosFromPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        // With Shift held the anchor stays, and the click stretches the selection to the new
        // caret. The capture keeps mouse moves coming while the button is down, even from outside
        // the window.
        if (!(wp & MK_SHIFT)) anchor_ = caret_;
        SetCapture(hwnd);
        Moved();
        return 0;
      case WM_MOUSEMOVE:
        if (GetCapture() == hwnd) {
          caret_ = PosFromPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
          Moved();
        }
        return 0;
      case WM_LBUTTONUP:
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
      case WM_SETFOCUS:
        Redraw();
        Command(EN_SETFOCUS);
        return 0;
      case WM_KILLFOCUS:
        // A lead byte left waiting would otherwise pair with the first byte typed after the focus
        // returns.
        lead_ = 0;
        Redraw();
        Command(EN_KILLFOCUS);
        return 0;
      case EM_GETSEL: {
        auto [from, to] = Selection();
        if (wp) *reinterpret_cast<DWORD*>(wp) = static_cast<DWORD>(from);
        if (lp) *reinterpret_cast<DWORD*>(lp) = static_cast<DWORD>(to);
        // The packed result has 16 bits for each end, so both are capped at 65535; the pointers
        // receive the uncapped values.
        return MAKELONG(static_cast<WORD>(std::min<std::size_t>(from, 0xFFFF)),
                        static_cast<WORD>(std::min<std::size_t>(to, 0xFFFF)));
      }
      case EM_SETSEL: {
        // Both ends are read as signed: a negative start drops the selection at the caret, and a
        // negative end means the end of the text, so (0, -1) selects everything.
        auto start = static_cast<int>(static_cast<std::intptr_t>(wp)), end = static_cast<int>(lp);
        if (start < 0) {
          Select(caret_, caret_);
          return 0;
        }
        std::size_t e = end < 0 ? text_.size() : static_cast<std::size_t>(end);
        Select(static_cast<std::size_t>(start), e);
        return 0;
      }
      case EM_REPLACESEL: {
        std::string in = lp ? reinterpret_cast<const char*>(lp) : "";
        auto [from, to] = Selection();
        // The selected bytes count as free because they are about to go. Text too long for the
        // room is cut through FitBig5, whereas Insert refuses its bytes whole.
        std::size_t room = Room(to - from);
        Replace(in.substr(0, FitBig5(in, room)));
        return 0;
      }
      case EM_LIMITTEXT:
        limit_ = wp ? static_cast<std::size_t>(wp) : kNoLimit;
        return 0;
      case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(limit_);
      case WM_IME_STARTCOMPOSITION:
      case WM_IME_COMPOSITION:
      case WM_IME_ENDCOMPOSITION:
        // The text being composed shows at the caret until it is typed.
        Redraw();
        return 0;
      case EM_GETLINECOUNT:
        return static_cast<LRESULT>(Lines().size());
      case EM_LINEINDEX: {
        auto lines = Lines();
        std::size_t line = static_cast<std::intptr_t>(wp) < 0 ? LineOf(caret_) : static_cast<std::size_t>(wp);
        return line < lines.size() ? static_cast<LRESULT>(lines[line].first) : -1;
      }
      case EM_LINEFROMCHAR:
        return static_cast<LRESULT>(
            LineOf(static_cast<std::intptr_t>(wp) < 0 ? caret_ : std::min<std::size_t>(wp, text_.size())));
      case EM_GETFIRSTVISIBLELINE:
        return static_cast<LRESULT>(top_);
      case EM_LINESCROLL:
        ScrollLines(static_cast<int>(lp));
        return TRUE;
      case WM_VSCROLL: {
        // A page is one line less than what fits, so one line of the old view stays in sight: with
        // 10 lines showing it moves 9. It is at least 1, or a one-line window could not page.
        const int page = std::max(1, VisibleLines() - 1);
        switch (LOWORD(wp)) {
          case SB_LINEUP:
            ScrollLines(-1);
            break;
          case SB_LINEDOWN:
            ScrollLines(1);
            break;
          case SB_PAGEUP:
            ScrollLines(-page);
            break;
          case SB_PAGEDOWN:
            ScrollLines(page);
            break;
          default:
            break;
        }
        return 0;
      }
      case WM_MOUSEWHEEL:
        if (!Multi()) return Control::Proc(msg, wp, lp);
        // One wheel notch away from the user is 120, which gives -3, three lines up.
        ScrollLines(-3 * static_cast<short>(HIWORD(wp)) / WHEEL_DELTA);
        return 0;
      case EM_SETREADONLY: {
        // The window style is the only record of the read-only state; ReadOnly looks it up each
        // time, so a new style counts from the next key.
        DWORD style = wp ? (Style() | ES_READONLY) : (Style() & ~ES_READONLY);
        SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        Redraw();
        return TRUE;
      }
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
  bool Multi() const { return (Style() & ES_MULTILINE) != 0; }

  // Lines as [start, end) byte ranges, the CR LF between them left out.
  std::vector<std::pair<std::size_t, std::size_t>> Lines() const {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t start = 0;
    if (Multi())
      for (std::size_t i = 0; i + 1 < text_.size();) {
        if (text_[i] == '\r' && text_[i + 1] == '\n') {
          out.push_back({start, i});
          start = i + 2;
          i += 2;
        } else {
          i += text::CharLength(text_.data() + i, text_.size() - i);
        }
      }
    // The last line is added even when empty, so there is always at least one, and PosFromPoint
    // can subtract 1 from the count. Empty text gives {0, 0}; "ab\r\ncd" gives {0, 2} and {4, 6}.
    out.push_back({start, text_.size()});
    return out;
  }
  std::size_t LineOf(std::size_t pos) const {
    auto lines = Lines();
    std::size_t line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].first <= pos) line = i;
    return line;
  }
  // Counts whole lines and never answers less than 1. A client height of 50 with lines of 16 gives
  // 48 / 16 = 3.
  int VisibleLines() const { return std::max(1, static_cast<int>(Client().bottom - 2) / LineHeight(font)); }
  // Moves the view but not the caret, which may go out of sight until the next Moved brings it
  // back. The clamp stops once the last line is in view: 20 lines with 6 visible allow a top line
  // of at most 14.
  void ScrollLines(int n) {
    if (!Multi()) return;
    const int last = std::max(0, static_cast<int>(Lines().size()) - VisibleLines());
    top_ = static_cast<std::size_t>(std::clamp(static_cast<int>(top_) + n, 0, last));
    Redraw();
  }
  std::pair<std::size_t, std::size_t> Selection() const {
    return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
  }
  // Bytes that may still be typed when `replaced` bytes of the selection go.
  std::size_t Room(std::size_t replaced) const {
    // With a limit of 10, 8 bytes of text and 3 of them selected, 5 are kept and 5 may come in.
    // The comparison is needed because the unsigned subtraction would wrap when the kept text is
    // already over the limit.
    std::size_t kept = text_.size() - replaced;
    return limit_ > kept ? limit_ - kept : 0;
  }

  // Lists the positions where the caret may stand, in rising order from 0. An "A", a two-byte
  // character and a "B" give 0, 1, 3, 4. Snap, Prev, Next and the password display build on this
  // list, so they agree on what one character is.
  std::vector<std::size_t> Boundaries() const {
    std::vector<std::size_t> b{0};
    for (std::size_t i = 0; i < text_.size();) {
      if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n')
        i += 2;
      else
        i += text::CharLength(text_.data() + i, text_.size() - i);
      b.push_back(i);
    }
    return b;
  }
  // The character boundary at or before `pos`.
  std::size_t Snap(std::size_t pos) const {
    std::size_t best = 0;
    for (std::size_t b : Boundaries())
      if (b <= pos) best = b;
    return best;
  }
  std::size_t Prev(std::size_t pos) const {
    std::size_t best = 0;
    for (std::size_t b : Boundaries())
      if (b < pos) best = b;
    return best;
  }
  // With no boundary after `pos` it answers the end of the text, as Prev answers 0 at the start,
  // so arrow keys at either end leave the caret in place.
  std::size_t Next(std::size_t pos) const {
    for (std::size_t b : Boundaries())
      if (b > pos) return b;
    return text_.size();
  }

  // Clamps and snaps the positions a caller sends. `from` becomes the anchor and `to` the caret,
  // so a `from` behind `to` is kept as a selection with its caret in front.
  void Select(std::size_t from, std::size_t to) {
    from = Snap(std::min(from, text_.size()));
    to = Snap(std::min(to, text_.size()));
    anchor_ = from;
    caret_ = to;
    Moved();
  }

  void Replace(const std::string& in) {
    auto [from, to] = Selection();
    text_.replace(from, to - from, in);
    caret_ = anchor_ = from + in.size();
    // Default is called directly, because a WM_SETTEXT through Proc would put the caret and the
    // scroll back to 0.
    Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    Changed();
  }

  void Changed() {
    Moved();
    Command(EN_UPDATE);
    // The parent may destroy the window while handling EN_UPDATE, hence the check. Callers for
    // their part touch no members once Changed returns.
    if (Alive()) Command(EN_CHANGE);
  }

  void Moved() {
    ScrollToCaret();
    Redraw();
  }

  // Lets its bytes in whole or not at all: a two-byte character with room for one is refused, and
  // the parent gets EN_MAXTEXT. An edit that is full still accepts a character typed over a
  // selected one of the same length.
  void Insert(const std::string& bytes) {
    auto [from, to] = Selection();
    if (bytes.size() > Room(to - from)) {
      Command(EN_MAXTEXT);
      MessageBeep(0);
      return;
    }
    Replace(bytes);
  }

  void Char(BYTE c) {
    if (ReadOnly()) return;
    // The waiting lead byte is looked at before any other test, because a Big5 trail can have the
    // value of an ordinary character, such as 0x5C, the backslash.
    if (lead_) {
      BYTE lead = lead_;
      lead_ = 0;
      if (text::IsBig5Trail(c)) {
        Insert(std::string{static_cast<char>(lead), static_cast<char>(c)});
        return;
      }
      // A lead byte without its trail is dropped; the byte goes on alone.
    }
    if (c == VK_BACK) {
      auto [from, to] = Selection();
      if (from == to) {
        if (caret_ == 0) return;
        // With nothing selected, the previous character becomes the selection, so Replace removes
        // both bytes of a Big5 character, or a CR LF, in one step.
        anchor_ = Prev(caret_);
      }
      Replace("");
      return;
    }
    if (c == '\r' && Multi() && (Style() & ES_WANTRETURN)) {
      Insert("\r\n");
      return;
    }
    // Control codes end here, among them the 0x01 that Ctrl+A sends after its key message and a
    // Return not taken above.
    if (c < 0x20 || c == 0x7F || c == 0x80 || c == 0xFF) return;
    if (text::IsBig5Lead(c)) {
      lead_ = c;
      return;
    }
    if ((Style() & ES_NUMBER) && (c < '0' || c > '9')) {
      MessageBeep(0);
      return;
    }
    Insert(std::string(1, static_cast<char>(c)));
  }

  void Key(int vk) {
    // A key press drops a waiting lead byte, so it cannot pair with a byte typed after the caret
    // has moved.
    lead_ = 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    std::size_t to = caret_;
    switch (vk) {
      case VK_LEFT:
        to = Prev(caret_);
        break;
      case VK_RIGHT:
        to = Next(caret_);
        break;
      case VK_HOME:
        to = Multi() ? Lines()[LineOf(caret_)].first : 0;
        break;
      case VK_END:
        // A line's range ends before its CR LF, so End stays on the same line.
        to = Multi() ? Lines()[LineOf(caret_)].second : text_.size();
        break;
      case VK_UP:
      case VK_DOWN: {
        if (!Multi()) return;
        const std::size_t line = LineOf(caret_);
        const auto lines = Lines();
        if ((vk == VK_UP && line == 0) || (vk == VK_DOWN && line + 1 >= lines.size())) return;
        // XOf measures from the start of the line and leaves scroll_ out, so the same x can be
        // looked up in the neighbouring line.
        to = PosInLine(vk == VK_UP ? line - 1 : line + 1, XOf(caret_));
        break;
      }
      case VK_DELETE: {
        if (ReadOnly()) return;
        auto [from, end] = Selection();
        if (from == end) {
          if (caret_ >= text_.size()) return;
          anchor_ = caret_;
          caret_ = Next(caret_);
        }
        Replace("");
        return;
      }
      case 'A':
        // Ctrl+A selects the whole text, caret at its end.
        if (GetKeyState(VK_CONTROL) >= 0) return;
        anchor_ = 0;
        caret_ = text_.size();
        Moved();
        return;
      default:
        return;
    }
    caret_ = to;
    // Without Shift the anchor follows the caret and the selection closes.
    if (!shift) anchor_ = caret_;
    Moved();
  }

  std::string Shown() const {
    if (!(Style() & ES_PASSWORD)) return text_;
    // Boundaries holds 0 besides one entry for each character, so the count less 1 is the number
    // of stars and cannot go below 0.
    return std::string(Boundaries().size() - 1, '*');
  }
  // Shown bytes before text position `pos` (passwords show one byte a character).
  std::size_t ShownPos(std::size_t pos) const {
    if (!(Style() & ES_PASSWORD)) return pos;
    auto b = Boundaries();
    // The index of the last boundary at or before `pos` is the number of characters ahead of it.
    // With boundaries 0, 1, 3, 4, position 3 gives 2.
    return static_cast<std::size_t>(std::upper_bound(b.begin(), b.end(), pos) - b.begin()) - 1;
  }
  // Pixels from the start of its line to `pos`.
  int XOf(std::size_t pos) const {
    const std::size_t start = Multi() ? Lines()[LineOf(pos)].first : 0;
    const std::string shown = Shown();
    const std::size_t a = ShownPos(start), b = ShownPos(pos);
    return TextSize(font, std::string_view(shown).substr(a, b - a)).cx;
  }

  // The boundary of `line` nearest to `x` pixels from the line's start.
  std::size_t PosInLine(std::size_t line, int x) const {
    const auto range = Lines()[line];
    std::size_t best = range.first;
    int bestDist = 1 << 30;
    for (std::size_t b : Boundaries()) {
      // The line's end is allowed, so a click to the right of the text lands there. On a tie the
      // earlier boundary wins, as only a smaller distance replaces it: with stops at 0, 8 and 16,
      // x = 12 picks 8.
      if (b < range.first || b > range.second) continue;
      int d = std::abs(XOf(b) - x);
      if (d < bestDist) {
        bestDist = d;
        best = b;
      }
    }
    return best;
  }

  std::size_t PosFromPoint(int x, int y) const {
    std::size_t line = 0;
    if (Multi()) {
      const int row = std::max(0, (y - 1) / LineHeight(font));
      line = std::min(top_ + static_cast<std::size_t>(row), Lines().size() - 1);
    }
    // Takes away the 2-pixel margin and adds back the scroll, the reverse of x0 in Paint.
    return PosInLine(line, x - 2 + scroll_);
  }

  void ScrollToCaret() {
    // A client width of 104 leaves 100: a caret at 130 moves scroll_ from 0 to 30, and one at 20
    // then brings it back to 20.
    int width = std::max(1, static_cast<int>(Client().right) - 4);
    int x = XOf(caret_);
    if (x - scroll_ > width) scroll_ = x - width;
    if (x < scroll_) scroll_ = x;
    if (!Multi()) return;
    const std::size_t line = LineOf(caret_), rows = static_cast<std::size_t>(VisibleLines());
    if (line < top_) top_ = line;
    if (line >= top_ + rows) top_ = line - rows + 1;
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    bool dim = ReadOnly() || !Enabled();
    // The parent may set the DC's text colour during this call, so GetTextColor has to come after
    // it.
    HBRUSH brush = ParentColors(hwnd, p.dc, dim ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    if (brush) FillRect(p.dc, &rc, brush);
    const COLORREF textColor = Enabled() ? GetTextColor(p.dc) : GetSysColor(COLOR_GRAYTEXT);
    const std::string shown = Shown();
    const int h = LineHeight(font), x0 = 2 - scroll_;
    IntersectClipRect(p.dc, 1, 0, rc.right - 1, rc.bottom);
    SetBkMode(p.dc, TRANSPARENT);
    const auto lines = Lines();
    auto [from, to] = Selection();
    for (std::size_t i = Multi() ? top_ : 0; i < lines.size(); ++i) {
      const int y = Multi() ? 1 + static_cast<int>(i - top_) * h : (rc.bottom - h) / 2;
      if (y >= rc.bottom) break;
      const auto [start, end] = lines[i];
      const std::size_t a = ShownPos(start), b = ShownPos(end);
      SetTextColor(p.dc, textColor);
      TextOut(p.dc, x0, y, shown.data() + a, static_cast<int>(b - a));
      // The selection is cut to this line without its CR LF, so an empty line shows no highlight.
      // The selected part is drawn again over the highlight, which would otherwise cover it.
      const std::size_t s0 = std::max(from, start), s1 = std::min(to, end);
      if (Focused() && from != to && s0 < s1) {
        const int xa = x0 + XOf(s0), xb = x0 + XOf(s1);
        RECT sel{xa, y, xb, y + h};
        FillColor(p.dc, sel, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(p.dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOut(p.dc, xa, y, shown.data() + ShownPos(s0), static_cast<int>(ShownPos(s1) - ShownPos(s0)));
      }
      if (Focused() && LineOf(caret_) == i) {
        int cx = x0 + XOf(caret_);
        const std::string& composing = tavo::win::GetComposition();
        // The composition is not in text_ and takes no part in XOf. It is drawn over whatever
        // follows the caret, on a fresh background that hides it, and the caret moves behind it.
        if (!composing.empty()) {
          const int w = TextSize(font, composing).cx;
          RECT back{cx, y, cx + w, y + h};
          if (brush) FillRect(p.dc, &back, brush);
          SetTextColor(p.dc, textColor);
          TextOut(p.dc, cx, y, composing.data(), static_cast<int>(composing.size()));
          RECT underline{cx, y + h - 1, cx + w, y + h};
          FillColor(p.dc, underline, textColor);
          cx += w;
        }
        RECT caret{cx, y, cx + 1, y + h};
        FillColor(p.dc, caret, GetSysColor(COLOR_WINDOWTEXT));
      }
    }
  }

  // Code that changes this must leave caret_ and anchor_ within it, since XOf cuts the shown text
  // at them.
  std::string text_;
  // The two ends of the selection, in either order; equal means nothing is selected. Selection()
  // gives them sorted.
  std::size_t caret_ = 0, anchor_ = 0;
  std::size_t limit_ = kNoLimit;
  BYTE lead_ = 0;  // a typed lead byte waiting for its trail
  int scroll_ = 0;
  std::size_t top_ = 0;  // the first line shown (multi-line)
};

}  // namespace

LRESULT EditProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<Edit>(h, m, w, l); }

}  // namespace tavo::controls
