#pragma once
// The checks a whole world must pass after any month: links between
// officers, cities, forces and treasures; counts; stored ranges; and no
// reference to a free record. Each fault names its entity.
#include <string>
#include <vector>

class CGameData;

namespace tavo::tool {

// Every fault found, at most `limit` of them; empty when the world is whole.
std::vector<std::string> CheckWorldInvariants(CGameData& data, std::size_t limit = 20);


}  // namespace tavo::tool
