// A siege unit's commands and its turn, on fixture wars of the sample
// world: close combat, missiles, the gate, the duel challenge, the support
// commands and the controllers that choose them.
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/SoundManager.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/TestServices.h"
#include "tests/support/UseTwin.h"
#include "war/WarCues.h"
#include "war/WarServices.h"
#include "war/siege/SiegeScreen.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "war/siege/SiegeButaiTurn.h"
#include "war/siege/SiegeCombatCommands.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeSupportCommands.h"
#include "world/Item.h"

namespace siegecmdtest {

using warrules::Big5;
using warrules::Utf8;

// A root that pushes one child and notes when control came back.
using CSiegeHost = wartest::CChildHost<CWarProcess>;

// Runs siege commands on small hand-built wars and checks what they leave behind: soldiers, wall,
// morale, marks, stratagem points, merit and shown text. Att and Def place units on the two sides,
// and a test then either asks a command one question directly or hands it to RunTask, which steps
// it under a host until control comes back. Random draws are steered through SetRandomSeed, so a
// test that needs a certain outcome seeds again just before the call. Where a loop needs a clean
// war, it destroys the war manager, creates it anew and repeats the city settings it relies on.
class SiegeCommandTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    // Castle defence and wall start equal, so a repair has nothing to mend until a test lowers the
    // wall.
    War().SetCastleDefence(500);
    War().SetDefenceCityWall(500);
  }
  void TearDown() override {
    // The host was built on the base fixture's document, so it has to go before the base tears
    // down.
    host_.reset();
    WarRulesTest::TearDown();
  }
  // Steps the task that make builds and returns whether it handed control back within limit steps.
  // A task that waits for input gives false instead of hanging the test, and its host stays in
  // host_ so that the test can notify it and step on. The next call replaces that host, so nothing
  // of an earlier run may be used after it.
  template <class Make>
  bool RunTask(Make make, int limit = 400) {
    host_ = std::make_unique<CSiegeHost>(doc_.get());
    host_->child = make(host_.get());
    for (int i = 0; i < limit && !host_->done; ++i) host_->Step();
    return host_->done;
  }
  CWarButai* Att(int n, int soldiers, int heika = 0) {
    CWarButai* u = Unit(Attacker(n), 0, n, 0);
    u->GetBushou()->SetSoldiersRaw(soldiers);
    u->GetBushou()->SetHeika(heika);
    return u;
  }
  // Army 3 is the one the tests tie to the defending city, as army 0 is tied to the attacking one
  // in Att.
  CWarButai* Def(int n, int soldiers, int heika = 0) {
    CWarButai* u = Unit(Defender(n), 3, n, 1);
    u->GetBushou()->SetSoldiersRaw(soldiers);
    u->GetBushou()->SetHeika(heika);
    return u;
  }
  // Counts the shown strings that contain the text, not its occurrences: a string holding it twice
  // counts once.
  int CountShown(const char* utf8) const {
    int n = 0;
    for (const std::string& s : Shown())
      if (s.find(utf8) != std::string::npos) ++n;
    return n;
  }
  std::unique_ptr<CSiegeHost> host_;
};

// ---- close combat ----

TEST_F(SiegeCommandTest, TheWallInfantryTakesNoLossAndDealsAThird) {
  CWarButai* d = Def(0, 3000);
  CWarButai* a = Att(0, 3000);
  d->SetOpponent(a);
  CWarKoujousenChokusetsuCommand clash(Host().GetParent(), d, 0, nullptr);
  // Clash is called directly instead of through RunTask, so the figures below come from the
  // exchange of blows alone.
  clash.Clash();
  EXPECT_EQ(d->GetHeishi(), 3000);
  EXPECT_EQ(d->GetWounded(), 0);
  const int lost = 3000 - a->GetHeishi();
  // The clash is 8-11 percent of both sides' soldiers; a third of any
  // share of it, scaled by the outside's damage factor.
  EXPECT_GE(lost, 1);
  // With a factor of 100 the ceiling is 6000 * 11 / 100 = 660, a third of which is 220, plus 1 for
  // rounding: 221 at most.
  EXPECT_LE(lost, 6000 * 11 / 100 * War().GetSiegeDefenceFactor(a) / 100 / 3 + 1);

  // The same units the other way round: the attacker below the wall pays.
  SetRandomSeed(4711);
  a->SetOpponent(d);
  CWarKoujousenChokusetsuCommand back(Host().GetParent(), a, 0, nullptr);
  // Taken afresh, because the first clash has already cost this unit soldiers and 3000 is no
  // longer its strength.
  const int before = a->GetHeishi();
  back.Clash();
  EXPECT_LT(a->GetHeishi(), before);
}

// With one soldier on each side the sum can only be 0, 1 or 2. Demanding 1 rules out both falling
// and neither falling, while leaving open which side survives, as that may change with the seed.
TEST_F(SiegeCommandTest, WhenBothClashUnitsFallExactlyOneKeepsASoldier) {
  for (int seed = 1; seed <= 12; ++seed) {
    SetRandomSeed(seed);
    CWarButai* a = Att(0, 1);
    CWarButai* t = Def(0, 1);
    a->SetOpponent(t);
    CWarKoujousenChokusetsuCommand clash(Host().GetParent(), a, 0, nullptr);
    clash.Clash();
    EXPECT_EQ(a->GetHeishi() + t->GetHeishi(), 1) << "seed " << seed;
    // Each seed gets a new war, so the fallen unit of one pass can't influence the next. Cities
    // and morale are set again by hand. The wall values from SetUp are not, so code added to this
    // loop can't count on 500.
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetAttackerMorale(60);
    War().SetDefenderMorale(60);
  }
}

TEST_F(SiegeCommandTest, AHeavyClashConfusesTheStrikerAndTheLoserLeaves) {
  // 100 men against 20000 make the loss so heavy that one clash brings both results at once: the
  // striker is confused and also wiped out.
  CWarButai* a = Att(0, 100);
  CWarButai* t = Def(0, 20000);
  a->SetOpponent(t);
  // The 1 asks for a shown siege, where the tests before this passed 0; the message counts below
  // depend on this run's text.
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenChokusetsuCommand(p, a, 1, nullptr); }));
  EXPECT_TRUE(a->IsConfused());
  EXPECT_EQ(a->GetHeishi(), 0);
  EXPECT_FALSE(a->IsActive());
  EXPECT_TRUE(a->HasActed());
  EXPECT_EQ(CountShown("陷入了混亂"), 1);
  // The report goes through the checked formatter: names and numbers.
  EXPECT_EQ(CountShown("攻擊："), 1);
  EXPECT_EQ(CountShown("防守："), 1);
  // Name and figures stand apart by a colon the font draws, not by a
  // user-defined character that shows as a box.
  for (const std::string& s : Shown()) {
    if (s.find("攻擊：") == std::string::npos) continue;
    int colons = 0;
    // The count includes the colon of the label itself. Searching on from at + 1 lands inside the
    // three-byte character, which is harmless: in UTF-8 a continuation byte can't start a match.
    for (std::size_t at = s.find("："); at != std::string::npos; at = s.find("：", at + 1)) ++colons;
    EXPECT_EQ(colons, 4) << s;
  }
}

TEST_F(SiegeCommandTest, AHardBlowOnABigGroupIsDealtInFull) {
  // Largest soldiers x the loss passes 10^9: the weights keep a scale of 1
  // and the whole loss is dealt, not only its even half.
  CWarButaiList group, winners, others;
  // Four units of 20000 can carry 60000 between them, 15000 each if it is spread evenly, so no
  // unit runs out and swallows part of the loss. The product in question is 20000 * 60000 = 1.2 *
  // 10^9.
  for (int i = 0; i < 4; ++i) group.AddTail(Def(i, 20000));
  winners.AddTail(Att(0, 20000));
  Host().StrikeGroup(60000, group, winners, others);
  long long lost = 0;
  for (CGameObject* o : group) lost += 20000 - static_cast<CWarButai*>(o)->GetHeishi();
  // The margin of 4 allows one soldier of rounding for each of the four units.
  EXPECT_GE(lost, 60000 - 4);
  EXPECT_LE(lost, 60000 + 4);
}

// ---- missiles ----

TEST_F(SiegeCommandTest, TheAttackChoosesItsWayByTroopAndWeather) {
  CWarButai* t = Def(0, 3000);
  // One row of the choice table: what the attacker is and has, the weather, and the mode expected
  // from it.
  struct Case {
    int heika;
    int weather;
    bool gear;  // 火炮 for the catapult, 火箭 for the archers
    int mode;
  };
  // The rows for troops 6 and 4 change one condition at a time. The higher mode needs both the
  // gear and dry weather: troop 6 gets 5 in fair weather with gear, but 4 in rain or without gear.
  // Cloudy still counts as dry for troop 4, snow does not. Troop 0 gets 1 even with the gear.
  const Case cases[] = {
      {6, kWeatherFair, true, 5},  {6, kWeatherRain, true, 4},  {6, kWeatherFair, false, 4},
      {4, kWeatherCloudy, true, 3}, {4, kWeatherSnow, true, 2}, {4, kWeatherFair, false, 2},
      {0, kWeatherFair, true, 1},
  };
  CWarButai* a = Att(0, 3000);
  for (const Case& c : cases) {
    a->GetBushou()->SetHeika(c.heika);
    // Skill and equipment are switched together, so a row need not say which of the two its troop
    // looks at. Writing 0 matters as well, since the same unit serves all rows and would otherwise
    // keep the gear of the row before.
    a->GetBushou()->SetOwnSkills(c.gear ? (1u << 14) : 0);
    a->GetBushou()->SetEquipment(c.gear ? static_cast<unsigned>(kSoubiKahou) : 0u);
    War().GetWeather()->SetWeather(c.weather);
    a->SetOpponent(t);
    CWarKoujousenKougekiCommand attack(nullptr, a, 0, nullptr);
    EXPECT_EQ(attack.ChooseAttackMode(), c.mode) << "troop " << c.heika << " weather " << c.weather;
  }
  // Without an opponent the answer is mode 0, whatever troop and weather the last row left behind.
  a->SetOpponent(nullptr);
  CWarKoujousenKougekiCommand none(nullptr, a, 0, nullptr);
  EXPECT_EQ(none.ChooseAttackMode(), 0);
}

TEST_F(SiegeCommandTest, AWipingVolleyHasNoSecondShotAndNoAnswer) {
  CWarButai* a = Att(0, 5000, 4);
  // The shooter is equipped for a second volley and the target has the skill to shoot back, so if
  // neither happens, it is because the first volley left no one: 5000 men shoot at 5.
  a->GetBushou()->SetEquipment(kSoubiRenDo);
  CWarButai* t = Def(0, 5, 4);
  t->GetBushou()->SetOwnSkills(1u << 4);  // 回射
  a->SetOpponent(t);
  CString log;
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenKyuusenCommand(p, a, 0, 0, &log); }));
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(t->GetHeishi(), 0);
  EXPECT_TRUE(a->HasActed());
  EXPECT_EQ(a->GetHeishi(), 5000);
  // One volley line pair in the log: no second volley, no answer.
  const std::string text = Utf8(log.GetString());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n') >= 2, true);
  // First and last position agree when the word occurs no more than once, so a second volley or an
  // answer would show here.
  EXPECT_EQ(text.find("攻擊"), text.rfind("攻擊"));
}

TEST_F(SiegeCommandTest, ASlotWithoutAnOfficerShootsNothingInAnyMode) {
  CWarButai* t = Def(0, 3000);
  // No unit was placed in the last slot. The assertion below makes sure of that, as the zero
  // damage would prove nothing about an occupied slot.
  const CWarButai* empty = War().GetButai(kWarButaiSlots - 1);
  ASSERT_FALSE(empty->HasBushou());
  for (int mode : {0, 1, 2, 3}) EXPECT_EQ(War().GetSiegeArrowDamage(mode, empty, t), 0) << "mode " << mode;
}

TEST_F(SiegeCommandTest, AnArcherWithCounterShotAnswersArrowsButNotStones) {
  for (int mode : {kKyuusenArrows, kKyuusenStones}) {
    SetRandomSeed(99);
    CWarButai* a = Att(0, 3000, 4);
    // 30000 men outlast the volley of 3000, so the target is still there to answer.
    CWarButai* t = Def(0, 30000, 4);
    t->GetBushou()->SetOwnSkills(1u << 4);
    a->SetOpponent(t);
    CString log;
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenKyuusenCommand(p, a, mode, 0, &log); }));
    const std::string text = Utf8(log.GetString());
    std::size_t volleys = 0;
    for (std::size_t at = text.find("攻擊"); at != std::string::npos; at = text.find("攻擊", at + 1)) ++volleys;
    // Two volleys are the shot and its answer; stones draw no answer, so one remains.
    EXPECT_EQ(volleys, mode == kKyuusenArrows ? 2u : 1u) << "mode " << mode;
    // Comparing the two truth values tests both directions: arrows must cost the shooter men, and
    // stones must cost him none.
    EXPECT_EQ(a->GetHeishi() < 3000, mode == kKyuusenArrows);
    // Answering is free: the target keeps its own turn for the day.
    EXPECT_FALSE(t->HasActed());
    EXPECT_TRUE(a->HasActed());
    // A fresh war for the second mode, so that the losses of the first don't carry over. The
    // weather is set too, because it belongs to the war that was just destroyed.
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetAttackerMorale(60);
    War().SetDefenderMorale(60);
    War().GetWeather()->SetWeather(kWeatherFair);
  }
}

// ---- the gate ----

TEST_F(SiegeCommandTest, TheGateFallsByTheUnitsBlowAndAnswersWithASally) {
  CWarButai* a = Att(0, 8000);
  CWarButai* d = Def(0, 8000);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenHamonCommand(p, a, 0, nullptr); }));
  const int wall = War().GetDefenceCityWall();
  EXPECT_LT(wall, 500);
  // Merit is at least 10 for each point taken off the wall: a blow that leaves 480 of 500 has to
  // bring 200 or more.
  EXPECT_GE(a->GetMerit(), 10 * (500 - wall));
  EXPECT_LT(a->GetHeishi(), 8000);  // the sally struck back
  EXPECT_TRUE(a->HasActed());
  EXPECT_GT(d->GetMerit(), 0);

  // A wall already at 0 takes nothing and draws no sally; nor does the
  // blow that brings it down.
  for (int start : {0, 1}) {
    // The defender from above still stands with men to sally, so an unhurt attacker means that no
    // sally was made, not that nobody was there to make one.
    CWarButai* b = Att(1, 8000);
    War().SetDefenceCityWall(start);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenHamonCommand(p, b, 0, nullptr); }));
    // With a start of 1 the blow is stronger than what is left, and the wall has to stop at 0
    // instead of going below.
    EXPECT_EQ(War().GetDefenceCityWall(), 0);
    EXPECT_EQ(b->GetHeishi(), 8000) << "wall " << start;
  }
}

TEST_F(SiegeCommandTest, OnlyALoyalAttackerBattersTheGate) {
  CWarButai* a = Att(0, 3000);
  CWarButai* d = Def(0, 3000);
  EXPECT_TRUE(CWarKoujousenHamonCommand(nullptr, a, 0, nullptr).Check(-1));
  EXPECT_FALSE(CWarKoujousenHamonCommand(nullptr, d, 0, nullptr).Check(-1));
  // Set last, because the mark stays on the unit: the earlier check needs the same attacker while
  // he is still loyal.
  a->SetDefected(true);
  EXPECT_FALSE(CWarKoujousenHamonCommand(nullptr, a, 0, nullptr).Check(-1));
}

// ---- the duel ----

TEST_F(SiegeCommandTest, TheDuelIsNeverOfferedInAnAutomaticSiege) {
  CWarButai* a = Att(0, 3000);
  // An enemy has to be present, or the refusal below could come from the lack of a target.
  // HasTarget confirms that one was there all along, and that the target list doesn't depend on
  // how the siege is run.
  Def(0, 3000);
  EXPECT_FALSE(CWarKoujousenIkkiCommand(nullptr, a, 0, nullptr).Check(-1));
  EXPECT_TRUE(CWarKoujousenIkkiCommand(nullptr, a, 1, nullptr).Check(-1));
  EXPECT_TRUE(CWarKoujousenIkkiCommand::HasTarget(a));
}

TEST_F(SiegeCommandTest, ARefusedDuelCostsTheRefusersMoraleAndTheChallengersTurn) {
  CWarButai* a = Att(0, 3000);
  CWarButai* t = Def(0, 3000, 0);
  t->SetRole(kRoleSoudaishou);  // a commander weighs a duel the lowest
  t->GetBushou()->SetBravery(0);
  a->SetOpponent(t);
  // Read before the run, so the loss of 1 is measured against the actual value and not against one
  // assumed from the fixture.
  const int morale = War().GetDefenderMorale();
  CWarKoujousenIkkiCommand* duel = nullptr;
  ASSERT_TRUE(RunTask([&](CTask* p) { return duel = new CWarKoujousenIkkiCommand(p, a, 1, nullptr); }));
  EXPECT_EQ(War().GetDefenderMorale(), morale - 1);
  EXPECT_TRUE(a->HasActed());
  // The refuser is still in the war, so the morale point is the price of refusing and not of a
  // lost fight.
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(CountShown("拒絕了"), 1);
}

// ---- support commands ----

TEST_F(SiegeCommandTest, ARepairOnePointBelowTheStartGivesMerit101) {
  // 9000 men work on a wall that lacks a single point, so the repair has to stop at 500. The cost
  // doesn't shrink with the small gain: 50 points become 30.
  CWarButai* d = Def(0, 9000);
  d->GetBushou()->SetOwnSkills(kSkillRepair);
  d->SetStratagemPoints(50);
  War().SetDefenceCityWall(499);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenShuufukuCommand(p, d, 0, nullptr); }));
  EXPECT_EQ(War().GetDefenceCityWall(), 500);
  EXPECT_EQ(d->GetMerit(), 101);
  EXPECT_EQ(d->GetStratagemPoints(), 30);
  // At its start the wall needs no repair; an attacker never repairs.
  EXPECT_FALSE(CWarKoujousenShuufukuCommand(nullptr, d, 0, nullptr).Check(-1));
  // Between the two checks nothing but the wall changes, so the refusal at 500 wasn't due to the
  // 30 points left or to the turn already spent.
  War().SetDefenceCityWall(400);
  EXPECT_TRUE(CWarKoujousenShuufukuCommand(nullptr, d, 0, nullptr).Check(-1));
  CWarButai* a = Att(0, 3000);
  // The attacker gets the same skill and the same 50 points as the defender had, which leaves the
  // side as the reason for the refusal.
  a->GetBushou()->SetOwnSkills(kSkillRepair);
  a->SetStratagemPoints(50);
  EXPECT_FALSE(CWarKoujousenShuufukuCommand(nullptr, a, 0, nullptr).Check(-1));
}

TEST_F(SiegeCommandTest, RecoveryUnderProvocationFailsAndStillCosts10) {
  CWarButai* d = Def(0, 3000);
  d->GetBushou()->SetOwnSkills(kSkillRecovery);
  // A high value here keeps the failure from being blamed on a weak caster.
  d->GetBushou()->SetAbilityRaw(1, 100);
  d->SetStratagemPoints(50);
  CWarButai* t = Def(1, 3000);
  t->SetMark(kMarkConfused | kMarkProvoked);
  t->SetProvocationDays(1);
  // A provoked unit is still listed as a target; the failure comes later, when the command runs.
  ASSERT_TRUE(CWarKoujousenKaifukuCommand::HasTarget(d));
  d->SetOpponent(t);
  for (int seed = 1; seed <= 5; ++seed) {
    SetRandomSeed(seed);
    // The same caster acts five times, so the mark of the last turn has to go first. At 10 points
    // a try, the 50 he began with are used up exactly.
    d->ClearMark(kMarkActed);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenKaifukuCommand(p, d, 0, nullptr); }));
    EXPECT_TRUE(t->IsConfused());
    EXPECT_TRUE(d->HasActed());
  }
  EXPECT_EQ(d->GetStratagemPoints(), 0);
}

TEST_F(SiegeCommandTest, ARetreatWithAFamousHorseAlwaysArrivesWithAThirdOfTheMerit) {
  CItem* horse = nullptr;
  // Takes the first valid item of kind 0 as the horse. The later check of HasMeiba confirms that
  // such an item really counts as a famous horse for its holder.
  for (int i = 0; i < kItemCount && !horse; ++i) {
    CItem* it = Data().GetItem(i);
    if (IsValidItem(it) && it->GetKind() == 0) horse = it;
  }
  ASSERT_NE(horse, nullptr);
  CToshi* city = attackCity_;
  for (int seed = 1; seed <= 6; ++seed) {
    SetRandomSeed(seed);
    CWarButai* a = Att(0, 3000);
    // Both abilities are at 1, so a retreat that succeeds under all six seeds owes it to the horse
    // and not to the officer.
    a->GetBushou()->SetAbilityRaw(0, 1);
    a->GetBushou()->SetAbilityRaw(1, 1);
    // The sample world may have given the item to someone, so it is freed before the officer
    // receives it.
    horse->SetHolder(nullptr);
    a->GetBushou()->AddItem(horse);
    ASSERT_TRUE(a->GetBushou()->HasMeiba());
    Def(0, 3000);
    a->SetMerit(900);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenTettaiCommand(p, a, city, 0, nullptr); }));
    EXPECT_EQ(a->GetState(), kButaiWithdrawn);
    EXPECT_EQ(a->GetWithdrawalToshi(), city);
    EXPECT_EQ(a->GetMerit(), 300);
    // The item belongs to the world data and outlives the war, so it is taken back while the unit
    // pointer can still be used. A third of the 900 merit, 300, was checked before this.
    a->GetBushou()->RemoveItem(horse);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
  }
}

TEST_F(SiegeCommandTest, ACaughtRetreatWithoutAnEnemyLeaderFallsBackInsteadOfCaptivity) {
  // Find a draw that catches a dull officer (caught with 50 percent inside).
  CWarButai* d = Def(0, 3000);
  d->GetBushou()->SetAbilityRaw(0, 0);
  d->GetBushou()->SetAbilityRaw(1, 0);
  int seed = 1;
  for (; seed < 200; ++seed) {
    // WithdrawalSucceeds draws from the generator, so the seed that gave a failure is set again
    // before the command runs. This works as long as the command makes no other draw ahead of its
    // withdrawal test.
    SetRandomSeed(seed);
    if (!d->WithdrawalSucceeds()) break;
  }
  ASSERT_LT(seed, 200);
  SetRandomSeed(seed);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenTettaiCommand(p, d, attackCity_, 0, nullptr); }));
  EXPECT_EQ(d->GetState(), kButaiWithdrawn);
  // The unit got away, but not to the city it asked for: being caught cost it the choice of where
  // to go.
  EXPECT_NE(d->GetWithdrawalToshi(), attackCity_);

  // With a leader on the other side the caught unit is his captive.
  CWarButai* e = Def(1, 3000);
  e->GetBushou()->SetAbilityRaw(0, 0);
  e->GetBushou()->SetAbilityRaw(1, 0);
  CWarButai* lead = Att(0, 3000);
  // The first half had no attacker in the field at all; this commander is the one difference that
  // turns the fallback into captivity.
  lead->SetRole(kRoleSoudaishou);
  for (seed = 1; seed < 200; ++seed) {
    SetRandomSeed(seed);
    if (!e->WithdrawalSucceeds()) break;
  }
  SetRandomSeed(seed);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenTettaiCommand(p, e, attackCity_, 0, nullptr); }));
  EXPECT_EQ(e->GetState(), kButaiCaptured);
}

TEST_F(SiegeCommandTest, TheAmbushListsSleepersOfTheCastersOwnForce) {
  // A relief army's caster: its officer's force is not the attacker's.
  CKunshu* relief = nullptr;
  for (int i = 0; i < kKunshuCount && !relief; ++i) {
    CKunshu* k = Data().GetKunshu(i);
    if (IsValidKunshu(k) && k != attackCity_->GetKunshu() && k != defenceCity_->GetKunshu()) relief = k;
  }
  ASSERT_NE(relief, nullptr);
  // The caster stands in army 1, on the attacking side but not in the attacker's own army, and his
  // officer is then moved to a third force.
  CWarButai* caster = Unit(Attacker(0), 1, 0, 0);
  caster->GetBushou()->SetKunshu(relief);
  CWarButai* own = Def(0, 3000);
  CWarButai* ruler = Def(1, 3000);
  own->GetBushou()->SetSleeperKunshu(relief);
  ruler->GetBushou()->SetSleeperKunshu(attackCity_->GetKunshu());
  CWarButaiList list;
  // Both defenders are sleepers, one for the relief force and one for the attacker's ruler. A list
  // built from the attacking side's ruler would also hold one unit, but the wrong one, hence the
  // check of the head.
  ASSERT_EQ(CWarKoujousenMaifukuCommand::ListTargets(list, caster), 1);
  EXPECT_EQ(list.GetHead(), own);
}

TEST_F(SiegeCommandTest, ConfusionTurnedBackConfusesTheCasterAndStillCosts10) {
  CWarButai* c = Att(0, 3000);
  // Ability 1 against 100, plus the target's skill, gives the stratagem every reason to be turned
  // back.
  c->GetBushou()->SetAbilityRaw(1, 1);
  c->SetStratagemPoints(30);
  CWarButai* t = Def(0, 3000);
  t->GetBushou()->SetAbilityRaw(1, 100);
  t->GetBushou()->SetOwnSkills(1u << 5);  // 反計
  ASSERT_TRUE(CWarKoujousenKonranCommand::HasTarget(c));
  c->SetOpponent(t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenKonranCommand(p, c, 0, nullptr); }));
  EXPECT_TRUE(c->IsConfused());
  EXPECT_FALSE(t->IsConfused());
  EXPECT_EQ(c->GetStratagemPoints(), 20);
  EXPECT_TRUE(c->HasActed());
}

TEST_F(SiegeCommandTest, DefectionOfAComputerOfficerAlwaysSucceeds) {
  CWarButai* c = Def(0, 3000);
  CWarButai* t = Att(0, 3000);
  // The officer on the attacking side has been won over by the defender's ruler beforehand, which
  // makes him a target for the defending caster.
  t->GetBushou()->SetLobbyKunshu(defenceCity_->GetKunshu());
  ASSERT_TRUE(CWarKoujousenHanpenCommand::HasTarget(c));
  c->SetOpponent(t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenHanpenCommand(p, c, 0, nullptr); }));
  EXPECT_TRUE(t->HasDefected());
  // Defection changes the side as well as the mark, so code that asks IsDefender sees the unit
  // among its new friends.
  EXPECT_TRUE(t->IsDefender());
  EXPECT_TRUE(c->HasActed());
}

class SiegeSummonTest : public SiegeCommandTest {
 protected:
  // Gives a fresh attacker the chosen treasure, taken from any holder, and 150 points. A summon
  // costs 100, so 50 remain afterwards. The validity check is an EXPECT because a fatal assertion
  // can't be used in a function that returns a value.
  CWarButai* Caster(int treasure) {
    CWarButai* c = Att(0, 3000);
    item_ = Data().GetItem(treasure);
    EXPECT_TRUE(IsValidItem(item_));
    item_->SetHolder(nullptr);
    c->GetBushou()->AddItem(item_);
    c->SetStratagemPoints(150);
    return c;
  }
  // Owned by the world data. It is kept so that a test can ask after the summon who holds the
  // treasure.
  CItem* item_ = nullptr;
};

TEST_F(SiegeSummonTest, TheStormInHeavyRainStrikesEveryEnemyOfAFewAndLeavesATenth) {
  CWarButai* c = Caster(68);
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  CWarButai* d0 = Def(0, 3000);
  CWarButai* d1 = Def(1, 5);
  CWarKoujousenShoukanCommand* summon = nullptr;
  ASSERT_TRUE(RunTask([&](CTask* p) { return summon = new CWarKoujousenShoukanCommand(p, c, 68, 0, nullptr); }));
  EXPECT_EQ(War().GetWeather()->GetWeather(), kWeatherHeavyRain);
  EXPECT_EQ(d0->GetHeishi(), 300);
  // A tenth of 3000 is 300, but a tenth of 5 rounds down to 0, so the strike leaves a floor of one
  // soldier.
  EXPECT_EQ(d1->GetHeishi(), 1);
  EXPECT_NE(item_->GetHolder(), c->GetBushou());  // the beast acted: the treasure is spent
  EXPECT_EQ(c->GetStratagemPoints(), 50);
  EXPECT_TRUE(c->HasActed());
}

// A storm in heavy rain whose bolt leaves its one unit as it was (a single
// man, no wounded, its officer as ill as he can be) has done nothing: the
// beast is not spent.
TEST_F(SiegeSummonTest, AStormThatChangesNothingKeepsTheTreasure) {
  CWarButai* c = Caster(68);
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  CWarButai* d = Def(0, 1);
  d->SetWounded(0);
  // Men, wounded and health are all where the bolt can't worsen them; if one of them still had
  // room, the storm would have had an effect and the treasure would be spent.
  d->GetBushou()->SetHealth(7);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenShoukanCommand(p, c, 68, 0, nullptr); }));
  EXPECT_EQ(d->GetHeishi(), 1);
  EXPECT_EQ(item_->GetHolder(), c->GetBushou());
}

// On a shown siege the storm's lightning sounds over each struck unit,
// also over one whose troops the castle picture does not draw (its scene
// plays nothing).
TEST_F(SiegeSummonTest, TheStormsThunderSoundsOverUnitsThePictureDoesNotDraw) {
  // Plays nothing, like a picture that doesn't draw the unit, yet reports its animations as done,
  // so the command doesn't wait for a scene that never started.
  struct Shown : CSiegeScreenTwin {
    bool IsCurrent() const override { return true; }
    bool Play(int, CWarButai*, CWarButai*, const CWarButaiList*, int) override { return false; }
    bool AreAnimationsDone() const override { return true; }
  } screen;
  // Puts the twin in the place of the siege screen for as long as this object lives, so the twin
  // has to be declared first.
  CUseTwin<CSiegeScreen> useScreen(WarServices().siegeScreen, screen);
  CFakeSound sound;
  CWarButai* c = Caster(68);
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  Def(0, 3000);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenShoukanCommand(p, c, 68, 1, nullptr); }));
  const char* thunder = GetSEFileName(war_cue::kSoundLightning);
  ASSERT_NE(thunder, nullptr);
  const std::vector<std::string>& played = CFakeSound::Effects();
  const auto struck = std::count_if(played.begin(), played.end(), [&](const std::string& path) {
    return path.find(thunder) != std::string::npos;
  });
  // One defender was placed, so one strike should sound.
  EXPECT_EQ(struck, 1);
}

// On a shown siege the healer's effect and then the patient's are played,
// also when the picture does not draw the healer's troops.
TEST_F(SiegeCommandTest, TheHealShowsThePatientEvenWhenTheHealerIsNotDrawn) {
  // Notes each effect scene with its unit and flag before answering whether it was drawn, so an
  // undrawn unit still appears in the record. With undrawn left null, every real unit counts as
  // drawn.
  struct Shown : CSiegeScreenTwin {
    bool IsCurrent() const override { return true; }
    bool Play(int scene, CWarButai* a, CWarButai*, const CWarButaiList*, int flag) override {
      if (scene == kSiegeSceneEffect) played.push_back({a, flag});
      return a != undrawn;
    }
    bool AreAnimationsDone() const override { return true; }
    CWarButai* undrawn = nullptr;
    std::vector<std::pair<CWarButai*, int>> played;
  };
  CWarButai* healer = Att(0, 3000);
  healer->GetBushou()->SetOwnSkills(kSkillMedicine);
  CWarButai* patient = Att(1, 2000);
  Def(0, 3000);
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "the healer drawn" : "the healer not drawn");
    Shown screen;
    screen.undrawn = drawn ? nullptr : healer;
    CUseTwin<CSiegeScreen> useScreen(WarServices().siegeScreen, screen);
    // Both passes share the two units, so what the first heal changed is put back: the acted mark,
    // the points and the wounded. The screen is new in each pass and starts with an empty record.
    healer->ClearMark(kMarkActed);
    healer->SetStratagemPoints(100);
    patient->SetWounded(500);
    ASSERT_TRUE(CWarKoujousenChiryouCommand::HasTarget(healer));
    healer->SetOpponent(patient);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenChiryouCommand(p, healer, 1, nullptr); }));
    // Order counts as well as content: the healer comes first with flag 0, then the patient with
    // flag 2.
    const std::vector<std::pair<CWarButai*, int>> both{{healer, 0}, {patient, 2}};
    EXPECT_EQ(screen.played, both);
    EXPECT_EQ(patient->GetWounded(), 0);
    EXPECT_EQ(healer->GetStratagemPoints(), 70);
  }
}

TEST_F(SiegeSummonTest, TheCalmWithNothingToChangeKeepsTheTreasureButTakesThePoints) {
  CWarButai* c = Caster(71);
  War().GetWeather()->SetWind(kWindNone);
  CWarButai* d = Def(0, 3000);
  d->SetMark(kMarkConfused);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenShoukanCommand(p, c, 71, 0, nullptr); }));
  EXPECT_EQ(item_->GetHolder(), c->GetBushou());
  EXPECT_EQ(c->GetStratagemPoints(), 50);
  // Points and merit follow from the calling itself; only the treasure depends on whether the
  // beast changed something.
  EXPECT_EQ(c->GetMerit(), 100);
}

TEST_F(SiegeCommandTest, TheDivinationsWeatherShiftAndTheDefendersCastleFire) {
  CWarButai* d = Def(0, 3000);
  d->GetBushou()->SetOwnSkills(kSkillDivination);
  d->SetStratagemPoints(500);
  EXPECT_EQ(CWarKoujousenSenbokuCommand::OmenState(90), 1025);
  // 95 is the first draw of the castle fire, which is why the search further down looks for a seed
  // whose first draw reaches 95.
  EXPECT_EQ(CWarKoujousenSenbokuCommand::OmenState(95), 1026);
  for (int w = 0; w < 5; ++w)
    for (int wind = 0; wind < 9; ++wind) {
      War().GetWeather()->SetWeather(w);
      War().GetWeather()->SetWind(wind);
      // No task has run yet in this test, so the parent is null here; ShiftWeather is called
      // directly and the command is never stepped.
      CWarKoujousenSenbokuCommand shift(host_ ? host_.get() : nullptr, d, 0, nullptr);
      shift.ShiftWeather();
      // Weather and wind must each differ from what they were, for all 5 * 9 = 45 starting pairs.
      EXPECT_NE(War().GetWeather()->GetWeather(), w);
      EXPECT_NE(War().GetWeather()->GetWind(), wind);
    }
  // A defender drawing the castle fire shifts the weather instead.
  int seed = 1;
  for (; seed < 500; ++seed) {
    SetRandomSeed(seed);
    if (RandomInt(100) >= 95) break;
  }
  // The search used up the draw it was looking for, so the seed is set again to let the command
  // meet it.
  SetRandomSeed(seed);
  War().GetWeather()->SetWeather(kWeatherFair);
  const int wall = War().GetDefenceCityWall();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarKoujousenSenbokuCommand(p, d, 0, nullptr); }));
  // The omen drawn is the fire, but the wall keeps its value: the defender doesn't burn his own
  // castle. The 20 points are charged all the same.
  EXPECT_EQ(War().GetDefenceCityWall(), wall);
  EXPECT_NE(War().GetWeather()->GetWeather(), kWeatherFair);
  EXPECT_EQ(d->GetStratagemPoints(), 480);
}

// ---- the controllers ----

class SiegeTurnTest : public SiegeCommandTest {
 protected:
  // Builds the automatic turn of a unit and asks it for a command without running either. The turn
  // stays in chooser_ until the next call or TearDown, and the command belongs to the caller, who
  // wraps it in a unique_ptr. The cast is unchecked and relies on the factory building the
  // automatic process for these arguments.
  CWarCommand* Choose(CWarButai* u) {
    auto* turn = static_cast<CWarKoujousenAutoButaiProcess*>(MakeSiegeButaiTurn(host_.get(), u, false, 0, nullptr));
    chooser_.reset(turn);
    return turn->ChooseCommand();
  }
  void SetUp() override {
    SiegeCommandTest::SetUp();
    // Choose passes host_ as the parent without going through RunTask, so a host has to exist from
    // the start.
    host_ = std::make_unique<CSiegeHost>(doc_.get());
  }
  void TearDown() override {
    // The turn was built with host_ as its parent, so it goes before the base class drops the
    // host.
    chooser_.reset();
    SiegeCommandTest::TearDown();
  }
  std::unique_ptr<CWarKoujousenAutoButaiProcess> chooser_;
};

TEST_F(SiegeTurnTest, ASupportCommandIsTriedInTheShuffledOrder) {
  // A defender that can repair (choice 2) and divine (choice 4) and
  // nothing else: the one the eleven draws put first is chosen.
  CWarButai* d = Def(0, 3000);
  d->GetBushou()->SetOwnSkills(kSkillRepair | kSkillDivination);
  d->SetStratagemPoints(500);
  War().SetDefenceCityWall(300);
  d->SetSiegeOrder(0);
  int seen[2] = {0, 0};
  for (int seed = 1; seed <= 40; ++seed) {
    // Replay the draws: the 20 percent test, then the eleven swaps.
    SetRandomSeed(seed);
    // Seeds that fail the 20 percent test yield no support command and are skipped, so about a
    // fifth of the 40 do the checking.
    if (!RandomPercent(20)) continue;
    std::vector<int> order(11);
    std::iota(order.begin(), order.end(), 0);
    // Each place is swapped with one drawn from all eleven, not just from those still ahead. The
    // replay has to copy this exactly, since another way of shuffling would give another order
    // from the same draws.
    for (int i = 0; i < 11; ++i) std::swap(order[i], order[RandomInt(11)]);
    // Choices the unit can't carry out are passed over: in an order that begins 7, 4, 0, 2 the
    // answer is 4, the divination.
    const int first = *std::find_if(order.begin(), order.end(), [](int c) { return c == 2 || c == 4; });
    SetRandomSeed(seed);
    std::unique_ptr<CWarCommand> c(Choose(d));
    ASSERT_NE(c, nullptr) << "seed " << seed;
    EXPECT_EQ(c->GetKind(), first == 2 ? kSiegeShuufuku : kSiegeSenboku) << "seed " << seed;
    ++seen[first == 2 ? 0 : 1];
    // A direct choice leaves the siege action as it was.
    EXPECT_EQ(d->GetSiegeOrder(), 0);
  }
  // Both choices must have come up at least once, or the loop would have shown little about the
  // order.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

// A summoning treasure not in play (its record empty) is held by nobody:
// no unit calls its beast, however many points it has.
TEST_F(SiegeTurnTest, NoBeastIsCalledWithATreasureNotInPlay) {
  CWarButai* a = Att(0, 3000);
  Def(0, 3000);
  a->SetStratagemPoints(500);
  // Empties the records of all four treasures, while the unit has 500 points, far more than the
  // 100 a summon costs.
  for (int id = 68; id <= 71; ++id) Data().GetItem(id)->Clear();
  int chosen = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    SetRandomSeed(seed);
    a->SetSiegeOrder(0);
    std::unique_ptr<CWarCommand> c(Choose(a));
    if (!c) continue;
    ++chosen;
    EXPECT_NE(c->GetKind(), kSiegeShoukan) << "seed " << seed;
  }
  // Guards against a loop in which no command was chosen and the check inside never ran.
  EXPECT_GT(chosen, 0);
  for (int id = 68; id <= 71; ++id) {
    CWarKoujousenShoukanCommand summon(nullptr, a, id, 1, nullptr);
    EXPECT_FALSE(summon.Check(-1)) << id;
  }
}

TEST_F(SiegeTurnTest, AUnitUnderItsSidesOrderNeverActsOnItsOwn) {
  CWarButai* a = Att(0, 3000);
  Def(0, 3000);
  for (int order = 0; order <= 3; ++order) {
    for (int seed = 1; seed <= 10; ++seed) {
      SetRandomSeed(seed);
      a->SetSiegeOrder(order);
      std::unique_ptr<CWarCommand> c(Choose(a));
      // Only a support command, drawn with chance 20.
      if (!c) {
        // When no support command is drawn, the order given by the side stays in force.
        EXPECT_EQ(a->GetSiegeOrder(), order);
        continue;
      }
      EXPECT_NE(c->GetKind(), kSiegeAttack);
      EXPECT_NE(c->GetKind(), kSiegeGate);
      EXPECT_NE(c->GetKind(), kSiegeStandBy);
    }
  }
}

TEST_F(SiegeTurnTest, TheComputersOwnChoiceTable) {
  CWarButai* a = Att(0, 3000);
  CWarButai* d = Def(0, 3000);
  // No points: no stratagem competes with the unit's own choice.
  a->SetStratagemPoints(0);
  d->SetStratagemPoints(0);
  // Without overwhelming force the attacker batters the gate though it
  // could strike; the defender strikes its weakest enemy.
  for (int seed = 1; seed <= 8; ++seed) {
    SetRandomSeed(seed);
    // 4 leaves the decision to the unit, and the decision overwrites it: 6 for the gate, 5 for a
    // strike, 8 for standing by. It has to be restored before each pass.
    a->SetSiegeOrder(4);
    std::unique_ptr<CWarCommand> ca(Choose(a));
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->GetKind(), kSiegeGate);
    EXPECT_EQ(a->GetSiegeOrder(), 6);
    SetRandomSeed(seed);
    d->SetSiegeOrder(4);
    std::unique_ptr<CWarCommand> cd(Choose(d));
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->GetKind(), kSiegeAttack);
    EXPECT_EQ(d->GetSiegeOrder(), 5);
    // The choice of a strike also sets the opponent, which the attack command needs.
    EXPECT_EQ(d->GetOpponent(), a);
  }
  // The enemy starving in time: the unit stands by even with a target.
  defenceCity_->SetFood(0);
  War().SetDefenderMorale(5);
  War().SetAttackerMorale(100);
  // The defender is left without food and with morale 5 while the attacker has plenty of both, so
  // waiting wins the siege.
  attackCity_->SetFood(1000000);
  int days = 0;
  // Confirms that the estimate sees starvation coming before the choice is tested. It uses the
  // turn left over from the last Choose, so it can't be moved ahead of the first loop.
  ASSERT_TRUE(chooser_->EstimateStarvationDays(a, &days));
  for (int seed = 1; seed <= 8; ++seed) {
    SetRandomSeed(seed);
    a->SetSiegeOrder(4);
    std::unique_ptr<CWarCommand> ca(Choose(a));
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->GetKind(), kSiegeStandBy);
    EXPECT_EQ(a->GetSiegeOrder(), 8);
  }
}

TEST_F(SiegeTurnTest, AComputerTurnEndsWithItsCommandAndHandsItsLogUp) {
  CWarButai* a = Att(0, 3000);
  Def(0, 3000);
  a->SetSiegeOrder(4);
  CString log;
  SetRandomSeed(3);
  // Unlike Choose, this runs the whole turn: the unit decides, the command is carried out, and its
  // text must arrive in the log passed in here.
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeSiegeButaiTurn(p, a, false, 0, &log); }));
  EXPECT_TRUE(a->HasActed());
  EXPECT_NE(Utf8(log.GetString()).find("防禦度"), std::string::npos);
}

// ---- the player's controller ----

TEST_F(SiegeTurnTest, ThePlayersPanelChoices) {
  CWarButai* a = Att(0, 3000);
  CWarButai* d = Def(0, 3000);
  // Breaking the gate from the attacker's panel asks nothing.
  ASSERT_FALSE(RunTask([&](CTask* p) { return new CWarKoujousenOffButaiProcess(a, p); }, 4));
  // The panel is open and waiting after the 4 steps above, and the same host is now stepped on. On
  // the attacker's panel 2 is the gate, which goes ahead without a question to confirm.
  host_->SendNotify(2, 0, 0);
  for (int i = 0; i < 40 && !host_->done; ++i) host_->Step();
  EXPECT_TRUE(host_->done);
  EXPECT_EQ(a->GetSiegeOrder(), 6);
  EXPECT_LT(War().GetDefenceCityWall(), 500);

  // The defection picker's caption names it by side.
  std::vector<std::string> captions;
  CSiegeScreenTwin picker;
  // Records the caption and returns null, as when the player backs out, so both calls below must
  // give null too.
  picker.pick = [&captions](const CWarButaiList&, const char* caption) -> CWarButai* {
    captions.push_back(Utf8(caption));
    return nullptr;
  };
  const CUseTwin<CSiegeScreen> use(WarServices().siegeScreen, picker);
  CWarKoujousenOffButaiProcess off(a, host_.get());
  CWarKoujousenDefButaiProcess def(d, host_.get());
  EXPECT_EQ(off.PickHanpenTarget(), nullptr);
  EXPECT_EQ(def.PickHanpenTarget(), nullptr);
  // Fatal, because the two lines after it read the entries by index.
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_NE(captions[0].find("叛亂"), std::string::npos);
  EXPECT_NE(captions[1].find("叛變"), std::string::npos);
}

// A confirmed stand-by from either side's panel marks the unit as standing
// by for the day, not as acting on its own.
TEST_F(SiegeTurnTest, AStandByFromEitherPanelMarksTheUnitStandingBy) {
  for (const bool attacker : {true, false}) {
    SCOPED_TRACE(attacker ? "attacker" : "defender");
    CWarButai* u = attacker ? Att(0, 3000) : Def(0, 3000);
    // Starts from 4, acting on its own, so that the 8 at the end can't be left over from the
    // setup.
    u->SetSiegeOrder(4);
    ASSERT_FALSE(RunTask(
        [&](CTask* p) -> CTask* {
          if (attacker) return new CWarKoujousenOffButaiProcess(u, p);
          return new CWarKoujousenDefButaiProcess(u, p);
        },
        4));
    // The stand-by asks for confirmation, and this answer of 1 is the yes it will get. It has to
    // be in place before the notification is sent.
    PresenterRecord().answers = {1};
    // The two panels number the choice differently: 4 on the attacker's, 3 on the defender's.
    host_->SendNotify(attacker ? 4 : 3, 0, 0);
    for (int i = 0; i < 40 && !host_->done; ++i) host_->Step();
    EXPECT_TRUE(host_->done);
    EXPECT_EQ(u->GetSiegeOrder(), 8);
    EXPECT_TRUE(u->HasActed());
  }
}

}  // namespace siegecmdtest
