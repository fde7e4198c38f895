#pragma once
// Asking the player for a short text (a name, a title): a prompt, one edit
// line with its own input-method state, and OK and Cancel picture buttons.
#include "platform/mfc/Controls.h"
#include "ui/GameDlg.h"

// An edit line with the desktop's input method behind it (ui/Desktop.h):
// the text input is turned on while the line has the focus.
class CImeEdit : public CEdit {
 public:
  CImeEdit();
  ~CImeEdit() override = default;

  // Associates the line's own input-method context with its window.
  BOOL AttachImeContext();
  BOOL IsImeOpen() const { return m_open; }

  void OnSetFocus(CWnd* old) override;
  void OnKillFocus(CWnd* next) override;
  void OnDestroy() override;

 protected:
  int m_context;  // 0 once destroyed
  BOOL m_attached = FALSE;
  BOOL m_open = FALSE;
};

class CTextInputDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CTextInputDlg)
 public:
  static constexpr UINT kIDD = 392;
  static constexpr int kEditId = 5020;
  static constexpr int kPromptId = 5021;

  CTextInputDlg(char* buffer, unsigned bufferSize, int maxLength, const char* prompt, int (*validator)(const char*),
                CWnd* parent);

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  CImeEdit& GetEdit() { return m_edit; }

 protected:
  CImeEdit m_edit;
  CColorStatic m_prompt;
  CDIBButton m_ok;
  CDIBButton m_cancel;
  char* m_buffer;
  unsigned m_bufferSize;
  int m_maxLength;
  CString m_promptText;
  int (*m_validator)(const char*);
};

// The validator of officer names: double-byte characters only; otherwise
// tells the player "姓名只能使用中文字。" and refuses.
int ValidateDoubleByteName(const char* text);
bool IsDoubleByteOnly(const char* text);
