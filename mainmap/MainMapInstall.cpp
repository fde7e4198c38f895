// What the main map gives the rest of the program at start-up.
#include "app/MainFrame.h"
#include "app/GameProcess.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "turn/DocTurnDisplay.h"

namespace {

// The command phase runs over the main map.
class CMainMapTurnDisplay : public CDocTurnDisplay {
 public:
  bool SwitchToMainMap() override { return ShowMainMapView(); }
};

}  // namespace

CTurnDisplay& GameTurnDisplay() {
  static CMainMapTurnDisplay display;
  return display;
}
