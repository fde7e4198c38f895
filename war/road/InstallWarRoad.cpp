#include "war/road/InstallWarRoad.h"

#include "turn/ExpeditionAction.h"
#include "war/field/YasenMainProcess.h"
#include "war/road/WarAftermathProcess.h"
#include "war/road/WarDecisionProcess.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarSequenceProcess.h"
#include "war/road/WarSiegeFlowProcess.h"

namespace {
bool g_warRoadInstalled = false;
}

void InstallWarRoad() {
  WarPhaseMakers makers;
  makers.shownField = &MakeShownFieldBattle;
  makers.siege = &MakeKoujousenFlow;
  makers.fieldDecision = &MakeFieldDecision;
  makers.siegeDecision = &MakeSiegeDecision;
  makers.aftermath = &MakeWarAftermath;
  SetWarPhaseMakers(makers);
  SetWarArmyChooser(nullptr);
  SetWarTaskMaker(&MakeWarSequence);
  g_warRoadInstalled = true;
}
bool IsWarRoadInstalled() { return g_warRoadInstalled; }
