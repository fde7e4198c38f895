#include "duel/DuelServices.h"

#include "duel/IkkiViewLink.h"

CDuelServices& DuelServices() {
  CDuelServices* duel = Services().duel;
  if (!duel) MissingServicePart("duel services");
  return *duel;
}

CDuelServices HeadlessDuelServices() { return {.screens = HeadlessDuelScreens()}; }
