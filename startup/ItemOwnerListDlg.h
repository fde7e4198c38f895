#pragma once
// The officer list from which the new-treasure editor picks the officer who
// holds a treasure: one tab of the officers' sex, four abilities and
// history, in the officer lists' colours.
#include "ui/ListDlgBase.h"

class CStartupItemShoyuuBushouListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CStartupItemShoyuuBushouListDlg)
 public:
  static constexpr int kFrameImage = 4317;
  CStartupItemShoyuuBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CStartupItemShoyuuBushouListDlg();

  CGameListCtrl* GetListCtrl() override { return &m_list; }
  SIZE GetMinimumSize() const override { return SIZE{600, 300}; }
  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }

 private:
  CBushouListCtrl m_list;
};
