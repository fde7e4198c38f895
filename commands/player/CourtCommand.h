#pragma once
// 朝廷: the player sends an envoy with a gift of 1000-10000 gold to court.
#include <span>

#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"

class CChouteiAction;

class CChouteiDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 320;
  static constexpr int kChooseId = 5500, kNameId = 5501, kContributionId = 5502, kGoldId = 5503, kSliderId = 5504,
                       kPoliticsId = 5505;

  CChouteiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, CWnd* parent);
  // The approver's form shows the proposer's gift.
  CChouteiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, int amount, CWnd* parent);

  // The opening's choice: the best politician, and the gift within what may
  // be given.
  void InitChoice();
  void SetEnvoy(CBushou* officer);
  void SetAmount(int amount);
  CBushou* GetEnvoy() const { return m_envoy; }
  int GetAmount() const { return m_amount; }
  // The gift may be 1000 to the smaller of 10000 and the city's gold.
  int GetMaxAmount() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CRect LayoutRect(int id);
  CBushou* m_envoy;
  int m_amount;
  CBushouList m_participants{50};
  CDIBButton m_choose;
  CColorStatic m_name, m_politics, m_contribution, m_gold;
  CColorSlider m_slider;
};

class CChouteiCommand : public CCityCommand {
 public:
  CChouteiCommand(CTask* parent, CBushou* officer, CToshi* city);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
};

// 朝廷 by its menu id.
std::span<const PlayerCommandEntry> CourtCommands();

// The court dialog read-only for a human approver of a proposal: 1 approves.
int AskCourtApprovalInDialog(CChouteiAction& action);
