// The program's start-up with the dialog framework installed into the
// shell's seams: messages go through the game's own box, the message
// scripts ask the world, the font cache holds real fonts and the dialogs
// see the application's document, fonts and Close command.
#include <gtest/gtest.h>

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/GameWorldServices.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/MessageObject.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "turn/DocTurnDisplay.h"
#include "ui/DialogHost.h"
#include "ui/GameMessageBox.h"
#include "ui/HyperLinkStatic.h"
#include "ui/SelectDlg.h"
#include "ui/VOCtrlDlg.h"
#include "world/Bushou.h"
#include "world/MessageWorld.h"

namespace {

// Presses a button of the game's message box (id 0: clicks a message window; -1: presses Enter) once its modal loop runs (the
// frame's heartbeat keeps the loop busy, so a timer does it).
struct BoxAnswer {
  tavo::backend::null::NullBackend* backend = nullptr;
  int id = 0;
  bool seen = false;
  UINT_PTR timer = 0;
};
BoxAnswer g_answer;

void PressOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  CWnd* active = CWnd::FromHandlePermanent(::GetActiveWindow());
  auto* box = dynamic_cast<CGameMessageBox*>(active);
  auto* window = dynamic_cast<CVOCtrlDlg*>(active);
  if (g_answer.seen || !(g_answer.id ? box != nullptr : window != nullptr)) return;
  g_answer.seen = true;
  ::KillTimer(nullptr, g_answer.timer);
  if (g_answer.id == -1) {
    g_answer.backend->PressKey(VK_RETURN);
    return;
  }
  RECT r;
  if (g_answer.id)
    ::GetWindowRect(::GetDlgItem(box->m_hWnd, g_answer.id), &r);
  else
    ::GetWindowRect(window->m_hWnd, &r);
  g_answer.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void AnswerGameBox(tavo::backend::null::NullBackend* backend, int id) {
  g_answer = BoxAnswer{backend, id, false, 0};
  g_answer.timer = ::SetTimer(nullptr, 0, 50, &PressOnTimer);
}
bool Seen() { return g_answer.seen; }

// Clicks an item of the game's choice menu once it is up.
struct MenuAnswer {
  tavo::backend::null::NullBackend* backend = nullptr;
  int item = 0;
  int shown = 0;  // the items the menu offered
  UINT_PTR timer = 0;
};
MenuAnswer g_menu;

void ClickMenuOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  auto* menu = dynamic_cast<CSelectDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (!menu || g_menu.shown) return;
  g_menu.shown = menu->GetItemCount();
  ::KillTimer(nullptr, g_menu.timer);
  RECT r;
  ::GetWindowRect(::GetDlgItem(menu->m_hWnd, CSelectDlg::kFirstButtonId + g_menu.item), &r);
  g_menu.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void AnswerMenu(tavo::backend::null::NullBackend* backend, int item) {
  g_menu = MenuAnswer{backend, item, 0, 0};
  g_menu.timer = ::SetTimer(nullptr, 0, 50, &ClickMenuOnTimer);
}

class StartupWiring : public ShellTest {
 protected:
  // The command phase's display through the game's document.
  CDocTurnDisplay docDisplay_;
  CUseTwin<CTurnDisplay> useDocDisplay_{TurnServices().display, docDisplay_};
  void SetUp() override {
    ShellTest::SetUp();
    UseGameDialogs();
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
};

TEST_F(StartupWiring, TheShellUsesTheDialogFrameworkAndTheWorld) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  CTavoDoc* doc = app_->GetTavoDoc();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(RunUntil([] { return GetPhaseLog().size() >= 3; }, 5000));

  // The message scripts ask the world's answers, not the defaults.
  EXPECT_NE(dynamic_cast<const CWorldMessageWorld*>(&GetMessageWorld()), nullptr);
  EXPECT_NE(GetMessageWorld().GetNoneObject(TYPE_BUSHOU), nullptr);

  // Real fonts in the cache, handed to the dialogs as application fonts.
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(app_->GetFont(i), nullptr) << i;
    EXPECT_EQ(GetDialogHost().GetAppFont(i), static_cast<CFont*>(app_->GetFont(i)));
  }
  EXPECT_EQ(GetDialogHost().GetAppFont(3), nullptr);
  EXPECT_EQ(GetDialogHost().GetDocument(), static_cast<CGameDoc*>(doc));
  EXPECT_TRUE(GetDialogHost().EnableClose(FALSE));
  EXPECT_FALSE(app_->IsCloseEnabled());
  GetDialogHost().EnableClose(TRUE);

  // The application's message box and the document's questions come up in
  // the game's box; the system box is never used.
  const int before = backend_->MessageBoxCount();
  PresenterRecord().ClearRecord();
  AnswerGameBox(backend_, IDOK);
  EXPECT_EQ(AfxMessageBox("OK", MB_OK), IDOK);
  EXPECT_TRUE(Seen());
  AnswerGameBox(backend_, 1020);  // the second button: No
  EXPECT_FALSE(Services().presenter->AskYesNo("Yes?"));
  EXPECT_TRUE(Seen());
  AnswerGameBox(backend_, IDOK);
  EXPECT_TRUE(Services().presenter->AskOkCancel("Run?"));
  EXPECT_TRUE(Seen());
  EXPECT_EQ(backend_->MessageBoxCount(), before);
  EXPECT_TRUE(PresenterRecord().Lines().empty());  // the recorder was not asked

  // The save tasks' results open the document's message window, and they
  // hold the frame's Close command through the application.
  PresenterRecord().ClearRecord();
  AnswerGameBox(backend_, 0);
  ASSERT_EQ(AppServices().saveShell.Get(), &GameSaveTaskShell());
  AppServices().saveShell->ShowMessage("Saved", 87);
  EXPECT_TRUE(Seen());
  EXPECT_EQ(PresenterRecord().Lines(), std::vector<std::string>{"message|Saved"});
  EXPECT_TRUE(AppServices().saveShell->EnableClose(false));
  EXPECT_FALSE(app_->IsCloseEnabled());
  EXPECT_FALSE(AppServices().saveShell->EnableClose(true));
  EXPECT_EQ(backend_->MessageBoxCount(), before);

  // The command phase asks in the game's box too.
  AnswerGameBox(backend_, IDOK);
  EXPECT_EQ(Services().presenter->AskYesNo("Go?"), 1);
  EXPECT_TRUE(Seen());
  EXPECT_EQ(backend_->MessageBoxCount(), before);
  // Its OK/Cancel questions make Cancel the default: Enter cancels.
  AnswerGameBox(backend_, -1);
  EXPECT_EQ(Services().presenter->AskOkCancel("Give up?", true), 0);
  EXPECT_TRUE(Seen());

  // The link statics point with the program's hand.
  EXPECT_NE(CHyperLinkStatic::GetLinkCursor(), nullptr);
  EXPECT_EQ(CHyperLinkStatic::GetLinkCursor(), app_->LoadCursor(1999));

  // Its choices come up in the game's choice menu, and the merit and fame
  // of a deed in the message window.
  AnswerMenu(backend_, 1);
  EXPECT_EQ(Services().presenter->AskChoice("Who?", {"A", "B", "C"}), 1);
  EXPECT_EQ(g_menu.shown, 3);
  CBushou* officer = doc->GetBushou(0);
  officer->SetSei("A");
  officer->SetStatusRaw(STATUS_ZAIYA);
  ASSERT_TRUE(IsValidBushou(officer));
  PresenterRecord().ClearRecord();
  AnswerGameBox(backend_, 0);
  TurnDisplay().ReportBushouPairChange(officer, 0, officer->GetFame() + 5, 87);
  EXPECT_TRUE(Seen());
  ASSERT_EQ(PresenterRecord().Entries().size(), 1u);
  EXPECT_EQ(PresenterRecord().Lines()[0].rfind("message|A", 0), 0u);

  // Game over is the document flag that returns to the title, which the
  // command phase reads.
  doc->ClearDocFlag(0);
  EXPECT_FALSE(TurnDisplay().IsReturnToTitle());
  doc->SetGameOver();
  EXPECT_TRUE(doc->TestDocFlag(0));
  EXPECT_TRUE(doc->IsGameOver());
  EXPECT_TRUE(TurnDisplay().IsReturnToTitle());
  // The title clears it: a game started again in this document plays on.
  doc->ClearDocFlag(0);
  EXPECT_FALSE(doc->IsGameOver());

  doc->SetDocFlag(1);  // quit without the confirmation
  EXPECT_EQ(Exit(), 0);
  // The message files close with the application.
  EXPECT_EQ(GetMessageManager(), nullptr);
}

TEST(DocumentDisplay, WithoutTheDialogsTheDocumentAnswersFromItsScript) {
  ASSERT_FALSE(AppServices().display->ShowsWindows());
  CTavoDoc doc;
  PresenterRecord().ClearRecord();
  PresenterRecord().answers = {0, 1};
  EXPECT_FALSE(Services().presenter->AskYesNo("a"));
  EXPECT_TRUE(Services().presenter->AskOkCancel("b"));
  EXPECT_EQ(PresenterRecord().Lines().size(), 2u);
}

// A dead officer leaves the document; one who only changed sides stays the
// one whose turn it is.
TEST(DocumentDisplay, ADeadOfficerLeavesTheDocument) {
  CWorldFixtureDoc world;
  CToshi* city = world.MakeToshi(0, "C");
  CBushou* a = world.MakeBushou(0, "A", STATUS_KUNSHU, nullptr, city);
  CBushou* b = world.MakeBushou(1, "B", STATUS_KUNSHU, nullptr, city);
  CTavoDoc doc;
  doc.SetCurrentBushou(a);
  doc.SetTurnBushou(b);
  b->SetStatusDead();
  doc.OnBushouLeft(b);
  EXPECT_EQ(doc.GetCurrentBushou(), a);
  EXPECT_EQ(doc.GetSecondBushou(), nullptr);
  doc.SetTurnBushou(a);
  doc.OnBushouLeft(a);  // alive: he left his force, nothing more
  EXPECT_EQ(doc.GetCurrentBushou(), a);
  EXPECT_EQ(doc.GetTurnBushou(), a);
  a->SetStatusDead();
  doc.OnBushouLeft(a);
  EXPECT_EQ(doc.GetCurrentBushou(), nullptr);
  EXPECT_EQ(doc.GetSecondBushou(), nullptr);
}

}  // namespace
