// The city map on small fixture maps: neighbours, routes, distances,
// territory groups, marching, and the relation cache's border, link and cut
// cities.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/WorldFixture.h"
#include "world/ToshiMap.h"
#include "world/ToshiRelationCache.h"

namespace {

struct Map : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  Map() {
    for (int i = 0; i < kToshiCount; ++i) doc.MakeToshi(i, "c");
  }
  CToshi* T(int i) { return d.GetToshi(i); }
  // A force with a ruler in its first city, owning the given cities.
  CKunshu* Force(int id, std::vector<int> cities) {
    CKunshu* k = doc.MakeKunshu(id, doc.MakeBushou(id, "r", STATUS_KUNSHU), T(cities[0]));
    for (int c : cities) T(c)->SetKunshu(k);
    return k;
  }
};

TEST_F(Map, NeighboursStopAtTheFirstEmptySlotAndBadIdsFromAFile) {
  LinkToshi(d, 0, 1, 2, 7);
  LinkToshi(d, 0, 2);
  LinkToshi(d, 0, 3, 3);
  EXPECT_EQ(T(0)->CountNeighbours(), 3);
  EXPECT_EQ(T(0)->GetNeighbour(4), NoneToshi());
  EXPECT_EQ(T(0)->GetNeighbourId(-1), -1);
  EXPECT_EQ(T(0)->GetNeighbourSlot(T(3)), 2);
  EXPECT_EQ(T(0)->GetNeighbourSlot(NoneToshi()), -1);
  EXPECT_EQ(T(0)->GetRouteKindTo(T(1)), 2);
  EXPECT_EQ(T(0)->GetRouteKindTo(T(9)), 0);                       // no neighbour
  EXPECT_STREQ(T(0)->GetRouteKindNameTo(T(3)), "海上");
  EXPECT_STREQ(T(0)->GetRouteKindName(6), "");
  EXPECT_EQ(T(0)->GetSpotId(0), 7);
  T(0)->SetRouteKind(1, 5);  // no such kind
  EXPECT_EQ(T(0)->GetRouteKind(1), 0);

  // A scenario record naming city 200 in its second slot: the row ends there.
  BYTE rec[kToshiScenarioRecordSize] = {};
  std::memset(rec + 50, 255, 18);
  rec[50] = 1;
  rec[51] = 200;
  rec[52] = 3;
  ASSERT_TRUE(d.ReadToshiScenario(rec, 5));
  EXPECT_EQ(T(5)->CountNeighbours(), 1);
  EXPECT_EQ(T(5)->GetNeighbourId(1), -1);
  d.ComputeToshiDistances();
  EXPECT_EQ(GetToshiDistance(T(5), T(1)), 1);
}

TEST_F(Map, DistancesOverOneWayAndMissingLinks) {
  LinkToshi(d, 0, 1);
  LinkToshi(d, 1, 2);
  LinkToshiOneWay(d, 4, 0);  // only 4 knows the road
  ComputeToshiDistances();
  struct Case {
    int a, b, steps;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {2, 0, 2}, {0, 3, -1}, {4, 2, 3}, {0, 4, -1}, {3, 3, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetToshiDistance(T(c.a), T(c.b)), c.steps) << c.a << "->" << c.b;
  EXPECT_EQ(T(0)->GetDistanceTo(NoneToshi()), 0);
  EXPECT_EQ(GetToshiDistance(NoneToshi(), T(0)), -1);
  // The steps are the table's: a city whose record does not pass the
  // validity test (its id out of range) is still walked through.
  T(1)->SetId(-1);
  ComputeToshiDistances();
  T(1)->SetId(1);
  EXPECT_EQ(GetToshiDistance(T(0), T(2)), 2);
  EXPECT_EQ(GetToshiDistance(T(0), T(1)), 1);
}

TEST_F(Map, TerritoryGroupsAreConnectedSetsOfOneOwner) {
  // 0-1-2-3 in a line, 4 next to 3; F holds 0, 2, 3, 4 and G holds 1.
  LinkToshi(d, 0, 1);
  LinkToshi(d, 1, 2);
  LinkToshi(d, 2, 3);
  LinkToshi(d, 3, 4);
  CKunshu* f = Force(0, {4, 3, 2, 0});
  Force(1, {1});
  struct Case {
    int city, group;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 5}};
  for (const Case& c : cases) EXPECT_EQ(GetToshiGroup(T(c.city)), c.group) << c.city;
  // Counting G as F joins the line into one group.
  std::int32_t merged[kToshiCount];
  ComputeToshiGroupsMerged(f->GetId(), 1, merged);
  EXPECT_EQ(merged[4], 0);
  // Losing city 1 (G unowned) changes hands: the groups follow at once.
  T(1)->SetKunshu(f);
  EXPECT_EQ(GetToshiGroup(T(4)), 0);
  ComputeToshiGroups(nullptr, merged);  // ignored
}

TEST_F(Map, RoutesCloseOnBothSidesAndAttacksFollowOwnersAndAlliances) {
  LinkToshi(d, 0, 1, 1);
  LinkToshi(d, 0, 2, 1);
  LinkToshi(d, 0, 3);
  LinkToshi(d, 0, 4);
  LinkToshiOneWay(d, 5, 0);
  CKunshu* f = Force(0, {0, 3});
  CKunshu* ally = Force(1, {2});
  Force(2, {5});
  f->SetAlliancePeriod(ally, 12);
  // City 1 unowned, 2 allied, 3 own, 4 unowned.
  EXPECT_TRUE(T(0)->CanAttack(T(1)));
  EXPECT_FALSE(T(0)->CanAttack(T(2)));
  EXPECT_FALSE(T(0)->CanAttack(T(3)));
  EXPECT_FALSE(T(1)->CanAttack(T(0)));  // unowned cities attack nothing
  CToshiList list;
  EXPECT_EQ(T(0)->GetAttackableNeighbours(list), 2);
  T(0)->CloseRoute(T(4));
  EXPECT_TRUE(T(0)->IsRouteClosed(T(4)));
  EXPECT_TRUE(T(4)->IsRouteClosed(T(0)));
  EXPECT_FALSE(T(0)->CanAttack(T(4)));
  T(4)->OpenRoute(T(0));
  EXPECT_FALSE(T(0)->IsRouteClosed(T(4)));
  EXPECT_FALSE(T(4)->IsRouteClosed(T(0)));
  // A one-way link closes on its own side only, and stops.
  T(5)->CloseRoute(T(0));
  EXPECT_TRUE(T(5)->IsRouteClosed(T(0)));
  EXPECT_FALSE(T(0)->IsRouteClosed(T(5)));
  // Closing all mountain roads of city 0 closes 1 and 2 only.
  T(0)->CloseRoutesOfKind(1);
  EXPECT_EQ(T(0)->GetClosedRoutes(), 0x3u);
  EXPECT_TRUE(T(2)->IsRouteClosed(T(0)));
  EXPECT_EQ(T(0)->GetOwnNeighbours(list), 1);
  T(0)->OpenAllRoutes();
  EXPECT_EQ(T(0)->GetClosedRoutes(), 0u);
}

TEST_F(Map, MarchingPrefersNearAndFriendlyCitiesAndTheLowerSlotOnTies) {
  // 0 has neighbours 1 and 2, both one step from 3.
  LinkToshi(d, 0, 1);
  LinkToshi(d, 0, 2);
  LinkToshi(d, 1, 3);
  LinkToshi(d, 2, 3);
  ComputeToshiDistances();
  CKunshu* f = Force(0, {0});
  EXPECT_EQ(T(0)->GetNextStepTo(T(3), f), T(1));
  CKunshu* g = Force(1, {1});
  CKunshu* h = Force(2, {2});
  g->SetFriendship(f, 0);
  h->SetFriendship(f, 100);
  EXPECT_EQ(GetPassPenalty(f, T(1)), 150);
  EXPECT_EQ(GetPassPenalty(f, T(2)), 50);
  EXPECT_EQ(T(0)->GetNextStepTo(T(3), f), T(2));
  f->SetAlliancePeriod(g, 3);
  EXPECT_EQ(GetPassPenalty(f, T(1)), 30);
  EXPECT_EQ(GetPassPenalty(f, T(0)), 0);
  EXPECT_EQ(GetPassPenalty(NoneKunshu(), T(1)), 0);
  EXPECT_EQ(GetPassPenalty(f, T(3)), 10);
  EXPECT_EQ(T(0)->GetNextStepTo(T(0), f), NoneToshi());
  EXPECT_EQ(T(3)->GetNextStepTo(NoneToshi(), f), NoneToshi());
}

TEST_F(Map, RebuildAfterALoadRefreshesEveryDerivedTable) {
  LinkToshi(d, 0, 1);
  CKunshu* f = Force(0, {0, 1});
  CBushou* r = d.GetBushou(0);
  r->SetEquipment(0x0004);  // as a record leaves it: troop kinds not yet derived
  r->SetHeikaFlags(0);
  SetToshiGroup(T(1), 9);
  d.GetShuu(3)->SetToshi(0, T(1));
  CToshiRelationCache cache;
  EXPECT_EQ(cache.GetBits(f, T(1), 0), RELATION_OWN);
  T(1)->SetOwner(NoneKunshu());  // as a record read stores it, unmarked
  EXPECT_EQ(cache.GetBits(f, T(1), 0), RELATION_OWN);
  d.RebuildAfterLoad();
  EXPECT_EQ(GetToshiDistance(T(0), T(1)), 1);
  EXPECT_EQ(GetToshiGroup(T(1)), 1);
  EXPECT_EQ(T(1)->GetShuu(), d.GetShuu(3));
  EXPECT_TRUE(r->CanUseHeika(1u << 2));
  EXPECT_EQ(cache.GetBits(f, T(1), 0), RELATION_ADJACENT);
}

// --- The relation cache ---

struct Relations : Map {
  int Bits(CKunshu* k, int city) {
    CToshiRelationCache cache;
    return cache.GetBits(k, T(city), 0);
  }
  // Force 0 holds 1-2; city 1 borders force 1's chain 10-13-14-15, city 2
  // the unowned 20. Answers force 0.
  CKunshu* BesideAChain() {
    LinkToshi(d, 1, 2);
    LinkToshi(d, 1, 10);
    LinkToshi(d, 10, 13);
    LinkToshi(d, 13, 14);
    LinkToshi(d, 14, 15);
    LinkToshi(d, 2, 20);
    CKunshu* f = Force(0, {1, 2});
    Force(1, {10, 13, 14, 15});
    return f;
  }
};

TEST_F(Relations, OneCityAmongForeignNeighbours) {
  LinkToshi(d, 5, 6);
  LinkToshi(d, 5, 7);
  CKunshu* f = Force(0, {5});
  EXPECT_EQ(Bits(f, 5), RELATION_OWN | RELATION_ADJACENT);
  EXPECT_EQ(Bits(f, 6), RELATION_ADJACENT);
  EXPECT_EQ(Bits(f, 7), RELATION_ADJACENT);
  EXPECT_EQ(Bits(f, 8), 0);
  CToshiRelationCache cache;
  EXPECT_EQ(cache.GetBits(NoneKunshu(), T(5), 1), 0);
  EXPECT_EQ(cache.GetBits(f, NoneToshi(), 1), 0);
}

// A force holding three cities in a line, each with one foreign neighbour
// whose owner is set per case.
struct LineCase {
  const char* what;
  int line[3];     // ids of the line's cities, in line order
  int foreign[3];  // each line city's foreign neighbour
  int owned;       // owner case of the foreign neighbour of the first city: 0 none, 1 a force
  int cutBits[3];  // expected cut bit of each line city
};

TEST_F(Relations, CutCitiesOfALine) {
  const LineCase cases[] = {
      // A lowest: B cuts; C does not; A cuts alone (unowned neighbour).
      {"A lowest, unowned", {1, 2, 3}, {10, 11, 12}, 0, {8, 8, 0}},
      // A joins a territory holding a lower id: l is 0.
      {"A joins lower", {1, 2, 3}, {0, 11, 12}, 1, {8, 8, 0}},
      // A's id lowest of the territory it joins: l is 2.
      {"A lowest there", {1, 2, 3}, {10, 11, 12}, 1, {0, 8, 0}},
      // B lowest, in the middle: A and C keep the group with each other.
      {"B lowest, unowned", {2, 1, 3}, {10, 11, 12}, 0, {0, 8, 0}},
  };
  for (const LineCase& c : cases) {
    CWorldFixtureDoc local;
    CGameData& ld = local.Data();
    for (int i = 0; i < kToshiCount; ++i) local.MakeToshi(i, "c");
    LinkToshi(ld, c.line[0], c.line[1]);
    LinkToshi(ld, c.line[1], c.line[2]);
    for (int i = 0; i < 3; ++i) LinkToshi(ld, c.line[i], c.foreign[i]);
    CKunshu* f = local.MakeKunshu(0, local.MakeBushou(0, "r", STATUS_KUNSHU), ld.GetToshi(c.line[0]));
    for (int id : c.line) ld.GetToshi(id)->SetKunshu(f);
    if (c.owned) local.MakeKunshu(1, local.MakeBushou(1, "g", STATUS_KUNSHU), ld.GetToshi(c.foreign[0]));
    CToshiRelationCache cache;
    for (int i = 0; i < 3; ++i) {
      const int bits = cache.GetBits(f, ld.GetToshi(c.line[i]), 0);
      EXPECT_EQ(bits & (RELATION_OWN | RELATION_ADJACENT), RELATION_OWN | RELATION_ADJACENT) << c.what << " " << i;
      EXPECT_EQ(bits & RELATION_CUT, c.cutBits[i]) << c.what << " city " << c.line[i];
    }
    // The foreign neighbours border the force but neither cut nor link.
    for (int id : c.foreign) EXPECT_EQ(cache.GetBits(f, ld.GetToshi(id), 0), RELATION_ADJACENT) << c.what;
  }
}

TEST_F(Relations, LinkWhenABorderCityWouldJoinALargerTerritory) {
  CKunshu* f = BesideAChain();
  EXPECT_EQ(Bits(f, 1) & (RELATION_LINK | RELATION_CUT), RELATION_LINK);  // m 5, h 2
  EXPECT_EQ(Bits(f, 2) & (RELATION_LINK | RELATION_CUT), 0);              // 20 is unowned
}

// A border city's link bit hangs on who holds the city beyond it: a change
// of hands between two other forces refreshes the row as a load would, so a
// game played on and the same game saved and loaded answer alike.
TEST_F(Relations, AChangeOfHandsElsewhereRefreshesEveryRow) {
  // G holds 1-2 beside H's chain; F sits apart in 30.
  CKunshu* g = BesideAChain();
  CKunshu* f = Force(2, {30});
  EXPECT_EQ(Bits(g, 1), RELATION_OWN | RELATION_ADJACENT | RELATION_LINK);
  // F takes 10 from H: passing 1 to F's lone city joins nothing larger.
  T(10)->SetKunshu(f);
  EXPECT_EQ(Bits(g, 1), RELATION_OWN | RELATION_ADJACENT);
  d.RebuildAfterLoad();
  EXPECT_EQ(Bits(g, 1), RELATION_OWN | RELATION_ADJACENT);
  CToshiRelationCache cache;
  EXPECT_EQ(cache.GetBits(g, T(1), 1), RELATION_OWN | RELATION_ADJACENT);
  cache.MarkDirty(g);
  EXPECT_TRUE(cache.IsAdjacent(g, T(10)));
  EXPECT_TRUE(cache.IsOwn(f, T(10)));
  EXPECT_FALSE(cache.IsCut(g, T(2)));
  // The rows live with the game: dropping every holder loses nothing, and
  // the count never falls below 0.
  CToshiRelationCache::Release(5);
  EXPECT_EQ(CToshiRelationCache::GetRefCount(), 0);
  EXPECT_EQ(CToshiRelationCache::AddRef(1), 1);
  CToshiRelationCache::Release(1);
}

TEST(RelationLists, CollectCitiesAndCountGroup) {
  CWorldFixtureDoc doc;
  std::int32_t bits[kToshiCount] = {};
  bits[3] = 1 | 2;
  bits[7] = 2;
  bits[9] = 1;
  CToshiList list;
  EXPECT_EQ(CToshiRelationCache::CollectCities(list, bits, 3, 0), 3);
  EXPECT_EQ(CToshiRelationCache::CollectCities(list, bits, 3, 1), 1);
  EXPECT_EQ(list.GetAt(0)->GetId(), 3);
  EXPECT_EQ(CToshiRelationCache::CollectCities(list, bits, 3, 2), 0);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(CToshiRelationCache::CountGroup(bits, 2), 1);
}

}  // namespace
