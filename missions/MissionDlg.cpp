#include "missions/MissionDlg.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "missions/ChronologyDlg.h"
#include "missions/MissionProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CBushouMissionDlg, CTavoDlg)

// The mission's texts are laid out on the screen, never stored line by
// line as the chronology's are: they break where Chinese text may, as
// every text drawn in a box does, so a figure keeps its unit and no line
// begins with a comma. 36 columns: the box is 288 pixels wide.
CString WrapMissionText(const CString& text) { return WrapToBoxText(text, kChronologyColumns); }

CBushouMissionDlg::CBushouMissionDlg(CBushou* officer, CWnd* parent)
    : CTavoDlg(68, 111, 0x1003, kIDD, parent), m_bushou(officer) {}

CBushouMissionDlg::~CBushouMissionDlg() = default;

const ControlLayout* CBushouMissionDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kName, 56, 20, 128, 16},      {kDescription, 12, 60, 288, 80},
                                          {kDue, 224, 164, 72, 16},      {kProgress, 12, 204, 288, 80},
                                          {IDOK, 232, 304, 72, 32},      {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CBushouMissionDlg::GetControlHelpText(int id, CString& text) {
  if (id != IDOK) return FALSE;
  text = GetMessageText(37001u, 0);
  return TRUE;
}

BOOL CBushouMissionDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  m_description.SubclassDlgItem(kDescription, this);
  m_due.SubclassDlgItem(kDue, this);
  m_progress.SubclassDlgItem(kProgress, this);
  m_ok.SubclassDlgItem(IDOK, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetWindowText("確定");
  m_ok.SetImage(3558, FALSE, TRUE);
  const bool valid = IsValidBushou(m_bushou);
  for (CColorStatic* s : {&m_name, &m_description, &m_due, &m_progress}) {
    s->SetBkMode(1, FALSE);
    s->SetTextColor(RGB(24, 16, 8), FALSE);
  }
  m_name.SetText(valid ? MissionNameText(m_bushou).GetString() : "");
  m_description.SetText(valid ? WrapMissionText(MissionDescriptionText(m_bushou)).GetString() : "");
  m_due.SetText(valid ? MissionDueText(m_bushou).GetString() : "");
  m_progress.SetText(valid ? WrapMissionText(MissionProgressText(m_bushou)).GetString() : "");
  return TRUE;
}

void ShowBushouMissionDialog(CTavoDoc& doc, CBushou* officer, CWnd* parent) {
  (void)doc;
  CBushouMissionDlg dialog(officer, parent);
  dialog.DoModal();
}
