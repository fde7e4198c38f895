// The list view in report mode: a header of columns (clicks are reported),
// rows of cells, single or multiple selection with a focus row and a Shift
// anchor, state images, owner-drawn fixed rows, sorting by the caller's
// comparison, and the notifications of selection changes, clicks and drags.
// Cells stored as LPSTR_TEXTCALLBACK are asked of the parent when shown;
// rows wider than the control scroll sideways.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

// Widths are in pixels and are kept at 0 or more by the code that stores them. A column's place in
// cols_ is also the index of its cell in a Row.
struct Column {
  std::string text;
  int width = 0;
  int fmt = LVCFMT_LEFT;
};

// cells can be shorter than the column list; Cell reads what is lacking as empty. state holds the
// LVIS bits with the state image among them, and param is the caller's own value, given back in
// notifications and to the sort comparison.
struct Row {
  std::vector<std::string> cells;
  UINT state = 0;
  int image = 0;
  LPARAM param = 0;
};

// A cell whose text the parent gives on demand; no C string can equal it.
const std::string kCallbackCell("\0cb", 3);

// The callback mark is a pointer value, not text, so it is compared before the pointer is read.
// Null gives an empty cell.
std::string CellText(LPCSTR text) { return text == LPSTR_TEXTCALLBACK ? kCallbackCell : std::string(text ? text : ""); }

UINT AlignOf(int fmt) {
  // The low two bits hold the alignment; other format flags are masked off.
  return (fmt & 3) == LVCFMT_RIGHT ? DT_RIGHT : (fmt & 3) == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

// Keeps selection and focus as bits in the rows themselves, while mark_, pressRow_ and top_ are
// row indexes that insertion, deletion and sorting have to keep in step. Notifications run the
// parent's code in the middle of an operation, so rows and window are checked again after many of
// them.
class ListView : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    // The signed conversion keeps -1, which means "before the first row" to NextItem and FindItem
    // and "all rows" to LVM_SETITEMSTATE.
    int i = static_cast<int>(static_cast<std::intptr_t>(wp));
    switch (msg) {
      case WM_CREATE:
        Measure();
        vscroll_.Create(hwnd);
        // The sideways bar exists only with WS_HSCROLL and starts hidden; ShowHBar reveals it when
        // the columns need it.
        if (Style() & WS_HSCROLL)
          hbar_ = CreateWindowEx(0, WC_SCROLLBAR, "", WS_CHILD | SBS_HORZ, 0, 0, 0, kBarHeight, hwnd, nullptr, nullptr,
                                 nullptr);
        return 0;
      case WM_SIZE:
        vscroll_.Layout(hwnd);
        LayoutHBar();
        // A wider view lowers the scroll limit, and setting the same position again applies it:
        // columns of 500 scrolled to 200 in a view of 300 go to 100 when the view becomes 400.
        SetLeft(left_);
        return 0;
      case WM_VSCROLL:
        SetTop(VScroll::Apply(wp, top_, PerPage(), Count()));
        return 0;
      case WM_HSCROLL: {
        // A page leaves 8 pixels of the old view in sight and is at least one 8-pixel line step.
        const int page = std::max(8, static_cast<int>(Client().right) - 8);
        switch (static_cast<int>(LOWORD(wp))) {
          case SB_LINELEFT:
            SetLeft(left_ - 8);
            break;
          case SB_LINERIGHT:
            SetLeft(left_ + 8);
            break;
          case SB_PAGELEFT:
            SetLeft(left_ - page);
            break;
          case SB_PAGERIGHT:
            SetLeft(left_ + page);
            break;
          case SB_THUMBPOSITION:
          case SB_THUMBTRACK:
            SetLeft(static_cast<int>(HIWORD(wp)));
            break;
          case SB_LEFT:
            SetLeft(0);
            break;
          case SB_RIGHT:
            // Deliberately too far; SetLeft cuts it to the limit.
            SetLeft(TotalWidth());
            break;
          default:
            break;
        }
        return 0;
      }
      case WM_SETFONT:
        // The base class goes first, so that Measure works with the new font.
        Control::Proc(msg, wp, lp);
        Measure();
        return 0;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        FocusChanged(msg);
        return 0;
      case WM_LBUTTONDOWN:
        Press(lp, wp);
        return 0;
      case WM_RBUTTONDOWN: {
        SetFocus(hwnd);
        int r = RowAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        // A press on a row already selected keeps the whole selection, so the parent's answer to
        // NM_RCLICK can apply to several rows.
        if (Valid(r) && !(rows_[static_cast<std::size_t>(r)].state & LVIS_SELECTED)) SelectOnly(r);
        Activate(NM_RCLICK, lp);
        return 0;
      }
      case WM_MOUSEMOVE:
        // A drag needs a press that began on a row and a move of more than 4 pixels on either
        // axis: from x 50, x 54 is still a click and x 55 starts the drag. dragging_ keeps it to
        // one notification for a press.
        if (GetCapture() == hwnd && pressRow_ >= 0 && !dragging_ &&
            (std::abs(GET_X_LPARAM(lp) - pressPt_.x) > 4 || std::abs(GET_Y_LPARAM(lp) - pressPt_.y) > 4)) {
          dragging_ = true;
          NMLISTVIEW nm;
          nm.iItem = pressRow_;
          // Reports where the press happened, not where the pointer is now.
          nm.ptAction = pressPt_;
          nm.lParam = rows_[static_cast<std::size_t>(pressRow_)].param;
          Notify(nm.hdr, LVN_BEGINDRAG);
        }
        return 0;
      case WM_LBUTTONUP: {
        // Read before the release, which would make the answer false.
        bool mine = GetCapture() == hwnd;
        if (mine) ReleaseCapture();
        int header = headerPress_;
        headerPress_ = -1;
        if (header >= 0) {
          // Released over another header or off the header, the press counts for nothing.
          if (HeaderAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}) == header) {
            // The header reports the click, then the list the column click.
            NMHEADER hd;
            hd.iItem = header;
            Notify(hd.hdr, HDN_ITEMCLICK);
            // The parent can destroy the list while handling the first notification.
            if (!Alive()) return 0;
            NMLISTVIEW nm;
            nm.iSubItem = header;
            Notify(nm.hdr, LVN_COLUMNCLICK);
          }
          return 0;
        }
        // The gesture is cleared before the parent hears of the click, so its handler finds no
        // press pending. A finished drag gives no click.
        bool clicked = mine && !dragging_;
        dragging_ = false;
        pressRow_ = -1;
        if (clicked) Activate(NM_CLICK, lp);
        return 0;
      }
      case WM_LBUTTONDBLCLK:
        Activate(NM_DBLCLK, lp);
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<int>(wp));
        return 0;
      case WM_MOUSEWHEEL: {
        // Three rows for a notch; turning the wheel away gives a positive count and moves top_ up.
        int notches = static_cast<short>(HIWORD(wp)) / WHEEL_DELTA;
        SetTop(top_ - 3 * notches);
        return 0;
      }
      case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(rows_.size());
      case LVM_SETITEMCOUNT:
        // Only sets memory aside. No rows are added, and a negative count is taken as 0.
        rows_.reserve(static_cast<std::size_t>(std::max(0, i)));
        return TRUE;
      case LVM_INSERTITEM:
        return lp ? Insert(*reinterpret_cast<const LVITEM*>(lp)) : -1;
      case LVM_DELETEITEM:
        return Delete(i);
      case LVM_DELETEALLITEMS: {
        NMLISTVIEW nm;
        // One notification stands for the whole list; LVN_DELETEITEM is not sent for the rows. The
        // indexes reset below would otherwise name rows that are gone.
        Notify(nm.hdr, LVN_DELETEALLITEMS);
        rows_.clear();
        top_ = 0;
        mark_ = -1;
        pressRow_ = -1;
        Redraw();
        return TRUE;
      }
      case LVM_GETITEM:
        return lp ? GetItem(*reinterpret_cast<LVITEM*>(lp)) : FALSE;
      case LVM_SETITEM:
        return lp ? SetItem(*reinterpret_cast<const LVITEM*>(lp)) : FALSE;
      case LVM_SETITEMTEXT: {
        if (!lp || !Valid(i)) return FALSE;
        // Works on a copy: the row comes from wp, and the mask is forced to text, so the caller's
        // other fields have no effect.
        LVITEM it = *reinterpret_cast<const LVITEM*>(lp);
        it.iItem = i;
        it.mask = LVIF_TEXT;
        return SetItem(it);
      }
      case LVM_GETITEMTEXT: {
        auto* it = reinterpret_cast<LVITEM*>(lp);
        if (!it || !Valid(i)) return 0;
        return CopyOut(Cell(i, it->iSubItem), it->pszText, it->cchTextMax);
      }
      case LVM_SETITEMSTATE: {
        auto* it = reinterpret_cast<const LVITEM*>(lp);
        if (!it) return FALSE;
        if (i == -1) {
          for (int r = 0; r < Count(); ++r) SetState(r, it->state, it->stateMask);
          return TRUE;
        }
        // An unchanged row gives 0 and counts as success; a change the parent refused gives -1 and
        // counts as failure.
        return Valid(i) && SetState(i, it->state, it->stateMask) >= 0;
      }
      case LVM_GETITEMSTATE:
        return Valid(i) ? static_cast<LRESULT>(rows_[static_cast<std::size_t>(i)].state & static_cast<UINT>(lp)) : 0;
      case LVM_GETNEXTITEM:
        return NextItem(i, static_cast<UINT>(lp));
      case LVM_GETSELECTEDCOUNT: {
        int n = 0;
        for (const Row& r : rows_) n += (r.state & LVIS_SELECTED) ? 1 : 0;
        return n;
      }
      case LVM_FINDITEM:
        return lp ? FindItem(i, *reinterpret_cast<const LVFINDINFO*>(lp)) : -1;
      case LVM_SORTITEMS: {
        auto compare = reinterpret_cast<PFNLVCOMPARE>(lp);
        if (!compare) return FALSE;
        // Rows that compare equal keep their order. The Shift anchor and a
        // held press name rows, not places: they go where their rows go.
        std::vector<int> order(rows_.size());
        // Sorts row numbers and leaves rows_ in place meanwhile, so the old places can be matched
        // afterwards. With order 2, 0, 1 the old row 0 is now at 1, and an anchor on it moves
        // there.
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
          // The caller's comparison sees the two param values and the wp of the message, not row
          // numbers.
          return compare(rows_[static_cast<std::size_t>(a)].param, rows_[static_cast<std::size_t>(b)].param,
                         static_cast<LPARAM>(wp)) < 0;
        });
        std::vector<Row> sorted;
        sorted.reserve(rows_.size());
        int mark = -1, press = -1;
        for (std::size_t k = 0; k < order.size(); ++k) {
          if (order[k] == mark_) mark = static_cast<int>(k);
          if (order[k] == pressRow_) press = static_cast<int>(k);
          sorted.push_back(std::move(rows_[static_cast<std::size_t>(order[k])]));
        }
        rows_ = std::move(sorted);
        mark_ = mark;
        pressRow_ = press;
        Redraw();
        return TRUE;
      }
      case LVM_GETITEMRECT: {
        // On entry the rectangle's left field carries the code of the wanted part, which the
        // result then overwrites.
        auto* r = reinterpret_cast<RECT*>(lp);
        if (!r || !Valid(i)) return FALSE;
        *r = ItemRect(i, static_cast<UINT>(r->left));
        return TRUE;
      }
      case LVM_HITTEST: {
        auto* ht = reinterpret_cast<LVHITTESTINFO*>(lp);
        if (!ht) return -1;
        HitTest(*ht);
        return ht->iItem;
      }
      case LVM_ENSUREVISIBLE:
        EnsureVisible(i);
        return Valid(i);
      case LVM_SCROLL:
        SetLeft(left_ + i);
        // Sideways the amount is in pixels, but downwards whole rows are scrolled: 50 pixels at a
        // height of 18 make 2 rows.
        SetTop(top_ + static_cast<int>(lp) / std::max(1, height_));
        return TRUE;
      case LVM_GETORIGIN: {
        auto* pt = reinterpret_cast<POINT*>(lp);
        if (!pt) return FALSE;
        *pt = POINT{left_, 0};
        return TRUE;
      }
      case LVM_REDRAWITEMS:
        Redraw();
        return TRUE;
      case LVM_GETTOPINDEX:
        return top_;
      case LVM_GETCOUNTPERPAGE:
        return PerPage();
      case LVM_GETSELECTIONMARK:
        return mark_;
      case LVM_SETSELECTIONMARK: {
        int old = mark_;
        mark_ = static_cast<int>(lp);
        return old;
      }
      case LVM_SETIMAGELIST: {
        if (i < 0 || i > 2) return 0;
        HIMAGELIST old = images_[i];
        // Ownership stays with the caller: the old list is handed back and not destroyed here.
        // Icon sizes enter into the row height, hence the new measuring.
        images_[i] = reinterpret_cast<HIMAGELIST>(lp);
        Measure();
        return reinterpret_cast<LRESULT>(old);
      }
      case LVM_GETIMAGELIST:
        return i >= 0 && i <= 2 ? reinterpret_cast<LRESULT>(images_[i]) : 0;
      case LVM_INSERTCOLUMN:
        return lp ? InsertColumn(i, *reinterpret_cast<const LVCOLUMN*>(lp)) : -1;
      case LVM_DELETECOLUMN:
        if (i < 0 || i >= static_cast<int>(cols_.size())) return FALSE;
        cols_.erase(cols_.begin() + i);
        // The cells go with their column, or the texts to the right of it would show under the
        // wrong headers. Rows too short to have the cell are left alone.
        for (Row& r : rows_)
          if (i < static_cast<int>(r.cells.size())) r.cells.erase(r.cells.begin() + i);
        Redraw();
        return TRUE;
      case LVM_GETCOLUMN: {
        auto* c = reinterpret_cast<LVCOLUMN*>(lp);
        if (!c || i < 0 || i >= static_cast<int>(cols_.size())) return FALSE;
        const Column& col = cols_[static_cast<std::size_t>(i)];
        if (c->mask & LVCF_FMT) c->fmt = col.fmt;
        if (c->mask & LVCF_WIDTH) c->cx = col.width;
        if (c->mask & LVCF_TEXT) CopyOut(col.text, c->pszText, c->cchTextMax);
        if (c->mask & LVCF_SUBITEM) c->iSubItem = i;
        return TRUE;
      }
      case LVM_SETCOLUMN: {
        auto* c = reinterpret_cast<const LVCOLUMN*>(lp);
        if (!c || i < 0 || i >= static_cast<int>(cols_.size())) return FALSE;
        Column& col = cols_[static_cast<std::size_t>(i)];
        if (c->mask & LVCF_FMT) col.fmt = c->fmt;
        if (c->mask & LVCF_WIDTH) col.width = std::max(0, c->cx);
        // Null text leaves the title as it was.
        if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
        Redraw();
        return TRUE;
      }
      case LVM_GETCOLUMNWIDTH:
        return i >= 0 && i < static_cast<int>(cols_.size()) ? cols_[static_cast<std::size_t>(i)].width : 0;
      case LVM_SETCOLUMNWIDTH:
        if (i < 0 || i >= static_cast<int>(cols_.size())) return FALSE;
        cols_[static_cast<std::size_t>(i)].width =
            std::max(0, static_cast<int>(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp)))));
        Redraw();
        return TRUE;
      case LVM_SETBKCOLOR:
        bk_ = static_cast<COLORREF>(lp);
        Redraw();
        return TRUE;
      case LVM_SETTEXTCOLOR:
        text_ = static_cast<COLORREF>(lp);
        Redraw();
        return TRUE;
      case LVM_SETTEXTBKCOLOR:
        textBk_ = static_cast<COLORREF>(lp);
        Redraw();
        return TRUE;
      case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = ex_;
        // A zero mask means that the whole style is replaced. With 0x20 set, mask 0x1 and value
        // 0x1 give 0x21, while mask 0 and value 0x1 give 0x1.
        DWORD mask = wp ? static_cast<DWORD>(wp) : 0xFFFFFFFF;
        ex_ = (ex_ & ~mask) | (static_cast<DWORD>(lp) & mask);
        Redraw();
        return old;
      }
      case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return ex_;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  int Count() const { return static_cast<int>(rows_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  bool Single() const { return (Style() & LVS_SINGLESEL) != 0; }
  bool OwnerDraw() const { return (Style() & LVS_OWNERDRAWFIXED) != 0; }
  // 0 without a header, which lets the row geometry below use one formula for both cases.
  int Header() const { return (Style() & LVS_NOCOLUMNHEADER) ? 0 : header_; }
  int PerPage() const {
    // Whole rows between the header and the sideways bar: 222 pixels less 16 and 22 leave 184, and
    // at a height of 18 that is 10 rows. The outer minimum keeps paging and scrolling working in a
    // very low window.
    return std::max(1, (static_cast<int>(Client().bottom) - HBarHeight() - Header()) / std::max(1, height_));
  }
  // The width the rows show in: the client less the vertical bar.
  int ViewWidth() const { return std::max(0, static_cast<int>(Client().right) - vscroll_.Width()); }
  // Depends on the column widths and on the vertical bar, so adding or widening a column can also
  // change HBarHeight and PerPage.
  bool NeedsHBar() const { return hbar_ && TotalWidth() > ViewWidth(); }
  int HBarHeight() const { return NeedsHBar() ? kBarHeight : 0; }
  void LayoutHBar() const {
    if (!hbar_) return;
    MoveWindow(hbar_, 0, static_cast<int>(Client().bottom) - kBarHeight, ViewWidth(), kBarHeight, TRUE);
  }
  // The sideways bar shows only while the rows are wider than the view.
  void ShowHBar() {
    if (!hbar_) return;
    const bool need = NeedsHBar();
    // Placed and switched only when the need has changed; the range and position below are
    // refreshed on each call while the bar shows.
    if ((IsWindowVisible(hbar_) != 0) != need) {
      LayoutHBar();
      ShowWindow(hbar_, need ? SW_SHOWNA : SW_HIDE);
    }
    if (!need) return;
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    si.nMin = 0;
    // A scroll bar's last position is nMax - nPage + 1. Columns of 500 in a view of 300 give 499 -
    // 300 + 1 = 200, the same limit as in SetLeft.
    si.nMax = std::max(0, TotalWidth() - 1);
    si.nPage = static_cast<UINT>(std::max(1, ViewWidth()));
    si.nPos = left_;
    SetScrollInfo(hbar_, SB_CTL, &si, TRUE);
  }
  int TotalWidth() const {
    int w = 0;
    for (const Column& c : cols_) w += c.width;
    return w;
  }
  // Icon widths are 0 without an image list, so the label then starts at the row's left edge.
  int StateWidth() const {
    int cx = 0, cy = 0;
    return images_[LVSIL_STATE] && ImageList_GetIconSize(images_[LVSIL_STATE], &cx, &cy) ? cx : 0;
  }
  int SmallWidth() const {
    int cx = 0, cy = 0;
    return images_[LVSIL_SMALL] && ImageList_GetIconSize(images_[LVSIL_SMALL], &cx, &cy) ? cx : 0;
  }
  // Returns a reference. For a callback cell it is to dispText_, which the next callback cell
  // overwrites, so the text has to be used or copied before Cell is called again.
  const std::string& Cell(int row, int col) const {
    static const std::string empty;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // Rows may lack cells for later columns, and those read as empty.
    if (col < 0 || col >= static_cast<int>(r.cells.size())) return empty;
    const std::string& text = r.cells[static_cast<std::size_t>(col)];
    if (text != kCallbackCell) return text;
    // Asked of the parent each time it is shown or read.
    char buffer[260] = {};
    NMLVDISPINFO di;
    di.item.mask = LVIF_TEXT;
    di.item.iItem = row;
    di.item.iSubItem = col;
    di.item.lParam = r.param;
    // The parent may write into the buffer or point pszText at text of its own; both are read
    // through given.
    di.item.pszText = buffer;
    di.item.cchTextMax = static_cast<int>(sizeof buffer);
    Notify(di.hdr, LVN_GETDISPINFO);
    const char* given = di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK ? di.item.pszText : "";
    // At most 259 characters are looked at, so an answer lacking its final zero does not run the
    // scan past the buffer.
    const std::string_view view(given, strnlen(given, sizeof buffer - 1));
    dispText_.assign(given, FitBig5(view, sizeof buffer - 1));
    return dispText_;
  }

  // Must run again whenever the font or an image list changes. A line of 16 pixels gives a header
  // of 22 and rows of 18, and a 20-pixel icon raises the rows to 20.
  void Measure() {
    int line = LineHeight(font);
    header_ = line + 6;
    int h = line + 2;
    for (HIMAGELIST l : {images_[LVSIL_SMALL], images_[LVSIL_STATE]}) {
      int cx = 0, cy = 0;
      if (l && ImageList_GetIconSize(l, &cx, &cy)) h = std::max(h, cy);
    }
    // For owner-drawn rows the height worked out here is what the parent is asked with.
    height_ = OwnerDraw() ? static_cast<int>(MeasureItemHeight(Parent(), hwnd, ODT_LISTVIEW, static_cast<UINT>(h))) : h;
    Redraw();
  }

  // Client coordinates after scrolling, so a row above top_ has a y less than the header's height.
  // With icons of 16 and 16 and a first column of 100, the icon part is 16 to 32 and the label 32
  // to 100.
  RECT ItemRect(int i, UINT code) const {
    int y = Header() + (i - top_) * height_;
    const int x = -left_;
    // A list without columns still gets rows as wide as the client.
    RECT bounds{x, y, x + std::max(TotalWidth(), cols_.empty() ? static_cast<int>(Client().right) : 0), y + height_};
    int first = cols_.empty() ? bounds.right - x : cols_[0].width;
    int icons = StateWidth() + SmallWidth();
    if (code == LVIR_ICON) return RECT{x + StateWidth(), y, x + icons, y + height_};
    // The larger of the two keeps the label from turning inside out when the first column is
    // narrower than the icons.
    if (code == LVIR_LABEL) return RECT{x + icons, y, x + std::max(icons, first), y + height_};
    return bounds;
  }

  // Gives -1 on the header, below the last row and right of the part that answers.
  int RowAt(POINT pt) const {
    if (pt.y < Header() || pt.x < 0) return -1;
    int r = top_ + (pt.y - Header()) / height_;
    if (!Valid(r)) return -1;
    // Owner-drawn and full-row lists answer anywhere on the row, others on the first column.
    bool fullRow = OwnerDraw() || (ex_ & LVS_EX_FULLROWSELECT);
    int right = fullRow ? TotalWidth() : (cols_.empty() ? 0 : cols_[0].width);
    // The scrolled distance is added because right is measured from the start of the row, not from
    // the window's edge.
    return pt.x + left_ < right ? r : -1;
  }

  int HeaderAt(POINT pt) const {
    if (Header() == 0 || pt.y < 0 || pt.y >= Header()) return -1;
    int x = -left_;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      // The right edge belongs to the next column, so a column of width 0 is not hit.
      if (pt.x >= x && pt.x < x + cols_[c].width) return static_cast<int>(c);
      x += cols_[c].width;
    }
    return -1;
  }

  void HitTest(LVHITTESTINFO& ht) const {
    ht.iItem = RowAt(ht.pt);
    ht.iSubItem = 0;
    if (ht.iItem < 0) {
      // A miss is above, below the last row, or nowhere when it lies beside the rows.
      ht.flags = ht.pt.y < Header() ? LVHT_ABOVE
                                    : (ht.pt.y >= Header() + (Count() - top_) * height_ ? LVHT_BELOW : LVHT_NOWHERE);
      return;
    }
    int x = -left_;
    // The step runs after c has gone up, hence c - 1 for the width just passed. A point past the
    // last column keeps subitem 0.
    for (std::size_t c = 0; c < cols_.size(); ++c, x += cols_[c - 1].width)
      if (ht.pt.x >= x && ht.pt.x < x + cols_[c].width) ht.iSubItem = static_cast<int>(c);
    // From the row's left edge come the state icon, the small icon and then the label; whatever
    // lies right of the icons counts as label.
    int sw = StateWidth(), icons = sw + SmallWidth(), at = ht.pt.x + left_;
    ht.flags = at < sw ? LVHT_ONITEMSTATEICON : at < icons ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
  }

  int Insert(const LVITEM& it) {
    // A position past the end means the end, and a negative one the start.
    int at = std::clamp(it.iItem, 0, Count());
    Row r;
    // At least one cell exists even before the first column does, so the item's text has a place.
    r.cells.resize(std::max<std::size_t>(1, cols_.size()));
    if ((it.mask & LVIF_TEXT) && it.pszText) r.cells[0] = CellText(it.pszText);
    if (it.mask & LVIF_IMAGE) r.image = it.iImage;
    if (it.mask & LVIF_PARAM) r.param = it.lParam;
    // Stored directly, without the changing and changed notifications that SetState sends.
    if (it.mask & LVIF_STATE) r.state = it.state & it.stateMask;
    rows_.insert(rows_.begin() + at, std::move(r));
    // The anchor and the pressed row stay with their rows. top_ moves only for a row above the
    // view, so the rows in sight stay where they are.
    if (mark_ >= at) ++mark_;
    if (pressRow_ >= at) ++pressRow_;
    if (at < top_) ++top_;
    NMLISTVIEW nm;
    nm.iItem = at;
    Notify(nm.hdr, LVN_INSERTITEM);
    Redraw();
    return at;
  }

  BOOL Delete(int i) {
    if (!Valid(i)) return FALSE;
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.lParam = rows_[static_cast<std::size_t>(i)].param;
    // Sent while the row still exists, so the parent can read it or free what its param refers to.
    // The handler may itself delete rows, hence the second check.
    Notify(nm.hdr, LVN_DELETEITEM);
    if (!Alive() || !Valid(i)) return FALSE;
    rows_.erase(rows_.begin() + i);
    // A removed anchor or pressed row becomes -1, which the following comparison with i leaves
    // alone.
    if (mark_ == i) mark_ = -1;
    if (mark_ > i) --mark_;
    if (pressRow_ == i) pressRow_ = -1;
    if (pressRow_ > i) --pressRow_;
    top_ = std::clamp(top_, 0, std::max(0, Count() - 1));
    Redraw();
    return TRUE;
  }

  BOOL GetItem(LVITEM& it) const {
    if (!Valid(it.iItem)) return FALSE;
    const Row& r = rows_[static_cast<std::size_t>(it.iItem)];
    if (it.mask & LVIF_TEXT) CopyOut(Cell(it.iItem, it.iSubItem), it.pszText, it.cchTextMax);
    if (it.mask & LVIF_IMAGE) it.iImage = r.image;
    if (it.mask & LVIF_PARAM) it.lParam = r.param;
    if (it.mask & LVIF_STATE) it.state = r.state & it.stateMask;
    return TRUE;
  }

  BOOL SetItem(const LVITEM& it) {
    // Cells may be set for a column not yet there, but the allowance of 64 past the columns keeps
    // a wild index from growing the row without limit.
    if (!Valid(it.iItem) || it.iSubItem < 0 || it.iSubItem > static_cast<int>(cols_.size()) + 64) return FALSE;
    Row& r = rows_[static_cast<std::size_t>(it.iItem)];
    if (it.mask & LVIF_TEXT) {
      if (static_cast<int>(r.cells.size()) <= it.iSubItem) r.cells.resize(static_cast<std::size_t>(it.iSubItem) + 1);
      r.cells[static_cast<std::size_t>(it.iSubItem)] = CellText(it.pszText);
    }
    // Image, param and state belong to the whole row and are taken only through subitem 0.
    if (it.iSubItem == 0) {
      if (it.mask & LVIF_IMAGE) r.image = it.iImage;
      if (it.mask & LVIF_PARAM) r.param = it.lParam;
      // Done last because its notifications may let the parent change rows_, after which r could
      // no longer be used.
      if (it.mask & LVIF_STATE) SetState(it.iItem, it.state, it.stateMask);
    }
    Redraw();
    return TRUE;
  }

  // Changes a row's state with the changing/changed notifications; the focus
  // is on one row only, and a single-selection list selects one row only.
  // −1 when the parent refused the change.
  int SetState(int i, UINT state, UINT mask) {
    Row& r = rows_[static_cast<std::size_t>(i)];
    // Only bits in mask change: a selected and focused row given state 0 with mask LVIS_SELECTED
    // stays focused.
    UINT next = (r.state & ~mask) | (state & mask);
    // No change means no notifications, so repeated calls cost the parent nothing.
    if (next == r.state) return 0;
    // Other rows give up the focus first, each through its own call with its own notifications. In
    // a single-selection list the selection is handed over the same way below.
    if (next & LVIS_FOCUSED)
      for (int o = 0; o < Count(); ++o)
        if (o != i && (rows_[static_cast<std::size_t>(o)].state & LVIS_FOCUSED)) SetState(o, 0, LVIS_FOCUSED);
    if (Single() && (next & LVIS_SELECTED) && !(r.state & LVIS_SELECTED))
      for (int o = 0; o < Count(); ++o)
        if (o != i && (rows_[static_cast<std::size_t>(o)].state & LVIS_SELECTED)) SetState(o, 0, LVIS_SELECTED);
    // The parent heard of those changes and may have deleted rows, so i is checked and the row is
    // looked up afresh.
    if (!Valid(i)) return -1;
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.uChanged = LVIF_STATE;
    nm.uOldState = rows_[static_cast<std::size_t>(i)].state;
    nm.uNewState = next;
    nm.lParam = rows_[static_cast<std::size_t>(i)].param;
    // A non-zero answer refuses the change to this row; rows cleared above stay cleared.
    if (Notify(nm.hdr, LVN_ITEMCHANGING)) return -1;
    if (!Alive() || !Valid(i)) return -1;
    rows_[static_cast<std::size_t>(i)].state = next;
    Redraw();
    NMLISTVIEW done = nm;
    Notify(done.hdr, LVN_ITEMCHANGED);
    return 1;
  }

  // Clears the others before selecting r, so the parent hears of the deselections first. SetState
  // takes the focus from the old row.
  void SelectOnly(int r) {
    for (int o = 0; o < Count(); ++o)
      if (o != r) SetState(o, 0, LVIS_SELECTED);
    if (Valid(r)) SetState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }

  void SelectRange(int from, int to) {
    // The anchor may lie below the target, so the ends are put in order.
    if (from > to) std::swap(from, to);
    for (int o = 0; o < Count(); ++o) SetState(o, o >= from && o <= to ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }

  // Mouse and keys move the focus row; Shift selects from the anchor (the
  // selection mark), Ctrl toggles or moves the focus alone.
  void MoveTo(int r, bool shift, bool ctrl, bool toggle) {
    if (!Valid(r)) return;
    // The anchor stays put, so further Shift moves start from the same row: from anchor 3, row 6
    // selects 3 to 6 and then row 1 selects 1 to 3.
    if (shift && !Single() && Valid(mark_)) {
      SelectRange(mark_, r);
      SetState(r, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (ctrl && !Single()) {
      // With toggle the selected bit is flipped; without it the bit is passed back unchanged and
      // just the focus moves.
      UINT sel = rows_[static_cast<std::size_t>(r)].state & LVIS_SELECTED;
      SetState(r, LVIS_FOCUSED | (toggle ? (sel ^ LVIS_SELECTED) : sel), LVIS_FOCUSED | LVIS_SELECTED);
      mark_ = r;
    } else {
      SelectOnly(r);
      mark_ = r;
    }
    EnsureVisible(r);
  }

  void Press(LPARAM lp, WPARAM keys) {
    // A press starts its gesture afresh, a press on the header too: the row
    // of an earlier press whose release went elsewhere starts no drag.
    pressRow_ = headerPress_ = -1;
    dragging_ = false;
    SetFocus(hwnd);
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    int h = HeaderAt(pt);
    // A press in the header band leaves the selection alone. The capture is taken only where the
    // header answers clicks, so that the release comes back here.
    if (pt.y >= 0 && pt.y < Header()) {
      if (h >= 0 && !(Style() & LVS_NOSORTHEADER)) {
        headerPress_ = h;
        SetCapture(hwnd);
      }
      return;
    }
    int r = RowAt(pt);
    bool shift = (keys & MK_SHIFT) != 0, ctrl = (keys & MK_CONTROL) != 0;
    if (Valid(r))
      MoveTo(r, shift, ctrl, true);
    else if (!shift && !ctrl)
      for (int o = 0; o < Count(); ++o) SetState(o, 0, LVIS_SELECTED);
    // Selection notifications may have destroyed the window.
    if (!Alive()) return;
    // May be -1 for empty space: no drag can start then, but the release still reports a click.
    pressRow_ = r;
    pressPt_ = pt;
    dragging_ = false;
    // Needed by WM_MOUSEMOVE and WM_LBUTTONUP, which act on the row press only while the list
    // holds the mouse.
    SetCapture(hwnd);
  }

  // Shared by clicks, double clicks and right presses. On empty space iItem is -1 and lParam is
  // not filled in.
  void Activate(UINT code, LPARAM lp) {
    NMITEMACTIVATE nm;
    nm.ptAction = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    LVHITTESTINFO ht;
    ht.pt = nm.ptAction;
    HitTest(ht);
    nm.iItem = ht.iItem;
    nm.iSubItem = ht.iSubItem;
    if (Valid(nm.iItem)) nm.lParam = rows_[static_cast<std::size_t>(nm.iItem)].param;
    Notify(nm.hdr, code);
  }

  void Key(int vk) {
    NMLVKEYDOWN kd;
    kd.wVKey = static_cast<WORD>(vk);
    // The parent hears of the key first, even in an empty list, and may delete rows or the list
    // itself before the key is acted on.
    Notify(kd.hdr, LVN_KEYDOWN);
    if (!Alive() || Count() == 0) return;
    int focus = NextItem(-1, LVNI_FOCUSED);
    // Without a focus row, Up and Down take row 0 itself instead of stepping from it.
    int at = focus < 0 ? 0 : focus;
    // GetKeyState is negative while the key is down.
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (vk) {
      case VK_UP:
        at -= focus < 0 ? 0 : 1;
        break;
      case VK_DOWN:
        at += focus < 0 ? 0 : 1;
        break;
      case VK_PRIOR:
        // One row less than a page keeps a row in common between the two views.
        at -= PerPage() - 1;
        break;
      case VK_NEXT:
        at += PerPage() - 1;
        break;
      case VK_HOME:
        at = 0;
        break;
      case VK_END:
        at = Count() - 1;
        break;
      case VK_SPACE:
        // Space alone selects just the focus row; with Ctrl it toggles that row and leaves the
        // others.
        if (focus >= 0) MoveTo(focus, false, ctrl, true);
        return;
      case VK_LEFT:
        SetLeft(left_ - 8);
        return;
      case VK_RIGHT:
        SetLeft(left_ + 8);
        return;
      default:
        return;
    }
    at = std::clamp(at, 0, Count() - 1);
    // Ctrl moves the focus without touching the selection, so Ctrl and Space together can pick
    // scattered rows.
    if (ctrl && !shift && !Single()) {
      SetState(at, LVIS_FOCUSED, LVIS_FOCUSED);
      EnsureVisible(at);
      return;
    }
    MoveTo(at, shift, false, false);
  }

  // start itself is left out. With rows 1 and 4 selected, asking for LVNI_SELECTED gives 1 from
  // -1, 4 from 1 and then -1, which is how a caller walks the selection.
  int NextItem(int start, UINT flags) const {
    if (flags & (LVNI_ABOVE | LVNI_BELOW)) {
      int r = start + ((flags & LVNI_BELOW) ? 1 : -1);
      return Valid(r) ? r : -1;
    }
    for (int r = std::max(0, start + 1); r < Count(); ++r) {
      UINT s = rows_[static_cast<std::size_t>(r)].state;
      if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)) continue;
      if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) continue;
      return r;
    }
    return -1;
  }

  // Searches from the row after start to the end without wrapping. Text must match the first cell
  // in full and in case, and a callback cell is asked of the parent for it.
  int FindItem(int start, const LVFINDINFO& fi) const {
    for (int r = std::max(0, start + 1); r < Count(); ++r) {
      if ((fi.flags & LVFI_PARAM) && rows_[static_cast<std::size_t>(r)].param == fi.lParam) return r;
      if ((fi.flags & LVFI_STRING) && fi.psz && Cell(r, 0) == fi.psz) return r;
    }
    return -1;
  }

  int InsertColumn(int at, const LVCOLUMN& c) {
    at = std::clamp(at, 0, static_cast<int>(cols_.size()));
    Column col;
    if ((c.mask & LVCF_TEXT) && c.pszText) col.text = c.pszText;
    if (c.mask & LVCF_WIDTH) col.width = std::max(0, c.cx);
    if (c.mask & LVCF_FMT) col.fmt = at == 0 ? LVCFMT_LEFT : c.fmt;  // the first column is always left-aligned
    cols_.insert(cols_.begin() + at, col);
    // Existing cells move right with their columns. A shorter row needs no new cell, since Cell
    // reads it as empty.
    for (Row& r : rows_)
      if (at < static_cast<int>(r.cells.size())) r.cells.insert(r.cells.begin() + at, std::string());
    Redraw();
    return at;
  }

  // The scroll position across: at most what the rows are wider than the control.
  void SetLeft(int left) {
    // Columns of 500 in a view of 300 allow 0 to 200; when they fit, the limit is 0.
    left = std::clamp(left, 0, std::max(0, TotalWidth() - ViewWidth()));
    if (left == left_) return;
    left_ = left;
    Redraw();
  }

  void SetTop(int top) {
    // The last page stays full as long as there are enough rows: 30 rows with 10 on a page stop at
    // 20.
    top = std::clamp(top, 0, std::max(0, Count() - PerPage()));
    if (top == top_) return;
    top_ = top;
    Redraw();
  }

  // Moves the least distance: upwards the row becomes the first one, downwards the last whole one.
  void EnsureVisible(int i) {
    if (!Valid(i)) return;
    if (i < top_) SetTop(i);
    if (i >= top_ + PerPage()) SetTop(i - PerPage() + 1);
  }

  void Paint() {
    // The vertical bar goes first, since its width decides whether the columns still fit and the
    // sideways bar is needed.
    vscroll_.Show(Count(), PerPage(), top_);
    ShowHBar();
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    FillColor(p.dc, rc, bk_);
    // Header.
    if (Header()) {
      int x = -left_;
      for (std::size_t k = 0; k < cols_.size(); ++k) {
        const Column& c = cols_[k];
        RECT cell{x, 0, x + c.width, Header()};
        FillColor(p.dc, cell, GetSysColor(COLOR_BTNFACE));
        Frame3d(p.dc, cell, headerPress_ == static_cast<int>(k));
        SetTextColor(p.dc, GetSysColor(COLOR_BTNTEXT));
        DrawLabel(p.dc, c.text, RECT{cell.left + 4, 0, cell.right - 4, Header()},
                  AlignOf(c.fmt) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x += c.width;
      }
      // Fills the header band to the right of the last column.
      if (x < rc.right) {
        RECT rest{x, 0, rc.right, Header()};
        FillColor(p.dc, rest, GetSysColor(COLOR_BTNFACE));
        Frame3d(p.dc, rest, false);
      }
      // Keeps row painting, the parent's own drawing included, off the header.
      IntersectClipRect(p.dc, 0, Header(), rc.right, rc.bottom);
    }
    for (int i = top_; i < Count() && Header() + (i - top_) * height_ < rc.bottom; ++i) PaintRow(p.dc, i);
    DrawBorder(hwnd);
  }

  void PaintRow(HDC dc, int i) {
    const Row& r = rows_[static_cast<std::size_t>(i)];
    RECT bounds = ItemRect(i, LVIR_BOUNDS);
    // Without the focus the selection is hidden unless LVS_SHOWSELALWAYS is set. An owner-drawn
    // row is still told that it is selected.
    bool showSel = (r.state & LVIS_SELECTED) && (Focused() || (Style() & LVS_SHOWSELALWAYS));
    if (OwnerDraw()) {
      UINT state = ((r.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                   ((r.state & LVIS_FOCUSED) && Focused() ? ODS_FOCUS : 0) | (Enabled() ? 0 : ODS_DISABLED);
      SendDrawItem(Parent(), hwnd, ODT_LISTVIEW, static_cast<UINT>(i), state, dc, bounds,
                   static_cast<ULONG_PTR>(r.param));
      return;
    }
    RECT label = ItemRect(i, LVIR_LABEL);
    // The state image number sits in bits 12 to 15 and counts from 1: 0x2000 gives 2 and draws
    // image 1, while 0 draws nothing.
    int stateImage = static_cast<int>((r.state & LVIS_STATEIMAGEMASK) >> 12);
    if (images_[LVSIL_STATE] && stateImage > 0)
      ImageList_Draw(images_[LVSIL_STATE], stateImage - 1, dc, 0, bounds.top, ILD_TRANSPARENT);
    if (images_[LVSIL_SMALL])
      ImageList_Draw(images_[LVSIL_SMALL], r.image, dc, StateWidth(), bounds.top, ILD_TRANSPARENT);
    // Starts at the label in both cases, so the icons are not covered by the highlight.
    RECT sel = (ex_ & LVS_EX_FULLROWSELECT) ? RECT{label.left, bounds.top, bounds.right, bounds.bottom} : label;
    if (showSel) FillColor(dc, sel, GetSysColor(COLOR_HIGHLIGHT));
    int x = bounds.left;
    for (std::size_t c = 0; c < cols_.size(); ++c) {
      // The first cell begins after the icons but ends at its column's edge; later cells fill
      // their columns.
      RECT cell{c == 0 ? label.left : x, bounds.top, x + cols_[c].width, bounds.bottom};
      bool hi = showSel && (c == 0 || (ex_ & LVS_EX_FULLROWSELECT));
      SetTextColor(dc, hi ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_);
      DrawLabel(dc, Cell(i, static_cast<int>(c)), RECT{cell.left + 2, cell.top, cell.right - 2, cell.bottom},
                AlignOf(cols_[c].fmt) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      x += cols_[c].width;
    }
    // Drawn after the cells, so the highlight and texts do not cover it.
    if ((r.state & LVIS_FOCUSED) && Focused()) DrawFocusRect(dc, &sel);
  }

  VScroll vscroll_;
  static constexpr int kBarHeight = 16;
  HWND hbar_ = nullptr;
  std::vector<Column> cols_;
  std::vector<Row> rows_;
  int top_ = 0;
  int left_ = 0;  // pixels scrolled sideways
  // Holds the latest callback text for Cell, which is const and returns a reference to it.
  mutable std::string dispText_;
  int mark_ = -1;  // the Shift anchor
  int height_ = 18;
  int header_ = 22;
  // Column whose header is held down, or -1. Paint draws it sunken.
  int headerPress_ = -1;
  // Row where the button went down, or -1. It is an index into rows_, so code that moves rows has
  // to move it too.
  int pressRow_ = -1;
  POINT pressPt_;
  bool dragging_ = false;
  // Indexed by the LVSIL values; an entry may be null.
  HIMAGELIST images_[3] = {};
  COLORREF bk_ = GetSysColor(COLOR_WINDOW);
  COLORREF text_ = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF textBk_ = GetSysColor(COLOR_WINDOW);
  DWORD ex_ = 0;
};

}  // namespace

LRESULT ListViewProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<ListView>(h, m, w, l); }

}  // namespace tavo::controls
