#pragma once
// The realm map as an information window: a column of page buttons
// switches between the cities the turn officer knows, the forces, and the
// themed views of the information map (where he stands, the emperor's city,
// specialties, merchants and the calamities). A city or a force clicked on
// its page opens its own information window.
#include "ui/InfoDlg.h"
#include "ui/MiddleMapCtrl.h"

// Stands in for the themed information map until the middle-map subsystem
// brings it: it keeps the mode and the overlay switch and draws the plain
// realm picture.
class CMiddleMapInfoStandIn : public CWnd {
 public:
  void SetMode(int mode, BOOL redraw);
  int GetMode() const { return m_mode; }
  void ToggleOverlay(BOOL redraw);
  int IsOverlayOn() const { return m_overlay; }
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  int m_mode = 0;
  int m_overlay = 0;
};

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
  CMiddleMapInfoStandIn& GetInfoMap() { return m_info; }

 protected:
  const Control* GetControls() const override;

 private:
  CMiddleMapToshiCtrl m_cities;
  CMiddleMapKunshuCtrl m_forces;
  CMiddleMapInfoStandIn m_info;
  int m_button = -1;
  int m_page = -1;
};
