#pragma once
// The editors' list dialogs: the game's officer, force and city lists with
// tabs of the values the editors change.
#include "ui/ListDlgBase.h"

// The editors' tab sets.
extern const ListTabSet kEditBushouTabSet;
extern const ListTabSet kEditKunshuTabSet;
extern const ListTabSet kEditToshiTabSet;

class CEditBushouListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CEditBushouListDlg)
 public:
  CEditBushouListDlg();
  CEditBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CGameListCtrl* GetListCtrl() override { return &m_list; }
  SIZE GetMinimumSize() const override { return SIZE{600, 300}; }
  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }

 private:
  CBushouListCtrl m_list;
};

class CEditKunshuListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CEditKunshuListDlg)
 public:
  CEditKunshuListDlg();
  CEditKunshuListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CGameListCtrl* GetListCtrl() override { return &m_list; }
  COLORREF GetThemeDark() const override { return RGB(40, 64, 120); }
  COLORREF GetThemeLight() const override { return RGB(168, 192, 248); }

 private:
  CKunshuListCtrl m_list;
};

class CEditToshiListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CEditToshiListDlg)
 public:
  CEditToshiListDlg();
  CEditToshiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CGameListCtrl* GetListCtrl() override { return &m_list; }
  COLORREF GetThemeDark() const override { return RGB(24, 80, 64); }
  COLORREF GetThemeLight() const override { return RGB(144, 224, 200); }

 private:
  CToshiListCtrl m_list;
};
