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

}  // namespace
