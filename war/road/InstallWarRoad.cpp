#include "war/road/InstallWarRoad.h"

#include "war/road/WarAftermathProcess.h"
#include "war/road/WarDecisionProcess.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarSequenceProcess.h"

namespace {
bool g_installed = false;
}

void InstallWarRoad() {
  WarPhaseMakers makers;
  makers.fieldDecision = &MakeFieldDecision;
  makers.siegeDecision = &MakeSiegeDecision;
  makers.aftermath = &MakeWarAftermath;
  SetWarPhaseMakers(makers);
  SetWarArmyChooser(nullptr);
  g_installed = true;
}
bool IsWarRoadInstalled() { return g_installed; }
