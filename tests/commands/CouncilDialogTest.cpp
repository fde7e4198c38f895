// The council dialog on screen: twelve cities of the sample world, one of
// them defending towards a target, the rows scrolled and the policies
// cycled by their buttons, and how it looks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "commands/actions/AppointActions.h"
#include "commands/player/CouncilDlg.h"
#include "resources/AppointDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Toshi.h"

namespace {

class CouncilDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
    ASSERT_TRUE(RegisterMiddleMapClasses());
    SetGameDoc(world_.get());
    for (int i = 0; i < kToshiCount; ++i) {
      CToshi* t = world_->Data().GetToshi(i);
      if (!IsValidToshi(t)) continue;
      (cities_.GetCount() < 12 ? cities_ : targets_).AddTail(t);
    }
    ASSERT_EQ(cities_.GetCount(), 12);
    for (CGameObject* o : cities_) {
      static_cast<CToshi*>(o)->SetDelegation(1);
      static_cast<CToshi*>(o)->SetDelegationTarget(NoneToshi());
    }
    cities_.GetAt(2)->SetDelegation(3);
    cities_.GetAt(2)->SetDelegationTarget(targets_.GetHead());
  }
  void TearDown() override {
    UnregisterMiddleMapClasses();
    ListTest::TearDown();
  }
  CToshiList cities_{10}, targets_{10};
};

TEST_F(CouncilDialogTest, TwelveCitiesScrollAndCycle) {
  CHyoujouCommandDlg dlg(NoneBushou(), cities_, targets_, nullptr);
  BOOL scrollShown = FALSE;
  BOOL targetEnabled = FALSE, otherTargetEnabled = TRUE;
  BOOL executeBefore = TRUE, executeAfter = FALSE;
  int limit = -1, policyAfterClick = -1, barLimit = -1, bottom = -1;
  CToshi* lastRow = nullptr;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              auto* bar = static_cast<CScrollBar*>(dlg.GetDlgItem(CHyoujouCommandDlg::kScrollId));
              scrollShown = bar->IsWindowVisible();
              limit = dlg.GetScrollLimit();
              // The bar's own bottom: the last page, full.
              dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
              bottom = dlg.GetOffset();
              barLimit = bar->GetScrollLimit();
              lastRow = dlg.GetRowToshi(CHyoujouCommandDlg::kRows - 1);
              dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
              targetEnabled = dlg.GetRow(2).TargetButton().IsWindowEnabled();
              otherTargetEnabled = dlg.GetRow(0).TargetButton().IsWindowEnabled();
              executeBefore = dlg.GetExecuteButton().IsWindowEnabled();
              dlg.OnCmdMsg(CHyoujouRow::kPolicyId + 1, BN_CLICKED);
              policyAfterClick = dlg.GetRow(1).PolicyButton().GetPolicy();
              executeAfter = dlg.GetExecuteButton().IsWindowEnabled();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.OnOK(); }});
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_TRUE(scrollShown) << "more than ten cities";
  EXPECT_EQ(limit, 2);
  EXPECT_EQ(bottom, 2);
  EXPECT_EQ(barLimit, 2) << "the thumb stops where the list does";
  EXPECT_EQ(lastRow, cities_.GetAt(11)) << "the bottom shows ten cities";
  EXPECT_TRUE(targetEnabled) << "防備 aims at a city";
  EXPECT_FALSE(otherTargetEnabled) << "治政 does not";
  EXPECT_EQ(policyAfterClick, 2);
  // 執行 acts only once a city's orders differ from its own.
  EXPECT_FALSE(executeBefore);
  EXPECT_EQ(!!executeAfter, !!IsValidBushou(cities_.GetAt(1)->GetTaishu()));
  ASSERT_EQ(dlg.GetResult().GetCount(), IsValidBushou(cities_.GetAt(1)->GetTaishu()) ? 1 : 0);
  EXPECT_EQ(tavo::test::CompareGolden("commands_council_dialog", picture), "");
  // Every row stands on the list's dark sheet, the tenth as the first: the
  // sheet's colour beside each row's name (the rows are laid out 28 pixels
  // apart from (424, 76), 16 and 36 pixels inside the window).
  const auto colourAt = [&picture](int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
    return std::array<int, 3>{picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
  };
  ASSERT_EQ(picture.width, 728);
  for (int row = 1; row < CHyoujouCommandDlg::kRows; ++row)
    EXPECT_EQ(colourAt(434, 122 + 28 * row), colourAt(434, 122)) << "row " << row + 1;
}

TEST_F(CouncilDialogTest, FewCitiesHideTheScrollBarAndDisableEmptyRows) {
  CToshiList few(10);
  few.AppendFirst(cities_, 4);
  CHyoujouCommandDlg dlg(NoneBushou(), few, targets_, nullptr);
  BOOL scrollShown = TRUE, emptyRowEnabled = TRUE;
  int emptyPolicy = -1;
  // Which plates stand: a row with a city shows both, an empty one neither
  // (no word of a policy or 目標 on a row without a city).
  std::vector<std::array<BOOL, 2>> plates;
  WhenIdle({[&] {
              scrollShown = dlg.GetDlgItem(CHyoujouCommandDlg::kScrollId)->IsWindowVisible();
              emptyRowEnabled = dlg.GetRow(6).PolicyButton().IsWindowEnabled();
              emptyPolicy = dlg.GetRow(6).PolicyButton().GetPolicy();
              for (int row : {0, 3, 4, 9})
                plates.push_back({dlg.GetRow(row).PolicyButton().IsWindowVisible(),
                                  dlg.GetRow(row).TargetButton().IsWindowVisible()});
            },
            [&] { dlg.OnCancel(); }});
  EXPECT_EQ(dlg.DoModal(), 2);
  EXPECT_FALSE(scrollShown);
  EXPECT_FALSE(emptyRowEnabled);
  EXPECT_EQ(emptyPolicy, CPolicyButton::kNoPolicy);
  const std::vector<std::array<BOOL, 2>> expected = {{TRUE, TRUE}, {TRUE, TRUE}, {FALSE, FALSE}, {FALSE, FALSE}};
  EXPECT_EQ(plates, expected);
  EXPECT_TRUE(dlg.GetResult().IsEmpty());
}

// What a row's policy plate acted on, caught as the dialog takes its click:
// the name and policy the row showed, and whose pending policy changed.
class CWatchedCouncilDlg : public CHyoujouCommandDlg {
 public:
  using CHyoujouCommandDlg::CHyoujouCommandDlg;
  struct Act {
    std::string shownName;
    int shownPolicy = -1;
    std::vector<CToshi*> changed;
    int before = -1, after = -1;
  };
  static int Pending(const CToshi* city) {
    PackedCityValue v = PackedCityValue::FromToshi(city);
    PackedCityValue::Of(city, v);
    return v.GetPolicy();
  }
  BOOL OnCmdMsg(UINT id, int code) override {
    const int row = static_cast<int>(id) - CHyoujouRow::kPolicyId;
    if (row < 0 || row >= kRows || code != BN_CLICKED) return CHyoujouCommandDlg::OnCmdMsg(id, code);
    Act act;
    CString name;
    GetDlgItem(CHyoujouRow::kNameId + row)->GetWindowText(name);
    act.shownName = name.GetString();
    act.shownPolicy = GetRow(row).PolicyButton().GetPolicy();
    std::vector<int> before;
    for (CGameObject* o : GetCities()) before.push_back(Pending(static_cast<CToshi*>(o)));
    const BOOL done = CHyoujouCommandDlg::OnCmdMsg(id, code);
    for (int i = 0; i < GetCities().GetCount(); ++i) {
      CToshi* city = static_cast<CToshi*>(GetCities().GetAt(i));
      if (Pending(city) == before[static_cast<std::size_t>(i)]) continue;
      act.changed.push_back(city);
      act.before = before[static_cast<std::size_t>(i)];
      act.after = Pending(city);
    }
    acts.push_back(act);
    return done;
  }
  std::vector<Act> acts;
};

// A row's policy plate clicked straight after the rows moved, before any
// tick of the dialog's update timer, acts on the city the row shows, from
// the policy its plate shows: refilled only at the tick, row 0 still read
// the first city while the click cycled the second one's policy.
TEST_F(CouncilDialogTest, APolicyClickedRightAfterTheRowsMoveActsOnWhatTheRowShows) {
  using Dlg = CWatchedCouncilDlg;
  const auto bar = [](Dlg& dlg) { return WindowRectOf(dlg.GetDlgItem(Dlg::kScrollId)->m_hWnd); };
  const struct Case {
    const char* name;
    std::function<void(Dlg&)> move;
    int rowCity;  // the list's entry row 0 shows after the move
  } cases[] = {
      {"a wheel notch",
       [&](Dlg& dlg) {
         const CRect r = WindowRectOf(dlg.GetDlgItem(CHyoujouRow::kNameId)->m_hWnd);
         Input().MouseMove(r.CenterPoint().x, r.CenterPoint().y);
         tavo::backend::InputEvent wheel;
         wheel.type = tavo::backend::InputEvent::Type::Wheel;
         wheel.wheel = -120;
         Input().Push(wheel);
       },
       1},
      {"the bar's arrow", [&](Dlg& dlg) { Input().Click(bar(dlg).CenterPoint().x, bar(dlg).bottom - 8); }, 1},
      {"the bar's page area", [&](Dlg& dlg) { Input().Click(bar(dlg).CenterPoint().x, bar(dlg).bottom - 20); }, 2},
      {"the bar's thumb dragged",
       [&](Dlg& dlg) {
         const int x = bar(dlg).CenterPoint().x, y = bar(dlg).top + 24;
         Input().MouseMove(x, y);
         Input().MouseButton(1, true, x, y);
         Input().MouseMove(x, y + 20);
         Input().MouseButton(1, false, x, y + 20);
       },
       1},
      {"a sort by policy", [&](Dlg& dlg) { ClickOn(dlg.GetDlgItem(Dlg::kSortPolicyId)->m_hWnd); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dlg dlg(NoneBushou(), cities_, targets_, nullptr);
    WhenIdle({[&] {
                c.move(dlg);
                ClickOn(dlg.GetRow(0).PolicyButton().m_hWnd);
              },
              [&] { dlg.OnCancel(); }});
    dlg.DoModal();
    CToshi* shown = cities_.GetAt(c.rowCity);
    ASSERT_EQ(dlg.acts.size(), 1u);
    const Dlg::Act& act = dlg.acts[0];
    EXPECT_EQ(act.shownName, shown->GetName()) << "the rows moved before the click";
    ASSERT_EQ(act.changed.size(), 1u);
    EXPECT_EQ(act.changed[0], shown) << "the click acts on the city row 0 shows";
    EXPECT_EQ(act.before, act.shownPolicy) << "from the policy its plate shows";
  }
}

}  // namespace
