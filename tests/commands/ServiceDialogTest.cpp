// The independence dialog on screen: six followers chosen, shown in its
// five-by-two grid.
#include <gtest/gtest.h>

#include "commands/player/ServiceCommands.h"
#include "resources/ServiceDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Toshi.h"

namespace {

// Runs CFollowerDlg modally against a small world and reads back what it shows and what it keeps.
// The fixture registers the dialog templates, then splits seven officers into a governor and six
// followers. A test queues steps with WhenIdle before DoModal blocks; they act on the open dialog,
// and the last one closes it so that DoModal can return.
class ServiceDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kServiceDialogTemplates, resources::kServiceDialogTemplateCount);
    SetGameDoc(world_.get());
    CBushouList all = Officers(7);
    ASSERT_EQ(all.GetCount(), 7);
    governor_ = all.GetAt(0);
    governor_->SetActionPoints(100);
    // Index 0 went to the governor, so 1 to 6 give the six followers.
    for (int i = 1; i < 7; ++i) followers_.AddTail(all.GetAt(i));
  }
  CBushou* governor_ = nullptr;
  CBushouList followers_{50};
};

TEST_F(ServiceDialogTest, IndependenceWithSixFollowersInItsGrid) {
  CFollowerDlg dlg(CMD_INDEPENDENCE, governor_, followers_, nullptr);
  bool canExecute = false;
  CString grid;
  tavo::test::RgbImage picture;
  // The button state and grid text are copied while the dialog is open, because its windows are
  // gone once DoModal returns.
  WhenIdle({[&] {
              dlg.SetChosen(followers_);
              dlg.RequestUpdate(CMainCommandDlg::kUpdateAll, TRUE);
              canExecute = dlg.GetExecuteButton().IsWindowEnabled();
              grid = dlg.GetGridText();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(canExecute);
  EXPECT_EQ(dlg.GetChosen().GetCount(), 6);
  for (CGameObject* o : followers_) EXPECT_NE(grid.Find(static_cast<CBushou*>(o)->GetName()), -1);
  EXPECT_EQ(tavo::test::CompareGolden("commands_independence_dialog", picture), "");
}

// Cancelling forgets the choice, so nothing is founded with it.
TEST_F(ServiceDialogTest, CancelEmptiesTheChosenFollowers) {
  CFollowerDlg dlg(CMD_RAISE_ARMY, governor_, followers_, nullptr);
  WhenIdle({[&] { dlg.SetChosen(followers_); }, [&] { dlg.OnCancel(); }});
  dlg.DoModal();
  EXPECT_EQ(dlg.GetChosen().GetCount(), 0);
}

}  // namespace
