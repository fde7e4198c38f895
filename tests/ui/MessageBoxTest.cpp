// The game's message box: its size follows the text and the button set, its
// buttons carry the hook's texts and end it with the standard codes.
#include <gtest/gtest.h>

#include "app/TavoApp.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AppServices.h"
#include "ui/GameMessageBox.h"

namespace {

struct Seen {
  int width = 0, height = 0;
  CString texts[2];
  CRect textRect;
  std::vector<int> visibleButtons;
};

class MessageBoxTest : public DialogTest {
 protected:
  static CGameMessageBox* ActiveBox() {
    return dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  // Records the open box, then acts on it.
  std::function<void()> Record(Seen* seen) {
    return [seen] {
      CGameMessageBox* box = ActiveBox();
      ASSERT_NE(box, nullptr);
      CRect r;
      box->GetClientRect(&r);
      seen->width = r.Width(), seen->height = r.Height();
      for (int i = 0; i < 2; ++i)
        if (CWnd* b = box->GetDlgItem(i == 0 ? IDOK : 1020)) b->GetWindowText(seen->texts[i]);
      for (int id : {IDOK, 1020, 1021})
        if (CWnd* b = box->GetDlgItem(id); b && b->IsWindowVisible()) seen->visibleButtons.push_back(id);
      box->GetTextStatic().GetWindowRect(&seen->textRect);
      box->ScreenToClient(&seen->textRect);
    };
  }
  std::function<void()> Click(int id) {
    return [this, id] { ClickOn(::GetDlgItem(ActiveBox()->m_hWnd, id)); };
  }
  std::function<void()> Press(int vk) {
    return [this, vk] { backend_->PressKey(vk); };
  }
};

TEST_F(MessageBoxTest, SizesTextsAndResultsOfTheHookKinds) {
  const char* kTenBytes = "ABCDEFGHIJ";
  const char* kThirtyBytes = "ABCDEFGHIJABCDEFGHIJABCDEFGHIJ";
  struct Case {
    UINT type;
    const char* text;
    int width, height;
    const char* first;
    const char* second;
    std::vector<int> buttons;
    int clicked;  // 0 first, 1 second
    int result;
  } cases[] = {
      // Buttons are 72 x 32: kind 0 needs 72 + 24, kinds 1 and 2 need 144 + 32.
      {MB_OK, kTenBytes, 120, 120, "關閉", "", {IDOK}, 0, IDOK},
      {MB_OKCANCEL,
       kTenBytes,
       176,
       120,
       "執行",
       "取消",
       {IDOK, 1020},
       1,
       IDCANCEL},
      {MB_YESNO, kTenBytes, 176, 120, "是", "否", {IDOK, 1020}, 0, IDYES},
      {MB_YESNO, kThirtyBytes, 272, 120, "是", "否", {IDOK, 1020}, 1, IDNO},
      {MB_OK, kThirtyBytes, 264, 120, "關閉", "", {IDOK}, 0, IDOK},
      {MB_OK, "A\nB\nC\nD", 48 + 48, 144, "關閉", "", {IDOK}, 0, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Seen seen;
    WhenIdle({Record(&seen), Click(c.clicked == 0 ? IDOK : 1020)});
    EXPECT_EQ(ShowGameMessageBox(c.text, c.type, 0), c.result);
    EXPECT_EQ(seen.width, c.width);
    EXPECT_EQ(seen.height, c.height);
    EXPECT_STREQ(seen.texts[0], c.first);
    if (c.buttons.size() > 1) {
      EXPECT_STREQ(seen.texts[1], c.second);
    }
    EXPECT_EQ(seen.visibleButtons, c.buttons);
  }
  EXPECT_EQ(ShowGameMessageBox("x", MB_ABORTRETRYIGNORE, 0), 0);  // left to the system box
}

TEST_F(MessageBoxTest, EscapeOnlyWhereTheKindHasCancel) {
  WhenIdle({Press(VK_ESCAPE)});
  EXPECT_EQ(ShowGameMessageBox("OK?", MB_OKCANCEL, 0), IDCANCEL);
  // Yes/No ignores Escape: the box is still there for the click.
  WhenIdle({Press(VK_ESCAPE), Click(1020)});
  EXPECT_EQ(ShowGameMessageBox("Yes?", MB_YESNO, 0), IDNO);
  WhenIdle({Press(VK_RETURN)});
  EXPECT_EQ(ShowGameMessageBox("Closed", MB_OK, 0), IDOK);
  // Enter presses the default button: the first (是 of a Yes/No box, as a
  // hunt's question takes it), or Cancel when it is second.
  WhenIdle({Press(VK_RETURN)});
  EXPECT_EQ(ShowGameMessageBox("Fight?", MB_YESNO, 0), IDYES);
  WhenIdle({Press(VK_RETURN)});
  EXPECT_EQ(ShowGameMessageBox("Go?", MB_OKCANCEL, 0), IDOK);
  WhenIdle({Press(VK_RETURN)});
  EXPECT_EQ(ShowGameMessageBox("Go?", MB_OKCANCEL | MB_DEFBUTTON2, 0), IDCANCEL);
}

TEST_F(MessageBoxTest, TextSitsCentredByItsLineCount) {
  struct Case {
    const char* text;
    int top;
  } cases[] = {{"one line", 28}, {"two\nlines", 20}, {"a\nb\nc\nd", 12}};
  for (const Case& c : cases) {
    Seen seen;
    WhenIdle({Record(&seen), Click(IDOK)});
    ShowGameMessageBox(c.text, MB_OK, 0);
    EXPECT_EQ(seen.textRect.top, c.top) << c.text;
    EXPECT_EQ(seen.textRect.left, (seen.width - seen.textRect.Width()) / 2);
  }
}

TEST_F(MessageBoxTest, SoundFromTheHighWordOfHelp) {
  const int images[3] = {3543, -1, -1};
  CGameMessageBox withSound(nullptr, "x", 0, 0x10005, images, nullptr, 0, nullptr, 4312);
  CGameMessageBox without(nullptr, "x", 0, 5, images, nullptr, 0, nullptr, 4312);
  EXPECT_EQ(withSound.GetSound(), 5);
  EXPECT_EQ(without.GetSound(), -1);
}

TEST_F(MessageBoxTest, TheHookPassesTheCallersHelpOn) {
  // A box asked for with a help id plays the sound its high word asks for.
  int sound = 0;
  WhenIdle({[&sound] { sound = ActiveBox()->GetSound(); }, Click(IDOK)});
  GameMessageBoxRequest request{"x", 0, nullptr, nullptr, 4312, POINT{-1, -1}};
  request.help = 0x10005;
  EXPECT_EQ(GameAppWindows().ShowMessageBox(request), IDOK);
  EXPECT_EQ(sound, 5);
}

TEST_F(MessageBoxTest, ButtonTextsAreFormatsWithoutArguments) {
  const int images[3] = {3543, 3513, -1};
  const char* texts[3] = {"%s%d", "100%%", nullptr};
  Seen seen;
  WhenIdle({Record(&seen), Click(IDOK)});
  CGameMessageBox box(nullptr, "x", 1, 0, images, texts, 0, nullptr, 4312);
  EXPECT_EQ(box.DoModal(), IDOK);
  EXPECT_STREQ(seen.texts[0], "OK");  // nothing to fill, an empty text: the template's stays
  EXPECT_STREQ(seen.texts[1], "100%");
}

TEST_F(MessageBoxTest, Golden) {
  tavo::test::RgbImage picture;
  WhenIdle({[&] { picture = ScreenPicture(WindowRectOf(::GetActiveWindow())); }, Click(IDOK)});
  ShowGameMessageBox("請選擇。", MB_OKCANCEL, 0);
  EXPECT_EQ(tavo::test::CompareGolden("ui_message_box", picture), "");
}

}  // namespace
