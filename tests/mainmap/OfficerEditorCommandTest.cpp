// The system menu's editors in the running program: command 33311 opens
// the editor's officer list, the chosen officer's editor, and marks the
// game changed; 33312 runs the city editor on the editor's city list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "editor/BushouEditDlg.h"
#include "editor/EditListDlgs.h"
#include "editor/EditSubDlgs.h"
#include "editor/OfficerEditors.h"
#include "engine/MessageManager.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapServices.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/TestServices.h"
#include "turn/TurnDisplay.h"
#include "ui/ToshiEditDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"

namespace {

// A step that answers false is tried again at the next tick; the steps run
// from a thread timer, inside the editor's modal loops.
std::vector<std::function<bool()>> g_editorSteps;
std::size_t g_editorStep = 0;
UINT_PTR g_editorTimer = 0;
void RunEditorStep(HWND, UINT, UINT_PTR, DWORD) {
  if (g_editorStep < g_editorSteps.size() && g_editorSteps[g_editorStep]()) ++g_editorStep;
  if (g_editorStep >= g_editorSteps.size()) ::KillTimer(nullptr, g_editorTimer);
}
template <class T>
T* ActiveDialog() {
  return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
}

class OfficerEditorCommandTest : public ShellTest {
 protected:
  // The data editors, as the game's main map has them.
  CUseTwin<CPlayerEditors> useEditors_{MainMapServices().editors, GamePlayerEditors()};
  void SetUp() override {
    ShellTest::SetUp();
    // The game's dialogs, as the program wires them before it starts.
    UseGameDialogs();
    RegisterEditorTemplates();
    ASSERT_TRUE(Start({"/MW", "/M800"}));
    doc_ = app_->GetTavoDoc();
    RunUntil([] { return false; }, 100);
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
    for (int i = 0; i < 620 && !officer_; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (IsValidBushou(b) && b->IsTaishu() && IsValidBushou(b->GetKunshu()->GetRuler())) officer_ = b;
    }
    ASSERT_NE(officer_, nullptr);
    officer_->TakePlayerSlot(0);
    officer_->SetPlayerIndex(0);
    doc_->SetCurrentBushou(officer_);
    root_ = std::make_unique<mainmaptest::CStrategyRoot>(doc_);
    root_->strategy = strategy_ = new CPlayerStrategy(root_.get(), officer_);
    root_->Step();
    root_->Step();
  }
  void TearDown() override {
    ::KillTimer(nullptr, g_editorTimer);
    root_.reset();
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  void Click(CWnd* dlg, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(dlg->m_hWnd, id), &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void ClickFirstRow(CGameListCtrl* ctrl) {
    CRect r;
    ctrl->GetItemRect(0, &r, LVIR_LABEL);
    ctrl->ClientToScreen(&r);
    backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
  }
  void Steps(std::vector<std::function<bool()>> steps) {
    g_editorSteps = std::move(steps);
    g_editorStep = 0;
    g_editorTimer = ::SetTimer(nullptr, 0, 100, &RunEditorStep);
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CBushou* officer_ = nullptr;
  std::unique_ptr<mainmaptest::CStrategyRoot> root_;
  CPlayerStrategy* strategy_ = nullptr;
};

TEST_F(OfficerEditorCommandTest, TheOfficerEditorChangesTheChosenOfficersWarAndMarksTheGameChanged) {
  doc_->SetModifiedFlag(FALSE);
  CBushou* chosen = nullptr;
  CString caption;
  Steps({[&] {
           auto* list = ActiveDialog<CEditBushouListDlg>();
           if (!list) return false;
           list->GetCaptionStatic().GetWindowText(caption);
           chosen = static_cast<CBushou*>(list->GetListCtrl()->GetRowObject(0));
           ClickFirstRow(list->GetListCtrl());
           return true;
         },
         [&] {
           auto* edit = ActiveDialog<CEditBushouDlg>();
           if (!edit) return false;
           edit->GetSlider(CEditBushouDlg::kWar).SetPos(3);
           Click(edit, IDOK);
           return true;
         },
         [&] {
           auto* list = ActiveDialog<CEditBushouListDlg>();
           if (!list) return false;
           backend_->PressKey(VK_ESCAPE);
           return true;
         }});
  root_->SendParam(33311);
  EXPECT_EQ(g_editorStep, 3u);
  EXPECT_STREQ(caption, GetMessageText(42025, 0));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetBaseWar(), 3);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(strategy_->GetState(), 1001);
}

// The command panel over the map shows the city's soldiers; an officer's
// soldiers changed in the editor show there as soon as the list closes,
// not only after another city has been shown and this one again.
TEST_F(OfficerEditorCommandTest, TheCityPanelShowsTheSoldiersTheEditorGaveAtOnce) {
  CUseTwin useParts(MainMapServices().parts, GameMainMapParts());  // the panels the game shows
  CMainMapView* view = CMainMapView::Shown();
  ASSERT_NE(view, nullptr);
  view->ReopenCommandPanel(1, 1);
  ASSERT_NE(view->GetCommandPanel(), nullptr);
  CBushou* chosen = nullptr;
  int before = -1;
  Steps({[&] {
           auto* list = ActiveDialog<CEditBushouListDlg>();
           if (!list) return false;
           chosen = static_cast<CBushou*>(list->GetListCtrl()->GetRowObject(0));
           // The map under the list shows his city.
           if (IsValidBushou(chosen) && chosen->IsServing()) {
             view->FocusCity(chosen->GetToshi());
             before = chosen->GetToshi()->GetSoldiers();
           }
           ClickFirstRow(list->GetListCtrl());
           return true;
         },
         [&] {
           auto* edit = ActiveDialog<CEditBushouDlg>();
           if (!edit) return false;
           edit->GetSlider(CEditBushouDlg::kSoldiers).SetPos(chosen->GetSoldiers() > 100 ? 100 : 1000);
           Click(edit, IDOK);
           return true;
         },
         [&] {
           auto* list = ActiveDialog<CEditBushouListDlg>();
           if (!list) return false;
           backend_->PressKey(VK_ESCAPE);
           return true;
         }});
  root_->SendParam(33311);
  ASSERT_EQ(g_editorStep, 3u);
  ASSERT_TRUE(IsValidBushou(chosen) && chosen->IsServing()) << "the list's first officer serves a city";
  CToshi* city = chosen->GetToshi();
  ASSERT_NE(city->GetSoldiers(), before);
  // The figure the panel shows, against the one it would draw now.
  CVOMenu* panel = view->GetCommandPanel();
  ASSERT_NE(panel, nullptr);
  CMenuVO* soldiers = nullptr;
  CObList items;
  view->GetMenuList().FindByFlags(&items, 0, 3);
  for (POSITION p = items.GetHeadPosition(); p && !soldiers;)
    if (auto* i = dynamic_cast<CMenuVO*>(items.GetNext(p)); i && i->m_pMenu == panel && i->m_itemId == 1213)
      soldiers = i;
  ASSERT_NE(soldiers, nullptr);
  ASSERT_NE(soldiers->GetImage(), nullptr);
  std::unique_ptr<CDIB> now(panel->GetItemImage(1213));
  ASSERT_NE(now, nullptr);
  const CDIB* shown = soldiers->GetImage();
  ASSERT_EQ(shown->GetImageSize(), now->GetImageSize());
  EXPECT_EQ(std::memcmp(shown->GetBits(), now->GetBits(), now->GetImageSize()), 0)
      << "the panel still shows " << before << " soldiers, not " << city->GetSoldiers();
}

TEST_F(OfficerEditorCommandTest, TheCityEditorRunsOnTheEditorsCityList) {
  bool shown = false;
  Steps({[&] {
           auto* list = ActiveDialog<CEditToshiListDlg>();
           if (!list) return false;
           shown = list->GetListCtrl()->GetTabCount(FALSE) == 3;
           backend_->PressKey(VK_ESCAPE);
           return true;
         }});
  root_->SendParam(33312);
  EXPECT_TRUE(shown);
}

}  // namespace
