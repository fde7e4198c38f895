// The scenes that close a story, played headless: the ending's 35 scenes
// and the campaign battles' closing scenes (their tables, lines, sides and
// captions), and the succession council on the stage against the council's
// own order of hooks.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "engine/Random.h"
#include "events/EndingScenes.h"
#include "events/StageScripts.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Toshi.h"

namespace {

// A table written back in the notation of its op sequence: rows 1 up to
// the closing row, runs of consecutive lines as a-b, pauses as P(ms).
std::string Notation(std::span<const SceneStep> t) {
  std::string out;
  for (std::size_t i = 1; i + 1 < t.size();) {
    if (!out.empty()) out += ", ";
    if (t[i].op == SCENE_OP_PAUSE) {
      out += "P(" + std::to_string(t[i].wait) + ")";
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 2 < t.size() && IsSceneLineOp(t[j].op) && t[j + 1].op == t[j].op + 1) ++j;
    out += std::to_string(t[i].op);
    if (j > i) out += "-" + std::to_string(t[j].op);
    i = j + 1;
  }
  return out;
}

TEST(SceneTables, EveryEndingAndCampaignTableHasItsRowsAndOps) {
  struct Row {
    int rows;
    const char* ops;
  };
  const Row endings[35] = {
      {13, "56, P(2000), 70-76, 69, 1"}, {12, "56, P(2000), 70-75, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"},
      {12, "56, P(2000), 71-76, 69, 1"}, {8, "56, P(2000), 71-72, 69, 1"},  {11, "56, P(2000), 71-75, 69, 1"},
      {9, "56, P(2000), 71-73, 69, 1"},  {12, "56, P(2000), 71-76, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"},
      {10, "56, P(2000), 71-74, 69, 1"}, {10, "56, P(2000), 71-74, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"},
      {9, "56, P(2000), 71-73, 69, 1"},  {11, "56, P(2000), 71-75, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"},
      {11, "56, P(2000), 71-75, 69, 1"}, {14, "56, P(2000), 71-78, 69, 1"}, {12, "56, P(2000), 71-76, 69, 1"},
      {15, "56, P(2000), 71-79, 69, 1"}, {15, "56, P(2000), 71-79, 69, 1"}, {14, "56, P(2000), 71-78, 69, 1"},
      {15, "56, P(2000), 71-79, 69, 1"}, {12, "56, P(2000), 71-76, 69, 1"}, {8, "56, P(2000), 71-72, 69, 1"},
      {12, "56, P(2000), 71-76, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"}, {14, "56, P(2000), 71-78, 69, 1"},
      {8, "56, P(2000), 71-72, 69, 1"},  {13, "56, P(2000), 71-77, 69, 1"}, {14, "56, P(2000), 71-78, 69, 1"},
      {12, "56, P(2000), 71-76, 69, 1"}, {8, "56, P(2000), 71-72, 69, 1"},  {11, "56, P(2000), 71-75, 69, 1"},
      {14, "56, P(2000), 71-78, 69, 1"}, {11, "56, P(2000), 71-75, 69, 1"},
  };
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    CEndingSceneScript script(n);
    const auto t = script.GetTable();
    ASSERT_EQ(static_cast<int>(t.size()), endings[n - 1].rows);
    EXPECT_EQ(t.front().op, SCENE_OP_HEADER);
    EXPECT_EQ(t.back().op, SCENE_OP_STOP);
    EXPECT_EQ(Notation(t), endings[n - 1].ops);
    EXPECT_EQ(script.GetStage(), -1);
    for (int k = 0; k < kSceneActorCount; ++k) EXPECT_EQ(script.GetActorBase(k), -1);
  }
  struct Campaign {
    int battle, rows;
    const char* ops;
  };
  const Campaign campaigns[4] = {
      {4, 24, "56, 69, 70-71, 69, 57, 69, 58, 72-73, 68, 74, 66, 75, 67, 59, 69, 60, 69, 61, 69, 1"},
      {9, 28, "56, 69, 70, 69, 57, 69, 71, 69, 58, 69, 59, 69, 72-73, 69, 60, 69, 61, 74, 66, 75, 69, 62, 69, 63, 1"},
      {19, 28, "56, 69, 57, 69, 58, 70-71, 66, 72, 68, 73, 66, 74, 68, 75, 66, 76, 68, 77, 66, 78, 68, 79, 69, 59, 1"},
      {14, 21, "56, 69, 57, 69, 70-71, 66, 72, 69, 58, 69, 59, 73-74, 66, 75, 69, 60, 1"},
  };
  for (const Campaign& c : campaigns) {
    SCOPED_TRACE(c.battle);
    CCampaignEndSceneScript script(c.battle);
    ASSERT_EQ(static_cast<int>(script.GetTable().size()), c.rows);
    EXPECT_EQ(Notation(script.GetTable()), c.ops);
  }
  // The named classes are the numbered ones.
  EXPECT_EQ(CEndingSceneScript17().GetNumber(), 17);
  EXPECT_EQ(CCampaignEndSceneScript09().GetBattle(), 9);
  EXPECT_TRUE(CampaignEndSceneTable(5).empty());
  EXPECT_TRUE(BuildSceneTable("56, P(20").empty());
  EXPECT_TRUE(BuildSceneTable("72-70").empty());
}

class EndingSceneTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    city_ = doc_.MakeToshi(3, "City");
    ruler_ = doc_.MakeBushou(10, "Lord", STATUS_KUNSHU, nullptr, city_);
    force_ = doc_.MakeKunshu(2, ruler_, city_);
    for (int i = 0; i < 4; ++i) cast_.push_back(doc_.MakeBushou(11 + i, "Man", STATUS_IPPAN, force_, city_));
    cast_.insert(cast_.begin(), ruler_);
  }
  std::vector<PresentedEntry> Play(CSceneScript& script, CSceneDialogue& dialogue, int* result = nullptr) {
    CPresentationRecorder record;
    const int r = PlaySceneHeadless(script, dialogue, true, 0, record);
    if (result) *result = r;
    return record.Entries();
  }
  // The written lines of the entries of one kind.
  static std::vector<std::string> Only(const std::vector<PresentedEntry>& record, const char* kind) {
    std::vector<std::string> out;
    for (const PresentedEntry& e : record)
      if (e.kind == kind) out.push_back(FormatPresented(e));
    return out;
  }

  CWorldFixtureDoc doc_;
  CToshi* city_ = nullptr;
  CBushou* ruler_ = nullptr;
  CKunshu* force_ = nullptr;
  std::vector<CBushou*> cast_;  // A the ruler (10), then 11, 12, 13, 14
};

TEST_F(EndingSceneTest, EndingScenesSayTheirListedLinesUnderTheirStill) {
  // Scene 1: every line with its speaker, side and message.
  CEndingSceneScript01 script;
  CEndingDialogue01 dialogue(cast_);
  int result = 0;
  const auto record = Play(script, dialogue, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(FormatPresented(record.front()), "scene|overlay|0");
  EXPECT_EQ(Only(record, "scene-caption"), (std::vector<std::string>{"scene-caption||56|3324"}));
  const std::vector<std::string> lines = {
      "scene-line|Man|M28002 11 10|70|1", "scene-line|Lord|M28003 10|71|2",  "scene-line|Man|M28004 12 10|72|2",
      "scene-line|Man|M28005 13 10|73|1", "scene-line|Lord|M28006 10|74|2",  "scene-line|Man|M28007 11 10|75|1",
      "scene-line|Lord|M28008 10|76|2"};
  EXPECT_EQ(Only(record, "scene-line"), lines);
  EXPECT_EQ(FormatPresented(record.back()), "scene-end|1");

  // The stills of every scene, and each one's lines exactly its script's.
  const int stills[35] = {3324, 3325, 3275, 3289, 3275, 3277, 3276, 3277, 3279, 3280, 3282, 3283,
                          3284, 3294, 3285, 3286, 3290, 3284, 3295, 3287, 3288, 3275, 3296, 3276,
                          3277, 3278, 3297, 3291, 3279, 3281, 3292, 3293, 3300, 3298, 3299};
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    CEndingSceneScript s(n);
    CEndingDialogue d(n, cast_);
    int r = 0;
    const auto rec = Play(s, d, &r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Only(rec, "scene-caption"), (std::vector<std::string>{"scene-caption||56|" + std::to_string(stills[n - 1])}));
    std::vector<int> codes;
    for (const SceneStep& row : s.GetTable())
      if (IsSceneLineOp(row.op)) codes.push_back(row.op);
    std::vector<PresentedEntry> said;
    for (const PresentedEntry& e : rec)
      if (e.kind == "scene-line") said.push_back(e);
    ASSERT_EQ(said.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const std::string line = FormatPresented(said[i]);
      ASSERT_FALSE(said[i].numbers.empty()) << line;
      EXPECT_EQ(said[i].numbers[0], codes[i]) << line;
      EXPECT_EQ(said[i].text.value_or("").rfind('M', 0), 0u) << line;  // every line has its message
    }
  }
}

TEST_F(EndingSceneTest, LinesStandWhereTheirSceneSaysAndTakeTheirParameters) {
  struct Case {
    int scene, code;
    int speaker;  // index into the cast
    int style;
    const char* text;
  };
  constexpr int TL = SCENE_STYLE_TOP | SCENE_STYLE_LEFT, TR = SCENE_STYLE_TOP | SCENE_STYLE_RIGHT;
  constexpr int BL = SCENE_STYLE_BOTTOM | SCENE_STYLE_LEFT, BR = SCENE_STYLE_BOTTOM | SCENE_STYLE_RIGHT;
  const Case cases[] = {
      {2, 70, 1, BL, "M28009 11 10 2"},     // A's force as the third parameter
      {7, 71, 0, SCENE_STYLE_TOP, "M28039 10"},
      {23, 73, 1, TR, "M36076 11 11 10"},   // one officer twice
      {29, 74, 4, BR, "M36113"},            // the fifth officer
      {30, 72, 1, TL, "M36119 10"},
      {5, 72, 1, BR, "M28031"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    CEndingDialogue d(c.scene, cast_);
    CString name, text;
    int face = 0, style = 0;
    ASSERT_EQ(d.GetLine(c.code, name, face, text, style), 1);
    EXPECT_EQ(std::string(name), cast_[static_cast<std::size_t>(c.speaker)]->GetName());
    EXPECT_EQ(face, cast_[static_cast<std::size_t>(c.speaker)]->GetFaceImageId());
    EXPECT_EQ(style, c.style);
    EXPECT_EQ(std::string(text), c.text);
  }
  // A code the table lacks keeps the neutral answer: an empty centred line.
  CEndingDialogue d(5, cast_);
  CString name = "x", text = "y";
  int face = 7, style = 0;
  EXPECT_EQ(d.GetLine(75, name, face, text, style), 1);
  EXPECT_TRUE(name.IsEmpty() && text.IsEmpty());
  EXPECT_EQ(face, -1);
  EXPECT_EQ(style, SCENE_STYLE_CENTRE);
}

TEST_F(EndingSceneTest, MissingOfficersSpeakAsTheNoneOfficer) {
  // Scene 29 names five officers; given two, C, D and E are nobody.
  CEndingDialogue d(29, {cast_[0], cast_[1]});
  CString name, text;
  int face = 0, style = 0;
  ASSERT_EQ(d.GetLine(73, name, face, text, style), 1);
  EXPECT_EQ(std::string(name), NoneBushou()->GetName());
  EXPECT_EQ(face, -1);
  ASSERT_EQ(d.GetLine(76, name, face, text, style), 1);  // D speaks of A
  EXPECT_EQ(std::string(text), "M36115 10");
  // A scene without its force: A's force is the none force.
  CEndingDialogue lone(2, {});
  ASSERT_EQ(lone.GetLine(70, name, face, text, style), 1);
  EXPECT_EQ(face, -1);
}

TEST_F(EndingSceneTest, BattleFourChangesCaptionsWithoutClearingItsBalloons) {
  // Only officer 271 exists: 362 and 69 answer as the none officer.
  CBushou* host = doc_.MakeBushou(271, "Host", STATUS_IPPAN, force_, city_);
  CCampaignEndSceneScript04 script;
  CCampaignEndDialogue04 dialogue;
  const auto record = Play(script, dialogue);
  std::vector<std::string> shown;
  for (const PresentedEntry& e : record)
    if (e.kind == "scene-line" || e.kind == "scene-caption") shown.push_back(FormatPresented(e));
  // The written form leaves out a speaker without a name.
  const std::string none = NoneBushou()->GetName();
  const std::string noneWho = none.empty() ? none : none + "|";
  const std::vector<std::string> want = {
      "scene-caption|M46000|56|-1",           "scene-line|" + noneWho + "M46001|70|2",
      "scene-line|Host|M46002|71|1",          "scene-caption|M46003|57|-1",
      "scene-caption||58|8585",               "scene-line|" + noneWho + "M46004|72|2",
      "scene-line|Host|M46005|73|1",          "scene-line|" + noneWho + "M46006|74|2",
      "scene-line|Host|M46007|75|1",          "scene-caption|M46008|59|-1",
      "scene-caption|M46009|60|-1",           "scene-caption|M46010|61|-1"};
  EXPECT_EQ(shown, want);
  // Between the picture caption 58 and line 72 no clear comes.
  const auto t = script.GetTable();
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].op == 58) {
      EXPECT_EQ(t[i + 1].op, 72);
    }
  }
  CString name, text;
  int face = 0, style = 0;
  ASSERT_EQ(dialogue.GetLine(71, name, face, text, style), 1);
  EXPECT_EQ(face, host->GetFaceImageId());
  ASSERT_EQ(dialogue.GetLine(70, name, face, text, style), 1);
  EXPECT_EQ(face, -1);
  // Battle 9's second line is the unnamed general, with his own portrait.
  CCampaignEndDialogue09 nine;
  ASSERT_EQ(nine.GetLine(71, name, face, text, style), 1);
  EXPECT_EQ(std::string(name), "武將");
  EXPECT_EQ(face, 4251);
  EXPECT_EQ(style, SCENE_STYLE_TOP | SCENE_STYLE_RIGHT);
}

// A document whose council plays on the stage, headless.
class CStageCouncilDoc : public CWorldFixtureDoc {
 public:
  void PlayCouncilScene(CKunshuSuccession& council) override {
    CSuccessionSceneScript script(&council);
    CSuccessionSceneDialogue dialogue(&council);
    PlaySceneHeadless(script, dialogue, false, 1, record);
  }
  CPresentationRecorder record;
};

// Builds a force of a ruler and six vassals, one of them a player's, in
// `doc`, and runs the council after the ruler leaves.
template <class Doc>
CKunshuSuccession RunCouncil(Doc& doc, unsigned seed, std::deque<int> answers) {
  CToshi* t = doc.MakeToshi(0, "A");
  CBushou* r = doc.MakeBushou(0, "R", STATUS_KUNSHU);
  CKunshu* k = doc.MakeKunshu(0, r, t);
  for (int i = 1; i <= 6; ++i) {
    CBushou* v = doc.MakeBushou(i, "V", STATUS_IPPAN, k, t);
    v->SetMerit(100 * i);
    v->SetLoyalty(80);
    v->SetStrategyTendency(0);
  }
  doc.Data().GetBushou(6)->TakePlayerSlot(0);
  doc.presented.answers = std::move(answers);
  SetRandomSeed(seed);
  CKunshuSuccession s(r, SUCCESSION_LEAVE);
  s.Run();
  return s;
}

class SuccessionSceneTest : public PlatformTest {};

TEST_F(SuccessionSceneTest, TheStagedCouncilCallsTheHooksInTheCouncilsOrder) {
  // Seeds until one council needs a second vote and one does not: the
  // opening lines, each seat's vote and line from the last seat, the tally,
  // after a tie the call for a new vote and a second pass, then the heir.
  bool revote = false, single = false;
  for (unsigned seed = 1; seed < 300 && !(revote && single); ++seed) {
    CStageCouncilDoc staged;
    const CKunshuSuccession b = RunCouncil(staged, seed, {0, 1, 0, 1, 1});
    if (b.HasRevoted() ? revote : single) continue;
    (b.HasRevoted() ? revote : single) = true;
    SCOPED_TRACE(seed);
    ASSERT_TRUE(IsValidBushou(b.GetSuccessor()));
    std::vector<std::string> said;
    std::vector<std::string> branches;
    // Each line as "name text", each branch as "op answer".
    for (const PresentedEntry& e : staged.record.Entries()) {
      if (e.kind == "scene-line") said.push_back(e.who + " " + e.text.value_or(""));
      if (e.kind == "scene-branch") branches.push_back(std::to_string(e.numbers.at(0)) + " " + std::to_string(e.numbers.at(1)));
    }
    // The hooks of the first pass, then the tie test's negation.
    ASSERT_GE(branches.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(branches[static_cast<std::size_t>(i)], std::to_string(13 + i) + " -1");
    EXPECT_EQ(branches[5], b.HasRevoted() ? "18 0" : "18 1");
    const std::size_t pass = 6;  // five seats and the tally
    ASSERT_GE(said.size(), 2 + pass + (b.HasRevoted() ? pass + 1 : 0) + 1);
    EXPECT_EQ(said[0].rfind("V M25010", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("V M25011", 0), 0u) << said[1];
    auto seatsAt = [&](std::size_t from) {
      for (std::size_t i = from; i < from + 5; ++i) EXPECT_EQ(said[i].rfind("V M2501", 0), 0u) << said[i];
      EXPECT_EQ(said[from + 5].find(" M25"), std::string::npos) << said[from + 5];  // the tally
    };
    seatsAt(2);
    if (b.HasRevoted()) {
      EXPECT_NE(said[2 + pass].find("M25022"), std::string::npos) << said[2 + pass];
      seatsAt(3 + pass);
    }
    EXPECT_EQ(said.back(), "V M25029 " + std::to_string(b.GetSuccessor()->GetId()));
  }
  EXPECT_TRUE(revote);
  EXPECT_TRUE(single);
}

TEST_F(SuccessionSceneTest, WithoutACouncilEveryBranchRunsOnToTheEnd) {
  CSuccessionSceneScript script(nullptr);
  CSuccessionSceneDialogue dialogue(nullptr);
  CPresentationRecorder record;
  EXPECT_EQ(PlaySceneHeadless(script, dialogue, false, 1, record), 1);
  std::vector<int> branches;
  for (const PresentedEntry& e : record.Entries())
    if (e.kind == "scene-branch") {
      EXPECT_EQ(e.numbers.at(1), -1) << FormatPresented(e);
      branches.push_back(static_cast<int>(e.numbers.at(0)));
    }
  // Both passes of hooks, the tie and decision tests and the first seat of
  // each chain, whose goto leaves it.
  ASSERT_FALSE(branches.empty());
  EXPECT_EQ(branches.front(), 13);
  EXPECT_EQ(record.Lines().back(), "scene-end|1");
  for (int code = 13; code <= 29; ++code) {
    CString name = "x", text = "y";
    int face = 3, style = 0;
    EXPECT_EQ(dialogue.SelectBranch(code), -1);
    if (code + 57 <= 82) {
      EXPECT_EQ(dialogue.GetLine(code + 57, name, face, text, style), 1);
      EXPECT_TRUE(text.IsEmpty());
    }
  }
}

}  // namespace
