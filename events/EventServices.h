#pragma once
// The events' part of the game's services (platform/Service.h tells the
// pattern): the screens the month's events show. WireGame builds it; tests
// take it from tests/support/TestServices.h.
#include "world/Services.h"

class CContestBoards;
class CMonthWatch;
class CMonthMap;
class CTournamentDuels;

struct CEventServices {
  static constexpr const char* kPartName = "event services";
  // The main map the month switches to and redraws.
  Service<CMonthMap> mainMap;
  // The boards of the Dippers' ranking and the poetry contest.
  Service<CContestBoards> contests;
  // The tournament's bouts, fought as duels, and its bracket.
  Service<CTournamentDuels> tournament;
  // What a tool or a test watches of the month.
  Service<CMonthWatch> monthWatch;
};

// The events' part as wired; a run that never wired it ends here, named.
inline CEventServices& EventServices() { return ServicePart<CEventServices>(); }
