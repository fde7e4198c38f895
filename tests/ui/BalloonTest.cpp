// The balloon: its text split into title and body, its size and shadow,
// where it opens against its anchor, and closing at a click.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"
#include "ui/BalloonDlg.h"

namespace {

class BalloonTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(anchor_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 760, 100, 40, 20, nullptr, nullptr));
  }
  void TearDown() override {
    anchor_.DestroyWindow();
    DialogTest::TearDown();
  }
  CWnd anchor_;
};

TEST_F(BalloonTest, SplitsTitleAndBody) {
  struct Case {
    const char* text;
    const char* title;
    const char* body;
  } cases[] = {
      {"only a body", "", "only a body"},
      {"xTtitle only", "xTtitle only", ""},
      {"TabcMdef", "abc", "def"},
      {"preTabcMdefMore", "abc", "defMore"},
      // 'T' (0x54) and 'M' (0x4D) as second bytes of Big5 characters do not count.
      {"三仗", "", "三仗"},
  };
  for (const Case& c : cases) {
    CString title, body;
    CBalloonDlg::SplitText(c.text, &title, &body);
    EXPECT_STREQ(title, c.title) << c.text;
    EXPECT_STREQ(body, c.body) << c.text;
  }
}

TEST_F(BalloonTest, SizeShadowPlacementAndShape) {
  // Message 31000: a title of 17 bytes and a body of two lines, the longer 20 bytes.
  CRect window;
  int shadow = 0;
  std::vector<bool> onBalloon;
  WhenIdle({[&] {
              auto* b = dynamic_cast<CBalloonDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
              ASSERT_NE(b, nullptr);
              window = WindowRectOf(b->m_hWnd);
              shadow = b->GetShadowWidth();
              const int W = window.Width(), H = window.Height();
              for (POINT p : {POINT{W - 1, H - 2}, POINT{W - 1, H - 1}, POINT{W - 1, 0}, POINT{0, H - 1},
                              POINT{W - shadow - 1, H - shadow - 1}})
                onBalloon.push_back(::GetAncestorTopLevel(::WindowFromPoint({window.left + p.x, window.top + p.y})) ==
                                    b->m_hWnd);
            },
            [this] { backend_->Click(10, 500); }});
  EXPECT_TRUE(CExplanationBalloon::ShowForTitleImage(&anchor_, 164));
  // w = max(8 * 17 + 36, 8 * 20 + 10) + 10 = 182, shadow 8 - 182 % 4 = 6.
  EXPECT_EQ(shadow, 6);
  EXPECT_EQ(window.Width(), 188);
  EXPECT_EQ(window.Height(), 30 + 10 + 32 + 10 + 6);
  // Kept on the screen at the right edge, just below the anchor.
  EXPECT_EQ(window.right, 800);
  EXPECT_EQ(window.top, 120);
  // A checkerboard shadow: (x + y) odd is balloon, even is not; the corners
  // beside the shadow are open.
  EXPECT_EQ(onBalloon, (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(BalloonTest, UnknownTitleImageShowsNothing) {
  const int before = tavo::win::CountWindows();
  EXPECT_FALSE(CExplanationBalloon::ShowForTitleImage(&anchor_, 999));
  EXPECT_FALSE(CExplanationBalloon::ShowForMessage(&anchor_, -1));
  EXPECT_EQ(tavo::win::CountWindows(), before);
  EXPECT_EQ(CExplanationBalloon::FindMessage(183), 31027);
}

TEST_F(BalloonTest, ClickOnTheBalloonClosesItToo) {
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
    const CRect r = WindowRectOf(::GetActiveWindow());
    picture = ScreenPicture(r);
    backend_->Click(r.left + 20, r.top + 20);
  }});
  CBalloonDlg balloon(&anchor_, 31000, nullptr);
  EXPECT_EQ(balloon.DoModal(), IDOK);
  EXPECT_EQ(tavo::test::CompareGolden("ui_balloon", picture), "");
}

// Without a document the balloon has nowhere to keep its picture: building
// fails and nothing stays allocated (the leak check sees the rest).
TEST_F(BalloonTest, WithoutADocumentNothingIsBuiltOrKept) {
  host_.m_pDocument = nullptr;
  CBalloonDlg balloon(&anchor_, 31000, nullptr);
  CVisualObjectList list;
  EXPECT_FALSE(balloon.BuildContent(&list));
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
