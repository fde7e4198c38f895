// The field battle's day end, daily orders, unit queue and the computer's
// unit turn on the sample world.
#include <algorithm>
#include <functional>

#include "engine/Random.h"
#include "war/WarIdouGrid.h"
#include "war/WarMapNode.h"
#include "tests/war/FieldTurnSupport.h"
#include "world/GameRecord.h"
#include "world/Shuu.h"

namespace fieldturn {
namespace {

using warrules::Big5;

// Sets the current and the base value together, so the two cannot disagree during a case.
void SetAbility(CBushou* b, int a, int v) {
  b->SetAbilityRaw(a, v);
  b->SetBaseAbilityRaw(a, v);
}

// Puts one commander of each side on a bare plain with 20 days left, full stamina and ample food.
// A case then changes only what it is about, and hunger or a turn of the weather does not disturb
// its numbers.
class FieldDayEndTest : public FieldTurnTest {
 protected:
  void SetUp() override {
    FieldTurnTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the derived one has
    // to stop by itself before it uses the world.
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    War().SetFlag(kWarFieldShown);
    War().SetDaysLeft(20);
    // The weather stays fair unless a case lets it turn.
    War().SetWeatherLock(30);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
    chief_ = Unit(Attacker(0), 0, 10, 18, kRoleSoudaishou);
    enemy_ = Unit(Defender(0), 3, 10, 2, kRoleSoudaishou);
    for (CWarButai* u : {chief_, enemy_}) u->SetStamina(100);
  }
  CWarButai* chief_ = nullptr;
  CWarButai* enemy_ = nullptr;
};

TEST_F(FieldDayEndTest, TheLastDayEndsTheWarBeforeAnythingElse) {
  War().SetDaysLeft(1);
  // Without a lock the weather would be free to turn, so an unchanged random seed shows that the
  // day end stopped before it got that far.
  War().SetWeatherLock(0);
  const int food = attackCity_->GetFood();
  const std::uint32_t seed = GetRandomSeed();
  RunDayEnd();
  EXPECT_EQ(War().GetResult(), 9);
  EXPECT_EQ(War().GetDaysLeft(), 0);
  EXPECT_EQ(attackCity_->GetFood(), food);
  EXPECT_EQ(GetRandomSeed(), seed) << "no weather drawn";
  EXPECT_TRUE(ShownContains("三十天"));
  // Quiet: the same result without the speech.
  War().SetResult(kWarUndecided);
  // The first run counted the days down to 0, so the last day has to be set up again.
  War().SetDaysLeft(1);
  PresenterRecord().ClearRecord();
  RunDayEnd(1, 1);
  EXPECT_EQ(War().GetResult(), 9);
  EXPECT_FALSE(ShownContains("三十天"));
}

TEST_F(FieldDayEndTest, EachBattleEndsOnItsOwnResultTests) {
  // The defending ruler's unit beside another main-army unit still fighting.
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ruler->SetSoldiersRaw(3000);
  CWarButai* lord = Unit(ruler, 3, 12, 2, kRoleButaichou);
  lord->SetStamina(100);
  // The field flag picks which result tests apply. The same withdrawn ruler gives result 1 in the
  // field and leaves a siege undecided, while a wall of 0 gives 4 in a siege. The last row holds
  // both conditions at once and shows that the wall decides.
  struct Row {
    const char* what;
    int field, lordState, wall, want;
  } rows[] = {
      {"field: the ruler withdrew", 1, kButaiWithdrawn, 100, 1},
      {"siege: a withdrawn ruler does not end the siege", 0, kButaiWithdrawn, 100, kWarUndecided},
      {"siege: the fallen wall", 0, kButaiOnField, 0, 4},
      {"siege: the fallen wall before a withdrawn ruler", 0, kButaiWithdrawn, 0, 4},
  };
  for (const Row& r : rows) {
    // Each day end changes the result and the days left, so every row starts from an undecided war
    // with 20 days.
    War().SetResult(kWarUndecided);
    War().SetDaysLeft(20);
    War().SetDefenceCityWall(r.wall);
    // Both flags are cleared first, so that only the battle of this row counts as shown.
    War().ClearFlag(kWarFieldShown);
    War().ClearFlag(kWarSiegeShown);
    War().SetFlag(r.field ? kWarFieldShown : kWarSiegeShown);
    lord->SetState(r.lordState);
    RunDayEnd(r.field, 1);
    EXPECT_EQ(War().GetResult(), r.want) << r.what;
  }
}

TEST_F(FieldDayEndTest, DefendersOnTakenObjectivesCostTheAttackerMorale) {
  CWarYasenMap* map = GetWarYasenMap();
  // Owner 0 is the attacking side, so these two objectives count as taken before the defenders
  // step onto them.
  for (int k : {1, 2}) map->GetObjective(k)->SetOwner(0);
  CWarButai* a = Unit(Defender(1), 3, map->GetObjective(1)->GetPos().x, 0);
  CWarButai* b = Unit(Defender(2), 4, map->GetObjective(2)->GetPos().x, 0);
  const int meritA = a->GetMerit(), meritB = b->GetMerit();
  War().SetAttackerMorale(60);
  RunDayEnd();
  // The two objectives together cost 10 morale, 60 to 50, and each of the two units standing there
  // earns 500 merit.
  EXPECT_EQ(War().GetAttackerMorale(), 50);
  EXPECT_EQ(a->GetMerit(), meritA + 500);
  EXPECT_EQ(b->GetMerit(), meritB + 500);
  EXPECT_TRUE(ShownContains("奪回"));
}

TEST_F(FieldDayEndTest, SuppliesTable) {
  // Morale drops only when the city has nothing at all to give. With 0 food it falls from 60 to
  // 50, while a single unit of food is eaten down to 0 and morale stays at 60, though the need was
  // 5. In the last row morale 5 stops at 0 instead of going below it, and the war ends with result
  // 7.
  struct Row {
    const char* name;
    int attackFood, attackerMorale, attackerSoldiers;
    int wantFood, wantMorale, wantResult;
    // Whether the defender's store fell below its 1000. The attacker is supplied first, and when
    // that loses him the war the day end stops before the defender eats.
    bool defenderEats;
  } rows[] = {
      {"an empty city costs 10 morale", 0, 60, 3000, 0, 50, -1, true},
      {"food 1 against a need of 5 is eaten without loss", 1, 60, 1500, 0, 60, -1, true},
      {"morale 5 and no food lose the war", 0, 5, 3000, 0, 0, 7, false},
  };
  for (const Row& r : rows) {
    War().SetResult(kWarUndecided);
    War().SetDaysLeft(20);
    attackCity_->SetFood(r.attackFood);
    defenceCity_->SetFood(1000);
    War().SetAttackerMorale(r.attackerMorale);
    // The number of soldiers sets how much food the army needs, so the rows choose it along with
    // the store.
    chief_->SetHeishi(r.attackerSoldiers);
    RunDayEnd();
    EXPECT_EQ(attackCity_->GetFood(), r.wantFood) << r.name;
    EXPECT_EQ(War().GetAttackerMorale(), r.wantMorale) << r.name;
    EXPECT_EQ(War().GetResult(), r.wantResult) << r.name;
    EXPECT_EQ(defenceCity_->GetFood() < 1000, r.defenderEats) << r.name;
  }
}

TEST_F(FieldDayEndTest, AWeatherLockHoldsTheWeatherForItsDays) {
  // Replaces the fixture's lock of 30. Each day end takes one day off it: 2, 1, 0. The rain still
  // holds on the second day end, the one that brings the lock to 0.
  War().SetWeatherLock(2);
  War().GetWeather()->SetWeather(kWeatherRain);
  for (int day = 0; day < 2; ++day) {
    RunDayEnd();
    EXPECT_EQ(War().GetWeather()->GetWeather(), kWeatherRain);
  }
  EXPECT_EQ(War().GetWeatherLock(), 0);
}

TEST_F(FieldDayEndTest, NextWeatherDrawsOncePerDayEndWinterOrNot) {
  CShuu* shuu = defenceCity_->GetShuu();
  ASSERT_NE(shuu, nullptr);
  // The provinces with ids up to 4, 6, and 8 to 10 count as northern. Which expectations apply in
  // month 11 depends on the province of the sample city, so the test works it out instead of
  // assuming it.
  const bool northern = shuu->GetId() <= 4 || shuu->GetId() == 6 || (shuu->GetId() >= 8 && shuu->GetId() <= 10);
  for (int month : {5, 11}) {
    for (int today = -1; today <= 5; ++today) {
      // The same seed is played twice. The first pass lets the method draw and then takes a probe
      // from 1000; the second draws once from 100 and takes the same probe. Equal probes mean that
      // the method used exactly one draw, which keeps later random results in step.
      SetRandomSeed(99);
      const int w = CWarYasenTurnProcess::ChooseNextWeather(today, month);
      const int after = RandomInt(1000);
      SetRandomSeed(99);
      const int r = RandomInt(100);
      EXPECT_EQ(RandomInt(1000), after) << "one draw, month " << month;
      EXPECT_GE(w, 0);
      EXPECT_LE(w, 4);
      // Snow only in a northern winter; heavy rain never then from fair.
      if (month == 5 || !northern) {
        EXPECT_NE(w, kWeatherSnow) << today;
      }
      if (today <= 0 && (month == 5 || !northern)) {
        // From a value of 0 or below, the draw splits 60, 25, 10 and 5 in a hundred. A draw of 59
        // gives 0, 60 gives 1, 85 gives 2 and 95 gives 3.
        EXPECT_EQ(w, r < 60 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3);
      }
    }
  }
}

// A defended city without a province (the none province) has no northern
// winter: the weather follows the ordinary table in month 11 too.
TEST_F(FieldDayEndTest, ACityWithoutAProvinceHasNoSnowyWinter) {
  // Kept so that the city gets its province back at the end of the case.
  CShuu* own = defenceCity_->GetShuu();
  defenceCity_->SetShuu(nullptr);
  // Each seed is used once for the method and once for the bare draw, so the expected weather
  // comes from the very number the method saw. A draw of 90, for example, must give 2, and snow is
  // never expected.
  for (int seed = 1; seed <= 100; ++seed) {
    SetRandomSeed(seed);
    const int w = CWarYasenTurnProcess::ChooseNextWeather(kWeatherFair, 11);
    SetRandomSeed(seed);
    const int r = RandomInt(100);
    EXPECT_EQ(w, r < 60 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3) << seed;
  }
  defenceCity_->SetShuu(own);
}

// The unit's own burning mark and the fire on its cell are two separate losses within one day end.
TEST_F(FieldDayEndTest, ABurningUnitOnABurningCellBurnsTwice) {
  War().GetWeather()->SetWind(kWindNone);
  CBushou* b = chief_->GetBushou();
  b->SetHealth(7);  // no health to lose
  chief_->SetMark(kMarkBurning);
  // The cell catches fire in this day end's spread, before the burns.
  GetWarYasenMap()->GetCell(10, 18)->SetCatchingFire();
  const int s = chief_->GetHeishi(), t = b->GetTraining();
  // The second loss is taken from the soldiers left after the first, and each division rounds
  // down. With training 60 and 3000 soldiers the first is 80 * 3000 / 1000 = 240, the second 80 *
  // 2760 / 1000 = 220, which leaves 2540.
  const int l1 = (100 - t / 3) * s / 1000;
  const int l2 = (100 - t / 3) * (s - l1) / 1000;
  RunDayEnd();
  EXPECT_EQ(chief_->GetHeishi(), s - l1 - l2);
}

TEST_F(FieldDayEndTest, StaminaAndHealingTable) {
  CBushou* b = chief_->GetBushou();
  b->SetHealth(7);
  // Stamina starts above the cap that goes with health 7, so the day end has to bring it down, not
  // merely stop it from rising.
  chief_->SetStamina(50);
  RunDayEnd();
  EXPECT_EQ(chief_->GetStamina(), 30) << "health 7 caps stamina at 30";

  CWarYasenMap* map = GetWarYasenMap();
  const CWarMapPos own = map->GetObjective(6)->GetPos();  // the attacker's camp
  const CWarMapPos theirs = map->GetObjective(3)->GetPos();
  CWarButai* healed = Unit(Attacker(1), 0, own.x, own.y);
  // The same wounds on an objective that is not the attacker's own camp, as the counterpart to the
  // healed unit.
  CWarButai* not_healed = Unit(Attacker(2), 0, theirs.x, theirs.y);
  for (CWarButai* u : {healed, not_healed}) {
    u->SetWounded(800);
    u->SetHeishi(1000);
  }
  RunDayEnd();
  // 500 men pass from the wounded to the ranks, so the total stays 1800.
  EXPECT_EQ(healed->GetHeishi(), 1500);
  EXPECT_EQ(healed->GetWounded(), 300);
  EXPECT_EQ(not_healed->GetHeishi(), 1000);
  EXPECT_EQ(not_healed->GetWounded(), 800);
}

// Three officers of one side go through the same two day ends, first at morale 1 and then at 100.
// The computer's officer leaves control and comes back, the player's does not leave it, and the
// scripted one stays at will in spite of full morale.
TEST_F(FieldDayEndTest, ControlIsLostAndRegainedByMorale) {
  CWarButai* player = Unit(Attacker(1), 0, 12, 18);
  // The player index is what makes this officer a player's.
  player->GetBushou()->SetPlayerIndex(0);
  CWarButai* scripted = Unit(Attacker(2), 0, 14, 18);
  // The second mark goes with the campaign battle set below: it keeps the first from being lifted
  // when morale recovers.
  scripted->SetMark(kMarkAtWill | kMarkAtWillScene);
  War().SetCampaignBattle(3);
  War().SetAttackerMorale(0 + 1);
  RunDayEnd();
  EXPECT_FALSE(player->TestMark(kMarkAtWill)) << "a player's officer never leaves control";
  EXPECT_TRUE(chief_->TestMark(kMarkAtWill)) << "low morale, a computer officer";
  War().SetAttackerMorale(100);
  RunDayEnd();
  EXPECT_FALSE(chief_->TestMark(kMarkAtWill));
  EXPECT_TRUE(scripted->TestMark(kMarkAtWill)) << "the campaign's scripted mark holds";
}

TEST_F(FieldDayEndTest, RecoverySpeechesNeedTheUnitOnTheMapNotInSight) {
  // No side sees the enemy's camp, yet its unit stands drawn on the field:
  // its officer's words on waking from confusion, provocation or a hold show.
  CBushou* b = enemy_->GetBushou();
  // Intelligence, training and calm are raised together so that the chance comes to 103. No draw
  // can then fail, and the case needs no fixed seed.
  SetAbility(b, ABILITY_INTELLIGENCE, 100);
  b->SetTraining(100);
  b->SetCalm(40);  // (100 + 200) / 5 + 40 + 3: every recovery is certain
  // Both conditions are checked first, because the case means something only while the unit is out
  // of the player's sight and still drawn on the map.
  ASSERT_FALSE(enemy_->IsVisibleToPlayer());
  ASSERT_TRUE(enemy_->IsShownOnMap());
  // Gives the unit one mark, runs a day end and expects the mark gone and the words shown. The
  // record is emptied each time, so a speech from an earlier call cannot satisfy a later one.
  const auto speaks = [&](std::uint32_t mark, const char* words) {
    enemy_->SetMark(mark);
    // Provocation points at another unit, so this mark needs its provoker set with it.
    if (mark == kMarkProvoked) enemy_->SetProvoker(chief_);
    PresenterRecord().ClearRecord();
    RunDayEnd();
    EXPECT_FALSE(enemy_->TestMark(mark));
    EXPECT_TRUE(ShownContains(words)) << words;
  };
  speaks(kMarkConfused, "總算清醒過來了");
  speaks(kMarkProvoked, "激將法");
  speaks(kMarkHeld, "終於脫身了");
  // An enemy's ambush is not drawn: it recovers without a word.
  enemy_->SetMark(kMarkAmbush | kMarkConfused);
  // Emptied because the first call of speaks left the very words that must not appear now.
  PresenterRecord().ClearRecord();
  RunDayEnd();
  EXPECT_FALSE(enemy_->IsConfused());
  EXPECT_FALSE(ShownContains("總算清醒過來了"));
}

TEST_F(FieldDayEndTest, ArrivalsAnnounceAndCheerOnlyANewArmy) {
  CWarManager& w = War();
  CToshi* other =
      defenceCity_->GetNeighbour(0) == attackCity_ ? defenceCity_->GetNeighbour(1) : defenceCity_->GetNeighbour(0);
  ASSERT_TRUE(IsValidToshi(other));
  w.SetArmyToshi(1, attackCity_);
  w.SetArrivalBase(1, 11);
  // A unit on its way has no cell yet: it is placed at -1, -1 and waits until its arrival day.
  CWarButai* first = Unit(Attacker(1), 1, -1, -1);
  first->SetState(kButaiWaiting);
  first->SetArrivalDay(25);
  w.SetDaysLeft(26);  // becomes 25: due
  w.SetAttackerMorale(50);
  RunDayEnd();
  EXPECT_TRUE(first->IsActive());
  // The first unit of the army to arrive lifts morale by 5, from 50 to 55.
  EXPECT_EQ(w.GetAttackerMorale(), 55);
  EXPECT_TRUE(ShownContains("我軍來了"));
  CWarButai* second = Unit(Attacker(2), 1, -1, -1);
  second->SetState(kButaiWaiting);
  // The next day end counts from 25 to 24, so this unit is due one day after the first.
  second->SetArrivalDay(24);
  PresenterRecord().ClearRecord();
  RunDayEnd();
  EXPECT_TRUE(second->IsActive());
  EXPECT_EQ(w.GetAttackerMorale(), 55) << "no cheer for more of the same army";
  EXPECT_TRUE(ShownContains("後續部隊"));
  EXPECT_FALSE(ShownContains("我軍來了"));
}

TEST_F(FieldDayEndTest, ASiegeDismountsTheReliefArmy) {
  CWarButai* relief = Unit(Defender(1), 4, -1, -1);
  relief->SetState(kButaiWaiting);
  // Days are counted down, so with 20 left an arrival day of 30 has already passed and the unit
  // enters at this day end.
  relief->SetArrivalDay(30);
  relief->GetBushou()->SetHeika(2);
  // The fixture shows the field, so the flags are changed over to match the siege that RunDayEnd
  // is told to run.
  War().ClearFlag(kWarFieldShown);
  War().SetFlag(kWarSiegeShown);
  RunDayEnd(0, 1);
  EXPECT_TRUE(relief->IsActive());
  EXPECT_EQ(relief->GetBushou()->GetHeika(), 0);
}

TEST_F(FieldDayEndTest, ADayEndShowsTheNewDay) {
  War().SetDaysLeft(20);
  RunDayEnd();
  // The day end leaves 19 days, and the day shown is 31 less the days left: 31 - 19 = 12.
  EXPECT_TRUE(ShownContains("第12天"));
}

// ---- daily orders ----

class FieldOrdersTest : public FieldDayEndTest {};

TEST_F(FieldOrdersTest, AttackerWithdrawsWhenOutnumbered) {
  // How weak the attacker may be depends on the days left. With 30 days he withdraws at 3000
  // against 10000 but stays at 4000; with 15 days 4000 is already too few and 5000 is enough.
  // Stance 5 is the withdrawal.
  struct Row {
    int days, attackers, defenders, want;
  } rows[] = {{30, 3000, 10000, 5}, {15, 4000, 10000, 5}, {15, 5000, 10000, 0}, {30, 4000, 10000, 0}};
  for (const Row& r : rows) {
    War().SetDaysLeft(r.days);
    chief_->SetHeishi(r.attackers);
    enemy_->SetHeishi(r.defenders);
    CWarYasenAutoOrderProcess::ChooseAttackerStance();
    EXPECT_EQ(War().GetAttackerStance(), r.want) << r.days << " " << r.attackers;
  }
}

TEST_F(FieldOrdersTest, DefenderWithoutFoodSorties) {
  defenceCity_->SetFood(0);
  CWarYasenAutoOrderProcess::ChooseDefenderStance();
  EXPECT_EQ(War().GetDefenderStance(), 1);
  defenceCity_->SetFood(100000);
  // Wipes the first answer, so the 2 below must come from a new choice.
  War().SetDefenderStance(-1);
  CWarYasenAutoOrderProcess::ChooseDefenderStance();
  EXPECT_EQ(War().GetDefenderStance(), 2);
}

TEST_F(FieldOrdersTest, GroupsOfTheMainArmy) {
  // Units 1..n with strictly falling order keys.
  std::vector<CWarButai*> units = {chief_};
  for (int i = 1; i < 11; ++i) units.push_back(Unit(Attacker(i), 0, i, 17));
  // Falling values from 90 down to 40 in steps of 5 leave no ties, so the sorted order is the
  // order of this list and the expected groups can be written down by position.
  for (std::size_t i = 0; i < units.size(); ++i) SetAbility(units[i]->GetBushou(), 0, 90 - static_cast<int>(i) * 5);
  War().SetAttackerStance(0);
  // Up to the small size of four everybody stays in group 0. With six units the strongest forms
  // group 2, the next four stay in 0 and the sixth goes to 1; with eleven, all units from the
  // sixth on go to 1.
  struct Row {
    std::size_t count;
    std::vector<int> groups;
  } rows[] = {{4, {0, 0, 0, 0}}, {6, {2, 0, 0, 0, 0, 1}}, {11, {2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}}};
  for (const Row& r : rows) {
    // Units past the row's count are set waiting, which takes them out of the sorted list without
    // building a new army for each row.
    for (std::size_t i = 0; i < units.size(); ++i) units[i]->SetState(i < r.count ? kButaiOnField : kButaiWaiting);
    const std::vector<CWarButai*> sorted = CWarYasenAutoOrderProcess::SortedAttackers();
    ASSERT_EQ(sorted.size(), r.count);
    CWarYasenAutoOrderProcess::AssignAttackerGroups(sorted);
    std::vector<int> got;
    for (CWarButai* u : sorted) got.push_back(u->GetGroup());
    EXPECT_EQ(got, r.groups) << r.count << " units";
  }
}

TEST_F(FieldOrdersTest, ReliefWithoutARallyCellKeepsItsOrderCell) {
  CWarButai* relief = Unit(Defender(1), 4, 5, 5);
  // A cell that nothing else in the case would choose, so finding it again shows that the order
  // cell was left alone.
  relief->SetOrderPos(7, 7);
  War().SetArrivalBase(4, 41);  // no such floor on the bare field
  War().SetDefenderStance(5);
  CWarYasenAutoOrderProcess::OrderReliefArmy();
  EXPECT_EQ(relief->GetYasenOrder(), 2);
  EXPECT_EQ(relief->GetOrderPos(), CWarMapPos(7, 7));
  // With a rally cell the last one found is taken.
  GetWarYasenMap()->GetCell(3, 9)->SetEntryNumber(41);
  // This cell has the smaller x but the greater y. That it wins over the one at 3, 9 shows that
  // the map is searched row by row.
  GetWarYasenMap()->GetCell(2, 12)->SetEntryNumber(41);
  CWarYasenAutoOrderProcess::OrderReliefArmy();
  EXPECT_EQ(relief->GetOrderPos(), CWarMapPos(2, 12));
}

TEST_F(FieldOrdersTest, SurroundingSendsNobodyAfterDefendersOnTakenObjectives) {
  CWarYasenMap* map = GetWarYasenMap();
  // The objective belongs to the attacker and a defender is put on it below, which is the
  // situation that calls for a pursuer.
  map->GetObjective(0)->SetOwner(0);
  Unit(Defender(1), 3, map->GetObjective(0)->GetPos().x, 0);
  std::vector<CWarButai*> units = {chief_};
  for (int i = 1; i < 6; ++i) units.push_back(Unit(Attacker(i), 0, i, 17));
  War().SetAttackerStance(0);
  for (int plan : {kPlanSurround, kPlanFront}) {
    // Orders from the plan before would otherwise be counted again, so each plan starts with no
    // order and no unit to follow.
    for (CWarButai* u : units) u->SetOrderUnit(nullptr), u->SetYasenOrder(-1);
    War().SetAttackPlan(plan);
    const std::vector<CWarButai*> sorted = CWarYasenAutoOrderProcess::SortedAttackers();
    CWarYasenAutoOrderProcess::AssignAttackerGroups(sorted);
    CWarYasenAutoOrderProcess::OrderAttackerMainArmy(sorted);
    int pursuing = 0;
    // Order 1 is the pursuit. The frontal plan sends exactly one unit after the defender, the
    // surrounding plan none.
    for (CWarButai* u : units) pursuing += u->GetYasenOrder() == 1 ? 1 : 0;
    EXPECT_EQ(pursuing, plan == kPlanSurround ? 0 : 1) << plan;
  }
}

// ---- the unit queue ----

TEST_F(FieldOrdersTest, ADayWithoutUnitsEndsAtOnce) {
  chief_->SetState(kButaiWaiting);
  enemy_->SetState(kButaiWaiting);
  // A value the daily orders would replace; finding it unchanged shows that they were not given on
  // a day without units.
  War().SetAttackerStance(-7);
  const int steps = RunToEnd(
      doc_.get(), [](CTask* p, void*) -> CTask* { return new CWarYasenButaiTurnProcess(p); }, nullptr, 20);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(War().GetAttackerStance(), -7) << "no daily orders";
}

TEST_F(FieldOrdersTest, EveryUnitActsOnceInActionOrderEvenWithoutCommands) {
  // Neither side has a player here, and without an observer the battle would not count as played,
  // as the last check shows.
  fieldScreen_.observed = true;
  CWarButai* third = Unit(Defender(1), 3, 3, 3);
  // The order is assigned again because the third unit joined after the fixture was set up.
  War().AssignActionOrder();
  const int steps = RunToEnd(
      doc_.get(), [](CTask* p, void*) -> CTask* { return new CWarYasenButaiTurnProcess(p); }, nullptr, 200);
  EXPECT_GT(steps, 0);
  // No maker is registered in this class, so no command can mark the units. The turn itself has to
  // leave each of them acted.
  for (CWarButai* u : {chief_, enemy_, third}) EXPECT_TRUE(u->HasActed()) << u->GetSlot();
  EXPECT_EQ(GetNullFieldView()->Calls().empty(), false);
  // Without the observer and without a player nobody is left to fight for.
  fieldScreen_.observed = false;
  EXPECT_FALSE(IsFieldBattlePlayed());
}

// The day opens on the player's first unit to act, before the computer's
// units that act ahead of it: the view is not left on an empty stretch.
TEST_F(FieldOrdersTest, TheDayOpensOnThePlayersFirstUnit) {
  fieldScreen_.observed = true;
  chief_->GetBushou()->SetHeika(5);  // acts late
  enemy_->GetBushou()->SetHeika(2);  // acts early
  chief_->SetMark(kMarkPlayer);
  War().AssignActionOrder();
  // The enemy must come first in the order, or scrolling to the player's unit first would prove
  // nothing.
  ASSERT_LT(enemy_->GetActionOrder(), chief_->GetActionOrder());
  GetNullFieldView()->SetRecording(true);
  GetNullFieldView()->ClearCalls();
  RunToEnd(
      doc_.get(), [](CTask* p, void*) -> CTask* { return new CWarYasenButaiTurnProcess(p); }, nullptr, 200);
  const std::vector<std::string>& calls = GetNullFieldView()->Calls();
  // Finds the first recorded call that begins with the given text. Comparing the positions of two
  // such calls tells which of them the view received earlier.
  const auto first = [&](const std::string& head) {
    return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(head, 0) == 0; });
  };
  const auto scrolled = first("ScrollToButai u" + std::to_string(chief_->GetSlot()));
  ASSERT_NE(scrolled, calls.end());
  EXPECT_LT(scrolled - calls.begin(), first("UpdateView 8000000 0 u" + std::to_string(enemy_->GetSlot())) - calls.begin());
  GetNullFieldView()->ClearCalls();
}

// ---- the computer's unit turn ----

class FieldAutoTurnTest : public FieldDayEndTest {
 protected:
  void SetUp() override {
    FieldDayEndTest::SetUp();
    RegisterStandIns(makers_, {2, 4, 13, 14, 20, 25, 30, 31, 32, 62});
  }
  // RunAutoTurn starts the unit's turn directly, without the queue that would normally get the
  // unit ready. This does that work, and the sets it builds belong to the present positions and
  // terrain, so units are placed and cells changed before the call.
  void Prepare(CWarButai* u) {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
    War().RevealAllForAttacker();
    War().RevealAllForDefender();
    u->UpdateMobility();
    // The sets the queue gives the unit whose turn it is.
    u->UpdateSightSet();
    u->UpdateReachSet();
    u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
  }
};

// Losing the turn means that the unit ends up acted without a single command having been asked
// for.
TEST_F(FieldAutoTurnTest, AConfusedUnitOnlyLosesItsTurn) {
  chief_->SetMark(kMarkConfused);
  Prepare(chief_);
  RunAutoTurn(chief_);
  EXPECT_TRUE(chief_->HasActed());
  EXPECT_TRUE(Ran().empty());
  // The map shows it though no player's side sees its cell: it is told.
  ASSERT_FALSE(chief_->IsVisibleToPlayer());
  EXPECT_TRUE(ShownContains("的部隊陷入混亂"));
  // A confused ambush of a side the player does not lead is not.
  PresenterRecord().ClearRecord();
  enemy_->SetMark(kMarkConfused | kMarkAmbush);
  RunAutoTurn(enemy_);
  EXPECT_TRUE(enemy_->HasActed());
  EXPECT_FALSE(ShownContains("的部隊陷入混亂"));
}

TEST_F(FieldAutoTurnTest, AUnitThatLeftTheFieldUnactedStillStandsBy) {
  Prepare(chief_);
  // Withdrawn only after the preparation, so the turn starts with a unit that was ready to act but
  // is no longer on the field.
  chief_->SetState(kButaiWithdrawn);
  RunAutoTurn(chief_);
  ASSERT_FALSE(Ran().empty());
  // The entry reads kind, slot, flag: the stand-by, kind 30, asked for with flag 2.
  EXPECT_EQ(Ran().front(), "30/" + std::to_string(chief_->GetSlot()) + "/2");
  EXPECT_TRUE(chief_->HasActed());
}

TEST_F(FieldAutoTurnTest, TheStagingCellMayBeTheOrderCell) {
  // Beside the enemy only the order cell is left free: peaks on either
  // side of it.
  enemy_->SetPos(10, 14);
  GetWarYasenMap()->GetCell(9, 14)->SetTerrain(kTerrainPeak);
  GetWarYasenMap()->GetCell(11, 14)->SetTerrain(kTerrainPeak);
  chief_->SetOrderPos(10, 15);
  Prepare(chief_);
  // Built without a parent and never run; only its planning method is called.
  CWarYasenAutoButaiCommand turn(nullptr, chief_);
  // The position goes in as the enemy's own cell, which cannot be entered, and comes back as the
  // cell to stage from.
  CWarMapPos wanted(10, 14);
  ASSERT_TRUE(turn.FindStagingCell(wanted));
  EXPECT_EQ(wanted, CWarMapPos(10, 15));
}

TEST_F(FieldAutoTurnTest, UnregisteredCommandsAreDroppedAndTheUnitStandsBy) {
  makers_.Reset();
  chief_->SetYasenOrder(6);
  Prepare(chief_);
  RunAutoTurn(chief_);
  EXPECT_TRUE(chief_->HasActed());
}

TEST_F(FieldAutoTurnTest, AnAttackerOnATargetObjectiveOccupiesFirst) {
  CWarYasenMap* map = GetWarYasenMap();
  War().SetAttackPlan(kPlanFront);
  const CWarMapPos p = map->GetObjective(0)->GetPos();
  // The plan decides which objectives are targets, so this is checked before the unit is placed on
  // one.
  ASSERT_TRUE(map->GetObjective(0)->IsPlanTarget());
  chief_->SetPos(p.x, p.y);
  Prepare(chief_);
  RunAutoTurn(chief_);
  ASSERT_FALSE(Ran().empty());
  EXPECT_EQ(Ran().front(), "62/" + std::to_string(chief_->GetSlot()) + "/2");
}

TEST_F(FieldAutoTurnTest, StratagemsAreTriedByWitsAboveSeventy) {
  makers_.Set(kWarBattleField, 14, nullptr);
  RegisterStandIns(makers_, {14});
  // In both rows intelligence is higher than war, so only the limit separates them: 70 is not
  // enough, 71 is. Kind 13 is the stratagem looked for.
  struct Row {
    int war, intelligence;
    bool tries;
  } rows[] = {{60, 70, false}, {70, 71, true}};
  for (const Row& r : rows) {
    Ran().clear();
    // The turn of the row before left the unit acted, and it could not take another with that
    // mark.
    chief_->ClearMark(kMarkActed | kMarkMoved);
    SetAbility(chief_->GetBushou(), 0, r.war);
    SetAbility(chief_->GetBushou(), 1, r.intelligence);
    // A seen enemy within reach, not next to it.
    enemy_->SetPos(10, 16);
    chief_->SetPos(10, 18);
    Prepare(chief_);
    ASSERT_TRUE(enemy_->IsVisibleToUnit(chief_));
    // Two cells apart, the enemy is no target for an attack yet but counts as within reach, which
    // is the case in which stratagems are considered.
    ASSERT_FALSE(chief_->HasTargets());
    ASSERT_TRUE(CWarYasenAutoButaiCommand(nullptr, chief_).IsEnemyWithinReach());
    RunAutoTurn(chief_);
    ASSERT_FALSE(Ran().empty());
    EXPECT_EQ(Ran().front().rfind("13/", 0) == 0, r.tries) << r.intelligence << " " << Ran().front();
  }
  // Beyond its sight an enemy is not within reach.
  enemy_->SetPos(10, 15);
  Prepare(chief_);
  EXPECT_FALSE(CWarYasenAutoButaiCommand(nullptr, chief_).IsEnemyWithinReach());
}

TEST_F(FieldAutoTurnTest, WhoAttacksAtOnceWithATarget) {
  struct Row {
    int heika, war, intelligence;
    // Whether the unit attacks before its order is looked at. A false here does not rule out an
    // attack as the first command: with no order the default choice also attacks when intelligence
    // is not above war. So only the third row, with intelligence 70 against war 60, must begin
    // with something else.
    bool attacksFirst;
  } rows[] = {{0, 60, 40, true}, {0, 50, 40, false}, {0, 60, 70, false}, {4, 40, 60, true}, {4, 60, 40, false}};
  for (const Row& r : rows) {
    Ran().clear();
    chief_->ClearMark(kMarkActed | kMarkMoved);
    chief_->GetBushou()->SetHeika(r.heika);
    SetAbility(chief_->GetBushou(), 0, r.war);
    SetAbility(chief_->GetBushou(), 1, r.intelligence);
    chief_->SetPos(10, 18);
    enemy_->SetPos(10, 17);
    // No order, so a unit that does not attack at once falls through to the default choice.
    chief_->SetYasenOrder(-1);
    Prepare(chief_);
    ASSERT_TRUE(chief_->HasTargets());
    RunAutoTurn(chief_);
    ASSERT_FALSE(Ran().empty());
    // Otherwise its order comes first: no order, so the default choice.
    EXPECT_EQ(Ran().front().rfind("4/", 0) == 0, r.attacksFirst || r.intelligence <= r.war)
        << r.heika << " " << r.war << " " << r.intelligence;
  }
}

TEST_F(FieldAutoTurnTest, AFarWithdrawalForcesAMarchFirst) {
  chief_->SetYasenOrder(2);
  chief_->SetPos(10, 2 + 6);
  // Moved to the corner, out of the way of the march.
  enemy_->SetPos(0, 0);
  // From 10, 8 the order cell is 11 cells away and a forced march is needed; from 10, 10 it is 9
  // and is not.
  chief_->SetOrderPos(10, 19);
  Prepare(chief_);
  CWarYasenAutoButaiCommand probe(nullptr, chief_);
  EXPECT_TRUE(probe.NeedsForcedMarch());
  chief_->SetPos(10, 10);
  EXPECT_FALSE(probe.NeedsForcedMarch()) << "9 cells away";
  // Back on the cell for which Prepare built the sets, before the turn uses them.
  chief_->SetPos(10, 8);
  RunAutoTurn(chief_);
  ASSERT_FALSE(Ran().empty());
  EXPECT_EQ(Ran().front().rfind("25/", 0), 0u);
}

TEST_F(FieldAutoTurnTest, PlannersWithoutObjectivesAnswerFalse) {
  CWarYasenMap* map = GetWarYasenMap();
  for (int k = 0; k < kWarObjectives; ++k) {
    const CWarMapPos p = map->GetObjective(k)->GetPos();
    // An objective is found through its cell, so taking the index off the cells leaves the
    // planners with none to look for.
    map->GetCell(p.x, p.y)->SetObjectiveIndex(-1);
  }
  // A waiting unit is not on the field, so there is no known enemy to hunt either.
  enemy_->SetState(kButaiWaiting);
  Prepare(chief_);
  CWarYasenAutoButaiCommand probe(nullptr, chief_);
  CWarMapPos p;
  EXPECT_FALSE(probe.NearestObjective(p));
  EXPECT_FALSE(probe.NearestKnownEnemy(p));
  EXPECT_FALSE(probe.SeekObjective());
  EXPECT_FALSE(probe.HuntEnemy());
  // The whole turn still ends with the unit acted.
  chief_->SetYasenOrder(6);
  RunAutoTurn(chief_);
  EXPECT_TRUE(chief_->HasActed());
}

// The stratagem area around an objective, where a seeking unit looks for an
// enemy, is walked around peaks: a cell two steps away behind a peak is not
// in it.
TEST_F(FieldAutoTurnTest, TheObjectivesAreaIsWalkedAroundPeaks) {
  for (bool peaks : {false, true}) {
    // Lays the plain afresh, so each pass starts without peaks.
    Field(kTerrainPlain);
    if (peaks)
      for (int y = 0; y < 2; ++y) GetWarYasenMap()->GetCell(6, y)->SetTerrain(kTerrainPeak);
    CWarIdouGrid grid;
    CWarMapNodeList area(kWarMapCells);
    grid.CollectStratagemArea(area, 5, 0);
    // The cell at 7, 0 is two steps from 5, 0 straight through 6, 0. Peaks on 6, 0 and 6, 1 push
    // the way round down through row 2, which takes more than two steps. The cell at 5, 2 is
    // reached without passing them and stays in the area both times.
    EXPECT_EQ(area.ContainsPos(7, 0), !peaks) << peaks;
    EXPECT_TRUE(area.ContainsPos(5, 2)) << peaks;
  }
}

// A provoked unit makes for its provoker's cell, and still for the cell
// where it last stood once the provoker has left the field.
TEST_F(FieldAutoTurnTest, AProvokedUnitMakesForItsProvokersCellEvenWhenItIsGone) {
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "provoker gone" : "provoker on the field");
    Ran().clear();
    chief_->ClearMark(kMarkActed | kMarkMoved);
    chief_->SetPos(10, 12);
    enemy_->SetPos(10, 6);
    enemy_->SetState(kButaiOnField);
    chief_->SetMark(kMarkProvoked);
    chief_->SetProvoker(enemy_);
    chief_->SetOrderUnit(enemy_);
    chief_->SetOrderPos(10, 6);
    // It was seen where it stood when it provoked, beyond the sight it
    // keeps now.
    enemy_->SetLastSeenPos(10, 6);
    // Done after the last seen cell is set, so the provoked unit still has a place to make for.
    if (gone) enemy_->SetState(kButaiWithdrawn);
    Prepare(chief_);
    RunAutoTurn(chief_);
    ASSERT_FALSE(Ran().empty());
    EXPECT_EQ(Ran().front().rfind("2/", 0), 0u) << ::testing::PrintToString(Ran());
    // It started 6 cells from the provoker's cell, so any smaller distance means that it moved
    // towards it.
    EXPECT_LT(chief_->GetPos().Distance(CWarMapPos(10, 6)), 6);
    EXPECT_TRUE(chief_->HasActed());
  }
}

// Whichever planner looked for a move, the unit's move set is the reach it
// planned on, holding the cell it walks to, though an earlier command of
// the turn left the set empty.
TEST_F(FieldAutoTurnTest, EveryPlannerLeavesItsReachAsTheMoveSet) {
  using Planner = bool (CWarYasenAutoButaiCommand::*)();
  // Each planner is called through a member pointer on the same layout: the enemy, who is also on
  // the order cell, stands 6 cells up the column.
  const std::pair<const char*, Planner> planners[] = {
      {"AdvanceToTake", &CWarYasenAutoButaiCommand::AdvanceToTake},
      {"SeekObjective", &CWarYasenAutoButaiCommand::SeekObjective},
      {"HuntEnemy", &CWarYasenAutoButaiCommand::HuntEnemy},
      {"PressOn", &CWarYasenAutoButaiCommand::PressOn},
      {"AdvanceToOrderCell", &CWarYasenAutoButaiCommand::AdvanceToOrderCell},
  };
  for (const auto& [name, plan] : planners) {
    SCOPED_TRACE(name);
    chief_->SetPos(10, 12);
    enemy_->SetPos(10, 6);
    chief_->SetOrderPos(10, 6);
    // The planner before may have left a target cell, which must not pass for a result of this
    // one.
    chief_->ClearTargetPos();
    Prepare(chief_);
    chief_->ClearReachSet();
    CWarYasenAutoButaiCommand probe(nullptr, chief_);
    const bool planned = (probe.*plan)();
    // Checked before the planner's answer is looked at: even one that finds no move must have
    // rebuilt the set.
    EXPECT_GT(chief_->GetReachSet().GetCount(), 1) << "planned " << planned;
    // Without a plan there is no goal to walk to, so the check of the target cell does not apply.
    if (!planned) continue;
    ASSERT_TRUE(probe.PlanMoveToTarget());
    const CWarMapPos to = chief_->GetTargetPos();
    // The cell chosen for this turn has to lie in the set the unit may move in, or the move
    // command would be given a cell it does not offer.
    EXPECT_TRUE(chief_->GetReachSet().ContainsPos(to.x, to.y)) << to.x << "," << to.y;
  }
}

TEST_F(FieldAutoTurnTest, AHuntingUnitMovesThenAttacks) {
  chief_->SetYasenOrder(6);
  chief_->SetPos(10, 12);
  enemy_->SetPos(10, 6);
  enemy_->SetLastSeenPos(10, 6);  // spotted there, now beyond sight
  Prepare(chief_);
  RunAutoTurn(chief_);
  // No target and no enemy within reach: it evades first, then hunts.
  ASSERT_EQ(Ran().size(), 3u) << ::testing::PrintToString(Ran());
  EXPECT_EQ(Ran()[0].rfind("20/", 0), 0u);
  EXPECT_EQ(Ran()[1].rfind("2/", 0), 0u);
  EXPECT_TRUE(chief_->TestMark(kMarkMoved));
  // The unit started 6 cells away, so the move must have brought it nearer to where the enemy was
  // last seen.
  EXPECT_LT(chief_->GetPos().Distance(enemy_->GetPos()), 6);
  EXPECT_EQ(Ran().back().rfind("4/", 0), 0u);
}

}  // namespace
}  // namespace fieldturn
