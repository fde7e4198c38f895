// The program's own message loop on the virtual clock at the title: resting,
// it wakes only for the scene's frames, and a key is answered the moment it
// comes; the title menu's animations, moved by idle passes, keep their pace.
// A task that waited for the view's last animation goes on with no input.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/AnimationVO.h"
#include "platform/sys/Files.h"
#include "platform/sys/System.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TestServices.h"
#include "tools/ScenarioKit.h"

namespace {

using tavo::backend::InputEvent;

// What the loop had done by a moment, taken by a timer of its own.
struct Mark {
  int waits = 0, frames = 0;
  bool titleDone = false, menu = false;
};
struct Marks {
  tavo::backend::null::NullBackend* backend = nullptr;
  CTavoApp* app = nullptr;
  std::vector<Mark> taken;
} g_marks;

void TakeMark(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  Mark m;
  m.waits = g_marks.backend->Waits();
  m.frames = g_marks.backend->Frames();
  CView* view = g_marks.app->GetTavoDoc() ? g_marks.app->GetTavoDoc()->GetMainView() : nullptr;
  auto* title = dynamic_cast<CTitleView*>(view);
  m.titleDone = !title || title->IsDone();
  auto* startup = dynamic_cast<CStartupView*>(view);
  m.menu = startup && dynamic_cast<CStartupTitleMenuDlg*>(startup->GetCurrentPage());
  g_marks.taken.push_back(m);
}

class TitlePaceTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseGameDialogs();
    InstallStartup();
    AddStartupPhases(*phases_);
    // The base scenario: without it the start-up ends after the title.
    const auto file = tavo::tool::BuildScenarioFile(0, 7);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", file));
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
};

TEST_F(TitlePaceTest, TheTitleAtRestWakesForItsFramesAndAnswersAKeyAtOnce) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  auto title = [&] { return dynamic_cast<CTitleView*>(app_->GetTavoDoc()->GetMainView()); };
  ASSERT_TRUE(RunUntil([&] { return title() && !title()->IsDone(); }, 5000));
  g_marks = Marks{backend_, app_.get(), {}};
  // Marks after a still second and a second later; the key; then two
  // marks a second apart over the title menu; then the end.
  const DWORD t0 = backend_->Ticks();
  for (UINT at : {1500u, 2500u, 2701u, 4000u, 5000u}) ::SetTimer(nullptr, 0, at, &TakeMark);
  backend_->ScheduleAt(t0 + 2700, [] {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = VK_SPACE;
    return e;
  }());
  backend_->ScheduleAt(t0 + 2700, [] {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = VK_SPACE;
    return e;
  }());
  backend_->ScheduleAt(t0 + 5100, InputEvent::Of(InputEvent::Type::Terminate));
  app_->Run();
  ASSERT_EQ(g_marks.taken.size(), 5u);
  const Mark& rest0 = g_marks.taken[0];
  const Mark& rest1 = g_marks.taken[1];
  // The scene moves four times a second: four frames, and a wakeup for each
  // (the mark's own timer one more), not a heartbeat's sixty.
  EXPECT_GE(rest1.frames - rest0.frames, 3);
  EXPECT_LE(rest1.waits - rest0.waits, 6);
  EXPECT_FALSE(rest1.titleDone);
  // One millisecond after the key the title has ended.
  EXPECT_TRUE(g_marks.taken[2].titleDone);
  // The title menu's clouds and bird move on idle passes: the heartbeat
  // beats for them.
  const Mark& menu0 = g_marks.taken[3];
  const Mark& menu1 = g_marks.taken[4];
  EXPECT_TRUE(menu0.menu);
  EXPECT_GE(menu1.frames - menu0.frames, 30) << "frames a second over the title menu";
  std::printf("title at rest: %d waits, %d frames a second; title menu: %d waits, %d frames a second\n",
              rest1.waits - rest0.waits, rest1.frames - rest0.frames, menu1.waits - menu0.waits,
              menu1.frames - menu0.frames);
}

// In place of the title: waits for an animation of the view that changes
// nothing on the screen, then goes on a step at a time, as a siege order
// does once its scene is over.
int g_afterScene = 0;
class CAfterSceneTask : public CGameProcess {
 public:
  explicit CAfterSceneTask(CTask* parent) : CGameProcess(parent) {}
  void Run() override {
    auto* view = dynamic_cast<CTavoView*>(GetView());
    if (!view) return;
    if (m_state == 0) {
      auto* unseen = new CAnimationVO(0, 2);  // two cycles of two frames, no picture
      unseen->SetPhaseGrid(2, 1);
      unseen->SetInterval(700);
      view->GetVOList()->Add(unseen);
      m_state = 1;
    } else if (m_state == 1) {
      if (view->NextFrameTick(::GetTickCount()) == CAnimationVO::kNever) m_state = 2;
    } else if (g_afterScene < 10) {
      ++g_afterScene;
    }
  }

 private:
  int m_state = 0;
};
CTask* MakeAfterScene(CTask* parent) { return new CAfterSceneTask(parent); }

TEST_F(TitlePaceTest, ATaskWaitingForTheViewsLastAnimationGoesOnWithoutInput) {
  g_afterScene = 0;
  phases_->Add(SequencePhase::Title, &MakeAfterScene);
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  backend_->ScheduleAt(backend_->Ticks() + 8000, InputEvent::Of(InputEvent::Type::Terminate));
  app_->Run();
  EXPECT_EQ(g_afterScene, 10) << "steps taken after the animation ended";
}

}  // namespace
