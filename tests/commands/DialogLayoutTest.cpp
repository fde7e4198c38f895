// The command dialogs opened at both screen sizes with the game's texts, so
// that the layout audit every test carries (DialogLayoutAudit.h) looks each
// over: no text control reaches under a button, list, slider or scroll bar
// of the same dialog (the button's words would be hidden), and every text
// fits its box; and each text held at its longest (the longest message of
// its kind, the longest name a record holds, the largest figure the game
// allows).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/player/AppointCommandDlg.h"
#include "commands/player/ChouheiCommand.h"
#include "commands/player/CourtCommand.h"
#include "commands/player/DiplomacyCommandDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/MarketCommandDlg.h"
#include "commands/player/ProductionCommand.h"
#include "commands/player/StratagemCommands.h"
#include "commands/player/CouncilDlg.h"
#include "commands/player/KunrenCommand.h"
#include "commands/player/PersonalDialogs.h"
#include "commands/player/InteractionCommands.h"
#include "commands/player/ItemTradeDlg.h"
#include "commands/player/PersonnelDialogs.h"
#include "commands/player/ServiceCommands.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageManager.h"
#include "resources/AppointDialogTemplates.h"
#include "resources/CommandDialogTemplates.h"
#include "resources/DiplomacyDialogTemplates.h"
#include "resources/StratagemDialogTemplates.h"
#include "resources/InfoDialogTemplates.h"
#include "resources/PersonalDialogTemplates.h"
#include "resources/PersonnelDialogTemplates.h"
#include "resources/ServiceDialogTemplates.h"
#include "tests/support/DialogLayoutAudit.h"
#include "tests/support/TextFit.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/MiddleMapCtrl.h"
#include "ui/ThingInfoDlg.h"
#include "world/Item.h"
#include "turn/CommandTable.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/WorldServices.h"

namespace {

using tavo::test::BoxesOf;
using tavo::test::BoxText;
using tavo::test::DialogLayoutFaults;
using tavo::test::TextsCut;

class DialogLayoutTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
    RegisterDialogTemplates(resources::kPersonnelDialogTemplates, resources::kPersonnelDialogTemplateCount);
    RegisterDialogTemplates(resources::kServiceDialogTemplates, resources::kServiceDialogTemplateCount);
    RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
    RegisterDialogTemplates(resources::kStratagemDialogTemplates, resources::kStratagemDialogTemplateCount);
    RegisterDialogTemplates(resources::kDiplomacyDialogTemplates, resources::kDiplomacyDialogTemplateCount);
    ASSERT_TRUE(RegisterMiddleMapClasses());
    SetGameDoc(world_.get());
    oldServices_ = WorldServices().texts;
    WorldServices().texts = services_;
  }
  void TearDown() override {
    WorldServices().texts = oldServices_;
    UnregisterMiddleMapClasses();
    ListTest::TearDown();
  }
  // Opens the dialog and answers what its layout hides or cuts as it
  // stands (every test's audit looks it over too, as it opens and closes).
  std::vector<std::string> FaultsOf(CTavoDlg& dlg) {
    std::vector<std::string> faults;
    WhenIdle({[&] {
      faults = DialogLayoutFaults(dlg);
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
    return faults;
  }
  std::vector<std::string> CommandDialogFaults();
  CWorldTexts services_;
  Service<CWorldTexts> oldServices_ = HeadlessWorldTexts();
};

// The dialogs of the player's commands over the sample world, each made
// afresh for each screen size.
struct Made {
  const char* name;
  std::function<std::unique_ptr<CTavoDlg>()> make;
};

// The command dialogs opened over the world as it stands, at both screen
// sizes: what the layout hides or cuts, named by dialog.
std::vector<std::string> DialogLayoutTest::CommandDialogFaults() {
  // Officers of a force, in its cities, so that the dialogs show the acting
  // officer's city and force as a player's officer's.
  CBushouList officers(10);
  for (int i = 0; i < kBushouCount && officers.GetCount() < 10; ++i)
    if (CBushou* b = world_->Data().GetBushou(i);
        IsValidBushou(b) && IsValidToshi(b->GetToshi()) && IsValidKunshu(b->GetKunshu()))
      officers.AddTail(b);
  CBushou* officer = officers.GetAt(0);
  CToshi* city = officer->GetToshi();
  CToshiList cities(10);
  for (int i = 0; i < kToshiCount && cities.GetCount() < 10; ++i)
    if (IsValidToshi(world_->Data().GetToshi(i))) cities.AddTail(world_->Data().GetToshi(i));
  CItemList items(10);
  for (int i = 0; i < kItemCount && items.GetCount() < 3; ++i)
    if (IsValidItem(world_->Data().GetItem(i))) items.AddTail(world_->Data().GetItem(i));
  CKunshuList forces(10);
  for (int i = 0; i < kKunshuCount && forces.GetCount() < 3; ++i)
    if (IsValidKunshu(world_->Data().GetKunshu(i))) forces.AddTail(world_->Data().GetKunshu(i));
  CSoubiList kinds(10);
  for (int k : {0, 5, 6}) kinds.AddTail(world_->Data().GetSoubi(k));
  CShougunList titles(10);
  for (int i = 0; i < kShougunCount && titles.GetCount() < 3; ++i)
    if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
  OtherArmy mainArmy;
  mainArmy.armyKind = 3;
  mainArmy.city = city;
  mainArmy.officers.AddTail(officers.GetAt(1));
  const std::vector<Made> dialogs = {
      {"shikan", [&] { return std::make_unique<CShikanDlg>(officer, nullptr); }},
      {"geya", [&] { return std::make_unique<CGeyaDlg>(officer, nullptr); }},
      {"hanpan", [&] { return std::make_unique<CHanpanDlg>(officer, nullptr); }},
      {"follower", [&] { return std::make_unique<CFollowerDlg>(CMD_RAISE_ARMY, officer, officers, nullptr); }},
      {"hanpen", [&] { return std::make_unique<CHanpenDlg>(officer, forces, nullptr); }},
      {"letter", [&] { return std::make_unique<CLetterDlg>(officer, officers, nullptr); }},
      {"gift", [&] { return std::make_unique<CGiftDlg>(officer, officers, nullptr); }},
      {"visit", [&] { return std::make_unique<CVisitDlg>(officer, officers, nullptr); }},
      {"patrol", [&] { return std::make_unique<CPatrolDlg>(officer, nullptr); }},
      {"idou", [&] { return std::make_unique<CIdouDlg>(officer, city, officers, cities, nullptr); }},
      {"yusou", [&] { return std::make_unique<CYusouDlg>(officer, city, officers, cities, nullptr); }},
      {"rurou", [&] { return std::make_unique<CRurouDlg>(officer, city, cities, nullptr); }},
      {"shoushuu", [&] { return std::make_unique<CShoushuuDlg>(officer, city, officers, nullptr); }},
      {"sousaku", [&] { return std::make_unique<CSousakuDlg>(officer, city, officers, nullptr); }},
      {"buy", [&] { return std::make_unique<CBuyItemDlg>(officer, items, nullptr); }},
      {"sell", [&] { return std::make_unique<CSellItemDlg>(officer, items, nullptr); }},
      {"kunren", [&] { return std::make_unique<CKunrenDlg>(officer, city, officers, nullptr); }},
      {"gunshi", [&] { return std::make_unique<CGunshiCommandDlg>(officer, officers, nullptr); }},
      {"taishu", [&] { return std::make_unique<CTaishuCommandDlg>(officer, officers, cities, nullptr); }},
      {"kaiko", [&] { return std::make_unique<CKaikoCommandDlg>(officer, officers, nullptr); }},
      {"houroku", [&] { return std::make_unique<CHourokuCommandDlg>(officer, officers, nullptr); }},
      {"juyo", [&] { return std::make_unique<CJuyoCommandDlg>(officer, officers, items, nullptr); }},
      {"bosshuu", [&] { return std::make_unique<CBosshuuCommandDlg>(officer, items, nullptr); }},
      {"enzou", [&] { return std::make_unique<CEnzouDlg>(officer, nullptr); }},
      {"ryoushutsu", [&] { return std::make_unique<CRyoushutsuDlg>(officer, nullptr); }},
      {"tanren", [&] { return std::make_unique<CTanrenDlg>(officer, nullptr); }},
      {"tanbou", [&] { return std::make_unique<CTanbouDlg>(officer, cities, nullptr); }},
      {"suisen", [&] { return std::make_unique<CSuisenDlg>(officer, officers, nullptr); }},
      {"council", [&] { return std::make_unique<CHyoujouCommandDlg>(NoneBushou(), cities, cities, nullptr); }},
      {"domestic", [&] { return std::make_unique<CDomesticCommandDlg>(CMD_PUBLIC_ORDER, officer, city, officers, nullptr); }},
      {"production", [&] { return std::make_unique<CSeisanDlg>(officer, city, officers, officers, kinds, nullptr); }},
      {"levy", [&] { return std::make_unique<CChouheiDlg>(officer, city, officers, officers, nullptr); }},
      {"win over", [&] { return std::make_unique<CStratagemDlg>(CMD_WIN_OVER, officer, city, officers, officers, nullptr); }},
      {"rumour", [&] { return std::make_unique<CStratagemDlg>(CMD_RUMOR, officer, city, officers, cities, nullptr); }},
      {"ambush", [&] { return std::make_unique<CStratagemDlg>(CMD_AMBUSH, officer, city, officers, officers, nullptr); }},
      {"sabotage", [&] { return std::make_unique<CStratagemDlg>(CMD_SABOTAGE, officer, city, officers, cities, nullptr); }},
      {"espionage", [&] { return std::make_unique<CStratagemDlg>(CMD_ESPIONAGE, officer, city, officers, cities, nullptr); }},
      {"recruit", [&] { return std::make_unique<CRokuyouDlg>(officer, city, officers, officers, nullptr); }},
      {"envoy", [&] { return std::make_unique<CShishaDlg>(officer, city, officers, forces, nullptr); }},
      {"alliance", [&] { return std::make_unique<CDoumeiDlg>(officer, city, officers, forces, nullptr); }},
      {"joint attack", [&] { return std::make_unique<CKyoudouDlg>(officer, city, officers, forces, cities, nullptr); }},
      {"surrender", [&] { return std::make_unique<CKankokuDlg>(officer, city, officers, forces, nullptr); }},
      {"breaking", [&] { return std::make_unique<CKiyakuDlg>(officer, city, officers, forces, nullptr); }},
      {"court", [&] { return std::make_unique<CChouteiDlg>(officer, city, officers, nullptr); }},
      {"market", [&] { return std::make_unique<CMarketBuyDlg>(officer, city, officers, nullptr); }},
      {"allied army", [&] {
         return std::make_unique<CAlliedArmyDlg>(officers.GetAt(2), city, officers, city, 4, TRUE, &mainArmy, nullptr,
                                                 nullptr);
       }},
      {"titles", [&] { return std::make_unique<CShougunCommandDlg>(officer, officers, titles, nullptr); }},
      {"independence", [&] { return std::make_unique<CFollowerDlg>(CMD_INDEPENDENCE, officer, officers, nullptr); }},
  };
  std::vector<std::string> faults;
  for (int width : {800, 1024}) {
    tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
    for (const Made& m : dialogs) {
      std::unique_ptr<CTavoDlg> dlg = m.make();
      for (std::string& f : FaultsOf(*dlg)) faults.push_back(std::string(m.name) + ": " + std::move(f));
    }
  }
  return faults;
}

TEST_F(DialogLayoutTest, NoTextReachesUnderAnotherControl) {
  EXPECT_EQ(CommandDialogFaults(), std::vector<std::string>{});
}

// The same dialogs over a world whose every name fills its field: the
// officers', cities', forces' and treasures' names at their longest.
TEST_F(DialogLayoutTest, NoTextIsCutWithEveryNameAtTheFullWidthOfItsField) {
  ReadSampleWorld(true);
  SetGameDoc(world_.get());
  CBushou* officer = nullptr;
  for (int i = 0; i < kBushouCount && !officer; ++i)
    if (CBushou* b = world_->Data().GetBushou(i); IsValidBushou(b) && IsValidToshi(b->GetToshi())) officer = b;
  ASSERT_NE(officer, nullptr);
  // Family and given name of two characters each, a city's of two, a
  // treasure's of seven.
  ASSERT_EQ(std::strlen(officer->GetName()), 8u);
  ASSERT_EQ(std::strlen(officer->GetToshi()->GetName()), 4u);
  ASSERT_EQ(std::strlen(world_->Data().GetItem(0)->GetName()), 14u);
  EXPECT_EQ(CommandDialogFaults(), std::vector<std::string>{});
}

// The titles dialog lists each title with its holder and each officer with
// his title: a name of four characters stands whole in its column (the game
// list draws the first column's text 2 pixels in from each side after its
// indent, every other cell's 4), at both screen sizes.
TEST_F(DialogLayoutTest, TheTitlesListsHoldNamesAtTheFullWidthOfTheirField) {
  ReadSampleWorld(true);
  SetGameDoc(world_.get());
  CBushouList officers(10);
  CBushou* ruler = nullptr;
  for (int i = 0; i < kBushouCount && officers.GetCount() < 10; ++i)
    if (CBushou* b = world_->Data().GetBushou(i); IsValidBushou(b) && IsValidKunshu(b->GetKunshu())) {
      officers.AddTail(b);
      if (!ruler) ruler = b->GetKunshu()->GetRulerBushou();
    }
  ASSERT_NE(ruler, nullptr);
  CShougunList titles(10);
  for (int i = 0; i < kShougunCount && titles.GetCount() < 5; ++i)
    if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
  // Each title held by one of the officers, so that the title list names
  // its holder.
  for (int i = 0; i < titles.GetCount() && i < officers.GetCount(); ++i) officers.GetAt(i)->SetShougun(titles.GetAt(i));
  for (int width : {800, 1024}) {
    tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
    CShougunCommandDlg dlg(ruler, officers, titles, nullptr);
    std::vector<std::string> cut;
    int names = 0;
    WhenIdle({[&] {
      // The title list's three columns, the officer list's six.
      for (auto [id, columns] : {std::pair{CShougunCommandDlg::kTitleListId, 3},
                                 std::pair{CShougunCommandDlg::kOfficerListId, 6}}) {
        auto* list = dynamic_cast<CGameListCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, id)));
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->GetItemCount(); ++row)
          for (int col = 0; col < columns; ++col) {
            const std::string text = list->GetItemText(row, col).GetString();
            if (text.size() == 8) ++names;
            const int insets = col == 0 ? list->GetStateImageWidth() + 4 : 8;
            if (tavo::test::TextWidth(text) > list->GetColumnWidth(col) - insets)
              cut.push_back(std::to_string(width) + " list " + std::to_string(id) + " row " + std::to_string(row) +
                            " column " + std::to_string(col));
          }
      }
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
    EXPECT_GT(names, 10) << width;
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

// The longest texts of the boxes the dialogs above fill with a name or a
// message: the service line with a name of the most bytes a record holds,
// the buying dialog's kind line with every kind's note.
TEST_F(DialogLayoutTest, TextsFitTheirBoxesAtTheirLongest) {
  CBushou* officer = Officers(1).GetAt(0);
  CShikanDlg shikan(officer, nullptr);
  const std::string longestName = Big5("諸葛孔明");
  EXPECT_EQ(TextsCut(BoxesOf(shikan.GetControlLayout()),
                     {{CServiceTextDlg::kTextId, Big5("為") + longestName + Big5("效力。")}}),
            std::vector<std::string>{});
  CItemList none(10);
  CBuyItemDlg buy(officer, none, nullptr);
  std::vector<BoxText> notes;
  for (int kind = 0; kind < 12; ++kind)
    if (const int note = GetItemKindNoteId(kind); note >= 0)
      notes.push_back({CBuyItemDlg::kSpecialId, std::string(GetMessageText(static_cast<DWORD>(note), 0))});
  EXPECT_FALSE(notes.empty());
  EXPECT_EQ(TextsCut(BoxesOf(buy.GetControlLayout()), notes), std::vector<std::string>{});
  // The treasure picker writes each name under its picture: a treasure's
  // name as long as its record keeps, inside the picture.
  ReadSampleWorld(true);
  SetGameDoc(world_.get());
  const std::string longest = world_->Data().GetItem(0)->GetName();
  ASSERT_EQ(longest.size(), 14u);
  EXPECT_LE(tavo::test::TextWidth(longest), CItemPickerVOCtrl::kNameWidth);
  int picture = 120;
  if (CSprite* probe = CreateImageSprite(3088, true, kOwnPalette)) {
    picture = probe->GetWidth();
    probe->Release();
  }
  EXPECT_LE(CItemPickerVOCtrl::kNameLeft + CItemPickerVOCtrl::kNameWidth, picture);
}

}  // namespace
