#pragma once
// The officer list dialogs: the chooser other subsystems open to pick one
// or several officers, and the information windows that list the officers
// the turn officer knows (all of them, a force's, a city's) and open an
// officer's window when one is clicked.
#include "ui/ListDlgBase.h"

class CBushouListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CBushouListDlg)
 public:
  static constexpr int kFrameImage = 4317;
  CBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CBushouListDlg();

  CGameListCtrl* GetListCtrl() override { return &m_list; }
  SIZE GetMinimumSize() const override { return SIZE{600, 300}; }
  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }

 protected:
  // The information variants open the clicked officer's window.
  void OpenClickedInfo();
  CBushouListCtrl m_list;
};

// Every officer known to the turn officer: his force first, then forces
// from the highest index down; within a force his city first.
class CAllBushouListInfoDlg : public CBushouListDlg {
  DECLARE_DYNCREATE(CAllBushouListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 26; }
  void OnListClick() override { OpenClickedInfo(); }
};
// A force's officers known to the turn officer.
class CKunshuBushouListInfoDlg : public CBushouListDlg {
  DECLARE_DYNCREATE(CKunshuBushouListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_KUNSHU; }
  void OnListClick() override { OpenClickedInfo(); }
};
// The active officers of a city known to the turn officer.
class CToshiBushouListInfoDlg : public CBushouListDlg {
  DECLARE_DYNCREATE(CToshiBushouListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_TOSHI; }
  void OnListClick() override { OpenClickedInfo(); }
};

// The sort keys of the officer information lists for a turn officer
// (largest first).
int BushouListKeyA(const CBushou* b, const CBushou* turn);
int BushouListKeyB(const CBushou* b, const CBushou* turn);
int BushouListKeyC(const CBushou* b, const CBushou* turn);
