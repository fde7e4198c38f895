// The field battle's move, attack, melee, unit orders and traps on the
// sample world, run as tasks under a war root the way the unit turns push
// them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/MessageFormat.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "war/InstallWar.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/field/FieldCommandView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/WarYasenIdouCommand.h"
#include "war/field/WarYasenOrderCommands.h"

namespace fieldcmd {

using warrules::Big5;
using warrules::Utf8;

// A root that pushes one child and notes when control came back.
using CFieldHost = wartest::CChildHost<CWarProcess>;

class FieldCommandTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
  }
  // Runs a task as the child of a fresh root until it hands back; false
  // when it did not within the step limit.
  template <class Make>
  bool RunTask(Make make, int limit = 400) {
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    fieldHost_->child = make(fieldHost_.get());
    for (int i = 0; i < limit && !fieldHost_->done; ++i) fieldHost_->Step();
    return fieldHost_->done;
  }
  // Steps the root of the last run a few times (a task waiting for notices).
  void StepRoot(int n = 3) {
    for (int i = 0; i < n && !fieldHost_->done; ++i) fieldHost_->Step();
  }
  CFieldHost& Root() { return *fieldHost_; }
  void Sight() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  // Makes the unit aim at a cell the way a unit turn does before a strike.
  void Aim(CWarButai* u, CWarButai* at) {
    Sight();
    u->SetTargetPos(at->GetPos().x, at->GetPos().y);
    u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
  }
  // Every shown text that is the given message.
  int Count(const CString& text) const {
    int n = 0;
    for (const std::string& c : PresenterRecord().Lines())
      if (c.find(text.GetString()) != std::string::npos) ++n;
    return n;
  }
  bool ShownMessage(int id, std::initializer_list<const CGameObject*> params = {}) const {
    return Count(FormatWorldMessage(id, params)) > 0;
  }
  std::unique_ptr<CFieldHost> fieldHost_;
};

// ---- the melee damage ----

TEST_F(FieldCommandTest, DamageDependsOnStrikersTerrainWaterAndAmbush) {
  // Equal units of 3000 soldiers, training 50, war 60, morale 60: both
  // strengths 76, the share d is 50, so each side loses H / 2 with H the
  // summed soldiers times (8..11) / 100.
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  CWarYasenChokusetsuCommand melee(root_.get(), a, 0);
  EXPECT_EQ(CWarYasenChokusetsuCommand::GetDefenceStrength(t, a), 76);
  EXPECT_EQ(CWarYasenChokusetsuCommand::GetAttackStrength(t, a), 76);
  auto damage = [&](int n, std::uint32_t seed) {
    SetRandomSeed(seed);
    melee.ComputeDamage(a, t, n);
    return std::pair{melee.GetDamage(), melee.GetCounterDamage()};
  };
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    const auto one = damage(1, seed);
    EXPECT_EQ(one.first, one.second) << seed;
    EXPECT_TRUE(one.first == 240 || one.first == 270 || one.first == 300 || one.first == 330) << one.first;
    // Four strikers: (4 + 1) / 2 in integer steps; the counter stays.
    const auto four = damage(4, seed);
    EXPECT_EQ(four.first, one.first * 5 / 2) << seed;
    EXPECT_EQ(four.second, one.second) << seed;
  }
  // From ambush the striker's strength is 2v + 2.
  a->SetMark(kMarkAmbush);
  EXPECT_EQ(CWarYasenChokusetsuCommand::GetAttackStrength(t, a), 152);
  a->ClearMark(kMarkAmbush);
  // A target on a river halves its defence and takes 130 %.
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainRiver);
  SetRandomSeed(9);
  melee.ComputeDamage(a, t, 1);
  SetRandomSeed(9);
  const int h = 6000 * (RandomInt(4) + 8) / 100;
  // d = 100 * 38 / (76 + 38) = 33.
  EXPECT_EQ(melee.GetDamage(), h * 67 * 67 / (33 * 33 + 67 * 67) * 130 / 100);
}

TEST_F(FieldCommandTest, StrengthsStayAtLeastOneOnWater) {
  // Officers without war: both strengths 1, halved to 0 on water. The
  // share of the strengths must still be defined.
  CWarButai* a = Unit(Officer(attackCity_->GetKunshu(), 0, 0), 0, 5, 5);
  CWarButai* t = Unit(Officer(defenceCity_->GetKunshu(), 0, 0), 3, 5, 4);
  GetWarYasenMap()->GetCell(5, 5)->SetTerrain(kTerrainRiver);
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainRiver);
  CWarYasenChokusetsuCommand melee(root_.get(), a, 0);
  melee.ComputeDamage(a, t, 1);
  EXPECT_GE(melee.GetDamage(), 1);
  EXPECT_GE(melee.GetCounterDamage(), 1);
}

// A strength of 1 halves to 0 on water: the share goes wholly to the
// striker (d is 0, read as 1), with no floor lifting the strength back.
TEST_F(FieldCommandTest, AWeakDefenceOnWaterFallsToNothing) {
  CWarButai* a = Unit(Officer(attackCity_->GetKunshu(), 0, 0), 0, 5, 5);
  CWarButai* t = Unit(Officer(defenceCity_->GetKunshu(), 0, 0), 3, 5, 4);
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainRiver);
  ASSERT_EQ(CWarYasenChokusetsuCommand::GetDefenceStrength(t, a), 1);
  ASSERT_EQ(CWarYasenChokusetsuCommand::GetAttackStrength(t, a), 1);
  CWarYasenChokusetsuCommand melee(root_.get(), a, 0);
  for (std::uint32_t seed : {3u, 9u}) {
    SetRandomSeed(seed);
    melee.ComputeDamage(a, t, 1);
    SetRandomSeed(seed);
    const int h = 6000 * (RandomInt(4) + 8) / 100;
    EXPECT_EQ(melee.GetDamage(), h * 99 * 99 / (1 + 99 * 99) * 130 / 100) << seed;
  }
}

// ---- the melee strike as a task ----

// The melee is offered for an aimed cell next to the unit; a target that
// has left the cell meanwhile leaves nothing to strike.
TEST_F(FieldCommandTest, TheMeleeAsksOnlyForItsAimedCell) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  Aim(a, t);
  t->SetPos(9, 9);
  CWarYasenChokusetsuCommand melee(root_.get(), a, 0);
  EXPECT_TRUE(melee.Check(-1));
  melee.Run();
  EXPECT_FALSE(a->HasActed());
  EXPECT_EQ(t->GetHeishi(), 3000);
}

TEST_F(FieldCommandTest, MeleeStrikeTakesSoldiersCountersAndEndsTheAction) {
  struct Row {
    const char* name;
    bool targetConfused, attackerConfused, single, ambush, musou;
    int strikers;      // enemies of the target around it, the attacker included
    int participants;  // those who strike
    bool counter;      // the attacker lost soldiers
    bool acted;
  } rows[] = {
      {"one on one", false, false, false, false, false, 1, 1, true, true},
      {"four around the target", false, false, false, false, false, 4, 4, true, true},
      {"a peerless target faces them alone", false, false, false, false, true, 3, 1, true, true},
      {"a confused attacker strikes alone", false, true, false, false, false, 3, 1, true, true},
      {"a confused target", true, false, false, false, false, 1, 1, true, true},
      {"from ambush", false, false, false, true, false, 1, 1, true, true},
      {"a single strike: no counter, no acted mark", false, false, true, false, false, 1, 1, false, false},
  };
  const int cells[4][2] = {{5, 6}, {6, 5}, {4, 5}, {5, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FreshWar();
    CWarButai* t = Unit(Defender(0), 3, 5, 5);
    t->SetWounded(0);
    if (r.musou) Defender(0)->AddSkill(kSkillPeerless);
    std::vector<CWarButai*> around;
    for (int i = 0; i < r.strikers; ++i) around.push_back(Unit(Attacker(i), 0, cells[i][0], cells[i][1]));
    CWarButai* a = around[0];
    if (r.targetConfused) t->SetMark(kMarkConfused);
    if (r.attackerConfused) a->SetMark(kMarkConfused);
    if (r.ambush) a->SetMark(kMarkAmbush);
    Aim(a, t);
    PresenterRecord().ClearRecord();
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    auto* strike = new CWarYasenChokusetsuCommand(fieldHost_.get(), a, r.single ? 1 : 0);
    fieldHost_->child = strike;
    int participants = -1, damage = 0, counter = 0;
    for (int i = 0; i < 100 && !fieldHost_->done; ++i) {
      fieldHost_->Step();
      if (participants < 0 && strike == fieldHost_->GetDeepest()) {
        participants = strike->GetParticipants().GetCount();
        damage = strike->GetDamage();
        counter = strike->GetCounterDamage();
      }
    }
    ASSERT_TRUE(fieldHost_->done);
    EXPECT_EQ(participants, r.participants);
    const int lost = 3000 - t->GetHeishi();
    EXPECT_EQ(lost, r.targetConfused ? damage * 3 / 2 : damage);
    EXPECT_GT(t->GetWounded(), 0);
    EXPECT_EQ(3000 - a->GetHeishi(), r.counter ? counter : 0);
    EXPECT_EQ(a->HasActed(), r.acted);
    EXPECT_FALSE(a->IsAmbushing());
    EXPECT_EQ(a->GetMerit(), lost / 10);
    EXPECT_EQ(ShownMessage(20172, {Defender(0), Attacker(0)}), r.musou);
    Defender(0)->SetOwnSkills(0);
  }
}

// Two players' officers strike together: the friend who answers the call is
// chosen by his own regard for the striker, not by the striker's for him.
// Each regard is set while the other is not a player yet, so the two
// players' tables differ, as when an officer takes a slot anew.
TEST_F(FieldCommandTest, TheFriendWhoJoinsTheCallIsTheOneWhoHoldsTheStrikerDear) {
  struct Row {
    const char* name;
    bool friendHoldsHimDear;
    int strikerSlot, friendSlot;
  } rows[] = {
      {"the friend holds him dear", true, 0, 1},
      {"only the striker holds his friend dear", false, 2, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FreshWar();
    CBushou* struck = Defender(0);
    CBushou* striker = Attacker(0);
    CBushou* mate = Attacker(1);
    CWarButai* t = Unit(struck, 3, 5, 5);
    CWarButai* a = Unit(striker, 0, 5, 6);
    Unit(mate, 0, 6, 5);
    auto play = [](CBushou* b, int slot) {
      b->SetPlayerIndex(slot);
      b->TakePlayerSlot(slot);
    };
    CBushou* first = r.friendHoldsHimDear ? mate : striker;
    CBushou* second = r.friendHoldsHimDear ? striker : mate;
    play(first, first == striker ? r.strikerSlot : r.friendSlot);
    first->SetIntimacy(second, 100);
    play(second, second == striker ? r.strikerSlot : r.friendSlot);
    ASSERT_EQ(mate->GetIntimacy(striker), r.friendHoldsHimDear ? 100 : 0);
    ASSERT_EQ(striker->GetIntimacy(mate), r.friendHoldsHimDear ? 0 : 100);
    Aim(a, t);
    PresenterRecord().ClearRecord();
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenChokusetsuCommand(p, a, 0); }));
    EXPECT_EQ(ShownMessage(20166, {striker, mate, struck}), r.friendHoldsHimDear);
    EXPECT_EQ(ShownMessage(20169, {mate, striker, struck}), r.friendHoldsHimDear);
  }
}

TEST_F(FieldCommandTest, ComputerAttackFallsThroughToMeleeOnTheWeakestNeighbour) {
  // No missile, charge or duel command is registered here: every try before
  // the melee is dropped and the attack goes on with the next kind.
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* strong = Unit(Defender(0), 3, 5, 4);
  CWarButai* weak = Unit(Officer(defenceCity_->GetKunshu(), 1, 60, 60, 1000), 3, 6, 5);
  Sight();
  a->SetTargetPos(6, 5);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenAutoKougekiCommand(p, a); }));
  EXPECT_EQ(strong->GetHeishi(), 3000);
  EXPECT_LT(weak->GetHeishi(), 1000);
  EXPECT_TRUE(a->HasActed());
  EXPECT_EQ(a->GetMobility(), 0);
  EXPECT_EQ(GetWarManager()->GetLastAttacker(), a);
  EXPECT_EQ(GetWarManager()->GetLastAttacked(), weak);
}

// ---- occupation ----

TEST_F(FieldCommandTest, OccupationPowerCountsSeenSteadyAllies) {
  struct Row {
    const char* name;
    int allies;
    bool confused;
    int power;
  } rows[] = {
      // (3000 / 200 + max(60, 70)) / 3 + (n + 1) * 20 + 30
      {"alone", 0, false, 28 + 20 + 30},
      {"two allies beside", 2, false, 28 + 60 + 30},
      {"a confused ally does not help", 1, true, 28 + 20 + 30},
  };
  const int cells[2][2] = {{5, 6}, {6, 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FreshWar();
    CWarButai* a = Unit(Officer(attackCity_->GetKunshu(), 0, 70, 60, 3000), 0, 5, 5);
    for (int i = 0; i < r.allies; ++i) {
      CWarButai* b = Unit(Attacker(1 + i), 1, cells[i][0], cells[i][1]);
      if (r.confused) b->SetMark(kMarkConfused);
    }
    Sight();
    CWarYasenSenryouCommand occupy(root_.get(), a);
    EXPECT_EQ(occupy.ComputePower(a), r.power);
    EXPECT_EQ(occupy.GetPower(), r.power);
  }
}


// ---- the walk ----

class FieldWalkTest : public FieldCommandTest {
 protected:
  // A walker at (5, 12) heading for (tx, ty) along a straight path drawn
  // on the empty field, as the unit turn prepares it.
  CWarButai* Walker(CBushou* b, int kind, int tx = 5, int ty = 8) {
    CWarButai* u = Unit(b, kind, 5, 12);
    Prepare(u, tx, ty);
    return u;
  }
  void Prepare(CWarButai* u, int tx, int ty) {
    u->SetMobility(30);
    Sight();
    u->UpdateReachSet();
    u->SetTargetPos(tx, ty);
    u->UpdatePath(tx, ty, 1);
  }
  bool Walk(CWarButai* u, int* steps = nullptr) {
    CWarYasenIdouCommand* walk = nullptr;
    const bool done = RunTask([&](CTask* p) { return walk = new CWarYasenIdouCommand(p, u); });
    (void)steps;
    return done;
  }
};

TEST_F(FieldWalkTest, WalksAreCutShortByEnemiesTrapsAndTheirOwnPath) {
  struct Row {
    const char* name;
    std::function<void(CWarButai*)> setUp;
    CWarMapPos end;
    bool acted;
    std::vector<int> said;  // messages shown
  } rows[] = {
      {"a free walk reaches its target", [](CWarButai*) {}, {5, 8}, false, {}},
      {"a path ending short of its target ends the walk",
       [](CWarButai* u) { u->SetTargetPos(5, 6); }, {5, 8}, false, {}},
      {"an unconfused enemy beside the way holds it (zone of control)",
       [this](CWarButai*) {
         Unit(Defender(0), 3, 6, 10);
         Sight();
       },
       {5, 10}, false, {}},
      {"a confused enemy beside the way does not",
       [this](CWarButai*) {
         Unit(Defender(0), 3, 6, 10)->SetMark(kMarkConfused);
         Sight();
       },
       {5, 8}, false, {}},
      {"a hidden enemy on the way strikes and ends the turn",
       [this](CWarButai*) {
         Unit(Defender(0), 3, 5, 9);
         Sight();
       },
       {5, 10}, true, {20161, 20164}},
      {"two ambushers beside the way strike and end the turn",
       [this](CWarButai*) {
         Unit(Defender(0), 3, 4, 10)->SetMark(kMarkAmbush);
         Unit(Defender(1), 3, 6, 10)->SetMark(kMarkAmbush);
         Sight();
       },
       {5, 10}, true, {20157, 20157, 20158}},
      {"an attacker stepping on a trap stops there and loses its turn",
       [this](CWarButai*) { War().AddSakuryaku(kTrapPit, 3, 5, 9); }, {5, 9}, true, {21009}},
      {"an evading scout finds the trap ahead and walks on",
       [this](CWarButai* u) {
         War().AddSakuryaku(kTrapPit, 3, 5, 9);
         u->SetMark(kMarkEvading);
         u->GetBushou()->AddSkill(kSkillScout);
       },
       {5, 8}, false, {20060}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FreshWar();
    GetWarYasenMap()->GetCell(5, 9)->ClearTraps();
    CWarButai* u = Walker(Attacker(0), 0);
    Attacker(0)->SetOwnSkills(0);
    CWarMapNodeList path(50);
    u->CopyPath(path);
    ASSERT_EQ(path.GetCount(), 4);
    r.setUp(u);
    PresenterRecord().ClearRecord();
    ASSERT_TRUE(Walk(u));
    EXPECT_EQ(u->GetPos(), r.end);
    EXPECT_EQ(u->HasActed(), r.acted);
    EXPECT_EQ(u->GetMobility(), 0);
    EXPECT_TRUE(u->TestMark(kMarkMoved));
    EXPECT_EQ(GetWarYasenMap()->GetCell(5, 9)->GetTrapFlags(), 0u);
    for (int id : r.said) EXPECT_TRUE(ShownMessage(id, {}) || Count(FormatWorldMessage(id, {Attacker(0)})) ||
                                      Count(FormatWorldMessage(id, {Defender(0), Attacker(0)})) ||
                                      Count(FormatWorldMessage(id, {Attacker(0), Defender(0)})))
        << id;
  }
}

TEST_F(FieldWalkTest, DefendersWalkOverTrapsAndWaterPutsOutFire) {
  War().AddSakuryaku(kTrapPit, 3, 5, 9);
  CWarButai* d = Walker(Defender(0), 3);
  d->SetMark(kMarkBurning);
  GetWarYasenMap()->GetCell(5, 10)->SetTerrain(kTerrainRiver);
  ASSERT_TRUE(Walk(d));
  EXPECT_EQ(d->GetPos(), CWarMapPos(5, 8));
  EXPECT_EQ(d->GetHeishi(), 3000);
  EXPECT_FALSE(d->TestMark(kMarkBurning));
  EXPECT_NE(GetWarYasenMap()->GetCell(5, 9)->GetTrapFlags(), 0u);
}

TEST_F(FieldWalkTest, AnAmbushLeavingCoverIsRevealed) {
  GetWarYasenMap()->GetCell(5, 12)->SetTerrain(kTerrainForest);
  CWarButai* u = Walker(Attacker(0), 0);
  u->SetMark(kMarkAmbush);
  PresenterRecord().ClearRecord();
  ASSERT_TRUE(Walk(u));
  EXPECT_FALSE(u->IsAmbushing());
  // Revealed, it is drawn on the field: its officer says so, seen or not.
  ASSERT_FALSE(u->IsVisibleToPlayer());
  EXPECT_TRUE(ShownMessage(20156, {u->GetBushou()}));
}

TEST_F(FieldWalkTest, EvasionIsAnnouncedByAUnitDrawnOnTheField) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 12);
  u->SetStratagemPoints(50);
  ASSERT_FALSE(u->IsVisibleToPlayer());
  PresenterRecord().ClearRecord();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKihiCommand(p, u); }));
  EXPECT_TRUE(u->TestMark(kMarkEvading));
  EXPECT_EQ(u->GetStratagemPoints(), 40);
  EXPECT_TRUE(ShownMessage(20059, {u->GetBushou()}));
}

// A unit held beside an enemy waits for the player's click on it: the
// walk's last redraw names the unit, so the rings of its targets are drawn.
TEST_F(FieldWalkTest, AWalkEndsWithARedrawOfTheWalkerAndItsTargets) {
  CWarButai* u = Walker(Attacker(0), 0);
  Unit(Defender(0), 3, 6, 10);
  Sight();
  GetNullFieldView()->SetRecording(true);
  GetNullFieldView()->ClearCalls();
  ASSERT_TRUE(Walk(u));
  GetNullFieldView()->SetRecording(false);
  ASSERT_EQ(u->GetPos(), CWarMapPos(5, 10));
  EXPECT_TRUE(u->HasTargets());
  std::string last;
  for (const std::string& c : GetNullFieldView()->Calls())
    if (c.rfind("UpdateView 20000000 ", 0) == 0) last = c;
  EXPECT_EQ(last.substr(last.rfind(' ') + 1), "u" + std::to_string(u->GetSlot())) << last;
}

TEST_F(FieldWalkTest, ForcedMarchDoublesMobilityAndCostsStragglers) {
  CBushou* b = Attacker(0);
  b->SetTrainingRaw(70);
  b->AddSkill(0x800);  // 強行
  War().SetAttackerMorale(80);
  CWarButai* u = Unit(b, 0, 5, 12);
  u->SetStratagemPoints(50);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKyoukouCommand(p, u); }));
  // training 70 / 28 + the foot soldiers' 8, doubled.
  EXPECT_EQ(u->GetMobility(), 20);
  EXPECT_EQ(u->GetForcedMarch(), 10);
  EXPECT_EQ(u->GetStratagemPoints(), 40);
  Sight();
  u->UpdateReachSet();
  u->SetTargetPos(5, 6);
  u->UpdatePath(5, 6, 1);
  const int reserve = attackCity_->GetReserveTroops();
  ASSERT_TRUE(Walk(u));
  EXPECT_EQ(u->GetPos(), CWarMapPos(5, 6));
  // Six cells: (100 - 70) / 10 + (100 - 80) / 10 + 6 / 3 = 7 percent.
  EXPECT_EQ(u->GetHeishi(), 3000 - 210);
  EXPECT_EQ(attackCity_->GetReserveTroops(), reserve + 63);
  // A second forced march the same day is refused.
  CWarYasenKyoukouCommand again(root_.get(), u);
  EXPECT_FALSE(again.Check(-1));
}


// ---- traps ----

TEST_F(FieldCommandTest, TrapsGoOffSpreadChainAndDestroyOtherTraps) {
  struct Row {
    const char* name;
    std::vector<std::array<int, 3>> traps;  // kind, x, y
    int walker;                             // 0 attacker on (5, 9), 1 defender there, -1 fire on (5, 9)
    bool burning;                           // the trap cell burns
    int morale;                             // the attacker's morale after (60 before)
    std::vector<std::pair<int, const char*>> said;  // message, its trap-name text or null
    int trapsLeft;
  } rows[] = {
      {"an attacker walks into a fire trap", {{kTrapFire, 5, 9}}, 0, false, 59, {{21002, nullptr}}, 0},
      {"a defender sets off nothing", {{kTrapFire, 5, 9}}, 1, false, 60, {}, 1},
      {"fire sets off a fire trap: no speech, no morale", {{kTrapFire, 5, 9}}, -1, true, 60, {{19052, nullptr}}, 0},
      {"fire destroys a water trap", {{kTrapWater, 5, 9}}, -1, true, 60, {{19051, "水計"}}, 0},
      {"a poison chain goes off once per trap, costing morale once",
       {{kTrapPoison, 5, 9}, {kTrapPoison, 5, 8}},
       0, false, 59, {{21011, nullptr}, {21012, nullptr}}, 0},
      {"neighbouring fire traps each go off once", {{kTrapFire, 5, 9}, {kTrapFire, 5, 8}}, 0, false, 59,
       {{21003, nullptr}}, 0},
      {"a pit destroys a poison trap it reaches", {{kTrapPit, 5, 9}, {kTrapPoison, 6, 9}}, 0, false, 59,
       {{21010, "毒計"}}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CWarManager& w = FreshWar();
    w.GetWeather()->SetWeather(kWeatherFair);
    Field(kTerrainPlain);
    for (const auto& t : r.traps) w.AddSakuryaku(t[0], 3, t[1], t[2]);
    if (r.burning) GetWarYasenMap()->GetCell(5, 9)->SetBurning();
    CWarButai* u = nullptr;
    if (r.walker == 0) u = Unit(Attacker(0), 0, 5, 9);
    if (r.walker == 1) u = Unit(Defender(0), 3, 5, 9);
    PresenterRecord().ClearRecord();
    ASSERT_TRUE(RunTask([&](CTask* p) {
      return u ? new CWarYasenTrapCheckProcess(p, u) : new CWarYasenTrapCheckProcess(p, 5, 9);
    }));
    EXPECT_EQ(w.GetAttackerMorale(), r.morale);
    int left = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) left += w.GetSakuryaku(i)->IsValid() ? 1 : 0;
    EXPECT_EQ(left, r.trapsLeft);
    for (const auto& [id, name] : r.said) {
      CString text = u ? FormatWorldMessage(id, {u->GetBushou()}) : FormatWorldMessage(id);
      if (name) text = FormatMessageText(text.GetString(), {Big5(name).c_str()});
      EXPECT_EQ(Count(text), 1) << id;
    }
    // The speech of the walker is made once, never for a chained trap.
    if (r.walker == 0) {
      EXPECT_EQ(Count(FormatWorldMessage(21002 + 0, {u->GetBushou()})), r.traps[0][0] == kTrapFire);
    }
  }
}

TEST_F(FieldCommandTest, UnitsBeatenByATrapLeaveAfterTheWholeTrap) {
  War().AddSakuryaku(kTrapRock, 3, 5, 9);
  CWarButai* u = Unit(Officer(attackCity_->GetKunshu(), 0, 60, 60, 100), 0, 5, 9);
  CWarButai* beside = Unit(Officer(attackCity_->GetKunshu(), 1, 60, 60, 100), 0, 5, 10);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTrapCheckProcess(p, u); }));
  EXPECT_FALSE(u->IsActive());
  EXPECT_FALSE(beside->IsActive());
}


// ---- unit orders ----

TEST_F(FieldCommandTest, StandingByRestsOnlyAnUnmovedUnit) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  Unit(Attacker(1), 0, 9, 9);
  Attacker(1)->SetPlayerIndex(0);
  War().UpdatePlayerArmies();
  u->SetMark(kMarkPlayer);
  u->SetMobility(9);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTaimeiCommand(p, u); }));
  EXPECT_TRUE(u->TestMark(kMarkWaited));
  EXPECT_TRUE(u->HasActed());
  EXPECT_EQ(GetWarManager()->GetLastStandBy(), u);
  EXPECT_EQ(Count(FormatMessageText(FormatWorldMessage(20003, {u->GetBushou()}).GetString(), {10})), 1);
  // Held in place: told so, no rest figure.
  u->ClearMark(kMarkActed | kMarkWaited);
  u->SetMark(kMarkHeld);
  PresenterRecord().ClearRecord();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTaimeiCommand(p, u); }));
  EXPECT_TRUE(ShownMessage(20002, {u->GetBushou()}));
  // After a move: mobility 0 and no rest.
  u->ClearMark(kMarkActed | kMarkWaited | kMarkHeld);
  u->SetMark(kMarkMoved);
  u->SetMobility(5);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTaimeiCommand(p, u); }));
  EXPECT_EQ(u->GetMobility(), 0);
  EXPECT_FALSE(u->TestMark(kMarkWaited));
}

TEST_F(FieldCommandTest, WithdrawingLeavesOnlyFromTheOwnRulersGround) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  CWarMapCell* cell = GetWarYasenMap()->GetCell(5, 5);
  struct Row {
    int floor;
    bool available;
  } rows[] = {{-1, false}, {0, false}, {5, false}, {15, true}};
  for (const Row& r : rows) {
    cell->SetEntryNumber(r.floor);
    CWarYasenTettaiCommand probe(root_.get(), u);
    EXPECT_EQ(probe.Check(-1), r.available) << r.floor;
  }
  // A player's unit is asked; no leaves it unacted with its sets back.
  u->SetMark(kMarkPlayer);
  PresenterRecord().answers = {0};
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTettaiCommand(p, u); }));
  EXPECT_TRUE(u->IsActive());
  EXPECT_FALSE(u->HasActed());
  EXPECT_TRUE(u->HasReachCells());
  EXPECT_EQ(PresenterRecord().Lines().back(),
            "yesno|" + std::string(FormatWorldMessage(22000, {u->GetBushou(), attackCity_}).GetString()));
  PresenterRecord().answers = {1};
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTettaiCommand(p, u); }));
  EXPECT_FALSE(u->IsActive());
  EXPECT_EQ(u->GetState(), kButaiWithdrawn);
}

// The commander entrusts and takes back units, then gives an entrusted one
// standing orders, all through the view's notices.
TEST_F(FieldCommandTest, DelegateAndInstructByNotices) {
  CWarButai* chief = Unit(Attacker(0), 0, 5, 12, kRoleSoudaishou);
  CWarButai* ally = Unit(Attacker(1), 0, 5, 10);
  CWarButai* led = Unit(Attacker(2), 0, 7, 12);
  ally->SetMark(kMarkPlayer);
  led->SetMark(kMarkPlayer);
  Attacker(2)->SetPlayerIndex(0);
  Sight();
  auto delegate = [&](std::vector<std::array<int, 3>> notices) {
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    fieldHost_->child = new CWarYasenIninCommand(fieldHost_.get(), chief, 0);
    StepRoot(3);
    for (const auto& n : notices) {
      fieldHost_->SendNotify(n[0], n[1], n[2]);
      StepRoot(2);
    }
    StepRoot(3);
    return fieldHost_->done;
  };
  // The ally is entrusted; a unit led by a player's officer is not.
  ASSERT_TRUE(delegate({{0, 5, 10}, {0, 7, 12}, {2, 0, 0}}));
  EXPECT_TRUE(ally->IsDelegated());
  EXPECT_FALSE(led->IsDelegated());

  auto instruct = [&](std::vector<std::array<int, 3>> notices) {
    PresenterRecord().ClearRecord();
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    fieldHost_->child = new CWarYasenShijiCommand(fieldHost_.get(), chief);
    StepRoot(3);
    for (const auto& n : notices) {
      fieldHost_->SendNotify(n[0], n[1], n[2]);
      StepRoot(2);
    }
    return fieldHost_->done;
  };
  // Choose the ally, draw the path to (5, 6), then confirm it.
  EXPECT_FALSE(instruct({{0, 5, 10}, {0, 5, 6}}));
  EXPECT_EQ(ally->GetTargetPos(), CWarMapPos(5, 6));
  EXPECT_FALSE(ally->TestMark(kMarkInstructed));
  fieldHost_->SendNotify(0, 5, 6);
  StepRoot(2);
  EXPECT_TRUE(ally->TestMark(kMarkInstructed));
  EXPECT_EQ(ally->GetOrderPos(), CWarMapPos(5, 6));
  const char* plain = GetWarYasenMap()->GetCell(5, 6)->GetName();
  EXPECT_EQ(Count(FormatMessageText(FormatWorldMessage(22026, {ally->GetBushou()}).GetString(), {plain})), 1);
  // A peak is refused; the panel button closes the command.
  GetWarYasenMap()->GetCell(5, 3)->SetTerrain(kTerrainPeak);
  fieldHost_->SendNotify(0, 5, 10);
  StepRoot(2);
  fieldHost_->SendNotify(0, 5, 3);
  StepRoot(2);
  EXPECT_NE(ally->GetTargetPos(), CWarMapPos(5, 3));
  // The chosen unit's own cell is its stay order at once.
  fieldHost_->SendNotify(0, 5, 10);
  StepRoot(2);
  EXPECT_TRUE(ShownMessage(22025, {ally->GetBushou()}));
  // An enemy on the chosen cell becomes the unit the ally's turns go for.
  CWarButai* foe = Unit(Defender(0), 3, 7, 6);
  for (int i = 0; i < 3; ++i) {
    fieldHost_->SendNotify(0, i == 0 ? 5 : 7, i == 0 ? 10 : 6);
    StepRoot(2);
  }
  EXPECT_EQ(ally->GetOrderUnit(), foe);
  EXPECT_EQ(ally->GetOrderPos(), CWarMapPos(7, 6));
  EXPECT_TRUE(ShownMessage(22022, {ally->GetBushou(), foe->GetBushou()}));
  fieldHost_->SendNotify(2, 0, 0);
  StepRoot(3);
  EXPECT_TRUE(fieldHost_->done);

  // Taking the delegation back clears the standing order.
  ASSERT_TRUE(delegate({{0, 5, 10}, {2, 0, 0}}));
  EXPECT_FALSE(ally->IsDelegated());
  EXPECT_FALSE(ally->TestMark(kMarkInstructed));
  EXPECT_FALSE(ally->GetOrderPos().IsValid());
}

// Commanders beaten together by a trap each get their delegation review,
// one after the other, before the trap hands back; only in a shown battle
// with a player on the side.
TEST_F(FieldCommandTest, ReviewsAfterATrapAreNeverLost) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "not shown");
    CWarManager& w = FreshWar();
    w.SetArmyToshi(1, attackCity_);
    if (shown) w.SetFlag(kWarFieldShown);
    w.AddSakuryaku(kTrapRock, 3, 5, 9);
    CWarButai* a = Unit(Officer(attackCity_->GetKunshu(), 0, 60, 60, 100), 0, 5, 9, kRoleSoudaishou);
    CWarButai* b = Unit(Officer(attackCity_->GetKunshu(), 1, 60, 60, 100), 1, 5, 10, kRoleSoudaishou);
    CWarButai* trusted = Unit(Attacker(2), 0, 5, 16);
    trusted->SetMark(kMarkDelegated);
    Attacker(2)->SetPlayerIndex(0);
    w.UpdatePlayerArmies();
    trusted->SetMark(kMarkDelegated);
    fieldHost_ = std::make_unique<CFieldHost>(doc_.get());
    fieldHost_->child = new CWarYasenTrapCheckProcess(fieldHost_.get(), a);
    int reviews = 0;
    for (int i = 0; i < 200 && !fieldHost_->done; ++i) {
      fieldHost_->Step();
      if (auto* r = dynamic_cast<CWarYasenIninCommand*>(fieldHost_->GetDeepest());
          r && r->GetState() == CWarYasenIninCommand::kPickAlly) {
        ++reviews;
        fieldHost_->SendNotify(2, 0, 0);
      }
    }
    EXPECT_TRUE(fieldHost_->done);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(reviews, shown ? 2 : 0);
    Attacker(2)->SetPlayerIndex(-1);
  }
}


TEST_F(FieldCommandTest, OccupationWearsDownAndTakesTheObjective) {
  struct Row {
    const char* name;
    int durability, plan;
    int left, owner, merit, attackerMorale;
    int told;  // 22006 with morale, 22007 without, 0 none
  } rows[] = {
      {"a plan target falls", 50, 0, 0, 0, 2 * 1200, 66, 22006},
      {"an objective outside the plan falls", 50, kPlanNone, 0, 0, 1200, 60, 22007},
      {"a strong objective holds", 500, 0, 500 - 78, 1, 0, 60, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Field(kTerrainPlain);
    War().SetAttackerMorale(60);
    War().SetDefenderMorale(60);
    War().SetAttackPlan(r.plan);
    CWarYasenMap* map = GetWarYasenMap();
    map->GetCell(3, 0)->SetStructure(kStructureFort);
    CWarObjective* o = map->GetObjective(2);
    o->SetDurability(r.durability);
    CWarButai* u = War().FindButaiOfBushou(Attacker(0));
    if (!u) u = Unit(Attacker(0), 0, 3, 0);
    Officer(attackCity_->GetKunshu(), 0, 70, 60, 3000);
    u->SetPos(3, 0);
    u->SetMerit(0);
    u->ClearMark(kMarkActed);
    u->SetMobility(8);
    Sight();
    PresenterRecord().ClearRecord();
    GetNullFieldView()->SetRecording(true);
    GetNullFieldView()->ClearCalls();
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenSenryouCommand(p, u); }));
    GetNullFieldView()->SetRecording(false);
    // The fog is lifted over the cells around the unit: the redraw lists them.
    std::string area;
    for (const std::string& c : GetNullFieldView()->Calls())
      if (c.rfind("UpdateView 2000000 ", 0) == 0) area = c;
    EXPECT_NE(area, "") << "no area redraw";
    EXPECT_NE(area.find(" u" + std::to_string(u->GetSlot())), std::string::npos) << area;
    EXPECT_EQ(area.find(" 0 u"), std::string::npos) << area;
    EXPECT_EQ(o->GetDurability(), r.left);
    EXPECT_EQ(o->GetOwner(), r.owner);
    EXPECT_EQ(u->GetMerit(), r.merit);
    EXPECT_EQ(War().GetAttackerMorale(), r.attackerMorale);
    EXPECT_TRUE(u->HasActed());
    EXPECT_EQ(u->GetMobility(), 0);
    EXPECT_EQ(Count(FormatMessageText(FormatWorldMessage(22005).GetString(), {r.durability, r.left})), 1);
    if (r.told == 22006) {
      EXPECT_EQ(Count(FormatMessageText(FormatWorldMessage(22006, {u->GetBushou()}).GetString(), {54})), 1);
    }
    if (r.told == 22007) {
      EXPECT_TRUE(ShownMessage(22007, {u->GetBushou()}));
    }
  }
}

// The fog lifts over every cell the occupation revealed: a scout sees as
// far in rain as in fair weather, and his wider ring is redrawn too.
TEST_F(FieldCommandTest, OccupationRedrawsEveryCellItRevealed) {
  auto redrawn = [&](int weather, bool scout) {
    Field(kTerrainPlain);
    War().GetWeather()->SetWeather(weather);
    GetWarYasenMap()->GetCell(3, 0)->SetStructure(kStructureFort);
    GetWarYasenMap()->GetObjective(2)->SetDurability(500);
    CWarButai* u = War().FindButaiOfBushou(Attacker(0));
    if (!u) u = Unit(Attacker(0), 0, 3, 0);
    u->SetPos(3, 0);
    u->ClearMark(kMarkActed);
    if (scout)
      u->GetBushou()->AddSkill(kSkillScout);
    else
      u->GetBushou()->RemoveSkill(kSkillScout);
    Sight();
    GetNullFieldView()->SetRecording(true);
    GetNullFieldView()->ClearCalls();
    EXPECT_TRUE(RunTask([&](CTask* p) { return new CWarYasenSenryouCommand(p, u); }));
    GetNullFieldView()->SetRecording(false);
    std::string area;
    for (const std::string& c : GetNullFieldView()->Calls())
      if (c.rfind("UpdateView 2000000 ", 0) == 0) area = c;
    return std::atoi(area.c_str() + std::strlen("UpdateView 2000000 "));
  };
  const int fair = redrawn(kWeatherFair, false);
  EXPECT_GT(fair, redrawn(kWeatherRain, false));
  EXPECT_EQ(redrawn(kWeatherRain, true), fair);
  EXPECT_EQ(redrawn(kWeatherSnow, true), fair);
}

TEST_F(FieldCommandTest, AmbushNeedsCoverFootSoldiersAndPoints) {
  CWarButai* u = Unit(Officer(attackCity_->GetKunshu(), 0, 60, 0, 3000), 0, 5, 5);
  CWarMapCell* cell = GetWarYasenMap()->GetCell(5, 5);
  struct Row {
    const char* name;
    std::function<void()> change;
    bool available;
  } rows[] = {
      {"foot soldiers in a forest", [] {}, true},
      {"on a plain", [&] { cell->SetTerrain(kTerrainPlain); }, false},
      {"on a mountain", [&] { cell->SetTerrain(kTerrainMountain); }, true},
      {"on an objective", [&] { cell->SetObjectiveIndex(3); }, false},
      {"next to an enemy", [&] { Unit(Defender(0), 3, 5, 6); }, false},
      {"cavalry", [&] { u->GetBushou()->SetHeika(2); }, false},
      {"19 points", [&] { u->SetStratagemPoints(19); }, false},
      {"already hidden", [&] { u->SetMark(kMarkAmbush); }, false},
  };
  for (const Row& r : rows) {
    cell->SetTerrain(kTerrainForest);
    cell->SetObjectiveIndex(-1);
    u->GetBushou()->SetHeika(0);
    u->SetStratagemPoints(50);
    u->ClearMark(kMarkAmbush);
    if (CWarButai* d = War().FindButaiOfBushou(Defender(0))) d->SetState(kButaiOut);
    r.change();
    CWarYasenFukuheiCommand probe(root_.get(), u);
    EXPECT_EQ(probe.Check(-1), r.available) << r.name;
  }
  // Intelligence 0 and training 50: the ambush always fails, and still
  // costs its points and the turn.
  cell->SetTerrain(kTerrainForest);
  u->SetStratagemPoints(50);
  u->ClearMark(kMarkAmbush);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenFukuheiCommand(p, u); }));
  EXPECT_FALSE(u->IsAmbushing());
  EXPECT_EQ(u->GetStratagemPoints(), 30);
  EXPECT_TRUE(u->HasActed());
}

TEST_F(FieldCommandTest, PlayerAttackRunsTheChosenKindOrIsCancelled) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  Aim(a, t);
  a->SetMobility(8);
  fieldDialogs_.attackKind = [](CWarButai*) { return 2; };
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKougekiCommand(p, a); }));
  EXPECT_FALSE(a->HasActed());
  EXPECT_TRUE(a->HasReachCells());
  EXPECT_EQ(t->GetHeishi(), 3000);
  fieldDialogs_.attackKind = [](CWarButai*) { return 100; };
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKougekiCommand(p, a); }));
  EXPECT_TRUE(a->HasActed());
  EXPECT_LT(t->GetHeishi(), 3000);
  EXPECT_EQ(a->GetMobility(), 0);
  EXPECT_EQ(GetWarManager()->GetLastAttacker(), a);
  EXPECT_EQ(GetWarManager()->GetLastAttacked(), t);
}


TEST_F(FieldCommandTest, PuttingOutFireHelpsABurningUnitOnWaterAndCostsPointsAnyway) {
  CBushou* b = Officer(attackCity_->GetKunshu(), 0, 60, 100, 3000);
  b->SetCalm(7);
  CWarButai* u = Unit(b, 0, 5, 5);
  u->SetStratagemPoints(20);
  CWarYasenMekkaCommand probe(root_.get(), u);
  EXPECT_FALSE(probe.Check(-1));
  // The river itself never burns, but the unit on it does.
  GetWarYasenMap()->GetCell(5, 5)->SetTerrain(kTerrainRiver);
  u->SetMark(kMarkBurning);
  EXPECT_TRUE(probe.Check(-1));
  EXPECT_TRUE(u->GetTargetSet().ContainsPos(5, 5));
  // 100 * 3 / 4 + 10 on its own cell + 2 * calm 7 + 10 in rain: certain.
  War().GetWeather()->SetWeather(kWeatherRain);
  EXPECT_EQ(probe.GetChance(5, 5), 109);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenMekkaCommand(p, u); }));
  EXPECT_FALSE(u->TestMark(kMarkBurning));
  EXPECT_EQ(u->GetStratagemPoints(), 15);
  EXPECT_EQ(u->GetMerit(), 100);
  EXPECT_TRUE(u->HasActed());
  EXPECT_TRUE(ShownMessage(20058, {b})) << "drawn on the field, it speaks though unseen";
  // A fire beside a dull officer is never put out, and costs as much.
  CWarButai* dull = Unit(Officer(attackCity_->GetKunshu(), 1, 60, 0, 3000), 0, 9, 9);
  dull->GetBushou()->SetCalm(0);
  dull->SetStratagemPoints(20);
  GetWarYasenMap()->GetCell(9, 8)->SetBurning();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenMekkaCommand(p, dull); }));
  EXPECT_TRUE(GetWarYasenMap()->GetCell(9, 8)->IsBurning());
  EXPECT_EQ(dull->GetStratagemPoints(), 15);
  EXPECT_TRUE(dull->HasActed());
  EXPECT_TRUE(ShownMessage(20057, {dull->GetBushou()}));
}

}  // namespace fieldcmd
