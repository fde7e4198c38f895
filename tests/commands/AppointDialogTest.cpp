// The bestowal and confiscation dialogs on screen: the treasure's effect
// names the ability it raises, and its skills stand as icons with help.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "commands/player/AppointCommandDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "resources/AppointDialogTemplates.h"
#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "tests/ui/ListTestSupport.h"
#include "tools/ImageKit.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/SkillIconRow.h"

namespace {

class AppointDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
    SetGameDoc(world_.get());
    CGameData& d = world_->Data();
    for (int i = 0; i < kItemCount && !IsValidItem(item_); ++i)
      if (IsValidItem(d.GetItem(i))) item_ = d.GetItem(i);
    ASSERT_TRUE(IsValidItem(item_));
    const CBushouList two = Officers(2);
    ruler_ = two.GetAt(0);
    other_ = two.GetAt(1);
    ruler_->SetActionPoints(100);
    if (IsValidBushou(item_->GetHolder())) item_->GetHolder()->DropItem(item_);
    item_->SetKind(4);  // a book: it raises intelligence
    item_->SetEffect(5);
    item_->RemoveSkills(0xFFFFFFFFu);
    item_->AddSkills(1u << 0 | 1u << 3);
  }
  // The first n officers of the world, none of them holding a title.
  CBushouList UntitledOfficers(int n) {
    CBushouList officers = Officers(n);
    for (CGameObject* o : officers) static_cast<CBushou*>(o)->SetShougun(NoneShougun());
    return officers;
  }
  // The world's first n titles.
  CShougunList Titles(int n) {
    CShougunList titles(10);
    for (int i = 0; i < kShougunCount && titles.GetCount() < n; ++i)
      if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
    return titles;
  }
  // The ruler of a force with a few officers and `cities` cities, made the
  // player's with the menus' commands and 200 action points; null if none.
  CBushou* PlayerRuler(int cities) {
    UsePlayerCommands();
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = world_->Data().GetKunshu(i);
      CBushouList members(50);
      CToshiList held(10);
      if (!IsValidKunshu(k) || k->GetBushouList(members) < 4 || k->GetToshiList(held) < cities) continue;
      CBushou* ruler = k->GetRulerBushou();
      ruler->SetPlayerIndex(0);
      ruler->TakePlayerSlot(0);
      ruler->SetActionPoints(200);
      return ruler;
    }
    return nullptr;
  }
  CItem* item_ = NoneItem();
  CBushou* ruler_ = nullptr;
  CBushou* other_ = nullptr;
};

TEST_F(AppointDialogTest, TheTreasureShowsItsEffectAndItsSkills) {
  struct Row {
    bool bestow;
    int effectId, firstIconId;
  } rows[] = {{true, 5725, 5726}, {false, 5755, 5756}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bestow ? "bestowal" : "confiscation");
    CItemList items(10);
    items.AddTail(item_);
    CBushouList receivers(50);
    receivers.AddTail(other_);
    if (!r.bestow) other_->AddItem(item_);
    std::unique_ptr<CItemCommandDlg> dlg;
    if (r.bestow)
      dlg = std::make_unique<CJuyoCommandDlg>(ruler_, receivers, items, nullptr);
    else
      dlg = std::make_unique<CBosshuuCommandDlg>(ruler_, items, nullptr);
    CString effect, help;
    BOOL iconShown = FALSE, oneLine = TRUE, iconEnabled = FALSE, emptyEnabled = TRUE;
    int icons = 0;
    WhenIdle({[&] {
                // The description and the note wrap over their boxes' lines.
                oneLine = (dlg->GetDlgItem(r.effectId - 2)->GetStyle() & SS_CENTERIMAGE) ||
                          (dlg->GetDlgItem(r.effectId + 7)->GetStyle() & SS_CENTERIMAGE);
                dlg->GetDlgItem(r.effectId)->GetWindowText(effect);
                iconShown = dlg->GetDlgItem(r.firstIconId)->IsWindowVisible();
                iconEnabled = dlg->GetDlgItem(r.firstIconId)->IsWindowEnabled();
                emptyEnabled = dlg->GetDlgItem(r.firstIconId + 2)->IsWindowEnabled();
                icons = dlg->GetSkillRow().GetCount();
                dlg->GetControlHelpText(r.firstIconId + 1, help);
              },
              [&] { dlg->EndDialog(IDCANCEL); }});
    dlg->DoModal();
    EXPECT_EQ(std::string(effect.GetString()), Big5("智力 +5")) << "the ability, not the kind";
    EXPECT_TRUE(iconShown);
    EXPECT_TRUE(iconEnabled) << "a shown skill is enabled";
    EXPECT_FALSE(emptyEnabled) << "an empty place is disabled";
    EXPECT_FALSE(oneLine);
    EXPECT_EQ(icons, 2);
    EXPECT_EQ(std::string(help.GetString()), "M" + std::to_string(GetSkillIconMessage(3))) << "the second skill's help";
    if (!r.bestow) other_->DropItem(item_);
  }
}

// Giving a title writes the pairs again without losing the rows the player
// has selected, so a second give or a removal acts on what he sees chosen.
TEST_F(AppointDialogTest, GivingATitleKeepsTheSelection) {
  CBushouList officers = UntitledOfficers(3);
  CShougunList titles = Titles(3);
  ASSERT_EQ(titles.GetCount(), 3);
  CShougunCommandDlg dlg(ruler_, officers, titles, nullptr);
  int officerRow = -1, titleRow = -1;
  CString pairedName;
  WhenIdle({[&] {
              auto* o = static_cast<CListCtrl*>(dlg.GetDlgItem(CShougunCommandDlg::kOfficerListId));
              auto* t = static_cast<CListCtrl*>(dlg.GetDlgItem(CShougunCommandDlg::kTitleListId));
              o->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
              t->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CShougunCommandDlg::kGiveId, BN_CLICKED), 0);
              officerRow = o->GetNextItem(-1, LVNI_SELECTED);
              titleRow = t->GetNextItem(-1, LVNI_SELECTED);
              pairedName = o->GetItemText(1, 1);
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(officerRow, 1);
  EXPECT_EQ(titleRow, 2);
  EXPECT_EQ(std::string(pairedName.GetString()), std::string(titles.GetAt(2)->GetName()));
}

// The plate of the highest title stands without a column over it, so it
// reads the whole title (大將軍), not the bare name the lists complete.
TEST_F(AppointDialogTest, TheHighestTitleReadsAsAGeneralsTitle) {
  CBushouList officers = UntitledOfficers(2);
  CShougunList titles = Titles(2);
  ASSERT_EQ(titles.GetCount(), 2);
  CShougunCommandDlg dlg(ruler_, officers, titles, nullptr);
  CString shown;
  WhenIdle({[&] { dlg.GetDlgItem(CShougunCommandDlg::kHighestId)->GetWindowText(shown); },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(std::string(shown.GetString()), std::string(titles.GetAt(0)->GetName()) + Big5("將軍"));
}

// Remove and give act on the rows the lists show selected, whatever
// selected or cleared them: a click on a row, a click below the rows, the
// arrow keys, Home. Each step is the player's input, then what he sees.
TEST_F(AppointDialogTest, TitleButtonsFollowTheSelectedRows) {
  CBushouList officers = UntitledOfficers(3);
  CShougunList titles = Titles(3);
  ASSERT_EQ(titles.GetCount(), 3);
  CShougunCommandDlg dlg(ruler_, officers, titles, nullptr);
  auto list = [&dlg](int id) { return static_cast<CListCtrl*>(dlg.GetDlgItem(id)); };
  const int kTitles = CShougunCommandDlg::kTitleListId, kOfficers = CShougunCommandDlg::kOfficerListId;
  // A cell past the first column: a row is chosen wherever it is clicked.
  auto clickCell = [&](int id, int row, int column) {
    CRect r;
    list(id)->GetItemRect(row, &r, LVIR_BOUNDS);
    int x = 0;
    for (int c = 0; c < column; ++c) x += list(id)->GetColumnWidth(c);
    POINT p{x + list(id)->GetColumnWidth(column) / 2, r.CenterPoint().y};
    ::ClientToScreen(list(id)->m_hWnd, &p);
    Input().Click(p.x, p.y);
  };
  auto clickBelowRows = [&](int id) {
    CRect r;
    list(id)->GetWindowRect(&r);
    Input().Click(r.CenterPoint().x, r.bottom - 24);
  };
  // Clicks and keys go through the dialog's own loop, read at the next
  // step: as in play, the dialog sees each input before it is dispatched.
  auto key = [&](int vk) { Input().PressKey(vk); };
  auto press = [&](int id) {
    ClickOn(dlg.GetDlgItem(id)->m_hWnd);
    Drain();
  };
  struct Step {
    const char* what;
    std::function<void()> input;
    bool give, remove;
    int holderOf1;  // the officer row the second title is pending for (-1: none)
  };
  const Step steps[] = {
      {"click an officer's war cell", [&] { clickCell(kOfficers, 0, 2); }, false, false, -1},
      {"click the empty name cell of a title nobody holds", [&] { clickCell(kTitles, 2, 1); }, true, false, -1},
      {"click a title", [&] { ClickRow(*list(kTitles), 1); }, true, false, -1},
      {"give", [&] { press(CShougunCommandDlg::kGiveId); }, true, true, 0},
      {"click below the titles", [&] { clickBelowRows(kTitles); }, false, true, 0},
      {"give, the title no longer selected", [&] { press(CShougunCommandDlg::kGiveId); }, false, true, 0},
      {"arrow up in the titles, none selected",
       [&] { ClickRow(*list(kTitles), 1), clickBelowRows(kTitles), key(VK_UP); }, true, true, 0},
      {"click below the officers", [&] { clickBelowRows(kOfficers); }, false, false, 0},
      {"remove, the officer no longer selected", [&] { press(CShougunCommandDlg::kRemoveId); }, false, false, 0},
      {"home in the officers", [&] { key(VK_HOME); }, true, true, 0},
      {"click below the officers, then the war cell of one with no title",
       [&] { clickBelowRows(kOfficers), clickCell(kOfficers, 1, 2); }, true, false, 0},
  };
  struct Seen {
    BOOL give = -1, remove = -1;
    int holderOf1 = -2;
  };
  std::vector<Seen> seen(std::size(steps));
  std::vector<std::function<void()>> script;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    script.push_back([&, i] { steps[i].input(); });
    script.push_back([&, i] {
      seen[i].give = dlg.GetDlgItem(CShougunCommandDlg::kGiveId)->IsWindowEnabled();
      seen[i].remove = dlg.GetDlgItem(CShougunCommandDlg::kRemoveId)->IsWindowEnabled();
      seen[i].holderOf1 = -1;
      const std::string holder = list(kTitles)->GetItemText(1, 1).GetString();
      for (int r = 0; r < 3; ++r)
        if (!holder.empty() && holder == list(kOfficers)->GetItemText(r, 0).GetString()) seen[i].holderOf1 = r;
    });
  }
  script.push_back([&] { dlg.EndDialog(IDCANCEL); });
  WhenIdle(script);
  dlg.DoModal();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].what);
    EXPECT_EQ(seen[i].give, steps[i].give ? TRUE : FALSE);
    EXPECT_EQ(seen[i].remove, steps[i].remove ? TRUE : FALSE);
    EXPECT_EQ(seen[i].holderOf1, steps[i].holderOf1);
  }
}

// What a player must be able to reach on every appointment dialog: execute
// and cancel shown and uncovered, no control over the help line, and the
// cost plate clear of the title buttons.
TEST_F(AppointDialogTest, EveryDialogShowsItsButtonsClearOfItsControls) {
  CBushouList officers = Officers(3);
  CItemList items(10);
  items.AddTail(item_);
  CToshiList cities(10);
  for (int i = 0; i < kToshiCount && cities.GetCount() < 2; ++i)
    if (IsValidToshi(world_->Data().GetToshi(i))) cities.AddTail(world_->Data().GetToshi(i));
  CShougunList titles(10);
  for (int i = 0; i < kShougunCount && titles.GetCount() < 3; ++i)
    if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
  struct Row {
    const char* name;
    std::function<std::unique_ptr<CAppointCommandDlg>()> make;
  } rows[] = {
      {"strategist", [&] { return std::make_unique<CGunshiCommandDlg>(ruler_, officers, nullptr); }},
      {"governor", [&] { return std::make_unique<CTaishuCommandDlg>(ruler_, officers, cities, nullptr); }},
      {"dismissal", [&] { return std::make_unique<CKaikoCommandDlg>(ruler_, officers, nullptr); }},
      {"stipend", [&] { return std::make_unique<CHourokuCommandDlg>(ruler_, officers, nullptr); }},
      {"bestowal", [&] { return std::make_unique<CJuyoCommandDlg>(ruler_, officers, items, nullptr); }},
      {"confiscation", [&] { return std::make_unique<CBosshuuCommandDlg>(ruler_, items, nullptr); }},
      {"general titles", [&] { return std::make_unique<CShougunCommandDlg>(ruler_, officers, titles, nullptr); }},
  };
  const auto rectOf = [](HWND h, HWND parent) {
    CRect r;
    ::GetWindowRect(h, &r);
    ::ScreenToClient(parent, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(parent, reinterpret_cast<POINT*>(&r.right));
    return r;
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<CAppointCommandDlg> dlg = row.make();
    std::vector<std::string> faults;
    WhenIdle({[&] {
                const HWND me = dlg->m_hWnd;
                CRect help;
                dlg->GetHelpLineRect(&help);
                const HWND ok = dlg->GetExecuteButton().m_hWnd, cancel = dlg->GetCancelButton().m_hWnd;
                const HWND titleButtons[] = {dlg->GetCloseButton().m_hWnd, dlg->GetExplainButton().m_hWnd};
                for (HWND b : {ok, cancel})
                  if (!b || !::IsWindowVisible(b)) faults.push_back("execute or cancel missing");
                CRect inter;
                for (HWND c = ::GetWindow(me, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
                  if (!::IsWindowVisible(c) || c == dlg->GetHelpLine().m_hWnd) continue;
                  const CRect r = rectOf(c, me);
                  const int id = ::GetDlgCtrlID(c);
                  if (inter.IntersectRect(r, help)) faults.push_back("control " + std::to_string(id) + " over the help line");
                  for (HWND b : {ok, cancel}) {
                    if (c == ok || c == cancel || !b) continue;
                    const CRect br = rectOf(b, me);
                    if (inter.IntersectRect(r, br)) faults.push_back("control " + std::to_string(id) + " over execute or cancel");
                  }
                }
                const CRect cost = rectOf(dlg->GetCostStatic().m_hWnd, me);
                for (HWND t : titleButtons) {
                  if (!t || !::IsWindowVisible(t)) continue;
                  const CRect tr = rectOf(t, me);
                  if (inter.IntersectRect(cost, tr)) faults.push_back("cost plate under a title button");
                }
              },
              [&] { dlg->EndDialog(IDCANCEL); }});
    dlg->DoModal();
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
}

// Thirteen officers in a view of ten rows: the view has its scroll bar and
// the wheel over it brings the last officer into sight.
TEST_F(AppointDialogTest, TheGeneralTitlesOfficerListScrolls) {
  CBushouList officers = Officers(13);
  CShougunList titles(10);
  for (int i = 0; i < kShougunCount && titles.GetCount() < 3; ++i)
    if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
  CShougunCommandDlg dlg(ruler_, officers, titles, nullptr);
  int before = -1, after = -1, perPage = 0;
  BOOL bar = FALSE;
  WhenIdle({[&] {
              auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(CShougunCommandDlg::kOfficerListId));
              bar = (list->GetStyle() & WS_VSCROLL) != 0;
              perPage = list->GetCountPerPage();
              before = list->GetTopIndex();
              CRect r;
              list->GetWindowRect(&r);
              Input().MouseMove(r.CenterPoint().x, r.CenterPoint().y);
              tavo::backend::InputEvent wheel;
              wheel.type = tavo::backend::InputEvent::Type::Wheel;
              wheel.wheel = -240;
              Input().Push(wheel);
              Input().Push(wheel);
            },
            [&] {
              after = static_cast<CListCtrl*>(dlg.GetDlgItem(CShougunCommandDlg::kOfficerListId))->GetTopIndex();
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  ASSERT_LT(perPage, 13);
  EXPECT_TRUE(bar);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(after, 13 - perPage) << "the wheel over the list scrolls it to its end";
}

// 將軍 from its menu id, as the ruler gives it: both lists are the game's
// lists over their tables (the columns' widths and alignment, a click on a
// header sorts), and a title given shows its pending holder in the title
// list and its pending title in the officer list before 執行 makes it his.
TEST_F(AppointDialogTest, TheGeneralsListsAreTheGameListsOverTheirTables) {
  CBushou* ruler = PlayerRuler(1);
  ASSERT_NE(ruler, nullptr);
  CKunshu* force = ruler->GetKunshu();
  force->SetRank(world_->Data().GetRank(5));
  CBushouList vassals(50);
  force->GetBushouList(vassals);
  for (CGameObject* o : vassals) static_cast<CBushou*>(o)->SetShougun(NoneShougun());
  CShougunCommandDlg* dlg = nullptr;
  auto list = [&](int id) { return static_cast<CGameListCtrl*>(dlg->GetDlgItem(id)); };
  struct Column {
    std::string caption;
    int width, format;
    bool operator==(const Column&) const = default;
  };
  auto columns = [&](int id) {
    std::vector<Column> out;
    char text[32];
    LVCOLUMN c;
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    c.pszText = text;
    c.cchTextMax = sizeof text;
    for (int k = 0; list(id)->GetColumn(k, &c); ++k) out.push_back({text, c.cx, c.fmt & 3});
    return out;
  };
  auto wars = [&] {
    std::vector<int> out;
    CGameListCtrl* l = list(CShougunCommandDlg::kOfficerListId);
    for (int r = 0; r < l->GetItemCount(); ++r) out.push_back(static_cast<CBushou*>(l->GetRowObject(r))->GetWar());
    return out;
  };
  auto clickHeader = [&](int id, int column) {
    const POINT p = HeaderPoint(*list(id), column);
    Input().Click(p.x, p.y);
  };
  std::vector<Column> titleColumns, officerColumns;
  std::vector<int> firstClick, secondClick;
  CBushou* officer = nullptr;
  CShougun* title = nullptr;
  std::string holderShown, titleShown;
  WhenIdle({[&] {
              dlg = dynamic_cast<CShougunCommandDlg*>(CWnd::GetActiveWindow());
              ASSERT_NE(dlg, nullptr);
              titleColumns = columns(CShougunCommandDlg::kTitleListId);
              officerColumns = columns(CShougunCommandDlg::kOfficerListId);
              clickHeader(CShougunCommandDlg::kOfficerListId, 2);
            },
            [&] {
              firstClick = wars();
              Input().Advance(1000);  // not a double click
              clickHeader(CShougunCommandDlg::kOfficerListId, 2);
            },
            [&] {
              secondClick = wars();
              ClickRow(*list(CShougunCommandDlg::kTitleListId), 1);
              ClickRow(*list(CShougunCommandDlg::kOfficerListId), 0);
              ClickOn(dlg->GetDlgItem(CShougunCommandDlg::kGiveId)->m_hWnd);
            },
            [&] {
              CGameListCtrl* titles = list(CShougunCommandDlg::kTitleListId);
              CGameListCtrl* officers = list(CShougunCommandDlg::kOfficerListId);
              title = static_cast<CShougun*>(titles->GetRowObject(1));
              officer = static_cast<CBushou*>(officers->GetRowObject(0));
              holderShown = titles->GetItemText(1, 1).GetString();
              titleShown = officers->GetItemText(0, 1).GetString();
              ClickOn(dlg->GetExecuteButton().m_hWnd);
            }});
  turntest::CRootTask root;
  ASSERT_TRUE(turntest::RunBelow(root, MakeRegisteredPlayerCommand(33585, &root, ruler, ruler->GetToshi()), 40));
  // 將軍 5 centred, 姓名 8 centred, 增計 4 right; the officer's 姓名 9, 將軍 4
  // centred, 武力 and 智力 5, 士兵 6 and 最大兵數 7 right: 8 pixels a cell and
  // one more (two more than the header's bytes where that is wider), the
  // first column 2 more for its indent and, as every list's first, left.
  const int L = LVCFMT_LEFT, C = LVCFMT_CENTER, R = LVCFMT_RIGHT;
  EXPECT_EQ(titleColumns, (std::vector<Column>{{Big5("將軍"), 50, L}, {Big5("姓名"), 72, C}, {Big5("增計"), 48, R}}));
  EXPECT_EQ(officerColumns, (std::vector<Column>{{Big5("姓名"), 82, L},
                                                 {Big5("將軍"), 48, C},
                                                 {Big5("武力"), 48, R},
                                                 {Big5("智力"), 48, R},
                                                 {Big5("士兵"), 56, R},
                                                 {Big5("最大兵數"), 80, R}}));
  ASSERT_GE(firstClick.size(), 2u);
  EXPECT_TRUE(std::is_sorted(firstClick.rbegin(), firstClick.rend())) << "first click: the strongest first";
  EXPECT_TRUE(std::is_sorted(secondClick.begin(), secondClick.end())) << "second click: the weakest first";
  EXPECT_NE(firstClick.front(), firstClick.back());
  ASSERT_NE(officer, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(holderShown, std::string(officer->GetName()));
  EXPECT_EQ(titleShown, std::string(title->GetName()));
  EXPECT_EQ(officer->GetShougun(), title);
}

// 軍師 and 太守 from the menu, at both sizes: what stands on the frame's
// sheet stands clear of its rim, the row of 功績 and 忠誠 too, so that no
// figure's lowest row of pixels sits on the sheet's bottom rule.
TEST_F(AppointDialogTest, TheStrategistsAndGovernorsFiguresStandClearOfTheSheetsRim) {
  CBushou* ruler = PlayerRuler(2);
  ASSERT_NE(ruler, nullptr);
  constexpr int kGap = 2;
  for (int width : {800, 1024}) {
    for (int menuId : {33582, 33583}) {
      SCOPED_TRACE(std::to_string(width) + " " + std::to_string(menuId));
      tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
      std::vector<std::string> faults;
      bool opened = false;
      WhenReady({[&] {
        auto* dlg = dynamic_cast<CAppointCommandDlg*>(CWnd::GetActiveWindow());
        if (!dlg) return false;
        opened = true;
        const std::vector<tavo::tool::FramePlate> plates = tavo::tool::GetFramePlates(dlg->GetFrameImage());
        if (plates.empty()) faults.push_back("no sheet");
        for (const tavo::tool::FramePlate& p : plates) {
          // The frame's picture from the window's client corner.
          const CRect sheet(p.x, p.y, p.x + p.w, p.y + p.h);
          for (HWND c = ::GetWindow(dlg->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(c)) continue;
            CRect r;
            ::GetWindowRect(c, &r);
            dlg->ScreenToClient(&r);
            CRect on;
            if (!on.IntersectRect(r, sheet)) continue;
            if (r.left < sheet.left + 1 + kGap || r.top < sheet.top + 1 + kGap || r.right > sheet.right - 1 - kGap ||
                r.bottom > sheet.bottom - 1 - kGap)
              faults.push_back("control " + std::to_string(::GetDlgCtrlID(c)) + " ends at y " +
                               std::to_string(r.bottom) + " against the sheet's rule at " +
                               std::to_string(sheet.bottom - 1));
          }
        }
        dlg->EndDialog(IDCANCEL);
        return true;
      }});
      turntest::CRootTask root;
      ASSERT_TRUE(turntest::RunBelow(root, MakeRegisteredPlayerCommand(menuId, &root, ruler, ruler->GetToshi()), 40));
      EXPECT_TRUE(opened);
      EXPECT_TRUE(faults.empty()) << faults.front();
    }
  }
  tavo::win::SetScreenMode(800, 600, false);
}

}  // namespace

