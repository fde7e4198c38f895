/*
 * Fills a report-mode, owner-drawn list view with game objects, one per row, and lets the player
 * sort them, check them and switch between sets of columns. SetObjectList sets the selection
 * limit, rebuilds rows and the first column, then hands over to SelectTab, which builds the other
 * columns and fills their cells. Each row carries its object's pointer as item data, and lookups,
 * sorting and results work from that pointer, not from row numbers. In multiple choice the check
 * mark lives in the state image, while the highlight only gathers the rows a click, drag or key
 * acts on, and ApplyToHighlighted turns one into the other.
 */
#include "ui/GameListCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Big5.h"
#include "resources/Bitmaps.h"

IMPLEMENT_DYNAMIC(CGameListCtrl, CListCtrl)

namespace {

// Bounds the loop in DeleteColumnsFrom, which otherwise ends only when a delete fails.
constexpr int kMaxColumnDeletes = 1002;
// Counts the terminating zero, so a cell holds 259 bytes of text; DrawItem reads cells back into
// buffers of this same size.
constexpr std::size_t kRowTextBytes = 260;

// The cell text as the list keeps it: at most 259 bytes, never half a character.
CString CutText(const char* text) {
  // A null text becomes an empty cell.
  if (!text) return CString();
  std::size_t n = std::strlen(text);
  if (n < kRowTextBytes) return CString(text);
  // Walks whole characters from the start, since a byte of a two-byte character can't be
  // recognised from the middle. With 300 bytes of two-byte characters, `at` reaches 258; the next
  // one would end at 260, past 259, so 258 bytes are kept.
  std::size_t at = 0;
  while (at < n) {
    const std::size_t len = text::CharLength(text + at, n - at);
    if (at + len > kRowTextBytes - 1) break;
    at += len;
  }
  return CString(text, static_cast<int>(at));
}

// Puts the process-wide unavailable-row test back on every way out of a fill.
class PreselectScope {
 public:
  // Installing the new test returns the one it replaces, which the destructor puts back. Copying
  // is ruled out because a second copy would restore it twice.
  explicit PreselectScope(PreselectPredicate p) : m_previous(SetPreselectPredicate(p)) {}
  ~PreselectScope() { SetPreselectPredicate(m_previous); }
  PreselectScope(const PreselectScope&) = delete;
  PreselectScope& operator=(const PreselectScope&) = delete;

 private:
  PreselectPredicate m_previous;
};

// Bytes are compared unsigned, so the high bytes of Big5 characters sort after ASCII instead of
// turning negative. When one text begins the other, the shorter comes first: "AB" before "ABC".
int CompareBytes(const CString& a, const CString& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(a.GetString());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.GetString());
  const int n = std::min(a.GetLength(), b.GetLength());
  for (int i = 0; i < n; ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
  return a.GetLength() == b.GetLength() ? 0 : (a.GetLength() < b.GetLength() ? -1 : 1);
}

}  // namespace

// One set for the whole process, built at the first call and handed out by reference.
ListColorSet& GetListColorSet() {
  static ListColorSet colors;
  return colors;
}

void RegisterListBitmaps() { RegisterBitmapResources(resources::kBitmapResources, resources::kBitmapResourceCount); }

// The column and tab tables are kept as pointers, not copied, so they must outlive the control.
CGameListCtrl::CGameListCtrl(const ListColumnDef* columns, int columnCount, const ListTabDef* tabs, int tabCount,
                             const ListTabSet* tabSet)
    : m_colors(GetListColorSet()),
      m_columns(columns),
      m_columnCount(columnCount),
      m_tabs(tabs),
      m_tabCount(tabCount),
      m_tabSet(tabSet) {}

CGameListCtrl::~CGameListCtrl() = default;

// ------------------------------------------------------------------ window

BOOL CGameListCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  // The view type bits are cleared before report mode is set, because they form one field and not
  // separate flags. Owner drawing is what brings each row to DrawItem.
  cs.style = (cs.style & ~(LVS_TYPEMASK | LVS_SMALLICON)) | LVS_REPORT | LVS_OWNERDRAWFIXED;
  return CListCtrl::PreCreateWindow(cs);
}

void CGameListCtrl::PrepareWindow() {
  if (!m_hWnd) return;
  // A new window shows its columns afresh at the first fill.
  m_currentTab = -1;
  // Repeats the style of PreCreateWindow for a window that was not created through it, such as a
  // control from a dialog template.
  ModifyStyle(LVS_TYPEMASK, LVS_REPORT | LVS_OWNERDRAWFIXED);
  SetBkColor(m_colors.background);
  SetTextColor(m_colors.text);
  CRect r;
  GetClientRect(&r);
  m_client = r;
}

// Watches the state image list as it is set, because AddColumnFor widens the first column by the
// icon width. Taking the list away, or setting an empty one, brings the width back to 0.
LRESULT CGameListCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == LVM_SETIMAGELIST && static_cast<int>(wParam) == LVSIL_STATE) {
    int cx = 0, cy = 0;
    auto* list = reinterpret_cast<HIMAGELIST>(lParam);
    m_stateImageWidth = list && ImageList_GetImageCount(list) > 0 && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
  }
  return CListCtrl::WindowProc(msg, wParam, lParam);
}

BOOL CGameListCtrl::OnEraseBkgnd(CDC* dc) {
  CRect r;
  GetClientRect(&r);
  if (dc) dc->FillSolidRect(&r, m_colors.erase);
  // TRUE tells the system that the background is done, so the default erase doesn't paint over it.
  return TRUE;
}

void CGameListCtrl::OnPaint() {
  // Full-width rows: what lies right of the columns is repainted with them.
  if (m_fillRow && GetItemCount() > 0) {
    CRect bounds;
    if (GetItemRect(0, &bounds, LVIR_BOUNDS) && bounds.right < m_client.right) {
      CRect update;
      if (GetUpdateRect(&update)) {
        // The area begins at least one pixel inside the columns, so it touches the rows themselves
        // and they get drawn again. With columns ending at 300, a client width of 400 and an
        // update from 350 to 360, it runs from 299 to 400. This must come before Default(), which
        // paints and validates the window.
        CRect extra(std::min(static_cast<int>(bounds.right) - 1, static_cast<int>(update.left)), update.top,
                    m_client.right, update.bottom);
        InvalidateRect(&extra, FALSE);
      }
    }
  }
  Default();
}

void CGameListCtrl::OnSize(UINT type, int cx, int cy) {
  Default();
  (void)type;
  // DrawItem and OnPaint take the row's right end from this cached rectangle, so it has to follow
  // each size change.
  m_client = CRect(0, 0, cx, cy);
}

// Repaints the rows whose look depends on the keyboard focus. The focused row qualifies because of
// its focus rectangle; a selected row qualifies only without LVS_SHOWSELALWAYS, since with that
// style its highlight stays the same.
void CGameListCtrl::InvalidateHighlighted() {
  const BOOL always = (GetStyle() & LVS_SHOWSELALWAYS) != 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    const UINT s = GetItemState(i, LVIS_FOCUSED | LVIS_SELECTED);
    if (!(s & LVIS_FOCUSED) && (always || !(s & LVIS_SELECTED))) continue;
    CRect label, bounds;
    GetItemRect(i, &label, LVIR_LABEL);
    GetItemRect(i, &bounds, LVIR_BOUNDS);
    // Rows are painted across the whole client width, so the whole painted
    // row is repainted, not only the part under the columns.
    CRect r(label.left, bounds.top, std::max(bounds.right, m_client.right), bounds.bottom);
    InvalidateRect(&r, FALSE);
  }
  UpdateWindow();
}

void CGameListCtrl::OnSetFocus(CWnd* old) {
  Default();
  // Focus passing between the list and one of its own child windows repaints nothing; OnKillFocus
  // applies the same test.
  if (old && ::IsChild(m_hWnd, old->m_hWnd)) return;
  if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT) InvalidateHighlighted();
}

void CGameListCtrl::OnKillFocus(CWnd* next) {
  Default();
  if (next && ::IsChild(m_hWnd, next->m_hWnd)) return;
  if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT) InvalidateHighlighted();
}

// ------------------------------------------------------------------ tabs

const ListTabDef* CGameListCtrl::GetTab(int tab) const {
  // The custom tab has no entry in the tab set; its ids and name are members, so callers deal with
  // it before they come here.
  if (tab == kCustomTab) return nullptr;
  if (!m_tabSet || tab < 0 || tab >= m_tabSet->count) return nullptr;
  return &m_tabSet->tabs[tab];
}

// Single source of a tab's column ids for both kinds of tab. The pointer handed out refers to the
// tab's own array, either output may be null, and on FALSE neither is touched.
BOOL CGameListCtrl::GetTabColumns(int tab, const BYTE** ids, int* count) const {
  const BYTE* i = nullptr;
  int n = 0;
  if (tab == kCustomTab && HasCustomTab()) {
    i = m_customIds;
    n = m_customCount;
  } else if (const ListTabDef* t = GetTab(tab)) {
    i = t->ids;
    n = t->count;
  } else {
    return FALSE;
  }
  if (ids) *ids = i;
  if (count) *count = n;
  return TRUE;
}

const char* CGameListCtrl::GetTabName(int tab) const {
  if (tab == kCustomTab) return HasCustomTab() ? m_customName.GetString() : nullptr;
  const ListTabDef* t = GetTab(tab);
  return t ? t->name : nullptr;
}

int CGameListCtrl::GetTabCount(BOOL withCustom) const {
  const int n = m_tabSet ? m_tabSet->count : 0;
  return n + (withCustom && HasCustomTab() ? 1 : 0);
}

// The ids are copied, so the caller's array may go away; those beyond the room in m_customIds are
// dropped. Columns already on screen don't change until the next fill or change of tab.
BOOL CGameListCtrl::SetCustomTab(const BYTE* ids, int count, const char* name) {
  if (!ids || count < 1) return FALSE;
  m_customCount = std::min(count, static_cast<int>(sizeof m_customIds));
  std::memcpy(m_customIds, ids, static_cast<std::size_t>(m_customCount));
  m_customName = name ? name : "";
  return TRUE;
}

// List column 0 is the default column on every tab, so the tab's ids are shifted by one: list
// column 3 is ids[2]. A column the tab doesn't have gives -1.
int CGameListCtrl::GetColumnIdAt(int tab, int listColumn) const {
  if (listColumn == 0) return GetDefaultColumn();
  const BYTE* ids = nullptr;
  int count = 0;
  if (listColumn < 0 || !GetTabColumns(tab, &ids, &count) || listColumn - 1 >= count) return -1;
  return ids[listColumn - 1];
}

// Deletes at the same index again and again, because the columns to the right move down after each
// delete.
void CGameListCtrl::DeleteColumnsFrom(int first) {
  for (int i = 0; i < kMaxColumnDeletes && DeleteColumn(first); ++i) {
  }
}

BOOL CGameListCtrl::AddColumnFor(int position, int columnId) {
  if (!m_columns || columnId < 0 || columnId >= m_columnCount) return FALSE;
  const ListColumnDef& c = m_columns[columnId];
  const int headerBytes = c.caption ? static_cast<int>(std::strlen(c.caption)) : 0;
  // Eight pixels per character, for the wider of the cell text plus one and the caption plus two.
  // A column of width 4 with a 6-byte caption gets 8 * max(5, 8) = 64 pixels.
  int width = 8 * std::max(c.width + 1, headerBytes + 2);
  // The state image sits inside the first column, so its width is added or it would eat into the
  // text.
  if (position == 0) width += m_stateImageWidth;
  const int fmt = c.align == 1 ? LVCFMT_RIGHT : c.align == 2 ? LVCFMT_CENTER : LVCFMT_LEFT;
  return InsertColumn(position, c.caption ? c.caption : "", fmt, width) >= 0;
}

BOOL CGameListCtrl::SelectTab(int tab) {
  // Choosing the tab already shown does no work. Code that needs a rebuild must first set
  // m_currentTab to -1, as SetObjectList does.
  if (tab == m_currentTab) return 1;
  // Set before the cells are filled, because FillRowCells takes its columns from m_currentTab.
  // Without a window the choice is just remembered.
  m_currentTab = tab;
  if (!m_hWnd) return 1;
  // Column 0 stays: it holds the default column and the row's state image, and it is the same on
  // all tabs.
  DeleteColumnsFrom(1);
  const BYTE* ids = nullptr;
  int count = 0;
  if (GetTabColumns(tab, &ids, &count))
    for (int k = 0; k < count; ++k) AddColumnFor(k + 1, ids[k]);
  for (int row = 0; row < GetItemCount(); ++row) FillRowCells(row, GetRowObject(row));
  return 1;
}

// ------------------------------------------------------------------ rows

int CGameListCtrl::SetObjectList(const CGameObjectList& list, int maxSelection, PreselectPredicate unavailable,
                                 int tab) {
  if (!m_hWnd) return 0;
  // Must come before AddColumnFor(0, ...), which adds the state image width that this call sets
  // up.
  SetMaxSelection(maxSelection);
  // The list view's own mark goes with its rows; so does the anchor.
  m_anchor = nullptr;
  DeleteAllItems();
  DeleteColumnsFrom(0);
  AddColumnFor(0, GetDefaultColumn());
  // Lets the list view reserve room for the rows in advance; it adds none itself.
  SetItemCount(list.GetCount());
  {
    // The test is in force only while the rows are inserted, which is when InsertObjectRow reads
    // IsPreselected.
    PreselectScope scope(unavailable);
    int i = 0;
    for (CGameObject* o : list) InsertObjectRow(i++, o);
  }
  // A tab already chosen is kept across a refill, and the `tab` argument is then ignored. The
  // reset to -1 gets past the early return in SelectTab, which would otherwise leave the list with
  // its first column alone.
  if (m_currentTab != -1) {
    const int shown = m_currentTab;
    m_currentTab = -1;
    return SelectTab(shown);
  }
  // On a first fill, -1 asks for the custom tab if there is one, else for the first tab of the
  // set.
  if (tab == -1) tab = HasCustomTab() ? kCustomTab : 0;
  return SelectTab(tab);
}

// Sets only the first column's text; the other cells come from FillRowCells. The object's pointer
// goes into lParam, where FindObject and CompareRows look for it, so an object must outlive its
// row.
BOOL CGameListCtrl::InsertObjectRow(int row, CGameObject* object) {
  if (!object) return FALSE;
  const int def = GetDefaultColumn();
  CString text = CutText(def >= 0 ? object->GetColumnTextPtr(def) : "");
  // A row the test names starts unavailable, never checked (see SetPreselectPredicate).
  const UINT state = object->IsPreselected() ? kRowUnavailable : (IsMultiChoice() ? kRowUnchecked : kRowNoBox);
  LVITEM it;
  it.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
  it.iItem = row;
  it.pszText = const_cast<LPSTR>(text.GetString());
  it.lParam = reinterpret_cast<LPARAM>(object);
  // The state image number is one-based and sits in bits 12 to 15 of the item state. LVIS_SELECTED
  // is in the mask but not in the state, so a new row starts without highlight.
  it.state = INDEXTOSTATEIMAGEMASK(state);
  it.stateMask = LVIS_STATEIMAGEMASK | LVIS_SELECTED;
  return InsertItem(&it) >= 0;
}

// Fills list columns 1 and up from the current tab; a null object leaves blank cells.
BOOL CGameListCtrl::FillRowCells(int row, CGameObject* object) {
  const BYTE* ids = nullptr;
  int count = 0;
  if (!GetTabColumns(m_currentTab, &ids, &count)) return FALSE;
  for (int k = 0; k < count; ++k) {
    CString text = CutText(object ? object->GetColumnTextPtr(ids[k]) : "");
    SetItemText(row, k + 1, text);
  }
  return TRUE;
}

BOOL CGameListCtrl::AddObject(int row, CGameObject* object) {
  // An object may appear only once, because FindObject returns just the first row that carries it.
  if (!m_hWnd || !object || FindObject(object) >= 0) return FALSE;
  // -1 appends. Otherwise the row may run from 0 to the item count, the count itself also meaning
  // the end. The list is not sorted again afterwards.
  if (row == -1) row = GetItemCount();
  if (row < 0 || row > GetItemCount()) return FALSE;
  if (!InsertObjectRow(row, object)) return FALSE;
  FillRowCells(row, object);
  return TRUE;
}

BOOL CGameListCtrl::RemoveObject(CGameObject* object) {
  const int row = FindObject(object);
  return row >= 0 && DeleteItem(row);
}

int CGameListCtrl::FindObject(const CGameObject* object) const {
  if (!m_hWnd) return -1;
  LVFINDINFO fi;
  fi.flags = LVFI_PARAM;
  fi.lParam = reinterpret_cast<LPARAM>(object);
  return FindItem(&fi, -1);
}

// Rewrites the texts in place: the row keeps its check state and its position, even if the sorted
// value has changed.
BOOL CGameListCtrl::RefreshObject(CGameObject* object) {
  const int row = FindObject(object);
  if (row < 0) return FALSE;
  const int def = GetDefaultColumn();
  SetItemText(row, 0, CutText(def >= 0 ? object->GetColumnTextPtr(def) : ""));
  return FillRowCells(row, object);
}

int CGameListCtrl::GetDisplayedObjects(CGameObjectList& list) const {
  list.RemoveAll();
  if (!m_hWnd) return 0;
  for (int i = 0; i < GetItemCount(); ++i) list.AddTail(GetRowObject(i));
  return list.GetCount();
}

// ------------------------------------------------------------------ choice

void CGameListCtrl::SetMaxSelection(int n) {
  // The control lets go of the old image list before that list is destroyed, so it never holds a
  // dead handle.
  if (m_hWnd) SetImageList(nullptr, LVSIL_STATE);
  m_stateImages.DeleteImageList();
  m_stateImageWidth = 0;
  // Single choice cuts the boxes into 2-pixel slices: no box shows, and the
  // first column keeps a small indent.
  if (m_stateImages.Create(kStateBitmap, n >= 2 ? 16 : 2, 1, RGB(255, 0, 255)) && m_hWnd)
    SetImageList(&m_stateImages, LVSIL_STATE);
  // The first argument is the style to remove and the second the style to add: up to 1 sets
  // LVS_SINGLESEL, 2 or more clears it.
  if (m_hWnd) ModifyStyle(n <= 1 ? 0 : LVS_SINGLESEL, n <= 1 ? LVS_SINGLESEL : 0);
  m_maxSelection = n;
}

// Single choice has no boxes, so there the highlighted rows are counted.
int CGameListCtrl::GetCheckedCount() const {
  if (!m_hWnd) return 0;
  if (!IsMultiChoice()) return static_cast<int>(GetSelectedCount());
  int n = 0;
  for (int i = 0; i < GetItemCount(); ++i) n += GetRowState(i) == kRowChecked ? 1 : 0;
  return n;
}

// The mask limits the change to the state image, so highlight and focus stay as they are.
void CGameListCtrl::SetRowState(int row, int state) {
  SetItemState(row, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(state)), LVIS_STATEIMAGEMASK);
}

int CGameListCtrl::CheckObjects(const CGameObjectList& list) {
  // Never more than the maximum: a chooser hands back no more objects than
  // its caller has room for.
  int checked = GetCheckedCount();
  for (CGameObject* o : list) {
    const int row = FindObject(o);
    // Objects without a row, and rows already checked, use up none of the remaining places. With a
    // maximum of 3 and 2 rows checked, a list naming one of those two and two others checks just
    // the first of the others.
    if (row < 0 || GetRowState(row) == kRowChecked) continue;
    if (IsMultiChoice() && checked >= m_maxSelection) break;
    SetRowState(row, kRowChecked);
    ++checked;
  }
  return 1;
}

// Returns the change in the number of checked rows: 1, -1, or 0 when nothing changed. Mode 1
// checks, 2 unchecks and any other value toggles; an unavailable row refuses them all.
int CGameListCtrl::SetRowCheck(int row, int checkedCount, int mode) {
  const int state = GetRowState(row);
  if (state == kRowUnavailable) return 0;
  int target = mode == 1   ? kRowChecked
               : mode == 2 ? kRowUnchecked
                           : (state == kRowChecked ? kRowUnchecked : kRowChecked);
  if (target == state) return 0;
  if (target == kRowUnchecked) {
    SetRowState(row, kRowUnchecked);
    return -1;
  }
  // The maximum holds back checking only; unchecking has already returned above.
  if (checkedCount >= m_maxSelection) return 0;
  SetRowState(row, kRowChecked);
  return 1;
}

void CGameListCtrl::ClearHighlight() {
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetItemState(i, LVIS_SELECTED)) SetItemState(i, 0, LVIS_SELECTED);
}

// Keeps a running count from SetRowCheck's results instead of recounting for each row. With a
// maximum of 5, 4 rows checked and 3 unchecked rows highlighted, mode 1 checks the first and
// refuses the other two, with a single beep. The highlight is dropped at the end, so the next
// gesture starts from none.
void CGameListCtrl::ApplyToHighlighted(int mode) {
  int n = GetCheckedCount();
  BOOL beeped = FALSE;
  for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) {
    const int r = SetRowCheck(row, n, mode);
    n += r;
    if (r == 0 && !beeped) {
      ::MessageBeep(0);
      beeped = TRUE;
    }
  }
  ClearHighlight();
}

void CGameListCtrl::CheckAll() {
  if (!m_hWnd) return;
  // Index -1 addresses all rows at once. They are then checked from the top down until the maximum
  // is reached.
  SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  ApplyToHighlighted(1);
}

void CGameListCtrl::UncheckAll() {
  if (!m_hWnd) return;
  SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  ApplyToHighlighted(2);
}

// Returns the objects in display order, replacing what the list held. In single choice the
// highlighted row is the choice, unless it is unavailable.
int CGameListCtrl::GetCheckedObjects(CGameObjectList& list) const {
  list.RemoveAll();
  if (!m_hWnd) return 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    const int state = GetRowState(i);
    const bool take =
        IsMultiChoice() ? state == kRowChecked : (GetItemState(i, LVIS_SELECTED) != 0 && state != kRowUnavailable);
    if (take) list.AddTail(GetRowObject(i));
  }
  return list.GetCount();
}

// Remembers the choice as objects and not as row numbers, so it can be found again after the rows
// were rebuilt or sorted differently.
ListPlace CGameListCtrl::GetPlace() const {
  ListPlace place;
  if (!m_hWnd) return place;
  place.kept = true;
  place.sortColumn = m_sortColumn;
  place.descending = m_descending;
  place.top = GetTopIndex();
  CGameObjectList chosen(0, 10);
  GetCheckedObjects(chosen);
  for (CGameObject* o : chosen) place.chosen.push_back(o);
  return place;
}

// Sorting comes before scrolling, because the saved top index counts rows in the sorted order. The
// sort members are set as well, so that the next click on the same header reverses the direction.
void CGameListCtrl::RestorePlace(const ListPlace& place) {
  if (!m_hWnd || !place.kept) return;
  if (place.sortColumn >= 0) {
    m_sortColumn = place.sortColumn;
    m_descending = place.descending;
    SortByColumn(m_sortColumn, m_descending);
  }
  if (IsMultiChoice()) {
    CGameObjectList chosen(0, 10);
    for (CGameObject* o : place.chosen) chosen.AddTail(o);
    CheckObjects(chosen);
  } else if (place.chosen.size() == 1) {
    // One the edit took off the list (a deleted slot) is not chosen again.
    if (const int row = FindObject(place.chosen.front()); row >= 0 && GetRowState(row) != kRowUnavailable) {
      SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      SetSelectionMark(row);
    }
  }
  // The list view scrolls by pixels, so the distance in rows is multiplied by the height of row 0.
  // From top row 2 to a saved 12 at 16 pixels per row, that is 160 pixels down; a negative
  // distance scrolls up.
  CRect row;
  if (GetItemCount() > 0 && GetItemRect(0, &row, LVIR_BOUNDS) && row.Height() > 0)
    Scroll(CSize(0, (place.top - GetTopIndex()) * row.Height()));
}

// ------------------------------------------------------------------ sorting

int CGameListCtrl::CompareRows(LPARAM a, LPARAM b, LPARAM columnAndDirection) {
  const int column = static_cast<int>(columnAndDirection & 0xFFFF);
  const bool descending = ((columnAndDirection >> 16) & 1) != 0;
  const auto* oa = reinterpret_cast<const CGameObject*>(a);
  const auto* ob = reinterpret_cast<const CGameObject*>(b);
  const LONG va = oa && oa->IsValid() ? oa->GetColumnValue(column) : 0;
  const LONG vb = ob && ob->IsValid() ? ob->GetColumnValue(column) : 0;
  int d = 0;
  bool ascending = false;
  // One text value is enough for both sides to be compared as text.
  if (va == kTextValue || vb == kTextValue) {
    CString ta, tb;
    if (oa) oa->GetColumnText(column, ta);
    if (ob) ob->GetColumnText(column, tb);
    d = CompareBytes(ta, tb);
    ascending = !descending;
  } else {
    // Compared, not subtracted: a difference past 32 bits must not flip the order.
    d = va < vb ? -1 : (va > vb ? 1 : 0);
    // Numbers run opposite to text: without the descending flag, text goes from low to high but
    // numbers start with the largest. For 3 and 7, d is -1 and the result 1, which puts 7 first.
    ascending = descending;
  }
  return ascending ? d : -d;
}

int CGameListCtrl::SortByColumn(int listColumn, BOOL descending) {
  // The list column is turned into a column id here, since CompareRows knows nothing of tabs; a
  // negative id is returned without sorting.
  const int column = GetColumnIdAt(m_currentTab, listColumn);
  if (column < 0) return column;
  return SortItems(&CGameListCtrl::CompareRows,
                   (static_cast<DWORD_PTR>(descending ? 1 : 0) << 16) | static_cast<DWORD_PTR>(column));
}

BOOL CGameListCtrl::OnNotifyReflect(NMHDR* hdr, LRESULT* result) {
  if (hdr && hdr->code == LVN_COLUMNCLICK) {
    const int c = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // The first click on a header clears the flag, a second on the same header sets it, and a
    // third clears it again. Another header starts over.
    m_descending = (c == m_sortColumn && !m_descending) ? TRUE : FALSE;
    m_sortColumn = c;
    SortByColumn(c, m_descending);
    if (result) *result = 0;
    return FALSE;  // the dialog may still hear of it
  }
  return CListCtrl::OnNotifyReflect(hdr, result);
}

// ------------------------------------------------------------------ mouse and keys

void CGameListCtrl::OnLButtonDown(UINT flags, CPoint pt) {
  // The list view handles the press first and sets the highlight, which ApplyToHighlighted works
  // on below.
  Default();
  // Each press starts its own gesture: one that lands on no row (below the
  // rows, on a header) anchors no drag, so the moves and the release that
  // follow it take nothing from the click before. A later Shift+click still
  // ranges from the last row pressed, as the list view's own mark does.
  m_dragging = FALSE;
  m_pressOnRow = FALSE;
  if (!IsMultiChoice() || !m_hWnd) return;
  const int r = HitTest(pt);
  if (r < 0) return;
  int mode = 0;
  const bool shift = (flags & MK_SHIFT) != 0;
  const int anchor = AnchorRow();
  // With Shift, the range takes the state of the anchor row. If row 2 is checked and the player
  // Shift+clicks row 5, rows 3 to 5 are checked as far as the maximum allows; without Shift, mode
  // 0 toggles.
  if (shift && anchor >= 0) mode = GetRowState(anchor) == kRowChecked ? 1 : 2;
  if (shift) {
    // The anchor keeps its state: the range takes it.
    if (anchor >= 0)
      SetItemState(anchor, 0, LVIS_SELECTED);
    else
      ClearHighlight();
  }
  // Set only after the old anchor has served the range. It is an object and not a row number, so
  // sorting between two clicks doesn't move it to another row.
  m_anchor = GetRowObject(r);
  m_pressOnRow = TRUE;
  ApplyToHighlighted(mode);
}

void CGameListCtrl::OnMouseMove(UINT flags, CPoint pt) {
  Default();
  // Needs the button down and the capture on this window, so a move with a button pressed
  // elsewhere starts no drag.
  if (!IsMultiChoice() || !(flags & MK_LBUTTON) || ::GetCapture() != m_hWnd) return;
  m_dragging = TRUE;
  // A drag that began on no row changes nothing.
  const int anchor = m_pressOnRow ? AnchorRow() : -1;
  if (anchor < 0) return;
  LVHITTESTINFO ht;
  ht.pt = pt;
  int row = HitTest(&ht);
  // Beyond the top or bottom edge the drag reaches to the first or last row; off to the side it
  // leaves the range as it was.
  if (row < 0) {
    if (ht.flags & LVHT_ABOVE)
      row = 0;
    else if (ht.flags & LVHT_BELOW)
      row = GetItemCount() - 1;
    else
      return;
  }
  const int lo = std::min(row, anchor), hi = std::max(row, anchor);
  // Rebuilds the range between anchor and pointer on each move, so rows drop out when the pointer
  // comes back. Only rows whose highlight differs are touched, which spares needless repaints.
  for (int i = 0; i < GetItemCount(); ++i) {
    const UINT want = i >= lo && i <= hi ? LVIS_SELECTED : 0;
    if (GetItemState(i, LVIS_SELECTED) != want) SetItemState(i, want, LVIS_SELECTED);
  }
  SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
}

void CGameListCtrl::OnLButtonUp(UINT flags, CPoint pt) {
  (void)flags, (void)pt;
  Default();
  // The press has already toggled the anchor row, so the release gives its new state to the
  // dragged range: a press on an unchecked row checks the range. The anchor is then dropped, and a
  // later Shift+click can't range from a finished drag.
  if (m_dragging && m_hWnd) {
    if (const int anchor = m_pressOnRow ? AnchorRow() : -1; anchor >= 0)
      ApplyToHighlighted(GetRowState(anchor) == kRowChecked ? 1 : 2);
    m_anchor = nullptr;
  }
  m_dragging = FALSE;
  m_pressOnRow = FALSE;
}

void CGameListCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  (void)repeat, (void)flags;
  // Space and A are not passed on, so the list view's own handling of these keys, such as its
  // search by typed letter, doesn't run.
  if (ch == VK_SPACE) {
    if (IsMultiChoice()) ApplyToHighlighted(0);
    return;
  }
  if (ch == 'A') {
    // A single-choice list has no check boxes: there Ctrl+A would only
    // highlight every row, refuse each against the maximum with a beep and
    // drop the player's choice, so it does nothing.
    if (::GetKeyState(VK_CONTROL) < 0 && IsMultiChoice()) {
      // Ctrl+A below the maximum checks rows from the top; at the maximum it unchecks them. With
      // 30 rows and a maximum of 10, the first press checks up to 10 rows and the second clears
      // them. With 5 rows and a maximum of 10 it keeps checking, as the maximum can't be reached.
      if (GetCheckedCount() < m_maxSelection)
        CheckAll();
      else
        UncheckAll();
    }
    return;
  }
  Default();
}

// ------------------------------------------------------------------ drawing

void CGameListCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis || !dis->hDC) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  const int row = static_cast<int>(dis->itemID);
  char text[kRowTextBytes] = {};
  LVITEM it;
  it.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
  it.iItem = row;
  it.pszText = text;
  it.cchTextMax = static_cast<int>(sizeof text);
  // Asks for all state bits, because the state image number sits in the upper ones, read below as
  // a one-based value.
  it.stateMask = 0xFFFF;
  GetItem(&it);
  const BOOL focused = ::GetFocus() == m_hWnd;
  const int state = static_cast<int>((it.state & LVIS_STATEIMAGEMASK) >> 12);

  CRect bounds, label;
  GetItemRect(row, &bounds, LVIR_BOUNDS);
  GetItemRect(row, &label, LVIR_LABEL);
  // Starts at the label, right of the state image; with m_fillRow it runs on to the client edge,
  // past the last column.
  CRect rowRect(label.left, bounds.top, bounds.right, bounds.bottom);
  if (m_fillRow && rowRect.right < m_client.right) rowRect.right = m_client.right;

  // The highlight shows while the list has the focus, or at all times with LVS_SHOWSELALWAYS; a
  // drop target shows it in either case.
  const BOOL shown =
      ((focused || (GetStyle() & LVS_SHOWSELALWAYS)) && (it.state & LVIS_SELECTED)) || (it.state & LVIS_DROPHILITED);
  COLORREF color = m_colors.text;
  // Checked and unavailable win over the highlight. In single choice the highlighted row is the
  // choice, so it takes the checked colour.
  if (state == kRowChecked)
    color = m_colors.checked;
  else if (state == kRowUnavailable)
    color = m_colors.unavailable;
  else if (shown)
    color = IsMultiChoice() ? m_colors.highlighted : m_colors.checked;
  const COLORREF oldText = dc->SetTextColor(color);
  const COLORREF oldBk = dc->SetBkColor(m_colors.background);
  dc->FillSolidRect(&rowRect, m_colors.background);

  // State numbers start at 1 and images at 0, and state 0 means no image.
  if (IsMultiChoice() && state != 0)
    m_stateImages.Draw(dc, state - 1, CPoint(bounds.left, bounds.top), ILD_TRANSPARENT);

  CRect first(label.left + 2, label.top, label.right - 2, label.bottom);
  dc->DrawText(text, -1, &first, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

  int x = label.right;
  LVCOLUMN col;
  col.mask = LVCF_FMT | LVCF_WIDTH;
  // Walks the columns until GetColumn fails, adding up widths from the label's right edge. x moves
  // on before the test for an empty cell, so a skipped cell doesn't shift the ones after it.
  for (int c = 1; GetColumn(c, &col); ++c) {
    CRect cell(x, bounds.top, x + col.cx, bounds.bottom);
    x += col.cx;
    char cellText[kRowTextBytes] = {};
    if (GetItemText(row, c, cellText, static_cast<int>(sizeof cellText)) <= 0 || !cellText[0]) continue;
    const UINT align = (col.fmt & 3) == LVCFMT_RIGHT ? DT_RIGHT : (col.fmt & 3) == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    CRect inset(cell.left + 4, cell.top, cell.right - 4, cell.bottom);
    dc->DrawText(cellText, -1, &inset, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  // The focus rectangle ends with the columns, even when the row is painted across the whole
  // client width.
  if ((it.state & LVIS_FOCUSED) && focused) {
    CRect focus(label.left, bounds.top, bounds.right, bounds.bottom);
    dc->DrawFocusRect(&focus);
  }
  // The device context belongs to the caller, so its colours are put back.
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBk);
}

// ------------------------------------------------------------------ bound lists

CBushouListCtrl::CBushouListCtrl() : CGameListCtrl(kBushouColumns, 179, kBushouTabs, 7, &kBushouTabSet) {}
// Same columns with other tabs. The number after the column table is the limit AddColumnFor checks
// ids against, so it must not exceed the table's length. GetTab and GetTabCount read the tab set,
// not `tabs` and `tabCount`.
CBushouListCtrl::CBushouListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet)
    : CGameListCtrl(kBushouColumns, 179, tabs, tabCount, tabSet) {}
CNewBushouListCtrl::CNewBushouListCtrl() : CGameListCtrl(kBushouColumns, 179, kNewBushouTabs, 1, &kNewBushouTabSet) {}
CItemListCtrl::CItemListCtrl() : CGameListCtrl(kItemColumns, 51, kItemTabs, 3, &kItemTabSet) {}
CKunshuListCtrl::CKunshuListCtrl() : CGameListCtrl(kKunshuColumns, 63, kKunshuTabs, 2, &kKunshuTabSet) {}
CKunshuListCtrl::CKunshuListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet)
    : CGameListCtrl(kKunshuColumns, 63, tabs, tabCount, tabSet) {}
CToshiListCtrl::CToshiListCtrl() : CGameListCtrl(kToshiColumns, 100, kToshiTabs, 3, &kToshiTabSet) {}
CToshiListCtrl::CToshiListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet)
    : CGameListCtrl(kToshiColumns, 100, tabs, tabCount, tabSet) {}
CRankListCtrl::CRankListCtrl() : CGameListCtrl(kRankColumns, 5, kRankTabs, 1, &kRankTabSet) {}
CShougunListCtrl::CShougunListCtrl() : CGameListCtrl(kShougunColumns, 6, kShougunTabs, 1, &kShougunTabSet) {}
CSoubiListCtrl::CSoubiListCtrl() : CGameListCtrl(kSoubiColumns, 10, kSoubiTabs, 2, &kSoubiTabSet) {}
