// The yearly sub-phases of the month on the generated sample world: the
// advancement of rulers' titles and the name of a state, the Dippers'
// ranking, and the poetry contest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ChangeReport.h"
#include "engine/Random.h"
#include "events/MonthlyPhases.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// Drives the yearly sub-phases by hand on a freshly loaded scenario, with a headless display in
// place of the screen. A test puts the world into a known condition through D(), builds a phase
// with no parent task, and either calls single steps or repeats Run until the state is 2, the end.
// Questions are answered from the scripts in display_.answers and display_.texts, so these must be
// filled before the step that asks. What was shown is read back from the display's record or from
// a presenter put in place for one block. Bounded loops let a phase that never ends fail its
// checks rather than hang.
class PhaseTest : public ::testing::Test {
 protected:
  // The seed is fixed for each test, so the draws do not depend on which tests ran before. A test
  // that needs another course of events must seed again itself.
  void SetUp() override {
    InstallHeadlessTurn(&display_);
    SetRandomSeed(777);
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  // The display is a member of the fixture and dies with it, so the global hook has to let go of
  // it here, before the members are destroyed.
  void TearDown() override { InstallHeadlessTurn(nullptr); }
  CGameData& D() { return doc_.Data(); }
  // The officer's own index and the slot table are two records of the same fact and are set
  // together. Tests with several players give each a different slot.
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  // The first force with at least `officers` officers besides its ruler
  // and strategist.
  CKunshu* ForceWith(int officers) {
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = D().GetKunshu(i);
      if (!IsValidKunshu(k)) continue;
      CBushouList list(50);
      // The list counts the ruler and the strategist too: a force of 7 leaves 7 - 2 = 5 and passes
      // ForceWith(5), a force of 6 does not.
      if (k->GetBushouList(list) - 2 >= officers) return k;
    }
    return nullptr;
  }

  // Five contestants and the rest as judges, from the first force with
  // five officers besides its ruler and strategist (null when none has).
  CKunshu* CastContest(CBushouList& five, CBushouList& three, bool withoutRuler) {
    CKunshu* force = ForceWith(5);
    if (!force) return nullptr;
    CBushouList list(50);
    force->GetBushouList(list);
    // The count of the first list decides where an officer goes, so both lists must come in empty.
    // The second takes everyone left over, not just three: a caller that needs a bench of three
    // checks the count and truncates. Leaving out the ruler still leaves the strategist in: a
    // force of exactly 7 then gives five contestants and one judge.
    for (CGameObject* e : list)
      if (!withoutRuler || e != force->GetRuler()) (five.GetCount() < 5 ? five : three).AddTail(e);
    return force;
  }

  CWorldFixtureDoc doc_;
  CHeadlessTurnDisplay display_;
  CMonthWatchTwin watch_;
  // Members are built in order and destroyed in reverse, so this has to stay below watch_, which
  // it refers to.
  CUseTwin<CMonthWatch> useWatch_{EventServices().monthWatch, watch_};
  std::vector<std::string>& log_ = watch_.lines;
};

// The rows share one force, one emperor and one rival, so each row writes every condition anew and
// nothing may leak from the row before. The pairs on either side of a limit fix it exactly:
// contribution 230 passes and 229 does not, fame 16000 passes and 15999 does not.
TEST_F(PhaseTest, TheFirstTitleThatHoldsIsTaken) {
  CKunshu* force = ForceWith(5);
  ASSERT_TRUE(force);
  CBushou* ruler = force->GetRuler();
  CKoutei* emperor = D().GetKoutei(0);
  ASSERT_TRUE(IsValidKoutei(emperor));
  CToshi* home = ruler->GetToshi();
  // Any city not held by this force will do, one without an owner included; the emperor is put
  // there when a row wants him out of reach.
  CToshi* elsewhere = nullptr;
  for (int i = 0; i < kToshiCount && !elsewhere; ++i)
    if (D().GetToshi(i)->GetKunshu() != force) elsewhere = D().GetToshi(i);
  CKunshu* rival = nullptr;
  for (int i = 0; i < kKunshuCount && !rival; ++i)
    if (IsValidKunshu(D().GetKunshu(i)) && D().GetKunshu(i) != force) rival = D().GetKunshu(i);
  struct Case {
    const char* name;
    int rank, fame, contribution;
    bool emperorHere, abdicated, rivalKing, seal;
    // The number FindAdvancement must return, with -1 when no title holds. The second row has the
    // fame and contribution that make a king at rank 2, but at rank 3 the answer is still 0.
    int kind;
  } cases[] = {
      {"duke by grant", 3, 16000, 200, true, false, false, false, 0},
      {"fame 18000 still takes the first kind", 3, 18000, 230, true, false, false, false, 0},
      {"king by grant", 2, 18000, 230, true, false, false, false, 1},
      {"contribution 229 is too little", 2, 18000, 229, true, false, false, false, -1},
      {"king by himself needs a crowned rival", 3, 18000, 0, false, false, false, false, -1},
      {"king by himself", 3, 18000, 0, false, false, true, false, 2},
      {"emperor by abdication", 1, 20000, 250, true, false, false, false, 3},
      {"no second abdication", 1, 20000, 250, true, true, false, false, -1},
      {"emperor after an abdication", 1, 20000, 0, false, true, false, false, 4},
      {"emperor with the seal", 2, 20000, 0, false, false, false, true, 5},
      {"fame too low", 3, 15999, 250, true, false, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    force->SetRank(D().GetRank(c.rank));
    ruler->SetFame(c.fame);
    force->SetCourtContribution(c.contribution);
    emperor->SetToshi(c.emperorHere ? home : elsewhere);
    // The mark stays on the emperor from row to row, so a row without an abdication has to clear
    // it. The seal row comes straight after one that sets it.
    if (c.abdicated) emperor->SetAbdicated();
    else emperor->ClearFlagBits(0x4000);
    // Rank 1 crowns the rival, which is all that separates the row expecting 2 from the one before
    // it expecting -1. Rank 5 takes the crown away again.
    rival->SetRank(D().GetRank(c.rivalKing ? 1 : 5));
    CItem* seal = D().GetItem(54);
    if (c.seal && seal->GetHolder() != ruler) ruler->ReceiveItem(seal);
    EXPECT_EQ(CTitleAdvancePhase::FindAdvancement(force), c.kind);
    // The seal goes to the rival's ruler after the check, so that a row added below does not start
    // with this ruler still holding it.
    if (c.seal) ruler->PassItemAndRefresh(seal, rival->GetRuler());
  }
}

// Rank, fame, contribution and the emperor's place would all satisfy the grant of the first title,
// so the -1 can come only from the number of officers.
TEST_F(PhaseTest, ARulerWithFourOfficersNeverAdvances) {
  CKunshu* force = ForceWith(5);
  ASSERT_TRUE(force);
  CBushouList list(50);
  force->GetBushouList(list);
  // Send away all but four besides the ruler and the strategist.
  int keep = 4;
  // The walk is over a list taken beforehand, so officers can leave the force during it. The first
  // four in list order stay.
  for (CGameObject* e : list) {
    auto* b = static_cast<CBushou*>(e);
    if (b == force->GetRuler() || b == force->GetGunshi()) continue;
    if (keep > 0) {
      --keep;
      continue;
    }
    b->SetKunshu(NoneKunshu());
  }
  force->SetRank(D().GetRank(3));
  force->GetRuler()->SetFame(30000);
  force->SetCourtContribution(250);
  D().GetKoutei(0)->SetToshi(force->GetRuler()->GetToshi());
  EXPECT_EQ(CTitleAdvancePhase::FindAdvancement(force), -1);
}

// Lengths are in Big5 bytes, two to a character, so six characters make 12 and 13 is one too many.
// The row of 13 would also end in a lone lead byte; its verdict shows that the length is judged
// first. A byte that can lead no pair counts as half-width, even when another byte follows it.
TEST_F(PhaseTest, TheNameTestReadsOnlyTheName) {
  struct Case {
    const char* name;
    std::string text;
    int length;
    int ok;
    const char* verdict;  // Big5
  } cases[] = {
      {"empty", "", 0, 0, "勢力名無效。"},
      {"13 bytes", std::string(13, '\xA4'), 13, 0, "勢力名無效。"},
      {"a half-width letter", "左x", 3, 0,
       "勢力名不能使用半形文字。"},
      {"0x80, which leads no pair", "\x80\xA4", 2, 0,
       "勢力名不能使用半形文字。"},
      {"0xFF, which leads no pair", "左\xFF\xA4", 4, 0,
       "勢力名不能使用半形文字。"},
      {"a lone lead byte at the end", "左\xA4", 3, 0,
       "勢力名不能使用不正確的文字。"},
      {"a bad trail byte", "\xA5\x20", 2, 0,
       "勢力名不能使用不正確的文字。"},
      {"a full-width symbol", "※", 2, 0,
       "請用中文字組成勢力名。"},
      {"the one allowed pair below the range", "\x81\x5B", 2, 1, "正常的勢力名。"},
      {"two characters", "吳國", 4, 1, "正常的勢力名。"},
      {"six characters", std::string(12, '\xA4'), 12, 1, "正常的勢力名。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name sits in a buffer of exactly its length: nothing after it
    // may be read.
    std::vector<char> exact(c.text.begin(), c.text.end());
    CString verdict;
    // For the empty row data() may be null, so a length of 0 has to be refused before any byte is
    // read.
    EXPECT_EQ(CStateNamePhase::ValidateStateName(exact.data(), c.length, verdict), c.ok);
    EXPECT_STREQ(verdict.GetString(), c.verdict);
  }
}

TEST_F(PhaseTest, TheNameEntryEndsWithoutANameWhenInputFails) {
  CKunshu* force = ForceWith(5);
  ASSERT_TRUE(force);
  CStateNamePhase phase(nullptr, force, 0);
  phase.SetStateName("吳");
  // 1 takes the next typed name; 0 cancels; an empty script cancels too.
  display_.answers = {1, 1};
  // Each request for a name uses up one answer, and an answer of 1 also takes one text. Here "ab"
  // is refused as half-width and the second request gets the valid name.
  display_.texts = {"ab", "新國"};
  EXPECT_EQ(phase.EnterStateName(), 1);
  EXPECT_STREQ(phase.GetStateName(), "新國");
  // The first name is refused with a message, and the name asked again.
  ASSERT_EQ(display_.Lines().size(), 3u);
  EXPECT_EQ(display_.Lines()[0].rfind("input|", 0), 0u);
  EXPECT_EQ(display_.Lines()[1].rfind("message|", 0), 0u);
  EXPECT_EQ(display_.Lines()[2].rfind("input|", 0), 0u);
  {
    // The verdict sounds nothing and stands whole on one page.
    struct Told : CNoteWatch {
      using CNoteWatch::CNoteWatch;
      std::vector<std::string> told;
      // Notes the arguments as they arrive and then passes the call on, so the display's own
      // record stays complete.
      void ShowMessage(const char* text, int wait, int image, int limit) override {
        told.push_back(std::string(text) + "|" + std::to_string(wait) + "|" + std::to_string(image) + "|" +
                       std::to_string(limit));
        CNoteWatch::ShowMessage(text, wait, image, limit);
      }
    } told(display_);
    const CUseTwin<CPresenter> watch(Services().presenter, told);
    // The name is refused once and the second request is cancelled. The result is 0, and the name
    // entered earlier stays, as the check after the next entry shows.
    display_.answers = {1, 0};
    display_.texts = {"ab"};
    EXPECT_EQ(phase.EnterStateName(), 0);
    EXPECT_EQ(told.told, std::vector<std::string>{"勢力名不能使用半形文字。|-1|-1|2147483647"});
  }
  display_.answers = {1};
  // Percent signs are plain text here: were the typed name used as a format, %n would write
  // through an argument that does not exist. The name is refused as half-width, and the script,
  // now empty, cancels the next request.
  display_.texts = {"%s%n"};
  EXPECT_EQ(phase.EnterStateName(), 0);
  EXPECT_STREQ(phase.GetStateName(), "新國");
  // However many names are refused, the next is still asked for.
  display_.answers.assign(151, 1);
  display_.texts.assign(150, "ab");
  display_.texts.push_back("魏");
  EXPECT_EQ(phase.EnterStateName(), 1);
  EXPECT_STREQ(phase.GetStateName(), "魏");
}

TEST_F(PhaseTest, AComputerRulerWhoseStrategistObjectsDeclines) {
  CKunshu* force = ForceWith(5);
  ASSERT_TRUE(force);
  ASSERT_TRUE(IsValidBushou(force->GetGunshi()));
  const int rank = force->GetRank()->GetId();
  // Duty 15 makes the strategist object, giving opinion 1 and leaving rank 3; duty 12 gives
  // opinion 0 and rank 2. The same force serves both passes, so its rank is put back to 3 at the
  // start of each.
  for (int duty : {15, 12}) {
    SCOPED_TRACE(duty);
    force->GetGunshi()->SetDuty(duty);
    force->SetRank(D().GetRank(3));
    // A player's officer in the force holds the debate.
    CBushouList list(50);
    force->GetBushouList(list);
    CBushou* p = nullptr;
    // There is no break, so the last suitable officer in the list is chosen.
    for (CGameObject* e : list)
      if (e != force->GetRuler() && e != force->GetGunshi()) p = static_cast<CBushou*>(e);
    MakePlayer(p, 0);
    CStateNamePhase phase(nullptr, force, 0);
    ASSERT_TRUE(phase.Start());
    // Cleared after Start, so that a scene found below was played by the steps of this pass and
    // not by the one before.
    PresenterRecord().ClearRecord();
    for (int i = 0; i < 10 && phase.GetState() != 2; ++i) phase.Run();
    EXPECT_EQ(force->GetRank()->GetId(), duty == 15 ? 3 : 2);
    EXPECT_EQ(phase.GetOpinion(), duty == 15 ? 1 : 0);
    // An accepted title plays the accession scene in the player's force.
    bool scene = false;
    for (const PresentedEntry& e : PresenterRecord().Entries()) scene = scene || e.kind == "scene";
    EXPECT_EQ(scene, duty != 15);
  }
  (void)rank;
}

// Start only tests whether the ranking is due; SetUp, BuildRanking and Compare are then called in
// the order they depend on each other, without the presentation between them.
TEST_F(PhaseTest, TheDippersRankTiesAndRemember) {
  CGameRecord* r = D().GetGameRecord();
  r->SetYear(191);
  r->SetMonth(1);
  std::vector<CBushou*> top;
  for (int i = 0; i < kBushouCount && top.size() < 12; ++i)
    if (IsValidBushou(D().GetBushou(i)) && D().GetBushou(i)->IsStatusIn(kStatusMaskActive))
      top.push_back(D().GetBushou(i));
  // These values have to lie above the fame of everyone else in the world, or others would enter
  // the ten rows. The two equal values make the tie.
  const int fames[] = {59000, 58000, 58000, 57000, 56000, 55000, 54000, 53000, 52000, 51000};
  for (int i = 0; i < 10; ++i) top[static_cast<std::size_t>(i)]->SetFame(fames[i]);
  // A stored ranking that names an officer outside the table or a place
  // outside 0-9 counts as absent.
  RankingEntry stored[10];
  for (RankingEntry& e : stored) e = {NoneBushou(), -1};
  // The three stored entries cover the outcomes: top[1] held a better place than he gets now,
  // top[0] has a place out of range, and top[3] comes back to the same place.
  stored[0] = {top[1], 0};
  stored[1] = {top[0], 12};
  stored[2] = {top[3], 3};
  r->SetRanking(stored);
  CDipperPhase phase(nullptr);
  ASSERT_TRUE(phase.Start());
  phase.SetUp();
  phase.BuildRanking();
  phase.Compare();
  const auto& rows = phase.GetRows();
  // A place is the number of officers with more fame. Both at 58000 have one above them and share
  // place 1; the officer at 57000 has three above him, so place 2 stays empty.
  const int places[] = {0, 1, 1, 3, 4, 5, 6, 7, 8, 9};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].rank, places[i]) << i;
  EXPECT_EQ(rows[0].previous, -1);  // place 12 was absent
  // Mark 1 stands for a rise, and an officer with no valid earlier place counts as risen.
  EXPECT_EQ(phase.GetMarks()[0], 1);
  EXPECT_EQ(phase.GetMarks()[1], 2);  // top[1] fell from 0 to 1
  EXPECT_EQ(phase.GetMarks()[3], 0);  // top[3] kept place 3
  EXPECT_EQ(phase.GetLeader(), top[0]);
  // By now the game record holds the new ranking in place of the stored one. Its score is the
  // place and not the fame: top[2], second of the tied pair, is kept with 1.
  RankingEntry now[10];
  r->GetRanking(now);
  EXPECT_EQ(now[2].bushou, top[2]);
  EXPECT_EQ(now[2].score, 1);
  // Not in even years nor outside January.
  r->SetYear(192);
  EXPECT_FALSE(CDipperPhase(nullptr).Start());
  r->SetYear(191);
  r->SetMonth(2);
  EXPECT_FALSE(CDipperPhase(nullptr).Start());
}

TEST_F(PhaseTest, TheFirstRankingHasNoPlayerRiser) {
  CGameRecord* r = D().GetGameRecord();
  r->SetYear(191);
  r->SetMonth(1);
  CDipperPhase phase(nullptr);
  phase.SetUp();
  phase.BuildRanking();
  phase.Compare();
  // With no earlier ranking in the loaded world, every row counts as new and so as a rise.
  for (int m : phase.GetMarks()) EXPECT_EQ(m, 1);
  EXPECT_FALSE(IsValidBushou(phase.GetPlayerRiser()));
  // When all rose alike, the riser is taken from the second row, not from the leader's.
  EXPECT_EQ(phase.GetRiser(), phase.GetRows()[1].officer);
  const RankingShow show{&phase.GetRows(), phase.GetLeader(), phase.GetBlessed(), phase.GetRiser(),
                         phase.GetPlayerRiser()};
  const auto balloons = RankingBalloons(show);
  ASSERT_GE(balloons.size(), 6u);
  EXPECT_EQ(balloons.front().first, 0);
  EXPECT_EQ(balloons.back().first, 1);
}

TEST_F(PhaseTest, TheRankingStepsThroughItsStatesInOrder) {
  CGameRecord* r = D().GetGameRecord();
  r->SetYear(191);
  r->SetMonth(1);
  CDipperPhase phase(nullptr);
  ASSERT_TRUE(phase.Start());
  std::vector<int> states{phase.GetState()};
  for (int i = 0; i < 20 && phase.GetState() != 2; ++i) {
    phase.Run();
    states.push_back(phase.GetState());
  }
  // The numbers are not in running order: 1001 comes after 1003. The list begins with the state
  // Start leaves, so its 11 entries stand for ten calls of Run.
  const std::vector<int> order{1000, 1002, 1003, 1001, 1004, 1005, 1006, 1007, 1008, 1009, 2};
  EXPECT_EQ(states, order);
}

TEST_F(PhaseTest, PoetryTiesGoToTheEarlierContestant) {
  CBushouList five(10), three(10);
  CKunshu* force = CastContest(five, three, false);
  ASSERT_TRUE(force);
  // A tied winner gets one point more so that he stands alone: 60 and 60 become 61 and 60. The
  // total stops at 100, where the earlier contestant wins unraised. A clear winner keeps his 50,
  // and when nobody scored there is no winner, shown by -1.
  struct Case {
    std::array<int, 5> totals;
    int winner;
    int raised;
  } cases[] = {
      {{50, 60, 60, 10, 0}, 1, 61},
      {{100, 100, 0, 0, 0}, 0, 100},
      {{0, 0, 0, 0, 0}, -1, 0},
      {{10, 20, 30, 40, 50}, 4, 50},
  };
  for (const Case& c : cases) {
    CPoetryContestRun run(nullptr, force, five, three, 0);
    // The run object itself is not const, so writing through the cast is allowed. It sets the
    // totals without playing the recitals that would produce them.
    auto& totals = const_cast<std::array<int, 5>&>(run.GetTotals());
    totals = c.totals;
    // FindWinner also changes the winner's total, so the raised value can be checked only after
    // this call.
    EXPECT_EQ(run.FindWinner(), c.winner);
    if (c.winner >= 0) {
      EXPECT_EQ(run.GetTotals()[static_cast<std::size_t>(c.winner)], c.raised);
    }
  }
}

TEST_F(PhaseTest, ThePoetryWinnersGoldIsReported) {
  CBushouList five(10), three(10);
  CKunshu* force = CastContest(five, three, true);
  ASSERT_TRUE(force);
  ASSERT_GE(three.GetCount(), 3);
  three.Truncate(3);
  // The change reports read their formats from the message file.
  ASSERT_TRUE(uitest::EnsureSampleData());
  // Every contestant a player's officer: whoever wins keeps his gold.
  std::vector<int> gold;
  for (int i = 0; i < 5; ++i) {
    MakePlayer(five.GetAt(i), i);
    // Noted before the contest starts, because the report is built from the old amount and the
    // winner is not yet known.
    gold.push_back(five.GetAt(i)->GetGold());
  }
  CPoetryContestRun run(nullptr, force, five, three, 0);
  ASSERT_TRUE(run.Start());
  display_.ClearRecord();
  for (int i = 0; i < 200 && run.GetState() != 2; ++i) run.Run();
  CBushou* w = run.GetWinner();
  ASSERT_TRUE(IsValidBushou(w));
  int before = -1;
  for (int i = 0; i < 5; ++i)
    if (five.GetAt(i) == w) before = gold[static_cast<std::size_t>(i)];
  // The text is made from the earlier gold and the officer as he stands now, so it must be built
  // after the prize is paid and before anything else changes his gold.
  const std::string change = ObjectChangeText(w, 137, before).GetString();
  ASSERT_FALSE(change.empty());
  bool reported = false;
  for (const PresentedEntry& e : display_.Entries()) reported = reported || (e.kind == "message" && e.text == change);
  EXPECT_TRUE(reported);
}

// Records where each speech window stands.
class PlacementPresenter : public CRecordingPresenter {
 public:
  void ShowBushouSpeech(CBushou* speaker, const char* text, int wait, int placement) override {
    // A speech without a speaker is kept as -1, so the number of speeches stays right.
    placements.push_back({speaker ? speaker->GetId() : -1, placement});
    CRecordingPresenter::ShowBushouSpeech(speaker, text, wait, placement);
  }
  std::vector<std::pair<int, int>> placements;
};

TEST_F(PhaseTest, TheRecitalsStepThroughTheirStatesAndTheJudgesSpeakMirrored) {
  CBushouList five(10), three(10);
  CKunshu* force = CastContest(five, three, true);
  ASSERT_TRUE(force);
  ASSERT_GE(three.GetCount(), 3);
  three.Truncate(3);
  ASSERT_TRUE(uitest::EnsureSampleData());
  CPoetryContestRun run(nullptr, force, five, three, 1);
  ASSERT_TRUE(run.Start());
  PlacementPresenter told;
  std::vector<int> states{run.GetState()};
  {
    const CUseTwin<CPresenter> inPlace(Services().presenter, told);
    // The contest takes 78 steps: 2 + 5 × 15 + 2 = 79 states, the first of them left by Start. The
    // bound of 200 leaves ample room.
    for (int i = 0; i < 200 && run.GetState() != 2; ++i) {
      run.Run();
      states.push_back(run.GetState());
    }
  }
  std::vector<int> order{1000, 1003};
  // One contestant takes 15 states: five for the recital, three for each of three judges, and one
  // to close.
  for (int c = 0; c < 5; ++c) {
    for (int st : {1001, 1002, 1004, 1005, 1006}) order.push_back(st);
    for (int j = 0; j < 3; ++j)
      for (int st : {1007, 1008, 1009}) order.push_back(st);
    order.push_back(1010);
  }
  order.push_back(1011);
  order.push_back(2);
  EXPECT_EQ(states, order);
  int judged = 0;
  for (const auto& [who, placement] : told.placements) {
    const bool judge = three.Contains(D().GetBushou(who));
    EXPECT_EQ(placement, judge ? 0x10000 : 0) << who;
    judged += judge;
  }
  // Five contestants, each judged by three, make 15 speeches from the bench.
  EXPECT_EQ(judged, 15);
}

// A judge of the force numbered past the first 520 officers (one made in
// the game) is still lenient by his talent; only guests and famous poets
// are strict. Contestants of 75 score 15 or 16: a modest judge's 3 makes
// that the middle comment, a strict guest's 0 the lowest.
TEST_F(PhaseTest, ALateNumberedJudgeIsLenientAndAGuestIsNot) {
  CBushouList five(10), unused(10);
  CKunshu* force = CastContest(five, unused, true);
  ASSERT_TRUE(force);
  ASSERT_TRUE(uitest::EnsureSampleData());
  for (CGameObject* e : five) {
    auto* c = static_cast<CBushou*>(e);
    // A famous poet is judged by other rules than his abilities, which would upset the scores the
    // expected comments rest on.
    ASSERT_FALSE(IsFamousPoet(c));
    c->SetBaseAbilityRaw(1, 75);
    c->SetBaseAbilityRaw(2, 75);
    c->RefreshAbilities();
  }
  struct Case {
    const char* what;
    bool guests;
    int comment;
  } cases[] = {{"officers 560-562", false, 17121}, {"guests", true, 17122}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CBushouList three(10);
    for (int i = 0; i < 3; ++i) {
      // Guests come from the extra officers and are filled in afresh. The numbers 560 to 562 may
      // already be in use in the sample world, so an officer is made only where none stands.
      CBushou* j = k.guests ? D().GetExtraBushou(i) : D().GetBushou(560 + i);
      if (k.guests)
        j->InitSpare("客", "", 4255 + i);
      else if (!IsValidBushou(j))
        j = doc_.MakeBushou(560 + i, "J", STATUS_IPPAN, force);
      j->SetBaseAbilityRaw(1, 60);
      j->SetBaseAbilityRaw(2, 60);
      j->RefreshAbilities();
      three.AddTail(j);
    }
    CPoetryContestRun run(nullptr, force, five, three, 1);
    ASSERT_TRUE(run.Start());
    CRecordingPresenter told;
    {
      const CUseTwin<CPresenter> inPlace(Services().presenter, told);
      for (int i = 0; i < 200 && run.GetState() != 2; ++i) run.Run();
    }
    int expected = 0, comments = 0;
    for (CGameObject* c : five)
      for (CGameObject* j : three) {
        // The text names both the judge and the contestant, so a line can match only its own pair.
        // There are 5 × 3 = 15 pairs; with 15 comments of any grade and 15 of the wanted one, none
        // of another grade was given.
        const std::string wanted = FormatWorldMessage(k.comment, {j, c}).GetString();
        for (const std::string& line : told.Lines()) expected += line.find(wanted) != std::string::npos;
        for (int id : {17120, 17121, 17122}) {
          const std::string any = FormatWorldMessage(id, {j, c}).GetString();
          for (const std::string& line : told.Lines()) comments += line.find(any) != std::string::npos;
        }
      }
    EXPECT_EQ(comments, 15);
    EXPECT_EQ(expected, 15);
  }
}

TEST_F(PhaseTest, ThePoetryPhaseVisitsEachForceThroughItsStates) {
  CGameRecord* r = D().GetGameRecord();
  r->SetMonth(7);
  r->SetYear(191);
  CPoetryContestPhase phase(nullptr);
  ASSERT_TRUE(phase.Start());
  std::vector<int> states;
  // The state is noted after each step, so the list starts at 1001 and not at 1000. It holds 1 +
  // 54 × 4 = 217 states, well below the bound of 400; the last force leads to 2 instead of back to
  // 1001.
  for (int i = 0; i < 400 && phase.GetState() != 2; ++i) {
    phase.Run();
    states.push_back(phase.GetState());
  }
  // No force holds a contest without a player's officer: 1000, then
  // 1001-1004 for each of the 54 forces.
  std::vector<int> order{1001};
  for (int f = 0; f < 54; ++f)
    for (int st : {1002, 1003, 1004, f < 53 ? 1001 : 2}) order.push_back(st);
  EXPECT_EQ(states, order);
}

TEST_F(PhaseTest, NoPoetryWithoutAPlayersOfficerOrInAnEvenYear) {
  CGameRecord* r = D().GetGameRecord();
  r->SetMonth(7);
  r->SetYear(190);
  EXPECT_FALSE(CPoetryContestPhase(nullptr).Start());
  r->SetYear(191);
  EXPECT_TRUE(CPoetryContestPhase(nullptr).Start());
  CKunshu* force = ForceWith(5);
  CPoetryContestPhase phase(nullptr);
  phase.SetForce(force);
  // The phase may start in any odd July; whether a contest is held is decided force by force, and
  // this one has no player's officer yet.
  EXPECT_FALSE(phase.PrepareContest());
  // With a player's officer the guests fill the judges' bench.
  CBushouList list(50);
  force->GetBushouList(list);
  MakePlayer(list.GetTail(), 0);
  for (CGameObject* e : list) {
    static_cast<CBushou*>(e)->SetBaseAbilityRaw(2, 75);
    static_cast<CBushou*>(e)->RefreshAbilities();
  }
  display_.answers = {0};
  if (phase.PrepareContest()) {
    EXPECT_EQ(phase.GetContestants().GetCount(), 5);
    EXPECT_EQ(phase.GetJudges().GetCount(), 3);
  }
}

// Once five players' officers have accepted, the invitations are over: a
// sixth is not asked, and one who could not compete is not made to watch.
TEST_F(PhaseTest, NoPlayerIsInvitedAfterTheFifthAccepts) {
  // Fifteen besides ruler and strategist means at least 16 without the ruler: seven players'
  // officers and nine others to fill the remaining places.
  CKunshu* force = ForceWith(15);
  ASSERT_TRUE(force);
  CBushouList list(50);
  force->GetBushouList(list);
  std::vector<CBushou*> players;
  for (CGameObject* e : list) {
    auto* b = static_cast<CBushou*>(e);
    if (b == force->GetRuler()) continue;
    const bool player = players.size() < 7;
    // Six poets of the players' officers and, last in key order, one who
    // cannot compete; everyone else qualifies below them.
    const int intelligence = !player ? 75 : players.size() < 6 ? 95 : 40;
    b->SetBaseAbilityRaw(1, intelligence);
    b->SetBaseAbilityRaw(2, 40);
    b->RefreshAbilities();
    if (player) {
      MakePlayer(b, static_cast<int>(players.size()));
      players.push_back(b);
    }
  }
  // Experience gained by watching would show here, so equal values afterwards mean the seventh was
  // not made to watch.
  const int intelligenceExp = players[6]->GetIntelligenceExp();
  const int politicsExp = players[6]->GetPoliticsExp();
  CPoetryContestPhase phase(nullptr);
  phase.SetForce(force);
  // Only the first five answers should be used. The sixth would accept and the seventh would
  // watch, so one invitation too many changes the contestants, the count of questions or the
  // experience.
  display_.answers = {0, 0, 0, 0, 0, 0, 2};
  ASSERT_TRUE(phase.PrepareContest());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(phase.GetContestants().Contains(players[i])) << i;
  EXPECT_FALSE(phase.GetContestants().Contains(players[5]));
  int asked = 0;
  for (const PresentedEntry& e : display_.Entries()) asked += e.kind == "choice" || e.kind == "yesno" ? 1 : 0;
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(players[6]->GetIntelligenceExp(), intelligenceExp);
  EXPECT_EQ(players[6]->GetPoliticsExp(), politicsExp);
}

TEST_F(PhaseTest, GuestJudgesFillTheBenchOfAForceWithoutPoets) {
  CKunshu* force = nullptr;
  CBushouList list(50);
  for (int i = 0; i < kKunshuCount && !force; ++i) {
    CKunshu* k = D().GetKunshu(i);
    // The same list is filled for each force tried. The loop stops as soon as one fits, so the
    // list still holds that force's officers for the changes below.
    if (!IsValidKunshu(k) || k->GetBushouList(list) < 11) continue;
    bool poet = false;
    for (CGameObject* e : list) poet = poet || IsFamousPoet(static_cast<CBushou*>(e));
    if (!poet) force = k;
  }
  ASSERT_TRUE(force);
  CBushou* player = nullptr;
  for (CGameObject* e : list) {
    auto* b = static_cast<CBushou*>(e);
    b->SetBaseAbilityRaw(1, 80);
    b->RefreshAbilities();
    if (b != force->GetRuler() && !player) player = b;
  }
  MakePlayer(player, 0);
  int guests = 0, own = 0;
  // The bench is drawn by chance, so several rounds are played to meet different mixtures.
  for (int round = 0; round < 6; ++round) {
    CPoetryContestPhase phase(nullptr);
    phase.SetForce(force);
    display_.answers = {2};  // the player watches
    ASSERT_TRUE(phase.PrepareContest());
    ASSERT_EQ(phase.GetJudges().GetCount(), 3);
    EXPECT_EQ(phase.GetContestants().GetCount(), 5);
    int g = 0;
    // Guests are numbered from kBushouCount upward, beyond the ordinary officers, so the number
    // alone tells them apart.
    for (CGameObject* e : phase.GetJudges()) g += e->GetId() >= kBushouCount ? 1 : 0;
    // One of the force and two guests, or two of the force and one guest.
    EXPECT_TRUE(g == 1 || g == 2) << g;
    guests += g;
    own += 3 - g;
    for (CGameObject* e : phase.GetJudges()) EXPECT_FALSE(phase.GetContestants().Contains(e));
    EXPECT_FALSE(phase.GetContestants().Contains(player));
  }
  EXPECT_GT(guests, 0);
  EXPECT_GT(own, 0);
}

}  // namespace
