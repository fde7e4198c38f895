/*
 * Fills a page table in which each start-up page below Count is built as the same one-button
 * dialog, holding its page and arguments for a test to read.
 */
#include "tests/startup/ScriptedPages.h"

#include <utility>

#include "app/TavoDoc.h"
#include "platform/controls/Controls.h"
#include "platform/mfc/DialogTemplate.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {CScriptedPage::kBackButton, "Button", 464, 380, 96, 32, WS_VISIBLE | WS_TABSTOP, "Back", 0},
};
constexpr DialogTemplate kTemplate[] = {
    {CScriptedPage::kIDD, 0, 0, 1024, 768, WS_CHILD, "", 16, "", kControls, 1},
};

// The maker is handed only the arguments, so the page is compiled in, one function per page.
template <int P>
CStartupDlg* MakeScripted(const StartupPageArgs& args) {
  return new CScriptedPage(static_cast<StartupPage>(P), args);
}
template <int... P>
void ScriptEach(CStartupPages& pages, std::integer_sequence<int, P...>) {
  (pages.Set(static_cast<StartupPage>(P), &MakeScripted<P>), ...);
}
}  // namespace

// Relies on the enum's order: a page added between NewBushouRegist and Count becomes an editor's.
bool IsEditorPage(StartupPage page) { return page >= StartupPage::NewBushouRegist && page < StartupPage::Count; }

CScriptedPage::CScriptedPage(StartupPage page, const StartupPageArgs& args)
    : CStartupDlg(2937, -1, kStyle, kIDD, nullptr), m_page(page), m_args(args) {}

BOOL CScriptedPage::OnCmdMsg(UINT id, int code) {
  if (static_cast<int>(id) == kBackButton && code == BN_CLICKED) {
    // On other pages, or while disabled, the click is swallowed without an answer.
    if (IsEditorPage(m_page) && IsWindowEnabled()) Answer(1);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

CStartupPages ScriptedStartupPages() {
  RegisterDialogTemplates(kTemplate, 1);
  CStartupPages pages;
  ScriptEach(pages, std::make_integer_sequence<int, static_cast<int>(StartupPage::Count)>());
  return pages;
}
