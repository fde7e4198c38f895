// A frame with a view, run by the application's idle loop, opens modal
// dialogs from a template; scripted input ends them.
#include <functional>
#include <vector>

#include "platform/mfc/Dialog.h"
#include "platform/mfc/WinApp.h"
#include "platform/sys/System.h"
#include "resources/TestDialogTemplates.h"
#include "tests/platform/WinTestSupport.h"

namespace {

struct Record {
  int viewClicks = 0;
  int idleCalls = 0;
  int idleDepth = 0;
  int maxIdleDepth = 0;
  int idleCallsDuringDialog = -1;
  std::vector<DWORD> ticks;
};
Record* g_record = nullptr;

class CTestDoc : public CDocument {
  DECLARE_DYNCREATE(CTestDoc)
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestView : public CView {
  DECLARE_DYNCREATE(CTestView)
 public:
  void OnLButtonDown(UINT, CPoint) override {
    if (g_record) ++g_record->viewClicks;
  }
};
IMPLEMENT_DYNCREATE(CTestView, CView)

class CTestFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CTestFrame)
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.x = 0;
    cs.y = 0;
    cs.cx = 800;
    cs.cy = 600;
    cs.style = static_cast<LONG>(WS_OVERLAPPED | WS_SYSMENU);
    return CFrameWnd::PreCreateWindow(cs);
  }
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

class CTestDialog : public CDialog {
 public:
  CTestDialog() : CDialog(resources::IDD_TEST_DIALOG) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetTimer(7, 100);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) override {
    if (id == 7 && g_record) g_record->ticks.push_back(GetTickCount());
  }
  BOOL OnCmdMsg(UINT id, int code) override {
    if (id == resources::IDC_TEST_RETRY && code == BN_CLICKED) {
      EndDialog(resources::IDC_TEST_RETRY);
      return TRUE;
    }
    return CDialog::OnCmdMsg(id, code);
  }
};

// Screen point inside a control of the test dialog (no border: client = window).
POINT InControl(int id) {
  for (const auto& c : resources::kTestDialogControls)
    if (c.id == id) return POINT{200 + c.x + 5, 150 + c.y + 5};
  return POINT{};
}

class CTestApp : public CWinApp {
 public:
  CTestApp() : CWinApp("Tavo") {}
  std::function<void()> onFirstIdle;
  BOOL InitInstance() override {
    SetRegistryKey("Lurn");
    AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
  }
  BOOL OnIdle(LONG count) override {
    CWinApp::OnIdle(count);
    ++g_record->idleCalls;
    g_record->maxIdleDepth = std::max(g_record->maxIdleDepth, ++g_record->idleDepth);
    if (g_record->idleCalls == 1) {
      onFirstIdle();
    } else if (m_pMainWnd) {
      m_pMainWnd->PostMessage(WM_CLOSE);
    }
    --g_record->idleDepth;
    return TRUE;
  }
};

class DlgModal : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    RegisterDialogTemplates(resources::kTestDialogs, 1);
    g_record = &record_;
  }
  void TearDown() override {
    g_record = nullptr;
    PlatformTest::TearDown();
  }
  // Runs the application; the first idle call runs `body`.
  int RunApp(const std::function<void(CTestApp&)>& body) {
    CTestApp app;
    app.onFirstIdle = [&] { body(app); };
    char arg0[] = "tavo";
    char* argv[] = {arg0, nullptr};
    return AfxWinMain(1, argv);
  }
  Record record_;
};

TEST_F(DlgModal, ButtonsEnterAndEscapeEndTheDialogWithTheirIds) {
  struct Case {
    const char* what;
    std::function<void(tavo::backend::null::NullBackend&)> script;
    int expected;
  };
  const Case cases[] = {
      {"click OK", [](auto& b) { b.Click(InControl(IDOK).x, InControl(IDOK).y); }, IDOK},
      {"click Cancel", [](auto& b) { b.Click(InControl(IDCANCEL).x, InControl(IDCANCEL).y); }, IDCANCEL},
      {"click Retry",
       [](auto& b) { b.Click(InControl(resources::IDC_TEST_RETRY).x, InControl(resources::IDC_TEST_RETRY).y); },
       resources::IDC_TEST_RETRY},
      {"Enter", [](auto& b) { b.PressKey(VK_RETURN); }, IDOK},
      {"Escape", [](auto& b) { b.PressKey(VK_ESCAPE); }, IDCANCEL},
  };
  std::vector<int> results;
  int exitCode = RunApp([&](CTestApp&) {
    for (const auto& c : cases) {
      // Given once the dialog is up and waits for the player.
      bool given = false;
      backend_->SetStuckHandler([&] {
        if (given) return false;
        given = true;
        c.script(*backend_);
        return true;
      });
      CTestDialog dlg;
      results.push_back(static_cast<int>(dlg.DoModal()));
      backend_->SetStuckHandler(nullptr);
      EXPECT_EQ(dlg.m_hWnd, nullptr) << c.what;
    }
  });
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(results.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(results[i], cases[i].expected) << cases[i].what;
  EXPECT_EQ(tavo::win::CountWindows(), 0);
}

// A click or a key the player gave before the dialog was on the screen was
// meant for what the screen showed then: the dialog's buttons, Enter and
// Escape do not take it, and the dialog waits for an input of its own.
TEST_F(DlgModal, AnInputGivenBeforeTheDialogShowedIsNotItsOwn) {
  using tavo::backend::InputEvent;
  const struct Case {
    const char* what;
    std::function<void(tavo::backend::null::NullBackend&)> input;
  } cases[] = {
      {"click OK", [](auto& b) { b.Click(InControl(IDOK).x, InControl(IDOK).y); }},
      {"press on OK, release once shown",
       [](auto& b) {
         b.Push(InputEvent::Mouse(InputEvent::Type::MouseDown, InControl(IDOK).x, InControl(IDOK).y, 1));
         b.ScheduleAt(b.Ticks() + 1,
                      InputEvent::Mouse(InputEvent::Type::MouseUp, InControl(IDOK).x, InControl(IDOK).y, 1));
       }},
      {"Enter", [](auto& b) { b.PressKey(VK_RETURN); }},
      {"Escape", [](auto& b) { b.PressKey(VK_ESCAPE); }},
  };
  std::vector<int> results, waited;
  RunApp([&](CTestApp&) {
    for (const auto& c : cases) {
      int stuck = 0;
      backend_->SetStuckHandler([&] {
        if (stuck++) return false;
        // The dialog is up and waits: the player's own click ends it.
        const POINT retry = InControl(resources::IDC_TEST_RETRY);
        backend_->Click(retry.x, retry.y);
        return true;
      });
      c.input(*backend_);  // in the same pass as the dialog appears
      CTestDialog dlg;
      results.push_back(static_cast<int>(dlg.DoModal()));
      waited.push_back(stuck);
      backend_->SetStuckHandler(nullptr);
    }
  });
  ASSERT_EQ(results.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(results[i], resources::IDC_TEST_RETRY) << cases[i].what;
    EXPECT_EQ(waited[i], 1) << cases[i].what;
  }
}

// Enter held as the dialog comes: its press was given to the screen below,
// so neither its repeats nor its release answer the dialog; a fresh Enter
// does.
TEST_F(DlgModal, EnterHeldAsTheDialogAppearsDoesNotAnswerIt) {
  int result = 0, stuck = 0;
  RunApp([&](CTestApp&) {
    backend_->Key(VK_RETURN, true);
    Drain();  // the frame takes the press
    backend_->SetStuckHandler([&] {
      switch (stuck++) {
        case 0:  // the key's repeats, once the dialog is up
          backend_->Key(VK_RETURN, true);
          backend_->Key(VK_RETURN, true);
          return true;
        case 1:
          backend_->Key(VK_RETURN, false);
          return true;
        case 2:
          backend_->PressKey(VK_RETURN);
          return true;
        default:
          return false;
      }
    });
    CTestDialog dlg;
    result = static_cast<int>(dlg.DoModal());
    backend_->SetStuckHandler(nullptr);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(stuck, 3) << "the dialog ended before the fresh Enter";
}

TEST_F(DlgModal, OwnerGetsNoInputTimersRunAndIdleIsNotReentered) {
  RunApp([&](CTestApp& app) {
    ASSERT_NE(app.m_pMainWnd, nullptr);
    // A click on the view behind the dialog, then the dialog's OK a second later.
    backend_->ScheduleAt(backend_->Ticks() + 250,
                         tavo::backend::InputEvent::Mouse(tavo::backend::InputEvent::Type::MouseDown, 50, 50, 1));
    backend_->ScheduleAt(backend_->Ticks() + 260,
                         tavo::backend::InputEvent::Mouse(tavo::backend::InputEvent::Type::MouseUp, 50, 50, 1));
    POINT ok = InControl(IDOK);
    backend_->ScheduleAt(backend_->Ticks() + 1050,
                         tavo::backend::InputEvent::Mouse(tavo::backend::InputEvent::Type::MouseDown, ok.x, ok.y, 1));
    backend_->ScheduleAt(backend_->Ticks() + 1060,
                         tavo::backend::InputEvent::Mouse(tavo::backend::InputEvent::Type::MouseUp, ok.x, ok.y, 1));
    DWORD start = GetTickCount();
    CTestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    record_.idleCallsDuringDialog = record_.idleCalls;
    EXPECT_EQ(record_.viewClicks, 0);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), app.m_pMainWnd->m_hWnd);
    // Every tick lands exactly one period after the one before.
    ASSERT_EQ(record_.ticks.size(), 10u);
    DWORD last = start;
    for (DWORD t : record_.ticks) {
      EXPECT_EQ(t - last, 100u);
      last = t;
    }
    // With the dialog gone the view takes clicks again.
    backend_->Click(50, 50);
    Drain();
    EXPECT_EQ(record_.viewClicks, 1);
  });
  EXPECT_EQ(record_.idleCallsDuringDialog, 1);
  EXPECT_EQ(record_.maxIdleDepth, 1);
  EXPECT_GE(backend_->Beeps(), 1);  // the refused click on the owner
}

TEST_F(DlgModal, ATimerAloneDoesNotKeepAnUnansweredDialogOpenForever) {
  RunApp([&](CTestApp&) {
    CTestDialog dlg;  // ticks every 100 ms, and nothing will ever answer it
    dlg.DoModal();
    EXPECT_FALSE(record_.ticks.empty());
  });
  // A minute of ticks over a still screen is a dead end.
  EXPECT_GE(backend_->Ticks(), 60u * 1000u);
  EXPECT_LT(backend_->Ticks(), 2u * 60u * 1000u);
  EXPECT_EQ(tavo::win::CountWindows(), 0);
}

// Each level opens the next from its first tick, without naming a parent.
class CNestedDialog : public CTestDialog {
 public:
  CNestedDialog(int level, std::vector<HWND>& open, std::vector<int>& results)
      : level_(level), open_(open), results_(results) {}
  BOOL OnInitDialog() override {
    CTestDialog::OnInitDialog();
    MoveWindow(level_ * 250, level_ * 200, 300, 200);  // side by side, all clickable
    open_.push_back(m_hWnd);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) override {
    if (id != 7 || opened_ || level_ == 2) return;
    opened_ = true;
    CNestedDialog inner(level_ + 1, open_, results_);
    results_.push_back(static_cast<int>(inner.DoModal()) * 10 + level_ + 1);
  }

 private:
  int level_;
  bool opened_ = false;
  std::vector<HWND>& open_;
  std::vector<int>& results_;
};

TEST_F(DlgModal, NestedDialogsWithoutParentBlockTheOnesBelow) {
  std::vector<HWND> open;
  std::vector<int> results;
  auto retryOf = [](int level) {
    POINT p = InControl(resources::IDC_TEST_RETRY);
    return POINT{p.x - 200 + level * 250, p.y - 150 + level * 200};
  };
  int step = 0, beepsBefore = 0;
  backend_->SetStuckHandler([&] {
    switch (step++) {
      case 0:  // all three open: only the top one takes input
        EXPECT_EQ(open.size(), 3u);
        EXPECT_EQ(::GetWindow(open[2], GW_OWNER), open[1]);
        EXPECT_EQ(::GetWindow(open[1], GW_OWNER), open[0]);
        EXPECT_FALSE(::IsWindowEnabled(open[0]));
        EXPECT_FALSE(::IsWindowEnabled(open[1]));
        EXPECT_EQ(::GetActiveWindow(), open[2]);
        beepsBefore = backend_->Beeps();
        backend_->Click(retryOf(0).x, retryOf(0).y);
        backend_->Click(retryOf(1).x, retryOf(1).y);
        backend_->PressKey(VK_ESCAPE);  // ends the third
        return true;
      case 1:  // the second is back in charge
        EXPECT_EQ(backend_->Beeps() - beepsBefore, 2);
        EXPECT_TRUE(::IsWindowEnabled(open[1]));
        EXPECT_EQ(::GetActiveWindow(), open[1]);
        backend_->Click(retryOf(1).x, retryOf(1).y);
        return true;
      case 2:
        EXPECT_EQ(::GetActiveWindow(), open[0]);
        backend_->PressKey(VK_ESCAPE);
        return true;
      default:
        return false;
    }
  });
  RunApp([&](CTestApp&) {
    CNestedDialog outer(0, open, results);
    results.push_back(static_cast<int>(outer.DoModal()) * 10);
  });
  // Result × 10 + level, innermost first.
  EXPECT_EQ(results, (std::vector<int>{IDCANCEL * 10 + 2, resources::IDC_TEST_RETRY * 10 + 1, IDCANCEL * 10}));
  EXPECT_EQ(tavo::win::CountWindows(), 0);
}

TEST_F(DlgModal, MissingTemplateGivesMinusOneAndLeavesTheOwnerEnabled) {
  RunApp([&](CTestApp& app) {
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
  });
}

TEST_F(DlgModal, ModelessDialogLivesBesideTheFrameUntilDestroyed) {
  RunApp([&](CTestApp& app) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(resources::IDD_TEST_DIALOG, app.m_pMainWnd));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
    EXPECT_EQ(::GetParent(dlg.m_hWnd), app.m_pMainWnd->m_hWnd);  // owned by the frame
    // The dialog answers with the font its template gave it and its controls.
    ASSERT_NE(dlg.GetFont(), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->GetFont(), dlg.GetFont());
    // Escape goes through the application's pre-translation to the dialog,
    // once it is on the screen.
    Drain();
    backend_->PressKey(VK_ESCAPE);
    MSG m;
    while (::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
      if (!app.PreTranslateMessage(&m)) ::DispatchMessage(&m);
    EXPECT_FALSE(dlg.IsWindowVisible());  // EndDialog on a modeless dialog hides it
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
  });
}

TEST_F(DlgModal, CloseDisabledInTheSystemMenuKeepsTheFrame) {
  RunApp([&](CTestApp& app) {
    HWND frame = app.m_pMainWnd->m_hWnd;
    app.m_pMainWnd->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    backend_->Push(
        tavo::backend::InputEvent::Of(tavo::backend::InputEvent::Type::Quit));  // the host window's close button
    Drain();
    EXPECT_TRUE(::IsWindow(frame));
    EXPECT_EQ(app.m_pMainWnd->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  });
}

}  // namespace
