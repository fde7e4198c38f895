// Menu objects: states as phases, layers as depths, and the hit test that
// prefers a visible pixel over a transparent corner.
#include <gtest/gtest.h>

#include "engine/MenuVO.h"
#include "tests/support/VisualTestUtil.h"

namespace {
using namespace votest;

// Sets up a heap object completely before it joins the list, and returns the pointer so that a
// test can compare it with what a search finds.
CMenuVO* Item(CMenuVOList& list, int depth, int phase, CSprite* sprite, int x = 0, int y = 0) {
  auto* o = new CMenuVO;
  sprite->m_pixelHitTest = false;  // menu sprites test their rectangle
  o->SetImage(sprite);
  o->SetPhase(phase);
  o->SetZ(depth);
  o->SetPosition(x, y);
  list.Add(o);
  return o;
}

// Two tables: the first sorts depths into panel, popup and selectable, the second gives the depth
// that each phase leads to.
TEST(MenuVO, LayersAndStates) {
  const struct {
    int depth;
    bool panel, popup, selectable;
  } layers[] = {
      {CMenuVO::kRaisedPanelFrame, true, false, false}, {CMenuVO::kPanelFrame, true, false, false},
      {CMenuVO::kPanelButton, true, false, true},       {CMenuVO::kPopupFrame, false, true, false},
      {CMenuVO::kPopupItem, false, true, true},         {CMenuVO::kPanelItem, true, false, true},
      {CMenuVO::kPanelItemSelected, true, false, true}, {CMenuVO::kTip, false, false, false},
  };
  for (const auto& l : layers) {
    CMenuVO o;
    o.SetZ(l.depth);
    EXPECT_EQ(o.IsPanelObject(), l.panel) << std::hex << l.depth;
    EXPECT_EQ(o.IsPopupObject(), l.popup) << std::hex << l.depth;
    EXPECT_EQ(o.IsSelectable(), l.selectable) << std::hex << l.depth;
  }
  CMenuVO item;
  item.SetImage(Phased(4, 4, {0, 0, 0, 0}));
  item.SetZ(CMenuVO::kPanelItemSelected);
  const struct {
    int phase, depth;
  } states[] = {{3, CMenuVO::kPanelItem},
                {1, CMenuVO::kPanelItemSelected},
                {2, CMenuVO::kPanelItemHighlighted},
                {0, CMenuVO::kPanelItem}};
  // The item starts at kPanelItemSelected, so the first row shows phase 3 moving it back. Phases 3
  // and 0 share kPanelItem: the depth can't tell a disabled item from a normal one, which is why
  // IsEnabled is checked by phase below.
  for (const auto& s : states) {
    item.SetPhase(s.phase);
    item.SetDepthFromPhase();
    EXPECT_EQ(item.GetZ(), s.depth) << "phase " << s.phase;
  }
  EXPECT_TRUE(item.IsEnabled());
  item.SetPhase(3);
  EXPECT_FALSE(item.IsEnabled());
  // A button's depth is outside the phase mapping, so SetDepthFromPhase must leave it alone.
  CMenuVO button;
  button.SetZ(CMenuVO::kPanelButton);
  button.SetDepthFromPhase();
  EXPECT_EQ(button.GetZ(), CMenuVO::kPanelButton);
}

TEST(MenuVOList, HitTestPrefersVisiblePixels) {
  CMenuVOList list;
  // The deeper button's left half is transparent; the other lies under it.
  CMenuVO* under = Item(list, CMenuVO::kPanelButton, 0, SpriteWithHole(20, 10, RGB(0, 0, 255), RECT{0, 0, 0, 0}));
  CMenuVO* over =
      Item(list, CMenuVO::kPanelItemSelected, 0, SpriteWithHole(20, 10, RGB(0, 255, 0), RECT{0, 0, 10, 10}));
  // Both rectangles cover x 0 to 19. At x = 3 `over` has its hole (x 0 to 9), so the visible pixel
  // of `under` wins despite the lower layer; at x = 15 both are visible and the layer decides.
  EXPECT_EQ(list.HitTestMenu(POINT{3, 3}, false), under);  // only the rectangle of `over` is there
  EXPECT_EQ(list.HitTestMenu(POINT{15, 3}, false), over);
  EXPECT_FALSE(dynamic_cast<CSprite*>(over->GetImage())->m_pixelHitTest);  // switched back off

  CMenuVO* frame = Item(list, CMenuVO::kPanelFrame, 0, SpriteWithHole(50, 50, RGB(9, 9, 9), RECT{0, 0, 0, 0}));
  // (40, 40) lies outside both 20 x 10 buttons and inside the 50 x 50 frame. A frame isn't
  // selectable, so it is found only when the second argument is true, and then only if no
  // selectable object is hit.
  EXPECT_EQ(list.HitTestMenu(POINT{40, 40}, false), nullptr);
  EXPECT_EQ(list.HitTestMenu(POINT{40, 40}, true), frame);
  EXPECT_EQ(list.HitTestMenu(POINT{15, 3}, true), over);  // a selectable hit beats the frame
  list.RemoveAll(true);
}

TEST(MenuVOList, SearchesRemovalsAndMoves) {
  CMenuVOList list;
  auto sprite = [] { return SpriteWithHole(4, 4, RGB(1, 2, 3), RECT{0, 0, 0, 0}); };
  CMenuVO* panelSel = Item(list, CMenuVO::kPanelItemSelected, 1, sprite());
  Item(list, CMenuVO::kPopupFrame, 0, sprite());
  CMenuVO* popupSel = Item(list, CMenuVO::kPopupItem, 1, sprite());
  CMenuVO* lit = Item(list, CMenuVO::kPanelItemHighlighted, 2, sprite());
  CMenuVO* tip = Item(list, CMenuVO::kTip, 0, sprite());
  auto* plain = new CVisualObject;
  list.Add(plain);
  int marker;
  // The address of an int serves purely as an owner's identity. There is no CVOMenu behind it, so
  // it may be compared but not followed.
  auto* mine = reinterpret_cast<CVOMenu*>(&marker);
  lit->m_pMenu = mine;

  EXPECT_EQ(list.FindSelectedPanelItem(), panelSel);
  EXPECT_EQ(list.FindSelectedPopupItem(), popupSel);
  EXPECT_EQ(list.FindHighlighted(), lit);
  EXPECT_EQ(list.FindTip(), tip);
  // Seven lines of setup give six objects, but `plain` is no menu object and is left out of this
  // count.
  EXPECT_EQ(list.GetMenuCount(), 5);

  list.MoveAll(POINT{5, 7});
  EXPECT_EQ(tip->GetX(), 5);
  EXPECT_EQ(plain->GetX(), 0);  // only menu objects move

  list.RemovePopupItems();
  // The popup frame and the popup item go, 5 - 2 = 3.
  EXPECT_EQ(list.GetMenuCount(), 3);
  EXPECT_EQ(list.FindSelectedPopupItem(), nullptr);
  EXPECT_EQ(list.FindTip(), tip);  // panel items, frames and the tip stay
  list.RemoveByOwner(mine);
  EXPECT_EQ(list.FindHighlighted(), nullptr);
  list.RemoveNonMenuObjects();
  // GetCount takes in objects of both kinds. With `lit` removed by its owner and `plain` as a
  // non-menu object, panelSel and the tip remain.
  EXPECT_EQ(list.GetCount(), 2);
  list.RemoveAll(true);
  EXPECT_EQ(list.GetMenuCount(), 0);
}

}  // namespace
