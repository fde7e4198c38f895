// Confusion, defection, the sleeper ambush, recovery and healing on fixture
// wars of the sample world.
#include "tests/war/WarRulesFixture.h"
#include "war/WarTargetStratagems.h"

namespace warrules {
namespace {

using TargetStratagemsTest = WarRulesTest;

// The expected values fit (actor - 50) / 6 plus 2 * (actor - target + morale / 4) / 3, each part
// no lower than 0 and rounded down by itself. For 80 against 60 at morale 60 that is 30 / 6 = 5
// and 2 * (20 + 15) / 3 = 23, so 28.
TEST_F(TargetStratagemsTest, ConfusionChance) {
  struct Row {
    int actorIntelligence, targetIntelligence, targetMorale;
    int chance;
  } rows[] = {
      {50, 80, 20, 0},                    // no wiser than 50, against a smarter target
      {80, 60, 60, 30 / 6 + 2 * 35 / 3},  // 5 + 23
      {40, 40, 100, 0 + 2 * 25 / 3},      // only the morale term
      {100, 100, 0, 50 / 6},              // only the wisdom term
  };
  CWarButai* a = Unit(Officer(attackCity_->GetKunshu(), 0), 0, 5, 5);
  CWarButai* t = Unit(Officer(defenceCity_->GetKunshu(), 0), 3, 5, 4);
  for (const Row& r : rows) {
    a->GetBushou()->SetAbilityRaw(1, r.actorIntelligence);
    t->GetBushou()->SetAbilityRaw(1, r.targetIntelligence);
    // Morale belongs to the side, not to the unit: the target stands in army kind 3, so the
    // defender's morale is the one that counts.
    War().SetDefenderMorale(r.targetMorale);
    EXPECT_EQ(CWarKonranCommand::ConfusionChance(a, t), r.chance) << r.actorIntelligence << "/" << r.targetIntelligence;
  }
}

// Kinds 0 and 3 can ambush each other, and so can 1 and 4, while a 2 or a 5 on either side of the
// tested pairs rules it out.
TEST_F(TargetStratagemsTest, SleeperAmbushByArmyKind) {
  CBushou* sleeper = Defender(0);
  CWarButai* inside = Unit(sleeper, 3, 5, 4);
  struct Row {
    int actorKind;
    int targetKind;
    bool can;
  } rows[] = {{0, 3, true}, {1, 4, true}, {2, 3, false}, {2, 5, false},
              {3, 0, true}, {4, 1, true}, {5, 0, false}, {0, 5, false}};
  for (const Row& r : rows) {
    // A new manager for each row lets the same two officers be fielded again under other army
    // kinds. The cities of both sides have to be set again before the units join, and unit
    // pointers from an earlier row must not be used.
    DestroyWarManager();
    CWarManager& w = *CreateWarManager();
    w.SetArmyToshi(0, attackCity_);
    w.SetArmyToshi(3, defenceCity_);
    CWarButai* a = Unit(Attacker(0), r.actorKind, 5, 5);
    inside = Unit(sleeper, r.targetKind, 5, 4);
    sleeper->PlantAsSleeper(a->GetKunshu());
    CWarMaifukuCommand ambush(&Host(), a);
    EXPECT_EQ(ambush.Check(-1), r.can) << r.actorKind << " at " << r.targetKind;
  }
  (void)inside;
}

// The soldiers moved are the target's men times the actor's lead in intelligence over 200: 4000 *
// (100 - 50) / 200 = 1000. An actor who is equal or less clever gets none.
TEST_F(TargetStratagemsTest, AmbushMovesSoldiersOnlyToTheWiserAndWithinRoom) {
  struct Row {
    int actorIntelligence, targetIntelligence;
    int actorSoldiers, targetSoldiers;
    int moved;
  } rows[] = {
      {60, 60, 1000, 4000, 0},
      {50, 90, 1000, 4000, 0},
      {100, 50, 1000, 4000, 4000 * 50 / 200},
  };
  for (const Row& r : rows) {
    CWarButai* a = Unit(Attacker(0), 0, 5, 5);
    CWarButai* t = Unit(Defender(0), 3, 5, 4);
    a->GetBushou()->SetAbilityRaw(1, r.actorIntelligence);
    t->GetBushou()->SetAbilityRaw(1, r.targetIntelligence);
    a->SetHeishi(r.actorSoldiers);
    t->SetHeishi(r.targetSoldiers);
    a->SetOpponent(t);
    CWarMaifukuCommand ambush(&Host(), a);
    ambush.ApplyAmbush();
    EXPECT_EQ(t->GetHeishi(), r.targetSoldiers - r.moved);
    EXPECT_EQ(a->GetHeishi(), r.actorSoldiers + r.moved);
    // Confusion does not depend on the lead: the target is confused even in the two rows where
    // nobody changes sides.
    EXPECT_TRUE(t->IsConfused());
    DestroyWarManager();
    CreateWarManager()->SetArmyToshi(3, defenceCity_);
  }
  // No more than the actor has room for.
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  a->GetBushou()->SetAbilityRaw(1, 100);
  t->GetBushou()->SetAbilityRaw(1, 0);
  const int top = a->GetBushou()->GetMaxSoldiers();
  // Wounded men take up room too: top - 300 fit and 100 wounded leave 200 places. The lead of 100
  // would bring over 5000 * 100 / 200 = 2500, but only 200 move, which gives top - 100 and 4800.
  a->SetHeishi(top - 300);
  a->SetWounded(100);
  t->SetHeishi(5000);
  a->SetOpponent(t);
  CWarMaifukuCommand(&Host(), a).ApplyAmbush();
  EXPECT_EQ(a->GetHeishi(), top - 100);
  EXPECT_EQ(t->GetHeishi(), 4800);
}

TEST_F(TargetStratagemsTest, ProvocationBlocksRecoveryAndHealingAlwaysPays) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Attacker(1), 0, 5, 6);
  a->GetBushou()->SetAbilityRaw(1, 100);
  a->SetOpponent(t);
  CWarKaifukuCommand recover(&Host(), a);
  EXPECT_EQ(CWarKaifukuCommand::RecoveryChance(a), 100);
  t->SetProvocationDays(1);
  // With a chance of 100 an unblocked roll cannot fail, so thirty failures come from the
  // provocation and not from luck. For the same reason one roll is enough once the days are back
  // at 0.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(recover.RollRecovery());
  t->SetProvocationDays(0);
  EXPECT_TRUE(recover.RollRecovery());
  a->GetBushou()->RemoveSkill(0xFFFFFFFFu);
  a->SetStratagemPoints(50);
  EXPECT_FALSE(recover.Check(-1));
  a->GetBushou()->AddSkill(kSkillRecovery);
  EXPECT_TRUE(recover.Check(-1));
  t->SetMark(kMarkConfused | kMarkProvoked);
  recover.ApplyRecovery();
  EXPECT_FALSE(t->TestMark(kMarkConfused | kMarkProvoked));

  // Healing a unit without wounded still costs 30 points and pays merit.
  CWarChiryouCommand heal(&Host(), a);
  t->SetWounded(0);
  const int men = t->GetHeishi();
  a->SetMerit(0);
  heal.ApplyHealing();
  // ApplyHealing changes the target and PayHealing charges the healer. All 50 points were still
  // there, because ApplyRecovery took none, so 50 - 30 = 20 remain.
  heal.PayHealing();
  EXPECT_EQ(t->GetHeishi(), men);
  EXPECT_EQ(a->GetStratagemPoints(), 20);
  EXPECT_EQ(a->GetMerit(), 150);
  EXPECT_TRUE(a->HasActed());
  // With wounded they come back as soldiers.
  t->SetWounded(400);
  heal.ApplyHealing();
  EXPECT_EQ(t->GetHeishi(), men + 400);
  EXPECT_EQ(t->GetWounded(), 0);
}

// The healed soldiers are shown after the cure and the healer's words and
// before the thanks.
TEST_F(TargetStratagemsTest, HealingShowsTheSoldiersBetweenTheHealersWordsAndTheThanks) {
  struct Watch : CWarChiryouCommand {
    using CWarChiryouCommand::CWarChiryouCommand;
    void OnHealed(CWarButai*, int amount) override {
      healed = amount;
      spokenBefore = PresenterRecord().Entries().size();
    }
    // Starts at -1 so that a hook that was never called differs from a healing of 0 soldiers.
    int healed = -1;
    std::size_t spokenBefore = 0;
  };
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Attacker(1), 0, 5, 6);
  a->GetBushou()->SetAbilityRaw(1, 100);
  t->GetBushou()->SetPlayerIndex(0);
  t->GetBushou()->SetHealth(3);
  t->SetWounded(200);
  a->SetOpponent(t);
  std::uint32_t seed = 1;
  // Looks for a seed whose first RandomInt(100) is below 50. The seed is set again afterwards
  // because the search has used up that draw, and the healing must meet the low number first.
  for (;; ++seed) {
    SetRandomSeed(seed);
    if (RandomInt(100) < 50) break;
  }
  SetRandomSeed(seed);
  PresenterRecord().ClearRecord();
  Watch heal(&Host(), a);
  heal.ApplyHealing();
  EXPECT_EQ(heal.healed, 200);
  EXPECT_EQ(t->GetBushou()->GetHealth(), 0);
  std::vector<std::string> said;
  for (const PresentedEntry& e : PresenterRecord().Entries()) said.push_back(e.text.value_or(""));
  auto text = [&](int id, CBushou* x, CBushou* y) { return std::string(FormatWorldMessage(id, {x, y}).GetString()); };
  const std::vector<std::string> want = {text(21051, t->GetBushou(), a->GetBushou()),
                                         text(20093, a->GetBushou(), t->GetBushou()),
                                         text(20094, t->GetBushou(), a->GetBushou())};
  EXPECT_EQ(said, want);
  EXPECT_EQ(heal.spokenBefore, 2u);
}

TEST_F(TargetStratagemsTest, DefectionTakesALobbiedOfficerOfTheOppositeMainArmy) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  CWarHanpenCommand defect(&Host(), a);
  EXPECT_FALSE(defect.Check(-1));
  t->GetBushou()->SetLobbyKunshu(a->GetKunshu());
  // Each condition is broken alone and put right again before the next, so a refusal has one
  // cause.
  EXPECT_TRUE(defect.Check(-1));
  t->SetMark(kMarkAmbush);  // lying in ambush: out of reach
  EXPECT_FALSE(defect.Check(-1));
  t->ClearMark(kMarkAmbush);
  a->SetArmyKind(1);  // only the main armies
  EXPECT_FALSE(defect.Check(-1));
  a->SetArmyKind(0);

  a->SetOpponent(t);
  a->SetMerit(0);
  EXPECT_TRUE(defect.ConfirmDefection());  // no player to ask
  defect.ApplyDefection();
  defect.PayDefection();
  EXPECT_EQ(t->GetArmyKind(), 0);
  // Both the unit and the officer behind it change ruler, and the unit also joins the actor's army
  // kind.
  EXPECT_EQ(t->GetKunshu(), a->GetKunshu());
  EXPECT_EQ(t->GetRole(), kRoleButaichou);
  EXPECT_EQ(t->GetBushou()->GetKunshu(), a->GetKunshu());
  EXPECT_EQ(a->GetMerit(), 100);
  EXPECT_TRUE(a->HasActed());
}

}  // namespace
}  // namespace warrules
