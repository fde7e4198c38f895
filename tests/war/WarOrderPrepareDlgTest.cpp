// The siege's order list, the strategy preparation and the summon dialog
// as the shown game opens them, on a fixture war of the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "resources/WarDialogTemplates.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "tests/war/WarTestSupport.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlgs.h"
#include "war/WarKoujousenOrderDlg.h"
#include "war/WarSakuryakuPrepareDlg.h"
#include "war/WarSenbokuCommand.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/WorldServices.h"

namespace {

class WarPlayerDlgTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    tavo::win::SetScreenMode(1024, 768, false);
    RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
    war_ = std::make_unique<wartest::WarWorld>();
  }
  void TearDown() override {
    war_.reset();
    ListTest::TearDown();
  }
  // n player-run units of a side on the field, their action order falling
  // from the first, so that the list shows them last made first.
  std::vector<CWarButai*> PlayerUnits(int n, int armyKind, int firstOfficer = 0) {
    std::vector<CWarButai*> units;
    for (int i = 0; i < n; ++i) {
      CBushou* b = war_->Officer(firstOfficer + i, 50 + i, 50, 1000 + 100 * i);
      b->SetPlayerIndex(0);
      const int cell = firstOfficer + i;
      CWarButai* u = war_->Unit(b, armyKind, cell % 20, 1 + cell / 20);
      u->SetActionOrder(100 - i);
      units.push_back(u);
    }
    return units;
  }
  // Runs a dialog modally; the steps run one at a time inside its loop,
  // and the last one must close it.
  template <class Dialog>
  INT_PTR Run(Dialog& dlg, std::vector<std::function<void()>> steps) {
    WhenIdle(std::move(steps));
    return dlg.DoModal();
  }
  void Click(CWnd& dlg, int id) {
    CWnd* w = dlg.GetDlgItem(id);
    ASSERT_NE(w, nullptr) << id;
    ClickOn(w->m_hWnd);
    Drain();
  }
  std::string Text(CWnd& w) {
    CString t;
    w.GetWindowText(t);
    return std::string(t);
  }
  std::unique_ptr<wartest::WarWorld> war_;
};

// ---- the siege's order list ----

TEST_F(WarPlayerDlgTest, OrderListRowsAndScrollBar) {
  struct Case {
    int units;
    int rows;
    bool bar;
  };
  for (const Case c : {Case{3, 3, false}, Case{10, 10, false}, Case{11, 11, true}, Case{27, 25, true}}) {
    SCOPED_TRACE(c.units);
    war_.reset();
    war_ = std::make_unique<wartest::WarWorld>();
    const std::vector<CWarButai*> units = PlayerUnits(c.units, 0);
    // Never listed: the other side, a unit still on its way, a unit the
    // computer runs.
    PlayerUnits(1, 3, 40);
    war_->Unit(war_->Officer(41), 1, 9, 9)->SetState(kButaiWaiting);
    war_->Unit(war_->Officer(42), 0, 8, 9);
    CWarKoujousenOrderDlg dlg(1, nullptr);
    bool barShown = false;
    std::string lastName;
    const INT_PTR result = Run(dlg, {[&] {
                                 barShown = (dlg.GetScrollBar().GetStyle() & WS_VISIBLE) != 0;
                                 dlg.Scroll(SB_BOTTOM, 0);
                                 lastName = Text(*dlg.GetDlgItem(CWarKoujousenOrderDlg::kNameId + 9));
                                 Click(dlg, CWarKoujousenOrderDlg::kCancelId);
                               }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.GetRowCount(), c.rows);
    EXPECT_EQ(barShown, c.bar);
    // Rows in action order: the last made unit first; the extra units of
    // a long list are the latest to act.
    EXPECT_EQ(dlg.GetRowButai(0), units.back()->GetId());
    EXPECT_EQ(dlg.GetRowButai(c.rows - 1), units[static_cast<std::size_t>(c.units - c.rows)]->GetId());
    EXPECT_EQ(dlg.GetRowButai(c.rows), CWarKoujousenOrderDlg::kNoUnit);
    // Scrolled to the bottom the last listed unit is in view.
    if (c.rows >= 10) {
      EXPECT_EQ(dlg.GetScrollPosition(), c.rows - 10);
      EXPECT_EQ(lastName, std::string(units[static_cast<std::size_t>(c.units - c.rows)]->GetBushou()->GetName()));
    }
  }
}

TEST_F(WarPlayerDlgTest, OrderMarksFollowTheScrollAndTheAllButtons) {
  PlayerUnits(11, 3);
  CWarKoujousenOrderDlg dlg(0, nullptr);
  std::vector<int> marksAfterToggle;
  int toggleState = -1;
  std::vector<int> afterAllOff;
  const INT_PTR result = Run(dlg, {[&] {
                               // One row down by the bar's own message, as a click
                               // on its arrow sends it: the first button shows row 1.
                               dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                                               reinterpret_cast<LPARAM>(dlg.GetScrollBar().m_hWnd));
                               EXPECT_EQ(dlg.GetScrollPosition(), 1);
                               dlg.Scroll(SB_PAGEDOWN, 0);  // clamped to the one row there is
                               EXPECT_EQ(dlg.GetScrollPosition(), 1);
                               Click(dlg, CWarKoujousenOrderDlg::kMarkId);
                               marksAfterToggle = {dlg.GetRowMark(0), dlg.GetRowMark(1), dlg.GetRowMark(2)};
                               toggleState = dlg.GetMarkButton(0).GetState();
                               dlg.Scroll(SB_TOP, 0);
                               // All off, then all on: every row, shown or not, empty or not.
                               Click(dlg, CWarKoujousenOrderDlg::kAllOffId);
                               for (int r = 0; r < 25; ++r) afterAllOff.push_back(dlg.GetRowMark(r));
                               Click(dlg, CWarKoujousenOrderDlg::kAllOnId);
                               Click(dlg, CWarKoujousenOrderDlg::kOkId);
                             }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(marksAfterToggle, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(toggleState, 1);
  EXPECT_EQ(afterAllOff, std::vector<int>(25, 0));
  for (int r : {0, 10, 11, 24}) EXPECT_EQ(dlg.GetRowMark(r), 1) << r;
  EXPECT_EQ(dlg.GetRowButai(11), CWarKoujousenOrderDlg::kNoUnit);
  // Outside the rows: no unit, marked.
  for (int r : {-1, 25}) {
    EXPECT_EQ(dlg.GetRowButai(r), CWarKoujousenOrderDlg::kNoUnit);
    EXPECT_EQ(dlg.GetRowMark(r), 1);
  }
  CString help;
  CWorldTexts gameTexts;
  Service<CWorldTexts> fixture = WorldServices().texts;
  WorldServices().texts = gameTexts;
  EXPECT_TRUE(dlg.GetControlHelpText(CWarKoujousenOrderDlg::kMarkId, help));
  WorldServices().texts = fixture;
  EXPECT_EQ(std::string(help).rfind(Big5("這支部隊交給電腦委任"), 0), 0u);
}

// The bar's thumb dragged by the pointer moves the rows where it is let go,
// not at each step of the drag.
TEST_F(WarPlayerDlgTest, OrderRowsMoveWhereTheThumbIsLetGo) {
  PlayerUnits(11, 3);
  CWarKoujousenOrderDlg dlg(0, nullptr);
  int duringDrag = -1, afterRelease = -1;
  int x = 0, y = 0;
  Run(dlg, {[&] {
              const CRect bar = WindowRectOf(dlg.GetScrollBar().m_hWnd);
              x = bar.CenterPoint().x;
              y = bar.top + 24;
              Input().MouseMove(x, y);
              Input().MouseButton(1, true, x, y);
              Input().MouseMove(x, y + 26);
            },
            [&] {
              duringDrag = dlg.GetScrollPosition();
              Input().MouseButton(1, false, x, y + 26);
            },
            [&] {
              afterRelease = dlg.GetScrollPosition();
              dlg.EndDialog(IDCANCEL);
            }});
  EXPECT_EQ(duringDrag, 0);
  EXPECT_EQ(afterRelease, 1);
}

// The order list as the siege asks it: OK hands back the rows, cancel nothing.
TEST_F(WarPlayerDlgTest, OrderSeamHandsBackTheRows) {
  const std::vector<CWarButai*> units = PlayerUnits(2, 0);
  WarOrderChoice choice{};
  WhenIdle({[&] {
    auto* dlg = dynamic_cast<CWarKoujousenOrderDlg*>(CWnd::FromHandle(::GetActiveWindow()));
    ASSERT_NE(dlg, nullptr);
    Click(*dlg, CWarKoujousenOrderDlg::kMarkId + 1);
    Click(*dlg, CWarKoujousenOrderDlg::kOkId);
  }});
  EXPECT_EQ(GameWarDialogs().ChooseSiegeOrders(1, &choice), 1);
  EXPECT_EQ(choice.units[0], units[1]->GetId());
  EXPECT_EQ(choice.units[1], units[0]->GetId());
  EXPECT_EQ(choice.units[2], CWarKoujousenOrderDlg::kNoUnit);
  EXPECT_EQ(choice.marks[0], 0);
  EXPECT_EQ(choice.marks[1], 1);
}

// A player who confirms with Enter confirms: the focus starts on 確定, not
// on the first row's toggle, and no row changes unseen. Tabbing onto a
// toggle makes Enter press that toggle, as the keyboard chose it.
TEST_F(WarPlayerDlgTest, OrderEnterConfirmsWithoutTogglingARow) {
  PlayerUnits(3, 0);
  CWarKoujousenOrderDlg dlg(1, nullptr);
  HWND focus = nullptr, ok = nullptr;
  std::vector<int> marks;
  const INT_PTR result = Run(dlg, {[&] {
                                     focus = ::GetFocus();
                                     ok = dlg.GetDlgItem(CWarKoujousenOrderDlg::kOkId)->m_hWnd;
                                     marks = {dlg.GetRowMark(0), dlg.GetRowMark(1), dlg.GetRowMark(2)};
                                     Input().PressKey(VK_RETURN);
                                   },
                                   [&] { Click(dlg, CWarKoujousenOrderDlg::kCancelId); }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(focus, ok);
  EXPECT_EQ(marks, (std::vector<int>{dlg.GetRowMark(0), dlg.GetRowMark(1), dlg.GetRowMark(2)}));

  // From 確定 the tab order runs 取消, 全部委任, 全部指揮 and wraps to the
  // first row's toggle.
  CWarKoujousenOrderDlg tabbed(1, nullptr);
  int before = -1, after = -1;
  const INT_PTR second = Run(tabbed, {[&] {
                                        before = tabbed.GetRowMark(0);
                                        for (int i = 0; i < 4; ++i) Input().PressKey(VK_TAB);
                                      },
                                      [&] {
                                        EXPECT_EQ(::GetFocus(), tabbed.GetDlgItem(CWarKoujousenOrderDlg::kMarkId)->m_hWnd);
                                        Input().PressKey(VK_RETURN);
                                      },
                                      [&] {
                                        after = tabbed.GetRowMark(0);
                                        Input().PressKey(VK_ESCAPE);
                                      },
                                      [&] { Click(tabbed, CWarKoujousenOrderDlg::kOkId); }});
  EXPECT_EQ(second, IDCANCEL);
  EXPECT_EQ(after, 1 - before);
}

// ---- the strategy preparation ----

class WarPrepareDlgTest : public WarPlayerDlgTest {
 protected:
  void SetUp() override {
    WarPlayerDlgTest::SetUp();
    attacker_ = war_->Unit(war_->Officer(0, 60, 90), 0, 2, 2);
    attacker_->SetRole(kRoleSangun);
    defender_ = war_->Unit(war_->Officer(1, 60, 90), 3, 12, 12);
    defender_->SetRole(kRoleSangun);
  }
  static std::vector<int> Kinds(const CGameListCtrl& list) {
    std::vector<int> kinds;
    for (int i = 0; i < list.GetItemCount(); ++i)
      kinds.push_back(static_cast<const CWarSakuryaku*>(list.GetRowObject(i))->GetKind());
    return kinds;
  }
  static void Select(CGameListCtrl& list, int row) {
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // Selects a kind in the offer list as a click does.
  void Offer(CWarSakuryakuPrepareDlg& dlg, int kind) {
    const int row = CWarSakuryakuPrepareDlg::FindKindRow(dlg.GetOfferList(), kind);
    ASSERT_GE(row, 0) << kind;
    ClickRow(dlg.GetOfferList(), row);
  }
  void Prepared(CWarSakuryakuPrepareDlg& dlg, int kind) {
    const int row = CWarSakuryakuPrepareDlg::FindKindRow(dlg.GetPreparedList(), kind);
    ASSERT_GE(row, 0) << kind;
    ClickRow(dlg.GetPreparedList(), row);
  }
  // The prepared list's count column in the row of a kind.
  static int ColumnCount(CWarSakuryakuPrepareDlg& dlg, int kind) {
    const int row = CWarSakuryakuPrepareDlg::FindKindRow(dlg.GetPreparedList(), kind);
    return row < 0 ? -1 : dlg.GetPreparedList().GetRowObject(row)->GetColumnValue(5);
  }
  int Count(int kind, int owner) {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* s = war_->War().GetSakuryaku(i);
      n += s->IsValid() && s->GetKind() == kind && s->GetOwner() == owner ? 1 : 0;
    }
    return n;
  }
  CWarButai* attacker_ = nullptr;
  CWarButai* defender_ = nullptr;
};

TEST_F(WarPrepareDlgTest, EachSideIsOfferedItsOwnStrategies) {
  struct Case {
    const char* what;
    int side;
    bool campaign;
    std::set<int> never;
    std::set<int> always;
  };
  const std::vector<Case> cases = {
      {"attacker", 0, false, {19, 26, 27, 28, 29, 30}, {17, 18, 23, 24, 25, 31}},
      {"defender", 3, false, {20, 21, 22, 23, 24, 25}, {17, 18, 28, 29, 30, 31}},
      {"campaign attacker", 0, true, {7, 15, 16, 17, 19, 23, 24, 25, 31}, {18}},
      {"campaign defender", 3, true, {7, 15, 16, 17, 28, 29, 30, 31}, {18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CWarSakuryakuPrepareDlg> dlg =
        c.campaign ? std::make_unique<CWarSakuryakuPrepareCampaignDlg>(c.side, nullptr)
                   : std::make_unique<CWarSakuryakuPrepareDlg>(c.side, nullptr);
    std::vector<int> offered;
    Run(*dlg, {[&] {
      offered = Kinds(dlg->GetOfferList());
      dlg->EndDialog(IDCANCEL);
    }});
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    for (int k : offered) EXPECT_FALSE(c.never.count(k)) << k;
    for (int k : c.always) EXPECT_NE(std::find(offered.begin(), offered.end(), k), offered.end()) << k;
  }
  // 急援 needs an officer of the side's later armies.
  CWarSakuryakuPrepareDlg probe(0, nullptr);
  CWarButaiList none(1);
  EXPECT_FALSE(probe.IsSakuryakuAvailable(16, 0, none));
  war_->War().SetArmyBushou(2, war_->Officer(5));
  EXPECT_TRUE(probe.IsSakuryakuAvailable(16, 0, none));
  EXPECT_FALSE(probe.IsSakuryakuAvailable(16, 3, none));
  EXPECT_FALSE(probe.IsSakuryakuAvailable(32, 0, none));
  EXPECT_FALSE(probe.IsSakuryakuAvailable(-1, 3, none));
}

TEST_F(WarPrepareDlgTest, AddTwiceRemoveOnceAndCancelKeepsTheWar) {
  CWarManager& war = war_->War();
  const int cost = CWarSakuryaku::GetSakuryakuCost(18);
  war.SetAttackerBudget(2 * cost + 1);
  war.AddSakuryaku(23, 0, -1, -1);  // bought before
  CWarSakuryakuPrepareDlg dlg(0, nullptr);
  std::vector<int> rows;
  int countAfterAdds = 0, countAfterRemove = 0, selectedAfterRemove = -2, rowOfKind = -3;
  int pointsAfterAdds = 0, pointsAfterRemove = 0;
  BOOL addBelowCost = TRUE, addAtStart = TRUE;
  std::string pointsText;
  const INT_PTR result = Run(dlg, {[&] {
                               addAtStart = dlg.GetAddButton().IsWindowEnabled();
                               Offer(dlg, 18);
                               Click(dlg, CWarSakuryakuPrepareDlg::kAddId);
                               Click(dlg, CWarSakuryakuPrepareDlg::kAddId);
                               rows = Kinds(dlg.GetPreparedList());
                               countAfterAdds = ColumnCount(dlg, 18);
                               pointsAfterAdds = dlg.GetPoints();
                               pointsText = Text(dlg.GetPointsText());
                               // One point left: nothing costs that little.
                               addBelowCost = dlg.GetAddButton().IsWindowEnabled();
                               Prepared(dlg, 18);
                               Click(dlg, CWarSakuryakuPrepareDlg::kRemoveId);
                               countAfterRemove = ColumnCount(dlg, 18);
                               pointsAfterRemove = dlg.GetPoints();
                               selectedAfterRemove = CWarSakuryakuPrepareDlg::GetSelectedRow(dlg.GetPreparedList());
                               rowOfKind = CWarSakuryakuPrepareDlg::FindKindRow(dlg.GetPreparedList(), 18);
                               Click(dlg, IDCANCEL);
                             }});
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(addAtStart);
  EXPECT_EQ(rows, (std::vector<int>{18, 23}));
  EXPECT_EQ(countAfterAdds, 2);
  EXPECT_EQ(pointsAfterAdds, 1);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%3d/%3d", 1, dlg.GetFullPoints());
  EXPECT_EQ(pointsText, expected);
  EXPECT_FALSE(addBelowCost);
  EXPECT_EQ(countAfterRemove, 1);
  EXPECT_EQ(pointsAfterRemove, 1 + cost);
  EXPECT_GE(rowOfKind, 0);
  EXPECT_EQ(selectedAfterRemove, rowOfKind);
  // Cancel: the war's records and budget as they were.
  EXPECT_EQ(war.GetAttackerBudget(), 2 * cost + 1);
  EXPECT_EQ(Count(18, 0), 0);
  EXPECT_EQ(Count(23, 0), 1);
}

TEST_F(WarPrepareDlgTest, AddIsRefusedBelowTheCostEvenOnADoubleClick) {
  CWarManager& war = war_->War();
  const int cost = CWarSakuryaku::GetSakuryakuCost(18);
  war.SetDefenderBudget(cost);
  CWarSakuryakuPrepareDlg dlg(3, nullptr);
  int pointsAfter = -1, prepared = -1;
  Run(dlg, {[&] {
        Offer(dlg, 18);
        // Both clicks of a double click reach the button before any timer
        // tick: the second finds the points spent.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CWarSakuryakuPrepareDlg::kAddId, BN_CLICKED), 0);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CWarSakuryakuPrepareDlg::kAddId, BN_DOUBLECLICKED), 0);
        pointsAfter = dlg.GetPoints();
        prepared = dlg.CountPrepared(18);
        dlg.EndDialog(IDCANCEL);
      }});
  EXPECT_EQ(pointsAfter, 0);
  EXPECT_EQ(prepared, 1);
}

// With every prepared entry in use the add button is not offered, though
// the points would pay: a click on it could add nothing.
TEST_F(WarPrepareDlgTest, AddIsNotOfferedWhileEveryPreparedEntryIsInUse) {
  CWarManager& war = war_->War();
  const int cost = CWarSakuryaku::GetSakuryakuCost(18);
  war.SetAttackerBudget(3 * cost);
  for (int i = 0; i < CWarSakuryakuPrepareDlg::kPreparedSlots; ++i) war.AddSakuryaku(23, 0, -1, -1);
  CWarSakuryakuPrepareDlg dlg(0, nullptr);
  BOOL addWhenFull = TRUE, addAfterRemove = FALSE;
  int pointsAfterClick = -1;
  Run(dlg, {[&] {
        Offer(dlg, 18);
        addWhenFull = dlg.GetAddButton().IsWindowEnabled();
        Click(dlg, CWarSakuryakuPrepareDlg::kAddId);
        pointsAfterClick = dlg.GetPoints();
        Prepared(dlg, 23);
        Click(dlg, CWarSakuryakuPrepareDlg::kRemoveId);
        Offer(dlg, 18);
        addAfterRemove = dlg.GetAddButton().IsWindowEnabled();
        Click(dlg, IDCANCEL);
      }});
  EXPECT_FALSE(addWhenFull);
  EXPECT_EQ(pointsAfterClick, 3 * cost);
  EXPECT_TRUE(addAfterRemove);
}

// Add and remove follow the row a list shows selected, whatever selected
// it: a click, a press dragged away (no click is reported), the keys after
// Tab, a click below the rows.
TEST_F(WarPrepareDlgTest, ButtonsFollowTheSelectedRowWhateverSelectedIt) {
  CWarManager& war = war_->War();
  war.SetAttackerBudget(100);
  war.AddSakuryaku(23, 0, -1, -1);
  war.AddSakuryaku(24, 0, -1, -1);
  CWarSakuryakuPrepareDlg dlg(0, nullptr);
  // Keys go through the dialog's own loop (Tab is the dialog's), read at
  // the next step.
  auto key = [&](int vk) { Input().PressKey(vk); };
  auto dragFrom = [&](CListCtrl& list, int row) {
    const POINT p = RowPoint(list, row);
    Input().MouseButton(1, true, p.x, p.y);
    Input().MouseMove(p.x + 40, p.y + 40);
    Input().MouseButton(1, false, p.x + 40, p.y + 40);
    Drain();
  };
  auto clickBelowRows = [&](CListCtrl& list) {
    CRect r;
    list.GetWindowRect(&r);
    Input().Click(r.CenterPoint().x, r.bottom - 8);
    Drain();
  };
  struct Step {
    const char* what;
    std::function<void()> input;
    bool add, remove;
  };
  const Step steps[] = {
      {"click an offer", [&] { ClickRow(dlg.GetOfferList(), 0); }, true, false},
      {"click a prepared row", [&] { ClickRow(dlg.GetPreparedList(), 0); }, false, true},
      {"a press on an offer dragged away", [&] { dragFrom(dlg.GetOfferList(), 1); }, true, false},
      {"a press on a prepared row dragged away", [&] { dragFrom(dlg.GetPreparedList(), 1); }, false, true},
      {"tab to the offers and an arrow key", [&] { key(VK_TAB), key(VK_DOWN); }, true, false},
      {"shift-tab back and home",
       [&] {
         Input().Key(VK_SHIFT, true);
         key(VK_TAB);
         Input().Key(VK_SHIFT, false);
         key(VK_HOME);
       },
       false, true},
      {"click below the prepared rows", [&] { clickBelowRows(dlg.GetPreparedList()); }, false, false},
      {"end in the offers", [&] { key(VK_TAB), key(VK_END); }, true, false},
      {"click below the offers", [&] { clickBelowRows(dlg.GetOfferList()); }, false, false},
  };
  std::vector<std::pair<BOOL, BOOL>> seen(std::size(steps));
  std::vector<std::function<void()>> script;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    script.push_back([&, i] { steps[i].input(); });
    script.push_back([&, i] {
      seen[i] = {dlg.GetAddButton().IsWindowEnabled(),
                 dlg.GetDlgItem(CWarSakuryakuPrepareDlg::kRemoveId)->IsWindowEnabled()};
    });
  }
  script.push_back([&] { Click(dlg, IDCANCEL); });
  Run(dlg, script);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].what);
    EXPECT_EQ(seen[i].first, steps[i].add ? TRUE : FALSE);
    EXPECT_EQ(seen[i].second, steps[i].remove ? TRUE : FALSE);
  }
}

TEST_F(WarPrepareDlgTest, OkReplacesUnlaidRecordsKeepsTrapsAndRefundsWhatDoesNotFit) {
  CWarManager& war = war_->War();
  const int cost = CWarSakuryaku::GetSakuryakuCost(28);
  war.SetDefenderBudget(2 * cost + 5);
  war.AddSakuryaku(2, 3, 4, 4);     // a laid trap
  war.AddSakuryaku(29, 3, -1, -1);  // bought before, not laid
  war.AddSakuryaku(24, 0, -1, -1);  // the attacker's
  // Fill the war's slots but one.
  for (int i = 0; i < 86; ++i) war.AddSakuryaku(18, 0, -1, -1);
  CWarSakuryakuPrepareDlg dlg(3, nullptr);
  const INT_PTR result = Run(dlg, {[&] {
                               Offer(dlg, 28);
                               Click(dlg, CWarSakuryakuPrepareDlg::kAddId);
                               Click(dlg, CWarSakuryakuPrepareDlg::kAddId);
                               Click(dlg, IDOK);
                             }});
  EXPECT_EQ(result, IDOK);
  // 29 came back into the prepared list and went in again; of the two 28
  // one found the last free slot, the other was refunded.
  EXPECT_EQ(Count(2, 3), 1);
  EXPECT_EQ(war.GetSakuryaku(0)->IsSet(), true);
  EXPECT_EQ(Count(29, 3), 1);
  EXPECT_EQ(Count(28, 3), 1);
  EXPECT_EQ(Count(24, 0), 1);
  EXPECT_EQ(war.GetDefenderBudget(), 5 + cost);
}

TEST_F(WarPrepareDlgTest, HelpTextsNameTheSelectedStrategyAndItsCost) {
  CWarSakuryakuPrepareDlg dlg(0, nullptr);
  std::string none, chosen;
  CWorldTexts gameTexts;
  Service<CWorldTexts> fixture = WorldServices().texts;
  WorldServices().texts = gameTexts;
  Run(dlg, {[&] {
        CString t;
        dlg.GetControlHelpText(CWarSakuryakuPrepareDlg::kOfferId, t);
        none = std::string(t);
        Offer(dlg, 18);
        dlg.GetControlHelpText(CWarSakuryakuPrepareDlg::kOfferId, t);
        chosen = std::string(t);
        dlg.EndDialog(IDCANCEL);
      }});
  WorldServices().texts = fixture;
  EXPECT_EQ(none.rfind(Big5("從左邊的列表中選擇"), 0), 0u);
  EXPECT_NE(chosen.find(std::to_string(CWarSakuryaku::GetSakuryakuCost(18))), std::string::npos);
  EXPECT_EQ(chosen.find('{'), std::string::npos);
}

// ---- the summon dialog as the summoning asks it ----

TEST_F(WarPlayerDlgTest, ShownSummoningAsksTheSummonDialog) {
  CWarButai* u = PlayerUnits(1, 0)[0];
  CItem* beast = war_->Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + 1);
  ASSERT_TRUE(IsValidItem(beast));
  if (IsValidBushou(beast->GetHolder())) beast->GetHolder()->RemoveItem(beast);
  u->GetBushou()->AddItem(beast);
  CUseTwin<CWarDialogs> useDialogs(WarServices().warDialogs, GameWarDialogs());
  CWarShoukanCommand summon(nullptr, u, -1, nullptr);
  std::vector<int> shown;
  WhenIdle({[&] {
    auto* dlg = dynamic_cast<CWarShoukanDlg*>(CWnd::FromHandle(::GetActiveWindow()));
    ASSERT_NE(dlg, nullptr);
    for (int id = 3072; id <= 3075; ++id)
      if (dlg->IsEntryAvailable(id)) shown.push_back(id);
    Click(*dlg, 3073);
  }});
  summon.ChooseBeast(1);
  EXPECT_EQ(shown, (std::vector<int>{3073}));
  EXPECT_EQ(summon.GetBeast(), 1);
  EXPECT_EQ(summon.GetTreasure(), beast);
}

// ---- pictures ----

class WarPlayerDlgGoldenTest : public WarPrepareDlgTest, public ::testing::WithParamInterface<int> {};

TEST_P(WarPlayerDlgGoldenTest, OrderListAndPreparation) {
  const bool small = GetParam() == 800;
  tavo::win::SetScreenMode(small ? 800 : 1024, small ? 600 : 768, false);
  const std::string suffix = small ? "_800" : "_1024";
  PlayerUnits(11, 0, 10);
  CWarKoujousenOrderDlg order(1, nullptr);
  std::string orderPicture;
  Run(order, {[&] {
        Click(order, CWarKoujousenOrderDlg::kMarkId + 2);
        orderPicture = tavo::test::CompareGolden("war_order_list" + suffix, DialogPicture(order));
        order.EndDialog(IDCANCEL);
      }});
  EXPECT_EQ(orderPicture, "");

  CWarManager& war = war_->War();
  war.SetAttackerBudget(150);
  CWarSakuryakuPrepareDlg prepare(0, nullptr);
  std::string preparePicture;
  Run(prepare, {[&] {
        Offer(prepare, 18);
        Click(prepare, CWarSakuryakuPrepareDlg::kAddId);
        Click(prepare, CWarSakuryakuPrepareDlg::kAddId);
        Offer(prepare, 24);
        Click(prepare, CWarSakuryakuPrepareDlg::kAddId);
        Offer(prepare, 25);
        preparePicture = tavo::test::CompareGolden("war_strategy_preparation" + suffix, DialogPicture(prepare));
        prepare.EndDialog(IDCANCEL);
      }});
  EXPECT_EQ(preparePicture, "");
}

INSTANTIATE_TEST_SUITE_P(Screens, WarPlayerDlgGoldenTest, ::testing::Values(1024, 800));

}  // namespace
