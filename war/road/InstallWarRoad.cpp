#include "war/road/InstallWarRoad.h"

#include "war/road/WarOpeningProcess.h"
#include "war/road/WarSequenceProcess.h"

namespace {
bool g_installed = false;
}

void InstallWarRoad() {
  SetWarPhaseMakers(WarPhaseMakers{});
  SetWarArmyChooser(nullptr);
  g_installed = true;
}
bool IsWarRoadInstalled() { return g_installed; }
