// The letter, gift, visit and patrol commands from the menu: their reasons,
// the remembered choice of each dialog, the actions they build.
#include <gtest/gtest.h>

#include <functional>

#include "commands/player/InteractionCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "world/GameRecord.h"

using namespace cmdtest;

namespace {

struct Script {
  Script() {
    dialogTwin.personal = &Run;
    current = this;
  }
  ~Script() { current = nullptr; }
  static int Run(CCommandReportDlg& dlg) { return current->answer(dlg); }
  static inline Script* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  std::function<int(CCommandReportDlg&)> answer = [](CCommandReportDlg&) { return 2; };
};

struct Commands : World {
  Commands() {
    UsePlayerCommands();
    MakePlayer(gen[0]);
    me = gen[0];
    me->SetGold(1000);
    for (int k = 0; k < 3; ++k) RememberInteraction(k, nullptr);
  }
  int Reason(int id) {
    CTask* t = MakeRegisteredPlayerCommand(id, &root, me, me->GetToshi());
    const int r = t->RunCheck(-1) ? 0 : t->GetReasonId();
    delete t;
    return r;
  }
  CBushou* me;
};

}  // namespace

TEST(InteractionCommand, GiftNeedsTwoHundredGoldAndEveryCommandATarget) {
  Commands w;
  w.me->SetGold(199);
  EXPECT_EQ(w.Reason(33722), 4026);
  w.me->SetGold(200);
  EXPECT_EQ(w.Reason(33722), 0);
  EXPECT_EQ(w.Reason(33721), 0);
  EXPECT_EQ(w.Reason(33723), 0);
  EXPECT_EQ(w.Reason(33742), 0);
  // Far from everybody and known to nobody: nobody to reach.
  w.me->SetStatusZaiya();
  w.me->SetKunshu(nullptr);
  w.me->SetToshi(w.foreign);
  w.foreign->SetKunshu(nullptr);
  for (CBushou* b : {w.doc.Data().GetBushou(10)}) b->SetToshi(w.home);
  EXPECT_EQ(w.Reason(33723), 4006);
}

TEST(InteractionCommand, EachDialogRemembersItsOwnChoice) {
  Commands w;
  Script script;
  CBushou* preset = nullptr;
  CBushou* pick = w.gen[2];
  int kind = -1;
  script.answer = [&](CCommandReportDlg& d) {
    auto& dlg = dynamic_cast<CInteractionDlg&>(d);
    kind = dlg.GetKind();
    dlg.InitChoice();
    preset = dlg.GetChosen();
    if (pick) dlg.SetChosen(pick);
    return 1;
  };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33723, &w.root, w.me, w.city)));
  EXPECT_EQ(kind, kInteractionVisit);
  EXPECT_FALSE(IsValidBushou(preset));
  EXPECT_EQ(GetRememberedInteraction(kInteractionVisit), w.gen[2]->GetId());
  EXPECT_TRUE(w.gen[2]->WasVisitedBy(w.me));

  // The visit dialog offers him again; the letter dialog does not.
  pick = nullptr;
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33723, &w.root, w.me, w.city)));
  EXPECT_EQ(preset, w.gen[2]);
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33721, &w.root, w.me, w.city)));
  EXPECT_EQ(kind, kInteractionLetter);
  EXPECT_NE(preset, w.gen[2]);

  // A cancelled dialog builds nothing and costs nothing.
  script.answer = [](CCommandReportDlg&) { return 2; };
  const int ap = w.me->GetActionPoints();
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33722, &w.root, w.me, w.city)));
  EXPECT_EQ(w.me->GetActionPoints(), ap);
  EXPECT_EQ(w.me->GetGold(), 1000);
}

TEST(InteractionCommand, PatrolShowsTheStandingEvenAtZero) {
  Commands w;
  CPatrolDlg dlg(w.me, nullptr);
  w.me->SetToshiReputation(w.city, 0);
  EXPECT_NE(dlg.GetStandingLine().Find(" 0"), -1);
}

// A charisma rise earned by a gift, a letter or a refused visit is told to
// the player whose officer it is.
TEST(InteractionCommand, ACharismaRiseIsTold) {
  struct Case {
    const char* what;
    int id;
  } cases[] = {{"gift", 33722}, {"letter", 33721}, {"refused visit", 33723}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Commands w;
    Script script;
    script.answer = [&](CCommandReportDlg& d) {
      auto& dlg = dynamic_cast<CInteractionDlg&>(d);
      dlg.InitChoice();
      dlg.SetChosen(w.gen[1]);
      return 1;
    };
    w.doc.Data().GetGameRecord()->SetStateFlag4();
    w.gen[1]->SetDislikedBushou(w.me);  // he turns a visitor away
    w.me->SetBaseCharisma(50);
    w.me->SetCharismaExp(99);
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(c.id, &w.root, w.me, w.city)));
    EXPECT_EQ(w.me->GetBaseCharisma(), 51);
    int told = 0;
    for (const std::string& l : w.scope.display.Lines()) told += l.find("|M4081") != std::string::npos;
    EXPECT_EQ(told, 1);
  }
}
