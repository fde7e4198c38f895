/*
 * Times a battle fought to its end by computer-run units. Each iteration rebuilds the war with the
 * clock paused, then steps a task tree until its root reports done. The war manager and field map
 * are shared through global accessors, so the builder destroys and recreates them before each
 * battle, and the benchmark destroys the last pair after its loop.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameProcess.h"
#include "bench/BenchSupport.h"
#include "bench/WarBenchSupport.h"
#include "engine/Random.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/field/YasenButaiTurn.h"
#include "war/road/WarYasenSetupProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/SaveFile.h"

namespace {



// 25 units a side, all waiting to be lined up, every unit computer-run;
// no ruler takes part, so that no single capture ends the battle.
void BuildAutoWar(tavo::bench::CWarBenchDoc& doc) {
  doc.Reload();
  DestroyWarYasenMap();
  DestroyWarManager();
  CWarManager* war = CreateWarManager();
  CreateWarYasenMap()->MakeBareField();
  war->GetWeather()->SetWeather(0);
  war->GetWeather()->SetWind(2);
  war->SetAttackerMorale(70);
  war->SetDefenderMorale(70);
  war->SetAttackPlan(0);
  war->SetDefencePlan(4);
  int placed = 0;
  for (int i = 0; i < kBushouCount && placed < 50; ++i) {
    CBushou* b = doc.Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing() || b->IsKunshu() || b->GetSoldiers() < 1) continue;
    b->SetPlayerIndex(-1);
    // Sides alternate: placed 0, 2, 4 get kind 0 and 1, 3, 5 get kind 3. The first unit of each
    // side (placed 0 and 1) also sets its army's toshi and leads it.
    const int kind = placed % 2 == 0 ? 0 : 3;
    if (placed < 2) war->SetArmyToshi(kind, b->GetToshi());
    war->AddButai(b, kind);
    war->FindButaiOfBushou(b)->SetRole(placed < 2 ? kRoleSoudaishou : kRoleButaichou);
    ++placed;
  }
  war->SetAttackerBudget(war->SumAttackerLeaderStratagemPoints());
  war->SetDefenderBudget(war->SumDefenderLeaderStratagemPoints());
  war->AssignActionOrder();
  // Reseeding on every build starts each iteration's battle from the same random sequence.
  SetRandomSeed(12345);
}

// A whole field battle of 50 units fought without display, to its result.
void BM_AutoFieldBattleOf50Units(benchmark::State& state) {
  tavo::bench::CWarBenchDoc doc;
  long long steps = 0;
  int days = 0, result = -1;
  for (auto _ : state) {
    state.PauseTiming();
    BuildAutoWar(doc);
    state.ResumeTiming();
    tavo::bench::CBenchRoot root;
    root.child = new CWarYasenSetupProcess(&root, 0);
    while (!root.done && steps < 10000000) root.Step(), ++steps;
    // Read before the next build destroys this manager.
    days = kWarDays - GetWarManager()->GetDaysLeft();
    result = GetWarManager()->GetResult();
  }
  state.counters["days"] = days;
  state.counters["result"] = result;
  benchmark::DoNotOptimize(steps);
  // Steps add up over all iterations; kAvgIterations divides them, so 3000 over 3 iterations shows
  // 1000.
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
  DestroyWarYasenMap();
  DestroyWarManager();
}
BENCHMARK(BM_AutoFieldBattleOf50Units)->Unit(benchmark::kMicrosecond);
// Both strings must match the benchmarks' run names, or the ratio is silently left out.
const tavo::bench::Ratio kAutoRatio("automatic battle of 50 units / shown field day of 50 units",
                                    "BM_AutoFieldBattleOf50Units", "BM_FieldDayOf50Units");

}  // namespace
