// Dialogue providers of the command scenes, played headless through their
// stage scripts: who speaks which message, and what the scene answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/RecordingDocDisplay.h"
#include "app/TavoDoc.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Plays dialogue providers against their stage scripts with no window and compares what was
// recorded with exact text. SetUp builds a small world of one city, one ruler and his force, and
// Officer adds further people to it. Run plays a script with a provider and hands back only the
// spoken lines and branch choices. Yes/no questions take their replies from
// doc_.presented.answers, so a test sets these before it plays. Other tests call a provider
// directly, without a script, and the last two look at the clock and at the record itself.
class SceneDialogueTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    city_ = doc_.MakeToshi(7, "City");
    // The order matters: the ruler needs the city, the force needs both, and Officer reads force_
    // and city_, so leaving_ has to come last.
    ruler_ = doc_.MakeBushou(10, "Lord", 0, nullptr, city_);
    force_ = doc_.MakeKunshu(2, ruler_, city_);
    leaving_ = Officer(11, 3);
  }
  // Everyone made here is named "B", so expected lines tell speakers apart by id alone; only the
  // ruler shows as "Lord". Call it after SetUp has filled force_ and city_, or the officer would
  // be made with null for both.
  CBushou* Officer(int id, int status, int grade = 0, int merit = 0) {
    CBushou* b = doc_.MakeBushou(id, "B", status, force_, city_);
    b->SetGradeRaw(grade);
    b->SetMeritRaw(merit);
    return b;
  }
  // The lines and branches of a headless run.
  std::vector<std::string> Run(CSceneScript& script, CSceneDialogue& dialogue, int* result = nullptr) {
    // A recorder local to the run, so entries of an earlier play can't mix in. Questions don't
    // land here but in doc_.presented, where a test can count them.
    CPresentationRecorder record;
    const int r = PlaySceneHeadless(script, dialogue, false, 1, record);
    if (result) *result = r;
    std::vector<std::string> out;
    // Other kinds, such as the "scene" and "scene-end" entries, are dropped, which keeps the
    // expected lists to dialogue alone.
    for (const PresentedEntry& e : record.Entries())
      if (e.kind == "scene-line" || e.kind == "scene-branch") out.push_back(FormatPresented(e));
    return out;
  }

  CWorldFixtureDoc doc_;
  CToshi* city_ = nullptr;
  CBushou* ruler_ = nullptr;
  CKunshu* force_ = nullptr;
  // The officer who resigns in the resignation tests: id 11, status 3, grade 0 and merit 0.
  CBushou* leaving_ = nullptr;
};

TEST_F(SceneDialogueTest, BaseAnswersAreNeutral) {
  CSceneDialogue base;
  // The outputs start with values that differ from the neutral ones, so the checks below fail if
  // GetLine leaves any of them untouched.
  CString name = "x", text = "y";
  int face = 5, style = 0;
  EXPECT_EQ(base.GetLine(80, name, face, text, style), 1);
  EXPECT_TRUE(name.IsEmpty() && text.IsEmpty());
  EXPECT_EQ(face, -1);
  EXPECT_EQ(style, SCENE_STYLE_CENTRE);
  EXPECT_EQ(base.GetCaption(56, text, face), 1);
  EXPECT_EQ(base.SelectBranch(13), 0);
  EXPECT_EQ(base.GetSound(140), -1);
  EXPECT_EQ(base.GetResult(), 1);
}

// A code a provider has no row for gets the neutral line (an empty centred
// balloon); only the codes its scene leaves silent answer 0.
TEST_F(SceneDialogueTest, UnansweredCodesAreNeutralAndSilentCodesAnswerNothing) {
  CBushou* officer = Officer(30, 3);
  CBushou* strategist = Officer(31, 2);
  CPrizeSceneDialogue prize(officer, ruler_, 0, nullptr);
  CAccessionSceneDialogue accession(ruler_, nullptr, 2, 0);
  CEnterServiceSceneDialogue enter(officer, ruler_, strategist);
  CJoinSceneDialogue join(officer, ruler_, strategist);
  CPromotionSceneDialogue promotion(officer, ruler_, strategist);
  struct Case {
    const char* name;
    CSceneDialogue* dialogue;
    // Codes for which this provider's GetLine returns 0 instead of the neutral 1.
    std::vector<int> silent;
  } cases[] = {{"prize", &prize, {70, 73}},
               {"accession", &accession, {}},
               {"entering service", &enter, {70, 71}},
               {"join", &join, {70}},
               {"promotion", &promotion, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // None of the five providers has a row for these three codes, so one loop can expect the same
    // neutral answer from all of them.
    for (int code : {77, 100, 139}) {
      CString name = "x", text = "y";
      int face = 5, style = 0;
      EXPECT_EQ(c.dialogue->GetLine(code, name, face, text, style), 1) << code;
      EXPECT_TRUE(name.IsEmpty() && text.IsEmpty()) << code;
      EXPECT_EQ(face, -1);
      EXPECT_EQ(style, SCENE_STYLE_CENTRE);
    }
    for (int code : c.silent) {
      CString name, text;
      int face = -1, style = 0;
      EXPECT_EQ(c.dialogue->GetLine(code, name, face, text, style), 0) << code;
    }
  }
}

TEST_F(SceneDialogueTest, ResignAsksAfterTheLastOfHisOwnAndGoesOn) {
  CBushou* a = Officer(20, 3);
  // Grade 2 against grade 0 for officer 20, so the successor has to be 21 although 20 stands first
  // in the list.
  CBushou* b = Officer(21, 3, 2, 100);
  CBushou* c = Officer(22, 3);
  CBushouList first, second, third;
  first.AddTail(a);
  first.AddTail(b);
  second.AddTail(c);
  CResignSceneDialogue dialogue(first, second, third, leaving_);
  // The result is 0 before the play as well as after a "yes"; the change to 1 shows only in the
  // refusal test.
  EXPECT_EQ(dialogue.GetResult(), 0);
  doc_.presented.answers = {1};  // Yes: he leaves
  CResignSceneScript script(3);
  int result = -1;
  const auto lines = Run(script, dialogue, &result);
  // In "M13003 20 11 10" the ids are the speaker, the leaving officer and the ruler. Branch 13
  // gives 2 because officer 21 of the first list has yet to speak; the question comes after him,
  // and the "yes" makes branch 14 give 0. Officer 22 from the second list then speaks once, and
  // with nobody after him branches 15 to 17 each give 2.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "scene-line|B|M13000 20 11|70|2",
                       "scene-line|B|M13003 20 11 10|71|2",
                       "scene-branch|13|2",
                       "scene-line|B|M13003 21 11 10|72|2",
                       "scene-branch|14|0",
                       "scene-line|B|M13007 11 21|76|1",  // the higher grade succeeds
                       "scene-line|B|M13010 22 11|73|2",
                       "scene-branch|15|2",
                       "scene-branch|16|2",
                       "scene-branch|17|2",
                       "scene-line|B|M13018 11 21|78|1",
                   }));
  EXPECT_EQ(result, 0);
  ASSERT_EQ(doc_.presented.Lines().size(), 1u);  // one question only
}

TEST_F(SceneDialogueTest, ResignRefusedEndsWithHimStaying) {
  CBushou* a = Officer(20, 3);
  CBushouList first, none;
  first.AddTail(a);
  CResignSceneDialogue dialogue(first, none, none, leaving_);
  doc_.presented.answers = {0};  // No
  CResignSceneScript script(1);
  int result = -1;
  const auto lines = Run(script, dialogue, &result);
  // Officer 20 is the only colleague, so the question already comes at branch 13. The "no" gives 1
  // there and leads straight to the reply M13021: no successor is named and no farewell spoken.
  EXPECT_EQ(lines, (std::vector<std::string>{"scene-line|B|M13000 20 11|70|2", "scene-line|B|M13003 20 11 10|71|2",
                                             "scene-branch|13|1", "scene-line|B|M13021 11 20|77|1"}));
  EXPECT_EQ(result, 1);
}

TEST_F(SceneDialogueTest, ResignOnlyOwnColleaguesHasNoFarewellToAll) {
  CBushouList first, none;
  first.AddTail(Officer(20, 3));
  first.AddTail(Officer(21, 3));
  CResignSceneDialogue dialogue(first, none, none, leaving_);
  CString name, text;
  int face = 0, style = 0;
  // Code 78 is the closing line that the longer resignation speaks when the second list holds
  // officer 22. With only the first list filled the provider returns 0 for it.
  EXPECT_EQ(dialogue.GetLine(78, name, face, text, style), 0);
  EXPECT_EQ(dialogue.GetLine(73, name, face, text, style), 0);  // no third candidate
}

TEST_F(SceneDialogueTest, SuccessorKeys) {
  CBushou* plain = Officer(20, 3, 1, 500);
  CBushou* senior = Officer(21, 3, 3, 0);
  CBushou* equal = Officer(22, 3, 1, 500);
  CBushou* strategist = Officer(23, 2);
  CBushou* governor = Officer(24, 1);
  // Except in the tie, the expected person stands last in the list, so position can't explain the
  // win. The strategist and the governor have grade 0 and still beat the grade 3 officer, which
  // shows that post outweighs grade.
  struct Case {
    const char* name;
    std::vector<CBushou*> first;
    CBushou* expected;
  } cases[] = {
      {"equal keys: the earlier wins", {plain, equal}, plain},
      {"a higher grade than his", {plain, senior}, senior},
      {"a strategist before all officers", {senior, strategist}, strategist},
      {"a governor before an ordinary officer's colleagues", {senior, governor}, governor},
      {"the ruler before everyone", {strategist, ruler_}, ruler_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBushouList first, none;
    for (CBushou* b : c.first) first.AddTail(b);
    CResignSceneDialogue dialogue(first, none, none, leaving_);
    EXPECT_EQ(dialogue.GetSuccessor(false), c.expected);
  }
  // Grade 3 with merit 0 gives 180000 + 360000 = 540000 when measured against the leaving officer.
  EXPECT_EQ(CResignSceneDialogue::SuccessorKey(senior, leaving_), 3 * 60000 + 360000);
}

TEST_F(SceneDialogueTest, AudienceWithEachCommandDialogue) {
  CBushou* officer = Officer(30, 3);
  CBushou* strategist = Officer(31, 2);
  CJoinSceneDialogue join(officer, ruler_, strategist);
  CStrategistSceneDialogue gunshi(officer, ruler_, strategist);
  CGovernorSceneDialogue governor(officer, ruler_, strategist);
  CEnterServiceSceneDialogue enter(officer, ruler_, strategist);
  // Lines for code 71 come from the ruler and those for 72 from the officer, then 73 and 74 repeat
  // the exchange. Entering service starts at 72, since its provider is silent for 71. The
  // governor's messages carry a further id, 7, which is that of city_.
  struct Case {
    const char* name;
    CSceneDialogue* dialogue;
    std::vector<std::string> lines;
  } cases[] = {
      {"join",
       &join,
       {"scene-line|Lord|M9034 10 30|71|1", "scene-line|B|M9035 30 10|72|2", "scene-branch|13|0",
        "scene-line|Lord|M9036 10 30|73|1", "scene-line|B|M9037 30 10|74|2"}},
      {"strategist",
       &gunshi,
       {"scene-line|Lord|M5009 10 30|71|1", "scene-line|B|M5010 30 10|72|2", "scene-branch|13|0",
        "scene-line|Lord|M5011 10 30|73|1", "scene-line|B|M5012 30 10|74|2"}},
      {"governor",
       &governor,
       {"scene-line|Lord|M5030 10 30 7|71|1", "scene-line|B|M5031 30 10 7|72|2", "scene-branch|13|0",
        "scene-line|Lord|M5033 10 30 7|73|1", "scene-line|B|M5034 30 10 7|74|2"}},
      {"entering service",
       &enter,
       {"scene-line|B|M13093 30 10|72|2", "scene-branch|13|0", "scene-line|Lord|M13094 10 30|73|1",
        "scene-line|B|M13095 30 10|74|2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new script for each case, so that no stage state carries over from one provider to the
    // next.
    CAudienceSceneScript script(officer, ruler_, strategist);
    int result = -1;
    EXPECT_EQ(Run(script, *c.dialogue, &result), c.lines);
    EXPECT_EQ(result, 1);
  }
}

TEST_F(SceneDialogueTest, HeadlessSceneKeepsTheClockOfTheScript) {
  // The court scene lasts the set-up second, its row waits, each of its
  // five one-page lines for the message wait, and the closing second.
  CCourtSceneScript script;
  CSceneDialogue dialogue;
  CPresentationRecorder record;
  // Only the difference between two readings counts, and unsigned subtraction stays correct even
  // if the tick counter wraps in between.
  const unsigned start = backend_->Ticks();
  EXPECT_EQ(PlaySceneHeadless(script, dialogue, false, 1, record), 1);
  const unsigned spent = backend_->Ticks() - start;
  const unsigned wait = static_cast<unsigned>(ScenePageWaitMs());
  ASSERT_EQ(wait, 4000u);
  // With a wait of 4000 the lower bound is 1000 + 3200 + 500 + 20000 + 1000 = 25700 ms. The upper
  // bound allows 490 ms more, so the play has to end before 26190.
  EXPECT_GE(spent, 1000u + 32 * 100 + 500 + 5 * wait + 1000);
  EXPECT_LT(spent, 1000u + 32 * 100 + 500 + 5 * wait + 1000 + 47 * 10 + 20);
  EXPECT_EQ(record.Lines().front(), "scene|stage|1");
  EXPECT_EQ(record.Lines().back(), "scene-end|1");
}

TEST_F(SceneDialogueTest, RecordingDisplayPlaysWithoutAWindow) {
  // Until the real display is installed, the document's scene service plays
  // on the clock, asks its questions through the document's script and
  // answers the provider's result.
  CBushou* a = Officer(20, 3);
  CBushouList first, none;
  first.AddTail(a);
  CResignSceneDialogue dialogue(first, none, none, leaving_);
  CResignSceneScript script(1);
  // The front() check below needs an empty record; an entry left from earlier would stand before
  // "scene|stage|1".
  doc_.presented.ClearRecord();
  doc_.presented.answers = {0};
  CRecordingDocDisplay display;
  CRecordingPresenter& record = PresenterRecord();
  EXPECT_EQ(display.PlayScene(nullptr, &script, &dialogue, false, 1), 1);
  EXPECT_EQ(record.Lines().front(), "scene|stage|1");
  EXPECT_EQ(record.Lines().back(), "scene-end|1");
  long asked = 0;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test, and
  // each match adds 1 to the count.
  for (const std::string& line : record.Lines()) asked += line.rfind("yesno|", 0) == 0;
  EXPECT_EQ(asked, 1);
  // Without a script there is nothing to play, and the answer is -1, which differs from the
  // results 0 and 1 of a played resignation.
  EXPECT_EQ(display.PlayScene(nullptr, nullptr, &dialogue, true, 0), -1);
  // A long game plays scene after scene: the record keeps the recent ones.
  for (std::size_t i = 0; i < kRecordLimit; ++i) record.Record({"older", std::nullopt});
  CResignSceneScript again(1);
  doc_.presented.answers = {0};
  display.PlayScene(nullptr, &again, &dialogue, false, 1);
  EXPECT_LE(record.Entries().size(), kRecordLimit);
  // The newest entry has to survive the trimming; a record that simply stopped accepting entries
  // at the limit would pass the size check but fail here.
  EXPECT_EQ(record.Lines().back(), "scene-end|1");
}

}  // namespace
