// The game's help, settings and version commands in the running program:
// the help books open as pages of the sample data, the two dialogs through
// the application's dialog seam.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HelpManager.h"
#include "app/TavoDoc.h"
#include "platform/sys/Shell.h"
#include "tests/app/ShellTestSupport.h"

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

class AppCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    tavo::sys::SetShellRecording(1);
    tavo::sys::ShellCallLog().clear();
    g_opened.clear();
  }
  void TearDown() override {
    SetAppDialogs(AppDialogs{});
    tavo::sys::SetShellRecording(-1);
    ShellTest::TearDown();
  }
  std::string Page(const char* book, const char* page) const {
    return "file " + std::filesystem::canonical(shelltest::SampleData() / "Help" / book / page).string();
  }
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
  backend_->PressKey(VK_F1);
  ASSERT_TRUE(RunUntil([] { return !tavo::sys::ShellCallLog().empty(); }, 2000));
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_ttr", "1.html"));
  tavo::sys::ShellCallLog().clear();
  backend_->Key(VK_SHIFT, true);
  backend_->PressKey(VK_F1);
  backend_->Key(VK_SHIFT, false);
  ASSERT_TRUE(RunUntil([] { return !tavo::sys::ShellCallLog().empty(); }, 2000));
  EXPECT_EQ(tavo::sys::ShellCallLog().back(), Page("Tavo_trb", "index.html"));

  AppDialogs dialogs;
  dialogs.settings = &Settings;
  dialogs.version = &Version;
  SetAppDialogs(dialogs);
  EXPECT_TRUE(doc->OnCmdMsg(33203, 0));
  EXPECT_TRUE(app_->OnCmdMsg(ID_APP_ABOUT, 0));
  EXPECT_EQ(g_opened, (std::vector<std::string>{"settings", "version"}));
  EXPECT_EQ(Exit(), 0);
}

}  // namespace
