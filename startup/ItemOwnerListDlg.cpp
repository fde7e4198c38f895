/*
 * Supplies the constructors of an officer list with a single tab of six columns; the base dialog
 * runs the window and m_list holds the rows.
 */
#include "startup/ItemOwnerListDlg.h"

IMPLEMENT_DYNCREATE(CStartupItemShoyuuBushouListDlg, CListDlgBase)

namespace {
// 性別 武力 智力 政治 魅力 史實
constexpr BYTE kColumns[] = {52, 12, 15, 18, 21, 177};
constexpr ListTabDef kTabs[] = {{6, kColumns, "所有武將"}};
constexpr ListTabSet kTabSet = {1, kTabs, 2};
}  // namespace

CStartupItemShoyuuBushouListDlg::CStartupItemShoyuuBushouListDlg(const CGameObjectList* source, int maxSelection,
                                                                 CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_BUSHOU, kFrameImage, 190, maxSelection > 1, parent),
      m_list(kTabs, 1, &kTabSet) {}

// IMPLEMENT_DYNCREATE needs a constructor without arguments; this one passes no source list and a
// selection limit of 0.
CStartupItemShoyuuBushouListDlg::CStartupItemShoyuuBushouListDlg()
    : CListDlgBase(nullptr, 0, TYPE_BUSHOU, kFrameImage, 189, FALSE, nullptr), m_list(kTabs, 1, &kTabSet) {}
