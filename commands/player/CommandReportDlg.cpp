/*
 * Puts the action-point cost at the top of the appointment and report dialogs. An appointment
 * dialog opens with cost 0 and is changed through ShowCost as the choice grows, while a report
 * dialog takes its cost from its command once, at opening.
 */
#include "commands/player/CommandReportDlg.h"

#include "turn/CommandTable.h"
#include "world/Bushou.h"

IMPLEMENT_DYNAMIC(CAppointCommandDlg, CMainCommandDlg)
IMPLEMENT_DYNAMIC(CCommandReportDlg, CMainCommandDlg)

namespace {

// Takes right and bottom edges, not a width and height. With the layout area's corner at 8, 30,
// the edges 92, 20, 156, 36 become 100, 50, 164, 66.
CRect AtClient(CGameDlg& dlg, int l, int t, int r, int b) {
  CRect client;
  dlg.GetLayoutArea(&client);
  return CRect(client.left + l, client.top + t, client.left + r, client.top + b);
}

}  // namespace

CAppointCommandDlg::CAppointCommandDlg(int index, CBushou* officer, int frameImage, int titleImage, UINT idd,
                                       CWnd* parent)
    : CMainCommandDlg(index, officer, frameImage, titleImage, TRUE, idd, parent) {}

void CAppointCommandDlg::ShowCost(int cost) {
  // Without the static's window nothing is written, so OnInitDialog has to create it before its
  // ShowCost(0).
  if (!m_cost.m_hWnd) return;
  SetFractionText(&m_cost, cost, IsValidBushou(m_pSubject) ? m_pSubject->GetActionPoints() : 0, 3, 3);
}

BOOL CAppointCommandDlg::OnInitDialog() {
  CMainCommandDlg::OnInitDialog();
  CreateStatic(m_name, IsValidBushou(m_pSubject) ? m_pSubject->GetName() : "", AtClient(*this, 92, 20, 156, 36),
               kNameId);
  CreateStatic(m_cost, "", AtClient(*this, 260, 20, 316, 36), kCostId);
  ShowCost(0);
  return TRUE;
}

CCommandReportDlg::CCommandReportDlg(int index, CBushou* officer, int frameImage, int titleImage, BOOL helpTimer,
                                     UINT idd, CWnd* parent)
    : CMainCommandDlg(index, officer, frameImage, titleImage, helpTimer, idd, parent) {}

CBushou* CCommandReportDlg::PickOfficer(CWnd* button, CWnd* nameStatic, const CBushouList& list,
                                        CBushou* defaultOfficer) {
  CBushou* picked = ShowOfficerName(button, nameStatic, list, FALSE);
  if (IsValidBushou(picked)) return picked;
  // Validity comes first, since the later tests use the pointer.
  if (IsValidBushou(defaultOfficer) && defaultOfficer->IsStatusIn(0x1F) && list.Contains(defaultOfficer)) {
    // The name plate shows whom the dialog took, so the player never
    // executes for an officer he cannot see chosen.
    if (nameStatic && nameStatic->m_hWnd) nameStatic->SetWindowText(defaultOfficer->GetName());
    return defaultOfficer;
  }
  // Not a valid officer at this point, so the caller has to test the result before using it.
  return picked;
}

BOOL CCommandReportDlg::OnInitDialog() {
  CMainCommandDlg::OnInitDialog();
  CreateStatic(m_cost, "", AtClient(*this, 108, 20, 164, 36), kCostId);
  SetFractionText(&m_cost, GetParticipantCost(m_command),
                  IsValidBushou(m_pSubject) ? m_pSubject->GetActionPoints() : 0, 3, 3);
  return TRUE;
}
