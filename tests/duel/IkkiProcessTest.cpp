// The duel process run headless on the sample world with a fixed seed: one
// scripted duel per mode against golden traces, and the edge cases of the
// rules as tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "duel/IkkiProcess.h"
#include "duel/IkkiTables.h"
#include "duel/IkkiViewLink.h"
#include "engine/Random.h"
#include "platform/backend/null/NullBackend.h"
#include "tests/duel/DuelTestSupport.h"
#include "tests/support/Golden.h"
#include "world/Bushou.h"
#include "world/Player.h"

using namespace dueltest;

namespace {

// A recording screen whose calls outlive the process that owns it.
std::unique_ptr<CIkkiViewLink> Keep(std::vector<std::string>* calls) {
  // The process owns its view, so the recorded calls are copied out in the destructor. The
  // caller's vector stays empty until the view is destroyed, and it must live longer than the
  // view.
  struct Sink : CIkkiNullView {
    explicit Sink(std::vector<std::string>* out) : out(out) {}
    ~Sink() override { *out = calls; }
    std::vector<std::string>* out;
  };
  return std::make_unique<Sink>(calls);
}

std::string Joined(const std::vector<std::string>& trace, const std::vector<std::string>& calls) {
  std::string out;
  for (const std::string& l : trace) out += l + "\n";
  // The view tests read a golden file only up to this separator, so its text must stay the same in
  // both places.
  out += "-- screen\n";
  for (const std::string& l : calls) out += l + "\n";
  return out;
}

}  // namespace

TEST(IkkiProcess, ModeThreeRunsStraightThroughWithoutTheScreen) {
  DuelWorld w;
  SetRandomSeed(2024);
  CBushou* a = w.Officer(0, 85);
  CBushou* b = w.Officer(1, 70);
  // The record starts with the winner, then the lives of A and B. The process takes its lives from
  // here and writes the result back.
  IkkiRecord record{nullptr, 100, 100, 0, 0};
  std::vector<std::string> trace, calls;
  auto* duel = new CIkkiProcess(&w.root, a, b, &record, nullptr);
  duel->SetMode(kIkkiHidden);
  duel->SetView(Keep(&calls));
  duel->SetTrace(&trace);
  ASSERT_TRUE(w.Run(duel));
  EXPECT_TRUE(calls.empty());
  EXPECT_LT(w.steps, 200);
  // The root hands on the duel's result after the task is gone: 0 when A wins, 1 when B wins, 2
  // for a draw. The duel pointer is not touched after Run.
  const int outcome = w.root.GetChildResult();
  EXPECT_EQ(record.winner, outcome == 0 ? a : outcome == 1 ? b : NoneBushou());
  EXPECT_TRUE(record.lifeA == 0 || record.lifeB == 0 || outcome == 2);
  EXPECT_EQ(tavo::test::CompareGoldenText("duel-mode3.txt", Joined(trace, calls)), "");
}

TEST(IkkiProcess, ModeZeroShowsEveryStepAndCountsTheRecords) {
  DuelWorld w;
  // The view test replays this duel with the same seed, wars and player slots and compares its
  // trace with the same golden file. A change to the set-up here has to be made there too; the
  // beast's and the tournament's duels below are paired in the same way.
  SetRandomSeed(7);
  CBushou* a = w.Officer(0, 90);
  CBushou* b = w.Officer(1, 88);
  w.MakePlayer(a, 0);
  w.MakePlayer(b, 1);
  std::vector<std::string> trace, calls;
  auto* duel = new CIkkiProcess(&w.root, a, b, nullptr, nullptr);
  duel->SetView(Keep(&calls));
  duel->SetTrace(&trace);
  // Both are players: with no window to ask them in, the computer chooses.
  EXPECT_TRUE(duel->A().IsPlayerControlled());
  ASSERT_TRUE(w.Run(duel));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "open mode 0 A B");
  EXPECT_EQ(calls.back(), "close");
  const int outcome = w.root.GetChildResult();
  // A draw counts once for both officers; otherwise one gets a win and the other a loss. Exact
  // values of 1 work because the world is new.
  if (outcome == 2) {
    EXPECT_EQ(a->GetIkkiDraws(), 1);
    EXPECT_EQ(b->GetIkkiDraws(), 1);
  } else {
    CBushou* winner = outcome == 0 ? a : b;
    CBushou* loser = outcome == 0 ? b : a;
    EXPECT_EQ(winner->GetIkkiWins(), 1);
    EXPECT_EQ(loser->GetIkkiLosses(), 1);
  }
  EXPECT_GE(a->GetIntimacy(b), 1);
  EXPECT_EQ(tavo::test::CompareGoldenText("duel-mode0.txt", Joined(trace, calls)), "");
}

TEST(IkkiProcess, ModeOneWithAnInvalidOfficerFightsWithThePlayersOfficer) {
  DuelWorld w;
  SetRandomSeed(31);
  CBushou* me = w.Officer(0, 95);
  w.MakePlayer(me, 0);
  // The constructor is given the none officer, so it takes the document's current officer. This
  // must therefore be set before the process is made.
  w.doc.current = me;
  IkkiRecord record{me, 90, 100, 0, 0};
  std::vector<std::string> trace, calls;
  CBushou* spare = w.Data().GetExtraBushou(0);
  auto* duel = new CIkkiProcess(&w.root, NoneBushou(), &record);
  // Read after the constructor, which has already written the beast into the spare record, so the
  // comparison at the end covers the duel alone.
  const int intimacy = me->GetIntimacy(spare);
  // The record came in with the winner set to the player's officer. Clearing it during
  // construction keeps an old winner from passing for this duel's result.
  EXPECT_EQ(record.winner, NoneBushou());  // cleared at once
  EXPECT_EQ(duel->A().GetOfficer(), me);
  EXPECT_EQ(duel->A().GetLife(), 90);
  EXPECT_TRUE(duel->B().IsBeast());
  duel->SetView(Keep(&calls));
  duel->SetTrace(&trace);
  ASSERT_TRUE(w.Run(duel));
  const int outcome = w.root.GetChildResult();
  // The beast borrows a real officer record, so its wins, losses and draws must all stay at 0
  // whatever the outcome.
  EXPECT_EQ(spare->GetIkkiWins() + spare->GetIkkiLosses() + spare->GetIkkiDraws(), 0);
  EXPECT_EQ(me->GetIntimacy(spare), intimacy);
  if (outcome == 0) {
    EXPECT_EQ(record.winner, me);
  }
  if (outcome == 2) {
    EXPECT_EQ(me->GetIkkiDraws(), 0);  // a draw with the beast is not counted
  }
  EXPECT_EQ(tavo::test::CompareGoldenText("duel-mode1.txt", Joined(trace, calls)), "");
}

TEST(IkkiProcess, ModeTwoIsATournamentBout) {
  DuelWorld w;
  SetRandomSeed(99);
  CBushou* a = w.Officer(2, 75);
  CBushou* b = w.Officer(3, 75);
  std::vector<std::string> trace, calls;
  auto* duel = new CIkkiProcess(&w.root, a, b, nullptr, nullptr);
  duel->SetMode(kIkkiTournament);
  duel->SetLives(30, 130);
  // SetLives clamps to 100, unlike a duelist's Init, which stores the life as given.
  EXPECT_EQ(duel->B().GetLife(), 100);
  duel->SetLives(30, 30);
  duel->SetView(Keep(&calls));
  duel->SetTrace(&trace);
  ASSERT_TRUE(w.Run(duel));
  EXPECT_EQ(calls.front(), "open mode 2 A B");
  for (const std::string& c : calls) EXPECT_NE(c, "sound 72");  // no gong in the arena
  EXPECT_EQ(tavo::test::CompareGoldenText("duel-mode2.txt", Joined(trace, calls)), "");
}

TEST(IkkiProcess, AnExhibitionIsDrawnAfterFiveRounds) {
  DuelWorld w;
  for (unsigned seed : {1u, 2u, 3u}) {
    SetRandomSeed(seed);
    IkkiScriptRecord script{1, 0, 1};
    IkkiRecord record{nullptr, 10, 10, 0, 0};
    std::vector<std::string> trace;
    // War 100 against 30 with 10 life each would normally be over quickly, which makes a draw with
    // both sides alive a strong check. Officer also resets health and skills, so wounds from the
    // previous seed do not carry over.
    auto* duel = new CIkkiProcess(&w.root, w.Officer(0, 100), w.Officer(1, 30), &record, &script);
    duel->SetMode(kIkkiHidden);
    duel->SetTrace(&trace);
    ASSERT_TRUE(w.Run(duel));
    EXPECT_EQ(w.root.GetChildResult(), 2) << seed;
    EXPECT_GE(record.lifeA, 1);
    EXPECT_GE(record.lifeB, 1);
    // A counter costs the attacker life, and the rules allow none while nobody may fall, so no
    // line of the trace may mention one.
    for (const std::string& l : trace) EXPECT_EQ(l.find("countered"), std::string::npos) << l;
  }
}

// A drawn duel on the screen ends with the two speeches only: the one with
// more life speaks first, the pair chosen by how far apart the lives are;
// nobody strikes the closing blow and nobody falls.
TEST(IkkiProcess, AShownDrawEndsWithTheTwoSpeechesOnly) {
  DuelWorld w;
  for (unsigned seed : {1u, 2u, 3u, 5u, 8u}) {
    SetRandomSeed(seed);
    IkkiScriptRecord script{0, 0, 1};
    IkkiRecord record{nullptr, 100, 100, 0, 0};
    std::vector<std::string> calls;
    auto* duel = new CIkkiProcess(&w.root, w.Officer(0, 80), w.Officer(1, 78), &record, &script);
    duel->SetView(Keep(&calls));
    ASSERT_TRUE(w.Run(duel));
    ASSERT_EQ(w.root.GetChildResult(), 2) << seed;
    // With equal lives A speaks first.
    const bool bFirst = record.lifeB > record.lifeA;
    const int gap = std::abs(record.lifeA - record.lifeB);
    // The gap falls into three bands: up to 20, 21 to 40, and above 40. Lives of 70 and 45 give a
    // gap of 25, so A says 24068 and B answers with 24072.
    const int firstId = gap <= 20 ? 24061 : gap > 40 ? 24077 : 24068;
    const int secondId = gap <= 20 ? 24066 : gap > 40 ? 24081 : 24072;
    std::vector<std::string> speeches;
    for (const std::string& c : calls) {
      // Searching backwards from position 0 can match only at the start of the line, so this is a
      // test for a prefix.
      EXPECT_NE(c.rfind("fall", 0), 0u) << seed;
      EXPECT_NE(c, "action 2 A on B") << seed;
      EXPECT_NE(c, "action 2 B on A") << seed;
      if (c.rfind("say", 0) == 0) speeches.push_back(c);
    }
    ASSERT_GE(speeches.size(), 2u) << seed;
    const std::string first = std::string("say ") + (bFirst ? "B " : "A ") + std::to_string(firstId);
    const std::string second = std::string("say ") + (bFirst ? "A " : "B ") + std::to_string(secondId);
    // Earlier rounds may have speeches too, so only the last two are compared, and only up to the
    // id, as more text may follow it.
    EXPECT_EQ(speeches[speeches.size() - 2].rfind(first, 0), 0u) << speeches[speeches.size() - 2];
    EXPECT_EQ(speeches.back().rfind(second, 0), 0u) << speeches.back();
  }
}

TEST(IkkiProcess, AnUnknownStateEndsTheDuelAsADraw) {
  DuelWorld w;
  SetRandomSeed(4);
  IkkiRecord record{nullptr, 100, 100, 0, 0};
  auto* duel = new CIkkiProcess(&w.root, w.Officer(0, 80), w.Officer(1, 60), &record, nullptr);
  duel->SetMode(kIkkiHidden);
  w.root.SetNext(duel, 1);
  // The duel is stepped by hand because the state has to be changed while it is under way, which
  // Run leaves no room for.
  for (int i = 0; i < 30; ++i) w.root.Step();
  duel->SetState(4711);
  // Ten steps are enough for the duel to close itself from the unknown state; a duel that hangs
  // fails the next check instead of blocking the test.
  for (int i = 0; i < 10 && w.root.GetChild(); ++i) w.root.Step();
  EXPECT_EQ(w.root.GetChild(), nullptr);
  EXPECT_EQ(w.root.GetChildResult(), 2);
  EXPECT_EQ(record.winner, NoneBushou());
}

TEST(IkkiProcess, WaitsOnAScreenThatNeverFinishesEndAtTheCeiling) {
  DuelWorld w;
  // A screen that shows and never reports anything done.
  struct Stuck : CIkkiNullView {
    // The view has to report that it is showing, as otherwise the process might have no reason to
    // wait for it.
    bool IsShowing() const override { return true; }
    bool IntroPanelsInPlace(int) override { return false; }
    bool IsSpeaking() override { return true; }
    bool WalksDone() override { return false; }
    bool IsEffectPlaying() override { return true; }
    bool FallDone() override { return false; }
  };
  auto& backend = tavo::backend::null::Install();
  SetRandomSeed(3);
  auto* duel = new CIkkiProcess(&w.root, w.Officer(0, 80), w.Officer(1, 80), nullptr, nullptr);
  duel->SetView(std::make_unique<Stuck>());
  w.root.SetNext(duel, 1);
  int steps = 0;
  for (; steps < 100000 && w.root.GetChild(); ++steps) {
    w.root.Step();
    // The backend's clock moves on by 1000 with each step, so waits limited by time reach their
    // ceiling within few steps.
    backend.Advance(1000);
  }
  // The step limit ends the loop either way; a child still present means that some wait has no
  // ceiling.
  EXPECT_EQ(w.root.GetChild(), nullptr) << "still waiting after " << steps << " steps";
}
