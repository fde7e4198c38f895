/*
 * Builds a scenario world, picks and resets officers in it by position, and steps a duel task
 * below the root until the root has no child left.
 */
#include "tests/duel/DuelTestSupport.h"

#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/SaveFile.h"

namespace dueltest {

DuelWorld::DuelWorld() { ReadWholeBody(doc.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data()); }

CBushou* DuelWorld::Officer(int n, int war) {
  int seen = 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing() || b->CountItems() > 0) continue;
    // The short circuit keeps records 311 and 515 from using up a position of n.
    if (i == 311 || i == 515 || seen++ != n) continue;
    b->SetAbilityRaw(0, war);
    b->SetBaseAbilityRaw(0, war);
    b->SetHealth(0);
    b->RemoveSkill(0xFFFFFFFFu);
    b->SetPlayerIndex(-1);
    return b;
  }
  return nullptr;
}

void DuelWorld::MakePlayer(CBushou* b, int slot) {
  b->SetPlayerIndex(slot);
  b->TakePlayerSlot(slot);
}

bool DuelWorld::Run(CTask* task, int limit) {
  root.SetNext(task, 1);
  // A task that ends on its first step leaves steps at 0.
  for (steps = 0; steps < limit; ++steps) {
    root.Step();
    if (!root.GetChild()) return true;
  }
  return false;
}

}  // namespace dueltest
