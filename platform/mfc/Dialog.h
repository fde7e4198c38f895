#pragma once
// CDialog: dialogs built from our template table. DoModal runs its own loop
// that pumps input, timers and painting (never the application's idle work)
// with the owner disabled; Create makes a modeless dialog.
#include "platform/mfc/DialogTemplate.h"
#include "platform/mfc/Wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL save) : m_pDlgWnd(dlg), m_bSaveAndValidate(save) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// When a dialog's layout watcher is told of it (SetDialogWatcher).
enum class DialogMoment { Opened, Painting, Closing };

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

  // The button id that ended the dialog, or -1 when it could not be made.
  virtual INT_PTR DoModal();
  using CWnd::Create;
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
  BOOL UpdateData(BOOL save = TRUE);
  // Runs the modal loop until EndDialog; returns the result.
  int RunModalLoop();
  void EndModalLoop(int result);
  BOOL IsModal() const { return m_bModal; }
  void NextDlgCtrl() const;
  void GotoDlgCtrl(CWnd* ctrl) { ::SetFocus(ctrl ? ctrl->m_hWnd : nullptr); }
  void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT id, int code) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  // Creates the window and its controls from the template (hidden) and sends
  // WM_INITDIALOG. False when there is no such template or creation fails.
  BOOL CreateFromTemplate(HWND owner);

  int m_nModalResult = -1;
  BOOL m_bModal = FALSE;
  BOOL m_bContinueModal = FALSE;

 private:
  void TellWatcher(DialogMoment moment);
  bool m_initDone = false;
};

// Told when a dialog stands shown with its init done (`Opened`), each time
// it paints while shown (`Painting`: its controls may have moved, shown,
// hidden or taken another text since), and when it is hidden to close
// (`Closing`), so that its layout can be looked over as the player sees it.
// Null (the game's case) tells nobody.
using DialogWatcher = void (*)(CDialog& dialog, DialogMoment moment);
void SetDialogWatcher(DialogWatcher watcher);

