// The field map, its cells, the movement grid, the stratagem records, the
// weather and map positions, and the war model's rows that need a map.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/PackedFile.h"
#include "engine/Random.h"
#include "tests/support/TempFolder.h"
#include "tests/war/WarTestSupport.h"
#include "tools/KitFieldMap.h"
#include "tools/KitWorld.h"
#include "world/Bushou.h"
#include "world/Spot.h"

using wartest::Picture;
using wartest::WarWorld;

namespace {

// Each row starts at (x, y), takes one four-way or eight-way step and gives the result and end
// cell. A refused step must leave the position as it was, so failing rows repeat their start as
// (nx, ny).
TEST(WarMapPos, StepsAndDistances) {
  struct Row {
    int x, y, direction;
    bool eight, ok;
    int nx, ny;
  };
  // Four-way 0 is y - 1, 1 is x + 1 and 2 is y + 1; eight-way 7 takes 1 off both x and y, so (5,
  // 5) becomes (4, 4). Four-way 4 and eight-way 8 lie one past their last direction and are
  // refused even in mid-map, where no edge could be the cause.
  const Row rows[] = {
      {19, 5, 1, false, false, 19, 5}, {0, 0, 0, false, false, 0, 0}, {4, 4, 2, false, true, 4, 5},
      {19, 5, 3, true, false, 19, 5},  {5, 5, 7, true, true, 4, 4},    {5, 5, 4, false, false, 5, 5},
      {5, 5, 8, true, false, 5, 5},    {0, 19, 5, true, false, 0, 19},
  };
  for (const Row& r : rows) {
    CWarMapPos p(r.x, r.y);
    EXPECT_EQ(r.eight ? p.Step8(r.direction) : p.Step(r.direction), r.ok) << r.x << "," << r.y << " " << r.direction;
    EXPECT_EQ(p, CWarMapPos(r.nx, r.ny));
  }
  // Distance adds the two axes: |7 - 2| + |1 - 3| = 5 + 2 = 7. A diagonal neighbour is therefore
  // two away.
  EXPECT_EQ(CWarMapPos(2, 3).Distance(7, 1), 7);
  EXPECT_FALSE(CWarMapPos().IsValid());
  // Valid coordinates run from 0 to 19, so 20 is the first value off the map; a default position
  // is off it as well.
  EXPECT_FALSE(CWarMapPos(20, 0).IsValid());
}

// Picking a cell from the screen must undo the drawing projection. A change to the constants of
// one direction without the other shows up here as a centre that maps to a neighbouring cell.
TEST(WarMapPos, ProjectionRoundTripsEveryCellCentre) {
  EXPECT_EQ(CWarMapPos(0, 0).ToScreen().x, 970);
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const CWarMapPos cell(x, y);
      EXPECT_EQ(CWarMapPos::FromScreen(cell.GetScreenCenter()), cell) << x << "," << y;
    }
  // The row width is a whole number, as the drawing's: these border pixels
  // fall one cell further than a fractional width put them.
  EXPECT_EQ(CWarMapPos::FromScreen(POINT{864, 151}), CWarMapPos(0, 3));
  EXPECT_EQ(CWarMapPos::FromScreen(POINT{1076, 151}), CWarMapPos(3, 0));
  EXPECT_EQ(CWarMapPos::FromScreen(POINT{799, 157}), CWarMapPos(0, 4));
  // Nothing is projected for a position off the map.
  EXPECT_EQ(CWarMapPos().GetScreenCenter(), POINT{});
  // Here x is in range and y is one past the end, so one bad axis is enough to give the zero
  // point.
  EXPECT_EQ(CWarMapPos(3, 20).GetSpriteOrigin(nullptr, 1, 1), POINT{});
}

// The draws are counted per quarter and compared with the table. With 100,000 draws a 40% share
// has a standard deviation of about 0.15 points, so the tolerance of 1.0 leaves wide room for
// chance and still catches a swapped column.
TEST(WarWeather, MonthlyWindFollowsItsTable) {
  // Expected share in percent of 西北 北 東北 東 東南 南 西南 西 無風 per quarter.
  const int share[4][9] = {{20, 40, 10, 5, 5, 5, 5, 5, 5},
                           {10, 5, 5, 5, 10, 20, 10, 20, 15},
                           {5, 5, 5, 5, 10, 40, 20, 5, 5},
                           {10, 20, 10, 20, 10, 5, 5, 5, 15}};
  // Translates a table column to the wind's number, since the table begins with 西北 while the
  // numbering begins with 北. Column 0 is wind 7, column 1 is wind 0, and calm is 8 in both.
  const int windOf[9] = {7, 0, 1, 2, 3, 4, 5, 6, 8};
  // A fixed seed makes the counts the same on each run, so a failure here can be reproduced.
  SetRandomSeed(77);
  for (int q = 0; q < 4; ++q) {
    std::array<int, 9> count{};
    constexpr int kDraws = 100000;
    // The month cycles through the quarter's three: for q = 1 it is 4 + i % 3, that is 4, 5, 6.
    // All three months must share one table row for the sums to fit.
    for (int i = 0; i < kDraws; ++i) ++count[static_cast<std::size_t>(CWarWeather::DrawMonthlyWind(3 * q + 1 + i % 3))];
    for (int c = 0; c < 9; ++c)
      EXPECT_NEAR(100.0 * count[static_cast<std::size_t>(windOf[c])] / kDraws, share[q][c], 1.0)
          << "quarter " << q << " wind " << windOf[c];
  }
  // A month outside 1-12 is calm and draws nothing.
  const std::uint32_t seed = GetRandomSeed();
  EXPECT_EQ(CWarWeather::DrawMonthlyWind(13), 8);
  EXPECT_EQ(CWarWeather::DrawMonthlyWind(0), 8);
  // The generator's state is compared because an extra draw would shift all later random results
  // for a given seed, even though the returned wind is the same.
  EXPECT_EQ(GetRandomSeed(), seed);
  // 9 is one past calm, the last wind, and yields an empty name instead of reading beyond the
  // names.
  EXPECT_STREQ(CWarWeather::WindName(9), "");
}

TEST(WarSakuryaku, KindsFlagsAndDescriptions) {
  WarWorld w;
  CWarSakuryaku r;
  r.SetKind(2);
  EXPECT_EQ(r.GetFlags(), 0x13u);
  EXPECT_TRUE(r.IsSet());  // traps are laid as soon as their kind is set
  // Free makes the record invalid but leaves its flags in place; Clear, below, is what prepares it
  // for another kind.
  r.Free();
  EXPECT_FALSE(r.IsValid());
  EXPECT_EQ(r.GetFlags(), 0x13u);
  r.Clear();
  r.SetKind(20);
  EXPECT_EQ(r.GetFlags(), 0xCu);
  // Unlike a trap, kind 20 is not set by choosing its kind alone.
  EXPECT_FALSE(r.IsSet());
  // Kind 32 has no cost entry and so costs 0, while 31 is still a real kind of the attacker's.
  EXPECT_EQ(CWarSakuryaku::GetSakuryakuCost(32), 0);
  EXPECT_TRUE(CWarSakuryaku::IsAttackerKind(31));
  EXPECT_FALSE(CWarSakuryaku::IsDefenderKind(20));
  CString text;
  r.Clear();
  r.SetKind(31);
  r.GetDescription(text);
  EXPECT_STREQ(text.GetString(), "M33109 #50");
  r.SetKind(4);
  // The record is cleared and given kind 4 again, so nothing of kind 31 is left in it. The text
  // buffer still holds the earlier description, which GetDescription must replace with an empty
  // one.
  r.Clear();
  r.SetKind(4);
  r.GetDescription(text);
  EXPECT_STREQ(text.GetString(), "");
  // Required skills: one officer must hold all of them.
  CWarManager& war = w.War();
  CWarButai* u = w.Unit(w.Officer(0), 0, 1, 1);
  // Kind 6 needs two skills. The officer starts with neither, then gets 0x800, which is not
  // enough, and then 0x1000000, which completes the pair; testing for either bit instead of both
  // would pass too early at the second check.
  EXPECT_FALSE(war.CanAttackerUseSakuryaku(6));
  u->GetBushou()->AddSkill(0x800);
  EXPECT_FALSE(war.CanAttackerUseSakuryaku(6));
  u->GetBushou()->AddSkill(0x1000000);
  EXPECT_TRUE(war.CanAttackerUseSakuryaku(6));
  EXPECT_FALSE(war.CanAttackerUseSakuryaku(26));  // the defender's kind
  // Kind 16 is open to the attacker with the same unit on the field, so the refusal of 26 comes
  // from the side and not from the lack of an officer.
  EXPECT_TRUE(war.CanAttackerUseSakuryaku(16));
}

// Stored terrain, structure and weather combine into the values the rules use. The table gives
// those results per combination, and the checks after it cover indexes and kinds beyond the
// tables.
TEST(WarMapCell, TerrainStructureAndObjectiveRows) {
  WarWorld w;
  CWarYasenMap& map = w.Map(nullptr);
  struct Row {
    const char* what;
    int terrain, structure, weather;
    int effective, move, fire, durability;
    bool water;
  };
  // A structure may replace the terrain or leave it: a bridge turns a river into road at cost 1,
  // an island turns it into plain, a camp leaves forest as forest. Weather raises the cost without
  // changing the terrain, so plain goes from 2, as the island row shows, to 4 in snow.
  const Row rows[] = {
      {"bridge on a river", kTerrainRiver, kStructureBridge, 0, kTerrainRoad, 1, 20, 0, false},
      {"camp keeps its terrain", kTerrainForest, kStructureCamp, 0, kTerrainForest, 3, 70, 1, false},
      {"高山 in snow", kTerrainPeak, -1, 4, kTerrainPeak, kImpassable, 0, 1, false},
      {"高山 in heavy rain", kTerrainPeak, -1, 3, kTerrainPeak, kImpassable, 0, 1, false},
      {"plain in snow", kTerrainPlain, -1, 4, kTerrainPlain, 4, 60, 1, false},
      {"road in heavy rain", kTerrainRoad, -1, 3, kTerrainRoad, 2, 20, 1, false},
      {"shallows", kTerrainShallows, -1, 0, kTerrainShallows, 5, 0, 1, true},
      {"castle gate", kTerrainPlain, kStructurePass, 0, kTerrainCastle, 3, 20, 160, false},
      {"island", kTerrainRiver, kStructureIsland, 0, kTerrainPlain, 2, 60, 50, false},
  };
  // The unit stands at (0, 0), away from the tested cell, so that its presence there cannot affect
  // the enter cost.
  CWarButai* foot = w.Unit(w.Officer(0), 0, 0, 0);
  for (const Row& r : rows) {
    // All rows reuse cell (3, 3), so each one has to set terrain, structure and weather together;
    // a value left out would carry over from the row before.
    CWarMapCell* c = map.GetCell(3, 3);
    c->SetTerrain(r.terrain);
    c->SetStructure(r.structure);
    w.War().GetWeather()->SetWeather(r.weather);
    EXPECT_EQ(c->GetTerrain(), r.effective) << r.what;
    EXPECT_EQ(map.GetEnterCost(foot, 3, 3), r.move) << r.what;
    EXPECT_EQ(c->GetFireChance(), r.fire) << r.what;
    EXPECT_EQ(c->GetDurability(), r.durability) << r.what;
    EXPECT_EQ(c->IsWater(), r.water) << r.what;
  }
  // Out of the tables: neutral values.
  CWarMapCell odd;
  // 11 is the first terrain number past the tables. Such a cell cannot be entered, does not burn,
  // attracts no trap and takes the fallback name that -1 also gets.
  odd.SetTerrain(11);
  EXPECT_EQ(odd.GetFireChance(), 0);
  EXPECT_EQ(odd.GetMoveCost(foot), kImpassable);
  EXPECT_EQ(odd.GetTrapWeight(0), 0);
  EXPECT_STREQ(odd.GetName(), CWarMapCell::TerrainName(-1));
  // Each index is one past its range: objectives are 0 to 6, columns 0 to 19, nodes 0 to 399. The
  // lookups return null, so callers with unchecked coordinates must test the result.
  EXPECT_EQ(map.GetObjective(7), nullptr);
  EXPECT_EQ(map.GetCell(20, 0), nullptr);
  EXPECT_EQ(map.GetNode(400), nullptr);
  // Traps: one bit per kind; unknown kinds set nothing.
  CWarMapCell* c = map.GetCell(4, 4);
  c->SetTrap(5);
  EXPECT_EQ(c->GetTrapFlags(), 0u);
  c->SetTrap(3);
  c->SetTrap(1);
  // Kind 3 was laid before kind 1, yet 1 is reported: the search goes by kind number, not by the
  // order of laying.
  EXPECT_EQ(c->GetFirstTrap(), 1);
  EXPECT_FALSE(c->CanHoldTrap());
}

// The quarter is worked out from objective 6, the camp, and stored. Moving the camp therefore
// needs a new ComputeCampQuarter before the quarter is right again.
TEST(WarYasenMap, CampQuarterAndArrivalCells) {
  WarWorld w;
  CWarYasenMap& map = w.Map(nullptr);
  map.MakeBareField();
  // The bare field's camp lies at (19, 19).
  EXPECT_EQ(map.GetCampQuarter(), 3);
  EXPECT_EQ(map.GetOppositeCampQuarter(), 1);
  // With the camp taken off the map the computation still gives a quarter, 2, and not an error
  // value, so a caller cannot use the quarter to tell whether a camp exists.
  map.GetObjective(6)->SetPos(-1, -1);
  map.ComputeCampQuarter();
  EXPECT_EQ(map.GetCampQuarter(), 2);
  map.SetCampQuarter(7);
  // The setter takes 7 without complaint; it is the opposite that answers -1 for a quarter outside
  // the known ones.
  EXPECT_EQ(map.GetOppositeCampQuarter(), -1);
  // Kind 0 skips an entry cell with a unit and a burning one.
  CWarMapPos first, free;
  map.FindEntryCell(11, first);
  ASSERT_TRUE(first.IsValid());
  // The unit is a defender while the arrival below is for kind 0, so a cell is taken whichever
  // side stands on it.
  w.Unit(w.Officer(0), 3, first.x, first.y);
  CWarMapPos second;
  map.FindEntryCell(12, second);
  map.GetCell(second.x, second.y)->SetBurning();
  // Entry 11 is occupied and 12 is burning, so the search goes on in number order and stops at 13.
  ASSERT_TRUE(map.FindArrivalCell(0, free));
  CWarMapPos third;
  map.FindEntryCell(13, third);
  EXPECT_EQ(free, third);
  // Kind 6 has no arrival cells at all, which is a different reason for failure from kind 1's,
  // whose base has not been set.
  EXPECT_FALSE(map.FindArrivalCell(6, free));
  EXPECT_FALSE(map.FindArrivalCell(1, free));  // no arrival base
}

// Checks the generated maps in two stages: three go through a real archive to test reading, then
// all 192 are handed over directly to test their contents, which spares packing the whole set.
TEST(WarYasenMap, GeneratedEntriesLoadWithTheirObjectivesAndEntries) {
  WarWorld w;
  tavo::test::TempFolder folder("ymap");
  const std::uint32_t seed = 1;
  const std::vector<tavo::tool::Bytes> entries = tavo::tool::BuildFieldMapArchive(seed);
  ASSERT_EQ(entries.size(), 192u);
  // Through the archive for a few places (the data kit packs them all the
  // same way) ...
  const std::string path = folder.Path("D_YMap.gd");
  const int sample[] = {0, 95, 191};
  std::vector<tavo::tool::Bytes> packed;
  // The small archive is numbered afresh: its entry i holds place sample[i], so entry 1 is place
  // 95. The comparison below needs the same mapping.
  for (int p : sample) packed.push_back(entries[static_cast<std::size_t>(p)]);
  ASSERT_EQ(tavo::tool::WriteArchive(path, packed), "");
  CWarYasenMap* map = CreateWarYasenMap();
  CPackedFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CGameFile::modeRead));
  std::vector<std::uint8_t> bytes(kYasenEntryBytes);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(map->LoadFrom(path.c_str(), i));
    // The raw bytes are read back beside the map's own load, so a packing or unpacking fault is
    // told apart from a fault in interpreting the entry.
    ASSERT_EQ(file.ReadEntry(i, bytes.data(), kYasenEntryBytes), static_cast<DWORD>(kYasenEntryBytes));
    EXPECT_EQ(bytes, entries[static_cast<std::size_t>(sample[i])]);
  }
  // ... and every place's entry as the encoder wrote it.
  for (int p = 0; p < kSpotCount; ++p) {
    SCOPED_TRACE(p);
    const tavo::tool::Bytes& entry = entries[static_cast<std::size_t>(p)];
    ASSERT_TRUE(map->TakeEntry(entry.data(), entry.size(), nullptr));
    for (int i = 0; i < kWarMapCells; ++i) {
      // Cells are stored row by row: index 37 is x = 37 % 20 = 17, y = 37 / 20 = 1.
      const CWarMapCell* c = map->GetCell(i % 20, i / 20);
      if (c->GetEntryNumber() > 0) {
        // Units appear on entry cells, so a numbered cell on a peak or in the sea would put them
        // where they should not stand.
        EXPECT_TRUE(c->GetStoredTerrain() != kTerrainPeak && c->GetStoredTerrain() != kTerrainSea);
      }
    }
    // Objective 6 is the camp. It must be on each field and belong to side 0 from the start, since
    // the camp quarter is derived from its position.
    EXPECT_TRUE(map->GetObjective(6)->IsOnMap());
    EXPECT_EQ(map->GetObjective(6)->GetOwner(), 0);
    // The place's layout number decides which objective stands for the place itself. That
    // objective must be on the map and its cell must carry a structure, as -1 means none.
    const int named = SpotObjectiveIndex(w.Data().GetSpot(p)->GetLayoutNumber());
    ASSERT_GE(named, 0);
    EXPECT_TRUE(map->GetObjective(named)->IsOnMap());
    EXPECT_GT(map->GetCell(map->GetObjective(named)->GetPos().x, map->GetObjective(named)->GetPos().y)->GetStructure(),
              -1);
    // Entry numbers come in tens, 1 to 10 and 11 to 20. At least five of each ten must be usable,
    // or units would be held back for want of room on a fresh field.
    for (int group : {1, 11}) {
      int free = 0;
      for (int n = group; n < group + 10; ++n) {
        CWarMapPos at;
        free += map->FindFreeEntryCell(n, at) ? 1 : 0;
      }
      EXPECT_GE(free, 5) << "group " << group;
    }
  }
}

// A damaged entry must be refused as a whole: the map falls back to a complete bare field instead
// of keeping the cells read before the fault.
TEST(WarYasenMap, UnsoundEntriesLeaveABareField) {
  WarWorld w;
  tavo::test::TempFolder folder("ymap-bad");
  tavo::tool::FieldMapEntry good = tavo::tool::BuildFieldMapEntry(1, 0);
  struct Row {
    const char* what;
    tavo::tool::Bytes bytes;
  };
  // Copies the good entry and changes one field of cell 37, so each row differs from a valid entry
  // in a single value. Fields 0, 1 and 2 are terrain, structure and objective; any other number is
  // the entry.
  auto with = [&](int field, int value) {
    tavo::tool::FieldMapEntry e = good;
    auto& c = e[37];
    (field == 0 ? c.terrain : field == 1 ? c.structure : field == 2 ? c.objective : c.entry) = value;
    return tavo::tool::EncodeFieldMapEntry(e);
  };
  tavo::tool::Bytes shortEntry = tavo::tool::EncodeFieldMapEntry(good);
  shortEntry.pop_back();
  tavo::tool::Bytes longEntry = tavo::tool::EncodeFieldMapEntry(good);
  longEntry.push_back(0);
  // The values sit just outside the accepted ranges. Structure and objective use -1 for none, so
  // -2 is the bad low value for a structure; for the entry number 0 is already bad and 81 is too
  // high.
  const Row rows[] = {
      {"6,399 bytes", shortEntry}, {"6,401 bytes", longEntry}, {"terrain 11", with(0, 11)},
      {"terrain -1", with(0, -1)}, {"structure 9", with(1, 9)}, {"structure -2", with(1, -2)},
      {"objective 7", with(2, 7)}, {"entry 0", with(3, 0)},      {"entry 81", with(3, 81)},
  };
  CWarYasenMap* map = CreateWarYasenMap();
  for (const Row& r : rows) {
    const std::string path = folder.Path("bad.gd");
    ASSERT_EQ(tavo::tool::WriteArchive(path, std::vector<tavo::tool::Bytes>{r.bytes}), "");
    map->LoadFrom(path.c_str(), 0);  // something else first
    // A sound map is loaded before each refusal. Without it the bare field checked below could
    // simply be left over from the previous row.
    ASSERT_TRUE(map->TakeEntry(tavo::tool::EncodeFieldMapEntry(good).data(), 6400, nullptr));
    EXPECT_FALSE(map->LoadFrom(path.c_str(), 0)) << r.what;
    for (int i = 0; i < kWarMapCells; ++i) EXPECT_EQ(map->GetCell(i % 20, i / 20)->GetStoredTerrain(), kTerrainPlain);
    // The fallback has to be playable and not merely empty: objectives at their fixed cells,
    // durability filled in, and the last entry of each ten, 10 and 20, free.
    EXPECT_EQ(map->GetObjective(0)->GetPos(), CWarMapPos(5, 0)) << r.what;
    EXPECT_EQ(map->GetObjective(6)->GetPos(), CWarMapPos(19, 19)) << r.what;
    EXPECT_EQ(map->GetObjective(0)->GetDurability(), 1) << r.what;
    CWarMapPos at;
    EXPECT_TRUE(map->FindFreeEntryCell(10, at)) << r.what;
    EXPECT_TRUE(map->FindFreeEntryCell(20, at)) << r.what;
    std::string why;
    // The two rows of wrong length fail before any cell is looked at, so a message naming a cell
    // is expected just from the 6,400-byte rows. Index 37 is reported as 17,1.
    if (r.bytes.size() == 6400) {
      EXPECT_FALSE(map->TakeEntry(r.bytes.data(), r.bytes.size(), &why));
      EXPECT_NE(why.find("cell 17,1"), std::string::npos) << why;
    }
  }
  // An entry the archive does not hold: the bare field, never an unread buffer.
  ASSERT_TRUE(map->TakeEntry(tavo::tool::EncodeFieldMapEntry(good).data(), 6400, nullptr));
  // The archive holds a single entry, number 0, so 5 opens the file but finds nothing to read.
  EXPECT_FALSE(map->LoadFrom(folder.Path("bad.gd").c_str(), 5));
  EXPECT_EQ(map->GetCell(0, 0)->GetStoredTerrain(), kTerrainPlain);
  // No archive at all: the map keeps what it held.
  ASSERT_TRUE(map->TakeEntry(tavo::tool::EncodeFieldMapEntry(good).data(), 6400, nullptr));
  // Here a false result leaves the old map standing, while the failures above replaced it. A
  // caller cannot tell from the return value alone which of the two happened.
  EXPECT_FALSE(map->LoadFrom(folder.Path("missing.gd").c_str(), 0));
  EXPECT_EQ(map->GetCell(17, 1)->GetStoredTerrain(), good[37].terrain);
}

// Objectives move to the bare field's fixed cells and take their structure and index along, and
// the cells they leave become plain. Objective 2 goes from (6, 3) to (3, 0), the camp from (0, 12)
// to (19, 19).
TEST(WarYasenMap, ReduceToObjectives) {
  WarWorld w;
  CWarYasenMap& map = w.Map("\n\n\n......m");
  CWarMapCell* c = map.GetCell(6, 3);
  c->SetStructure(kStructureHill);
  // The link between cell and objective is kept on both sides, the index in the cell and the
  // position in the objective, so the setup has to write both.
  c->SetObjectiveIndex(2);
  map.GetObjective(2)->SetPos(6, 3);
  map.GetCell(0, 12)->SetObjectiveIndex(6);
  map.GetObjective(6)->SetPos(0, 12);
  map.ReduceToObjectives();
  EXPECT_EQ(map.GetObjective(2)->GetPos(), CWarMapPos(3, 0));
  EXPECT_EQ(map.GetCell(3, 0)->GetStructure(), kStructureHill);
  EXPECT_EQ(map.GetCell(3, 0)->GetObjectiveIndex(), 2);
  // The old cell must lose its index; otherwise two cells would claim objective 2.
  EXPECT_EQ(map.GetCell(6, 3)->GetObjectiveIndex(), -1);
  EXPECT_EQ(map.GetCell(6, 3)->GetStoredTerrain(), kTerrainPlain);
  EXPECT_EQ(map.GetObjective(6)->GetPos(), CWarMapPos(19, 19));
  EXPECT_EQ(map.GetCell(10, 0)->GetEntryNumber(), -1);
}

// --- The movement grid, drawn.

// Two units on a small war: ours of kind 0 at (ux, uy), theirs of kind 3.
struct GridWar {
  // The picture goes in before any unit is placed. Leading line breaks skip rows, and cells not
  // drawn are plain.
  explicit GridWar(const char* picture, int weather = 0) { w.Map(picture), w.War().GetWeather()->SetWeather(weather); }
  CWarButai* Ours(int x, int y, int mobility) {
    CWarButai* u = w.Unit(w.Officer(0), 0, x, y);
    u->SetMobility(mobility);
    return u;
  }
  CWarButai* Theirs(int x, int y) { return w.Unit(w.Officer(1), 3, x, y); }
  // Side sight is stored and not worked out on demand, so this has to be called after the units
  // are placed and marked, and before a reach or path that depends on who is visible.
  void See() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  WarWorld w;
};

// Recomputes the set before drawing it, so the picture cannot be that of an earlier position. In
// it * is a cell of the set, U the unit and E an enemy; other cells show their terrain.
std::string Reach(CWarButai* u) {
  u->UpdateReachSet();
  return Picture(u->GetReachSet(), u);
}

// Five line breaks put the road on row 5, across all 20 columns. A road step costs 1 and a plain
// step 2 in clear weather, which is what the expected pictures can be counted from.
const char* const kRoadRow = "\n\n\n\n\n====================";

// The cells next to an enemy can be entered but not left. (5, 4) is reached for 2 + 2 + 2 = 6 and
// (6, 4) would cost 8, just within the mobility, yet it stays out because (5, 4) touches the
// enemy.
TEST(WarIdouGrid, ZoneOfControlStopsAUnit) {
  GridWar g(kRoadRow);
  CWarButai* u = g.Ours(3, 5, 8);
  g.Theirs(5, 5);
  g.See();
  EXPECT_EQ(Reach(u), std::string(
      "....................\n"
      "...*................\n"
      ".****...............\n"
      "******..............\n"
      "******..............\n"
      "***U*E==============\n"
      "******..............\n"
      "******..............\n"
      ".****...............\n"
      "...*................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
  // Starting inside a zone after having moved: no step at all.
  u->SetPos(4, 5);
  u->SetMark(kMarkMoved);
  // The result counts the unit's own cell, so 1 means that it can stay and nothing else.
  EXPECT_EQ(u->UpdateReachSet(), 1);
}

// Without a zone the unit may go on past the enemy's neighbours: (4, 5) 1, (4, 4) 3, (5, 4) 5, (6,
// 4) 7, (6, 5) 8. It still has to go round, since the enemy's own cell stays closed.
TEST(WarIdouGrid, AConfusedEnemyBarsOnlyItsCell) {
  GridWar g(kRoadRow);
  CWarButai* u = g.Ours(3, 5, 8);
  g.Theirs(5, 5)->SetMark(kMarkConfused);
  g.See();
  EXPECT_EQ(Reach(u), std::string(
      "....................\n"
      "...*................\n"
      ".****...............\n"
      "******..............\n"
      "*******.............\n"
      "***U*E*=============\n"
      "*******.............\n"
      "******..............\n"
      ".****...............\n"
      "...*................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
}

// The road is counted straight through the hidden unit's cell: six steps at cost 1 lead from (3,
// 5) to (9, 5). Closing that cell would betray the ambush to the player.
TEST(WarIdouGrid, AnUnseenAmbusherNeitherBarsNorHolds) {
  GridWar g(kRoadRow);
  CWarButai* u = g.Ours(3, 5, 6);
  g.Theirs(5, 5)->SetMark(kMarkAmbush);
  g.See();
  // Units are numbered in the order of placing, so 1 is the ambusher. It is hidden from kind 0 but
  // visible to kind 4, which is on its own side.
  EXPECT_FALSE(GetWarManager()->GetButai(1)->IsVisibleToKind(0));
  EXPECT_TRUE(GetWarManager()->GetButai(1)->IsVisibleToKind(4));
  EXPECT_EQ(Reach(u), std::string(
      "....................\n"
      "....................\n"
      "...*................\n"
      ".*****..............\n"
      "********............\n"
      "***U*E****==========\n"
      "********............\n"
      ".*****..............\n"
      "...*................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
}

// Plain costs 4 in snow, so the first step uses up the whole mobility and a second would need 8.
// The road under the unit does not count, as a cell is paid for on entering it.
TEST(WarIdouGrid, MobilityFourInSnowCrossesOnePlainCell) {
  GridWar g("\n\n\n\n\n\n\n\n\n\n..........=", kWeatherSnow);
  CWarButai* u = g.Ours(10, 10, 4);
  EXPECT_EQ(Reach(u), std::string(
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "..........*.........\n"
      ".........*U*........\n"
      "..........*.........\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
}

TEST(WarIdouGrid, PathsAvoidAndEndAtTheTarget) {
  GridWar g(kRoadRow);
  CWarButai* u = g.Ours(3, 5, 6);
  g.Theirs(5, 5);
  g.See();
  EXPECT_EQ(u->UpdatePath(3, 5, 0), 0);  // to its own cell
  // The result is the number of cells, not their cost: the detour has ten cells and costs 7 * 2 +
  // 3 * 1 = 17. Mobility 6 does not cut it short, since a path may be longer than one move. The
  // last argument makes it keep clear of the enemy's neighbouring cells too.
  EXPECT_EQ(u->UpdatePath(9, 5, 1), 10);
  EXPECT_EQ(Picture(u->GetPath(), u), std::string(
      "....................\n"
      "....................\n"
      "....................\n"
      "...*****............\n"
      "...*...*............\n"
      "===U=E=***==========\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
  // The list runs towards the target, which is its tail; the start cell is not part of it.
  EXPECT_EQ(u->GetPath().GetTail()->GetPos(), CWarMapPos(9, 5));
}

// Sight spreads from cell to cell up to the radius, and a peak is neither seen nor seen through.
// (10, 13) is three away but its one short way leads over the peak at (10, 12), so it stays dark,
// while (11, 12) is reached round the side.
TEST(WarIdouGrid, SightFromAMountain) {
  GridWar g("\n\n\n\n\n\n\n\n\n..........^\n.........^m\n\n..........^");
  CWarButai* u = g.Ours(10, 10, 0);
  EXPECT_EQ(GetWarManager()->GetSightRadius(u, 10, 10), 3);
  u->UpdateSightSet();
  EXPECT_EQ(Picture(u->GetSightSet(), u), std::string(
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "...........*........\n"
      "..........^**.......\n"
      ".........^U***......\n"
      "........*****.......\n"
      ".........*^*........\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"
      "....................\n"));
  // Rain shortens it to 1 + 1 on the mountain; a scout keeps 3.
  GetWarManager()->GetWeather()->SetWeather(kWeatherRain);
  EXPECT_EQ(GetWarManager()->GetSightRadius(u, 10, 10), 2);
  u->GetBushou()->AddSkill(kSkillScout);
  EXPECT_EQ(GetWarManager()->GetSightRadius(u, 10, 10), 3);
  // The radius is worked out for the cell passed in and not for where the unit stands. On plain
  // (0, 0) the mountain's extra 1 is missing, so the scout gets 2.
  EXPECT_EQ(GetWarManager()->GetSightRadius(u, 0, 0), 2);
}

// Until the first UpdateSideSight a side's grid has no mode, and writes to it are dropped: the
// value reads back as 0xFFFF, which means unseen. The same write takes hold once the grid has been
// built.
TEST(WarIdouGrid, SideSightStartsInNoMode) {
  WarWorld w;
  CWarYasenMap& map = w.Map(nullptr);
  map.MakeBareField();
  map.SetSightValue(0, 4, 4, 1);
  EXPECT_EQ(map.GetSightValue(0, 4, 4), 0xFFFF);
  EXPECT_EQ(map.GetSideGrid(0).GetMode(), kGridNoMode);
  map.UpdateSideSight(0);
  map.SetSightValue(0, 4, 4, 1);
  EXPECT_EQ(map.GetSightValue(0, 4, 4), 1);
  // The defenders see around the objectives they hold.
  map.UpdateSideSight(3);
  // No unit has been placed, so this sight comes from objective 0 at (5, 0) alone; (5, 1) is one
  // step away and has the value 1.
  EXPECT_EQ(map.GetSightValue(3, 5, 1), 1);
  EXPECT_EQ(map.GetSightValue(3, 10, 10), 0xFFFF);
}

// --- The war model's rows that need the map.

TEST(WarModelOnMap, SeenCellsHeldObjectivesAndTrapMarks) {
  WarWorld w;
  CWarYasenMap& map = w.Map(nullptr);
  map.MakeBareField();
  CWarManager& war = w.War();
  war.GetWeather()->SetWeather(0);
  CWarButai* scout = w.Unit(w.Officer(0), 0, 10, 10);
  CWarButai* hidden = w.Unit(w.Officer(1), 3, 11, 10);
  CWarButai* far = w.Unit(w.Officer(2), 3, 18, 3);
  // The side's sight has to exist before RevealAllForAttacker, which marks cells and units
  // according to it. On plain in clear weather the scout sees two cells, so (12, 10) is in and
  // (13, 10) is out.
  map.UpdateSideSight(0);
  war.RevealAllForAttacker();
  EXPECT_TRUE(map.GetCell(12, 10)->IsSeenByAttacker());
  EXPECT_FALSE(map.GetCell(13, 10)->IsSeenByAttacker());
  EXPECT_TRUE(hidden->TestMark(kMarkSeenByAttacker));
  EXPECT_EQ(hidden->GetLastSeenPos(), CWarMapPos(11, 10));
  // A unit beyond the side's sight is not spotted and keeps no cell.
  EXPECT_FALSE(far->TestMark(kMarkSeenByAttacker));
  EXPECT_FALSE(far->GetLastSeenPos().IsValid());
  EXPECT_FALSE(map.GetCell(18, 3)->IsSeenByAttacker());
  // Once it moves out of sight, it is remembered where it was last seen.
  hidden->SetPos(15, 10);
  war.RevealAllForAttacker();
  EXPECT_EQ(hidden->GetLastSeenPos(), CWarMapPos(11, 10));
  // Put back beside the scout for the filter below, and because the fire check at the end needs a
  // unit on (11, 10).
  hidden->SetPos(11, 10);
  // Filters that need sight.
  CWarButaiList seen(10);
  EXPECT_EQ(seen.SetAllIf0(IsActiveDefenderSeenByAttacker, 0), 1);
  (void)scout;

  // Objectives held: the bare field's objectives 0-5 are the defender's.
  EXPECT_FALSE(war.IsAttackPlanAchieved0());
  // Objectives 3 and 4 stay with the defender, so plan 0 is met without them while plan 1 is not.
  for (int k : {0, 1, 2, 5}) map.GetObjective(k)->SetOwner(0);
  EXPECT_TRUE(war.IsAttackPlanAchieved0());
  EXPECT_FALSE(war.IsAttackPlanAchieved1());
  EXPECT_TRUE(map.GetObjective(3)->IsHeldByEnemyOf(scout));
  war.SetAttackPlan(1);
  EXPECT_TRUE(map.GetObjective(3)->IsPlanTarget());
  EXPECT_FALSE(map.GetObjective(0)->IsPlanTarget());
  // Once the plan counts as achieved no objective is a target any more, even one like 3 that the
  // enemy still holds.
  war.SetFlag(kWarPlanAchieved);
  EXPECT_FALSE(map.GetObjective(3)->IsPlanTarget());

  // Trap marks follow the records.
  war.AddSakuryaku(3, 3, 7, 7);
  EXPECT_TRUE(map.GetCell(7, 7)->HasTrap(3));
  EXPECT_EQ(war.FindSakuryakuAt(7, 7)->GetKind(), 3);
  war.RemoveTrapAt(3, 0, 7, 7);  // another owner's: nothing
  EXPECT_TRUE(map.GetCell(7, 7)->HasTrap(3));
  // The record and the cell's mark go together: afterwards the flags are 0 and the lookup finds
  // nothing. Removing one without the other would leave a trap that is shown but never found, or
  // the reverse.
  war.RemoveTrapAt(3, 3, 7, 7);
  EXPECT_EQ(map.GetCell(7, 7)->GetTrapFlags(), 0u);
  EXPECT_EQ(war.FindSakuryakuAt(7, 7), nullptr);

  // Fire on water burns the unit standing there, elsewhere the cell.
  map.GetCell(11, 10)->SetTerrain(kTerrainRiver);
  war.SetFireAt(11, 10);
  EXPECT_TRUE(hidden->TestMark(kMarkBurning));
  EXPECT_FALSE(map.GetCell(11, 10)->IsBurning());
  // IsFireAt and PutOutFireAt cover both forms of fire, the burning unit and the burning cell, so
  // callers need not know which terrain they are asking about.
  EXPECT_TRUE(war.IsFireAt(11, 10));
  war.PutOutFireAt(11, 10);
  EXPECT_FALSE(war.IsFireAt(11, 10));
  war.SetFireAt(2, 2);
  EXPECT_TRUE(map.GetCell(2, 2)->IsBurning());
}

// Days are counted as days left, so a lower number is later: at 27 the unit due on 25 is still
// early, and a delay of one day makes it 24.
TEST(WarModelOnMap, ArrivalWaitsForItsDayAndForRoom) {
  WarWorld w;
  CWarYasenMap& map = w.Map(nullptr);
  map.MakeBareField();
  CWarManager& war = w.War();
  // Placed without a position, the unit waits off the field until an arrival call finds it a cell.
  CWarButai* r = w.Unit(w.Officer(0), 1);
  r->SetArrivalDay(25);
  // Base 11 gives kind 1 the entry cells 11 to 20; without a base the search for an arrival cell
  // fails.
  war.SetArrivalBase(1, 11);
  war.SetDaysLeft(27);
  war.ArriveWaitingButai(1, true, false);
  EXPECT_EQ(r->GetState(), kButaiWaiting);
  EXPECT_EQ(r->GetArrivalDay(), 25);
  // Day 25 with every entry cell 11-20 taken: one more day to wait.
  war.SetDaysLeft(25);
  for (int n = 11; n <= 20; ++n) {
    CWarMapPos at;
    map.FindEntryCell(n, at);
    map.GetCell(at.x, at.y)->SetBurning();
  }
  war.ArriveWaitingButai(1, true, false);
  EXPECT_EQ(r->GetArrivalDay(), 24);
  EXPECT_TRUE(r->TestMark(kMarkArrivalDelayed));
  // Frees one of the ten cells, so the place of arrival below is certain.
  map.GetCell(12, 19)->ClearBurning();
  war.SetDaysLeft(24);
  war.ArriveWaitingButai(1, true, false);
  EXPECT_EQ(r->GetState(), kButaiOnField);
  EXPECT_EQ(r->GetPos(), CWarMapPos(12, 19));
  // The delay mark must go once the unit has arrived, or it would still count as late on the
  // field.
  EXPECT_FALSE(r->TestMark(kMarkArrivalDelayed));
  EXPECT_EQ(r->GetDirection(), 0);  // camp on the right (quarter 3), y >= 10
}
}  // namespace
