// The window tree: creation and destruction order, messages and the queue,
// timers on the virtual clock, input routing, activation and focus, painting
// bookkeeping, visible areas and shapes.
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/System.h"
#include "platform/win/Paint.h"
#include "tests/platform/WinTestSupport.h"

namespace {

using tavo::backend::InputEvent;

struct Logged {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Logged> g_log;

LRESULT LogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_log.push_back({h, m, w, l});
  return DefWindowProc(h, m, w, l);
}

// A window that closes on a right press, as a chooser or a balloon does.
LRESULT CloserProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_log.push_back({h, m, w, l});
  if (m == WM_RBUTTONDOWN) {
    DestroyWindow(h);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

std::vector<UINT> MessagesOf(HWND h, std::initializer_list<UINT> wanted) {
  std::vector<UINT> out;
  for (const auto& e : g_log)
    if (e.hwnd == h && std::find(wanted.begin(), wanted.end(), e.msg) != wanted.end()) out.push_back(e.msg);
  return out;
}

class WinTree : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    g_log.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = LogProc;
    wc.lpszClassName = "Log";
    ASSERT_TRUE(RegisterClass(&wc));
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "LogDbl";
    ASSERT_TRUE(RegisterClass(&wc));
    wc.style = 0;
    wc.lpfnWndProc = CloserProc;
    wc.lpszClassName = "Closer";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  HWND Top(int x, int y, int cx, int cy, DWORD style = WS_POPUP | WS_VISIBLE, HWND owner = nullptr,
           const char* cls = "Log") {
    return CreateWindowEx(0, cls, "", style, x, y, cx, cy, owner, nullptr, nullptr, nullptr);
  }
  HWND Child(HWND parent, int id, int x, int y, int cx, int cy, const char* cls = "Log") {
    return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent,
                          reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  }
};

TEST_F(WinTree, CreationAndDestructionSendTheirMessagesInOrder) {
  HWND top = Top(0, 0, 200, 100);
  HWND child = Child(top, 5, 10, 10, 50, 20);
  EXPECT_EQ(MessagesOf(top, {WM_NCCREATE, WM_CREATE, WM_SIZE}), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE}));
  EXPECT_EQ(GetDlgItem(top, 5), child);
  EXPECT_EQ(GetDlgCtrlID(child), 5);
  EXPECT_EQ(GetParent(child), top);
  g_log.clear();
  EXPECT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (const auto& e : g_log)
    if (e.msg == WM_DESTROY || e.msg == WM_NCDESTROY) order.push_back({e.hwnd, e.msg});
  std::vector<std::pair<HWND, UINT>> expected = {
      {top, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 0);  // a stale handle is refused, not followed
  EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
  EXPECT_EQ(tavo::win::CountWindows(), 0);
}

// A child made by code tells its parent and every ancestor up to the top
// level of its birth, with its id; one with the quiet style tells no one.
TEST_F(WinTree, AChildMadeByCodeTellsItsAncestors) {
  HWND top = Top(0, 0, 200, 100);
  HWND middle = Child(top, 5, 10, 10, 150, 80);
  g_log.clear();
  HWND inner = Child(middle, 7, 0, 0, 20, 20);
  std::vector<std::pair<HWND, LPARAM>> told;
  for (const auto& e : g_log)
    if (e.msg == WM_PARENTNOTIFY) {
      EXPECT_EQ(e.wParam, MAKEWPARAM(WM_CREATE, 7));
      told.push_back({e.hwnd, e.lParam});
    }
  const std::vector<std::pair<HWND, LPARAM>> expected = {{middle, reinterpret_cast<LPARAM>(inner)},
                                                         {top, reinterpret_cast<LPARAM>(inner)}};
  EXPECT_EQ(told, expected);
  g_log.clear();
  ASSERT_TRUE(CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Log", "", WS_CHILD, 0, 0, 5, 5, middle,
                             reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(8)), nullptr, nullptr));
  EXPECT_TRUE(MessagesOf(middle, {WM_PARENTNOTIFY}).empty());
  EXPECT_TRUE(MessagesOf(top, {WM_PARENTNOTIFY}).empty());
  DestroyWindow(top);
}

TEST_F(WinTree, QueueGivesPostedThenPaintThenTimerAndQuitEndsGetMessage) {
  HWND w = Top(0, 0, 100, 100);
  Drain();  // first paint
  SetTimer(w, 1, 50, nullptr);
  InvalidateRect(w, nullptr, TRUE);
  PostMessage(w, WM_USER + 1, 0, 0);
  PostMessage(w, WM_USER + 2, 0, 0);
  backend_->Advance(60);
  std::vector<UINT> seen;
  MSG m;
  for (int i = 0; i < 4 && GetMessage(&m, nullptr, 0, 0); ++i) {
    seen.push_back(m.message);
    DispatchMessage(&m);
  }
  // Painting was validated by the default handling, so the timer follows it.
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  PostQuitMessage(3);
  // A look for the quit alone finds it and leaves it waiting; a range
  // without it does not.
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_USER, WM_USER + 10, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(WinTree, TimerFiresAtItsPeriodOnTheVirtualClockUntilKilled) {
  HWND w = Top(0, 0, 10, 10);
  Drain();
  ASSERT_EQ(SetTimer(w, 0xFADE, 100, nullptr), 0xFADEu);
  std::vector<DWORD> at;
  MSG m;
  while (at.size() < 5 && GetMessage(&m, nullptr, 0, 0))  // GetMessage waits: the clock moves to each deadline
    if (m.message == WM_TIMER && m.wParam == 0xFADE) at.push_back(GetTickCount());
  EXPECT_EQ(at, (std::vector<DWORD>{100, 200, 300, 400, 500}));
  EXPECT_TRUE(KillTimer(w, 0xFADE));
  EXPECT_FALSE(KillTimer(w, 0xFADE));
  backend_->Advance(1000);
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
  // A timer dies with its window.
  SetTimer(w, 2, 100, nullptr);
  DestroyWindow(w);
  backend_->Advance(1000);
  EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinTree, MouseGoesToTheDeepestEnabledWindowWithDoubleClicksWhereAsked) {
  HWND top = Top(100, 100, 300, 200);
  HWND plain = Child(top, 1, 0, 0, 100, 100);
  HWND dbl = Child(top, 2, 150, 0, 100, 100, "LogDbl");
  Drain();
  g_log.clear();
  backend_->Click(110, 120);
  backend_->Advance(100);
  backend_->Click(110, 120);
  backend_->Click(260, 110);
  backend_->Advance(100);
  backend_->Click(260, 110);
  backend_->Advance(600);
  backend_->Click(260, 110);  // too late for a double click
  Drain();
  auto downs = [&](HWND h) { return MessagesOf(h, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}); };
  EXPECT_EQ(downs(plain), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
  EXPECT_EQ(downs(dbl), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
  auto it = std::find_if(g_log.begin(), g_log.end(), [&](const Logged& e) { return e.msg == WM_LBUTTONDOWN; });
  ASSERT_NE(it, g_log.end());
  EXPECT_EQ(GET_X_LPARAM(it->lParam), 10);  // client coordinates of the child
  EXPECT_EQ(GET_Y_LPARAM(it->lParam), 20);

  // A disabled child gives its clicks to the parent; capture takes them from anywhere.
  EnableWindow(plain, FALSE);
  g_log.clear();
  backend_->Click(110, 120);
  Drain();
  EXPECT_EQ(downs(plain).size(), 0u);
  EXPECT_EQ(downs(top).size(), 1u);
  SetCapture(dbl);
  g_log.clear();
  backend_->MouseMove(5, 5);
  Drain();
  EXPECT_EQ(MessagesOf(dbl, {WM_MOUSEMOVE}).size(), 1u);
  ReleaseCapture();
}

// A window that asks is told once that the pointer left it: onto a child
// of its own, onto another window, or when it asks while the pointer is
// elsewhere already; a cancelled request tells nothing.
TEST_F(WinTree, ATrackedWindowHearsOnceThatThePointerLeftIt) {
  HWND top = Top(100, 100, 300, 200);
  HWND child = Child(top, 1, 0, 0, 100, 100);
  HWND other = Top(450, 100, 100, 100);
  Drain();
  const auto leaves = [&](HWND h) { return MessagesOf(h, {WM_MOUSELEAVE}).size(); };
  const auto track = [](HWND h, DWORD flags = TME_LEAVE) {
    TRACKMOUSEEVENT t;
    t.dwFlags = flags;
    t.hwndTrack = h;
    return TrackMouseEvent(&t);
  };
  struct Leave {
    const char* what;
    POINT to;
  };
  for (const Leave& l : {Leave{"onto its own child", {150, 150}}, Leave{"onto another window", {500, 150}},
                         Leave{"off every window", {20, 20}}}) {
    backend_->MouseMove(300, 200);
    Drain();
    ASSERT_TRUE(track(top));
    g_log.clear();
    backend_->MouseMove(320, 210);  // still on it
    Drain();
    EXPECT_EQ(leaves(top), 0u) << l.what;
    backend_->MouseMove(l.to.x, l.to.y);
    backend_->MouseMove(l.to.x + 1, l.to.y);
    Drain();
    EXPECT_EQ(leaves(top), 1u) << l.what;
  }
  EXPECT_EQ(leaves(child) + leaves(other), 0u);
  g_log.clear();
  ASSERT_TRUE(track(top));  // the pointer is off it already
  Drain();
  EXPECT_EQ(leaves(top), 1u);
  backend_->MouseMove(300, 200);
  Drain();
  ASSERT_TRUE(track(top));
  ASSERT_TRUE(track(top, TME_LEAVE | TME_CANCEL));
  g_log.clear();
  backend_->MouseMove(500, 150);
  Drain();
  EXPECT_EQ(leaves(top), 0u) << "cancelled";
}

// A window is on the screen from the frame that shows it, not from its
// paint: a page shown and painted at once (ShowWindow, UpdateWindow) takes
// no click or key the player gave before that frame, and takes the next.
TEST_F(WinTree, AWindowPaintedAtOnceTakesNoInputGivenBeforeItsFrame) {
  HWND back = Top(0, 0, 400, 300);
  Drain();
  const struct Case {
    const char* what;
    std::function<void(tavo::backend::null::NullBackend&)> give;
    std::initializer_list<UINT> messages;
  } cases[] = {
      {"a click", [](auto& b) { b.Click(50, 50); }, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"a key", [](auto& b) { b.PressKey('A'); }, {WM_KEYDOWN, WM_KEYUP}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    c.give(*backend_);  // the player acts on what the screen shows
    HWND page = Top(0, 0, 400, 300, WS_POPUP);
    ShowWindow(page, SW_SHOW);
    UpdateWindow(page);
    Drain();
    EXPECT_TRUE(MessagesOf(page, c.messages).empty()) << c.what;
    EXPECT_TRUE(MessagesOf(back, c.messages).empty()) << c.what;
    c.give(*backend_);  // now given to the page on the screen
    Drain();
    EXPECT_EQ(MessagesOf(page, c.messages), std::vector<UINT>(c.messages)) << c.what;
    DestroyWindow(page);
    Drain();
  }
}

// A release goes only with the press it ends: a window that closed on the
// press leaves its release to nothing, not to the window beneath, nor does
// a release whose press another top-level window took reach this one. A
// press dragged onto another window of its own top-level window ends there.
TEST_F(WinTree, AReleaseGoesOnlyWithThePressItEnds) {
  HWND back = Top(0, 0, 400, 300);
  HWND left = Child(back, 1, 0, 0, 100, 100);
  HWND right = Child(back, 2, 200, 0, 100, 100);
  HWND chooser = Top(150, 150, 100, 100, WS_POPUP | WS_VISIBLE, back, "Closer");
  HWND other = Top(500, 0, 100, 100);
  Drain();
  g_log.clear();
  backend_->Click(200, 200, 2);  // a right click that closes the chooser
  Drain();
  EXPECT_FALSE(IsWindow(chooser));
  EXPECT_TRUE(MessagesOf(back, {WM_RBUTTONDOWN, WM_RBUTTONUP}).empty());
  backend_->Click(200, 200, 2);  // the player's own right click on it
  Drain();
  EXPECT_EQ(MessagesOf(back, {WM_RBUTTONDOWN, WM_RBUTTONUP}), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));

  g_log.clear();
  backend_->MouseButton(1, true, 550, 50);  // pressed on another window
  backend_->MouseMove(50, 50);
  backend_->MouseButton(1, false, 50, 50);
  Drain();
  EXPECT_EQ(MessagesOf(other, {WM_LBUTTONDOWN}).size(), 1u);
  EXPECT_TRUE(MessagesOf(left, {WM_LBUTTONUP}).empty());

  g_log.clear();
  backend_->MouseButton(1, true, 50, 50);
  backend_->MouseMove(250, 50);
  backend_->MouseButton(1, false, 250, 50);
  Drain();
  EXPECT_EQ(MessagesOf(left, {WM_LBUTTONDOWN}).size(), 1u);
  EXPECT_EQ(MessagesOf(right, {WM_LBUTTONUP}).size(), 1u);
}

// A look for a quit alone reads no input: a click waits for the loop, which
// paints and presents what changed before it routes the click.
TEST_F(WinTree, ALookForAQuitLeavesTheInputToTheLoop) {
  HWND back = Top(0, 0, 400, 300);
  HWND box = Top(100, 100, 100, 100);
  Drain();
  DestroyWindow(box);  // the place it left is not painted yet
  g_log.clear();
  backend_->Click(150, 150);
  const int given = backend_->PendingEvents();
  MSG m;
  EXPECT_FALSE(PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  EXPECT_EQ(backend_->PendingEvents(), given);
  Drain();
  EXPECT_EQ(MessagesOf(back, {WM_PAINT, WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (std::vector<UINT>{WM_PAINT, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WinTree, ActivationFocusAndDisablingFollowTheRules) {
  HWND a = Top(0, 0, 100, 100);
  HWND b = Top(50, 50, 100, 100);
  HWND bChild = Child(b, 1, 0, 0, 10, 10);
  EXPECT_EQ(GetActiveWindow(), b);
  g_log.clear();
  SetFocus(Child(a, 3, 0, 0, 10, 10));  // focusing into an inactive window activates it
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(MessagesOf(b, {WM_ACTIVATE}).size(), 1u);
  EXPECT_EQ(GetTopWindow(nullptr), a);  // activation brings it to the top
  SetFocus(bChild);
  EXPECT_EQ(GetFocus(), bChild);
  EnableWindow(b, FALSE);  // a window being disabled loses the focus
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(b, TRUE));  // answers that it was disabled

  // An owned popup stays above its owner when the owner comes forward.
  HWND owned = Top(10, 10, 20, 20, WS_POPUP | WS_VISIBLE, a);
  SetActiveWindow(b);
  SetActiveWindow(a);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  EXPECT_EQ(GetLastActivePopup(a), owned);
  DestroyWindow(a);  // owned windows go with their owner
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(GetActiveWindow(), b);
}

TEST_F(WinTree, VisibleAreaExcludesChildrenAndWindowsAboveAndFollowsShapes) {
  auto area = [](const PaintTarget& t) {
    long sum = 0;
    for (const RECT& r : t.visible) sum += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    return sum;
  };
  HWND back = Top(0, 0, 200, 200);
  Child(back, 1, 0, 0, 50, 50);
  HWND front = Top(150, 150, 100, 100);
  PaintTarget t;
  ASSERT_TRUE(GetWindowPaintTarget(back, true, t));
  EXPECT_EQ(t.origin, (POINT{0, 0}));
  EXPECT_EQ(area(t), 200L * 200 - 50 * 50 - 50 * 50);
  // Cut the front window down to its left half: what it no longer covers shows.
  WindowShape shape;
  shape.set = true;
  shape.rects = {RECT{0, 0, 50, 100}};
  ASSERT_TRUE(tavo::win::SetWindowShape(front, &shape, true));
  ASSERT_TRUE(GetWindowPaintTarget(back, true, t));
  EXPECT_EQ(area(t), 200L * 200 - 50 * 50 - 50 * 50);  // the kept half is still over `back`
  shape.rects = {RECT{60, 0, 100, 100}};
  tavo::win::SetWindowShape(front, &shape, true);
  ASSERT_TRUE(GetWindowPaintTarget(back, true, t));
  EXPECT_EQ(area(t), 200L * 200 - 50 * 50);  // now it covers nothing of `back`
  ASSERT_TRUE(GetWindowPaintTarget(front, true, t));
  EXPECT_EQ(area(t), 40L * 100);
  // Overlapping rectangles count their shared part once.
  shape.rects = {RECT{0, 0, 60, 100}, RECT{40, 0, 100, 100}, RECT{50, 50, 55, 55}};
  tavo::win::SetWindowShape(front, &shape, true);
  ASSERT_TRUE(GetWindowPaintTarget(front, true, t));
  EXPECT_EQ(area(t), 100L * 100);
  shape.rects = {RECT{60, 0, 100, 100}};
  tavo::win::SetWindowShape(front, &shape, true);
  // Clicks fall through where the shape is cut away.
  EXPECT_EQ(WindowFromPoint(POINT{160, 160}), back);
  EXPECT_EQ(WindowFromPoint(POINT{230, 160}), front);
  // A hidden window has nothing to paint, and hiding it repaints what was under it.
  Drain();
  ShowWindow(front, SW_HIDE);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(back, &update, FALSE));
  EXPECT_EQ(update, (RECT{150, 150, 200, 200}));
  ASSERT_TRUE(GetWindowPaintTarget(front, true, t));
  EXPECT_TRUE(t.visible.empty());
}

TEST_F(WinTree, SystemCloseHonoursTheMenuAndTheHostCloseButton) {
  HWND frame = Top(0, 0, 800, 600, WS_OVERLAPPED | WS_VISIBLE);
  EnableMenuItem(GetSystemMenu(frame, FALSE), SC_CLOSE, MF_GRAYED);
  backend_->Push(InputEvent::Of(InputEvent::Type::Quit));
  Drain();
  EXPECT_TRUE(IsWindow(frame));
  EnableMenuItem(GetSystemMenu(frame, FALSE), SC_CLOSE, MF_ENABLED);
  backend_->Push(InputEvent::Of(InputEvent::Type::Quit));
  Drain();
  EXPECT_FALSE(IsWindow(frame));  // WM_CLOSE's default destroys it
}

TEST_F(WinTree, TextIsBig5AndTheMainWindowNamesTheHostWindow) {
  HWND frame = Top(0, 0, 800, 600, WS_OVERLAPPED | WS_VISIBLE);
  const char* title = "\xA4\xD1\xBC\xCF\xB0O";  // 天樞記
  SetWindowText(frame, title);
  char buf[32];
  EXPECT_EQ(GetWindowText(frame, buf, sizeof buf), 6);
  EXPECT_STREQ(buf, title);
  EXPECT_EQ(GetWindowText(frame, buf, 3), 2);  // cut to the buffer, terminated
  EXPECT_EQ(backend_->Title(), "天樞記");
  EXPECT_EQ(MessageBox(frame, "\xBDT\xA9w" /* 確定 */, title, MB_YESNO), IDYES);
  EXPECT_EQ(backend_->LastMessageBoxText(), "確定");
}

// Keeps 5 pixels of frame at the sides and 10 at the top and bottom.
LRESULT WideFrameProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NCCALCSIZE) {
    RECT& r = reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0];
    r = RECT{r.left + 5, r.top + 10, r.right - 5, r.bottom - 10};
    return 0;
  }
  return LogProc(h, m, w, l);
}

TEST_F(WinTree, FramesFollowStylesAndTheWindowsOwnNonClientSize) {
  struct Case {
    DWORD style, exStyle;
    int frame;
  } cases[] = {{WS_POPUP, 0, 0},
               {WS_POPUP | WS_BORDER, 0, 1},
               {WS_POPUP, WS_EX_DLGMODALFRAME, 3},
               {WS_POPUP | WS_CAPTION, 0, 3},
               {WS_POPUP | WS_THICKFRAME, 0, 3}};
  for (const Case& c : cases) {
    HWND h = CreateWindowEx(c.exStyle, "Log", "", c.style, 10, 20, 100, 80, nullptr, nullptr, nullptr, nullptr);
    RECT client, adjusted{0, 0, 50, 50};
    GetClientRect(h, &client);
    EXPECT_EQ(client, (RECT{0, 0, 100 - 2 * c.frame, 80 - 2 * c.frame})) << c.style;
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    EXPECT_EQ(origin, (POINT{10 + c.frame, 20 + c.frame}));
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
    EXPECT_EQ(adjusted, (RECT{-c.frame, -c.frame, 50 + c.frame, 50 + c.frame}));
    DestroyWindow(h);
  }
  WNDCLASS wc;
  wc.lpfnWndProc = WideFrameProc;
  wc.lpszClassName = "WideFrame";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND wide = Top(100, 100, 200, 100, WS_POPUP | WS_VISIBLE, nullptr, "WideFrame");
  RECT client;
  GetClientRect(wide, &client);
  EXPECT_EQ(client, (RECT{0, 0, 190, 80}));
  // The frame paints before the client area, and again only when uncovered.
  g_log.clear();
  Drain();
  EXPECT_EQ(MessagesOf(wide, {WM_NCPAINT, WM_PAINT}), (std::vector<UINT>{WM_NCPAINT, WM_PAINT}));
  g_log.clear();
  InvalidateRect(wide, nullptr, TRUE);
  Drain();
  EXPECT_EQ(MessagesOf(wide, {WM_NCPAINT, WM_PAINT}), (std::vector<UINT>{WM_PAINT}));
  HWND cover = Top(90, 90, 30, 30);
  Drain();
  g_log.clear();
  DestroyWindow(cover);
  Drain();
  EXPECT_EQ(MessagesOf(wide, {WM_NCPAINT, WM_PAINT}), (std::vector<UINT>{WM_NCPAINT, WM_PAINT}));
  // A click on the frame is a non-client click with the hit-test code.
  g_log.clear();
  backend_->Click(102, 150);
  Drain();
  EXPECT_EQ(MessagesOf(wide, {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONDOWN}),
            (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_NCLBUTTONUP}));
  for (const auto& e : g_log)
    if (e.hwnd == wide && e.msg == WM_NCLBUTTONDOWN) {
      EXPECT_EQ(e.wParam, static_cast<WPARAM>(HTBORDER));
      EXPECT_EQ(e.lParam, MAKELPARAM(102, 150));
    }
}

}  // namespace
