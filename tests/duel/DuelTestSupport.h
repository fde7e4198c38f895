#pragma once
// The sample world for the duel's tests: officers set to the numbers a
// case needs, and a root task that runs a duel below it.
#include "app/Task.h"
#include "tests/support/WorldFixture.h"

class CBushou;

namespace dueltest {

class CRootTask : public CTask {
 public:
  CRootTask() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

struct DuelWorld {
  DuelWorld();
  CGameData& Data() { return doc.Data(); }
  // The n-th serving officer, set to this war, healthy, no skills or
  // treasures, not a player.
  CBushou* Officer(int n, int war);
  void MakePlayer(CBushou* b, int slot);
  // Runs a task below the root to its end; false past the limit of steps.
  bool Run(CTask* task, int limit = 5000);
  int steps = 0;
  CWorldFixtureDoc doc;
  CRootTask root;
};

}  // namespace dueltest
