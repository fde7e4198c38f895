/*
 * Times officer duels in two ways: as CIkkiProcess tasks stepped below a root until the child is
 * gone, and as direct calls to the round rules with no tasks. Both load the same generated
 * scenario into a document that registers itself as the game document, and draw on its first 40
 * valid officers. The random seed is set once, before the timing loop, so later iterations carry
 * on the same random sequence.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Task.h"
#include "duel/IkkiProcess.h"
#include "engine/Random.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class CDuelBenchDoc : public CRecordingDocLink {
 public:
  CDuelBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    // The temporary body lives until the end of this full expression, so the pointer stays valid
    // for the whole read.
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~CDuelBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }

 private:
  std::unique_ptr<CGameData> m_data;
};

class CBenchRoot : public CTask {
 public:
  CBenchRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// The first n valid officers.
std::vector<CBushou*> Officers(CGameData& d, int n) {
  std::vector<CBushou*> out;
  // Stops at n officers or at the end of the table, so the result can be shorter than n.
  for (int i = 0; i < kBushouCount && static_cast<int>(out.size()) < n; ++i)
    if (IsValidBushou(d.GetBushou(i))) out.push_back(d.GetBushou(i));
  return out;
}

// 1,000 duels resolved without display, each a task below a root stepped
// to its end: officer against officer, and every fourth one against the
// beast.
void BM_ThousandHiddenDuels(benchmark::State& state) {
  CDuelBenchDoc doc;
  const std::vector<CBushou*> officers = Officers(*doc.GetGameData(), 40);
  SetRandomSeed(1);
  for (auto _ : state) {
    long steps = 0;
    for (int i = 0; i < 1000; ++i) {
      CBenchRoot root;
      IkkiRecord record;
      // With i = 1 officer 1 meets officer 8; with i = 3 officer 3 meets the beast. No officer
      // meets himself: that would need 6i + 1 to be a multiple of 40, and 6i + 1 is odd.
      CIkkiProcess* duel = i % 4 == 3 ? new CIkkiProcess(&root, officers[i % 40], &record)
                                      : new CIkkiProcess(&root, officers[i % 40], officers[(i * 7 + 1) % 40], &record,
                                                         nullptr);
      duel->SetMode(kIkkiHidden);
      root.SetNext(duel, 1);
      // Steps before the first test, so a duel runs even if SetNext has not yet made it the root's
      // child.
      do {
        root.Step();
        ++steps;
      } while (root.GetChild());
    }
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(BM_ThousandHiddenDuels)->Unit(benchmark::kMillisecond);

// The reference: the rules of 1,000 duels' worth of rounds (five each),
// without tasks: strategies, queues and combinations for both duelists.
void BM_ThousandDuelsOfRoundsOnly(benchmark::State& state) {
  CDuelBenchDoc doc;
  const std::vector<CBushou*> officers = Officers(*doc.GetGameData(), 40);
  SetRandomSeed(1);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      CIkkiBushou a(0), b(1);
      a.Init(officers[i % 40], 100, 0);
      b.Init(officers[(i * 7 + 1) % 40], 100, 0);
      ComputeIkkiShares(a, b);
      for (int round = 0; round < 5; ++round) {
        IkkiQueue qa, qb;
        // Both strategies are set before either queue is filled, because each fill takes both
        // duelists.
        a.SetStrategy(ChooseIkkiStrategy(a));
        b.SetStrategy(ChooseIkkiStrategy(b));
        FillIkkiQueue(a, b, qa);
        FillIkkiQueue(b, a, qb);
        MatchIkkiQueue(a, qa);
        MatchIkkiQueue(b, qb);
        benchmark::DoNotOptimize(qa.data());
      }
    }
  }
}
BENCHMARK(BM_ThousandDuelsOfRoundsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
