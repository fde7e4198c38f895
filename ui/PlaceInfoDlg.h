#pragma once
// The information windows of a city and of a force, and the list of a
// force's cities. They show the manager's focus city or force.
#include "ui/EntityListDlg.h"
#include "ui/InfoDlg.h"

class CKunshu;
class CToshi;

class CToshiInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CToshiInfoDlg)
 public:
  static constexpr UINT kIDD = 276;
  CToshiInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 8; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  CToshi* GetShown() const { return m_toshi; }

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
  bool PictureNotifies(int) const override { return true; }  // each has its help text

 private:
  CToshi* m_toshi;
};

class CKunshuInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CKunshuInfoDlg)
 public:
  static constexpr UINT kIDD = 278;
  CKunshuInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 3; }
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnRButtonDblClk(UINT flags, CPoint pt) override;

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
  bool PictureNotifies(int) const override { return true; }  // the emperor's mark, with its help text

 private:
  CKunshu* m_kunshu;
};

// The cities of the focus force; a click opens a city's window.
class CKunshuToshiListInfoDlg : public CToshiListDlg {
  DECLARE_DYNCREATE(CKunshuToshiListInfoDlg)
 public:
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 3; }
  void OnListClick() override { OpenClickedInfo(TYPE_TOSHI, "CToshiInfoDlg"); }
};

// The printf forms of a city's balance: "+%7d", "-%7d" or " %7d" for none.
CString FormatBalance(int income, int expense);
