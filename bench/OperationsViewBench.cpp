// The operations screen's full rebuild (Refresh -1) with fifty units, ten
// traps, the encircling plan's arrows and the barred cells, against
// rebuilding the selected unit's marker alone (0x4000000) in the same run.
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
#include "war/operations/view/WarSakusenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

std::string g_dir;

class COperationsBenchDoc : public CRecordingDocLink {
 public:
  COperationsBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    // The temporary body from BuildScenarioBody lives until the end of the full expression, so its
    // data() stays valid for the whole ReadWholeBody call.
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~COperationsBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }

 private:
  std::unique_ptr<CGameData> m_data;
};

// Both benchmarks share this setup and differ only in the flags given to the timed Refresh. The
// library may call it several times while choosing an iteration count, so each run builds the
// scene and takes it down again.
void RunOperations(benchmark::State& state, std::uint32_t flags) {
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
    COperationsBenchDoc doc;
    CWarManager* war = CreateWarManager();
    CWarYasenMap* map = CreateWarYasenMap();
    map->MakeBareField();
    int placed = 0;
    for (int i = 0; i < kBushouCount && placed < 50; ++i) {
      CBushou* b = doc.GetGameData()->GetBushou(i);
      // Records that are invalid or that AddButai turns down are passed over without raising
      // placed, so the 3/0 split and the grid below have no gaps.
      if (!IsValidBushou(b) || !war->AddButai(b, placed < 25 ? 3 : 0)) continue;
      CWarButai* u = war->FindButaiOfBushou(b);
      u->SetState(kButaiOnField);
      // Ten units to a row, two columns and four rows apart: placed 23 goes to (6, 9), and the
      // last, placed 49, to (18, 17).
      u->SetPos(placed % 10 * 2, placed / 10 * 4 + 1);
      if (placed == 0) war->SetSelectedButai(u);
      ++placed;
    }
    for (int t = 0; t < 10; ++t) war->AddSakuryaku(t % 5, 3, t * 2, 3);
    war->SetAttackPlan(3);
    war->SetCouncilChoice(3);
    war->SetDefencePlan(4);
    war->SetFlag(kWarShadeForbidden);
    auto* view = new CWarSakusenView;
    // One full build before timing, so the selected-only run has a complete view to update and
    // neither run times the first build.
    view->Refresh(0xFFFFFFFFu);
    for (auto _ : state) benchmark::DoNotOptimize(view->Refresh(flags));
    state.counters["units"] = placed;
    // Taken down in reverse order: the view, then map and manager, then doc at the closing brace,
    // all before TermGraphicManager.
    view->CloseAll();
    delete view;
    DestroyWarYasenMap();
    DestroyWarManager();
  }
  TermGraphicManager();
}

void BM_OperationsViewRebuild(benchmark::State& state) { RunOperations(state, 0xFFFFFFFFu); }
void BM_OperationsViewSelected(benchmark::State& state) { RunOperations(state, 0x4000000); }
BENCHMARK(BM_OperationsViewRebuild)->Name("OperationsViewRebuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OperationsViewSelected)->Name("OperationsViewSelected")->Unit(benchmark::kMicrosecond);

const tavo::bench::Ratio kRebuild("OperationsView rebuild over the selected marker's refresh", "OperationsViewRebuild",
                                  "OperationsViewSelected");

}  // namespace
