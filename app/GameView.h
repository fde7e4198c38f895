#pragma once
// CGameView: the base of every screen the main frame shows. A visual-object
// window created as the frame's view pane: its first update takes the
// background from the document, a size change keeps the visible part of the
// background anchored at its top-left corner, and a click activates it.
// Game views never show scroll bars.
#include "app/VOWindow.h"

class CMovieCtrl;

class CGameView : public CVOWindow {
  DECLARE_DYNCREATE(CGameView)
 public:
  CGameView();
  ~CGameView() override;

  // ---- virtual operations ----
  BOOL IsActivatedByClick() override { return TRUE; }
  virtual void GetDefaultSize(SIZE& size);
  virtual void GetInitialScrollPosition(POINT& point) { point = POINT{0, 0}; }
  // Plays a movie over the view (control 100, covering the client area);
  // false when it cannot, leaving no control behind.
  virtual bool PlayMovie(const char* file, int stopFlags, int layoutFlags, const RECT* layoutRect, int layoutValue);
  virtual void StopMovie();

  // ---- framework ----
  // No game view has scroll bars and no window of the game sends a view
  // WM_HSCROLL or WM_VSCROLL, so the views leave scroll messages to the
  // default handling; they move their picture themselves (edge scrolling,
  // centring). Palette messages are not handed to a playing movie either:
  // the movie control draws true colour and has no palette to realise.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView*, LPARAM, CObject*) override {}
  void OnSize(UINT type, int cx, int cy) override;
  void PostNcDestroy() override { delete this; }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  void GetScrollOffset(POINT& point) const { point = GetViewOrigin(); }
  bool IsMoviePlaying() const { return (m_movieFlags & 1) != 0; }
  CMovieCtrl* GetMovieCtrl() const { return m_movie; }
  // Gives the movie control a new layout; false without one.
  bool SetMovieLayout(int flags, const RECT* rect, int value);
  int SetScrollBarMode(int mode);
  bool IsInitialised() const { return m_initialised != 0; }

 protected:
  int m_sizeGuard = 0;
  int m_initialised = 0;
  int m_scrollBarMode = 3;
  int m_movieFlags = 0;
  CMovieCtrl* m_movie = nullptr;  // owned
  // A stopped movie's control, deleted once the message that stopped it
  // (it may be the control's own) has returned.
  CMovieCtrl* m_retiredMovie = nullptr;

 private:
  void DeleteRetiredMovie();
};
