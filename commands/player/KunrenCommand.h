#pragma once
// 訓練: the player has the officers of a city drill their soldiers.
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/PlayerCommand.h"

// A cell per officer: his name and his training.
class CKunrenRowStatic : public CBushouValueCellStatic {
 public:
  CKunrenRowStatic();
};

class CKunrenDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 305;
  static constexpr int kChooseId = 6700, kGridId = 6701;

  CKunrenDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent);

  // The opening's choice: candidates by war, the one candidate preselected,
  // everybody in the approver's mode.
  void InitChoice();
  // Takes the officers the player picked, at most ChoiceLimit of them.
  void SetChosen(const CBushouList& picked);
  int ChoiceLimit() const;
  bool CanChoose() const { return GetMode() != 2 && m_candidates.GetCount() >= 2; }
  const CBushouList& GetChosen() const { return m_chosen; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CRect LayoutRect(int id);
  CBushouList m_chosen{50};
  CBushouList m_candidates{50};
  CDIBButton m_choose;
  CKunrenRowStatic m_grid;
};

class CKunrenCommand : public CCityCommand {
 public:
  CKunrenCommand(CTask* parent, CBushou* officer, CToshi* city) : CCityCommand(parent, CMD_TRAIN, officer, city) {}
  void GetReasonText(int id, CString& text) override;
  int CollectParticipants(CBushouList& list, int& reason) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};
