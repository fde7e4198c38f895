// The visual-object window composes background and objects off screen and
// copies only what changed, once per outermost update bracket.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Palette.h"
#include "tests/app/VOTestSupport.h"

namespace {
using votest::PixelAt;
using votest::To555;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);

class VOWindowTest : public VOWindowFixture {};

TEST_F(VOWindowTest, CopiesOnlyTheChangedRectanglesAtTheOutermostBracket) {
  CVOWindow* w = MakeWindow(200, 100);
  CVisualObject* a = AddObject(20, 20, 1, 10, 10, kRed);
  CVisualObject* b = AddObject(150, 50, 2, 10, 10, RGB(0, 0, 255));
  doc_->SetBackground(votest::Solid(200, 100, kGrey), 0);
  EXPECT_EQ(w->GetCopiedRects(), (std::vector<CRect>{CRect(0, 0, 200, 100)}));
  EXPECT_EQ(PixelAt(w->GetBackBuffer(), 25, 25), To555(kRed));
  EXPECT_EQ(ScreenAt(25, 25), Shown(kRed));
  w->RecordCopies();
  // Something drawn over an unchanged part stays: only changed parts are copied.
  HDC dc = ::GetDC(w->m_hWnd);
  const RECT junk{100, 80, 110, 90};
  ::FillSolidRect(dc, &junk, RGB(0, 255, 0));
  ::ReleaseDC(w->m_hWnd, dc);

  EXPECT_TRUE(w->BeginUpdate());
  EXPECT_FALSE(w->BeginUpdate());
  a->SetPosition(60, 20);   // old and new place lie apart
  b->SetPosition(152, 50);  // overlapping: merged into one
  EXPECT_FALSE(w->EndUpdate());
  EXPECT_TRUE(w->GetCopiedRects().empty());  // nothing before the outermost close
  EXPECT_TRUE(w->EndUpdate());
  std::vector<CRect> copied = w->GetCopiedRects();
  std::sort(copied.begin(), copied.end(), [](const CRect& l, const CRect& r) { return l.left < r.left; });
  EXPECT_EQ(copied, (std::vector<CRect>{CRect(20, 20, 30, 30), CRect(60, 20, 70, 30), CRect(150, 50, 162, 60)}));
  CDIB* back = w->GetBackBuffer();
  EXPECT_EQ(PixelAt(back, 25, 25), To555(kGrey));
  EXPECT_EQ(PixelAt(back, 65, 25), To555(kRed));
  EXPECT_EQ(ScreenAt(25, 25), Shown(kGrey));
  EXPECT_EQ(ScreenAt(65, 25), Shown(kRed));
  EXPECT_EQ(ScreenAt(155, 55), Shown(RGB(0, 0, 255)));
  EXPECT_EQ(ScreenAt(105, 85), RGB(0, 255, 0));
  EXPECT_TRUE(w->GetDirtyRects().empty());

  // An EndUpdate without a bracket flushes at once.
  w->RecordCopies();
  a->SetZ(-1);  // hidden: repainted without it
  EXPECT_FALSE(w->EndUpdate());
  EXPECT_EQ(w->GetCopiedRects().size(), 1u);
  EXPECT_EQ(PixelAt(back, 65, 25), To555(kGrey));
}

// A picture of 256 colours gives the window its palette, which it selects
// whenever it copies to the screen. The screen is of direct colour: no
// palette changes its colours, so the palette messages repaint nothing.
TEST_F(VOWindowTest, ThePalettesOfPicturesRepaintNothingOnADirectColourScreen) {
  std::vector<PALETTEENTRY> entries(256, PALETTEENTRY{0, 0, 0, 0});
  entries[7] = {200, 40, 16, 0};
  CGamePalette palette;
  ASSERT_TRUE(palette.CreateFromEntries(entries.data(), 256));
  auto* picture = new CDIB;
  ASSERT_TRUE(picture->CreateWithPalette(&palette, 60, -40, 7));
  picture->AddRef();
  CVOWindow* w = MakeWindow(60, 40);
  doc_->SetBackground(picture, 0);
  ASSERT_NE(w->GetPalette(), nullptr);
  EXPECT_EQ(ScreenAt(30, 20), Shown(RGB(200, 40, 16)));
  Drain();  // the window's first paint
  w->RecordCopies();
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  EXPECT_EQ(w->SendMessage(WM_QUERYNEWPALETTE), 0);
  w->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(other.m_hWnd));
  Drain();
  EXPECT_TRUE(w->GetCopiedRects().empty());
  other.DestroyWindow();
}

TEST_F(VOWindowTest, DirtyListDropsOutsideRectanglesAndCollapsesAt64) {
  CVOWindow* w = MakeWindow(200, 100);
  doc_->SetBackground(votest::Solid(200, 100, kGrey), 0);
  w->BeginUpdate();
  w->AddDirtyRect(CRect(300, 0, 310, 10));  // outside the view
  EXPECT_TRUE(w->GetDirtyRects().empty());
  for (int i = 0; i < 64; ++i)
    w->AddDirtyRect(CRect((i % 16) * 12, (i / 16) * 12, (i % 16) * 12 + 5, (i / 16) * 12 + 5));
  EXPECT_EQ(w->GetDirtyRects().size(), 64u);
  w->AddDirtyRect(CRect(195, 90, 199, 99));  // the 65th
  EXPECT_EQ(w->GetDirtyRects(), (std::deque<CRect>{CRect(0, 0, 200, 100)}));
  w->RecordCopies();
  w->EndUpdate();
  EXPECT_EQ(w->GetCopiedRects(), (std::vector<CRect>{CRect(0, 0, 200, 100)}));
}

TEST_F(VOWindowTest, PaintWhileDeferredPaintsNothing) {
  CVOWindow* w = MakeWindow(120, 80);
  doc_->SetBackground(votest::Solid(120, 80, kGrey), 0);
  w->RecordCopies();
  w->BeginUpdate();
  w->InvalidateRect(nullptr, FALSE);
  w->UpdateWindow();
  EXPECT_TRUE(w->GetCopiedRects().empty());
  w->EndUpdate();
  const CRect part(10, 10, 30, 20);
  w->InvalidateRect(&part, FALSE);
  w->UpdateWindow();
  EXPECT_EQ(w->GetCopiedRects(), (std::vector<CRect>{part}));
}

TEST_F(VOWindowTest, BackBufferIsAtMostTheScreen) {
  const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
  CVOWindow* w = MakeWindow(100, 100);
  doc_->SetBackground(votest::Solid(sw + 100, sh + 50, kGrey), 0);
  ASSERT_NE(w->GetBackBuffer(), nullptr);
  EXPECT_EQ(w->GetBackBuffer()->GetWidth(), sw);
  EXPECT_EQ(w->GetBackBuffer()->GetHeight(), sh);
  doc_->SetBackground(votest::Solid(64, 48, kGrey), 0);
  EXPECT_EQ(w->GetBackBuffer()->GetWidth(), 64);
  EXPECT_EQ(w->GetBackBuffer()->GetHeight(), 48);
}

TEST_F(VOWindowTest, OriginMovesOnlyWithinTheScrollLimits) {
  CVOWindow* fixed = MakeWindow(100, 100);
  doc_->SetBackground(votest::Solid(400, 300, kGrey), 0);
  fixed->SetViewOrigin(POINT{10, 0});  // no scroll bars: only 0,0
  EXPECT_EQ(fixed->GetViewOrigin(), CPoint(0, 0));

  CVOWindow* w = MakeWindow(100, 100, WS_HSCROLL | WS_VSCROLL, 7);
  AddObject(150, 120, 0, 10, 10, kRed, 7);
  doc_->SetBackground(votest::Solid(400, 300, kGrey), 7);
  const POINT refused[] = {{-1, 0}, {0, -1}, {301, 0}, {0, 201}};
  for (const POINT& p : refused) {
    w->SetViewOrigin(p);
    EXPECT_EQ(w->GetViewOrigin(), CPoint(0, 0)) << p.x << "," << p.y;
  }
  w->SetViewOrigin(POINT{300, 200});
  EXPECT_EQ(w->GetViewOrigin(), CPoint(300, 200));
  w->SetViewOrigin(POINT{140, 110});
  RECT view;
  EXPECT_TRUE(w->GetViewRect(&view));
  EXPECT_EQ(CRect(view), CRect(140, 110, 240, 210));
  EXPECT_EQ(PixelAt(w->GetBackBuffer(), 15, 15), To555(kRed));  // the object, moved with the view
  EXPECT_EQ(PixelAt(w->GetBackBuffer(), 5, 5), To555(kGrey));
}

// A picture far larger than the screen: only the part under the view is
// held, and scrolling moves that part along.
TEST_F(VOWindowTest, ScrollsOverABufferedPictureLargerThanTheScreen) {
  auto value = [](int x, int y) {
    return static_cast<WORD>(((x / 8) & 31) | (((y / 8) & 31) << 5) | ((x / 256) << 10));
  };
  CDIB source;
  votest::Info16 info;
  ASSERT_TRUE(source.CreateFromHeader(info.get(), 2000, 1500, 0));
  for (int y = 0; y < 1500; ++y)
    for (int x = 0; x < 2000; ++x) {
      BYTE* p = source.GetPixelAddress(x, y);
      p[0] = value(x, y) & 0xFF, p[1] = value(x, y) >> 8;
    }
  const std::string path = root_ + "/big.bmp";
  ASSERT_TRUE(source.SaveFile(path.c_str()));
  tavo::win::SetScreenMode(800, 600, false);
  CVOWindow* w = MakeWindow(400, 300, WS_HSCROLL | WS_VSCROLL);
  CDIB* picture = doc_->LoadBackgroundFile(path.c_str(), true, 0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(CRect(picture->GetRect()), CRect(0, 0, 800, 600));  // only a screenful is held
  const POINT stops[] = {{1000, 700}, {1600, 1200}, {30, 20}, {1210, 40}};
  for (const POINT& at : stops) {
    w->SetViewOrigin(at);
    ASSERT_EQ(w->GetViewOrigin(), CPoint(at)) << at.x << "," << at.y;
    const CRect held = picture->GetRect();
    EXPECT_TRUE(held.left <= at.x && held.top <= at.y && held.right >= at.x + 400 && held.bottom >= at.y + 300);
    for (const POINT& c : {POINT{0, 0}, POINT{399, 299}, POINT{123, 45}})
      EXPECT_EQ(PixelAt(w->GetBackBuffer(), c.x, c.y), value(at.x + c.x, at.y + c.y)) << at.x << "," << at.y;
  }
}

class CKeyedWindow : public CVOWindow {
 public:
  // Makes two objects with key pair (a, b).
  int CreateVOs(CObList* result, int a, int b, int) override {
    for (int i = 0; i < 2; ++i) {
      auto* o = new CVisualObject;
      o->SetKey(a, b);
      result->AddTail(o);
    }
    return 1;
  }
};

TEST_F(VOWindowTest, VisualObjectCommandsAddRemoveAndReplaceByKey) {
  auto* w = MakeWindow<CKeyedWindow>(50, 50);
  CVisualObjectList* list = doc_->GetVOList(0);
  EXPECT_EQ(w->ReplaceVOs(4, 1, 0), 0);  // nothing to replace: nothing added
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(w->DispatchVOCommand(1, 4, 1, 0), 1);
  EXPECT_EQ(w->DispatchVOCommand(1, 5, 1, 0), 1);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(w->DispatchVOCommand(3, 4, 0, 0), 1);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(w->DispatchVOCommand(2, 5, 1, 0), 1);
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(w->DispatchVOCommand(2, 5, 1, 0), 0);
  EXPECT_EQ(w->DispatchVOCommand(9, 0, 0, 0), 0);
}

// Forty objects of every depth over a shaded background, some of them
// partly transparent, overlapping, hidden or half outside.
TEST_F(VOWindowTest, ComposedWindowMatchesGolden) {
  CVOWindow* w = MakeWindow(320, 240);
  CDIB* bg = votest::Solid(320, 240, 0);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const WORD v = static_cast<WORD>(((x * 31 / 319) << 10) | ((y * 31 / 239) << 5) | 12);
      BYTE* p = bg->GetPixelAddress(x, y);
      p[0] = v & 0xFF, p[1] = v >> 8;
    }
  std::uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  for (int i = 0; i < 40; ++i) {
    // One draw a statement: the order of draws within one call is the
    // compiler's choice.
    const int size = 16 + next(40);
    const int blue = next(256), green = next(256), red = next(256);
    const COLORREF color = RGB(red, green, blue);
    auto* o = new CVisualObject;
    o->SetImage(votest::SpriteWithHole(size, size, color, RECT{size / 4, size / 4, size / 2, size / 2}));
    const int top = next(260) - 20, left = next(340) - 20;
    o->SetPosition(left, top);
    o->SetZ(i % 7 == 6 ? -1 : next(10));
    doc_->GetVOList(0)->Add(o);
  }
  doc_->SetBackground(bg, 0);
  const tavo::test::RgbImage shown = ScreenPicture(RECT{0, 0, 320, 240});
  EXPECT_EQ(tavo::test::CompareGolden("vowindow_objects", shown), "");
  EXPECT_TRUE(shown.pixels == ToRgb(w->GetBackBuffer()).pixels);  // the screen shows the back buffer
}

}  // namespace

namespace {

// A child view among siblings repaints through the window system: the
// changed parts are invalidated and painted from the back buffer.
TEST_F(VOWindowFixture, ChildViewRepaintsThroughInvalidation) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  auto* view = new CVOWindow;
  windows_.push_back(view);
  ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 40, 250, 140), &parent, 0xE900));
  EXPECT_EQ(view->GetViewKey(), 0xE900);
  EXPECT_TRUE(view->GetStyle() & WS_CLIPSIBLINGS);
  doc_->AddView(view);
  doc_->GetOrCreateVOList(0xE900)->SetOwner(&notify_);
  notify_.SetView(view);
  CVisualObject* o = AddObject(10, 10, 0, 8, 8, RGB(255, 255, 0), 0xE900);
  doc_->SetBackground(votest::Solid(200, 100, RGB(0, 0, 128)), 0xE900);
  Drain();
  EXPECT_EQ(ScreenAt(50 + 12, 40 + 12), Shown(RGB(255, 255, 0)));
  view->RecordCopies();
  view->BeginUpdate();
  o->SetPosition(100, 60);
  view->EndUpdate();
  Drain();
  EXPECT_EQ(ScreenAt(50 + 12, 40 + 12), Shown(RGB(0, 0, 128)));
  EXPECT_EQ(ScreenAt(50 + 102, 40 + 62), Shown(RGB(255, 255, 0)));
  for (const CRect& r : view->GetCopiedRects()) EXPECT_LE(r.Width() * r.Height(), 100 * 60);  // never the whole view
  EXPECT_FALSE(view->GetCopiedRects().empty());
  view->DestroyWindow();  // the document drops the key's background and list
  EXPECT_EQ(doc_->GetVOList(0xE900), nullptr);
  EXPECT_EQ(doc_->GetBackground(0xE900), nullptr);
  doc_->RemoveView(view);
  parent.DestroyWindow();
}

}  // namespace

namespace {

// A new screen size rebuilds the back buffer and keeps the view where it was.
TEST_F(VOWindowFixture, DisplayChangeRebuildsTheBackBuffer) {
  tavo::win::SetScreenMode(800, 600, false);
  CVOWindow* w = MakeWindow(300, 200, WS_HSCROLL | WS_VSCROLL);
  doc_->SetBackground(votest::Solid(1000, 700, RGB(0, 128, 0)), 0);
  EXPECT_EQ(w->GetBackBuffer()->GetWidth(), 800);
  w->SetViewOrigin(POINT{100, 50});
  tavo::win::SetScreenMode(1024, 768, false);
  w->SendMessage(WM_DISPLAYCHANGE, 16, MAKELPARAM(1024, 768));
  EXPECT_EQ(w->GetBackBuffer()->GetWidth(), 1000);
  EXPECT_EQ(w->GetBackBuffer()->GetHeight(), 700);
  EXPECT_EQ(w->GetViewOrigin(), CPoint(100, 50));
  EXPECT_EQ(votest::PixelAt(w->GetBackBuffer(), 0, 0), votest::To555(RGB(0, 128, 0)));
}

}  // namespace
