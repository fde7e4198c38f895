// Reading and writing a whole save: the body checks, every table and the
// rebuild after a load; packing every table and the transform for a save.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tools/ScenarioKit.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class BenchDoc : public CRecordingDocLink {
 public:
  BenchDoc() {
    data->InitRecordIds();
    SetGameDoc(this);
  }
  // Clears the registered document while data is still alive, since members are destroyed after
  // this body runs.
  ~BenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

// The buffer has the extended layout's size and is zero-filled first, so any byte WriteWholeBody
// leaves alone has a fixed value.
std::vector<BYTE> SaveBody(CGameData& data) {
  std::vector<BYTE> body(kExtendedBodySize, 0);
  WriteWholeBody(data, body.data());
  return body;
}

void BM_LoadSave(benchmark::State& state) {
  BenchDoc doc;
  ReadWholeBody(*doc.data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  std::vector<BYTE> saved = SaveBody(*doc.data);
  // Scrambled once outside the timing, giving the loop the input it has to undo.
  ScrambleBody(kBodyKeyText, saved.data(), kExtendedBodySize);
  for (auto _ : state) {
    // UnscrambleBody works in place, so every iteration needs its own copy of the scrambled bytes;
    // the copy is part of the measured time.
    std::vector<BYTE> body = saved;
    UnscrambleBody(kBodyKeyText, body.data(), kExtendedBodySize);
    benchmark::DoNotOptimize(CheckBody(BodyLayout::Extended, body.data()));
    ReadWholeBody(*doc.data, BodyLayout::Extended, body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kExtendedBodySize);
}
BENCHMARK(BM_LoadSave)->Name("SaveFile/Load");

void BM_Save(benchmark::State& state) {
  BenchDoc doc;
  ReadWholeBody(*doc.data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  for (auto _ : state) {
    // The buffer's allocation and zero fill are timed along with the packing, and ScrambleBody
    // then changes that same buffer in place.
    std::vector<BYTE> body = SaveBody(*doc.data);
    ScrambleBody(kBodyKeyText, body.data(), kExtendedBodySize);
    benchmark::DoNotOptimize(body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kExtendedBodySize);
}
BENCHMARK(BM_Save)->Name("SaveFile/Save");

}  // namespace
