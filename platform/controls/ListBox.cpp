// List boxes (single selection, owner-drawn fixed rows) and drop-list combo
// boxes, whose dropped list is a list box working for the combo.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

// Which member carries the row depends on Items::strings. With strings, the inserted value becomes
// text and data stays 0 until LB_SETITEMDATA; without them, the inserted value goes into data and
// text stays empty.
struct Item {
  std::string text;
  ULONG_PTR data = 0;
};

// The items and selection shared by a list box and, for a combo box, by the
// combo and its dropped list.
struct Items {
  std::vector<Item> rows;
  // -1 means no selection. Insert and Delete shift it so that it goes on naming the same row.
  int cur = -1;
  // First row shown. Delete pulls it back inside the rows, and an emptied list leaves it at 0.
  int top = 0;
  // Row height in pixels. Visible, RowAt and DropDown divide by it, so it has to stay above 0; the
  // set-height messages raise it to at least 1 for that reason.
  int height = 16;
  bool sorted = false;
  bool strings = true;

  bool Valid(int i) const { return i >= 0 && i < static_cast<int>(rows.size()); }
  // Returns the index the row ended up at. A position outside the rows, such as the -1 of
  // LB_ADDSTRING, means the end. In a sorted list of strings the asked position gives way to the
  // sorted one.
  int Insert(int at, LPARAM lp) {
    Item item;
    if (strings)
      item.text = lp ? reinterpret_cast<const char*>(lp) : "";
    else
      item.data = static_cast<ULONG_PTR>(lp);
    if (at < 0 || at > static_cast<int>(rows.size())) at = static_cast<int>(rows.size());
    // upper_bound puts a new row behind its equals: "c" added to "a", "c", "c" lands at 3. The
    // comparison goes by character codes, so it is case-sensitive.
    if (sorted && strings)
      at = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), item.text,
                                             [](const std::string& t, const Item& r) { return t < r.text; }) -
                            rows.begin());
    rows.insert(rows.begin() + at, item);
    // With cur 2, a row put in at 2 makes it 3, while a row put in at 3 leaves it at 2.
    if (cur >= at) ++cur;
    return at;
  }
  // Returns the number of rows left, or LB_ERR when there is no row i.
  int Delete(int i) {
    if (!Valid(i)) return LB_ERR;
    rows.erase(rows.begin() + i);
    // Deleting the selected row sets cur to -1, which the next test leaves alone because -1 is
    // below a valid i.
    if (cur == i) cur = -1;
    if (cur > i) --cur;
    // With 5 rows and top 4, a deletion leaves 4 rows and top becomes 3. When the last row goes,
    // the inner minimum is -1 and the outer maximum turns it into 0.
    top = std::max(0, std::min(top, static_cast<int>(rows.size()) - 1));
    return static_cast<int>(rows.size());
  }
  // Starts with the row following after, wraps round at the end and tries after itself last.
  // Without exact, the row only has to begin with the wanted text. Both ways are case-sensitive.
  int Find(LPARAM lp, int after, bool exact) const {
    std::string want = lp ? reinterpret_cast<const char*>(lp) : "";
    int n = static_cast<int>(rows.size());
    // With 4 rows, after 2 tries 3, 0, 1, 2, and after -1 tries 0, 1, 2, 3. An empty list skips
    // the loop, so the remainder by n is not taken with n at 0.
    for (int k = 1; k <= n; ++k) {
      int i = (after + k + n) % n;
      const std::string& t = rows[static_cast<std::size_t>(i)].text;
      if (exact ? t == want : t.compare(0, want.size(), want) == 0) return i;
    }
    return LB_ERR;
  }
  // The common item messages, with their list-box codes.
  bool Message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& r) {
    // The signed conversion keeps a -1 passed in wp as -1, which Insert and Find rely on.
    int i = static_cast<int>(static_cast<std::intptr_t>(wp));
    switch (msg) {
      case LB_ADDSTRING:
        r = Insert(-1, lp);
        return true;
      case LB_INSERTSTRING:
        r = Insert(i, lp);
        return true;
      case LB_DELETESTRING:
        r = Delete(i);
        return true;
      case LB_RESETCONTENT:
        // Only the rows, the selection and the scroll position go. The height, sorted and strings
        // stay, so a refilled list behaves as before.
        rows.clear(), cur = -1, top = 0, r = 0;
        return true;
      case LB_GETCOUNT:
        r = static_cast<LRESULT>(rows.size());
        return true;
      case LB_GETCURSEL:
        r = cur;
        return true;
      case LB_GETTEXT:
        // The message carries no buffer size, so the limit handed on is the text's own length plus
        // its final zero. The caller must have that much room and can ask LB_GETTEXTLEN for it
        // first.
        r = Valid(i) ? CopyOut(rows[static_cast<std::size_t>(i)].text, reinterpret_cast<char*>(lp),
                               static_cast<int>(rows[static_cast<std::size_t>(i)].text.size()) + 1)
                     : LB_ERR;
        return true;
      case LB_GETTEXTLEN:
        r = Valid(i) ? static_cast<LRESULT>(rows[static_cast<std::size_t>(i)].text.size()) : LB_ERR;
        return true;
      case LB_GETITEMDATA:
        r = Valid(i) ? static_cast<LRESULT>(rows[static_cast<std::size_t>(i)].data) : LB_ERR;
        return true;
      case LB_SETITEMDATA:
        if (Valid(i)) rows[static_cast<std::size_t>(i)].data = static_cast<ULONG_PTR>(lp);
        r = Valid(i) ? LB_OKAY : LB_ERR;
        return true;
      case LB_GETITEMHEIGHT:
        r = height;
        return true;
      case LB_FINDSTRING:
        r = Find(lp, i, false);
        return true;
      case LB_FINDSTRINGEXACT:
        r = Find(lp, i, true);
        return true;
      default:
        return false;
    }
  }
};

// Combo messages share the list-box meaning of their parameters.
UINT ComboToList(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING:
      return LB_ADDSTRING;
    case CB_INSERTSTRING:
      return LB_INSERTSTRING;
    case CB_DELETESTRING:
      return LB_DELETESTRING;
    case CB_RESETCONTENT:
      return LB_RESETCONTENT;
    case CB_GETCOUNT:
      return LB_GETCOUNT;
    case CB_GETCURSEL:
      return LB_GETCURSEL;
    case CB_GETLBTEXT:
      return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
      return LB_GETTEXTLEN;
    case CB_GETITEMDATA:
      return LB_GETITEMDATA;
    case CB_SETITEMDATA:
      return LB_SETITEMDATA;
    case CB_GETITEMHEIGHT:
      return LB_GETITEMHEIGHT;
    case CB_FINDSTRING:
      return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
      return LB_FINDSTRINGEXACT;
    default:
      // 0 tells ComboBox::Proc that the message is not a shared one. CB_SETCURSEL and
      // CB_SETITEMHEIGHT end here because the combo must also update shownCur_ or its own window
      // size.
      return 0;
  }
}

class ComboBox;

// Works alone or as the dropped list of a combo. In the second role combo and comboWnd are set,
// items is the combo's own object, and Notify stays silent.
class ListBox : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    LRESULT r = 0;
    // Shared item messages are answered before the window messages. Reading the count, the
    // selection or a text leaves the picture as it is and asks for no repaint.
    if (items->Message(msg, wp, lp, r)) {
      if (msg != LB_GETCOUNT && msg != LB_GETCURSEL && msg != LB_GETTEXT && msg != LB_GETTEXTLEN) Redraw();
      return r;
    }
    switch (msg) {
      case WM_CREATE:
        Setup();
        vscroll_.Create(hwnd);
        return 0;
      case WM_SIZE:
        vscroll_.Layout(hwnd);
        return 0;
      case WM_VSCROLL:
        SetTop(VScroll::Apply(wp, items->top, Visible(), Count()));
        return 0;
      case WM_SETFONT:
        // The base class goes first, so that LineHeight measures with the new font. An owner-drawn
        // list keeps the height its parent gave.
        Control::Proc(msg, wp, lp);
        if (!OwnerDraw()) items->height = LineHeight(font);
        return 0;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case LB_SETCURSEL:
        // A selection set by the program passes byUser as false and sends no LBN_SELCHANGE. An
        // invalid row clears the selection, and the -1 returned then equals LB_ERR.
        SetCur(static_cast<int>(static_cast<std::intptr_t>(wp)), false);
        return items->cur;
      case LB_GETSEL:
        return items->Valid(static_cast<int>(wp)) && items->cur == static_cast<int>(wp);
      case LB_GETTOPINDEX:
        return items->top;
      case LB_SETTOPINDEX:
        if (!items->Valid(static_cast<int>(wp))) return LB_ERR;
        items->top = static_cast<int>(wp);
        Redraw();
        return LB_OKAY;
      case LB_SETITEMHEIGHT:
        items->height = std::max(1, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp))));
        Redraw();
        return LB_OKAY;
      case LB_GETITEMRECT: {
        int i = static_cast<int>(wp);
        if (!items->Valid(i) || !lp) return LB_ERR;
        *reinterpret_cast<RECT*>(lp) = RowRect(i);
        return LB_OKAY;
      }
      case LB_ITEMFROMPOINT: {
        int i = RowAt(GET_Y_LPARAM(lp));
        // The high word 1 marks a point below the rows, and the low word then names the last row:
        // with 5 rows the answer is MAKELONG(4, 1). An empty list gives row 0 with the same mark.
        return items->Valid(i) ? i : MAKELONG(static_cast<WORD>(std::max(0, Count() - 1)), 1);
      }
      case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        // With the mouse captured, moves outside the window still arrive, and WM_MOUSEMOVE can
        // scroll while the button is held.
        SetCapture(hwnd);
        SetCur(RowAt(GET_Y_LPARAM(lp)), true);
        return 0;
      case WM_MOUSEMOVE:
        if (GetCapture() == hwnd) {
          int y = GET_Y_LPARAM(lp);
          // Above the list the row before top is taken, so EnsureVisible scrolls up one row for a
          // move: with top 3 and y -5, row 2 is selected and becomes the top. Below the rows the
          // last one is taken.
          int i = y < 0 ? items->top - 1 : RowAt(y);
          if (i >= Count()) i = Count() - 1;
          if (i >= 0) SetCur(i, true);
        }
        return 0;
      case WM_LBUTTONUP:
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
      case WM_LBUTTONDBLCLK:
        if (items->Valid(RowAt(GET_Y_LPARAM(lp)))) Notify(LBN_DBLCLK);
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<int>(wp));
        return 0;
      case WM_MOUSEWHEEL: {
        // The high word is signed: -240 gives -2 notches and moves top down by 6 rows. Less than
        // one WHEEL_DELTA rounds to 0 and does nothing.
        int notches = static_cast<short>(HIWORD(wp)) / WHEEL_DELTA;
        SetTop(items->top - 3 * notches);
        return 0;
      }
      case WM_SETFOCUS:
        Redraw();
        Notify(LBN_SETFOCUS);
        return 0;
      case WM_KILLFOCUS:
        Redraw();
        Notify(LBN_KILLFOCUS);
        return 0;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

  // A list starts with its own Items. DropDown replaces them with the combo's, and shared
  // ownership keeps them alive as long as either control holds them.
  std::shared_ptr<Items> items = std::make_shared<Items>();
  ComboBox* combo = nullptr;  // set for a combo's dropped list
  // The combo's window, used to read its style and to name the combo to its parent when drawing.
  HWND comboWnd = nullptr;

 protected:
  VScroll vscroll_;

 protected:
  int Count() const { return static_cast<int>(items->rows.size()); }
  bool OwnerDraw() const;
  // Counts whole rows only: 100 pixels at height 16 give 6. The minimum of 1 keeps paging and
  // scrolling working in a window lower than one row.
  int Visible() const { return std::max(1, static_cast<int>(Client().bottom) / items->height); }
  RECT RowRect(int i) const {
    int y = (i - items->top) * items->height;
    return RECT{0, y, Client().right - vscroll_.Width(), y + items->height};
  }
  // Gives -1 above the list, but can give a row past the end below it, so callers check the
  // result. With top 10 and height 16, y 40 is row 12.
  int RowAt(int y) const { return y < 0 ? -1 : items->top + y / items->height; }
  void SetTop(int top) {
    // Scrolling stops when the last page is full: 20 rows with 6 visible allow a top of 14 at
    // most.
    top = std::clamp(top, 0, std::max(0, Count() - Visible()));
    if (top != items->top) {
      items->top = top;
      Redraw();
    }
  }
  // Scrolls no further than needed. With top 0 and 6 rows visible, row 8 gives top 3, so it
  // becomes the last whole row shown.
  void EnsureVisible(int i) {
    if (i < 0) return;
    if (i < items->top) SetTop(i);
    if (i >= items->top + Visible()) SetTop(i - Visible() + 1);
  }
  // An invalid row means no selection, and an unchanged one ends here without a notification. The
  // new row is stored before Notify, so a parent that asks LB_GETCURSEL in its handler reads it.
  void SetCur(int i, bool byUser) {
    if (!items->Valid(i)) i = -1;
    if (i == items->cur) return;
    items->cur = i;
    EnsureVisible(i);
    Redraw();
    if (byUser) Notify(LBN_SELCHANGE);
  }
  void Setup();
  void Key(int vk);
  void Notify(int code);
  void Paint();
};

// Holds two choices while its list is open: items_->cur follows the highlight in the list,
// shownCur_ keeps the choice to go back to. CloseUp brings them together again.
class ComboBox : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (UINT lb = ComboToList(msg)) {
      LRESULT r = 0;
      items_->Message(lb, wp, lp, r);
      // The choice shown goes with its item, as the list's own choice does.
      const int i = static_cast<int>(static_cast<std::intptr_t>(wp));
      // With the list closed both choices are the same. With it open, shownCur_ moves as Items
      // moves cur: from 3, deleting row 1 gives 2, deleting row 3 gives -1, and inserting at 3
      // gives 4.
      if (!list_ || lb == LB_RESETCONTENT)
        shownCur_ = items_->cur;
      else if ((lb == LB_ADDSTRING || lb == LB_INSERTSTRING) && r >= 0 && shownCur_ >= r)
        ++shownCur_;
      else if (lb == LB_DELETESTRING && r != LB_ERR)
        shownCur_ = shownCur_ == i ? -1 : shownCur_ - (shownCur_ > i ? 1 : 0);
      if (lb != LB_GETCOUNT && lb != LB_GETCURSEL && lb != LB_GETTEXT && lb != LB_GETTEXTLEN) Redraw();
      return r == LB_ERR ? CB_ERR : r;
    }
    switch (msg) {
      case WM_CREATE: {
        items_->sorted = (Style() & CBS_SORT) != 0;
        items_->strings = !(Style() & CBS_OWNERDRAWFIXED) || (Style() & CBS_HASSTRINGS);
        RECT wr;
        GetWindowRect(hwnd, &wr);
        // The height at creation is saved before Measure shrinks the window to one row, since it
        // cannot be read back afterwards.
        dropHeight_ = wr.bottom - wr.top;
        Measure();
        return 0;
      }
      case WM_SETFONT:
        Control::Proc(msg, wp, lp);
        Measure();
        return 0;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        if (list_)
          CloseUp(false);
        else
          DropDown();
        return 0;
      case WM_KEYDOWN: {
        int vk = static_cast<int>(wp);
        if (vk == VK_F4) {
          list_ ? CloseUp(true) : DropDown();
          return 0;
        }
        if (list_ && vk == VK_RETURN) return CloseUp(true), 0;
        if (list_ && vk == VK_ESCAPE) return CloseUp(false), 0;
        // The open list moves items_->cur while shownCur_ stays, which is what lets Escape return
        // to the old choice.
        if (list_) return SendMessage(list_, WM_KEYDOWN, wp, lp);
        int n = static_cast<int>(items_->rows.size()), cur = items_->cur;
        int next = vk == VK_UP ? cur - 1 : vk == VK_DOWN ? cur + 1 : vk == VK_HOME ? 0 : vk == VK_END ? n - 1 : cur;
        next = std::clamp(next, 0, n - 1);
        if (n > 0 && next != cur) Choose(next);
        return 0;
      }
      case WM_SETFOCUS:
        Redraw();
        Command(CBN_SETFOCUS);
        return 0;
      case WM_KILLFOCUS:
        if (list_) CloseUp(false);
        Redraw();
        // The commands sent by CloseUp can make the parent destroy the combo, so it is checked
        // before the next one goes out.
        if (Alive()) Command(CBN_KILLFOCUS);
        return 0;
      case WM_DESTROY:
        // The list holds a plain pointer to this combo and must not outlive it.
        if (list_) DestroyWindow(list_);
        list_ = nullptr;
        return Control::Proc(msg, wp, lp);
      case CB_SETCURSEL: {
        int i = static_cast<int>(static_cast<std::intptr_t>(wp));
        // Both choices are set, so closing an open list with Escape afterwards does not bring back
        // an older row. No CBN_SELCHANGE is sent.
        items_->cur = shownCur_ = items_->Valid(i) ? i : -1;
        Redraw();
        return items_->Valid(i) ? i : CB_ERR;
      }
      case CB_SETITEMHEIGHT:
        items_->height = std::max(1, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp))));
        // The height was just given by the caller; asking for it again would overwrite it.
        Measure(false);
        return CB_OKAY;
      case CB_SHOWDROPDOWN:
        wp ? DropDown() : CloseUp(false);
        return TRUE;
      case CB_GETDROPPEDSTATE:
        return list_ != nullptr;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

  // The dropped list chose a row (or was left).
  void ListDone(int row, bool ok) {
    // A cancelled or invalid row falls back to the earlier choice. CloseUp destroys the list
    // window, so the list's handler returns right after calling here.
    items_->cur = ok && items_->Valid(row) ? row : shownCur_;
    CloseUp(ok);
  }
  // Used while the list is closed. Both choices move before the command, so the parent reads the
  // new row when it handles CBN_SELCHANGE.
  void Choose(int row) {
    items_->cur = shownCur_ = row;
    Redraw();
    Command(CBN_SELCHANGE);
  }
  std::shared_ptr<Items> items_ = std::make_shared<Items>();

 private:
  bool OwnerDraw() const { return (Style() & CBS_OWNERDRAWFIXED) != 0; }
  // The closed combo is one row high; the height it was made with is the dropped list's.
  void Measure(bool ask = true) {
    if (ask) {
      items_->height = LineHeight(font);
      if (OwnerDraw())
        items_->height = static_cast<int>(MeasureItemHeight(Parent(), hwnd, ODT_COMBOBOX, items_->height));
    }
    RECT r = Client();
    // Rows of 16 pixels make the combo 22 high.
    SetWindowPos(hwnd, nullptr, 0, 0, r.right, items_->height + 6, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void DropDown() {
    if (list_ || !Enabled()) return;
    // Sent before the rows are counted, so a parent that fills the combo in its handler gets a
    // list of the right size.
    Command(CBN_DROPDOWN);
    RECT wr;
    GetWindowRect(hwnd, &wr);
    // With a saved height of 200, a combo 22 high and rows of 16, 178 / 16 leaves room for 11
    // rows. Thirty items show 11 with a scroll bar, four items show 4, and an empty list still
    // gets one row.
    int rows = std::max<int>(
        1, std::min<int>(static_cast<int>(items_->rows.size()), (dropHeight_ - (wr.bottom - wr.top)) / items_->height));
    DWORD scroll = rows < static_cast<int>(items_->rows.size()) ? WS_VSCROLL : 0;
    list_ = CreateWindowEx(WS_EX_TOPMOST, "ComboLBox", "", WS_POPUP | WS_BORDER | scroll, wr.left, wr.bottom, wr.right - wr.left,
                           rows * items_->height + 2, hwnd, nullptr, nullptr, nullptr);
    auto* lb = Of<ListBox>(list_);
    if (!lb) return;
    // While being created the list set up Items of its own. From here on it shares the combo's
    // rows, selection and scroll position.
    lb->items = items_;
    lb->combo = this;
    lb->comboWnd = hwnd;
    lb->font = font;
    // Shown without activation, so the focus and the keys stay with the combo, which passes them
    // on.
    ShowWindow(list_, SW_SHOWNA);
    // The capture brings presses outside the list to ComboList, which closes on them.
    SetCapture(list_);
  }

  void CloseUp(bool ok) {
    if (!list_) return;
    if (!ok) items_->cur = shownCur_;
    HWND list = list_;
    // Cleared first, so that messages arriving during the release and the destruction find the
    // combo closed and do not close it twice.
    list_ = nullptr;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
    Redraw();
    // CBN_SELCHANGE goes out only for a different row: opened at 2 and accepted at 5 it is sent,
    // accepted at 2 it is not. A cancel has already put cur back to the old choice.
    int before = shownCur_;
    shownCur_ = items_->cur;
    Command(ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (Alive()) Command(CBN_CLOSEUP);
    if (Alive() && ok && items_->cur != before) Command(CBN_SELCHANGE);
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    HBRUSH brush = ParentColors(hwnd, p.dc, WM_CTLCOLOREDIT);
    if (brush) FillRect(p.dc, &rc, brush);
    int bw = rc.bottom;  // the drop button is square
    RECT field{rc.left, rc.top, rc.right - bw, rc.bottom};
    RECT button{rc.right - bw, rc.top, rc.right, rc.bottom};
    FillColor(p.dc, button, GetSysColor(COLOR_BTNFACE));
    Frame3d(p.dc, button, list_ != nullptr);
    int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
      RECT line{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i};
      FillColor(p.dc, line, GetSysColor(COLOR_BTNTEXT));
    }
    Frame3d(p.dc, rc, true);
    int cur = items_->cur;
    RECT item{field.left + 2, field.top + 2, field.right - 1, field.bottom - 2};
    // ODS_COMBOBOXEDIT tells the parent that it draws the closed field, not a list row. While the
    // list is open the highlight belongs there, so the field goes without.
    UINT state = ODS_COMBOBOXEDIT | (Focused() && !list_ ? ODS_SELECTED | ODS_FOCUS : 0);
    if (!Enabled()) state |= ODS_DISABLED;
    if (OwnerDraw()) {
      ULONG_PTR data = items_->Valid(cur) ? items_->rows[static_cast<std::size_t>(cur)].data : 0;
      SendDrawItem(Parent(), hwnd, ODT_COMBOBOX, static_cast<UINT>(cur), state, p.dc, item, data);
      return;
    }
    if (Focused() && !list_) {
      FillColor(p.dc, item, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(p.dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (items_->Valid(cur))
      DrawLabel(p.dc, items_->rows[static_cast<std::size_t>(cur)].text,
                RECT{item.left + 2, item.top, item.right, item.bottom}, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }

  HWND list_ = nullptr;
  int dropHeight_ = 0;
  // The settled choice, kept apart from items_->cur so that a cancelled list can be undone.
  int shownCur_ = -1;
};

bool ListBox::OwnerDraw() const {
  // The dropped list is created without list-box styles, so the answer comes from the combo's
  // style.
  return combo ? (GetWindowLongPtr(comboWnd, GWL_STYLE) & CBS_OWNERDRAWFIXED) != 0
               : (Style() & LBS_OWNERDRAWFIXED) != 0;
}

void ListBox::Setup() {
  if (combo) return;
  items->sorted = (Style() & LBS_SORT) != 0;
  // An owner-drawn list without LBS_HASSTRINGS keeps just the caller's value for a row, and Insert
  // then reads no text from it.
  items->strings = !OwnerDraw() || (Style() & LBS_HASSTRINGS);
  items->height = LineHeight(font);
  if (OwnerDraw()) items->height = static_cast<int>(MeasureItemHeight(Parent(), hwnd, ODT_LISTBOX, items->height));
}

void ListBox::Notify(int code) {
  // A combo's list speaks through its combo, which reports when the list closes.
  if (!combo && (Style() & LBS_NOTIFY)) Command(code);
}

void ListBox::Key(int vk) {
  int n = Count();
  if (n == 0) return;
  // With nothing selected, keys count from row 0, and Down adds nothing, so the first press
  // selects row 0 instead of skipping it.
  int cur = items->cur < 0 ? 0 : items->cur, page = Visible();
  switch (vk) {
    case VK_UP:
      cur -= 1;
      break;
    case VK_DOWN:
      cur += (items->cur < 0 ? 0 : 1);
      break;
    case VK_PRIOR:
      cur -= page - 1;
      break;
    case VK_NEXT:
      // One row less than a page keeps a row in common: with 6 visible, row 0 goes to row 5.
      cur += page - 1;
      break;
    case VK_HOME:
      cur = 0;
      break;
    case VK_END:
      cur = n - 1;
      break;
    default:
      // Other keys leave before SetCur, which would otherwise select row 0 in a list without a
      // selection.
      return;
  }
  SetCur(std::clamp(cur, 0, n - 1), true);
}

void ListBox::Paint() {
  // The bar is brought up to date before drawing because RowRect takes its width off the rows.
  vscroll_.Show(Count(), Visible(), items->top);
  Painter p(*this);
  if (!p.dc) return;
  RECT rc = Client();
  // A dropped list draws in the combo's name: the combo's parent is asked, with the combo's window
  // as the sender.
  HWND owner = combo ? GetParent(comboWnd) : Parent();
  HWND itemWnd = combo ? comboWnd : hwnd;
  HBRUSH brush = ParentColors(itemWnd, p.dc, WM_CTLCOLORLISTBOX);
  if (brush) FillRect(p.dc, &rc, brush);
  // Kept from what ParentColors left in the device context, because a selected row changes the
  // colour and the next row needs it back.
  COLORREF text = GetTextColor(p.dc);
  // The test is on a row's top edge, so a last row that fits only in part is drawn too.
  for (int i = items->top; i < Count() && (i - items->top) * items->height < rc.bottom; ++i) {
    RECT row = RowRect(i);
    bool selected = i == items->cur;
    // The keyboard focus stays with the combo, so in its list the selected row counts as focused.
    UINT state = (selected ? ODS_SELECTED : 0) | (selected && (Focused() || combo) ? ODS_FOCUS : 0);
    const Item& item = items->rows[static_cast<std::size_t>(i)];
    if (OwnerDraw()) {
      SendDrawItem(owner, itemWnd, combo ? ODT_COMBOBOX : ODT_LISTBOX, static_cast<UINT>(i), state, p.dc, row,
                   item.data);
      continue;
    }
    if (selected) FillColor(p.dc, row, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(p.dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    DrawLabel(p.dc, item.text, RECT{row.left + 2, row.top, row.right, row.bottom},
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (selected && Focused()) DrawFocusRect(p.dc, &row);
  }
  DrawBorder(hwnd);
}

// The combo's dropped list: a list box that tracks the pointer while the
// button is held and chooses on release.
class ComboList : public ListBox {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_MOUSEMOVE) {
      int y = GET_Y_LPARAM(lp);
      RECT r = Client();
      // The highlight follows the pointer without a notification. Outside the list it stays where
      // it was.
      if (y >= 0 && y < r.bottom) SetCur(RowAt(y), false);
      return 0;
    }
    if (msg == WM_LBUTTONDOWN) {
      POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      RECT r = Client();
      if (vscroll_.Bar() && pt.x >= r.right - vscroll_.Width() && pt.x < r.right && pt.y >= 0 && pt.y < r.bottom) {
        // The list holds the mouse, so a press on its scroll bar is handed on.
        SendMessage(vscroll_.Bar(), msg, wp, MAKELPARAM(pt.x - (r.right - vscroll_.Width()), pt.y));
        return 0;
      }
      if (pt.x < 0 || pt.y < 0 || pt.x >= r.right || pt.y >= r.bottom) {
        combo->ListDone(-1, false);  // a press outside closes it
        return 0;
      }
      SetCur(RowAt(pt.y), false);
      return 0;
    }
    if (msg == WM_LBUTTONUP) {
      // A release over the list chooses; elsewhere (the release of the press
      // that opened it) the list stays open and keeps the mouse.
      int y = GET_Y_LPARAM(lp), x = GET_X_LPARAM(lp), row = RowAt(y);
      RECT r = Client();
      // Space below the last row chooses nothing. The row taken is the highlighted one, which the
      // moves and the press have set.
      if (x >= 0 && x < r.right && y >= 0 && y < r.bottom && row < Count()) combo->ListDone(items->cur, true);
      return 0;
    }
    // A click in the list must not take the activation, since the combo closes its list when it
    // loses the focus.
    if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    if (msg == WM_CAPTURECHANGED) return 0;
    return ListBox::Proc(msg, wp, lp);
  }
};

}  // namespace

LRESULT ListBoxProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ListBox>(h, m, w, l); }
LRESULT ComboBoxProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ComboBox>(h, m, w, l); }
LRESULT ComboListProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ComboList>(h, m, w, l); }

}  // namespace tavo::controls
