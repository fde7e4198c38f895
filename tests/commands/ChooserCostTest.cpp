// The officer choosers of the commands with a limit, played as the player
// plays them: the command from its menu id, its dialog's choose button, the
// chooser's 全選 and its OK, then the dialog's 執行. What the chooser lets
// through is what the dialog keeps, the dialog's cost is what the action
// takes, and 執行 is lit only for a choice the officer can pay.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/ApplicationServices.h"
#include "commands/player/AppointCommandDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/KunrenCommand.h"
#include "commands/player/PersonnelDialogs.h"
#include "mainmap/PlayerStrategy.h"
#include "resources/AppointDialogTemplates.h"
#include "resources/CommandDialogTemplates.h"
#include "resources/PersonnelDialogTemplates.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/BushouListDlg.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/GameListCtrl.h"
#include "ui/ListDlgBase.h"

namespace {

class ChooserCost : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterListBitmaps();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    RegisterDialogTemplates(resources::kPersonnelDialogTemplates, resources::kPersonnelDialogTemplateCount);
    RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
  }
};

CBushouListDlg* Chooser() { return dynamic_cast<CBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow())); }
CMainCommandDlg* CommandDialog() { return dynamic_cast<CMainCommandDlg*>(CWnd::FromHandle(::GetActiveWindow())); }

// The screen point in the middle of a list row, or of a header column.
POINT RowPoint(CGameListCtrl& list, int row) {
  CRect r;
  list.GetItemRect(row, &r, LVIR_LABEL);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ::ClientToScreen(list.m_hWnd, &p);
  return p;
}
POINT HeaderPoint(CGameListCtrl& list, int column) {
  int x = 0;
  for (int c = 0; c < column; ++c) x += list.GetColumnWidth(c);
  POINT p{x + list.GetColumnWidth(column) / 2, 6};
  ::ClientToScreen(list.m_hWnd, &p);
  return p;
}

std::string TextOf(CWnd* w) {
  CString t;
  if (w) w->GetWindowText(t);
  return t.GetString();
}

struct Row {
  const char* what;
  int id;  // the menu's command id
  int points;  // the ruler's action points
  int chooseId;  // the dialog's choose button
  const CBushouList& (*chosen)(CMainCommandDlg*);
  CToshi* cmdtest::World::*city;
  bool himself;  // the ruler is one of the candidates
  // Run to the end: the expedition's 執行 also waits for a commander and a
  // target, so its row stops at the cost.
  bool executes = true;
  void (*setup)(cmdtest::World&) = nullptr;
};

template <class Dlg>
const CBushouList& ChosenOf(CMainCommandDlg* d) {
  return dynamic_cast<Dlg*>(d)->GetChosen();
}

// X borders H: an army of H may march on it.
void Front(cmdtest::World& w) {
  LinkToshi(w.doc.Data(), 0, 3);
  w.doc.Data().SetToshiGroup(0, 0);
  w.doc.Data().SetToshiGroup(1, 0);
  w.home->SetFood(20000);
}

// 召集 at C, 移動 from H to C, and 開墾, 訓練 and 出征 at H: the ruler is one
// of the three candidates of H and pays 40 more for himself, more than the
// limit of 10 a head counts; 俸祿 gives to officers other than him.
const Row kRows[] = {
    {"summon", 33564, 60, COfficerListDlg::kChooseId, &ChosenOf<COfficerListDlg>, &cmdtest::World::city, true},
    {"move", 33563, 60, COfficerListDlg::kChooseId, &ChosenOf<COfficerListDlg>, &cmdtest::World::home, true},
    {"develop", 33501, 60, CDomesticCommandDlg::kChooseId, &ChosenOf<CDomesticCommandDlg>, &cmdtest::World::home, true},
    {"drill", 33524, 60, CKunrenDlg::kChooseId, &ChosenOf<CKunrenDlg>, &cmdtest::World::home, true},
    {"stipend", 33581, 25, CAppointListDlg::kChooseId, &ChosenOf<CAppointListDlg>, &cmdtest::World::home, false},
    {"expedition", 33521, 60, CButaiCommandDlg::kChooseUnitsId, &ChosenOf<CButaiCommandDlg>, &cmdtest::World::home,
     true, false, &Front},
};

TEST_F(ChooserCost, TheChooserTheDialogAndTheActionAgree) {
  CShownDocDisplay shown;
  CUseTwin<CDocDisplay> useDisplay(AppServices().display, shown);
  CUseTwin<CDocListChooser> useChooser(AppServices().listChooser, GameListChooser());
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    cmdtest::World w;
    UsePlayerCommands();
    w.MakePlayer(w.ruler);
    w.ruler->SetActionPoints(row.points);
    for (CBushou* b : {w.ruler, w.gunshi, w.homeGen}) {
      b->SetSoldiersRaw(1000);
      b->SetTrainingRaw(50);
    }
    if (row.setup) row.setup(w);
    // Yes to every question: the officers consent, governors may lose posts.
    w.scope.display.answers = std::deque<int>(20, 1);
    int ticked = -1, confirmed = -1, kept = -1, cost = -1, shownPoints = -1;
    bool refused = false, executable = false, executed = false;
    std::string caption;
    auto clickRuler = [&](CBushouListDlg* list) {
      const int at = list->GetListCtrl()->FindObject(w.ruler);
      ASSERT_GE(at, 0);
      const POINT p = RowPoint(*list->GetListCtrl(), at);
      backend_->Click(p.x, p.y);
    };
    // The dialog as the player sees it: its refresh delivered.
    auto settled = [](CMainCommandDlg* dlg) { return dlg && dlg->GetPendingFlags() == 0; };
    WhenReady({[&] {
             CMainCommandDlg* dlg = CommandDialog();
             if (!settled(dlg)) return false;
             ClickOn(dlg->GetDlgItem(row.chooseId)->m_hWnd);
             return true;
           },
           [&] {
             CBushouListDlg* list = Chooser();
             if (!list) return false;
             ClickOn(list->GetDlgItem(CListDlgBase::kCheckAllId)->m_hWnd);
             return true;
           },
           [&] {
             CBushouListDlg* list = Chooser();
             if (!list || list->GetCheckedCount() == 0) return false;
             ticked = list->GetCheckedCount();
             ClickOn(list->GetDlgItem(IDOK)->m_hWnd);
             return true;
           },
           [&] {
             // The chooser stands with its OK greyed: the choice costs more
             // than he has. He leaves himself out.
             if (CBushouListDlg* list = Chooser(); list && !list->GetDlgItem(IDOK)->IsWindowEnabled()) {
               refused = true;
               caption = TextOf(&list->GetCaptionStatic());
               clickRuler(list);
               return true;
             }
             if (!settled(CommandDialog())) return false;
             confirmed = ticked;
             return true;
           },
           [&] {
             if (!refused) return true;
             CBushouListDlg* list = Chooser();
             if (!list || list->GetCheckedCount() != ticked - 1) return false;
             confirmed = ticked - 1;
             ClickOn(list->GetDlgItem(IDOK)->m_hWnd);
             return true;
           },
           [&] {
             CMainCommandDlg* dlg = CommandDialog();
             if (!settled(dlg)) return false;
             kept = row.chosen(dlg).GetCount();
             std::sscanf(TextOf(dlg->GetDlgItem(CCityCommandDlg::kCostId)).c_str(), "%d/%d", &cost, &shownPoints);
             executable = dlg->GetExecuteButton().IsWindowEnabled() != FALSE;
             executed = executable && row.executes;
             ClickOn(executed ? dlg->GetExecuteButton().m_hWnd : dlg->GetDlgItem(IDCANCEL)->m_hWnd);
             return true;
           }});
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(row.id, &w.root, w.ruler, w.*row.city)));
    EXPECT_GE(ticked, 1);
    // All ticked, he among them, costs more than he has: the chooser keeps
    // it back and says why.
    EXPECT_EQ(refused, row.himself && 10 * ticked + 40 > row.points);
    EXPECT_EQ(kept, confirmed) << "what the chooser let through is what the dialog keeps";
    EXPECT_EQ(shownPoints, row.points);
    EXPECT_LE(cost, row.points) << "what the chooser let through he can pay (全選 ticked " << ticked << ")";
    if (row.executes) {
      EXPECT_TRUE(executed) << "what the chooser let through he can pay";
      EXPECT_EQ(executable, cost >= 1 && cost <= row.points) << "執行 for a choice he can pay, cost " << cost;
    }
    if (refused) {
      EXPECT_NE(caption.find("行動力不足"), std::string::npos) << "the chooser says why: " << caption;
    }
    if (executed) {
      EXPECT_EQ(w.ruler->GetActionPoints(), row.points - cost) << "the action takes what the dialog showed";
    }
  }
}

// 召集's chooser: the player ticks the first row (and may stretch the
// highlight down with Shift+Down), sorts by a header, then Shift+clicks
// three rows above where that officer now stands. The range takes his
// state, whoever the sort put in the row he was clicked in.
TEST_F(ChooserCost, ShiftRangeAfterASortTakesTheFirstClickedOfficersState) {
  CShownDocDisplay shown;
  CUseTwin<CDocDisplay> useDisplay(AppServices().display, shown);
  CUseTwin<CDocListChooser> useChooser(AppServices().listChooser, GameListChooser());
  for (int shiftDowns : {0, 2}) {
    SCOPED_TRACE(shiftDowns);
    cmdtest::World w;
    UsePlayerCommands();
    w.MakePlayer(w.ruler);
    // Six officers in H to summon.
    std::vector<CBushou*> officers{w.ruler, w.gunshi, w.homeGen};
    for (int id : {11, 12, 13}) officers.push_back(w.doc.MakeBushou(id, "E", STATUS_IPPAN, w.force, w.home));
    for (CBushou* b : officers) b->SetActionPoints(200);
    CBushou* first = nullptr;
    int at = -1, column = -1;
    std::vector<int> states;
    auto list = [] {
      CBushouListDlg* chooser = Chooser();
      return chooser ? chooser->GetListCtrl() : nullptr;
    };
    auto shiftKey = [&](int vk) {
      backend_->Key(VK_SHIFT, true);
      backend_->PressKey(vk);
      backend_->Key(VK_SHIFT, false);
    };
    WhenReady(
        {[&] {
           CMainCommandDlg* dlg = CommandDialog();
           if (!dlg || dlg->GetPendingFlags() != 0) return false;
           ClickOn(dlg->GetDlgItem(COfficerListDlg::kChooseId)->m_hWnd);
           return true;
         },
         [&] {
           CGameListCtrl* l = list();
           if (!l || l->GetItemCount() < 6) return false;
           // Strengths by the rows shown: by the strength column, the
           // most first, the first row goes last and the third first.
           for (int i = 0; i < l->GetItemCount(); ++i)
             static_cast<CBushou*>(l->GetRowObject(i))->SetSoldiersRaw(i == 0 ? 100 : i == 2 ? 9000 : 1000 + 100 * i);
           first = static_cast<CBushou*>(l->GetRowObject(0));
           const POINT p = RowPoint(*l, 0);
           backend_->Click(p.x, p.y);
           for (int k = 0; k < shiftDowns; ++k) shiftKey(VK_DOWN);
           return true;
         },
         [&] {
           CGameListCtrl* l = list();
           if (!l || l->GetRowState(0) != kRowChecked || l->GetNextItem(-1, LVNI_FOCUSED) != shiftDowns) return false;
           for (int c = 1; l->GetColumnIdAt(l->GetCurrentTab(), c) >= 0; ++c)
             if (l->GetColumnIdAt(l->GetCurrentTab(), c) == 31) column = c;
           if (column < 0) return true;
           const POINT p = HeaderPoint(*l, column);
           backend_->Click(p.x, p.y);
           return true;
         },
         [&] {
           CGameListCtrl* l = list();
           if (!l || column < 0) return column < 0;
           if (l->GetSortColumn() != column) return false;
           at = l->FindObject(first);
           if (at < 3) return true;
           const POINT p = RowPoint(*l, at - 3);
           backend_->Key(VK_SHIFT, true);
           backend_->Click(p.x, p.y);
           backend_->Key(VK_SHIFT, false);
           return true;
         },
         [&] {
           CGameListCtrl* l = list();
           if (l && at >= 3 && l->GetNextItem(-1, LVNI_FOCUSED) != at - 3) return false;
           if (l) {
             for (int i = 0; i < l->GetItemCount(); ++i) states.push_back(l->GetRowState(i));
             ClickOn(Chooser()->GetDlgItem(IDCANCEL)->m_hWnd);
           }
           return true;
         },
         [&] {
           CMainCommandDlg* dlg = CommandDialog();
           if (!dlg || Chooser()) return false;
           ClickOn(dlg->GetDlgItem(IDCANCEL)->m_hWnd);
           return true;
         }});
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33564, &w.root, w.ruler, w.city)));
    ASSERT_GE(column, 1) << "the strength column is shown";
    ASSERT_EQ(at, 5) << "the sort put the officer clicked first last";
    ASSERT_EQ(states.size(), officers.size());
    EXPECT_EQ(states, (std::vector<int>{1, 1, 2, 2, 2, 2}));
  }
}

}  // namespace
