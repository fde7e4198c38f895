// The council dialog on screen: twelve cities of the sample world, one of
// them defending towards a target, the rows scrolled and the policies
// cycled by their buttons, and how it looks.
#include <gtest/gtest.h>

#include <array>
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

}  // namespace
