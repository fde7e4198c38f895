// The field battle's stratagems: the list for the player and the computer,
// the target picks, the offensive and support stratagems, divination and
// summoning, run as tasks under a war root the way the unit turns push them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/war/ChildHost.h"
#include "tests/war/FieldBattleHarness.h"
#include "tests/war/WarRulesFixture.h"
#include "war/WarSenbokuCommand.h"
#include "war/field/FieldDivination.h"
#include "war/field/FieldOffensiveStratagems.h"
#include "war/field/FieldSupportStratagems.h"
#include "world/Item.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace fieldstrat {

using CFieldHost = wartest::CChildHost<CWarProcess>;

class FieldStratagemsTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
  }
  void TearDown() override {
    host_.reset();
    WarRulesTest::TearDown();
  }
  // Runs a task as the child of a fresh root until control comes back or
  // the limit; true when it came back.
  template <class Make>
  bool RunTask(Make make, int limit = 400) {
    host_ = std::make_unique<CFieldHost>(doc_.get());
    host_->child = make(host_.get());
    Steps(limit);
    return host_->done;
  }
  void Steps(int n) {
    for (int i = 0; i < n && !host_->done; ++i) host_->Step();
  }
  void Sight() {
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
  }
  // An officer of the side with the intelligence given, on the field.
  CWarButai* Place(bool attacker, int n, int intelligence, int x, int y, int kind = -1) {
    CBushou* b = attacker ? Officer(attackCity_->GetKunshu(), n, 40, intelligence)
                          : Officer(defenceCity_->GetKunshu(), n, 40, intelligence);
    b->SetBravery(6);
    b->SetCalm(5);
    CWarButai* u = Unit(b, kind >= 0 ? kind : (attacker ? 0 : 3), x, y);
    u->SetStratagemPoints(200);
    u->SetStamina(100);
    return u;
  }
  void GiveTreasure(CWarButai* u, int id) {
    CItem* item = Data().GetItem(id);
    ASSERT_TRUE(IsValidItem(item));
    if (IsValidBushou(item->GetHolder())) item->GetHolder()->RemoveItem(item);
    u->GetBushou()->AddItem(item);
  }
  static std::vector<CWarMapPos> Cells(const CWarMapNodeList& list) {
    std::vector<CWarMapPos> out;
    CWarMapNodeList::NodePos at = list.IsEmpty() ? 0 : 1;
    while (at) out.push_back(list.GetNextPos(at));
    return out;
  }
  std::unique_ptr<CFieldHost> host_;
};

// ---- the rules' numbers ----

TEST_F(FieldStratagemsTest, ChancesOfTheWorkedExamples) {
  CWarButai* u = Place(true, 0, 100, 5, 5);
  CWarButai* t = Place(false, 0, 60, 5, 4);
  t->GetBushou()->SetCalm(2);
  EXPECT_EQ(ChouhatsuChance(u, t), 104);  // 50 / 8 + 2 x (100 + 9 - 60)

  u->GetBushou()->SetAbilityRaw(1, 70);
  t->GetBushou()->SetAbilityRaw(1, 90);
  t->GetBushou()->SetBravery(6);
  EXPECT_EQ(KontekiChance(u, t), 3);

  u->GetBushou()->SetAbilityRaw(1, 80);
  t->GetBushou()->SetAbilityRaw(1, 80);
  War().SetDefenderMorale(100);
  EXPECT_EQ(KonranChance(u, t), 21);  // 30 / 6 + 2 x 25 / 3

  // 火計 in rain on 草地: an empty cell, then a 藤甲兵 of intelligence 60.
  War().GetWeather()->SetWeather(kWeatherRain);
  GetWarYasenMap()->GetCell(6, 5)->SetTerrain(kTerrainGrass);
  EXPECT_EQ(KakeiChance(u, 6, 5), 63);
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainGrass);
  t->GetBushou()->SetAbilityRaw(1, 60);
  t->SetHeika(1);
  EXPECT_EQ(KakeiChance(u, 5, 4), 75);
  // An empty water cell never burns.
  GetWarYasenMap()->GetCell(4, 5)->SetTerrain(kTerrainRiver);
  EXPECT_EQ(KakeiChance(u, 4, 5), 0);

  // 回復: intelligence x 3 / 4 + 25.
  u->GetBushou()->SetAbilityRaw(1, 100);
  EXPECT_EQ(CWarKaifukuCommand::RecoveryChance(u), 100);
  u->GetBushou()->SetAbilityRaw(1, 20);
  EXPECT_EQ(CWarKaifukuCommand::RecoveryChance(u), 40);
}

TEST_F(FieldStratagemsTest, SleeperAmbushSucceedsAtItsChance) {
  // min(130 - the sleeper's intelligence, 100): 100 for 20, 40 for 90.
  for (const int sleeper : {20, 90}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << sleeper << " " << seed);
      DestroyWarManager();
      CWarManager& w = *CreateWarManager();
      w.SetArmyToshi(0, attackCity_);
      w.SetArmyToshi(3, defenceCity_);
      w.GetWeather()->SetWeather(kWeatherFair);
      CWarButai* u = Place(true, 0, 100, 5, 5);
      CWarButai* t = Place(false, 0, sleeper, 5, 4);
      t->GetBushou()->PlantAsSleeper(u->GetKunshu());
      ASSERT_TRUE(IsMaifukuTarget(u, t));
      u->SetOpponent(t);
      SetRandomSeed(seed);
      const bool expected = RandomInt(100) < (sleeper == 20 ? 100 : 40);
      SetRandomSeed(seed);
      ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenMaifukuCommand(p, u); }));
      EXPECT_EQ(t->IsConfused(), expected);
      EXPECT_TRUE(u->HasActed());
      EXPECT_FALSE(t->GetBushou()->IsSleeper());  // the tie ends either way
    }
  }
}

// ---- the try lists ----

TEST_F(FieldStratagemsTest, TryListsEndAtTheirMarkAndAttackersNeverBurnTrapOrAmbush) {
  for (const bool defender : {false, true})
    for (const bool cautious : {false, true}) {
      const int* list = GetStratagemTryList(defender, cautious);
      std::set<int> kinds;
      bool ended = false;
      for (int i = 0; i < kTryListLength; ++i) {
        if (list[i] == kTryListEnd) ended = true;
        EXPECT_TRUE(!ended || list[i] == kTryListEnd) << i;  // nothing after the end mark
        if (list[i] != kTryListEnd) kinds.insert(list[i]);
      }
      EXPECT_TRUE(ended);
      EXPECT_EQ(kinds.size(), defender ? 13u : 10u);
      if (!defender) {
        for (int barred : {14, 17, 21}) EXPECT_EQ(kinds.count(barred), 0u) << barred;
      }
    }

  // A bold man walks the bold list in order; a timid one mixes both lists
  // with one shared position.
  CWarButai* u = Place(true, 0, 80, 5, 5);
  CWarYasenAutoKeibouCommand bold(root_.get(), u);
  std::vector<int> walked;
  for (int k = bold.ChooseNext(); k != kTryListEnd; k = bold.ChooseNext()) walked.push_back(k);
  EXPECT_EQ(walked, (std::vector<int>{22, 23, 15, 18, 16, 19, 24, 27, 28, 29}));

  u->GetBushou()->SetBravery(2);
  CWarYasenAutoKeibouCommand timid(root_.get(), u);
  SetRandomSeed(3);
  std::vector<bool> cautious;
  for (int i = 0; i < 10; ++i) cautious.push_back(RandomPercent(90));
  SetRandomSeed(3);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(timid.ChooseNext(), GetStratagemTryList(false, cautious[static_cast<std::size_t>(i)])[i]) << i;
}

TEST_F(FieldStratagemsTest, AComputerUnitFreesAConfusedAllyAndStopsOnceItActed) {
  CWarButai* u = Place(true, 0, 100, 5, 5);
  u->GetBushou()->AddSkill(kSkillRecovery);
  CWarButai* ally = Place(true, 1, 50, 5, 6);
  ally->SetMark(kMarkConfused);
  Sight();
  std::vector<std::pair<int, bool>> tried;
  static std::vector<std::pair<int, bool>>* s_tried = nullptr;
  s_tried = &tried;
  fieldWatch_.stratagem = [](const CWarButai*, int kind, bool acted) { s_tried->emplace_back(kind, acted); };
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 13, p, u, kYasenAutoForm); }));
  fieldWatch_.stratagem = nullptr;
  // 叛變, 埋伏, 混亂, 挑撥, 內訌 and 滅火 are dropped; 回復 acts and ends it.
  ASSERT_FALSE(tried.empty());
  EXPECT_EQ(tried.back(), (std::pair<int, bool>{24, true}));
  EXPECT_EQ(tried.size(), 7u);
  EXPECT_FALSE(ally->IsConfused());
  EXPECT_TRUE(u->HasActed());
  EXPECT_EQ(u->GetMobility(), 0);
  EXPECT_FALSE(u->HasTargets());
  EXPECT_EQ(u->GetStratagemPoints(), 190);

  // Forced-marched: the list is not even opened.
  u->ClearMark(kMarkActed);
  u->SetMark(kMarkForcedMarch);
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 13, u));
}

// ---- the player's pick ----

class FieldStratagemPickTest : public FieldStratagemsTest {
 protected:
  static int& Choice() {
    static int c = 2;
    return c;
  }
  void SetUp() override {
    FieldStratagemsTest::SetUp();
    if (HasFatalFailure()) return;
    user_ = Place(true, 0, 100, 5, 5);
    user_->GetBushou()->SetPlayerIndex(0);
    user_->SetMark(kMarkPlayer);
    near_ = Place(false, 0, 40, 5, 3);  // within the stratagem range 2
    far_ = Place(false, 1, 40, 5, 9);   // out of it
    adjacent_ = Place(false, 2, 40, 6, 5);
    Sight();
    fieldDialogs_.stratagem = [](CWarButai*) { return Choice(); };
  }
  CWarButai* user_ = nullptr;
  CWarButai* near_ = nullptr;
  CWarButai* far_ = nullptr;
  CWarButai* adjacent_ = nullptr;
};

TEST_F(FieldStratagemPickTest, ConfusionPickIgnoresRightClicksAndCellsOutsideTheSet) {
  Choice() = 101;  // 混亂
  RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 13, p, user_, 0); }, 20);
  ASSERT_FALSE(host_->done);
  // The highlight: the enemies in range that are not confused.
  std::vector<CWarMapPos> set = Cells(user_->GetTargetSet());
  EXPECT_EQ(set, (std::vector<CWarMapPos>{CWarMapPos(5, 3), CWarMapPos(6, 5)}));
  host_->SendNotify(1, 0, 0);  // right click
  host_->SendNotify(0, 5, 9);  // the far enemy
  host_->SendNotify(0, 7, 7);  // an empty cell
  Steps(20);
  EXPECT_FALSE(host_->done);
  EXPECT_FALSE(user_->HasActed());
  host_->SendNotify(0, 5, 3);
  Steps(60);
  ASSERT_TRUE(host_->done);
  EXPECT_EQ(user_->GetOpponent(), near_);
  EXPECT_TRUE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 190);
  EXPECT_EQ(user_->GetMobility(), 0);
  EXPECT_FALSE(user_->HasTargets());
  EXPECT_FALSE(user_->HasReachCells());
  EXPECT_FALSE(far_->IsConfused());
}

TEST_F(FieldStratagemPickTest, CancellingTheHealingPickRestoresTheAttackHighlight) {
  user_->GetBushou()->AddSkill(kSkillMedicine);
  CWarButai* hurt = Place(true, 1, 40, 4, 5);
  hurt->SetWounded(800);
  Sight();
  Choice() = 111;  // 治療
  RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 13, p, user_, 0); }, 20);
  ASSERT_FALSE(host_->done);
  EXPECT_EQ(Cells(user_->GetTargetSet()), (std::vector<CWarMapPos>{CWarMapPos(4, 5)}));
  host_->SendNotify(2, 0, 0);  // the select panel's button
  Steps(20);
  ASSERT_TRUE(host_->done);
  EXPECT_FALSE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 200);
  EXPECT_EQ(hurt->GetWounded(), 800);
  // The ordinary attack highlight, not the ally.
  EXPECT_EQ(Cells(user_->GetTargetSet()), (std::vector<CWarMapPos>{CWarMapPos(6, 5)}));
  EXPECT_TRUE(user_->HasReachCells());

  // Cancelling the stratagem dialog itself leaves the same.
  Choice() = 2;
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 13, p, user_, 0); }, 20));
  EXPECT_FALSE(user_->HasActed());
  EXPECT_EQ(Cells(user_->GetTargetSet()), (std::vector<CWarMapPos>{CWarMapPos(6, 5)}));
}

TEST_F(FieldStratagemPickTest, AProbeForTheDialogLeavesTheUnitsHighlightAlone) {
  user_->UpdateTargetSet(user_->GetAttackRange(), kTargetEnemy);
  const std::vector<CWarMapPos> before = Cells(user_->GetTargetSet());
  for (int kind : {14, 15, 16, 17, 18, 22, 23, 24, 27}) IsWarCommandAvailable(kWarBattleField, kind, user_);
  EXPECT_EQ(Cells(user_->GetTargetSet()), before);
  // In rain a unit without 偵察 on a plain reaches distance 1 only.
  War().GetWeather()->SetWeather(kWeatherRain);
  CWarYasenKonranSelectCommand probe(nullptr, user_);
  EXPECT_TRUE(probe.Check(-1));
  EXPECT_EQ(GetStratagemRange(user_), 1);
  GetWarYasenMap()->GetCell(5, 5)->SetTerrain(kTerrainMountain);
  EXPECT_EQ(GetStratagemRange(user_), 2);
  War().GetWeather()->SetWeather(kWeatherFair);
  EXPECT_EQ(GetStratagemRange(user_), 3);
}

TEST_F(FieldStratagemPickTest, DivinationAndSummoningAskThePlayer) {
  user_->GetBushou()->AddSkill(kSkillDivination);
  PresenterRecord().answers = {0};  // No
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 28, p, user_, 0); }));
  ASSERT_FALSE(PresenterRecord().Lines().empty());
  EXPECT_EQ(PresenterRecord().Lines().back().rfind("yesno|", 0), 0u);
  EXPECT_FALSE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 200);
  EXPECT_TRUE(user_->HasReachCells());  // the turn goes on with its sets

  PresenterRecord().answers = {1};  // Yes
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 28, p, user_, 0); }));
  EXPECT_TRUE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 180);

  user_->ClearMark(kMarkActed);
  GiveTreasure(user_, 71);
  CWarDialogsTwin dialogs;
  dialogs.beast = [](CWarButai*, int) { return 103; };
  CUseTwin<CWarDialogs> useDialogs(WarServices().warDialogs, dialogs);
  PresenterRecord().answers = {0};
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 29, p, user_, 0); }));
  EXPECT_FALSE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 180);
  PresenterRecord().answers = {1};
  ASSERT_TRUE(RunTask([&](CTask* p) { return MakeWarCommand(kWarBattleField, 29, p, user_, 0); }));
  EXPECT_TRUE(user_->HasActed());
  EXPECT_EQ(user_->GetStratagemPoints(), 80);
  EXPECT_EQ(War().GetWeather()->GetWind(), kWindNone);
  EXPECT_TRUE(near_->IsConfused() && near_->TestMark(kMarkHeld));
  EXPECT_FALSE(user_->GetBushou()->HoldsItem(Data().GetItem(71)));
}

// ---- divination ----

TEST_F(FieldStratagemsTest, OmensFallBackToTheWeatherWhenTheyCannotHappen) {
  CWarButai* u = Place(true, 0, 80, 5, 5);
  u->GetBushou()->AddSkill(kSkillDivination);
  Sight();
  CWarYasenSenbokuCommand cast(root_.get(), u);
  // r = 9 with no enemy in range: no flight; the weather omen changes both.
  EXPECT_FALSE(cast.StartOmen(9));
  for (int i = 0; i < 8; ++i) {
    const int weather = War().GetWeather()->GetWeather(), wind = War().GetWeather()->GetWind();
    cast.ChangeWeather();
    EXPECT_NE(War().GetWeather()->GetWeather(), weather);
    EXPECT_NE(War().GetWeather()->GetWind(), wind);
  }

  // Lightning needs a downpour.
  CWarButai* enemy = Place(false, 0, 50, 5, 4);
  Sight();
  War().GetWeather()->SetWeather(kWeatherRain);
  EXPECT_FALSE(cast.StartOmen(85));
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  const int soldiers = enemy->GetHeishi();
  ASSERT_TRUE(cast.StartOmen(85));
  cast.FinishOmen();
  EXPECT_EQ(enemy->GetHeishi(), soldiers - soldiers * 9 / 10);

  // Morale: 95 rises to 100; 8 falls to 5; at 5 the bad omen cannot fall.
  War().SetAttackerMorale(95);
  ASSERT_TRUE(cast.StartOmen(30));
  EXPECT_EQ(War().GetAttackerMorale(), 100);
  War().SetAttackerMorale(8);
  ASSERT_TRUE(cast.StartOmen(35));
  EXPECT_EQ(War().GetAttackerMorale(), 5);
  EXPECT_FALSE(cast.StartOmen(35));
}

// ---- summoning ----

TEST_F(FieldStratagemsTest, TheFourBeastsOfAComputerOfficer) {
  struct Case {
    int beast;
    std::function<void(CWarButai* u, CWarButai* close, CWarButai* far, CWarButai* ally)> check;
  };
  const Case cases[] = {
      {0,
       [&](CWarButai*, CWarButai* close, CWarButai* far, CWarButai*) {
         // The storm, then only enemies within the range of a downpour.
         EXPECT_TRUE(War().GetWeather()->IsHeavyRain());
         EXPECT_EQ(close->GetHeishi(), 300);
         EXPECT_EQ(far->GetHeishi(), 3000);
       }},
      {1,
       [&](CWarButai*, CWarButai*, CWarButai*, CWarButai* ally) {
         EXPECT_FALSE(ally->IsConfused());
         EXPECT_EQ(ally->GetWounded(), 0);
         EXPECT_EQ(ally->GetBushou()->GetSoldiers(), ally->GetBushou()->GetMaxSoldiers());
       }},
      {2,
       [&](CWarButai*, CWarButai* close, CWarButai* far, CWarButai* ally) {
         // Every enemy's cell burns, wherever it stands; the food is cut.
         EXPECT_TRUE(GetWarYasenMap()->GetCell(close->GetPos().x, close->GetPos().y)->IsBurning());
         EXPECT_TRUE(GetWarYasenMap()->GetCell(far->GetPos().x, far->GetPos().y)->IsBurning());
         EXPECT_EQ(defenceCity_->GetFood(), 30000 * 2 / 3);
         EXPECT_EQ(ally->GetWounded(), 0);
       }},
      {3,
       [&](CWarButai*, CWarButai* close, CWarButai* far, CWarButai*) {
         EXPECT_EQ(War().GetWeather()->GetWind(), kWindNone);
         EXPECT_TRUE(close->IsConfused() && close->TestMark(kMarkHeld) && far->IsConfused());
         EXPECT_EQ(far->GetMobility(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beast);
    CWarManager& w = FreshWar();
    w.GetWeather()->SetWeather(kWeatherFair);
    w.GetWeather()->SetWind(2);
    Field(kTerrainPlain);
    defenceCity_->SetFood(30000);
    CWarButai* u = Place(true, 0, 80, 5, 5);
    CWarButai* close = Place(false, 0, 50, 5, 4);
    CWarButai* far = Place(false, 1, 50, 5, 12);
    CWarButai* ally = Place(true, 1, 50, 6, 6);
    ally->SetMark(kMarkConfused);
    ally->SetWounded(200);
    ally->GetBushou()->SetSoldiersRaw(1000);
    GiveTreasure(u, 68 + c.beast);
    if (c.beast != 3) GiveTreasure(u, 71);  // the first held is called
    EXPECT_EQ(CWarYasenShoukanCommand::ComputerBeast(u), c.beast);
    Sight();
    ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenShoukanCommand(p, u); }, 800));
    c.check(u, close, far, ally);
    EXPECT_TRUE(u->HasActed());
    EXPECT_EQ(u->GetStratagemPoints(), 100);
    EXPECT_FALSE(u->GetBushou()->HoldsItem(Data().GetItem(68 + c.beast)));
  }
}

// A spent treasure takes its gifts with it: a seal's charisma and the skill
// it lent are gone once the beast has used it up.
TEST_F(FieldStratagemsTest, ASpentTreasureTakesItsGiftsWithIt) {
  CWarButai* u = Place(true, 0, 80, 5, 5);
  Place(false, 0, 50, 5, 4);
  CBushou* b = u->GetBushou();
  b->RemoveSkill(kSkillCounterPlot);
  CItem* treasure = Data().GetItem(71);
  ASSERT_TRUE(IsValidItem(treasure));
  treasure->SetKind(9);
  treasure->AddSkills(kSkillCounterPlot);
  b->ReceiveItem(treasure);
  ASSERT_EQ(b->GetCharisma(), 100);
  ASSERT_TRUE(b->HasSkill(kSkillCounterPlot));
  Sight();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenShoukanCommand(p, u); }, 800));
  ASSERT_FALSE(b->HoldsItem(treasure));
  EXPECT_EQ(b->GetCharisma(), b->GetBaseAbility(3));
  EXPECT_FALSE(b->HasSkill(kSkillCounterPlot));
}

TEST_F(FieldStratagemsTest, AComputerOfficerWithoutATreasureCallsNoBeast) {
  CWarButai* u = Place(true, 0, 80, 5, 5);
  EXPECT_EQ(CWarYasenShoukanCommand::ComputerBeast(u), -1);
  CWarYasenShoukanCommand summon(root_.get(), u);
  EXPECT_FALSE(summon.Check(-1));
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenShoukanCommand(p, u); }));
  EXPECT_FALSE(u->HasActed());
  EXPECT_EQ(u->GetStratagemPoints(), 200);
}

// ---- offensive stratagems ----

TEST_F(FieldStratagemsTest, ProvocationTurnedBackProvokesTheUser) {
  CWarButai* u = Place(true, 0, 30, 5, 5);
  CWarButai* t = Place(false, 0, 100, 5, 3);
  t->GetBushou()->SetCalm(7);
  t->GetBushou()->AddSkill(kSkillCounterPlot);
  EXPECT_EQ(ChouhatsuChance(u, t), 0);
  u->SetTargetPos(5, 3);
  // The draw fails; the counter test is 100 - 15 + 10: certain.
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenChouhatsuCommand(p, u); }));
  EXPECT_TRUE(u->TestMark(kMarkProvoked));
  EXPECT_EQ(u->GetOrderUnit(), t);
  EXPECT_EQ(u->GetProvoker(), t);
  EXPECT_EQ(u->GetOrderPos(), CWarMapPos(5, 3));
  EXPECT_FALSE(t->TestMark(kMarkProvoked));
  EXPECT_TRUE(u->HasActed());
  EXPECT_EQ(u->GetStratagemPoints(), 190);
  EXPECT_EQ(u->GetMerit(), 0);
  // A confused target never turns a stratagem back.
  t->SetMark(kMarkConfused);
  EXPECT_FALSE(RollCounterPlot(u, t));
}

TEST_F(FieldStratagemsTest, DiscordMakesTheTargetStrikeItsAlly) {
  CWarButai* u = Place(true, 0, 100, 5, 6);
  CWarButai* t = Place(false, 0, 10, 5, 5);
  t->GetBushou()->SetCalm(0);
  CWarButai* mate = Place(false, 1, 50, 4, 5);
  Sight();
  const int chance = NaikouChance(u, t);
  EXPECT_EQ(chance, 8 + 2 * (20 + 100 - 10) / 3);
  CWarYasenNaikouSelectCommand pick(nullptr, u);
  EXPECT_TRUE(pick.Check(-1));
  u->SetTargetPos(5, 5);
  const int before = mate->GetHeishi();
  std::uint32_t seed = 1;
  for (;; ++seed) {
    SetRandomSeed(seed);
    if (RandomInt(100) < chance) break;
  }
  SetRandomSeed(seed);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenNaikouCommand(p, u); }, 800));
  EXPECT_LT(mate->GetHeishi(), before);
  EXPECT_TRUE(u->HasActed());
  EXPECT_EQ(u->GetStratagemPoints(), 180);
}

TEST_F(FieldStratagemsTest, FireIsBarredInHeavyRainAndBurnsItsTarget) {
  CWarButai* u = Place(false, 0, 100, 5, 5);
  CWarButai* t = Place(true, 0, 10, 5, 4);
  GetWarYasenMap()->GetCell(5, 4)->SetTerrain(kTerrainGrass);
  Sight();
  War().GetWeather()->SetWeather(kWeatherHeavyRain);
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 14, u));
  War().GetWeather()->SetWeather(kWeatherFair);
  CWarYasenAutoKakeiCommand probe(nullptr, u);
  ASSERT_TRUE(probe.Check(-1));
  u->SetTargetPos(5, 4);
  const int before = t->GetHeishi();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenKakeiCommand(p, u); }));
  EXPECT_TRUE(GetWarYasenMap()->GetCell(5, 4)->IsBurning());  // 3 + 80 + 50 - 5: certain
  EXPECT_LT(t->GetHeishi(), before);
  EXPECT_EQ(u->GetStratagemPoints(), 190);
}

// ---- support stratagems ----

TEST_F(FieldStratagemsTest, HealingOnItselfReturnsTheWoundedWithoutThanks) {
  CWarButai* u = Place(true, 0, 80, 5, 5);
  u->GetBushou()->AddSkill(kSkillMedicine);
  u->GetBushou()->SetPlayerIndex(0);
  u->SetWounded(400);
  u->SetOpponent(u);
  GetNullFieldView()->ClearCalls();
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenChiryouCommand(p, u); }));
  EXPECT_EQ(u->GetWounded(), 0);
  EXPECT_EQ(u->GetHeishi(), 3400);
  EXPECT_EQ(u->GetStratagemPoints(), 170);
  bool shown = false;
  for (const std::string& c : GetNullFieldView()->Calls()) shown = shown || c.find("ShowDamage") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(warrules::Utf8(FormatWorldMessage(20094, {u->GetBushou(), u->GetBushou()}).GetString()).empty(), false);
  for (const std::string& c : PresenterRecord().Lines())
    EXPECT_EQ(c.find(FormatWorldMessage(20094, {u->GetBushou(), u->GetBushou()}).GetString()), std::string::npos);
}

TEST_F(FieldStratagemsTest, DefectionTurnsTheUnitAndUnmasksTheAmbushBesideIt) {
  CWarButai* u = Place(true, 0, 80, 5, 5);
  CWarButai* t = Place(false, 0, 50, 5, 4);
  CWarButai* hidden = Place(false, 1, 50, 5, 3, 4);
  hidden->SetMark(kMarkAmbush);
  CWarButai* friendAmbush = Place(true, 1, 50, 4, 4, 1);
  friendAmbush->SetMark(kMarkAmbush);
  t->GetBushou()->SetLobbyKunshu(u->GetKunshu());
  t->GetBushou()->SetLobbyMonths(3);
  // Its old side's orders go with it; a confusion on it stays.
  t->SetMark(kMarkConfused | kMarkInstructed | kMarkDelegated);
  t->SetOrderPos(9, 9);
  Sight();
  ASSERT_TRUE(IsHanpenTarget(u, t));
  u->SetOpponent(t);
  ASSERT_TRUE(RunTask([&](CTask* p) { return new CWarYasenHanpenCommand(p, u); }));
  EXPECT_TRUE(t->IsConfused());
  EXPECT_FALSE(t->TestMark(kMarkInstructed | kMarkDelegated));
  EXPECT_FALSE(t->GetOrderPos().IsValid());
  EXPECT_EQ(t->GetArmyKind(), 0);
  EXPECT_EQ(t->GetKunshu(), u->GetKunshu());
  EXPECT_EQ(t->GetBushou()->GetKunshu(), u->GetKunshu());
  // The ambush of its old side, now its enemy, is seen; its new allies' is not.
  EXPECT_FALSE(hidden->IsAmbushing());
  EXPECT_TRUE(friendAmbush->IsAmbushing());
  EXPECT_TRUE(u->HasActed());
  EXPECT_EQ(u->GetStratagemPoints(), 200);
}

// ---- whole battles ----

class FieldStratagemSweepTest : public fieldturn::FieldBattleTest {
 protected:
  // Officers who think, hold the skills and treasures of every stratagem,
  // lobbied officers and sleepers on both sides.
  void Equip(int n) {
    int treasure = 0;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = War().GetButai(i);
      if (!u->HasBushou()) continue;
      CBushou* b = u->GetBushou();
      // Clever and dull officers on both sides, so that the chances pass
      // the computer's bar of 40 against some targets.
      // Every other battle bold clever defenders face duller attackers at
      // low morale: confusion then falls short of the bar, and discord,
      // next in the defender's bold list, is tried.
      const bool close = n % 2 == 1;
      b->SetAbilityRaw(0, 20);
      if (close)
        b->SetAbilityRaw(1, u->IsAttacker() ? 65 : 100);
      else
        b->SetAbilityRaw(1, (i + n) % 2 ? 100 : 35);
      b->SetBravery(close ? (u->IsAttacker() ? 0 : 6) : (i / 2 + n) % 2 ? 2 : 6);
      b->SetCalm(close ? 0 : (i / 2 + n) % 2 ? 1 : 5);
      b->AddSkill(kSkillRecovery | kSkillMedicine | kSkillDivination | kSkillCounterPlot);
      u->SetStratagemPoints(400);
      CKunshu* enemy = u->IsAttacker() ? War().GetDefenderKunshu() : War().GetAttackerKunshu();
      if (close) continue;  // no sleepers, treasures or lobbying to come first
      if (i % 3 == 2) b->PlantAsSleeper(enemy);
      if (i % 4 == 0 && treasure < 4) {
        CItem* item = Data().GetItem(68 + (treasure + n) % 4);
        if (IsValidItem(item) && IsValidBushou(item->GetHolder())) item->GetHolder()->RemoveItem(item);
        if (IsValidItem(item)) b->AddItem(item);
        ++treasure;
      }
    }
  }
  // Lobbied officers change sides when the battle is set up; these are
  // won over once it runs.
  void Lobby() {
    for (int i = 1; i < kWarButaiSlots; i += 3) {
      CWarButai* u = War().GetButai(i);
      if (!u->HasBushou() || u->GetRole() == kRoleSoudaishou) continue;
      u->GetBushou()->SetLobbyKunshu(u->IsAttacker() ? War().GetDefenderKunshu() : War().GetAttackerKunshu());
      u->GetBushou()->SetLobbyMonths(3);
    }
  }
};

TEST_F(FieldStratagemSweepTest, EveryComputerFormActsInSeededBattles) {
  static std::map<int, int>* s_acted = nullptr;
  std::map<int, int> acted;
  s_acted = &acted;
  fieldWatch_.stratagem = [](const CWarButai*, int kind, bool done) {
    if (done) ++(*s_acted)[kind];
  };
  const std::set<int> wanted = {14, 15, 16, 17, 18, 22, 23, 24, 27, 28, 29};
  auto missing = [&] {
    int m = 0;
    for (int kind : wanted) m += acted.count(kind) ? 0 : 1;
    return m;
  };
  // The first battles of the order cover every form today (59 is the one
  // where a defender holds an attacker with 困敵); the rest of the forty
  // are fought only while a form is still missing.
  std::vector<int> order = {59, 37, 10, 6, 4, 2, 0};
  for (int n = 0; n < 40; ++n)
    if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  int battles = 0;
  for (const int n : order) {
    if (missing() == 0) break;
    ++battles;
    SCOPED_TRACE(n);
    if (battles > 1) {
      // Each battle on a fresh world and war.
      TearDown();
      attackCity_ = defenceCity_ = nullptr;
      SetUp();
      ASSERT_FALSE(HasFatalFailure());
    }
    fieldturn::BattleSetup setup = fieldturn::GoldenBattle(n % 20);
    setup.seed = static_cast<std::uint32_t>(1000 + n);
    Build(setup);
    Equip(n);
    War().SetDaysLeft(12);  // short battles
    if (n % 2 == 1) {
      War().SetAttackerMorale(10);
      War().SetDefenderMorale(10);
    }
    FightOneDay();
    if (n % 2 == 0) Lobby();
    const fieldturn::BattleOutcome out = Fight(20000);
    EXPECT_FALSE(out.watchdog);
  }
  fieldWatch_.stratagem = nullptr;
  std::string histogram;
  for (auto& [kind, count] : acted) histogram += std::to_string(kind) + ":" + std::to_string(count) + " ";
  RecordProperty("histogram", histogram);
  std::printf("stratagems carried out in %d battles: %s\n", battles, histogram.c_str());
  for (int kind : wanted) EXPECT_GT(acted[kind], 0) << kind << " after " << battles << " battles; " << histogram;
}

}  // namespace fieldstrat

namespace fieldstrat {

// The sample world gives the computer's stratagems someone to use them.
TEST_F(FieldStratagemsTest, TheSampleWorldHoldsTheSkillsAndTheSummoningTreasures) {
  for (int id = 68; id <= 71; ++id) {
    const CItem* item = Data().GetItem(id);
    ASSERT_TRUE(IsValidItem(item)) << id;
    EXPECT_TRUE(IsValidBushou(item->GetHolder())) << id;
  }
  int counter = 0, divination = 0;
  for (int i = 0; i < kBushouCount; ++i) {
    const CBushou* b = Data().GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing()) continue;
    counter += b->HasSkill(kSkillCounterPlot) ? 1 : 0;
    divination += b->HasSkill(kSkillDivination) ? 1 : 0;
  }
  EXPECT_GT(counter, 0);
  EXPECT_GT(divination, 0);
}

}  // namespace fieldstrat
