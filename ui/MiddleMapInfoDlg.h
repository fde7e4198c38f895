#pragma once
// The realm map as an information window: a column of page buttons
// switches between the cities the turn officer knows, the forces, and the
// themed views of the information map (where he stands, the emperor's city,
// specialties, merchants and the calamities). A city or a force clicked on
// its page opens its own information window.
#include "ui/InfoDlg.h"
#include "ui/MiddleMapCtrl.h"

class CMiddleMapInformationDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CMiddleMapInformationDlg)
 public:
  static constexpr UINT kIDD = 191;
  static constexpr int kCityMap = 1263, kForceMap = 1264, kInfoMap = 1255, kOverlay = 1254;
  CMiddleMapInformationDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 26; }
  int GetHelpMessage(int id) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL InitControls() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // Shows the page of a page button: 12 cities, 13 forces, 0-10 themes.
  void SelectPage(int button);
  int GetPage() const { return m_page; }
  CMiddleMapToshiCtrl& GetCityMap() { return m_cities; }
  CMiddleMapKunshuCtrl& GetForceMap() { return m_forces; }
  CMiddleMapInformationCtrl& GetInfoMap() { return m_info; }

 protected:
  const Control* GetControls() const override;

 private:
  CMiddleMapToshiCtrl m_cities;
  CMiddleMapKunshuCtrl m_forces;
  CMiddleMapInformationCtrl m_info;
  int m_button = -1;
  int m_page = -1;
};
