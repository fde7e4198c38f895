#pragma once
// The unit dialogs of a war: the player picks the officers who lead units,
// gives each a troop kind and, for the main army, a destination, a
// commander and an advisor. While a dialog runs each candidate's scratch
// slot holds his choice (ExpeditionRoleWord); a cancelled dialog clears it.
#include <cstdint>

#include "ui/CommandDlg.h"

class CExpeditionDialogs;

// One row of the army kinds; kinds outside 0-6 read as the empty last row.
struct ArmyKindDef {
  const char* name;
  int mainArmy;
  int limitedChoice;
  int image;
};
const ArmyKindDef& GetArmyKindDef(int kind);

// The next troop kind after `kind` that the officer can use and `mask`
// allows; `kind` itself when there is none (or it is outside 0-7).
int NextUsableHeika(const CBushou* officer, int kind, int mask);

// A button whose picture holds a row per troop kind (8) and a column per
// state (4).
class CHeikaButton : public CDIBButton {
 public:
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetHeika(int index, BOOL redraw);
  int GetHeika() const { return m_heika; }

 private:
  int m_heika = 0;
};

// Update bits of a row (255: all).
constexpr int kRowName = 0x1, kRowWar = 0x2, kRowTraining = 0x4, kRowHeika = 0x8, kRowIntelligence = 0x10,
              kRowSoldiers = 0x20, kRowBadge = 0x40, kRowAll = 255;

class CUnitRow {
 public:
  virtual ~CUnitRow() = default;
  virtual void Clear();
  virtual void Update(int flags);
  virtual void Enable(BOOL flag, int mask);

  CColorStatic m_name, m_war, m_intelligence, m_training, m_soldiers;
  CHeikaButton m_heika;
  CBushou* m_pBushou = nullptr;
};

class CMainArmyRow : public CUnitRow {
 public:
  void Clear() override;
  void Update(int flags) override;
  // The role badge, hidden without a role.
  void ShowBadge(int image);
  CDIBStatic m_badge;
};

class CButaiCommandDlg : public CCityCommandDlg {
  DECLARE_DYNAMIC(CButaiCommandDlg)
 public:
  // Update bits of the unit dialogs.
  static constexpr int kUpdateRows = 0x10000, kUpdateCommander = 0x20000, kUpdateAdvisor = 0x40000,
                       kUpdateDestination = 0x80000, kUpdateFood = 0x100000;
  static constexpr int kKindPictureId = 5209, kChooseUnitsId = 5201, kFoodId = 5207, kHomeNameId = 5208;
  static constexpr int kDestinationBlockId = 5290;  // 5290-5294
  static constexpr int kFirstNameId = 5220, kFirstWarId = 5230, kFirstTrainingId = 5240, kFirstHeikaId = 5250,
                       kFirstIntelligenceId = 5260, kFirstSoldiersId = 5270;
  static constexpr int kTitleImage = 178;

  CButaiCommandDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                   CToshi* home, int armyKind, int frameImage, BOOL apply, UINT idd, CWnd* parent);

  virtual CUnitRow* GetRow(int index) = 0;
  virtual int GetRowCount() = 0;
  virtual int GetMaxUnits() = 0;
  virtual std::int64_t GetTotalSoldiers();
  virtual void GetChooserPrompt(CString& text) { text.Empty(); }
  virtual int GetHeikaMask(CBushou* officer) {
    (void)officer;
    return -1;
  }

  BOOL ChooseUnits();
  void OnHeikaButton(int row);
  const ArmyKindDef& GetArmyKind() const { return GetArmyKindDef(m_armyKind); }
  const CBushouList& GetChosen() const { return m_chosen; }
  const CBushouList& GetCandidates() const { return m_candidates; }
  CToshi* GetDestination() const { return m_pDestination; }
  // The units chosen and where they go, by the dialog's own buttons or by a
  // choice made elsewhere (a scripted player).
  void SetChosen(const CBushouList& officers) { m_chosen.CopyFrom(&officers); }
  void SetDestination(CToshi* city) { m_pDestination = city ? city : NoneToshi(); }
  CColorStatic& GetFoodLine() { return m_food; }
  CDIBButton& GetChooseUnitsButton() { return m_chooseUnits; }

  void UpdateContents(int flags) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void CreateRow(CUnitRow& row, int index);
  CUnitRow* FindRow(const CBushou* officer);
  // Asks an OK/Cancel question; TRUE on OK. Cancel is preselected only
  // where a role would be taken from another officer.
  static BOOL AskOkCancel(const char* text, bool cancelFirst = false);
  void Finish();

  CToshi* m_pDestination;
  CBushouList m_chosen{50};
  CDIBStatic m_kindPicture;
  CDIBButton m_chooseUnits;
  CColorStatic m_food, m_homeName;
  CColorStatic m_destination[5];
  int m_armyKind;
  CToshi* m_pHome;
  CBushouList m_candidates{50};
  BOOL m_apply;
};

class CMainArmyDlg : public CButaiCommandDlg {
  DECLARE_DYNAMIC(CMainArmyDlg)
 public:
  static constexpr UINT kIDD = 302;
  static constexpr int kFrameImage = 25;
  static constexpr int kRows = 10;
  static constexpr int kDestinationButtonId = 5200, kCommanderButtonId = 5202, kAdvisorButtonId = 5203;
  static constexpr int kDestinationNameId = 5204, kCommanderNameId = 5205, kAdvisorNameId = 5206;
  static constexpr int kFirstBadgeId = 5280;

  CMainArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, const CToshiList& destinations,
               int armyKind, BOOL apply, CWnd* parent);
  CMainArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, int armyKind, BOOL apply,
               CWnd* parent);

  CUnitRow* GetRow(int index) override { return index >= 0 && index < kRows ? &m_rows[index] : nullptr; }
  int GetRowCount() override { return kRows; }
  int GetMaxUnits() override { return kRows; }
  const ControlLayout* GetControlLayout() override;

  // No commander, no advisor, no execute in progress.
  void ClearRoles();
  void SetCommander(CBushou* officer);
  void SetAdvisor(CBushou* officer);
  CBushou* GetCommanderChoice() const { return m_pCommander; }
  CBushou* GetAdvisorChoice() const { return m_pAdvisor; }
  const CBushouList& GetCommanderCandidates() const { return m_commanderCandidates; }
  const CBushouList& GetAdvisorCandidates() const { return m_advisorCandidates; }
  void OnChooseCommander();
  void OnChooseAdvisor();
  void OnChooseDestination();

  void UpdateContents(int flags) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void ResetRole(CBushou* officer);
  void SetRoleHolder(CBushou*& slot, CBushou* officer, int role);
  void ChooseRoles();
  CMainArmyRow m_rows[kRows];
  CDIBButton m_destinationButton, m_commanderButton, m_advisorButton;
  CColorStatic m_destinationName, m_commanderName, m_advisorName;
  CToshiList m_destinations{10};
  CBushouList m_commanderCandidates{50};
  CBushouList m_advisorCandidates{50};
  CBushou* m_pCommander;
  CBushou* m_pAdvisor;
  BOOL m_busy = FALSE;
};
// The expedition's name for the main-army dialog.
using CExpeditionDlg = CMainArmyDlg;

// Another army of the same war, summarised in the allied-army dialog.
struct OtherArmy {
  int armyKind = 6;
  CToshi* city = nullptr;
  CBushouList officers{50};
};

class CAlliedArmyDlg : public CButaiCommandDlg {
  DECLARE_DYNAMIC(CAlliedArmyDlg)
 public:
  static constexpr UINT kIDD = 329;
  static constexpr int kFrameImage = 26;
  static constexpr int kRows = 5;
  static constexpr int kFirstSummaryId = 5300, kSecondSummaryId = 5310;

  CAlliedArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination, int armyKind,
                 BOOL apply, const OtherArmy* first, const OtherArmy* second, CWnd* parent);

  CUnitRow* GetRow(int index) override { return index >= 0 && index < kRows ? &m_rows[index] : nullptr; }
  int GetRowCount() override { return kRows; }
  int GetMaxUnits() override { return kRows; }
  std::int64_t GetTotalSoldiers() override;
  const ControlLayout* GetControlLayout() override;

  void UpdateContents(int flags) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void ShowSummary(CColorStatic* statics, const OtherArmy& army);
  CUnitRow m_rows[kRows];
  CColorStatic m_summary[2][4];
  OtherArmy m_others[2];
  BOOL m_busy = FALSE;
};

// The war opening's unit dialogs (all hand their choices over).
// The defenders' main army: a siege (setting 1) allows only troop kinds 0,
// 1, 4 and 6; without hostile neighbours the city cannot refuse to fight.
class CDefenceArmyDlg : public CMainArmyDlg {
  DECLARE_DYNAMIC(CDefenceArmyDlg)
 public:
  CDefenceArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, int siege, CWnd* parent);
  void GetChooserPrompt(CString& text) override;
  int GetHeikaMask(CBushou* officer) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

 private:
  int m_siege;
  BOOL m_canRefuse = TRUE;
};

// An allied-army dialog whose army cannot stay home (cancel and close off).
class CBoundArmyDlg : public CAlliedArmyDlg {
  DECLARE_DYNAMIC(CBoundArmyDlg)
 public:
  using CAlliedArmyDlg::CAlliedArmyDlg;
  BOOL OnInitDialog() override;
  void OnCancel() override {}
};

class CJointArmyDlg : public CBoundArmyDlg {
  DECLARE_DYNAMIC(CJointArmyDlg)
 public:
  CJointArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                const OtherArmy* first, const OtherArmy* second, CWnd* parent);
  void GetChooserPrompt(CString& text) override;
};

class CReliefArmyDlg : public CAlliedArmyDlg {
  DECLARE_DYNAMIC(CReliefArmyDlg)
 public:
  CReliefArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                 const OtherArmy* first, CWnd* parent);
  void GetChooserPrompt(CString& text) override;
};

class CSupportArmyDlg : public CBoundArmyDlg {
  DECLARE_DYNAMIC(CSupportArmyDlg)
 public:
  CSupportArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                  const OtherArmy* first, const OtherArmy* second, CWnd* parent);
  void GetChooserPrompt(CString& text) override;
};

// The expedition's dialogs. A human approver reviews a proposed expedition:
// the army with its proposed roles and kinds, nothing to change; OK approves.
class CExpeditionCommandDlg : public CMainArmyDlg {
  DECLARE_DYNAMIC(CExpeditionCommandDlg)
 public:
  CExpeditionCommandDlg(CBushou* proposer, CToshi* city, const CBushouList& army, const CToshiList& targets,
                        CWnd* parent);
  BOOL GetControlHelpText(int id, CString& text) override;
  void UpdateContents(int flags) override;
};

// A human commander of the supporting city picks the supporting army; the
// main army shows beside it. On OK the chosen officers march.
class CExpeditionSupportDlg : public CAlliedArmyDlg {
  DECLARE_DYNAMIC(CExpeditionSupportDlg)
 public:
  CExpeditionSupportDlg(CBushou* commander, CToshi* city, const CBushouList& candidates, CToshi* target,
                        const OtherArmy* mainArmy, CWnd* parent);
  BOOL GetControlHelpText(int id, CString& text) override;
};

// These two for the expedition's human approvers and supporters.
CExpeditionDialogs& GameExpeditionDialogs();
