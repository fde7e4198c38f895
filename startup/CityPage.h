#pragma once
// The page on which a player whose registered officer stands in no city yet
// picks the city he starts in: any city of the middle map, owned or not,
// with its figures shown beside the map.
#include <array>

#include "startup/StartupView.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/MiddleMapCtrl.h"

class CToshi;

// A city's ten figures as the start-up pages show them: name, reading,
// owner force, governor, development, commerce, technology, gold, food,
// population; all empty for no city.
std::array<CString, 10> StartupCityFigures(CToshi* city);

class CStartupToshiSelectDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupToshiSelectDlg)
 public:
  static constexpr UINT kIDD = 256;
  static constexpr int kFrameImage = 2935;
  static constexpr int kOk = 4940, kBack = 4941, kFirstFigure = 4942, kFigures = 10, kCityMap = 4952;

  explicit CStartupToshiSelectDlg(CWnd* parent);
  ~CStartupToshiSelectDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  CDIBButton& GetOk() { return m_ok; }
  CDIBButton& GetBack() { return m_back; }
  CMiddleMapToshiCtrl& GetCityMap() { return m_cityMap; }
  // The figure k (0-9) as shown: name, reading, force, governor,
  // development, commerce, technology, gold, food, population.
  CString GetFigure(int k);
  // The panel for a city; null or an invalid city empties it.
  void ShowCity(CToshi* city);

 private:
  CDIBButton m_ok, m_back;
  CColorStatic m_figures[kFigures];
  CMiddleMapToshiCtrl m_cityMap;
};

CStartupDlg* MakeCityPage(const StartupPageArgs& args);
