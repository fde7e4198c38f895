// Visual-object menus on the main view: placement, button states, pop-ups,
// tips, closing and command forwarding.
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
  CDIB* GetTipImage(int) override { return CreateBlankDIB16(100, 20, RGB(255, 255, 0)); }

  VOMenuButton m_buttons[2] = {{kButtonImage, 33203, 10, 10}, {kButtonImage, 40000, 10, 40}};
  VOMenuButton m_popupItems[1] = {{kButtonImage, 33301, 0, 0}};
  VOMenuPopup m_popup{-1, 0, 5, 5, 1, m_popupItems};
  VOMenuPopup m_emptyPopup{kFrameImage, 0, 0, 0, 0, nullptr};
  VOMenuFrameInfo m_info;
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
  EXPECT_TRUE(centred.OpenPopup(33203, POINT{100, 100}));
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

}  // namespace
