/*
 * Builds a war on a loaded scenario and turns 20 x 20 text drawings into field maps and back. The
 * constructor and destructor clear the global war manager and field map, so neither carries over
 * from one test to the next. No map exists until Map is called, and Picture draws from those same
 * globals.
 */
#include "tests/war/WarTestSupport.h"

#include <cstring>
#include <vector>

#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/SaveFile.h"

namespace wartest {

namespace {
constexpr const char* kLetters = "^m~S=.\",fs#";
int TerrainOf(char c) {
  const char* at = std::strchr(kLetters, c);
  // strchr also finds the closing zero, so the test of c keeps a zero character from becoming
  // terrain 11. Unknown letters turn into plain.
  return (at && c) ? static_cast<int>(at - kLetters) : kTerrainPlain;
}
}  // namespace

WarWorld::WarWorld() {
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  DestroyWarYasenMap();
  DestroyWarManager();
  CreateWarManager();
}

WarWorld::~WarWorld() {
  DestroyWarYasenMap();
  DestroyWarManager();
}

CBushou* WarWorld::Officer(int n, int war, int intelligence, int soldiers, int training, int heika) {
  int seen = 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing() || b->IsKunshu() || b->CountItems() > 0) continue;
    // n counts from 0 over the officers that pass the filter. Giving one of them an item takes him
    // out of the count and shifts the later ones.
    if (seen++ != n) continue;
    for (int a = 0; a < 4; ++a) {
      b->SetAbilityRaw(a, a == 0 ? war : (a == 1 ? intelligence : 50));
      b->SetBaseAbilityRaw(a, a == 0 ? war : (a == 1 ? intelligence : 50));
    }
    b->SetHealth(0);
    b->SetSoldiersRaw(soldiers);
    b->SetTrainingRaw(training);
    b->SetHeika(heika);
    b->SetEquipment(0);
    b->RemoveSkill(0xFFFFFFFFu);
    b->SetPlayerIndex(-1);
    b->SetShougun(NoneShougun());
    b->SetMeritRaw(0);
    return b;
  }
  return nullptr;
}

CWarButai* WarWorld::Unit(CBushou* officer, int armyKind, int x, int y) {
  CWarManager& war = War();
  if (!war.AddButai(officer, armyKind)) return nullptr;
  CWarButai* u = war.FindButaiOfBushou(officer);
  if (x >= 0) {
    u->SetState(kButaiOnField);
    u->SetPos(x, y);
  }
  return u;
}

CWarYasenMap& WarWorld::Map(const char* picture) {
  CWarYasenMap* map = CreateWarYasenMap();
  std::vector<std::uint8_t> bytes(kYasenEntryBytes, 0);
  const char* p = picture ? picture : "";
  for (int y = 0; y < kWarMapSize; ++y) {
    for (int x = 0; x < kWarMapSize; ++x) {
      const int t = (*p && *p != '\n') ? TerrainOf(*p++) : kTerrainPlain;
      // A cell is four little-endian 32-bit numbers, terrain first and the others -1. Cell (3, 1)
      // starts at byte 16 * (3 + 20) = 368.
      const int values[4] = {t, -1, -1, -1};
      for (int f = 0; f < 4; ++f)
        for (int b = 0; b < 4; ++b)
          bytes[static_cast<std::size_t>(16 * (x + 20 * y) + 4 * f + b)] =
              static_cast<std::uint8_t>(static_cast<std::uint32_t>(values[f]) >> (8 * b));
    }
    while (*p && *p != '\n') ++p;
    if (*p == '\n') ++p;
  }
  map->TakeEntry(bytes.data(), bytes.size(), nullptr);
  return *map;
}

std::string Picture(const CWarMapNodeList& cells, const CWarButai* unit) {
  std::string out;
  const CWarManager* war = GetWarManager();
  const CWarYasenMap* map = GetWarYasenMap();
  for (int y = 0; y < kWarMapSize; ++y) {
    for (int x = 0; x < kWarMapSize; ++x) {
      const CWarButai* v = war ? war->GetButaiAt(x, y) : nullptr;
      char c = '.';
      if (map) {
        const int t = map->GetCell(x, y)->GetTerrain();
        c = (t >= 0 && t < kTerrainKinds) ? kLetters[t] : '?';
      }
      // Later marks win: a listed cell hides its terrain, and a drawn unit hides the star. Without
      // a given unit no units are drawn.
      if (cells.ContainsPos(x, y)) c = '*';
      if (v && v == unit)
        c = 'U';
      else if (v && unit && v->HasBushou())
        c = CWarManager::AreAllies(v, unit) ? 'A' : 'E';
      out += c;
    }
    out += '\n';
  }
  return out;
}

}  // namespace wartest
