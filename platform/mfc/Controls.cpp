/*
 * Turns the control classes' calls into window messages: arguments are packed into the structure a
 * message expects, sent, and the answer unpacked. Mask bits in those structures tell the control
 * which fields count. Drawing messages passed back to a control go to its own DrawItem or
 * MeasureItem first, then to CWnd if unhandled. Image lists are tracked by handle in a shared map,
 * so list and tree controls, which report bare handles, can return CImageList objects.
 */
#include "platform/mfc/Controls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CImageList, CObject)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// Owner draw and item measuring reach the control's own DrawItem and MeasureItem.
template <class T>
BOOL ReflectDrawing(T* control, UINT msg, LPARAM lp) {
  // Cleared before each call, so that a handler which sets it makes this return FALSE and the
  // message goes on to CWnd::OnChildNotify.
  control->m_bReflectUnhandled = FALSE;
  if (msg == WM_DRAWITEM) {
    control->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lp));
    return !control->m_bReflectUnhandled;
  }
  // Settled at compile time: a control class without a MeasureItem drops this branch and still
  // compiles.
  if constexpr (requires { control->MeasureItem(nullptr); }) {
    if (msg == WM_MEASUREITEM) {
      control->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lp));
      return !control->m_bReflectUnhandled;
    }
  }
  return FALSE;
}

}  // namespace

BOOL CStatic::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}
BOOL CButton::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}
BOOL CListBox::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}
BOOL CComboBox::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}
BOOL CListCtrl::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}
BOOL CTabCtrl::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  return ReflectDrawing(this, msg, lp) || CWnd::OnChildNotify(msg, wp, lp, result);
}

namespace {
// Reads text straight into the string's own buffer. One extra char holds the terminator, and a
// negative length, as an error code would give, still yields a one-char buffer. The first char is
// cleared beforehand, so a read that writes nothing leaves an empty string. ReleaseBuffer must
// come last, since it sets the string's length from the terminator.
void TextOf(CString& text, int length, const std::function<void(char*)>& read) {
  char* buf = text.GetBuffer(std::max(length, 0) + 1);
  buf[0] = '\0';
  read(buf);
  text.ReleaseBuffer();
}
}  // namespace

void CListBox::GetText(int i, CString& text) const {
  TextOf(text, GetTextLen(i), [&](char* buf) { GetText(i, buf); });
}

void CComboBox::GetLBText(int i, CString& text) const {
  TextOf(text, GetLBTextLen(i), [&](char* buf) { GetLBText(i, buf); });
}

// The highest position the thumb can reach, with a full page still showing. For a range of 0 to 99
// and a page of 10 it is 99 - 9 = 90; with no page it is 99. A page larger than the range gives
// nMin.
int CScrollBar::GetScrollLimit() {
  SCROLLINFO si;
  GetScrollInfo(&si, SIF_RANGE | SIF_PAGE);
  return std::max(si.nMin, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
}

// ---------------------------------------------------------------- image lists

namespace {
// Maps each handle to the object attached to it. The map is never destroyed, so an object that
// detaches while statics are torn down at exit can still reach it.
std::unordered_map<HIMAGELIST, CImageList*>& AttachedLists() {
  static auto* m = new std::unordered_map<HIMAGELIST, CImageList*>;
  return *m;
}
}  // namespace

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

// Builds a list from a strip of images, each cx wide and as tall as the bitmap; a strip 64 wide
// with cx 16 gives 4 images. CLR_NONE means no transparent colour, so no mask is made. The height
// is taken without its sign.
BOOL CImageList::Create(CBitmap* bitmap, int cx, int grow, COLORREF mask) {
  BITMAP bm;
  if (!bitmap || !bitmap->GetBitmap(&bm)) return FALSE;
  if (!Create(cx, std::abs(static_cast<int>(bm.bmHeight)), mask == CLR_NONE ? ILC_COLOR24 : ILC_COLOR24 | ILC_MASK, 0,
              grow))
    return FALSE;
  // Add gives the index of the first new image, or a negative number on failure.
  return Add(bitmap, mask) >= 0;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  return Attach(ImageList_LoadBitmap(nullptr, MAKEINTRESOURCE(bitmapId), cx, grow, mask));
}

BOOL CImageList::DeleteImageList() {
  // Detached first, so the map no longer names the handle once it is destroyed and its value may
  // be used again.
  HIMAGELIST list = Detach();
  return list ? ImageList_Destroy(list) : FALSE;
}

// Takes a list only while holding none, and refuses a null handle. If two objects attach the same
// handle, the map names the later one.
BOOL CImageList::Attach(HIMAGELIST list) {
  if (!list || m_hImageList) return FALSE;
  m_hImageList = list;
  AttachedLists()[list] = this;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  if (list) {
    auto it = AttachedLists().find(list);
    // Erases the entry only if it is this object's, because another object may have attached the
    // same handle since.
    if (it != AttachedLists().end() && it->second == this) AttachedLists().erase(it);
  }
  m_hImageList = nullptr;
  // The caller now has charge of the list; null means none was attached.
  return list;
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  if (!list) return nullptr;
  auto it = AttachedLists().find(list);
  if (it != AttachedLists().end()) return it->second;
  // A stand-in that never destroys the list it names.
  struct StandIn : CImageList {
    // Runs before the CImageList destructor, which then finds no handle.
    ~StandIn() override { m_hImageList = nullptr; }
  };
  static std::unordered_map<HIMAGELIST, std::unique_ptr<StandIn>> standIns;
  auto& s = standIns[list];
  if (!s) {
    s = std::make_unique<StandIn>();
    s->m_hImageList = list;
  }
  return s.get();
}

// ---------------------------------------------------------------- list views

int CListCtrl::InsertColumn(int col, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMN c;
  c.mask = LVCF_TEXT | LVCF_FMT;
  // The structure serves reading and writing alike, so its text pointer isn't const; on an insert
  // the control only reads through it.
  c.pszText = const_cast<LPSTR>(heading);
  c.fmt = format;
  // A negative width or subItem means not given: its mask bit stays off and the control ignores
  // the field.
  if (width >= 0) c.mask |= LVCF_WIDTH, c.cx = width;
  if (subItem >= 0) c.mask |= LVCF_SUBITEM, c.iSubItem = subItem;
  return InsertColumn(col, &c);
}

// Only LVIF_TEXT is set, so the zeros for state, image and param are ignored.
int CListCtrl::InsertItem(int i, LPCSTR text) { return InsertItem(LVIF_TEXT, i, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(UINT mask, int i, LPCSTR text, UINT state, UINT stateMask, int image, LPARAM param) {
  LVITEM it;
  it.mask = mask;
  it.iItem = i;
  it.pszText = const_cast<LPSTR>(text);
  it.state = state;
  it.stateMask = stateMask;
  it.iImage = image;
  it.lParam = param;
  return InsertItem(&it);
}

// This message takes the item index as its own argument; only the subitem and text travel in the
// structure.
BOOL CListCtrl::SetItemText(int i, int subItem, LPCSTR text) {
  LVITEM it;
  it.iSubItem = subItem;
  it.pszText = const_cast<LPSTR>(text);
  return Int(LVM_SETITEMTEXT, i, reinterpret_cast<LPARAM>(&it));
}

int CListCtrl::GetItemText(int i, int subItem, LPSTR buffer, int size) const {
  LVITEM it;
  it.iSubItem = subItem;
  it.pszText = buffer;
  it.cchTextMax = size;
  return Int(LVM_GETITEMTEXT, i, reinterpret_cast<LPARAM>(&it));
}

// Text beyond 1023 characters is cut, as the buffer also holds the terminator. If nothing is read,
// the cleared first char gives an empty string.
CString CListCtrl::GetItemText(int i, int subItem) const {
  char buf[1024];
  buf[0] = '\0';
  GetItemText(i, subItem, buf, sizeof buf);
  return CString(buf);
}

BOOL CListCtrl::SetItemData(int i, DWORD_PTR data) {
  LVITEM it;
  it.mask = LVIF_PARAM;
  it.iItem = i;
  it.lParam = static_cast<LPARAM>(data);
  return SetItem(&it);
}

DWORD_PTR CListCtrl::GetItemData(int i) const {
  LVITEM it;
  it.mask = LVIF_PARAM;
  it.iItem = i;
  // 0 can mean either a failed read or a stored 0.
  return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}

// Only bits in mask change: state 0 with mask LVIS_SELECTED deselects the item and leaves its
// focus alone.
BOOL CListCtrl::SetItemState(int i, UINT state, UINT mask) {
  LVITEM it;
  it.state = state;
  it.stateMask = mask;
  return Int(LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&it));
}

BOOL CListCtrl::GetItemRect(int i, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  // The left field carries the request in, saying which part of the item to measure; the reply
  // then overwrites it.
  rect->left = static_cast<LONG>(code);
  return Int(LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(rect));
}

int CListCtrl::HitTest(POINT pt, UINT* flags) const {
  LVHITTESTINFO ht;
  ht.pt = pt;
  int i = HitTest(&ht);
  if (flags) *flags = ht.flags;
  return i;
}

// Returns the list that was set before, or null if there was none. Passing null takes the current
// list away.
CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CListCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(which))));
}

// ---------------------------------------------------------------- tab controls

int CTabCtrl::InsertItem(int i, LPCSTR text) { return InsertItem(TCIF_TEXT, i, text, 0, 0); }

int CTabCtrl::InsertItem(UINT mask, int i, LPCSTR text, int image, LPARAM param) {
  TCITEM it;
  it.mask = mask;
  it.pszText = const_cast<LPSTR>(text);
  it.iImage = image;
  it.lParam = param;
  return Int(TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&it));
}

// Both sizes travel packed in one value, width in the low word and height in the high word, so
// each is limited to 16 bits. The result is the previous size.
SIZE CTabCtrl::SetItemSize(SIZE size) {
  auto old = static_cast<std::uintptr_t>(SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)));
  return SIZE{LOWORD(old), HIWORD(old)};
}

// ---------------------------------------------------------------- tree views

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT is;
  is.hParent = parent;
  is.hInsertAfter = after;
  is.item.mask = TVIF_TEXT;
  is.item.pszText = const_cast<LPSTR>(text);
  return InsertItem(&is);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT is;
  is.hParent = parent;
  is.hInsertAfter = after;
  // Both image bits are needed: a tree item shows one image normally and another while selected.
  is.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  is.item.pszText = const_cast<LPSTR>(text);
  is.item.iImage = image;
  is.item.iSelectedImage = selectedImage;
  return InsertItem(&is);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  char buf[1024];
  buf[0] = '\0';
  TVITEM it;
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = buf;
  it.cchTextMax = sizeof buf;
  // The result can be ignored because buf already holds an empty string for the failing case.
  GetItem(&it);
  return CString(buf);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
  TVITEM it;
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = const_cast<LPSTR>(text);
  return SetItem(&it);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM it;
  it.mask = TVIF_PARAM;
  it.hItem = item;
  // As with list items, 0 stands for both a failed read and a stored 0.
  return GetItem(&it) ? static_cast<DWORD_PTR>(it.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM it;
  it.mask = TVIF_PARAM;
  it.hItem = item;
  it.lParam = static_cast<LPARAM>(data);
  return SetItem(&it);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEM it;
  it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  it.hItem = item;
  // On failure both outputs keep the values they had.
  if (!GetItem(&it)) return FALSE;
  image = it.iImage;
  selectedImage = it.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  TVITEM it;
  it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  it.hItem = item;
  it.iImage = image;
  it.iSelectedImage = selectedImage;
  return SetItem(&it);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  TVITEM it;
  it.mask = TVIF_STATE;
  it.hItem = item;
  it.stateMask = mask;
  // Masked again, so bits the caller didn't ask for never get out. A failed read looks the same as
  // none of the bits being set.
  return GetItem(&it) ? it.state & mask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  TVITEM it;
  it.mask = TVIF_STATE;
  it.hItem = item;
  it.state = state;
  it.stateMask = mask;
  return SetItem(&it);
}

// The message reads the item handle from the start of the rectangle's own memory, then writes the
// result over it. A 64-bit handle covers left and top. FALSE also comes back for an item that
// isn't visible, such as one under a collapsed parent.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!rect) return FALSE;
  *reinterpret_cast<HTREEITEM*>(rect) = item;
  return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(POINT pt, UINT* flags) const {
  TVHITTESTINFO ht;
  ht.pt = pt;
  HTREEITEM item = HitTest(&ht);
  // Filled in on a miss too, when the returned item is null, so the caller can tell where the
  // point lay.
  if (flags) *flags = ht.flags;
  return item;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int which) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      TVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr))));
}

CImageList* CTreeCtrl::GetImageList(int which) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(which))));
}

// ---------------------------------------------------------------- tooltips

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  // Created with no size, because a tooltip sizes itself to its text when shown.
  return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP | style, 0, 0, 0, 0, parent ? parent->m_hWnd : nullptr,
                  nullptr);
}

// Builds the hwnd and uId pair by which the tooltip control knows a tool. Adding, deleting,
// updating and reading must therefore all use the same tool and id. A button passed with id 0 is
// stored as its parent's window plus the button's handle; a window passed with id 7 is stored as
// that window plus 7.
void CToolTipCtrl::FillInfo(TOOLINFO& ti, CWnd* tool, UINT_PTR id) const {
  // A tool named by its window alone is that window, owned by its parent.
  if (id == 0 && tool) {
    ti.uFlags = TTF_IDISHWND;
    ti.hwnd = ::GetParent(tool->m_hWnd);
    ti.uId = reinterpret_cast<UINT_PTR>(tool->m_hWnd);
  } else {
    ti.hwnd = tool ? tool->m_hWnd : nullptr;
    ti.uId = id;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCSTR text, LPCRECT rect, UINT_PTR id) {
  if (!tool) return FALSE;
  TOOLINFO ti;
  FillInfo(ti, tool, id);
  // The rectangle matters only for a tool with its own id; for one that is a whole window the
  // control ignores it.
  if (rect) ti.rect = *rect;
  ti.lpszText = const_cast<LPSTR>(text);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* tool, UINT_PTR id) {
  TOOLINFO ti;
  FillInfo(ti, tool, id);
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* tool, UINT_PTR id) {
  TOOLINFO ti;
  FillInfo(ti, tool, id);
  ti.lpszText = const_cast<LPSTR>(text);
  SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& text, CWnd* tool, UINT_PTR id) const {
  // Zero-filled, so asking about a tool that was never added gives an empty text.
  char buf[80] = {};
  TOOLINFO ti;
  FillInfo(ti, tool, id);
  ti.lpszText = buf;
  SendMessage(TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&ti));
  text = buf;
}
