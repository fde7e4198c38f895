// 訓練: from its menu id through the drill dialog to the training, the
// choice the dialog offers, the approver's read-only dialog and the reasons.
#include <gtest/gtest.h>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/player/KunrenCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Answers the drill dialog in place of a player. The twin takes a plain function, so Run finds its
// instance through the static current; a second DrillScript alive at the same time would take over
// the first one's dialogs.
struct DrillScript {
  DrillScript() {
    dialogTwin.city = &Run;
    current = this;
  }
  ~DrillScript() { current = nullptr; }
  static int Run(CCityCommandDlg& dlg) {
    DrillScript* s = current;
    s->modes.push_back(dlg.GetMode());
    // Any other city dialog is answered with 0, though its mode has already been recorded.
    auto* d = dynamic_cast<CKunrenDlg*>(&dlg);
    if (!d) return 0;
    d->InitChoice();
    // Read before the pick is applied, so it shows what InitChoice chose by itself; chosen is read
    // afterwards and shows how much of the pick the dialog kept.
    s->preselected = d->GetChosen().GetCount();
    s->couldChoose = d->CanChoose();
    s->limit = d->ChoiceLimit();
    if (s->pick) d->SetChosen(*s->pick);
    s->chosen = d->GetChosen().GetCount();
    // The mode was pushed above, so the first dialog has n = 0. With answers {1, 2} the first
    // dialog gets 1 and the second 2; a third would fall back to answer.
    const std::size_t n = s->modes.size() - 1;
    return n < s->answers.size() ? s->answers[n] : s->answer;
  }
  static inline DrillScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  // Must stay below dialogTwin: it is built from the twin, and members are destroyed in reverse
  // order, so it goes first.
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  int answer = 1;
  std::vector<int> answers;  // per dialog, before `answer`
  const CBushouList* pick = nullptr;
  std::vector<int> modes;
  int preselected = -1, chosen = -1, limit = -1;
  bool couldChoose = false;
};

// All four officers start with soldiers and with training at 40, so a value above 40 means a drill
// took place.
struct Drill : World {
  Drill() {
    UsePlayerCommands();
    for (CBushou* b : {gov, gen[0], gen[1], gen[2]}) {
      b->SetSoldiersRaw(5000);
      b->SetTrainingRaw(40);
    }
  }
  GameApprovers approvers;
};

}  // namespace

TEST(KunrenCommand, FromItsIdThroughTheDialog) {
  Drill w;
  w.MakePlayer(w.gov);
  DrillScript script;
  const CBushouList two = w.List({w.gen[0], w.gen[1]});
  script.pick = &two;
  CTask* cmd = MakeRegisteredPlayerCommand(33524, &w.root, w.gov, w.city);
  ASSERT_NE(dynamic_cast<CKunrenCommand*>(cmd), nullptr);
  ASSERT_TRUE(cmd->RunCheck(-1));
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.modes, std::vector<int>{0});
  EXPECT_EQ(script.preselected, 0) << "several candidates: nothing chosen yet";
  EXPECT_TRUE(script.couldChoose);
  EXPECT_GT(w.gen[0]->GetTraining(), 40);
  EXPECT_GT(w.gen[1]->GetTraining(), 40);
  EXPECT_EQ(w.gen[2]->GetTraining(), 40);
  // Ten points for each of the two drilled officers, paid by the governor who gave the order, not
  // by them.
  EXPECT_EQ(w.gov->GetActionPoints(), 200 - 2 * 10);
}

TEST(KunrenCommand, OneTrainableOfficerIsPreselected) {
  Drill w;
  w.MakePlayer(w.gov);
  // Leaves gen[0], still at 40, as the one officer with something to learn.
  for (CBushou* b : {w.gov, w.gen[1], w.gen[2]}) b->SetTrainingRaw(100);
  DrillScript script;
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33524, &w.root, w.gov, w.city)));
  EXPECT_EQ(script.preselected, 1);
  EXPECT_FALSE(script.couldChoose);
  EXPECT_GT(w.gen[0]->GetTraining(), 40);
}

TEST(KunrenCommand, TheChoiceIsBoundByTenAndByActionPoints) {
  Drill w;
  w.MakePlayer(w.gov);
  // At 10 points an officer, 25 pays for two and the remaining 5 for nobody; the pick of four is
  // therefore cut to two.
  w.gov->SetActionPoints(25);  // pays for two officers
  DrillScript script;
  const CBushouList all = w.List({w.gov, w.gen[0], w.gen[1], w.gen[2]});
  script.pick = &all;
  script.answer = 2;
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33524, &w.root, w.gov, w.city)));
  EXPECT_EQ(script.limit, 2);
  EXPECT_EQ(script.chosen, 2);
  for (CBushou* b : w.gen) EXPECT_EQ(b->GetTraining(), 40) << "cancelled";
}

TEST(KunrenCommand, AGeneralProposesAndTheHumanGovernorApprovesInTheDialog) {
  for (int answer : {1, 2}) {
    Drill w;
    w.MakePlayer(w.gen[0]);
    w.MakePlayer(w.gov, 1);
    DrillScript script;
    // The proposer always confirms; only the second answer, the governor's, varies. No pick is
    // set, so the drill rests on the dialog's own choice.
    script.answers = {1, answer};
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33524, &w.root, w.gen[0], w.city)));
    EXPECT_EQ(script.modes, (std::vector<int>{1, 2})) << "the proposal, then the approver's look";
    EXPECT_EQ(w.gen[0]->GetTraining() > 40, answer == 1);
  }
}

TEST(KunrenCommand, Reasons) {
  {
    Drill w;
    w.MakePlayer(w.gov);
    for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->SetTrainingRaw(100);
    CTask* cmd = MakeRegisteredPlayerCommand(33524, &w.root, w.gov, w.city);
    EXPECT_FALSE(cmd->RunCheck(-1));
    EXPECT_EQ(cmd->GetReasonId(), 4012) << "soldiers, but nothing left to learn";
    // The command was only checked and never run, so the test deletes it itself.
    delete cmd;
  }
  {
    Drill w;
    w.MakePlayer(w.gov);
    // Training stays at 40 here, so the missing soldiers alone give the reason, 4011 and not 4012.
    for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->SetSoldiersRaw(0);
    CTask* cmd = MakeRegisteredPlayerCommand(33524, &w.root, w.gov, w.city);
    EXPECT_FALSE(cmd->RunCheck(-1));
    EXPECT_EQ(cmd->GetReasonId(), 4011);
    CString text;
    cmd->GetReason(text);
    EXPECT_EQ(std::string(text.GetString()), "M4011");
    delete cmd;
  }
}
