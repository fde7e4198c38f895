#include "ui/CommandBushouListDlg.h"

#include <cstdio>

#include "world/Bushou.h"

IMPLEMENT_DYNAMIC(CCommandBushouListDlg, CBushouListDlg)

CCommandBushouListDlg::CCommandBushouListDlg(CBushou* commander, const CGameObjectList* source, int maxSelection,
                                             CWnd* parent)
    : CBushouListDlg(source, maxSelection, parent), m_pCommander(commander ? commander : NoneBushou()) {}

void CCommandBushouListDlg::SetCaptionBase(const char* text, BOOL show) {
  m_captionBase = text ? text : "";
  SetCaption(m_captionBase, show);
}

int CCommandBushouListDlg::CostOf(const CGameObjectList& chosen, const CBushou* commander) {
  if (chosen.IsEmpty()) return 0;
  return 10 * chosen.GetCount() + (chosen.Contains(commander) ? 40 : 0);
}

void CCommandBushouListDlg::UpdateCost() {
  if (!IsValidBushou(m_pCommander)) return;
  CBushouList chosen(10);
  GetSelection(chosen);
  const int cost = CostOf(chosen, m_pCommander);
  if (cost == m_lastCost) return;
  m_lastCost = cost;
  const int points = m_pCommander->GetActionPoints();
  m_okAllowed = points >= cost;
  if (m_ok.m_hWnd) m_ok.EnableWindow(m_okAllowed);
  SetCaption(CostLine(cost, points), TRUE);
}

CString CCommandBushouListDlg::CostLine(int cost, int points) const {
  char buf[256];
  // A greyed OK says why: the figures show the choice costing more than the
  // commander has. Without a prompt the line is the figures alone.
  std::snprintf(buf, sizeof buf, "%s%s[行動力 %3d/%3d]" /* 行動力 */, static_cast<const char*>(m_captionBase),
                m_captionBase.IsEmpty() ? "" : "  ", cost, points);
  return buf;
}

BOOL CCommandBushouListDlg::OnInitDialog() {
  // The window keeps a line for the cost whatever the caller's prompt: a
  // chooser opened without one would hide its caption, and OK would grey
  // without a word of what the choice costs or why.
  if (IsValidBushou(m_pCommander) && m_captionText.IsEmpty())
    SetCaption(CostLine(m_lastCost, m_pCommander->GetActionPoints()), FALSE);
  CBushouListDlg::OnInitDialog();
  SetTimer(kCostTimerId, 100);
  return TRUE;
}

void CCommandBushouListDlg::OnTimer(UINT_PTR id) {
  CBushouListDlg::OnTimer(id);
  if (id == kCostTimerId) UpdateCost();
}

void CCommandBushouListDlg::OnOK() {
  // The choice may have changed since the last tick: judge it as it stands.
  UpdateCost();
  if (!m_okAllowed) return;
  CBushouListDlg::OnOK();
}

void CCommandBushouListDlg::OnDestroy() {
  KillTimer(kCostTimerId);
  CBushouListDlg::OnDestroy();
}
