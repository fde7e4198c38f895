// Whole field battles fought by the computer on both sides with prepared
// strategies: every strategy kind is used in some battle, a side uses at
// most one a day, and every use spends exactly one record.
#include <array>
#include <sstream>

#include "engine/Random.h"
#include "tests/war/FieldBattleHarness.h"
#include "war/field/YasenMainProcess.h"

namespace fieldturn {
namespace {

class FieldStrategySweepTest : public FieldBattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // Records of the kind for both sides (聖旨 only the defender may hold),
  // and what the kind needs of the field to be worth anything.
  void Prepare(int kind) {
    CWarManager& w = War();
    for (int side : {0, 3})
      if (kind != 47 || side == 3)
        for (int i = 0; i < 3; ++i) w.AddSakuryaku(kind - 28, side, -1, -1);
    for (int side : {0, 3})
      if (CWarButai* s = w.GetSideSangunButai(side)) s->GetBushou()->SetAbilityRaw(1, side == 0 ? 100 : 90);
    switch (kind) {
      case 33:
        // A flooded plain: everybody stands in the shallows.
        for (int y = 0; y < kWarMapSize; ++y)
          for (int x = 0; x < kWarMapSize; ++x) {
            CWarMapCell* c = GetWarYasenMap()->GetCell(x, y);
            if (c->GetTerrain() != kTerrainPeak && c->GetStructure() == kStructureNone) c->SetTerrain(kTerrainShallows);
          }
        break;
      case 39:
        for (int i = 0; i < kWarButaiSlots; ++i)
          if (CWarButai* u = w.GetButai(i); u->IsActive()) u->SetMark(kMarkBurning);
        break;
      case 41:
      case 42:
        w.GetWeather()->SetWeather(kind == 41 ? kWeatherHeavyRain : kWeatherCloudy);
        w.SetWeatherLock(kWarDays);
        break;
      case 43:
        AddAllies();
        break;
      case 46:
        // Points spent on stratagems: most units are low.
        for (int i = 0; i < kWarButaiSlots; ++i)
          if (CWarButai* u = w.GetButai(i); u->IsActive()) u->SetStratagemPoints(5);
        break;
      case 47:
        w.GetAttackerKunshu()->SetCourtContribution(250);
        w.GetDefenderKunshu()->SetCourtContribution(0);
        break;
      default:
        break;
    }
  }
  // An allied unit for each side, from a third and a fourth force.
  void AddAllies() {
    CWarManager& w = War();
    std::vector<CToshi*> others;
    for (int i = 0; i < kToshiCount && others.size() < 2; ++i) {
      CToshi* c = Data().GetToshi(i);
      if (!IsValidToshi(c) || !IsValidKunshu(c->GetKunshu())) continue;
      if (c->GetKunshu() == attackCity_->GetKunshu() || c->GetKunshu() == defenceCity_->GetKunshu()) continue;
      if (!others.empty() && others[0]->GetKunshu() == c->GetKunshu()) continue;
      others.push_back(c);
    }
    ASSERT_EQ(others.size(), 2u);
    const int kinds[2] = {2, 5};
    const int rows[2] = {15, 4};
    for (int j = 0; j < 2; ++j) {
      w.SetArmyToshi(kinds[j], others[j]);
      CBushou* b = Officer(others[j]->GetKunshu(), 0, 60, 30, 4000);
      ASSERT_TRUE(w.AddButai(b, kinds[j]));
      CWarButai* u = w.FindButaiOfBushou(b);
      u->SetRole(kRoleButaichou);
      for (int x = 0; x < kWarMapSize; ++x)
        if (!w.IsButaiAt(x, rows[j]) && !GetWarYasenMap()->GetCell(x, rows[j])->IsWater()) {
          u->SetState(kButaiOnField);
          u->SetPos(x, rows[j]);
          break;
        }
    }
    CKunshu* attacker = w.GetAttackerKunshu();
    CKunshu* defender = w.GetDefenderKunshu();
    defender->SetFriendship(others[1]->GetKunshu(), 0);
    attacker->SetFriendship(others[0]->GetKunshu(), 0);
    w.AssignActionOrder();
  }

  struct Sweep {
    std::array<int, 48> used{};
    std::string faults;
  };
  // Fights the built battle until it ends or the kind has been used and
  // its day is over; checks each step.
  void FightWatching(int kind, Sweep& sweep) {
    CWarManager& w = War();
    CFieldHost host(doc_.get());
    host.child = new CWarYasenProcess(&host);
    const auto records = [&](int side) {
      std::array<int, 48> n{};
      for (int i = 0; i < kWarSakuryakuSlots; ++i) {
        const CWarSakuryaku* r = w.GetSakuryaku(i);
        if (r->IsValid() && r->GetOwner() == side && r->GetKind() + 28 >= 33 && r->GetKind() + 28 <= 47)
          ++n[static_cast<std::size_t>(r->GetKind() + 28)];
      }
      return n;
    };
    const auto marked = [&](int side) {
      int n = 0;
      for (int i = 0; i < kWarButaiSlots; ++i) {
        const CWarButai* u = w.GetButai(i);
        if (u->HasBushou() && (side == 0 ? u->IsAttacker() : u->IsDefender()) && u->TestMark(kMarkStrategyUsed)) ++n;
      }
      return n;
    };
    std::array<std::array<int, 48>, 2> before{records(0), records(3)};
    int marks[2] = {marked(0), marked(3)};
    int today[2] = {0, 0};
    int day = w.GetDaysLeft();
    bool stopAtDayEnd = false;
    for (int steps = 0; !host.done && steps < 200000; ++steps) {
      host.Step();
      if (w.GetDaysLeft() != day) {
        day = w.GetDaysLeft();
        today[0] = today[1] = 0;
        marks[0] = marked(0), marks[1] = marked(3);
        if (stopAtDayEnd) break;
      }
      for (int s = 0; s < 2; ++s) {
        const auto now = records(s == 0 ? 0 : 3);
        int spent = 0;
        for (int k = 33; k <= 47; ++k) {
          const int d = before[s][static_cast<std::size_t>(k)] - now[static_cast<std::size_t>(k)];
          spent += d;
          if (d > 0) sweep.used[static_cast<std::size_t>(k)] += d;
        }
        const int m = marked(s == 0 ? 0 : 3);
        const int newMarks = m - marks[s];
        if (spent != std::max(newMarks, 0))
          sweep.faults += "side " + std::to_string(s) + " spent " + std::to_string(spent) + " for " +
                          std::to_string(newMarks) + " uses on day " + std::to_string(31 - day) + "\n";
        today[s] += spent;
        if (today[s] > 1) sweep.faults += "side " + std::to_string(s) + " used two on day " + std::to_string(31 - day) + "\n";
        before[s] = now;
        marks[s] = m;
      }
      if (sweep.used[static_cast<std::size_t>(kind)] > 0) stopAtDayEnd = true;
    }
  }
};

// Battles that last many days.
constexpr int kLongBattles[5] = {2, 11, 10, 16, 7};

TEST_P(FieldStrategySweepTest, EveryKindIsUsedOncePerSideAndDayAtMostForOneRecordEach) {
  const int kind = GetParam();
  Sweep sweep;
  // A few battles until the kind has been used (風向 scores 1 at best and
  // is taken one time in a hundred).
  for (int n = 0; n < 40 && sweep.used[static_cast<std::size_t>(kind)] == 0; ++n) {
    if (n > 0) {
      TearDown();
      attackCity_ = defenceCity_ = nullptr;
      SetUp();
    }
    BattleSetup setup = GoldenBattle((kind * 3 + n * 5) % 20);
    if (kind == 44) setup = GoldenBattle(n % 2 ? 8 : 3);  // reinforcements and relief
    if (kind == 40) {
      // Small armies that keep apart for many days: many cheap turns.
      setup = GoldenBattle(kLongBattles[n % 5]);
      setup.attackers = setup.defenders = 2;
    }
    if (kind == 44 && n % 2) setup.relief = 2;
    setup.seed += static_cast<std::uint32_t>(kind + 7 * n);
    Build(setup);
    ASSERT_FALSE(HasFatalFailure());
    Prepare(kind);
    ASSERT_FALSE(HasFatalFailure());
    FightWatching(kind, sweep);
  }
  EXPECT_GT(sweep.used[static_cast<std::size_t>(kind)], 0) << kind;
  EXPECT_EQ(sweep.faults, "");
}

INSTANTIATE_TEST_SUITE_P(Strategies, FieldStrategySweepTest, ::testing::Range(33, 48));

}  // namespace
}  // namespace fieldturn
