#pragma once
// New-officer registration: the list of the player's registered officers
// and the edit dialog that makes or changes one (names, portrait, growth
// type, birth year, abilities spread over a pool, drawn skills). Both are
// modeless pages of the start-up view that answer the registration step
// through the document.
#include <cstdint>

#include "editor/EditRecords.h"
#include "editor/NewBushouRules.h"
#include "startup/StartupView.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"
#include "ui/TextInputDlg.h"

class CBushou;

// What both officer editors do when they store: the officer written into
// is the edited one, else the first free slot; none (its reason told) when
// no slot is free or `face` is no portrait the chooser offers (-1 when the
// pool had none free), so nothing is ever written into the none officer
// nor a portrait of -1 kept.
CBushou* NewBushouStoreTarget(CStartupDlg& dlg, CBushou* officer, int face);
// The name check of a store: on a refusal the message is told and the name
// field at fault (controls sei, mei, azana) takes the focus, its text
// selected.
bool CheckStoredName(CStartupDlg& dlg, const NameCheckTexts& texts, const CString& sei, const CString& mei,
                     const CString& azana, CBushou* officer, const int (&fields)[3]);

class CNewBushouRegistDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 259;
  static constexpr int kFrameImage = 2938;
  static constexpr int kNew = 4120, kEdit = 4121, kDelete = 4122, kRelation = 4123, kOk = 4124, kCancel = 4125;
  static constexpr int kList = 4126, kCount = 4129;

  CNewBushouRegistDlg(int* modified, CWnd* parent);
  ~CNewBushouRegistDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  CBushouListCtrl& GetList() { return m_list; }
  CDIBButton& GetButton(int id);
  CBushou* GetChosen();
  void Refill();
  void UpdateButtons();
  // Deletes the chosen officer (asking first when he has children).
  void DeleteChosen();

 private:
  void DrawCount();
  CBushouListCtrl m_list;
  CDIBButton m_buttons[6];
  int* m_modified;
};

// A skill picture: bright for a skill owned, half dark for one not owned.
class CSkillPictureStatic : public CDIBStatic {
 public:
  void SetOwned(bool owned);
  void AdjustComposite(CDIB* canvas, const RECT& at) override;

 private:
  bool m_owned = true;
};

class CNewBushouEditDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 260;
  static constexpr int kFrameImage = 2929;
  static constexpr int kPortrait = 4130, kChoosePortrait = 4131, kSei = 4133, kMei = 4134, kAzana = 4135;
  static constexpr int kMale = 4137, kFemale = 4138, kDrawAbilities = 4140, kFreePoints = 4141;
  static constexpr int kFirstAbility = 4142, kBirthYear = 4146, kFirstAge = 4147, kDrawSkills = 4156;
  static constexpr int kFirstGrowth = 4157, kFirstSkill = 4230, kOk = 4154, kCancel = 4155;
  static constexpr int kAgeYears[7] = {189, 194, 200, 207, 217, 225, 257};

  // The officer (-1 for a new one) and the edit kept across a portrait
  // choice (null the first time).
  CNewBushouEditDlg(int officer, const NewBushouEditRecord* record, CWnd* parent);
  ~CNewBushouEditDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL GetToolTipText(int controlId, CString& text) override;

  BOOL IsAbilitiesAdjusted() const override { return m_adjusted; }
  const NewBushouAbilities& GetAbilities() const { return m_abilities; }
  int GetGender() const { return m_gender; }
  int GetGrowthType() const { return m_growth; }
  int GetFace() const { return m_pool.GetCurrentFace(); }
  CCustomSlider& GetSlider(int id);

  void SetGrowthType(int type);
  void SetGender(int gender);
  void RedrawAbilities();
  void RedrawSkills();
  void AbilityMoved(int i);
  void BirthYearMoved();
  // OK: checks the name, asks for a change, stores and answers 0 (or 1).
  void Store();
  void FillRecord(NewBushouEditRecord& r);

 private:
  void ReadNames();
  void ShowAbilities();
  void ShowSkills();
  void ShowPortrait();
  void UpdateOk();
  void UpdateGenderButtons();
  bool IsChanged(const CBushou* b);

  CBushou* m_officer = nullptr;
  CString m_sei, m_mei, m_azana, m_reading;
  NewBushouFacePool m_pool;
  int m_startFace = -1;
  int m_gender = 0, m_startGender = 0, m_growth = 0, m_startGrowth = 0;
  int m_isNew = 1;
  int m_birthYear = 150;
  NewBushouAbilities m_abilities;
  std::uint32_t m_skills = 0;
  BOOL m_initialised = FALSE, m_bonus = FALSE, m_adjusted = FALSE;
  CString m_birthNote;

  CImeEdit m_names[3];
  CDIBStatic m_portrait;
  CDIBButton m_choose, m_drawAbilities, m_drawSkills, m_ok, m_cancel;
  CDIBRadioButton m_male, m_female, m_growthToggles[8];
  CSkillPictureStatic m_skillPictures[32];
  CCustomSlider m_sliders[5];  // four abilities and the birth year
};

// Puts the registration's pages into the start-up pages.
void AddNewBushouPages(CStartupPages& pages);
