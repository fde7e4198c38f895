// The attacking side's members on the bare stage: what each row is in every
// scene, the edge cases of the ladders, rams, riders, foot soldiers,
// missiles, siege towers, crossbowmen and turncoats, the done test of every
// scene with all attacking groups present, and pictures of chosen scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DIB.h"
#include "engine/Random.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/war/SiegeStagePicture.h"
#include "war/siegeanim/SiegeStage.h"
#include "war/siegeanim/SiegeValidator.h"

namespace siege_attack_test {

using Pt = std::pair<long, long>;
Pt At(const CVisualObject* o) { return {o->GetX(), o->GetY()}; }

// Filled by the sound twin's play function, which SetUp installs. SetUp empties the list for each
// test, and a test that checks several members one after another has to clear it again between
// them.
std::vector<std::pair<int, int>> g_sounds;  // (effect, tick)
// Moves in SiegeAttackTest::Ticks alone, so a scene run through CSiegeStage::Advance leaves it
// where it was. It is raised after each TickNow, which makes a sound in a member's first tick
// count as tick 0.
int g_tick = 0;

// Every attacking group, and the group of the tower that came over.
const std::vector<int> kAttacking = {0, 1, 2, 3, 4, 8, 9, 10, 15};

class SiegeAttackTest : public PlatformTest {
 protected:
  // The base class sets up first. If the sample data can't be had, the fatal assertion leaves
  // SetUp there, and the castle band, sound hook and random seed below are not set. The screen
  // mode is put back here for each test because Shot changes it.
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(uitest::EnsureSampleData());
    tavo::win::SetScreenMode(1024, 768, false);
    castle_.band = 1;
    sound_.play = [](int effect) { g_sounds.emplace_back(effect, g_tick); };
    g_sounds.clear();
    g_tick = 0;
    SetRandomSeed(11);
  }

  // An unknown name records a failure that doesn't stop the test and yields a stand-by row. That
  // row is static, so the returned reference stays valid after the call and the caller can go on
  // without a null check.
  static const SiegeMemberRow& Row(const std::string& name) {
    const SiegeMemberRow* row = FindSiegeMember(name);
    EXPECT_NE(row, nullptr) << name;
    static const SiegeMemberRow kNone{"none", -1, 0, 0, 0, kSiegePlaceInit, false, nullptr, {}};
    return row ? *row : kNone;
  }
  // The caller owns the result. It is null where the row is absent from the scene, so a test that
  // goes on to use the object asserts it first.
  static std::unique_ptr<CVisualObject> Make(const std::string& name, int scene, int variant = 0) {
    return std::unique_ptr<CVisualObject>(CreateSiegeMember(Row(name), scene, variant));
  }
  // Gives a borrowed pointer that lives no longer than the object in o. Null means that the member
  // is a still one, or that there is no member at all.
  static CWarKoujousenIdouUnitAnimationVO* Animated(const std::unique_ptr<CVisualObject>& o) {
    return dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(o.get());
  }
  // Drives one member directly, without a stage or its clock. Successive calls go on counting in
  // g_tick, so a test can stop at a chosen tick, look, and then continue.
  static void Ticks(CWarKoujousenUnitAnimationVO* o, int n) {
    for (int i = 0; i < n; ++i, ++g_tick) o->TickNow();
  }
  // A phased sprite answers with the picture of its current phase, any other image with its loader
  // key, and an object without an image with -1. This lets still and animated members be compared
  // by the same kind of number.
  static int Picture(const CVisualObject* o) {
    if (auto* frames = dynamic_cast<CWarPhasedSizingSprite*>(o->GetImage()))
      return frames->GetPictureId(frames->GetPhase());
    return o->GetImage() ? o->GetImage()->GetLoaderKey() : -1;
  }

  // Each twin must be declared before the CUseTwin that is given it: members are built in this
  // order and destroyed in reverse, so the twin outlives its user.
  CSiegeCastleTwin castle_;
  CUseTwin<const CSiegeCastleState> useCastle_{WarServices().siegeCastle, castle_};
  CSiegeSoundTwin sound_;
  CUseTwin<CSiegeSound> useSound_{WarServices().siegeSound, sound_};
};

// The member number is padded to two digits and the set number is not: ("OffKiheiUnit", 2, 3)
// gives CWarKoujousenOffKiheiUnitVO2_03. The result has to match the row's name exactly, or Row
// fails.
std::string Name(const char* group, int set, int member) {
  char name[80];
  std::snprintf(name, sizeof name, "CWarKoujousen%sVO%d_%02d", group, set, member);
  return name;
}

// ------------------------------------------------------------------ table

// What each row is, scene by scene, as the member tables give it.
struct Expect {
  // Full row names that share one and the same set of scenes. Members of one set that differ in a
  // single scene need an entry of their own.
  std::vector<std::string> rows;
  // Scenes in which the rows animate. This set is asked first, so it wins over the two fields
  // below.
  std::set<int> animates;
  // What the rows are in every scene that neither set names, ids outside the scene range included.
  SiegeCreateMode otherwise;
  std::set<int> still = {};  // exceptions of rows that are otherwise absent
};

// Both ends are included: ("OffKiheiUnit", 3, 4, 6) gives the three names ending in 04, 05 and 06.
std::vector<std::string> Members(const char* group, int set, int first, int last) {
  std::vector<std::string> names;
  for (int m = first; m <= last; ++m) names.push_back(Name(group, set, m));
  return names;
}
// Takes the set by value and returns the enlarged copy, so the caller's base set stays as it was.
// Both ends are included: Span(v3, 40, 44) adds five scenes.
std::set<int> Span(std::set<int> s, int first, int last) {
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}

// Written out by hand and not read from the rows, so that the rows have something independent to
// be checked against. A row added to the attackers needs a place here, and the two totals in the
// test below must rise with it.
std::vector<Expect> MemberTables() {
  const std::set<int> v2 = {1, 8, 13, 14, 15, 25, 35, 93, 98, 181, 182, 183, 193};
  std::set<int> v2dig = v2;
  // Scene 180 belongs to members 5 to 8 of the second infantry set alone; the members on either
  // side of them keep the plain v2 set.
  v2dig.insert(180);
  const std::set<int> v3 = {7, 30, 83, 88, 103, 182, 193};
  // Members 1 to 5 of the third infantry set and 1 to 3 of the third rider set have five scenes
  // more than the rest of their sets: 40 to 44 here, 45 to 49 for the riders.
  std::set<int> v3front = Span(v3, 40, 44);
  const std::set<int> kv3 = {36, 84, 89, 94, 104, 182, 193};
  std::set<int> kv3front = Span(kv3, 45, 49);
  const std::set<int> crew = {11, 22, 23, 29, 34, 39, 60, 61, 62, 63, 64, 87, 92, 97, 102, 107, 182, 187, 193};
  return {
      {{"CWarKoujousenOffHashigoUnitVO1_01"}, {}, kSiegeAbsent, {1, 13, 14, 15, 17, 18}},
      {{"CWarKoujousenOffHashigoUnitVO2_01"}, {}, kSiegeAbsent, {1, 13, 14, 15}},
      {{Name("OffShoushaUnit", 1, 1), Name("OffShoushaUnit", 5, 1)}, {7}, kSiegeAbsent},
      {{Name("OffShoushaUnit", 2, 1)}, {8}, kSiegeAbsent},
      {{Name("OffShoushaUnit", 3, 1)}, {7, 9}, kSiegeAbsent},
      {{Name("OffShoushaUnit", 4, 1)}, {10}, kSiegeAbsent},
      {Members("OffKiheiUnit", 1, 1, 5), {182, 193}, kSiegeStill},
      {Members("OffKiheiUnit", 2, 1, 7), {7, 9, 26, 31, 99, 182, 184, 193}, kSiegeStill},
      {Members("OffKiheiUnit", 3, 1, 3), kv3front, kSiegeStill},
      {Members("OffKiheiUnit", 3, 4, 6), kv3, kSiegeStill},
      {Members("OffHoheiUnit", 1, 1, 9), {1, 13, 14, 15, 182, 193}, kSiegeStill},
      {Members("OffHoheiUnit", 2, 1, 4), v2, kSiegeStill},
      {Members("OffHoheiUnit", 2, 5, 8), v2dig, kSiegeStill},
      {Members("OffHoheiUnit", 2, 9, 12), v2, kSiegeStill},
      {Members("OffHoheiUnit", 3, 1, 5), v3front, kSiegeStill},
      {Members("OffHoheiUnit", 3, 6, 9), v3, kSiegeStill},
      {{Name("OffYaUnit", 1, 1), Name("OffYaUnit", 3, 1)}, {16}, kSiegeAbsent},
      {{Name("OffYaUnit", 2, 1)}, Span({}, 50, 54), kSiegeAbsent},
      {{Name("OffIshiUnit", 1, 1)}, Span({12, 19, 20}, 55, 59), kSiegeAbsent},
      {{Name("OffHekirekishaUnit", 1, 1)},
       Span({12, 19, 20, 28, 33, 38, 86, 91, 96, 101, 106, 186}, 55, 59),
       kSiegeStill},
      {{Name("OffSeiranUnit", 1, 1), Name("OffSeiranMask", 1, 1), Name("DefNegaeriSeiranUnit", 1, 1),
        Name("DefNegaeriSeiranMask", 1, 1)},
       {},
       kSiegeStill},
      {Members("OffSeiranManUnit", 1, 1, 4), crew, kSiegeStill},
      {{Name("OffSeiranYaUnit", 1, 1)}, Span({11, 22, 23}, 60, 64), kSiegeAbsent},
      {Members("DefNegaeriSeiranManUnit", 1, 1, 3), Span({44, 49, 54, 59, 64, 193}, 103, 107), kSiegeStill},
      {{Name("DefNegaeriSeiranYaUnit", 1, 1)}, Span({}, 103, 107), kSiegeAbsent},
      {Members("OffDoheiUnit", 1, 1, 12), {7, 16, 17, 18, 177, 178, 182, 193}, kSiegeStill},
      {Members("OffDoheiUnit", 2, 1, 11), Span({10, 27, 32, 100, 182, 185, 193}, 50, 54), kSiegeStill},
      {Members("OffDoheiUnit", 3, 1, 12), {16, 37, 85, 90, 95, 105, 177, 178, 182, 193}, kSiegeStill},
      {{Name("OffNegaeriHoheiUnit", 1, 1), Name("OffNegaeriHoheiUnit", 1, 2), Name("OffNegaeriHoheiUnit", 1, 6)},
       {65, 68, 71, 193},
       kSiegeStill},
      {Members("OffNegaeriHoheiUnit", 1, 3, 5), {65, 68, 71, 74, 75, 76, 193}, kSiegeStill},
      {Members("OffNegaeriDoheiUnit", 1, 1, 6), {66, 69, 72, 77, 78, 79, 193}, kSiegeStill},
      {{Name("OffNegaeriYaUnit", 1, 1)}, {77, 78, 79}, kSiegeAbsent},
      {{Name("OffNegaeriHekirekishaUnit", 1, 1)}, {67, 70, 73, 80, 81, 82}, kSiegeStill},
      {{Name("OffNegaeriIshiUnit", 1, 1)}, {80, 81, 82}, kSiegeAbsent},
  };
}

TEST_F(SiegeAttackTest, EveryRowIsWhatItsTableSaysInEverySceneAndPassesTheCheck) {
  std::set<std::string> seen;
  for (const Expect& e : MemberTables())
    for (const std::string& name : e.rows) {
      const SiegeMemberRow& row = Row(name);
      seen.insert(name);
      // Begins and ends outside the real scenes on purpose: -1 and 194 must give the row's default
      // and not an error.
      for (int scene = -1; scene <= 194; ++scene) {
        // The order of the questions matters: animate, then still, then the default. The first
        // ladder, for example, is still in scene 17 but absent in 16, while a rider of the first
        // set animates in 182 and is still in 0.
        SiegeCreateMode want = e.animates.count(scene) ? kSiegeAnimate
                               : e.still.count(scene)  ? kSiegeStill
                                                       : e.otherwise;
        ASSERT_EQ(row.GetCreateMode(scene), want) << name << " scene " << scene;
      }
      const auto problems = CheckSiegeMemberRow(row);
      for (const auto& p : problems) ADD_FAILURE() << FormatSiegeProblem(p);
    }
  // The two totals and the loop after them work together: 123 different names were checked, the
  // game's table has 123 rows, and each of those rows was among the checked names. A row missing
  // from MemberTables therefore shows up here by name.
  EXPECT_EQ(seen.size(), 123u);
  EXPECT_EQ(GetSiegeAttackRows().size(), 123u);
  for (const SiegeMemberRow* row : GetSiegeAttackRows()) EXPECT_TRUE(seen.count(row->name)) << row->name;
}

TEST_F(SiegeAttackTest, TheCheckCatchesASlipInAnAttackersScript) {
  // A count, a length and an end point, each off by one.
  const SiegeMemberRow& ram = Row(Name("OffShoushaUnit", 1, 1));
  const SiegeMemberRow& squad = Row(Name("OffDoheiUnit", 1, 4));
  const SiegeMemberRow& turned = Row(Name("OffNegaeriHoheiUnit", 1, 3));
  const SiegeMemberRow& crew = Row(Name("OffSeiranManUnit", 1, 1));
  struct Case {
    const SiegeMemberRow* row;
    int scene;
    std::string script;
    const char* reason;
  };
  // Each script has one slip and the words its report must contain. In the first, 11 frames from
  // frame 8 reach frame 18, but 16 pictures end at 15. In the squad's, the steps last 24 + 30 + 56
  // + 55 = 165 ticks, one too many. The turned soldier's walk ends at y 103, where the written-out
  // point is 102.
  const Case cases[] = {
      {&crew, 29, "stand 960 336 0 1 0 77; stand 960 336 8 11 0 11; hold", "frames 8-18 outside a list of 16"},
      {&ram, 7, "hide 28; move 376 584 256 536 0 5 0 15; inplace 0 5 0 -1", "lasts for ever before the script"},
      {&ram, 7, "hide 28; move 376 584 256 536 0 5 0 15; hold", "3 steps where the member has 10"},
      {&squad, 17,
       "stand 700 656 0 1 0 24; move 700 656 544 584 8 7 0 30; move 544 584 544 584 8 7 -1 56;"
       "move 544 584 544 584 15 10 0 55; hold",
       "165 ticks where the member takes 164"},
      {&turned, 74, "move 676 84 667 103 0 7 0 22; sound 81 7; move 667 103 667 103 7 10 0 10; hold",
       "differs from the written-out"},
  };
  // A ready cycle may end in its never-ending step; frames past the list's
  // end are the crew's written reaction (the last picture holds) and nothing
  // else.
  EXPECT_TRUE(CheckSiegeScriptText(Row(Name("OffDoheiUnit", 1, 1)), 193, "finish; inplace 0 8 0 -1").empty());
  // Ten frames from frame 8 reach 17, which is also past the 16 pictures, yet this is accepted.
  // Compare the first case above, which has one frame more and must be reported.
  EXPECT_TRUE(CheckSiegeScriptText(crew, 29, "stand 960 336 0 1 0 77; stand 960 336 8 10 0 10; hold").empty());
  // All problems of a script are joined before the search, so a case passes when its reason is
  // among them, even if the slip causes further reports.
  for (const Case& c : cases) {
    std::string all;
    for (const auto& p : CheckSiegeScriptText(*c.row, c.scene, c.script)) all += FormatSiegeProblem(p) + "\n";
    EXPECT_NE(all.find(c.reason), std::string::npos) << c.script << "\n" << all;
  }
}

// ------------------------------------------------------------ edge cases

TEST_F(SiegeAttackTest, LaddersStandOnlyInTheirScenesAndRamsStrikeTwiceWithTheirSound) {
  auto ladder = Make("CWarKoujousenOffHashigoUnitVO1_01", 17);
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(Animated(ladder), nullptr);
  EXPECT_EQ(Picture(ladder.get()), 5880);
  EXPECT_EQ(At(ladder.get()), Pt(132, 240));
  EXPECT_EQ(ladder->GetZ(), 104);
  // Scene 17 is among the still scenes of the first ladder but not of the second, whose list ends
  // at 15, so nothing is created.
  EXPECT_EQ(Make("CWarKoujousenOffHashigoUnitVO2_01", 17), nullptr);
  // Hidden h ticks, rolling m, then two strikes: sound 28 in strike ticks 6 and 18 + p.
  struct Ram {
    // p lengthens the time between the strikes, so it delays the second sound and the end but not
    // the first sound. Ram 1 starts striking at 28 + 15 = 43, sounds at 49 and 65, and is done
    // after 28 + 15 + 30 + 4 = 77 ticks.
    int member, scene, h, m, p;
  };
  for (const Ram& r : {Ram{1, 7, 28, 15, 4}, Ram{2, 8, 14, 5, 3}, Ram{3, 9, 14, 5, 3}, Ram{4, 10, 21, 5, 3},
                       Ram{5, 7, 21, 15, 4}}) {
    // Sounds and ticks start afresh for each ram, since the expected ticks are counted from that
    // ram's creation and the whole list is compared.
    g_sounds.clear();
    g_tick = 0;
    auto ram = Make(Name("OffShoushaUnit", r.member, 1), r.scene);
    auto* a = Animated(ram);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetZ(), -1);  // first seen where the roll begins
    Ticks(a, r.h + r.m + 30 + r.p);
    const int strike = r.h + r.m;
    EXPECT_EQ(g_sounds, (std::vector<std::pair<int, int>>{{28, strike + 6}, {28, strike + 18 + r.p}}))
        << "ram " << r.member;
    EXPECT_TRUE(a->IsFinished());
  }
}

TEST_F(SiegeAttackTest, ARiderOfTheMiddleTroopRidesThroughAndVanishes) {
  auto rider = Make(Name("OffKiheiUnit", 2, 3), 9);
  auto* a = Animated(rider);
  ASSERT_NE(a, nullptr);
  // The ride is bracketed to the tick: still running and visible after 14, finished and hidden
  // after 15. The ten ticks that follow show that a finished rider doesn't come back.
  Ticks(a, 14);
  EXPECT_FALSE(a->IsFinished());
  EXPECT_EQ(At(a), Pt(618, 504));  // the last output of the second leg, short of B
  EXPECT_GE(a->GetZ(), 0);
  Ticks(a, 1);
  EXPECT_TRUE(a->IsFinished());
  EXPECT_EQ(a->GetZ(), -1);
  Ticks(a, 10);
  EXPECT_EQ(a->GetZ(), -1);
  // The front troop's third rider stands still outside its scenes.
  auto still = Make(Name("OffKiheiUnit", 1, 3), 0);
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(Picture(still.get()), 4848);
  EXPECT_EQ(At(still.get()), Pt(328, 684));
  EXPECT_EQ(still->GetZ(), 237);
  // An id outside the scenes is what any unlisted one is.
  auto outside = Make(Name("OffKiheiUnit", 1, 3), 194);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(Picture(outside.get()), 4848);
  EXPECT_EQ(Make(Name("OffShoushaUnit", 3, 1), -1), nullptr);
}

TEST_F(SiegeAttackTest, SceneThirteenIsSceneOneForTheFrontAndMiddleSquads) {
  // The sets have 9 and 12 members. The third set is left out because its tables list neither
  // scene 1 nor scene 13.
  for (int set : {1, 2})
    for (int m = 1; m <= (set == 1 ? 9 : 12); ++m) {
      const SiegeMemberRow& row = Row(Name("OffHoheiUnit", set, m));
      const SiegeSceneChoice* one = row.Choose(1, 0);
      const SiegeSceneChoice* thirteen = row.Choose(13, 0);
      ASSERT_NE(one, nullptr);
      ASSERT_NE(thirteen, nullptr);
      EXPECT_EQ(one->script.steps, thirteen->script.steps) << row.name;
      EXPECT_EQ(one->frames.ids, thirteen->frames.ids) << row.name;
    }
}

TEST_F(SiegeAttackTest, TheDiggersAndTheRearSquadsFrontFiveAloneAnimateTheirScenes) {
  CSiegeStage stage;
  stage.SetGroups({0});
  // Plays the scene anew and collects the layers of the animated objects, using the layer as the
  // mark of a member. Still objects fail the cast and drop out. GetNext also moves pos on, so it
  // must be called exactly once in each round.
  auto animatedNames = [&](int scene) {
    stage.PlayScene(scene);
    std::set<int> z;
    for (POSITION pos = stage.GetList().GetHeadPosition(); pos;)
      if (auto* a = dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(stage.GetList().GetNext(pos)))
        z.insert(a->GetLayer());
    return z;
  };
  EXPECT_EQ(animatedNames(180), (std::set<int>{168, 169, 170, 171}));  // VO2_05-VO2_08
  for (int scene = 40; scene <= 44; ++scene)
    EXPECT_EQ(animatedNames(scene), (std::set<int>{135, 136, 137, 138, 139})) << scene;  // VO3_01-VO3_05
  // Every diggers' script ends at the foot of the wall.
  stage.PlayScene(180);
  // The stage is advanced by time, 100 units to a tick, so this is 40 ticks, enough for the
  // diggers to finish.
  stage.Advance(40 * 100);
  EXPECT_TRUE(stage.AreAnimationsDone());
  for (POSITION pos = stage.GetList().GetHeadPosition(); pos;)
    if (auto* a = dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(stage.GetList().GetNext(pos))) {
      // The last output of the dig, a step short of (640, 456).
      EXPECT_NEAR(a->GetCurrentX(), 640, 3);
      EXPECT_NEAR(a->GetCurrentY(), 456, 2);
    }
}

TEST_F(SiegeAttackTest, TheFrontCrossbowSquadFinishesTogether) {
  // The numbers are the last tick at which nobody has finished yet. One tick more must finish all
  // twelve, so a script that is a tick too long or too short fails one of the two loops below.
  for (auto [scene, ticks] : {std::pair{17, 164}, {18, 168}}) {
    std::vector<std::unique_ptr<CVisualObject>> squad;
    for (int m = 1; m <= 12; ++m) squad.push_back(Make(Name("OffDoheiUnit", 1, m), scene));
    // Index 4 is member 5. The pointer is borrowed from squad and is used again after the ticks,
    // so squad must stay alive and unchanged.
    auto* five = Animated(squad[4]);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(At(five), Pt(632, 688));  // 20 pixels below its still place
    for (auto& o : squad) Ticks(Animated(o), ticks);
    for (auto& o : squad) EXPECT_FALSE(Animated(o)->IsFinished()) << scene;
    for (auto& o : squad) Ticks(Animated(o), 1);
    for (auto& o : squad) EXPECT_TRUE(Animated(o)->IsFinished()) << scene;
    if (scene == 17) {
      EXPECT_EQ(five->GetCurrentX(), -4);
    }
  }
}

TEST_F(SiegeAttackTest, ArrowsKeepTheirFlightAndOnlyTheFireVersionStrikes) {
  const SiegeMemberRow& ya = Row(Name("OffYaUnit", 2, 1));
  EXPECT_EQ(ya.Choose(52, 0)->script.steps, ya.Choose(50, 0)->script.steps);
  EXPECT_EQ(ya.Choose(52, 0)->frames.ids, ya.Choose(50, 0)->frames.ids);
  // Variant 0 ends hidden, while both nonzero ones must end on the strike picture; 3 is there to
  // show that any of them counts, not just 1.
  for (int variant : {0, 1, 3}) {
    auto arrow = Make(ya.name, 52, variant);
    auto* a = Animated(arrow);
    ASSERT_NE(a, nullptr);
    Ticks(a, 1);
    EXPECT_EQ(a->GetZ(), -1);  // waits hidden before the first shot
    // With the single tick above this makes 48 in all, the point where the flight's last position
    // is read. The 12 after it bring the member to its end at 60.
    Ticks(a, 3 * 16 - 1);
    const Pt last(a->GetCurrentX(), a->GetCurrentY());
    EXPECT_EQ(last, Pt(900, 238));  // the same flight whatever the variant
    Ticks(a, 12);
    EXPECT_TRUE(a->IsFinished());
    if (variant == 0) {
      EXPECT_EQ(a->GetZ(), -1);
    } else {
      EXPECT_EQ(Pt(a->GetCurrentX(), a->GetCurrentY()), Pt(928, 261));
      EXPECT_EQ(Picture(a), 2863);
    }
  }
  EXPECT_EQ(Make(ya.name, 0, 1), nullptr);
}

TEST_F(SiegeAttackTest, TheTowersGateStoneArcsOverItsWaypointOntoTheGate) {
  for (int variant : {0, 1}) {
    auto stone = Make(Name("OffSeiranYaUnit", 1, 1), 11, variant);
    auto* a = Animated(stone);
    ASSERT_NE(a, nullptr);
    std::vector<Pt> path;
    // The limit of 40 ticks keeps a stone that doesn't finish from hanging the test. Positions are
    // kept only while the stone is visible, so the front and back of the path are the first and
    // last places where it is seen.
    for (int tick = 0; tick < 40 && !a->IsFinished(); ++tick) {
      Ticks(a, 1);
      if (a->GetZ() != -1) path.emplace_back(a->GetCurrentX(), a->GetCurrentY());
    }
    // The waypoint has to be the exact output of some tick. A path that merely passes close to it,
    // or steps over it between two ticks, fails.
    EXPECT_NE(std::find(path.begin(), path.end(), Pt(732, 241)), path.end()) << variant;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), Pt(947, 318));
    EXPECT_EQ(path.back(), Pt(590, 458));
    EXPECT_EQ(Picture(a), variant ? 7553 : 7550);
  }
}

TEST_F(SiegeAttackTest, TheTowerSitsOutSceneTwentyFourAndTheTurnedInfantryReachTheirTargets) {
  CSiegeStage stage;
  stage.SetGroups({4, 15});
  stage.PlayScene(24);
  // The 6 are the tower, its mask and four men, the 5 the turned tower, its mask and three men.
  // Their missiles are absent in this scene and so add nothing to the count.
  EXPECT_EQ(stage.GetObjectCount(), 6 + 5 + 1);  // both towers still, no shot; the gate
  EXPECT_TRUE(stage.AreAnimationsDone());
  for (POSITION pos = stage.GetList().GetHeadPosition(); pos;)
    EXPECT_EQ(dynamic_cast<CWarKoujousenUnitAnimationVO*>(stage.GetList().GetNext(pos)), nullptr);

  // Keyed by member number; the three points belong to scenes 74, 75 and 76 in that order.
  const std::map<int, std::vector<Pt>> targets = {{3, {{667, 102}, {614, 90}, {531, 95}}},
                                                  {4, {{679, 102}, {627, 91}, {546, 94}}},
                                                  {5, {{687, 102}, {636, 93}, {558, 95}}}};
  for (const auto& [member, points] : targets)
    for (int k = 0; k < 3; ++k) {
      g_sounds.clear();
      auto figure = Make(Name("OffNegaeriHoheiUnit", 1, member), 74 + k);
      auto* a = Animated(figure);
      ASSERT_NE(a, nullptr);
      // The walk takes 22 ticks, or 34 in scene 76, then come 10 on the spot and one in which the
      // end is noticed: 33 or 45 altogether. The tick count isn't reset here, which is why only
      // the sound's number is checked below.
      Ticks(a, (k == 2 ? 34 : 22) + 10 + 1);
      EXPECT_TRUE(a->IsFinished());
      EXPECT_EQ(Pt(a->GetCurrentX(), a->GetCurrentY()), points[static_cast<std::size_t>(k)]);
      ASSERT_EQ(g_sounds.size(), 1u);
      EXPECT_EQ(g_sounds[0].first, 81);
    }
  // Members 1, 2 and 6 don't animate in scenes 74 to 76; they stand still there while 3 to 5 go
  // for the targets.
  EXPECT_EQ(Animated(Make(Name("OffNegaeriHoheiUnit", 1, 1), 74)), nullptr);
}

// ----------------------------------------------------------- scenes

// The length in ticks of a script: until it holds or runs for ever.
int ScriptTicks(const SiegeScript& s) {
  int ticks = 0;
  for (int i = 0; i < s.length; ++i) {
    const SiegeMotionStep& st = s.steps[i];
    if (st.op == kSiegeFinishHold || st.op == kSiegeFinishGoOn) break;
    if (st.op == kSiegeLayer || st.op == kSiegeSound) continue;
    if (st.ticks < 0) break;
    ticks += st.ticks;
  }
  return ticks;
}

TEST_F(SiegeAttackTest, EverySceneOfTheAttackersEndsWithinItsLongestScript) {
  CSiegeStage stage;
  stage.SetGroups(kAttacking);
  std::string text;
  for (int scene = 0; scene < kSiegeSceneCount; ++scene) {
    // Scenes where an attacking row animates; the longest script of any row
    // in them (the gate and the breach's effects included, any variant).
    bool attacking = false;
    // Asks the attackers' rows only, to pick the scenes. The longest script is then sought among
    // the rows of all members, since the stage may hold others that run longer.
    for (const SiegeMemberRow* row : GetSiegeAttackRows()) attacking |= row->GetCreateMode(scene) == kSiegeAnimate;
    if (!attacking) continue;
    int longest = 0;
    for (const SiegeMemberRow* row : GetSiegeMemberRows())
      if (row->GetCreateMode(scene) == kSiegeAnimate)
        for (int variant = 0; variant <= 1; ++variant)
          if (const SiegeSceneChoice* c = row->Choose(scene, variant))
            longest = std::max(longest, ScriptTicks(c->script));
    stage.PlayScene(scene);
    int ticks = 0;
    while (!stage.AreAnimationsDone() && ticks <= longest + 1) stage.Advance(100), ++ticks;
    // The extra tick is the one in which a member notices its end. The loop above may run to
    // longest + 2 before it gives up, so a scene that doesn't end fails here and can't hang the
    // test.
    EXPECT_LE(ticks, longest + 1) << "scene " << scene;
    text += std::to_string(scene) + ": " + std::to_string(ticks) + " (longest " + std::to_string(longest) + ")\n";
  }
  // The golden text records the exact length of each scene, so a change that stays within the
  // limit above is still noticed.
  EXPECT_EQ(tavo::test::CompareGoldenText("siege_attack_finish_ticks.txt", text), "");
}

// The seed must be set before PlayScene, so that whatever the scene draws at random is the same in
// each run. Any width other than 800 gets a height of 768.
tavo::test::RgbImage Shot(int scene, int ticks, int width, int seed) {
  const int height = width == 800 ? 600 : 768;
  tavo::win::SetScreenMode(width, height, false);
  SetRandomSeed(seed);
  CSiegeStage stage;
  stage.SetGroups(kAttacking);
  stage.PlayScene(scene);
  stage.Advance(ticks * 100);
  return SiegeStagePicture(stage, width, height);
}

// Each picture has its own golden file for each width, such as siege_attack_charge_t40_1024. The
// size is asserted first, so a shot of the wrong width stops here and isn't compared.
void ExpectPictures(const char* name, int scene, int ticks) {
  for (int width : {1024, 800}) {
    const auto shot = Shot(scene, ticks, width, 5);
    ASSERT_EQ(shot.width, width);
    EXPECT_EQ(tavo::test::CompareGolden(std::string("siege_attack_") + name + "_" + std::to_string(width), shot), "");
  }
}

TEST_F(SiegeAttackTest, TheOpeningChargeAtTickForty) { ExpectPictures("charge_t40", 1, 40); }
// The front crossbow squad needs 164 ticks in scene 17, so at tick 100 it is caught in mid-course.
TEST_F(SiegeAttackTest, TheCrossbowAdvanceAtTickHundred) { ExpectPictures("crossbow_advance_t100", 17, 100); }
// Shot sets seed 5 anew for each width, in place of the 11 from SetUp, so both pictures start from
// the same random state.
TEST_F(SiegeAttackTest, TurmoilWithTheSeedFixed) { ExpectPictures("turmoil_t30", 182, 30); }
TEST_F(SiegeAttackTest, EveryTroopReady) { ExpectPictures("ready_t5", 193, 5); }

}  // namespace siege_attack_test
