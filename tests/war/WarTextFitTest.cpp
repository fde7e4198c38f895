// Every text box of the war's screens holds the longest text it can be
// given: the widest name a record keeps, the longest name of each table
// the box shows, and the widest number with its unit, measured in the
// dialogs' font against the box the screen lays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duel/IkkiSakusenDlg.h"
#include "tests/support/TextFit.h"
#include "tests/war/WarRulesFixture.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/InfoDlg.h"
#include "ui/MapSelectDlg.h"
#include "ui/WarButaiInfoDlg.h"
#include "world/Item.h"
#include "war/WarButai.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlgs.h"
#include "war/WarButaiListCtrl.h"
#include "war/WarKoujousenOrderDlg.h"
#include "war/WarManager.h"
#include "war/WarSakuryakuPrepareDlg.h"
#include "war/WarYasenMap.h"
#include "war/fieldview/FieldPanels.h"
#include "war/operations/view/SakusenPanels.h"

namespace wartextfit {
namespace {

using tavo::test::BoxesOf;
using tavo::test::BoxText;
using tavo::test::TextsCut;
using tavo::test::TextWidth;
using warrules::Big5;

// The info windows keep their rows to themselves; the check reads them.
class CUnitInfoRows : public CWarButaiInfoDlg {
 public:
  using CWarButaiInfoDlg::GetControls;
};
class CDuelPlanRows : public CIkkiSakusenDlg {
 public:
  using CIkkiSakusenDlg::GetControls;
};

// The widest of some texts.
std::string Widest(const std::vector<std::string>& texts) {
  std::string widest;
  for (const std::string& t : texts)
    if (TextWidth(t) > TextWidth(widest)) widest = t;
  return widest;
}

// The longest text a setter takes: the widest character over and over,
// as many times as the record accepts.
template <class Setter>
std::string LongestTaken(Setter set) {
  const std::string wide = Big5("國");
  for (int n = 8; n > 0; --n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += wide;
    if (set(text.c_str())) return text;
  }
  return std::string();
}

std::string Number(long long n) { return std::to_string(n); }

// What a record keeps of the longest text it is given.
template <class Record>
std::string LongestKept(Record& record) {
  std::string wide;
  for (int i = 0; i < 32; ++i) wide += Big5("國");
  record.SetName(wide.c_str());
  return record.GetName();
}

class WarTextFitTest : public warrules::WarSampleTest {
 protected:
  void SetUp() override {
    WarSampleTest::SetUp();
    if (HasFatalFailure()) return;
    // The attacker's ruler plays: the cities of other forces show their
    // dashes.
    CBushou* player = attackCity_->GetKunshu()->GetRulerBushou();
    ASSERT_TRUE(IsValidBushou(player));
    player->TakePlayerSlot(0);
    player->SetPlayerIndex(0);
    doc_->SetCurrentBushou(player);
    // The names the records keep at their longest.
    CBushou longest;
    ASSERT_FALSE(LongestTaken([&](const char* t) { return longest.SetSei(t) != FALSE; }).empty());
    ASSERT_FALSE(LongestTaken([&](const char* t) { return longest.SetMei(t) != FALSE; }).empty());
    ASSERT_FALSE(LongestTaken([&](const char* t) { return longest.SetAzana(t) != FALSE; }).empty());
    ASSERT_TRUE(longest.SetReading(std::string(32, 'W').c_str()) || longest.SetReading("WWWWWWWWWW"));
    officer_ = Widest({longest.GetName(), WorldOfficerName()});
    fullName_ = FullNameAndStyle(&longest).GetString();
    reading_ = longest.GetReading();
    CToshi city;
    city_ = Widest({LongestKept(city), WorldCityName()});
  }

  std::string WorldOfficerName() {
    std::vector<std::string> names;
    for (int i = 0; i < kBushouCount; ++i)
      if (CBushou* b = Data().GetBushou(i); IsValidBushou(b)) names.emplace_back(b->GetName());
    return Widest(names);
  }
  std::string WorldCityName() {
    std::vector<std::string> names;
    for (int i = 0; i < kToshiCount; ++i)
      if (CToshi* c = Data().GetToshi(i); IsValidToshi(c)) names.emplace_back(c->GetName());
    return Widest(names);
  }
  // The widest a city column reads in the sample world, its dashes for a
  // city the player does not know included, or the widest number it can
  // reach.
  std::string CityColumn(int column, long long most) {
    std::vector<std::string> texts{Number(most)};
    for (int i = 0; i < kToshiCount; ++i)
      if (CToshi* c = Data().GetToshi(i); IsValidToshi(c)) {
        CString t;
        c->GetColumnText(column, t);
        texts.emplace_back(t.GetString());
      }
    return Widest(texts);
  }
  // Every army kind's short name with every role's name.
  static std::string ArmyAndRole() {
    std::vector<std::string> texts;
    for (int k = 0; k < 6; ++k)
      for (int r = 0; r < 3; ++r) texts.push_back(std::string(CWarManager::GetArmyKindName(k)) + GetRoleName(r));
    return Widest(texts);
  }
  static std::string TroopKind() {
    std::vector<std::string> texts;
    for (int k = 0; k < 8; ++k) texts.emplace_back(HeikaName(k));
    return Widest(texts);
  }
  // A cell's name with what is left of the objective on it.
  static std::string CellName() {
    std::vector<std::string> texts;
    int most = 0;
    for (int s = 0; s < kStructureKinds; ++s) texts.emplace_back(CWarMapCell::StructureName(s));
    for (int t = 0; t < kTerrainKinds; ++t) texts.emplace_back(CWarMapCell::TerrainName(t));
    for (int s = 0; s < kStructureKinds; ++s) {
      CWarMapCell c;
      c.SetStructure(s);
      most = std::max(most, c.GetDurability());
    }
    return Widest(texts) + "(" + Number(most) + ")";
  }

  std::string officer_, fullName_, reading_, city_;
};

// A ruler leads the most soldiers of any officer.
constexpr int kMostSoldiers = 20000;
// Merit and stratagem points stop at these.
constexpr int kMostMerit = 60000, kMostPoints = 999;
// An ability, with what treasures add.
const std::string kThreeDigits = "999";

TEST_F(WarTextFitTest, TheCityChooserHoldsItsLongestTexts) {
  CToshiList none(10);
  CToshiSelectDlg dlg(none, nullptr);
  const std::string outOf1000 = "   0/1000";
  const std::vector<BoxText> texts = {
      {6631, city_},
      {6634, officer_},
      {6635, officer_},
      {6636, CityColumn(70, 999)},
      {6637, outOf1000},
      {6640, outOf1000},
      {6642, CityColumn(62, kResourceCap)},
      {6643, CityColumn(63, kResourceCap)},
      {6644, CityColumn(75, kResourceCap)},
      {6645, CityColumn(64, 50LL * kMostSoldiers)},
      {6646, CityColumn(72, kResourceCap)},
  };
  EXPECT_EQ(TextsCut(BoxesOf(dlg.GetControlLayout()), texts), std::vector<std::string>{});
}

TEST_F(WarTextFitTest, TheExpeditionDialogsHoldTheirLongestTexts) {
  CBushouList noOne(10);
  CMainArmyDlg main(NoneBushou(), NoneToshi(), noOne, 0, FALSE, nullptr);
  CAlliedArmyDlg allied(NoneBushou(), NoneToshi(), noOne, NoneToshi(), 1, FALSE, nullptr, nullptr, nullptr);
  std::vector<std::string> armyKinds;
  for (int k = 0; k < 6; ++k) armyKinds.emplace_back(GetArmyKindDef(k).name);
  std::vector<BoxText> rows = {
      {CButaiCommandDlg::kHomeNameId, city_},
      {CButaiCommandDlg::kDestinationBlockId, city_},
      {CButaiCommandDlg::kDestinationBlockId + 1, officer_},
      {CButaiCommandDlg::kDestinationBlockId + 3, CityColumn(64, 50LL * kMostSoldiers)},
      {CButaiCommandDlg::kDestinationBlockId + 4, "1000"},
  };
  for (int i = 0; i < CAlliedArmyDlg::kRows; ++i) {
    rows.push_back({CButaiCommandDlg::kFirstNameId + i, officer_});
    rows.push_back({CButaiCommandDlg::kFirstWarId + i, kThreeDigits});
    rows.push_back({CButaiCommandDlg::kFirstSoldiersId + i, Number(kMostSoldiers)});
  }
  std::vector<BoxText> mainTexts = rows;
  mainTexts.push_back({CMainArmyDlg::kDestinationNameId, city_});
  mainTexts.push_back({CMainArmyDlg::kCommanderNameId, officer_});
  mainTexts.push_back({CMainArmyDlg::kAdvisorNameId, officer_});
  std::vector<BoxText> alliedTexts = rows;
  for (int first : {CAlliedArmyDlg::kFirstSummaryId, CAlliedArmyDlg::kSecondSummaryId}) {
    alliedTexts.push_back({first, Widest(armyKinds)});
    alliedTexts.push_back({first + 1, city_});
    alliedTexts.push_back({first + 3, Number(CAlliedArmyDlg::kRows * kMostSoldiers)});
  }
  EXPECT_EQ(TextsCut(BoxesOf(main.GetControlLayout()), mainTexts), std::vector<std::string>{});
  EXPECT_EQ(TextsCut(BoxesOf(allied.GetControlLayout()), alliedTexts), std::vector<std::string>{});
}

TEST_F(WarTextFitTest, TheFieldAndPlanningPanelsHoldTheirLongestTexts) {
  CWarYasenButaiPanelDlg unit(nullptr);
  CWarYasenToshiPanelDlg cell(nullptr);
  CWarYasenChikeiPanelDlg terrain(nullptr);
  CWarSakusenCellInfoDlg planCell(nullptr);
  CWarSakusenButaiInfoDlg planUnit(nullptr);
  char soldiers[16], points[16];
  std::snprintf(soldiers, sizeof soldiers, "%5d", kMostSoldiers);
  std::snprintf(points, sizeof points, "%3d", kMostPoints);
  const struct {
    CGameDlg* panel;
    std::vector<BoxText> texts;
  } panels[] = {
      {&unit,
       {{3400, officer_}, {3401, ArmyAndRole()}, {3402, soldiers}, {3403, soldiers}, {3404, points},
        {3405, points}, {3406, points}}},
      {&cell, {{3407, CellName()}, {3408, city_}}},
      {&terrain, {{3409, CellName()}}},
      {&planCell, {{3119, CellName()}}},
      {&planUnit, {{3120, officer_}}},
  };
  for (const auto& p : panels)
    EXPECT_EQ(TextsCut(BoxesOf(p.panel->GetControlLayout()), p.texts), std::vector<std::string>{})
        << p.panel->GetRuntimeClass()->m_lpszClassName;
}

TEST_F(WarTextFitTest, TheSelectAndDelegatePanelsSayWhatToDoAboveTheirButton) {
  // Two lines at most between the panel's top and its button (y 44), each
  // as wide as the panel less its margins.
  for (int variant : {0, 1}) {
    const std::string hint = GetMessageText(static_cast<DWORD>(CWarYasenButtonPanelDlg::HintMessage(variant)), 0);
    ASSERT_FALSE(hint.empty()) << variant;
    int lines = 0;
    for (std::size_t at = 0; at <= hint.size();) {
      const std::size_t end = std::min(hint.find('\n', at), hint.size());
      EXPECT_LE(TextWidth(hint.substr(at, end - at)), FieldPanelSize(CWarYasenButtonPanelDlg::kIDD).cx - 16) << variant;
      ++lines;
      at = end + 1;
    }
    EXPECT_LE(lines, 2) << variant;
  }
}

TEST_F(WarTextFitTest, TheSiegeOrdersAndStratagemPreparationHoldTheirLongestTexts) {
  CWarKoujousenOrderDlg orders(0, nullptr);
  std::vector<BoxText> rows;
  for (int i = 0; i < CWarKoujousenOrderDlg::kShown; ++i) {
    rows.push_back({CWarKoujousenOrderDlg::kNameId + i, officer_});
    rows.push_back({CWarKoujousenOrderDlg::kKindId + i, ArmyAndRole()});
    rows.push_back({CWarKoujousenOrderDlg::kTroopId + i, TroopKind()});
    rows.push_back({CWarKoujousenOrderDlg::kSoldierId + i, Number(kMostSoldiers)});
  }
  EXPECT_EQ(TextsCut(BoxesOf(orders.GetControlLayout()), rows), std::vector<std::string>{});

  // The points left of the two leaders' points, each at most what a ruler
  // of the highest intelligence starts a battle with.
  CBushou* ruler = attackCity_->GetKunshu()->GetRulerBushou();
  ASSERT_TRUE(IsValidBushou(ruler));
  ruler->SetAbilityRaw(1, 255);
  const int most = 2 * Unit(ruler, 0, 5, 5, kRoleSoudaishou)->GetStartingStratagemPoints();
  CWarSakuryakuPrepareDlg prepare(0, nullptr);
  char budget[32];
  std::snprintf(budget, sizeof budget, "%3d/%3d", most, most);
  EXPECT_EQ(TextsCut(BoxesOf(prepare.GetControlLayout()), {{CWarSakuryakuPrepareDlg::kPointsId, budget}}),
            std::vector<std::string>{});
}

TEST_F(WarTextFitTest, TheUnitWindowAndTheDuelPlanHoldTheirLongestTexts) {
  CUnitInfoRows info;
  char soldiers[16], merit[16];
  std::snprintf(soldiers, sizeof soldiers, " %5d", kMostSoldiers);
  std::snprintf(merit, sizeof merit, " %5d", kMostMerit);
  std::vector<std::string> orders;
  for (int s = 0; s < 6; ++s) orders.emplace_back(CWarButai::GetOrderStateName(s));
  const std::vector<BoxText> texts = {
      {4900, fullName_}, {4901, reading_},  {4902, officer_},   {4904, ArmyAndRole()}, {4905, officer_},
      {4906, city_},     {4907, "100/100"}, {4909, "100(+99)"}, {4912, "100(100)"},    {4917, TroopKind()},
      {4918, soldiers},  {4919, soldiers},  {4920, merit},      {4921, "99"},          {4924, Widest(orders)},
      {4931, Number(kMostPoints)},
  };
  EXPECT_EQ(TextsCut(BoxesOf(info.GetControls()), texts), std::vector<std::string>{});

  CDuelPlanRows plan;
  const std::string prompt = Big5("選擇") + officer_ + Big5("的方針");
  EXPECT_EQ(TextsCut(BoxesOf(plan.GetControls()), {{CIkkiSakusenDlg::kPrompt, prompt}}), std::vector<std::string>{});
}

TEST_F(WarTextFitTest, TheCommandButtonsShowTheirWholeNames) {
  // The battle commands' square buttons write the command's name, or a
  // treasure's for summoning, on as many lines as it takes.
  const int side = CWarButtonCommandDlg::kButtonSize;
  CItem treasure;
  std::vector<BoxText> captions{{1, LongestKept(treasure), true}};
  for (int k = 2; k <= kWarCommandKinds; ++k) captions.push_back({1, CWarCommand::GetKindName(k).GetString(), true});
  EXPECT_EQ(TextsCut({{1, side, side}}, captions), std::vector<std::string>{});
}

}  // namespace
}  // namespace wartextfit
