#pragma once
// CTavoView: the base of every screen of the game. It owns the screen's
// visual objects, steps their animations at each idle pass, offers every
// window message to the running task, scrolls the background while the
// pressed pointer sits at an edge, and plays the blind-like transition when
// the frame switches screens. CTavoVOMenuView adds the switches of the
// visual-object menus placed on the view.
#include <utility>

#include "app/GameView.h"
#include "engine/AnimationVO.h"
#include "engine/MenuVO.h"

class CTavoDoc;
class CMainMapView;

// Plays and stops the sound effects the view's animated objects ask for.
class CViewSoundRelay : public CAnimationVONotify {
 public:
  void OnVOEvent(CVisualObject* object, int request, int effect, int flags) override;
};

class CTavoView : public CGameView {
  DECLARE_DYNCREATE(CTavoView)
 public:
  static constexpr int kEdgeZone = 32;
  static constexpr int kEdgeStep = 96;
  static constexpr DWORD kEdgePauseMs = 300;
  static constexpr int kHoverCursors[8] = {192, 233, 194, 230, 196, 198, 200, 202};
  static constexpr int kPressedCursors[8] = {193, 235, 195, 234, 197, 199, 201, 203};

  CTavoView();
  ~CTavoView() override;

  // ---- virtual operations ----
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}
  BOOL OnBackgroundChanged(CDIB* image) override;
  CVisualObjectList* GetVOList() override { return &m_list; }
  void GetDefaultSize(SIZE& size) override;
  virtual void TransitionOut() { Wipe(20, 2, 30, true, RGB(0, 0, 0)); }
  virtual void TransitionIn() { Wipe(20, 2, 30, false, static_cast<COLORREF>(-1)); }
  virtual const char* GetBackgroundFileName() { return nullptr; }
  virtual int GetViewCode() { return -1; }
  virtual void OnScrolled(int dx, int dy) { (void)dx, (void)dy; }
  virtual int OnIdle();
  virtual void OnSwitchView(int active);
  virtual void OnBeforeLeave() {}
  virtual void OnAfterEnter() {}
  // The main map answers itself; every other screen none.
  virtual CMainMapView* AsMainMapView() { return nullptr; }
  virtual BOOL CanEdgeScrollAt(POINT point) {
    (void)point;
    return TRUE;
  }

  // ---- framework ----
  int OnCreate(CREATESTRUCT* cs) override;
  void OnDestroy() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnDisplayChange() override;

  // ---- services ----
  int SetEdgeScroll(int on);
  bool UpdateCursor(POINT point, bool pressed);
  // The cursor resource id for the point, 0 for the arrow.
  int GetEdgeCursorId(POINT point, bool pressed);
  bool EdgeScrollStep(int direction, int maximum);
  void CenterOn(POINT point, bool always);
  // A new 16-bit picture of part of the screen (the background and the
  // objects whose flags share a bit with objectFlags), optionally darkened to
  // half brightness; the caller owns it. Null without a background.
  CDIB* CreateSnapshot(const RECT& rect, bool inClient, bool darken, DWORD objectFlags);
  void Wipe(int bands, int lines, int stepMs, bool closing, COLORREF colour);
  CTavoDoc* GetTavoDoc() const;
  void SetSmallScreen(int on) { m_smallScreen = on; }
  int IsSmallScreen() const { return m_smallScreen; }
  CMenuVOList& GetMenuList() { return m_list; }
  // When the next frame of the view's animations is due
  // (CAnimationVO::kNever when nothing of it animates).
  DWORD NextFrameTick(DWORD now) const { return m_list.NextStepTick(now); }

 protected:
  void MoveView(int dx, int dy);
  // Tells the main frame where the pointer is, for boxes opened at the mouse.
  void RecordPointer(CPoint pt);

  CMenuVOList m_list;
  CViewSoundRelay m_relay;
  int m_edgeScroll = 0;
  int m_edgeSteps = 0;
  DWORD m_firstStepTime = 0;
  int m_smallScreen = 0;
  int m_cursorId = 0;  // the edge cursor shown, 0 for the arrow
};

class CTavoVOMenuView : public CTavoView {
  DECLARE_DYNCREATE(CTavoVOMenuView)
 public:
  int ReplaceVOs(int, int, int) override { return 0; }
  void OnScrolled(int dx, int dy) override;
  BOOL CanEdgeScrollAt(POINT point) override;

  void EnableMenus() { m_menusEnabled = 1; }
  // Closes the open item; returns it (or null).
  CMenuVO* DisableMenus();
  void SuspendMenus() { m_menusEnabled = 0; }
  void RemovePopupItems() { m_list.RemovePopupItems(); }
  // Closes the menus and runs the item's command; its result.
  BOOL ActivateMenuItem(CMenuVO* item);

  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnRButtonDblClk(UINT flags, CPoint pt) override;
  // Escape closes an open panel item, as a right click does.
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 protected:
  // Whether the right press this release ends closed an open panel item;
  // asked once per release. Such a click was the menu's: a view that acts on
  // a right click leaves it alone, so that one click does one thing.
  bool TakeRightPressClosedMenu() { return std::exchange(m_rightClosedMenu, false); }
  // Whether the view took the right press the release being handled ends;
  // the mark is spent. A right release alone (its press closed a chooser or
  // a balloon over the view) is not the player's right click here.
  bool TakeRightPress() { return std::exchange(m_rightPressed, false); }
  POINT ToBackground(CPoint pt) const;
  void MenuPress(POINT p);
  void MenuCancel();
  void SetItemPhase(CMenuVO* item, int phase);
  void Unhighlight(CMenuVO* item);
  // Opens a panel item's pop-ups (an item without any acts as a command).
  void OpenItem(CMenuVO* item);
  // The help strip under the panels describes the item under the pointer:
  // the reason the document keeps for its command, or nothing.
  void UpdateHelpStrip(CMenuVO* hovered);

 public:
  static constexpr int kHelpStripItem = 1233;
  static constexpr int kHelpBackingItem = 1234;
  static constexpr int kHelpBlankImage = 656;
  // The strip picture of a help text: the text between the strip's end
  // pieces on a see-through ground; null when a picture cannot be made.
  static CDIB* CreateHelpStripImage(const char* text);

 protected:

  int m_menusEnabled = 0;
  bool m_rightClosedMenu = false;
  CMenuVO* m_failedOpen = nullptr;  // the open item whose pop-ups could not open
  // The open item was opened by the pointer passing onto it, not by a press.
  bool m_openedByMove = false;
  // The view took the left press the next release ends: a release alone
  // (its press dropped, or taken by a balloon that closed on it) activates
  // no item.
  bool m_leftPressed = false;
  bool m_rightPressed = false;
};
