#include "turn/TurnServices.h"

#include "turn/ExpeditionAction.h"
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

CTurnServices& TurnServices() {
  CTurnServices* turn = Services().turn;
  if (!turn) MissingServicePart("turn services");
  return *turn;
}

CTurnServices HeadlessTurnServices() {
  return {.planWatch = UnwatchedPlans(),
          .war = StandInWar(),
          .expeditionDialogs = HeadlessExpeditionDialogs(),
          .unitChoices = ExpeditionWarRoles(),
          .playerTurns = StandInPlayerTurns(),
          .display = PlainTurnDisplay()};
}
