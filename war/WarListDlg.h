#pragma once
// The list dialogs of the war screens (the war's units, the war's
// stratagem records, the tactics campaign's unit chooser) and the two thin
// bases of the war's own dialogs: a plain game dialog and the modeless
// panel of the siege screen, which neither Enter nor Escape closes.
#include "ui/ListDlgBase.h"
#include "war/WarButaiListCtrl.h"

class CWarSakuryakuListCtrl : public CGameListCtrl {
 public:
  CWarSakuryakuListCtrl();
};

class CWarButaiListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CWarButaiListDlg)
 public:
  static constexpr int kFrameImage = 4317;
  static constexpr int kListTitle = 203;
  static constexpr int kChooserTitle = 204;
  CWarButaiListDlg();
  CWarButaiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent);

  CGameListCtrl* GetListCtrl() override { return &m_list; }
  SIZE GetMinimumSize() const override { return SIZE{600, 300}; }
  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }

 protected:
  CWarButaiListDlg(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet, const CGameObjectList* source,
                   int maxSelection, int titleImage, CWnd* parent);
  CWarButaiListCtrl m_list;
};

class CWarSakuryakuListDlg : public CListDlgBase {
  DECLARE_DYNCREATE(CWarSakuryakuListDlg)
 public:
  static constexpr int kTitle = 205;
  CWarSakuryakuListDlg();

  CGameListCtrl* GetListCtrl() override { return &m_list; }
  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }

 protected:
  CWarSakuryakuListCtrl m_list;
};

// The tactics campaign's unit chooser: four tabs of the war unit columns.
class CSenjutsuWarButaiListDlg : public CWarButaiListDlg {
  DECLARE_DYNCREATE(CSenjutsuWarButaiListDlg)
 public:
  CSenjutsuWarButaiListDlg();
  CSenjutsuWarButaiListDlg(const CGameObjectList* source, int count, CWnd* parent);

  COLORREF GetThemeDark() const override { return RGB(104, 40, 80); }
  COLORREF GetThemeLight() const override { return RGB(240, 168, 216); }
  const COLORREF* GetBorderColors() override;
};

// Row and column of a campaign battle in the set-up's 4 x 5 grid; a number
// outside 0-19 gives row 0, column 0.
void GetSenjutsuBattleCell(int battle, int* row, int* column);

class CWarPlainDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CWarPlainDlg)
 public:
  CWarPlainDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
      : CTavoDlg(frameImage, titleImage, style, idd, parent) {}
};

class CWarPanelDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CWarPanelDlg)
 public:
  CWarPanelDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
      : CTavoDlg(frameImage, titleImage, style, idd, parent) {}
  // A panel is only ever made modeless.
  INT_PTR DoModal() override { return -1; }
  void OnOK() override {}
  void OnCancel() override {}
  BOOL SetCurrentDialog(BOOL enter) override;
  // A panel takes the size of its frame picture, so a data set with larger
  // frames gets larger panels; `layout` (the template's) when the picture
  // is missing.
  static SIZE FrameSize(int picture, SIZE layout);
};
