// The month between two command phases, on the generated sample world and
// on small hand-made worlds: the calendar, deaths, debuts, promotions,
// calamities, the economy and pacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ChangeReport.h"
#include "engine/Random.h"
#include "events/MonthlyProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/PresentedTranscript.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

class CRoot : public CTask {
 public:
  CRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

class MonthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallHeadlessTurn(&display_);
    SetRandomSeed(12345);
  }
  void TearDown() override { InstallHeadlessTurn(nullptr); }
  CGameData& D() { return doc_.Data(); }
  CGameRecord* Rec() { return D().GetGameRecord(); }
  void LoadSample() {
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  // Runs one monthly process below a root to its end.
  bool RunMonth() {
    CRoot root;
    auto* month = new CMonthlyProcess(&root);
    root.SetNext(month, 1);
    // A July's tournament fights its bouts as duels, many steps each.
    for (int i = 0; i < 20000; ++i) {
      root.Step();
      if (!root.GetChild()) return true;
    }
    return false;
  }
  // A process at a given date without running its steps.
  struct Month {
    explicit Month(int year, int month, CGameRecord* r) : process(nullptr) {
      r->SetYear(year);
      r->SetMonth(month);
      r->SetElapsedMonths(5);
      process.Start();
    }
    CMonthlyProcess process;
  };

  CWorldFixtureDoc doc_;
  CHeadlessTurnDisplay display_;
  CMonthWatchTwin watch_;
  CUseTwin<CMonthWatch> useWatch_{EventServices().monthWatch, watch_};
  std::vector<std::string>& log_ = watch_.lines;
};

TEST_F(MonthTest, TwoYearsOfTheSampleScenarioFollowTheGoldenTrace) {
  // The change reports read their formats from the message file: loaded
  // here, so the trace is the same whichever tests ran before.
  ASSERT_TRUE(uitest::EnsureSampleData());
  LoadSample();
  // The player serves the first force with a ruler, as an ordinary officer.
  CBushou* player = nullptr;
  for (int i = 0; i < kBushouCount && !player; ++i) {
    CBushou* b = D().GetBushou(i);
    if (IsValidBushou(b) && b->GetStatus() == STATUS_IPPAN) player = b;
  }
  ASSERT_NE(player, nullptr);
  MakePlayer(player, 0);
  // Scripted answers: the player joins the poetry contest.
  display_.answers = {0};
  std::string trace;
  for (int m = 0; m < 25; ++m) {
    log_.clear();
    display_.ClearRecord();
    doc_.shownMessages.clear();
    ASSERT_TRUE(RunMonth());
    for (const auto& l : log_) trace += l + "\n";
    for (const auto& l : TranscriptLines(display_)) trace += "  " + l + "\n";
    for (const auto& l : doc_.shownMessages) trace += "  shown:" + l + "\n";
  }
  EXPECT_EQ(Rec()->GetElapsedMonths(), 25);
  EXPECT_EQ(tavo::test::CompareGoldenText("month-trace-s1.txt", trace), "");
}


// The game's loop steps the task tree again at once only while it moves
// (or the deepest task says it has more steps); a step that leaves the same
// task running with nothing to switch to waits for the next heartbeat. The
// month's books and July's walk through the forces only reckon, so none of
// their steps may wait: one beat each left the player looking at a still
// town for seconds between ending his turn and July's invitation.
TEST_F(MonthTest, TheMonthsStepsGoOnWithoutWaitingForAHeartbeat) {
  LoadSample();
  Rec()->SetMonth(6);  // July comes, with its tournament
  Rec()->SetElapsedMonths(5);
  CRoot root;
  root.SetNext(new CMonthlyProcess(&root), 1);
  std::map<std::string, int> quiet;
  for (int i = 0; i < 20000 && (root.GetChild() || root.HasPendingSwitch()); ++i) {
    CTask* before = root.GetDeepest();
    const bool switching = before->HasPendingSwitch();
    root.Step();
    CTask* after = root.GetDeepest();
    if (after != &root && after == before && !switching && !after->HasPendingSwitch() && !after->HasMoreSteps())
      ++quiet[typeid(*after).name()];
  }
  ASSERT_EQ(root.GetChild(), nullptr);
  ASSERT_EQ(Rec()->GetMonth(), 7);
  for (const auto& [type, n] : quiet) ADD_FAILURE() << n << " steps of " << type << " waited for a heartbeat";
}

TEST_F(MonthTest, TheCalendarAdvancesAndCapsAtTheYear1000) {
  LoadSample();
  struct Case {
    int year, month, elapsed;
    int newYear, newMonth, newElapsed;
  } cases[] = {
      {184, 11, 5, 184, 12, 6},
      {184, 12, 5, 185, 1, 6},
      {1000, 12, 7, 1000, 1, 8},
      {190, 3, 30000, 190, 4, 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year * 100 + c.month);
    Rec()->SetYear(c.year);
    Rec()->SetMonth(c.month);
    Rec()->SetElapsedMonths(c.elapsed);
    CMonthlyProcess p(nullptr);
    ASSERT_TRUE(p.Start());
    const std::uint32_t key = Rec()->GetRandomKey();
    p.AdvanceMonth();
    EXPECT_EQ(Rec()->GetYear(), c.newYear);
    EXPECT_EQ(Rec()->GetMonth(), c.newMonth);
    EXPECT_EQ(p.GetYear(), c.newYear);
    EXPECT_EQ(p.GetMonth(), c.newMonth);
    EXPECT_EQ(p.GetElapsedMonths(), c.newElapsed);
    EXPECT_NE(Rec()->GetRandomKey(), key);
  }
}

TEST_F(MonthTest, TheFirstMonthOfAGameOnlyKeepsTheBooks) {
  LoadSample();
  Rec()->SetElapsedMonths(0);
  const int year = Rec()->GetYear(), month = Rec()->GetMonth();
  CBushou* old = D().GetBushou(3);
  old->SetBirthYear(year - 120);
  ASSERT_TRUE(RunMonth());
  EXPECT_EQ(Rec()->GetElapsedMonths(), 1);
  EXPECT_EQ(Rec()->GetYear(), year);
  EXPECT_EQ(Rec()->GetMonth(), month);
  EXPECT_NE(old->GetStatus(), STATUS_DEAD);
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_[0].rfind("merchants", 0), 0u);
  // The next month is a real one.
  ASSERT_TRUE(RunMonth());
  EXPECT_EQ(Rec()->GetElapsedMonths(), 2);
}

TEST_F(MonthTest, OldAgeKillsInTheQuarterMonthsButNeverTheWaiting) {
  LoadSample();
  CBushou* old = nullptr;
  CBushou* waiting = nullptr;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = D().GetBushou(i);
    if (!IsValidBushou(b)) continue;
    if (!old && b->GetStatus() == STATUS_IPPAN) old = b;
    if (!waiting && b->GetStatus() == STATUS_WAITING) waiting = b;
  }
  ASSERT_TRUE(old && waiting);
  struct Case {
    int month;
    bool dies;
  } cases[] = {{12, true}, {1, false}, {3, true}, {6, true}, {9, true}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    Rec()->SetYear(200);
    Rec()->SetMonth(c.month);
    Rec()->SetElapsedMonths(4);
    old->SetBirthYear(100);
    waiting->SetBirthYear(100);
    waiting->SetDebutYear(999);
    const int before = old->GetStatus();
    Month m(200, c.month, Rec());
    m.process.AdvanceMonth();
    EXPECT_EQ(m.process.ProcessOldAgeDeaths(), 1);
    if (c.dies) {
      EXPECT_EQ(old->GetStatus(), STATUS_DEAD);
      break;  // the dead stay dead
    }
    EXPECT_EQ(old->GetStatus(), before);
    EXPECT_EQ(waiting->GetStatus(), STATUS_WAITING);
  }
  EXPECT_EQ(waiting->GetStatus(), STATUS_WAITING);
}

TEST_F(MonthTest, IntimacyRestsAtItsThresholds) {
  LoadSample();
  CBushou* p = nullptr;
  std::vector<CBushou*> others;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = D().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsStatusIn(kStatusMaskActive)) continue;
    if (!p) {
      p = b;
    } else if (p->AishouDistance(b) >= 40 && others.size() < 7) others.push_back(b);
  }
  ASSERT_TRUE(p);
  ASSERT_EQ(others.size(), 7u);
  MakePlayer(p, 0);
  CPlayer* player = D().GetPlayer(0);
  const int values[] = {1, 21, 51, 81, 100, 22, 60};
  for (std::size_t i = 0; i < others.size(); ++i) player->SetIntimacy(others[i], values[i]);
  Month m(200, 12, Rec());
  m.process.AdvanceMonth();  // January
  for (int round = 0; round < 40; ++round) m.process.DecayIntimacy();
  const int expected[] = {1, 21, 51, 81, 100, 21, 51};
  for (std::size_t i = 0; i < others.size(); ++i) EXPECT_EQ(player->GetIntimacy(others[i]), expected[i]) << i;
  // Outside the quarter months nothing fades.
  player->SetIntimacy(others[6], 60);
  Month feb(201, 1, Rec());
  feb.process.AdvanceMonth();
  feb.process.DecayIntimacy();
  EXPECT_EQ(player->GetIntimacy(others[6]), 60);
}

TEST_F(MonthTest, TheQuarterlyDrawPicksTheCalamities) {
  struct Case {
    int month, code;
    bool harvest, locusts, typhoon, flood, plague, snow, revolts;
  } cases[] = {
      {1, 30, true, true, false, false, false, false, false},
      {1, 60, true, true, false, false, false, false, true},
      {1, 7, false, false, false, false, false, false, false},
      {4, 12, false, false, true, true, false, false, true},
      {4, 60, false, false, true, true, true, false, true},
      {4, 9, false, false, false, true, false, false, false},
      {7, 60, false, false, false, false, false, false, true},
      {10, 8, false, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.code));
    LoadSample();
    // Every owned city is restless, so a revolt draw always finds some.
    for (int i = 0; i < kToshiCount; ++i) D().GetToshi(i)->SetPublicOrder(0);
    log_.clear();
    watch_.disasterCode = c.code;
    Month m(200, c.month == 1 ? 12 : c.month - 1, Rec());
    m.process.AdvanceMonth();
    m.process.RaiseDisasters();
    auto has = [&](const std::string& prefix) {
      for (const auto& l : log_)
        if (l.rfind(prefix, 0) == 0) return true;
      return false;
    };
    EXPECT_EQ(has("harvest marked"), c.harvest);
    EXPECT_EQ(has("locusts:"), c.locusts);
    EXPECT_EQ(has("typhoon:"), c.typhoon);
    EXPECT_EQ(has("flood:"), c.flood);
    EXPECT_EQ(has("plague:"), c.plague);
    EXPECT_EQ(has("snow:"), c.snow);
    EXPECT_EQ(has("revolts:"), c.revolts);
    if (c.typhoon && c.flood) {
      // The flood strikes exactly the typhoon's cities.
      std::string typhoon, flood;
      for (const auto& l : log_) {
        if (l.rfind("typhoon:", 0) == 0) typhoon = l.substr(8);
        if (l.rfind("flood:", 0) == 0) flood = l.substr(6);
      }
      EXPECT_EQ(typhoon, flood);
    }
  }
}

TEST_F(MonthTest, JanuaryLocustsStrikeTheLowestFreeCities) {
  LoadSample();
  Month m(200, 12, Rec());
  m.process.AdvanceMonth();
  D().GetToshi(0)->SetLocusts();
  m.process.BreakOutLocusts(2);
  EXPECT_TRUE(D().GetToshi(1)->TestEventFlags(0x10));
  EXPECT_TRUE(D().GetToshi(2)->TestEventFlags(0x10));
  EXPECT_FALSE(D().GetToshi(3)->TestEventFlags(0x10));
  // More than the list holds takes the whole list and no more.
  for (int i = 0; i < kToshiCount; ++i) D().GetToshi(i)->ClearLocusts();
  m.process.BreakOutLocusts(1000);
  for (int i = 0; i < kToshiCount; ++i) EXPECT_TRUE(D().GetToshi(i)->TestEventFlags(0x10)) << i;
  m.process.MarkHarvests(1000);  // every city has locusts: no harvest anywhere
  for (int i = 0; i < kToshiCount; ++i) EXPECT_FALSE(D().GetToshi(i)->TestEventFlags(0x04)) << i;
}

TEST_F(MonthTest, TheHarvestCountIsDrawnAfterTheShuffle) {
  LoadSample();
  Month m(200, 12, Rec());
  m.process.AdvanceMonth();
  // The month's order of draws: the cities are shuffled, then 1-3 taken.
  CToshiList cities(10);
  for (int i = 0; i < kToshiCount; ++i)
    if (IsValidToshi(D().GetToshi(i))) cities.AddTail(D().GetToshi(i));
  for (int seed : {3, 17, 40}) {
    SCOPED_TRACE(seed);
    for (int i = 0; i < kToshiCount; ++i) D().GetToshi(i)->ClearHarvest();
    CToshiList expected(10);
    expected.CopyFrom(&cities);
    SetRandomSeed(seed);
    expected.Shuffle(2 * expected.GetCount() + 1);
    expected.Truncate(RandomInt(3) + 1);
    SetRandomSeed(seed);
    m.process.MarkHarvests();
    for (int i = 0; i < kToshiCount; ++i) {
      CToshi* c = D().GetToshi(i);
      if (IsValidToshi(c)) {
        EXPECT_EQ(c->TestEventFlags(0x04) != 0, expected.Contains(c) != 0) << i;
      }
    }
  }
}

// Answers a choice with exactly the scripted number, in or outside the items.
class CRawChoiceDisplay : public CHeadlessTurnDisplay {
 public:
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    Record({"choice", std::string(prompt) + " [" + items.at(0) + "|" + items.at(1) + "]"});
    return NextAnswer(0);
  }
};

TEST_F(MonthTest, RevoltsFollowOrderFoodAndThePlayersChoice) {
  LoadSample();
  CRawChoiceDisplay raw;
  InstallHeadlessTurn(&raw);
  CToshi* city = nullptr;
  for (int i = 0; i < kToshiCount && !city; ++i)
    if (IsValidKunshu(D().GetToshi(i)->GetKunshu()) && IsValidBushou(D().GetToshi(i)->GetTaishu()))
      city = D().GetToshi(i);
  ASSERT_TRUE(city);
  MakePlayer(city->GetTaishu(), 0);
  Month m(200, 3, Rec());
  m.process.AdvanceMonth();
  struct Case {
    const char* name;
    int food;
    int answer;  // the player's pick; outside the items counts as suppression
    bool revolt;
  } cases[] = {
      {"persuaded", 1000000, 0, false},
      {"suppressed", 1000000, 1, true},
      {"answer outside the items", 1000000, 7, true},
      {"cancelled", 1000000, -1, true},
      {"too little food", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    city->SetPublicOrder(40);
    city->SetPopulation(200000);
    city->SetFood(c.food);
    raw.answers = {c.answer};
    raw.ClearRecord();
    const int demand = CMonthlyProcess::GetRevoltDemand(city);
    EXPECT_EQ(demand, 200000 * 60 / 500);
    EXPECT_EQ(m.process.ResolveRevolt(city), c.revolt ? 1 : 0);
    if (!c.revolt) {
      EXPECT_EQ(city->GetFood(), c.food - demand);
    }
    if (c.food == 0) {
      ASSERT_FALSE(raw.Lines().empty());
      EXPECT_EQ(raw.Lines()[0], "message|M17139 " + std::to_string(city->GetId()));
    } else {
      ASSERT_FALSE(raw.Lines().empty());
      // The prompt carries the food; the first item the demand.
      EXPECT_NE(raw.Lines()[0].find("M17140"), std::string::npos);
      EXPECT_NE(raw.Lines()[0].find(std::to_string(demand)), std::string::npos) << raw.Lines()[0];
    }
  }
  // A city at order 80 or more never revolts.
  for (int i = 0; i < kToshiCount; ++i) D().GetToshi(i)->SetPublicOrder(80);
  log_.clear();
  for (int k = 0; k < 20; ++k) m.process.RaiseRevolts();
  for (const auto& l : log_) EXPECT_NE(l.rfind("revolts:", 0), 0u) << l;
}

TEST_F(MonthTest, PopulationGrowsByItsBracket) {
  LoadSample();
  Month m(200, 12, Rec());
  m.process.AdvanceMonth();
  struct Case {
    int population, order, grown;
  } cases[] = {
      // Populations are kept in hundreds: 499,900 is the last of the fast bracket.
      {499900, 50, (499900 + 12497 + 200 * 50) / 100 * 100},
      {500000, 50, 500000 + 5000 + 270 * 50},
      {2990000, 100, 3000000},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    D().GetToshi(static_cast<int>(i))->SetPopulation(cases[i].population);
    D().GetToshi(static_cast<int>(i))->SetPublicOrder(cases[i].order);
  }
  m.process.GrowPopulation();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(D().GetToshi(static_cast<int>(i))->GetPopulation(), cases[i].grown) << i;
}

TEST_F(MonthTest, SalariesArePaidByMeritWhileTheGoldLasts) {
  // A city of four ordinary officers with gold for three of the salaries.
  CToshi* t = doc_.MakeToshi(5, "T");
  CBushou* r = doc_.MakeBushou(10, "R", STATUS_KUNSHU);
  t->AddBushou(r);
  CKunshu* k = doc_.MakeKunshu(2, r, t);
  CBushou* a = doc_.MakeBushou(11, "A", STATUS_IPPAN, k, t);
  CBushou* b = doc_.MakeBushou(12, "B", STATUS_IPPAN, k, t);
  CBushou* c = doc_.MakeBushou(13, "C", STATUS_IPPAN, k, t);
  CBushou* e = doc_.MakeBushou(14, "E", STATUS_IPPAN, k, t);
  struct Row {
    CBushou* b;
    int merit, salary, loyalty;
  } rows[] = {{c, 700, 100, 85}, {e, 600, 30, 90}, {a, 900, 100, 90}, {b, 800, 100, 90}};
  for (const Row& row : rows) {
    row.b->SetMerit(row.merit);
    row.b->SetSalary(row.salary);
    row.b->SetLoyalty(90);
    row.b->SetDuty(5);
  }
  t->SetCommerce(0);
  t->SetGold(240);
  Month m(200, 3, Rec());
  m.process.AdvanceMonth();
  m.process.CollectTaxes();
  // 240 - 100 - 100 leaves 40: the third misses out, the fourth's 30 is paid.
  EXPECT_EQ(t->GetGold(), 10);
  for (const Row& row : rows) EXPECT_EQ(row.b->GetLoyalty(), row.loyalty) << row.b->GetId();
}

TEST_F(MonthTest, AnAllianceLastsExactlyItsMonths) {
  LoadSample();
  CKunshu* x = nullptr;
  CKunshu* y = nullptr;
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* f = D().GetKunshu(i);
    if (!IsValidKunshu(f)) continue;
    for (int j = 0; j < kKunshuCount; ++j)
      if (j != i && IsValidKunshu(D().GetKunshu(j))) D().GetKunshu(i)->SetAlliancePeriod(D().GetKunshu(j), 0);
    if (!x) x = f;
    else if (!y) y = f;
  }
  ASSERT_TRUE(x && y);
  for (int n : {1, 3, 12}) {
    SCOPED_TRACE(n);
    x->SetAlliancePeriod(y, n);
    y->SetAlliancePeriod(x, n);
    CMonthlyProcess p(nullptr);
    for (int month = 1; month < n; ++month) {
      p.UpdatePacts();
      EXPECT_TRUE(x->IsAllied(y));
      EXPECT_TRUE(y->IsAllied(x));
    }
    p.UpdatePacts();
    EXPECT_FALSE(x->IsAllied(y));
    EXPECT_FALSE(y->IsAllied(x));
  }
}

TEST_F(MonthTest, TheRulersGiftKeepsWhatIsNeverGiven) {
  CToshi* t = doc_.MakeToshi(5, "T");
  CBushou* giver = doc_.MakeBushou(10, "G", STATUS_KUNSHU);
  t->AddBushou(giver);
  doc_.MakeKunshu(2, giver, t);
  CBushou* receiver = doc_.MakeBushou(11, "R", STATUS_IPPAN, giver->GetKunshu(), t);
  auto give = [&](int id, int kind, int effect) {
    CItem* item = D().GetItem(id);
    item->SetName("X");
    item->SetKind(kind);
    item->SetEffect(effect);
    giver->ReceiveItem(item);
    return item;
  };
  CItem* seal = give(54, 10, 0);
  CItem* seal2 = give(55, 10, 0);
  CItem* seal3 = give(56, 10, 0);
  CItem* jade = give(20, 9, 0);
  CItem* onlyWeapon = give(21, 1, 30);
  CMonthlyProcess p(nullptr);
  for (int round = 0; round < 30; ++round) {
    CItem* gift = p.ChooseRulerGift(giver, receiver);
    EXPECT_FALSE(IsValidItem(gift)) << gift->GetId();
  }
  (void)seal, (void)seal2, (void)seal3, (void)jade, (void)onlyWeapon;
  // A map is always a candidate; the receiver's own signature treasure
  // goes to him whenever the giver holds it.
  CItem* map = give(22, 2, 0);
  for (int round = 0; round < 10; ++round) EXPECT_EQ(p.ChooseRulerGift(giver, receiver), map);
  CBushou* lu = doc_.MakeBushou(80, "L", STATUS_IPPAN, giver->GetKunshu(), t);
  CItem* halberd = give(9, 1, 10);
  for (int round = 0; round < 10; ++round) EXPECT_EQ(p.ChooseRulerGift(giver, lu), halberd);
  EXPECT_FALSE(IsValidItem(p.ChooseRulerGift(giver, NoneBushou())));
}

TEST_F(MonthTest, AMonthRunsWhenTheMainMapCannotBeShown) {
  LoadSample();
  Rec()->SetElapsedMonths(5);
  const int month = Rec()->GetMonth();
  CMonthMapTwin map;
  map.show = [] { return false; };
  CUseTwin use(EventServices().mainMap, map);
  const bool ran = RunMonth();
  ASSERT_TRUE(ran);
  EXPECT_EQ(Rec()->GetElapsedMonths(), 6);
  EXPECT_EQ(Rec()->GetMonth(), month % 12 + 1);
}

// The month takes back each city's one-month marks, and gives a city left
// without an owner to the ruler who stands in it: it counts as won by him,
// and by no other player officer with a mission.
TEST_F(MonthTest, TheMonthClearsCityMarksAndGivesAnEmptyCityToTheRulerInIt) {
  LoadSample();
  Rec()->SetElapsedMonths(5);
  CBushou* ruler = nullptr;
  for (int i = 0; i < kBushouCount && !ruler; ++i)
    if (IsValidBushou(D().GetBushou(i)) && D().GetBushou(i)->GetStatus() == STATUS_KUNSHU) ruler = D().GetBushou(i);
  ASSERT_TRUE(ruler);
  CToshi* city = ruler->GetToshi();
  CKunshu* force = ruler->GetKunshu();
  ASSERT_EQ(city->GetTaishu(), ruler);
  CBushou* other = nullptr;
  for (int i = 0; i < kBushouCount && !other; ++i) {
    CBushou* b = D().GetBushou(i);
    if (IsValidBushou(b) && b->IsServing() && b->GetKunshu() != force) other = b;
  }
  ASSERT_TRUE(other);
  MakePlayer(other, 1);
  other->ResetMission(0);
  other->SetMissionCode(1);
  other->SetMissionToshi(city);
  other->AddToMissionToshiSet0(city);
  city->MakeUnowned();
  CToshi* marked = D().GetToshi(0);
  marked->SetConscripted();
  marked->SetMonthlyMark();
  ASSERT_TRUE(RunMonth());
  EXPECT_EQ(city->GetKunshu(), force);
  EXPECT_FALSE(other->IsInMissionToshiSet0(city)) << "he had no part in it";
  EXPECT_FALSE(marked->IsConscripted());
  EXPECT_FALSE(marked->TestMonthlyMark());
}

TEST_F(MonthTest, ADeathThatEndsTheGameEndsTheMonth) {
  LoadSample();
  Rec()->SetYear(200);
  Rec()->SetMonth(12);
  Rec()->SetElapsedMonths(5);
  CBushou* old = nullptr;
  for (int i = 0; i < kBushouCount && !old; ++i)
    if (IsValidBushou(D().GetBushou(i)) && D().GetBushou(i)->GetStatus() == STATUS_KUNSHU) old = D().GetBushou(i);
  ASSERT_TRUE(old);
  old->SetBirthYear(50);
  doc_.gameOver = true;
  ASSERT_TRUE(RunMonth());
  bool died = false;
  for (const auto& l : log_) {
    died = died || l.rfind("death", 0) == 0;
    EXPECT_NE(l.rfind("merchants", 0), 0u) << "the month went on after the game ended";
  }
  EXPECT_TRUE(died);
}

TEST_F(MonthTest, EveryFifthYearOfServiceIsHonoured) {
  LoadSample();
  CBushou* officer = nullptr;
  for (int i = 0; i < kBushouCount && !officer; ++i) {
    CBushou* b = D().GetBushou(i);
    if (IsValidBushou(b) && b->GetStatus() == STATUS_IPPAN && IsValidBushou(b->GetKunshu()->GetRuler())) officer = b;
  }
  ASSERT_TRUE(officer);
  MakePlayer(officer, 0);
  struct Case {
    int years;
    bool honoured;
  } cases[] = {{4, false}, {5, true}, {6, false}, {10, true}, {15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    Month m(200, 12, Rec());
    m.process.AdvanceMonth();  // January 201
    officer->SetServiceStartYear(201 - c.years + 1);
    ASSERT_EQ(officer->GetServiceYears(), c.years);
    log_.clear();
    const int gold = officer->GetGold();
    m.process.RewardLongService();
    bool honoured = false;
    for (const auto& l : log_) honoured = honoured || l.rfind("ceremony " + std::to_string(officer->GetId()), 0) == 0;
    EXPECT_EQ(honoured, c.honoured);
    if (c.honoured) {
      EXPECT_GT(officer->GetGold(), gold);
    }
  }
  // A salary reward is reported as the salary's change, between the
  // ceremony's picture and the gold gift.
  ASSERT_TRUE(uitest::EnsureSampleData());  // the texts of the reports
  bool salaryCase = false;
  for (int seed = 1; seed < 200 && !salaryCase; ++seed) {
    SetRandomSeed(seed);
    Month m(200, 12, Rec());
    m.process.AdvanceMonth();
    officer->SetServiceStartYear(201 - 5 + 1);
    officer->SetSalary(100);
    log_.clear();
    display_.ClearRecord();
    // Each message with its wait code and page limit, before the display.
    struct Pages : CNoteWatch {
      using CNoteWatch::CNoteWatch;
      std::vector<std::string> told;
      void ShowMessage(const char* text, int wait, int image, int limit) override {
        told.push_back(std::string(text) + "|" + std::to_string(wait) + "|" + std::to_string(limit));
        CNoteWatch::ShowMessage(text, wait, image, limit);
      }
    } pages(display_);
    const CUseTwin<CPresenter> usePages(Services().presenter, pages);
    m.process.RewardLongService();
    for (const auto& l : log_) salaryCase = salaryCase || l.find(" salary ") != std::string::npos;
    if (!salaryCase) continue;
    int messages = 0;
    for (const PresentedEntry& e : display_.Entries()) messages += e.kind == "message" ? 1 : 0;
    EXPECT_EQ(messages, 3) << "seed " << seed;  // the picture's line, the salary's change, the gold
    // The salary's change is a value report, told as every other one is:
    // the whole text on one page.
    ASSERT_EQ(pages.told.size(), 3u) << ::testing::PrintToString(pages.told);
    EXPECT_EQ(pages.told[1], std::string(ObjectChangeText(officer, 28, 100).GetString()) + "|87|2147483647");
  }
  EXPECT_TRUE(salaryCase);
  // Outside January nothing happens.
  Month feb(201, 1, Rec());
  feb.process.AdvanceMonth();
  officer->SetServiceStartYear(202 - 5 + 1);
  log_.clear();
  feb.process.RewardLongService();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
