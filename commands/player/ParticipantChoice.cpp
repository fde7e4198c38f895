/*
 * Sorts the officers offered for a city command and cuts a pick down to the permitted ones,
 * rewriting the caller's lists in place.
 */
#include "commands/player/ParticipantChoice.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"

void InitParticipantChoice(CBushouList& candidates, CBushouList& chosen, bool approver,
                           const std::function<int(const CBushou*)>& ability) {
  // Equal ability: the lower officer number first.
  auto key = [&](const CBushou* b) { return ability(b) * 620 + MaxInt(620 - b->GetId(), 0); };
  // At ability 80, officer 5 gets 49600 + 615 = 50215 and officer 6 gets 50214, so officer 5 comes
  // first.
  std::vector<CBushou*> sorted;
  for (int i = 0; i < candidates.GetCount(); ++i) sorted.push_back(candidates.GetAt(i));
  std::stable_sort(sorted.begin(), sorted.end(), [&](CBushou* a, CBushou* b) { return key(a) > key(b); });
  candidates.RemoveAll();
  for (CBushou* b : sorted) candidates.AddTail(b);
  chosen.RemoveAll();
  if (approver)
    chosen.Assign(candidates);
  else if (candidates.GetCount() == 1)
    chosen.AddTail(candidates.GetAt(0));
}

// The result is emptied before the pick is read, so chosen must not be the same list as picked or
// candidates.
void ChooseParticipants(CBushouList& chosen, const CBushouList& candidates, const CBushouList& picked, int limit) {
  chosen.RemoveAll();
  for (int i = 0; i < picked.GetCount() && chosen.GetCount() < limit; ++i) {
    CBushou* b = picked.GetAt(i);
    if (candidates.Contains(b) && !chosen.Contains(b)) chosen.AddTail(b);
  }
}
