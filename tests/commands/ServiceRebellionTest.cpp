// Entering and leaving service, raising an army, independence, rebellion and
// defection: their chances, who follows, what is founded and who pays.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/actions/CommandScenes.h"
#include "commands/actions/RebellionActions.h"
#include "commands/actions/RebellionDialogue.h"
#include "commands/actions/ServiceActions.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

// Runs the service commands as tasks in a small world and reads back status, city ownership, gold
// and action points; the chance and loss formulas are also called directly. ServiceWorld puts its
// own dialog and scene tables into the command services for its lifetime, so answers come from a
// script instead of a window. The script and its counters are static and shared by all instances.
// The constructor therefore resets them, and a test must set its answers after building the world.
struct ServiceWorld : World {
  ServiceWorld() {
    // A fixed seed repeats the same rolls from run to run. A test that wants another seed must set
    // it after construction, or this line overwrites it.
    SetRandomSeed(77);
    dialogs.serviceDetail = &Ask;
    detailAnswers.clear();
    detailAsked = 0;
    farewellAnswer = -1;
    farewellShown = 0;
  }
  // Answers in place of the detail dialog, taking scripted answers from the front, one per call.
  // An empty script gives -1, the same as a closed dialog, and detailAsked counts the call either
  // way.
  static int Ask(CBushou*, CBushou*, int) {
    ++detailAsked;
    if (detailAnswers.empty()) return -1;
    const int r = detailAnswers.front();
    detailAnswers.erase(detailAnswers.begin());
    return r;
  }
  // Ignores the three groups and returns the preset answer. In the cases below 1 holds the officer
  // back and -1 lets him go. It takes effect only where a test assigns it to scenes.farewell.
  static int Farewell(CBushou*, const CBushouList&, const CBushouList&, const CBushouList&) {
    ++farewellShown;
    return farewellAnswer;
  }
  // A failed check deletes the action here, so it must come from new, and the caller must not
  // touch the pointer after a false result.
  bool RunChecked(CTask* action) {
    if (!action->RunCheck(-1)) {
      delete action;
      return false;
    }
    return Run(action);
  }
  // Static because Ask and Farewell are static functions and have no instance to read from.
  static inline std::vector<int> detailAnswers;
  static inline int detailAsked = 0;
  static inline int farewellAnswer = -1;
  static inline int farewellShown = 0;
  CCommandDialogsTwin dialogs;
  // Declared after dialogs on purpose: members are destroyed in reverse order, so the service is
  // given back before the table itself is gone. The same holds for useScenes and scenes.
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogs};
  // The scenes as the game plays them unless a test gives its own.
  CCommandScenesTwin scenes;
  CUseTwin<CCommandScenes> useScenes{CommandServices().scenes, scenes};
};

// The governor's own strategist foretells a defection in the target
// strategist's words of success or failure.
TEST(Defection, TheStrategistForetellsTheOutcome) {
  // Friendship 50 gives a defection chance of 250 percent and friendship 100 gives 0, so both
  // outcomes are certain and the forecast hangs on no roll.
  for (int friendship : {50, 100}) {
    ServiceWorld w;
    CKunshu* other = w.foreign->GetKunshu();
    w.force->SetFriendship(other, friendship);
    w.MakePlayer(w.gov);  // his intimacy with the strategist is kept
    w.gov->SetIntimacy(w.gunshi, 100);
    w.gunshi->SetAbilityRaw(ABILITY_INTELLIGENCE, 100);  // always right
    w.gunshi->SetBaseAbilityRaw(ABILITY_INTELLIGENCE, 100);
    CHanpenAction forecast(nullptr, w.gov, other);
    ASSERT_TRUE(forecast.ConsultStrategist());
    const std::string id = friendship == 50 ? "|M13036" : "|M13037";
    bool said = false;
    for (const std::string& l : w.scope.display.Lines()) said = said || l.find(id) != std::string::npos;
    EXPECT_TRUE(said) << friendship;
  }
}

}  // namespace

TEST(EnterService, AcceptanceFollowsTheRulersViewOfPeople) {
  ServiceWorld w;
  struct Case {
    // Tendencies 0 and 2 agree: intimacy 50 gives 100 and intimacy 0 gives 50. Under 1 even
    // intimacy 100 earns nothing without fame, while fame 500 brings 25. Tendency 3 gives half of
    // what 0 and 2 give, 50 and 25.
    int tendency, intimacy, fame, chance;
  } cases[] = {{0, 50, 0, 100}, {2, 50, 0, 100}, {0, 0, 0, 50}, {2, 0, 0, 50},
               {1, 100, 0, 0},  {1, 0, 500, 25}, {3, 50, 0, 50}, {3, 0, 0, 25}};
  w.MakePlayer(w.free);  // a player's officer keeps the intimacy set here
  for (const Case& c : cases) {
    w.ruler->SetPersonnelTendency(c.tendency);
    w.free->SetIntimacy(w.ruler, c.intimacy);
    w.free->SetFameRaw(c.fame);
    EXPECT_EQ(GetShikanAcceptChance(w.free, w.ruler), c.chance) << c.tendency << "/" << c.intimacy;
  }
}

TEST(EnterService, OnlyAHumanStrategistAdvisesAndHisAdviceBinds) {
  ServiceWorld w;
  w.ruler->SetPersonnelTendency(0);
  w.MakePlayer(w.free, 2);
  // Under tendency 0 an intimacy of 50 already means certain acceptance, so with 100 no roll can
  // turn him away.
  w.free->SetIntimacy(w.ruler, 100);
  // A computer strategist is never asked and keeps his value.
  const int value = w.gunshi->GetGunshiValue();
  auto* a = new CShikanAction(&w.root, w.free);
  ASSERT_TRUE(w.RunChecked(a));
  EXPECT_EQ(ServiceWorld::detailAsked, 0);
  EXPECT_EQ(w.gunshi->GetGunshiValue(), value);
  EXPECT_TRUE(w.free->IsServing());
  EXPECT_EQ(w.free->GetKunshu(), w.force);

  // A human strategist's refusal costs him 100 and overrides certainty.
  CBushou* applicant = w.doc.MakeBushou(20, "A", STATUS_ZAIYA, nullptr, w.city);
  applicant->SetActionPoints(100);
  w.MakePlayer(applicant, 3);
  applicant->SetIntimacy(w.ruler, 100);
  w.MakePlayer(w.gunshi, 1);
  w.gunshi->SetGunshiValue(300);
  // Answer 1 is a refusal. As the ruler's own chance is certain here, only this advice can keep
  // the applicant free.
  ServiceWorld::detailAnswers = {1};
  ASSERT_TRUE(w.RunChecked(new CShikanAction(&w.root, applicant)));
  EXPECT_EQ(w.gunshi->GetGunshiValue(), 200);
  EXPECT_TRUE(applicant->IsZaiya());

  // Closing the dialog is no opinion: no cost, the ruler's own judgement.
  ServiceWorld::detailAnswers = {-1};
  ASSERT_TRUE(w.RunChecked(new CShikanAction(&w.root, applicant)));
  EXPECT_EQ(w.gunshi->GetGunshiValue(), 200);
  EXPECT_TRUE(applicant->IsServing());
}

// A human applicant who is taken on is received by the ruler and the
// strategist in the audience hall, not at the emperor's court.
TEST(EnterService, AnAcceptedHumanIsReceivedInTheAudienceHall) {
  ServiceWorld w;
  w.ruler->SetPersonnelTendency(0);
  w.MakePlayer(w.free, 2);
  w.free->SetIntimacy(w.ruler, 100);
  SceneSeen seen;
  // The scene is recorded into seen while the action runs, so seen has to outlive the run.
  ASSERT_TRUE(w.RunChecked(WatchScenes<CShikanAction>(seen, &w.root, w.free)));
  ASSERT_TRUE(w.free->IsServing());
  EXPECT_EQ(seen.stage, 1195);
  // Comparing whole vectors checks the order of the cast as well as its members.
  EXPECT_EQ(seen.actors, (std::vector<int>{1255, 976, 956, 1532}));
}

TEST(EnterService, AHumanRulerWhoClosesTheDialogRefusesAndUnownedCitiesHaveNobodyToServe) {
  ServiceWorld w;
  w.MakePlayer(w.ruler);
  w.free->SetActionPoints(100);
  // From a human ruler -1 is a refusal, whereas from a human strategist it merely leaves the ruler
  // to judge for himself.
  ServiceWorld::detailAnswers = {-1};
  ASSERT_TRUE(w.RunChecked(new CShikanAction(&w.root, w.free)));
  EXPECT_TRUE(w.free->IsZaiya());
  // The application costs its action points even when it is refused.
  EXPECT_EQ(w.free->GetActionPoints(), 100 - GetLeaderCost(CMD_ENTER_SERVICE));

  CToshi* empty = w.doc.MakeToshi(4, "E");
  CBushou* wanderer = w.doc.MakeBushou(21, "W", STATUS_ZAIYA, nullptr, empty);
  wanderer->SetActionPoints(100);
  // Only checked, never run, so a local object without a parent is enough. City E was given no
  // ruler, which yields reason 4047.
  CShikanAction probe(nullptr, wanderer);
  EXPECT_FALSE(probe.RunCheck(-1));
  EXPECT_EQ(probe.GetReasonId(), 4047);
}

TEST(Resign, FriendsAboveFiftyAtMostFiveInThreeGroups) {
  ServiceWorld w;
  w.MakePlayer(w.homeGen);
  w.scenes.farewell = &ServiceWorld::Farewell;
  // Seven officers of his city; the ruler and five more are friends.
  CBushou* extra[3];
  for (int i = 0; i < 3; ++i) extra[i] = w.doc.MakeBushou(30 + i, "F", STATUS_IPPAN, w.force, w.home);
  CBushou* friends[] = {w.ruler, w.gunshi, extra[0], extra[1], extra[2]};
  int intimacy = 90;
  // Hands out 90, 89, 88, 87 and 86. All lie above the limit of 50 and above the sixth friend's
  // 60, which settles who makes up the five.
  for (CBushou* f : friends) f->SetIntimacy(w.homeGen, intimacy--);
  CBushou* sixth = w.doc.MakeBushou(33, "L", STATUS_IPPAN, w.force, w.home);
  sixth->SetIntimacy(w.homeGen, 60);
  CBushou* cool = w.doc.MakeBushou(34, "K", STATUS_IPPAN, w.force, w.home);
  // Exactly on the limit; friendship has to be above 50 to count.
  cool->SetIntimacy(w.homeGen, 50);
  // Duty 12 and loyalty 95 place him among those who hold the officer back. The next test uses
  // duty 9 and loyalty 10 to make him a giver instead.
  w.gunshi->SetDuty(12);
  w.gunshi->SetLoyalty(95);
  for (CBushou* b : extra) b->SetDuty(0);
  ServiceWorld::farewellAnswer = 1;
  auto* held = new CGeyaAction(&w.root, w.homeGen);
  ASSERT_TRUE(w.RunChecked(held));
  EXPECT_EQ(ServiceWorld::farewellShown, 1);
  EXPECT_TRUE(w.homeGen->IsServing());  // held back

  // Run directly through Execute as a local object, so that its groups can still be read
  // afterwards.
  CGeyaAction look(nullptr, w.homeGen);
  ServiceWorld::farewellAnswer = -1;  // nothing shown: he leaves
  const int gold = w.homeGen->GetGold();
  look.Execute();
  EXPECT_EQ(look.GetHolders().GetCount(), 2);  // the ruler and the loyal strategist
  // Two holders and no givers leave three others, the extra friends with duty 0. The friend at 60
  // falls to the limit of five.
  EXPECT_EQ(look.GetHolders().GetCount() + look.GetGivers().GetCount() + look.GetOthers().GetCount(), 5);
  EXPECT_FALSE(look.GetOthers().Contains(sixth));
  EXPECT_EQ(look.GetGivers().GetCount(), 0);  // duty 0 never gives
  EXPECT_EQ(w.homeGen->GetGold(), gold);
  EXPECT_TRUE(w.homeGen->IsZaiya());
}

TEST(Resign, GiversPayBetweenThreeHundredAndAThousandAndNoFriendMeansNoScene) {
  ServiceWorld w;
  w.MakePlayer(w.homeGen);
  w.scenes.farewell = &ServiceWorld::Farewell;
  ServiceWorld::farewellAnswer = 0;
  w.gunshi->SetIntimacy(w.homeGen, 80);
  w.gunshi->SetDuty(9);
  w.gunshi->SetLoyalty(10);
  int given = 0, rounds = 0;
  // Reseeding before a round gives the sorting of friends a fresh roll. The loop ends at the first
  // gift, or as soon as the officer has left service.
  for (int seed = 0; seed < 40 && given == 0; ++seed) {
    SetRandomSeed(seed);
    CGeyaAction probe(nullptr, w.homeGen);
    // Read before Execute, so that the difference afterwards is the gift.
    const int before = w.homeGen->GetGold();
    CBushouList none(1);
    // Count only: sort the friends as the action would and read the gift.
    probe.Execute();
    ++rounds;
    if (probe.GetGivers().GetCount() == 1) {
      given = w.homeGen->GetGold() - before;
      EXPECT_GE(given, 300);
      EXPECT_LE(given, 1000);
    }
    if (w.homeGen->IsZaiya()) break;
  }
  EXPECT_GT(given, 0);

  // A free officer has nobody to hold him: no scene.
  ServiceWorld fresh;
  // fresh is built while w still exists and lays its tables over those of w. It is destroyed
  // first, so the services are given back in the right order.
  fresh.MakePlayer(fresh.homeGen);
  fresh.scenes.farewell = &ServiceWorld::Farewell;
  CGeyaAction alone(nullptr, fresh.homeGen);
  alone.Execute();
  // Building fresh set the shared counter back to 0, so this counts the last resignation alone. No
  // intimacy was set in that world, so no friend calls for a scene.
  EXPECT_EQ(ServiceWorld::farewellShown, 0);
  EXPECT_TRUE(fresh.homeGen->IsZaiya());
}

TEST(Resign, ARulerHandsHisForceOnAndLosesHisStanding) {
  ServiceWorld w;
  w.MakePlayer(w.ruler);
  w.ruler->SetToshiReputation(w.home, 70);
  CGeyaAction leave(nullptr, w.ruler);
  leave.Execute();
  EXPECT_TRUE(w.ruler->IsZaiya());
  EXPECT_EQ(w.ruler->GetToshiReputation(w.home), 20);
  EXPECT_NE(w.force->GetRuler(), w.ruler);
  // The force goes on under somebody else, and the old ruler must not be left as his own superior.
  EXPECT_NE(w.ruler->GetSuperior(), w.ruler);
}

TEST(RaiseArmy, StandingAboveFiftyBringsGoldAndFoodAndFollowersNeedAReason) {
  ServiceWorld w;
  CToshi* empty = w.doc.MakeToshi(4, "E");
  // Emptied first, so that whatever the city holds afterwards was brought by the rising.
  empty->SetGold(0);
  empty->SetFood(0);
  CBushou* leader = w.doc.MakeBushou(40, "Y", STATUS_ZAIYA, nullptr, empty);
  CBushou* friendly = w.doc.MakeBushou(41, "J", STATUS_ZAIYA, nullptr, empty);
  CBushou* hostile = w.doc.MakeBushou(42, "H", STATUS_ZAIYA, nullptr, empty);
  for (CBushou* b : {leader, friendly, hostile}) b->SetActionPoints(100);
  leader->SetBaseCharisma(100);
  friendly->SetIntimacy(leader, 100);
  // This dislike brings the recruit chance to 0, so he stays free whatever the roll. The friendly
  // officer may still decline, which is why his soldiers are checked only if he serves.
  hostile->Dislike(leader, 12);
  EXPECT_EQ(GetRecruitChance(leader, hostile), 0);
  w.MakePlayer(leader, 1);
  // Exactly 50 brings nothing; the second city below uses 51 to show the other side of the limit.
  leader->SetToshiReputation(empty, 50);
  auto* kigi = new CKigiAction(&w.root, leader, w.List({friendly, hostile}));
  ASSERT_TRUE(w.RunChecked(kigi));
  EXPECT_TRUE(leader->IsKunshu());
  EXPECT_TRUE(IsValidKunshu(empty->GetKunshu()));
  EXPECT_EQ(empty->GetGold(), 0);
  EXPECT_EQ(empty->GetFood(), 0);
  EXPECT_TRUE(hostile->IsZaiya());
  if (friendly->IsServing()) {
    // A follower's 1000 men are cut down to what he can lead.
    EXPECT_EQ(friendly->GetSoldiers(), std::min(1000, friendly->GetMaxSoldiers()));
  }
  // The leader gets all 10000 or none: if his maximum is lower, the number is not cut down to fit
  // as it is for a follower.
  EXPECT_EQ(leader->GetSoldiers(), 10000 <= leader->GetMaxSoldiers() ? 10000 : 0);

  CToshi* second = w.doc.MakeToshi(5, "S2");
  second->SetGold(0);
  second->SetFood(0);
  CBushou* other = w.doc.MakeBushou(43, "O", STATUS_ZAIYA, nullptr, second);
  other->SetActionPoints(100);
  w.MakePlayer(other, 2);
  other->SetToshiReputation(second, 51);
  ASSERT_TRUE(w.RunChecked(new CKigiAction(&w.root, other, CBushouList(1))));
  // A standing of 51 gives 51 * 10 = 510 gold and 51 * 100 = 5100 food, counted from the whole
  // standing and not just the part above 50.
  EXPECT_EQ(second->GetGold(), 510);
  EXPECT_EQ(second->GetFood(), 5100);
}

TEST(RaiseArmy, TheCheckRefusesOwnedCitiesTooManyOrUnfitFollowersAndAFullWorld) {
  ServiceWorld w;
  CToshi* empty = w.doc.MakeToshi(4, "E");
  CBushou* leader = w.doc.MakeBushou(40, "Y", STATUS_ZAIYA, nullptr, empty);
  leader->SetActionPoints(100);
  CBushouList many(50);
  // Eleven free officers of the leader's own city. The first ten pass the check and all eleven
  // fail it, which puts the limit at ten.
  for (int i = 0; i < 11; ++i) {
    CBushou* f = w.doc.MakeBushou(50 + i, "V", STATUS_ZAIYA, nullptr, empty);
    many.AddTail(f);
  }
  CBushouList ten(50);
  for (int i = 0; i < 10; ++i) ten.AddTail(many.GetAt(i));
  EXPECT_TRUE(CKigiAction(nullptr, leader, ten).RunCheck(-1));
  EXPECT_FALSE(CKigiAction(nullptr, leader, many).RunCheck(-1));
  EXPECT_FALSE(CKigiAction(nullptr, leader, w.List({w.gen[0]})).RunCheck(-1));  // serving

  CKigiAction owned(nullptr, w.free, CBushouList(1));
  EXPECT_FALSE(owned.RunCheck(-1));
  EXPECT_EQ(owned.GetReasonId(), 4046);

  // Every force record in use: nothing can be founded.
  CGameData& d = w.doc.Data();
  // Fills only the records without a valid ruler, so the world's own forces stay as they are. Ids
  // from 100 up keep clear of the officers made above.
  for (int i = 0; i < kKunshuCount; ++i)
    if (!IsValidBushou(d.GetKunshu(i)->GetRuler())) d.GetKunshu(i)->SetRuler(w.doc.MakeBushou(100 + i, "T", STATUS_KUNSHU, nullptr, w.far));
  CKigiAction full(nullptr, leader, CBushouList(1));
  EXPECT_FALSE(full.RunCheck(-1));
  EXPECT_EQ(full.GetReasonId(), kNoForceRecordReason);
}

TEST(Independence, AGovernorTakesHisCityButNeverTheForcesLastOne) {
  ServiceWorld w;
  w.gov->SetActionPoints(100);
  // Without intimacy a general may follow or leave. The loop below accepts both, but not an
  // officer of the old force still standing in the lost city.
  for (CBushou* g : w.gen) g->SetIntimacy(w.gov, 0);
  ASSERT_TRUE(w.RunChecked(new CDokuritsuAction(&w.root, w.gov, CBushouList(1))));
  EXPECT_TRUE(w.gov->IsKunshu());
  EXPECT_NE(w.city->GetKunshu(), w.force);
  for (CBushou* g : w.gen)
    EXPECT_TRUE(g->GetKunshu() == w.city->GetKunshu() || g->GetToshi() != w.city);

  // The other force holds one city only: its governor cannot leave with it.
  CBushou* lone = w.doc.MakeBushou(60, "U", STATUS_TAISHU, w.foreign->GetKunshu(), w.foreign);
  lone->SetActionPoints(100);
  CDokuritsuAction refused(nullptr, lone, CBushouList(1));
  EXPECT_FALSE(refused.RunCheck(-1));
  // Taking a force's last city is refused with the same reason as a world whose force records are
  // all in use.
  EXPECT_EQ(refused.GetReasonId(), kNoForceRecordReason);
}

TEST(Rebellion, StrengthDeathAndLossTables) {
  ServiceWorld w;
  w.gen[0]->SetBaseWar(80);
  w.gen[0]->SetSoldiersRaw(2500);
  w.gen[0]->SetTrainingRaw(30);
  // The better of war and intelligence counts. If that is 80, the strength is 50 + 80 * 50 = 4050;
  // for the officer below the factor is 10, so 80 would give 850.
  EXPECT_EQ(GetRebellionStrength(w.gen[0]), 50 + std::max(w.gen[0]->GetWar(), w.gen[0]->GetIntelligence()) * 50);
  w.free->SetBaseCharisma(2);
  EXPECT_EQ(GetRebellionStrength(w.free), 50 + std::max(w.free->GetWar(), w.free->GetIntelligence()) * 10);
  // A joiner takes 10 off a chance of 100 and support takes 50: two joiners with support leave 100
  // - 20 - 50 = 30. Twelve joiners would come to -20, which is held at 0.
  struct Death {
    int joiners, support, chance;
  } deaths[] = {{0, 0, 100}, {3, 0, 70}, {0, 1, 50}, {2, 1, 30}, {12, 0, 0}};
  for (const Death& d : deaths) EXPECT_EQ(GetRebelDeathChance(d.joiners, d.support), d.chance);
  w.gen[1]->SetBaseWar(50);
  w.gen[1]->SetSoldiersRaw(1000);
  // Read back instead of assumed, since GetWar need not equal the base value just set.
  const int war = w.gen[1]->GetWar();
  // With a war of 50 the share is 40 - 5 = 35 percent, or 350 of 1000 men. With 0 as the second
  // argument it is 20 - 5 = 15 percent, or 150.
  EXPECT_EQ(GetRebellionLoss(w.gen[1], 1), 1000 * std::max(40 - war / 10, 0) / 100);
  EXPECT_EQ(GetRebellionLoss(w.gen[1], 0), 1000 * std::max(20 - war / 10, 0) / 100);
}

TEST(Rebellion, ALoneRebelAgainstNobodyWinsAndFoundsAForce) {
  ServiceWorld w;
  CToshi* quiet = w.doc.MakeToshi(4, "Q2");
  quiet->SetKunshu(w.force);
  // The rebel is the one officer placed in this city, so nobody there can take the governor's
  // side.
  CBushou* rebel = w.doc.MakeBushou(70, "B", STATUS_IPPAN, w.force, quiet);
  rebel->SetActionPoints(100);
  auto* a = new CHanpanAction(&w.root, rebel);
  ASSERT_TRUE(w.RunChecked(a));
  EXPECT_TRUE(rebel->IsKunshu());
  EXPECT_NE(quiet->GetKunshu(), w.force);
  EXPECT_EQ(rebel->GetActionPoints(), 100 - GetLeaderCost(CMD_REBEL));
}

TEST(Rebellion, AVictoryWithoutAFreeForceRecordLeavesTheCityToItsForce) {
  ServiceWorld w;
  CToshi* quiet = w.doc.MakeToshi(4, "Q2");
  quiet->SetKunshu(w.force);
  CBushou* rebel = w.doc.MakeBushou(70, "B", STATUS_IPPAN, w.force, quiet);
  rebel->SetActionPoints(100);
  CGameData& d = w.doc.Data();
  for (int i = 0; i < kKunshuCount; ++i)
    if (!IsValidBushou(d.GetKunshu(i)->GetRuler()))
      d.GetKunshu(i)->SetRuler(w.doc.MakeBushou(100 + i, "T", STATUS_KUNSHU, nullptr, w.far));
  // A full world refuses the raising of an army at the check, but not a rebellion: this one runs,
  // is paid for and founds nothing.
  ASSERT_TRUE(w.RunChecked(new CHanpanAction(&w.root, rebel)));
  EXPECT_EQ(quiet->GetKunshu(), w.force);
  EXPECT_FALSE(rebel->IsKunshu());
  EXPECT_EQ(rebel->GetActionPoints(), 100 - GetLeaderCost(CMD_REBEL));
}

// Officers who have already worked this month still take a side: a strong
// governor back from developing the city puts the rising down.
TEST(Rebellion, OfficersWhoWorkedThisMonthTakeSides) {
  ServiceWorld w;
  CBushou* rebel = w.gen[0];
  rebel->SetActionPoints(100);
  // No men against the governor's 10000, so the outcome shows plainly whether the governor was
  // counted.
  rebel->SetSoldiersRaw(0);
  w.gov->SetBaseWar(100);
  w.gov->SetSoldiersRaw(10000);
  for (CBushou* b : {w.gov, w.gen[1], w.gen[2], w.free}) {
    // If officers with a locked action were left out, these four would not stand against him and
    // the rising could succeed like the lone rebel's above.
    b->Dislike(rebel, 12);  // none of them joins him
    b->SetActionLocked();
  }
  ASSERT_TRUE(w.RunChecked(new CHanpanAction(&w.root, rebel)));
  EXPECT_FALSE(rebel->IsKunshu());
  EXPECT_EQ(w.city->GetKunshu(), w.force);
  EXPECT_EQ(w.city->GetTaishu(), w.gov);
}

TEST(Rebellion, InTheRulersSeatTheRulerDiesAndTheRebelRulesHisForce) {
  ServiceWorld w;
  w.homeGen->SetBaseWar(100);
  w.homeGen->SetSoldiersRaw(10000);
  w.ruler->SetSoldiersRaw(0);
  w.gunshi->SetSoldiersRaw(0);
  w.gunshi->Dislike(w.homeGen, 12);  // never joins, weighs little
  // Soldiers and abilities are both lowered, because the strength multiplies the better ability by
  // a factor; a high ability alone would still weigh in.
  w.ruler->SetBaseWar(1);
  w.ruler->SetBaseIntelligence(1);
  w.gunshi->SetBaseWar(1);
  w.gunshi->SetBaseIntelligence(1);
  w.homeGen->SetActionPoints(100);
  ASSERT_TRUE(w.RunChecked(new CHanpanAction(&w.root, w.homeGen)));
  EXPECT_FALSE(w.ruler->IsActive());
  // Nothing new is founded here. The rebel takes the ruler's place in the existing force record,
  // so the city keeps its owner.
  EXPECT_EQ(w.force->GetRuler(), w.homeGen);
  EXPECT_EQ(w.home->GetKunshu(), w.force);
}

TEST(Rebellion, ADefeatedRebelDiesOrIsThrownOutWithHisFiveClosestFollowers) {
  int died = 0, thrown = 0;
  // Seven joiners without support leave a death chance of 100 - 70 = 30 percent. Twelve seeds are
  // meant to show both endings, which the two counters require at the end.
  for (int seed = 1; seed <= 12; ++seed) {
    ServiceWorld w;
    // Must follow the constructor, which sets its own seed.
    SetRandomSeed(seed);
    CBushou* rebel = w.gen[0];
    rebel->SetActionPoints(100);
    w.gov->SetBaseWar(100);
    w.gov->SetSoldiersRaw(40000);
    for (CBushou* b : {w.gov, w.gen[1], w.gen[2]}) b->Dislike(rebel, 12);
    // Seven players' officers join (the headless answer is the first
    // choice); the five closest to the rebel lead.
    std::vector<CBushou*> joined;
    for (int i = 0; i < 7; ++i) {
      CBushou* b = w.doc.MakeBushou(80 + i, "R", STATUS_IPPAN, w.force, w.city);
      w.MakePlayer(b, 1 + i);
      // Intimacy 90 down to 84 fixes the ranking, so the first five in joined are the closest.
      b->SetIntimacy(rebel, 90 - i);
      // Low abilities keep seven joiners from outweighing the governor, since the rising has to
      // fail.
      b->SetBaseWar(1);
      b->SetBaseIntelligence(1);
      joined.push_back(b);
    }
    auto* a = new CHanpanAction(&w.root, rebel);
    ASSERT_TRUE(w.RunChecked(a));
    if (!rebel->IsActive()) {
      ++died;
      continue;
    }
    ++thrown;
    EXPECT_TRUE(rebel->IsZaiya());
    // The first five leave with the rebel and become free; the last two must not.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(joined[i]->IsZaiya() != 0, i < 5) << i;
  }
  EXPECT_GT(died, 0);
  EXPECT_GT(thrown, 0);
}

TEST(Defection, ChanceFollowsFriendshipAndAlliances) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  struct Case {
    // The chance is five times what friendship lacks to 100: 80 gives 20 * 5 = 100 and 90 gives
    // 50. Friendship 0 gives 500, so the value is not capped at 100.
    int friendship, chance;
  } cases[] = {{80, 100}, {0, 500}, {100, 0}, {90, 50}};
  for (const Case& c : cases) {
    w.force->SetFriendship(other, c.friendship);
    EXPECT_EQ(GetHanpenChance(w.gov, other), c.chance);
  }
  // Friendship is still 90 from the last case, which gave 50, so the 0 comes from the alliance
  // alone.
  w.force->SetAlliancePeriod(other, 12);
  EXPECT_EQ(GetHanpenChance(w.gov, other), 0);
}

TEST(Defection, WithoutHumansNoSceneAndTheStrategistKeepsHisValue) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  CBushou* s = w.doc.MakeBushou(90, "D", STATUS_GUNSHI, other, w.foreign);
  other->SetGunshi(s);
  const int value = s->GetGunshiValue();
  // Gives a chance of 250 percent, so the defection succeeds without depending on a roll.
  w.force->SetFriendship(other, 50);
  w.gov->SetActionPoints(100);
  // An officer who will not follow the governor flees, his men left behind
  // and his drill with them: the troops he raises next start fresh.
  CBushou* loyal = w.gen[0];
  loyal->Dislike(w.gov, 3);
  loyal->SetSoldiers(1000);
  loyal->SetTraining(90);
  // Static so that the lambda can count without a capture, and set to 0 separately because it
  // keeps its value if the test is repeated in one process.
  static int scenes = 0;
  scenes = 0;
  w.scenes.defection = [](CHanpenAction&) { return ++scenes, 2; };
  ASSERT_TRUE(w.RunChecked(new CHanpenAction(&w.root, w.gov, other)));
  EXPECT_EQ(scenes, 0);
  EXPECT_EQ(s->GetGunshiValue(), value);
  EXPECT_EQ(w.city->GetKunshu(), other);
  EXPECT_EQ(w.gov->GetKunshu(), other);
  EXPECT_EQ(w.gov->GetActionPoints(), 100 - GetLeaderCost(CMD_DEFECT));
  ASSERT_EQ(loyal->GetKunshu(), w.force);
  EXPECT_NE(loyal->GetToshi(), w.city);
  EXPECT_EQ(loyal->GetSoldiers(), 0);
  // Raising men again brings out the starting drill of 50 instead of the 90 he had.
  loyal->SetSoldiers(500);
  EXPECT_EQ(loyal->GetTraining(), 50);
}

TEST(Defection, ARefusedHumanGovernorIsToldAndPays) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  w.MakePlayer(w.gov);
  w.gov->SetActionPoints(100);
  // An alliance brings the chance to 0 whatever the friendship, so the refusal is certain.
  w.force->SetAlliancePeriod(other, 12);
  ASSERT_TRUE(w.RunChecked(new CHanpenAction(&w.root, w.gov, other)));
  EXPECT_EQ(w.city->GetKunshu(), w.force);
  EXPECT_EQ(w.gov->GetActionPoints(), 100 - GetLeaderCost(CMD_DEFECT));
  // Defecting to his own force already fails at the check.
  EXPECT_FALSE(CHanpenAction(nullptr, w.gov, w.force).RunCheck(-1));
}

TEST(Defection, TheCityCountsAsWonOnlyForTheDefectorsMission) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  w.MakePlayer(w.gov, 0);
  w.MakePlayer(w.ruler, 1);
  for (CBushou* b : {w.gov, w.ruler}) b->SetMissionCode(3);
  // Marked as won beforehand, so that the test can see the mark being taken away.
  w.ruler->AddToMissionToshiSet0(w.city);
  w.gov->SetActionPoints(100);
  w.force->SetFriendship(other, 0);
  // The first number is the strategist's advice and the second the decision: 2 means no advice,
  // and 1 lets the defection go through.
  w.scenes.defection = [](CHanpenAction&) { return MakeAnswerWord(2, 1); };
  ASSERT_TRUE(w.RunChecked(new CHanpenAction(&w.root, w.gov, other)));
  ASSERT_EQ(w.city->GetKunshu(), other);
  EXPECT_TRUE(w.gov->IsInMissionToshiSet0(w.city));
  EXPECT_FALSE(w.ruler->IsInMissionToshiSet0(w.city)) << "the old ruler no longer counts it as won";
}

TEST(DefectionDialogue, LinesOfBothSidesAndNoStrategistMeansNoAdvice) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  CBushou* target = other->GetRuler();
  CDefectionDialogue d(w.gov, target, NoneBushou());
  CString name, text;
  int face = -1, style = 0;
  for (int code = 70; code <= 78; ++code) {
    // A marker that shows whether GetLine wrote a name at all.
    name = "?";
    EXPECT_EQ(d.GetLine(code, name, face, text, style), 1) << code;
    if (code == 73 || code == 74) {
      EXPECT_EQ(name, "?");  // no strategist: the speaker shown stays
    } else {
      // The governor speaks 70, 72, 76 and 78 on the right; 71, 75 and 77 belong to the target
      // ruler on the left.
      const bool governor = code == 70 || code == 72 || code == 76 || code == 78;
      EXPECT_EQ(name, (governor ? w.gov : target)->GetName()) << code;
      EXPECT_EQ(style, governor ? SCENE_STYLE_RIGHT : SCENE_STYLE_LEFT) << code;
    }
  }
  EXPECT_EQ(d.GetAdvice(), 2);
  EXPECT_EQ(d.SelectBranch(kSceneDecisionAdviser), 2);
  w.force->SetFriendship(other, 50);
  EXPECT_EQ(d.GetDecision(), 1);  // 250 percent: certain
  // Code 69 lies just below the range above. It must empty the text instead of leaving the old one
  // standing.
  name = "?";
  text = "?";
  d.GetLine(69, name, face, text, style);
  EXPECT_EQ(text, "");
}

TEST(Defection, AHumanPartyPlaysTheSceneAndAStrategistWhoAdvisesPays) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  CBushou* s = w.doc.MakeBushou(90, "D", STATUS_GUNSHI, other, w.foreign);
  other->SetGunshi(s);
  w.MakePlayer(s, 1);
  s->SetGunshiValue(300);
  w.gov->SetActionPoints(100);
  // Gives a chance of 500 percent, so the strategist's advice alone can explain the refusal.
  w.force->SetFriendship(other, 0);
  static int scenes = 0;
  scenes = 0;
  // The human strategist advises refusal; his word decides.
  w.scenes.defection = [](CHanpenAction&) { return ++scenes, MakeAnswerWord(1, 1); };
  ASSERT_TRUE(w.RunChecked(new CHanpenAction(&w.root, w.gov, other)));
  EXPECT_EQ(scenes, 1);
  // Advising costs him 100, so 300 becomes 200.
  EXPECT_EQ(s->GetGunshiValue(), 200);
  EXPECT_EQ(w.city->GetKunshu(), w.force);
}

// Each scene of the service commands plays under its own music and then
// gives back the piece that played before it, not the season's.
TEST(CommandScenes, EachSceneGivesBackTheMusicThatPlayedBefore) {
  ServiceWorld w;
  CKunshu* other = w.foreign->GetKunshu();
  // Passed to all three scenes as the action they play for; it is never run itself.
  CHanpenAction defection(&w.root, w.gov, other);
  // Lists the pieces in the order they were started, skipping music entries that carry no number.
  auto pieces = [&] {
    std::vector<long> played;
    for (const PresentedEntry& e : w.doc.presented.Entries())
      if (e.kind == "bgm" && !e.numbers.empty()) played.push_back(e.numbers[0]);
    return played;
  };
  CCommandScenes& scenes = StagedCommandScenes();
  CBushouList none;
  struct Case {
    const char* name;
    std::function<void()> play;
    long music;
  };
  const Case cases[] = {
      {"entering service", [&] { scenes.PlayEnterService(defection, w.free, w.ruler, w.gunshi); }, 18},
      {"farewell", [&] { scenes.PlayFarewell(defection, w.gen[0], none, none, none); }, 21},
      {"defection", [&] { scenes.PlayDefection(defection); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.doc.presented.ClearRecord();
    // The piece playing beforehand. It differs from 18, 21 and 5, so giving it back cannot be
    // mistaken for the scene's own music.
    w.doc.bgm = 7;
    c.play();
    // Exactly two starts are allowed, so a further piece in between or afterwards fails the case.
    EXPECT_EQ(pieces(), (std::vector<long>{c.music, 7}));
    EXPECT_EQ(w.doc.bgm, 7);
  }
}
