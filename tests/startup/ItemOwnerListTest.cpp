// The treasure-owner list: its one tab of six columns, the extra selection
// buttons only for several owners, and its smallest size.
#include <gtest/gtest.h>

#include "startup/ItemOwnerListDlg.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "world/Bushou.h"
#include "world/GameData.h"

namespace {

// Each case gets a world with three officers, ids 0 to 2, and officers_ lists them for the dialog.
// The world is built after the base SetUp and released before the base TearDown, so it exists only
// while the dialog test support is up.
class ItemOwnerListTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    world_ = std::make_unique<CWorldFixtureDoc>();
    for (int id = 0; id < 3; ++id) officers_.AddTail(world_->MakeBushou(id, "B", STATUS_ZAIYA));
  }
  void TearDown() override {
    world_.reset();
    DialogTest::TearDown();
  }
  std::unique_ptr<CWorldFixtureDoc> world_;
  CBushouList officers_;
};

TEST_F(ItemOwnerListTest, OneTabOfSixColumnsAndTheExtraButtonsOnlyForSeveral) {
  for (int max : {1, 2}) {
    SCOPED_TRACE(max);
    CStartupItemShoyuuBushouListDlg dlg(&officers_, max, nullptr);
    // Starts as the opposite of the expected answer, so the check below fails if the idle step
    // never runs.
    bool extraShown = !(max > 1);
    std::string tab;
    int columns = 0, rows = 0;
    SIZE least{0, 0};
    // Queued before DoModal, which blocks until the dialog closes. The step reads the live
    // controls and then sends Cancel; without that the modal loop would not end.
    WhenIdle({[&] {
      extraShown = dlg.GetDlgItem(CListDlgBase::kCheckAllId)->GetStyle() & WS_VISIBLE;
      CGameListCtrl* list = dlg.GetListCtrl();
      tab = list->GetTabName(0);
      const BYTE* ids = nullptr;
      list->GetTabColumns(0, &ids, &columns);
      rows = list->GetItemCount();
      // Zeroed first, so the 600 by 300 must come from the dialog's answer to the message.
      MINMAXINFO info{};
      dlg.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
      least = SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y};
      dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    dlg.DoModal();
    EXPECT_EQ(dlg.HasButtons(), max > 1);
    EXPECT_EQ(extraShown, max > 1);
    EXPECT_EQ(tab, "所有武將");
    EXPECT_EQ(columns, 6);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(least.cx, 600);
    EXPECT_EQ(least.cy, 300);
  }
  // Made by its run-time class, as the editors open it.
  CObject* made = RUNTIME_CLASS(CStartupItemShoyuuBushouListDlg)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(static_cast<CStartupItemShoyuuBushouListDlg*>(made)->HasButtons());
  delete made;
}

}  // namespace
