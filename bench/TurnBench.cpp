// One month of the command phase, on the generated sample world and on a
// crowded one where every city is a force of its own and every officer
// serves; the name of each run gives the forces and the active officers.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Task.h"
#include "tools/ScenarioKit.h"
#include "turn/CommandPhase.h"
#include "turn/TurnDisplay.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/RecordIo.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// Registers itself as the game document for as long as it lives. The default initializer creates
// data before the constructor body uses it.
class BenchDoc : public CRecordingDocLink {
 public:
  BenchDoc() {
    data->InitRecordIds();
    SetGameDoc(this);
  }
  ~BenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return data.get(); }
  std::unique_ptr<CGameData> data = std::make_unique<CGameData>();
};

class RootTask : public CTask {
 public:
  RootTask() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// Byte position of record i in a scenario body: with a table offset of 1000 and a record size of
// 20, record 3 starts at 1060.
std::size_t Rec(SaveTable table, int i) {
  const BodyTable where = GetBodyTable(BodyLayout::Scenario, table);
  return static_cast<std::size_t>(where.offset + i * where.size);
}

// The sample world turned into 54 one-city forces sharing all 620 officers:
// officer b lives in city b % 54; the first of each city rules it.
std::vector<std::uint8_t> CrowdedWorld() {
  std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
  BYTE* b = body.data();
  const int officerSize = GetBodyTable(BodyLayout::Scenario, SAVE_TABLE_BUSHOU).size;
  for (int id = 0; id < kBushouCount; ++id) {
    BYTE* r = b + Rec(SAVE_TABLE_BUSHOU, id);
    // Places 520 to 619 copy records 320 to 419, which this loop has already rewritten; the fields
    // that depend on the officer are set again below.
    if (id >= 520) {  // the sample's empty places take a serving officer's record
      std::memcpy(r, b + Rec(SAVE_TABLE_BUSHOU, id - 200), static_cast<std::size_t>(officerSize));
      // The copy carries the number of the officer it came from, so it needs its own.
      PutU16(r, 40, static_cast<std::uint32_t>(id));
    }
    const int city = id % kToshiCount;
    for (int off : {18, 20, 30, 36, 44}) PutU16(r, off, 0xFFFF);
    // Links each officer to the next one in the same city: 0, 54, 108 and so on to 594, where 648
    // would pass the last officer and 0xFFFF ends the chain.
    PutU16(r, 32, id + kToshiCount < kBushouCount ? static_cast<std::uint32_t>(id + kToshiCount) : 0xFFFFu);
    PutU8(r, 76, id < kToshiCount ? 0u : 3u);  // ruler, else an ordinary officer
    PutU8(r, 77, static_cast<std::uint32_t>(city));
    PutU8(r, 78, static_cast<std::uint32_t>(city));
    PutU8(r, 87, id < kToshiCount ? 100u : 80u);
  }
  // Force k, its ruler and its city share the number k, because the first 54 officers each fall in
  // the city of their own number.
  for (int k = 0; k < kKunshuCount; ++k) {
    BYTE* r = b + Rec(SAVE_TABLE_KUNSHU, k);
    PutU16(r, 0, static_cast<std::uint32_t>(k));
    PutU16(r, 2, 0xFFFF);
    PutU8(r, 138, 18);
    PutU8(r, 145, static_cast<std::uint32_t>(k));
    PutU8(r, 146, static_cast<std::uint32_t>(k));
  }
  for (int c = 0; c < kToshiCount; ++c) {
    BYTE* r = b + Rec(SAVE_TABLE_TOSHI, c);
    // Officer c heads the chain of city c, and the links written above lead on from there.
    PutU16(r, 12, static_cast<std::uint32_t>(c));
    PutU8(r, 68, static_cast<std::uint32_t>(c));
    PutU8(r, 73, 0xFF);
  }
  return body;
}

void BM_CommandPhaseMonth(benchmark::State& state, bool crowded) {
  BenchDoc doc;
  // The temporary body lives until the end of this statement, so its pointer stays valid for the
  // whole read.
  ReadWholeBody(*doc.data, BodyLayout::Scenario,
                (crowded ? CrowdedWorld() : tavo::tool::BuildScenarioBody(0, 1)).data());
  // Counted from the world as read, so the label shows what was really loaded.
  int forces = 0, active = 0;
  for (int k = 0; k < kKunshuCount; ++k) forces += IsValidKunshu(doc.data->GetKunshu(k)) ? 1 : 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = doc.data->GetBushou(i);
    active += IsValidBushou(o) && o->IsActive() ? 1 : 0;
  }
  state.SetLabel(std::to_string(forces) + " forces, " + std::to_string(active) + " active officers");
  CHeadlessTurnDisplay display;
  // The phase reports to this local display, whose log is read below; the plain one must be put
  // back before the function returns.
  TurnServices().display = display;
  long steps = 0;
  std::size_t acted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The world is not reloaded between iterations, so marks from the previous month would
    // otherwise carry over into this one.
    for (int i = 0; i < kBushouCount; ++i) doc.data->GetBushou(i)->ClearCommandMarked();
    display.actingLog.clear();
    state.ResumeTiming();
    RootTask root;
    root.SetNext(new CCommandPhase(&root), 1);
    // One step is taken before the child is looked at; the month is over once the root has none
    // left.
    do {
      root.Step();
      ++steps;
    } while (root.GetChild());
    // Holds the count of the latest month only, while steps adds up over all iterations and is
    // averaged below.
    acted = display.actingLog.size();
  }
  TurnServices().display = PlainTurnDisplay();
  state.counters["steps/month"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
  state.counters["officers_acting"] = static_cast<double>(acted);
  state.counters["forces"] = forces;
  state.counters["active"] = active;
}
BENCHMARK_CAPTURE(BM_CommandPhaseMonth, sample, false)
    ->Name("CommandPhase/Month/SampleWorld")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CommandPhaseMonth, crowded, true)
    ->Name("CommandPhase/Month/54Forces620Officers")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
