// 徵兵: the pool of reserve troops the dialog shares out, what the player may
// choose in it, and the command from its menu id to the conscription.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/player/ChouheiCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Tests the conscription dialog's arithmetic without a window, then the whole command with a
// scripted dialog. Levy prepares a city with 1000 reserve troops and four officers of 4000
// soldiers each, so totals can be followed by hand. LevyScript stands in for the shown dialog: it
// sets up the state, plays the test's choices and takes the results before the command goes on.
struct Levy : World {
  Levy() {
    UsePlayerCommands();
    city->SetPopulation(400000);
    city->SetGold(5000);
    city->SetFood(50000);
    city->SetReserveTroops(1000);
    for (CBushou* b : {gov, gen[0], gen[1], gen[2]}) {
      b->SetGradeRaw(0);
      b->SetSoldiersRaw(4000);
      b->SetTrainingRaw(80);
      b->SetAbilityRaw(3, 50);
      b->SetBaseAbilityRaw(3, 50);
    }
    // Only this officer stands out, so the choice of executor has one right answer.
    gen[1]->SetAbilityRaw(3, 90);
  }
  GameApprovers approvers;
  CChouheiDlg* Dialog() {
    dlg = std::make_unique<CChouheiDlg>(gov, city, List({gov, gen[0], gen[1], gen[2]}),
                                        List({gov, gen[0], gen[1], gen[2]}), nullptr);
    dlg->InitState();
    return dlg.get();
  }
  // Owned here, so a reference from Dialog() lasts until the next Dialog() call or the end of the
  // Levy.
  std::unique_ptr<CChouheiDlg> dlg;
};

// Run is static and finds its script through current, so the newest script answers. Destroying any
// script clears current, leaving none to answer for an older one still alive.
struct LevyScript {
  LevyScript() {
    dialogTwin.city = &Run;
    current = this;
  }
  ~LevyScript() { current = nullptr; }
  static int Run(CCityCommandDlg& dlg) {
    LevyScript* s = current;
    s->modes.push_back(dlg.GetMode());
    auto* d = dynamic_cast<CChouheiDlg*>(&dlg);
    // The mode is already recorded by now, so a dialog of another type still shows up in modes.
    if (!d) return 0;
    d->InitState();
    if (s->play) s->play(*d);
    d->TakeResults();
    return s->answer;
  }
  static inline LevyScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  int answer = 1;
  std::function<void(CChouheiDlg&)> play;
  std::vector<int> modes;
};

}  // namespace

TEST(ChouheiDialog, TheTroopPool) {
  TroopPool p;
  p.count = 1000;
  p.sum = 50000;
  // 1000 men at 50 and 500 at 80 make 90000 / 1500 = 60; taking men out at the average leaves it
  // unchanged.
  EXPECT_EQ(p.Add(500, 80), 500);
  EXPECT_EQ(p.Average(), 60);
  int average = -1;
  EXPECT_EQ(p.Take(300, &average), 300);
  EXPECT_EQ(average, 60);
  EXPECT_EQ(p.count, 1200);
  EXPECT_EQ(p.Average(), 60);
  EXPECT_EQ(p.Take(5000, &average), 1200) << "never below empty";
  EXPECT_EQ(p.Average(), 0);
  p.count = TroopPool::kCap;
  EXPECT_EQ(p.Add(10, 50), 0) << "never above 3,000,000";
}

TEST(ChouheiDialog, SharingTheReserveOut) {
  Levy w;
  CChouheiDlg& d = *w.Dialog();
  EXPECT_EQ(d.GetExecutor(), w.gen[1]) << "the best charisma raises the recruits";
  EXPECT_FALSE(d.CanExecute());
  // Recruits join the pool; once officers took them they cannot be withdrawn.
  d.SetRecruits(2000);
  EXPECT_EQ(d.GetPool().count, 3000);
  d.Fill();
  // The governor, first in the list, has room for all 3000 (1000 reserves and 2000 recruits), so
  // the others get none. His training becomes 470000 / 7000, rounded down to 67.
  EXPECT_EQ(d.GetPool().count, 0);
  EXPECT_EQ(TroopEdit::Of(w.gov).GetSoldiers(), 7000) << "in list order, to the brim";
  EXPECT_EQ(TroopEdit::Of(w.gov).GetTraining(), (4000 * 80 + 3000 * 50) / 7000);
  EXPECT_EQ(d.GetRecruitsFloor(), 2000);
  d.SetRecruits(0);
  EXPECT_EQ(d.GetRecruits(), 2000);
  // Clearing gives everything back and leaves no training.
  d.Clear();
  EXPECT_EQ(TroopEdit::Of(w.gen[0]).GetSoldiers(), 0);
  EXPECT_EQ(TroopEdit::Of(w.gen[0]).GetTraining(), 0);
  EXPECT_EQ(d.GetPool().count, 3000 + 4 * 4000);
  // An empty unit filled again takes the pool's average training.
  const int average = d.GetPool().Average();
  EXPECT_EQ(d.SetOfficerSoldiers(w.gen[0], 1000), 1000);
  EXPECT_EQ(TroopEdit::Of(w.gen[0]).GetTraining(), average);
  d.TakeResults();
  EXPECT_EQ(d.GetEdited().GetCount(), 4);
  EXPECT_TRUE(d.CanExecute());
}

TEST(ChouheiDialog, AFullReserveTakesNothingBack) {
  Levy w;
  w.city->SetReserveTroops(3000000);
  CChouheiDlg& d = *w.Dialog();
  // Going down to 1000 would return 3000 men, but a pool at its cap accepts none, so he keeps 4000
  // and no edit arises.
  EXPECT_EQ(d.SetOfficerSoldiers(w.gen[0], 1000), 4000) << "the slider snaps back";
  EXPECT_FALSE(d.HasEdits());
}

TEST(ChouheiDialog, WithoutConscriptionTroopsStillMove) {
  Levy w;
  CChouheiDlg& d = *w.Dialog();
  d.SetConscriptPossible(0);
  d.SetRecruits(500);
  EXPECT_EQ(d.GetRecruits(), 0);
  EXPECT_FALSE(d.CanExecute());
  // The 1000 men he gains are exactly the reserve, so no recruits are needed.
  d.SetOfficerSoldiers(w.gen[2], 5000);
  EXPECT_TRUE(d.CanExecute());
}

TEST(ChouheiCommand, FromItsIdRecruitsAndSharesOut) {
  Levy w;
  w.MakePlayer(w.gov);
  LevyScript script;
  script.play = [&](CChouheiDlg& d) {
    d.SetRecruits(500);
    // He needs 1200 more men, which the 1000 reserves cover only together with the 500 recruits;
    // 300 stay in the pool.
    d.SetOfficerSoldiers(w.gen[0], 5200);
  };
  const long long before = 1000 + 4 * 4000;
  CTask* cmd = MakeRegisteredPlayerCommand(33522, &w.root, w.gov, w.city);
  ASSERT_NE(dynamic_cast<CChouheiCommand*>(cmd), nullptr);
  ASSERT_TRUE(cmd->RunCheck(-1));
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.modes, std::vector<int>{0});
  EXPECT_EQ(w.gen[0]->GetSoldiers(), 5200);
  long long after = w.city->GetReserveTroops();
  for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) after += b->GetSoldiers();
  // Sharing out only moves men, so the total grows by just the recruits: 17000 becomes 17500.
  EXPECT_EQ(after, before + 500);
  EXPECT_TRUE(w.city->IsConscripted());
  EXPECT_EQ(w.city->GetGold(), 5000 - 50);
  // Nothing chosen builds nothing.
  Levy v;
  v.MakePlayer(v.gov);
  LevyScript idle;
  // This script has no play and still answers 1, so the dialog is accepted with no edits.
  ASSERT_TRUE(v.Run(MakeRegisteredPlayerCommand(33522, &v.root, v.gov, v.city)));
  EXPECT_EQ(v.gov->GetActionPoints(), 200);
}

TEST(ChouheiCommand, AFullCityRefuses) {
  Levy w;
  w.MakePlayer(w.gov);
  w.city->SetReserveTroops(3000000);
  // The reserve is full too, so neither the city nor an officer has room for another man.
  for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->SetSoldiersRaw(b->GetMaxSoldiers());
  CTask* cmd = MakeRegisteredPlayerCommand(33522, &w.root, w.gov, w.city);
  EXPECT_FALSE(cmd->RunCheck(-1));
  EXPECT_EQ(cmd->GetReasonId(), 4044);
  // This command is only checked, not handed to Run, so the test deletes it.
  delete cmd;
  // One officer short of his maximum is enough.
  w.gen[2]->SetSoldiersRaw(100);
  cmd = MakeRegisteredPlayerCommand(33522, &w.root, w.gov, w.city);
  EXPECT_TRUE(cmd->RunCheck(-1));
  delete cmd;
}
