#pragma once
// The battle unit's information window (focus type 12): its officer's face,
// names, abilities with treasure bonuses, force, city, health and training,
// with the unit's own war values, order and condition pictures. Its four
// buttons open the officer's biography, skills, equipment and treasures for
// the same unit.
#include "ui/InfoDlg.h"

class CBushou;

class CWarButaiInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CWarButaiInfoDlg)
 public:
  static constexpr UINT kIDD = 287;
  CWarButaiInfoDlg();
  // A unit without a valid officer (or no unit) shows the empty window with
  // its buttons off.
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return TYPE_WARBUTAI; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  CGameObject* GetShown() const { return m_unit; }

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
  bool PictureNotifies(int id) const override;

 private:
  void CloseSubWindows();
  CGameObject* m_unit = nullptr;
  CBushou* m_officer = nullptr;
};
