// The decisions after a battle on the sample world: retreat city, pursuit
// and its skirmishes, the hold rule, and the three roads out of the field
// battle (the war ends, a shown siege, a siege without display).
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/Random.h"
#include "tests/war/ChildHost.h"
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
    PresenterRecord().answers.clear();
    PresenterRecord().ClearRecord();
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
  int RunFieldDecision() { return RunDecision<CWarYasenAfterProcess>(); }
  int RunSiegeDecision() { return RunDecision<CWarKoujousenAfterProcess>(); }
  template <class Decision>
  int RunDecision() {
    CDecisionHost host(doc_.get());
    host.child = new Decision(&host);
    for (int i = 0; i < 100 && !host.done; ++i) host.Step();
    EXPECT_TRUE(host.done);
    return host.result;
  }
  bool ShownText(const std::string& utf8) const {
    for (const std::string& s : Shown())
      if (s.find(utf8) != std::string::npos) return true;
    for (const std::string& s : PresenterRecord().Lines())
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

// A player-led defence is asked for its retreat city until it names one,
// however often the chooser is closed without a city.
TEST_F(WarDecisionTest, APlayerDefenderIsAskedForARetreatCityUntilHeNamesOne) {
  CKunshu* force = defenceCity_->GetKunshu();
  for (int n = 0; n < defenceCity_->CountNeighbours(); ++n) {
    CToshi* t = defenceCity_->GetNeighbour(n);
    if (IsValidToshi(t) && t != attackCity_ && !defenceCity_->IsRouteClosed(t)) t->SetKunshu(force);
  }
  CToshiList friends(10);
  War().GetFriendlyNeighbours(friends);
  ASSERT_GE(friends.GetCount(), 2);
  CBushou* ruler = force->GetRuler();
  ruler->SetPlayerIndex(0);
  War().SetArmyBushou(3, ruler);
  PresenterRecord().answers = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1};  // ten closings, then the second city
  EXPECT_EQ(ai_->ChooseRetreatCity(), friends.GetAt(1));
  EXPECT_TRUE(PresenterRecord().answers.empty());
  ruler->SetPlayerIndex(-1);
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
    target->SetTraining(80);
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
    // Men raised later start from fresh training, not the lost men's.
    EXPECT_EQ(target->GetTrainingRaw(), c.kept == 1 ? 80 : 0);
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

// A player who stays out of the chase keeps his own unit out; every other
// pursuer strikes once.
TEST_F(WarDecisionTest, APlayerWhoStaysOutKeepsHisUnitOutOfThePursuit) {
  std::vector<CWarButai*> pursuers;
  for (int i = 0; i < 3; ++i) pursuers.push_back(Unit(Officer(attackCity_->GetKunshu(), i, 40, 40, 5000), 0, 2 + i, 2));
  for (int i = 0; i < 5; ++i) Unit(Officer(defenceCity_->GetKunshu(), i, 40, 40, 50000), 4, 2 + i, 8);
  CBushou* player = pursuers[1]->GetBushou();
  player->SetPlayerIndex(0);
  SetRandomSeed(11);
  CWarSakusenAIProcess::AllyChoice allies;
  allies.playerStays = true;
  ai_->Pursue(CWarSakusenAIProcess::kAttackers, allies, {}, NoneToshi());
  for (CWarButai* x : pursuers) EXPECT_EQ(x->GetBushou()->GetSoldiers(), x->GetBushou() == player ? 5000 : 4400);
  player->SetPlayerIndex(-1);
}

// The report of a battle fought without display hands the war-status
// window all six cities: the defender's support (army kind 5) is the last,
// then the outcome flag.
TEST_F(WarDecisionTest, TheUnwatchedBattlesReportCarriesTheDefendersSupportCity) {
  CToshi* support = nullptr;
  for (int i = 0; i < kToshiCount && !support; ++i) {
    CToshi* t = Data().GetToshi(i);
    if (IsValidToshi(t) && t != attackCity_ && t != defenceCity_) support = t;
  }
  ASSERT_NE(support, nullptr);
  War().SetArmyToshi(5, support);
  War().SetFlag(kWarAutomatic);
  War().SetFieldResult(1);
  ai_->ReportAutoBattles(1);
  const std::string tail = "|" + std::to_string(attackCity_->GetId()) + "|" + std::to_string(defenceCity_->GetId()) +
                           "|-1|-1|-1|" + std::to_string(support->GetId()) + "|1";
  int reports = 0;
  for (const std::string& line : PresenterRecord().Lines()) {
    if (line.rfind("war-status-ex|", 0) != 0) continue;
    ++reports;
    ASSERT_GE(line.size(), tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
  }
  EXPECT_EQ(reports, 1);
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

TEST_F(WarDecisionTest, OnlyATakenRulerOfTheCitysArmyLeavesTheDefenceHeadless) {
  CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
  ASSERT_TRUE(IsValidBushou(ruler));
  Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  Unit(Defender(0), 3, 6, 5, kRoleSoudaishou);
  // Taken while leading the rescue army: the war goes on, the city holds men.
  CWarButai* r = Unit(ruler, 4, 7, 5);
  r->SetState(kButaiCaptured);
  EXPECT_EQ(ai_->GetDefenceSituation(), 0);
  r->SetArmyKind(3);
  EXPECT_EQ(ai_->GetDefenceSituation(), 1);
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
  PresenterRecord().answers = {0};  // no siege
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
  PresenterRecord().answers = {1};  // OK in the garrison dialog
  CToshi* retreat = nullptr;
  EXPECT_EQ(ai_->PrepareDefence(retreat), 1);
  EXPECT_TRUE(ShownText("大約2萬"));
  // He withdrew into the city, gave up his horses and stands in the garrison.
  EXPECT_EQ(d->GetState(), kButaiOnField);
  EXPECT_EQ(d->GetBushou()->GetHeika(), 0);
  EXPECT_EQ(d->GetRole(), kRoleButaichou);
  ruler->SetPlayerIndex(-1);
}

// A computer's garrison: each officer leads the troops his equipment allows
// (霹靂車 first, then 藤甲, then now and then 弩), never a kind he cannot
// lead; a player among them, greeted by the commander, is one closer to him.
TEST_F(WarDecisionTest, AComputerGarrisonLeadsTheTroopsItCanAndGreetsAPlayerOnce) {
  CutOffDefendedCity();
  CKunshu* force = defenceCity_->GetKunshu();
  CBushou* commander = force->GetRuler();
  War().SetArmyBushou(3, commander);
  for (int i = 0; i < 2; ++i) Unit(Officer(attackCity_->GetKunshu(), i, 60, 60, 12000), 0, 5 + i, 5);
  struct Row {
    unsigned equipment;
    std::vector<int> kinds;  // the troop kinds he may be given
  } rows[] = {{0x100, {6}}, {0x80, {0}}, {0x2, {1}}, {0x20, {4, 0}}, {0x180, {6}}};
  std::vector<CBushou*> officers;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    CBushou* b = Officer(force, static_cast<int>(i), 90, 90, 30000);
    if (b == commander) b = Officer(force, static_cast<int>(std::size(rows)), 90, 90, 30000);
    b->MoveServingTo(defenceCity_);
    b->RemoveSoubi(b->GetSoubiFlags());
    b->AddSoubi(rows[i].equipment);
    b->SetHeika(0);
    officers.push_back(b);
  }
  CBushou* player = officers[2];
  player->SetPlayerIndex(0);
  player->TakePlayerSlot(0);
  const int intimacy = player->GetIntimacyRaw(commander);
  CToshi* retreat = nullptr;
  ASSERT_EQ(ai_->PrepareDefence(retreat), 1);
  for (std::size_t i = 0; i < officers.size(); ++i) {
    ASSERT_TRUE(War().IsBushouInWar(officers[i])) << i;
    const std::vector<int>& kinds = rows[i].kinds;
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), officers[i]->GetHeika()), kinds.end())
        << "equipment " << rows[i].equipment << " gave troop kind " << officers[i]->GetHeika();
  }
  EXPECT_EQ(player->GetIntimacyRaw(commander), intimacy + 1);
  player->SetPlayerIndex(-1);
}

// The pursuer's own loss in a skirmish is the target's doing: the target
// earns a tenth of it as merit; the pursuer earns nothing for the blow it
// deals.
TEST_F(WarDecisionTest, ThePursuersLossIsCreditedToItsTarget) {
  // A weak pursuer against a strong target that is not beaten.
  CWarButai* x = Unit(Officer(attackCity_->GetKunshu(), 0, 10, 10, 9000), 0, 5, 5);
  CWarButai* y = Unit(Officer(defenceCity_->GetKunshu(), 0, 100, 30, 9000), 3, 6, 5);
  x->GetBushou()->SetHealth(0);
  y->GetBushou()->SetHealth(0);
  x->SetMerit(0);
  y->SetMerit(0);
  SetRandomSeed(77);
  ai_->Skirmish(x, y, false, false);
  const int lost = 9000 - x->GetBushou()->GetSoldiers();
  ASSERT_GT(lost, 0);
  ASSERT_TRUE(y->IsActive());
  EXPECT_EQ(y->GetMerit(), lost / 10);
  EXPECT_EQ(x->GetMerit(), 0);
}

// The chronicle lines of a siege seen from inside the city: after a held
// city only free officers record it (47126), after a fallen one ordinary
// and free officers (47125); rulers, governors and strategists never.
TEST_F(WarDecisionTest, SiegeChronicleLinesGoToTheStatusesTheyAreWrittenFor) {
  CBushou* foe = Attacker(0);
  CBushou* guard = Defender(0);
  CBushouList inside(50);
  defenceCity_->GetServingBushou(inside);
  std::vector<CBushou*> watchers;
  for (CGameObject* o : inside) {
    auto* b = static_cast<CBushou*>(o);
    if (watchers.size() < 5 && !b->IsKunshu() && b != guard) watchers.push_back(b);
  }
  ASSERT_EQ(watchers.size(), 5u);
  std::vector<int> kept;
  for (CBushou* b : watchers) kept.push_back(b->GetStatus());
  struct Case {
    int result;
    bool gets[5];  // by status 0-4
  } cases[] = {{5, {false, false, false, false, true}},
               {9, {false, false, false, false, true}},
               {1, {false, false, false, true, true}},
               {4, {false, false, false, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Unit(foe, 0, 5, 5, kRoleSoudaishou);
    Unit(guard, 3, 6, 5, kRoleSoudaishou);
    int before[5];
    for (int s = 0; s < 5; ++s) {
      watchers[s]->SetStatusRaw(s);
      Data().GetPlayer(s)->SetBushou(watchers[s]);
      CHistoryList list(50);
      before[s] = watchers[s]->CollectHistory(list);
    }
    War().SetResult(c.result);
    RunSiegeDecision();
    for (int s = 0; s < 5; ++s) {
      CHistoryList list(50);
      EXPECT_EQ(watchers[s]->CollectHistory(list) - before[s], c.gets[s] ? 1 : 0) << "status " << s;
      Data().GetPlayer(s)->SetBushou(nullptr);
      watchers[s]->SetPlayerIndex(-1);
    }
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
  }
  for (std::size_t i = 0; i < watchers.size(); ++i) watchers[i]->SetStatusRaw(kept[i]);
}

// The commendation after a defended siege: the three active units of the
// winning side with the most merit, equal merit in slot order; one line
// each, the names padded so that the merits stand in one column.
TEST_F(WarDecisionTest, TheCommendationListsTheWinnersThreeBestInOneColumn) {
  War().SetResult(9);
  CWarButai* foe = Unit(Attacker(0), 0, 5, 5);
  CBushou* player = Defender(0);
  player->SetPlayerIndex(0);
  CWarButai* chief = Unit(player, 3, 6, 9, kRoleSoudaishou);
  CWarButai* third = Unit(Defender(1), 3, 7, 9);
  CWarButai* gone = Unit(Defender(2), 3, 8, 9);
  CWarButai* first = Unit(Defender(3), 3, 9, 9);
  CWarButai* second = Unit(Defender(4), 4, 10, 9);
  CWarButai* fourth = Unit(Defender(5), 3, 11, 9);
  foe->SetMerit(900);  // the losing side
  chief->SetMerit(100);
  third->SetMerit(300);
  gone->SetMerit(700);  // withdrew before the end
  gone->SetState(kButaiWithdrawn);
  first->SetMerit(533);
  second->SetMerit(533);  // a tie: the later slot comes second
  fourth->SetMerit(120);
  // Names of two, four and three characters.
  first->GetBushou()->SetSei("\xB1\x69");  // 張
  first->GetBushou()->SetMei("\xA4\x54");  // 三
  second->GetBushou()->SetSei("\xB1\x69\xB1\x69");
  second->GetBushou()->SetMei("\xA4\x54\xA4\x54");
  third->GetBushou()->SetSei("\xB1\x69");
  third->GetBushou()->SetMei("\xA4\x54\xA4\x54");
  PresenterRecord().ClearRecord();
  ai_->CommendBestUnits();

  EXPECT_EQ(first->GetMeritRank(), 1);
  EXPECT_EQ(second->GetMeritRank(), 2);
  EXPECT_EQ(third->GetMeritRank(), 3);
  for (CWarButai* u : {foe, chief, gone, fourth}) EXPECT_EQ(u->GetMeritRank(), 0);

  std::string list;  // Big5, as the message window gets it
  for (const PresentedEntry& e : PresenterRecord().Entries())
    if (e.kind == "message" && e.text && Utf8(*e.text).find("首功") != std::string::npos) list = *e.text;
  ASSERT_FALSE(list.empty());
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = list.find('\n', at);
    lines.push_back(list.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 3u);
  const CWarButai* order[] = {first, second, third};
  const std::string merit = "\xBE\xD4\xA5\x5C";  // 戰功
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(lines[i].find(order[i]->GetBushou()->GetName()), std::string::npos);
    EXPECT_EQ(lines[i].substr(lines[i].size() - 5), i < 2 ? "  533" : "  300");
    // A double-byte character is two columns wide, a single byte one: the
    // same byte count puts the merit column at the same place.
    EXPECT_EQ(lines[i].find(merit), lines[0].find(merit));
    EXPECT_EQ(lines[i].size(), lines[0].size());
  }
}

}  // namespace
