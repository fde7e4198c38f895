// The battle command dialog base and the war's list dialogs on a fixture
// war of the sample world: which command ids the base offers (asked of
// probe commands put in the command registry), the war unit list's tables
// and name lookups, the list dialogs and their pictures.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "resources/WarDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "tests/war/WarTestSupport.h"
#include "ui/VOCtrlDlg.h"
#include "war/WarButaiListCtrl.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlg.h"
#include "war/WarCommandDlgs.h"
#include "war/WarListDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {

// Probe commands: Check answers from a scripted set of kinds; every probe
// made and every probe still alive is counted.
struct ProbeLog {
  std::set<int> passing;
  std::map<int, int> onlyFlag;  // kind -> the one maker argument it accepts
  std::vector<int> made;
  int alive = 0;
  int stepped = 0;
};
ProbeLog g_probes;

class CProbeCommand : public CWarCommand {
 public:
  CProbeCommand(int kind, CWarButai* unit, int flag) : CWarCommand(nullptr, kind, unit), m_flag(flag) {
    ++g_probes.alive;
    g_probes.made.push_back(kind);
  }
  ~CProbeCommand() override { --g_probes.alive; }
  bool Check(int arg) override {
    const auto only = g_probes.onlyFlag.find(m_kind);
    if (only != g_probes.onlyFlag.end() && only->second != m_flag) return false;
    return arg == -1 && g_probes.passing.count(m_kind) > 0;
  }
  void Run() override { ++g_probes.stepped; }
  int m_flag;
};
template <int K>
CWarCommand* MakeProbe(CTask*, CWarButai* unit, int flag) {
  return new CProbeCommand(K, unit, flag);
}
template <std::size_t... K>
void RegisterProbes(CWarCommandMakers& makers, std::index_sequence<K...>) {
  (makers.Set(kWarBattleField, static_cast<int>(K), &MakeProbe<static_cast<int>(K)>), ...);
  (makers.Set(kWarBattleSiege, static_cast<int>(K), &MakeProbe<static_cast<int>(K)>), ...);
}

std::set<int> AllKinds() {
  std::set<int> all;
  for (int k = 1; k <= kWarCommandKinds; ++k) all.insert(k);
  return all;
}

class WarDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    tavo::win::SetScreenMode(1024, 768, false);
    RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
    war_ = std::make_unique<wartest::WarWorld>();
    RegisterProbes(makers_, std::make_index_sequence<kWarCommandKinds + 1>());
    g_probes = ProbeLog();
  }
  void TearDown() override {
    war_.reset();
    ListTest::TearDown();
  }
  // The defender's staff officer, run by a player, on the field.
  CWarButai* DefenderStaff() {
    CBushou* b = war_->Officer(0);
    b->SetPlayerIndex(0);
    CWarButai* u = war_->Unit(b, 3, 5, 5);
    u->SetRole(kRoleSangun);
    return u;
  }
  std::unique_ptr<wartest::WarWorld> war_;
  // Every kind of both battles made as a probe.
  CCommandMakersTwin makers_;
};

TEST_F(WarDialogTest, UnitListTablesAndNames) {
  EXPECT_EQ(std::string(kWarButaiColumns[0].caption), Big5("姓名"));
  EXPECT_EQ(std::string(kWarButaiColumns[90].caption), Big5("忠誠"));
  EXPECT_EQ(std::string(kWarButaiColumns[89].caption), Big5("樓船"));
  EXPECT_EQ(std::string(kWarButaiColumns[36].caption), Big5("諜報"));
  EXPECT_EQ(std::string(kWarButaiColumns[91].caption), "");
  EXPECT_EQ(kWarButaiColumns[91].width, 0);
  CWarButaiListCtrl ctrl;
  EXPECT_EQ(ctrl.GetColumnTableCount(), 92);
  ASSERT_EQ(ctrl.GetTabCount(FALSE), 7);
  std::set<int> shown;
  const int expectedCounts[7] = {11, 13, 10, 16, 16, 8, 14};
  for (int t = 0; t < 7; ++t) {
    const BYTE* ids = nullptr;
    int n = 0;
    ASSERT_TRUE(ctrl.GetTabColumns(t, &ids, &n));
    EXPECT_EQ(n, expectedCounts[t]) << t;
    for (int i = 0; i < n; ++i) {
      EXPECT_LT(ids[i], 91);
      shown.insert(ids[i]);
    }
  }
  // Column 1 (the long army-kind name) on the first tab; the name, the
  // short army-kind name and loyalty on none.
  EXPECT_TRUE(shown.count(1));
  for (int c : {0, 2, 90}) EXPECT_FALSE(shown.count(c)) << c;
  EXPECT_EQ(ctrl.GetDefaultColumn(), 0);
  CWarButaiListCtrl tactics(kSenjutsuWarButaiTabs, 4, &kSenjutsuWarButaiTabSet);
  EXPECT_EQ(tactics.GetTabCount(FALSE), 4);

  EXPECT_EQ(std::string(GetArmyKindLongName(0)), Big5("攻擊方正規軍"));
  EXPECT_EQ(std::string(GetArmyKindLongName(5)), Big5("防守方支援軍"));
  EXPECT_EQ(std::string(GetArmyKindShortName(4)), Big5("救援軍"));
  EXPECT_EQ(std::string(GetRoleName(1)), Big5("參軍"));
  for (int bad : {-1, 6, 1000}) {
    EXPECT_EQ(std::string(GetArmyKindLongName(bad)), "---");
    EXPECT_EQ(std::string(GetArmyKindShortName(bad)), "---");
  }
  for (int bad : {-1, 3}) EXPECT_EQ(std::string(GetRoleName(bad)), "---");
  CWarButai* u = war_->Unit(war_->Officer(0), 4, 1, 1);
  u->SetRole(kRoleButaichou);
  EXPECT_EQ(std::string(GetButaiArmyKindShortName(u)), Big5("救援軍"));
  EXPECT_EQ(std::string(GetButaiArmyKindLongName(u)), Big5("防守方救援軍"));
  EXPECT_EQ(std::string(GetButaiRoleName(u)), Big5("部隊長"));
  EXPECT_EQ(std::string(GetButaiRoleName(nullptr)), "---");
  u->SetArmyKind(-1);
  EXPECT_EQ(std::string(GetButaiArmyKindLongName(u)), "---");
}

// Field mode, siege mode and the ids whose answer is not a command.
TEST_F(WarDialogTest, QueryAvailableOverTheRegistry) {
  CWarButai* unit = war_->Unit(war_->Officer(0), 0, 3, 3);
  struct Case {
    const char* what;
    int fieldMode;
    std::set<int> passing;
    int id;
    int answer;
    bool makesNothing;
  };
  std::set<int> all = AllKinds();
  const std::vector<Case> cases = {
      {"siege: guarded attack", 0, all, 3009, 0, true},
      {"siege: guarded strategy", 0, all, 3040, 0, true},
      {"siege: guarded evade", 0, all, 3007, 0, true},
      {"siege: stratagems with no entry", 0, all, 3000, 0, false},
      {"siege: strategies with no entry", 0, all, 3003, 0, false},
      {"siege: retreat still asked", 0, all, 3002, 1, false},
      {"field: attack", 1, all, 3009, 1, false},
      {"field: attack refused", 1, {}, 3009, 0, false},
      {"field: stratagems", 1, all, 3000, 1, false},
      {"field: stratagem list without stratagem", 1, {13}, 3000, 0, false},
      {"field: stratagem list and summon", 1, {13, 29}, 3000, 1, false},
      {"field: stratagem without list", 1, {14, 15}, 3000, 0, false},
      {"field: strategy list without strategy", 1, {32}, 3003, 0, false},
      {"field: strategy list and edict", 1, {32, 47}, 3003, 1, false},
      {"field: repair never", 1, all, 3027, 0, true},
      {"field: catapult never", 1, all, 3015, 0, true},
      {"field: cannon never", 1, all, 3016, 0, true},
      {"field: siege strategy never", 1, all, 3046, 0, true},
      {"field: siege strategy never", 1, all, 3057, 0, true},
      {"field: move", 1, {}, 3001, 1, true},
      {"field: occupy", 1, {62}, 3006, 1, false},
      {"field: instruct without delegated unit", 1, all, 3004, 0, true},
      {"field: unknown id", 1, all, 3200, 0, true},
      {"field: unknown id", 1, all, 3090, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.id));
    g_probes.passing = c.passing;
    g_probes.made.clear();
    CWarCommandDlg dlg(CWarCommandDlg::kFrameImage, 0, CWarCommandDlg::kStyle, 200, unit, c.fieldMode, 1, nullptr, 0);
    EXPECT_EQ(dlg.QueryAvailable(c.id), c.answer);
    if (c.makesNothing) {
      EXPECT_TRUE(g_probes.made.empty());
    }
    if (!c.makesNothing) {
      EXPECT_FALSE(g_probes.made.empty());
    }
    EXPECT_EQ(g_probes.alive, 0);
    EXPECT_EQ(g_probes.stepped, 0);
  }

  // Instruct needs an active delegated unit.
  g_probes.passing = all;
  CWarCommandDlg field(CWarCommandDlg::kFrameImage, 0, CWarCommandDlg::kStyle, 200, unit, 1, 1, nullptr, 0);
  war_->Unit(war_->Officer(1), 0, 4, 4)->SetMark(kMarkDelegated);
  EXPECT_EQ(field.QueryAvailable(3004), 1);
  // A command nobody can make is not available.
  makers_.Reset();
  EXPECT_EQ(field.QueryAvailable(3009), 0);
  EXPECT_EQ(field.QueryAvailable(3002), 0);

  // A beast's button answers for the treasure the officer holds.
  for (int id = 3072; id <= 3075; ++id) EXPECT_EQ(field.QueryAvailable(id), 0) << id;
  unit->GetBushou()->AddItem(GetGameDataOfDoc()->GetItem(70));
  for (int id = 3072; id <= 3075; ++id) EXPECT_EQ(field.QueryAvailable(id), id == 3074 ? 1 : 0) << id;

  // Cancel disappears once the unit has moved, unless always allowed.
  EXPECT_EQ(field.QueryAvailable(2), 1);
  unit->SetMark(kMarkMoved);
  EXPECT_EQ(field.QueryAvailable(2), 0);
  CWarCommandDlg allowed(CWarCommandDlg::kFrameImage, 0, CWarCommandDlg::kStyle, 200, unit, 1, 1, nullptr, 1);
  EXPECT_EQ(allowed.QueryAvailable(2), 1);
}

TEST_F(WarDialogTest, TrapGateAndTheOperationsIds) {
  CWarManager& war = war_->War();
  war_->Map(nullptr);
  CWarButai* staff = DefenderStaff();
  war.SetDefencePlan(kPlanIntercept);
  war.SetDefenderBudget(100);
  war.AddSakuryaku(3, 3, 2, 2);  // a laid pit
  CWarCommandDlg dlg(CWarCommandDlg::kFrameImage, 0, CWarCommandDlg::kStyle, 200, staff, 1, 0, nullptr, 0);
  EXPECT_TRUE(dlg.IsStaffTrapTime());
  EXPECT_EQ(dlg.QueryAvailable(3081), 1);
  EXPECT_EQ(dlg.QueryAvailable(3107), 1);
  EXPECT_EQ(dlg.QueryAvailable(3082), 1);
  // Not the ambush or intercept plan: no trap time.
  war.SetDefencePlan(kPlanFront);
  EXPECT_FALSE(dlg.IsStaffTrapTime());
  EXPECT_EQ(dlg.QueryAvailable(3081), 0);
  EXPECT_EQ(dlg.QueryAvailable(3107), 0);
  war.SetDefencePlan(kPlanAmbush);
  // A staff officer not run by a player: no trap time.
  staff->GetBushou()->SetPlayerIndex(-1);
  EXPECT_EQ(dlg.QueryAvailable(3081), 0);
  // In a campaign battle the campaign's mark opens the gate instead.
  war.SetCampaignBattle(3);
  EXPECT_EQ(dlg.QueryAvailable(3081), 0);
  war.SetCampaignMark(0x4);
  EXPECT_EQ(dlg.QueryAvailable(3081), 1);
  war.ClearCampaignMark(0x4);
  war.SetCampaignBattle(20);
  // The attacker's side never lays traps.
  staff->GetBushou()->SetPlayerIndex(0);
  CWarCommandDlg attacker(CWarCommandDlg::kFrameImage, 0, CWarCommandDlg::kStyle, 200, staff, 1, 1, nullptr, 0);
  EXPECT_EQ(attacker.QueryAvailable(3107), 0);
  // Thirty live traps are the most.
  for (int i = 0; i < 29; ++i) war.AddSakuryaku(3, 3, i % 20, 10 + i / 20);
  EXPECT_EQ(dlg.QueryAvailable(3107), 0);

  // 3109: the side's plan is set.
  war.SetAttackPlan(kPlanNone);
  EXPECT_EQ(attacker.QueryAvailable(3109), 0);
  war.SetAttackPlan(kPlanFront);
  EXPECT_EQ(attacker.QueryAvailable(3109), 1);
  EXPECT_EQ(dlg.QueryAvailable(3109), 1);
  // 3108: the staff officer and a budget of ten.
  war.SetDefenderBudget(10);
  EXPECT_EQ(dlg.QueryAvailable(3108), 1);
  EXPECT_EQ(attacker.QueryAvailable(3108), 0);  // no attacker staff officer
  CWarButai* attackStaff = war_->Unit(war_->Officer(2, 60, 90), 0, 8, 8);
  attackStaff->SetRole(kRoleSangun);
  war.SetAttackerBudget(10);
  EXPECT_EQ(attacker.QueryAvailable(3108), 1);
}

TEST(SenjutsuBattleCellTest, FindsTheCellOrTheCorner) {
  const int cases[][3] = {{7, 1, 2}, {19, 3, 4}, {20, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {12, 2, 2}};
  for (const auto& c : cases) {
    int row = -9, column = -9;
    GetSenjutsuBattleCell(c[0], &row, &column);
    EXPECT_EQ(row, c[1]) << c[0];
    EXPECT_EQ(column, c[2]) << c[0];
  }
}

TEST_F(WarDialogTest, ChooserSelectionLimitsAndTitles) {
  CWarButaiList units(10);
  for (int i = 0; i < 4; ++i) units.AddTail(war_->Unit(war_->Officer(i), i % 2 ? 3 : 0, i, 1));
  CWarButaiListDlg one(&units, 1, nullptr);
  EXPECT_EQ(one.GetTitleImage(), 204);
  EXPECT_FALSE(one.HasButtons());
  CWarButaiListDlg three(&units, 3, nullptr);
  EXPECT_TRUE(three.HasButtons());
  CWarButaiListDlg byClass;
  EXPECT_EQ(byClass.GetTitleImage(), 203);
  CWarSakuryakuListDlg records;
  EXPECT_EQ(records.GetTitleImage(), 205);
  CSenjutsuWarButaiListDlg tactics(&units, 2, nullptr);
  EXPECT_TRUE(tactics.HasButtons());
  EXPECT_EQ(tactics.GetListCtrl()->GetTabCount(FALSE), 4);
  EXPECT_EQ(tactics.GetMinimumSize().cx, 600);
}

TEST_F(WarDialogTest, PanelNeverModalNorClosedByKeys) {
  CWarPanelDlg panel(4317, 0, kDlgTitleBar, CListDlgBase::kIDD, nullptr);
  EXPECT_EQ(panel.DoModal(), -1);
  EXPECT_EQ(panel.m_hWnd, nullptr);
}

// Pictures of every tab of the unit list and of the tactics chooser.
TEST_F(WarDialogTest, GoldenUnitListTabs) {
  CWarButaiList units(10);
  const int kinds[] = {0, 0, 1, 3, 4, 5};
  for (int i = 0; i < 6; ++i) {
    CWarButai* u = war_->Unit(war_->Officer(i, 40 + 9 * i, 50 + 7 * i), kinds[i], i, 2);
    u->SetRole(i == 0 || i == 3 ? kRoleSoudaishou : kRoleButaichou);
    units.AddTail(u);
  }
  auto shoot = [&](CListDlgBase& dlg, const char* prefix, int tabs) {
    const CRect place(40, 40, 40 + 760, 40 + 360);
    ASSERT_TRUE(dlg.Create(nullptr, &place));
    dlg.FillList(units, 0, 0);
    dlg.ShowWindow(SW_SHOW);
    Drain();
    for (int t = 0; t < tabs; ++t) {
      SCOPED_TRACE(t);
      CColorTabCtrl& tab = dlg.GetTabCtrl();
      CRect r;
      tab.GetItemRect(t, &r);
      tab.ClientToScreen(&r);
      backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
      Drain();
      EXPECT_EQ(dlg.GetListCtrl()->GetCurrentTab(), t);
      dlg.Invalidate(TRUE);
      dlg.UpdateWindow();
      Drain();
      EXPECT_EQ(
          tavo::test::CompareGolden(std::string(prefix) + std::to_string(t), ScreenPicture(WindowRectOf(dlg.m_hWnd))),
          "");
    }
    dlg.DestroyWindow();
  };
  auto list = std::make_unique<CWarButaiListDlg>();
  shoot(*list, "war_unit_list_tab", 7);
  auto tactics = std::make_unique<CSenjutsuWarButaiListDlg>();
  shoot(*tactics, "war_tactics_list_tab", 4);
}

// What a command dialog shows: the visible buttons in layout order and
// its client size, read while it runs modally; then it is closed.
struct Shown {
  std::vector<int> ids;
  CSize client;
  INT_PTR result = 0;
  std::string picture;
  BOOL pressEnabled = FALSE;
};

class WarCommandDlgTest : public WarDialogTest {
 protected:
  Shown Run(CWarButtonCommandDlg& dlg, const char* golden = nullptr, int press = 0) {
    Shown shown;
    WhenIdle({[&] {
      for (const ControlLayout* row = dlg.GetControlLayout(); row->id != -1; ++row)
        if (CWnd* w = dlg.GetDlgItem(row->id); w && (w->GetStyle() & WS_VISIBLE)) shown.ids.push_back(row->id);
      CRect r;
      dlg.GetClientRect(&r);
      shown.client = r.Size();
      if (golden) shown.picture = tavo::test::CompareGolden(golden, DialogPicture(dlg));
      if (press) {
        shown.pressEnabled = dlg.GetDlgItem(press)->IsWindowEnabled();
        ClickOn(dlg.GetDlgItem(press)->m_hWnd);
      } else
        dlg.EndDialog(77);
    }});
    shown.result = dlg.DoModal();
    return shown;
  }
  CWarButai* Acting() {
    CWarButai* u = war_->Unit(war_->Officer(0), 0, 3, 3);
    u->SetMark(kMarkMoved);  // cancel only when allowed
    return u;
  }
};

TEST_F(WarCommandDlgTest, PaletteShowsTheAvailableCommandsPacked) {
  CWarButai* unit = Acting();
  {
    g_probes.passing = {31, 61};
    CWarButaiMenuDlg dlg(unit, nullptr, 0);
    const Shown s = Run(dlg);
    EXPECT_EQ(s.ids, (std::vector<int>{3002, 3005, 3001}));
    EXPECT_EQ(s.client, CSize(160, 88));
  }
  {
    g_probes.passing = {32, 33, 20, 25, 13, 14, 62, 31, 61};
    CWarButaiMenuDlg dlg(unit, nullptr, 0);
    const Shown s = Run(dlg, "war_unit_palette");
    EXPECT_EQ(s.ids, (std::vector<int>{3003, 3007, 3008, 3000, 3006, 3002, 3005, 3001}));
    EXPECT_EQ(s.client, CSize(352, 136));
    EXPECT_EQ(s.picture, "");
  }
  {
    // One command alone: cancel stands beside it.
    g_probes.passing = {};
    CWarButaiMenuDlg dlg(unit, nullptr, 0);
    const Shown s = Run(dlg);
    EXPECT_EQ(s.ids, (std::vector<int>{3001, 2}));
    EXPECT_EQ(s.client, CSize(112, 88));
  }
  {
    // An ally entrusted: 指示 stands between 委任 and 待命, and its click
    // ends the palette with the instruction's row.
    g_probes.passing = {31, 60, 61};
    CWarButai* ally = war_->Unit(war_->Officer(1), 0, 4, 4);
    ally->SetMark(kMarkDelegated);
    CWarButaiMenuDlg dlg(unit, nullptr, 0);
    EXPECT_EQ(Run(dlg).ids, (std::vector<int>{3002, 3005, 3004, 3001}));
    CWarButaiMenuDlg press(unit, nullptr, 0);
    EXPECT_EQ(Run(press, nullptr, 3004).result, 106);
    ally->ClearMark(kMarkDelegated);
  }
  EXPECT_EQ(g_probes.alive, 0);
  EXPECT_EQ(g_probes.stepped, 0);
}

TEST_F(WarCommandDlgTest, TheTitleBarIsDrawnFromTheWarsPieces) {
  CWarButai* unit = Acting();
  CWarButaiMenuDlg palette(unit, nullptr, 0);
  ASSERT_TRUE(palette.GetStyleWord() & kDlgTitleBar);
  ASSERT_FALSE(palette.GetStyleWord() & kDlgTitleButtons);
  int pieces[4] = {};
  palette.GetTitleBarImages(&pieces[0], &pieces[1], &pieces[2], &pieces[3]);
  EXPECT_EQ(std::vector<int>(pieces, pieces + 4), (std::vector<int>{210, 211, 212, 213}));
}

TEST_F(WarCommandDlgTest, ResultsAreTheRowsOfTheTable) {
  CWarButai* unit = Acting();
  g_probes.passing = AllKinds();
  struct Case {
    int press;
    INT_PTR result;
  };
  for (const Case& c : {Case{3002, 104}, Case{3001, 103}, Case{3007, 100}, Case{3006, 108}}) {
    CWarButaiMenuDlg dlg(unit, nullptr, 0);
    EXPECT_EQ(Run(dlg, nullptr, c.press).result, c.result) << c.press;
  }
  CWarKougekiDlg attack(unit, 1, nullptr);
  EXPECT_EQ(Run(attack, nullptr, 3013).result, 104);
  CWarKougekiDlg cancel(unit, 1, nullptr);
  EXPECT_EQ(Run(cancel, nullptr, 2).result, 2);
}

TEST_F(WarCommandDlgTest, SiegeFormsOfTheAttackAndStratagemDialogs) {
  CWarButai* unit = Acting();
  g_probes.passing = AllKinds();
  CWarKougekiDlg attack(unit, 0, nullptr);
  EXPECT_TRUE(Run(attack).ids.empty());
  CWarKougekiDlg fieldAttack(unit, 1, nullptr);
  const Shown field = Run(fieldAttack, "war_attack_dialog");
  EXPECT_EQ(field.ids, (std::vector<int>{3009, 3010, 3011, 3012, 3013, 3014, 2}));
  EXPECT_EQ(field.client, CSize(7 * 48 + 16, 88));
  EXPECT_EQ(field.picture, "");

  // The siege form shows what its unit turn offers, whatever the commands
  // would answer here.
  CWarKeibouDlg siege(unit, 0, nullptr);
  const int all[] = {101, 107, 108, 109, 110, 111, 112, 113};
  siege.SetOffered(all, 8);
  const Shown s = Run(siege, "war_stratagem_siege");
  EXPECT_EQ(s.ids, (std::vector<int>{3018, 3024, 3025, 3026, 3027, 3028, 3029, 3030, 2}));
  EXPECT_EQ(s.client, CSize(352, 136));
  EXPECT_EQ(s.picture, "");
  g_probes.passing = {};
  CWarKeibouDlg fewer(unit, 0, nullptr);
  const int two[] = {101, 111};
  fewer.SetOffered(two, 2);
  EXPECT_EQ(Run(fewer).ids, (std::vector<int>{3018, 3028, 2}));
  g_probes.passing = AllKinds();

  g_probes.passing = AllKinds();
  CWarKeibouDlg fieldStratagems(unit, 1, nullptr);
  const Shown f = Run(fieldStratagems, "war_stratagem_field");
  EXPECT_EQ(f.ids.size(), 14u);  // all but 3027 (repair), and cancel
  EXPECT_EQ(f.client, CSize(352, 136));
  EXPECT_EQ(f.picture, "");
  EXPECT_EQ(g_probes.alive, 0);
}

TEST_F(WarCommandDlgTest, SummonShowsTheOfferedBeasts) {
  CWarButai* unit = Acting();
  g_probes.passing = AllKinds();
  CWarShoukanDlg field(unit, 1, 0, nullptr);
  EXPECT_EQ(Run(field).ids, (std::vector<int>{2}));  // offers none of them
  CWarShoukanDlg one(unit, 1, 1 << 2, nullptr);
  EXPECT_EQ(Run(one).ids, (std::vector<int>{3074, 2}));
  CWarShoukanDlg siege(unit, 0, 0xF, nullptr);
  const Shown s = Run(siege, "war_summon_dialog");
  EXPECT_EQ(s.ids, (std::vector<int>{3072, 3073, 3074, 3075, 2}));
  EXPECT_EQ(s.client, CSize(5 * 48 + 16, 88));
  EXPECT_EQ(s.picture, "");
}

TEST_F(WarCommandDlgTest, HelpTextsNameTheCost) {
  CWarButai* unit = Acting();
  CWarKeibouDlg dlg(unit, 1, nullptr);
  CString text;
  ASSERT_TRUE(dlg.GetControlHelpText(3017, text));
  EXPECT_NE(std::string(text).find(std::to_string(GetStratagemCost(0))), std::string::npos);
  EXPECT_EQ(std::string(text).find('{'), std::string::npos);
  for (int id : {3018, 3030, 2}) EXPECT_TRUE(dlg.GetControlHelpText(id, text)) << id;
  EXPECT_FALSE(dlg.GetControlHelpText(9999, text));
  CWarKougekiDlg attack(unit, 1, nullptr);
  EXPECT_FALSE(attack.GetControlHelpText(3015, text));
  EXPECT_TRUE(attack.GetControlHelpText(3009, text));
}

TEST_F(WarCommandDlgTest, StrategiesOfTheFieldAndOfTheSiege) {
  CWarButai* unit = Acting();
  g_probes.passing = AllKinds();
  CWarSakuryakuDlg field(unit, 1, nullptr);
  const Shown f = Run(field, "war_strategy_field");
  EXPECT_EQ(f.ids.size(), 16u);  // 3031-3045 and cancel
  for (int id : f.ids) EXPECT_TRUE(id == 2 || (id >= 3031 && id <= 3045)) << id;
  EXPECT_EQ(f.client, CSize(352, 184));
  EXPECT_EQ(f.picture, "");

  // The siege's weather change is offered when one target is accepted.
  g_probes.onlyFlag = {{39, 3}};
  CWarSakuryakuDlg siege(unit, 0, nullptr);
  const Shown s = Run(siege);
  EXPECT_EQ(s.ids.size(), 26u);  // 3033-3057 and cancel
  for (int id : s.ids) EXPECT_TRUE(id != 3031 && id != 3032) << id;
  g_probes.passing = {39};
  g_probes.onlyFlag = {{39, 4}};
  CWarSakuryakuDlg weatherOnly(unit, 0, nullptr);
  EXPECT_EQ(Run(weatherOnly).ids, (std::vector<int>{3037, 2}));
  g_probes.onlyFlag = {{39, 7}};  // no weather 7
  CWarSakuryakuDlg none(unit, 0, nullptr);
  EXPECT_EQ(Run(none).ids, (std::vector<int>{2}));
  EXPECT_EQ(g_probes.alive, 0);
}

TEST_F(WarCommandDlgTest, WeatherAndWindAskBeforeTheyChoose) {
  CWarManager& war = war_->War();
  war.GetWeather()->SetWeather(2);
  war.GetWeather()->SetWind(8);
  CRecordingDocLink& doc = war_->doc;
  {
    CWarHentenDlg dlg(nullptr);
    doc.presented.answers = {0};  // No
    const Shown s = Run(dlg, "war_weather_dialog", 3058);
    EXPECT_EQ(s.result, 2);
    EXPECT_EQ(s.client, CSize(304, 88));
    EXPECT_EQ(s.picture, "");
    ASSERT_FALSE(doc.presented.Lines().empty());
    EXPECT_EQ(doc.presented.Lines().back().rfind("yesno|", 0), 0u);
    EXPECT_FALSE(dlg.GetButton(3060)->IsWindowEnabled());  // the present weather
  }
  {
    CWarHentenDlg dlg(nullptr);
    doc.presented.answers = {1};
    EXPECT_EQ(Run(dlg, nullptr, 3062).result, 104);
  }
  {
    // The centre is calm: it is the present wind, so it is shown disabled;
    // with another wind it asks for calm and ends with 104.
    CWarFuukouDlg calm(nullptr);
    const Shown c = Run(calm, "war_wind_dialog");
    EXPECT_EQ(c.client, CSize(160, 240));
    EXPECT_EQ(c.picture, "");
    EXPECT_FALSE(calm.GetButton(3067)->IsWindowEnabled());
    war.GetWeather()->SetWind(0);
    CWarFuukouDlg dlg(nullptr);
    doc.presented.answers = {1};
    doc.presented.ClearRecord();
    const Shown w = Run(dlg, nullptr, 3067);
    EXPECT_EQ(w.ids.size(), 10u);
    EXPECT_TRUE(w.pressEnabled);
    EXPECT_EQ(w.result, 104);
    EXPECT_EQ(doc.presented.Lines().size(), 1u);
    EXPECT_FALSE(dlg.GetButton(3064)->IsWindowEnabled());
  }
}

// The commendation list in the message window: names of two, four and
// three characters, the merits in one column.
class CommendationWindowTest : public DialogTest {};

TEST_F(CommendationWindowTest, TheMeritsStandInOneColumn) {
  struct Shot : CVOCtrlDlg {
    using CVOCtrlDlg::CVOCtrlDlg;
    void OnTick() override {
      picture = PlatformTest::ScreenPicture(DialogTest::WindowRectOf(m_hWnd));
      EndDialog(IDCANCEL);
    }
    tavo::test::RgbImage picture;
  };
  const char* names[] = {"\xB1\x69\xA4\x54", "\xB1\x69\xB1\x69\xA4\x54\xA4\x54", "\xB1\x69\xA4\x54\xA4\x54"};
  const int merits[] = {533, 533, 48};
  CString text;
  for (int i = 0; i < 3; ++i) {
    if (i) text += "\n";
    text += FormatMessageText(GetMessageText(static_cast<DWORD>(23134 + i), 0), {names[i], merits[i]});
  }
  Shot dlg(text, -1, nullptr);
  dlg.DoModal();
  EXPECT_EQ(tavo::test::CompareGolden("war_commendation_list", dlg.picture), "");
}

}  // namespace
