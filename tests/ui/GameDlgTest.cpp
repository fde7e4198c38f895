// The skinned dialog bases: frame sizing, title buttons by skin class,
// closing, dragging, help texts and tooltips; and the layout audit's reading
// of a dialog's captions and texts.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/WinApp.h"
#include "resources/DialogTemplates.h"
#include "tests/support/DialogLayoutAudit.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/FullWidthNames.h"
#include "tools/ImageKit.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "tests/support/WorldFixture.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"

namespace {

constexpr UINT kTestId = 9300;
const DialogControlTemplate kControls[] = {
    {1, "Button", 10, 100, 60, 24, WS_VISIBLE | WS_TABSTOP, "OK", 0},
    {1001, "Static", 10, 10, 100, 20, WS_VISIBLE, "static", 0},
};
const DialogTemplate kTemplate{kTestId, 50, 60, 200, 150, WS_POPUP, resources::kDialogFace, 16, "", kControls, 2};

class CTestDlg : public CTavoDlg {
 public:
  CTestDlg(int frame, int style) : CTavoDlg(frame, -1, style, kTestId, nullptr) {}
  const ControlLayout* GetControlLayout() override {
    static const ControlLayout kLayout[] = {{1001, 4, 6, 100, 20}, {2222, 0, 0, 10, 10}, {-1, 0, 0, 0, 0}};
    return kLayout;
  }
  BOOL GetControlHelpText(int id, CString& text) override {
    if (id == 1001) {
      text = help;
      return TRUE;
    }
    if (id == static_cast<int>(kTestId)) {
      text = own;
      return TRUE;
    }
    return FALSE;
  }
  CString help = "line\ntip";
  CString own = "dialog";
};

class GameDlgTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(&kTemplate, 1);
  }
  // Opens modelessly at the template's place.
  static void Open(CTestDlg& dlg) {
    ASSERT_TRUE(dlg.CDialog::Create(kTestId, nullptr));
    dlg.ShowWindow(SW_SHOW);
    Drain();
  }
  // What the layout audit reads in a fixture's dialog, shown with the
  // audit every test carries paused, after `build` has added to it what
  // its template cannot give.
  static std::vector<std::string> LayoutFaultsOf(UINT id, const std::function<void(CDialog&)>& build = nullptr) {
    tavo::test::CLayoutAuditPause pause;
    CDialog dlg;
    EXPECT_TRUE(dlg.Create(id, nullptr));
    if (build) build(dlg);
    dlg.ShowWindow(SW_SHOW);
    Drain();
    std::vector<std::string> faults = tavo::test::DialogLayoutFaults(dlg);
    dlg.DestroyWindow();
    return faults;
  }
  // Each wanted piece stands in one of the faults, and there are no more.
  static void ExpectFaults(const std::vector<std::string>& faults, const std::vector<std::string>& wanted) {
    EXPECT_EQ(faults.size(), wanted.size()) << ::testing::PrintToString(faults);
    for (const std::string& w : wanted)
      EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(w) != f.npos; }))
          << w << " in " << ::testing::PrintToString(faults);
  }
};

TEST_F(GameDlgTest, FrameImageSizesTheWindow) {
  CTestDlg titled(6, kDlgTitleBar);  // a 128 x 128 frame
  Open(titled);
  CRect client;
  titled.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(128, 152));
  CRect area;
  titled.GetLayoutArea(&area);
  EXPECT_EQ(area.top, 24);
  // The layout table places the controls in that area; a missing one is skipped.
  const CRect control = WindowRectOf(::GetDlgItem(titled.m_hWnd, 1001)), window = WindowRectOf(titled.m_hWnd);
  EXPECT_EQ(control.left - window.left, 4);
  EXPECT_EQ(control.top - window.top, 30);
  EXPECT_EQ(titled.GetToolIds(), (std::vector<int>{1001}));
  titled.DestroyWindow();
  // A free-size tiled frame keeps the template's size without an initial rectangle.
  CTestDlg tiled(6, kDlgTiledFree);
  Open(tiled);
  EXPECT_EQ(WindowRectOf(tiled.m_hWnd), CRect(50, 60, 250, 210));
  tiled.DestroyWindow();
}

TEST_F(GameDlgTest, TitleButtonsBySkinClass) {
  struct Case {
    int frame, style;
    bool explanation;
  } cases[] = {{45, 0x1003, true}, {60, 0x1003, false}, {5, 3, false}};
  for (const Case& c : cases) {
    CTestDlg dlg(c.frame, c.style);
    Open(dlg);
    CRect client, close = WindowRectOf(dlg.GetCloseButton().m_hWnd),
                  explain = WindowRectOf(dlg.GetExplainButton().m_hWnd);
    dlg.GetClientRect(&client);
    dlg.ScreenToClient(&close);
    dlg.ScreenToClient(&explain);
    if (c.style & kDlgSkin) {
      // In the frame's 36-pixel title band, not over the body.
      EXPECT_EQ(close.right, client.right - 31);
      EXPECT_EQ(close.top, 14);
      EXPECT_LE(close.bottom, 36);
      EXPECT_EQ(explain.right, client.right - 55);
      EXPECT_EQ(explain.top, 14);
    }
    EXPECT_EQ(!!dlg.GetExplainButton().IsWindowVisible(), c.explanation) << c.frame;
    EXPECT_EQ(!!dlg.GetExplainButton().IsWindowEnabled(), c.explanation) << c.frame;
    dlg.DestroyWindow();
  }
}

// A dialog keeps its title while another window is active over it (a
// chooser or a question it opened): the player still sees which window the
// chooser serves.
TEST_F(GameDlgTest, SkinTitleStaysWhileAnotherWindowIsActive) {
  class CTitledDlg : public CTavoDlg {
   public:
    CTitledDlg() : CTavoDlg(45, 190, 0x1003, kTestId, nullptr) {}
  } titled;
  ASSERT_TRUE(titled.CDialog::Create(kTestId, nullptr));
  titled.ShowWindow(SW_SHOW);
  Drain();
  ASSERT_EQ(::GetActiveWindow(), titled.m_hWnd);
  CRect band = WindowRectOf(titled.m_hWnd);
  band.bottom = band.top + 36;
  band.right = band.left + 120;  // the title picture's end, left of the title buttons
  const tavo::test::RgbImage active = ScreenPicture(band);

  CTestDlg other(6, kDlgTitleBar);
  ASSERT_TRUE(other.CDialog::Create(kTestId, nullptr));
  other.SetWindowPos(nullptr, band.left + 300, band.top + 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  other.ShowWindow(SW_SHOW);
  Drain();
  ASSERT_EQ(::GetActiveWindow(), other.m_hWnd);
  titled.Invalidate(TRUE);
  Drain();
  const tavo::test::RgbImage inactive = ScreenPicture(band);
  EXPECT_TRUE(active.pixels == inactive.pixels) << "the title band changed when the dialog lost activation";
  other.DestroyWindow();
  titled.DestroyWindow();
}

TEST_F(GameDlgTest, DialogFontReachesTheWindowsInsideControls) {
  // The list dialogs' template: its list holds scroll bars of its own.
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  class CListTemplateDlg : public CTavoDlg {
   public:
    CListTemplateDlg() : CTavoDlg(-1, -1, 0, 131, nullptr) {}
  } dlg;
  ASSERT_TRUE(dlg.CDialog::Create(131, nullptr));
  const HFONT font = dlg.GetFont();
  ASSERT_NE(font, nullptr);
  int inner = 0;
  for (HWND c = ::GetWindow(dlg.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessage(c, WM_GETFONT, 0, 0)), font) << ::GetDlgCtrlID(c);
    for (HWND g = ::GetWindow(c, GW_CHILD); g; g = ::GetWindow(g, GW_HWNDNEXT), ++inner)
      EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessage(g, WM_GETFONT, 0, 0)), font) << "inside " << ::GetDlgCtrlID(c);
  }
  EXPECT_GT(inner, 0);
  dlg.DestroyWindow();
}

TEST_F(GameDlgTest, CloseButtonAndKeysEndAModalDialog) {
  CTestDlg dlg(6, 3);
  WhenIdle({[&] { ClickOn(dlg.GetCloseButton().m_hWnd); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  CTestDlg ok(5, 3);
  WhenIdle({[this] { backend_->PressKey(VK_RETURN); }});
  EXPECT_EQ(ok.DoModal(), IDOK);
  // A modeless one is destroyed by OK.
  CTestDlg modeless(5, 0);
  Open(modeless);
  modeless.OnOK();
  EXPECT_EQ(modeless.m_hWnd, nullptr);
}

TEST_F(GameDlgTest, DragsByTheBodyUnlessForbidden) {
  struct Case {
    int style;
    bool shift;
    int moved;
  } cases[] = {{0, false, 30}, {kDlgNoDrag, false, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    CTestDlg dlg(6, c.style);
    Open(dlg);
    const CRect before = WindowRectOf(dlg.m_hWnd);
    const int x = before.left + 100, y = before.top + 60;
    if (c.shift) backend_->Key(VK_SHIFT, true);
    backend_->MouseButton(1, true, x, y);
    Drain();  // the press takes the mouse before it moves off the window
    backend_->MouseMove(x + 30, y + 30);
    backend_->MouseButton(1, false, x + 30, y + 30);
    if (c.shift) backend_->Key(VK_SHIFT, false);
    Drain();
    const CRect after = WindowRectOf(dlg.m_hWnd);
    EXPECT_EQ(after.left - before.left, c.moved) << c.style;
    EXPECT_EQ(after.top - before.top, c.moved) << c.style;
    dlg.DestroyWindow();
  }
}

TEST_F(GameDlgTest, HelpLineAndTooltipsSplitTheHelpText) {
  CTestDlg dlg(6, kDlgHelpLine);
  Open(dlg);
  dlg.UpdateHelpLine(1001);
  CString line;
  dlg.GetHelpLine().GetWindowText(line);
  EXPECT_STREQ(line, "line");
  EXPECT_STREQ(dlg.GetToolTipFor(1001), "tip");
  dlg.help = "whole";  // no newline: all help line, no tooltip
  dlg.UpdateHelpLine(1001);
  dlg.GetHelpLine().GetWindowText(line);
  EXPECT_STREQ(line, "whole");
  EXPECT_STREQ(dlg.GetToolTipFor(1001), "");
  dlg.help = "x\n" + CString('a', 100);
  EXPECT_EQ(dlg.GetToolTipFor(1001).GetLength(), 79);
  // The tooltip control asks by notification: the text cut to 79 bytes and zero-filled.
  EXPECT_EQ(dlg.GetToolTipCtrl().GetToolCount(), 1);
  NMTTDISPINFO info;
  info.hdr.code = TTN_NEEDTEXT;
  info.hdr.idFrom = reinterpret_cast<UINT_PTR>(::GetDlgItem(dlg.m_hWnd, 1001));
  info.uFlags = TTF_IDISHWND;
  std::memset(info.szText, 'z', sizeof info.szText);
  dlg.SendMessage(WM_NOTIFY, 1001, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(std::strlen(info.szText), 79u);
  EXPECT_EQ(info.szText[79], '\0');
  dlg.UpdateHelpLine(IDC_HELP_LINE);  // over the help line itself: the dialog's own text
  dlg.GetHelpLine().GetWindowText(line);
  EXPECT_STREQ(line, "dialog");
  // The help line is the bottom 12 pixels of the area 8 pixels in.
  CRect r, client;
  dlg.GetHelpLineRect(&r);
  dlg.GetClientRect(&client);
  EXPECT_EQ(r, CRect(8, client.bottom - 8 - 12, client.right - 8, client.bottom - 8));
  EXPECT_EQ(dlg.GetHelpTimerId(), 0xFF0000u | kTestId);
  dlg.DestroyWindow();
}

// The help line is empty as a dialog opens and shows a control's text only
// while the pointer rests on it: the audit asks the dialog for each text its
// line can show, and finds one a character longer than the line (its end
// cut off), the control's or the dialog's own; a long tooltip after the
// newline is no help line's.
TEST_F(GameDlgTest, TheLayoutAuditHoldsEveryHelpLineTextToItsLine) {
  CTestDlg dlg(6, kDlgHelpLine);
  Open(dlg);
  ::ShowWindow(::GetDlgItem(dlg.m_hWnd, 1), SW_HIDE);  // the fixture's OK stands where the line goes
  CRect line;
  dlg.GetHelpLineRect(&line);
  const CString fits('w', line.Width() / 6);  // six pixels a letter in the line's font
  dlg.help = fits + "\n" + fits + fits;
  dlg.own = fits;
  ExpectFaults(tavo::test::DialogLayoutFaults(dlg), {});
  dlg.help = fits + "w\ntip";
  ExpectFaults(tavo::test::DialogLayoutFaults(dlg), {"help line of 1001 "});
  dlg.help = "line";
  dlg.own = fits + "w";
  ExpectFaults(tavo::test::DialogLayoutFaults(dlg), {"help line of 9300 "});
  dlg.DestroyWindow();
}

TEST_F(GameDlgTest, HelpLineFollowsTheMouse) {
  CTestDlg dlg(6, kDlgHelpLine);
  Open(dlg);
  dlg.SetActiveWindow();
  CString line;
  const CRect control = WindowRectOf(::GetDlgItem(dlg.m_hWnd, 1001));
  backend_->MouseMove(control.left + 2, control.top + 2);
  backend_->Advance(100);
  Drain();
  dlg.GetHelpLine().GetWindowText(line);
  EXPECT_STREQ(line, "line");
  const CRect window = WindowRectOf(dlg.m_hWnd);
  backend_->MouseMove(window.left + 100, window.top + 60);  // the body: the dialog's own text
  backend_->Advance(100);
  Drain();
  dlg.GetHelpLine().GetWindowText(line);
  EXPECT_STREQ(line, "dialog");
  dlg.DestroyWindow();
}

TEST_F(GameDlgTest, CurrentDialogWhileModal) {
  CTestDlg dlg(6, 0);
  CTavoDlg* during = nullptr;
  WhenIdle({[&] {
    during = host_.GetCurrentDialog();
    backend_->PressKey(VK_ESCAPE);
  }});
  dlg.DoModal();
  EXPECT_EQ(during, &dlg);
  EXPECT_EQ(host_.GetCurrentDialog(), nullptr);
  EXPECT_TRUE(host_.m_closeEnabled);
}

TEST_F(GameDlgTest, ModelessDialogsReopenWhereTheyClosedOnTheScreen) {
  CWinApp app("Tavo");
  app.SetRegistryKey("Lurn");
  struct Case {
    CRect closed;
    CRect reopened;
  } cases[] = {{CRect(-20, 30, 280, 230), CRect(0, 30, 300, 230)},
               {CRect(600, 450, 900, 650), CRect(500, 400, 800, 600)}};
  for (const Case& c : cases) {
    CTestDlg first(6, kDlgTiledFree);
    ASSERT_TRUE(first.Create(nullptr, &c.closed));
    EXPECT_EQ(WindowRectOf(first.m_hWnd), c.closed);
    first.DestroyWindow();
    CTestDlg again(6, kDlgTiledFree);
    ASSERT_TRUE(again.Create(nullptr, nullptr));
    EXPECT_EQ(WindowRectOf(again.m_hWnd), c.reopened);
    again.DestroyWindow();
  }
  EXPECT_EQ(app.GetProfileInt("Window", "CTavoDlg Size", 0), (200u << 16) | 300u);
}

TEST_F(GameDlgTest, KeptDialogLeavesItsManagerAndDeletesItself) {
  struct Host : CDialogHost {
    void OnKeptDialogClosed(CTavoDlg* dialog) override { closed.push_back(dialog); }
    std::vector<CTavoDlg*> closed;
  } host;
  CUseTwin<CDialogHost> useHost(UiServices().dialogHost, host);
  auto* kept = new CTestDlg(6, 0);
  kept->m_bKept = TRUE;
  Open(*kept);
  kept->DestroyWindow();  // deletes it; the sanitizer watches
  EXPECT_EQ(host.closed, (std::vector<CTavoDlg*>{kept}));
}

// A classic title bar on a 128 x 128 frame, in a dialog frame of either kind.
const DialogTemplate kRingTemplates[] = {
    {9301, 40, 40, 200, 150, WS_POPUP | DS_MODALFRAME, resources::kDialogFace, 16, "", nullptr, 0},
    {9302, 240, 40, 200, 150, WS_POPUP | WS_THICKFRAME, resources::kDialogFace, 16, "", nullptr, 0},
};

TEST_F(GameDlgTest, BorderRingsDrawInTheFrame) {
  RegisterDialogTemplates(kRingTemplates, 2);
  struct Case {
    UINT id;
    COLORREF outer[3], inner[3];  // top-left and bottom-right colours, outermost first
  } cases[] = {
      {9301,
       {RGB(64, 56, 40), RGB(80, 88, 80), RGB(136, 136, 128)},
       {RGB(0, 0, 0), RGB(40, 48, 40), RGB(112, 112, 104)}},
      {9302, {RGB(72, 72, 56), RGB(88, 96, 96), RGB(0, 0, 0)}, {RGB(0, 0, 0), RGB(168, 168, 168), RGB(72, 72, 56)}},
  };
  auto at = [](int x, int y) {
    const Surface& s = tavo::win::GetScreenSurface();
    return s.pixels[y * (s.pitchBytes / 2) + x];
  };
  auto c555 = [](COLORREF c) { return tavo::win::Rgb555(GetRValue(c), GetGValue(c), GetBValue(c)); };
  tavo::test::RgbImage picture;
  for (const Case& c : cases) {
    CTavoDlg dlg(6, -1, kDlgTitleBar | kDlgTitleButtons, c.id, nullptr);
    ASSERT_TRUE(dlg.CDialog::Create(c.id, nullptr));
    dlg.ShowWindow(SW_SHOW);
    Drain();
    const CRect window = WindowRectOf(dlg.m_hWnd);
    CRect client;
    dlg.GetClientRect(&client);
    // The frame image is the client area; three rings go round it.
    EXPECT_EQ(client.Size(), CSize(128, 152));
    EXPECT_EQ(window.Size(), CSize(134, 158));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(at(window.left + i, window.top + 20), c555(c.outer[i])) << c.id << " ring " << i;
      EXPECT_EQ(at(window.left + 40, window.top + i), c555(c.outer[i])) << c.id << " ring " << i;
      EXPECT_EQ(at(window.right - 1 - i, window.top + 20), c555(c.inner[i])) << c.id << " ring " << i;
      EXPECT_EQ(at(window.left + 40, window.bottom - 1 - i), c555(c.inner[i])) << c.id << " ring " << i;
    }
    if (c.id == 9301)
      picture = ScreenPicture(CRect(window.left - 4, window.top - 4, window.right + 4, window.bottom + 4));
    // Uncovered by a window that went away, the rings come back.
    HWND cover = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, window.left - 10, window.top - 10, 60, 60,
                                nullptr, nullptr, nullptr, nullptr);
    Drain();
    ::DestroyWindow(cover);
    Drain();
    EXPECT_EQ(at(window.left, window.top + 20), c555(c.outer[0])) << c.id;
    dlg.DestroyWindow();
  }
  EXPECT_EQ(tavo::test::CompareGolden("ui_game_dialog_rings", picture), "");
}

TEST_F(GameDlgTest, FractionText) {
  CTestDlg dlg(6, 0);
  Open(dlg);
  CWnd* w = dlg.GetDlgItem(1001);
  CTavoDlg::SetFractionText(w, 3, 12, 2, 2);
  CString text;
  w->GetWindowText(text);
  EXPECT_STREQ(text, " 3/12");
  dlg.DestroyWindow();
}

}  // namespace

namespace {
namespace layoutaudit {

// A dialog of the game that no list of template tables names, with one fault
// of each kind the layout audit reads on buttons, edits and texts: a push
// button's caption wider than its face, a check box's caption wider than the
// room beside its mark, an edit's text past its margins, and a text standing
// over another text. Beside them, a caption that fits and an edit that
// scrolls its text pass.
const DialogControlTemplate kFaultyControls[] = {
    {1, "Button", 10, 10, 40, 24, WS_VISIBLE, "A long caption", 0},
    {2, "Button", 10, 40, 60, 20, WS_VISIBLE | BS_AUTOCHECKBOX, "A long choice", 0},
    {3, "Edit", 10, 70, 40, 20, WS_VISIBLE | WS_BORDER, "A long entry", 0},
    {4, "Static", 10, 100, 60, 20, WS_VISIBLE, "Upper", 0},
    {5, "Static", 40, 105, 60, 20, WS_VISIBLE, "Lower", 0},
    {6, "Button", 120, 10, 90, 24, WS_VISIBLE, "OK", 0},
    {7, "Edit", 120, 70, 40, 20, WS_VISIBLE | ES_AUTOHSCROLL, "A long entry that scrolls", 0},
};
// Only the push button's fault, for the audit that runs as a dialog opens.
const DialogControlTemplate kOneFault[] = {{1, "Button", 10, 10, 40, 24, WS_VISIBLE, "A long caption", 0}};
const DialogTemplate kFaultyTemplates[] = {
    {9401, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kFaultyControls,
     static_cast<int>(std::size(kFaultyControls))},
    {9402, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kOneFault, 1},
};

TEST_F(GameDlgTest, TheLayoutAuditReadsCaptionsEditsAndTextsOverTexts) {
  RegisterDialogTemplates(kFaultyTemplates, 2);
  ExpectFaults(LayoutFaultsOf(9401), {"caption of 1 ", "caption of 2 ", "edit 3 ", "stands over text Static "});
  // The audit every test carries looks over a template no table lists.
  EXPECT_NONFATAL_FAILURE(
      {
        CDialog one;
        one.Create(9402, nullptr);
        one.ShowWindow(SW_SHOW);
        Drain();
        one.DestroyWindow();
      },
      "caption of 1 ");
}

// One fault of each kind the audit reads beyond a text's own box: a button
// cut by the dialog's edge, a push button's caption over a list, a check
// box under a push button, a radio button over a group box's title, and a
// control a panel holds both over another of the panel's and cut by the
// panel's edge. Beside them a radio button inside its group box and a text
// on a frame pass.
const DialogControlTemplate kPlacedControls[] = {
    {1, "Button", 200, 10, 60, 24, WS_VISIBLE, "OK", 0},
    {2, "Button", 10, 10, 40, 24, WS_VISIBLE, "Go", 0},
    {3, "ListBox", 40, 20, 60, 40, WS_VISIBLE, "", 0},
    {4, "Button", 10, 70, 50, 20, WS_VISIBLE | BS_AUTOCHECKBOX, "A", 0},
    {5, "Button", 50, 75, 40, 24, WS_VISIBLE, "B", 0},
    {6, "Button", 120, 40, 100, 60, WS_VISIBLE | BS_GROUPBOX, "Group", 0},
    {7, "Button", 124, 42, 40, 18, WS_VISIBLE | BS_AUTORADIOBUTTON, "R", 0},
    {8, "Button", 126, 70, 40, 18, WS_VISIBLE | BS_AUTORADIOBUTTON, "S", 0},
    {9, "Static", 10, 100, 100, 40, WS_VISIBLE | SS_BLACKRECT, "", 0},
    {10, "Static", 130, 110, 60, 16, WS_VISIBLE, "On it", 0},
    {11, "Static", 120, 104, 100, 30, WS_VISIBLE | SS_BLACKRECT, "", 0},
};
// A text and a button hidden behind it, shown later as a page switch would.
const DialogControlTemplate kPageControls[] = {
    {1, "Static", 10, 10, 60, 16, WS_VISIBLE, "Text", 0},
    {2, "Button", 30, 5, 40, 24, 0, "B", 0},
};
const DialogTemplate kPlacedTemplates[] = {
    {9404, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kPlacedControls,
     static_cast<int>(std::size(kPlacedControls))},
    {9405, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kPageControls,
     static_cast<int>(std::size(kPageControls))},
};

TEST_F(GameDlgTest, TheLayoutAuditReadsTheEdgeButtonsGroupsAndPanels) {
  RegisterDialogTemplates(kPlacedTemplates, 2);
  // The panel's own controls, as a view that builds them in code makes them.
  const auto panelsControls = [](CDialog& dlg) {
    HWND panel = ::GetDlgItem(dlg.m_hWnd, 9);
    for (const auto& [id, kind, x, text] : {std::tuple{21, "Static", 5, "Inner"}, std::tuple{22, "Button", 30, "In"},
                                            std::tuple{23, "Static", 70, "Cut"}})
      ::CreateWindowEx(0, kind, text, WS_CHILD | WS_VISIBLE, x, 5, 40, 20, panel,
                       reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  };
  ExpectFaults(LayoutFaultsOf(9404, panelsControls),
               {
                   "caption of 1 \"OK\" reaches past the client area of its dialog by -200,-10,20,-116",
                   "caption of 2 \"Go\" stands over ListBox 3",
                   "caption of 5 \"B\" stands over caption of 4 ",
                   "caption of 7 \"R\" crosses the frame or title of group box 6 ",
                   "text 21 \"Inner\" reaches under Button 22",
                   "text 23 \"Cut\" reaches past the client area of its panel by -70,-5,10,-15",
               });
}

// The audit looks again when the dialog repaints with another layout (a
// page switched, a control shown), and tells a fault once in its life.
TEST_F(GameDlgTest, TheLayoutAuditLooksAgainAsADialogsContentChanges) {
  RegisterDialogTemplates(kPlacedTemplates, 2);
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(9405, nullptr));
  dlg.ShowWindow(SW_SHOW);
  Drain();
  EXPECT_NONFATAL_FAILURE(
      {
        ::ShowWindow(::GetDlgItem(dlg.m_hWnd, 2), SW_SHOW);
        Drain();
        // Moved, still over the text: looked over again, not told twice.
        ::MoveWindow(::GetDlgItem(dlg.m_hWnd, 2), 32, 5, 40, 24, TRUE);
        Drain();
        dlg.ShowWindow(SW_HIDE);
      },
      "text 1 \"Text\" reaches under Button 2 at 30,10-70,26 (as its content changed)");
  dlg.DestroyWindow();
}

// Picture buttons on the game's 72 x 32 cancel face, which fit their
// captions themselves: a caption too long for the face at any size it
// reads in goes on lines of its own font, over the gold rules inlaid along
// the face's top and bottom, and the audit tells it; a caption that two
// lines of the readable size hold passes.
const DialogControlTemplate kPictureButtons[] = {
    {1, "Button", 10, 10, 72, 32, WS_VISIBLE, "Cancel the saved game data", 0},
    {2, "Button", 100, 10, 72, 32, WS_VISIBLE, "Cancel the save", 0},
};
const DialogTemplate kPictureButtonTemplate[] = {
    {9406, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kPictureButtons, 2}};

TEST_F(GameDlgTest, TheLayoutAuditFindsAPictureButtonsCaptionOnTheFacesRules) {
  RegisterDialogTemplates(kPictureButtonTemplate, 1);
  CDIBButton buttons[2];
  const auto faults = LayoutFaultsOf(9406, [&](CDialog& dlg) {
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(buttons[i].SubclassDlgItem(1 + i, &dlg));
      buttons[i].SetImage(3513, FALSE, TRUE);
    }
  });
  ExpectFaults(faults, {"caption of 1 \"Cancel the saved game data\" takes "});
}

// A box cut for the sample's names: a name of three characters fits it, a
// name at the full width its record keeps (four) does not, and the audit
// says so as the dialog opens.
const DialogControlTemplate kNameBox[] = {{1, "Static", 10, 10, 56, 16, WS_VISIBLE, "", 0}};
const DialogTemplate kNameBoxTemplate[] = {
    {9403, 0, 0, 240, 150, WS_POPUP, resources::kDialogFace, 16, "", kNameBox, 1}};

TEST_F(GameDlgTest, TheLayoutAuditHoldsANameAtTheFullWidthOfItsField) {
  RegisterDialogTemplates(kNameBoxTemplate, 1);
  std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
  tavo::tool::FillNamesToTheirWidth(BodyLayout::Scenario, body.data());
  CWorldFixtureDoc world;
  ReadWholeBody(world.Data(), BodyLayout::Scenario, body.data());
  const std::string fullName = world.Data().GetBushou(0)->GetName();
  // Family and given name, two double-byte characters each.
  ASSERT_EQ(fullName.size(), 8u);
  auto open = [&](const std::string& name) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(9403, nullptr));
    dlg.SetDlgItemText(1, name.c_str());
    dlg.ShowWindow(SW_SHOW);
    Drain();
    dlg.DestroyWindow();
  };
  open(fullName.substr(0, 6));
  EXPECT_NONFATAL_FAILURE(open(fullName), "text 1 ");
}


// A frame draws plates the dialog's controls stand on (a dark sheet in a
// rim under the names and figures): no control, so the checks between
// controls never see them. What stands on one stands inside its rim;
// anything else keeps two pixels clear of it. Planted over the stipends'
// frame: a button against its left rim (touching, no pixel between), one a
// pixel off it, one over its lower right corner, a text on its top rim;
// beside them a text inside it and a button clear of it pass.
TEST_F(GameDlgTest, TheLayoutAuditHoldsControlsToTheFramesPlates) {
  constexpr int kStipendFrame = 34;
  const std::vector<tavo::tool::FramePlate> plates = tavo::tool::GetFramePlates(kStipendFrame);
  ASSERT_EQ(plates.size(), 1u);
  const tavo::tool::FramePlate p = plates[0];
  tavo::test::CLayoutAuditPause pause;
  CTestDlg dlg(kStipendFrame, 0);
  Open(dlg);
  // The fixture's own controls stand where the test needs none.
  for (int id : {1, 1001}) dlg.GetDlgItem(id)->ShowWindow(SW_HIDE);
  struct Placed {
    int id;
    const char* kind;
    const char* text;
    int x, y;
  };
  const Placed placed[] = {
      {31, "Button", "Against", p.x - 72, p.y + 30},  {32, "Button", "Near", p.x - 73, p.y + 60},
      {33, "Button", "Corner", p.x + p.w - 40, p.y + p.h - 8}, {34, "Static", "Top", p.x + 8, p.y},
      {35, "Static", "Inside", p.x + 8, p.y + 40},     {36, "Button", "Clear", p.x - 74, p.y + 90},
  };
  for (const Placed& c : placed)
    ::CreateWindowEx(0, c.kind, c.text, WS_CHILD | WS_VISIBLE, c.x, c.y, 72, 24, dlg.m_hWnd,
                     reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(c.id)), nullptr, nullptr);
  Drain();
  ExpectFaults(tavo::test::DialogLayoutFaults(dlg), {
                                                        "of 31 \"Against\" crosses or touches the rim of the frame's plate",
                                                        "of 32 \"Near\" crosses or touches the rim of the frame's plate",
                                                        "of 33 \"Corner\" crosses or touches the rim of the frame's plate",
                                                        "text 34 \"Top\" crosses or touches the rim of the frame's plate",
                                                    });
  dlg.DestroyWindow();
}

}  // namespace layoutaudit
}  // namespace
