/*
 * Shows a map of cities with a panel of ten figures and answers with the index of the city chosen.
 * A selection on the map arrives as a notification, which fills the panel and enables OK; the OK
 * click then asks the map itself which city is selected, so no copy of the choice is kept here.
 * Back answers with 1 and no city, OK with 0 and the city's index.
 */
#include "startup/CityPage.h"

#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CStartupToshiSelectDlg, CStartupDlg)

std::array<CString, 10> StartupCityFigures(CToshi* city) {
  // The texts start empty, and an early return or a missing ruler or governor leaves them so.
  // Their order is that of the figure controls' ids, since ShowCity pairs the two by index.
  std::array<CString, 10> texts;
  if (!IsValidToshi(city)) return texts;
  texts[0] = city->GetName();
  texts[1] = city->GetReading();
  if (CKunshu* owner = city->GetKunshu(); IsValidKunshu(owner)) texts[2] = owner->GetName();
  if (CBushou* governor = city->GetTaishu(); IsValidBushou(governor)) texts[3] = governor->GetName();
  texts[4] = FormatMessageText("%4d/%4d", {city->GetDevelopment(), city->GetDevelopmentMax()});
  texts[5] = FormatMessageText("%4d/%4d", {city->GetCommerce(), city->GetCommerceMax()});
  // Technology has no cap of its own: it is always shown against 1000.
  texts[6] = FormatMessageText("%4d/%4d", {city->GetTechnology(), 1000});
  texts[7] = FormatMessageText("%7d", {city->GetGold()});
  texts[8] = FormatMessageText("%7d", {city->GetFood()});
  texts[9] = FormatMessageText("%7d", {city->GetPopulation()});
  return texts;
}

CStartupToshiSelectDlg::CStartupToshiSelectDlg(CWnd* parent) : CStartupDlg(kFrameImage, -1, 0x2000, kIDD, parent) {}

CStartupToshiSelectDlg::~CStartupToshiSelectDlg() = default;

const ControlLayout* CStartupToshiSelectDlg::GetControlLayout() {
  // The ids from 4942 to 4951 are the ten figures in the order of StartupCityFigures; a control
  // moved on the page must keep its id.
  static const ControlLayout kLayout[] = {
      {kCityMap, 312, 140, 400, 360}, {4942, 328, 540, 32, 16}, {4943, 368, 540, 56, 16}, {4944, 368, 564, 64, 16},
      {4945, 368, 588, 64, 16},       {4946, 496, 540, 72, 16}, {4947, 496, 564, 72, 16}, {4948, 496, 588, 72, 16},
      {4949, 632, 540, 56, 16},       {4950, 632, 564, 56, 16}, {4951, 632, 588, 56, 16}, {kOk, 560, 636, 76, 36},
      {kBack, 640, 636, 76, 36},      {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CStartupToshiSelectDlg::OnInitDialog() {
  m_ok.SubclassDlgItem(kOk, this);
  m_back.SubclassDlgItem(kBack, this);
  for (int k = 0; k < kFigures; ++k) m_figures[k].SubclassDlgItem(kFirstFigure + k, this);
  CStartupDlg::OnInitDialog();
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_back.SetImage(2981, FALSE);
  m_back.SetRegionMode(1, FALSE);
  for (CColorStatic& s : m_figures) s.SetBkMode(TRANSPARENT, FALSE);

  m_cityMap.SubclassDlgItem(kCityMap, this);
  // The page opens with no city selected and each one open to choice, whoever owns it.
  for (int c = 0; c < CMiddleMapCtrl::kCityCount; ++c) {
    m_cityMap.SetToshiSelected(c, 0, 0);
    m_cityMap.EnableToshi(c, 1, 0);
  }
  m_cityMap.EnableWindow(TRUE);
  m_cityMap.ShowWindow(SW_SHOW);
  m_cityMap.Invalidate(FALSE);
  ShowCity(nullptr);
  // OK stays disabled until the map reports a city in OnNotify.
  m_ok.EnableWindow(FALSE);
  m_back.EnableWindow(TRUE);
  SetCurrentDialog(FALSE);
  return TRUE;
}

CString CStartupToshiSelectDlg::GetFigure(int k) {
  CString text;
  // An index out of range, or a control without a window yet, gives an empty text.
  if (k >= 0 && k < kFigures && m_figures[k].m_hWnd) m_figures[k].GetWindowText(text);
  return text;
}

void CStartupToshiSelectDlg::ShowCity(CToshi* city) {
  // Each of the ten controls is rewritten, so a city without a governor does not keep the name of
  // the one shown before.
  const std::array<CString, kFigures> texts = StartupCityFigures(city);
  for (int k = 0; k < kFigures; ++k)
    if (m_figures[k].m_hWnd) m_figures[k].SetText(texts[static_cast<std::size_t>(k)]);
}

BOOL CStartupToshiSelectDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  if (code != BN_CLICKED || (cid != kOk && cid != kBack)) return CStartupDlg::OnCmdMsg(id, code);
  // While the page is disabled the click is swallowed: it counts as handled but gives no answer.
  if (!IsWindowEnabled()) return TRUE;
  if (cid == kBack) {
    Answer(1);
    return TRUE;
  }
  // OK takes the city selected on the map; with none it does nothing.
  for (int c = 0; c < CMiddleMapCtrl::kCityCount; ++c)
    if (m_cityMap.IsToshiSelected(c)) {
      // The loop index is the same city number that the map was set up with; the first selected
      // city ends the search.
      Answer(0, c);
      break;
    }
  return TRUE;
}

BOOL CStartupToshiSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr || static_cast<int>(hdr->idFrom) != kCityMap) return CStartupDlg::OnNotify(wParam, lParam, result);
  if (hdr->code == 1) {
    CGameData* data = GetGameDataOfDoc();
    // The notification's value is the city's number in the game data; without game data the panel
    // is emptied.
    ShowCity(data ? data->GetToshi(reinterpret_cast<MiddleMapNotify*>(lParam)->value) : nullptr);
    m_ok.EnableWindow(TRUE);
  }
  // Other notifications from the map end here too, with a result of 0, and do not reach the base
  // class.
  if (result) *result = 0;
  return TRUE;
}

CStartupDlg* MakeCityPage(const StartupPageArgs&) { return new CStartupToshiSelectDlg(nullptr); }
