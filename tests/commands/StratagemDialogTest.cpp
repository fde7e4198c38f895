// The 攏絡 dialog on screen with one participant and one target of the
// sample world: both preselected, neither button to press, execute ready.
#include <gtest/gtest.h>

#include "commands/player/StratagemCommands.h"
#include "resources/StratagemDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Opens the winning-over dialog with one participant and one target and checks what it shows and
// what it hands back. SetUp picks the three officers from the sample world. Each test builds its
// lists from them, queues steps with WhenIdle and only then calls DoModal, which blocks until a
// step closes the dialog. Window state is therefore read inside the steps, and the chosen officers
// after the dialog has ended.
class StratagemDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kStratagemDialogTemplates, resources::kStratagemDialogTemplateCount);
    SetGameDoc(world_.get());
    // The acting ruler's first vassal goes against an officer of the next force.
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (!IsValidBushou(b)) continue;
      if (!IsValidBushou(ruler_) && b->IsStatusIn(0x01)) ruler_ = b;
    }
    ASSERT_TRUE(IsValidBushou(ruler_));
    // A second pass, because both picks compare their force with the ruler's, who must be known
    // first. The first match wins in each role.
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (!IsValidBushou(b) || !b->IsStatusIn(0x0E)) continue;
      if (b->GetKunshu() == ruler_->GetKunshu() && !IsValidBushou(participant_)) participant_ = b;
      if (b->GetKunshu() != ruler_->GetKunshu() && !IsValidBushou(target_)) target_ = b;
    }
    ASSERT_TRUE(IsValidBushou(participant_) && IsValidBushou(target_));
    participant_->SetActionPoints(200);
    ruler_->SetActionPoints(200);
  }
  CBushou* ruler_ = nullptr;
  CBushou* participant_ = nullptr;
  CBushou* target_ = nullptr;
};

TEST_F(StratagemDialogTest, OneParticipantAndOneTargetArePreselected) {
  CBushouList participants(50), targets(620);
  participants.AddTail(participant_);
  targets.AddTail(target_);
  CStratagemDlg dlg(CMD_WIN_OVER, ruler_, ruler_->GetToshi(), participants, targets, nullptr);
  // Each flag starts at the opposite of what is expected, so a step that did not run fails the
  // test.
  BOOL participantButton = TRUE, targetButton = TRUE, executeEnabled = FALSE;
  std::string targetName;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              participantButton = dlg.GetDlgItem(CStratagemDlg::kParticipantId)->IsWindowEnabled();
              targetButton = dlg.GetDlgItem(dlg.GetTargetButtonId())->IsWindowEnabled();
              executeEnabled = dlg.GetExecuteButton().IsWindowEnabled();
              CString t;
              dlg.GetDlgItem(dlg.GetTargetNameId())->GetWindowText(t);
              targetName = t.GetString();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(participantButton);
  EXPECT_FALSE(targetButton);
  EXPECT_TRUE(executeEnabled);
  EXPECT_EQ(targetName, target_->GetName());
  EXPECT_EQ(dlg.GetChosenParticipant(), participant_);
  EXPECT_EQ(dlg.GetChosenTarget(), target_);
  EXPECT_EQ(tavo::test::CompareGolden("commands_winover_dialog", picture), "");
}

// The lists are the same as in the preselection test, so this shows that a cancel drops a choice
// already made.
TEST_F(StratagemDialogTest, CancelYieldsNoChoice) {
  CBushouList participants(50), targets(620);
  participants.AddTail(participant_);
  targets.AddTail(target_);
  CStratagemDlg dlg(CMD_WIN_OVER, ruler_, ruler_->GetToshi(), participants, targets, nullptr);
  WhenIdle({[&] { dlg.OnCancel(); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(IsValidBushou(dlg.GetChosenParticipant()));
  // The target comes back as a base type, since other stratagems aim at cities; the cast gives
  // null for no target as well as for anything but an officer.
  EXPECT_FALSE(IsValidBushou(dynamic_cast<CBushou*>(dlg.GetChosenTarget())));
}

}  // namespace
