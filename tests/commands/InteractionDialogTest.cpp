// The visit dialog on screen: the officer visited last time is offered
// again, and how it looks.
#include <gtest/gtest.h>

#include "commands/player/InteractionCommands.h"
#include "resources/PersonalDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Toshi.h"

namespace {

class InteractionDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
    SetGameDoc(world_.get());
    visitor_ = Officers(1).GetAt(0);
    visitor_->SetPlayerIndex(0);
    visitor_->TakePlayerSlot(0);
    visitor_->SetActionPoints(100);
    ASSERT_GT(CollectInteractionTargets(candidates_, visitor_), 2);
  }
  void TearDown() override {
    for (int k = 0; k < 3; ++k) RememberInteraction(k, nullptr);
    ListTest::TearDown();
  }
  CBushouList candidates_{50};
  CBushou* visitor_ = nullptr;
};

TEST_F(InteractionDialogTest, VisitOffersTheOfficerVisitedLastTime) {
  CBushou* last = candidates_.GetAt(2);
  RememberInteraction(kInteractionVisit, last);
  CVisitDlg dlg(visitor_, candidates_, nullptr);
  CBushou* offered = nullptr;
  bool canVisit = false;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              offered = dlg.GetChosen();
              canVisit = dlg.CanExecute();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(offered, last);
  EXPECT_TRUE(canVisit);
  EXPECT_EQ(tavo::test::CompareGolden("commands_visit_dialog", picture), "");
}

// The gift's help line, the longest of the three dialogs', shows whole
// with the pointer over the dialog, its closing mark too.
TEST_F(InteractionDialogTest, GiftShowsItsWholeHelpLine) {
  CGiftDlg dlg(visitor_, candidates_, nullptr);
  CString line;
  tavo::test::RgbImage picture;
  // The game's application font 1, which the help line takes from the
  // application: the tests' host has none to give.
  LOGFONT lf{};
  lf.lfHeight = -12;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  CFont small;
  ASSERT_TRUE(small.CreateFontIndirect(&lf));
  WhenIdle({[&] {
              dlg.GetHelpLine().SetFont(small, FALSE);
              const CRect window = WindowRectOf(dlg.m_hWnd);
              backend_->MouseMove(window.left + 40, window.top + 60);
              backend_->Advance(100);
            },
            [&] {
              dlg.GetHelpLine().GetWindowText(line);
              picture = DialogPicture(dlg);
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  CString own;
  ASSERT_TRUE(dlg.GetControlHelpText(static_cast<int>(dlg.GetIDD()), own));
  EXPECT_FALSE(line.IsEmpty());
  EXPECT_STREQ(line, own);
  EXPECT_EQ(tavo::test::CompareGolden("commands_gift_dialog", picture), "");
}

// With one candidate he is offered and there is nobody else to choose:
// the choose button is off; with several it is on.
TEST_F(InteractionDialogTest, OneCandidateLeavesNothingToChoose) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    CBushouList some(50);
    for (int i = 0; i < count; ++i) some.AddTail(candidates_.GetAt(i));
    CVisitDlg dlg(visitor_, some, nullptr);
    bool canChoose = false;
    CBushou* offered = nullptr;
    WhenIdle({[&] {
                canChoose = dlg.GetDlgItem(6750)->IsWindowEnabled();
                offered = dlg.GetChosen();
              },
              [&] { dlg.EndDialog(IDCANCEL); }});
    dlg.DoModal();
    EXPECT_EQ(canChoose, count > 1);
    EXPECT_EQ(offered, count == 1 ? candidates_.GetAt(0) : NoneBushou());
  }
}

}  // namespace
