// Officer, city and treasure chains; the city record's setters, changes of
// owner and governor, and its records.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/WorldFixture.h"

namespace {

// Lists officer ids from the head of the chain onwards. The cap of 100 ends the walk even if a
// faulty chain loops.
std::vector<int> ChainIds(const CToshi* t) {
  std::vector<int> ids;
  int n = 0;
  for (CBushou* b = t->GetChainHead(); b != NoneBushou() && n < 100; b = b->GetNextBushou(), ++n)
    ids.push_back(b->GetId());
  return ids;
}

// City A belongs to the force of ruler R, and B starts unowned and empty. The members are
// initialised in order, so the cities must be declared before the force that uses one.
struct City : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "R", STATUS_KUNSHU), a);
};

TEST_F(City, RulerGoesFirstGovernorSecondFreeOfficersLast) {
  CBushou* g = doc.MakeBushou(1, "G", STATUS_TAISHU, k);
  CBushou* o = doc.MakeBushou(2, "O", STATUS_IPPAN, k);
  CBushou* z = doc.MakeBushou(3, "Z", STATUS_ZAIYA);
  CBushou* r2 = doc.MakeBushou(4, "S", STATUS_GUNSHI, k);
  // Added as 3, 2, 1, 4, the officers end up as 1, 4, 2, 3. The place comes from status and not
  // from arrival: the strategist, though last to come, goes between the governor and the ordinary
  // officer.
  b->AddBushou(z);
  b->AddBushou(o);
  b->AddBushou(g);
  b->AddBushou(r2);
  EXPECT_EQ(ChainIds(b), (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(b->GetTaishu(), g);
  b->AddBushou(g);  // twice: one link
  EXPECT_EQ(ChainIds(b), (std::vector<int>{1, 4, 2, 3}));
  CBushou* ruler = d.GetBushou(0);
  // An officer has a single next link, so he must be taken out of one chain before another can
  // hold him.
  a->RemoveBushou(ruler);
  b->AddBushou(ruler);
  EXPECT_EQ(ChainIds(b), (std::vector<int>{0, 1, 4, 2, 3}));
  // The ruler at the head counts as the city's governor, although G is still in the chain.
  EXPECT_EQ(b->GetTaishu(), ruler);
}

TEST_F(City, MovingAnOfficerBetweenCities) {
  CBushou* o = doc.MakeBushou(2, "O", STATUS_IPPAN, k, a);
  EXPECT_EQ(o->GetToshi(), a);
  a->RemoveBushou(o);
  b->AddBushou(o);
  EXPECT_EQ(ChainIds(a), (std::vector<int>{0}));
  EXPECT_EQ(ChainIds(b), (std::vector<int>{2}));
  EXPECT_EQ(o->GetToshi(), b);
  // Removing the only member empties the chain and resets his link.
  b->RemoveBushou(o);
  EXPECT_EQ(b->GetChainHead(), NoneBushou());
  EXPECT_EQ(o->GetNextBushou(), NoneBushou());
  // An invalid officer is never linked.
  b->AddBushou(d.GetBushou(300));
  EXPECT_EQ(b->GetChainHead(), NoneBushou());
}

TEST_F(City, SleeperStateEndsWhenHeJoinsHisOwnForcesCity) {
  CBushou* o = doc.MakeBushou(2, "O", STATUS_IPPAN, k);
  o->SetSleeperKunshu(k);
  o->SetSleeperMonths(3);
  // Linking him is enough to clear both sleeper fields together, even with three months left.
  b->AddBushou(o);
  EXPECT_EQ(o->GetSleeperKunshu(), NoneKunshu());
  EXPECT_EQ(o->GetSleeperMonths(), 0);
}

TEST_F(City, ForceChainKeepsHomeCityInFrontAndRemovesSafely) {
  CToshi* c = doc.MakeToshi(2, "C");
  b->SetKunshu(k);
  c->SetKunshu(k);
  CToshiList list;
  EXPECT_EQ(k->GetToshiList(list), 3);
  EXPECT_EQ(list.GetAt(0), a);
  EXPECT_EQ(list.GetAt(2), c);
  // Removing a city that is not in the chain returns NoneToshi() and leaves the count alone.
  EXPECT_EQ(k->GetToshiChain().Remove(doc.MakeToshi(5, "E")), NoneToshi());
  EXPECT_EQ(k->GetToshiCount(), 3);
  // B sits in the middle, between A and C. Its own next link has to be reset as well, or it would
  // still lead into the force's chain.
  b->MakeUnowned();
  EXPECT_EQ(k->GetToshiCount(), 2);
  EXPECT_EQ(b->GetNextToshi(), NoneToshi());
}

TEST_F(City, ChainWalksSurviveLoopsFromDamagedFiles) {
  CBushou* x = doc.MakeBushou(5, "X", STATUS_ZAIYA);
  CBushou* y = doc.MakeBushou(6, "Y", STATUS_ZAIYA);
  x->SetNextBushou(y);
  y->SetNextBushou(x);
  // The two officers point at each other and the head is set directly. Without a step limit,
  // counting would never end, and neither would the search for an officer who is not in the chain.
  b->GetBushouChain().SetHead(x);
  EXPECT_LE(b->GetBushouChain().GetCount(), kChainWalkLimit);
  EXPECT_EQ(b->GetBushouChain().Remove(d.GetBushou(0)), NoneBushou());
}

TEST_F(City, ItemChainAppends) {
  CBushou* o = doc.MakeBushou(2, "O", STATUS_IPPAN, k, a);
  CItem* i1 = d.GetItem(1);
  CItem* i2 = d.GetItem(2);
  i1->SetName("I1");
  i2->SetName("I2");
  o->GetItemChain().Insert(i2);
  o->GetItemChain().Insert(i1);
  // Treasures keep the order in which they arrive: i2 came first and stays the head, although its
  // id is higher.
  EXPECT_EQ(o->GetItemChain().GetHead(), i2);
  EXPECT_EQ(o->GetItemChain().GetTail(), i1);
  EXPECT_EQ(o->GetItemChain().Insert(NoneItem()), NoneItem());
}

TEST(CitySetters, ClampsAndRefusals) {
  CWorldFixtureDoc doc;
  CToshi* t = doc.MakeToshi(3, "T");
  // Each row names a setter, a value to start from, the value to try and the result the setter
  // returns. Bad values fare differently by field: population falls to its minimum of 100 and gold
  // to 0, while public order or castle type keep the old value. A population in range is rounded
  // down to hundreds, so 12345 gives 12300.
  struct Case {
    int (CToshi::*set)(int);
    int before;
    int v;
    int expect;
  } cases[] = {
      {&CToshi::SetPopulation, 1000, 150, 100},
      {&CToshi::SetPopulation, 1000, 12345, 12300},
      {&CToshi::SetPopulation, 1000, 3000001, 100},
      {&CToshi::SetGold, 500, 3000001, 0},
      {&CToshi::SetGold, 500, -1, 0},
      {&CToshi::SetDevelopmentMax, 5, 0, 1},
      {&CToshi::SetDevelopmentMax, 5, 1000, 1000},
      {&CToshi::SetPublicOrder, 40, 101, 40},
      {&CToshi::SetDefence, 40, 1001, 40},
      {&CToshi::SetTokusan, 3, 8, 3},
      {&CToshi::SetCastleType, 2, 4, 2},
      {&CToshi::SetReserveTroops, 7, -5, 7},
  };
  // The starting value goes through the same setter first, so each row is independent of the one
  // before.
  for (const auto& c : cases) {
    (t->*c.set)(c.before);
    EXPECT_EQ((t->*c.set)(c.v), c.expect) << c.v;
  }
  // The maxima must come first, because commerce and development are checked against them.
  t->SetDevelopmentMax(500);
  t->SetCommerceMax(500);
  t->SetCommerce(200);
  t->SetDevelopment(200);
  EXPECT_EQ(t->SetCommerce(600), 200);   // ignored
  EXPECT_EQ(t->SetDevelopment(600), 0);  // replaced
  // Adding clamps where setting refuses: 200 + 1000 stops at the maximum of 500. In the same way
  // gold of 10 less 20 stops at 0, and a huge gain stops at 3000000.
  EXPECT_EQ(t->AddCommerce(1000), 500);
  t->SetGold(10);
  EXPECT_EQ(t->AddGold(-20), 0);
  EXPECT_EQ(t->AddGold(0x7FFFFFFF), 3000000);
}

TEST(CitySetters, SubPopulationSparesSmallCities) {
  CWorldFixtureDoc doc;
  CToshi* t = doc.MakeToshi(3, "T");
  // Below 50000 nothing is taken away. At exactly 50000 the loss applies in full, and a loss
  // larger than the population leaves 100.
  t->SetPopulation(49900);
  EXPECT_EQ(t->SubPopulation(10000), 49900);
  t->SetPopulation(50000);
  EXPECT_EQ(t->SubPopulation(10000), 40000);
  t->SetPopulation(60000);
  EXPECT_EQ(t->SubPopulation(100000), 100);
}

TEST_F(City, LosingTheOwnerTurnsReserveIntoPopulation) {
  a->SetPopulation(2990000);
  a->SetReserveTroops(30000);
  a->SetDelegation(3);
  int dirty = doc.dirtyCount;
  // The reserve joins the population, capped at the maximum: 2990000 + 30000 would be 3020000, so
  // 3000000 remain.
  a->SetKunshu(NoneKunshu());
  EXPECT_EQ(a->GetReserveTroops(), 0);
  EXPECT_EQ(a->GetPopulation(), 3000000);
  EXPECT_EQ(a->GetDelegation(), 0);
  EXPECT_TRUE(a->IsUnowned());
  EXPECT_EQ(k->GetToshiCount(), 0);
  // The count was read just before the change, so this shows that losing the owner marks the
  // document as modified.
  EXPECT_GT(doc.dirtyCount, dirty);
}

TEST_F(City, SameOwnerChangesNothing) {
  // Delegation serves as the witness here, because a real change of owner resets it to 0.
  a->SetDelegation(3);
  a->SetKunshu(k);
  EXPECT_EQ(a->GetDelegation(), 3);
}

TEST_F(City, OwnerChangeClearsWarPlansAimedAtItAndReportsTheEmperor) {
  CToshi* c = doc.MakeToshi(2, "C");
  CKunshu* k2 = doc.MakeKunshu(1, doc.MakeBushou(10, "Q", STATUS_KUNSHU), c);
  // The second force plans to attack B together with K. Once K itself takes B the plan has no
  // purpose, so both the target and the joint period must go.
  k2->SetAttackTarget(b);
  k2->SetJointKunshu(k);
  k2->SetJointPeriod(3);
  CKoutei* emperor = d.GetKoutei(0);
  emperor->SetName("Han");
  emperor->SetToshi(b);
  CBushou* player = doc.MakeBushou(11, "P", STATUS_ZAIYA, nullptr, c);
  d.GetPlayer(0)->SetBushou(player);
  // This one call sets off everything checked below: the dropped plan, one speech by the emperor
  // living in B, and an entry in the player's history.
  b->SetKunshu(k);
  EXPECT_EQ(k2->GetAttackTarget(), NoneToshi());
  EXPECT_EQ(k2->GetJointPeriod(), 0);
  ASSERT_EQ(doc.speeches.size(), 1u);
  EXPECT_EQ(doc.speeches[0], "Han|4240|M23072 0 0 0");
  CHistoryList hist;
  d.GetGameRecord()->CollectHistory(player, hist);
  // Must hold before the tail is read, so an empty history stops the test here.
  ASSERT_GE(hist.GetCount(), 1);
  CString text;
  hist.GetTail()->GetText(text);
  EXPECT_EQ(text, "M47073 11 0");
}

TEST_F(City, SetTaishu) {
  CBushou* g = doc.MakeBushou(1, "G", STATUS_TAISHU, k);
  CBushou* o = doc.MakeBushou(2, "O", STATUS_IPPAN, k, a);
  b->SetKunshu(k);
  // G was in no city yet, so the appointment also brings him into B. Appointing O likewise moves
  // him out of A, which leaves only the ruler there.
  b->SetTaishu(g);
  EXPECT_EQ(b->GetTaishu(), g);
  b->SetTaishu(o);  // the old governor becomes an ordinary officer
  EXPECT_EQ(b->GetTaishu(), o);
  EXPECT_EQ(o->GetStatusRaw(), STATUS_TAISHU);
  EXPECT_EQ(g->GetStatusRaw(), STATUS_IPPAN);
  EXPECT_EQ(ChainIds(a), (std::vector<int>{0}));
  // The refusal must be complete: the ruler keeps A, and G is not moved out of B either.
  a->SetTaishu(g);  // a city governed by the ruler stays so
  EXPECT_EQ(a->GetTaishu(), d.GetBushou(0));
  EXPECT_EQ(g->GetToshi(), b);
}

TEST_F(City, SaveRecordRoundTripDropsTheLastTwoPopulationDigits) {
  doc.MakeBushou(2, "O", STATUS_IPPAN, k, a);
  a->SetGold(123456);
  a->SetFood(654321);
  a->SetPopulation(45678);
  a->SetTechnology(512);
  a->SetPolicyWord(-7);
  a->SetMeishou(d.GetMeishou(4));
  a->SetEventFlagWord(0x8080);
  BYTE rec[kToshiSaveRecordSize];
  ASSERT_TRUE(a->WriteSaveRecord(rec));
  // Reading into a different city proves that the values come from the record and were not simply
  // still there.
  CToshi* c = d.GetToshi(9);
  ASSERT_TRUE(c->ReadSaveRecord(rec));
  EXPECT_EQ(c->GetGold(), 123456);
  EXPECT_EQ(c->GetFood(), 654321);
  // The record keeps population in hundreds, so 45678 comes back as 45600.
  EXPECT_EQ(c->GetPopulation(), 45600);
  EXPECT_EQ(c->GetTechnology(), 512);
  EXPECT_EQ(c->GetPolicyWord(), -7);
  EXPECT_EQ(c->GetKunshu(), k);
  EXPECT_EQ(c->GetChainHead(), d.GetBushou(0));
  EXPECT_EQ(c->GetMeishou(), d.GetMeishou(4));
  EXPECT_EQ(c->GetEventFlags(), 0x8080u);
  EXPECT_FALSE(a->WriteSaveRecord(nullptr));
}

TEST(CityRecord, ScenarioRecordWithBadIdsReadsNone) {
  CWorldFixtureDoc doc;
  BYTE rec[kToshiScenarioRecordSize] = {};
  PutU16(rec, 12, 700);  // no such officer
  PutU16(rec, 14, 250);
  const char name[] = "長安\xA4";  // cut in the middle of a character
  // The five bytes end on the stray 0xA4, which reading must drop so that the name holds whole
  // characters only.
  std::memcpy(rec + 36, name, 5);
  rec[68] = 99;
  rec[73] = 255;
  rec[74] = 40;
  rec[50] = 7;
  rec[62] = 255;
  // Fills the other five neighbour bytes with 255, which reads back as -1, meaning no neighbour.
  // The spot byte set above follows the same rule.
  for (int s = 1; s < 6; ++s) rec[50 + s] = 255;
  CToshi* t = doc.Data().GetToshi(0);
  ASSERT_TRUE(doc.Data().ReadToshiScenario(rec, 0));
  // Ids that match no record must become the None objects and not index past the tables, while the
  // record as a whole is still accepted.
  EXPECT_EQ(t->GetChainHead(), NoneBushou());
  EXPECT_EQ(t->GetKunshu(), NoneKunshu());
  EXPECT_EQ(t->GetMeishou(), NoneMeishou());
  EXPECT_EQ(t->GetPopulation(), 25000);
  EXPECT_STREQ(t->GetName(), "長安");
  EXPECT_EQ(doc.Data().GetToshiLinks(0)[0].neighbour, 7);
  EXPECT_EQ(doc.Data().GetToshiLinks(0)[0].spot, -1);
  EXPECT_EQ(doc.Data().GetToshiLinks(0)[1].neighbour, -1);
}

}  // namespace
