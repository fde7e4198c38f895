#pragma once
// The command panels are made of menu objects: frames, buttons, pop-up items
// and a tip. A menu object's phase is its state and its depth is a layer
// code saying what kind of object it is.
#include "engine/AnimationVO.h"

class CVOMenu;

class CMenuVO : public CVisualObject {
  DECLARE_DYNCREATE(CMenuVO)
 public:
  // Phases (states).
  static constexpr int kNormal = 0;
  static constexpr int kSelected = 1;
  static constexpr int kHighlighted = 2;
  static constexpr int kDisabled = 3;
  // Depths (layers).
  static constexpr int kRaisedPanelFrame = 0x7FFFFFEE;
  static constexpr int kPanelFrame = 0x7FFFFFF0;
  static constexpr int kPanelButton = 0x7FFFFFF5;
  static constexpr int kPopupFrame = 0x7FFFFFF7;
  static constexpr int kPopupItem = 0x7FFFFFF8;
  static constexpr int kPanelItem = 0x7FFFFFF9;
  static constexpr int kPanelItemHighlighted = 0x7FFFFFFA;
  static constexpr int kPanelItemSelected = 0x7FFFFFFB;
  static constexpr int kTip = 0x7FFFFFFE;

  bool IsPanelObject() const;
  bool IsPopupObject() const;
  bool IsEnabled() const { return GetPhase() != kDisabled; }
  bool IsSelectable() const;
  void SetDepthFromPhase();
  void NotifyOwner(int a, int b, int c);

  int m_itemId = -1;
  CVOMenu* m_pMenu = nullptr;  // the menu that made the object
  int m_value = 0;
};

class CMenuVONotify : public CVOViewNotify {
  DECLARE_DYNAMIC(CMenuVONotify)
 public:
  virtual void OnVOEvent(CVisualObject* object, int a, int b, int c) { (void)object, (void)a, (void)b, (void)c; }
};

class CMenuVOList : public CAnimationVOList {
 public:
  int Add(CVisualObject* object) override;
  CVisualObject* Remove(CVisualObject* object, bool deleteIt) override;
  void RemoveAll(bool deleteThem) override;

  // The menu object under the point: a visible pixel of a selectable object
  // beats a hit on a transparent part; withOthers lets frames and tips answer
  // when no selectable object does.
  CMenuVO* HitTestMenu(POINT point, bool withOthers);
  void RemovePopupItems();
  void RemoveByOwner(CVOMenu* menu);
  void MoveAll(POINT delta);
  void RemoveNonMenuObjects();
  CMenuVO* FindSelectedPanelItem();
  CMenuVO* FindSelectedPopupItem();
  CMenuVO* FindHighlighted();
  CMenuVO* FindTip();
  int GetMenuCount() const { return m_menus.GetCount(); }

 private:
  // Removes and deletes every menu object the test accepts.
  template <class Test>
  void RemoveMenus(Test test);
  template <class Test>
  CMenuVO* FindLast(Test test);

  CPtrList m_menus;
};
