/*
 * Builds the turn services for a run without windows and implements the table that finds a plan
 * factory by strategy kind and command index. The headless set takes an empty table, so every
 * lookup there gives null.
 */
#include "turn/TurnServices.h"

#include "turn/ExpeditionAction.h"
#include "turn/OfficerSeam.h"
#include "turn/PlanMakers.h"
#include "turn/PlanWatch.h"
#include "turn/Strategy.h"
#include "turn/TurnDisplay.h"

namespace {

class CUnwatchedPlans : public CPlanWatch {
 public:
  void OnAction(const CCommandNode&, CTask*, bool) override {}
  void OnUnbuiltPlan(const PlanRequest&) override {}
};

}  // namespace

CPlanWatch& UnwatchedPlans() {
  static CUnwatchedPlans unwatched;
  return unwatched;
}

CTurnServices HeadlessTurnServices() {
  return {.planWatch = UnwatchedPlans(),
          .planMakers = NoComputerPlans(),
          .war = StandInWar(),
          .expeditionDialogs = HeadlessExpeditionDialogs(),
          .unitChoices = ExpeditionWarRoles(),
          .playerTurns = StandInPlayerTurns(),
          .display = PlainTurnDisplay(),
          .officerMoves = OwnOfficerMoves()};
}

namespace {
// The kind fills the high 32 bits and the index the low 32: kind 2 with index 5 gives 0x200000005.
// Casting the index to unsigned 32 bits first keeps a negative one from spreading its sign over
// the kind.
std::uint64_t PlanKey(int strategyKind, int index) {
  return (std::uint64_t{static_cast<std::uint32_t>(strategyKind)} << 32) | static_cast<std::uint32_t>(index);
}
}  // namespace

CPlanTable::CPlanTable(std::initializer_list<std::span<const PlanEntry>> lists) {
  // In order, so that a later entry of a kind and index replaces an earlier one.
  for (std::span<const PlanEntry> list : lists)
    for (const PlanEntry& e : list) m_byKey[PlanKey(e.strategyKind, e.index)] = e.make;
}

PlanFactory CPlanTable::Find(int strategyKind, int index) const {
  // Looks up with find, since operator[] would add an entry on a miss and is barred in a const
  // method.
  auto it = m_byKey.find(PlanKey(strategyKind, index));
  return it == m_byKey.end() ? nullptr : it->second;
}

const CPlanMakers& NoComputerPlans() {
  static const CPlanTable none{};
  return none;
}
