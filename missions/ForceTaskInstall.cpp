/*
 * Ties the order class and the result class of every force mission to its mission code.
 */
#include "missions/ForceTaskCodes.h"

void InstallForceTaskMissions() {
  // Each number must equal the code that the order class's constructor passes to its base, as
  // CMissionOrderProcess07 does with 7.
  RegisterMissionClasses<CMissionOrderProcess01, CMissionResultProcess01>(1);
  RegisterMissionClasses<CMissionOrderProcess02, CMissionResultProcess02>(2);
  RegisterMissionClasses<CMissionOrderProcess03, CMissionResultProcess03>(3);
  RegisterMissionClasses<CMissionOrderProcess07, CMissionResultProcess07>(7);
  RegisterMissionClasses<CMissionOrderProcess08, CMissionResultProcess08>(8);
  RegisterMissionClasses<CMissionOrderProcess10, CMissionResultProcess10>(10);
  RegisterMissionClasses<CMissionOrderProcess11, CMissionResultProcess11>(11);
  RegisterMissionClasses<CMissionOrderProcess12, CMissionResultProcess12>(12);
  RegisterMissionClasses<CMissionOrderProcess22, CMissionResultProcess22>(22);
}
