// Buttons (push, check, radio, group box, owner-drawn) and statics.
#include <string>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

// Text that does not fit the buffer is cut to 511 characters, as the terminator takes the last
// place.
std::string WindowText(HWND hwnd) {
  char buf[512];
  int n = GetWindowText(hwnd, buf, sizeof buf);
  return std::string(buf, static_cast<std::size_t>(n));
}

// One class serves every button type; the type is read from the window style each time, so
// BM_SETSTYLE can change it on a living control. Mouse, space bar and BM_CLICK all end in Click(),
// which changes the check state of automatic types and then tells the parent. Painting reads
// check_ and pushed_, so whoever changes them must also redraw.
class Button : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_GETDLGCODE: {
        DWORD t = Type();
        if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (t == BS_GROUPBOX) return DLGC_STATIC;
        if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (t == BS_PUSHBUTTON || t == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
      }
      case WM_NCHITTEST:
        // A group box lets the mouse through to what lies behind it, since it surrounds other
        // controls.
        return Type() == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
      case WM_LBUTTONDBLCLK:
        // Radio and owner-drawn buttons (and any with BS_NOTIFY) report the
        // double click instead of a second press.
        if (Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON || Type() == BS_OWNERDRAW ||
            (Style() & BS_NOTIFY)) {
          Command(BN_DOUBLECLICKED);
          return 0;
        }
        // For the other types the second press of a double click counts as a press like the first,
        // so two quick clicks switch a check box twice.
        [[fallthrough]];
      case WM_LBUTTONDOWN:
        if (Type() == BS_GROUPBOX) return 0;
        // With the capture held, moves and the release arrive here even when the pointer has left
        // the button.
        SetCapture(hwnd);
        SetFocus(hwnd);
        SetPushed(true);
        return 0;
      case WM_MOUSEMOVE:
        // Dragging off the button lifts it and dragging back presses it again; only a release
        // while it is pressed clicks.
        if (GetCapture() == hwnd) SetPushed(Inside(lp));
        return 0;
      case WM_LBUTTONUP: {
        if (GetCapture() != hwnd) return 0;
        // Must be worked out before ReleaseCapture, which clears pushed_ by way of
        // WM_CAPTURECHANGED; read afterwards, no click would ever be seen.
        bool click = pushed_ && Inside(lp);
        ReleaseCapture();  // WM_CAPTURECHANGED releases the push
        if (click) Click();
        return 0;
      }
      case WM_CAPTURECHANGED:
        SetPushed(false);
        return 0;
      case WM_KEYDOWN:
        // Bit 30 is set when the key was already down, so the repeats of a held space bar are
        // ignored.
        if (wp == VK_SPACE && !(lp & (1 << 30))) SetPushed(true);
        return 0;
      case WM_KEYUP:
        if (wp == VK_SPACE && pushed_) {
          SetPushed(false);
          Click();
        }
        return 0;
      case WM_SETFOCUS:
        Redraw();
        return 0;
      case WM_KILLFOCUS:
        // A push made with the space bar ends here, because its key release would go to another
        // window. A push made with the mouse still has the capture and ends when that is lost.
        if (pushed_ && GetCapture() != hwnd) SetPushed(false);
        Redraw();
        return 0;
      case BM_CLICK:
        if (!Enabled()) return 0;
        Click();
        return 0;
      case BM_GETCHECK:
        return check_;
      case BM_SETCHECK:
        // Setting the check from outside sends no notification and leaves the other radio buttons
        // of the group alone.
        if (check_ != static_cast<int>(wp)) {
          check_ = static_cast<int>(wp);
          Redraw();
        }
        return 0;
      case BM_GETSTATE:
        // The check state (0 to 2) fills the two low bits and the flags lie above it: checked,
        // pushed and focused gives 1 + 4 + 8 = 13.
        return check_ | (pushed_ ? BST_PUSHED : 0) | (Focused() ? BST_FOCUS : 0);
      case BM_SETSTATE:
        SetPushed(wp != 0);
        return 0;
      case BM_SETSTYLE: {
        // Only the low word, with the button's own style bits, is replaced. The high word holds
        // the WS_ bits, such as visible, disabled and group, which must survive.
        DWORD style = (Style() & ~0xFFFFu) | (static_cast<DWORD>(wp) & 0xFFFF);
        SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        if (LOWORD(static_cast<std::uintptr_t>(lp))) Redraw(true);
        return 0;
      }
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  DWORD Type() const { return Style() & BS_TYPEMASK; }
  // The coordinates are read as signed, since under capture the pointer may be left of or above
  // the button. The right and bottom edges are outside.
  bool Inside(LPARAM lp) const {
    RECT r = Client();
    int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  }
  void SetPushed(bool on) {
    if (pushed_ == on) return;
    pushed_ = on;
    Redraw();
  }

  // An automatic button changes its state first, so that the parent reads
  // the new state when it hears of the click.
  void Click() {
    DWORD t = Type();
    if (t == BS_AUTOCHECKBOX) check_ = check_ ? 0 : 1;
    // Goes round 0, 1, 2, 0: unchecked, checked, indeterminate.
    if (t == BS_AUTO3STATE) check_ = (check_ + 1) % 3;
    if (t == BS_AUTORADIOBUTTON) CheckInGroup();
    if (t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON) Redraw();
    // Plain check boxes and radio buttons reach this with check_ unchanged; their owner sets it
    // with BM_SETCHECK.
    Command(BN_CLICKED);
  }

  // Checks this automatic radio button and unchecks the others of its group.
  void CheckInGroup() {
    HWND parent = Parent();
    if (!parent) return;
    // The group: back to the nearest WS_GROUP control, forward to the next one.
    HWND first = hwnd;
    // If A (WS_GROUP), B, C and D (WS_GROUP) were created in that order, a click on B goes NEXT to
    // A and stops. The second loop then goes PREV through A, B and C and stops at D. Without any
    // WS_GROUP, the search ends at the sibling created first.
    for (HWND p = hwnd; p; p = GetWindow(p, GW_HWNDNEXT)) {  // z-order is reversed creation order
      first = p;
      if (GetWindowLongPtr(p, GWL_STYLE) & WS_GROUP) break;
    }
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDPREV)) {
      // The first control normally carries WS_GROUP itself, so it must not end the loop.
      if (c != first && (GetWindowLongPtr(c, GWL_STYLE) & WS_GROUP)) break;
      if (auto* b = Of<Button>(c); b && b->Type() == BS_AUTORADIOBUTTON) {
        int want = c == hwnd ? 1 : 0;
        if (b->check_ != want) {
          b->check_ = want;
          b->Redraw();
        }
      }
    }
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    DWORD t = Type();
    std::string text = WindowText(hwnd);
    if (t == BS_OWNERDRAW) {
      UINT state = (pushed_ ? ODS_SELECTED : 0) | (Focused() ? ODS_FOCUS : 0) | (Enabled() ? 0 : ODS_DISABLED);
      // The parent draws the whole button, so no background, text or focus mark is added here.
      SendDrawItem(Parent(), hwnd, ODT_BUTTON, 0, state, p.dc, rc, 0);
      return;
    }
    bool push = t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
    HBRUSH brush = ParentColors(hwnd, p.dc, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
    // Comes after ParentColors so that the grey replaces any text colour chosen there.
    if (!Enabled()) SetTextColor(p.dc, GetSysColor(COLOR_GRAYTEXT));
    if (t == BS_GROUPBOX) {
      // A frame with the caption cut into its top edge. The parent never
      // paints under a child here, so the box shows the parent's colour itself.
      if (brush) FillRect(p.dc, &rc, brush);
      int h = LineHeight(font);
      RECT frame{rc.left, rc.top + h / 2, rc.right, rc.bottom};
      Frame3d(p.dc, frame, true);
      RECT inner{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
      Frame3d(p.dc, inner, false);
      if (!text.empty()) {
        SIZE sz = TextSize(font, text);
        // Leaves two pixels free on each side of the text: a caption 40 wide clears 8 to 52 and
        // its text starts at 10.
        RECT cap{rc.left + 8, rc.top, rc.left + 12 + sz.cx, rc.top + h};
        if (brush) FillRect(p.dc, &cap, brush);
        DrawLabel(p.dc, text, RECT{cap.left + 2, cap.top, cap.right, cap.bottom}, DT_SINGLELINE | DT_NOPREFIX);
      }
      return;
    }
    if (brush) FillRect(p.dc, &rc, brush);
    if (push) {
      RECT face = rc;
      if (t == BS_DEFPUSHBUTTON || Focused()) {
        FrameRect(p.dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        face = RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
      }
      Frame3d(p.dc, face, pushed_);
      RECT label = face;
      if (pushed_) OffsetRect(label, 1, 1);
      DrawLabel(p.dc, text, label, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      if (Focused()) {
        RECT f{face.left + 3, face.top + 3, face.right - 3, face.bottom - 3};
        DrawFocusRect(p.dc, &f);
      }
      return;
    }
    // Check box or radio button: a 13-pixel mark and the text beside it.
    bool radio = t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
    int box = 13;
    bool leftText = (Style() & BS_LEFTTEXT) != 0;
    int top = (rc.top + rc.bottom - box) / 2;
    RECT mark{leftText ? rc.right - box : rc.left, top, leftText ? rc.right : rc.left + box, top + box};
    COLORREF inside = pushed_ || !Enabled() ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    if (radio) {
      HBRUSH fill = CreateSolidBrush(inside);
      HGDIOBJ oldBrush = SelectObject(p.dc, fill);
      HGDIOBJ oldPen = SelectObject(p.dc, GetStockObject(BLACK_PEN));
      Ellipse(p.dc, mark.left, mark.top, mark.right, mark.bottom);
      if (check_) {
        SelectObject(p.dc, GetStockObject(BLACK_BRUSH));
        Ellipse(p.dc, mark.left + 4, mark.top + 4, mark.right - 4, mark.bottom - 4);
      }
      // The old pen and brush go back first, since a brush must not be deleted while it is
      // selected.
      SelectObject(p.dc, oldPen);
      SelectObject(p.dc, oldBrush);
      DeleteObject(fill);
    } else {
      FillColor(p.dc, mark, inside);
      Frame3d(p.dc, mark, true);
      COLORREF tick = check_ == BST_INDETERMINATE ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
      if (check_)
        for (int i = 0; i < 7; ++i) {  // a tick: down three pixels, then up four
          // Over the seven columns y runs 5, 6, 7, 8, 7, 6, 5 below the top of the mark, and each
          // dot is three pixels high.
          int x = mark.left + 3 + i, y = mark.top + (i < 3 ? 5 + i : 9 - (i - 2));
          RECT dot{x, y, x + 1, y + 3};
          FillColor(p.dc, dot, tick);
        }
    }
    RECT label =
        leftText ? RECT{rc.left, rc.top, mark.left - 4, rc.bottom} : RECT{mark.right + 4, rc.top, rc.right, rc.bottom};
    DrawLabel(p.dc, text, label, DT_SINGLELINE | DT_VCENTER | (leftText ? DT_RIGHT : DT_LEFT));
    if (Focused() && !text.empty()) {
      SIZE sz = TextSize(font, text);
      int y = (rc.top + rc.bottom - sz.cy) / 2;
      RECT f{label.left - 1, y - 1, std::min(label.right, label.left + sz.cx + 1), y + sz.cy + 1};
      // Text on the left is aligned right, so its focus frame is measured back from the right
      // edge.
      if (leftText) f = RECT{std::max(label.left, label.right - sz.cx - 1), y - 1, label.right + 1, y + sz.cy + 1};
      DrawFocusRect(p.dc, &f);
    }
  }
  static void OffsetRect(RECT& r, int dx, int dy) { r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

  int check_ = 0;
  bool pushed_ = false;
};

// Keeps no state of its own: text and style are read afresh at each paint. Without SS_NOTIFY the
// mouse passes through it and clicks are not reported.
class Static : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_NCHITTEST:
        return (Style() & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
      case WM_GETDLGCODE:
        return DLGC_STATIC;
      case WM_LBUTTONDOWN:
        if (Style() & SS_NOTIFY) Command(STN_CLICKED);
        return 0;
      case WM_LBUTTONDBLCLK:
        if (Style() & SS_NOTIFY) Command(STN_DBLCLK);
        return 0;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    DWORD type = Style() & SS_TYPEMASK;
    if (type == SS_OWNERDRAW) {
      SendDrawItem(Parent(), hwnd, ODT_STATIC, 0, Enabled() ? 0 : ODS_DISABLED, p.dc, rc, 0);
      return;
    }
    HBRUSH brush = ParentColors(hwnd, p.dc, WM_CTLCOLORSTATIC);
    if (type == SS_BLACKRECT) {
      FillRect(p.dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      return;
    }
    if (brush) FillRect(p.dc, &rc, brush);
    // Types above SS_RIGHT get only the background, except SS_LEFTNOWORDWRAP, which is text
    // although its number is higher.
    if (type > SS_RIGHT && type != SS_LEFTNOWORDWRAP) return;  // pictures are drawn by their owners
    if (!Enabled()) SetTextColor(p.dc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
    // Vertical centring works only on a single line, so word breaking has to be taken out again.
    if (Style() & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if (Style() & SS_NOPREFIX) format |= DT_NOPREFIX;
    DrawLabel(p.dc, WindowText(hwnd), rc, format);
  }
};

}  // namespace

LRESULT ButtonProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<Button>(h, m, w, l); }
LRESULT StaticProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<Static>(h, m, w, l); }

}  // namespace tavo::controls
