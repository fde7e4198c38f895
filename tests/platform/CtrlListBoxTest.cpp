// List boxes, drop-list combo boxes and scroll bars.
#include <algorithm>
#include <string>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

using CtrlList = CtrlTest;

TEST_F(CtrlList, OwnerDrawnListBoxMeasuresDrawsFromTheTopIndexAndNotifies) {
  HWND host = MakeHost(0, 0, 300, 300);
  Log().measureHeight = 20;
  HWND lb = MakeControl(host, WC_LISTBOX, "", LBS_OWNERDRAWFIXED | LBS_NOTIFY, 10, 10, 100, 60, 30);
  EXPECT_EQ(Log().Count(WM_MEASUREITEM), 1);
  for (int i = 0; i < 6; ++i) SendMessage(lb, LB_ADDSTRING, 0, 100 + i);  // no strings: the value is the data
  EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 4, 0), 104);
  SendMessage(lb, LB_SETTOPINDEX, 2, 0);
  Log().events.clear();
  Drain();
  auto drawn = Log().Of(WM_DRAWITEM);
  ASSERT_EQ(drawn.size(), 3u);  // three 20-pixel rows fit in 60
  EXPECT_EQ(drawn[0].item, 2);
  EXPECT_EQ(drawn[0].param, 102);
  EXPECT_EQ(drawn[0].code, static_cast<int>(ODT_LISTBOX));
  EXPECT_EQ(drawn[1].rect, (RECT{0, 20, 100, 40}));

  Click(lb, 50, 25);  // the second row shown
  EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(Log().Count(WM_COMMAND, LBN_SELCHANGE), 1);
  Key(VK_END);
  EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 5);
  EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 3);  // scrolled to keep it in view
  DoubleClick(lb, 50, 5);
  EXPECT_EQ(Log().Count(WM_COMMAND, LBN_DBLCLK), 1);
  SendMessage(lb, LB_SETCURSEL, 0, 0);  // by code: no notification
  EXPECT_EQ(Log().Count(WM_COMMAND, LBN_SELCHANGE), 3);
}

TEST_F(CtrlList, ListBoxStringsSortAndTheWrapperReadsThem) {
  HWND host = MakeHost(0, 0, 300, 300);
  CListBox list;
  ASSERT_TRUE(list.SubclassWindow(MakeControl(host, WC_LISTBOX, "", LBS_SORT | LBS_HASSTRINGS, 10, 10, 100, 80, 31)));
  list.AddString("pear");
  list.AddString("apple");
  list.AddString("fig");
  CString s;
  list.GetText(0, s);
  EXPECT_EQ(std::string(s.GetString()), "apple");
  EXPECT_EQ(list.FindStringExact(-1, "pear"), 2);
  EXPECT_EQ(list.DeleteString(7), LB_ERR);
  EXPECT_EQ(list.GetText(9, nullptr), LB_ERR);
  list.UnsubclassWindow();
}

TEST_F(CtrlList, DropListComboOpensChoosesAndReports) {
  HWND host = MakeHost(0, 0, 300, 300);
  HWND cb = MakeControl(host, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_TABSTOP, 10, 10, 120, 120, 40);
  for (const char* s : {"one", "two", "three"}) SendMessage(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  RECT r;
  GetWindowRect(cb, &r);
  int closed = r.bottom - r.top;
  EXPECT_LT(closed, 40);  // one row high when closed
  Press(cb, 10, 5);
  Release(cb, 10, 5);  // the release of the opening press keeps it open
  ASSERT_TRUE(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(Log().Count(WM_COMMAND, CBN_DROPDOWN), 1);
  int row = static_cast<int>(SendMessage(cb, CB_GETITEMHEIGHT, 0, 0));
  Click(cb, 10, closed + row + row / 2);  // the second row of the list below the combo
  EXPECT_FALSE(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Log().Count(WM_COMMAND, CBN_SELENDOK), 1);
  EXPECT_EQ(Log().Count(WM_COMMAND, CBN_CLOSEUP), 1);
  EXPECT_EQ(Log().Count(WM_COMMAND, CBN_SELCHANGE), 1);
  // Keys on the closed combo step through the items; Escape leaves an open list unchanged.
  SetFocus(cb);
  Key(VK_DOWN);
  EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), 2);
  Key(VK_F4);
  Key(VK_UP);
  Key(VK_ESCAPE);
  EXPECT_FALSE(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Log().Count(WM_COMMAND, CBN_SELENDCANCEL), 1);
  EXPECT_EQ(FindWindow("ComboLBox", nullptr), nullptr);  // the dropped list is gone
  // Refilled shorter, an opened list left by Escape chooses nothing: not
  // the third row the combo showed before.
  SendMessage(cb, CB_RESETCONTENT, 0, 0);
  for (const char* s : {"a", "b"}) SendMessage(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  Key(VK_F4);
  Key(VK_ESCAPE);
  EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), CB_ERR);
}

class CtrlScroll : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    host_ = MakeHost(0, 0, 300, 300);
    bar_ = MakeControl(host_, WC_SCROLLBAR, "", SBS_VERT, 10, 10, 16, 216, 50);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 0;
    SetScrollInfo(bar_, SB_CTL, &si, TRUE);
  }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (const Event& e : Log().Of(WM_VSCROLL)) out.push_back(e.code);
    return out;
  }
  HWND host_ = nullptr, bar_ = nullptr;
};

TEST_F(CtrlScroll, RangePageAndPositionClamp) {
  EXPECT_EQ(SetScrollPos(bar_, SB_CTL, 500, TRUE), 0);
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 90);  // the last page starts at 90
  SCROLLINFO si;
  si.fMask = SIF_PAGE;
  si.nPage = 500;
  SetScrollInfo(bar_, SB_CTL, &si, TRUE);
  si.fMask = SIF_ALL;
  GetScrollInfo(bar_, SB_CTL, &si);
  EXPECT_EQ(si.nPage, 100u);
  EXPECT_EQ(si.nPos, 0);
  EXPECT_EQ(GetScrollPos(host_, SB_VERT), 0);  // windows have no bars of their own
}

TEST_F(CtrlScroll, ArrowsAndPagesReportAndRepeatWhileHeld) {
  Click(bar_, 8, 4);  // the up arrow
  EXPECT_EQ(Codes(), (std::vector<int>{SB_LINEUP, SB_ENDSCROLL}));
  Log().events.clear();
  Click(bar_, 8, 150);  // below the thumb
  EXPECT_EQ(Codes(), (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
  Log().events.clear();
  Press(bar_, 8, 212);  // the down arrow, held
  backend_->Advance(400);
  Drain();
  backend_->Advance(50);
  Drain();
  MoveTo(bar_, 8, 100);  // off the arrow: the repeat waits
  backend_->Advance(50);
  Drain();
  Release(bar_, 8, 100);
  EXPECT_EQ(Codes(), (std::vector<int>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 0);  // the bar only reports; the parent moves it
}

TEST_F(CtrlScroll, ThumbTrackingFollowsThePointerAndEndsWithThePosition) {
  // Track 184 pixels (216 less two 16-pixel arrows), thumb 18 (10 of 100), 166 to travel for 90 positions.
  Press(bar_, 8, 16 + 5);
  MoveTo(bar_, 8, 16 + 5 + 83);
  MoveTo(bar_, 8, 400);
  Release(bar_, 8, 400);
  std::vector<std::pair<int, int>> seen;
  for (const Event& e : Log().Of(WM_VSCROLL)) seen.push_back({e.code, e.sub});
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {SB_THUMBTRACK, 45}, {SB_THUMBTRACK, 90}, {SB_THUMBPOSITION, 90}, {SB_ENDSCROLL, 0}}));
  Log().events.clear();
  SetFocus(bar_);
  SendMessage(bar_, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(Codes(), (std::vector<int>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

}  // namespace
}  // namespace ctrltest

namespace ctrltest {
namespace {

TEST_F(CtrlList, ListsWithWsVscrollScrollByTheirBar) {
  HWND host = MakeHost(0, 0, 300, 300);
  HWND lb = MakeControl(host, WC_LISTBOX, "", WS_VSCROLL, 10, 10, 100, 64, 32);
  HWND tree = MakeControl(host, WC_TREEVIEW, "", WS_VSCROLL, 150, 10, 100, 64, 33);
  for (int i = 0; i < 10; ++i) {
    std::string s = "item" + std::to_string(i);
    SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    TVINSERTSTRUCT is;
    is.hParent = TVI_ROOT;
    is.hInsertAfter = TVI_LAST;
    is.item.mask = TVIF_TEXT;
    is.item.pszText = s.data();
    SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&is));
  }
  Drain();
  Click(lb, 100 - 8, 64 - 4);  // the bar's down arrow
  EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 1);
  Click(tree, 100 - 8, 64 - 4);
  Click(tree, 100 - 8, 64 - 4);
  auto first = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
  char text[16] = {};
  TVITEM it;
  it.mask = TVIF_TEXT;
  it.hItem = first;
  it.pszText = text;
  it.cchTextMax = sizeof text;
  SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&it));
  EXPECT_STREQ(text, "item2");
  // The rows a list box reports leave the bar out.
  RECT r;
  SendMessage(lb, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.right, 100 - 16);
}

}  // namespace
}  // namespace ctrltest
