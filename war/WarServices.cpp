#include "war/WarServices.h"

#include "war/siege/SiegeScreen.h"

CWarServices& WarServices() {
  CWarServices* war = Services().war;
  if (!war) MissingServicePart("war services");
  return *war;
}

CWarServices HeadlessWarServices() { return {.siegeScreen = HeadlessSiegeScreen()}; }
