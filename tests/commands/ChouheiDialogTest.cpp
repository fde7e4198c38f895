// The conscription dialog on screen: eight officers of a sample city, the
// rows scrolled and sorted, and how it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/actions/MilitaryActions.h"
#include "commands/player/ChouheiCommand.h"
#include "resources/CommandDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Toshi.h"

namespace {

class ChouheiDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    SetGameDoc(world_.get());
    // A city with eight serving officers at least; its first eight.
    for (int i = 0; i < kToshiCount && troops_.GetCount() < 8; ++i) {
      CToshi* t = world_->Data().GetToshi(i);
      if (!IsValidToshi(t)) continue;
      t->GetServingBushou(troops_);
      city_ = t;
    }
    ASSERT_GE(troops_.GetCount(), 8);
    troops_.Truncate(8);
    for (int i = 0; i < 8; ++i) {
      CBushou* b = troops_.GetAt(i);
      b->SetSoldiersRaw(1000 + 500 * i);
      b->SetTrainingRaw(40 + 5 * i);
    }
    city_->SetReserveTroops(6000);
    city_->SetPopulation(300000);
  }
  CBushouList troops_{50};
  CToshi* city_ = nullptr;
};

TEST_F(ChouheiDialogTest, EightOfficersScrollAndSort) {
  CChouheiDlg dlg(troops_.GetAt(0), city_, troops_, troops_, nullptr);
  dlg.SetConscriptPossible(CanConscriptInCity(city_));
  BOOL scrollShown = FALSE;
  int limit = -1, first = -1, afterWar = -1, afterWarAgain = -1;
  tavo::test::RgbImage picture;
  const auto warOfFirst = [&] { return static_cast<CBushou*>(dlg.GetTroops().GetAt(0))->GetWar(); };
  WhenIdle({[&] {
              scrollShown = dlg.GetDlgItem(CChouheiDlg::kScrollId)->IsWindowVisible();
              limit = dlg.GetScrollLimit();
              dlg.ScrollTo(100);
              first = dlg.GetFirstRow();
              dlg.ScrollTo(0);
              dlg.OnCmdMsg(CChouheiDlg::kSortIds[2], BN_CLICKED);
              afterWar = warOfFirst();
              dlg.OnCmdMsg(CChouheiDlg::kSortIds[2], BN_CLICKED);
              afterWarAgain = warOfFirst();
              dlg.OnCmdMsg(CChouheiDlg::kSortIds[6], BN_CLICKED);
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.OnCancel(); }});
  dlg.DoModal();
  EXPECT_TRUE(scrollShown);
  EXPECT_EQ(limit, 2);
  EXPECT_EQ(first, 2) << "never past the last full page";
  int best = 0, worst = 1000;
  for (CGameObject* o : troops_) {
    best = std::max(best, static_cast<CBushou*>(o)->GetWar());
    worst = std::min(worst, static_cast<CBushou*>(o)->GetWar());
  }
  EXPECT_EQ(afterWar, best);
  EXPECT_EQ(afterWarAgain, worst) << "the same button turns the order round";
  EXPECT_EQ(TroopEdit::Of(dlg.GetTroops().GetAt(0)).GetSoldiers(), 4500) << "another button starts afresh";
  EXPECT_EQ(dlg.GetExecutor(), NoneBushou()) << "cancelled";
  EXPECT_EQ(tavo::test::CompareGolden("commands_conscription_dialog", picture), "");
}

// A dialog whose executor chooser answers with the officer given.
class CPickingChouheiDlg : public CChouheiDlg {
 public:
  using CChouheiDlg::CChouheiDlg;
  BOOL ChooseOfficers(CBushouList& result, const CBushouList&, int, const char*, const BYTE*, int, int) override {
    result.RemoveAll();
    result.AddTail(pick);
    return TRUE;
  }
  CBushou* pick = nullptr;
};

// An executor who may raise fewer than the slider holds resets the edits:
// the recruits slider goes back to 0 with them, and OK raises what it shows.
TEST_F(ChouheiDialogTest, ASmallerExecutorPutsTheRecruitsSliderBackToZero) {
  city_->SetGold(100000);
  city_->SetFood(100000);
  CBushou* strong = troops_.GetAt(0);
  CBushou* weak = troops_.GetAt(1);
  strong->SetBaseCharisma(100);
  weak->SetBaseCharisma(10);
  CBushouList candidates(10);
  candidates.AddTail(strong);
  candidates.AddTail(weak);
  CPickingChouheiDlg dlg(strong, city_, candidates, troops_, nullptr);
  dlg.SetConscriptPossible(1);
  dlg.pick = weak;
  int raised = -1, shownAfter = -1;
  WhenIdle({[&] {
              auto& slider = dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(CChouheiDlg::kRecruitsId));
              slider.StepUp(100000);
              raised = slider.GetPos();
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CChouheiDlg::kExecutorButtonId, BN_CLICKED), 0);
              shownAfter = slider.GetPos();
            },
            [&] { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
  dlg.DoModal();
  EXPECT_EQ(raised, GetConscriptLimit(city_, strong));
  EXPECT_GT(raised, GetConscriptLimit(city_, weak));
  EXPECT_EQ(shownAfter, 0) << "the slider follows the reset recruits";
}

// The sliders are made after the dialog's own controls, and are tools all
// the same: the pointer resting on one shows its name, in a tip that leaves
// the help line below it and the control itself to be read.
TEST_F(ChouheiDialogTest, ThePointerOnASliderShowsItsName) {
  CWorldTexts gameTexts;  // the tips are the game's own texts
  CUseTwin<CWorldTexts> useTexts(WorldServices().texts, gameTexts);
  CChouheiDlg dlg(troops_.GetAt(0), city_, troops_, troops_, nullptr);
  dlg.SetConscriptPossible(CanConscriptInCity(city_));
  const struct {
    int id;
    const char* tip;
  } cases[] = {{CChouheiDlg::kFillId, "補滿"},  // the buttons' tips read as their faces do
               {CChouheiDlg::kClearId, "清除"},
               {CChouheiDlg::kRecruitsId, "募兵人數"},
               {CChouheiDlg::kFirstSliderId, "士兵"},
               {CChouheiDlg::kFirstSliderId + CChouheiDlg::kRows - 1, "士兵"}};
  std::vector<std::function<void()>> steps;
  std::vector<std::pair<bool, CString>> seen(std::size(cases));
  std::vector<CRect> tips(std::size(cases)), tools(std::size(cases));
  CRect helpLine;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    steps.push_back([&, i] {
      const std::vector<int>& tools = dlg.GetToolIds();
      EXPECT_NE(std::find(tools.begin(), tools.end(), cases[i].id), tools.end()) << cases[i].id;
      CRect r;
      dlg.GetDlgItem(cases[i].id)->GetWindowRect(&r);
      Input().MouseMove(r.CenterPoint().x, r.CenterPoint().y);
    });
    steps.push_back([&] { Input().Advance(600); });  // the pointer rests past the tip's delay
    steps.push_back([] {});                           // and the tip's own timer has its turn
    steps.push_back([&, i] {
      CToolTipCtrl& tip = dlg.GetToolTipCtrl();
      seen[i].first = tip.IsWindowVisible();
      tip.GetText(seen[i].second, dlg.GetDlgItem(cases[i].id));
      tip.GetWindowRect(&tips[i]);
      dlg.GetDlgItem(cases[i].id)->GetWindowRect(&tools[i]);
      dlg.GetHelpLine().GetWindowRect(&helpLine);
      tip.Pop();
    });
  }
  steps.push_back([&] { dlg.OnCancel(); });
  WhenIdle(steps);
  dlg.DoModal();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].id);
    EXPECT_TRUE(seen[i].first);
    EXPECT_EQ(std::string(seen[i].second.GetString()), Big5(cases[i].tip));
    CRect both;
    EXPECT_FALSE(both.IntersectRect(tips[i], helpLine)) << "the tip covers the help line";
    EXPECT_FALSE(both.IntersectRect(tips[i], tools[i])) << "the tip covers its own control";
  }
}

// What a row's slider acted on, caught as the dialog takes the slider's
// notice: the name and soldiers the row showed, and whose edit changed.
class CWatchedChouheiDlg : public CChouheiDlg {
 public:
  using CChouheiDlg::CChouheiDlg;
  struct Act {
    std::string shownName;
    int shownSoldiers = -1;
    std::vector<CBushou*> changed;
    int before = -1, after = -1;
  };
  BOOL OnNotify(WPARAM id, LPARAM header, LRESULT* result) override {
    const int row = static_cast<int>(id) - kFirstSliderId;
    const auto* n = reinterpret_cast<const SliderNotify*>(header);
    if (row < 0 || row >= kRows || !n || n->hdr.code != 1) return CChouheiDlg::OnNotify(id, header, result);
    Act act;
    CString name;
    GetDlgItem(kFirstNameId + row)->GetWindowText(name);
    act.shownName = name.GetString();
    act.shownSoldiers = n->oldPos;
    std::vector<int> before;
    for (CGameObject* o : GetTroops()) before.push_back(TroopEdit::Of(static_cast<CBushou*>(o)).GetSoldiers());
    const BOOL done = CChouheiDlg::OnNotify(id, header, result);
    for (int i = 0; i < GetTroops().GetCount(); ++i) {
      CBushou* b = static_cast<CBushou*>(GetTroops().GetAt(i));
      if (TroopEdit::Of(b).GetSoldiers() == before[static_cast<std::size_t>(i)]) continue;
      act.changed.push_back(b);
      act.before = before[static_cast<std::size_t>(i)];
      act.after = TroopEdit::Of(b).GetSoldiers();
    }
    acts.push_back(act);
    return done;
  }
  std::vector<Act> acts;
};

// A row's slider clicked straight after the rows moved, before any tick of
// the dialog's update timer: whatever moved them (the wheel, the bar's
// arrow, its page area, its thumb, a sort, 補滿, 清除), the click acts on
// the officer the row shows, from the soldiers its slider shows. Refilled
// only at the tick, the slider of row 0 still held the first officer's
// 1000 after a wheel notch, and its click left the second officer, who had
// 1500, with 1001.
TEST_F(ChouheiDialogTest, ARowSliderClickedRightAfterTheRowsMoveActsOnWhatTheRowShows) {
  using Dlg = CWatchedChouheiDlg;
  const auto barPoint = [](Dlg& dlg, int fromBottom) {
    CRect r;
    dlg.GetDlgItem(Dlg::kScrollId)->GetWindowRect(&r);
    return CPoint(r.CenterPoint().x, r.bottom - fromBottom);
  };
  const struct Case {
    const char* name;
    std::function<void(Dlg&)> move;
    int rowOfficer;  // the troop list's entry row 0 shows after the move
    bool rightArrow;
  } cases[] = {
      {"a wheel notch",
       [&](Dlg& dlg) {
         CRect r;
         dlg.GetDlgItem(Dlg::kFirstNameId)->GetWindowRect(&r);
         Input().MouseMove(r.CenterPoint().x, r.CenterPoint().y);
         tavo::backend::InputEvent wheel;
         wheel.type = tavo::backend::InputEvent::Type::Wheel;
         wheel.wheel = -120;
         Input().Push(wheel);
       },
       1, true},
      {"the bar's arrow",
       [&](Dlg& dlg) {
         const CPoint p = barPoint(dlg, 8);
         Input().Click(p.x, p.y);
       },
       1, true},
      {"the bar's page area",
       [&](Dlg& dlg) {
         const CPoint p = barPoint(dlg, 20);
         Input().Click(p.x, p.y);
       },
       2, true},
      {"the bar's thumb dragged",
       [&](Dlg& dlg) {
         CRect r;
         dlg.GetDlgItem(Dlg::kScrollId)->GetWindowRect(&r);
         const int x = r.CenterPoint().x, y = r.top + 24;
         Input().MouseMove(x, y);
         Input().MouseButton(1, true, x, y);
         Input().MouseMove(x, y + 10);
         Input().MouseMove(x, y + 19);
         Input().MouseButton(1, false, x, y + 19);
       },
       1, true},
      {"a sort by soldiers",
       [&](Dlg& dlg) { ClickOn(dlg.GetDlgItem(Dlg::kSortIds[6])->m_hWnd); }, 7, true},
      {"補滿", [&](Dlg& dlg) { ClickOn(dlg.GetDlgItem(Dlg::kFillId)->m_hWnd); }, 0, false},
      {"清除", [&](Dlg& dlg) { ClickOn(dlg.GetDlgItem(Dlg::kClearId)->m_hWnd); }, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 8; ++i) TroopEdit::FromBushou(troops_.GetAt(i)).StoreIn(troops_.GetAt(i));
    Dlg dlg(troops_.GetAt(0), city_, troops_, troops_, nullptr);
    dlg.SetConscriptPossible(CanConscriptInCity(city_));
    WhenIdle({[&] {
                c.move(dlg);
                auto& slider = dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(Dlg::kFirstSliderId));
                CRect arrow = slider.GetPart(c.rightArrow ? CCustomSlider::kRightArrow : CCustomSlider::kLeftArrow).rect;
                slider.ClientToScreen(&arrow);
                Input().Click(arrow.CenterPoint().x, arrow.CenterPoint().y);
              },
              [&] { dlg.OnCancel(); }});
    dlg.DoModal();
    CBushou* shown = troops_.GetAt(c.rowOfficer);
    ASSERT_EQ(dlg.acts.size(), 1u);
    const Dlg::Act& act = dlg.acts[0];
    EXPECT_EQ(act.shownName, shown->GetName()) << "the rows moved before the click";
    ASSERT_EQ(act.changed.size(), 1u);
    EXPECT_EQ(act.changed[0], shown) << "the click acts on the officer row 0 shows";
    EXPECT_EQ(act.before, act.shownSoldiers) << "from the soldiers his slider shows";
    EXPECT_EQ(act.after, act.before + (c.rightArrow ? 1 : -1));
  }
}

}  // namespace
