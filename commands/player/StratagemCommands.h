#pragma once
// 計謀: the player sends one officer against one target of another force —
// 攏絡 and 埋伏 against an officer, 流言 and 破壞 against a city — while the
// force's strategist foretells the outcome; 諜報 sends one to spy on a city.
#include <span>

#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/DIBButton.h"

class CStratagemAction;

class CStratagemDlg : public CCityCommandDlg {
 public:
  static constexpr int kParticipantId = 6700, kParticipantNameId = 6701, kParticipantValueId = 6703;
  static constexpr int kUpdateParticipant = 0x1001, kUpdateTarget = 0x1002;

  // `index` is the stratagem's command index.
  CStratagemDlg(int index, CBushou* officer, CToshi* city, const CBushouList& participants,
                const CGameObjectList& targets, CWnd* parent);

  CBushou* GetChosenParticipant() const { return m_participant; }
  CGameObject* GetChosenTarget() const { return m_target; }
  bool IsCityTarget() const;
  // The opening's choice: the ablest participant first, targets by place;
  // the first participant, and the target only when it is the only one.
  void InitChoice();
  // Takes a participant or target as the buttons would.
  void ChooseParticipant(CBushou* officer);
  void ChooseTarget(CGameObject* target);
  // The temporary action the strategist judges (the caller deletes it).
  CStratagemAction* MakeAction(CTask* parent, CBushou* approver);

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

  int GetTargetButtonId() const;
  int GetTargetNameId() const;
  int GetTargetValueId() const;
  int GetParticipantValueId() const;

 private:
  CRect LayoutRect(int id);
  int m_index;
  CBushou* m_participant;
  CGameObject* m_target;
  CBushouList m_participants{50};
  CBushouList m_officerTargets{620};
  CToshiList m_cityTargets{54};
  CDIBButton m_participantButton;
  CDIBButton m_targetButton;
  CColorStatic m_participantName;
  CColorStatic m_participantValue;
  CColorStatic m_targetName;
  CColorStatic m_targetValue;
};

class CStratagemCommand : public CCityCommand {
 public:
  CStratagemCommand(CTask* parent, int index, CBushou* officer, CToshi* city);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;
  const CGameObjectList& GetTargets() const;

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CBushouList m_officerTargets{620};
  CToshiList m_cityTargets{54};
};

class CRourakuCommand : public CStratagemCommand {
 public:
  CRourakuCommand(CTask* parent, CBushou* officer, CToshi* city);
};
class CRyuugenCommand : public CStratagemCommand {
 public:
  CRyuugenCommand(CTask* parent, CBushou* officer, CToshi* city);
};
class CMaifukuCommand : public CStratagemCommand {
 public:
  CMaifukuCommand(CTask* parent, CBushou* officer, CToshi* city);
};
class CHakaiCommand : public CStratagemCommand {
 public:
  CHakaiCommand(CTask* parent, CBushou* officer, CToshi* city);
};

class CChouhouCommand : public CStratagemCommand {
 public:
  CChouhouCommand(CTask* parent, CBushou* officer, CToshi* city);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int CollectParticipants(CBushouList& list, int& reason) override;
  // Espionage is never proposed.
  CTask* MakeProposal(CBushouList& participants) override;
};

// 攏絡, 流言, 埋伏, 破壞 and 諜報 by their menu ids.
std::span<const PlayerCommandEntry> StratagemCommands();

// The stratagem dialog with the proposal's pair, read-only for a human
// approver: 1 approves.
int AskStratagemApprovalInDialog(CStratagemAction& action);
