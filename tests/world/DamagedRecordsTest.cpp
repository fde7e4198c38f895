// Records full of random bytes must read into none objects and bounded
// chains, never into out-of-range access (the dev build runs this under
// AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/WorldFixture.h"

namespace {

// Fills a whole game with random records, then rebuilds, writes back and queries the objects that
// came out of them. Noise() supplies the bytes, ReadEverything() feeds them to the readers of one
// record layout, and UseEverything() follows the ids and chains they left behind. One generator
// runs through all records of a pass, so its seed and the order of the reads fix the bytes of each
// record; moving a read changes what the later ones receive.
std::vector<BYTE> Noise(std::mt19937& rng, int size) {
  std::vector<BYTE> v(static_cast<std::size_t>(size));
  for (auto& b : v) b = static_cast<BYTE>(rng());
  return v;
}

void ReadEverything(CGameData& d, std::mt19937& rng, int layout) {
  // Each record gets a buffer of exactly its own size, so a reader that goes past the end leaves
  // the allocation, where AddressSanitizer can notice it. What the readers return is ignored,
  // since noise may be refused.
  auto each = [&](int count, int size, auto read) {
    for (int i = 0; i < count; ++i) {
      std::vector<BYTE> rec = Noise(rng, size);
      (d.*read)(rec.data(), i);
    }
  };
  // All reads of a pass stay between this call and EndRecordLoad().
  BeginRecordLoad();
  if (layout == 0) {
    each(18, kShuuScenarioRecordSize, &CGameData::ReadShuuScenario);
    each(620, kBushouRecordSize, &CGameData::ReadBushouScenario);
    each(1, kKouteiRecordSize, &CGameData::ReadKouteiScenario);
    each(80, kItemRecordSize, &CGameData::ReadItemScenario);
    each(54, kKunshuRecordSize, &CGameData::ReadKunshuScenario);
    each(21, kRankScenarioRecordSize, &CGameData::ReadRankScenario);
    each(192, kSpotRecordSize, &CGameData::ReadSpotScenario);
    each(50, kShougunScenarioRecordSize, &CGameData::ReadShougunScenario);
    each(54, kToshiScenarioRecordSize, &CGameData::ReadToshiScenario);
    each(8, kPlayerRecordSize, &CGameData::ReadPlayerScenario);
    each(1, kGameRecordSize, &CGameData::ReadGameRecordScenario);
  } else {
    each(620, kBushouRecordSize, &CGameData::ReadBushouSaveEx);
    each(1, kKouteiRecordSize, &CGameData::ReadKouteiSaveEx);
    // This layout carries 122 items where the scenario has 80, and it has no records for Shuu or
    // Spot, which keep the state the fixture gave them.
    each(122, kItemRecordSize, &CGameData::ReadItemSaveEx);
    each(54, kKunshuRecordSize, &CGameData::ReadKunshuSaveEx);
    each(21, kRankSaveRecordSize, &CGameData::ReadRankSaveEx);
    each(50, kShougunSaveRecordSize, &CGameData::ReadShougunSaveEx);
    each(54, kToshiSaveRecordSize, &CGameData::ReadToshiSaveEx);
    each(8, kPlayerRecordExSize, &CGameData::ReadPlayerSaveEx);
    each(1, kGameRecordSize, &CGameData::ReadGameRecordSaveEx);
    each(100, kNewBushouRecordSize, &CGameData::ReadNewBushouSaveEx);
    each(50, kNewItemRecordSize, &CGameData::ReadNewItemSaveEx);
    each(816, kHistoryRecordSize, &CGameData::ReadHistorySaveEx);
  }
  EndRecordLoad();
}

void UseEverything(CGameData& d) {
  // The rebuild comes first, so the derived tables are computed from the damaged records before
  // anything below reads them.
  d.RebuildAfterLoad();
  // One scratch buffer takes all the written records, so it has to be at least as large as the
  // largest of them; its contents are not checked.
  std::vector<BYTE> rec(2000);
  for (int i = 0; i < kBushouCount; ++i) d.WriteBushouSaveEx(rec.data(), i);
  for (int i = 0; i < kKunshuCount; ++i) {
    d.WriteKunshuSaveEx(rec.data(), i);
    CBushouList list(50);
    d.GetKunshu(i)->GetBushouList(list);
    CString name;
    d.GetKunshu(i)->GetColumnText(1, name);
  }
  for (int i = 0; i < kToshiCount; ++i) {
    d.WriteToshiSaveEx(rec.data(), i);
    d.GetToshi(i)->GetTaishu();
    d.GetToshi(i)->GetRulerName();
  }
  for (int i = 0; i < kPlayerCount; ++i) d.WritePlayerSaveEx(rec.data(), i);
  d.WriteGameRecordSaveEx(rec.data(), 0);
  CGameRecord* r = d.GetGameRecord();
  CHistoryList hist;
  for (int i = 0; i < 20; ++i) r->CollectHistory(d.GetBushou(i), hist);
  // Adding and removing come after the collecting, so they work on history links that still hold
  // whatever the noise left.
  r->AddHistory(d.GetBushou(1), "x", 255, -1, -1);
  r->RemoveHistoryOf(d.GetBushou(2));
  for (int i = 0; i < kItemCount; ++i) {
    CString text;
    for (int c = 0; c < 50; ++c) d.GetItem(i)->GetColumnText(c, text);
  }
  for (int i = 0; i < kShuuCount; ++i) d.GetShuu(i)->GetOwnerKunshu();
  for (int i = 0; i < kSpotCount; ++i) d.GetSpot(i)->GetDisplayName();
}

TEST(DamagedRecords, RandomBytesReadSafely) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    for (int layout = 0; layout < 2; ++layout) {
      CWorldFixtureDoc doc;
      // The six passes get seeds of their own: 7 and 8, 14 and 15, 21 and 22. A failing pass can
      // therefore be repeated exactly.
      std::mt19937 rng(seed * 7 + static_cast<unsigned>(layout));
      ReadEverything(doc.Data(), rng, layout);
      UseEverything(doc.Data());
      // The one value checked: the tail must stay below the ring's size. Otherwise a pass succeeds
      // by running to its end.
      EXPECT_LT(doc.Data().GetGameRecord()->GetHistoryTail(), kHistoryRingSize);
    }
  }
}

}  // namespace
