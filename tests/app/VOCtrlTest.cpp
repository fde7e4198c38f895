// Visual-object controls in a dialog report mouse actions to the dialog:
// the point, or the visual object under it.
#include <gtest/gtest.h>

#include <vector>

#include "app/VOCtrl.h"
#include "engine/Palette.h"
#include "platform/mfc/Dialog.h"
#include "tests/app/VOTestSupport.h"

namespace {

// Drives visual-object controls inside a dialog and checks what they send back. One template lays
// out five controls whose styles differ only in their low bits, so a test picks a behaviour by
// control id. Clicks enter through the backend's input queue, the control turns them into commands
// to the dialog, and the dialog stores these for the test to read. Backgrounds and objects come
// from the fixture's document, keyed by control id, unless the dialog supplies its own.
constexpr UINT kDialogId = 9100;
const DialogControlTemplate kControls[] = {
    {101, "VOCtrl", 10, 10, 100, 80, WS_VISIBLE | 0x0, "", 0},
    {102, "VOCtrl", 120, 10, 100, 80, WS_VISIBLE | 0x3, "", 0},
    {103, "VOCtrl", 10, 100, 100, 80, WS_VISIBLE | 0x1, "", 0},
    {104, "VOCtrl", 120, 100, 100, 80, WS_VISIBLE | 0x3, "", 0},
    {105, "VOCtrl", 230, 10, 60, 60, WS_VISIBLE | 0xF, "", 0},
};
// The closing 5 is the length of kControls and has to change with it.
const DialogTemplate kDialog{kDialogId, 0, 0, 300, 200, WS_POPUP | WS_VISIBLE, nullptr, 0, "", kControls, 5};

struct Command {
  int code;
  int id;
  LPARAM value;
};

class CHostDlg : public CDialog {
 public:
  CHostDlg() : CDialog(kDialogId) {}
  // Answers the background and list queries of control 105.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Returning 1 marks the query as answered, even while ownBackground is still null; the control
    // then falls back to the document's background. Other controls' queries go to CDialog.
    if ((msg == WM_VOCTRL_BACKGROUND || msg == WM_VOCTRL_LIST) && wParam == 105) {
      if (msg == WM_VOCTRL_BACKGROUND)
        *reinterpret_cast<CDIB**>(lParam) = ownBackground;
      else
        *reinterpret_cast<CVisualObjectList**>(lParam) = &ownList;
      return 1;
    }
    return CDialog::WindowProc(msg, wParam, lParam);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The high word of wParam carries the mouse action and the low word the control id; lParam is
    // the packed point or the object's address. Reports pile up until a test clears them.
    commands.push_back({static_cast<int>(HIWORD(wParam)), static_cast<int>(LOWORD(wParam)), lParam});
    return TRUE;
  }
  // The reports of one code.
  std::vector<Command> Of(int code) const {
    std::vector<Command> out;
    for (const Command& c : commands)
      if (c.code == code) out.push_back(c);
    return out;
  }
  std::vector<Command> commands;
  CDIB* ownBackground = nullptr;
  CVisualObjectList ownList;
};

class VOCtrlTest : public VOWindowFixture {
 protected:
  // The window class has to exist before Create, because the template names it for its controls.
  // Draining afterwards gets the creation messages out of the way of the test's own input.
  void SetUp() override {
    VOWindowFixture::SetUp();
    ASSERT_TRUE(RegisterVOCtrlClass());
    EXPECT_TRUE(RegisterVOCtrlClass());  // again: ours already
    RegisterDialogTemplates(&kDialog, 1);
    ASSERT_TRUE(dlg_.Create(kDialogId));
    Drain();
  }
  // The dialog goes first, while the control objects in windows_ and the document still exist; the
  // base then deletes those.
  void TearDown() override {
    dlg_.DestroyWindow();
    VOWindowFixture::TearDown();
  }
  // Looks up only objects already bound to the handle, so after an attach it yields the attached
  // object. The result is null for a missing item or another class.
  CVOCtrl* Control(int id) { return dynamic_cast<CVOCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dlg_.m_hWnd, id))); }
  // A click at a point of a control's client area, through the input queue.
  void ClickAt(int id, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(::GetDlgItem(dlg_.m_hWnd, id), &p);
    backend_->Click(p.x, p.y);
    Drain();
  }
  CHostDlg dlg_;
};

TEST_F(VOCtrlTest, TemplateControlsTakeTheirFlagsFromTheStyle) {
  const struct {
    int id;
    DWORD flags;
  } cases[] = {{101, 0}, {102, 3}, {103, 1}};
  for (const auto& c : cases) {
    CVOCtrl* ctrl = Control(c.id);
    ASSERT_NE(ctrl, nullptr) << c.id;
    EXPECT_EQ(ctrl->GetControlFlags(), c.flags);
    // The low word of the style has moved into the control flags and is cleared from the window
    // style.
    EXPECT_EQ(ctrl->GetStyle() & 0xFFFF, 0u);
    EXPECT_EQ(ctrl->GetViewKey(), c.id);
  }
  ClickAt(101, 5, 5);
  EXPECT_TRUE(dlg_.commands.empty());  // flag word 0: silent
}

TEST_F(VOCtrlTest, ReportsThePointInBackgroundCoordinates) {
  CVOCtrl* ctrl = Control(103);
  ctrl->SetViewRect(CRect(100, 40, 200, 120));
  ClickAt(103, 5, 6);
  const auto down = dlg_.Of(CVOCtrl::kLButtonDown);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].id, 103);
  // The view starts at (100, 40), so a click at (5, 6) becomes (105, 46), with y in the high word.
  EXPECT_EQ(down[0].value, (46 << 16) | 105);
  EXPECT_EQ(dlg_.Of(CVOCtrl::kLButtonUp).size(), 1u);
  EXPECT_FALSE(dlg_.Of(CVOCtrl::kMouseMove).empty());

  dlg_.commands.clear();
  // The virtual clock has not advanced since the first click, so this press arrives as a double
  // click in place of a button-down.
  ClickAt(103, 5, 6);  // the second click of a double click
  std::vector<int> codes;
  for (const Command& c : dlg_.commands)
    if (c.code != CVOCtrl::kMouseMove) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{CVOCtrl::kLButtonDblClk, CVOCtrl::kLButtonUp}));

  ctrl->EnableMouseReport(false);
  dlg_.commands.clear();
  backend_->Advance(2000);
  ClickAt(103, 5, 6);
  EXPECT_TRUE(dlg_.commands.empty());
}

TEST_F(VOCtrlTest, ReportsTheVisibleObjectUnderTheMouse) {
  CVOCtrl* ctrl = Control(102);
  doc_->RegisterWindow(ctrl, 102);
  CVisualObjectList* list = doc_->GetOrCreateVOList(102);
  CVisualObject* shown = AddObject(50, 50, 0, 10, 10, RGB(1, 2, 3), 102);
  AddObject(20, 20, -1, 10, 10, RGB(1, 2, 3), 102);  // hidden
  EXPECT_EQ(list->GetCount(), 2);
  const struct {
    int x, y;
    // The shown object covers 50 to 59 both ways, so (55, 55) hits it. (25, 25) falls on the
    // hidden object and (80, 5) on nothing; both still report, with value 0.
    LPARAM value;
  } clicks[] = {{55, 55, reinterpret_cast<LPARAM>(shown)}, {25, 25, 0}, {80, 5, 0}};
  for (const auto& c : clicks) {
    dlg_.commands.clear();
    backend_->Advance(2000);  // no double clicks
    ClickAt(102, c.x, c.y);
    const auto down = dlg_.Of(CVOCtrl::kLButtonDown);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].value, c.value) << c.x << "," << c.y;
  }
  // The shown object has depth 0, which is beyond the limit of -1, so the same click now reports
  // 0.
  ctrl->EnableObjectReport(true, -1);  // only objects no deeper than -1
  dlg_.commands.clear();
  backend_->Advance(2000);
  ClickAt(102, 55, 55);
  EXPECT_EQ(dlg_.Of(CVOCtrl::kLButtonDown).at(0).value, 0);
}

TEST_F(VOCtrlTest, AttachingToATemplateControlKeepsItsFlags) {
  auto* image = new CImageVOCtrl;
  windows_.push_back(image);
  CDIB* picture = votest::Solid(64, 40, RGB(9, 9, 9));
  // A failed attach leaves the object without a window, so the same object can be attached to item
  // 104 next.
  EXPECT_FALSE(image->AttachToDialogItem(doc_, picture, 999, &dlg_, 0));  // no such item
  ASSERT_TRUE(image->AttachToDialogItem(doc_, picture, 104, &dlg_, 1));
  EXPECT_EQ(Control(104), image);
  // The new object takes over the 0x3 from the style of the template control it replaces.
  EXPECT_EQ(image->GetControlFlags(), 3u);
  EXPECT_EQ(doc_->GetWindow(104), image);
  EXPECT_EQ(image->GetBackground(), picture);
  CRect r;
  image->GetWindowRect(&r);
  EXPECT_EQ(r.Size(), CSize(64, 40));  // fitted, top-left kept
  POINT corner{120, 100};
  ::ClientToScreen(dlg_.m_hWnd, &corner);
  EXPECT_EQ(r.TopLeft(), CPoint(corner));
  EXPECT_FALSE(image->AttachToDialogItem(doc_, picture, 104, &dlg_, 0));  // already has a window

  ClickAt(104, 3, 3);
  EXPECT_EQ(dlg_.Of(CVOCtrl::kLButtonDown).size(), 1u);
}

TEST_F(VOCtrlTest, ParentQueriesAnswerZeroWhenTheDialogIgnoresThem) {
  CVOCtrl* ctrl = Control(101);
  // The dialog passes these queries on to CDialog, which leaves them unanswered, and the result is
  // 0.
  EXPECT_EQ(ctrl->ResetVOs(), 0);
  EXPECT_EQ(ctrl->DispatchVOCommand(1, 2, 3, 4), 0);
  CVOCtrl loose;
  EXPECT_EQ(loose.DispatchVOCommand(1, 2, 3, 4), 0);  // no window, no parent
}

TEST_F(VOCtrlTest, AControlMayAskItsDialogForBackgroundAndList) {
  CVOCtrl* ctrl = Control(105);
  doc_->RegisterWindow(ctrl, 105);
  CDIB* docBackground = votest::Solid(60, 60, RGB(1, 1, 1));
  CDIB* own = votest::Solid(60, 60, RGB(2, 2, 2));
  doc_->SetBackground(docBackground, 105);
  CVisualObject* inDoc = AddObject(0, 0, 0, 60, 60, RGB(3, 3, 3), 105);
  EXPECT_EQ(ctrl->GetBackground(), docBackground);  // the dialog has nothing to give yet
  dlg_.ownBackground = own;
  EXPECT_EQ(ctrl->GetBackground(), own);
  EXPECT_EQ(ctrl->GetVOList(), &dlg_.ownList);
  // ownList is empty, so a lookup there would report 0; getting inDoc shows that the hit test uses
  // the document's list.
  ClickAt(105, 10, 10);  // the object report still looks in the document's list
  EXPECT_EQ(dlg_.Of(CVOCtrl::kLButtonDown).at(0).value, reinterpret_cast<LPARAM>(inDoc));
  // Unlike docBackground, this picture was never handed to the document, so the test drops its own
  // reference.
  own->Release();
}

// One byte per pixel for a 32 by 16 picture, in static storage so that it outlives any later load.
BYTE g_lazyPixels[32 * 16];
BYTE* LazyPixels(int) { return g_lazyPixels; }

TEST_F(VOCtrlTest, AttachesALazyImageCentredOnTheControl) {
  CGamePalette palette;
  auto* image = new CImageVOCtrl;
  windows_.push_back(image);
  ASSERT_TRUE(image->AttachLazyImageToDialogItem(doc_, &palette, 32, 16, 7, &LazyPixels, 101, &dlg_, 2 | 4));
  CDIB* bg = doc_->GetBackground(101);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->GetLoaderKey(), 7);
  CRect r;
  image->GetWindowRect(&r);
  // Control 101 is 100 by 80 at (10, 10). Centring 32 by 16 leaves (100 - 32) / 2 = 34 and (80 -
  // 16) / 2 = 32, so the window starts at (44, 42). Screen and dialog coordinates agree because
  // the borderless dialog sits at (0, 0).
  EXPECT_EQ(r, CRect(10 + 34, 10 + 32, 10 + 34 + 32, 10 + 32 + 16));  // both centres kept
  auto* refused = new CImageVOCtrl;
  windows_.push_back(refused);
  EXPECT_FALSE(refused->AttachLazyImageToDialogItem(doc_, &palette, 32, 16, 7, &LazyPixels, 999, &dlg_, 0));
}

}  // namespace
