// The main sequence's walk through its phases, its branch on the child
// result, its requests and the document's back-to-title flag.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/TestServices.h"

namespace {

// Each phase notes its name and finishes with the result the test chose.
std::map<SequencePhase, int> g_results;
std::vector<std::string> g_seen;
bool g_ending = false;

class CScriptedPhase : public CGameProcess {
 public:
  CScriptedPhase(CTask* parent, SequencePhase phase, const char* name)
      : CGameProcess(parent), m_phase(phase), m_name(name) {}
  bool Start() override {
    g_seen.push_back(m_name);
    return true;
  }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return g_results.count(m_phase) ? g_results[m_phase] : 1; }

 private:
  SequencePhase m_phase;
  const char* m_name;
};

template <SequencePhase P>
CTask* Make(CTask* parent) {
  static const char* const names[] = {"movie",  "title",   "startup", "monthly", "events",
                                      "orders", "results", "command", "ending"};
  return new CScriptedPhase(parent, P, names[static_cast<int>(P)]);
}

class MainSequence : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    g_results.clear();
    g_seen.clear();
    g_ending = false;
    phases_.emplace();
    phases_->Add(SequencePhase::Movie, &Make<SequencePhase::Movie>);
    phases_->Add(SequencePhase::Title, &Make<SequencePhase::Title>);
    phases_->Add(SequencePhase::Startup, &Make<SequencePhase::Startup>);
    phases_->Add(SequencePhase::Monthly, &Make<SequencePhase::Monthly>);
    phases_->Add(SequencePhase::MonthlyEvents, &Make<SequencePhase::MonthlyEvents>);
    phases_->Add(SequencePhase::MissionOrders, &Make<SequencePhase::MissionOrders>);
    phases_->Add(SequencePhase::MissionResults, &Make<SequencePhase::MissionResults>);
    phases_->Add(SequencePhase::CommandPhase, &Make<SequencePhase::CommandPhase>);
    phases_->Add(SequencePhase::Ending, &Make<SequencePhase::Ending>);
    phases_->endingCheck = [](CTask*) { return g_ending; };
    doc_ = std::make_unique<CTavoDoc>();
    PresenterRecord().ClearRecord();
  }
  void TearDown() override {
    doc_.reset();
    phases_.reset();
    PlatformTest::TearDown();
  }
  // Steps until `count` phases have started.
  void StepUntil(std::size_t count) {
    for (int guard = 0; guard < 1000 && g_seen.size() < count; ++guard) doc_->OnIdleStep();
  }
  CMainSequenceProcess* Root() { return doc_->GetRootTask(); }

  std::optional<CSequencePhasesTwin> phases_;
  std::unique_ptr<CTavoDoc> doc_;
};

using Seen = std::vector<std::string>;

TEST_F(MainSequence, StartUpResultChoosesTheWay) {
  const struct {
    int result;
    Seen after;  // the phases after the start-up controller
  } cases[] = {
      {0, {"title"}},  // the player quit: logo (no frame here), then the title
      {4, {"monthly", "events", "orders", "results", "command"}},
      {3, {"command"}},
      {1, {"monthly"}},
      {6, {"ending", "title"}},
      {9, {"monthly"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    TearDown();
    SetUp();
    g_results[SequencePhase::Startup] = c.result;
    StepUntil(3 + c.after.size());
    Seen expected{"movie", "title", "startup"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(g_seen, expected);
  }
}

TEST_F(MainSequence, CommandPhaseResults) {
  g_results[SequencePhase::Startup] = 3;
  g_results[SequencePhase::CommandPhase] = 2;
  StepUntil(6);  // month over, the game goes on
  EXPECT_EQ(g_seen, (Seen{"movie", "title", "startup", "command", "monthly", "events"}));

  TearDown();
  SetUp();
  g_results[SequencePhase::Startup] = 3;
  g_results[SequencePhase::CommandPhase] = 2;
  g_ending = true;
  StepUntil(7);  // the end is reached: ending, (logo), title
  EXPECT_EQ(g_seen, (Seen{"movie", "title", "startup", "command", "ending", "title", "startup"}));

  TearDown();
  SetUp();
  g_results[SequencePhase::Startup] = 3;
  g_results[SequencePhase::CommandPhase] = 5;
  StepUntil(5);  // nobody left to play
  EXPECT_EQ(g_seen, (Seen{"movie", "title", "startup", "command", "title"}));
  ASSERT_EQ(PresenterRecord().Entries().size(), 1u);
  EXPECT_NE(PresenterRecord().Lines()[0].find("全中國"), std::string::npos);  // 全中國…
}

TEST_F(MainSequence, RequestsAndTheBackToTitleFlag) {
  g_results[SequencePhase::Startup] = 3;
  StepUntil(4);  // in the command phase
  // Request 1005 while the command phase runs: monthly processing next,
  // without the branch on the command phase's result.
  g_results[SequencePhase::CommandPhase] = 3;
  Root()->PostRequest(0x8000, 1005);
  StepUntil(5);
  EXPECT_EQ(g_seen.back(), "monthly");

  // Requests outside 1001–1010 are dropped.
  Root()->SetRequest(1011);
  doc_->OnIdleStep();
  EXPECT_EQ(Root()->GetRequest(), 0);

  // The flag sends the sequence to the logo (and the title) at its next own
  // step, when the phase it has just started returns.
  doc_->SetDocFlag(0);
  const std::size_t before = g_seen.size();
  StepUntil(before + 2);
  EXPECT_FALSE(doc_->TestDocFlag(0));
  EXPECT_EQ(Seen(g_seen.end() - 2, g_seen.end()), (Seen{"events", "title"}));

  // A request task abandons the chain and posts its state.
  const std::size_t n = g_seen.size();
  Root()->ReplaceChain(new CMainSequenceRequest(1003), 1);
  StepUntil(n + 1);
  EXPECT_EQ(g_seen.back(), "startup");
}

using MainSequenceDeathTest = MainSequence;

// The phases a test's table leaves out are played by stand-ins that note
// their names and answer at once; a phase missing from the table when its
// turn comes ends the program naming it, with no stand-in behind it.
TEST_F(MainSequenceDeathTest, StandInsPlayOnlyWhereAskedForAndAMissingPhaseEndsTheProgram) {
  GetPhaseLog().clear();
  phases_.emplace();
  phases_->Add(SequencePhase::Movie, &Make<SequencePhase::Movie>);
  for (int i = 0; i < 20; ++i) doc_->OnIdleStep();
  EXPECT_EQ(g_seen, Seen{"movie"});
  // The start-up's stand-in answers "the player quit": back to the title.
  ASSERT_GE(GetPhaseLog().size(), 3u);
  EXPECT_EQ(Seen(GetPhaseLog().begin(), GetPhaseLog().begin() + 3), (Seen{"title", "startup", "title"}));

  phases_->Remove(SequencePhase::Title);
  doc_ = std::make_unique<CTavoDoc>();
  EXPECT_DEATH(
      {
        for (int i = 0; i < 20; ++i) doc_->OnIdleStep();
      },
      "the game has no title phase");
}

// A state the table does not hold sends the game back to its opening movie,
// so every state a row or a branch leads to must have its row.
TEST(MainSequenceTable, EveryStateARowOrABranchLeadsToHasItsRow) {
  for (const SequenceStep& step : kMainSequence) {
    if (step.action == SequenceAction::Branch) continue;
    EXPECT_NE(FindSequenceStep(step.next), nullptr) << step.what;
  }
  for (const SequenceBranch& branch : kSequenceBranches)
    EXPECT_NE(FindSequenceStep(branch.next), nullptr) << "result " << branch.result;
  EXPECT_NE(FindSequenceStep(kSequenceOtherResult.next), nullptr);
  EXPECT_NE(FindSequenceStep(sequence::kEnding), nullptr);
}

}  // namespace
