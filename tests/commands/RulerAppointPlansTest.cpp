// The computer ruler's appointments: whom he rewards, robs or sends away
// among the players' officers, whom he makes strategist or governor, how he
// hands out titles and raises, and what he tells each governed city.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "commands/actions/AppointActions.h"
#include "commands/plans/RulerAppointPlans.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "turn/CityPolicy.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/NameTables.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/ToshiMap.h"

using namespace cmdtest;

namespace {

// The current and the base value are written together, so a plan sees the same number whichever of
// the two it reads.
void SetAbility(CBushou* b, int ability, int v) {
  b->SetAbilityRaw(ability, v);
  b->SetBaseAbilityRaw(ability, v);
}

// The small world in a month where every appointment plan of ruler 0 may
// start; the vassals' abilities and loyalty low unless a test raises them.
struct Appoint : World {
  // Names are dealt out in the order of Vassals(): G is the governor, N0 to N2 the generals, S the
  // strategist, M the general at home and P the one far off. The array has exactly one name for
  // each vassal, so a longer Vassals() needs a longer array, or the index runs past its end. Even
  // abilities of 30, loyalty of 50 and salary of 100 mean that a test changes only the numbers its
  // rule depends on.
  Appoint() {
    doc.Data().GetGameRecord()->SetElapsedMonths(60);
    const char* names[] = {"G", "N0", "N1", "N2", "S", "M", "P"};
    int i = 0;
    for (CBushou* b : Vassals()) {
      b->SetSei(names[i++]);
      for (int a : {ABILITY_WAR, ABILITY_INTELLIGENCE, ABILITY_POLITICS}) SetAbility(b, a, 30);
      b->SetLoyalty(50);
      b->SetSalary(100);
      b->SetGradeRaw(0);
    }
  }
  // The order counts: the names follow it, and the title tests hand out falling war ability along
  // it, so that place in this list equals rank among the warriors.
  std::vector<CBushou*> Vassals() { return {gov, gen[0], gen[1], gen[2], gunshi, homeGen, farGen}; }
  // Items come from the world's own table, so giving the same id twice moves one object instead of
  // making a second. Tests that count treasures therefore use a separate range of ids for each
  // holder.
  CItem* Give(CBushou* holder, int id, int loyaltyValue) {
    CItem* item = doc.Data().GetItem(id);
    item->SetName("I");
    item->SetKind(2);  // a map: always fit as a gift
    item->SetLoyaltyValue(loyaltyValue);
    holder->ReceiveItem(item);
    return item;
  }
  // Adds a vassal beyond the seven of Vassals(). The constructor's settings do not reach him, so a
  // test that depends on his abilities or loyalty has to set them itself.
  CBushou* General(int id, const char* name, CToshi* where) {
    CBushou* b = doc.MakeBushou(id, name, STATUS_IPPAN, force, where);
    b->SetActionPoints(200);
    return b;
  }
  // Gives back the plan only when its Start() agreed, otherwise null. The caller can thus tell "no
  // start" from "started, but MakeAction() gave nothing", a difference that several tests below
  // check.
  template <class Plan>
  std::unique_ptr<Plan> Started() {
    auto plan = std::make_unique<Plan>(&root, ruler);
    return plan->Start() ? std::move(plan) : nullptr;
  }
};

// Two of the players' officers serve the ruler: N0, whom he has disliked
// for a year, and N1; ten vassals in all.
struct Humans : Appoint {
  // Three more generals bring the seven vassals to ten. N0 holds two treasures, so one can be
  // taken without leaving him bare, and the ruler holds three, the least with which he gives one
  // away. N1 is the less loyal of the two, 30 against 40, which makes him the natural receiver of
  // a gift. With human false all this stays the same except that no player is behind N0 and N1, so
  // any difference in the outcome comes from that alone.
  explicit Humans(bool human) {
    for (int id : {20, 21, 22}) General(id, "E", city);
    if (human) {
      MakePlayer(gen[0], 0);
      MakePlayer(gen[1], 1);
    }
    ruler->Dislike(gen[0], 12);
    gen[0]->SetLoyalty(40);
    gen[1]->SetLoyalty(30);
    for (int id : {0, 1}) Give(gen[0], id, 10 + id);
    for (int id : {2, 3, 4}) Give(ruler, id, 10);
  }
};

// Each seed gets a fresh world, and the three plans then draw from the same random sequence in a
// fixed order. Gifts have to start for at least one seed when players serve the ruler and for none
// otherwise. Confiscation and dismissal are held to more: with players they must start and aim at
// N0 for all 30 seeds.
TEST(RulerAppointPlans, OnlyAForceServedByPlayersOfficersGrantsConfiscatesOrDismisses) {
  for (bool human : {false, true}) {
    int grants = 0, confiscations = 0, dismissals = 0;
    for (int seed = 0; seed < 30; ++seed) {
      Humans w(human);
      SetRandomSeed(seed);
      if (auto p = w.Started<CGrantItemPlan>()) {
        ++grants;
        // MakeAction() hands over a bare pointer that the caller owns; the unique_ptr frees it,
        // while the cast pointer below only looks at it.
        std::unique_ptr<CTask> a(p->MakeAction());
        auto* grant = dynamic_cast<CJuyoAction*>(a.get());
        ASSERT_NE(grant, nullptr);
        EXPECT_EQ(grant->Targets().GetHead(), w.gen[1]) << "the disliked officer gets nothing";
      }
      // The comparison adds 1 only if the started plan aims at N0, so a start against somebody
      // else would leave the count below 30.
      if (auto p = w.Started<CConfiscatePlan>()) confiscations += p->GetTarget() == w.gen[0];
      if (auto p = w.Started<CDismissPlan>()) dismissals += p->GetTarget() == w.gen[0];
    }
    EXPECT_EQ(grants > 0, human) << grants;
    EXPECT_EQ(confiscations, human ? 30 : 0);
    EXPECT_EQ(dismissals, human ? 30 : 0);
  }
}

// The two halves of the plan are asked directly, without Start(), so no chance or other start
// condition plays a part. N0 at loyalty 20 comes before N1 at 60. With four treasures he is still
// chosen; with five the answer is nobody, and the choice does not pass on to N1, who holds none.
TEST(RulerAppointPlans, AGiftNeedsThreeTreasuresAndAReceiverWithFewerThanFive) {
  struct Case {
    const char* what;
    int rulerTreasures, receiverTreasures;
    bool receiver, gift;
  } cases[] = {
      {"ruler with two", 2, 0, true, false},
      {"ruler with three", 3, 0, true, true},
      {"least loyal holds four", 3, 4, true, true},
      {"least loyal holds five: nobody, though another holds none", 3, 5, false, true},
  };
  for (const Case& c : cases) {
    Appoint w;
    w.MakePlayer(w.gen[0], 0);
    w.MakePlayer(w.gen[1], 1);
    w.gen[0]->SetLoyalty(20);
    w.gen[1]->SetLoyalty(60);
    for (int i = 0; i < c.rulerTreasures; ++i) w.Give(w.ruler, 10 + i, 10);
    for (int i = 0; i < c.receiverTreasures; ++i) w.Give(w.gen[0], 20 + i, 10);
    CGrantItemPlan plan(&w.root, w.ruler);
    CBushou* receiver = plan.FindReceiver();
    // Having nobody to reward is reported as the none officer, not as a null pointer.
    EXPECT_EQ(receiver, c.receiver ? w.gen[0] : NoneBushou()) << c.what;
    // The gift is sought for N0 in every row, even where he was refused as a receiver, so this
    // result follows the ruler's own stock: two treasures give none, three give one.
    EXPECT_EQ(IsValidItem(plan.FindGift(w.gen[0])), c.gift) << c.what;
  }
}

// Two rules meet here. A target with a single treasure still lets the plan start, but no action
// comes of it. A target with several loses one of them by chance, though not the one with the
// highest loyalty value.
TEST(RulerAppointPlans, ConfiscationSparesAnOnlyTreasureAndAlwaysTheMostValuable) {
  Humans one(true);
  // Handing item 1 to the ruler leaves N0 with item 0 alone.
  one.ruler->ReceiveItem(one.doc.Data().GetItem(1));  // N0 keeps one
  auto single = one.Started<CConfiscatePlan>();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(std::unique_ptr<CTask>(single->MakeAction()), nullptr);

  Humans w(true);
  // N0 now holds treasures worth 10, 11 and 90, and the last must not be touched.
  CItem* best = w.Give(w.gen[0], 5, 90);
  std::set<CItem*> taken;
  for (int seed = 0; seed < 40; ++seed) {
    SetRandomSeed(seed);
    auto plan = w.Started<CConfiscatePlan>();
    ASSERT_NE(plan, nullptr);
    // The action is built and dropped without being run, so N0 keeps all three treasures and each
    // seed chooses from the same stock.
    std::unique_ptr<CTask> a(plan->MakeAction());
    auto* take = dynamic_cast<CBosshuuAction*>(a.get());
    ASSERT_NE(take, nullptr);
    taken.insert(take->GetItem());
  }
  EXPECT_FALSE(taken.count(best));
  // Forty draws between two items make it practically certain that both turn up, so exactly two
  // shows that neither is favoured to the exclusion of the other.
  EXPECT_EQ(taken.size(), 2u) << "either of the others";
}

// Both rows fit a chance of (100 - loyalty) / 2 percent that a started dismissal is dropped:
// loyalty 0 gives 50 and loyalty 50 gives 25. One plan is asked 400 times from a fixed seed, so
// the outcome is the same on every run.
TEST(RulerAppointPlans, TheLessLoyalTheTargetTheOftenerTheRulerThinksBetterOfADismissal) {
  for (auto [loyalty, skipPercent] : {std::pair{0, 50}, {50, 25}}) {
    Humans w(true);
    w.gen[0]->SetLoyalty(loyalty);
    SetRandomSeed(3);
    auto plan = w.Started<CDismissPlan>();
    ASSERT_NE(plan, nullptr);
    int skipped = 0;
    for (int i = 0; i < 400; ++i) {
      std::unique_ptr<CTask> a(plan->MakeAction());
      skipped += a == nullptr;
    }
    // Dividing by 4 turns a count out of 400 into percent: 200 skips make 50. The margin of 8
    // points allows for 32 skips more or fewer.
    EXPECT_NEAR(skipped / 4, skipPercent, 8) << loyalty;
  }
}

// The appointment can fail at two stages. Too few officers or a candidate whose loyalty is too low
// prevents the start; a present strategist who still ranks first lets the plan start but leaves it
// without an action.
TEST(RulerAppointPlans, AStrategistIsReplacedOnlyByAWiserCandidateAmongSeven) {
  struct Case {
    const char* what;
    bool seventh;
    int candidateLoyalty, presentGrade;
    int result;  // 0 no start, 1 no action, 2 the candidate
  } cases[] = {
      {"six governors and generals", false, 90, 0, 0},
      {"the candidate not loyal enough", true, 79, 0, 0},
      {"the present one ranks first by his grade", true, 90, 3, 1},
      {"the wiser candidate", true, 90, 0, 2},
  };
  for (const Case& c : cases) {
    Appoint w;
    // Apart from the strategist the world has six vassals, G, N0 to N2, M and P, so this one
    // general makes up the seven.
    if (c.seventh) w.General(20, "E", w.city);
    SetAbility(w.gunshi, ABILITY_INTELLIGENCE, 85);
    // In the third row grade 3 keeps the present strategist first although his intelligence is 85
    // against the candidate's 90. At grade 0 the same two abilities decide for the candidate.
    w.gunshi->SetGradeRaw(c.presentGrade);
    SetAbility(w.gen[2], ABILITY_INTELLIGENCE, 90);
    w.gen[2]->SetLoyalty(c.candidateLoyalty);
    auto plan = w.Started<CStrategistPlan>();
    ASSERT_EQ(plan != nullptr, c.result > 0) << c.what;
    if (!plan) continue;
    std::unique_ptr<CTask> a(plan->MakeAction());
    auto* appoint = dynamic_cast<CGunshiAction*>(a.get());
    ASSERT_EQ(appoint != nullptr, c.result == 2) << c.what;
    if (appoint) {
      EXPECT_EQ(appoint->Targets().GetHead(), w.gen[2]);
    }
  }
}

// All seven vassals appear in the action, not just the four who gain a title, since the none title
// is an order too: it is what takes a title away from somebody who no longer ranks high enough.
TEST(RulerAppointPlans, VassalsBeyondTheFreeTitlesAreListedWithTheNoneTitle) {
  Appoint w;
  for (int i = 0; i < kShougunCount; ++i) w.doc.Data().GetShougun(i)->SetName("T");
  CRank* rank = w.doc.Data().GetRank(5);
  rank->SetName("R");
  rank->SetTitleFloor(49);  // titles 49 to 52
  w.force->SetRank(rank);
  int war = 90;
  // The argument is the value after the subtraction, so G gets 85, N0 80 and so on down to 55 for
  // P. No two are equal, which leaves the ranking no ties.
  for (CBushou* b : w.Vassals()) SetAbility(b, ABILITY_WAR, war -= 5);
  auto plan = w.Started<CGeneralTitlePlan>();
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> a(plan->MakeAction());
  auto* titles = dynamic_cast<CShougunAction*>(a.get());
  ASSERT_NE(titles, nullptr);
  ASSERT_EQ(titles->Targets().GetCount(), 7);
  int i = 0;
  for (CBushou* b : w.Vassals()) {
    CShougun* expected = i < 4 ? w.doc.Data().GetShougun(49 + i) : NoneShougun();
    // MakeAction() leaves its choice on each vassal as a pending title, and that is what is
    // compared, because the action itself has not been run.
    EXPECT_EQ(PendingShougun::Of(b), expected) << b->GetName();
    ++i;
  }

  Appoint none;
  none.force->SetRank(none.doc.Data().GetRank(20));
  EXPECT_EQ(none.Started<CGeneralTitlePlan>(), nullptr) << "a force without a court rank gives no titles";
}

// Titles already held return to the pool before the best warriors choose. G therefore moves from
// 52 to 49, N0 from 49 to 50, N1 and N2 receive 51 and 52, and the remaining three get none.
TEST(RulerAppointPlans, HeldTitlesAreDealtOutAgainAndUnchangedTitlesCallForNothing) {
  // G, the best, holds 52; N0 holds 49; 50 and 51 are free.
  Appoint w;
  for (int i = 0; i < kShougunCount; ++i) w.doc.Data().GetShougun(i)->SetName("T");
  CRank* rank = w.doc.Data().GetRank(5);
  rank->SetName("R");
  rank->SetTitleFloor(49);
  w.force->SetRank(rank);
  int war = 90;
  for (CBushou* b : w.Vassals()) SetAbility(b, ABILITY_WAR, war -= 5);
  CShougun* title[4];
  for (int i = 0; i < 4; ++i) title[i] = w.doc.Data().GetShougun(49 + i);
  w.gov->SetShougun(title[3]);
  w.gen[0]->SetShougun(title[0]);
  auto plan = w.Started<CGeneralTitlePlan>();
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> a(plan->MakeAction());
  ASSERT_NE(dynamic_cast<CShougunAction*>(a.get()), nullptr);
  int i = 0;
  for (CBushou* b : w.Vassals()) {
    EXPECT_EQ(PendingShougun::Of(b), i < 4 ? title[i] : NoneShougun()) << b->GetName();
    ++i;
  }
  // Once the titles stand so, the ruler leaves them.
  i = 0;
  // The index grows only while it is below 4, so it stops there and every later vassal is given
  // the none title. The titles are set by hand because the action above was only built.
  for (CBushou* b : w.Vassals()) b->SetShougun(i < 4 ? title[i++] : NoneShougun());
  auto again = w.Started<CGeneralTitlePlan>();
  ASSERT_NE(again, nullptr);
  // The plan still starts when nothing needs changing; only here, on comparing the new list with
  // the titles held, does it find no work.
  EXPECT_EQ(std::unique_ptr<CTask>(again->MakeAction()), nullptr);
}

// Candidates are served from the lowest loyalty upward until the ruler's action points are spent.
// N0 at 10 and N1 at 20 come before the vassals at 50.
TEST(RulerAppointPlans, StipendsGoToTheLeastLoyalAsFarAsTheRulersPointsReach) {
  Appoint w;
  w.city->SetGold(50000);
  w.gen[0]->SetLoyalty(10);
  w.gen[1]->SetLoyalty(20);
  w.gen[2]->SetLoyalty(100);  // content already
  w.gov->SetSalary(250);       // paid the most there is
  // Points for two raises and 5 over, so the third candidate has to be left out.
  w.ruler->SetActionPoints(2 * GetLeaderCost(CMD_STIPEND) + 5);
  auto plan = w.Started<CStipendPlan>();
  ASSERT_NE(plan, nullptr);
  for (CBushou* b : {w.gen[2], w.gov}) EXPECT_FALSE(plan->GetCandidates().Contains(b));
  std::unique_ptr<CTask> a(plan->MakeAction());
  auto* raise = dynamic_cast<CHourokuAction*>(a.get());
  ASSERT_NE(raise, nullptr);
  ASSERT_EQ(raise->Targets().GetCount(), 2);
  EXPECT_EQ(raise->Targets().GetAt(0), w.gen[0]);
  EXPECT_EQ(raise->Targets().GetAt(1), w.gen[1]);

  // A city whose salaries eat its income raises nobody's.
  Appoint poor;
  for (CToshi* t : {poor.home, poor.city, poor.far}) {
    t->SetGold(1000);
    t->SetCommerce(0);
  }
  EXPECT_EQ(poor.Started<CStipendPlan>(), nullptr);
}

// The candidate's politics must be at least his war ability: 70 against 70 is accepted, 71 in war
// is not. The vacant city lets the plan start in both rows, so the refusal shows only as a missing
// action. High loyalty is given to P alone.
TEST(RulerAppointPlans, AGovernorIsAPoliticianWhoCanReachTheCity) {
  // F has no governor; only P stands there.
  for (auto [war, appointed] : {std::pair{70, true}, {71, false}}) {
    Appoint w;
    w.farGen->SetLoyalty(90);
    SetAbility(w.farGen, ABILITY_POLITICS, 70);
    SetAbility(w.farGen, ABILITY_WAR, war);
    auto plan = w.Started<CGovernorPlan>();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->GetCities().GetCount(), 1);
    EXPECT_EQ(plan->GetCities().GetHead(), w.far);
    std::unique_ptr<CTask> a(plan->MakeAction());
    auto* appoint = dynamic_cast<CTaishuAction*>(a.get());
    ASSERT_EQ(appoint != nullptr, appointed) << war;
    if (!appoint) continue;
    EXPECT_EQ(appoint->Targets().GetHead(), w.farGen);
    EXPECT_EQ(appoint->GetToshi(), w.far);
  }
}

// G keeps the politics of 30 from the constructor. N0 wins with 80, wins the tie at 30 and loses
// with 20, and in that last row the plan does not even start, as no city is vacant.
TEST(RulerAppointPlans, APlayersGeneralOnTheGovernorMissionTakesHisCityWhenHeOutranksItsGovernor) {
  // Every city is governed; N0, a player's general on the mission, stands
  // in C under G. Both are warriors, whom the interior city C would not
  // take through the ordinary choice: only the mission's own path appoints
  // him, also when he and G weigh the same (he is listed first).
  for (auto [politics, appointed] : {std::pair{80, true}, {30, true}, {20, false}}) {
    Appoint w;
    // The office is recorded twice, as the officer's status and as the city's governor, and both
    // have to agree for F to count as governed.
    w.farGen->SetStatusRaw(STATUS_TAISHU);
    w.far->SetTaishu(w.farGen);
    w.MakePlayer(w.gen[0]);
    w.gen[0]->SetMissionCode(4);
    SetAbility(w.gen[0], ABILITY_POLITICS, politics);
    for (CBushou* b : {w.gov, w.gen[0]}) SetAbility(b, ABILITY_WAR, 80);
    auto plan = w.Started<CGovernorPlan>();
    ASSERT_EQ(plan != nullptr, appointed) << politics;
    if (!plan) continue;
    std::unique_ptr<CTask> a(plan->MakeAction());
    auto* appoint = dynamic_cast<CTaishuAction*>(a.get());
    ASSERT_NE(appoint, nullptr) << politics;
    EXPECT_EQ(appoint->Targets().GetHead(), w.gen[0]);
    EXPECT_EQ(appoint->GetToshi(), w.city);
  }
}

// Searching backward from position 0 can only match at the very start of a line, so this counts
// lines that begin with the prefix and ignores whatever follows it.
int Count(const CHeadlessTurnDisplay& d, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : d.Lines()) n += line.rfind(prefix, 0) == 0;
  return n;
}

// The ruler's own choice is P, whose politics of 90 beats the 70 of A and B. A strategist who
// names P too gives result 2 and the agreeing speech; naming A gives 1 and a speech that mentions
// both A (20) and P (7).
TEST(RulerAppointPlans, TheStrategistHasHisSayOnANewGovernor) {
  struct Case {
    const char* pick;
    int result;
    const char* verdict;
  } cases[] = {{"P", 2, "speech|0|M25104 0 5 7"}, {"A", 1, "speech|0|M25105 0 5 20 7"}};
  for (const Case& c : cases) {
    Appoint w;
    CBushou* a = w.General(20, "A", w.far);
    CBushou* b = w.General(21, "B", w.far);
    for (CBushou* o : {w.farGen, a, b}) {
      o->SetLoyalty(90);
      SetAbility(o, ABILITY_POLITICS, 70);
    }
    SetAbility(w.farGen, ABILITY_POLITICS, 90);
    auto plan = w.Started<CGovernorPlan>();
    ASSERT_NE(plan, nullptr);
    std::unique_ptr<CTask> action(plan->MakeAction());
    ASSERT_NE(action, nullptr);
    // Cleared after MakeAction(), so that the counts of exactly one below cover the strategist's
    // talk alone.
    w.scope.display.ClearRecord();
    w.scope.display.texts = {c.pick};
    CCouncilChoice unused;
    EXPECT_EQ(plan->AskStrategistToPickTarget(w.gunshi, unused, plan->GetCandidates()), c.result) << c.pick;
    EXPECT_EQ(Count(w.scope.display, "speech|0|M25101 0 5 2"), 1);
    EXPECT_EQ(Count(w.scope.display, "choice|M25102 2"), 1);
    EXPECT_EQ(Count(w.scope.display, std::string("speech|5|M25103 5 0 ") + (c.result == 2 ? "7" : "20")), 1);
    EXPECT_EQ(Count(w.scope.display, c.verdict), 1) << c.pick;
  }
}

// C's development and commerce out of 900, its technology out of 1000.
void SetCity(CToshi* t, int delegation, int developed, int technology) {
  t->SetDelegation(delegation);
  t->SetDevelopment(developed);
  t->SetCommerce(developed);
  t->SetTechnology(technology);
}

// Each row asks for one city's order without starting the plan. Development and commerce are read
// as shares of 900, so 630 is 70 percent, 540 is 60 and 360 is 40; technology of 500 is half of
// its 1000. An interior city's order carries no target, while a frontier city's work against X
// names city 3.
TEST(RulerAppointPlans, TheCouncilWeighsEachCitysWorkAgainstItsPlace) {
  constexpr int none = PackedCityValue::kNoTarget;
  struct Case {
    const char* what;
    bool frontier;
    int delegation, developed, technology, defence, ambition;
    int policy, target;
  } cases[] = {
      {"interior on 治政 at 70/70: on to 技術", false, 1, 630, 300, 300, 15, 2, none},
      {"... with technology at 50 already: 委任", false, 1, 630, 500, 300, 15, 0, none},
      {"interior on 治政 at 60/60: kept", false, 1, 540, 300, 300, 15, 1, none},
      {"interior at 40/40: 治政", false, 0, 360, 300, 300, 15, 1, none},
      {"frontier 委任 below the unambitious governor's threshold: kept", true, 0, 300, 300, 300, 0, 0, none},
      {"frontier with weak walls: 防備 against X", true, 0, 630, 300, 200, 15, 3, 3},
      {"frontier with sound walls: 軍備 against X", true, 0, 630, 300, 300, 15, 4, 3},
  };
  for (const Case& c : cases) {
    Appoint w;
    SetCity(w.city, c.delegation, c.developed, c.technology);
    w.city->SetDefence(c.defence);
    if (c.frontier) {
      // The road from C to X is what turns C into a frontier city; without it the city counts as
      // interior.
      LinkToshi(w.doc.Data(), 1, 3);
      w.city->SetDelegationTarget(w.foreign);
    }
    w.gov->SetAmbition(c.ambition);
    CCouncilPlan plan(&w.root, w.ruler);
    const PackedCityValue order(plan.DecideDelegation(w.city, w.gov));
    EXPECT_EQ(order.GetPolicy(), c.policy) << c.what;
    EXPECT_EQ(order.GetTargetNumber(), c.target) << c.what;
  }
}

// C's order would repeat what it has, so it is left out, and F has no governor to receive one.
// What remains is H, at 360 of 900 or 40 percent, whose order goes to the ruler himself.
TEST(RulerAppointPlans, TheCouncilHandsOverOnlyTheOrdersThatChange) {
  Appoint w;
  LinkToshi(w.doc.Data(), 1, 3);
  SetCity(w.city, 0, 300, 300);  // a frontier city kept on 委任
  w.gov->SetAmbition(0);
  SetCity(w.home, 0, 360, 300);  // the ruler's own city goes to 治政
  auto plan = w.Started<CCouncilPlan>();
  ASSERT_NE(plan, nullptr);
  std::unique_ptr<CTask> a(plan->MakeAction());
  auto* council = dynamic_cast<CHyoujouAction*>(a.get());
  ASSERT_NE(council, nullptr);
  ASSERT_EQ(council->Targets().GetCount(), 1);
  EXPECT_EQ(council->Targets().GetHead(), w.ruler);
  PackedCityValue v;
  // The order travels on the officer who governs the city, packed into one value; the test unpacks
  // it from the ruler to read policy and target.
  ASSERT_TRUE(PackedCityValue::Of(w.ruler, v));
  EXPECT_EQ(v.GetPolicy(), 1);
  EXPECT_EQ(v.GetTargetNumber(), PackedCityValue::kNoTarget);
}

// C works under policy 1 and the ruler proposes policy 2. Naming the same work gives result 2, any
// other gives 1 with a verdict that quotes the ruler's proposal.
TEST(RulerAppointPlans, TheStrategistHasHisSayOnACitysWork) {
  const std::string admin = DelegationName(0), tech = DelegationName(2);
  struct Case {
    std::string pick;
    int result;
    std::string advice, verdict;
  } cases[] = {
      {tech, 2, tech, "speech|0|M25109 0 5 '" + tech + "'"},
      {admin, 1, admin, "speech|0|M25110 0 5 1 '" + tech + "'"},
      // Standing by is never offered: the first offered name stands in.
      {DelegationName(5), 1, admin, "speech|0|M25110 0 5 1 '" + tech + "'"},
  };
  for (const Case& c : cases) {
    Appoint w;
    w.city->SetDelegation(1);
    PackedCityValue proposed;
    proposed.SetPolicy(2);
    proposed.SetTargetToshi(NoneToshi());
    // Stored on the governor by hand, in the place where the plan looks for its proposal, because
    // MakeAction() is not called in this test.
    proposed.StoreIn(w.gov);
    CCouncilChoice choice;
    choice.AddActor(w.gov);
    CCouncilPlan plan(&w.root, w.ruler);
    w.scope.display.texts = {c.pick};
    CToshiList none(10);
    EXPECT_EQ(plan.AskStrategistToPickTarget(w.gunshi, choice, none), c.result) << c.pick;
    EXPECT_EQ(Count(w.scope.display, "speech|0|M25106 0 5 1"), 1);
    EXPECT_EQ(Count(w.scope.display, "choice|M25107 1"), 1);
    EXPECT_EQ(Count(w.scope.display, "speech|5|M25108 5 0 '" + c.advice + "'"), 1) << c.pick;
    EXPECT_EQ(Count(w.scope.display, c.verdict), 1) << c.pick;
  }
}

}  // namespace
