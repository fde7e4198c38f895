// The scene dialog: a stage scene with actors, balloons on both sides and a
// captioned portrait; overlay scenes with and without dimming; where
// balloons stand; how long texts stay; what closes the dialog.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/TheaterDlg.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

namespace {

// A step table written in the test.
class CTestScript : public CSceneScript {
 public:
  CTestScript(int stage, std::vector<int> bases) {
    m_stage = stage;
    for (std::size_t k = 0; k < bases.size() && k < kSceneActorCount; ++k) m_actorBase[k] = bases[k];
    Op(SCENE_OP_HEADER);
  }
  CTestScript& Op(int op, int wait = 0) {
    SceneStep s{};
    s.op = op;
    s.wait = wait;
    for (SceneActorStep& a : s.actor) a = {-1, 0, 0, 0};
    m_rows.push_back(s);
    m_table = m_rows;
    return *this;
  }
  CTestScript& Actor(int k, int image, int x, int y, int depth) {
    m_rows.back().actor[k] = {image, x, y, depth};
    return *this;
  }
  CTestScript& Done() { return Op(SCENE_OP_END).Op(SCENE_OP_STOP); }

 private:
  std::vector<SceneStep> m_rows;
};

struct Line {
  std::string name;
  int face;
  std::string text;
  int style;
};
class CTestDialogue : public CSceneDialogue {
 public:
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override {
    CSceneDialogue::GetLine(code, name, face, text, style);
    auto it = lines.find(code);
    if (it == lines.end()) return 0;
    name = it->second.name.c_str();
    face = it->second.face;
    text = it->second.text.c_str();
    style = it->second.style;
    return 1;
  }
  int GetCaption(int code, CString& text, int& face) override {
    CSceneDialogue::GetCaption(code, text, face);
    auto it = captions.find(code);
    if (it == captions.end()) return 0;
    text = it->second.second.c_str();
    face = it->second.first;
    return 1;
  }
  std::map<int, Line> lines;
  std::map<int, std::pair<int, std::string>> captions;
};

// Watches the dialog after every timer step.
class CWatchedTheater : public CTheaterDlg {
 public:
  using CTheaterDlg::CTheaterDlg;
  void OnTimer(UINT_PTR id) override {
    CTheaterDlg::OnTimer(id);
    if (id == kTimerId && watch && m_hWnd) watch(this);
  }
  // A patterned picture stands for the main view.
  CDIB* TakeViewSnapshot(const CRect& client) override {
    if (!patterned) return CTheaterDlg::TakeViewSnapshot(client);
    CDIB* image = CreateBlankDIB16(client.Width(), client.Height(), RGB(200, 180, 120));
    if (CDIB* stripe = CreateBlankDIB16(client.Width(), 24, RGB(40, 120, 200))) {
      for (int y = 0; y < client.Height(); y += 64) stripe->Blit(image, 0, y, client.Width(), 24, 0, 0, -1);
      stripe->Release();
    }
    return image;
  }
  int CountFlags(DWORD flags) {
    int n = 0;
    CVisualObjectList* list = GetList();
    for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) n += list->GetNext(p)->GetFlags() == flags;
    return n;
  }
  CVisualObject* Find(DWORD flags) { return FindVOByFlags(GetList(), flags); }
  std::function<void(CWatchedTheater*)> watch;
  bool patterned = false;
};

// 張飛 / 關羽 / 天子 in Big5, and short lines.
constexpr const char* kLeftName = "張飛";
constexpr const char* kRightName = "關羽";
constexpr const char* kWelcome = "歡迎來到此地！";
constexpr const char* kThanks = "多謝大人。";
constexpr const char* kDecree = "天子下詔。";

class TheaterDlgTest : public DialogTest {
 protected:
  // The stage scene of the goldens: two actors, a left line, a right line,
  // then a caption with the emperor's portrait.
  void StageScene(CTestScript& script, CTestDialogue& dialogue) {
    script.Op(SCENE_OP_ACTORS).Actor(0, 0, 420, 151, 2).Actor(1, 0, 120, 128, 2);
    script.Op(SCENE_OP_ACTORS, 100).Actor(0, 3, 410, 151, 2);
    script.Op(70).Op(71).Op(56).Op(SCENE_OP_CLEAR_ALL).Done();
    dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT | SCENE_STYLE_TOP};
    dialogue.lines[71] = {kRightName, 3620, kThanks, SCENE_STYLE_RIGHT | SCENE_STYLE_TOP};
    dialogue.captions[56] = {4240, kDecree};
  }
  // The screen when the caption's text first shows.
  tavo::test::RgbImage ShootCaption(int width, int height) {
    tavo::win::SetScreenMode(width, height, false);
    CWorldFixtureDoc world;  // the texts stay for the message wait
    CTestScript script(1195, {1087, 976});
    CTestDialogue dialogue;
    StageScene(script, dialogue);
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    tavo::test::RgbImage shot;
    dlg.watch = [&](CWatchedTheater* d) {
      if (shot.width == 0 && d->CountFlags(CTheaterDlg::kCaption) == 3 && d->Find(CTheaterDlg::kText))
        shot = ScreenPicture(CRect(0, 0, width, height));
    };
    EXPECT_EQ(dlg.DoModal(), 1);
    return shot;
  }
};

TEST_F(TheaterDlgTest, StageSceneGoldenAtBothScreenSizes) {
  const auto small = ShootCaption(800, 600);
  ASSERT_EQ(small.width, 800);
  EXPECT_EQ(tavo::test::CompareGolden("ui_theater_stage_800", small), "");
  const auto large = ShootCaption(1024, 768);
  ASSERT_EQ(large.width, 1024);
  EXPECT_EQ(tavo::test::CompareGolden("ui_theater_stage_1024", large), "");
}

// On the small screen a stage scene stands in the dark: nothing of the map
// shows above or beside the stage. On the large one the map stays behind
// the dimmer.
TEST_F(TheaterDlgTest, TheSmallScreenStageStandsInTheDark) {
  struct Case {
    int width, height;
    bool mapShows;
  };
  for (const Case c : {Case{800, 600, false}, Case{1024, 768, true}}) {
    const int width = c.width, height = c.height;
    tavo::win::SetScreenMode(width, height, false);
    CWorldFixtureDoc world;
    CTestScript script(1195, {1087, 976});
    CTestDialogue dialogue;
    StageScene(script, dialogue);
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    dlg.patterned = true;
    tavo::test::RgbImage shot;
    dlg.watch = [&](CWatchedTheater* d) {
      if (shot.width == 0 && d->Find(CTheaterDlg::kText)) shot = ScreenPicture(CRect(0, 0, width, height));
    };
    EXPECT_EQ(dlg.DoModal(), 1);
    ASSERT_EQ(shot.width, width);
    // The map's stripes and ground, dimmed, in the column left of the stage
    // between the balloons and the floor panel.
    int mapPixels = 0;
    for (int y = 200; y < height - 170; ++y)
      for (int x = 0; x < 60; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
        mapPixels += shot.pixels[i] + shot.pixels[i + 1] + shot.pixels[i + 2] > 60;
      }
    if (c.mapShows)
      EXPECT_GT(mapPixels, 1000) << width;
    else
      EXPECT_EQ(mapPixels, 0) << width;
  }
}

TEST_F(TheaterDlgTest, OverlayScenesWithAndWithoutDimming) {
  for (int dim : {1, 0}) {
    CTestScript script(-1, {});
    script.Op(70).Op(SCENE_OP_CLEAR_ALL).Done();
    CTestDialogue dialogue;
    dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    dlg.SetOverlay(dim);
    dlg.patterned = true;
    tavo::test::RgbImage shot;
    bool stageOrPanel = false;
    dlg.watch = [&](CWatchedTheater* d) {
      stageOrPanel |= d->Find(CTheaterDlg::kStage) || d->Find(CTheaterDlg::kPanel);
      if (shot.width == 0 && d->Find(CTheaterDlg::kText)) shot = ScreenPicture(CRect(0, 150, 440, 400));
    };
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_FALSE(stageOrPanel);
    ASSERT_EQ(shot.width, 440);
    EXPECT_EQ(tavo::test::CompareGolden(dim ? "ui_theater_overlay_dim" : "ui_theater_overlay_plain", shot), "");
  }
}

// On a display that refuses the stage's control a back buffer the scene
// still plays to its end: the document keeps the backdrop it was handed
// until the dialog closes, and lets it go once then.
TEST_F(TheaterDlgTest, ABackdropTheControlCannotDrawStaysTheDocumentsUntilTheSceneEnds) {
  backend_->SetRefusesWindowSections(true);
  CTestScript script(-1, {});
  script.Op(70).Op(SCENE_OP_CLEAR_ALL).Done();
  CTestDialogue dialogue;
  dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
  CWatchedTheater dlg(&script, &dialogue, nullptr);
  dlg.patterned = true;
  int width = 0;
  dlg.watch = [&](CWatchedTheater* d) {
    if (CDIB* kept = d->GetDocument()->GetBackground(CTheaterDlg::kControlId)) width = kept->GetWidth();
  };
  EXPECT_EQ(dlg.DoModal(), 1);
  backend_->SetRefusesWindowSections(false);
  EXPECT_GT(width, 0);
  EXPECT_EQ(doc_->GetBackground(CTheaterDlg::kControlId), nullptr);
}

TEST_F(TheaterDlgTest, BalloonPositionsPerStyle) {
  // Balloon 400 x 176 on the whole screen.
  struct Case {
    int width, height, style;
    CPoint expected;
  } cases[] = {
      {800, 600, SCENE_STYLE_CENTRE, {200, 212}},
      {800, 600, SCENE_STYLE_TOP, {200, 4}},
      {800, 600, SCENE_STYLE_TOP | SCENE_STYLE_LEFT, {8, 9}},
      {800, 600, SCENE_STYLE_TOP | SCENE_STYLE_RIGHT, {800 - 400 - 4, 9}},
      {800, 600, SCENE_STYLE_BOTTOM | SCENE_STYLE_LEFT, {8, 600 - 176 - 2}},
      {800, 600, SCENE_STYLE_RIGHT, {396, 212}},
      {1024, 768, SCENE_STYLE_TOP | SCENE_STYLE_RIGHT, {1024 - 400 - 64, 56}},
      {1024, 768, SCENE_STYLE_BOTTOM | SCENE_STYLE_LEFT, {68, 768 - 176 - 54}},
      {1024, 768, SCENE_STYLE_CENTRE, {312, 296}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " style " << std::hex << c.style);
    tavo::win::SetScreenMode(c.width, c.height, false);
    CTestScript script(-1, {});
    script.Done();
    CTestDialogue dialogue;
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    dlg.SetOverlay(0);
    CPoint at(-1, -1);
    dlg.watch = [&](CWatchedTheater* d) {
      if (at.x == -1) at = d->GetBalloonPosition(c.style);
    };
    dlg.DoModal();
    EXPECT_EQ(at, c.expected);
  }
}

TEST_F(TheaterDlgTest, PagesWaitByMessageSpeed) {
  CWorldFixtureDoc world;
  CGameRecord* record = world.Data().GetGameRecord();
  struct Case {
    int speed;
    bool click;
    unsigned shown;  // ms the one-page line stays
  } cases[] = {{0, false, 1500}, {15, true, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    record->SetMessageSpeed(c.speed);
    CTestScript script(-1, {});
    script.Op(70).Done();
    CTestDialogue dialogue;
    dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    dlg.SetOverlay(0);
    unsigned from = 0, to = 0;
    dlg.watch = [&](CWatchedTheater* d) {
      const bool on = d->Find(CTheaterDlg::kText) != nullptr;
      if (on && !from) {
        from = backend_->Ticks();
        using tavo::backend::InputEvent;
        if (c.click) {
          backend_->ScheduleAt(from + c.shown, InputEvent::Mouse(InputEvent::Type::MouseDown, 400, 300, 1));
          backend_->ScheduleAt(from + c.shown, InputEvent::Mouse(InputEvent::Type::MouseUp, 400, 300, 1));
        }
      }
      if (!on && from && !to) to = backend_->Ticks();
    };
    dlg.DoModal();
    ASSERT_GT(from, 0u);
    EXPECT_GE(to - from, c.shown);
    EXPECT_LE(to - from, c.shown + 20);
  }
}

TEST_F(TheaterDlgTest, FiveLineCaptionShowsThreeLinesAPage) {
  CTestScript script(-1, {});
  script.Op(56).Done();
  CTestDialogue dialogue;
  dialogue.captions[56] = {-1, "1\n2\n3\n4\n5"};
  CWatchedTheater dlg(&script, &dialogue, nullptr);
  dlg.SetOverlay(1);
  CRect panel(0, 0, 0, 0);
  int pages = 0;
  dlg.watch = [&](CWatchedTheater* d) {
    if (panel.IsRectEmpty() && d->Find(CTheaterDlg::kCaption)) {
      panel = d->Find(CTheaterDlg::kCaption)->Rect();
      pages = d->GetPagesLeft();
    }
  };
  dlg.DoModal();
  EXPECT_EQ(panel.Height(), 96);  // three lines of 16 px in the frame's steps of 24
  EXPECT_EQ(panel.Width(), 48);   // one byte wide: the smallest panel
  EXPECT_EQ(pages, 2);
}

TEST_F(TheaterDlgTest, CaptionPanelStaysInsideTheControl) {
  CTestScript script(-1, {});
  script.Op(56).Done();
  CTestDialogue dialogue;
  dialogue.captions[56] = {-1, std::string(200, 'x')};
  CWatchedTheater dlg(&script, &dialogue, nullptr);
  dlg.SetOverlay(0);
  CRect panel(0, 0, 0, 0);
  dlg.watch = [&](CWatchedTheater* d) {
    if (panel.IsRectEmpty() && d->Find(CTheaterDlg::kCaption)) panel = d->Find(CTheaterDlg::kCaption)->Rect();
  };
  dlg.DoModal();
  EXPECT_EQ(panel.Width(), 792);
  EXPECT_GE(panel.left, 0);
  EXPECT_LE(panel.right, 800);
}

TEST_F(TheaterDlgTest, SameStyleKeepsOneBalloonAndTheKeysNeverClose) {
  CTestScript script(-1, {});
  script.Op(70).Op(71).Op(SCENE_OP_PAUSE, 3000).Op(SCENE_OP_CLEAR_LEFT).Op(SCENE_OP_PAUSE, 100).Done();
  CTestDialogue dialogue;
  dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
  dialogue.lines[71] = {kLeftName, 3619, kThanks, SCENE_STYLE_LEFT};
  dialogue.SetResult(7);
  CWatchedTheater dlg(&script, &dialogue, nullptr);
  dlg.SetOverlay(1);
  int most = 0, afterClear = -1;
  bool keysSent = false;
  dlg.watch = [&](CWatchedTheater* d) {
    most = std::max(most, d->CountFlags(SCENE_STYLE_LEFT));
    if (!keysSent && d->GetPhase() == 3 && !d->Find(CTheaterDlg::kText) && d->CountFlags(SCENE_STYLE_LEFT) == 3) {
      keysSent = true;
      backend_->PressKey(VK_RETURN);
      backend_->PressKey(VK_ESCAPE);
      backend_->Click(400, 300, 2);
    }
    if (d->GetPhase() == 3 && keysSent && d->CountFlags(SCENE_STYLE_LEFT) == 0) afterClear = 0;
  };
  EXPECT_EQ(dlg.DoModal(), 7);  // only the script's end closes it, with the provider's result
  EXPECT_TRUE(keysSent);
  EXPECT_EQ(most, 3);  // balloon, portrait and name once for both lines
  EXPECT_EQ(afterClear, 0);
}

// Two quick clicks on the stage turn two pages, with either button: the
// second press of the pair comes as a double click, and counts as a click.
TEST_F(TheaterDlgTest, TwoQuickClicksTurnTwoPages) {
  CWorldFixtureDoc world;
  world.Data().GetGameRecord()->SetMessageSpeed(15);  // each page waits for a click
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    CTestScript script(-1, {});
    script.Op(56).Done();
    CTestDialogue dialogue;
    dialogue.captions[56] = {-1, "1\n2\n3\n4\n5"};  // two pages
    CWatchedTheater dlg(&script, &dialogue, nullptr);
    dlg.SetOverlay(1);
    unsigned from = 0, gone = 0;
    dlg.watch = [&](CWatchedTheater* d) {
      using tavo::backend::InputEvent;
      if (!from && d->Find(CTheaterDlg::kText)) {
        from = backend_->Ticks();
        for (unsigned at : {from + 10, from + 40}) {
          backend_->ScheduleAt(at, InputEvent::Mouse(InputEvent::Type::MouseDown, 400, 300, button));
          backend_->ScheduleAt(at, InputEvent::Mouse(InputEvent::Type::MouseUp, 400, 300, button));
        }
      }
      if (from && !gone && !d->Find(CTheaterDlg::kText)) gone = backend_->Ticks();
    };
    dlg.DoModal();
    ASSERT_GT(from, 0u);
    ASSERT_GT(gone, 0u);
    EXPECT_LE(gone - from, 60u) << "the second click was lost: the last page waited for another";
  }
}

// An envoy's greeting on the right, the host's reply on the left: while the
// host speaks, the envoy's box has nothing to say and is gone.
TEST_F(TheaterDlgTest, OnlyTheSpeakersBoxStandsOpen) {
  CTestScript script(-1, {});
  script.Op(70).Op(71).Op(72).Op(SCENE_OP_CLEAR_ALL).Done();
  CTestDialogue dialogue;
  dialogue.lines[70] = {kRightName, 3620, kThanks, SCENE_STYLE_RIGHT};
  dialogue.lines[71] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
  dialogue.lines[72] = {kRightName, 3620, kThanks, SCENE_STYLE_RIGHT};
  CWatchedTheater dlg(&script, &dialogue, nullptr);
  dlg.SetOverlay(1);
  std::vector<std::pair<int, int>> seen;  // boxes on the left and right while a text shows
  dlg.watch = [&](CWatchedTheater* d) {
    if (!d->Find(CTheaterDlg::kText)) return;
    const std::pair<int, int> now{d->CountFlags(SCENE_STYLE_LEFT), d->CountFlags(SCENE_STYLE_RIGHT)};
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  };
  dlg.DoModal();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {0, 3}}));
}

TEST_F(TheaterDlgTest, TheGamesDisplayKeepsOnlyRecentSceneCalls) {
  UseGameDialogs();
  UiServices().dialogHost = host_;
  CDocDisplay& display = *AppServices().display;
  CRecordingPresenter& record = PresenterRecord();
  for (std::size_t i = 0; i < kRecordLimit; ++i) record.Record({"older", std::nullopt});
  CTestScript script(-1, {});
  script.Op(70).Op(SCENE_OP_CLEAR_ALL).Done();
  CTestDialogue dialogue;
  dialogue.lines[70] = {kLeftName, 3619, kWelcome, SCENE_STYLE_LEFT};
  EXPECT_EQ(display.PlayScene(nullptr, &script, &dialogue, true, 0), 1);
  EXPECT_LE(record.Entries().size(), kRecordLimit);
  EXPECT_EQ(record.Lines().back(), "scene|overlay|0");
  record.ClearRecord();
  RemoveGameDialogs();
}

}  // namespace
