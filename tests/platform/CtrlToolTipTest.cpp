// Tooltips on windows with texts by callback, and image lists.
#include <cstring>
#include <string>

#include "platform/mfc/Controls.h"
#include "tests/platform/CtrlTestSupport.h"

namespace ctrltest {
namespace {

// A dialog-like parent that answers TTN_NEEDTEXT with a text of `length` bytes.
class CTipHost : public CWnd {
 public:
  BOOL OnNotify(WPARAM, LPARAM lp, LRESULT* result) override {
    auto* di = reinterpret_cast<NMTTDISPINFO*>(lp);
    if (di->hdr.code != TTN_NEEDTEXT) return FALSE;
    asked = reinterpret_cast<HWND>(di->hdr.idFrom);
    std::memset(di->szText, 'x', sizeof di->szText);  // fills the buffer to its last byte
    if (length < static_cast<int>(sizeof di->szText)) di->szText[length] = '\0';
    *result = 0;
    return TRUE;
  }
  HWND asked = nullptr;
  int length = 10;
};

class CtrlToolTip : public CtrlTest {
 protected:
  void SetUp() override {
    CtrlTest::SetUp();
    ASSERT_TRUE(host_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    button_ = MakeControl(host_.m_hWnd, WC_BUTTON, "b", BS_PUSHBUTTON, 20, 20, 80, 30, 1);
    ASSERT_TRUE(tip_.Create(&host_, TTS_ALWAYSTIP));
    ASSERT_TRUE(tip_.AddTool(CWnd::FromHandle(button_)));
  }
  void TearDown() override {
    tip_.DestroyWindow();
    host_.DestroyWindow();
    CtrlTest::TearDown();
  }
  // Moves the pointer over a window, relaying the move as a dialog does.
  void Hover(HWND over, int x, int y) {
    MSG m{};
    m.hwnd = over;
    m.message = WM_MOUSEMOVE;
    m.lParam = MAKELPARAM(x, y);
    tip_.RelayEvent(&m);
  }
  CTipHost host_;
  HWND button_ = nullptr;
  CToolTipCtrl tip_;
};

TEST_F(CtrlToolTip, ShowsTheCallbackTextAfterTheDelayAndHidesOnAClick) {
  EXPECT_EQ(tip_.GetToolCount(), 1);
  Hover(button_, 5, 5);
  Drain();
  EXPECT_FALSE(tip_.IsWindowVisible());  // not before the delay
  backend_->Advance(500);
  Drain();
  ASSERT_TRUE(tip_.IsWindowVisible());
  EXPECT_EQ(host_.asked, button_);
  RECT r;
  tip_.GetWindowRect(&r);
  EXPECT_GT(r.top, 20 + 5);  // below the pointer
  MSG down{};
  down.hwnd = button_;
  down.message = WM_LBUTTONDOWN;
  tip_.RelayEvent(&down);
  EXPECT_FALSE(tip_.IsWindowVisible());
  // Leaving the tool and coming back starts the delay again; it pops by itself later.
  Hover(host_.m_hWnd, 300, 200);
  Hover(button_, 6, 6);
  backend_->Advance(500);
  Drain();
  EXPECT_TRUE(tip_.IsWindowVisible());
  backend_->Advance(5000);
  Drain();
  EXPECT_FALSE(tip_.IsWindowVisible());
}

TEST_F(CtrlToolTip, TextsAreCutTo79BytesWholeCharactersOnly) {
  host_.length = 100;  // a buffer without a terminator
  Hover(button_, 5, 5);
  backend_->Advance(500);
  Drain();
  ASSERT_TRUE(tip_.IsWindowVisible());
  CString shown;
  tip_.GetText(shown, CWnd::FromHandle(button_));
  EXPECT_EQ(std::string(shown.GetString()), std::string(79, 'x'));
  tip_.Pop();
  // A fixed text: 78 single bytes then a double-byte character does not fit whole.
  std::string text(78, 'y');
  text += "中";
  tip_.UpdateTipText(text.c_str(), CWnd::FromHandle(button_));
  CString got;
  tip_.GetText(got, CWnd::FromHandle(button_));
  EXPECT_EQ(std::string(got.GetString()), std::string(78, 'y'));
  tip_.Activate(FALSE);
  Hover(host_.m_hWnd, 300, 200);
  Hover(button_, 5, 5);
  backend_->Advance(500);
  Drain();
  EXPECT_FALSE(tip_.IsWindowVisible());
}

TEST_F(CtrlToolTip, ImageListsCutBitmapsAndDrawWithTheirMask) {
  // A 4×2 bitmap: two 2×2 images, magenta transparent.
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
  CBitmap bm;
  CDC screen;
  screen.Attach(::GetDC(nullptr));
  ASSERT_TRUE(bm.CreateCompatibleBitmap(&screen, 4, 2));
  ::ReleaseDC(nullptr, screen.Detach());
  CBitmap* old = mem.SelectObject(&bm);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) mem.SetPixel(x, y, (x + y) % 2 ? RGB(255, 0, 255) : RGB(0, 255, 0));
  mem.SelectObject(old);
  CImageList list;
  ASSERT_TRUE(list.Create(&bm, 2, 1, RGB(255, 0, 255)));
  EXPECT_EQ(list.GetImageCount(), 2);
  HDC dc = ::GetDC(host_.m_hWnd);
  RECT all{0, 0, 4, 4};
  ::FillSolidRect(dc, &all, RGB(0, 0, 255));
  CDC* cdc = CDC::FromHandle(dc);
  EXPECT_TRUE(list.Draw(cdc, 1, POINT{0, 0}, ILD_TRANSPARENT));
  EXPECT_FALSE(list.Draw(cdc, 2, POINT{0, 0}, ILD_TRANSPARENT));
  EXPECT_EQ(::GetPixel(dc, 0, 0), RGB(0, 255, 0));
  EXPECT_EQ(::GetPixel(dc, 1, 0), RGB(0, 0, 255));  // transparent: the blue stays
  ::ReleaseDC(host_.m_hWnd, dc);
  EXPECT_EQ(CImageList::FromHandle(list.m_hImageList), &list);
}

}  // namespace
}  // namespace ctrltest
