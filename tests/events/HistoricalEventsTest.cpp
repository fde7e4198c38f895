// The numbered events on the generated sample world: the court chain over
// two years of scenario 1, the edge cases of the conditions, the replay
// of every event, and the scene tables against their words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/HistoricalEvents.h"
#include "events/MonthlyProcess.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/DocDisplayTranscript.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"
#include "world/WorldServices.h"

namespace {

// A root that pushes one child and keeps what it answered.
class CHost : public CGameProcess {
 public:
  explicit CHost(CGameDoc* doc) : CGameProcess(doc) {}
  // Push only stores the pointer. Nothing is scheduled until the first Run hands the child to
  // SetNext, so RunToEnd has to follow.
  void Push(CTask* child) { m_child = child; }
  // Run does its work in two calls. The first hands the child over and returns; the next comes
  // once the child has finished and sets done. m_pushed tells the two apart, and without it the
  // child would be pushed again.
  void Run() override {
    if (!m_pushed) {
      m_pushed = true;
      SetNext(m_child, 1);
      return;
    }
    done = true;
  }
  bool RunToEnd() {
    // The limit of 2000 steps turns an event that never ends into a false result, which fails the
    // caller's assertion instead of hanging the test run.
    for (int i = 0; i < 2000 && !done; ++i) Step();
    return done;
  }
  bool done = false;

 private:
  CTask* m_child = nullptr;
  bool m_pushed = false;
};

// Each test gets a new document loaded with the same scenario body, a presenter that records what
// is shown, and a fixed random seed. Tests bend this world with the helpers below and then check
// an event, run it, or both. Officers and cities are looked up by id at the moment of use, because
// some tests rebuild the document halfway through.
class HistoricalEventsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    doc_ = std::make_unique<CTavoDoc>();
    // The document is made the current one before loading, because helpers such as IsInDateRange
    // take no document argument and have to find the date through it.
    SetGameDoc(doc_.get());
    Data().InitRecordIds();
    // A buffer returned by value here lives until the end of the full expression, so its data
    // pointer is still good while ReadWholeBody copies from it. Keeping that pointer for later use
    // would not work.
    ReadWholeBody(Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(1, 1).data());
    WorldServices().texts = services_;
    PresenterRecord().ClearRecord();
    // The month trace is compared with a stored text, so random draws have to repeat from run to
    // run. Another seed, or an additional draw along the way, can change that trace.
    SetRandomSeed(4242);
  }
  void TearDown() override {
    // Some tests switch the test mode on themselves and leave it on. Resetting it here keeps it
    // from reaching the next test, or the next row of a table that calls TearDown itself.
    SetEventTestMode(0);
    WorldServices().texts = HeadlessWorldTexts();
    doc_.reset();
    PlatformTest::TearDown();
  }
  CGameData& Data() { return *doc_->GetGameData(); }
  CGameRecord* Rec() { return Data().GetGameRecord(); }
  CBushou* B(int id) { return Data().GetBushou(id); }
  CToshi* T(int id) { return Data().GetToshi(id); }
  void Date(int year, int month) {
    Rec()->SetYear(year);
    Rec()->SetMonth(month);
  }
  // The officer is told his slot and also takes it, both with the same number. Tests use slot 0
  // for the first player and slot 1 for a second one beside him.
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  // Moves a serving officer into force f at city t.
  void Serve(CBushou* b, CKunshu* f, CToshi* t, int status = STATUS_IPPAN) {
    // The order matters: an officer with a valid city leaves it while his old rank and force still
    // stand, then both are replaced, and only then does he enter the new city as a member of force
    // f.
    if (IsValidToshi(b->GetToshi())) b->LeaveToshiServing(b->GetToshi());
    b->SetStatus(status);
    b->SetKunshu(f);
    b->EnterToshiServing(t);
  }
  // An officer event as a visit or a letter builds it.
  CEvent* MakeOfficerEvent(CTask* parent, int first, int second) {
    // The pair of ids picks the event class. 516 with 518 gives event 68, a first officer of 80
    // gives event 7, and all other pairs give event 11: 516 with 290 falls through to 11 because
    // the second id is not 518.
    switch (first == 516 && second == 518 ? 68 : first == 80 ? 7 : 11) {
      case 68:
        return new CEvent68(parent, B(first), B(second));
      case 7:
        return new CEvent07(parent, B(first), B(second));
      default:
        return new CEvent11(parent, B(first), B(second));
    }
  }
  // The event's condition as the month tries it.
  bool Passes(int number) {
    // The host serves only as the parent and is never stepped, so the event is checked but not
    // run. Check can still change the game: for a broken chain it shows a message and sets done
    // flags. The event is declared after the host and is therefore destroyed before it.
    CHost host(doc_.get());
    std::unique_ptr<CEvent> e(MakeMonthlyEvent(&host, number));
    // A number for which the month makes no event gives a null pointer and counts as not passing.
    return e && e->Check(-1);
  }
  bool RunTask(CTask* task) {
    CHost host(doc_.get());
    host.Push(task);
    return host.RunToEnd();
  }
  std::vector<std::string> Calls(const char* prefix) {
    std::vector<std::string> out;
    // rfind with start position 0 can match only at the beginning of the line, so this is a prefix
    // test. The prefix "message|M38101" finds that message whatever follows the id.
    for (const std::string& c : PresenterRecord().Lines())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  std::vector<BYTE> Save() {
    // The buffer starts zeroed, so bytes that WriteWholeBody might leave alone are equal in two
    // snapshots and cannot show up as a false difference.
    std::vector<BYTE> body(static_cast<std::size_t>(BodySize(BodyLayout::Extended)));
    WriteWholeBody(Data(), body.data());
    return body;
  }
  // The history texts of an officer ("M<id> ..." from the fixture services).
  std::vector<std::string> HistoryOf(CBushou* b) {
    // The list holds plain object pointers, and the cast relies on CollectHistory adding only
    // CHistory entries. The texts are copied into strings, so the result does not depend on the
    // list.
    CHistoryList list;
    b->CollectHistory(list);
    std::vector<std::string> out;
    for (CGameObject* o : list) out.push_back(static_cast<CHistory*>(o)->GetTextPtr());
    return out;
  }

  // A pointer rather than a plain member, so that TearDown and SetUp can replace the whole
  // document in the middle of a test.
  std::unique_ptr<CTavoDoc> doc_;
  CWorldFixtureServices services_;
};

// ---- the court chain over two years ----

TEST_F(HistoricalEventsTest, TheCourtChainPlaysOutInTheFirstFourMonthsOf192) {
  // The change reports read their formats from the message file: loaded
  // here, so the trace is the same whichever tests ran before.
  ASSERT_TRUE(uitest::EnsureSampleData());
  CBushou* ruler = B(387);
  // These assertions pin the cast the chain needs: 387 rules, the emperor and officers 22, 475,
  // 476 and 515 are in his city, and 388 is his child. If the sample world changes, the test stops
  // here and not with a puzzling difference in the trace.
  ASSERT_TRUE(ruler->IsKunshu());
  CKunshu* court = ruler->GetKunshu();
  ASSERT_EQ(Data().GetKoutei(0)->GetToshi(), ruler->GetToshi());
  for (int id : {22, 475, 476, 515}) ASSERT_EQ(B(id)->GetToshi(), ruler->GetToshi()) << id;
  ASSERT_EQ(B(388)->GetParentId(), 387);
  // The court events need a player at court, so officer 22 becomes one. His biography is also the
  // one read at the end.
  MakePlayer(B(22), 0);
  CMonthWatchTwin watch;
  CUseTwin<CMonthWatch> useWatch(EventServices().monthWatch, watch);
  // A reference to the watch's own list, so clearing monthLog at the start of a round empties what
  // the watch collected in the round before.
  std::vector<std::string>& monthLog = watch.lines;

  std::string trace;
  std::vector<std::pair<int, int>> fired;  // (event, year * 100 + month)
  // The checks on the coup sit inside a date condition. This flag proves that the loop reached
  // that month, since otherwise they could all be skipped without a failure.
  bool coupChecked = false;
  for (int m = 0; m < 24; ++m) {
    monthLog.clear();
    PresenterRecord().ClearRecord();
    PresenterRecord().ClearRecord();
    CHost month(doc_.get());
    month.Push(new CMonthlyProcess(&month));
    ASSERT_TRUE(month.RunToEnd());
    // The flags are copied after the month's process and before the trigger runs, so only flags
    // the trigger sets are counted as fired.
    std::vector<bool> before(kEventCount);
    for (int n = 0; n < kEventCount; ++n) before[static_cast<std::size_t>(n)] = Rec()->IsEventDone(n);
    CHost events(doc_.get());
    events.Push(new CMonthlyEventTrigger(&events));
    ASSERT_TRUE(events.RunToEnd());
    for (int n = 0; n < kEventCount; ++n)
      if (Rec()->IsEventDone(n) && !before[static_cast<std::size_t>(n)])
        fired.push_back({n, Rec()->GetYear() * 100 + Rec()->GetMonth()});
    // The coup is checked in the very month it fires, before later months can move or hire the
    // scattered officers. The force pointer was taken before the loop: the force lives on and only
    // its ruler changes.
    if (Rec()->GetYear() == 192 && Rec()->GetMonth() == 4) {
      // The coup: the ruler and his son are dead, the listed officers who
      // served him are free in cities outside the force, 515 rules.
      coupChecked = true;
      EXPECT_TRUE(ruler->IsDead());
      EXPECT_TRUE(B(388)->IsDead());
      EXPECT_EQ(court->GetRuler(), B(515));
      EXPECT_TRUE(B(515)->IsKunshu());
      for (int id : {52, 327, 328}) {
        EXPECT_TRUE(B(id)->IsZaiya()) << id;
        EXPECT_TRUE(B(id)->IsActionLocked()) << id;
        EXPECT_NE(B(id)->GetToshi()->GetKunshu(), court) << id;
      }
    }
    // Each round adds a year/month line, then the lines of the month watch, then the recorded
    // presenter lines marked with "  event:".
    trace += std::to_string(Rec()->GetYear()) + "/" + std::to_string(Rec()->GetMonth()) + "\n";
    for (const auto& l : monthLog) trace += l + "\n";
    for (const auto& l : DocDisplayLines(PresenterRecord())) trace += "  event:" + l + "\n";
  }
  // The whole list is compared, so the other twenty months must fire nothing. Dates are packed as
  // year times 100 plus month: 192 * 100 + 4 = 19204.
  const std::vector<std::pair<int, int>> want = {{0, 19201}, {1, 19202}, {2, 19203}, {3, 19204}};
  EXPECT_EQ(fired, want);
  EXPECT_TRUE(coupChecked);
  // The player's biography: the feast, the gift, the quarrel, the coup and
  // the new ruler, in that order.
  const std::vector<std::string> history = HistoryOf(B(22));
  std::vector<std::string> ids;
  for (const std::string& h : history) {
    // A text starts with M and its id. Skipping one character lets atoi read the digits and stop
    // at the first other character, so "M46156 ..." gives 46156. The range and the single id 47007
    // then drop the entries that do not belong to this story.
    const int id = std::atoi(h.c_str() + 1);
    if ((id >= 46070 && id <= 46165) || id == 47007) ids.push_back(h.substr(0, 6));
  }
  const std::vector<std::string> wantIds = {"M46156", "M46159", "M46165", "M46072", "M47007"};
  EXPECT_EQ(ids, wantIds);

  // The comparison answers with an empty string when the trace matches the stored text, and
  // otherwise the failure prints its answer.
  EXPECT_EQ(tavo::test::CompareGoldenText("month-trace-s1-court.txt", trace), "");
}

// ---- the conditions' edge cases ----

TEST_F(HistoricalEventsTest, ConditionsHoldOnlyOnTheirDatesAndTerms) {
  struct Case {
    const char* name;
    int event;
    std::function<void()> setup;
    bool passes;
  };
  // Sets only the player and the date. The done flags of earlier events are left to each row,
  // because those flags are what several rows test.
  auto court = [this](int year, int month) {
    MakePlayer(B(22), 0);
    Date(year, month);
  };
  auto sage = [this] {
    Date(207, 11);
    MakePlayer(B(233), 0);
  };
  auto capital = [this](int year, int month) {
    // 271 rules the capital and is the remembered ruler of its chain.
    CKunshu* f = B(271)->GetKunshu();
    T(5)->SetKunshu(f);
    MakePlayer(B(271), 0);
    Rec()->SetEventDone(53);
    Rec()->SetEventDone(54);
    Rec()->SetChainAOfficer(B(271));
    // MarkChainADate1 takes no date and records the current one, so the calendar is set to 190/6
    // first and moved to the month under test afterwards. From 190/6 to 192/6 is 24 months, which
    // passes; 192/5 is 23, which does not.
    Date(190, 6);
    Rec()->MarkChainADate1();
    Date(year, month);
  };
  // Sets up every term of event 61 except the date, so a failing row differs from the passing one
  // in a single point: the month, the year, or officer 84 being a player.
  auto waterworks = [this](int year, int month) {
    CKunshu* f = B(271)->GetKunshu();
    T(15)->SetKunshu(f);
    T(15)->SetDevelopmentMax(500);
    T(15)->SetDevelopment(100);
    T(15)->SetGold(2000);
    Serve(B(84), f, T(15));
    Serve(B(300), f, T(15));
    MakePlayer(B(300), 0);
    Date(year, month);
  };
  auto petition = [this](int month) {
    CKunshu* f = B(493)->GetKunshu();
    T(44)->SetKunshu(f);
    T(43)->SetKunshu(f);
    T(44)->SetPublicOrder(50);
    Serve(B(438), f, T(44));
    Serve(B(233), f, T(43));
    MakePlayer(B(493), 0);
    Date(196, month);
    // Service starts in 195 and the date lies in 196, so the two years in the case names are the
    // two calendar years touched. The year is written after Serve so that nothing in the move can
    // replace it.
    B(438)->SetServiceStartYear(195);
  };
  // In the short setups the comma operator runs the calls from left to right, so the common
  // situation stands before the row's own change is made. Many failing rows differ from a passing
  // one in one term, which shows that this term decides.
  const Case cases[] = {
      {"court: 192/1 with a player at court", 0, [&] { court(192, 1); }, true},
      {"court: 192/1 without a player", 0, [&] { Date(192, 1); }, false},
      {"court: 192/2 after event 0", 1, [&] { court(192, 2), Rec()->SetEventDone(0); }, true},
      {"court: 192/2 without event 0", 1, [&] { court(192, 2); }, false},
      {"court: 192/3 after event 0 but not 1", 2, [&] { court(192, 3), Rec()->SetEventDone(0); }, false},
      {"coup: 515 no relative", 3, [&] { court(192, 4), Rec()->SetEventDone(2); }, true},
      {"coup: 515 a son of the ruler", 3, [&] { court(192, 4), Rec()->SetEventDone(2), B(515)->SetParentId(387); },
       false},
      {"retreat: the sage a free player", 4, sage, true},
      {"retreat: the sage a player in service", 4,
       [&] {
         sage();
         Serve(B(233), B(271)->GetKunshu(), B(271)->GetToshi());
       },
       false},
      {"retreat: nobody plays", 4, [&] { Date(207, 11); }, false},
      {"retreat: done flag already set", 4, [&] { sage(), Rec()->SetEventDone(4); }, false},
      {"capital: 24 months after its start", 55, [&] { capital(192, 6); }, true},
      {"capital: 23 months after its start", 55, [&] { capital(192, 5); }, false},
      {"waterworks: 197/3", 61, [&] { waterworks(197, 3); }, true},
      {"waterworks: 197/4", 61, [&] { waterworks(197, 4); }, false},
      {"waterworks: 198/3", 61, [&] { waterworks(198, 3); }, false},
      {"waterworks: officer 84 a player", 61, [&] { waterworks(197, 3), MakePlayer(B(84), 1); }, false},
      {"petition: two years of service in month 3", 70, [&] { petition(3); }, false},
      {"petition: two years of service in month 4", 70, [&] { petition(4); }, true},
      {"petition: the petitioner a player with standing 31", 70,
       [&] {
         petition(4);
         // Officer 493 already holds slot 0 from the common setup, so the petitioner takes slot 1.
         MakePlayer(B(438), 1);
         B(438)->AddToshiReputation(T(44), 31);
       },
       false},
      {"recruits: 408 dislikes the ruler", 64,
       [&] {
         MakePlayer(B(271), 0);
         Serve(B(271), B(2)->GetKunshu(), B(2)->GetToshi());
         B(408)->Dislike(B(2)->GetKunshu()->GetRuler(), 12);
       },
       false},
      {"great force: in 239/6 nobody holds 28 cities", 74, [&] { Date(239, 6); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calling both by hand gives each row a new world; flags and dates from the row before would
    // otherwise decide the result. The calls stay balanced with the ones the framework makes
    // around the test. Pointers to officers or cities must not be kept across this, which is why
    // the setups look them up again.
    TearDown();
    SetUp();
    c.setup();
    EXPECT_EQ(Passes(c.event), c.passes);
  }
}

TEST_F(HistoricalEventsTest, OfficerEventsHoldOnlyAtTheirThresholds) {
  auto intelligence = [this](int id, int v) {
    // Both the base and the current value are written, so the check sees v whichever of the two it
    // reads.
    B(id)->SetBaseAbilityRaw(1, v);
    B(id)->SetAbilityRaw(1, v);
  };
  // The young officer 516 serves the ruler 290 as a player.
  auto pupil = [&](int wits) {
    CKunshu* f = B(290)->GetKunshu();
    Serve(B(516), f, B(290)->GetToshi());
    MakePlayer(B(516), 0);
    // The skill bit is cleared in case the sample officer already has it, since having it blocks
    // the training. The row for the learned skill adds it again after this setup.
    B(516)->RemoveSkill(1u << 27);
    intelligence(516, wits);
  };
  // 516 and his friend 518 serve one force side by side.
  auto friends = [&](int intimacy) {
    // Wits of 85 lie above the 60 at which training still passes, and event 11 is marked done by
    // hand, so the intimacy alone separates the two rows.
    pupil(85);
    Serve(B(518), B(290)->GetKunshu(), B(290)->GetToshi());
    Rec()->SetEventDone(11);
    B(516)->SetIntimacy(B(518), intimacy);
  };
  // The strategist 233 writes to 80 about 404, who serves in his city.
  auto letter = [&](int intimacy) {
    CKunshu* f = B(493)->GetKunshu();
    Serve(B(233), f, T(44), STATUS_GUNSHI);
    // The rank on the officer and the strategist named by the force are two separate settings, so
    // both are made to agree.
    f->SetGunshi(B(233));
    Serve(B(404), f, T(44));
    MakePlayer(B(80), 0);
    B(80)->SetIntimacy(B(404), intimacy);
  };
  // The hermit 370 lives in city 14, where officer 69 serves a player force.
  auto hermit = [&](int month, int hermitCity) {
    CKunshu* f = B(271)->GetKunshu();
    Serve(B(69), f, T(14));
    MakePlayer(B(271), 0);
    B(370)->MoveZaiyaTo(T(hermitCity));
    Date(200, month);
  };
  struct Case {
    const char* name;
    std::function<void()> setup;
    // The event is built by a function, not stored in the row, because it must be made after the
    // row's setup, on the new document and with that row's host as its parent.
    std::function<CEvent*(CTask*)> make;
    bool passes;
  };
  auto pair = [this](int first, int second) {
    // Captures ids instead of officer pointers: the document is replaced between rows, and
    // pointers taken here would belong to a destroyed one.
    return [this, first, second](CTask* parent) -> CEvent* { return MakeOfficerEvent(parent, first, second); };
  };
  // The rows sit on both sides of each limit. Intelligence 60 passes and 61 fails, intimacy 80
  // passes and 79 fails for the friends, and 21 passes and 22 fails for the letter, so a limit off
  // by one breaks a row.
  const Case cases[] = {
      {"training: intelligence 60", [&] { pupil(60); }, pair(516, 290), true},
      {"training: intelligence 61", [&] { pupil(61); }, pair(516, 290), false},
      {"training: the skill already learned", [&] { pupil(60), B(516)->AddSkill(1u << 27); }, pair(516, 290), false},
      {"master and pupil: intimacy 80", [&] { friends(80); }, pair(516, 518), true},
      {"master and pupil: intimacy 79", [&] { friends(79); }, pair(516, 518), false},
      {"the letter: intimacy 21", [&] { letter(21); }, pair(80, 233), true},
      {"the letter: intimacy 22", [&] { letter(22); }, pair(80, 233), false},
      {"the hermit in December", [&] { hermit(12, 14); }, [](CTask* p) -> CEvent* { return new CEvent65(p); }, true},
      {"the hermit in November", [&] { hermit(11, 14); }, [](CTask* p) -> CEvent* { return new CEvent65(p); }, false},
      {"the hermit free in city 13", [&] { hermit(12, 13); }, [](CTask* p) -> CEvent* { return new CEvent65(p); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.setup();
    CHost host(doc_.get());
    // The row's maker calls the constructors directly, because MakeMonthlyEvent returns null for
    // 7, 11 and 68, whose officers come from a visit or a letter.
    std::unique_ptr<CEvent> e(c.make(&host));
    EXPECT_EQ(e->Check(-1), c.passes);
  }
}

TEST_F(HistoricalEventsTest, TheCapitalChainClosesWhenItsRulerHasLostTheCity) {
  CKunshu* f = B(271)->GetKunshu();
  // City 5 goes to another force while 271 stays the remembered ruler of the chain, which is the
  // contradiction the check has to notice.
  T(5)->SetKunshu(B(493)->GetKunshu());
  MakePlayer(B(271), 0);
  Rec()->SetEventDone(54);
  Rec()->SetChainAOfficer(B(271));
  Date(195, 6);
  // His force still exists, so the refusal below comes from the lost city and not from a vanished
  // force.
  ASSERT_TRUE(IsValidKunshu(f));
  // Only the condition is tried here, yet it does the closing itself: it shows message 38101 once
  // and marks both 55 and 56 as done, so the chain cannot be taken up again.
  EXPECT_FALSE(Passes(55));
  EXPECT_EQ(Calls("message|M38101").size(), 1u);
  EXPECT_TRUE(Rec()->IsEventDone(55));
  EXPECT_TRUE(Rec()->IsEventDone(56));
  // A remembered record that no longer holds an officer closes it the same way.
  TearDown();
  // This gives a new world, so f above now belongs to the old document and must not be used from
  // here on.
  SetUp();
  Rec()->SetEventDone(61);
  Rec()->SetChainBOfficer(Data().GetExtraBushou(0));
  EXPECT_FALSE(Passes(62));
  EXPECT_TRUE(Rec()->IsEventDone(62));
  EXPECT_EQ(Calls("message|M39154").size(), 1u);
}

TEST_F(HistoricalEventsTest, ARefusedFirstVisitEndsTheRetreatChain) {
  Date(207, 11);
  MakePlayer(B(493), 0);
  // The sage lives unknown in his retreat.
  B(233)->ZaiyaBecomesUndiscovered(B(233)->GetToshi());
  PresenterRecord().answers = {0};  // No to the visit
  ASSERT_TRUE(Passes(4));
  CHost host(doc_.get());
  // The event tried by Passes is already gone, so a new one is made with the running host as its
  // parent.
  host.Push(MakeMonthlyEvent(&host, 4));
  ASSERT_TRUE(host.RunToEnd());
  EXPECT_TRUE(Rec()->IsEventDone(4));
  // One refusal marks events 4, 5 and 6 together. The December check below then fails although its
  // month has come.
  EXPECT_TRUE(Rec()->IsEventDone(5));
  EXPECT_TRUE(Rec()->IsEventDone(6));
  EXPECT_EQ(Calls("message|M27064").size(), 1u);
  // December comes: the second visit never fires.
  Date(207, 12);
  EXPECT_FALSE(Passes(5));
}

TEST_F(HistoricalEventsTest, AScatteredOfficerWithNoWayOutStaysFreeInHisOwnCity) {
  MakePlayer(B(22), 0);
  Date(192, 4);
  Rec()->SetEventDone(2);
  CKunshu* court = B(387)->GetKunshu();
  // Taken before the coup, because the ruler is dead afterwards and his city could no longer be
  // asked for through him.
  CToshi* home = B(387)->GetToshi();
  CToshiList neighbours;
  home->GetNeighbours(neighbours);
  // Without neighbours the next loop would do nothing, and the test would pass without having
  // closed any way out.
  ASSERT_GT(neighbours.GetCount(), 0);
  // With every neighbouring city in the court's hands there is none outside the force to flee to.
  // In the run over two years the same three officers end up in cities of others.
  for (CGameObject* o : neighbours) static_cast<CToshi*>(o)->SetKunshu(court);
  ASSERT_TRUE(Passes(3));
  CHost host(doc_.get());
  host.Push(MakeMonthlyEvent(&host, 3));
  ASSERT_TRUE(host.RunToEnd());
  for (int id : {52, 327, 328}) {
    EXPECT_TRUE(B(id)->IsZaiya()) << id;
    EXPECT_EQ(B(id)->GetToshi(), home) << id;
  }
  EXPECT_EQ(court->GetRuler(), B(515));
}

TEST_F(HistoricalEventsTest, ACoupWithoutAnHeirTellsNoFreeOfficerOfANewLord) {
  MakePlayer(B(22), 0);
  // A free player officer far from the court.
  CBushou* wanderer = nullptr;
  // Takes the first free officer who has a valid city. The second loop condition stops the search
  // as soon as one is found.
  for (int i = 0; i < kBushouCount && !wanderer; ++i)
    if (B(i)->IsZaiya() && IsValidToshi(B(i)->GetToshi())) wanderer = B(i);
  ASSERT_TRUE(wanderer);
  MakePlayer(wanderer, 1);
  Date(192, 4);
  Rec()->SetEventDone(2);
  // The condition is tried while 515 still exists. He is removed only afterwards, so that the coup
  // meets a missing heir after it was allowed to start.
  ASSERT_TRUE(Passes(3));
  // Officer 515 is gone by the time the coup strikes.
  B(515)->SetSei("");
  B(515)->SetMei("");
  // Confirms that the emptied record no longer counts as an officer; otherwise the normal
  // succession would be tested instead.
  ASSERT_FALSE(IsValidBushou(B(515)));
  CHost host(doc_.get());
  CEvent03 coup(&host);
  // Execute is called on its own, without another check or a stepped host, since the missing heir
  // could already stop the event at its condition. The null result means no further task follows.
  EXPECT_EQ(coup.Execute(), nullptr);
  for (CBushou* p : {wanderer, B(22)})
    for (const std::string& h : HistoryOf(p)) EXPECT_NE(h.substr(0, 6), "M47007") << p->GetId();
  // With nobody to take over, the old ruler keeps his seat.
  EXPECT_TRUE(B(387)->IsKunshu());
}

// ---- the levy of event 57 ----

TEST(LevyTest, TheReserveGoesFirstThenTheOfficersNeverBelowZero) {
  // In the first row the reserve gives 3,000 of the 5,000, the two officers 1,800, and the
  // strategist the last 200, going from 1,000 to 800. In the second the officers give 800 and the
  // strategist 400, so the ruler pays the remaining 800 and keeps 3,200.
  struct Case {
    const char* name;
    int reserve;
    int ippan[2];
    int strategist;
    // A strategist in another city keeps his men, and the levy then stops before the ruler too: in
    // the third row 1,200 are still owed, yet the ruler keeps all 4,000.
    bool strategistHere;
    int ruler;
    int wantReserve;
    int wantIppan[2];
    int wantStrategist;
    int wantRuler;
  } cases[] = {
      {"a reserve of 3,000", 3000, {1500, 300}, 1000, true, 4000, 0, {0, 0}, 800, 4000},
      {"the strategist short too", 3000, {500, 300}, 400, true, 4000, 0, {0, 0}, 0, 3200},
      {"no strategist in the city", 3000, {500, 300}, 400, false, 4000, 0, {0, 0}, 400, 4000},
      {"a reserve of 5,000 or more", 7000, {500, 300}, 400, true, 4000, 2000, {500, 300}, 400, 4000},
      {"everybody short", 0, {100, 100}, 100, true, 100, 0, {0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWorldFixtureDoc doc;
    CToshi* city = doc.MakeToshi(3, "C");
    CToshi* away = doc.MakeToshi(4, "D");
    // Ruler and force need each other, so the ruler is made first without a force, the force is
    // made with him, and the link back is set afterwards.
    CBushou* ruler = doc.MakeBushou(15, "R", STATUS_KUNSHU, nullptr, city);
    CKunshu* f = doc.MakeKunshu(1, ruler, city);
    ruler->SetKunshu(f);
    CBushou* a = doc.MakeBushou(20, "A", STATUS_IPPAN, f, city);
    CBushou* b = doc.MakeBushou(21, "B", STATUS_IPPAN, f, city);
    CBushou* s = doc.MakeBushou(22, "S", STATUS_GUNSHI, f, c.strategistHere ? city : away);
    f->SetGunshi(s);
    city->SetReserveTroops(c.reserve);
    a->SetSoldiersRaw(c.ippan[0]);
    b->SetSoldiersRaw(c.ippan[1]);
    s->SetSoldiersRaw(c.strategist);
    ruler->SetSoldiersRaw(c.ruler);
    // Asks for 5,000 men. A reserve of 7,000 covers that alone and keeps 2,000. When everybody
    // together has only 400, all end at zero and the shortfall is simply dropped.
    LevyTroops(f, 5000);
    EXPECT_EQ(city->GetReserveTroops(), c.wantReserve);
    EXPECT_EQ(a->GetSoldiers(), c.wantIppan[0]);
    EXPECT_EQ(b->GetSoldiers(), c.wantIppan[1]);
    EXPECT_EQ(s->GetSoldiers(), c.wantStrategist);
    EXPECT_EQ(ruler->GetSoldiers(), c.wantRuler);
  }
}

// The row 205/6 catches a comparison that looks at the months on their own: 6 is not between 1 and
// 1, yet the date lies well inside 203/1 to 208/1.
TEST(DateRangeTest, BothEndsAreIncluded) {
  CWorldFixtureDoc doc;
  struct Case {
    int year, month;
    bool in;
  } cases[] = {{202, 12, false}, {203, 1, true}, {205, 6, true}, {208, 1, true}, {208, 2, false}};
  for (const Case& c : cases) {
    doc.Data().GetGameRecord()->SetYear(c.year);
    doc.Data().GetGameRecord()->SetMonth(c.month);
    EXPECT_EQ(IsInDateRange(203, 1, 208, 1), c.in) << c.year << "/" << c.month;
  }
}

// ---- the replay ----

TEST_F(HistoricalEventsTest, EveryEventReplaysItsScenesAndLeavesTheGameAsItWas) {
  // One snapshot serves all replays. If an event changes the game, the events after it fail as
  // well, so the first number reported is the one to look at.
  const std::vector<BYTE> before = Save();
  // The table ends with an entry whose title is null.
  for (int i = 0; kEventTitles[i].title; ++i) {
    const int n = kEventTitles[i].number;
    SCOPED_TRACE(n);
    PresenterRecord().ClearRecord();
    // No answers are prepared, so each replay must come to its end without scripted replies.
    PresenterRecord().answers.clear();
    CHost host(doc_.get());
    host.Push(new CEventReplayProcess(&host, n));
    ASSERT_TRUE(host.RunToEnd());
    EXPECT_FALSE(IsEventTestMode());
    const auto scenes = Calls("scene|");
    const auto ends = Calls("scene-end|");
    EXPECT_FALSE(scenes.empty());
    // Every scene that was opened must also have been closed.
    EXPECT_EQ(scenes.size(), ends.size());
    EXPECT_FALSE(Calls("scene-line|").empty());
    // Comparing inside EXPECT_TRUE keeps a failure to the event number instead of printing the
    // bytes of both bodies.
    EXPECT_TRUE(Save() == before) << "event " << n << " changed the game";
  }
}

// ---- the scene tables and their words ----

struct ScenePair {
  const char* name;
  // A view of the script's rows, not a copy, so the table must outlive the pair.
  std::span<const SceneStep> table;
  // The words are built only when this is called, and each call makes a new object owned by the
  // caller.
  std::function<std::unique_ptr<CEventDialogue>()> words;
  int rows;
};

std::vector<ScenePair> ScenePairs(CBushou* someone, CGameObject* city) {
  auto w = [](auto make) { return std::function<std::unique_ptr<CEventDialogue>()>(make); };
// Turns the script's name into the trace label and passes the trailing arguments to the
// constructor of the words. The lambda copies the officer and city pointers, so it remains usable
// after ScenePairs has returned, as long as the document lives.
#define PAIR(Script, Words, rows, ...)                                                                         \
  {                                                                                                            \
#Script, Script::Table(), w([=] { return std::unique_ptr<CEventDialogue>(new Words(__VA_ARGS__)); }), rows \
  }
  // The numbers are the expected row counts of the tables, so adding or removing a scene step
  // means changing the number here as well. The five ones for event 58 switch on all its optional
  // speakers; with some of them off, lines would be missing from the talk.
  return {
      PAIR(CEvent00SceneScriptA, CEvent00DialogueA, 33),
      PAIR(CEvent00SceneScriptB, CEvent00DialogueB, 37),
      PAIR(CEvent01SceneScript, CEvent01Dialogue, 37),
      PAIR(CEvent02SceneScriptA, CEvent02DialogueA, 67),
      PAIR(CEvent02SceneScriptB, CEvent02DialogueB, 30),
      PAIR(CEvent03SceneScriptA, CEvent03DialogueA, 26),
      PAIR(CEvent03SceneScriptB, CEvent03DialogueB, 99),
      PAIR(CEvent04SceneScriptA, CEvent04DialogueA, 46),
      PAIR(CEvent04SceneScriptB, CEvent04DialogueB, 44),
      PAIR(CEvent05SceneScriptA, CEvent05DialogueA, 24),
      PAIR(CEvent05SceneScriptB, CEvent05DialogueB, 49),
      PAIR(CEvent06SceneScriptA, CEvent06DialogueA, 23),
      PAIR(CEvent06SceneScriptB, CEvent06DialogueB, 121),
      PAIR(CEvent07SceneScript, CEvent07Dialogue, 10),
      PAIR(CEvent09SceneScript, CEvent09Dialogue, 17),
      PAIR(CEvent10SceneScript, CEvent10Dialogue, 9),
      PAIR(CEvent11SceneScript, CEvent11Dialogue, 10),
      PAIR(CEvent52SceneScriptA, CEvent52DialogueA, 60),
      PAIR(CEvent52SceneScriptB, CEvent52DialogueB, 57),
      PAIR(CEvent52SceneScriptC, CEvent52DialogueC, 42),
      PAIR(CEvent53SceneScriptA, CEvent53DialogueA, 13, someone),
      PAIR(CEvent53SceneScriptB, CEvent53DialogueB, 17, someone, someone),
      PAIR(CEvent54SceneScript, CEvent54Dialogue, 19, someone),
      PAIR(CEvent55SceneScript, CEvent55Dialogue, 6, someone),
      PAIR(CEvent56SceneScript, CEvent56Dialogue, 36),
      PAIR(CEvent57SceneScriptA, CEvent57DialogueA, 40),
      PAIR(CEvent57SceneScriptB, CEvent57DialogueB, 21),
      PAIR(CEvent58SceneScriptA, CEvent58DialogueA, 60, 1, 1, 1, 1, 1),
      PAIR(CEvent58SceneScriptB, CEvent58DialogueB, 8),
      PAIR(CEvent58SceneScriptC, CEvent58DialogueC, 23),
      PAIR(CEvent58SceneScriptD, CEvent58DialogueD, 16),
      PAIR(CEvent59SceneScriptA, CEvent59DialogueA, 27),
      PAIR(CEvent59SceneScriptB, CEvent59DialogueB, 19),
      PAIR(CEvent60SceneScriptA, CEvent60DialogueA, 13),
      PAIR(CEvent60SceneScriptB, CEvent60DialogueB, 13),
      PAIR(CEvent61SceneScriptA, CEvent61DialogueA, 14, someone),
      PAIR(CEvent61SceneScriptB, CEvent61DialogueB, 22, someone),
      PAIR(CEvent62SceneScript, CEvent62Dialogue, 10),
      PAIR(CEvent63SceneScript, CEvent63Dialogue, 11, someone),
      PAIR(CEvent64SceneScriptA, CEvent64DialogueA, 35, someone, someone),
      PAIR(CEvent64SceneScriptB, CEvent64DialogueB, 26, someone, someone),
      PAIR(CEvent65SceneScript, CEvent65Dialogue, 30),
      PAIR(CEvent66SceneScript, CEvent66Dialogue, 31),
      PAIR(CEvent67SceneScript, CEvent67Dialogue, 29, someone, someone),
      PAIR(CEvent68SceneScript, CEvent68Dialogue, 17),
      PAIR(CEvent69SceneScript, CEvent69Dialogue, 14),
      PAIR(CEvent70SceneScriptA, CEvent70DialogueA, 60, city),
      PAIR(CEvent70SceneScriptB, CEvent70DialogueB, 53, city),
      PAIR(CEvent71SceneScriptA, CEvent71DialogueA, 20),
      PAIR(CEvent71SceneScriptB, CEvent71DialogueB, 14),
      PAIR(CEvent72SceneScript, CEvent72Dialogue, 24),
      PAIR(CEvent73SceneScript, CEvent73Dialogue, 24),
      PAIR(CEvent74SceneScript, CEvent74Dialogue, 22, someone),
  };
#undef PAIR
}

TEST_F(HistoricalEventsTest, EveryScriptLineHasItsWordsAndEveryWordItsStep) {
  for (const ScenePair& p : ScenePairs(B(271), T(44))) {
    SCOPED_TRACE(p.name);
    // The table: its header, its closing op 2, its length.
    ASSERT_EQ(static_cast<int>(p.table.size()), p.rows);
    EXPECT_EQ(p.table.front().op, SCENE_OP_HEADER);
    EXPECT_EQ(p.table.back().op, SCENE_OP_STOP);
    // Sets are used because only the presence of a code matters here, not its order or how often
    // it occurs.
    std::set<int> lineOps, captionOps;
    for (const SceneStep& s : p.table) {
      if (IsSceneLineOp(s.op)) lineOps.insert(s.op);
      if (IsSceneCaptionOp(s.op)) captionOps.insert(s.op);
    }
    const auto words = p.words();
    std::set<int> lineCodes, captionCodes;
    for (const auto& l : words->GetLines()) {
      lineCodes.insert(l.code);
      // Each line names its speaker by a member number, which has to lead to an existing officer.
      ASSERT_NE(words->GetMember(l.who), nullptr) << "line " << l.code;
    }
    for (const auto& c : words->GetCaptions()) captionCodes.insert(c.code);
    // Equality checks both directions: a step without words fails, and so do words that no step
    // shows.
    EXPECT_EQ(lineOps, lineCodes);
    // The staged scenes' providers also hold the captions their events
    // show as messages between the scenes.
    for (int op : captionOps) EXPECT_TRUE(captionCodes.count(op)) << "caption " << op;
  }
}

TEST_F(HistoricalEventsTest, TheFeastOpensWithBothActorsOnTheirMarks) {
  const auto t = CEvent00SceneScriptA::Table();
  ASSERT_EQ(t[1].op, SCENE_OP_ACTORS);
  EXPECT_EQ(t[1].actor[0].x, 384);
  EXPECT_EQ(t[1].actor[1].x, 110);
  EXPECT_EQ(t[1].actor[0].y, 180);
  // Rows 5-14 walk actor 1 to x 180 through frames 0-9 every 100 ms.
  for (int r = 5; r <= 14; ++r) {
    // The frame follows from the row: row 5 shows frame 0 and row 14 shows frame 9. Ten rows of
    // 100 ms make one second of walking.
    EXPECT_EQ(t[static_cast<std::size_t>(r)].actor[1].image, r - 5);
    EXPECT_EQ(t[static_cast<std::size_t>(r)].wait, 100);
  }
  EXPECT_EQ(t[5].actor[1].x, 110);
  EXPECT_EQ(t[14].actor[1].x, 180);
  EXPECT_EQ(t[19].actor[0].x, 384);
  EXPECT_EQ(t[24].actor[0].x, 366);
  // Cast op 36 changes actor 1's frames only while he is on the stage.
  CEvent00SceneScriptA script;
  script.OnCastOp(36);
  EXPECT_EQ(script.GetActorBase(1), 1451);
  EXPECT_EQ(script.GetActorBase(2), -1);
}

TEST_F(HistoricalEventsTest, TheHeroesTalkNamesOnlyTheRulersWhoRule) {
  CEvent58DialogueA words(1, 0, 1, 0, 0);
  CString name, text;
  int face = 0, style = 0;
  for (int code : {84, 85, 92, 93}) EXPECT_EQ(words.GetLine(code, name, face, text, style), 1) << code;
  for (int code = 86; code <= 91; ++code) EXPECT_EQ(words.GetLine(code, name, face, text, style), 0) << code;
  ASSERT_EQ(words.GetLine(84, name, face, text, style), 1);
  EXPECT_EQ(std::string(text.GetString()).substr(0, 6), "M39051");
  EXPECT_EQ(style, SCENE_STYLE_RIGHT);
  EXPECT_EQ(std::string(name.GetString()), B(493)->GetName());
}

TEST_F(HistoricalEventsTest, QuestionsGoToThePlayerOnly) {
  // The new capital: a computer ruler agrees without being asked; a
  // player ruler is asked, and No refuses.
  CEvent54Dialogue computer(B(271));
  EXPECT_EQ(computer.SelectBranch(13), 0);
  EXPECT_EQ(computer.GetResult(), 0);
  // Either nothing was recorded or the last entry is not a yes/no question, so the ruler was not
  // asked.
  EXPECT_TRUE(PresenterRecord().Lines().empty() || PresenterRecord().Lines().back().rfind("yesno", 0) != 0);
  MakePlayer(B(271), 0);
  PresenterRecord().answers = {0};
  // A new dialogue is built after 271 has become a player, so the one made for him as a computer
  // ruler plays no part in this half.
  CEvent54Dialogue player(B(271));
  // Branch and answer run opposite ways: No is answer 0 and takes branch 1, while Yes is answer 1
  // and takes branch 0, as the last case below shows.
  EXPECT_EQ(player.SelectBranch(13), 1);
  EXPECT_EQ(player.GetResult(), 1);
  // In the replay the question is always asked.
  SetEventTestMode(1);
  // Built without officers, the dialogue still finds its cast: member 3 is officer 516 here.
  CEvent11Dialogue replay;
  EXPECT_EQ(replay.GetMember(3), B(516));
  PresenterRecord().answers = {1};
  CEvent66Dialogue offer;
  EXPECT_EQ(offer.SelectBranch(13), 0);
  EXPECT_EQ(offer.GetResult(), 0);
}

}  // namespace
