// The treasure-buying dialog on screen: three treasures of the sample world
// on offer, the second selected, and how it looks.
#include <gtest/gtest.h>

#include <vector>

#include "commands/player/ItemTradeDlg.h"
#include "resources/PersonalDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Item.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

class ItemTradeDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
    SetGameDoc(world_.get());
    CGameData& d = world_->Data();
    for (int i = 0; i < kItemCount && offer_.GetCount() < 3; ++i) {
      CItem* it = d.GetItem(i);
      if (!IsValidItem(it) || it->GetImageId() < 0) continue;
      if (IsValidBushou(it->GetHolder())) it->GetHolder()->DropItem(it);
      it->SetTradable();
      it->SetOnSale();
      offer_.AddTail(it);
    }
    ASSERT_EQ(offer_.GetCount(), 3);
    buyer_ = Officers(1).GetAt(0);
    buyer_->SetPlayerIndex(0);
    buyer_->TakePlayerSlot(0);
    buyer_->SetGold(offer_.GetAt(1)->GetPrice() + 500);
    buyer_->SetActionPoints(100);
    buyer_->GetToshi()->SetTravellingMerchant();
  }
  CItemList offer_{10};
  CBushou* buyer_ = nullptr;
};

// Records the picker's notices that its contents changed.
class CWatchedBuyDlg : public CBuyItemDlg {
 public:
  using CBuyItemDlg::CBuyItemDlg;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == 0x500) notices.push_back(static_cast<int>(wParam));
    return CBuyItemDlg::WindowProc(msg, wParam, lParam);
  }
  std::vector<int> notices;
};

TEST_F(ItemTradeDialogTest, ThreeTreasuresTheSecondSelected) {
  CWatchedBuyDlg dlg(buyer_, offer_, nullptr);
  bool canBuy = false, wraps = false;
  int slot = -1;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              // The player clicks the second treasure.
              CRect picker = WindowRectOf(dlg.GetPicker().m_hWnd);
              const CPoint at = CItemPickerVOCtrl::SlotRect(1).CenterPoint();
              backend_->Click(picker.left + at.x, picker.top + at.y);
            },
            [&] {
              canBuy = dlg.GetExecuteButton().IsWindowEnabled();
              slot = dlg.GetPicker().GetSelectedSlot();
              wraps = !(dlg.GetDlgItem(CBuyItemDlg::kTextId)->GetStyle() & SS_CENTERIMAGE);
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(slot, 1);
  EXPECT_TRUE(wraps) << "the description runs over the lines of its box";
  EXPECT_TRUE(canBuy);
  EXPECT_EQ(dlg.GetChosen(), offer_.GetAt(1));
  EXPECT_EQ(dlg.notices, std::vector<int>{CBuyItemDlg::kPickerId}) << "the picker tells the dialog once it is filled";
  EXPECT_EQ(tavo::test::CompareGolden("commands_buy_item_dialog", picture), "");
}

// The player clicks the second treasure in the picker: the dialog takes it
// as the choice, names its price against his gold and lets him buy, and a
// click on the first moves the choice back.
TEST_F(ItemTradeDialogTest, AClickOnATreasureChoosesIt) {
  CBuyItemDlg dlg(buyer_, offer_, nullptr);
  auto clickSlot = [&](int slot) {
    CRect picker = WindowRectOf(dlg.GetPicker().m_hWnd);
    const CRect r = CItemPickerVOCtrl::SlotRect(slot);
    backend_->Click(picker.left + r.CenterPoint().x, picker.top + r.CenterPoint().y);
  };
  CItem *first = nullptr, *second = nullptr, *back = nullptr;
  bool canBuy = false;
  WhenIdle({[&] {
              first = dlg.GetChosen();
              clickSlot(1);
            },
            [&] {
              second = dlg.GetChosen();
              canBuy = dlg.GetExecuteButton().IsWindowEnabled();
              clickSlot(0);
            },
            [&] {
              back = dlg.GetChosen();
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_EQ(first, offer_.GetAt(0)) << "the first treasure on offer to begin with";
  EXPECT_EQ(second, offer_.GetAt(1));
  EXPECT_TRUE(canBuy) << "his gold pays for the second";
  EXPECT_EQ(back, offer_.GetAt(0));
}

// Two quick clicks a few pixels apart across the edge between the first
// and the second treasure: the second press comes as a double click, and
// chooses the treasure it falls on.
TEST_F(ItemTradeDialogTest, TwoQuickClicksAcrossTwoTreasuresChooseTheSecond) {
  CBuyItemDlg dlg(buyer_, offer_, nullptr);
  CItem* chosen = nullptr;
  int slot = -1;
  WhenIdle({[&] {
              CRect picker = WindowRectOf(dlg.GetPicker().m_hWnd);
              const CRect first = CItemPickerVOCtrl::SlotRect(0), second = CItemPickerVOCtrl::SlotRect(1);
              ASSERT_EQ(first.right, second.left);
              const int y = picker.top + first.CenterPoint().y;
              backend_->Click(picker.left + first.right - 2, y);
              backend_->Click(picker.left + second.left + 1, y);
            },
            [&] {
              chosen = dlg.GetChosen();
              slot = dlg.GetPicker().GetSelectedSlot();
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(chosen, offer_.GetAt(1));
}

// The selling dialog with two of the seller's treasures: the choose button
// shows its picture's one word, nothing written over it.
TEST_F(ItemTradeDialogTest, TheSellingDialogsChooseButtonShowsOneWord) {
  CItemList held{10};
  for (int i = 0; i < 2; ++i) {
    CItem* it = offer_.GetAt(i);
    buyer_->AddItem(it);
    held.AddTail(it);
  }
  CSellItemDlg dlg(buyer_, held, nullptr);
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              dlg.SetChosen(held.GetAt(0));
              dlg.RequestUpdate(CMainCommandDlg::kUpdateAll, TRUE);
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(tavo::test::CompareGolden("commands_sell_item_dialog", picture), "");
}

// The sell dialog's treasure choice stands on the treasure face, which
// carries its word: the button writes none over it.
TEST_F(ItemTradeDialogTest, TheSellChoiceWritesNoSecondWord) {
  CSellItemDlg dlg(buyer_, offer_, nullptr);
  CString caption("-");
  WhenIdle({[&] { dlg.GetDlgItem(CSellItemDlg::kChooseId)->GetWindowText(caption); },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  EXPECT_STREQ(caption, "");
}

}  // namespace
