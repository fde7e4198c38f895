// The game's help, settings and version commands in the running program:
// the help books open as pages of the sample data, the two dialogs through
// the application's dialog seam.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HelpManager.h"
#include "app/TavoDoc.h"
#include "platform/sys/Shell.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/TestServices.h"
#include "ui/SettingsDlg.h"

namespace {

std::vector<std::string> g_opened;
INT_PTR Settings(CWnd*) {
  g_opened.push_back("settings");
  return IDOK;
}
INT_PTR Version(CWnd*) {
  g_opened.push_back("version");
  return IDOK;
}

// What the version dialog's link showed and did, seen from inside the
// dialog's own loop: the first pass clicks the link, the next closes.
struct LinkVisit {
  tavo::backend::null::NullBackend* backend = nullptr;
  int pass = 0;
  CString text, target;
  COLORREF before = CLR_INVALID, after = CLR_INVALID;
  bool linkCursor = false;
  std::size_t openedBefore = 0, openedAfter = 0;
};
LinkVisit g_visit;
void ClickCentre(HWND w) {
  RECT r;
  ::GetWindowRect(w, &r);
  g_visit.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
void VisitVersionLink(HWND, UINT, UINT_PTR timer, DWORD) {
  auto* dialog = dynamic_cast<CVersionDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (!dialog) return;
  CHyperLinkStatic& link = dialog->GetLink();
  if (g_visit.pass++ == 0) {
    link.GetWindowText(g_visit.text);
    g_visit.target = link.GetTarget();
    g_visit.before = link.GetDrawColor();
    g_visit.linkCursor =
        link.OnSetCursor(&link, HTCLIENT, WM_MOUSEMOVE) && ::GetCursor() == CHyperLinkStatic::GetLinkCursor();
    g_visit.openedBefore = tavo::sys::ShellCallLog().size();
    ClickCentre(link.m_hWnd);
    return;
  }
  g_visit.after = link.GetDrawColor();
  g_visit.openedAfter = tavo::sys::ShellCallLog().size();
  ::KillTimer(nullptr, timer);
  ClickCentre(::GetDlgItem(dialog->m_hWnd, IDOK));
}

class AppCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    tavo::sys::ShellCallLog().clear();
    g_opened.clear();
  }
  std::string Page(const char* book, const char* page) const {
    return "file " + std::filesystem::canonical(shelltest::SampleData() / "Help" / book / page).string();
  }
  CShellOpenerTwin recording_;
};

TEST_F(AppCommandsTest, HelpSettingsAndVersionCommands) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  CTavoDoc* doc = app_->GetTavoDoc();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(app_->GetHelpManager(0), nullptr);
  EXPECT_EQ(app_->GetHelpManager(0)->GetOwner(), app_->m_pMainWnd);

  EXPECT_TRUE(doc->OnCmdMsg(33301, 0));
  ASSERT_FALSE(tavo::sys::ShellCallLog().empty());
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_ttr", "1.html"));
  EXPECT_TRUE(doc->OnCmdMsg(33302, 0));
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_trb", "index.html"));
  // F1 opens the context help, Shift+F1 the second book.
  tavo::sys::ShellCallLog().clear();
  Drain();  // the game's screen is up before the player presses a key
  backend_->PressKey(VK_F1);
  ASSERT_TRUE(RunUntil([] { return !tavo::sys::ShellCallLog().empty(); }, 2000));
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_ttr", "1.html"));
  tavo::sys::ShellCallLog().clear();
  backend_->Key(VK_SHIFT, true);
  backend_->PressKey(VK_F1);
  backend_->Key(VK_SHIFT, false);
  ASSERT_TRUE(RunUntil([] { return !tavo::sys::ShellCallLog().empty(); }, 2000));
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_trb", "index.html"));

  CAppWindowsTwin windows;
  windows.settings = &Settings;
  windows.version = &Version;
  const CUseTwin<CAppWindows> useWindows(AppServices().windows, windows);
  EXPECT_TRUE(doc->OnCmdMsg(33203, 0));
  EXPECT_TRUE(app_->OnCmdMsg(ID_APP_ABOUT, 0));
  EXPECT_EQ(g_opened, (std::vector<std::string>{"settings", "version"}));
  EXPECT_EQ(Exit(), 0);
}

// The version dialog's link, opened by the version command: in the link
// colour with the link hand, a click opens the first help book at
// its contents as the help command does and turns it to the visited colour.
TEST_F(AppCommandsTest, TheVersionDialogsLinkOpensTheFirstHelpBook) {
  UseGameDialogs();
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  g_visit = LinkVisit();
  g_visit.backend = backend_;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &VisitVersionLink);
  EXPECT_TRUE(app_->OnCmdMsg(ID_APP_ABOUT, 0));
  ::KillTimer(nullptr, timer);
  RemoveGameDialogs();
  EXPECT_EQ(g_visit.pass, 2);
  EXPECT_FALSE(g_visit.text.IsEmpty());
  ASSERT_FALSE(g_visit.target.IsEmpty());
  EXPECT_EQ("file " + std::filesystem::canonical(g_visit.target.GetString()).string(), Page("Tavo_ttr", "index.html"));
  EXPECT_EQ(g_visit.before, RGB(0, 0, 255));
  EXPECT_TRUE(g_visit.linkCursor);
  ASSERT_EQ(g_visit.openedAfter, g_visit.openedBefore + 1);
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_ttr", "index.html"));
  EXPECT_EQ(g_visit.after, RGB(128, 0, 128));
  EXPECT_EQ(Exit(), 0);
}

}  // namespace
