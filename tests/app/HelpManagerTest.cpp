// The help books: topics and contents open as the kit's HTML pages through
// the desktop's opener (recorded headless), with the window suffix ignored.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HelpManager.h"
#include "platform/sys/Shell.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/TempFolder.h"
#include "tools/HelpKit.h"

namespace {

class HelpManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tavo::tool::WriteHelpBooks(temp_.Dir(), 1), "");
    tavo::sys::ShellCallLog().clear();
  }
  std::string Page(const char* book, const char* page) const {
    return "file " + std::filesystem::canonical(temp_.Dir() / "Help" / book / page).string();
  }
  std::vector<std::string> Take() { return std::exchange(tavo::sys::ShellCallLog(), {}); }

  tavo::test::TempFolder temp_{"tavo_help"};
  CWnd owner_;
  CShellOpenerTwin recording_;
};

TEST_F(HelpManagerTest, TopicsAndContentsOpenTheirPages) {
  CHelpManager help;
  const std::string file = temp_.Path("Tavo_ttr.hlp");
  ASSERT_TRUE(help.Init(&owner_, file.c_str()));
  // Context 1 is in the help table: window "main".
  EXPECT_TRUE(help.ShowContext(1));
  EXPECT_EQ(Take(), (std::vector<std::string>{"help " + file + " >main 1 1", Page("Tavo_ttr", "1.html")}));
  // Context 5 is not: the plain file.
  EXPECT_TRUE(help.ShowContext(5));
  EXPECT_EQ(Take(), (std::vector<std::string>{"help " + file + " 1 5", Page("Tavo_ttr", "5.html")}));
  EXPECT_TRUE(help.ShowFinder());
  EXPECT_EQ(Take(), (std::vector<std::string>{"help " + file + " 11 0", Page("Tavo_ttr", "index.html")}));
  // A context without a page shows the contents; -1 is the default context.
  EXPECT_EQ(help.SetDefaultContext(3), -1);
  EXPECT_TRUE(help.ShowContext(-1));
  EXPECT_EQ(Take().back(), Page("Tavo_ttr", "3.html"));
  EXPECT_TRUE(help.ShowContext(99));
  EXPECT_EQ(Take().back(), Page("Tavo_ttr", "index.html"));
}

TEST_F(HelpManagerTest, BooksAreFoundWithoutRegardToCase) {
  CHelpManager help;
  const std::string file = temp_.Path("TAVO_TRB.HLP");
  ASSERT_TRUE(help.Init(&owner_, file.c_str()));
  EXPECT_TRUE(help.ShowFinder());
  EXPECT_EQ(Take().back(), Page("Tavo_trb", "index.html"));
}

TEST_F(HelpManagerTest, InitWithoutPathOrWindowLeavesNothingToOpen) {
  CHelpManager help;
  EXPECT_FALSE(help.Init(&owner_, ""));
  EXPECT_EQ(help.GetOwner(), nullptr);
  EXPECT_TRUE(help.GetHelpFile().IsEmpty());
  EXPECT_FALSE(help.ShowContext(1));
  EXPECT_FALSE(help.ShowFinder());
  EXPECT_TRUE(Take().empty());
  ASSERT_TRUE(help.Init(&owner_, temp_.Path("Tavo_ttr.hlp").c_str()));
  EXPECT_FALSE(help.Init(nullptr, temp_.Path("Tavo_ttr.hlp").c_str()));
  EXPECT_TRUE(help.GetHelpFile().IsEmpty());
  // A book that is not there opens nothing.
  ASSERT_TRUE(help.Init(&owner_, temp_.Path("Missing.hlp").c_str()));
  EXPECT_FALSE(help.ShowContext(1));
  EXPECT_EQ(Take().size(), 1u);  // the request alone
}

}  // namespace
