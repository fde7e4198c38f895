#pragma once
// A plain page in place of a set-up page whose dialog is still to come: it
// shows the page's size picture and, in the running game, answers the
// default choice on its first idle pass (the first scenario, its first
// ruler, the first city, the settings as they stand, closing a collection).
#include "startup/StartupView.h"

UINT StandInPageIdd(StartupPage page);
int StandInPageSizeImage(StartupPage page);

class CStandInPage : public CStartupDlg {
 public:
  CStandInPage(StartupPage page, const StartupPageArgs& args);
  BOOL OnInitDialog() override;
  int OnIdleAnimate() override;
  StartupPage GetPageKind() const { return m_page; }

 private:
  StartupPage m_page;
  StartupPageArgs m_args;
  bool m_answered = false;
};
