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
    Drain();  // typed into the edit as it shows
    backend_->Type(utf8);
    Drain();
  }
  HWND host_ = nullptr, edit_ = nullptr;
};

TEST_F(CtrlEdit, RefusesInputBeyondItsByteLimitAndNeverKeepsHalfACharacter) {
  SendMessage(edit_, EM_LIMITTEXT, 5, 0);
  Type("ab\xE4\xB8\xAD");  // ab中: four bytes
  EXPECT_EQ(Text(), "ab中");
  Type("\xE6\x96\x87");  // 文: two more bytes do not fit in one
  EXPECT_EQ(Text(), "ab中");
  EXPECT_EQ(Log().Count(WM_COMMAND, EN_MAXTEXT), 1);
  EXPECT_EQ(backend_->Beeps(), 1);
  Type("c");
  EXPECT_EQ(Text(),
            "ab中"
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
  EXPECT_EQ(Text(), "1中");
  // Text Big5 cannot hold is refused whole.
  Type("y\xF0\x9F\x98\x80");
  EXPECT_EQ(Text(), "1中");
}

TEST_F(CtrlEdit, CaretSelectionAndDeletionMoveByWholeCharacters) {
  SetWindowText(edit_,
                "a中"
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
  EXPECT_EQ(Text(), "中");
  Key(VK_LEFT);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "");
  // Ctrl+A selects everything; A alone selects nothing.
  SetWindowText(edit_, "a中b");
  SendMessage(edit_, EM_SETSEL, 1, 1);
  Key('A');
  EXPECT_EQ(Sel(), (std::pair<int, int>{1, 1}));
  WithKey(VK_CONTROL, 'A');
  EXPECT_EQ(Sel(), (std::pair<int, int>{0, 4}));
  Type("x");
  EXPECT_EQ(Text(), "x");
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
  edit.ReplaceSel("中中");  // only whole characters that fit
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(std::string(text.GetString()), "中");
  edit.UnsubclassWindow();
}

TEST_F(CtrlEdit, MultiLineKeepsCrLfTakesReturnWhenAskedAndScrollsToTheCaret) {
  // Three lines of 16-pixel text show in 50 pixels; the host is the dialog.
  HWND dialog = host_;
  DestroyWindow(edit_);
  struct Case {
    DWORD style;
    std::string typed;  // after "ab", Return, "c"
    int oks;            // Return went to the dialog's OK instead
  } cases[] = {{ES_MULTILINE | ES_WANTRETURN, "ab\r\nc", 0}, {ES_MULTILINE, "abc", 1}, {0, "abc", 1}};
  for (const Case& c : cases) {
    HWND e = MakeControl(dialog, WC_EDIT, "", c.style | WS_TABSTOP, 10, 10, 150, 50, 6000);
    SetFocus(e);
    DrainDialog(dialog);  // the new edit is on the screen before the typing
    Log().events.clear();
    backend_->Type("ab");
    backend_->PressKey(VK_RETURN);
    backend_->Type("c");
    DrainDialog(dialog);
    char buf[64];
    int n = GetWindowText(e, buf, sizeof buf);
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), c.typed) << c.style;
    int oks = 0;
    for (const Event& ev : Log().Of(WM_COMMAND))
      if (ev.id == IDOK) ++oks;
    EXPECT_EQ(oks, c.oks) << c.style;
    DestroyWindow(e);
  }
  HWND e = MakeControl(dialog, WC_EDIT, "", ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, 10, 10, 150, 50, 6001);
  SetWindowText(e, "one\r\ntwo\r\n中文\r\nfour\r\nfive");
  EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 2, 0), 10);
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 11, 0), 2);
  SetFocus(e);
  // End of line 0, then down three lines: the caret lands on line 3 and the
  // view scrolls so that it shows.
  SendMessage(e, EM_SETSEL, 0, 0);
  Drain();  // the new edit is on the screen before the keys
  backend_->PressKey(VK_END);
  for (int i = 0; i < 3; ++i) backend_->PressKey(VK_DOWN);
  Drain();
  auto [from, to] = std::pair<DWORD, DWORD>{};
  SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, to, 0), 3);
  EXPECT_GE(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  // Backspace at a line's start takes the CR LF whole, never half of it.
  SendMessage(e, EM_SETSEL, 10, 10);
  backend_->PressKey(VK_BACK);
  Drain();
  char buf[64];
  int n = GetWindowText(e, buf, sizeof buf);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), "one\r\ntwo中文\r\nfour\r\nfive");
  // Scrolling by lines stops at the ends.
  SendMessage(e, EM_LINESCROLL, 0, -10);
  EXPECT_EQ(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  SendMessage(e, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessage(e, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);  // 4 lines, 3 show
}

TEST_F(CtrlEdit, CompositionShowsAtTheCaretAndOnlyTypedTextIsKept) {
  using tavo::backend::InputEvent;
  auto composing = [&](const char* utf8) {
    InputEvent ev = InputEvent::Of(InputEvent::Type::Composition);
    ev.text = utf8;
    backend_->Push(ev);
    Drain();
  };
  RECT r;
  GetWindowRect(edit_, &r);
  auto inkIn = [&] {
    // Dark pixels of the edit's text area on the screen.
    const Surface& s = tavo::win::GetScreenSurface();
    int n = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
      for (int x = r.left + 2; x < r.right - 2; ++x)
        if ((s.pixels[y * (s.pitchBytes / 2) + x] & 0x7FFF) < 0x0C63) ++n;
    return n;
  };
  Drain();
  const int empty = inkIn();  // the caret alone
  composing("\xE6\xBC\xA2");  // 漢, still being composed
  EXPECT_EQ(tavo::win::GetComposition(), "漢");
  EXPECT_GT(inkIn(), empty);  // shown at the caret
  EXPECT_EQ(Text(), "");      // but not in the text
  composing("");
  Type("\xE6\xBC\xA2");
  EXPECT_EQ(Text(), "漢");
  EXPECT_EQ(tavo::win::GetComposition(), "");
}

}  // namespace
}  // namespace ctrltest
