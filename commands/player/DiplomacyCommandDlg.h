#pragma once
// The diplomacy dialogs: the player picks the envoy among the officers who
// may go and the force he goes to, with the gold of the gift, the months of
// an alliance or the city a joint attack aims at. While he chooses, the
// force's strategist foretells how the alliance, the joint attack or the
// demand of surrender will end. The approver of a proposal sees the same
// dialog with the proposal's values, which he cannot change.
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"

class CCommandAction;

class CDiplomacyDlg : public CCityCommandDlg {
 public:
  // What a dialog shows: its control ids (-1: none), help and prompt texts.
  struct Layout {
    UINT idd;
    int frame, title;
    int envoyButton, envoyName, envoyPolitics, forceButton, forceName, forceFriendship;
    int goldSlider, goldChange, periodSlider, cityButton, cityName, cityOwner;
    int help, envoyHelp, forceHelp, goldHelp, periodHelp, cityHelp;
    int envoyPrompt, forcePrompt, forceType;
    bool forecast;
    const ControlLayout* rows;
  };
  static constexpr int kUpdateEnvoy = 1, kUpdateGold = 2, kUpdateForce = 4, kUpdateCity = 8, kForecast = 0x1000;
  static constexpr int kMinGold = 1000, kMaxGold = 10000;

  CDiplomacyDlg(int index, const Layout& layout, CBushou* officer, CToshi* city, const CBushouList& participants,
                const CKunshuList& forces, CWnd* parent);

  // The opening's choice: the participants in the dialog's order, the first
  // of them the envoy, the one force (and city) when there is only one.
  void InitChoice();
  // The player's picks; others than the candidates are ignored. Each new
  // envoy, force or city lets the strategist foretell the outcome.
  void ChooseEnvoy(CBushou* officer);
  void ChooseForce(CKunshu* force);
  // The slider values, kept within their selectable ranges.
  void SetGold(int gold);
  int GetGoldLimit() const;
  virtual bool CanExecute() const;
  // Builds the dialog's action for a forecast (null when it has none).
  virtual CCommandAction* MakeForecastAction() { return nullptr; }

  CBushou* GetEnvoy() const { return m_envoy; }
  CKunshu* GetTarget() const { return m_target; }
  int GetGold() const { return m_gold; }
  bool CanChooseEnvoy() const { return GetMode() != 2 && m_participants.GetCount() >= 2; }
  bool CanChooseForce() const { return GetMode() != 2 && m_forces.GetCount() >= 2; }
  int GetForecastCount() const { return m_forecasts; }
  const CBushouList& GetParticipants() const { return m_participants; }
  const CKunshuList& GetForces() const { return m_forces; }

  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;
  void OnCancel() override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override { return m_layout.rows; }
  BOOL GetControlHelpText(int id, CString& text) override;

 protected:
  virtual void OnForceChosen() {}
  // The opening's part of a subclass's own choices (the period's bounds).
  virtual void InitExtraChoice() { OnForceChosen(); }
  virtual void InitSliders();
  virtual void ReadSliders();
  virtual void ResetResults();
  virtual void UpdateExtra(int flags) { (void)flags; }
  virtual BOOL OnExtraCommand(int id) {
    (void)id;
    return FALSE;
  }
  virtual void SortParticipants();
  void Forecast();
  void CreateSlider(CColorSlider& slider, int id);
  void RequestChoiceUpdate(int flags);

  const Layout& m_layout;
  CBushou* m_envoy;
  CKunshu* m_target;
  int m_gold;
  bool m_goldPreset;
  int m_forecasts = 0;
  CBushouList m_participants{50};
  CKunshuList m_forces{50};
  CDIBButton m_envoyButton, m_forceButton;
  CColorStatic m_envoyName, m_envoyPolitics, m_forceName, m_forceFriendship, m_goldChange;
  CColorSlider m_goldSlider;
};

class CShishaDlg : public CDiplomacyDlg {
 public:
  static constexpr UINT kIDD = 315;
  CShishaDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
             CWnd* parent);
  CShishaDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces, int gold,
             CWnd* parent);
};

class CDoumeiDlg : public CDiplomacyDlg {
 public:
  static constexpr UINT kIDD = 316;
  CDoumeiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
             CWnd* parent);
  CDoumeiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces, int gold,
             int period, CWnd* parent);
  void SetPeriod(int months);
  int GetPeriod() const { return m_period; }
  // The months still open to an alliance with the chosen force.
  int GetPeriodLimit() const;
  bool CanExecute() const override;
  CCommandAction* MakeForecastAction() override;

 protected:
  void OnForceChosen() override { SetPeriod(m_period); }
  void InitSliders() override;
  void ReadSliders() override;
  void ResetResults() override;
  void UpdateExtra(int flags) override;

 private:
  int m_period;
  bool m_periodPreset;
  CColorSlider m_periodSlider;
};

class CKyoudouDlg : public CDiplomacyDlg {
 public:
  static constexpr UINT kIDD = 317;
  CKyoudouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
              const CToshiList& cities, CWnd* parent);
  CKyoudouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
              const CToshiList& cities, int gold, CWnd* parent);
  // A candidate city becomes the target (a city of another ally too).
  void ChooseCity(CToshi* target);
  CToshi* GetTargetCity() const { return m_targetCity; }
  const CToshiList& GetCandidateCities() const { return m_cities; }
  const CToshiList& GetForceCities() const { return m_forceCities; }
  bool CanChooseCity() const { return GetMode() != 2 && m_forceCities.GetCount() >= 2; }
  // Execute waits for a city the chosen ally can really be asked to attack.
  bool CanExecute() const override;
  CCommandAction* MakeForecastAction() override;

 protected:
  void OnForceChosen() override;
  void InitExtraChoice() override;
  void ResetResults() override;
  void UpdateExtra(int flags) override;
  BOOL OnExtraCommand(int id) override;

 private:
  CToshi* m_targetCity;
  CToshiList m_cities{10};
  CToshiList m_forceCities{10};
  CDIBButton m_cityButton;
  CColorStatic m_cityName, m_cityOwner;
};

class CKankokuDlg : public CDiplomacyDlg {
 public:
  static constexpr UINT kIDD = 318;
  CKankokuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
              CWnd* parent);
  CCommandAction* MakeForecastAction() override;
};

class CKiyakuDlg : public CDiplomacyDlg {
 public:
  static constexpr UINT kIDD = 319;
  CKiyakuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
             CWnd* parent);
  // A joint attack agreed with the force is given up too: the player is
  // asked first. False keeps the dialog open.
  bool ConfirmBreak();
  void OnOK() override;

 protected:
  void SortParticipants() override;

 private:
  bool m_confirming = false;
};
