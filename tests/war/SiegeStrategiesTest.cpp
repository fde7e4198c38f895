// The siege's strategies and stratagems: their chance rules, their effects
// on the castle, the men and the cities, the record and the side's strategy
// of the day they spend, the conscription's question in the strategy menu,
// and a seeded sweep of computer sieges in which every side has records.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Random.h"
#include "tests/support/TestServices.h"
#include "tests/war/SiegeHarness.h"
#include "war/WarWeather.h"
#include "war/siege/SiegeStratagems.h"
#include "war/siege/SiegeStrategies.h"
#include "world/Koutei.h"

namespace siegetest {
namespace {

class SiegeStrategiesTest : public SiegeTest {
 protected:
  void SetUp() override {
    SiegeTest::SetUp();
    if (HasFatalFailure()) return;
    PickCastle(0);
    War().SetDaysLeft(30);
    War().SetSiegeStartDay(30);
    War().SetAttackerMorale(70);
    War().SetDefenderMorale(70);
    War().SetFlag(kWarAutoBattle);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
    defenceCity_->SetDefence(500);
  }
  CWarButai* Unit(bool attacker, int n, int role, int intelligence, int soldiers = 3000) {
    CBushou* b = attacker ? Attacker(n) : Defender(n);
    b->SetAbilityRaw(1, intelligence);
    b->SetBaseAbilityRaw(1, intelligence);
    return SiegeUnit(b, attacker ? 0 : 3, 0, soldiers, role);
  }
  // Runs the command made under a host to its end.
  template <class Make>
  void RunCommand(Make make) {
    CSiegeHost host(doc_.get());
    ASSERT_GT(RunTask(make(&host), host, 500), 0);
  }
  void RunKind(int kind, CWarButai* unit) {
    RunCommand([&](CTask* host) { return MakeWarCommand(kWarBattleSiege, kind, host, unit, 0); });
  }
  bool HasRecord(int kind, int owner) { return War().HasSakuryaku(kind - 28, owner); }
};

TEST(SiegeStrategyRules, SuccessLevelsAndChances) {
  for (auto [x, level] : {std::pair{0, 0}, {59, 0}, {60, 1}, {99, 1}, {100, 2}, {119, 2}, {120, 3}, {400, 3}})
    EXPECT_EQ(siegestrat::LevelOf(x), level) << x;
  // 水攻: 30 more in heavy rain, 15 in rain.
  EXPECT_EQ(CWarKoujousenSuikouCommand::GetChance(kWeatherFair, 40, 50), 10);
  EXPECT_EQ(CWarKoujousenSuikouCommand::GetChance(kWeatherRain, 40, 50), 25);
  EXPECT_EQ(CWarKoujousenSuikouCommand::GetChance(kWeatherHeavyRain, 40, 50), 40);
  // 煽動: no malus at order 50, a player's standing 100 gains 25.
  EXPECT_EQ(CWarKoujousenSendouCommand::GetChance(40, 50, 50, 0), 10);
  EXPECT_EQ(CWarKoujousenSendouCommand::GetChance(40, 50, 80, 0), 0);
  EXPECT_EQ(CWarKoujousenSendouCommand::GetChance(40, 50, 50, 100), 35);
  // 地道 against a defence of 2500 loses 50 points; 聲擊 with 30 days gains 90.
  EXPECT_EQ(CWarKoujousenChidouCommand::GetChance(100, 2500, 50), 50);
  EXPECT_EQ(CWarKoujousenChidouCommand::GetChance(100, 0, 50), 100);
  EXPECT_EQ(CWarKoujousenSeigekiCommand::GetChance(0, 30, 0), 90);
  EXPECT_EQ(CWarKoujousenSeigekiCommand::GetChance(20, 1, 50), 0);
  // 空城 with 3A/2 <= D: 30 - 3n, none at ten units.
  EXPECT_EQ(CWarKoujousenKuujouCommand::GetChance(40, 60, 3), 21);
  EXPECT_EQ(CWarKoujousenKuujouCommand::GetChance(40, 60, 10), 0);
  for (auto [days, left] : {std::pair{1, 1}, {2, 1}, {30, 20}})
    EXPECT_EQ(CWarKoujousenKuujouCommand::ShortenedDays(days), left) << days;
  // 燒糧: fair weather halves (truncated) what rain gives.
  EXPECT_EQ(CWarKoujousenShouryouCommand::RawChance(kWeatherRain, 60, 3, 50), 31);
  EXPECT_EQ(CWarKoujousenShouryouCommand::RawChance(kWeatherFair, 60, 3, 50), 15);
  EXPECT_EQ(CWarKoujousenShouryouCommand::RawChance(kWeatherSnow, 60, 3, 50), 31);
  // 偽報 never works when the defender is not cleverer.
  EXPECT_EQ(CWarKoujousenGihouCommand::GetChance(80, 80), 0);
  EXPECT_EQ(CWarKoujousenGihouCommand::GetChance(70, 90), 0);
  // 內亂 with B = 20 starts from (20 - 50) / 6 = -5.
  EXPECT_EQ(CWarKoujousenNairanCommand::GetChance(20, 0, 0), 25);
  EXPECT_EQ(CWarKoujousenNairanCommand::GetChance(100, 100, 3), 37);
  // 幻術 never takes a unit's last soldier.
  EXPECT_EQ(CWarKoujousenGenjutsuCommand::IllusionLoss(1000, 2), 110);
  EXPECT_EQ(CWarKoujousenGenjutsuCommand::IllusionLoss(5, 2), 0);
  EXPECT_EQ(CWarKoujousenGenjutsuCommand::IllusionLoss(1, 0), 0);
}

// 掠奪 of a city under a hundred people rolls nothing and takes factor 1.
TEST(SiegeStrategyRules, PlunderOfAnEmptyCountrysideDrawsNothing) {
  SetRandomSeed(7);
  const int before = RandomInt(1000);
  SetRandomSeed(7);
  EXPECT_EQ(CWarKoujousenRyakudatsuCommand::RollFactor(99, 50000, 100), 1);
  EXPECT_EQ(RandomInt(1000), before) << "no draw";
}

// A success that brings the wall to 0 ends the siege with the castle's
// fall (4) once the stratagem finishes; the record and the day's strategy
// are spent.
TEST_F(SiegeStrategiesTest, WallStratagemsBreakingTheLastOfTheWallTakeTheCastle) {
  for (int kind : {48, 53}) {
    SCOPED_TRACE(kind);
    War().SetResult(kWarUndecided);
    War().ClearFlag(kWarAttackerStrategyUsed);
    defenceCity_->SetDefence(8);
    if (!War().FindButaiOfBushou(Attacker(0))) {
      Unit(true, 0, kRoleSoudaishou, 60);
      Unit(true, 1, kRoleSangun, 100);
      Unit(false, 0, kRoleSoudaishou, 1);
    }
    CWarButai* staff = War().GetAttackerSangunButai();
    War().AddSakuryaku(kind - 28, 0, -1, -1);
    std::unique_ptr<CWarCommand> probe(MakeWarCommand(kWarBattleSiege, kind, nullptr, staff, 0));
    ASSERT_TRUE(probe->Check(-1));
    RunKind(kind, staff);
    EXPECT_EQ(War().GetDefenceCityWall(), 0);
    EXPECT_EQ(War().GetResult(), 4);
    EXPECT_FALSE(HasRecord(kind, 0));
    EXPECT_TRUE(War().TestFlag(kWarAttackerStrategyUsed));
    EXPECT_FALSE(probe->Check(-1)) << "one a side and day";
  }
}

TEST_F(SiegeStrategiesTest, AFloodNeedsWaterAndItsMoraleLossIsTestedFirst) {
  Unit(true, 0, kRoleSoudaishou, 60);
  CWarButai* staff = Unit(true, 1, kRoleSangun, 100);
  Unit(false, 0, kRoleSoudaishou, 1);
  War().AddSakuryaku(49 - 28, 0, -1, -1);
  defenceCity_->SetFeature(0);
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  CWarKoujousenSuikouCommand dry(nullptr, staff, 0, nullptr);
  EXPECT_FALSE(dry.Check(-1));
  defenceCity_->SetFeature(4);
  EXPECT_TRUE(dry.Check(-1));
  defenceCity_->SetDefence(10);
  War().SetDefenderMorale(2);
  RunCommand([&](CTask* host) { return new CWarKoujousenSuikouCommand(host, staff, 0, nullptr); });
  EXPECT_EQ(War().GetDefenceCityWall(), 0);
  EXPECT_EQ(War().GetDefenderMorale(), 0);
  EXPECT_EQ(War().GetResult(), 2) << "morale is tested before the wall";
}

TEST_F(SiegeStrategiesTest, ConscriptionNeedsPeopleAndSpreadsByWeight) {
  CWarButai* chief = Unit(false, 0, kRoleSoudaishou, 50, 100);
  CWarButai* staff = Unit(false, 1, kRoleSangun, 50, 100);
  CWarButai* relief = Unit(false, 2, kRoleButaichou, 50, 100);
  relief->SetArmyKind(4);
  Unit(true, 0, kRoleSoudaishou, 50);
  defenceCity_->SetFood(300000);
  defenceCity_->SetPopulation(50000);
  EXPECT_LE(CWarKoujousenChouheiCommand::ConscriptionCapacity(), 0);
  War().AddSakuryaku(58 - 28, 3, -1, -1);
  EXPECT_FALSE(CWarKoujousenChouheiCommand(nullptr, staff, 0, nullptr).Check(-1));
  defenceCity_->SetPopulation(60000);
  EXPECT_EQ(CWarKoujousenChouheiCommand::ConscriptionCapacity(), 10000);
  defenceCity_->SetFood(9000);
  EXPECT_EQ(CWarKoujousenChouheiCommand::ConscriptionCapacity(), 3000);
  // Weights 4, 2 and 1 share 1000 as 571, 285 and 142; the 2 left go to
  // the commander, first in the order of distribution.
  const int before[3] = {chief->GetHeishi(), staff->GetHeishi(), relief->GetHeishi()};
  EXPECT_EQ(CWarKoujousenChouheiCommand::Distribute(1000), 1000);
  EXPECT_EQ(chief->GetHeishi() - before[0], 573);
  EXPECT_EQ(staff->GetHeishi() - before[1], 285);
  EXPECT_EQ(relief->GetHeishi() - before[2], 142);
  EXPECT_TRUE(CWarKoujousenChouheiCommand::ConscriptOrderBefore(staff, chief));
  EXPECT_FALSE(CWarKoujousenChouheiCommand::ConscriptOrderBefore(chief, staff));
}

// 內亂 against a side of one unit led by its commander names him twice.
TEST_F(SiegeStrategiesTest, UnrestAgainstOneUnitNamesItsCommanderTwice) {
  Unit(true, 0, kRoleSoudaishou, 60);
  CWarButai* staff = Unit(true, 1, kRoleSangun, 100);
  CWarButai* lone = Unit(false, 0, kRoleSoudaishou, 10);
  War().AddSakuryaku(59 - 28, 0, -1, -1);
  const int soldiers = lone->GetHeishi();
  CSiegeHost host(doc_.get());
  auto* c = new CWarKoujousenNairanCommand(&host, staff, 0, nullptr);
  host.child = c;
  for (int i = 0; i < 3 && c->GetState() != 1003; ++i) host.Step();
  EXPECT_EQ(c->GetFirstTarget(), lone->GetBushou());
  EXPECT_EQ(c->GetSecondTarget(), lone->GetBushou());
  for (int i = 0; i < 50 && !host.done; ++i) host.Step();
  EXPECT_EQ(lone->GetHeishi(), soldiers - soldiers * 8 / 100) << "the chance is 100";
  EXPECT_FALSE(HasRecord(59, 0));
}

// 幻術 takes soldiers without a number of its own: after its speeches the
// confused units' counts before and after are told, as every other loss.
TEST_F(SiegeStrategiesTest, AnIllusionTellsWhatEachConfusedUnitLost) {
  War().ClearFlag(kWarAutoBattle);
  War().GetWeather()->SetWeather(kWeatherCloudy);
  War().SetDefenderMorale(0);
  Unit(true, 0, kRoleSoudaishou, 60);
  CWarButai* staff = Unit(true, 1, kRoleSangun, 100);
  CWarButai* enemy = Unit(false, 0, kRoleSoudaishou, 10);
  enemy->GetBushou()->SetBravery(0);
  War().AddSakuryaku(42 - 28, 0, -1, -1);
  PresenterRecord().ClearRecord();
  RunCommand([&](CTask* host) { return new CWarKoujousenGenjutsuCommand(host, staff, 1, nullptr); });
  ASSERT_TRUE(enemy->IsConfused()) << "the chance is 100";
  ASSERT_LT(enemy->GetHeishi(), 3000);
  const std::string name = warrules::Utf8(enemy->GetBushou()->GetName());
  const std::string after = std::to_string(enemy->GetHeishi());
  bool told = false;
  for (const std::string& line : PresenterRecord().Lines()) {
    const std::string text = warrules::Utf8(line);
    told = told || (text.find(name) != std::string::npos && text.find("3000") != std::string::npos &&
                    text.find(after) != std::string::npos);
  }
  EXPECT_TRUE(told);
}

// The side's staff officer acts; without one, its commander's wits count,
// but 造謠 counts none. A confused unit uses nothing.
TEST_F(SiegeStrategiesTest, StrategistAndConfusion) {
  CWarButai* chief = Unit(true, 0, kRoleSoudaishou, 80);
  CWarButai* enemy = Unit(false, 0, kRoleButaichou, 40);
  Unit(false, 1, kRoleSoudaishou, 90);
  enemy->GetBushou()->SetDuty(8);
  War().AddSakuryaku(35 - 28, 0, -1, -1);
  War().AddSakuryaku(36 - 28, 0, -1, -1);
  CWarKoujousenManbaCommand insult(nullptr, chief, 0, nullptr);
  EXPECT_EQ(insult.GetChance(), 2 * 80 - 2 * 90 + 20);
  CWarKoujousenZouyouCommand rumour(nullptr, chief, 0, nullptr);
  EXPECT_EQ(rumour.PickTarget(), enemy);
  EXPECT_EQ(rumour.GetChance(enemy), 0) << "no staff officer: 0 - 0 - 0 - 40";
  Unit(true, 1, kRoleSangun, 100);
  EXPECT_EQ(rumour.GetChance(enemy), 90);
  EXPECT_TRUE(insult.Check(-1));
  chief->SetMark(kMarkConfused);
  EXPECT_FALSE(insult.Check(-1));
}

// 造謠 with nobody in the enemy's main army ends without effect and spends
// the record (暗殺 is not open without an enemy on the field).
TEST_F(SiegeStrategiesTest, RumourWithoutTargetSpendsTheRecord) {
  CWarButai* staff = Unit(true, 0, kRoleSangun, 90);
  CWarButai* gone = Unit(false, 0, kRoleSoudaishou, 40);
  CWarButai* relief = Unit(false, 1, kRoleButaichou, 40);
  relief->SetArmyKind(4);
  War().AddSakuryaku(35 - 28, 0, -1, -1);
  gone->SetState(kButaiWithdrawn);
  const int soldiers = relief->GetHeishi();
  RunKind(35, staff);
  EXPECT_FALSE(HasRecord(35, 0));
  EXPECT_TRUE(War().TestFlag(kWarAttackerStrategyUsed));
  EXPECT_EQ(relief->GetHeishi(), soldiers);
  EXPECT_TRUE(relief->IsActive());
}

// The strategy menu's 徵兵 asks about the food first; a no shows the menu
// again.
TEST_F(SiegeStrategiesTest, ConscriptionRefusedReopensTheStrategyMenu) {
  War().ClearFlag(kWarAutoBattle);
  CWarButai* chief = Unit(false, 0, kRoleSoudaishou, 50, 100);
  CWarButai* staff = Unit(false, 1, kRoleSangun, 50, 100);
  Unit(true, 0, kRoleSoudaishou, 50);
  defenceCity_->SetPopulation(80000);
  War().AddSakuryaku(58 - 28, 3, -1, -1);
  int shown = 0;
  CSiegeScreenTwin menus;
  menus.menuAnswer = [&shown](int idd, CWarButai*) { return idd == 203 && ++shown == 1 ? 125 : 2; };
  const CUseTwin<CSiegeScreen> use(WarServices().siegeScreen, menus);
  PresenterRecord().answers = {0};
  CWarKoujousenDefAutoOrderProcess phase(root_.get(), 1, nullptr);
  EXPECT_EQ(phase.RunStrategyMenu(staff, chief, 1), nullptr);
  EXPECT_EQ(shown, 2);
  shown = 0;
  PresenterRecord().answers = {1};
  std::unique_ptr<CWarCommand> c(phase.RunStrategyMenu(staff, chief, 1));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetKind(), 58);
}

// Computer sieges with records for every kind on both sides: each use
// spends one record, a side uses at most one a day, and every kind comes up.
TEST_F(SiegeStrategiesTest, SeededSweepUsesEveryKind) {
  std::map<int, int> used;
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    TearDown();
    SetUp();
    SiegeSetup s = GoldenSiege(n);
    s.defenceFood = 100000;
    s.attackFood = 100000;
    Build(s);
    defenceCity_->SetFeature(4);
    defenceCity_->SetPopulation(200000);
    War().GetWeather()->SetWeather(n % 3 == 0 ? kWeatherHeavyRain : n % 3 == 1 ? kWeatherCloudy : kWeatherFair);
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = War().GetButai(i);
      if (!u->HasBushou()) continue;
      u->GetBushou()->SetAbilityRaw(1, 100);
      u->GetBushou()->SetHealth(3);
      u->SetWounded(200);
    }
    // Later armies: allies on the field for 反間, reinforcements on the
    // road for 急援.
    for (int side : {0, 3}) {
      CWarButai* last = nullptr;
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = War().GetButai(i);
        if (u->IsActive() && u->GetArmyKind() == side && u->GetRole() == kRoleButaichou) last = u;
      }
      if (!last) continue;
      if (n % 2 == 0) {
        last->SetArmyKind(side + 2);
      } else {
        last->SetArmyKind(side + 1);
        last->SetState(kButaiWaiting);
        last->SetArrivalDay(5);
      }
    }
    for (int kind = 35; kind <= 59; ++kind)
      for (int owner : {0, 3}) {
        const int rk = kind - 28;
        if (!(owner == 0 ? CWarSakuryaku::IsAttackerKind(rk) : CWarSakuryaku::IsDefenderKind(rk))) continue;
        War().AddSakuryaku(rk, owner, -1, -1);
      }
    std::multiset<int> before;
    for (int i = 0; i < kWarSakuryakuSlots; ++i)
      if (War().GetSakuryaku(i)->IsValid())
        before.insert(War().GetSakuryaku(i)->GetKind() * 10 + War().GetSakuryaku(i)->GetOwner());
    const SiegeOutcome out = Fight(20000);
    ASSERT_FALSE(out.watchdog) << out.trace;
    std::multiset<int> after;
    for (int i = 0; i < kWarSakuryakuSlots; ++i)
      if (War().GetSakuryaku(i)->IsValid())
        after.insert(War().GetSakuryaku(i)->GetKind() * 10 + War().GetSakuryaku(i)->GetOwner());
    int spent[2] = {0, 0};
    for (int key : before) {
      if (after.count(key)) continue;
      ++used[key / 10 + 28];
      ++spent[key % 10 == 0 ? 0 : 1];
    }
    const int days = out.days + 1;
    EXPECT_LE(spent[0], days);
    EXPECT_LE(spent[1], days);
    EXPECT_EQ(static_cast<int>(before.size() - after.size()), spent[0] + spent[1]) << "one record a use";
  }
  std::string missing;
  for (int kind = 35; kind <= 59; ++kind)
    if (!used.count(kind)) missing += " " + std::to_string(kind);
  EXPECT_TRUE(missing.empty()) << "kinds never used:" << missing;
}

}  // namespace
}  // namespace siegetest

namespace siegetest {
namespace {

// 急援: an army due tomorrow cannot be hurried; one due in three days is
// called with the strategist's INT - 20.
TEST_F(SiegeStrategiesTest, UrgentReliefNeedsAnArmyDueLaterThanTomorrow) {
  CWarButai* staff = Unit(true, 0, kRoleSangun, 70);
  Unit(false, 0, kRoleSoudaishou, 50);
  CWarButai* later = Unit(true, 1, kRoleButaichou, 50);
  later->SetArmyKind(1);
  later->SetState(kButaiWaiting);
  War().AddSakuryaku(44 - 28, 0, -1, -1);
  CWarKoujousenKyuuenCommand relief(nullptr, staff, 0, nullptr);
  later->SetArrivalDay(29);
  EXPECT_FALSE(relief.Check(-1));
  later->SetArrivalDay(27);
  EXPECT_TRUE(relief.Check(-1));
  EXPECT_EQ(relief.GetCallChance(CWarKoujousenKyuuenCommand::ArmyArrival(1)), 70 - 20);
}

// 聖旨 against an attacker of the top court rank changes nothing but still
// spends the record.
TEST_F(SiegeStrategiesTest, AnEdictAgainstTheTopRankIsIgnored) {
  CWarButai* chief = Unit(true, 0, kRoleSoudaishou, 50);
  CWarButai* staff = Unit(false, 0, kRoleSangun, 100);
  Unit(false, 1, kRoleSoudaishou, 50);
  Data().GetKoutei(0)->SetToshi(defenceCity_);
  attackCity_->GetKunshu()->SetRank(Data().GetRank(0));
  War().AddSakuryaku(47 - 28, 3, -1, -1);
  RunKind(47, staff);
  EXPECT_TRUE(chief->IsActive());
  EXPECT_FALSE(War().TestFlag(kWarAutoDecided));
  EXPECT_FALSE(HasRecord(47, 3));
  EXPECT_TRUE(War().TestFlag(kWarDefenderStrategyUsed));
}

}  // namespace
}  // namespace siegetest

namespace siegetest {
namespace {

// The siege view as the stratagems see it: every scene asked is noted, and
// scenes end at once.
struct SceneLog : CSiegeScreenTwin {
  std::vector<std::pair<int, int>> scenes;
  bool IsCurrent() const override { return true; }
  bool Play(int scene, CWarButai*, CWarButai*, const CWarButaiList*, int flag) override {
    scenes.emplace_back(scene, flag);
    return true;
  }
  bool AreAnimationsDone() const override { return true; }
};

// With battle animations off, 挖牆 skips its digging, 聲擊 only its first
// scene, and 水攻 still shows its flood.
TEST_F(SiegeStrategiesTest, ScenesKeptWithAnimationsOff) {
  SceneLog view;
  const CUseTwin<CSiegeScreen> use(WarServices().siegeScreen, view);
  War().ClearFlag(kWarAutoBattle);
  Data().GetGameRecord()->SetBattleAnimationOff();
  Unit(true, 0, kRoleSoudaishou, 60);
  CWarButai* staff = Unit(true, 1, kRoleSangun, 100);
  Unit(false, 0, kRoleSoudaishou, 1);
  defenceCity_->SetFeature(4);
  const auto run = [&](int kind) {
    War().ClearFlag(kWarAttackerStrategyUsed);
    War().AddSakuryaku(kind - 28, 0, -1, -1);
    view.scenes.clear();
    RunCommand([&](CTask* host) {
      CWarCommand* c = MakeWarCommand(kWarBattleSiege, kind, host, staff, 0);
      c->SetShowMessages(true);
      return c;
    });
    std::vector<int> kinds;
    for (auto [scene, flag] : view.scenes) kinds.push_back(scene == kSiegeSceneFeint ? 100 + flag : scene);
    return kinds;
  };
  EXPECT_EQ(run(48), std::vector<int>{}) << "no digging";
  EXPECT_EQ(run(53), (std::vector<int>{102, 103, 104})) << "the feint without its first scene";
  EXPECT_TRUE(Said(warrules::Utf8(defenceCity_->GetName()) + "的守軍不得安寧"));
  EXPECT_TRUE(Said("城牆自己倒下來"));
  EXPECT_EQ(run(49), std::vector<int>{kSiegeSceneFloodAttack});
  Data().GetGameRecord()->ClearBattleAnimationOff();
  EXPECT_EQ(run(48), std::vector<int>{kSiegeSceneDig});
}

}  // namespace
}  // namespace siegetest
