#pragma once
// The birth-year editor of a registered officer: a slider for the year and,
// for every scenario file present, the age he would have at its start.
#include <utility>
#include <vector>

#include "platform/mfc/Controls.h"
#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"

// The scenarios of one search, as (number, starting year), by number.
std::vector<std::pair<int, int>> ScenarioStartYears();
// "劇本001(190年)  10歲" and the like; "---歲" before the officer's birth.
CString ScenarioAgeText(int number, int year, int birthYear);

class CStartupBushouAgeDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CStartupBushouAgeDlg)
 public:
  static constexpr UINT kIDD = 615;
  static constexpr int kName = 7324, kSlider = 7325, kFirstAge = 7326, kAges = 14, kScroll = 7340;
  static constexpr int kFirstYear = 150, kLastYear = 250;

  CStartupBushouAgeDlg(const char* name, int birthYear, CWnd* parent);
  ~CStartupBushouAgeDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  void OnOK() override;
  void OnCancel() override;

  int GetBirthYear() const { return m_birthYear; }
  int GetScrollRow() const { return m_scroll; }
  int GetScenarioCount() const { return static_cast<int>(m_table.size()); }
  CScrollBar& GetScrollBar() { return m_bar; }
  CColorStatic& GetAge(int k) { return m_ages[k]; }

 private:
  void ShowAges();
  int ScrollLimit() const;

  CColorStatic m_name;
  CCustomSlider m_slider;
  CColorStatic m_ages[kAges];
  CScrollBar m_bar;
  CDIBButton m_ok, m_cancel;
  CString m_nameText;
  int m_birthYear;
  int m_scroll = 0;
  std::vector<std::pair<int, int>> m_table;
};
