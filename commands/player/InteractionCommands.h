#pragma once
// The interaction commands of the friends and self menus: 書信, 贈與 and
// 拜訪 another officer, 巡察 one's own city; their dialogs.
#include <span>

#include "commands/player/CommandReportDlg.h"
#include "commands/player/PersonalCommand.h"
#include "mainmap/PlayerCommandMakers.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "world/GameObjectList.h"

// The officer last confirmed in each dialog, offered first the next time,
// also in a later game: kept as an officer number (-1 for nobody), since
// the officer objects of one game do not outlive it.
enum InteractionKind { kInteractionLetter = 0, kInteractionGift = 1, kInteractionVisit = 2 };
int GetRememberedInteraction(int kind);
void RememberInteraction(int kind, const CBushou* officer);

// Fills the list with every officer the actor may reach; the count.
int CollectInteractionTargets(CBushouList& list, const CBushou* actor);

// The choice of the officer to write to, give to or visit.
class CInteractionDlg : public CCommandReportDlg {
 public:
  CInteractionDlg(int kind, CBushou* officer, const CBushouList& candidates, CWnd* parent);

  // Orders the candidates and presets the choice.
  void InitChoice();
  void SetChosen(CBushou* officer);
  CBushou* GetChosen() const { return m_chosen; }
  bool CanExecute() const;
  int GetKind() const { return m_kind; }

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  int ButtonId() const;
  int NameId() const;

  int m_kind;
  CBushou* m_chosen;
  CBushouList m_candidates{50};
  CDIBButton m_button;
  CColorStatic m_name, m_gold;
};

class CLetterDlg : public CInteractionDlg {
 public:
  static constexpr UINT kIDD = 357;
  CLetterDlg(CBushou* officer, const CBushouList& candidates, CWnd* parent)
      : CInteractionDlg(kInteractionLetter, officer, candidates, parent) {}
};

class CGiftDlg : public CInteractionDlg {
 public:
  static constexpr UINT kIDD = 358;
  static constexpr int kButtonId = 6180, kNameId = 6181, kGoldId = 6182;
  CGiftDlg(CBushou* officer, const CBushouList& candidates, CWnd* parent)
      : CInteractionDlg(kInteractionGift, officer, candidates, parent) {}
};

class CVisitDlg : public CInteractionDlg {
 public:
  static constexpr UINT kIDD = 359;
  static constexpr int kButtonId = 6750, kNameId = 6751;
  CVisitDlg(CBushou* officer, const CBushouList& candidates, CWnd* parent)
      : CInteractionDlg(kInteractionVisit, officer, candidates, parent) {}
};

// The patrol's confirmation, with the officer's standing in his city.
class CPatrolDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 356;
  static constexpr int kStandingId = 6100;
  CPatrolDlg(CBushou* officer, CWnd* parent);
  CString GetStandingLine() const;

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;

 private:
  CColorStatic m_standing;
};

// 書信, 贈與, 拜訪: a target among the officers within reach.
class CInteractionCommand : public CPersonalCommand {
 public:
  CInteractionCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
      : CPersonalCommand(parent, index, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeAction() override;

 private:
  CBushouList m_candidates{50};
};

class CLetterCommand : public CInteractionCommand {
 public:
  CLetterCommand(CTask* parent, CBushou* officer, CToshi* city) : CInteractionCommand(parent, CMD_LETTER, officer, city) {}
};

class CGiftCommand : public CInteractionCommand {
 public:
  CGiftCommand(CTask* parent, CBushou* officer, CToshi* city) : CInteractionCommand(parent, CMD_GIFT, officer, city) {}
};

class CVisitCommand : public CInteractionCommand {
 public:
  CVisitCommand(CTask* parent, CBushou* officer, CToshi* city) : CInteractionCommand(parent, CMD_VISIT, officer, city) {}
};

class CPatrolCommand : public CPersonalCommand {
 public:
  CPatrolCommand(CTask* parent, CBushou* officer, CToshi* city) : CPersonalCommand(parent, CMD_PATROL, officer, city) {}
  CTask* MakeAction() override;
};

// The commands by their menu ids.
std::span<const PlayerCommandEntry> InteractionCommands();
