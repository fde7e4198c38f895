// Message windows page by themselves after the message wait, jump on a
// click, hold while the hold icon is on; speech and picture windows lay out
// their pictures on the same base.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/MessageManager.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/VOCtrlDlg.h"

namespace {

class CScriptedMessageDlg : public CVOCtrlDlg {
 public:
  using CVOCtrlDlg::CVOCtrlDlg;
  void OnTick() override {
    ++ticks;
    pages.push_back(GetCurrentPhase());
    if (script) script(this, ticks);
  }
  // The hold icon's centre on the screen.
  POINT HoldIconPoint() {
    CRect r = FindVOByFlags(GetList(), kVOFlagHoldIcon)->Rect();
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    GetControl()->ClientToScreen(&p);
    return p;
  }
  std::function<void(CScriptedMessageDlg*, int)> script;
  std::vector<int> pages;  // the page shown at each tick
  int ticks = 0;
};

constexpr const char* kSevenLines = "1\n2\n3\n4\n5\n6\n7";
constexpr int kWait = 5000;  // no game record: the default message wait

// The tick at which each page was first seen.
std::vector<int> FirstTicks(const std::vector<int>& pages) {
  std::vector<int> out;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (i == 0 || pages[i] != pages[i - 1]) out.push_back(static_cast<int>(i) + 1);
  return out;
}

class MessageWindowTest : public DialogTest {
 protected:
  // A speech window that takes its own picture at its first tick and closes.
  struct SpeechShot : CBushouSpeechDlg {
    using CBushouSpeechDlg::CBushouSpeechDlg;
    void OnTick() override {
      picture = ScreenPicture(WindowRectOf(m_hWnd));
      EndDialog(IDCANCEL);
    }
    tavo::test::RgbImage picture;
  };
  // Presses the left button at (x, y) now and lets it go `held` ms later;
  // answers the tick of the release.
  std::uint32_t PressAndReleaseLater(int x, int y, std::uint32_t held) {
    backend_->MouseButton(1, true, x, y);
    tavo::backend::InputEvent up;
    up.type = tavo::backend::InputEvent::Type::MouseUp;
    up.button = 1;
    up.x = x;
    up.y = y;
    const std::uint32_t at = backend_->Ticks() + held;
    backend_->ScheduleAt(at, up);
    return at;
  }
};

TEST_F(MessageWindowTest, PagesAfterEachWaitAndClosesAfterTheLast) {
  CScriptedMessageDlg dlg(kSevenLines, -1, nullptr);
  dlg.SetLinesPerPhase(3);
  const DWORD start = backend_->Ticks();
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPhaseCount(), 3);
  // Page 1 shows from the tick after the 50th, page 2 after the 100th.
  EXPECT_EQ(FirstTicks(dlg.pages), (std::vector<int>{1, 51, 101}));
  EXPECT_EQ(backend_->Ticks() - start, 3u * kWait);
}

TEST_F(MessageWindowTest, ClickAnywhereJumpsToTheNextPage) {
  CScriptedMessageDlg dlg(kSevenLines, -1, nullptr);
  dlg.SetLinesPerPhase(3);
  dlg.script = [this](CScriptedMessageDlg*, int tick) {
    if (tick == 3) backend_->Click(2, 2);  // far outside the window: the capture brings it
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(FirstTicks(dlg.pages), (std::vector<int>{1, 5, 55}));  // paged at tick 4, seen from 5
}

TEST_F(MessageWindowTest, HoldIconStopsTheWaitAndTheKeys) {
  CScriptedMessageDlg dlg("One page", -1, nullptr);
  std::vector<BOOL> held;
  dlg.script = [&](CScriptedMessageDlg* d, int tick) {
    held.push_back(d->IsHeld());
    const POINT icon = d->HoldIconPoint();
    if (tick == 2) backend_->Click(icon.x, icon.y);
    if (tick == 10) backend_->Click(2, 2);
    if (tick == 12) backend_->PressKey(VK_RETURN);
    if (tick == 14) backend_->PressKey(VK_ESCAPE);
    if (tick == 80) backend_->Click(icon.x, icon.y);  // released again
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(held[1]);
  EXPECT_TRUE(held[2]);
  EXPECT_TRUE(held[79]);
  EXPECT_FALSE(held[80]);
  // Held for 78 ticks, then the full wait from where it stood.
  EXPECT_EQ(dlg.ticks, kWait / 100 + 78);
}

TEST_F(MessageWindowTest, EscapeCancelsWhenNotHeld) {
  CScriptedMessageDlg dlg("Text", -1, nullptr);
  dlg.script = [this](CScriptedMessageDlg*, int tick) {
    if (tick == 5) backend_->PressKey(VK_ESCAPE);
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(doc_->GetVOList(1010), nullptr);  // the window's objects go with it
}

TEST_F(MessageWindowTest, SpeechLayoutNormalAndMirrored) {
  struct Case {
    int placement;
    int frame;
    int faceX, textX, iconX;
  } cases[] = {{0, 243, 20, 128, 332},
               {CBushouSpeechDlg::kMoveRight, 244, 264, 12, 28},
               {CBushouSpeechDlg::kMirror, 244, 264, 12, 28}};
  for (const Case& c : cases) {
    CBushouSpeechDlg dlg("", 3619, "Words", -1, c.placement, nullptr);
    EXPECT_EQ(dlg.GetFrameImage(), c.frame);
    // Look at the layout at the first tick, then cancel.
    struct Spy : CBushouSpeechDlg {
      using CBushouSpeechDlg::CBushouSpeechDlg;
      void OnTick() override {
        GetClientRect(&client);
        face = FindVOByFlags(GetList(), kVOFlagPicture)->Rect();
        text = FindVOByFlags(GetList(), kVOFlagText)->Rect();
        icon = FindVOByFlags(GetList(), kVOFlagHoldIcon)->Rect();
        plate = FindVOByFlags(GetList(), kVOFlagNamePlate)->Rect();
        EndDialog(IDCANCEL);
      }
      CRect client, face, text, icon, plate;
    } spy("", 3619, "Words", -1, c.placement, nullptr);
    EXPECT_EQ(spy.DoModal(), IDCANCEL);
    EXPECT_EQ(spy.client.Size(), CSize(400, 176));
    EXPECT_EQ(spy.face.TopLeft(), CPoint(c.faceX, 16));
    EXPECT_EQ(spy.text.TopLeft(), CPoint(c.textX, 40));
    EXPECT_EQ(spy.icon.TopLeft(), CPoint(c.iconX, 116));
    // An empty name shows one space, centred in its 64 x 16 box.
    EXPECT_EQ(spy.plate.CenterPoint().x, (c.faceX == 20 ? 36 : 280) + 32);
  }
}

TEST_F(MessageWindowTest, SpeechMovesByAQuarterOfTheMainView) {
  struct Doc : CGameDoc {
    CView* GetMainView() override { return view; }
    CView* view = nullptr;
  };
  Doc doc;
  doc.m_bAutoDelete = FALSE;
  auto* view = new CView;  // a view deletes itself with its window
  ASSERT_TRUE(view->CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
  doc.view = view;
  host_.m_pDocument = &doc;
  struct Spy : CBushouSpeechDlg {
    using CBushouSpeechDlg::CBushouSpeechDlg;
    void OnTick() override {
      rect = DialogTest::WindowRectOf(m_hWnd);
      EndDialog(IDCANCEL);
    }
    CRect rect;
  };
  Spy centred("", 3619, "x", -1, 0, nullptr);
  centred.DoModal();
  Spy moved("", 3619, "x", -1, CBushouSpeechDlg::kMoveRight | CBushouSpeechDlg::kMoveUp, nullptr);
  moved.DoModal();
  Spy left("", 3619, "x", -1, CBushouSpeechDlg::kMoveLeft | CBushouSpeechDlg::kMoveRight | CBushouSpeechDlg::kMoveDown,
           nullptr);
  left.DoModal();
  EXPECT_EQ(moved.rect.left - centred.rect.left, 200);
  EXPECT_EQ(moved.rect.top - centred.rect.top, -150);
  EXPECT_EQ(left.rect.left - centred.rect.left, -200);  // left wins over right
  EXPECT_EQ(left.rect.top - centred.rect.top, 150);
  host_.m_pDocument = doc_;
  view->DestroyWindow();
}

// What the player sees of the name on its plate: the plate's inside (the
// dark between its gold rims) and the name's ink over it, in the window's
// picture. The plate is found down a column left of any name's ink.
struct PlateSeen {
  CRect inside;  // the dark between the rims
  CRect ink;     // the name's white and its shade
  int inkOnRim = 0;
};
PlateSeen SeePlate(const tavo::test::RgbImage& picture, int column) {
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  auto gold = [&](int x, int y) {
    const auto p = at(x, y);
    return p[0] > 190 && p[1] > 140 && p[1] < 210 && p[2] < 110;
  };
  auto ink = [&](int x, int y) {
    const auto p = at(x, y);
    return p[0] > 225 && p[1] > 215 && p[2] > 195;
  };
  PlateSeen seen;
  int y = 100;
  while (y < picture.height && !gold(column, y)) ++y;
  while (y < picture.height && gold(column, y)) ++y;
  seen.inside.top = y;
  while (y < picture.height && !gold(column, y)) ++y;
  seen.inside.bottom = y;
  const int middle = (seen.inside.top + seen.inside.bottom) / 2;
  int x = column;
  while (x > 0 && !gold(x - 1, middle)) --x;
  seen.inside.left = x;
  x = column;
  while (x < picture.width && !gold(x, middle)) ++x;
  seen.inside.right = x;
  seen.ink = CRect(picture.width, picture.height, 0, 0);
  for (int yy = seen.inside.top - 2; yy < seen.inside.bottom + 2; ++yy)
    for (int xx = seen.inside.left - 2; xx < seen.inside.right + 2; ++xx) {
      if (!ink(xx, yy)) continue;
      if (!seen.inside.PtInRect(CPoint(xx, yy))) ++seen.inkOnRim;
      seen.ink.left = std::min<int>(seen.ink.left, xx), seen.ink.top = std::min<int>(seen.ink.top, yy);
      seen.ink.right = std::max<int>(seen.ink.right, xx + 1), seen.ink.bottom = std::max<int>(seen.ink.bottom, yy + 1);
    }
  return seen;
}

// A name whose glyphs reach their top row (the grass radical of 薛) and one
// of four characters stand whole on their plate, clear of its gold rims, and
// in its middle, on either side of the window.
TEST_F(MessageWindowTest, SpeechNameStandsWholeInTheMiddleOfItsPlate) {
  for (const char* name : {"薛輔璋", "司馬仲薛"})
    for (int placement : {0, static_cast<int>(CBushouSpeechDlg::kMirror)}) {
      SCOPED_TRACE(std::string(placement ? "mirrored, " : "") + "name of " + std::to_string(std::strlen(name) / 2));
      SpeechShot dlg(name, 3619, "我們一起出陣吧！", -1, placement, nullptr);
      dlg.DoModal();
      // Left of the 64-pixel box the name is centred in (at 36, mirrored 280).
      const PlateSeen seen = SeePlate(dlg.picture, placement ? 280 + 2 : 36 + 2);
      ASSERT_GT(seen.inside.Height(), 0);
      ASSERT_GT(seen.ink.Width(), 0);
      EXPECT_EQ(seen.inkOnRim, 0);
      // A row of the plate's own dark above and below the strokes.
      EXPECT_GE(seen.ink.top - seen.inside.top, 1) << "ink from " << seen.ink.top << ", plate from " << seen.inside.top;
      EXPECT_GE(seen.inside.bottom - seen.ink.bottom, 1)
          << "ink to " << seen.ink.bottom << ", plate to " << seen.inside.bottom;
      // As much dark left of the name as right of it (the shade one pixel more).
      const int left = seen.ink.left - seen.inside.left, right = seen.inside.right - seen.ink.right;
      EXPECT_LE(std::abs(left - right), 2) << "dark " << left << " left and " << right << " right of the name";
    }
}

TEST_F(MessageWindowTest, SpeechGolden) {
  SpeechShot dlg("薛輔璋", 3619, "我們一起出陣吧！", -1, 0, nullptr);
  dlg.DoModal();
  EXPECT_EQ(tavo::test::CompareGolden("ui_speech_window", dlg.picture), "");
}

TEST_F(MessageWindowTest, PictureKindNineShowsOnlyBackgroundAndIcon) {
  struct Spy : CPictureDlg {
    using CPictureDlg::CPictureDlg;
    void OnTick() override {
      CPictureDlg::OnTick();
      if (!count) count = GetList()->GetCount();
    }
    int count = 0;
  } dlg(9, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.count, 1);  // the hold icon; no animation, no caption
}

// The document owns every background it is given, even one its window
// could not take: the message window leaves it there, and the document
// lets go of it once.
TEST_F(MessageWindowTest, ARefusedBackgroundStaysWithTheDocument) {
  class CRefusingWindow : public CVOWindow {
   public:
    BOOL OnBackgroundChanged(CDIB*) override { return FALSE; }
  } refusing;
  CVOCtrlDlg dlg("一", 87, nullptr);
  doc_->RegisterWindow(&refusing, dlg.GetControlId());
  CVisualObjectList list;
  EXPECT_FALSE(dlg.BuildContent(&list));
  CDIB* held = doc_->GetBackground(dlg.GetControlId());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetRefCount(), 1);
  doc_->ReleaseViewStores(dlg.GetControlId());
  EXPECT_EQ(doc_->GetBackground(dlg.GetControlId()), nullptr);
}

// The longest line of the message set, as the game shows it.
std::string LongestMessageLine() {
  std::string longest;
  for (DWORD id = 0; id < 60000; ++id) {
    const char* text = GetMessageText(id, 0);
    if (!text) continue;
    for (const char* line = text; *line;) {
      const char* end = std::strchr(line, '\n');
      const std::size_t n = end ? static_cast<std::size_t>(end - line) : std::strlen(line);
      if (n > longest.size()) longest.assign(line, n);
      line += n + (end ? 1 : 0);
    }
  }
  return longest;
}

// The longest line wraps inside the speech window's text box, beside the
// portrait on either side, and inside the picture message's frame.
TEST_F(MessageWindowTest, TheLongestLineWrapsInsideItsBox) {
  const std::string longest = LongestMessageLine();
  ASSERT_GT(longest.size(), 34u) << "a line longer than the speech box";
  struct Spy : CBushouSpeechDlg {
    using CBushouSpeechDlg::CBushouSpeechDlg;
    void OnTick() override {
      GetClientRect(&client);
      face = FindVOByFlags(GetList(), kVOFlagPicture)->Rect();
      text = FindVOByFlags(GetList(), kVOFlagText)->Rect();
      EndDialog(IDCANCEL);
    }
    CRect client, face, text;
  };
  for (int placement : {0, static_cast<int>(CBushouSpeechDlg::kMirror)}) {
    SCOPED_TRACE(placement);
    Spy spy("", 3619, longest.c_str(), -1, placement, nullptr);
    EXPECT_EQ(spy.DoModal(), IDCANCEL);
    EXPECT_LE(spy.text.right, spy.client.right - 8);
    if (placement)
      EXPECT_LE(spy.text.right, spy.face.left);  // clear of the portrait on the right
    else
      EXPECT_GE(spy.text.left, spy.face.right);
  }
  struct PictureSpy : CPictureMessageDlg {
    using CPictureMessageDlg::CPictureMessageDlg;
    void OnTick() override {
      GetClientRect(&client);
      picture = FindVOByFlags(GetList(), kVOFlagPicture)->Rect();
      text = FindVOByFlags(GetList(), kVOFlagText)->Rect();
      EndDialog(IDCANCEL);
    }
    CRect client, picture, text;
  } picture(3619, longest.c_str(), -1, nullptr);
  EXPECT_EQ(picture.DoModal(), IDCANCEL);
  EXPECT_LE(picture.text.Width(), std::max(picture.picture.Width(), 256));
  EXPECT_LE(picture.client.Width(), 800);
}

// The click that closes a message is that message's: the one shown next
// waits on for its own click.
TEST_F(MessageWindowTest, TheReleaseOfTheClickThatClosedOneMessageLeavesTheNextWaiting) {
  CScriptedMessageDlg first("One", -1, nullptr);
  first.script = [this](CScriptedMessageDlg*, int tick) {
    if (tick == 3) PressAndReleaseLater(300, 300, 150);
  };
  EXPECT_EQ(first.DoModal(), IDOK);
  CScriptedMessageDlg second("Two", -1, nullptr);
  second.script = [](CScriptedMessageDlg* dlg, int tick) {
    if (tick == 40) dlg->EndDialog(IDCANCEL);  // still up well after the release
  };
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  EXPECT_EQ(second.ticks, 40);
}

// The click that closes a message is the message's whole: whether its
// release comes before the window's next tick or after it, the window
// waits for it, so nothing beneath (the map's bar) ever gets half a click.
TEST_F(MessageWindowTest, TheClickThatClosesAMessageEndsInIt) {
  for (int held : {30, 150, 420}) {
    SCOPED_TRACE(held);
    CScriptedMessageDlg dlg("One", -1, nullptr);
    std::uint32_t releasedAt = 0;
    dlg.script = [&](CScriptedMessageDlg*, int tick) {
      if (tick == 3) releasedAt = PressAndReleaseLater(300, 300, static_cast<std::uint32_t>(held));
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_GE(backend_->Ticks(), releasedAt) << "closed with the button still down";
    EXPECT_GE(::GetKeyState(VK_LBUTTON), 0);
    EXPECT_LE(dlg.ticks, 3 + (held + 99) / 100 + 1) << "closed at the tick after the release";
  }
}

// A message that closes by itself as the player clicks: the click waits in
// the input queue until the next message is up, and is not that message's
// (the player never saw it); its own click closes it.
TEST_F(MessageWindowTest, AClickGivenBeforeAMessageShowedLeavesItWaiting) {
  using tavo::backend::InputEvent;
  CScriptedMessageDlg first("One", -1, nullptr);
  CRect shown;
  first.script = [&](CScriptedMessageDlg* dlg, int tick) {
    if (tick == 1) dlg->GetWindowRect(&shown);
  };
  EXPECT_EQ(first.DoModal(), IDOK);
  // Where the next message (as large) stands.
  const CPoint at = shown.CenterPoint();
  for (InputEvent::Type t : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp})
    backend_->Push(InputEvent::Mouse(t, at.x, at.y, 1));
  CScriptedMessageDlg second("Two", -1, nullptr);
  second.script = [this](CScriptedMessageDlg*, int tick) {
    if (tick == 10) backend_->Click(300, 300);
  };
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_EQ(second.ticks, 11) << "closed by its own click, at the tick after it";
}

}  // namespace
