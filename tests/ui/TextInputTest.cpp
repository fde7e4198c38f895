// The text input: the byte limit, the result in the caller's buffer, cancel
// leaving it alone, the double-byte rule for names, and the input method
// following the focus.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/text/Big5.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GameMessageBox.h"
#include "ui/TextInputDlg.h"

namespace {

class TextInputTest : public DialogTest {
 protected:
  static CTextInputDlg* Active() {
    return dynamic_cast<CTextInputDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  std::function<void()> Type(const char* utf8) {
    return [this, utf8] { backend_->Type(utf8); };
  }
  std::function<void()> Press(int vk) {
    return [this, vk] { backend_->PressKey(vk); };
  }
};

TEST_F(TextInputTest, ByteLimitAndZeroTerminatedResult) {
  char buffer[13];
  std::memset(buffer, 'x', sizeof buffer);
  buffer[0] = '\0';
  CTextInputDlg dlg(buffer, sizeof buffer, 12, "Name?", nullptr, nullptr);
  CString shown;
  WhenIdle({Type("ABCDEFGHIJKLMNOP"), [&] { Active()->GetEdit().GetWindowText(shown); }, Press(VK_RETURN)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(shown, "ABCDEFGHIJKL");
  EXPECT_STREQ(buffer, "ABCDEFGHIJKL");
}

// A title takes at most eight full-width characters (a 17-byte buffer,
// 16 bytes of input): typed whole, they stand whole in the edit line (the
// layout audit looks it over as the dialog closes).
TEST_F(TextInputTest, ATitleOfEightFullWidthCharactersStandsWholeInTheLine) {
  char buffer[17] = "";
  CTextInputDlg dlg(buffer, sizeof buffer, 16, "", nullptr, nullptr);
  CString shown;
  WhenIdle({Type("國龍國龍國龍國龍"), [&] { Active()->GetEdit().GetWindowText(shown); }, Press(VK_RETURN)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown.GetLength(), 16);
  EXPECT_EQ(std::strlen(buffer), 16u);
}

TEST_F(TextInputTest, CancelLeavesTheBufferAlone) {
  char buffer[8] = "old";
  CTextInputDlg dlg(buffer, sizeof buffer, 7, "", nullptr, nullptr);
  WhenIdle({Type("new"), Press(VK_ESCAPE)});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_STREQ(buffer, "old");
}

TEST_F(TextInputTest, NamesMustBeDoubleByteOnly) {
  EXPECT_TRUE(IsDoubleByteOnly("\xB1\x69\xA4\x54"));  // 張三
  EXPECT_FALSE(
      IsDoubleByteOnly("\xB1\x69"
                       "A"));
  EXPECT_FALSE(IsDoubleByteOnly("\xB1"));  // a lead byte alone
  char buffer[13] = "";
  CTextInputDlg dlg(buffer, sizeof buffer, 12, "", &ValidateDoubleByteName, nullptr);
  CString told;
  bool stillOpen = false;
  WhenIdle({Type("AB"), Press(VK_RETURN),
            [&] {
              auto* box = dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
              ASSERT_NE(box, nullptr);
              box->GetTextStatic().GetWindowText(told);
              backend_->PressKey(VK_RETURN);
            },
            [&] {
              stillOpen = Active() == &dlg;
              Active()->GetEdit().SetWindowText("");
            },
            Type("張三"), Press(VK_RETURN)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(told, "\xA9\x6D\xA6\x57\xA5\x75\xAF\xE0\xA8\xCF\xA5\xCE\xA4\xA4\xA4\xE5\xA6\x72\xA1\x43");
  EXPECT_TRUE(stillOpen);
  EXPECT_STREQ(buffer, "\xB1\x69\xA4\x54");
}

TEST_F(TextInputTest, InputMethodFollowsTheFocus) {
  CDesktopTwin desktop;
  char buffer[8] = "";
  CTextInputDlg dlg(buffer, sizeof buffer, 7, "", nullptr, nullptr);
  bool openInEdit = false, openOnButton = true;
  WhenIdle({[&] { openInEdit = Active()->GetEdit().IsImeOpen(); }, Press(VK_TAB),
            [&] {
              openOnButton = Active()->GetEdit().IsImeOpen();
              backend_->PressKey(VK_ESCAPE);
            }});
  dlg.DoModal();
  EXPECT_TRUE(openInEdit);
  EXPECT_FALSE(openOnButton);
  EXPECT_EQ(desktop.switches, (std::vector<bool>{true, false}));
}

TEST_F(TextInputTest, InstalledInputMethodFollowsTheLineAndTypedChineseArrivesAsBig5) {
  UseGameDialogs();
  char buffer[16] = "";
  CTextInputDlg dlg(buffer, sizeof buffer, 14, "", nullptr, nullptr);
  bool onInEdit = false, onOnButton = true;
  int beeps = 0;
  WhenIdle({[&] { onInEdit = backend_->TextInputOn(); }, Type("\xE6\xBC\xA2\xE5\xAD\x97" /* 漢字 */),
            [&] { beeps = backend_->Beeps(); }, Type("\xF0\x9F\x98\x80" /* an emoji: no Big5 */),
            [&] { beeps = backend_->Beeps() - beeps; }, Press(VK_TAB),
            [&] {
              onOnButton = backend_->TextInputOn();
              backend_->PressKey(VK_RETURN);
            }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  RemoveGameDialogs();
  EXPECT_TRUE(onInEdit);
  EXPECT_FALSE(onOnButton);
  EXPECT_EQ(beeps, 1);                       // refused whole, with a beep
  EXPECT_STREQ(buffer, "\xBA\x7E\xA6\x72");  // 漢字 in Big5, nothing else
}

// The text input stands laid out at both screen sizes, with the new force's
// question of two lines in its prompt.
TEST_F(TextInputTest, StandsLaidOutAtBothSizes) {
  char buffer[13] = {};
  std::string prompt;
  ASSERT_TRUE(text::Utf8ToBig5("請輸入勢力名稱，\n最多為6個全形字。", prompt));
  OpenAtBothSizes([&] { return std::make_unique<CTextInputDlg>(buffer, sizeof buffer, 12, prompt.c_str(), nullptr, nullptr); });
}

}  // namespace
