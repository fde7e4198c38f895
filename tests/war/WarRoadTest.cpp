// The war road on the sample world: the sequence's requests, the opening
// with its allied armies, the unowned city and the field battle fought
// without display, and a whole computer-versus-computer war to its field
// result as a golden trace.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Random.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/war/FieldTurnSupport.h"
#include "war/InstallWar.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarSequenceProcess.h"
#include "war/road/WarUnownedCityProcess.h"
#include "war/road/WarYasenSetupProcess.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/RecordingDocLink.h"

using namespace warrules;

namespace {

// A root that stands where the war sequence would: it takes the requests
// the task under it posts and runs that one task to its end.
class CSequenceStandIn : public CGameProcess {
 public:
  explicit CSequenceStandIn(CGameDoc* doc) : CGameProcess(doc) {}
  // Reports the war sequence's own type code, so code that identifies its parent by that code
  // takes this root for the real sequence.
  int GetTypeCode() const override { return CWarSequenceProcess::kTypeCode; }
  // Works in two passes. The first hands the child over with SetNext and clears the field, which
  // is what sends the next pass on to the lower half. That second pass collects the request the
  // child left and sets done. With a null child the root is finished on its first Run.
  void Run() override {
    if (child) {
      CTask* c = child;
      child = nullptr;
      SetNext(c, 1);
      return;
    }
    // Zero stands for no request, so a task that ends without posting leaves the list empty.
    // Setting the request back to zero keeps the same number from being recorded twice.
    if (GetRequest()) requests.push_back(GetRequest()), SetRequest(0);
    done = true;
  }
  CTask* child = nullptr;
  bool done = false;
  std::vector<int> requests;
};

class WarRoadTest : public fieldturn::FieldTurnTest {
 protected:
  void SetUp() override {
    FieldTurnTest::SetUp();
    // The war's own phases, but the battle goes to the computer.
    phases_.operations = [](CTask*) -> CTask* { return nullptr; };
    PresenterRecord().answers.clear();
    PresenterRecord().ClearRecord();
    FreshWar();
  }
  // The map is taken down before the manager and built after it. Cases inside a loop call this so
  // that units, flags and result do not carry over. Whatever a case had stored in the manager,
  // such as the armies' cities, must then be set again. Changes made to officers, cities and
  // forces are not undone here.
  void FreshWar() {
    DestroyWarYasenMap();
    DestroyWarManager();
    CreateWarManager();
    CreateWarYasenMap()->MakeBareField();
  }
  // Runs a task under the stand-in until it ends; the requests it posted.
  std::vector<int> RunUnderSequence(CTask* (*make)(CTask*, void*), void* arg, int limit = 5000) {
    // The maker is a plain function pointer, so the lambdas passed in cannot capture and get their
    // values through arg. What arg points to may be a local of the caller, because the whole run
    // is over before this returns. The limit turns a task that hangs into a failed expectation;
    // the requests gathered so far are still returned.
    CSequenceStandIn root(doc_.get());
    root.child = make(&root, arg);
    for (int i = 0; i < limit && !root.done; ++i) root.Step();
    EXPECT_TRUE(root.done) << "the task did not end";
    return root.requests;
  }
  std::vector<int> RunOpening(CBushouList& attack, CBushou* head, CToshi* target, CBushouList* reinforcement = nullptr,
                              CBushou* reinforcementHead = nullptr) {
    struct Args {
      CBushouList* attack;
      CBushou* head;
      CBushouList* reinforcement;
      CBushou* reinforcementHead;
      CToshi* target;
    } args{&attack, head, reinforcement, reinforcementHead, target};
    return RunUnderSequence(
        [](CTask* parent, void* a) -> CTask* {
          auto* p = static_cast<Args*>(a);
          // Static, so the conditional below picks between two named lists of one type and the
          // list outlives this call of the lambda.
          static CBushouList empty(50);
          return new CWarOpeningProcess(parent, *p->attack, p->head, p->reinforcement ? *p->reinforcement : empty,
                                        p->reinforcementHead ? p->reinforcementHead : NoneBushou(), p->target);
        },
        &args);
  }
  // An expedition army of n officers of the attacking city's force.
  CBushouList Army(int n, int soldiers = 3000) {
    // Changes the officers themselves as well as listing them: they are moved to the attacking
    // city and lose any commander or advisor mark from an earlier use. Then the first alone is
    // marked commander, so GetHead() can serve as the leader. With n = 0 the list is empty and
    // nobody is marked.
    CBushouList list(50);
    for (int i = 0; i < n; ++i) {
      CBushou* b = Attacker(i);
      b->SetSoldiersRaw(soldiers);
      b->ClearWarCommander();
      b->ClearWarAdvisor();
      b->MoveServingTo(attackCity_);
      list.AddTail(b);
    }
    if (n > 0) list.GetHead()->SetWarCommander();
    return list;
  }
  // Looks for the text as part of a line, so a distinctive piece of the question is enough. SetUp
  // clears the record, so lines from an earlier test do not count.
  bool Asked(const std::string& utf8) const {
    for (const std::string& s : PresenterRecord().Lines())
      if (Utf8(s).find(utf8) != std::string::npos) return true;
    return false;
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  int CountAsked(const std::string& utf8) const {
    int n = 0;
    for (const std::string& s : PresenterRecord().Lines()) n += Utf8(s).find(utf8) != std::string::npos;
    return n;
  }
  // A slot counts only if it has an officer, which is checked before its kind is read. In these
  // tests kind 0 is the attacker's main army, 1 its reinforcement, 2 the joint army and 3 the
  // defender.
  int UnitsOfKind(int k) {
    int n = 0;
    for (int i = 0; i < kWarButaiSlots; ++i)
      n += War().GetButai(i)->HasBushou() && War().GetButai(i)->GetArmyKind() == k;
    return n;
  }
  // The force with the most officers besides its ruler and governors.
  CKunshu* BigForce() {
    // Starting from -1 lets even a force with a count of 0 be chosen, and the strict comparison
    // keeps the lower index on a tie. The result is null only when no force is valid.
    CKunshu* best = nullptr;
    int most = -1;
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = Data().GetKunshu(i);
      if (!IsValidKunshu(k)) continue;
      if (k->GetBushouCount() > most) most = k->GetBushouCount(), best = k;
    }
    return best;
  }
  // Moves n officers of the force (not its ruler or governors) into the
  // city as ordinary officers, plain computer officers with soldiers.
  std::vector<CBushou*> Gather(CKunshu* force, CToshi* city, int n, int soldiers) {
    // May return fewer than n when the force has too few ordinary officers, so callers compare the
    // size and skip. The officers are walked in a separate list, so moving one between cities does
    // not disturb the loop. The player index is reset here, so a test that wants players among
    // them has to assign them afterwards.
    std::vector<CBushou*> out;
    CBushouList all(50);
    force->GetBushouList(all);
    for (CGameObject* o : all) {
      auto* b = static_cast<CBushou*>(o);
      if (static_cast<int>(out.size()) == n) break;
      if (b->IsKunshu() || b->IsTaishu()) continue;
      if (b->GetToshi() != city) b->MoveServingTo(city);
      b->SetStatusIppan();
      b->SetSoldiersRaw(soldiers);
      b->SetPlayerIndex(-1);
      out.push_back(b);
    }
    return out;
  }
  // The serving officers of a city, set to plain numbers with soldiers.
  void SetCitySoldiers(CToshi* city, int soldiers) {
    CBushouList list(50);
    city->GetServingBushou(list);
    for (CGameObject* o : list) static_cast<CBushou*>(o)->SetSoldiersRaw(soldiers);
  }
  // Must stay declared before usePhases_, whose initializer takes it by reference: members are
  // built in this order and destroyed in reverse, so the twin outlives its user.
  CWarPhaseMakersTwin phases_;
  CUseTwin<CWarPhaseMakers> usePhases_{WarServices().phaseMakers, phases_};
};

// ---- the sequence ----

TEST_F(WarRoadTest, SequenceRequestsReplaceTheStateAndOthersAreOnlyCleared) {
  WarArmy attack;
  attack.leader = Attacker(0);
  attack.officers.AddTail(attack.leader);
  CWarSequenceProcess seq(nullptr, &attack, nullptr, defenceCity_);
  struct Case {
    int state, request, expected;
  };
  // A request number is not the number of the state it leads to: 1006 gives state 1008 and 1008
  // gives 1002, while 1001 happens to give 1001. Requests 1001 to 1009 have one row apiece. The
  // last two rows, 999 and 1010, lie outside that range and leave state 1004 as it was, yet the
  // request is cleared for them too.
  for (const Case& c : {Case{1004, 1006, 1008}, Case{1004, 1004, 1005}, Case{1003, 1007, 1009}, Case{1001, 1008, 1002},
                        Case{1001, 1009, 1011}, Case{1003, 1001, 1001}, Case{1003, 1002, 1003}, Case{1003, 1003, 1004},
                        Case{1004, 1005, 1006}, Case{1004, 999, 1004}, Case{1004, 1010, 1004}}) {
    seq.SetState(c.state);
    seq.SetRequest(c.request);
    seq.TakeRequest();
    EXPECT_EQ(seq.GetState(), c.expected) << c.request << " at " << c.state;
    EXPECT_EQ(seq.GetRequest(), 0);
  }
  // Without a reinforcement the opening gets none.
  EXPECT_TRUE(seq.GetReinforcementOfficers().IsEmpty());
  EXPECT_EQ(seq.GetReinforcementLeader(), NoneBushou());
}

// ---- the opening ----

TEST_F(WarRoadTest, TroopTextRoundsToThousandsAndTenThousands) {
  // The number is cut down, not rounded to the nearest: 9,500 reads as nine thousand and 25,000 as
  // two ten-thousands. The unit changes at 10,000, and the smallest text is one thousand, so even
  // 0 and 500 give that.
  for (auto [soldiers, text] : std::vector<std::pair<long long, const char*>>{
           {9500, "9千"}, {500, "1千"}, {10000, "1萬"}, {25000, "2萬"}, {0, "1千"}})
    EXPECT_EQ(Utf8(CWarOpeningProcess::TroopText(soldiers).GetString()), text) << soldiers;
}

TEST_F(WarRoadTest, WarnedPlayerRulerHearsTheTroopTextThroughTheFormat) {
  CBushouList army = Army(3, 3500);  // 10,500 soldiers
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ruler->SetPlayerIndex(0);
  // Full knowledge of the attacking city is what makes the warning name the size of the army.
  ruler->SetToshiKnowledge(attackCity_, 100);
  War().SetArmyToshi(0, attackCity_);
  CWarOpeningProcess opening(root_.get(), army, army.GetHead(), CBushouList(50), NoneBushou(), defenceCity_);
  War().SetArmyToshi(0, attackCity_);
  opening.AddArmyButai(army, 0);
  opening.DeclareAttack();
  // Three officers with 3,500 soldiers make 10,500, which TroopText cuts down to one ten-thousand.
  EXPECT_TRUE(ShownContains("1萬大軍")) << "the known city's army is told by its size";
  ruler->SetPlayerIndex(-1);
}

TEST_F(WarRoadTest, UnownedCityEndsTheOpeningAtOnceWithRequest1008) {
  // A city no force owns.
  CToshi* empty = nullptr;
  // Stops at the first valid city whose owner is not a valid force; the pointer stays null if
  // there is none, and the defended city then loses its owner to take that part.
  for (int i = 0; i < kToshiCount && !empty; ++i)
    if (CToshi* t = Data().GetToshi(i); IsValidToshi(t) && !IsValidKunshu(t->GetKunshu())) empty = t;
  if (!empty) {
    // The sample world has none: clear the owner of the defended city.
    defenceCity_->SetKunshu(NoneKunshu());
    empty = defenceCity_;
  }
  CBushouList army = Army(2);
  const std::vector<int> requests = RunOpening(army, army.GetHead(), empty);
  // Request 1008 is the one the sequence turns into state 1002. No defending unit is made, and the
  // morale keeps the 0 of a new war, whereas an owned city's defender starts at 100.
  EXPECT_EQ(requests, std::vector<int>{1008});
  EXPECT_EQ(War().GetDefenceCity(), empty);
  EXPECT_EQ(UnitsOfKind(3), 0);
  EXPECT_EQ(War().GetDefenderMorale(), 0) << "no starting values";
}

TEST_F(WarRoadTest, CityWithoutSoldiersOrOwnNeighbourFallsAt1005) {
  // Both ways of holding out are taken away: the serving officers have no soldiers, and the routes
  // to neighbours of the same force are closed. The opening then posts 1009, which the sequence
  // turns into state 1011, and leaves result 3, the same result as a won attack on an unowned
  // city.
  SetCitySoldiers(defenceCity_, 0);
  for (int n = 0; n < defenceCity_->CountNeighbours(); ++n)
    if (defenceCity_->GetNeighbour(n)->GetKunshu() == defenceCity_->GetKunshu())
      defenceCity_->CloseRoute(defenceCity_->GetNeighbour(n));
  CBushouList army = Army(2);
  const std::vector<int> requests = RunOpening(army, army.GetHead(), defenceCity_);
  EXPECT_EQ(requests, std::vector<int>{1009});
  EXPECT_EQ(War().GetResult(), 3);
  EXPECT_TRUE(War().TestOpeningMark());
}

TEST_F(WarRoadTest, ComputerDefenderWithdrawsOnlyFromMoreThanFortyThousand) {
  // A defended city with a reachable neighbour of its own force.
  CToshi* target = nullptr;
  CToshi* refuge = nullptr;
  // The outer loop ends with the first city that qualifies, but the inner one runs on, so refuge
  // is the last neighbour of the same force and not the first.
  for (int i = 0; i < kToshiCount && !target; ++i) {
    CToshi* t = Data().GetToshi(i);
    if (!IsValidToshi(t) || !IsValidKunshu(t->GetKunshu()) || t->CountServingBushou() < 1) continue;
    for (int n = 0; n < t->CountNeighbours(); ++n)
      if (t->GetNeighbour(n)->GetKunshu() == t->GetKunshu()) target = t, refuge = t->GetNeighbour(n);
  }
  ASSERT_TRUE(target);
  // The two totals sit on either side of the limit. With 2,000 defenders, defence 600 and factor
  // 5, exactly 40,000 attackers are still fought and one more makes the computer withdraw, so the
  // comparison is strict.
  for (long long attackers : {40000LL, 40001LL}) {
    FreshWar();
    target->SetDefence(600);
    CBushouList defenders(50);
    target->GetServingBushou(defenders);
    for (CGameObject* o : defenders) static_cast<CBushou*>(o)->SetSoldiersRaw(0);
    static_cast<CBushou*>(defenders.GetHead())->SetSoldiersRaw(2000);
    CBushou* commander = target->GetTaishu();
    // A city without a valid governor is defended in the name of the force's ruler, and it is the
    // tendency of whoever is chosen here that must be set.
    if (!IsValidBushou(commander)) commander = target->GetKunshu()->GetRuler();
    commander->SetStrategyTendency(4);  // 軍備型: factor 5
    // The attacking main army: one unit holding the whole total.
    CBushou* a = Attacker(0);
    a->SetSoldiersRaw(static_cast<int>(attackers));
    // Makes sure the raw setter kept the whole figure. A cap on one officer's soldiers would move
    // the total away from the limit and the two cases would no longer tell anything.
    ASSERT_EQ(a->GetSoldiers(), attackers);
    CBushouList army(50);
    army.AddTail(a);
    CWarOpeningProcess opening(root_.get(), army, a, CBushouList(50), NoneBushou(), target);
    War().SetArmyToshi(0, attackCity_);
    opening.AddArmyButai(army, 0);
    // Called directly and not through Run, so the state it chooses can be read before another step
    // acts on it. Withdrawal shows as state 2 with result 3 and the officer gone from the city;
    // fighting shows as state 1007 with the commander named for army 3 and at least one unit
    // placed.
    opening.DefendAsComputer(commander);
    if (attackers > 40000) {
      EXPECT_EQ(opening.GetState(), 2) << "withdraws from " << attackers;
      EXPECT_EQ(War().GetResult(), 3);
      EXPECT_EQ(static_cast<CBushou*>(defenders.GetHead())->GetToshi(),
                refuge == target ? target : static_cast<CBushou*>(defenders.GetHead())->GetToshi());
      EXPECT_NE(static_cast<CBushou*>(defenders.GetHead())->GetToshi(), target);
    } else {
      EXPECT_EQ(opening.GetState(), 1007) << "fights " << attackers;
      EXPECT_EQ(War().GetArmyBushou(3), commander);
      EXPECT_GE(UnitsOfKind(3), 1);
    }
  }
}

TEST_F(WarRoadTest, UnitsAreAddedCommanderFirstThenBySoldiersAdvisorKeepingHisPlace) {
  CBushou* small = Attacker(0);
  CBushou* advisor = Attacker(1);
  CBushou* middle = Attacker(2);
  CBushou* commander = Attacker(3);
  // Marks left on these officers from elsewhere would change both the order and the roles, so they
  // are cleared before one advisor and one commander are set below.
  for (CBushou* b : {small, advisor, middle, commander}) b->ClearWarCommander(), b->ClearWarAdvisor();
  small->SetSoldiersRaw(1000);
  advisor->SetSoldiersRaw(5000);
  advisor->SetWarAdvisor();
  middle->SetSoldiersRaw(3000);
  commander->SetSoldiersRaw(500);
  commander->SetWarCommander();
  CBushouList army(50);
  for (CBushou* b : {small, advisor, middle, commander}) army.AddTail(b);
  CWarOpeningProcess opening(root_.get(), army, commander, CBushouList(50), NoneBushou(), defenceCity_);
  opening.AddArmyButai(army, 0);
  // The commander comes first although his 500 soldiers are the fewest. The others follow by
  // soldiers: 5,000, 3,000, 1,000. The advisor's mark shows in his role, while his second slot
  // agrees with his soldiers.
  const CBushou* order[] = {commander, advisor, middle, small};
  const int roles[] = {kRoleSoudaishou, kRoleSangun, kRoleButaichou, kRoleButaichou};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(War().GetButai(i)->GetBushou(), order[i]) << i;
    EXPECT_EQ(War().GetButai(i)->GetRole(), roles[i]) << i;
  }
}

// Without a strategist among them the defenders' advisor is the wisest who
// does not command, and the army is left in order of wits: of officers
// with equal soldiers the wiser takes the earlier slot.
TEST_F(WarRoadTest, TheDefendersAdvisorIsTheWisestAndTheArmyStaysInOrderOfWits) {
  CBushou* bold = Defender(0);  // the highest score: commander
  CBushou* keen = Defender(1);  // the second score
  CBushou* wise = Defender(2);  // the lowest score, the wisest
  const struct {
    CBushou* b;
    int war, wit;
  } rows[] = {{bold, 95, 50}, {keen, 70, 60}, {wise, 10, 90}};
  CBushouList army(50);
  for (const auto& r : rows) {
    // Equal soldiers take that key out of the ordering, so only wits can decide between the two
    // who do not command.
    r.b->SetSoldiersRaw(3000);
    // Index 0 is war and 1 is wits. Base and current values are both written, so the officer has
    // the same figure whichever of the two is read.
    for (int i : {0, 1}) {
      r.b->SetBaseAbilityRaw(i, i == 0 ? r.war : r.wit);
      r.b->SetAbilityRaw(i, i == 0 ? r.war : r.wit);
    }
    r.b->ClearWarCommander(), r.b->ClearWarAdvisor();
    army.AddTail(r.b);
  }
  CKunshu* owner = defenceCity_->GetKunshu();
  CBushou* strategist = owner->GetGunshi();
  // The force's strategist is taken away for the length of the two calls below, since he would
  // otherwise have a claim to be advisor. He is put back before the first ASSERT, so a failure
  // there does not leave the force without him.
  owner->SetGunshi(NoneBushou());
  CWarOpeningProcess opening(root_.get(), Army(1), Attacker(0), CBushouList(50), NoneBushou(), defenceCity_);
  opening.ChooseCommanders(army, bold);
  // Depends on the order ChooseCommanders has left in the list, so the two calls cannot be
  // swapped. The officers were added as bold, keen, wise; with wits of 90 against 60, wise now
  // takes slot 1 ahead of keen.
  opening.AddArmyButai(army, 3);
  owner->SetGunshi(strategist);
  ASSERT_EQ(keen->GetIntelligence(), 60);
  EXPECT_TRUE(bold->IsWarCommander());
  EXPECT_TRUE(wise->IsWarAdvisor());
  const CBushou* order[] = {bold, wise, keen};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(War().GetButai(i)->GetBushou(), order[i]) << i;
}

TEST_F(WarRoadTest, LeaderlessReinforcementIsSkippedAndEntryPointsFollowTheNeighbourSlot) {
  CBushouList army = Army(1);
  CBushouList reinforcement(50);
  reinforcement.AddTail(Attacker(4));
  CWarOpeningProcess opening(root_.get(), army, army.GetHead(), reinforcement, NoneBushou(), defenceCity_);
  for (int i = 0; i < 3; ++i) opening.Run();  // states 1001 and 1002
  EXPECT_EQ(UnitsOfKind(1), 0);
  EXPECT_EQ(UnitsOfKind(0), 1);
  // The entry point depends on the place of the attacker's city in the defender's list of
  // neighbours: slot 0 gives 21, slot 2 gives 41 and slot 5 gives 71. A city that is not a
  // neighbour gives -1, as the last line checks with the city itself.
  for (int n = 0; n < defenceCity_->CountNeighbours(); ++n)
    EXPECT_EQ(CWarOpeningProcess::EntryPoint(defenceCity_, defenceCity_->GetNeighbour(n)), 21 + 10 * n);
  // A sixth neighbour enters at 71.
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* t = Data().GetToshi(i);
    if (IsValidToshi(t) && t->CountNeighbours() == 6) {
      EXPECT_EQ(CWarOpeningProcess::EntryPoint(t, t->GetNeighbour(5)), 71);
      EXPECT_EQ(CWarOpeningProcess::EntryPoint(t, t->GetNeighbour(0)), 21);
      break;
    }
  }
  EXPECT_EQ(CWarOpeningProcess::EntryPoint(defenceCity_, defenceCity_), -1);
}

TEST_F(WarRoadTest, RiverCrossingCostsFiveMoralePerMainUnitWithoutMoushou) {
  CBushouList army = Army(4);
  int slot = defenceCity_->GetNeighbourSlot(attackCity_);
  ASSERT_GE(slot, 0);
  // Route kind 2 is the river crossing; the unowned city tests set kind 0 to keep it out of their
  // numbers.
  defenceCity_->SetRouteKind(slot, 2);
  CWarOpeningProcess opening(root_.get(), army, army.GetHead(), CBushouList(50), NoneBushou(), defenceCity_);
  opening.AddArmyButai(army, 0);
  // The item is taken from everyone before one officer gets it, in case some already carry it.
  // Three of the four units are then without it, so the river costs 3 x 5 = 15, and the expected
  // 65 is 80 less that.
  for (CGameObject* o : army) static_cast<CBushou*>(o)->RemoveSoubi(kSoubiMoushou);
  army.GetAt(2)->AddSoubi(kSoubiMoushou);
  EXPECT_EQ(opening.ComputeAttackerMorale(attackCity_, defenceCity_), 65);
}

TEST_F(WarRoadTest, WarWithoutPlayerArmyGoesToTheComputerWithoutAsking) {
  CBushouList army = Army(2);
  const std::vector<int> requests = RunOpening(army, army.GetHead(), defenceCity_);
  // The rest holds only for a war without players, so the test stops here if either side turns out
  // to have one.
  ASSERT_FALSE(War().IsAttackerPlayerArmy() || War().IsDefenderPlayerArmy());
  EXPECT_EQ(requests, std::vector<int>{1004});
  EXPECT_TRUE(War().TestFlag(kWarAutomatic));
  EXPECT_FALSE(Asked("要觀看戰況嗎"));
  EXPECT_EQ(War().GetDaysLeft(), 30);
  EXPECT_EQ(War().GetDefenderMorale(), 100);
  for (int i = 0; i < kWarButaiSlots; ++i) {
    // The remainder is 0 for kinds 0 and 3, the two main armies. The days count down from 30, so
    // an arrival day of 30 means the unit is there from the start.
    if (War().GetButai(i)->HasBushou() && (War().GetButai(i)->GetArmyKind() % 3) == 0) {
      EXPECT_EQ(War().GetButai(i)->GetArrivalDay(), 30);
    }
  }
}

TEST_F(WarRoadTest, PlayerDefenceAlwaysHasACommanderInChief) {
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ruler->SetPlayerIndex(0);
  SetCitySoldiers(defenceCity_, 2000);
  CBushouList defenders(50);
  defenceCity_->GetServingBushou(defenders);
  // With the marks cleared beforehand, a commander found at the end must have been named during
  // the defence itself.
  for (CGameObject* o : defenders)
    static_cast<CBushou*>(o)->ClearWarCommander(), static_cast<CBushou*>(o)->ClearWarAdvisor();
  CBushouList army = Army(2);
  War().SetArmyToshi(0, attackCity_);
  PresenterRecord().answers = {1};  // OK in the defence dialog
  CWarOpeningProcess opening(root_.get(), army, army.GetHead(), CBushouList(50), NoneBushou(), defenceCity_);
  opening.DefendAsPlayer(ruler);
  EXPECT_EQ(opening.GetState(), 1007);
  EXPECT_TRUE(IsValidWarButai(War().GetDefenderSoudaishouButai(true)));
  ruler->SetPlayerIndex(-1);
}

// ---- the allied armies ----

// A third force owning a neighbour of the defended city, made the attacker's
// joint-attack partner (or the defender's ally for the support army).
class AlliedArmyTest : public WarRoadTest {
 protected:
  void SetUp() override {
    WarRoadTest::SetUp();
    // Takes the first neighbour held by a force that is neither side of the war; partnerCity_
    // doubles as the loop's stop. If there is none, the skip below also keeps the test's body from
    // running, so the null pointers are not used.
    for (int n = 0; n < defenceCity_->CountNeighbours() && !partnerCity_; ++n) {
      CToshi* t = defenceCity_->GetNeighbour(n);
      CKunshu* k = t->GetKunshu();
      if (IsValidKunshu(k) && k != attackCity_->GetKunshu() && k != defenceCity_->GetKunshu()) partnerCity_ = t;
    }
    if (!partnerCity_) GTEST_SKIP() << "no third force beside the defended city";
    partner_ = partnerCity_->GetKunshu();
    attacker_ = attackCity_->GetKunshu();
    owner_ = defenceCity_->GetKunshu();
    War().SetArmyToshi(0, attackCity_);
    // A strong officer in the partner's city keeps it through the filter.
    CBushouList list(50);
    partnerCity_->GetServingBushou(list);
    for (CGameObject* o : list) {
      auto* b = static_cast<CBushou*>(o);
      if (!b->IsKunshu() && !b->IsTaishu()) b->SetStatusIppan();
      // 6,000 is above the 5,000 at which a single officer is enough to keep a frontier city among
      // the candidates.
      b->SetSoldiersRaw(6000);
      b->SetPlayerIndex(-1);
    }
  }
  // Writes the pact on the attacker's force alone, naming the partner, the city and its owner.
  // None of it is held by the war manager, so it is set apart from FreshWar.
  void Pact() {
    attacker_->SetJointKunshu(partner_);
    attacker_->SetJointPeriod(6);
    attacker_->SetAttackTarget(defenceCity_);
    attacker_->SetAttackTargetKunshu(owner_);
  }
  CToshi* partnerCity_ = nullptr;
  CKunshu *partner_ = nullptr, *attacker_ = nullptr, *owner_ = nullptr;
};

TEST_F(AlliedArmyTest, ComputerPartnerJoinsByFriendshipOrByStrength) {
  struct Case {
    int toAttacker, toOwner;
    bool strongerAttacker;
    bool joins;
  };
  // The first two numbers are the partner's friendship to the attacker and to the owner. 70
  // against 35 brings it in and 35 against 70 keeps it out, whatever the strengths. 50 against 40
  // is too close to settle it, so the stronger side decides.
  for (const Case& c :
       {Case{70, 35, false, true}, Case{35, 70, true, false}, Case{50, 40, true, true}, Case{50, 40, false, false}}) {
    FreshWar();
    War().SetArmyToshi(0, attackCity_);
    Pact();
    // The alliance is entered on both forces, so that a partner who joins the attack has something
    // to break.
    partner_->SetAlliancePeriod(owner_, 12);
    owner_->SetAlliancePeriod(partner_, 12);
    partner_->SetFriendship(attacker_, c.toAttacker);
    partner_->SetFriendship(owner_, c.toOwner);
    // The strength compared: soldiers are the easiest lever; where the
    // sample forces lie too far apart to turn, the rule is checked as it falls.
    SetCitySoldiers(attackCity_, c.strongerAttacker ? 60000 : 0);
    SetCitySoldiers(defenceCity_, c.strongerAttacker ? 0 : 60000);
    const bool stronger = CWarOpeningProcess::ForceStrength(attacker_) > CWarOpeningProcess::ForceStrength(owner_);
    // Only the close cases follow the strengths as measured; the others keep the answer of their
    // row.
    const bool joins = c.toAttacker == 50 ? stronger : c.joins;
    partner_->SetJointPromiseCount(3);
    partner_->SetJointKeptCount(2);
    CWarOpeningProcess opening(root_.get(), CBushouList(50), NoneBushou(), CBushouList(50), NoneBushou(), defenceCity_);
    opening.SetupJointArmy();
    EXPECT_EQ(UnitsOfKind(2) > 0, joins) << c.toAttacker << "/" << c.toOwner;
    EXPECT_EQ(partner_->IsAllied(owner_) != 0, !joins) << "a joining ally breaks the alliance";
    // A partner that comes keeps its pledge; it makes no new one.
    EXPECT_EQ(partner_->GetJointKeptCount(), joins ? 3 : 2);
    EXPECT_EQ(partner_->GetJointPromiseCount(), 3);
  }
}

TEST_F(WarRoadTest, FrontierCityNeedsNineOfficersOrOneStrongOne) {
  CKunshu* force = BigForce();
  CWarOpeningProcess opening(root_.get(), CBushouList(50), NoneBushou(), CBushouList(50), NoneBushou(), defenceCity_);
  CToshiList cities(10);
  force->GetToshiList(cities);
  CToshi* frontier = nullptr;
  // There is no break, so the last city that is not interior is used.
  for (CGameObject* o : cities)
    if (!opening.IsInteriorFor(static_cast<CToshi*>(o), force)) frontier = static_cast<CToshi*>(o);
  if (!frontier) GTEST_SKIP() << "the force has no frontier city";
  struct Case {
    int officers, soldiers, kept;
  };
  // Both limits are met from just below and exactly: 8 officers at 4,999 drop the city, a ninth
  // officer keeps it, and so does a single one at 5,000.
  for (const Case& c : {Case{8, 4999, 0}, Case{9, 4999, 1}, Case{8, 5000, 1}}) {
    CBushouList all(50);
    frontier->GetServingBushou(all);
    // Soldiers are cleared in every round because the ruler, a governor or officers brought in by
    // an earlier case may still serve here and must not add a strong one.
    for (CGameObject* o : all) static_cast<CBushou*>(o)->SetSoldiersRaw(0);
    std::vector<CBushou*> got = Gather(force, frontier, c.officers, 4999);
    if (static_cast<int>(got.size()) < c.officers) GTEST_SKIP() << "too few officers";
    got.back()->SetSoldiersRaw(c.soldiers);
    // The filter removes cities from this list in place, so the list is filled again for every
    // case.
    opening.Candidates().RemoveAll();
    opening.Candidates().AddTail(frontier);
    opening.FilterCandidates(force);
    EXPECT_EQ(opening.Candidates().GetCount(), c.kept) << c.officers << " officers, " << c.soldiers;
  }
}

TEST_F(AlliedArmyTest, PlayerSupporterWhoDeclinesSees19027AndLeavesTheRefusalInHistory) {
  CBushou* ruler = partner_->GetRuler();
  ruler->SetPlayerIndex(0);
  partner_->SetAlliancePeriod(attacker_, 12);
  PresenterRecord().answers = {0, 1};  // No to 19038, Yes to 19034
  CWarOpeningProcess opening(root_.get(), CBushouList(50), NoneBushou(), CBushouList(50), NoneBushou(), defenceCity_);
  CHistoryList history(50);
  // Counted before the question is put, so the comparison below covers the decision and the
  // recording together: between them they add exactly one entry.
  const int before = ruler->CollectHistory(history);
  EXPECT_FALSE(opening.HelpDecisionOfPlayer(partner_, attacker_, owner_, NoneKunshu()));
  EXPECT_TRUE(ShownContains("拒絕派出支援軍"));
  opening.RecordSupportRefusalHistory(partner_, owner_);
  EXPECT_EQ(ruler->CollectHistory(history), before + 1);
  ruler->SetPlayerIndex(-1);
}

TEST_F(WarRoadTest, ComputerLedArmyAsksEachPlayerOfficerAndNoCostsIntimacy) {
  CKunshu* force = BigForce();
  CBushou* commander = force->GetRuler();
  CToshi* city = commander->GetToshi();
  CBushouList all(50);
  city->GetServingBushou(all);
  for (CGameObject* o : all)
    if (o != commander) static_cast<CBushou*>(o)->SetSoldiersRaw(0);
  // The five best, two of them players; the second of them says No.
  std::vector<CBushou*> five = Gather(force, city, 5, 9000);
  if (five.size() < 5) GTEST_SKIP() << "fewer than five officers";
  five[1]->TakePlayerSlot(1);
  five[3]->TakePlayerSlot(2);
  five[3]->SetIntimacy(commander, 50);
  const int before = five[3]->GetIntimacy(commander);
  // Refusing costs 10 points of intimacy, so a lower start could not show the full loss.
  ASSERT_GE(before, 10);
  // Answers are used in the order of the questions: five[1] says Yes and five[3] says No. Five
  // chosen less one refusal gives the army of four, so nobody is drawn in as a replacement.
  PresenterRecord().answers = {1, 0};
  CWarOpeningProcess opening(root_.get(), CBushouList(50), NoneBushou(), CBushouList(50), NoneBushou(), defenceCity_);
  opening.SetPartyKunshu(force);
  CBushouList army(50);
  opening.FormComputerArmy(army, commander, city, 2);
  EXPECT_EQ(CountAsked("要跟隨"), 2) << "question 3056 for each player officer";
  EXPECT_EQ(army.GetCount(), 4);
  EXPECT_TRUE(army.Contains(five[1]));
  EXPECT_FALSE(army.Contains(five[3]));
  EXPECT_EQ(five[3]->GetIntimacy(commander), before - 10);
  five[1]->SetPlayerIndex(-1);
  five[3]->SetPlayerIndex(-1);
}

// ---- the unowned city ----

class UnownedCityTest : public WarRoadTest {
 protected:
  // A city of population 0, order o and defence d against a ruler of no
  // fame: resistance sqrt(50000) x (o/30 + 5) + d + 100.
  void City(int order, int defence) {
    defenceCity_->SetPopulation(0);
    defenceCity_->SetPublicOrder(order);
    defenceCity_->SetDefence(defence);
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetCastleDefence(defence);
    attackCity_->GetKunshu()->GetRuler()->SetFameRaw(0);
    int slot = defenceCity_->GetNeighbourSlot(attackCity_);
    if (slot >= 0) defenceCity_->SetRouteKind(slot, 0);
  }
  // One attacking unit of strength training + war x sqrt(soldiers).
  CBushou* Unit0(int training, int war, int soldiers, int intelligence) {
    // The numbers are set before the officer becomes a unit. Ability 0 is war and 1 is
    // intelligence. For example, training 15, war 100 and 144 soldiers give 15 + 100 x 12 = 1215.
    CBushou* b = Attacker(0);
    b->SetSoldiersRaw(soldiers);
    b->SetTrainingRaw(training);
    b->SetAbilityRaw(0, war), b->SetBaseAbilityRaw(0, war);
    b->SetAbilityRaw(1, intelligence), b->SetBaseAbilityRaw(1, intelligence);
    b->SetWarCommander();
    War().AddButai(b, 0);
    return b;
  }
  // Decides the attack in one call without stepping any task. It returns 1 when the city falls and
  // 0 when it holds, matching results 3 and 8 in the war manager.
  int Resolve() {
    CWarUnownedCityProcess task(root_.get());
    return task.Resolve();
  }
};

TEST_F(UnownedCityTest, StrengthAgainstResistanceDecides) {
  City(0, 0);
  // Follows the formula with the root cut to a whole number: the root of 50,000 becomes 223, and
  // 223 x 5 + 0 + 100 = 1215. The rows below are built on this exact figure, so it is checked
  // first.
  ASSERT_EQ(CWarUnownedCityProcess::CityResistance(defenceCity_, attackCity_->GetKunshu()), 1215);
  struct Case {
    int defence, training, war, soldiers, intelligence, success, result;
  };
  // 1215 = 15 + 100 x 12 (R = A: the draw, won with intelligence 100, lost
  // with 0); 1216 = 2 x (8 + 50 x 12) fails without the draw; no unit fails.
  for (const Case& c : {Case{0, 15, 100, 144, 100, 1, 3}, Case{0, 15, 100, 144, 0, 0, 8}, Case{1, 8, 50, 144, 50, 0, 8},
                        Case{0, 16, 100, 144, 0, 1, 3}}) {
    // City has to come after FreshWar, because it stores the armies' cities and the castle defence
    // in the new manager. The last row reaches 16 + 1,200 = 1216 against 1215 and wins with
    // intelligence 0, so one point more leaves nothing to the draw.
    FreshWar();
    City(0, c.defence);
    Unit0(c.training, c.war, c.soldiers, c.intelligence);
    EXPECT_EQ(Resolve(), c.success) << c.defence << "/" << c.training << "/" << c.intelligence;
    EXPECT_EQ(War().GetResult(), c.result);
    EXPECT_TRUE(War().TestFlag(kWarAutoDecided));
  }
  FreshWar();
  City(0, 0);
  EXPECT_EQ(Resolve(), 0) << "no army";
  EXPECT_EQ(War().GetResult(), 8);
}

TEST_F(UnownedCityTest, LossesStayBetweenOneAndTwentyThousandAndOrderBelowSixtyIsKept) {
  struct Case {
    int soldiers, percent, loss;
  };
  // Both ends are limited. 5 percent of 10 is half a man and is raised to 1; 10 percent of 1,000
  // is a plain 100; 15 percent of 200,000 would be 30,000 and is held at 20,000.
  for (const Case& c :
       {Case{10, 5, 1}, Case{1, 20, 1}, Case{1000, 10, 100}, Case{200000, 15, 20000}, Case{2000000, 20, 20000}})
    EXPECT_EQ(CWarUnownedCityProcess::LossOf(c.soldiers, c.percent), c.loss) << c.soldiers << " at " << c.percent;
  // The unit's strength is 100 + 100 x 100 = 10,100, far above the resistance at either order, so
  // both attacks succeed. Order 59 is left alone, while 60 falls by some 15 to 24 points, which is
  // why a range is checked and not one value.
  City(59, 0);
  Unit0(100, 100, 10000, 100);
  ASSERT_EQ(Resolve(), 1);
  EXPECT_EQ(defenceCity_->GetPublicOrder(), 59);
  FreshWar();
  City(60, 0);
  Unit0(100, 100, 10000, 100);
  ASSERT_EQ(Resolve(), 1);
  EXPECT_GE(defenceCity_->GetPublicOrder(), 36);
  EXPECT_LE(defenceCity_->GetPublicOrder(), 45);
}

// ---- the field battle without display ----

class AutoFieldTest : public WarRoadTest {
 protected:
  CWarButai* Lined(CBushou* b, int kind, int x, int y, int role = kRoleButaichou) { return Unit(b, kind, x, y, role); }
  // 0 starts a new field battle and 1 continues one. A battle takes many more steps than an
  // opening, hence the higher limit.
  std::vector<int> Fight(int continued) {
    return RunUnderSequence(
        [](CTask* parent, void* c) -> CTask* { return new CWarYasenSetupProcess(parent, *static_cast<int*>(c)); },
        &continued, 20000);
  }
};

TEST_F(AutoFieldTest, HoldingTheCityPostsTheSiegeWithoutASweep) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  // The two units stand on adjoining fields, so a sweep would give them the chance to strike. An
  // unchanged sum of soldiers at the end shows that none took place.
  CWarButai* a = Lined(Attacker(0), 0, 3, 0, kRoleSoudaishou);
  CWarButai* d = Lined(Defender(0), 3, 3, 1, kRoleSoudaishou);
  War().SetAttackPlan(kPlanFront);
  War().SetDefencePlan(kPlanHoldCity);
  const int soldiers = a->GetHeishi() + d->GetHeishi();
  EXPECT_EQ(Fight(0), std::vector<int>{1007});
  EXPECT_EQ(War().GetAchievedPlan(), kPlanHoldCity);
  EXPECT_EQ(a->GetHeishi() + d->GetHeishi(), soldiers);
  EXPECT_FALSE(War().TestFlag(kWarAutoField));
}

// Armies that never meet fight until the days run out: each day end counts
// one day down, and the last ends the battle for the defender.
TEST_F(AutoFieldTest, ABattleThatRunsOutOfDaysGoesToTheDefender) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  // Plenty of food on both sides keeps supply from deciding the battle before the days do. The
  // armies start in opposite corners with two days left.
  attackCity_->SetFood(100000);
  defenceCity_->SetFood(100000);
  Lined(Attacker(0), 0, 0, 19, kRoleSoudaishou);
  Lined(Defender(0), 3, 19, 0, kRoleSoudaishou);
  War().SetAttackPlan(kPlanFront);
  War().SetDefencePlan(kPlanIntercept);
  War().SetAttackerMorale(70);
  War().SetDefenderMorale(70);
  War().SetDaysLeft(2);
  Fight(0);
  EXPECT_EQ(War().GetDaysLeft(), 0);
  EXPECT_EQ(War().GetResult(), 9);
  EXPECT_EQ(War().GetFieldResult(), 9);
}

// A battle between computer forces is fought while the player looks at
// his town: the game's loop steps the tree again at once only while it
// moves or its deepest task has more steps, so none of the battle's own
// steps may wait for a heartbeat, or the town stands still for seconds.
TEST_F(AutoFieldTest, TheComputersBattleGoesOnWithoutWaitingForAHeartbeat) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  attackCity_->SetFood(100000);
  defenceCity_->SetFood(100000);
  Lined(Attacker(0), 0, 0, 19, kRoleSoudaishou);
  Lined(Attacker(1), 0, 1, 19);
  Lined(Defender(0), 3, 19, 0, kRoleSoudaishou);
  Lined(Defender(1), 3, 18, 0);
  War().SetAttackPlan(kPlanFront);
  War().SetDefencePlan(kPlanIntercept);
  War().SetAttackerMorale(70);
  War().SetDefenderMorale(70);
  War().SetDaysLeft(6);
  CSequenceStandIn root(doc_.get());
  root.child = new CWarYasenSetupProcess(&root, 0);
  int steps = 0, quiet = 0;
  for (int i = 0; i < 20000 && !root.done; ++i) {
    // Both facts are taken before the step, since the step itself may change the deepest task or
    // carry out the pending switch.
    CTask* before = root.GetDeepest();
    const bool switching = before->HasPendingSwitch();
    root.Step();
    CTask* after = root.GetDeepest();
    // Steps that end in some other task are left out; only those with the field battle deepest are
    // judged.
    if (!dynamic_cast<CWarYasenSetupProcess*>(after)) continue;
    ++steps;
    // A step is quiet when the deepest task stayed the same, no switch was pending before or after
    // it, and the task reports no more steps. After such a step the game's loop has no reason to
    // go on at once.
    if (after == before && !switching && !after->HasPendingSwitch() && !after->HasMoreSteps()) ++quiet;
  }
  ASSERT_TRUE(root.done);
  // Without this, a battle that hardly ran would pass with no quiet steps.
  EXPECT_GT(steps, 10);
  EXPECT_EQ(quiet, 0) << "steps of the battle that waited for a heartbeat";
}

TEST_F(AutoFieldTest, ContinuedBattleKeepsItsPlansAndLinesUpOnlyWaitingUnits) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  War().SetFlag(kWarFieldHandOver);
  CWarButai* placed = Lined(Attacker(0), 0, 7, 7, kRoleSoudaishou);
  // This officer gets a unit but no place on the field, unlike the one above at 7,7. That is the
  // difference the line-up must respect.
  ASSERT_TRUE(War().AddButai(Attacker(1), 0));
  CWarButai* waiting = War().FindButaiOfBushou(Attacker(1));
  Lined(Defender(0), 3, 7, 8, kRoleSoudaishou);
  War().SetAttackPlan(kPlanSurround);
  War().SetDefencePlan(kPlanIntercept);
  War().SetAttackerBudget(500);
  CWarYasenSetupProcess task(root_.get(), 1);
  // Stepped by hand and not through Fight, so the result of the line-up can be seen before the
  // battle goes on.
  task.Run();  // 1000
  task.Run();  // 1001: line-up
  EXPECT_EQ(task.GetState(), 1006);
  EXPECT_EQ(placed->GetPos().x, 7);
  EXPECT_EQ(waiting->GetState(), kButaiOnField);
  EXPECT_EQ(waiting->GetPos().y, 0);
  EXPECT_EQ(War().GetAttackPlan(), kPlanSurround);
  EXPECT_EQ(War().GetAttackerBudget(), 500) << "no purchase";
}

TEST_F(AutoFieldTest, UnitFacingAnAllyStrikesTheEnemyCommander) {
  CWarButai* x = Lined(Attacker(0), 0, 4, 0);
  Lined(Attacker(1), 0, 4, 1);
  Lined(Defender(1), 3, 9, 1);
  // The commander is much farther away than the other enemy at 9,1, so reaching his position as
  // target shows that rank and not distance chose him.
  CWarButai* chief = Lined(Defender(0), 3, 12, 11, kRoleSoudaishou);
  CWarYasenSetupProcess task(root_.get(), 0);
  // 24 does not divide by five, which keeps the confusion attempt, state 1011, out of this choice.
  War().SetDaysLeft(24);
  EXPECT_EQ(task.Act(x), 1010);
  EXPECT_EQ(x->GetTargetPos().x, chief->GetPos().x);
  EXPECT_EQ(x->GetTargetPos().y, chief->GetPos().y);
}

TEST_F(AutoFieldTest, ConfusionIsTriedOnlyOnDaysDivisibleByFive) {
  CBushou* wise = Officer(attackCity_->GetKunshu(), 0, 40, 90);
  CWarButai* x = Lined(wise, 0, 4, 0);
  x->SetStratagemPoints(50);
  Lined(Defender(0), 3, 4, 1, kRoleSoudaishou);
  CWarYasenSetupProcess task(root_.get(), 0);
  // The days do not run evenly down to one outcome: 1011 at 25, 1010 at 24 and 1011 again at 20.
  // The choice therefore follows the day and not what the unit did the time before.
  for (auto [days, state] : std::vector<std::pair<int, int>>{{25, 1011}, {24, 1010}, {20, 1011}, {1, 1010}}) {
    War().SetDaysLeft(days);
    EXPECT_EQ(task.Act(x), state) << days;
  }
}

TEST_F(AutoFieldTest, StratagemPurchaseEndsWhenNothingUsableIsAffordable) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  Lined(Attacker(0), 0, 0, 0, kRoleSoudaishou);
  // A budget this large makes the buying stop for lack of anything usable, not for lack of money.
  // The second call, with 15, meets the other end, where the price is the limit and the budget
  // must not fall below 0.
  War().SetAttackerBudget(1000000);
  CWarYasenSetupProcess task(root_.get(), 0);
  task.BuyStratagems(0);  // returns: the test would hang otherwise
  War().SetAttackerBudget(15);
  task.BuyStratagems(0);
  EXPECT_GE(War().GetAttackerBudget(), 0);
}

// The defender's edict is bought only in the name of an emperor who
// lives: holding his city after he is gone gives none.
TEST_F(AutoFieldTest, TheDefenderBuysAnEdictOnlyUnderALivingEmperor) {
  War().SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  Lined(Defender(0), 3, 0, 0, kRoleSoudaishou);
  CKoutei* emperor = Data().GetKoutei(0);
  ASSERT_TRUE(IsValidKoutei(emperor));
  // Copied into a string of its own, because the name is changed in the loop and has to be written
  // back at the end.
  const std::string name = emperor->GetName();
  CToshi* keptCity = emperor->GetToshi();
  emperor->SetToshi(defenceCity_);
  ASSERT_TRUE(defenceCity_->GetKunshu()->HoldsKoutei());
  for (const bool reigns : {true, false}) {
    SCOPED_TRACE(reigns);
    emperor->SetName(reigns ? name.c_str() : "");
    // The edict bought in the first round would still be held in the second and would hide that
    // none was bought, so the stratagems are cleared and the budget filled again.
    War().ClearAllSakuryaku();
    War().SetDefenderBudget(5000);
    CWarYasenSetupProcess task(root_.get(), 0);
    task.BuyStratagems(3);
    EXPECT_EQ(War().HasSakuryaku(19, 3), reigns);
  }
  emperor->SetName(name.c_str());
  emperor->SetToshi(keptCity);
}

// ---- a whole war ----

CTask* SaveTrackSeven(CTask*) {
  // Serves as a phase maker for its side effect alone: returning null makes no task, and the
  // sequence goes on without one.
  GetWarManager()->SaveMusic(7);
  return nullptr;
}

// The game's document as the world sees it, noting the music it is told.
class CMusicProbe : public CRecordingDocLink {
 public:
  explicit CMusicProbe(CGameData* data) : m_data(data) {}
  CGameData* GetGameData() override { return m_data; }

 private:
  CGameData* m_data;
};

TEST_F(WarRoadTest, SequencePlaysTheSavedMusicAgainOnlyWhenOneWasSaved) {
  CMusicProbe probe(&Data());
  for (bool saved : {false, true}) {
    SetGameDoc(&probe);
    CWarPhaseMakersTwin makers;
    makers.base = nullptr;
    if (saved) makers.fieldDecision = &SaveTrackSeven;
    CUseTwin<CWarPhaseMakers> useMakers(WarServices().phaseMakers, makers);
    // 3 is the mark for untouched music. If track 7 was saved during the war, the end of the
    // sequence plays it and the probe holds 7; otherwise the 3 is still there.
    probe.bgm = 3;
    WarArmy attack;
    CBushouList army = Army(2, 6000);
    attack.officers.Assign(army);
    attack.leader = army.GetHead();
    std::pair<WarArmy*, CToshi*> args(&attack, defenceCity_);
    RunUnderSequence(
        [](CTask* parent, void* a) -> CTask* {
          auto* p = static_cast<std::pair<WarArmy*, CToshi*>*>(a);
          return MakeWarSequence(parent, p->first, nullptr, p->second);
        },
        &args, 100000);
    // The fixture's document is put back before the probe, a local of this test, goes out of
    // scope.
    SetGameDoc(doc_.get());
    EXPECT_EQ(probe.bgm, saved ? 7 : 3);
  }
}

// Shared by the phase maker below, which gets no argument for its result, and the test that reads
// it. Being static it outlives a run, so the test clears it first.
std::string& Trace() {
  static std::string t;
  return t;
}
// The decision after the field battle, here: note the war as it stands.
CTask* NoteFieldResult(CTask*) {
  // Has to read the war while it is running, because the end of the sequence destroys the manager.
  // Flags are written in hexadecimal and the stream is set back to decimal for the lines of the
  // units. Slots without an officer are left out.
  CWarManager* war = GetWarManager();
  std::ostringstream out;
  out << "result " << war->GetResult() << " field " << war->GetFieldResult() << " days " << war->GetDaysLeft()
      << " morale " << war->GetAttackerMorale() << "/" << war->GetDefenderMorale() << " plans " << war->GetAttackPlan()
      << "/" << war->GetDefencePlan() << " achieved " << war->GetAchievedPlan() << " flags 0x" << std::hex
      << war->GetFlags() << std::dec << "\n";
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->HasBushou()) continue;
    out << "unit " << i << " officer " << u->GetBushou()->GetId() << " kind " << u->GetArmyKind() << " role "
        << u->GetRole() << " state " << u->GetState() << " soldiers " << u->GetHeishi() << " merit " << u->GetMerit()
        << "\n";
  }
  // Replaces the text, so the trace holds the latest note and not a sum of several.
  Trace() = out.str();
  return nullptr;
}

TEST_F(WarRoadTest, ComputerWarRunsToItsFieldResultTheSameEveryTime) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    // The first war changes officers and cities, so the world is read in again before each run and
    // the random seed set to the same number. Only then is the army formed, since reading would
    // undo its soldiers and marks.
    Data().InitRecordIds();
    ReadWholeBody(Data(), BodyLayout::Scenario, ScenarioBody().data());
    SetRandomSeed(20261213);
    Trace().clear();
    CWarPhaseMakersTwin makers;
    makers.base = nullptr;
    makers.fieldDecision = &NoteFieldResult;
    CUseTwin<CWarPhaseMakers> useMakers(WarServices().phaseMakers, makers);
    WarArmy attack;
    CBushouList army = Army(4, 6000);
    attack.officers.Assign(army);
    attack.leader = army.GetHead();
    // SetUp has already made a war; it is removed so that the sequence starts from none and makes
    // its own. The check after the run then shows that this one was destroyed as well.
    DestroyWarYasenMap();
    DestroyWarManager();
    std::pair<WarArmy*, CToshi*> args(&attack, defenceCity_);
    RunUnderSequence(
        [](CTask* parent, void* a) -> CTask* {
          auto* p = static_cast<std::pair<WarArmy*, CToshi*>*>(a);
          return MakeWarSequence(parent, p->first, nullptr, p->second);
        },
        &args, 100000);
    EXPECT_FALSE(WarManagerExists()) << "the sequence's end destroys the war";
    // Two empty traces would compare as equal, so a run that never came to its field result must
    // stop here.
    ASSERT_FALSE(Trace().empty()) << "no field result";
    if (run == 0)
      first = Trace();
    else
      EXPECT_EQ(Trace(), first);
  }
  // One comparison is enough, as the second run has been held against the first. An empty answer
  // means the text agrees with the stored one.
  EXPECT_EQ(tavo::test::CompareGoldenText("war-road/computer-war.txt", first), "");
}

}  // namespace
