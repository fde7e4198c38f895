#pragma once
// A plain page in place of a start-up page whose dialog is still to come: it
// shows the page's size picture and, in the running game, answers the
// default choice on its first idle pass (the first scenario, its first
// ruler, the first city, the settings as they stand, closing a collection).
// An editor's page shows its name and a back button instead.
#include "startup/StartupView.h"

UINT StandInPageIdd(StartupPage page);
// The editors' pages, whose stand-ins wait for their back button.
bool IsEditorPage(StartupPage page);
int StandInPageSizeImage(StartupPage page);

class CStandInPage : public CStartupDlg {
 public:
  CStandInPage(StartupPage page, const StartupPageArgs& args);
  static constexpr int kBackButton = 7421;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  int OnIdleAnimate() override;
  StartupPage GetPageKind() const { return m_page; }

 private:
  StartupPage m_page;
  StartupPageArgs m_args;
  bool m_answered = false;
};
