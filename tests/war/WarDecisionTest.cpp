// The decisions after a battle on the sample world: retreat city, pursuit
// and its skirmishes, the hold rule, and the three roads out of the field
// battle (the war ends, a shown siege, a siege without display).
#include "tests/war/ChildHost.h"
#include "engine/Random.h"
#include "tests/war/WarRulesFixture.h"
#include "war/road/WarDecisionProcess.h"
#include "world/Item.h"

using namespace warrules;

namespace {

// Runs one task under a root that keeps the task's result.
using CDecisionHost = wartest::CChildHost<CGameProcess>;

class WarDecisionTest : public WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(0);
    ai_ = std::make_unique<CWarYasenAfterProcess>(root_.get());
    doc_->displayScript.clear();
    doc_->displayLog.clear();
  }
  void TearDown() override {
    ai_.reset();
    WarRulesTest::TearDown();
  }
  // The defended city keeps no neighbour of its own force.
  void CutOffDefendedCity() {
    for (int n = 0; n < defenceCity_->CountNeighbours(); ++n) {
      CToshi* t = defenceCity_->GetNeighbour(n);
      if (IsValidToshi(t) && t->GetKunshu() == defenceCity_->GetKunshu()) t->SetKunshu(attackCity_->GetKunshu());
    }
  }
  // Sends every officer serving in the defended city elsewhere.
  void EmptyDefendedCity() {
    CBushouList serving(50);
    defenceCity_->GetServingBushou(serving);
    for (CGameObject* o : serving) static_cast<CBushou*>(o)->MoveServingTo(attackCity_);
  }
  int RunFieldDecision() {
    CDecisionHost host(doc_.get());
    host.child = new CWarYasenAfterProcess(&host);
    for (int i = 0; i < 100 && !host.done; ++i) host.Step();
    EXPECT_TRUE(host.done);
    return host.result;
  }
  bool ShownText(const std::string& utf8) const {
    for (const std::string& s : Shown())
      if (s.find(utf8) != std::string::npos) return true;
    for (const std::string& s : doc_->displayLog)
      if (Utf8(s).find(utf8) != std::string::npos) return true;
    return false;
  }
  std::string Text(int id, std::initializer_list<const CGameObject*> params) {
    return Utf8(std::string(FormatWorldMessage(id, params).GetString()));
  }
  CItem* Horse() {
    for (int i = 0; i < kItemCount; ++i) {
      CItem* it = Data().GetItem(i);
      if (IsValidItem(it) && it->GetKind() == 0) return it;
    }
    return nullptr;
  }
  std::unique_ptr<CWarYasenAfterProcess> ai_;
};

TEST_F(WarDecisionTest, NoFriendlyNeighbourGivesNoRetreatCityAndTheMainArmyIsNotChased) {
  CutOffDefendedCity();
  Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  Unit(Defender(0), 3, 6, 5, kRoleSoudaishou);
  War().SetResult(1);
  EXPECT_EQ(ai_->ChooseRetreatCity(), NoneToshi());
  EXPECT_FALSE(ai_->CanChase(CWarSakusenAIProcess::kAttackers, NoneToshi()));
  // Only a rescue army still in the field can be chased then.
  Unit(Defender(1), 4, 7, 5);
  EXPECT_TRUE(ai_->CanChase(CWarSakusenAIProcess::kAttackers, NoneToshi()));
}

TEST_F(WarDecisionTest, TimeRunOutMeansNoPursuit) {
  Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  Unit(Defender(0), 3, 6, 5, kRoleSoudaishou);
  War().SetResult(9);
  EXPECT_FALSE(ai_->CanChase(CWarSakusenAIProcess::kDefenders, NoneToshi()));
  War().SetResult(8);
  EXPECT_TRUE(ai_->CanChase(CWarSakusenAIProcess::kDefenders, NoneToshi()));
}

TEST_F(WarDecisionTest, VolunteeredRearGuardLosesLessUnderTheSameDraws) {
  CWarButai* x = Unit(Officer(attackCity_->GetKunshu(), 0, 100, 100, 9000), 0, 5, 5);
  CWarButai* y = Unit(Officer(defenceCity_->GetKunshu(), 0, 30, 30, 9000), 3, 6, 5);
  int lost[2];
  for (int v = 0; v < 2; ++v) {
    x->GetBushou()->SetSoldiersRaw(9000);
    y->GetBushou()->SetSoldiersRaw(9000);
    y->GetBushou()->SetHealth(0);
    x->GetBushou()->SetHealth(0);
    SetRandomSeed(77);
    ai_->Skirmish(x, y, true, v == 1);
    lost[v] = 9000 - y->GetBushou()->GetSoldiers();
  }
  // The strength of a volunteer counts four times: the loss is the
  // share d·(3b/c + 1) with c four times as large.
  EXPECT_GT(lost[0], lost[1]);
  EXPECT_GT(lost[1], 0);
}

TEST_F(WarDecisionTest, OneSoldierIsKeptOnlyByTheDefendingRulerOrAFamousHorse) {
  struct Case {
    const char* name;
    int who;  // 0 plain officer, 1 the defending ruler, 2 an officer with a famous horse
    int kept;
  } cases[] = {{"plain", 0, 0}, {"ruler", 1, 1}, {"horse", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    CWarButai* x = Unit(Officer(attackCity_->GetKunshu(), 0, 100, 100, 20000), 0, 5, 5);
    CBushou* target =
        c.who == 1 ? defenceCity_->GetKunshu()->GetRuler() : Officer(defenceCity_->GetKunshu(), 1, 10, 10, 50);
    target->SetSoldiersRaw(50);
    if (c.who == 2) {
      CItem* horse = Horse();
      ASSERT_NE(horse, nullptr);
      horse->SetHolder(nullptr);
      target->AddItem(horse);
      ASSERT_TRUE(target->HasMeiba());
    }
    CWarButai* y = Unit(target, 3, 6, 5);
    SetRandomSeed(5);
    ai_->Skirmish(x, y, false, false);
    EXPECT_EQ(target->GetSoldiers(), c.kept);
    EXPECT_EQ(y->IsActive(), c.kept == 1);
  }
}

TEST_F(WarDecisionTest, EachPursuerStrikesOnceAndOnlyFleeingUnitsAreStruck) {
  std::vector<CWarButai*> pursuers;
  for (int i = 0; i < 3; ++i) pursuers.push_back(Unit(Officer(attackCity_->GetKunshu(), i, 40, 40, 5000), 0, 2 + i, 2));
  for (int i = 0; i < 5; ++i) Unit(Officer(defenceCity_->GetKunshu(), i, 40, 40, 50000), 4, 2 + i, 8);
  SetRandomSeed(11);
  ai_->Pursue(CWarSakusenAIProcess::kAttackers, {}, {}, NoneToshi());
  // d = (5000 + 1000) / 10: one strike costs each pursuer 600 soldiers.
  for (CWarButai* x : pursuers) {
    EXPECT_EQ(x->GetBushou()->GetSoldiers(), 4400);
    EXPECT_EQ(x->GetWounded(), 600);
  }
}

TEST_F(WarDecisionTest, HoldRuleComparesPastThirtyTwoBits) {
  // 3,000,000 attackers over 30 days give 2.7·10^9 on the left, more than a
  // 32-bit product holds; the right side is 2·10^9: the city is abandoned.
  EXPECT_FALSE(CWarSakusenAIProcess::HoldRule(3000000, 30, 100, 1000000, 2, 0, 30));
  EXPECT_TRUE(CWarSakusenAIProcess::HoldRule(2000000, 30, 100, 1000000, 2, 0, 30));
  // Held by the sum only while the attackers are not twice as many, or
  // their wall power cannot break the wall in the days left.
  EXPECT_FALSE(CWarSakusenAIProcess::HoldRule(300, 1, 1, 100, 5, 100, 30));
  EXPECT_TRUE(CWarSakusenAIProcess::HoldRule(300, 1, 1, 100, 5, 0, 30));
}

TEST_F(WarDecisionTest, SoldierEstimateWordsAndTheSafeRetreatText) {
  EXPECT_EQ(Utf8(std::string(CWarSakusenAIProcess::SoldierEstimate(0).GetString())), "0");
  EXPECT_EQ(Utf8(std::string(CWarSakusenAIProcess::SoldierEstimate(999).GetString())), "極少數");
  EXPECT_EQ(Utf8(std::string(CWarSakusenAIProcess::SoldierEstimate(9999).GetString())), "大約9千");
  EXPECT_EQ(Utf8(std::string(CWarSakusenAIProcess::SoldierEstimate(123456).GetString())), "大約12萬");
  // A player's unit that got away with no city to go to.
  CBushou* p = Officer(defenceCity_->GetKunshu(), 0);
  p->SetPlayerIndex(0);
  Unit(p, 4, 3, 3);
  ai_->Pursue(CWarSakusenAIProcess::kAttackers, {}, {}, NoneToshi());
  EXPECT_TRUE(ShownText(Utf8(std::string(p->GetName())) + "安全撤退了。"));
  p->SetPlayerIndex(-1);
}

TEST_F(WarDecisionTest, EmptiedCityEndsTheWarWithoutASiegeQuestion) {
  EmptyDefendedCity();
  CutOffDefendedCity();
  Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  War().SetResult(3);
  EXPECT_EQ(ai_->GetDefenceSituation(), 2);
  EXPECT_EQ(RunFieldDecision(), 11);
  EXPECT_TRUE(ShownText(Text(23049, {defenceCity_})));
  EXPECT_FALSE(ShownText(Text(23060, {attackCity_->GetKunshu(), defenceCity_})));
  EXPECT_FALSE(ShownText(Text(23058, {attackCity_->GetKunshu(), defenceCity_})));
}

TEST_F(WarDecisionTest, PlayerDecliningTheSiegeTurnsTheWinIntoResultEight) {
  CBushou* chief = Attacker(0);
  chief->SetPlayerIndex(0);
  Unit(chief, 0, 5, 5, kRoleSoudaishou);
  Unit(Defender(0), 3, 6, 5, kRoleSoudaishou)->SetState(kButaiWithdrawn);
  War().GetButai(1)->SetWithdrawalToshi(defenceCity_);
  War().SetResult(2);
  War().SetDaysLeft(12);
  ASSERT_EQ(ai_->GetDefenceSituation(), 0);
  doc_->displayScript = {0};  // no siege
  EXPECT_EQ(RunFieldDecision(), 11);
  EXPECT_EQ(War().GetResult(), 8);
  EXPECT_TRUE(ShownText(Text(23055, {defenceCity_})));
  EXPECT_EQ(War().GetButai(0)->GetState(), kButaiWithdrawn);
  chief->SetPlayerIndex(-1);
}

TEST_F(WarDecisionTest, HeldCityWithNoPlayerLeftIsBesiegedWithoutDisplay) {
  CutOffDefendedCity();
  for (int i = 0; i < 3; ++i)
    Unit(Officer(attackCity_->GetKunshu(), i, 80, 80, 20000), 0, 5 + i, 5, i == 0 ? kRoleSoudaishou : kRoleButaichou);
  CWarButai* d = Unit(Officer(defenceCity_->GetKunshu(), 0, 50, 50, 1000), 3, 6, 9, kRoleSoudaishou);
  d->SetState(kButaiWithdrawn);
  d->SetWithdrawalToshi(defenceCity_);
  War().SetResult(1);
  War().SetDaysLeft(20);
  War().SetAttackerMorale(50);
  ASSERT_EQ(ai_->GetDefenceSituation(), 0);
  EXPECT_EQ(RunFieldDecision(), 13);
  // The siege is prepared: days cut by 4 at morale 50, morale up by 30,
  // the defenders at 70, and the garrison back on the field.
  EXPECT_EQ(War().GetDaysLeft(), 16);
  EXPECT_EQ(War().GetAttackerMorale(), 80);
  EXPECT_EQ(War().GetDefenderMorale(), 70);
  EXPECT_EQ(d->GetState(), kButaiOnField);
}

TEST_F(WarDecisionTest, PlayerDefenderHearsTheEstimateAndKeepsTheGarrisonHeChose) {
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ruler->SetPlayerIndex(0);
  War().SetArmyBushou(3, ruler);
  for (int i = 0; i < 2; ++i) Unit(Officer(attackCity_->GetKunshu(), i, 60, 60, 12000), 0, 5 + i, 5);
  CWarButai* d = Unit(Officer(defenceCity_->GetKunshu(), 0, 50, 50, 2000), 3, 6, 9);
  d->GetBushou()->SetHeika(2);
  doc_->displayScript = {1};  // OK in the garrison dialog
  CToshi* retreat = nullptr;
  EXPECT_EQ(ai_->PrepareDefence(retreat), 1);
  EXPECT_TRUE(ShownText("大約2萬"));
  // He withdrew into the city, gave up his horses and stands in the garrison.
  EXPECT_EQ(d->GetState(), kButaiOnField);
  EXPECT_EQ(d->GetBushou()->GetHeika(), 0);
  EXPECT_EQ(d->GetRole(), kRoleButaichou);
  ruler->SetPlayerIndex(-1);
}

}  // namespace
