// Training and conscription: the limits and costs of raising recruits, the
// troops that move between the officers and the reserve, and the training
// gained.
#include <gtest/gtest.h>

#include <set>

#include "commands/actions/MilitaryActions.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

// Runs the conscription and training actions in a prepared city and compares soldiers, reserve,
// costs and training with worked figures. Edit and Change store a wish for an officer's troops,
// which CChouheiAction carries out for the officers in its list, so they must come before Run. The
// action can raise recruits in the same run, and those can go straight to an officer. Ability
// values are written to both the current and the base figure, so a test does not depend on which
// one is read.
void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}

// The city C ready to raise troops: people, gold, food, a reserve.
struct Barracks : World {
  Barracks() {
    city->SetPopulation(400000);
    city->SetGold(5000);
    city->SetFood(50000);
    city->SetReserveTroops(10000);
    city->SetPublicOrder(60);
    for (CBushou* b : {gov, gen[0], gen[1], gen[2]}) {
      b->SetGradeRaw(0);  // at most 10000 soldiers
      b->SetSoldiersRaw(4000);
      b->SetTrainingRaw(60);
      SetAbility(b, 3, 60);
    }
  }
  // Covers the reserve and the four officers set up here; a move between them must leave this sum
  // unchanged.
  long long Troops() const {
    long long n = city->GetReserveTroops();
    for (CBushou* b : {gov, gen[0], gen[1], gen[2]}) n += b->GetSoldiers();
    return n;
  }
};

// States the soldiers he should end with: 1000 for an officer of 4000 sends 3000 back to the
// reserve.
void Edit(CBushou* b, int soldiers, int training) {
  TroopEdit e;
  e.SetSoldiers(soldiers);
  e.SetTraining(training);
  e.StoreIn(b);
}
// States a difference: 2500 for an officer of 4000 makes 6500.
void Change(CBushou* b, int d) {
  TroopEdit e;
  e.SetChange(d);
  e.StoreIn(b);
}

}  // namespace

TEST(MilitaryAction, ConscriptionLimitsAndCosts) {
  EXPECT_EQ(ConscriptLimitByPopulation(400000, 80, 50), 9770);
  // At 50000 people nobody can be raised, whatever the other two values; one person more gives
  // 3730 even with both at 0.
  EXPECT_EQ(ConscriptLimitByPopulation(50000, 100, 100), 0);
  EXPECT_EQ(ConscriptLimitByPopulation(50001, 0, 0), 1500 + 10 * 223);
  EXPECT_EQ(GetConscriptCost(10), 1);
  EXPECT_EQ(GetConscriptCost(11), 2);
  EXPECT_EQ(GetConscriptCost(0), 0);
  EXPECT_EQ(MixTraining(0, 80, 0, 50), 0);
  // The mean is weighted by soldiers: (100 × 80 + 300 × 40) / 400 = 50. With no soldiers on either
  // side the result is 0.
  EXPECT_EQ(MixTraining(100, 80, 300, 40), 50);

  Barracks w;
  const int byPeople = ConscriptLimitByPopulation(400000, 100, 100);
  // 5000 gold would pay for 50000 recruits, so the people set the limit here; with 100 gold the
  // treasury does.
  EXPECT_EQ(GetConscriptLimit(w.city, NoneBushou()), byPeople);
  w.city->SetGold(100);
  EXPECT_EQ(GetConscriptLimit(w.city, NoneBushou()), 1000) << "ten recruits a gold";
  w.city->SetFood(0);
  EXPECT_EQ(GetConscriptLimit(w.city, NoneBushou()), 0);
  EXPECT_FALSE(CanConscriptInCity(w.city));
  w.city->SetFood(50000);
  EXPECT_TRUE(CanConscriptInCity(w.city));
  w.city->SetConscripted();
  EXPECT_FALSE(CanConscriptInCity(w.city)) << "once a month";
}

TEST(MilitaryAction, RecruitsCostGoldFoodPeopleAndOrder) {
  struct Case {
    int charisma;
    int orderDrop;
  };
  // The drop fits 7 less a point for each full 30 of charisma: 29 still loses 7, 30 loses 6, and
  // 90 and 100 both lose 4.
  for (const Case& c : {Case{29, 7}, Case{30, 6}, Case{90, 4}, Case{100, 4}}) {
    Barracks w;
    SetAbility(w.gen[0], 3, c.charisma);
    ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 11, CBushouList())));
    EXPECT_EQ(w.city->GetPublicOrder(), 60 - c.orderDrop) << c.charisma;
    // Eleven recruits cost a tenth rounded up, 2 gold and 2 food.
    EXPECT_EQ(w.city->GetGold(), 5000 - 2);
    EXPECT_EQ(w.city->GetFood(), 50000 - 2);
    EXPECT_EQ(w.city->GetPopulation(), 399900) << "the people are counted in hundreds";
    EXPECT_EQ(w.city->GetReserveTroops(), 10011);
    EXPECT_TRUE(w.city->IsConscripted());
    EXPECT_TRUE(w.scope.display.Lines().empty()) << "computer officers raise troops silently";
  }
  // The same month the city raises no more.
  Barracks w;
  // The action still runs to its end in a marked city but raises nobody.
  w.city->SetConscripted();
  ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 11, CBushouList())));
  EXPECT_EQ(w.city->GetReserveTroops(), 10000);
}

TEST(MilitaryAction, RedistributionNeitherMakesNorDestroysTroops) {
  struct Case {
    const char* what;
    void (*edit)(Barracks&);
    int reserveAfter;
  };
  // Wishes are cut to what is possible: 60000 stops at the grade's 10000 and so takes 6000, and
  // -9000 returns just the 4000 he has.
  const Case cases[] = {
      {"give and take", [](Barracks& w) { Edit(w.gen[0], 6000, 60), Edit(w.gen[1], 1000, 60); }, 10000 - 2000 + 3000},
      {"more than the reserve", [](Barracks& w) { Edit(w.gen[0], 9000, 60), Edit(w.gen[1], 9000, 60); }, 0},
      {"above his maximum", [](Barracks& w) { Edit(w.gen[0], 60000, 60); }, 10000 - 6000},
      {"changes", [](Barracks& w) { Change(w.gen[0], 2500), Change(w.gen[1], -1500); }, 10000 - 2500 + 1500},
      {"change past what he has", [](Barracks& w) { Change(w.gen[1], -9000); }, 14000},
      {"change past the reserve", [](Barracks& w) { Change(w.gen[0], 5000), Change(w.gen[2], 5001); }, 0},
  };
  for (const Case& c : cases) {
    Barracks w;
    c.edit(w);
    // Counted after the wishes are stored, so the comparison covers the action's run alone.
    const long long before = w.Troops();
    const CBushouList edited = w.List({w.gen[0], w.gen[1], w.gen[2]});
    // The officers the case leaves alone keep what they have.
    for (CBushou* b : {w.gen[0], w.gen[1], w.gen[2]})
      if (TroopEdit::Of(b).GetWord() == 0) TroopEdit::FromBushou(b).StoreIn(b);
    ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 0, edited))) << c.what;
    EXPECT_EQ(w.Troops(), before) << c.what;
    EXPECT_EQ(w.city->GetReserveTroops(), c.reserveAfter) << c.what;
    EXPECT_FALSE(w.city->IsConscripted()) << c.what << ": no recruits, no monthly mark";
    EXPECT_EQ(w.city->GetGold(), 5000) << c.what;
  }
  // An officer emptied keeps no training.
  Barracks w;
  Edit(w.gen[0], 0, 60);
  ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 0, w.List({w.gen[0]}))));
  EXPECT_EQ(w.gen[0]->GetSoldiers(), 0);
  EXPECT_EQ(w.gen[0]->GetTraining(), 0);
}

TEST(MilitaryAction, RecruitsTheReserveCannotHoldAreNotRaised) {
  Barracks w;
  w.city->SetReserveTroops(2999995);
  ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 100, CBushouList())));
  // There is room for five, so five are raised and paid for: half a gold, rounded up to 1.
  EXPECT_EQ(w.city->GetReserveTroops(), 3000000);
  EXPECT_EQ(w.city->GetGold(), 5000 - 1) << "five recruits paid";
  EXPECT_EQ(w.city->GetPopulation(), 399900);
  // Recruits handed straight to an officer fit.
  Barracks v;
  v.city->SetReserveTroops(2999995);
  Change(v.gen[1], 100);
  ASSERT_TRUE(v.Run(new CChouheiAction(&v.root, v.gov, v.gen[0], 100, v.List({v.gen[1]}))));
  EXPECT_EQ(v.city->GetReserveTroops(), 2999995);
  EXPECT_EQ(v.gen[1]->GetSoldiers(), 4100);
  EXPECT_EQ(v.city->GetGold(), 5000 - 10);
}

TEST(MilitaryAction, HumanOfficersHearOfTheirTroops) {
  Barracks w;
  w.MakePlayer(w.gov);
  w.MakePlayer(w.gen[1], 1);
  w.MakePlayer(w.gen[2], 2);
  Edit(w.gen[1], 0, 60);
  // 4000 is what he already has, so this edit changes nothing and must cause no message.
  Edit(w.gen[2], 4000, 60);
  ASSERT_TRUE(w.Run(new CChouheiAction(&w.root, w.gov, w.gen[0], 20, w.List({w.gen[1], w.gen[2]}))));
  const auto has = [&](const std::string& prefix) {
    for (const std::string& s : w.scope.display.Lines())
      if (s.rfind(prefix, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(has("speech|2|M3111")) << "the executor tells the player's governor";
  EXPECT_TRUE(has("message|M3113")) << "an emptied unit";
  int messages = 0;
  for (const std::string& s : w.scope.display.Lines()) messages += s.rfind("message|", 0) == 0;
  EXPECT_EQ(messages, 1) << "no word for an unchanged unit";
}

TEST(MilitaryAction, TrainingGain) {
  Barracks w;
  SetAbility(w.gen[0], 0, 80);
  w.gen[0]->SetSoldiersRaw(5000);
  w.gen[0]->SetTrainingRaw(50);
  SetAbility(w.gen[1], 0, 80);
  w.gen[1]->SetSoldiersRaw(5000);
  w.gen[1]->SetTrainingRaw(95);
  for (std::uint32_t seed = 1; seed < 10; ++seed) {
    SetRandomSeed(seed);
    // Each run raises training, locks the officers and spends their points, so all of that is
    // reset before the next seed.
    w.gen[0]->SetTrainingRaw(50);
    w.gen[1]->SetTrainingRaw(95);
    for (CBushou* b : {w.gov, w.gen[0], w.gen[1]}) {
      b->ClearActionLocked();
      b->SetActionPoints(200);
    }
    ASSERT_TRUE(w.Run(new CKunrenAction(&w.root, w.gov, w.List({w.gen[0], w.gen[1]}))));
    const int gain = w.gen[0]->GetTraining() - 50;
    EXPECT_TRUE(gain == 12 || gain == 13) << gain;
    // 95 plus a gain of 12 or 13 would pass 100, where training stops.
    EXPECT_EQ(w.gen[1]->GetTraining(), 100);
  }
  // A friend of a player's trainee sometimes helps: the gain doubles.
  std::set<int> helped;
  w.MakePlayer(w.gen[0], 1);
  // Help comes by chance, so many seeds are tried; the display record is cleared before each run
  // so that a helper line belongs to that run.
  for (std::uint32_t seed = 1; seed < 400; ++seed) {
    SetRandomSeed(seed);
    w.gen[0]->SetTrainingRaw(50);
    for (CBushou* b : {w.gov, w.gen[0], w.gen[2]}) {
      b->ClearActionLocked();
      b->SetActionPoints(200);
    }
    w.gen[0]->SetIntimacy(w.gen[2], 80);
    w.scope.display.ClearRecord();
    ASSERT_TRUE(w.Run(new CKunrenAction(&w.root, w.gov, w.List({w.gen[0], w.gen[2]}))));
    const int gain = w.gen[0]->GetTraining() - 50;
    bool helper = false;
    for (const std::string& s : w.scope.display.Lines()) helper |= s.find("M25050") != std::string::npos;
    if (helper) {
      helped.insert(gain);
    } else {
      EXPECT_LE(gain, 13);
    }
  }
  ASSERT_FALSE(helped.empty());
  // The gain is doubled after its random part, so it is 24 or 26 and never 25.
  for (int gain : helped) EXPECT_TRUE(gain == 24 || gain == 26) << gain;
}

TEST(MilitaryAction, TrainingTakesOnlyThoseWhoCanImprove) {
  Barracks w;
  w.gen[0]->SetTrainingRaw(100);
  w.gen[1]->SetSoldiersRaw(0);
  CKunrenAction a(&w.root, w.gov, w.List({w.gen[2]}));
  EXPECT_FALSE(a.IsParticipantEligible(w.gen[0], -1)) << "fully trained";
  EXPECT_FALSE(a.IsParticipantEligible(w.gen[1], -1)) << "no soldiers";
  EXPECT_TRUE(a.IsParticipantEligible(w.gen[2], -1));
  EXPECT_FALSE(a.IsParticipantEligible(w.farGen, -1)) << "no soldiers, other city";
}
