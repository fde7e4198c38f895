// The expedition: the computer's choice of troop kinds, targets and armies,
// the support of a second city, the consent of human officers, and months
// of the command phase in which the computer's forces march.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "turn/ExpeditionAction.h"
#include "turn/ExpeditionPlan.h"
#include "turn/PlanMakers.h"
#include "turn/Strategy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"
#include "world/WorldServices.h"

using namespace turntest;

namespace {

// Writes ability 0 (war) and ability 1 (intelligence) to both the current and the base value, so a
// test sees the same number whichever of the two the code under test reads. A call without the
// third argument puts intelligence back to 50.
void SetWar(CBushou* b, int war, int intelligence = 50) {
  b->SetAbilityRaw(0, war);
  b->SetBaseAbilityRaw(0, war);
  b->SetAbilityRaw(1, intelligence);
  b->SetBaseAbilityRaw(1, intelligence);
}

// A home city of force F at war with force E: the enemy's city at the
// home's neighbour slot 0, an unowned city at slot 1, a second city of F
// at slot 2 that borders the enemy too, and two more cities at slots 3
// and 4. The ruler of F and four generals hold the home city.
struct Front {
  // City i lands at the home's neighbour slot i - 1, because the links are made in the order 1 to
  // 5. Target order and difficulty both depend on that slot, so reordering the links changes the
  // numbers the tests expect.
  Front() {
    CGameData& d = doc.Data();
    for (int i = 0; i < 6; ++i) city[i] = doc.MakeToshi(i, "C");
    home = city[0], enemyCity = city[1], wild = city[2], second = city[3];
    for (int i = 1; i <= 5; ++i) LinkToshi(d, 0, i);
    LinkToshi(d, 3, 1);
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
    force = doc.MakeKunshu(0, ruler, home);
    enemyRuler = doc.MakeBushou(1, "E", STATUS_KUNSHU, nullptr, enemyCity);
    enemy = doc.MakeKunshu(1, enemyRuler, enemyCity);
    for (int i = 0; i < 4; ++i) gen[i] = doc.MakeBushou(2 + i, "N", STATUS_IPPAN, force, home);
    second->SetKunshu(force);
    for (int i = 0; i < 6; ++i) helper[i] = doc.MakeBushou(10 + i, "S", STATUS_IPPAN, force, second);
    city[4]->SetKunshu(enemy);
    city[5]->SetKunshu(enemy);
    // Gives everyone of F the same base of 5000 soldiers; the ruler is raised to 10000 just below,
    // so the order of the two steps matters. The enemy's ruler is not in All() and gets his own
    // 3000.
    for (CBushou* b : All()) Ready(b, 70, 5000);
    Ready(ruler, 70, 10000);
    Ready(enemyRuler, 70, 3000);
    home->SetFood(50000);
    second->SetFood(50000);
    for (CToshi* t : city) {
      t->SetDevelopment(1000);
      t->SetCommerce(1000);
    }
    wild->SetPopulation(0);
    wild->SetPublicOrder(0);
    wild->SetDefence(0);
    // Friendship is held separately for each direction. The enemy's 0 towards F makes its cities
    // targets, while F's own 60 is the value a march lowers: 60, then 35, then 10.
    enemy->SetFriendship(force, 0);
    force->SetFriendship(enemy, 60);
    ruler->SetAmbition(15);
    d.GetGameRecord()->SetElapsedMonths(20);
    // The groups are computed from owners and links, so this comes after every SetKunshu and
    // LinkToshi above.
    d.RecomputeToshiGroups();
  }
  std::vector<CBushou*> All() {
    std::vector<CBushou*> v{ruler, gen[0], gen[1], gen[2], gen[3]};
    for (CBushou* b : helper) v.push_back(b);
    return v;
  }
  // Makes an officer fit to march: full action points, training 80, and troop flags 0x01, which
  // leave kind 0 as the only choice. Training 80 is where the 80 % in the strength sums comes
  // from.
  static void Ready(CBushou* b, int war, int soldiers) {
    SetWar(b, war);
    b->SetGradeRaw(0);
    b->SetActionPoints(200);
    b->SetSoldiersRaw(soldiers);
    b->SetTrainingRaw(80);
    b->SetHeikaFlags(0x01);
  }
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  CBushouList List(std::initializer_list<CBushou*> officers) {
    CBushouList l(50);
    for (CBushou* b : officers) l.AddTail(b);
    return l;
  }
  // Starts a fresh plan of the ruler's `tries` times; how often it ran.
  int Starts(int tries, CBushou* actor = nullptr) {
    int n = 0;
    for (int i = 0; i < tries; ++i) {
      CExpeditionPlan plan(&root, actor ? actor : ruler);
      n += plan.Start() ? 1 : 0;
    }
    return n;
  }
  // Hands the action to the root task and steps until the root has no child left, which is how a
  // finished action shows. The bound of 50 steps turns an action that never ends into a false
  // result instead of a hanging test. Callers pass an object made with new and do not delete it.
  bool Run(CTask* action) {
    root.SetNext(action, 1);
    for (int i = 0; i < 50; ++i) {
      root.Step();
      if (!root.GetChild()) return true;
    }
    return false;
  }
  // Counts displayed lines that begin with the prefix, such as "speech|" or "message|", and hold
  // the text "M" plus the number anywhere after it. The count covers everything shown since the
  // record was last cleared.
  int Count(const std::string& prefix, int id) const {
    TAVO_GCC_FALSE_STRING_WARNINGS_OFF
    const std::string key = "M" + std::to_string(id);
    TAVO_GCC_FALSE_STRING_WARNINGS_ON
    const std::vector<std::string> lines = scope.display.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& s) {
      return s.rfind(prefix, 0) == 0 && s.find(key) != std::string::npos;
    }));
  }

  // The document is declared before the root and the pointers, so it is built first and destroyed
  // last. The raw pointers below refer to objects made through it and are valid only as long as
  // this Front lives.
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi* city[6];
  CToshi *home, *enemyCity, *wild, *second;
  CBushou *ruler, *enemyRuler, *gen[4], *helper[6];
  CKunshu *force, *enemy;
};

// The stand-in war records each request, unless a test gives its maker.
struct WarLogScope {
  WarLogScope() { WarRequestLog().clear(); }
  ~WarLogScope() { WarRequestLog().clear(); }
  CExpeditionWarTwin war;
  CUseTwin<CExpeditionWar> useWar{TurnServices().war, war};
};

// Stores a newly built role word in the officer, as a plan would before its action runs. Role 2 is
// the commander, 1 the advisor and 0 a plain member; the kind defaults to 0.
void SetRole(CBushou* b, int role, int heika = 0) {
  ExpeditionRoleWord w;
  w.SetRole(role);
  w.SetHeika(heika);
  w.StoreIn(b);
}

}  // namespace

// Bit k of the flags makes kind k usable, so 0x01 | 0x08 | 0x80 allows 0, 3 and 7. The shares are
// measured over 10000 draws from a fixed seed, within 1.5 percentage points.
TEST(Expedition, ChooseHeikaByUsableKinds) {
  CWorldFixtureDoc doc;
  CBushou* b = doc.MakeBushou(0, "B", STATUS_IPPAN);
  SetWar(b, 80);
  SetRandomSeed(12345);
  struct Case {
    unsigned flags;
    std::map<int, double> share;  // kind → expected share
  };
  // For kinds 3 and 7 the shares add up as 0.594 + 0.09 = 0.684 for 3, 0.306 + 0.009 = 0.315 for
  // 7, and the last 0.001 falls through to kind 0. Kinds 6 and 5 follow the same pattern with 6
  // preferred.
  const Case cases[] = {
      {0x01, {{0, 1.0}}},
      // 3 and 7: the first rule gives 59.4 % and 30.6 %; the tenth it
      // passes on goes to the rules of 3 alone and of 7 alone.
      {0x01 | 0x08 | 0x80, {{3, 0.594 + 0.1 * 0.9}, {7, 0.306 + 0.01 * 0.9}, {0, 0.001}}},
      {0x01 | 0x04, {{2, 0.9}, {0, 0.1}}},
      {0x01 | 0x60, {{6, 0.594 + 0.1 * 0.9}, {5, 0.306 + 0.01 * 0.9}, {0, 0.001}}},
  };
  for (const Case& c : cases) {
    b->SetHeikaFlags(c.flags);
    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i) ++seen[ChooseHeika(b)];
    int total = 0;
    for (const auto& [kind, share] : c.share) {
      EXPECT_NEAR(seen[kind] / 10000.0, share, 0.015) << "flags " << c.flags << " kind " << kind;
      total += seen[kind];
    }
    // The expected kinds must account for all draws; a single draw of an unlisted kind makes the
    // total fall short, even where the tolerance on the shares would hide it.
    EXPECT_EQ(total, 10000) << "flags " << c.flags << " gave a kind it cannot use";
  }
  // Crossbows only for the weak or the healers.
  b->SetHeikaFlags(0x11);
  int bows = 0;
  for (int i = 0; i < 1000; ++i) bows += ChooseHeika(b) == 4;
  EXPECT_EQ(bows, 0);
  SetWar(b, 74);
  for (int i = 0; i < 1000; ++i) bows += ChooseHeika(b) == 4;
  EXPECT_GT(bows, 850);
}

// Checks the numbers a plan is built on, each against a sum written out by hand: the will to
// march, the soldiers the food can carry, and the difficulty of a target.
TEST(Expedition, WillAndMeasures) {
  Front f;
  CGameRecord* r = f.doc.Data().GetGameRecord();
  f.ruler->SetAmbition(0);
  r->SetElapsedMonths(5);
  // The first term is three times the ambition, the second grows with the months, and the factor
  // is the city's development in percent. Integer division applies: 81 * 100 / 200 gives 40.
  EXPECT_EQ(GetExpeditionWill(f.ruler), (0 + 31 + 50) * 100 / 200);
  r->SetValuesHidden();
  // Hidden values raise the month term from 31 to 46, so the result becomes 96 * 100 / 200 = 48.
  EXPECT_EQ(GetExpeditionWill(f.ruler), (0 + 46 + 50) * 100 / 200);
  r->ClearValuesHidden();
  r->SetElapsedMonths(40);
  f.ruler->SetAmbition(15);
  f.home->SetDevelopment(500);
  // Ambition 15 gives 45 and month 40 gives 100. The 75 is the mean of development at 50 % and
  // commerce at 100 %, so the result is 195 * 75 / 200 = 73.
  EXPECT_EQ(GetExpeditionWill(f.ruler), (45 + 100 + 50) * 75 / 200);
  // A cap of 0 reads as the largest percent, never a division by zero.
  f.home->SetDevelopmentMax(0);
  f.home->SetCommerceMax(0);
  EXPECT_GT(GetExpeditionWill(f.ruler), 0);

  // Food up to 10500 carries no one, and each unit above it carries ten: 39500 spare units give
  // 395000, while 10501 gives just 10.
  EXPECT_EQ(GetFoodMarchCapacity(f.home), (50000 - 10500) * 10);
  f.home->SetFood(10500);
  EXPECT_EQ(GetFoodMarchCapacity(f.home), 0);
  f.home->SetFood(10501);
  EXPECT_EQ(GetFoodMarchCapacity(f.home), 10);

  // Defence by the approach: slot 0 at 80 %, slot 3 at 10 %, not a
  // neighbour at 100 %; always within 10000-100000.
  f.enemyRuler->SetSoldiersRaw(12000);
  // The defenders are divided by the percentage of the approach: 12000 / 0.8 = 15000.
  EXPECT_EQ(GetTargetDifficulty(f.home, f.enemyCity), 15000);
  CBushou* guard = f.doc.MakeBushou(30, "G", STATUS_TAISHU, f.enemy, f.city[4]);
  Front::Ready(guard, 70, 2000);
  EXPECT_EQ(GetTargetDifficulty(f.home, f.city[4]), 20000) << "slot 3: ten times";
  guard->SetSoldiersRaw(11000);
  // 11000 defenders at 10 % would come to 110000, which the upper bound cuts to 100000. The next
  // check takes the same guard from a city that is no neighbour and gets the plain 11000.
  EXPECT_EQ(GetTargetDifficulty(f.home, f.city[4]), 100000);
  EXPECT_EQ(GetTargetDifficulty(f.second, f.city[4]), 11000) << "not a neighbour";
  // The unowned city has no defenders at all, so its difficulty is the lower bound itself.
  EXPECT_EQ(GetTargetDifficulty(f.home, f.wild), 10000);
}

// Every case changes one thing in an otherwise ready Front. A ready city need only start more than
// 20 times in 30, since a start also depends on a draw; a city that cannot march must not start
// even once.
TEST(Expedition, PlanStartsOnlyWhenTheCityCanMarch) {
  struct Case {
    const char* what;
    void (*setup)(Front&);
    bool runs;
  };
  const Case cases[] = {
      {"ready", [](Front&) {}, true},
      {"two serving officers",
       [](Front& f) {
         // The ruler and four generals serve at home. Removing generals 1 to 3 leaves the ruler
         // and one general, one officer short of the three a plan needs.
         for (int i = 1; i < 4; ++i) f.home->RemoveBushou(f.gen[i]);
       },
       false},
      {"three serving officers",
       [](Front& f) {
         for (int i = 2; i < 4; ++i) f.home->RemoveBushou(f.gen[i]);
       },
       true},
      {"month 4", [](Front& f) { f.doc.Data().GetGameRecord()->SetElapsedMonths(4); }, false},
      {"food 10500", [](Front& f) { f.home->SetFood(10500); }, false},
      {"no one fit",
       [](Front& f) {
         // Sits one below the 5000 soldiers that Front gives its officers, so the case marks the
         // exact edge of being fit.
         for (CBushou* b : f.All()) b->SetSoldiersRaw(4999);
       },
       false},
      {"too strong to count",
       [](Front& f) {
         for (CBushou* b : f.All()) SetWar(b, 111);
       },
       false},
      {"allied with every neighbour",
       [](Front& f) {
         // An alliance alone would leave the unowned city as a target. Handing that city to the
         // ally as well closes every way out, because the remaining neighbour belongs to F itself.
         f.force->SetAlliancePeriod(f.enemy, 12);
         f.wild->SetKunshu(f.enemy);
       },
       false},
  };
  for (const Case& c : cases) {
    // A new Front for each case keeps one setup's changes out of the next, and seeding after the
    // setup gives every case the same draws from that point on.
    Front f;
    c.setup(f);
    SetRandomSeed(7);
    const int runs = f.Starts(30);
    if (c.runs)
      EXPECT_GT(runs, 20) << c.what;
    else
      EXPECT_EQ(runs, 0) << c.what;
  }
  // Three serving officers: at most two march.
  Front f;
  for (int i = 2; i < 4; ++i) f.home->RemoveBushou(f.gen[i]);
  SetRandomSeed(3);
  CExpeditionPlan plan(&f.root, f.ruler);
  ASSERT_TRUE(plan.Start());
  EXPECT_EQ(plan.GetArmySize(), 2);
}

// The unowned city sits at slot 1, ahead of two enemy cities, yet comes last: hostile cities are
// listed first in slot order. The second city of F at slot 2 is left out.
TEST(Expedition, TargetsEnemiesFirstThenUnowned) {
  Front f;
  CToshiList targets;
  CollectExpeditionTargets(targets, f.home);
  ASSERT_EQ(targets.GetCount(), 4);
  EXPECT_EQ(targets.GetAt(0), f.enemyCity);
  EXPECT_EQ(targets.GetAt(1), f.city[4]);
  EXPECT_EQ(targets.GetAt(2), f.city[5]);
  EXPECT_EQ(targets.GetAt(3), f.wild);
  // Without a hostile force only the unowned cities are fair game.
  f.enemy->SetFriendship(f.force, 60);
  f.enemy->SetHostileKunshu(NoneKunshu());
  // The same list is passed again and ends with one entry instead of five, so the call empties it
  // before filling.
  CollectExpeditionTargets(targets, f.home);
  ASSERT_EQ(targets.GetCount(), 1);
  EXPECT_EQ(targets.GetAt(0), f.wild);
  // A closed road is no way.
  f.home->CloseRoute(f.wild);
  EXPECT_EQ(CollectExpeditionTargets(targets, f.home), 0);
}

// Drives the decision directly on a plan that was never started, with a fixed list of candidates.
// The call returns 1 or 0 and leaves the officers it gathered in the army either way.
TEST(Expedition, TheGoOrNoGoDecision) {
  Front f;
  CExpeditionPlan plan(&f.root, f.ruler);
  CBushouList walkers = f.List({f.gen[0], f.gen[1], f.gen[2], f.gen[3]});
  CBushouList army;
  // Unowned, difficulty 10000: the walk stops once the sum passes it with
  // two officers.
  for (CBushou* b : f.gen) b->SetSoldiersRaw(7000);
  // One officer brings 7000 * 80 % = 5600, which is too little; the second lifts the sum to 11200
  // and the walk ends there, leaving two generals at home.
  EXPECT_EQ(plan.CollectActorsForTarget(army, walkers, f.wild), 1) << "14000 × 80 % passes 10000";
  EXPECT_EQ(army.GetCount(), 2);
  for (CBushou* b : f.gen) b->SetSoldiersRaw(3000);
  plan.CollectActorsForTarget(army, walkers, f.wild);
  // Here 12000 * 80 % = 9600 stays below 10000, so the walk runs through all four without reaching
  // its goal.
  EXPECT_EQ(army.GetCount(), 4);
  // Owned: everyone with at least 2000 soldiers walks.
  f.gen[1]->SetSoldiersRaw(1999);
  f.gen[2]->SetSoldiersRaw(2000);
  // The general with 1999 soldiers is skipped and the one with exactly 2000 counts: 3000 + 2000 +
  // 3000 = 8000, worth 6400. The city's 3000 defenders at 80 % come to 3750 and are raised to the
  // lower bound of 10000.
  EXPECT_EQ(plan.CollectActorsForTarget(army, walkers, f.enemyCity), 0) << "8000 × 80 % is below 10000";
  EXPECT_EQ(army.GetCount(), 3);
  for (CBushou* b : f.gen) b->SetSoldiersRaw(5000);
  EXPECT_EQ(plan.CollectActorsForTarget(army, walkers, f.enemyCity), 1);
  EXPECT_EQ(army.GetCount(), 4);
  // Untrained soldiers never go; nor does an army the food cannot carry.
  for (CBushou* b : f.gen) b->SetTrainingRaw(0);
  EXPECT_EQ(plan.CollectActorsForTarget(army, walkers, f.enemyCity), 0);
  for (CBushou* b : f.gen) b->SetTrainingRaw(100);
  // Food of 10501 carries only 10 soldiers against an army of 20000. The call is repeated 50 times
  // so that a lucky draw cannot hide a march that should never happen.
  f.home->SetFood(10501);
  SetRandomSeed(1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(plan.CollectActorsForTarget(army, walkers, f.enemyCity), 0);
}

// Follows a plan from its start to the finished action over many seeds. Whatever the draws, the
// ruler must command, the cleverest officer advise, and the second city stand by.
TEST(Expedition, PlanBuildsTheArmyWithRolesAndKinds) {
  Front f;
  f.gen[0]->SetUserData(reinterpret_cast<void*>(std::uintptr_t{0x1FF}));  // left by an earlier plan
  // The best fighter is deliberately not the ruler, so the check on roles would fail if command
  // went to the highest war value.
  SetWar(f.gen[0], 95);
  SetWar(f.gen[1], 75, 90);
  for (CBushou* b : f.All()) b->SetHeikaFlags(0x01);
  int built = 0;
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    SetRandomSeed(seed);
    CExpeditionPlan plan(&f.root, f.ruler);
    // A start may fail on its draw, so such seeds are skipped. The count of built actions, checked
    // after the loop, keeps the test from passing without having examined anything.
    if (!plan.Start()) continue;
    // MakeAction hands the action to the caller. It is not given to the root here, so the
    // unique_ptr must delete it; it is inspected but never run.
    std::unique_ptr<CTask> action(plan.MakeAction());
    if (!action) continue;
    ++built;
    auto* e = dynamic_cast<CSupportedExpeditionAction*>(action.get());
    ASSERT_NE(e, nullptr);
    CBushouList army;
    e->GetParticipants(army);
    EXPECT_LE(army.GetCount(), plan.GetArmySize());
    EXPECT_GE(army.GetCount(), 2);
    EXPECT_EQ(ExpeditionRoleWord::Of(f.ruler).GetRole(), 2) << "the ruler commands";
    EXPECT_EQ(ExpeditionRoleWord::Of(f.gen[1]).GetRole(), 1) << "the cleverest advises";
    // The old value 0x1FF has bit 8 set above the role bits. Role 0 and kind 0 clear the low byte,
    // and 0x100 remains.
    EXPECT_EQ(ExpeditionRoleWord::Of(f.gen[0]).GetWord(), 0x100u) << "bits 0-7 rewritten, the rest kept";
    EXPECT_EQ(e->GetSupportToshi(), f.second) << "25000 soldiers stand by";
  }
  EXPECT_GT(built, 20);

  // The force's attack target wins over every other.
  f.force->SetAttackTarget(f.wild);
  for (std::uint32_t seed = 1; seed < 20; ++seed) {
    SetRandomSeed(seed);
    CExpeditionPlan plan(&f.root, f.ruler);
    if (plan.Start()) {
      EXPECT_EQ(plan.ChooseTarget(), f.wild);
    }
  }
  // A weak second city stands by for no one.
  for (CBushou* b : f.helper) b->SetSoldiersRaw(1000);
  CExpeditionPlan plan(&f.root, f.ruler);
  // The absence of a city is the NoneToshi() object and not a null pointer, so the result must be
  // compared with that.
  EXPECT_EQ(plan.ChooseSupportCity(f.enemyCity), NoneToshi());
}

namespace {
// An expedition led by whoever the test likes, past the command's own check.
class CUncheckedExpedition : public CSupportedExpeditionAction {
 public:
  using CSupportedExpeditionAction::CSupportedExpeditionAction;
  // The general leading the marches below is neither ruler nor strategist and would not get past
  // the normal check. Replacing only the check leaves the rest of the start, including the search
  // for support, as it is.
  bool Check(int) override { return true; }
};
}  // namespace

// The first half looks at how the supporting army is chosen, straight after Start(); the second
// runs a whole march and reads what the war received.
TEST(Expedition, SupportOfTheSecondCity) {
  WarLogScope wars;
  Front f;
  CBushou* gov = f.doc.MakeBushou(20, "T", STATUS_TAISHU, f.force, f.second);
  Front::Ready(gov, 70, 5000);
  f.second->SetTaishu(gov);
  // Between two computer officers intimacy tops out at 50: with it a
  // general's request is already certain.
  f.gen[0]->SetAishou(10);
  gov->SetAishou(10);
  ASSERT_EQ(f.gen[0]->GetIntimacy(gov), 50);
  // Six candidates: the one with the best key has too few soldiers.
  for (int i = 0; i < 6; ++i) f.helper[i]->SetTrainingRaw(50 + 5 * i);
  f.helper[5]->SetSoldiersRaw(4999);
  // Ten seeds with the same outcome show that consent is certain at intimacy 50 and does not hang
  // on one favourable draw. The roles are stored anew before each action is made.
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SetRandomSeed(seed);
    SetRole(f.gen[0], 2);
    SetRole(f.gen[1], 1);
    CUncheckedExpedition e(&f.root, f.gen[0], f.List({f.gen[0], f.gen[1]}), f.enemyCity, f.second);
    ASSERT_TRUE(e.Start());
    EXPECT_EQ(e.GetSupportCommander(), gov) << "a general asking at intimacy 50: 100 %";
    ASSERT_EQ(e.GetSupportArmy().GetCount(), 5);
    EXPECT_EQ(e.GetSupportArmy().GetAt(0), f.helper[4]);
    EXPECT_FALSE(e.GetSupportArmy().Contains(f.helper[5]));
  }

  // The whole march: the support action fills the army, the war gets both.
  SetRole(f.ruler, 2);
  SetRole(f.gen[0], 1);
  auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity, f.second);
  ASSERT_TRUE(f.Run(e));
  ASSERT_EQ(WarRequestLog().size(), 1u);
  const WarRequest& r = WarRequestLog()[0];
  EXPECT_EQ(r.targetCity, 1);
  ASSERT_EQ(r.attack.size(), 2u);
  EXPECT_EQ(r.attack[0].role, 2);
  EXPECT_EQ(r.attack[1].role, 1);
  EXPECT_EQ(r.supportLeader, gov->GetId());
  EXPECT_EQ(r.support.size(), 5u);
  for (const WarRequest::Unit& u : r.support) EXPECT_EQ(u.role, 0) << "no roles in the supporting army";
  EXPECT_EQ(f.Count("message|", 3049), 0) << "a computer force is not told";
  EXPECT_EQ(f.Count("message|", 3047), 1);
  // A march costs 25 points of friendship towards the attacked force: 60 - 25 = 35.
  EXPECT_EQ(f.force->GetFriendship(f.enemy), 35);
  EXPECT_EQ(ForcePlanWord::GetTargetKunshu(f.enemy->GetPlanWord()), f.force) << "the defender takes the attacker";
  EXPECT_LT(f.ruler->GetActionPoints(), 200);
  for (CBushou* b : f.helper) EXPECT_EQ(b->GetActionPoints(), 200) << "the supporting army pays nothing";
}

// The ruler and all six helpers are human, while the governor is not. The five queued answers are
// all No, one for each place in the supporting army. The main army still has to reach the war.
TEST(Expedition, RefusingSupportersLeaveNoSupportingArmy) {
  WarLogScope wars;
  Front f;
  f.MakePlayer(f.ruler, 0);
  for (int i = 0; i < 6; ++i) f.MakePlayer(f.helper[i], i + 1);
  CBushou* gov = f.doc.MakeBushou(20, "T", STATUS_TAISHU, f.force, f.second);
  Front::Ready(gov, 70, 5000);
  f.second->SetTaishu(gov);
  SetRole(f.ruler, 2);
  SetRole(f.gen[0], 1);
  auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity, f.second);
  f.scope.display.answers = {0, 0, 0, 0, 0};
  ASSERT_TRUE(f.Run(e));
  ASSERT_EQ(WarRequestLog().size(), 1u);
  // Once every member has refused, the commander goes too: the war gets no supporting army,
  // recorded as leader -1, rather than a leader without troops.
  EXPECT_EQ(WarRequestLog()[0].supportLeader, -1);
  EXPECT_TRUE(WarRequestLog()[0].support.empty());
  EXPECT_EQ(f.Count("message|", 3049), 0);
  EXPECT_EQ(f.Count("speech|", 3031), 1) << "the human ruler asks";
  EXPECT_EQ(f.Count("speech|", 3036), 1);
}

// Same support as a computer force would get, but with a human ruler message 3049 must appear
// once. The helpers are computer officers, so no answers are queued.
TEST(Expedition, PlayerForceHearsOfItsSupport) {
  WarLogScope wars;
  Front f;
  f.MakePlayer(f.ruler, 0);
  CBushou* gov = f.doc.MakeBushou(20, "T", STATUS_TAISHU, f.force, f.second);
  Front::Ready(gov, 70, 5000);
  f.second->SetTaishu(gov);
  SetRole(f.ruler, 2);
  auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity, f.second);
  ASSERT_TRUE(f.Run(e));
  EXPECT_EQ(f.Count("message|", 3049), 1);
  EXPECT_EQ(WarRequestLog().at(0).support.size(), 5u);
}

// The supporting city's name comes from the scenario file as it stands: the
// message that tells of the support shows it whole, whatever '%' it holds,
// and completes only the message's own slot with the army's kind.
TEST(Expedition, ASupportingCityNamedWithPercentSignsIsShownAsItStands) {
  std::filesystem::path folder;
  ASSERT_EQ(tavo::test::SharedMessageKit(&folder), "");
  CMessageManager messages((folder / "M_Msg.gd").string().c_str());
  ASSERT_TRUE(messages.Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
  // With a real message file in place the display holds finished sentences instead of message
  // numbers, so this test searches by city name. The managers point at a local object and must be
  // reset before it goes out of scope.
  SetMessageManagers(&messages, nullptr);
  // The support message as a player reads it, for the supporting city's name.
  const auto supportMessage = [](const char* name) {
    // Every call builds its own Front and log, so each name is tried on the same situation. The
    // lambda returns a string, which rules out the ASSERT macros inside it; an empty result means
    // no message began with the name.
    WarLogScope wars;
    Front f;
    CUseTwin<CWorldTexts> texts{WorldServices().texts, HeadlessWorldTexts()};
    f.second->SetName(name);
    f.MakePlayer(f.ruler, 0);
    CBushou* gov = f.doc.MakeBushou(20, "T", STATUS_TAISHU, f.force, f.second);
    Front::Ready(gov, 70, 5000);
    f.second->SetTaishu(gov);
    SetRole(f.ruler, 2);
    EXPECT_TRUE(
        f.Run(new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity, f.second)));
    const std::string prefix = std::string("message|") + name;
    for (const std::string& line : f.scope.display.Lines())
      if (line.rfind(prefix, 0) == 0) return line;
    return std::string();
  };
  const std::string plain = supportMessage("Q");
  // "message|Q" is nine characters long, so substr(9) is the sentence after the name. The name
  // "%s%s" must then give "message|%s%s" and that same tail, with the army's kind still in its
  // place.
  ASSERT_EQ(plain.substr(0, 9), "message|Q");
  ASSERT_EQ(plain.find('%'), std::string::npos) << plain;
  for (const char* name : {"%s%s", "%%%%", "%n%d", "100%"}) {  // a city name holds four bytes
    SCOPED_TRACE(name);
    EXPECT_EQ(supportMessage(name), "message|" + std::string(name) + plain.substr(9));
  }
  SetMessageManagers(nullptr, nullptr);
}

// Three marches with different humans in them: a plain member who refuses, a commander who
// refuses, and none at all. Answer 0 is No.
TEST(Expedition, HumanOfficersConsentOrRefuse) {
  WarLogScope wars;
  {
    // A general who says No stays home; the army marches without him.
    Front f;
    f.MakePlayer(f.gen[1], 0);
    SetRole(f.ruler, 2);
    auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0], f.gen[1]}), f.enemyCity,
                                             NoneToshi());
    f.scope.display.answers = {0};
    ASSERT_TRUE(f.Run(e));
    EXPECT_EQ(f.Count("speech|", 3050), 1);
    EXPECT_EQ(f.Count("speech|", 3074), 1);
    EXPECT_EQ(f.Count("speech|", 3081), 1);
    ASSERT_EQ(WarRequestLog().size(), 1u);
    // Three were called and two go on: the ruler and general 0. The one who stayed keeps all 200
    // action points, so costs fall only on those who march.
    EXPECT_EQ(WarRequestLog()[0].attack.size(), 2u);
    EXPECT_EQ(f.gen[1]->GetActionPoints(), 200);
  }
  WarRequestLog().clear();
  {
    // The commander refuses: nobody marches, nobody pays, 3087 tells it.
    Front f;
    f.MakePlayer(f.ruler, 0);
    f.MakePlayer(f.gen[0], 1);
    SetRole(f.gen[0], 2);
    SetRole(f.gen[1], 1);
    auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.gen[0], f.gen[1]}), f.enemyCity,
                                             NoneToshi());
    f.scope.display.answers = {0};
    ASSERT_TRUE(f.Run(e));
    EXPECT_EQ(f.Count("speech|", 3052), 1);
    EXPECT_EQ(f.Count("speech|", 3077), 1);
    EXPECT_EQ(f.Count("speech|", 3083), 1);
    EXPECT_EQ(f.Count("message|", 3087), 1);
    EXPECT_TRUE(WarRequestLog().empty());
    for (CBushou* b : f.All()) EXPECT_EQ(b->GetActionPoints(), 200);
    // The friendship is still 60, so the price for attacking is not taken before the commander has
    // agreed.
    EXPECT_EQ(f.force->GetFriendship(f.enemy), 60);
  }
  {
    // Without a human anywhere nobody is told.
    Front f;
    // Neither officer carries role 2 here, and the run ends without a war and without a single
    // line on the display.
    SetRole(f.gen[0], 0);
    SetRole(f.gen[1], 1);
    auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.gen[0], f.gen[1]}), f.enemyCity,
                                             NoneToshi());
    ASSERT_TRUE(f.Run(e));
    EXPECT_TRUE(f.scope.display.Lines().empty());
    EXPECT_TRUE(WarRequestLog().empty());
  }
}

// The proposer is a computer strategist and the governor of his city is human, so the governor has
// to approve. Both answers run on a fresh Front: 1 leads to war, 0 to nothing.
TEST(Expedition, HumanApproverReviewsTheProposal) {
  WarLogScope wars;
  for (int answer : {1, 0}) {
    WarRequestLog().clear();
    Front f;
    CBushou* gov = f.doc.MakeBushou(20, "T", STATUS_TAISHU, f.force, f.home);
    Front::Ready(gov, 70, 5000);
    f.home->SetTaishu(gov);
    f.MakePlayer(gov, 0);
    // Only a strategist may propose an expedition.
    f.gen[0]->SetStatusRaw(STATUS_GUNSHI);
    f.gen[0]->AddGunshiValue(200);
    SetRole(f.gen[0], 2);
    auto* e = new CSupportedExpeditionAction(&f.root, f.gen[0], gov, f.List({f.gen[0], f.gen[1]}), f.enemyCity,
                                             NoneToshi());
    f.scope.display.answers = {answer};
    ASSERT_TRUE(f.Run(e));
    EXPECT_EQ(f.Count("speech|", 14006), 1);
    EXPECT_EQ(WarRequestLog().size(), answer ? 1u : 0u);
    // An approved march takes 50 of the member's 200 action points; a rejected one takes none.
    EXPECT_EQ(f.gen[1]->GetActionPoints(), answer ? 150 : 200);
  }
}

TEST(Expedition, WithoutAWarTheMarchEnds) {
  WarLogScope wars;
  Front f;
  // The maker returns no war task. The action must still come to its end, and the friendship it
  // costs is taken all the same.
  wars.war.make = [](CTask*, WarArmy*, WarArmy*, CToshi*) -> CTask* { return nullptr; };
  SetRole(f.ruler, 2);
  auto* e = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity, NoneToshi());
  ASSERT_TRUE(f.Run(e));
  EXPECT_EQ(f.force->GetFriendship(f.enemy), 35);
  for (CBushou* b : {f.ruler, f.gen[0]}) {
    // The first march leaves its officers locked and short of points. Both are undone so that the
    // second can run and show the loss adding up: 35 - 25 = 10.
    b->ClearActionLocked();
    b->SetActionPoints(200);
  }
  SetRole(f.ruler, 2);
  auto* again = new CSupportedExpeditionAction(&f.root, f.ruler, f.List({f.ruler, f.gen[0]}), f.enemyCity,
                                               NoneToshi());
  ASSERT_TRUE(f.Run(again));
  EXPECT_EQ(f.force->GetFriendship(f.enemy), 10);
}

TEST(Expedition, TheStandInWarsRecordKeepsOnlyRecentRequests) {
  // Every expedition of a long game passes the stand-in war: its record
  // must not grow with the game.
  WarLogScope wars;
  CWorldFixtureDoc doc;
  CRootTask root;
  // Runs one war more than the record may hold, so at least the oldest request has to be dropped.
  // The newest must survive, which the last check tells by its city number.
  for (std::size_t i = 0; i <= kRecordLimit; ++i) {
    WarArmy army;
    root.SetNext(MakeStandInWar(&root, &army, nullptr, doc.GetGameData()->GetToshi(static_cast<int>(i % 54))), 1);
    for (int step = 0; step < 5; ++step) {
      root.Step();
      if (!root.GetChild()) break;
    }
    // The war was given a pointer to the army of this pass, so it has to be finished before the
    // pass ends and the army is destroyed.
    ASSERT_EQ(root.GetChild(), nullptr);
    ASSERT_FALSE(WarRequestLog().empty());
  }
  EXPECT_LE(WarRequestLog().size(), kRecordLimit);
  EXPECT_EQ(WarRequestLog().back().targetCity, static_cast<int>(kRecordLimit % 54));
}

// Two officers claim each role, and the first in army order gets it: general 0 advises and general
// 1 commands, while 2 and 3 go without.
TEST(Expedition, WarRolesGiveOneCommanderAndOneAdvisor) {
  Front f;
  SetRole(f.gen[0], 1, 2);
  SetRole(f.gen[1], 2, 3);
  SetRole(f.gen[2], 2, 7);
  SetRole(f.gen[3], 1, 9);  // a kind no officer has keeps the old one
  // Kind 1 is set beforehand to have something to keep: the word asks for kind 9, which is
  // refused, whereas general 1 does change to his kind 3.
  f.gen[3]->SetHeika(1);
  const CBushouList army = f.List({f.gen[0], f.gen[1], f.gen[2], f.gen[3]});
  ApplyWarRoles(army, 1);
  EXPECT_TRUE(f.gen[0]->IsWarAdvisor());
  EXPECT_TRUE(f.gen[1]->IsWarCommander());
  EXPECT_FALSE(f.gen[2]->IsWarCommander());
  EXPECT_FALSE(f.gen[3]->IsWarAdvisor());
  EXPECT_EQ(f.gen[1]->GetHeika(), 3);
  EXPECT_EQ(f.gen[3]->GetHeika(), 1);
  // With 0 as second argument the same call takes the marks away again, for the whole army.
  ApplyWarRoles(army, 0);
  for (CBushou* b : f.gen) EXPECT_FALSE(b->IsWarCommander() || b->IsWarAdvisor());
}

namespace {

// Months of the command phase on the sample world with the computer's
// expeditions live; every war the stand-in is asked for is checked as it
// starts.
struct MonthCheck {
  // Keyed by attacker and defender, since friendship differs by direction. It holds the last value
  // seen, either from the start of the month or from the latest war between the two.
  std::map<std::pair<int, int>, int> friendship;
  std::map<int, CKunshu*> defenderTarget;
  int wars = 0, failures = 0;
  std::vector<std::string> faults;
};
// The war maker has no parameter for the record, so it finds it here. CheckedWar uses the pointer
// without testing it, so it must be set before the first war.
MonthCheck* g_check = nullptr;

CTask* CheckedWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) {
  MonthCheck& c = *g_check;
  ++c.wars;
  auto fault = [&](const std::string& s) { c.faults.push_back(s); };
  CToshi* home = attack->officers.IsEmpty() ? nullptr : attack->officers.GetAt(0)->GetToshi();
  const int n = attack->officers.GetCount();
  if (n < 2 || n > 10) fault("army of " + std::to_string(n));
  int commanders = 0;
  for (CGameObject* o : attack->officers) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetToshi() != home) fault("officer from another city");
    commanders += b->IsWarCommander() ? 1 : 0;
  }
  if (commanders != 1) fault("commanders " + std::to_string(commanders));
  if (support)
    for (CGameObject* o : support->officers)
      if (static_cast<CBushou*>(o)->IsWarCommander()) fault("commander in support");
  CKunshu* own = attack->leader->GetKunshu();
  CKunshu* enemy = target->GetKunshu();
  if (IsValidKunshu(enemy)) {
    const auto key = std::make_pair(own->GetId(), enemy->GetId());
    const int before = c.friendship.count(key) ? c.friendship[key] : -1;
    // The friendship must already have been lowered by 25 and never below 0: from 60 to 35, from
    // 20 to 0. The new value is stored right after, so a second war in the same month is measured
    // from there.
    if (before >= 0 && own->GetFriendship(enemy) != std::max(before - 25, 0)) fault("friendship");
    c.friendship[key] = own->GetFriendship(enemy);
    // A defender without a target must have taken the attacker as its own by now. One that already
    // had a target may keep it, so that case is not a fault.
    if (c.defenderTarget.count(enemy->GetId()) && !IsValidKunshu(c.defenderTarget[enemy->GetId()]) &&
        ForcePlanWord::GetTargetKunshu(enemy->GetPlanWord()) != own)
      fault("defender kept no target");
    c.defenderTarget[enemy->GetId()] = ForcePlanWord::GetTargetKunshu(enemy->GetPlanWord());
  }
  return MakeStandInWar(parent, attack, support, target);
}

}  // namespace

// Runs 24 command phases with only the expedition plans in the table, so every war seen comes from
// them.
TEST(Expedition, TwoYearsOfComputerWars) {
  WarLogScope wars;
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  // The cleanup sits in a destructor because the ASSERT in the month loop leaves the test early.
  // The table is declared before the object that installs it and so outlives it.
  struct Live {
    ~Live() {
      g_check = nullptr;
    }
    const CPlanTable plans{ExpeditionPlans()};
    const CUseTwin<const CPlanMakers> planning{TurnServices().planMakers, plans};
  } live;
  MonthCheck check;
  g_check = &check;
  wars.war.make = &CheckedWar;
  SetRandomSeed(2024);
  CGameData& d = doc.Data();
  // The sample scenario's officers lead thin units; until the computer
  // conscripts and drills, fill them as a year of that would.
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d.GetBushou(i);
    if (!b->IsServing()) continue;
    b->SetSoldiersRaw(b->GetMaxSoldiers() * 3 / 4);
    b->SetTrainingRaw(70);
  }
  for (int month = 0; month < 24; ++month) {
    // Starts at month 5, since a plan does not start in month 4.
    d.GetGameRecord()->SetElapsedMonths(5 + month);
    // Friendships and targets may change during a phase by other ways than war, so the comparison
    // values are read afresh each month.
    check.friendship.clear();
    check.defenderTarget.clear();
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* a = d.GetKunshu(i);
      if (!IsValidKunshu(a)) continue;
      check.defenderTarget[i] = ForcePlanWord::GetTargetKunshu(a->GetPlanWord());
      for (int j = 0; j < kKunshuCount; ++j)
        if (IsValidKunshu(d.GetKunshu(j)) && i != j) check.friendship[{i, j}] = a->GetFriendship(d.GetKunshu(j));
    }
    // Only the command phase is run, so the marks, locks and spent points of the last month have
    // to be reset by hand; otherwise officers who marched once would be held back.
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = d.GetBushou(i);
      b->ClearCommandMarked();
      b->ClearActionLocked();
      if (b->IsActive()) b->SetActionPoints(200);
    }
    PhaseRun run;
    ASSERT_TRUE(run.RunToEnd()) << "month " << month;
  }
  EXPECT_GT(check.wars, 5) << "the computer's forces went to war";
  EXPECT_EQ(WarRequestLog().size(), static_cast<std::size_t>(check.wars));
  // The message after << is evaluated only if the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(check.faults.empty()) << check.faults.front();
}

// The three results of the question are told apart by number: 2 when he names the plan's own
// target, 1 when he picks another, 0 when there are too few targets to ask about.
TEST(Expedition, AHumanStrategistPicksTheTarget) {
  Front f;
  const char* names[6] = {"H", "E", "W", "S", "P", "Q"};
  // Front names all its cities "C". The strategist's answer is given as a city name, so the names
  // must differ for it to mean one city.
  for (int i = 0; i < 6; ++i) f.city[i]->SetName(names[i]);
  CBushou* strategist = f.gen[3];
  struct Choice : CPlanChoice {
    void AddActor(CGameObject*) override {}
    void SetTarget(CGameObject*) override {}
  } choice;
  SetRandomSeed(5);
  CExpeditionPlan plan(&f.root, f.ruler);
  ASSERT_TRUE(plan.Start());
  std::unique_ptr<CTask> action(plan.MakeAction());
  ASSERT_NE(action, nullptr);
  auto* e = dynamic_cast<CSupportedExpeditionAction*>(action.get());
  CToshi* target = e->GetTargetToshi();
  // He agrees: the plan's own target.
  f.scope.display.texts = {target->GetName()};
  EXPECT_EQ(plan.AskStrategistToPickTarget(strategist, choice, plan.GetTargets()), 2);
  EXPECT_EQ(f.Count("speech|", 25098), 1);
  // He picks another: told why the plan's target stands.
  f.scope.display.texts.clear();
  int asked = 0;
  // Which position holds the plan's own target is not fixed here, so the positions are tried in
  // turn until one counts as a different choice. The display record is cleared each time so that
  // the count covers only that attempt.
  for (int i = 0; i < 3 && asked == 0; ++i) {
    f.scope.display.answers = {i};
    f.scope.display.ClearRecord();
    const int r = plan.AskStrategistToPickTarget(strategist, choice, plan.GetTargets());
    if (r == 1) asked = f.Count("speech|", 25099);
  }
  EXPECT_EQ(asked, 1);
  // Fewer than three targets: nothing to offer.
  CToshiList two;
  two.AddTail(f.enemyCity);
  two.AddTail(f.wild);
  EXPECT_EQ(plan.AskStrategistToPickTarget(strategist, choice, two), 0);
}
