// Owner-drawn controls: picture-button state phases, check buttons, colour
// statics, the link static, the slider's steps, repeat and sub-range, and
// the value gauge.
#include <gtest/gtest.h>

#include "engine/GraphicManager.h"
#include "platform/mfc/Dialog.h"
#include "platform/sys/Shell.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AppServices.h"
#include "ui/ColorCtrl.h"
#include "ui/ControlClass.h"
#include "ui/ControlSchemes.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/HyperLinkStatic.h"

namespace {

constexpr UINT kHostId = 9400;
const DialogControlTemplate kHostControls[] = {
    {101, "Button", 10, 10, 72, 32, WS_VISIBLE | WS_TABSTOP, "A", 0},
    {102, "Button", 100, 10, 72, 32, WS_VISIBLE | WS_TABSTOP, "B", 0},
    {103, "Static", 10, 60, 200, 20, WS_VISIBLE, "text", 0},
    {104, "CustomSlider", 10, 100, 300, 24, WS_VISIBLE | 0x3, "", 0},
    {105, "LURN_ValueCtrl", 10, 140, 200, 16, WS_VISIBLE, "", 0},
    {106, "Static", 10, 170, 200, 20, WS_VISIBLE | SS_NOTIFY, "http://example.org/", 0},
    {107, WC_LISTBOX, 220, 10, 150, 80, WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "", 0},
    // Two lines high, a text too wide for one line: plain, and without word wrap (SS_LEFTNOWORDWRAP).
    {108, "Static", 320, 140, 64, 32, WS_VISIBLE, "AAAA BBBB", 0},
    {109, "Static", 320, 180, 64, 32, WS_VISIBLE | 0xC, "AAAA BBBB", 0},
};
const DialogTemplate kHost{kHostId, 100, 100, 400, 220, WS_POPUP | WS_VISIBLE, nullptr, 16, "", kHostControls, 9};

class CHostDlg : public CDialog {
 public:
  CHostDlg() : CDialog(kHostId) {}
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_NOTIFY) {
      const auto* n = reinterpret_cast<const SliderNotify*>(lParam);
      notices.push_back({n->newPos, n->oldPos});
      return 0;
    }
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) ++clicks;
    return CDialog::WindowProc(msg, wParam, lParam);
  }
  std::vector<std::pair<int, int>> notices;
  int clicks = 0;
};

class ControlsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(&kHost, 1);
    ASSERT_TRUE(dlg_.Create(kHostId));
    Drain();
  }
  void TearDown() override {
    dlg_.DestroyWindow();
    DialogTest::TearDown();
  }
  POINT Screen(int id, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(::GetDlgItem(dlg_.m_hWnd, id), &p);
    return p;
  }
  // A point of the dialog's own body, under no control.
  POINT Body() {
    POINT p{395, 5};
    ::ClientToScreen(dlg_.m_hWnd, &p);
    return p;
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      backend_->Advance(CCustomSlider::kRepeatInterval);
      Drain();
    }
  }
  CHostDlg dlg_;
};

TEST_F(ControlsTest, ButtonStatePhases) {
  CDIBButton button;
  DRAWITEMSTRUCT item;
  struct Case {
    UINT state;
    int column;
  } cases[] = {{0, 0},
               {ODS_SELECTED, 1},
               {ODS_FOCUS, 2},
               {ODS_DISABLED, 3},
               {ODS_DISABLED | ODS_FOCUS, 2},
               {ODS_SELECTED | ODS_FOCUS, 1}};
  for (const Case& c : cases) {
    item.itemState = c.state;
    int row = -1, column = -1;
    EXPECT_TRUE(button.GetStatePhase(&item, &row, &column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, c.column) << c.state;
  }
  // Through the mouse: pressed while the button is down, then focused.
  ASSERT_TRUE(button.SubclassDlgItem(101, &dlg_));
  EXPECT_TRUE(button.SetImage(3543));
  const POINT p = Screen(101, 20, 10);
  backend_->MouseButton(1, true, p.x, p.y);
  Drain();
  EXPECT_EQ(button.GetItemState(), ODS_SELECTED | ODS_FOCUS);
  backend_->MouseButton(1, false, p.x, p.y);
  Drain();
  EXPECT_EQ(button.GetItemState(), ODS_FOCUS);
  // No picture draws nothing at all.
  EXPECT_FALSE(button.SetImage(-1));
  button.UnsubclassWindow();
}

// A picture handed to a button again with a new reference leaves the
// button holding it once, so the picture goes when the button does.
TEST_F(ControlsTest, ButtonHandedItsOwnPictureAgainHoldsItOnce) {
  CPhasedSprite* picture = nullptr;
  {
    CDIBButton button;
    picture = button.LoadImage(3543);
    ASSERT_NE(picture, nullptr);
    picture->AddRef();  // kept by the test to read the count
    ASSERT_TRUE(button.SubclassDlgItem(101, &dlg_));
    EXPECT_TRUE(button.SetSprite(picture, 0, FALSE, FALSE));
    picture->AddRef();
    EXPECT_TRUE(button.SetSprite(picture, 0, FALSE, TRUE));
    EXPECT_EQ(picture->GetRefCount(), 2) << "the test's and the button's";
    button.UnsubclassWindow();
  }
  EXPECT_EQ(picture->GetRefCount(), 1);
  picture->Release();
}

TEST_F(ControlsTest, CheckButtonTogglesOnlyOnReleaseInside) {
  CDIBCheckButton check;
  ASSERT_TRUE(check.SubclassDlgItem(102, &dlg_));
  check.SetImage(3543);
  const POINT in = Screen(102, 10, 10), out = Screen(102, 200, 10);
  backend_->Click(in.x, in.y);
  Drain();
  EXPECT_EQ(check.GetCheck(), 1);
  backend_->MouseButton(1, true, in.x, in.y);
  backend_->MouseButton(1, false, out.x, out.y);
  Drain();
  EXPECT_EQ(check.GetCheck(), 1);
  // A press on the dialog dragged onto it is no press of its own.
  const POINT body = Body();
  backend_->MouseButton(1, true, body.x, body.y);
  backend_->MouseMove(in.x, in.y);
  backend_->MouseButton(1, false, in.x, in.y);
  Drain();
  EXPECT_EQ(check.GetCheck(), 1);
  DRAWITEMSTRUCT item;
  int row, column;
  check.EnableWindow(FALSE);
  check.GetStatePhase(&item, &row, &column);
  EXPECT_EQ(column, 3);
  check.UnsubclassWindow();
}

// Two quick clicks on a check button, the second a double click: it
// toggles twice and tells its dialog of each click.
TEST_F(ControlsTest, CheckButtonClickedTwiceQuicklyTogglesTwice) {
  CDIBCheckButton check;
  ASSERT_TRUE(check.SubclassDlgItem(102, &dlg_));
  check.SetImage(3543);
  const POINT in = Screen(102, 10, 10);
  backend_->Click(in.x, in.y);
  backend_->Click(in.x, in.y);
  Drain();
  EXPECT_EQ(check.GetCheck(), 0);
  EXPECT_EQ(dlg_.clicks, 2);
  check.UnsubclassWindow();
}

TEST_F(ControlsTest, ColorStaticColoursAndNumbers) {
  CColorStatic::SetDefaultColors(nullptr);
  {
    CColorStatic s;
    EXPECT_EQ(s.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(s.GetBkColor(), kSys3DFace);
  }
  const ColorStaticScheme scheme{RGB(248, 248, 248), RGB(64, 56, 40), 1};
  CColorStatic::SetDefaultColors(&scheme);
  CColorStatic s;
  CColorStatic::SetDefaultColors(nullptr);
  EXPECT_EQ(s.GetTextColor(), RGB(248, 248, 248));
  EXPECT_FALSE(s.IsOpaqueBrush());
  s.SetBkColor(RGB(1, 2, 3), FALSE);  // paints although the mode says see-through
  EXPECT_TRUE(s.IsOpaqueBrush());
  EXPECT_EQ(s.GetBkMode(), 1);
  s.SetBkMode(TRANSPARENT, FALSE);
  EXPECT_FALSE(s.IsOpaqueBrush());
  ASSERT_TRUE(s.SubclassDlgItem(103, &dlg_));
  s.SetNumber(-5);
  CString text;
  s.GetWindowText(text);
  EXPECT_STREQ(text, "-5");
  s.UnsubclassWindow();
}

TEST_F(ControlsTest, ColorStaticWrapsATextTooWideUnlessToldNotTo) {
  // The word that does not fit goes on at the second line of a plain static;
  // a static without word wrap keeps one line and cuts it.
  const struct {
    int id;
    bool secondLine;
  } cases[] = {{108, true}, {109, false}};
  for (const auto& c : cases) {
    CColorStatic s;
    ASSERT_TRUE(s.SubclassDlgItem(c.id, &dlg_));
    s.SetBkColor(RGB(0, 0, 0), FALSE);
    s.SetTextColor(RGB(248, 248, 248), FALSE);
    s.Invalidate(TRUE);
    dlg_.UpdateWindow();
    Drain();
    int ink = 0;
    for (int y = 16; y < 32; ++y)
      for (int x = 0; x < 64; ++x) {
        const POINT p = Screen(c.id, x, y);
        ink += ScreenAt(p.x, p.y) != RGB(0, 0, 0) ? 1 : 0;
      }
    EXPECT_EQ(ink > 0, c.secondLine) << c.id;
    s.UnsubclassWindow();
  }
}

TEST_F(ControlsTest, ColorListDrawsItsItemsInItsColours) {
  const ColorItemScheme scheme{RGB(248, 248, 248),         RGB(0, 0, 0), RGB(248, 224, 0), 2,
                               DT_SINGLELINE | DT_VCENTER, nullptr};
  CColorListBox::SetDefaultColors(&scheme);
  CColorListBox list;
  CColorListBox::SetDefaultColors(nullptr);
  EXPECT_EQ(list.GetSelTextColor(), RGB(248, 224, 0));
  ASSERT_TRUE(list.SubclassDlgItem(107, &dlg_));
  list.AddString("AAAA");
  list.AddString("");
  list.SetColors(RGB(248, 248, 248), RGB(0, 64, 128), RGB(248, 224, 0));
  list.SetCurSel(0);
  dlg_.UpdateWindow();
  Drain();
  const int h = list.GetItemHeight(0);
  // Every item, the empty one too, lies on the list's own background.
  const POINT empty = Screen(107, 140, h + h / 2), first = Screen(107, 140, h / 2);
  EXPECT_EQ(ScreenAt(empty.x, empty.y), RGB(0, 66, 132));
  EXPECT_EQ(ScreenAt(first.x, first.y), RGB(0, 66, 132));
  list.UnsubclassWindow();
}

TEST_F(ControlsTest, ColorItemControlsAreSeeThroughUnlessOpaque) {
  const ColorItemScheme see{RGB(248, 248, 248), RGB(0, 0, 0), RGB(248, 224, 0), 1, DT_SINGLELINE | DT_VCENTER, nullptr};
  CColorListBox::SetDefaultColors(&see);
  CColorComboBox::SetDefaultColors(&see);
  CColorListBox list;
  CColorComboBox combo;
  CColorListBox::SetDefaultColors(nullptr);
  CColorComboBox::SetDefaultColors(nullptr);
  EXPECT_FALSE(list.IsOpaqueBrush());
  EXPECT_FALSE(combo.IsOpaqueBrush());
  list.SetBkColor(RGB(1, 2, 3), FALSE);  // paints although the mode says see-through
  EXPECT_TRUE(list.IsOpaqueBrush());
  list.SetBkMode(TRANSPARENT, FALSE);
  EXPECT_FALSE(list.IsOpaqueBrush());
  combo.SetBkMode(OPAQUE, FALSE);
  EXPECT_TRUE(combo.IsOpaqueBrush());
}

// A picture static with no picture (a face slot before anyone is chosen)
// shows its dialog's background, not what the screen held there before.
TEST_F(ControlsTest, AnEmptyPictureStaticShowsItsDialogsBackground) {
  CDIBStatic picture;
  ASSERT_TRUE(picture.SubclassDlgItem(103, &dlg_));
  RECT r;
  ::GetWindowRect(picture.m_hWnd, &r);
  const RECT host = WindowRectOf(dlg_.m_hWnd);
  // The dialog's own colour a little left of the static.
  const auto beside = ScreenPicture(RECT{r.left - 4, r.top + 4, r.left - 3, r.top + 5}).pixels;
  // Another window's pixels left over in the slot.
  HDC dc = ::GetDC(picture.m_hWnd);
  RECT all{0, 0, r.right - r.left, r.bottom - r.top};
  HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
  ::FillRect(dc, &all, magenta);
  ::DeleteObject(magenta);
  ::ReleaseDC(picture.m_hWnd, dc);
  ::InvalidateRect(picture.m_hWnd, nullptr, TRUE);
  ::UpdateWindow(picture.m_hWnd);
  Drain();
  const auto inside = ScreenPicture(RECT{r.left + 4, r.top + 4, r.left + 5, r.top + 5}).pixels;
  EXPECT_EQ(inside, beside);
  EXPECT_LT(host.left, r.left);
  picture.UnsubclassWindow();
}

TEST_F(ControlsTest, ExitUnregistersTheSliderAndGaugeClasses) {
  WNDCLASS wc;
  for (const char* name : {"CustomSlider", "LURN_ValueCtrl"}) EXPECT_TRUE(::GetClassInfo(nullptr, name, &wc)) << name;
  dlg_.DestroyWindow();  // at exit no window of them is left
  GameControlSetup().ClearControlSchemes();
  for (const char* name : {"CustomSlider", "LURN_ValueCtrl"}) EXPECT_FALSE(::GetClassInfo(nullptr, name, &wc)) << name;
}

// A slider whose own object cannot be made.
class CUnmadeSlider : public CCustomSlider {
 public:
  CUnmadeSlider() { throw std::bad_alloc(); }
};

// The slider and gauge classes erase in the system's window colour. A
// control whose object cannot be made is made all the same, and the
// dialog's take-over drives it.
TEST_F(ControlsTest, SelfMadeControlClassesEraseInTheWindowColourAndOutliveAnUnmadeObject) {
  WNDCLASS wc;
  for (const char* name : {"CustomSlider", "LURN_ValueCtrl"}) {
    ASSERT_TRUE(::GetClassInfo(nullptr, name, &wc)) << name;
    EXPECT_EQ(wc.hbrBackground, ::GetSysColorBrush(COLOR_WINDOW)) << name;
  }
  ASSERT_TRUE(RegisterBootstrapClass<CUnmadeSlider>("TestUnmadeSlider"));
  HWND h = nullptr;
  EXPECT_NO_THROW(h = ::CreateWindowEx(0, "TestUnmadeSlider", "", WS_CHILD | WS_VISIBLE | 0x1, 10, 190, 300, 24,
                                       dlg_.m_hWnd, reinterpret_cast<HMENU>(110), nullptr, nullptr));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
  CCustomSlider slider;
  ASSERT_TRUE(slider.AttachDlgItem(110, &dlg_));
  EXPECT_EQ(slider.GetSliderStyle(), 1u);  // from the window's style, as its creation would have taken it
  slider.SetRange(0, 10);
  slider.SetSelRange(0, 10);
  slider.SetPos(5);
  const CRect right = slider.GetPart(CCustomSlider::kRightArrow).rect;
  ASSERT_FALSE(right.IsRectEmpty());
  const POINT p = Screen(110, right.CenterPoint().x, right.CenterPoint().y);
  Drain();  // the slider is on the screen before the player clicks it
  backend_->Click(p.x, p.y);
  Drain();
  EXPECT_EQ(slider.GetPos(), 6);
  EXPECT_EQ(dlg_.notices, (std::vector<std::pair<int, int>>{{6, 5}}));
  slider.DestroyWindow();
  EXPECT_TRUE(::UnregisterClass("TestUnmadeSlider", nullptr));
}

// The colour sliders paint through palette 0 from start-up to exit.
TEST_F(ControlsTest, ColourSlidersTakeTheDefaultPaletteAtStartUp) {
  ASSERT_NE(GetDefaultPalette(), nullptr);
  EXPECT_EQ(CColorSlider::GetPalette(), GetDefaultPalette());
  dlg_.DestroyWindow();
  GameControlSetup().ClearControlSchemes();
  EXPECT_EQ(CColorSlider::GetPalette(), nullptr);
  GameControlSetup().InstallControlSchemes();
  EXPECT_EQ(CColorSlider::GetPalette(), GetDefaultPalette());
}

TEST_F(ControlsTest, StartUpSchemesAndTheirFallbacks) {
  InstallDefaultControlSchemes(nullptr);
  CColorStatic installed;
  CColorComboBox combo;
  EXPECT_EQ(installed.GetTextColor(), RGB(248, 248, 248));
  EXPECT_FALSE(installed.IsOpaqueBrush());
  EXPECT_EQ(combo.GetBkColor(), RGB(64, 56, 40));
  EXPECT_EQ(CCustomSlider::SchemeColor(5), RGB(216, 112, 72));
  ClearDefaultControlSchemes();
  CColorStatic plain;
  EXPECT_EQ(plain.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(plain.GetBkColor(), kSys3DFace);
  EXPECT_EQ(CCustomSlider::SchemeColor(0), kSys3DFace);
}

TEST_F(ControlsTest, LinkOpensOrBeeps) {
  CHyperLinkStatic link;
  ASSERT_TRUE(link.SubclassDlgItem(106, &dlg_));
  CDesktopTwin desktop;
  desktop.answer = 2;
  const POINT p = Screen(106, 5, 5);
  const int beeps = backend_->Beeps();
  backend_->Click(p.x, p.y);
  Drain();
  EXPECT_EQ(desktop.links.size(), 1u);
  EXPECT_EQ(backend_->Beeps(), beeps + 1);
  EXPECT_EQ(link.GetDrawColor(), RGB(0, 0, 255));
  desktop.answer = 42;
  backend_->Click(p.x, p.y);
  Drain();
  EXPECT_EQ(link.GetDrawColor(), RGB(128, 0, 128));
  EXPECT_STREQ(link.GetTarget(), "http://example.org/");
  backend_->Click(p.x, p.y);  // a visited link opens again
  Drain();
  EXPECT_EQ(desktop.links.size(), 3u);
  link.UnsubclassWindow();
}

// The link opens on the release of its own press only: a press on the
// dialog dragged onto it opens nothing, nor does a press on it dragged off.
TEST_F(ControlsTest, LinkOpensOnlyOnTheReleaseOfItsOwnPress) {
  CHyperLinkStatic link;
  ASSERT_TRUE(link.SubclassDlgItem(106, &dlg_));
  CDesktopTwin desktop;
  desktop.answer = 42;
  const POINT p = Screen(106, 5, 5), body = Body();
  backend_->MouseButton(1, true, body.x, body.y);
  backend_->MouseMove(p.x, p.y);
  backend_->MouseButton(1, false, p.x, p.y);
  Drain();
  EXPECT_TRUE(desktop.links.empty());
  backend_->MouseButton(1, true, p.x, p.y);
  backend_->MouseMove(body.x, body.y);
  backend_->MouseButton(1, false, body.x, body.y);
  Drain();
  EXPECT_TRUE(desktop.links.empty());
  backend_->Click(p.x, p.y);
  Drain();
  EXPECT_EQ(desktop.links.size(), 1u);
  link.UnsubclassWindow();
}

TEST_F(ControlsTest, LinkOpensThroughTheDesktopOpener) {
  CHyperLinkStatic link;
  ASSERT_TRUE(link.SubclassDlgItem(106, &dlg_));
  UseGameDialogs();
  UiServices().dialogHost = host_;
  std::optional<CShellOpenerTwin> recording(std::in_place);
  tavo::sys::ShellCallLog().clear();
  link.OnClicked();
  EXPECT_EQ(tavo::sys::ShellCallLog(), (std::vector<std::string>{"url http://example.org/"}));
  EXPECT_EQ(link.GetDrawColor(), RGB(128, 0, 128));
  // Anything but a web address is refused, with a beep.
  link.SetWindowText("file:///etc/passwd");
  CHyperLinkStatic other;
  link.UnsubclassWindow();
  ASSERT_TRUE(other.SubclassDlgItem(106, &dlg_));
  const int beeps = backend_->Beeps();
  other.OnClicked();
  EXPECT_EQ(backend_->Beeps(), beeps + 1);
  EXPECT_EQ(tavo::sys::ShellCallLog().size(), 1u);
  recording.reset();
  RemoveGameDialogs();
  other.UnsubclassWindow();
}

TEST_F(ControlsTest, SliderRepeatStepsAndSubRange) {
  CCustomSlider slider;
  ASSERT_TRUE(slider.AttachDlgItem(104, &dlg_));
  EXPECT_EQ(slider.GetSliderStyle(), 3u);  // taken over from the template's object
  slider.SetRange(0, 10000);
  slider.SetSelRange(0, 300);
  slider.SetPos(0);
  const CRect right = slider.GetPart(CCustomSlider::kRightArrow).rect;
  const POINT p = Screen(104, right.CenterPoint().x, right.CenterPoint().y);
  backend_->MouseButton(1, true, p.x, p.y);
  Drain();
  std::vector<int> positions{slider.GetPos()};
  for (int i = 0; i < 26; ++i) {
    Tick();
    positions.push_back(slider.GetPos());
  }
  // One at the press, nothing for five ticks, then 1s for ticks 6-14, 10s for 15-24, 100 from 25.
  const std::vector<int> expected{1,  1,  1,  1,  1,  1,  2,  3,  4,  5,   6,   7,   8,  9,
                                  10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 210, 300};
  EXPECT_EQ(positions, expected);
  backend_->MouseButton(1, false, p.x, p.y);
  Drain();
  // Every change was reported with the old position; none past the end.
  ASSERT_EQ(dlg_.notices.size(), 22u);
  EXPECT_EQ(dlg_.notices.front(), std::make_pair(1, 0));
  EXPECT_EQ(dlg_.notices.back(), std::make_pair(300, 210));
  // A press at the end changes nothing and reports nothing.
  backend_->Click(p.x, p.y);
  Drain();
  EXPECT_EQ(dlg_.notices.size(), 22u);
  // SetPos clamps silently; low above high swaps into the range.
  slider.SetPos(5000);
  EXPECT_EQ(slider.GetPos(), 300);
  slider.SetSelRange(700, 200);
  int low, high;
  slider.GetSelRange(&low, &high);
  EXPECT_EQ(low, 200);
  EXPECT_EQ(high, 700);
  EXPECT_EQ(dlg_.notices.size(), 22u);
  slider.Detach();
}

TEST_F(ControlsTest, SliderRepeatPausesOffTheArrow) {
  CCustomSlider slider;
  ASSERT_TRUE(slider.AttachDlgItem(104, &dlg_));
  slider.SetRange(0, 100);
  slider.SetPos(50);
  const CRect left = slider.GetPart(CCustomSlider::kLeftArrow).rect;
  const POINT p = Screen(104, left.CenterPoint().x, left.CenterPoint().y);
  const POINT off = Screen(104, 1, 1);
  backend_->MouseButton(1, true, p.x, p.y);
  Drain();
  Tick(7);  // two steps after the pause
  EXPECT_EQ(slider.GetPos(), 47);
  backend_->MouseMove(off.x, off.y);
  Drain();
  Tick(5);
  EXPECT_EQ(slider.GetPos(), 47);
  EXPECT_GT(slider.GetRepeatCounter(), -1);  // the timer still runs
  backend_->MouseMove(p.x, p.y);
  Drain();
  Tick();
  EXPECT_EQ(slider.GetPos(), 46);
  backend_->MouseButton(1, false, p.x, p.y);
  Drain();
  EXPECT_EQ(slider.GetRepeatCounter(), -1);
  slider.Detach();
}

TEST_F(ControlsTest, SliderTrackPressAndEmptyRange) {
  CCustomSlider slider;
  ASSERT_TRUE(slider.AttachDlgItem(104, &dlg_));
  slider.SetRange(0, 100);
  const CRect track = slider.GetPart(CCustomSlider::kTrack).rect;
  const int x = (track.left + track.right) / 2;
  const POINT mid = Screen(104, x, track.top + 2);
  backend_->Click(mid.x, mid.y);
  Drain();
  EXPECT_EQ(slider.GetPos(), (x - track.left) * 100 / (track.right - track.left));
  slider.SetSelRange(0, 30);
  backend_->Click(mid.x, mid.y);
  Drain();
  EXPECT_EQ(slider.GetPos(), 30);  // the sub-range holds
  slider.SetRange(7, 7);
  backend_->Click(mid.x, mid.y);
  Drain();
  EXPECT_EQ(slider.GetPos(), 7);
  slider.Detach();
}

// A press on the track ends with its release, also one that comes while
// the slider is greyed: the pointer's later moves, no button held, move
// nothing once it is enabled again.
TEST_F(ControlsTest, SliderTrackPressEndsWithItsReleaseWhileGreyed) {
  CCustomSlider slider;
  ASSERT_TRUE(slider.AttachDlgItem(104, &dlg_));
  slider.SetRange(0, 100);
  const CRect track = slider.GetPart(CCustomSlider::kTrack).rect;
  const POINT mid = Screen(104, (track.left + track.right) / 2, track.top + 2);
  const POINT left = Screen(104, track.left + 1, track.top + 2);
  backend_->MouseMove(mid.x, mid.y);
  backend_->MouseButton(1, true, mid.x, mid.y);
  Drain();
  const int pressedAt = slider.GetPos();
  slider.EnableWindow(FALSE);
  backend_->MouseButton(1, false, mid.x, mid.y);
  Drain();
  slider.EnableWindow(TRUE);
  backend_->MouseMove(left.x, left.y);
  Drain();
  EXPECT_EQ(slider.GetPos(), pressedAt);
  slider.Detach();
}

TEST_F(ControlsTest, ValueGaugeClampsAndFills) {
  CValueCtrl value;
  ASSERT_TRUE(value.AttachDlgItem(105, &dlg_));
  value.SetRange(0, 200);
  value.SetValue(250);
  EXPECT_EQ(value.GetValue(), 200);
  value.SetRange(0, 100);  // a narrower range keeps the value until the next SetValue
  EXPECT_EQ(value.GetValue(), 200);
  value.SetValue(50);
  Drain();
  const POINT left = Screen(105, 10, 8), right = Screen(105, 150, 8);
  EXPECT_NE(ScreenAt(left.x, left.y), ScreenAt(right.x, right.y));  // half filled
  value.SetValue(-3);
  EXPECT_EQ(value.GetValue(), 0);
  value.Detach();
}

}  // namespace
