// The attacking side's members, file by file: siege engines and riders,
// foot soldiers, siege towers, crossbowmen, turncoats.
#include <vector>

#include "war/siegeanim/SiegeMembers.h"

// Joins the five row groups of the attacking side into one list: each getter supplies the rows of
// one part, and GetSiegeAttackRows appends them in a fixed order.
std::span<const SiegeMemberRow* const> GetSiegeAttackEngineRows();
std::span<const SiegeMemberRow* const> GetSiegeAttackInfantryRows();
std::span<const SiegeMemberRow* const> GetSiegeAttackTowerRows();
std::span<const SiegeMemberRow* const> GetSiegeAttackCrossbowRows();
std::span<const SiegeMemberRow* const> GetSiegeAttackTurncoatRows();

std::span<const SiegeMemberRow* const> GetSiegeAttackRows() {
  // Filled once, on the first call; being static, it keeps the returned span valid between calls.
  static const std::vector<const SiegeMemberRow*> rows = [] {
    std::vector<const SiegeMemberRow*> all;
    for (auto part : {GetSiegeAttackEngineRows(), GetSiegeAttackInfantryRows(), GetSiegeAttackTowerRows(),
                      GetSiegeAttackCrossbowRows(), GetSiegeAttackTurncoatRows()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return rows;
}
