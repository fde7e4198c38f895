// The computer's city plans: when a city works on order, walls, technology
// and development, who goes, how soldiers are shared out, when it trades
// and when it ships its surplus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/actions/MilitaryActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/ProductionAction.h"
#include "commands/plans/CityPlans.h"
#include "engine/Random.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/turn/TurnTestSupport.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

// A force's one city H held by a computer ruler and `n` officers, all with
// middling abilities and plenty of action points.
struct Town {
  // The city ends up with n + 1 serving officers, because the ruler lives there too; tests that
  // expect "five serving" therefore pass 4.
  explicit Town(int n = 4) {
    CGameData& d = doc.Data();
    home = doc.MakeToshi(0, "H");
    other = doc.MakeToshi(1, "O");
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
    force = doc.MakeKunshu(0, ruler, home);
    // The second city belongs to the same force and is linked to H, so H has no foreign neighbour
    // until a test adds one.
    other->SetKunshu(force);
    LinkToshi(d, 0, 1);
    Ready(ruler, 60);
    for (int i = 0; i < n; ++i) {
      officers.push_back(doc.MakeBushou(1 + i, "N", STATUS_IPPAN, force, home));
      // Abilities rise by one with the index: with the default four, officers[3] has 63 in
      // everything, and officers[0] ties with the ruler at 60. Tests rely on this when they name
      // who should be chosen.
      Ready(officers.back(), 60 + i);
    }
    home->SetGold(5000);
    home->SetFood(60000);
    home->SetDevelopment(500);
    home->SetCommerce(450);
    home->SetPublicOrder(100);
    home->SetDefence(1000);
    home->SetTechnology(1000);
    d.GetGameRecord()->SetElapsedMonths(20);
    d.GetGameRecord()->SetMonth(7);
    // Comes after the owners and the link are set. A test that adds a city, a force or a link
    // afterwards has to call it again.
    d.RecomputeToshiGroups();
  }
  // Sets the current and the base value of all four abilities, so both agree; a later
  // SetAbilityRaw in a test moves the current value alone.
  static void Ready(CBushou* b, int v) {
    for (int k = 0; k < 4; ++k) {
      b->SetAbilityRaw(k, v);
      b->SetBaseAbilityRaw(k, v);
    }
    b->SetActionPoints(200);
    b->SetSoldiersRaw(1000);
  }
  // The cast is unchecked, so the caller must already know that the action is a group command. The
  // list is only scratch space; the count is what matters.
  int Participants(CTask* action) const {
    CBushouList l(50);
    return static_cast<CGroupCommandAction*>(action)->GetParticipants(l);
  }
  // Both cities empty, each owed half of the force's stock.
  void EmptyWithEqualShares() {
    for (CToshi* c : {home, other}) {
      c->SetGold(0);
      c->SetFood(0);
      c->SetReserveTroops(0);
      // Both words are built from 0, which drops whatever the policy word held, and carry the same
      // share 1, so each city is owed one half. Shortages have to be set after this call, not
      // before.
      c->SetPolicyWord(CityPlanWord::SetShare(0, 1));
    }
  }
  // Starts fresh plans until one runs (or the tries are spent).
  template <class Plan>
  std::unique_ptr<Plan> Started(int tries = 200) {
    // Start may decline on a random draw, so each try gets a fresh plan. A null result after many
    // tries is how the tests show that a plan never starts. The plan points at this Town's root
    // and ruler and must not outlive it.
    for (int i = 0; i < tries; ++i) {
      auto plan = std::make_unique<Plan>(&root, ruler);
      if (plan->Start()) return plan;
    }
    return nullptr;
  }

  // Members are built in this order and destroyed in reverse, so the document stands before the
  // constructor body fills it and outlasts the root task and the display scope.
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi *home, *other;
  CBushou* ruler;
  CKunshu* force;
  std::vector<CBushou*> officers;
};

TEST(CityPlans, PublicOrderUrgencyByOrder) {
  // The table fits three bands. Above 80 the urgency is a tenth of the missing order, rounded up
  // (81 lacks 19, giving 2); from 80 down to 50 it is the whole shortfall; below 50 it is one and
  // a half times that, rounded down (49 lacks 51, giving 76).
  const struct {
    int order, urgency;
  } cases[] = {{100, 0}, {99, 1}, {81, 2}, {80, 20}, {50, 50}, {49, 76}, {0, 150}};
  for (const auto& c : cases) EXPECT_EQ(PublicOrderUrgency(c.order), c.urgency) << c.order;
}

TEST(CityPlans, PublicOrderSendsTheAblestItNeeds) {
  SetRandomSeed(3);
  Town t;
  t.home->SetPublicOrder(100);
  // Full order has urgency 0, so none of the 200 tries may start.
  EXPECT_EQ(t.Started<CPublicOrderPlan>(), nullptr);
  t.home->SetPublicOrder(85);
  auto plan = t.Started<CPublicOrderPlan>();
  ASSERT_NE(plan, nullptr);
  // MakeAction hands over a new task that the caller has to delete, hence the owning pointer here
  // and in the tests below.
  std::unique_ptr<CTask> action(plan->MakeAction());
  ASSERT_NE(dynamic_cast<CChianAction*>(action.get()), nullptr);
  // (15 + 9) / 10 = 2 workers, the best politicians first.
  CBushouList l(50);
  static_cast<CGroupCommandAction*>(action.get())->GetParticipants(l);
  ASSERT_EQ(l.GetCount(), 2);
  // Everyone's abilities are 60 to 63, so the two best are the last officer with 63 and the one
  // before him with 62, in that order.
  EXPECT_EQ(l.GetAt(0), t.officers[3]);
  EXPECT_EQ(l.GetAt(1), t.officers[2]);
}

TEST(CityPlans, RepairAndTechnologyCountWorkersAndGold) {
  SetRandomSeed(11);
  Town t(9);  // ten serving with the ruler
  t.home->SetDefence(950);
  // Only 50 points of defence are missing, so far more tries than the default 200 leave room for a
  // start that is seldom drawn.
  auto plan = t.Started<CRepairPlan>(2000);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->GetWorkerCount(), 1);
  std::unique_ptr<CTask> action(plan->MakeAction());
  ASSERT_NE(dynamic_cast<CShuuhoAction*>(action.get()), nullptr);
  EXPECT_EQ(t.Participants(action.get()), 1);

  // Gold 509: never; gold 510 lets one go whatever the count.
  Town u(2);
  u.home->SetTechnology(0);
  u.home->SetGold(509);
  EXPECT_EQ(u.Started<CTechnologyPlan>(), nullptr);
  u.home->SetGold(510);
  auto tech = u.Started<CTechnologyPlan>();
  ASSERT_NE(tech, nullptr);
  // The ruler and two officers make three workers, yet the action below takes one: the plan's
  // count stays as it is and the gold limits the party when the action is made.
  EXPECT_EQ(tech->GetWorkerCount(), 3);
  std::unique_ptr<CTask> work(tech->MakeAction());
  ASSERT_NE(dynamic_cast<CGijutsuAction*>(work.get()), nullptr);
  EXPECT_EQ(u.Participants(work.get()), 1);
}

TEST(CityPlans, ProductionGivesTheLeastAbleMakerAndTheAblestTaker) {
  Town t(4);
  // Wood and technology 300: bows and crossbows, crossbows the better.
  t.home->SetTokusan(1);
  t.other->SetTokusan(7);
  t.home->SetTechnology(300);
  t.home->SetFeature(0);
  CBushou* plain = t.officers[2];
  CBushou* equipped = t.officers[1];
  CBushou* taker = t.officers[3];
  Town::Ready(plain, 20);
  equipped->SetAbilityRaw(ABILITY_WAR, 95);
  // The mask's bit number is the kind's id, so bit 5 marks him as already holding the kind this
  // plan produces. With 95 he is the best in war, and only that bit keeps him from being the
  // receiver.
  equipped->AddSoubi(1u << 5);
  taker->SetAbilityRaw(ABILITY_WAR, 90);
  // A second candidate without the kind, so the plan has to prefer 90 over 80 and cannot just take
  // the only one left.
  t.officers[0]->SetAbilityRaw(ABILITY_WAR, 80);
  auto plan = t.Started<CProducePlan>();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->GetSoubi()->GetId(), 5);
  std::unique_ptr<CTask> action(plan->MakeAction());
  auto* make = dynamic_cast<CSeisanAction*>(action.get());
  ASSERT_NE(make, nullptr);
  CBushouList makers(50);
  make->GetParticipants(makers);
  ASSERT_EQ(makers.GetCount(), 1);
  EXPECT_EQ(makers.GetAt(0), plain) << "the least able makes";
  EXPECT_EQ(make->GetReceiver(), taker) << "the ablest in war who lacks the kind receives";
  EXPECT_EQ(make->GetSoubi(), plan->GetSoubi());
}

TEST(CityPlans, DomesticCommandByMonthAndNeed) {
  Town t;
  CGameRecord* r = t.doc.Data().GetGameRecord();
  CPublicOrderPlan draw(&t.root, t.ruler);  // only its draws are used
  const struct {
    int month, command;
  } cases[] = {{5, CMD_CULTIVATE}, {9, CMD_COMMERCE}, {6, CMD_COMMERCE}, {7, CMD_COMMERCE}};
  for (const auto& c : cases) {
    r->SetMonth(c.month);
    EXPECT_EQ(ChooseDomesticCommand(t.home, draw), c.command) << c.month;
  }
  // The month is still 7 from the last case, which gave commerce at order 100; the change to
  // public order therefore comes from the order alone.
  t.home->SetPublicOrder(79);
  EXPECT_EQ(ChooseDomesticCommand(t.home, draw), CMD_PUBLIC_ORDER);
}

TEST(CityPlans, DomesticPlanSendsPairsAndStops) {
  // Full development: nothing to do.
  {
    Town full(4);
    // Town already sets public order to 100, so with these two at their maximum none of the three
    // figures can be raised.
    full.home->SetDevelopment(full.home->GetDevelopmentMax());
    full.home->SetCommerce(full.home->GetCommerceMax());
    EXPECT_EQ(full.Started<CDomesticPlan>(), nullptr);
  }
  SetRandomSeed(7);
  Town t(4);  // five serving
  t.home->SetDevelopment(0);
  t.home->SetCommerce(0);
  t.home->SetPublicOrder(0);
  auto plan = t.Started<CDomesticPlan>();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->GetWorkers().GetCount(), 5);
  const int expected[] = {2, 2, 1};
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<CTask> action(plan->MakeAction());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(t.Participants(action.get()), expected[i]);
    // AfterAction returns 1 while workers remain to be sent and 0 once the last has gone: 2 + 2 +
    // 1 uses up all five.
    EXPECT_EQ(plan->AfterAction(), i < 2 ? 1 : 0);
  }
}

TEST(CityPlans, DomesticPlanNeverSendsOneWhoLeft) {
  SetRandomSeed(7);
  Town t(4);
  t.home->SetDevelopment(0);
  t.home->SetCommerce(0);
  t.home->SetPublicOrder(0);
  auto plan = t.Started<CDomesticPlan>();
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> first(plan->MakeAction());
  // Two of the rest are gone before the next pair: one moved, one spent.
  CBushou* moved = plan->GetWorkers().GetAt(0);
  CBushou* spent = plan->GetWorkers().GetAt(1);
  moved->SetToshi(t.other);
  spent->SetActionPoints(0);
  std::unique_ptr<CTask> second(plan->MakeAction());
  ASSERT_NE(second, nullptr);
  CBushouList l(50);
  static_cast<CGroupCommandAction*>(second.get())->GetParticipants(l);
  EXPECT_EQ(l.GetCount(), 1);
  EXPECT_FALSE(l.Contains(moved));
  EXPECT_FALSE(l.Contains(spent));
  EXPECT_EQ(plan->AfterAction(), 0);
}

TEST(CityPlans, TrainingKeepsTheLeastTrainedByCapacity) {
  Town t(5);
  const int cost = GetCommandDef(CMD_TRAIN).leaderCost;
  // With a cost of 0 the ruler's points would limit nobody and the count of three below would mean
  // nothing.
  ASSERT_GT(cost, 0);
  // The ruler's points pay for exactly three, so two of the five officers have to stay behind.
  t.ruler->SetActionPoints(3 * cost);
  const int training[] = {90, 10, 50, 20, 70};
  for (int i = 0; i < 5; ++i) t.officers[i]->SetTrainingRaw(training[i]);
  t.ruler->SetTrainingRaw(100);
  auto plan = t.Started<CTrainPlan>(1);
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> action(plan->MakeAction());
  ASSERT_NE(dynamic_cast<CKunrenAction*>(action.get()), nullptr);
  CBushouList l(50);
  static_cast<CGroupCommandAction*>(action.get())->GetParticipants(l);
  ASSERT_EQ(l.GetCount(), 3);
  // Least trained first: 10, 20 and 50 go, while 70, 90 and the ruler's 100 do not.
  EXPECT_EQ(l.GetAt(0), t.officers[1]);
  EXPECT_EQ(l.GetAt(1), t.officers[3]);
  EXPECT_EQ(l.GetAt(2), t.officers[2]);
}

TEST(CityPlans, ConscriptionSharesTheReserveOut) {
  Town t(2);
  // Already conscripted this month: only the reserve goes out, whole
  // allotments over old words.
  t.home->SetConscripted();
  t.home->SetReserveTroops(5000);
  CBushou* strong = t.officers[0];
  CBushou* weak = t.officers[1];
  // Without this, weak would come first, since Town gives him 61 and strong 60.
  strong->SetAbilityRaw(0, 90);
  // Leaves room for 3000 men here and 4000 in the next officer, while the ruler is full and gets
  // no allotment. The reserve of 5000 cannot fill both.
  strong->SetSoldiersRaw(strong->GetMaxSoldiers() - 3000);
  weak->SetSoldiersRaw(weak->GetMaxSoldiers() - 4000);
  t.ruler->SetSoldiersRaw(t.ruler->GetMaxSoldiers());
  // The old word has all 18 low bits set plus bit 24. The new allotment must replace the low part
  // completely and leave bit 24 standing, which the checks below confirm.
  strong->SetUserData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x3FFFFu | 0x1000000u)));
  auto plan = t.Started<CConscriptPlan>(1);
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> action(plan->MakeAction());
  auto* c = dynamic_cast<CChouheiAction*>(action.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetRecruits(), 0);
  ASSERT_EQ(c->GetEdited().GetCount(), 2);
  EXPECT_EQ(c->GetEdited().GetAt(0), strong);
  EXPECT_EQ(TroopEdit::Of(strong).GetSoldiers(), 3000);
  EXPECT_TRUE(TroopEdit::Of(strong).IsChange());
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(strong->GetUserData()) & 0x1000000u, 0x1000000u);
  // Strong is filled first with 3000, so weak gets the remaining 2000 although he has room for
  // 4000.
  EXPECT_EQ(TroopEdit::Of(weak).GetSoldiers(), 2000);

  // No reserve and nothing to raise: no conscription.
  t.home->SetReserveTroops(0);
  auto none = t.Started<CConscriptPlan>(1);
  // The plan itself still starts; only MakeAction comes back null. Whoever runs a started plan has
  // to expect that.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->MakeAction(), nullptr);
}

TEST(CityPlans, TradeSellsOrBuysOnlyWorthwhileAmounts) {
  Town t(2);
  t.home->SetTravellingMerchant();
  // Gold short by 2000 with 2000 food to spare: too little to sell.
  t.home->SetGold(8000);
  t.home->SetFood(52000);
  for (int i = 0; i < 20; ++i) {
    auto plan = t.Started<CTradePlan>(1);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->MakeAction(), nullptr);
  }
  // Food short by 30000 with 20000 gold to spare: at most the spare gold.
  t.home->SetGold(30000);
  t.home->SetFood(20000);
  auto plan = t.Started<CTradePlan>(1);
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> action(plan->MakeAction());
  // The cast also gives null when no action was made, so the else branch covers that outcome. It
  // is right only if the missing food costs 1999 gold or less, too little to be worth a purchase.
  auto* buy = dynamic_cast<CMarketBuyAction*>(action.get());
  if (buy) {
    EXPECT_LE(buy->GetAmount(), 20000);
    EXPECT_GT(buy->GetAmount(), 1999);
  } else {
    EXPECT_LE(GoldForFood(nullptr, 30000, t.ruler), 1999);
  }
}

int CountSpeeches(const CHeadlessTurnDisplay& display, int id) {
  TAVO_GCC_FALSE_STRING_WARNINGS_OFF
  const std::string key = "M" + std::to_string(id);
  TAVO_GCC_FALSE_STRING_WARNINGS_ON
  int n = 0;
  // rfind from position 0 can match only at the very start, which makes it a prefix test. The key
  // is found anywhere in the line, so an id that begins another id would match that one as well.
  for (const std::string& line : display.Lines()) n += line.rfind("speech|", 0) == 0 && line.find(key) != std::string::npos;
  return n;
}

TEST(CityPlans, AHumanStrategistHearsTheProposalAndWhyItStands) {
  SetRandomSeed(5);
  Town t(6);
  t.home->SetPublicOrder(30);
  CBushou* s = t.doc.MakeBushou(20, "G", STATUS_GUNSHI, t.force, t.home);
  auto plan = t.Started<CPublicOrderPlan>();
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> action(plan->MakeAction());
  ASSERT_NE(action, nullptr);
  // The plan needs somewhere to put its pick; the test looks only at the return value and the
  // speeches.
  struct : CPlanChoice {
    void AddActor(CGameObject*) override {}
    void SetTarget(CGameObject*) override {}
  } choice;
  int agreed = 0, overruled = 0;
  for (int i = 0; i < 3; ++i) {
    // Cleared for each answer, so that the counts below concern one conversation only.
    t.scope.display.ClearRecord();
    t.scope.display.answers = {i};
    const int r = plan->AskStrategistToPickActor(s, choice, plan->GetWorkers());
    ASSERT_NE(r, 0);
    EXPECT_EQ(CountSpeeches(t.scope.display, 25051), 1);
    // An outcome counts only together with its own speech: result 2 with 25062, result 1 with
    // 25064. A result with the wrong speech leaves the sum below 3.
    agreed += r == 2 && CountSpeeches(t.scope.display, 25062) == 1;
    overruled += r == 1 && CountSpeeches(t.scope.display, 25064) == 1;
  }
  EXPECT_EQ(agreed + overruled, 3);
  EXPECT_GE(overruled, 1);
}

TEST(CityPlans, TransportMovesOnlyRealSurplus) {
  Town t(2);
  // Half the force's stock each by share; H holds all of it.
  t.EmptyWithEqualShares();
  // H holds everything and owes half of it to the other city, so its surplus is 2999 here, one
  // below the least that is shipped, and 3000 in the next case.
  t.home->SetGold(2 * 2999);
  EXPECT_EQ(t.Started<CTransportPlan>(50), nullptr);
  t.home->SetGold(2 * 3000);
  auto plan = t.Started<CTransportPlan>(50);
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> action(plan->MakeAction());
  ASSERT_NE(dynamic_cast<CYusouAction*>(action.get()), nullptr);
}

// A border city that is short of nothing ships its surplus half as often;
// an interior city, or one short of gold, every time.
TEST(CityPlans, ACalmBorderCityShipsHalfAsOften) {
  const struct {
    const char* city;
    bool border, goldShort;
    int fewest, most;
  } cases[] = {
      {"interior", false, false, 1000, 1000},
      {"calm border", true, false, 450, 550},
      {"border short of gold", true, true, 1000, 1000},
  };
  for (const auto& c : cases) {
    Town t(2);
    t.EmptyWithEqualShares();
    // With equal shares 5000 of this is surplus, well above the least amount, so only the border
    // and the shortage decide.
    t.home->SetGold(10000);
    // Starts from the present word so that the shares set above survive.
    t.home->SetPolicyWord(CityPlanWord::SetShortages(t.home->GetPolicyWord(), c.goldShort, 0));
    if (c.border) {
      // A second force with its own ruler, linked to H, turns H into a border city; the groups are
      // computed again because the map has changed.
      CToshi* rival = t.doc.MakeToshi(2, "E");
      t.doc.MakeKunshu(1, t.doc.MakeBushou(30, "E", STATUS_KUNSHU, nullptr, rival), rival);
      LinkToshi(t.doc.Data(), 0, 2);
      t.doc.Data().RecomputeToshiGroups();
    }
    // Seeded after the set-up, so every case begins from the same sequence whatever building its
    // town consumed.
    SetRandomSeed(29);
    int started = 0;
    for (int i = 0; i < 1000; ++i) {
      CTransportPlan plan(&t.root, t.ruler);
      started += plan.Start() ? 1 : 0;
    }
    // Where both bounds are 1000 a single refusal fails the case; the calm border may stray by 50
    // from the 500 expected of an even chance.
    EXPECT_GE(started, c.fewest) << c.city;
    EXPECT_LE(started, c.most) << c.city;
  }
}

}  // namespace
