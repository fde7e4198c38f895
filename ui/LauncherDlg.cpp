/*
 * Runs a modal dialog of three picture buttons and returns the clicked button's id.
 * RunLauncherDialog registers the dialog templates before DoModal, InitControls ties each button
 * to its picture, and OnCmdMsg ends the dialog with the id.
 */
#include "ui/LauncherDlg.h"

#include <iterator>

#include "resources/AppResources.h"

IMPLEMENT_DYNAMIC(CLauncherDlg, CGameDlg)

namespace {
// The order matters: one index selects the id here, the entry in m_buttons and the picture in
// kButtonImages.
constexpr int kButtonIds[3] = {resources::IDC_LAUNCH_FULLSCREEN, resources::IDC_LAUNCH_WINDOW,
                               resources::IDC_LAUNCH_QUIT};
}  // namespace

CLauncherDlg::CLauncherDlg(CWnd* parent) : CGameDlg(kFrameImage, -1, 0, resources::IDD_LAUNCHER, parent) {}

const ControlLayout* CLauncherDlg::GetControlLayout() {
  // Three buttons stacked in the middle of the picture.
  static const ControlLayout kLayout[] = {{kButtonIds[0], 40, 40, 240, 40},
                                          {kButtonIds[1], 40, 96, 240, 40},
                                          {kButtonIds[2], 40, 152, 240, 40},
                                          {-1, 0, 0, 0, 0}};
  // The table is static, so the pointer stays valid after the return.
  return kLayout;
}

BOOL CLauncherDlg::InitControls() {
  for (int i = 0; i < 3; ++i) {
    if (!m_buttons[i].SubclassDlgItem(static_cast<UINT>(kButtonIds[i]), this)) return FALSE;
    // The template's words over the picture.
    m_buttons[i].SetTextColor(RGB(248, 248, 248), FALSE);
    m_buttons[i].SetImage(kButtonImages[i], FALSE, TRUE);
  }
  return TRUE;
}

BOOL CLauncherDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED)
    for (int button : kButtonIds)
      if (static_cast<int>(id) == button) {
        // DoModal returns this value, and RunLauncherDialog passes it on.
        EndDialog(button);
        return TRUE;
      }
  return CGameDlg::OnCmdMsg(id, code);
}

int RunLauncherDialog() {
  RegisterDialogTemplates(resources::kAppDialogs, static_cast<int>(std::size(resources::kAppDialogs)));
  CLauncherDlg dialog;
  return static_cast<int>(dialog.DoModal());
}
