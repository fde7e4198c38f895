#include "app/GameView.h"

#include "app/TavoApp.h"
#include "engine/DIB.h"

IMPLEMENT_DYNCREATE(CGameView, CVOWindow)

CGameView::CGameView() { SetViewKey(0xE900); }

void CGameView::GetDefaultSize(SIZE& size) {
  if (CDIB* bg = GetBackground()) {
    size = SIZE{bg->GetWidth(), bg->GetHeight()};
    return;
  }
  size = SIZE{640, 480};
}

bool CGameView::PlayMovie(const char*, int, int, const RECT*, int) {
  // The movie player control belongs to the movie subsystem; without it no
  // movie plays and the caller goes on.
  m_movieFlags = 0;
  return false;
}

void CGameView::StopMovie() {
  if (!(m_movieFlags & 1)) return;
  m_movieFlags = 0;
  Invalidate(TRUE);
  UpdateWindow();
}

BOOL CGameView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CVOWindow::PreCreateWindow(cs)) return FALSE;
  cs.style |= WS_CLIPCHILDREN;
  // The frame's client edge hides a view's border: without one the view's
  // client area is the whole game screen.
  cs.style &= ~static_cast<LONG>(WS_BORDER);
  if (auto* app = dynamic_cast<CGameApp*>(AfxGetApp()))
    if (const char* name = app->GetWindowClassName()) cs.lpszClass = name;
  return TRUE;
}

void CGameView::OnInitialUpdate() {
  CVOWindow::OnInitialUpdate();
  m_initialised = 1;
  if (CDIB* bg = GetBackground()) OnBackgroundChanged(bg);
}

void CGameView::OnSize(UINT type, int cx, int cy) {
  if (m_sizeGuard) {
    CView::OnSize(type, cx, cy);
    return;
  }
  CVOWindow::OnSize(type, cx, cy);
}

int CGameView::SetScrollBarMode(int mode) {
  const int old = m_scrollBarMode;
  m_scrollBarMode = mode;
  return old;
}
