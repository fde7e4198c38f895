// What the game's lists ask of the list view beyond plain rows: cells
// given on demand by the parent, rows wider than the control scrolled
// sideways, the header's click notifications, and image lists cut from
// bitmaps built into the program (also for tree views).
#include <string>
#include <vector>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

// Three 4-pixel images: red, a green box with a magenta (clear) middle, blue.
const char* const kRows[4] = {"111122220000", "111120020000", "111120020000", "111122220000"};
const COLORREF kPalette[] = {RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 0, 255)};
const char* const kRowsFixed[4] = {"111122220000", "111123320000", "111123320000", "111122220000"};
const BitmapResource kBitmaps[] = {{901, 12, 4, kRowsFixed, kPalette, 4}, {902, 12, 4, kRows, kPalette, 3}};

class CNotifyHost : public CWnd {
 public:
  BOOL OnNotify(WPARAM, LPARAM lp, LRESULT* result) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lp);
    codes.push_back(hdr->code);
    if (hdr->code == LVN_GETDISPINFO) {
      auto* di = reinterpret_cast<NMLVDISPINFO*>(lp);
      ++asked;
      std::string text = "cell " + std::to_string(di->item.iItem) + "." + std::to_string(di->item.iSubItem);
      if (di->item.lParam == 99) text = std::string(300, 'x');  // longer than the buffer
      std::snprintf(di->item.pszText, static_cast<std::size_t>(di->item.cchTextMax), "%s", text.c_str());
    }
    if (hdr->code == HDN_ITEMCLICK) headerItem = reinterpret_cast<NMHEADER*>(lp)->iItem;
    if (hdr->code == LVN_COLUMNCLICK) columnItem = reinterpret_cast<NMLISTVIEW*>(lp)->iSubItem;
    *result = 0;
    return TRUE;
  }
  std::vector<UINT> codes;
  int asked = 0;
  int headerItem = -1;
  int columnItem = -1;
};

class CtrlListViewRich : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    RegisterBitmapResources(kBitmaps, 2);
    ASSERT_TRUE(host_.SubclassWindow(MakeHost(0, 0, 400, 300)));
  }
  void TearDown() override {
    host_.DestroyWindow();
    ClearBitmapResources();
    CtrlTest::TearDown();
  }
  CNotifyHost host_;
  CListCtrl list_;
};

TEST_F(CtrlListViewRich, CallbackCellsAreAskedOfTheParentWhenRead) {
  ASSERT_TRUE(list_.Create(LVS_REPORT | WS_VISIBLE, RECT{0, 0, 300, 120}, &host_, 6800));
  list_.InsertColumn(0, "a", LVCFMT_LEFT, 100);
  list_.InsertColumn(1, "b", LVCFMT_LEFT, 100);
  list_.InsertItem(LVIF_TEXT | LVIF_PARAM, 0, LPSTR_TEXTCALLBACK, 0, 0, 0, 1);
  list_.InsertItem(LVIF_TEXT | LVIF_PARAM, 1, "plain", 0, 0, 0, 99);
  list_.SetItemText(0, 1, LPSTR_TEXTCALLBACK);
  list_.SetItemText(1, 1, LPSTR_TEXTCALLBACK);
  EXPECT_EQ(std::string(list_.GetItemText(0, 0)), "cell 0.0");
  EXPECT_EQ(std::string(list_.GetItemText(0, 1)), "cell 0.1");
  EXPECT_EQ(std::string(list_.GetItemText(1, 0)), "plain");
  EXPECT_EQ(list_.GetItemText(1, 1).GetLength(), 259);  // cut to the buffer
  const int before = host_.asked;
  list_.UpdateWindow();
  Drain();
  EXPECT_GT(host_.asked, before);  // painting asks too
  // A plain text replaces the callback.
  list_.SetItemText(0, 1, "fixed");
  EXPECT_EQ(std::string(list_.GetItemText(0, 1)), "fixed");
}

TEST_F(CtrlListViewRich, HeaderClickNotifiesTheHeaderThenTheColumn) {
  ASSERT_TRUE(list_.Create(LVS_REPORT | WS_VISIBLE, RECT{0, 0, 300, 120}, &host_, 6800));
  list_.InsertColumn(0, "a", LVCFMT_LEFT, 100);
  list_.InsertColumn(1, "b", LVCFMT_LEFT, 100);
  Click(list_.m_hWnd, 150, 8);
  EXPECT_EQ(host_.headerItem, 1);
  EXPECT_EQ(host_.columnItem, 1);
  std::vector<UINT> order;
  for (UINT c : host_.codes)
    if (c == HDN_ITEMCLICK || c == LVN_COLUMNCLICK) order.push_back(c);
  EXPECT_EQ(order, (std::vector<UINT>{HDN_ITEMCLICK, LVN_COLUMNCLICK}));
}

TEST_F(CtrlListViewRich, WideRowsScrollSidewaysAndHitTestsFollow) {
  ASSERT_TRUE(list_.Create(LVS_REPORT | WS_VISIBLE | WS_HSCROLL, RECT{10, 10, 210, 110}, &host_, 6800));
  for (int c = 0; c < 5; ++c) list_.InsertColumn(c, ("col" + std::to_string(c)).c_str(), LVCFMT_LEFT, 80);
  for (int r = 0; r < 3; ++r) {
    list_.InsertItem(r, ("row" + std::to_string(r)).c_str());
    for (int c = 1; c < 5; ++c) list_.SetItemText(r, c, (std::to_string(r) + "/" + std::to_string(c)).c_str());
  }
  list_.Scroll(CSize(90, 0));
  POINT origin{};
  list_.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.x, 90);
  CRect bounds;
  list_.GetItemRect(0, &bounds, LVIR_BOUNDS);
  EXPECT_EQ(bounds.left, -90);
  LVHITTESTINFO ht;
  ht.pt = POINT{5, bounds.top + 4};   // 95 pixels into the rows: column 1
  EXPECT_EQ(list_.HitTest(&ht), -1);  // report lists answer on the first column only
  // Scrolling stops where the last column ends; Left goes back.
  list_.Scroll(CSize(10000, 0));
  list_.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.x, 400 - 200);
  list_.SendMessage(WM_HSCROLL, SB_LEFT, 0);
  list_.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.x, 0);
  list_.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 120), 0);
  list_.SetFocus();
  Drain();  // the list is on the screen before the key
  backend_->PressKey(VK_LEFT);
  Drain();
  list_.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.x, 112);
  list_.UpdateWindow();
  Drain();
  // The sideways bar along the bottom: its right arrow scrolls a step.
  HWND bar = nullptr;
  for (HWND c = ::GetWindow(list_.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
    if (::IsWindowVisible(c)) bar = c;
  ASSERT_NE(bar, nullptr);
  CRect barRect;
  ::GetClientRect(bar, &barRect);
  EXPECT_EQ(barRect.Width(), 200);
  Click(bar, barRect.right - 4, barRect.Height() / 2);
  list_.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.x, 120);
  list_.UpdateWindow();
  Drain();
  EXPECT_EQ(tavo::test::CompareGolden("listview_scrolled", ScreenPicture(RECT{10, 10, 210, 110})), "");
}

TEST_F(CtrlListViewRich, ImageListsFromBitmapResources) {
  EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(900)), nullptr);
  EXPECT_EQ(LoadBitmap(nullptr, "named"), nullptr);
  HBITMAP bm = LoadBitmap(nullptr, MAKEINTRESOURCE(901));
  ASSERT_NE(bm, nullptr);
  BITMAP info;
  ASSERT_EQ(GetObject(bm, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 12);
  EXPECT_EQ(info.bmHeight, 4);
  DeleteObject(bm);
  // Cut into 4-pixel images with magenta clear; a palette letter beyond the
  // palette (902 has three colours) reads as black.
  CImageList images;
  ASSERT_TRUE(images.Create(901, 4, 1, RGB(255, 0, 255)));
  EXPECT_EQ(images.GetImageCount(), 3);
  CImageList narrow;
  ASSERT_TRUE(narrow.Create(902, 2, 1, CLR_NONE));
  EXPECT_EQ(narrow.GetImageCount(), 6);
  // Drawn into a list's state column and a tree's item.
  ASSERT_TRUE(list_.Create(LVS_REPORT | WS_VISIBLE | LVS_NOCOLUMNHEADER, RECT{0, 0, 200, 60}, &host_, 6800));
  list_.InsertColumn(0, "a", LVCFMT_LEFT, 100);
  list_.SetImageList(&images, LVSIL_STATE);
  list_.SetBkColor(RGB(255, 255, 255));
  list_.InsertItem(LVIF_TEXT | LVIF_STATE, 0, "x", INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK, 0, 0);
  list_.UpdateWindow();
  Drain();
  CRect icon;
  list_.GetItemRect(0, &icon, LVIR_BOUNDS);
  EXPECT_EQ(ScreenAt(icon.left + 0, icon.top), RGB(0, 255, 0));          // the box's edge
  EXPECT_EQ(ScreenAt(icon.left + 1, icon.top + 1), RGB(255, 255, 255));  // clear middle
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE, RECT{0, 100, 200, 200}, &host_, 6900));
  tree.SetImageList(&images, TVSIL_NORMAL);
  HTREEITEM item = tree.InsertItem("node", 2, 2);
  ASSERT_NE(item, nullptr);
  tree.UpdateWindow();
  Drain();
  CRect text;
  tree.GetItemRect(item, &text, TRUE);
  POINT p{text.left - 3 - 4 + 1, text.top + 1};  // the image sits left of the text, 3 pixels apart
  ::ClientToScreen(tree.m_hWnd, &p);
  EXPECT_EQ(ScreenAt(p.x, p.y), RGB(0, 0, 255));
  list_.SetImageList(nullptr, LVSIL_STATE);
  tree.SetImageList(nullptr, TVSIL_NORMAL);
  tree.DestroyWindow();
}

}  // namespace
}  // namespace ctrltest
