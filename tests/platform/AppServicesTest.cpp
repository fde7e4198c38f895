// Services the application layer leans on: windows taken over by objects,
// the message-box hook and the system queries of the environment report.
#include <string>

#include "platform/mfc/WinApp.h"
#include "platform/sys/Files.h"
#include "platform/sys/System.h"
#include "platform/win/Display.h"
#include "tests/platform/WinTestSupport.h"

namespace app_test {

int g_autoClicks = 0;
int g_memberClicks = 0;

// The object a window class attaches to its windows on their first message.
class CAutoCtrl : public CWnd {
 public:
  int flags = 0;
  void OnLButtonDown(UINT, CPoint) override { ++g_autoClicks; }
  void PostNcDestroy() override { delete this; }
};

LRESULT AutoClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* obj = new CAutoCtrl;
  obj->flags = static_cast<int>(::GetWindowLongPtr(hwnd, GWL_STYLE) & 0xFFFF);
  obj->Attach(hwnd);
  obj->SetSuperWndProc(reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC)));
  ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  obj->SetSuperWndProc(nullptr);  // never back into this procedure
  return AfxWndProc(hwnd, msg, wParam, lParam);
}

// A dialog's own control object that takes the window over later.
class CMemberCtrl : public CWnd {
 public:
  void OnLButtonDown(UINT, CPoint) override { ++g_memberClicks; }
};

class CBoxApp : public CWinApp {
 public:
  CBoxApp() : CWinApp("Tavo") {}
  int DoMessageBox(LPCSTR text, UINT type, UINT) override {
    lastText = text;
    lastType = type;
    return IDNO;
  }
  std::string lastText;
  UINT lastType = 0;
};

}  // namespace app_test

namespace {

using namespace app_test;
using AppServices = PlatformTest;

TEST_F(AppServices, AClassObjectAttachesOnFirstMessageAndAMemberTakesItOverLater) {
  g_autoClicks = g_memberClicks = 0;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = AutoClassProc;
  wc.lpszClassName = "VOCtrl";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND dlg = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                            nullptr);
  HWND ctrl = CreateWindowEx(0, "VOCtrl", "", WS_CHILD | WS_VISIBLE | 0x3, 10, 10, 50, 50, dlg,
                             reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(1010)), nullptr, nullptr);
  ASSERT_NE(ctrl, nullptr);
  auto* autoObj = dynamic_cast<CAutoCtrl*>(CWnd::FromHandlePermanent(ctrl));
  ASSERT_NE(autoObj, nullptr);
  EXPECT_EQ(autoObj->flags, 3);
  Drain();  // on the screen before it is clicked
  backend_->Click(20, 20);
  Drain();
  EXPECT_EQ(g_autoClicks, 1);

  // Take over: the automatic object lets go and is deleted, the member subclasses.
  CMemberCtrl member;
  int flags = autoObj->flags;
  autoObj->UnsubclassWindow();
  delete autoObj;
  ASSERT_TRUE(member.SubclassWindow(ctrl));
  EXPECT_EQ(flags, 3);
  backend_->Advance(1000);  // not a double click
  backend_->Click(20, 20);
  Drain();
  EXPECT_EQ(g_autoClicks, 1);
  EXPECT_EQ(g_memberClicks, 1);
  DestroyWindow(dlg);
  EXPECT_EQ(member.m_hWnd, nullptr);  // detached when its window died
}

TEST_F(AppServices, StaticTextLetsClicksThroughToTheDialog) {
  HWND dlg = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                            nullptr);
  HWND label = CreateWindowEx(0, "Static", "x", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, dlg, nullptr, nullptr, nullptr);
  HWND button = CreateWindowEx(0, "Button", "x", WS_CHILD | WS_VISIBLE, 100, 0, 100, 100, dlg, nullptr, nullptr,
                               nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), dlg);
  EXPECT_EQ(WindowFromPoint(POINT{150, 50}), button);
  (void)label;
}

TEST_F(AppServices, EveryMessageBoxGoesThroughTheApplicationHook) {
  {
    CBoxApp app;
    EXPECT_EQ(AfxMessageBox("否", MB_YESNO), IDNO);
    EXPECT_EQ(app.lastText, "否");
    EXPECT_EQ(app.lastType, MB_YESNO);
    EXPECT_EQ(backend_->MessageBoxCount(), 0);
  }
  // Without an override the system box is used (standard error when headless).
  CWinApp plain("Tavo");
  backend_->SetMessageBoxAnswer(1);
  EXPECT_EQ(AfxMessageBox("text", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
}

TEST_F(AppServices, SystemQueriesAnswerForTheEnvironmentReport) {
  SYSTEMTIME t;
  GetLocalTime(&t);
  EXPECT_GE(t.wYear, 2024);
  EXPECT_TRUE(t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 && t.wDay <= 31);
  MEMORYSTATUS m;
  GlobalMemoryStatus(&m);
  EXPECT_GT(m.dwTotalPhys, 0u);
  EXPECT_LE(m.dwAvailPhys, m.dwTotalPhys);
  EXPECT_LE(m.dwMemoryLoad, 100u);
  SYSTEM_INFO si;
  GetSystemInfo(&si);
  EXPECT_GE(si.dwNumberOfProcessors, 1u);
  // The report names the machine it runs on, in plain printable text.
  for (const std::string& name : {tavo::sys::SystemName(), tavo::sys::ProcessorName()}) {
    EXPECT_FALSE(name.empty());
    for (char c : name) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << name;
  }
  EXPECT_EQ(tavo::sys::SystemName().rfind("Linux ", 0), 0u);
  char path[512];
  ASSERT_GT(GetModuleFileName(nullptr, path, sizeof path), 0u);
  EXPECT_EQ(tavo::sys::ProgramFolder() + "test_platform", std::string(path));
  EXPECT_EQ(GetModuleFileName(nullptr, path, 4), 3u);  // cut, still terminated
  // The clock is the backend's: virtual here, moved only by the test.
  DWORD before = GetTickCount();
  backend_->Advance(250);
  EXPECT_EQ(GetTickCount() - before, 250u);
}

TEST_F(AppServices, DisplayModesListTheDesktopAndSwitchTheGameScreen) {
  DEVMODE mode;
  ASSERT_TRUE(EnumDisplaySettings(nullptr, ENUM_CURRENT_SETTINGS, &mode));
  EXPECT_EQ(mode.dmPelsWidth, 1024u);  // the null backend's desktop
  EXPECT_EQ(mode.dmBitsPerPel, 32u);
  bool has1024x16 = false;
  DWORD i = 0;
  for (; EnumDisplaySettings(nullptr, i, &mode); ++i)
    has1024x16 = has1024x16 || (mode.dmPelsWidth == 1024 && mode.dmPelsHeight == 768 && mode.dmBitsPerPel == 16);
  EXPECT_TRUE(has1024x16);
  EXPECT_EQ(i, 12u);

  DEVMODE want;
  want.dmPelsWidth = 1024;
  want.dmPelsHeight = 768;
  want.dmBitsPerPel = 16;
  EXPECT_EQ(ChangeDisplaySettings(&want, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);  // a test changes nothing
  EXPECT_EQ(ChangeDisplaySettings(&want, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(tavo::win::GetScreenSurface().height, 768);
  EXPECT_TRUE(tavo::win::IsFullScreen());
  want.dmPelsWidth = 1280;
  want.dmPelsHeight = 1024;
  EXPECT_EQ(ChangeDisplaySettings(&want, CDS_TEST), DISP_CHANGE_BADMODE);
  EXPECT_EQ(ChangeDisplaySettings(&want, 0x80), DISP_CHANGE_BADFLAGS);
  EXPECT_EQ(ChangeDisplaySettings(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  tavo::win::SetScreenMode(800, 600, false);

  OSVERSIONINFO v;
  ASSERT_TRUE(GetVersionEx(&v));
  EXPECT_EQ(v.dwPlatformId, VER_PLATFORM_WIN32_NT);
}

}  // namespace
