// The list fillers and the predicate library.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/WorldFixture.h"
#include "world/ListFilters.h"

namespace {

// Checks the list fillers by the count they return and by the ids they leave, and calls the
// predicates directly with their argument objects. The Filters fixture has one force holding
// cities a and b, with c linked to both, so a and b touch only through c. Tests add officers, a
// second force or an alliance to this small map and fill the same list again. Fillers replace the
// earlier content, except that a none force leaves the list as it was.
std::vector<int> Ids(const CGameObjectList& list) {
  std::vector<int> ids;
  for (CGameObject* e : list) ids.push_back(e->GetId());
  return ids;
}

// Members are built in declared order, so city a exists before force k is made with it. The
// constructor body then gives b to k and adds the links.
struct Filters : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "a");
  CToshi* b = doc.MakeToshi(1, "b");
  CToshi* c = doc.MakeToshi(2, "c");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "r", STATUS_KUNSHU), a);
  Filters() {
    b->SetKunshu(k);
    LinkToshi(d, 0, 2);
    LinkToshi(d, 1, 2);
  }
};

TEST_F(Filters, ForceOfficersLeaveOutFreeOfficersInItsCities) {
  doc.MakeBushou(1, "v", STATUS_IPPAN, k, b)->SetActionPointsRaw(50);
  doc.MakeBushou(2, "z", STATUS_ZAIYA, nullptr, a);
  doc.MakeBushou(3, "w", STATUS_TAISHU, k, b)->SetActionPointsRaw(10);
  CBushouList list;
  // Officer 2 stands in city a but belongs to no force, so only the ruler and officers 3 and 1 are
  // listed.
  EXPECT_EQ(list.SetKunshuBushou0(k, nullptr, 0), 3);
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 3, 1}));
  // The predicate's argument is a bit mask of statuses, so several could be asked for at once;
  // here only officer 1 matches.
  EXPECT_EQ(list.SetKunshuBushou1(k, BushouStatusIn, 1 << STATUS_IPPAN, 0), 1);
  EXPECT_EQ(list.SetKunshuBushou0(NoneKunshu(), nullptr, 0), 1);  // left as it was
  // Serving officers of city b who can act with 20 points.
  EXPECT_EQ(list.SetToshiServingBushou(b, 20), 1);
  d.GetBushou(1)->SetActionLocked();
  // Officer 1 is left out in spite of his 50 points, because he is locked. Officer 3, with 10
  // points, passes the limit of 0.
  EXPECT_EQ(list.SetToshiServingBushou(b, 0), 1);
  // Nobody in b has 100 points. Unlike the call for the none force, a fill that matches nothing
  // empties the list.
  EXPECT_EQ(list.SetToshiBushouInStatus(b, kStatusMaskServing, 100), 0);
  EXPECT_TRUE(list.IsEmpty());
  // Undiscovered officers around a city, the neighbours first.
  doc.MakeBushou(4, "u", STATUS_UNDISCOVERED, nullptr, c);
  doc.MakeBushou(5, "u", STATUS_UNDISCOVERED, nullptr, a);
  EXPECT_EQ(list.SetNearbyUndiscoveredBushou(c), 2);
  EXPECT_EQ(Ids(list), (std::vector<int>{5, 4}));
  // By territory group: a and b are not joined (c lies between).
  EXPECT_EQ(list.SetToshiGroupBushou0(1, nullptr, 0), 2);
}

TEST_F(Filters, RankKeyPutsTheRulerFirstThenVassalsByMerit) {
  doc.MakeBushou(1, "v", STATUS_IPPAN, k, a)->SetMeritRaw(300);
  doc.MakeBushou(2, "w", STATUS_GUNSHI, k, a)->SetMeritRaw(900);
  doc.MakeBushou(3, "z", STATUS_ZAIYA, nullptr, a);
  CBushouList list;
  list.SetToshiBushou0(a, nullptr, 0);
  // Status outweighs merit only at the ends: the ruler leads and the free officer comes last,
  // while between them 900 merit goes before 300.
  list.Sort0(BushouRankKey, 0);
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 1, 3}));
}

TEST_F(Filters, OfficerPredicates) {
  CBushou* v = doc.MakeBushou(1, "v", STATUS_IPPAN, k, a);
  v->SetBaseWar(60);
  v->SetGradeRaw(2);
  // Makes him a child of officer 0, the ruler, which the two relative cases below rely on.
  v->SetParentId(0);
  v->AddSkill(0x400);
  CBushou* r = d.GetBushou(0);
  struct Case {
    const char* what;
    ListPredicate predicate;
    CFilterArg arg;
    bool kept;
  } cases[] = {
      {"war 50-60", BushouWarInRange, CFilterArg(nullptr, 50, 60), true},
      {"graded war 61-80", BushouGradedWarInRange, CFilterArg(nullptr, 61, 80), true},  // 60 + 5 x 2
      {"in city a", BushouInToshi, CFilterArg(a), true},
      {"in city b", BushouInToshi, CFilterArg(b), false},
      {"of force", BushouOfKunshu, CFilterArg(k), true},
      {"relative of ruler", BushouIsRelative, CFilterArg(r), true},
      {"not relative", BushouIsNotRelative, CFilterArg(r), false},
      {"no dislike", BushouNotDislikes, CFilterArg(r), true},
      {"duel candidate", BushouIsDuelCandidate, CFilterArg(nullptr), true},
      {"adviser candidate", BushouIsAdviserCandidate, CFilterArg(nullptr), false},
  };
  // Inside this loop c is the test case and hides the fixture's city c.
  for (Case& c : cases) EXPECT_EQ(CallListPredicate(c.predicate, c.arg, v) != 0, c.kept) << c.what;
  ListArg marked[2] = {0, 1};
  EXPECT_FALSE(CallListPredicate(BushouCommandMarkedIs, marked, v));
  CRelationFilterArg seen(r);
  EXPECT_TRUE(CallListPredicate(BushouKnownTo, seen, v));
  // Only the status changes, so the different answer for the same filter argument comes from the
  // officer being dead.
  v->SetStatusRaw(STATUS_DEAD);
  EXPECT_FALSE(CallListPredicate(BushouKnownTo, seen, v));
}

TEST_F(Filters, CityAndForcePredicates) {
  // The second force sits in c, which is linked to both cities of k, so the two forces border each
  // other.
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "g", STATUS_KUNSHU), c);
  CToshiList list;
  CFilterArg ofK(k);
  EXPECT_EQ(list.SetNeighbourToshi(c, ToshiIsOwnedBy, ofK, 0), 2);
  EXPECT_EQ(list.SetNeighbourToshi0(NoneToshi(), nullptr, 0), 0);
  CFilterArg3 friendly(g);
  EXPECT_EQ(list.SetKunshuToshi(k, ToshiIsFriendlyTo, friendly, 0), 0);
  k->SetAlliancePeriod(g, 5);
  // The alliance alone moves the count from 0 to 2: both of k's cities are now friendly to g.
  EXPECT_EQ(list.SetKunshuToshi(k, ToshiIsFriendlyTo, friendly, 0), 2);
  CRelationFilterArg seen(d.GetBushou(0));
  EXPECT_TRUE(CallListPredicate(ToshiKnownTo, seen, c));  // a computer ruler knows every city
  CFilterArg target(c);
  EXPECT_FALSE(CallListPredicate(ToshiCanAttack, target, a));  // allied
  CFilterArg bordersG(g);
  EXPECT_TRUE(CallListPredicate(KunshuBorders, bordersG, k));
  EXPECT_FALSE(CallListPredicate(KunshuIsNotAlliedWith, bordersG, k));
  ListArg group[2] = {0, 2};
  EXPECT_TRUE(CallListPredicate(ToshiInGroup, group, c));
}

TEST_F(Filters, FreeRanksAndTitles) {
  CRankList ranks;
  k->SetRank(d.GetRank(3));
  ranks.SetFreeRanks0(nullptr, 0);
  EXPECT_EQ(ranks.GetCount(), 20);  // every id but 3, 18-20 included
  EXPECT_FALSE(ranks.Contains(d.GetRank(3)));
  // Rank 3 is free again, and rank 18 stays on offer although k holds it, so all 21 are listed.
  k->SetRank(d.GetRank(18));
  EXPECT_EQ(ranks.SetFreeRanks0(nullptr, 0), 21);
  EXPECT_EQ(ranks.SetValidRanks0(nullptr, 0), 20);

  // Titles from the rank's first allowed index, without those held.
  CRank* rank = d.GetRank(2);
  k->SetRank(rank);
  CShougunList titles;
  const int floor = rank->GetTitleFloor();
  const int all = titles.SetRankShougun(rank, 0);
  // Titles run from the rank's first allowed index to the end of the table, so a floor of 10 would
  // leave out the first ten.
  EXPECT_EQ(all, kShougunCount - floor);
  CBushou* v = doc.MakeBushou(1, "v", STATUS_IPPAN, k, a);
  v->SetShougun(d.GetShougun(floor + 1));
  // With 1 as the second argument titles already held are skipped; the same call with 0 below
  // lists them too.
  EXPECT_EQ(titles.SetFreeShougun(k, 1, 0), all - 1);
  EXPECT_FALSE(titles.Contains(d.GetShougun(floor + 1)));
  EXPECT_EQ(titles.SetFreeShougun(k, 0, 0), all);
  EXPECT_EQ(titles.SetRankShougun(d.GetRank(kNoRankId), 0), 0);
}

TEST_F(Filters, ByMaskAndProducibleEquipment) {
  CToshiList cities;
  // Mask 0x5 has bits 0 and 2. Ids wrap at 32, so cities 32 and 34 match as well, while 64 would
  // lie past the last city.
  EXPECT_EQ(cities.SetByMask(0x5u, 0), 4);  // bit (id mod 32)
  EXPECT_EQ(Ids(cities), (std::vector<int>{0, 2, 32, 34}));
  CSoubiList kinds;
  cities.RemoveAll();
  EXPECT_EQ(kinds.SetProducibleSoubi(cities), 0);
  cities.AddTail(a);
  a->SetTokusan(7);
  a->SetGold(3000000);
  a->SetTechnology(1000);
  kinds.SetProducibleSoubi(cities);
  for (CGameObject* e : kinds) {
    auto* s = static_cast<CSoubi*>(e);
    // City a is the only one in the list, so its specialty 7 must cover what each listed kind
    // needs.
    EXPECT_TRUE(s->HasSpecialties(1u << 7));
    EXPECT_NE(s->GetProductionScope(), 2);  // only city 34 makes those
  }
}

}  // namespace
