// The field screen's full rebuild (UpdateView -1) with fifty units on the
// field, against refreshing one unit with its marks (0x8000000) measured in
// the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/win/Window.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/fieldview/WarYasenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

// At namespace scope the path outlives the FilesIn object made from it in each run.
std::string g_dir;

class CFieldBenchDoc : public CRecordingDocLink {
 public:
  CFieldBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~CFieldBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }

 private:
  std::unique_ptr<CGameData> m_data;
};

// Both benchmarks share this setup and differ only in the flags given to UpdateView. The null
// backend and a reset window system come before the graphics manager starts, and each early return
// leaves before any war exists.
void RunField(benchmark::State& state, int flags) {
  g_dir = tavo::bench::DataKit().string();
  if (g_dir.empty()) {
    state.SkipWithError("no data kit");
    return;
  }
  tavo::backend::null::Install();
  tavo::win::ResetWindowSystem();
  const tavo::bench::FilesIn files(g_dir);
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return;
  }
  {
    // The enclosing block ends the document's life before TermGraphicManager runs.
    CFieldBenchDoc doc;
    CWarManager* war = CreateWarManager();
    CWarYasenMap* map = CreateWarYasenMap();
    map->MakeBareField();
    CWarButai* first = nullptr;
    int placed = 0;
    for (int i = 0; i < kBushouCount && placed < 50; ++i) {
      CBushou* b = doc.GetGameData()->GetBushou(i);
      // AddButai is tried for valid officers alone, and a refusal does not count as placed. The
      // first 25 units join side 0, the rest side 3.
      if (!IsValidBushou(b) || !war->AddButai(b, placed < 25 ? 0 : 3)) continue;
      CWarButai* u = war->FindButaiOfBushou(b);
      u->SetState(kButaiOnField);
      // Ten units to a row, two columns and four rows apart, so no two share a cell: unit 37
      // stands at x = 14, y = 12.
      u->SetPos(placed % 10 * 2, placed / 10 * 4);
      if (!first) first = u;
      ++placed;
    }
    auto* view = new CWarYasenView;
    // The view and units are made once, outside the timing, so later iterations update a view that
    // has already been drawn.
    for (auto _ : state) benchmark::DoNotOptimize(view->UpdateView(flags, nullptr, first));
    // Reports the number really placed, which is below 50 if the officer table runs out first.
    state.counters["units"] = placed;
    // The view goes first, while the map and manager it was made over still exist.
    view->ClearAll();
    delete view;
    DestroyWarYasenMap();
    DestroyWarManager();
  }
  TermGraphicManager();
}

void BM_FieldViewRebuild(benchmark::State& state) { RunField(state, -1); }
void BM_FieldViewOneUnit(benchmark::State& state) { RunField(state, 0x8000000); }
BENCHMARK(BM_FieldViewRebuild)->Name("FieldViewRebuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldViewOneUnit)->Name("FieldViewOneUnit")->Unit(benchmark::kMicrosecond);

// These strings have to match the names set through Name() above, not the function names.
const tavo::bench::Ratio kRebuild("FieldView rebuild of 50 units over one unit's refresh", "FieldViewRebuild",
                                  "FieldViewOneUnit");

}  // namespace
