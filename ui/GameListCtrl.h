#pragma once
// CGameListCtrl: the game's one list of game objects. An owner-drawn report
// list whose rows are objects and whose columns come from a column table
// grouped into tabs; the cells and sort values come from the objects' list
// columns. In single-choice mode the list's own selection is the choice; in
// multi-choice mode every row carries a check box and at most a given
// number of rows may be checked.
#include "platform/mfc/Controls.h"
#include "ui/ListPlace.h"
#include "world/GameObjectList.h"

// A tab: its column ids in display order and its name.
struct ListTabDef {
  int count;
  const BYTE* ids;
  const char* name;
};
struct ListTabSet {
  int count;
  const ListTabDef* tabs;
  int defaultColumn;  // always the first list column
};

// The column tables (the last row of each is the end row, never shown).
extern const ListColumnDef (&kBushouColumns)[179];
extern const ListColumnDef kNewBushouColumns[176];
extern const ListColumnDef (&kItemColumns)[51];
extern const ListColumnDef (&kKunshuColumns)[63];
extern const ListColumnDef kToshiColumns[100];
extern const ListColumnDef (&kRankColumns)[5];
extern const ListColumnDef kShougunColumns[6];
extern const ListColumnDef kSoubiColumns[10];
extern const ListColumnDef kWarButaiColumns[92];
extern const ListColumnDef kWarSakuryakuColumns[8];
extern const ListTabDef kBushouTabs[7];
extern const ListTabDef kNewBushouTabs[1];
extern const ListTabDef kItemTabs[3];
extern const ListTabDef kKunshuTabs[2];
extern const ListTabDef kToshiTabs[3];
extern const ListTabDef kRankTabs[1];
extern const ListTabDef kShougunTabs[1];
extern const ListTabDef kSoubiTabs[2];
extern const ListTabDef kWarButaiTabs[7];
extern const ListTabDef kSenjutsuWarButaiTabs[4];
extern const ListTabDef kWarSakuryakuTabs[1];
extern const ListTabSet kBushouTabSet;
extern const ListTabSet kNewBushouTabSet;
extern const ListTabSet kItemTabSet;
extern const ListTabSet kKunshuTabSet;
extern const ListTabSet kToshiTabSet;
extern const ListTabSet kRankTabSet;
extern const ListTabSet kShougunTabSet;
extern const ListTabSet kSoubiTabSet;
extern const ListTabSet kWarButaiTabSet;
extern const ListTabSet kSenjutsuWarButaiTabSet;
extern const ListTabSet kWarSakuryakuTabSet;

// The colours every list copies when it is made.
struct ListColorSet {
  COLORREF text = RGB(255, 255, 255);
  COLORREF background = RGB(0, 0, 0);
  COLORREF checked = RGB(255, 255, 0);      // also the single-choice highlight
  COLORREF highlighted = RGB(0, 255, 255);  // multi-choice highlight
  COLORREF unavailable = RGB(128, 128, 128);
  COLORREF erase = RGB(0, 0, 0);
};
ListColorSet& GetListColorSet();

// Row check states (the state image index).
enum ListRowState { kRowNoBox = 0, kRowUnchecked = 1, kRowChecked = 2, kRowUnavailable = 3 };

class CGameListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CGameListCtrl)
 public:
  static constexpr int kCustomTab = 255;
  static constexpr UINT kStateBitmap = 229;
  // The text marker: a column whose value is this sorts by its text.
  static constexpr LONG kTextValue = 0x7FFFFFFF;

  CGameListCtrl(const ListColumnDef* columns, int columnCount, const ListTabDef* tabs, int tabCount,
                const ListTabSet* tabSet);
  ~CGameListCtrl() override;

  // Filling and tabs.
  int SetObjectList(const CGameObjectList& list, int maxSelection, PreselectPredicate unavailable, int tab);
  BOOL SelectTab(int tab);
  BOOL SetCustomTab(const BYTE* ids, int count, const char* name);
  int GetTabCount(BOOL withCustom) const;
  const char* GetTabName(int tab) const;
  const ListTabDef* GetTab(int tab) const;
  BOOL GetTabColumns(int tab, const BYTE** ids, int* count) const;
  BOOL HasCustomTab() const { return m_customCount > 0; }
  int GetDefaultColumn() const { return m_tabSet ? m_tabSet->defaultColumn : -1; }
  int GetColumnIdAt(int tab, int listColumn) const;
  int GetCurrentTab() const { return m_currentTab; }
  const ListColumnDef* GetColumnTable() const { return m_columns; }
  int GetColumnTableCount() const { return m_columnCount; }

  // Rows.
  BOOL AddObject(int row, CGameObject* object);
  BOOL RemoveObject(CGameObject* object);
  int FindObject(const CGameObject* object) const;
  // Writes the object's row again where it stands, keeping its highlight:
  // for a list whose rows change while the player keeps his choice on them.
  BOOL RefreshObject(CGameObject* object);
  int GetDisplayedObjects(CGameObjectList& list) const;
  CGameObject* GetRowObject(int row) const { return reinterpret_cast<CGameObject*>(GetItemData(row)); }
  int GetRowState(int row) const { return static_cast<int>(GetItemState(row, LVIS_STATEIMAGEMASK) >> 12); }

  // Choice.
  void SetMaxSelection(int n);
  BOOL IsMultiChoice() const { return m_maxSelection >= 2; }
  int GetCheckedCount() const;
  int CheckObjects(const CGameObjectList& list);
  void CheckAll();
  void UncheckAll();
  int GetCheckedObjects(CGameObjectList& list) const;

  // The player's place, and taking it back after a refill: the sort, then
  // the chosen objects still listed, then the first row shown.
  ListPlace GetPlace() const;
  void RestorePlace(const ListPlace& place);

  // Header-click sorting.
  int GetSortColumn() const { return m_sortColumn; }
  BOOL IsSortDescending() const { return m_descending; }
  virtual int SortByColumn(int listColumn, BOOL descending);
  // The order of two rows' objects for a column id (negative: a first).
  static int CompareRows(LPARAM a, LPARAM b, LPARAM columnAndDirection);

  int GetStateImageWidth() const { return m_stateImageWidth; }
  const ListColorSet& GetColors() const { return m_colors; }
  // Report view, owner-drawn fixed rows, no small icons: what the list
  // needs of its window, for a list attached from a template.
  void PrepareWindow();

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  BOOL OnNotifyReflect(NMHDR* hdr, LRESULT* result) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnSetFocus(CWnd* old) override;
  void OnKillFocus(CWnd* next) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 protected:
  BOOL InsertObjectRow(int row, CGameObject* object);
  BOOL FillRowCells(int row, CGameObject* object);
  BOOL AddColumnFor(int position, int columnId);
  // +1 checked, -1 unchecked, 0 left as it was (mode 0 toggle, 1 check, 2 uncheck).
  int SetRowCheck(int row, int checkedCount, int mode);
  void ApplyToHighlighted(int mode);
  void SetRowState(int row, int state);
  void ClearHighlight();
  void DeleteColumnsFrom(int first);
  void InvalidateHighlighted();
  int AnchorRow() const { return m_anchor ? FindObject(m_anchor) : -1; }

  ListColorSet m_colors;
  int m_maxSelection = 0;
  int m_stateImageWidth = 0;
  CRect m_client{0, 0, 0, 0};
  BOOL m_fillRow = TRUE;
  // The object of the last press, not its row: a sort or a refill between
  // two clicks moves the officer, and a Shift range takes his state.
  CGameObject* m_anchor = nullptr;
  BOOL m_dragging = FALSE;
  BOOL m_pressOnRow = FALSE;  // the press now held anchored a drag
  CImageList m_stateImages;
  const ListColumnDef* m_columns;
  int m_columnCount;
  const ListTabDef* m_tabs;
  int m_tabCount;
  const ListTabSet* m_tabSet;
  int m_currentTab = -1;
  BOOL m_descending = FALSE;
  int m_sortColumn = -1;
  int m_customCount = 0;
  BYTE m_customIds[256] = {};
  CString m_customName;
};

// The lists bound to the tables. The officer, force and city lists also
// take the caller's tabs over the same columns (the editors and the war
// dialogs show other tabs).
class CBushouListCtrl : public CGameListCtrl {
 public:
  CBushouListCtrl();
  CBushouListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet);
};
// The new-officer list shows officer objects, so its headers are the
// officer table's: the new-officer table's headers are those of the new
// officer records, which lack the officer's row 5.
class CNewBushouListCtrl : public CGameListCtrl {
 public:
  CNewBushouListCtrl();
};
class CItemListCtrl : public CGameListCtrl {
 public:
  CItemListCtrl();
};
class CKunshuListCtrl : public CGameListCtrl {
 public:
  CKunshuListCtrl();
  CKunshuListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet);
};
class CToshiListCtrl : public CGameListCtrl {
 public:
  CToshiListCtrl();
  CToshiListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet);
};
class CRankListCtrl : public CGameListCtrl {
 public:
  CRankListCtrl();
};
class CShougunListCtrl : public CGameListCtrl {
 public:
  CShougunListCtrl();
};
class CSoubiListCtrl : public CGameListCtrl {
 public:
  CSoubiListCtrl();
};

// The state-image bitmap (an empty, a ticked and a crossed box) registered
// with the platform's bitmap resources.
void RegisterListBitmaps();
