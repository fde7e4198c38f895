// The field battle's missiles, charge and duel challenge on the sample
// world, run as tasks under a war root the way the attack commands push
// them, and a sweep of whole computer battles that uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "duel/IkkiViewLink.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/support/TestServices.h"
#include "tests/war/ChildHost.h"
#include "tests/war/FieldBattleHarness.h"
#include "tests/war/WarRulesFixture.h"
#include "tests/war/RepeatableBattles.h"
#include "war/WarCommandDlgs.h"
#include "war/WarManager.h"
#include "war/field/FieldAttackSupport.h"
#include "war/field/FieldChargeCommand.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldDuelCommand.h"
#include "war/field/FieldMissileCommands.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "world/GameRecord.h"

namespace fieldattacks {

using fieldattack::OfficerOf;
using warrules::Utf8;
using CHost = wartest::CChildHost<CWarProcess>;

constexpr std::uint32_t kCounterShot = 1u << 4, kPeerless = 1u << 8, kChargeSkill = 1u << 9, kDuelSkill = 1u << 10,
                        kFireSkill = 1u << 14, kVolleySkill = 1u << 15;
constexpr unsigned kBow = 1u << 0;
enum { kFoot = 0, kRattan = 1, kHorse = 2, kHeavyHorse = 3, kCrossbowKind = 4 };

class FieldAttacksTest : public warrules::WarRulesTest {
 protected:
  // The game's trap check and scenes, unless a case stands in for a scene.
  CFieldHooksTwin fieldHooks_;
  CUseTwin<CFieldHooks> useFieldHooks_{WarServices().fieldHooks, fieldHooks_};

  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    GetNullFieldView()->SetRecording(true);
    GetNullFieldView()->ClearCalls();
  }
  void TearDown() override {
    WarRulesTest::TearDown();
  }
  // A fresh war on a fresh world.
  void Restart() {
    TearDown();
    attackCity_ = defenceCity_ = nullptr;
    SetUp();
  }
  template <class Make>
  bool RunTask(Make make, int limit = 2000) {
    host_ = std::make_unique<CHost>(doc_.get());
    host_->child = make(host_.get());
    for (int i = 0; i < limit && !host_->done; ++i) host_->Step();
    return host_->done;
  }
  void Sight() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  // Aims u at the other unit the way a unit turn does (reach 2 so that the
  // rule, not the set, decides).
  void Aim(CWarButai* u, CWarButai* at, int reach = 2) {
    Sight();
    u->SetTargetPos(at->GetPos().x, at->GetPos().y);
    u->UpdateTargetSet(reach, kTargetEnemy);
  }
  CWarButai* Make(CBushou* b, int kind, int x, int y, int heika, std::uint32_t skills = 0, unsigned soubi = 0) {
    b->SetHeika(heika);
    b->SetOwnSkills(skills);
    b->SetItemSkills(0);
    b->SetEquipment(soubi);
    b->SetBravery(0);
    b->SetCalm(0);
    CWarButai* u = Unit(b, kind, x, y);
    u->SetStamina(100);
    return u;
  }
  CBushou* AttackerOf(int n, int war, int soldiers) { return Officer(attackCity_->GetKunshu(), n, war, 60, soldiers); }
  CBushou* DefenderOf(int n, int war, int soldiers) { return Officer(defenceCity_->GetKunshu(), n, war, 60, soldiers); }
  int Damages(const CWarButai* u) const {
    int n = 0;
    const std::string key = "ShowDamage u" + std::to_string(u->GetSlot()) + " ";
    for (const std::string& c : GetNullFieldView()->Calls())
      if (c.rfind(key, 0) == 0) ++n;
    return n;
  }
  int Count(int id, std::initializer_list<const CGameObject*> params) const {
    const CString text = FormatWorldMessage(id, params);
    int n = 0;
    for (const std::string& c : PresenterRecord().Lines())
      if (c.find(text.GetString()) != std::string::npos) ++n;
    return n;
  }
  std::unique_ptr<CHost> host_;
};

// ---- missiles ----

TEST_F(FieldAttacksTest, WhoMayShootAndHowFar) {
  struct Case {
    const char* what;
    int heika;
    unsigned soubi;
    int distance;
    bool shoots;
  } const cases[] = {
      {"crossbow next to it", kCrossbowKind, 0, 1, true}, {"crossbow two away", kCrossbowKind, 0, 2, true},
      {"bow next to it", kFoot, kBow, 1, true},           {"bow two away", kFoot, kBow, 2, false},
      {"foot without bow", kFoot, 0, 1, false},           {"horse", kHorse, kBow, 1, false},
      {"rattan with bow", kRattan, kBow, 1, false},
  };
  CWarButai* t = Make(Defender(0), 3, 5, 3, kFoot);
  CWarButai* a = Make(Attacker(0), 0, 5, 4, kFoot);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a->GetBushou()->SetHeika(c.heika);
    a->GetBushou()->SetEquipment(c.soubi);
    a->SetPos(5, 3 + c.distance);
    Aim(a, t);
    EXPECT_EQ(CanShootAtTarget(a), c.shoots);
    EXPECT_EQ(CWarYasenKyuusenCommand(nullptr, a, 0).Check(-1), c.shoots);
  }
  // A friend on the cell is never shot at.
  a->GetBushou()->SetHeika(kCrossbowKind);
  a->SetPos(5, 5);
  Make(Attacker(1), 0, 5, 4, kFoot);
  a->SetTargetPos(5, 4);
  a->UpdateTargetSet(2, 1);
  ASSERT_TRUE(a->GetTargetSet().ContainsPos(5, 4));
  EXPECT_FALSE(CanShootAtTarget(a));
}

// The attack-type dialog asks the registry: every kind answers by its own
// rule for the unit and its target.
TEST_F(FieldAttacksTest, TheAttackDialogOffersWhatTheRulesAllow) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kCrossbowKind, kFireSkill, kSoubiRenDo);
  CWarButai* t = Make(Defender(0), 3, 5, 4, kFoot);
  Aim(a, t);
  struct Row {
    int weather, id, answer;
  } const rows[] = {
      {kWeatherFair, 3010, 1}, {kWeatherFair, 3011, 1},      {kWeatherCloudy, 3011, 1},
      {kWeatherRain, 3011, 0}, {kWeatherHeavyRain, 3011, 0}, {kWeatherSnow, 3011, 0},
      {kWeatherFair, 3012, 0}, {kWeatherFair, 3013, 0},      {kWeatherFair, 3014, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.weather) + " " + std::to_string(r.id));
    War().GetWeather()->SetWeather(r.weather);
    CWarKougekiDlg dlg(a, 1, nullptr);
    EXPECT_EQ(dlg.QueryAvailable(r.id), r.answer);
  }
  // With 亂射 the volley opens; a horseman may charge but not shoot.
  War().GetWeather()->SetWeather(kWeatherFair);
  a->GetBushou()->AddSkill(kVolleySkill);
  EXPECT_EQ(CWarKougekiDlg(a, 1, nullptr).QueryAvailable(3012), 1);
  a->GetBushou()->SetHeika(kHorse);
  EXPECT_EQ(CWarKougekiDlg(a, 1, nullptr).QueryAvailable(3010), 0);
  EXPECT_EQ(CWarKougekiDlg(a, 1, nullptr).QueryAvailable(3013), 1);
  // Two cells away nobody charges or duels.
  t->SetPos(5, 3);
  Aim(a, t);
  EXPECT_EQ(CWarKougekiDlg(a, 1, nullptr).QueryAvailable(3013), 0);
  EXPECT_EQ(CWarKougekiDlg(a, 1, nullptr).QueryAvailable(3014), 0);
}

// The player's attack pushes the chosen kind from the registry; a kind the
// unit cannot use is dropped and the unit has not acted.
TEST_F(FieldAttacksTest, ThePlayersAttackShootsThroughTheRegistry) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kCrossbowKind);
  CWarButai* t = Make(Defender(0), 3, 5, 4, kFoot);
  static int choice;
  fieldDialogs_.attackKind = [](CWarButai*) { return choice; };
  choice = 102;  // fire arrows, without the skill
  Aim(a, t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKougekiCommand(p, a); }));
  EXPECT_FALSE(a->HasActed());
  EXPECT_EQ(t->GetHeishi(), 3000);
  EXPECT_EQ(GetWarManager()->GetLastAttacker(), nullptr);
  choice = 101;  // arrows
  Aim(a, t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKougekiCommand(p, a); }));
  EXPECT_TRUE(a->HasActed());
  EXPECT_LT(t->GetHeishi(), 3000);
  EXPECT_EQ(GetWarManager()->GetLastAttacker(), a);
  EXPECT_EQ(GetWarManager()->GetLastAttacked(), t);
  // The duel button: the challenge is spoken (and here refused).
  a->ClearMark(kMarkActed);
  choice = 105;
  Aim(a, t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKougekiCommand(p, a); }));
  EXPECT_EQ(Count(20012, {OfficerOf(a), OfficerOf(t)}), 1);
  EXPECT_TRUE(a->HasActed());
}

// A crossbow with 連弩 shoots twice; a target with 回射 answers once, the
// answer is never answered, and the unit shooting back has not acted.
TEST_F(FieldAttacksTest, RepeatingCrossbowShootsTwiceAndTheShotBackEndsTheExchange) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kCrossbowKind, kCounterShot, kSoubiRenDo);
  CWarButai* t = Make(Defender(0), 3, 5, 3, kCrossbowKind, kCounterShot);
  Aim(a, t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKyuusenCommand(p, a, 0); }));
  EXPECT_EQ(Damages(t), 2);
  EXPECT_EQ(Damages(a), 1);
  EXPECT_TRUE(a->HasActed());
  EXPECT_FALSE(t->HasActed());
  EXPECT_EQ(Count(20010, {OfficerOf(t), OfficerOf(a)}), 1);
  EXPECT_LT(a->GetHeishi(), 3000);
  EXPECT_GT(t->GetWounded(), 0);

  // Without the crossbow one shot; a confused target does not answer, nor
  // does a bowman two cells away.
  GetNullFieldView()->ClearCalls();
  CWarButai* b = Make(Attacker(1), 0, 9, 9, kCrossbowKind);
  CWarButai* c = Make(Defender(1), 3, 9, 8, kFoot, kCounterShot, kBow);
  c->SetMark(kMarkConfused);
  Aim(b, c);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKyuusenCommand(p, b, 0); }));
  EXPECT_EQ(Damages(c), 1);
  EXPECT_EQ(Damages(b), 0);
  c->ClearMark(kMarkConfused);
  b->ClearMark(kMarkActed);
  c->SetPos(9, 7);
  Aim(b, c);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKyuusenCommand(p, b, 0); }));
  EXPECT_EQ(Damages(b), 0);
}

// The fire test: 30 for a rattan-armoured target in place of 3, water
// counts 30 as its cell's chance, and the other cells their terrain's.
TEST_F(FieldAttacksTest, FireArrowsSetFireByTerrainAndArmour) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kCrossbowKind, kFireSkill);
  CWarButai* t = Make(Defender(0), 3, 5, 4, kFoot);
  struct Row {
    int terrain, heika, chance;
  } const rows[] = {
      {kTerrainPlain, kFoot, 3 + 60 / 2}, {kTerrainPlain, kRattan, 30 + 60 / 2},
      {kTerrainGrass, kFoot, 3 + 80 / 2}, {kTerrainRiver, kFoot, 3 + 30 / 2},
      {kTerrainPeak, kFoot, 3},           {kTerrainForest, kRattan, 30 + 70 / 2},
  };
  for (const Row& r : rows) {
    GetWarYasenMap()->GetCell(5, 4)->SetTerrain(r.terrain);
    t->GetBushou()->SetHeika(r.heika);
    EXPECT_EQ(CWarYasenKasenCommand::GetFireChance(a, t), r.chance) << r.terrain << " " << r.heika;
  }
  // The shooter's wits against the target's count half.
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainPlain);
  t->GetBushou()->SetHeika(kFoot);
  t->GetBushou()->SetAbilityRaw(1, 20);
  EXPECT_EQ(CWarYasenKasenCommand::GetFireChance(a, t), 3 + (30 - 10 + 60) / 2);

  // A rattan unit on grass shot by a clever archer (95 %) catches fire
  // within a few shots, and its fire costs it soldiers.
  t->GetBushou()->SetHeika(kRattan);
  t->GetBushou()->SetAbilityRaw(1, 0);
  a->GetBushou()->SetAbilityRaw(1, 100);
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainGrass);
  EXPECT_EQ(CWarYasenKasenCommand::GetFireChance(a, t), 95);
  bool burning = false;
  for (int shot = 0; shot < 4 && !burning; ++shot) {
    Aim(a, t);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKasenCommand(p, a); }));
    EXPECT_TRUE(a->HasActed());
    a->ClearMark(kMarkActed);
    burning = GetWarYasenMap()->GetCell(5, 4)->IsBurning();
  }
  EXPECT_TRUE(burning);
}

// The volley hits every unit around its target that the shooter's side
// sees, friends too; wiping out a unit of one's own force earns a player's
// officer the title 內訌者.
TEST_F(FieldAttacksTest, TheVolleyHitsFriendsAroundItsTargetAndNamesAKinslayer) {
  CWarButai* a = Make(Attacker(0), 0, 5, 7, kCrossbowKind, kVolleySkill);
  a->GetBushou()->SetPlayerIndex(0);
  a->GetBushou()->TakePlayerSlot(0);
  CWarButai* t = Make(Defender(0), 3, 5, 5, kFoot);
  CWarButai* friendOf = Make(Attacker(1), 0, 5, 4, kFoot);
  friendOf->SetHeishi(20);
  CWarButai* enemy = Make(Defender(1), 3, 4, 5, kFoot);
  Aim(a, t);
  CWarButaiList list(50);
  EXPECT_EQ(CWarYasenRanshaCommand::CollectTargets(a, t, list), 3);
  EXPECT_EQ(list.GetHead(), t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenRanshaCommand(p, a); }));
  EXPECT_LT(t->GetHeishi(), 3000);
  EXPECT_LT(enemy->GetHeishi(), 3000);
  EXPECT_FALSE(friendOf->IsActive());
  EXPECT_EQ(a->GetBushou()->GetShougouIndex(), 6);
  EXPECT_TRUE(a->HasActed());
  // Shot only once each: no 連弩.
  EXPECT_EQ(Damages(t), 1);
  EXPECT_EQ(Damages(enemy), 1);
}

// The new game's battle option decides whether a battle reloaded plays as
// it did: with it off the volley's spread and wounds are drawn keyed, so the
// same shot from the same state hits alike whatever the main stream holds;
// with it on they come from the main stream and differ from run to run.
TEST_F(FieldAttacksTest, AVolleyShotAgainFromTheSameStateHitsAlikeOnlyWithTheBattleOptionOff) {
  CWarButai* a = Make(Attacker(0), 0, 5, 7, kCrossbowKind, kVolleySkill);
  CWarButai* t = Make(Defender(0), 3, 5, 5, kFoot);
  CGameRecord* record = Data().GetGameRecord();
  for (const bool optionOff : {true, false}) {
    SCOPED_TRACE(optionOff ? "battle option off" : "battle option on");
    if (optionOff)
      record->SetBattleAnimationOff();
    else
      record->ClearBattleAnimationOff();
    std::set<std::pair<int, int>> outcomes;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      // The state the save held, with the main stream as a reload leaves it.
      t->SetHeishi(3000), t->SetWounded(0);
      a->ClearMark(kMarkActed);
      SetRandomSeed(seed * 7919u);
      Aim(a, t);
      ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenRanshaCommand(p, a); }));
      ASSERT_LT(t->GetHeishi(), 3000);
      outcomes.insert({t->GetHeishi(), t->GetWounded()});
    }
    if (optionOff)
      EXPECT_EQ(outcomes.size(), 1u);
    else
      EXPECT_GT(outcomes.size(), 1u);
  }
  record->ClearBattleAnimationOff();
}

// The computer weighs a volley by the harm done to each side; a target
// among its own friends is not worth it.
TEST_F(FieldAttacksTest, TheComputersVolleyAvoidsItsFriends) {
  CRepeatableBattles repeatable;  // the case foretells draws and then sees them
  CWarButai* a = Make(Attacker(0), 0, 5, 7, kCrossbowKind, kVolleySkill);
  CWarButai* lone = Make(Defender(0), 3, 5, 5, kFoot);
  CWarButai* crowded = Make(Defender(1), 3, 7, 7, kFoot);
  Make(Attacker(1), 0, 8, 7, kFoot);
  Make(Attacker(2), 0, 7, 8, kFoot);
  Sight();
  const int loneScore = CWarYasenAutoRanshaCommand::GetVolleyScore(a, lone);
  EXPECT_EQ(loneScore, CWarYasenRanshaCommand::GetTargetDamage(a, lone));
  EXPECT_LT(CWarYasenAutoRanshaCommand::GetVolleyScore(a, crowded), 0);
  // A lone target is worth no more than a plain shot: no volley.
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenAutoRanshaCommand(p, a); }));
  EXPECT_FALSE(a->HasActed());
}

// The computer's melee strikes the unit its standing order binds it to, else
// the weakest in reach; an opponent left by a stratagem chooses nothing.
TEST_F(FieldAttacksTest, TheComputersMeleeStrikesItsOrderUnitElseTheWeakest) {
  CWarButai* a = Make(AttackerOf(0, 70, 3000), 0, 5, 7, kFoot);
  CWarButai* strong = Make(DefenderOf(0, 50, 5000), 3, 5, 6, kFoot);
  CWarButai* weak = Make(DefenderOf(1, 50, 1000), 3, 6, 7, kFoot);
  Sight();
  a->SetOrderUnit(strong);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenAutoChokusetsuCommand(p, a); }));
  EXPECT_EQ(a->GetTargetPos(), strong->GetPos());
  EXPECT_EQ(Damages(strong), 1);
  EXPECT_EQ(Damages(weak), 0);
  a->SetOrderUnit(nullptr);
  a->SetOpponent(strong);
  a->ClearMark(kMarkActed);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenAutoChokusetsuCommand(p, a); }));
  EXPECT_EQ(a->GetTargetPos(), weak->GetPos());
  EXPECT_EQ(Damages(weak), 1);
}

// ---- the charge ----

TEST_F(FieldAttacksTest, ChargeBoutsByTroopKindAndWeather) {
  struct Row {
    int heika, weather, low, high;
  } const rows[] = {
      {kHorse, kWeatherFair, 5, 7},  {kHeavyHorse, kWeatherRain, 1, 3}, {kRattan, kWeatherSnow, 3, 5},
      {kFoot, kWeatherCloudy, 4, 6}, {7, kWeatherHeavyRain, 1, 3},
  };
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kHorse);
  for (const Row& r : rows) {
    a->GetBushou()->SetHeika(r.heika);
    War().GetWeather()->SetWeather(r.weather);
    int low = 99, high = -99;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      SetRandomSeed(seed);
      CWarYasenTotsugekiCommand charge(nullptr, a);
      charge.DrawBouts();
      low = std::min(low, charge.GetBoutsLeft());
      high = std::max(high, charge.GetBoutsLeft());
    }
    EXPECT_EQ(low, r.low) << r.heika << " " << r.weather;
    EXPECT_EQ(high, r.high) << r.heika << " " << r.weather;
  }
}

// On water both strengths halve; they never fall to 0, so the share of the
// two is always defined.
TEST_F(FieldAttacksTest, ChargeStrengthsStayPositiveOnWater) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kFoot);
  CWarButai* t = Make(Defender(0), 3, 5, 4, kFoot);
  for (CWarButai* u : {a, t}) {
    u->GetBushou()->SetAbilityRaw(0, 0);
    u->GetBushou()->SetTrainingRaw(0);
    u->SetHeishi(1);
    GetWarYasenMap()->GetCell(u->GetPos().x, u->GetPos().y)->SetTerrain(kTerrainRiver);
  }
  War().SetAttackerMorale(0);
  War().SetDefenderMorale(0);
  CWarYasenTotsugekiCommand charge(nullptr, a);
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SetRandomSeed(seed);
    charge.ComputeDamage(a, t, 1);
    EXPECT_EQ(charge.GetDamage(), 1);
    EXPECT_EQ(charge.GetCounterDamage(), 1);
    EXPECT_GE(charge.GetPushBackChance(), 0);
  }
}

// An objective held under the target weighs against pushing it back: its
// value / 7 comes off the chance, never below 0.
TEST_F(FieldAttacksTest, AnObjectivesValueAgainstThePushBackChance) {
  CWarButai* a = Make(Attacker(0), 0, 5, 5, kHorse);
  a->GetBushou()->SetAbilityRaw(0, 95);
  CWarButai* t = Make(Defender(0), 3, 5, 4, kFoot);
  t->GetBushou()->SetAbilityRaw(0, 20);
  CWarYasenTotsugekiCommand charge(nullptr, a);
  SetRandomSeed(3);
  charge.ComputeDamage(a, t, 1);
  const int open = charge.GetPushBackChance();
  ASSERT_GT(open, 2);
  GetWarYasenMap()->GetCell(5, 4)->SetObjectiveIndex(2);
  CWarObjective* obj = GetWarYasenMap()->GetObjective(2);
  for (const auto& [value, chance] : {std::pair{0, open}, {14, open - 2}, {open * 7, 0}, {open * 7 + 700, 0}}) {
    obj->SetDurability(value);
    SetRandomSeed(3);
    charge.ComputeDamage(a, t, 1);
    EXPECT_EQ(charge.GetPushBackChance(), chance) << value;
  }
}

// A pushed-back target goes one cell further away and the charger takes its
// cell; the charge then ends. A peak behind the target holds it.
TEST_F(FieldAttacksTest, APushBackSwapsTheChargerIntoTheTargetsCell) {
  bool pushed = false;
  for (std::uint32_t seed = 1; seed <= 40 && !pushed; ++seed) {
    Restart();
    CWarButai* a = Make(AttackerOf(0, 95, 9000), 0, 5, 5, kHorse);
    CWarButai* t = Make(DefenderOf(0, 20, 9000), 3, 5, 4, kFoot);
    Aim(a, t, 1);
    SetRandomSeed(seed);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTotsugekiCommand(p, a); }));
    if (Count(20011, {OfficerOf(t), OfficerOf(a)}) == 0) continue;
    pushed = true;
    EXPECT_EQ(t->GetPos(), CWarMapPos(5, 3));
    EXPECT_EQ(a->GetPos(), CWarMapPos(5, 4));
    EXPECT_TRUE(a->HasActed());
  }
  EXPECT_TRUE(pushed);
  // Against a peak no seed pushes.
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    Restart();
    GetWarYasenMap()->GetCell(5, 3)->SetTerrain(kTerrainPeak);
    CWarButai* a = Make(AttackerOf(0, 95, 9000), 0, 5, 5, kHorse);
    CWarButai* t = Make(DefenderOf(0, 20, 9000), 3, 5, 4, kFoot);
    Aim(a, t, 1);
    SetRandomSeed(seed);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTotsugekiCommand(p, a); }));
    if (t->IsActive()) {
      EXPECT_EQ(t->GetPos(), CWarMapPos(5, 4));
    }
  }
}

// Against 無雙 the charger strikes alone, and the warrior calls out when
// more than one enemy stands around him; a confused warrior is rushed by all.
TEST_F(FieldAttacksTest, APeerlessTargetFacesTheChargerAlone) {
  struct ChargeView : CNullFieldView {
    void PlayCharge(const CWarButaiList& units, CWarButai*, CWarButai*) override { sizes.push_back(units.GetCount()); }
    std::vector<int> sizes;
  };
  for (bool confused : {false, true}) {
    SCOPED_TRACE(confused ? "confused" : "steady");
    Restart();
    ChargeView view;
    CFieldScreenTwin fieldScreen;
    CUseTwin<CFieldScreen> useFieldScreen(WarServices().fieldScreen, fieldScreen);
    fieldScreen.view = &view;
    CWarButai* a = Make(Attacker(0), 0, 5, 5, kHorse);
    CWarButai* t = Make(DefenderOf(0, 60, 20000), 3, 5, 4, kFoot, kPeerless);
    Make(Attacker(1), 0, 4, 4, kFoot);
    if (confused) t->SetMark(kMarkConfused);
    Aim(a, t, 1);
    SetRandomSeed(2);
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenTotsugekiCommand(p, a); }));
    fieldScreen.view = nullptr;
    ASSERT_FALSE(view.sizes.empty());
    EXPECT_EQ(view.sizes.front(), confused ? 2 : 1);
    EXPECT_EQ(*std::max_element(view.sizes.begin(), view.sizes.end()), confused ? 2 : 1);
    EXPECT_EQ(Count(20172, {OfficerOf(t), OfficerOf(a)}), confused ? 0 : 1);
  }
}

// ---- the duel challenge ----

class FieldDuelTest : public FieldAttacksTest {
 protected:
  // A challenger and a challenged unit side by side.
  void Pair(int warA, int warT, int soldiersA, int soldiersT, int staminaA, int staminaT) {
    a_ = Make(AttackerOf(0, warA, soldiersA), 0, 5, 5, kFoot);
    t_ = Make(DefenderOf(0, warT, soldiersT), 3, 5, 4, kFoot);
    a_->SetStamina(staminaA);
    t_->SetStamina(staminaT);
    Aim(a_, t_, 1);
  }
  CWarYasenIkkiCommand* Challenge() {
    CWarYasenIkkiCommand* c = nullptr;
    EXPECT_TRUE(RunTask([&](CTask* p) { return c = new CWarYasenIkkiCommand(p, a_); }, 20000));
    return c;
  }
  CWarButai* a_ = nullptr;
  CWarButai* t_ = nullptr;
};

// 11000 is refused without a draw and 16000 accepted without one; between,
// temper and the appeal's excess decide.
TEST_F(FieldDuelTest, TheAppealDecidesAtItsThresholds) {
  struct Row {
    int warA, warT, soldiersA, soldiersT, staminaA, staminaT, appeal, state;
    bool draws;
  } const rows[] = {
      {45, 55, 4500, 5500, 100, 100, 11000, CWarYasenIkkiCommand::kRefused, false},
      {40, 60, 6000, 4000, 25, 100, 16000, CWarYasenIkkiCommand::kAccepted, false},
      {50, 50, 5000, 5000, 100, 100, 10500, CWarYasenIkkiCommand::kRefused, false},
      {40, 60, 4500, 5500, 100, 100, 11650, -1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.appeal);
    Pair(r.warA, r.warT, r.soldiersA, r.soldiersT, r.staminaA, r.staminaT);
    CWarYasenIkkiCommand c(nullptr, a_);
    EXPECT_EQ(c.ComputeDuelAppeal(), r.appeal);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SetRandomSeed(seed);
      const int next = RandomInt(1000);
      SetRandomSeed(seed);
      CWarYasenIkkiCommand decide(nullptr, a_);
      const int state = decide.DecideByComputer();
      if (r.state != -1) {
        EXPECT_EQ(state, r.state);
      }
      if (state == CWarYasenIkkiCommand::kAccepted && !r.draws) {
        EXPECT_EQ(decide.GetAcceptance(), 0);
      }
      // Whether the answer drew from the stream.
      EXPECT_EQ(RandomInt(1000) != next, r.draws) << seed;
    }
    War().GetButai(a_->GetSlot())->Reset();
    War().GetButai(t_->GetSlot())->Reset();
  }
}

// A refused challenge spends the challenger's action and a point of the
// refusing side's morale; the challenger gains experience.
TEST_F(FieldDuelTest, ARefusalCostsTheRefusingSideMorale) {
  Pair(45, 55, 4500, 5500, 100, 100);
  const int morale = War().GetDefenderMorale();
  const int exp = a_->GetBushou()->GetExperience(0);
  Challenge();
  EXPECT_TRUE(a_->HasActed());
  EXPECT_FALSE(t_->HasActed());
  EXPECT_EQ(War().GetDefenderMorale(), morale - 1);
  EXPECT_GT(a_->GetBushou()->GetExperience(0), exp);
  EXPECT_EQ(Count(20012, {OfficerOf(a_), OfficerOf(t_)}), 1);
  EXPECT_EQ(Count(20020, {OfficerOf(t_), OfficerOf(a_)}), 1);
  EXPECT_EQ(Count(20022, {OfficerOf(t_), OfficerOf(a_)}), 1);
}

// A confused officer accepts by the soldier ratio, 60, 50 or 40 %.
TEST_F(FieldDuelTest, AConfusedOfficerAcceptsByTheSoldierRatio) {
  struct Row {
    int soldiersA, chance;
  } const rows[] = {{1000, 60}, {1199, 60}, {1200, 50}, {3000, 50}, {3001, 40}, {6000, 40}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.soldiersA);
    Pair(60, 60, r.soldiersA, 6000, 100, 100);
    t_->SetMark(kMarkConfused);
    int telling = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      SetRandomSeed(seed);
      const int draw = RandomInt(100);
      SetRandomSeed(seed);
      CWarYasenIkkiCommand c(nullptr, a_);
      EXPECT_EQ(c.DecideByComputer() == CWarYasenIkkiCommand::kAccepted, draw < r.chance) << seed;
      if (draw < r.chance) {
        EXPECT_EQ(c.GetAcceptance(), 2);
      }
      if (draw >= r.chance - 10 && draw < r.chance + 10) ++telling;
    }
    EXPECT_GT(telling, 0);
    War().GetButai(a_->GetSlot())->Reset();
    War().GetButai(t_->GetSlot())->Reset();
  }
  // The texts of a confused acceptance.
  Pair(60, 60, 1000, 6000, 100, 100);
  t_->SetMark(kMarkConfused);
  std::uint32_t seed = 1;
  for (SetRandomSeed(seed); RandomInt(100) >= 60; SetRandomSeed(++seed)) {
  }
  SetRandomSeed(seed);
  Challenge();
  EXPECT_EQ(Count(20018, {OfficerOf(t_), OfficerOf(a_)}), 1);
  EXPECT_EQ(Count(20019, {OfficerOf(t_), OfficerOf(a_)}), 1);
}

// The computer tries a challenge 40 % with 單挑, 12 % more when no ruler,
// 20 % without it and never as a ruler without it or below war 70.
TEST_F(FieldDuelTest, HowOftenTheComputerTriesAChallenge) {
  CBushou* ruler = attackCity_->GetKunshu()->GetRuler();
  ASSERT_TRUE(IsValidBushou(ruler) && ruler->IsKunshu());
  Make(Defender(0), 3, 5, 4, kFoot);
  CWarButai* officer = Make(Attacker(0), 0, 5, 5, kFoot);
  CWarButai* chief = Make(ruler, 0, 4, 4, kFoot);
  struct Row {
    bool isRuler, skill;
    int war, percent;
  } const rows[] = {
      {false, true, 80, 52}, {true, true, 80, 40}, {false, false, 80, 20}, {true, false, 80, 0}, {false, true, 69, 0}};
  Sight();
  for (const Row& r : rows) {
    CWarButai* a = r.isRuler ? chief : officer;
    a->GetBushou()->SetOwnSkills(r.skill ? kDuelSkill : 0);
    a->GetBushou()->SetAbilityRaw(0, r.war);
    a->GetBushou()->SetBaseAbilityRaw(0, r.war);
    int tries = 0;
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
      SetRandomSeed(seed);
      CWarYasenAutoIkkiCommand probe(nullptr, a);
      if (probe.Start()) ++tries;
    }
    EXPECT_NEAR(tries / 10.0, r.percent, 4.0) << r.isRuler << r.skill << r.war;
  }
}

// The computer challenges only when outnumbered three to one, and picks the
// strongest neighbour at most 10 stronger and 5 weaker than itself.
TEST_F(FieldDuelTest, TheComputerPicksItsOpponent) {
  CWarButai* a = Make(AttackerOf(0, 80, 3000), 0, 5, 5, kFoot, kDuelSkill);
  const int wars[4] = {70, 88, 91, 75};
  const CWarMapPos cells[4] = {{5, 4}, {6, 5}, {5, 6}, {4, 5}};
  CWarButai* picked = nullptr;
  for (int i = 0; i < 4; ++i) {
    CWarButai* u = Make(DefenderOf(i, wars[i], 9000), 3, cells[i].x, cells[i].y, kFoot);
    if (wars[i] == 88) picked = u;
  }
  Sight();
  CWarYasenAutoIkkiCommand c(nullptr, a);
  std::uint32_t seed = 1;
  for (SetRandomSeed(seed); !c.Start(); SetRandomSeed(++seed)) ASSERT_LT(seed, 50u);
  EXPECT_EQ(c.PickOpponent(), picked);
  // Not outnumbered: no challenge.
  Make(AttackerOf(1, 60, 20000), 0, 12, 12, kFoot);
  EXPECT_EQ(c.PickOpponent(), nullptr);
}

// A player-run challenged officer is asked; No refuses (his side's morale
// falls by 1), Yes runs the duel on the duel screen and beats the loser.
TEST_F(FieldDuelTest, ThePlayerAnswersAChallenge) {
  static int opened;
  struct CountingView : CIkkiNullView {
    void Open(int mode, CIkkiBushou* a, CIkkiBushou* b) override {
      ++opened;
      CIkkiNullView::Open(mode, a, b);
    }
  };
  CDuelScreensTwin screens;
  screens.make = []() -> std::unique_ptr<CIkkiViewLink> { return std::make_unique<CountingView>(); };
  CUseTwin use(DuelServices().screens, screens);
  for (int answer : {0, 1}) {
    Restart();
    opened = 0;
    Pair(95, 30, 3000, 3000, 100, 100);
    t_->SetMark(kMarkPlayer);
    t_->GetBushou()->SetPlayerIndex(0);
    PresenterRecord().answers.push_back(answer);
    const int before = War().GetDefenderMorale();
    const int expBefore = a_->GetBushou()->GetExperience(0);
    Challenge();
    const CString asked = FormatWorldMessage(20013, {OfficerOf(a_), OfficerOf(t_)});
    const std::vector<std::string> lines = PresenterRecord().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("yesno|") + asked.GetString()), lines.end());
    EXPECT_TRUE(a_->HasActed());
    EXPECT_GT(a_->GetBushou()->GetExperience(0), expBefore);
    if (answer == 0) {
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(War().GetDefenderMorale(), before - 1);
      EXPECT_TRUE(t_->IsActive());
      continue;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Count(20015, {OfficerOf(t_), OfficerOf(a_)}), 1);
    // The loser's unit has left the field, captured by the winner's side;
    // a draw beats nobody.
    EXPECT_TRUE(a_->IsActive() || t_->IsActive());
    if (!t_->IsActive()) {
      EXPECT_EQ(t_->GetState(), kButaiCaptured);
    }
    if (!a_->IsActive()) {
      EXPECT_EQ(a_->GetState(), kButaiCaptured);
    }
    EXPECT_FALSE(t_->HasActed());
  }
}

// A campaign scene that takes the challenge over spends the challenger's
// action; nothing is said or asked.
TEST_F(FieldDuelTest, ASceneMayTakeTheChallengeOver) {
  class CSceneStub : public CGameProcess {
   public:
    CSceneStub(CTask* parent, int* handled) : CGameProcess(parent), m_handled(handled) {}
    void Run() override {
      *m_handled = 1;
      SetNext(GetParent(), 0);
    }
    int* m_handled;
  };
  fieldHooks_.challengeScene = [](CTask* parent, int* handled, CWarButai*, CWarButai*, CWarCommand*) -> CTask* {
    return new CSceneStub(parent, handled);
  };
  Pair(60, 60, 3000, 3000, 100, 100);
  Challenge();
  EXPECT_TRUE(a_->HasActed());
  EXPECT_EQ(Count(20012, {OfficerOf(a_), OfficerOf(t_)}), 0);
  EXPECT_TRUE(t_->IsActive());
  EXPECT_TRUE(a_->IsActive());
}

// A challenge at a unit on water, or two cells away, is dropped at once.
TEST_F(FieldDuelTest, NoChallengeAcrossWaterOrAtReach) {
  Pair(60, 60, 3000, 3000, 100, 100);
  EXPECT_TRUE(CWarYasenIkkiCommand(nullptr, a_).Check(-1));
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainRiver);
  EXPECT_FALSE(CWarYasenIkkiCommand(nullptr, a_).Check(-1));
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainPlain);
  t_->SetPos(5, 3);
  Aim(a_, t_, 2);
  EXPECT_FALSE(CWarYasenIkkiCommand(nullptr, a_).Check(-1));
}

}  // namespace fieldattacks

// ---- whole battles ----

namespace fieldturn {
namespace {

std::map<int, int>& Acts() {
  static std::map<int, int> m;
  return m;
}

// Battles of the golden kind in which officers carry the attack skills and
// arms, fought by the computer on both sides: every form of the attacks is
// used, and no day runs away. TAVO_FIELD_SWEEP=N fights battles 0 to N-1 (a
// hand run); the suite fights the few of them whose armies meet and
// between them use every form.
TEST_F(FieldBattleTest, ComputerBattlesUseEveryAttack) {
  CRepeatableBattles repeatable;  // the battles were chosen for what they show as the draws repeat
  std::vector<int> numbers = {2, 6, 7, 10, 12, 17, 19};
  if (const char* env = std::getenv("TAVO_FIELD_SWEEP")) {
    numbers.clear();
    for (int n = 0; n < std::max(1, std::atoi(env)); ++n) numbers.push_back(n);
  }
  const int battles = static_cast<int>(numbers.size());
  Acts().clear();
  fieldWatch_.attack = [](const CWarButai*, int kind) { ++Acts()[kind]; };
  int watchdogs = 0;
  for (int n : numbers) {
    if (n != numbers.front()) {
      TearDown();
      attackCity_ = defenceCity_ = nullptr;
      SetUp();
    }
    BattleSetup s = GoldenBattle(n % 20);
    s.seed = static_cast<std::uint32_t>(7000 + n * 17);
    // Every other battle pits many large attacking units against a few
    // small defending ones: the few look for duels.
    const bool lopsided = n % 2 == 1;
    s.attackers = lopsided ? 12 : 4 + n % 8;
    s.defenders = lopsided ? 3 : 3 + (n * 5) % 9;
    Build(s);
    std::uint32_t mix = s.seed;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = War().GetButai(i);
      if (!u->HasBushou()) continue;
      CBushou* b = u->GetBushou();
      mix = mix * 1664525u + 1013904223u;
      const std::uint32_t bits[] = {1u << 4, 1u << 8, 1u << 9, 1u << 10, 1u << 14, 1u << 15};
      for (int k = 0; k < 6; ++k)
        if ((mix >> (8 + k)) & 1) b->AddSkill(bits[k]);
      b->SetEquipment(((mix >> 20) & 1 ? 0x1u : 0u) | ((mix >> 21) & 1 ? kSoubiRenDo : 0u));
      if (lopsided || (mix >> 22) % 3 == 0) {
        b->SetAbilityRaw(0, 75 + static_cast<int>((mix >> 24) % 16));
        b->SetBaseAbilityRaw(0, b->GetWar());
      }
      if ((mix >> 25) % 3 == 0) b->SetHeika(4);
      // The few are tired and small; the many are bold enough to accept.
      if (lopsided && !u->IsAttacker()) {
        b->AddSkill(1u << 10);
        b->SetSoldiersRaw(std::min(b->GetSoldiers(), 1500));
        u->SetStamina(50);
      } else if (lopsided) {
        b->SetSoldiersRaw(std::max(b->GetSoldiers(), 5000));
        b->SetBravery(7);
        b->SetCalm(0);
      }
    }
    const BattleOutcome out = Fight(20000);
    if (out.watchdog) ++watchdogs;
    EXPECT_FALSE(out.watchdog) << out.trace;
  }
  fieldWatch_.attack = nullptr;
  std::string histogram;
  TAVO_GCC_FALSE_STRING_WARNINGS_OFF
  for (const auto& [kind, n] : Acts()) histogram += " " + std::to_string(kind) + ":" + std::to_string(n);
  TAVO_GCC_FALSE_STRING_WARNINGS_ON
  std::printf("[ sweep ] %d battles, attacks by kind:%s, watchdog %d\n", battles, histogram.c_str(), watchdogs);
  for (int kind : {6, 7, 8, 9, 10, 110, -6}) EXPECT_GT(Acts()[kind], 0) << "kind " << kind << ":" << histogram;
}

}  // namespace
}  // namespace fieldturn
