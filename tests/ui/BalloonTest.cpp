// The balloon: its text split into title and body, its size and shadow,
// where it opens against its anchor, and closing at a click.
#include <gtest/gtest.h>

#include <string>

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
      // An 'M' before the title marker is text, not the body marker.
      {"MapTabcMdef", "abc", "def"},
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
  // Message 31000 (開墾): a title of 4 bytes and a body of two lines, the longer 38 bytes.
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
  // w = max(8 * 4 + 36, 8 * 38 + 10) + 10 = 324, shadow 8 - 324 % 4 = 8.
  EXPECT_EQ(shadow, 8);
  EXPECT_EQ(window.Width(), 332);
  EXPECT_EQ(window.Height(), 30 + 10 + 32 + 10 + 8);
  // Kept on the screen at the right edge, just below the anchor.
  EXPECT_EQ(window.right, 800);
  EXPECT_EQ(window.top, 120);
  // A checkerboard shadow: (x + y) odd is balloon, even is not; the corners
  // beside the shadow are open.
  EXPECT_EQ(onBalloon, (std::vector<bool>{true, false, false, false, true}));
}

// The application's title font: the dialogs' 16-pixel font in bold.
class CBoldTitleHost : public CDialogHost {
 public:
  CBoldTitleHost() {
    m_bold.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, CHINESEBIG5_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr);
  }
  CFont* GetAppFont(int index) override { return index == 2 ? &m_bold : nullptr; }

 private:
  CFont m_bold;
};

// Every dialog's explanation is written (no stand-in text left) and its
// title and body, drawn in their fonts, stand inside the balloon's frame,
// and the balloon fits the smaller screen (800 x 600).
TEST_F(BalloonTest, EveryExplanationIsWrittenAndFitsItsBalloon) {
  CBoldTitleHost bold;
  bold.m_pDocument = doc_;
  useHost_.reset();
  useHost_.emplace(UiServices().dialogHost, bold);
  for (int titleImage = 123; titleImage <= 183; ++titleImage) {
    const int id = CExplanationBalloon::FindMessage(titleImage);
    if (id < 0) continue;
    CString title, body;
    CBalloonDlg::SplitText(GetMessageText(static_cast<DWORD>(id), 0), &title, &body);
    EXPECT_FALSE(title.IsEmpty()) << id;
    EXPECT_FALSE(body.IsEmpty()) << id;
    // The stand-ins the texts replaced: "畫面說明" and "這個畫面的說明".
    EXPECT_EQ(std::string(title).find("畫面說明"), std::string::npos) << id;
    EXPECT_EQ(std::string(body).find("這個畫面的說明"), std::string::npos) << id;

    CBalloonDlg balloon(&anchor_, id, nullptr);
    CVisualObjectList list;
    ASSERT_TRUE(balloon.BuildContent(&list)) << id;
    CDIB* background = doc_->GetBackground(CBalloonDlg::kControlId);
    ASSERT_NE(background, nullptr) << id;
    const int s = balloon.GetShadowWidth();
    const CRect frame(0, 0, background->GetWidth() - s, background->GetHeight() - s);
    EXPECT_LE(background->GetWidth(), 800) << id;
    EXPECT_LE(background->GetHeight(), 600) << id;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
      const CRect r = list.GetNext(pos)->Rect();
      CRect inside;
      inside.IntersectRect(r, frame);
      EXPECT_EQ(inside, r) << id << ": " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " in "
                           << frame.right << "x" << frame.bottom;
    }
    list.RemoveAll(true);
  }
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
