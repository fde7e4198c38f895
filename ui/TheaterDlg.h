#pragma once

#include <functional>
// CTheaterDlg plays a scene over a picture of the main view: a stage drops
// in from above and shakes as it lands, the script's actors move on it,
// lines appear in balloons with the speaker's portrait and name, captions
// in a framed panel, then the stage rises away. An overlay scene plays its
// lines over the view's picture alone, darkened or not. Everything runs on
// one 10 ms timer; the dialog closes with the dialogue's result.
#include "app/Scene.h"
#include "ui/VOCtrlDlg.h"

class CTheaterDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CTheaterDlg)
 public:
  static constexpr UINT_PTR kTimerId = 0x1008A;
  static constexpr int kTick = 10;
  static constexpr int kControlId = 1013;
  static constexpr int kHoldMs = 1000;
  // Flags of the scene's visual objects.
  static constexpr DWORD kPanel = 0x1;
  static constexpr DWORD kDimmer = 0x2;
  static constexpr DWORD kStage = 0x4;
  static constexpr DWORD kActor = 0x8;
  static constexpr DWORD kCaption = 0x10000000;
  static constexpr DWORD kText = 0x80000000;

  CTheaterDlg(CSceneScript* script, CSceneDialogue* dialogue, CWnd* parent);
  ~CTheaterDlg() override;

  // The overlay form: no stage, no panel; dim 0 leaves the view's picture as it is.
  void SetOverlay(int dim) {
    m_noStage = 1;
    m_dim = dim;
  }

  virtual void BuildBackdrop();

  // Where a balloon of the style stands in the control.
  CPoint GetBalloonPosition(int style);

  int GetPhase() const { return m_phase; }
  int GetPagesLeft() const { return m_pagesLeft; }
  CVisualObjectList* GetList() const;

  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnDestroy() override;
  void DrawBackground(CDC* dc) override;
  const ControlLayout* GetControlLayout() override;

 protected:
  // The picture behind the scene: the main view's client area with its
  // text objects drawn in; a plain dark picture of the screen without a view.
  virtual CDIB* TakeViewSnapshot(const CRect& client);

  // Phase steps; each answers whether its phase is complete.
  bool SetUpStage();
  bool SlideStageIn();
  bool ShakeStage();
  bool PlayStep();
  bool SlideStageOut();
  // The timed holds after the set-up and after the stage has left.
  bool Holding();

  void UpdateActors(CSceneActorCue* cues);
  bool ShowLine(int code);
  bool ShowCaption(int code);
  void StartPageWait();
  void AdvanceText(bool click);
  void RemoveGroup(DWORD mask);
  // Removes the speech boxes of every other style than the line (or, for
  // kCaption, the caption) now shown.
  void DropSilentBoxes(DWORD style);
  void RemoveWhere(const std::function<bool(DWORD)>& doomedFlags);
  void RemoveAllObjects();
  bool IsTextOnShow() const { return m_pagesLeft != -1 && m_waitLeft >= 0; }
  CVisualObject* FirstWithFlag(DWORD flag) const;
  void AddObject(CVisualObject* object);
  void ClickAt();

  CVOWindowNotify m_notify;
  int m_phase = 0;
  CSceneScript* m_script;
  CSceneDialogue* m_dialogue;
  CPoint m_stagePos{-1, -1};
  BOOL m_ready = FALSE;
  CVisualObject* m_actors[kSceneActorCount] = {};
  int m_pagesLeft = -1;
  int m_waitLeft = -1;
  DWORD m_pageTick;
  int m_noStage = 0;
  int m_dim = 1;

  CVOCtrl* m_pControl = nullptr;
  // A hold in progress: its start tick.
  bool m_holding = false;
  DWORD m_holdStart = 0;
};
