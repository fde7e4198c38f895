#pragma once
// An officer's current mission: its name, what it asks, the due date and
// how far it has got. Opened by every interview and by the menu.
#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"

class CBushou;
class CTavoDoc;

// The dialog's four texts (Big5), computed from the mission block.
CString MissionNameText(CBushou* officer);
CString MissionDescriptionText(CBushou* officer);
CString MissionDueText(CBushou* officer);
CString MissionProgressText(CBushou* officer);
// Breaks a text into the lines of the dialog's text panels.
CString WrapMissionText(const CString& text);

class CBushouMissionDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CBushouMissionDlg)
 public:
  static constexpr UINT kIDD = 617;
  static constexpr int kName = 7364, kDescription = 7365, kDue = 7366, kProgress = 7367;

  CBushouMissionDlg(CBushou* officer, CWnd* parent);
  ~CBushouMissionDlg() override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;

 private:
  CColorStatic m_name, m_description, m_due, m_progress;
  CDIBButton m_ok;
  CBushou* m_bushou;
};

void ShowBushouMissionDialog(CTavoDoc& doc, CBushou* officer, CWnd* parent);
