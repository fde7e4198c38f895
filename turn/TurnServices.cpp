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

CPlanTable::CPlanTable(std::initializer_list<std::span<const PlanEntry>> lists) {
  for (std::span<const PlanEntry> list : lists) m_entries.insert(m_entries.end(), list.begin(), list.end());
}

PlanFactory CPlanTable::Find(int strategyKind, int index) const {
  for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e)
    if (e->strategyKind == strategyKind && e->index == index) return e->make;
  return nullptr;
}

const CPlanMakers& NoComputerPlans() {
  static const CPlanTable none{};
  return none;
}
