/*
 * Holds the starting values of one officer beside the controls that edit them. Names, sex and
 * birth year have members of their own, while the current portrait belongs to the face pool, and
 * GetFace asks the pool for it. Sliders, name fields and toggles are plain arrays, so an element's
 * index alone tells which value it stands for.
 */
#pragma once
// The historical editor's dialog for one of the player's registered
// officers: besides the fifteen values of a historical officer, his names,
// sex, portrait, birth year and biography.
#include <cstdint>

#include "editor/EditRecords.h"
#include "editor/HistoricalBushouDlgs.h"
#include "editor/NewBushouRules.h"
#include "startup/StartupView.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/TextInputDlg.h"

class CBushou;

// Adds nothing to its base; it only gives this dialog a button class of its own, as do the two
// below.
class CRegisteredGrowthButton : public CHistoricalGrowthButton {};
class CRegisteredStrategyButton : public CHistoricalStrategyButton {};
class CRegisteredPersonnelButton : public CHistoricalPersonnelButton {};

class CRegisteredBushouEditDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 608;
  static constexpr int kFrameImage = 2930;
  static constexpr int kFace = 7174, kChooseFace = 7175, kSei = 7176, kMei = 7177, kAzana = 7178;
  static constexpr int kMale = 7180, kFemale = 7181, kOk = 7186, kCancel = 7187;
  // The ids from 7188 to 7219 leave room for 32 skill buttons and those from 7220 to 7233 for 14
  // soubi buttons, together the 46 of m_toggles. A button added to either run would collide with
  // the next id in use, 7220 or the slider at 7234.
  static constexpr int kFirstSkill = 7188, kFirstSoubi = 7220, kBirthButton = 7239, kRetsuden = 7240;
  static constexpr int kGrowth = 7241, kStrategy = 7242, kPersonnel = 7243, kBirthYear = 7245;
  // War, intelligence, politics, charisma, compatibility, duty, ambition,
  // calm, bravery, lifespan.
  static constexpr int kSliderIds[10] = {7182, 7183, 7184, 7185, 7234, 7235, 7236, 7244, 7237, 7238};

  CRegisteredBushouEditDlg(int officer, const RegisteredBushouEditRecord* record, CWnd* parent);
  ~CRegisteredBushouEditDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL GetToolTipText(int controlId, CString& text) override;

  CCustomSlider& GetSlider(int id);
  int GetFace() const { return m_pool.GetCurrentFace(); }
  int GetFemale() const { return m_female; }
  const CString& GetBirthYearNote() const { return m_birthNote; }
  void SetSex(int female);
  void SetBirthYear(int year);
  void FillRecord(RegisteredBushouEditRecord& r);
  bool IsChanged();
  void Store();

 private:
  void ReadNames();
  void ShowFace();
  void UpdateOk();
  void UpdateSexButtons();
  std::uint32_t SkillBits();
  unsigned SoubiBits();

  CBushou* m_officer = nullptr;
  RegisteredBushouEditRecord m_values;  // what the controls start from
  NewBushouFacePool m_pool;
  int m_startFace = -1;
  int m_female = 0;
  int m_birthYear = 150;
  bool m_ready = false;
  CString m_sei, m_mei, m_azana, m_retsuden, m_birthNote;

  CImeEdit m_names[3];
  CDIBStatic m_face;
  CDIBButton m_choose, m_birthButton, m_retsudenButton, m_ok, m_cancel;
  // m_female_ is the radio button; m_female without the trailing underscore is the number that
  // holds the sex.
  CDIBRadioButton m_male, m_female_, m_toggles[46];
  CCustomSlider m_sliders[10];
  CRegisteredGrowthButton m_growth;
  CRegisteredStrategyButton m_strategy;
  CRegisteredPersonnelButton m_personnel;
};

// Puts the dialog into the start-up pages.
void AddRegisteredBushouEditPage(CStartupPages& pages);
