// The drill dialog on screen: the officers of a sample city chosen for the
// drill, and how it looks.
#include <gtest/gtest.h>

#include "commands/player/KunrenCommand.h"
#include "resources/CommandDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Toshi.h"

namespace {

// Opens the drill dialog modally over four officers and checks its controls, its grid text and a
// stored picture. SetUp gives the officers known soldiers and training, then the test collects
// what it needs while the dialog is open and judges it after DoModal returns.
class KunrenDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    SetGameDoc(world_.get());
    for (int i = 0; i < kToshiCount && officers_.GetCount() < 4; ++i) {
      CToshi* t = world_->Data().GetToshi(i);
      if (!IsValidToshi(t)) continue;
      t->GetServingBushou(officers_);
      city_ = t;
    }
    ASSERT_GE(officers_.GetCount(), 4);
    officers_.Truncate(4);
    for (int i = 0; i < 4; ++i) {
      officers_.GetAt(i)->SetSoldiersRaw(3000);
      // Training runs 30, 40, 50, 60, so the last officer's 60 is what the grid search looks for.
      officers_.GetAt(i)->SetTrainingRaw(30 + 10 * i);
      officers_.GetAt(i)->SetActionPoints(200);
    }
  }
  CBushouList officers_{50};
  CToshi* city_ = nullptr;
};

TEST_F(KunrenDialogTest, TheApproverSeesEveryoneChosen) {
  CKunrenDlg dlg(officers_.GetAt(0), city_, officers_, nullptr);
  dlg.SetMode(2);
  // Both flags start at the opposite of what is expected, so idle steps that never ran would fail
  // the test.
  BOOL chooseEnabled = TRUE, executeEnabled = FALSE;
  std::string grid;
  tavo::test::RgbImage picture;
  // Queued before DoModal, which blocks; the last step must end the dialog, after the picture is
  // taken.
  WhenIdle({[&] {
              chooseEnabled = dlg.GetDlgItem(CKunrenDlg::kChooseId)->IsWindowEnabled();
              executeEnabled = dlg.GetExecuteButton().IsWindowEnabled();
              CString t;
              dlg.GetDlgItem(CKunrenDlg::kGridId)->GetWindowText(t);
              grid = t.GetString();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(chooseEnabled);
  EXPECT_TRUE(executeEnabled);
  EXPECT_EQ(dlg.GetChosen().GetCount(), 4);
  EXPECT_NE(grid.find(officers_.GetAt(3)->GetName()), std::string::npos);
  EXPECT_NE(grid.find(" 60"), std::string::npos) << "names with their training";
  EXPECT_EQ(tavo::test::CompareGolden("commands_drill_dialog", picture), "");
}

}  // namespace
