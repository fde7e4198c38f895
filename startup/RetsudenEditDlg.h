#pragma once
// The biography editor of a registered officer: a text of at most four
// lines of 18 Chinese characters each, as the officer panels show it.
#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"
#include "ui/TextInputDlg.h"

constexpr int kRetsudenLines = 4;
constexpr int kRetsudenLineBytes = 36;

enum class RetsudenLayout { Ok, NotChinese, TooManyLines };
// Lays out an edited text (lines ended by "\n" or "\r\n") into lines of at
// most 36 bytes joined by "\n", breaking only between double-byte
// characters. A single-byte character, or text needing a fifth line, fails
// and leaves `out` as the text given.
RetsudenLayout LayoutRetsuden(const char* text, CString& out);
// Whether a stored biography holds Chinese characters and line breaks only.
bool IsChineseRetsuden(const char* text);

class CStartupRetsudenEditDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CStartupRetsudenEditDlg)
 public:
  static constexpr UINT kIDD = 614;
  static constexpr int kName = 7323, kEdit = 7322;

  CStartupRetsudenEditDlg(const char* name, const char* retsuden, CWnd* parent);
  ~CStartupRetsudenEditDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CString GetRetsuden() const { return m_retsuden; }
  CImeEdit& GetEdit() { return m_edit; }

 private:
  // Shows why the text was refused and hands the whole text back to the player.
  void Refuse(const char* text);

  CColorStatic m_name;
  CImeEdit m_edit;
  CDIBButton m_ok, m_cancel;
  CString m_nameText;
  CString m_retsuden;
};
