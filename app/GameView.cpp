#include "app/GameView.h"

#include "app/MovieCtrl.h"
#include "app/TavoApp.h"
#include "engine/DIB.h"

IMPLEMENT_DYNCREATE(CGameView, CVOWindow)

namespace {
// Posted to the view: the retired movie control may go now.
constexpr UINT kDeleteRetiredMovie = 0x8000 + 0x4D56;  // in the application range
constexpr int kMovieCtrlId = 100;
}  // namespace

CGameView::CGameView() { SetViewKey(0xE900); }

CGameView::~CGameView() {
  delete m_movie;
  DeleteRetiredMovie();
}

void CGameView::DeleteRetiredMovie() {
  delete m_retiredMovie;
  m_retiredMovie = nullptr;
}

void CGameView::GetDefaultSize(SIZE& size) {
  if (CDIB* bg = GetBackground()) {
    size = SIZE{bg->GetWidth(), bg->GetHeight()};
    return;
  }
  size = SIZE{640, 480};
}

bool CGameView::PlayMovie(const char* file, int stopFlags, int layoutFlags, const RECT* layoutRect, int layoutValue) {
  delete m_movie;
  m_movie = nullptr;
  DeleteRetiredMovie();
  auto* movie = new CMovieCtrl;
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  if (m_hWnd && movie->Create(WS_CHILD | WS_VISIBLE | CMovieCtrl::kNotifyMouse | CMovieCtrl::kPlayAtOnce, client, this,
                              kMovieCtrlId)) {
    m_movie = movie;
    m_movieFlags = 1;
    movie->SetPlayOptions(layoutFlags, layoutRect, layoutValue);
    if (movie->Open(file)) {
      m_movieFlags |= stopFlags;
      return true;
    }
    movie->DestroyWindow();
  }
  m_movieFlags = 0;
  m_movie = nullptr;
  delete movie;
  return false;
}

void CGameView::StopMovie() {
  if (!(m_movieFlags & 1)) return;
  m_movieFlags = 0;
  if (CMovieCtrl* movie = m_movie) {
    m_movie = nullptr;
    movie->Close();
    if (movie->m_hWnd) movie->ShowWindow(SW_HIDE);
    // The control may be inside its own notification: it goes after that.
    DeleteRetiredMovie();
    m_retiredMovie = movie;
    if (m_hWnd) PostMessage(kDeleteRetiredMovie, 0, 0);
  }
  Invalidate(TRUE);
  UpdateWindow();
}

bool CGameView::SetMovieLayout(int flags, const RECT* rect, int value) {
  if (!m_movie) return false;
  m_movie->SetPlayOptions(flags, rect, value);
  return true;
}

BOOL CGameView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kMovieCtrlId) return CVOWindow::OnCommand(wParam, lParam);
  switch (HIWORD(wParam)) {
    case CMovieCtrl::kLeftDown:
      if (m_movieFlags & 4) StopMovie();
      return TRUE;
    case CMovieCtrl::kRightDown:
      if (m_movieFlags & 8) StopMovie();
      return TRUE;
    case CMovieCtrl::kFinished:
      if (m_movieFlags & 2) return TRUE;  // looping: the control plays it again
      StopMovie();
      return FALSE;
    default:
      return TRUE;
  }
}

LRESULT CGameView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kDeleteRetiredMovie) {
    DeleteRetiredMovie();
    return 0;
  }
  return CVOWindow::WindowProc(msg, wParam, lParam);
}

void CGameView::OnDestroy() {
  StopMovie();
  DeleteRetiredMovie();
  CVOWindow::OnDestroy();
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
  // No palette is asked for first: the views are composed and shown in true
  // colour, with no system palette to realise.
  CVOWindow::OnInitialUpdate();
  m_initialised = 1;
  if (CDIB* bg = GetBackground()) OnBackgroundChanged(bg);
}

void CGameView::OnSize(UINT type, int cx, int cy) {
  if ((m_movieFlags & 1) && m_movie && m_movie->m_hWnd) m_movie->MoveWindow(0, 0, cx, cy, TRUE);
  if (m_sizeGuard) {
    CView::OnSize(type, cx, cy);
    return;
  }
  // Stored before a background too (see CVOWindow::OnSize).
  CVOWindow::OnSize(type, cx, cy);
}

int CGameView::SetScrollBarMode(int mode) {
  const int old = m_scrollBarMode;
  m_scrollBarMode = mode;
  return old;
}
