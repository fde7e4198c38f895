/*
 * Gives a run without windows its map and contest boards, each a single shared object without
 * state.
 */
#include "events/EventScreens.h"

#include "events/MonthlyPhases.h"

namespace {

class CHeadlessMonthMap final : public CMonthMap {
 public:
  bool Show() override { return false; }
  void Refresh() override {}
};

class CHeadlessContestBoards final : public CContestBoards {
 public:
  void ShowRanking(const RankingShow& show) override { SpeakRankingBalloons(show); }
  void ShowPoetry(const CBushouList&, const std::array<int, 5>&, int) override {}
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
CMonthMap& HeadlessMonthMap() {
  static CHeadlessMonthMap map;
  return map;
}

CContestBoards& HeadlessContestBoards() {
  static CHeadlessContestBoards boards;
  return boards;
}
