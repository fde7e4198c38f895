#pragma once
// The personnel dialogs: recruit (a persuader and a target), search (a
// searcher), summon (officers of other cities), wander (a city), move
// (officers, a city and a cargo) and transport (an escort, a city and the
// amounts). Each keeps its choice as plain state the command reads after
// DoModal returns 1; the controls only show and change that state.
#include "commands/player/DomesticCommandDlg.h"
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "world/ResourceTriple.h"

// 召集: name, status and city of an officer. The cell holds the whole of
// its 18 characters (8 + 1 + 4 + 1 + 4): one fewer cut a two-character city
// name to its first character.
class CShoushuuCellStatic : public CCommandRowStatic {
 public:
  CString GetCellText(CBushou* officer) override;
  int GetCellWidth() override { return 18; }
};

// 移動: name and status of an officer.
class CIdouCellStatic : public CCommandRowStatic {
 public:
  CString GetCellText(CBushou* officer) override;
  int GetCellWidth() override { return 13; }
};

// Orders officers by charisma, the lower number first among equals.
void SortByCharisma(CBushouList& list);
// Orders officers by force, city and rank.
void SortByPlace(CBushouList& list);

// 搜索 and 錄用: one officer who does the work, and for 錄用 his target.
class CSousakuDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 311;
  static constexpr int kParticipantId = 6700, kNameId = 6701, kCharismaId = 6705;
  static constexpr int kUpdateParticipant = 1, kUpdateTarget = 2;

  CSousakuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, CWnd* parent);

  virtual void InitChoice();
  void SetParticipant(CBushou* officer);
  CBushou* GetParticipant() const { return m_participant; }
  virtual bool CanExecute() const { return IsValidBushou(m_participant); }
  // A lone participant is already chosen (as with every name picker, the
  // button opens only on a choice of two or more); the approver changes nothing.
  bool CanChooseParticipant() const { return GetMode() != 2 && m_participants.GetCount() > 1; }
  // How many times the force's adviser commented on the chosen officers.
  int GetConsultations() const { return m_consultations; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  CSousakuDlg(int index, CBushou* officer, CToshi* city, const CBushouList& participants, int frame, int title,
              UINT idd, CWnd* parent);
  // The adviser comments on the chance of what is chosen now.
  virtual void Consult();
  virtual int ParticipantPrompt() const { return 29090; }

  CBushou* m_participant;
  CBushouList m_participants{50};
  int m_consultations = 0;
  // A choice changed: the adviser speaks once the dialog shows it.
  bool m_consultDue = false;
  CDIBButton m_participantButton;
  CColorStatic m_name, m_charisma;
};

class CRokuyouDlg : public CSousakuDlg {
 public:
  static constexpr UINT kIDD = 310;
  static constexpr int kTargetId = 6750, kTargetNameId = 6751, kLoyaltyId = 6757;

  CRokuyouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CBushouList& targets,
              CWnd* parent);

  void InitChoice() override;
  using CTavoDlg::SetTarget;
  void SetTarget(CBushou* officer);
  CBushou* GetTarget() const { return m_target; }
  const CBushouList& GetTargets() const { return m_targets; }
  bool CanExecute() const override { return IsValidBushou(m_participant) && IsValidBushou(m_target); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  void Consult() override;
  int ParticipantPrompt() const override { return 29095; }

 private:
  CBushou* m_target;
  CBushouList m_targets{50};
  CDIBButton m_targetButton;
  CColorStatic m_targetName, m_loyalty;
};

// Officers chosen from a list, at most ten and as many as the officer's
// action points pay for; the approver sees them all and changes nothing.
// Before closing, the player confirms that governors lose their posts.
class COfficerListDlg : public CCityCommandDlg {
 public:
  static constexpr int kChooseId = 6700, kGridId = 6701;

  void SetChosen(const CBushouList& picked);
  int ChoiceLimit() const;
  bool CanChoose() const { return GetMode() != 2 && !m_candidates.IsEmpty(); }
  const CBushouList& GetChosen() const { return m_chosen; }
  // The governors' question; false when the player goes back to the dialog.
  // Asked once at a time.
  bool ConfirmDisplaced(CToshi* destination);
  bool IsAsking() const { return m_asking; }

 protected:
  COfficerListDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates, int frame, int title,
                  UINT idd, CWnd* parent);
  void InitOfficers();
  void ChooseFromCandidates(int promptId, const BYTE* columns, int count);

  CBushouList m_chosen{50};
  CBushouList m_candidates{50};
  bool m_asking = false;
  CDIBButton m_choose;
};

class CShoushuuDlg : public COfficerListDlg {
 public:
  static constexpr UINT kIDD = 326;

  CShoushuuDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent);
  void InitChoice() { InitOfficers(); }
  // At least one officer chosen, and a cost he can pay: the chooser's limit
  // counts 10 a head, but summoning himself costs 40 more, so a full choice
  // with himself among it would cost more action points than he has.
  bool CanExecute() const { return !m_chosen.IsEmpty() && CanPayForList(m_chosen); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CShoushuuCellStatic m_grid;
};

class CRurouDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 328;
  static constexpr int kDestinationId = 6780, kDestinationNameId = 6781;

  CRurouDlg(CBushou* officer, CToshi* city, const CToshiList& destinations, CWnd* parent);
  void InitChoice();
  void SetDestination(CToshi* city);
  CToshi* GetDestination() const { return m_destination; }
  bool CanExecute() const { return IsValidToshi(m_destination); }
  // A lone destination is already chosen.
  bool CanChoose() const { return m_destinations.GetCount() > 1; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CToshi* m_destination;
  CToshiList m_destinations;
  CDIBButton m_button;
  CColorStatic m_name;
};

// The destination and the three stock sliders that the move and transport
// dialogs share: each slider runs from 0 to what the city holds, and may be
// set no further than what the destination can still take in.
class CCargoParts {
 public:
  static constexpr int kDestinationId = 6780, kDestinationNameId = 6781;
  static constexpr int kGoldSliderId = 5700, kFoodSliderId = 5703, kTroopsSliderId = 5706;
  static constexpr int kUpdateOfficers = 1, kUpdateDestination = 2, kUpdateGold = 4, kUpdateFood = 8,
                       kUpdateTroops = 16;

  CCargoParts(CToshi* source, const CToshiList& destinations, const ResourceTriple& cargo);

  void InitDestination();
  bool SetDestination(CToshi* city);
  void ResetDestination() { m_destination = NoneToshi(); }
  CToshi* GetDestination() const { return m_destination; }
  const CToshiList& GetDestinations() const { return m_destinations; }
  // A lone destination is already chosen; the approver is offered only the
  // proposal's own.
  bool CanChooseDestination() const { return m_destinations.GetCount() > 1; }
  // The most of element i (0 gold, 1 food, 2 troops) that may go now.
  int Limit(int i) const;
  bool IsSliderEnabled(int i) const;
  void SetCargo(int i, int amount);
  const ResourceTriple& GetCargo() const { return m_cargo; }
  // Sliders off: the approver's look, or an officer who may not carry.
  void Lock(bool locked) { m_locked = locked; }

  // The controls: sliders from the template, the numbers beside them.
  void Create(CCityCommandDlg& dlg, int destinationImage);
  void Show(int flags);
  // A slider moved: its update flag, 0 for other controls.
  int OnSlider(int id);
  CDIBButton& GetDestinationButton() { return m_button; }

 private:
  void Clamp();

  CToshi* m_source;
  CToshi* m_destination;
  CToshiList m_destinations;
  ResourceTriple m_cargo;
  bool m_locked = false;
  CDIBButton m_button;
  CColorStatic m_name;
  CCustomSlider m_sliders[3];
  CColorStatic m_captions[3], m_left[3], m_after[3];
};

class CIdouDlg : public COfficerListDlg {
 public:
  static constexpr UINT kIDD = 325;

  CIdouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
           CWnd* parent);
  // The approver's form, with the proposal's cargo.
  CIdouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
           const ResourceTriple& cargo, CWnd* parent);

  void InitChoice();
  CCargoParts& Cargo() { return m_cargo; }
  CToshi* GetDestination() const { return m_cargo.GetDestination(); }
  bool MayCarry() const { return m_mayCarry; }
  bool CanExecute() const {
    return !m_chosen.IsEmpty() && CanPayForList(m_chosen) && IsValidToshi(m_cargo.GetDestination());
  }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  bool m_mayCarry;
  CCargoParts m_cargo;
  CIdouCellStatic m_grid;
};

class CYusouDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 323;
  static constexpr int kEscortId = 6700, kEscortNameId = 6701;

  CYusouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
            CWnd* parent);
  CYusouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
            const ResourceTriple& amounts, CWnd* parent);

  void InitChoice();
  void SetEscort(CBushou* officer);
  CBushou* GetEscort() const { return m_escort; }
  CCargoParts& Cargo() { return m_cargo; }
  CToshi* GetDestination() const { return m_cargo.GetDestination(); }
  bool CanExecute() const;

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  CBushou* m_escort;
  CBushouList m_participants{50};
  CCargoParts m_cargo;
  CDIBButton m_escortButton;
  CColorStatic m_escortName;
};
