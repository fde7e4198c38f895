// A headless program whose input has run out ends and says what it waited
// for; a test may keep its timers running instead.
#include "tests/platform/WinTestSupport.h"

namespace {

class HeadlessEnd : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "HeadlessTop";
    RegisterClass(&wc);
  }
};

HWND MakeTop(const char* caption, DWORD style) {
  return CreateWindowEx(0, "HeadlessTop", caption, style | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr, nullptr,
                        nullptr);
}

TEST_F(HeadlessEnd, ExhaustedScriptEndsWithStatusThreeNamingTheWindow) {
  // Waiting with no deadline, and waiting on a timer over a still screen.
  for (bool withTimer : {false, true}) {
    EXPECT_EXIT(
        {
          backend_->SetEndWhenStuck(true);
          HWND w = MakeTop("\xBF\xEF\xB3\xE6" /* 選單 */, WS_POPUP);
          if (withTimer) SetTimer(w, 1, 100, nullptr);
          MSG m;
          while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
        },
        ::testing::ExitedWithCode(3), "waiting in HeadlessTop \"選單\"");
  }
}

TEST_F(HeadlessEnd, TestBackendTurnsTheDeadEndIntoQuit) {
  HWND w = MakeTop("x", WS_OVERLAPPED);
  SetTimer(w, 1, 250, nullptr);
  MSG m;
  int ticks = 0;
  // The Quit asks the main window to close, which ends the loop.
  while (GetMessage(&m, nullptr, 0, 0)) {
    if (m.message == WM_TIMER) ++ticks;
    DispatchMessage(&m);
    if (!IsWindow(w)) PostQuitMessage(0);
  }
  EXPECT_FALSE(IsWindow(w));
  EXPECT_GE(ticks, 60 * 4 - 1);
  EXPECT_LT(backend_->Ticks(), 2u * 60u * 1000u);
}

// A main window that will not close (its question asked again each time,
// nobody to answer it) is given the Quit over and over at one instant:
// the test backend then ends every loop, so the test fails instead of
// spinning for ever.
LRESULT RefusesToClose(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CLOSE) return 0;
  return DefWindowProc(w, msg, wp, lp);
}

TEST_F(HeadlessEnd, AQuitRefusedAgainAndAgainEndsEveryLoop) {
  WNDCLASS wc{};
  wc.lpfnWndProc = RefusesToClose;
  wc.lpszClassName = "HeadlessStubborn";
  RegisterClass(&wc);
  HWND w = CreateWindowEx(0, "HeadlessStubborn", "x", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                          nullptr, nullptr);
  MSG m;
  while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
  EXPECT_TRUE(IsWindow(w)) << "it never agreed to close";
  EXPECT_EQ(backend_->Ticks(), 0u) << "nothing was waited for";
}

TEST_F(HeadlessEnd, KeepGoingLetsTimersRunPastTheLimit) {
  backend_->SetKeepGoing(true);
  HWND w = MakeTop("x", WS_POPUP);
  SetTimer(w, 1, 1000, nullptr);
  MSG m;
  int ticks = 0;
  while (GetMessage(&m, nullptr, 0, 0)) {
    if (m.message == WM_TIMER && ++ticks == 3600) PostQuitMessage(0);
    DispatchMessage(&m);
  }
  EXPECT_EQ(ticks, 3600);
  EXPECT_GE(backend_->Ticks(), 3600u * 1000u);
}

}  // namespace
