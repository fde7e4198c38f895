#pragma once
// What the month's events ask of the screens above them: the main map the
// month switches to and redraws, the boards of the Dippers' ranking and the
// poetry contest, and the tournament's bouts and bracket. The events reach
// them as EventServices().mainMap, .contests and .tournament.
#include <array>

class CBushou;
class CBushouList;
class CTask;
struct RankingShow;

class CMonthMap {
 public:
  virtual ~CMonthMap() = default;
  // Switches to the main map at the month's start; false when there is
  // none (the month runs all the same).
  virtual bool Show() = 0;
  // Draws the map's cities and date again.
  virtual void Refresh() = 0;
};

class CContestBoards {
 public:
  virtual ~CContestBoards() = default;
  // The Dippers' ranking: the rows and the four named officers.
  virtual void ShowRanking(const RankingShow& show) = 0;
  // A shown poetry contest's board: the five contestants, their totals and
  // the winner.
  virtual void ShowPoetry(const CBushouList& contestants, const std::array<int, 5>& totals, int winner) = 0;
};

class CTournamentDuels {
 public:
  virtual ~CTournamentDuels() = default;
  // The duel of a bout, pushed below `parent`: mode 2 on the tournament
  // screen, 3 without display; lives of -1 leave the duel's own. The task
  // hands back 0 (A won), 1 (B won) or 2 (a draw).
  virtual CTask* StartBout(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB) = 0;
  // A shown tournament's bracket: the eight slots and each match's winning
  // slot (-1 not yet).
  virtual void ShowBracket(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners) = 0;
};

// A run without windows: no main map to show, and the ranking's deities
// speak their lines through the turn display; the poetry board shows
// nothing.
CMonthMap& HeadlessMonthMap();
CContestBoards& HeadlessContestBoards();
