// The defending side's rows, gathered from their files (each file is
// compiled alone: parsing its scripts while building is the slow part).
#include <vector>

#include "war/siegeanim/SiegeMembers.h"

std::span<const SiegeMemberRow* const> GetSiegeDefenceInfantryRows();
std::span<const SiegeMemberRow* const> GetSiegeDefenceMissileRows();
std::span<const SiegeMemberRow* const> GetSiegeDefenceCrossbowRows();
std::span<const SiegeMemberRow* const> GetSiegeDefenceTurncoatRows();

std::span<const SiegeMemberRow* const> GetSiegeDefenceRows() {
  static const std::vector<const SiegeMemberRow*> rows = [] {
    std::vector<const SiegeMemberRow*> all;
    for (auto part : {GetSiegeDefenceInfantryRows(), GetSiegeDefenceMissileRows(), GetSiegeDefenceCrossbowRows(),
                      GetSiegeDefenceTurncoatRows()})
      for (const SiegeMemberRow* r : part) all.push_back(r);
    return all;
  }();
  return rows;
}
