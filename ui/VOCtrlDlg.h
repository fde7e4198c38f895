#pragma once
// Message windows: modal windows whose client area is one visual-object
// control. CVOCtrlDlg pages a framed text by itself after the message wait,
// holds while the hold icon is on, takes the mouse so that a click anywhere
// advances, and plays its sound. The officer speech and the picture windows
// are built on it. CVOWindowNotify links a dialog's visual objects to its
// control.
#include "app/VOCtrl.h"
#include "engine/VisualObject.h"
#include "ui/GameDlg.h"

class CBushou;

class CVOWindowNotify : public CVOViewNotify {
 public:
  // The window is the view the base repaints.
  CVOWindow* SetWindow(CVOWindow* window) {
    SetView(window);
    return window;
  }
};

// Flags words by which a message window finds its objects again.
constexpr DWORD kVOFlagText = 0x1;
constexpr DWORD kVOFlagHoldIcon = 0x2;
constexpr DWORD kVOFlagPicture = 0x100;
constexpr DWORD kVOFlagNamePlate = 0x200;
constexpr DWORD kVOFlagAnimation = 0x10000;
constexpr DWORD kVOFlagCaption = 0x20000;

constexpr COLORREF kMessageShade = RGB(240, 232, 208);

// Attaches the VOCtrl `id` of a dialog to the document: registered under its
// id, its list owned by `notify`. Null without such a control or document.
CVOCtrl* AttachVOControl(CWnd* dialog, CGameDoc* doc, int id, CVOWindowNotify* notify);
// Sizes the control to its background at (0, 0) and the dialog's client area to it.
void FitDialogToControl(CWnd* dialog, CVOCtrl* control);
// Drops what the document keeps for the control.
void DetachVOControl(CGameDoc* doc, int id);
// Windows that close at a click anywhere hold the mouse: taken again when
// the window is active and has lost it.
void TakeCaptureIfActive(CWnd* dialog);
// The first object of the list with all the flags.
CVisualObject* FindVOByFlags(CVisualObjectList* list, DWORD flags);
// A new visual object holding `image` (the caller's reference); null
// without an image.
CVisualObject* MakeVO(CDIB* image, int depth, DWORD flags, int x = 0, int y = 0);

class CVOCtrlDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CVOCtrlDlg)
 public:
  static constexpr UINT_PTR kTimerId = 0x19990401;
  static constexpr int kTick = 100;
  static constexpr int kWholeText = 0x7FFFFFFF;

  CVOCtrlDlg(const char* text, int sound, CWnd* parent);
  CVOCtrlDlg(UINT idd, int controlId, const char* text, int sound, CWnd* parent);
  CVOCtrlDlg(int frameImage, UINT idd, int controlId, const char* text, int sound, CWnd* parent);
  ~CVOCtrlDlg() override;

  virtual BOOL BuildContent(CVisualObjectList* list);
  virtual BOOL IsStillBusy();
  virtual void OnTick() {}

  COLORREF SetTextColour(COLORREF color);
  BOOL SetBackgroundImage(int image);
  void SetSound(int sound, int flags);
  void SetLinesPerPhase(int lines) { m_linesPerPhase = lines; }
  BOOL SetCurrentDialog(BOOL enter) override;

  // Object builders for the windows built on this one.
  CVisualObject* CreateVO(CDIB* image, int depth, DWORD flags);
  CVisualObject* CreateTextVO(const char* text, COLORREF color, int depth, DWORD flags);
  CVisualObject* CreateImageVO(int imageId, BOOL asSprite, int depth, DWORD flags);
  CVisualObject* CreatePhasedTextVO(const char* text, int linesPerPhase, COLORREF color, int depth, DWORD flags);
  CVisualObject* CreateHoldIconVO(int imageId);
  CDIB* CreateFrameImage(const RECT& rect, int imageId);
  // Hands the image (the caller's reference) to the document, which owns it
  // from then on; without a document it is released. FALSE when the
  // control's window could not take it.
  BOOL SetControlBackground(CDIB* image);

  int GetWait() const { return m_wait; }
  BOOL IsHeld() const { return m_held; }
  int GetPhaseCount() const { return m_phaseCount; }
  int GetCurrentPhase() const { return m_currentPhase; }
  int GetControlId() const { return m_controlId; }
  CVOCtrl* GetControl() const { return m_pControl; }
  CVisualObjectList* GetList() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnDestroy() override;
  void OnPaint() override;

 protected:
  // The message wait of the game, at least one tick.
  int ResetWait();
  void Press(CPoint pt);

  int m_controlId;
  CString m_text;
  CVOWindowNotify m_notify;
  CVOCtrl* m_pControl = nullptr;
  int m_wait = 0;
  BOOL m_held = FALSE;
  COLORREF m_textColor = 0;
  BOOL m_capturePending = FALSE;
  // Drawn on the screen once: a press that reaches the window before was
  // aimed at what stood there before it (the window it followed, which
  // closed by itself as the player clicked), and is not this window's.
  BOOL m_drawn = FALSE;
  int m_phaseCount = 0;
  int m_currentPhase = 0;
  CRect m_textRect{0, 0, 0, 0};
  int m_sound;
  BOOL m_soundPending = FALSE;
  int m_backgroundImage = 4311;
  int m_soundFlags = 0;
  int m_linesPerPhase = kWholeText;
};

class CBushouSpeechDlg : public CVOCtrlDlg {
  DECLARE_DYNAMIC(CBushouSpeechDlg)
 public:
  // The text's width beside the face: 264 pixels, 252 when mirrored. A line
  // may run two bytes over for a closing mark, and the shadow adds 4 pixels.
  static constexpr int kLineBytes = 30, kMirroredLineBytes = 28;
  static constexpr int kMoveLeft = 0x1, kMoveRight = 0x2, kMoveUp = 0x100, kMoveDown = 0x200, kMirror = 0x10000;

  CBushouSpeechDlg(CBushou* officer, const char* text, int sound, int placement, CWnd* parent);
  CBushouSpeechDlg(const char* name, int faceImage, const char* text, int sound, int placement, CWnd* parent);

  BOOL BuildContent(CVisualObjectList* list) override;
  BOOL OnInitDialog() override;
  BOOL IsMirrored() const { return (m_placement & (kMoveRight | kMirror)) != 0; }

 protected:
  void SetName(const char* name);

  int m_faceImage;
  CString m_name;
  int m_placement;
};

class CPictureMessageDlg : public CVOCtrlDlg {
  DECLARE_DYNAMIC(CPictureMessageDlg)
 public:
  CPictureMessageDlg(int picture, const char* text, int sound, CWnd* parent);
  BOOL BuildContent(CVisualObjectList* list) override;
  int GetPicture() const { return m_picture; }

 protected:
  int m_picture;
  BOOL m_hasText;
};

class CPictureDlg : public CVOCtrlDlg {
  DECLARE_DYNAMIC(CPictureDlg)
 public:
  CPictureDlg(int kind, CWnd* parent);
  BOOL BuildContent(CVisualObjectList* list) override;
  BOOL OnInitDialog() override;
  BOOL IsStillBusy() override;
  void OnTick() override;
  void OnCancel() override;
  int GetKind() const { return m_kind; }

 protected:
  int m_kind;
  unsigned m_countdown = 0;
};
