// The command menu's question for one officer, asked at every menu redraw:
// every player command id made, checked, its reason read and thrown away,
// on the generated sample world with the first ruler as the player.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Task.h"
#include "commands/PlayerCommands.h"
#include "mainmap/MainMapServices.h"
#include "mainmap/PlayerStrategy.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class SweepDoc : public CRecordingDocLink {
 public:
  SweepDoc() {
    data->InitRecordIds();
    SetGameDoc(this);
  }
  ~SweepDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

class SweepRoot : public CTask {
 public:
  SweepRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

void BM_CommandMenuSweep(benchmark::State& state) {
  const std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
  SweepDoc doc;
  ReadWholeBody(*doc.data, BodyLayout::Scenario, body.data());
  MainMapServices().playerCommands = PlayerCommandMakers();
  CBushou* officer = nullptr;
  for (int i = 0; i < kBushouCount && !officer; ++i)
    if (doc.data->GetBushou(i)->IsKunshu()) officer = doc.data->GetBushou(i);
  if (!officer) {
    state.SkipWithError("no ruler in the sample world");
    return;
  }
  officer->SetPlayerIndex(0);
  officer->TakePlayerSlot(0);
  SweepRoot root;
  CString text;
  for (auto _ : state) {
    int enabled = 0;
    for (int id = 33500; id <= 33750; ++id) {
      CTask* t = MakeRegisteredPlayerCommand(id, &root, officer, officer->GetToshi());
      if (!t) continue;
      enabled += t->RunCheck(-1);
      t->GetReason(text);
      delete t;
    }
    benchmark::DoNotOptimize(enabled);
  }
}
BENCHMARK(BM_CommandMenuSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
