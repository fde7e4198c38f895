#pragma once
// The bases of the appointment dialogs and of the personal-command and
// result dialogs: the officer's name plate and his action-point cost at the
// top of the dialog.
#include "ui/CommandDlg.h"

class CAppointCommandDlg : public CMainCommandDlg {
  DECLARE_DYNAMIC(CAppointCommandDlg)
 public:
  static constexpr int kNameId = 6992, kCostId = 6990;

  CAppointCommandDlg(int index, CBushou* officer, int frameImage, int titleImage, UINT idd, CWnd* parent);

  // cost / the officer's action points.
  void ShowCost(int cost);
  void ShowCostForOfficer(CBushou* officer) { ShowCost(IsValidBushou(officer) ? 10 : 0); }
  void ShowCostForList(const CGameObjectList& officers) { ShowCost(10 * officers.GetCount()); }
  CColorStatic& GetCostStatic() { return m_cost; }

  BOOL OnInitDialog() override;

 protected:
  CColorStatic m_name, m_cost;
};

class CCommandReportDlg : public CMainCommandDlg {
  DECLARE_DYNAMIC(CCommandReportDlg)
 public:
  static constexpr int kCostId = 6990;

  CCommandReportDlg(int index, CBushou* officer, int frameImage, int titleImage, BOOL helpTimer, UINT idd,
                    CWnd* parent);

  // The one officer of the list, else the default officer when he is
  // active and listed; the name goes to the static and the button is
  // enabled when there is a choice.
  CBushou* PickOfficer(CWnd* button, CWnd* nameStatic, const CBushouList& list, CBushou* defaultOfficer);

  BOOL OnInitDialog() override;

 protected:
  CColorStatic m_cost;
};
