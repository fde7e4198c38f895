/*
 * Configures the war's list dialogs by handing the shared list base an item type, the pictures and
 * a selection limit; constructors without arguments pass no source and a limit of 0. It also holds
 * the lookup of a battle's grid cell and the panel's rules for its size and for becoming the
 * current dialog.
 */
#include "war/WarListDlg.h"

#include "engine/GraphicManager.h"
#include "platform/mfc/WinApp.h"

// The list classes can be created by run-time class and so need their default constructors; the
// two bases below have none and are only declared dynamic.
IMPLEMENT_DYNCREATE(CWarButaiListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CWarSakuryakuListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CSenjutsuWarButaiListDlg, CWarButaiListDlg)
IMPLEMENT_DYNAMIC(CWarPlainDlg, CTavoDlg)
IMPLEMENT_DYNAMIC(CWarPanelDlg, CTavoDlg)

namespace {
constexpr int kFrame = 4317;
}  // namespace

CWarSakuryakuListCtrl::CWarSakuryakuListCtrl()
    : CGameListCtrl(kWarSakuryakuColumns, 8, kWarSakuryakuTabs, 1, &kWarSakuryakuTabSet) {}

CWarButaiListDlg::CWarButaiListDlg() : CListDlgBase(nullptr, 0, TYPE_WARBUTAI, kFrame, kListTitle, FALSE, nullptr) {}
// The flag before the parent is set only when several items may be picked: a limit of 1 gives
// FALSE, 3 gives TRUE.
CWarButaiListDlg::CWarButaiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_WARBUTAI, kFrame, kChooserTitle, maxSelection > 1, parent) {}
CWarButaiListDlg::CWarButaiListDlg(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet,
                                   const CGameObjectList* source, int maxSelection, int titleImage, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_WARBUTAI, kFrame, titleImage, maxSelection > 1, parent),
      m_list(tabs, tabCount, tabSet) {}

CWarSakuryakuListDlg::CWarSakuryakuListDlg()
    : CListDlgBase(nullptr, 0, TYPE_WARSAKURYAKU, kFrame, kTitle, FALSE, nullptr) {}

CSenjutsuWarButaiListDlg::CSenjutsuWarButaiListDlg()
    : CWarButaiListDlg(kSenjutsuWarButaiTabs, 4, &kSenjutsuWarButaiTabSet, nullptr, 0, kListTitle, nullptr) {}
CSenjutsuWarButaiListDlg::CSenjutsuWarButaiListDlg(const CGameObjectList* source, int count, CWnd* parent)
    : CWarButaiListDlg(kSenjutsuWarButaiTabs, 4, &kSenjutsuWarButaiTabSet, source, count, kChooserTitle, parent) {}

const COLORREF* CSenjutsuWarButaiListDlg::GetBorderColors() {
  static const COLORREF kBorder[8] = {RGB(0x68, 0x28, 0x50), RGB(0xF0, 0xA8, 0xD8), RGB(0x68, 0x28, 0x50), 0, 0,
                                      RGB(0x68, 0x28, 0x50), RGB(0xF0, 0xA8, 0xD8), RGB(0x68, 0x28, 0x50)};
  return kBorder;
}

// Battle 13 gives row 2, column 3. Either pointer may be null when only the other value is wanted.
void GetSenjutsuBattleCell(int battle, int* row, int* column) {
  // The set-up's grid of battle numbers, in row order.
  static constexpr int kGrid[4][5] = {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}};
  int r = 0, c = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j)
      if (kGrid[i][j] == battle) r = i, c = j;
  if (row) *row = r;
  if (column) *column = c;
}

SIZE CWarPanelDlg::FrameSize(int picture, SIZE layout) {
  SIZE s{0, 0};
  if (IsValidImageId(picture)) GetImageSize(&s, picture);
  // Both sides must be positive; an invalid picture id leaves the size at 0 x 0 and so yields the
  // layout size.
  return s.cx > 0 && s.cy > 0 ? s : layout;
}

BOOL CWarPanelDlg::SetCurrentDialog(BOOL enter) {
  CWnd* main = AfxGetMainWnd();
  // The request to become current passes through only while the main window is minimized;
  // otherwise, or without a main window, the base gets FALSE.
  return CTavoDlg::SetCurrentDialog(main && main->m_hWnd && main->IsIconic() ? enter : FALSE);
}
