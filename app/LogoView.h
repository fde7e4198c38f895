#pragma once
// The maker's logo, shown for two seconds on the logo's background colour
// between the end of a game and the title; a key or click ends it early.
// The logo view is also the quiet screen shown while the frame closes.
#include "app/GameProcess.h"
#include "app/TavoView.h"

class CLogoProcess : public CGameProcess {
 public:
  explicit CLogoProcess(CTask* parent) : CGameProcess(parent) {}
  bool Start() override;
  void Run() override;
};

class CLogoView : public CTavoView {
  DECLARE_DYNCREATE(CLogoView)
 public:
  static constexpr UINT_PTR kTimerId = 0x19990412;
  static constexpr DWORD kShowMs = 2000;
  static constexpr int kLogoImage = 242;

  ~CLogoView() override;

  virtual bool StartTimer(UINT interval, bool skippable);
  virtual bool IsDone() const { return m_done != 0; }
  virtual void Finish();
  virtual void CreateBackground(int width, int height);
  virtual void ClearObjects();

  const char* GetBackgroundFileName() override { return nullptr; }
  void OnSwitchView(int active) override;
  int ResetVOs() override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  int m_imageId = kLogoImage;
  int m_done = 1;
  int m_skippable = 0;
  DWORD m_startTime = 0;
};
