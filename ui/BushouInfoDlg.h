#pragma once
// The officer's information windows: the main window (face, names,
// abilities with their treasure bonuses, troops, standing, the troop kinds
// he can lead and two picture panels) and its three small windows, which
// equipment he owns, which skills he has and his biography. All show the
// focus officer of the information-window manager.
#include "ui/InfoDlg.h"

class CBushou;

class CBushouInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CBushouInfoDlg)
 public:
  static constexpr UINT kIDD = 275;
  CBushouInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 1; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnRButtonDblClk(UINT flags, CPoint pt) override;
  CBushou* GetShown() const { return m_bushou; }

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
  bool PictureNotifies(int id) const override;

 private:
  void CloseSubWindows();
  void FillPanels(bool valid);
  CBushou* m_bushou;
};

class CBushouHeikaItemInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CBushouHeikaItemInfoDlg)
 public:
  static constexpr UINT kIDD = 280;
  CBushouHeikaItemInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 1; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;

 protected:
  const Control* GetControls() const override;
  bool PictureNotifies(int) const override { return true; }
};

class CBushouSkillInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CBushouSkillInfoDlg)
 public:
  static constexpr UINT kIDD = 281;
  CBushouSkillInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 1; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;

 protected:
  const Control* GetControls() const override;
  bool PictureNotifies(int) const override { return true; }
};

class CBushouRetsudenInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CBushouRetsudenInfoDlg)
 public:
  static constexpr UINT kIDD = 279;
  CBushouRetsudenInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 1; }
  BOOL OnInitDialog() override;

 protected:
  const Control* GetControls() const override;
};

// The officer of a battle unit (type 12), as the war's model reads it
// (ui/UnitOfficers.h); for a unit without a valid officer the windows below
// show the none officer.
CBushou* GetWarButaiOfficer(CGameObject* unit);

// The same windows for the officer of the focus battle unit.
class CWarButaiSoubiInfoDlg : public CBushouHeikaItemInfoDlg {
  DECLARE_DYNCREATE(CWarButaiSoubiInfoDlg)
 public:
  void SetTargetObject(CGameObject* unit) override;
  int GetTargetType() override { return 12; }
};
class CWarButaiSkillInfoDlg : public CBushouSkillInfoDlg {
  DECLARE_DYNCREATE(CWarButaiSkillInfoDlg)
 public:
  void SetTargetObject(CGameObject* unit) override;
  int GetTargetType() override { return 12; }
};
class CWarButaiRetsudenInfoDlg : public CBushouRetsudenInfoDlg {
  DECLARE_DYNCREATE(CWarButaiRetsudenInfoDlg)
 public:
  void SetTargetObject(CGameObject* unit) override;
  int GetTargetType() override { return 12; }
};
