// The new-game options, the title animations and the turning of the
// player's choices into the starting world, on small worlds built in code.
#include <gtest/gtest.h>

#include "startup/StartupController.h"
#include "startup/TitleAnimation.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

TEST(NewGameOptions, DefaultsAndMessageSpeed) {
  CNewGameOptions o;
  EXPECT_EQ(o.Get(), 0x03F7);
  EXPECT_TRUE(o.IsSpeedNormal());
  o.Set(CNewGameOptions::kStrictTurns);
  o.SetSpeedUnlimited();
  EXPECT_TRUE(o.IsSpeedUnlimited());
  EXPECT_TRUE(o.Test(CNewGameOptions::kStrictTurns));  // the speed keeps the other bits
  o.SetSpeedShort();
  EXPECT_TRUE(o.IsSpeedShort());
  EXPECT_EQ(o.Get() & ~CNewGameOptions::kSpeedMask, (0x03F7 | 0x0800) & ~CNewGameOptions::kSpeedMask);
  CHistoricalDataOptions h;
  EXPECT_EQ(h.Get(), 0);
  h.KeepAll();
  EXPECT_EQ(h.Get(), 0xF);
}

class StartupWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int t = 0; t < 6; ++t) doc.MakeToshi(t, "T");
    record()->SetStartYear(200);
  }
  CGameData& d() { return doc.Data(); }
  CGameRecord* record() { return d().GetGameRecord(); }
  CBushou* Officer(int id, int status, int toshi, int birth = 150) {
    CBushou* b = doc.MakeBushou(id, "B", status, nullptr, toshi >= 0 ? d().GetToshi(toshi) : nullptr);
    b->SetBirthYear(birth);
    return b;
  }
  CWorldFixtureDoc doc;
  CStartupController c{static_cast<CTask*>(nullptr)};
};

TEST_F(StartupWorld, OptionsComeBackFromTheProfile) {
  // A game with music off, short messages and a chooser option off.
  c.Options().Clear(CNewGameOptions::kMusic);
  c.Options().Clear(CNewGameOptions::kToshiChooser);
  c.Options().Set(CNewGameOptions::kHiddenAbility);
  c.Options().SetSpeedUnlimited();
  c.ApplyOptions();
  EXPECT_TRUE(record()->IsAbilityHidden());
  CStartupController next{static_cast<CTask*>(nullptr)};
  next.LoadOptionsFromProfile();
  EXPECT_FALSE(next.Options().Test(CNewGameOptions::kMusic));
  EXPECT_FALSE(next.Options().Test(CNewGameOptions::kToshiChooser));
  EXPECT_TRUE(next.Options().Test(CNewGameOptions::kSound));
  EXPECT_FALSE(next.Options().Test(CNewGameOptions::kHiddenAbility));  // from the constructor
  EXPECT_TRUE(next.Options().IsSpeedUnlimited());
  EXPECT_EQ(next.HistoricalOptions().Get(), 0xF);
  // Stored speeds: 0 short, 15 unlimited, anything else normal.
  for (const auto& [stored, shortSpeed, unlimited] :
       {std::tuple{0, true, false}, {1, false, false}, {7, false, false}, {14, false, false}, {15, false, true}}) {
    record()->SetMessageSpeed(stored);
    next.LoadOptionsFromProfile();
    EXPECT_EQ(next.Options().IsSpeedShort(), shortSpeed) << stored;
    EXPECT_EQ(next.Options().IsSpeedUnlimited(), unlimited) << stored;
    EXPECT_EQ(next.Options().IsSpeedNormal(), !shortSpeed && !unlimited) << stored;
  }
}

TEST_F(StartupWorld, FictionRedrawsOnlyWhatIsNotKept) {
  CBushou* a = Officer(10, STATUS_IPPAN, 0);
  a->SetAishou(77);
  a->SetParentId(11);
  a->SetDuty(3);
  record()->SetVariantFlags(1 | 4 | 128);
  c.Options().Clear(CNewGameOptions::kHistorical);
  c.HistoricalOptions().KeepAll();
  c.HistoricalOptions().Clear(CHistoricalDataOptions::kAishou);
  c.ApplyOptions();
  EXPECT_EQ(record()->GetVariantFlags() & (1 | 2 | 4 | 128), 2u);
  EXPECT_TRUE(record()->TestOptionFlags(0x10));
  EXPECT_EQ(a->GetParentId(), 11);
  EXPECT_EQ(a->GetDuty(), 3);
  // With everything kept nothing changes and every flag clears.
  c.HistoricalOptions().KeepAll();
  const int aishou = a->GetAishou();
  c.ApplyFictionOptions();
  EXPECT_EQ(a->GetAishou(), aishou);
  EXPECT_EQ(record()->GetVariantFlags() & (1 | 2 | 4 | 128), 0u);
}

TEST_F(StartupWorld, RegisteredOfficersArePlacedByTheirAgeAndParents) {
  struct Case {
    int id, status, birth, parent;
    bool newOfficers;
    int wantStatus;
  };
  // Start year 200.
  const Case cases[] = {
      {520, STATUS_DEAD, 150, -1, true, STATUS_DEAD},          // dead: retired
      {521, STATUS_WAITING, 102, -1, true, STATUS_ZAIYA},      // 98 years past his birth: placed
      {522, STATUS_WAITING, 101, -1, true, STATUS_DEAD},       // 99: retired
      {523, STATUS_WAITING, 187, -1, true, STATUS_WAITING},    // 13: waits
      {524, STATUS_WAITING, 186, -1, true, STATUS_ZAIYA},      // 14: placed at once
      {525, STATUS_WAITING, 150, -1, false, STATUS_DEAD},      // new officers off: retired
      {526, STATUS_IPPAN, 150, -1, false, STATUS_IPPAN},       // serving: kept even then
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    CStartupController ctl{static_cast<CTask*>(nullptr)};
    ctl.Options().Put(CNewGameOptions::kNewBushou, k.newOfficers);
    CBushou* b = Officer(k.id, k.status, 1, k.birth);
    // Known to the player (the same compatibility): a placed officer stays visible.
    Officer(30, STATUS_ZAIYA, 0);
    ctl.PlayerOfficers()[0] = 30;
    ctl.PlaceNewBushou(200);
    EXPECT_EQ(b->GetStatus(), k.wantStatus);
    EXPECT_EQ(b->GetDebutYear(), k.birth + 14);
    if (k.wantStatus == STATUS_DEAD) {
      EXPECT_TRUE(b->IsRemovedNewBushou());
    }
    b->SetStatusRaw(STATUS_DEAD);
    if (IsValidToshi(b->GetToshi())) b->GetToshi()->RemoveBushou(b);
  }
}

TEST_F(StartupWorld, AChildFollowsHisParentAndACycleStillEnds) {
  CBushou* parent = Officer(540, STATUS_WAITING, 4, 150);
  CBushou* child = Officer(530, STATUS_WAITING, 2, 180);  // lower id: visited first
  child->SetParentId(540);
  CBushou* a = Officer(550, STATUS_WAITING, 1, 150);
  CBushou* b = Officer(551, STATUS_WAITING, 1, 150);
  a->SetParentId(551);
  b->SetParentId(550);
  c.PlaceNewBushou(200);
  EXPECT_EQ(parent->GetStatus(), STATUS_UNDISCOVERED);
  EXPECT_EQ(child->GetToshi(), parent->GetToshi());
  EXPECT_NE(a->GetStatus(), STATUS_WAITING);  // placed without the parent rule
  EXPECT_NE(b->GetStatus(), STATUS_WAITING);
}

TEST_F(StartupWorld, KnowledgeFollowsTheGrowthType) {
  record()->SetAbilityHidden();  // the knowledge shows only while abilities are hidden
  CBushou* b = Officer(40, STATUS_IPPAN, 0);
  for (int a = 0; a < 4; ++a) b->SetBaseAbilityRaw(a, 60);
  b->SetBaseAbilityRaw(1, 99);
  for (const auto& [type, war, intel] : {std::tuple{0, 77, 99}, {1, 65, 99}, {7, 65, 99}, {15, 65, 99}}) {
    b->SetGrowthType(type);
    c.InitAbilityKnowledge();
    EXPECT_EQ(b->GetWarKnown(), war) << type;
    EXPECT_EQ(b->GetIntelligenceKnown(), intel) << type;  // never below the base
  }
  EXPECT_TRUE(record()->IsAbilityEstimated());
}

TEST_F(StartupWorld, FinishBindsThePlayerAndHidesUnknownFreeOfficers) {
  CBushou* me = Officer(50, STATUS_ZAIYA, 0);
  CBushou* friendOfMine = Officer(51, STATUS_ZAIYA, 1);
  CBushou* stranger = Officer(333, STATUS_ZAIYA, 2);
  friendOfMine->SetParentId(50);  // family knows him
  // A registered officer still marked as removed is bound all the same.
  CBushou* registered = Officer(530, STATUS_ZAIYA, 3);
  registered->MarkRemovedNewBushou();
  c.PlayerOfficers().fill(620);
  c.PlayerOfficers()[0] = 50;
  c.PlayerOfficers()[2] = 530;
  c.FinishNewGame();
  EXPECT_EQ(d().GetPlayer(0)->GetBushou(), me);
  EXPECT_EQ(d().GetPlayer(2)->GetBushou(), registered);
  EXPECT_EQ(me->GetStatus(), STATUS_ZAIYA);
  EXPECT_EQ(friendOfMine->GetStatus(), STATUS_ZAIYA);
  EXPECT_EQ(stranger->GetStatus(), STATUS_UNDISCOVERED);
  // Officer ids outside the table are no one.
  c.PlayerOfficers()[1] = 9999;
  c.PlayerCities()[0] = 77;
  EXPECT_EQ(c.GetPlayerCity(me), NoneToshi());
  c.FinishNewGame();
}

TEST_F(StartupWorld, HiddenOfficersScatterAndACycleStillEnds) {
  CBushou* parent = Officer(60, STATUS_UNDISCOVERED, 3);
  CBushou* child = Officer(59, STATUS_WAITING, 0);
  child->SetParentId(60);
  CBushou* a = Officer(70, STATUS_UNDISCOVERED, 1);
  CBushou* b = Officer(71, STATUS_UNDISCOVERED, 1);
  a->SetParentId(71);
  b->SetParentId(70);
  c.ScatterHiddenBushou();
  EXPECT_EQ(child->GetToshi(), parent->GetToshi());
  EXPECT_EQ(child->GetStatus(), STATUS_WAITING);  // moved, not changed
  EXPECT_TRUE(IsValidToshi(a->GetToshi()));
  EXPECT_TRUE(IsValidToshi(b->GetToshi()));
}

TEST_F(StartupWorld, ANewForceNeedsAFreeCityAndItsGrowthIsCapped) {
  CBushou* ruler = Officer(80, STATUS_ZAIYA, 4);
  CBushou* follower = Officer(81, STATUS_ZAIYA, 4);
  CToshi* city = d().GetToshi(4);
  city->SetDevelopment(700);
  city->SetCommerce(100);
  CBushou* owner = Officer(82, STATUS_KUNSHU, 5);
  doc.MakeKunshu(1, owner, d().GetToshi(5));
  NewForceSetup forces;
  forces.SetRuler(0, 80);
  forces.SetCity(0, 4);
  forces.SetOfficer(0, 0, 81);
  forces.SetRuler(1, 82);  // a ruler without a city: skipped
  CBushou* late = Officer(83, STATUS_ZAIYA, 5);
  forces.SetRuler(2, 83);
  forces.SetCity(2, 5);  // an owned city: skipped
  FoundNewForces(forces);
  ASSERT_EQ(ruler->GetStatus(), STATUS_KUNSHU);
  EXPECT_EQ(follower->GetKunshu(), ruler->GetKunshu());
  EXPECT_EQ(city->GetDevelopment(), 1000);  // doubled, but no higher than the limit
  EXPECT_EQ(city->GetCommerce(), 200);
  EXPECT_EQ(city->GetGold(), 2000);
  EXPECT_EQ(d().GetToshi(5)->GetKunshu(), d().GetKunshu(1));
  EXPECT_EQ(late->GetStatus(), STATUS_ZAIYA);
  // The new force starts at 50 with the force already there, both ways.
  EXPECT_EQ(ruler->GetKunshu()->GetFriendship(d().GetKunshu(1)), 50);
  EXPECT_EQ(d().GetKunshu(1)->GetFriendship(ruler->GetKunshu()), 50);
}

TEST(StartupController, WithoutAWorldOrAScreenTheProgramCloses) {
  // No start-up screen: the controller does not wait for one.
  CStartupController noScreen{static_cast<CTask*>(nullptr)};
  noScreen.Start();
  EXPECT_EQ(noScreen.GetOutcome(), 0);
  EXPECT_EQ(noScreen.GetState(), 1);
  // No game record when the new game is to be finished: no outcome 4.
  CStartupController noWorld{static_cast<CTask*>(nullptr)};
  noWorld.SetState(CStartupController::kStartNewGame);
  noWorld.Run();
  EXPECT_EQ(noWorld.GetOutcome(), 0);
  noWorld.FinishNewGame();  // does nothing
}

TEST(TitleAnimation, ACloudWrapsAndTheBirdFliesInTenFrames) {
  CStartupKumoAnimationVO cloud;
  cloud.Setup(-1, kCloudLeftLimit, 62, 0, 0, -16, kCloudWrapWidth, 0, 0);
  int minX = 1 << 30, maxX = -(1 << 30);
  for (int i = 0; i < 3000; ++i) {
    const POINT p = cloud.NextFrame();
    minX = std::min<int>(minX, p.x);
    maxX = std::max<int>(maxX, p.x);
  }
  EXPECT_GE(minX, kCloudLeftLimit);
  EXPECT_LT(maxX, kCloudLeftLimit + kCloudWrapWidth);
  CStartupKumoAnimationVO rightward;
  rightward.Setup(-1, kCloudLeftLimit, 62, 0, 0, 16, kCloudWrapWidth, 0, 0);
  for (int i = 0; i < 3000; ++i) {
    const POINT p = rightward.NextFrame();
    ASSERT_GE(p.x, 62);
    ASSERT_LE(p.x, 62 + kCloudWrapWidth);
  }
  // The last cloud starts right of the picture and drifts in: it is only
  // moved one strip further right once it has passed the left limit.
  CStartupKumoAnimationVO last;
  last.Setup(-1, kCloudLeftLimit, kTitleClouds[8].startX, 0, 8, kTitleClouds[8].speed, kCloudWrapWidth, -112, -84);
  EXPECT_EQ(last.NextFrame().x, 1736 - 1 - 112);
  for (int i = 1; i < 1000; ++i) last.NextFrame();
  EXPECT_EQ(last.NextFrame().x, 1736 - 1301 - 112);  // 1001 frames of 1.3 pixels

  CStartupBirdAnimationVO bird;
  bird.Setup(-112, -84);
  EXPECT_FALSE(bird.IsFlying());
  bird.StartFlight();
  POINT p{};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(bird.IsFlying()) << i;
    const int phase = bird.NextFrame(&p);
    EXPECT_EQ(phase, 2 + i % 2);
  }
  EXPECT_FALSE(bird.IsFlying());
  EXPECT_EQ(p.x, 656 + 400 - 112);
  EXPECT_EQ(p.y, 288 - 240 - 84);
  bird.StartFlight();
  bird.NextFrame(&p);
  EXPECT_EQ(p.x, 776 - 112);  // a second flight starts over
  EXPECT_EQ(p.y, 216 - 84);
}

}  // namespace
