// Window device contexts: what windows draw reaches the screen image at the
// right place, clipped by windows above, by window shapes and by the update
// area; typed text and dialog fonts reach the windows.
#include <string>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/mfc/Dialog.h"
#include "platform/win/Paint.h"
#include "tests/platform/WinTestSupport.h"

namespace {

// A window that paints its whole client area in the colour kept in its user
// data, and remembers what its last paint saw.
struct PaintLog {
  RECT rcPaint{};
  RECT clipBox{};
  BOOL fErase = FALSE;
  int paints = 0;
  int erases = 0;
  std::string chars;
};
PaintLog g_log;

LRESULT SolidProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillSolidRect(dc, &rc, static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
      g_log.rcPaint = ps.rcPaint;
      GetClipBox(dc, &g_log.clipBox);
      g_log.fErase = ps.fErase;
      ++g_log.paints;
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      ++g_log.erases;
      break;
    case WM_CHAR:
      g_log.chars += static_cast<char>(wParam);
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

void RegisterProc(const char* name, WNDPROC proc, HBRUSH background = nullptr) {
  WNDCLASS wc;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  wc.hbrBackground = background;
  ASSERT_TRUE(RegisterClass(&wc));
}

class WindowDC : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    g_log = PaintLog{};
    brush_ = CreateSolidBrush(RGB(0, 255, 255));
    RegisterProc("Solid", SolidProc, brush_);
  }
  void TearDown() override {
    PlatformTest::TearDown();
    DeleteObject(brush_);
  }
  static HWND Solid(COLORREF colour, DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr) {
    HWND h = CreateWindowEx(0, "Solid", "", style, x, y, cx, cy, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    return h;
  }
  HBRUSH brush_ = nullptr;
};

TEST_F(WindowDC, PaintLandsInPlaceUnderWindowsAboveAndInsideTheShape) {
  HWND a = Solid(RGB(0, 0, 255), WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
  HWND b = Solid(RGB(255, 0, 0), WS_POPUP | WS_VISIBLE, 150, 120, 50, 50);
  ASSERT_TRUE(a && b);
  // Only the left half of A is its shape; the region now belongs to the system.
  HRGN half = CreateRectRgn(0, 0, 100, 100);
  EXPECT_EQ(SetWindowRgn(a, half, TRUE), 1);
  EXPECT_EQ(GetObjectType(half), 0u);
  Drain();
  // A paints again while B stays above it.
  InvalidateRect(a, nullptr, FALSE);
  UpdateWindow(a);
  EXPECT_EQ(ScreenAt(100, 100), RGB(0, 0, 255));  // A's top-left corner
  EXPECT_EQ(ScreenAt(99, 100), RGB(0, 0, 0));
  EXPECT_EQ(ScreenAt(160, 130), RGB(255, 0, 0));  // B above A
  EXPECT_EQ(ScreenAt(199, 169), RGB(255, 0, 0));
  EXPECT_EQ(ScreenAt(210, 150), RGB(0, 0, 0));  // inside A's rectangle, outside its shape
  EXPECT_EQ(ScreenAt(199, 199), RGB(0, 0, 255));

  // A child is clipped by its parent's client area and by its parent's shape.
  HWND child = Solid(RGB(0, 255, 0), WS_CHILD | WS_VISIBLE, 80, 0, 60, 20, a);
  UpdateWindow(child);
  EXPECT_EQ(ScreenAt(180, 100), RGB(0, 255, 0));
  EXPECT_EQ(ScreenAt(205, 100), RGB(0, 0, 0));
  EXPECT_EQ(ScreenAt(180, 125), RGB(255, 0, 0));  // B is above the child's parent
}

TEST_F(WindowDC, BeginPaintClipsToTheUpdateAreaAndErasesWhenAsked) {
  HWND w = Solid(RGB(0, 255, 0), WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
  Drain();
  EXPECT_EQ(g_log.rcPaint, (RECT{0, 0, 100, 100}));
  SetWindowLongPtr(w, GWLP_USERDATA, static_cast<LONG_PTR>(RGB(255, 255, 0)));
  g_log.erases = 0;
  RECT part{10, 20, 30, 50};
  InvalidateRect(w, &part, FALSE);
  UpdateWindow(w);
  EXPECT_EQ(g_log.rcPaint, part);
  EXPECT_EQ(g_log.clipBox, part);
  EXPECT_EQ(g_log.erases, 0);
  EXPECT_EQ(ScreenAt(10 + 15, 10 + 25), RGB(255, 255, 0));
  EXPECT_EQ(ScreenAt(10 + 9, 10 + 25), RGB(0, 255, 0));
  EXPECT_EQ(ScreenAt(10 + 15, 10 + 50), RGB(0, 255, 0));

  // With erase asked, WM_ERASEBKGND comes first with the paint DC; the class
  // brush fills the area and the painter is told the background is done.
  InvalidateRect(w, &part, TRUE);
  UpdateWindow(w);
  EXPECT_EQ(g_log.erases, 1);
  EXPECT_FALSE(g_log.fErase);
}

TEST_F(WindowDC, WindowDCsOnHiddenStaleAndWholeScreen) {
  HWND w = Solid(RGB(0, 0, 255), WS_POPUP, 0, 0, 20, 20);
  HDC dc = GetDC(w);  // hidden: a DC that draws nothing
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(WindowFromDC(dc), w);
  RECT all{0, 0, 20, 20};
  FillSolidRect(dc, &all, RGB(255, 255, 255));
  EXPECT_EQ(ReleaseDC(w, dc), 1);
  EXPECT_EQ(ScreenAt(5, 5), RGB(0, 0, 0));
  DestroyWindow(w);
  EXPECT_EQ(GetDC(w), nullptr);
  PAINTSTRUCT ps;
  EXPECT_EQ(BeginPaint(w, &ps), nullptr);

  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 16);
  SetPixel(screen, 799, 599, RGB(255, 255, 255));
  EXPECT_EQ(ScreenAt(799, 599), RGB(255, 255, 255));
  ReleaseDC(nullptr, screen);

  HWND v = Solid(RGB(0, 0, 255), WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
  InvalidateRect(v, nullptr, FALSE);
  HDC pdc = BeginPaint(v, &ps);
  ASSERT_NE(pdc, nullptr);
  EXPECT_EQ(ReleaseDC(v, pdc), 0);  // a paint DC ends with EndPaint only
  EXPECT_TRUE(EndPaint(v, &ps));
}

// A display that refuses a window its drawing section refuses it against
// the window's DC only: pictures made off the screen's DC or in memory are
// still made.
TEST_F(WindowDC, ADisplayThatRefusesSectionsRefusesThemToWindowsOnly) {
  HWND w = Solid(RGB(0, 0, 255), WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 16;
  bi.bmiHeader.biHeight = 16;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 16;
  backend_->SetRefusesWindowSections(true);
  HDC dc = GetDC(w);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(dc);
  void* bits = nullptr;
  EXPECT_EQ(CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  for (HDC other : {screen, memory, static_cast<HDC>(nullptr)}) {
    HBITMAP made = CreateDIBSection(other, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(made, nullptr);
    DeleteObject(made);
  }
  backend_->SetRefusesWindowSections(false);
  HBITMAP made = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(made, nullptr);
  DeleteObject(made);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  ReleaseDC(w, dc);
  DestroyWindow(w);
}

class CDrawnWnd : public CWnd {
 public:
  void OnPaint() override {
    CPaintDC dc(this);
    paintDC = dc.m_hDC;
    dc.FillSolidRect(0, 0, 10, 10, RGB(255, 0, 255));
  }
  BOOL OnEraseBkgnd(CDC* dc) override {
    eraseDC = dc;
    return TRUE;
  }
  HDC paintDC = nullptr;
  CDC* eraseDC = nullptr;
};

TEST_F(WindowDC, MfcPaintAndEraseGetDeviceContexts) {
  CDrawnWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 300, 300, 40, 40, nullptr, nullptr));
  Drain();
  EXPECT_NE(wnd.paintDC, nullptr);
  ASSERT_NE(wnd.eraseDC, nullptr);
  EXPECT_TRUE(wnd.eraseDC->IsKindOf(RUNTIME_CLASS(CDC)));
  EXPECT_EQ(ScreenAt(305, 305), RGB(255, 0, 255));
  {
    CClientDC client(&wnd);
    client.FillSolidRect(20, 20, 5, 5, RGB(0, 255, 0));
    CWindowDC whole(&wnd);
    EXPECT_NE(whole.m_hDC, nullptr);
  }
  EXPECT_EQ(ScreenAt(322, 322), RGB(0, 255, 0));
  CBrush brush(RGB(1, 2, 3));
  EXPECT_TRUE(brush.IsKindOf(RUNTIME_CLASS(CGdiObject)));
}

TEST_F(WindowDC, TypedTextArrivesAsBig5AndWhatBig5CannotHoldIsRefused) {
  HWND w = Solid(RGB(0, 0, 255), WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
  SetFocus(w);
  Drain();  // on the screen before the typing
  backend_->Type(
      "\xE4\xB8\xAD"
      "a");                            // 中a
  backend_->Type("\xF0\x9F\x98\x80");  // an emoji: no Big5 code
  Drain();
  EXPECT_EQ(g_log.chars,
            "中"
            "a");  // 中a
}

LRESULT FontProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETFONT) SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(WindowDC, DialogControlsGetTheTemplateFont) {
  RegisterProc("FontProbe", FontProbeProc);
  static const DialogControlTemplate controls[] = {{100, "FontProbe", 0, 0, 10, 10, WS_VISIBLE, "", 0}};
  static const DialogTemplate dialog[] = {
      {900, 0, 0, 100, 100, WS_POPUP, "細明體", 12, "", controls, 1}};
  RegisterDialogTemplates(dialog, 1);
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(900));
  auto font = reinterpret_cast<HFONT>(GetWindowLongPtr(::GetDlgItem(dlg.m_hWnd, 100), GWLP_USERDATA));
  ASSERT_NE(font, nullptr);
  LOGFONT lf;
  ASSERT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -12);
  dlg.DestroyWindow();
}

LRESULT LabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillSolidRect(dc, &rc, static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    char text[64];
    int n = GetWindowText(hwnd, text, sizeof text);
    TextOut(dc, 4, 4, text, n);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST_F(WindowDC, GoldenFrameWithOverlappingChildrenAndAShapedPopup) {
  RegisterProc("Label", LabelProc);
  auto make = [](const char* text, COLORREF colour, DWORD style, int x, int y, int cx, int cy, HWND parent) {
    HWND h = CreateWindowEx(0, "Label", text, style, x, y, cx, cy, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    return h;
  };
  HWND frame = make("", RGB(64, 64, 64), WS_OVERLAPPED | WS_BORDER | WS_VISIBLE, 0, 0, 240, 160, nullptr);
  make("左", RGB(0, 96, 0), WS_CHILD | WS_VISIBLE, 20, 20, 120, 80, frame);
  make("右", RGB(0, 0, 160), WS_CHILD | WS_VISIBLE, 90, 60, 120, 80, frame);
  HWND popup = make("彈", RGB(160, 0, 0), WS_POPUP | WS_VISIBLE, 120, 10, 100, 70, frame);
  SetWindowRgn(popup, CreateEllipticRgn(0, 0, 100, 70), TRUE);
  Drain();
  EXPECT_EQ(tavo::test::CompareGolden("window_frame", ScreenPicture(RECT{0, 0, 240, 160})), "");
}

}  // namespace
