#pragma once
// The title screen: a scene laid out in a 1024 x 768 space (at 800 x 600 its
// middle shows) with the title picture, the six-frame animation and three
// further pictures; a key or a click ends it.
#include "app/GameProcess.h"
#include "app/TavoView.h"

class CTitleView : public CTavoView {
  DECLARE_DYNCREATE(CTitleView)
 public:
  static constexpr UINT_PTR kTimerId = 0x19990325;
  static constexpr int kBackgroundImage = 240;

  virtual BOOL StartShow(int intervalMs, int skippable);
  virtual BOOL IsDone() const { return m_done != 0; }
  virtual void Finish();
  virtual void BuildBackground();
  virtual void ClearScene();
  int BuildScene();

  void OnSwitchView(int active) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  BOOL OnEraseBkgnd(CDC* dc) override;

  // Where the 1024 x 768 scene starts for a client of this size.
  static POINT SceneOrigin(int clientWidth, int clientHeight);

 private:
  int m_background = kBackgroundImage;
  int m_done = 0;
  int m_skippable = 0;
  int m_interval = 10;  // the show timer's shortest interval
};

class CTitleProcess : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  bool Start() override;
  void Run() override;
  CTitleView* GetTitleView() const;
};

CTask* MakeTitleProcess(CTask* parent);
