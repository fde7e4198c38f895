// Officer status, force membership, movement, founding and death.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Two forces, F in city A and G in city B, with city C left unowned. The members are initialised
// in the order they are declared, so doc must stay first and the cities must come before the
// forces that use them.
struct Career : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  CToshi* c = doc.MakeToshi(2, "C");
  CKunshu* f = doc.MakeKunshu(0, doc.MakeBushou(0, "F", STATUS_KUNSHU), a);
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "G", STATUS_KUNSHU), b);
  CBushou* Officer(int id, int status, CKunshu* k, CToshi* t) { return doc.MakeBushou(id, "X", status, k, t); }
  // A fixed seed makes whatever the operations draw the same on each run.
  void SetUp() override { SetRandomSeed(7); }
};

TEST_F(Career, RecruitedFreeOfficerStartsFromHisFame) {
  CBushou* z = Officer(10, STATUS_ZAIYA, nullptr, a);
  z->SetFame(3000);
  z->JoinKunshu(f, a, 1);
  EXPECT_EQ(z->GetStatus(), STATUS_IPPAN);
  EXPECT_EQ(z->GetKunshu(), f);
  // The 3000 fame comes out as 1500 merit, which is the lowest merit for grade 2, and grade 2
  // earns 60, in line with the tables tested below.
  EXPECT_EQ(z->GetMerit(), 1500);
  EXPECT_EQ(z->GetGrade(), 2);
  EXPECT_EQ(z->GetSalary(), 60);
  EXPECT_GE(z->GetLoyalty(), 70);
  EXPECT_LE(z->GetLoyalty(), 100);
  EXPECT_TRUE(z->IsActionLocked());
  EXPECT_EQ(z->GetPrevCommand(), -1);
  EXPECT_EQ(z->GetServiceStartYear(), 200);
  EXPECT_TRUE(a->GetBushouChain().Contains(z));
}

TEST_F(Career, ServingOfficerKeepsCareerAndKindZeroHandsOverTroops) {
  CBushou* gov = Officer(10, STATUS_TAISHU, g, b);
  gov->SetMerit(7000), gov->SetGrade(3), gov->SetSalary(100);
  gov->SetSoldiers(5000);
  gov->SetTraining(80);
  // Joining with kind 5 lets him bring his 5000 soldiers along, while kind 0 below takes them
  // away.
  gov->JoinKunshu(f, a, 5);
  EXPECT_EQ(gov->GetMerit(), 7000);
  EXPECT_EQ(gov->GetGrade(), 3);
  EXPECT_EQ(gov->GetSalary(), 100);
  EXPECT_EQ(gov->GetSoldiers(), 5000);
  EXPECT_FALSE(b->GetBushouChain().Contains(gov));

  CBushou* o = Officer(11, STATUS_IPPAN, g, b);
  o->SetSoldiers(3000);
  // Read before the move, so the check measures only what he hands over. The 3000 men go to B, the
  // city he leaves, not to the one he joins.
  const int reserve = b->GetReserveTroops();
  o->JoinKunshu(f, a, 0);
  EXPECT_EQ(o->GetSoldiers(), 0);
  EXPECT_EQ(o->GetTraining(), 0);
  EXPECT_EQ(b->GetReserveTroops(), reserve + 3000);
}

// Each call lacks one of the two targets, and either lack alone must leave him a free officer
// without a force.
TEST_F(Career, JoiningNoForceOrNoCityChangesNothing) {
  CBushou* z = Officer(10, STATUS_ZAIYA, nullptr, a);
  z->JoinKunshu(NoneKunshu(), a, 1);
  z->JoinKunshu(f, NoneToshi(), 1);
  EXPECT_EQ(z->GetStatus(), STATUS_ZAIYA);
  EXPECT_EQ(z->GetKunshu(), NoneKunshu());
}

TEST_F(Career, SeniorityAndSoldierRules) {
  CBushou* x = Officer(10, STATUS_IPPAN, f, a);
  CBushou* y = Officer(11, STATUS_IPPAN, f, a);
  EXPECT_TRUE(f->GetRuler()->IsSeniorTo(x));
  // Between two ordinary officers the lower title index ranks higher, so 3 stands above 5.
  x->SetShougun(d.GetShougun(3));
  y->SetShougun(d.GetShougun(5));
  EXPECT_TRUE(x->IsSeniorTo(y));
  EXPECT_FALSE(y->IsSeniorTo(x));

  x->SetGrade(0);
  x->SetSoldiers(100);
  // Soldiers given to an officer who had none start at training 50. Going from 100 to 200 men
  // keeps the 70 set in between, and dropping to 0 clears it.
  EXPECT_EQ(x->GetTraining(), 50);
  x->SetTraining(70);
  x->SetSoldiers(200);
  EXPECT_EQ(x->GetTraining(), 70);
  // Too large a number is refused, not cut down to the limit, so the 200 stay.
  x->SetSoldiers(10001);
  EXPECT_EQ(x->GetSoldiers(), 200);
  x->SetSoldiers(0);
  EXPECT_EQ(x->GetTraining(), 0);
  CBushou* z = Officer(12, STATUS_ZAIYA, nullptr, a);
  // A free officer's limit is 0, so even a single soldier is refused.
  EXPECT_EQ(z->GetMaxSoldiers(), 0);
  z->SetSoldiers(1);
  EXPECT_EQ(z->GetSoldiers(), 0);
  EXPECT_EQ(z->GetServiceStartYear(), 200);
  // The year 150 is ignored and the start of service stays 200.
  z->SetServiceYear(150);
  EXPECT_EQ(z->GetServiceStartYear(), 200);
}

TEST_F(Career, CareerTables) {
  // Each pair of rows straddles a threshold: 499 is still grade 0 and 500 is grade 1, up to 9999
  // and 10000 for grades 3 and 4.
  const int merits[][2] = {{499, 0}, {500, 1}, {1499, 1}, {1500, 2}, {4999, 2}, {5000, 3}, {9999, 3}, {10000, 4}};
  for (auto& m : merits) EXPECT_EQ(GradeForMerit(m[0]), m[1]) << m[0];
  // Grade 5 lies outside the table and falls back to the lowest salary, 10.
  const int salaries[][2] = {{0, 10}, {1, 30}, {2, 60}, {3, 100}, {4, 150}, {5, 10}};
  for (auto& s : salaries) EXPECT_EQ(SalaryForGrade(s[0]), s[1]);
  EXPECT_EQ(MeritForGrade(3), 5000);
  EXPECT_STREQ(GradeName(6), "");
  EXPECT_STREQ(f->GetRuler()->GetGradeName(), "－－－");
}

TEST_F(Career, EnteringCitiesKeepsOneHead) {
  CToshi* free = c;
  CBushou* gov = Officer(10, STATUS_TAISHU, f, a);
  // Being placed beside the ruler by the fixture does not demote him; the move below does.
  EXPECT_EQ(gov->GetStatus(), STATUS_TAISHU);
  // A governor meeting the ruler at the head of the chain steps down.
  gov->MoveServingTo(a);
  EXPECT_EQ(gov->GetStatus(), STATUS_IPPAN);
  // An unowned city passes to the force of the officer who enters it.
  gov->BecomeTaishuIn(free);
  EXPECT_EQ(free->GetKunshu(), f);
  EXPECT_EQ(free->GetTaishu(), gov);
  // The ruler arriving takes the city over.
  f->GetRuler()->MoveTo(free);
  EXPECT_EQ(gov->GetStatus(), STATUS_IPPAN);
  EXPECT_EQ(free->GetChainHead(), f->GetRuler());
  EXPECT_FALSE(a->GetBushouChain().Contains(f->GetRuler()));
}

TEST_F(Career, GunshiPostFollowsStatus) {
  CBushou* s = Officer(10, STATUS_IPPAN, f, a);
  // The status change also fills the force's post, and the post must empty again whichever way he
  // leaves that status.
  s->BecomeGunshiIn(a);
  EXPECT_EQ(f->GetGunshi(), s);
  s->BecomeTaishuIn(a);  // the ruler heads city A: he stays ordinary, but the post ends
  EXPECT_EQ(f->GetGunshi(), NoneBushou());
  s->BecomeGunshiIn(a);
  // The post to clear is in F, the force he leaves, although he already belongs to G when the
  // check runs.
  s->JoinKunshu(g, b, 3);
  EXPECT_EQ(f->GetGunshi(), NoneBushou());
}

TEST_F(Career, HidingLandsInTheRightCity) {
  CBushou* z = Officer(10, STATUS_ZAIYA, nullptr, a);
  // Without a city given, an officer who already lives in one hides there.
  z->HideIn(NoneToshi());
  EXPECT_EQ(z->GetStatus(), STATUS_UNDISCOVERED);
  EXPECT_EQ(z->GetToshi(), a);
  EXPECT_TRUE(a->GetBushouChain().Contains(z));
  // This officer is set up by hand and has no city, so hiding has to draw one.
  CBushou* w = d.GetBushou(11);
  w->SetSei("W");
  w->SetStatus(STATUS_WAITING);
  // Seeding twice with 3 replays the stream: the test's own draw predicts the city, provided
  // HideIn draws its city before anything else.
  SetRandomSeed(3);
  const int drawn = RandomInt(kToshiCount);
  SetRandomSeed(3);
  w->HideIn(NoneToshi());
  EXPECT_EQ(w->GetToshi(), d.GetToshi(drawn));
}

TEST_F(Career, ChangingSidesLeavesNoPlayerReferences) {
  CBushou* me = Officer(10, STATUS_IPPAN, f, a);
  CBushou* other = Officer(11, STATUS_IPPAN, g, b);
  me->TakePlayerSlot(0);
  other->TakePlayerSlot(1);
  // Another player's set still refers to him, and leaving the force must remove him from it.
  d.GetPlayer(1)->AddToPlayerBushouSet(me);
  me->DisbandAndBecomeZaiya(a);
  EXPECT_FALSE(d.GetPlayer(1)->IsInPlayerBushouSet(me));
  EXPECT_TRUE(d.GetPlayer(0)->TestFlags(0x0800));
  // His superior is still the ruler he left, although he no longer has a force.
  EXPECT_EQ(d.GetPlayer(0)->GetSuperior(), f->GetRuler());
  EXPECT_EQ(me->GetKunshu(), NoneKunshu());
  EXPECT_EQ(me->GetMerit(), 0);
}

TEST_F(Career, IndependenceFoundsAForceInHisCity) {
  CBushou* gov = Officer(10, STATUS_TAISHU, f, c);
  // F now holds A and C, so C can split off and leave F a city. G below holds only B and cannot be
  // split.
  c->SetKunshu(f);
  // Records 0 and 1 are taken by F and G, so the first free one is 2.
  EXPECT_EQ(gov->FindIndependenceKunshu(c), d.GetKunshu(2));
  d.GetKunshu(3)->SetFriendship(d.GetKunshu(2), 90);
  CKunshu* k = gov->BecomeIndependent(c);
  ASSERT_EQ(k, d.GetKunshu(2));
  EXPECT_EQ(gov->GetStatus(), STATUS_KUNSHU);
  EXPECT_EQ(c->GetKunshu(), k);
  EXPECT_EQ(c->GetChainHead(), gov);
  EXPECT_EQ(k->GetFriendship(f), 50);
  EXPECT_EQ(k->GetHostileKunshu(), NoneKunshu());
  // A force of one city has nothing to split off.
  CBushou* lone = Officer(11, STATUS_IPPAN, g, b);
  EXPECT_FALSE(lone->CanBecomeIndependent(b));
}

TEST_F(Career, DeathPassesTreasuresAndReleasesTheLastPlayer) {
  CItem* item = d.GetItem(5);
  item->SetName("I");
  CBushou* o = Officer(10, STATUS_IPPAN, f, a);
  o->ReceiveItem(item);
  o->SetSoldiers(400);
  o->TakePlayerSlot(0);
  // With no officer named, his treasure goes to his ruler and his 400 soldiers go to the city's
  // reserve.
  o->Die(NoneBushou());
  EXPECT_EQ(o->GetStatus(), STATUS_DEAD);
  EXPECT_EQ(item->GetHolder(), f->GetRuler());
  EXPECT_FALSE(a->GetBushouChain().Contains(o));
  EXPECT_EQ(a->GetReserveTroops(), 400);
  EXPECT_FALSE(o->IsPlayer());
  // Nobody takes over the slot, so it is emptied, and since he was the only player the game ends.
  EXPECT_FALSE(IsValidPlayer(d.GetPlayer(0)));
  EXPECT_TRUE(doc.gameOver);
  EXPECT_EQ(doc.presented.Lines().front(), "chronology|10");
}

TEST_F(Career, DyingPlayerGoesOnWithACloseVassal) {
  CBushou* o = Officer(10, STATUS_IPPAN, f, a);
  CBushou* friendly = Officer(11, STATUS_IPPAN, f, a);
  o->SetGrade(2), friendly->SetGrade(1);
  o->TakePlayerSlot(0);
  // This intimacy is what differs from the death above: the slot passes to the vassal, although
  // his grade is lower, and the game goes on.
  d.GetPlayer(0)->SetIntimacy(friendly, 150);
  o->Die(NoneBushou());
  EXPECT_TRUE(friendly->IsPlayer());
  EXPECT_EQ(d.GetPlayerBushou(0), friendly);
  EXPECT_TRUE(friendly->IsCommandMarked());
  EXPECT_FALSE(doc.gameOver);
}

}  // namespace
