// The list view in report mode: header clicks, sorting through a comparator,
// single and multiple selection with Shift ranges, state images, owner-drawn
// rows and ensure-visible.
#include <string>
#include <vector>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"
#include "tests/support/GccFalseWarnings.h"

namespace ctrltest {
namespace {

// A parent that sorts its list by the clicked column, as the game's lists do:
// the first click on a column sorts it descending, the next reverses it.
class CSortingHost : public CWnd {
 public:
  BOOL OnNotify(WPARAM, LPARAM lp, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lp);
    if (nm->hdr.code != LVN_COLUMNCLICK) return FALSE;
    descending = nm->iSubItem == column ? !descending : true;
    column = nm->iSubItem;
    list->SortItems(&Compare, static_cast<DWORD_PTR>(descending));
    *result = 0;
    return TRUE;
  }
  static int Compare(LPARAM a, LPARAM b, LPARAM descending) {
    int d = static_cast<int>(a) - static_cast<int>(b);
    return descending ? -d : d;
  }
  CListCtrl* list = nullptr;
  int column = -1;
  bool descending = false;
};

class CtrlListView : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    ASSERT_TRUE(host_.SubclassWindow(MakeHost(0, 0, 400, 300)));
  }
  void TearDown() override {
    host_.DestroyWindow();
    CtrlTest::TearDown();
  }
  // A report list of `n` rows "r0".."rn" with data 10·i and two columns.
  void Fill(DWORD style, int n) {
    ASSERT_TRUE(
        list_.Create(LVS_REPORT | WS_VISIBLE | WS_TABSTOP | style, RECT{10, 10, 310, 10 + 22 + 5 * 18}, &host_, 6800));
    host_.list = &list_;
    list_.InsertColumn(0, "name", LVCFMT_LEFT, 100);
    list_.InsertColumn(1, "value", LVCFMT_RIGHT, 80);
    for (int i = 0; i < n; ++i) {
      TAVO_GCC_FALSE_STRING_WARNINGS_OFF
      std::string name = "r" + std::to_string(i);
      TAVO_GCC_FALSE_STRING_WARNINGS_ON
      list_.InsertItem(LVIF_TEXT | LVIF_PARAM, i, name.c_str(), 0, 0, 0, 10 * i);
      list_.SetItemText(i, 1, std::to_string(i).c_str());
    }
  }
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (int i = list_.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list_.GetNextItem(i, LVNI_SELECTED))
      out.push_back(i);
    return out;
  }
  std::vector<LPARAM> Order() const {
    std::vector<LPARAM> out;
    for (int i = 0; i < list_.GetItemCount(); ++i) out.push_back(static_cast<LPARAM>(list_.GetItemData(i)));
    return out;
  }
  int RowY(int row) const { return 22 + row * 18 + 9; }  // header 22, rows 18
  CSortingHost host_;
  CListCtrl list_;
};

TEST_F(CtrlListView, HeaderClickSortsThroughTheComparatorAndAgainReverses) {
  Fill(0, 4);
  list_.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Click(list_.m_hWnd, 120, 10);  // the "value" header
  EXPECT_EQ(host_.column, 1);
  EXPECT_EQ(Order(), (std::vector<LPARAM>{30, 20, 10, 0}));
  EXPECT_EQ(Selected(), (std::vector<int>{2}));  // the selection moves with its row
  EXPECT_EQ(list_.GetItemText(2, 0), CString("r1"));
  Click(list_.m_hWnd, 120, 10);
  EXPECT_EQ(Order(), (std::vector<LPARAM>{0, 10, 20, 30}));
  // A press on the header released elsewhere is no click.
  Press(list_.m_hWnd, 120, 10);
  Release(list_.m_hWnd, 20, 10);
  EXPECT_EQ(Order(), (std::vector<LPARAM>{0, 10, 20, 30}));
}

TEST_F(CtrlListView, ShiftClickSelectsARangeAndCtrlClickToggles) {
  Fill(0, 5);
  Click(list_.m_hWnd, 20, RowY(1));
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  ClickWith(VK_SHIFT, list_.m_hWnd, 20, RowY(3));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list_.GetNextItem(-1, LVNI_FOCUSED), 3);
  ClickWith(VK_SHIFT, list_.m_hWnd, 20, RowY(0));  // from the same anchor the other way
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
  ClickWith(VK_CONTROL, list_.m_hWnd, 20, RowY(4));
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 4}));
  ClickWith(VK_CONTROL, list_.m_hWnd, 20, RowY(0));
  EXPECT_EQ(Selected(), (std::vector<int>{1, 4}));
  // Keys: Shift+Down extends from the anchor (now row 0).
  WithKey(VK_SHIFT, VK_DOWN);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
  Key(VK_END);
  EXPECT_EQ(Selected(), (std::vector<int>{4}));
  EXPECT_EQ(list_.GetSelectedCount(), 1u);
  // A click beside the rows (past the first column) of a plain list hits nothing and clears.
  Click(list_.m_hWnd, 150, RowY(2));
  EXPECT_TRUE(Selected().empty());
}

// The Shift anchor and a held press name rows: a sort, an insert, a delete
// or a refill between the press and what follows moves them with the rows.
TEST_F(CtrlListView, TheAnchorAndAHeldPressFollowTheirRows) {
  Fill(0, 5);
  // Row r1 anchors, the focus moves on to r3; the sort puts r1 at row 3.
  Click(list_.m_hWnd, 20, RowY(1));
  WithKey(VK_SHIFT, VK_DOWN);
  WithKey(VK_SHIFT, VK_DOWN);
  Click(list_.m_hWnd, 120, 10);
  ASSERT_EQ(Order(), (std::vector<LPARAM>{40, 30, 20, 10, 0}));
  EXPECT_EQ(list_.GetSelectionMark(), 3);
  ClickWith(VK_SHIFT, list_.m_hWnd, 20, RowY(4));
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4})) << "the range runs from r1";

  // A drag reports the row pressed, wherever the rows went meanwhile.
  struct Case {
    const char* what;
    void (*change)(CListCtrl&);
    int item;  // -1: no drag, the row pressed is gone
    LPARAM param;
  };
  const Case cases[] = {
      {"sorted", [](CListCtrl& l) { l.SortItems(&CSortingHost::Compare, 1); }, 3, 10},
      {"a row put above", [](CListCtrl& l) { l.InsertItem(LVIF_TEXT | LVIF_PARAM, 0, "n", 0, 0, 0, 99); }, 2, 10},
      {"a row above taken", [](CListCtrl& l) { l.DeleteItem(0); }, 0, 10},
      {"its row taken", [](CListCtrl& l) { l.DeleteItem(1); }, -1, 0},
      {"refilled shorter",
       [](CListCtrl& l) {
         l.DeleteAllItems();
         l.InsertItem(LVIF_TEXT | LVIF_PARAM, 0, "n", 0, 0, 0, 99);
       },
       -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list_.DestroyWindow();
    Fill(0, 5);
    const std::size_t before = Log().Of(WM_NOTIFY, static_cast<int>(LVN_BEGINDRAG)).size();
    Press(list_.m_hWnd, 20, RowY(1));  // r1, data 10
    c.change(list_);
    MoveTo(list_.m_hWnd, 20, RowY(1) + 10);
    Release(list_.m_hWnd, 20, RowY(1) + 10);
    auto drag = Log().Of(WM_NOTIFY, static_cast<int>(LVN_BEGINDRAG));
    EXPECT_EQ(drag.size() - before, c.item < 0 ? 0u : 1u);
    if (c.item >= 0 && drag.size() > before) {
      EXPECT_EQ(drag.back().item, c.item);
      EXPECT_EQ(drag.back().param, c.param);
    }
  }
}

// A press on the header starts a gesture of its own: the row of a press
// whose release the list never had (its capture taken by a window that
// opened) begins no drag when the pointer moves on from the header.
TEST_F(CtrlListView, AHeaderPressDragsNoRowAnEarlierPressLeft) {
  Fill(0, 5);
  Press(list_.m_hWnd, 20, RowY(1));
  ::ReleaseCapture();
  MoveTo(host_.m_hWnd, 380, 280);
  Release(host_.m_hWnd, 380, 280);
  const std::size_t before = Log().Of(WM_NOTIFY, static_cast<int>(LVN_BEGINDRAG)).size();
  Press(list_.m_hWnd, 20, 10);
  MoveTo(list_.m_hWnd, 20, RowY(3));
  Release(list_.m_hWnd, 20, RowY(3));
  EXPECT_EQ(Log().Of(WM_NOTIFY, static_cast<int>(LVN_BEGINDRAG)).size(), before);
}

TEST_F(CtrlListView, SingleSelectionNotifiesChangesAndClicks) {
  Fill(LVS_SINGLESEL, 3);
  Click(list_.m_hWnd, 20, RowY(0));
  ClickWith(VK_SHIFT, list_.m_hWnd, 20, RowY(2));
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  auto changed = Log().Of(WM_NOTIFY, static_cast<int>(LVN_ITEMCHANGED));
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.back().param, 20);
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(NM_CLICK)), 2);
  DoubleClick(list_.m_hWnd, 20, RowY(1));
  auto dbl = Log().Of(WM_NOTIFY, static_cast<int>(NM_DBLCLK));
  ASSERT_EQ(dbl.size(), 1u);
  EXPECT_EQ(dbl[0].item, 1);
  // A drag from a row begins once the pointer has moved away.
  Press(list_.m_hWnd, 20, RowY(0));
  MoveTo(list_.m_hWnd, 20, RowY(0) + 10);
  Release(list_.m_hWnd, 20, RowY(0) + 10);
  auto drag = Log().Of(WM_NOTIFY, static_cast<int>(LVN_BEGINDRAG));
  ASSERT_EQ(drag.size(), 1u);
  EXPECT_EQ(drag[0].item, 0);
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(NM_CLICK)), 3);  // the double click's first click; a drag is none
}

TEST_F(CtrlListView, OwnerDrawnRowsStateImagesAndEnsureVisible) {
  Log().measureHeight = 20;
  Fill(LVS_OWNERDRAWFIXED, 8);
  EXPECT_EQ(Log().Count(WM_MEASUREITEM), 1);
  list_.SetItemState(2, INDEXTOSTATEIMAGEMASK(2) | LVIS_SELECTED, LVIS_STATEIMAGEMASK | LVIS_SELECTED);
  EXPECT_EQ(list_.GetItemState(2, LVIS_STATEIMAGEMASK) >> 12, 2u);
  EXPECT_TRUE(list_.EnsureVisible(7, FALSE));
  int top = list_.GetTopIndex();
  EXPECT_EQ(top + list_.GetCountPerPage() - 1, 7);
  Log().events.clear();
  list_.Invalidate();
  list_.UpdateWindow();
  auto drawn = Log().Of(WM_DRAWITEM);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].item, top);
  EXPECT_EQ(drawn[0].code, static_cast<int>(ODT_LISTVIEW));
  EXPECT_EQ(drawn[0].param, 10 * top);
  EXPECT_EQ(drawn[0].rect.right, 180);  // both columns
  // Owner-drawn rows answer clicks across the whole row.
  Click(list_.m_hWnd, 150, 22 + 10);
  EXPECT_EQ(Selected(), (std::vector<int>{top}));

  // A state image list sets the row height of a plain list too.
  CImageList images;
  ASSERT_TRUE(images.Create(16, 24, ILC_COLOR24 | ILC_MASK, 3, 1));
  CListCtrl plain;
  ASSERT_TRUE(plain.Create(LVS_REPORT | WS_VISIBLE, RECT{10, 150, 310, 290}, &host_, 6801));
  EXPECT_EQ(plain.SetImageList(&images, LVSIL_STATE), nullptr);
  EXPECT_EQ(plain.GetImageList(LVSIL_STATE), &images);
  plain.InsertColumn(0, "a", LVCFMT_LEFT, 50);
  plain.InsertItem(0, "x");
  RECT r;
  ASSERT_TRUE(plain.GetItemRect(0, &r, LVIR_BOUNDS));
  EXPECT_EQ(r.bottom - r.top, 24);
  ASSERT_TRUE(plain.GetItemRect(0, &r, LVIR_LABEL));
  EXPECT_EQ(r.left, 16);
  plain.DestroyWindow();
}

}  // namespace
}  // namespace ctrltest
