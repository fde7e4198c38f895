// The group action's approval and consent paths with scripted answers, its
// costs, and the command node that never loops on an action it cannot make.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "turn/CommandAction.h"
#include "turn/CommandNode.h"
#include "turn/OfficerSeam.h"
#include "turn/TurnDisplay.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/PresentationRecorder.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

// A group action whose work consists of noting the ids of its participants. The list belongs to
// the action, so it is gone once the root has freed it; tests that run one to its end judge by
// action points, speeches and intimacy instead.
class CWorkAction : public CGroupCommandAction {
 public:
  using CGroupCommandAction::CGroupCommandAction;
  void ExecuteParticipant(CBushou* b) override { worked.push_back(b->GetId()); }
  std::vector<int> worked;
};

// A city of delegation 治政 with a ruler elsewhere, a governor and generals.
struct City {
  // Builds the world in order of need: the ruler is made with a null force because the force
  // itself needs a ruler, and the city is given to the force before its officers are made. Ids are
  // fixed here and reappear in expected strings: ruler 0, governor 1, generals 2 to 5.
  City() {
    home = doc.MakeToshi(0, "H");
    city = doc.MakeToshi(1, "C");
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
    force = doc.MakeKunshu(0, ruler, home);
    city->SetKunshu(force);
    gov = doc.MakeBushou(1, "G", STATUS_TAISHU, force, city);
    for (int i = 0; i < 4; ++i) gen[i] = doc.MakeBushou(2 + i, "N", STATUS_IPPAN, force, city);
    city->SetDelegation(1);
    // Everyone starts with 200 points, well above the 50 a worker pays, so each cost shows as a
    // plain difference and nobody is turned away for lack of points.
    for (CBushou* b : {ruler, gov, gen[0], gen[1], gen[2], gen[3]}) b->SetActionPoints(200);
  }
  // Must be called before the action runs, since it decides whether an officer answers from the
  // display's scripted answers or is settled by the computer's own rules.
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  CBushouList List(std::initializer_list<CBushou*> officers) {
    CBushouList l(50);
    for (CBushou* b : officers) l.AddTail(b);
    return l;
  }
  // Runs the action below a root until it has ended.
  bool Run(CTask* action) {
    // The root takes the action over, so callers must not use their pointer afterwards. The limit
    // of 20 steps turns an action that never ends into a false result, which the callers'
    // ASSERT_TRUE reports, instead of a hang.
    root.SetNext(action, 1);
    for (int i = 0; i < 20; ++i) {
      root.Step();
      if (!root.GetChild()) return true;
    }
    return false;
  }
  // Declared before the scope and the root, so it is built first and destroyed last: tasks still
  // hanging below the root are torn down while the officers and cities they point to exist.
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi *home, *city;
  CBushou *ruler, *gov, *gen[4];
  CKunshu* force;
};

}  // namespace

// An action begins in one step and acts from the next: whatever it showed
// on beginning is drawn before it acts. Execute runs again while it waits.
TEST(CommandActionSteps, BeginsInOneStepAndActsFromTheNext) {
  // Logs each hook as it is called. Execute returns 1 on its first call, meaning it still waits,
  // and 0 on its second, meaning it is done, so the action needs exactly three steps.
  class CStepAction : public CCommandAction {
   public:
    using CCommandAction::CCommandAction;
    void Begin() override { log.push_back("begin"); }
    int Execute() override {
      log.push_back("execute");
      return ++executed < 2 ? 1 : 0;
    }
    void Finish() override { log.push_back("finish"); }
    std::vector<std::string> log;
    int executed = 0;
  };
  City c;
  CStepAction action(&c.root, CMD_CULTIVATE, c.gov);
  // Each entry is the whole log so far, not just what the step added. Finish comes in the same
  // step as the Execute that returned 0, so no fourth step is needed.
  const std::vector<std::vector<std::string>> afterStep = {
      {"begin"}, {"begin", "execute"}, {"begin", "execute", "execute", "finish"}};
  for (std::size_t i = 0; i < afterStep.size(); ++i) {
    // Stepped directly rather than through the root, which would free the action at its end; here
    // it lives on the stack and its log can still be read.
    action.Run();
    EXPECT_EQ(action.log, afterStep[i]) << "step " << i + 1;
  }
  EXPECT_EQ(action.GetState(), 0);
}

TEST(GroupAction, ApprovalChance) {
  City c;
  // Two computer officers of equal compatibility: intimacy 50.
  c.gen[0]->SetAishou(10);
  c.gov->SetAishou(10);
  ASSERT_EQ(c.gen[0]->GetIntimacy(c.gov), 50);
  // The first officer asks and the second approves. The sum is 20, plus half the intimacy of 50,
  // plus 10 because the city's delegation 1 favours cultivating: 55.
  EXPECT_EQ(ApprovalChance(c.gen[0], c.gov, 1, CMD_CULTIVATE), 20 + 25 + 10);
  // Delegation 1 opposes an expedition, which takes 50 away and gives -5. The chance is returned
  // as it is, not raised to 0.
  EXPECT_EQ(ApprovalChance(c.gen[0], c.gov, 1, CMD_EXPEDITION), 20 + 25 - 50);
  // With the third argument 0 the delegation's bonus of 10 is left out, so 20 + 25 remains.
  EXPECT_EQ(ApprovalChance(c.gen[0], c.gov, 0, CMD_CULTIVATE), 45);
  // A governor asking his ruler starts from 40 instead of 20. The intimacy of these two was not
  // set, so the expected value reads it from the world.
  EXPECT_EQ(ApprovalChance(c.gov, c.ruler, 1, CMD_CULTIVATE), 40 + c.gov->GetIntimacy(c.ruler) / 2 + 10);
  // The dislike is the approver's for the asker, and it divides the finished sum by five: 55
  // becomes 11.
  c.gov->Dislike(c.gen[0], 2);
  EXPECT_EQ(ApprovalChance(c.gen[0], c.gov, 1, CMD_CULTIVATE), 55 / 5);
  EXPECT_EQ(ApprovalChance(c.ruler, c.gov, 1, CMD_CULTIVATE), 0);
}

TEST(GroupAction, CostsOfTheLeaderAndTheWorkers) {
  City c;
  // Leader and workers are separate here: each of the three generals pays 50, while the governor
  // pays 10 for each of them, 200 - 30 = 170.
  auto* a = new CWorkAction(&c.root, CMD_CULTIVATE, c.gov, c.List({c.gen[0], c.gen[1], c.gen[2]}));
  ASSERT_TRUE(c.Run(a));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c.gen[i]->GetActionPoints(), 150);
    EXPECT_TRUE(c.gen[i]->IsActionLocked());
    EXPECT_EQ(c.gen[i]->GetPreviousCommand(), CMD_CULTIVATE);
  }
  EXPECT_EQ(c.gov->GetActionPoints(), 170);

  // Puts back the points and locks the first run used up; a general still locked could not be
  // counted on to work a second time.
  c.gov->SetActionPoints(200);
  for (CBushou* b : c.gen) {
    b->SetActionPoints(200);
    b->ClearActionLocked();
  }
  auto* b = new CWorkAction(&c.root, CMD_CULTIVATE, c.gov, c.List({c.gen[0], c.gen[1], c.gen[2], c.gov}));
  ASSERT_TRUE(c.Run(b));
  // As one of the four workers the leader pays a worker's 50 for himself and 10 for each of the
  // other three, so his own share is not charged twice: 120 remain.
  EXPECT_EQ(c.gov->GetActionPoints(), 200 - 50 - 30);
}

TEST(GroupAction, HumanParticipantWhoRefuses) {
  City c;
  c.MakePlayer(c.gen[1], 0);
  // Starts at 55 so that the loss of 10 for refusing can be read off as 45, from both officers'
  // sides.
  c.gen[1]->SetIntimacy(c.gov, 55);
  c.scope.display.answers = {0};  // No
  auto* a = new CWorkAction(&c.root, CMD_CULTIVATE, c.gov, c.List({c.gov, c.gen[0], c.gen[1]}));
  ASSERT_TRUE(c.Run(a));
  // Only the human was asked; the leader never is.
  ASSERT_EQ(c.scope.display.Lines().size(), 2u);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix and leaves the wording of the question open.
  EXPECT_EQ(c.scope.display.Lines()[0].rfind("yesno|", 0), 0u);
  EXPECT_EQ(c.scope.display.Lines()[1],
            "speech|3|拒絕執行開墾。");
  EXPECT_EQ(c.gov->GetIntimacy(c.gen[1]), 45);
  EXPECT_EQ(c.gen[1]->GetIntimacy(c.gov), 45);
  EXPECT_EQ(c.gov->GetDislikedBushou(), c.gen[1]);
  EXPECT_EQ(c.gen[1]->GetActionPoints(), 200) << "a refuser pays nothing";
}

// The sole worker refuses, so there is nobody left to work and the leader is spared his 10 points
// too; he pays for those who work, not for asking.
TEST(GroupAction, EveryoneRefusesAndNobodyPays) {
  City c;
  c.MakePlayer(c.gen[0], 0);
  c.scope.display.answers = {0};
  auto* a = new CWorkAction(&c.root, CMD_CULTIVATE, c.gov, c.gen[0]);
  ASSERT_TRUE(c.Run(a));
  EXPECT_EQ(c.gov->GetActionPoints(), 200);
  EXPECT_EQ(c.gen[0]->GetActionPoints(), 200);
}

// The five-argument constructor names leader, approver and worker apart. The approver's answer
// settles the whole action: on a yes the worker pays 50, on a no he keeps his 200 and the intimacy
// between asker and approver falls by one, from 20 to 19.
TEST(GroupAction, HumanApproverAnswers) {
  struct Case {
    int answer;
    bool approved;
    std::string speech;
  };
  const Case cases[] = {{1, true, "M14027 1 2"}, {0, false, "M14029 1 2 1"}};
  for (const Case& k : cases) {
    // A fresh city for each answer, because a run changes points and intimacy and the second case
    // would otherwise start from the first one's results.
    City c;
    c.MakePlayer(c.gov, 0);
    c.gen[0]->SetIntimacy(c.gov, 20);
    c.scope.display.answers = {k.answer};
    auto* a = new CWorkAction(&c.root, CMD_CULTIVATE, c.gen[0], c.gov, c.gen[1]);
    ASSERT_TRUE(c.Run(a));
    ASSERT_EQ(c.scope.display.Lines().size(), 2u) << k.answer;
    // The governor, officer 1, speaks in both cases. The numbers after the message id are its
    // arguments, beginning with him and the asker, officer 2.
    EXPECT_EQ(c.scope.display.Lines()[1], "speech|1|" + k.speech);
    EXPECT_EQ(c.gen[1]->GetActionPoints(), k.approved ? 150 : 200);
    EXPECT_EQ(c.gen[0]->GetIntimacy(c.gov), k.approved ? 20 : 19);
  }
}

TEST(GroupAction, ComputerApproverOfAnOpposedCommandRefusesQuietly) {
  City c;
  // Equal compatibility fixes the intimacy at 50 and the chance at -5, so no random draw can
  // approve and the outcome does not depend on the seed.
  c.gen[0]->SetAishou(10);
  c.gov->SetAishou(10);
  // 20 + 25 - 50 < 0 %: never approved, and no one human is told.
  auto* a = new CWorkAction(&c.root, CMD_EXPEDITION, c.gen[0], c.gov, c.gen[1]);
  ASSERT_TRUE(c.Run(a));
  EXPECT_TRUE(c.scope.display.Lines().empty());
  EXPECT_EQ(c.gen[1]->GetActionPoints(), 200);
}

TEST(GroupAction, ExperienceOfTheLeaderHimself) {
  City c;
  c.MakePlayer(c.gov, 0);
  c.gov->SetFameRaw(0);
  c.gov->SetMeritRaw(0);
  // Kept on the stack and never run, so that AddExperience is exercised alone, without costs or
  // questions mixing into the result.
  CWorkAction a(&c.root, CMD_CULTIVATE, c.gov, c.gov);
  // Read beforehand because the officer's starting experience is not set here; only the gain of
  // one is checked.
  const int exp = c.gov->GetIntelligenceExp();
  a.AddExperience(c.gov, 12, 15, 0);
  EXPECT_EQ(c.gov->GetFame(), 12);
  EXPECT_EQ(c.gov->GetMerit(), 12);
  EXPECT_EQ(c.gov->GetIntelligenceExp(), exp + 1);
  EXPECT_EQ(c.scope.display.Lines().back(), "report|1|0|0|87");
}

namespace {

// Has no officer to lead it, which makes the node discard it instead of running it. The count is
// kept through a pointer, since the action itself does not outlive its refusal. Were it run after
// all, Execute would end it without touching the count.
class CRefusedAction : public CCommandAction {
 public:
  CRefusedAction(CTask* parent, int* discarded) : CCommandAction(parent, CMD_CULTIVATE, NoneBushou()), d(discarded) {}
  int Execute() override { return 0; }
  void OnDiscard() override { ++*d; }
  int* d;
};

// Asks for another action after every one, and can never make one that runs.
class CStubbornNode : public CCommandNode {
 public:
  using CCommandNode::CCommandNode;
  CTask* MakeAction() override { return new CRefusedAction(this, &discarded); }
  // Answering 1 asks the node for another action. With MakeAction never returning null, the node's
  // own limit on refusals is what ends it.
  int AfterAction() override { return 1; }
  // Static because the root frees the node when it ends, before the count is read. It therefore
  // has to be set to 0 at the start of a test that uses it.
  static int discarded;
};
int CStubbornNode::discarded = 0;

}  // namespace

TEST(CommandNode, AnActionThatCannotBeMadeEndsTheNode) {
  City c;
  CStubbornNode::discarded = 0;
  c.root.SetNext(new CStubbornNode(&c.root, CMD_CULTIVATE, c.gov), 1);
  bool ended = false;
  // Allows four steps for each permitted refusal, so a node that keeps looping fails the
  // expectation below instead of hanging the run.
  for (int i = 0; i < 4 * CCommandNode::kMaxRefusedInARow && !ended; ++i) {
    c.root.Step();
    ended = c.root.GetChild() == nullptr;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(CStubbornNode::discarded, CCommandNode::kMaxRefusedInARow);
  EXPECT_EQ(c.root.GetChildResult(), 0);
}

namespace {
// Makes its actions in turn, refused or not, while it has any left.
class CQueueNode : public CCommandNode {
 public:
  using CCommandNode::CCommandNode;
  // The index moves on before the maker runs, so a maker is used once whether or not its action is
  // refused. Running out yields null, which also covers a node given no makers.
  CTask* MakeAction() override {
    if (next >= makers.size()) return nullptr;
    return makers[next++](this);
  }
  // Sees the index already advanced by MakeAction: after the last maker it equals the size and the
  // node is told to stop.
  int AfterAction() override { return next < makers.size() ? 1 : 0; }
  std::vector<std::function<CTask*(CTask*)>> makers;
  std::size_t next = 0;
};
}  // namespace

// Work that tells a list outside it who worked, as it is freed when it ends.
class CToldWork : public CGroupCommandAction {
 public:
  // The list is not owned and must outlive the action. It is what remains to show that the work
  // was done after the action is freed.
  CToldWork(CTask* parent, CBushou* leader, CBushou* worker, std::vector<int>* told)
      : CGroupCommandAction(parent, CMD_CULTIVATE, leader, worker), m_told(told) {}
  void ExecuteParticipant(CBushou* b) override { m_told->push_back(b->GetId()); }
  std::vector<int>* m_told;
};

// A refused action does not end the node's walk: the next one it makes runs.
TEST(CommandNode, ARefusedActionGivesWayToTheNext) {
  City c;
  int discarded = 0;
  std::vector<int> worked;
  auto* node = new CQueueNode(&c.root, CMD_CULTIVATE, c.gov);
  // Refusals stand on both sides of the real work: the first shows that the walk goes on after
  // one, the last that a refusal with nothing left to make still lets the node end. Hence two
  // discards and one worker.
  node->makers = {[&](CTask* p) -> CTask* { return new CRefusedAction(p, &discarded); },
                  [&](CTask* p) -> CTask* { return new CToldWork(p, c.gov, c.gen[0], &worked); },
                  [&](CTask* p) -> CTask* { return new CRefusedAction(p, &discarded); }};
  c.root.SetNext(node, 1);
  for (int i = 0; i < 40; ++i) {
    c.root.Step();
    if (!c.root.GetChild()) break;
  }
  EXPECT_EQ(c.root.GetChild(), nullptr);
  EXPECT_EQ(discarded, 2);
  EXPECT_EQ(worked, std::vector<int>{c.gen[0]->GetId()});
}

TEST(CommandNode, PlanGate) {
  City c;
  // The two plans differ only in their officer, so an outcome that differs in the same month comes
  // from the officer and not from the command or the arguments.
  CPendingPlan even(&c.root, CMD_CULTIVATE, c.gen[0]);  // officer 2
  CPendingPlan odd(&c.root, CMD_CULTIVATE, c.gen[1]);   // officer 3
  c.doc.Data().GetGameRecord()->SetElapsedMonths(4);
  EXPECT_TRUE(even.PlanGate(3, 2));
  EXPECT_FALSE(odd.PlanGate(3, 2));
  c.doc.Data().GetGameRecord()->SetElapsedMonths(3);
  EXPECT_FALSE(even.PlanGate(3, 2));
  c.doc.Data().GetGameRecord()->SetElapsedMonths(1);
  EXPECT_TRUE(odd.PlanGate(0, 1));
  // Without a strategist the answer is a flat 250, with no officer to credit.
  EXPECT_EQ(CCommandPlan::RewardStrategist(NoneBushou()), 250);
}

TEST(CommandNode, PreferredCitiesFallBackToTheRelatives) {
  City c;
  CPendingPlan plan(&c.root, CMD_MOVE, c.gov);
  CToshiList out;
  EXPECT_EQ(plan.CollectPreferredCities(out, c.ruler), 1) << "only himself";
  EXPECT_EQ(out.GetHead(), c.city);
  c.ruler->SetBloodline(7);
  c.gov->SetBloodline(7);
  // The same list is passed again while it still holds the first result. A count of 2 with the
  // ruler's home in front shows that it is filled anew, not added to.
  ASSERT_EQ(plan.CollectPreferredCities(out, c.ruler), 2);
  EXPECT_EQ(out.GetAt(0), c.home);
  EXPECT_EQ(out.GetAt(1), c.city);
}

TEST(ActionServices, RecruitAndSwayChances) {
  City c;
  CBushou* r = c.doc.MakeBushou(10, "Q", STATUS_ZAIYA, nullptr, c.home);
  CBushou* t = c.doc.MakeBushou(11, "T", STATUS_ZAIYA, nullptr, c.home);
  c.MakePlayer(r, 0);
  r->SetBaseCharisma(80);
  r->SetIntimacy(t, 20);
  t->SetDuty(15);
  t->SetAmbition(0);
  // Charisma 80 plus half the intimacy, 10, less what the target's duty takes: 60 at duty 15 and
  // 30 at duty 10. The changes below build on one another, so their order matters.
  EXPECT_EQ(GetRecruitChance(r, t), 80 + 10 - 60);
  t->SetDuty(10);
  EXPECT_EQ(GetRecruitChance(r, t), 80 + 10 - 30);
  r->SetBloodline(3);
  t->SetBloodline(3);
  // A shared bloodline lifts the duty deduction altogether, leaving 80 + 10.
  EXPECT_EQ(GetRecruitChance(r, t), 90);
  t->Dislike(r, 2);
  // The target's dislike outweighs even the shared blood and brings the chance to 0.
  EXPECT_EQ(GetRecruitChance(r, t), 0);

  // A serving stranger without duty or loyalty: 285, above every percent.
  CBushou* s = c.doc.MakeBushou(12, "S", STATUS_ZAIYA, nullptr, c.home);
  s->SetAishou(75);
  CBushou* g = c.gen[0];
  g->SetAishou(0);
  g->SetDuty(0);
  g->SetLoyaltyRaw(0);
  ASSERT_EQ(s->GetIntimacy(g), 0);
  EXPECT_EQ(GetSwayChance(s, g, 100), 285);
  EXPECT_EQ(GetSwayChance(s, t, 100), 0) << "a free officer serves no force";
}

namespace {
// The officer's own moves, a move to another city kept in place of being made.
class CRecordedMoves : public COfficerMoves {
 public:
  std::vector<std::pair<int, int>> moves;
  void JoinKunshu(CBushou* b, CKunshu* k, CToshi* t, int kind) override { Own().JoinKunshu(b, k, t, kind); }
  void MoveZaiyaTo(CBushou* b, CToshi* t) override { Own().MoveZaiyaTo(b, t); }
  // Recorded and not carried out, so the officer stays where he is. The remaining moves go on to
  // the usual implementation.
  void MoveServingTo(CBushou* b, CToshi* t) override { moves.emplace_back(b->GetId(), t->GetId()); }
  void BecomeTaishuIn(CBushou* b, CToshi* t) override { Own().BecomeTaishuIn(b, t); }
  void DisbandAndBecomeZaiya(CBushou* b, CToshi* t) override { Own().DisbandAndBecomeZaiya(b, t); }
  void Die(CBushou* b, CBushou* heir) override { Own().Die(b, heir); }
  CKunshu* BecomeIndependent(CBushou* b) override { return Own().BecomeIndependent(b); }

 private:
  // Taken from OwnOfficerMoves and not through TurnServices, where this very object stands in
  // during the test and would be called again.
  static COfficerMoves& Own() { return OwnOfficerMoves(); }
};
}  // namespace

TEST(ActionServices, FleeingOfficerLeavesHisSoldiersAndBlamesTheLeaver) {
  City c;
  CRecordedMoves recorded;
  // Declared after the recorder, so it is destroyed first and the replacement ends while the
  // recorder still exists.
  CUseTwin<COfficerMoves> use{TurnServices().officerMoves, recorded};
  CBushou* g = c.gen[0];
  g->SetSoldiersRaw(1200);
  c.MakePlayer(g, 0);
  g->SetIntimacy(c.gov, 30);
  // No neighbour of his city is his ruler's: he goes to the ruler's city.
  EXPECT_EQ(FleeToCity(g, NoneBushou(), c.gov), c.home);
  EXPECT_EQ(c.city->GetReserveTroops(), 1200);
  EXPECT_EQ(g->GetSoldiers(), 0);
  EXPECT_EQ(g->GetIntimacy(c.gov), 29);
  EXPECT_EQ(g->GetDislikedBushou(), c.gov);
  EXPECT_TRUE(g->IsActionLocked());
  // One move from officer 2 to city 0. The soldiers, the lock and the grudge checked above are
  // thus settled apart from the move itself.
  EXPECT_EQ(recorded.moves, (std::vector<std::pair<int, int>>{{g->GetId(), c.home->GetId()}}));
  EXPECT_EQ(FleeToCity(NoneBushou(), c.ruler, c.gov), NoneToshi());
}

// A notice of the command phase plays no sound and shows its whole text on
// one page, as the game process's own message window does.
TEST(ActionServices, ANoticeIsShownWithoutSoundOnOnePage) {
  City c;
  // The using declaration makes DoShowMessage callable from here, and the empty Run makes the type
  // concrete.
  struct CNotice : CCommandTreeProcess {
    using CCommandTreeProcess::CCommandTreeProcess;
    using CCommandTreeProcess::DoShowMessage;
    void Run() override {}
  } notice(&c.root);
  struct CTold : CRecordingPresenter {
    void ShowMessage(const char* text, int waitCode, int imageId, int limit) override {
      shown.push_back(std::string(text) + "|" + std::to_string(waitCode) + "|" + std::to_string(imageId) + "|" +
                      std::to_string(limit));
    }
    std::vector<std::string> shown;
  } told;
  const CUseTwin<CPresenter> inPlace(Services().presenter, told);
  notice.DoShowMessage("notice");
  // 2147483647 is the largest 32-bit int, so no text is long enough to reach the limit and be
  // split.
  EXPECT_EQ(told.shown, std::vector<std::string>{"notice|-1|-1|2147483647"});
}

namespace {
// Supplies the strategist's line when he picks someone other than the proposed actor. Its
// arguments print as ids: governor 1 and general 3 give "M25064 1 3".
CString OtherChoice(CActionPlan& plan, CBushou* pick) { return FormatWorldMessage(25064, {plan.GetBushou(), pick}); }
}  // namespace

TEST(CommandNode, StrategistPicksAnActor) {
  City c;
  CBushou* s = c.gen[3];
  s->SetStatusRaw(STATUS_GUNSHI);
  c.MakePlayer(s, 0);
  // The generals were all made with the same name; distinct ones let a scripted text stand for
  // exactly one of them.
  c.gen[0]->SetSei("A");
  c.gen[1]->SetSei("B");
  c.gen[2]->SetSei("C");
  CActionPlan plan(&c.root, CMD_PUBLIC_ORDER, c.gov);
  const CBushouList actors = c.List({c.gen[0], c.gen[1], c.gen[2]});
  struct Case {
    const char* pick;
    int result;
    std::string last;
  };
  // General A is the one proposed, so picking him agrees and gives 2; picking B gives 1 and the
  // line built by OtherChoice. A result of 0, checked below, means that nobody was asked.
  const Case cases[] = {{"A", 2, "speech|1|M25062 1 5 2"}, {"B", 1, "speech|1|M25064 1 3"}};
  for (const Case& k : cases) {
    c.scope.display.ClearRecord();
    c.scope.display.texts = {k.pick};
    EXPECT_EQ(plan.PickActorWithStrategist(s, actors, c.gen[0], "proposal", OtherChoice), k.result);
    ASSERT_EQ(c.scope.display.Lines().size(), 4u);
    EXPECT_EQ(c.scope.display.Lines()[0], "speech|1|proposal");
    EXPECT_EQ(c.scope.display.Lines().back(), k.last);
  }
  // Too few others, or the strategist himself proposed: nobody is asked.
  c.scope.display.ClearRecord();
  // Two actors, one of them already proposed, leave a single alternative, which is not enough to
  // put the question.
  EXPECT_EQ(plan.PickActorWithStrategist(s, c.List({c.gen[0], c.gen[1]}), c.gen[0], "p", OtherChoice), 0);
  EXPECT_EQ(plan.PickActorWithStrategist(s, actors, s, "p", OtherChoice), 0);
  EXPECT_TRUE(c.scope.display.Lines().empty());
}

TEST(CommandNode, RewardOfAStrategistWhoseAnswerWasTaken) {
  City c;
  CBushou* s = c.gen[3];
  s->SetStatusRaw(STATUS_GUNSHI);
  c.MakePlayer(s, 0);
  s->SetGunshiValue(9900);
  ASSERT_EQ(s->GetGunshiValue(), 9900);
  // The 115 returned is also what is added to the strategist's value, which goes to 10015 and is
  // not held at 10000.
  EXPECT_EQ(CCommandPlan::RewardStrategist(s), 1500 / 100 + 100);
  EXPECT_EQ(s->GetGunshiValue(), 9900 + 115);
}
