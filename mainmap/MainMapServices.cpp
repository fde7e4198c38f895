#include "mainmap/MainMapServices.h"

#include "mainmap/Ending.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerCommandMakers.h"
#include "mainmap/PlayerStrategy.h"

CMainMapServices& MainMapServices() {
  CMainMapServices* mainMap = Services().mainMap;
  if (!mainMap) MissingServicePart("main map services");
  return *mainMap;
}

CMainMapServices HeadlessMainMapServices() {
  return {.parts = PlainMainMapParts(),
          .endingScenes = UnplayedEndingScenes(),
          .playerCommands = NoPlayerCommands(),
          .editors = PlainPlayerEditors()};
}
