// The visit dialog on screen: the officer visited last time is offered
// again, and how it looks.
#include <gtest/gtest.h>

#include "commands/player/InteractionCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "resources/PersonalDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/turn/TurnTestSupport.h"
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

// Opened from the menu at 1024 x 768, 贈與 and 拜訪 tell on their help line
// what lies under the pointer: the officer button's own line (how many may
// be chosen), and 執行's and 取消's.
TEST_F(InteractionDialogTest, TheHelpLineFollowsThePointerOverEachButton) {
  UsePlayerCommands();
  visitor_->SetGold(1000);
  tavo::win::SetScreenMode(1024, 768, false);
  for (int menuId : {33722, 33723}) {
    SCOPED_TRACE(menuId);
    CInteractionDlg* dlg = nullptr;
    std::vector<std::string> faults;
    std::vector<std::function<bool()>> steps;
    steps.push_back([&] {
      dlg = dynamic_cast<CInteractionDlg*>(CWnd::GetActiveWindow());
      return dlg != nullptr;
    });
    int ticks = 0;
    std::string wanted;
    for (int id : {6750, 6180, IDOK, IDCANCEL}) {
      steps.push_back([&, id] {
        CWnd* control = dlg->GetDlgItem(id);
        if (!control) return true;  // the other dialog's button
        CString help, line;
        EXPECT_TRUE(dlg->GetControlHelpText(id, help)) << id;
        SplitHelpText(help, &line, nullptr);
        wanted = line.GetString();
        const CRect r = WindowRectOf(control->m_hWnd);
        Input().MouseMove(r.CenterPoint().x, r.CenterPoint().y);
        ticks = 0;
        return true;
      });
      // The line comes on a help tick: waited for, a few ticks at most.
      steps.push_back([&, id] {
        if (!dlg->GetDlgItem(id)) return true;
        CString shown;
        dlg->GetHelpLine().GetWindowText(shown);
        if (wanted == shown.GetString()) return true;
        if (++ticks < 20) return false;
        faults.push_back("over " + std::to_string(id) + " the line reads " + shown.GetString());
        return true;
      });
    }
    steps.push_back([&] {
      dlg->EndDialog(IDCANCEL);
      return true;
    });
    WhenReady(std::move(steps));
    turntest::CRootTask root;
    ASSERT_TRUE(turntest::RunBelow(root, MakeRegisteredPlayerCommand(menuId, &root, visitor_, visitor_->GetToshi()), 40));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
  tavo::win::SetScreenMode(800, 600, false);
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
