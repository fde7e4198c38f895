#include <benchmark/benchmark.h>

#include "app/Task.h"

namespace {

class IdleTask : public CTask {
 public:
  using CTask::CTask;
  void Run() override {}
};

// Pushes `depth` tasks below the root, one step each.
void BuildChain(IdleTask& root, int depth) {
  root.Step();
  CTask* parent = &root;
  for (int i = 0; i < depth; ++i) {
    auto* t = new IdleTask(parent);
    parent->SetNext(t, 1);
    root.Step();
    parent = t;
  }
}

// Step over a chain of depth 8 where only the deepest task runs.
void BM_TaskStepDepth8(benchmark::State& state) {
  IdleTask root(static_cast<CGameDoc*>(nullptr));
  BuildChain(root, 8);
  for (auto _ : state) benchmark::DoNotOptimize(root.Step());
}
BENCHMARK(BM_TaskStepDepth8);

// Asking a chain of depth 32 for its deepest task, as every forwarded
// command and every idle step does.
void BM_TaskGetDeepestDepth32(benchmark::State& state) {
  IdleTask root(static_cast<CGameDoc*>(nullptr));
  BuildChain(root, 32);
  for (auto _ : state) benchmark::DoNotOptimize(root.GetDeepest());
}
BENCHMARK(BM_TaskGetDeepestDepth32);

}  // namespace
