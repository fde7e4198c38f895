// Animated objects advance by the frame intervals that passed on the
// virtual clock; the list steps them and drops the ones that ended.
#include <gtest/gtest.h>

#include <vector>

#include "engine/AnimationVO.h"
#include "engine/GraphicManager.h"
#include "platform/backend/null/NullBackend.h"
#include "tests/support/ImageTestData.h"
#include "tests/support/VisualTestUtil.h"

namespace {
using namespace votest;

class AnimationVOTest : public ::testing::Test {
 protected:
  void SetUp() override { clock_ = &tavo::backend::null::Install(); }
  void Wait(std::uint32_t ms) { clock_->Advance(ms); }

  // An object with a 1 x n grid on a sprite of n phases.
  static CAnimationVO* Make(int n, int start = 0, int repeat = -1, int interval = 100) {
    // start is in milliseconds: a negative value puts the start in the past, a positive one delays
    // it. The caller owns the object until a list takes it.
    auto* o = new CAnimationVO(start, repeat);
    std::vector<COLORREF> colors(static_cast<std::size_t>(n), RGB(10, 20, 30));
    o->AttachPhasedImage(Phased(2, 2, colors), 1, n, 0, 0);
    o->SetInterval(static_cast<DWORD>(interval));
    return o;
  }

  tavo::backend::null::NullBackend* clock_ = nullptr;
};

TEST_F(AnimationVOTest, AdvancesByTheIntervalsThatPassed) {
  std::unique_ptr<CAnimationVO> o(Make(8));
  Wait(1000);
  EXPECT_TRUE(o->Step());  // the first step only starts the clock
  EXPECT_EQ(o->GetPhase(), 0);
  Wait(350);
  EXPECT_TRUE(o->Step());
  EXPECT_EQ(o->GetPhase(), 3);
  Wait(50);  // the remainder was dropped: 50 ms is not a frame yet
  o->Step();
  EXPECT_EQ(o->GetPhase(), 3);
  // A step too early for a frame must leave the reference time alone; the two waits of 50 ms then
  // add up to one interval and phase 3 becomes 4.
  Wait(50);
  o->Step();
  EXPECT_EQ(o->GetPhase(), 4);

  // The result is the interval now in force, not the earlier 100: 0 and 5 are both raised to 10
  // ms.
  EXPECT_EQ(o->SetInterval(0), 10u);
  EXPECT_EQ(o->SetInterval(5), 10u);
}

TEST_F(AnimationVOTest, StartOffsetsCountBackOrWait) {
  Wait(1000);
  std::unique_ptr<CAnimationVO> past(Make(8, -250));
  EXPECT_TRUE(past->Step());
  EXPECT_EQ(past->GetPhase(), 2);

  std::unique_ptr<CAnimationVO> later(Make(8, 300));
  later->Step();
  Wait(399);
  later->Step();
  EXPECT_EQ(later->GetPhase(), 0);  // 300 ms of delay plus one interval
  Wait(1);
  later->Step();
  EXPECT_EQ(later->GetPhase(), 1);
}

TEST_F(AnimationVOTest, RepeatCountsEndTheAnimationAtAWrap) {
  // An object ends at the wrap that uses up its count, and 0 acts like 1. With four phases and
  // repeat 2, steps 1 to 3 show phases 1 to 3, step 4 wraps to 0, steps 5 to 7 repeat that and
  // step 8 ends it: seven live steps.
  const struct {
    int repeat;
    int stepsAlive;  // steps of one frame that return true
  } cases[] = {{2, 7}, {0, 3}, {1, 3}};
  for (const auto& c : cases) {
    std::unique_ptr<CAnimationVO> o(Make(4, -1000000, c.repeat));
    o->Step();  // starts 65535 ms in the past: frames jump
    o.reset(Make(4, 0, c.repeat));
    o->Step();
    int alive = 0;
    for (int i = 0; i < 20; ++i) {
      Wait(100);
      if (!o->Step()) break;
      ++alive;
    }
    EXPECT_EQ(alive, c.stepsAlive) << "repeat " << c.repeat;
  }
  std::unique_ptr<CAnimationVO> endless(Make(4, 0, -1));
  endless->Step();
  for (int i = 0; i < 40; ++i) {
    Wait(100);
    ASSERT_TRUE(endless->Step());
  }
}

TEST_F(AnimationVOTest, StillObjectsAndForcedSteps) {
  std::unique_ptr<CAnimationVO> single(Make(1));
  Wait(5000);
  EXPECT_TRUE(single->Step());
  EXPECT_EQ(single->GetPhase(), 0);

  // A moving object without a grid: the phase is never reduced modulo 0.
  struct Walker : CAnimationVO {
    bool Advance(int* phase, POINT* position, int* depth, int frames) override {
      // Moving by frames and not by 1 keeps the speed when one step covers several intervals: 300
      // ms at 100 ms give x = 3.
      position->x += frames;
      return CAnimationVO::Advance(phase, position, depth, frames);
    }
  } walker;
  walker.SetInterval(100);
  walker.SetForceStep(true);
  walker.Step();
  Wait(300);
  EXPECT_TRUE(walker.Step());
  EXPECT_EQ(walker.GetX(), 3);
  EXPECT_EQ(walker.GetPhase(), CVisualObject::kNoPhase);

  std::unique_ptr<CAnimationVO> stopped(Make(4));
  stopped->SetInterval(CAnimationVO::kStopped);
  // This step starts the clock, so the 5000 ms do count as passed; it is the kStopped interval
  // that holds phase 0.
  stopped->Step();
  Wait(5000);
  stopped->Step();
  EXPECT_EQ(stopped->GetPhase(), 0);
}

TEST_F(AnimationVOTest, ListStepsDropsEndedAndHonoursSuspension) {
  // Declared before the list, so it is destroyed after it and the list's owner pointer stays
  // valid.
  CRecordingNotify owner;
  CAnimationVOList list;
  list.SetOwner(&owner);
  auto* ending = Make(2, 0, 0);
  auto* running = Make(4);
  list.Add(ending);
  list.Add(running);
  list.Add(new CVisualObject);  // not animated
  EXPECT_EQ(list.GetAnimationCount(), 2);
  // Starts both clocks; the 200 ms that follow are then two frames for each object.
  list.StepAll(false);
  Wait(200);
  EXPECT_EQ(list.Suspend(), -1);
  // A refused step must not use up the time: the forced one below still sees both frames. Those
  // carry the two-phase object past its end and the other to phase 2.
  EXPECT_EQ(list.StepAll(false), 0);
  EXPECT_EQ(running->GetPhase(), 0);
  EXPECT_EQ(list.StepAll(true), 1);  // forced: the one-shot wrapped and ended
  EXPECT_EQ(list.GetAnimationCount(), 1);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(running->GetPhase(), 2);
  EXPECT_EQ(list.Resume(), 0);
  list.RemoveAll(true);
  EXPECT_EQ(list.GetAnimationCount(), 0);
}

TEST_F(AnimationVOTest, OwnerRepaintsAndResortsThroughItsView) {
  // The notify object finds the list to re-sort through GetVOList and reports areas to repaint
  // through AddDirtyRect.
  struct View : CVODisplay {
    CVisualObjectList* GetVOList() override { return &list; }
    void AddDirtyRect(const RECT& r) override { dirty.push_back(CRect(r)); }
    CVisualObjectList list;
    std::vector<CRect> dirty;
  } view;
  CAnimationVONotify notify;
  notify.SetView(&view);
  view.list.SetOwner(&notify);
  auto* a = new CVisualObject;
  auto* b = new CVisualObject;
  a->SetImage(Solid(4, 4, 0));
  b->SetImage(Solid(4, 4, 0));
  view.list.Add(a);
  view.list.Add(b);
  view.dirty.clear();
  a->SetZ(5);  // now above b
  EXPECT_EQ(view.list.GetTail(), a);
  EXPECT_FALSE(view.dirty.empty());
  view.dirty.clear();
  b->SetPosition(10, 0);
  EXPECT_EQ(view.dirty, (std::vector<CRect>{CRect(0, 0, 4, 4), CRect(10, 0, 14, 4)}));
  // notify is destroyed before view, so the list must be emptied while its owner still exists.
  view.list.RemoveAll(true);
}

TEST_F(AnimationVOTest, DissolvingPictureShowsHoldsAndFades) {
  CAnimationVOList list;
  auto* oozy = new COozyAnimationVO;
  CDIB* picture = Solid(16, 8, RGB(200, 100, 0));
  ASSERT_TRUE(oozy->SetDIB(picture, 0, 0, 3));
  picture->Release();
  EXPECT_EQ(oozy->GetInterval(), 200u);
  EXPECT_EQ(oozy->GetZ(), 3);
  CDIB* strip = oozy->GetImage();
  EXPECT_EQ(strip->GetWidth(), 16);
  // Phase 0 is empty, phase 2 half the pixels, phase 4 all of them.
  auto shown = [&](int phase) {
    strip->SetPhase(phase);
    int n = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) n += PixelAt(strip, x, y) == To555(RGB(200, 100, 0));
    return n;
  };
  EXPECT_EQ(shown(0), 0);
  EXPECT_EQ(shown(2), 64);
  EXPECT_EQ(shown(4), 128);
  strip->SetPhase(0);

  list.Add(oozy);
  list.StepAll(false);
  std::vector<int> phases;
  for (int i = 0; i < 30 && list.GetAnimationCount(); ++i) {
    Wait(200);
    list.StepAll(false);
    // An ended object has left the list, so its pointer is read only while the list still counts
    // it.
    if (list.GetAnimationCount()) phases.push_back(oozy->GetPhase());
  }
  // Four steps in, ten more at the full picture, three out; the next step ends the object, so 17
  // phases are recorded.
  std::vector<int> expected{1, 2, 3, 4};
  expected.insert(expected.end(), 10, 4);
  expected.insert(expected.end(), {3, 2, 1});
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(list.GetCount(), 0);

  COozyAnimationVO none;
  EXPECT_FALSE(none.SetDIB(nullptr, 0, 0, 0));
}

// Pictures by id and texts dissolve the same way.
TEST_F(AnimationVOTest, DissolvingTextsAndPicturesById) {
  imagetest::BuildDataFolder({{100, imagetest::Pattern(100, 24, 12)}});
  ASSERT_TRUE(InitGraphicManager());
  COozyAnimationVO picture;
  EXPECT_FALSE(picture.SetImageId(-1, 0, 0, 0));
  EXPECT_FALSE(picture.SetImageId(CGraphicManager::kMaxId + 1, 0, 0, 0));
  ASSERT_TRUE(picture.SetImageId(100, 5, 6, 2));
  EXPECT_EQ(picture.Rect(), CRect(5, 6, 29, 18));
  EXPECT_EQ(picture.GetImage()->GetPhaseCount(), COozyAnimationVO::kPhases);

  COozyAnimationVO text;
  EXPECT_FALSE(text.SetText(nullptr, 0, 0, 0));
  text.SetFontHeight(-16);
  text.SetTextColor(RGB(255, 255, 0));
  ASSERT_TRUE(text.SetText("天下", 0, 0, 1));  // two 16-px characters, bold
  EXPECT_GE(text.GetImage()->GetWidth(), 32);
  EXPECT_EQ(text.GetPhase(), 0);
  // Fading out starts at the full phase 4, though the text still showed phase 0.
  text.StartDissolveOut();
  EXPECT_EQ(text.GetPhase(), 4);
  TermGraphicManager();
  imagetest::RemoveDataFolder();
}

}  // namespace
