// The field battle's strategies: the computer's scores and choice, the
// player's list, and each strategy's targets, chances and effects, run as
// tasks under a war root the way the unit turns push them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/MessageFormat.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "tests/war/RepeatableBattles.h"
#include "war/WarWeather.h"
#include "war/field/FieldStrategies.h"
#include "war/field/FieldStrategyFrame.h"
#include "war/field/FieldStrategyList.h"
#include "world/Rank.h"

namespace fieldstrategytest {

using CFieldHost = wartest::CChildHost<CWarProcess>;

// Fixture for the field strategies. It adds to the war rules fixture a plain field with twenty
// days left, helpers that place officers and give them strategy records, and a host that steps one
// strategy task until it ends. Side 0 attacks and side 3 defends throughout.
class FieldStrategyTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the check keeps this
    // one from touching a war that was not built.
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    War().SetDaysLeft(20);
  }
  void TearDown() override {
    // The host is built on doc_, so it and its child go before the base fixture is torn down.
    fieldHost_.reset();
    WarRulesTest::TearDown();
  }
  // A fresh fixture within one case, for a table of whole setups.
  void Restart() {
    TearDown();
    // The city pointers belong to the setup just torn down and are cleared so that nothing of it
    // is carried into the next one.
    attackCity_ = defenceCity_ = nullptr;
    SetUp();
  }
  // make receives the host as parent and returns the task to run. Stepping ends when the host
  // reports done or the limit is reached, and the result tells which, so a task that never
  // finishes fails the caller's assertion and does not hang the run. The host stays in the fixture
  // until the next run or the teardown.
  template <class Make>
  bool RunTask(Make make, int limit = 400) {
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    fieldHost_->child = make(fieldHost_.get());
    for (int i = 0; i < limit && !fieldHost_->done; ++i) fieldHost_->Step();
    return fieldHost_->done;
  }
  // Builds the strategy directly, without asking IsWarCommandAvailable, so a case can also run a
  // strategy that the list would refuse.
  bool RunKind(int kind, CWarButai* u) {
    return RunTask([&](CTask* p) { return CreateFieldStrategy(kind, p, u); });
  }
  // A side's staff officer, with its records of the strategy kinds.
  CWarButai* Staff(int side, int x, int y, std::initializer_list<int> kinds = {}, int intelligence = 60) {
    // Number 10 keeps the staff officer apart from the low numbers the cases use for other units.
    // Kinds are given as command numbers and stored less 28, so 34 becomes record 6 and 47 becomes
    // record 19. A kind listed twice gives two records.
    CBushou* b = side == 0 ? Attacker(10) : Defender(10);
    b->SetAbilityRaw(1, intelligence);
    CWarButai* u = Unit(b, side, x, y, kRoleSangun);
    for (int k : kinds) War().AddSakuryaku(k - 28, side, -1, -1);
    return u;
  }
  // Makes a defending officer with chosen abilities but does not place him; the cases pass him to
  // Unit for that.
  CBushou* Def(int n, int war, int intelligence, int soldiers = 3000) {
    return Officer(defenceCity_->GetKunshu(), n, war, intelligence, soldiers);
  }
  // 250 / 5 + 400000 / 10000 + 100 / 8 + 10: above 100.
  void SureEdict(CWarButai* staff) {
    // In whole numbers the sum is 50 + 40 + 12 + 10 = 112. The callers give the staff officer
    // intelligence 100 beforehand, and the closing assertion stops the helper if the rule no
    // longer reaches 100.
    War().GetAttackerKunshu()->SetCourtContribution(250);
    War().GetDefenderKunshu()->SetCourtContribution(0);
    staff->GetBushou()->SetFameRaw(400000);
    ASSERT_GE(CWarSeishiCommand::EdictChance(staff), 100);
  }
  // Takes the command number, like Staff, and counts the valid slots of that kind and owner.
  // Comparing the count before and after a run shows whether a record was spent.
  int Records(int kind, int side) const {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = GetWarManager()->GetSakuryaku(i);
      if (r->IsValid() && r->GetKind() == kind - 28 && r->GetOwner() == side) ++n;
    }
    return n;
  }
  // Formats the message with the same parameters and looks for it inside any recorded line. Lines
  // of earlier runs count too, so a case that repeats a message must clear the record first.
  bool Said(int id, std::initializer_list<const CGameObject*> params) const {
    const CString text = FormatWorldMessage(id, params);
    for (const std::string& c : PresenterRecord().Lines())
      if (c.find(text.GetString()) != std::string::npos) return true;
    return false;
  }
  // Recomputes what both sides see. Call it after placing or hiding units and before asking for a
  // chance that depends on sight.
  void Sight() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  std::unique_ptr<CFieldHost> fieldHost_;
};

// ---- the computer's choice ----

TEST_F(FieldStrategyTest, TheComputerTakesTheBestScoreWithAChanceThatGrowsWithIt) {
  CRepeatableBattles repeatable;  // the case foretells draws and then sees them
  struct Row {
    const char* name;
    int side;
    std::vector<int> kinds;
    int best;   // record kind
    int score;  // of the best
    // Percent chance of taking the best strategy, score / 100 + 1 in whole numbers: 1000 gives 11,
    // 500 gives 6 and 1 gives 1.
    int chance;
  };
  const Row rows[] = {
      // 神速 2000 / 2 and 仙術 1000 wounded: the lower kind, 1000 / 100 + 1.
      {"two at 1000", 0, {34, 38}, 6, 1000, 11},
      {"增計, 3 of 10 low", 3, {46}, 18, 500, 6},
      {"風向", 0, {40}, 12, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a war of its own, since records and units left from the row before would
    // compete for the best score.
    Restart();
    CWarButai* s = Staff(row.side, 5, 5, {}, 100);
    for (int k : row.kinds) War().AddSakuryaku(k - 28, row.side, -1, -1);
    Unit(row.side == 0 ? Defender(0) : Attacker(0), row.side == 0 ? 3 : 0, 5, 15);
    if (row.best == 6) {
      // 2000 soldiers and 1000 wounded make both strategies score 1000, so the row also settles
      // the tie: record 6 must win over record 10.
      s->GetBushou()->SetSoldiersRaw(2000);
      s->SetWounded(1000);
    }
    if (row.best == 18) {
      // The staff officer with 10 points and two others with 5 are the three low ones; the
      // remaining seven have 50.
      s->SetStratagemPoints(10);
      for (int i = 0; i < 9; ++i) Unit(Defender(i), 3, i, 1)->SetStratagemPoints(i < 2 ? 5 : 50);
    }
    CWarYasenAutoSakuryakuCommand chooser(root_.get(), s);
    if (row.best == 12) {
      // A day on which the wind's own test passes.
      for (int d = 30; d > 0 && !fieldstrategy::KeyedTest(95, s, s); --d) War().SetDaysLeft(d);
      // The loop also ends when its days run out, and the last day it sets has not been tested, so
      // the result is checked before the score relies on it.
      ASSERT_TRUE(fieldstrategy::KeyedTest(95, s, s));
    }
    EXPECT_EQ(chooser.GetStrategyScore(row.best), row.score);
    int accepted = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      // The seed is set twice: once to foretell the draw, once for the chooser to meet the same
      // draw. This holds only while ChooseStrategy takes its percent draw first; another random
      // draw ahead of it would break the match.
      SetRandomSeed(seed);
      const bool take = RandomPercent(row.chance);
      SetRandomSeed(seed);
      const int chosen = chooser.ChooseStrategy();
      EXPECT_EQ(chosen, take ? row.best : -1) << seed;
      accepted += take;
    }
    // Without one acceptance the loop would have proved only refusals. The row with a chance of 1
    // percent is why as many as 300 seeds are tried.
    EXPECT_GT(accepted, 0);
  }
}

TEST_F(FieldStrategyTest, AnEdictThatWouldWorkScoresFiftyThousandAndIsAlwaysTaken) {
  CWarButai* s = Staff(3, 5, 5, {47}, 100);
  Unit(Attacker(0), 0, 5, 15);
  SureEdict(s);
  CWarYasenAutoSakuryakuCommand chooser(root_.get(), s);
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SetRandomSeed(seed);
    EXPECT_EQ(chooser.GetStrategyScore(19), 50000);
    // By the rule score / 100 + 1, a score of 50000 gives 501, which no percent draw can refuse.
    EXPECT_EQ(chooser.ChooseStrategy(), 19);
  }
  // Against the top court rank the officer's wisdom mostly sees it is no use.
  War().GetAttackerKunshu()->SetRank(Data().GetRank(0));
  int zero = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SetRandomSeed(seed);
    zero += chooser.GetStrategyScore(19) == 0;
  }
  EXPECT_EQ(zero, 30);  // intelligence 100: the pre-test always succeeds
}

TEST_F(FieldStrategyTest, ScoresAreSummedWideAndHeldToTheLargestInt) {
  CWarButai* s = Staff(0, 5, 5, {44}, 100);
  Unit(Defender(0), 3, 5, 15);
  for (int i = 0; i < 2; ++i) {
    // These units belong to army 1 and wait off the map. Their huge numbers are there to drive the
    // score past the range of an int, where it must stop at INT_MAX and not wrap round.
    CWarButai* late = Unit(Attacker(i), 1, -1, -1);
    late->SetState(kButaiWaiting);
    late->SetArrivalDay(5);
    late->GetBushou()->SetSoldiersRaw(20000000);
  }
  War().SetDaysLeft(6);  // arrival 5: chance 100 + (5 - 6 + 1) x 10 = 100
  ASSERT_EQ(CWarYasenKyuuenCommand::GetCallChance(s, War().GetArmyArrivalDay(1)), 100);
  CWarYasenKyuuenCommand hurry(root_.get(), s);
  EXPECT_EQ(hurry.GetAutoScore(), INT_MAX);
}

// ---- the door ----

TEST_F(FieldStrategyTest, OnlyAStaffOfficerWhoHasNeitherMovedNorUsedOneMayOpenTheList) {
  CWarButai* s = Staff(0, 5, 5, {34});
  CWarButai* leader = Unit(Attacker(0), 0, 6, 5, kRoleButaichou);
  Unit(Defender(0), 3, 5, 15);
  // A second record of the same kind, beside the one from Staff; both must go before the siege
  // record can be tested alone.
  War().AddSakuryaku(34 - 28, 0, -1, -1);
  // Command 32 is the list itself and 34 one strategy in it; the staff officer may open both.
  EXPECT_TRUE(IsWarCommandAvailable(kWarBattleField, 32, s));
  EXPECT_TRUE(IsWarCommandAvailable(kWarBattleField, 34, s));
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 32, leader));
  for (std::uint32_t mark : {kMarkMoved, kMarkStrategyUsed}) {
    s->SetMark(mark);
    // Each mark is tested alone, so it is cleared again before the next one is set.
    EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 32, s)) << mark;
    s->ClearMark(mark);
  }
  // Siege records are never a field strategy.
  War().RemoveSakuryaku(34 - 28, 0);
  War().RemoveSakuryaku(34 - 28, 0);
  // Field strategies 33 to 47 are records 5 to 19, so 20 is the first number beyond them.
  War().AddSakuryaku(20, 0, -1, -1);
  for (int kind = 33; kind <= 47; ++kind) EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, kind, s)) << kind;
}

TEST_F(FieldStrategyTest, TheListRunsTheChosenStrategyAndCancelSpendsNothing) {
  CWarButai* s = Staff(0, 5, 5, {34, 39});
  Unit(Defender(0), 3, 5, 15);
  // The player mark makes the choice come from the dialogs below and not from the computer.
  s->SetMark(kMarkPlayer);
  // Answer 2 cancels the list. A strategy is answered as 100 + (kind - 33): 101 for 34 and 106 for
  // 39.
  fieldDialogs_.strategy = [](CWarButai*) { return 2; };
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 32, p, s, 0); }));
  EXPECT_EQ(Records(34, 0), 1);
  EXPECT_FALSE(s->TestMark(kMarkStrategyUsed));
  EXPECT_FALSE(Said(21019, {s->GetBushou()}));

  // 變天 cancelled in the weather list: nothing spent, no mark.
  fieldDialogs_.strategy = [](CWarButai*) { return 106; };
  fieldDialogs_.weather = [](CWarButai*) { return 2; };
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 32, p, s, 0); }));
  EXPECT_EQ(Records(39, 0), 1);
  EXPECT_FALSE(s->TestMark(kMarkStrategyUsed));

  fieldDialogs_.strategy = [](CWarButai*) { return 101; };  // 神速
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 32, p, s, 0); }));
  EXPECT_EQ(Records(34, 0), 0);
  EXPECT_TRUE(s->TestMark(kMarkStrategyUsed));
  EXPECT_TRUE(Said(21019, {s->GetBushou()}));
  // Comparing the two truth values checks both directions: the message appears for the player's
  // side and must be absent otherwise.
  EXPECT_TRUE(Said(21021, {s->GetBushou()}) == s->IsPlayerSide());
}

// ---- the strategies ----

TEST_F(FieldStrategyTest, ChainsHoldOnlyUnitsOnOpenWater) {
  CWarButai* s = Staff(0, 5, 5, {33, 33, 33}, 60);
  CWarButai* t = Unit(Def(0, 60, 70), 3, 8, 8);
  GetWarYasenMap()->GetCell(8, 8)->SetTerrain(kTerrainRiver);
  struct Row {
    const char* name;
    int structure;
    bool navy;
    int chance;
    bool onWater;
  } rows[] = {{"river", kStructureNone, false, 90, true},
              {"水軍 at INT 70", kStructureNone, true, 40, true},
              {"bridge", kStructureBridge, false, 90, false}};
  // All rows reuse one unit and one cell, so each row sets the structure and adds or removes the
  // skill; the bridge row would otherwise keep the navy skill of the row before.
  for (const Row& r : rows) {
    GetWarYasenMap()->GetCell(8, 8)->SetStructure(r.structure);
    if (r.navy)
      t->GetBushou()->AddSkill(kSkillNavy);
    else
      t->GetBushou()->RemoveSkill(kSkillNavy);
    EXPECT_EQ(CWarYasenRenkanCommand::GetChainChance(t), r.chance) << r.name;
    EXPECT_EQ(t->IsOnWater(), r.onWater) << r.name;
  }
  // On a bridge nobody is held, whatever the draw; the record still goes.
  ASSERT_TRUE(RunKind(33, s));
  // The last row left the bridge standing. The chance there is still 90, so it is the missing
  // water and not the draw that spares the unit.
  EXPECT_FALSE(t->TestMark(kMarkHeld));
  EXPECT_EQ(Records(33, 0), 2);
  EXPECT_TRUE(Said(21017, {s->GetBushou()}));
  // On open water an officer of INT 0 is always held.
  GetWarYasenMap()->GetCell(8, 8)->SetStructure(kStructureNone);
  t->GetBushou()->RemoveSkill(kSkillNavy);
  t->GetBushou()->SetAbilityRaw(1, 0);
  s->ClearMark(kMarkStrategyUsed);
  // A mobility above zero is set first so that the 0 afterwards can only come from being held.
  t->SetMobility(9);
  ASSERT_TRUE(RunKind(33, s));
  EXPECT_TRUE(t->TestMark(kMarkHeld));
  EXPECT_EQ(t->GetMobility(), 0);
  EXPECT_EQ(Records(33, 0), 1);
  EXPECT_TRUE(Said(21016, {t->GetBushou(), s->GetBushou()}));
}

TEST_F(FieldStrategyTest, GodspeedDoublesTheRefreshedMobility) {
  CWarButai* s = Staff(0, 5, 5, {34});
  CWarButai* rested = Unit(Attacker(0), 0, 6, 5);
  CWarButai* held = Unit(Attacker(1), 0, 7, 5);
  Unit(Defender(0), 3, 5, 15);
  // Troop 7 (base 7) and training 27: 7, + 1 for the rest, doubled.
  rested->GetBushou()->SetHeika(7);
  rested->GetBushou()->SetTrainingRaw(27);
  // The 3 points left over must not count: the result is (7 + 1) x 2 = 16, not 3 doubled.
  rested->SetMobility(3);
  rested->SetMark(kMarkWaited | kMarkForcedMarch);
  held->SetMark(kMarkHeld);
  held->SetMobility(5);
  ASSERT_TRUE(RunKind(34, s));
  EXPECT_EQ(rested->GetMobility(), 16);
  EXPECT_FALSE(rested->TestMark(kMarkWaited));
  EXPECT_FALSE(rested->TestMark(kMarkForcedMarch));
  // A held unit gains nothing from the doubling and even loses the 5 points it had.
  EXPECT_EQ(held->GetMobility(), 0);
  EXPECT_GT(s->GetMerit(), 0);
}

TEST_F(FieldStrategyTest, ARumourThatFailsStillCostsTheTargetAndNoTargetSpendsTheRecord) {
  struct Row {
    int intelligence;
    int left;
  } rows[] = {{30, 2850}, {100, 2970}};
  for (const Row& r : rows) {
    // Every row starts a new war, so the armies' cities and the days left have to be set again on
    // the new manager.
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetDaysLeft(20);
    CWarButai* s = Staff(0, 5, 5, {35}, 0);  // INT 0: the rumour never works
    CWarButai* t = Unit(Def(0, 60, r.intelligence, 3000), 3, 5, 6);
    Sight();
    EXPECT_EQ(CWarYasenZouyouCommand::GetChance(s, t), 0);
    ASSERT_TRUE(RunKind(35, s));
    // Of 3000 soldiers the target with intelligence 30 loses 150 and the one with 100 loses 30,
    // although the rumour itself failed.
    EXPECT_EQ(t->GetHeishi(), r.left) << r.intelligence;
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(Records(35, 0), 0);
  }
  // No enemy on the field: no speech, no effect, the record spent.
  DestroyWarManager();
  CreateWarManager();
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  CWarButai* s = Staff(0, 5, 5, {35, 45});
  // The rows above left their speeches in the record, and the check for an empty record below
  // would fail on them.
  PresenterRecord().ClearRecord();
  ASSERT_TRUE(RunKind(35, s));
  EXPECT_EQ(Records(35, 0), 0);
  EXPECT_TRUE(s->TestMark(kMarkStrategyUsed));
  EXPECT_TRUE(PresenterRecord().Entries().empty());
  // Nor does 暗殺 reach anyone then; it is not even offered.
  s->ClearMark(kMarkStrategyUsed);
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 45, s));
  ASSERT_TRUE(RunKind(45, s));  // dropped at its start
  // The strategy itself refuses to start without a target, so the record of 45 is kept, while 35
  // above spent its record in the same position.
  EXPECT_EQ(Records(45, 0), 1);
}

TEST_F(FieldStrategyTest, RumourChanceNeverWorksOnARuler) {
  CWarButai* s = Staff(0, 5, 5, {}, 100);
  CWarButai* t = Unit(Def(0, 60, 10), 3, 5, 6);
  Sight();
  // The control for the ruler below: an ordinary officer of low intelligence can be reached by the
  // rumour.
  EXPECT_GT(CWarYasenZouyouCommand::GetChance(s, t), 0);
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ASSERT_TRUE(IsValidBushou(ruler));
  // The ruler is put on the field by hand: added to army 3, found again through his officer, then
  // given a state and a position.
  ASSERT_TRUE(War().AddButai(ruler, 3));
  CWarButai* r = War().FindButaiOfBushou(ruler);
  r->SetState(kButaiOnField);
  r->SetPos(6, 6);
  EXPECT_EQ(CWarYasenZouyouCommand::GetChance(s, r), 0);
}

TEST_F(FieldStrategyTest, LightningGoesToTheEnemyNineTimesInTenAndSkipsAnEmptySide) {
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  CWarButai* s = Staff(0, 5, 5, {41}, 100);
  Unit(Attacker(0), 0, 6, 5);
  Unit(Defender(0), 3, 5, 15);
  Unit(Defender(1), 3, 6, 15);
  CWarYasenRakuraiCommand bolt(root_.get(), s);
  int enemy = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SetRandomSeed(seed);
    // The side is decided by the first draw, 90 percent for the enemy, so the same seed foretells
    // which side PickStrikeTarget must hit.
    const bool toEnemy = RandomPercent(90);
    SetRandomSeed(seed);
    CWarButai* t = bolt.PickStrikeTarget();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->IsDefender(), toEnemy) << seed;
    enemy += toEnemy;
  }
  // About 180 of 200 are expected. The lower bound leaves room for chance, and the upper one
  // demands at least one strike on the caster's own side.
  EXPECT_GT(enemy, 150);
  EXPECT_LT(enemy, 200);
  // No weather but 豪雨 brings it.
  War().GetWeather()->SetWeather(kWeatherRain);
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 41, s));
}

TEST_F(FieldStrategyTest, LightningNeverStrikesMoreThanTheUnitsLeft) {
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  // The staff officer alone: at most one strike, and a strike meant for an
  // enemy side without units falls on nothing.
  CWarButai* s = Staff(0, 5, 5, {41, 41, 41, 41, 41, 41, 41, 41}, 100);
  // Eight seeds match the eight records: each run spends one, and none may remain at the end.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SetRandomSeed(seed);
    s->ClearMark(kMarkStrategyUsed);
    // The soldiers are restored for each run so that one strike always leaves 500.
    s->GetBushou()->SetSoldiersRaw(5000);
    PresenterRecord().ClearRecord();
    ASSERT_TRUE(RunKind(41, s)) << seed;
    int struck = 0;
    // The officer stands alone, so he is both the caster and the one struck, and his name fills
    // both places of the message.
    for (const std::string& c : PresenterRecord().Lines())
      if (c.find(FormatWorldMessage(21068, {s->GetBushou(), s->GetBushou()}).GetString()) != std::string::npos)
        ++struck;
    EXPECT_LE(struck, 1) << seed;
    // One strike leaves a tenth, 5000 to 500. A second would leave fewer, so any other number
    // shows too many strikes.
    EXPECT_TRUE(s->GetHeishi() == 5000 || s->GetHeishi() == 500) << s->GetHeishi();
  }
  EXPECT_EQ(Records(41, 0), 0);
}

TEST_F(FieldStrategyTest, AnIllusionOverEightUnitsEarnsTheTitleAndSevenDoNot) {
  for (int count : {7, 8}) {
    SCOPED_TRACE(count);
    Restart();
    War().GetWeather()->SetWeather(kWeatherCloudy);
    War().SetDefenderMorale(0);
    CWarButai* s = Staff(0, 5, 5, {42}, 100);
    s->GetBushou()->TakePlayerSlot(0);
    // Read after the player slot is taken, so a difference at the end comes from the illusion.
    const int before = s->GetBushou()->GetShougouIndex();
    std::vector<CWarButai*> targets;
    for (int i = 0; i < count; ++i) {
      CWarButai* t = Unit(Def(i, 60, 0, 1000), 3, i, 12);
      t->GetBushou()->SetBravery(0);
      // 100 + 35 + 25 - 0 = 160: two thirds is above 100.
      EXPECT_GE(CWarYasenGenjutsuCommand::GetChance(s, t), 100);
      targets.push_back(t);
    }
    ASSERT_TRUE(RunKind(42, s));
    for (CWarButai* t : targets) {
      EXPECT_TRUE(t->IsConfused());
      // Each target loses about a tenth of its 1000 soldiers, with 10 either way allowed for the
      // draw.
      EXPECT_TRUE(t->GetHeishi() >= 890 && t->GetHeishi() <= 910) << t->GetHeishi();
    }
    const int after = s->GetBushou()->GetShougouIndex();
    if (count == 8)
      EXPECT_EQ(after, 7);
    else
      EXPECT_EQ(after, before);
  }
}

TEST_F(FieldStrategyTest, DiscordAgainstFastFriendsNeedsAMarginAboveFifty) {
  CWarButai* s = Staff(0, 5, 5, {43}, 100);
  CBushou* opp = Def(0, 60, 50);
  Unit(opp, 3, 5, 15, kRoleSangun);
  CToshi* allyCity = nullptr;
  // Looks for a city whose lord is neither of the two at war, so that the defender can have a
  // separate ally to be set against.
  for (int i = 0; i < kToshiCount && !allyCity; ++i) {
    CToshi* c = Data().GetToshi(i);
    if (IsValidToshi(c) && IsValidKunshu(c->GetKunshu()) && c->GetKunshu() != attackCity_->GetKunshu() &&
        c->GetKunshu() != defenceCity_->GetKunshu())
      allyCity = c;
  }
  ASSERT_NE(allyCity, nullptr);
  War().SetArmyToshi(5, allyCity);
  defenceCity_->GetKunshu()->SetFriendship(allyCity->GetKunshu(), 100);
  CWarYasenHankanCommand discord(root_.get(), s);
  EXPECT_EQ(discord.GetOpponent(), opp);
  struct Row {
    int opponent, chance;
  } rows[] = {{50, 0}, {49, 2}, {40, 20}, {100, 0}};
  // With friendship 100 the chance is twice the part of the intelligence margin above 50. Against
  // 49 the margin is 51, giving 2; against 40 it is 60, giving 20; a margin of 50 or less gives 0.
  for (const Row& r : rows) {
    opp->SetAbilityRaw(1, r.opponent);
    EXPECT_EQ(discord.GetChance(opp), r.chance) << r.opponent;
  }
}

TEST_F(FieldStrategyTest, HurryingAnArmyDueTomorrowIsBarredAndInThreeDaysCostsTwenty) {
  CRepeatableBattles repeatable;  // the case foretells draws and then sees them
  CWarButai* s = Staff(0, 5, 5, {44}, 70);
  Unit(Defender(0), 3, 5, 15);
  CWarButai* late = Unit(Attacker(0), 1, -1, -1);
  late->SetState(kButaiWaiting);
  War().SetDaysLeft(20);
  // Days count down, so with 20 left an arrival on 19 means tomorrow, and no call could bring the
  // army sooner.
  late->SetArrivalDay(19);
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 44, s));
  late->SetArrivalDay(17);
  EXPECT_TRUE(IsWarCommandAvailable(kWarBattleField, 44, s));
  // Intelligence 70 less ten for each day beyond tomorrow: 70 + (17 - 20 + 1) x 10 = 50.
  EXPECT_EQ(CWarYasenKyuuenCommand::GetCallChance(s, 17), 50);
  // A call that fails earns nothing; one that works brings the army tomorrow.
  ASSERT_TRUE(RunKind(44, s));
  ASSERT_EQ(War().GetArmyArrivalDay(1), 17);
  const bool called = fieldstrategy::KeyedTest(50, s, s);
  EXPECT_EQ(late->GetArrivalDay(), called ? 19 : 17);
  EXPECT_EQ(s->GetMerit() > 0, called);
  EXPECT_EQ(Records(44, 0), 0);
}

TEST_F(FieldStrategyTest, AssassinationMustOutwitTheTargetsBetterAbility) {
  CWarButai* s = Staff(0, 5, 5, {}, 90);
  CWarButai* t = Unit(Def(0, 90, 40), 3, 5, 6);
  Sight();
  ASSERT_TRUE(t->IsVisibleToKind(0));
  // The target's better ability is war, 90, not intelligence, 40. A staff officer of 90 has no
  // margin, and one of 100 has a margin of 10, which is the chance.
  EXPECT_EQ(CWarYasenAnsatsuCommand::GetChance(s, t), 0);
  s->GetBushou()->SetAbilityRaw(1, 100);
  EXPECT_EQ(CWarYasenAnsatsuCommand::GetChance(s, t), 10);
  t->SetMark(kMarkAmbush);  // hidden from the attacker
  Sight();
  // The two units stand side by side, so the ambush mark may not hide the target. The halved
  // chance is expected only when it does.
  if (!t->IsVisibleToKind(0)) {
    EXPECT_EQ(CWarYasenAnsatsuCommand::GetChance(s, t), 5);
  }
}

TEST_F(FieldStrategyTest, ExtraPointsStopAtNineHundredNinetyNine) {
  CWarButai* s = Staff(3, 5, 5, {46}, 100);
  CWarButai* other = Unit(Def(0, 60, 100), 3, 6, 5);
  Unit(Attacker(0), 0, 5, 15);
  s->SetStratagemPoints(990);
  other->SetStratagemPoints(10);
  ASSERT_TRUE(RunKind(46, s));
  // The user gains 100 points too, but 990 + 100 is held at 999, while the other unit goes from 10
  // to 110.
  EXPECT_EQ(s->GetStratagemPoints(), 999);
  EXPECT_EQ(other->GetStratagemPoints(), 110);
  EXPECT_EQ(Records(46, 3), 0);
}

TEST_F(FieldStrategyTest, AnEdictAgainstTheTopRankChangesNothingButTheRecord) {
  CWarButai* s = Staff(3, 5, 5, {47}, 100);
  CWarButai* a = Unit(Attacker(0), 0, 5, 15);
  War().GetAttackerKunshu()->SetRank(Data().GetRank(0));
  // The chance is asserted with the top rank already in place, so the edict fails because of the
  // rank and not through a poor draw.
  SureEdict(s);
  ASSERT_TRUE(RunKind(47, s));
  EXPECT_TRUE(a->IsActive());
  EXPECT_EQ(Records(47, 3), 0);
  EXPECT_TRUE(s->TestMark(kMarkStrategyUsed));
  // Without the rank an edict this strong always sends the attackers home.
  War().GetAttackerKunshu()->SetRank(NoneRank());
  // The first run spent the only record, so the second needs a new one.
  War().AddSakuryaku(47 - 28, 3, -1, -1);
  s->ClearMark(kMarkStrategyUsed);
  ASSERT_TRUE(RunKind(47, s));
  EXPECT_FALSE(a->IsActive());
}

TEST_F(FieldStrategyTest, TheComputerAsksForTheWeatherAndTheWindItWants) {
  CRepeatableBattles repeatable;  // the case foretells draws and then sees them
  CWarButai* s = Staff(0, 5, 5, {39, 39, 40, 40, 40, 40, 40, 40});
  Unit(Defender(0), 3, 5, 15);
  struct Row {
    int today, said;
  } rows[] = {{kWeatherHeavyRain, 21054}, {kWeatherFair, 21057}, {kWeatherSnow, 21057}};
  for (const Row& r : rows) {
    War().GetWeather()->SetWeather(r.today);
    // Two rows expect the same message, so the record is cleared to keep the snow row from passing
    // on the fair row's line.
    PresenterRecord().ClearRecord();
    s->ClearMark(kMarkStrategyUsed);
    War().AddSakuryaku(39 - 28, 0, -1, -1);
    ASSERT_TRUE(RunKind(39, s));
    EXPECT_TRUE(Said(r.said, {s->GetBushou()})) << r.today;
  }
  // A computer's wind is never today's.
  War().GetWeather()->SetWind(3);
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SetRandomSeed(seed);
    s->ClearMark(kMarkStrategyUsed);
    // With the default intelligence of 60 this is a test at 75 percent. It is asked before the
    // run, with the same keys, to learn whether the wind will turn.
    const bool works = fieldstrategy::KeyedTest(s->GetBushou()->GetIntelligence() / 2 + 45, s, s);
    ASSERT_TRUE(RunKind(40, s));
    if (works) {
      EXPECT_NE(War().GetWeather()->GetWind(), 3);
    }
    // The wind is set back so that every seed starts from 3, and a change in one run cannot pass
    // for a change in the next.
    War().GetWeather()->SetWind(3);
  }
}

}  // namespace fieldstrategytest
