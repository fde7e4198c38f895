// The member table's check: the table as built passes, and each kind of
// slip in a script or a row is refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "war/siegeanim/SiegeScriptText.h"
#include "war/siegeanim/SiegeValidator.h"

namespace {

// Runs the siege table's checks first on the table as built, which must give no problems, and then
// on scripts and rows with one thing wrong, which must give the matching reason. Rows looked up by
// class name serve as sound starting points. A broken script goes as text through
// CheckSiegeScriptText with its row and scene, a changed copy of a row through
// CheckSiegeMemberRow. Both give back a list of problems, which is joined into one text and
// searched for the expected words.
std::string Reasons(const std::vector<SiegeProblem>& problems) {
  std::string all;
  for (const auto& p : problems) all += FormatSiegeProblem(p) + "\n";
  return all;
}

TEST(SiegeValidatorTest, TheTableAsBuiltIsSound) {
  const auto problems = CheckSiegeTable();
  EXPECT_TRUE(problems.empty()) << Reasons(problems);
  // The count is checked as well because a table that had lost rows could still be free of
  // problems.
  EXPECT_EQ(GetSiegeMemberRows().size(), 236u);  // the 13 effects, the 123 attacking and the 100 defending rows
}

TEST(SiegeValidatorTest, EachBrokenScriptIsRefusedWithItsReason) {
  const SiegeMemberRow* bolt = FindSiegeMember("CWarKoujousenRakuraiVO1_01");
  const SiegeMemberRow* figure = FindSiegeMember("CWarKoujousenOffHoheiUnitVO1_01");
  const SiegeMemberRow* rider = FindSiegeMember("CWarKoujousenDefNegaeriKiheiUnitVO1_04");
  ASSERT_NE(bolt, nullptr);
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(rider, nullptr);
  // The unbroken script passes first, so a refusal of one of its variants below comes from the
  // change made to it.
  EXPECT_TRUE(CheckSiegeScriptText(*bolt, 163, "stand 51 -513 0 3 0 3; hide 1; hold").empty());
  struct Case {
    const SiegeMemberRow* row;
    int scene;
    const char* script;
    // A part of the expected text is enough, so some reasons begin in the middle of a message.
    const char* reason;
  };
  // Steps count from 0, and a sound is a step too. The last frame is first + count - 1: a stand
  // from frame 1 with 3 frames reaches 3, while a list of 3 ends at 2. For random, 10 frames times
  // 5 gives 0-49. A stand is written out as op 0 with its point twice, as start and end.
  const Case corpus[] = {
      {bolt, 163, "stand 51 -513 0 3 0 3; 9 0 0 0 0 0 0 0 1; hold", "step 1: op 9 is not one of 0-8"},
      {bolt, 163, "stand 51 -513 0 0 0 3; hide 1; hold", "step 0: a cycle of 0 frames"},
      {figure, 13, "stand 500 648 0 1 0 3; move 500 648 304 636 1 7 0 0; hold", "step 1: a move of 0 ticks"},
      {bolt, 163, "stand 51 -513 0 3 0 -1; hide 1; hold", "step 0: lasts for ever before the script has finished"},
      {bolt, 163, "stand 51 -513 0 3 0 3; hide 1; finish", "the last step is not a hold (op 6)"},
      {bolt, 163, "stand 51 -513 1 3 0 3; hide 1; hold", "step 0: frames 1-3 outside a list of 3"},
      {figure, 182, "random 500 648 0 10 5 100; hold", "step 0: frames 0-49 outside a list of 40"},
      {bolt, 163, "sound 23 0; stand 51 -513 0 3 0 3; hold", "step 0: sound effect 23 is not one of"},
      {bolt, 163, "sound 21 5; stand 51 -513 0 3 0 3; hold", "step 0: a sound delay of 5 ticks"},
      {bolt, 163, "stand 51 -513 0 3 0 3; hide 1; hide 1; hold", "4 steps where the member has 3"},
      {bolt, 163, "stand 52 -513 0 3 0 3; hide 1; hold", "step 0: {0 52 -513 52 -513 0 3 0 3} differs"},
      {bolt, 163, "stand 51 -513 0 3 0 4; hide 1; hold", "differs from the written-out {0 51 -513 51 -513 0 3 0 3}"},
      {figure, 14,
       "stand 500 648 0 1 0 3; move 500 648 304 636 1 7 0 31; move 304 636 228 540 1 7 -1 19;"
       "move 228 540 132 248 8 8 0 47; move 132 248 120 216 8 8 -1 27; finish; hold",
       "step 4: {1 132 248 120 216 8 8 -1 27} differs from the written-out {1 132 248 120 216 8 8 -1 23}"},
      {rider, 91,
       "stand 804 272 0 1 0 5; stand 804 272 0 8 0 8; move 804 272 864 382 8 7 0 25;"
       "move 864 382 882 489 15 7 0 22; move 882 489 860 596 15 7 -1 22; sound 81 10;"
       "move 860 596 860 596 22 10 0 10; hold",
       "step 3: a leg that starts its cycle at 0 (a later leg goes on with it, -1)"},
      {bolt, 163, "stand 51 -513 0 3 0 x; hold", "step 0: not a number"},
      {bolt, 163, "walk 51 -513; hold", "step 0: unknown step"},
      {bolt, 163, "", "animates without a script"},
  };
  for (const Case& c : corpus) {
    const auto problems = CheckSiegeScriptText(*c.row, c.scene, c.script);
    // An accepted script ends the test here, while a wrong reason below is noted and the remaining
    // cases still run.
    ASSERT_FALSE(problems.empty()) << c.script;
    // One slip can bring several problems, so the reason may stand anywhere in the joined text.
    EXPECT_NE(Reasons(problems).find(c.reason), std::string::npos) << c.script << "\n" << Reasons(problems);
  }
}

// The scene number is ignored, so even scene 0, for which the bolt has no script, is made to
// animate.
SiegeCreateMode AlwaysAnimates(int) { return kSiegeAnimate; }
SiegeCreateMode StillEverywhere(int) { return kSiegeStill; }

TEST(SiegeValidatorTest, RowsWithPicturesOutsideTheirRangesOrScenesWithoutScriptsAreRefused) {
  const SiegeMemberRow* bolt = FindSiegeMember("CWarKoujousenRakuraiVO1_01");
  ASSERT_NE(bolt, nullptr);
  // A frame list that strays into another file's pictures.
  static constexpr int kStray[] = {1710, 1711, 1999};
  static constexpr auto kFlash = SIEGE_SCRIPT("stand 51 -513 0 3 0 3; hide 1; hold");
  // The first 3 counts the steps of kFlash (stand, hide, hold), the second the pictures in kStray.
  // Both must follow their arrays when these change.
  const SiegeSceneChoice stray[] = {{163, 163, -1, {kFlash.data(), 3}, {kStray, 3}}};
  // Changes are made to a copy, so the shared table stays as built for the other tests.
  SiegeMemberRow row = *bolt;
  row.choices = stray;
  // Only scene 163 animates, the one the stray choice is for, so the other scenes do not ask for a
  // script.
  row.createMode = [](int s) { return s == 163 ? kSiegeAnimate : kSiegeAbsent; };
  EXPECT_NE(Reasons(CheckSiegeMemberRow(row)).find("scene 163: picture 1999 is outside the member's pictures"),
            std::string::npos);
  // Animating where there is no script, and where the effect has none written out.
  row = *bolt;
  row.createMode = AlwaysAnimates;
  const std::string reasons = Reasons(CheckSiegeMemberRow(row));
  EXPECT_NE(reasons.find("scene 0: animates without a script"), std::string::npos) << reasons;
  // A still picture the member does not have.
  row = *bolt;
  row.createMode = StillEverywhere;
  EXPECT_NE(Reasons(CheckSiegeMemberRow(row)).find("scene 0: a still picture in a scene, but the member shows none"),
            std::string::npos);
  row = *FindSiegeMember("CWarKoujousenAnaVO1_01");
  // Only the picture number changes; the row keeps its own createMode, so the complaint is about
  // the picture and not the scenes.
  row.pictureId = 5877;
  EXPECT_NE(Reasons(CheckSiegeMemberRow(row)).find("still picture 5877 is outside"), std::string::npos);
}

}  // namespace
