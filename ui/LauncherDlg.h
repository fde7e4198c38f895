#pragma once
// The launcher shown at start-up when neither a window nor a screen size was
// asked for: a picture over three picture buttons, full screen, window and
// quit. Each button ends it with its own id; Enter and Escape do nothing.
#include "ui/GameDlg.h"

class CLauncherDlg : public CGameDlg {
  DECLARE_DYNAMIC(CLauncherDlg)
 public:
  static constexpr int kFrameImage = 8528;
  static constexpr int kButtonImages[3] = {8529, 8530, 8531};

  explicit CLauncherDlg(CWnd* parent = nullptr);

  const ControlLayout* GetControlLayout() override;
  BOOL InitControls() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  CDIBButton m_buttons[3];
};

// The launcher for the application's start-up: the chosen button's id.
int RunLauncherDialog();
