/*
 * Measures one computer-run battle day by building a fresh 50-unit war, untimed, and then stepping
 * two tasks to their end: the units' turns and the day end. The war and its map are globals that
 * BuildWar destroys and recreates for each iteration, from reloaded game data and a fixed seed.
 * The field screen is reached through WarServices, so a forwarding screen that reports itself
 * observed is installed for the run and the former one put back afterwards.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameProcess.h"
#include "bench/BenchSupport.h"
#include "bench/WarBenchSupport.h"
#include "engine/Random.h"
#include "tools/KitFieldMap.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldScreen.h"
#include "war/field/FieldView.h"
#include "war/field/YasenButaiTurn.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/SaveFile.h"

namespace {

// The headless field screen, watched: no side of the day's war is a
// player's, and the queue still runs.
class CWatchedFieldScreen final : public CFieldScreen {
 public:
  bool Show() override { return Headless().Show(); }
  bool IsCurrent() const override { return Headless().IsCurrent(); }
  CFieldView& View() override { return Headless().View(); }
  CTask* MakePlayerTurn(CTask* parent, CWarButai* unit) override { return Headless().MakePlayerTurn(parent, unit); }
  bool IsObserved() const override { return true; }
  CWarYasenPanel* MakePanel(CWarYasenView* view, int kind) override { return Headless().MakePanel(view, kind); }
  CVOMenu* MakeMenu(CWarYasenView* view, int which) override { return Headless().MakeMenu(view, which); }

 private:
  static CFieldScreen& Headless() { return HeadlessFieldScreen(); }
};

// A war of 50 units, 25 a side, facing each other across the middle of the
// kit's battlefield, every unit computer-run.
void BuildWar(tavo::bench::CWarBenchDoc& doc) {
  doc.Reload();
  DestroyWarYasenMap();
  DestroyWarManager();
  CWarManager* war = CreateWarManager();
  CWarYasenMap* map = CreateWarYasenMap();
  // Kept in a named local so that the pointer and size handed to TakeEntry refer to live bytes.
  const tavo::tool::Bytes entry = tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(1, 0));
  map->TakeEntry(entry.data(), entry.size(), nullptr);
  war->GetWeather()->SetWeather(0);
  war->GetWeather()->SetWind(2);
  war->SetAttackerMorale(70);
  war->SetDefenderMorale(70);
  war->SetAttackPlan(0);
  int placed = 0;
  for (int i = 0; i < kBushouCount && placed < 50; ++i) {
    CBushou* b = doc.Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing()) continue;
    b->SetPlayerIndex(-1);
    // Sides alternate, so 50 placed units split 25 to 25, and the first two, one on each side, get
    // the role kRoleSoudaishou.
    const int side = placed % 2;
    war->AddButai(b, side == 0 ? 0 : 3);
    CWarButai* u = war->FindButaiOfBushou(b);
    u->SetRole(placed < 2 ? kRoleSoudaishou : kRoleButaichou);
    for (int tries = 0; tries < 400; ++tries) {
      // Side 0 gets cells 200 to 299 (rows 10 to 14), the other side 100 to 199 (rows 5 to 9). For
      // placed = 1 the first try is cell 137, so x = 17, y = 6. As 13 and 100 share no factor, 100
      // tries visit the side's whole band.
      const int cell = (placed * 37 + tries * 13) % 100 + (side == 0 ? 200 : 100);
      const int x = cell % 20, y = cell / 20;
      if (map->GetCell(x, y)->GetTerrain() == kTerrainPeak || map->GetCell(x, y)->IsWater() || war->IsButaiAt(x, y))
        continue;
      u->SetState(kButaiOnField);
      u->SetPos(x, y);
      break;
    }
    u->ResetFieldState();
    u->SetStamina(100);
    u->UpdateMobility();
    ++placed;
  }
  // Runs after the loop so that the armies and the action order take in the full roster.
  war->UpdatePlayerArmies();
  war->AssignActionOrder();
  // Seeding comes last, so each day starts from the same random state whatever the setup above has
  // drawn.
  SetRandomSeed(12345);
}

// Builds the task under a local root and returns the steps taken. The cap of 200000 ends the loop
// even if the task never finishes.
int RunTask(CTask* (*make)(CTask*)) {
  tavo::bench::CBenchRoot root;
  root.child = make(&root);
  int steps = 0;
  while (!root.done && steps < 200000) root.Step(), ++steps;
  return steps;
}

// One day: every unit's turn in action order, then the day end.
void BM_FieldDayOf50Units(benchmark::State& state) {
  tavo::bench::CWarBenchDoc doc;
  CWatchedFieldScreen watched;
  // The service outlives this function while the watched screen is a local, so the old screen must
  // be restored before returning.
  const Service<CFieldScreen> before = WarServices().fieldScreen;
  WarServices().fieldScreen = watched;
  GetNullFieldView()->SetRecording(false);
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildWar(doc);
    state.ResumeTiming();
    steps += RunTask([](CTask* p) -> CTask* { return new CWarYasenButaiTurnProcess(p); });
    steps += RunTask([](CTask* p) -> CTask* { return new CWarYasenTurnProcess(p, 1, 1); });
  }
  benchmark::DoNotOptimize(steps);
  // kAvgIterations divides the total by the iteration count, giving steps per day.
  state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
  WarServices().fieldScreen = before;
  // BuildWar clears away just the war before it, so the last one is destroyed here.
  DestroyWarYasenMap();
  DestroyWarManager();
}
BENCHMARK(BM_FieldDayOf50Units)->Unit(benchmark::kMicrosecond);
const tavo::bench::Ratio kRatio("field day of 50 units / four cell sets of 50 units", "BM_FieldDayOf50Units",
                                "BM_WarFourCellSetsBusyMap");

}  // namespace
