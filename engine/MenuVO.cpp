/*
 * Sorts menu objects by their depth and keeps a second list of them beside the general list of
 * visual objects. Add, Remove and RemoveAll update m_menus and then call the base list, so the hit
 * test, the searches and the bulk removals can walk menu objects alone and cast without a check.
 * Depth decides what an object is and whether it can be picked; phase decides its state, and
 * SetDepthFromPhase carries a panel item's phase over into its depth.
 */
#include "engine/MenuVO.h"

#include <vector>

#include "engine/Sprite.h"

IMPLEMENT_DYNCREATE(CMenuVO, CVisualObject)
IMPLEMENT_DYNAMIC(CMenuVONotify, CVOViewNotify)

// ------------------------------------------------------------------- CMenuVO

bool CMenuVO::IsPanelObject() const {
  const int z = GetZ();
  return z == kRaisedPanelFrame || z == kPanelFrame || z == kPanelButton ||
         (z >= kPanelItem && z <= kPanelItemSelected);
}

bool CMenuVO::IsPopupObject() const { return GetZ() == kPopupFrame || GetZ() == kPopupItem; }

bool CMenuVO::IsSelectable() const {
  // The range runs from popup items through the three panel item layers; frames and the tip fall
  // outside it. Phase is not looked at, so a disabled item still counts as selectable.
  const int z = GetZ();
  return z == kPanelButton || (z >= kPopupItem && z <= kPanelItemSelected);
}

void CMenuVO::SetDepthFromPhase() {
  // Buttons keep their layer. Anything else ends in a panel item layer, normal and disabled alike
  // in kPanelItem, so a popup item passed here would stop being a popup object.
  if (GetZ() == kPanelButton) return;
  int depth = kPanelItem;
  if (GetPhase() == kSelected)
    depth = kPanelItemSelected;
  else if (GetPhase() == kHighlighted)
    depth = kPanelItemHighlighted;
  if (depth != GetZ()) SetZ(depth);
}

void CMenuVO::NotifyOwner(int a, int b, int c) {
  if (auto* owner = DYNAMIC_DOWNCAST(CMenuVONotify, m_pOwner)) owner->OnVOEvent(this, a, b, c);
}

// --------------------------------------------------------------- CMenuVOList

int CMenuVOList::Add(CVisualObject* object) {
  TrackAdd<CMenuVO>(m_menus, object);
  return CAnimationVOList::Add(object);
}

CVisualObject* CMenuVOList::Remove(CVisualObject* object, bool deleteIt) {
  // Untracked first, because the base call may delete the object and m_menus must not keep its
  // pointer.
  TrackRemove<CMenuVO>(m_menus, object);
  return CAnimationVOList::Remove(object, deleteIt);
}

void CMenuVOList::RemoveAll(bool deleteThem) {
  m_menus.RemoveAll();
  CAnimationVOList::RemoveAll(deleteThem);
}

CMenuVO* CMenuVOList::HitTestMenu(POINT point, bool withOthers) {
  CMenuVO* result = nullptr;
  int bestDepth = 0;
  // True while the best hit so far touched only a rectangle, not a visible pixel.
  bool rectOnly = true;
  for (POSITION pos = m_menus.GetHeadPosition(); pos;) {
    auto* o = static_cast<CMenuVO*>(m_menus.GetNext(pos));
    if (!o->IsSelectable()) {
      // Frames and tips compete by depth only until a selectable object is hit; the first such hit
      // replaces them whatever its depth.
      if (withOthers && (!result || !result->IsSelectable()) && o->HitTest(point.x, point.y) && o->GetZ() > bestDepth) {
        result = o;
        bestDepth = o->GetZ();
        rectOnly = true;
      }
      continue;
    }
    if (!o->HitTest(point.x, point.y)) continue;
    // Menu sprites test their rectangle only; ask once for the pixel.
    bool pixelHit = false;
    if (auto* sprite = dynamic_cast<CSprite*>(o->GetImage())) {
      const bool old = sprite->m_pixelHitTest;
      sprite->m_pixelHitTest = true;
      pixelHit = o->HitTest(point.x, point.y);
      sprite->m_pixelHitTest = old;
    }
    // A rectangle-only best gives way to a pixel hit, a highlighted object or a deeper one. A
    // pixel-hit best gives way only to a deeper pixel hit, so at equal depth the earlier one
    // stays.
    bool take;
    if (!result || !result->IsSelectable())
      take = true;
    else if (rectOnly)
      take = pixelHit || o->GetPhase() == CMenuVO::kHighlighted || o->GetZ() > bestDepth;
    else
      take = pixelHit && o->GetZ() > bestDepth;
    if (take) {
      result = o;
      bestDepth = o->GetZ();
      rectOnly = !pixelHit;
    }
  }
  return result;
}

template <class Test>
void CMenuVOList::RemoveMenus(Test test) {
  // Collected first, since Remove changes the list being walked.
  std::vector<CMenuVO*> doomed;
  for (POSITION pos = m_menus.GetHeadPosition(); pos;) {
    auto* o = static_cast<CMenuVO*>(m_menus.GetNext(pos));
    if (test(o)) doomed.push_back(o);
  }
  for (CMenuVO* o : doomed) Remove(o, true);
}

template <class Test>
CMenuVO* CMenuVOList::FindLast(Test test) {
  CMenuVO* found = nullptr;
  for (POSITION pos = m_menus.GetHeadPosition(); pos;) {
    auto* o = static_cast<CMenuVO*>(m_menus.GetNext(pos));
    if (test(o)) found = o;
  }
  return found;
}

void CMenuVOList::RemovePopupItems() {
  RemoveMenus([](CMenuVO* o) { return o->IsPopupObject(); });
}

void CMenuVOList::RemoveByOwner(CVOMenu* menu) {
  RemoveMenus([menu](CMenuVO* o) { return o->m_pMenu == menu; });
}

void CMenuVOList::MoveAll(POINT delta) {
  for (POSITION pos = m_menus.GetHeadPosition(); pos;) {
    auto* o = static_cast<CMenuVO*>(m_menus.GetNext(pos));
    o->SetPosition(o->GetX() + delta.x, o->GetY() + delta.y);
  }
}

void CMenuVOList::RemoveNonMenuObjects() {
  // Walks the base list, as m_menus does not hold the objects wanted here.
  std::vector<CVisualObject*> doomed;
  for (POSITION pos = GetHeadPosition(); pos;) {
    CVisualObject* o = GetNext(pos);
    if (!dynamic_cast<CMenuVO*>(o)) doomed.push_back(o);
  }
  for (CVisualObject* o : doomed) Remove(o, true);
}

CMenuVO* CMenuVOList::FindSelectedPanelItem() {
  return FindLast(
      [](CMenuVO* o) { return o->IsPanelObject() && o->IsSelectable() && o->GetPhase() == CMenuVO::kSelected; });
}

CMenuVO* CMenuVOList::FindSelectedPopupItem() {
  return FindLast(
      [](CMenuVO* o) { return o->IsPopupObject() && o->IsSelectable() && o->GetPhase() == CMenuVO::kSelected; });
}

CMenuVO* CMenuVOList::FindHighlighted() {
  return FindLast([](CMenuVO* o) { return o->IsSelectable() && o->GetPhase() == CMenuVO::kHighlighted; });
}

CMenuVO* CMenuVOList::FindTip() {
  return FindLast([](CMenuVO* o) { return o->GetZ() == CMenuVO::kTip; });
}
