// Edge scrolling of a game view over a background wider than the screen.
#include <vector>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/GraphicFactory.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/VisualTestUtil.h"

namespace {

class CWideView : public CTavoView {
  DECLARE_DYNCREATE(CWideView)
};
IMPLEMENT_DYNCREATE(CWideView, CTavoView)

using TavoViewEdges = ShellTest;

TEST_F(TavoViewEdges, CursorsStepsAndThePauseAfterTheFirstStep) {
  ASSERT_TRUE(Start({"/MW"}));  // 1024×768
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  EXPECT_TRUE(frame->SwitchView(RUNTIME_CLASS(CTavoView)));  // a base of the current view: nothing to do
  auto* view = dynamic_cast<CWideView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view, frame->FindView(RUNTIME_CLASS(CWideView)));
  view->SetEdgeScroll(1);
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1536, 960, RGB(0, 64, 0)), 0xE900);
  RECT v;
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 256);  // starts centred horizontally
  EXPECT_EQ(v.top, 0);

  const struct {
    POINT p;
    bool pressed;
    int cursor;
  } cursors[] = {
      {{5, 5}, false, 230},                               // top-left corner at the top edge: left only
      {{1020, 760}, false, 198},                          // bottom-right
      {{1020, 760}, true, 199},  {{500, 400}, false, 0},  // the middle: the arrow
      {{500, 5}, true, 0},                                // top, but already at the top
  };
  for (const auto& c : cursors) EXPECT_EQ(view->GetEdgeCursorId(c.p, c.pressed), c.cursor);

  // Held at the right edge: one step at once, a pause, then a step per pass
  // until the edge, the last one shorter.
  EXPECT_TRUE(view->UpdateCursor(POINT{1020, 400}, true));
  view->OnIdle();
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 352);
  view->OnIdle();
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 352);  // within 300 ms of the first step
  backend_->Advance(301);
  view->OnIdle();
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 448);
  view->OnIdle();
  view->GetViewRect(&v);
  EXPECT_EQ(v.right, 1536);  // the last step is shorter
  view->OnIdle();            // at the edge: only the cursor changes
  EXPECT_EQ(view->GetEdgeCursorId(POINT{1020, 400}, true), 0);
  EXPECT_FALSE(view->EdgeScrollStep(1, 96));

  view->CenterOn(POINT{3000, 10}, true);  // outside the background
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 512);
  view->CenterOn(POINT{10, 950}, true);  // near a corner: stops at the edges
  view->GetViewRect(&v);
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.bottom, 960);

  // A snapshot of part of the screen, plain and darkened.
  CDIB* plain = view->CreateSnapshot(CRect(0, 0, 64, 32), true, false, 0);
  CDIB* dark = view->CreateSnapshot(CRect(0, 0, 64, 32), true, true, 0);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(plain->GetWidth(), 64);
  const int green = (votest::PixelAt(plain, 5, 5) >> 5) & 31, darkGreen = (votest::PixelAt(dark, 5, 5) >> 5) & 31;
  EXPECT_EQ(green, 8);
  EXPECT_EQ(darkGreen, 4);
  plain->Release();
  dark->Release();

  // Switching away and back keeps the same view object.
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CTavoView)));
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  EXPECT_EQ(app_->GetTavoDoc()->GetMainView(), view);
}

// The pointer moving through the edge zones shows the zone's arrow at every
// move, not only at the first: each move is first offered the window's own
// cursor (the plain arrow), which must not win while the pointer is at an
// edge the map can scroll towards.
TEST_F(TavoViewEdges, TheEdgeCursorStaysWhileThePointerMovesInTheZone) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  auto* view = dynamic_cast<CWideView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  view->SetEdgeScroll(1);
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1536, 960, RGB(0, 64, 0)), 0xE900);
  const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
  auto edge = [](int id) { return ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(id)); };
  ASSERT_NE(edge(233), nullptr);
  const struct {
    POINT client;
    bool held;  // the left button
    HCURSOR shown;
  } moves[] = {
      {{500, 400}, false, arrow},      {{1010, 400}, false, edge(233)}, {{1012, 420}, false, edge(233)},
      {{1014, 440}, false, edge(233)}, {{1014, 440}, true, edge(235)},  {{1012, 430}, true, edge(235)},
      {{1010, 420}, true, edge(235)},  {{1010, 420}, false, edge(233)}, {{1012, 760}, false, edge(198)},
      {{1014, 758}, false, edge(198)}, {{500, 400}, false, arrow},      {{600, 300}, false, arrow},
  };
  bool held = false;
  for (const auto& m : moves) {
    POINT screen = m.client;
    view->ClientToScreen(&screen);
    if (m.held != held) backend_->MouseButton(1, m.held, screen.x, screen.y);
    held = m.held;
    backend_->MouseMove(screen.x, screen.y);
    Drain();
    const POINT last = frame->GetLastMousePos();
    ASSERT_TRUE(last.x == screen.x && last.y == screen.y);
    EXPECT_EQ(::GetCursor(), m.shown) << m.client.x << "," << m.client.y << (m.held ? " held" : "");
    EXPECT_EQ(backend_->CursorImage() != nullptr, m.shown != arrow) << m.client.x << "," << m.client.y;
  }
}

// The screen's colours as the tests read them, for a view to look at.
struct ScreenReader : PlatformTest {
  using PlatformTest::ScreenAt;
};

// The colours of a band's top line and of its middle line on the screen.
struct Look {
  COLORREF top = 0, middle = 0;
};

// A view that shows a picture of its own once it becomes the active view,
// and looks at the screen while it transitions in: at the first wipe step
// and when the wipe is over.
class CWipedView : public CTavoView {
  DECLARE_DYNCREATE(CWipedView)
 public:
  static constexpr COLORREF kPicture = RGB(0, 160, 0);
  static constexpr UINT_PTR kLook = 77;
  void OnSwitchView(int active) override {
    CTavoView::OnSwitchView(active);
    if (active) GetTavoDoc()->SetBackground(CreateBlankDIB16(1024, 768, kPicture), 0xE900);
  }
  void TransitionIn() override {
    SetTimer(kLook, 1, nullptr);  // due within the wipe's first step
    CTavoView::TransitionIn();
    after = Looks();
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_TIMER && wParam == kLook) {
      KillTimer(kLook);
      during = Looks();
      cursorDuring = ::GetCursor();
      return 0;
    }
    return CTavoView::WindowProc(msg, wParam, lParam);
  }
  Look Looks() {
    POINT top{10, 0}, middle{10, 19};  // 768 lines in 20 bands of 39
    ClientToScreen(&top);
    ClientToScreen(&middle);
    return Look{ScreenReader::ScreenAt(top.x, top.y), ScreenReader::ScreenAt(middle.x, middle.y)};
  }
  static inline Look during, after;
  static inline HCURSOR cursorDuring = nullptr;
};
IMPLEMENT_DYNCREATE(CWipedView, CTavoView)

// The new screen is uncovered band by band from the black the old one was
// wiped to: none of it is on the screen before the wipe shows it. The
// pointer moved meanwhile keeps the wait cursor.
TEST_F(TavoViewEdges, TheNewScreenIsUncoveredByTheWipe) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1024, 768, RGB(0, 0, 160)), 0xE900);
  Drain();
  CWipedView::during = CWipedView::after = {};
  CWipedView::cursorDuring = nullptr;
  POINT over{400, 300};
  app_->GetTavoDoc()->GetMainView()->ClientToScreen(&over);
  backend_->MouseMove(over.x, over.y);  // met by the first wipe's waits
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWipedView)));
  const COLORREF shown = RGB(0, 165, 0);  // the picture's green as the screen's 5 bits keep it
  EXPECT_EQ(CWipedView::during.top, RGB(0, 0, 0)) << "the band's edge is uncovered last";
  EXPECT_EQ(CWipedView::during.middle, shown) << "the band's middle is uncovered first";
  EXPECT_EQ(CWipedView::after.top, shown);
  EXPECT_EQ(CWipedView::after.middle, shown);
  EXPECT_EQ(CWipedView::cursorDuring, ::LoadCursor(nullptr, IDC_WAIT));
}

// A view copies to the screen at every animation step for the whole
// session: it keeps no record of the copies unless a test asks for one.
TEST_F(TavoViewEdges, AViewKeepsNoRecordOfItsScreenCopies) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  auto* view = dynamic_cast<CWideView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1024, 768, RGB(0, 0, 160)), 0xE900);
  for (int i = 0; i < 20; ++i) {
    view->Invalidate(FALSE);
    Drain();
  }
  POINT p{10, 10};
  view->ClientToScreen(&p);
  EXPECT_EQ(ScreenAt(p.x, p.y), RGB(0, 0, 165));
  EXPECT_TRUE(view->GetCopiedRects().empty());
}

}  // namespace

namespace {

using MainFrameViews = ShellTest;

// The view the document template makes with the frame is the frame's to
// keep, like those it makes on a switch: found again, never lost.
TEST_F(MainFrameViews, TheTemplatesFirstViewIsKeptWithTheOthers) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  CView* first = frame->FindView(RUNTIME_CLASS(CTavoView));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetParent(), frame);
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  EXPECT_EQ(frame->FindView(RUNTIME_CLASS(CTavoView)), first);
}


// A view that counts the clicks it is given.
class CClickedView : public CTavoView {
  DECLARE_DYNCREATE(CClickedView)
 public:
  void OnLButtonDown(UINT, CPoint) override { ++clicks; }
  void OnLButtonDblClk(UINT, CPoint) override { ++clicks; }
  static inline int clicks = 0;
};
IMPLEMENT_DYNCREATE(CClickedView, CTavoView)

// While the screen wipes from one view to the next nothing else runs: a
// click made then never reaches the view being left.
TEST_F(MainFrameViews, AClickDuringTheWipeNeverReachesTheViewLeft) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CClickedView)));
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1024, 768, RGB(0, 64, 0)), 0xE900);  // what the wipe copies
  CClickedView::clicks = 0;
  Drain();  // the new view is on the screen (painted and presented) before the click
  backend_->Click(400, 300);
  RunUntil([] { return CClickedView::clicks > 0; }, 100);
  ASSERT_EQ(CClickedView::clicks, 1) << "the view takes clicks while shown";
  CClickedView::clicks = 0;
  backend_->Click(400, 300);
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CWideView)));
  RunUntil([] { return false; }, 100);
  EXPECT_EQ(CClickedView::clicks, 0);
}


// A view that records the presses and releases it is given.
class CPressedView : public CTavoView {
  DECLARE_DYNCREATE(CPressedView)
 public:
  void OnLButtonDown(UINT, CPoint) override { got.push_back(WM_LBUTTONDOWN); }
  void OnLButtonDblClk(UINT, CPoint) override { got.push_back(WM_LBUTTONDBLCLK); }
  void OnLButtonUp(UINT, CPoint) override { got.push_back(WM_LBUTTONUP); }
  void OnRButtonUp(UINT, CPoint) override { got.push_back(WM_RBUTTONUP); }
  static inline std::vector<UINT> got;
};
IMPLEMENT_DYNCREATE(CPressedView, CTavoView)

// While the screen wipes, the player's presses and releases reach no view:
// a release would end a press the view never took (the main map counts a
// right release toward the end of the month), and a press dropped there is
// not the first of a double click with the player's next press.
TEST_F(MainFrameViews, PressesAndReleasesDuringTheWipeReachNoView) {
  ASSERT_TRUE(Start({"/MW"}));
  CMainFrame* frame = app_->GetMainFrame();
  ASSERT_TRUE(frame->SwitchView(RUNTIME_CLASS(CPressedView)));
  app_->GetTavoDoc()->SetBackground(CreateBlankDIB16(1024, 768, RGB(0, 64, 0)), 0xE900);  // what the wipe copies
  auto* view = dynamic_cast<CPressedView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  Drain();  // the view is on the screen
  CPressedView::got.clear();
  backend_->Click(400, 300);
  backend_->Click(400, 300, 2);
  view->TransitionOut();  // the clicks come during the wipe
  EXPECT_TRUE(CPressedView::got.empty());
  backend_->Click(400, 300);  // straight after it, within a double click's time
  Drain();
  EXPECT_EQ(CPressedView::got, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

}  // namespace
