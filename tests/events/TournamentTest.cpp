// The martial-arts tournament on the generated sample world: who may hold
// it, the invitations, the bracket with its draws, the prizes, and the July
// 190 tournament of the court's scenario as a golden text. Bouts are
// scripted (each hands back the next result of a list) except in the
// golden run, where the duel itself fights them without display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "duel/IkkiProcess.h"
#include "engine/Random.h"
#include "events/MonthlyTournament.h"
#include "tests/support/Golden.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/PresentedTranscript.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/SaveFile.h"

namespace {

constexpr int kCourtScenario = 1;
constexpr int kCourtForce = 2;

class CRoot : public CTask {
 public:
  CRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// A bout that ends at once with the result it was given.
class CScriptedBout : public CTask {
 public:
  CScriptedBout(CTask* parent, int result) : CTask(parent), m_result(result) {}
  bool Start() override { return true; }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }

 private:
  int m_result;
};

struct BoutCall {
  CBushou* a;
  CBushou* b;
  int mode;
  int lifeA;
  int lifeB;
};
std::vector<BoutCall> g_calls;
std::deque<int> g_results;

CTask* ScriptedDuel(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB) {
  g_calls.push_back({a, b, mode, lifeA, lifeB});
  int result = 0;  // A wins when the script is used up
  if (!g_results.empty()) {
    result = g_results.front();
    g_results.pop_front();
  }
  return new CScriptedBout(parent, result);
}

class TournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallHeadlessTurn(&display_);
    duels_.bout = &ScriptedDuel;
    g_calls.clear();
    g_results.clear();
    SetRandomSeed(190);
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(kCourtScenario, 1).data());
    D().GetGameRecord()->SetYear(190);
    D().GetGameRecord()->SetMonth(7);
    force_ = D().GetKunshu(kCourtForce);
  }
  void TearDown() override { InstallHeadlessTurn(nullptr); }
  CGameData& D() { return doc_.Data(); }
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  // The force's vassals who may enter, strongest first.
  std::vector<CBushou*> Qualified() {
    CBushouList list(50);
    force_->GetBushouList(list);
    SortByStrength(list);
    std::vector<CBushou*> out;
    for (CGameObject* e : list)
      if (IsTournamentQualified(static_cast<CBushou*>(e))) out.push_back(static_cast<CBushou*>(e));
    return out;
  }
  bool Prepare(CTournamentPhase& phase) {
    phase.SetForce(force_);
    return phase.PrepareTournament();
  }
  // Runs a task below a root to its end.
  bool RunTask(CTask* task) {
    root_.SetNext(task, 1);
    for (int i = 0; i < 5000; ++i) {
      root_.Step();
      if (!root_.GetChild()) return true;
    }
    return false;
  }
  int Count(const std::string& head) {
    int n = 0;
    for (const std::string& l : display_.Lines()) n += l.rfind(head, 0) == 0 ? 1 : 0;
    return n;
  }
  bool Logged(const std::string& line) {
    for (const std::string& l : log_)
      if (l == line) return true;
    return false;
  }

  CWorldFixtureDoc doc_;
  CHeadlessTurnDisplay display_;
  CMonthWatchTwin watch_;
  CUseTwin<CMonthWatch> useWatch_{EventServices().monthWatch, watch_};
  std::vector<std::string>& log_ = watch_.lines;
  CTournamentDuelsTwin duels_;
  CUseTwin<CTournamentDuels> useDuels_{EventServices().tournament, duels_};
  CKunshu* force_ = nullptr;
  CRoot root_;
};

TEST_F(TournamentTest, NoTournamentOutOfSeasonOrWithoutEnoughOfficers) {
  struct When {
    int year, month;
    bool held;
  };
  for (const When& w : {When{190, 7, true}, When{191, 7, false}, When{190, 6, false}, When{192, 8, false}}) {
    D().GetGameRecord()->SetYear(w.year);
    D().GetGameRecord()->SetMonth(w.month);
    EXPECT_EQ(CTournamentPhase(nullptr).Start(), w.held) << w.year << "/" << w.month;
  }
  // The court force has nine trained vassals: eight remain whichever of
  // them a player takes.
  std::vector<CBushou*> q = Qualified();
  ASSERT_GE(q.size(), 9u);
  CTournamentPhase phase(nullptr);
  EXPECT_FALSE(Prepare(phase));  // no player's officer serves in it
  MakePlayer(q[0], 0);
  display_.answers = {0};
  EXPECT_TRUE(Prepare(phase));
  // Seven candidates besides the player: none, and nothing said.
  for (std::size_t i = 8; i < q.size(); ++i) q[i]->RemoveSkill(1024);
  display_.ClearRecord();
  EXPECT_FALSE(Prepare(phase));
  EXPECT_TRUE(display_.Lines().empty());
  // A force of fewer than eight officers.
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = D().GetKunshu(i);
    CBushouList list(50);
    if (!IsValidKunshu(k) || k->GetBushouList(list) >= 8 || list.GetCount() < 2) continue;
    MakePlayer(static_cast<CBushou*>(list.GetTail()), 1);
    CTournamentPhase small(nullptr);
    small.SetForce(k);
    EXPECT_FALSE(small.PrepareTournament()) << i;
    break;
  }
}

TEST_F(TournamentTest, InvitationsEnterTheStrongestPlayersAndAskTheOthersOnlyWhileNobodyCame) {
  // The largest force, every vassal trained: eight players and eight
  // candidates besides.
  CBushouList all(50);
  for (int i = 0; i < kKunshuCount; ++i) {
    CBushouList list(50);
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i)->GetBushouList(list) > all.GetCount()) {
      force_ = D().GetKunshu(i);
      all.CopyFrom(&list);
    }
  }
  for (CGameObject* e : all) {
    static_cast<CBushou*>(e)->AddSkill(1024);
    static_cast<CBushou*>(e)->SetHealth(0);
  }
  std::vector<CBushou*> q = Qualified();
  ASSERT_GE(q.size(), 17u);
  q.back()->RemoveSkill(1024);
  q.pop_back();
  // Eight players (every slot) accept: they fill the bracket, strongest
  // first, and no candidate of the computer's enters.
  for (int i = 0; i < 8; ++i) MakePlayer(q[static_cast<std::size_t>(i)], i);
  display_.answers = {0, 0, 0, 0, 0, 0, 0, 0};
  CTournamentPhase phase(nullptr);
  ASSERT_TRUE(Prepare(phase));
  ASSERT_EQ(phase.GetEntrants().GetCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(phase.GetEntrants().GetAt(i), q[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Count("choice|"), 8);
  for (int i = 1; i < 8; ++i) {
    q[static_cast<std::size_t>(i)]->SetPlayerIndex(-1);
    D().GetPlayer(i)->Reset();
  }

  // A strong qualified player answers first; a weak unfit one is asked to
  // watch only when the first neither joined nor watched. An answer that
  // is none of the three items is a refusal.
  CBushou* unfit = nullptr;
  for (CGameObject* e : all) {
    auto* b = static_cast<CBushou*>(e);
    if (b != force_->GetRuler() && !b->IsPlayer() && !IsTournamentQualified(b)) unfit = b;
  }
  ASSERT_NE(unfit, nullptr);
  unfit->SetAbilityRaw(0, 1);
  unfit->SetBaseAbilityRaw(0, 1);
  MakePlayer(unfit, 1);
  struct Case {
    int answer;
    bool entered, shown, unfitAsked;
  };
  for (const Case& c : {Case{0, true, true, false}, Case{2, false, true, false}, Case{1, false, false, true},
                        Case{7, false, false, true}}) {
    display_.ClearRecord();
    display_.answers = {c.answer, 0};  // the unfit player answers Cancel
    CTournamentPhase p(nullptr);
    ASSERT_TRUE(Prepare(p)) << c.answer;
    EXPECT_EQ(p.GetEntrants().Contains(q[0]) != 0, c.entered) << c.answer;
    EXPECT_EQ(p.GetDisplay() != 0, c.shown) << c.answer;
    EXPECT_EQ(Count("choice|"), 1) << c.answer;
    EXPECT_EQ(Count("okcancel|"), c.unfitAsked ? 1 : 0) << c.answer;
    EXPECT_EQ(p.GetEntrants().GetCount(), 8);
    EXPECT_FALSE(p.GetEntrants().Contains(unfit));
  }
}

TEST_F(TournamentTest, APlayerRulersRefusalHoldsNothingAndIsMarked) {
  CBushou* ruler = force_->GetRuler();
  MakePlayer(ruler, 0);
  display_.answers = {0};  // Cancel
  CTournamentPhase phase(nullptr);
  EXPECT_FALSE(Prepare(phase));
  EXPECT_TRUE(ruler->TestPlayerFlag2());
  EXPECT_FALSE(ruler->TestPlayerFlag1());
  EXPECT_EQ(phase.GetEntrants().GetCount(), 0);
  EXPECT_TRUE(Logged("tournament declined 2"));
}

TEST_F(TournamentTest, AShortListFillsNoSlot) {
  CBushouList seven(10);
  for (CBushou* b : Qualified())
    if (seven.GetCount() < 7) seven.AddTail(b);
  CTournamentBouts bouts(nullptr, force_, seven, 0);
  EXPECT_FALSE(bouts.Start());
  for (CBushou* b : bouts.GetSlots()) EXPECT_FALSE(IsValidBushou(b));
}

TEST_F(TournamentTest, TheBracketFightsItsSevenMatchesAndReplaysDraws) {
  std::vector<CBushou*> q = Qualified();
  MakePlayer(q[0], 0);
  display_.answers = {0};
  CTournamentPhase phase(nullptr);
  ASSERT_TRUE(Prepare(phase));
  // The slots are the entrants after 50 swaps of two slots drawn from eight.
  std::array<CBushou*, 8> expected{};
  for (int i = 0; i < 8; ++i) expected[static_cast<std::size_t>(i)] = phase.GetEntrants().GetAt(i);
  SetRandomSeed(5);
  for (int n = 0; n < 50; ++n) {
    const int i = RandomInt(8);
    std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(RandomInt(8))]);
  }
  SetRandomSeed(5);
  auto* bouts = new CTournamentBouts(&root_, force_, phase.GetEntrants(), 1);
  const std::array<CBushou*, 8> s = bouts->GetSlots();
  EXPECT_EQ(s, expected);
  // Match 1 drawn once; a result out of range in match 3 is a draw too;
  // the final is drawn once and then won by B.
  g_results = {2, 0, 1, 9, 0, 0, 1, 0, 2, 1};
  ASSERT_TRUE(RunTask(bouts));
  ASSERT_EQ(g_calls.size(), 10u);
  struct Bout {
    CBushou *a, *b;
    int life;
  };
  const Bout want[10] = {{s[0], s[1], -1}, {s[0], s[1], 30}, {s[2], s[3], -1}, {s[4], s[5], -1},
                         {s[4], s[5], 30}, {s[6], s[7], -1}, {s[0], s[3], -1}, {s[4], s[6], -1},
                         {s[3], s[4], -1}, {s[3], s[4], 30}};
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(g_calls[i].a, want[i].a) << i;
    EXPECT_EQ(g_calls[i].b, want[i].b) << i;
    EXPECT_EQ(g_calls[i].lifeA, want[i].life) << i;
    EXPECT_EQ(g_calls[i].lifeB, want[i].life) << i;
    // A shown tournament shows its bouts (the player's, and the others
    // the player chose to watch).
    EXPECT_EQ(g_calls[i].mode, 2) << i;
  }
  // The final's winner is champion, its loser runner-up.
  EXPECT_EQ(s[4]->GetTournamentWins(), 1);
  EXPECT_TRUE(Logged("runner-up " + std::to_string(s[3]->GetId())));
  EXPECT_EQ(Count("message|M24029"), 3);
  // Flags: held in the player's force, he took part, and the final's two
  // when he is one of them.
  EXPECT_TRUE(q[0]->TestPlayerFlag1());
  EXPECT_TRUE(q[0]->TestPlayerFlag4());
  EXPECT_EQ(q[0]->TestPlayerFlag8() != 0, q[0] == s[3] || q[0] == s[4]);
}

TEST_F(TournamentTest, EndlessDrawsEndAfterTenRematchesWithTheStronger) {
  std::vector<CBushou*> q = Qualified();
  CBushouList eight(10);
  for (int i = 0; i < 8; ++i) eight.AddTail(q[static_cast<std::size_t>(i)]);
  auto* bouts = new CTournamentBouts(&root_, force_, eight, 0);
  const std::array<CBushou*, 8> s = bouts->GetSlots();
  g_results.assign(11, 2);  // match 1: the bout and ten rematches drawn
  ASSERT_TRUE(RunTask(bouts));
  ASSERT_EQ(g_calls.size(), 11u + 6u);
  CBushouList pair(2);
  pair.AddTail(s[0]);
  pair.AddTail(s[1]);
  SortByStrength(pair);
  // The stronger goes on to the semi-final.
  EXPECT_EQ(g_calls[11 + 3].a, pair.GetHead());
  for (const BoutCall& c : g_calls) EXPECT_EQ(c.mode, 3);  // nobody watches
}

TEST_F(TournamentTest, PrizesTitlesHealingAndExperience) {
  std::vector<CBushou*> q = Qualified();
  CBushouList eight(10);
  for (int i = 0; i < 8; ++i) eight.AddTail(q[static_cast<std::size_t>(i)]);
  struct Case {
    int winsBefore;
    int titleAfter;  // -1: unchanged
    int salary;
    bool playerHost;
  };
  for (const Case& c : {Case{4, 9, 100, false}, Case{9, 11, 100, false}, Case{5, -1, 100, false},
                        Case{0, -1, 250, false}, Case{0, -1, 250, true}}) {
    SCOPED_TRACE(c.winsBefore);
    g_calls.clear();
    for (int i = 0; i < kPlayerCount; ++i) D().GetPlayer(i)->Reset();
    for (CBushou* b : q) b->SetPlayerIndex(-1);
    force_->GetRuler()->SetPlayerIndex(-1);
    auto* bouts = new CTournamentBouts(&root_, force_, eight, 0);
    const std::array<CBushou*, 8> s = bouts->GetSlots();
    // A wins every bout: slot 0 is champion, slot 4 runner-up.
    CBushou* champion = s[0];
    CBushou* second = s[4];
    MakePlayer(champion, 0);
    if (c.playerHost) MakePlayer(force_->GetRuler(), 1);
    champion->SetTournamentWins(c.winsBefore);
    champion->SetSalary(c.salary);
    const int title = champion->GetShougouIndex();
    const int merit = champion->GetMerit(), gold = champion->GetGold(), items = champion->CountItems();
    const int secondMerit = second->GetMerit(), secondGold = second->GetGold();
    // A healer leaves his bout healthy; the others do not heal.
    s[1]->AddSkill(0x10000000);
    s[1]->SetHealth(3);
    s[3]->RemoveSkill(0x10000000);
    s[3]->SetHealth(3);
    std::array<int, 8> exp{};
    for (int i = 0; i < 8; ++i) exp[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)]->GetWarExp();
    ASSERT_TRUE(RunTask(bouts));
    EXPECT_EQ(champion->GetTournamentWins(), c.winsBefore + 1);
    EXPECT_EQ(champion->GetShougouIndex(), c.titleAfter < 0 ? title : c.titleAfter);
    EXPECT_EQ(champion->GetMerit(), std::min(merit + 500, 60000));
    EXPECT_GE(champion->GetGold(), gold + 1000 > 3000000 ? gold : gold + 1000);
    EXPECT_EQ(second->GetMerit(), std::min(secondMerit + 200, 60000));
    EXPECT_GE(second->GetGold(), secondGold);
    if (c.salary == 250) {
      // No rise is left: the prize is the host's treasure, or nothing.
      EXPECT_EQ(champion->GetSalary(), 250);
      if (c.playerHost) {
        EXPECT_EQ(champion->CountItems(), items);
      }
    } else {
      EXPECT_TRUE(champion->GetSalary() > c.salary || champion->CountItems() == items + 1);
    }
    EXPECT_EQ(s[1]->GetHealth(), 0);
    EXPECT_EQ(s[3]->GetHealth(), 3);
    for (int i = 0; i < 8; ++i) EXPECT_NE(s[static_cast<std::size_t>(i)]->GetWarExp(), exp[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(champion->TestPlayerFlag8());
    s[1]->SetHealth(0);
    s[3]->SetHealth(0);
  }
}

TEST_F(TournamentTest, TheHostsTreasureGoesToAChampionWithoutRoomForARise) {
  std::vector<CBushou*> q = Qualified();
  CBushouList eight(10);
  for (int i = 0; i < 8; ++i) eight.AddTail(q[static_cast<std::size_t>(i)]);
  CBushou* host = force_->GetRuler();
  // Give the host what he can spare if he has nothing.
  CTournamentPhase probe(nullptr);
  for (int i = 0; i < kItemCount && !IsValidItem(probe.ChooseRulerGift(host, q[0])); ++i) {
    CItem* t = D().GetItem(i);
    if (IsValidItem(t) && !IsValidBushou(t->GetHolder())) host->AddItem(t);
  }
  for (int round = 0; round < 3; ++round) {
    auto* bouts = new CTournamentBouts(&root_, force_, eight, 0);
    CBushou* champion = bouts->GetSlots()[0];
    const bool gift = IsValidItem(probe.ChooseRulerGift(host, champion));
    champion->SetSalary(250);
    const int items = champion->CountItems();
    ASSERT_TRUE(RunTask(bouts));
    if (!gift) continue;
    EXPECT_EQ(champion->CountItems(), items + 1);
    EXPECT_EQ(champion->GetSalary(), 250);
    return;
  }
  FAIL() << "the host had nothing to give";
}

// The tournament of the court's scenario in July 190, fought by the duel
// itself without display: the player's officer enters, the bracket, the
// bouts and the prizes as a golden text, the same on every run.
TEST_F(TournamentTest, TheCourtTournamentOfJuly190) {
  duels_.bout = nullptr;
  auto run = [&] {
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(kCourtScenario, 1).data());
    D().GetGameRecord()->SetYear(190);
    D().GetGameRecord()->SetMonth(7);
    MakePlayer(Qualified()[0], 0);
    display_.ClearRecord();
    log_.clear();
    display_.answers.clear();
    SetRandomSeed(1907);
    EXPECT_TRUE(RunTask(new CTournamentPhase(&root_)));
    std::string text;
    for (const std::string& l : log_) text += "log " + l + "\n";
    for (const std::string& l : TranscriptLines(display_)) text += l + "\n";
    return text;
  };
  const std::string first = run();
  EXPECT_EQ(run(), first);
  EXPECT_NE(first.find("log champion"), std::string::npos);
  EXPECT_EQ(tavo::test::CompareGoldenText("tournament-190.txt", first), "");
}

TEST_F(TournamentTest, AWatcherSeesTheBoutsAndGainsNothing) {
  CBushou* watcher = Qualified()[0];
  MakePlayer(watcher, 0);
  display_.answers = {2};  // 參觀
  const int merit = watcher->GetMerit(), fame = watcher->GetFame(), exp = watcher->GetWarExp();
  const int gold = watcher->GetGold();
  ASSERT_TRUE(RunTask(new CTournamentPhase(&root_)));
  ASSERT_EQ(g_calls.size(), 7u);
  for (const BoutCall& c : g_calls) {
    EXPECT_NE(c.a, watcher);
    EXPECT_NE(c.b, watcher);
    EXPECT_EQ(c.mode, 2);  // he chose to watch each (Yes by default)
  }
  EXPECT_EQ(watcher->GetMerit(), merit);
  EXPECT_EQ(watcher->GetFame(), fame);
  EXPECT_EQ(watcher->GetGold(), gold);
  EXPECT_EQ(watcher->GetWarExp(), exp);
  EXPECT_TRUE(watcher->TestPlayerFlag1());
  EXPECT_FALSE(watcher->TestPlayerFlag4());
  EXPECT_FALSE(watcher->TestPlayerFlag8());
}

}  // namespace
