#include "app/MainFrame.h"

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/GraphicManager.h"
#include "platform/win/Display.h"
#include "resources/AppResources.h"

IMPLEMENT_DYNCREATE(CGameFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CMainFrame, CGameFrame)

namespace {

CTavoDoc* ActiveDoc(CFrameWnd* frame) { return dynamic_cast<CTavoDoc*>(frame->GetActiveDocument()); }

constexpr UINT WM_QUERYNEWPALETTE_ = 0x30F;
constexpr UINT WM_PALETTECHANGED_ = 0x311;

}  // namespace

// ---- CGameFrame ----

BOOL CGameFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  if (auto* app = dynamic_cast<CGameApp*>(AfxGetApp()))
    if (const char* name = app->GetWindowClassName()) cs.lpszClass = name;
  return TRUE;
}

BOOL CGameFrame::OnQueryNewPalette() {
  CTavoDoc* doc = ActiveDoc(this);
  return doc ? doc->BroadcastPaletteMessage(WM_QUERYNEWPALETTE_, 0, 0, -1) : FALSE;
}

void CGameFrame::OnPaletteChanged(CWnd* changer) {
  if (CTavoDoc* doc = ActiveDoc(this))
    doc->BroadcastPaletteMessage(WM_PALETTECHANGED_, reinterpret_cast<WPARAM>(changer ? changer->m_hWnd : nullptr), 0,
                                 -1);
}

// The frame is never sized by the user (no sizing border, no maximise box) and
// no view asks for a size beyond the game screen, so the tracking limits come
// from the main frame's own rule alone. That is also why the views have no
// full-frame size of their own to offer here, nor a window-rectangle
// adjustment for it: a game view scrolls nothing (its total size is 0, it
// has no bars and no border), so such a size would only ever come out as the
// frame's own non-client size, which the main frame then replaces anyway.
void CGameFrame::OnGetMinMaxInfo(MINMAXINFO* mmi) { CFrameWnd::OnGetMinMaxInfo(mmi); }

void CGameFrame::OnActivateApp(BOOL active, DWORD threadId) {
  if (active) {
    if (auto* app = dynamic_cast<CGameApp*>(AfxGetApp())) WriteEudcFontValue(app->GetEudcFontFile());
    OnQueryNewPalette();
  }
  CFrameWnd::OnActivateApp(active, threadId);
}

// ---- CMainFrame ----

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

SIZE CMainFrame::GetGameScreenSize() {
  CTavoApp* app = GetTavoApp();
  return (app && app->m_screenSize == 1) ? SIZE{800, 600} : SIZE{1024, 768};
}

void CMainFrame::EnterGameMode() {
  CTavoApp* app = GetTavoApp();
  const SIZE size = GetGameScreenSize();
  if (!app || app->m_windowed) {
    tavo::win::SetScreenMode(size.cx, size.cy, false);
    return;
  }
  DEVMODE mode;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmBitsPerPel = static_cast<DWORD>(app->m_colorDepth > 0 ? app->m_colorDepth : 16);
  mode.dmPelsWidth = static_cast<DWORD>(size.cx);
  mode.dmPelsHeight = static_cast<DWORD>(size.cy);
  ChangeDisplaySettings(&mode, CDS_FULLSCREEN);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE | WS_THICKFRAME | WS_MAXIMIZEBOX);
  const SIZE size = GetGameScreenSize();
  cs.cx = size.cx;
  cs.cy = size.cy;
  // The host window is the game's screen: the frame fills it in both modes
  // (the host's own title bar carries the caption in windowed play). It stays
  // an overlapped window: the main window of the program.
  cs.x = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2);
  cs.y = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2);
  cs.style = static_cast<LONG>(WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN);
  return CGameFrame::PreCreateWindow(cs);
}

BOOL CMainFrame::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  EnterGameMode();
  if (!CGameFrame::LoadFrame(resourceId, style, parent, context)) return FALSE;
  if (HMENU menu = ::GetMenu(m_hWnd)) {
    ::SetMenu(m_hWnd, nullptr);
    ::DestroyMenu(menu);
  }
  return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs) {
  if (CGameFrame::OnCreate(cs) == -1) return -1;
  SetWindowText(resources::kAppName);
  return 0;
}

BOOL CMainFrame::OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) {
  if (!CGameFrame::OnCreateClient(cs, context)) return FALSE;
  if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)); pane && pane->IsKindOf(RUNTIME_CLASS(CView)))
    m_views.AddTail(pane);
  return TRUE;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* mmi) {
  CGameFrame::OnGetMinMaxInfo(mmi);
  CTavoApp* app = GetTavoApp();
  const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
  if (!app || app->m_windowed) {
    mmi->ptMaxSize = mmi->ptMaxTrackSize = POINT{sw, sh};
    mmi->ptMaxPosition = POINT{0, 0};
    const bool small = (sw <= 800 && sh <= 600) || (app && app->m_screenSize == 1);
    mmi->ptMinTrackSize = small ? POINT{800, 600} : POINT{1024, 768};
    return;
  }
  const SIZE size = GetGameScreenSize();
  mmi->ptMaxSize = mmi->ptMaxTrackSize = mmi->ptMinTrackSize = POINT{size.cx + 4, size.cy + 4};
  CRect frame, view;
  GetClientRect(&frame);
  if (CView* active = GetActiveView()) active->GetClientRect(&view);
  mmi->ptMaxPosition = POINT{(view.Width() - frame.Width()) / 2, (view.Height() - frame.Height()) / 2};
}

void CMainFrame::OnActivateApp(BOOL active, DWORD threadId) {
  CGameFrame::OnActivateApp(active, threadId);
  CTavoApp* app = GetTavoApp();
  if (!app || app->m_windowed) return;
  CTavoDoc* doc = ActiveDoc(this);
  CWnd* dialog = doc ? doc->GetCurrentDialog() : nullptr;
  if (active) {
    EnterGameMode();
    ShowWindow(SW_RESTORE);
    // The frame has no border inside the host window, so it sits at the corner
    // itself rather than two pixels beyond it, and it keeps its place in the
    // z-order: making it top-most would cover the game's own pop-up dialogs.
    const SIZE size = GetGameScreenSize();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER);
    if (dialog && dialog->m_hWnd && (dialog->GetStyle() & WS_POPUP)) {
      dialog->SetActiveWindow();
      dialog->SetFocus();
    }
  } else {
    ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    if (dialog && dialog->m_hWnd && (dialog->GetStyle() & WS_POPUP)) dialog->SetActiveWindow();
    ShowWindow(SW_MINIMIZE);
    ChangeDisplaySettings(nullptr, 0);
  }
}

BOOL CMainFrame::OnNcActivate(BOOL active) {
  CTavoApp* app = GetTavoApp();
  if (app && app->m_windowed) {
    CTavoDoc* doc = ActiveDoc(this);
    HWND w = ::GetActiveWindow();
    for (int i = 0; w && i < 100 && w != m_hWnd; ++i) w = ::GetParent(w);
    if (w == m_hWnd && !(doc && doc->HasCurrentDialog())) return CGameFrame::OnNcActivate(TRUE);
  }
  return CGameFrame::OnNcActivate(active);
}

// The wipes of a switch let the pointer's moves through, and each asks for
// a cursor: the wait cursor stays until the switch is over.
BOOL CMainFrame::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (m_switching && hitTest == HTCLIENT) {
    ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    return TRUE;
  }
  return CGameFrame::OnSetCursor(wnd, hitTest, message);
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
  CGameFrame::OnSize(type, cx, cy);
  // Back from the minimised state: the information windows asked for meanwhile open now.
  // The frame has no maximise box, so every size but minimised is the restored one.
  if (type != SIZE_MINIMIZED)
    if (CTavoDoc* doc = ActiveDoc(this)) doc->GetInfoWindows().Open(nullptr, false);
}

void CMainFrame::OnDestroy() {
  if (CTavoApp* app = GetTavoApp()) {
    // The host window has no separate restored rectangle and starts at the
    // work area's corner, so the window rectangle is the placement to keep.
    CRect r;
    GetWindowRect(&r);
    app->WritePos("Frame", GetRuntimeClass(), r.TopLeft());
    app->WriteSize("Frame", GetRuntimeClass(), SIZE{r.Width(), r.Height()});
    app->WriteWindowValue("Frame", GetRuntimeClass(), "ShowCmd", IsIconic() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
  }
  for (POSITION p = m_views.GetHeadPosition(); p;) m_views.GetNext(p);
  m_views.RemoveAll();
  CGameFrame::OnDestroy();
}

CView* CMainFrame::FindView(CRuntimeClass* viewClass) const {
  for (POSITION p = m_views.GetHeadPosition(); p;) {
    auto* view = static_cast<CView*>(m_views.GetNext(p));
    if (view->GetRuntimeClass() == viewClass) return view;
  }
  return nullptr;
}

bool CMainFrame::SwitchView(CRuntimeClass* viewClass) {
  // The wipes let timers run; a switch asked for from one of them while
  // another is half done is refused rather than nested inside it.
  if (!viewClass || m_switching) return false;
  CTavoDoc* doc = ActiveDoc(this);
  CView* current = doc ? doc->GetMainView() : GetActiveView();
  if (current && current->IsKindOf(viewClass)) return true;
  HCURSOR oldCursor = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  m_switching = true;

  auto* next = static_cast<CView*>(FindView(viewClass));
  if (!next) {
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = nullptr;  // joined to the document below
    auto* created = dynamic_cast<CView*>(viewClass->CreateObject());
    if (!created ||
        !created->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, rectDefault, this, AFX_IDW_PANE_FIRST, &context)) {
      delete created;
      m_switching = false;
      ::SetCursor(oldCursor);
      return false;
    }
    next = created;
    if (auto* tavo = dynamic_cast<CTavoView*>(next)) {
      CTavoApp* app = GetTavoApp();
      tavo->SetSmallScreen(app && app->m_screenSize == 1);
    }
    m_views.AddTail(next);
    next->ShowWindow(SW_HIDE);
    if (doc) doc->AddView(next);
    next->SendMessage(WM_INITIALUPDATE);
    if (doc) doc->RemoveView(next);
  }

  CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
  const BOOL closeWas = app ? app->EnableClose(FALSE) : TRUE;

  auto* oldTavo = dynamic_cast<CTavoView*>(current);
  if (oldTavo) {
    oldTavo->OnBeforeLeave();
    oldTavo->TransitionOut();
  }
  if (current) {
    current->ShowWindow(SW_HIDE);
    if (oldTavo) oldTavo->OnSwitchView(0);
    current->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
  }
  next->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
  if (auto* vo = dynamic_cast<CVOWindow*>(next)) vo->SetViewKey(AFX_IDW_PANE_FIRST);
  if (auto* vo = dynamic_cast<CVOWindow*>(current)) vo->SetViewKey(AFX_IDW_PANE_FIRST + 1);

  if (doc) doc->AddView(next);
  SetActiveView(next);
  if (doc && current) doc->RemoveView(current);
  RecalcLayout();
  FlushImageCache();

  auto* newTavo = dynamic_cast<CTavoView*>(next);
  if (newTavo) newTavo->BeginUpdate();
  if (newTavo) newTavo->OnSwitchView(1);
  next->ShowWindow(SW_SHOW);
  if (newTavo) {
    // The new picture is composed but not copied to the screen: the wipe
    // uncovers it band by band from the black the old view was wiped to.
    // Copying it first, or letting the paint that showing the view asked for
    // copy it during the wipe's waits, would put it all on the screen at
    // once and leave the wipe nothing to uncover.
    newTavo->ResetUpdate();
    if (CDIB* back = newTavo->GetBackBuffer()) {
      const CRect wiped(0, 0, back->GetWidth(), back->GetHeight());
      newTavo->ValidateRect(&wiped);
    }
    newTavo->TransitionIn();
    newTavo->OnAfterEnter();
  }
  if (app) app->EnableClose(closeWas);
  m_switching = false;
  ::SetCursor(oldCursor);
  return true;
}
