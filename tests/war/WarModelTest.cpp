// The war manager, its units, their lists, filters and sorts.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/war/WarTestSupport.h"
#include "ui/BushouInfoDlg.h"
#include "war/InstallWar.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using wartest::WarWorld;

namespace {

// A defended city with a valid owner and its first valid neighbour.
struct Cities {
  CToshi* defended = nullptr;
  CToshi* attacking = nullptr;
};
// Cities are tried in index order and each one's six neighbour slots in turn, so the same world
// gives the same pair every time. The owners must be valid and differ, because the tests treat the
// two cities as opposing sides.
Cities PickCities(CGameData& d) {
  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* t = d.GetToshi(c);
    if (!IsValidToshi(t) || !IsValidKunshu(t->GetKunshu())) continue;
    for (int n = 0; n < 6; ++n) {
      CToshi* o = t->GetNeighbour(n);
      // The pair is filled by position: the city of the outer loop becomes the defended one, its
      // neighbour the attacking one.
      if (IsValidToshi(o) && IsValidKunshu(o->GetKunshu()) && o->GetKunshu() != t->GetKunshu()) return {t, o};
    }
  }
  // With no such pair both pointers stay null, so a caller has to check one of them before it uses
  // the cities.
  return {};
}

TEST(WarManager, FreshManagerHoldsTheDefaults) {
  WarWorld w;
  CWarManager& war = w.War();
  EXPECT_EQ(war.GetTypeCode(), TYPE_WARMANAGER);
  EXPECT_EQ(war.GetDaysLeft(), 30);
  EXPECT_EQ(war.GetAttackerMorale(), 0);
  EXPECT_EQ(war.GetDefenderMorale(), 0);
  EXPECT_EQ(war.GetResult(), -1);
  EXPECT_EQ(war.GetCampaignBattle(), 20);
  EXPECT_FALSE(war.IsCampaignBattle());
  EXPECT_EQ(war.GetAttackerSiegeOrder(), 4);
  EXPECT_EQ(war.GetDefenderSiegeOrder(), 4);
  EXPECT_EQ(war.GetSiegeStartDay(), 30);
  EXPECT_EQ(war.GetWeather()->GetWeather(), -1);
  EXPECT_EQ(war.GetWeather()->GetWind(), 8);
  // Unset officers and cities read as the shared none objects rather than null, so they can be
  // compared and passed on without a null check.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(war.GetArmyBushou(k), NoneBushou());
    EXPECT_EQ(war.GetArmyToshi(k), NoneToshi());
  }
  for (int i = 0; i < kWarButaiSlots; ++i) {
    EXPECT_EQ(war.GetButai(i)->GetId(), i);
    EXPECT_FALSE(war.GetButai(i)->HasBushou());
  }
  EXPECT_EQ(war.GetSakuryaku(89)->GetId(), 89);
  // Units and strategy records differ from officers and cities here: an index one past the last
  // slot, 50 or 90, gives null, while an officer, city or force asked for out of range gives its
  // none object.
  EXPECT_EQ(war.GetButai(50), nullptr);
  EXPECT_EQ(war.GetSakuryaku(90), nullptr);
  EXPECT_EQ(war.GetFieldBushou(8), NoneBushou());
  EXPECT_EQ(war.GetArmyBushou(6), NoneBushou());
  EXPECT_EQ(war.GetArmyKunshu(-1), NoneKunshu());
}

TEST(WarManager, BoundedValuesKeepTheirBoundsThroughEverySetter) {
  WarWorld w;
  CWarManager& war = w.War();
  struct Row {
    const char* what;
    int start, change, expected;
    // Takes the manager, the start value and the change, and returns the value left afterwards.
    // The lambdas capture nothing, so they convert to this plain function pointer.
    int (*apply)(CWarManager&, int, int);
  };
  const Row rows[] = {
      {"sub attacker 30 from 20", 20, 30, 0, [](CWarManager& m, int s, int n) { m.SetAttackerMorale(s); return m.SubAttackerMorale(n); }},
      {"add defender 50 to 80", 80, 50, 100, [](CWarManager& m, int s, int n) { m.SetDefenderMorale(s); m.AddDefenderMorale(n); return m.GetDefenderMorale(); }},
      {"set attacker 250", 0, 250, 100, [](CWarManager& m, int, int n) { m.SetAttackerMorale(n); return m.GetAttackerMorale(); }},
      {"set defender -5", 0, -5, 0, [](CWarManager& m, int, int n) { m.SetDefenderMorale(n); return m.GetDefenderMorale(); }},
      {"add attacker -70 to 50", 50, -70, 0, [](CWarManager& m, int s, int n) { m.SetAttackerMorale(s); m.AddAttackerMorale(n); return m.GetAttackerMorale(); }},
  };
  for (const Row& r : rows) EXPECT_EQ(r.apply(war, r.start, r.change), r.expected) << r.what;

  // One unit serves every row below, so a row sets its own start value first. The row that reads
  // the troop kind without an officer has to run before the one that calls SetBushou.
  CWarButai u;
  struct UnitRow {
    const char* what;
    int (*apply)(CWarButai&);
    int expected;
  };
  const UnitRow unitRows[] = {
      {"points 1500",
       [](CWarButai& b) {
         b.SetStratagemPoints(1500);
         return b.GetStratagemPoints();
       },
       999},
      {"points -3",
       [](CWarButai& b) {
         b.SetStratagemPoints(-3);
         return b.GetStratagemPoints();
       },
       0},
      {"merit 59990 + 100",
       [](CWarButai& b) {
         b.SetMerit(59990);
         return b.AddMerit(100);
       },
       60000},
      {"merit + INT_MAX",
       [](CWarButai& b) {
         // 10 + 0x7FFFFFFF does not fit in an int, so a sum taken first and limited afterwards
         // would overflow. The result must still be the upper limit of 60000.
         b.SetMerit(10);
         return b.AddMerit(0x7FFFFFFF);
       },
       60000},
      {"merit 5 - 10",
       [](CWarButai& b) {
         b.SetMerit(5);
         return b.SubMerit(10);
       },
       0},
      {"merit set 70000",
       [](CWarButai& b) {
         b.SetMerit(70000);
         return b.GetMerit();
       },
       60000},
      {"merit set -1",
       [](CWarButai& b) {
         b.SetMerit(-1);
         return b.GetMerit();
       },
       0},
      {"provocation 0 - 1",
       [](CWarButai& b) {
         // A count already at 0 stays there when a day is taken off, rather than turning negative.
         b.SetProvocationDays(0);
         b.DecProvocationDays();
         return b.GetProvocationDays();
       },
       0},
      {"provocation set -4",
       [](CWarButai& b) {
         b.SetProvocationDays(-4);
         return b.GetProvocationDays();
       },
       0},
      {"effective troop kind without an officer", [](CWarButai& b) { return b.GetEffectiveHeika(); }, -1},
      {"effective troop kind of the none officer",
       [](CWarButai& b) {
         b.SetBushou(nullptr);
         return b.GetEffectiveHeika();
       },
       -1},
  };
  for (const UnitRow& r : unitRows) EXPECT_EQ(r.apply(u), r.expected) << r.what;
}

TEST(WarManager, ArmiesForcesAndEntryCities) {
  WarWorld w;
  CWarManager& war = w.War();
  const Cities c = PickCities(w.Data());
  ASSERT_NE(c.defended, nullptr);
  // Kind 3 holds the defended city and kind 0 the attacker's. The entry numbers and arrival bases
  // checked below are worked out from these two.
  war.SetArmyToshi(3, c.defended);
  war.SetArmyToshi(0, c.attacking);
  // Kind 1's city belongs to someone else: the reinforcements still fight
  // for the attacker's force.
  CToshi* other = nullptr;
  for (int i = 0; i < kToshiCount && !other; ++i) {
    CToshi* t = w.Data().GetToshi(i);
    // The owner only has to differ from the attacker's, so it may even be the defender's force.
    // That makes the next check strict: kind 1 must not take its force from its own city.
    if (IsValidToshi(t) && t->GetKunshu() != c.attacking->GetKunshu() && t != c.defended) other = t;
  }
  ASSERT_NE(other, nullptr);
  war.SetArmyToshi(1, other);
  EXPECT_EQ(war.GetArmyKunshu(1), c.attacking->GetKunshu());
  EXPECT_EQ(war.GetArmyKunshu(4), c.defended->GetKunshu());
  struct EntryRow {
    int number;
    CToshi* city;
  };
  // The rows test both ends of each range: 1 to 10 is the defended city, 11 to 20 the attacking
  // one, and 21 to 80 gives ten numbers to each of the six neighbour slots. For 80, (80 - 21) / 10
  // = 5, the last slot; 0 and 81 fall outside and give the none city.
  const EntryRow entries[] = {
      {-1, NoneToshi()},      {0, NoneToshi()},     {1, c.defended},  {10, c.defended},
      {11, c.attacking},      {20, c.attacking},    {21, c.defended->GetNeighbour(0)},
      {80, c.defended->GetNeighbour(5)}, {81, NoneToshi()},
  };
  for (const EntryRow& r : entries) EXPECT_EQ(war.GetEntryToshi(r.number), r.city) << r.number;
  // A neighbour's city sets its army's arrival base.
  const int slot = c.defended->GetNeighbourSlot(c.attacking);
  war.SetArmyToshi(4, c.attacking);
  // The base is the first entry number of that neighbour's block of ten: slot 2, for example,
  // would give 41. The none city has no slot and gives -1.
  EXPECT_EQ(war.GetArrivalBase(4), 21 + 10 * slot);
  war.SetArmyToshi(5, NoneToshi());
  EXPECT_EQ(war.GetArrivalBase(5), -1);
}

TEST(WarManager, CampaignFlagsAndRecords) {
  WarWorld w;
  CWarManager& war = w.War();
  // Event flags run from 0 to 63. The calls with 70 and -1 must be ignored, and 63 is the last one
  // that is kept.
  war.SetCampaignEvent(70);
  war.SetCampaignEvent(-1);
  war.SetCampaignEvent(63);
  EXPECT_FALSE(war.IsCampaignEvent(64));
  EXPECT_FALSE(war.IsCampaignEvent(70));
  EXPECT_TRUE(war.IsCampaignEvent(63));
  war.SetCampaignCounter(1);
  war.DecCampaignCounter();
  // The second step down finds the counter at 0 and leaves it there.
  war.DecCampaignCounter();
  EXPECT_EQ(war.GetCampaignCounter(), 0);
  war.SaveMusic(5);
  // A second save does not replace the first: the music saved as 5 is still there after 7 is
  // offered.
  war.SaveMusic(7);
  EXPECT_EQ(war.GetSavedMusic(), 5);

  // Fills every slot in order, so slot i holds kind i % 32 for side 0. Kind 5 therefore sits in
  // slots 5, 37 and 69.
  for (int i = 0; i < kWarSakuryakuSlots; ++i) war.AddSakuryaku(i % 32, 0, -1, -1);
  // The table is full, so this record is dropped and the next line must not find it.
  war.AddSakuryaku(7, 3, -1, -1);
  EXPECT_FALSE(war.HasSakuryaku(7, 3));
  // Takes away the first match, slot 5, and leaves the same kind in slots 37 and 69. The freed
  // slot is what lets kind 7 of side 3 in further down.
  war.RemoveSakuryaku(5, 0);
  EXPECT_EQ(war.GetSakuryaku(5)->GetKind(), -1);
  EXPECT_EQ(war.GetSakuryaku(5)->GetFlags(), CWarSakuryaku::GetSakuryakuClass(5));  // flags stay
  war.AddSakuryaku(7, 3, -1, -1);
  EXPECT_TRUE(war.HasSakuryaku(7, 3));
  EXPECT_EQ(war.GetSakuryaku(5)->GetOwner(), 3);
  // The list of every valid record reaches every slot.
  CWarSakuryakuList all(10);
  // The 10 given to the constructor is no upper limit: the list grows to hold the 90 records.
  EXPECT_EQ(all.SetAll(), 90);
  EXPECT_EQ(all.GetAt(89)->GetId(), 89);
  // Traps count as laid from their class bits, so only the attacker's
  // strategies go: 15 traps of kinds 0-4 and the defender's record stay.
  war.ClearUnlaidSakuryaku(0);
  // Kinds 0 to 4 stand in slots 0-4, 32-36 and 64-68, which makes 15. The record of side 3 in slot
  // 5 brings the count to 16, and slot 64 is the first of the last group.
  EXPECT_EQ(all.SetAll(), 16);
  EXPECT_TRUE(war.GetSakuryaku(64)->IsSet());
}

TEST(WarManager, AddingUnitsAndTheirRoles) {
  WarWorld w;
  CWarManager& war = w.War();
  CBushou* chief = w.Officer(0);
  CBushou* advisor = w.Officer(1);
  CBushou* plain = w.Officer(2);
  CBushou* reinforcement = w.Officer(3);
  // The marks have to be set before AddButai, which takes the unit's role from them: commander
  // gives 0, advisor 1, neither gives 2. The reinforcement gets role 0 as well, which the search
  // for the commander-in-chief must pass over.
  chief->SetWarCommander();
  advisor->SetWarAdvisor();
  reinforcement->SetWarCommander();
  ASSERT_EQ(war.AddButai(chief, 0), 1);
  ASSERT_EQ(war.AddButai(advisor, 0), 1);
  ASSERT_EQ(war.AddButai(plain, 0), 1);
  ASSERT_EQ(war.AddButai(reinforcement, 1), 1);
  const CWarButai* u = war.GetButai(2);
  EXPECT_EQ(war.GetButai(0)->GetRole(), 0);
  EXPECT_EQ(war.GetButai(1)->GetRole(), 1);
  EXPECT_EQ(u->GetRole(), 2);
  EXPECT_EQ(u->GetState(), kButaiWaiting);
  EXPECT_EQ(u->GetStamina(), 100);
  EXPECT_EQ(u->GetSlot(), 2);
  EXPECT_EQ(u->GetStartTraining(), 60);
  // Waiting units stand off the map, and nothing is found there.
  EXPECT_EQ(u->GetPos(), CWarMapPos(-1, -1));
  EXPECT_EQ(war.GetButaiAt(-1, -1), nullptr);
  EXPECT_FALSE(war.IsEnemyAt(-1, -1, war.GetButai(3)));
  EXPECT_FALSE(war.IsAllyAt(-1, -1, war.GetButai(0)));
  // Only kinds 0 and 3 have a commander-in-chief: the role-0 reinforcement
  // is nobody's.
  EXPECT_EQ(war.FindAttackerSoudaishouSlot(true), 0);
  // With false the search takes only units on the field, with true also those waiting or out. A
  // search that finds nobody returns 50, one past the last slot.
  EXPECT_EQ(war.FindAttackerSoudaishouSlot(false), 50);  // nobody is on the field yet
  war.GetButai(0)->SetState(kButaiOut);
  EXPECT_EQ(war.FindAttackerSoudaishouSlot(true), 0);
  // The unit keeps its slot and role but has lost its officer, and that alone takes it out of the
  // search.
  war.GetButai(0)->SetBushou(NoneBushou());
  EXPECT_EQ(war.FindAttackerSoudaishouSlot(true), 50);
  EXPECT_EQ(war.GetAttackerSoudaishou(true), NoneBushou());
  EXPECT_EQ(war.GetAttackerSoudaishouButai(true), nullptr);
  // The marks belong to the officers and not to the units, so they would outlast this war and give
  // roles to the units that the same officers lead below.
  chief->ClearWarCommander();
  advisor->ClearWarAdvisor();
  reinforcement->ClearWarCommander();

  // The 51st unit finds no slot.
  CWarManager& full = *CreateWarManager();
  DestroyWarManager();
  // CreateWarManager hands back the existing manager while there is one, so the old one must be
  // destroyed first to get fifty empty slots. References taken before that no longer point to a
  // live manager.
  CWarManager& fresh = *CreateWarManager();
  (void)full;
  int made = 0;
  // AddButai returns 1 for a unit made and 0 when no slot is left, so the sum counts the units.
  // Twenty officers are used in turn, as one officer may lead several units here.
  for (int i = 0; i < 51; ++i) made += fresh.AddButai(w.Officer(i % 20), i < 25 ? 0 : 3);
  EXPECT_EQ(made, 50);
  EXPECT_EQ(fresh.AddButai(w.Officer(0), 0), 0);
}

TEST(WarUnit, StartingPointsMobilityAndOrderKeys) {
  WarWorld w;
  CWarManager& war = w.War();
  // A ruler with intelligence 90: 30 + 100 + 60.
  CBushou* ruler = nullptr;
  for (int i = 0; i < kBushouCount && !ruler; ++i)
    if (IsValidBushou(w.Data().GetBushou(i)) && w.Data().GetBushou(i)->IsKunshu()) ruler = w.Data().GetBushou(i);
  ASSERT_NE(ruler, nullptr);
  // Both the current and the base value are set, and the assertion below makes sure that 90 is
  // what the unit will read when its points are worked out.
  ruler->SetAbilityRaw(1, 90);
  ruler->SetBaseAbilityRaw(1, 90);
  ASSERT_EQ(ruler->GetIntelligence(), 90);
  CWarButai* r = w.Unit(ruler, 3);
  EXPECT_EQ(r->GetStratagemPoints(), 190);
  CWarButai* wise = w.Unit(w.Officer(0, 60, 100), 0);
  EXPECT_EQ(wise->GetStratagemPoints(), 96);

  // 騎兵 and 步兵 of equal intelligence and soldiers: the cavalry's key is
  // two million higher (minus the slot difference).
  CWarButai* cavalry = w.Unit(w.Officer(1, 60, 70, 3000, 60, 2), 0);
  CWarButai* foot = w.Unit(w.Officer(2, 60, 70, 3000, 60, 0), 0);
  CWarButai* thinFoot = w.Unit(w.Officer(3, 60, 70, 2000, 60, 0), 0);
  cavalry->ComputeOrderKey();
  foot->ComputeOrderKey();
  // The slot is part of the key, so its difference has to be added to the two million. If the
  // cavalry stood in slot 2 and the foot in slot 3, the keys would differ by 1999999.
  EXPECT_EQ(cavalry->GetActionOrder() - foot->GetActionOrder(), 2000000 + cavalry->GetSlot() - foot->GetSlot());
  thinFoot->ComputeOrderKey();
  // Soldiers lower the key: with 2000 against 3000 men the smaller unit comes out about a thousand
  // higher.
  EXPECT_GT(thinFoot->GetActionOrder(), foot->GetActionOrder());

  struct MobilityRow {
    const char* what;
    int training, heika, start;
    std::uint32_t marks;
    int expected;
  };
  // Cavalry at training 100 is raised from 0 to 13, and having waited makes that 14, while a start
  // of 15 stays at 15. The held mark gives 0 whatever the start, and the last row shows that a
  // weaker computed value does not lower the 12 already there.
  const MobilityRow rows[] = {
      {"held", 100, 2, 9, kMarkHeld, 0},
      {"騎兵 training 100", 100, 2, 0, 0, 13},
      {"waited at 15", 100, 2, 15, kMarkWaited, 15},
      {"waited at 13", 100, 2, 0, kMarkWaited, 14},
      {"never drops", 0, 7, 12, 0, 12},
  };
  CBushou* b = w.Officer(5);
  // This unit stands outside the manager's slots, so the rows can change it without touching the
  // war.
  CWarButai unit;
  unit.SetBushou(b);
  for (const MobilityRow& row : rows) {
    b->SetTrainingRaw(row.training);
    b->SetHeika(row.heika);
    unit.SetMobility(row.start);
    // Clears what the row before left behind; a held mark carried over would turn the next result
    // into 0.
    unit.ClearMark(0xFFFFFFFFu);
    unit.SetMark(row.marks);
    unit.UpdateMobility();
    EXPECT_EQ(unit.GetMobility(), row.expected) << row.what;
    // UpdateMobility uses the waited mark up, so the extra point is given for one turn and not
    // again on the next call.
    EXPECT_FALSE(unit.TestMark(kMarkWaited)) << row.what;
  }
  // A move that ends where it began has no direction and gives 0. The second call shows that start
  // and end need not be adjacent cells.
  unit.SetFacingFromMove(3, 3, 3, 3);
  EXPECT_EQ(unit.GetDirection(), 0);
  unit.SetFacingFromMove(3, 3, 2, 9);
  EXPECT_EQ(unit.GetDirection(), 3);
  // Tables give neutral values outside their rows.
  EXPECT_EQ(CWarButai::BaseMobilityOf(8), 0);
  EXPECT_EQ(CWarButai::OrderPriorityOf(-1), 0);
  // A unit without an officer has no soldiers and no troop kind, and its order key is 0 rather
  // than a value built from its slot.
  CWarButai empty;
  EXPECT_EQ(empty.GetHeishi(), 0);
  EXPECT_EQ(empty.GetHeika(), -1);
  empty.ComputeOrderKey();
  EXPECT_EQ(empty.GetActionOrder(), 0);
  (void)war;
}

TEST(WarManager, ActionOrderNumbersAndTies) {
  WarWorld w;
  CWarManager& war = w.War();
  // Nothing at all: nothing changes.
  war.AssignActionOrder();
  EXPECT_EQ(war.GetButai(0)->GetActionOrder(), 0);
  // Equal keys (slot - soldiers the same): the collection order stands.
  CWarButai* a = w.Unit(w.Officer(0, 60, 50, 1000), 0);
  CWarButai* d = w.Unit(w.Officer(1, 60, 50, 1001), 3);
  CWarButai* reinforcement = w.Unit(w.Officer(2, 60, 99, 1000), 1);
  // The -7 is a marker: it shows below whether the numbering touched this unit.
  reinforcement->SetActionOrder(-7);
  // Only waiting units: the defender's regular army, then the attacker's;
  // the reinforcements are not numbered.
  war.AssignActionOrder();
  EXPECT_EQ(d->GetActionOrder(), 1);
  EXPECT_EQ(a->GetActionOrder(), 2);
  EXPECT_EQ(reinforcement->GetActionOrder(), -7);
  // On the field: slot order among equal keys; intelligence outranks them.
  for (CWarButai* u : {a, d, reinforcement}) u->SetState(kButaiOnField);
  war.AssignActionOrder();
  // Intelligence 99 puts the reinforcement first once it is on the field. The tied pair now goes
  // by slot, attacker before defender, the reverse of the order while they waited.
  EXPECT_EQ(reinforcement->GetActionOrder(), 1);
  EXPECT_EQ(a->GetActionOrder(), 2);
  EXPECT_EQ(d->GetActionOrder(), 3);
}

TEST(WarManager, LeaderTiesOfWisdomAndMerit) {
  WarWorld w;
  CWarManager& war = w.War();
  CWarButai* first = w.Unit(w.Officer(0, 60, 80), 0, 1, 1);
  CWarButai* second = w.Unit(w.Officer(1, 60, 80), 0, 2, 1);
  w.Unit(w.Officer(2, 60, 70), 0, 3, 1);
  // Equal intelligence goes to the later slot, whereas equal merit further down goes to the
  // earlier one. A change to either comparison, such as > to >=, would swap the winner.
  EXPECT_EQ(war.FindWisestSlot(0, false), second->GetSlot());
  EXPECT_EQ(war.FindWisestSlot(3, false), 50);
  EXPECT_EQ(war.GetWisestBushou(3, false), NoneBushou());
  first->GetBushou()->SetStatusIppan();
  second->GetBushou()->SetStatusIppan();
  first->GetBushou()->SetMeritRaw(500);
  second->GetBushou()->SetMeritRaw(500);
  EXPECT_EQ(war.FindTopMeritSlot(0), first->GetSlot());
  // Without commander or staff officer the side's leader is the top merit.
  EXPECT_EQ(war.FindSideLeaderSlot(0), first->GetSlot());
  // A null unit has no side and so no enemy leader; the answer is the none officer.
  EXPECT_EQ(war.GetEnemyLeader(nullptr), NoneBushou());
}

TEST(WarManager, ResultPrecedence) {
  struct Row {
    const char* what;
    // Changes one undecided war into the case under test. The rulers come last in the argument
    // list, although they hold the first two slots.
    void (*setup)(WarWorld&, CWarManager&, CWarButai* atk, CWarButai* def, CWarButai* atkRuler, CWarButai* defRuler);
    int expected;
  };
  const Row rows[] = {
      {"nothing decided", [](WarWorld&, CWarManager&, CWarButai*, CWarButai*, CWarButai*, CWarButai*) {}, -1},
      {"both rulers lost: the earlier slot decides",
       [](WarWorld&, CWarManager&, CWarButai*, CWarButai*, CWarButai* ar, CWarButai* dr) {
         ar->SetState(kButaiCaptured);
         dr->SetState(kButaiOut);
       },
       5},
      {"both morales 0: the attacker's first",
       [](WarWorld&, CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) {
         m.SetAttackerMorale(0);
         m.SetDefenderMorale(0);
       },
       7},
      {"no regular attacker, reinforcements on the field",
       [](WarWorld& w, CWarManager&, CWarButai* a, CWarButai*, CWarButai* ar, CWarButai*) {
         a->SetState(kButaiOut);
         // The ruler waits instead of being out, because a lost ruler would decide the war before
         // the missing army is looked at. The defender's row below does the same.
         ar->SetState(kButaiWaiting);
         w.Unit(w.Officer(7), 1, 9, 9);
       },
       8},
      {"defender's regular army gone", [](WarWorld&, CWarManager&, CWarButai*, CWarButai* d, CWarButai*,
                                          CWarButai* dr) { d->SetState(kButaiOut), dr->SetState(kButaiWaiting); },
       3},
      {"days out", [](WarWorld&, CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) { m.SetDaysLeft(0); },
       9},
      {"ruler withdrew", [](WarWorld&, CWarManager&, CWarButai*, CWarButai*, CWarButai*, CWarButai* dr) {
         dr->SetState(kButaiWithdrawn);
       },
       1},
  };
  for (const Row& r : rows) {
    // Each row gets a new world, since the setups change states, morale and days that would decide
    // the following rows as well.
    WarWorld w;
    CWarManager& war = w.War();
    // A fresh manager starts with both morales at 0, which by itself decides the war, so they must
    // be raised before the result is asked for.
    war.SetAttackerMorale(50);
    war.SetDefenderMorale(50);
    CBushou* rulers[2] = {};
    int found = 0;
    for (int i = 0; i < kBushouCount && found < 2; ++i)
      if (IsValidBushou(w.Data().GetBushou(i)) && w.Data().GetBushou(i)->IsKunshu()) rulers[found++] = w.Data().GetBushou(i);
    // The units are made in this order so that the attacker's ruler takes slot 0 and the
    // defender's slot 1. The row where both are lost depends on it.
    CWarButai* ar = w.Unit(rulers[0], 0, 0, 0);
    CWarButai* dr = w.Unit(rulers[1], 3, 0, 1);
    CWarButai* a = w.Unit(w.Officer(0), 0, 1, 0);
    CWarButai* d = w.Unit(w.Officer(1), 3, 1, 1);
    r.setup(w, war, a, d, ar, dr);
    // DecideResult returns 1 when it reaches a result and 0 when the war goes on, in which case
    // the stored result stays -1.
    EXPECT_EQ(war.DecideResult(), r.expected >= 0 ? 1 : 0) << r.what;
    EXPECT_EQ(war.GetResult(), r.expected) << r.what;
  }
}

TEST(WarManager, CombatValues) {
  WarWorld w;
  CWarManager& war = w.War();
  war.SetAttackerMorale(50);
  war.SetDefenderMorale(50);
  CWarButai* elephants = w.Unit(w.Officer(0, 80, 50, 4000, 60, 7), 0, 1, 1);
  CWarButai* foot = w.Unit(w.Officer(1, 80, 50, 4000, 60, 0), 3, 2, 1);
  struct BonusRow {
    const char* what;
    unsigned footEquipment;
    int attack, defence;  // of the elephants striking the foot
    int footAttack;       // of the foot striking the elephants
  };
  // The equipment on the foot turns the match round: the elephants' attack bonus falls from 40 to
  // 0, while the foot gains 40 both in defence and when it strikes back.
  const BonusRow rows[] = {
      {"plain tables", 0, 40, 0, 0},
      {"木獸 against 象兵", kSoubiMokujuu, 0, 40, 40},
  };
  for (const BonusRow& r : rows) {
    foot->GetBushou()->SetEquipment(r.footEquipment);
    EXPECT_EQ(war.GetAttackBonus(elephants, foot), r.attack) << r.what;
    EXPECT_EQ(war.GetDefenceBonus(elephants, foot), r.defence) << r.what;
    EXPECT_EQ(war.GetAttackBonus(foot, elephants), r.footAttack) << r.what;
  }
  EXPECT_EQ(CWarManager::GetAttackBonusOf(7, 9), CWarManager::GetAttackBonusOf(7, 0));  // out of rows reads row 0
  // Without a target there is no troop kind to compare, and the strike is worked out with the
  // plain value of 20.
  EXPECT_EQ(war.GetFieldAttackPower(foot, nullptr), war.ComputeStrikePower(foot, 20));
  // ((50 + ((4000/200 + 10) * 70 / 100) / 3) * (80 + 20)) / 40 + 1
  EXPECT_EQ(war.ComputeStrikePower(foot, 20), ((50 + (30 * 70 / 100) / 3) * 100) / 40 + 1);
  EXPECT_EQ(war.GetFieldAttackPower(nullptr, foot), 0);

  // A defender hit in mode 1 with a loss of 1 still loses 1.
  foot->GetBushou()->SetSoldiersRaw(12);
  foot->GetBushou()->SetTrainingRaw(30);
  foot->SetWounded(0);
  war.InflictCasualties(foot, nullptr, 1);
  EXPECT_EQ(foot->GetHeishi(), 11);
  // The lost soldier is counted among the wounded, which is why that count was set to 0
  // beforehand.
  EXPECT_EQ(foot->GetWounded(), 1);

  // An allied cause earns nothing; an enemy a tenth.
  CWarButai* ally = w.Unit(w.Officer(2), 3, 3, 1);
  foot->GetBushou()->SetSoldiersRaw(5000);
  foot->LoseHeishi(ally, 1000, true);
  EXPECT_EQ(ally->GetMerit(), 0);
  foot->LoseHeishi(elephants, 1000, true);
  EXPECT_EQ(elephants->GetMerit(), 100);
  // Both losses are taken in full, 5000 - 1000 - 1000, although only the enemy's earned merit.
  EXPECT_EQ(foot->GetHeishi(), 3000);
}

TEST(WarManager, WallRecoveryAndMerit) {
  WarWorld w;
  CWarManager& war = w.War();
  const Cities c = PickCities(w.Data());
  war.SetArmyToshi(3, c.defended);
  struct Row {
    int castle, now, expected;
  };
  // The castle's value is the ceiling: a wall at 100 comes down to 30, and one at 0 rises to 60
  // under a ceiling of 100 but only to 5 under a ceiling of 5.
  for (const Row& r : {Row{30, 100, 30}, Row{100, 0, 60}, Row{5, 0, 5}}) {
    war.SetCastleDefence(r.castle);
    c.defended->SetDefence(r.now);
    war.RecoverCityWall();
    EXPECT_EQ(c.defended->GetDefence(), r.expected) << r.castle << " " << r.now;
  }
  c.defended->SetDefence(0);
  // Starts at -1 so that the 4 written through the reference can be told from a value left alone.
  int result = -1;
  EXPECT_EQ(war.CheckWallBroken(result), 1);
  EXPECT_EQ(result, 4);
  // An undecided war pays no merit.
  CWarButai* u = w.Unit(w.Officer(0), 0, 1, 1);
  u->GetBushou()->SetStatusIppan();
  u->SetMerit(5000);
  war.AwardWarMerit();
  EXPECT_EQ(u->GetBushou()->GetMerit(), 0);
  war.SetResult(2);
  u->SetMeritRank(1);
  war.AwardWarMerit();
  // 5000 / 100 is 50, so the officer ends at 360. The unit's 5000 points are still there because
  // the call in the undecided war did not use them up.
  EXPECT_EQ(u->GetBushou()->GetMerit(), 5000 / 100 + 10 + 300);
}

TEST(WarManager, SoldierSumsAreWide) {
  WarWorld w;
  CWarManager& war = w.War();
  for (int i = 0; i < 40; ++i) {
    CWarButai* u = w.Unit(w.Officer(i), 0, i % 20, i / 20);
    u->GetBushou()->SetSoldiersRaw(60000000);
  }
  // The sum is 2400000000, above the 2147483647 that an int holds, so both sums have to be added
  // up in a wider type.
  EXPECT_EQ(war.SumAttackerHeishi(), 40LL * 60000000);
  EXPECT_EQ(war.SumArmyHeishi(0, true), 40LL * 60000000);
  // Adding 299 before dividing by 300 rounds up, and the sum gives 8000000 here, well under the
  // int limit. A side without units still has class 1, not 0.
  EXPECT_EQ(war.AttackerStrengthClass(), 0x7FFFFFFF < (40LL * 60000000 + 299) / 300 ? 0x7FFFFFFF
                                                                                    : (40LL * 60000000 + 299) / 300);
  EXPECT_EQ(war.DefenderStrengthClass(), 1);
}

TEST(WarManager, SiegeOrderCountsAndSumsKeepToActiveUnitsOfOneSide) {
  WarWorld w;
  CWarManager& war = w.War();
  struct Row {
    int armyKind, order, soldiers;
    bool active;
  };
  // Side 0 takes in kinds 0 and 1, side 1 kinds 3 and 4. For side 0 and order 0 that means 100 +
  // 200; the 400 are left out because their unit only waits.
  const Row rows[] = {{0, 0, 100, true}, {1, 0, 200, true}, {0, 1, 300, true},
                      {0, 0, 400, false}, {3, 0, 50, true}, {4, 2, 70, true}};
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    CWarButai* u = w.Unit(w.Officer(i), rows[i].armyKind, i, 0);
    u->GetBushou()->SetSoldiersRaw(rows[i].soldiers);
    u->SetSiegeOrder(rows[i].order);
    if (!rows[i].active) u->SetState(kButaiWaiting);
  }
  EXPECT_EQ(war.CountSideBySiegeOrder(0, 0), 2);
  EXPECT_EQ(war.SumSideHeishiBySiegeOrder(0, 0), 300);
  EXPECT_EQ(war.CountSideBySiegeOrder(0, 1), 1);
  EXPECT_EQ(war.SumSideHeishiBySiegeOrder(0, 1), 300);
  EXPECT_EQ(war.CountSideBySiegeOrder(1, 0), 1);
  EXPECT_EQ(war.SumSideHeishiBySiegeOrder(1, 0), 50);
  EXPECT_EQ(war.SumSideHeishiBySiegeOrder(1, 2), 70);
  EXPECT_EQ(war.CountSideBySiegeOrder(0, 4), 0);
}

// Four attackers (a chief and his staff among them), a defender and a
// waiting unit; the fourth attacker leads `soldiers`.
void PlaceSixUnits(WarWorld& w, CBushou** chief, CBushou** staff, int soldiers) {
  *chief = w.Officer(0, 50, 50, 900);
  (*chief)->SetWarCommander();
  *staff = w.Officer(1, 50, 50, 800);
  (*staff)->SetWarAdvisor();
  // The order of these calls fixes the slots that the tests expect: 0 and 2 for the plain
  // attackers, 1 for the staff officer, 3 for the chief, 4 for the defender and 5 for the waiting
  // unit. Units on the field stand at x = slot + 1, y = 1.
  w.Unit(w.Officer(2, 90, 10, 3000), 0, 1, 1);
  w.Unit(*staff, 0, 2, 1);
  w.Unit(w.Officer(3, 90, 10, soldiers), 0, 3, 1);
  w.Unit(*chief, 0, 4, 1);
  w.Unit(w.Officer(4, 70, 20, 5000), 3, 5, 1);
  w.Unit(w.Officer(5, 70, 20, 5000), 4);  // waiting
}

TEST(WarUnitList, FixtureWarJoinsTheListsFiltersAndSorts) {
  WarWorld w;
  CWarManager& war = w.War();
  CBushou *chief, *staff;
  PlaceSixUnits(w, &chief, &staff, 3000);
  // The roles were taken over when the units were made, so clearing the officers' marks does not
  // disturb the role sort below.
  chief->ClearWarCommander();
  staff->ClearWarAdvisor();

  CWarButaiList list(10);
  EXPECT_EQ(list.SetAllIf0(IsActiveAttacker, 0), 4);
  // Each fill replaces what the list held. This one counts the waiting unit too, since the filter
  // asks for the side and not for the state.
  EXPECT_EQ(list.SetAllIf0(IsDefenderButai, 0), 2);
  EXPECT_EQ(list.SetAllIf0(IsWaitingKind4Butai, 0), 1);
  EXPECT_EQ(list.SetAllIf0(IsDefenderAllyButai, 0), 1);
  EXPECT_EQ(list.SetAllIf0(IsActiveButai, 0), 5);
  // The role sort: chief, staff, then by soldiers keeping slot order.
  list.SetAllIf0(IsAttackerButai, 0);
  list.Sort0(RoleKey, 0);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetAt(0)->GetRole(), 0);
  EXPECT_EQ(list.GetAt(1)->GetRole(), 1);
  // The plain attackers both lead 3000 here, so the tie leaves them in slot order.
  EXPECT_EQ(list.GetAt(2)->GetSlot(), 0);
  EXPECT_EQ(list.GetAt(3)->GetSlot(), 2);
  // War ability, descending, equal keys in slot order.
  list.SetAllIf0(IsActiveButai, 0);
  list.Sort0(WarAbilityKey, 0);
  EXPECT_EQ(list.GetAt(0)->GetSlot(), 0);
  EXPECT_EQ(list.GetAt(1)->GetSlot(), 2);
  EXPECT_EQ(list.GetAt(2)->GetSlot(), 4);
  // Distance to a cell, ascending.
  ListArg block[3] = {0, 5, 1};
  // The last argument chooses ascending order, where the sorts above pass 0 for descending. The
  // block names cell (5, 1), where the defender stands, so its distance of 0 comes first.
  list.Sort(CellDistanceKey, block, 1);
  EXPECT_EQ(list.GetAt(0)->GetPos(), CWarMapPos(5, 1));
  EXPECT_EQ(war.GetButaiAt(5, 1), list.GetAt(0));
  EXPECT_TRUE(war.IsEnemyAt(5, 1, war.GetButai(0)));
  EXPECT_TRUE(war.IsAllyAt(2, 1, war.GetButai(0)));
  EXPECT_FALSE(war.IsButaiAt(0, 0));
}

// The war's own fills: one filter and key each, and a fill asked after the
// war ended finds nothing rather than starting a war.
TEST(WarUnitList, TheWarsFillsUseOneFilterAndKeyAndMakeNoWar) {
  {
    WarWorld w;
    CBushou *chief, *staff;
    PlaceSixUnits(w, &chief, &staff, 4000);
    std::vector<int> slots;
    for (CWarButai* u : WarButaiWhere(ArmyKindFilter(0), RoleKey, 0)) slots.push_back(u->GetSlot());
    // The fourth attacker leads 4000 in this war, so slot 2 now comes before slot 0 with its 3000.
    EXPECT_EQ(slots, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(WarButaiWhere(ActiveSideFilter(3)).size(), 1u);
    // Side -1 stands for both sides: four attackers and the one defender on the field.
    EXPECT_EQ(WarButaiWhere(ActiveSideFilter(-1)).size(), 5u);
    EXPECT_EQ(WarButaiWhere(WaitingKindFilter(4)).size(), 1u);
    EXPECT_TRUE(WarButaiWhere(ActiveKindFilter(4)).empty());
    EXPECT_TRUE(WarButaiWhere(ActiveKindFilter(6)).empty()) << "no such army kind";
  }
  DestroyWarManager();
  CWarButaiList list(5);
  // The fill has to ask whether a war exists before it touches the list's elements, because
  // reading an element creates the manager.
  EXPECT_EQ(FillWarButaiList(list, IsActiveButai, ActionOrderKey, 1), 0);
  EXPECT_FALSE(WarManagerExists());
}

TEST(WarManagerSingleton, LifeCycle) {
  DestroyWarManager();
  EXPECT_EQ(GetWarManager(), nullptr);
  EXPECT_FALSE(WarManagerExists());
  // Destroying twice in a row is allowed and does nothing the second time.
  DestroyWarManager();
  CWarManager* made = CreateWarManager();
  EXPECT_EQ(CreateWarManager(), made);
  DestroyWarManager();
  // A list asks for its elements through the accessor that makes the war.
  CWarButaiList list(5);
  CGameObject* first = list.GetElement(0);
  ASSERT_TRUE(WarManagerExists());
  EXPECT_EQ(first, GetWarManager()->GetButai(0));
  EXPECT_EQ(GetWarManager()->GetDaysLeft(), 30);
  // Past the last slot the list gives null, even though the manager now exists.
  EXPECT_EQ(list.GetElement(50), nullptr);
  DestroyWarManager();
}

TEST(WarTables, NamesAndValuesAndNeutralRows) {
  // Rows 15 and 31 are the last ones of their tables. An index outside, such as 16 or -1, reads as
  // 0, and names outside their tables are empty strings rather than null.
  EXPECT_EQ(GetStratagemCost(15), 100);
  EXPECT_EQ(GetStratagemMerit(11), 0);
  EXPECT_EQ(GetStrategyMerit(5), 200);
  EXPECT_EQ(GetStrategyMerit(31), 100);
  EXPECT_EQ(GetStratagemCost(16), 0);
  EXPECT_EQ(GetStrategyMerit(-1), 0);
  EXPECT_STREQ(CWarManager::GetArmyKindName(6), "");
  EXPECT_STREQ(CWarManager::GetPlanName(-1), "");
}

TEST(WarUnitColumns, OperationsHideTheOrderAndNoOfficerShowsDashes) {
  WarWorld w;
  CWarManager& war = w.War();
  CWarButai* u = w.Unit(w.Officer(0), 0, 1, 1);
  u->SetActionOrder(3);
  CString text;
  u->GetColumnText(4, text);
  EXPECT_STREQ(text.GetString(), "3");
  war.SetFlag(kWarOperations);
  u->GetColumnText(4, text);
  EXPECT_STREQ(text.GetString(), "--");
  // The flag hides the order from the column's value as well as its text, so sorting by this
  // column cannot reveal it. The name column is not affected.
  EXPECT_EQ(u->GetColumnValue(4), -1);
  u->GetColumnText(0, text);
  EXPECT_STREQ(text.GetString(), u->GetBushou()->GetName());
  CWarButai empty;
  empty.GetColumnText(0, text);
  EXPECT_STREQ(text.GetString(), "---");
  EXPECT_EQ(empty.GetColumnValue(27), -1);
  empty.GetColumnText(40, text);
  // Column 40 gives its own fixed text instead of the dashes that the name column shows for a
  // missing officer.
  EXPECT_STREQ(text.GetString(), kTextNo);
}

TEST(WarNoneObjects, TheNoneUnitIsInvalidAndTheUnitOfficerReaderFindsOnlyAUnitsOfficer) {
  // Checked before a WarWorld is made: the none unit does not need a war.
  EXPECT_FALSE(IsValidWarButai(NoneWarButai()));
  WarWorld w;
  CWarButai* u = w.Unit(w.Officer(0), 0, 1, 1);
  EXPECT_EQ(GetWarButaiOfficer(u), u->GetBushou());
  // The reader accepts game objects of other kinds, so a city must give the none officer instead
  // of being read as if it were a unit.
  EXPECT_EQ(GetWarButaiOfficer(w.Data().GetToshi(0)), NoneBushou());
}

}  // namespace
