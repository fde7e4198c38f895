// The siege animations on the sample data: frame sprites, the motion-script
// interpreter, the members' factories and the scenes of the bare stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DIB.h"
#include "engine/Random.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/war/WarTestSupport.h"
#include "war/siegeanim/SiegeAnimation.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"
#include "war/siegeanim/SiegeStage.h"
#include "world/GameData.h"
#include "world/Toshi.h"

namespace {

using Pt = std::pair<long, long>;
Pt P(long x, long y) { return {x, y}; }
Pt At(const CVisualObject* o) { return {o->GetX(), o->GetY()}; }
template <class T>
Pt At(const std::unique_ptr<T>& o) {
  return At(o.get());
}
// POINT has no equality operator, so points are turned into pairs, which the test macros can
// compare and print.
Pt Of(POINT p) { return {p.x, p.y}; }

// Kept outside the fixture because the function given to the sound twin captures nothing.
std::vector<std::pair<int, int>> g_sounds;  // (effect, tick) as played
// Ticks() raises it after each tick, so a sound played during the first tick is noted with 0.
int g_tick = 0;

class SiegeAnimTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(uitest::EnsureSampleData());
    Screen(1024);
    // Nothing is heard: each effect is noted with the tick at which the animation asked for it.
    sound_.play = [](int effect) { g_sounds.emplace_back(effect, g_tick); };
    // The globals outlive a test, so each one has to begin with an empty list and tick 0.
    g_sounds.clear();
    g_tick = 0;
    // A fixed seed makes random draws, such as the frame groups of scene 182, the same on every
    // run.
    SetRandomSeed(7);
  }
  static void Screen(int width) { tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false); }

  // The result is null for a member that has no part in the scene, which many tests expect. An
  // unknown name gives null too but also fails the test, so a misspelt name can't pass as an
  // absent member.
  static std::unique_ptr<CVisualObject> Make(const char* name, int scene, int variant = 0) {
    const SiegeMemberRow* row = FindSiegeMember(name);
    EXPECT_NE(row, nullptr) << name;
    return std::unique_ptr<CVisualObject>(row ? CreateSiegeMember(*row, scene, variant) : nullptr);
  }
  // Null for a still picture and also for an empty pointer, so callers assert on the result before
  // they tick it.
  static CWarKoujousenIdouUnitAnimationVO* Animated(const std::unique_ptr<CVisualObject>& o) {
    return dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(o.get());
  }
  // The picture an object shows now.
  static int Picture(const CVisualObject* o) {
    // A sprite with several frames is asked for the picture of its current phase, any other image
    // for its loader key. An object without an image gives -1.
    if (auto* frames = dynamic_cast<CWarPhasedSizingSprite*>(o->GetImage()))
      return frames->GetPictureId(frames->GetPhase());
    return o->GetImage() ? o->GetImage()->GetLoaderKey() : -1;
  }
  static void Ticks(CWarKoujousenUnitAnimationVO* o, int n) {
    for (int i = 0; i < n; ++i, ++g_tick) o->TickNow();
  }

  // The twins stand before the members that install them. Members are destroyed in reverse order,
  // so a twin is still alive when its use ends.
  CSiegeCastleTwin castle_;
  CUseTwin<const CSiegeCastleState> useCastle_{WarServices().siegeCastle, castle_};
  CSiegeSoundTwin sound_;
  CUseTwin<CSiegeSound> useSound_{WarServices().siegeSound, sound_};
};

// A member with a script of its own, for the interpreter's cases.
std::unique_ptr<CWarKoujousenIdouUnitAnimationVO> Scripted(const SiegeMotionStep* steps, int n, int x = 0, int y = 0) {
  // The script is set before Init. The 50 is the layer, which the interpreter tests expect back
  // from GetZ while nothing hides the object.
  auto o = std::make_unique<CWarKoujousenIdouUnitAnimationVO>();
  o->SetScript(steps, n);
  o->Init(1, x, y, 50);
  return o;
}

// -------------------------------------------------------------- sprites

TEST_F(SiegeAnimTest, FrameSpritePhasesStayInsideTheirList) {
  const int ids[] = {1710, 1711, 1712};
  CWarPhasedSizingSprite* s = LoadSiegeSpriteSequence(3, ids, true, 216);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetPhaseCount(), 3);
  EXPECT_EQ(s->m_colorKey, 0);
  struct Case {
    // The phase to start from, the phase asked for, what SetPhase answers and the phase
    // afterwards. Asking for -1 means the next one, and it wraps from 2 to 0. A number past the
    // end, or -2, answers 0x7FFF and leaves the phase alone.
    int from, ask, answer, after;
  };
  for (const Case& c :
       {Case{1, 3, 0x7FFF, 1}, Case{2, -1, 0, 0}, Case{0, -1, 1, 1}, Case{1, -2, 0x7FFF, 1}, Case{0, 2, 2, 2}}) {
    s->SetPhase(c.from);
    EXPECT_EQ(s->SetPhase(c.ask), c.answer) << c.ask;
    EXPECT_EQ(s->GetPhase(), c.after);
    EXPECT_EQ(s->GetLoaderKey(), ids[c.after]);
  }
  s->Release();
  // No frames or a picture that is not there: nothing.
  const int missing[] = {1710, 99999};
  // One missing picture is enough to refuse the whole sequence.
  EXPECT_EQ(LoadSiegeSpriteSequence(0, ids, true, 216), nullptr);
  EXPECT_EQ(LoadSiegeSpriteSequence(2, missing, true, 216), nullptr);
  EXPECT_EQ(LoadSiegeStretchedPicture(-5), nullptr);
}

// Four rows of a hundred one-byte pixels, handed out for any picture id in place of loaded
// pictures.
BYTE g_source[100 * 4];
BYTE* SourcePixels(int) { return g_source; }

TEST_F(SiegeAnimTest, AStretchedPhaseKeepsWhatFitsOfItsWholeWidthRoundedToFour) {
  // 100 columns; the last one alone is colour 9. Stretched to 80 columns
  // (78 rounded up to 4) and cut at 78, the last column is lost.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 100; ++x) g_source[y * 100 + x] = x == 99 ? 9 : static_cast<BYTE>(20 + x / 10);
  // The scales are those of the small screen: 100 * 800 / 1024 gives 78 columns and 4 * 600 / 768
  // gives 3 rows, both rounded down.
  CWarPhasedSizingStretchSprite s;
  s.SetHorizontalScale(800, 1024);
  s.SetVerticalScale(600, 768);
  const int widths[] = {100, 1}, heights[] = {4, 1}, ids[] = {1710, 1711};
  ASSERT_TRUE(s.SetFrames(2, widths, heights, ids, &SourcePixels, nullptr));
  EXPECT_EQ(s.GetWidth(), 78);
  EXPECT_EQ(s.GetHeight(), 3);
  bool lastColumnShown = false;
  for (int x = 0; x < 78; ++x) lastColumnShown |= *s.GetPixelAddress(x, 0) == 9;
  EXPECT_FALSE(lastColumnShown);
  EXPECT_EQ(*s.GetPixelAddress(0, 0), 20);
  // A one-pixel picture stays one pixel; scales are kept in range.
  EXPECT_EQ(s.SetPhase(1), 1);
  // 1 * 800 / 1024 would round down to 0, so the size is kept at 1 or more.
  EXPECT_EQ(s.GetWidth(), 1);
  EXPECT_EQ(s.GetHeight(), 1);
  // A negative factor and a zero divisor are both brought into range; the picture still loads and
  // is one column wide.
  s.SetHorizontalScale(-3, 0);
  EXPECT_EQ(s.SetPhase(0), 0);
  EXPECT_EQ(s.GetWidth(), 1);
}

TEST_F(SiegeAnimTest, APlainUnitAnimationEndsOnItsLastPhase) {
  // The phase is protected, so a small derived type sets it the way a drawn frame would.
  struct Plain : CWarKoujousenUnitAnimationVO {
    void Show(int phase) { m_phase = phase; }
  } o;
  o.SetPhaseGrid(3, 1);
  int phase = 0;
  POINT at{5, 6};
  int depth = 7;
  // Tick writes the next phase through the pointer, and Show hands it back for the following
  // round. Phases 0, 1 and 2 are shown, then 2 again, as the last one does not wrap. Place and
  // depth stay as they were passed in.
  for (int expected : {0, 1, 2, 2}) {
    o.Show(phase);
    EXPECT_EQ(o.IsFinished(), expected == 2) << expected;
    o.Tick(&phase, &at, &depth, 1);
  }
  EXPECT_EQ(phase, 2);
  EXPECT_EQ(at.x, 5);
  EXPECT_EQ(depth, 7);
}

// -------------------------------------------------------------- members

TEST_F(SiegeAnimTest, TheFirstInfantryFigureInScenesZeroThirteenAndReady) {
  for (int width : {1024, 800}) {
    Screen(width);
    auto still = Make("CWarKoujousenOffHoheiUnitVO1_01", 0);
    ASSERT_NE(still, nullptr);
    // In scene 0 the member is a plain picture, with no animation type behind it that could be
    // ticked.
    EXPECT_EQ(dynamic_cast<CWarKoujousenUnitAnimationVO*>(still.get()), nullptr);
    EXPECT_EQ(Picture(still.get()), 4408);
    EXPECT_EQ(still->GetZ(), 226);
    EXPECT_EQ(still->GetFlags(), kSiegeSceneFlags);
    if (width == 1024) {
      EXPECT_EQ(At(still), P(500, 648));
    } else {
      // 500 * 800 / 1024 = 390.6 and 648 * 600 / 768 = 506.25, both cut to whole pixels.
      EXPECT_EQ(At(still), P(390, 506));
      EXPECT_EQ(still->GetImage()->GetWidth(), 48 * 800 / 1024);
    }
  }
  Screen(1024);
  // Scene 13: stand 3 ticks, four legs, finished, holding.
  auto charge = Make("CWarKoujousenOffHoheiUnitVO1_01", 13);
  auto* c = Animated(charge);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetFrameCount(), 16);
  EXPECT_EQ(At(c), P(500, 648));
  Ticks(c, 3);
  EXPECT_EQ(At(c), P(500, 648));
  Ticks(c, 1);  // the first tick of the 31-tick leg shows its start
  EXPECT_EQ(At(c), P(500, 648));
  Ticks(c, 30);  // its last output: tick counter 30
  // The leg leads from (500, 648) to (304, 636) in 31 ticks. At counter 30 it has gone -196 * 30 /
  // 31 = -189 and -12 * 30 / 31 = -11, cut towards zero, which gives (311, 637).
  EXPECT_EQ(At(c), P(311, 637));
  Ticks(c, 1);  // the next leg shows the end point as its start
  EXPECT_EQ(At(c), P(304, 636));
  // What is left of the second leg after the tick just taken, then the third and the fourth leg.
  // The end is reached but not yet reported; that takes the next tick.
  Ticks(c, 18 + 47 + 15);
  EXPECT_FALSE(c->IsFinished());
  EXPECT_EQ(At(c), P(121, 219));
  Ticks(c, 1);
  EXPECT_TRUE(c->IsFinished());
  // A finished script that holds must freeze the frame as well as the place, however many ticks
  // follow.
  const int held = c->GetPhase();
  Ticks(c, 20);
  EXPECT_EQ(At(c), P(121, 219));
  EXPECT_EQ(c->GetPhase(), held);
  EXPECT_EQ(c->GetZ(), 226);
  // Scene 193: finished at once, cycling 4408-4415 where it stands.
  auto ready = Make("CWarKoujousenOffHoheiUnitVO1_01", 193);
  auto* r = Animated(ready);
  ASSERT_NE(r, nullptr);
  // Nine ticks show the eight pictures and then the first again, so the wrap is covered. Being
  // finished doesn't stop this cycle.
  std::vector<int> shown;
  for (int i = 0; i < 9; ++i) {
    Ticks(r, 1);
    EXPECT_TRUE(r->IsFinished());
    shown.push_back(Picture(r));
  }
  EXPECT_EQ(shown, (std::vector<int>{4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415, 4408}));
  EXPECT_EQ(At(r), P(500, 648));
  // Scene 182: groups drawn from four, each from its fifth frame on.
  auto turmoil = Make("CWarKoujousenOffHoheiUnitVO1_01", 182);
  auto* t = Animated(turmoil);
  ASSERT_NE(t, nullptr);
  Ticks(t, 1);
  // Frames come in groups of ten, so the remainder is the place within the group. It is 4, the
  // fifth frame, whichever group was drawn.
  EXPECT_EQ(t->GetPhase() % 10, 4);
  // The turmoil lasts a hundred ticks and reports its end on the one after them.
  Ticks(t, 99);
  EXPECT_FALSE(t->IsFinished());
  Ticks(t, 1);
  EXPECT_TRUE(t->IsFinished());
}

TEST_F(SiegeAnimTest, TheGateShowsTheCastleDefenceBandOfTheRunningWar) {
  // The war manager's own castle, not a test source.
  castle_.fixed = false;
  // With the twin's fixed castle switched off, the gate has to look up the defence of this world's
  // war.
  wartest::WarWorld world;
  struct Case {
    int defence, still, cracked, broken;
  };
  // The values sit at the edges of the bands: 300 is still the lowest, 301 already the middle one,
  // and 601 the highest. Each band has its own whole, cracked and broken gate.
  for (const Case& c : {Case{300, 7643, 7601, 7602}, Case{301, 7644, 7603, 7604}, Case{601, 7645, 7605, 7606}}) {
    world.War().SetCastleDefence(c.defence);
    auto gate = Make("CWarKoujousenGateVO1_01", 13);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(Picture(gate.get()), c.still) << c.defence;
    EXPECT_EQ(gate->GetZ(), 103);
    EXPECT_EQ(At(gate), P(540, 444));
    auto breaking = Make("CWarKoujousenGateVO1_01", 8);
    auto* b = Animated(breaking);
    ASSERT_NE(b, nullptr);
    std::vector<int> shown;
    // The ticks cover all stages of the breaking and a few more. A picture is noted only when it
    // changes, so the list has one entry per stage, and an extra or repeated stage would show.
    for (int i = 0; i < 27 + 15 + 4 + 3; ++i) {
      Ticks(b, 1);
      if (shown.empty() || shown.back() != Picture(b)) shown.push_back(Picture(b));
    }
    EXPECT_EQ(shown, (std::vector<int>{c.still, c.cracked, c.broken}));
    EXPECT_TRUE(b->IsFinished());
  }
  // In these scenes the gate is not created at all, not even as a still picture.
  for (int scene : {27, 28, 29, 33, 34, 183, 192}) EXPECT_EQ(Make("CWarKoujousenGateVO1_01", scene), nullptr) << scene;
}

TEST_F(SiegeAnimTest, TheMiddleSquadRunsOnTheGroundToTheGatesSillAndVanishesThere) {
  // Each figure of a gate break is last seen with its feet at the foot of
  // the gate picture and inside its width, not on the gate tower's face.
  auto gate = Make("CWarKoujousenGateVO1_01", 0);
  ASSERT_NE(gate, nullptr);
  const long gx = gate->GetX(), gy = gate->GetY();
  const long gw = gate->GetImage()->GetWidth(), gh = gate->GetImage()->GetHeight();
  // The names number the figures with two digits, so those below 10 need a zero in front.
  for (int n = 1; n <= 12; ++n) {
    const std::string name = "CWarKoujousenOffHoheiUnitVO2_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    auto figure = Make(name.c_str(), 8);
    auto* f = Animated(figure);
    ASSERT_NE(f, nullptr) << name;
    // The place is taken before each tick, while the depth still shows the figure as visible. It
    // therefore ends as the last spot where the figure was seen. The limit of 40 ticks ends the
    // loop if a figure never vanishes.
    Pt last = At(f);
    for (int i = 0; i < 40 && f->GetZ() >= 0; ++i) {
      last = At(f);
      Ticks(f, 1);
    }
    EXPECT_LT(f->GetZ(), 0) << name << " vanishes into the gate";
    const long w = f->GetImage()->GetWidth(), h = f->GetImage()->GetHeight();
    // The feet are the lower edge of the picture and the middle is half its width from the left.
    // The feet must end in the lowest quarter of the gate's height.
    const long feet = last.second + h, middle = last.first + w / 2;
    EXPECT_GE(feet, gy + gh * 3 / 4) << name << " stops with its feet at " << feet;
    EXPECT_LE(feet, gy + gh) << name;
    EXPECT_GT(middle, gx) << name;
    EXPECT_LT(middle, gx + gw) << name;
  }
}

TEST_F(SiegeAnimTest, AWallPieceOfAKindTwoCastleInBandOneFallsAsItsOwnPictures) {
  castle_.fixed = false;
  wartest::WarWorld world;
  // 450 lies in the middle band, and the castle type 2 comes from the city set for army 3. The
  // pictures thus depend on both values of the running war.
  world.War().SetCastleDefence(450);
  CToshi* city = world.Data().GetToshi(3);
  city->SetCastleType(2);
  world.War().SetArmyToshi(3, city);
  auto wall = Make("CWarKoujousenBrokenWallVO1_01", 7);
  auto* w = Animated(wall);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetZ(), -1);  // hidden while the rams strike
  std::vector<int> shown;
  for (int i = 0; i < 51 + 16 + 4 + 5; ++i) {
    Ticks(w, 1);
    // Pictures are noted only while the piece is visible, since a hidden object still has a frame
    // that would otherwise be listed.
    if (w->GetZ() >= 0 && (shown.empty() || shown.back() != Picture(w))) shown.push_back(Picture(w));
  }
  EXPECT_EQ(shown, (std::vector<int>{7620, 7622}));
  EXPECT_EQ(At(w), P(192, 384));
  EXPECT_TRUE(w->IsFinished());
  // Back to the twin's own castle, now of kind 0 and band 2. The next member is made after the
  // change and has to pick other pictures.
  castle_.fixed = true;
  castle_.kind = 0;
  castle_.band = 2;
  auto other = Make("CWarKoujousenBrokenWallVO2_01", 7);
  ASSERT_NE(Animated(other), nullptr);
  EXPECT_EQ(Animated(other)->GetFrameCount(), 3);
  Ticks(Animated(other), 45);
  EXPECT_EQ(Picture(other.get()), 7637);
  EXPECT_EQ(Make("CWarKoujousenBrokenWallVO1_01", 8), nullptr);
}

TEST_F(SiegeAnimTest, LightningOnFieldPositionSevenStandsAndVanishes) {
  for (int width : {1024, 800}) {
    Screen(width);
    auto bolt = Make("CWarKoujousenRakuraiVO1_01", 163);
    auto* b = Animated(bolt);
    ASSERT_NE(b, nullptr);
    // On the small screen 51 * 800 / 1024 = 39.8 becomes 39, and -513 * 600 / 768 = -400.8 becomes
    // -400, cut towards zero and not down.
    const auto at = width == 1024 ? P(51, -513) : P(39, -400);
    EXPECT_EQ(At(b), at);
    EXPECT_EQ(b->GetZ(), 240);
    Ticks(b, 3);
    EXPECT_EQ(b->GetZ(), 240);
    EXPECT_EQ(Picture(b), 1712);
    EXPECT_FALSE(b->IsFinished());
    // The fourth tick hides the bolt by giving it depth -1, and only the fifth reports the end.
    Ticks(b, 1);
    EXPECT_EQ(b->GetZ(), -1);
    Ticks(b, 1);
    EXPECT_TRUE(b->IsFinished());
    EXPECT_EQ(At(b), at);
    // The interpreter counts in the coordinates of the large screen, so this stays 51 in both
    // modes; only the object's own place is scaled.
    EXPECT_EQ(b->GetCurrentX(), 51);
  }
  EXPECT_EQ(Make("CWarKoujousenRakuraiVO1_02", 155), nullptr);
  EXPECT_EQ(Make("CWarKoujousenRakuraiVO1_02", 172), nullptr);
}

TEST_F(SiegeAnimTest, FiresBurnWhereTheyArePutInEveryScene) {
  const SiegeMemberRow* small = FindSiegeMember("CWarKoujousenSmallFireVO1_01");
  ASSERT_NE(small, nullptr);
  // A fire gets its place from the caller and burns alike in unrelated scenes, unlike members
  // whose row decides in which scenes they appear.
  for (int scene : {0, 57, 193}) {
    std::unique_ptr<CVisualObject> fire(CreateSiegeFire(*small, scene, 28, 211));
    auto* f = dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(fire.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(At(f), P(28, 211));
    std::vector<int> first;
    for (int i = 0; i < 4; ++i) {
      Ticks(f, 1);
      first.push_back(Picture(f));
    }
    EXPECT_EQ(first, (std::vector<int>{2861, 2862, 2863, 2861}));
    // Together with the four ticks above this makes a hundred, the whole length of the fire. The
    // next tick finishes it.
    Ticks(f, 96);
    EXPECT_FALSE(f->IsFinished());
    const int last = Picture(f);
    Ticks(f, 5);
    EXPECT_TRUE(f->IsFinished());
    EXPECT_EQ(Picture(f), last);
    // The last burning tick is number 99 counted from 0, and 99 % 3 = 0, so the first picture is
    // the one that stays.
    EXPECT_EQ(last, 2861 + 99 % 3);
  }
}

TEST_F(SiegeAnimTest, TheHoleAndItsCoverAreStillPicturesOfTheDiggingSceneOnly) {
  auto hole = Make("CWarKoujousenAnaVO1_01", 180);
  auto cover = Make("CWarKoujousenAnaMaskVO1_01", 180);
  ASSERT_NE(hole, nullptr);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(Picture(hole.get()), 5878);
  EXPECT_EQ(Picture(cover.get()), 5879);
  EXPECT_EQ(hole->GetZ(), 162);
  EXPECT_EQ(cover->GetZ(), 176);
  EXPECT_EQ(At(cover), P(640, 456));
  // Both members belong to scene 180 alone; other scenes, and a scene number below zero, give
  // nothing.
  EXPECT_EQ(Make("CWarKoujousenAnaVO1_01", 7), nullptr);
  EXPECT_EQ(Make("CWarKoujousenAnaMaskVO1_01", 194), nullptr);
  EXPECT_EQ(Make("CWarKoujousenAnaMaskVO1_01", -1), nullptr);
}

// Outside scene 13 this asks for a still picture on purpose, so the test can see that it is
// overruled for a member with variants.
SiegeCreateMode ArrowMode(int s) { return s == 13 ? kSiegeAnimate : kSiegeStill; }

TEST_F(SiegeAnimTest, AMemberWithAVariantIsNeverAStillPicture) {
  // An arrow: its fire version plays its own frames; out of its scenes it
  // is absent even where its table would give a still picture.
  static constexpr auto kFlight = SIEGE_SCRIPT("move 100 100 300 50 0 1 0 5; hold");
  static constexpr int kPlain[] = {1710};
  static constexpr int kFire[] = {1713};
  // Both choices cover scene 13 only and share one flight path. They differ in the variant, 0 or
  // 1, and in the frames that go with it.
  const SiegeSceneChoice choices[] = {{13, 13, 0, {kFlight.data(), 2}, {kPlain, 1}},
                                      {13, 13, 1, {kFlight.data(), 2}, {kFire, 1}}};
  SiegeMemberRow arrow{"CWarKoujousenTestYaUnitVO1_01", 1710, 0, 0, 200, kSiegePlaceInit, true, ArrowMode, choices};
  // The row's own function says still for scene 0, yet the answer is absent, and creation gives
  // null.
  EXPECT_EQ(arrow.GetCreateMode(0), kSiegeAbsent);
  EXPECT_EQ(std::unique_ptr<CVisualObject>(CreateSiegeMember(arrow, 0, 1)), nullptr);
  for (int variant : {0, 1}) {
    std::unique_ptr<CVisualObject> shot(CreateSiegeMember(arrow, 13, variant));
    auto* a = dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(shot.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(At(a), P(100, 100));  // placed by its script whatever the row says
    Ticks(a, 1);
    // The same script runs for both, so the picture is what tells whether the variant picked its
    // own frames.
    EXPECT_EQ(Picture(a), variant ? 1713 : 1710);
  }
}

// ------------------------------------------------------------ interpreter

TEST_F(SiegeAnimTest, SoundsPlayNowOrAfterTheirDelayAndALaterOneReplacesAWaitingOne) {
  constexpr auto script = SIEGE_SCRIPT(
      "sound 21 0; stand 0 0 0 1 0 2; sound 22 7; stand 0 0 0 1 0 3; sound 28 10; sound 81 -4; "
      "inplace 0 1 0 -1; hold");
  auto o = Scripted(script.data(), static_cast<int>(script.size()));
  Ticks(o.get(), 1);  // tick 0: 21 at once
  Ticks(o.get(), 2);  // tick 2: the stand ends, 22 waits 7
  Ticks(o.get(), 3);  // tick 5: 28 replaces 22; 81 (a negative delay) plays at once
  // Sound 28 was set at tick 5 with a delay of 10 and is heard at 15. Sound 22 would have been due
  // at tick 9 but is lost, as only one sound can wait. Sound 81 played at once and left the
  // waiting one in place.
  Ticks(o.get(), 12);
  EXPECT_EQ(g_sounds, (std::vector<std::pair<int, int>>{{21, 0}, {81, 5}, {28, 15}}));
  EXPECT_EQ(o->GetPendingSound(), -1);
}

TEST_F(SiegeAnimTest, TheInterpreterHoldsOnWhatAScriptDoesNotSay) {
  // A step that lasts no tick, a cycle of no frames, a move of no ticks and
  // a step past the script.
  constexpr auto odd = SIEGE_SCRIPT("stand 4 5 2 0 -3 2; 1 6 6 9 9 0 1 0 0; 9 0 0 0 0 0 0 0 0; stand 7 7 0 1 0 5");
  auto o = Scripted(odd.data(), static_cast<int>(odd.size()));
  Ticks(o.get(), 1);
  EXPECT_EQ(At(o), P(4, 5));
  EXPECT_EQ(o->GetCurrentX(), 4);
  Ticks(o.get(), 1);
  EXPECT_FALSE(o->IsFinished());
  Ticks(o.get(), 1);  // the move of no ticks passes; op 9 holds
  EXPECT_TRUE(o->IsFinished());
  // The interpreter stays on the unknown step, index 2, and counts as finished there.
  EXPECT_EQ(o->GetStepIndex(), 2);
  Ticks(o.get(), 3);
  // (7, 7) would mean that the step after the unknown one had run.
  EXPECT_EQ(At(o), P(4, 5));
  // No script at all: finished and still.
  auto none = Scripted(nullptr, 0, 3, 4);
  // Ticking without a script must not read a step, so a null pointer with length 0 is fine.
  Ticks(none.get(), 2);
  EXPECT_TRUE(none->IsFinished());
  // A script whose last step is not a hold stops past its end.
  constexpr auto open = SIEGE_SCRIPT("stand 1 2 0 1 0 1; finish");
  auto o2 = Scripted(open.data(), static_cast<int>(open.size()));
  Ticks(o2.get(), 4);
  EXPECT_TRUE(o2->IsFinished());
  // Two steps, so index 2 is one past the last: without a hold the interpreter stops there and
  // reads no further.
  EXPECT_EQ(o2->GetStepIndex(), 2);
  // A hidden step keeps frame and position and gives depth -1; the next
  // positional step gives the layer back.
  constexpr auto hide = SIEGE_SCRIPT("stand 6 6 0 1 0 1; hide 2; inplace 0 1 0 1; layer 77; stand 8 8 0 1 0 1; hold");
  auto h = Scripted(hide.data(), static_cast<int>(hide.size()));
  // The first tick stands and the second is the first of two hidden ones.
  Ticks(h.get(), 2);
  EXPECT_EQ(h->GetZ(), -1);
  EXPECT_EQ(At(h), P(6, 6));
  // The second hidden tick and then the inplace step, which shows the figure again on layer 50,
  // the one given by Scripted.
  Ticks(h.get(), 2);
  EXPECT_EQ(h->GetZ(), 50);
  // The layer step takes no tick of its own; its 77 shows at once with the stand that follows.
  Ticks(h.get(), 1);
  EXPECT_EQ(h->GetZ(), 77);
  EXPECT_EQ(At(h), P(8, 8));
}

TEST_F(SiegeAnimTest, SmallScreenPlacesNegativePointsTowardsZero) {
  Screen(800);
  // -10 * 800 / 1024 = -7.8 becomes -7. Rounding down would give -8 and set points left of or
  // above the screen one pixel off.
  EXPECT_EQ(Of(ScaleSiegePoint(-10, -10)), P(-7, -7));
  EXPECT_EQ(Of(ScaleSiegePoint(500, 648)), P(390, 506));
  EXPECT_EQ(Of(ScaleSiegePoint(647, -120)), P(505, -93));
  Screen(1024);
  EXPECT_EQ(Of(ScaleSiegePoint(-10, -10)), P(-10, -10));
}

// ---------------------------------------------------------------- scenes

TEST_F(SiegeAnimTest, SceneZeroShowsOnlyTheGateAndTheFires) {
  CSiegeStage stage;
  stage.PlayScene(0);
  ASSERT_EQ(stage.GetObjectCount(), 1);
  // 7643 is the whole gate of the lowest band, which the fixed castle twin has unless a test
  // changes it.
  EXPECT_EQ(Picture(static_cast<CVisualObject*>(stage.GetList().GetHead())), 7643);
  // A scene made of still pictures has nothing to wait for and is done at once.
  EXPECT_TRUE(stage.AreAnimationsDone());
  stage.SetFire(1, true);
  stage.PlayScene(0);
  // The gate and the twelve fires of the first set.
  EXPECT_EQ(stage.GetObjectCount(), 1 + 4 + 8);
  EXPECT_FALSE(stage.AreAnimationsDone());
  stage.SetFire(1, false);
  stage.SetFire(2, true);
  stage.SetWall(false);
  stage.PlayScene(0);
  // Without the wall the gate is gone too, so only the eighteen fires of the second set are
  // counted.
  EXPECT_EQ(stage.GetObjectCount(), 9 + 9);
  // A fire ticks once per 100 units and finishes on its 101st tick. 10099 stops one unit short of
  // it, and the single unit added next completes it, so time left over from one call counts in the
  // next.
  stage.Advance(100 * 100 + 99);  // a hundred ticks of fire
  EXPECT_FALSE(stage.AreAnimationsDone());
  stage.Advance(1);
  EXPECT_TRUE(stage.AreAnimationsDone());
}

TEST_F(SiegeAnimTest, TheBreachPlaysOutAndTheNextSceneReplacesIt) {
  CSiegeStage stage;
  stage.SetGroups({0, 2});
  stage.PlayScene(7);
  // The gate, both dust clouds, both wall pieces, two rams, the rear
  // infantry squad and the front crossbowmen animate; the other figures
  // stand still.
  int animated = 0;
  // GetNext moves the position on, and each successful cast adds 1 to the count.
  for (POSITION pos = stage.GetList().GetHeadPosition(); pos;)
    animated += dynamic_cast<CWarKoujousenUnitAnimationVO*>(stage.GetList().GetNext(pos)) != nullptr;
  // The gate, two dust clouds and two wall pieces make 5, then come two rams, nine infantry and
  // twelve crossbowmen. That is 28 of 72 objects; the other 44 stand still.
  EXPECT_EQ(animated, 5 + 2 + 9 + 12);
  EXPECT_EQ(stage.GetObjectCount(), 72);
  int ticks = 0;
  while (!stage.AreAnimationsDone() && ticks < 200) stage.Advance(100), ++ticks;
  // The scene is done only when its longest animation is, after 75 ticks. The limit of 200 in the
  // loop makes a scene that never ends fail here and not hang.
  EXPECT_EQ(ticks, 51 + 7 + 9 + 7 + 1);
  stage.PlayScene(193);
  // The 72 objects before were these 65 figures, the gate, two clouds, two wall pieces and two
  // rams. A new scene starts its list afresh, so the last six are gone.
  EXPECT_EQ(stage.GetObjectCount(), 65 + 1);  // every figure (ready) and the gate
  stage.Advance(100);
  // Ready figures report their end on the first tick although they go on cycling.
  EXPECT_TRUE(stage.AreAnimationsDone());
}

TEST_F(SiegeAnimTest, MonstersComeOutAtTheirOwnPace) {
  CSiegeStage stage;
  // Without the wall there is no gate, so the monster is the only object and the head of the list.
  stage.SetWall(false);
  stage.PlayMonster(174);
  ASSERT_EQ(stage.GetObjectCount(), 1);
  auto* m = dynamic_cast<CWarKoujousenIdouUnitAnimationVO*>(stage.GetList().GetHead());
  ASSERT_NE(m, nullptr);
  // The monster ticks every 160 units, not every 100. 3000 units hold 18 whole ticks, and the 200
  // that follow bring the total to 3200, which is 20.
  EXPECT_EQ(m->GetInterval(), 160u);
  EXPECT_EQ(At(m), P(352, 184));
  EXPECT_EQ(m->GetZ(), 242);
  stage.Advance(30 * 100);
  EXPECT_EQ(Picture(m), 1785);
  stage.Advance(200);
  EXPECT_TRUE(stage.AreAnimationsDone());
  EXPECT_EQ(m->GetZ(), -1);
}

TEST_F(SiegeAnimTest, UnitsFallIntoTheirSixteenGroups) {
  // A unit's group depends on its side, its mark and its kind: kind 0 attacking is group 0, but 8
  // when marked. Not every combination has a group; those without one, such as kind 2 defending,
  // and the unknown kind 8 give -1.
  struct Case {
    bool attacking, marked;
    int kind, group;
  };
  for (const Case& c :
       {Case{true, false, 0, 0},   Case{true, false, 7, 1},   Case{true, false, 4, 2},  Case{true, false, 6, 3},
        Case{true, false, 5, 4},   Case{false, false, 1, 5},  Case{false, false, 4, 6}, Case{false, false, 6, 7},
        Case{false, false, 2, -1}, Case{false, false, 5, -1}, Case{true, true, 0, 8},   Case{true, true, 4, 9},
        Case{true, true, 6, 10},   Case{true, true, 3, -1},   Case{false, true, 1, 11}, Case{false, true, 3, 12},
        Case{false, true, 4, 13},  Case{false, true, 6, 14},  Case{false, true, 5, 15}, Case{true, false, 8, -1}})
    EXPECT_EQ(GetSiegeUnitGroup(c.attacking, c.marked, c.kind), c.group) << c.kind;
  const auto& groups = GetSiegeUnitGroups();
  ASSERT_EQ(groups.size(), 16u);
  // Each id equals its place in the list, so the number from GetSiegeUnitGroup can be used
  // directly as an index.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(groups[static_cast<std::size_t>(i)].id, i);
  EXPECT_EQ(groups[0].members.front(), "CWarKoujousenOffHoheiUnitVO1_01");
  EXPECT_EQ(groups[5].members.front(), "CWarKoujousenDefHoheiUnitVO1_16");
  EXPECT_EQ(groups[5].members.size(), 47u);
  // The attacking cavalry spawn their eighteen figures: five, seven and six.
  std::vector<std::string> cavalry;
  for (const SiegeMemberRow* row : GetSiegeMemberRows())
    if (std::string_view(row->name).starts_with("CWarKoujousenOffKiheiUnitVO")) cavalry.emplace_back(row->name);
  // A copy, because names of other figures are taken out below and the shared group must stay
  // whole.
  std::vector<std::string> spawned = groups[1].members;
  spawned.erase(std::remove_if(spawned.begin(), spawned.end(),
                               [](const std::string& m) { return m.find("OffKiheiUnit") == std::string::npos; }),
                spawned.end());
  // The two tables may list the figures in different orders, so both are sorted. The comparison
  // then finds a missing, extra or repeated name.
  std::sort(cavalry.begin(), cavalry.end());
  std::sort(spawned.begin(), spawned.end());
  // Two empty lists would also be equal, so the count is checked on its own.
  EXPECT_EQ(cavalry.size(), 18u);
  EXPECT_EQ(spawned, cavalry);
}

}  // namespace
