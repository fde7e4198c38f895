// Visual-object menus on the main view: placement, button states, pop-ups,
// tips, closing and command forwarding.
#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "app/VOMenu.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "tests/app/ShellTestSupport.h"

namespace {

constexpr int kFrameImage = 8528;
constexpr int kButtonImage = 3543;

class CTestMenu : public CVOMenu {
 public:
  explicit CTestMenu(int placement) : m_info{kFrameImage, placement, 2, m_buttons} {}
  const VOMenuFrameInfo* GetFrameInfo() override { return &m_info; }
  const VOMenuPopup* GetPopup(int id) override {
    if (id == 33203) return &m_popup;
    if (id == 40001) return &m_emptyPopup;
    return nullptr;
  }
  BOOL OnCommand(int id) override {
    commands.push_back(id);
    return CVOMenu::OnCommand(id);
  }
  CDIB* GetTipImage(int) override { return CreateBlankDIB16(100, 20, RGB(255, 255, 0)); }

  VOMenuButton m_buttons[2] = {{kButtonImage, 33203, 10, 10}, {kButtonImage, 40000, 10, 40}};
  VOMenuButton m_popupItems[1] = {{kButtonImage, 33301, 0, 0}};
  VOMenuPopup m_popup{-1, 0, 200, 0, 1, m_popupItems};
  VOMenuPopup m_emptyPopup{kFrameImage, 0, 0, 0, 0, nullptr};
  VOMenuFrameInfo m_info;
  std::vector<int> commands;
};

using VOMenus = ShellTest;

TEST_F(VOMenus, PlacesButtonsPopupsAndTipsAndClosesOnlyItsOwn) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CTavoVOMenuView)));
  auto* view = dynamic_cast<CTavoVOMenuView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  SIZE frame{0, 0};
  GetImageSize(&frame, kFrameImage);
  ASSERT_GT(frame.cx, 0);

  CTestMenu centred(0x24), corner(0x100);
  ASSERT_TRUE(centred.Open());
  ASSERT_TRUE(corner.Open());
  CMenuVOList& list = view->GetMenuList();
  std::vector<CMenuVO*> frames, buttons;
  for (POSITION p = list.GetHeadPosition(); p;) {
    auto* o = dynamic_cast<CMenuVO*>(list.GetNext(p));
    if (o && o->m_pMenu == &centred) (o->m_itemId == -1 ? frames : buttons).push_back(o);
  }
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_EQ(buttons.size(), 2u);
  RECT r;
  frames[0]->GetRect(&r);
  EXPECT_EQ(r.left, (800 - frame.cx) / 2);
  EXPECT_EQ(r.top, 600 - frame.cy);
  buttons[0]->GetRect(&r);
  EXPECT_EQ(r.left, (800 - frame.cx) / 2 + 10);
  EXPECT_EQ(buttons[0]->GetPhase(), 0);                   // the settings command is there
  EXPECT_EQ(buttons[1]->GetPhase(), CMenuVO::kDisabled);  // an unknown one shows its fourth state
  int enabled = -1;
  CString text;
  EXPECT_TRUE(app_->GetTavoDoc()->GetCachedCommandState(40000, enabled, text));
  EXPECT_EQ(enabled, 0);

  const int before = list.GetCount();
  EXPECT_FALSE(centred.OpenPopup(40001, POINT{0, 0}));  // no items: not even the frame
  EXPECT_EQ(list.GetCount(), before);
  EXPECT_TRUE(centred.OpenPopup(33203, POINT{100, 100}));  // (300, 100)
  EXPECT_EQ(list.GetCount(), before + 1);

  EXPECT_TRUE(centred.ShowTip(7, POINT{760, 10}));
  CMenuVO* tip = list.FindTip();
  ASSERT_NE(tip, nullptr);
  tip->GetRect(&r);
  EXPECT_EQ(r.left, 700);  // pulled back inside the 800-wide view
  EXPECT_EQ(r.top, 26);

  centred.Close();
  for (POSITION p = list.GetHeadPosition(); p;) {
    auto* o = dynamic_cast<CMenuVO*>(list.GetNext(p));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_pMenu, &corner);
  }
  EXPECT_EQ(list.GetCount(), 3);
  corner.Close();

  EXPECT_FALSE(corner.OnCommand(1));
  EXPECT_TRUE(corner.OnCommand(33205));  // the exit command: the game asks first
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
}

TEST_F(VOMenus, PressOpensReleaseOnAPopupItemActivatesRightClickCloses) {
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CTavoVOMenuView)));
  auto* view = dynamic_cast<CTavoVOMenuView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  CTestMenu menu(0);
  ASSERT_TRUE(menu.Open());
  view->EnableMenus();
  CMenuVOList& list = view->GetMenuList();
  SIZE button{0, 0};
  GetImageSize(&button, kButtonImage);
  const int bw = button.cx / 4, bh = button.cy;
  auto click = [&](UINT message, int x, int y) { view->SendMessage(message, MK_LBUTTON, MAKELPARAM(x, y)); };

  // The settings button opens its pop-up; the pop-up item lies 200 pixels
  // right of the button.
  click(WM_LBUTTONDOWN, 10 + bw / 2, 10 + bh / 2);
  CMenuVO* open = list.FindSelectedPanelItem();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->m_itemId, 33203);
  EXPECT_EQ(list.GetCount(), 4);  // frame, two buttons, one pop-up item

  // Releasing over the panel item that opened pop-ups activates nothing.
  click(WM_LBUTTONUP, 10 + bw / 2, 10 + bh / 2);
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_TRUE(menu.commands.empty());

  // A right click closes the open item.
  view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 300));
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr);
  EXPECT_EQ(list.GetCount(), 3);

  // Open again, press and release on the pop-up item: its command runs and
  // the menus close.
  click(WM_LBUTTONDOWN, 10 + bw / 2, 10 + bh / 2);
  ASSERT_EQ(list.GetCount(), 4);
  click(WM_LBUTTONDOWN, 210 + bw / 2, 10 + bh / 2);
  click(WM_LBUTTONUP, 210 + bw / 2, 10 + bh / 2);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr);
  EXPECT_EQ(menu.commands, (std::vector<int>{33301}));

  // A greyed button does nothing.
  click(WM_LBUTTONDOWN, 10 + bw / 2, 40 + bh / 2);
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr);
  EXPECT_EQ(view->DisableMenus(), nullptr);
  menu.Close();
  EXPECT_EQ(list.GetCount(), 0);
}

// Two bars side by side, as the command panel and the function panel of
// the main map: each button opens a pop-up of one item.
class CBarMenu : public CVOMenu {
 public:
  explicit CBarMenu(int x) : m_info{kFrameImage, 0, 2, m_buttons} {
    m_buttons[0] = {kButtonImage, 33203, x, 10};
    m_buttons[1] = {kButtonImage, 33302, x, 60};
  }
  const VOMenuFrameInfo* GetFrameInfo() override { return &m_info; }
  const VOMenuPopup* GetPopup(int id) override {
    for (int i = 0; i < 2; ++i)
      if (id == m_buttons[i].commandId) return &m_popups[i];
    return nullptr;
  }
  BOOL GetItemState(int, int) override { return TRUE; }

  VOMenuButton m_buttons[2];
  VOMenuButton m_popupItems[1] = {{kButtonImage, 33301, 0, 0}};
  VOMenuPopup m_popups[2] = {{-1, 0, 200, 0, 1, m_popupItems}, {-1, 0, 200, 0, 1, m_popupItems}};
  VOMenuFrameInfo m_info;
};

// A title that waits for ever: the main sequence stops there, and the
// logo that follows the start-up's end never comes over the menus' view to
// take the keys and the clicks.
class CParkedTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
};

// The player's next command is never lost to a menu left open: Escape
// closes it, a press on a button of the other bar opens that one, and a
// press on a button the pointer opened on its way keeps it open.
TEST_F(VOMenus, EscapeClosesAndAPressOnAnotherBarButtonOpensThatOne) {
  phases_->Add(SequencePhase::Title, [](CTask* parent) -> CTask* { return new CParkedTitle(parent); });
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([] { return !GetPhaseLog().empty(); }, 5000));  // the movie's stand-in, then the title
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CTavoVOMenuView)));
  auto* view = dynamic_cast<CTavoVOMenuView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  CBarMenu left(10), right(500);
  ASSERT_TRUE(left.Open());
  ASSERT_TRUE(right.Open());
  view->EnableMenus();
  CMenuVOList& list = view->GetMenuList();
  SIZE button{0, 0};
  GetImageSize(&button, kButtonImage);
  const int bw = button.cx / 4, bh = button.cy;
  // The player's input as the backend delivers it: the pointer comes to
  // the button, then presses and lets go, as a click (a click of its own:
  // the double-click time is waited out on the virtual clock); keys go to
  // the window with the focus.
  auto deliver = [&] { RunUntil([] { return false; }, 800); };
  auto screen = [&](int x, int y) {
    POINT p{x, y};
    view->ClientToScreen(&p);
    return p;
  };
  auto press = [&](int x, int y, int dx = 0) {
    deliver();  // the player clicks what the screen shows
    const POINT at = screen(x + bw / 2 + dx, y + bh / 2);
    backend_->MouseMove(at.x, at.y);
    backend_->Click(at.x, at.y);
    deliver();
  };
  auto openId = [&](CBarMenu& m) {
    CMenuVO* open = list.FindSelectedPanelItem();
    return open && open->m_pMenu == &m ? open->m_itemId : 0;
  };

  press(10, 10);
  ASSERT_EQ(openId(left), 33203);
  backend_->PressKey(VK_ESCAPE);
  deliver();
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr) << "Escape closes the open menu";

  press(10, 10);
  ASSERT_EQ(openId(left), 33203);
  press(500, 10);
  EXPECT_EQ(openId(right), 33203) << "a press on the other bar's button opens it";

  // Along one bar the pointer opens the button it passes onto; the press
  // that follows on that button keeps it open, and a second press closes it.
  press(500, 60);
  EXPECT_EQ(openId(right), 33302);
  // The frame keeps where the pointer is while the menu holds the moves:
  // a box opened at the mouse opens there.
  const POINT inside = screen(500 + bw / 2 + 3, 60 + bh / 2 + 2);
  backend_->MouseMove(inside.x, inside.y);
  deliver();
  const POINT kept = app_->GetMainFrame()->GetLastMousePos();
  EXPECT_EQ(kept.x, inside.x);
  EXPECT_EQ(kept.y, inside.y);
  press(500, 60);
  EXPECT_EQ(list.FindSelectedPanelItem(), nullptr);
  left.Close();
  right.Close();
}

// A button without pop-ups acts on the release of its own press only: one
// pressed and let go elsewhere is not acted on by a later release that
// another press began off the menus.
TEST_F(VOMenus, AButtonWithoutPopUpsActsOnlyOnTheReleaseOfItsOwnPress) {
  phases_->Add(SequencePhase::Title, [](CTask* parent) -> CTask* { return new CParkedTitle(parent); });
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([] { return !GetPhaseLog().empty(); }, 5000));
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CTavoVOMenuView)));
  auto* view = dynamic_cast<CTavoVOMenuView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  struct CActionMenu : CTestMenu {
    CActionMenu() : CTestMenu(0) {}
    BOOL GetItemState(int, int) override { return TRUE; }
  } menu;
  ASSERT_TRUE(menu.Open());
  view->EnableMenus();
  SIZE button{0, 0};
  GetImageSize(&button, kButtonImage);
  POINT action{10 + button.cx / 8, 40 + button.cy / 2}, away{400, 300};
  view->ClientToScreen(&action);
  view->ClientToScreen(&away);
  auto gesture = [&](POINT from, POINT to) {
    backend_->MouseMove(from.x, from.y);
    backend_->MouseButton(1, true, from.x, from.y);
    backend_->MouseMove(to.x, to.y);
    backend_->MouseButton(1, false, to.x, to.y);
    RunUntil([] { return false; }, 800);
  };
  gesture(action, away);
  gesture(away, action);
  EXPECT_TRUE(menu.commands.empty());
  gesture(action, action);
  EXPECT_EQ(menu.commands, (std::vector<int>{40000}));
  menu.Close();
}

// A pop-up item runs its command on the release of a press the view took:
// a press on a window over the view (an information window), dragged onto
// the item and released there, runs nothing.
TEST_F(VOMenus, AReleaseOnAPopupItemWithoutItsPressRunsNothing) {
  phases_->Add(SequencePhase::Title, [](CTask* parent) -> CTask* { return new CParkedTitle(parent); });
  ASSERT_TRUE(Start({"/MW", "/M800"}));
  ASSERT_TRUE(RunUntil([] { return !GetPhaseLog().empty(); }, 5000));  // parked at the title
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CTavoVOMenuView)));
  auto* view = dynamic_cast<CTavoVOMenuView*>(app_->GetTavoDoc()->GetMainView());
  ASSERT_NE(view, nullptr);
  CTestMenu menu(0);
  ASSERT_TRUE(menu.Open());
  view->EnableMenus();
  HWND window = ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 400, 400, 50, 50, view->m_hWnd,
                                 nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  RunUntil([] { return false; }, 20);
  SIZE button{0, 0};
  GetImageSize(&button, kButtonImage);
  auto at = [&](int x, int y) {
    POINT p{x, y};
    view->ClientToScreen(&p);
    return p;
  };
  const POINT bar = at(10 + button.cx / 8, 10 + button.cy / 2), item = at(210 + button.cx / 8, 10 + button.cy / 2),
              over = at(420, 420);
  backend_->Click(bar.x, bar.y);  // opens the pop-up
  RunUntil([] { return false; }, 20);
  ASSERT_NE(view->GetMenuList().FindSelectedPanelItem(), nullptr);
  backend_->MouseButton(1, true, over.x, over.y);
  backend_->MouseMove(item.x, item.y);
  backend_->MouseButton(1, false, item.x, item.y);
  RunUntil([] { return false; }, 20);
  EXPECT_TRUE(menu.commands.empty());
  backend_->Advance(600);
  backend_->Click(item.x, item.y);
  RunUntil([] { return false; }, 20);
  EXPECT_EQ(menu.commands, (std::vector<int>{33301}));
  ::DestroyWindow(window);
  menu.Close();
}

}  // namespace
