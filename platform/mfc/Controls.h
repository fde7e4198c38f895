/*
 * Gives each standard control a typed C++ face. Most methods pack their arguments into WPARAM and
 * LPARAM, send one message to the wrapped window and cast the LRESULT back. The contents,
 * selection and colours live in the control, so Create must succeed first, and failures come back
 * as the control's own codes. Owner-draw requests travel the other way: the parent offers them
 * through OnChildNotify, and a DrawItem or MeasureItem that is not overridden sets
 * m_bReflectUnhandled to hand them back. CImageList stands apart: it holds an image list handle,
 * not a window, and the list and tree wrappers take it by pointer.
 */
#pragma once
// The MFC wrappers of the standard controls: thin CWnd classes that speak
// the controls' messages, and the owner-draw and colour hooks (DrawItem,
// MeasureItem, CtlColor) that reach them reflected from their parent.
#include "platform/controls/Controls.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/Wnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  using CWnd::Create;
  // The using declaration keeps the CWnd overloads visible, which this Create would otherwise
  // hide. Statics made without an id share the default one, so give an id to a static that must be
  // found by it.
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
  }
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  using CWnd::Create;
  // The id has no default because click notifications carry it. In a CDialog, BN_CLICKED with IDOK
  // or IDCANCEL goes to OnOK or OnCancel.
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
  }
  // Compare with BST_CHECKED instead of testing for non-zero: a three-state button can also answer
  // BST_INDETERMINATE, which is 2.
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  // Marks this button alone. Unlike a click on an auto radio button, it does not clear the others
  // in the group, and the parent gets no BN_CLICKED.
  void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
  // A set of bits, not one value: a button that is checked (1) and held down (4) gives 5 and, with
  // the focus, 13. Mask before comparing.
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  // Changes only the pressed look; it neither clicks the button nor alters its check mark.
  void SetState(BOOL pushed) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed)); }
  // The BS_ bits sit in the low word and the WS_ bits in the high one. A visible child tab stop
  // with BS_AUTOCHECKBOX has style 0x50010003, which gives 3.
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
  }
  // Zero asks for the control's largest limit, not for an empty field. The limit holds for what
  // the user enters; text set by the program may exceed it.
  void LimitText(int bytes = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(bytes)); }
  void SetLimitText(UINT bytes) { SendMessage(EM_LIMITTEXT, bytes); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    (void)noScroll;
    // Positions count from 0 and `end` is exclusive: (2, 5) selects three characters. (0, -1)
    // selects everything, and a start of -1 drops the selection.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  }
  void GetSel(int& start, int& end) const {
    DWORD s = 0, e = 0;
    // The positions come back through pointers because the message's return value has only 16 bits
    // for each, too few for a position such as 70000. Both variables start at 0 so the outputs are
    // defined even if nothing is written.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
  }
  // The 0 in wParam means the user cannot undo the change. With nothing selected, the text is
  // inserted at the caret.
  void ReplaceSel(LPCSTR text) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
  }
  // Returns the index the string landed on, or a negative code. A sorted list may place it
  // anywhere, so use this index for a following SetItemData rather than the count less one.
  int AddString(LPCSTR text) { return Int(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
  // An index of -1 appends. The string goes exactly where asked, even in a sorted list.
  int InsertString(int i, LPCSTR text) { return Int(LB_INSERTSTRING, i, reinterpret_cast<LPARAM>(text)); }
  // Returns the number of strings left. Later items move up by one index, so a loop that deletes
  // several must run from the last to the first.
  int DeleteString(UINT i) { return Int(LB_DELETESTRING, i, 0); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Int(LB_GETCOUNT, 0, 0); }
  int GetCurSel() const { return Int(LB_GETCURSEL, 0, 0); }
  // Passing -1 clears the selection and answers LB_ERR even though it worked. The parent gets no
  // LBN_SELCHANGE, so a caller that relies on that handler must do its work itself.
  int SetCurSel(int i) { return Int(LB_SETCURSEL, i, 0); }
  // No size is passed to the control, so the buffer must hold GetTextLen(i) + 1 bytes.
  int GetText(int i, LPSTR buffer) const { return Int(LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer)); }
  void GetText(int i, CString& text) const;
  int GetTextLen(int i) const { return Int(LB_GETTEXTLEN, i, 0); }
  DWORD_PTR GetItemData(int i) const {
    // Sent directly because Int() would cut the value to 32 bits and ruin a pointer in a 64-bit
    // build. A failure reads as all ones, the same as a stored -1.
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(i)));
  }
  int SetItemData(int i, DWORD_PTR data) { return Int(LB_SETITEMDATA, i, static_cast<LPARAM>(data)); }
  int GetItemHeight(int i) const { return Int(LB_GETITEMHEIGHT, i, 0); }
  // The index matters only for a variable-height owner-draw list; otherwise all items share one
  // height and the index should be 0.
  int SetItemHeight(int i, UINT height) { return Int(LB_SETITEMHEIGHT, i, static_cast<LPARAM>(height)); }
  int GetTopIndex() const { return Int(LB_GETTOPINDEX, 0, 0); }
  int SetTopIndex(int i) { return Int(LB_SETTOPINDEX, i, 0); }
  int GetItemRect(int i, LPRECT rect) const { return Int(LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(rect)); }
  // The search begins after item `after` and wraps around: in a list of five, 2 tries 3, 4, 0, 1,
  // then 2. Pass -1 to start at the top. The whole string must match, but case does not count.
  int FindStringExact(int after, LPCSTR text) const {
    return Int(LB_FINDSTRINGEXACT, after, reinterpret_cast<LPARAM>(text));
  }
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  // The default leaves the structure as it came, so the height is the parent's to supply. An
  // override must fill in itemHeight.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT mis) { (void)mis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  // The cast to WPARAM sign-extends, so an index of -1 still reaches the control as -1, and
  // narrowing the result keeps LB_ERR negative. Use it only where the answer fits in an int.
  int Int(UINT msg, int wp, LPARAM lp) const { return static_cast<int>(SendMessage(msg, static_cast<WPARAM>(wp), lp)); }
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  using CWnd::Create;
  // For the drop-down styles the height of `rect` includes the opened list, not just the closed
  // field.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOX, "", style, rect, parent, id);
  }
  int AddString(LPCSTR text) { return Int(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
  int InsertString(int i, LPCSTR text) { return Int(CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(text)); }
  int DeleteString(UINT i) { return Int(CB_DELETESTRING, static_cast<int>(i), 0); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Int(CB_GETCOUNT, 0, 0); }
  int GetCurSel() const { return Int(CB_GETCURSEL, 0, 0); }
  // An index of -1 clears the selection and the edit field. As with the list box, no
  // selection-change notice is sent to the parent.
  int SetCurSel(int i) { return Int(CB_SETCURSEL, i, 0); }
  // The buffer needs GetLBTextLen(i) + 1 bytes, since its size is not passed on.
  int GetLBText(int i, LPSTR buffer) const { return Int(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buffer)); }
  void GetLBText(int i, CString& text) const;
  int GetLBTextLen(int i) const { return Int(CB_GETLBTEXTLEN, i, 0); }
  DWORD_PTR GetItemData(int i) const {
    // Kept at full width for the same reason as the list box's item data: it may hold a pointer.
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(i)));
  }
  int SetItemData(int i, DWORD_PTR data) { return Int(CB_SETITEMDATA, i, static_cast<LPARAM>(data)); }
  int GetItemHeight(int i) const { return Int(CB_GETITEMHEIGHT, i, 0); }
  // An index of -1 sets the height of the selection field; 0 sets that of the list items, unless
  // their heights vary.
  int SetItemHeight(int i, UINT height) { return Int(CB_SETITEMHEIGHT, i, static_cast<LPARAM>(height)); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  int FindStringExact(int after, LPCSTR text) const {
    return Int(CB_FINDSTRINGEXACT, after, reinterpret_cast<LPARAM>(text));
  }
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  virtual void MeasureItem(LPMEASUREITEMSTRUCT mis) { (void)mis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  int Int(UINT msg, int wp, LPARAM lp) const { return static_cast<int>(SendMessage(msg, static_cast<WPARAM>(wp), lp)); }
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_SCROLLBAR, "", style, rect, parent, id);
  }
  // SB_CTL says that the window is itself the scroll bar, whereas SB_HORZ and SB_VERT would mean
  // bars on the edge of a window.
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  int SetScrollPos(int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
  void GetScrollRange(int* minPos, int* maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
    ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
  }
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) {
    // The system call returns the resulting position, and 0 is a valid one. The test of `info`
    // turns that case into TRUE: both position 0 and position 40 give TRUE. Use GetScrollPos for
    // the position itself.
    return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw) || info;
  }
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) {
    if (!info) return FALSE;
    // Overwrites the caller's fMask, so choose the fields through `mask`; those not asked for keep
    // their earlier contents.
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
  }
  // The highest position the bar can take (the range less the page).
  int GetScrollLimit();
};

class CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)
 public:
  CImageList() = default;
  // The list goes with its wrapper, so keep the object alive while a control still draws from it,
  // or Detach the handle first.
  ~CImageList() override { DeleteImageList(); }
  // Copies are barred because two wrappers of one handle would each delete it.
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Cuts a bitmap into images `cx` wide; pixels of `mask` are transparent.
  BOOL Create(CBitmap* bitmap, int cx, int grow, COLORREF mask);
  // The same from a bitmap resource by id.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL DeleteImageList();
  // Returns the index of the first new image, or -1. A wide bitmap adds several at once: 64 pixels
  // in a list of 16-pixel images adds four. The mask may be null for a list without masks.
  int Add(CBitmap* image, CBitmap* mask) {
    return ImageList_Add(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr,
                         mask ? static_cast<HBITMAP>(*mask) : nullptr);
  }
  // Pixels of the colour `mask` become transparent. A bare 0 as second argument fits both
  // overloads and will not compile; write RGB(0, 0, 0) for black or nullptr for no mask bitmap.
  int Add(CBitmap* image, COLORREF mask) {
    return ImageList_AddMasked(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr, mask);
  }
  // Later images move down by one, so indexes kept by list or tree items may then show another
  // picture. An index of -1 removes them all.
  BOOL Remove(int i) { return ImageList_Remove(m_hImageList, i); }
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  BOOL Draw(CDC* dc, int i, POINT pt, UINT style) {
    return dc && ImageList_Draw(m_hImageList, i, dc->m_hDC, pt.x, pt.y, style);
  }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // Lends the handle for a call; ownership stays with this object.
  operator HIMAGELIST() const { return m_hImageList; }
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  // The wrapper of a handle: the attached one, or a lasting stand-in.
  static CImageList* FromHandle(HIMAGELIST list);
  HIMAGELIST m_hImageList = nullptr;
};

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
  }
  int InsertColumn(int col, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  int InsertColumn(int col, const LVCOLUMN* column) {
    return Int(LVM_INSERTCOLUMN, col, reinterpret_cast<LPARAM>(column));
  }
  BOOL DeleteColumn(int col) { return Int(LVM_DELETECOLUMN, col, 0); }
  BOOL GetColumn(int col, LVCOLUMN* column) const { return Int(LVM_GETCOLUMN, col, reinterpret_cast<LPARAM>(column)); }
  BOOL SetColumn(int col, const LVCOLUMN* column) { return Int(LVM_SETCOLUMN, col, reinterpret_cast<LPARAM>(column)); }
  int GetColumnWidth(int col) const { return Int(LVM_GETCOLUMNWIDTH, col, 0); }
  // Only the low word carries the width. LVSCW_AUTOSIZE_USEHEADER, which is -2, travels as 0xFFFE
  // and is -2 again when read as a signed word.
  BOOL SetColumnWidth(int col, int cx) { return Int(LVM_SETCOLUMNWIDTH, col, MAKELPARAM(cx, 0)); }
  // The position is in the structure's iItem, hence the 0 in wParam. Returns the index really
  // used, which can differ in a sorted list, or -1.
  int InsertItem(const LVITEM* item) { return Int(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)); }
  int InsertItem(int i, LPCSTR text);
  int InsertItem(UINT mask, int i, LPCSTR text, UINT state, UINT stateMask, int image, LPARAM param);
  BOOL DeleteItem(int i) { return Int(LVM_DELETEITEM, i, 0); }
  BOOL DeleteAllItems() { return Int(LVM_DELETEALLITEMS, 0, 0); }
  int GetItemCount() const { return Int(LVM_GETITEMCOUNT, 0, 0); }
  // For an LVS_OWNERDATA list this sets how many items exist; for an ordinary list it only
  // reserves room and adds none.
  void SetItemCount(int n) { SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(n)); }
  // Set mask, iItem and iSubItem beforehand; to fetch text, also supply pszText and cchTextMax.
  BOOL GetItem(LVITEM* item) const { return Int(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)); }
  BOOL SetItem(const LVITEM* item) { return Int(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)); }
  BOOL SetItemText(int i, int subItem, LPCSTR text);
  CString GetItemText(int i, int subItem) const;
  int GetItemText(int i, int subItem, LPSTR buffer, int size) const;
  BOOL SetItemData(int i, DWORD_PTR data);
  DWORD_PTR GetItemData(int i) const;
  BOOL SetItemState(int i, UINT state, UINT mask);
  UINT GetItemState(int i, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(i), mask));
  }
  // Item `i` itself is skipped, so start from -1 and feed each answer back in. With 1 and 4
  // selected, LVNI_SELECTED gives 1, then 4, then -1.
  int GetNextItem(int i, int flags) const { return Int(LVM_GETNEXTITEM, i, flags); }
  UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetSelectionMark() const { return Int(LVM_GETSELECTIONMARK, 0, 0); }
  int SetSelectionMark(int i) { return Int(LVM_SETSELECTIONMARK, 0, i); }
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    // The callback receives the two items' data values, not their indexes, so give each item its
    // data before sorting. Indexes saved earlier may name other items afterwards.
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(compare)));
  }
  // The search starts after `start`, so the default of -1 includes item 0. Returns -1 if nothing
  // matches.
  int FindItem(const LVFINDINFO* info, int start = -1) const {
    return Int(LVM_FINDITEM, start, reinterpret_cast<LPARAM>(info));
  }
  BOOL GetItemRect(int i, LPRECT rect, UINT code) const;
  int HitTest(LVHITTESTINFO* info) const { return Int(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)); }
  int HitTest(POINT pt, UINT* flags = nullptr) const;
  BOOL EnsureVisible(int i, BOOL partialOk) { return Int(LVM_ENSUREVISIBLE, i, partialOk); }
  BOOL Scroll(SIZE size) { return Int(LVM_SCROLL, size.cx, size.cy); }
  BOOL RedrawItems(int first, int last) { return Int(LVM_REDRAWITEMS, first, last); }
  int GetTopIndex() const { return Int(LVM_GETTOPINDEX, 0, 0); }
  int GetCountPerPage() const { return Int(LVM_GETCOUNTPERPAGE, 0, 0); }
  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
  BOOL SetBkColor(COLORREF c) { return Int(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c)); }
  BOOL SetTextColor(COLORREF c) { return Int(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(c)); }
  BOOL SetTextBkColor(COLORREF c) { return Int(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(c)); }
  DWORD SetExtendedStyle(DWORD style) {
    // A wParam of 0 lets the call replace the whole extended style, so styles missing from `style`
    // are switched off. Returns the previous set.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
  }
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  int Int(UINT msg, int wp, LPARAM lp) const { return static_cast<int>(SendMessage(msg, static_cast<WPARAM>(wp), lp)); }
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
  }
  // The message answers with the new index, where 0 is a success and -1 a failure; the comparison
  // makes these TRUE and FALSE. The other overloads return an int, so do not take this result for
  // an index.
  BOOL InsertItem(int i, const TCITEM* item) { return Int(TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(item)) >= 0; }
  int InsertItem(int i, LPCSTR text);
  int InsertItem(UINT mask, int i, LPCSTR text, int image, LPARAM param);
  BOOL DeleteItem(int i) { return Int(TCM_DELETEITEM, i, 0); }
  BOOL DeleteAllItems() { return Int(TCM_DELETEALLITEMS, 0, 0); }
  int GetItemCount() const { return Int(TCM_GETITEMCOUNT, 0, 0); }
  BOOL GetItem(int i, TCITEM* item) const { return Int(TCM_GETITEM, i, reinterpret_cast<LPARAM>(item)); }
  BOOL SetItem(int i, const TCITEM* item) { return Int(TCM_SETITEM, i, reinterpret_cast<LPARAM>(item)); }
  int GetCurSel() const { return Int(TCM_GETCURSEL, 0, 0); }
  // Returns the tab selected before, or -1. The parent is sent no TCN_SELCHANGE, so the caller
  // must switch the page itself.
  int SetCurSel(int i) { return Int(TCM_SETCURSEL, i, 0); }
  int GetCurFocus() const { return Int(TCM_GETCURFOCUS, 0, 0); }
  // On ordinary tabs, moving the focus also selects the tab and notifies the parent, unlike
  // SetCurSel. With TCS_BUTTONS only the focus moves.
  void SetCurFocus(int i) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(i)); }
  BOOL GetItemRect(int i, LPRECT rect) const { return Int(TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(rect)); }
  int HitTest(TCHITTESTINFO* info) const { return Int(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)); }
  // Window rectangle to display rectangle (or back, with `larger`).
  void AdjustRect(BOOL larger, LPRECT rect) {
    // The rectangle is changed in place. The result allows for the rows of tabs, so compute it
    // again when tabs or sizes change.
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
  }
  SIZE SetItemSize(SIZE size);
  // Owner drawing, reflected from the parent; without an override the parent draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis) { (void)dis, m_bReflectUnhandled = TRUE; }
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  int Int(UINT msg, int wp, LPARAM lp) const { return static_cast<int>(SendMessage(msg, static_cast<WPARAM>(wp), lp)); }
};

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
  }
  HTREEITEM InsertItem(const TVINSERTSTRUCT* insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
  }
  HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  // Takes the item's whole subtree with it, so handles held to its descendants are dead as well.
  BOOL DeleteItem(HTREEITEM item) { return Bool(TVM_DELETEITEM, 0, item); }
  // The tree has no separate message for this; deleting TVI_ROOT empties it.
  BOOL DeleteAllItems() { return Bool(TVM_DELETEITEM, 0, TVI_ROOT); }
  BOOL Expand(HTREEITEM item, UINT code) { return Bool(TVM_EXPAND, code, item); }
  // The named getters below all come here, and null marks the end. To visit an item's children,
  // call GetChildItem once, then GetNextSiblingItem until it returns null.
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const { return Item(TVM_GETNEXTITEM, code, item); }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  // Null leaves nothing selected. A real change notifies the parent, so a selection handler that
  // calls this can be entered again.
  BOOL SelectItem(HTREEITEM item) { return Bool(TVM_SELECTITEM, TVGN_CARET, item); }
  // Only draws the item as a drop target; the selection stays. Pass null when the drag ends to
  // remove the highlight.
  BOOL SelectDropTarget(HTREEITEM item) { return Bool(TVM_SELECTITEM, TVGN_DROPHILITE, item); }
  BOOL SelectSetFirstVisible(HTREEITEM item) { return Bool(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, item); }
  BOOL GetItem(TVITEM* item) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  BOOL SetItem(const TVITEM* item) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
  }
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  // Looks for a real child, not the item's cChildren field, so an item that shows an expand button
  // before its children are inserted gives FALSE.
  BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
  // How many items fit in the window at once, which can exceed the number present.
  UINT GetVisibleCount() const { return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)); }
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  HTREEITEM HitTest(POINT pt, UINT* flags = nullptr) const;
  // Item() takes its LPARAM as an HTREEITEM, so the pointer is cast only to pass through. The
  // control also fills in the flags and hItem of `info`.
  HTREEITEM HitTest(TVHITTESTINFO* info) const { return Item(TVM_HITTEST, 0, reinterpret_cast<HTREEITEM>(info)); }
  BOOL EnsureVisible(HTREEITEM item) { return Bool(TVM_ENSUREVISIBLE, 0, item); }
  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
  UINT GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
  void SetIndent(UINT indent) { SendMessage(TVM_SETINDENT, indent); }

 private:
  // Not const, unlike Item(), because the methods that use it change the tree or its view.
  BOOL Bool(UINT msg, WPARAM wp, HTREEITEM item) {
    return static_cast<BOOL>(SendMessage(msg, wp, reinterpret_cast<LPARAM>(item)));
  }
  // Keeps the answer at pointer width; an int helper like the list's would cut handles in a 64-bit
  // build.
  HTREEITEM Item(UINT msg, WPARAM wp, HTREEITEM item) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(msg, wp, reinterpret_cast<LPARAM>(item)));
  }
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  using CWnd::Create;
  BOOL Create(CWnd* parent, DWORD style = 0);
  // The window and the id together name a tool, so later calls must pass the same pair. With the
  // default text, the tip asks for its words by notification when it is about to show.
  BOOL AddTool(CWnd* tool, LPCSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
  void DelTool(CWnd* tool, UINT_PTR id = 0);
  void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }
  // The tip times itself by the mouse messages it is shown. Pass them on before dispatching them;
  // this does not consume them.
  void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  void UpdateTipText(LPCSTR text, CWnd* tool, UINT_PTR id = 0);
  void GetText(CString& text, CWnd* tool, UINT_PTR id = 0) const;
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
  // Sets all three delays from one number: 500 ms before the first tip, 100 ms between tools (a
  // fifth) and 5000 ms on screen (ten times).
  void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(delay)); }
  // Sets one delay in milliseconds, chosen by a TTDT_ value. Only the low word of `delay` is sent;
  // -1 restores that delay's default.
  void SetDelayTime(DWORD which, int delay) { SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(delay, 0)); }
  void Pop() { SendMessage(TTM_POP); }

 private:
  void FillInfo(TOOLINFO& ti, CWnd* tool, UINT_PTR id) const;
};
