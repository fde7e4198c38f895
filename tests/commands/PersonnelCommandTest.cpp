// The personnel commands from their menu ids: what each can reach, why it
// cannot run, what its dialog offers and the action it builds.
#include <gtest/gtest.h>

#include <functional>

#include "commands/actions/PersonnelActions.h"
#include "commands/player/PersonnelCommands.h"
#include "commands/player/PersonnelDialogs.h"
#include "engine/Random.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Answers every command dialog through a handler; 2 (cancel) without one.
struct Script {
  Script() {
    dialogTwin.city = &Run;
    current = this;
  }
  ~Script() { current = nullptr; }
  // A static function has no object of its own, so it reaches the script through `current`. The
  // mode is noted before the handler runs, so cancelled dialogs are recorded too.
  static int Run(CCityCommandDlg& dlg) {
    current->modes.push_back(dlg.GetMode());
    return current->handler ? current->handler(dlg) : 2;
  }
  // There is one pointer for all scripts, so a test keeps a single Script alive at a time; the
  // destructor clears it.
  static inline Script* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  // Initialised from dialogTwin, so it must stay declared after it; it is then also destroyed
  // first.
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  std::function<int(CCityCommandDlg&)> handler;
  std::vector<int> modes;
};

// Matches from the start of the whole line, so a speech has to be given with its speaker, as in
// "speech|5|M900".
int Count(const std::vector<std::string>& log, const std::string& prefix) {
  int n = 0;
  for (const std::string& l : log) n += l.rfind(prefix, 0) == 0;
  return n;
}

struct Personnel : World {
  Personnel() { UsePlayerCommands(); }
  GameApprovers approvers;
  CTask* Command(int id, CBushou* officer, CToshi* where) {
    return MakeRegisteredPlayerCommand(id, &root, officer, where);
  }
  // The reason a command gives for not running, and its text.
  int Reason(int id, CBushou* officer, CToshi* where, CString* text = nullptr) {
    // The command is not run here, so it is deleted before returning. A result of -1 means that it
    // could run; the reason id is read only after a failed check.
    CTask* cmd = Command(id, officer, where);
    const int result = cmd->RunCheck(-1) ? -1 : cmd->GetReasonId();
    if (text) cmd->GetReason(*text);
    delete cmd;
    return result;
  }
};

}  // namespace

TEST(YusouCommand, ReasonsAndTheSliderLimit) {
  {
    Personnel w;
    w.MakePlayer(w.ruler);
    w.city->SetGold(0);
    w.city->SetFood(0);
    w.city->SetReserveTroops(0);
    CString text;
    EXPECT_EQ(w.Reason(33565, w.ruler, w.city, &text), 4054) << "nothing to send, before any destination";
    EXPECT_EQ(text, FormatWorldMessage(4054));
  }
  {
    Personnel w;
    w.MakePlayer(w.ruler);
    w.city->SetFood(0);
    w.home->SetGold(3000000);
    EXPECT_EQ(w.Reason(33565, w.ruler, w.city), 4053) << "H is full of the one thing C has";
  }
  Personnel w;
  w.MakePlayer(w.ruler);
  w.city->SetGold(20000);
  // Leaves room for 500 gold below the ceiling of 3000000. The slider limit comes from this room
  // and not from the 20000 that C holds.
  w.home->SetGold(2999500);
  w.gen[0]->SetAbilityRaw(1, 100);  // sees every ambush coming
  Script script;
  // The values are carried out of the handler and checked after the run. They start at what the
  // checks reject, so a dialog that did not open cannot pass.
  int limit = -1;
  bool foodEnabled = true;
  script.handler = [&](CCityCommandDlg& dlg) {
    // The cast to a reference throws if the command opened a different dialog, so a wrong one
    // cannot pass unnoticed.
    auto& d = dynamic_cast<CYusouDlg&>(dlg);
    d.InitChoice();
    limit = d.Cargo().Limit(0);
    foodEnabled = d.Cargo().IsSliderEnabled(1);
    EXPECT_FALSE(d.CanExecute()) << "nothing on the sliders";
    d.SetEscort(w.gen[0]);
    // Asks for 20000 but is held to the limit of 500, so C ends with 19500 and H exactly at its
    // ceiling.
    d.Cargo().SetCargo(0, 20000);
    EXPECT_TRUE(d.CanExecute());
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33565, w.ruler, w.city)));
  EXPECT_EQ(limit, 500);
  EXPECT_FALSE(foodEnabled) << "C has no food";
  EXPECT_EQ(w.home->GetGold(), 3000000);
  EXPECT_EQ(w.city->GetGold(), 19500);
}

TEST(IdouCommand, DestinationsCargoAndTheCarryRule) {
  Personnel w;
  LinkToshi(w.doc.Data(), 1, 2);
  w.MakePlayer(w.free);
  CTask* wander = w.Command(33563, w.free, w.city);
  ASSERT_TRUE(wander->RunCheck(-1));
  const CToshiList& reach = static_cast<CIdouCommand*>(wander)->GetTargets();
  EXPECT_EQ(reach.GetCount(), 1) << "a free officer reaches only the neighbour F";
  EXPECT_EQ(reach.GetHead(), w.far);
  // `reach` may refer to a list inside the command, so the command is deleted only after the last
  // use of it.
  delete wander;

  struct Case {
    const char* name;
    CBushou* officer;
    bool carries;
  } cases[] = {
      {"the ruler", w.ruler, true}, {"a general proposing", w.gen[0], false}, {"a free officer", w.free, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CToshiList to;
    to.AddTail(w.home);
    // The dialog is built directly, without a command, so that the rule about carrying is tested
    // alone. The same 500 gold is asked for in each case and stays at 0 where the officer may not
    // carry.
    CIdouDlg dlg(c.officer, w.city, w.List({c.officer}), to, nullptr);
    dlg.InitChoice();
    EXPECT_EQ(dlg.MayCarry(), c.carries);
    EXPECT_EQ(dlg.Cargo().IsSliderEnabled(0), c.carries);
    dlg.Cargo().SetCargo(0, 500);
    EXPECT_EQ(dlg.Cargo().GetCargo().gold, c.carries ? 500 : 0);
  }
}

TEST(IdouCommand, FromTheMenuWithOfficersDestinationAndCargo) {
  Personnel w;
  w.MakePlayer(w.ruler);
  w.city->SetFood(5000);
  w.home->SetFood(2998000);
  Script script;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CIdouDlg&>(dlg);
    d.InitChoice();
    EXPECT_EQ(d.GetDestination(), w.home) << "the one city of the territory is preset";
    d.SetChosen(w.List({w.gen[0], w.gen[1]}));
    d.Cargo().SetCargo(1, 5000);
    EXPECT_EQ(d.Cargo().GetCargo().food, 2000) << "the slider stops where H is full";
    return 1;
  };
  CTask* cmd = w.Command(33563, w.ruler, w.city);
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(w.gen[0]->GetToshi(), w.home);
  EXPECT_EQ(w.gen[1]->GetToshi(), w.home);
  EXPECT_EQ(w.home->GetFood(), 3000000);
  // The slider had already cut the cargo to 2000, so C keeps 3000 of its 5000. An action built
  // directly with 5000 would have taken all of it.
  EXPECT_EQ(w.city->GetFood(), 3000);
}

TEST(IdouCommand, ACancelledDialogBuildsNothing) {
  Personnel w;
  w.MakePlayer(w.ruler);
  // Without a handler the script answers 2, so the one dialog, in mode 0, is cancelled and no
  // action points are spent.
  Script script;
  ASSERT_TRUE(w.Run(w.Command(33563, w.ruler, w.city)));
  EXPECT_EQ(script.modes, std::vector<int>{0});
  EXPECT_EQ(w.ruler->GetActionPoints(), 200);
  EXPECT_EQ(w.gen[0]->GetToshi(), w.city);
}

TEST(IdouCommand, AGeneralProposesAndTheHumanRulerReviewsTheCargo) {
  Personnel w;
  w.MakePlayer(w.gen[0]);
  w.MakePlayer(w.ruler, 1);
  Script script;
  // Starts at -1 so that the zero cargo expected below must really have been read from the
  // approver's dialog.
  ResourceTriple seen(-1, -1, -1);
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CIdouDlg&>(dlg);
    d.InitChoice();
    // Mode 1 is the proposer's dialog and mode 2 the approver's. A general may not carry cargo, so
    // the ruler is shown an empty one.
    if (d.GetMode() == 1) return 1;
    seen = d.Cargo().GetCargo();
    EXPECT_FALSE(d.CanChoose()) << "the approver changes nothing";
    EXPECT_EQ(d.GetChosen().GetCount(), 1);
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33563, w.gen[0], w.city)));
  EXPECT_EQ(script.modes, (std::vector<int>{1, 2}));
  EXPECT_EQ(seen, ResourceTriple());
  EXPECT_EQ(w.gen[0]->GetToshi(), w.home);
}

TEST(ShoushuuCommand, ReasonsLimitAndTheGovernorsQuestion) {
  {
    Personnel w;
    w.MakePlayer(w.ruler);
    // With C and F given to the other force, the ruler keeps H alone and there is no city left to
    // summon from.
    w.city->SetKunshu(w.doc.Data().GetKunshu(1));
    w.far->SetKunshu(w.doc.Data().GetKunshu(1));
    CString text;
    EXPECT_EQ(w.Reason(33564, w.ruler, w.home, &text), 4052) << "a one-city force";
    EXPECT_EQ(text, FormatWorldMessage(4052));
  }
  {
    Personnel w;
    w.MakePlayer(w.ruler);
    for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->SetActionPoints(40);
    EXPECT_EQ(w.Reason(33564, w.ruler, w.home), 4005) << "nobody able to pay";
  }
  Personnel w;
  w.MakePlayer(w.ruler);
  // With 35 points the limit is three officers, so the fourth name passed to SetChosen below is
  // dropped.
  w.ruler->SetActionPoints(35);
  CShoushuuDlg dlg(w.ruler, w.home, w.List({w.gov, w.gen[0], w.gen[1], w.gen[2]}), nullptr);
  dlg.InitChoice();
  EXPECT_TRUE(dlg.GetChosen().IsEmpty()) << "several candidates: nothing chosen yet";
  EXPECT_EQ(dlg.ChoiceLimit(), 3);
  dlg.SetChosen(w.List({w.gov, w.gen[0], w.gen[1], w.gen[2]}));
  EXPECT_EQ(dlg.GetChosen().GetCount(), 3);
  // The governor of C comes to H, which the ruler governs: he loses his post.
  w.scope.display.answers = {0};
  EXPECT_FALSE(dlg.ConfirmDisplaced(w.home)) << "Cancel goes back to the dialog";
  EXPECT_EQ(dlg.GetChosen().GetCount(), 3) << "with the choice unchanged";
  // A Cancel must also end the asking state, since the same question is put again just below.
  EXPECT_FALSE(dlg.IsAsking());
  w.scope.display.answers = {1};
  EXPECT_TRUE(dlg.ConfirmDisplaced(w.home));
}

TEST(ShoushuuCommand, ACellKeepsTheWholeNameOfTheOfficersCity) {
  Personnel w;
  // Name padded to 8, a two-character status and a two-character city.
  CShoushuuCellStatic cells;
  // Four bytes, as a two-character name is: a cell one short kept three.
  const char* const kBeiting = "Beit";
  w.gov->GetToshi()->SetName(kBeiting);
  // The cell is fitted to its column width as in the list. The city comes last, so a width that is
  // too small would cut the end of its name.
  const CString cell = PadBig5(cells.GetCellText(w.gov), cells.GetCellWidth());
  const std::string text = cell.GetString();
  // With fewer than four bytes, size() - 4 would wrap around and substr would throw; this stops
  // the test first.
  ASSERT_GE(text.size(), 4u);
  EXPECT_EQ(text.substr(text.size() - 4), kBeiting) << text;
}

TEST(ShoushuuCommand, FromTheMenu) {
  Personnel w;
  w.MakePlayer(w.ruler);
  Script script;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CShoushuuDlg&>(dlg);
    d.InitChoice();
    // Two officers are passed in and one is kept: farGen is dropped by the dialog, not by the
    // later action.
    d.SetChosen(w.List({w.gen[0], w.farGen}));
    EXPECT_EQ(d.GetChosen().GetCount(), 1) << "F lies in another territory";
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33564, w.ruler, w.home)));
  EXPECT_EQ(w.gen[0]->GetToshi(), w.home);
}

TEST(RurouCommand, WanderingAndItsReasons) {
  Personnel w;
  w.MakePlayer(w.free);
  Script script;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CRurouDlg&>(dlg);
    d.InitChoice();
    EXPECT_FALSE(d.CanExecute());
    d.SetDestination(w.free->GetToshi());
    EXPECT_FALSE(d.CanExecute()) << "not his own city";
    d.SetDestination(w.foreign);
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33640, w.free, w.city)));
  EXPECT_EQ(w.free->GetToshi(), w.foreign);
  CString text;
  // Reason gives -1 when the command can run, so 0 or more means it was refused; which refusal it
  // was is checked by the text.
  EXPECT_GE(w.Reason(33640, w.free, w.foreign, &text), 0);
  EXPECT_EQ(text, FormatWorldMessage(4019)) << "he has acted this month";
}

TEST(RokuyouCommand, TargetsAndTheAdvisersComment) {
  Personnel w;
  w.MakePlayer(w.ruler);
  w.gunshi->SetIntimacy(w.ruler, 80);
  CBushou* vassal = w.doc.MakeBushou(20, "V", STATUS_IPPAN, w.doc.Data().GetKunshu(1), w.foreign);
  // The acquaintance is what makes this vassal of another force a target. Together with the free
  // officer there are two, so the dialog presets neither.
  w.ruler->SetIntimacy(vassal, 5);
  // Lobbying makes the recruiting certain, so the last check needs no seed.
  w.free->StartLobby(w.force);
  Script script;
  int targets = -1, consultations = -1;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CRokuyouDlg&>(dlg);
    d.InitChoice();
    targets = d.GetTargets().GetCount();
    EXPECT_FALSE(d.CanExecute()) << "two targets: the player chooses";
    d.SetTarget(w.free);
    // The dialog's next update shows the target, then the adviser speaks.
    d.UpdateContents(CMainCommandDlg::kUpdateAll);
    consultations = d.GetConsultations();
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33561, w.ruler, w.city)));
  EXPECT_EQ(targets, 2) << "the free officer of C and the acquainted vassal";
  EXPECT_EQ(consultations, 1);
  EXPECT_EQ(Count(w.scope.display.Lines(), "speech|5|M900"), 1) << "the strategist foretells the outcome";
  EXPECT_EQ(w.free->GetKunshu(), w.force);
}

TEST(SousakuCommand, FromTheMenu) {
  Personnel w;
  w.MakePlayer(w.ruler);
  Script script;
  CBushou* first = nullptr;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CSousakuDlg&>(dlg);
    d.InitChoice();
    first = d.GetParticipant();
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33562, w.ruler, w.city)));
  // Asserted, not just expected, because the next line uses the pointer, which is still null if
  // the dialog did not open.
  ASSERT_TRUE(IsValidBushou(first)) << "the first participant is preset";
  EXPECT_TRUE(first->IsActionLocked());
}

TEST(PersonnelOnTheSampleWorld, ARulerTransportsWithinHisTerritory) {
  CWorldFixtureDoc doc;
  DisplayScope scope;
  LoadSampleWorld(doc);
  UsePlayerCommands();
  GameApprovers approvers;
  CGameData& d = doc.Data();
  // A ruler with a second city in the territory of his own.
  CBushou* ruler = nullptr;
  CToshi* to = nullptr;
  // Looks for the first ruler who owns a second city in the same territory as his own. `to` stays
  // null for rulers without one, so the outer loop goes on to the next.
  for (int i = 0; i < kBushouCount && !ruler; ++i) {
    CBushou* b = d.GetBushou(i);
    if (!IsValidBushou(b) || !b->IsKunshu()) continue;
    for (int t = 0; t < kToshiCount && !to; ++t) {
      CToshi* c = d.GetToshi(t);
      if (IsValidToshi(c) && c != b->GetToshi() && c->IsOwnedBy(b->GetKunshu()) &&
          d.GetToshiGroup(c->GetId()) == d.GetToshiGroup(b->GetToshi()->GetId()))
        to = c;
    }
    if (to) ruler = b;
  }
  ASSERT_NE(ruler, nullptr);
  ruler->SetPlayerIndex(0);
  ruler->TakePlayerSlot(0);
  ruler->SetActionPoints(200);
  CToshi* from = ruler->GetToshi();
  from->SetGold(20000);
  from->SetFood(30000);
  to->SetGold(1000);
  to->SetFood(1000);
  // The seed makes the run repeatable, but the checks below accept the convoy arriving whole or
  // with losses.
  SetRandomSeed(7);
  Script script;
  CBushou* escort = nullptr;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& t = dynamic_cast<CYusouDlg&>(dlg);
    t.InitChoice();
    escort = t.GetEscort();
    // The destination is set before the amounts because the slider limits depend on the room left
    // there.
    t.Cargo().SetDestination(to);
    t.Cargo().SetCargo(0, 10000);
    t.Cargo().SetCargo(1, 20000);
    return 1;
  };
  CBushouList here(50);
  from->GetServingBushou(here);
  // Gives the officers serving in the city full action points, so that the dialog has someone to
  // preset as escort.
  for (CGameObject* o : here) static_cast<CBushou*>(o)->SetActionPoints(200);
  CRootTask root;
  CTask* cmd = MakeRegisteredPlayerCommand(33565, &root, ruler, from);
  ASSERT_TRUE(cmd->RunCheck(-1)) << cmd->GetReasonId();
  root.SetNext(cmd, 1);
  // The step limit makes a command that does not finish fail the check below instead of hanging
  // the test.
  for (int i = 0; i < 40; ++i) {
    root.Step();
    if (!root.GetChild()) break;
  }
  ASSERT_FALSE(root.GetChild());
  ASSERT_TRUE(IsValidBushou(escort));
  EXPECT_EQ(from->GetGold(), 10000);
  EXPECT_EQ(from->GetFood(), 10000);
  const ResourceTriple loss = TransportLoss(ResourceTriple(10000, 20000, 0), escort->GetWar());
  // 1000 + 10000 = 11000 gold arrive if nothing is lost. The smallest loss is 1 percent, here 100
  // gold, so any loss shows in the gold, and the food must then agree with it.
  const bool lost = to->GetGold() < 11000;
  EXPECT_EQ(to->GetGold(), 11000 - (lost ? loss.gold : 0));
  EXPECT_EQ(to->GetFood(), 21000 - (lost ? loss.food : 0));
}

TEST(ShoushuuCommand, TheStrategistProposesAndTheHumanRulerSeesEveryoneChosen) {
  Personnel w;
  w.MakePlayer(w.gunshi);
  w.MakePlayer(w.ruler, 1);
  w.gunshi->SetGunshiValue(100);
  Script script;
  int shown = -1;
  bool couldChoose = true;
  script.handler = [&](CCityCommandDlg& dlg) {
    auto& d = dynamic_cast<CShoushuuDlg&>(dlg);
    d.InitChoice();
    if (d.GetMode() == 1) {
      // The strategist picks two officers in his own dialog. The ruler's dialog must show both and
      // let him change neither, and his approval then sends them to H.
      d.SetChosen(w.List({w.gen[0], w.gen[1]}));
      return 1;
    }
    shown = d.GetChosen().GetCount();
    couldChoose = d.CanChoose();
    EXPECT_EQ(d.GetCity(), w.home) << "the proposal's destination";
    return 1;
  };
  ASSERT_TRUE(w.Run(w.Command(33564, w.gunshi, w.home)));
  EXPECT_EQ(script.modes, (std::vector<int>{1, 2}));
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(couldChoose);
  EXPECT_EQ(w.gen[1]->GetToshi(), w.home);
}
