// The tab control: one row of tabs (or buttons) over a display area. Clicks
// and arrow keys change the selection with TCN_SELCHANGING (which may refuse)
// and TCN_SELCHANGE; owner-drawn tabs are drawn by the parent.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

// Keeps a row of tabs in a vector with two indices into it, the selected tab and the focused one,
// each -1 when there is none. TCM_ messages edit the vector and adjust both indices. Mouse presses
// and, for tabs, arrow keys go through Select, which asks the parent, stores the choice and
// reports it. TabRect lays the row out for both Paint and TabAt, so hits match what is drawn. A
// notification may destroy the control, so Select and the key handler check Alive before going on.
struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
};

class TabCtrl : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    // Most item messages carry the index in wp. Read as signed, -1 stays -1 and Valid rejects it.
    int i = static_cast<int>(static_cast<std::intptr_t>(wp));
    switch (msg) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_ERASEBKGND: {
        // Around the tabs the control shows its parent's colour.
        auto dc = reinterpret_cast<HDC>(wp);
        RECT rc = Client();
        if (HBRUSH brush = dc ? ParentColors(hwnd, dc, WM_CTLCOLORSTATIC) : nullptr) FillRect(dc, &rc, brush);
        // Nonzero says the erasing is done, so no default background is painted over the parent's
        // colour.
        return 1;
      }
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_LBUTTONDBLCLK:  // the pair's second press chooses the tab it falls on, as a press
      case WM_LBUTTONDOWN: {
        int t = TabAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        if (t < 0) return 0;
        if (!(Style() & TCS_FOCUSNEVER)) SetFocus(hwnd);
        focus_ = t;
        Select(t, true);
        NMHDR hdr;
        // The click is reported even when the tab was already selected or the parent refused the
        // change.
        if (Alive()) Notify(hdr, NM_CLICK);
        return 0;
      }
      case WM_KEYDOWN: {
        NMTCKEYDOWN kd;
        kd.wVKey = static_cast<WORD>(wp);
        // Saved before the notification, because the parent may change either index while handling
        // it.
        const int focusBefore = focus_, curBefore = cur_;
        Notify(kd.hdr, TCN_KEYDOWN);
        if (!Alive() || (wp != VK_LEFT && wp != VK_RIGHT)) return 0;
        // A parent that moved the selection or the focus for this key has
        // taken the step: a second one would leave the focus a tab beyond.
        if (focus_ != focusBefore || cur_ != curBefore) return 0;
        // Tabs step from the selection, so after a refused change the next key starts from the tab
        // still selected, although focus_ had moved.
        int from = Buttons() ? focus_ : cur_;
        int to = std::clamp(from + (wp == VK_RIGHT ? 1 : -1), 0, Count() - 1);
        if (to == from || Count() == 0) return 0;
        // Buttons move the focus, tabs the selection.
        focus_ = to;
        if (Buttons())
          Redraw();
        else
          Select(to, true);
        return 0;
      }
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        // Until a tab has been given the focus, the selected one takes it, so the focus rectangle
        // has a place.
        if (focus_ < 0) focus_ = cur_;
        Redraw();
        return 0;
      case TCM_GETITEMCOUNT:
        return Count();
      case TCM_INSERTITEM: {
        auto* it = reinterpret_cast<const TCITEM*>(lp);
        if (!it) return -1;
        // An index past the end appends, and a negative one inserts at the front.
        int at = std::clamp(i, 0, Count());
        Tab t;
        Apply(t, *it);
        tabs_.insert(tabs_.begin() + at, t);
        // Indices at or after the new tab move up to stay on the same tab: with B selected at 1,
        // inserting at 1 makes cur_ 2, which is still B.
        if (cur_ >= at && Count() > 1) ++cur_;
        if (cur_ < 0) cur_ = 0;  // the first tab is selected on its own
        if (focus_ >= at && Count() > 1) ++focus_;
        Redraw(true);
        return at;
      }
      case TCM_SETITEM:
        if (!Valid(i) || !lp) return FALSE;
        Apply(tabs_[static_cast<std::size_t>(i)], *reinterpret_cast<const TCITEM*>(lp));
        Redraw(true);
        return TRUE;
      case TCM_GETITEM: {
        auto* it = reinterpret_cast<TCITEM*>(lp);
        if (!Valid(i) || !it) return FALSE;
        const Tab& t = tabs_[static_cast<std::size_t>(i)];
        if (it->mask & TCIF_TEXT) CopyOut(t.text, it->pszText, it->cchTextMax);
        if (it->mask & TCIF_IMAGE) it->iImage = t.image;
        if (it->mask & TCIF_PARAM) it->lParam = t.param;
        return TRUE;
      }
      case TCM_DELETEITEM:
        if (!Valid(i)) return FALSE;
        tabs_.erase(tabs_.begin() + i);
        // Deleting the selected tab leaves no selection and sends no notification. A later
        // selection shifts down: 3 becomes 2 when tab 1 goes. The focus keeps its index, and so
        // passes to the following tab, unless the last one went; an empty row gives -1.
        if (cur_ == i) cur_ = -1;
        if (cur_ > i) --cur_;
        if (focus_ > i) --focus_;
        focus_ = std::min(focus_, Count() - 1);
        Redraw(true);
        return TRUE;
      case TCM_DELETEALLITEMS:
        tabs_.clear();
        cur_ = focus_ = -1;
        Redraw(true);
        return TRUE;
      case TCM_GETCURSEL:
        return cur_;
      // Sets the selection without asking or telling the parent, unlike Select. The result -1
      // means either a bad index or that nothing was selected before.
      case TCM_SETCURSEL: {
        int old = cur_;
        if (!Valid(i)) return -1;
        cur_ = focus_ = i;
        Redraw(true);
        return old;
      }
      case TCM_GETCURFOCUS:
        return focus_;
      case TCM_SETCURFOCUS:
        if (!Valid(i)) return 0;
        focus_ = i;
        // For tabs, moving the focus also selects, with both notifications; buttons only move the
        // focus.
        if (!Buttons()) Select(i, true);
        Redraw();
        return 0;
      case TCM_GETITEMRECT:
        if (!Valid(i) || !lp) return FALSE;
        *reinterpret_cast<RECT*>(lp) = TabRect(i);
        return TRUE;
      case TCM_HITTEST: {
        auto* ht = reinterpret_cast<TCHITTESTINFO*>(lp);
        if (!ht) return -1;
        int t = TabAt(ht->pt);
        ht->flags = t < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
        return t;
      }
      case TCM_ADJUSTRECT: {
        auto* r = reinterpret_cast<RECT*>(lp);
        if (!r) return 0;
        // The display area is below the row of tabs, inside a 2-pixel frame
        // (buttons have no frame, only a 3-pixel gap).
        int top = RowHeight() + (Buttons() ? 3 : 2), side = Buttons() ? 0 : 2;
        // Zero wp turns a window rectangle into its display area, nonzero does the reverse. With
        // tabs in a row 20 high, (0, 0, 200, 100) becomes (2, 22, 198, 98) and back.
        int sign = wp ? -1 : 1;
        *r = RECT{r->left + sign * side, r->top + sign * top, r->right - sign * side, r->bottom - sign * side};
        return 0;
      }
      // Width is in the low word and height in the high word, and the old pair is returned packed
      // likewise. A zero brings back the size computed from the font or text.
      case TCM_SETITEMSIZE: {
        SIZE old{fixedWidth_, height_};
        fixedWidth_ = LOWORD(static_cast<std::uintptr_t>(lp));
        height_ = HIWORD(static_cast<std::uintptr_t>(lp));
        Redraw(true);
        return MAKELONG(static_cast<WORD>(old.cx), static_cast<WORD>(old.cy));
      }
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  int Count() const { return static_cast<int>(tabs_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  bool Buttons() const { return (Style() & TCS_BUTTONS) != 0; }
  // Copies only the fields named in the mask, so changing one leaves the others alone. A null text
  // pointer keeps the old text.
  static void Apply(Tab& t, const TCITEM& it) {
    if ((it.mask & TCIF_TEXT) && it.pszText) t.text = it.pszText;
    if (it.mask & TCIF_IMAGE) t.image = it.iImage;
    if (it.mask & TCIF_PARAM) t.param = it.lParam;
  }
  int RowHeight() const { return height_ > 0 ? height_ : LineHeight(font) + 6; }
  // The fixed width counts only with TCS_FIXEDWIDTH set; otherwise each tab is as wide as its text
  // plus 12.
  int TabWidth(int i) const {
    if ((Style() & TCS_FIXEDWIDTH) && fixedWidth_ > 0) return fixedWidth_;
    return TextSize(font, tabs_[static_cast<std::size_t>(i)].text).cx + 12;
  }
  // Adds up the widths before tab i. With widths 40 and 50, the second tab spans 42 to 92, or 43
  // to 93 as a button. Tabs start at 2 because the selected one is drawn 2 pixels wider on each
  // side.
  RECT TabRect(int i) const {
    int x = Buttons() ? 0 : 2;
    for (int k = 0; k < i; ++k) x += TabWidth(k) + (Buttons() ? 3 : 0);
    return RECT{x, 0, x + TabWidth(i), RowHeight()};
  }
  int TabAt(POINT pt) const {
    for (int i = 0; i < Count(); ++i) {
      RECT r = TabRect(i);
      // Right and bottom edges are excluded, so a point where two tabs meet belongs to the right
      // one. The gaps between buttons hit nothing.
      if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return i;
    }
    return -1;
  }

  // The parent is asked while cur_ still holds the old tab and told once it holds the new one, so
  // TCM_GETCURSEL answers accordingly in each notification. Selecting the current tab again sends
  // nothing.
  void Select(int t, bool notify) {
    if (t == cur_ || !Valid(t)) return;
    NMHDR hdr;
    if (notify && Notify(hdr, TCN_SELCHANGING)) return;  // the parent refused
    if (!Alive()) return;
    cur_ = t;
    Redraw(true);
    if (notify) Notify(hdr, TCN_SELCHANGE);
  }

  void Paint() {
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    // The area beside and below the tabs is the parent's unless erased.
    if (!Buttons()) {
      RECT body{rc.left, RowHeight(), rc.right, rc.bottom};
      FillColor(p.dc, body, GetSysColor(COLOR_BTNFACE));
      Frame3d(p.dc, body, false);
    }
    for (int i = 0; i < Count(); ++i) {
      RECT r = TabRect(i);
      bool sel = i == cur_;
      if (Style() & TCS_OWNERDRAWFIXED) {
        // The parent gets the tab's param as item data and draws everything but the focus
        // rectangle below.
        SendDrawItem(Parent(), hwnd, ODT_TAB, static_cast<UINT>(i), sel ? ODS_SELECTED : 0, p.dc, r,
                     static_cast<ULONG_PTR>(tabs_[static_cast<std::size_t>(i)].param));
      } else {
        FillColor(p.dc, r, GetSysColor(COLOR_BTNFACE));
        if (Buttons())
          Frame3d(p.dc, r, sel);
        else if (!sel)
          Frame3d(p.dc, RECT{r.left, r.top + 2, r.right, r.bottom}, false);
        else
          Frame3d(p.dc, RECT{r.left - 2, r.top, r.right + 2, r.bottom + 1}, false);
        SetTextColor(p.dc, GetSysColor(COLOR_BTNTEXT));
        DrawLabel(p.dc, tabs_[static_cast<std::size_t>(i)].text, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      }
      if (Focused() && i == focus_) {
        RECT f{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        DrawFocusRect(p.dc, &f);
      }
    }
  }

  std::vector<Tab> tabs_;
  int cur_ = -1;
  int focus_ = -1;
  // Zero means not set: RowHeight and TabWidth then compute the size themselves.
  int height_ = 0;
  int fixedWidth_ = 0;
};

}  // namespace

LRESULT TabProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<TabCtrl>(h, m, w, l); }

}  // namespace tavo::controls
