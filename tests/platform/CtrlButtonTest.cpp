// Buttons, statics, owner draw and colours, and dialog keyboard navigation.
#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

using CtrlButton = CtrlTest;

TEST_F(CtrlButton, PushButtonClicksOnReleaseInsideAndOnSpace) {
  HWND host = MakeHost(0, 0, 300, 200);
  HWND b = MakeControl(host, WC_BUTTON, "OK", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 80, 24, 101);
  Click(b, 40, 12);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 1);
  EXPECT_EQ(GetFocus(), b);
  // Pressed, then released outside: no click, and the push is undone.
  Press(b, 40, 12);
  EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  MoveTo(b, 200, 150);
  EXPECT_FALSE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  Release(b, 200, 150);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 1);
  Key(VK_SPACE);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 2);
  EnableWindow(b, FALSE);
  SendMessage(b, BM_CLICK, 0, 0);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 2);
}

TEST_F(CtrlButton, AutomaticCheckBoxesAndRadioGroupsChangeBeforeTheParentHears) {
  HWND host = MakeHost(0, 0, 300, 200);
  HWND check = MakeControl(host, WC_BUTTON, "c", BS_AUTOCHECKBOX, 10, 10, 100, 20, 1);
  HWND r1 = MakeControl(host, WC_BUTTON, "a", BS_AUTORADIOBUTTON | WS_GROUP, 10, 40, 100, 20, 2);
  HWND r2 = MakeControl(host, WC_BUTTON, "b", BS_AUTORADIOBUTTON, 10, 60, 100, 20, 3);
  HWND r3 = MakeControl(host, WC_BUTTON, "x", BS_AUTORADIOBUTTON | WS_GROUP, 10, 80, 100, 20, 4);
  SendMessage(r3, BM_SETCHECK, BST_CHECKED, 0);
  Click(check, 5, 10);
  EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  Click(check, 5, 10);
  EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Click(r1, 5, 10);
  Click(r2, 5, 10);
  EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), BST_CHECKED);  // another group
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 4);
}

class CDrawnButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override { states.push_back(dis->itemState); }
  std::vector<UINT> states;
};

TEST_F(CtrlButton, OwnerDrawnButtonGetsItsStatesReflectedAndReportsDoubleClicks) {
  // The parent is an MFC window, which offers the drawing back to the button.
  CWnd parent;
  ASSERT_TRUE(parent.SubclassWindow(MakeHost(0, 0, 300, 200)));
  CDrawnButton button;
  ASSERT_TRUE(button.Create("", BS_OWNERDRAW | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 60, 40}, &parent, 7));
  Drain();
  ASSERT_FALSE(button.states.empty());
  EXPECT_EQ(button.states.back(), 0u);
  Press(button.m_hWnd, 5, 5);
  EXPECT_EQ(button.states.back(), ODS_SELECTED | ODS_FOCUS);
  Release(button.m_hWnd, 5, 5);
  EXPECT_EQ(button.states.back(), ODS_FOCUS);
  EXPECT_EQ(Log().Count(WM_DRAWITEM), 0);  // the button drew itself
  button.EnableWindow(FALSE);
  Drain();
  EXPECT_EQ(button.states.back(), ODS_DISABLED);
  button.EnableWindow(TRUE);
  DoubleClick(button.m_hWnd, 5, 5);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_CLICKED), 2);
  EXPECT_EQ(Log().Count(WM_COMMAND, BN_DOUBLECLICKED), 1);
}

TEST_F(CtrlButton, StaticsNotifyOnlyWhenAskedAndTakeTheParentsColours) {
  HWND host = MakeHost(0, 0, 300, 200);
  HWND plain = MakeControl(host, WC_STATIC, "", SS_LEFT, 10, 10, 50, 20, 10);
  HWND notify = MakeControl(host, WC_STATIC, "", SS_NOTIFY, 10, 40, 50, 20, 11);
  Log().staticBrush = CreateSolidBrush(RGB(0, 128, 0));
  Drain();
  EXPECT_EQ(ScreenAt(30, 20), RGB(0, 132, 0));
  Click(plain, 5, 5);  // falls through to the host
  DoubleClick(notify, 5, 5);
  EXPECT_EQ(Log().Count(WM_COMMAND, STN_CLICKED), 1);
  EXPECT_EQ(Log().Count(WM_COMMAND, STN_DBLCLK), 1);
  EXPECT_EQ(Log().Of(WM_COMMAND, STN_CLICKED)[0].id, 11);
  // With redrawing off, a change of text leaves nothing to paint until it is on again.
  SendMessage(notify, WM_SETREDRAW, FALSE, 0);
  SetWindowText(notify, "x");
  EXPECT_FALSE(GetUpdateRect(notify, nullptr, FALSE));
  SendMessage(notify, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(notify, nullptr, TRUE);
  EXPECT_TRUE(GetUpdateRect(notify, nullptr, FALSE));
  DestroyWindow(host);
  DeleteObject(Log().staticBrush);
}

class CCommandLog : public CWnd {
 public:
  BOOL OnCommand(WPARAM wp, LPARAM) override {
    if (HIWORD(wp) == BN_CLICKED) ids.push_back(LOWORD(wp));
    return TRUE;
  }
  std::vector<int> ids;
};

TEST_F(CtrlButton, DialogKeysTabArrowsWithinAGroupAndTheDefaultButton) {
  HWND dlg = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  CCommandLog commands;
  ASSERT_TRUE(commands.SubclassWindow(dlg));
  HWND edit = MakeControl(dlg, WC_EDIT, "", WS_TABSTOP, 10, 10, 100, 20, 20);
  HWND r1 = MakeControl(dlg, WC_BUTTON, "a", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 40, 80, 20, 21);
  HWND r2 = MakeControl(dlg, WC_BUTTON, "b", BS_AUTORADIOBUTTON, 10, 60, 80, 20, 22);
  HWND ok = MakeControl(dlg, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 90, 80, 24, IDOK);
  ASSERT_TRUE(edit && r1 && r2 && ok);
  SetFocus(edit);
  DrainDialog(dlg);  // on the screen before the first key
  backend_->PressKey(VK_TAB);
  DrainDialog(dlg);
  EXPECT_EQ(GetFocus(), r1);
  backend_->PressKey(VK_DOWN);
  DrainDialog(dlg);
  EXPECT_EQ(GetFocus(), r2);
  EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), BST_CHECKED);
  backend_->PressKey(VK_DOWN);  // wraps within the group
  DrainDialog(dlg);
  EXPECT_EQ(GetFocus(), r1);
  EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  backend_->Key(VK_SHIFT, true);
  backend_->PressKey(VK_TAB);
  backend_->Key(VK_SHIFT, false);
  DrainDialog(dlg);
  EXPECT_EQ(GetFocus(), edit);
  // Enter in the edit is the default button's. A push button that merely
  // holds the focus (set by code or left by a click) is not pressed by
  // Enter; one the keyboard moved to has become the default and is.
  backend_->PressKey(VK_RETURN);
  DrainDialog(dlg);
  HWND cancel = MakeControl(dlg, WC_BUTTON, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 100, 90, 80, 24, IDCANCEL);
  SetFocus(cancel);
  DrainDialog(dlg);  // the new button is on the screen before the key
  backend_->PressKey(VK_RETURN);
  DrainDialog(dlg);
  backend_->Key(VK_SHIFT, true);
  backend_->PressKey(VK_TAB);
  backend_->Key(VK_SHIFT, false);
  backend_->PressKey(VK_TAB);
  DrainDialog(dlg);
  EXPECT_EQ(GetFocus(), cancel);
  backend_->PressKey(VK_RETURN);
  DrainDialog(dlg);
  // A greyed default takes no Enter.
  EnableWindow(ok, FALSE);
  SetFocus(edit);
  backend_->PressKey(VK_RETURN);
  DrainDialog(dlg);
  // The arrows' radio clicks, then Enter four times.
  EXPECT_EQ(commands.ids, (std::vector<int>{22, 21, IDOK, IDOK, IDCANCEL}));
  commands.DestroyWindow();
}

// A sender reads whether its command was handled from the answer: non-zero
// when the window's OnCommand (or the control itself, reflected) took it, 0
// when neither did.
class CPickyCommands : public CWnd {
 public:
  BOOL OnCommand(WPARAM wp, LPARAM) override { return LOWORD(wp) == 1; }
};
class CReflectingButton : public CWnd {
 public:
  BOOL OnCommandReflect(UINT) override { return TRUE; }
};

TEST_F(CtrlButton, AHandledCommandAnswersNonZero) {
  HWND host = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  CPickyCommands commands;
  ASSERT_TRUE(commands.SubclassWindow(host));
  EXPECT_NE(commands.SendMessage(WM_COMMAND, MAKEWPARAM(1, 7), 0), 0);
  EXPECT_EQ(commands.SendMessage(WM_COMMAND, MAKEWPARAM(2, 7), 0), 0);
  HWND button = MakeControl(host, WC_BUTTON, "b", BS_PUSHBUTTON, 10, 10, 80, 20, 2);
  CReflectingButton reflecting;
  ASSERT_TRUE(reflecting.SubclassWindow(button));
  EXPECT_NE(commands.SendMessage(WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(button)), 0);
  reflecting.UnsubclassWindow();
  commands.DestroyWindow();
}

}  // namespace
}  // namespace ctrltest
