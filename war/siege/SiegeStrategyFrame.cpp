/*
 * Turns a side's leading officers into the numbers a strategy is decided by, takes soldiers from
 * units and tells the losses. Intelligence goes through RollLevel to a success level, and a chance
 * goes through Clamp and Roll to a yes or no. LosePercent appends to a report the caller owns, so
 * it has to run before ShowLossReport pages that report or TotalLoss sums it. The use counters sit
 * in one array for the whole run of the program, and kinds outside 35-59 are neither counted nor
 * reported.
 */
#include "war/siege/SiegeStrategyFrame.h"

#include <algorithm>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"

namespace siegestrat {

namespace {
constexpr const char* kLossLine = "%-8s　：　%5d　→　%5d";
constexpr const char* kLossLineBare = "%-8s　%5d　→　%5d";
constexpr int kLinesPerWindow = 10;
long g_uses[60] = {};
}  // namespace

void CountUse(int kind) {
  if (kind >= 35 && kind < 60) ++g_uses[kind];
}
long UseCount(int kind) { return kind >= 35 && kind < 60 ? g_uses[kind] : 0; }

CBushou* OfficerOf(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : nullptr; }

CBushou* Strategist(int side) {
  CWarManager* war = GetWarManager();
  if (!war) return nullptr;
  CBushou* b = war->GetSideSangun(side);
  if (IsValidBushou(b)) return b;
  b = war->GetSideSoudaishou(side);
  return IsValidBushou(b) ? b : nullptr;
}

int StrategistInt(int side) {
  const CBushou* b = Strategist(side);
  return b ? b->GetIntelligence() : 0;
}

int StaffInt(int side) {
  CWarManager* war = GetWarManager();
  const CBushou* b = war ? war->GetSideSangun(side) : nullptr;
  return IsValidBushou(b) ? b->GetIntelligence() : 0;
}

int LevelOf(int x) { return x < 60 ? 0 : x < 100 ? 1 : x < 120 ? 2 : 3; }
// With intelligence 90 the draw is 0-89 plus 30, so 30-119 and at best level 2; level 3 first
// comes within reach at 91, where 90 + 30 makes 120.
int RollLevel(int intelligence) { return LevelOf(RandomInt(intelligence) + intelligence / 3); }

long long Clamp(long long chance) { return std::clamp<long long>(chance, 0, 100); }
bool Roll(long long chance) { return RandomPercent(static_cast<int>(Clamp(chance))) != 0; }

int LosePercent(CWarButai* u, int percent, std::vector<Loss>* report) {
  if (!u || !u->HasBushou()) return 0;
  const int before = u->GetHeishi();
  const long long loss = static_cast<long long>(percent) * before / 100;
  // The floor is one soldier, or none for a unit that had none. Seven soldiers at 50 percent lose
  // 3 and keep 4; one soldier at 100 percent stays at 1.
  const int after = static_cast<int>(std::max<long long>(before - loss, std::min(before, 1)));
  u->SetHeishi(after);
  if (report) report->push_back({u, before, u->GetHeishi()});
  return before - u->GetHeishi();
}

long long TotalLoss(const std::vector<Loss>& report) {
  long long sum = 0;
  for (const Loss& l : report) sum += l.before - l.after;
  return sum;
}

void ShowLossReport(CWarProcess* task, const std::vector<Loss>& report, bool colon) {
  CString page;
  int lines = 0;
  for (const Loss& l : report) {
    const CBushou* b = OfficerOf(l.unit);
    if (lines > 0) page += "\n";
    page += FormatMessageText(colon ? kLossLine : kLossLineBare, {b ? b->GetName() : "", l.before, l.after});
    if (++lines == kLinesPerWindow) {
      task->ShowMessage(page, -1);
      page = CString();
      lines = 0;
    }
  }
  // The last page may hold fewer than ten lines; an empty report shows no window.
  if (lines > 0) task->ShowMessage(page, -1);
}

void CollectArmy(CWarButaiList& list, int kind, bool loyalOnly) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  if (!war) return;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetArmyKind() == kind && !(loyalOnly && u->HasDefected())) list.AddTail(u);
  }
}

}  // namespace siegestrat
