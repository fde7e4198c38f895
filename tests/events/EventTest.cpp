// Events run by a list: the first event whose check passes runs alone; the
// monthly trigger tries its numbers in order; the test mode leaves the
// game's event-done flags as they were.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Scene.h"
#include "events/Event.h"
#include "tests/support/WorldFixture.h"
#include "world/GameRecord.h"

namespace {

struct Log {
  std::vector<int> checked, begun, executed;
  std::set<int> passing;
  int made = 0;
  bool makeNothing = false;
};
Log g_log;

class CProbeEvent : public CHistoricalEvent {
 public:
  using CHistoricalEvent::CHistoricalEvent;
  bool Check(int arg) override {
    const int common = CheckCommon(arg);
    if (common == 0) return false;
    g_log.checked.push_back(m_number);
    return common == 1 || g_log.passing.count(m_number) > 0;
  }
  void Begin() override { g_log.begun.push_back(m_number); }
  CTask* Execute() override {
    MarkRun();
    g_log.executed.push_back(m_number);
    return nullptr;
  }
};

CEvent* MakeProbe(CTask* parent, int number) {
  ++g_log.made;
  return g_log.makeNothing ? nullptr : new CProbeEvent(parent, number);
}

class CProbeList : public CEventListProcess {
 public:
  using CEventListProcess::CEventListProcess;
  CEvent* MakeEvent(int number) override { return MakeProbe(this, number); }
};

// The month's trigger and the replay with probes for their events.
class CProbeTrigger : public CMonthlyEventTrigger {
 public:
  using CMonthlyEventTrigger::CMonthlyEventTrigger;
  CEvent* MakeEvent(int number) override { return MakeProbe(this, number); }
};
class CProbeReplay : public CEventReplayProcess {
 public:
  using CEventReplayProcess::CEventReplayProcess;
  CEvent* MakeEvent(int number) override { return MakeProbe(this, number); }
};

// A root that pushes one child and keeps what it answered.
class CHost : public CGameProcess {
 public:
  CHost() : CGameProcess(static_cast<CGameDoc*>(nullptr)) {}
  // The child to push at the first step; built with the host as its parent.
  template <class T, class... Args>
  T* Adopt(Args... args) {
    T* child = new T(this, args...);
    m_child = child;
    return child;
  }
  void Run() override {
    if (!m_pushed) {
      m_pushed = true;
      SetNext(m_child, 1);
      return;
    }
    result = GetChildResult();
    done = true;
  }
  bool RunToEnd() {
    for (int i = 0; i < 1000 && !done; ++i) Step();
    return done;
  }
  int result = -99;
  bool done = false;

 private:
  CTask* m_child = nullptr;
  bool m_pushed = false;
};

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = Log{}; }
  void TearDown() override { SetEventTestMode(0); }
  CWorldFixtureDoc doc_;
};

TEST_F(EventTest, ListRunsAtMostOneEvent) {
  static const int kFive[] = {3, 7, 9, 12, 20, -1};
  static const int kBadFirst[] = {75, 3, -1};
  struct Case {
    const char* name;
    const int* list;
    std::set<int> passing;
    bool makeNothing;
    std::vector<int> checked, executed;
    int made;
  } cases[] = {
      {"all fail", kFive, {}, false, {3, 7, 9, 12, 20}, {}, 5},
      {"third passes", kFive, {9, 12}, false, {3, 7, 9}, {9}, 3},
      {"first value outside 0-74", kBadFirst, {3}, false, {}, {}, 0},
      {"no event made", kFive, {3}, true, {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_log = Log{};
    g_log.passing = c.passing;
    g_log.makeNothing = c.makeNothing;
    CHost host;
    host.Adopt<CProbeList>(c.list);
    ASSERT_TRUE(host.RunToEnd());
    EXPECT_EQ(g_log.checked, c.checked);
    EXPECT_EQ(g_log.executed, c.executed);
    EXPECT_EQ(g_log.made, c.made);
    // The list itself ends with the task default, never the event's 11.
    EXPECT_EQ(host.result, 1);
  }
}

TEST_F(EventTest, StateOutsideTheRunRestartsWithBegin) {
  struct CSteppedEvent : CEvent {
    using CEvent::CEvent;
    void Begin() override { ++begins; }
    CTask* Execute() override { return ++executes < 3 ? this : nullptr; }
    int begins = 0, executes = 0;
  };
  CSteppedEvent e(nullptr, 4);
  e.Run();
  EXPECT_EQ(e.begins, 1);
  EXPECT_EQ(e.GetState(), 1001);
  e.SetState(5);
  e.Run();
  EXPECT_EQ(e.begins, 2);
  e.Run();
  EXPECT_EQ(e.executes, 3);
  EXPECT_EQ(e.GetState(), 0);
  EXPECT_EQ(e.OnEnd(), kEventRanResult);
}

TEST_F(EventTest, RandomOfZeroAndOneIsZero) {
  for (int n : {0, 1}) EXPECT_EQ(CEvent::Random(n), 0);
  EXPECT_FALSE(CEvent::Chance(0));
  EXPECT_TRUE(CEvent::Chance(100));
}

TEST_F(EventTest, TriggerWithEventsSwitchedOffTriesAllAndFiresNothing) {
  g_log.passing = {0, 4, 66};
  doc_.Data().GetGameRecord()->SetEventsOff();
  CHost host;
  host.Adopt<CProbeTrigger>();
  ASSERT_TRUE(host.RunToEnd());
  EXPECT_EQ(g_log.made, 26);
  EXPECT_TRUE(g_log.checked.empty());  // every check stops at the switch
  EXPECT_TRUE(g_log.executed.empty());
}

TEST_F(EventTest, TriggerFiresTheEarliestPassingEventOnly) {
  g_log.passing = {4, 66};
  CHost host;
  auto* trigger = host.Adopt<CProbeTrigger>();
  EXPECT_EQ(trigger->GetTypeCode(), 34769);
  ASSERT_TRUE(host.RunToEnd());
  EXPECT_EQ(g_log.executed, (std::vector<int>{4}));
  EXPECT_EQ(g_log.checked, (std::vector<int>{0, 1, 2, 3, 4}));  // 66 never asked
  EXPECT_TRUE(doc_.Data().GetGameRecord()->IsEventDone(4));
}

TEST_F(EventTest, MakersByNumber) {
  CHost host;
  // A number without an event of its own: a stand-in that never passes.
  for (int n : {8, 12, 51}) {
    for (auto make : {&MakeMonthlyEvent, &MakeReplayEvent}) {
      std::unique_ptr<CEvent> e(make(&host, n));
      ASSERT_NE(e, nullptr) << n;
      EXPECT_EQ(e->GetEventNumber(), n);
      EXPECT_FALSE(e->Check(-1)) << n;
    }
  }
  // The events that need a visit's, a letter's or a patrol's officers:
  // the replay builds them, the month never does.
  for (int n : {7, 9, 10, 11, 59, 60, 68, 71}) {
    EXPECT_EQ(std::unique_ptr<CEvent>(MakeMonthlyEvent(&host, n)), nullptr) << n;
    std::unique_ptr<CEvent> e(MakeReplayEvent(&host, n));
    ASSERT_NE(e, nullptr) << n;
    EXPECT_EQ(e->GetEventNumber(), n);
  }
  for (int n : {-1, kEventCount}) {
    EXPECT_EQ(MakeMonthlyEvent(&host, n), nullptr);
    EXPECT_EQ(MakeReplayEvent(&host, n), nullptr);
  }
  // Every number the month tries has its own event.
  std::unique_ptr<CEvent> standIn(MakeMonthlyEvent(&host, 8));
  for (int n : MonthlyEventList) {
    if (!IsEventNumber(n)) continue;
    std::unique_ptr<CEvent> e(MakeMonthlyEvent(&host, n));
    ASSERT_NE(e, nullptr) << n;
    const CEvent& made = *e;
    const CEvent& none = *standIn;
    EXPECT_NE(typeid(made), typeid(none)) << n;
  }
}

TEST_F(EventTest, ReplayLeavesTheDoneFlagsOfTheGame) {
  CGameRecord* record = doc_.Data().GetGameRecord();
  record->SetEventDone(53);
  for (int n : {54, 53}) {
    CHost host;
    host.Adopt<CProbeReplay>(n);
    ASSERT_TRUE(host.RunToEnd());
  }
  // Both ran (conditions pass in the test mode), and the game's flags are back.
  EXPECT_EQ(g_log.executed, (std::vector<int>{54, 53}));
  EXPECT_FALSE(IsEventTestMode());
  EXPECT_FALSE(record->IsEventDone(54));
  EXPECT_TRUE(record->IsEventDone(53));
}

TEST_F(EventTest, ReplayTitlesCoverTheNumberedEventsInOrder) {
  std::vector<int> numbers;
  for (const EventTitle* t = kEventTitles; t->number != -1; ++t) {
    numbers.push_back(t->number);
    ASSERT_NE(t->title, nullptr);
    EXPECT_GE(std::string(t->title).size(), 4u);
  }
  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
  for (int n = 52; n <= 74; ++n) expected.push_back(n);
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(kEventTitles[34].title, nullptr);
}

}  // namespace
