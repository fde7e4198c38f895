// The kit's twenty campaign set-ups, each compiled and run on the scenario
// its battle loads: a battle that can be fought on its battlefield.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/support/WorldFixture.h"
#include "tools/CampaignKit.h"
#include "tools/KitFieldMap.h"
#include "tools/ScenarioKit.h"
#include "war/SenjutsuMapData.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/SaveFile.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {

constexpr std::uint32_t kSeed = 1;

// The officers each battle's opening dialogue and its changes to the world
// speak of.
const std::vector<int> kNamed[kSenjutsuBattleCount] = {
    {271, 213, 80}, {271, 213}, {271},           {271, 48}, {271, 182}, {292, 15},  {290, 201, 311},
    {290, 516},     {516},      {290, 473, 412}, {493},     {233, 493}, {233, 311}, {438},
    {149},          {387},      {515},           {348},     {348, 515}, {348, 515},
};

std::vector<std::uint8_t> Compile(const std::string& text) {
  CSenjutsuScript compiler;
  std::vector<std::uint8_t> code;
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_TRUE(compiler.CompileText(bytes.data(), bytes.size(), code));
  return code;
}

TEST(CampaignScriptTest, EachBattleCanBeFoughtOnItsBattlefield) {
  for (int b = 0; b < kSenjutsuBattleCount; ++b) {
    SCOPED_TRACE("battle " + std::to_string(b));
    CWorldFixtureDoc doc;
    CGameData& data = doc.Data();
    ReadWholeBody(data, BodyLayout::Scenario,
                  tavo::tool::BuildScenarioBody(SenjutsuBattleTable[b].scenario, kSeed).data());
    const std::vector<std::uint8_t> code = Compile(tavo::tool::BuildCampaignScript(b, kSeed));
    CSenjutsuMapData r;
    ASSERT_EQ(r.Run(code.data(), code.size()), code.size());

    // Every officer of a unit entry once, the named among them.
    std::set<int> officers;
    int units = 0;
    for (int i = 0; i < kSenjutsuUnits; ++i)
      if (r.IsButaiUsed(i)) {
        ++units;
        EXPECT_TRUE(officers.insert(r.GetButaiBushou(i)->GetId()).second) << r.GetButaiBushou(i)->GetId();
      }
    EXPECT_GE(units, 10);
    for (int id : kNamed[b]) EXPECT_TRUE(officers.count(id)) << "officer " << id;

    // The player's officer in a main army, each side's commander and
    // advisor with it.
    const int player = r.FindButai(r.GetUserBushou()->GetId());
    ASSERT_GE(player, 0);
    EXPECT_TRUE(r.GetButaiArmyKind(player) == 0 || r.GetButaiArmyKind(player) == 3);
    const auto kindOf = [&](CBushou* o) { return IsValidBushou(o) ? r.GetButaiArmyKind(r.FindButai(o->GetId())) : -1; };
    EXPECT_EQ(kindOf(r.GetOffSoudaishou()), 0);
    EXPECT_EQ(kindOf(r.GetOffSangun()), 0);
    EXPECT_EQ(kindOf(r.GetDefSoudaishou()), 3);
    EXPECT_EQ(kindOf(r.GetDefSangun()), 3);

    // Cities and rulers: the attackers' city next to the defended one with
    // a place between them, every army that has units its city and ruler,
    // later armies coming from the defended city's neighbours.
    CToshi* defended = r.GetArmyToshi(3);
    ASSERT_TRUE(IsValidToshi(defended));
    ASSERT_TRUE(IsValidToshi(r.GetArmyToshi(0)));
    CSpot* place = defended->GetSpotTo(r.GetArmyToshi(0));
    ASSERT_TRUE(IsValidSpot(place));
    for (int k = 0; k < 6; ++k) {
      bool has = false;
      for (int i = 0; i < kSenjutsuUnits; ++i) has |= r.IsButaiUsed(i) && r.GetButaiArmyKind(i) == k;
      if (!has && k != 0 && k != 3) continue;
      EXPECT_TRUE(IsValidToshi(r.GetArmyToshi(k))) << "army " << k;
      EXPECT_TRUE(IsValidBushou(r.GetArmyKunshuBushou(k))) << "army " << k;
      if (k != 0 && k != 3) {
        EXPECT_GE(defended->GetNeighbourSlot(r.GetArmyToshi(k)), 0) << "army " << k;
      }
    }
    EXPECT_NE(r.GetArmyKunshuBushou(0), r.GetArmyKunshuBushou(3));

    // Main armies on free, passable cells of the battlefield; traps only
    // where they can be laid, never under a unit.
    const auto bytes = tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(kSeed, place->GetId()));
    auto map = std::make_unique<CWarYasenMap>();
    ASSERT_TRUE(map->TakeEntry(bytes.data(), bytes.size(), nullptr));
    std::set<int> occupied;
    for (int i = 0; i < kSenjutsuUnits; ++i) {
      const int k = r.GetButaiArmyKind(i);
      if (!r.IsButaiUsed(i) || (k != 0 && k != 3)) continue;
      const int x = r.GetButaiX(i), y = r.GetButaiY(i);
      SCOPED_TRACE("unit of " + std::to_string(r.GetButaiBushou(i)->GetId()) + " at " + std::to_string(x) + "," +
                   std::to_string(y));
      const CWarMapCell* cell = map->GetCell(x, y);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(occupied.insert(x + 20 * y).second);
      EXPECT_LT(CWarMapCell::MoveCostOf(cell->GetTerrain(), r.GetButaiHeika(i)), kImpassable);
      EXPECT_FALSE(cell->IsWater());
      EXPECT_LT(cell->GetObjectiveIndex(), 0);
      EXPECT_LT(cell->GetEntryNumber(), 0);
    }
    // The ground each scene's text speaks of: a stronghold (據點) held by
    // the defenders on the cells battles 7 and 14 name, land for battle
    // 11's bait, the defenders' base (本陣) on a stronghold at their own
    // end in battle 17, a fort with room around it to besiege in battle 5
    // (守將被團團圍困在砦中), water for battle 6's ships.
    enum Ground { kLand, kStronghold, kBase, kFortToSurround, kWater };
    static const struct {
      int battle, x, y;
      Ground ground;
    } kSceneGround[] = {{7, 10, 10, kStronghold}, {7, 15, 12, kStronghold}, {11, 9, 10, kLand},
                        {14, 10, 6, kStronghold}, {17, -1, -1, kBase},      {5, -1, -1, kFortToSurround},
                        {6, -1, -1, kWater}};
    const auto land = [&](int x, int y) {
      const CWarMapCell* c = map->GetCell(x, y);
      return c && !c->IsWater() && c->GetStoredTerrain() != kTerrainPeak && c->GetStoredTerrain() != kTerrainSea;
    };
    const auto stronghold = [&](int x, int y) {
      const CWarMapCell* cell = map->GetCell(x, y);
      const int k = cell->GetObjectiveIndex(), s = cell->GetStructure();
      EXPECT_TRUE(land(x, y));
      EXPECT_TRUE(s == kStructurePass || s == kStructurePass2 || s == kStructureCastle || s == kStructureFort) << s;
      ASSERT_GE(k, 0);
      EXPECT_LT(k, 6);
      EXPECT_EQ(map->GetObjective(k)->GetOwner(), 1);
      EXPECT_GT(cell->GetDurability(), 1);
    };
    for (const auto& n : kSceneGround) {
      if (n.battle != b) continue;
      SCOPED_TRACE("ground " + std::to_string(n.ground) + " at " + std::to_string(n.x) + "," + std::to_string(n.y));
      int found = 0;
      switch (n.ground) {
        case kLand:
          EXPECT_TRUE(land(n.x, n.y));
          break;
        case kStronghold:
          stronghold(n.x, n.y);
          break;
        case kBase: {
          // Nearer the defenders' main army than the attackers' camp.
          const CWarMapPos base = map->GetObjective(5)->GetPos(), camp = map->GetObjective(kCampObjective)->GetPos();
          stronghold(base.x, base.y);
          for (int i = 0; i < kSenjutsuUnits; ++i) {
            if (r.IsButaiUsed(i) && r.GetButaiBushou(i)->GetId() == r.GetDefSoudaishou()->GetId()) {
              EXPECT_LT(std::abs(base.x - r.GetButaiX(i)) + std::abs(base.y - r.GetButaiY(i)),
                        std::abs(base.x - camp.x) + std::abs(base.y - camp.y));
            }
          }
          break;
        }
        case kFortToSurround:
          for (int y = 0; y < kWarMapSize; ++y)
            for (int x = 0; x < kWarMapSize; ++x)
              if (map->GetCell(x, y)->GetStructure() == kStructureFort &&
                  land(x - 1, y) + land(x + 1, y) + land(x, y - 1) + land(x, y + 1) >= 3)
                ++found;
          EXPECT_GT(found, 0);
          break;
        case kWater:
          for (int i = 0; i < kWarMapCells; ++i) found += map->GetCell(i % kWarMapSize, i / kWarMapSize)->IsWater();
          EXPECT_GT(found, 0);
          break;
      }
    }
    int traps = 0;
    for (int t = 0; t < kSenjutsuTraps && r.GetWanaKind(t) >= 0; ++t, ++traps) {
      CWarMapCell* cell = map->GetCell(r.GetWanaX(t), r.GetWanaY(t));
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->CanLayTrap(r.GetWanaKind(t))) << "trap " << t;
      EXPECT_FALSE(occupied.count(r.GetWanaX(t) + 20 * r.GetWanaY(t))) << "trap " << t;
      cell->SetTrap(r.GetWanaKind(t));
    }
    EXPECT_GE(traps, 1);
  }
}

TEST(CampaignScriptTest, TheKitWritesEachTextAndItsBytecode) {
  char pattern[] = "/tmp/campaign-kit-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  ASSERT_EQ(tavo::tool::WriteCampaignScripts(dir, kSeed), "");
  for (int b = 0; b < kSenjutsuBattleCount; ++b) {
    const std::string text = tavo::tool::BuildCampaignScript(b, kSeed);
    std::vector<std::uint8_t> onDisk, code;
    std::string name = SenjutsuBattleTable[b].scriptFile;
    ASSERT_TRUE(tavo::sys::ReadWholeFile((dir / name).string(), code));
    name.replace(name.size() - 3, 3, ".txt");
    ASSERT_TRUE(tavo::sys::ReadWholeFile((dir / name).string(), onDisk));
    EXPECT_EQ(std::string(onDisk.begin(), onDisk.end()), text);
    EXPECT_EQ(code, Compile(text)) << name;
    // The same seed gives the same battle.
    EXPECT_EQ(tavo::tool::BuildCampaignScript(b, kSeed), text);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
