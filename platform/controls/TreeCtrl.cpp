// The tree view: items under items, expanded and collapsed, one selected
// item with TVN_SELCHANGING / TVN_SELCHANGED, a drop highlight, drags, and
// scrolling by lines. Item handles are numbers, never pointers, so a stale
// handle is simply not found.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls/ControlBase.h"

namespace tavo::controls {

namespace {

using ItemId = std::uintptr_t;

// Links run both ways: an item's parent names the node whose children list holds it, and Insert
// and Delete must keep the two in step. The order of children is the order on screen.
struct Node {
  ItemId parent = 0;
  std::vector<ItemId> children;
  std::string text;
  int image = 0;
  int selImage = 0;
  LPARAM param = 0;
  UINT state = 0;
  int hasChildren = -1;  // cChildren as set; −1: by the children there are
};

// The handle is the id in another type and must not be dereferenced.
HTREEITEM H(ItemId id) { return reinterpret_cast<HTREEITEM>(id); }
ItemId IdOf(HTREEITEM h) { return reinterpret_cast<ItemId>(h); }

class TreeCtrl : public Control {
 public:
  // Creates the root under id 0. Top-level items have it as parent, so lookups of a parent's
  // children need no special case.
  TreeCtrl() { nodes_[0]; }

  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    // Decoded ahead of the switch for the messages that carry an item in lp; for the others the
    // value means nothing and is not used.
    ItemId item = IdOf(reinterpret_cast<HTREEITEM>(lp));
    switch (msg) {
      case WM_CREATE:
        height_ = Height();
        vscroll_.Create(hwnd);
        return 0;
      case WM_SETFONT:
        // The base class must take the new font first, since Height measures with it.
        Control::Proc(msg, wp, lp);
        height_ = Height();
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
        Press(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
      case WM_MOUSEMOVE:
        // A drag needs a press on an item and a move of more than 4 pixels on either axis: from x
        // 100, 104 is still a click and 105 is a drag. dragging_ is set even when the style
        // suppresses the notification, so the release does not count as a click.
        if (GetCapture() == hwnd && press_ && !dragging_ &&
            (std::abs(GET_X_LPARAM(lp) - pressPt_.x) > 4 || std::abs(GET_Y_LPARAM(lp) - pressPt_.y) > 4)) {
          dragging_ = true;
          if (!(Style() & TVS_DISABLEDRAGDROP)) {
            NMTREEVIEW nm;
            nm.action = TVC_BYMOUSE;
            Describe(press_, nm.itemNew);
            // The owner gets the point where the button went down, not where the threshold was
            // crossed.
            nm.ptDrag = pressPt_;
            Notify(nm.hdr, TVN_BEGINDRAG);
          }
        }
        return 0;
      case WM_LBUTTONUP: {
        // This must be worked out before the capture is released and dragging_ reset. Press takes
        // the capture only on an item, so a press elsewhere yields no NM_CLICK.
        bool clicked = GetCapture() == hwnd && !dragging_;
        if (GetCapture() == hwnd) ReleaseCapture();
        press_ = 0;
        dragging_ = false;
        NMHDR hdr;
        if (clicked) Notify(hdr, NM_CLICK);
        return 0;
      }
      case WM_LBUTTONDBLCLK: {
        NMHDR hdr;
        TVHITTESTINFO ht;
        ht.pt = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        HitTest(ht);
        // A non-zero answer from the owner suppresses the toggle. The owner may also destroy the
        // window or delete the item; Alive covers the first and the Live check in Expand the
        // second.
        if (!Notify(hdr, NM_DBLCLK) && Alive() && (ht.flags & TVHT_ONITEM))
          Expand(IdOf(ht.hItem), TVE_TOGGLE, TVC_BYMOUSE);
        return 0;
      }
      case WM_KEYDOWN:
        Key(static_cast<int>(wp));
        return 0;
      case WM_VSCROLL:
        SetTop(VScroll::Apply(wp, top_, PerPage(), static_cast<int>(Visible().size())));
        return 0;
      case WM_SIZE:
        vscroll_.Layout(hwnd);
        return 0;
      case WM_HSCROLL: {
        int code = LOWORD(wp);
        // Horizontal scrolling moves by one indent per line step; other scroll codes leave the
        // position unchanged.
        int step = code == SB_LINELEFT ? -indent_ : code == SB_LINERIGHT ? indent_ : 0;
        scrollX_ = std::max(0, scrollX_ + step);
        Redraw();
        return 0;
      }
      case WM_MOUSEWHEEL:
        // Three rows per wheel notch; turning away from the user is positive and scrolls up.
        // SetTop clamps the result.
        SetTop(top_ - 3 * (static_cast<short>(HIWORD(wp)) / WHEEL_DELTA));
        return 0;
      case TVM_INSERTITEM:
        return lp ? reinterpret_cast<LRESULT>(Insert(*reinterpret_cast<const TVINSERTSTRUCT*>(lp))) : 0;
      case TVM_DELETEITEM:
        // A null handle or TVI_ROOT empties the whole tree. The list is copied because Delete
        // removes entries from the root's children while the loop runs.
        if (!item || reinterpret_cast<HTREEITEM>(lp) == TVI_ROOT) {
          std::vector<ItemId> top = nodes_[0].children;
          for (ItemId c : top) Delete(c);
          return TRUE;
        }
        return Live(item) ? (Delete(item), TRUE) : FALSE;
      case TVM_EXPAND:
        return Live(item) && Expand(item, static_cast<UINT>(wp), TVC_UNKNOWN);
      case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(H(Next(item, static_cast<UINT>(wp))));
      case TVM_SELECTITEM:
        // Zero passes this check on purpose: it clears the selection or the drop highlight.
        if (item && !Live(item)) return FALSE;
        if (wp == TVGN_CARET) return Select(item, TVC_UNKNOWN);
        if (wp == TVGN_DROPHILITE) {
          SetDrop(item);
          return TRUE;
        }
        if (wp == TVGN_FIRSTVISIBLE) {
          // Ancestors must be open before the row is looked up, or RowOf would give −1 for a
          // hidden item.
          Reveal(item);
          SetTop(RowOf(item));
          return TRUE;
        }
        return FALSE;
      case TVM_GETITEM:
        return lp ? GetItem(*reinterpret_cast<TVITEM*>(lp)) : FALSE;
      case TVM_SETITEM:
        return lp ? SetItem(*reinterpret_cast<const TVITEM*>(lp)) : FALSE;
      case TVM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lp);
        if (!r) return FALSE;
        // The caller passes the item handle in the first bytes of the rectangle that receives the
        // result, so it is read before anything is written there.
        ItemId id = IdOf(*reinterpret_cast<HTREEITEM*>(r));
        int row = RowOf(id);
        // An item under a collapsed parent has no row and so no rectangle. A non-zero wp asks for
        // the label alone, zero for the full width of the row.
        if (!Live(id) || id == 0 || row < 0) return FALSE;
        *r = wp ? LabelRect(id, row) : RECT{0, (row - top_) * height_, Client().right, (row - top_ + 1) * height_};
        return TRUE;
      }
      case TVM_GETCOUNT:
        // The root node is not an item and is left out of the count.
        return static_cast<LRESULT>(nodes_.size() - 1);
      case TVM_GETINDENT:
        return indent_;
      case TVM_SETINDENT:
        indent_ = std::max(8, static_cast<int>(wp));
        Redraw();
        return TRUE;
      case TVM_SETIMAGELIST: {
        HIMAGELIST old = images_;
        images_ = reinterpret_cast<HIMAGELIST>(lp);
        // Icons can be taller than the text, so the row height is worked out again.
        height_ = Height();
        Redraw();
        return reinterpret_cast<LRESULT>(old);
      }
      case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(images_);
      case TVM_GETVISIBLECOUNT:
        return PerPage();
      case TVM_HITTEST: {
        auto* ht = reinterpret_cast<TVHITTESTINFO*>(lp);
        if (!ht) return 0;
        HitTest(*ht);
        return reinterpret_cast<LRESULT>(ht->hItem);
      }
      case TVM_ENSUREVISIBLE:
        if (!Live(item)) return FALSE;
        EnsureVisible(item);
        return TRUE;
      default:
        return Control::Proc(msg, wp, lp);
    }
  }

 private:
  bool Live(ItemId id) const { return nodes_.count(id) != 0; }
  // Throws on an unknown id, whereas operator[] would quietly create a node. Check Live first, and
  // again after any notification, because the owner may delete items while handling it.
  Node& N(ItemId id) { return nodes_.at(id); }
  // A count set by the owner outranks the real children. An owner can thus set 1 on an empty item
  // to get an expander, and add the children when TVN_ITEMEXPANDING arrives.
  bool HasChildren(ItemId id) const {
    const Node& n = nodes_.at(id);
    return n.hasChildren >= 0 ? n.hasChildren > 0 : !n.children.empty();
  }
  // A row is the text height plus 2, or the icon height if that is greater: text of 13 gives 15,
  // and 16-pixel icons raise it to 16.
  int Height() const {
    int h = LineHeight(font) + 2, cx = 0, cy = 0;
    if (images_ && ImageList_GetIconSize(images_, &cx, &cy)) h = std::max(h, cy);
    return h;
  }
  // Counts whole rows only, and at least 1 so that paging and clamping work in a tiny window: 100
  // pixels at 18 a row give 5.
  int PerPage() const { return std::max(1, static_cast<int>(Client().bottom) / height_); }

  // The items shown, top to bottom: every item whose ancestors are expanded.
  std::vector<std::pair<ItemId, int>> Visible() const {
    std::vector<std::pair<ItemId, int>> out;
    // An explicit stack replaces recursion, and children are pushed in reverse so the first is
    // popped first. With A (open, holding B and C) and D at the top, D and A are pushed, A is
    // popped, C and B are pushed, and the output is A, B, C, D.
    std::vector<std::pair<ItemId, int>> stack;
    const auto& top = nodes_.at(0).children;
    for (auto it = top.rbegin(); it != top.rend(); ++it) stack.push_back({*it, 0});
    while (!stack.empty()) {
      auto [id, depth] = stack.back();
      stack.pop_back();
      out.push_back({id, depth});
      const Node& n = nodes_.at(id);
      if (n.state & TVIS_EXPANDED)
        for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) stack.push_back({*it, depth + 1});
    }
    return out;
  }
  // Rows count from the top of the whole list, not of the window. An item that is hidden or
  // unknown, and the root, give −1. Each call rebuilds the list.
  int RowOf(ItemId id) const {
    auto v = Visible();
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].first == id) return static_cast<int>(i);
    return -1;
  }
  int Depth(ItemId id) const {
    int d = 0;
    for (ItemId p = nodes_.at(id).parent; p; p = nodes_.at(p).parent) ++d;
    return d;
  }
  // The left edge of the icon, in client pixels. TVS_LINESATROOT adds one level so top-level items
  // have room for their line and button: at depth 2 with an indent of 19 and no scrolling, 3 * 19
  // + 2 = 59.
  int ItemX(ItemId id) const {
    bool rootButtons = (Style() & (TVS_LINESATROOT | TVS_HASBUTTONS)) && (Style() & TVS_LINESATROOT);
    return (Depth(id) + (rootButtons ? 1 : 0)) * indent_ - scrollX_ + 2;
  }
  // Includes a gap of 3 pixels before the label; without images the label starts at ItemX.
  int ImageWidth() const {
    int cx = 0, cy = 0;
    return images_ && ImageList_GetIconSize(images_, &cx, &cy) ? cx + 3 : 0;
  }
  // Takes the item's row in Visible and subtracts top_. The 4 extra pixels leave 2 on each side of
  // the text, matching the offset in Paint.
  RECT LabelRect(ItemId id, int row) const {
    int x = ItemX(id) + ImageWidth(), y = (row - top_) * height_;
    return RECT{x, y, x + TextSize(font, nodes_.at(id).text).cx + 4, y + height_};
  }

  void HitTest(TVHITTESTINFO& ht) const {
    ht.hItem = nullptr;
    RECT rc = Client();
    // Outside the client area several flags can be set together, such as above and to the left,
    // and the test ends with no item. The scroll bar's strip counts as right of the control.
    ht.flags = 0;
    if (ht.pt.y < 0) ht.flags |= TVHT_ABOVE;
    if (ht.pt.y >= rc.bottom) ht.flags |= TVHT_BELOW;
    if (ht.pt.x < 0) ht.flags |= TVHT_TOLEFT;
    if (ht.pt.x >= rc.right - vscroll_.Width()) ht.flags |= TVHT_TORIGHT;
    if (ht.flags) return;
    auto v = Visible();
    // With top_ at 10 and rows of 18 pixels, y = 40 lies two rows down, so row 12.
    int row = top_ + ht.pt.y / height_;
    if (row < 0 || row >= static_cast<int>(v.size())) {
      ht.flags = TVHT_NOWHERE;
      return;
    }
    ItemId id = v[static_cast<std::size_t>(row)].first;
    ht.hItem = H(id);
    int x = ItemX(id);
    RECT label = LabelRect(id, row);
    // The whole indent left of the item acts as the button, wider than the 9-pixel box Paint draws
    // there.
    if (ht.pt.x >= x - indent_ && ht.pt.x < x && HasChildren(id) && (Style() & TVS_HASBUTTONS))
      ht.flags = TVHT_ONITEMBUTTON;
    else if (ht.pt.x < x)
      ht.flags = TVHT_ONITEMINDENT;
    else if (ht.pt.x < label.left)
      ht.flags = TVHT_ONITEMICON;
    else if (ht.pt.x < label.right)
      ht.flags = TVHT_ONITEMLABEL;
    else
      ht.flags = TVHT_ONITEMRIGHT;
  }

  HTREEITEM Insert(const TVINSERTSTRUCT& is) {
    ItemId parent = is.hParent == TVI_ROOT || !is.hParent ? 0 : IdOf(is.hParent);
    if (!Live(parent)) return nullptr;
    // Ids only count up and a deleted one is not handed out again, so an old handle cannot come to
    // mean a new item.
    ItemId id = next_++;
    Node n;
    n.parent = parent;
    const TVITEM& it = is.item;
    if ((it.mask & TVIF_TEXT) && it.pszText && it.pszText != LPSTR_TEXTCALLBACK) n.text = it.pszText;
    if (it.mask & TVIF_IMAGE) n.image = it.iImage;
    if (it.mask & TVIF_SELECTEDIMAGE) n.selImage = it.iSelectedImage;
    if (it.mask & TVIF_PARAM) n.param = it.lParam;
    // The selected and drop bits are masked out because they must agree with sel_ and drop_, which
    // Select and SetDrop maintain.
    if (it.mask & TVIF_STATE) n.state = it.state & it.stateMask & ~(TVIS_SELECTED | TVIS_DROPHILITED);
    if (it.mask & TVIF_CHILDREN) n.hasChildren = it.cChildren;
    auto& sib = N(parent).children;
    auto at = sib.end();
    if (is.hInsertAfter == TVI_FIRST) {
      at = sib.begin();
    } else if (is.hInsertAfter == TVI_SORT) {
      // Goes before the first sibling with a greater text, so equal texts keep their order of
      // insertion. The result is sorted only if the siblings already were; the comparison is by
      // character code.
      at = std::find_if(sib.begin(), sib.end(), [&](ItemId s) { return nodes_.at(s).text > n.text; });
    } else if (is.hInsertAfter && is.hInsertAfter != TVI_LAST) {
      auto f = std::find(sib.begin(), sib.end(), IdOf(is.hInsertAfter));
      // An unknown sibling, or one under another parent, leaves the new item at the end.
      if (f != sib.end()) at = f + 1;
    }
    sib.insert(at, id);
    nodes_[id] = std::move(n);
    Redraw();
    return H(id);
  }

  // Children go before their parent, and each item is announced while its node still exists, so
  // the owner can use its param to release what belongs to it. The list of children is copied
  // because each recursive call edits the original.
  void Delete(ItemId id) {
    std::vector<ItemId> kids = N(id).children;
    for (ItemId k : kids)
      if (Live(k)) Delete(k);
    // The owner may have deleted this item while being told about a child, and the same can happen
    // in its own notification below.
    if (!Live(id)) return;
    NMTREEVIEW nm;
    Describe(id, nm.itemOld);
    Notify(nm.hdr, TVN_DELETEITEM);
    if (!Live(id)) return;
    // The item is unlinked before its node is erased, since the parent id is read from that node.
    auto& sib = N(N(id).parent).children;
    sib.erase(std::remove(sib.begin(), sib.end(), id), sib.end());
    nodes_.erase(id);
    // Ids kept elsewhere must not outlive the node. The selection simply becomes empty; no
    // TVN_SELCHANGED is sent.
    if (sel_ == id) sel_ = 0;
    if (drop_ == id) drop_ = 0;
    if (press_ == id) press_ = 0;
    // Fewer rows may leave top_ past the last full page, so it is passed through the clamp again.
    SetTop(top_);
    Redraw();
  }

  // For id 0 or a deleted item only the mask and handle are written; state and lParam in out stay
  // as they were.
  void Describe(ItemId id, TVITEM& out) const {
    out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    out.hItem = H(id);
    if (!id || !Live(id)) return;
    out.state = nodes_.at(id).state;
    out.lParam = nodes_.at(id).param;
  }

  BOOL Expand(ItemId id, UINT code, UINT action) {
    if (!id || !Live(id)) return FALSE;
    bool open = (N(id).state & TVIS_EXPANDED) != 0;
    // The low two bits hold the action; higher flags are ignored.
    bool want = (code & 3) == TVE_TOGGLE ? !open : (code & 3) == TVE_EXPAND;
    // Nothing is sent when the item is already in the wanted state, or when there is nothing to
    // open.
    if (want == open || (want && !HasChildren(id))) return FALSE;
    NMTREEVIEW nm;
    nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
    Describe(id, nm.itemNew);
    // The owner can refuse by answering non-zero, and may add children here. It may also delete
    // the item or destroy the window, hence the checks before the node is touched.
    if (Notify(nm.hdr, TVN_ITEMEXPANDING) || !Alive() || !Live(id)) return FALSE;
    N(id).state ^= TVIS_EXPANDED;
    // A collapse that hides the selection moves it to the collapsed item.
    if (!want && sel_ && sel_ != id && Within(sel_, id)) Select(id, action);
    // Select sends notifications of its own, so both checks are repeated. The result is TRUE
    // because the state has already changed.
    if (!Alive() || !Live(id)) return TRUE;
    SetTop(top_);
    Redraw();
    // Filled again so the second notification carries the new expanded bit.
    Describe(id, nm.itemNew);
    Notify(nm.hdr, TVN_ITEMEXPANDED);
    return TRUE;
  }

  // Whether id lies somewhere below ancestor; an item is not within itself.
  bool Within(ItemId id, ItemId ancestor) const {
    for (ItemId p = nodes_.at(id).parent; p; p = nodes_.at(p).parent)
      if (p == ancestor) return true;
    return false;
  }

  // Opens the ancestors directly, without expand notifications, so the owner cannot refuse. The
  // item's own state is unchanged, and an unknown id does nothing.
  void Reveal(ItemId id) {
    for (ItemId p = Live(id) ? N(id).parent : 0; p; p = N(p).parent) N(p).state |= TVIS_EXPANDED;
  }

  BOOL Select(ItemId id, UINT action) {
    // Selecting the current item again succeeds without notifying the owner.
    if (id == sel_) return TRUE;
    NMTREEVIEW nm;
    nm.action = action;
    Describe(sel_, nm.itemOld);
    Describe(id, nm.itemNew);
    // The owner may refuse, in which case nothing has changed yet. Old and new item are both
    // checked afterwards, as either may have been deleted in the handler.
    if (Notify(nm.hdr, TVN_SELCHANGING) || !Alive()) return FALSE;
    if (id && !Live(id)) return FALSE;
    if (sel_ && Live(sel_)) N(sel_).state &= ~TVIS_SELECTED;
    sel_ = id;
    if (id) {
      N(id).state |= TVIS_SELECTED;
      // This may open collapsed ancestors as well as scroll.
      EnsureVisible(id);
    }
    Redraw();
    Describe(sel_, nm.itemNew);
    Notify(nm.hdr, TVN_SELCHANGED);
    return TRUE;
  }

  // The id must be 0 or a live item, which TVM_SELECTITEM checks before calling. The old highlight
  // is cleared first, so at most one item carries the bit through this call.
  void SetDrop(ItemId id) {
    if (drop_ && Live(drop_)) N(drop_).state &= ~TVIS_DROPHILITED;
    drop_ = id;
    if (id) N(id).state |= TVIS_DROPHILITED;
    Redraw();
  }

  ItemId Next(ItemId id, UINT code) const {
    // These four codes ask about the tree as a whole and need no item. All others need a live one,
    // which lets the lookups below use at without further checks.
    if (code != TVGN_ROOT && code != TVGN_CARET && code != TVGN_DROPHILITE && code != TVGN_FIRSTVISIBLE &&
        (!id || !Live(id)))
      return 0;
    auto siblingAt = [&](int delta) -> ItemId {
      const auto& sib = nodes_.at(nodes_.at(id).parent).children;
      auto it = std::find(sib.begin(), sib.end(), id);
      auto k = (it - sib.begin()) + delta;
      return k >= 0 && k < static_cast<std::ptrdiff_t>(sib.size()) ? sib[static_cast<std::size_t>(k)] : 0;
    };
    // The item's own row is tested apart from the sum: for a hidden item RowOf is −1, and adding 1
    // would wrongly give row 0. Visible here means under open ancestors, even if scrolled out of
    // the window.
    auto visibleAt = [&](int delta) -> ItemId {
      auto v = Visible();
      int row = RowOf(id) + delta;
      return RowOf(id) >= 0 && row >= 0 && row < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(row)].first
                                                                            : 0;
    };
    switch (code) {
      case TVGN_ROOT:
        return nodes_.at(0).children.empty() ? 0 : nodes_.at(0).children.front();
      case TVGN_NEXT:
        return siblingAt(1);
      case TVGN_PREVIOUS:
        return siblingAt(-1);
      case TVGN_PARENT:
        // A top-level item gives 0, the root's id, which the caller sees as a null handle.
        return nodes_.at(id).parent;
      case TVGN_CHILD:
        return nodes_.at(id).children.empty() ? 0 : nodes_.at(id).children.front();
      case TVGN_FIRSTVISIBLE: {
        auto v = Visible();
        return top_ < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(top_)].first : 0;
      }
      case TVGN_NEXTVISIBLE:
        return visibleAt(1);
      case TVGN_PREVIOUSVISIBLE:
        return visibleAt(-1);
      case TVGN_DROPHILITE:
        return drop_;
      case TVGN_CARET:
        return sel_;
      default:
        return 0;
    }
  }

  BOOL GetItem(TVITEM& it) const {
    ItemId id = IdOf(it.hItem);
    if (!id || !Live(id)) return FALSE;
    const Node& n = nodes_.at(id);
    if (it.mask & TVIF_TEXT) CopyOut(n.text, it.pszText, it.cchTextMax);
    if (it.mask & TVIF_IMAGE) it.iImage = n.image;
    if (it.mask & TVIF_SELECTEDIMAGE) it.iSelectedImage = n.selImage;
    if (it.mask & TVIF_PARAM) it.lParam = n.param;
    // An empty mask is taken as a request for all state bits.
    if (it.mask & TVIF_STATE) it.state = n.state & (it.stateMask ? it.stateMask : 0xFFFFFFFF);
    if (it.mask & TVIF_CHILDREN) it.cChildren = HasChildren(id) ? 1 : 0;
    return TRUE;
  }

  BOOL SetItem(const TVITEM& it) {
    ItemId id = IdOf(it.hItem);
    if (!id || !Live(id)) return FALSE;
    Node& n = N(id);
    if ((it.mask & TVIF_TEXT) && it.pszText && it.pszText != LPSTR_TEXTCALLBACK) n.text = it.pszText;
    if (it.mask & TVIF_IMAGE) n.image = it.iImage;
    if (it.mask & TVIF_SELECTEDIMAGE) n.selImage = it.iSelectedImage;
    if (it.mask & TVIF_PARAM) n.param = it.lParam;
    if (it.mask & TVIF_CHILDREN) n.hasChildren = it.cChildren;
    if (it.mask & TVIF_STATE) {
      UINT mask = it.stateMask & ~(TVIS_SELECTED | TVIS_DROPHILITED);  // those go through their own calls
      // Only masked bits change: state 0x20 with mask 0x10 and new state 0x10 becomes 0x30. An
      // expanded bit set this way sends no expand notifications.
      n.state = (n.state & ~mask) | (it.state & mask);
    }
    Redraw();
    return TRUE;
  }

  // top_ is changed only here, so it stays between 0 and the last full page: 30 rows at 10 a page
  // allow at most 20. Passing top_ itself re-applies the limit after rows have gone.
  void SetTop(int top) {
    int rows = static_cast<int>(Visible().size());
    top = std::clamp(top, 0, std::max(0, rows - PerPage()));
    if (top == top_) return;
    top_ = top;
    Redraw();
  }

  void EnsureVisible(ItemId id) {
    Reveal(id);
    int row = RowOf(id);
    if (row < 0) return;
    if (row < top_) SetTop(row);
    // Scrolls no further than needed: for row 25 with 10 rows a page, top_ becomes 16 and the item
    // is the last full row.
    if (row >= top_ + PerPage()) SetTop(row - PerPage() + 1);
    Redraw();
  }

  void Press(POINT pt) {
    // A press starts its gesture afresh, one on an expander or off the items too.
    press_ = 0;
    dragging_ = false;
    SetFocus(hwnd);
    TVHITTESTINFO ht;
    ht.pt = pt;
    HitTest(ht);
    ItemId id = IdOf(ht.hItem);
    // The expander toggles without selecting. press_ stays 0, so neither a drag nor a click
    // follows.
    if (ht.flags & TVHT_ONITEMBUTTON) {
      Expand(id, TVE_TOGGLE, TVC_BYMOUSE);
      return;
    }
    if (!(ht.flags & TVHT_ONITEM)) return;
    Select(id, TVC_BYMOUSE);
    // The selection notifications may have destroyed the window.
    if (!Alive()) return;
    press_ = id;
    pressPt_ = pt;
    dragging_ = false;
    // With the capture held, moves and the release arrive even outside the window; WM_MOUSEMOVE
    // and WM_LBUTTONUP use it as the sign of a press on an item.
    SetCapture(hwnd);
  }

  // The owner hears of the key first and its answer is not used. The rows are read only
  // afterwards, since the handler may change the tree.
  void Key(int vk) {
    NMTVKEYDOWN kd;
    kd.wVKey = static_cast<WORD>(vk);
    Notify(kd.hdr, TVN_KEYDOWN);
    if (!Alive()) return;
    auto v = Visible();
    if (v.empty()) return;
    ItemId cur = sel_ ? sel_ : v.front().first;
    ItemId to = cur;
    switch (vk) {
      case VK_UP:
        to = Next(cur, TVGN_PREVIOUSVISIBLE);
        break;
      case VK_DOWN:
        // With nothing selected, cur is the first row, so Down selects that row instead of
        // stepping past it.
        to = sel_ ? Next(cur, TVGN_NEXTVISIBLE) : cur;
        break;
      case VK_HOME:
        to = v.front().first;
        break;
      case VK_END:
        to = v.back().first;
        break;
      case VK_LEFT:
        // Left closes an open item and otherwise moves to the parent. For a top-level item the
        // parent is 0, which the final test ignores.
        if (N(cur).state & TVIS_EXPANDED)
          Expand(cur, TVE_COLLAPSE, TVC_BYKEYBOARD);
        else
          to = N(cur).parent;
        break;
      case VK_RIGHT:
        // Right opens a closed item and otherwise moves to its first child; without children Next
        // gives 0 and nothing moves.
        if (HasChildren(cur) && !(N(cur).state & TVIS_EXPANDED))
          Expand(cur, TVE_EXPAND, TVC_BYKEYBOARD);
        else
          to = Next(cur, TVGN_CHILD);
        break;
      case 0x6B:
        Expand(cur, TVE_EXPAND, TVC_BYKEYBOARD);
        break;  // numeric +
      case 0x6D:
        Expand(cur, TVE_COLLAPSE, TVC_BYKEYBOARD);
        break;  // numeric −
      default:
        return;
    }
    // After an expand or collapse, to is still cur, so this does nothing unless no item was
    // selected; then the first row becomes selected.
    if (Alive() && to && to != sel_) Select(to, TVC_BYKEYBOARD);
  }

  void Paint() {
    // The scroll bar is brought up to date on each paint, so code that changes the rows only has
    // to call Redraw.
    vscroll_.Show(static_cast<int>(Visible().size()), PerPage(), top_);
    Painter p(*this);
    if (!p.dc) return;
    RECT rc = Client();
    FillColor(p.dc, rc, GetSysColor(COLOR_WINDOW));
    auto v = Visible();
    COLORREF line = GetSysColor(COLOR_GRAYTEXT);
    // The limit is the window's bottom edge, not PerPage, so a partly visible last row is drawn
    // too.
    for (int row = top_; row < static_cast<int>(v.size()) && (row - top_) * height_ < rc.bottom; ++row) {
      auto [id, depth] = v[static_cast<std::size_t>(row)];
      const Node& n = nodes_.at(id);
      int y = (row - top_) * height_, x = ItemX(id), mid = y + height_ / 2;
      if (Style() & TVS_HASLINES) {
        // The connector runs from the middle of the indent to the item: with an indent of 19 and x
        // = 59, from 50 to 59.
        RECT h{x - indent_ / 2, mid, x, mid + 1};
        FillColor(p.dc, h, line);
      }
      if ((Style() & TVS_HASBUTTONS) && HasChildren(id)) {
        // The 9-pixel box is centred on the point where the connector starts. A horizontal bar
        // gives the minus, and a closed item gets a vertical bar that turns it into a plus.
        int bx = x - indent_ / 2 - 4;
        RECT box{bx, mid - 4, bx + 9, mid + 5};
        FillColor(p.dc, box, GetSysColor(COLOR_WINDOW));
        FrameRect(p.dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
        RECT minus{bx + 2, mid, bx + 7, mid + 1};
        FillColor(p.dc, minus, GetSysColor(COLOR_WINDOWTEXT));
        if (!(n.state & TVIS_EXPANDED)) {
          RECT plus{bx + 4, mid - 2, bx + 5, mid + 3};
          FillColor(p.dc, plus, GetSysColor(COLOR_WINDOWTEXT));
        }
      }
      if (images_)
        ImageList_Draw(images_, (n.state & TVIS_SELECTED) ? n.selImage : n.image, p.dc, x, y, ILD_TRANSPARENT);
      RECT label = LabelRect(id, row);
      // While a drop target is set, the selected item loses its highlight so that only the target
      // stands out. Without focus the selection shows only under TVS_SHOWSELALWAYS, in the button
      // colour with normal text.
      bool hi = (n.state & TVIS_DROPHILITED) ||
                ((n.state & TVIS_SELECTED) && !drop_ && (Focused() || (Style() & TVS_SHOWSELALWAYS)));
      if (hi) FillColor(p.dc, label, GetSysColor(Focused() || drop_ ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
      SetTextColor(p.dc, hi && (Focused() || drop_) ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
      DrawLabel(p.dc, n.text, RECT{label.left + 2, label.top, label.right, label.bottom},
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      if ((n.state & TVIS_SELECTED) && Focused()) DrawFocusRect(p.dc, &label);
    }
    DrawBorder(hwnd);
  }

  std::unordered_map<ItemId, Node> nodes_;  // 0 is the invisible root
  ItemId next_ = 0x100;
  // 0 means none in each. sel_ and drop_ go with the TVIS_SELECTED and TVIS_DROPHILITED bits in
  // the nodes and must change together with them; press_ is the item a possible drag would start
  // from.
  ItemId sel_ = 0, drop_ = 0, press_ = 0;
  POINT pressPt_;
  bool dragging_ = false;
  // Index in Visible of the first row shown, not an item id, so it may refer to another item once
  // rows are added or removed above.
  int top_ = 0;
  int indent_ = 19;
  // Cached result of Height, to be refreshed whenever the font or the image list changes.
  int height_ = 18;
  int scrollX_ = 0;
  // Supplied by the owner; a replaced list is handed back to the caller, and nothing here destroys
  // it.
  HIMAGELIST images_ = nullptr;
  VScroll vscroll_;
};

}  // namespace

LRESULT TreeProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ProcOf<TreeCtrl>(h, m, w, l); }

}  // namespace tavo::controls
