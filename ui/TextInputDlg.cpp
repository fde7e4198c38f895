/*
 * Asks for one line of text and writes the answer into the caller's buffer only when OK is
 * accepted. OnInitDialog fills the edit from that buffer, attaches its input method and limits its
 * length; OnOK reads the line back, lets the validator refuse it and then copies it. CImeEdit
 * turns the desktop's input method on with the focus and off again when the focus or the window
 * goes, with m_open recording whether this line has it on.
 */
#include "ui/TextInputDlg.h"

#include <algorithm>
#include <cstring>

#include "engine/MessageManager.h"
#include "ui/Desktop.h"
#include "ui/GameMessageBox.h"
#include "ui/UiServices.h"

IMPLEMENT_DYNAMIC(CTextInputDlg, CTavoDlg)

namespace {
// Counting starts at 1, so a context of 0 can mark a destroyed edit.
int g_nextContext = 1;
}  // namespace

CImeEdit::CImeEdit() : m_context(g_nextContext++) {}

BOOL CImeEdit::AttachImeContext() {
  if (!m_hWnd) return FALSE;
  m_attached = TRUE;
  return TRUE;
}

void CImeEdit::OnSetFocus(CWnd* old) {
  CEdit::OnSetFocus(old);
  // Testing m_open keeps the on and off calls paired when focus messages repeat; an edit that was
  // not attached switches nothing.
  if (m_attached && !m_open) {
    m_open = TRUE;
    UiServices().desktop->SwitchInputMethod(true);
  }
}

void CImeEdit::OnKillFocus(CWnd* next) {
  CEdit::OnKillFocus(next);
  if (m_open) {
    m_open = FALSE;
    UiServices().desktop->SwitchInputMethod(false);
  }
}

void CImeEdit::OnDestroy() {
  // A window destroyed while it has the input method on must still turn it off here.
  if (m_open) UiServices().desktop->SwitchInputMethod(false);
  m_open = FALSE;
  m_attached = FALSE;
  m_context = 0;
  CEdit::OnDestroy();
}

// The caller's buffer is kept by pointer, read at set-up and written on OK, so it must outlive the
// dialog.
CTextInputDlg::CTextInputDlg(char* buffer, unsigned bufferSize, int maxLength, const char* prompt,
                             int (*validator)(const char*), CWnd* parent)
    : CTavoDlg(86, 100, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent),
      m_buffer(buffer),
      m_bufferSize(bufferSize),
      m_maxLength(maxLength),
      m_promptText(prompt),
      m_validator(validator) {}

const ControlLayout* CTextInputDlg::GetControlLayout() {
  // The edit line is 24 pixels wider than 112: a title takes eight
  // full-width characters (128 pixels, as the prompt asking for it says),
  // and the line shows them whole.
  static const ControlLayout kLayout[] = {{kEditId, 16, 56, 136, 24},
                                          {kPromptId, 8, 8, 208, 32},
                                          {IDOK, 64, 104, 72, 32},
                                          {IDCANCEL, 144, 104, 72, 32},
                                          {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CTextInputDlg::GetControlHelpText(int id, CString& text) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  text = GetMessageText(id == IDOK ? 37000u : 37002u, 0);
  return TRUE;
}

BOOL CTextInputDlg::OnInitDialog() {
  m_edit.SubclassDlgItem(kEditId, this);
  m_prompt.SubclassDlgItem(kPromptId, this);
  m_ok.SubclassDlgItem(IDOK, this);
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  CTavoDlg::OnInitDialog();
  m_prompt.SetText(m_promptText);
  m_ok.SetImage(3543, TRUE, TRUE);
  m_cancel.SetImage(3513, TRUE, TRUE);
  if (m_edit.m_hWnd) {
    m_edit.SetWindowText(m_buffer ? m_buffer : "");
    m_edit.AttachImeContext();
    m_edit.LimitText(m_maxLength);
  }
  return TRUE;
}

void CTextInputDlg::OnOK() {
  // A line that cannot be read gives no answer: cancel, the buffer untouched.
  if (!m_edit.m_hWnd || !m_buffer || m_bufferSize == 0) {
    EndDialog(IDCANCEL);
    return;
  }
  CString text;
  m_edit.GetWindowText(text);
  // A validator answering 0 leaves the dialog open with the text still in the edit.
  if (m_validator && !m_validator(text)) return;
  // Clearing first and copying at most m_bufferSize - 1 bytes guarantees a terminator: with a
  // buffer of 17, a text of 20 bytes is cut to 16.
  std::memset(m_buffer, 0, m_bufferSize);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), m_bufferSize - 1);
  std::memcpy(m_buffer, text.GetString(), n);
  EndDialog(IDOK);
}

bool IsDoubleByteOnly(const char* text) {
  // The p[1] test refuses a lone lead byte and so keeps the step of two from passing the
  // terminator. An empty text is accepted.
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; p += 2)
    if (*p < 0x81 || *p == 0xFF || !p[1]) return false;
  return true;
}

int ValidateDoubleByteName(const char* text) {
  if (IsDoubleByteOnly(text)) return 1;
  ShowGameMessageBox("姓名只能使用中文字。", MB_OK, 0);
  return 0;
}
