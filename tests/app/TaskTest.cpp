/*
 * Drives chains of tasks through CTask and compares what the framework called, and in which order,
 * with an expected log. A test links a new task with SetNext or ReplaceChain, which only records
 * the switch; the next Step on the root carries it out, so each check follows a Step. The scripted
 * task writes every hook and its own deletion to a Log shared by the test, which shows order
 * across tasks as well as within one. Tasks made with new belong to the chain once they are handed
 * over, so a pointer to one is stale after the step that ends it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Task.h"

namespace {

// A task that logs what the framework does to it and runs a scripted body.
struct Log {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
};

// The public fields are the script: a test sets them between steps to choose what the next hook
// answers. The log is held by reference and written even by the destructor, so it must outlive the
// task.
class TestTask : public CTask {
 public:
  TestTask(Log& log, std::string name, CTask* parent) : CTask(parent), log_(log), name_(std::move(name)) {}
  TestTask(Log& log, std::string name, CGameDoc* doc) : CTask(doc), log_(log), name_(std::move(name)) {}
  ~TestTask() override { log_.Add(name_ + ".deleted"); }

  // Logs before it answers, so a refused start still leaves a line and a retry shows as a second
  // one.
  bool Start() override {
    log_.Add(name_ + ".Start");
    return startResult;
  }
  void Run() override {
    log_.Add(name_ + ".Run");
    // The body runs after the log line and may itself call SetNext; an empty function means a task
    // that does nothing.
    if (onRun) onRun(*this);
  }
  int OnEnd() override {
    log_.Add(name_ + ".OnEnd");
    return endResult;
  }
  void OnAttach() override { log_.Add(name_ + ".OnAttach"); }
  int GetTypeCode() const override { return typeCode; }
  int OnCommand(int a, LPARAM, LPARAM) override {
    // Doubling the argument lets a caller tell that this task's own answer came back: 21 gives 42.
    log_.Add(name_ + ".OnCommand" + std::to_string(a));
    return a * 2;
  }
  void OnParam(int a) override { log_.Add(name_ + ".OnParam" + std::to_string(a)); }
  void OnNotify(int code, LPARAM, LPARAM) override { log_.Add(name_ + ".OnNotify" + std::to_string(code)); }
  bool Check(int) override {
    // An id wins over a text when both are set, and 0 counts as an id; only a negative value means
    // there is none.
    if (reasonId >= 0) {
      SetReasonId(reasonId);
      return false;
    }
    if (reasonText) {
      SetReasonText(reasonText);
      return false;
    }
    return true;
  }
  void GetReasonText(int id, CString& text) override { text.Format("message %d", id); }

  bool startResult = true;
  int endResult = 1;
  // Differs from the codes that the tests search for, so a task is found by type only after a test
  // has given it a code.
  int typeCode = -2;
  int reasonId = -1;
  const char* reasonText = nullptr;
  std::function<void(TestTask&)> onRun;

 private:
  Log& log_;
  std::string name_;
};

// Builds root -> a -> b -> c, each started through Step.
struct Chain {
  // Declared before the root so that it is destroyed after it: the root's destructor and those of
  // the tasks below it still write here.
  Log log;
  TestTask root{log, "root", static_cast<CGameDoc*>(nullptr)};
  std::vector<TestTask*> tasks;  // tasks[0] is the root's child

  // Hangs the new task under the last one pushed and steps the root at once, so it has started and
  // run on return. Callers step the root once beforehand. Entries are not removed when a task
  // ends, so after a pop or a switch the later pointers must not be used.
  void Push(const std::string& name) {
    CTask* parent = tasks.empty() ? static_cast<CTask*>(&root) : tasks.back();
    auto* t = new TestTask(log, name, parent);
    parent->SetNext(t, 1);
    tasks.push_back(t);
    root.Step();
  }
};

TEST(Task, RootWhoseStartFailsIsRetriedAndNotReferenced) {
  Log log;
  TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
  root.startResult = false;
  // A refused start takes no reference and does not reach Run; the next Step calls Start again
  // and, once it succeeds, runs the task in that same step.
  EXPECT_EQ(root.Step(), 0);
  EXPECT_EQ(root.GetRefCount(), 0);
  EXPECT_TRUE(root.IsFree());
  root.startResult = true;
  EXPECT_EQ(root.Step(), 1);
  EXPECT_EQ(root.GetRefCount(), 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"root.Start", "root.Start", "root.Run"}));
}

TEST(Task, NewChildIsPushedAtTheNextStepAndRunsInIt) {
  Log log;
  TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
  TestTask* child = nullptr;
  root.onRun = [&](TestTask& self) {
    // Without this guard each further run of the root would make another child.
    if (!child) {
      child = new TestTask(log, "child", &self);
      EXPECT_EQ(self.SetNext(child, 1), &self);
    }
  };
  root.Step();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"root.Start", "root.Run", "child.OnAttach"}));
  EXPECT_EQ(root.GetChild(), nullptr);  // not pushed yet
  log.lines.clear();
  root.Step();
  // The root has no Run line here: only the deepest task runs in a step.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"child.Start", "child.Run"}));
  EXPECT_EQ(root.GetChild(), child);
  EXPECT_EQ(child->GetRefCount(), 1);
  EXPECT_EQ(root.GetDeepest(), child);
}

TEST(Task, ChildWhoseStartFailsIsDroppedAndParentRunsInTheSameStep) {
  Log log;
  TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
  root.Step();
  auto* child = new TestTask(log, "child", &root);
  child->startResult = false;
  root.SetNext(child, 1);
  log.lines.clear();
  root.Step();
  // There is no OnEnd, because the child never started. The refusal deletes it, so the pointer is
  // stale from here on.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"child.Start", "child.deleted", "root.Run"}));
  EXPECT_EQ(root.GetChild(), nullptr);
  EXPECT_FALSE(root.HasPendingSwitch());
}

TEST(Task, ReturningToTheParentHandsOverTheResultBeforeItRuns) {
  Chain c;
  c.root.Step();
  c.Push("a");
  int seen = 0;
  // Reads the result inside Run, since a check after the step could not tell whether it arrived
  // before or after the parent ran.
  c.root.onRun = [&](TestTask& self) { seen = self.GetChildResult(); };
  c.tasks[0]->endResult = 42;
  c.tasks[0]->SetNext(&c.root, 0);
  c.log.lines.clear();
  c.root.Step();
  EXPECT_EQ(c.log.lines, (std::vector<std::string>{"a.OnEnd", "a.deleted", "root.Run"}));
  EXPECT_EQ(seen, 42);
  EXPECT_EQ(c.root.GetChild(), nullptr);
}

TEST(Task, JumpThreeLevelsUpEndsEveryTaskOnTheWayDeepestFirst) {
  Chain c;
  c.root.Step();
  c.Push("a");
  c.Push("b");
  c.Push("c");
  // The two results differ so that the last check can tell them apart: a receives 7 from b, and
  // the 9 from c stops at b.
  c.tasks[1]->endResult = 7;   // b, the direct child of the target
  c.tasks[2]->endResult = 9;   // c
  c.tasks[2]->SetNext(c.tasks[0], 0);
  c.log.lines.clear();
  c.root.Step();
  EXPECT_EQ(c.log.lines,
            (std::vector<std::string>{"c.OnEnd", "c.deleted", "b.OnEnd", "b.deleted", "a.Run"}));
  EXPECT_EQ(c.tasks[0]->GetChildResult(), 7);
  EXPECT_EQ(c.root.GetDeepest(), c.tasks[0]);
}

TEST(Task, ReplaceChainFromAnyDepth) {
  // Depth 0 replaces from the root itself, with nothing to end; depth 2 expects b ended and
  // deleted, then a, then the new task started and run.
  for (int depth = 0; depth <= 3; ++depth) {
    SCOPED_TRACE(depth);
    Chain c;
    c.root.Step();
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < depth; ++i) c.Push(names[i]);
    CTask* from = depth ? static_cast<CTask*>(c.tasks.back()) : &c.root;
    // A stale parent from an earlier life must be replaced by the root.
    auto* fresh = new TestTask(c.log, "new", from);
    // Plants leftover state, a request and a switch to itself, which must not survive into the new
    // chain.
    fresh->SetRequest(5);
    fresh->SetNext(fresh, 0);
    from->ReplaceChain(fresh, 1);
    EXPECT_EQ(fresh->GetParent(), &c.root);
    EXPECT_EQ(fresh->GetRequest(), 0);
    c.log.lines.clear();
    c.root.Step();
    std::vector<std::string> expected;
    for (int i = depth - 1; i >= 0; --i) {
      expected.push_back(std::string(names[i]) + ".OnEnd");
      expected.push_back(std::string(names[i]) + ".deleted");
    }
    expected.push_back("new.Start");
    expected.push_back("new.Run");
    EXPECT_EQ(c.log.lines, expected);
    EXPECT_EQ(c.root.GetChild(), fresh);
    // With depth above 0 the new task inherits a result from the ended chain. All of them return
    // the default 1, so this shows that a result arrived, not whose; -1 means nothing ended.
    EXPECT_EQ(fresh->GetChildResult(), depth ? 1 : -1);
  }
}

TEST(Task, ReplaceChainReleasesAPendingNewChild) {
  Chain c;
  c.root.Step();
  c.Push("a");
  auto* pending = new TestTask(c.log, "pending", c.tasks[0]);
  c.tasks[0]->SetNext(pending, 1);
  auto* fresh = new TestTask(c.log, "new", &c.root);
  c.log.lines.clear();
  c.tasks[0]->ReplaceChain(fresh, 1);
  // The pending task goes inside ReplaceChain itself, before any Step, and without OnEnd as it
  // never started.
  EXPECT_EQ(c.log.lines, (std::vector<std::string>{"pending.deleted", "new.OnAttach"}));
}

// The deepest task each task answers, against walking its child links.
void ExpectDeepestFollowsTheChildren(CTask& root) {
  // Asks every task from the root down, not just the root, since a middle task must give the right
  // answer too.
  for (CTask* t = &root; t; t = t->GetChild()) {
    CTask* walked = t;
    while (walked->GetChild()) walked = walked->GetChild();
    EXPECT_EQ(t->GetDeepest(), walked);
  }
}

TEST(Task, DeepestTaskAfterPushesPopsAndSwitches) {
  Chain c;
  c.root.Step();
  EXPECT_EQ(c.root.GetDeepest(), &c.root);
  {
    // Can live on the stack because it is never given to SetNext: naming a parent in the
    // constructor does not link it, and no chain will delete it.
    TestTask notStarted(c.log, "waiting", &c.root);  // no root reaches it yet
    EXPECT_EQ(notStarted.GetDeepest(), &notStarted);
  }
  c.Push("a");
  c.Push("b");
  c.Push("c");
  ExpectDeepestFollowsTheChildren(c.root);
  EXPECT_EQ(c.root.GetDeepest(), c.tasks[2]);

  c.tasks[2]->SetNext(c.tasks[1], 0);  // c returns to b
  c.root.Step();
  ExpectDeepestFollowsTheChildren(c.root);
  EXPECT_EQ(c.root.GetDeepest(), c.tasks[1]);

  auto* refused = new TestTask(c.log, "refused", c.tasks[1]);  // a child whose start fails
  refused->startResult = false;
  c.tasks[1]->SetNext(refused, 1);
  c.root.Step();
  ExpectDeepestFollowsTheChildren(c.root);
  EXPECT_EQ(c.root.GetDeepest(), c.tasks[1]);

  auto* d = new TestTask(c.log, "d", c.tasks[1]);
  c.tasks[1]->SetNext(d, 1);
  c.root.Step();
  // Asked of a, two levels above d, so the push must be visible from the middle of the chain.
  EXPECT_EQ(c.tasks[0]->GetDeepest(), d);
  // Ends d, b and a in one step, so the pointers in the chain's list are all stale below.
  d->SetNext(&c.root, 0);  // straight back to the root
  c.root.Step();
  ExpectDeepestFollowsTheChildren(c.root);
  EXPECT_EQ(c.root.GetDeepest(), &c.root);

  auto* e = new TestTask(c.log, "e", &c.root);
  c.root.SetNext(e, 1);
  c.root.Step();
  auto* f = new TestTask(c.log, "f", e);
  e->SetNext(f, 1);
  c.root.Step();
  auto* fresh = new TestTask(c.log, "fresh", f);
  f->ReplaceChain(fresh, 1);
  c.root.Step();
  ExpectDeepestFollowsTheChildren(c.root);
  EXPECT_EQ(c.root.GetDeepest(), fresh);
  EXPECT_EQ(fresh->GetDeepest(), fresh);
}

TEST(Task, ForwardingReachesTheDeepestTask) {
  Chain c;
  c.root.Step();
  c.Push("a");
  c.Push("b");
  c.log.lines.clear();
  EXPECT_EQ(c.root.SendCommand(21, 0, 0), 42);
  c.root.SendParam(3);
  // OnNotify returns nothing, so the 1 comes from the framework and not from the task.
  EXPECT_EQ(c.root.SendNotify(4, 0, 0), 1);
  EXPECT_EQ(c.log.lines, (std::vector<std::string>{"b.OnCommand21", "b.OnParam3", "b.OnNotify4"}));
}

TEST(Task, PostRequestFindsTheTypeAnywhereInTheChain) {
  Chain c;
  c.root.typeCode = 0x8000;  // the main sequence
  c.root.Step();
  c.Push("a");
  c.Push("b");
  c.tasks[0]->typeCode = 77;
  // The search covers the whole line from any starting point: b finds the root above it, and the
  // root finds a below it. An unknown type answers false and leaves the requests already stored
  // alone.
  EXPECT_TRUE(c.tasks[1]->PostRequest(0x8000, 12));
  EXPECT_EQ(c.root.GetRequest(), 12);
  EXPECT_TRUE(c.root.PostRequest(77, 3));
  EXPECT_EQ(c.tasks[0]->GetRequest(), 3);
  EXPECT_FALSE(c.root.PostRequest(1234, 9));
  EXPECT_EQ(c.root.GetRequest(), 12);
  EXPECT_EQ(c.tasks[1]->GetRequest(), 0);
}

TEST(Task, ReasonsFromIdTextAndSuccess) {
  Log log;
  TestTask t(log, "t", static_cast<CGameDoc*>(nullptr));
  CString text;
  t.reasonId = 1234;
  EXPECT_FALSE(t.CanRun(text));
  EXPECT_EQ(text, "message 1234");
  // The same task is checked again, so each check must replace the reason before it: the text must
  // not be hidden by the old id, and a success must leave no reason at all.
  t.reasonId = -1;
  t.reasonText = "not now";
  EXPECT_FALSE(t.RunCheck(-1));
  EXPECT_TRUE(t.GetReason(text));
  EXPECT_EQ(text, "not now");
  t.reasonText = nullptr;
  EXPECT_TRUE(t.RunCheck(-1));
  EXPECT_FALSE(t.GetReason(text));
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_TRUE(t.CanRun(text));
}

TEST(Task, ChainQueries) {
  Chain c;
  c.root.Step();
  c.Push("a");
  c.Push("b");
  TestTask* a = c.tasks[0];
  TestTask* b = c.tasks[1];
  EXPECT_TRUE(c.root.IsAncestorOf(b));
  EXPECT_FALSE(b->IsAncestorOf(&c.root));
  EXPECT_TRUE(b->IsDescendantOf(&c.root));
  // A task is not its own ancestor, but it does count as part of its own chain.
  EXPECT_FALSE(a->IsAncestorOf(a));
  EXPECT_TRUE(a->IsInChainOf(a));
  EXPECT_FALSE(a->IsInChainOf(nullptr));
  auto* pending = new TestTask(c.log, "p", b);
  // A new child recorded but not pushed is outside the line.
  EXPECT_FALSE(pending->IsInChainOf(b));
  b->SetNext(pending, 1);
  EXPECT_TRUE(b->CancelSwitch());
  // The first call used up the switch, so a second finds nothing to cancel.
  EXPECT_FALSE(b->CancelSwitch());
  EXPECT_EQ(c.root.GetRoot(), &c.root);
  EXPECT_EQ(b->GetRoot(), &c.root);
}

TEST(Task, DestroyingTheRootEndsTheWholeChain) {
  Log log;
  {
    TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
    root.Step();
    auto* a = new TestTask(log, "a", &root);
    root.SetNext(a, 1);
    root.Step();
    auto* b = new TestTask(log, "b", a);
    a->SetNext(b, 1);
    root.Step();
    log.lines.clear();
  }
  // The root's line comes first because its own destructor body runs before the CTask base
  // destructor that releases the rest. The children then go deepest first, and none gets OnEnd.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"root.deleted", "b.deleted", "a.deleted"}));
}

// A task someone else keeps with AddRef still ends for its chain: it
// leaves its parent, the parent runs on, and the holder's reference keeps
// the object until the holder lets it go.
TEST(Task, AHeldTaskLeavesItsChainWhenItFinishesAndLivesForItsHolder) {
  for (const bool twoLevels : {false, true}) {
    SCOPED_TRACE(twoLevels ? "jump to the root" : "back to the parent");
    Log log;
    TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
    root.Step();
    auto* a = new TestTask(log, "a", &root);
    root.SetNext(a, 1);
    root.Step();
    TestTask* held = a;
    if (twoLevels) {
      auto* b = new TestTask(log, "b", a);
      a->SetNext(b, 1);
      root.Step();
      held = b;
    }
    // Raises the count from the chain's 1 to 2, so when the chain lets go 1 is left and the object
    // survives.
    held->AddRef();  // the holder's
    held->onRun = nullptr;
    (twoLevels ? static_cast<CTask*>(held) : a)->SetNext(&root, 0);
    log.lines.clear();
    root.Step();
    // The second step proves the finished task is really out: OnEnd must still count 1, while the
    // root has run in both steps.
    root.Step();
    EXPECT_EQ(root.GetChild(), nullptr);
    EXPECT_EQ(root.GetDeepest(), &root);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::string(twoLevels ? "b.OnEnd" : "a.OnEnd")), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::string(twoLevels ? "b.Run" : "a.Run")), 0);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::string("root.Run")), 2);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::string(twoLevels ? "b.deleted" : "a.deleted")), 0);
    EXPECT_EQ(held->GetRefCount(), 1);
    // The last reference deletes the task within this call, so only the log may be looked at
    // afterwards.
    EXPECT_EQ(held->Release(), 0);
    EXPECT_EQ(log.lines.back(), twoLevels ? "b.deleted" : "a.deleted");
  }
}

TEST(Task, ReleasingATaskWithAnOutsideTargetDropsThePendingSwitch) {
  Log log;
  TestTask root(log, "root", static_cast<CGameDoc*>(nullptr));
  root.Step();
  auto* a = new TestTask(log, "a", &root);
  root.SetNext(a, 1);
  root.Step();
  a->AddRef();  // someone else keeps a alive
  auto* pending = new TestTask(log, "p", a);
  a->SetNext(pending, 1);
  // The count drops from 2 to 1, so a lives on as the root's child, yet giving up a reference is
  // enough to drop its switch to a task that is not in the chain.
  EXPECT_EQ(a->Release(), 1);
  EXPECT_FALSE(a->HasPendingSwitch());
  EXPECT_EQ(root.GetChild(), a);
}

}  // namespace
