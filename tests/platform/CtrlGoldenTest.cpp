// One dialog that holds each standard control, as the screen shows it.
#include <array>

#include "platform/mfc/Controls.h"
#include "platform/mfc/Dialog.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

constexpr UINT kDialog = 950;

// Positions and sizes are in pixels, the same units the test uses for its screen picture. Order
// matters: WS_GROUP on 104 starts the radio group and WS_GROUP on 106 ends it, so 104 and 105
// exclude each other. The combo's height of 100 includes its dropped list; closed it is one row
// high and leaves the list view at y 144 uncovered.
const DialogControlTemplate kControls[] = {
    {100, WC_STATIC, 10, 10, 50, 16, WS_VISIBLE, "名稱", 0},
    {101, WC_EDIT, 60, 8, 120, 20, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "abc", 0},
    {IDOK, WC_BUTTON, 200, 8, 50, 22, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "確定", 0},
    {IDCANCEL, WC_BUTTON, 260, 8, 50, 22, WS_VISIBLE | WS_TABSTOP, "取消", 0},
    {102, WC_BUTTON, 10, 36, 140, 72, WS_VISIBLE | BS_GROUPBOX, "選項", 0},
    {103, WC_BUTTON, 20, 52, 120, 16, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "甲", 0},
    {104, WC_BUTTON, 20, 70, 120, 16, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     "乙",
     0},                                                                                // 乙
    {105, WC_BUTTON, 20, 88, 120, 16, WS_VISIBLE | BS_AUTORADIOBUTTON, "丙", 0},
    {106, WC_LISTBOX, 160, 36, 100, 72, WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP | LBS_NOTIFY, "", 0},
    {107, WC_SCROLLBAR, 270, 36, 16, 72, WS_VISIBLE | SBS_VERT, "", 0},
    {108, WC_COMBOBOX, 10, 114, 140, 100, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, "", 0},
    {109, WC_TABCONTROL, 160, 114, 150, 24, WS_VISIBLE | WS_TABSTOP | TCS_BUTTONS, "", 0},
    {110, WC_LISTVIEW, 10, 144, 150, 90, WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, "", 0},
    {111, WC_TREEVIEW, 170, 144, 140, 90,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, "", 0},
};
// The dialog sits at 0,0 and its 320 by 244 size must match the rectangle captured in the test.
const DialogTemplate kTemplate[] = {{kDialog, 0, 0, 320, 244, WS_POPUP | WS_VISIBLE | WS_BORDER,
                                     "細明體", 12, "", kControls,
                                     static_cast<int>(std::size(kControls))}};

using CtrlGolden = CtrlTest;

// Fills each control by messages or through its MFC wrapper, brings up a tooltip on the virtual
// clock, then checks the scroll bar's pixels and compares the whole picture with the stored one.
TEST_F(CtrlGolden, DialogWithEveryControl) {
  RegisterDialogTemplates(kTemplate, 1);
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(kDialog));
  HWND d = dlg.m_hWnd;
  auto item = [&](int id) { return ::GetDlgItem(d, id); };
  SendMessage(item(101), WM_CHAR, 0xA4, 1);  // 中 typed after "abc"
  SendMessage(item(101), EM_SETSEL, 3, 3);
  // The edit takes Big5 one byte per WM_CHAR, so 中 needs both A4 bytes.
  SendMessage(item(101), WM_CHAR, 0xA4, 1);
  SendMessage(item(101), WM_CHAR, 0xA4, 1);
  SendMessage(item(103), BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(item(104), BM_SETCHECK, BST_CHECKED, 0);
  for (const char* s : {"劉備", "關羽", "張飛"}) {
    SendMessage(item(106), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(item(108), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  }
  // Without LBS_SORT the strings keep their insertion order, so index 1 is 關羽.
  SendMessage(item(106), LB_SETCURSEL, 1, 0);
  SendMessage(item(108), CB_SETCURSEL, 0, 0);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMax = 99;
  si.nPage = 25;
  si.nPos = 40;
  SetScrollInfo(item(107), SB_CTL, &si, TRUE);
  CTabCtrl tabCtrl;
  CListCtrl listCtrl;
  CTreeCtrl treeCtrl;
  // The windows already exist from the template; the wrappers only attach to them.
  ASSERT_TRUE(tabCtrl.SubclassWindow(item(109)) && listCtrl.SubclassWindow(item(110)) &&
              treeCtrl.SubclassWindow(item(111)));
  CTabCtrl* tab = &tabCtrl;
  tab->InsertItem(0,
                  "狀態");
  tab->InsertItem(1, "軍事");
  CListCtrl* list = &listCtrl;
  list->InsertColumn(0, "武將", LVCFMT_LEFT, 70);
  list->InsertColumn(1, "勢力", LVCFMT_RIGHT, 60);
  const char* names[] = {
      "劉備",
      "關羽", "張飛"};
  for (int i = 0; i < 3; ++i) {
    list->InsertItem(i, names[i]);
    list->SetItemText(i, 1, std::to_string(10 * (i + 1)).c_str());
  }
  // The focus ends up in the edit, so this row shows as selected only through LVS_SHOWSELALWAYS.
  list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  CTreeCtrl* tree = &treeCtrl;
  HTREEITEM hist = tree->InsertItem("史實武將");
  tree->InsertItem("登錄武將");
  HTREEITEM liu = tree->InsertItem(names[0], hist);
  tree->InsertItem(names[1], liu);
  // Only the first level opens: 劉備 shows, while his child 關羽 stays folded behind a button.
  tree->Expand(hist, TVE_EXPAND);
  tree->SelectItem(liu);
  ::SetFocus(item(101));
  Drain();

  // A tooltip on the OK button, shown where the pointer rests.
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&dlg));
  tip.AddTool(CWnd::FromHandle(item(IDOK)), "顯示");
  MSG move{};
  move.hwnd = item(IDOK);
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(20, 10);
  tip.RelayEvent(&move);
  // Lets the tip's delay run out on the virtual clock; the Drain after it paints the tip before
  // the picture is taken.
  backend_->Advance(500);
  Drain();

  const tavo::test::RgbImage shot = ScreenPicture(RECT{0, 0, 320, 244});
  // The scroll bar's thumb stands out of its track: the track is a check of
  // two colours, the thumb's face one.
  auto colour = [&](int x, int y) {
    // Three bytes a pixel, rows packed: at width 320, point (1, 1) starts at byte 963. Screen
    // coordinates serve directly because the picture starts at 0,0.
    const std::size_t at = (static_cast<std::size_t>(y) * shot.width + x) * 3;
    return std::array<std::uint8_t, 3>{shot.pixels[at], shot.pixels[at + 1], shot.pixels[at + 2]};
  };
  RECT bar, thumb;
  ::GetWindowRect(item(107), &bar);
  // Gives bar.top + 32. The exact travel agrees: a 10-pixel thumb (25 of 100) leaves 30 of the 40
  // track pixels for 75 positions, and 30 * 40 / 75 is 16.
  const int thumbTop = bar.top + 16 + (72 - 32) * 40 / 100;  // past the arrow, 40 of 99 down the track
  thumb = RECT{bar.left + 4, thumbTop + 4, bar.right - 4, thumbTop + 8};
  // Two pixels below the arrow, well above the thumb.
  const int trackY = bar.top + 18;
  EXPECT_NE(colour(bar.left + 6, trackY), colour(bar.left + 7, trackY)) << "a checked track";
  EXPECT_EQ(colour(thumb.left, thumb.top), colour(thumb.left + 1, thumb.top)) << "a plain thumb";
  // An empty answer means the pictures match.
  EXPECT_EQ(tavo::test::CompareGolden("controls_dialog", shot), "");
  // The tip goes before the dialog it was created for.
  tip.DestroyWindow();
  dlg.DestroyWindow();
}

}  // namespace
}  // namespace ctrltest
