#include "wiring/EventParts.h"

#include "commands/PlayerCommands.h"
#include "duel/IkkiTournamentDlg.h"
#include "editor/OfficerEditors.h"
#include "events/ContestWindows.h"
#include "events/EndingScenes.h"
#include "events/EventScreens.h"
#include "events/MonthWatch.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapView.h"

namespace {

// The month shows the main map and draws its cities and date again.
class CGameMonthMap final : public CMonthMap {
 public:
  bool Show() override { return ShowMainMapView(); }
  void Refresh() override { RefreshMainMapView(); }
};

CMonthMap& GameMonthMap() {
  static CGameMonthMap map;
  return map;
}

// The ending's scenes, each with its own words over the last screen.
class CStagedEndingScenes final : public CEndingScenes {
 public:
  void PlayScene(int scene, const std::vector<CBushou*>& cast) override { PlayEndingScene(scene, cast); }
};

}  // namespace

CEventServices GameEventServices() {
  return {.mainMap = GameMonthMap(),
          .contests = GameContestBoards(),
          .tournament = GameTournamentDuels(),
          .monthWatch = UnwatchedMonth()};
}

// The tournament's bouts are fought on the duel all the same, unseen.
CEventServices HeadlessEventServices() {
  return {.mainMap = HeadlessMonthMap(),
          .contests = HeadlessContestBoards(),
          .tournament = HeadlessTournamentDuels(),
          .monthWatch = UnwatchedMonth()};
}

CMainMapServices GameMainMapServices() {
  static CStagedEndingScenes endingScenes;
  return {.parts = GameMainMapParts(),
          .endingScenes = endingScenes,
          .playerCommands = PlayerCommandMakers(),
          .editors = GamePlayerEditors()};
}
