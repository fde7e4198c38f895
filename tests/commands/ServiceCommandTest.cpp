// The service and rebellion commands from the menu: their reasons and the
// actions their dialogs build.
#include <gtest/gtest.h>

#include "commands/actions/RebellionActions.h"
#include "commands/actions/ServiceActions.h"
#include "commands/player/ServiceCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Stands in for the person at the dialog and answers 1 to everything. A rebellion dialog first has
// its choice initialised, because nobody is there to pick a force and the action would be built
// without one.
int AnswerExecute(CCommandReportDlg& dlg) {
  if (auto* h = dynamic_cast<CHanpenDlg*>(&dlg)) h->InitChoice();
  return 1;
}

struct Commands : World {
  // Adds a city that belongs to no force and an officer in it without a lord, the opposite of the
  // free officer who lives in an owned city.
  Commands() {
    UsePlayerCommands();
    dialogTwin.personal = &AnswerExecute;
    empty = doc.MakeToshi(4, "E");
    wanderer = doc.MakeBushou(40, "W", STATUS_ZAIYA, nullptr, empty);
    wanderer->SetActionPoints(200);
  }
  // Asks the registered command itself whether it is open to the officer, who must be a player
  // before it is built. Braced initialisers are evaluated from left to right, so the reason is
  // read after the check that sets it, and both values are copied out before the command is
  // deleted.
  std::pair<bool, int> Query(int id, CBushou* officer) {
    MakePlayer(officer);
    CTask* t = MakeRegisteredPlayerCommand(id, &root, officer, officer->GetToshi());
    const std::pair<bool, int> r{t->RunCheck(-1), t->GetReasonId()};
    delete t;
    return r;
  }
  // Declared ahead of useDialogs, which is built from it. Members are destroyed in reverse order,
  // so the answers outlive the object that refers to them.
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  CToshi* empty;
  CBushou* wanderer;
};

}  // namespace

// Commands 33748 and 33747 exclude each other by city: the first is open to a free officer where a
// force rules and refused with 4047 elsewhere, the second is the reverse and refuses with 4046. A
// reason of -1 marks an open command, for which the reason is not compared.
TEST(ServiceCommand, ReasonsByCityAndOwner) {
  struct Case {
    int id;
    int who;  // 0 the free officer of an owned city, 1 one of an unowned city, 2 a general
    bool enabled;
    int reason;
  } cases[] = {
      {33748, 0, true, -1},   {33748, 1, false, 4047}, {33747, 0, false, 4046}, {33747, 1, true, -1},
      {33746, 2, true, -1},   {33746, 1, false, 4048}, {33745, 2, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.who));
    Commands w;
    CBushou* b = c.who == 0 ? w.free : c.who == 1 ? w.wanderer : w.gen[0];
    const auto r = w.Query(c.id, b);
    EXPECT_EQ(r.first, c.enabled);
    if (!c.enabled) {
      EXPECT_EQ(r.second, c.reason);
    }
  }
}

TEST(ServiceCommand, TheDialogsBuildTheirActions) {
  Commands w;
  w.MakePlayer(w.gov);
  CTask* t = MakeRegisteredPlayerCommand(33750, &w.root, w.gov, w.city);
  ASSERT_TRUE(t->RunCheck(-1));
  auto* cmd = static_cast<CPlayerCommand*>(t);
  std::unique_ptr<CTask> action(cmd->MakeAction());
  auto* hanpen = dynamic_cast<CHanpenAction*>(action.get());
  ASSERT_NE(hanpen, nullptr);  // the only other force is chosen at once
  EXPECT_EQ(hanpen->GetTargetKunshu(), w.foreign->GetKunshu());
  // The action is released before the command that made it; the same order is kept for the second
  // pair below.
  action.reset();
  delete t;

  CTask* k = MakeRegisteredPlayerCommand(33747, &w.root, w.wanderer, w.empty);
  // The governor is already a player in this world, so the wanderer takes the second place.
  w.MakePlayer(w.wanderer, 1);
  ASSERT_TRUE(k->RunCheck(-1));
  std::unique_ptr<CTask> kigi(static_cast<CPlayerCommand*>(k)->MakeAction());
  EXPECT_NE(dynamic_cast<CKigiAction*>(kigi.get()), nullptr);
  kigi.reset();
  delete k;
}
