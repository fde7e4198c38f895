/*
 * Sets an officer's birth year with a slider and shows the age it gives in each scenario. Opening
 * the dialog reads the scenario files once into a table; after that, moving the slider or
 * scrolling only rewrites the fourteen labels from the table, the scroll row and the slider's
 * position. The stored birth year changes on OK alone, so after a cancel the getter still gives
 * the year passed in.
 */
#include "startup/BushouAgeDlg.h"

#include <algorithm>

#include "startup/ScenarioPage.h"
#include "world/ScenarioInfo.h"

IMPLEMENT_DYNAMIC(CStartupBushouAgeDlg, CTavoDlg)

std::vector<std::pair<int, int>> ScenarioStartYears() {
  std::vector<std::pair<int, int>> table;
  for (const CString& path : FindScenarioFiles()) {
    CScenarioInfo info(path);
    // A file that cannot be read gets no row, so the table may be shorter than the list of files
    // found, or empty.
    if (info.Read()) table.emplace_back(info.GetNumber(), info.GetStartYear());
  }
  // Stable: of two files that carry one scenario number, the one found
  // first keeps its row first, the same on every opening.
  std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return table;
}

CString ScenarioAgeText(int number, int year, int birthYear) {
  // EX劇本%1d(%03d年) / 劇本%03d(%03d年), then ---歲 / %3d歲
  CString text, age;
  // Ordinary numbers count from 0 and are shown from 1, so number 0 reads 001; the EX numbers are
  // shown less 99, so 100 reads EX 1.
  if (IsExScenarioNumber(number))
    text.Format("EX劇本%1d(%03d年)", number - 99, year);
  else
    text.Format("劇本%03d(%03d年)", number + 1, year);
  if (year < birthYear)
    age = "---歲";
  else
    age.Format("%3d歲", year - birthYear + 1);
  return text + age;
}

CStartupBushouAgeDlg::CStartupBushouAgeDlg(const char* name, int birthYear, CWnd* parent)
    : CTavoDlg(2936, 188, 3, kIDD, parent), m_nameText(name ? name : ""), m_birthYear(birthYear) {}

CStartupBushouAgeDlg::~CStartupBushouAgeDlg() = default;

const ControlLayout* CStartupBushouAgeDlg::GetControlLayout() {
  // The age labels' ids run on from left to right, row by row, which is the order ShowAges fills
  // them in; the entry with id -1 ends the table.
  static const ControlLayout kLayout[] = {
      {kName, 88, 20, 64, 16},   {kSlider, 88, 44, 192, 24}, {7326, 50, 144, 152, 16}, {7327, 218, 144, 152, 16},
      {7328, 50, 160, 152, 16},  {7329, 218, 160, 152, 16},  {7330, 50, 176, 152, 16}, {7331, 218, 176, 152, 16},
      {7332, 50, 192, 152, 16},  {7333, 218, 192, 152, 16},  {7334, 50, 208, 152, 16}, {7335, 218, 208, 152, 16},
      {7336, 50, 224, 152, 16},  {7337, 218, 224, 152, 16},  {7338, 50, 240, 152, 16}, {7339, 218, 240, 152, 16},
      {kScroll, 374, 144, 16, 112}, {IDOK, 252, 288, 76, 36}, {IDCANCEL, 332, 288, 76, 36}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

// The bar's own limit, its range less its page.
int CStartupBushouAgeDlg::ScrollLimit() const {
  // An odd last scenario still takes a row: 17 scenarios make 9 rows, and with 7 shown the limit
  // is 2.
  const int rows = (GetScenarioCount() + 1) / 2;
  return std::max(0, rows - kAges / 2);
}

BOOL CStartupBushouAgeDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  for (int k = 0; k < kAges; ++k) m_ages[k].SubclassDlgItem(kFirstAge + k, this);
  m_bar.SubclassDlgItem(kScroll, this);
  m_ok.SubclassDlgItem(IDOK, this);
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  m_name.SetText(m_nameText);
  m_slider.AttachDlgItem(kSlider, this);
  m_slider.SetRange(kFirstYear, kLastYear, FALSE);
  // A year outside 150 to 250 is pulled to the nearer end, and OK then stores that year.
  m_slider.SetPos(std::clamp(m_birthYear, kFirstYear, kLastYear));
  // The table must be filled before the scroll bar is set up, as the scenario count is its size.
  m_table = ScenarioStartYears();
  // A row per two scenarios and a page of the seven rows shown; the range
  // never runs below zero, whatever the count.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // The last row's index, not the row count: 17 scenarios give 8, and with a page of 7 the bar
  // stops at 8 - 7 + 1 = 2, the same as ScrollLimit.
  info.nMax = std::max(0, (GetScenarioCount() + 1) / 2 - 1);
  info.nPage = kAges / 2;
  info.nPos = 0;
  m_bar.SetScrollInfo(&info, FALSE);
  m_bar.ShowWindow(GetScenarioCount() > kAges ? SW_SHOW : SW_HIDE);
  m_scroll = 0;
  ShowAges();
  return TRUE;
}

void CStartupBushouAgeDlg::ShowAges() {
  for (int k = 0; k < kAges; ++k) {
    // One scroll step moves two entries, a whole row, so each entry keeps its column. At row 2 of
    // 17 scenarios the first label shows entry 4, the thirteenth entry 16, and the last is blank.
    const int i = 2 * m_scroll + k;
    m_ages[k].SetText(i < GetScenarioCount()
                          ? ScenarioAgeText(m_table[i].first, m_table[i].second, m_slider.GetPos()).GetString()
                          : "");
  }
}

BOOL CStartupBushouAgeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && static_cast<int>(wParam) == kSlider && hdr->code == 1) {
    ShowAges();
    return TRUE;
  }
  return CTavoDlg::OnNotify(wParam, lParam, result);
}

void CStartupBushouAgeDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  // The bar is known by its window handle; other bars' messages go on to the base class.
  if (!bar || bar->m_hWnd != m_bar.m_hWnd) {
    CTavoDlg::OnVScroll(code, pos, bar);
    return;
  }
  int next = m_scroll;
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= kAges / 2; break;
    case SB_PAGEDOWN: next += kAges / 2; break;
    case SB_THUMBTRACK: next = static_cast<int>(pos); break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = ScrollLimit(); break;
    // The thumb's release needs no case, since tracking has already moved the rows.
    default: return;
  }
  next = std::clamp(next, 0, ScrollLimit());
  // At either end the clamped row equals the current one, and nothing is redrawn.
  if (next == m_scroll) return;
  m_scroll = next;
  m_bar.SetScrollPos(m_scroll, TRUE);
  ShowAges();
}

void CStartupBushouAgeDlg::OnOK() {
  m_birthYear = m_slider.GetPos();
  EndDialog(IDOK);
}

void CStartupBushouAgeDlg::OnCancel() { EndDialog(IDCANCEL); }
