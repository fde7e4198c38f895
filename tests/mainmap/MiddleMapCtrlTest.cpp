// The middle-map controls on the sample world: finding the city under a
// point, clicks that begin and end apart, the ruler control's forces and
// the selection limit.
#include <vector>

#include "tests/mainmap/MiddleMapTestSupport.h"
#include "ui/MiddleMapGeometry.h"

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
  auto make = [&](const char* cls, DWORD low, int id) {
    return ::CreateWindowEx(0, cls, "", WS_CHILD | low, 0, 0, 400, 360, parent,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  };
  HWND hwnd = make("TAVO_MiddleMapToshiCtrl", 0x0005, 301);
  ASSERT_NE(hwnd, nullptr);
  auto* ctrl = dynamic_cast<CMiddleMapToshiCtrl*>(CWnd::FromHandlePermanent(hwnd));
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->HitTest(At(12)), 12);
  // The low word of the style is the control's own, taken off the window.
  EXPECT_EQ(ctrl->GetStyleWord(), 5);
  EXPECT_EQ(::GetWindowLongPtr(hwnd, GWL_STYLE) & 0xFFFF, 0);
  // A dialog's member takes the template's window over, keeping the word.
  CMiddleMapToshiCtrl member;
  EXPECT_TRUE(member.AttachDlgItem(301, app_->GetMainFrame()));
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &member);
  EXPECT_EQ(member.GetStyleWord(), 5);
  EXPECT_EQ(member.HitTest(At(40)), 40);
  CMiddleMapKunshuCtrl absent;
  EXPECT_FALSE(absent.AttachDlgItem(999, app_->GetMainFrame()));
  member.DestroyWindow();
  HWND information = make("TAVO_MiddleMapInformationCtrl", 0, 302);
  ASSERT_NE(information, nullptr);
  EXPECT_NE(dynamic_cast<CMiddleMapInformationCtrl*>(CWnd::FromHandlePermanent(information)), nullptr);
  ::DestroyWindow(information);
  // Gone at exit.
  UnregisterMiddleMapClasses();
  EXPECT_EQ(make("TAVO_MiddleMapKunshuCtrl", 0, 303), nullptr);
  EXPECT_TRUE(RegisterMiddleMapClasses());
}

TEST_F(MiddleMapCtrlTest, LabelStaysInsideTheMapAtItsEdges) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  RECT r;
  EXPECT_FALSE(ctrl.GetLabelRect(60, 20, &r));  // no city under the mouse
  ctrl.OnMouseMove(0, At(34));                  // the city at the left edge, low on the map
  ASSERT_TRUE(ctrl.GetLabelRect(60, 20, &r));
  EXPECT_EQ(r.left, At(34).x);
  EXPECT_EQ(r.top, At(34).y + 16);
  ctrl.OnMouseMove(0, At(53));  // near the bottom: moved up
  ASSERT_TRUE(ctrl.GetLabelRect(60, 40, &r));
  EXPECT_EQ(r.bottom, 360);
  ctrl.OnMouseMove(0, At(0));  // near the right edge: moved left
  ASSERT_TRUE(ctrl.GetLabelRect(60, 20, &r));
  EXPECT_EQ(r.right, 400);
  CString text;
  EXPECT_EQ(ctrl.GetLabelText(0, text), 1);
  EXPECT_STREQ(text, data_->GetToshi(0)->GetName());
  EXPECT_EQ(ctrl.GetLabelText(54, text), 0);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, BlinkRunsBeforeTheAnimationAndFlipsOnItsDurations) {
  Open();
  CMiddleMapInformationCtrl ctrl;
  Place(ctrl);
  ctrl.SetAnimation(0);
  EXPECT_EQ(ctrl.SetBlink(TRUE), 400);
  auto tick = [&] { ctrl.OnTimer(CMiddleMapCtrl::kTimerId); };
  tick();  // 400 -> 200 left
  EXPECT_EQ(ctrl.GetBlinkState(), 1);
  tick();  // flips to the hidden phase for 200 ms
  EXPECT_EQ(ctrl.GetBlinkState(), 2);
  tick();
  EXPECT_EQ(ctrl.GetBlinkState(), 1);
  EXPECT_EQ(ctrl.GetAnimationState(), 1);  // held while the blink runs
  EXPECT_EQ(ctrl.SetBlink(FALSE), 0);
  tick();
  tick();
  EXPECT_EQ(ctrl.GetAnimationState(), 2);
  ctrl.SetAnimation(1);
  EXPECT_EQ(ctrl.GetAnimationState(), 0);
  ctrl.SetAnimation(7);  // neither start nor stop
  EXPECT_EQ(ctrl.GetAnimationState(), 0);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, InformationModesMarkTheirCities) {
  Open();
  CMiddleMapInformationCtrl ctrl;
  Place(ctrl);
  // Mode 11 marks nothing without a list; with one, exactly the listed
  // cities, and they vanish in the hidden blink phase.
  ctrl.SetMode(11, FALSE);
  for (int i = 0; i < 54; ++i) ASSERT_EQ(ctrl.GetStateImage(i), 281) << i;
  CToshiList list(10);
  list.AddTail(data_->GetToshi(5));
  list.AddTail(data_->GetToshi(40));
  ctrl.SetToshiList(list);
  EXPECT_EQ(ctrl.GetStateImage(5), 261);
  EXPECT_EQ(ctrl.GetStateImage(40), 261);
  EXPECT_EQ(ctrl.GetStateImage(6), 281);
  ctrl.SetMode(9, FALSE);  // floods: the list stands for the struck cities
  EXPECT_EQ(ctrl.GetStateImage(5), 269);
  ctrl.SetBlink(TRUE);
  ctrl.OnTimer(CMiddleMapCtrl::kTimerId);
  ctrl.OnTimer(CMiddleMapCtrl::kTimerId);
  EXPECT_EQ(ctrl.GetStateImage(5), 281);
  // Specialties by code.
  ctrl.SetMode(3, FALSE);
  static constexpr int kSpecialty[7] = {280, 272, 283, 263, 260, 266, 277};
  for (int i = 0; i < 54; ++i) {
    const int code = data_->GetToshi(i)->GetTokusan();
    EXPECT_EQ(ctrl.GetStateImage(i), code >= 0 && code < 7 ? kSpecialty[code] : 281) << i;
  }
  // War display: every city 281 whatever the mode, the roles on the
  // darkened map in the first phase only.
  ctrl.SetWarToshi(data_->GetToshi(20), data_->GetToshi(21), data_->GetToshi(30), nullptr, nullptr, nullptr);
  EXPECT_EQ(ctrl.GetStateImage(5), 281);
  EXPECT_EQ(ctrl.GetOverlayImage(5), -1);
  ctrl.SetBlink(FALSE);
  EXPECT_EQ(ctrl.GetDimImage(20), 268);
  EXPECT_EQ(ctrl.GetDimImage(21), 278);
  EXPECT_EQ(ctrl.GetDimImage(30), 288);
  EXPECT_EQ(ctrl.GetDimImage(31), -1);
  ctrl.SetWarPhase(1, FALSE);
  EXPECT_EQ(ctrl.GetDimImage(20), -1);
  EXPECT_EQ(ctrl.GetBlinkDuration(TRUE), 100);
  CDIB* clash = ctrl.GetDimSprite(21);
  ASSERT_NE(clash, nullptr);
  clash->Release();
  EXPECT_EQ(ctrl.GetDimSprite(20), nullptr);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, UnownedRegionsArePaleAndOwnedOnesTakeTheirForceColour) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  ctrl.ToggleOverlay(FALSE);
  CDIB* canvas = ctrl.Compose();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(canvas->LockBits());
  int checked = 0;
  for (int city = 0; city < 54; ++city) {
    // A point of the city's region beside its mark.
    const CPoint p = At(city) + CPoint(10, 0);
    if (tavo::tool::GetMiddleMapMaskValue(p.x, p.y) != city + 1) continue;
    CKunshu* owner = data_->GetToshi(city)->GetKunshu();
    const COLORREF want = IsValidKunshu(owner) ? GetMiddleMapFlagColor(owner->GetFlagNumber()) : RGB(232, 232, 232);
    EXPECT_EQ(Pixel(canvas, p.x, p.y), ColorTo555(want)) << "city " << city;
    ++checked;
  }
  canvas->UnlockBits();
  canvas->Release();
  EXPECT_GT(checked, 20);
  ctrl.DestroyWindow();
}

TEST_F(MiddleMapCtrlTest, InformationPictures) {
  Open();
  struct Case {
    const char* golden;
    int mode;
    int warPhase;  // -1: no war
  };
  static constexpr Case kCases[] = {{"middle_map_info_mode0", 0, -1}, {"middle_map_info_mode3", 3, -1},
                                    {"middle_map_info_mode5", 5, -1}, {"middle_map_war_phase0", 0, 0},
                                    {"middle_map_war_phase1", 0, 1},  {"middle_map_war_phase2", 0, 2}};
  doc_->SetTurnBushou(data_->GetToshi(21)->GetTaishu());
  for (const Case& c : kCases) {
    CMiddleMapInformationCtrl ctrl;
    Place(ctrl);
    ctrl.SetMode(c.mode, FALSE);
    if (c.mode == 5) {
      CToshiList list(10);
      for (int city : {3, 17, 29, 44}) list.AddTail(data_->GetToshi(city));
      ctrl.SetToshiList(list);
    }
    if (c.warPhase >= 0) {
      ctrl.SetDim(TRUE);
      ctrl.SetWarToshi(data_->GetToshi(20), data_->GetToshi(21), data_->GetToshi(27), data_->GetToshi(35),
                       data_->GetToshi(19), data_->GetToshi(16));
      ctrl.SetWarResult(1, "敵軍", "勝利", 292);
      ctrl.SetWarPhase(c.warPhase, FALSE);
    }
    ctrl.SetHoverPoint(At(21));
    CDIB* canvas = ctrl.Compose();
    ASSERT_NE(canvas, nullptr);
    tavo::test::RgbImage picture;
    picture.width = canvas->GetWidth();
    picture.height = canvas->GetHeight();
    canvas->LockBits();
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        for (int shift : {10, 5, 0}) {
          const int k = (Pixel(canvas, x, y) >> shift) & 31;
          picture.pixels.push_back(static_cast<std::uint8_t>(k << 3 | k >> 2));
        }
    canvas->UnlockBits();
    canvas->Release();
    EXPECT_EQ(tavo::test::CompareGolden(c.golden, picture), "") << c.golden;
    ctrl.DestroyWindow();
  }
}

TEST_F(MiddleMapCtrlTest, RouteMarksShowOnlyClosedRoutes) {
  Open();
  CMiddleMapToshiCtrl ctrl;
  Place(ctrl);
  for (int i = 0; i < 54; ++i)
    for (int n = 0; n < 6; ++n) data_->GetToshi(i)->OpenRoute(data_->GetToshi(i)->GetNeighbour(n));
  auto cell = [](CDIB* image, int row) {
    std::vector<WORD> px;
    image->LockBits();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        px.push_back(Pixel(image, MiddleMapLinkMarks[row][3] + x, MiddleMapLinkMarks[row][4] + y));
    image->UnlockBits();
    return px;
  };
  ctrl.SetAnimation(1);
  CDIB* still = ctrl.Compose();
  ctrl.SetAnimation(0);
  CDIB* open = ctrl.Compose();
  ASSERT_TRUE(still && open);
  // Every route open: the animated map shows no mark on any of them.
  for (int row = 0; row < 31; ++row) EXPECT_EQ(cell(open, row), cell(still, row)) << row;
  // Closing one of the map's routes marks that route alone.
  int row = 0;
  while (row < 31 && !data_->GetToshi(MiddleMapLinkMarks[row][0])->IsNeighbour(data_->GetToshi(MiddleMapLinkMarks[row][1])))
    ++row;
  ASSERT_LT(row, 30);
  data_->GetToshi(MiddleMapLinkMarks[row][0])->CloseRoute(data_->GetToshi(MiddleMapLinkMarks[row][1]));
  CDIB* closed = ctrl.Compose();
  ASSERT_TRUE(closed);
  EXPECT_NE(cell(closed, row), cell(still, row));
  for (int other = 0; other < 31; ++other)
    if (other != row) {
      EXPECT_EQ(cell(closed, other), cell(still, other)) << other;
    }
  for (CDIB* image : {still, open, closed}) image->Release();
  ctrl.DestroyWindow();
}
