/*
 * Builds scenario bodies with the tool's kit and holds them against the rules the game relies on.
 * Some tests read the raw bytes through Rec at fixed offsets; others load a body into a
 * CWorldFixtureDoc with ReadWholeBody and ask the world's own objects. The save test goes full
 * circle: scenario to world, world to save bytes, and those bytes back over scenario 0. Bodies
 * compared with one another share a seed unless the seed itself is under test. The last test
 * widens the names in a finished body before loading it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <queue>
#include <set>
#include <string>

#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "tests/support/WorldFixture.h"
#include "tools/Dump.h"
#include "tools/FullWidthNames.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Record i starts i whole records past the table's offset, both taken from the Scenario layout, so
// a body in the Extended layout must not be read through this. The index is not checked, and the
// pointer looks into body's own storage: it holds as long as that vector lives and is not resized.
const std::uint8_t* Rec(const Bytes& body, SaveTable table, int i) {
  const BodyTable where = GetBodyTable(BodyLayout::Scenario, table);
  return body.data() + where.offset + i * where.size;
}

// The list must hold four fixed numbers and the scenario of each row in SenjutsuBattleTable; after
// that each listed number is built and checked. A scenario left out of the list is caught by the
// first part, a bad one by the second.
TEST(ScenarioKit, EveryScenarioTheGameNamesIsWrittenAndChecksOut) {
  const auto numbers = tavo::tool::KitScenarioNumbers();
  for (int n : {0, 6, 100, 104}) EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << n;
  for (const auto& battle : SenjutsuBattleTable)
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), battle.scenario), numbers.end());
  for (int n : numbers) {
    const Bytes file = tavo::tool::BuildScenarioFile(n, 1);
    ASSERT_EQ(file.size(), 109060u);
    const Bytes body = tavo::tool::BuildScenarioBody(n, 1);
    std::string why;
    EXPECT_TRUE(CheckBody(BodyLayout::Scenario, body.data(), &why)) << n << ": " << why;
    // The number stands twice in a body, at the start of the info record and at offset 1566 of the
    // game record, and both copies must give the number that was asked for.
    EXPECT_EQ(GetU16(Rec(body, SAVE_TABLE_INFO, 0), 0), static_cast<unsigned>(n));
    EXPECT_EQ(GetU16(Rec(body, SAVE_TABLE_GAMERECORD, 0), 1566), static_cast<unsigned>(n));
  }
}

TEST(ScenarioKit, AnOfficerAndACityAreNamedAlikeInEveryScenario) {
  // A campaign battle set in scenario 1 opens under the officer its page,
  // read over scenario 0, names; and a city's reading fits the six bytes
  // its record keeps.
  const Bytes first = tavo::tool::BuildScenarioBody(0, 1);
  // Thirty bytes from offset 46 of the officer's record are compared as raw memory, so a
  // difference behind a name's terminator fails as well.
  for (int n : {1, 6, 104}) {
    const Bytes other = tavo::tool::BuildScenarioBody(n, 1);
    for (int id : {0, 17, 77, 387, 519})
      EXPECT_EQ(std::memcmp(Rec(first, SAVE_TABLE_BUSHOU, id) + 46, Rec(other, SAVE_TABLE_BUSHOU, id) + 46, 30), 0)
          << n << " " << id;
  }
  for (int c = 0; c < kToshiCount; ++c) {
    const char* reading = reinterpret_cast<const char*>(Rec(first, SAVE_TABLE_TOSHI, c) + 42);
    // strnlen looks at eight bytes, two past the six a reading may fill: one that overruns counts
    // 7 or 8 and fails, and the scan still stops where no zero follows.
    EXPECT_LE(strnlen(reading, 8), 6u) << c;
    EXPECT_GE(strnlen(reading, 8), 3u) << c;
  }
}

TEST(ScenarioKit, DeterministicForASeed) {
  EXPECT_EQ(tavo::tool::BuildScenarioFile(2, 5), tavo::tool::BuildScenarioFile(2, 5));
  // The same scenario under another seed must differ, or the line above would also pass with a
  // seed that is ignored.
  EXPECT_NE(tavo::tool::BuildScenarioFile(2, 5), tavo::tool::BuildScenarioFile(2, 6));
}

// Each road is first looked up from its other end, then a search from city 0 follows the roads,
// and last the provinces' lists are counted. The search relies on the first part: it stops at a
// city's first empty slot, which is right only if slots are filled from the front.
TEST(ScenarioKit, MapIsSymmetricConnectedAndEveryCityHasOneProvince) {
  const Bytes body = tavo::tool::BuildScenarioBody(0, 11);
  std::set<int> spots;
  for (int c = 0; c < kToshiCount; ++c) {
    const std::uint8_t* r = Rec(body, SAVE_TABLE_TOSHI, c);
    bool ended = false;
    for (int s = 0; s < 6; ++s) {
      // A slot is spread over three runs of six bytes: the neighbour at 50 + s, the route's kind
      // at 56 + s, the spot at 62 + s. Slot 2, say, is bytes 52, 58 and 64. A neighbour of 255
      // marks the slot empty.
      const int n = r[50 + s];
      if (n == 255) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "slots are filled from the front";
      EXPECT_LE(r[56 + s], 4);
      const std::uint8_t* back = Rec(body, SAVE_TABLE_TOSHI, n);
      // found must come to exactly one: 0 means a road that leads out but not back, 2 that the
      // neighbour lists this city twice.
      int found = 0;
      for (int t = 0; t < 6; ++t)
        if (back[50 + t] == c) {
          ++found;
          EXPECT_EQ(back[56 + t], r[56 + s]);
          EXPECT_EQ(back[62 + t], r[62 + s]);
        }
      EXPECT_EQ(found, 1) << c << "-" << n;
      // Both ends of a road give the same spot, so the set counts it once.
      spots.insert(r[62 + s]);
    }
  }
  EXPECT_GT(spots.size(), 90u);
  // A breadth-first search. A city is marked when it is pushed, not when it is popped, so one that
  // two roads lead to enters the queue once and is counted once in reached.
  std::vector<bool> seen(kToshiCount);
  std::queue<int> q;
  q.push(0);
  seen[0] = true;
  int reached = 1;
  while (!q.empty()) {
    const std::uint8_t* r = Rec(body, SAVE_TABLE_TOSHI, q.front());
    q.pop();
    for (int s = 0; s < 6 && r[50 + s] != 255; ++s)
      if (!seen[r[50 + s]]) {
        seen[r[50 + s]] = true;
        ++reached;
        q.push(r[50 + s]);
      }
  }
  EXPECT_EQ(reached, kToshiCount);
  // Counts how often the provinces' lists, six bytes from offset 16 with 255 for an empty slot,
  // name each city: 0 would leave a city without a province, 2 would put it in two.
  std::vector<int> listed(kToshiCount);
  for (int p = 0; p < kShuuCount; ++p)
    for (int s = 0; s < 6; ++s)
      if (Rec(body, SAVE_TABLE_SHUU, p)[16 + s] != 255) ++listed[Rec(body, SAVE_TABLE_SHUU, p)[16 + s]];
  for (int c = 0; c < kToshiCount; ++c) EXPECT_EQ(listed[c], 1) << c;
}

TEST(ScenarioKit, LoadedWorldKeepsTheRulesOfItsChainsAndForces) {
  CWorldFixtureDoc doc;
  const Bytes body = tavo::tool::BuildScenarioBody(3, 2);
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, body.data());
  CGameData& d = doc.Data();
  int forces = 0;
  for (int k = 0; k < kKunshuCount; ++k) {
    CKunshu* a = d.GetKunshu(k);
    if (!IsValidKunshu(a)) continue;
    ++forces;
    EXPECT_EQ(a->GetRuler()->GetStatusRaw(), STATUS_KUNSHU);
    EXPECT_EQ(a->GetRuler()->GetKunshu(), a);
    EXPECT_EQ(a->GetToshiChain().GetHead(), a->GetHomeToshi());
    // j runs over every slot, the force's own and the empty ones included, so the two tables must
    // mirror each other there too.
    for (int j = 0; j < kKunshuCount; ++j) {
      EXPECT_EQ(a->GetFriendshipAt(j), d.GetKunshu(j)->GetFriendshipAt(k));
      EXPECT_EQ(a->GetAlliancePeriodAt(j), d.GetKunshu(j)->GetAlliancePeriodAt(k));
    }
  }
  EXPECT_GE(forces, 10);
  // In every city the ruler leads, the governor follows, and nobody who
  // does not serve stands before someone who does.
  for (int c = 0; c < kToshiCount; ++c) {
    // servingDone latches at the first officer who does not serve, and a serving one after him
    // fails. n is the place in the chain: a ruler must stand at 0, a governor at 0 or 1, which
    // leaves room for a ruler before him.
    bool servingDone = false;
    int n = 0;
    for (CBushou* b = d.GetToshi(c)->GetChainHead(); IsValidBushou(b); b = b->GetNextBushou(), ++n) {
      EXPECT_EQ(b->GetToshi(), d.GetToshi(c));
      const bool serving = b->IsStatusIn(kStatusMaskServing);
      if (serving) {
        EXPECT_FALSE(servingDone) << "city " << c;
      } else {
        servingDone = true;
      }
      if (b->GetStatusRaw() == STATUS_KUNSHU) {
        EXPECT_EQ(n, 0);
      }
      if (b->GetStatusRaw() == STATUS_TAISHU) {
        EXPECT_LE(n, 1);
      }
    }
  }
  // Ids the game names by number hold records.
  for (int c : {19, 34}) EXPECT_STRNE(d.GetToshi(c)->GetName(), "");
  for (int i : {0, 54, 55, 56, 71}) EXPECT_TRUE(IsValidItem(d.GetItem(i))) << i;
  EXPECT_EQ(d.GetKoutei(0)->GetToshi(), d.GetToshi(19));
  for (int ruler : {271, 493, 387, 290}) EXPECT_EQ(d.GetBushou(ruler)->GetStatusRaw(), STATUS_KUNSHU) << ruler;
  EXPECT_EQ(d.GetBushou(233)->GetStatusRaw(), STATUS_ZAIYA);
  EXPECT_EQ(d.GetBushou(233)->GetToshi(), d.GetToshi(37));
  for (int id : {80, 339, 236}) EXPECT_EQ(d.GetBushou(id)->GetToshi(), d.GetBushou(493)->GetToshi()) << id;
}

TEST(ScenarioKit, DumpPrintsEveryRecordByName) {
  // The process id in the name keeps two runs at the same time from writing over each other's
  // file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavo_dump_" + std::to_string(::getpid()) + ".gd")).string();
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, tavo::tool::BuildScenarioFile(0, 1)));
  std::string json, error;
  ASSERT_TRUE(tavo::tool::DumpSaveFile(path, json, error)) << error;
  EXPECT_NE(json.find("\"layout\": \"scenario\""), std::string::npos);
  EXPECT_NE(json.find("\"body_check\": \"ok\""), std::string::npos);
  EXPECT_NE(json.find("\"magic\": \"Tavo Scenario Version01\""), std::string::npos);
  // Each search starts one character past the last hit, or it would find the same key again
  // without end.
  std::size_t officers = 0;
  for (std::size_t at = json.find("\"family_name\""); at != std::string::npos;
       at = json.find("\"family_name\"", at + 1))
    ++officers;
  EXPECT_EQ(officers, 620u);
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, std::string(500, 'x')));
  EXPECT_FALSE(tavo::tool::DumpSaveFile(path, json, error));
  // A scenario padded far past any save's size is refused by its size alone,
  // before a byte of it is read.
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, tavo::tool::BuildScenarioFile(0, 1)));
  // Growing the file leaves the whole scenario at its front, so the refusal has to come from the
  // size. 1 << 30 is 1073741824, the number the message must quote.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
  EXPECT_FALSE(tavo::tool::DumpSaveFile(path, json, error));
  EXPECT_NE(error.find("1073741824 bytes, more than any save"), std::string::npos) << error;
  std::filesystem::remove(path);
}

// What a save leaves to the scenario it is loaded over: the map, the names
// of cities, provinces and places.
std::string WorldOf(CGameData& d) {
  // One string holds the whole map, so two worlds compare with a single ==. The marks between the
  // numbers keep neighbouring values apart: 1/23 and 12/3 would both read 123 without them.
  std::string out;
  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* t = d.GetToshi(c);
    out += std::string(t->GetName()) + ":";
    for (int s = 0; s < kNeighbourSlots; ++s)
      out += std::to_string(t->GetNeighbourId(s)) + "/" + std::to_string(t->GetRouteKind(s)) + "/" +
             std::to_string(t->GetSpotId(s)) + ",";
    out += "\n";
  }
  for (int p = 0; p < kShuuCount; ++p) {
    out += std::string(d.GetShuu(p)->GetName()) + ":";
    for (int s = 0; s < 6; ++s) out += std::to_string(d.GetShuu(p)->GetToshi(s)->GetId()) + ",";
  }
  for (int i = 0; i < kSpotCount; ++i)
    out += std::string(d.GetSpot(i)->GetName()) + std::to_string(d.GetSpot(i)->GetFieldNumber()) + ";";
  return out;
}

// For each scenario three things must agree: its world with scenario 0's, the reloaded world with
// its own, and the second save with the first. The first of these is what lets a save from
// scenario n be loaded over scenario 0.
TEST(ScenarioKit, ASaveOfEveryScenarioLoadsBackOntoTheSameWorld) {
  constexpr std::uint32_t seed = 4;
  const Bytes first = tavo::tool::BuildScenarioBody(0, seed);
  std::string world0;
  {
    CWorldFixtureDoc doc;
    ReadWholeBody(doc.Data(), BodyLayout::Scenario, first.data());
    world0 = WorldOf(doc.Data());
  }
  for (int n : tavo::tool::KitScenarioNumbers()) {
    // Play starts from scenario n and is saved.
    const Bytes body = tavo::tool::BuildScenarioBody(n, seed);
    // Zero-filled, as again is below, so that bytes WriteWholeBody might leave alone compare
    // equal.
    Bytes saved(kExtendedBodySize, 0);
    std::string world;
    {
      // This document ends with its block, so what is loaded below can come only from the bytes in
      // first and saved.
      CWorldFixtureDoc doc;
      ReadWholeBody(doc.Data(), BodyLayout::Scenario, body.data());
      world = WorldOf(doc.Data());
      WriteWholeBody(doc.Data(), saved.data());
    }
    EXPECT_EQ(world, world0) << "scenario " << n << " has a world of its own";
    // Loading puts the save over the first scenario's tables: the same
    // world comes back, and saving again writes the same bytes.
    CWorldFixtureDoc doc;
    // The order matters: the scenario goes in first and the save over it. Read the other way
    // round, the scenario would replace what the save had brought.
    ReadWholeBody(doc.Data(), BodyLayout::Scenario, first.data());
    std::string why;
    // An assertion, so that a body that fails its check is not read into the world.
    ASSERT_TRUE(CheckBody(BodyLayout::Extended, saved.data(), &why)) << n << ": " << why;
    ReadWholeBody(doc.Data(), BodyLayout::Extended, saved.data());
    EXPECT_EQ(WorldOf(doc.Data()), world) << n;
    Bytes again(kExtendedBodySize, 0);
    WriteWholeBody(doc.Data(), again.data());
    EXPECT_EQ(again, saved) << n;
  }
  // Scenarios still differ in who holds what and when.
  EXPECT_NE(tavo::tool::BuildScenarioBody(0, seed), tavo::tool::BuildScenarioBody(3, seed));
}

}  // namespace

namespace {

// What the computer's plans and the monthly processing work on is in every
// scenario, over its range: merchants and treasures to trade, free and
// hidden officers, delegation settings, court ranks with titles held and
// free, friendships and alliances from one end to the other, and officers
// still to come of age all through the century.
TEST(ScenarioKit, TheWorldHoldsWhatTheComputersPlansWorkOn) {
  for (int n : {0, 1, 4, 100}) {
    SCOPED_TRACE(n);
    CWorldFixtureDoc doc;
    const Bytes body = tavo::tool::BuildScenarioBody(n, 1);
    ReadWholeBody(doc.Data(), BodyLayout::Scenario, body.data());
    CGameData& d = doc.Data();
    // Debuts are counted in years from the start, so the same bounds fit whatever year a scenario
    // begins in.
    const int start = d.GetGameRecord()->GetStartYear();

    int resident = 0, travelling = 0, bare = 0;
    std::set<int> delegations;
    for (int c = 0; c < kToshiCount; ++c) {
      CToshi* t = d.GetToshi(c);
      resident += t->HasResidentMerchant() ? 1 : 0;
      travelling += t->HasTravellingMerchant() ? 1 : 0;
      bare += t->HasMerchant() ? 0 : 1;
      // The set must equal 0 to 5 in full, so a setting that is missing and one outside the range
      // both fail. Cities of no force are left out.
      if (IsValidKunshu(t->GetKunshu())) delegations.insert(t->GetDelegation());
    }
    EXPECT_GT(resident, 0);
    EXPECT_GT(travelling, resident);
    EXPECT_GT(bare, 0);
    EXPECT_EQ(delegations, (std::set<int>{0, 1, 2, 3, 4, 5}));

    int tradable = 0, offered = 0;
    for (int i = 0; i < kItemBaseCount; ++i) {
      CItem* item = d.GetItem(i);
      if (!IsValidItem(item)) continue;
      tradable += item->IsTradable() ? 1 : 0;
      // An item on sale must be tradable and in nobody's hands. None on sale at all is allowed,
      // since offered has only an upper bound.
      if (item->IsOnSale()) {
        ++offered;
        EXPECT_TRUE(item->IsTradable()) << i;
        EXPECT_FALSE(IsValidBushou(item->GetHolder())) << i;
      }
    }
    EXPECT_GT(tradable, 20);
    EXPECT_LE(offered, 3);

    int free = 0, hidden = 0;
    std::vector<int> debuts;
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = d.GetBushou(i);
      free += b->GetStatusRaw() == STATUS_ZAIYA ? 1 : 0;
      hidden += b->GetStatusRaw() == STATUS_UNDISCOVERED ? 1 : 0;
      if (b->GetStatusRaw() != STATUS_WAITING) continue;
      debuts.push_back(b->GetDebutYear() - start);
      EXPECT_GE(b->GetDebutYear() - b->GetBirthYear(), 16) << i;
      // An id outside the officer table leaves no parent to compare with. Otherwise the child is
      // born at least 18 years after the parent: a parent of 150 allows a child from 168 on.
      const int parent = b->GetParentId();
      if (parent >= 0 && parent < kBushouCount) {
        EXPECT_LE(d.GetBushou(parent)->GetBirthYear() + 18, b->GetBirthYear()) << i;
      }
    }
    EXPECT_GT(free, 20);
    EXPECT_GT(hidden, 20);
    for (int id : {233, 324, 329}) EXPECT_EQ(d.GetBushou(id)->GetStatusRaw(), STATUS_ZAIYA) << id;
    // A debut in every decade of the century, none after it.
    std::set<int> decades;
    // Years count from 1, hence y - 1: years 1 to 10 give decade 0 and 91 to 100 give 9, so ten
    // distinct values leave no decade without a debut. A plain y / 10 would put year 100 in an
    // eleventh.
    for (int y : debuts) {
      EXPECT_GE(y, 1);
      EXPECT_LE(y, 100);
      decades.insert((y - 1) / 10);
    }
    EXPECT_EQ(decades.size(), 10u);

    std::set<int> ranks, heldCounts;
    // Each extreme starts at the wrong end of its scale, so that with no pair of forces to look at
    // the bounds below fail instead of passing.
    int lowFriendship = 100, highFriendship = 0, alliances = 0, longAlliance = 0;
    for (int k = 0; k < kKunshuCount; ++k) {
      CKunshu* f = d.GetKunshu(k);
      if (!IsValidKunshu(f)) continue;
      ranks.insert(f->GetRank()->GetId());
      EXPECT_LE(f->GetCourtContribution(), 250);
      for (int j = 0; j < kKunshuCount; ++j) {
        if (j == k || !IsValidKunshu(d.GetKunshu(j))) continue;
        lowFriendship = std::min(lowFriendship, f->GetFriendshipAt(j));
        highFriendship = std::max(highFriendship, f->GetFriendshipAt(j));
        const int period = f->GetAlliancePeriodAt(j);
        EXPECT_LE(period, 60);
        alliances += period > 0 ? 1 : 0;
        longAlliance = std::max(longAlliance, period);
      }
      // Titles are the rank's to give and each is held once in a force.
      std::set<int> held;
      for (int i = 0; i < kBushouCount; ++i) {
        CBushou* b = d.GetBushou(i);
        if (b->GetKunshu() != f || !IsValidShougun(b->GetShougun())) continue;
        EXPECT_TRUE(b->IsStatusIn(kStatusMaskVassal)) << i;
        // A rank gives the titles from its floor upwards: with a floor of 20, title 20 passes and
        // 19 fails.
        EXPECT_GE(b->GetShougun()->GetId(), f->GetRank()->GetTitleFloor()) << i;
        // insert reports false for a number already in the set, which is how a title held twice in
        // one force shows.
        EXPECT_TRUE(held.insert(b->GetShougun()->GetId()).second) << i;
      }
      heldCounts.insert(static_cast<int>(held.size()));
    }
    EXPECT_TRUE(ranks.count(kNoRankId));
    // std::set keeps its values in order, so begin() is the lowest rank number and, below,
    // rbegin() the largest count of titles in one force.
    EXPECT_LT(*ranks.begin(), 10);
    EXPECT_LE(lowFriendship, 5);
    EXPECT_GE(highFriendship, 95);
    EXPECT_GT(alliances, 0);
    EXPECT_GT(longAlliance, 12);
    EXPECT_TRUE(heldCounts.count(0));
    EXPECT_GT(*heldCounts.rbegin(), 10);
  }
}

// The lists write a title as its name and 將軍 (右 reads 右將軍): a name
// that already ends in 將 or 尉, or is itself a general's, would read
// 右將將軍. Each of the fifty reads once, and apart from the others.
TEST(ScenarioKit, EveryGeneralTitleReadsAsOneGeneralInTheLists) {
  CWorldFixtureDoc doc;
  const Bytes body = tavo::tool::BuildScenarioBody(0, 1);
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, body.data());
  CGameData& d = doc.Data();
  // Any valid officer will do: he is given each title in turn only so that his list column shows
  // it.
  CBushou* officer = nullptr;
  for (int i = 0; i < kBushouCount && !officer; ++i)
    if (IsValidBushou(d.GetBushou(i))) officer = d.GetBushou(i);
  ASSERT_NE(officer, nullptr);
  std::set<std::string> seen;
  for (int i = 0; i < kShougunCount; ++i) {
    SCOPED_TRACE(i);
    CShougun* title = d.GetShougun(i);
    ASSERT_TRUE(IsValidShougun(title));
    officer->SetShougun(title);
    CString column;
    // The text comes from the officer's own column and is not put together here, so the game's way
    // of adding 將軍 is what gets tested.
    officer->GetColumnText(26, column);
    const std::string name = text::Big5ToUtf8(title->GetName());
    const std::string shown = text::Big5ToUtf8(column.GetString());
    // An empty name has to be caught here, since the next comparison would still hold with 將軍
    // alone on both sides.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(shown, name + "將軍");
    for (const char* doubled : {"將將", "尉將", "將軍將軍"}) EXPECT_EQ(shown.find(doubled), std::string::npos) << shown;
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

}  // namespace

namespace {

// Every name of the world as wide as its record lets it be: as many
// double-byte characters as the game's own name checks still take, so that
// one character more is refused.
TEST(FullWidthNames, EveryNameFillsWhatItsRecordKeepsAndTheBodyStillChecksOut) {
  Bytes body = tavo::tool::BuildScenarioBody(0, 1);
  // The fill writes into body itself, so the check and the load that follow both see the widened
  // names.
  tavo::tool::FillNamesToTheirWidth(BodyLayout::Scenario, body.data());
  std::string reason;
  ASSERT_TRUE(CheckBody(BodyLayout::Scenario, body.data(), &reason)) << reason;
  CWorldFixtureDoc doc;
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, body.data());
  std::string wider;  // one more double-byte character: the first the fill wrote
  int officers = 0, forces = 0, cities = 0, items = 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = doc.Data().GetBushou(i);
    if (!IsValidBushou(b) || !*b->GetSei()) continue;
    ++officers;
    const std::string sei = b->GetSei(), mei = b->GetMei();
    // Taken once, from the first officer with a family name. The forces' loop uses it too, so the
    // officers must come first: an empty wider would make the longer name no longer at all.
    if (wider.empty()) wider = sei.substr(0, 2);
    EXPECT_EQ(std::strlen(b->GetName()), sei.size() + mei.size());
    // The name at full width must still be taken and the same name two bytes longer refused;
    // together they show that the fill stopped exactly at the limit.
    EXPECT_TRUE(b->SetSei(sei.c_str()));
    EXPECT_FALSE(b->SetSei((sei + wider).c_str())) << i;
    EXPECT_FALSE(b->SetMei((mei + wider).c_str())) << i;
    // Each remainder is 0 or 1, so the sum is 0 just when both lengths are even and neither name
    // ends in half a character.
    EXPECT_EQ(sei.size() % 2 + mei.size() % 2, 0u);
  }
  for (int i = 0; i < kKunshuCount; ++i)
    if (CKunshu* k = doc.Data().GetKunshu(i); IsValidKunshu(k)) {
      ++forces;
      const std::string own = k->GetCustomName();
      EXPECT_TRUE(k->SetCustomName(own.c_str())) << i;
      EXPECT_FALSE(k->SetCustomName((own + wider).c_str())) << i;
    }
  for (int i = 0; i < kToshiCount; ++i)
    if (CToshi* c = doc.Data().GetToshi(i); IsValidToshi(c)) {
      ++cities;
      // Four bytes are two double-byte characters; an item's 14 bytes, below, are seven.
      EXPECT_EQ(std::strlen(c->GetName()), 4u) << i;
    }
  for (int i = 0; i < kItemCount; ++i)
    if (CItem* t = doc.Data().GetItem(i); IsValidItem(t) && *t->GetName()) {
      ++items;
      EXPECT_EQ(std::strlen(t->GetName()), 14u) << i;
    }
  // These floors keep the loops above from passing merely because they skipped the records.
  EXPECT_GT(officers, 400);
  EXPECT_GT(forces, 5);
  EXPECT_EQ(cities, 54);
  EXPECT_GT(items, 20);
  // The scenario's title: twelve characters before its terminator.
  const std::uint8_t* info = Rec(body, SAVE_TABLE_INFO, 0);
  // Twelve double-byte characters are 24 bytes, so strlen, starting at offset 30 of the record,
  // must meet the terminator at offset 54.
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(info + 30)), 24u);
}

}  // namespace
