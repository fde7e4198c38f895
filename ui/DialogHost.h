#pragma once
// What the dialogs need of the application and its document: the document
// that keeps the visual objects of dialog controls, the current dialog, the
// application fonts, the frame's Close command and the explanation balloon.
// One of the dialog framework's services (ui/UiServices.h): the game's own
// is GameDialogHost() (ui/AppServices.h).
#include "platform/gdi/DC.h"

class CGameDoc;
class CTavoDlg;
class CWnd;

class CDialogHost {
 public:
  virtual ~CDialogHost() = default;
  // The document of the main window (null when there is none).
  virtual CGameDoc* GetDocument() { return m_pDocument; }
  virtual CTavoDlg* GetCurrentDialog() { return m_pCurrent; }
  virtual void SetCurrentDialog(CTavoDlg* dialog) { m_pCurrent = dialog; }
  // Application fonts 0-2; null lets the dialog keep its own font.
  virtual CFont* GetAppFont(int index) {
    (void)index;
    return nullptr;
  }
  // Enables or disables the frame's Close command; returns the state before.
  virtual BOOL EnableClose(BOOL enable) {
    BOOL old = m_closeEnabled;
    m_closeEnabled = enable;
    return old;
  }
  // Shows the explanation balloon of a dialog under the anchor.
  virtual BOOL ShowExplanationBalloon(CTavoDlg* dialog, CWnd* anchor);
  // A dialog the information-window manager keeps has closed: it leaves the
  // manager's list (and then deletes itself).
  virtual void OnKeptDialogClosed(CTavoDlg* dialog);

  CGameDoc* m_pDocument = nullptr;
  CTavoDlg* m_pCurrent = nullptr;
  BOOL m_closeEnabled = TRUE;
};

// The host in the dialogs' part of the services.
CDialogHost& GetDialogHost();
// Without the application: a plain host with no document.
CDialogHost& PlainDialogHost();
