// The edit control: a limit in bytes, Big5 typed through the text-input
// bridge, caret and selection on character boundaries.
#include <string>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

class CtrlEdit : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    host_ = MakeHost(0, 0, 300, 200);
    edit_ = MakeControl(host_, WC_EDIT, "", ES_AUTOHSCROLL | WS_TABSTOP, 10, 10, 120, 24, 5020);
    SetFocus(edit_);
  }
  std::string Text() const {
    char buf[256];
    int n = GetWindowText(edit_, buf, sizeof buf);
    return std::string(buf, static_cast<std::size_t>(n));
  }
  std::pair<int, int> Sel() const {
    DWORD a = 0, b = 0;
    SendMessage(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return {static_cast<int>(a), static_cast<int>(b)};
  }
  void Type(const std::string& utf8) {
    backend_->Type(utf8);
    Drain();
  }
  HWND host_ = nullptr, edit_ = nullptr;
};

TEST_F(CtrlEdit, RefusesInputBeyondItsByteLimitAndNeverKeepsHalfACharacter) {
  SendMessage(edit_, EM_LIMITTEXT, 5, 0);
  Type("ab\xE4\xB8\xAD");  // ab中: four bytes
  EXPECT_EQ(Text(), "ab\xA4\xA4");
  Type("\xE6\x96\x87");  // 文: two more bytes do not fit in one
  EXPECT_EQ(Text(), "ab\xA4\xA4");
  EXPECT_EQ(Log().Count(WM_COMMAND, EN_MAXTEXT), 1);
  EXPECT_EQ(backend_->Beeps(), 1);
  Type("c");
  EXPECT_EQ(Text(),
            "ab\xA4\xA4"
            "c");
  EXPECT_EQ(Log().Count(WM_COMMAND, EN_CHANGE), 4);  // a, b, 中, c

  // A lead byte whose trail never comes is dropped; the next byte stands alone.
  SetWindowText(edit_, "");
  SendMessage(edit_, WM_CHAR, 0xA4, 1);
  SendMessage(edit_, WM_CHAR, '1', 1);  // not a trail byte
  EXPECT_EQ(Text(), "1");
  SendMessage(edit_, WM_CHAR, 0xA4, 1);
  SetFocus(host_);  // losing the focus drops it too
  SetFocus(edit_);
  SendMessage(edit_, WM_CHAR, 0xA4, 1);
  SendMessage(edit_, WM_CHAR, 0xA4, 1);
  EXPECT_EQ(Text(), "1\xA4\xA4");
  // Text Big5 cannot hold is refused whole.
  Type("y\xF0\x9F\x98\x80");
  EXPECT_EQ(Text(), "1\xA4\xA4");
}

TEST_F(CtrlEdit, CaretSelectionAndDeletionMoveByWholeCharacters) {
  SetWindowText(edit_,
                "a\xA4\xA4"
                "b");                   // a中b
  SendMessage(edit_, EM_SETSEL, 2, 2);  // inside 中: snapped to its start
  EXPECT_EQ(Sel(), (std::pair<int, int>{1, 1}));
  Key(VK_RIGHT);
  EXPECT_EQ(Sel(), (std::pair<int, int>{3, 3}));
  Type("\b");  // backspace takes the whole double-byte character
  EXPECT_EQ(Text(), "ab");
  Key(VK_HOME);
  WithKey(VK_SHIFT, VK_END);
  EXPECT_EQ(Sel(), (std::pair<int, int>{0, 2}));
  Type("\xE4\xB8\xAD");  // replaces the selection
  EXPECT_EQ(Text(), "\xA4\xA4");
  Key(VK_LEFT);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "");
  // Read-only: typing and deleting do nothing.
  SetWindowText(edit_, "z");
  SendMessage(edit_, EM_SETREADONLY, TRUE, 0);
  Type("q");
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "z");
}

TEST_F(CtrlEdit, ClickPlacesTheCaretAndTheMfcWrapperSpeaksForIt) {
  CEdit edit;
  ASSERT_TRUE(edit.SubclassWindow(edit_));
  edit.SetWindowText("abcd");
  edit.LimitText(3);
  EXPECT_EQ(edit.GetLimitText(), 3u);
  Click(edit_, 2 + 8 * 2 + 1, 12);  // 8 pixels a single-byte character: after "ab"
  int a = 0, b = 0;
  edit.GetSel(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  edit.SetSel(0, -1);
  edit.ReplaceSel("\xA4\xA4\xA4\xA4");  // 中中: only whole characters that fit
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(std::string(text.GetString()), "\xA4\xA4");
  edit.UnsubclassWindow();
}

}  // namespace
}  // namespace ctrltest
