#pragma once
// Dialog tests: the sample data kit's pictures and our message texts are
// written once per build of the test program; each test gets a clean null backend (800 x 600), the
// dialog templates, the control classes and a document that keeps the
// visual objects of the dialogs' controls.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ControlSetup.h"
#include "app/GameDoc.h"
#include "app/VOCtrl.h"
#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "resources/DialogTemplates.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TestServices.h"
#include "tools/ImageKit.h"
#include "tools/MessageCompiler.h"
#include "tools/SampleData.h"
#include "ui/AppServices.h"
#include "ui/ControlSchemes.h"
#include "ui/CustomSlider.h"
#include "ui/DialogHost.h"
#include "world/GameDocLink.h"
#include "world/WorldServices.h"

namespace uitest {

struct SampleData {
  std::filesystem::path dir;
  std::optional<CFolderGameFiles> files;  // the kit's, once written
  std::unique_ptr<CMessageManager> messages;
  bool ready = false;
};

inline SampleData& Data() {
  static SampleData data;
  return data;
}

// The kit's files in the engine's part, from now on (a whole-program test
// puts the data folder's back).
inline void UseKitFiles() { EngineServices().gameFiles = *Data().files; }

// Opens the kit the test programs share, written once per build of the
// libraries that draw it (a process that finds it made reads it; several at
// once wait for the one writing); false on failure.
inline bool EnsureSampleData() {
  SampleData& d = Data();
  if (d.ready) {
    // A whole-program test that ran in between shut the pictures and the
    // texts down as the game does at exit: open them again.
    UseKitFiles();
    if (!IsGraphicManagerReady() && !InitGraphicManager()) return false;
    SetMessageManagers(d.messages.get(), nullptr);
    return true;
  }
  if (!tavo::test::SharedPictureKit(&d.dir).empty()) return false;
  d.files.emplace(d.dir.string());
  UseKitFiles();
  if (!InitGraphicManager()) return false;
  d.messages = std::make_unique<CMessageManager>((d.dir / "M_Msg.gd").string().c_str());
  if (!d.messages->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize)) return false;
  SetMessageManagers(d.messages.get(), nullptr);
  d.ready = true;
  std::atexit([] {
    SetMessageManagers(nullptr, nullptr);
    TermGraphicManager();
  });
  return true;
}

}  // namespace uitest

class CScriptWnd : public CWnd {
 public:
  void OnTimer(UINT_PTR) override {
    if (next >= steps.size()) return;
    // Counted before it runs: a step may open a modal loop in which the
    // next ones run.
    const std::size_t at = next++;
    if (!steps[at]()) next = at;  // not ready: tried again on the next tick
    if (next == steps.size()) KillTimer(1);
  }
  std::vector<std::function<bool()>> steps;
  std::size_t next = 0;
};

class DialogTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(uitest::EnsureSampleData());
    tavo::win::SetScreenMode(800, 600, false);
    RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
    ASSERT_TRUE(RegisterVOCtrlClass());
    ASSERT_TRUE(CCustomSliderExported::RegisterClass());
    ASSERT_TRUE(CValueCtrlExported::RegisterClass());
    // The controls' colours as the game sets them once its window is up,
    // for its whole life: the dialogs are drawn as a player sees them.
    GameControlSetup().InstallControlSchemes();
    doc_ = new CGameDoc;
    doc_->m_bAutoDelete = FALSE;
    host_.m_pDocument = doc_;
    useHost_.emplace(UiServices().dialogHost, host_);
  }
  void TearDown() override {
    useHost_.reset();
    if (script_ && script_->m_hWnd) script_->DestroyWindow();
    script_.reset();
    ClearDefaultControlSchemes();
    PlatformTest::TearDown();
    delete doc_;
  }
  // Runs `steps` one at a time, one every 100 ms of the virtual clock, from
  // a hidden window's timer: they run inside any modal loop, timers or not.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    std::vector<std::function<bool()>> always;
    for (std::function<void()>& step : steps) always.push_back([step] { return step(), true; });
    WhenReady(std::move(always));
  }
  // As WhenIdle, but a step that answers false is tried again on the next
  // tick: each waits for the window or the state it acts on.
  void WhenReady(std::vector<std::function<bool()>> steps) {
    script_ = std::make_unique<CScriptWnd>();
    script_->steps = std::move(steps);
    ASSERT_TRUE(script_->CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    script_->SetTimer(1, 100);
  }
  // Opens a dialog `make` gives afresh at 800 x 600 and at 1024 x 768, with
  // the game's message texts, and closes it once it stands, so that the
  // layout audit every test carries looks it over at both sizes as the
  // player reads it; the screen is 800 x 600 again after.
  template <class Make>
  void OpenAtBothSizes(Make make) {
    CWorldTexts gameTexts;
    CUseTwin<CWorldTexts> useTexts(WorldServices().texts, gameTexts);
    for (int width : {800, 1024}) {
      SCOPED_TRACE(width);
      tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
      auto dlg = make();
      WhenIdle({[&] { dlg->EndDialog(IDCANCEL); }});
      dlg->DoModal();
    }
    tavo::win::SetScreenMode(800, 600, false);
  }
  // A click in the middle of a window (screen coordinates).
  void ClickOn(HWND hwnd) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  static CRect WindowRectOf(HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    return r;
  }
  // A command dialog as the player sees it, its help line showing.
  template <class Dialog>
  static tavo::test::RgbImage DialogPicture(Dialog& dlg) {
    // The help line reads the game's own texts, not a fixture's message ids.
    CWorldTexts gameTexts;
    Service<CWorldTexts> fixture = WorldServices().texts;
    WorldServices().texts = gameTexts;
    dlg.UpdateHelpLine(static_cast<int>(dlg.GetIDD()));
    dlg.Invalidate(TRUE);
    dlg.UpdateWindow();
    WorldServices().texts = fixture;
    return ScreenPicture(WindowRectOf(dlg.m_hWnd));
  }

  CGameDoc* doc_ = nullptr;
  CDialogHost host_;
  std::optional<CUseTwin<CDialogHost>> useHost_;
  std::unique_ptr<CScriptWnd> script_;
};
