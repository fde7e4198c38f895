#pragma once
// One of the three new forces a player may found before a new game: a
// registered officer as ruler, an unowned city, and up to nine registered
// officers. Changes stay in a working copy until OK or clear write the
// whole set-up back.
#include "startup/StartupController.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"
#include "world/GameObjectList.h"

class CStartupNewKunshuDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CStartupNewKunshuDlg)
 public:
  static constexpr UINT kIDD = 255;
  static constexpr int kRuler = 4460, kCity = 4461, kOfficers = 4462, kRulerName = 4463, kCityName = 4464,
                       kFirstOfficerName = 4465, kOk = 4474, kCancel = 4475, kClear = 4476;

  CStartupNewKunshuDlg(NewForceSetup* forces, int force, CWnd* parent);
  ~CStartupNewKunshuDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;

  // Registered officers aged 15-99 who may rule this force: none who rules
  // another new force or serves in any, in table order.
  int GetRulerCandidates(CBushouList& list) const;
  // Those who may serve in it: none who rules any new force or serves in
  // another one.
  int GetOfficerCandidates(CBushouList& list) const;
  CDIBButton& GetButton(int id);
  CString GetShownText(int id);

 private:
  void Refresh();
  void ChooseRuler();
  void ChooseCity();
  void ChooseOfficers();
  void WriteBack();

  CDIBButton m_ruler, m_city, m_officers, m_ok, m_cancel, m_clear;
  CColorStatic m_rulerName, m_cityName, m_officerNames[NewForceSetup::kPlaces];
  NewForceSetup m_work;
  NewForceSetup* m_forces;
  int m_force;
};

// The new-force dialog and its choosers as the running game shows them.
class CNewForceDialogs;
CNewForceDialogs& GameNewForceDialogs();
