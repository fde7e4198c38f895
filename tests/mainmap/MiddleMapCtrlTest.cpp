// The middle-map controls on the sample world: finding the city under a
// point, clicks that begin and end apart, the ruler control's forces and
// the selection limit.
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tools/KitMiddleMapArt.h"
#include "ui/MiddleMapCtrl.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

CPoint At(int city) {
  const auto p = tavo::tool::GetMiddleMapCityPoint(city);
  return CPoint(p.x, p.y);
}

}  // namespace

class MiddleMapCtrlTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetPhaseFactory(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
  }
  void TearDown() override {
    SetPhaseFactory(SequencePhase::Title, nullptr);
    ShellTest::TearDown();
  }
  void Open() {
    ASSERT_TRUE(Start({"/MW", "/M1024"}));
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

TEST_F(MiddleMapCtrlTest, HitTestFindsEveryCityAndNothingOutside) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  for (int city = 0; city < 54; ++city) EXPECT_EQ(ctrl.HitTest(At(city)), city) << city;
  for (POINT p : {POINT{-1, 10}, POINT{10, -1}, POINT{400, 10}, POINT{10, 360}, POINT{399, 0}})
    EXPECT_EQ(ctrl.HitTest(p), -1) << p.x << "," << p.y;
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, CityClicksSelectOnlyWhenBegunAndEndedOnOneCity) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  Click(ctrl, 3, 9);
  EXPECT_EQ(ctrl.GetSelectedCount(), 0);
  Click(ctrl, 3, 3);
  EXPECT_TRUE(ctrl.IsToshiSelected(3));
  // Maximum 1: a second city replaces the first.
  Click(ctrl, 9, 9);
  EXPECT_TRUE(ctrl.IsToshiSelected(9));
  EXPECT_FALSE(ctrl.IsToshiSelected(3));
  EXPECT_EQ(ctrl.GetSelectedCount(), 1);
  // A larger maximum refuses what goes beyond it.
  ctrl.SetMaxSelected(2);
  EXPECT_EQ(ctrl.SetToshiSelected(3, 1, 0), 1);
  EXPECT_EQ(ctrl.SetToshiSelected(5, 1, 0), 0);
  EXPECT_FALSE(ctrl.IsToshiSelected(5));
  // Indexes outside the map change nothing.
  EXPECT_EQ(ctrl.SetToshiSelected(54, 1, 0), 0);
  EXPECT_EQ(ctrl.SetToshiSelected(-1, 1, 0), 0);
  EXPECT_EQ(ctrl.EnableToshi(60, 0, 0), 0);
  // Click-only: counted, no marks.
  CMiddleMapToshiCtrl quiet;
  Place(quiet);
  quiet.SetClickOnly(1);
  Click(quiet, 4, 4);
  EXPECT_FALSE(quiet.IsToshiSelected(4));
  // Disabled cities cannot be picked.
  ctrl.EnableToshi(7, 0, 0);
  Click(ctrl, 7, 7);
  EXPECT_FALSE(ctrl.IsToshiSelected(7));
  EXPECT_EQ(ctrl.GetStateImage(7), 257);
  quiet.DestroyWindow();
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, RulerControlPicksAForceByAnyTwoOfItsCities) {
  Open();
  // Two cities of one force, and an unowned city.
  int a = -1, b = -1, unowned = -1;
  for (int i = 0; i < 54 && (b < 0 || unowned < 0); ++i) {
    CKunshu* k = data_->GetToshi(i)->GetKunshu();
    if (!IsValidKunshu(k)) {
      if (unowned < 0) unowned = i;
      continue;
    }
    for (int j = i + 1; j < 54 && b < 0; ++j)
      if (data_->GetToshi(j)->GetKunshu() == k) a = i, b = j;
  }
  ASSERT_GE(b, 0);
  CMiddleMapKunshuCtrl ctrl;
  Place(ctrl);
  const int force = data_->GetToshi(a)->GetKunshu()->GetId();
  Click(ctrl, a, b);
  EXPECT_TRUE(ctrl.IsKunshuSelected(force));
  EXPECT_EQ(ctrl.GetStateImage(b), 251);
  if (unowned >= 0) {
    EXPECT_EQ(ctrl.GetStateImage(unowned), 257);
    EXPECT_EQ(ctrl.GetNotifyValue(unowned), -1);
  }
  // A force with no city changes nothing.
  int empty = -1;
  for (int f = 0; f < 54 && empty < 0; ++f) {
    bool owns = false;
    for (int i = 0; i < 54; ++i) owns |= data_->GetToshi(i)->GetKunshu() == data_->GetKunshu(f);
    if (!owns) empty = f;
  }
  if (empty >= 0) {
    EXPECT_EQ(ctrl.SetKunshuSelected(empty, 1, 0), 0);
    EXPECT_EQ(ctrl.EnableKunshu(empty, 0, 0), 0);
    EXPECT_EQ(ctrl.IsKunshuSelected(empty), 0);
  }
  EXPECT_EQ(ctrl.SetKunshuSelected(54, 1, 0), 0);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, NoLabelPointWhileDragging) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  ctrl.OnMouseMove(MK_LBUTTON, At(3));
  EXPECT_EQ(ctrl.GetHoverCity(), 3);
  EXPECT_EQ(ctrl.GetMousePoint().x, -1);
  ctrl.OnMouseMove(0, At(9));
  EXPECT_EQ(ctrl.GetHoverCity(), 9);
  EXPECT_EQ(ctrl.GetMousePoint().x, At(9).x);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, TemplatesMakeTheControlsByClassName) {
  Open();
  EXPECT_TRUE(RegisterMiddleMapClasses());  // registered at start-up: still ours
  HWND parent = app_->GetMainFrame()->GetSafeHwnd();
  HWND hwnd = ::CreateWindowEx(0, "TAVO_MiddleMapToshiCtrl", "", WS_CHILD, 0, 0, 400, 360, parent,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(301)), nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  auto* ctrl = dynamic_cast<CMiddleMapToshiCtrl*>(CWnd::FromHandlePermanent(hwnd));
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->HitTest(At(12)), 12);
  ::DestroyWindow(hwnd);
}
