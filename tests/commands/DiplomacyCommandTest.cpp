// 外交 from the menu: the five commands' reasons, their dialogs' choices,
// the questions before a joint attack is replaced or a treaty broken, and
// the approver's look at a proposal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/actions/DiplomacyActions.h"
#include "commands/player/DiplomacyCommandDlg.h"
#include "commands/player/DiplomacyCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Raw and base value are written together, so the two agree whichever one the command or dialog
// reads.
void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}

// What the diplomacy dialogs answer, and what they offered.
struct DiploScript {
  DiploScript() {
    // The hook is a static function with no object behind it, so Run finds its script through
    // current. One script may be alive at a time: a second would take over current, and the
    // destructor sets it to null without restoring an earlier one. The looping tests therefore
    // declare their script inside the loop body.
    dialogTwin.city = &Run;
    current = this;
  }
  ~DiploScript() { current = nullptr; }
  // Plays the dialog without a window, in a fixed order: note the mode, let the dialog make its
  // own first choices, record them, apply the scripted picks, then read what came of them. Envoy,
  // target, forces and goldLimit thus show the preselection, while couldExecute and shownGold show
  // the state after the picks.
  static int Run(CCityCommandDlg& dlg) {
    DiploScript* s = current;
    // Noted before the cast, so a dialog that isn't a diplomacy one still leaves its mode behind
    // and then answers 0.
    s->modes.push_back(dlg.GetMode());
    auto* d = dynamic_cast<CDiplomacyDlg*>(&dlg);
    if (!d) return 0;
    d->InitChoice();
    s->envoy = d->GetEnvoy();
    s->target = d->GetTarget();
    s->forces = d->GetForces().GetCount();
    s->goldLimit = d->GetGoldLimit();
    if (s->pickForce) d->ChooseForce(s->pickForce);
    if (s->pickEnvoy) d->ChooseEnvoy(s->pickEnvoy);
    // Mode 2 is the approver's look at a finished proposal, so the scripted gold is entered in the
    // proposer's dialog and left alone here.
    if (s->gold && dlg.GetMode() != 2) d->SetGold(s->gold);
    // Runs after the other picks and before CanExecute, so a test can set what one kind of dialog
    // alone has, such as a period or a city, and still have it counted.
    if (s->before) s->before(*d);
    s->couldExecute = d->CanExecute();
    s->shownGold = d->GetGold();
    // A treaty that the player declines to break gives 2, the same answer a ruler's rejection
    // gives, and the scripted answers are not looked at.
    if (auto* k = dynamic_cast<CKiyakuDlg*>(d); k && !k->ConfirmBreak()) return 2;
    // The mode is already pushed, so the last index is this dialog's own number. With answers {1,
    // 2} the first dialog has size 1, n = 0 and gets 1; the second has n = 1 and gets 2. A dialog
    // past the end of the list gets 1.
    const std::size_t n = s->modes.size() - 1;
    return n < s->answers.size() ? s->answers[n] : 1;
  }
  static inline DiploScript* current = nullptr;
  // Must stay declared before useDialogs, which is initialised with it: members are built in
  // declaration order and destroyed in reverse, so the twin outlives its use.
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  std::vector<int> answers;
  // Null picks and a gold of zero mean "leave the dialog's own choice", so a gift of zero can't be
  // scripted.
  CKunshu* pickForce = nullptr;
  CBushou* pickEnvoy = nullptr;
  int gold = 0;
  std::function<void(CDiplomacyDlg&)> before;
  std::vector<int> modes;
  CBushou* envoy = nullptr;
  CKunshu* target = nullptr;
  // The -1 values remain when no diplomacy dialog was opened, which tells that case from a real
  // count or amount of zero.
  int forces = -1, goldLimit = -1, shownGold = -1;
  bool couldExecute = false;
};

// The player's ruler R gives the orders from his home H; force 1 (Q at X)
// is the other party.
struct Court : World {
  Court() {
    UsePlayerCommands();
    MakePlayer(ruler);
    target = doc.Data().GetKunshu(1);
    home->SetGold(5000);
  }
  GameApprovers approvers;
  // Without an officer or a city the ruler gives the order from his home. A caller that merely
  // inspects the task deletes it, as Reason does; the others hand it to Run.
  CTask* Command(int id, CBushou* officer = nullptr, CToshi* at = nullptr) {
    return MakeRegisteredPlayerCommand(id, &root, officer ? officer : ruler, at ? at : home);
  }
  // The reason text a command gives, or "" when it may run.
  std::string Reason(int id) {
    CTask* cmd = Command(id);
    CString text;
    const bool ok = cmd->CanRun(text);
    delete cmd;
    return ok ? "" : text.GetString();
  }
  // A third force P whose city borders C and, when asked, X too.
  CToshi* AddThirdForce(bool nextToTarget) {
    // Takes city 4, officer 20 and force 2, so call it once per world and use other numbers for
    // further additions, as the joint attack test does with city 5.
    CToshi* p = doc.MakeToshi(4, "P");
    CBushou* pr = doc.MakeBushou(20, "PR", STATUS_KUNSHU, nullptr, p);
    doc.MakeKunshu(2, pr, p);
    LinkToshi(doc.Data(), 4, 0);
    if (nextToTarget) LinkToshi(doc.Data(), 4, 3);
    return p;
  }
  CKunshu* target;
};

// The other reasons are compared as message numbers, this one as its literal text.
const char kNoTarget[] = "對象勢力不存在。";

}  // namespace

TEST(DiplomacyCommand, EachCommandComesFromItsMenuId) {
  Court w;
  const struct {
    int id;
    int index;
  } ids[] = {{33601, CMD_ENVOY}, {33602, CMD_ALLIANCE}, {33603, CMD_JOINT_ATTACK}, {33604, CMD_DEMAND_SURRENDER},
             {33605, CMD_BREAK_TREATY}};
  for (const auto& row : ids) {
    CTask* cmd = w.Command(row.id);
    auto* d = dynamic_cast<CDiplomacyCommand*>(cmd);
    // The fatal check ends the test before the null pointer would be used on the next line.
    ASSERT_NE(d, nullptr) << row.id;
    EXPECT_EQ(d->GetCommandIndex(), row.index);
    delete cmd;
  }
}

// The steps build on each other: gold, treaties, friendships and rulers changed early stay changed
// for the later checks, so moving a block changes the reasons it gets.
TEST(DiplomacyCommand, Reasons) {
  Court w;
  w.home->SetGold(999);
  EXPECT_EQ(w.Reason(33601), "M4023");
  EXPECT_EQ(w.Reason(33602), "M4023");
  EXPECT_EQ(w.Reason(33603), "M4023");
  // One more gold coin crosses the limit: 999 is refused and 1000 is enough. The joint attack now
  // gives its next reason, which shows that gold is checked before the ally.
  w.home->SetGold(1000);
  EXPECT_EQ(w.Reason(33601), "");
  EXPECT_EQ(w.Reason(33602), "");
  EXPECT_EQ(w.Reason(33603), "M4057") << "no ally";
  EXPECT_EQ(w.Reason(33605), kNoTarget);
  EXPECT_EQ(w.Reason(33604), "");

  // Allied, but no third force's city borders both.
  w.force->SetAlliancePeriod(w.target, 60);
  // The new city is not linked to X, so no city qualifies for a joint attack, while the treaty
  // just made is enough for breaking one.
  w.AddThirdForce(false);
  EXPECT_EQ(w.Reason(33603), "M4058");
  EXPECT_EQ(w.Reason(33605), "");
  // Force 1 already has 60 months. With force 2 at 60 as well, no partner is left whose treaty
  // could be lengthened.
  w.doc.Data().GetKunshu(2)->SetAlliancePeriod(w.force, 60);
  EXPECT_EQ(w.Reason(33602), "M4055") << "sixty months with everyone";
  // Full friendship with both forces leaves nobody whom a gift could bring closer.
  w.force->SetFriendship(w.target, 100);
  w.force->SetFriendship(w.doc.Data().GetKunshu(2), 100);
  EXPECT_EQ(w.Reason(33601), "M4056");

  // Only the player's force is left.
  w.target->SetRuler(nullptr);
  // The 60 months and the friendship of 100 are still set, yet the reason changes from M4055 and
  // M4056 to M4059, so the lack of other forces is checked first.
  w.doc.Data().GetKunshu(2)->SetRuler(nullptr);
  EXPECT_EQ(w.Reason(33601), "M4059");
  EXPECT_EQ(w.Reason(33602), "M4059");
  EXPECT_EQ(w.Reason(33604), kNoTarget);
}

TEST(DiplomacyCommand, AnEnvoyWithAGift) {
  Court w;
  SetAbility(w.homeGen, ABILITY_POLITICS, 90);
  SetAbility(w.ruler, ABILITY_POLITICS, 60);
  SetAbility(w.gunshi, ABILITY_POLITICS, 50);
  w.home->SetGold(1500);
  DiploScript script;
  // More than the city holds on purpose: the dialog must cut 4000 down to 1500. The whole 1500
  // then leaves home and reaches the other force's city, which ends at 2500.
  script.gold = 4000;
  ASSERT_TRUE(w.Run(w.Command(33601)));
  EXPECT_EQ(script.modes, std::vector<int>{0});
  EXPECT_EQ(script.envoy, w.homeGen) << "the best speaker goes first";
  EXPECT_EQ(script.target, w.target) << "the only force is chosen";
  EXPECT_EQ(script.goldLimit, 1500);
  EXPECT_EQ(script.shownGold, 1500);
  EXPECT_EQ(w.home->GetGold(), 0);
  EXPECT_EQ(w.foreign->GetGold(), 2500);
  EXPECT_GT(w.force->GetFriendship(w.target), 0);
}

TEST(DiplomacyCommand, AStrategistProposesAnAllianceAndTheRulerApprovesInTheDialog) {
  for (int answer : {1, 2}) {
    Court w;
    // The strategist becomes a second player beside the ruler, so the proposal and the approval
    // each open a dialog.
    w.MakePlayer(w.gunshi, 1);
    w.gunshi->SetGunshiValue(200);  // enough standing to propose
    w.force->SetAlliancePeriod(w.target, 50);
    w.force->SetFriendship(w.target, 100);
    // The expected 60 months need a partner who accepts, and friendship, alliance count and
    // politics are all set high towards that.
    w.force->SetAllianceCount(150);
    SetAbility(w.gunshi, ABILITY_POLITICS, 100);
    DiploScript script;
    // The first answer sends the strategist's proposal; the second is the ruler's, 1 to approve
    // and 2 to reject.
    script.answers = {1, answer};
    script.before = [](CDiplomacyDlg& d) {
      auto& alliance = dynamic_cast<CDoumeiDlg&>(d);
      // The 30 months are cut to the 10 that remain: 50 + 10 = 60. The ruler's dialog, mode 2,
      // keeps the period as proposed. After a rejection the treaty stays at 50.
      if (d.GetMode() != 2) alliance.SetPeriod(30);
    };
    script.pickEnvoy = w.gunshi;
    CTask* cmd = w.Command(33602, w.gunshi);
    CString why;
    ASSERT_TRUE(cmd->CanRun(why)) << why.GetString();
    ASSERT_TRUE(w.Run(cmd));
    EXPECT_EQ(script.modes, (std::vector<int>{1, 2})) << "the proposal, then the ruler's look";
    EXPECT_EQ(w.force->GetAlliancePeriod(w.target), answer == 1 ? 60 : 50) << "at most ten more months";
  }
}

TEST(DiplomacyCommand, AJointAttackAsksBeforeReplacingTheAgreedOne) {
  for (int yes : {0, 1}) {
    Court w;
    CToshi* p = w.AddThirdForce(true);
    CToshi* q = w.doc.MakeToshi(5, "Q2");
    q->SetKunshu(w.doc.Data().GetKunshu(2));
    // Linked like p to cities 0 and 3, so the third force offers two candidate cities and the
    // attack can move from p to q.
    LinkToshi(w.doc.Data(), 5, 0);
    LinkToshi(w.doc.Data(), 5, 3);
    w.force->SetAlliancePeriod(w.target, 12);
    w.force->SetFriendship(w.target, 100);
    // The agreed attack on p has to exist before the command runs, since it is what brings up the
    // question.
    w.force->SetJointKunshu(w.target);
    w.force->SetAttackTarget(p);
    w.force->SetAllianceCount(150);
    for (CBushou* b : {w.ruler, w.gunshi, w.homeGen}) SetAbility(b, ABILITY_POLITICS, 100);
    w.scope.display.answers = {yes};
    DiploScript script;
    script.gold = 5000;
    script.before = [&](CDiplomacyDlg& d) { dynamic_cast<CKyoudouDlg&>(d).ChooseCity(q); };
    ASSERT_TRUE(w.Run(w.Command(33603)));
    ASSERT_FALSE(w.scope.display.Lines().empty());
    EXPECT_EQ(w.scope.display.Lines().front(), "okcancel|M15077 4 1");
    EXPECT_EQ(script.modes.size(), yes ? 1u : 0u) << "No ends the command before its dialog";
    EXPECT_EQ(w.force->GetAttackTarget(), yes ? q : p);
  }
}

TEST(DiplomacyCommand, BreakingATreatyOfAJointAttackIsConfirmed) {
  for (int yes : {0, 1}) {
    Court w;
    CToshi* p = w.AddThirdForce(true);
    w.force->SetAlliancePeriod(w.target, 12);
    // The pact is held on the other side here: the partner names the player's force as its ally in
    // the attack. Breaking the treaty must clear the partner's entry too.
    w.target->SetJointKunshu(w.force);
    w.target->SetAttackTarget(p);
    w.scope.display.answers = {yes};
    DiploScript script;
    ASSERT_TRUE(w.Run(w.Command(33605)));
    EXPECT_EQ(w.scope.display.Lines().front(), "okcancel|M15026 4 1");
    EXPECT_EQ(w.force->IsAllied(w.target) != 0, yes == 0);
    EXPECT_EQ(w.target->GetJointKunshu(), yes ? NoneKunshu() : w.force) << "the pact goes with the treaty";
  }
}

TEST(DiplomacyCommand, TheComputerSendsTheSameEnvoys) {
  // A computer ruler builds the actions directly, as its plans do.
  Court w;
  CBushou* q = w.target->GetRulerBushou();
  CBushou* envoy = w.doc.MakeBushou(12, "E", STATUS_IPPAN, w.target, w.foreign);
  envoy->SetActionPoints(200);
  q->SetActionPoints(200);
  w.foreign->SetGold(20000);
  // The gift passes from city to city: 20000 - 1000 = 19000 at the sender's, 5000 + 1000 = 6000 at
  // the player's home.
  ASSERT_TRUE(w.Run(new CShishaAction(&w.root, q, envoy, w.force, 1000)));
  EXPECT_GT(w.target->GetFriendship(w.force), 0);
  EXPECT_EQ(w.foreign->GetGold(), 19000);
  EXPECT_EQ(w.home->GetGold(), 6000);
}

TEST(DiplomacyCommand, OnTheSampleWorld) {
  CWorldFixtureDoc doc;
  DisplayScope scope;
  LoadSampleWorld(doc);
  UsePlayerCommands();
  GameApprovers approvers;
  CGameData& d = doc.Data();
  std::vector<CKunshu*> forces;
  // Forces without a valid ruler or home city are passed over, because the test uses both the
  // ruler and his city.
  for (int i = 0; i < kKunshuCount; ++i)
    if (IsValidKunshu(d.GetKunshu(i)) && IsValidToshi(d.GetKunshu(i)->GetHomeToshi())) forces.push_back(d.GetKunshu(i));
  ASSERT_GE(forces.size(), 3u);
  CKunshu *a = forces[0], *b = forces[1], *c = forces[2];
  CRootTask root;
  const auto run = [&](CTask* task) {
    root.SetNext(task, 1);
    // The first step is taken whether or not the root has a child yet; after that stepping goes on
    // while one exists. A task still there after 40 steps makes run return false instead of
    // hanging the test.
    for (int i = 0; i < 40 && (i == 0 || root.GetChild()); ++i) root.Step();
    return root.GetChild() == nullptr;
  };
  // Two computer rulers: the alliance is made without a word to anyone.
  CBushou* ra = a->GetRulerBushou();
  ra->SetActionPoints(200);
  ra->ClearActionLocked();
  ra->GetToshi()->SetGold(20000);
  a->SetFriendship(b, 100);
  a->SetAllianceCount(150);
  a->SetAlliancePeriod(b, 0);
  SetAbility(ra, ABILITY_POLITICS, 100);
  // A chance of 100 is required first, so the treaty below doesn't depend on a draw.
  ASSERT_EQ(AllianceChance(ra, b, 10000, 12), 100);
  ASSERT_TRUE(run(new CDoumeiAction(&root, ra, ra, b, 10000, 12)));
  EXPECT_EQ(a->GetAlliancePeriod(b), 12);
  EXPECT_EQ(b->GetAlliancePeriod(a), 12);
  EXPECT_TRUE(scope.display.Lines().empty()) << "nobody watches";

  // A player's ruler sends a gift from the menu.
  CBushou* rc = c->GetRulerBushou();
  // The player is made after the silent alliance has been checked; a player present earlier could
  // have given that part an audience.
  rc->SetPlayerIndex(0);
  rc->TakePlayerSlot(0);
  rc->SetActionPoints(200);
  rc->ClearActionLocked();
  rc->GetToshi()->SetGold(5000);
  c->SetFriendship(b, 10);
  DiploScript script;
  // With several forces offered the dialog preselects none, so the target has to be picked by the
  // script.
  script.pickForce = b;
  script.pickEnvoy = rc;
  ASSERT_TRUE(run(MakeRegisteredPlayerCommand(33601, &root, rc, rc->GetToshi())));
  EXPECT_EQ(script.modes, std::vector<int>{0});
  EXPECT_GT(c->GetFriendship(b), 10);
  // No gold was scripted, so the dialog's own starting amount is spent: 5000 - 1000 = 4000.
  EXPECT_EQ(rc->GetToshi()->GetGold(), 4000);
}
