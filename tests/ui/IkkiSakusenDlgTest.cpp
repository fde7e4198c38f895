// The duel's strategy window over the sample world: its prompt, its
// buttons, and Enter and Escape that leave it open.
#include <gtest/gtest.h>

#include "duel/IkkiBushou.h"
#include "duel/IkkiSakusenDlg.h"
#include "tests/support/Golden.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/DIBButton.h"
#include "ui/InfoWindowManager.h"
#include "world/Bushou.h"

namespace {

// Stands in for the game's window manager; its one addition is to answer GetMainWindow with
// whatever window the test assigned, so main must be set before a window is opened.
class CDuelManager : public CInfoWindowManager {
 public:
  CWnd* main = nullptr;
  CWnd* GetMainWindow() const override { return main; }
};

class IkkiSakusenDlgTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterInfoDialogs();
    RegisterIkkiDialogs();
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
    manager_.main = &main_;
  }
  // Undoes SetUp in reverse: the dialogs go while the main window still exists, then the main
  // window, then the base fixture. The handle check covers a SetUp that stopped before the window
  // was created.
  void TearDown() override {
    manager_.DestroyAll();
    if (main_.m_hWnd) main_.DestroyWindow();
    ListTest::TearDown();
  }
  // The focus for type 14 is set first because the opened window takes its target from it. The
  // result is null when no such window is open, so callers assert on it.
  CIkkiSakusenDlg* Open(CIkkiBushou* duelist) {
    manager_.SetFocus(14, duelist);
    manager_.OpenWindow(RUNTIME_CLASS(CIkkiSakusenDlg), nullptr, FALSE);
    Drain();
    return dynamic_cast<CIkkiSakusenDlg*>(manager_.FindWindow(RUNTIME_CLASS(CIkkiSakusenDlg)));
  }
  CWnd main_;
  CDuelManager manager_;
};

TEST_F(IkkiSakusenDlgTest, ItAsksForTheDuelistsStrategyAndShowsItsFiveButtons) {
  CBushou* officer = Officers(1).GetHead() ? static_cast<CBushou*>(Officers(1).GetHead()) : nullptr;
  ASSERT_NE(officer, nullptr);
  CIkkiBushou duelist(0);
  duelist.Init(officer, 100, 1);
  CIkkiSakusenDlg* dlg = Open(&duelist);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetTargetType(), 14);
  EXPECT_EQ(dlg->GetDuelist(), &duelist);
  const std::string prompt = dlg->GetItemText(CIkkiSakusenDlg::kPrompt).GetString();
  EXPECT_EQ(prompt, Big5("選擇") + officer->GetName() + Big5("的方針"));
  // The five strategy buttons carry the consecutive ids 2030 to 2034; a failure prints the id that
  // is hidden.
  for (int id = 2030; id <= 2034; ++id) EXPECT_TRUE(dlg->IsItemVisible(id)) << id;
  // Enter and Escape neither close the window nor choose.
  dlg->SendMessage(WM_COMMAND, IDOK, 0);
  dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
  Drain();
  EXPECT_NE(manager_.FindWindow(RUNTIME_CLASS(CIkkiSakusenDlg)), nullptr);
  // The golden picture is read from the screen, so the window goes to the top left corner and is
  // activated before its pixels are taken.
  dlg->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  dlg->SetActiveWindow();
  Drain();
  EXPECT_EQ(tavo::test::CompareGolden("duel_strategy_dialog", ScreenPicture(WindowRectOf(dlg->m_hWnd))), "");
}

TEST_F(IkkiSakusenDlgTest, WithoutAValidDuelistThePromptStaysEmpty) {
  // The placeholder duelist still opens the window; only the prompt is left empty.
  CIkkiSakusenDlg* dlg = Open(NoneIkkiBushou());
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(std::string(dlg->GetItemText(CIkkiSakusenDlg::kPrompt).GetString()), "");
}

}  // namespace
