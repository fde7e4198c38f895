/*
 * Measures a complete automatic siege from the first day to its result, with set-up kept outside
 * the timing. The set-up makes a new global war manager over a reloaded scenario, and the siege
 * process and the day counter then work on that same manager. A root task runs the process as its
 * child, and the loop steps the root until it reports done.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameProcess.h"
#include "bench/BenchSupport.h"
#include "bench/WarBenchSupport.h"
#include "engine/Random.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/road/WarSiegeFlowProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {



// An automatic siege of 50 units, 25 a side, at the first city that has a
// neighbour of another force.
void BuildSiege(tavo::bench::CWarBenchDoc& doc) {
  doc.Reload();
  DestroyWarManager();
  CWarManager* war = CreateWarManager();
  CGameData& data = doc.Data();
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* d = data.GetToshi(i);
    if (!IsValidToshi(d) || !IsValidKunshu(d->GetKunshu())) continue;
    // The test on army 0 stops the search at the first fitting neighbour, which attacks as army 0
    // while the city d defends as army 3.
    for (int n = 0; n < d->CountNeighbours() && !IsValidToshi(war->GetArmyToshi(0)); ++n) {
      CToshi* a = d->GetNeighbour(n);
      if (IsValidToshi(a) && IsValidKunshu(a->GetKunshu()) && a->GetKunshu() != d->GetKunshu())
        war->SetArmyToshi(0, a), war->SetArmyToshi(3, d);
    }
    if (IsValidToshi(war->GetArmyToshi(0))) break;
  }
  war->GetDefenceCity()->SetDefence(800);
  war->GetDefenceCity()->SetFood(100000);
  war->GetAttackCity()->SetFood(100000);
  // Starting from kWarDays lets the benchmark take the days used as kWarDays less the days left.
  war->SetDaysLeft(kWarDays);
  war->SetSiegeStartDay(kWarDays);
  war->SetAttackerMorale(70);
  war->SetDefenderMorale(70);
  war->SetFlag(kWarAutoBattle);
  int placed = 0;
  for (int i = 0; i < kBushouCount && placed < 50; ++i) {
    CBushou* b = data.GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing()) continue;
    b->SetPlayerIndex(-1);
    // Even numbers attack and odd ones defend, so the sides stay level at 25 each.
    const int side = placed % 2;
    // Attackers cycle through 0 to 7; defenders repeat 0, 1, 4, 1, 0, 4.
    b->SetHeika(side == 0 ? (placed / 2) % 8 : (placed / 2) % 3 == 2 ? 4 : (placed / 2) % 2);
    // The strengths spread over 2000 to 7999: unit 16 gets 2000 + 6352 % 6000 = 2352.
    b->SetSoldiersRaw(2000 + (placed * 397) % 6000);
    // A refused officer leaves placed unchanged, so the next one takes the same number and side.
    if (!war->AddButai(b, side == 0 ? 0 : 3)) continue;
    CWarButai* u = war->FindButaiOfBushou(b);
    // Numbers 0 and 1 give each side its kRoleSoudaishou, 2 and 3 its kRoleSangun.
    u->SetRole(placed < 2 ? kRoleSoudaishou : placed < 4 ? kRoleSangun : kRoleButaichou);
    u->SetState(kButaiOnField);
    u->SetStamina(100);
    ++placed;
  }
  war->UpdatePlayerArmies();
  // The fixed seed gives each iteration the same random sequence.
  SetRandomSeed(4242);
}

// A whole automatic siege, day after day until its result.
void BM_SiegeOf50UnitsToItsEnd(benchmark::State& state) {
  tavo::bench::CWarBenchDoc doc;
  long long steps = 0, days = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildSiege(doc);
    state.ResumeTiming();
    tavo::bench::CBenchRoot root;
    auto* siege = new CWarKoujousenFlowProcess(&root, 1);
    root.child = siege;
    while (!root.done && steps < 100000000) root.Step(), ++steps;
    days += kWarDays - GetWarManager()->GetDaysLeft();
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
  state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
  DestroyWarManager();
}
BENCHMARK(BM_SiegeOf50UnitsToItsEnd)->Unit(benchmark::kMicrosecond);
const tavo::bench::Ratio kSiegeRatio("siege of 50 units to its end / field day of 50 units",
                                     "BM_SiegeOf50UnitsToItsEnd", "BM_FieldDayOf50Units");

}  // namespace
