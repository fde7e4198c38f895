#pragma once
// The rules of a duel's rounds: shares, the computer's strategy, the four
// moves a strategy queues, combinations, the first mover, and what an
// action does. Every chance comes from the main random stream in a fixed
// order, so a duel replays from the same seed.
#include <string>
#include <vector>

class CIkkiBushou;
class CIkkiViewLink;

using IkkiQueue = std::vector<int>;

// Each duelist's share of the two duelists' fighting weight (1-99).
void ComputeIkkiShares(CIkkiBushou& a, CIkkiBushou& b);
// The computer's strategy for a duelist (0-4).
int ChooseIkkiStrategy(const CIkkiBushou& d);
// The four moves of a duelist's strategy, appended to the queue.
void FillIkkiQueue(const CIkkiBushou& d, const CIkkiBushou& opponent, IkkiQueue& queue);
// Runs of moves become combinations; the queue then holds action codes.
void MatchIkkiQueue(const CIkkiBushou& d, IkkiQueue& queue);
// An exhibition's fixed queues: every blow meets a dodge.
void FillExhibitionQueues(IkkiQueue& a, IkkiQueue& b);
// Whether A moves first in an exchange.
bool IkkiAMovesFirst(const CIkkiBushou& a, const CIkkiBushou& b);
// The chance that a duelist's queue matches a row of the move table.
int IkkiMatchChance(const CIkkiBushou& d, int move);

// One exchange's action between two duelists: performing it (speech and
// animation, the cries' changes) and its effect (damage, wounds).
struct CIkkiExchange {
  CIkkiBushou* a = nullptr;
  CIkkiBushou* b = nullptr;
  CIkkiViewLink* view = nullptr;  // null: nothing is shown
  int protectA = 0, protectB = 0, nobodyFalls = 0;
  int round = 0;  // rounds finished
  bool blocked = false, countered = false;
  std::vector<std::string>* trace = nullptr;

  bool IsProtected(const CIkkiBushou* d) const;
  void Perform(CIkkiBushou* mover, int action, int opponentAction);
  void TakeEffect(CIkkiBushou* mover, int action);
  // The damage of an action before blocks (draws its chances).
  int Damage(CIkkiBushou* mover, int action);

 private:
  CIkkiBushou* Other(const CIkkiBushou* d) const { return d == a ? b : a; }
  void Say(CIkkiBushou* speaker, int message);
  void Play(int action, CIkkiBushou* actor, CIkkiBushou* reactor);
  void Trace(const std::string& line);
};
