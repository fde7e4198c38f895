/*
 * Looks the missions' part up on each call, reporting a null pointer before it is dereferenced.
 */
#include "missions/MissionServices.h"

CMissionServices& MissionServices() {
  CMissionServices* missions = Services().missions;
  if (!missions) MissingServicePart("mission services");
  return *missions;
}
