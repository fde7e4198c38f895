// The launcher: its picture with the three picture buttons, each ending it
// with its own id, and its OK and Escape leaving it open.
#include <gtest/gtest.h>

#include <iterator>

#include "resources/AppResources.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/LauncherDlg.h"

namespace {

class LauncherTest : public DialogTest {
 protected:
  static CLauncherDlg* Active() { return dynamic_cast<CLauncherDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow())); }
};

TEST_F(LauncherTest, PictureButtonsEndItWithTheirIds) {
  tavo::test::RgbImage picture;
  CString caption;
  WhenIdle({[&] {
              CLauncherDlg* d = Active();
              ASSERT_NE(d, nullptr);
              d->GetWindowText(caption);
              backend_->PressKey(VK_ESCAPE);
            },
            [&] { picture = ScreenPicture(WindowRectOf(Active()->m_hWnd)); },
            // The dialog's own OK (Enter away from the buttons) does nothing either.
            [&] { Active()->SendMessage(WM_COMMAND, IDOK, 0); },
            [&] { ClickOn(::GetDlgItem(Active()->m_hWnd, resources::IDC_LAUNCH_WINDOW)); }});
  EXPECT_EQ(RunLauncherDialog(), resources::IDC_LAUNCH_WINDOW);
  EXPECT_STREQ(caption, resources::kAppName);
  EXPECT_EQ(tavo::test::CompareGolden("ui_launcher", picture), "");

  for (int id : {resources::IDC_LAUNCH_FULLSCREEN, resources::IDC_LAUNCH_QUIT}) {
    WhenIdle({[&, id] { ClickOn(::GetDlgItem(Active()->m_hWnd, id)); }});
    CLauncherDlg dialog;
    EXPECT_EQ(dialog.DoModal(), id);
    // The picture sizes the dialog, the buttons carry the launcher's pictures.
    EXPECT_EQ(dialog.GetFrameImage(), CLauncherDlg::kFrameImage);
  }
}

// The launcher stands laid out on a small desktop as on a large one.
TEST_F(LauncherTest, StandsLaidOutAtBothSizes) {
  RegisterDialogTemplates(resources::kAppDialogs, static_cast<int>(std::size(resources::kAppDialogs)));
  OpenAtBothSizes([] { return std::make_unique<CLauncherDlg>(); });
}

}  // namespace
