// Field fire, traps, stratagem purchases, plan objectives and the surprise
// attack, on fixture wars of the sample world.
#include <set>
#include <utility>

#include "tests/war/WarRulesFixture.h"
#include "war/WarSakuryaku.h"

namespace warrules {
namespace {

using Cells = std::set<std::pair<int, int>>;

Cells CatchingCells(const CWarYasenMap& map) {
  Cells out;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x)
      if (map.GetCell(x, y)->IsCatchingFire()) out.insert({x, y});
  return out;
}

using FieldRulesTest = WarRulesTest;

TEST_F(FieldRulesTest, FireSpreadsToTheThreeCellsDownwindForEveryWind) {
  const Cells expected[8] = {
      {{11, 11}, {10, 11}, {9, 11}}, {{10, 11}, {9, 11}, {9, 10}},   {{9, 11}, {9, 10}, {9, 9}},
      {{9, 10}, {9, 9}, {10, 9}},    {{9, 9}, {10, 9}, {11, 9}},     {{10, 9}, {11, 9}, {11, 10}},
      {{11, 9}, {11, 10}, {11, 11}}, {{11, 10}, {11, 11}, {10, 11}},
  };
  for (int wind = 0; wind <= 8; ++wind) {
    CWarYasenMap& map = Field(kTerrainGrass);  // fire chance 80: 40 % a try
    War().GetWeather()->SetWind(wind);
    // Forty tries leave a downwind cell unlit with a chance of 0.6^40.
    for (int i = 0; i < 40; ++i) Host().SpreadFireFrom(10, 10);
    EXPECT_EQ(CatchingCells(map), wind == 8 ? Cells{} : expected[wind]) << "wind " << wind;
  }
  // At the map's edge the cells off the map are skipped.
  CWarYasenMap& map = Field(kTerrainGrass);
  War().GetWeather()->SetWind(0);
  for (int i = 0; i < 40; ++i) Host().SpreadFireFrom(19, 19);
  EXPECT_EQ(CatchingCells(map), Cells{});
}

TEST_F(FieldRulesTest, FiresBurnOutAndCatchAtTheTurnsFireStep) {
  struct Row {
    const char* name;
    int wind;
    int structure;
    bool unitOnCell;
  } rows[] = {
      {"no wind: a plain burns out and leaves nothing", kWindNone, kStructureNone, false},
      {"a bridge burns out: gone, its unit catches fire", kWindNone, kStructureBridge, true},
      {"the second bridge form burns the same", kWindNone, kStructureBridge2, true},
  };
  for (const Row& r : rows) {
    CWarYasenMap& map = Field(kTerrainPlain);
    War().GetWeather()->SetWind(r.wind);
    CWarMapCell* c = map.GetCell(10, 10);
    if (r.structure != kStructureNone) c->SetTerrain(kTerrainRiver);
    c->SetStructure(r.structure);
    c->SetBurning();
    CWarButai* u = nullptr;
    if (r.unitOnCell) u = Unit(Attacker(0), 0, 10, 10);
    PresenterRecord().ClearRecord();
    for (int i = 0; i < 200 && c->IsBurning(); ++i) Host().BurnOut(10, 10, 1);
    EXPECT_FALSE(c->IsBurning()) << r.name;
    EXPECT_EQ(c->GetStructure(), kStructureNone) << r.name;
    EXPECT_TRUE(CatchingCells(map).empty()) << r.name;
    if (u) {
      EXPECT_TRUE(u->TestMark(kMarkFireSpreads)) << r.name;
      // The bridge's river is water: the unit now burns on it at the step.
      Host().SpreadFire(0);
      EXPECT_TRUE(u->TestMark(kMarkBurning)) << r.name;
      EXPECT_FALSE(u->TestMark(kMarkFireSpreads)) << r.name;
      u->SetState(kButaiOut);
      u->SetPos(-1, -1);
    }
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown.size(), r.structure == kStructureNone ? 0u : 1u) << r.name;
    if (!shown.empty()) {
      EXPECT_NE(shown[0].find("橋樑被大火燒毀了"), std::string::npos) << shown[0];
    }
  }
}

TEST_F(FieldRulesTest, TheFireStepLightsCaughtLandButNeverWater) {
  CWarYasenMap& map = Field(kTerrainPlain);
  War().GetWeather()->SetWind(kWindNone);
  map.GetCell(3, 3)->SetCatchingFire();
  map.GetCell(4, 4)->SetTerrain(kTerrainSea);
  map.GetCell(4, 4)->SetCatchingFire();
  Host().SpreadFire(0);
  EXPECT_TRUE(map.GetCell(3, 3)->IsBurning());
  EXPECT_FALSE(map.GetCell(4, 4)->IsBurning());
  EXPECT_TRUE(CatchingCells(map).empty());
}

TEST_F(FieldRulesTest, HeavyRainPutsOutLandFiresAndOnlyActiveUnitsOnWater) {
  CWarYasenMap& map = Field(kTerrainPlain);
  map.GetCell(2, 2)->SetBurning();
  map.GetCell(5, 5)->SetTerrain(kTerrainRiver);
  map.GetCell(6, 6)->SetTerrain(kTerrainRiver);
  CWarButai* active = Unit(Attacker(0), 0, 5, 5);
  CWarButai* waiting = Unit(Attacker(1), 0, 6, 6);
  waiting->SetState(kButaiWaiting);
  for (CWarButai* u : {active, waiting}) u->SetMark(kMarkBurning);

  War().GetWeather()->SetWeather(kWeatherRain);  // only heavy rain douses
  Host().DouseAllFires();
  EXPECT_TRUE(map.GetCell(2, 2)->IsBurning());

  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  Host().DouseAllFires();
  EXPECT_FALSE(map.GetCell(2, 2)->IsBurning());
  EXPECT_FALSE(active->TestMark(kMarkBurning));
  EXPECT_TRUE(waiting->TestMark(kMarkBurning));
}

std::vector<std::pair<int, int>> g_checks;
bool g_sprung = false;
class CTrapCheck : public CWarProcess {
 public:
  CTrapCheck(CTask* parent, int x, int y) : CWarProcess(parent) { g_checks.push_back({x, y}); }
  void Run() override { SetNext(GetParent(), 0); }
};
CTask* MakeTrapCheck(CTask* parent, int x, int y) { return new CTrapCheck(parent, x, y); }

// A root that runs one step springing a cell, then notes it is back.
class CSpringStep : public CWarProcess {
 public:
  CSpringStep(CTask* parent, int x, int y) : CWarProcess(parent), m_x(x), m_y(y) {}
  void Run() override {
    g_sprung = SpringTrapAt(m_x, m_y);
    SetNext(GetParent(), 0);
  }
  int m_x, m_y;
};
class CSpringHost : public CGameProcess {
 public:
  explicit CSpringHost(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override {
    if (m_child) {
      CTask* c = m_child;
      m_child = nullptr;
      SetNext(c, 1);
      return;
    }
    done = true;
  }
  CTask* m_child = nullptr;
  bool done = false;
};

TEST_F(FieldRulesTest, TrapsBurnSpringAndAreBoughtFromTheBudgets) {
  CWarYasenMap& map = Field(kTerrainPlain);
  map.GetCell(7, 3)->SetTrap(2);
  map.GetCell(7, 3)->SetBurning();
  map.GetCell(1, 9)->SetTrap(0);
  map.GetCell(1, 9)->SetBurning();
  map.GetCell(4, 4)->SetBurning();  // no trap
  map.GetCell(8, 8)->SetTrap(1);    // not burning
  CWarMapNodeList cells;
  cells.AddPos(0, 0);
  EXPECT_EQ(Host().CollectBurningTrapCells(cells), 2);
  EXPECT_EQ(cells.GetHeadPos().x, 7);  // row by row
  EXPECT_EQ(cells.GetHeadPos().y, 3);

  // A check that makes no task springs nothing; one that makes it springs
  // only a trap cell.
  struct Row {
    bool maker;
    int x, y;
    bool sprung;
  } rows[] = {{false, 8, 8, false}, {true, 4, 4, false}, {true, -1, 4, false}, {true, 8, 8, true}};
  CFieldHooksTwin hooks;
  CUseTwin<CFieldHooks> useHooks(WarServices().fieldHooks, hooks);
  for (const Row& r : rows) {
    g_checks.clear();
    hooks.trapCheck = [&r](CTask* parent, int x, int y) { return r.maker ? MakeTrapCheck(parent, x, y) : nullptr; };
    CSpringHost host(doc_.get());
    g_sprung = false;
    host.m_child = new CSpringStep(&host, r.x, r.y);
    for (int i = 0; i < 20 && !host.done; ++i) host.Step();
    EXPECT_TRUE(host.done);
    EXPECT_EQ(g_sprung, r.sprung) << r.x << "," << r.y;
    EXPECT_EQ(g_checks.size(), r.sprung ? 1u : 0u);
  }

  // Records are bought while the owner's budget covers the cost.
  const int kind = 0;
  const int cost = CWarProcess::GetSakuryakuKindCost(kind);
  ASSERT_GT(cost, 0);
  War().SetAttackerBudget(cost);
  War().SetDefenderBudget(cost - 1);
  EXPECT_TRUE(Host().PlaceSakuryaku(kind, 0, 3, 3));
  EXPECT_EQ(War().GetAttackerBudget(), 0);
  EXPECT_FALSE(Host().PlaceSakuryaku(kind, 0, 3, 4));
  EXPECT_FALSE(Host().PlaceSakuryaku(kind, 3, 3, 5));
  EXPECT_EQ(War().GetDefenderBudget(), cost - 1);
  EXPECT_TRUE(War().HasSakuryaku(kind, 0));
  EXPECT_FALSE(War().HasSakuryaku(kind, 3));
  EXPECT_STREQ(CWarProcess::GetSakuryakuKindName(kind), CWarSakuryaku::GetSakuryakuName(kind));
  EXPECT_EQ(CWarProcess::GetSakuryakuKindCost(nullptr), 0);

  // With every record slot in use nothing is bought and the budget stays.
  for (int i = 0; i < kWarSakuryakuSlots; ++i)
    if (!War().GetSakuryaku(i)->IsValid()) War().AddSakuryaku(9, 3, -1, -1);
  War().SetDefenderBudget(1000);
  EXPECT_FALSE(Host().PlaceSakuryaku(kind, 3, 3, 6));
  EXPECT_EQ(War().GetDefenderBudget(), 1000);
}

TEST_F(FieldRulesTest, PlanMoraleIsPaidOnceByPlanDayAndChoice) {
  struct Row {
    const char* name;
    int chosen;
    std::vector<int> taken;
    int daysLeft;
    int awarded;  // -1 none
    int morale;
  } rows[] = {
      {"plan 0 on time", kPlanFront, {0, 1, 2, 5}, 20, 0, 40},
      {"plan 0 on day 20", kPlanFront, {0, 1, 2, 5}, 10, 0, 34},
      {"plan 3 on day 25 is due", kPlanSurround, {0, 1, 2, 3, 4}, 5, 3, 80},
      {"plan 3's set also takes plan 1's: 3 is tried first", kPlanFront, {0, 1, 2, 3, 4, 5}, 20, 0, 40},
      {"another plan's set falls: half", kPlanFront, {2, 3, 5}, 20, 1, 30},
      {"no plan chosen: half of the first taken", kPlanNone, {2, 4, 5}, 30, 2, 30},
      {"nothing taken", kPlanFront, {0, 1, 2}, 20, -1, 0},
  };
  for (const Row& r : rows) {
    CWarYasenMap& map = Field(kTerrainPlain);
    CWarManager& w = War();
    w.ClearFlag(kWarPlanAchieved);
    w.SetAchievedPlan(kPlanNone);
    w.SetAttackPlan(r.chosen);
    w.SetDaysLeft(r.daysLeft);
    w.SetAttackerMorale(50);
    w.SetDefenderMorale(50);
    for (int k : r.taken) map.GetObjective(k)->SetOwner(0);
    PresenterRecord().ClearRecord();
    EXPECT_EQ(Host().CheckPlanObjectives(1), r.awarded >= 0 ? 1 : 0) << r.name;
    EXPECT_EQ(w.GetAchievedPlan(), r.awarded >= 0 ? r.awarded : kPlanNone) << r.name;
    EXPECT_EQ(w.GetAttackerMorale(), std::min(100, 50 + r.morale)) << r.name;
    EXPECT_EQ(w.GetDefenderMorale(), std::max(0, 50 - r.morale)) << r.name;
    // Paid once: a second check changes nothing and shows nothing more.
    EXPECT_EQ(Host().CheckPlanObjectives(1), r.awarded >= 0 ? 1 : 0) << r.name;
    EXPECT_EQ(w.GetAttackerMorale(), std::min(100, 50 + r.morale)) << r.name;
    EXPECT_EQ(PresenterRecord().Entries().size(), r.awarded >= 0 ? 1u : 0u) << r.name;
  }
  // The announcement names the plan and both morales.
  EXPECT_EQ(War().GetAttackerMorale(), 50);
  War().ClearFlag(kWarPlanAchieved);
  War().SetAttackPlan(kPlanFront);
  War().SetDaysLeft(10);
  for (int k : {0, 1, 2, 5}) GetWarYasenMap()->GetObjective(k)->SetOwner(0);
  PresenterRecord().ClearRecord();
  Host().CheckPlanObjectives(1);
  const std::string text = Shown().at(0);
  EXPECT_NE(text.find(Utf8(CWarManager::GetPlanName(kPlanFront))), std::string::npos) << text;
  EXPECT_NE(text.find("84"), std::string::npos) << text;
  EXPECT_NE(text.find("16"), std::string::npos) << text;
  // Silent without announce.
  War().ClearFlag(kWarPlanAchieved);
  PresenterRecord().ClearRecord();
  Host().CheckPlanObjectives(0);
  EXPECT_TRUE(PresenterRecord().Entries().empty());
}

// The manager's plan test and the award ask one question: without a field
// nothing was taken, with one a plan is achieved once the defender holds
// none of its objectives.
TEST_F(FieldRulesTest, PlanChecksAgreeWithAndWithoutAField) {
  DestroyWarYasenMap();
  War().ClearFlag(kWarPlanAchieved);
  War().SetAttackPlan(kPlanFront);
  for (int plan = 0; plan < 4; ++plan) EXPECT_FALSE(War().IsAttackPlanAchieved(plan)) << plan;
  EXPECT_EQ(Host().CheckPlanObjectives(0), 0);
  EXPECT_FALSE(War().TestFlag(kWarPlanAchieved));

  CWarYasenMap& map = Field(kTerrainPlain);
  for (int k : {2, 3, 5}) map.GetObjective(k)->SetOwner(0);
  for (int plan = 0; plan < 4; ++plan) EXPECT_EQ(War().IsAttackPlanAchieved(plan), plan == 1) << plan;
  EXPECT_EQ(Host().CheckPlanObjectives(0), 1);
  EXPECT_EQ(War().GetAchievedPlan(), 1);
}

TEST_F(FieldRulesTest, ComputerAttackersMarchOnTheOpenObjectivesOfThePlan) {
  struct Row {
    const char* name;
    int plan;
    std::vector<int> takenOrOccupied;
    int first, next;  // objective indexes, -1 null
  } rows[] = {
      {"plan 0 from the start", kPlanFront, {}, 2, 0},
      {"plan 0, centre taken", kPlanFront, {2}, 0, 1},
      {"plan 0, one open left: the rear next", kPlanFront, {2, 0}, 1, 5},
      {"plan 3 order", kPlanSurround, {2, 0}, 3, 4},
      {"plan 1 all taken", kPlanRight, {2, 3}, 5, 5},
      {"everything taken", kPlanRight, {2, 3, 5}, -1, -1},
      {"no plan: the centre, then only the rear", kPlanNone, {}, 2, 5},
      {"a plan value out of range acts as none", 9, {2}, 5, 5},
  };
  for (const Row& r : rows) {
    CWarYasenMap& map = Field(kTerrainPlain);
    War().SetAttackPlan(r.plan);
    for (int k : r.takenOrOccupied) map.GetObjective(k)->SetOwner(0);
    CWarButai* u = War().GetButai(0);
    const auto index = [&](CWarObjective* o) {
      for (int k = 0; k < kWarObjectives; ++k)
        if (map.GetObjective(k) == o) return k;
      return -1;
    };
    EXPECT_EQ(index(CWarProcess::FirstPlanObjective(u)), r.first) << r.name;
    EXPECT_EQ(index(CWarProcess::NextPlanObjective(u)), r.next) << r.name;
  }
  // Another unit standing on an objective closes it; the asking unit does not.
  CWarYasenMap& map = Field(kTerrainPlain);
  War().SetAttackPlan(kPlanFront);
  const CWarMapPos at = map.GetObjective(2)->GetPos();
  CWarButai* other = Unit(Attacker(0), 0, at.x, at.y);
  CWarButai* self = Unit(Attacker(1), 0, 10, 10);
  EXPECT_EQ(CWarProcess::GetOpenObjective(2, self), nullptr);
  EXPECT_EQ(CWarProcess::GetOpenObjective(2, other), map.GetObjective(2));
  EXPECT_EQ(CWarProcess::GetOpenObjective(6, self), nullptr);  // the camp: the attacker's
  EXPECT_EQ(CWarProcess::GetOpenObjective(7, self), nullptr);  // no such objective
}

TEST_F(FieldRulesTest, SurpriseAttackChance) {
  CWarManager& w = War();
  CWarButai* aChief = Unit(Officer(attackCity_->GetKunshu(), 0, 60, 30, 6000), 0, 5, 15, kRoleSoudaishou);
  CWarButai* dChief = Unit(Officer(defenceCity_->GetKunshu(), 0, 60, 90, 2000), 3, 5, 5, kRoleSoudaishou);
  (void)aChief;
  struct Row {
    const char* name;
    int weather;
    int defenderSoldiers;
    bool knowsPlan;
    int chance;
  } rows[] = {
      // 90/3 - 30/3 + 6000/2000 + W
      {"fair", kWeatherFair, 2000, false, 30 - 10 + 3 + 1},
      {"heavy rain, plan known", kWeatherHeavyRain, 2000, true, 30 - 10 + 3 + 30 + 20},
      {"snow, ratio capped at 10", kWeatherSnow, 500, false, 30 - 10 + 10 + 15},
      {"unset weather", kWeatherUnset, 3000, false, 30 - 10 + 2 + 0},
      {"no soldiers in the defending main army: ratio at its cap", kWeatherCloudy, 0, false, 30 - 10 + 10 + 5},
      {"more defenders than attackers never succeeds", kWeatherHeavyRain, 6001, true, 0},
  };
  for (const Row& r : rows) {
    w.GetWeather()->SetWeather(r.weather);
    dChief->SetHeishi(r.defenderSoldiers);
    if (r.knowsPlan)
      w.SetFlag(kWarDefenderKnowsPlan);
    else
      w.ClearFlag(kWarDefenderKnowsPlan);
    EXPECT_EQ(CWarProcess::GetSurpriseAttackChance(), r.chance) << r.name;
  }
  // A staff officer advises in place of the commander-in-chief.
  w.GetWeather()->SetWeather(kWeatherFair);
  w.ClearFlag(kWarDefenderKnowsPlan);
  dChief->SetHeishi(2000);
  Unit(Officer(attackCity_->GetKunshu(), 1, 60, 90, 0), 0, 6, 15, kRoleSangun);
  EXPECT_EQ(CWarProcess::GetSurpriseAttackChance(), 30 - 30 + 3 + 1);
}

}  // namespace
}  // namespace warrules
