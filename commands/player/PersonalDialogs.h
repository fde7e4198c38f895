#pragma once
// The dialogs of the personal commands: the amount of a donation or
// withdrawal on a slider, the ability and teacher of a training, the city
// to search and the officer to recommend. Each keeps its choice in plain
// members that the command reads once the dialog returns 1; a cancelled
// dialog leaves no choice behind.
#include "commands/player/CommandReportDlg.h"
#include "ui/ColorCtrl.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"

// 捐贈, and the base of 領出.
class CEnzouDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 367;
  static constexpr int kSliderId = 6200, kCityGoldId = 6201, kOwnGoldId = 6202;

  CEnzouDlg(CBushou* officer, CWnd* parent);
  CEnzouDlg(int index, CBushou* officer, int frameImage, int titleImage, CWnd* parent);

  // Moves the two working values by a change of the amount.
  virtual void Transfer(int& cityGold, int& ownGold, int delta);
  virtual int GetMinAmount();
  virtual int GetMaxAmount();

  // The opening's state: the slider at the smallest amount and the working
  // values as after that transfer.
  void InitChoice();
  // The slider moved to `position` (kept within 0..GetMaxAmount).
  void SetPosition(int position);
  int GetPosition() const { return m_position; }
  int GetWorkingCityGold() const { return m_cityGold; }
  bool CanExecute();
  // The confirmed amount; 0 until OK, and after Cancel.
  int GetAmount() const { return m_amount; }
  void Confirm() { m_amount = m_position; }

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void UpdateContents(int flags) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  virtual int GetDialogHelpId() const { return 33038; }
  virtual int GetSliderHelpId() const { return 33039; }
  CToshi* GetCity() const;

  int m_amount = 0;
  int m_position = 0;
  int m_cityGold;
  int m_ownGold;
  CColorSlider m_slider;
  CColorStatic m_cityText, m_ownText;
};

class CRyoushutsuDlg : public CEnzouDlg {
 public:
  CRyoushutsuDlg(CBushou* officer, CWnd* parent);
  void Transfer(int& cityGold, int& ownGold, int delta) override;
  int GetMinAmount() override;
  int GetMaxAmount() override;

 protected:
  int GetDialogHelpId() const override { return 33040; }
  int GetSliderHelpId() const override { return 33041; }
};

// 鍛鍊: one of four abilities, and optionally a teacher for it.
class CTanrenDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 351;
  static constexpr int kPoliticsId = 6022, kWarId = 6023, kIntelligenceId = 6024, kCharismaId = 6025;
  static constexpr int kNameId = 6026, kTeacherId = 6035, kTeacherNameId = 6036, kFaceId = 6041;

  CTanrenDlg(CBushou* officer, CWnd* parent);

  // Fills and orders the teacher lists; no ability is chosen.
  void InitChoice();
  // Chooses an ability by its column (ignored when his base value is 100);
  // the teacher is dropped.
  void SelectAbility(int ability);
  // A teacher of the chosen ability's list (others are ignored).
  void SetTeacher(CBushou* teacher);
  bool CanSelect(int ability) const;
  const CBushouList& GetTeachers(int ability) const;
  int GetAbility() const { return m_ability; }
  CBushou* GetTeacher() const { return m_teacher; }
  bool CanExecute() const { return m_ability >= 0; }

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 private:
  CBushou* m_teacher;
  int m_ability = -1;
  CBushouList m_teachers[4]{CBushouList(50), CBushouList(50), CBushouList(50), CBushouList(50)};
  CDIBRadioButton m_abilityButtons[4];
  CDIBButton m_teacherButton;
  CColorStatic m_name, m_base[4], m_exp[4], m_teacherName, m_teacherBase[4];
  CDIBStatic m_face;
};

// 探訪: the city to search.
class CTanbouDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 360;
  static constexpr int kCityId = 6130, kCityNameId = 6131;

  CTanbouDlg(CBushou* officer, const CToshiList& cities, CWnd* parent);
  void SetCity(CToshi* city);
  CToshi* GetCity() const { return m_city; }
  bool CanExecute() const;

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 private:
  CToshi* m_city;
  CToshiList m_cities{50};
  CDIBButton m_button;
  CColorStatic m_name;
};

// 推薦: the officer to recommend, preset to the one recommended last time.
class CSuisenDlg : public CCommandReportDlg {
 public:
  static constexpr UINT kIDD = 361;
  static constexpr int kOfficerId = 6160, kOfficerNameId = 6161, kRulerId = 6165;

  CSuisenDlg(CBushou* officer, const CBushouList& candidates, CWnd* parent);
  // Orders the candidates and presets the choice.
  void InitChoice();
  void SetChosen(CBushou* officer);
  CBushou* GetChosen() const { return m_chosen; }
  bool CanExecute() const;
  // The line about the officer's ruler ("" without one).
  CString GetRulerLine() const;

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void UpdateContents(int flags) override;
  void OnCancel() override;

 private:
  CBushou* m_chosen;
  CBushouList m_candidates{50};
  CDIBButton m_button;
  CColorStatic m_name, m_ruler;
};
