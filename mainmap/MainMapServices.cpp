/*
 * Gathers the main map's windowless services from functions declared in the included headers.
 */
#include "mainmap/MainMapServices.h"

#include "mainmap/Ending.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerCommandMakers.h"
#include "mainmap/PlayerStrategy.h"

CMainMapServices HeadlessMainMapServices() {
  // Designated initialisers must follow CMainMapServices' member order.
  return {.parts = PlainMainMapParts(),
          .endingScenes = UnplayedEndingScenes(),
          .playerCommands = NoPlayerCommands(),
          .editors = PlainPlayerEditors()};
}
