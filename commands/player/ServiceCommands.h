#pragma once
// The player's 仕官, 下野, 起義, 獨立, 反叛 and 叛變: their checks, their
// dialogs and the actions they build.
#include <span>

#include "commands/player/CommandReportDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/PersonalCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "world/GameObjectList.h"

// A dialog that only says what the officer is about to do.
class CServiceTextDlg : public CCommandReportDlg {
 public:
  static constexpr int kTextId = 6100;
  CServiceTextDlg(int index, CBushou* officer, int frame, int title, UINT idd, CWnd* parent);
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;

 protected:
  virtual CString MakeText() = 0;
  virtual CString MakeHelp() = 0;
  int m_width;

 private:
  CColorStatic m_text;
  CString m_textValue;
};

class CShikanDlg : public CServiceTextDlg {
 public:
  CShikanDlg(CBushou* officer, CWnd* parent);
  CString MakeText() override;
  CString MakeHelp() override;
};

class CGeyaDlg : public CServiceTextDlg {
 public:
  CGeyaDlg(CBushou* officer, CWnd* parent);
  CString MakeText() override;
  CString MakeHelp() override;
};

class CHanpanDlg : public CServiceTextDlg {
 public:
  CHanpanDlg(CBushou* officer, CWnd* parent);
  CString MakeText() override;
  CString MakeHelp() override;
};

// The follower dialog of 起義 and 獨立: up to ten free officers in a grid.
class CFollowerDlg : public CCommandReportDlg {
 public:
  static constexpr int kChooseId = 6750, kGridId = 6751;
  CFollowerDlg(int index, CBushou* officer, const CBushouList& candidates, CWnd* parent);
  const CBushouList& GetChosen() const { return m_chosen; }
  void SetChosen(const CBushouList& chosen);
  CString GetGridText() { return m_grid.MakeGridText(m_chosen); }

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 private:
  CDIBButton m_choose;
  CBushouCellStatic m_grid;
  CBushouList m_chosen{50}, m_candidates{620};
};

class CHanpenDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 366;
  static constexpr int kForceId = 6140, kForceNameId = 6141;
  CHanpenDlg(CBushou* officer, const CKunshuList& forces, CWnd* parent);
  CKunshu* GetChosen() const { return m_chosen; }
  void SetChosen(CKunshu* force);
  // The only force of the list is chosen at once.
  void InitChoice();

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 private:
  CKunshu* m_chosen;
  CDIBButton m_button;
  CColorStatic m_name;
  CKunshuList m_forces{54};
};

class CShikanCommand : public CPersonalCommand {
 public:
  CShikanCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_ENTER_SERVICE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

class CGeyaCommand : public CPersonalCommand {
 public:
  CGeyaCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_RESIGN, officer, city) {}
  CTask* MakeAction() override;
};

class CKigiCommand : public CPersonalCommand {
 public:
  CKigiCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_RAISE_ARMY, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

class CDokuritsuCommand : public CPersonalCommand {
 public:
  CDokuritsuCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_INDEPENDENCE, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

class CHanpanCommand : public CPersonalCommand {
 public:
  CHanpanCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_REBEL, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;
};

class CHanpenCommand : public CPersonalCommand {
 public:
  CHanpenCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, CMD_DEFECT, officer, city) {}
  bool Check(int arg) override;
  CTask* MakeAction() override;

 private:
  CKunshuList m_forces{54};
};

// Every officer who may follow the officer into a new force.
int CollectFollowerCandidates(CBushou* officer, CBushouList& out);

// The commands by their menu ids.
std::span<const PlayerCommandEntry> ServiceCommands();

// The columns of the list in which the raising-an-army and independence
// dialogs let the player pick followers (officer list column ids).
std::span<const BYTE> FollowerChooserColumns();
