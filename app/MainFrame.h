#pragma once
// The one top-level window. It has no menu bar; the game's screens are views
// it creates on first use, keeps, and switches between. In full-screen play
// it sets the game's display mode while the program is active.
#include "platform/mfc/FrameWnd.h"

class CGameFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CGameFrame)
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnQueryNewPalette() override;
  void OnPaletteChanged(CWnd* changer) override;
  void OnGetMinMaxInfo(MINMAXINFO* mmi) override;
  void OnActivateApp(BOOL active, DWORD threadId) override;
};

class CMainFrame : public CGameFrame {
  DECLARE_DYNCREATE(CMainFrame)
 public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) override;
  int OnCreate(CREATESTRUCT* cs) override;
  // The document template's first view joins the frame's own views.
  BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) override;
  void OnGetMinMaxInfo(MINMAXINFO* mmi) override;
  void OnActivateApp(BOOL active, DWORD threadId) override;
  BOOL OnNcActivate(BOOL active) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

  // Makes the view of the class the active view, creating it on first use.
  bool SwitchView(CRuntimeClass* viewClass);
  CView* FindView(CRuntimeClass* viewClass) const;
  void SetLastMousePos(int x, int y) { m_lastMouse = POINT{x, y}; }
  POINT GetLastMousePos() const { return m_lastMouse; }
  // While a switch runs (the wipes) the wait cursor shows.
  bool IsSwitching() const { return m_switching; }
  // The game screen: 1024×768 or 800×600 by the application's screen size.
  static SIZE GetGameScreenSize();

 private:
  void EnterGameMode();

  CPtrList m_views;
  POINT m_lastMouse{0, 0};
  bool m_switching = false;
};
