#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/null/NullBackend.h"
#include "platform/win/Window.h"
#include "tools/ScenarioKit.h"
#include "ui/GameListCtrl.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class CListBenchDoc : public CRecordingDocLink {
 public:
  CListBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~CListBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }

 private:
  std::unique_ptr<CGameData> m_data;
};

// The officer list of the whole officer table (620 rows) in a 600 x 400
// list: each iteration fills it (first tab), then sorts it by a number
// column and by the name column, as a player clicking the headers would.
void BM_FillAndSortOfficerList(benchmark::State& state) {
  tavo::backend::null::Install();
  tavo::win::ResetWindowSystem();
  tavo::win::SetScreenMode(800, 600, false);
  RegisterListBitmaps();
  CListBenchDoc doc;
  CWnd parent;
  parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 440, nullptr, nullptr);
  CBushouListCtrl list;
  list.Create(WS_VISIBLE, CRect(0, 0, 600, 400), &parent, 6800);
  list.PrepareWindow();
  // Every record of the officer table, in play or not (the sample has 520 in play).
  CBushouList officers(10);
  for (int i = 0; i < kBushouCount; ++i) officers.AddTail(officers.GetElement(i));
  for (auto _ : state) {
    list.SetObjectList(officers, 3, nullptr, 0);
    list.SortByColumn(4, FALSE);  // 俸祿, largest first
    list.SortByColumn(0, FALSE);  // name, byte order
    benchmark::DoNotOptimize(list.GetItemCount());
  }
  state.counters["rows"] = officers.GetCount();
  list.DestroyWindow();
  parent.DestroyWindow();
  tavo::win::ResetWindowSystem();
}
BENCHMARK(BM_FillAndSortOfficerList)->Unit(benchmark::kMillisecond);

}  // namespace
