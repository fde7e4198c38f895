// The defending side's siege animations on the sample data: the create
// mode of every row for every scene id, the scenes the member tables single
// out, the whole family's done test and pictures of chosen scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DIB.h"
#include "engine/Random.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/war/SiegeStagePicture.h"
#include "war/siegeanim/SiegeAnimation.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeStage.h"
#include "war/siegeanim/SiegeValidator.h"

namespace {

// Filled by the hook that SetUp puts on sound_. It sits outside the fixture so the capture-less
// lambda can reach it, and so it outlives each test; SetUp clears it, and tests that compare
// sounds clear it again just before ticking, which keeps sounds from earlier objects out of the
// list.
std::vector<std::pair<int, int>> g_sounds;  // (effect, tick) as played
// Moves only in Ticks, after each TickNow, so a sound played in an object's first tick is recorded
// as tick 0. CSiegeStage::Advance leaves it alone, so sound times mean something only for objects
// driven through Ticks.
int g_tick = 0;

// The defending groups: wall infantry, crossbowmen, catapults and the four
// turncoat groups whose rows live here.
const std::vector<int> kDefenders = {5, 6, 7, 11, 12, 13, 14};

class SiegeDefenceTest : public PlatformTest {
 protected:
  // The screen mode and the random seed outlive a single test, and the picture tests end at width
  // 800, so both are set again here before each test. A failed assertion returns from SetUp at
  // once and leaves the rest undone.
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(uitest::EnsureSampleData());
    Screen(1024);
    castle_.band = 1;
    sound_.play = [](int effect) { g_sounds.emplace_back(effect, g_tick); };
    g_sounds.clear();
    g_tick = 0;
    SetRandomSeed(11);
  }
  // Only width 800 gets height 600; any other width is paired with 768.
  static void Screen(int width) { tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false); }

  // An unknown name fails the test but still yields a reference the caller can read. The empty row
  // is static because a reference to a local would dangle, and EXPECT is used because gtest's
  // ASSERT macros need a function returning void.
  static const SiegeMemberRow& Row(const std::string& name) {
    const SiegeMemberRow* row = FindSiegeMember(name);
    EXPECT_NE(row, nullptr) << name;
    static const SiegeMemberRow kNone{};
    return row ? *row : kNone;
  }
  // The caller owns the object. An unknown name gives a null pointer besides the failure, so tests
  // check the result of Animated before they tick it.
  static std::unique_ptr<CVisualObject> Make(const std::string& name, int scene, int variant = 0) {
    const SiegeMemberRow* row = FindSiegeMember(name);
    EXPECT_NE(row, nullptr) << name;
    return std::unique_ptr<CVisualObject>(row ? CreateSiegeMember(*row, scene, variant) : nullptr);
  }
  // A still picture is not of the animation class, so the cast gives null; the tests use this to
  // tell moving members from standing ones. The result points into the object held by the
  // unique_ptr and must not outlive it.
  static CWarKoujousenIdouUnitAnimationVO* Animated(const std::unique_ptr<CVisualObject>& o) {
    return dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(o.get());
  }
  static CWarKoujousenIdouUnitAnimationVO* Animated(CVisualObject* o) {
    return dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(o);
  }
  // Gives moving and still objects one comparable number: the picture id of the current phase for
  // a phased sprite, otherwise the image's loader key, and -1 when there is no image. The object
  // itself must not be null.
  static int Picture(const CVisualObject* o) {
    if (auto* frames = dynamic_cast<CWarPhasedSizingSprite*>(o->GetImage()))
      return frames->GetPictureId(frames->GetPhase());
    return o->GetImage() ? o->GetImage()->GetLoaderKey() : -1;
  }
  // The counter rises after TickNow, not before. After Ticks(a, 10) from zero, the next tick
  // records its sounds as tick 10, which is what the expected sound lists count on.
  static void Ticks(CWarKoujousenUnitAnimationVO* o, int n) {
    for (int i = 0; i < n; ++i, ++g_tick) o->TickNow();
  }
  // GetNext returns the element at pos and moves pos on, so the loop header needs no step of its
  // own. The pointers are borrowed from the stage's list, in list order.
  static std::vector<CVisualObject*> Objects(CSiegeStage& stage) {
    std::vector<CVisualObject*> all;
    for (POSITION pos = stage.GetList().GetHeadPosition(); pos;) all.push_back(stage.GetList().GetNext(pos));
    return all;
  }
  // The member is padded to two digits as in the table: ("DefHoheiUnit", 1, 4) gives
  // CWarKoujousenDefHoheiUnitVO1_04. A wrong group shows up as a failed lookup in Row or Make.
  static std::string Name(const char* group, int set, int member) {
    char name[96];
    std::snprintf(name, sizeof name, "CWarKoujousen%sVO%d_%02d", group, set, member);
    return name;
  }

  // Each twin is declared before the CUseTwin that refers to it. Members are built in this order
  // and destroyed in reverse, so a twin exists for as long as its CUseTwin does; swapping the
  // lines would break that.
  CSiegeCastleTwin castle_;
  CUseTwin<const CSiegeCastleState> useCastle_{WarServices().siegeCastle, castle_};
  CSiegeSoundTwin sound_;
  CUseTwin<CSiegeSound> useSound_{WarServices().siegeSound, sound_};
};

// --------------------------------------------------------------- the table

// Per row, runs of scene ids -1..194 with one answer: S still, - nothing,
// A steps/frames (and /steps/frames of the fire form for a member with a
// variant).
std::string ModeTable() {
  // A row that is still from -1 to 14 and then animates in 15 with 10 steps and 4 frames gives "
  // -1-14 S; 15 A10/4;" after its name. A member with a variant appends the second pair, as in
  // A10/4/12/3.
  std::string out;
  for (const SiegeMemberRow* row : GetSiegeDefenceRows()) {
    out += row->name;
    out += ":";
    std::string last;
    int from = -1;
    // Captures by reference and writes the run held in from and last at the moment of the call, so
    // it must run before those two are changed. A run of one scene is written without the dash.
    auto flush = [&](int to) {
      out += " " + std::to_string(from) + (to > from ? "-" + std::to_string(to) : "") + " " + last + ";";
    };
    for (int scene = -1; scene <= kSiegeNoScene; ++scene) {
      std::string what;
      TAVO_GCC_FALSE_STRING_WARNINGS_OFF
      switch (row->GetCreateMode(scene)) {
        case kSiegeStill:
          what = "S";
          break;
        case kSiegeAbsent:
          what = "-";
          break;
        default:
          // Both forms go into one answer, so a change in either the plain or the fire form starts
          // a new run. A null choice is written as "none" rather than dereferenced.
          for (int variant = 0; variant <= (row->hasVariant ? 1 : 0); ++variant) {
            const SiegeSceneChoice* c = row->Choose(scene, variant);
            what +=
                (variant ? "/" : "A") +
                (c ? std::to_string(c->script.length) + "/" + std::to_string(c->frames.count) : std::string("none"));
          }
      }
      TAVO_GCC_FALSE_STRING_WARNINGS_ON
      if (scene == -1) {
        // The first id only opens a run. Flushing here would write a run with an empty answer.
        last = what, from = -1;
      } else if (what != last) {
        // The run that ends stops one id before the scene that differs, and the new run starts at
        // that scene.
        flush(scene - 1);
        last = what, from = scene;
      }
    }
    // The last run never meets a differing scene, so it has to be written after the loop.
    flush(kSiegeNoScene);
    out += "\n";
  }
  return out;
}

TEST_F(SiegeDefenceTest, EveryRowsCreateModeForEverySceneIdIsTheTablesAnswer) {
  ASSERT_EQ(GetSiegeDefenceRows().size(), 100u);
  // An empty string from the comparison means the text matches; anything else is the report of the
  // difference.
  EXPECT_EQ(tavo::test::CompareGoldenText("siege-defence-modes.txt", ModeTable()), "");
  for (const SiegeMemberRow* row : GetSiegeDefenceRows()) {
    // An id outside 0-193 answers as an id no member lists (200 is one).
    EXPECT_EQ(row->GetCreateMode(-1), row->GetCreateMode(200)) << row->name;
    EXPECT_EQ(row->GetCreateMode(kSiegeNoScene), row->GetCreateMode(200)) << row->name;
    // Arrows and stones are never still; the figures are never absent
    // outside 25, 26 and 179.
    for (int scene = -1; scene <= kSiegeNoScene; ++scene) {
      const SiegeCreateMode mode = row->GetCreateMode(scene);
      if (row->hasVariant) {
        EXPECT_NE(mode, kSiegeStill) << row->name << " in " << scene;
      }
      // The placement kind is what marks a row as a figure here, not its name, so a new row with
      // this placement falls under the check below.
      const bool figure = row->placement == kSiegePlaceInit;
      if (figure && scene != 25 && scene != 26 && scene != 179) {
        EXPECT_NE(mode, kSiegeAbsent) << row->name << " in " << scene;
      }
    }
  }
  // All problems are joined into one message, so a single run shows every broken row instead of
  // the first.
  const auto problems = CheckSiegeTable();
  std::string reasons;
  for (const auto& p : problems) reasons += FormatSiegeProblem(p) + "\n";
  EXPECT_TRUE(problems.empty()) << reasons;
}

TEST_F(SiegeDefenceTest, IdsWithoutAScriptFallBackToStandingOrToNothing) {
  // A figure asked for a script it has no own for stands ready; a missile
  // or a catapult has no step.
  const SiegeSceneChoice* c = Row("CWarKoujousenDefHoheiUnitVO1_01").Choose(100, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->script.length, 3);
  EXPECT_EQ(c->script.steps[1].op, kSiegeInPlace);
  EXPECT_EQ(c->frames.ids[0], 6096);
  ASSERT_NE(Row("CWarKoujousenDefDoheiUnitVO2_07").Choose(33, 0), nullptr);
  EXPECT_EQ(Row("CWarKoujousenDefDoheiUnitVO2_07").Choose(33, 0)->frames.ids[0], 6894);
  EXPECT_EQ(Row("CWarKoujousenDefNegaeriKiheiUnitVO1_01").Choose(88, 0)->frames.ids[0], 7244);
  for (const char* name : {"CWarKoujousenDefYaUnitVO1_01", "CWarKoujousenDefIshiUnitVO2_01",
                           "CWarKoujousenDefHekirekishaUnitVO1_01", "CWarKoujousenDefNegaeriHekirekishaUnitVO1_01",
                           "CWarKoujousenDefNegaeriIshiUnitVO1_01", "CWarKoujousenDefHoheiIshiUnitVO1_01"})
    EXPECT_EQ(Row(name).Choose(193, 0), nullptr) << name;
}

// ----------------------------------------------------------- the edge cases

TEST_F(SiegeDefenceTest, TheWallInfantryStandsStillInSceneZeroWithoutStones) {
  // Groups and wall are set before PlayScene. With group 5 alone the 45 objects are the three
  // sections of 16, 12 and 17 members, which leaves no room for a stone; the one stage is reused
  // for both scenes and must not pile up objects.
  CSiegeStage stage;
  stage.SetGroups({5});
  stage.SetWall(false);
  for (int scene : {0, 100}) {
    stage.PlayScene(scene);
    const auto all = Objects(stage);
    EXPECT_EQ(all.size(), 45u) << scene;
    for (CVisualObject* o : all) EXPECT_EQ(Animated(o), nullptr) << scene;
  }
}

TEST_F(SiegeDefenceTest, SceneTwentyTwoMakesTheWholeCentreReact) {
  CSiegeStage stage;
  stage.SetGroups({5});
  stage.SetWall(false);
  stage.PlayScene(22);
  int animated = 0;
  // The comparison adds 1 for each object that is an animation. The expected 12 equals the size of
  // section 2.
  for (CVisualObject* o : Objects(stage)) animated += Animated(o) != nullptr;
  EXPECT_EQ(animated, 12);
  auto second = Make("CWarKoujousenDefHoheiUnitVO2_02", 22);
  auto* a = Animated(second);
  ASSERT_NE(a, nullptr);
  // The member holds 6256 through tick 48, shows 6304 to 6311 on ticks 49 to 56, and finishes on
  // tick 57 with the last frame kept. The finish takes a tick of its own, which is why one more
  // tick follows the eight frames.
  Ticks(a, 48);
  EXPECT_EQ(Picture(second.get()), 6256);
  EXPECT_FALSE(a->IsFinished());
  for (int k = 0; k < 8; ++k) {
    Ticks(a, 1);
    EXPECT_EQ(Picture(second.get()), 6304 + k);
  }
  Ticks(a, 1);
  EXPECT_TRUE(a->IsFinished());
  EXPECT_EQ(Picture(second.get()), 6311);
}

TEST_F(SiegeDefenceTest, TheGroupPictureAndTheStonesOfTwentyFiveTwentySixAndTheGeneralAttack) {
  // Stones lists the stone members that must animate in the scene; one not listed must be absent.
  // With rightStill false the right section must be absent too, not animated.
  struct Case {
    int scene;
    bool rightStill;  // the right section shows its still pictures
    std::vector<std::string> stones;
  };
  const Case cases[] = {{25, false, {"CWarKoujousenDefHoheiIshiUnitVO1_01"}},
                        {26, true, {"CWarKoujousenDefHoheiIshiUnitVO1_02"}},
                        {179, true, {"CWarKoujousenDefHoheiIshiUnitVO1_01", "CWarKoujousenDefHoheiIshiUnitVO1_02"}}};
  for (const Case& c : cases) {
    for (int m = 1; m <= 16; ++m) EXPECT_EQ(Row(Name("DefHoheiUnit", 1, m)).GetCreateMode(c.scene), kSiegeStill);
    // Member 1 of section 2 carries the picture of the whole group, so the other eleven must give
    // nothing in these scenes.
    EXPECT_EQ(Row(Name("DefHoheiUnit", 2, 1)).GetCreateMode(c.scene), kSiegeAnimate);
    for (int m = 2; m <= 12; ++m) EXPECT_EQ(Row(Name("DefHoheiUnit", 2, m)).GetCreateMode(c.scene), kSiegeAbsent);
    for (int m = 1; m <= 17; ++m)
      EXPECT_EQ(Row(Name("DefHoheiUnit", 3, m)).GetCreateMode(c.scene), c.rightStill ? kSiegeStill : kSiegeAbsent);
    for (int m = 1; m <= 2; ++m) {
      const std::string name = Name("DefHoheiIshiUnit", 1, m);
      const bool flies = std::find(c.stones.begin(), c.stones.end(), name) != c.stones.end();
      EXPECT_EQ(Row(name).GetCreateMode(c.scene), flies ? kSiegeAnimate : kSiegeAbsent) << c.scene << name;
    }
    // The group picture: ten frames three times over at (496, 120) on layer 100, held.
    auto group = Make("CWarKoujousenDefHoheiUnitVO2_01", c.scene);
    auto* a = Animated(group);
    ASSERT_NE(a, nullptr);
    // Tick 1 shows frame 6416, and tick 30, the last of three passes of ten, shows 6416 + 9 =
    // 6425. Tick 31 is the finish.
    Ticks(a, 1);
    EXPECT_EQ(Picture(group.get()), 6416);
    EXPECT_EQ(a->GetLayer(), 100);
    Ticks(a, 29);
    EXPECT_EQ(Picture(group.get()), 6425);
    EXPECT_FALSE(a->IsFinished());
    Ticks(a, 1);
    EXPECT_TRUE(a->IsFinished());
  }
  // The stones fall with a sound as each leaves and lands, and end hidden.
  auto stone = Make("CWarKoujousenDefHoheiIshiUnitVO1_02", 179);
  auto* s = Animated(stone);
  ASSERT_NE(s, nullptr);
  g_sounds.clear();
  g_tick = 0;
  // The sum is 40 ticks, numbered 0 to 39: a wait of 10, three falls of 8 with pauses of 2 between
  // them, then the last landing at 38 and the finish at 39. Sound 21 therefore comes at 10, 20 and
  // 30, and sound 22 eight ticks after each.
  Ticks(s, 10 + 3 * 8 + 2 + 2 + 1 + 1);
  EXPECT_TRUE(s->IsFinished());
  EXPECT_LT(stone->GetZ(), 0);
  const std::vector<std::pair<int, int>> sounds = {{21, 10}, {22, 18}, {21, 20}, {22, 28}, {21, 30}, {22, 38}};
  EXPECT_EQ(g_sounds, sounds);
}

TEST_F(SiegeDefenceTest, TheTwoSurpriseAttackIdsOfOneGroupGiveOnePicture) {
  for (const auto& [a, b] : {std::pair{183, 188}, {184, 189}, {185, 190}, {186, 191}, {187, 192}}) {
    CSiegeStage one, two;
    one.SetGroups({5});
    two.SetGroups({5});
    one.PlayScene(a);
    two.PlayScene(b);
    // The stages are compared before they advance, so the starting state counts as tick 0. Objects
    // are matched by index, which needs both scenes to build the same number in the same order;
    // the size assertion keeps the indexing in range.
    for (int tick = 0; tick < 90; ++tick) {
      const auto x = Objects(one), y = Objects(two);
      ASSERT_EQ(x.size(), y.size());
      for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(x[i]->GetX(), y[i]->GetX()) << a << " tick " << tick;
        ASSERT_EQ(x[i]->GetY(), y[i]->GetY()) << a << " tick " << tick;
        ASSERT_EQ(x[i]->GetZ(), y[i]->GetZ()) << a << " tick " << tick;
        ASSERT_EQ(Picture(x[i]), Picture(y[i])) << a << " tick " << tick;
      }
      one.Advance(100);
      two.Advance(100);
    }
  }
  // Five sally members run, the rest of the wall stands.
  CSiegeStage stage;
  stage.SetGroups({5});
  stage.PlayScene(183);
  int animated = 0;
  for (CVisualObject* o : Objects(stage)) animated += Animated(o) != nullptr;
  EXPECT_EQ(animated, 5);
}

TEST_F(SiegeDefenceTest, TheRightFourRushAlongTheWallTopWithTheirOwnShouts) {
  // (member, scene) pairs that strike without a sound.
  const std::vector<std::pair<int, int>> silent = {{4, 65}, {4, 66}, {3, 67}};
  for (int scene = 65; scene <= 67; ++scene) {
    for (int section = 1; section <= 3; ++section)
      for (int m = 1; m <= (section == 1 ? 16 : section == 2 ? 12 : 17); ++m) {
        // Only members 1 to 4 of section 3 run; all the others, including members 5 to 17 of that
        // section, must be still.
        const bool rush = section == 3 && m <= 4;
        EXPECT_EQ(Row(Name("DefHoheiUnit", section, m)).GetCreateMode(scene), rush ? kSiegeAnimate : kSiegeStill);
      }
    for (int m = 1; m <= 4; ++m) {
      auto o = Make(Name("DefHoheiUnit", 3, m), scene);
      auto* a = Animated(o);
      ASSERT_NE(a, nullptr);
      g_sounds.clear();
      g_tick = 0;
      // Each later scene runs five ticks longer: 20, 25 and 30. In scene 65 the one shout, sound
      // 81, falls on tick 27, and the member is finished after 20 + 10 + 1 = 31 ticks.
      const int run = 20 + 5 * (scene - 65);
      Ticks(a, run + 10 + 1);
      EXPECT_TRUE(a->IsFinished());
      const bool quiet = std::find(silent.begin(), silent.end(), std::pair{m, scene}) != silent.end();
      if (quiet)
        EXPECT_TRUE(g_sounds.empty()) << m << " in " << scene;
      else
        EXPECT_EQ(g_sounds, (std::vector<std::pair<int, int>>{{81, run + 7}})) << m << " in " << scene;
    }
  }
}

TEST_F(SiegeDefenceTest, TheCatapultsFlinchAfterTheirOwnWaits) {
  struct Case {
    const char* name;
    int scene, wait, first;
  };
  for (const Case& c : {Case{"CWarKoujousenDefHekirekishaUnitVO1_01", 15, 124, 7157},
                        Case{"CWarKoujousenDefHekirekishaUnitVO2_01", 15, 112, 7186},
                        Case{"CWarKoujousenDefHekirekishaUnitVO1_01", 18, 165, 7157},
                        Case{"CWarKoujousenDefNegaeriHekirekishaUnitVO1_01", 43, 77, 7271}}) {
    auto o = Make(c.name, c.scene);
    auto* a = Animated(o);
    ASSERT_NE(a, nullptr) << c.name;
    // The picture after the wait is kept so that the very next tick can be shown to change it. For
    // the first case that is tick 125 with picture 7157, and eight more ticks bring the finish at
    // 133.
    Ticks(a, c.wait);
    const int still = Picture(o.get());
    Ticks(a, 1);
    EXPECT_NE(Picture(o.get()), still);
    EXPECT_EQ(Picture(o.get()), c.first) << c.name << " " << c.scene;
    Ticks(a, 8);
    EXPECT_TRUE(a->IsFinished());
  }
  // In 18 the centre catapult stands still.
  EXPECT_EQ(Row("CWarKoujousenDefHekirekishaUnitVO2_01").GetCreateMode(18), kSiegeStill);
}

TEST_F(SiegeDefenceTest, TheFireArrowOfThirtyBurnsWhereItLands) {
  for (int variant : {1, 2}) {
    auto o = Make("CWarKoujousenDefYaUnitVO3_01", 30, variant);
    auto* a = Animated(o);
    ASSERT_NE(a, nullptr);
    // Three flights of 16 ticks make 48. The fire then burns in place for nine ticks, showing 2861
    // to 2863 three times over, and tick 58 finishes with 2863 still visible.
    Ticks(a, 3 * (8 + 8));
    EXPECT_FALSE(a->IsFinished());
    for (int k = 0; k < 9; ++k) {
      Ticks(a, 1);
      EXPECT_EQ(a->GetCurrentX(), 863);
      EXPECT_EQ(a->GetCurrentY(), 341);
      EXPECT_EQ(Picture(o.get()), 2861 + k % 3);
    }
    Ticks(a, 1);
    EXPECT_TRUE(a->IsFinished());
    EXPECT_EQ(Picture(o.get()), 2863);
  }
  // The plain volley ends hidden.
  auto plain = Make("CWarKoujousenDefYaUnitVO3_01", 30, 0);
  // The plain form has no burning part, so two ticks after the 48 of flight are enough. A negative
  // z is how the tests recognise a hidden object.
  Ticks(Animated(plain), 3 * 16 + 2);
  EXPECT_TRUE(Animated(plain)->IsFinished());
  EXPECT_LT(plain->GetZ(), 0);
}

TEST_F(SiegeDefenceTest, TheTurncoatsChargesEndWhereTheyStrike) {
  struct Charge {
    // x and y are the position at the finish, as GetCurrentX and GetCurrentY report it.
    const char* group;
    int member, scene, x, y;
  };
  const Charge charges[] = {
      {"DefNegaeriHoheiUnit", 4, 83, 834, 308}, {"DefNegaeriHoheiUnit", 4, 84, 753, 324},
      {"DefNegaeriHoheiUnit", 4, 85, 886, 359}, {"DefNegaeriHoheiUnit", 4, 86, 892, 606},
      {"DefNegaeriHoheiUnit", 4, 87, 919, 437}, {"DefNegaeriHoheiUnit", 5, 83, 865, 319},
      {"DefNegaeriHoheiUnit", 5, 84, 774, 320}, {"DefNegaeriHoheiUnit", 5, 85, 899, 365},
      {"DefNegaeriHoheiUnit", 5, 86, 856, 612}, {"DefNegaeriHoheiUnit", 5, 87, 910, 449},
      {"DefNegaeriHoheiUnit", 6, 83, 850, 315}, {"DefNegaeriHoheiUnit", 6, 84, 794, 322},
      {"DefNegaeriHoheiUnit", 6, 85, 907, 381}, {"DefNegaeriHoheiUnit", 6, 86, 834, 634},
      {"DefNegaeriHoheiUnit", 6, 87, 902, 468}, {"DefNegaeriKiheiUnit", 3, 88, 816, 316},
      {"DefNegaeriKiheiUnit", 3, 89, 736, 332}, {"DefNegaeriKiheiUnit", 3, 90, 876, 368},
      {"DefNegaeriKiheiUnit", 3, 91, 880, 592}, {"DefNegaeriKiheiUnit", 3, 92, 924, 431},
      {"DefNegaeriKiheiUnit", 4, 88, 840, 304}, {"DefNegaeriKiheiUnit", 4, 89, 764, 320},
      {"DefNegaeriKiheiUnit", 4, 90, 900, 368}, {"DefNegaeriKiheiUnit", 4, 91, 860, 596},
      {"DefNegaeriKiheiUnit", 4, 92, 896, 448}, {"DefNegaeriKiheiUnit", 5, 88, 868, 324},
      {"DefNegaeriKiheiUnit", 5, 89, 804, 316}, {"DefNegaeriKiheiUnit", 5, 90, 912, 380},
      {"DefNegaeriKiheiUnit", 5, 91, 828, 612}, {"DefNegaeriKiheiUnit", 5, 92, 970, 423},
  };
  for (const Charge& c : charges) {
    auto o = Make(Name(c.group, 1, c.member), c.scene);
    auto* a = Animated(o);
    ASSERT_NE(a, nullptr) << c.group << c.member;
    int ticks = 0;
    // Stops on the first finished tick, so the position is read right at the end of the charge.
    // The limit of 300 turns a script that never ends into a failure instead of a hang.
    for (; !a->IsFinished() && ticks < 300; ++ticks) Ticks(a, 1);
    EXPECT_LT(ticks, 300);
    EXPECT_EQ(a->GetCurrentX(), c.x) << c.group << c.member << " in " << c.scene;
    EXPECT_EQ(a->GetCurrentY(), c.y) << c.group << c.member << " in " << c.scene;
  }
  // The others of the group stand still in those scenes.
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(Row(Name("DefNegaeriHoheiUnit", 1, m)).GetCreateMode(85), kSiegeStill);
  for (int m = 1; m <= 2; ++m) EXPECT_EQ(Row(Name("DefNegaeriKiheiUnit", 1, m)).GetCreateMode(90), kSiegeStill);
}

TEST_F(SiegeDefenceTest, AfterAnActionEveryFigureIsFinishedFromItsFirstTick) {
  CSiegeStage stage;
  stage.SetGroups(kDefenders);
  stage.SetWall(false);
  stage.PlayScene(193);
  int animated = 0;
  for (CVisualObject* o : Objects(stage)) animated += Animated(o) != nullptr;
  // 45 wall infantry, 26 crossbowmen, 17 turncoat figures; the catapults
  // stand as still pictures, no missile flies.
  EXPECT_EQ(animated, 45 + 26 + 17);
  EXPECT_EQ(stage.GetObjectCount(), 45 + 26 + 2 + 17 + 1);
  // A stage advance of 100 is one tick, and one must be enough for the done test of the whole
  // stage.
  stage.Advance(100);
  EXPECT_TRUE(stage.AreAnimationsDone());
  // ... and keep cycling their stand frames.
  auto figure = Make("CWarKoujousenDefDoheiUnitVO3_02", 193);
  auto* a = Animated(figure);
  Ticks(a, 1);
  // Being finished does not freeze the figure: the picture still moves from one frame to the next
  // on the second tick.
  const int first = Picture(figure.get());
  Ticks(a, 1);
  EXPECT_EQ(Picture(figure.get()), first + 1);
  EXPECT_TRUE(a->IsFinished());
}

// ------------------------------------------------------------ whole family

// Ticks until the object's script first finishes (op 5 or 6), or -1.
int ScriptLength(const CWarKoujousenIdouUnitAnimationVO& o) {
  int ticks = 0;
  // Adds up the ticks of the timed steps until a finish step is met, so a move of 20 and a stand
  // of 10 before the finish give 30. Other operations add no time.
  for (int i = 0; i < o.GetScriptLength(); ++i) {
    const SiegeMotionStep& step = *o.GetMotionStep(i);
    if (step.op == kSiegeFinishGoOn || step.op == kSiegeFinishHold) return ticks;
    if (step.op == kSiegeStand || step.op == kSiegeMove || step.op == kSiegeHidden || step.op == kSiegeInPlace ||
        step.op == kSiegeRandomGroup) {
      // A negative count has no fixed length, so the script is reported as never finishing.
      if (step.ticks < 0) return -1;
      ticks += step.ticks;
    }
  }
  // An empty script counts as finished at once; one with steps but no finish step gives -1.
  return o.GetScriptLength() == 0 ? 0 : -1;
}

// With every group present (whatever rows exist), each scene's done test
// comes within its longest script; the finish ticks are a golden text.
TEST_F(SiegeDefenceTest, EverySceneOfTheWholeFamilyEndsWithinItsLongestScript) {
  std::vector<int> all;
  for (int g = 0; g < 16; ++g) all.push_back(g);
  std::string text;
  for (int scene = 0; scene < kSiegeSceneCount; ++scene) {
    CSiegeStage stage;
    stage.SetGroups(all);
    // Seeding again for each scene, before PlayScene, keeps its random choices independent of the
    // scenes before it, so the golden text stays the same if a scene is added or changed
    // elsewhere.
    SetRandomSeed(5);
    stage.PlayScene(scene);
    int longest = 0;
    for (CVisualObject* o : Objects(stage))
      if (const auto* a = Animated(o)) {
        const int length = ScriptLength(*a);
        ASSERT_GE(length, 0) << "an object of scene " << scene << " never finishes";
        longest = std::max(longest, length);
      }
    int ticks = 0;
    // The finish may take one tick beyond the script length. The loop runs one further so that a
    // late scene is caught: with a longest script of 30 it gives up at 32, which fails the limit
    // of 31.
    while (!stage.AreAnimationsDone() && ticks <= longest + 1) {
      stage.Advance(100);
      ++ticks;
    }
    EXPECT_LE(ticks, longest + 1) << "scene " << scene;
    text += std::to_string(scene) + ": done at tick " + std::to_string(ticks) + ", longest script " +
            std::to_string(longest) + ", objects " + std::to_string(stage.GetObjectCount()) + "\n";
  }
  EXPECT_EQ(tavo::test::CompareGoldenText("siege-family-finish.txt", text), "");
}

// ----------------------------------------------------------------- pictures

class SiegeDefenceGoldenTest : public SiegeDefenceTest {
 protected:
  // Screen mode and seed are set before the stage is built and the scene played, so a shot depends
  // only on its arguments. The mode stays as set afterwards; the next SetUp puts 1024 back.
  static tavo::test::RgbImage Shot(int width, int scene, int variant, int ticks) {
    const int height = width == 800 ? 600 : 768;
    Screen(width);
    SetRandomSeed(3);
    CSiegeStage stage;
    stage.SetGroups(kDefenders);
    stage.PlayScene(scene, variant);
    // One tick is 100, so forty ticks advance the stage by 4000 in a single call.
    stage.Advance(ticks * 100);
    return SiegeStagePicture(stage, width, height);
  }
};

TEST_F(SiegeDefenceGoldenTest, ChosenScenesAtTickForty) {
  // The stones and the group picture; the right volley burning; the sally;
  // the turncoats' catapult.
  const std::pair<int, int> scenes[] = {{25, 0}, {30, 1}, {183, 0}, {98, 0}};
  for (const auto& [scene, variant] : scenes)
    for (int width : {1024, 800}) {
      const auto shot = Shot(width, scene, variant, 40);
      // The size is checked first, so a wrong screen mode is reported as such and not as a picture
      // difference. The golden name holds scene and width but not the variant, as in
      // siege_defence_30_t40_800, so two variants of one scene would share a picture.
      ASSERT_EQ(shot.width, width);
      EXPECT_EQ(
          tavo::test::CompareGolden("siege_defence_" + std::to_string(scene) + "_t40_" + std::to_string(width), shot),
          "");
    }
}

}  // namespace
