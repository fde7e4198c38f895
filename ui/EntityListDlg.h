#pragma once
// The list dialogs of the other kinds of game object: treasures, forces,
// new officers, court ranks, equipment and cities, each a chooser and a
// default form made by run-time class; some have information variants.
#include "ui/ListDlgBase.h"

// A list dialog of one kind bound to its list control.
template <class Ctrl>
class CEntityListDlg : public CListDlgBase {
 public:
  CEntityListDlg(const CGameObjectList* source, int maxSelection, int typeCode, int title, CWnd* parent)
      : CListDlgBase(source, maxSelection, typeCode, 4317, title, maxSelection > 1, parent) {}
  CGameListCtrl* GetListCtrl() override { return &m_list; }

 protected:
  // The information variants: the first clicked object's window.
  void OpenClickedInfo(int typeCode, const char* windowClass) {
    CGameObjectList chosen(typeCode, 10);
    if (m_list.m_hWnd && m_list.GetCheckedObjects(chosen) > 0) RequestListInfo(typeCode, chosen.GetHead(), windowClass);
  }
  Ctrl m_list;
};

class CItemListDlg : public CEntityListDlg<CItemListCtrl> {
  DECLARE_DYNCREATE(CItemListDlg)
 public:
  CItemListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CItemListDlg();
};
class CKunshuListDlg : public CEntityListDlg<CKunshuListCtrl> {
  DECLARE_DYNCREATE(CKunshuListDlg)
 public:
  CKunshuListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CKunshuListDlg();
  COLORREF GetThemeDark() const override { return RGB(40, 64, 120); }
  COLORREF GetThemeLight() const override { return RGB(168, 192, 248); }
};
class CNewBushouListDlg : public CEntityListDlg<CNewBushouListCtrl> {
  DECLARE_DYNCREATE(CNewBushouListDlg)
 public:
  CNewBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CNewBushouListDlg();
  COLORREF GetTabBackground() const override { return RGB(122, 94, 41); }
};
class CRankListDlg : public CEntityListDlg<CRankListCtrl> {
  DECLARE_DYNCREATE(CRankListDlg)
 public:
  CRankListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CRankListDlg();
};
class CSoubiListDlg : public CEntityListDlg<CSoubiListCtrl> {
  DECLARE_DYNCREATE(CSoubiListDlg)
 public:
  CSoubiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CSoubiListDlg();
};
class CToshiListDlg : public CEntityListDlg<CToshiListCtrl> {
  DECLARE_DYNCREATE(CToshiListDlg)
 public:
  CToshiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);
  CToshiListDlg();
  COLORREF GetThemeDark() const override { return RGB(24, 80, 64); }
  COLORREF GetThemeLight() const override { return RGB(144, 224, 200); }
};

// The treasures a target officer holds, in the order of his chain.
class CBushouItemListInfoDlg : public CItemListDlg {
  DECLARE_DYNCREATE(CBushouItemListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_BUSHOU; }
  void OnListClick() override { OpenClickedInfo(TYPE_ITEM, "CItemInfoDlg"); }
};
// The treasures of the focus battle unit's officer (read as the officer
// windows of a unit read him).
class CWarButaiItemListInfoDlg : public CBushouItemListInfoDlg {
  DECLARE_DYNCREATE(CWarButaiItemListInfoDlg)
 public:
  void SetTargetObject(CGameObject* unit) override;
  int GetTargetType() override { return 12; }
};
// Every valid force, the turn officer's first.
class CAllKunshuListInfoDlg : public CKunshuListDlg {
  DECLARE_DYNCREATE(CAllKunshuListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 26; }
  void OnListClick() override { OpenClickedInfo(TYPE_KUNSHU, "CKunshuInfoDlg"); }
};
// Every city the turn officer knows, his force's first.
class CAllToshiListInfoDlg : public CToshiListDlg {
  DECLARE_DYNCREATE(CAllToshiListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 26; }
  void OnListClick() override { OpenClickedInfo(TYPE_TOSHI, "CToshiInfoDlg"); }
};
// The equipment a force can make with the specialties of its cities.
class CKunshuSoubiListInfoDlg : public CSoubiListDlg {
  DECLARE_DYNCREATE(CKunshuSoubiListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_KUNSHU; }
  void OnListClick() override { OpenClickedInfo(TYPE_SOUBI, "CSoubiInfoDlg"); }
};
// The court ranks 0 to 19; a click opens nothing.
class CRankListInfoDlg : public CRankListDlg {
  DECLARE_DYNCREATE(CRankListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 26; }
  void OnListClick() override {}
};

// Keys of the city and force information lists (largest first).
int ToshiListKeyD(const CToshi* city, const CBushou* turn);
int KunshuListKeyE(const CKunshu* force, const CBushou* turn);
