#include "editor/EditListDlgs.h"

IMPLEMENT_DYNCREATE(CEditBushouListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CEditKunshuListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CEditToshiListDlg, CListDlgBase)

namespace {
constexpr int kFrame = 4317;

const BYTE kBushouState[] = {42, 41, 7, 24, 28, 27, 29, 58, 10};
const BYTE kBushouMilitary[] = {42, 41, 7, 27, 26, 31, 32};
const BYTE kBushouPersonal[] = {127, 12, 15, 18, 21, 30, 53, 11, 52, 67};
const BYTE kBushouSkills1[] = {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84};
const BYTE kBushouSkills2[] = {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
const BYTE kBushouHeika[] = {115, 116, 117, 118, 119, 120, 121, 122};
const BYTE kBushouSoubi[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};
const ListTabDef kEditBushouTabs[] = {
    {9, kBushouState, "狀態"},    {7, kBushouMilitary, "軍事"},   {10, kBushouPersonal, "個人"},
    {16, kBushouSkills1, "特技１"}, {16, kBushouSkills2, "特技２"}, {8, kBushouHeika, "可能兵種"},
    {14, kBushouSoubi, "裝備"}};

const BYTE kKunshuState[] = {6, 22, 8, 18, 19, 3, 4, 5};
const BYTE kKunshuDiplomacy[] = {16, 17, 26, 38, 39, 40, 41};
const ListTabDef kEditKunshuTabs[] = {{8, kKunshuState, "狀態"}, {7, kKunshuDiplomacy, "外交"}};

const BYTE kToshiState[] = {3, 35, 44, 4, 5, 10, 25, 26, 53, 28, 59};
const BYTE kToshiDomestic[] = {11, 12, 13, 14, 15, 17, 16, 58, 51, 27, 60, 61};
const BYTE kToshiDisaster[] = {47, 50, 49, 46, 45, 48};
const ListTabDef kEditToshiTabs[] = {
    {11, kToshiState, "狀態"}, {12, kToshiDomestic, "內政"}, {6, kToshiDisaster, "災害"}};
}  // namespace

const ListTabSet kEditBushouTabSet = {7, kEditBushouTabs, 2};
const ListTabSet kEditKunshuTabSet = {2, kEditKunshuTabs, 1};
const ListTabSet kEditToshiTabSet = {3, kEditToshiTabs, 1};

CEditBushouListDlg::CEditBushouListDlg()
    : CListDlgBase(nullptr, 0, TYPE_BUSHOU, kFrame, 189, FALSE, nullptr), m_list(kEditBushouTabs, 7, &kEditBushouTabSet) {}
CEditBushouListDlg::CEditBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_BUSHOU, kFrame, 190, maxSelection > 1, parent),
      m_list(kEditBushouTabs, 7, &kEditBushouTabSet) {}

CEditKunshuListDlg::CEditKunshuListDlg()
    : CListDlgBase(nullptr, 0, TYPE_KUNSHU, kFrame, 194, FALSE, nullptr), m_list(kEditKunshuTabs, 2, &kEditKunshuTabSet) {}
CEditKunshuListDlg::CEditKunshuListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_KUNSHU, kFrame, 195, maxSelection > 1, parent),
      m_list(kEditKunshuTabs, 2, &kEditKunshuTabSet) {}

CEditToshiListDlg::CEditToshiListDlg()
    : CListDlgBase(nullptr, 0, TYPE_TOSHI, kFrame, 201, FALSE, nullptr), m_list(kEditToshiTabs, 3, &kEditToshiTabSet) {}
CEditToshiListDlg::CEditToshiListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_TOSHI, kFrame, 202, maxSelection > 1, parent),
      m_list(kEditToshiTabs, 3, &kEditToshiTabSet) {}
