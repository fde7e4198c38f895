#pragma once
// What the siege's strategies (kinds 35-47) and stratagems (48-59) share:
// the side's strategist, the success level, the plain percent test with its
// chance held to 0-100, the loss report, and the switch through which a
// commander's order phase hands them its show flag and its log.
#include <vector>

#include "platform/mfc/String.h"
#include "war/WarButai.h"
#include "war/WarCommand.h"

class CBushou;
class CWarButaiList;

// A strategy or stratagem command made by kind takes the order phase's show
// flag and log afterwards.
class CSiegeLogged {
 public:
  virtual ~CSiegeLogged() = default;
  virtual void SetSiegeLog(int show, CString* log) = 0;
};

namespace siegestrat {

// Army kind 0 for the attacker's side, 3 for the defender's.
inline int SideOf(const CWarButai* u) { return u && !u->IsAttacker() ? 3 : 0; }
// The side's staff officer, else its commander-in-chief, else null.
CBushou* Strategist(int side);
// The strategist's intelligence, 0 without one.
int StrategistInt(int side);
// The staff officer's intelligence alone, 0 without one.
int StaffInt(int side);
// x = RandomInt(I) + I / 3: 0-59 level 0, 60-99 level 1, 100-119 level 2,
// above that level 3.
int LevelOf(int x);
int RollLevel(int intelligence);
// A plain test; the chance is held to 0-100 before the draw.
bool Roll(long long chance);
long long Clamp(long long chance);
// The officer of a unit, null without one.
CBushou* OfficerOf(const CWarButai* u);
// Whether an officer is there and valid.
inline bool ValidOfficer(const CBushou* b) { return b && IsValidBushou(b); }

// One unit's loss: soldiers before and after.
struct Loss {
  CWarButai* unit;
  int before;
  int after;
};
// The unit loses percent of its soldiers, never below 1 soldier; the loss
// is noted. Answers the soldiers lost.
int LosePercent(CWarButai* u, int percent, std::vector<Loss>* report);
// The report as message windows of at most ten lines each; colon: the
// line's colon between name and numbers.
void ShowLossReport(CWarProcess* task, const std::vector<Loss>& report, bool colon = true);
long long TotalLoss(const std::vector<Loss>& report);

// How often each kind (35-59) was used since the program started: the
// headless runs report it.
void CountUse(int kind);
long UseCount(int kind);

// The active units of army kind `kind`, loyal ones only when asked, in
// slot order.
void CollectArmy(CWarButaiList& list, int kind, bool loyalOnly);

}  // namespace siegestrat
