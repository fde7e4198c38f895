#pragma once
// CGameView: the base of every screen the main frame shows. A visual-object
// window created as the frame's view pane: its first update takes the
// background from the document, a size change keeps the visible part of the
// background anchored at its top-left corner, and a click activates it.
// Game views never show scroll bars.
#include "app/VOWindow.h"

class CGameView : public CVOWindow {
  DECLARE_DYNCREATE(CGameView)
 public:
  CGameView();

  // ---- virtual operations ----
  BOOL IsActivatedByClick() override { return TRUE; }
  virtual void GetDefaultSize(SIZE& size);
  virtual void GetInitialScrollPosition(POINT& point) { point = POINT{0, 0}; }
  // Plays a movie over the view; false while the movie player is not there.
  virtual bool PlayMovie(const char* file, int stopFlags, int layoutFlags, const RECT* layoutRect, int layoutValue);
  virtual void StopMovie();

  // ---- framework ----
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView*, LPARAM, CObject*) override {}
  void OnSize(UINT type, int cx, int cy) override;
  void PostNcDestroy() override { delete this; }

  void GetScrollOffset(POINT& point) const { point = GetViewOrigin(); }
  bool IsMoviePlaying() const { return (m_movieFlags & 1) != 0; }
  int SetScrollBarMode(int mode);
  bool IsInitialised() const { return m_initialised != 0; }

 protected:
  int m_sizeGuard = 0;
  int m_initialised = 0;
  int m_scrollBarMode = 3;
  int m_movieFlags = 0;
};
