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
// the same: the pointer resting on one shows its name.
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
  }
}

}  // namespace
