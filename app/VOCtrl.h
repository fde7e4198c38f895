#pragma once
// CVOCtrl puts a visual-object window into a dialog as a child control of
// window class "VOCtrl". It shows what the document keeps under the control
// identifier and reports mouse actions to its dialog as WM_COMMAND, with
// the point or with the visual object under it.
#include "app/VOWindow.h"
#include "engine/DIB.h"

class CGamePalette;

// Parent queries of a control that asks its dialog.
constexpr UINT WM_VOCTRL_COMMAND = 0x500;     // lParam: int[4] {type, a, b, c}
constexpr UINT WM_VOCTRL_BACKGROUND = 0x503;  // lParam: CDIB**
constexpr UINT WM_VOCTRL_LIST = 0x504;        // lParam: CVisualObjectList**

class CVOCtrl : public CVOWindow {
  DECLARE_DYNCREATE(CVOCtrl)
 public:
  // Control flags (the low word of a template control's style).
  static constexpr DWORD kReportMouse = 0x1;
  static constexpr DWORD kReportObject = 0x2;
  static constexpr DWORD kAskBackground = 0x4;
  static constexpr DWORD kAskList = 0x8;
  static constexpr int kNoDepthLimit = static_cast<int>(0x80000000);
  // Codes in the high word of the WM_COMMAND sent to the parent.
  static constexpr int kLButtonDown = 1;
  static constexpr int kLButtonUp = 2;
  static constexpr int kRButtonDown = 3;
  static constexpr int kLButtonDblClk = 5;
  static constexpr int kMouseMove = 6;

  CDIB* GetBackground() override;
  CVisualObjectList* GetVOList() override;
  int DispatchVOCommand(int type, int a, int b, int c) override;
  int ResetVOs() override;

  // Mouse actions are reported before the handlers see them.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  void EnableMouseReport(bool on);
  void EnableObjectReport(bool on, int maxDepth);
  DWORD GetControlFlags() const { return m_ctrlFlags; }

 protected:
  void ReportMouse(int code, CPoint pt);

  DWORD m_ctrlFlags = 0;
  int m_hitDepth = kNoDepthLimit;
};

// The class dialogs attach to a template's VOCtrl when they show one image.
class CImageVOCtrl : public CVOCtrl {
  DECLARE_DYNCREATE(CImageVOCtrl)
 public:
  // Takes over the template control `item` of `dialog` (keeping its control
  // flags), registers with doc under item and makes image (the caller's
  // reference) its background: once attached the document owns the image
  // (without a document it is released). On false the caller keeps it.
  // fitFlags: see FitWindowToImage.
  bool AttachToDialogItem(CGameDoc* doc, CDIB* image, int item, CWnd* dialog, int fitFlags);
  bool AttachLazyImageToDialogItem(CGameDoc* doc, const CGamePalette* palette, int width, int height, int key,
                                   DIBLoader loader, int item, CWnd* dialog, int fitFlags);
};

// The window class "VOCtrl" (start-up registers it, exit unregisters it).
constexpr const char* kVOCtrlClassName = "VOCtrl";
BOOL RegisterVOCtrlClass();
