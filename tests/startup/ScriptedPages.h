#pragma once
// A plain start-up page that a test answers itself, through the document,
// in place of a page's dialog: it knows which page it stands for, and an
// editor's page has a back button that leaves it without a change.
#include "startup/StartupView.h"

class CScriptedPage : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 7990;
  static constexpr int kBackButton = 7421;
  CScriptedPage(StartupPage page, const StartupPageArgs& args);
  BOOL OnCmdMsg(UINT id, int code) override;
  StartupPage GetPageKind() const { return m_page; }
  const StartupPageArgs& GetArgs() const { return m_args; }

 private:
  StartupPage m_page;
  StartupPageArgs m_args;
};

// The pages of the editors, whose back button answers code 1.
bool IsEditorPage(StartupPage page);
// The scripted page as the dialog of every start-up page (a test then puts
// the real dialogs it drives over it).
CStartupPages ScriptedStartupPages();
