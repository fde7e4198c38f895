// With the game's dialogs installed, the document's questions open them:
// the choice menu and the text input answer what the player did.
#include <gtest/gtest.h>

#include "app/ApplicationServices.h"
#include "app/RecordingDocDisplay.h"
#include "app/TavoDoc.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/SelectDlg.h"
#include "ui/TextInputDlg.h"
#include "ui/VOCtrlDlg.h"
#include "world/PresentationRecorder.h"

namespace {

class DocQuestionsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseGameDialogs();
    tavoDoc_ = std::make_unique<CTavoDoc>();
  }
  void TearDown() override {
    tavoDoc_.reset();
    RemoveGameDialogs();
    DialogTest::TearDown();
  }
  template <class D>
  static D* Active() {
    return dynamic_cast<D*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  std::unique_ptr<CTavoDoc> tavoDoc_;
};

TEST_F(DocQuestionsTest, AChoiceIsTheClickedItem) {
  int shown = 0;
  CString caption;
  WhenIdle({[&] {
    CSelectDlg* menu = Active<CSelectDlg>();
    ASSERT_NE(menu, nullptr);
    shown = menu->GetItemCount();
    menu->GetCaption().GetWindowText(caption);
    ClickOn(::GetDlgItem(menu->m_hWnd, CSelectDlg::kFirstButtonId + 2));
  }});
  EXPECT_EQ(Services().presenter->AskChoice("pick", {"A", "B", "C"}), 2);
  EXPECT_EQ(shown, 3);
  EXPECT_STREQ(caption, "pick");
  // Nothing to choose: nothing opens and nothing is chosen (the menu's
  // cancel is not the item of that number).
  EXPECT_EQ(Services().presenter->AskChoice("none", {}), kNothingChosen);
}

TEST_F(DocQuestionsTest, TextInputAnswersOkWithTheTextOrCancel) {
  CString text;
  WhenIdle({[&] { backend_->Type("XY"); }, [&] { backend_->PressKey(VK_RETURN); }});
  EXPECT_EQ(Services().presenter->InputText("name?", text, 13, 12), 1);
  EXPECT_STREQ(text, "XY");

  WhenIdle({[&] { backend_->Type("Z"); }, [&] { backend_->PressKey(VK_ESCAPE); }});
  EXPECT_EQ(Services().presenter->InputText("name?", text, 13, 12), 0);
  EXPECT_STREQ(text, "XY");
}

// The game's display opens its windows and keeps the same record of each
// call as the recording twin does (a war status without cities opens
// nothing, but is recorded all the same).
TEST_F(DocQuestionsTest, TheGamesDisplayKeepsTheRecordingTwinsRecord) {
  CDocDisplay& shown = *AppServices().display;
  ASSERT_TRUE(shown.ShowsWindows());
  EXPECT_FALSE(RecordingDocDisplay().ShowsWindows());
  CRecordingPresenter& record = PresenterRecord();
  auto calls = [&](CDocDisplay& display) {
    record.ClearRecord();
    display.ShowPictureMessage(nullptr, 3619, "P", 87);
    display.ShowPicture(9);
    display.ShowWarStatus(nullptr, 8);
    display.ShowWarStatusEx("W", -1, 2, 3, 4, 5, 6, 1);
    return record.Lines();
  };
  const std::vector<std::string> recorded = calls(RecordingDocDisplay());
  bool pictureMessageShown = false;
  WhenIdle({[&] {
    auto* window = Active<CPictureMessageDlg>();
    pictureMessageShown = window != nullptr;
    if (window) window->EndDialog(IDOK);
  }});
  EXPECT_EQ(calls(shown), recorded);
  EXPECT_TRUE(pictureMessageShown);
  EXPECT_EQ(recorded.size(), 4u);
  record.ClearRecord();
}

// A picture message through the world's presenter opens the game's picture
// message window with that picture, not a message window framed by it, and
// keeps the same record as the recording twin.
TEST_F(DocQuestionsTest, ThePresentersPictureMessageIsTheGamesPictureWindow) {
  CRecordingPresenter& record = PresenterRecord();
  record.ClearRecord();
  CRecordingPresenter twin;
  twin.ShowPictureMessage(3304, "fall", 87);
  int picture = -1;
  bool framedMessage = false;
  WhenIdle({[&] {
    CWnd* active = CWnd::FromHandlePermanent(::GetActiveWindow());
    auto* window = dynamic_cast<CPictureMessageDlg*>(active);
    framedMessage = active && !window;
    if (window) picture = window->GetPicture();
    if (auto* any = dynamic_cast<CDialog*>(active)) any->EndDialog(IDOK);
  }});
  Services().presenter->ShowPictureMessage(3304, "fall", 87);
  EXPECT_FALSE(framedMessage);
  EXPECT_EQ(picture, 3304);
  EXPECT_EQ(record.Lines(), twin.Lines());
  record.ClearRecord();
}

}  // namespace
