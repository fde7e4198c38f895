#include "ui/MiddleMapInfoDlg.h"

#include <vector>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "ui/ListDlgBase.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CMiddleMapInformationDlg, CInfoDlg)

namespace {

constexpr int kMapW = 400, kMapH = 360;

// Page buttons: control, page (12 cities, 13 forces, else the theme), image,
// help, and the button's top in the column.
constexpr struct {
  int id, page, image, help, y;
} kPages[] = {{1261, 12, 3560, 37015, 8},  {1262, 13, 3547, 37016, 36}, {1243, 0, 3555, 37017, 72},
              {1245, 2, 3534, 37018, 100}, {1246, 3, 3559, 37019, 128}, {1247, 4, 3554, 37020, 156},
              {1248, 5, 3523, 37021, 192}, {1249, 6, 3517, 37022, 220}, {1250, 7, 3533, 37023, 248},
              {1251, 8, 3556, 37024, 276}, {1252, 9, 3536, 37025, 304}, {1253, 10, 3545, 37026, 332}};

// The page buttons come from kPages, so each is placed and drawn from one
// row.
std::vector<CInfoDlg::Control> MakeMapControls() {
  std::vector<CInfoDlg::Control> out = {{CMiddleMapInformationDlg::kCityMap, 'X', 8, 8, kMapW, kMapH, -1},
                                        {CMiddleMapInformationDlg::kForceMap, 'X', 8, 8, kMapW, kMapH, -1},
                                        {CMiddleMapInformationDlg::kInfoMap, 'X', 8, 8, kMapW, kMapH, -1}};
  for (const auto& p : kPages) out.push_back({p.id, 'R', 416, p.y, 72, 28, p.image});
  out.push_back({CMiddleMapInformationDlg::kOverlay, 'B', 8, 384, 72, 32, 3382});
  out.push_back({IDOK, 'B', 416, 384, 72, 32, 3558});
  out.push_back({-1, 0, 0, 0, 0, 0, -1});
  return out;
}

int PageOf(int button) {
  for (const auto& p : kPages)
    if (p.id == button) return p.page;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- the dialog

CMiddleMapInformationDlg::CMiddleMapInformationDlg() : CInfoDlg(77, 110, kIDD) {}

const CInfoDlg::Control* CMiddleMapInformationDlg::GetControls() const {
  static const std::vector<Control> controls = MakeMapControls();
  return controls.data();
}

BOOL CMiddleMapInformationDlg::InitControls() {
  const CRect r(8, 8, 8 + kMapW, 8 + kMapH);
  // Made as children here; the base lays them out with the rest. They are
  // windows of their own class, not statics: a static lets the mouse pass
  // through to the dialog, so a city would never be hovered or clicked.
  const LPCSTR kind = AfxFrameOrViewClass();
  if (!m_cities.CreateEx(0, kind, "", WS_CHILD, r.left, r.top, r.Width(), r.Height(), m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kCityMap))) ||
      !m_forces.CreateEx(0, kind, "", WS_CHILD, r.left, r.top, r.Width(), r.Height(), m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kForceMap))) ||
      !m_info.CreateEx(0, kind, "", WS_CHILD, r.left, r.top, r.Width(), r.Height(), m_hWnd,
                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kInfoMap))))
    return FALSE;
  return CInfoDlg::InitControls();
}

BOOL CMiddleMapInformationDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  // A click on the city or force map only reports what it hit.
  m_cities.SetClickOnly(1);
  m_forces.SetClickOnly(1);
  // The route marks between linked cities show only while a map animates.
  m_cities.SetAnimation(0);
  m_forces.SetAnimation(0);
  m_info.SetAnimation(0);
  for (const auto& p : kPages)
    if (CDIBButton* button = GetButton(p.id)) button->SetRegionMode(1, FALSE);
  for (int id : {static_cast<int>(kOverlay), static_cast<int>(IDOK)})
    if (CDIBButton* button = GetButton(id)) button->SetRegionMode(1, FALSE);
  SelectPage(1261);
  return TRUE;
}

// The map always shows the world as it is: only the information map is
// brought up to date.
void CMiddleMapInformationDlg::SetTargetObject(CGameObject*) {
  if (m_info.m_hWnd) {
    m_info.Invalidate(FALSE);
    m_info.UpdateWindow();
  }
}

void CMiddleMapInformationDlg::SelectPage(int button) {
  const int page = PageOf(button);
  if (page < 0) return;
  if (auto* old = dynamic_cast<CDIBRadioButton*>(GetButton(m_button))) old->SetCheck(0);
  if (auto* now = dynamic_cast<CDIBRadioButton*>(GetButton(button))) now->SetCheck(1);
  const auto show = [](CWnd& map, bool on) {
    map.EnableWindow(on ? TRUE : FALSE);
    map.ShowWindow(on ? SW_SHOWNA : SW_HIDE);
  };
  if (page == 12) {
    // The cities the turn officer knows: his force's, those he has news of
    // and his own.
    CBushou* turn = GetListTurnBushou();
    CGameDocLink* doc = GetGameDoc();
    CGameData* data = doc ? doc->GetGameData() : nullptr;
    for (int i = 0; i < CMiddleMapCtrl::kCityCount; ++i) {
      CToshi* city = data ? data->GetToshi(i) : nullptr;
      const bool known = IsValidToshi(city) && IsValidBushou(turn) && turn->KnowsToshi(city);
      m_cities.EnableToshi(i, known ? 1 : 0, 0);
    }
    show(m_cities, true);
    show(m_forces, false);
    show(m_info, false);
  } else if (page == 13) {
    show(m_forces, true);
    show(m_cities, false);
    show(m_info, false);
  } else {
    if (m_page == 12 || m_page == 13 || m_page < 0) {
      m_info.SetMode(page, FALSE);
      show(m_info, true);
      show(m_cities, false);
      show(m_forces, false);
    }
    m_info.SetMode(page, TRUE);
  }
  m_button = button;
  m_page = page;
}

BOOL CMiddleMapInformationDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    if (PageOf(static_cast<int>(id)) >= 0) {
      SelectPage(static_cast<int>(id));
      return TRUE;
    }
    if (id == static_cast<UINT>(kOverlay)) {
      // Every map, shown or not, switches its overlay.
      m_cities.ToggleOverlay(TRUE);
      m_forces.ToggleOverlay(TRUE);
      m_info.ToggleOverlay(TRUE);
      return TRUE;
    }
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

BOOL CMiddleMapInformationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* n = reinterpret_cast<const MiddleMapNotify*>(lParam);
  if (n && (n->hdr.idFrom == static_cast<UINT_PTR>(kCityMap) || n->hdr.idFrom == static_cast<UINT_PTR>(kForceMap))) {
    CGameDocLink* doc = GetGameDoc();
    CGameData* data = doc ? doc->GetGameData() : nullptr;
    if (n->hdr.idFrom == static_cast<UINT_PTR>(kCityMap) && n->hdr.code == 1) {
      CToshi* city = data ? data->GetToshi(n->value) : nullptr;
      if (IsValidToshi(city)) ShowInfo(TYPE_TOSHI, city, "CToshiInfoDlg");
    } else if (n->hdr.idFrom == static_cast<UINT_PTR>(kForceMap) && n->hdr.code == 3) {
      CKunshu* force = data ? data->GetKunshu(n->value) : nullptr;
      if (IsValidKunshu(force)) ShowInfo(TYPE_KUNSHU, force, "CKunshuInfoDlg");
    }
    if (result) *result = 0;
    return TRUE;
  }
  return CInfoDlg::OnNotify(wParam, lParam, result);
}

int CMiddleMapInformationDlg::GetHelpMessage(int id) {
  if (id == kOverlay) return 37027;
  for (const auto& p : kPages)
    if (p.id == id) return p.help;
  return CInfoDlg::GetHelpMessage(id);
}

BOOL CMiddleMapInformationDlg::GetControlHelpText(int id, CString& text) {
  // Where he stands: the help names the turn officer.
  if (id == 1243) {
    CBushou* turn = GetListTurnBushou();
    const char* t = GetMessageText(37017, 1, static_cast<CMessageObject*>(turn));
    text = t ? t : "";
    return TRUE;
  }
  return CInfoDlg::GetControlHelpText(id, text);
}
