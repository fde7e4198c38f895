// Diplomacy between forces: the odds of alliance, joint attack, surrender
// and gifts, and what the five envoys' missions do to the world, whether the
// talk is played as a scene or decided between computer rulers.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "commands/actions/DiplomacyActions.h"
#include "missions/MissionProcess.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/HeadlessTurn.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"

using namespace cmdtest;

namespace {

void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}

// Force 0 (ruler R at H) sends general N from C to force 1 (ruler Q at X,
// strategist T); C holds the gifts.
struct Diplo : World {
  Diplo() {
    CGameData& d = doc.Data();
    target = d.GetKunshu(1);
    tRuler = target->GetRulerBushou();
    tGunshi = doc.MakeBushou(11, "T", STATUS_GUNSHI, target, foreign);
    target->SetGunshi(tGunshi);
    envoy = gen[0];
    SetAbility(envoy, ABILITY_POLITICS, 80);
    city->SetGold(20000);
    foreign->SetGold(500);
    tGunshi->SetGunshiValue(150);
    tRuler->SetActionPoints(200);
    // Strangers: no intimacy between the envoy and the foreign court.
    envoy->SetAishou(0);
    tRuler->SetAishou(75);
    tGunshi->SetAishou(75);
    tGunshi->SetActionPoints(200);
  }
  bool RunAction(CTask* action) { return action->RunCheck(-1) && Run(action); }
  bool Logged(const std::string& part) const {
    const auto& log = scope.display.Lines();
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  CKunshu* target;
  CBushou *tRuler, *tGunshi, *envoy;
};

// Records the scene as the headless scene player plays it.
template <class Action>
struct Staged : Action {
  using Action::Action;
  int DoPlayScene(CSceneScript* script, CSceneDialogue* dialogue) override {
    ++*played;
    return PlaySceneHeadless(*script, *dialogue, false, 1, *record);
  }
  int* played;
  CPresentationRecorder* record;
};

template <class Action, class... Args>
Staged<Action>* MakeStaged(int& played, CPresentationRecorder& record, Args... args) {
  auto* a = new Staged<Action>(args...);
  a->played = &played;
  a->record = &record;
  return a;
}

// An envoy no ruler refuses: politics 100, a friend of long standing, a
// force that has kept many alliances, and the most gold.
void MakeWelcome(Diplo& w) {
  SetAbility(w.envoy, ABILITY_POLITICS, 100);
  w.force->SetFriendship(w.target, 100);
  w.force->SetAllianceCount(150);
}

// A player who closes every choice box.
struct CancellingDisplay : CHeadlessTurnDisplay {
  CancellingDisplay() { old = InstallHeadlessTurn(this); }
  ~CancellingDisplay() override { InstallHeadlessTurn(old); }
  int AskChoice(const char*, const std::vector<std::string>&) override {
    ++choices;
    return -1;
  }
  CHeadlessTurnDisplay* old;
  int choices = 0;
};

// Whether an entry of `kind` whose numbers begin with `numbers` was recorded
// (a scene line's op and side, a branch's op and answer).
bool Has(const CPresentationRecorder& record, const std::string& kind, const std::vector<long>& numbers) {
  return std::any_of(record.Entries().begin(), record.Entries().end(), [&](const PresentedEntry& e) {
    return e.kind == kind && e.numbers.size() >= numbers.size() &&
           std::equal(numbers.begin(), numbers.end(), e.numbers.begin());
  });
}

}  // namespace

TEST(DiplomacyChance, AllianceJointAttackAndGift) {
  Diplo w;
  CKunshu* own = w.force;
  own->SetFriendship(w.target, 30);
  EXPECT_EQ(AllianceChance(w.envoy, w.target, 1000, 12), 10) << "V 50, R 100, Q 30 + 2 - 12";
  EXPECT_EQ(DiplomacyReputation(own), 100);
  EXPECT_EQ(AllianceChance(w.envoy, NoneKunshu(), 1000, 12), 0);
  EXPECT_EQ(AllianceChance(w.envoy, w.target, -1, 12), 0);

  // Joint attack on the city of a third force P next to C and to X.
  CToshi* p = w.doc.MakeToshi(4, "P");
  CBushou* pr = w.doc.MakeBushou(20, "PR", STATUS_KUNSHU, nullptr, p);
  CKunshu* third = w.doc.MakeKunshu(2, pr, p);
  LinkToshi(w.doc.Data(), 4, 1);
  LinkToshi(w.doc.Data(), 4, 3);
  SetAbility(w.envoy, ABILITY_POLITICS, 80);
  own->SetFriendship(w.target, 40);
  EXPECT_EQ(JointAttackChance(w.envoy, w.target, p, 10000), 0) << "friendship 40 gives nothing";
  own->SetFriendship(w.target, 41);
  EXPECT_EQ(JointAttackChance(w.envoy, w.target, p, 10000), 100) << "V 50, R 100, Q 1 + 200";
  w.target->SetAlliancePeriod(third, 5);
  EXPECT_EQ(JointAttackChance(w.envoy, w.target, p, 10000), 0) << "the target is allied with the city's owner";
  EXPECT_EQ(JointAttackChance(w.envoy, w.target, w.foreign, 10000), 0) << "the target's own city";

  // The envoy's gift: B = max(politics, 70) / 5.
  const struct {
    int politics, gold, gain;
  } gifts[] = {{50, 1000, 10}, {110, 10000, 23}, {70, 1999, 10}, {0, 0, 10}};
  for (const auto& g : gifts) {
    SetAbility(w.envoy, ABILITY_POLITICS, g.politics);
    EXPECT_EQ(EnvoyFriendshipGain(w.envoy, g.gold), g.gain) << g.politics << " " << g.gold;
  }
}

TEST(DiplomacyChance, ReputationOfBrokenPromises) {
  Diplo w;
  CKunshu* k = w.force;
  k->SetBreachCount(255);
  k->SetJointPromiseCount(255);
  EXPECT_EQ(DiplomacyReputation(k), 50) << "a force that broke its word often";
  k->AddBreachCount(10);
  EXPECT_EQ(k->GetBreachCount(), 255) << "counters saturate";
  k->SetBreachCount(0);
  k->SetJointPromiseCount(3);
  k->SetJointKeptCount(3);
  EXPECT_EQ(DiplomacyReputation(k), 101) << "(3 + 150) / 3 + 50";
}

TEST(DiplomacyChance, SurrenderNeedsCitiesStrengthAndWords) {
  Diplo w;
  CKunshu* own = w.force;
  // Force 0 holds H, C, F and five more: eight cities against X alone.
  for (int i = 4; i < 9; ++i) w.doc.MakeToshi(i, "T")->SetKunshu(own);
  SetAbility(w.envoy, ABILITY_POLITICS, 100);
  w.tRuler->SetAishou(45);  // intimacy 20
  w.tRuler->SetAmbition(10);
  ASSERT_EQ(own->GetToshiCount(), 8);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 0) << "8 is not more than 8 x 1";
  w.doc.MakeToshi(9, "T")->SetKunshu(own);

  // Make the target's strength 300 and the own exactly 15 times that.
  const long long base = KunshuStrength(w.target);
  w.foreign->SetReserveTroops(static_cast<int>((300 - base) * 100));
  ASSERT_EQ(KunshuStrength(w.target), 300);
  const long long mine = KunshuStrength(own);
  ASSERT_LT(mine, 4500);
  w.home->SetReserveTroops(static_cast<int>((4500 - mine) * 100));
  ASSERT_EQ(KunshuStrength(own), 4500);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 0) << "strength must exceed 300 x (10 + 5)";
  w.home->SetReserveTroops(w.home->GetReserveTroops() + 100);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 80) << "V = 100 + 10 - 30, factor 100";
  own->SetFriendship(w.target, 60);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 100) << "factor 150";

  // A proud ruler bows only to fifty times his strength.
  w.tRuler->SetId(257);
  w.home->SetReserveTroops(0);
  w.home->SetReserveTroops(static_cast<int>((15000 - KunshuStrength(own)) * 100));
  ASSERT_EQ(KunshuStrength(own), 15000);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 0);
  w.home->SetReserveTroops(w.home->GetReserveTroops() + 100);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 100);
  w.tRuler->SetId(10);

  // Nobody yields to a ruler he loathes.
  w.tRuler->SetDislikedBushou(w.ruler);
  EXPECT_EQ(SurrenderChance(w.envoy, w.target), 0);
}

TEST(DiplomacyAction, TwoComputerForcesDecideWithoutAScene) {
  Diplo w;
  MakeWelcome(w);
  int played = 0;
  CPresentationRecorder record;
  auto* a = MakeStaged<CDoumeiAction>(played, record, &w.root, w.ruler, w.envoy, w.target, 10000, 12);
  ASSERT_EQ(a->GetSuccessChance(), 100);
  ASSERT_TRUE(w.RunAction(a));
  EXPECT_EQ(played, 0);
  EXPECT_EQ(w.force->GetAlliancePeriod(w.target), 12);
  EXPECT_EQ(w.target->GetAlliancePeriod(w.force), 12);
  EXPECT_EQ(w.force->GetAllianceCount(), 151);
  EXPECT_EQ(w.target->GetAllianceCount(), 1);
  EXPECT_EQ(w.city->GetGold(), 10000);
  EXPECT_EQ(w.foreign->GetGold(), 10500);
}

TEST(DiplomacyAction, AHumanStrategistsAdviceBinds) {
  // He advises acceptance, his human ruler says No: the scene shows the
  // refusal, yet the alliance is made.
  Diplo w;
  w.MakePlayer(w.tGunshi, 1);
  w.tGunshi->SetGunshiValue(150);  // a player keeps his own record
  w.MakePlayer(w.tRuler, 2);
  w.scope.display.answers = {0, 0};  // advice 0, then No
  int played = 0;
  CPresentationRecorder record;
  auto* a = MakeStaged<CDoumeiAction>(played, record, &w.root, w.ruler, w.envoy, w.target, 1000, 12);
  ASSERT_TRUE(w.RunAction(a));
  EXPECT_EQ(played, 1);
  EXPECT_EQ(w.doc.bgm, 0) << "the silence before the scene comes back with it";
  EXPECT_TRUE(Has(record, "scene-branch", {13, 0}));
  EXPECT_TRUE(Has(record, "scene-line", {73, 1}));
  EXPECT_TRUE(Has(record, "scene-line", {77, 1}));
  EXPECT_TRUE(Has(record, "scene-line", {78, 2}));
  EXPECT_FALSE(Has(record, "scene-line", {75}));
  EXPECT_EQ(w.force->GetAlliancePeriod(w.target), 12);
  EXPECT_EQ(w.tGunshi->GetGunshiValue(), 50) << "advice costs 100";

  // Advising refusal refuses whatever the ruler says.
  Diplo v;
  v.MakePlayer(v.tGunshi, 1);
  v.tGunshi->SetGunshiValue(150);  // a player keeps his own record
  MakeWelcome(v);
  v.scope.display.answers = {1};
  played = 0;
  record.ClearRecord();
  auto* b = MakeStaged<CDoumeiAction>(played, record, &v.root, v.ruler, v.envoy, v.target, 1000, 12);
  ASSERT_TRUE(v.RunAction(b));
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(Has(record, "scene-line", {74, 1}));
  EXPECT_TRUE(Has(record, "scene-line", {77, 1})) << "the computer ruler follows the advice";
  EXPECT_EQ(v.force->GetAlliancePeriod(v.target), 0);
  EXPECT_EQ(v.force->GetFriendship(v.target), 95);
}

TEST(DiplomacyAction, WithoutAViewTheProviderStillDecides) {
  // A human leader, no scene player: the computer ruler's keyed answer
  // stands, nothing is taken as accepted.
  Diplo w;
  w.MakePlayer(w.ruler);
  w.force->SetFriendship(w.target, 0);
  auto* a = new CDoumeiAction(&w.root, w.ruler, w.envoy, w.target, 1000, 12);
  ASSERT_EQ(a->GetSuccessChance(), 0);
  ASSERT_TRUE(w.RunAction(a));
  EXPECT_EQ(w.force->GetAlliancePeriod(w.target), 0);
  EXPECT_TRUE(w.Logged("message|M35104"));

  // A human strategist who cancels the three answers gives no advice.
  Diplo v;
  v.MakePlayer(v.tGunshi, 1);
  v.tGunshi->SetGunshiValue(150);  // a player keeps his own record
  MakeWelcome(v);
  CancellingDisplay cancel;
  ASSERT_TRUE(v.RunAction(new CDoumeiAction(&v.root, v.ruler, v.envoy, v.target, 10000, 12)));
  EXPECT_EQ(cancel.choices, 1);
  EXPECT_EQ(v.tGunshi->GetGunshiValue(), 150) << "no advice, nothing paid";
  EXPECT_EQ(v.force->GetAlliancePeriod(v.target), 12) << "the ruler decided alone";

  // A human ruler who closes the question refuses.
  Diplo u;
  u.MakePlayer(u.tRuler, 1);
  u.target->SetGunshi(nullptr);
  u.scope.display.answers = {-1};
  ASSERT_TRUE(u.RunAction(new CKankokuAction(&u.root, u.ruler, u.envoy, u.target)));
  EXPECT_TRUE(IsValidKunshu(u.target));
  EXPECT_EQ(u.foreign->GetKunshu(), u.target);
}

TEST(DiplomacyAction, ForecastAndActionDrawTheSameNumber) {
  for (int friendship : {50, 60, 70, 80}) {
    Diplo w;
    w.force->SetFriendship(w.target, friendship);
    SetAbility(w.gunshi, ABILITY_INTELLIGENCE, 100);
    CDoumeiAction forecast(nullptr, w.ruler, w.envoy, w.target, 5000, 10);
    ASSERT_TRUE(forecast.ConsultStrategist());
    const bool foretold = w.Logged("|M15000");
    ASSERT_TRUE(foretold || w.Logged("|M15010"));
    w.tGunshi->SetGunshiValue(0);  // the ruler answers alone
    ASSERT_TRUE(w.RunAction(new CDoumeiAction(&w.root, w.ruler, w.envoy, w.target, 5000, 10)));
    EXPECT_EQ(w.force->IsAllied(w.target) != 0, foretold) << friendship;
  }
}

TEST(DiplomacyAction, ChecksOfTheFiveMissions) {
  Diplo w;
  w.force->SetAlliancePeriod(w.target, 1);
  EXPECT_FALSE(CDoumeiAction(nullptr, w.ruler, w.envoy, w.target, 1000, 60).RunCheck(-1)) << "1 + 60 > 60";
  EXPECT_TRUE(CDoumeiAction(nullptr, w.ruler, w.envoy, w.target, 1000, 59).RunCheck(-1));
  w.force->SetAlliancePeriod(w.target, 60);
  EXPECT_FALSE(CDoumeiAction(nullptr, w.ruler, w.envoy, w.target, 1000, 1).RunCheck(-1));
  EXPECT_FALSE(CShishaAction(nullptr, w.ruler, w.envoy, w.target, 999).RunCheck(-1));
  EXPECT_FALSE(CShishaAction(nullptr, w.ruler, w.envoy, w.target, 10001).RunCheck(-1));
  w.city->SetGold(1500);
  EXPECT_FALSE(CShishaAction(nullptr, w.ruler, w.envoy, w.target, 2000).RunCheck(-1));
  EXPECT_TRUE(CShishaAction(nullptr, w.ruler, w.envoy, w.target, 1500).RunCheck(-1));
  EXPECT_FALSE(CKankokuAction(nullptr, w.ruler, w.envoy, w.force).RunCheck(-1)) << "not against itself";
  EXPECT_TRUE(CKiyakuAction(nullptr, w.ruler, w.envoy, w.target).RunCheck(-1));
  w.force->EndAlliance(w.target);
  EXPECT_FALSE(CKiyakuAction(nullptr, w.ruler, w.envoy, w.target).RunCheck(-1)) << "no treaty to break";
  EXPECT_FALSE(CKyoudouAction(nullptr, w.ruler, w.envoy, w.target, w.foreign, 1000).RunCheck(-1));
  EXPECT_FALSE(CShishaAction(nullptr, w.ruler, w.envoy, NoneKunshu(), 1000).RunCheck(-1));
}

TEST(DiplomacyAction, GiftsAndJointAttackAsTheComputerSendsThem) {
  Diplo w;
  w.force->SetFriendship(w.target, 95);
  SetAbility(w.envoy, ABILITY_POLITICS, 50);
  ASSERT_TRUE(w.RunAction(new CShishaAction(&w.root, w.ruler, w.envoy, w.target, 1000)));
  EXPECT_EQ(w.force->GetFriendship(w.target), 100);
  EXPECT_EQ(w.target->GetFriendship(w.force), 100);
  EXPECT_EQ(w.city->GetGold(), 19000);
  EXPECT_EQ(w.foreign->GetGold(), 1500);

  // The ally is asked to attack P, a city of a third force next to both.
  CToshi* p = w.doc.MakeToshi(4, "P");
  CBushou* pr = w.doc.MakeBushou(20, "PR", STATUS_KUNSHU, nullptr, p);
  w.doc.MakeKunshu(2, pr, p);
  LinkToshi(w.doc.Data(), 4, 1);
  LinkToshi(w.doc.Data(), 4, 3);
  w.force->SetAlliancePeriod(w.target, 10);
  SetAbility(w.envoy, ABILITY_POLITICS, 100);
  ASSERT_TRUE(IsJointAttackToshi(w.force, w.target, p));
  EXPECT_FALSE(IsJointAttackToshi(w.force, w.target, w.foreign));
  CToshiList cities(10);
  EXPECT_EQ(CollectJointAttackToshis(cities, w.force, w.target), 1);
  ASSERT_EQ(JointAttackChance(w.envoy, w.target, p, 10000), 100);
  CBushou* second = w.gen[1];  // the first envoy has spent his month
  SetAbility(second, ABILITY_POLITICS, 100);
  second->SetAishou(0);
  ASSERT_TRUE(w.RunAction(new CKyoudouAction(&w.root, w.ruler, second, w.target, p, 10000)));
  EXPECT_EQ(w.force->GetJointKunshu(), w.target);
  EXPECT_EQ(w.force->GetAttackTarget(), p);
  EXPECT_EQ(w.force->GetJointPeriod(), 6);
  EXPECT_EQ(w.target->GetJointPromiseCount(), 1);
  EXPECT_EQ(w.target->GetJointKunshu(), NoneKunshu()) << "the ally's own plan is untouched";
}

TEST(DiplomacyAction, BreakingATreatyCostsLoyalty) {
  Diplo w;
  w.force->SetAlliancePeriod(w.target, 20);
  w.force->SetJointKunshu(w.target);
  w.gen[1]->SetDuty(15);
  w.gen[2]->SetDuty(0);
  for (CBushou* b : {w.gen[1], w.gen[2]}) b->SetLoyalty(80);
  const int rulerLoyalty = w.ruler->GetLoyalty();
  w.force->SetFriendship(w.target, 20);
  ASSERT_TRUE(w.RunAction(new CKiyakuAction(&w.root, w.ruler, w.envoy, w.target)));
  EXPECT_FALSE(w.force->IsAllied(w.target));
  EXPECT_FALSE(w.target->IsAllied(w.force));
  EXPECT_EQ(w.force->GetJointKunshu(), NoneKunshu());
  EXPECT_EQ(w.force->GetBreachCount(), 1);
  EXPECT_EQ(w.target->GetBreachCount(), 1);
  EXPECT_EQ(w.force->GetFriendship(w.target), 0);
  EXPECT_GE(80 - w.gen[1]->GetLoyalty(), 10);
  EXPECT_LE(80 - w.gen[1]->GetLoyalty(), 12);
  EXPECT_LE(80 - w.gen[2]->GetLoyalty(), 2);
  EXPECT_EQ(w.ruler->GetLoyalty(), rulerLoyalty) << "the ruler, who gave the order";
}

TEST(DiplomacyAction, AnAcceptedSurrenderAbsorbsTheForce) {
  Diplo w;
  w.MakePlayer(w.tRuler, 1);
  w.target->SetGunshi(nullptr);
  w.scope.display.answers = {1};  // the ruler yields
  ASSERT_TRUE(w.RunAction(new CKankokuAction(&w.root, w.ruler, w.envoy, w.target)));
  EXPECT_FALSE(IsValidKunshu(w.target));
  EXPECT_EQ(w.foreign->GetKunshu(), w.force);
  EXPECT_EQ(w.tRuler->GetKunshu(), w.force);
  EXPECT_TRUE(w.Logged("yesno|M35034 0"));
  EXPECT_TRUE(w.Logged("message|M35096"));
  CHistoryList hist;
  w.doc.Data().GetGameRecord()->CollectHistory(w.tRuler, hist);
  std::vector<std::string> texts;
  for (CGameObject* o : hist) {
    CString t;
    static_cast<CHistory*>(o)->GetText(t);
    texts.push_back(t.GetString());
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "M47037 10 10 0"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "M47008 10 10 0"), texts.end());

  // Refused: only friendship and the envoy's experience change.
  Diplo v;
  v.force->SetFriendship(v.target, 30);
  ASSERT_TRUE(v.RunAction(new CKankokuAction(&v.root, v.ruler, v.envoy, v.target)));
  EXPECT_TRUE(IsValidKunshu(v.target));
  EXPECT_EQ(v.force->GetFriendship(v.target), 5);
}

// The cities that pass with a surrender count as won by the envoy who
// brought it about: a governor sent to take the enemy's city succeeds when
// the month judges his mission. Another player officer with a mission loses
// the credit he had for the city, and no city the force already held is
// counted as won.
TEST(DiplomacyAction, ASurrendersCitiesCountAsWonByItsEnvoy) {
  Diplo w;
  w.MakePlayer(w.tRuler, 1);
  w.target->SetGunshi(nullptr);
  w.envoy = w.gov;
  SetAbility(w.envoy, ABILITY_POLITICS, 100);
  CGameRecord* rec = w.doc.Data().GetGameRecord();
  CBushou* other = w.gen[1];
  for (auto [b, slot] : {std::pair{w.envoy, 0}, std::pair{other, 2}}) {
    w.MakePlayer(b, slot);
    b->ResetMission(0);
    b->SetMissionCode(1);
    b->SetMissionToshi(w.foreign);
    b->SetMissionDueYear(rec->GetYear() + 1);
    b->SetMissionDueMonth(1);
  }
  other->AddToMissionToshiSet0(w.foreign);
  w.scope.display.answers = {1, 1, 1};  // the envoy goes, the ruler yields
  ASSERT_TRUE(w.RunAction(new CKankokuAction(&w.root, w.ruler, w.envoy, w.target)));
  ASSERT_EQ(w.foreign->GetKunshu(), w.force);
  EXPECT_TRUE(w.envoy->IsInMissionToshiSet0(w.foreign));
  EXPECT_FALSE(w.envoy->IsInMissionToshiSet0(w.city)) << "his force held it before";
  EXPECT_FALSE(other->IsInMissionToshiSet0(w.foreign)) << "he had no part in the surrender";

  rec->SetStateFlag8();
  const int merit = w.envoy->GetMerit();
  w.scope.display.answers = {};
  ASSERT_TRUE(w.Run(new CMissionResultDispatcher(&w.root), 400));
  EXPECT_TRUE(w.envoy->IsPlayerSwitchOn()) << "judged a success";
  EXPECT_GT(w.envoy->GetMerit(), merit) << "rewarded, not blamed for a city taken without him";
}

TEST(DiplomacyAction, OnlyTheFiveMissionsHaveLines) {
  Diplo w;
  for (int index : {CMD_ENVOY - 1, CMD_BREAK_TREATY + 1, -1}) {
    CDiplomacyAction stray(&w.root, index, w.ruler, w.envoy, w.target);
    EXPECT_THROW(stray.AskApproval(), std::out_of_range) << index;
  }
}
