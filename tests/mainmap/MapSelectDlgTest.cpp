// Choosing a force or a city on the middle map: the panel follows the
// mouse, only candidates can be chosen, cancelling can be forbidden, and the
// document's map choosers open these dialogs.
#include "tests/mainmap/MiddleMapTestSupport.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/MapSelectDlg.h"
#include "world/Bushou.h"

namespace {

// Forces that own cities, and a city without an owner (or -1).
struct Sample {
  std::vector<int> forces;
  int unowned = -1;
};
Sample Survey(CGameData* data) {
  Sample s;
  for (int i = 0; i < 54; ++i) {
    CKunshu* k = data->GetToshi(i)->GetKunshu();
    if (!IsValidKunshu(k)) {
      if (s.unowned < 0) s.unowned = i;
    } else if (std::find(s.forces.begin(), s.forces.end(), k->GetId()) == s.forces.end()) {
      s.forces.push_back(k->GetId());
    }
  }
  return s;
}

int FirstCityOf(CGameData* data, int force) {
  for (int i = 0; i < 54; ++i)
    if (data->GetToshi(i)->GetKunshu() == data->GetKunshu(force)) return i;
  return -1;
}

}  // namespace

using MapSelectDlgTest = MiddleMapDialogTest;

TEST_F(MapSelectDlgTest, RulerDialogShowsTheForceUnderTheMouseAndTakesOnlyCandidates) {
  Open();
  const Sample s = Survey(data_);
  ASSERT_GE(s.forces.size(), 2u);
  CKunshuList candidates(10);
  candidates.AddTail(data_->GetKunshu(s.forces[0]));
  CKunshuSelectDlg dlg(candidates, nullptr);
  dlg.SetCaption("pick");
  Show(dlg);
  CKunshu* first = data_->GetKunshu(s.forces[0]);
  const int city = FirstCityOf(data_, s.forces[0]);
  dlg.GetMap().OnMouseMove(0, At(city));
  EXPECT_STREQ(dlg.GetStaticText(6604), first->GetDisplayName());
  EXPECT_STREQ(dlg.GetStaticText(6601), first->GetRulerBushou()->GetName());
  EXPECT_EQ(dlg.GetFlag().GetFlagImage(), 685 + first->GetFlagNumber());
  EXPECT_TRUE(dlg.GetFlag().GetSafeHwnd());
  EXPECT_TRUE(dlg.GetDocument());
  if (s.unowned >= 0) {
    dlg.GetMap().OnMouseMove(0, At(s.unowned));
    EXPECT_STREQ(dlg.GetStaticText(6604), "");
    EXPECT_STREQ(dlg.GetStaticText(6601), "");
    EXPECT_EQ(dlg.GetFlag().GetFlagImage(), 739);
  }
  // Hovering an owned city for the picture, then a force that is no
  // candidate: shown, but a click does nothing.
  dlg.GetMap().OnMouseMove(0, At(city));
  EXPECT_EQ(tavo::test::CompareGolden("middle_map_ruler_dialog_owned", Picture(dlg)), "");
  if (s.unowned >= 0) {
    dlg.GetMap().OnMouseMove(0, At(s.unowned));
    EXPECT_EQ(tavo::test::CompareGolden("middle_map_ruler_dialog_unowned", Picture(dlg)), "");
  }
  const int other = FirstCityOf(data_, s.forces[1]);
  dlg.GetMap().OnMouseMove(0, At(other));
  EXPECT_STREQ(dlg.GetStaticText(6604), data_->GetKunshu(s.forces[1])->GetDisplayName());
  ClickCity(dlg, other);
  EXPECT_FALSE(IsValidKunshu(dlg.GetChosen()));
  ASSERT_TRUE(dlg.m_hWnd);
  // Cancel refused while forbidden.
  dlg.SetCancelAllowed(0);
  dlg.OnCancel();
  ASSERT_TRUE(dlg.m_hWnd);
  ClickCity(dlg, city);
  EXPECT_EQ(dlg.GetChosen(), first);
  EXPECT_FALSE(dlg.m_hWnd);
  CString help;
  EXPECT_TRUE(dlg.GetControlHelpText(IDCANCEL, help));
  EXPECT_FALSE(help.IsEmpty());
  EXPECT_TRUE(dlg.GetControlHelpText(CKunshuSelectDlg::kIDD, help));
  EXPECT_STREQ(help, "pick");
}

TEST_F(MapSelectDlgTest, CityDialogMarksUngovernedCandidatesAndChoosesACity) {
  Open();
  CToshiList candidates(10);
  int ungoverned = -1, governed = -1;
  for (int i = 0; i < 54; ++i) {
    CToshi* c = data_->GetToshi(i);
    if (i % 2 == 0) candidates.AddTail(c);
    if (i % 2 == 0 && !IsValidBushou(c->GetTaishu()) && ungoverned < 0) ungoverned = i;
    if (i % 2 == 0 && IsValidBushou(c->GetTaishu()) && governed < 0) governed = i;
  }
  ASSERT_GE(governed, 0);
  CToshiSelectDlg dlg(candidates, nullptr);
  Show(dlg);
  dlg.MarkUngoverned(TRUE);
  if (ungoverned >= 0) {
    EXPECT_EQ(dlg.GetMap().GetStateImage(ungoverned), 250);
  }
  EXPECT_EQ(dlg.GetMap().GetStateImage(governed), 249);
  EXPECT_EQ(dlg.GetMap().GetStateImage(1), 257);  // no candidate
  CToshi* c = data_->GetToshi(governed);
  dlg.GetMap().OnMouseMove(0, At(governed));
  EXPECT_STREQ(dlg.GetStaticText(6631), c->GetName());
  EXPECT_STREQ(dlg.GetStaticText(6635), c->GetTaishu()->GetName());
  EXPECT_EQ(dlg.GetStaticText(6639).Find("/ 100"), 4);
  const int feature = c->GetFeature();
  EXPECT_EQ(dlg.GetFeatureImage() >= 0, feature >= 0 && feature <= 4);
  EXPECT_EQ(tavo::test::CompareGolden("middle_map_city_dialog_ungoverned", Picture(dlg)), "");
  // A city that is no candidate: shown, not chosen.
  dlg.GetMap().OnMouseMove(0, At(1));
  EXPECT_STREQ(dlg.GetStaticText(6631), data_->GetToshi(1)->GetName());
  ClickCity(dlg, 1);
  ASSERT_TRUE(dlg.m_hWnd);
  ClickCity(dlg, governed);
  EXPECT_EQ(dlg.GetChosen(), c);
  EXPECT_FALSE(dlg.m_hWnd);
}

TEST_F(MapSelectDlgTest, TheDocumentsMapChooserOpensTheCityDialog) {
  Open();
  CToshiList candidates(10);
  candidates.AddTail(data_->GetToshi(12));
  candidates.AddTail(data_->GetToshi(30));
  // Once the dialog runs, a click on city 30 chooses it.
  class CClicker : public CWnd {
   public:
    void OnTimer(UINT_PTR) override {
      auto* dlg = dynamic_cast<CToshiSelectDlg*>(CWnd::GetActiveWindow());
      if (!dlg) return;
      KillTimer(1);
      dlg->GetMap().OnLButtonDown(MK_LBUTTON, At(30));
      dlg->GetMap().OnLButtonUp(0, At(30));
    }
  } clicker;
  ASSERT_TRUE(clicker.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  clicker.SetTimer(1, 100);
  CToshi* chosen = SelectToshi(candidates, "where", 0, nullptr, doc_, app_->GetMainFrame());
  EXPECT_EQ(chosen, data_->GetToshi(30));
  clicker.DestroyWindow();
}

TEST_F(MapSelectDlgTest, ChooserTypesSixAndSevenTurnOnTheCityDialogsOptions) {
  Open();
  data_->GetGameRecord()->ClearToshiChoiceFlag();
  CToshiList candidates(10);
  int ungoverned = -1, governed = -1;
  for (int i = 0; i < 54; ++i) {
    CToshi* c = data_->GetToshi(i);
    if (!IsValidBushou(c->GetTaishu()) && ungoverned < 0) {
      ungoverned = i;
      candidates.AddTail(c);
    } else if (IsValidBushou(c->GetTaishu()) && governed < 0) {
      governed = i;
      candidates.AddTail(c);
    }
  }
  ASSERT_GE(ungoverned, 0);
  ASSERT_GE(governed, 0);
  // What the running dialog shows, then a click on the governed city.
  class CClicker : public CWnd {
   public:
    int city = -1, animation = -1, mark = -1, ungoverned = -1;
    void OnTimer(UINT_PTR) override {
      auto* dlg = dynamic_cast<CToshiSelectDlg*>(CWnd::GetActiveWindow());
      if (!dlg) return;
      KillTimer(1);
      animation = dlg->GetMap().GetAnimationState();
      mark = dlg->GetMap().GetStateImage(ungoverned);
      dlg->GetMap().OnLButtonDown(MK_LBUTTON, At(city));
      dlg->GetMap().OnLButtonUp(0, At(city));
    }
  } clicker;
  clicker.city = governed;
  clicker.ungoverned = ungoverned;
  ASSERT_TRUE(clicker.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  struct Case {
    int type;
    bool animated;
    bool marked;
  };
  for (const Case& c : {Case{5, false, false}, Case{6, true, false}, Case{7, false, true}}) {
    clicker.SetTimer(1, 100);
    EXPECT_EQ(SelectToshi(candidates, "where", c.type, nullptr, doc_, app_->GetMainFrame()),
              data_->GetToshi(governed));
    EXPECT_EQ(clicker.animation != 0, c.animated) << c.type;
    EXPECT_EQ(clicker.mark == 250, c.marked) << c.type;
  }
  clicker.DestroyWindow();
}

namespace {

// What the player sees of the expedition dialog once its destination button
// has opened the city chooser over it.
struct UnderTheChooser {
  CRect chooser, helpLine;
  bool reached = false;
};

}  // namespace

// The expedition's destination button opens the city chooser centred over
// the expedition dialog, which is a little taller: the chooser covers the
// dialog's help line whole instead of running through its words.
// At 800 x 600 too, both choosers stand laid out (the layout audit looks
// each over as it shows and, its panel filled from a city under the mouse,
// as it hides); the tests above see them at 1024 x 768.
TEST_F(MapSelectDlgTest, BothChoosersStandLaidOutAt800x600) {
  Open("/M800");
  const Sample s = Survey(data_);
  ASSERT_FALSE(s.forces.empty());
  const int city = FirstCityOf(data_, s.forces[0]);
  CKunshuList forces(10);
  forces.AddTail(data_->GetKunshu(s.forces[0]));
  CKunshuSelectDlg ruler(forces, nullptr);
  Show(ruler);
  ruler.GetMap().OnMouseMove(0, At(city));
  EXPECT_STRNE(ruler.GetStaticText(6604), "");
  ruler.ShowWindow(SW_HIDE);
  ruler.DestroyWindow();
  CToshiList cities(10);
  cities.AddTail(data_->GetToshi(city));
  CToshiSelectDlg town(cities, nullptr);
  Show(town);
  town.GetMap().OnMouseMove(0, At(city));
  town.ShowWindow(SW_HIDE);
  town.DestroyWindow();
}

class ExpeditionChooserTest : public MapSelectDlgTest {
 protected:
  UnderTheChooser Look(const char* size) {
    Open(size);
    UnderTheChooser seen;
    CBushou* leader = nullptr;
    for (int i = 0; i < 620 && !leader; ++i)
      if (CBushou* b = data_->GetBushou(i); IsValidBushou(b) && b->IsServing() && IsValidToshi(b->GetToshi()))
        leader = b;
    if (!leader) return seen;
    CBushouList army(10);
    army.AddTail(leader);
    CToshiList targets(10);
    for (int i = 0; i < 54 && targets.GetCount() < 2; ++i)
      if (data_->GetToshi(i) != leader->GetToshi()) targets.AddTail(data_->GetToshi(i));
    CMainArmyDlg dlg(leader, leader->GetToshi(), army, targets, 0, FALSE, app_->GetMainFrame());
    // Each tick does the player's next step once the window it needs is up.
    class CPlayer : public CWnd {
     public:
      CMainArmyDlg* dlg = nullptr;
      UnderTheChooser* seen = nullptr;
      int step = 0;
      void OnTimer(UINT_PTR) override {
        CWnd* active = CWnd::GetActiveWindow();
        auto* chooser = dynamic_cast<CToshiSelectDlg*>(active);
        if (step == 0 && active == dlg) {
          CWnd* button = dlg->GetDlgItem(CMainArmyDlg::kDestinationButtonId);
          ::PostMessage(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(CMainArmyDlg::kDestinationButtonId, BN_CLICKED),
                        reinterpret_cast<LPARAM>(button->m_hWnd));
          step = 1;
        } else if (step == 1 && chooser) {
          step = 2;  // one more tick for the dialogs to repaint
        } else if (step == 2 && chooser) {
          chooser->GetWindowRect(&seen->chooser);
          dlg->GetHelpLine().GetWindowRect(&seen->helpLine);
          seen->reached = true;
          ::PostMessage(chooser->m_hWnd, WM_COMMAND, IDCANCEL, 0);
          step = 3;
        } else if (step == 3 && active == dlg) {
          ::PostMessage(dlg->m_hWnd, WM_COMMAND, IDCANCEL, 0);
          KillTimer(1);
        }
      }
    } player;
    player.dlg = &dlg;
    player.seen = &seen;
    if (!player.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr)) return seen;
    player.SetTimer(1, 100);
    dlg.DoModal();
    player.DestroyWindow();
    return seen;
  }
  static void Check(const UnderTheChooser& seen) {
    ASSERT_TRUE(seen.reached);
    ASSERT_FALSE(seen.helpLine.IsRectEmpty());
    EXPECT_TRUE(seen.chooser.bottom >= seen.helpLine.bottom || seen.chooser.bottom <= seen.helpLine.top)
        << "the chooser's edge at " << seen.chooser.bottom << " runs through the help line at " << seen.helpLine.top
        << ".." << seen.helpLine.bottom;
  }
};

TEST_F(ExpeditionChooserTest, At800x600) { Check(Look("/M800")); }
TEST_F(ExpeditionChooserTest, At1024x768) { Check(Look("/M1024")); }
