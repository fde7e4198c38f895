#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "tools/KitFieldMap.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class CWarBenchDoc : public CRecordingDocLink {
 public:
  CWarBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~CWarBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }
  CGameData& Data() { return *m_data; }

 private:
  std::unique_ptr<CGameData> m_data;
};

// A war of 50 units, 25 a side, on the kit's battlefield of a place with a
// river, hills and forest (busy) or on a bare field (the reference). Each
// iteration builds every unit's four cell sets: sight, reach, targets in
// range 2 and the path to the enemy commander's cell.
void RunFourSets(benchmark::State& state, bool busy) {
  CWarBenchDoc doc;
  DestroyWarYasenMap();
  DestroyWarManager();
  CWarManager* war = CreateWarManager();
  CWarYasenMap* map = CreateWarYasenMap();
  if (busy) {
    const tavo::tool::Bytes entry = tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(1, 0));
    map->TakeEntry(entry.data(), entry.size(), nullptr);
  } else {
    map->MakeBareField();
  }
  war->GetWeather()->SetWeather(0);
  int placed = 0;
  for (int i = 0; i < kBushouCount && placed < 50; ++i) {
    CBushou* b = doc.Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing()) continue;
    const int side = placed % 2;
    war->AddButai(b, side == 0 ? 0 : 3);
    CWarButai* u = war->FindButaiOfBushou(b);
    // Attackers in the bottom half, defenders in the top, on passable cells.
    for (int tries = 0; tries < 400; ++tries) {
      const int cell = (placed * 37 + tries * 13) % 200 + (side == 0 ? 200 : 0);
      const int x = cell % 20, y = cell / 20;
      if (map->GetCell(x, y)->GetTerrain() == kTerrainPeak || war->IsButaiAt(x, y)) continue;
      u->SetState(kButaiOnField);
      u->SetPos(x, y);
      break;
    }
    u->SetMobility(10);
    ++placed;
  }
  map->UpdateSideSight(0);
  map->UpdateSideSight(3);
  for (auto _ : state) {
    int cells = 0;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (!u->IsActive()) continue;
      const CWarButai* target = war->GetButai(u->IsAttacker() ? 1 : 0);
      cells += u->UpdateSightSet() + u->UpdateReachSet() + u->UpdateTargetSet(2, 4) +
               u->UpdatePath(target->GetPos().x, target->GetPos().y, 1);
    }
    benchmark::DoNotOptimize(cells);
  }
  DestroyWarYasenMap();
  DestroyWarManager();
}

void BM_WarFourCellSetsBusyMap(benchmark::State& state) { RunFourSets(state, true); }
void BM_WarFourCellSetsBareField(benchmark::State& state) { RunFourSets(state, false); }
BENCHMARK(BM_WarFourCellSetsBusyMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarFourCellSetsBareField)->Unit(benchmark::kMicrosecond);
const tavo::bench::Ratio kRatio("war cell sets, busy map / bare field", "BM_WarFourCellSetsBusyMap",
                                "BM_WarFourCellSetsBareField");

}  // namespace
