// What the host window tells the window tree: minimise and restore, a
// request to end from outside, flashing, and the changed parts of the screen
// handed to the backend.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/win/Paint.h"
#include "resources/Cursors.h"
#include "tests/platform/WinTestSupport.h"

namespace {

using tavo::backend::InputEvent;

struct Seen {
  UINT msg;
  WPARAM wParam;
};
std::vector<Seen> g_seen;

std::vector<std::pair<HWND, LPARAM>> g_displayChanges;

LRESULT MainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_SIZE || m == WM_ACTIVATE || m == WM_SYSCOMMAND) g_seen.push_back({m, w});
  if (m == WM_DISPLAYCHANGE) g_displayChanges.push_back({h, l});
  if (m == WM_SYSCOMMAND && (w & 0xFFF0) == SC_CLOSE) return 0;  // the game asks first; here it refuses
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

class WinHost : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    g_seen.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = MainProc;
    wc.lpszClassName = "HostMain";
    ASSERT_TRUE(RegisterClass(&wc));
    main_ = CreateWindowEx(0, "HostMain", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                           nullptr);
    Drain();
    g_seen.clear();
  }
  std::vector<WPARAM> Sizes() const {
    std::vector<WPARAM> out;
    for (const Seen& s : g_seen)
      if (s.msg == WM_SIZE) out.push_back(s.wParam);
    return out;
  }
  HWND main_ = nullptr;
};

TEST_F(WinHost, MinimiseAndRestoreFromTheHostReachTheMainWindow) {
  backend_->Push(InputEvent::Of(InputEvent::Type::Minimized));
  Drain();
  EXPECT_TRUE(IsIconic(main_));
  EXPECT_EQ(Sizes(), (std::vector<WPARAM>{SIZE_MINIMIZED}));
  EXPECT_NE(GetActiveWindow(), main_);
  // A second report of the same state changes nothing.
  backend_->Push(InputEvent::Of(InputEvent::Type::Minimized));
  Drain();
  EXPECT_EQ(Sizes().size(), 1u);
  backend_->Push(InputEvent::Of(InputEvent::Type::Restored));
  Drain();
  EXPECT_FALSE(IsIconic(main_));
  EXPECT_EQ(Sizes(), (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED}));
  EXPECT_EQ(GetActiveWindow(), main_);
  EXPECT_FALSE(backend_->IsMinimized());
}

// A desktop of another size under the window (it went to another screen, or
// the screen changed) reaches every window, inside ones too.
TEST_F(WinHost, ADisplayChangeReachesEveryWindowWithTheDesktopSize) {
  HWND child = CreateWindowEx(0, "HostMain", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, main_, nullptr, nullptr,
                              nullptr);
  HWND inner = CreateWindowEx(0, "HostMain", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, child, nullptr, nullptr,
                              nullptr);
  HWND popup = CreateWindowEx(0, "HostMain", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, main_, nullptr, nullptr,
                              nullptr);
  Drain();
  g_displayChanges.clear();
  InputEvent change = InputEvent::Of(InputEvent::Type::DisplayChange);
  change.x = 1920, change.y = 1080;
  backend_->Push(change);
  Drain();
  std::vector<HWND> told;
  for (auto [h, l] : g_displayChanges) {
    told.push_back(h);
    EXPECT_EQ(l, MAKELPARAM(1920, 1080));
  }
  std::sort(told.begin(), told.end());
  std::vector<HWND> all{main_, child, inner, popup};
  std::sort(all.begin(), all.end());
  EXPECT_EQ(told, all);
}

TEST_F(WinHost, TerminateEndsEveryLoopWithoutAskingWhileCloseAsks) {
  // The close button asks the main window, which may refuse.
  backend_->Push(InputEvent::Of(InputEvent::Type::Quit));
  Drain();
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_SYSCOMMAND));
  EXPECT_TRUE(IsWindow(main_));
  // A request from outside ends the inner loop and the outer one after it.
  backend_->Push(InputEvent::Of(InputEvent::Type::Terminate));
  MSG m;
  int loops = 0;
  while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
  ++loops;
  while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
  ++loops;
  EXPECT_EQ(loops, 2);
  EXPECT_TRUE(tavo::win::IsTerminating());
  EXPECT_EQ(g_seen.size(), 1u);  // no further question
}

TEST_F(WinHost, FlashingIsTheMainWindowsOnly) {
  HWND popup =
      CreateWindowEx(0, "HostMain", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, main_, nullptr, nullptr, nullptr);
  FlashWindow(popup, TRUE);
  EXPECT_FALSE(backend_->IsFlashing());
  FlashWindow(main_, TRUE);
  EXPECT_TRUE(backend_->IsFlashing());
  FlashWindow(main_, FALSE);
  EXPECT_FALSE(backend_->IsFlashing());
}

TEST_F(WinHost, OnlyTheChangedPartsArePresented) {
  HWND small =
      CreateWindowEx(0, "HostMain", "", WS_POPUP | WS_VISIBLE, 100, 120, 40, 30, main_, nullptr, nullptr, nullptr);
  MSG m;
  PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);  // presents what is pending
  Drain();
  backend_->Advance(100);
  PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
  const int frames = backend_->Frames();
  InvalidateRect(small, nullptr, TRUE);
  Drain();
  backend_->Advance(100);
  PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
  EXPECT_EQ(backend_->Frames(), frames + 1);
  ASSERT_FALSE(backend_->LastPresentedRects().empty());
  RECT bounds{};
  for (const RECT& r : backend_->LastPresentedRects()) bounds = tavo::win::UnionRect(bounds, r);
  EXPECT_EQ(bounds, (RECT{100, 120, 140, 150}));
  // A new screen mode is presented whole.
  tavo::win::SetScreenMode(1024, 768, false);
  Drain();
  backend_->Advance(100);
  PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
  EXPECT_TRUE(backend_->LastPresentedRects().empty());
}

// An input is read against the picture presented: a window shows a colour,
// and each input notes what the backend presented at the point as it came.
COLORREF g_shows = RGB(0, 0, 0);
std::vector<std::uint16_t> g_presentedAtInput;
constexpr UINT kPostedWork = WM_USER + 77;

void Fill(HDC dc, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
}

LRESULT ShownProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    Fill(BeginPaint(h, &ps), g_shows);
    EndPaint(h, &ps);
    return 0;
  }
  if (m == kPostedWork) {
    g_shows = static_cast<COLORREF>(w);
    InvalidateRect(h, nullptr, FALSE);
    return 0;
  }
  if (m == WM_LBUTTONDOWN || m == WM_KEYDOWN || m == WM_MOUSEWHEEL) {
    const Surface& shown = tavo::backend::null::Current()->Presented();
    g_presentedAtInput.push_back(shown.pixels ? shown.pixels[150 * (shown.pitchBytes / 2) + 150] : 0);
  }
  return DefWindowProc(h, m, w, l);
}

// Whatever a pass, a timer or a posted notice changed on the screen is
// presented before the next input is taken: the picture moved and left to
// the paint (an edge-scroll step, rows refilled), the work a notice posted
// (a panel rebuilt), and a picture drawn at once and not yet presented (a
// town rebuilt), each with a click, a key or the wheel straight after.
TEST_F(WinHost, AnInputIsTakenOnlyOnceWhatChangedIsPresented) {
  WNDCLASS wc;
  wc.lpfnWndProc = ShownProc;
  wc.lpszClassName = "HostShown";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND shown = CreateWindowEx(0, "HostShown", "", WS_POPUP | WS_VISIBLE, 100, 100, 100, 100, main_, nullptr, nullptr,
                              nullptr);
  const auto input = [&](int kind) {
    if (kind == 0) backend_->Click(150, 150);
    if (kind == 1) backend_->PressKey(VK_SPACE);
    if (kind == 2) backend_->Push(InputEvent::Mouse(InputEvent::Type::Wheel, 150, 150));
  };
  struct Case {
    const char* change;
    int how;  // 0 invalidated, 1 posted, 2 drawn at once
    int input;
  } cases[] = {
      {"invalidated, a click", 0, 0}, {"posted, a click", 1, 0},  {"drawn at once, a click", 2, 0},
      {"invalidated, a key", 0, 1},   {"posted, the wheel", 1, 2}, {"drawn at once, a key", 2, 1},
  };
  SetFocus(shown);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    g_shows = RGB(8, 8, 8);
    InvalidateRect(shown, nullptr, FALSE);
    Drain();
    backend_->Advance(100);
    Drain();  // the window shows its first colour, presented
    const COLORREF next = RGB(64 + 16 * n, 128, 248 - 16 * n);
    ++n;
    if (c.how == 0) {
      g_shows = next;
      InvalidateRect(shown, nullptr, FALSE);
    } else if (c.how == 1) {
      PostMessage(shown, kPostedWork, next, 0);
    } else {
      g_shows = next;
      HDC dc = GetDC(shown);
      Fill(dc, next);
      ReleaseDC(shown, dc);
    }
    g_presentedAtInput.clear();
    input(c.input);
    Drain();
    ASSERT_EQ(g_presentedAtInput.size(), 1u);
    EXPECT_EQ(g_presentedAtInput[0], tavo::win::Rgb555(GetRValue(next), GetGValue(next), GetBValue(next)));
  }
  DestroyWindow(shown);
}

}  // namespace

namespace {

TEST_F(WinHost, ProgramCursorsByIdReachTheScreen) {
  resources::RegisterGameCursors();
  HINSTANCE self = reinterpret_cast<HINSTANCE>(1);
  // Every edge arrow and the link hand load; an id without an image does not.
  std::vector<int> ids(std::begin(resources::kEdgeHoverCursors), std::end(resources::kEdgeHoverCursors));
  ids.insert(ids.end(), std::begin(resources::kEdgePressedCursors), std::end(resources::kEdgePressedCursors));
  ids.push_back(resources::kLinkCursor);
  for (int id : ids) {
    HCURSOR c = LoadCursor(self, MAKEINTRESOURCE(id));
    ASSERT_NE(c, nullptr) << id;
    SetCursor(c);
    ASSERT_NE(backend_->CursorImage(), nullptr) << id;
  }
  EXPECT_EQ(LoadCursor(self, MAKEINTRESOURCE(4321)), nullptr);
  // The standard cursors stay the system's shapes.
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(backend_->CursorImage(), nullptr);
  EXPECT_EQ(backend_->CursorShape(), 32514);
  // The up arrow's hot spot is its tip, at the top; pressed and hover differ in colour only.
  std::vector<std::uint32_t> hover, pressed;
  const tavo::win::CursorImage up = resources::cursors::Arrow(0, false, hover);
  resources::cursors::Arrow(0, true, pressed);
  EXPECT_EQ(up.hotX, 16);
  EXPECT_LT(up.hotY, 5);
  EXPECT_NE(hover, pressed);
  for (std::size_t i = 0; i < hover.size(); ++i) EXPECT_EQ(hover[i] == 0, pressed[i] == 0);
}

}  // namespace

namespace {

TEST_F(WinHost, WhereNoWindowIsLeftTheScreenIsBare) {
  DestroyWindow(main_);
  HWND box = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE | WS_DLGFRAME, 100, 100, 80, 60, nullptr, nullptr,
                            nullptr, nullptr);
  Drain();
  const Surface& s = tavo::win::GetScreenSurface();
  auto at = [&](int x, int y) { return s.pixels[y * (s.pitchBytes / 2) + x]; };
  EXPECT_NE(at(100, 100), 0);  // the frame was drawn
  DestroyWindow(box);
  Drain();
  for (int y = 100; y < 160; y += 7)
    for (int x = 100; x < 180; x += 7) EXPECT_EQ(at(x, y), 0) << x << "," << y;
}

}  // namespace

namespace {

TEST_F(WinHost, TextInputIsOpenWhileAnEditHasTheFocus) {
  HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, main_, nullptr, nullptr, nullptr);
  HWND button =
      CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, main_, nullptr, nullptr, nullptr);
  for (auto [focus, open] : {std::pair{edit, true}, std::pair{button, false}, std::pair{edit, true}}) {
    SetFocus(focus);
    Drain();
    EXPECT_EQ(backend_->TextInputOn(), open);
  }
  DestroyWindow(edit);
  Drain();
  EXPECT_FALSE(backend_->TextInputOn());
}

}  // namespace
