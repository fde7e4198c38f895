#pragma once
// The middle map's tests on the sample world: a started game with the
// sample scenario loaded, controls placed on the main window, and the
// picture of a map as a golden image.
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tools/KitMiddleMapArt.h"
#include "ui/MiddleMapCtrl.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace middlemaptest {

inline CPoint At(int city) {
  const auto p = tavo::tool::GetMiddleMapCityPoint(city);
  return CPoint(p.x, p.y);
}

// A pixel of a locked 16-bit picture.
inline WORD Pixel(CDIB* image, int x, int y) {
  const int row = image->IsTopDown() ? y : image->GetHeight() - 1 - y;
  return *reinterpret_cast<const WORD*>(image->GetBits() + row * image->GetStride() + x * 2);
}

}  // namespace middlemaptest
using middlemaptest::At;
using middlemaptest::Pixel;

class MiddleMapCtrlTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
  }
  void Open(const char* size = "/M1024") {
    ASSERT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    ASSERT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
  }
  void Place(CMiddleMapCtrl& ctrl) {
    ASSERT_TRUE(ctrl.CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 360,
                              app_->GetMainFrame()->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(300))));
  }
  void Click(CMiddleMapCtrl& ctrl, int from, int to) {
    ctrl.OnLButtonDown(MK_LBUTTON, At(from));
    ctrl.OnLButtonUp(0, At(to));
  }
  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
};

// The dialogs around the middle map, shown modeless over the started game.
class MiddleMapDialogTest : public MiddleMapCtrlTest {
 protected:
  // The game's dialogs, as the program installs them before it starts.
  void SetUp() override {
    MiddleMapCtrlTest::SetUp();
    UseGameDialogs();
  }
  void TearDown() override {
    MiddleMapCtrlTest::TearDown();
    RemoveGameDialogs();
  }
  template <class Dlg>
  void Show(Dlg& dlg) {
    ASSERT_TRUE(dlg.Create(app_->GetMainFrame(), nullptr));
    dlg.ShowWindow(SW_SHOW);
    Drain();
  }
  template <class Dlg>
  void ClickCity(Dlg& dlg, int city) {
    dlg.GetMap().OnLButtonDown(MK_LBUTTON, At(city));
    dlg.GetMap().OnLButtonUp(0, At(city));
  }
  tavo::test::RgbImage Picture(CWnd& wnd) {
    Drain();
    CRect r;
    wnd.GetWindowRect(&r);
    return ScreenPicture(r);
  }
};
