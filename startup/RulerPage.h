#pragma once
// The page on which the player picks the officer he plays: from the
// historical officers, from a force or a city chosen on the middle map, or
// from the registered new officers; and from which he may plan up to three
// new forces of registered officers.
#include "startup/StartupView.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"
#include "ui/MiddleMapCtrl.h"
#include "world/GameDocLink.h"

class CBushou;
class CKunshu;
class CToshi;

// The officer filters of the page's four modes. The age year and the
// chosen force or city are set by the page before it fills a list.
namespace ruler_page {
void SetAgeYear(int year);
void SetChosenIndex(int index);
bool IsHistoricalChoice(const CBushou* b);
bool IsNewOfficerChoice(const CBushou* b);
bool IsInChosenCity(const CBushou* b);
bool IsInChosenForce(const CBushou* b);
// The order of a force's or a city's officers: rulers first, then
// governors, strategists, generals and free officers, each by city.
int RankKey(const CBushou* b);
}  // namespace ruler_page

class CStartupSelectKunshuDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupSelectKunshuDlg)
 public:
  static constexpr UINT kIDD = 252;
  static constexpr int kList = 4030, kOk = 4031, kBack = 4032, kByForce = 4033, kByCity = 4034,
                       kHistorical = 4035, kNewOfficers = 4036, kCityMap = 4070, kForceMap = 4071,
                       kNewForce = 4072, kPanel = 4075, kPicture = 4076, kOfficerPanel = 4077, kHeading = 4078;
  enum Mode { kModeForce = 0, kModeCity = 1, kModeHistorical = 2, kModeNew = 3 };

  CStartupSelectKunshuDlg(ScenarioChoice* choice, NewForceSetup* forces, CWnd* parent);
  ~CStartupSelectKunshuDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnDestroy() override;

  int GetMode() const { return m_mode; }
  CBushouListCtrl& GetList() { return m_list; }
  const CBushouList& GetShownList() const { return m_shown; }
  CDIBButton& GetOk() { return m_ok; }
  CDIBButton& GetBack() { return m_back; }
  CDIBRadioButton& GetModeButton(int id);
  CDIBButton& GetNewForceButton(int k) { return m_newForce[k]; }
  CMiddleMapToshiCtrl& GetCityMap() { return m_cityMap; }
  CMiddleMapKunshuCtrl& GetForceMap() { return m_forceMap; }
  BOOL IsPanelShown();

  // What a click on the maps does.
  void ChooseCity(int city);
  void ChooseForce(int force);

 private:
  void SetMode(int mode);
  void ReloadList();
  // The officers of the chosen force or city, rulers first.
  void ShowChosen(int index, ListPredicate filter);
  void OnListChanged();
  void ShowForcePanel(CKunshu* force);
  void ShowCityPanel(CToshi* city);
  void ShowOfficerPanel(CBushou* officer);
  void ResetMaps(bool citiesSelectable, bool forcesSelectable);

  CBushouListCtrl m_list;
  CDIBRadioButton m_byForce, m_byCity, m_historical, m_newOfficers;
  CDIBButton m_newForce[3];
  CDIBButton m_ok, m_back;
  CDIBStatic m_picture;
  CMiddleMapKunshuCtrl m_forceMap;
  CMiddleMapToshiCtrl m_cityMap;
  ScenarioChoice* m_choice;
  NewForceSetup* m_forces;
  CBushouList m_shown;
  CBushouList m_chosen;
  int m_mode = kModeCity;
};

CStartupDlg* MakeRulerPage(const StartupPageArgs& args);
