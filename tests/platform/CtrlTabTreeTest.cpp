// Tab controls and tree views.
#include <string>
#include <vector>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

class CtrlTab : public CtrlTest {
 protected:
  void Make(DWORD style) {
    host_ = MakeHost(0, 0, 400, 300);
    ASSERT_TRUE(tab_.SubclassWindow(MakeControl(host_, WC_TABCONTROL, "", style | WS_TABSTOP, 10, 10, 300, 200, 6801)));
    for (int i = 0; i < 3; ++i)
      tab_.InsertItem(TCIF_TEXT | TCIF_PARAM, i, ("tab" + std::to_string(i)).c_str(), -1, 100 + i);
  }
  void TearDown() override {
    tab_.UnsubclassWindow();
    CtrlTest::TearDown();
  }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Event& e : Log().Of(WM_NOTIFY))
      if (e.code != static_cast<int>(NM_CLICK)) out.push_back(e.code);
    return out;
  }
  HWND host_ = nullptr;
  CTabCtrl tab_;
};

TEST_F(CtrlTab, ArrowKeysMoveTheSelectionAndNotifyStoppingAtTheEnds) {
  Make(0);
  EXPECT_EQ(tab_.GetCurSel(), 0);
  tab_.SetFocus();
  Key(VK_RIGHT);
  EXPECT_EQ(tab_.GetCurSel(), 1);
  EXPECT_EQ(Codes(), (std::vector<int>{static_cast<int>(TCN_KEYDOWN), static_cast<int>(TCN_SELCHANGING),
                                       static_cast<int>(TCN_SELCHANGE)}));
  Key(VK_RIGHT);
  Key(VK_RIGHT);  // no tab beyond the last
  EXPECT_EQ(tab_.GetCurSel(), 2);
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(TCN_SELCHANGE)), 2);
  // The parent may refuse a change.
  Log().refuseTabChange = true;
  Key(VK_LEFT);
  EXPECT_EQ(tab_.GetCurSel(), 2);
  Log().refuseTabChange = false;
  RECT r;
  ASSERT_TRUE(tab_.GetItemRect(0, &r));
  Click(tab_.m_hWnd, r.left + 5, r.top + 5);
  EXPECT_EQ(tab_.GetCurSel(), 0);
  TCITEM it;
  it.mask = TCIF_PARAM;
  ASSERT_TRUE(tab_.GetItem(tab_.GetCurSel(), &it));
  EXPECT_EQ(it.lParam, 100);
}

// Two quick presses a few pixels apart across the edge of two tabs: the
// second comes as a double click, and still chooses the tab it falls on.
TEST_F(CtrlTab, TheSecondPressOfAQuickPairChoosesItsTab) {
  Make(0);
  RECT first, second;
  ASSERT_TRUE(tab_.GetItemRect(0, &first));
  ASSERT_TRUE(tab_.GetItemRect(1, &second));
  POINT a{first.right - 2, first.top + 5}, b{first.right + 1, first.top + 5};
  ASSERT_TRUE(b.x >= second.left && b.x < second.right) << "the second point lies on the second tab";
  ::ClientToScreen(tab_.m_hWnd, &a);
  ::ClientToScreen(tab_.m_hWnd, &b);
  Drain();
  backend_->Advance(600);
  backend_->Click(a.x, a.y);
  backend_->Click(b.x, b.y);
  Drain();
  EXPECT_EQ(tab_.GetCurSel(), 1);
}

TEST_F(CtrlTab, ButtonStyleArrowsMoveTheFocusAndTheDisplayRectangleRoundTrips) {
  Make(TCS_BUTTONS);
  tab_.SetFocus();
  Key(VK_RIGHT);
  EXPECT_EQ(tab_.GetCurSel(), 0);
  EXPECT_EQ(tab_.GetCurFocus(), 1);
  RECT rc{0, 0, 300, 200};
  tab_.AdjustRect(FALSE, &rc);
  EXPECT_GT(rc.top, 0);
  EXPECT_EQ(rc.left, 0);
  RECT back = rc;
  tab_.AdjustRect(TRUE, &back);
  EXPECT_EQ(back, (RECT{0, 0, 300, 200}));
  tab_.DeleteItem(0);
  EXPECT_EQ(tab_.GetCurSel(), -1);
  EXPECT_EQ(tab_.GetItemCount(), 2);
  EXPECT_EQ(tab_.GetCurFocus(), 0) << "the focus stays on tab1";
}

// A parent that takes the arrow's step itself (selection and focus to the
// next tab) is not followed by the control's own step.
TEST_F(CtrlTab, AnArrowStepTakenByTheParentIsNotTakenAgain) {
  for (const DWORD style : {DWORD{0}, DWORD{TCS_BUTTONS}}) {
    SCOPED_TRACE(style);
    Make(style);
    Log().stepTabOnKey = true;
    tab_.SetFocus();
    Key(VK_RIGHT);
    EXPECT_EQ(tab_.GetCurSel(), 1);
    EXPECT_EQ(tab_.GetCurFocus(), 1);
    Key(VK_RIGHT);
    Key(VK_RIGHT);  // at the last tab the parent takes no step, nor does the control
    EXPECT_EQ(tab_.GetCurSel(), 2);
    EXPECT_EQ(tab_.GetCurFocus(), 2);
    Key(VK_LEFT);
    EXPECT_EQ(tab_.GetCurSel(), 1);
    EXPECT_EQ(tab_.GetCurFocus(), 1);
    Log().stepTabOnKey = false;
    tab_.UnsubclassWindow();
    DestroyWindow(host_);
  }
}

TEST_F(CtrlTab, OwnerDrawnTabsCarryTheirDataToTheParent) {
  Make(TCS_OWNERDRAWFIXED);
  Log().events.clear();
  tab_.Invalidate();
  tab_.UpdateWindow();
  auto drawn = Log().Of(WM_DRAWITEM);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].code, static_cast<int>(ODT_TAB));
  EXPECT_EQ(drawn[0].state, ODS_SELECTED);
  EXPECT_EQ(drawn[2].param, 102);
}

class CtrlTree : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    host_ = MakeHost(0, 0, 400, 300);
    ASSERT_TRUE(tree_.SubclassWindow(MakeControl(
        host_, WC_TREEVIEW, "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_TABSTOP, 10, 10, 200, 90, 4201)));
    historical_ = tree_.InsertItem("hist");
    registered_ = tree_.InsertItem("reg");
    a_ = tree_.InsertItem("a", historical_);
    b_ = tree_.InsertItem("b", historical_);
    c_ = tree_.InsertItem("c", a_);
    tree_.SetItemData(a_, 1);
    tree_.SetItemData(b_, 2);
    tree_.SetItemData(c_, 3);
  }
  void TearDown() override {
    tree_.UnsubclassWindow();
    CtrlTest::TearDown();
  }
  // The visible rows, top to bottom, by text.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (HTREEITEM i = tree_.GetFirstVisibleItem(); i; i = tree_.GetNextVisibleItem(i))
      out.push_back(tree_.GetItemText(i).GetString());
    return out;
  }
  POINT Center(HTREEITEM item, bool textOnly = true) const {
    RECT r;
    EXPECT_TRUE(tree_.GetItemRect(item, &r, textOnly));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  HWND host_ = nullptr;
  CTreeCtrl tree_;
  HTREEITEM historical_ = nullptr, registered_ = nullptr, a_ = nullptr, b_ = nullptr, c_ = nullptr;
};

TEST_F(CtrlTree, ExpandsByItsButtonAndSelectsByClickWithNotifications) {
  EXPECT_EQ(Rows(), (std::vector<std::string>{"hist", "reg"}));
  EXPECT_EQ(tree_.GetCount(), 5u);
  // The button sits left of the item's label.
  POINT label = Center(historical_);
  UINT flags = 0;
  RECT r;
  ASSERT_TRUE(tree_.GetItemRect(historical_, &r, TRUE));
  HTREEITEM hit = tree_.HitTest(POINT{r.left - 19 / 2, label.y}, &flags);  // indent 19
  EXPECT_EQ(hit, historical_);
  ASSERT_EQ(flags, TVHT_ONITEMBUTTON);
  Click(tree_.m_hWnd, r.left - 19 / 2, label.y);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"hist", "a", "b", "reg"}));
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(TVN_ITEMEXPANDED)), 1);
  EXPECT_EQ(tree_.GetSelectedItem(), nullptr);  // the button does not select

  POINT at = Center(b_);
  Click(tree_.m_hWnd, at.x, at.y);
  EXPECT_EQ(tree_.GetSelectedItem(), b_);
  auto changed = Log().Of(WM_NOTIFY, static_cast<int>(TVN_SELCHANGED));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].param, 2);
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(TVN_SELCHANGING)), 1);
  // Keys: Up to a, Right expands a, Right again goes to c, Left twice back to a.
  Key(VK_UP);
  Key(VK_RIGHT);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"hist", "a", "c", "b", "reg"}));
  Key(VK_RIGHT);
  EXPECT_EQ(tree_.GetSelectedItem(), c_);
  Key(VK_LEFT);
  EXPECT_EQ(tree_.GetSelectedItem(), a_);
  // Collapsing the parent of the selection moves the selection up to it.
  tree_.SelectItem(c_);
  tree_.Expand(historical_, TVE_COLLAPSE);
  EXPECT_EQ(tree_.GetSelectedItem(), historical_);
}

TEST_F(CtrlTree, DeletingStructureAndScrolling) {
  tree_.SelectItem(c_);  // reveals c
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_EQ(tree_.GetItemState(a_, TVIS_EXPANDED), TVIS_EXPANDED);
  EXPECT_EQ(tree_.GetParentItem(c_), a_);
  EXPECT_EQ(tree_.GetNextSiblingItem(a_), b_);
  EXPECT_EQ(tree_.GetChildItem(registered_), nullptr);
  HTREEITEM d = tree_.InsertItem("d", registered_, TVI_FIRST);
  tree_.Expand(registered_, TVE_EXPAND);
  // 90 pixels hold five 18-pixel rows of six; a line down shows the last.
  SendMessage(tree_.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(tree_.GetFirstVisibleItem(), a_);
  tree_.SelectDropTarget(d);
  EXPECT_EQ(tree_.GetDropHilightItem(), d);
  tree_.DeleteItem(a_);  // with its child, and the selection
  EXPECT_EQ(tree_.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree_.GetCount(), 4u);
  EXPECT_EQ(tree_.GetItemText(c_), CString(""));  // a stale handle names nothing
  EXPECT_EQ(Log().Count(WM_NOTIFY, static_cast<int>(TVN_DELETEITEM)), 2);
  tree_.DeleteAllItems();
  EXPECT_EQ(tree_.GetCount(), 0u);
  EXPECT_EQ(tree_.GetDropHilightItem(), nullptr);
}

}  // namespace
}  // namespace ctrltest
