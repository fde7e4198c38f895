// The biography editor: the layout of an edited text into four lines of
// 36 bytes, and the dialog keeping a refused text open for correction.
#include <gtest/gtest.h>

#include <string>

#include "resources/StartupDialogTemplates.h"
#include "startup/RetsudenEditDlg.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// n copies of the double-byte character 中.
std::string Chars(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "中";
  return s;
}

TEST(RetsudenLayoutTest, LaysOutLinesOfThirtySixBytesAndRefusesTheRest) {
  struct Case {
    const char* what;
    std::string text;
    RetsudenLayout result;
    std::string stored;
  };
  const Case cases[] = {
      {"empty", "", RetsudenLayout::Ok, ""},
      {"one full line", Chars(18), RetsudenLayout::Ok, Chars(18)},
      {"one more character wraps", Chars(19), RetsudenLayout::Ok, Chars(18) + "\n" + Chars(1)},
      {"both line ends", Chars(2) + "\r\n" + Chars(1) + "\n" + Chars(3), RetsudenLayout::Ok,
       Chars(2) + "\n" + Chars(1) + "\n" + Chars(3)},
      {"four full lines", Chars(72), RetsudenLayout::Ok,
       Chars(18) + "\n" + Chars(18) + "\n" + Chars(18) + "\n" + Chars(18)},
      {"a trailing line end adds no line", Chars(72) + "\r\n", RetsudenLayout::Ok,
       Chars(18) + "\n" + Chars(18) + "\n" + Chars(18) + "\n" + Chars(18)},
      {"a fifth line", Chars(73), RetsudenLayout::TooManyLines, Chars(73)},
      {"five short lines", "中\n中\n中\n中\n中", RetsudenLayout::TooManyLines,
       "中\n中\n中\n中\n中"},
      {"a single-byte letter", Chars(3) + "a", RetsudenLayout::NotChinese, Chars(3) + "a"},
      {"a lead byte cut off", Chars(17) + "\xA4", RetsudenLayout::NotChinese, Chars(17) + "\xA4"},
      // A trail byte that is also a letter stays with its lead: no split
      // between the two bytes of a character at the line end.
      {"trail bytes in the letter range", Chars(17) + "一乙", RetsudenLayout::Ok,
       Chars(17) + "一\n乙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CString out;
    EXPECT_EQ(LayoutRetsuden(c.text.c_str(), out), c.result);
    EXPECT_EQ(std::string(out.GetString()), c.stored);
  }
  EXPECT_TRUE(IsChineseRetsuden(""));
  EXPECT_TRUE(IsChineseRetsuden((Chars(2) + "\n" + Chars(1)).c_str()));
  EXPECT_FALSE(IsChineseRetsuden("\xFA\x40"));  // a lead byte outside the characters in use
}

class RetsudenEditTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kStartupModalTemplates, resources::kStartupModalTemplateCount);
  }
};

TEST_F(RetsudenEditTest, ARefusedTextKeepsTheDialogOpenAndOkStoresTheLaidOutText) {
  const std::string stored = Chars(2) + "\n" + Chars(1);
  CStartupRetsudenEditDlg dlg("張三", stored.c_str(), nullptr);
  std::string shown;
  bool openAfterRefusal = false;
  int selStart = -1, selEnd = -1;
  WhenIdle({[&] {
              CString text;
              dlg.GetEdit().GetWindowText(text);
              shown = text.GetString();
              dlg.GetEdit().SetWindowText((Chars(73)).c_str());
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            },
            [&] {
              openAfterRefusal = dlg.m_hWnd != nullptr;
              dlg.GetEdit().GetSel(selStart, selEnd);
              dlg.GetEdit().SetWindowText((Chars(1) + "a").c_str());
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            },
            [&] {
              dlg.GetEdit().SetWindowText(Chars(19).c_str());
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown, Chars(2) + "\r\n" + Chars(1));
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(selStart, 0);
  EXPECT_EQ(selEnd, 146);
  EXPECT_EQ(std::string(dlg.GetRetsuden().GetString()), Chars(18) + "\n" + Chars(1));
}

// Four full lines with commas: the lines are cut where they are full, so a
// comma may begin a line and the biography is taken, not refused for a
// fifth line.
TEST_F(RetsudenEditTest, FourFullLinesWithMarksAreStoredAsCut) {
  CStartupRetsudenEditDlg dlg("張三", "", nullptr);
  const std::string comma = "，";
  const std::string typed = Chars(18) + comma + Chars(17) + Chars(17) + comma + Chars(18);
  WhenIdle({[&] {
               dlg.GetEdit().SetWindowText(typed.c_str());
               dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
             },
             // A refused text would leave the dialog open.
             [&] { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(std::string(dlg.GetRetsuden().GetString()),
            Chars(18) + "\n" + comma + Chars(17) + "\n" + Chars(17) + comma + "\n" + Chars(18));
}

TEST_F(RetsudenEditTest, CancelKeepsTheStoredText) {
  CStartupRetsudenEditDlg dlg("張三", "", nullptr);
  WhenIdle({[&] {
    dlg.GetEdit().SetWindowText(Chars(3).c_str());
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(std::string(dlg.GetRetsuden().GetString()), "");
}

// The biography editor stands laid out at both screen sizes, with a name of
// the most bytes an officer's record holds.
TEST_F(RetsudenEditTest, StandsLaidOutAtBothSizes) {
  OpenAtBothSizes([] { return std::make_unique<CStartupRetsudenEditDlg>("諸葛孔明", "", nullptr); });
}

}  // namespace
