// The ruler's personnel actions: what stipends, treasures, titles,
// dismissals, appointments and the council do to officers and cities, what
// they cost, and how a refusal ends them. Plans build them the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/actions/AppointActions.h"
#include "commands/actions/MilitaryActions.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/GccFalseWarnings.h"
#include "world/Item.h"
#include "world/Shuu.h"

using namespace cmdtest;

namespace {

// The small world with a human ruler (intimacy is kept in players'
// records), a treasure and two general titles.
struct Court : World {
  // Every officer who serves the ruler starts from the same figures, loyalty 50, intimacy 40 and
  // duty 15, so the numbers expected in the tests are these plus or minus what an action does. A
  // test that needs another start sets it after building the Court.
  Court() {
    MakePlayer(ruler);
    item = doc.Data().GetItem(0);
    item->SetName("I");
    item->SetLoyaltyValue(10);
    for (int i : {0, 1}) {
      title[i] = doc.Data().GetShougun(i);
      title[i]->SetName(i ? "T" : "U");
    }
    // The values 90 and 30 are picked up by the title test: there the title worth 90 moves loyalty
    // by 30 and intimacy by 18, a third and a fifth of it.
    title[0]->SetValue(90);
    title[1]->SetValue(30);
    for (CBushou* b : {gov, gen[0], gen[1], gen[2], gunshi, homeGen, farGen}) {
      b->SetLoyalty(50);
      b->SetIntimacy(ruler, 40);
      b->SetDuty(15);
    }
  }
  // Looks for the message number as "M5063" anywhere in any line shown so far. Neither the order
  // nor the number of lines matters, and lines from an earlier action in the same world still
  // count, so a test that runs two actions needs ids that belong to only one of them.
  bool Said(int id) const {
    TAVO_GCC_FALSE_STRING_WARNINGS_OFF
    const std::string m = "M" + std::to_string(id);
    TAVO_GCC_FALSE_STRING_WARNINGS_ON
    const std::vector<std::string> lines = scope.display.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(m) != std::string::npos; });
  }
  // The item and both titles are entries of the doc's own tables, fetched by index in the
  // constructor. Court does not own them and must not delete them.
  CItem* item;
  CShougun* title[2];
};

}  // namespace

// Gives the treasure and takes it back in one world, so the second loyalty figure carries both
// changes. With duty 0 and tendency 0 loyalty goes 50, 65, 45.
TEST(AppointAction, TreasureLoyaltyFollowsDutyAndSelfishness) {
  struct Case {
    int duty;
    int tendency;
    // The gain is counted from 50, the loss from the loyalty already raised by the gift.
    int gain, loss;
  };
  // The first two rows differ only in duty: the less dutiful officer gains more and loses more.
  // The last two share tendency 6 and expect the same result for duty 7 and duty 0.
  for (const Case& c : {Case{15, 0, 10, 10}, Case{0, 0, 15, 20}, Case{7, 6, 15, 30}, Case{0, 6, 15, 30}}) {
    // Gives each row its own number in a failure report: 150, 0, 76 and 6.
    SCOPED_TRACE(c.duty * 10 + c.tendency);
    Court w;
    w.gen[0]->SetDuty(c.duty);
    w.gen[0]->SetStrategyTendency(c.tendency);
    // The ruler has to hold the treasure first, or the bestowal's check refuses it, as the end of
    // this test shows.
    w.ruler->AddItem(w.item);
    ASSERT_TRUE(w.Run(new CJuyoAction(&w.root, w.ruler, w.gen[0], w.item)));
    EXPECT_EQ(w.gen[0]->GetLoyalty(), 50 + c.gain);
    EXPECT_EQ(w.item->GetHolder(), w.gen[0]);
    EXPECT_EQ(w.gen[0]->GetIntimacy(w.ruler), 41);
    // The ruler starts with 200 action points, so one bestowal costs 10.
    EXPECT_EQ(w.ruler->GetActionPoints(), 190);
    EXPECT_TRUE(w.Said(5063) && w.Said(5065));
    // The gift above made gen[0] the holder, which is what allows the confiscation from him.
    ASSERT_TRUE(w.Run(new CBosshuuAction(&w.root, w.ruler, w.gen[0], w.item)));
    EXPECT_EQ(w.gen[0]->GetLoyalty(), 50 + c.gain - c.loss);
    EXPECT_EQ(w.item->GetHolder(), w.ruler);
    EXPECT_TRUE(w.Said(5072) && w.Said(5073));
  }
  // A treasure the ruler does not hold, or one held by somebody else, fails.
  Court w;
  w.gen[1]->AddItem(w.item);
  // These actions are temporaries that are checked and never run, so the treasure stays with
  // gen[1] through all four lines and their order does not matter.
  EXPECT_FALSE(CJuyoAction(&w.root, w.ruler, w.gen[0], w.item).Check(-1));
  EXPECT_FALSE(CBosshuuAction(&w.root, w.ruler, w.gen[0], w.item).Check(-1));
  EXPECT_TRUE(CBosshuuAction(&w.root, w.ruler, w.gen[1], w.item).Check(-1));
  EXPECT_FALSE(CJuyoAction(&w.root, w.ruler, w.free, NoneItem()).Check(-1));
}

TEST(AppointAction, ConfiscationBreedsDislikeByIntimacy) {
  struct Case {
    int intimacy;
    int months;
  };
  // The closer the officer was to the ruler, the shorter his grudge: 2 months at 60 and at 51, 4
  // at 30 and 6 at 1.
  for (const Case& c : {Case{60, 2}, Case{51, 2}, Case{1, 6}, Case{30, 4}}) {
    // A new world for each row keeps the grudge and the lowered intimacy of one row out of the
    // next.
    Court w;
    w.gen[0]->SetIntimacy(w.ruler, c.intimacy);
    w.gen[0]->AddItem(w.item);
    ASSERT_TRUE(w.Run(new CBosshuuAction(&w.root, w.ruler, w.gen[0], w.item)));
    EXPECT_EQ(w.gen[0]->GetDislikedBushou(), w.ruler) << c.intimacy;
    EXPECT_EQ(w.gen[0]->GetDislikeMonths(), c.months) << c.intimacy;
    // Confiscation takes one point of intimacy but never goes below 1: 30 becomes 29, while 1
    // stays 1.
    EXPECT_EQ(w.gen[0]->GetIntimacy(w.ruler), std::max(c.intimacy - 1, 1));
  }
}

// One list of three officers is first paid and then dismissed in the same world, so the second
// half starts from what the first left: 170 action points and gen[0] at the highest stipend.
TEST(AppointAction, StipendsAndDismissalsCostPerOfficer) {
  Court w;
  // A raise is 10, so 245 would reach 255 and has to stop at 250, while 100 goes to 110
  // unhindered.
  w.gen[0]->SetSalaryRaw(245);
  w.gen[1]->SetSalaryRaw(100);
  w.gen[2]->SetSalaryRaw(0);
  CBushouList three = w.List({w.gen[0], w.gen[1], w.gen[2]});
  ASSERT_TRUE(w.Run(new CHourokuAction(&w.root, w.ruler, three)));
  // Each officer in the list costs 10: 200 less 3 times 10.
  EXPECT_EQ(w.ruler->GetActionPoints(), 170);
  EXPECT_EQ(w.gen[0]->GetSalary(), 250) << "the stipend stops at 250";
  EXPECT_EQ(w.gen[1]->GetSalary(), 110);
  // The coin toss makes the exact loyalty unknown, so only its two possible values, 55 and 56, are
  // let through.
  for (CBushou* b : {w.gen[0], w.gen[1], w.gen[2]}) {
    EXPECT_GE(b->GetLoyalty(), 55) << "duty 15: 5 and a coin toss";
    EXPECT_LE(b->GetLoyalty(), 56);
    EXPECT_EQ(b->GetIntimacy(w.ruler), 41);
  }
  EXPECT_TRUE(w.Said(5060) && w.Said(5061));
  // An officer at 250 cannot be raised: the whole action fails.
  EXPECT_FALSE(CHourokuAction(&w.root, w.ruler, three).Check(-1));
  EXPECT_FALSE(CHourokuAction(&w.root, w.ruler, w.List({w.ruler})).Check(-1)) << "not himself";

  ASSERT_TRUE(w.Run(new CKaikoAction(&w.root, w.ruler, three)));
  // Dismissal costs 10 a head as well: 170 less 30.
  EXPECT_EQ(w.ruler->GetActionPoints(), 140);
  for (CBushou* b : {w.gen[0], w.gen[1], w.gen[2]}) {
    EXPECT_TRUE(b->IsZaiya());
    // A dismissed officer leaves the ruler's service but stays in the city where he stood.
    EXPECT_EQ(b->GetToshi(), w.city);
    EXPECT_EQ(b->GetDislikedBushou(), w.ruler);
    EXPECT_EQ(b->GetDislikeMonths(), 12);
  }
  EXPECT_TRUE(w.Said(5055) && w.Said(5058) && w.Said(5059));
  EXPECT_FALSE(CKaikoAction(&w.root, w.ruler, w.List({w.free})).Check(-1)) << "a free officer serves nobody";
}

// The ruler speaks first to a human among those he rewards, even beside an
// officer at the top of merit listed before him.
TEST(AppointAction, AHumanTargetIsSpokenToBeforeAnyMerit) {
  Court w;
  // The widest gap in merit, 60000 against 0, together with the place in the list, favours gen[0]
  // on every ground but one: gen[1] is human.
  w.gen[0]->SetMeritRaw(60000);
  w.MakePlayer(w.gen[1], 1);
  w.gen[1]->SetMeritRaw(0);
  ASSERT_TRUE(w.Run(new CHourokuAction(&w.root, w.ruler, w.List({w.gen[0], w.gen[1]}))));
  // 5060 (ruler, officer spoken to); the officers are told by their ids.
  const std::vector<std::string> lines = w.scope.display.Lines();
  // The expected line carries 0 for the ruler and 3 for gen[1]. Looking for the number 5060 alone
  // would also pass if gen[0] had been addressed.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("M5060 0 3") != std::string::npos; }));
}

// The action is handed only the officers. The title meant for each travels in his own user data
// slot, so it has to be stored there before the action runs.
TEST(AppointAction, TitlesMoveLoyaltyAndIntimacyByTheirValue) {
  Court w;
  // Three cases in one council: gen[0] rises from no title to the one worth 90, gen[1] loses that
  // same title, and gen[2] is given the one he already has.
  w.gen[0]->SetShougun(NoneShougun());
  w.gen[1]->SetShougun(w.title[0]);
  w.gen[2]->SetShougun(w.title[1]);
  PendingShougun::StoreIn(w.gen[0], w.title[0]);
  PendingShougun::StoreIn(w.gen[1], NoneShougun());
  PendingShougun::StoreIn(w.gen[2], w.title[1]);
  ASSERT_TRUE(w.Run(new CShougunAction(&w.root, w.ruler, w.List({w.gen[0], w.gen[1], w.gen[2]}))));
  EXPECT_EQ(w.ruler->GetActionPoints(), 190) << "once for the whole council of titles";
  EXPECT_EQ(w.gen[0]->GetShougun(), w.title[0]);
  // Loyalty 50 plus 30 and intimacy 40 plus 18. The officer who loses the same title moves down by
  // the same amounts, to 20 and 22.
  EXPECT_EQ(w.gen[0]->GetLoyalty(), 80);
  EXPECT_EQ(w.gen[0]->GetIntimacy(w.ruler), 58);
  EXPECT_EQ(w.gen[1]->GetShougun(), NoneShougun());
  EXPECT_EQ(w.gen[1]->GetLoyalty(), 20);
  EXPECT_EQ(w.gen[1]->GetIntimacy(w.ruler), 22);
  EXPECT_EQ(w.gen[2]->GetLoyalty(), 50) << "his own title again changes nothing";
  EXPECT_TRUE(w.Said(6000) && w.Said(6003)) << "the promotion is announced";

  // A word another command left in the slot, or nothing at all, is no title.
  Court v;
  v.gen[0]->SetShougun(v.title[1]);
  // A troop edit uses the same slot as a pending title but must not be read as one, so gen[0]
  // keeps the title he holds.
  TroopEdit e;
  e.SetSoldiers(3000);
  e.StoreIn(v.gen[0]);
  // An empty slot is not the same as a stored NoneShougun: the first leaves the title alone, the
  // second, as for gen[1] in the first world, takes it away.
  v.gen[1]->SetUserData(nullptr);
  v.gen[1]->SetShougun(v.title[0]);
  ASSERT_TRUE(v.Run(new CShougunAction(&v.root, v.ruler, v.List({v.gen[0], v.gen[1]}))));
  EXPECT_EQ(v.gen[0]->GetShougun(), v.title[1]);
  EXPECT_EQ(v.gen[1]->GetShougun(), v.title[0]);
  EXPECT_EQ(v.gen[0]->GetLoyalty(), 50);
}

// As with titles, each city's new policy travels in the slot of its head, and the action gets only
// the list of heads. A city whose stored value equals its present state, or whose head carries no
// policy, is left as it is.
TEST(AppointAction, CouncilChangesOnlyWhatDiffers) {
  Court w;
  w.city->SetDelegation(3);
  w.city->SetDelegationTarget(w.foreign);
  w.far->SetDelegation(1);
  CToshi* far = w.far;
  // The action accepts only city heads, so the far city needs a governor before it can be put
  // before the council.
  CBushou* farHead = w.doc.MakeBushou(20, "H", STATUS_TAISHU, w.force, far);
  far->SetTaishu(farHead);
  // A copy of the city's present state, policy 3 against the foreign city, stands for a head whose
  // orders were not touched.
  PackedCityValue same = PackedCityValue::FromToshi(w.city);
  same.StoreIn(w.gov);
  // The ruler heads the home city himself, so its new policy is stored in him.
  PackedCityValue v;
  v.SetPolicy(4);
  v.SetTargetToshi(w.foreign);
  v.StoreIn(w.ruler);
  TroopEdit stale;
  stale.SetChange(-50);
  stale.StoreIn(farHead);
  ASSERT_TRUE(w.Run(new CHyoujouAction(&w.root, w.ruler, w.List({w.gov, w.ruler, farHead}))));
  // The council costs 10 once, however many heads are listed.
  EXPECT_EQ(w.ruler->GetActionPoints(), 190);
  EXPECT_EQ(w.city->GetDelegation(), 3);
  EXPECT_EQ(w.city->GetDelegationTarget(), w.foreign);
  EXPECT_EQ(w.home->GetDelegation(), 4);
  EXPECT_EQ(w.home->GetDelegationTarget(), w.foreign);
  EXPECT_EQ(far->GetDelegation(), 1) << "an untagged word is no policy";
  EXPECT_TRUE(w.Said(5076) && w.Said(5078));

  // Only the target changes: a change. A policy without target keeps none.
  PackedCityValue t = PackedCityValue::FromToshi(w.city);
  t.SetTargetToshi(w.home);
  t.StoreIn(w.gov);
  // Policy 0 takes no target, so the foreign city stored beside it is dropped and the far city
  // ends with none. Storing this value also replaces the stale troop edit in farHead's slot.
  PackedCityValue entrust;
  entrust.SetPolicy(0);
  entrust.SetTargetToshi(w.foreign);
  entrust.StoreIn(farHead);
  ASSERT_TRUE(w.Run(new CHyoujouAction(&w.root, w.ruler, w.List({w.gov, farHead}))));
  EXPECT_EQ(w.city->GetDelegationTarget(), w.home);
  EXPECT_EQ(far->GetDelegation(), 0);
  EXPECT_EQ(far->GetDelegationTarget(), NoneToshi());
  EXPECT_FALSE(CHyoujouAction(&w.root, w.ruler, w.List({w.gen[0]})).Check(-1)) << "only city heads";
}

TEST(AppointAction, PackedCityValueFieldsAndTag) {
  Court w;
  PackedCityValue v;
  v.SetPolicy(300);
  EXPECT_EQ(v.GetPolicy(), 255) << "each part is clamped to its field";
  v.SetPolicy(-1);
  EXPECT_EQ(v.GetPolicy(), 0);
  v.SetTargetToshi(NoneToshi());
  // No target is stored as 54, so reading the number back gives 54 and reading the city gives
  // NoneToshi.
  EXPECT_EQ(v.GetTargetNumber(), 54);
  EXPECT_EQ(v.GetTargetToshi(), NoneToshi());
  EXPECT_EQ(v.GetTargetToshiName(), nullptr);
  // 0x37 is 55, one beyond the 54 that stands for none. It must not be used as an index into the
  // city table.
  v.Set(0x3703);
  EXPECT_EQ(v.GetTargetToshi(), NoneToshi()) << "a number past the table reads as none";
  PackedCityValue read;
  // The slot is shared, so a read has to tell a packed policy from whatever else may lie there.
  // Neither a city pointer nor a plain number of the right shape is accepted; only StoreIn adds
  // the mark that Of looks for.
  w.gov->SetUserData(w.home);
  EXPECT_FALSE(PackedCityValue::Of(w.gov, read)) << "a pointer";
  w.gov->SetUserData(reinterpret_cast<void*>(std::uintptr_t{0x0203}));
  EXPECT_FALSE(PackedCityValue::Of(w.gov, read)) << "a bare number";
  v.SetTargetToshi(w.foreign);
  v.StoreIn(w.gov);
  ASSERT_TRUE(PackedCityValue::Of(w.gov, read));
  EXPECT_EQ(read.GetTargetToshi(), w.foreign);
  // Adding the answers checks two at once: 2 means that both policies need a target, and 0 in the
  // next line means that none of the three does. Policy 9 lies outside the range 0 to 5.
  EXPECT_EQ(DelegationNeedsTarget(3) + DelegationNeedsTarget(4), 2);
  EXPECT_EQ(DelegationNeedsTarget(0) + DelegationNeedsTarget(5) + DelegationNeedsTarget(9), 0);
}

// Runs two appointments to the same city. In the first the new governor comes from elsewhere, in
// the second he already stands there and the first appointee is the one replaced.
TEST(AppointAction, NewGovernorReplacesTheOld) {
  Court w;
  ASSERT_TRUE(w.Run(new CTaishuAction(&w.root, w.ruler, w.homeGen, w.city)));
  EXPECT_TRUE(w.homeGen->IsTaishu());
  EXPECT_EQ(w.city->GetTaishu(), w.homeGen);
  // The journey costs the appointee 50 of his 200 points and locks him. The ruler's own cost is a
  // separate 10.
  EXPECT_EQ(w.homeGen->GetActionPoints(), 150) << "he travels there";
  EXPECT_TRUE(w.homeGen->IsActionLocked());
  EXPECT_EQ(w.homeGen->GetLoyalty(), 51);
  EXPECT_EQ(w.homeGen->GetIntimacy(w.ruler), 55);
  // The replaced governor goes back to the common rank and loses 1 loyalty and 15 intimacy, the
  // mirror of what his successor gains.
  EXPECT_EQ(w.gov->GetStatus(), STATUS_IPPAN);
  EXPECT_EQ(w.gov->GetLoyalty(), 49);
  EXPECT_EQ(w.gov->GetIntimacy(w.ruler), 25);
  EXPECT_EQ(w.ruler->GetActionPoints(), 190);
  EXPECT_TRUE(w.Said(5035) && w.Said(5047) && w.Said(5053));
  // One who stands in the city keeps his points.
  ASSERT_TRUE(w.Run(new CTaishuAction(&w.root, w.ruler, w.gen[1], w.city)));
  EXPECT_EQ(w.gen[1]->GetActionPoints(), 200);
  EXPECT_FALSE(w.gen[1]->IsActionLocked());
  EXPECT_FALSE(CTaishuAction(&w.root, w.ruler, w.gen[1], w.city).Check(-1)) << "already its governor";
}

TEST(AppointAction, NewStrategistReplacesTheOld) {
  // The strategist's value starts at his fame but not below 500, so 300 gives 500 and 2000 stays
  // 2000.
  for (int fame : {300, 2000}) {
    Court w;
    w.MakePlayer(w.gen[0], 1);  // the value is kept for players
    // Set again after he becomes a player, so that the 55 below is surely 40 plus 15.
    w.gen[0]->SetIntimacy(w.ruler, 40);
    w.gen[0]->SetFame(fame);
    // No answer is scripted here, and the human candidate accepts all the same.
    ASSERT_TRUE(w.Run(new CGunshiAction(&w.root, w.ruler, w.gen[0])));
    EXPECT_TRUE(w.gen[0]->IsGunshi());
    EXPECT_EQ(w.force->GetGunshi(), w.gen[0]);
    EXPECT_EQ(w.gen[0]->GetGunshiValue(), std::max(fame, 500));
    // This post moves loyalty by 10 both ways, where the governorship moves it by 1; intimacy
    // moves by 15 in either case.
    EXPECT_EQ(w.gen[0]->GetLoyalty(), 60);
    EXPECT_EQ(w.gen[0]->GetIntimacy(w.ruler), 55);
    EXPECT_EQ(w.gunshi->GetStatus(), STATUS_IPPAN);
    EXPECT_EQ(w.gunshi->GetLoyalty(), 40);
    EXPECT_EQ(w.gunshi->GetIntimacy(w.ruler), 25);
    EXPECT_TRUE(w.Said(5004) && w.Said(5018) && w.Said(5023));
    EXPECT_FALSE(CGunshiAction(&w.root, w.ruler, w.gen[0]).Check(-1)) << "already the strategist";
  }
  // A computer officer is named without a scene.
  Court w;
  ASSERT_TRUE(w.Run(new CGunshiAction(&w.root, w.ruler, w.homeGen)));
  EXPECT_TRUE(w.homeGen->IsGunshi());
  EXPECT_TRUE(w.Said(5013) && w.Said(5014));
}

// A human appointee is received in the audience hall: the strategist
// stands there when the force has one other than the appointee.
TEST(AppointAction, AHumanAppointeeIsReceivedInTheAudienceHall) {
  struct Case {
    const char* name;
    // A factory and not a finished action, because the action needs the world that the loop builds
    // anew for each case. The record of the scene is passed in, so it can be read after the action
    // has run.
    std::function<CTask*(Court&, SceneSeen&)> make;
    // The third actor expected on the stage: 956 where the force's strategist attends, -1 where
    // the place is empty because the appointee takes that post himself.
    int strategist;
  };
  const Case cases[] = {
      {"governor",
       [](Court& w, SceneSeen& s) { return WatchScenes<CTaishuAction>(s, &w.root, w.ruler, w.homeGen, w.city); },
       956},
      {"strategist", [](Court& w, SceneSeen& s) { return WatchScenes<CGunshiAction>(s, &w.root, w.ruler, w.homeGen); },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Court w;
    w.MakePlayer(w.homeGen, 1);
    SceneSeen seen;
    ASSERT_TRUE(w.Run(c.make(w, seen)));
    EXPECT_EQ(seen.stage, 1195);
    EXPECT_EQ(seen.actors, (std::vector<int>{1255, 976, c.strategist, 1532}));
  }
}

// Turning down a post costs the ruler no action points, but 10 intimacy with the one who refused.
// Whether a grudge follows depends on the intimacy left: at 45 it does, at 70 it does not.
TEST(AppointAction, RefusingTargetsCostNothing) {
  // A human candidate declines the governorship.
  Court w;
  w.MakePlayer(w.homeGen, 1);
  w.homeGen->SetIntimacy(w.ruler, 55);
  // A scripted 0 is the candidate's refusal and a 1 his consent.
  w.scope.display.answers = {0};
  // A refusal still counts as a finished run, so Run returns true and only the state afterwards
  // tells the two outcomes apart.
  ASSERT_TRUE(w.Run(new CTaishuAction(&w.root, w.ruler, w.homeGen, w.city)));
  EXPECT_EQ(w.ruler->GetActionPoints(), 200);
  EXPECT_TRUE(w.homeGen->IsStatusIn(1 << STATUS_IPPAN));
  EXPECT_EQ(w.homeGen->GetIntimacy(w.ruler), 45);
  // It is the ruler who bears the grudge here, against the officer who refused him.
  EXPECT_EQ(w.ruler->GetDislikedBushou(), w.homeGen);
  EXPECT_EQ(w.ruler->GetDislikeMonths(), 6);
  EXPECT_TRUE(w.Said(5025) && w.Said(5028) && w.Said(5029));
  EXPECT_TRUE(w.gov->IsTaishu());

  // ... and the strategist's post, at an intimacy that stays above 50.
  Court v;
  v.MakePlayer(v.gen[0], 1);
  v.gen[0]->SetIntimacy(v.ruler, 80);
  v.scope.display.answers = {0};
  ASSERT_TRUE(v.Run(new CGunshiAction(&v.root, v.ruler, v.gen[0])));
  EXPECT_EQ(v.ruler->GetActionPoints(), 200);
  EXPECT_EQ(v.gen[0]->GetIntimacy(v.ruler), 70);
  EXPECT_NE(v.ruler->GetDislikedBushou(), v.gen[0]);
  EXPECT_TRUE(v.Said(5007) && v.Said(5008));

  // Accepting plays the court scene and appoints him.
  Court a;
  a.MakePlayer(a.gen[0], 1);
  a.scope.display.answers = {1};
  ASSERT_TRUE(a.Run(new CGunshiAction(&a.root, a.ruler, a.gen[0])));
  EXPECT_TRUE(a.gen[0]->IsGunshi());
  EXPECT_TRUE(a.Said(5004) && a.Said(5006));
}

TEST(AppointAction, PlansBuildEveryActionDirectly) {
  Court w;
  w.MakePlayer(w.ruler);
  w.ruler->AddItem(w.item);
  // One treasure goes to the ruler to be given away, a second to gen[2] to be taken from him, so
  // that both treasure actions can run in the same world.
  CItem* second = w.doc.Data().GetItem(1);
  second->SetName("J");
  second->SetLoyaltyValue(5);
  w.gen[2]->AddItem(second);
  PendingShougun::StoreIn(w.gen[1], w.title[1]);
  PackedCityValue p;
  p.SetPolicy(5);
  p.StoreIn(w.gov);
  // All eight are built before any has run, and then each is checked and run in turn, so each must
  // still pass its check after those ahead of it. The treasure is taken from gen[2] while he still
  // serves; his dismissal comes later in the list.
  CTask* actions[] = {
      new CHourokuAction(&w.root, w.ruler, w.List({w.gen[0]})),
      new CBosshuuAction(&w.root, w.ruler, w.gen[2], second),
      new CJuyoAction(&w.root, w.ruler, w.gen[0], w.item),
      new CGunshiAction(&w.root, w.ruler, w.homeGen),
      new CTaishuAction(&w.root, w.ruler, w.farGen, w.far),
      new CKaikoAction(&w.root, w.ruler, w.List({w.gen[2]})),
      new CShougunAction(&w.root, w.ruler, w.List({w.gen[1]})),
      new CHyoujouAction(&w.root, w.ruler, w.List({w.gov})),
  };
  for (CTask* a : actions) {
    ASSERT_TRUE(a->Check(-1)) << static_cast<CCommand*>(a)->GetCommandIndex();
    ASSERT_TRUE(w.Run(a));
  }
  EXPECT_EQ(w.gen[0]->GetSalary(), 10);
  EXPECT_EQ(second->GetHolder(), w.ruler);
  EXPECT_EQ(w.item->GetHolder(), w.gen[0]);
  EXPECT_TRUE(w.homeGen->IsGunshi());
  EXPECT_EQ(w.far->GetTaishu(), w.farGen);
  EXPECT_TRUE(w.gen[2]->IsZaiya());
  EXPECT_EQ(w.gen[1]->GetShougun(), w.title[1]);
  EXPECT_EQ(w.city->GetDelegation(), 5);
  // Eight actions on one officer, post or council each cost 10: 200 less 80.
  EXPECT_EQ(w.ruler->GetActionPoints(), 120);
}
