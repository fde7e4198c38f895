#pragma once
// The balloon: a short explanation in a small frame with a dithered drop
// shadow, opened below the control that asked for it and closed by the next
// click anywhere. Every skinned dialog's explanation button opens one.
#include "ui/VOCtrlDlg.h"

class CBalloonDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CBalloonDlg)
 public:
  static constexpr UINT_PTR kTimerId = 65757;
  static constexpr int kControlId = 1014;

  CBalloonDlg(CWnd* anchor, int messageId, CWnd* parent);

  virtual BOOL BuildContent(CVisualObjectList* list);
  int GetShadowWidth() const { return m_shadow; }
  // Splits a text at its first 'T' and 'M' (never a double-byte character's
  // second byte) into a title and a body.
  static void SplitText(const char* text, CString* title, CString* body);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnDestroy() override;

 protected:
  void Close();

  CVOWindowNotify m_notify;
  int m_messageId;
  int m_shadow = 0;
  BOOL m_capturePending = TRUE;
  CWnd* m_pAnchor;
};

// Shows explanations by title image (the explanation table) or by message.
class CExplanationBalloon {
 public:
  // The explanation message of a title image, or -1.
  static int FindMessage(int titleImage);
  static BOOL ShowForTitleImage(CWnd* anchor, int titleImage);
  static BOOL ShowForMessage(CWnd* anchor, int messageId);
};
