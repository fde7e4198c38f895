// A whole war as an expedition of the computer runs it, without display:
// the opening, the field battle, the decisions, the siege and the
// aftermath, from the army's march to the war's end.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/WarBenchSupport.h"
#include "engine/Random.h"
#include "turn/ExpeditionAction.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

namespace {

// The first city with a neighbour of another force marches on it with its
// officers who lead soldiers.
bool RaiseArmy(tavo::bench::CWarBenchDoc& doc, WarArmy& army, CToshi*& target) {
  doc.Reload();
  CGameData& data = doc.Data();
  army.officers.RemoveAll();
  army.leader = nullptr;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* from = data.GetToshi(i);
    if (!IsValidToshi(from) || !IsValidKunshu(from->GetKunshu())) continue;
    target = nullptr;
    for (int n = 0; n < from->CountNeighbours() && !target; ++n) {
      CToshi* t = from->GetNeighbour(n);
      if (IsValidToshi(t) && IsValidKunshu(t->GetKunshu()) && t->GetKunshu() != from->GetKunshu()) target = t;
    }
    if (!target) continue;
    for (CBushou* b = from->GetChainHead(); IsValidBushou(b); b = b->GetNextBushou())
      if (b->IsServing() && b->GetSoldiers() > 0 && army.officers.GetCount() < 10) army.officers.AddTail(b);
    if (army.officers.GetCount() == 0) continue;
    army.leader = static_cast<CBushou*>(army.officers.GetHead());
    army.leader->SetWarCommander();
    return true;
  }
  return false;
}

void BM_WarWithoutDisplay(benchmark::State& state) {
  tavo::bench::CWarBenchDoc doc;
  WarArmy army;
  CToshi* target = nullptr;
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!RaiseArmy(doc, army, target)) {
      state.SkipWithError("no city to march on");
      break;
    }
    SetRandomSeed(777);
    state.ResumeTiming();
    tavo::bench::CBenchRoot root;
    root.child = MakeWarSequence(&root, &army, nullptr, target);
    while (!root.done && steps < 100000000) root.Step(), ++steps;
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WarWithoutDisplay)->Unit(benchmark::kMillisecond);
const tavo::bench::Ratio kWarRatio("war without display / soak month", "BM_WarWithoutDisplay", "BM_SoakMonth");

}  // namespace
